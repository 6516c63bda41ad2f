// Linked into every program of a sanitizer build (see Targets.cmake).

#include <dlfcn.h>
#include <link.h>

#include <string_view>

/// What the leak checker leaves out: the system's message bus library keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// Mesa's software GL driver keeps a heap of executable memory for the life of the process, its two blocks of 56 bytes
/// held only by statics of the driver, and the GL loader unloads the driver when the window system's display closes.
/// Unloaded, its statics no longer hold the blocks, and the leak checker would report them from a library that is gone,
/// which no suppression can name. So a GL driver stays loaded to the end of the process; every other library unloads.
extern "C" int dlclose(void* handle) noexcept {
    using Close = int (*)(void*) noexcept;
    static const auto close = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && std::string_view(library->l_name).ends_with("_dri.so"))
        return 0;
    return close(handle);
}
