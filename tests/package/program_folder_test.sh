#!/bin/bash
# The program's folder holds the program and its data only, so that it can be copied as it is: no
# test, benchmark or other executable lands beside the program.
#   program_folder_test.sh PROGRAM
set -euo pipefail
program=$1
folder=$(dirname "$program")
[[ -x "$program" ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
strays=$(find "$folder" -maxdepth 1 -type f -perm -u+x ! -samefile "$program" -printf '%f\n' | sort)
if [[ -n "$strays" ]]; then
  echo "FAIL: beside $(basename "$program") in $folder:" $strays >&2
  exit 1
fi
echo "PASS: $folder holds no executable but $(basename "$program")"
