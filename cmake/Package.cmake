# The Debian package, made by CPack from the install rules of cmake/Install.cmake:
#   cmake --build build --target package   ->  build/valnesta_<version>_<arch>.deb
# The shared-library dependencies (libc, libstdc++, SDL2 and its image, text and mixer
# libraries, fontconfig) are read from the executables by dpkg-shlibdeps; the fallback
# Japanese font is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valnesta)
set(CPACK_PACKAGE_VERSION "${VQ_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Valnesta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based tactics role-playing game (Japanese)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Valnesta developers" CACHE STRING "Maintainer field of the package")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-klee")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary above it and indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Valnesta is a single-player tactics role-playing game with a Japanese
interface, played with the mouse alone. A story told in illustrated scenes
leads from battle to battle; each battle is fought turn by turn on a field of
hexagonal cells. Between battles the party changes jobs and attacks at its
base and saves in one of ten slots.

The package also holds the stage editor, valnesta-editor. Settings and saves
are kept in the player's home folder (~/.config/valnesta and
~/.local/share/valnesta). The Japanese text is drawn with the Klee One font
(fonts-klee, SIL Open Font License 1.1).")

include(CPack)
