#!/usr/bin/env bash
# Mounts the simulated reader as a real disk, as a USB reader shows up: the
# reader serves a disk image through FUSE (orvik-disk-sim, a process of its
# own), a loop device attaches it with direct I/O, a kernel file system lives
# on it, and the reader's files are written there. Runs until interrupted;
# unmounts and detaches everything on the way out, also after a failure.
#   scripts/block-reader.sh MOUNTPOINT [reader options, as orvik-disk-sim --help lists]
# ORVIK_DISK_SIM names the program (default: build/sim/disk/orvik-disk-sim).
# Prints "ready: ORVIK_DRIVES=E=MOUNTPOINT" once the drive can be used. Exits
# 77 with one line "SKIPPED: ..." where loop devices or mounting are not allowed.
set -euo pipefail

if [[ $# -lt 1 || "$1" == -* ]]; then
    echo "usage: $0 MOUNTPOINT [reader options]" >&2
    exit 2
fi
mountpoint="$(realpath "$1")"
shift
program="${ORVIK_DISK_SIM:-$(dirname "$0")/../build/sim/disk/orvik-disk-sim}"

skip() {
    echo "SKIPPED: the block-level reader needs $*"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "root, to attach a loop device and mount"
[[ -e /dev/loop-control ]] || skip "loop devices (/dev/loop-control is missing)"
[[ -r /dev/fuse && -w /dev/fuse ]] || skip "FUSE (/dev/fuse)"
for tool in losetup mount umount filefrag fallocate; do
    command -v "$tool" >/dev/null || skip "$tool (scripts/install-deps.sh installs it)"
done
[[ -x "$program" ]] || { echo "no $program; build it first" >&2; exit 1; }
[[ -d "$mountpoint" && -z "$(ls -A "$mountpoint")" ]] || { echo "$mountpoint is not an empty folder" >&2; exit 2; }

work="$(mktemp -d /tmp/orvik-disk-XXXXXX)"
served="$work/served"
image="$served/disk.img"
loop=""
sim=""
mounted=""

cleanup() {
    # A second Ctrl-C or SIGTERM must not cut the cleanup short.
    trap '' INT TERM HUP
    # Unmount first, while the reader still serves the write-back; lazily if
    # a program still holds a file open there.
    if [[ -n "$mounted" ]]; then
        umount "$mountpoint" 2>/dev/null || umount -l "$mountpoint" 2>/dev/null || true
    fi
    # A loop device that never carried the mount is detached here, while it
    # is still ours: once detached, its number may belong to someone else.
    if [[ -n "$loop" && "$(losetup -n -O BACK-FILE "$loop" 2>/dev/null | sed 's/ *$//')" == "$image" ]]; then
        losetup -d "$loop" 2>/dev/null || true
    fi
    if [[ -n "$sim" ]]; then
        kill -TERM "$sim" 2>/dev/null || true
        wait "$sim" 2>/dev/null || true
    fi
    fusermount3 -u -z "$served" 2>/dev/null || true
    rm -rf "$work"
}
# The first signal ends the script; any later one, until it has cleaned up, changes nothing.
stop() {
    trap '' INT TERM HUP
    exit "$1"
}
trap cleanup EXIT
trap 'stop 130' INT
trap 'stop 143' TERM
trap 'stop 129' HUP

mkdir "$served"
# A session of its own: Ctrl-C in a terminal reaches the whole process group,
# and the reader must outlive the unmount, which still writes to it.
setsid "$program" "$served" "$@" &
sim=$!
# Generous: a loaded machine may take a while to start a FUSE program.
for _ in $(seq 1200); do
    [[ -e "$image" ]] && break
    kill -0 "$sim" 2>/dev/null || { wait "$sim" || exit $?; }
    sleep 0.05
done
[[ -e "$image" ]] || { echo "orvik-disk-sim did not serve $image" >&2; exit 1; }

# Direct I/O: no page cache of the loop device's own between the kernel file
# system and the reader, so every sector read reaches the reader, as over USB.
loop="$(losetup --direct-io=on --find --show "$image")" || skip "a free loop device that can be attached"
if [[ "$(losetup -n -O DIO "$loop" | tr -d ' ')" != 1 ]]; then
    echo "the loop device $loop did not take direct I/O over $image" >&2
    exit 1
fi

label="$(sed -n 's/^label //p' "$served/files")"
# The reader's drive is FAT. Where the kernel has no vfat, ext4 without a
# journal stands in, mounted with noauto_da_alloc: ext4 alone starts
# write-back when a truncated file is closed, which FAT does not, and that
# would let a command reach the reader by luck on some runs.
if grep -qw vfat /proc/filesystems || modprobe vfat 2>/dev/null; then
    command -v mkfs.vfat >/dev/null || skip "mkfs.vfat (dosfstools)"
    mkfs.vfat -n "${label:0:11}" "$loop" >/dev/null
    kind=vfat
    options=""
else
    mkfs.ext4 -q -F -O ^has_journal -E lazy_itable_init=0 -L "${label:0:16}" "$loop"
    kind=ext4
    options="noauto_da_alloc"
fi
mount -t "$kind" ${options:+-o "$options"} "$loop" "$mountpoint" || skip "mounting a $kind file system on a loop device"
mounted=1
# Detaching a mounted loop device marks it to go when the file system is
# unmounted, however this script ends.
device="$loop"
losetup -d "$loop"
loop=""

# The files are written past the page cache, so nothing stale of them sits
# there; their contents are the reader's to serve once it knows where they lie.
# Each is allocated whole first: grown a sector at a time, its first blocks
# land wherever the allocator's per-processor reserve was, and a read across
# two such places reaches the reader as two requests, a different shape on
# every run.
while read -r what name size; do
    [[ "$what" == file ]] || continue
    sectors=$(((size + 511) / 512))
    fallocate -l $((sectors * 512)) "$mountpoint/$name"
    dd if=/dev/zero of="$mountpoint/$name" bs=$((sectors * 512)) count=1 oflag=direct conv=notrunc status=none
    truncate -s "$size" "$mountpoint/$name"
    # Extents in 512-byte units: "ext: logical.. : physical.. : length:".
    filefrag -s -e -b512 "$mountpoint/$name" |
        awk -v name="$name" -F'[:.[:space:]]+' '/^ *[0-9]+: / { print name, $3, $5, $7 }'
done <"$served/files" >"$work/layout"
if [[ -n "$label" ]]; then
    printf '%s\n' "$label" >"$mountpoint/.windows-label"
fi
sync -f "$mountpoint"
cat "$work/layout" >"$served/layout"
if ! cmp -s "$work/layout" "$served/layout"; then
    echo "orvik-disk-sim did not take the layout:" >&2
    cat "$work/layout" >&2
    exit 1
fi

echo "$kind on $device (direct I/O) over $image"
echo "ready: ORVIK_DRIVES=E=$mountpoint"
wait "$sim"
