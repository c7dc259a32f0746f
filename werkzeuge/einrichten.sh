#!/usr/bin/env bash
# Installs what Ziru needs from Debian's packages, then configures and builds.
# Usage: werkzeuge/einrichten.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libqpdf-dev
        libcups2-dev fonts-liberation2 fonts-dejavu-core qt6-translations-l10n)
tests=OFF
if [[ "${1:-}" == "--tests" ]]; then
  tests=ON
  # cups and cups-client: the printing tests run a print server of their own.
  pakete+=(clang-format poppler-utils qpdf shared-mime-info cups cups-client)
fi

werkzeuge/pakete_installieren.sh "${pakete[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRU_TESTS=$tests
cmake --build build -j"$(nproc)"
