# The browser build's libraries: built by tools/web.sh from Debian's source packages
# into TRINKETTA_WEB_PREFIX, static and threaded like everything linked with them.
set(TRINKETTA_WEB_PREFIX "" CACHE PATH "Prefix with the web build's libraries (tools/web.sh deps)")
if(NOT EXISTS "${TRINKETTA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in '${TRINKETTA_WEB_PREFIX}': run tools/web.sh deps")
endif()
# Picture decoding and the driver's screenshots use worker threads: shared memory everywhere.
add_compile_options(-pthread)
add_link_options(-pthread)
# Header-only rapidjson is seen by every folder, as /usr/include is on the desktop.
include_directories(SYSTEM ${TRINKETTA_WEB_PREFIX}/include)

add_library(trinketta_web_libraries INTERFACE)
target_include_directories(trinketta_web_libraries SYSTEM INTERFACE
  ${TRINKETTA_WEB_PREFIX}/include ${TRINKETTA_WEB_PREFIX}/include/SDL2 ${TRINKETTA_WEB_PREFIX}/include/fribidi)
# Most dependent first: a static link takes each library's needs from the ones after it.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image SDL2 harfbuzz freetype png16 fribidi tinyxml2 z)
  target_link_libraries(trinketta_web_libraries INTERFACE ${TRINKETTA_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
