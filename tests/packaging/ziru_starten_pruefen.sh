#!/bin/sh
# Installs the build under a prefix of its own and runs ziru-starten from there: it has to
# find the program and the data folder beside itself and link the pictures into the
# user's folder. Arguments: build folder, scratch folder.
set -eu
bau=$1
ort=$2
rm -rf "$ort"
cmake --install "$bau" --prefix "$ort/irgendwo" >/dev/null
export XDG_DATA_HOME="$ort/benutzer"
ausgabe=$("$ort/irgendwo/bin/ziru-starten" --version)
test "$ausgabe" = "Ziru 5.1" || { echo "Ausgabe: $ausgabe"; exit 1; }
for bilder in Bilder BigBild; do
    ziel=$(readlink -f "$XDG_DATA_HOME/ziru/$bilder")
    test "$ziel" = "$(readlink -f "$ort/irgendwo/share/ziru/$bilder")" || {
        echo "$bilder zeigt auf $ziel"; exit 1; }
done
test -f "$XDG_DATA_HOME/ziru/Bilder/R01.JPG"

# Paths the caller gives relative to its own folder keep meaning that folder, although the
# script changes folder: the report of a profile one folder up lands beside the caller.
aufruf="$ort/Aufruf mit Leerzeichen/unten"
mkdir -p "$aufruf"
printf '"Anna Beispiel"\r\n"AB"\r\n"7"\r\n" 3"\r\n"1968"\r\n' >"$aufruf/../Anna.zru"
printf '" 1"\r\n" 1"\r\n" 0"\r\n" 0"\r\n" 0"\r\n" 0"\r\n" 1"\r\n" 0"\r\n' >>"$aufruf/../Anna.zru"
(cd "$aufruf" && "$ort/irgendwo/bin/ziru-starten" --gesamtdeutung ../Anna.zru \
    --pdf=Anna.pdf --tagesdatum 01.02.2000 2>/dev/null)
test -s "$aufruf/Anna.pdf" || { echo "Anna.pdf fehlt im Aufrufordner"; exit 1; }

# The profile to open reaches the program as an absolute path, also after "--"; options
# and the date stay as they are. A stand-in program shows what it gets.
mkdir -p "$ort/probe"
cp "$ort/irgendwo/bin/ziru-starten" "$ort/probe/"
printf '#!/bin/sh\nprintf "%%s|" "$@"\n' >"$ort/probe/ziru"
chmod +x "$ort/probe/ziru"
pruefen() {
    erwartet=$1
    shift
    erhalten=$(cd "$aufruf" && "$ort/probe/ziru-starten" "$@")
    test "$erhalten" = "$erwartet" || {
        echo "ziru-starten $*: erwartet $erwartet, erhalten $erhalten"; exit 1; }
}
pruefen "$aufruf/../Anna.zru|" ../Anna.zru
pruefen "/tmp/Bert.zru|" /tmp/Bert.zru
pruefen "--|$aufruf/-Anna.zru|" -- -Anna.zru
pruefen "--gesamtdeutung|$aufruf/A.zru|--pdf=$aufruf/A.pdf|--tagesdatum|1.2.2000|" \
    --gesamtdeutung A.zru --pdf=A.pdf --tagesdatum 1.2.2000
rm -rf "$ort"
