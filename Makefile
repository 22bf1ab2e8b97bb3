# make test: install what is missing, build, run every test.
# make run:  install what is missing, build, start the program.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build test run bench clean

all: build

setup:
	tools/setup.sh build run test

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	tools/run.sh $(BUILD)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf $(BUILD)
