#pragma once
// A fixed team of threads for the multi-threaded CPU sections. The threads
// start when the team is made, so that no timed interval pays for their
// creation, and sleep between jobs. The calling thread is member 0 of every
// job; a thread that the system refuses leaves a smaller team.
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

    // Members of every job: the threads started and the caller.
    int Size() const { return size; }

    // Runs job(member) on every member, member 0 on the calling thread, and
    // returns when all of them have finished.
    template <class Job>
    void Run(Job& job) {
        RunErased([](void* context, int member) { (*static_cast<Job*>(context))(member); }, &job);
    }

    // Barrier for the members of a running job: returns once every member
    // has called it; what each wrote before is visible to all after.
    void Sync();

    static bool StartThread(std::thread& thread, std::function<void()> body);

private:
    void RunErased(void (*job)(void*, int), void* context);
    void WorkerLoop(int member);

    int size = 1;
    std::vector<std::thread> threads;
    // A new job (or the end of the team) is announced by a new generation.
    std::atomic<unsigned> jobGeneration{0};
    void (*job)(void*, int) = nullptr;
    void* jobContext = nullptr;
    bool stopping = false;
    // Barrier state: members arrived in this round, and the round count.
    std::atomic<int> arrived{0};
    std::atomic<unsigned> syncGeneration{0};
};
