// The team of the multi-threaded sections: its size when the system refuses
// threads, jobs that a member not yet run by the system does not hold up,
// and the elimination on such teams.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>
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

// A starter whose threads do nothing until `gate` opens, as threads that a
// busy system has not run yet.
WorkerTeam::ThreadStarter HeldBack(std::latch& gate) {
    return [&gate](std::thread& thread, std::function<void()> body) {
        return WorkerTeam::StartThread(thread, [&gate, body = std::move(body)] {
            gate.wait();
            body();
        });
    };
}

// How often each member ran a job.
struct Attendance {
    explicit Attendance(int members) : runs(static_cast<std::size_t>(members)) {}
    void operator()(int member) { runs[static_cast<std::size_t>(member)].fetch_add(1); }
    std::vector<std::atomic<int>> runs;
};

TEST(WorkerTeam, RefusedThreadsLeaveASmallerTeam) {
    struct Case {
        int wanted;
        int allowed;
        int size;
    };
    const Case cases[] = {
        {1, 100, 1}, {2, 100, 2},  {7, 100, 7},  // all granted
        {7, 2, 3},                               // the third thread refused: the caller and two
        {4, 0, 1},                               // none: the caller alone
        {0, 100, 1}, {-3, 100, 1},               // never fewer than the caller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << " wanted, " << c.allowed << " allowed");
        WorkerTeam team(c.wanted, RefuseAfter(c.allowed));
        ASSERT_EQ(team.Size(), c.size);
        // Member 0 runs every job; the others at most once each.
        for (int job = 0; job < 2; ++job) {
            Attendance attendance(c.size);
            team.Run(attendance);
            EXPECT_EQ(attendance.runs[0].load(), 1);
            for (const auto& r : attendance.runs) EXPECT_LE(r.load(), 1);
        }
    }
}

// A job ends when member 0 is done, whether or not the system has run the
// other threads; once it runs them they join the jobs that follow.
TEST(WorkerTeam, MembersNotYetRunHoldNothingUp) {
    std::latch gate(1);
    WorkerTeam team(3, HeldBack(gate));
    ASSERT_EQ(team.Size(), 3);
    Attendance first(3);
    team.Run(first);
    EXPECT_EQ(first.runs[0].load(), 1);
    EXPECT_EQ(first.runs[1].load() + first.runs[2].load(), 0);

    gate.count_down();
    // Member 0 waits (a bounded while) until both others have joined.
    std::atomic<int> joined{0};
    bool allJoined = false;
    auto gather = [&](int member) {
        if (member != 0) {
            joined.fetch_add(1);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (joined.load() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        allJoined = joined.load() == 2;
    };
    team.Run(gather);
    EXPECT_TRUE(allJoined);
}

// Teams that got fewer threads than they asked for, or whose threads the
// system has not run, eliminate exactly like the single-thread kernel.
TEST(WorkerTeam, EliminationOnReducedTeamsMatchesTheSingleThreadKernel) {
    const int width = 101;
    const int height = 100;
    std::vector<double> input(static_cast<std::size_t>(width) * height);
    for (std::size_t k = 0; k < input.size(); ++k) input[k] = static_cast<double>((k * 7919) % 1001 + 1);
    std::vector<double> single = input;
    ASSERT_TRUE(EliminateBlocked(single.data(), width, height, BestEliminationPath()));
    auto sameAsSingle = [&](WorkerTeam& team) {
        std::vector<double> shared = input;
        EXPECT_TRUE(EliminateBlockedTeam(shared.data(), width, height, BestEliminationPath(), team));
        return std::memcmp(single.data(), shared.data(), single.size() * sizeof(double)) == 0;
    };

    WorkerTeam refused(7, RefuseAfter(1));
    ASSERT_EQ(refused.Size(), 2);
    EXPECT_TRUE(sameAsSingle(refused));

    std::latch gate(1);
    WorkerTeam heldBack(4, HeldBack(gate));
    EXPECT_TRUE(sameAsSingle(heldBack));  // member 0 alone
    gate.count_down();
    EXPECT_TRUE(sameAsSingle(heldBack));  // the others join when they run
}

}  // namespace
