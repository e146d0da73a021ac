#!/usr/bin/env bash
# Starts PROGRAM under a real window manager (openbox, on an X server of its
# own) and checks that its window, frame included, is centred on the
# 1280x800 screen: the frame's size is known only once openbox has framed
# the window.
# usage: run_under_window_manager.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1 work=$2

rm -rf "$work"
mkdir -p "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
wm="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

"$program" >"$work/stdout" 2>"$work/stderr" &
app=$!
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Vowlix$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
    window=""
    sleep 0.1
done
[ -n "$window" ] || { echo "no framed Vowlix window appeared"; exit 1; }
# The window may be placed again once its frame is known: wait for it to
# settle where it belongs, and say where it stayed if it does not.
frame_place() {
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local info x y width height
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    outer_width=$((width + left + right)) outer_height=$((height + top + bottom))
    want_x=$(((1280 - outer_width) / 2)) want_y=$(((800 - outer_height) / 2))
    frame_x=$((x - left)) frame_y=$((y - top))
}
for _ in $(seq 100); do
    frame_place
    [ "$frame_x" -eq "$want_x" ] && [ "$frame_y" -eq "$want_y" ] && break
    sleep 0.1
done
# Still there a moment later: nothing moves it on.
sleep 0.5
frame_place
echo "frame $outer_width x $outer_height at $frame_x, $frame_y (margins $left $right $top $bottom); centred is $want_x, $want_y"
[ "$frame_x" -eq "$want_x" ] && [ "$frame_y" -eq "$want_y" ]
