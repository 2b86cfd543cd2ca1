# The web build (Emscripten): the compiler's gaps are filled from platform/web/include, and the
# page's program is linked with the browser's file system, WebGL and the page's own glue.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/include)
add_link_options(-fexceptions)
