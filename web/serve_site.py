#!/usr/bin/env python3
"""Serves the built page as python3 -m http.server does, and compressed.

    serve_site.py [--bind ADDRESS] [--directory DIR] PORT

A browser that accepts gzip is sent the module, the scripts, the style sheet
and the pages compressed, as a web server set up for a site sends them: the
module is a third of its size so (a phone on a slow network waits for a
third of the time). ./run.sh --web, scripts/web-lighthouse.sh and the page's
tests serve the page with it. Each file is compressed once while it stays
unchanged.
"""

import argparse
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED_TYPES = (".html", ".js", ".css", ".wasm", ".svg", ".webmanifest", ".json", ".txt")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }
    # Compressed bytes by path, with the modification time they were made from.
    compressed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].split("#", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        accepts = self.headers.get("Accept-Encoding", "")
        if not (path.endswith(COMPRESSED_TYPES) and "gzip" in accepts and os.path.isfile(path)):
            return super().send_head()
        body = self.compress(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.end_headers()
        return io.BytesIO(body)

    def compress(self, path):
        modified = os.stat(path).st_mtime_ns
        kept = self.compressed.get(path)
        if kept is None or kept[0] != modified:
            with open(path, "rb") as source:
                kept = (modified, gzip.compress(source.read(), compresslevel=9, mtime=0))
            self.compressed[path] = kept
        return kept[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--directory", default=os.getcwd())
    parser.add_argument("port", type=int)
    arguments = parser.parse_args()
    # The line that names the port is read by whoever started the server.
    sys.stdout.reconfigure(line_buffering=True)
    handler = functools.partial(Handler, directory=arguments.directory)
    http.server.test(HandlerClass=handler, ServerClass=http.server.ThreadingHTTPServer,
                     port=arguments.port, bind=arguments.bind)


if __name__ == "__main__":
    main()
