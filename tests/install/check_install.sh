#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the Debian package, then checks what a
# desktop needs: a valid .desktop file and AppStream metainfo, the icon at every size in the
# hicolor theme, and a package that carries them and depends on Qt and the fonts.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
app=org.example.Nodalux
[ -x "$work/prefix/bin/nodalux" ] || fail "no program installed"
desktop-file-validate "$work/prefix/share/applications/$app.desktop" || fail "desktop file"
grep -q '^Categories=Education;Science;Chemistry;Physics;' "$work/prefix/share/applications/$app.desktop" \
    || fail "categories"
appstreamcli validate --no-net "$work/prefix/share/metainfo/$app.metainfo.xml" >/dev/null || fail "metainfo"
grep -q '<release version="1.75"' "$work/prefix/share/metainfo/$app.metainfo.xml" || fail "release 1.75"

# A PNG's width and height stand big-endian at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 32 48 64 128 256; do
    icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    if [ ! -f "$icon" ]; then
        fail "no icon of $size"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "icon of $size is $(png_size "$icon")"
    fi
done

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/nodalux_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    fail "no package built"
else
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
    for path in ./usr/bin/nodalux ./usr/share/applications/$app.desktop \
        ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$app.png; do
        grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6network6 libqt6svg6 fonts-dejavu-core libssl3; do
        grep -q "$package" <<<"$depends" || fail "package does not depend on $package"
    done
    [ "$(dpkg-deb -f "$deb" Version)" = "1.75" ] || fail "package version"
fi

[ "$failures" -eq 0 ] && echo "install and package: all checks passed"
exit "$failures"
