# The build under emscripten (emcmake cmake): the core, jelk-cli and the unit
# tests compiled to WebAssembly and run under Node, and the page's module.
# Only what runs there is built: no window, benchmarks, installer or fuzzing.
set(JELK_BUILD_WINDOW OFF CACHE BOOL "Build the Qt window Jelk" FORCE)
set(JELK_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
set(JELK_BUILD_FUZZ OFF CACHE BOOL "Build the fuzz targets (clang only)" FORCE)

# At -O1 a fresh module's first solve of a short equation (the page's first)
# takes two thirds of the time it takes at -O2, and long products are solved
# as fast. Linked at -O2 or above, or with -Os or -Oz, the module goes through
# wasm-opt, which makes it 3 to 10% smaller but its first solves slower, and
# on a busy machine its later ones too; compiled at -O2 the .wasm is 10%
# larger. -Os halves the .wasm but solves about four times slower. -O2 and
# -O3 save 3 to 4% of a later solve's instructions, for a .wasm 10 and 20%
# larger; emmalloc changed nothing beyond the noise. Measured again with the
# module at 418 KB (145 KB compressed), in instructions under Node for the
# 8-digit worked product: linked at -O2 it is 379 KB (139), a later solve 3%
# cheaper but the first 10% dearer; at -Oz 365 KB (135), a later solve 2% and
# the first 12% dearer. The page's first solve counts most, so no wasm-opt.
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")

# 128-bit SIMD and the bulk memory instructions, which Chromium 91, Firefox 89
# and Safari 16.4 run (WebAssembly's exceptions below already need Chromium
# 95, Firefox 100 and Safari 15.2). With SIMD the scans of text/unit_scan.h
# and the digits read and written eight at a time run on vectors, where
# without it each operation became eight on single units. With bulk memory a
# memcpy or memmove is one instruction that the engine runs as its own,
# where it was a call into emscripten's memcpy, which copies four bytes a
# turn, byte by byte where the two addresses differ in alignment (as the
# UTF-16 texts' often do), and calls out to JavaScript for 512 bytes and
# more. A later solve of the 8-digit worked product under Node: 42 M
# instructions, 40 M with SIMD, 39 M with bulk memory, 37 M with both.
add_compile_options(-msimd128 -mbulk-memory)

# Debian's emscripten ships libc++ compiled with little optimisation, and its
# headers declare std::string's members as compiled there: every append and
# push_back of the UTF-8 lines went through calls to unoptimised accessors.
# Compiled here instead, they are inlined (under Node a later solve of the
# 8-digit worked product from 19 to 10 ms; Chromium's engine, which inlines
# small WebAssembly functions itself, gained little).
add_compile_definitions(_LIBCPP_DISABLE_EXTERN_TEMPLATE)

# The budget's end leaves a solve as an exception: WebAssembly's own
# exceptions carry it, smaller and faster than emulated ones. Without them the
# module would abort there instead of giving the message.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Node runs the tests, and the build reads the options table out of the
# module with it. emcmake's own emulator passes Node a flag that Node 20
# rejects, and Node's fetch cannot read the .wasm beside the script.
find_program(JELK_NODE node REQUIRED)
set(JELK_NODE_RUN ${JELK_NODE} --no-experimental-fetch)
set(CMAKE_CROSSCOMPILING_EMULATOR ${JELK_NODE_RUN})

# Google Test from Debian's source package, compiled here for WebAssembly:
# only for the tests (./run.sh --web builds the page without them).
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(JELK_GTEST_SOURCE /usr/src/googletest CACHE PATH "Google Test's sources")
  add_subdirectory(${JELK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# A program run under Node ends with its exit code, its output flushed, and
# reads and writes the machine's files.
function(jelk_node_program target)
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sENVIRONMENT=node)
endfunction()

# emscripten's linker runs Node scripts that need Debian's Node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
