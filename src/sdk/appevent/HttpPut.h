#pragma once
// The reporter's transport: one HTTP PUT with a raw body and headers, answered later. Put returns at
// once; the request runs on a worker thread and the reply is read on the main thread once IsDone(), so
// no frame ever waits for the network.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvik::AppEvent {

struct HttpReply {
    std::atomic<bool> done{false};
    // Valid once done: ok is false on a network error or an HTTP error status (400 and above).
    bool ok = false;
    long status = 0;
    std::string error;  // the network error or "HTTP <status>"
    std::string body;

    bool IsDone() const { return done.load(std::memory_order_acquire); }
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class IHttpPut {
public:
    virtual ~IHttpPut() = default;
    virtual std::shared_ptr<HttpReply> Put(const std::string& url, std::string body, HttpHeaders headers,
                                           long timeoutSeconds) = 0;
};

}  // namespace Tarvik::AppEvent
