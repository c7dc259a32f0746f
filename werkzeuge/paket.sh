#!/usr/bin/env bash
# Baut das Debian-Paket von Ziru: build/ziru_<Version>-<Revision>_<Architektur>.deb.
# Mit --pruefen prüft es das Paket danach mit dpkg-deb, lintian, desktop-file-validate und
# appstreamcli; das Skript schlägt fehl, wenn eines davon einen Fehler meldet.
# Aufruf: werkzeuge/paket.sh [--pruefen]
set -euo pipefail
cd "$(dirname "$0")/.."

pruefen=no
[[ "${1:-}" == "--pruefen" ]] && pruefen=yes

werkzeuge=(dpkg-dev file)
[[ $pruefen == yes ]] && werkzeuge+=(lintian desktop-file-utils appstream)
werkzeuge/pakete_installieren.sh "${werkzeuge[@]}"

# An existing build folder keeps its settings (the tests as well); otherwise set one up.
if [[ -f build/CMakeCache.txt ]]; then
  cmake --build build -j"$(nproc)"
else
  werkzeuge/einrichten.sh
fi
rm -f build/ziru_*.deb
(cd build && cpack -G DEB)
paket=$(ls build/ziru_*.deb)
echo "Paket: $paket"
[[ $pruefen == yes ]] || exit 0

dpkg-deb --info "$paket"
# Errors fail, warnings are shown; the tags kept on purpose are listed in packaging/lintian.
lintian --fail-on error --suppress-tags-from-file packaging/lintian --info "$paket"
inhalt=$(mktemp -d)
trap 'rm -rf "$inhalt"' EXIT
dpkg-deb --extract "$paket" "$inhalt"
desktop-file-validate "$inhalt"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml
echo "Paket geprüft: $paket"
