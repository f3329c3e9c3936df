#include "layout/work_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace meridia {
namespace {

// More threads gain little: a drawing's hours are a hundred pieces of a few hundredths of a
// millisecond each.
constexpr unsigned kMaxHelpers = 3;

class WorkPool {
  public:
    WorkPool() {
        unsigned helpers =
            std::min(kMaxHelpers, std::max(1u, std::thread::hardware_concurrency()) - 1);
        try {
            for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // Fewer threads than hoped for; the caller works as well.
        }
    }

    ~WorkPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Run(int count, const std::function<void(int)>& task) {
        if (count <= 0) return;
        std::unique_lock runLock(runMutex_);  // one job at a time
        {
            std::lock_guard lock(mutex_);
            task_ = &task;
            count_ = count;
            next_.store(0);
            busy_ = static_cast<int>(threads_.size());
            error_ = nullptr;
            ++generation_;
        }
        wake_.notify_all();
        Work();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        task_ = nullptr;
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

  private:
    void Serve() {
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
            }
            Work();
            std::lock_guard lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }

    // Takes pieces until none are left.
    void Work() {
        for (int i = next_++; i < count_; i = next_++) {
            try {
                (*task_)(i);
            } catch (...) {
                std::lock_guard lock(mutex_);
                if (!error_) error_ = std::current_exception();
            }
        }
    }

    std::vector<std::thread> threads_;
    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    std::exception_ptr error_;
};

}  // namespace

void RunInParallel(int count, const std::function<void(int)>& task) {
    static WorkPool pool;
    pool.Run(count, task);
}

}  // namespace meridia
