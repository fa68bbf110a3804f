#!/usr/bin/env bash
# Installs the Debian packages the build, the content generators and the tests need,
# when any of them is missing. Sourced by play.sh and test.sh.
set -euo pipefail

VQ_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libjpeg-dev libpng-dev libfreetype-dev fonts-klee
  libvorbis-dev
  xvfb xauth xdotool imagemagick libx11-dev
  dpkg-dev desktop-file-utils appstream
  clang libclang-rt-14-dev
)

vq_missing_packages() {
  local missing=()
  for p in "${VQ_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

vq_install_deps() {
  local missing
  missing=$(vq_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "These packages are missing and this is not root: $missing" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

vq_configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
