#!/bin/bash
# Installs whatever Debian package of the given lists is missing, then configures and builds.
#   scripts/setup.sh BUILD_DIR LIST... [-- CMAKE_OPTION...]
# LIST is a package list of the project's root: debian-packages.txt for the program, and
# debian-packages-test.txt besides for the tests, benchmarks and fuzzing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: setup.sh BUILD_DIR LIST... [-- CMAKE_OPTION...]}
shift
lists=()
while (($#)) && [[ "$1" != -- ]]; do
  [[ -f "$root/$1" ]] || { echo "setup.sh: no package list $root/$1" >&2; exit 2; }
  lists+=("$root/$1")
  shift
done
(($#)) && shift
((${#lists[@]})) || { echo "setup.sh: name at least one package list" >&2; exit 2; }

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < <(cat "${lists[@]}")

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) != 0 ]] && sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Warnings are errors only when asked for (the test run does), and never stay behind in the cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELBRIN_WERROR=OFF "$@"
cmake --build "$build"
