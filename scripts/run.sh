#!/usr/bin/env bash
# Builds Meridia and starts it; any arguments (a .sol document) go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERIDIA_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel
if [[ -x build/src/app/meridia ]]; then
  exec build/src/app/meridia "$@"
else
  exec build/src/app/meridia-cli "${@:---help}"
fi
