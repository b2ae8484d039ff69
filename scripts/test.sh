#!/bin/bash
# Sets up the machine for the tests, builds Velbrin, its tests and its benchmarks into build-test/
# with warnings as errors, checks the formatting and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build-test" debian-packages.txt debian-packages-test.txt -- \
  -DVELBRIN_WERROR=ON -DVELBRIN_TESTS=ON -DVELBRIN_BENCH=ON
cmake --build "$root/build-test" --target format-check
cd "$root/build-test"
ctest --output-on-failure -j "$(nproc)" --timeout 300
