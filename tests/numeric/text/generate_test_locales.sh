#!/usr/bin/env bash
# Compiles the locales that the decimal-mark tests load into a directory of the build (read
# through LOCPATH), so the system's own locales stay untouched.
set -euo pipefail
dir="$1"
mkdir -p "$dir"
for locale in it_IT ps_AF; do
  [ -f "$dir/$locale.UTF-8/LC_NUMERIC" ] || localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
done
