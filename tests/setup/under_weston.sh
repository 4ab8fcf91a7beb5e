#!/usr/bin/env bash
# Runs a command as a native Wayland client of its own headless Weston compositor: a fresh runtime
# folder, the compositor's socket by its full path, QT_QPA_PLATFORM=wayland. Ends with status 77
# (skipped) where Weston or Qt's Wayland platform is not installed.
#
#   under_weston.sh <command> [arguments...]
set -uo pipefail
weston=$(command -v weston) || { echo "SKIPPED: weston is not installed"; exit 77; }
plugin_found=
for d in /usr/lib/*/qt6/plugins/platforms /usr/lib/qt6/plugins/platforms; do
  [ -e "$d/libqwayland-generic.so" ] && plugin_found=1
done
[ -n "$plugin_found" ] || { echo "SKIPPED: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
runtime=$(mktemp -d "${TMPDIR:-/tmp}/kelto-weston-XXXXXX") || exit 1
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime "$weston" --backend=headless-backend.so --socket=kelto-wayland --idle-time=0 \
  --no-config >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 1 100); do
  [ -S "$runtime/kelto-wayland" ] && break
  sleep 0.1
done
if [ ! -S "$runtime/kelto-wayland" ]; then
  echo "the compositor did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
WAYLAND_DISPLAY=$runtime/kelto-wayland QT_QPA_PLATFORM=wayland "$@"
