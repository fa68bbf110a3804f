#!/usr/bin/env bash
# Installs what is missing, checks that every include points down the source layers, builds
# everything, then runs every test headless: once in the normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target for a bounded
# time, the real game in a virtual X window (smoke test, the message backlog), the Debian
# package unpacked and started in one, and a short soak of automatic battles under the
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

vq_install_deps
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# Each phase's heading carries the seconds since the start, so a slow CI run shows where
# the time went.
phase() { echo "== $1 == (${SECONDS} s)"; }

phase "Layers"
scripts/check_layers.sh --self-test
scripts/check_layers.sh

phase "Build"
vq_configure_and_build build
# The sanitizer and fuzz builds compile only what they run: the tests and the tools they
# use, the fuzz targets; the content comes from the normal build.
phase "Build (sanitizers)"
vq_configure_and_build build-asan -DVQ_SANITIZE=ON -DVQ_TESTS_ONLY=ON \
  -DVQ_GAME_DIR="$PWD/build/game"
phase "Build (fuzz targets)"
vq_configure_and_build build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVQ_FUZZ=ON

phase "Smoke test (the real window under Xvfb)"
scripts/smoke.sh
phase "Backlog (the wheel over a story page in the real window)"
scripts/backlog_check.sh
phase "Package (the Debian package, unpacked and started under Xvfb)"
cmake --build build --target package -j "$(nproc)" >/dev/null
scripts/package_check.sh

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
phase "Fuzzing"
scripts/fuzz.sh 30
phase "Tests (sanitizers)"
ctest --test-dir build-asan --output-on-failure -j 2
phase "Soak (sanitizers): every stage table by automatic play, one seed"
build-asan/tools/soak/soak --game build/game --seeds 1
phase "Tests"
ctest --test-dir build --output-on-failure -j 2
phase "Done"
