# Desktop integration (menu entry, program symbol, the ".ss" file type, software-centre entry),
# manual pages, the package's documents and the Debian package. The programs and the data files
# install from their own folders; everything lands under the prefix in the usual places:
#   games/ziffernkunst, games/ziffernkunst-cli     (SUDOKU_PROGRAMMORDNER)
#   libexec/ziffernkunst/ziffernkunst-heft        (SUDOKU_HELFERORDNER)
#   share/ziffernkunst/                            rules text, help file
#   share/applications/ziffernkunst.desktop
#   share/metainfo/example.ziffernkunst.Ziffernkunst.metainfo.xml
#   share/mime/packages/ziffernkunst.xml
#   share/icons/hicolor/NxN/apps/ziffernkunst.png, .../scalable/apps/ziffernkunst.svg
#   share/man/man6/ziffernkunst.6.gz, ziffernkunst-cli.6.gz
#   share/doc/ziffernkunst/copyright, changelog.gz

set(paket_daten ${PROJECT_SOURCE_DIR}/data)

if(SUDOKU_BUILD_UI)
    install(FILES ${paket_daten}/ziffernkunst.desktop DESTINATION share/applications)
    install(FILES ${paket_daten}/example.ziffernkunst.Ziffernkunst.metainfo.xml
            DESTINATION share/metainfo)
    install(FILES ${paket_daten}/ziffernkunst.xml DESTINATION share/mime/packages)
    foreach(groesse 16 32 48 64 128 256)
        install(FILES ${paket_daten}/icons/${groesse}/ziffernkunst.png
                DESTINATION share/icons/hicolor/${groesse}x${groesse}/apps)
    endforeach()
    install(FILES ${paket_daten}/icons/ziffernkunst.svg DESTINATION share/icons/hicolor/scalable/apps)
endif()

# The changelog's newest entry names the version the package is built as.
file(STRINGS ${paket_daten}/debian/changelog paket_kopf LIMIT_COUNT 1)
if(NOT paket_kopf MATCHES "^ziffernkunst \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "data/debian/changelog starts with \"${paket_kopf}\", "
                        "not with version ${PROJECT_VERSION}")
endif()

# Manual pages and the changelog are installed compressed with gzip -9n (no name, no time), as
# Debian asks; the pages carry the project version.
find_program(GZIP_PROGRAMM gzip REQUIRED)
set(paket_gz)
set(handbuecher)
if(SUDOKU_BUILD_UI)
    list(APPEND handbuecher ziffernkunst)
endif()
list(APPEND handbuecher ziffernkunst-cli)
foreach(seite ${handbuecher})
    configure_file(${paket_daten}/man/${seite}.6 ${CMAKE_BINARY_DIR}/man/${seite}.6 @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${seite}.6.gz
                       COMMAND ${GZIP_PROGRAMM} -9nf -k ${seite}.6
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/man
                       DEPENDS ${CMAKE_BINARY_DIR}/man/${seite}.6)
    list(APPEND paket_gz ${CMAKE_BINARY_DIR}/man/${seite}.6.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${seite}.6.gz DESTINATION share/man/man6)
endforeach()
configure_file(${paket_daten}/debian/changelog ${CMAKE_BINARY_DIR}/doc/changelog COPYONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
                   COMMAND ${GZIP_PROGRAMM} -9nf -k changelog
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/doc
                   DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog)
list(APPEND paket_gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_target(paket_dokumente ALL DEPENDS ${paket_gz})
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${paket_daten}/debian/copyright
        DESTINATION share/doc/ziffernkunst)

# A stripped install (cmake --install --strip, and CPack) also drops the compiler's .comment
# section from the programs, as Debian's own packaging does.
if(CMAKE_OBJCOPY)
    set(paket_programme ${SUDOKU_PROGRAMMORDNER}/ziffernkunst-cli)
    if(SUDOKU_BUILD_UI)
        list(APPEND paket_programme ${SUDOKU_PROGRAMMORDNER}/ziffernkunst
                                    ${SUDOKU_HELFERORDNER}/ziffernkunst-heft)
    endif()
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(programm ${paket_programme})
                set(pfad \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${programm}\")
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${pfad}\"
                                RESULT_VARIABLE ergebnis)
                if(NOT ergebnis EQUAL 0)
                    message(FATAL_ERROR \"objcopy --remove-section=.comment \${pfad} failed\")
                endif()
            endforeach()
        endif()")
endif()

# cpack -G DEB in the build folder makes ziffernkunst_<version>_<arch>.deb. The library
# dependencies come from dpkg-shlibdeps; the fonts the window and the printed sheet ask for and
# Qt's German texts are named here, since no library links them.
set(CPACK_PACKAGE_NAME ziffernkunst)
set(CPACK_PACKAGE_VENDOR "Das Ziffernkunst-Team")
set(CPACK_PACKAGE_CONTACT "Das Ziffernkunst-Team <post@ziffernkunst.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku-Rätsel erzeugen, lösen und spielen")
# The summary becomes the first line of the description; CPack puts the blank before every
# further line. Debian wraps nothing, so each line stays within 80 characters.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ziffernkunst erzeugt Sudokus in sieben Stufen von Leicht bis Wahnsinn,\n"
    "jedes mit genau einer Lösung. Es löst sie Schritt für Schritt mit\n"
    "benannten Techniken oder vollständig, druckt das Blatt und exportiert es\n"
    "als Bild.\n"
    "\n"
    "Dazu gehört das Kommandozeilenwerkzeug ziffernkunst-cli, das Rätsel in\n"
    "Mengen erzeugt, zählt und löst.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.ziffernkunst.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue")
include(CPack)
