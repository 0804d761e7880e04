# The two commands a fresh machine needs: `make run` and `make test`.
.PHONY: run test bench fuzz release clean format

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

# Formats every C and C++ file of src/, tests/, bench/, fuzz/ and skinlib/.
format:
	bash scripts/format.sh

clean:
	rm -rf build dist
