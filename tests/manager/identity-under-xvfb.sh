#!/usr/bin/env bash
# Both windows as a desktop sees them on a real X server (Xvfb): each one's
# WM_CLASS, whose instance is what its menu entry's StartupWMClass names, and
# its icon in _NET_WM_ICON, wherever the program runs from; and the manager,
# told to stop with SIGTERM, ends at once and cleanly.
#   tests/manager/identity-under-xvfb.sh MANAGER DETECTOR DATA_FOLDER
set -euo pipefail

manager="$1" detector="$2" data="$3"
if [[ -z "${ORVIK_IDENTITY_XVFB:-}" ]]; then
    # Without strict string checks in the AddressSanitizer build, as for the
    # tours: libxkbcommon-x11 strndup()s names that are not NUL-terminated.
    options="${ASAN_OPTIONS:-}"
    exec env ORVIK_IDENTITY_XVFB=1 ASAN_OPTIONS="${options/:strict_string_checks=1/}" \
        xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
work="$(mktemp -d /tmp/orvik-identity-XXXXXX)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# No reader, no desktop's icon theme: the icons must be the programs' own.
export QT_QPA_PLATFORM= QT_XCB_GL_INTEGRATION=none ORVIK_DRIVES= HOME="$work" XDG_DATA_DIRS="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

failed=0
check() {  # check WHAT COMMAND...
    local what="$1"
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failed=1; fi
}

# window_of PID TITLE: the window of PID titled TITLE, once it shows; nothing
# when the program ends first.
window_of() {
    local pid="$1" title="$2" window=""
    while [[ -z "$window" ]] && kill -0 "$pid" 2>/dev/null; do
        window="$(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -1)" || true
        [[ -n "$window" ]] || sleep 0.2
    done
    echo "$window"
}

# look PID TITLE DESKTOP_FILE: the window of PID titled TITLE as its menu entry sees it.
look() {
    local pid="$1" title="$2" entry="$3" window class startup
    window="$(window_of "$pid" "$title")"
    if [[ -z "$window" ]]; then
        echo "FAIL $title: the program ended before its window showed"
        failed=1
        return
    fi
    class="$(xprop -id "$window" WM_CLASS)"
    startup="$(sed -n 's/^StartupWMClass=//p' "$data/$entry")"
    echo "     $class"
    check "$title: WM_CLASS's instance is its menu entry's StartupWMClass ($startup)" \
        grep -q "^WM_CLASS(STRING) = \"$startup\"," <<<"$class"
    check "$title: its icon is in _NET_WM_ICON" grep -q "Icon (48 x 48)" < <(xprop -id "$window" _NET_WM_ICON)
}

"$manager" >"$work/manager.log" 2>&1 &
manager_pid=$!
look "$manager_pid" "^Orvik Cart Manager$" org.example.orvik_cart_manager.desktop
manager_window="$(window_of "$manager_pid" "^Orvik Cart Manager$")"
check "the manager's WM_CLASS" grep -q '"orvik-cart-manager", "orvik-cart-manager"$' < <(xprop -id "$manager_window" WM_CLASS)
kill -TERM "$manager_pid"
status=0
wait "$manager_pid" || status=$?
check "SIGTERM ends the manager cleanly (exit $status)" test "$status" -eq 0

"$detector" >"$work/detector.log" 2>&1 &
detector_pid=$!
look "$detector_pid" "^Orvik Driver base dumper detector" org.example.orvik_cart_driver.desktop
kill -TERM "$detector_pid"
wait "$detector_pid" 2>/dev/null || true
if ((failed)); then
    tail -n 40 "$work/manager.log" "$work/detector.log"
fi
exit "$failed"
