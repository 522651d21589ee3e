# Two commands do everything: `make run` and `make test`. Each first installs
# whatever Debian packages are missing.

BUILD ?= build

.PHONY: run test deps configure build clean

run: build
	./$(BUILD)/brevix

test: build
	ctest --test-dir $(BUILD) --output-on-failure

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

clean:
	rm -rf $(BUILD)
