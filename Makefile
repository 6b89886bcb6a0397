# One command each: make run, make test, make bench, make fuzz.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-bench
GENERATOR := -G Ninja
CMAKE_FLAGS ?=
DIR ?=

.PHONY: all deps build run package test test-main test-sanitize test-fuzz bench fuzz mutate clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONVIRA_WERROR=ON $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run-window.sh $(BUILD_DIR) "$(DIR)"

# The Debian package, $(BUILD_DIR)/sonvira_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack

# Every test: the g++ build, then the whole suite again built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer for a while.
test: deps test-main test-sanitize test-fuzz

test-main: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)
	ctest --test-dir $(BUILD_DIR) --output-on-failure

test-sanitize:
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DSONVIRA_WERROR=ON -DSONVIRA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure

# Optimised build of the benchmarks: the hot paths (Google Benchmark), then the
# whole run over a generated tree of 10,000 files (and rename runs over copies
# of it with the run journal and without, and a mixed tree of MP3, FLAC, M4A,
# Ogg and Opus files against the MP3 tree), figures in bench.json, then how the
# names of both modes keep the tags' letters on that tree.
$(BENCH_DIR)/build.ninja:
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONVIRA_WERROR=ON -DSONVIRA_BENCH=ON $(CMAKE_FLAGS)

bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j2
	$(BENCH_DIR)/bench/sonvira-bench-hot --benchmark_out=$(BENCH_DIR)/bench-hot.json --benchmark_out_format=json
	$(BENCH_DIR)/bench/sonvira-bench-run --files 10000 --runs 5 --corpus $(BENCH_DIR)/corpus --json $(BENCH_DIR)/bench.json
	$(BENCH_DIR)/bench/sonvira-bench-names --files 10000 --corpus $(BENCH_DIR)/corpus

# libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in a
# build of their own, run one after the other for FUZZ_SECONDS each: 60 by
# default; for test-fuzz 60 under CI, else 10. A failing input is kept in
# $(FUZZ_DIR)/fuzz/artifacts/.
FUZZ_DIR ?= build-fuzz

$(FUZZ_DIR)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSONVIRA_WERROR=ON -DSONVIRA_FUZZ=ON -DSONVIRA_UI=OFF $(CMAKE_FLAGS)

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) --target fuzz_all
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(or $(FUZZ_SECONDS),60)

test-fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) --target fuzz_all
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(or $(FUZZ_SECONDS),$(if $(CI),60,10))

# Mutation sweep (not part of make test): one-line mutants of the parsers and
# the file steps, each built in a scratch copy (build-mutate) and tested; the
# report is build-mutate/mutants-report.txt. FILES (files or folders) and
# SECONDS bound a run, KINDS (relational logical constant check flag) picks
# the kinds of mutant to try, FOLDER_ONLY=1 leaves out the whole suite; results
# of unchanged files are kept between runs.
mutate: deps
	scripts/mutate.py $(if $(FILES),--files "$(FILES)") $(if $(SECONDS),--seconds $(SECONDS)) \
	  $(if $(KINDS),--kinds "$(KINDS)") $(if $(FOLDER_ONLY),--folder-only)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(FUZZ_DIR) build-mutate
