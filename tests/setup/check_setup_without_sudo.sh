#!/usr/bin/env bash
# scripts/setup, scripts/run and scripts/test run by a user who is not root while Debian packages
# are missing, on a machine without sudo, with a sudo that asks a password (no terminal to give
# it), and with one that refuses the user: each says what is missing and what to run as root,
# ends with status 1, and neither installs nor builds anything, nor waits for a password. So does
# scripts/fuzz when only its own packages (clang) are missing. With nothing missing the same user
# gets through set-up.
# Usage: check_setup_without_sudo.sh <source dir>
set -euo pipefail
source=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Commands as the user finds them, without sudo; apt-get and cmake note that they were called.
mkdir -p "$work/bin" "$work/calls" "$work/home"
chmod 777 "$work/calls"
IFS=':' read -r -a path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do
  [ -d "$d" ] && { ln -s -t "$work/bin" -- "$d"/* 2>/dev/null || true; }
done
rm -f "$work/bin/sudo" "$work/bin/apt-get" "$work/bin/cmake"
for tool in apt-get cmake; do
  printf '#!/bin/sh\ntouch "%s/%s"\nexit 1\n' "$work/calls" "$tool" >"$work/bin/$tool"
  chmod 755 "$work/bin/$tool"
done

# An empty package database: dpkg-query reports every package as not installed. And the machine's
# own without the fuzz build's clang: set-up finds nothing missing, scripts/fuzz its packages.
mkdir -p "$work/dpkg" "$work/dpkg-no-clang"
: >"$work/dpkg/status"
fuzz_packages="clang-14 libclang-rt-14-dev"
awk -v RS= -v ORS='\n\n' '!/^Package: (clang-14|libclang-rt-14-dev)\n/' "${DPKG_ADMINDIR:-/var/lib/dpkg}/status" \
  >"$work/dpkg-no-clang/status"

# Root runs the scripts as the unprivileged user "nobody".
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups --)
  chown 65534 "$work/home"
fi

run() { # run <script> <dpkg admin dir>: output in $work/out, status in $status
  status=0
  "${as_user[@]}" env -i PATH="$work/bin" HOME="$work/home" LANG=C.UTF-8 DPKG_ADMINDIR="$2" \
    KELTO_BUILD_DIR="$work/build" KELTO_FUZZ_BUILD_DIR="$work/home/build-fuzz" timeout 60 "$source/scripts/$1" \
    </dev/null >"$work/out" 2>&1 || status=$?
}

# A sudo as a user finds it: asked with -n (never prompt) it fails with its own words; asked
# without, it would wait for a password on a terminal that is not there (here it notes the call
# and waits for input that never comes).
fake_sudo() { # fake_sudo <its words for -n>
  {
    echo '#!/bin/sh'
    echo "if [ \"\$1\" = -n ]; then echo 'sudo: $1' >&2; exit 1; fi"
    echo "touch '$work/calls/sudo'"
    echo 'sleep 600'
  } >"$work/bin/sudo"
  chmod 755 "$work/bin/sudo"
}

for variant in "no sudo" "sudo that asks a password" "sudo that refuses the user"; do
  case $variant in
    "no sudo") rm -f "$work/bin/sudo"; said="no sudo" ;;
    "sudo that asks a password") fake_sudo "a password is required"; said="sudo cannot be used here without a password" ;;
    "sudo that refuses the user") fake_sudo "user is not in the sudoers file"; said="sudo cannot be used here without a password" ;;
  esac
  for script in setup run test fuzz; do
    database=$work/dpkg packages="^Missing Debian packages: .*\bcmake\b.*\bxdg-utils\b"
    command="Run as root:  $source/scripts/setup"
    if [ "$script" = fuzz ]; then
      database=$work/dpkg-no-clang packages="^Missing Debian packages: $fuzz_packages\$"
      command="Run as root:  apt-get install -y --no-install-recommends $fuzz_packages"
    fi
    run "$script" "$database"
    what="scripts/$script ($variant)"
    [ "$status" -eq 1 ] || { cat "$work/out"; fail "$what ended with status $status, not 1"; }
    grep -qF "$said" "$work/out" || { cat "$work/out"; fail "$what does not say why it cannot install"; }
    grep -qE "$packages" "$work/out" || { cat "$work/out"; fail "$what does not name the missing packages"; }
    grep -qF "$command" "$work/out" || { cat "$work/out"; fail "$what does not say what to run as root"; }
    grep -qi "command not found" "$work/out" && { cat "$work/out"; fail "$what runs a command that is not there"; }
    grep -q "^sudo: " "$work/out" && { cat "$work/out"; fail "$what ends with sudo's own words"; }
    [ -z "$(ls -A "$work/calls")" ] || fail "$what called $(ls "$work/calls")"
    [ ! -e "$work/build" ] || fail "$what made a build folder"
    [ -z "$(ls -A "$work/home/build-fuzz" 2>/dev/null)" ] || fail "$what built in $work/home/build-fuzz"
    echo "$what: stops with the message, installs and builds nothing"
  done
done
rm -f "$work/bin/sudo"

# With the machine's own package database nothing is missing (the test machine is set up), so
# the same user goes through set-up without being stopped and without installing.
run setup "${DPKG_ADMINDIR:-/var/lib/dpkg}"
[ "$status" -eq 0 ] || { cat "$work/out"; fail "scripts/setup stops a user although nothing is missing"; }
[ -z "$(ls -A "$work/calls")" ] || fail "scripts/setup called $(ls "$work/calls") with nothing missing"
echo "scripts/setup: nothing missing, nothing to do"
