#!/usr/bin/env bash
# run-harness.sh HARNESS SECONDS CORPUS: runs one fuzz harness for SECONDS on its committed seeds
# (fuzz/seeds/<name>) and the growing corpus folder CORPUS; a crash input goes to CORPUS/../crashes.
set -euo pipefail
harness=$(realpath "$1") seconds=$2 corpus=$(realpath -m "$3")
name=$(basename "$harness")
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
crashes="$(dirname "$corpus")/crashes"
mkdir -p "$corpus" "$crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The modules read settings as they load: never the user's own store or folders.
# The settings files without a folder of their own land in the working folder: the scratch one.
export STV_REGISTRY_DIR="$scratch/registry" HOME="$scratch/home"
cd "$scratch"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/scripts/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The product's warnings and message boxes go to the closed standard error; libFuzzer and the
# sanitizers still report. Not exec: the scratch folder goes when the run ends.
"$harness" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -close_fd_mask=3 \
    -artifact_prefix="$crashes/$name-" "$corpus" "$source_dir/fuzz/seeds/$name"
