// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// Runs jobs one at a time on a thread of its own, started with the first job. Only the latest
// job counts: posting one cancels the job that runs and takes the place of one still waiting. A
// job learns that it was cancelled from the function it is given, which it asks now and then;
// it must not throw.
class LatestJob {
public:
    using Cancelled = std::function<bool()>;
    using Job = std::function<void(const Cancelled&)>;

    LatestJob() = default;
    ~LatestJob();
    LatestJob(const LatestJob&) = delete;
    LatestJob& operator=(const LatestJob&) = delete;

    void post(Job job);
    // Cancels the job that runs, drops one that waits, and returns once none runs.
    void stop();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    Job waiting_;
    bool running_ = false;
    bool quitting_ = false;
    std::atomic<std::uint64_t> latest_{0};
    std::thread thread_;
};
