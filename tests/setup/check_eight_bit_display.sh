#!/usr/bin/env bash
# The program on a display of 8-bit colour (256 colours): it draws nothing, says on the terminal in
# the user's language that it needs 16-bit colour or more, and ends with a non-zero status of its
# own (not a crash). On a 16-bit display it starts as usual.
# Usage: check_eight_bit_display.sh <the program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh settings folder and runtime folder for each run: the language comes from the locale.
run() { # depth locale -> status, standard error in $work/err
  local depth=$1 locale=$2 home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/config" "$home/run" && chmod 700 "$home/run"
  env -u LANGUAGE HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" LC_ALL="$locale" LANG="$locale" \
    QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s "-screen 0 1024x768x$depth" "$program" >"$work/out" 2>"$work/err"
}

for pair in "de_DE.UTF-8:16-Bit" "fr_FR.UTF-8:16 bits" "C.UTF-8:needs 16-bit colour"; do
  locale=${pair%%:*} expected=${pair#*:}
  if [ "$locale" != C.UTF-8 ] && ! locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf-\\?8}"; then
    echo "locale $locale is not installed: its run is left out"
    continue
  fi
  run 8 "$locale"
  status=$?
  [ "$status" -ne 0 ] || fail "$locale: the program ran on an 8-bit display"
  [ "$status" -lt 124 ] || fail "$locale: the program ended with status $status (a crash or a hang): $(cat "$work/err")"
  grep -qF -- "$expected" "$work/err" || fail "$locale: no word of 16-bit colour (\"$expected\") on the terminal: $(cat "$work/err")"
  echo "$locale: status $status, \"$(grep -F -- "$expected" "$work/err" | head -1)\""
done

# 16-bit colour is enough: the program starts and keeps running until the time-out ends it.
home=$(mktemp -d "$work/home.XXXXXX"); mkdir -p "$home/config" "$home/run"; chmod 700 "$home/run"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  timeout -s TERM 8 xvfb-run -a -s "-screen 0 1024x768x16" "$program" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 124 ] || fail "on a 16-bit display the program ended by itself with status $status: $(cat "$work/err")"
grep -qF "needs 16-bit colour" "$work/err" && fail "on a 16-bit display the program refused the colours: $(cat "$work/err")"
echo "16-bit display: the program ran"
exit 0
