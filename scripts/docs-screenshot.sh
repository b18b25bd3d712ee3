#!/usr/bin/env bash
# Refreshes the README's pictures: docs/main-window.png, the one the window
# tour takes (scripts/run.sh --headless: Detect, then the cartridge report,
# against the simulated reader), and docs/manager-window.png, the manager
# after the backup its tour makes.
#   scripts/docs-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/run.sh --headless
cp out/main-window.png docs/main-window.png
cp out/manager-backed-up.png docs/manager-window.png
echo "docs/main-window.png and docs/manager-window.png refreshed"
