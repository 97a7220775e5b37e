#pragma once
// A hang in a window test would otherwise sit until the test runner's
// timeout and say nothing about where it stopped. The watchdog aborts the
// test program after a time limit with the last step it was told about.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : thread_([this, limit] { Watch(limit); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What the test is doing now; printed if the limit runs out.
    void Step(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        step_ = what;
    }

private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, limit, [this] { return done_; })) return;
        std::fprintf(stderr, "\nWATCHDOG: no end after %lld s; last step: %s\n", static_cast<long long>(limit.count()),
                     step_.c_str());
        std::fflush(stderr);
        std::abort();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string step_ = "(start)";
    std::thread thread_;
};
