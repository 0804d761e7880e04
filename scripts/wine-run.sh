#!/usr/bin/env bash
# Runs a Windows program of this build under Wine: a prefix of our own inside
# the build folder, code page 936 (zh_CN) unless PARVANE_WINE_LOCALE names
# another locale for the program (C.UTF-8 gives 1252, zh_TW.UTF-8 950), no
# debug noise, no crash dialog, no Mono/Gecko prompts. Creates the prefix once (under a lock) and keeps the
# wineserver warm so each later start is quick.
#
# PARVANE_WINE_ARCH (win32, the default, or win64) picks the Wine that runs the
# program; the toolchain of each Windows build sets it for its own tests.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/wine-env.sh"
parvane_wine_env
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Chinese (PRC) locale: ANSI code page 936. Passed through env so bash itself
# does not try (and warn) to switch to a locale the machine has not generated.
zh() { env LC_ALL=zh_CN.UTF-8 "$@"; }

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.parvane-ready" ]; then
    rm -rf "$WINEPREFIX"
    zh "$WINELOADER" wineboot -i >/dev/null 2>&1 || true
    "$WINESERVER" -w
    # No crash dialog; let Wine draw caption bars itself (no window manager under Xvfb).
    zh "$WINELOADER" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    zh "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d Y /f >/dev/null 2>&1
    zh "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.parvane-ready"
  fi
) 9>"$WINEPREFIX.lock"

# Keep the server alive between test processes: 60 s after the last one by
# default; PARVANE_WINESERVER_PERSIST=forever keeps it until it is killed.
# (Fails harmlessly when a server is already running.)
persist=${PARVANE_WINESERVER_PERSIST:-60}
[ "$persist" = forever ] && persist=
"$WINESERVER" "-p$persist" >/dev/null 2>&1 </dev/null || true
exec env LC_ALL="${PARVANE_WINE_LOCALE:-zh_CN.UTF-8}" "$WINELOADER" "$@"
