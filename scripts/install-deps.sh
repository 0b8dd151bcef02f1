#!/usr/bin/env bash
# Installs every Debian package quillmark needs to build, run and test.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config
  # Qt 6 and its parts
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-serialport-dev qt6-multimedia-dev
  libx11-dev libxcb1-dev
  libqscintilla2-qt6-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # pictures, 3D, sound, MIDI, DLL calls
  libjpeg62-turbo-dev libassimp-dev libglu1-mesa-dev libgl1-mesa-dri
  librtmidi-dev libasound2-dev libfluidsynth-dev timgm6mb-soundfont libffi-dev
  # tests
  libgtest-dev libgmock-dev
  xvfb xauth x11-apps x11-utils imagemagick socat xclip xsel
  fonts-dejavu-core fonts-liberation2
  pulseaudio pulseaudio-utils
  # spreadsheet automation
  libreoffice-calc libreoffice-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { echo "install-deps: all packages present"; exit 0; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

# The EXCEL_ commands need the spreadsheet application; without it they report
# error 111 ("Impossible to run Excel").
[ -x /usr/lib/libreoffice/program/soffice ] ||
  echo "install-deps: no spreadsheet application (libreoffice-calc): EXCEL_START will report error 111"
