# Two commands do everything: `make run` and `make test`. Each first installs
# whatever Debian packages are missing.

BUILD ?= build
# make test-all's tree for players: the tests' code at the game's level.
ALL_BUILD ?= build-all
SANITIZED_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PACKAGE_CHECKS_BUILD ?= build-package-checks
FUZZ_SECONDS ?= 300
MUTANTS_BUILD ?= build-mutants
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# The tests' own code in $(BUILD): -Og compiles it in about 40% less time
# than the game's -O2; make test-all (CI) builds it at -O2 in $(ALL_BUILD).
TEST_CODE_OPTIMIZATION ?= -Og

.PHONY: all run test test-all test-built test-sanitized test-sanitized-rules test-fuzzed \
        test-package bench fuzz mutants install dist package screenshots deps bench-deps mutants-deps \
        configure game build sanitized-build sanitized-rules-build fuzz-build clean

# Every build of `make test` compiles through ccache (outside the tree), with
# every warning an error. The built tree compiles each target's files as one
# (a unity build); the sanitized and fuzzing trees compile each file alone,
# which is where a file that lacks an include of its own shows. The tests'
# own code, which no player runs, is compiled at TEST_CODE_OPTIMIZATION.
CONFIGURE = -G Ninja -DBREVIX_WERROR=ON -DBREVIX_CCACHE=ON
BUILT_CONFIGURE = $(CONFIGURE) -DCMAKE_UNITY_BUILD=ON \
  -DBREVIX_TEST_CODE_OPTIMIZATION=$(TEST_CODE_OPTIMIZATION)
SANITIZED_CONFIGURE = $(CONFIGURE) -DCMAKE_BUILD_TYPE=Debug -DBREVIX_SANITIZE=ON

# The first target, the one a bare `make` runs: builds everything in
# $(BUILD), installs nothing, asks apt for nothing.
all:
	cmake -S . -B $(BUILD) $(BUILT_CONFIGURE)
	cmake --build $(BUILD)

# Builds the game alone, then starts it.
run: game
	./$(BUILD)/brevix

# The suite as built for players, the rules' tests under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run of the
# name prompt, and the Debian package's checks, side by side: each built and
# tested as soon as it can be. All but the first are left out when their
# inputs are those they last passed with: the sanitized rules' tests and the
# fuzzer when they came out the same bytes, the package's checks when the
# tree less its C++ sources is unchanged. Every line shows as it comes,
# marked with its suite; a summary ends the run.
test: deps
	@MAKE="$(MAKE)" WHEN_CHANGED=1 scripts/run-suites built sanitized-rules fuzzed package

# What CI runs: every suite whole, whatever changed: the whole suite under
# the sanitizers, the windows' tests too, and the package built twice; and
# the tests' own code at the game's -O2, in a tree of its own, so that
# neither this nor `make test` rebuilds the other's.
test-all: deps
	@MAKE="$(MAKE)" BUILD=$(ALL_BUILD) TEST_CODE_OPTIMIZATION= \
	  scripts/run-suites built sanitized fuzzed package

test-built: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) -LE package

test-sanitized: sanitized-build
	ctest --test-dir $(SANITIZED_BUILD) --output-on-failure -j$(JOBS)

test-sanitized-rules: sanitized-rules-build
	@$(call unless_passed,$(SANITIZED_BUILD)/rules-passed.sha256,$(SANITIZED_BUILD)/tests/brevix_rules_tests,\
	  the sanitized rules' tests are the same bytes as at their last pass,\
	  ctest --test-dir $(SANITIZED_BUILD) --output-on-failure -j$(JOBS) -L rules)

test-fuzzed: fuzz-build
	@$(call unless_passed,$(FUZZ_BUILD)/passed.sha256,$(FUZZ_BUILD)/brevix_name_fuzzer fuzz/corpus,\
	  the fuzzer and its corpus are as at their last pass,\
	  ctest --test-dir $(FUZZ_BUILD) --output-on-failure)

# The Debian package, built twice by dpkg-buildpackage and checked as Debian
# would. Its checks need nothing built, only configured, in a folder of
# their own so that they start at once beside the other suites. Their
# inputs are the tree less the C++ sources.
test-package: deps
	@$(call unless_passed,$(PACKAGE_CHECKS_BUILD)/passed.sha256,package,\
	  the package's inputs are $$reason (make test-package runs its checks),\
	  cmake -S . -B $(PACKAGE_CHECKS_BUILD) $(CONFIGURE) && \
	  ctest --test-dir $(PACKAGE_CHECKS_BUILD) --output-on-failure -j$(JOBS) -L package)

# $(call unless_passed,STAMP,INPUTS,WHY,COMMAND): runs COMMAND and, if it
# passes, keeps in STAMP the digest INPUTS had when it started. With
# WHEN_CHANGED set, as `make test` sets it, and INPUTS as they were at the
# last pass, says "not run:" and WHY instead.
define unless_passed
if [ -n "$(WHEN_CHANGED)" ] && reason=$$(scripts/passed-before check $(1) $(2)); then \
  echo "not run: $(strip $(3))"; \
else \
  rm -f $(1) && mkdir -p $(dir $(1)) && scripts/passed-before record $(1).started $(2) && \
  { $(strip $(4)); } && mv $(1).started $(1); \
fi
endef

# Processor time, memory and start-up of the game against a bare Qt window,
# under Xvfb.
bench: bench-deps build
	bench/run-bench $(BUILD)/bench/brevix_bench

# Fuzzes the name prompt for FUZZ_SECONDS; new finds go to $(FUZZ_BUILD)/found.
fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/found
	$(FUZZ_BUILD)/brevix_name_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=2 \
	  -max_len=200000 $(FUZZ_BUILD)/found fuzz/corpus

# Seeds small faults into the whole game, one at a time, as many at once as
# there are cores (JOBS), each in a copy of the sources under
# $(MUTANTS_BUILD), and reports those the tests let through. Not part of
# `make test`; `make mutants MUTANTS_ONLY=src/shell` seeds one folder.
mutants: mutants-deps
	MUTANTS_BUILD=$(MUTANTS_BUILD) JOBS=$(JOBS) scripts/mutants $(foreach o,$(MUTANTS_ONLY),--only $(o))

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
# back from the cache, and lld links each fault's test programs quickly.
mutants-deps:
	@scripts/install-deps python3 ccache lld

# Every command configures $(BUILD) alike, every warning an error, so that
# none of them rebuilds what another built.
configure: deps
	cmake -S . -B $(BUILD) $(BUILT_CONFIGURE)

# The game and the libraries it links, nothing else.
game: configure
	cmake --build $(BUILD) --target brevix

build: configure
	cmake --build $(BUILD)

sanitized-build: deps
	cmake -S . -B $(SANITIZED_BUILD) $(SANITIZED_CONFIGURE)
	cmake --build $(SANITIZED_BUILD)

# The rules and their tests alone, which build without Qt.
sanitized-rules-build: deps
	cmake -S . -B $(SANITIZED_BUILD) $(SANITIZED_CONFIGURE)
	cmake --build $(SANITIZED_BUILD) --target brevix_rules_tests

fuzz-build: deps
	CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) $(CONFIGURE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(ALL_BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD) $(PACKAGE_CHECKS_BUILD) $(MUTANTS_BUILD)
