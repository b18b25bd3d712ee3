#!/usr/bin/env bash
# Cross-builds the part of Debian's Qt 5 that the tool needs (QtCore, QtGui,
# QtWidgets with its Fusion style, qtmain and the "windows" platform and
# "windowsvista" style plugins) for 64-bit Windows with Debian's mingw-w64, and prints the folder
# it is installed in.
#   scripts/build-qt-windows.sh [--print-prefix | --check]
# The source is the same version as the Linux Qt the project builds with,
# fetched with apt-get source (which checks the archive's signature) through a
# private apt configuration, so the machine's own sources stay as they are.
# The result lives in a cache folder named by the Qt and compiler versions and
# by how it is built; a cache that is there and whole is used as it is. --print-prefix prints that
# folder without building; --check succeeds only when the cache is whole. The build's output goes to a log file beside it.
set -euo pipefail

triplet=x86_64-w64-mingw32
qt_version=$(dpkg-query -W -f='${source:Version}' qtbase5-dev)
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/orvik"

# What the build is made of: a cache built another way is built again.
configure_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=$triplet-
    -opensource -confirm-license -release -shared
    # -Os throughout, in place of Qt's -O3 for its core and GUI: a window
    # program is not held back by it, and the build takes less time.
    -optimize-size
    -no-opengl -no-dbus -no-icu
    # Debian's source has no src/3rdparty/wintab, which tablet input needs.
    -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz
    -no-feature-sql -no-feature-network -no-feature-testlib
    # Parts of Qt the tool does not use, left out to keep the build short.
    -no-freetype -no-feature-vulkan -no-feature-pdf -no-feature-textodfwriter -no-feature-movie
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-statemachine
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-mdiarea
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-columnview
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
    -no-feature-dial -no-feature-lcdnumber -no-feature-fontcombobox -no-feature-fontdialog
    -no-feature-colordialog -no-feature-wizard -no-feature-toolbox -no-feature-splashscreen
    -no-feature-keysequenceedit -no-feature-datawidgetmapper -no-feature-syntaxhighlighter
    -no-feature-dockwidget
    # The Fusion style stays: the manager draws with it, in a dark palette,
    # where Windows is set to dark apps.
    -nomake examples -nomake tests
)
# The libraries (with the host tools they need) and the plugins built, and
# the folders under src/ installed.
libraries=(sub-corelib sub-gui sub-widgets sub-winmain sub-platformsupport)
plugins=(platforms/windows styles/windowsvista)
installed=(corelib gui widgets winmain "${plugins[@]/#/plugins/}" tools/moc tools/rcc tools/uic)
recipe="${configure_options[*]} | ${libraries[*]} | ${installed[*]}"
# Named by the recipe too, so that builds of two recipes (two branches on one
# machine) each keep theirs instead of building over the other's.
prefix="$cache_root/qt-$qt_version-$triplet-posix-gcc-$compiler_version-$(sha256sum <<<"$recipe" | cut -c1-12)"
log="$prefix.log"
stamp="$prefix/orvik-qt-complete"

if [[ "${1:-}" == --print-prefix ]]; then
    echo "$prefix"
    exit 0
fi

whole() {
    [[ -f "$stamp" && "$(cat "$stamp")" == "$recipe" ]]
}

if [[ "${1:-}" == --check ]]; then
    whole
    exit
fi

mkdir -p "$cache_root"
# Two runs at once build the cache once.
exec 9>"$prefix.lock"
flock 9
if whole; then
    echo "$prefix"
    exit 0
fi

for tool in $triplet-gcc-posix $triplet-g++-posix $triplet-windres dpkg-source; do
    command -v "$tool" >/dev/null || {
        echo "build-qt-windows: $tool is missing; run scripts/install-deps.sh" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-qt-windows.XXXXXX")
# Stopped from outside, it leaves no build folder behind (and no stamp),
# even when asked again while it clears up.
trap 'trap "" INT TERM HUP; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
rm -rf "$prefix"
: >"$log"
echo "build-qt-windows: building Qt $qt_version for Windows into $prefix (log: $log)" >&2

# The private apt configuration: Debian's source entries for the suites this
# machine installs from, its own lists and cache.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $codename-security main
EOF
apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o Debug::NoLocking=1
)
if [[ $(id -u) -eq 0 ]]; then
    # The private folders belong to root, where apt's download user cannot write.
    apt_options+=(-o APT::Sandbox::User=root)
fi

run() {
    echo "build-qt-windows: $(date +%T) $*" >>"$log"
    "$@" >>"$log" 2>&1 || {
        echo "build-qt-windows: failed: $*; the end of $log:" >&2
        tail -n 40 "$log" >&2
        exit 1
    }
}

run apt-get "${apt_options[@]}" update
mkdir "$work/source"
(cd "$work/source" && run apt-get "${apt_options[@]}" source "qtbase-opensource-src=$qt_version")
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-opensource-src-*')

# Debian's mingw-w64 compilers are named with their thread model; Qt's
# makespec adds gcc and g++ to the prefix, so these names lead to the posix
# ones (the threads Qt's own MinGW builds use).
mkdir "$work/bin"
ln -s "$(command -v $triplet-gcc-posix)" "$work/bin/$triplet-gcc"
ln -s "$(command -v $triplet-g++-posix)" "$work/bin/$triplet-g++"
export PATH="$work/bin:$PATH"

jobs=$(nproc)
cd "$source_dir"
# configure builds qmake first, with these jobs too.
MAKEFLAGS="-j$jobs" run ./configure -prefix "$prefix" "${configure_options[@]}"
# Every Makefile under src/, then only what the tool needs from them.
run make sub-src-qmake_all
run make -C src -j"$jobs" "${libraries[@]}"
for plugin in "${plugins[@]}"; do
    run make -C "src/plugins/$plugin" -j"$jobs"
done
for part in "${installed[@]}"; do
    run make -C "src/$part" install
done
# The host's qmake and the mkspecs, without which Qt's CMake files refuse
# the installed Qt.
install -m 755 bin/qmake "$prefix/bin/qmake"
run make install_mkspecs
# Qt's licences, and Debian's copyright file, which also covers the
# libraries Qt bundles.
for licence in LICENSE.LGPL3 LICENSE.GPL3 LICENSE.GPL2 LICENSE.GPL3-EXCEPT; do
    install -D -m 644 "$licence" "$prefix/licences/$licence"
done
install -m 644 debian/copyright "$prefix/licences/copyright"
cat >"$prefix/licences/SOURCE" <<EOF
These Qt libraries were built from Debian's source package
qtbase-opensource-src, version $qt_version:
    apt-get source qtbase-opensource-src=$qt_version
    https://sources.debian.org/src/qtbase-opensource-src/$qt_version/
configured with: ${configure_options[*]}
EOF
echo "$recipe" >"$stamp"
echo "build-qt-windows: built in $SECONDS s" >&2
echo "$prefix"
