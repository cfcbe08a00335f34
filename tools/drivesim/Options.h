// The command line of drivesim.
//
//   drivesim [--station N[:MODEL[@KW]]]... [--models DIR] [--link PATH] [--baud RATE]
//            [--char-bits N] [--fault N:KIND[:ARG]]... [--control FIFO] [--log]
//
// --station    a station 0..31, its model and capacity in kW (default: the
//              models in turn, each in its first capacity); without any
//              --station, station 0 alone
// --models     a folder of model definition files to take the models from
// --link       a symbolic link to the pseudo-terminal, made at start, removed at the end
//              while it is still that link (see PtyLink.h)
// --baud       pace the replies at this baud rate (default: no pacing)
// --char-bits  bits per character on the wire for the pacing (default 12: 8E2)
// --fault      a fault of a station from the start (see ControlCommands.h)
// --control    a FIFO (made when missing) that takes the control commands too
// --log        every request and reply on standard error (access codes masked)
#pragma once

#include <string>
#include <vector>

namespace drivesim {

struct StationOption {
    int number = 0;
    std::string model;  // empty: a built-in model chosen by the number
};

struct FaultOption {
    int station = 0;
    std::string kind;
    std::string argument;
};

struct Options {
    std::vector<StationOption> stations;
    std::string modelsDir;
    std::string link;
    long baud = 0;
    int charBits = 12;
    std::vector<FaultOption> faults;
    std::string control;
    bool log = false;
};

// False with a message on a bad command line; the message is "help" for --help.
[[nodiscard]] bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

}  // namespace drivesim
