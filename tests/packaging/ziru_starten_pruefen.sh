#!/bin/sh
# Installs the build under a prefix of its own and runs ziru-starten from there: it has to
# find the program beside itself, start it in the user's profile folder in the documents
# folder and leave the profiles of the earlier folder where they are. Arguments: build
# folder, scratch folder.
set -eu
bau=$1
ort=$2
rm -rf "$ort"
cmake --install "$bau" --prefix "$ort/irgendwo" >/dev/null

# A user of their own, whose desktop names the documents folder "Dokumente", and who kept
# a profile and the old picture links in the folder of earlier versions.
export HOME="$ort/heim"
export XDG_CONFIG_HOME="$HOME/einstellungen"
unset XDG_DATA_HOME
mkdir -p "$XDG_CONFIG_HOME" "$HOME/.local/share/ziru"
printf '# von xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Schreibtisch"\n' \
    >"$XDG_CONFIG_HOME/user-dirs.dirs"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >>"$XDG_CONFIG_HOME/user-dirs.dirs"
frueher="$HOME/.local/share/ziru"
printf 'x' >"$frueher/Alt.zru"
ln -s "$ort/irgendwo/share/ziru/Bilder" "$frueher/Bilder"
mkdir "$frueher/BigBild"

ausgabe=$("$ort/irgendwo/bin/ziru-starten" --version)
test "$ausgabe" = "Ziru 5.1" || { echo "Ausgabe: $ausgabe"; exit 1; }
test -d "$HOME/Dokumente/Ziru" || { echo "Dokumente/Ziru fehlt"; exit 1; }
test -z "$(ls -A "$HOME/Dokumente/Ziru")" || { echo "Dokumente/Ziru ist nicht leer"; exit 1; }
# The old link goes, the user's folder and profile stay.
test ! -e "$frueher/Bilder" || { echo "alter Bilderverweis ist noch da"; exit 1; }
test -d "$frueher/BigBild" -a -f "$frueher/Alt.zru" || { echo "alter Ordner verändert"; exit 1; }

# Paths the caller gives relative to its own folder keep meaning that folder, although the
# script changes folder: the report of a profile one folder up lands beside the caller.
aufruf="$ort/Aufruf mit Leerzeichen/unten"
mkdir -p "$aufruf"
printf '"Anna Beispiel"\r\n"AB"\r\n"7"\r\n" 3"\r\n"1968"\r\n' >"$aufruf/../Anna.zru"
printf '" 1"\r\n" 1"\r\n" 0"\r\n" 0"\r\n" 0"\r\n" 0"\r\n" 1"\r\n" 0"\r\n' >>"$aufruf/../Anna.zru"
(cd "$aufruf" && "$ort/irgendwo/bin/ziru-starten" --gesamtdeutung ../Anna.zru \
    --pdf=Anna.pdf --tagesdatum 01.02.2000 2>/dev/null)
test -s "$aufruf/Anna.pdf" || { echo "Anna.pdf fehlt im Aufrufordner"; exit 1; }

# The program runs in the profile folder, where it looks for Start.zru; the profile to
# open reaches it as an absolute path, also after "--"; options and the date stay as they
# are. A stand-in program shows where it runs and what it gets.
mkdir -p "$ort/probe"
cp "$ort/irgendwo/bin/ziru-starten" "$ort/probe/"
printf '#!/bin/sh\nprintf "%%s|" "$PWD" "$@"\n' >"$ort/probe/ziru"
chmod +x "$ort/probe/ziru"
profile="$HOME/Dokumente/Ziru"
pruefen() {
    erwartet=$1
    shift
    erhalten=$(cd "$aufruf" && "$ort/probe/ziru-starten" "$@")
    test "$erhalten" = "$erwartet" || {
        echo "ziru-starten $*: erwartet $erwartet, erhalten $erhalten"; exit 1; }
}
pruefen "$profile|$aufruf/../Anna.zru|" ../Anna.zru
pruefen "$profile|/tmp/Bert.zru|" /tmp/Bert.zru
pruefen "$profile|--|$aufruf/-Anna.zru|" -- -Anna.zru
pruefen "$profile|--gesamtdeutung|$aufruf/A.zru|--pdf=$aufruf/A.pdf|--tagesdatum|1.2.2000|" \
    --gesamtdeutung A.zru --pdf=A.pdf --tagesdatum 1.2.2000

# Without xdg-user-dir the script reads the same list itself; a list that names no
# documents folder, or none at all, gives the home folder.
mkdir -p "$ort/ohne"
printf '#!/bin/sh\nexit 1\n' >"$ort/ohne/xdg-user-dir"
chmod +x "$ort/ohne/xdg-user-dir"
printf 'XDG_DOCUMENTS_DIR="%s/Eigene Dateien"\n' "$HOME" >"$XDG_CONFIG_HOME/user-dirs.dirs"
pruefen "$HOME/Eigene Dateien/Ziru|"
PATH="$ort/ohne:$PATH"
export PATH
pruefen "$HOME/Eigene Dateien/Ziru|"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
pruefen "$profile|"
rm "$XDG_CONFIG_HOME/user-dirs.dirs"
pruefen "$HOME/Ziru|"
rm -rf "$ort"
