# Links the game into the page's program (petgame.js, petgame.wasm, petgame.data): the fonts
# preloaded at the paths the desktop reads them from, the emoji font cut to the art's pictures
# at build time, the browser's IndexedDB file system, WebGL, and the page's calls into it.
set(PETGAME_FONT_DIR /usr/share/fonts/truetype)
set(PETGAME_FULL_EMOJI ${PETGAME_FONT_DIR}/noto/NotoColorEmoji.ttf)
set(PETGAME_EMOJI_SUBSET ${CMAKE_BINARY_DIR}/NotoColorEmoji.ttf)
file(GLOB_RECURSE PETGAME_ART_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/scenes/*.cpp ${PROJECT_SOURCE_DIR}/scenes/*.h)
add_custom_command(OUTPUT ${PETGAME_EMOJI_SUBSET}
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/scripts/emoji-subset.py
          --font ${PETGAME_FULL_EMOJI} --out ${PETGAME_EMOJI_SUBSET}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/emoji-subset.py ${PETGAME_ART_SOURCES}
  COMMENT "Cutting the emoji font to the art's pictures")
add_custom_target(petgame_emoji_subset DEPENDS ${PETGAME_EMOJI_SUBSET})
add_dependencies(petgame petgame_emoji_subset)

# Ninja would read the `$` of these names as its own: they go through a response file.
set(PETGAME_LINK_RESPONSE ${CMAKE_BINARY_DIR}/page-link.rsp)
file(WRITE ${PETGAME_LINK_RESPONSE}
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")

# The program runs in the page and, once more, headless in the page's worker (loader.js).
target_link_options(petgame PRIVATE
  "@${PETGAME_LINK_RESPONSE}"
  -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16MB
  -sTOTAL_STACK=1MB
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ccall','addRunDependency','removeRunDependency','UTF8ToString','allocateUTF8']"
  -lidbfs.js
  -lGL
  # The renderer needs no WebGL extension: enabling them all costs the first frame ~15 ms.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  "SHELL:--preload-file ${PETGAME_FONT_DIR}/dejavu/DejaVuSans.ttf@${PETGAME_FONT_DIR}/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${PETGAME_FONT_DIR}/dejavu/DejaVuSans-Bold.ttf@${PETGAME_FONT_DIR}/dejavu/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${PETGAME_EMOJI_SUBSET}@${PETGAME_FULL_EMOJI}")
set_property(TARGET petgame APPEND PROPERTY LINK_DEPENDS ${PETGAME_EMOJI_SUBSET})
set_target_properties(petgame PROPERTIES SUFFIX ".js")
