#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (with sudo when not root).
# Usage: werkzeuge/pakete_installieren.sh PAKET ...
set -euo pipefail

fehlend=()
for paket in "$@"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done
((${#fehlend[@]})) || exit 0
echo "Installiere: ${fehlend[*]}"
als_root=()
[[ $(id -u) -ne 0 ]] && als_root=(sudo)
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
