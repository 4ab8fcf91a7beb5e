#!/usr/bin/env bash
# Runs a test command that needs root (to give files to a second user and act as that user, or to
# mount a file system): directly where the tests run as root, else as root of a user namespace of
# the caller's own, in which a range of the caller's subordinate ids (/etc/subuid, /etc/subgid,
# mapped by newuidmap and newgidmap of the package uidmap) stands for the other users and groups,
# with a mount namespace of its own, where its mounts are seen by it alone. Where neither is possible
# it prints "SKIPPED:" and why and ends with status 77, which ctest reports as skipped
# (SKIP_RETURN_CODE); so does a run in which GoogleTest skipped a case (skips_shown.sh).
#
#   run_as_root.sh <command> [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -eq 0 ]; then
  exec "$here/skips_shown.sh" "$@"
fi
skip() {
  echo "SKIPPED: needs root, or a user namespace with other ids: $*"
  echo "(install the package uidmap and give $(id -un) ranges in /etc/subuid and /etc/subgid, or run the tests as root)"
  exit 77
}
# The first range of a user's subordinate ids: "<start> <count>" (by name or by number).
range_of() {
  awk -F: -v name="$(id -un)" -v num="$(id -u)" '($1 == name || $1 == num) && $3 >= 65535 { print $2, $3; exit }' "$1" 2>/dev/null
}
command -v unshare >/dev/null || skip "unshare (util-linux) is missing"
command -v newuidmap >/dev/null && command -v newgidmap >/dev/null || skip "newuidmap and newgidmap (package uidmap) are missing"
read -r uid_start uid_count < <(range_of /etc/subuid) || skip "no range of at least 65535 ids for $(id -un) in /etc/subuid"
read -r gid_start gid_count < <(range_of /etc/subgid) || skip "no range of at least 65535 ids for $(id -un) in /etc/subgid"
unshare --user --mount true 2>/dev/null || skip "this machine allows no user namespaces"

# The child makes the namespace and waits until its ids are mapped: the caller is root (0) there,
# and ids 1 and up are the subordinate ones (65534, nobody, among them).
sync=$(mktemp -u "${TMPDIR:-/tmp}/kelto-userns-XXXXXX")
mkfifo -m 600 "$sync"
trap 'rm -f "$sync"' EXIT
unshare --user --mount -- bash -c 'read -r go < "$1"; [ "$go" = go ] || exit 3; shift; exec "$@"' _ "$sync" "$here/skips_shown.sh" "$@" &
child=$!
if newuidmap "$child" 0 "$(id -u)" 1 1 "$uid_start" "$uid_count" \
  && newgidmap "$child" 0 "$(id -g)" 1 1 "$gid_start" "$gid_count"; then
  echo go >"$sync"
else
  echo no >"$sync"
  wait "$child" || true
  skip "newuidmap or newgidmap refused to map the ids"
fi
wait "$child"
