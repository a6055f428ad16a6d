#!/usr/bin/env bash
# Installs the build under a prefix other than the configured one, as a user does into
# ~/.local, and starts the installed program in tmux from an unrelated directory: F1 must
# open the help that install brought, not report it missing.
set -euo pipefail
build=$1
root=$(mktemp -d)
socket=dravlex-relocated-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- screen:" >&2; screen >&2 || true; exit 1; }
screen() { tmux -L "$socket" capture-pane -p; }
# Waits up to 20 s for a line on the screen that matches the extended regular expression.
shows() {
  for _ in $(seq 200); do
    screen | grep -qE -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

prefix=$root/prefix
mkdir "$root/elsewhere"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -f "$prefix/share/dravlex/KLVHELP.HLP" ] || fail "no help file under the prefix"

unset TMUX
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$root/elsewhere" \
  "SHELL=/bin/sh $prefix/bin/dravlex"
shows "Alt-X Exit" || fail "the desktop did not come up"
screen | grep -q "DRAVLEX" && fail "the help's first words are there before F1"
tmux -L "$socket" send-keys F1
shows "DRAVLEX|Could not open help file" || fail "F1 showed nothing"
screen | grep -qF "Could not open help file." && fail "the help file was not found"
tmux -L "$socket" send-keys Escape M-x
echo "help found under $prefix"
