// The result lists of the batches: the mismatches of Block Check, the failed reads
// of Block Read and the failed writes of Block Write, each cleared when a batch of
// its kind starts.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct CheckError {
    int ParamNo = 0;
    QString DriveText;  // the drive's value, "Error NO." and a message number, or empty
    QString PcText;     // the PC's present value, "Not setup", or empty
};

struct ReadError {
    int ParamNo = 0;
    QString Name;
    std::uint32_t ErrorNo = 0;
};

struct WriteError {
    int ParamNo = 0;
    QString Name;
    float Value = -1.0f;  // -1: no single value (user group, programmed-operation step)
    std::uint32_t ErrorNo = 0;
};

struct BatchResults {
    std::vector<CheckError> CheckErrors;
    std::vector<ReadError> ReadErrors;
    std::vector<WriteError> WriteErrors;
};
