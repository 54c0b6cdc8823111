#pragma once
// A fixed team of threads for the multi-threaded CPU sections. The threads
// start when the team is made, so that no timed interval pays for their
// creation, and sleep between jobs. The calling thread is member 0 of every
// job; a thread that the system refuses leaves a smaller team.
//
// The other members join a job when the system runs them, which on a busy
// machine may be late or, for a short job, never: a job must let whichever
// members take part do all of its work (member 0 alone included). Run
// returns when member 0 is done and every member that joined has left.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class WorkerTeam {
public:
    // Starts `body` on `thread`; false when the system has no thread to give.
    using ThreadStarter = std::function<bool(std::thread& thread, std::function<void()> body)>;

    // A team of up to `wanted` members (at least 1: the caller).
    explicit WorkerTeam(int wanted, const ThreadStarter& start = StartThread);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    // Members a job may have: the threads started and the caller.
    int Size() const { return size; }

    // Runs job(member) on member 0 (the calling thread) and on every other
    // member that joins in time.
    template <class Job>
    void Run(Job& job) {
        RunErased([](void* context, int member) { (*static_cast<Job*>(context))(member); }, &job);
    }

    static bool StartThread(std::thread& thread, std::function<void()> body);

private:
    void RunErased(void (*job)(void*, int), void* context);
    void WorkerLoop(int member);
    bool Join();
    void Leave();

    int size = 1;
    std::vector<std::thread> threads;
    // A new job (or the end of the team) is announced by a new generation.
    std::atomic<unsigned> jobGeneration{0};
    void (*job)(void*, int) = nullptr;
    void* jobContext = nullptr;
    // Read by threads that may wake at any time, also while the team ends.
    std::atomic<bool> stopping{false};
    // Members inside the current job, and kClosed once member 0 is done:
    // from then on nobody joins.
    static constexpr unsigned kClosed = 1u << 31;
    std::atomic<unsigned> joined{kClosed};
};
