#!/usr/bin/env bash
# Install what is missing, build, and run every test.
source "$(dirname "$0")/scripts/setup.sh"
ensure_packages
build_all
# The benchmarks are built (not run) so that they keep compiling.
cmake --build "$BUILD" --target benchmarks --parallel "$(nproc)"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
