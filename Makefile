# The two commands a fresh machine needs: `make run` and `make test`.
.PHONY: run test bench fuzz release clean

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench:
	bash scripts/bench.sh

fuzz:
	bash scripts/fuzz.sh

# PARVANE_SERVICE_HOST=host[:port] names the service the programs ask.
release:
	bash scripts/release.sh

clean:
	rm -rf build dist
