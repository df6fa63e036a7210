#!/bin/sh
# Brings every translation file up to date with the texts marked for translation in the sources
# (qsTr and QT_TR_NOOP in the QML and its scripts, tr and QT_TRANSLATE_NOOP in the controllers).
#
#   tools/i18n/update-translations.sh [--into DIR] [--keep-obsolete]
#
# Without options the files in src/qml/res/language are rewritten in place: new texts arrive as
# unfinished entries, texts no longer in the sources are dropped. --into DIR updates the files of
# that folder instead (a missing file is created), and --keep-obsolete keeps dropped texts as
# vanished entries: the translation check uses both to see what an update would change.
#
# English is the language of the sources: its file holds nothing but plural forms, so that
# switching back to English loads a translation that leaves every text as written.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
dir="$root/src/qml/res/language"
obsolete=-no-obsolete
while [ $# -gt 0 ]; do
    case "$1" in
    --into) dir=$2; shift 2 ;;
    --keep-obsolete) obsolete=""; shift ;;
    *) echo "usage: $0 [--into DIR] [--keep-obsolete]" >&2; exit 2 ;;
    esac
done

lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate) || {
    echo "lupdate not found: install qttools5-dev-tools (scripts/install-deps.sh)" >&2
    exit 1
}

# The user interface and every controller whose messages reach it.
sources="src/qml app core devices commands maintenance mainpage batchsetup firmware cameraapps remotecontrol platform"

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
cd "$root"
grep -v '^#' tools/i18n/languages.tsv | while IFS="$(printf '\t')" read -r name code; do
    [ -n "$name" ] || continue
    only=""
    [ "$name" = English ] && only=-pluralonly
    # shellcheck disable=SC2086 # the option words are meant to split, or vanish when empty
    "$lupdate" -silent $obsolete $only -locations none -extensions qml,js,cpp,h \
        -source-language en -target-language "$code" $sources -ts "$dir/$name.ts"
done
