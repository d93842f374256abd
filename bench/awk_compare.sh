#!/usr/bin/env bash
# veltaro-cli against one awk pass over the same bytes: the worst case of the
# average injection-time method (method 0, 255 x 255 grid, --tables) on a
# narrow gas-controller log of 262144 rows (about 5.5 MB), and an awk program
# that splits every line at ';' and sums a column. The two run alternately so
# that a machine shared with other work slows both alike; the ratio of the
# medians is the figure to read.
#
#   bench/awk_compare.sh PATH/TO/veltaro-cli [REPETITIONS=11] [LOG_PATH]
#
# With LOG_PATH the log is written there and kept (to compare outputs).
# Prints the median wall times, their ratio, and the peak memory (max RSS) and
# minor page faults of one veltaro-cli run and one awk run (/usr/bin/time).
set -euo pipefail

cli=${1:?usage: $0 PATH/TO/veltaro-cli [REPETITIONS]}
reps=${2:-11}
[[ -x $cli ]] || { echo "not an executable: $cli" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/veltaro_awk.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=${3:-$work/trip.csv}

# The log: see scripts/gen/trip_log.awk (131072 petrol and 131072 gas records).
awk -v rows=262144 -v stretch=4096 -f "$(dirname "$0")/../scripts/gen/trip_log.awk" > "$log"

points=""
for ((t = 10; t < 265; ++t)); do points+="${points:+;}$((t / 10)),$((t % 10))"; done
cli_cmd=("$cli" --decimal-separator , --method 0 --tables --preset 0 --points "$points"
         --set ob_min=100 --set ob_max=10000 --set ob_step=39 "$log")
awk_cmd=(awk -F';' '{ s += $3 } END { print s }' "$log")

now_ns() { date +%s%N; }
# Wall time of one run in microseconds, output to /dev/null.
run_us() {
  local t0 t1
  t0=$(now_ns)
  "$@" > /dev/null
  t1=$(now_ns)
  echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One run of each first: the file in the page cache, the programs loaded.
"${cli_cmd[@]}" > /dev/null
"${awk_cmd[@]}" > /dev/null

cli_times=() awk_times=()
for ((i = 0; i < reps; ++i)); do
  cli_times+=("$(run_us "${cli_cmd[@]}")")
  awk_times+=("$(run_us "${awk_cmd[@]}")")
done
cli_med=$(printf '%s\n' "${cli_times[@]}" | median)
awk_med=$(printf '%s\n' "${awk_times[@]}" | median)

read -r cli_rss cli_faults < <(/usr/bin/time -f '%M %R' "${cli_cmd[@]}" 2>&1 > /dev/null | tail -n 1)
read -r awk_rss awk_faults < <(/usr/bin/time -f '%M %R' "${awk_cmd[@]}" 2>&1 > /dev/null | tail -n 1)

echo "log: $(wc -l < "$log") lines, $(stat -c %s "$log") bytes; $reps runs of each, alternating"
echo "veltaro-cli runs (ms): $(printf '%s\n' "${cli_times[@]}" | awk '{ printf "%s%.1f", (NR > 1 ? " " : ""), $1 / 1000 }')"
echo "awk runs (ms):         $(printf '%s\n' "${awk_times[@]}" | awk '{ printf "%s%.1f", (NR > 1 ? " " : ""), $1 / 1000 }')"
awk -v c="$cli_med" -v a="$awk_med" 'BEGIN {
  printf "median: veltaro-cli %.1f ms, awk %.1f ms, ratio %.2f\n", c / 1000, a / 1000, c / a
}'
echo "veltaro-cli: max RSS ${cli_rss} KiB, ${cli_faults} minor page faults"
echo "awk:         max RSS ${awk_rss} KiB, ${awk_faults} minor page faults"
