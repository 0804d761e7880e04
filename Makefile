# The two commands a fresh machine needs: `make run` and `make test`.
.PHONY: run test bench fuzz clean

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench:
	bash scripts/bench.sh

fuzz:
	bash scripts/fuzz.sh

clean:
	rm -rf build
