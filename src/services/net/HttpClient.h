#pragma once
// One HTTP request over libcurl (a POST of a form or JSON, a PUT of an app event), blocking the thread
// that calls it: the callers run it on a worker thread, never on the frame path. TLS peers and host names are
// always verified. A request can be cancelled from another thread (it then ends within a few milliseconds as
// not finished).
#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace net {

struct HttpPostRequest {
    std::string method = "POST";  // or "PUT"
    std::string url;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
    long timeoutMs = 10'000;                                   // the whole transfer, connection included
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
    // Sends `request` with its method (the name says what most callers send).
    static HttpResponse Post(const HttpPostRequest& request);
    // "a=1&b=x%20y": the value escaped for a form body.
    static std::string FormField(const std::string& name, const std::string& value);
};

}  // namespace net
