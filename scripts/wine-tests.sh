#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, in a Wine prefix of their own made
# in a temporary folder, and the drive tests through both backends:
#   - the core tests;
#   - the drive tests against simulated readers mounted with FUSE, once with
#     the Linux backend and once under Wine with the Win32 backend, the
#     mounts mapped as a Windows user has them (two readers and a stick as
#     removable drives, a fixed drive);
#   - the readers' operation logs of the two runs, which must show the same
#     reads and writes;
#   - in both runs, folders whose files are links off the drive (to a victim
#     file, or to nothing) or a pipe: every call must fail, nothing may be
#     written or made. Under Wine a unix link is no reparse point; the Win32
#     backend tells it by the volume the file lies on. And a command file
#     that is a second name (a hard link) of the victim: it is not cut.
#   - through both backends again, over the reader as a real disk under a
#     kernel file system (scripts/block-reader.sh): every command reaches the
#     reader before the command file is closed. Only the write side can be
#     proven there: Wine reads through the page cache, whatever
#     FILE_FLAG_NO_BUFFERING asks, so its replies are proven on the drives above.
#   scripts/wine-tests.sh NATIVE_BUILD WINDOWS_BUILD
set -euo pipefail

scripts="$(cd "$(dirname "$0")" && pwd)"
native="$(cd "$1" && pwd)"
windows="$(cd "$2" && pwd)"
work="$(mktemp -d /tmp/orvik-wine-XXXXXX)"
source "$scripts/wine-drives.sh"
trap wine_cleanup EXIT
wine_start

echo "-- Core tests under Wine"
"$wine" "$windows/tests/core/core_tests.exe" --gtest_brief=1
"$wine" "$windows/tests/flash/flash_tests.exe" --gtest_brief=1

if [[ ! -r /dev/fuse || ! -w /dev/fuse ]]; then
    echo "SKIPPED: the drive tests need FUSE (/dev/fuse), which this machine does not offer."
    exit 0
fi

if ! mount_reader reader; then
    echo "SKIPPED: the drive tests need FUSE mounts, and none could be made here."
    exit 0
fi
mount_reader second --board kesto --label GEN-READER --identity "NGP second"
mkdir "$work/stick" "$work/fixed"
echo USBSTICK >"$work/stick/.windows-label"
truncate -s 32768 "$work/fixed/O-DRIVER.DMP"
printf 'NGP fixed disk' >>"$work/fixed/O-DRIVER.DMP"
truncate -s 34816 "$work/fixed/O-DRIVER.DMP"
mkdir "$work/hostile" "$work/dangling" "$work/hard-linked"
echo precious >"$work/victim"
ln "$work/victim" "$work/hard-linked/CMD.CMD"
ln -s "$work/victim" "$work/hostile/CMD.CMD"
ln -s "$work/victim" "$work/hostile/DUMP.ROM"
mkfifo "$work/hostile/O-DRIVER.DMP"
ln -s "$work/nowhere" "$work/dangling/CMD.CMD"
ln -s "$work/nowhere" "$work/dangling/DUMP.ROM"

# The reads and writes a reader served, as "operation file offset size".
served() {
    awk '$1 == "read" || $1 == "write" { if ($2 != ".windows-label") print $1, $2, $3, $4 }' "$1"
}
take_log() {
    cp "$work/$1.log" "$work/$1-$2.log"
    : >"$work/$1.log"
}

echo "-- Drive tests, Linux backend"
ORVIK_DRIVES="E=$work/reader;F=$work/stick;H=$work/second;I=$work/hostile;J=$work/dangling;K=$work/hard-linked" \
    ORVIK_TEST_READER=E ORVIK_TEST_SECOND_READER=H ORVIK_TEST_STICK=F ORVIK_TEST_HOSTILE=I ORVIK_TEST_DANGLING=J \
    ORVIK_TEST_HARD_LINKED=K \
    ORVIK_TEST_VICTIM="$work/victim" ORVIK_TEST_NOWHERE="$work/nowhere" \
    "$native/tests/drives/drive_tests" --gtest_brief=1
take_log reader linux
take_log second linux

echo "-- Drive tests, Win32 backend under Wine"
map_drive e "$work/reader" floppy
map_drive f "$work/stick" floppy
map_drive g "$work/fixed" hd
map_drive h "$work/second" floppy
map_drive i "$work/hostile"
map_drive j "$work/dangling"
map_drive k "$work/hard-linked"
drives_settled
# Wine's drive Z is the unix root.
ORVIK_TEST_READER=E ORVIK_TEST_SECOND_READER=H ORVIK_TEST_STICK=F ORVIK_TEST_FIXED=G \
    ORVIK_TEST_HOSTILE=I ORVIK_TEST_DANGLING=J ORVIK_TEST_HARD_LINKED=K \
    ORVIK_TEST_VICTIM="Z:$work/victim" ORVIK_TEST_NOWHERE="Z:$work/nowhere" \
    "$wine" "$windows/tests/drives/drive_tests.exe" --gtest_brief=1
take_log reader wine
take_log second wine

echo "-- The readers saw the same reads and writes from both backends"
for name in reader second; do
    if ! diff <(served "$work/$name-linux.log") <(served "$work/$name-wine.log"); then
        echo "the $name's operations differ between the Linux and the Win32 backend" >&2
        exit 1
    fi
    echo "$name: $(served "$work/$name-wine.log" | wc -l) reads and writes, the same"
done

echo "-- Commands reach a reader on a real disk before the command file is closed"
mkdir "$work/disk-reader"
ORVIK_DISK_SIM="$native/sim/disk/orvik-disk-sim" \
    "$scripts/block-reader.sh" "$work/disk-reader" --log "$work/disk.log" >"$work/disk-reader.out" 2>&1 &
block=$!
pids+=($block)
for _ in $(seq 1800); do
    grep -q '^ready: ' "$work/disk-reader.out" || ! kill -0 "$block" 2>/dev/null && break
    sleep 0.1
done
if ! grep -q '^ready: ' "$work/disk-reader.out"; then
    status=0
    wait "$block" || status=$?
    if ((status == 77)); then
        grep '^SKIPPED' "$work/disk-reader.out"
        exit 0
    fi
    cat "$work/disk-reader.out" >&2
    exit 1
fi
ORVIK_DRIVES="I=$work/disk-reader" ORVIK_TEST_BLOCK_READER=I ORVIK_TEST_BLOCK_LOG="$work/disk.log" \
    "$native/tests/blockdev/block_write_tests" --gtest_brief=1
map_drive i "$work/disk-reader" floppy
drives_settled
log_for_wine="Z:${work//\//\\}\\disk.log"
ORVIK_TEST_BLOCK_READER=I ORVIK_TEST_BLOCK_LOG="$log_for_wine" \
    "$wine" "$windows/tests/blockdev/block_write_tests.exe" --gtest_brief=1
