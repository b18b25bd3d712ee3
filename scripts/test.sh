#!/usr/bin/env bash
# Builds everything and runs every test. Exits non-zero on any failure.
#   scripts/test.sh            every step, in this order, as CI runs them
#   scripts/test.sh STEP...    only the steps named, in this order
# The steps:
#   native   the native build and the whole suite (unit, window, command line,
#            and end to end against the simulated reader mounted with FUSE and
#            as a real disk under a kernel file system on a loop device);
#   windows  the Windows cross-build of the core, its tests under Wine, and the
#            drive tests through the Win32 and the Linux backend, the write
#            side also over the reader as a real disk;
#   asan     the whole suite built with AddressSanitizer and
#            UndefinedBehaviorSanitizer, and the window driven under Xvfb in
#            that build;
#   tsan     the threaded tests (the window's and the manager's) built with
#            ThreadSanitizer;
#   fuzz     each fuzzer for a bounded time;
#   package  the Debian package: built, its contents, validators and lintian,
#            and the installed programs run from an unpacked copy;
#   release  the Windows release: Qt for Windows built from Debian's source
#            where its cache lacks it (in the background from the start, at the
#            lowest priority, so it takes the time the other steps leave the
#            processors idle), the whole tool cross-built, the release zip and
#            installer, and both run under Wine against the reader.
# windows and release use the native build's simulated readers, and build it
# (without running its tests) when native is not among the steps.
set -euo pipefail
cd "$(dirname "$0")/.."

all_steps=(native windows asan tsan fuzz package release)
usage() {
    echo "usage: scripts/test.sh [STEP...]   steps: ${all_steps[*]}" >&2
    exit 2
}
declare -A wanted=()
for step in "$@"; do
    [[ " ${all_steps[*]} " == *" $step "* ]] || usage
    wanted[$step]=1
done
if (($# == 0)); then
    for step in "${all_steps[@]}"; do
        wanted[$step]=1
    done
fi

scripts/install-deps.sh test
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The tests read the tool's English and the C locale's plain numbers; those
# of another language set ORVIK_LANGUAGE themselves.
export LC_ALL=C.UTF-8 LANGUAGE=
unset ORVIK_LANGUAGE
# Where a window shows on Xvfb: the tool draws nothing with OpenGL, and no
# test may depend on the machine's GL stack.
export QT_XCB_GL_INTEGRATION=none
suppressions="$PWD/tests/sanitizers"

# Qt for Windows takes about half an hour of both processors to build; it
# starts now and yields to everything else, and the release step waits for it.
qt_build_log="$(mktemp /tmp/orvik-qt-windows-build-XXXXXX.log)"
qt_build=
stop_qt_build() {
    [[ -z "$qt_build" ]] || kill -TERM -- "-$qt_build" 2>/dev/null || true
    rm -f "$qt_build_log"
}
trap stop_qt_build EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
if [[ -n "${wanted[release]:-}" ]] && ! scripts/build-qt-windows.sh --check; then
    # A session of its own, so that the whole build stops with this command.
    # Where the kernel groups processes by session for scheduling, a niceness
    # counts only within the group: the new group is given the lowest weight.
    setsid bash -c 'echo 19 >/proc/self/autogroup 2>/dev/null; exec nice -n 19 scripts/build-qt-windows.sh' \
        >"$qt_build_log" 2>&1 &
    qt_build=$!
fi

# Every option the tests rely on is set here, so a folder configured by hand
# (or by scripts/run.sh, which has a folder of its own) cannot turn them off.
everything=(-DORVIK_BUILD_TESTS=ON -DORVIK_CORE_ONLY=OFF -DORVIK_FUZZ=OFF -DORVIK_BENCHMARKS=OFF)

build_native() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${everything[@]}" -DORVIK_SANITIZE= >/dev/null
    cmake --build build -j "$jobs"
}

step_native() {
    echo "== Native build and tests"
    build_native
    (cd build && ctest --output-on-failure --no-tests=error -j "$jobs")
}

step_windows() {
    echo "== Windows cross-build of the core, its tests under Wine"
    [[ -n "${wanted[native]:-}" ]] || build_native
    cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DORVIK_CORE_ONLY=ON -DORVIK_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-win -j "$jobs"
    scripts/wine-tests.sh build build-win
}

step_asan() {
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "${everything[@]}" -DORVIK_SANITIZE=address,undefined >/dev/null
    cmake --build build-asan -j "$jobs"
    (
        cd build-asan
        export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1"
        export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        ctest --output-on-failure --no-tests=error -j "$jobs"
        # The window on a real X server (xcb, fonts, the session bus), not only
        # offscreen. Without strict string checks: libxkbcommon-x11 strndup()s
        # keymap names that are not NUL-terminated, which is allowed but which
        # those checks report.
        work="$(mktemp -d /tmp/orvik-asan-window-XXXXXX)"
        QT_QPA_PLATFORM= ASAN_OPTIONS="${ASAN_OPTIONS/:strict_string_checks=1/}" \
            ../scripts/with-xvfb.sh 1024x768x24 tools/orvik-window-tour --simulated "$work" >"$work/tour.log" 2>&1 \
            || { cat "$work/tour.log"; echo "the window under Xvfb failed in the AddressSanitizer build" >&2; exit 1; }
        rm -rf "$work"
    )
}

step_tsan() {
    echo "== ThreadSanitizer: workers, window, queued signals, close during a run, the manager's device thread"
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug "${everything[@]}" -DORVIK_SANITIZE=thread >/dev/null
    cmake --build build-tsan -j "$jobs" --target gui_tests close_during_run manager_tests
    (
        cd build-tsan
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$suppressions/tsan.supp"
        ctest --output-on-failure --no-tests=error -L threaded -j "$jobs"
    )
}

step_fuzz() {
    echo "== Fuzzing"
    scripts/fuzz.sh 20
}

step_package() {
    echo "== Debian package: contents, validators, lintian, the installed programs"
    scripts/package.sh
    tests/package/check-package.sh build-package/*.deb
}

step_release() {
    echo "== Windows release: the whole tool, zip and installer, under Wine"
    [[ -n "${wanted[native]:-}" || -n "${wanted[windows]:-}" ]] || build_native
    if [[ -n "$qt_build" ]]; then
        local started=$SECONDS
        wait "$qt_build" || { cat "$qt_build_log"; echo "building Qt for Windows failed" >&2; exit 1; }
        qt_build=
        grep '^build-qt-windows: built in' "$qt_build_log" || true
        echo "the release step waited $((SECONDS - started)) s for Qt for Windows"
    fi
    local started=$SECONDS
    # Signed as a publisher signs it, with a certificate made for this run alone.
    local signing=build-windows/test-signing
    mkdir -p "$signing"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Orvik Cart Driver test signing" \
        -addext extendedKeyUsage=codeSigning -keyout "$signing/key.pem" -out "$signing/certificate.pem" 2>/dev/null
    scripts/package-windows.sh --sign "$signing/certificate.pem" "$signing/key.pem"
    echo "Windows release built in $((SECONDS - started)) s"
    scripts/wine-release-tests.sh build build-windows "$signing/certificate.pem"
}

for step in "${all_steps[@]}"; do
    if [[ -n "${wanted[$step]:-}" ]]; then
        started=$SECONDS
        "step_$step"
        echo "-- step $step took $((SECONDS - started)) s"
    fi
done
