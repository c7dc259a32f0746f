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
rm -rf "$ort"
