#pragma once
// A real HTTP server on 127.0.0.1 for tests of the code that talks to servers: add handlers to
// server(), then Start(); Host() is "http://127.0.0.1:<port>". Stopped and joined when it goes.
// Also a host where nothing listens (DeadHost), for the "server down" cases.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

class TestHttpServer {
public:
    TestHttpServer() = default;
    ~TestHttpServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    httplib::Server& server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a test HTTP server");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // A port that was just free: nothing answers there.
    static std::string DeadHost() {
        httplib::Server probe;
        const int port = probe.bind_to_any_port("127.0.0.1");
        return "http://127.0.0.1:" + std::to_string(port);  // closed when probe goes
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Calls `poll` until `done` answers true or `seconds` pass (waiting on a worker thread's answer).
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& poll,
                      double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace testsupport
