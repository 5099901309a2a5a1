#!/usr/bin/env bash
# Installs what is missing, builds the "release" preset and starts the app.
# Usage: run.sh [--demo] [options]   With --demo the app runs on a simulated cycle computer; try "--demo --help".
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

program=kelvo-companion
options=()
needs_display=true
for option in "$@"; do
    case $option in
    --demo) program=kelvo-demo && continue ;;
    -h | --help | -v | --version) needs_display=false ;;
    esac
    options+=("$option")
done

if $needs_display && [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Kelvo Companion opens a window, but there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Start it from a desktop session, or under a virtual display such as xvfb-run." >&2
    exit 1
fi

(
    cd "$root"
    scripts/install-packages.sh app
    # A rider needs none of the test packages; a developer's configured folder stays as it is.
    [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING -DKELVO_BUILD_TESTS=OFF
    cmake --build --preset release --target $program
) >&2

# The web engine, which shows the logins, refuses to start its sandbox as root.
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$root/build/release/bin/$program" "${options[@]}"
