#!/bin/bash
# Builds the Debian package, checks what it holds, and starts the program unpacked from it with
# its install folder read-only, as an installed copy runs: the user's files go to the user folder.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
program=
cleanup() {
  set +e
  if [[ -n "$program" ]]; then
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
  fi
  mountpoint -q "$scratch/root/usr/lib/velbrin" && umount "$scratch/root/usr/lib/velbrin"
  rm -rf "$scratch"
}
trap cleanup EXIT
# A test run stopped from outside (a time-out) must not leave the read-only mount behind.
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack did not build the package"; }
deb=$(ls "$scratch"/out/velbrin_*_amd64.deb)
echo "package: $(basename "$deb")"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/velbrin ./usr/lib/velbrin/velbrin ./usr/lib/velbrin/velbrin.skin \
  ./usr/lib/velbrin/hand0.cur ./usr/lib/velbrin/Data/Nav1/sycx.txt ./usr/lib/velbrin/Data/Nav1/DH1.htm \
  ./usr/lib/velbrin/Data/Offline/offline.html ./usr/lib/velbrin/Data/Images/category0@2x.png \
  ./usr/lib/velbrin/Data/sc/4@2x.png ./usr/share/applications/cn.velbrin.Velbrin.desktop \
  ./usr/share/metainfo/cn.velbrin.Velbrin.metainfo.xml; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
done
for size in 16 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/velbrin.png" <<<"$listing" ||
    fail "the package lacks the ${size} px icon"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6webenginecore6-bin libqt6webenginewidgets6 qt6-qpa-plugins qt6-translations-l10n \
  fonts-noto-cjk libicu72; do
  grep -q "$package" <<<"$depends" || fail "Depends names no $package: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/cn.velbrin.Velbrin.desktop" ||
  fail "the menu entry does not validate"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/cn.velbrin.Velbrin.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"

# Read-only as an installed copy is for its user; only a read-only mount holds for root as well.
install_dir="$scratch/root/usr/lib/velbrin"
if ! mount --bind "$install_dir" "$install_dir" 2>/dev/null ||
  ! mount -o remount,bind,ro "$install_dir" 2>/dev/null; then
  echo "SKIP: cannot mount the install folder read-only here (root only)"
  exit 77
fi

export HOME="$scratch/home" QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME
[[ $(id -u) == 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
user_dir="$HOME/.local/share/velbrin"
mkdir -p "$user_dir"
printf 'x\r\n' >"$user_dir/vlbr.ini"
printf 'x\r\n' >"$user_dir/.velbrin-save-vlbr.ini-AbCd3f.tmp" # what a save cut short leaves behind
printf 'x\r\n' >"$user_dir/vlbr.ini.backup"                   # the user's own, named by the user

"$scratch/root/usr/bin/velbrin" >"$scratch/program.log" 2>&1 &
program=$!
for _ in $(seq 50); do
  [[ -d "$user_dir/Data/Txt" && ! -e "$user_dir/.velbrin-save-vlbr.ini-AbCd3f.tmp" ]] && break
  sleep 0.2
done
kill -0 "$program" 2>/dev/null || { cat "$scratch/program.log"; fail "the installed program did not stay up"; }
[[ -d "$user_dir/Data/Txt" ]] || fail "no note folder in the user folder"
[[ ! -e "$user_dir/.velbrin-save-vlbr.ini-AbCd3f.tmp" ]] || fail "the user folder's leftover was not cleaned up"
[[ "$(cat "$user_dir/vlbr.ini.backup")" == $'x\r' ]] || fail "the user's backup of the settings was touched"
[[ "$(cat "$user_dir/vlbr.ini")" == $'x\r' ]] || fail "the user's settings file changed"
echo "PASS: the installed program runs from a read-only folder and keeps its files in $user_dir"
