# The Debian package: "cpack -G DEB" in the build folder makes ziru_<version>-<revision>_<arch>.deb.
# Everything the install rules put under the prefix goes in; the package installs to /usr.
# The files only a package needs (manual pages, copyright, changelog, lintian overrides) are
# made here.

set(ZIRU_PAKETBETREUER "Die Entwickler von Ziru <ziru@example.org>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"; give a real address before publishing")
set(ZIRU_PAKETREVISION 1 CACHE STRING "Debian revision of the package")
set(ZIRU_PAKETVERSION "${PROJECT_VERSION}-${ZIRU_PAKETREVISION}")

set(paketordner "${CMAKE_BINARY_DIR}/paket")
set(dokordner "${CMAKE_INSTALL_DATADIR}/doc/ziru")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" "${paketordner}/copyright" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in" "${paketordner}/changelog.Debian"
               @ONLY)
install(FILES "${paketordner}/copyright" DESTINATION "${dokordner}")

# Manual pages and the changelog go in compressed, as Debian wants them; -n keeps the archive
# the same from build to build. The manual pages are English in man1 and German in the
# German manual folder, where man finds them for a German locale.
set(gepackt)
foreach(seite ziru.1 ziru-starten.1 de/ziru.1 de/ziru-starten.1)
  get_filename_component(sprache "${seite}" DIRECTORY)
  set(ziel "${paketordner}/man/${seite}.gz")
  add_custom_command(
    OUTPUT "${ziel}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${paketordner}/man/${sprache}"
    COMMAND gzip -9n -c "${CMAKE_CURRENT_LIST_DIR}/man/${seite}" > "${ziel}"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/man/${seite}"
    VERBATIM)
  list(APPEND gepackt "${ziel}")
  if(sprache)
    install(FILES "${ziel}" DESTINATION "${CMAKE_INSTALL_MANDIR}/${sprache}/man1")
  else()
    install(FILES "${ziel}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  endif()
endforeach()
add_custom_command(
  OUTPUT "${paketordner}/changelog.Debian.gz"
  COMMAND gzip -9n -c "${paketordner}/changelog.Debian" > "${paketordner}/changelog.Debian.gz"
  DEPENDS "${paketordner}/changelog.Debian"
  VERBATIM)
list(APPEND gepackt "${paketordner}/changelog.Debian.gz")
add_custom_target(ziru_paketdateien ALL DEPENDS ${gepackt})
install(FILES "${paketordner}/changelog.Debian.gz" DESTINATION "${dokordner}")
# The lintian tags that do not apply, with their reasons, travel with the package.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME ziru)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ziru)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${ZIRU_HERSTELLER}")
set(CPACK_PACKAGE_CONTACT "${ZIRU_PAKETBETREUER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian's dh_strip does it, the unneeded sections included (Entkleiden.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/Entkleiden.cmake")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${ZIRU_PAKETREVISION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZIRU_PAKETBETREUER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# xdg-open shows a finished PDF document in the desktop's viewer; xdg-user-dirs names the
# user's documents folder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-user-dirs, xdg-utils")
# Debian's descriptions are English; the German summary follows in the long text.
# CPack indents the lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "interpret names, dates of birth and days by numerology
Ziru is a German-language desktop program for numerology. It reduces a name,
initials, a date of birth and a date of interest to numbers from 1 to 9 by
fixed rules for letters and digits and shows a built-in German interpretation
for each number, with a tarot card and a rune as pictures for the name number
and the birth number. Profile files keep the data of a person.

Deutsch: Namen, Geburtsdaten und Tage nach der Zahlenlehre deuten. Ziru führt
Namen und Daten nach festen Buchstaben- und Ziffernregeln auf Zahlen von 1 bis
9 zurück und zeigt zu jeder Zahl einen eingebauten deutschen Deutungstext.")
include(CPack)
