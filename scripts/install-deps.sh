#!/usr/bin/env bash
# Installs the Debian 12 packages PLOVA needs to build, check, run and test.
# Only missing packages are installed; run as root or with sudo available.
set -euo pipefail

packages=(
  g++ cmake make pkg-config libgtest-dev
  qt6-base-dev libqt6sql6-ibase libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  firebird-dev firebird3.0-server-core libfbclient2 firebird3.0-utils
  firebird3.0-server
  libsqlite3-dev fonts-dejavu-core
  xvfb xauth imagemagick poppler-utils locales
  clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number writers are tested under a German locale (decimal comma).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
