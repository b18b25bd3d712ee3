#!/usr/bin/env bash
# Prints the benchmark table: orvik-cart against its floor programs over the
# simulated reader mounted with FUSE, a 4 MiB backup against dd over a reader
# with a USB link's pace and one at memory speed, the window's start against
# a bare Qt window under Xvfb, CRC-32 and header parsing against zlib, and an
# image's four hashes against Qt's.
#   bench/run-benchmarks.sh        (RUNS=31, BACKUP_RUNS=11 and FLASH_RUNS=5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${RUNS:-31}"
backup_runs="${BACKUP_RUNS:-11}"
flash_runs="${FLASH_RUNS:-5}"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_BUILD_TESTS=OFF -DORVIK_BENCHMARKS=ON >/dev/null
cmake --build build-bench >/dev/null

load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)
work="$(mktemp -d /tmp/orvik-bench-XXXXXX)"
sim_pid=""
usb_pid=""
xvfb_pid=""
flash_pid=""
cleanup() {
    [[ -n "$flash_pid" ]] && kill -TERM "$flash_pid" 2>/dev/null && wait "$flash_pid" 2>/dev/null
    [[ -n "$sim_pid" ]] && kill -TERM "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    [[ -n "$usb_pid" ]] && kill -TERM "$usb_pid" 2>/dev/null && wait "$usb_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/reader"
build-bench/sim/fuse/orvik-reader-sim "$work/reader" --log "$work/operations.log" &
sim_pid=$!
until grep -q " $work/reader " /proc/self/mountinfo; do sleep 0.05; done
export ORVIK_DRIVES="E=$work/reader"

# Times are bash's own clock in microseconds, ${EPOCHREALTIME/[.,]/}, read in
# place: a $(...) around it would fork a subshell inside every interval.
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Median whole-process wall time in milliseconds: wall_ms RUNS COMMAND...
wall_ms() {
    local count="$1"
    shift
    for _ in $(seq "$count"); do
        local start end
        start=${EPOCHREALTIME/[.,]/}
        "$@" >/dev/null 2>&1
        end=${EPOCHREALTIME/[.,]/}
        echo $((end - start))
    done | median | awk '{ printf "%.2f", $1 / 1000 }'
}

# What one run asks of the reader, from the reader's own log: count_operations LOG.
count_operations() {
    awk '{ n[$1]++; if ($2 == ".windows-label") label[$1]++ }
        END { printf "%d opens, %d reads, %d writes, %d flushes and %d closes (the label: %d, %d, %d, %d and %d)",
                  n["open"], n["read"], n["write"], n["fsync"], n["close"],
                  label["open"], label["read"], label["write"], label["fsync"], label["close"] }' "$1"
}
: >"$work/operations.log"
build-bench/cli/orvik-cart detect >/dev/null 2>&1
reader_ops=$(count_operations "$work/operations.log")

# The system calls a program makes on the reader's folder and files, in order,
# with descriptor numbers left out: reader_calls FOLDER OUTPUT COMMAND...
reader_calls() {
    local folder="$1" output="$2"
    shift 2
    strace -f -y -qq -o "$work/strace" -e trace=%file,%desc,flock "$@" >/dev/null 2>&1
    grep -F "$folder" "$work/strace" | sed -E 's/^[0-9]+ +//; s/[0-9]+</</g' | grep -v '^execve(' >"$output"
}
# "N name" for each system call in a reader_calls list.
count_calls() { sed -E 's/\(.*//' "$1" | sort | uniq -c | sort -rn | awk '{ printf "%s%d %s", (NR > 1 ? ", " : ""), $1, $2 }'; }
# The floors are only a floor while they make the tool's calls and no others.
for pair in "detect floor_detect" "detect floor_detect_qtcore" "cart floor_cart"; do
    read -r command floor <<<"$pair"
    reader_calls "$work/reader" "$work/tool.calls" build-bench/cli/orvik-cart "$command"
    reader_calls "$work/reader" "$work/floor.calls" "build-bench/bench/$floor" "$work/reader"
    if ! diff "$work/tool.calls" "$work/floor.calls" >&2; then
        echo "$floor does not make the system calls of orvik-cart $command on the reader (above)" >&2
        exit 1
    fi
    [[ "$command" == detect ]] && detect_calls=$(count_calls "$work/tool.calls")
    [[ "$command" == cart ]] && cart_calls=$(count_calls "$work/tool.calls")
done

echo "Measuring ($runs runs each)..." >&2
detect=$(wall_ms "$runs" build-bench/cli/orvik-cart detect)
floor_detect=$(wall_ms "$runs" build-bench/bench/floor_detect "$work/reader")
floor_detect_qtcore=$(wall_ms "$runs" build-bench/bench/floor_detect_qtcore "$work/reader")
cart=$(wall_ms "$runs" build-bench/cli/orvik-cart cart)
floor_cart=$(wall_ms "$runs" build-bench/bench/floor_cart "$work/reader")

# A 4 MiB cartridge of two chips behind a reader that takes 1 ms a request and
# moves 8 MiB/s, on a fixture list of known images so it is read once (an
# image no list knows is read twice by design). dd reads DUMP.ROM as the tool
# does (O_DIRECT) and syncs its file as the tool does, at each block size.
head -c 4194304 /dev/urandom >"$work/image.ngc"
printf ' LICENSED BY SNK CORPORATION' | dd of="$work/image.ngc" conv=notrunc status=none
image_crc=$(gzip -c "$work/image.ngc" | tail -c 8 | od -An -tx4 -N4 | tr -d ' ')
image_sha1=$(sha1sum "$work/image.ngc" | cut -d' ' -f1)
image_md5=$(md5sum "$work/image.ngc" | cut -d' ' -f1)
image_sha256=$(sha256sum "$work/image.ngc" | cut -d' ' -f1)
printf 'source\tname\tsize\tcrc32\tmd5\tsha1\tsha256\nbenchmark\tits image\t4194304\t%s\t%s\t%s\t%s\n' \
    "$image_crc" "$image_md5" "$image_sha1" "$image_sha256" >"$work/known.tsv"
mkdir "$work/usb"
build-bench/sim/fuse/orvik-reader-sim "$work/usb" --cartridge "$work/image.ngc" --latency 1000 --bandwidth 8192 \
    --log "$work/usb.log" &
usb_pid=$!
until grep -q " $work/usb " /proc/self/mountinfo; do sleep 0.05; done
backup=$(ORVIK_DRIVES="E=$work/usb" wall_ms "$backup_runs" build-bench/cli/orvik-cart backup "$work/backup.ngc" \
    --force --known-list "$work/known.tsv")
cmp -s "$work/backup.ngc" "$work/image.ngc" || { echo "the backup differs from the image" >&2; exit 1; }
: >"$work/usb.log"
ORVIK_DRIVES="E=$work/usb" build-bench/cli/orvik-cart backup "$work/backup.ngc" --force \
    --known-list "$work/known.tsv" >/dev/null 2>&1
backup_ops=$(count_operations "$work/usb.log")
reader_calls "$work/usb" "$work/backup.calls" env ORVIK_DRIVES="E=$work/usb" build-bench/cli/orvik-cart backup \
    "$work/backup.ngc" --force --known-list "$work/known.tsv"
backup_calls=$(count_calls "$work/backup.calls")
# dd over the reader in folder, at the block size that is fastest: "MS BS".
fastest_dd() {
    local best="" best_bs="" bs ms
    for bs in 64K 128K 256K 512K 1M 2M 4M; do
        ms=$(wall_ms "$backup_runs" dd if="$1/DUMP.ROM" of="$work/dd.ngc" bs="$bs" iflag=direct conv=fdatasync)
        if [[ -z "$best" ]] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best="$ms"
            best_bs="$bs"
        fi
    done
    echo "$best $best_bs"
}
read -r dd_ms dd_bs < <(fastest_dd "$work/usb")
kill -TERM "$usb_pid" && wait "$usb_pid" 2>/dev/null || true
usb_pid=""

# The same backup at memory speed, where nothing but the tool's own work
# (the four hashes among it) stands between it and dd.
mkdir "$work/fast"
build-bench/sim/fuse/orvik-reader-sim "$work/fast" --cartridge "$work/image.ngc" &
usb_pid=$!
until grep -q " $work/fast " /proc/self/mountinfo; do sleep 0.05; done
backup_fast=$(ORVIK_DRIVES="E=$work/fast" wall_ms "$backup_runs" build-bench/cli/orvik-cart backup "$work/backup.ngc" \
    --force --known-list "$work/known.tsv")
cmp -s "$work/backup.ngc" "$work/image.ngc" || { echo "the backup differs from the image" >&2; exit 1; }
read -r dd_fast dd_fast_bs < <(fastest_dd "$work/fast")
kill -TERM "$usb_pid" && wait "$usb_pid" 2>/dev/null || true
usb_pid=""

# Writing a cartridge: a random 64 KiB image, and a sparse 1 MiB homebrew-like
# one (1 KiB of code and data at the start of each 64 KiB, 0xFF elsewhere),
# each onto a 2 MiB cartridge that holds other bytes there, so every block in
# range is erased and programmed, behind a reader at 1 ms and 8 MiB/s a
# request whose chips take the typical times (9 us a byte, 0.7 s an erase).
# Each run has a fresh reader holding the same cartridge, mounted outside the
# time taken. The floor makes the same requests of the reader with nothing
# around them (bench/floor_flash.cpp). The sparse image is written a second
# time to a reader that shows a busy chip's status once per read, the same
# in every byte (--status-per-read), in place of a status read per byte, and
# a third time to one that shows it once per 512-byte sector
# (--status-per-sector).
sparse_image() {
    head -c "$1" /dev/zero | tr '\0' '\377' >"$2"
    for ((at = 0; at < $1; at += 65536)); do
        head -c 1024 /dev/urandom | dd of="$2" bs=1024 seek=$((at / 1024)) conv=notrunc status=none
    done
}
head -c 2097152 /dev/urandom >"$work/flash-cartridge.bin"
printf ' LICENSED BY SNK CORPORATION' | dd of="$work/flash-cartridge.bin" conv=notrunc status=none
head -c 65536 /dev/urandom >"$work/random.ngc"
sparse_image 1048576 "$work/sparse.ngc"
sparse_image 2097152 "$work/homebrew-cartridge.bin"
# Median wall time in milliseconds of writing IMAGE onto CARTRIDGE:
# flash_ms RUNS CARTRIDGE IMAGE tool|floor [READER OPTION...]
flash_ms() {
    local count="$1" cartridge="$2" image="$3" who="$4"
    shift 4
    for _ in $(seq "$count"); do
        mkdir "$work/flash"
        : >"$work/flash.log"
        build-bench/sim/fuse/orvik-reader-sim "$work/flash" --cartridge "$cartridge" --latency 1000 --bandwidth 8192 \
            --chip-times typical --log "$work/flash.log" "$@" &
        flash_pid=$!
        until grep -q " $work/flash " /proc/self/mountinfo; do sleep 0.05; done
        rm -f "$work/before.ngc"
        local start end status=0
        start=${EPOCHREALTIME/[.,]/}
        if [[ "$who" == tool ]]; then
            # Random bytes are no program: the tool is told to write them all the same.
            ORVIK_DRIVES="E=$work/flash" build-bench/cli/orvik-cart flash "$image" --force-image \
                --backup-to "$work/before.ngc" >/dev/null 2>&1 || status=$?
        else
            build-bench/bench/floor_flash "$work/flash" "$image" "$work/before.ngc" || status=$?
        fi
        end=${EPOCHREALTIME/[.,]/}
        cmp -s <(head -c "$(stat -c %s "$image")" "$work/flash/DUMP.ROM") "$image" || status=1
        kill -TERM "$flash_pid" && wait "$flash_pid" 2>/dev/null || true
        flash_pid=""
        rmdir "$work/flash"
        if ((status != 0)); then
            echo "$who did not write $image (status $status)" >&2
            exit 1
        fi
        echo $((end - start))
    done | median | awk '{ printf "%.0f", $1 / 1000 }'
}
echo "Writing cartridges ($flash_runs runs each)..." >&2
flash_random=$(flash_ms "$flash_runs" "$work/flash-cartridge.bin" "$work/random.ngc" tool)
flash_ops=$(count_operations "$work/flash.log")
floor_random=$(flash_ms "$flash_runs" "$work/flash-cartridge.bin" "$work/random.ngc" floor)
floor_ops=$(count_operations "$work/flash.log")
flash_sparse=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" tool)
floor_sparse=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" floor)
flash_per_read=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" tool --status-per-read)
floor_per_read=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" floor --status-per-read)
flash_per_sector=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" tool --status-per-sector)
floor_per_sector=$(flash_ms "$flash_runs" "$work/homebrew-cartridge.bin" "$work/sparse.ngc" floor --status-per-sector)

# Start to window shown, and peak RSS, under Xvfb.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
export QT_XCB_GL_INTEGRATION=none
until xwininfo -root >/dev/null 2>&1; do sleep 0.05; done
window_start() {
    local title="$1"
    shift
    for _ in $(seq "$runs"); do
        local start pid shown rss
        start=${EPOCHREALTIME/[.,]/}
        "$@" >"$work/app.log" 2>&1 &
        pid=$!
        until xwininfo -name "$title" >/dev/null 2>&1; do
            if ((${EPOCHREALTIME/[.,]/} - start > 20000000)); then
                echo "$title did not show within 20 s; alive: $(kill -0 "$pid" && echo yes)" >&2
                cat "$work/app.log" "$work/xvfb.log" >&2
                exit 1
            fi
            sleep 0.002
        done
        shown=${EPOCHREALTIME/[.,]/}
        sleep 0.3
        rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        echo "$((shown - start)) $rss"
    done >"$work/window"
    awk '{ print $1 }' "$work/window" | median | awk '{ printf "%.1f ", $1 / 1000 }'
    awk '{ print $2 }' "$work/window" | median | awk '{ printf "%.1f\n", $1 / 1024 }'
}
read -r tool_start tool_rss < <(window_start "Orvik Driver base dumper detector" build-bench/window/orvik-cart-driver)
read -r bare_start bare_rss < <(window_start "Bare window" build-bench/bench/bare_window)

crc=$(build-bench/bench/crc32_benchmark --benchmark_format=csv 2>/dev/null | awk -F, '/_1k|_4m/ { gsub(/"|\/real_time/, "", $1); print $1, $3 }')
crc_ns() { awk -v name="$1" '$1 == name { printf "%.0f", $2 }' <<<"$crc"; }
crc_ms() { awk -v name="$1" '$1 == name { printf "%.2f", $2 }' <<<"$crc"; }  # the 4 MiB ones are timed in ms

cat <<TABLE
| measure | tool | floor or yardstick | ratio | goal |
|---|---|---|---|---|
| \`orvik-cart detect\`, wall time (ms) | $detect | $floor_detect | $(ratio "$detect" "$floor_detect") | ≤ 1.5 |
| \`orvik-cart detect\` against its floor with QtCore loaded (ms) | $detect | $floor_detect_qtcore | $(ratio "$detect" "$floor_detect_qtcore") | |
| \`orvik-cart cart\`, wall time (ms) | $cart | $floor_cart | $(ratio "$cart" "$floor_cart") | |
| \`orvik-cart backup\` with CRC-32, MD5, SHA-1 and SHA-256, 4 MiB at 1 ms and 8 MiB/s a request (ms) | $backup | $dd_ms (dd, bs=$dd_bs) | $(ratio "$backup" "$dd_ms") | ≤ 1.1 |
| \`orvik-cart backup\`, the same at memory speed (ms) | $backup_fast | $dd_fast (dd, bs=$dd_fast_bs) | $(ratio "$backup_fast" "$dd_fast") | |
| the four hashes of 4 MiB in 1 MiB parts, libgcrypt (ms) | $(crc_ms image_sums_4m) | $(crc_ms qt_hashes_4m) (Qt's MD5, SHA-1, SHA-256) | $(ratio "$(crc_ms image_sums_4m)" "$(crc_ms qt_hashes_4m)") | |
| \`orvik-cart flash\`, random 64 KiB at 1 ms and 8 MiB/s a request, typical chips (ms) | $flash_random | $floor_random (floor) | $(ratio "$flash_random" "$floor_random") | ≤ 1.15 |
| \`orvik-cart flash\`, sparse 1 MiB homebrew, the same (ms) | $flash_sparse | $floor_sparse (floor) | $(ratio "$flash_sparse" "$floor_sparse") | ≤ 1.15 |
| \`orvik-cart flash\`, the same, status shown once per read (ms) | $flash_per_read | $floor_per_read (floor) | $(ratio "$flash_per_read" "$floor_per_read") | ≤ 1.15 |
| \`orvik-cart flash\`, the same, status shown once per 512-byte sector (ms) | $flash_per_sector | $floor_per_sector (floor) | $(ratio "$flash_per_sector" "$floor_per_sector") | ≤ 1.15 |
| window shown after start (ms) | $tool_start | $bare_start | $(ratio "$tool_start" "$bare_start") | ≤ 1.1 |
| window peak RSS (MiB) | $tool_rss | $bare_rss | $(ratio "$tool_rss" "$bare_rss") | ≤ 1.1 |
| \`crc32_block\`, 1 KiB (ns) | $(crc_ns crc32_block_1k) | $(crc_ns zlib_crc32_1k) (zlib) | $(ratio "$(crc_ns crc32_block_1k)" "$(crc_ns zlib_crc32_1k)") | ≤ 1.5 |
| \`parse_cartridge_header\`, 1 KiB (ns) | $(crc_ns parse_cartridge_header_1k) | | | |

One \`orvik-cart detect\` asked of the reader's files: $reader_ops.
One \`orvik-cart backup\` of the 4 MiB image asked of them: $backup_ops.
One \`orvik-cart flash\` of the random 64 KiB image asked of them: $flash_ops; its floor: $floor_ops.
System calls on the reader's folder and files (strace; the floors make the same):
  detect: $detect_calls
  cart: $cart_calls
  backup: $backup_calls
Load average (1, 5 and 15 minutes) at the start: $load_at_start; at the end: $(cut -d' ' -f1-3 /proc/loadavg).
TABLE
