// Put ahead of jelk-cli compiled to JavaScript: under Node, its WebAssembly
// runs on the code compiled as it loads (V8's baseline compiler, Liftoff)
// and is never compiled again for speed. A run of jelk-cli lasts a fraction
// of a second, and the optimising compiler, recompiling the hot functions in
// background threads, cost more CPU than it saved (the 16-digit worked
// product 0.51 -> 0.31 s; the thirty classroom equations a hundred times
// over in one run 1.27 -> 0.66 s), and its memory, which the C library's
// per-thread arenas keep, was a fifth of the peak or more (82 -> 66 MB for
// the same product). The unit tests, one run of several seconds, keep it.
// A Node whose engine did not know the flag would say so on standard output:
// the golden cases under Node would show it at once.
require('v8').setFlagsFromString('--liftoff-only');
