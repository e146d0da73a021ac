#!/usr/bin/env bash
# Runs COMMAND on Qt's Wayland platform, under a weston of its own on its
# headless backend, and stops that weston afterwards.
# usage: run_under_weston.sh WORK_DIR COMMAND...
set -euo pipefail
work=$1
shift
rm -rf "$work"
mkdir -p "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
socket=wayland-vowlix
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=800 --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -S "$work/runtime/$socket" ] && break; sleep 0.1; done
[ -S "$work/runtime/$socket" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
unset DISPLAY
# Qt's Wayland plugins leave allocations behind at the end and are unloaded
# before LeakSanitizer looks, so that it can no longer tell whose they are:
# leaks are looked for on the other platforms' runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
