#!/usr/bin/env bash
# Refreshes the pictures of the README and docs/user-guide.md:
# docs/main-window.png, the one the window tour takes (scripts/run.sh
# --headless: Detect, then the cartridge report, against the simulated
# reader), and docs/manager-window.png, the manager
# after the backup its tour makes, with the question before its write, the
# window after the write it cancels, and the question and the result of a
# close during a write; and docs/manager-window-ja.png, the manager in Japanese.
#   scripts/docs-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/run.sh --headless
cp out/main-window.png docs/main-window.png
cp out/manager-backed-up.png docs/manager-window.png
cp out/manager-write-question.png docs/manager-write-question.png
cp out/manager-write-cancelled.png docs/manager-write-stopped.png
cp out/manager-close-question.png docs/manager-close-question.png
cp out/manager-closed-result.png docs/manager-closed-result.png
scripts/with-xvfb.sh 1280x800x24 scripts/manager-in-language.sh build-run ja docs/manager-window-ja.png
echo "docs/main-window.png and docs/manager-*.png refreshed"
