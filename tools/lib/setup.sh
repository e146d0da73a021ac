# Shared set-up for the README's commands: installs missing Debian packages.
# Sourced, not run.

# What every build needs; WordNet's nouns and the wamerican word list are
# the word data the Windows zip carries, made and copied at build time;
# python3 runs the test of vowlix-search's bash completion.
BUILD_PACKAGES=(cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev libicu-dev wordnet-base wamerican python3)
# The Qt program, its headless tests and its screenshots. The fonts: faces
# metric-compatible with Arial (Liberation Sans, Arimo), and DejaVu Sans, the
# ordinary sans-serif face the tests fall back to. The installed program's
# tests close its window from a small X client (libx11-dev) and watch its
# files with strace; a screen reader's view of it is read over AT-SPI
# (at-spi2-core, a session bus from dbus, python3-dbus); its placing is
# checked under a real window manager (openbox, read with x11-utils and
# xdotool). The window hears close requests with libxcb (libxcb1-dev). The
# real Orca reads the window aloud, through speech-dispatcher and espeak-ng
# to a null sound device of ALSA's own. Qt's Wayland platform (qt6-wayland)
# is tested on weston's headless backend.
QT_PACKAGES=(qt6-base-dev libxcb1-dev xvfb xauth fonts-liberation fonts-croscore fonts-dejavu-core libx11-dev strace
             at-spi2-core dbus python3-dbus openbox x11-utils xdotool
             orca speech-dispatcher speech-dispatcher-espeak-ng qt6-wayland weston)
# The libFuzzer targets, and the formatter the sources are checked with.
FUZZ_PACKAGES=(clang libclang-rt-14-dev clang-format)
# Building and checking the packages: dpkg-shlibdeps for the .deb's
# dependencies, lintian, the validators, and unzip for the Windows zip.
PACKAGE_PACKAGES=(dpkg-dev lintian appstream desktop-file-utils zip unzip)
# The benchmark scripts: the batch program's (against ripgrep too, on
# wamerican-insane's words), and the Qt window's start-up (hyperfine,
# /usr/bin/time, Xvfb) and paste benchmarks.
BENCH_PACKAGES=(hyperfine time python3 xvfb ripgrep wamerican-insane)

# run_as_root CMD...: runs CMD as root, through sudo when needed.
run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "vowlix: need root (or sudo) to run: $*" >&2
        return 1
    fi
}

# missing_packages PKG...: prints the packages that are not installed.
missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$pkg"
    done
}

# install_packages PKG...: installs those of PKG that are missing. A name
# with ":i386" turns on the i386 architecture first.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "vowlix: installing ${missing[*]}"
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' \
        && ! dpkg --print-foreign-architectures | grep -qx i386; then
        run_as_root dpkg --add-architecture i386
    fi
    run_as_root apt-get update -qq
    run_as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
