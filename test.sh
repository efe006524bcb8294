#!/usr/bin/env bash
# Install what is missing, build, and run every test.
source "$(dirname "$0")/scripts/setup.sh"
ensure_packages
build_all
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
