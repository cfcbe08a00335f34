// drivesim: simulated drive stations answering the serial framing on a
// pseudo-terminal. Prints "pty PATH" on its first line, then runs until it gets
// "quit", SIGINT or SIGTERM. See Options.h and ControlCommands.h.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "tools/drivesim/ControlCommands.h"
#include "tools/drivesim/LineInput.h"
#include "tools/drivesim/ModelFolder.h"
#include "tools/drivesim/Options.h"
#include "tools/drivesim/PseudoTerminal.h"
#include "tools/drivesim/PtyLink.h"
#include "tools/drivesim/Simulator.h"

namespace {

// The handler does nothing but set this flag, which a signal handler may do at any moment; the
// main loop tests it before each wait.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int)
{
    stopRequested = 1;
}

// Resolves each station option to a model and adds the station; false, with a message printed, on
// the first one that cannot be resolved. Without station options a single station 0 with an empty
// model name is added.
bool AddStations(drivesim::Simulator& simulator, const drivesim::Options& options,
                 const std::vector<drivesim::StationModel>& folderModels)
{
    const auto& builtins = drivesim::BuiltinModels();
    std::vector<drivesim::StationOption> stations = options.stations;
    if (stations.empty())
        stations.push_back({0, ""});
    const auto now = drivesim::Clock::now();
    std::size_t next = 0;
    for (const auto& station : stations) {
        // MODEL or MODEL@KW.
        const std::size_t at = station.model.find('@');
        // Without an '@', at is npos and substr takes the whole text.
        const std::string name = station.model.substr(0, at);
        const drivesim::StationModel* found = nullptr;
        if (name.empty()) {
            const auto& pool = folderModels.empty() ? builtins : folderModels;
            // Stations without a model name take the pool's models in turn and start over at its
            // end: with three models the fourth such station gets the first again. Named stations
            // do not advance the turn.
            found = &pool[next++ % pool.size()];
        } else {
            // A model from the folder takes precedence over a built-in one of the same name.
            found = drivesim::FindModel(folderModels, name);
            if (found == nullptr)
                found = drivesim::FindModel(builtins, name);
        }
        if (found == nullptr) {
            std::cerr << "drivesim: unknown model " << name << "\n";
            return false;
        }
        // A copy, so that choosing a capacity for one station does not alter the entry other
        // stations may share.
        drivesim::StationModel model = *found;
        if (at != std::string::npos && !drivesim::SelectCapacity(model, std::atof(station.model.c_str() + at + 1))) {
            std::cerr << "drivesim: model " << name << " has no capacity " << station.model.substr(at + 1) << "\n";
            return false;
        }
        static_cast<void>(simulator.AddStation(station.number, model, now));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    drivesim::Options options;
    std::string error;
    if (!drivesim::ParseOptions(argc, argv, options, error)) {
        // A request for help also comes back as a failed parse, but prints to standard output and
        // exits with 0 instead of 2.
        const bool help = error == "help";
        (help ? std::cout : std::cerr)
            << (help ? "" : "drivesim: " + error + "\n")
            << "usage: drivesim [--station N[:MODEL[@KW]]]... [--models DIR] [--link PATH] [--baud RATE]\n"
               "                [--char-bits N] [--fault N:KIND[:ARG]]... [--control FIFO] [--log]\n"
               "control commands on standard input or the FIFO: fault, alarm, history, inputs, trouble, set, status, "
               "quit\n";
        return help ? 0 : 2;
    }
    std::vector<drivesim::StationModel> folderModels;
    if (!options.modelsDir.empty()) {
        // An error here is reported but does not end the program; if no folder model was loaded,
        // the built-in ones serve.
        folderModels = drivesim::LoadModelFolder(options.modelsDir, error);
        if (!error.empty())
            std::cerr << "drivesim: " << error << "\n";
    }
    // The time one character takes on the wire: 10 bits at 9600 baud make about 1.04 ms. A baud
    // rate of 0 gives zero time, which also avoids the division.
    const auto charTime = options.baud > 0 ? std::chrono::duration_cast<drivesim::Clock::duration>(
                                                 std::chrono::duration<double>(double(options.charBits) / options.baud))
                                           : drivesim::Clock::duration::zero();
    drivesim::OutputLine line(charTime);
    drivesim::Simulator simulator(line);
    simulator.SetLog(options.log);
    if (!AddStations(simulator, options, folderModels))
        return 2;
    for (const auto& f : options.faults) {
        const auto fault = drivesim::Fault::Parse(f.kind, f.argument);
        if (!fault) {
            std::cerr << "drivesim: bad fault " << f.kind << "\n";
            return 2;
        }
        simulator.SetFault(f.station, *fault);
    }

    auto pty = drivesim::PseudoTerminal::Open();
    if (!pty) {
        std::cerr << "drivesim: no pseudo-terminal: " << std::strerror(errno) << "\n";
        return 1;
    }
    std::unique_ptr<drivesim::PtyLink> link;
    if (!options.link.empty()) {
        link = drivesim::PtyLink::Make(options.link, pty->SlavePath(), error);
        if (!link) {
            std::cerr << "drivesim: " << error << "\n";
            return 1;
        }
    }
    int controlFd = -1;
    bool madeFifo = false;
    if (!options.control.empty()) {
        // True only when this process created the FIFO. One that already existed is used as well,
        // but is left in place at the end.
        madeFifo = ::mkfifo(options.control.c_str(), 0600) == 0;
        // Opened for reading and writing, the FIFO keeps a writer in this process, so it does not
        // report a hang-up each time a sender closes it.
        controlFd = ::open(options.control.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (controlFd < 0)
            std::cerr << "drivesim: cannot open control FIFO " << options.control << "\n";
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // A write to a closed pipe then returns an error instead of ending the process before the
    // cleanup below.
    std::signal(SIGPIPE, SIG_IGN);
    // Started in the background of a terminal, it gives up standard input instead of stopping.
    std::signal(SIGTTIN, SIG_IGN);
    // Printed once the link, the FIFO and the signal handlers are set up, so a starter that waits
    // for this line finds them in place. endl flushes it, as a pipe would otherwise hold it back.
    std::cout << "pty " << pty->SlavePath() << std::endl;

    drivesim::LineInput stdinLines(STDIN_FILENO);
    drivesim::LineInput controlLines(controlFd);
    bool stdinOpen = true;
    bool quit = false;
    while (!quit && stopRequested == 0) {
        // The next character falls due to the microsecond, not the next whole millisecond,
        // so that a paced line keeps its baud rate.
        timespec timeout{};
        // Stays null when no output is pending, and ppoll then waits without a time limit.
        const timespec* wait = nullptr;
        if (const auto due = line.NextDue()) {
            // Rounded up, so the wait does not end just before the character is due and spin
            // through empty rounds. A time already past becomes a wait of 0.
            const auto left = std::chrono::ceil<std::chrono::microseconds>(*due - drivesim::Clock::now()).count();
            const long micros = left < 0 ? 0 : static_cast<long>(left);
            // 1500000 microseconds become 1 s and 500000000 ns; tv_nsec has to stay below one
            // second.
            timeout.tv_sec = micros / 1000000;
            timeout.tv_nsec = (micros % 1000000) * 1000;
            wait = &timeout;
        }
        // ppoll skips negative descriptors, which is how a closed standard input or an absent
        // control FIFO drops out.
        pollfd fds[3] = {
            {pty->Master(), POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}, {controlFd, POLLIN, 0}};
        // After an interruption the revents are still 0, so the round reads nothing and the loop
        // condition sees the stop flag.
        if (::ppoll(fds, 3, wait, nullptr) < 0 && errno != EINTR)
            break;
        const auto now = drivesim::Clock::now();
        if (fds[0].revents & POLLIN) {
            char buffer[1024];
            const ssize_t n = ::read(pty->Master(), buffer, sizeof buffer);
            if (n > 0)
                simulator.OnBytes(std::string(buffer, static_cast<std::size_t>(n)), now);
        }
        std::vector<std::string> commands;
        // A closed pipe can report a hang-up without readable data. It has to be read too, so that
        // stdinOpen turns false; otherwise ppoll would return at once in every round.
        if (fds[1].revents & (POLLIN | POLLHUP))
            stdinOpen = stdinLines.Read(commands);
        if (fds[2].revents & POLLIN)
            static_cast<void>(controlLines.Read(commands));
        for (const std::string& command : commands) {
            const auto result = drivesim::RunCommand(simulator, command, now);
            std::cout << result.answer << std::endl;
            // Commands read together with "quit" still run, and output already due is still
            // written before the loop ends.
            quit = quit || result.quit;
        }
        // The clock is read again, so replies to the bytes and commands handled in this round can
        // go out in the same round.
        const std::string due = line.TakeDue(drivesim::Clock::now());
        if (!due.empty())
            static_cast<void>(::write(pty->Master(), due.data(), due.size()));
    }
    link.reset();
    if (controlFd >= 0)
        ::close(controlFd);
    // Removes the FIFO only if it was created here.
    if (madeFifo)
        ::unlink(options.control.c_str());
    return 0;
}
