# Front door: `make run` starts Drevano on the demo well, `make test` runs every suite.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

# clang compiles the program in four fifths of gcc's time and the suites in under half; the
# program builds with gcc too (`make CXX=g++ CC=gcc`, in a fresh BUILD folder). The choice is
# made when the build folder is configured, after the install step has put clang there.
ifeq ($(origin CXX),default)
CXX = $(if $(shell command -v clang++),clang++,g++)
endif
ifeq ($(origin CC),default)
CC = $(if $(shell command -v clang),clang,gcc)
endif

# Ninja schedules the build as one graph: a suite's sources compile while the libraries it links
# are still linking, which took a fresh build of a suite and its libraries a twelfth less time than
# make's folder-by-folder recursion, and a build with nothing to do returns in half a second
# instead of several. Chosen, like the compiler, when the build folder is configured; a folder
# configured before keeps its generator.
GENERATOR ?= $(if $(shell command -v ninja),Ninja,Unix Makefiles)

# `make sanitize` and `make fuzz` share one clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer (and the fuzzers' coverage); FUZZ_SECONDS bounds each fuzz target.
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 600
# Every fuzz/<name>.cpp but the shared support is a target.
FUZZ_TARGETS := $(sort $(filter-out fuzz_support,$(basename $(notdir $(wildcard fuzz/*.cpp)))))
# Qt keeps allocations for the life of the process: leak reports would be about Qt, not us.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all deps configure build run test bench sanitize fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	CC=$(CC) CXX=$(CXX) cmake -S . -B $(BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/drevano_bench

$(SANITIZE_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G "$(GENERATOR)" \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDREVANO_FUZZ=ON $(CMAKE_FLAGS)

sanitize: deps $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) \
		ctest --output-on-failure -j $(JOBS)

# Each target runs FUZZ_SECONDS from its seeds and the corpus it grew before; a crash, an input
# that runs longer than 5 s or a process above 2 GB is a finding, kept as
# $(SANITIZE_BUILD)/fuzz/crash-<target>-* (then crash-, timeout- or oom-). Every target runs even
# after one has a finding; `make` then fails naming each target that had one. Leak checks stay
# off, as above; the fuzzer's own would run every input a second time for them.
fuzz: deps $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz_all
	@failed=; for t in $(FUZZ_TARGETS); do \
		corpus=$(SANITIZE_BUILD)/fuzz/corpus/$$t; mkdir -p $$corpus; \
		seeds=fuzz/seeds/$$t; [ -d $$seeds ] || seeds=; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		$(SANITIZER_ENV) $(SANITIZE_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
			-rss_limit_mb=2048 -timeout=5 -detect_leaks=0 -max_len=16384 -print_final_stats=1 \
			-artifact_prefix=$(SANITIZE_BUILD)/fuzz/crash-$$t- $$corpus $$seeds \
			|| failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz targets with findings:$$failed"; exit 1; fi

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
