# Two commands do everything: `make run` and `make test`. Each first installs
# whatever Debian packages are missing.

BUILD ?= build
SANITIZED_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
MUTANTS_BUILD ?= build-mutants
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

.PHONY: all run test test-built test-sanitized test-fuzzed bench fuzz mutants install dist package \
        screenshots deps bench-deps mutants-deps configure game build sanitized-build fuzz-build \
        clean

# The first target, the one a bare `make` runs: builds everything in
# $(BUILD), installs nothing, asks apt for nothing.
all:
	cmake -S . -B $(BUILD) -G Ninja -DBREVIX_WERROR=ON
	cmake --build $(BUILD)

# Builds the game alone, then starts it.
run: game
	./$(BUILD)/brevix

# The suite as built for players, the same suite under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing run of
# the name prompt: three builds, each tested as soon as it is built, side by
# side. Every line shows as it comes, marked with its suite; a summary of
# the three ends the run.
test: deps
	@MAKE="$(MAKE)" scripts/run-suites built sanitized fuzzed

test-built: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitized: sanitized-build
	ctest --test-dir $(SANITIZED_BUILD) --output-on-failure -j$(JOBS)

test-fuzzed: fuzz-build
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure

# Processor time, memory and start-up of the game against a bare Qt window,
# under Xvfb.
bench: bench-deps build
	bench/run-bench $(BUILD)/bench/brevix_bench

# Fuzzes the name prompt for FUZZ_SECONDS; new finds go to $(FUZZ_BUILD)/found.
fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/found
	$(FUZZ_BUILD)/brevix_name_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=2 \
	  -max_len=200000 $(FUZZ_BUILD)/found fuzz/corpus

# Seeds small faults into the rules, the narrator and the event wiring, one at
# a time, in a copy of the sources in $(MUTANTS_BUILD), and reports those the
# tests let through. Not part of `make test`: it takes about 20 minutes
# on 15 cores, 45 on two.
mutants: mutants-deps
	MUTANTS_BUILD=$(MUTANTS_BUILD) JOBS=$(JOBS) scripts/mutants

# Installs the game, its desktop entry, icons and metainfo under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The release tarball of the committed tree, brevix-VERSION.tar.gz, and its
# SHA-256, in $(BUILD)/dist: the same bytes for the same commit.
dist:
	scripts/dist $(BUILD)/dist

# The Debian source and binary packages, built and tested by
# dpkg-buildpackage from the release tarball and debian/, in
# $(BUILD)/package; DEB_BUILD_OPTIONS=nocheck leaves out the tests.
package: deps
	scripts/build-package $(BUILD)/package

# The README's screenshots: the real windows on a scripted game, at scale 1
# and 2, the same pictures from the same commit.
screenshots: configure
	cmake --build $(BUILD) --target brevix_screenshots
	$(BUILD)/tests/brevix_screenshots docs/screenshots
	QT_SCALE_FACTOR=2 $(BUILD)/tests/brevix_screenshots docs/screenshots

deps:
	@scripts/install-deps

bench-deps:
	@scripts/install-deps xvfb

# Python runs the mutation script; ccache rebuilds a file given its bytes
# back from the cache.
mutants-deps:
	@scripts/install-deps python3 ccache

# Every command configures $(BUILD) alike, every warning an error, so that
# none of them rebuilds what another built.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DBREVIX_WERROR=ON

# The game and the libraries it links, nothing else.
game: configure
	cmake --build $(BUILD) --target brevix

build: configure
	cmake --build $(BUILD)

sanitized-build: deps
	cmake -S . -B $(SANITIZED_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVIX_SANITIZE=ON \
	  -DBREVIX_WERROR=ON
	cmake --build $(SANITIZED_BUILD)

fuzz-build: deps
	CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBREVIX_WERROR=ON
	cmake --build $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD) $(MUTANTS_BUILD)
