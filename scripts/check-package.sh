#!/usr/bin/env bash
# Builds the release and its Debian package, checks the package as Debian would, and starts the packaged app and the
# demo as an ordinary user would.
# Usage: check-package.sh [preset]   The preset is "release" by default; CI's "ci-release" fails on a compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
build=build/$preset
scripts/install-packages.sh package
[[ -f $build/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING -DKELVO_BUILD_TESTS=OFF
cmake --build --preset "$preset" --target kelvo-companion kelvo-companion-docs kelvo-demo
rm -f "$build"/kelvo-companion_*.deb
cpack --config "$build/CPackConfig.cmake"
deb=$(echo "$build"/kelvo-companion_*.deb)

changelog_version=$(dpkg-parsechangelog --file packaging/changelog --show-field Version)
package_version=$(dpkg-deb --field "$deb" Version)
if [[ $changelog_version != "$package_version" ]]; then
    echo "The changelog's last entry is for $changelog_version, the package is $package_version" >&2
    exit 1
fi

# The package has no maintainer's address, and none is made up. That is the one complaint allowed, which lintian makes
# twice: of the package's Maintainer field, and of the changelog's sign-off, which must hold an address to be read.
allowed=(
    "E: kelvo-companion: malformed-contact Maintainer The"
    "E: kelvo-companion: bogus-mail-host-in-debian-changelog The Kelvo Companion maintainers <> (for version \
$package_version) [usr/share/doc/kelvo-companion/changelog.gz:1]"
)
report=$(lintian --fail-on none --pedantic --display-info "$deb" 2>&1)
echo "$report"
faults=$(grep '^[EW]: ' <<<"$report" | grep --invert-match --fixed-strings --line-regexp "${allowed[@]/#/--regexp=}" ||
    true)
if [[ -n $faults ]]; then
    echo "lintian finds fault with the package:" >&2
    echo "$faults" >&2
    exit 1
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb --extract "$deb" "$stage"
desktop-file-validate "$stage/usr/share/applications/kelvo-companion.desktop"

# The hardening that lintian only mentions or doesn't look for (it warns of a missing RELRO or PIE itself): immediate
# binding, which makes the relocations read-only as a whole, and the stack protector. The program calls no C library
# function that fortifying would replace, so that leaves no trace to look for.
program=$stage/usr/bin/kelvo-companion
grep --quiet --extended-regexp 'FLAGS.*(BIND_NOW| NOW)' <<<"$(readelf --dynamic "$program")" ||
    { echo "The program is linked without immediate binding" >&2 && exit 1; }
grep --quiet ' __stack_chk_fail@' <<<"$(readelf --dyn-syms --wide "$program")" ||
    { echo "The program has no stack protector" >&2 && exit 1; }

cp "$build/bin/kelvo-demo" "$stage/usr/bin"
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
