# Sourced by the project's scripts: which Windows architectures this machine
# can run under Wine, natively.
#
#   parvane_wine_arches   prints "win32 win64", "win64", "win32" or nothing;
#                         PARVANE_WINDOWS_ARCHES (any of win32, win64) overrides
#   parvane_win32_reason  why 32-bit Windows programs cannot run here
#
# 32-bit Wine counts only where the kernel itself runs i386 code: where an
# emulator is registered for i386 programs (binfmt_misc, e.g. qemu-i386),
# 32-bit Wine runs a hundred times slower or hangs, so that counts as "cannot".
#
# PARVANE_BINFMT_DIR and PARVANE_WINE_LIB point the checks elsewhere (tests).

parvane_i386_emulator() {
  local entry
  for entry in "${PARVANE_BINFMT_DIR:-/proc/sys/fs/binfmt_misc}"/*; do
    [ -f "$entry" ] || continue
    case $(basename "$entry") in register | status) continue ;; esac
    # ELF, 32-bit, little-endian, e_machine 3 (i386); the mask may blank bytes.
    if grep -qx enabled "$entry" 2>/dev/null &&
      grep -q '^magic 7f454c4601010100000000000000000002000300' "$entry" 2>/dev/null; then
      echo "$entry"
      return 0
    fi
  done
  return 1
}

parvane_win32_reason() {
  local emulator wine=${PARVANE_WINE_LIB:-/usr/lib/wine}/wine
  if emulator=$(parvane_i386_emulator); then
    echo "32-bit x86 code here runs only through the emulator registered in $emulator"
  elif [ ! -e "$wine" ]; then
    echo "32-bit Wine ($wine) is not installed"
  elif ! "$wine" --version >/dev/null 2>&1; then
    echo "this machine cannot execute 32-bit x86 code"
  fi
}

parvane_win64_reason() {
  local wine=${PARVANE_WINE_LIB:-/usr/lib/wine}/wine64
  if [ ! -e "$wine" ]; then
    echo "64-bit Wine ($wine) is not installed"
  elif ! "$wine" --version >/dev/null 2>&1; then
    echo "64-bit Wine does not start here"
  fi
}

parvane_wine_arches() {
  if [ -n "${PARVANE_WINDOWS_ARCHES:-}" ]; then
    local arch
    for arch in $PARVANE_WINDOWS_ARCHES; do
      case $arch in
        win32 | win64) ;;
        *)
          echo "PARVANE_WINDOWS_ARCHES: '$arch' is neither win32 nor win64" >&2
          return 1
          ;;
      esac
    done
    echo "$PARVANE_WINDOWS_ARCHES"
    return 0
  fi
  local arches=()
  [ -z "$(parvane_win32_reason)" ] && arches+=(win32)
  [ -z "$(parvane_win64_reason)" ] && arches+=(win64)
  echo "${arches[*]}"
}

# The one architecture a script that runs the program uses: the 32-bit
# program (the shipped one) where this machine runs it, else the 64-bit one.
# Prints nothing and returns 1, with the reasons on stderr, where neither runs.
parvane_pick_arch() {
  local arches
  arches=" $(parvane_wine_arches) " || return 1
  case $arches in
    *" win32 "*) echo win32 ;;
    *" win64 "*) echo win64 ;;
    *)
      echo "no Wine can run here: $(parvane_win32_reason); $(parvane_win64_reason)" >&2
      return 1
      ;;
  esac
}

# The configure preset and build folder of an architecture.
parvane_arch_preset() { case $1 in win32) echo windows ;; win64) echo windows64 ;; esac; }

# Where `make test` runs an architecture's Windows suites:
#
#   parvane_arch_road ARCH   prints "native", "emulated" or "skipped: WHY"
#
# The 32-bit suites check the shipped program, so they run everywhere: where
# this machine cannot execute 32-bit code, inside the emulated machine
# (scripts/emulated/). PARVANE_EMULATION=off skips that road on purpose and
# PARVANE_EMULATION=force takes it even where 32-bit code runs natively.
# PARVANE_WINDOWS_ARCHES, when set, leaves out the architectures it does not
# name. There is no emulated road for the 64-bit suites.
parvane_arch_road() {
  local arch=$1 reason
  if [ -n "${PARVANE_WINDOWS_ARCHES:-}" ]; then
    parvane_wine_arches >/dev/null || return 1
    case " $PARVANE_WINDOWS_ARCHES " in
      *" $arch "*) ;;
      *)
        echo "skipped: PARVANE_WINDOWS_ARCHES leaves it out"
        return 0
        ;;
    esac
  fi
  case $arch in
    win32) reason=$(parvane_win32_reason) ;;
    win64) reason=$(parvane_win64_reason) ;;
    *)
      echo "unknown Windows architecture '$arch' (win32 or win64)" >&2
      return 1
      ;;
  esac
  case ${PARVANE_EMULATION:-auto} in
    auto | off | force) ;;
    *)
      echo "PARVANE_EMULATION: '$PARVANE_EMULATION' is none of auto, off, force" >&2
      return 1
      ;;
  esac
  if [ "$arch" = win32 ] && [ "${PARVANE_EMULATION:-auto}" = force ]; then
    echo emulated
  elif [ -z "$reason" ]; then
    echo native
  elif [ "$arch" = win64 ]; then
    echo "skipped: $reason"
  elif [ "${PARVANE_EMULATION:-auto}" = off ]; then
    echo "skipped: $reason, and PARVANE_EMULATION=off leaves out the emulated machine"
  else
    echo emulated
  fi
}

# The Windows build whose code clang-tidy reads in `make test`
# (scripts/tidy.sh ARCH): the 32-bit one where its suites run (natively or
# emulated), else the 64-bit one where those run; where neither runs, the
# 32-bit one. scripts/test.sh builds that tree whole, tests included, as
# they read files the build generates.
parvane_tidy_arch() {
  local road32 road64
  road32=$(parvane_arch_road win32) || return 1
  road64=$(parvane_arch_road win64) || return 1
  if [ "$road32" != native ] && [ "$road32" != emulated ] && [ "$road64" = native ]; then
    echo win64
  else
    echo win32
  fi
}
