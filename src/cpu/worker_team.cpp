// The team's threads sleep on a generation counter between jobs. A job is
// open to them until member 0 has finished it; a thread that wakes later
// finds it closed and goes back to sleep, so nobody waits for a thread that
// the system has not run yet.
#include "cpu/worker_team.h"

#include <new>
#include <system_error>
#include <utility>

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
    stopping.store(true, std::memory_order_relaxed);
    jobGeneration.fetch_add(1, std::memory_order_release);
    jobGeneration.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerTeam::WorkerLoop(int member) {
    unsigned seen = 0;
    for (;;) {
        jobGeneration.wait(seen, std::memory_order_acquire);
        seen = jobGeneration.load(std::memory_order_acquire);
        if (stopping.load(std::memory_order_relaxed)) return;
        if (!Join()) continue;
        job(jobContext, member);
        Leave();
    }
}

bool WorkerTeam::Join() {
    unsigned state = joined.load(std::memory_order_acquire);
    do {
        if (state & kClosed) return false;
    } while (!joined.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel,
                                           std::memory_order_acquire));
    return true;
}

void WorkerTeam::Leave() {
    if (joined.fetch_sub(1, std::memory_order_acq_rel) - 1 == kClosed) joined.notify_all();
}

void WorkerTeam::RunErased(void (*runJob)(void*, int), void* context) {
    job = runJob;
    jobContext = context;
    joined.store(0, std::memory_order_release);
    jobGeneration.fetch_add(1, std::memory_order_release);
    jobGeneration.notify_all();
    runJob(context, 0);
    // Close the job, then wait for the members inside it to leave.
    unsigned state = joined.fetch_or(kClosed, std::memory_order_acq_rel) | kClosed;
    while (state != kClosed) {
        joined.wait(state, std::memory_order_acquire);
        state = joined.load(std::memory_order_acquire);
    }
}
