#!/usr/bin/env bash
# Checks the Debian package as a person gets it: its control fields and file
# list, the menu entry and the AppStream metadata against their validators,
# lintian, and the installed programs run from an unpacked copy: orvik-cart
# against the simulated reader, and each window started from its menu entry.
#   tests/package/check-package.sh PACKAGE.deb
set -euo pipefail

if (($# != 1)) || [[ ! -f "$1" ]]; then
    echo "usage: $0 PACKAGE.deb (one package file)" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
app_id=org.example.orvik_cart_driver

work="$(mktemp -d /tmp/orvik-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
# lintian runs as a user without privileges, who must read the package.
chmod 755 "$work"
deb="$work/$(basename "$1")"
cp "$1" "$deb"
chmod 644 "$deb"
root="$work/root"
dpkg-deb -x "$deb" "$root"
bin="$root/usr/bin"
desktop_file="$root/usr/share/applications/$app_id.desktop"
manager_desktop_file="$root/usr/share/applications/org.example.orvik_cart_manager.desktop"

passed=0
failed=0
# check NAME COMMAND...: runs one check, and shows its output when it fails.
check() {
    local name="$1" output
    shift
    if output="$("$@" 2>&1)"; then
        echo "ok   $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        sed 's/^/     /' <<<"$output"
        failed=$((failed + 1))
    fi
}

field() { dpkg-deb --field "$deb" "$1"; }
version="$(field Version)"

same_version() {
    local changelog metainfo
    changelog="$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)"
    metainfo="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/$app_id.metainfo.xml" | head -n 1)"
    echo "package $version, changelog $changelog, newest AppStream release $metainfo"
    [[ "$changelog" == "$version" && "$metainfo" == "$version" ]]
}

control_fields() {
    local depends
    depends="$(field Depends)"
    echo "Section: $(field Section)"
    echo "Recommends: $(field Recommends)"
    echo "Depends: $depends"
    [[ "$(field Section)" == utils ]] &&
        grep -qw fonts-ipafont-gothic <<<"$(field Recommends)" &&
        grep -qw qttranslations5-l10n <<<"$(field Recommends)" &&
        # dpkg-shlibdeps found the libraries the programs link.
        grep -qw libqt5widgets5 <<<"$depends" &&
        grep -qw libfuse3-3 <<<"$depends"
}

file_list() {
    diff -u <(sort "$here/expected-files.txt") \
        <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
}

# The icon a menu entry names, at each size the theme is given.
#   menu_icon DESKTOP_FILE
menu_icon() {
    local icon apps="$root/usr/share/icons/hicolor"
    icon="$(sed -n 's/^Icon=//p' "$1")"
    for size in 48 128; do
        if ! file "$apps/${size}x${size}/apps/$icon.png" | grep -qF "PNG image data, $size x $size,"; then
            echo "no ${size}x${size} PNG named $icon"
            return 1
        fi
    done
    if [[ ! -f "$apps/scalable/apps/$icon.svg" ]]; then
        echo "no scalable SVG named $icon"
        return 1
    fi
}

lintian_errors() {
    local run_as=()
    if [[ $(id -u) -eq 0 ]]; then
        # lintian is not meant to run as root.
        run_as=(runuser -u nobody --)
    fi
    # Errors fail; warnings and notes are shown.
    (cd "$work" && "${run_as[@]}" lintian --fail-on error --display-info "$deb")
}

version_runs() {
    local output
    output="$("$bin/orvik-cart" --version)"
    echo "$output"
    [[ "$output" == "orvik-cart $version" ]]
}

# The installed orvik-reader-sim mounts the reader for the installed
# orvik-cart, and is stopped when the check ends.
detect_against_simulated_reader() {
    local reader="$work/reader" sim_pid
    mkdir "$reader"
    "$bin/orvik-reader-sim" "$reader" >"$work/sim.log" 2>&1 &
    sim_pid=$!
    trap "kill -TERM $sim_pid 2>/dev/null; wait $sim_pid" EXIT
    for _ in $(seq 100); do
        grep -qF " $reader " /proc/self/mountinfo && break
        kill -0 "$sim_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -qF " $reader " /proc/self/mountinfo; then
        echo "orvik-reader-sim did not mount the reader:"
        cat "$work/sim.log"
        return 1
    fi
    ORVIK_DRIVES="E=$reader" timeout 60 "$bin/orvik-cart" detect | tee "$work/detect.log"
    grep -qF ">Success!" "$work/detect.log"
}

check "package, changelog and AppStream metadata name the same version" same_version
check "control fields: section, recommended font, libraries from dpkg-shlibdeps" control_fields
check "file list as in tests/package/expected-files.txt" file_list
check "desktop-file-validate" desktop-file-validate "$desktop_file"
check "desktop-file-validate, the manager's menu entry" desktop-file-validate "$manager_desktop_file"
check "appstreamcli validate --no-net --strict" \
    appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$app_id.metainfo.xml"
check "appstreamcli validate-tree: the metadata and its menu entry together" \
    appstreamcli validate-tree --no-net --strict "$root"
check "the menu entry's icon, as SVG and as PNGs of 48 and 128 pixels" menu_icon "$desktop_file"
check "the manager's menu entry's icon, as SVG and as PNGs of 48 and 128 pixels" menu_icon "$manager_desktop_file"
check "lintian reports no errors" lintian_errors
check "installed orvik-cart --version" version_runs
if [[ -r /dev/fuse && -w /dev/fuse ]]; then
    check "installed orvik-cart detect against the installed orvik-reader-sim" detect_against_simulated_reader
else
    echo "skip installed orvik-reader-sim and orvik-cart detect: FUSE is not available here (no usable /dev/fuse)"
fi
# On the X display, whatever platform the test command chose for the others,
# without Qt's GLX integration: the tool draws nothing with OpenGL.
export QT_XCB_GL_INTEGRATION=none
check "installed window starts from its menu entry (under Xvfb)" \
    env -u QT_QPA_PLATFORM PATH="$bin:$PATH" "$here/../../scripts/with-xvfb.sh" 1024x768x24 "$here/window-shows.sh" "$desktop_file"
check "installed manager starts from its menu entry (under Xvfb)" \
    env -u QT_QPA_PLATFORM PATH="$bin:$PATH" "$here/../../scripts/with-xvfb.sh" 1024x768x24 \
    "$here/window-shows.sh" "$manager_desktop_file" "Orvik Cart Manager"

echo "package: $passed passed, $failed failed"
((failed == 0))
