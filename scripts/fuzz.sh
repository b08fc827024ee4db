#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each for a bounded
# time on its seed corpus: the cases in tests/fuzz/corpus/<target>/ and the project's
# own files of that kind. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]
# A finding stops the run with its input saved under build-fuzz/findings/<target>/.
# Without clang++ the targets cannot be built: that is said, and the run passes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-5}
shift || true

# clang alone is not enough: libFuzzer's runtime comes in a package of its own.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if ! command -v clang > /dev/null || ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" \
       -o "$probe/p" > /dev/null 2>&1; then
  echo "fuzz: no clang++ with libFuzzer here, fuzz targets not built or run" \
       "(scripts/install-deps.sh installs clang and libclang-rt-14-dev)"
  exit 0
fi
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKOVAL_TESTS=OFF -DKOVAL_BENCH=OFF -DKOVAL_FUZZ=ON > /dev/null
ninja -C "$build" koval_fuzz_targets koval_data > /dev/null

dist=$build/dist
# Shipped files that seed a target besides its own cases.
seeds_of() {
  case $1 in
    key_script) ls "$root"/tests/e2e/*_test.sh ;;
    language_file) ls "$dist"/*.Txt ;;
    language_compiler) ls "$root"/data/lang/*.lng ;;
    help_file) ls "$dist"/*HLP.* ;;
    graphics_files) ls "$dist"/*.FON "$dist"/*.BGI ;;
  esac
}
# The graphics target reads a selector byte before the file: each shipped file goes in
# with the selector of its kind.
selector_of() {
  case $1 in
    4X6.FON) printf '\x24' ;;  # the small font, VGA entry
    *.FON) printf '\x25' ;;    # the text fonts
    *.BGI) printf '\x26' ;;    # the drivers
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/bin/*_fuzz; do targets+=("$(basename "$t" _fuzz)"); done
fi
status=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$corpus" "$findings"
  [ -d "tests/fuzz/corpus/$t" ] && cp -n tests/fuzz/corpus/"$t"/* "$corpus"/ 2> /dev/null || true
  while read -r f; do
    [ -n "$f" ] || continue
    if [ "$t" = graphics_files ]; then
      { selector_of "$(basename "$f")"; cat "$f"; } > "$corpus/shipped-$(basename "$f")"
    else
      cp "$f" "$corpus/shipped-$(basename "$f")"
    fi
  done < <(seeds_of "$t")
  log=$build/findings/$t.log
  # The file readers' targets work in a directory of their own: every path is absolute.
  if "$build/bin/${t}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
       -max_len=32768 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" > "$log" 2>&1; then
    echo "fuzz: $t $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz: $t FOUND A FAULT (input and log in $findings, $log):"
    grep -E 'ERROR|SUMMARY|runtime error|still waiting' "$log" | head -5
    status=1
  fi
done
exit $status
