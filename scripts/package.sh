#!/usr/bin/env bash
# Builds the Debian package of the tool: build-package/orvik-cart-driver_VERSION_ARCH.deb.
# Install it with: sudo apt install ./build-package/orvik-cart-driver_*.deb
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
# A folder of its own, built as Debian builds its packages: no build type of
# CMake's, only the flags of dpkg-buildflags, with every hardening feature on
# (stack protector, fortified functions, read-only relocations, bind now).
# The package carries no debugging symbols, so none are made.
build=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DORVIK_BUILD_TESTS=OFF -DORVIK_CORE_ONLY=OFF -DORVIK_FUZZ=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_SANITIZE= >/dev/null
cmake --build "$build"
# Only this build's package is left in the folder.
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
