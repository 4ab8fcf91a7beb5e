#!/usr/bin/env bash
# Runs a command under a virtual X server with the GTK desktop theme and a desktop font of the
# given size (DejaVu Sans), as a user who chose large text; KELTO_DESKTOP_POINTS tells the command
# the size. Ends with status 77 (skipped) where Qt's GTK theme is not installed.
#
#   with_desktop_font.sh <points> <command> [arguments...]
set -uo pipefail
points=$1; shift
theme_found=
for d in /usr/lib/*/qt6/plugins/platformthemes /usr/lib/qt6/plugins/platformthemes; do
  [ -e "$d/libqgtk3.so" ] && theme_found=1
done
[ -n "$theme_found" ] || { echo "SKIPPED: Qt's GTK theme (qt6-gtk-platformtheme) is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kelto-font-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/gtk-3.0"
printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$points" >"$work/gtk-3.0/settings.ini"
XDG_CONFIG_DIRS=$work KELTO_DESKTOP_POINTS=$points QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
  xvfb-run -a "$@"
