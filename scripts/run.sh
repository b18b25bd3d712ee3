#!/usr/bin/env bash
# Builds the tool and starts it against the simulated reader, mounted as a
# drive with FUSE (or, where FUSE is not available, inside the process).
#   scripts/run.sh            the window on this screen; without a screen, the
#                             window and the manager under Xvfb, driven, with
#                             screenshots in out/
#   scripts/run.sh --manager  the manager on this screen instead of the window
#   scripts/run.sh --headless the Xvfb runs even where there is a screen
#   scripts/run.sh --real     the window on this screen against the real drives
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
scripts/install-deps.sh run
# A folder of its own: the test command's folder keeps its tests.
build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_BUILD_TESTS=OFF -DORVIK_CORE_ONLY=OFF >/dev/null
cmake --build "$build"

if [[ "$mode" == --real ]]; then
    exec "$build/window/orvik-cart-driver"
fi

work="$(mktemp -d /tmp/orvik-run-XXXXXX)"
sim_pid=""
cleanup() {
    if [[ -n "$sim_pid" ]]; then
        kill -TERM "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/reader"
tour_options=()
"$build/sim/fuse/orvik-reader-sim" "$work/reader" 2>"$work/sim.log" &
sim_pid=$!
for _ in $(seq 50); do
    grep -q " $work/reader " /proc/self/mountinfo && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q " $work/reader " /proc/self/mountinfo; then
    echo "Simulated reader mounted at $work/reader; the tool sees it as drive E."
    export ORVIK_DRIVES="E=$work/reader"
else
    echo "FUSE is not available here ($(head -n 1 "$work/sim.log")); using the in-process simulated reader."
    sim_pid=""
    tour_options=(--simulated)
fi

if [[ -n "${DISPLAY:-}" && "$mode" != --headless && ${#tour_options[@]} -eq 0 ]]; then
    if [[ "$mode" == --manager ]]; then
        echo "The manager shows the simulated reader; Back up cartridge... saves its image. Close it to end."
        "$build/manager/orvik-cart-manager"
    else
        echo "Press Detect in the window. Close it to end."
        "$build/window/orvik-cart-driver"
    fi
    exit 0
fi

mkdir -p out
# Xvfb has no GPU, and the tool draws nothing with OpenGL.
export QT_XCB_GL_INTEGRATION=none
echo "Running the window under Xvfb: Detect, then the cartridge report and the About dialog."
scripts/with-xvfb.sh 1024x768x24 "$build/tools/orvik-window-tour" "${tour_options[@]}" out
# The manager's tour has a simulated reader of its own, in the process, to
# plug in and pull out.
echo "Running the manager under Xvfb: a reader plugged in, a backup, an unplug."
env -u ORVIK_DRIVES scripts/with-xvfb.sh 1024x768x24 "$build/tools/orvik-manager-tour" out
