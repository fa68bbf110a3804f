#!/usr/bin/env bash
# The Debian package as a player gets it. Checks that
#   (a) the package names the SDL2 runtime libraries and fonts-klee among its Depends and
#       holds the executables, the content, the desktop entry, the icons, the software-
#       centre data, the manual page and the licence, and no player file;
#   (b) desktop-file-validate and appstreamcli validate --no-net pass;
#   (c) unpacked with dpkg-deb -x into a temporary folder, the game starts from there in a
#       virtual X server (Xvfb) with a temporary HOME, shows its title, makes
#       ~/.config/valnesta and ~/.local/share/valnesta, and on Escape writes its settings
#       to ~/.config/valnesta/system.vq and its screenshot into the working directory;
#   (d) a second run loads a slot from ~/.local/share/valnesta and saves slot 1 there
#       through the base menu's セーブ, clicked as a player clicks (xdotool);
#   (e) with a home folder that is not there the game says so in one line on standard
#       error, still shows its title and ends normally (the lost settings said once
#       more), and makes no folder;
#   (f) none of the runs added, removed or changed a file of the unpacked tree.
# Every wait has a time-out; Xvfb and the game are always ended on the way out.
#
#   scripts/package_check.sh [--deb FILE] [--keep DIR]
#     --deb FILE  the package (default: the newest build/valnesta_*.deb)
#     --keep DIR  copy the screenshots and the game's output there for a look
set -euo pipefail
cd "$(dirname "$0")/.."

deb=
keep_dir=
while [ $# -gt 0 ]; do
  case $1 in
    --deb) deb=$2; shift 2 ;;
    --keep) keep_dir=$2; shift 2 ;;
    *) echo "usage: scripts/package_check.sh [--deb FILE] [--keep DIR]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import convert dpkg-deb desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
if [ -z "$deb" ]; then
  deb=$(ls -t build/valnesta_*.deb 2>/dev/null | head -n1 || true)
fi
[ -n "$deb" ] && [ -f "$deb" ] || { echo "package: no package (cmake --build build --target package)" >&2; exit 1; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset XDG_CONFIG_HOME XDG_DATA_HOME

work=$(mktemp -d "${TMPDIR:-/tmp}/vq-package-XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
  # Only the processes this script started, by their ids.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "$keep_dir" ]; then
    mkdir -p "$keep_dir"
    cp "$work"/*.png "$work"/*.log "$keep_dir"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/check_lib.sh

# ---- (a) What the package says and holds ---------------------------------------------
echo "package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1 fonts-klee; do
  if echo "$depends" | tr ',' '\n' | grep -qE "^ *$needed( |$)"; then pass "(a) Depends names $needed"
  else fail "(a) Depends lacks $needed"; fi
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] && pass "(a) section games" || fail "(a) section $(dpkg-deb -f "$deb" Section)"

root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
desktop=$(ls "$root"/usr/share/applications/*.desktop 2>/dev/null | head -n1 || true)
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1 || true)
missing=
for f in usr/games/valnesta usr/games/valnesta-editor \
         usr/share/games/valnesta/init/pldat_init.vq usr/share/games/valnesta/data/csv/wr/world.csv \
         usr/share/games/valnesta/data/graph/sn/load.jpg \
         usr/share/man/man6/valnesta.6.gz usr/share/man/man6/valnesta-editor.6.gz \
         usr/share/doc/valnesta/copyright; do
  [ -e "$root/$f" ] || missing="$missing $f"
done
[ -n "$desktop" ] || missing="$missing desktop-entry"
[ -n "$metainfo" ] || missing="$missing metainfo"
if [ -z "$missing" ]; then pass "(a) executables, content, desktop entry, metainfo, manual and licence are in the package"
else fail "(a) missing from the package:$missing"; fi
for size in 16 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/valnesta.png"
  if [ -f "$icon" ] && [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x$size" ]; then :
  else fail "(a) no ${size}x$size icon"; fi
done
pass "(a) icons checked in every size"
for shot in title story world battle; do
  f="$root/usr/share/doc/valnesta/screenshots/$shot.png"
  if [ -f "$f" ] && [ "$(identify -format '%m %wx%h' "$f")" = "PNG 800x600" ]; then cp "$f" "$work/shot_$shot.png"
  else fail "(a) no screenshot $shot.png"; fi
done
strays=$(cd "$root" && find . \( -name system.vq -o -name 'pldat_[0-9].vq' -o -name playdata -o -name '*.tmp' -o -name sc.png \) | tr '\n' ' ')
[ -z "$strays" ] && pass "(a) no player file in the package" || fail "(a) player files in the package: $strays"

# ---- (b) Validators -------------------------------------------------------------------
if [ -n "$desktop" ] && desktop-file-validate "$desktop"; then pass "(b) desktop-file-validate $(basename "$desktop")"
else fail "(b) desktop-file-validate"; fi
if [ -n "$metainfo" ] && appstreamcli validate --no-net "$metainfo"; then pass "(b) appstreamcli validate --no-net $(basename "$metainfo")"
else fail "(b) appstreamcli validate"; fi
# The metainfo names the desktop entry and the icon the package installs.
if [ -n "$metainfo" ] && grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo"; then
  pass "(b) the metainfo launches the installed desktop entry"
else fail "(b) the metainfo's launchable is not $(basename "${desktop:-none}")"; fi

# A listing of the unpacked tree with every file's checksum, to compare after the runs.
tree_listing() { (cd "$root" && find . -printf '%y %m %p\n' | sort && find . -type f -exec md5sum {} + | sort); }
tree_listing >"$work/tree.before"

# ---- The X server ------------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() { [ -s "$work/display" ]; }
if ! wait_for 10 display_ready; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY XAUTHORITY
echo "package: X display $DISPLAY"

# The player starts the game from a folder of their own, through the unpacked tree.
run_dir="$work/cwd"
mkdir -p "$run_dir"
game="$root/usr/games/valnesta"
window=
start_game() {  # HOME for the run, log file
  (cd "$run_dir" && HOME=$1 exec "$game") >"$2" 2>&1 &
  game_pid=$!
  window=
  find_window() { window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1); [ -n "$window" ]; }
  wait_for 20 find_window
}
game_status=
wait_game_end() {
  local seconds=$1
  game_ended() { [ ! -e "/proc/$game_pid" ] || [ "$(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null)" = Z ]; }
  if wait_for "$seconds" game_ended; then
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=
    return 0
  fi
  return 1
}
# Holds Escape until the game has ended (screenshot and settings written on the way).
escape_and_wait() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool keydown Escape
  local ended=1
  wait_game_end 10 || ended=0
  xdotool keyup Escape 2>/dev/null || true
  [ $ended = 1 ] && [ "$game_status" = 0 ]
}

screenshot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
not_black() { [ "$(convert "$1" -colorspace Gray -format '%[fx:mean > 0.03 ? 1 : 0]' info:)" = 1 ]; }
# Whether a window frame's left edge is drawn at x: its light border line, 3 pixels left
# of the box, runs unbroken from y over `length` pixels.
frame_edge() {  # file, box x, y, length
  [ "$(convert "$1" -crop "1x$4+$(($2 - 3))+$3" +repage -fx 'r > 0.7 && g > 0.65 && b > 0.5 ? 1 : 0' \
        -format '%[fx:mean > 0.95 ? 1 : 0]' info:)" = 1 ]
}
title_shown() { screenshot title && not_black "$work/title.png" && frame_edge "$work/title.png" 300 360 150; }
# The slot list of the load and save screens (15, 10, 550 x 345) and the question box
# (160, 80, 480 x 250) over it.
list_shown() { screenshot list && frame_edge "$work/list.png" 15 20 320; }
question_shown() { screenshot question && frame_edge "$work/question.png" 160 90 230; }
question_gone() { screenshot after && ! frame_edge "$work/after.png" 160 90 230; }
# The base menu's lower panel (15, 360, 770 x 225).
base_shown() { screenshot base && frame_edge "$work/base.png" 15 370 200 && ! frame_edge "$work/base.png" 160 90 230; }
# The pointer rests on a point for a moment (the game's hover follows it), then a click.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 0.3
}

home="$work/home"
mkdir -p "$home"
config="$home/.config/valnesta"
saves="$home/.local/share/valnesta"

# ---- (c) First run: the player's folders, the settings, the screenshot ------------------
if start_game "$home" "$work/run1.log"; then pass "(c) the unpacked game opened its window"
else fail "(c) no game window within 20 s"; cat "$work/run1.log"; exit 1; fi
if wait_for 20 title_shown; then pass "(c) the title appears (content found from the executable's folder)"
else fail "(c) the window stayed black"; fi
if [ -d "$config" ] && [ -d "$saves" ]; then pass "(c) ~/.config/valnesta and ~/.local/share/valnesta are made at start"
else fail "(c) the player's folders were not made"; fi
if escape_and_wait; then pass "(c) Escape ends the game (status 0)"; else fail "(c) Escape did not end the game normally"; fi
if [ "$(od -An -tx1 "$config/system.vq" 2>/dev/null | tr -d ' \n')" = 5064 ]; then
  pass "(c) the settings are written to ~/.config/valnesta/system.vq"
else
  fail "(c) settings file: $(od -An -tx1 "$config/system.vq" 2>/dev/null || echo missing)"
fi
if [ -f "$run_dir/sc.png" ] && [ "$(identify -format '%m %wx%h' "$run_dir/sc.png")" = "PNG 800x600" ]; then
  pass "(c) Escape's screenshot is in the working directory"
else fail "(c) no sc.png in the working directory"; fi
if [ -s "$work/run1.log" ]; then fail "(c) the game complained: $(head -n3 "$work/run1.log")"; fi

# ---- (d) Second run: load a slot, save slot 1 through the base menu ------------------
# Slot 0 holds a new game's data, so the title's ロード leads to the base at once.
cp "$root/usr/share/games/valnesta/init/pldat_init.vq" "$saves/pldat_0.vq"
if start_game "$home" "$work/run2.log" && wait_for 20 title_shown; then
  click_at 400 425                       # ロード
  if wait_for 10 list_shown; then
    click_at 100 62                      # slot 0
    wait_for 10 question_shown && click_at 400 200  # ロードしますか？ left click
    if wait_for 15 base_shown; then
      click_at 40 104                    # セーブ
      wait_for 10 list_shown && click_at 100 90 # slot 1
      wait_for 10 question_shown && click_at 400 200  # セーブしますか？ left click
      saved() { [ -f "$saves/pldat_1.vq" ] && [ "$(stat -c %s "$saves/pldat_1.vq")" = 4096 ]; }
      if wait_for 10 saved; then pass "(d) slot 1 is saved to ~/.local/share/valnesta/pldat_1.vq through the menu"
      else fail "(d) no slot 1 in ~/.local/share/valnesta after セーブ"; fi
    else
      fail "(d) the base menu did not appear after loading slot 0"
    fi
  else
    fail "(d) the title's ロード did not open the slot list"
  fi
  escape_and_wait || fail "(d) Escape did not end the second run normally"
else
  fail "(d) the second run did not show its title"
fi
leftovers=$(find "$home" -name '*.tmp' | tr '\n' ' ')
[ -z "$leftovers" ] || fail "(d) temporary files left: $leftovers"

# ---- (e) A home folder that is not there ---------------------------------------------
if start_game "$work/no-such-home" "$work/run3.log" && wait_for 20 title_shown; then
  pass "(e) without a home folder the game still shows its title"
  escape_and_wait && pass "(e) and ends normally" || fail "(e) Escape did not end the run normally"
  # One line at start; the settings that the exit could not write say so once more.
  expected="valnesta: no home folder at $work/no-such-home: settings and saves cannot be written
valnesta: could not write the settings (no folder to keep it in)"
  if [ "$(cat "$work/run3.log")" = "$expected" ]; then
    pass "(e) one line on standard error at start: $(head -n1 "$work/run3.log")"
  else
    fail "(e) standard error: $(cat "$work/run3.log")"
  fi
  [ ! -e "$work/no-such-home" ] && pass "(e) no home folder was made" || fail "(e) the missing home was made"
else
  fail "(e) the run without a home folder did not show its title"; cat "$work/run3.log"
fi

# ---- (f) The unpacked tree is as it was ------------------------------------------------
tree_listing >"$work/tree.after"
if cmp -s "$work/tree.before" "$work/tree.after"; then pass "(f) the runs added, removed or changed no file of the unpacked tree"
else fail "(f) the unpacked tree changed:"; diff "$work/tree.before" "$work/tree.after" | head -n 20; fi

if [ $failures -gt 0 ]; then
  echo "package: $failures check(s) failed; the game's output:"
  cat "$work"/run*.log 2>/dev/null || true
  exit 1
fi
echo "package: all checks passed"
