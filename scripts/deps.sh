#!/usr/bin/env bash
# Installs the Debian packages the app and its tests need; the one list of them lives here.
# `deps.sh fuzz` adds what `make fuzz` needs (clang with libFuzzer); `make test` never does.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev libopenal-dev nlohmann-json3-dev libfontconfig-dev
  fonts-noto-cjk fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  desktop-file-utils appstream
)
# Only for the idiom offer check (tools/idiom_offers), with `scripts/deps.sh --tools`: Rime's word
# list and the converter that turns its traditional characters into simplified ones. The tests do
# without them.
TOOL_PACKAGES=(rime-essay opencc)
[ "${1:-}" = "--tools" ] && PACKAGES+=("${TOOL_PACKAGES[@]}")
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
