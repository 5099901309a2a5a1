#!/usr/bin/env bash
# Builds the release and its Debian package, and starts the packaged app and the demo as an ordinary user would.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh app
[[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING -DKELVO_BUILD_TESTS=OFF
cmake --build --preset release --target kelvo-companion kelvo-demo
cpack --config build/release/CPackConfig.cmake

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb --extract build/release/kelvo-companion_*.deb "$stage"
desktop-file-validate "$stage/usr/share/applications/kelvo-companion.desktop"
cp build/release/bin/kelvo-demo "$stage/usr/bin"
mkdir --mode=777 "$stage/home"
chmod 755 "$stage"

as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

for program in kelvo-companion kelvo-demo; do
    "$stage/usr/bin/$program" --version
    home=$(mktemp -u "$stage/home/XXXX")
    "${as_user[@]}" mkdir --mode=700 "$home"
    # The programs run until they are stopped, which timeout reports as 124.
    status=0
    "${as_user[@]}" env --chdir=/ --ignore-environment HOME="$home" XDG_RUNTIME_DIR="$home" LC_ALL=C.UTF-8 KELVO_DEBUG=1 \
        QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software timeout 8 "$stage/usr/bin/$program" 2>"$stage/log" || status=$?
    # The reachability monitor has its first answer only once start-up has got as far as the first screen.
    if ((status != 124)) || grep --quiet 'qrc:/' "$stage/log" || ! grep --quiet 'internet status changed' "$stage/log"; then
        cat "$stage/log"
        echo "$program did not start cleanly" >&2
        exit 1
    fi
done
