#!/usr/bin/env bash
# Installs the program into a folder of its own, starts the installed vowlix
# from another folder on an X server of its own, closes its window as a
# desktop does and checks that it exits with code 0. MODE: "bare" (no
# Dic.ini beside it), "dic" (a Dic.ini beside it) or "trace" (a Dic.ini
# beside it, under strace: Dic.ini is opened twice, for reading, and no file
# is written, created, renamed or removed).
# usage: run_installed.sh BUILD_DIR CLOSER WORK_DIR MODE
set -euo pipefail
build=$1 closer=$2 work=$3 mode=$4

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
exe=$prefix/bin/vowlix
dic=$prefix/bin/Dic.ini
if [ "$mode" != bare ]; then
    printf '[Files]\nSmall Dictionary=small.txt\nMedium Dictionary=medium.txt\nLarge Dictionary=large.txt\n' >"$dic"
fi

# An X server of its own, on the first free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

cd "$work/elsewhere"
run=("$exe")
if [ "$mode" = trace ]; then
    # One file per process and thread, so that no call is split in two.
    # LeakSanitizer cannot run under ptrace: the other runs look for leaks.
    run=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -ff -qq -o "$work/trace"
         -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,link,linkat,symlink,symlinkat
         "$exe")
fi
"${run[@]}" >"$work/stdout" 2>"$work/stderr" &
app=$!
"$closer" Vowlix
code=0
wait "$app" || code=$?
app=""
if [ "$code" -ne 0 ]; then
    echo "vowlix ended with exit code $code, expected 0"
    cat "$work/stderr"
    exit 1
fi

if [ "$mode" = trace ]; then
    cat "$work"/trace.* | grep -v ' = -1 ' >"$work/calls"
    reads=$(grep -cF "\"$dic\", O_RDONLY" "$work/calls" || true)
    if [ "$reads" -ne 2 ]; then
        echo "Dic.ini was opened $reads times for reading, expected 2"
        grep -F Dic.ini "$work/calls" || true
        exit 1
    fi
    written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|^(creat|mkdir|rename|unlink|truncate|link|symlink)' "$work/calls" \
              | grep -vF '"/dev/null"' || true)
    if [ -n "$written" ]; then
        echo "files written:"
        echo "$written"
        exit 1
    fi
fi
echo "vowlix (installed, $mode) closed with exit code 0"
