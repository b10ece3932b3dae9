// Part of every program that opens a window. It is empty unless the build is a sanitized one.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

// The graphics driver keeps a few blocks in its globals, which would look leaked once SDL had unloaded it.
int dlclose(void*) { return 0; }

// SDL's X11 driver leaves one block of D-Bus behind, also in a program that only opens and closes a window.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// The usual exit code, 1, would pass for that of a refused start.
const char* __asan_default_options() { return "exitcode=70:hard_rss_limit_mb=3000"; }
const char* __ubsan_default_options() { return "exitcode=70:print_stacktrace=1"; }
}

#endif
