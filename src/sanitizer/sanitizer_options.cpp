// What the sanitized build asks of the sanitizers. Compiled into each of its
// programs, the game as much as the tests, rather than set in their
// environment, so every run of them (ctest's, a death test's re-run, the
// listing of the tests, the game started by hand) reports alike.

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:halt_on_error=1"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Blocks that libraries below Qt keep for the life of the process and free
// only when told the process is done with them, which an exit that ends at
// once never tells them. They are none of the game's, and each is kept once.
const char* __lsan_default_suppressions() {
  return
      // Fontconfig keeps a font pattern, and a list hanging off it, in a
      // cache that only FcFini frees. Qt calls FcFini during an orderly
      // shutdown; File > Exit ends the process before that.
      "leak:libfontconfig.so\n"
      // Qt asks libdbus for the session bus as it starts, to find the
      // accessibility bus. With no session bus to reach, libdbus keeps the
      // buffer of the failed attempt, which only dbus_shutdown frees.
      "leak:libdbus-1.so\n";
}

}  // extern "C"
