#!/usr/bin/env bash
# The number of jobs of scripts/build and scripts/test: KELTO_JOBS when set; else the cores,
# bounded by the memory available (MemAvailable of /proc/meminfo, here replaced by one of 3 GiB
# in a mount namespace of its own): about 1.5 GiB per compile job, 0.5 GiB per test. A KELTO_JOBS
# that is no whole number of at least 1 stops the script before anything is built. scripts/build
# also makes warnings errors where KELTO_WERROR=ON asks for it, and by default in CI (CI=true).
# Usage: check_jobs.sh <source dir>
set -euo pipefail
source=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/out" ] && cat "$work/out" >&2; exit 1; }

# cmake and ctest note their arguments; scripts/setup finds nothing missing (the test machine
# is set up) and installs nothing.
mkdir -p "$work/bin" "$work/build"
IFS=':' read -r -a path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do
  [ -d "$d" ] && { ln -s -t "$work/bin" -- "$d"/* 2>/dev/null || true; }
done
for tool in cmake ctest; do
  rm -f "$work/bin/$tool"
  printf '#!/bin/sh\necho "$*" >>"%s/%s.args"\n' "$work" "$tool" >"$work/bin/$tool"
  chmod 755 "$work/bin/$tool"
done

# run <jobs variable or "-"> <script> [wrapper...]: status in $status, the arguments in *.args.
# The variables in extra_env are set too.
extra_env=()
run() {
  local jobs=$1 script=$2
  shift 2
  rm -f "$work"/*.args
  local env=(PATH="$work/bin" HOME="$work" LANG=C.UTF-8 KELTO_BUILD_DIR="$work/build" "${extra_env[@]}")
  [ "$jobs" != - ] && env+=(KELTO_JOBS="$jobs")
  status=0
  "$@" env -i "${env[@]}" "$source/scripts/$script" </dev/null >"$work/out" 2>&1 || status=$?
}
parallel_of() { sed -n 's/.*--parallel \([0-9]*\).*/\1/p' "$work/$1.args" 2>/dev/null | tail -n 1; }

# Set by the user.
run 3 build
[ "$status" -eq 0 ] || fail "scripts/build with KELTO_JOBS=3 ended with status $status"
[ "$(parallel_of cmake)" = 3 ] || fail "scripts/build with KELTO_JOBS=3 builds with $(parallel_of cmake) jobs"
run 5 test
[ "$status" -eq 0 ] || fail "scripts/test with KELTO_JOBS=5 ended with status $status"
[ "$(parallel_of cmake)" = 5 ] && [ "$(parallel_of ctest)" = 5 ] \
  || fail "scripts/test with KELTO_JOBS=5 builds with $(parallel_of cmake) and tests with $(parallel_of ctest) jobs"
echo "KELTO_JOBS=3 and 5: used as given"

for bad in 0 -2 many 1.5 " "; do
  run "$bad" build
  [ "$status" -ne 0 ] || fail "scripts/build accepts KELTO_JOBS=\"$bad\""
  grep -q "KELTO_JOBS must be a whole number" "$work/out" || fail "scripts/build does not say what is wrong with KELTO_JOBS=\"$bad\""
  [ ! -e "$work/cmake.args" ] || fail "scripts/build with KELTO_JOBS=\"$bad\" ran cmake"
done
echo "KELTO_JOBS that is no whole number of at least 1: refused before cmake runs"

# Warnings as errors: the environment, then what the configured build is told.
while IFS='|' read -r given expected; do
  read -r -a extra_env <<<"$given"
  run 1 build
  [ "$status" -eq 0 ] || fail "scripts/build with ${given:-nothing set} ended with status $status"
  told=$(sed -n 's/.*-DKELTO_WERROR=\([A-Za-z]*\).*/\1/p' "$work/cmake.args" | head -n 1)
  [ "$told" = "$expected" ] || fail "scripts/build with ${given:-nothing set} configures KELTO_WERROR=${told:-(not given)}, not $expected"
done <<'CASES'
|OFF
CI=true|ON
CI=false|OFF
KELTO_WERROR=ON|ON
CI=true KELTO_WERROR=OFF|OFF
CASES
extra_env=()
echo "warnings fail the build in CI (CI=true) and where KELTO_WERROR=ON, and only there"

# The default, with 3 GiB available: 3 GiB / 1.5 GiB = 2 compile jobs, 3 GiB / 0.5 GiB = 6 test
# jobs, each at most the number of cores.
cores=$(nproc)
printf 'MemTotal:       33554432 kB\nMemFree:         1048576 kB\nMemAvailable:    3145728 kB\n' >"$work/meminfo"
namespace=()
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  namespace=(unshare -m)
elif unshare -r -m true 2>/dev/null; then
  namespace=(unshare -r -m)
else
  echo "SKIP: no mount namespace here, so the memory that bounds the default cannot be replaced" >&2
  exit 77
fi
cat >"$work/with-meminfo" <<WRAP
#!/bin/sh
mount --bind "$work/meminfo" /proc/meminfo && exec "\$@"
WRAP
chmod 755 "$work/with-meminfo"
run - test "${namespace[@]}" "$work/with-meminfo"
[ "$status" -eq 0 ] || fail "scripts/test without KELTO_JOBS ended with status $status"
expect_build=$((cores < 2 ? cores : 2)) expect_test=$((cores < 6 ? cores : 6))
[ "$(parallel_of cmake)" = "$expect_build" ] || fail "default: builds with $(parallel_of cmake) jobs, not $expect_build"
[ "$(parallel_of ctest)" = "$expect_test" ] || fail "default: tests with $(parallel_of ctest) jobs, not $expect_test"
echo "default with 3 GiB available on $cores cores: $expect_build compile jobs, $expect_test test jobs"

# With less than one job's memory there is still one job.
printf 'MemAvailable:     262144 kB\n' >"$work/meminfo"
run - build "${namespace[@]}" "$work/with-meminfo"
[ "$(parallel_of cmake)" = 1 ] || fail "default with 256 MiB: builds with $(parallel_of cmake) jobs, not 1"
echo "default with 256 MiB available: 1 compile job"
