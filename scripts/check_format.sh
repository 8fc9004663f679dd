#!/usr/bin/env bash
# Fails when a line of C++ changed since the base is not formatted as .clang-format says.
# The base: OMBREL_FORMAT_BASE when set; else the merge-base with origin/main (or main); on main
# itself, the commit before. Uncommitted changes count too. Outside a git checkout: skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check_format: not a git checkout, skipped"
  exit 0
fi
if ! command -v clang-format-diff >/dev/null 2>&1; then
  echo "check_format: clang-format-diff is missing (scripts/setup.sh installs clang-format)" >&2
  exit 1
fi
base=${OMBREL_FORMAT_BASE:-}
if [ -z "$base" ]; then
  for upstream in origin/main main; do
    if git rev-parse -q --verify "$upstream^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$upstream" || true)
      [ -n "$base" ] && break
    fi
  done
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    # On the main line: the last commit's changes, or everything in a repository of one commit.
    base=$(git rev-parse -q --verify 'HEAD~^{commit}' || git hash-object -t tree /dev/null)
  fi
fi
paths=(src tests tools bench)
report=$(git diff -U0 --no-color --no-ext-diff "$base" -- "${paths[@]}" |
  clang-format-diff -p1 -regex '.*\.(h|hpp|cpp|cc|inl)')
if [ -n "$report" ]; then
  printf '%s\n' "$report"
  echo "check_format: changed lines above are not formatted; to format them:" >&2
  echo "  git diff -U0 $base -- ${paths[*]} | clang-format-diff -p1 -i" >&2
  exit 1
fi
echo "check_format: changed lines since $(git rev-parse --short "$base") are formatted"
