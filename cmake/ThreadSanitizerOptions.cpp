// Linked into every program of a build with the thread sanitizer.
#pragma GCC visibility push(default)
extern "C" {

const char* __tsan_default_options() {
    return "halt_on_error=1 second_deadlock_stack=1";
}

// The drawing libraries are not built with the sanitizer, and keep threads of their own whose
// locks it cannot see. Nor is the HTTP library's compiled part, whose lazily made statics it reads
// without the guard that it cannot see either. What the checks are for is our own code on the
// server's threads.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so\n"
           "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:libgio-2.0.so\n"
           "race:libpango-1.0.so\n"
           "race:libpangocairo-1.0.so\n"
           "race:libpangoft2-1.0.so\n"
           "race:libharfbuzz.so\n"
           "race:libcairo.so\n"
           "race:librsvg-2.so\n"
           "race:libpixman-1.so\n"
           "race:libcpp-httplib.so\n";
}
}
#pragma GCC visibility pop
