#!/usr/bin/env bash
# Builds the fuzzers (clang, address and undefined-behaviour sanitizers) and runs each for SECONDS
# (default 60) from seed corpora made of the shipped levels, the level checker's fixtures and the
# phrase tables. The corpora grow in build/fuzz/corpus; an input that crashes, leaks or takes over a
# second stops the run, is kept in build/fuzz/found/ and fails this script. The tables are written
# by the release build's bm-phrases (cmake --build --preset release first).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-4}
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

corpus=$build/corpus
found=$build/found
mkdir -p "$corpus/level_file" "$corpus/phrase_xml" "$found"
# Sets share file names (Level001.json), so each seed is named after its folder too.
for f in resources/Levels/*/*.json tests/level/layout/fixtures/*.json; do
  cp "$f" "$corpus/level_file/$(basename "$(dirname "$f")")-$(basename "$f")"
done
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT
for t in En Ru Arabic Chines Deutsch French Italian Korean Spanish Turkish; do
  build/release/tools/bm-phrases export-xml "$tables" "$t" 2>/dev/null
  cp "$tables/strings.xml" "$corpus/phrase_xml/$t.xml"
done

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in level_file phrase_xml; do
  echo "fuzz_$target: ${seconds} s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="$found/$target-" "$corpus/$target" 2>"$build/fuzz_$target.log" || {
    tail -60 "$build/fuzz_$target.log"
    echo "fuzz_$target found an input that fails: $(ls -t "$found" | head -1)" >&2
    exit 1
  }
  grep -E "^(stat::number_of_executed_units|Done)" "$build/fuzz_$target.log" || true
done
