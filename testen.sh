#!/usr/bin/env bash
# Richtet alles ein, baut Ziru mit seinen Tests und führt die ganze Testsammlung aus.
# Schlägt fehl, wenn ein Test fehlschlägt oder der Code nicht clang-format-sauber ist.
set -euo pipefail
cd "$(dirname "$0")"
werkzeuge/einrichten.sh --tests

if [[ -d .git ]]; then
  mapfile -t quellen < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t quellen < <(find app common engine tables results profile pictures tests bench \
                              -name '*.cpp' -o -name '*.h')
fi
echo "Prüfe die Formatierung von ${#quellen[@]} Dateien …"
clang-format --dry-run --Werror "${quellen[@]}"

cd build
ctest --output-on-failure -j"$(nproc)"
