// Keeps the page's files so that an installed page works without a network:
// each file is fetched anew when the network is there (so a new build is
// taken at once) and taken from the cache when it is not.
'use strict';

const kCache = 'jelk';
const kFiles = [
  './',
  'index.html',
  'page.css',
  'page.js',
  'link.js',
  'panel_menu.js',
  'option_table.js',
  'solve_worker.js',
  'jelk_module.wasm',
  'manifest.webmanifest',
  'jelk.svg',
  'veiledning.html',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(kCache).then((cache) => cache.put(event.request, copy)));
        }
        return response;
      })
      .catch(() =>
        caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || Response.error()),
      ),
  );
});
