/*
 * Runs the line from received bytes to queued replies: the reader cuts out requests, and Answer
 * finds the station, its fault and the drive's reply, then frames, spoils if asked, and schedules
 * it. Faults are stored per station by the setters and looked up again for each request, so a
 * change takes effect with the next one. Answer also keeps the counters and fault times, for the
 * whole line and per station, until ResetTraffic clears them.
 */
#include "tools/drivesim/Simulator.h"

#include <cstdlib>
#include <iostream>

namespace drivesim {

namespace {

// The access codes travel in these requests; the log shows them masked.
bool CarriesAccessCode(const Request& request)
{
    return request.instruction == "8F5A" || request.instruction == "8FA5";
}

// Bytes outside printable ASCII become two hexadecimal digits in angle brackets, so STX shows as
// <02> and CR as <0D>.
std::string Printable(const std::string& bytes)
{
    std::string text;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            text += '<';
            text += kDigits[c >> 4];
            text += kDigits[c & 0xF];
            text += '>';
        }
    }
    return text;
}

// A run command (forward or reverse, an analyzer measurement's start) or a stop command
// (the drive's or the analyzer's); anything else is neither.
enum class RunStop { Neither, Run, Stop };
RunStop RunStopOf(const Request& request)
{
    if (request.instruction == "852F" || request.instruction == "853F")
        return RunStop::Run;
    if (request.instruction == "854F")
        return RunStop::Stop;
    if (request.instruction == "8700")
        return request.data == "0000" ? RunStop::Stop : RunStop::Run;
    // The run word counts only at its full width, four digits with 8504 or two with FA; any other
    // length is neither run nor stop.
    const bool longWord = request.instruction == "8504" && request.data.size() == 4;
    const bool shortWord = request.shortForm && request.instruction == "FA" && request.data.size() == 2;
    if (!longWord && !shortWord)
        return RunStop::Neither;
    char* end = nullptr;
    const unsigned long word = std::strtoul(request.data.c_str(), &end, 16);
    if (*end != '\0')
        return RunStop::Neither;
    // Bits 1 and 2 decide: 0002 and 0004 are runs, 0000 and 0001 are stops.
    return (word & 0x06) != 0 ? RunStop::Run : RunStop::Stop;
}

// The parameter a read or write instruction addresses; -1 for any other instruction.
int ParamOf(const std::string& instruction)
{
    constexpr unsigned kParams = 1000;
    char* end = nullptr;
    const unsigned long code = std::strtoul(instruction.c_str(), &end, 16);
    if (instruction.empty() || *end != '\0')
        return -1;
    // Each base opens a window of 1000 codes. 8007 lies in the one at 8000 and gives parameter 7,
    // 03E7 gives 999, while 03E8 and 6000 lie in none.
    for (unsigned long base : {0x0000ul, 0x2000ul, 0x8000ul, 0xA000ul}) {
        if (code >= base && code < base + kParams)
            return static_cast<int>(code - base);
    }
    return -1;
}

}  // namespace

// The number indexes the array directly, so it must be 0 to 31. Lifting a fault erases its entry,
// and FaultFor then falls back to the station's result.
void Simulator::SetParamFault(int number, int param, const Fault& fault)
{
    auto& faults = paramFaults_[static_cast<std::size_t>(number)];
    if (fault.kind == Fault::Kind::None)
        faults.erase(param);
    else
        faults[param] = fault;
}

// The first fault in force at `now` wins: the station's own, then the run and stop faults for such
// a command, or the parameter's for other requests. A run or stop command never goes on to the
// parameter faults, even when its own lookup gives None.
Fault Simulator::FaultFor(int number, const Request& request, Clock::time_point now) const
{
    const Fault fault = faults_[static_cast<std::size_t>(number)].At(now);
    if (fault.kind != Fault::Kind::None)
        return fault;
    const RunStop command = RunStopOf(request);
    if (command != RunStop::Neither) {
        const Fault stop = stopFaults_[static_cast<std::size_t>(number)].At(now);
        if (command == RunStop::Stop && stop.kind != Fault::Kind::None)
            return stop;
        return runFaults_[static_cast<std::size_t>(number)].At(now);
    }
    // Two-character codes must not reach ParamOf, which would take them for parameters: FA would
    // read as 250.
    if (request.shortForm)
        return fault;
    const auto& faults = paramFaults_[static_cast<std::size_t>(number)];
    const auto found = faults.find(ParamOf(request.instruction));
    return found != faults.end() ? found->second.At(now) : fault;
}

void Simulator::SetRunFault(int number, bool stopOnly, const Fault& fault)
{
    (stopOnly ? stopFaults_ : runFaults_)[static_cast<std::size_t>(number)] = fault;
}

bool Simulator::AddStation(int number, const StationModel& model, Clock::time_point now)
{
    if (number < 0 || number >= kStations)
        return false;
    // Adding a number again replaces its drive with a new one; the faults and counters of that
    // number stay.
    stations_[static_cast<std::size_t>(number)] = std::make_unique<Drive>(model, now);
    return true;
}

// Null means either a number out of range or a station that was never added, so callers need just
// one test.
Drive* Simulator::Station(int number)
{
    if (number < 0 || number >= kStations)
        return nullptr;
    return stations_[static_cast<std::size_t>(number)].get();
}

void Simulator::SetFault(int number, const Fault& fault)
{
    // Any negative number sets all 32 slots, including those of stations added later. Parameter,
    // run and stop faults are untouched.
    if (number < 0) {
        faults_.fill(fault);
    } else if (number < kStations) {
        faults_[static_cast<std::size_t>(number)] = fault;
    }
}

void Simulator::OnBytes(const std::string& bytes, Clock::time_point now)
{
    // The line counts every byte, even noise outside a request; a station counts only the length
    // of requests addressed to it.
    traffic_.received += bytes.size();
    std::vector<Request> requests;
    reader_.Feed(bytes, requests);
    for (const Request& request : requests)
        Answer(request, now);
}

int Simulator::Addressed(const Request& request) const
{
    // This is -1 when the station text could not be used, and Station turns that into null.
    if (!request.anyStation)
        return request.station;
    for (int number = 0; number < kStations; ++number) {
        if (stations_[static_cast<std::size_t>(number)])
            return number;
    }
    return -1;
}

void Simulator::Answer(const Request& request, Clock::time_point now)
{
    const int number = Addressed(request);
    Drive* drive = Station(number);
    if (drive == nullptr)
        return;
    Traffic& counted = stationTraffic_[static_cast<std::size_t>(number)];
    counted.received += request.wireLength;
    ++counted.asked;
    ++traffic_.asked;
    const Fault fault = FaultFor(number, request, now);
    // Noted before the NoReply return, so that unanswered requests are listed too. At the limit
    // the oldest time makes room for the new one.
    if (fault.kind != Fault::Kind::None) {
        auto& times = faultedAt_[static_cast<std::size_t>(number)];
        if (times.size() == kFaultedTimesKept)
            times.pop_front();
        times.push_back(now);
    }
    // The drive never sees the request, so a write met by this fault changes nothing.
    if (fault.kind == Fault::Kind::NoReply)
        return;

    Reply reply;
    // The sum is tested first because with a wrong one the fields cannot be relied on. Neither of
    // the first two refusals lets the request reach the drive.
    if (!request.sumOk) {
        reply = Reply::Refused(kNakSum);
    } else if (!request.wellFormed) {
        reply = Reply::Refused(kNakFormat);
    } else if (fault.kind == Fault::Kind::Nak) {
        // A refused request leaves the drive as it was, writes included; one the drive
        // never answers (a reset) is carried out and stays unanswered.
        Drive trial = *drive;
        if (trial.Handle(request, now).kind == Reply::Kind::None)
            reply = drive->Handle(request, now);
        else
            reply = Reply::Refused(fault.value);
    } else {
        reply = drive->Handle(request, now);
    }
    if (reply.kind == Reply::Kind::None)
        return;

    std::string station = request.stationText;
    // 1F becomes 20, and the mask wraps FF to 00. The conversion cannot fail, since a request gets
    // an addressee only after its station text proved to be two hexadecimal digits.
    if (fault.kind == Fault::Kind::WrongStation)
        station = Hex((std::stoul(station, nullptr, 16) + 1) & 0xFF, 2);
    std::string frame = FrameReply(reply, station, request.tag, request.trailer, fault.kind == Fault::Kind::BadSum);
    // Every character, control characters included, becomes a letter a to z, while the length
    // stays the same. The seed starts from a fixed value, so the same sequence of requests gives
    // the same garbage.
    if (fault.kind == Fault::Kind::Garbage) {
        for (char& c : frame) {
            garbageSeed_ = garbageSeed_ * 1103515245u + 12345u;
            c = static_cast<char>('a' + (garbageSeed_ >> 16) % 26);
        }
    }
    // The reply is due once the request's own characters have had time to travel, plus 10 ms per
    // wait digit step: digit 2 adds 20 ms.
    auto at = now + line_.CharTime() * static_cast<long>(request.wireLength) +
              std::chrono::milliseconds(10 * request.waitDigit);
    if (fault.kind == Fault::Kind::Late)
        at += std::chrono::milliseconds(fault.value);
    line_.Schedule(at, frame);
    if (reply.kind == Reply::Kind::Data && (fault.kind == Fault::Kind::None || fault.kind == Fault::Kind::Late))
        ++reads_[static_cast<std::size_t>(number)][request.instruction];
    // Only requests with a queued reply get here, so `requests` falls behind `asked` by those left
    // unanswered.
    for (Traffic* t : {&traffic_, &counted}) {
        ++t->requests;
        t->sent += frame.size();
        t->waitMs += 10L * request.waitDigit;
    }
    if (log_) {
        const std::string shown = CarriesAccessCode(request) ? "****" : request.data;
        std::clog << "station " << number << " " << request.instruction << " [" << shown << "] -> " << Printable(frame)
                  << "\n";
    }
}

}  // namespace drivesim
