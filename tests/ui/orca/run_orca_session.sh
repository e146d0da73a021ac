#!/usr/bin/env bash
# Runs orca_session.py: the real Orca over the real vowlix, on a private
# desktop of their own: an X server (Xvfb, on a display it picks), a session
# bus and an accessibility bus, a window manager (openbox: Orca ignores
# windows that are not active), and speech through speech-dispatcher to a
# null sound device (without a device Orca waits for speech forever).
# usage: run_orca_session.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
home="$work/home"
mkdir -p "$home/.config/speech-dispatcher" "$home/.local/share" "$home/.cache" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
cat >"$home/.asoundrc" <<'ALSA'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ALSA
cat >"$home/.config/speech-dispatcher/speechd.conf" <<'SPEECHD'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
SPEECHD

pids=()
cleanup() {
    local pid file
    # speech-dispatcher is started by Orca and leaves on its own a while
    # after its last client: it goes at once here.
    for file in "$work"/runtime/speech-dispatcher/pid/*.pid; do
        [ -s "$file" ] && kill "$(cat "$file")" 2>/dev/null
    done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Xvfb picks a free display itself. It must not reset when its last client
# goes: a client that looks at the screen and leaves (the accessibility bus
# launcher does) would take the display from under the next one.
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }

export HOME="$home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$home/.config"
export XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
export DISPLAY=":$(cat "$work/display")" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

{ read -r address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS="$address"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

/usr/bin/python3 "$here/orca_session.py" "$here/orca_launcher.py" "$program" "$work"
