# The everyday commands. CMake and Ninja do the building.
MAKEFLAGS += --no-print-directory

.PHONY: all test demo lint sanitize bench fuzz packages

# How long `make fuzz` runs each target.
FUZZ_SECONDS ?= 600

all:
	@cmake --preset release --log-level=WARNING
	cmake --build build

test: packages
	@$(MAKE) all
	cmake --build build --target tests
	ctest --test-dir build --output-on-failure --parallel $$(nproc)

demo: packages
	@$(MAKE) all
	scripts/demo build/demo

lint: packages
	@scripts/install-packages clang-format clang-tidy
	@cmake --preset release --log-level=WARNING
	scripts/lint

sanitize: packages
	@cmake --preset sanitize --log-level=WARNING
	cmake --build build/sanitize --target all tests
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/known_leaks.txt:print_suppressions=0 \
	  ctest --test-dir build/sanitize --output-on-failure --parallel $$(nproc)

bench: packages
	@$(MAKE) all
	cmake --build build --target palko_bench
	build/bin/palko_bench

fuzz: packages
	@scripts/install-packages clang libclang-rt-14-dev
	@$(MAKE) all
	@cmake --preset fuzz --log-level=WARNING
	cmake --build build/fuzz --target fuzzers
	scripts/fuzz build/fuzz $(FUZZ_SECONDS) build/lib/libhamletview.so

packages:
	@scripts/install-packages $$(sed 's/#.*//' scripts/packages.txt)
