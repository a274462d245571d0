#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
# --fuzz adds clang and its fuzzer runtime, for fuzz/run.sh.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfribidi-dev libharfbuzz-dev libfreetype-dev libfontconfig-dev
  fonts-unifont fonts-terminus xfonts-terminus
  libsqlite3-dev sqlite3 nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev ca-certificates
  libglm-dev libgl-dev libgl1-mesa-dri libegl-dev libgles-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
