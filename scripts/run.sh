#!/bin/bash
# Sets up the machine, builds Velbrin and starts it from its build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/velbrin"
