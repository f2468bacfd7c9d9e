// A stand-in for libcurl, for the tests of how the transport loads it: the
// entries the transport takes, each doing nothing, but for the one fault that
// ZQ_FAKE_CURL_FAULT names:
//
//   old        the library says it is libcurl 7.84.0
//   init       curl_global_init fails
//   option     curl_easy_setopt refuses the request's address
//   action     curl_multi_socket_action fails
//
// Built with ZQ_FAKE_CURL_INCOMPLETE it lacks curl_multi_socket_action.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool fault(const char *name)
{
    const char *named = std::getenv("ZQ_FAKE_CURL_FAULT");
    return named && std::strcmp(named, name) == 0;
}

// What the transport gave curl_multi_setopt for its timer.
curl_multi_timer_callback timerCallback = nullptr;
void *timerData = nullptr;

int easyHandle = 0;
int multiHandle = 0;
curl_slist listItem = {};

} // namespace

extern "C" {

curl_version_info_data *curl_version_info(CURLversion)
{
    static curl_version_info_data data = {};
    data.age = CURLVERSION_NOW;
    data.version = fault("old") ? "7.84.0" : "7.88.1";
    data.version_num = fault("old") ? 0x075400 : 0x075801;
    return &data;
}

CURLcode curl_global_init(long)
{
    return fault("init") ? CURLE_FAILED_INIT : CURLE_OK;
}

CURL *curl_easy_init()
{
    return reinterpret_cast<CURL *>(&easyHandle);
}

CURLcode curl_easy_setopt(CURL *, CURLoption option, ...)
{
    return fault("option") && option == CURLOPT_URL ? CURLE_UNKNOWN_OPTION : CURLE_OK;
}

CURLcode curl_easy_getinfo(CURL *, CURLINFO, ...)
{
    return CURLE_UNKNOWN_OPTION;
}

const char *curl_easy_strerror(CURLcode)
{
    return "a fault of the stand-in";
}

void curl_easy_cleanup(CURL *)
{ }

CURLM *curl_multi_init()
{
    return reinterpret_cast<CURLM *>(&multiHandle);
}

CURLMcode curl_multi_setopt(CURLM *, CURLMoption option, ...)
{
    va_list arguments;
    va_start(arguments, option);
    if (option == CURLMOPT_TIMERFUNCTION)
        timerCallback = va_arg(arguments, curl_multi_timer_callback);
    else if (option == CURLMOPT_TIMERDATA)
        timerData = va_arg(arguments, void *);
    va_end(arguments);
    return CURLM_OK;
}

// As libcurl does, a transfer added asks to be acted on at once.
CURLMcode curl_multi_add_handle(CURLM *multi, CURL *)
{
    if (timerCallback)
        timerCallback(multi, 0, timerData);
    return CURLM_OK;
}

CURLMcode curl_multi_remove_handle(CURLM *, CURL *)
{
    return CURLM_OK;
}

#ifndef ZQ_FAKE_CURL_INCOMPLETE
CURLMcode curl_multi_socket_action(CURLM *, curl_socket_t, int, int *running)
{
    *running = 1;
    return fault("action") ? CURLM_INTERNAL_ERROR : CURLM_OK;
}
#endif

CURLMsg *curl_multi_info_read(CURLM *, int *left)
{
    *left = 0;
    return nullptr;
}

const char *curl_multi_strerror(CURLMcode)
{
    return "a fault of the stand-in";
}

CURLMcode curl_multi_cleanup(CURLM *)
{
    return CURLM_OK;
}

curl_slist *curl_slist_append(curl_slist *, const char *)
{
    return &listItem;
}

void curl_slist_free_all(curl_slist *)
{ }

} // extern "C"
