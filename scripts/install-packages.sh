#!/usr/bin/env bash
# Installs the Debian 12 packages that are still missing.
# Usage: install-packages.sh [app|package|test|ci]   Each includes "app", and "ci" includes all; "test" is the default.
set -euo pipefail

app=(
    ca-certificates ccache cmake desktop-file-utils dpkg-dev file g++ gzip help2man mold ninja-build pkg-config
    fonts-liberation libdw-dev libpugixml-dev libsecret-1-0 libusb-1.0-0-dev zlib1g-dev
    qt6-base-dev qt6-declarative-dev qt6-httpserver-dev qt6-qpa-plugins qt6-svg-dev qt6-websockets-dev
    qtkeychain-qt6-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
    qml6-module-qtquick-window qml6-module-qtwebengine
    qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-dialogs qt6-gtk-platformtheme
)
# What checks the package beyond building it.
package=(binutils lintian)
test=(
    dbus-x11 gnome-keyring gpsbabel libbenchmark-dev libglib2.0-bin libgmock-dev libgtest-dev libumockdev-dev
    locales openssl tzdata umockdev
)
ci=(clang-16 clang-format-16 clang-tidy-16 git libclang-rt-16-dev llvm-16)

case "${1:-test}" in
app) wanted=("${app[@]}") ;;
package) wanted=("${app[@]}" "${package[@]}") ;;
test) wanted=("${app[@]}" "${test[@]}") ;;
ci) wanted=("${app[@]}" "${package[@]}" "${test[@]}" "${ci[@]}") ;;
*)
    echo "Usage: $0 [app|package|test|ci]" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system. Make sure that it has the equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
