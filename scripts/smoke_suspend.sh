#!/usr/bin/env bash
# Suspend and resume in the real window: a new game is played to the first page of the
# tutorial battle's script; then
#   (g) Escape ends the program, the next start asks whether to resume, and a left click
#       shows the same screen again;
#   (h) the same after the program is killed with SIGKILL on that page (the battle was
#       written when it started).
# Called by scripts/smoke.sh with the X display, the run folder and the work folder set
# up; it may also run alone against a display of its own:
#   scripts/smoke_suspend.sh RUN_DIR WORK_DIR
set -euo pipefail

run_dir=$1
work=$2
[ -n "${DISPLAY:-}" ] || { echo "smoke_suspend: no X display" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

source "$(dirname "$0")/check_lib.sh"

game_pid=
window=
cleanup() { if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

find_window() { window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1); [ -n "$window" ]; }
# A start that finds no window is tried once more: on a loaded machine a game has been
# seen to miss the X server once. What the server answers then goes to the log.
start_game() {
  local attempt
  for attempt in 1 2; do
    (cd "$run_dir" && exec ./valnesta) >>"$work/suspend_game.log" 2>&1 &
    game_pid=$!
    window=
    wait_for 20 find_window && return 0
    echo "smoke_suspend: no window (attempt $attempt); the display answers:" \
      "$(xdotool getdisplaygeometry 2>&1)" >>"$work/suspend_game.log"
    stop_game
  done
  return 1
}
game_ended() { [ ! -e "/proc/$game_pid" ] || [ "$(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null)" = Z ]; }
end_wait() { if wait_for "$1" game_ended; then wait "$game_pid" 2>/dev/null || true; game_pid=; return 0; fi; return 1; }

stop_game() { if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; end_wait 10 || true; fi; }
screenshot() { timeout 10 import -window "$window" "$work/$1.png" 2>/dev/null; }
click() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.15; xdotool click 1; sleep "${3:-0.4}"; }
not_black() { [ "$(convert "$1" -colorspace Gray -format '%[fx:mean > 0.03 ? 1 : 0]' info:)" = 1 ]; }
# Pixels that differ between two pictures of the window, in thousandths.
differ() { { compare -metric AE -fuzz 4% "$1" "$2" null: 2>&1 || true; } | awk '{printf "%d", $1 * 1000 / (800 * 600)}'; }
# The title's question box (160, 80, 480 x 250): its frame's left edge, 3 pixels left.
question_shown() {
  screenshot question
  [ "$(convert "$work/question.png" -crop 1x200+157+100 +repage -fx 'r > 0.7 && g > 0.65 && b > 0.5 ? 1 : 0' \
        -format '%[fx:mean > 0.95 ? 1 : 0]' info:)" = 1 ]
}
cell_x() { echo $((64 + 42 * $1)); }
cell_y() { echo $((39 + 12 * $1)); }

# From the title to the first page of the tutorial battle's script: the story's 18 pages,
# the sortie of three members facing up, 戦闘開始 twice.
to_battle_page() {
  sleep 3
  click 700 590 1              # the intro ends
  click 400 375 4              # ニューゲーム (the menu's first row); the story fades in
  for _ in $(seq 18); do click 400 470 0.9; done
  sleep 2
  local row=0
  for cell in "8 18" "6 18" "10 18"; do
    set -- $cell
    click 30 $((15 + 15 * row + 7))
    click "$(cell_x "$1")" "$(cell_y "$2")"
    click "$(cell_x "$1")" "$(cell_y $(($2 - 2)))"
    row=$((row + 1))
  done
  click 30 $((15 + 15 * 6 + 7))
  click 30 $((15 + 15 * 6 + 7)) 2
  # The pointer rests on the message window, off the field.
  xdotool mousemove --window "$window" 400 470
  sleep 1
}

# Starts the game, answers the question with a left click and compares the battle page
# with the picture taken before the program ended.
resume_and_compare() {
  local label=$1 before=$2
  if ! start_game; then fail "$label no window at the next start"; stop_game; return; fi
  if wait_for 20 question_shown; then pass "$label the next start asks whether to resume"
  else fail "$label no question at the next start"; stop_game; return; fi
  click 400 200 2
  xdotool mousemove --window "$window" 400 470
  sleep 1
  screenshot "resumed_$label"
  local d
  d=$(differ "$work/$before.png" "$work/resumed_$label.png")
  if not_black "$work/resumed_$label.png" && [ "$d" -le 20 ]; then
    pass "$label a left click shows the same screen ($d/1000 pixels differ)"
  else
    fail "$label the resumed screen differs ($d/1000 pixels)"
  fi
  # Held until the program ends: a tap can fall between two frames' looks at the key.
  xdotool keydown Escape
  end_wait 10 || { fail "$label the resumed game did not end on Escape"; stop_game; }
  xdotool keyup Escape 2>/dev/null || true
}

rm -f "$run_dir/playdata/suspend.dat"
# (g) Escape on the page.
if start_game; then
  to_battle_page
  screenshot page_before_escape
  xdotool keydown Escape
  end_wait 10 || fail "(g) Escape did not end the program"
  xdotool keyup Escape 2>/dev/null || true
  if [ -s "$run_dir/playdata/suspend.dat" ]; then pass "(g) Escape wrote the suspend file"
  else fail "(g) no suspend file after Escape"; fi
  resume_and_compare "(g)" page_before_escape
else
  fail "(g) no game window"
fi

# (h) SIGKILL on the page of a new game.
rm -f "$run_dir/playdata/suspend.dat"
if start_game; then
  to_battle_page
  screenshot page_before_kill
  kill -KILL "$game_pid"
  end_wait 10 || true
  if [ -s "$run_dir/playdata/suspend.dat" ]; then pass "(h) the battle was on disk when the program was killed"
  else fail "(h) no suspend file after SIGKILL"; fi
  resume_and_compare "(h)" page_before_kill
else
  fail "(h) no game window"
fi

exit $((failures > 0))
