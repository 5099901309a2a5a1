#!/usr/bin/env bash
# Fails when a file includes a header of a layer that it may not use. All layers share one include path, so the
# compiler would let that pass.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_use=([platform]="")
layer() { may_use[$1]=$(for lower in "${@:2}"; do echo "$lower ${may_use[$lower]}"; done | xargs); }
layer core platform
layer model core
layer communication model
layer fit core
layer file model fit
layer online file
layer frontend/theme core
layer frontend/controls frontend/theme online
layer frontend/shell frontend/controls communication
layer frontend/screens frontend/shell
layer app frontend/screens

status=0
for folder in "${!may_use[@]}"; do
    allowed=$(echo "$folder" "${may_use[$folder]}" | xargs | tr ' ' '|')
    if grep --recursive --line-number '^#include "' "$folder" | grep --invert-match --extended-regexp "#include \"($allowed)/"; then
        echo "src/$folder may not include these" >&2
        status=1
    fi
done
exit $status
