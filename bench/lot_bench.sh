#!/usr/bin/env bash
# Many files in one call against one call per file: FILES signals of
# SAMPLES samples each to PNG, timed in one run (wall clock, and the CPU of
# every process, children included):
#   1. one invocation per file, one after another, with the default threads;
#   2. the same with --threads 1;
#   3. one call over all the files with --jobs 1;
#   4. one call over all the files with --jobs 2.
# The outputs of 1 and 4 must be the same bytes. The wall-clock ratios
# mean something on an otherwise idle machine only: on a loaded one the
# kernel's autogroup scheduling gives this session one share of the
# processors however many processes it runs, so the load average before and
# after, and the CPU of each variant, are printed beside the figures.
#   bash bench/lot_bench.sh [TOOL] [FILES] [SAMPLES]
set -euo pipefail
tool=$(realpath "${1:-build/release/app/marvillons-batch}")
n=${2:-100}
samples=${3:-65535}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir in
for i in $(seq "$n"); do
  awk -v n="$samples" -v k="$i" \
    'BEGIN { for (j = 1; j <= n; j++) printf "%.7g\n", sin(0.002 * k * j + 3e-7 * j * j) }' \
    > "in/s$i.txt"
done

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-), $(nproc) cores"
echo "$n files of $samples samples to PNG; autogroup scheduling:" \
  "$(cat /proc/sys/kernel/sched_autogroup_enabled 2> /dev/null || echo unknown)"
TIMEFORMAT='%R %U %S'
# Prints the label, wall seconds, CPU seconds (user + system) and the load.
mesure() {
  local label=$1
  shift
  local avant t
  avant=$(cut -d' ' -f1 /proc/loadavg)
  t=$({ time "$@" > /dev/null 2>&1; } 2>&1)
  read -r wall user sys <<< "$t"
  printf '%-34s wall %8.2f s  cpu %8.2f s  load %s -> %s\n' "$label" "$wall" \
    "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$avant" "$(cut -d' ' -f1 /proc/loadavg)"
  echo "$wall" > "wall_$label"
}
# One invocation per file, its outputs in folder $1, its options after it.
separees() {
  local dir=$1
  shift
  mkdir -p "$dir"
  for f in in/*.txt; do "$tool" "$f" --png "$dir/$(basename "$f" .txt).png" "$@"; done
}
ratio() { awk -v a="$(cat "wall_$1")" -v b="$(cat "wall_$2")" 'BEGIN { printf "%.2f", a / b }'; }
mesure separate separees sep
mesure separate_threads1 separees sep1 --threads 1
mesure jobs1 "$tool" in/*.txt --png 'j1/{stem}.png' --jobs 1 --quiet
mesure jobs2 "$tool" in/*.txt --png 'j2/{stem}.png' --jobs 2 --quiet
if diff -r sep j2 > /dev/null && diff -r sep j1 > /dev/null && diff -r sep sep1 > /dev/null; then
  echo "outputs: identical"
else
  echo "outputs: DIFFER"
fi
echo "wall-clock speed-up of --jobs 2: $(ratio separate jobs2) over separate invocations," \
  "$(ratio separate_threads1 jobs2) over separate --threads 1, $(ratio jobs1 jobs2) over --jobs 1"
