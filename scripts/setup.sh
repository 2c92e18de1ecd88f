#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
set -e
PACKAGES="cmake ninja-build g++ clang clang-format qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5sql5-sqlite
libsqlcipher-dev sqlcipher libssl-dev qrencode libqrencode-dev imagemagick
fonts-crosextra-carlito fonts-wqy-microhei fonts-liberation fonts-dejavu-core
xvfb xauth x11-utils xdotool openbox python3 python3-aiosmtpd openssl strace e2fsprogs"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
