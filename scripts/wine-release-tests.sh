#!/usr/bin/env bash
# The Windows release as a Windows user gets it. First its files as Windows
# reads them: every program's icon, version information and manifest, and
# the installer's icon and version information, read from the PE files; the
# DLLs stripped; the text files with Windows' line ends; given the
# certificate it was signed with, every program, Qt DLL and the installer
# signed and verified with it. Then under Wine (as Windows 10), from the
# unpacked zip and from a copy the installer put there silently, in a Wine
# prefix of its own on an X server of its own (Xvfb), against a simulated
# reader mapped as a removable drive, its cartridge one with a Japanese title:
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
#   - in a console, as a person runs it in a Command Prompt window, the same
#     characters of orvik-cart.exe cart (the Japanese title among them) and of
#     a backup to a file with a Japanese name, which gets that name;
#   - with Windows set to dark apps, the manager dark and the detector window
#     as it always is; pictures of both (zip only);
#   - the installer's Start-menu entries and uninstall entry are there, its
#     uninstaller has the icon and version information (and the signature),
#     and takes away all it installed.
# The reader is orvik-reader-sim over FUSE: Wine reads through the page cache,
# whatever FILE_FLAG_NO_BUFFERING asks, which only FUSE's direct I/O gets past.
# The pictures are left in out/windows/zip and out/windows/installed.
#   scripts/wine-release-tests.sh NATIVE_BUILD WINDOWS_BUILD [CERTIFICATE]
set -euo pipefail

scripts="$(cd "$(dirname "$0")" && pwd)"
native="$(cd "$1" && pwd)"
windows="$(cd "$2" && pwd)"
certificate="${3:+$(realpath "$3")}"
pictures="$(cd "$scripts/.." && pwd)/out/windows"
title="Orvik Driver base dumper detector"
manager_title="Orvik Cart Manager"
zip=$(ls "$windows"/orvik-cart-driver-*-windows-x86_64.zip)
setup=$(ls "$windows"/orvik-cart-driver-*-windows-x86_64-setup.exe)
tour="$windows/tools/orvik-window-tour.exe"
capture="$windows/tools/orvik-console-capture.exe"
check_pe="$scripts/../tests/windows/check-pe.py"
product="Orvik Cart Driver"
# The cartridge in the reader: game 7 of the catalogue, by its header.
japanese_title="ポケットスポーツシリーズ ベースボール スターズ"
japanese_file="ベースボール.ngc"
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
for tool in xdotool Xvfb xwd xwdtopnm pnmtopng pngtopam ppmtopgm pamsumm unzip osslsigncode; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh test installs it)"
done
/usr/bin/python3 -c 'import pefile' 2>/dev/null || skip "pefile is missing (scripts/install-deps.sh test installs python3-pefile)"
[[ -r /dev/fuse && -w /dev/fuse ]] || skip "the reader needs FUSE (/dev/fuse), which this machine does not offer"

work="$(mktemp -d /tmp/orvik-wine-release-XXXXXX)"
source "$scripts/wine-drives.sh"
trap wine_cleanup EXIT

echo "-- The release's files as Windows reads them"
unzip -q "$zip" -d "$work/unzipped"
release="$(echo "$work"/unzipped/*)"
version="$("$native/cli/orvik-cart" --version)"
version="${version#orvik-cart }"
"$check_pe" resources "$version" "$product" --manifest "$release"/*.exe || fail "a program lacks its resources"
"$check_pe" resources "$version" "$product" "$setup" || fail "the installer lacks its resources"
mapfile -d '' dlls < <(find "$release" -name '*.dll' -print0)
"$check_pe" stripped "${dlls[@]}" "$release"/*.exe || fail "the release has unstripped files"
mapfile -d '' texts < <(find "$release" -name '*.txt' -print0)
for text in "${texts[@]}"; do
    ! LC_ALL=C grep -qv $'\r$' "$text" || fail "${text#"$release/"} has lines without Windows' line ends"
done
echo "${#texts[@]} text files with Windows' line ends"
verified() { osslsigncode verify -CAfile "$certificate" -in "$1" >/dev/null 2>&1; }
if [[ -n "$certificate" ]]; then
    # Every program and DLL built here: the programs, Qt's DLLs and its
    # plugins; MinGW's runtime and the libraries' DLLs (zlib1.dll too) are Debian's.
    mapfile -d '' signed < <(find "$release" \( -name '*.exe' -o -name 'Qt5*.dll' -o -path '*/platforms/*.dll' \
        -o -path '*/styles/*.dll' \) -print0)
    for file in "${signed[@]}" "$setup"; do
        verified "$file" || fail "${file#"$release/"} has no signature that verifies with $certificate"
    done
    # One byte changed, and the signature no longer holds.
    cp "$release/orvik-cart.exe" "$work/changed.exe"
    printf 'x' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
    ! verified "$work/changed.exe" || fail "a changed program's signature still verifies"
    echo "${#signed[@]} programs and DLLs and the installer signed, each signature verified with $certificate"
fi

[[ -x "$wine" ]] || skip "Wine is not installed"
wine_start
[[ "$("$wine" cmd.exe /c echo ready 2>/dev/null | tr -d '\r')" == ready ]] || skip "Wine cannot run programs here"
# As Windows 10 and 11 are: the setting for dark apps is theirs.
"$wine" winecfg -v win10
# A 2 MiB cartridge whose header names game 7, which has a Japanese title.
printf ' LICENSED BY SNK CORPORATION\0\0\x20\0\x07\0\0\0BASEBALL    ' >"$work/japanese.ngp"
truncate -s 2M "$work/japanese.ngp"
mount_reader reader --cartridge "$work/japanese.ngp" || skip "no FUSE mount could be made here"
map_drive e "$work/reader" floppy
drives_settled

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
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
# What a terminal shows: both streams, without the spaces a console row ends in.
# Numbers are written as the person's locale writes them; both sides are given
# the one Wine takes from the system, US English, to compare their characters.
console_language=en_US
(
    cd "$linux"
    export ORVIK_DRIVES="E=$work/reader" ORVIK_LANGUAGE="$console_language"
    "$native/cli/orvik-cart" cart --drive E 2>&1 | sed 's/ *$//' >cart.console
    "$native/cli/orvik-cart" backup "$japanese_file" --drive E 2>&1 | sed 's/ *$//' >backup.console
)
grep -qxF "Title: $japanese_title" "$linux/cart.console" || fail "the Linux build does not show the Japanese title"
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

# The facts of the run's machine and moment (a dump report's system, start
# and speed) differ by right; every other line is the same.
run_facts='^\s*"(os|started|read_ms|kib_per_second)": '
same() {
    diff -u <(grep -Ev "$run_facts" "$linux/$1") <(grep -Ev "$run_facts" "$2/$1") \
        || fail "$1 differs between Linux and the release ($3)"
}

# check_release FOLDER NAME: the release's programs in FOLDER under Wine.
check_release() {
    local folder="$1" name="$2" out="$pictures/$2" width
    rm -rf "$out" "$work/$name"
    mkdir -p "$out" "$work/$name"

    echo "-- $name: the window"
    served >/dev/null
    start_program "$folder/orvik-cart-driver.exe" "$title"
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
    picture "$window" "$out/window.png"
    stop_programs

    echo "-- $name: the manager"
    start_manager "$folder" "$work/$name/manager.commands"
    same manager.commands "$work/$name" "the commands of the manager finding the reader"
    picture "$window" "$out/manager-window.png"
    backup_offered "$window" || fail "the manager does not offer the backup of the cartridge"
    echo "the manager found the reader with the Linux manager's $(wc -l <"$linux/manager.commands") commands, and offers the backup"
    stop_programs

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

    echo "-- $name: orvik-cart.exe in a console"
    cp "$capture" "$folder/"
    in_console "$folder" "$work/$name" cart.console cart --drive E
    same cart.console "$work/$name" "what a console shows of orvik-cart cart"
    in_console "$folder" "$work/$name" backup.console backup "$japanese_file" --drive E
    same backup.console "$work/$name" "what a console shows of orvik-cart backup to a Japanese file name"
    rm "$folder/orvik-console-capture.exe"
    cmp "$linux/$japanese_file" "$work/$name/$japanese_file" || fail "the backup to $japanese_file differs"
    echo "a console shows the Linux build's characters, \"Title: $japanese_title\" among them," \
        "and the backup is $japanese_file"
}
# in_console FOLDER DIRECTORY OUTPUT ARGUMENT...: orvik-cart.exe ARGUMENT... run
# from DIRECTORY in a console of its own; what the console shows then, in
# DIRECTORY/OUTPUT. The command line reaches Wine as UTF-8, and Windows as
# UTF-16; the console shows its own code page, 437, as on an English Windows.
in_console() {
    local folder="$1" directory="$2" output="$3"
    shift 3
    (cd "$directory" && LC_ALL=C.UTF-8 ORVIK_LANGUAGE="$console_language" timeout 120 "$wine" "$folder/orvik-console-capture.exe" \
        "$(windows_path "$directory/$output")" "$(windows_path "$folder/orvik-cart.exe")" "$@" >/dev/null 2>&1) ||
        fail "orvik-cart $* failed in a console"
}
# start_manager FOLDER COMMANDS: the manager of FOLDER started, shown (its id
# in window) and done finding the reader, with as many commands as the
# Linux manager's, which go to COMMANDS.
start_manager() {
    served >/dev/null
    start_program "$1/orvik-cart-manager.exe" "$manager_title"
    for _ in $(seq 600); do
        (($(commands <"$work/reader.log" | wc -l) >= $(wc -l <"$linux/manager.commands"))) && break
        sleep 0.1
    done
    # The window shows what the last command told.
    sleep 1
    served | commands >"$2"
}
# start_program PROGRAM TITLE: PROGRAM started under Wine, and its window of
# exactly that title shown (its id in window, the program's in window_pid).
start_program() {
    "$wine" "$1" >/dev/null 2>&1 &
    window_pid=$!
    # Stopped on purpose later: no word from the shell about it.
    disown "$window_pid"
    window="$(shown_window "$2")"
    [[ -n "$window" ]] || fail "no window \"$2\" after 30 seconds"
    echo "the window \"$(xdotool getwindowname "$window")\" is shown"
}
# Every Windows program ended.
stop_programs() {
    "$wineserver" -k
    while kill -0 "$window_pid" 2>/dev/null; do sleep 0.1; done
}
snapshot() { xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2"; }
picture() {
    snapshot "$1" "$2"
    echo "picture: $2"
}
# A picture's mean (or, given -max, its highest) brightness, from 0 (black)
# to 1 (white).
brightness() { pngtopam "$1" | ppmtopgm | pamsumm "${2:--mean}" -brief -normalize; }
# picture_until WINDOW FILE TEST: a picture of WINDOW in FILE until TEST FILE
# holds, for at most 20 seconds: a window just shown may not be drawn yet.
picture_until() {
    for _ in $(seq 100); do
        snapshot "$1" "$2"
        "$3" "$2" && echo "picture: $2" && return 0
        sleep 0.2
    done
    echo "picture: $2"
    return 1
}
served_count() { awk '$1 == "read" || $1 == "write" { if ($2 != ".windows-label") n++ } END { print n + 0 }' "$work/reader.log"; }

check_release "$release" zip

echo "-- zip: with Windows set to dark apps"
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
run_wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null
# Dark, with light text drawn on it (a window not drawn yet is black).
drawn_dark() {
    awk -v mean="$(brightness "$1")" -v most="$(brightness "$1" -max)" 'BEGIN { exit !(mean < 0.35 && most > 0.9) }'
}
start_manager "$release" /dev/null
picture_until "$window" "$pictures/zip/manager-window-dark.png" drawn_dark ||
    fail "the manager is not dark with Windows set to dark apps"
stop_programs
# The detector window keeps its style: as bright as without the setting.
window_light="$(brightness "$pictures/zip/window.png")"
as_bright() { awk -v mean="$(brightness "$1")" -v light="$window_light" 'BEGIN { exit !(mean > light - 0.05) }'; }
start_program "$release/orvik-cart-driver.exe" "$title"
picture_until "$window" "$pictures/zip/window-dark.png" as_bright ||
    fail "the detector window changed with Windows set to dark apps"
stop_programs
run_wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null
echo "mean brightness: the manager $(brightness "$pictures/zip/manager-window.png")," \
    "with the dark setting $(brightness "$pictures/zip/manager-window-dark.png");" \
    "the detector window $window_light, with the dark setting $(brightness "$pictures/zip/window-dark.png")"

echo "-- The installer, silently"
run_wine "$setup" /S
"$wineserver" -w
installed="$(echo "$prefix"/drive_c/users/*/AppData/Local/Programs/"Orvik Cart Driver")"
start_menu="$(echo "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/"Orvik Cart Driver")"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvikCartDriver'
diff <(cd "$release" && find . | sort) <(cd "$installed" && find . ! -name uninstall.exe | sort) ||
    fail "the installed files are not those of the zip"
[[ -f "$installed/uninstall.exe" ]] || fail "no uninstaller in $installed"
"$check_pe" resources "$version" "$product" "$installed/uninstall.exe" || fail "the uninstaller lacks its resources"
[[ -z "$certificate" ]] || verified "$installed/uninstall.exe" || fail "the uninstaller's signature does not verify"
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
