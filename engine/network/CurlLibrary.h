#pragma once
// libcurl, opened when the game first goes on the network rather than at start:
// it brings some thirty shared libraries of its own (TLS, name lookup, Kerberos,
// LDAP, compression) that loading takes time over in every run, most of which
// never make a request.

#include <curl/curl.h>

namespace eng {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_multi_cleanup) multi_cleanup;

    // Opened on the first call (logs once when it cannot be); null then and ever after.
    static const CurlLibrary* get();
};

}  // namespace eng
