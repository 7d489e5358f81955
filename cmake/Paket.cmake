# Desktop integration (menu entry, program symbol, the ".ss" file type) and the Debian package.
# The programs and the data files install from their own folders; everything lands under the
# prefix in the usual freedesktop places:
#   bin/ziffernkunst, bin/ziffernkunst-cli
#   share/ziffernkunst/                          rules text, help file
#   share/applications/ziffernkunst.desktop
#   share/mime/packages/ziffernkunst.xml
#   share/icons/hicolor/NxN/apps/ziffernkunst.png, .../scalable/apps/ziffernkunst.svg

if(SUDOKU_BUILD_UI)
    set(paket_daten ${PROJECT_SOURCE_DIR}/data)
    install(FILES ${paket_daten}/ziffernkunst.desktop DESTINATION share/applications)
    install(FILES ${paket_daten}/ziffernkunst.xml DESTINATION share/mime/packages)
    foreach(groesse 16 32 48 64 128 256)
        install(FILES ${paket_daten}/icons/${groesse}/ziffernkunst.png
                DESTINATION share/icons/hicolor/${groesse}x${groesse}/apps)
    endforeach()
    install(FILES ${paket_daten}/icons/ziffernkunst.svg DESTINATION share/icons/hicolor/scalable/apps)
endif()

# cpack -G DEB in the build folder makes ziffernkunst_<version>_<arch>.deb. The library
# dependencies come from dpkg-shlibdeps; the fonts the window and the printed sheet ask for are
# named here, since no library links them.
set(CPACK_PACKAGE_NAME ziffernkunst)
set(CPACK_PACKAGE_VENDOR "Das Ziffernkunst-Team")
set(CPACK_PACKAGE_CONTACT "Das Ziffernkunst-Team <post@ziffernkunst.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku-Rätsel erzeugen, lösen und spielen")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ziffernkunst erzeugt Sudokus in sieben Stufen von Leicht bis Wahnsinn, löst sie Schritt für "
    "Schritt mit benannten Techniken oder vollständig, druckt und exportiert das Blatt. Dazu "
    "gehört das Kommandozeilenwerkzeug ziffernkunst-cli.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.ziffernkunst.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue")
include(CPack)
