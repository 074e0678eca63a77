/*
 * Runs HTTP PUT requests one at a time, in the order queued, on a single worker thread. Put
 * returns a shared reply at once; Work takes the job, Run fills the reply in, and done is set
 * last. Caller and job share ownership of the reply, so either may let go first. Jobs not yet
 * started at destruction are dropped without done being set.
 */
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "services/http/CurlHttpPut.h"
#include "services/net/HttpClient.h"

namespace Quellin::Platform {
namespace {

using Tarvik::AppEvent::HttpHeaders;
using Tarvik::AppEvent::HttpReply;
using Tarvik::AppEvent::IHttpPut;

// timeout is in seconds; Run converts it, so 30 becomes 30000 ms.
struct Job {
    std::string url, body;
    HttpHeaders headers;
    long timeout;
    std::shared_ptr<HttpReply> reply;
};

// A request succeeds when an answer came without an HTTP error status.
void Run(Job& job) {
    net::HttpPostRequest request;
    request.method = "PUT";
    request.url = job.url;
    request.body = std::move(job.body);
    request.timeoutMs = job.timeout * 1000;
    for (auto& [name, value] : job.headers) {
        // The content type has a field of its own in the request; the match is case-sensitive.
        if (name == "Content-Type")
            request.contentType = value;
        else
            request.headers.emplace_back(name, value);
    }
    const net::HttpResponse response = net::HttpClient::Post(request);
    HttpReply& r = *job.reply;
    r.status = response.status;
    r.body = response.body;
    // Statuses 200 and 302 both count as success, 404 gives "HTTP 404", and a status of 0 keeps
    // the client's own error text.
    r.ok = response.status > 0 && response.status < 400;
    r.error = r.ok ? "" : response.status >= 400 ? "HTTP " + std::to_string(response.status) : response.error;
}

class CurlHttpPut final : public IHttpPut {
public:
    CurlHttpPut() : worker_([this] { Work(); }) {}
    ~CurlHttpPut() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }

    std::shared_ptr<HttpReply> Put(const std::string& url, std::string body, HttpHeaders headers,
                                   long timeoutSeconds) override {
        auto reply = std::make_shared<HttpReply>();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(Job{url, std::move(body), std::move(headers), timeoutSeconds, reply});
        }
        wake_.notify_one();
        return reply;
    }

private:
    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                // Tested before the queue, so a stop wins over waiting jobs.
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Run outside the lock, so Put never waits for the network.
            Run(job);
            // The release store publishes the fields written by Run: a reader that sees done as
            // true through an acquire load may read them, and must not before.
            job.reply->done.store(true, std::memory_order_release);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    // Declared last so that the lock, the queue and stop_ exist before Work starts.
    std::thread worker_;
};

}  // namespace

std::shared_ptr<Tarvik::AppEvent::IHttpPut> MakeCurlHttpPut() {
    return std::make_shared<CurlHttpPut>();
}

}  // namespace Quellin::Platform
