#!/usr/bin/env python3
"""Runs a command with the two fixtures of the fetch fault tests beside it.

  python3 with_fault_fixtures.py -- COMMAND [ARGS...]

Starts the loopback HTTP fixture (tests/fixtures/http_fixture.py) and the
untrusted HTTPS fixture (tests/fixtures/tls_fixture.py) in this process,
exports PARVANE_FIXTURE_PORT, PARVANE_TLS_PORT and PARVANE_TLS_CONTROL_PORT,
runs the command, stops both and exits with the command's exit code.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures"))
from http_fixture import HttpFixture  # noqa: E402
from tls_fixture import TlsFixture  # noqa: E402


def main(argv):
    if "--" not in argv or not argv[argv.index("--") + 1:]:
        print(__doc__, file=sys.stderr)
        return 2
    command = argv[argv.index("--") + 1:]
    plain = HttpFixture().start()
    try:
        secure = TlsFixture().start()
        try:
            env = dict(os.environ, PARVANE_FIXTURE_PORT=str(plain.port), PARVANE_TLS_PORT=str(secure.port),
                       PARVANE_TLS_CONTROL_PORT=str(secure.control_port))
            return subprocess.call(command, env=env)
        finally:
            secure.stop()
    finally:
        plain.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
