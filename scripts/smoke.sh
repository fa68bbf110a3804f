#!/usr/bin/env bash
# The real game in a real X window, driven by real input events: a virtual X server
# (Xvfb), the built `valnesta` run from a copy of the game folder, xdotool for the pointer
# and keys, ImageMagick for screenshots and pixel checks. Checks that
#   (a) the title appears (the window is not black),
#   (b) the pointer over "ニューゲーム" turns the item's text 0x00FF99,
#   (c) a click on it leads to the story scene's message window,
#   (d) holding Escape writes "sc.png" and the settings file and ends the program,
#   (e) a second run closed through the window manager's close message writes the
#       settings file too,
#   (f) in windows of other shapes (taller, wider, smaller, larger than 4:3), where the
#       picture is letterboxed and scaled, the pointer over the middle of each title item
#       lights that item and no other, and a click on the world map's stage marker (reached
#       by loading a saved game) starts its stage,
#   (g, h) a battle left by Escape or killed is offered at the next start and resumed
#       to the same screen (scripts/smoke_suspend.sh).
# Every wait has a time-out; Xvfb and the game are always ended on the way out.
#
#   scripts/smoke.sh [--game DIR] [--keep DIR]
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
    *) echo "usage: scripts/smoke.sh [--game DIR] [--keep DIR]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import convert identify cc; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
[ -x "$game_dir/valnesta" ] || { echo "smoke: no game in $game_dir (build it first)" >&2; exit 1; }
game_dir=$(cd "$game_dir" && pwd)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d "${TMPDIR:-/tmp}/vq-smoke-XXXXXX")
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

# Without a window manager nothing turns a close request into the message a window
# manager sends when the user closes a window (WM_PROTOCOLS / WM_DELETE_WINDOW); this small
# client sends it. (`xdotool windowclose` destroys the window instead, which the game
# cannot survive, and `windowkill` cuts the client's connection.)
cat >"$work/wm_close.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    Window window = (Window)strtoul(argv[1], NULL, 0);
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
EOF
cc -o "$work/wm_close" "$work/wm_close.c" -lX11

# The X server on a display number it picks itself (free by construction).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() { [ -s "$work/display" ]; }
if ! wait_for 10 display_ready; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY XAUTHORITY
echo "smoke: X display $DISPLAY"

# A copy of the game folder: the executable, its settings and save folders; the content is
# linked (the game only reads it), so sc.png and the settings file land in the copy.
run_dir="$work/game"
mkdir -p "$run_dir"
cp "$game_dir/valnesta" "$run_dir/"
cp -r "$game_dir/init" "$run_dir/init"
mkdir -p "$run_dir/playdata"
ln -s "$game_dir/data" "$run_dir/data"
rm -f "$run_dir/init/system.vq" "$run_dir/sc.png"

window=
start_game() {
  (cd "$run_dir" && exec ./valnesta) >>"$work/game.log" 2>&1 &
  game_pid=$!
  window=
  find_window() { window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1); [ -n "$window" ]; }
  wait_for 20 find_window
}
# Waits for the game to end; its exit status in $game_status.
game_status=
wait_game_end() {
  local seconds=$1
  # Ended: gone, or a zombie that is ours to reap (kill -0 still finds a zombie).
  game_ended() { [ ! -e "/proc/$game_pid" ] || [ "$(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null)" = Z ]; }
  if wait_for "$seconds" game_ended; then
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=
    return 0
  fi
  return 1
}

# Takes a screenshot of the game's window into $work/<name>.png.
screenshot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# Pixels of exactly this colour in a box of a picture.
count_colour() {  # file, geometry WxH+X+Y, colour
  convert "$1" -crop "$2" +repage -depth 8 txt:- | grep -ci "$3" || true
}
# Whether a picture is more than black: its mean brightness above 3 %.
not_black() { [ "$(convert "$1" -colorspace Gray -format '%[fx:mean > 0.03 ? 1 : 0]' info:)" = 1 ]; }
# Whether a window frame's left edge is drawn at x (its box's left): the frame's light
# border line, 3 pixels left of the box, runs unbroken from y over `length` pixels.
frame_edge() {  # file, box x, y, length
  [ "$(convert "$1" -crop "1x$4+$(($2 - 3))+$3" +repage -fx 'r > 0.7 && g > 0.65 && b > 0.5 ? 1 : 0' \
        -format '%[fx:mean > 0.95 ? 1 : 0]' info:)" = 1 ]
}
# The title: more than black, with the menu's window (300, 350, 200 x 175).
title_shown() { screenshot title && not_black "$work/title.png" && frame_edge "$work/title.png" 300 360 150; }
# The story scene's message window: the frames of the message box (15, 360), the face box
# (20, 365) and the skip box (655, 295); the face box is a plain dark blue square (no face
# for the narrator), and the first page's text lines at (242, 410) and below are light.
message_window_shown() {
  screenshot story
  local face text
  face=$(convert "$work/story.png" -crop 150x150+40+390 +repage \
           -format '%[fx:mean.b > 0.15 && mean.b > 2 * mean.r && standard_deviation < 0.02 ? 1 : 0]' info:)
  text=$(convert "$work/story.png" -crop 460x110+240+405 +repage -colorspace Gray -threshold 80% \
           -format '%[fx:mean > 0.005 ? 1 : 0]' info:)
  frame_edge "$work/story.png" 15 370 200 && frame_edge "$work/story.png" 20 370 190 &&
    frame_edge "$work/story.png" 655 300 55 && [ "$face" = 1 ] && [ "$text" = 1 ]
}

# Item i of the title menu: drawn from y = 375 + 50 i, the hit rows are 50 high from 350.
item_box() { echo "200x30+300+$((375 + 50 * $1))"; }
item_hovered() {
  screenshot title_hover
  [ "$(count_colour "$work/title_hover.png" "$(item_box 0)" '#00FF99')" -ge 20 ]
}

# ---- First run: title, hover, click, Escape ------------------------------------------
if start_game; then pass "the game opened its window"; else fail "no game window within 20 s"; cat "$work/game.log"; exit 1; fi
geometry=$(xdotool getwindowgeometry "$window")
echo "smoke: window $window, $(echo "$geometry" | tr '\n' ' ' | tr -s ' ')"
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ]; then pass "the window is 800 x 600 at $X,$Y"; else fail "window size ${WIDTH}x$HEIGHT"; fi

# (a) The title: the loading screen, then the intro fades in from black to the menu.
if wait_for 15 title_shown; then pass "(a) the title appears"; else fail "(a) the window stayed black"; fi

# (b) Hover: the pointer (real motion events, relative to the window) on the first item.
xdotool mousemove --window "$window" 400 $((375 + 12))
if wait_for 15 item_hovered; then
  others=$(( $(count_colour "$work/title_hover.png" "$(item_box 1)" '#00FF99') +
             $(count_colour "$work/title_hover.png" "$(item_box 2)" '#00FF99') ))
  if [ "$others" -eq 0 ]; then pass "(b) hovering ニューゲーム turns it 0x00FF99 (and only it)"
  else fail "(b) other items are 0x00FF99 too ($others pixels)"; fi
else
  fail "(b) ニューゲーム did not turn 0x00FF99 under the pointer"
fi

# (c) A click leads to the story scene, whose first page shows after a fade-in.
xdotool click 1
if wait_for 20 message_window_shown; then pass "(c) a click leads to the story scene's message window"
else fail "(c) no message window after the click"; fi

# (d) Escape held: a screenshot and the settings file, then the program ends.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool keydown Escape
if wait_game_end 10; then
  xdotool keyup Escape 2>/dev/null || true
  if [ "$game_status" = 0 ]; then pass "(d) Escape ends the program (status 0)"; else fail "(d) exit status $game_status"; fi
  if [ -f "$run_dir/sc.png" ] && [ "$(identify -format '%m %wx%h' "$run_dir/sc.png")" = "PNG 800x600" ] &&
     not_black "$run_dir/sc.png"; then
    cp "$run_dir/sc.png" "$work/sc.png"
    pass "(d) sc.png is an 800 x 600 PNG of the screen"
  else
    fail "(d) no usable sc.png"
  fi
  if [ "$(od -An -tx1 "$run_dir/init/system.vq" 2>/dev/null | tr -d ' \n')" = 5064 ]; then
    pass "(d) the settings file holds 0x50 0x64"
  else
    fail "(d) settings file: $(od -An -tx1 "$run_dir/init/system.vq" 2>/dev/null || echo missing)"
  fi
else
  xdotool keyup Escape 2>/dev/null || true
  fail "(d) the program did not end within 10 s of Escape"
fi

# ---- Second run: closed through the window's close message ---------------------------
rm -f "$run_dir/init/system.vq"
if start_game && wait_for 15 title_shown; then
  "$work/wm_close" "$window"
  if wait_game_end 10; then
    if [ "$game_status" = 0 ]; then pass "(e) closing the window ends the program (status 0)"
    else fail "(e) exit status $game_status after the close"; fi
    if [ "$(od -An -tx1 "$run_dir/init/system.vq" 2>/dev/null | tr -d ' \n')" = 5064 ]; then
      pass "(e) the settings file is written on close"
    else
      fail "(e) no settings file after the close"
    fi
  else
    fail "(e) the program did not end within 10 s of the close message"
  fi
else
  fail "(e) the second run did not show its title"
fi

# ---- Window shapes: letterboxed and scaled pictures, the pointer mapped through them ------
# The new game's data as save slot 0, so that the title's ロード leads to the world map.
cp "$game_dir/init/pldat_init.vq" "$run_dir/playdata/pldat_0.vq"
# The letterbox of a W x H window: the largest 4:3 box, centred ("bx by bw bh").
letterbox() {
  if [ $(($1 * 600)) -le $(($2 * 800)) ]; then echo "0 $((($2 - $1 * 600 / 800) / 2)) $1 $(($1 * 600 / 800))"
  else echo "$((($1 - $2 * 800 / 600) / 2)) 0 $(($2 * 800 / 600)) $2"; fi
}
box_x=0; box_y=0; box_w=800; box_h=600
# Moves the pointer to the window point over screen pixel (sx, sy).
point_at() {
  xdotool mousemove --window "$window" $((box_x + (2 * $1 + 1) * box_w / 1600)) \
    $((box_y + (2 * $2 + 1) * box_h / 1200)) 2>/dev/null || true
}
# A screenshot of the window brought back to the 800 x 600 screen (nearest pixels).
screen_shot() {
  import -window "$window" "$work/$1-raw.png" 2>/dev/null &&
    convert "$work/$1-raw.png" -crop "${box_w}x${box_h}+${box_x}+${box_y}" +repage \
      -sample '800x600!' "$work/$1.png"
}
# Pixels near the hover colour 0x00FF99 in a box (the scaling blends the glyph edges).
count_green() {  # file, geometry
  convert "$1" -crop "$2" +repage -fx 'g > 0.8 && r < 0.35 && b > 0.4 && b < 0.8 ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}
shaped_title_shown() { screen_shot shaped_title && not_black "$work/shaped_title.png" &&
  [ "$(count_green "$work/shaped_title.png" 200x175+300+350)" -eq 0 ] &&
  [ "$(convert "$work/shaped_title.png" -crop 200x160+300+360 +repage -colorspace Gray \
        -format '%[fx:mean > 0.1 ? 1 : 0]' info:)" = 1 ]; }
hovered_item=
only_item_lit() {
  screen_shot shaped_hover || return 1
  local i n lit=1
  for i in 0 1 2; do
    n=$(count_green "$work/shaped_hover.png" "$(item_box $i)")
    if [ "$i" = "$hovered_item" ]; then [ "$n" -ge 20 ] || lit=0; else [ "$n" -eq 0 ] || lit=0; fi
  done
  [ $lit = 1 ]
}
# The load screen's list window (15, 10, 550 x 345) with slot 0 in the hover colour.
load_list_shown() { screen_shot shaped_load && [ "$(count_green "$work/shaped_load.png" 500x20+40+55)" -ge 20 ]; }
# The world map: the base menu's heading window (15, 15) and the legend (15, 225) over the map.
world_shown() {
  screen_shot shaped_world && not_black "$work/shaped_world.png" &&
    [ "$(convert "$work/shaped_world.png" -crop 100x150+25+30 +repage \
          -format '%[fx:mean.b > 0.2 && mean.b > 1.5 * mean.r ? 1 : 0]' info:)" = 1 ]
}
# The story scene's face box (20, 365): a plain dark blue square.
story_shown() {
  screen_shot shaped_story &&
    [ "$(convert "$work/shaped_story.png" -crop 130x130+50+400 +repage \
          -format '%[fx:mean.b > 0.15 && mean.b > 2 * mean.r && standard_deviation < 0.03 ? 1 : 0]' info:)" = 1 ]
}
marker_x=$(awk -F, '$1 == "スタティック平原" { print $2 }' "$game_dir/data/csv/wr/world.csv" 2>/dev/null || true)
marker_y=$(awk -F, '$1 == "スタティック平原" { print $3 }' "$game_dir/data/csv/wr/world.csv" 2>/dev/null || true)
[ -n "$marker_x" ] || { marker_x=320; marker_y=262; }
for shape in 800x760 1000x600 640x720 1000x750; do
  w=${shape%x*}; h=${shape#*x}
  read -r box_x box_y box_w box_h < <(letterbox "$w" "$h")
  if ! start_game; then fail "(f) $shape: no game window"; continue; fi
  # The window is looked up again each time: SDL may replace the first window it opened
  # by a new one when its renderer starts.
  resized_title_shown() {
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | tail -n1)
    [ -n "$window" ] || return 1
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 1
    eval "$geometry"
    if [ "$WIDTH" != "$w" ] || [ "$HEIGHT" != "$h" ] || [ "$X" != 0 ] || [ "$Y" != 0 ]; then
      # At the screen's corner, so that the largest window lies wholly on the screen.
      xdotool windowsize "$window" "$w" "$h" windowmove "$window" 0 0 2>/dev/null || true
      return 1
    fi
    # A click anywhere cuts the title's intro short (over no item of the menu).
    xdotool mousemove --window "$window" 1 1 click 1 2>/dev/null || true
    shaped_title_shown
  }
  if ! wait_for 30 resized_title_shown; then
    fail "(f) $shape: no title in a ${w}x$h window (${WIDTH:-?}x${HEIGHT:-?})"
    kill "$game_pid" 2>/dev/null || true; wait_game_end 10 || true; game_pid=; continue
  fi
  lit_ok=1
  for hovered_item in 0 1 2; do
    point_at 400 $((375 + 50 * hovered_item + 14))
    sleep 0.3  # a frame or two for the game to draw the change before the first look
    wait_for 5 only_item_lit || { lit_ok=0; fail "(f) $shape: item $hovered_item is not the only one lit"; }
  done
  [ $lit_ok = 1 ] && pass "(f) $shape: each title item lights alone under the pointer (at $SECONDS s)"
  # ロード, slot 0, the question's confirming click, then the stage marker.
  click() { xdotool click 1 2>/dev/null || true; }
  point_at 400 $((375 + 50 + 14)); click
  point_at 200 $((57 + 8))
  if wait_for 10 load_list_shown; then
    click; sleep 0.3; click
    if wait_for 15 world_shown; then
      point_at "$marker_x" "$marker_y"; sleep 0.3; click
      if wait_for 15 story_shown; then pass "(f) $shape: a click on the world map's marker starts its stage"
      else fail "(f) $shape: the marker's click led nowhere"; fi
    else
      fail "(f) $shape: no world map after loading"
    fi
  else
    fail "(f) $shape: no load screen with slot 0 under the pointer"
  fi
  kill "$game_pid" 2>/dev/null || true
  wait_game_end 10 || true
  game_pid=
done

# ---- Further runs: a battle left by Escape and by SIGKILL, then resumed --------------
if ! scripts/smoke_suspend.sh "$run_dir" "$work"; then
  fail "(g, h) suspend and resume"
  cat "$work/suspend_game.log" 2>/dev/null || true
fi

if [ $failures -gt 0 ]; then
  echo "smoke: $failures check(s) failed; the game's output:"
  cat "$work/game.log"
  exit 1
fi
echo "smoke: all checks passed"
