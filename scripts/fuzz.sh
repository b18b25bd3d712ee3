#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for a bounded time, starting
# from the seeds in fuzz/corpus. Any crash, leak or sanitizer report fails.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (20 by default; for a long run, 600)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVIK_FUZZ=ON -DORVIK_SANITIZE=address,undefined -DORVIK_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers

work="$(mktemp -d /tmp/orvik-fuzz-XXXXXX)"
trap 'rm -rf "$work"' EXIT
# fuzz/CMakeLists.txt is the one list of targets.
mapfile -t targets <build-fuzz/fuzz/fuzzers.txt
for target in "${targets[@]}"; do
    echo "-- $target for ${seconds}s"
    mkdir "$work/$target"
    # New inputs go to the scratch corpus; the seeds in the repository stay as they are.
    ( cd "$work" && "$OLDPWD/build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 "$work/$target" "$OLDPWD/fuzz/corpus/$target" 2>"$work/$target.log" ) || {
        tail -n 60 "$work/$target.log"
        echo "$target failed" >&2
        exit 1
    }
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$target.log" | tr '\n' ' '
    echo
done
