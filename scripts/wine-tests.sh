#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, in a Wine prefix of their own
# that is made in a temporary folder and removed afterwards.
#   scripts/wine-tests.sh BUILD_FOLDER
set -euo pipefail

build="$(cd "$1" && pwd)"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
prefix="$(mktemp -d /tmp/orvik-wine-XXXXXX)"
cleanup() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wine" "$build/tests/core/core_tests.exe" --gtest_brief=1
