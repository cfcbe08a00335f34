#!/usr/bin/env bash
# Installs the Debian packages that build, test and run the system, and any more named
# as arguments, only those missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev mold
  qt6-base-dev libgl-dev liblapack-dev libblas-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxkbcommon-dev xvfb xauth fonts-noto-cjk qt6-translations-l10n poppler-utils
  libgsf-1-dev python3-xlrd libreoffice-calc-nogui libspreadsheet-writeexcel-perl "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
