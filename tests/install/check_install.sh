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
[ -x "$work/prefix/libexec/nodalux/nodalux-window" ] || fail "nodalux-window not installed"
[ -f "$work/prefix/libexec/nodalux/nodalux-render.so" ] || fail "nodalux-render.so not installed"

# nodalux as installed hands render to its renderer, which draws what the build's does,
# and the rest to the window program. No display: render needs none.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
plot=(render --radial 1s,2s,3s --z 1 --size 400x300)
"${nodisplay[@]}" "$work/prefix/bin/nodalux" "${plot[@]}" -o "$work/installed.png" || fail "installed render"
"${nodisplay[@]}" "$build/src/program/nodalux" "${plot[@]}" -o "$work/built.png" || fail "render in the build"
cmp -s "$work/installed.png" "$work/built.png" || fail "installed render draws another picture"
"${nodisplay[@]}" "$work/prefix/bin/nodalux" --version | grep -q '^nodalux 1.75 ' || fail "installed --version"
if error=$("${nodisplay[@]}" "$work/prefix/bin/nodalux" render --radial 7s -o "$work/x.png" 2>&1 >/dev/null); then
    fail "7s rendered"
fi
[ "$(wc -l <<<"$error")" -eq 1 ] && grep -q '^nodalux render: unknown radial orbital' <<<"$error" \
    || fail "installed render error: $error"
[ ! -e "$work/x.png" ] || fail "a refused render left a file"

# Lessons: the file type is registered, the menu entry opens it, and it has an icon.
mime="$work/prefix/share/mime/packages/$app.xml"
if [ ! -f "$mime" ]; then
    fail "no MIME type installed"
else
    xmllint --noout "$mime" 2>/dev/null || python3 -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" "$mime" \
        || fail "MIME type file is not XML"
    grep -q 'type="application/x-nodalux-lesson"' "$mime" || fail "MIME type name"
    grep -q 'pattern="\*.nodalux"' "$mime" || fail "MIME type glob"
    # The desktop's own tool builds its database from the file: the type must come out.
    cp -r "$work/prefix/share/mime" "$work/mime"
    update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database"
    grep -q 'application/x-nodalux-lesson' "$work/mime/globs2" 2>/dev/null || fail "MIME type not in the database"
fi
grep -q '^MimeType=application/x-nodalux-lesson;' "$work/prefix/share/applications/$app.desktop" \
    || fail "desktop entry does not open lessons"
grep -q '^Exec=nodalux %f$' "$work/prefix/share/applications/$app.desktop" || fail "Exec takes no file"
[ -f "$work/prefix/share/icons/hicolor/48x48/mimetypes/application-x-nodalux-lesson.png" ] \
    || fail "no lesson icon"

# The manual page and the copyright notice.
man="$work/prefix/share/man/man1/nodalux.1.gz"
if [ ! -f "$man" ]; then
    fail "no manual page"
else
    warnings=$(zcat "$man" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "manual page warnings: $warnings"
    zcat "$man" | grep -q 'nodalux render' || fail "manual page lacks render"
fi
grep -q '^Copyright:' "$work/prefix/share/doc/nodalux/copyright" 2>/dev/null || fail "no copyright notice"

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
    for path in ./usr/bin/nodalux ./usr/libexec/nodalux/nodalux-window \
        ./usr/libexec/nodalux/nodalux-render.so ./usr/share/applications/$app.desktop \
        ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$app.png \
        ./usr/share/mime/packages/$app.xml ./usr/share/man/man1/nodalux.1.gz \
        ./usr/share/doc/nodalux/copyright \
        ./usr/share/icons/hicolor/48x48/mimetypes/application-x-nodalux-lesson.png; do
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
