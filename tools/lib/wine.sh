# Wine for the Win32 build and its tests: the packages, a headless X server
# and a prepared Wine prefix. Sourced, not run.

# The cross compiler, Wine (32-bit), its fonts, the headless X server and the
# screenshot tools.
WIN32_PACKAGES=(g++-mingw-w64-i686 wine wine32:i386 fonts-wine xvfb xauth xdotool x11-utils imagemagick)

# wine_start PREFIX [WIDTHxHEIGHT]: starts an Xvfb of its own on a free
# display and makes PREFIX a 32-bit Wine prefix with a virtual desktop of the
# given size (default 1280x800), then starts Wine's background programs
# detached. Exports WINEPREFIX, WINEARCH, WINEDEBUG, LC_ALL and DISPLAY for the
# programs run afterwards; wine_stop undoes it.
wine_start() {
    local prefix=$1 desktop=${2:-1280x800}
    export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
    # Wine maps Windows file names to Unix ones through the locale's
    # character set: without a UTF-8 locale, a name holding a non-ASCII
    # letter cannot be made at all.
    export LC_ALL=C.UTF-8
    # No Mono or Gecko installer prompts; no menu entries in the user's desktop.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    VOWLIX_XVFB_PID=$!
    local waited=0
    until [ -s "$fdfile" ]; do
        if ! kill -0 "$VOWLIX_XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
            echo "vowlix: Xvfb did not start" >&2
            rm -f "$fdfile"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"

    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init </dev/null >/dev/null 2>&1
        wineserver -w
    fi
    # Debian's Wine does not read its own font folder: without these, dialogs
    # and caption buttons draw wrong.
    local font
    for font in /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/marlett.ttf; do
        [ -f "$font" ] && cp -f "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    # A virtual desktop: Xvfb has no window manager, and without one every
    # hide or destroy of a top-level window waits about two seconds.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$desktop" /f \
        </dev/null >/dev/null 2>&1
    wineserver -w

    # Wine's background programs inherit the output of the first program that
    # starts them, and outlive it: a test's output pipe would stay open for
    # a second after every GUI test. Start them here, detached: the services,
    # then the virtual desktop's own process.
    wineserver -p
    wine cmd /c exit </dev/null >/dev/null 2>&1
    wine explorer "/desktop=Default,$desktop" </dev/null >/dev/null 2>&1 &
    disown
    local tries=0
    until ps -eo args | grep -q '^C:\\windows\\system32\\explorer.exe /desktop' || [ "$tries" -ge 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}

# wine_stop: ends the prefix's Wine programs and the Xvfb that wine_start
# started, whatever state they are in.
wine_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    if [ -n "${VOWLIX_XVFB_PID:-}" ]; then
        kill "$VOWLIX_XVFB_PID" 2>/dev/null || true
        wait "$VOWLIX_XVFB_PID" 2>/dev/null || true
        VOWLIX_XVFB_PID=
    fi
}
