#!/usr/bin/env bash
# The whole `viva-vizizav --export out.pdf PLAN` as a process, for plans of
# 1,000 and 10,000 sketch objects (lines, ellipses, texts and polygons in
# turn), beside the floor: a bare QApplication writing an empty PDF
# (export_floor), measured in the same run. Prints the median wall times and
# the size of the PDF of 10,000 objects.
#
#   bash bench/export.sh [build] [runs]
#
# build defaults to build/ beside this folder (configured with
# -DLIFTORA_BUILD_BENCH=ON for export_floor), runs to 11.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-11}"
program="$build/viva-vizizav"
floor="$build/bench/export_floor"
for f in "$program" "$floor"; do
    [[ -x "$f" ]] || { echo "missing $f (build with -DLIFTORA_BUILD_BENCH=ON)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# A plan of n objects, a mix of the kinds a site sketch has.
make_plan() {
    python3 - "$1" "$2" <<'PY'
import json, sys
n, path = int(sys.argv[1]), sys.argv[2]
sketch = []
for i in range(n):
    x, y = (i % 100) * 0.7 - 30, (i // 100) * 0.4
    k = i % 4
    if k == 0:
        sketch.append({"kind": "line", "points": [[x, y], [x + 0.5, y + 0.3]]})
    elif k == 1:
        sketch.append({"kind": "ellipse", "points": [[x, y], [x + 0.4, y + 0.3]]})
    elif k == 2:
        sketch.append({"kind": "text", "points": [[x, y]], "text": "T%d" % i})
    else:
        sketch.append({"kind": "polygon", "points": [[x, y], [x + 0.3, y], [x + 0.3, y + 0.2], [x, y + 0.25]]})
json.dump({"format": "viva-vizizav/plan", "version": 1, "sketch": sketch}, open(path, "w"))
PY
}

median_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {printf "%.1f", v[int((NR + 1) / 2)] / 1000}'
}

echo "floor (empty PDF):        $(median_ms "$floor" "$work/empty.pdf") ms"
for n in 1000 10000; do
    make_plan "$n" "$work/plan$n.vvplan"
    echo "--export, $n objects: $(median_ms "$program" --export "$work/out$n.pdf" "$work/plan$n.vvplan") ms"
done
echo "PDF of 10000 objects:     $(($(stat -c %s "$work/out10000.pdf") / 1024)) KiB"
