#!/usr/bin/env bash
# Runs a command on a session bus of its own with an empty, unlocked keyring, so that the user's is never touched.
set -euo pipefail

if [[ -z ${KELVO_TEST_KEYRING:-} ]]; then
    KELVO_TEST_KEYRING=$(mktemp -d)
    trap 'rm -rf "$KELVO_TEST_KEYRING"' EXIT
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME GNOME_KEYRING_CONTROL KDE_SESSION_VERSION
    export KELVO_TEST_KEYRING XDG_CURRENT_DESKTOP=GNOME
    export HOME=$KELVO_TEST_KEYRING TMPDIR=$KELVO_TEST_KEYRING XDG_RUNTIME_DIR=$KELVO_TEST_KEYRING
    dbus-run-session -- "$0" "$@"
    exit
fi

printf password | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
trap 'kill $daemon; wait $daemon || true' EXIT
gdbus wait --session --timeout 30 org.freedesktop.secrets
"$@"
