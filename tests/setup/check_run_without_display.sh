#!/usr/bin/env bash
# scripts/run without a display, as a user who is not root: it says on the terminal that the
# program runs invisibly under Xvfb and that Ctrl+C ends it. Without a runtime folder of the
# session (XDG_RUNTIME_DIR) two starts find the same single-instance lock, in a folder private to
# the user, so the second copy is refused; with the session's folder the lock lies there. A
# closed terminal (SIGHUP), SIGTERM and Ctrl+C each end the program and its X server, and leave
# no process and no file of xvfb-run behind. A lock folder that others may enter is not used: the
# program starts all the same and says so over its window, in the language of its settings.
# Each step waits for what it checks (a window shown, a copy ended) instead of for a time; a
# failure says which step failed and why, also where a command of the test itself fails; and
# nothing the runs started stays running (no program, no X server, no D-Bus daemon a program
# started for itself).
# Usage: check_run_without_display.sh <source dir> <folder of the built program>
set -Eeuo pipefail
source=$1 bin=$2
# The test's own tools read the program's window titles, which are not ASCII in French
# ("…activé…"): in an empty or ASCII locale xwininfo cannot convert them and prints none. They get
# a UTF-8 locale whatever the runner's; the program gets the one the user's session gives it below.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
home=$work/home
sessions=()
# The processes that the runs started, wherever they went: each has this test's home in its
# environment (a D-Bus daemon that a program launched for itself leaves the run's session).
own_processes() {
  local p
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = "$$" ] && continue
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "HOME=$home" && echo "${p#/proc/}"
  done
  return 0
}
describe() { local pid; for pid in "$@"; do ps -o pid=,comm= -p "$pid" 2>/dev/null || true; done | tr -s ' \n' ' '; }
cleanup() {
  local s pid
  trap - ERR
  # scripts/run puts xvfb-run in a process group of its own: end every process of each session,
  # so that a failed or interrupted run leaves no program and no X server behind either.
  for s in "${sessions[@]}"; do pkill -KILL -s "$s" 2>/dev/null || true; done
  for pid in $(own_processes); do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
fail() {
  trap - ERR
  echo "FAIL: $*" >&2
  local f
  for f in "$work"/out-*; do [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }; done
  exit 1
}
# A command of the test itself that fails ends it with a FAIL line that names it.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed (status $?)"' ERR

# The commands as the user finds them, with a cmake that builds nothing: the build is there
# already (its bin folder stands in the build folder the script is given).
mkdir -p "$work/bin" "$work/build"
ln -s "$bin" "$work/build/bin"
IFS=':' read -r -a path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do
  [ -d "$d" ] && { ln -s -t "$work/bin" -- "$d"/* 2>/dev/null || true; }
done
rm -f "$work/bin/cmake"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod 755 "$work/bin/cmake"

# Root runs the script as the unprivileged user "nobody".
as_user=()
user=$(id -u)
if [ "$user" -eq 0 ]; then
  as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups --)
  user=65534
fi
# Where the system keeps a runtime folder for the user, the lock lies there, outside this test's
# folder, and a copy the user runs would refuse the test's: the test needs a user without one.
if [ -e "/run/user/$user" ]; then
  echo "SKIP: /run/user/$user exists; the lock would not be the test's own" >&2
  exit 77
fi

mkdir -p "$home/tmp" "$home/config"
chown -R "$user" "$home"
session_processes() { ps -s "$1" -o comm= 2>/dev/null || true; }
program_of() { { ps -s "$1" -o pid=,comm= 2>/dev/null || true; } | awk '$2 == "kelto-line" { print $1 }'; }

# start <name> [XDG_RUNTIME_DIR]: scripts/run in a session of its own, as a terminal gives its
# foreground job a process group of its own, with Ctrl+C acting as it does there (a job started
# in the background here would ignore it). Sets $sid.
start() {
  local name=$1 given=${2:-}
  local env=(PATH="$work/bin" HOME="$home" TMPDIR="$home/tmp" XDG_CONFIG_HOME="$home/config" LANG=C.UTF-8
    KELTO_BUILD_DIR="$work/build")
  [ -n "$given" ] && env+=(XDG_RUNTIME_DIR="$given")
  # A sanitizer build's program keeps the options of the test run (its leak suppressions of
  # system libraries above all).
  local option
  for option in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!option:-}" ] && env+=("$option=${!option}")
  done
  setsid "${as_user[@]}" env --default-signal=INT -i "${env[@]}" "$source/scripts/run" >"$work/out-$name" 2>&1 &
  sid=$!
  sessions+=("$sid")
}

# wait_started <name>: the program of session $sid runs under Xvfb and has read its settings.
wait_started() {
  local name=$1 pid=
  for _ in $(seq 1 240); do
    pid=$(program_of "$sid")
    [ -n "$pid" ] && [ -f "$home/config/kelto-line/Kelto_VX.ini" ] && break
    kill -0 "$sid" 2>/dev/null || fail "$name: scripts/run ended at start-up"
    sleep 0.5
  done
  [ -n "$pid" ] || fail "$name: the program did not start"
  session_processes "$sid" | grep -qx Xvfb || fail "$name: the program does not run under Xvfb"
  grep -q "Xvfb" "$work/out-$name" && grep -q "Ctrl+C" "$work/out-$name" \
    || fail "$name: the terminal is not told that the program runs under Xvfb and how to end it"
  program=$pid
}

# appears <file>: the file is there, or comes within 30 seconds (a program under the sanitizers
# takes its lock well after it has started; the settings of an earlier start are there already).
appears() {
  for _ in $(seq 1 60); do
    [ -e "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# xwindows <program pid>: the names of the windows on the program's X server.
xwindows() {
  local vars
  vars=$(tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -E '^(DISPLAY|XAUTHORITY)=') || return 0
  env $vars xwininfo -root -tree 2>/dev/null || true
}

# shown <program pid> <name>: a window of that name is mapped on the program's X server (created
# is not enough: a key sent before it is shown is lost).
shown() {
  local vars id
  vars=$(tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -E '^(DISPLAY|XAUTHORITY)=') || return 1
  for id in $(xwindows "$1" | awk -v name="\"$2\"" 'index($0, name) { print $1 }'); do
    env $vars xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

# answer <program pid>: presses Enter on the program's X server. When the key ends the program,
# its X server goes at once and xdotool may lose its connection before it is done: what the key
# did is checked afterwards, and xdotool's words are kept for the failure's message.
answer() {
  local vars
  vars=$(tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -E '^(DISPLAY|XAUTHORITY)=') || return 0
  env $vars xdotool key Return >"$work/xdotool" 2>&1 || true
}

# ended <name> <signal> <status>: signal sent to scripts/run alone (the terminal sends Ctrl+C to
# the whole foreground group): it ends with status, and nothing of its session stays.
ended() {
  local name=$1 signal=$2 expected=$3 status=0
  if [ "$signal" = INT ]; then kill -INT -- "-$sid"; else kill "-$signal" "$sid"; fi
  wait "$sid" || status=$?
  for _ in $(seq 1 40); do
    [ -z "$(session_processes "$sid")" ] && break
    sleep 0.5
  done
  [ -z "$(session_processes "$sid")" ] \
    || fail "$name: still running after SIG$signal: $(session_processes "$sid" | tr '\n' ' ')"
  [ "$status" -eq "$expected" ] || fail "$name: scripts/run ended with status $status after SIG$signal, not $expected"
  [ -z "$(find "$home/tmp" -maxdepth 1 -name 'xvfb-run.*')" ] || fail "$name: xvfb-run's files are left behind"
  echo "$name: SIG$signal ended the program and Xvfb (status $status)"
}

# Two starts without a runtime folder: the second finds the first's lock and is refused.
start first
wait_started first
first_sid=$sid first_program=$program
grep -q '^XDG_RUNTIME_DIR=' <(tr '\0' '\n' <"/proc/$first_program/environ") \
  && fail "first: scripts/run gave the program a runtime folder of the run"
folder=$home/tmp/kelto-line-$user
appears "$folder/kelto-line.lock" || fail "first: no single-instance lock in $folder"
[ "$(stat -c '%a %u %F' "$folder")" = "700 $user directory" ] || fail "first: $folder is not the user's alone"

start second
second_sid=$sid
refused=
for _ in $(seq 1 120); do
  pid=$(program_of "$second_sid")
  # Refused, the second copy shows its message (" Programm wurde schon gestartet") and no main
  # window; Enter answers it and the copy ends.
  if [ -n "$pid" ] && shown "$pid" Kelto-Line; then
    answer "$pid"
    refused=yes
    break
  fi
  kill -0 "$second_sid" 2>/dev/null || fail "second: scripts/run ended before the copy showed a message"
  sleep 0.5
done
[ -n "$refused" ] || fail "second: no message that the program runs already: $(xwindows "$(program_of "$second_sid")" | grep -o '"Kelto-Line[^"]*"' | sort -u | tr '\n' ' ')"
status=0
for _ in $(seq 1 40); do kill -0 "$second_sid" 2>/dev/null || break; sleep 0.5; done
kill -0 "$second_sid" 2>/dev/null && fail "second: the second copy runs beside the first after Enter (xdotool: $(cat "$work/xdotool")): $(xwindows "$(program_of "$second_sid")" | grep -o '"Kelto-Line[^"]*"' | sort -u | tr '\n' ' ')"
wait "$second_sid" || status=$?
[ "$status" -eq 0 ] || fail "second: scripts/run ended with status $status after the refusal"
for _ in $(seq 1 20); do
  [ -z "$(session_processes "$second_sid")" ] && break
  sleep 0.5
done
[ -z "$(session_processes "$second_sid")" ] || fail "second: left behind: $(session_processes "$second_sid")"
kill -0 "$first_program" 2>/dev/null || fail "first: the first copy ended with the second"
echo "second: refused by the first copy's lock in $folder"

sid=$first_sid
ended first TERM 143

# A terminal that closes; then Ctrl+C, with the session's own runtime folder.
start hangup
wait_started hangup
ended hangup HUP 129

mkdir -p "$work/session-runtime"
chown "$user" "$work/session-runtime"
chmod 700 "$work/session-runtime"
start session-runtime "$work/session-runtime"
wait_started session-runtime
appears "$work/session-runtime/kelto-line.lock" || fail "session-runtime: no single-instance lock in the session's folder"
ended session-runtime INT 130
[ -d "$work/session-runtime" ] || fail "session-runtime: the session's runtime folder was removed"

# A lock folder that others may enter (here the user's own fallback folder, opened up): the
# program starts without the lock and says so where a desktop user sees it, over its window, in
# the language of the settings (French here), besides on standard error.
chmod 755 "$folder"
"${as_user[@]}" sed -i 's/^Sprache=.*/Sprache=2/I' "$home/config/kelto-line/Kelto_VX.ini"
grep -qi '^Sprache=2' "$home/config/kelto-line/Kelto_VX.ini" || fail "open-folder: no language in the settings to set"
[ "$(stat -c %u "$home/config/kelto-line/Kelto_VX.ini")" = "$user" ] || fail "open-folder: the settings file changed hands"
start open-folder
wait_started open-folder
shown=
for _ in $(seq 1 120); do
  windows=$(xwindows "$program")
  # The message box (titled with the program's name alone) beside the main window (whose title
  # names the project).
  if grep -q '"Kelto-Line"' <<<"$windows" && grep -q '"Kelto-Line .*activé' <<<"$windows"; then
    shown=yes
    break
  fi
  kill -0 "$program" 2>/dev/null || fail "open-folder: the program ended"
  sleep 0.5
done
[ -n "$shown" ] || fail "open-folder: no message over the window: $(xwindows "$program" | grep -o '"Kelto-Line[^"]*"' | tr '\n' ' ')"
grep -qF "Le fichier de verrou $folder/kelto-line.lock ne peut pas être utilisé (son dossier n'appartient pas à l'utilisateur seul)" \
  "$work/out-open-folder" || fail "open-folder: the reason is not given in the language of the settings"
# Answered, the message goes and the program goes on.
for _ in $(seq 1 60); do shown "$program" Kelto-Line && break; sleep 0.5; done
answer "$program"
for _ in $(seq 1 20); do
  xwindows "$program" | grep -q '"Kelto-Line"' || break
  sleep 0.5
done
xwindows "$program" | grep -q '"Kelto-Line"' && fail "open-folder: the message does not go when answered"
kill -0 "$program" 2>/dev/null || fail "open-folder: the program ended with the message"
echo "open-folder: started without the lock, said so over its window in the settings' language"
ended open-folder TERM 143

# Nothing of the runs is left running: no program, no X server, no D-Bus daemon that a program
# launched for itself.
left=
for _ in $(seq 1 20); do
  left=$(own_processes)
  [ -z "$left" ] && break
  sleep 0.5
done
[ -z "$left" ] || fail "left running after every run ended: $(describe $left)"
echo "nothing left running"
