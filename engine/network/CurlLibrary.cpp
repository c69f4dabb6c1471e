/*
 * Loads libcurl at run time and fills a table of function pointers from it, all or nothing. The
 * first get() runs open(), which opens the library and looks up the symbols through find(). The
 * outcome, table or null, is kept in a static, so a failed load is not tried again.
 */
#include "engine/network/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Fn is deduced from the field passed in, so the symbol is cast to the signature curl's own header
// declares.
template <typename Fn>
bool find(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    if (!fn) log("http: the network library has no %s", name);
    return fn != nullptr;
}

const CurlLibrary* open() {
    // The soname Debian's libcurl4 installs; the -dev package's plain name as a fallback.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        log("http: cannot open the network library: %s", dlerror());
        return nullptr;
    }
    static CurlLibrary lib;
    // The chain stops at the first missing symbol: one line is logged, and the partly filled table
    // is not handed out.
    bool ok = find(library, "curl_global_init", lib.global_init) && find(library, "curl_easy_init", lib.easy_init) &&
              find(library, "curl_easy_setopt", lib.easy_setopt) &&
              find(library, "curl_easy_getinfo", lib.easy_getinfo) &&
              find(library, "curl_easy_strerror", lib.easy_strerror) &&
              find(library, "curl_easy_cleanup", lib.easy_cleanup) && find(library, "curl_multi_init", lib.multi_init) &&
              find(library, "curl_multi_add_handle", lib.multi_add_handle) &&
              find(library, "curl_multi_remove_handle", lib.multi_remove_handle) &&
              find(library, "curl_multi_perform", lib.multi_perform) &&
              find(library, "curl_multi_poll", lib.multi_poll) &&
              find(library, "curl_multi_wakeup", lib.multi_wakeup) &&
              find(library, "curl_multi_info_read", lib.multi_info_read) &&
              find(library, "curl_multi_strerror", lib.multi_strerror) &&
              find(library, "curl_multi_cleanup", lib.multi_cleanup);
    return ok ? &lib : nullptr;  // the library stays open for the whole process
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    // C++ runs this initializer once even when threads arrive together; the others wait for it.
    static const CurlLibrary* library = open();
    return library;
}

}  // namespace eng
