# The installed game: `cmake --install build --prefix PREFIX` lays out
#   PREFIX/games/valnesta, valnesta-editor      the executables
#   PREFIX/share/games/valnesta/data, init/     the read-only content
#   PREFIX/share/applications, icons, metainfo, man/man6, doc/valnesta
# The executables find the content from their own folder (../share/games/valnesta), so
# the tree runs from any prefix; the player's settings and saves go to the XDG folders
# (src/kit/file_roots.h). Icons and screenshots are drawn by the build, never committed.
include(GNUInstallDirs)

set(VQ_VERSION 0.1.0)
set(VQ_RELEASE_DATE 2026-12-14)
set(VQ_APP_ID "io.github.valnesta.valnesta" CACHE STRING
    "Identifier of the game in the desktop entry and the software-centre data")
set(VQ_SCREENSHOT_URL "https://valnesta.github.io/screenshots" CACHE STRING
    "Where the screenshots of the software-centre data are published")
set(VQ_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the executables under the prefix")
set(VQ_INSTALL_DATADIR "share/games/valnesta")  # fixed: the executables look there

set(VQ_PACKAGE_OUT "${CMAKE_BINARY_DIR}/package")
set(VQ_PACKAGING "${PROJECT_SOURCE_DIR}/packaging")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# ---- Files made by the build --------------------------------------------------------

configure_file("${VQ_PACKAGING}/valnesta.desktop.in" "${VQ_PACKAGE_OUT}/${VQ_APP_ID}.desktop" COPYONLY)
configure_file("${VQ_PACKAGING}/valnesta.metainfo.xml.in"
               "${VQ_PACKAGE_OUT}/${VQ_APP_ID}.metainfo.xml" @ONLY)

# Manual pages are installed compressed; the editor's page points to the game's.
add_custom_command(
  OUTPUT "${VQ_PACKAGE_OUT}/valnesta.6.gz" "${VQ_PACKAGE_OUT}/valnesta-editor.6.gz"
  COMMAND gzip -9n -c "${VQ_PACKAGING}/valnesta.6" > "${VQ_PACKAGE_OUT}/valnesta.6.gz"
  COMMAND sh -c "echo '.so man6/valnesta.6' | gzip -9n > '${VQ_PACKAGE_OUT}/valnesta-editor.6.gz'"
  DEPENDS "${VQ_PACKAGING}/valnesta.6"
  VERBATIM)
add_custom_target(package_manual ALL DEPENDS "${VQ_PACKAGE_OUT}/valnesta.6.gz")

if(VQ_BUILD_CONTENT)
  # The icon in every size of the icon theme, drawn by the picture generator.
  add_custom_command(
    OUTPUT "${VQ_PACKAGE_OUT}/icons.stamp"
    COMMAND artgen --icons "${VQ_PACKAGE_OUT}/icons"
    COMMAND ${CMAKE_COMMAND} -E touch "${VQ_PACKAGE_OUT}/icons.stamp"
    DEPENDS artgen
    COMMENT "Drawing the game's icon"
    VERBATIM)
  add_custom_target(package_icons ALL DEPENDS "${VQ_PACKAGE_OUT}/icons.stamp")

  # The screenshots, from the game itself (tools/shots) on the built content.
  set(VQ_SHOTS title story world battle)
  set(VQ_SHOT_FILES "")
  set(VQ_SHOT_COMMANDS "")
  foreach(shot ${VQ_SHOTS})
    list(APPEND VQ_SHOT_FILES "${VQ_PACKAGE_OUT}/screenshots/${shot}.png")
    list(APPEND VQ_SHOT_COMMANDS COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
         $<TARGET_FILE:shots> "${GAME_OUT}" "${VQ_PACKAGE_OUT}/screenshots" ${shot})
  endforeach()
  add_custom_command(
    OUTPUT ${VQ_SHOT_FILES}
    ${VQ_SHOT_COMMANDS}
    DEPENDS shots "${CMAKE_BINARY_DIR}/tools/artgen/artgen.stamp"
    COMMENT "Taking the screenshots from the game"
    VERBATIM)
  add_custom_target(package_screenshots ALL DEPENDS ${VQ_SHOT_FILES})
  add_dependencies(package_screenshots content)
endif()

# ---- Install rules ------------------------------------------------------------------

install(TARGETS valnesta valnesta-editor RUNTIME DESTINATION "${VQ_INSTALL_GAMESDIR}")
# The content as built; a player's own files in a portable tree (settings, saves, an
# optional font file) stay behind.
install(DIRECTORY "${VQ_GAME_DIR}/data" DESTINATION "${VQ_INSTALL_DATADIR}"
        PATTERN "*.tmp" EXCLUDE)
install(FILES "${VQ_GAME_DIR}/init/pldat_init.vq" DESTINATION "${VQ_INSTALL_DATADIR}/init")

install(FILES "${VQ_PACKAGE_OUT}/${VQ_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${VQ_PACKAGE_OUT}/${VQ_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${VQ_PACKAGE_OUT}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" OPTIONAL)
install(FILES "${VQ_PACKAGE_OUT}/valnesta.6.gz" "${VQ_PACKAGE_OUT}/valnesta-editor.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${VQ_PACKAGING}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(DIRECTORY "${VQ_PACKAGE_OUT}/screenshots" DESTINATION "${CMAKE_INSTALL_DOCDIR}" OPTIONAL)

include("${CMAKE_CURRENT_LIST_DIR}/Package.cmake")
