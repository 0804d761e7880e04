#!/bin/sh
# Runs inside the emulated machine as PID 1, once the disk's own small init
# has mounted the host's share at the path it has on the host (so the build
# folders and CTest's files read the same there): mounts what Wine and the
# suites need, brings up loopback (the guest has no network card), runs the
# job that the host left in the run folder with its output on the second
# serial port, reports the job's exit status there and powers off.
share=$1 run=$2
out=/dev/ttyS1
mount -o remount,rw /
# The share may lie under /tmp or /run (a clone in /tmp): it steps aside
# while the fresh file systems go on, then comes back on top of them.
mkdir -p /mnt/parvane-share
mount --move "$share" /mnt/parvane-share
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
mount -t tmpfs tmpfs /tmp
mount -t tmpfs tmpfs /run
mkdir -p "$share"
mount --move /mnt/parvane-share "$share"
ip link set lo up
# debootstrap leaves no hosts file; the suites reach their servers as localhost too.
grep -qs '^127\.0\.0\.1[[:space:]].*localhost' /etc/hosts || echo '127.0.0.1 localhost' >>/etc/hosts
hostname parvane-guest
stty -F "$out" -onlcr 2>/dev/null

cd "$share" && /bin/bash "$run/job.sh" >"$out" 2>&1 </dev/null
echo "parvane-guest-exit: $?" >"$out"
sync
echo o >/proc/sysrq-trigger
# The power-off runs on its own; PID 1 must not end before it does.
sleep 60
