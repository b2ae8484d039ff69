#!/bin/bash
# Sets up the machine, builds Velbrin with warnings as errors and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELBRIN_CMAKE_ARGS="-DVELBRIN_WERROR=ON ${VELBRIN_CMAKE_ARGS:-}" "$root/scripts/setup.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
