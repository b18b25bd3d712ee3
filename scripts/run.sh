#!/usr/bin/env bash
# Builds the tool and starts it. Without a screen, it runs the window under
# Xvfb against the simulated reader, presses Detect, asks for the cartridge
# report, writes screenshots and prints the log.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_BUILD_TESTS=OFF >/dev/null
cmake --build build

if [[ -n "${DISPLAY:-}" && "${1:-}" != --headless ]]; then
    exec build/app/orvik-cart-driver "$@"
fi

mkdir -p out
echo "No screen: running the window under Xvfb against the simulated reader."
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/orvik-window-tour --simulated out
