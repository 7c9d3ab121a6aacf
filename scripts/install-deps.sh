#!/usr/bin/env bash
# Installs the Debian 12 packages that Zerocorda needs to build, test and run.
# Run as root, or as a user who may use sudo. Installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libmpfr-dev libgmp-dev
  libgtest-dev libbenchmark-dev
  locales
<<<<<<< HEAD
  nlohmann-json3-dev libcli11-dev
=======
  qt6-base-dev fonts-liberation
  xvfb xauth xdotool xclip imagemagick
>>>>>>> window
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
