/*
 * Performs one libcurl transfer per call and reports failure in the response's error text. Post
 * sets up a handle of its own, then blocks while libcurl calls Append with pieces of the body and
 * Progress to ask about cancelling. The handle and header list are freed on every return path by
 * their unique_ptrs. Calls share only the one-time library setup.
 */
#include "services/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

// call_once makes threads that arrive together wait until the first has finished the setup.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called once per piece received, hence the append. Returning a number other than the bytes
// offered would make libcurl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    return flag && flag->load() ? 1 : 0;  // non-zero aborts the transfer
}

}  // namespace

HttpResponse HttpClient::Post(const HttpPostRequest& request) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    CURL* c = curl.get();
    curl_slist* list = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    // libcurl keeps only a pointer to the list, so its owner must live until the transfer is over.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(list, curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Replaces just the verb; the POST option above still makes libcurl send the body.
    if (request.method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The body is not copied, so the request must stay unchanged during the transfer. The explicit
    // size below lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    // libcurl calls Progress only when this is 0; without it the cancel flag would go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));
    const CURLcode code = curl_easy_perform(c);
    // Timeouts and cancelling end here too, with status still 0; body may already hold part of an
    // answer.
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Redirects are not followed by default, so a 302 counts as not finished, with the error "HTTP
    // status 302".
    response.finished = response.status >= 200 && response.status < 300;
    if (!response.finished) response.error = "HTTP status " + std::to_string(response.status);
    return response;
}

// Only the value is escaped; the name must already be fit for a form.
std::string HttpClient::FormField(const std::string& name, const std::string& value) {
    GlobalInit();
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    std::string field = name + "=" + (escaped ? escaped : "");
    curl_free(escaped);
    return field;
}

}  // namespace net
