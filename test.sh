#!/usr/bin/env bash
# Installs what is missing, builds both presets, runs every test under the debug
# preset's sanitizers and the end-to-end checks on the release build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset debug --label-exclude e2e -j "$jobs"
ctest --preset release --label-regex e2e -j "$jobs"
