# shellcheck shell=bash
# Clipboard helpers for the end-to-end scripts: a marker put on the clipboard first, so that a
# copy that never happened cannot pass for one. Sourced after xsession.sh by a script that
# defines PATIENCE (seconds to wait) and fail (report and stop); not run on its own.

readonly SENTINEL='-- no copy yet --'

clipboard_out() { timeout 10 xclip -o -selection clipboard 2>/dev/null; }
clipboard_is_sentinel() { [ "$(clipboard_out)" = "$SENTINEL" ]; }

# Puts the marker on the clipboard, owned by an xclip of ours until the program takes the
# clipboard over.
clipboard_arm() {
  printf '%s' "$SENTINEL" >"$XS_WORK/sentinel"
  xs_spawn xclip -quiet -selection clipboard -i "$XS_WORK/sentinel" >/dev/null 2>&1
  xs_wait_for "$PATIENCE" clipboard_is_sentinel || fail "could not put a marker on the clipboard"
}

# Waits until the program has put something on the clipboard; writes it to the file given.
clipboard_take() {
  local file=$1 deadline=$((SECONDS + PATIENCE))
  while :; do
    if clipboard_out >"$file" && ! cmp -s "$file" "$XS_WORK/sentinel"; then
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "nothing was copied to the clipboard"
    sleep 0.1
  done
}
