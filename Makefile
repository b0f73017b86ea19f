# make run   set up, build and start the app at the terminal (release build)
# make test  set up, build with ASan and UBSan (both programs, velmora and
#            the QA velmora_cheats, from the same libraries), run every test
# make bench build optimised and run the benchmarks

JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run test bench clean

deps:
	@scripts/install-deps

run: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target velmora level_assets
	build/release/cli/velmora run $(ARGS)

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bench_*; do $$b; done

clean:
	rm -rf build
