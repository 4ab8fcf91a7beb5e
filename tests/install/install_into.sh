#!/usr/bin/env bash
# Installs the build into a prefix the way `cmake --install` does, but writes nothing into the
# build folder: the install manifest and the staged desktop entry go below the caller's own
# temporary folder, so that tests installing the same build side by side never share a file.
# Fails when the install wrote into the build folder all the same.
# Usage: install_into.sh <build dir> <prefix> <own temporary folder> [--strip]
set -euo pipefail
build=$1 prefix=$2 own=$3 strip=${4:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$own/install"
# The top install script writes its manifest to a fixed path in the build folder; this copy
# writes it into our own folder instead.
script=$own/install/cmake_install.cmake
sed "s|file(WRITE \"$build/\${CMAKE_INSTALL_MANIFEST}\"|file(WRITE \"$own/install/\${CMAKE_INSTALL_MANIFEST}\"|" \
  "$build/cmake_install.cmake" >"$script"
grep -qF "file(WRITE \"$own/install/" "$script" || fail "the install script names no manifest to redirect"

touch "$own/install/started"
args=(-DCMAKE_INSTALL_PREFIX="$prefix" -DKELTO_DESKTOP_FOLDER="$own/install/desktop-entries")
[ "$strip" = --strip ] && args+=(-DCMAKE_INSTALL_DO_STRIP=1)
cmake "${args[@]}" -P "$script" || fail "install"

# Nothing of this install landed in the build folder.
written=$(find "$build" -maxdepth 1 -name 'install_manifest*' -newer "$own/install/started"
          find "$build" -path '*/desktop-entries/*' -newer "$own/install/started")
[ -z "$written" ] || fail "the install wrote into the build folder: $written"
[ -s "$own/install/install_manifest.txt" ] || fail "no install manifest in $own/install"
