#!/bin/bash
# Sets up the machine, builds Velbrin (the program only: no test, no benchmark) into build/ and
# starts it from there. The tests build into a folder of their own, so that switching between this
# and scripts/test.sh rebuilds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" debian-packages.txt -- -DVELBRIN_TESTS=OFF -DVELBRIN_BENCH=OFF
# The web engine refuses to start as root with its sandbox on; a normal user keeps the sandbox.
if [[ $(id -u) == 0 ]]; then
  echo "Running as root: the web engine's sandbox is switched off for this start."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$root/build/velbrin"
