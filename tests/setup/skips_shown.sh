#!/usr/bin/env bash
# Runs a GoogleTest program (or a command that runs one) and hands on its exit status, except that
# a run that passed with cases GoogleTest skipped ends with status 77, which the ctest entry takes
# as "skipped" (SKIP_RETURN_CODE): ctest's summary then names the entry among those that did not
# run, and its output (ctest -V, Testing/Temporary/LastTest.log) ends with the cases, each with the
# reason it gave. A run with a failed case stays a failure, skipped cases or not.
#
# Under the sanitizers, the leak checker's own thread now and then crashes at the program's end
# ("Tracer caught signal"), after every case has passed: that says nothing about the program, so
# such a run is made once more, saying so; a second crash stays a failure.
#
#   skips_shown.sh <command> [arguments...]
set -uo pipefail
out=$(mktemp "${TMPDIR:-/tmp}/kelto-test-output-XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
  "$@" 2>&1 | tee "$out"
  status=${PIPESTATUS[0]}
  if [ "$attempt" -eq 1 ] && [ "$status" -ne 0 ] && grep -q '^Tracer caught signal' "$out" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$out" && grep -q '^\[  PASSED  \] ' "$out" \
    && ! grep -q '^\[  FAILED  \] ' "$out"; then
    echo "The leak checker crashed after every case had passed; the run is made once more."
    continue
  fi
  break
done
if [ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \] ' "$out"; then
  echo "SKIPPED: these cases did not run:"
  # GoogleTest prints a skip as "<file>:<line>: Skipped", the reason, then "[  SKIPPED ] <case>".
  awk '/^\[ RUN      \] / { name = $4; reason = ""; inside = 0; next }
       /: Skipped$/ { inside = 1; next }
       /^\[  SKIPPED \] [^0-9]/ && inside {
         inside = 0
         if (!(name in seen)) { seen[name] = 1; print "  " name ": " (reason == "" ? "(no reason given)" : reason) }
         next
       }
       inside && NF { reason = reason (reason == "" ? "" : " ") $0 }' "$out"
  exit 77
fi
exit "$status"
