#!/usr/bin/env bash
# Every text the sources give tr() is translated in every language, and no translation is
# left over for a text the sources no longer have. lupdate reads the sources into copies of
# the .ts files; the copies must come out with nothing unfinished, vanished or obsolete.
#   check_translations.sh LUPDATE TS_DIR SOURCE...
set -euo pipefail
lupdate=$1
ts_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$ts_dir"/nodalux_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none "$@" -ts "$copy" >/dev/null
    # A message whose translation is not finished, as lupdate marks it, with its source.
    problems=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    for message in context.iter('message'):
        kind = message.find('translation').get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            print(f"  {kind}: {context.findtext('name')}: {message.findtext('source')!r}")
PY
)
    if [ -n "$problems" ]; then
        echo "$(basename "$ts"):"
        echo "$problems"
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "Bring the .ts files up to date (cmake --build build --target update_translations)"
    echo "and translate every text marked above."
fi
exit $status
