// Builds system files byte by byte for the tests, independently of the program's
// own writer: little-endian numbers, blank-padded texts.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Appends to one growing buffer, so the order of calls is the file layout: Header first, then one
// Record for each configured entry in ascending station order. Nothing checks that a record agrees
// with its header entry, so the caller keeps count, stamp and format in step.
class SystemFileBytes {
public:
    // Low byte first: 1800 is 0x0708 and becomes 08 07, and -1 becomes FF FF.
    void Int16(int v)
    {
        bytes_ += static_cast<char>(v & 0xFF);
        bytes_ += static_cast<char>((v >> 8) & 0xFF);
    }
    void Byte(int v) { bytes_ += static_cast<char>(v & 0xFF); }
    // Shifting the copied bits makes the result independent of the host's byte order; 7.5 is
    // 0x40F00000 and becomes 00 00 F0 40.
    void Float(float v)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int k = 0; k < 4; ++k) {
            Byte(static_cast<int>((bits >> (8 * k)) & 0xFF));
        }
    }
    // Width counts bytes, so text must already be encoded; longer text is cut.
    void Text(const std::string& text, std::size_t width)
    {
        std::string t = text.substr(0, width);
        t.resize(width, ' ');
        bytes_ += t;
    }

    struct Entry {
        int station;
        std::string model;
        float capacity;
        int count;
        std::string stamp;
    };
    // The header; stations not in `entries` get blank texts.
    void Header(const std::string& comment, const std::vector<Entry>& entries)
    {
        Text(comment, 64);
        Text("TAG1", 8);
        // An entry takes 64 + 4 + 2 + 8 = 78 bytes, so the header ends at 72 + 32 * 78 = 2568. If
        // a station is listed twice, the last entry wins.
        for (int s = 0; s < 32; ++s) {
            const Entry* e = nullptr;
            for (const Entry& x : entries) {
                if (x.station == s) {
                    e = &x;
                }
            }
            Text(e ? e->model : "", 16);
            Text(e ? "OPT-AX1" : "", 16);
            Text("", 16);
            Text("", 16);
            Float(e ? e->capacity : -1.0f);
            Int16(e ? e->count : -1);
            Text(e ? e->stamp : "", 8);
        }
    }

    struct Value {
        int pr;
        float present;
        float updated;
    };
    // One station's record; `sensor` adds the 6-byte sensor selection, `newFormat`
    // the further values (slot k of parameter p = p + k / 100).
    void Record(const std::vector<Value>& values, bool sensor, bool newFormat, int seed = 1)
    {
        // This block takes 192 bytes and the 60 steps of 9 bytes take 540, so the values start 732
        // bytes into the record.
        for (int k = 0; k < 96; ++k) {
            Int16(k < 3 ? seed * 10 + k : -1);
        }
        for (int k = 0; k < 60; ++k) {
            Byte(k % 3);
            Float(k < 2 ? 12.5f * seed : -1.0f);
            Int16(k);
            Int16(-1);
        }
        for (const Value& v : values) {
            Int16(v.pr);
            Float(v.present);
            Float(v.updated);
        }
        // The basic settings take 33 bytes up to the sensor selection.
        Byte(1);
        Float(3.7f);
        Byte(4);
        Float(60.0f);
        Float(15.2f);
        Float(400.0f);
        Byte(1);
        Int16(1800);
        Float(5.0f);
        Float(6.5f);
        Byte(0);
        Byte(2);
        Byte(1);
        Byte(0);
        if (sensor) {
            Byte(1);
            Int16(1024);
            Byte(0);
            Byte(1);
            Byte(2);
        }
        // The parameter number is repeated before its 30 slots, giving 122 bytes per value.
        if (newFormat) {
            for (const Value& v : values) {
                Int16(v.pr);
                for (int k = 0; k < 30; ++k) {
                    Float(k < 14 ? static_cast<float>(v.pr) + static_cast<float>(k) / 100.0f : 0.0f);
                }
            }
        }
    }

    [[nodiscard]] const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};
