#!/usr/bin/env bash
# The settings store under the real program on a real X server (Xvfb at 96 DPI with openbox):
#
#   store.sh MODE PROGRAM
#
#   special  the store is a FIFO, a socket or a 2 GiB sparse file: the calculator appears as on a
#            normal start, with one warning and a peak memory within 10 MiB of a normal start,
#            and the file is left as it was;
#   copies   two copies close at once, 25 times: one changed the colour scheme in its table, the
#            other, without a table, switched automatic mode on; both values must be stored;
#   kills    60 closes cut short by a second signal 1-300 ms after the first (every fourth one
#            by SIGKILL), then a normal start and close: no temporary or lock file is left;
#   home     HOME unset: the store goes to the home folder the password database names, and
#            without one nothing is stored, with one warning.
#
# Times to the window and peak memory are printed for the record, not checked against a clock.
# Exits 0 when every check passed, 1 on the first failed check, 77 when the tools are missing.
# E2E_KEEP=1 keeps the work folder.
# shellcheck disable=SC2016

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 2 2 $# "$0 special|copies|kills|home PROGRAM"
mode=$1
program=$2

# The password database read from files of the test's own (libnss-wrapper).
NSS_WRAPPER=$(find /usr/lib /usr/lib64 -name libnss_wrapper.so -print -quit 2>/dev/null)
if [ "$mode" = home ] && [ -z "$NSS_WRAPPER" ]; then
  echo "SKIPPED: libnss_wrapper.so is missing (scripts/install-deps.sh installs libnss-wrapper)"
  exit "$XS_SKIP"
fi

xs_session store xdotool xprop xwininfo import md5sum python3 truncate
PATIENCE=60
readonly config="$XDG_CONFIG_HOME"
readonly store="$config/$SETTINGS_NAME"
xdotool mousemove 1270 1010

# --- helpers ---------------------------------------------------------------------------------

# Milliseconds since the epoch.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Prints the id of a visible window of the process whose title matches the regex, waiting up to
# PATIENCE seconds.
window_of() {
  local pid=$1 regex=$2 id deadline=$((SECONDS + PATIENCE))
  while :; do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$regex" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Highest resident memory of a running process so far, in KiB.
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# Lines of a log that speak of the settings store.
store_lines() { grep -c '^Settings ' "$1"; }

# What temporary or lock files lie beside the store, one a line.
leftovers() {
  find "$config" -mindepth 1 -maxdepth 1 \( -name '.tessaro-settings-*' -o -name '*.lock' \
    -o -name 'Ostrin Tessaro.ini.?*' \) -printf '%f\n'
}

# --- special: the store is not a regular file of a sane size -----------------------------------

# Starts the program on whatever is in place of the store, waits for the calculator, records the
# time to its window and the peak memory so far, closes it by SIGTERM. Sets shown_ms, peak and
# start_warnings; the log is $XS_WORK/NAME.log.
start_and_close() {
  local name=$1 log="$XS_WORK/$1.log" begun pid
  begun=$(now_ms)
  xs_spawn "$program" >"$log" 2>&1
  pid=$XS_LAST_PID
  window_of "$pid" "$CALC_TITLE" >/dev/null ||
    fail "$name: no calculator window within $PATIENCE s"
  shown_ms=$(($(now_ms) - begun))
  peak=$(peak_kib "$pid")
  start_warnings=$(store_lines "$log")
  kill -TERM "$pid"
  await_exit "$pid" || fail "$name: the program did not end after SIGTERM"
  [ "$exit_code" = 0 ] || fail "$name: the program ended with $exit_code after SIGTERM"
}

run_special() {
  step "a normal start, for comparison"
  printf '[profile]\nCLeft=1500\nCTop=1500\n' >"$store"
  start_and_close normal
  [ "$start_warnings" = 0 ] || fail "a normal start warned about the store"
  local normal_peak=$peak
  pass "normal: window after $shown_ms ms, peak memory $normal_peak KiB"

  local kind what
  for kind in fifo socket sparse; do
    rm -rf "$store"
    case "$kind" in
      fifo)
        mkfifo "$store"
        what="a FIFO"
        ;;
      socket)
        python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$store"
        what="a socket"
        ;;
      sparse)
        truncate -s 2G "$store"
        what="larger than 1 MiB"
        ;;
    esac
    step "the store is $kind"
    start_and_close "$kind"
    [ "$start_warnings" = 1 ] ||
      fail "$kind: $start_warnings warnings about the store before the window, not one"
    grep -q "^Settings store .* cannot be read: it is $what" "$XS_WORK/$kind.log" ||
      fail "$kind: the warning does not say that the store is $what"
    [ $((peak - normal_peak)) -le 10240 ] ||
      fail "$kind: peak memory $peak KiB, $((peak - normal_peak)) KiB above a normal start"
    case "$kind" in
      fifo) [ -p "$store" ] || fail "the FIFO was replaced" ;;
      socket) [ -S "$store" ] || fail "the socket was replaced" ;;
      sparse) [ "$(stat -c %s "$store")" = $((2 * 1024 * 1024 * 1024)) ] ||
        fail "the sparse file changed size" ;;
    esac
    pass "$kind: window after $shown_ms ms, peak memory $peak KiB (normal start" \
      "$((peak - normal_peak)) KiB from it), $start_warnings warning at the start," \
      "$(store_lines "$XS_WORK/$kind.log") with the close's, the file left as it was"
  done
}

# --- copies: two copies of the program close at once -----------------------------------------

readonly ROUNDS=25

# Waits until a window shows something other than the given checksum.
wait_picture_change() {
  local win=$1 before=$2
  xs_wait_for "$PATIENCE" eval '[ "$(picture_of '"$win"')" != '"$before"' ]'
}

run_copies() {
  local round lost=0 closes=0
  for ((round = 1; round <= ROUNDS; round++)); do
    cat >"$store" <<'EOF'
[profile]
CLeft=1500
CTop=1500
TLeft=7500
TTop=3000
auto=False
crystal=False
elements=True
intable=0
value=1
EOF
    xs_spawn "$program" >"$XS_WORK/copy-a.log" 2>&1
    local a=$XS_LAST_PID
    xs_spawn "$program" >"$XS_WORK/copy-b.log" 2>&1
    local b=$XS_LAST_PID
    local calc_a calc_b table_a before
    calc_a=$(window_of "$a" "$CALC_TITLE") || fail "round $round: copy A showed no calculator"
    calc_b=$(window_of "$b" "$CALC_TITLE") || fail "round $round: copy B showed no calculator"

    # Copy A opens its table and chooses scheme 3 there.
    xs_activate "$calc_a" || fail "round $round: copy A's calculator cannot be activated"
    xdotool key ctrl+t
    table_a=$(window_of "$a" "$TABLE_TITLE") || fail "round $round: Ctrl+T showed no table"
    xs_activate "$table_a" || fail "round $round: copy A's table cannot be activated"
    before=$(picture_of "$table_a")
    xdotool key ctrl+F3
    wait_picture_change "$table_a" "$before" || fail "round $round: Ctrl+F3 changed nothing"

    # Copy B, without a table, types H and switches automatic mode on, which shows its mass.
    xs_activate "$calc_b" || fail "round $round: copy B's calculator cannot be activated"
    before=$(picture_of "$calc_b")
    xdotool type H
    wait_picture_change "$calc_b" "$before" || fail "round $round: typing showed nothing"
    before=$(picture_of "$calc_b")
    xdotool key ctrl+m
    wait_picture_change "$calc_b" "$before" || fail "round $round: Ctrl+M calculated nothing"

    kill -TERM "$a" "$b"
    local code_a code_b
    await_exit "$a" || fail "round $round: copy A did not end"
    code_a=$exit_code
    await_exit "$b" || fail "round $round: copy B did not end"
    code_b=$exit_code
    [ "$code_a$code_b" = 00 ] || fail "round $round: the copies ended with $code_a and $code_b"
    closes=$((closes + 2))
    local scheme auto
    scheme=$(setting profile value)
    auto=$(setting profile auto)
    [ "$scheme" = 3 ] || lost=$((lost + 1))
    [ "$auto" = True ] || lost=$((lost + 1))
    echo "      round $round: value=$scheme (copy A's 3), auto=$auto (copy B's True)"
    [ "$(setting profile TLeft)/$(setting profile CLeft)" = 7500/1500 ] ||
      fail "round $round: a place nobody changed moved: $(cat "$store")"
    grep -q '^Settings ' "$XS_WORK/copy-a.log" "$XS_WORK/copy-b.log" &&
      fail "round $round: a copy warned about the store"
  done
  [ -z "$(leftovers)" ] || fail "left beside the store: $(leftovers | tr '\n' ' ')"
  [ "$lost" = 0 ] || fail "$lost of $((2 * ROUNDS)) changed values lost in $closes closes"
  pass "$closes closes, two at a time: 0 of $((2 * ROUNDS)) changed values lost"
}

# --- kills: a close cut short ------------------------------------------------------------------

readonly KILLS=60

run_kills() {
  local i pid gap second after_kills
  for ((i = 1; i <= KILLS; i++)); do
    # Each close has something to store: the store is missing or holds a damaged value.
    if ((i % 2)); then
      rm -f "$store"
    else
      printf '[profile]\nauto=maybe\nCLeft=1500\n' >"$store"
    fi
    xs_spawn "$program" >>"$XS_WORK/kills.log" 2>&1
    pid=$XS_LAST_PID
    # Every third close is asked for while the program is still starting.
    if ((i % 3 == 0)); then
      sleep "0.$(printf '%03d' $((RANDOM % 600)))"
    else
      window_of "$pid" "$CALC_TITLE" >/dev/null || fail "run $i: no calculator window"
    fi
    # The close writes in its first milliseconds: half the second signals aim there.
    if ((i % 2)); then gap=$((RANDOM % 300 + 1)); else gap=$((RANDOM % 8 + 1)); fi
    second=TERM
    ((i % 4 == 0)) && second=KILL
    kill -TERM "$pid" 2>/dev/null
    sleep "$(printf '0.%03d' "$gap")"
    kill -"$second" "$pid" 2>/dev/null
    await_exit "$pid" || fail "run $i: the program did not end"
  done
  after_kills=$(leftovers | tr '\n' ' ')
  pass "$KILLS closes cut short; beside the store before the next start:" \
    "$(leftovers | wc -l) temporary or lock files ${after_kills}"

  step "a normal start and close"
  # What a SIGKILL at the worst moment leaves, made sure of: the work folder of a process that is
  # gone and the temporary file of a replacement of the store.
  true &
  local gone=$!
  wait "$gone"
  mkdir "$config/.tessaro-settings-$gone-aB3dE9"
  printf '[profile]\nCLeft=1\n' >"$config/.tessaro-settings-$gone-aB3dE9/new-Xy12Zw.ini"
  printf '[profile]\nCLeft=1\n' >"$store.Qw7rTy"
  xs_spawn "$program" >"$XS_WORK/normal.log" 2>&1
  pid=$XS_LAST_PID
  window_of "$pid" "$CALC_TITLE" >/dev/null || fail "no calculator window after the kills"
  kill -TERM "$pid"
  await_exit "$pid" || fail "the normal close did not end"
  [ "$exit_code" = 0 ] || fail "the normal close ended with $exit_code"
  [ -z "$(leftovers)" ] || fail "left beside the store: $(leftovers | tr '\n' ' ')"
  [ "$(setting profile auto)" = False ] || fail "the normal close stored no auto: $(cat "$store")"
  pass "nothing is left beside the store, and the close stored its values"
}

# --- home: HOME unset --------------------------------------------------------------------------

# Runs the program with HOME and XDG_CONFIG_HOME unset and the password database read from
# $XS_WORK/passwd (without binding libc deeply, which the sanitizers cannot run with); sets
# start_warnings.
start_without_home() {
  local name=$1 log="$XS_WORK/$1.log" pid
  printf 'root:x:%s:\n' "$(id -g)" >"$XS_WORK/group"
  xs_spawn env -u HOME -u XDG_CONFIG_HOME LD_PRELOAD="$NSS_WRAPPER" \
    NSS_WRAPPER_PASSWD="$XS_WORK/passwd" NSS_WRAPPER_GROUP="$XS_WORK/group" \
    NSS_WRAPPER_DISABLE_DEEPBIND=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$program" >"$log" 2>&1
  pid=$XS_LAST_PID
  window_of "$pid" "$CALC_TITLE" >/dev/null || fail "$name: no calculator window"
  start_warnings=$(store_lines "$log")
  kill -TERM "$pid"
  await_exit "$pid" || fail "$name: the program did not end after SIGTERM"
  [ "$exit_code" = 0 ] || fail "$name: the program ended with $exit_code"
}

run_home() {
  local root_store="/.config/Ostrin Tessaro.ini" root_before
  root_before=$(stat -c %Y "$root_store" 2>/dev/null || echo none)
  step "the password database names a home folder"
  mkdir -p "$XS_WORK/home"
  printf 'tessaro:x:%s:%s:Tessaro test:%s:/bin/sh\n' "$(id -u)" "$(id -g)" "$XS_WORK/home" \
    >"$XS_WORK/passwd"
  start_without_home home
  [ "$start_warnings" = 0 ] || fail "a start with a home folder warned about the store"
  local home_store="$XS_WORK/home/.config/Ostrin Tessaro.ini"
  [ -f "$home_store" ] || fail "nothing was stored in the home folder"
  grep -q '^auto=False$' "$home_store" || fail "the store in the home folder lacks auto"
  pass "stored in the home folder of the password database"

  step "the password database names no home folder for this user"
  rm -rf "${XS_WORK:?}/home"
  printf 'someone:x:%s:%s:Someone else:/nonexistent:/bin/sh\n' $(($(id -u) + 4242)) "$(id -g)" \
    >"$XS_WORK/passwd"
  start_without_home nohome
  [ "$start_warnings" = 1 ] || fail "$start_warnings warnings about the store, not one"
  grep -q '^Settings are not stored: HOME is not set' "$XS_WORK/nohome.log" ||
    fail "the warning does not say why nothing is stored"
  [ "$(store_lines "$XS_WORK/nohome.log")" = 1 ] || fail "the close warned again"
  [ ! -e "$XS_WORK/home" ] || fail "a home folder was made"
  pass "one warning, and nothing stored"

  [ "$(stat -c %Y "$root_store" 2>/dev/null || echo none)" = "$root_before" ] ||
    fail "$root_store was written"
  pass "$root_store untouched"
}

case "$mode" in
  special) run_special ;;
  copies) run_copies ;;
  kills) run_kills ;;
  home) run_home ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "all $mode checks passed"
