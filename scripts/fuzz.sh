#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build (build-fuzz/fuzz/*_fuzz) for a bounded
# time each and fails on a crash, a sanitizer report or a broken check. Each target keeps
# its corpus in build-fuzz/corpus/<target>, so later runs start from what earlier ones
# found; a failing input is saved as build-fuzz/<target>-crash-*.
#
#   scripts/fuzz.sh [seconds per target, default 30]
#
# The fuzz build: cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang
#   -DCMAKE_CXX_COMPILER=clang++ -DVQ_FUZZ=ON -DVQ_BUILD_CONTENT=OFF && cmake --build build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shopt -s nullglob
targets=(build-fuzz/fuzz/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets in build-fuzz/fuzz: build the fuzz configuration first." >&2
  exit 1
fi

for target in "${targets[@]}"; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  # Absolute paths: a target may change its working folder to a content tree of its own.
  corpus="$PWD/build-fuzz/corpus/$name"
  log="$PWD/build-fuzz/$name.log"
  mkdir -p "$corpus"
  echo "Fuzzing $name for ${seconds}s"
  # Whole-length inputs from the start: short ones alone rarely get past a format's header.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -len_control=0 -max_len=8192 \
      -artifact_prefix="$PWD/build-fuzz/$name-" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "$name failed; the full report is in $log" >&2
    exit 1
  fi
  grep -E "DONE" "$log" || true
done
