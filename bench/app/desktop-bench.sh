#!/usr/bin/env bash
# Measures the program from outside on a real X server (Xvfb at 96 DPI with openbox):
#   - start: from exec to the calculator window being managed by the window manager;
#   - table: from the Ctrl+T key event to the table window being managed;
#   - memory: peak resident size (VmHWM) with both windows open and every element hovered;
#   - CPU: time the process has spent on a CPU once its window is managed, all threads together.
# Beside it, in the same runs, the floor: an empty Qt Widgets window with a menu bar
# (bench/app/floor.cpp), started and measured the same way just before each Tessaro start, so
# that the ratio holds however loaded the machine is.
# Each figure is the median over RUNS fresh starts (empty settings store each time), with the
# smallest and largest value beside it. Reported, not asserted; not run by CTest.
#
#   bench/app/desktop-bench.sh [PROGRAM] [RUNS] [FLOOR]
#   (default: build/src/app/tessaro, 7 runs, build/bench/app/bench_app_floor)
# Conditions are handed to eval in single quotes.
# shellcheck disable=SC2016
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../tests/e2e/xsession.sh
source "$root/tests/e2e/xsession.sh"

program=${1:-"$root/build/src/app/tessaro"}
runs=${2:-7}
floor=${3:-"$root/build/bench/app/bench_app_floor"}
[ -x "$program" ] || { echo "no program at $program (build the tessaro target first)" >&2; exit 2; }
[ -x "$floor" ] || { echo "no floor program at $floor (build bench_app_floor first)" >&2; exit 2; }
xs_require Xvfb openbox xdotool xprop xwininfo xdpyinfo

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-bench.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$XS_WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

xs_start_x || exit 1
xs_start_wm || exit 1

# Every change of the window manager's client list, stamped with the time it was seen. The
# window manager adds a window to the list as it takes it on, just before showing it.
stamp_lines() {
  local line
  while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done <"$1"
}
mkfifo "$XS_WORK/clients.fifo"
# Held open for reading and writing here, so that neither end blocks when it opens.
exec 5<>"$XS_WORK/clients.fifo"
xs_spawn stamp_lines "$XS_WORK/clients.fifo" >"$XS_WORK/clients.log"
xs_spawn stdbuf -oL xprop -root -spy _NET_CLIENT_LIST >&5
xs_wait_for 30 test -s "$XS_WORK/clients.log" || { echo "xprop -spy did not start" >&2; exit 1; }

now_us() { echo "${EPOCHREALTIME/./}"; }

# Microseconds of CPU time of the process so far, summed over its threads (schedstat counts in
# nanoseconds, unlike the clock ticks of /proc/PID/stat).
cpu_us() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d\n", ns / 1000}'
}

# Microseconds from the given start to the first client-list change after it that holds the
# window (decimal id).
managed_after() {
  local start=$1 win hex
  win=$2
  hex=$(printf '0x%x' "$win")
  awk -v start="$start" -v hex="$hex" '
    $1 >= start { for (i = 2; i <= NF; i++) { w = $i; sub(/,$/, "", w); if (w == hex) { print $1 - start; exit } } }
  ' "$XS_WORK/clients.log"
}

# Median, smallest and largest of numbers in microseconds, printed in milliseconds.
summary() {
  sort -n | awk '{v[NR] = $1} END {
    if (NR == 0) { print "no data"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %7.1f ms   min %7.1f ms   max %7.1f ms   (%d runs)\n", m / 1000, v[1] / 1000, v[NR] / 1000, NR }'
}

summary_kib() {
  sort -n | awk '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %7.1f MiB   min %7.1f MiB   max %7.1f MiB   (%d runs)\n", m / 1024, v[1] / 1024, v[NR] / 1024, NR }'
}

# Starts the floor program once: its start time and peak memory once its window is managed.
floor_run() {
  local t0 pid win
  t0=$(now_us)
  xs_spawn "$floor" >>"$XS_WORK/floor.log" 2>&1
  pid=$XS_LAST_PID
  win=$(xs_find_window '^Floor$' 90) || { echo "run $run: no floor window" >&2; exit 1; }
  xs_wait_for 30 eval '[ -n "$(managed_after "$t0" "$win")" ]'
  managed_after "$t0" "$win" >>"$XS_WORK/floor_start"
  cpu_us "$pid" >>"$XS_WORK/floor_cpu"
  xs_wait_for 30 xs_is_active "$win" || xs_activate "$win" || true
  awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" >>"$XS_WORK/floor_hwm"
  kill -TERM "$pid" 2>/dev/null
  xs_wait_for 30 eval '! kill -0 "$pid" 2>/dev/null'
  wait "$pid" 2>/dev/null
}

# Median of the first file divided by the median of the second.
ratio() {
  awk 'FNR == 1 { f++ } { v[f, FNR] = $1; n[f] = FNR } END {
    for (k = 1; k <= 2; k++) {
      c = n[k]; for (i = 1; i <= c; i++) a[i] = v[k, i]
      for (i = 2; i <= c; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
      m[k] = (c % 2) ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2
    }
    printf "%.2fx\n", m[1] / m[2] }' "$1" "$2"
}

for figure in start table hwm hwm_calc cpu floor_start floor_hwm floor_cpu; do : >"$XS_WORK/$figure"; done
for run in $(seq "$runs"); do
  export XDG_CONFIG_HOME="$XS_WORK/config-$run"
  mkdir -p "$XDG_CONFIG_HOME"
  floor_run

  t0=$(now_us)
  xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
  pid=$XS_LAST_PID
  calc=$(xs_find_window '^Tessaro$' 90) || { echo "run $run: no calculator window" >&2; exit 1; }
  xs_wait_for 30 eval '[ -n "$(managed_after "$t0" "$calc")" ]'
  managed_after "$t0" "$calc" >>"$XS_WORK/start"
  cpu_us "$pid" >>"$XS_WORK/cpu"
  xs_wait_for 30 xs_is_active "$calc" || xs_activate "$calc" || { echo "run $run: calculator not active" >&2; exit 1; }
  awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" >>"$XS_WORK/hwm_calc"

  t1=$(now_us)
  xdotool key ctrl+t
  table=$(xs_find_window '^Periodic Table of The Elements$' 90) || { echo "run $run: no table window" >&2; exit 1; }
  xs_wait_for 30 eval '[ -n "$(managed_after "$t1" "$table")" ]'
  managed_after "$t1" "$table" >>"$XS_WORK/table"

  # Both windows open; the pointer passes over every element so that the info panel has shown
  # each element's data and picture once.
  read -r tx ty < <(xs_client_origin "$table")
  read -r _ th < <(xs_client_size "$table")
  face_top=$((ty + th - 314))
  while read -r _ left top; do
    xdotool mousemove $((tx + (left + 217) / 15)) $((face_top + (top + 210) / 15))
  done < <(sed -n '/kElementPlaces{{/,/^}};/ s/^ *{"\([A-Za-z]*\)", *\([0-9]*\), *\([0-9]*\),.*/\1 \2 \3/p' \
    "$root/src/table/TableLayout.cpp")
  # The moves are handled after xdotool has sent them: read the peak once it has stopped
  # growing for a second (at most ten seconds).
  hwm=0
  for _ in $(seq 10); do
    sleep 1
    now=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    [ "$now" = "$hwm" ] && break
    hwm=$now
  done
  echo "$hwm" >>"$XS_WORK/hwm"

  kill -TERM "$pid" 2>/dev/null
  xs_wait_for 30 eval '! kill -0 "$pid" 2>/dev/null'
  wait "$pid" 2>/dev/null
  printf '.' >&2
done
echo >&2

echo "Tessaro under Xvfb 1280x1024x24 at 96 DPI with openbox; $(nproc) cores; $(uname -r)"
echo "program: $program"
echo "floor:   $floor"
printf 'start to calculator window managed:  '
summary <"$XS_WORK/start"
printf 'start to floor window managed:       '
summary <"$XS_WORK/floor_start"
printf 'start, calculator against floor:      %s\n' "$(ratio "$XS_WORK/start" "$XS_WORK/floor_start")"
printf 'CPU time to calculator managed:      '
summary <"$XS_WORK/cpu"
printf 'CPU time to floor managed:           '
summary <"$XS_WORK/floor_cpu"
printf 'CPU time, calculator against floor:   %s\n' "$(ratio "$XS_WORK/cpu" "$XS_WORK/floor_cpu")"
printf 'Ctrl+T to table window managed:      '
summary <"$XS_WORK/table"
printf 'peak memory, calculator only (VmHWM): '
summary_kib <"$XS_WORK/hwm_calc"
printf 'peak memory, floor window (VmHWM):    '
summary_kib <"$XS_WORK/floor_hwm"
printf 'peak memory, both windows (VmHWM):    '
summary_kib <"$XS_WORK/hwm"
