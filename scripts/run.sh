#!/bin/bash
# Sets up the machine, builds Velbrin and starts it from its build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
# The web engine refuses to start as root with its sandbox on; a normal user keeps the sandbox.
if [[ $(id -u) == 0 ]]; then
  echo "Running as root: the web engine's sandbox is switched off for this start."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$root/build/velbrin"
