// A diagnosis link for tests: answers every read from its fields, records each read
// as a short line ("mode 0", "monitor 0 1537", "param 0 80", "history 3 1 4" ...),
// and fails the reads named in `failures` with their result code.
#pragma once

#include "app/diagnosis/DiagnosisLink.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Every read goes through Read, which records the line before it looks for a failure, so failed
// reads appear in `reads` as well. A failed read leaves the caller's output untouched, and
// anything not scripted succeeds with a default.
class ScriptedDiagnosisLink : public DiagnosisLink {
public:
    std::vector<std::string> reads;
    // The key must equal the recorded line exactly, such as "a2 0". An entry stays in force for
    // each later read until the test removes it.
    std::map<std::string, std::uint32_t> failures;

    OperationModeReading mode;
    std::map<int, MonitorReading> monitors;  // by monitor code; others read as the code
    std::map<std::pair<int, int>, MonitorReading> stationMonitors;  // (station, code), before `monitors`
    std::int32_t inputs = 0;
    std::int32_t outputs = 0;
    std::int32_t a1 = 0;
    std::int16_t a2 = 0;
    QString a2Frequency = QStringLiteral("30.00");
    std::map<int, std::pair<float, QString>> params;
    std::map<std::pair<int, int>, std::int16_t> codes;  // (station, entry)
    QString valueText = QStringLiteral("12.5");          // every history value text

    std::uint32_t ReadAlarmHistory(int station, int entry, int kind, std::int16_t& code, QString& text) override
    {
        if (const std::uint32_t r = Read("history " + N(station) + " " + N(entry) + " " + N(kind))) {
            return r;
        }
        const auto it = codes.find({station, entry});
        code = it == codes.end() ? 0 : it->second;
        // The kind is appended so that the texts can be told apart: with "12.5", kind 1 reads
        // "12.51" and kind 4 "12.54". An entry without a code reads as code 0.
        text = valueText + QString::number(kind);
        return 0;
    }
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        return Answer("mode " + N(station), reading, mode);
    }
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        if (const std::uint32_t r = Read("monitor " + N(station) + " " + N(code))) {
            return r;
        }
        // The station's own value wins over the one for the code, so a test can give one station a
        // different reading and leave the rest on the common one.
        const auto own = stationMonitors.find({station, code});
        const auto it = monitors.find(code);
        if (own != stationMonitors.end()) {
            reading = own->second;
        } else if (it != monitors.end()) {
            reading = it->second;
        } else {
            // Code 1539 reads as the text "1539" and the value 1539. The unit is not written, so
            // it stays as the caller had it.
            reading.text = QString::number(code);
            reading.value = static_cast<float>(code);
        }
        return 0;
    }
    std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override
    {
        return Answer("inputs " + N(station), bits, inputs);
    }
    // Location 1 gives bits 0 to 3 of `outputs`, location 2 bits 4 to 7.
    std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) override
    {
        // The shift binds tighter than the mask: with outputs 0x53, location 1 gives 3 and
        // location 2 gives 5. The cast is needed because Answer takes one type for both the output
        // and the value.
        const auto part = static_cast<std::int16_t>(location == 1 ? outputs & 15 : outputs >> 4 & 15);
        // The second location has its own line, "outputs 0 2", so either half can be made to fail
        // alone.
        return Answer("outputs " + N(station) + (location == 1 ? "" : " 2"), states, part);
    }
    std::uint32_t ReadParameter(int station, int paramNo, float& value, QString& text) override
    {
        if (const std::uint32_t r = Read("param " + N(station) + " " + N(paramNo))) {
            return r;
        }
        // A parameter that is not scripted reads as 0 with the text "0", not as a failure.
        const auto it = params.find(paramNo);
        value = it == params.end() ? 0.0f : it->second.first;
        text = it == params.end() ? QStringLiteral("0") : it->second.second;
        return 0;
    }
    std::uint32_t ReadTroubleA1(int station, std::int32_t& word) override { return Answer("a1 " + N(station), word, a1); }
    std::uint32_t ReadTroubleA2(int station, std::int16_t& word, QString& frequencyText) override
    {
        if (const std::uint32_t r = Read("a2 " + N(station))) {
            return r;
        }
        word = a2;
        frequencyText = a2Frequency;
        return 0;
    }

private:
    static std::string N(int n) { return std::to_string(n); }
    std::uint32_t Read(const std::string& line)
    {
        reads.push_back(line);
        const auto it = failures.find(line);
        return it == failures.end() ? 0 : it->second;
    }
    // For reads with a single output: `out` is written only on success, and both arguments must
    // have exactly the same type T.
    template <typename T>
    std::uint32_t Answer(const std::string& line, T& out, const T& value)
    {
        const std::uint32_t r = Read(line);
        if (r == 0) {
            out = value;
        }
        return r;
    }
};
