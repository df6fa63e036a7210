#!/usr/bin/env bash
# Installs the Debian package the way an installer would, on a clean Debian 12, and starts it.
#
#   scripts/check-package-install.sh [BUILD_DIR]      (root; BUILD_DIR defaults to build)
#
# Makes a minimal Debian 12 root with debootstrap from Debian's mirror in a temporary folder,
# copies build/ardmere_*.deb into it (building the package first if there is none), runs
# "apt install ./ardmere_*.deb" there, and then, as an ordinary user of that root:
#   - starts the command of the menu entry (Exec= of ardmere.desktop) and the shell command
#     "ardmere" with the real main window on the offscreen platform, and checks that each is
#     still running after a few seconds (a missing QML module or library ends it at once);
#   - switches the language from a small scene and checks that the choice lands in
#     ~/.config/Ardmere/settings.ini, not beside the installed program, for that user and root;
#   - gives the program CAP_NET_ADMIN (setcap, from libcap2-bin, installed after the package) as
#     the alias-address step needs, and starts it again.
# The program runs in a network namespace of its own (loopback only) with
# PYXERA_LOOPBACK_ONLY=1. Everything happens in a private mount namespace, and the root is
# removed at the end (ARDMERE_KEEP_ROOT=1 keeps it). Takes several minutes and needs the mirror;
# ./test does not run it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
mirror=${ARDMERE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${ARDMERE_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}

if [[ $(id -u) -ne 0 ]]; then
    echo "check-package-install.sh needs root (debootstrap, chroot, mounts)" >&2
    exit 2
fi
for tool in debootstrap unshare chroot dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 2; }
done

shopt -s nullglob
debs=("$build"/ardmere_*.deb)
if ((${#debs[@]} == 0)); then
    echo "== building the package"
    cmake --build "$build" --target package
    debs=("$build"/ardmere_*.deb)
fi
if ((${#debs[@]} != 1)); then
    echo "expected one ardmere_*.deb in $build, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}

work=$(mktemp -d /var/tmp/ardmere-install-check-XXXXXX)
root=$work/root
cleanup() {
    # Whatever still runs inside the root (a program a failed check left behind) goes first.
    for link in /proc/[0-9]*/root; do
        if [[ $(readlink "$link" 2>/dev/null) == "$root" ]]; then
            pid=${link#/proc/}
            kill -9 "${pid%/root}" 2>/dev/null || true
        fi
    done
    if [[ ${ARDMERE_KEEP_ROOT:-0} == 1 ]]; then
        echo "root kept in $root"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT
started=$(date +%s)

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; exit 1; }
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
cp "$deb" "$root/tmp/"
cp "$here/scripts/check-package-install-inside.sh" "$root/tmp/"
# A language to switch to, in case the package carries none yet.
lrelease=$(command -v lrelease || echo /usr/lib/qt5/bin/lrelease)
"$lrelease" -silent "$here/tests/core/French.ts" -qm "$root/tmp/French.qm"
echo "   $(($(date +%s) - started)) s"

# The mounts live in a mount namespace of their own and vanish with it, whatever happens.
echo "== apt install ./$(basename "$deb") and start it"
unshare -m --propagation private sh -c '
    set -e
    root=$1
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/run"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive sh -c "cd /tmp && apt-get update -qq && apt-get install -y -qq ./$2 && apt-get install -y -qq libcap2-bin" \
        >"$3" 2>&1 || { tail -n 30 "$3"; exit 1; }
    grep "^Setting up ardmere" "$3"
    # The program itself gets no network but its own loopback.
    unshare -n chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        sh /tmp/check-package-install-inside.sh
' check "$root" "$(basename "$deb")" "$work/apt.log"
echo "== passed in $(($(date +%s) - started)) s"
