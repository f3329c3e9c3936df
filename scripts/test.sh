#!/usr/bin/env bash
# Builds Meridia with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERIDIA_WERROR=ON \
  -DMERIDIA_BUILD_TESTS=ON >/dev/null
cmake --build build-test --parallel
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
