# Installing and packaging the game as a desktop game.
#
# Contents
#   1. Programs and assets (prefix/bin, prefix/share/harnok)
#   2. Desktop integration: menu entry, icons rendered from the SVG, AppStream metainfo
#   3. Man pages generated from --help
#   4. Debian package (cpack -G DEB), dependencies derived from the linked libraries
#
# The installed programs find prefix/share/harnok from their own location (src/engine/files/AssetSearch.h),
# so an installed tree works wherever it is moved. Nothing the game writes goes under the prefix.

set(HARNOK_APP_ID org.harnok.Harnok)
set(HARNOK_HOMEPAGE "https://harnok.org" CACHE STRING "Home page named in the AppStream metainfo")
set(HARNOK_SCREENSHOT_URL "${HARNOK_HOMEPAGE}/screenshots" CACHE STRING
    "Where the metainfo's screenshots (docs/screenshots/*.png) are published")
set(HARNOK_RELEASE_DATE 2026-12-24)  # of PROJECT_VERSION
set(harnok_packaging ${CMAKE_SOURCE_DIR}/packaging)

# --- 1. Programs and assets ---------------------------------------------------------------------
install(TARGETS harnok harnok-sim RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/harnok PATTERN "README.md" EXCLUDE)
# The synthesised music and effects (target `sounds`, built with everything).
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/harnok)

# --- 2. Desktop integration ---------------------------------------------------------------------
add_executable(iconrender ${CMAKE_SOURCE_DIR}/tools/iconrender/main.cpp)
target_link_libraries(iconrender PRIVATE harnok_flags SDL2::SDL2 SDL2_image::SDL2_image)
set(harnok_icon_sizes 32 48 64 128 256)
set(harnok_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(harnok_icon_args)
set(harnok_icon_pngs)
foreach(size IN LISTS harnok_icon_sizes)
  list(APPEND harnok_icon_args ${size} ${harnok_icon_dir}/${size}.png)
  list(APPEND harnok_icon_pngs ${harnok_icon_dir}/${size}.png)
  install(FILES ${harnok_icon_dir}/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${HARNOK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${harnok_icon_pngs}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${harnok_icon_dir}
                   COMMAND iconrender ${CMAKE_SOURCE_DIR}/assets/Sprites/UI/AppIcon.svg ${harnok_icon_args}
                   DEPENDS iconrender ${CMAKE_SOURCE_DIR}/assets/Sprites/UI/AppIcon.svg
                   COMMENT "Rendering the icon"
                   VERBATIM)
add_custom_target(icons ALL DEPENDS ${harnok_icon_pngs})
install(FILES ${CMAKE_SOURCE_DIR}/assets/Sprites/UI/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${HARNOK_APP_ID}.svg)
install(FILES ${harnok_packaging}/${HARNOK_APP_ID}.desktop DESTINATION share/applications)
configure_file(${harnok_packaging}/${HARNOK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${HARNOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${HARNOK_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# --- 3. Man pages -------------------------------------------------------------------------------
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(FATAL_ERROR "help2man is missing (it writes the man pages): run scripts/bootstrap")
endif()
set(harnok_man_pages)
foreach(pair "harnok;portrait idle training game" "harnok-sim;Harnok without a window: headless runs and tools")
  list(GET pair 0 program)
  list(GET pair 1 summary)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.6)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND ${HELP2MAN} --no-info --section=6 --name=${summary} --output=${page}
                             $<TARGET_FILE:${program}>
                     COMMAND gzip -9nf ${page}
                     DEPENDS ${program}
                     COMMENT "Writing the man page of ${program}"
                     VERBATIM)
  list(APPEND harnok_man_pages ${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${harnok_man_pages})
install(FILES ${harnok_man_pages} DESTINATION share/man/man6)

# --- 4. Debian package --------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harnok)
set(CPACK_PACKAGE_VENDOR "The Harnok developers")
set(CPACK_PACKAGE_CONTACT "The Harnok developers <games@harnok.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle training game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap to train a cartoon body builder: spend the energy on his mind and nine muscle groups and watch \
him grow, take jobs, buy homes and vehicles, play mini-games and collect daily bonuses.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HARNOK_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the fonts are read by path, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)  # quicker to build than xz, for a few MB
include(CPack)
