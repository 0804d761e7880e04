# Sourced by the project's scripts: starts a private Xvfb display for windows
# under Wine and stops it (by its own PID) when the calling script exits.
# parvane_start_xvfb [WIDTHxHEIGHT]: the screen's size, 1280x1024 unless given.
parvane_start_xvfb() {
  local n size=${1:-1280x1024}
  for n in $(seq 91 129); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
      PARVANE_XVFB_PID=$!
      export DISPLAY=":$n"
      local i
      for i in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && return 0
        kill -0 "$PARVANE_XVFB_PID" 2>/dev/null || break
        sleep 0.1
      done
    fi
  done
  echo "could not start Xvfb" >&2
  return 1
}

parvane_stop_xvfb() {
  if [ -n "${PARVANE_XVFB_PID:-}" ]; then
    kill "$PARVANE_XVFB_PID" 2>/dev/null || true
    wait "$PARVANE_XVFB_PID" 2>/dev/null || true
    PARVANE_XVFB_PID=
  fi
}
