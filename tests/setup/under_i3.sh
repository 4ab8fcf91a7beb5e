#!/usr/bin/env bash
# Runs a command on a virtual X screen of 1366 x 768 (a laptop's) managed by the tiling window
# manager i3, with a configuration of its own (no bar, no start-up programs). Ends with status 77
# (skipped) where i3 or Xvfb is not installed.
#
#   under_i3.sh <command> [arguments...]
set -uo pipefail
i3=$(command -v i3) || { echo "SKIPPED: i3 is not installed (package i3-wm)"; exit 77; }
xvfb=$(command -v Xvfb) || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kelto-i3-XXXXXX") || exit 1
xpid= wpid=
cleanup() {
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null && wait "$wpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"$xvfb" -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
display=
for _ in $(seq 1 100); do
  display=$(tr -dc 0-9 <"$work/display")
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
cat >"$work/config" <<'CONFIG'
# i3 config file (v4)
font pango:DejaVu Sans 9
focus_follows_mouse no
CONFIG
"$i3" -c "$work/config" --shmlog-size=0 >"$work/i3.log" 2>&1 &
wpid=$!
# Ready once it has put its socket's path on the root window.
for _ in $(seq 1 100); do
  xprop -root I3_SOCKET_PATH 2>/dev/null | grep -q '"' && break
  sleep 0.1
done
xprop -root I3_SOCKET_PATH 2>/dev/null | grep -q '"' || { echo "i3 did not start:" >&2; cat "$work/i3.log" >&2; exit 1; }
KELTO_TILING_WM=i3 QT_QPA_PLATFORM=xcb "$@"
