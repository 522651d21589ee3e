// What the sanitized build of the tests asks of the sanitizers. Compiled into
// each test program rather than set in its environment, so every run of it
// (ctest's, a death test's re-run, the listing of its tests) reports alike.

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:halt_on_error=1"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Fontconfig keeps a font pattern (and one list hanging off it) in a cache
// that lives as long as the process and that only FcFini frees. Qt calls
// FcFini during an orderly shutdown; File > Exit ends the process at once,
// before that, so the leak check run there finds those two blocks.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

}  // extern "C"
