#!/usr/bin/env bash
# Runs veltaro-cli.exe under Wine and the Linux veltaro-cli on the same inputs and
# compares standard output, standard error, exit status and every file written,
# byte for byte. The two clock lines of a run and the time in the export's title
# are masked; the decimal separator is pinned.
# Usage: compare-cli.sh LINUX_CLI WINDOWS_CLI   (prints "N identical, M differ")
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
linux_cli="$(realpath "$1")"
windows_cli="$(realpath "$2")"
wine_run="$root/scripts/windows/wine-run.sh"
fx="$root/tests/fixtures"
rw="$fx/realworld"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each case: a name, the inputs to copy (SOURCE=NAME separated by ';'; NAME may hold
# a backslash: a folder on Windows, one file name on Linux), then the arguments.
cases=(
  "m0 two trips|$fx/run/trip_a.csv=trip_a.csv;$fx/run/trip_b.txt=trip_b.txt|--decimal-separator , --method 0 --tables --counts --export map.txt trip_a.csv trip_b.txt"
  "m1 two trips|$fx/run/trip_a.csv=trip_a.csv;$fx/run/trip_b.txt=trip_b.txt|--decimal-separator . --method 1 --tables --counts --export map.txt trip_a.csv trip_b.txt"
  "m0 import fixtures|$fx/import/gas_pressure_mbar.txt=a.txt;$fx/import/gas_row_rules.csv=b.csv;$fx/import/gas_two_gas_rows_cr.csv=c.csv;$fx/import/gas_no_pressure_column.csv=d.csv|--decimal-separator , --method 0 --tables a.txt b.csv c.csv d.csv"
  "m1 narrow windows|$fx/run/trip_a.csv=trip_a.csv|--decimal-separator , --method 1 --set dm_vprysk=0,1 --set dp_oboroty=50 --points 2;3;4;5 --tables trip_a.csv"
  "m2 trims|$fx/cli/ecu_trims.csv=ecu.csv|--decimal-separator , --method 2 --tables --counts --export map.txt ecu.csv"
  "m2 scanner ratios|$fx/import/ecu_scanner_ratios.csv=ecu.csv|--decimal-separator , --method 2 --tables ecu.csv"
  "m3 pair|$fx/cli/gas_pair.csv=gas.csv;$fx/cli/ecu_pair.csv=ecu.csv|--decimal-separator , --method 3 --tables --counts gas.csv ecu.csv"
  "cyrillic names|$fx/run/trip_a.csv=поездка_а.csv;$fx/run/trip_b.txt=поездка_б.txt|--decimal-separator , --method 0 --tables --export карта.txt поездка_а.csv поездка_б.txt"
  "backslash path|$fx/run/trip_a.csv=логи\\trip_a.csv|--decimal-separator , --method 0 --tables логи\\trip_a.csv"
  "missing file|$fx/run/trip_a.csv=trip_a.csv|--decimal-separator , --method 0 nosuch.csv trip_a.csv"
  "unknown option|$fx/run/trip_a.csv=trip_a.csv|--decimal-separator , -x trip_a.csv"
  "help||--help"
  "version||--version"
  "polish m0|$fx/run/trip_a.csv=trip_a.csv;$fx/run/trip_b.txt=trip_b.txt|--lang pl --decimal-separator , --method 0 --tables trip_a.csv trip_b.txt"
  "ukrainian m2|$fx/cli/ecu_trims.csv=ecu.csv|--lang uk --decimal-separator , --method 2 --counts ecu.csv"
  "english usage error|$fx/run/trip_a.csv=trip_a.csv|--lang=en --method 9 trip_a.csv"
  "polish help||--lang pl --help"
)
for f in "$rw"/*.csv; do
  base="$(basename "$f")"
  cases+=("m2 $base|$f=log.csv|--decimal-separator , --method 2 --tables --counts log.csv")
  cases+=("columns $base|$f=log.csv|--decimal-separator , --method 2 --list-columns log.csv")
done

mask() {  # the clock lines of a run, in each of veltaro-cli's languages
  sed -E -e 's/^(Начало|Start|Początek|Початок): .*/\1: <time>/' \
    -e 's/^(Завершение|Finished|Zakończenie|Завершення): .*/\1: <time>/'
}

run_side() {  # SIDE DIR FILES ARGS...
  local side="$1" dir="$2" files="$3"
  shift 3
  mkdir -p "$dir/in"
  local entries=()
  IFS=";" read -r -a entries <<<"$files"
  for entry in "${entries[@]}"; do
    [ -n "$entry" ] || continue
    local src="${entry%%=*}" name="${entry#*=}"
    if [ "$side" = windows ] && [[ "$name" == *\\* ]]; then
      mkdir -p "$dir/in/${name%%\\*}"
      cp "$src" "$dir/in/${name%%\\*}/${name#*\\}"
    else
      cp "$src" "$dir/in/$name"
    fi
  done
  local status
  if [ "$side" = linux ]; then
    (cd "$dir/in" && "$linux_cli" "$@" >"$dir/stdout" 2>"$dir/stderr")
    status=$?
  else
    (cd "$dir/in" && "$wine_run" "$windows_cli" "$@" >"$dir/stdout" 2>"$dir/stderr")
    status=$?
  fi
  echo "$status" >"$dir/status"
  mask <"$dir/stdout" >"$dir/stdout.masked"
  # Files written by the run, with the export's title time masked.
  for out in "$dir"/in/*.txt; do
    [ -f "$out" ] || continue
    case "$out" in */a.txt | */trip_b.txt | */поездка_б.txt) continue ;; esac
    sed -e '1s/[0-9][0-9]\.[0-9][0-9]\.[0-9]\{4\} [0-9][0-9]:[0-9][0-9]\(:[0-9][0-9]\)\?/<time>/' "$out" >"$dir/$(basename "$out").masked"
  done
}

same=0
differ=0
for c in "${cases[@]}"; do
  IFS='|' read -r name files args <<<"$c"
  d="$work/$((same + differ))"
  read -r -a argv <<<"$args"
  run_side linux "$d/linux" "$files" "${argv[@]}"
  run_side windows "$d/windows" "$files" "${argv[@]}"
  ok=1
  for part in stdout.masked stderr status; do
    cmp -s "$d/linux/$part" "$d/windows/$part" || { ok=0; echo "differ: $name ($part)"; diff <(head -c 4000 "$d/linux/$part") <(head -c 4000 "$d/windows/$part") | head -n 10; }
  done
  for m in "$d"/linux/*.txt.masked; do
    [ -f "$m" ] || continue
    cmp -s "$m" "$d/windows/$(basename "$m")" || { ok=0; echo "differ: $name ($(basename "$m"))"; }
  done
  if [ "$ok" -eq 1 ]; then same=$((same + 1)); else differ=$((differ + 1)); fi
done
echo "veltaro-cli under Wine against Linux: $same identical, $differ differ (of $((same + differ)))"
[ "$differ" -eq 0 ]
