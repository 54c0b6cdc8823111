// The team of the multi-threaded sections: its size when the system refuses
// threads, every member running each job once, the barrier between phases,
// and the elimination on a team that got fewer threads than it asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "cpu/elimination.h"
#include "cpu/worker_team.h"

namespace {

// A starter that gives `allowed` threads and then refuses, as a system out
// of threads does.
WorkerTeam::ThreadStarter RefuseAfter(int allowed) {
    return [allowed, started = 0](std::thread& thread, std::function<void()> body) mutable {
        if (started == allowed) return false;
        ++started;
        return WorkerTeam::StartThread(thread, std::move(body));
    };
}

TEST(WorkerTeam, RefusedThreadsLeaveASmallerTeamThatStillWorks) {
    struct Case {
        int wanted;
        int allowed;
        int size;
    };
    const Case cases[] = {
        {1, 100, 1}, {2, 100, 2}, {7, 100, 7},  // all granted
        {7, 2, 3},                              // the third thread refused: the caller and two
        {4, 0, 1},                              // none: the caller alone
        {0, 100, 1}, {-3, 100, 1},              // never fewer than the caller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << " wanted, " << c.allowed << " allowed");
        WorkerTeam team(c.wanted, RefuseAfter(c.allowed));
        ASSERT_EQ(team.Size(), c.size);
        // Two jobs on one team: each member runs each job exactly once.
        for (int job = 0; job < 2; ++job) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.size));
            auto count = [&](int member) { runs[static_cast<std::size_t>(member)].fetch_add(1); };
            team.Run(count);
            for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
        }
    }
}

// After Sync every member sees what all of them wrote before it.
TEST(WorkerTeam, SyncSeparatesPhases) {
    WorkerTeam team(3);
    const int members = team.Size();
    std::vector<int> written(static_cast<std::size_t>(members), 0);
    std::atomic<int> mismatches{0};
    auto phases = [&](int member) {
        for (int round = 1; round <= 200; ++round) {
            written[static_cast<std::size_t>(member)] = round;
            team.Sync();
            for (int other : written)
                if (other != round) mismatches.fetch_add(1);
            team.Sync();
        }
    };
    team.Run(phases);
    EXPECT_EQ(mismatches.load(), 0);
}

// A team that was refused threads eliminates exactly like the single-thread
// kernel.
TEST(WorkerTeam, EliminationOnAReducedTeamMatchesTheSingleThreadKernel) {
    const int width = 101;
    const int height = 100;
    std::vector<double> input(static_cast<std::size_t>(width) * height);
    for (std::size_t k = 0; k < input.size(); ++k) input[k] = static_cast<double>((k * 7919) % 1001 + 1);
    std::vector<double> single = input;
    ASSERT_TRUE(EliminateBlocked(single.data(), width, height, BestEliminationPath()));
    WorkerTeam team(7, RefuseAfter(1));
    ASSERT_EQ(team.Size(), 2);
    std::vector<double> shared = input;
    ASSERT_TRUE(EliminateBlockedTeam(shared.data(), width, height, BestEliminationPath(), team));
    EXPECT_EQ(std::memcmp(single.data(), shared.data(), single.size() * sizeof(double)), 0);
}

}  // namespace
