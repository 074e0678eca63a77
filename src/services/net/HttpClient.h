#pragma once
// One HTTP POST over libcurl, blocking the thread that calls it: the callers run it on a worker thread,
// never on the frame path. TLS peers and host names are always verified. A request can be cancelled
// from another thread (it then ends within a few milliseconds as not finished).
#include <atomic>
#include <string>

namespace net {

struct HttpPostRequest {
    std::string url;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    long timeoutMs = 10'000;  // the whole transfer, connection included
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    bool finished = false;  // an answer arrived with a 2xx status
    long status = 0;        // 0 when no answer arrived
    std::string body;
    std::string error;  // why it did not finish, for the log
};

class HttpClient {
public:
    static HttpResponse Post(const HttpPostRequest& request);
    // "a=1&b=x%20y": the value escaped for a form body.
    static std::string FormField(const std::string& name, const std::string& value);
};

}  // namespace net
