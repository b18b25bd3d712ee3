#!/usr/bin/env bash
# Refreshes the README's picture of the window, docs/main-window.png, with the
# one the window tour takes (scripts/run.sh --headless: Detect, then the
# cartridge report, against the simulated reader).
#   scripts/docs-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/run.sh --headless
cp out/main-window.png docs/main-window.png
echo "docs/main-window.png refreshed"
