#!/usr/bin/env bash
# Start-up of the whole program: launch to the first frame of the crane view,
# and the peak memory of the process. Starts one virtual X server, runs the
# program RUNS times with LIFTORA_QUIT_AFTER_FIRST_PAINT=1 (it quits right
# after the view's first paint), and prints the median wall time and the
# median and largest peak resident set size.
#
# When the start-up floor (bench/startup_floor, a bare Qt window with one
# label) is built, each run of the program is followed by a run of the floor
# on the same server, and the ratios of the medians are printed: the host's
# noise then falls on both alike.
#
#   bash bench/startup.sh [program] [runs] [floor]
#
# program defaults to build/viva-vizizav beside this folder, runs to 15,
# floor to build/bench/startup_floor ("none" skips it).
#
# The X server resets whenever its last client leaves, as a bare Xvfb does,
# so every start also waits for that reset. With STARTUP_KEEP_SERVER=1 it
# stays up (-noreset), as the display server of a desktop session does: the
# times are then the programs' own, and the same difference in milliseconds
# weighs more against the shorter floor.
# Needs Xvfb (package xvfb) and GNU time (package time).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="${1:-$here/../build/viva-vizizav}"
runs="${2:-15}"
floor="${3:-$(dirname "$program")/bench/startup_floor}"
[[ "$floor" != none && -x "$floor" ]] || floor=""

if [[ ! -x "$program" ]]; then
    echo "no program at $program (build it first, or pass its path)" >&2
    exit 1
fi
for tool in Xvfb /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=99
while [[ -e "/tmp/.X${display}-lock" || -e "/tmp/.X11-unix/X${display}" ]]; do
    display=$((display + 1))
done
server_options=(-screen 0 1920x1080x24 -nolisten tcp)
[[ "${STARTUP_KEEP_SERVER:-0}" == 1 ]] && server_options+=(-noreset)
Xvfb ":$display" "${server_options[@]}" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X${display}" ]] && break
    sleep 0.05
done
[[ -e "/tmp/.X11-unix/X${display}" ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The settings go to a scratch folder, so the runs neither read nor change
# the user's own.
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
export LIFTORA_QUIT_AFTER_FIRST_PAINT=1

# One untimed run first, so every timed run finds the libraries and fonts in
# the file cache, as a user starting the program a second time does.
/usr/bin/time -f "%M" -o "$work/rss" "$program" >/dev/null 2>&1 || true

: >"$work/times"
: >"$work/rsss"
: >"$work/floor_times"
: >"$work/floor_rsss"
# One timed start: appends the wall time in microseconds and the peak RSS in
# KiB to the two files given.
timed_run() {
    local prog="$1" times="$2" rsss="$3"
    local start end
    start=$(date +%s%N)
    if ! /usr/bin/time -v -o "$work/time.txt" "$prog" >"$work/out.txt" 2>&1; then
        echo "$prog failed:" >&2
        cat "$work/out.txt" "$work/time.txt" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$times"
    awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt" >>"$rsss"
}
if [[ -n "$floor" ]]; then "$floor" >/dev/null 2>&1 || true; fi
for _ in $(seq "$runs"); do
    timed_run "$program" "$work/times" "$work/rsss"
    if [[ -n "$floor" ]]; then timed_run "$floor" "$work/floor_times" "$work/floor_rsss"; fi
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
lowest() { sort -n "$1" | head -1; }
highest() { sort -n "$1" | tail -1; }
echo "program:               $program"
echo "runs:                  $runs"
echo "X server:              $([[ "${STARTUP_KEEP_SERVER:-0}" == 1 ]] && echo "kept up between starts" || echo "resets after each start")"
awk -v m="$(median "$work/times")" -v lo="$(lowest "$work/times")" -v hi="$(highest "$work/times")" \
    'BEGIN {printf "start to first frame:  median %.1f ms (min %.1f, max %.1f)\n", m / 1000, lo / 1000, hi / 1000}'
awk -v m="$(median "$work/rsss")" -v hi="$(highest "$work/rsss")" \
    'BEGIN {printf "peak resident memory:  median %.1f MiB (max %.1f MiB)\n", m / 1024, hi / 1024}'
if [[ -n "$floor" ]]; then
    awk -v m="$(median "$work/floor_times")" -v r="$(median "$work/floor_rsss")" \
        'BEGIN {printf "floor (%s):  median %.1f ms, %.1f MiB\n", "startup_floor", m / 1000, r / 1024}'
    awk -v a="$(median "$work/times")" -v b="$(median "$work/floor_times")" \
        -v c="$(median "$work/rsss")" -v d="$(median "$work/floor_rsss")" \
        'BEGIN {printf "ratio to the floor:    time %.2fx (target <= 1.10x), memory %.2fx (target <= 1.30x)\n", a / b, c / d}'
fi
