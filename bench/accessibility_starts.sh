#!/bin/bash
# Starts the program again and again under its own X server with the accessibility bus running and
# a client walking the accessibility tree, each start with one of the reminder files users have or
# with its folder on a full file system, and counts the starts that end in a crash.
#   bench/accessibility_starts.sh BUILD_DIR [STARTS=100] [AT_ONCE=8] [SECONDS=15]
# Needs root for the full file system (a small tmpfs); a crashed start keeps its folder, log and core.
set -u
build=$(cd "${1:?usage: accessibility_starts.sh BUILD_DIR [STARTS] [AT_ONCE] [SECONDS]}" && pwd)
starts=${2:-100}
at_once=${3:-8}
seconds=${4:-15}
here=$(cd "$(dirname "$0")" && pwd)
kinds=(example due abc one full)

# The reminder file of a kind, as GBK bytes with CR LF line ends.
reminder_file() {
  local rows=$'[第1行]\n第1列=2\n第2列=2013-05-24 14:05:00\n第3列=会议马上开始!准备出发\n第4列=暂无\n[第2行]\n第1列=1\n第2列=2013-05-25 9:30:00\n第3列=记得还贷款.. - -\n第4列=带上银行卡\n'
  local due
  due=$(date -d "+8 seconds" '+%Y-%m-%d %-H:%M:%S')
  case $1 in
    example | full) printf '[统计项]\n总行数=2\n总列数=3\n%s' "$rows" ;;
    due) printf '[统计项]\n总行数=3\n总列数=3\n%s[第3行]\n第1列=3\n第2列=%s\n第3列=到时间了\n第4列=暂无\n' "$rows" "$due" ;;
    abc) printf '[统计项]\n总行数=abc\n总列数=3\n%s' "$rows" ;;
    one) printf '[统计项]\n总行数=1\n总列数=3\n%s' "$rows" ;;
  esac | sed 's/$/\r/' | iconv -f UTF-8 -t GBK
}

one_start() {
  local kind=$1 dir app rc display xvfb bus_pid bus_address launcher walker
  dir=$(mktemp -d /tmp/velbrin-a11y.XXXXXX)
  app=$dir/app
  mkdir -p "$app"
  [ "$kind" = full ] && mount -t tmpfs -o size=300m tmpfs "$app"
  cp -r "$build/velbrin" "$build/Data" "$build/translations" "$app/" 2>/dev/null
  cp "$build"/*.* "$app/" 2>/dev/null
  reminder_file "$kind" >"$app/ABC.ini"
  [ "$kind" = full ] && dd if=/dev/zero of="$app/filler" bs=1M count=400 2>/dev/null
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  while [ ! -s "$dir/display" ]; do sleep 0.1; done
  display=:$(cat "$dir/display")
  read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
  (
    export DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=$bus_address QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    [ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    sleep 0.5
    /usr/bin/python3 "$here/accessibility_walk.py" "$seconds" >/dev/null 2>&1 &
    walker=$!
    cd "$app" && (ulimit -c unlimited; exec timeout -s TERM "$seconds" ./velbrin >"$dir/log" 2>&1)
    rc=$?
    kill "$walker" "$launcher" 2>/dev/null
    exit $rc
  )
  rc=$?
  kill "$bus_pid" "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  # The engine's helper processes end a moment after the program.
  [ "$kind" = full ] && { cp "$app"/core* "$dir/" 2>/dev/null; sleep 1; umount -l "$app"; }
  if [ "$rc" = 124 ]; then # still running when its time was up: no crash
    rm -rf "$dir"
    echo "ok $kind"
  elif grep -q "could not connect to display" "$dir/log"; then # the X server went away: no start
    rm -rf "$dir"
    echo "no display $kind"
  else
    echo "CRASH $kind (exit $rc): $dir"
  fi
}
export -f one_start reminder_file
export build seconds here

for ((i = 0; i < starts; i++)); do echo "${kinds[$((i % ${#kinds[@]}))]}"; done |
  xargs -P "$at_once" -I{} bash -c 'one_start {}' | tee /dev/stderr | awk '
    /^ok/ { ok++ } /^CRASH/ { crashed++ } /^no display/ { lost++ }
    END {
      printf "%d starts, %d ended in a crash, %d more found no X server\n", ok + crashed, crashed, lost
      exit crashed > 0
    }'
