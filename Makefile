# The everyday commands. CMake and Ninja do the building, as CMakePresets.json sets them up.
MAKEFLAGS += --no-print-directory

.PHONY: all test demo lint sanitize bench fuzz packages

# How long `make fuzz` runs each target.
FUZZ_SECONDS ?= 600
# Another build's palko, which `make bench` then times compute card against.
AGAINST ?=

all:
	@cmake --preset release --log-level=WARNING
	cmake --build --preset release

test: packages
	@cmake --preset release --log-level=WARNING
	cmake --build --preset tests
	ctest --preset release --parallel $$(nproc)

demo: packages
	@$(MAKE) all
	scripts/demo build/demo

# The lint build is only configured, by clang with warnings as errors, for clang-tidy to read: every file
# meets clang's warnings there.
lint: packages
	@scripts/install-packages clang clang-format clang-tidy
	@cmake --preset lint --log-level=WARNING
	scripts/lint build/lint

sanitize: packages
	@cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

bench: packages
	@$(MAKE) all
	cmake --build --preset bench
	build/bin/palko_bench $(if $(AGAINST),--against $(AGAINST))

fuzz: packages
	@scripts/install-packages clang libclang-rt-14-dev
	@$(MAKE) all
	@cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz
	scripts/fuzz build/fuzz $(FUZZ_SECONDS) build/lib/libhamletview.so

packages:
	@scripts/install-packages $$(sed 's/#.*//' scripts/packages.txt)
