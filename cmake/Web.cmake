# The web build (Emscripten): the compiler's gaps are filled from platform/web/include, and the
# page's program is linked with the browser's file system, WebGL and the page's own glue.
# Exceptions are WebAssembly's own: without them every call that may throw goes out to the
# page's JavaScript and back, which the first frame pays for thousands of times.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/include)
add_link_options(-fwasm-exceptions)
