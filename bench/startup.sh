#!/usr/bin/env bash
# Start-up of the whole program: launch to the first frame of the crane view,
# and the peak memory of the process. Starts one virtual X server, runs the
# program RUNS times with LIFTORA_QUIT_AFTER_FIRST_PAINT=1 (it quits right
# after the view's first paint), and prints the median wall time and the
# median and largest peak resident set size.
#
#   bash bench/startup.sh [program] [runs]
#
# program defaults to build/viva-vizizav beside this folder, runs to 15.
# Needs Xvfb (package xvfb) and GNU time (package time).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="${1:-$here/../build/viva-vizizav}"
runs="${2:-15}"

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
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    if ! /usr/bin/time -v -o "$work/time.txt" "$program" >"$work/out.txt" 2>&1; then
        echo "run $i failed:" >&2
        cat "$work/out.txt" "$work/time.txt" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$work/times"
    awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt" >>"$work/rsss"
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
lowest() { sort -n "$1" | head -1; }
highest() { sort -n "$1" | tail -1; }
echo "program:               $program"
echo "runs:                  $runs"
awk -v m="$(median "$work/times")" -v lo="$(lowest "$work/times")" -v hi="$(highest "$work/times")" \
    'BEGIN {printf "start to first frame:  median %.1f ms (min %.1f, max %.1f)\n", m / 1000, lo / 1000, hi / 1000}'
awk -v m="$(median "$work/rsss")" -v hi="$(highest "$work/rsss")" \
    'BEGIN {printf "peak resident memory:  median %.1f MiB (max %.1f MiB)\n", m / 1024, hi / 1024}'
