// How the sanitizers behave in every test program: stop at the first error, and leave alone the
// leaks that system libraries keep for the whole process.
extern "C" {
const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1";
}
const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libdbus-1\n"
           // Qt Multimedia and the network module it pulls in keep their device caches.
           "leak:libQt6Multimedia\n"
           "leak:libQt6Network\n"
           "leak:libgstreamermediaplugin\n"
           "leak:libpulse\n";
}
}
