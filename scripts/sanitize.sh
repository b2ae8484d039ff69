#!/bin/bash
# Builds Velbrin with AddressSanitizer and UndefinedBehaviorSanitizer into its own folder and runs
# every test there. CI runs it after scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELBRIN_WERROR=ON VELBRIN_CMAKE_ARGS="-DVELBRIN_SANITIZE=ON -DVELBRIN_BENCH=OFF ${VELBRIN_CMAKE_ARGS:-}" \
  "$root/scripts/setup.sh" "$root/build-sanitize"
cd "$root/build-sanitize"
ctest --output-on-failure -j "$(nproc)" --timeout 600
