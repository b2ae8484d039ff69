#!/bin/bash
# Installs whatever Debian package of debian-packages.txt is missing, then configures and builds.
#   scripts/setup.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < "$root/debian-packages.txt"

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) != 0 ]] && sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Warnings are errors only when asked for (the test run does), and never stay behind in the cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELBRIN_WERROR="${VELBRIN_WERROR:-OFF}" \
  ${VELBRIN_CMAKE_ARGS:-}
cmake --build "$build"
