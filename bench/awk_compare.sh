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

# The log: a drive whose speed (150 to 9950 rpm) and load (0 to 1) wander as
# two independent bounded random walks, so every speed meets every load;
# stretches of 4096 rows alternate between petrol (gas time 0) and gas, petrol
# first: 131072 records of each. Columns GIRI;BENZ;GAS;MAP, decimal commas, LF
# line ends. A Park-Miller generator with integer steps that doubles hold
# exactly keeps the bytes the same for every awk.
awk -v rows=262144 -v stretch=4096 'BEGIN {
  seed = 20261215
  print "GIRI;BENZ;GAS;MAP"
  v = 850; load = 0.3
  for (i = 0; i < rows; i++) {
    v += next_int(181) - 90
    if (v < 150) v = 150; else if (v > 9950) v = 9950
    load += (next_int(8001) - 4000) / 100000
    if (load < 0) load = 0; else if (load > 1) load = 1
    petrol = int(i / stretch) % 2 == 0
    benz = 1.0 + 25.4 * (petrol ? load : load * 1.01) + (next_int(100) - 50) / 1000
    map = 0.15 + 0.85 * load + next_int(100) / 10000
    line = sprintf("%d;%.2f;%.2f;%.2f", v, benz, petrol ? 0 : benz * 1.18, map)
    gsub(/\./, ",", line)
    print line
  }
}
function next_int(n) {
  seed = (seed * 48271) % 2147483647
  return seed % n
}' > "$log"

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
