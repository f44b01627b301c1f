# The two set-up commands: `make run` opens the app, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# Optimised without debug information: the build CI and players run (about a third quicker to
# compile and link than with it). Debug with `make asan`, or CMAKE_FLAGS=-DCMAKE_BUILD_TYPE=Debug.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"

.PHONY: deps configure build run test bench asan asan-configure fuzz soak format format-check clean

deps:
	@scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zorvi $(ARGS)

test: build format-check
	cd $(BUILD) && ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UBSan (a separate build folder).
asan-configure: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null

asan: asan-configure
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1 ALSOFT_DRIVERS=null \
	  SDL_VIDEODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The long monkey soak (SOAK_EVENTS per game and device class) and 10,000 kills during saves,
# under AddressSanitizer and UBSan. A failure prints the command that replays it.
SOAK_EVENTS ?= 5000
SOAK_SEED ?= 1
SOAK_KILLS ?= 10000
soak: asan-configure
	@cmake --build build-asan -j $(JOBS) --target zorvi_soak prefs_kill_test
	@scripts/soak.sh build-asan $(SOAK_EVENTS) $(SOAK_SEED) $(SOAK_KILLS)

# Fuzzing with clang's libFuzzer under ASan and UBSan, FUZZ_SECONDS per target. An input that
# breaks a target lands in fuzz/corpus/<target>/, which `make test` replays in the normal build.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/deps.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVI_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
	@cmake --build build-fuzz -j $(JOBS) --target zorvi_fuzzers
	@scripts/fuzz.sh build-fuzz/fuzz/bin fuzz/corpus $(FUZZ_SECONDS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# One style for the whole tree (the repository's .clang-format).
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' | grep -v '/level_data.cpp$$')
format:
	@clang-format -i $(FORMAT_FILES)

# make test runs it first: the tree stays in one style (make format puts it back).
format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES) || (echo "Formatting differs: run make format"; exit 1)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
