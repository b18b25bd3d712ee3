#!/usr/bin/env bash
# Builds the Windows release: the tool cross-built with Debian's mingw-w64
# against the Qt for Windows that scripts/build-qt-windows.sh makes (built
# first when its cache lacks it), in build-windows/, and from it
#   build-windows/NAME/             the release folder: the programs, the DLLs
#                                   of Qt and of MinGW's runtime they load,
#                                   Qt's plugins, the licences
#   build-windows/NAME.zip          that folder, zipped
#   build-windows/NAME-setup.exe    the installer: per user, Start-menu
#                                   entries, an uninstaller
# where NAME is orvik-cart-driver-VERSION-windows-x86_64. The programs are
# the front ends the build installs; each window program gets a Start-menu
# entry, the manager's first. The DLLs are stripped, as the programs are,
# and the text files have Windows' line ends.
#   scripts/package-windows.sh [--sign CERT KEY] [--timestamp URL]
# Signing is off unless asked for: with --sign, or ORVIK_SIGN_CERT and
# ORVIK_SIGN_KEY in the environment (and ORVIK_SIGN_PASS_FILE,
# ORVIK_SIGN_TIMESTAMP; packaging/windows/sign.sh says what each is), the
# programs, the Qt DLLs built for them, the installer and its uninstaller are
# signed with osslsigncode.
set -euo pipefail

usage() {
    echo "usage: scripts/package-windows.sh [--sign CERT KEY] [--timestamp URL]" >&2
    exit 2
}
while (($#)); do
    case "$1" in
        --sign)
            (($# >= 3)) || usage
            export ORVIK_SIGN_CERT="$2" ORVIK_SIGN_KEY="$3"
            shift 3 ;;
        --timestamp)
            (($# >= 2)) || usage
            export ORVIK_SIGN_TIMESTAMP="$2"
            shift 2 ;;
        *)
            usage ;;
    esac
done
signing=
if [[ -n "${ORVIK_SIGN_CERT:-}${ORVIK_SIGN_KEY:-}" ]]; then
    # Checked now, not after the build; named from this folder on.
    for file in "${ORVIK_SIGN_CERT:-}" "${ORVIK_SIGN_KEY:-}" ${ORVIK_SIGN_PASS_FILE:+"$ORVIK_SIGN_PASS_FILE"}; do
        [[ -n "$file" && -r "$file" ]] || {
            echo "package-windows: signing needs a certificate and a key that can be read (${file:-one is not given})" >&2
            exit 2
        }
    done
    ORVIK_SIGN_CERT="$(realpath "$ORVIK_SIGN_CERT")"
    ORVIK_SIGN_KEY="$(realpath "$ORVIK_SIGN_KEY")"
    [[ -z "${ORVIK_SIGN_PASS_FILE:-}" ]] || export ORVIK_SIGN_PASS_FILE="$(realpath "$ORVIK_SIGN_PASS_FILE")"
    export ORVIK_SIGN_CERT ORVIK_SIGN_KEY
    signing=packaging/windows/sign.sh
fi
cd "$(dirname "$0")/.."
[[ -z "$signing" ]] || signing="$PWD/$signing"

scripts/install-deps.sh windows
qt="$(scripts/build-qt-windows.sh)"
triplet=x86_64-w64-mingw32
build=build-windows
# The generators that run during the build are built for this machine.
host=build-windows-host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORVIK_BUILD_TESTS=OFF -DORVIK_CORE_ONLY=OFF -DORVIK_FUZZ=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_SANITIZE= >/dev/null
cmake --build "$host" --target generate_known_images
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DORVIK_WINDOWS_QT="$qt" \
    -DORVIK_HOST_TOOLS="$PWD/$host" -DCMAKE_BUILD_TYPE=Release \
    -DORVIK_BUILD_TESTS=OFF -DORVIK_CORE_ONLY=OFF -DORVIK_FUZZ=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_SANITIZE= >/dev/null
cmake --build "$build"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version="$(cache_value CMAKE_PROJECT_VERSION)"
export ORVIK_SIGN_NAME="$(cache_value ORVIK_PRODUCT)" ORVIK_SIGN_URL="$(cache_value ORVIK_HOMEPAGE)"
qt_version="$(sed -n 's/^set(PACKAGE_VERSION \(.*\))$/\1/p' "$qt/lib/cmake/Qt5Core/Qt5CoreConfigVersion.cmake")"
name="orvik-cart-driver-$version-windows-x86_64"
release="$PWD/$build/$name"
rm -rf "$release" "$build/$name.zip" "$build/$name-setup.exe" "$build/stage"

cmake --install "$build" --prefix "$build/stage" --strip >/dev/null
mkdir -p "$release/platforms" "$release/styles" "$release/licences/qt" "$release/licences/mingw-w64"
cp "$build"/stage/bin/*.exe "$release/"
cp "$qt/plugins/platforms/qwindows.dll" "$release/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$release/styles/"
# Qt's own translations, for the standard dialogs' buttons in each language
# the tool speaks: Debian's (qttranslations5-l10n), as a .qm file is the same
# on every system. The programs look for them in translations\ beside them.
mkdir -p "$release/translations"
for language in $(cache_value ORVIK_LANGUAGES | tr ';' ' '); do
    cp "/usr/share/qt5/translations/qtbase_$language.qm" "$release/translations/"
done

# The DLLs the programs and plugins load, and those these load, from Qt, from
# MinGW's runtime and from Debian's mingw-w64 libraries (zlib, libgcrypt and
# libgpg-error, whose DLLs lie in the triplet's bin/); Windows' own are found
# in none of them and stay out.
dll_path() {
    local path
    if [[ -f "$qt/bin/$1" ]]; then
        echo "$qt/bin/$1"
    elif path="$($triplet-g++-posix -print-file-name="$1")" && [[ "$path" == /* && -f "$path" ]]; then
        realpath "$path"
    elif [[ -f "/usr/$triplet/bin/$1" ]]; then
        echo "/usr/$triplet/bin/$1"
    fi
}
runtime_packages=()
# What is built here, to be signed: the programs, Qt's DLLs and its plugins.
built=("$release"/*.exe "$release"/platforms/*.dll "$release"/styles/*.dll)
queue=("${built[@]}")
while ((${#queue[@]})); do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    for dll in $($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [[ ! -e "$release/$dll" ]] || continue
        path="$(dll_path "$dll")"
        [[ -n "$path" ]] || continue
        cp "$path" "$release/$dll"
        queue+=("$release/$dll")
        if [[ "$path" == "$qt"/* ]]; then
            built+=("$release/$dll")
        else
            runtime_packages+=("$(dpkg -S "$path" | cut -d: -f1)")
        fi
    done
done
# MinGW's runtime DLLs come with their debug sections (libstdc++-6.dll:
# 24 MB, 2 MB without); Qt's are linked stripped.
find "$release" -name '*.dll' -exec "$triplet-strip" {} +

cp COPYING "$release/licences/COPYING.txt"
for licence in "$qt"/licences/*; do
    cp "$licence" "$release/licences/qt/$(basename "$licence").txt"
done
for package in $(printf '%s\n' "${runtime_packages[@]}" | sort -u); do
    cp "/usr/share/doc/$package/copyright" "$release/licences/mingw-w64/$package.txt"
done
cat >"$release/README.txt" <<EOF
Orvik Cart Driver $version for 64-bit Windows

orvik-cart-manager.exe  the manager: finds the reader by itself, shows it
                        and its cartridge, and backs the cartridge up
orvik-cart-driver.exe   the detector window: Detect finds the reader and
                        tells its firmware, serial number and board
orvik-cart.exe          the command line, for a command prompt:
                        orvik-cart --help

The reader is a removable drive; no driver is needed. The manager and
orvik-cart speak Windows' language where it is Japanese, German, French or
Spanish, and English otherwise.

Orvik Cart Driver is free software under the GNU General Public License,
version 3 or later (licences\\COPYING.txt). It uses Qt $qt_version, under the
GNU Lesser General Public License, version 3: licences\\qt\\ holds its licence
texts and says where its source is; you may replace its DLLs with your own
build. It uses libgcrypt and libgpg-error (libgcrypt-20.dll, libgpg-error-0.dll)
under the GNU Lesser General Public License, version 2.1 or later, and zlib
(zlib1.dll) under its own licence; their licences and those of the MinGW-w64
runtime DLLs are in licences\\mingw-w64\\.
EOF

# Notepad before Windows 10's update of October 2018 shows a text file with
# Unix line ends as one line.
find "$release" -name '*.txt' -exec sed -i 's/\r*$/\r/' {} +
[[ -z "$signing" ]] || "$signing" "${built[@]}"

(cd "$build" && zip -q -r -X "$name.zip" "$name")

# The installer's lists: every file of the release folder, and a Start-menu
# entry for each window program ("Orvik Cart Driver" for orvik-cart-driver.exe),
# the manager's first, as it is the desktop's main program on Linux too.
nsis="$PWD/$build/nsis"
mkdir -p "$nsis"
windows_path() { local path="${1#.}"; path="${path#/}"; echo "\$INSTDIR${path:+\\${path//\//\\}}"; }
{
    while read -r folder; do
        echo "SetOutPath \"$(windows_path "$folder")\""
        find "$release/$folder" -maxdepth 1 -type f | sort | sed 's/.*/File "&"/'
    done < <(cd "$release" && find . -type d | sort)
    echo 'CreateDirectory "$SMPROGRAMS\${NAME}"'
} >"$nsis/install.nsh"
{
    (cd "$release" && find . -type f | sort) | while read -r file; do echo "Delete \"$(windows_path "$file")\""; done
    (cd "$release" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do echo "RMDir \"$(windows_path "$folder")\""; done
} >"$nsis/uninstall.nsh"
programs=("$release/orvik-cart-manager.exe")
for exe in "$release"/*.exe; do
    [[ "$exe" == "${programs[0]}" ]] || programs+=("$exe")
done
for exe in "${programs[@]}"; do
    if [[ "$($triplet-objdump -p "$exe")" == *"(Windows GUI)"* ]]; then
        program="$(basename "$exe")"
        title="$(sed -E 's/(^|-)([a-z])/ \u\2/g; s/^ //' <<<"${program%.exe}")"
        echo "CreateShortCut \"\$SMPROGRAMS\\\${NAME}\\$title.lnk\" \"\$INSTDIR\\$program\"" >>"$nsis/install.nsh"
        echo "Delete \"\$SMPROGRAMS\\\${NAME}\\$title.lnk\"" >>"$nsis/uninstall.nsh"
    fi
done
echo 'RMDir "$SMPROGRAMS\${NAME}"' >>"$nsis/uninstall.nsh"
makensis -V2 -DRELEASE="$PWD/$build/packaging/windows/release.nsh" -DOUTFILE="$PWD/$build/$name-setup.exe" \
    -DINSTALL="$nsis/install.nsh" -DUNINSTALL="$nsis/uninstall.nsh" ${signing:+-DSIGN="$signing"} \
    packaging/windows/installer.nsi
echo "Windows release${signing:+, signed}: $build/$name.zip, $build/$name-setup.exe"
