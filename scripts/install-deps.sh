#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian 12's packages.
#   scripts/install-deps.sh [run|test|bench|package|windows]
set -euo pipefail

purpose="${1:-test}"
packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools
    # The translations: lupdate and lrelease, and their CMake macros; the
    # locales' sources, from which the translated manual pages' locales are
    # made.
    qttools5-dev qttools5-dev-tools locales
    libgtest-dev libgmock-dev googletest
    libfuse3-dev fuse3
    # The block-level reader: loop devices, a kernel file system and its
    # extent map (mount: losetup; e2fsprogs: mkfs.ext4, filefrag; dosfstools:
    # mkfs.vfat, where the kernel has vfat).
    mount util-linux e2fsprogs dosfstools
    xvfb xauth
    # The manager's tour closes its window as a window manager does (libxcb).
    libxcb1-dev
    # The icon's fixed sizes and the manual pages are made at build time.
    librsvg2-bin help2man
    # An image's hashes (libgcrypt) and zipped lists of known images (zlib).
    libgcrypt20-dev zlib1g-dev
)
if [[ "$purpose" == test || "$purpose" == package ]]; then
    # The Debian package: CPack finds its dependencies with dpkg-shlibdeps,
    # which needs file.
    packages+=(dpkg-dev file)
fi
if [[ "$purpose" == test || "$purpose" == windows ]]; then
    # The Windows build: mingw-w64; Qt's source from apt-get source
    # (the archive key, dpkg-source, xz) built with make and perl; the
    # programs' icons (icotool); the zip and the installer; signing them.
    packages+=(mingw-w64 g++-mingw-w64-x86-64-posix debian-archive-keyring dpkg-dev xz-utils make perl icoutils zip nsis
        osslsigncode)
    # Qt's own translations go into the release.
    packages+=(qttranslations5-l10n)
    # The hashes' and the zip reader's libraries for Windows.
    packages+=(libgcrypt-mingw-w64-dev libz-mingw-w64-dev)
fi
if [[ "$purpose" == test ]]; then
    # Wine to run the Windows build's tests and the release; xdotool to find
    # its window on Xvfb, xwd and netpbm to take a picture of it, unzip.
    packages+=(wine wine64 xdotool x11-apps netpbm unzip)
    # The release's checks: the programs' resources read with pefile, a
    # throw-away signing certificate made with openssl.
    packages+=(python3-pefile openssl)
    # The fuzzers: clang with libFuzzer and the sanitizer runtimes.
    packages+=(clang libclang-rt-14-dev)
    # The package checks: the menu entry's and the metadata's validators,
    # lintian, and xwininfo to see the installed window.
    packages+=(desktop-file-utils appstream lintian x11-utils)
    # A Latin-1 locale built for the letter checks.
    packages+=(locales)
    # The manager in Japanese: its font, and Qt's own translations.
    packages+=(fonts-ipafont-gothic qttranslations5-l10n)
    # A real client of save files: the save tests run Mednafen headless.
    packages+=(mednafen)
fi
if [[ "$purpose" == bench ]]; then
    packages+=(libbenchmark-dev zlib1g-dev x11-utils strace)
fi
if [[ "$purpose" == run ]]; then
    # Japanese game titles in the log and the Japanese interface; Qt's own
    # translations for the standard dialogs.
    packages+=(fonts-ipafont-gothic qttranslations5-l10n)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
