# Helpers for running Windows builds under Wine on a virtual display; sourced by the scripts
# (scripts/fidelity, scripts/windows) after xvfb.sh.

# Creates a fresh 64-bit Wine prefix in the given directory with one persistent wineserver,
# windows that no window manager manages, and no quiet downloads of .NET or a browser engine.
# Sets WINEPREFIX and friends; the caller stops the server with stop_wine.
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
  mkdir -p "$WINEPREFIX"
  wineserver -p
  if ! wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1; then
    echo "FAIL: Wine cannot create its prefix here; see below." >&2
    cat "$WINEPREFIX/wineboot.log" >&2
    return 1
  fi
  # Without a window manager, every destruction of a managed top-level window waits for one.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

stop_wine() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
}
