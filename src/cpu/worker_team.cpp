// The team's threads sleep on a generation counter between jobs; the
// barrier spins briefly (phases of the elimination are short) and then
// sleeps, so a busy machine does not lose a core to waiting.
#include "cpu/worker_team.h"

#include <new>
#include <system_error>
#include <utility>

namespace {

// About a few microseconds of polling before a waiting member sleeps.
constexpr int kSpinsBeforeSleep = 4000;

}  // namespace

bool WorkerTeam::StartThread(std::thread& thread, std::function<void()> body) {
    // std::thread reports a refused thread only by throwing.
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

WorkerTeam::WorkerTeam(int wanted, const ThreadStarter& start) {
    if (wanted > 1) threads.reserve(static_cast<std::size_t>(wanted - 1));
    for (int member = 1; member < wanted; ++member) {
        std::thread thread;
        if (!start(thread, [this, member] { WorkerLoop(member); })) break;
        threads.push_back(std::move(thread));
    }
    // Workers read the size only inside a job, and the first job starts
    // after the constructor has returned.
    size = static_cast<int>(threads.size()) + 1;
}

WorkerTeam::~WorkerTeam() {
    stopping = true;
    jobGeneration.fetch_add(1, std::memory_order_release);
    jobGeneration.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerTeam::WorkerLoop(int member) {
    unsigned seen = 0;
    for (;;) {
        jobGeneration.wait(seen, std::memory_order_acquire);
        seen = jobGeneration.load(std::memory_order_acquire);
        if (stopping) return;
        job(jobContext, member);
        Sync();
    }
}

void WorkerTeam::RunErased(void (*runJob)(void*, int), void* context) {
    job = runJob;
    jobContext = context;
    jobGeneration.fetch_add(1, std::memory_order_release);
    jobGeneration.notify_all();
    runJob(context, 0);
    Sync();
}

void WorkerTeam::Sync() {
    const unsigned round = syncGeneration.load(std::memory_order_acquire);
    if (arrived.fetch_add(1, std::memory_order_acq_rel) + 1 == size) {
        arrived.store(0, std::memory_order_relaxed);
        syncGeneration.fetch_add(1, std::memory_order_release);
        syncGeneration.notify_all();
        return;
    }
    for (int spin = 0; spin < kSpinsBeforeSleep; ++spin) {
        if (syncGeneration.load(std::memory_order_acquire) != round) return;
        __builtin_ia32_pause();
    }
    syncGeneration.wait(round, std::memory_order_acquire);
}
