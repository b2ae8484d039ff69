#!/bin/bash
# Builds Velbrin with AddressSanitizer and UndefinedBehaviorSanitizer into its own folder and runs
# every test there. CI runs it after scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build-sanitize" debian-packages.txt debian-packages-test.txt -- \
  -DVELBRIN_WERROR=ON -DVELBRIN_SANITIZE=ON -DVELBRIN_TESTS=ON -DVELBRIN_BENCH=OFF
cd "$root/build-sanitize"
ctest --output-on-failure -j "$(nproc)" --timeout 600
