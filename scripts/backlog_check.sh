#!/usr/bin/env bash
# The message backlog in the real game window: a virtual X server (Xvfb), the built
# `valnesta` run from a copy of the game folder, xdotool for real pointer and wheel events,
# ImageMagick for the screenshots. After three pages of the first story scene, two turns
# of the wheel away from the player must show two different earlier pages (each marked as
# the backlog), and two turns back must show the current page exactly as before.
#
#   scripts/backlog_check.sh [--game DIR] [--keep DIR]
#     --game DIR  the built game folder (default build/game)
#     --keep DIR  copy the screenshots there for a look
set -euo pipefail
cd "$(dirname "$0")/.."

game_dir=build/game
keep_dir=
while [ $# -gt 0 ]; do
  case $1 in
    --game) game_dir=$2; shift 2 ;;
    --keep) keep_dir=$2; shift 2 ;;
    *) echo "usage: scripts/backlog_check.sh [--game DIR] [--keep DIR]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "backlog: $tool is missing" >&2; exit 1; }
done
[ -x "$game_dir/valnesta" ] || { echo "backlog: no game in $game_dir (build it first)" >&2; exit 1; }
game_dir=$(cd "$game_dir" && pwd)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d "${TMPDIR:-/tmp}/vq-backlog-XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
  # Only the two processes this script started, by their ids.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "$keep_dir" ]; then
    mkdir -p "$keep_dir"
    cp "$work"/*.png "$keep_dir"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/check_lib.sh

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() { [ -s "$work/display" ]; }
wait_for 10 display_ready || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY XAUTHORITY

run_dir="$work/game"
mkdir -p "$run_dir/playdata"
cp "$game_dir/valnesta" "$run_dir/"
cp -r "$game_dir/init" "$run_dir/init"
ln -s "$game_dir/data" "$run_dir/data"
rm -f "$run_dir/init/system.vq"

(cd "$run_dir" && exec ./valnesta) >>"$work/game.log" 2>&1 &
game_pid=$!
window=
find_window() { window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1); [ -n "$window" ]; }
wait_for 20 find_window || { echo "FAIL: no game window"; cat "$work/game.log"; exit 1; }

screenshot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# The message window's name box and text lines, where a page shows.
page_area() { convert "$work/$1.png" -crop 770x290+15+295 +repage "$work/$1_page.png"; }
# Pixels that differ between the page areas of two screenshots.
differ() { compare -metric AE "$work/$1_page.png" "$work/$2_page.png" null: 2>&1 || true; }
# The backlog's mark (gold, 0xFFD700) under the text lines.
marked() { convert "$work/$1.png" -crop 300x30+240+535 +repage -depth 8 txt:- | grep -ci '#FFD700' || true; }
not_black() { [ "$(convert "$work/$1.png" -colorspace Gray -format '%[fx:mean > 0.03 ? 1 : 0]' info:)" = 1 ]; }
title_shown() { screenshot title && not_black title; }
text_shown() {
  screenshot "$1"
  [ "$(convert "$work/$1.png" -crop 460x110+240+405 +repage -colorspace Gray -threshold 80% \
        -format '%[fx:mean > 0.005 ? 1 : 0]' info:)" = 1 ]
}
settle() { sleep 0.6; }

wait_for 20 title_shown || { fail "the title did not appear"; exit 1; }
sleep 2
xdotool mousemove --window "$window" 400 387 click 1   # ニューゲーム
page1() { text_shown page1; }
wait_for 30 page1 || { fail "no first page"; exit 1; }
sleep 1
xdotool mousemove --window "$window" 400 470
for n in 2 3; do
  xdotool click 1
  settle
done
screenshot current; page_area current
xdotool click 4; settle; screenshot back1; page_area back1
xdotool click 4; settle; screenshot back2; page_area back2
xdotool click 5; settle; screenshot forward1; page_area forward1
xdotool click 5; settle; screenshot forward2; page_area forward2

d1=$(differ back1 current); d2=$(differ back2 back1); d3=$(differ forward2 current); d4=$(differ forward1 back1)
echo "backlog: differing pixels back1/current=$d1 back2/back1=$d2 forward2/current=$d3 forward1/back1=$d4"
if [ "$d1" -gt 500 ] && [ "$(marked back1)" -gt 20 ]; then pass "one turn away shows an earlier page, marked"; else fail "one turn away: $d1 pixels, mark $(marked back1)"; fi
if [ "$d2" -gt 500 ] && [ "$(marked back2)" -gt 20 ]; then pass "a second turn away shows another, earlier page"; else fail "second turn away: $d2 pixels"; fi
if [ "$d4" -eq 0 ]; then pass "one turn back shows the page before the current one again"; else fail "one turn back: $d4 pixels differ"; fi
if [ "$d3" -eq 0 ] && [ "$(marked forward2)" -eq 0 ]; then pass "two turns back show the current page unchanged"; else fail "two turns back: $d3 pixels differ"; fi
xdotool click 1; settle; screenshot next; page_area next
d5=$(differ next current)
if [ "$d5" -gt 500 ]; then pass "the next click turns the page as before"; else fail "the next click did not turn the page"; fi

[ "$failures" -eq 0 ] && echo "backlog: all checks passed" || { echo "backlog: $failures check(s) failed"; exit 1; }
