#!/usr/bin/env bash
# Install what is missing, build, and start Varnholt.
source "$(dirname "$0")/scripts/setup.sh"
ensure_packages
build_all
exec "$BUILD/program/Varnholt" "$@"
