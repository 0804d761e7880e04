#!/usr/bin/env bash
# Boots the emulated machine on DISK (a qcow2 file, written in place) and
# runs RUN/job.sh inside it, from the project's top folder, which the guest
# sees at the same path; prints the job's output as it comes and exits with
# the job's exit status (1 with a reason if the machine did not get that far).
#
#   boot.sh IMAGE_DIR DISK RUN
#
# Software emulation (TCG): no KVM is needed. -cpu max without SMAP: with
# SMAP, this qemu faults the iret by which 32-bit Wine returns to user code.
# No network card; PARVANE_VM_MEMORY (MiB, default 3072) and PARVANE_VM_CPUS
# (default: this machine's cores) size the guest.
set -euo pipefail
image=$1 disk=$2 run=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
out=$run/output.log console=$run/console.log
: >"$out"
: >"$console"

qemu-system-x86_64 -accel tcg,thread=multi -cpu max,-smap \
  -smp "${PARVANE_VM_CPUS:-$(nproc)}" -m "${PARVANE_VM_MEMORY:-3072}" \
  -nodefaults -display none -no-reboot \
  -kernel "$image/vmlinuz" -initrd "$image/initrd.img" \
  -append "root=/dev/vda rw console=ttyS0 panic=-1 quiet init=/usr/local/sbin/parvane-guest-init parvane.share=$top parvane.run=$run" \
  -drive "file=$disk,if=virtio,format=qcow2,cache=unsafe" \
  -virtfs "local,path=$top,mount_tag=parvane,security_model=none,id=parvane" \
  -serial "file:$console" -serial "file:$out" </dev/null &
qemu=$!
# The job's output as it arrives, until the machine is off.
tail -n +1 -f --pid="$qemu" "$out" | grep --line-buffered -v '^parvane-guest-exit: ' || true
wait "$qemu" || {
  echo "emulated machine: qemu failed (exit $?); its console follows" >&2
  tail -n 40 "$console" >&2
  exit 1
}
status=$(sed -n 's/^parvane-guest-exit: \([0-9]*\).*/\1/p' "$out" | tail -n1)
if [ -z "$status" ]; then
  echo "emulated machine: the job did not run to its end; the guest's console follows" >&2
  tail -n 40 "$console" >&2
  exit 1
fi
exit "$status"
