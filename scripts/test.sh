#!/bin/bash
# Sets up the machine, builds Velbrin with warnings as errors, checks the formatting and runs every
# test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELBRIN_WERROR=ON "$root/scripts/setup.sh" "$root/build"
cmake --build "$root/build" --target format-check
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
