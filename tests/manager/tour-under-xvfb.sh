#!/usr/bin/env bash
# Runs the manager's tour on a real X server (Xvfb), whatever platform the
# test command chose for the other tests. In the AddressSanitizer build it
# runs without strict string checks, as the window's tour does there:
# libxkbcommon-x11 strndup()s keymap names that are not NUL-terminated, which
# is allowed but which those checks report. Qt's GLX integration is off.
#   tests/manager/tour-under-xvfb.sh TOUR OUTPUT_FOLDER
set -euo pipefail

options="${ASAN_OPTIONS:-}"
export ASAN_OPTIONS="${options/:strict_string_checks=1/}"
export QT_QPA_PLATFORM=
# The tool draws nothing with OpenGL; without Qt's GLX integration the tour
# does not depend on the machine's GL stack (whose libraries keep allocations
# to the end, which LeakSanitizer reports).
export QT_XCB_GL_INTEGRATION=none
exec "$(dirname "$0")/../../scripts/with-xvfb.sh" 1920x1080x24 "$@"
