// SPDX-License-Identifier: GPL-3.0-or-later
#include "LatestJob.h"

#include <utility>

// Runs posted jobs in turn on one thread, which loops in run(). mutex_ guards the waiting job and
// the flags, while post(), stop() and the destructor each raise latest_, which the running job
// sees as its cancellation.
LatestJob::~LatestJob() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        waiting_ = nullptr;
        ++latest_;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void LatestJob::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        ++latest_;
        if (!thread_.joinable())
            thread_ = std::thread(&LatestJob::run, this);
    }
    changed_.notify_all();
}

void LatestJob::stop() {
    std::unique_lock lock(mutex_);
    waiting_ = nullptr;
    ++latest_;
    changed_.wait(lock, [this] { return !running_; });
}

void LatestJob::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quitting_ || waiting_; });
        if (quitting_)
            return;
        const Job job = std::exchange(waiting_, nullptr);
        const std::uint64_t mine = latest_;
        running_ = true;
        lock.unlock();
        // Runs unlocked, so that post() and stop() can get in meanwhile; latest_ is atomic because
        // the job reads it without the mutex.
        job([this, mine] { return latest_.load(std::memory_order_relaxed) != mine; });
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}
