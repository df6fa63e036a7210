#!/bin/sh
# The part of check-package-install.sh that runs inside the fresh Debian root, as root, after
# "apt install ./ardmere_*.deb". Starts the installed program as an ordinary user and as root.
set -eu

fail() {
    echo "FAIL: $*"
    exit 1
}

command -v ardmere >/dev/null || fail "no ardmere on the PATH"
[ "$(readlink -f "$(command -v ardmere)")" = /usr/lib/ardmere/ardmere ] || fail "ardmere is not the installed program"
entry=/usr/share/applications/ardmere.desktop
[ -f "$entry" ] || fail "no menu entry"
[ -f /usr/share/icons/hicolor/48x48/apps/ardmere.png ] || fail "no icon"
dpkg -s ardmere-devicesim >/dev/null 2>&1 && fail "the simulator was installed with the program"
ldd /usr/lib/ardmere/ardmere | grep "not found" && fail "unresolved libraries"
# The desktop's own platform plugin must find its libraries too.
xcb=$(ls /usr/lib/*/qt5/plugins/platforms/libqxcb.so)
ldd "$xcb" | grep "not found" && fail "unresolved libraries of the X11 platform plugin"

if ! ls /usr/lib/ardmere/language/*.qm >/dev/null 2>&1; then
    echo "The package carries no translation: adding French.qm as an administrator would."
    mkdir -p /usr/lib/ardmere/language
    cp /tmp/French.qm /usr/lib/ardmere/language/
fi
pack=$(basename "$(ls /usr/lib/ardmere/DevicePack-*.vdp | sort -V | tail -n 1)" .vdp)
pack_version=${pack#DevicePack-}
language=$(basename "$(ls /usr/lib/ardmere/language/*.qm | head -n 1)" .qm)
cat >/tmp/scene.qml <<QML
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    Component.onCompleted: {
        try {
            mainPageCtrl.setTranslation("$language");
            console.log("scene-loaded [" + strDevicePackVersion + "] " + mainPageCtrl.currentLanguage);
        } finally {
            Qt.callLater(Qt.quit);
        }
    }
}
QML
chmod 644 /tmp/scene.qml

useradd -m installer

# as USER COMMAND...: runs COMMAND as USER with a clean environment of a desktop session, in
# place of the calling shell (so that a background "(as ...) &" has the program's process id).
as() {
    user=$1
    shift
    home=$(getent passwd "$user" | cut -d: -f6)
    uid=$(id -u "$user")
    runtime=/run/user/$uid
    mkdir -p "$runtime"
    chown "$user" "$runtime"
    chmod 700 "$runtime"
    exec setpriv --reuid="$user" --regid="$user" --init-groups env -i PATH=/usr/bin:/bin \
        HOME="$home" USER="$user" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
        QT_QUICK_BACKEND=software PYXERA_LOOPBACK_ONLY=1 "$@"
}

# stays_up NAME USER COMMAND: the real main window must still be up after a few seconds.
stays_up() {
    name=$1 user=$2 command=$3
    log=/tmp/$name.log
    (as "$user" sh -c "exec $command") >"$log" 2>&1 &
    pid=$!
    sleep 8
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$log"
        fail "$name: the program ended at once"
    fi
    # SIGTERM closes the program in order; it must be gone before the next start.
    kill -TERM "$pid"
    wait "$pid" || true
    ! kill -0 "$pid" 2>/dev/null || fail "$name: the program outlived SIGTERM"
    if grep -E "Cannot load|is not installed|module .* not found" "$log"; then
        fail "$name: the window did not load"
    fi
    echo "ok: $name ($command) ran with its window"
}

stays_up menu-entry installer "$(sed -n 's/^Exec=//p' "$entry")"
stays_up shell installer ardmere

for user in installer root; do
    home=$(getent passwd "$user" | cut -d: -f6)
    (as "$user" ardmere /tmp/scene.qml) >"/tmp/scene-$user.log" 2>&1 || { cat "/tmp/scene-$user.log"; fail "$user: the scene failed"; }
    grep -qF "scene-loaded [$pack_version] $language" "/tmp/scene-$user.log" || { cat "/tmp/scene-$user.log"; fail "$user: no language switch"; }
    grep -qx "language=$language" "$home/.config/Ardmere/settings.ini" || fail "$user: the choice is not in $home/.config/Ardmere/settings.ini"
    [ ! -e /usr/lib/ardmere/settings.ini ] || fail "$user: settings.ini was written beside the installed program"
    echo "ok: $user's language choice is in $home/.config/Ardmere/settings.ini"
done
# With the capability the alias-address step needs, the loader runs the program in secure mode
# and must still find the program's own libraries.
setcap cap_net_admin+ep /usr/lib/ardmere/ardmere
(as installer ardmere /tmp/scene.qml) >/tmp/scene-cap.log 2>&1 || { cat /tmp/scene-cap.log; fail "the program with CAP_NET_ADMIN did not start"; }
grep -q "scene-loaded" /tmp/scene-cap.log || { cat /tmp/scene-cap.log; fail "the program with CAP_NET_ADMIN did not load its scene"; }
setcap -r /usr/lib/ardmere/ardmere
echo "ok: the program starts with CAP_NET_ADMIN"
echo "all checks passed inside the fresh root"
