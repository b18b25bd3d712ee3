#!/usr/bin/env bash
# The Windows release under Wine as a Windows user gets it, from the unpacked
# zip and from a copy the installer put there silently, in a Wine prefix of
# its own on an X server of its own (Xvfb), against a simulated reader mapped
# as a removable drive:
#   - the window, orvik-cart-driver.exe, appears with its exact title, and
#     Detect clicked with the mouse runs the same reads and writes on the
#     reader as a Linux Detect; a picture of it;
#   - the window driven by the window tour with the release's own DLLs and
#     plugins: Detect and the cartridge report (reached through the
#     meta-object) give the same log as the Linux window on the same reader,
#     and the About dialog opens; pictures of both;
#   - the manager, orvik-cart-manager.exe, appears with its exact title, finds
#     the reader by itself with the same commands as the Linux manager, and
#     offers the backup of the cartridge it shows: File > Back up cartridge
#     opens the save dialog; a picture of it;
#   - orvik-cart.exe detect, cart and backup give the same JSON as the Linux
#     build, and the backup the same image, byte for byte; diagnose finds the
#     reader ready, says it runs under Wine and writes its --report file;
#   - the installer's Start-menu entries and uninstall entry are there, and the
#     uninstaller takes away all it installed.
# The reader is orvik-reader-sim over FUSE: Wine reads through the page cache,
# whatever FILE_FLAG_NO_BUFFERING asks, which only FUSE's direct I/O gets past.
# The pictures are left in out/windows/zip and out/windows/installed.
#   scripts/wine-release-tests.sh NATIVE_BUILD WINDOWS_BUILD
set -euo pipefail

scripts="$(cd "$(dirname "$0")" && pwd)"
native="$(cd "$1" && pwd)"
windows="$(cd "$2" && pwd)"
pictures="$(cd "$scripts/.." && pwd)/out/windows"
title="Orvik Driver base dumper detector"
manager_title="Orvik Cart Manager"
zip=$(ls "$windows"/orvik-cart-driver-*-windows-x86_64.zip)
setup=$(ls "$windows"/orvik-cart-driver-*-windows-x86_64-setup.exe)
tour="$windows/tools/orvik-window-tour.exe"
# The Linux runs draw offscreen; the Windows Qt has only its own platform.
linux_qpa="${QT_QPA_PLATFORM:-offscreen}"
unset QT_QPA_PLATFORM

skip() {
    echo "SKIPPED: the Windows release under Wine: $*"
    exit 0
}
fail() {
    echo "the Windows release under Wine: $*" >&2
    exit 1
}
for tool in xdotool Xvfb xwd xwdtopnm pnmtopng unzip; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh test installs it)"
done
[[ -r /dev/fuse && -w /dev/fuse ]] || skip "the reader needs FUSE (/dev/fuse), which this machine does not offer"

work="$(mktemp -d /tmp/orvik-wine-release-XXXXXX)"
source "$scripts/wine-drives.sh"
trap wine_cleanup EXIT
[[ -x "$wine" ]] || skip "Wine is not installed"
wine_start
[[ "$("$wine" cmd.exe /c echo ready 2>/dev/null | tr -d '\r')" == ready ]] || skip "Wine cannot run programs here"
mount_reader reader || skip "no FUSE mount could be made here"
map_drive e "$work/reader" floppy
drives_settled

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || skip "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

windows_path() { echo "Z:${1//\//\\}"; }
# The id of the shown window of exactly that title, once there is one; empty
# after 30 seconds.
shown_window() {
    local window
    for _ in $(seq 300); do
        window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" && [[ -n "$window" ]] && break
        sleep 0.1
    done
    echo "$window"
}
# Whether the manager's File > Back up cartridge opens the save dialog, which
# it offers only once it shows a reader and the game of its cartridge. Asked
# from the keyboard until it does, for at most a minute.
backup_offered() {
    for _ in $(seq 60); do
        xdotool windowfocus "$1" key alt+f
        sleep 0.3
        xdotool key b
        for _ in $(seq 10); do
            xdotool search --onlyvisible --name "^Back up cartridge" >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        xdotool key Escape
    done
    return 1
}
# The reads and writes the reader served since the last call.
served() {
    awk '$1 == "read" || $1 == "write" { if ($2 != ".windows-label") print $1, $2, $3, $4 }' "$work/reader.log"
    : >"$work/reader.log"
}
# The commands among them: the manager looks at the drives again and again,
# and Wine's reads come from the page cache, so only its writes are the same.
commands() { grep '^write ' || true; }
# Runs a Windows program, stopped should it hang; its standard output without
# the carriage returns of Windows' line ends.
run_wine() {
    timeout 120 "$wine" "$@" | tr -d '\r'
}

echo "-- The Linux build on the reader"
linux="$work/linux"
mkdir "$linux"
served >/dev/null
ORVIK_DRIVES="E=$work/reader" "$native/cli/orvik-cart" detect --drive E --json >"$linux/detect.json"
served >"$linux/detect.served"
ORVIK_DRIVES="E=$work/reader" "$native/cli/orvik-cart" cart --drive E --json >"$linux/cart.json"
(cd "$linux" && ORVIK_DRIVES="E=$work/reader" "$native/cli/orvik-cart" backup image.ngc --drive E --json >backup.json)
ORVIK_DRIVES="E=$work/reader" QT_QPA_PLATFORM="$linux_qpa" "$native/tools/orvik-window-tour" "$linux" >/dev/null
served >/dev/null
ORVIK_DRIVES="E=$work/reader" QT_QPA_PLATFORM=xcb "$native/manager/orvik-cart-manager" >/dev/null 2>&1 &
manager_pid=$!
pids+=("$manager_pid")
window="$(shown_window "$manager_title")"
[[ -n "$window" ]] || fail "the Linux manager shows no window"
backup_offered "$window" || fail "the Linux manager does not offer the backup"
kill "$manager_pid"
wait "$manager_pid" || true
served | commands >"$linux/manager.commands"
echo "Detect: $(wc -l <"$linux/detect.served") reads and writes; the window's log: $(grep -c . "$linux/window-log.txt") lines;" \
    "the manager: $(wc -l <"$linux/manager.commands") commands"

same() {
    diff -u "$linux/$1" "$2/$1" || fail "$1 differs between Linux and the release ($3)"
}

# check_release FOLDER NAME: the release's programs in FOLDER under Wine.
check_release() {
    local folder="$1" name="$2" out="$pictures/$2" window window_pid width expected
    rm -rf "$out" "$work/$name"
    mkdir -p "$out" "$work/$name"

    echo "-- $name: the window"
    served >/dev/null
    "$wine" "$folder/orvik-cart-driver.exe" >/dev/null 2>&1 &
    window_pid=$!
    # Stopped on purpose below: no word from the shell about it.
    disown "$window_pid"
    window="$(shown_window "$title")"
    [[ -n "$window" ]] || fail "no window \"$title\" after 30 seconds"
    echo "the window \"$(xdotool getwindowname "$window")\" is shown"
    # Detect is the button at the top of the right-hand column.
    width="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')"
    xdotool mousemove --window "$window" $((width - 40)) 48 click 1
    for _ in $(seq 200); do
        grep -q '^read O-DRIVER.DMP' "$work/reader.log" && [[ "$(served_count)" == "$(wc -l <"$linux/detect.served")" ]] && break
        sleep 0.1
    done
    sleep 1
    served >"$work/$name/detect.served"
    same detect.served "$work/$name" "Detect clicked in the window"
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$out/window.png"
    echo "picture: $out/window.png"
    "$wineserver" -k
    while kill -0 "$window_pid" 2>/dev/null; do sleep 0.1; done

    echo "-- $name: the manager"
    served >/dev/null
    "$wine" "$folder/orvik-cart-manager.exe" >/dev/null 2>&1 &
    window_pid=$!
    disown "$window_pid"
    window="$(shown_window "$manager_title")"
    [[ -n "$window" ]] || fail "no window \"$manager_title\" after 30 seconds"
    echo "the window \"$(xdotool getwindowname "$window")\" is shown"
    expected="$(wc -l <"$linux/manager.commands")"
    for _ in $(seq 600); do
        (($(commands <"$work/reader.log" | wc -l) >= expected)) && break
        sleep 0.1
    done
    # The window shows what the last command told.
    sleep 1
    served | commands >"$work/$name/manager.commands"
    same manager.commands "$work/$name" "the commands of the manager finding the reader"
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$out/manager-window.png"
    echo "picture: $out/manager-window.png"
    backup_offered "$window" || fail "the manager does not offer the backup of the cartridge"
    echo "the manager found the reader with the Linux manager's $expected commands, and offers the backup"
    "$wineserver" -k
    while kill -0 "$window_pid" 2>/dev/null; do sleep 0.1; done

    echo "-- $name: the window driven by the tour, with the release's DLLs"
    cp "$tour" "$folder/"
    run_wine "$folder/orvik-window-tour.exe" "$(windows_path "$work/$name")" >/dev/null
    rm "$folder/orvik-window-tour.exe"
    same window-log.txt "$work/$name" "the window's log after Detect and the cartridge report"
    cp "$work/$name/main-window.png" "$work/$name/about-dialog.png" "$out/"
    echo "pictures: $out/main-window.png, $out/about-dialog.png"

    echo "-- $name: orvik-cart.exe"
    for command in detect cart; do
        run_wine "$folder/orvik-cart.exe" "$command" --drive E --json >"$work/$name/$command.json"
        same "$command.json" "$work/$name" "orvik-cart $command --json"
    done
    (cd "$work/$name" && run_wine "$folder/orvik-cart.exe" backup image.ngc --drive E --json >backup.json)
    same backup.json "$work/$name" "orvik-cart backup --json"
    cmp "$linux/image.ngc" "$work/$name/image.ngc" || fail "the backup images differ"
    echo "detect, cart and backup: the same JSON; the backup image: the same $(stat -c %s "$linux/image.ngc") bytes"
    # The system, the drive and the times are the machine's own, so what
    # diagnose found is checked, not compared.
    run_wine "$folder/orvik-cart.exe" diagnose --drive E --json --report "$(windows_path "$work/$name/report.json")" \
        >"$work/$name/diagnose.json"
    for fact in '"readiness": "ready"' '"system": "Windows .*, under Wine ' '"file_system": "[^"]' \
        '"rewritten_command_file_carried_out": true' '"second_base": "nothing"'; do
        grep -q "$fact" "$work/$name/diagnose.json" || fail "orvik-cart diagnose --json has no $fact"
    done
    cmp "$work/$name/diagnose.json" "$work/$name/report.json" || fail "diagnose's --report file is not its output"
    echo "diagnose: the reader is ready; $(grep -o '"system": "[^"]*"' "$work/$name/diagnose.json")"
}
served_count() { awk '$1 == "read" || $1 == "write" { if ($2 != ".windows-label") n++ } END { print n + 0 }' "$work/reader.log"; }

unzip -q "$zip" -d "$work/unzipped"
check_release "$(echo "$work"/unzipped/*)" zip

echo "-- The installer, silently"
run_wine "$setup" /S
"$wineserver" -w
installed="$(echo "$prefix"/drive_c/users/*/AppData/Local/Programs/"Orvik Cart Driver")"
start_menu="$(echo "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/"Orvik Cart Driver")"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvikCartDriver'
diff <(cd "$work"/unzipped/* && find . | sort) <(cd "$installed" && find . ! -name uninstall.exe | sort) ||
    fail "the installed files are not those of the zip"
[[ -f "$installed/uninstall.exe" ]] || fail "no uninstaller in $installed"
for entry in "Orvik Cart Manager" "Orvik Cart Driver"; do
    [[ -f "$start_menu/$entry.lnk" ]] || fail "no Start-menu entry \"$entry\" in $start_menu"
done
[[ "$(run_wine reg query "$uninstall_key" /v UninstallString)" == *uninstall.exe* ]] || fail "no uninstall entry"
echo "installed in $installed, with the uninstaller, Start-menu entries and an uninstall entry"
check_release "$installed" installed

echo "-- The uninstaller, silently"
run_wine "$installed/uninstall.exe" /S
"$wineserver" -w
[[ ! -e "$installed" ]] || fail "the uninstaller left $installed: $(cd "$installed" && find .)"
[[ ! -e "$start_menu" ]] || fail "the uninstaller left the Start-menu folder $start_menu"
if run_wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstaller left the uninstall entry"
fi
echo "the installed files, the Start-menu entries and the uninstall entry are gone"
