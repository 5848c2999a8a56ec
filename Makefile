# The two user commands and a few helpers; a thin wrapper over CMake and CTest.
#   make run    install what is needed, build (Release) and start the main program
#   make test   install what is needed, build and run every test
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset"

.PHONY: run test test-asan test-tsan test-tsan-e2e bench deps configure build clean

deps:
	@bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-main $(BUILD)

test: build
	@bash scripts/run-tests $(BUILD)

# Everything but the OpenGL code (Mesa's llvmpipe is not built for the
# sanitizers; it runs in make test) under AddressSanitizer and
# UndefinedBehaviorSanitizer, float to integer conversions out of range, the
# X11 window tests and every program end to end included.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKV_WERROR=ON -DKV_BUILD_BENCH=OFF \
	  "-DKV_SANITIZE=address;undefined;float-cast-overflow" $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 KV_TEST_TIME_SCALE=3 \
	  bash scripts/run-tests $(ASAN_BUILD) -LE "[-]gl([-]|$$)"

# The threaded code under ThreadSanitizer, on the headless display: Mesa's and
# Xlib's own threads are left out (Xlib tears its displays down at exit in a
# way the sanitizer cannot follow). Then the spreadsheet programs on a real X
# server (test-tsan-e2e).
TSAN_ENV = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/scripts/tsan.supp" \
  KV_TEST_TIME_SCALE=5
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_BENCH=OFF \
	  -DKV_SANITIZE=thread $(CMAKE_ARGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	@$(TSAN_ENV) KV_HEADLESS=1 bash scripts/run-tests $(TSAN_BUILD) -LE "[-](gl|x11)([-]|$$)|e2e"
	@$(MAKE) --no-print-directory test-tsan-e2e

# kvworkbook and kvsheet built for ThreadSanitizer under Xvfb, their window
# and view threads racing the main thread: the harness rows, input posted
# before the first frame, and the runs ended by close and by EXIT APP. Each
# program's stderr is read for a report; halt_on_error makes one fail the run.
test-tsan-e2e:
	@$(TSAN_ENV) bash scripts/run-tests $(TSAN_BUILD) -L e2e \
	  -R "Programs[.].*/kv(workbook|sheet)|SpreadsheetStartUp|SpreadsheetExit"

bench: build
	@bash scripts/run-bench $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD)
