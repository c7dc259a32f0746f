#!/usr/bin/env bash
# Builds all of Ziru (program, tests, benchmarks and the libFuzzer targets) with clang in
# build-clang/, then runs both fuzz targets once over their seed corpus. gcc builds the
# program everywhere else; this keeps the code free of what only one compiler accepts.
# Usage: werkzeuge/clang_pruefen.sh
set -euo pipefail
cd "$(dirname "$0")/.."

werkzeuge/pakete_installieren.sh clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZIRU_TESTS=ON -DZIRU_FUZZ=ON
cmake --build build-clang -j"$(nproc)"

for ziel in profildatei regeln; do
  echo "Fuzz-Ziel $ziel über den Startkorpus …"
  build-clang/tests/fuzz/fuzz_$ziel -runs=0 tests/fuzz/korpus/$ziel
done
