# What an installation holds besides the two programs, and the Debian package
# of it all (scripts/package.sh builds it: cpack -G DEB).
#
#   bin/veltaro, bin/veltaro-cli                 (installed by their own folders)
#   share/applications/<id>.desktop              desktop entry
#   share/icons/hicolor/scalable/apps/<id>.svg   the window's icon
#   share/metainfo/<id>.metainfo.xml             AppStream metadata
#   share/man/man1/veltaro.1.gz, veltaro-cli.1.gz
#   share/doc/veltaro/readme.txt                 the user guide the about box names
#   share/doc/veltaro/copyright, changelog.gz

include(GNUInstallDirs)

set(VELTARO_APP_ID "org.veltaro.Veltaro")
set(VELTARO_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(VELTARO_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/veltaro")

# Manual pages and the changelog go in compressed, as Debian's tools expect:
# gzip -9n leaves no name or time stamp in the file, so builds are reproducible.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(VELTARO_GZIPPED)
foreach(source veltaro.1 veltaro-cli.1 changelog)
  set(gz "${CMAKE_CURRENT_BINARY_DIR}/packaging/${source}.gz")
  add_custom_command(OUTPUT "${gz}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
    COMMAND ${GZIP_EXECUTABLE} -9n -c "${VELTARO_PACKAGING_DIR}/${source}" > "${gz}"
    DEPENDS "${VELTARO_PACKAGING_DIR}/${source}"
    VERBATIM)
  list(APPEND VELTARO_GZIPPED "${gz}")
endforeach()
add_custom_target(veltaro_packaging_files ALL DEPENDS ${VELTARO_GZIPPED})

install(FILES "${VELTARO_PACKAGING_DIR}/${VELTARO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/src/gui/resources/veltaro.svg"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps"
  RENAME "${VELTARO_APP_ID}.svg")
install(FILES "${VELTARO_PACKAGING_DIR}/${VELTARO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/veltaro.1.gz"
  "${CMAKE_CURRENT_BINARY_DIR}/packaging/veltaro-cli.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# The guide in the window's other languages (readme.en.txt, ...) beside the
# Russian one: the about box names the one of its language.
file(GLOB VELTARO_GUIDES_TRANSLATED CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/readme.*.txt")
install(FILES "${PROJECT_SOURCE_DIR}/docs/readme.txt" ${VELTARO_GUIDES_TRANSLATED} "${VELTARO_PACKAGING_DIR}/copyright"
  "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz"
  DESTINATION "${VELTARO_DOC_DIR}")

# The Debian package: one package "veltaro" with the window and veltaro-cli,
# and "veltaro-dbgsym" (veltaro-dbgsym_<version>_<arch>.ddeb) with their
# debug symbols, split off by build id (/usr/lib/debug/.build-id/xx/....debug).
# Reproducible: scripts/package.sh sets SOURCE_DATE_EPOCH from the changelog,
# which CPack takes for every time stamp in the archives.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "veltaro")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Veltaro developers")
set(CPACK_PACKAGE_CONTACT "Veltaro maintainers <maintainers@users.noreply.c-seed-b740c958.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map corrections for 4th-generation LPG injection controllers")
# No CPACK_STRIP_FILES: the DEB generator strips the programs itself once it
# has copied their debug symbols into the dbgsym package.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/StripComment.cmake")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Library dependencies come from dpkg-shlibdeps over the installed programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations: the file, print and message-box dialogs in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# CPack puts the summary in front and indents these lines; an empty line
# becomes the paragraph mark " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Veltaro helps to set up the map of a 4th-generation automotive gas (LPG)
injection system. It reads trip logs recorded on petrol and on gas by the
gas controller's diagnostic software or by an engine-controller scanner,
bins the samples on a grid of petrol injection time and engine speed and
computes by how many percent each cell of the gas controller's map must
change, by four methods: average injection time, average manifold
pressure, engine-controller fuel trims, and two controllers' logs recorded
side by side.

The package holds the desktop program (veltaro) and the command-line
runner (veltaro-cli). The program's texts are in Russian; the user guide
is /usr/share/doc/veltaro/readme.txt.")
# Control files get the permissions Debian's policy asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
