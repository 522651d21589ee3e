# Two commands do everything: `make run` and `make test`. Each first installs
# whatever Debian packages are missing.

BUILD ?= build

.PHONY: run test bench deps bench-deps configure build clean

run: build
	./$(BUILD)/brevix

test: build
	ctest --test-dir $(BUILD) --output-on-failure

# Processor time and memory of the game against a bare Qt window, under Xvfb.
bench: bench-deps build
	bench/run-bench $(BUILD)/bench/brevix_bench

deps:
	@scripts/install-deps

bench-deps:
	@scripts/install-deps xvfb

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

clean:
	rm -rf $(BUILD)
