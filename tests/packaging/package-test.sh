#!/usr/bin/env bash
# Builds the Debian packages from an existing build and checks them.
#
#   package-test.sh build    BUILD_DIR OUT_DIR          makes the .deb files in OUT_DIR (cpack)
#   package-test.sh contents BUILD_DIR OUT_DIR          files and control fields of both packages
#   package-test.sh start    BUILD_DIR OUT_DIR SOURCE   unpacks the program and starts it
#   package-test.sh lintian   BUILD_DIR OUT_DIR SOURCE  lintian: no error, no warning
#   package-test.sh copyright BUILD_DIR OUT_DIR SOURCE  machine-readable copyright, changelog
#   package-test.sh metainfo  BUILD_DIR OUT_DIR SOURCE  AppStream metadata (appstreamcli)
#   package-test.sh manpages  BUILD_DIR OUT_DIR SOURCE  manual pages: present, clean, complete
#
# None of them is skipped for a missing tool: scripts/deps/packaging.txt installs every one.
#
# "start" unpacks the program's package into a throw-away root (dpkg-deb -x), checks the icon of
# its window on a virtual display, starts it through /usr/bin/ardmere with a scene that switches
# the language, and checks where the choice was
# written: beside the program while its folder is writable, in the user's folder once the folder
# is a read-only mount (root ignores permissions, so a read-only bind mount in a private mount
# namespace stands in for an installed, unwritable folder; without root that half is skipped).
set -euo pipefail

mode=$1 build=$2 out=$3 source=${4:-}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    if ((failures)); then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}

one_package() {
    local found=("$out"/"$1"_*.deb)
    if [[ ${#found[@]} -ne 1 || ! -f ${found[0]} ]]; then
        echo "FAIL: expected one $1_*.deb in $out, found: ${found[*]}" >&2
        exit 1
    fi
    echo "${found[0]}"
}

field() { dpkg-deb -f "$1" "$2"; }

# member DEB PATH: one file of a package, on stdout.
member() { dpkg-deb --fsys-tarfile "$1" | tar -xO ".$2"; }

# The packages to check: both, or the program's alone in a build without the simulator.
packages() {
    echo ardmere
    [[ ${ARDMERE_PACKAGE_SIMULATOR:-1} == 0 ]] || echo ardmere-devicesim
}

# gzip_clean FILE: compressed with "gzip -9n", byte for byte: no name, no time, the same bytes
# as compressing the contents again.
gzip_clean() {
    local file=$1 label=$2
    # Header: flags (byte 3) without FNAME, modification time (bytes 4-7) zero.
    local header
    header=$(od -An -tx1 -j3 -N5 "$file" | tr -d ' \n')
    [[ $header == 0000000000 ]] || fail "$label: gzip header flags/time $header, not made by gzip -n"
    cmp -s "$file" <(gzip -dc "$file" | gzip -9n) || fail "$label: not compressed with gzip -9n"
}

# The package names a Depends field mentions, alternatives included, one a line.
names() { tr ',|' '\n\n' <<<"$1" | sed 's/(.*)//; s/ //g' | grep -v '^$'; }

case $mode in
build)
    rm -rf "$out"
    mkdir -p "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
    ls -l "$out"/*.deb
    ;;

contents)
    main=$(one_package ardmere)
    listing=$(dpkg-deb -c "$main")
    # Path column only; a symbolic link keeps its " -> target".
    paths=$(awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' <<<"$listing")

    expected=(
        "./usr/lib/ardmere/ardmere"
        "./usr/lib/ardmere/libpyxera.so.1"
        "./usr/bin/ardmere -> ../lib/ardmere/ardmere"
        "./usr/share/applications/ardmere.desktop"
        "./usr/share/icons/hicolor/scalable/apps/ardmere.svg"
        "./usr/share/doc/ardmere/README.md"
    )
    for size in 16 24 32 48 64 128 256; do
        expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/ardmere.png")
    done
    for pack in "$source"/tools/devicepack/DevicePack-*.vdp; do
        expected+=("./usr/lib/ardmere/$(basename "$pack")")
    done
    # Every translation the build made goes in.
    for qm in "$build"/language/*.qm; do
        [[ -e $qm ]] && expected+=("./usr/lib/ardmere/language/$(basename "$qm")")
    done
    for path in "${expected[@]}"; do
        grep -qxF -- "$path" <<<"$paths" || fail "$(basename "$main") lacks $path"
    done
    grep -q "ardmere-devicesim" <<<"$paths" && fail "the simulator is in the program's package"
    grep -qE "\\.(h|a|cpp)$|/libpyxera\\.so$" <<<"$paths" && fail "build files in the package"
    # Everything under the package's root belongs to root.
    awk '$2 != "root/root" { print "FAIL: owner " $2 " of " $6; bad = 1 } END { exit bad }' \
        <<<"$listing" || failures=$((failures + 1))

    [[ $(field "$main" Package) == ardmere ]] || fail "package name $(field "$main" Package)"
    [[ $(field "$main" Section) == net ]] || fail "section $(field "$main" Section)"
    [[ -n $(field "$main" Maintainer) ]] || fail "no maintainer"
    [[ $(field "$main" Description) == "Manage fleets of network cameras"* ]] ||
        fail "description: $(field "$main" Description)"
    depends=$(field "$main" Depends)
    echo "ardmere Depends: $depends"
    # From the libraries the program links (dpkg-shlibdeps) ...
    for pkg in libc6 libstdc++6 libqt5core5a libqt5gui5 libqt5widgets5 libqt5network5 \
        libqt5qml5 libqt5quick5 libarchive13 libssl3; do
        names "$depends" | grep -qxF "$pkg" || fail "Depends lacks $pkg"
    done
    # ... and from the QML modules the interface imports.
    for pkg in qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2 \
        qml-module-qtquick-dialogs; do
        names "$depends" | grep -qxF "$pkg" || fail "Depends lacks $pkg"
    done
    grep -q "ardmere-devicesim" <<<"$depends" && fail "the program depends on the simulator"

    # The menu entry names the installed command and icon.
    entry=$(dpkg-deb --fsys-tarfile "$main" | tar -xO ./usr/share/applications/ardmere.desktop)
    grep -qx "Exec=ardmere" <<<"$entry" || fail "the menu entry does not start ardmere"
    grep -qx "Icon=ardmere" <<<"$entry" || fail "the menu entry's icon is not ardmere"

    # A build without the simulator (ARDMERE_SKIP_DIRS) makes no package of it.
    if [[ ${ARDMERE_PACKAGE_SIMULATOR:-1} == 0 ]]; then
        finish
        exit 0
    fi
    sim=$(one_package ardmere-devicesim)
    sim_paths=$(dpkg-deb -c "$sim" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
    for path in "./usr/lib/ardmere-devicesim/ardmere-devicesim" \
        "./usr/lib/ardmere-devicesim/devicesim-data/camera-params.txt" \
        "./usr/bin/ardmere-devicesim -> ../lib/ardmere-devicesim/ardmere-devicesim" \
        "./usr/share/doc/ardmere-devicesim/devicesim.md"; do
        grep -qxF -- "$path" <<<"$sim_paths" || fail "$(basename "$sim") lacks $path"
    done
    grep -q "^./usr/lib/ardmere/" <<<"$sim_paths" && fail "the simulator carries the program"
    sim_depends=$(field "$sim" Depends)
    echo "ardmere-devicesim Depends: $sim_depends"
    grep -q "libevent" <<<"$sim_depends" || fail "the simulator's Depends lacks libevent"
    grep -q "libqt5" <<<"$sim_depends" && fail "the simulator depends on Qt"
    finish
    ;;

start)
    main=$(one_package ardmere)
    work=$(mktemp -d "${TMPDIR:-/tmp}/ardmere-package-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    root=$work/root
    dpkg-deb -x "$main" "$root"
    program=$root/usr/lib/ardmere

    # The unpacked program must find its own libraries, not the build's.
    runpath=$(readelf -d "$program/ardmere" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [[ $runpath == '$ORIGIN:/usr/lib/ardmere' ]] ||
        fail "RUNPATH is '$runpath', not \$ORIGIN:/usr/lib/ardmere"
    libs=$(ldd "$program/ardmere")
    grep -q "not found" <<<"$libs" && fail "unresolved libraries: $(grep 'not found' <<<"$libs")"
    grep -qF "libpyxera.so.1 => $program/libpyxera.so.1" <<<"$libs" ||
        fail "libpyxera does not come from the program's folder: $(grep pyxera <<<"$libs")"

    # The newest sample pack is the one the program must report.
    pack=$(printf '%s\n' "$program"/DevicePack-*.vdp | sort -V | tail -n 1)
    pack_version=$(basename "$pack" .vdp)
    pack_version=${pack_version#DevicePack-}

    # A language to switch to.
    lrelease=$(command -v lrelease || echo /usr/lib/qt5/bin/lrelease)
    if [[ ! -f $program/language/French.qm ]]; then
        mkdir -p "$program/language"
        "$lrelease" -silent "$source/tests/core/French.ts" -qm "$program/language/French.qm"
    fi
    cat >"$work/scene.qml" <<'QML'
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    Component.onCompleted: {
        // Quits whatever goes wrong, so that a failure shows as a failure and not as a hang.
        try {
            mainPageCtrl.setTranslation("French");
            console.log("scene-loaded [" + strDevicePackVersion + "] " + mainPageCtrl.currentLanguage);
        } finally {
            Qt.callLater(Qt.quit);
        }
    }
}
QML

    # run NAME [WRAPPER...]: starts the program through its link in /usr/bin with a private
    # home, configuration, runtime and temporary folder.
    run() {
        local name=$1
        shift
        local home=$work/$name
        mkdir -p "$home/config" "$home/tmp" "$home/runtime"
        chmod 700 "$home/runtime"
        set +e
        env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
            TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
            PYXERA_LOOPBACK_ONLY=1 "$@" "$root/usr/bin/ardmere" "$work/scene.qml" \
            >"$home/output.log" 2>&1
        local rc=$?
        set -e
        cat "$home/output.log"
        [[ $rc -eq 0 ]] || fail "$name: exit code $rc"
        # The device pack beside the program proves the link led it to its own folder.
        grep -qF "scene-loaded [$pack_version] French" "$home/output.log" ||
            fail "$name: the scene did not load with the sample pack and French"
    }

    # The window carries the icon at every rendered size (_NET_WM_ICON on a virtual display).
    cat >"$work/window.qml" <<'QML'
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; title: "Ardmere icon check"; width: 120; height: 80 }
QML
    mkdir -p "$work/icon/runtime" "$work/icon/tmp" && chmod 700 "$work/icon/runtime"
    # The server picks a free display itself (-displayfd), so parallel tests cannot collide.
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$work/display")
    env HOME="$work/icon" XDG_CONFIG_HOME="$work/icon" XDG_RUNTIME_DIR="$work/icon/runtime" \
        TMPDIR="$work/icon/tmp" PYXERA_LOOPBACK_ONLY=1 QT_QPA_PLATFORM=xcb \
        "$root/usr/bin/ardmere" "$work/window.qml" >"$work/icon/output.log" 2>&1 &
    shown=$!
    id=""
    for _ in $(seq 150); do
        id=$(xwininfo -root -tree | awk '/"Ardmere icon check"/ { print $1; exit }')
        [[ -n $id ]] && break
        sleep 0.2
    done
    icons=""
    [[ -n $id ]] && icons=$(xprop -len 4000000 -id "$id" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)")
    kill "$shown" 2>/dev/null
    wait "$shown" || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    [[ -n $id ]] || { cat "$work/icon/output.log"; fail "the window did not appear on $DISPLAY"; }
    unset DISPLAY
    for size in 16 24 32 48 64 128 256; do
        grep -qxF "Icon ($size x $size)" <<<"$icons" || fail "the window has no $size px icon"
    done

    run writable
    grep -qx "language=French" "$program/settings.ini" 2>/dev/null ||
        fail "writable folder: the choice is not in settings.ini beside the program"
    [[ -e $work/writable/config/Ardmere/settings.ini ]] &&
        fail "writable folder: a settings file appeared in the user's folder"
    rm -f "$program/settings.ini"

    if [[ $(id -u) -ne 0 ]] || ! unshare -m true 2>/dev/null; then
        echo "SKIP: the read-only half needs root and a private mount namespace"
        finish
        exit 0
    fi
    # The same run inside a mount namespace where the program's folder is read-only.
    run readonly unshare -m --propagation private sh -c \
        'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$program"
    [[ -e $program/settings.ini ]] && fail "read-only folder: settings.ini appeared beside it"
    grep -qx "language=French" "$work/readonly/config/Ardmere/settings.ini" 2>/dev/null ||
        fail "read-only folder: the choice is not in the user's settings.ini"
    finish
    ;;

lintian)
    debs=()
    for pkg in $(packages); do
        debs+=("$(one_package "$pkg")")
    done
    # Errors and warnings both fail; information tags are shown for whoever reads the log.
    # (--show-overrides would count the overridden tags as failures again: the overrides are
    # printed below instead.) An override needs its reason on the comment line above it.
    set +e
    lintian --fail-on error,warning --display-info "${debs[@]}"
    rc=$?
    set -e
    [[ $rc -eq 0 ]] || fail "lintian found errors or warnings (exit code $rc)"
    for deb in "${debs[@]}"; do
        pkg=$(field "$deb" Package)
        overrides=$(member "$deb" "/usr/share/lintian/overrides/$pkg" 2>/dev/null || true)
        [[ -z $overrides ]] || printf 'Overrides of %s:\n%s\n' "$pkg" "$overrides"
        awk -v pkg="$pkg" '
            /^#/ { reason = 1; next }
            /^[[:space:]]*$/ { reason = 0; next }
            !reason { print "FAIL: " pkg " override without a reason above it: " $0; bad = 1 }
        END { exit bad }' <<<"$overrides" || failures=$((failures + 1))
    done
    finish
    ;;

copyright)
    for pkg in $(packages); do
        deb=$(one_package "$pkg")
        doc=/usr/share/doc/$pkg
        work=$(mktemp -d "${TMPDIR:-/tmp}/ardmere-copyright-XXXXXX")
        member "$deb" "$doc/copyright" >"$work/copyright" || fail "$pkg lacks $doc/copyright"
        # What is compiled in from elsewhere, and under which licence it came.
        compiled_in=()
        if [[ $pkg == ardmere ]]; then
            declare -A font_licence=(
                [DroidSansFallback.ttf]="Apache-2.0"
                [Roboto-Regular.ttf]="Apache-2.0"
                [DejaVuSans.ttf]="Bitstream-Vera and Arev"
                [DejaVuSans-Bold.ttf]="Bitstream-Vera and Arev"
            )
            # Every font the build compiles into the program must be in the table above.
            fonts=$(grep -o 'alias="res/fonts/[^"]*"' "$build/src/qml/fonts.qrc" |
                sed 's|.*/||; s|"||')
            [[ -n $fonts ]] || fail "no fonts in $build/src/qml/fonts.qrc"
            for font in $fonts; do
                if [[ -z ${font_licence[$font]:-} ]]; then
                    fail "the program compiles in $font, whose licence this test does not know"
                    continue
                fi
                compiled_in+=("src/qml/res/fonts/$font=${font_licence[$font]}")
            done
        else
            compiled_in+=("include/nlohmann/json.hpp=Expat")
        fi
        /usr/bin/python3 "$(dirname "$0")/check-copyright.py" "$work/copyright" \
            "$source/LICENSE" "${compiled_in[@]}" || failures=$((failures + 1))

        # The changelog: compressed reproducibly, its newest entry the package's version.
        if member "$deb" "$doc/changelog.Debian.gz" >"$work/changelog.Debian.gz"; then
            gzip_clean "$work/changelog.Debian.gz" "$pkg changelog.Debian.gz"
            gzip -dc "$work/changelog.Debian.gz" >"$work/changelog"
            version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
            [[ $version == "$(field "$deb" Version)" ]] ||
                fail "$pkg: the changelog's newest version $version is not $(field "$deb" Version)"
        else
            fail "$pkg lacks $doc/changelog.Debian.gz"
        fi
        rm -rf "$work"
    done
    finish
    ;;

metainfo)
    deb=$(one_package ardmere)
    work=$(mktemp -d "${TMPDIR:-/tmp}/ardmere-metainfo-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    dpkg-deb -x "$deb" "$work/root"
    files=("$work"/root/usr/share/metainfo/*.metainfo.xml)
    if [[ ${#files[@]} -ne 1 || ! -f ${files[0]} ]]; then
        fail "expected one /usr/share/metainfo/*.metainfo.xml, found: ${files[*]}"
        finish
        exit 1
    fi
    file=${files[0]}
    # Pedantic notes count as failures too: the validator should have nothing to say.
    set +e
    out=$(appstreamcli validate --pedantic --no-net --no-color "$file" 2>&1)
    rc=$?
    set -e
    echo "$out"
    [[ $rc -eq 0 ]] || fail "appstreamcli refuses $(basename "$file") (exit code $rc)"
    grep -qE '^[EWIP]: ' <<<"$out" && fail "appstreamcli has remarks on $(basename "$file")"
    # The file is named after its component, whose menu entry the package installs.
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$file")
    [[ $(basename "$file") == "$id.metainfo.xml" ]] || fail "$(basename "$file") is not $id.metainfo.xml"
    desktop=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$file")
    [[ -n $desktop && -f $work/root/usr/share/applications/$desktop ]] ||
        fail "the launchable '$desktop' is not a menu entry of the package"
    # The newest release it names is the one packaged.
    release=$(grep -o '<release version="[^"]*"' "$file" | head -n 1 | cut -d'"' -f2)
    upstream=$(field "$deb" Version)
    upstream=${upstream%-*}
    [[ $release == "$upstream" ]] || fail "the newest release is '$release', the package's $upstream"
    finish
    ;;

manpages)
    work=$(mktemp -d "${TMPDIR:-/tmp}/ardmere-manpages-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    for pkg in $(packages); do
        root=$work/$pkg
        dpkg-deb -x "$(one_package "$pkg")" "$root"
        page=$root/usr/share/man/man1/$pkg.1.gz
        if [[ ! -f $page ]]; then
            fail "$pkg lacks /usr/share/man/man1/$pkg.1.gz"
            continue
        fi
        gzip_clean "$page" "$pkg.1.gz"
        # man and groff both render it without a word of warning.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$pkg.1: man warns: $warnings"
        warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
        [[ -z $warnings ]] || fail "$pkg.1: groff warns: $warnings"
        text=$(LC_ALL=C MANWIDTH=200 man -E ascii -l "$page" 2>/dev/null)
        for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
            grep -qx "$section" <<<"$text" || fail "$pkg.1 has no $section section"
        done
        # Every option that the usage and the option list of --help name is described.
        help=$("$root/usr/bin/$pkg" --help) || fail "$pkg --help failed"
        options=$(grep -E '^ +-|^[Uu]sage:' <<<"$help" | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' |
            tr -d ' ,' | sort -u)
        [[ -n $options ]] || fail "$pkg --help lists no options"
        for option in $options; do
            grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" ||
                fail "$pkg.1 does not describe $option"
        done
        echo "$pkg.1: checked the options" $options
    done
    # The environment the program reads, and the files it keeps.
    [[ -f $work/ardmere/usr/share/man/man1/ardmere.1.gz ]] || { finish; exit 1; }
    text=$(LC_ALL=C MANWIDTH=200 man -E ascii -l "$work/ardmere/usr/share/man/man1/ardmere.1.gz")
    grep -qx ENVIRONMENT <<<"$text" || fail "ardmere.1 has no ENVIRONMENT section"
    for name in PYXERA_LOOPBACK_ONLY PYXERA_RANGE_RATE XDG_RUNTIME_DIR XDG_CONFIG_HOME TMPDIR \
        settings.ini Ardmere.conf Ardmere_SINGLE_APP_CHECKER.lock; do
        grep -qF "$name" <<<"$text" || fail "ardmere.1 does not mention $name"
    done
    finish
    ;;

*)
    echo "usage: $0 build|contents|start|lintian|copyright|metainfo|manpages BUILD_DIR OUT_DIR [SOURCE_DIR]" >&2
    exit 2
    ;;
esac
