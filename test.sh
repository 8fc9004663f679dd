#!/usr/bin/env bash
# Installs what is missing, checks the rooms and the formatting of changed lines, builds both
# presets, runs every test under the debug preset's sanitizers and the end-to-end checks on the
# release build, and fails if the tests changed a tracked file.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)
python3 tools/roomcheck/roomcheck.py
scripts/check_format.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset debug --show-only=json-v1 | python3 tools/testcheck/test_timeouts.py
ctest --preset release --show-only=json-v1 | python3 tools/testcheck/test_timeouts.py
# A parameterized case prints as what it is (a PrintTo beside its struct), never as bytes.
if ctest --preset debug --show-only | grep 'byte object'; then
  echo "test.sh: give these cases a PrintTo that names them" >&2
  exit 1
fi

# The tests must leave the checkout as they found it (outputs go to the build or temp folders).
in_git=false
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  in_git=true
  before=$(git diff --binary HEAD | sha256sum)
fi
ctest --preset debug --label-exclude e2e -j "$jobs"
ctest --preset release --label-regex e2e -j "$jobs"
if $in_git && [ "$(git diff --binary HEAD | sha256sum)" != "$before" ]; then
  echo "test.sh: the tests changed tracked files:" >&2
  git diff --stat HEAD >&2
  exit 1
fi
