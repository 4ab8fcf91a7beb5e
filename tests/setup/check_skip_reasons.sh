#!/usr/bin/env bash
# What the log of scripts/test and .ci/run_as_user says about skipped entries: a ctest run of a
# small project with one entry that skips saying why (after a long output), one that skips
# without a "SKIPPED" line, one that passes and one that fails; scripts/skip_reasons, given the
# run's JUnit report, names both skipped entries with their reasons and nothing else.
# Usage: check_skip_reasons.sh <source dir>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out" >&2; exit 1; }

mkdir -p "$work/project"
cat >"$work/project/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME two_users COMMAND sh -c "seq 1 5000; echo 'SKIPPED: needs root: no range of at least 65535 ids for nobody in /etc/subuid'; echo '(install uidmap)'; exit 77")
add_test(NAME quiet_skip COMMAND sh -c "echo first; echo last words; exit 77")
add_test(NAME passes COMMAND sh -c "echo SKIPPED: nothing, this one passed")
add_test(NAME fails COMMAND sh -c "echo SKIPPED: nothing, this one failed; exit 1")
set_tests_properties(two_users quiet_skip passes fails PROPERTIES SKIP_RETURN_CODE 77)
PROJECT
cmake -S "$work/project" -B "$work/build" >/dev/null
(cd "$work/build" && ctest --output-junit "$work/report.xml" >/dev/null 2>&1) || true
python3 "$source/scripts/skip_reasons" "$work/report.xml" >"$work/out"

grep -q '^== why 2 test entries were skipped$' "$work/out" || fail "the count of skipped entries is not given"
grep -A2 '^two_users:$' "$work/out" | grep -qx '    SKIPPED: needs root: no range of at least 65535 ids for nobody in /etc/subuid' \
  || fail "the reason of two_users is missing"
grep -A2 '^two_users:$' "$work/out" | grep -qx '    (install uidmap)' || fail "the advice after the reason of two_users is missing"
grep -q '^    5000$' "$work/out" && fail "the output before the reason is printed too"
grep -A2 '^quiet_skip:$' "$work/out" | grep -qx '    last words' || fail "the end of the output of quiet_skip is missing"
grep -q 'this one' "$work/out" && fail "an entry that ran is listed"
echo "skipped entries named with their reasons: ok"

# No report (a run that stopped before writing one): nothing to say, and no failure.
python3 "$source/scripts/skip_reasons" "$work/missing.xml" >"$work/out" || fail "a missing report fails"
[ ! -s "$work/out" ] || fail "a missing report prints something"
echo "no report: nothing printed"
