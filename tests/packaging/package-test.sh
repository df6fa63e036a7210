#!/usr/bin/env bash
# Builds the Debian packages from an existing build and checks them.
#
#   package-test.sh build    BUILD_DIR OUT_DIR          makes the .deb files in OUT_DIR (cpack)
#   package-test.sh contents BUILD_DIR OUT_DIR          files and control fields of both packages
#   package-test.sh start    BUILD_DIR OUT_DIR SOURCE   unpacks the program and starts it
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

*)
    echo "usage: $0 build|contents|start BUILD_DIR OUT_DIR [SOURCE_DIR]" >&2
    exit 2
    ;;
esac
