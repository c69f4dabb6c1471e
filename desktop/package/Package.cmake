# The Debian package of the game, made by CPack from this build's install rules
# (tools/package.sh configures a build folder of its own for it, with the
# program in /usr/games, and runs `cpack` there). The program finds its
# resources in /usr/share/trinketta/resources from its own place.

set(TRINKETTA_HOMEPAGE "https://trinketta.example" CACHE STRING
  "The game's web site: the AppStream homepage; the release's screenshots are published under screenshots/VERSION/")
set(TRINKETTA_SCREENSHOTS_URL "${TRINKETTA_HOMEPAGE}/screenshots/${PROJECT_VERSION}")
set(package_dir ${CMAKE_CURRENT_LIST_DIR})
set(package_out ${CMAKE_BINARY_DIR}/package)

configure_file(${package_dir}/com.trinketta.game.metainfo.xml.in ${package_out}/com.trinketta.game.metainfo.xml @ONLY)

find_program(TRINKETTA_GZIP NAMES gzip REQUIRED)
add_custom_command(OUTPUT ${package_out}/trinketta.6.gz
  COMMAND ${TRINKETTA_PYTHON3} -B ${package_dir}/manpage.py $<TARGET_FILE:trinketta> ${PROJECT_VERSION}
    ${package_out}/trinketta.6.gz
  DEPENDS trinketta ${package_dir}/manpage.py
  COMMENT "Manual page from the program's --help"
  VERBATIM)
add_custom_command(OUTPUT ${package_out}/changelog.gz
  COMMAND ${TRINKETTA_GZIP} -9nc ${package_dir}/changelog > ${package_out}/changelog.gz
  DEPENDS ${package_dir}/changelog
  VERBATIM)
add_custom_target(trinketta_package_files ALL DEPENDS ${package_out}/trinketta.6.gz ${package_out}/changelog.gz)

install(FILES ${package_out}/com.trinketta.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${package_out}/trinketta.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${package_dir}/copyright ${package_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trinketta)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trinketta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Trinketta developers")
set(CPACK_PACKAGE_CONTACT "The Trinketta developers <developers@trinketta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jewellery-shop game for children")
set(CPACK_PACKAGE_DESCRIPTION "A customer walks into the little jewellery shop and orders a necklace,
earrings, a bracelet, a ring or a brooch. The player makes it in the workshop
step by step by dragging tools onto the piece, packs it in a gift box on a
little conveyor, hands it over and takes a photo. No reading is needed to
play; every link out of the game waits behind a grown-ups' question.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${package_out})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRINKETTA_HOMEPAGE})
# The libraries from the binary; the fonts the game finds through fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl4 is opened at run time (the first request), so the binary's own links do not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libcurl4")
# Links out open in the browser through xdg-open; https to the promotion servers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
