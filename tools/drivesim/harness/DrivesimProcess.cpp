/*
 * Runs drivesim as a child process joined by two pipes: command lines go to its standard input,
 * and its answers come back from its standard output. Start forks the child and waits for its
 * first line, which names the pseudo-terminal. After that a command is one written line, followed
 * by reading until a line starting with "ok" or "error". Reading goes through ReadLine, which
 * keeps the bytes after a line feed in buffered_ for the next call. Destruction asks the child to
 * quit, then reaps it.
 */
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace drivesim {

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kAnswerTimeoutMs = 10000;
// The nice value of the simulated drives (ordinary programs run at 0).
constexpr int kDrivePriority = -10;

}  // namespace

std::unique_ptr<DrivesimProcess> DrivesimProcess::Start(const std::vector<std::string>& arguments, std::string& error)
{
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the original pipe ends out of the executed program; the copies dup2
    // makes in the child do not inherit the flag.
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return nullptr;
    }
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        error = "pipe failed";
        return nullptr;
    }
    std::vector<std::string> argvText = {DRIVESIM_PROGRAM};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    // These pointers refer into the strings of argvText, which must therefore stay unchanged until
    // execv has run.
    std::vector<char*> argv;
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The simulated drives stand for devices of their own, which a busy PC does not
        // slow down: they run ahead of the programs that load this machine, so that
        // a drive answers within its time however busy the machine is. Without the
        // right to raise the priority they run as any program does.
        (void)::setpriority(PRIO_PROCESS, 0, kDrivePriority);
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (pid < 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        error = "fork failed";
        return nullptr;
    }
    // From here the object owns the pid and both pipe ends, so a failed start below cleans up
    // through the destructor.
    std::unique_ptr<DrivesimProcess> process(new DrivesimProcess(pid, toChild[1], fromChild[0]));
    std::string line;
    // With the parent's copy of the write end closed, a child that exits early (127 after a failed
    // execv) shows as end of file, without waiting out the timeout.
    if (!process->ReadLine(line, kStartTimeoutMs) || line.rfind("pty ", 0) != 0) {
        error = "drivesim did not start: " + line;
        return nullptr;
    }
    process->ptyPath_ = line.substr(4);
    return process;
}

DrivesimProcess::~DrivesimProcess()
{
    static_cast<void>(::write(toChild_, "quit\n", 5));
    ::close(toChild_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    // waitpid gives 0 while the child still runs. It gets five seconds to quit, then SIGKILL, and
    // the blocking waitpid reaps it.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        ::usleep(10000);
    }
    ::close(fromChild_);
}

void DrivesimProcess::UseAsPort(int port) const
{
    ::setenv(("KELDARE_PORT" + std::to_string(port)).c_str(), ptyPath_.c_str(), 1);
}

bool DrivesimProcess::ReadLine(std::string& line, int timeoutMs)
{
    // One deadline covers the whole line, so output arriving in pieces does not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fromChild_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the deadline decides.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(fromChild_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        buffered_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string DrivesimProcess::Command(const std::string& line)
{
    std::string output = CommandWithOutput(line);
    // CommandWithOutput ends every result with a line feed, so there is a character to remove.
    // "read 0003 3\nok reads 1\n" leaves "ok reads 1".
    output.pop_back();  // the answer line's line feed
    const std::size_t start = output.rfind('\n');
    return start == std::string::npos ? output : output.substr(start + 1);
}

std::string DrivesimProcess::CommandWithOutput(const std::string& line)
{
    const std::string text = line + "\n";
    if (::write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        return "error write failed\n";
    std::string output;
    std::string answer;
    while (ReadLine(answer, kAnswerTimeoutMs)) {
        output += answer + "\n";
        if (answer.rfind("ok", 0) == 0 || answer.rfind("error", 0) == 0)
            return output;
    }
    return output + "error no answer\n";
}

std::vector<std::int64_t> DrivesimProcess::FaultedTimes(int station)
{
    std::istringstream answer(Command("times " + std::to_string(station)));
    std::string ok;
    std::string word;
    std::size_t count = 0;
    std::vector<std::int64_t> times;
    // "ok times 2 100 350" gives 100 and 350; an "error" answer gives an empty list.
    if (!(answer >> ok >> word >> count) || ok != "ok" || word != "times")
        return times;
    for (std::int64_t at = 0; times.size() < count && answer >> at;)
        times.push_back(at);
    return times;
}

std::vector<std::int64_t> DrivesimProcess::FaultedTimes(const std::vector<int>& stations)
{
    std::vector<std::int64_t> all;
    for (const int station : stations) {
        const std::vector<std::int64_t> times = FaultedTimes(station);
        all.insert(all.end(), times.begin(), times.end());
    }
    return all;
}

}  // namespace drivesim
