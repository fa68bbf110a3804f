#!/usr/bin/env bash
# Keeps the source layers one-way: every folder of src/ may include only its own headers
# and those of the folders listed before it below (src/kit/sdl, the SDL backend, only from
# the entry points). Test folders follow the layer they test. Prints each include that
# points up or sideways, as `file:line: folder may not include header`, and fails then.
#
#   scripts/check_layers.sh [ROOT]     ROOT: the source tree (default: this checkout)
#   scripts/check_layers.sh --self-test  the check catches what it must, on a small tree
set -euo pipefail

if [ "${1:-}" = --self-test ]; then
  self=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  file() { mkdir -p "$tree/${1%/*}"; printf '%s\n' "${@:2}" > "$tree/$1"; }
  file src/kit/kit.h '#pragma once'
  file src/data/text/text.h '#include "kit/kit.h"'
  file src/rules/battle/field.h '#include "data/text/text.h"'
  file src/screens/common/frame.h '#include "rules/battle/field.h"'
  file tests/rules/battle/field_test.cpp '#include "rules/battle/field.h"'
  git -C "$tree" init -q
  "$self" "$tree" >/dev/null || { echo "self-test: a clean tree was refused" >&2; exit 1; }
  # Each planted include must be named, and make the check fail.
  file src/data/text/text.h '#include "kit/kit.h"' '#include "rules/battle/field.h"'
  file src/rules/battle/field.h '#include "kit/sdl/backend.h"'
  file src/kit/sdl/backend.h '#pragma once'
  file tests/rules/battle/field_test.cpp '#include "screens/common/frame.h"'
  file src/rules/newfolder/x.h '#pragma once'
  if out=$("$self" "$tree"); then echo "self-test: the planted includes passed" >&2; exit 1; fi
  for expected in "src/data/text/text.h:2: data/text may not include rules/battle/field.h" \
                  "src/rules/battle/field.h:1: rules/battle may not include kit/sdl/backend.h" \
                  "tests/rules/battle/field_test.cpp:1: tests/rules/battle may not include" \
                  "src/rules/newfolder/x.h: the folder rules/newfolder is not in the layer list"; do
    grep -qF "$expected" <<<"$out" || { echo "self-test: missing: $expected" >&2; exit 1; }
  done
  echo "layers self-test: passed"
  exit 0
fi

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

# The folders of src/, bottom-up. Keep this list and the README's Layout table in step.
layers=(
  kit
  data/text data/tables data/units data/player
  rules/core rules/scenario rules/battle rules/tutorial
  screens/common screens/panels screens/effects screens/story screens/scene
  screens/battle screens/editor screens/base screens/scenes
  app
)
# Only these may reach the SDL backend.
sdl_users=" kit/sdl app "

declare -A rank_in
for i in "${!layers[@]}"; do rank_in[${layers[$i]}]=$i; done

# The highest folder a test folder may include: the layer it tests. Whole-frame tests,
# their harness, the SDL backend's tests and the tools' tests may use everything.
test_ceiling() {
  case $1 in
    tests/kit/* | tests/common/*) ceiling=kit ;;
    tests/data/*) ceiling=data/player ;;
    tests/rules/*) ceiling=rules/tutorial ;;
    tests/screens/*) ceiling=screens/scenes ;;
    *) ceiling=app ;;
  esac
}

status=0
complain() { echo "$1: $2 may not include $3"; status=1; }

# Every source of the checkout, tracked or new, and the game's own headers among them.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard \
  'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'bench/*.cpp' \
  'fuzz/*.cpp')
declare -A known
for f in "${sources[@]}"; do known[$f]=1; done

# The layer a file stands at: its folder under src/, the ceiling of its test folder.
layer_of_file() {
  if [[ $1 == src/* ]]; then
    folder=${1%/*}
    folder=${folder#src/}
    if [ "$folder" = kit/sdl ]; then own=${rank_in[kit]}; else own=${rank_in[$folder]:--1}; fi
  else
    test_ceiling "$1"
    folder=$ceiling
    own=${rank_in[$folder]}
  fi
}

for f in "${sources[@]}"; do
  layer_of_file "$f"
  if [[ $f == src/* ]] && [ "$own" -lt 0 ]; then
    echo "$f: the folder $folder is not in the layer list of scripts/check_layers.sh"
    status=1
  fi
done

current=
while IFS=: read -r file line text; do
  [ -n "${known[$file]:-}" ] || continue
  if [ "$file" != "$current" ]; then
    current=$file
    dir=${file%/*}
    layer_of_file "$file"
  fi
  [ "$own" -ge 0 ] || continue
  header=${text#*\"}
  header=${header%%\"*}
  [[ $header == */* ]] || continue  # a header beside the file
  target=${header%/*}
  if [ -n "${known[tests/$header]:-}" ] && [[ $file != src/* ]]; then
    # A test helper stands at the layer of the tests it belongs to.
    test_ceiling "tests/$header"
    target=$ceiling
  elif [ -z "${known[src/$header]:-}" ]; then
    continue  # not one of the game's own headers
  fi
  if [ "$target" = kit/sdl ]; then
    [[ $sdl_users == *" ${dir#src/} "* || $file != src/* && $folder = app ]] ||
      complain "$file:$line" "${dir#src/}" "$header"
    continue
  fi
  rank=${rank_in[$target]:--1}
  if [ "$rank" -lt 0 ] || [ "$rank" -gt "$own" ]; then
    complain "$file:$line" "${dir#src/}" "$header"
  fi
done < <(printf '%s\0' "${sources[@]}" |
           xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)

if [ "$status" -eq 0 ]; then echo "layers: every include points down"; fi
exit "$status"
