// Linked into every program of a sanitizer build (see Targets.cmake).

/// What the leak checker leaves out: the system's message bus library keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
