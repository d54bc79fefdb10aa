// Linked into every program of a sanitized build.
#pragma GCC visibility push(default)
extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Fontconfig keeps its pointers as offsets, which the leak check cannot follow. D-Bus, which
// SDL connects to, leaves a buffer behind.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
}
#pragma GCC visibility pop
