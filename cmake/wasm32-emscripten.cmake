# Building for WebAssembly with Debian's emscripten, against the libraries that
# scripts/lib/build-wasm-deps.sh PREFIX builds (-DZEROCORDA_WASM_DEPS=PREFIX; by default
# build-wasm-deps of this checkout). `long double` is IEEE binary128 there, so ExtReal runs on the
# software 80-bit backend. Programs are linked to run under node with the machine's own files
# (zerocorda-cli, the tests, the tools), so ctest and the batch checks run them as on the build
# machine; the page's module overrides these settings for the browser (later -s settings win).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(ZEROCORDA_WASM_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build-wasm-deps"
    CACHE PATH "Prefix of the libraries built by scripts/lib/build-wasm-deps.sh")
get_filename_component(ZEROCORDA_WASM_DEPS "${ZEROCORDA_WASM_DEPS}" ABSOLUTE)
# try_compile projects read this file again and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEROCORDA_WASM_DEPS)

list(APPEND CMAKE_FIND_ROOT_PATH ${ZEROCORDA_WASM_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${ZEROCORDA_WASM_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The engine reports faults as C++ exceptions.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
# WASM_ASYNC_COMPILATION=0: node 20's fetch cannot load a file path, and a synchronous start reads
# the .wasm beside the .js instead.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0 --pre-js ${CMAKE_CURRENT_LIST_DIR}/node-environment.js")
# emscripten's JavaScript optimizer, run when linking, is a node program that needs Debian's
# node-acorn.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
