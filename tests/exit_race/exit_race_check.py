#!/usr/bin/env python3
"""Runs the exit-race program many times against the HTTP fixture's trickling
reply; each run must end with exit code 0 and without Wine reporting an
unhandled exception.

  exit_race_check.py [--runs N] -- EMULATOR PROGRAM
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "fixtures"))
from http_fixture import HttpFixture  # noqa: E402

# What Wine prints for an exception nobody handled, and what the C++ runtime
# prints when it ends the process.
FAULT = re.compile(r"Unhandled|page fault|terminate called|Assertion failed|abnormal program termination", re.I)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()
    scale = float(os.environ.get("PARVANE_TIME_SCALE", "1") or 1)
    fixture = HttpFixture().start()
    failures = []
    try:
        env = dict(os.environ, PARVANE_FIXTURE_PORT=str(fixture.port))
        # Wine's own error channel stays on: that is where it reports a fault.
        env["WINEDEBUG"] = "err+all,fixme-all"
        for run in range(1, options.runs + 1):
            # Output through a file, not a pipe: the Wine server that the
            # first run starts would hold a pipe open after the run.
            with tempfile.TemporaryFile() as out:
                done = subprocess.run(options.command, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                      stderr=subprocess.STDOUT, timeout=60 * scale)
                out.seek(0)
                output = out.read().decode("utf-8", "replace")
            if done.returncode != 0 or FAULT.search(output):
                failures.append("run %d: exit code %d\n%s" % (run, done.returncode, output[-2000:]))
    finally:
        fixture.stop()
    print("%d runs, %d failed" % (options.runs, len(failures)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
