#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "services/http/CurlHttpPut.h"

namespace Quellin::Platform {
namespace {

using Tarvik::AppEvent::HttpHeaders;
using Tarvik::AppEvent::HttpReply;
using Tarvik::AppEvent::IHttpPut;

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

struct Job {
    std::string url, body;
    HttpHeaders headers;
    long timeout;
    std::shared_ptr<HttpReply> reply;
};

void Run(Job& job) {
    HttpReply& r = *job.reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a request";
        return;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : job.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.timeout);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.timeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK)
        r.error = errorText[0] ? errorText : curl_easy_strerror(code);
    else if (r.status >= 400)
        r.error = "HTTP " + std::to_string(r.status);
    else
        r.ok = true;
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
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
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            Run(job);
            job.reply->done.store(true, std::memory_order_release);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace

std::shared_ptr<Tarvik::AppEvent::IHttpPut> MakeCurlHttpPut() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    return std::make_shared<CurlHttpPut>();
}

}  // namespace Quellin::Platform
