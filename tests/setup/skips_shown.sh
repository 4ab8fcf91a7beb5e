#!/usr/bin/env bash
# Runs a GoogleTest program (or a command that runs one) and hands on its exit status, except that
# a run that passed with cases GoogleTest skipped ends with status 77, which the ctest entry takes
# as "skipped" (SKIP_RETURN_CODE): ctest's summary then names the entry among those that did not
# run, and its output (ctest -V, Testing/Temporary/LastTest.log) the cases and why. A run with a
# failed case stays a failure, skipped cases or not.
#
#   skips_shown.sh <command> [arguments...]
set -uo pipefail
out=$(mktemp "${TMPDIR:-/tmp}/kelto-test-output-XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if [ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \] ' "$out"; then
  echo "SKIPPED: these cases did not run (the reason is printed beside each):"
  grep '^\[  SKIPPED \] [^0-9]' "$out" | sort -u
  exit 77
fi
exit "$status"
