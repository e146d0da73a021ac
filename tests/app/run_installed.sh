#!/usr/bin/env bash
# Installs the programs into a folder of their own, starts the installed
# vowlix from another folder on an X server of its own, closes its window as
# a desktop does and checks that it exits with code 0. MODE says where
# Dic.ini stands: "bare" (nowhere), "dic" (beside the program), "trace"
# (beside it, under strace: Dic.ini is opened twice, for reading, and no
# file is written, created, renamed or removed), or one of the places looked
# at after it, each under strace: "xdg" ($XDG_CONFIG_HOME/vowlix), "home"
# (~/.config/vowlix with XDG_CONFIG_HOME unset) and "etc" (/etc/vowlix, in
# a mount namespace of its own over an overlay of /etc, where the installed
# vowlix-search also shows that the places are taken in order). In every
# mode the installed vowlix-search takes its word list from the same Dic.ini.
# usage: run_installed.sh BUILD_DIR CLOSER WORK_DIR MODE
set -euo pipefail
build=$1 closer=$2 work=$3 mode=$4

if [ "$mode" = etc ] && [ -z "${VOWLIX_ETC_OVERLAY:-}" ]; then
    unshare --mount --propagation private true 2>/dev/null ||
        { echo "no mount namespace here (needs root): /etc/vowlix cannot be tried"; exit 77; }
    exec unshare --mount --propagation private env VOWLIX_ETC_OVERLAY=1 bash "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
exe=$prefix/bin/vowlix
search=$prefix/bin/vowlix-search
# The user's own places are the test's: nothing of this machine's is read.
export HOME=$work/home
unset XDG_CONFIG_HOME
case $mode in
    bare) dic="" ;;
    dic | trace) dic=$prefix/bin/Dic.ini ;;
    xdg) export XDG_CONFIG_HOME=$work/config; dic=$XDG_CONFIG_HOME/vowlix/Dic.ini ;;
    home) dic=$HOME/.config/vowlix/Dic.ini ;;
    etc)
        mkdir -p "$work/etc-upper" "$work/etc-work"
        mount -t overlay overlay -o "lowerdir=/etc,upperdir=$work/etc-upper,workdir=$work/etc-work" /etc
        dic=/etc/vowlix/Dic.ini
        ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac
traced=false
case $mode in trace | xdg | home | etc) traced=true ;; esac

# The installed vowlix-search, from the folder the window starts in.
cd "$work/elsewhere"
printf 'ba\n' >left.txt
search_small() { "$search" --left left.txt --dictionary small --rule 2 --set a --solutions 2>&1 || true; }
expect_search() {
    local got
    got=$(search_small)
    if [ "$got" != "$1" ]; then
        echo "vowlix-search --dictionary small printed \"$got\", expected \"$1\" ($2)"
        exit 1
    fi
}
write_dic() { mkdir -p "$(dirname "$1")"; printf '[Files]\nSmall Dictionary=%s\n' "$2" >"$1"; }
if [ "$mode" = etc ]; then
    # Every place holds a Dic.ini naming a list of its own: the first is
    # read, and each one removed hands over to the next.
    printf 'pa\n' >beside.txt
    printf 'ka\n' >user.txt
    printf 'ta\n' >system.txt
    write_dic "$prefix/bin/Dic.ini" beside.txt
    write_dic "$HOME/.config/vowlix/Dic.ini" user.txt
    write_dic /etc/vowlix/Dic.ini system.txt
    expect_search pa "beside the program first"
    rm "$prefix/bin/Dic.ini"
    expect_search ka "the user's next"
    rm "$HOME/.config/vowlix/Dic.ini"
    expect_search ta "the system's last"
fi
if [ -n "$dic" ]; then
    mkdir -p "$(dirname "$dic")"
    printf '[Files]\nSmall Dictionary=small.txt\nMedium Dictionary=medium.txt\nLarge Dictionary=large.txt\n' >"$dic"
    printf 'sa\nxx\n' >small.txt
    expect_search sa "Dic.ini at $dic"
else
    expect_search "vowlix-search: --dictionary small: $prefix/bin/Small.Dic (the default, as no Dic.ini was found): no such file" \
        "no Dic.ini anywhere"
fi

# An X server of its own, on the first free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

run=("$exe")
if $traced; then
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

if $traced; then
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
