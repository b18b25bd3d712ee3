# Sourced by the scripts that run the Windows build under Wine: a Wine prefix
# of their own, simulated readers mounted with FUSE, and folders mapped as the
# prefix's drives, as a Windows user has them. The sourcing script sets
# `work` (a temporary folder of its own) and `native` (the native build,
# which serves the readers), and calls wine_cleanup on exit.
#   wine_start                      a Wine prefix in $work/prefix, booted
#   mount_reader NAME [OPTION...]   orvik-reader-sim at $work/NAME, its
#                                   operation log in $work/NAME.log
#   map_drive LETTER FOLDER [TYPE]  FOLDER as drive LETTER, of TYPE (floppy:
#                                   removable; hd: fixed) when one is given
#   drives_settled                  waits until Wine sees the drive settings

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
prefix="$work/prefix"
pids=()

wine_cleanup() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}

wine_start() {
    # No menu entries or file types of the prefix reach this machine's desktop.
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    echo "-- Wine prefix in $prefix"
    "$wine" wineboot --init >/dev/null 2>&1 || true
}

mount_reader() {
    local name="$1"
    shift
    mkdir "$work/$name"
    "$native/sim/fuse/orvik-reader-sim" "$work/$name" --log "$work/$name.log" "$@" &
    pids+=($!)
    for _ in $(seq 600); do
        grep -q " $work/$name " /proc/self/mountinfo && return 0
        sleep 0.05
    done
    echo "could not mount the simulated reader at $work/$name" >&2
    return 1
}

map_drive() {
    local letter="$1" folder="$2" type="${3:-}"
    rm -f "$prefix/dosdevices/$letter:"
    ln -s "$folder" "$prefix/dosdevices/$letter:"
    if [[ -n "$type" ]]; then
        "$wine" reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /t REG_SZ /d "$type" /f >/dev/null
    fi
}

drives_settled() {
    # The registry reaches the drive settings once the server has written it.
    "$wineserver" -w
}
