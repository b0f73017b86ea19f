# make run   set up, build and start the app at the terminal (release build)
# make test  set up, build with ASan and UBSan, and run every test; then the
#            QA build with the cheat console (VELMORA_CHEATS), only its tests
# make bench build optimised and run the benchmarks

JOBS ?= $(shell nproc)
ARGS ?=
# The cheats build compiles the same libraries again: ccache, when present, serves them.
CCACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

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
	cmake -S . -B build/cheats -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_CHEATS=ON -DVELMORA_BENCH=OFF $(CCACHE)
	cmake --build build/cheats -j $(JOBS) --target velmora tools_cheat_tests cloud_file_server leaderboard_server
	cd build/cheats && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -R '^(Cheat|velmora_cli$$)'

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bench_*; do $$b; done

clean:
	rm -rf build
