#!/usr/bin/env bash
# Makes the Debian package from a release build, lists it, and checks that it
# holds every installed file, depends on the Qt runtime it links, and that
# its desktop entry validates.
#   bash scripts/check-package.sh [release build folder, default build/ci-release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci-release}
out=$build/package
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/marvillons_*.deb)

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

fail=0
listed=$(dpkg-deb --contents "$deb" | awk '{print $6}')
while read -r f; do
  grep -qx "./usr/$f" <<<"$listed" || { echo "missing from the package: /usr/$f" >&2; fail=1; }
done <tests/install/installed_files.txt
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib" >&2; fail=1; }
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/marvillons.desktop" || fail=1
exit "$fail"
