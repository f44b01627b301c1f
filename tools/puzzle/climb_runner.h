// Climbs run on worker threads ahead of the generator that takes them in order.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/cluster_search.h"

namespace ChallengeUnblockPuzzleEscape {

// Runs climbs on `threads` threads ahead of the caller, who takes them in order, a batch at a time:
// while the caller weighs one batch, or one climb of it runs long, the threads go on with the next
// climbs instead of waiting. A climb's result depends on its number alone, not on the thread count.
class ClimbRunner {
  public:
    // Climb i starts from seedOf(i) with optionsOf(i); up to `ahead` climbs run beyond those asked for.
    ClimbRunner(std::function<uint64_t(int)> seedOf, std::function<ClimbOptions(int)> optionsOf, int threads,
                int ahead)
        : mSeedOf(std::move(seedOf)),
          mOptionsOf(std::move(optionsOf)),
          mThreads(std::max(1, threads)),
          mAhead(ahead) {}
    ~ClimbRunner() { Stop(); }

    // Climbs numbered [first, first + count), each run once however often the caller comes back.
    std::vector<std::vector<ClusterSummary>> Take(int first, int count) {
        if (mWorkers.empty() || first != mTaken) Start(first);
        std::unique_lock lock(mMutex);
        mWanted = first + count;
        mWake.notify_all();
        mDoneOne.wait(lock, [&] {
            for (int i = first; i < first + count; ++i) {
                if (!mDone.count(i)) return false;
            }
            return true;
        });
        std::vector<std::vector<ClusterSummary>> batch;
        for (int i = first; i < first + count; ++i) {
            batch.push_back(std::move(mDone[i]));
            mDone.erase(i);
        }
        mTaken = first + count;
        return batch;
    }

    // Stops the threads; climbs under way give up, and nobody takes them.
    void Stop() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
            mWake.notify_all();
        }
        for (std::thread& t : mWorkers) t.join();
        mWorkers.clear();
    }

  private:
    void Start(int first) {
        Stop();
        mStop = false;
        mDone.clear();
        mNext = mTaken = mWanted = first;
        for (int t = 0; t < mThreads; ++t) mWorkers.emplace_back([this] { Work(); });
    }

    void Work() {
        Climber climber;
        for (;;) {
            int i = 0;
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [&] { return mStop || mNext < mWanted + mAhead; });
                if (mStop) return;
                i = mNext++;
            }
            ClimbOptions options = mOptionsOf(i);
            options.stop = &mStop;
            std::vector<ClusterSummary> met = climber.Climb(mSeedOf(i), options);
            std::lock_guard lock(mMutex);
            if (mStop) return;
            mDone[i] = std::move(met);
            mDoneOne.notify_all();
        }
    }

    const std::function<uint64_t(int)> mSeedOf;
    const std::function<ClimbOptions(int)> mOptionsOf;
    const int mThreads;
    const int mAhead;
    std::mutex mMutex;
    std::condition_variable mWake;     // more climbs wanted, or stop
    std::condition_variable mDoneOne;  // a climb finished
    std::atomic<bool> mStop{false};
    int mNext = 0;    // the next climb to start
    int mTaken = 0;   // climbs before this one were taken
    int mWanted = 0;  // the caller waits for climbs up to this one
    std::map<int, std::vector<ClusterSummary>> mDone;
    std::vector<std::thread> mWorkers;
};

}  // namespace ChallengeUnblockPuzzleEscape
