# The browser build: the web host around the game as trinketta.html/.js/.wasm, the
# runtime resources and the fonts packed into trinketta.data beside them.
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.cpp)
# The desktop host's bridge methods serve the page too; only their helpers differ.
file(GLOB DESKTOP_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/desktop/*.cpp)
list(REMOVE_ITEM DESKTOP_HOST_SOURCES ${CMAKE_SOURCE_DIR}/desktop/main.cpp)
add_executable(trinketta ${WEB_HOST_SOURCES} ${DESKTOP_HOST_SOURCES})
target_link_libraries(trinketta PRIVATE trinketta_game)
target_compile_definitions(trinketta PRIVATE TRINKETTA_VERSION="${PROJECT_VERSION}")
set_target_properties(trinketta PROPERTIES SUFFIX ".html")

set(TRINKETTA_RESOURCES ${CMAKE_BINARY_DIR}/resources CACHE PATH "Built runtime resource folder")
add_subdirectory(tools/resources)

# The faces of the language table, Debian's Noto fonts cut down to the letters the game's
# texts use (tools/web/subset_fonts.py; it returns at once when nothing changed).
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
add_custom_target(trinketta_web_fonts
  COMMAND ${TRINKETTA_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${TRINKETTA_RESOURCES} ${WEB_FONTS}
  COMMENT "Fonts for the browser"
  VERBATIM)
add_dependencies(trinketta_web_fonts trinketta_resources)
add_dependencies(trinketta trinketta_web_fonts)

# What the first screens (consent, title, story) do not use comes in a second package while the
# player reads them (tools/web/finish_build.py, web/shell.html): the five workshops, the packing,
# the photo, the delivery, the hall's pictures (a hall entered before they land waits under the
# loading screen), the music (it starts when it lands) and the sounds only the hall and the
# workshops play. Folders or files, under the resources. The bundled promotion server's icons
# and the desktop's icon theme are no part of the page.
set(WEB_LATER_SOUNDS bg guankajieshu wancheng chuifengji daoyinliao daotang daoshui chuxian daojuchuxian
    drop_music shua)
list(TRANSFORM WEB_LATER_SOUNDS PREPEND "sound/")
list(TRANSFORM WEB_LATER_SOUNDS APPEND ".mp3")
set(WEB_LATER_PATHS ygt_1 ygt_2 ygt_3 ygt_4 ygt_5 ygt_dabao ygt_paizhao ygt_zhaoxiang ygt_queding ygt_dianmian
    ${WEB_LATER_SOUNDS})
set(WEB_FIRST_PACKAGE_EXCLUDES)
foreach(path ${WEB_LATER_PATHS} promotion-server icons)
  list(APPEND WEB_FIRST_PACKAGE_EXCLUDES "SHELL:--exclude-file */resources/${path}")
endforeach()
# The faces of the other scripts stay beside the page in fonts/ and are fetched when a text
# needs them (engine/web/PackedFaceQuery.cpp reads their list); Noto Sans is packed.
set(WEB_FETCHED_FONTS NotoSansArabic-Bold.ttf NotoSansThai-Bold.ttf NotoSansCJKSC-Bold.otf
    NotoSansCJKJP-Bold.otf NotoSansCJKKR-Bold.otf)
string(REPLACE ";" "\n" fetched_lines "${WEB_FETCHED_FONTS}")
file(WRITE ${CMAKE_BINARY_DIR}/fonts-fetched.txt "${fetched_lines}\n")
foreach(face ${WEB_FETCHED_FONTS} *.gz *.br)  # and the compressed copies the page fetches instead
  list(APPEND WEB_FIRST_PACKAGE_EXCLUDES "SHELL:--exclude-file */fonts/${face}")
endforeach()
string(REPLACE ";" "," WEB_FETCHED_LIST "${WEB_FETCHED_FONTS}")
string(REPLACE ";" "," WEB_LATER_LIST "${WEB_LATER_PATHS}")

target_link_options(trinketta PRIVATE
  # A thread beyond the pool starts only once the page's script returns to the browser, so an
  # engine-thread wait for it never ends: room for the four picture decoders, the screenshot
  # writer and one more.
  -sPTHREAD_POOL_SIZE=6
  -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sMINIFY_HTML=0
  # SDL2's audio calls these page helpers, which emscripten includes only for its own SDL
  # port (a file, as a $ does not survive the build tool's quoting).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-page-helpers.txt
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/emscripten-fixes.js"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html" -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/settings.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/driver.js"
  # A scripted run sets its C++ stack aside while the browser draws each frame.
  -sASYNCIFY
  # SHELL: keeps CMake from merging the repeated option.
  "SHELL:--preload-file ${TRINKETTA_RESOURCES}@/resources"
  "SHELL:--preload-file ${WEB_FONTS}@/fonts"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts-fetched.txt@/fonts/fetched.txt"
  ${WEB_FIRST_PACKAGE_EXCLUDES})
# The loading picture, icons, manifest, service worker and the compressed copies beside the files.
add_custom_command(TARGET trinketta POST_BUILD
  COMMAND ${TRINKETTA_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tools/web/finish_build.py ${CMAKE_BINARY_DIR}
          ${TRINKETTA_RESOURCES} ${CMAKE_SOURCE_DIR}/web/service-worker.js
          ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${WEB_LATER_LIST} ${WEB_FETCHED_LIST}
  COMMENT "The page's manifest, service worker and compressed files"
  VERBATIM)
set_property(TARGET trinketta APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/emscripten-fixes.js ${CMAKE_SOURCE_DIR}/web/service-worker.js ${CMAKE_SOURCE_DIR}/tools/web/finish_build.py ${CMAKE_SOURCE_DIR}/web/settings.js ${CMAKE_SOURCE_DIR}/web/driver.js ${CMAKE_SOURCE_DIR}/web/sdl-page-helpers.txt ${CMAKE_SOURCE_DIR}/web/shell.html)
# Memory grows with the pictures in use; a fixed size large enough for every scene would
# be refused by phones. With threads, growth costs only the page's own script a check per
# heap access (the game's code is wasm), so the link's warning about it is answered here.
target_link_options(trinketta PRIVATE -Wno-pthreads-mem-growth)
