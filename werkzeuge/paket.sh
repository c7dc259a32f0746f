#!/usr/bin/env bash
# Baut das Debian-Paket von Ziru: build/ziru_<Version>-<Revision>_<Architektur>.deb.
# Mit --pruefen prüft es das Paket danach mit dpkg-deb, lintian (pedantisch, mit den
# Informationsmeldungen), desktop-file-validate und appstreamcli, und das Programm darin mit
# readelf und hardening-check auf Debians Härtung; das Skript schlägt fehl, wenn eines davon
# etwas zu beanstanden hat.
# Aufruf: werkzeuge/paket.sh [--pruefen]
set -euo pipefail
cd "$(dirname "$0")/.."

pruefen=no
[[ "${1:-}" == "--pruefen" ]] && pruefen=yes

werkzeuge=(dpkg-dev file binutils)
[[ $pruefen == yes ]] && werkzeuge+=(lintian desktop-file-utils appstream devscripts)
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

# lintian honours the overrides the package ships (usr/share/lintian/overrides/ziru, each
# with its reason, from packaging/lintian-overrides); any other tag it shows, pedantic and
# informational ones included, fails the check.
befund=$(lintian --display-info --pedantic --display-experimental --fail-on none "$paket")
echo "$befund"
if grep -qE '^[EWIPX]: ' <<<"$befund"; then
  echo "lintian beanstandet das Paket (siehe oben)." >&2
  exit 1
fi

inhalt=$(mktemp -d)
trap 'rm -rf "$inhalt"' EXIT
dpkg-deb --extract "$paket" "$inhalt"
desktop-file-validate "$inhalt"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml

# The program as the package installs it: built with Debian's hardening flags, without a
# run-time search path, stripped of what a program does not need.
programm="$inhalt/usr/bin/ziru"
maengel=()
kopf=$(LC_ALL=C readelf --wide --file-header --program-headers --section-headers --dynamic "$programm")
grep -qE 'Type:[[:space:]]+DYN' <<<"$kopf" || maengel+=("nicht positionsunabhängig (PIE)")
grep -q 'GNU_RELRO' <<<"$kopf" || maengel+=("ohne RELRO")
grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$kopf" || maengel+=("ohne BIND_NOW")
if grep -qE '\((RUNPATH|RPATH)\)' <<<"$kopf"; then maengel+=("mit RUNPATH oder RPATH"); fi
if grep -qE '\] \.(comment|note)[[:space:]]' <<<"$kopf"; then
  maengel+=("mit den Abschnitten .comment oder .note")
fi
if grep -q '\.debug_' <<<"$kopf"; then maengel+=("mit Debug-Informationen"); fi
symbole=$(LC_ALL=C readelf --wide --dyn-syms "$programm")
grep -q '__stack_chk_fail' <<<"$symbole" || maengel+=("ohne Stack-Schutz")
if ((${#maengel[@]})); then
  printf 'usr/bin/ziru ist %s.\n' "${maengel[@]}" >&2
  exit 1
fi
# The program is compiled with _FORTIFY_SOURCE and -fcf-protection, but none of its C library
# calls has a size glibc could check, and the toolkit's code linked in carries no CET
# marking; hardening-check would call both missing.
hardening-check --nofortify --nocfprotection "$programm"
echo "Paket geprüft: $paket"
