#!/usr/bin/env bash
# CPU time (user + sys) of the worst case of method 0 against an awk pass over
# the same bytes: `veltaro-cli --method 0 --tables` on the 255 x 255 grid over a
# gas-controller log of 262144 rows (scripts/gen/trip_log.awk, about 5.5 MB),
# and `awk -F';' '{ s += $3 }'` over that log. CPU time rather than wall time:
# on a shared machine it is far steadier. The two run in alternating pairs, so
# that a machine slowed by other work slows both alike; the figure to read is
# the median of the pairs' ratios.
#
#   scripts/bench-vs-awk.sh [PATH/TO/veltaro-cli] [PAIRS=9] [LOG_PATH]
#
# With LOG_PATH the log is written there and kept.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/src/cli/veltaro-cli}
pairs=${2:-9}
[[ -x $cli ]] || { echo "not an executable: $cli" >&2; exit 2; }
command -v python3 > /dev/null || { echo "python3 is needed to read the CPU times" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/veltaro_awk.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=${3:-$work/trip.csv}
awk -v rows=262144 -v stretch=4096 -f "$here/gen/trip_log.awk" > "$log"

points=""
for ((t = 10; t < 265; ++t)); do points+="${points:+;}$((t / 10)),$((t % 10))"; done

# The children's CPU time comes from wait4 (microseconds; GNU time prints
# hundredths of a second only).
python3 - "$cli" "$pairs" "$log" "$points" <<'PY'
import os, statistics, subprocess, sys

cli, pairs, log, points = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
cli_cmd = [cli, "--decimal-separator", ",", "--method", "0", "--tables", "--preset", "0", "--points", points,
           "--set", "ob_min=100", "--set", "ob_max=10000", "--set", "ob_step=39", log]
awk_cmd = ["awk", "-F;", "{ s += $3 } END { print s }", log]

def cpu_ms(cmd):
    with open(os.devnull, "wb") as null:
        p = subprocess.Popen(cmd, stdout=null)
        _, status, use = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {cmd[0]}")
    return (use.ru_utime + use.ru_stime) * 1000

cpu_ms(cli_cmd); cpu_ms(awk_cmd)  # the file in the page cache, the programs loaded
cli_t, awk_t = [], []
for _ in range(pairs):
    cli_t.append(cpu_ms(cli_cmd))
    awk_t.append(cpu_ms(awk_cmd))
ratios = [c / a for c, a in zip(cli_t, awk_t)]
print(f"log: {os.path.getsize(log)} bytes; {pairs} alternating pairs; CPU time (user + sys)")
print("veltaro-cli (ms):", " ".join(f"{t:.1f}" for t in cli_t))
print("awk (ms):        ", " ".join(f"{t:.1f}" for t in awk_t))
print("ratio per pair:  ", " ".join(f"{r:.2f}" for r in ratios))
print(f"median: veltaro-cli {statistics.median(cli_t):.1f} ms, awk {statistics.median(awk_t):.1f} ms; "
      f"median ratio {statistics.median(ratios):.2f}")
PY
