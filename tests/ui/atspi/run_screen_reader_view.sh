#!/usr/bin/env bash
# Runs screen_reader_view.py on PROGRAM with an X server and a session bus of
# their own, and a fake xdg-open on PATH that writes down the address it is
# handed instead of starting a browser.
# usage: run_screen_reader_view.sh PYTHON PROGRAM WORK_DIR LINK_SETTINGS_H
set -euo pipefail
python=$1 program=$2 work=$3 header=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/bin" "$work/runtime"
chmod 700 "$work/runtime"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

dbus-run-session -- "$python" "$here/screen_reader_view.py" "$program" "$work/opened" "$header" 2>"$work/bus.log"
