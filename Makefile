# make test: install what is missing, build, run every test; all but the end-to-end ones again
#            built with the sanitizers (make heavy runs those too); then make windows and the
#            tests of its build tree, build-mingw, under Wine (the label windows).
# make run:  install what building and running need, build the program, start it.
# make package: the Debian package, tiskaromervane_VERSION_ARCH.deb in the build folder.
# make heavy: sanitizers, soak, valgrind and fuzzing (FUZZ_SECONDS per fuzz target).
# make mutants: small faults put in one at a time; which tests kill each (tools/mutants.sh).
# make windows-deps: the cross toolchain and the libraries for 64-bit Windows (tools/windows-deps.sh).
# make windows: the program for 64-bit Windows in build-windows/, a folder that runs as it is
#               wherever it is copied; its build tree, tests included, is build-mingw/.
# make windows-installer: make windows, then in build-mingw/ the setup program of that folder,
#                         TiskaroMervane-VERSION-setup.exe, and TiskaroMervane-VERSION-portable.zip.
# make bench-startup: start-up, memory and idle measurements beside an empty Qt window and a
#                     stock-widget program.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build test run package bench bench-startup heavy mutants windows-deps windows windows-installer clean

all: build

setup:
	tools/setup.sh build run test

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	tools/sanitized.sh $(BUILD) $(JOBS) -LE e2e
	$(MAKE) windows
	cmake --build build-mingw -j $(JOBS)
	ctest --test-dir build-mingw -L windows --output-on-failure -j $(JOBS)

# The program alone, without the test packages; a build folder that has the tests keeps them.
run:
	tools/setup.sh build run
	test -f $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target TiskaroMervane
	tools/run.sh $(BUILD)

package: build
	cmake --build $(BUILD) --target package

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

bench-startup: build
	tools/setup.sh heavy
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target window_watch
	bench/measure-startup.sh $(BUILD)

heavy: build
	tools/heavy.sh $(BUILD)

mutants: build
	tools/mutants.sh $(JOBS)

# The sanitizer and fuzzing builds of make test and make heavy, the screenshot of make run, and
# the Windows build and folder of make windows and make test.
clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz out build-mingw build-windows

windows-deps:
	tools/windows-deps.sh

# The script says the prefix last, once all is built; all it says is shown as it goes.
windows:
	mkdir -p build-mingw
	tools/windows-deps.sh | tee build-mingw/deps.log
	prefix=$$(sed -n 's/^Prefix: //p' build-mingw/deps.log) && test -n "$$prefix" && \
	  cmake -S . -B build-mingw -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTM_WINDOWS_PREFIX=$$prefix
	cmake --build build-mingw -j $(JOBS) --target TiskaroMervane
	rm -rf build-windows
	cmake --install build-mingw --prefix build-windows

windows-installer: windows
	cmake --build build-mingw -j $(JOBS) --target windows_installer
