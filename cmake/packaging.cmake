# The Debian package: what `cmake --install` puts under the prefix, nothing else.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravlex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "windowed text-mode desktop for text and bulletin-board files")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen, mouse-aware desktop for the terminal: editor windows with search and\n replace, clipboard, file dialogs, context help, colours, a saved desktop and small\n accessories, and klvintro, a short animated text-mode advertisement.")
set(CPACK_PACKAGE_CONTACT "dravlex developers <dravlex@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
include(CPack)
