#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs every target for FUZZ_SECONDS seconds (60 by
# default), side by side. Fails on any crash, hang, memory blow-up or
# sanitizer finding; the input that caused it is left in
# build-fuzz/artifacts/ and replays with
#
#   build-fuzz/fuzz_<target> build-fuzz/artifacts/<target>-crash-...
#
# New inputs the fuzzers find are kept in build-fuzz/corpus/<target>, so
# repeated local runs go deeper; fuzz/corpus/<target> holds the committed
# seeds and is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=(crane_definition number_text plan_file chart_csv chart_file)

CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$build/artifacts/$t-" \
    "$build/corpus/$t" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

passed=0 failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz: $t ran ${seconds}s: $(grep -o 'Done [0-9]* runs' "$build/logs/$t.log" | tail -n 1), no finding"
  else
    failed=$((failed + 1))
    echo "fuzz: $t FAILED; the end of its log ($build/logs/$t.log):" >&2
    tail -n 60 "$build/logs/$t.log" >&2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
