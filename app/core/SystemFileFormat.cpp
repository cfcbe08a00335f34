/*
 * Moves the parts of a system file between a byte stream and the station records, with one read
 * and one write function per part. Both functions of a pair handle the same fields in the same
 * order and widths, and that order is the format: a change on one side alone shifts every byte
 * after it. None of them returns a status, so a caller must detect short input by other means,
 * such as checking the length against StationRecordSize. The stamp test tells the caller whether
 * further-value records belong to the file.
 */
#include "app/core/SystemFileFormat.h"

#include <string_view>

bool IsNewFormatStamp(const FixedText<8>& stamp)
{
    // Compares characters, not a number: "Ver2" gives false, "Ver3" and "Ver4" give true. The view
    // is cut to four characters, so the rest of the stamp has no influence and no terminating zero
    // is needed.
    return std::string_view(stamp.Bytes.data(), 4).compare("Ver3") >= 0;
}

void ReadHeader(ByteReader& in, SystemHeader& header)
{
    // Texts are copied at full width, padding included, so reading and writing back keeps their
    // bytes. Only a bare pointer is passed, so each literal length must equal the size of its
    // FixedText.
    in.Bytes(header.Comment.Bytes.data(), 64);
    in.Bytes(header.HeaderTag.Bytes.data(), 8);
    // Every entry is stored, configured or not, which keeps the header length fixed. An entry
    // takes 16 + 3 * 16 + 4 + 2 + 8 = 78 bytes, and 72 + 32 * 78 gives kHeaderSize.
    for (StationInfo& entry : header.Station) {
        in.Bytes(entry.ModelName.Bytes.data(), 16);
        for (FixedText<16>& option : entry.OptionName) {
            in.Bytes(option.Bytes.data(), 16);
        }
        entry.Capacity = in.Single();
        entry.ParamCount = in.Integer();
        in.Bytes(entry.SwVersion.Bytes.data(), 8);
    }
}

void WriteHeader(ByteWriter& out, const SystemHeader& header)
{
    out.Bytes(header.Comment.Bytes.data(), 64);
    out.Bytes(header.HeaderTag.Bytes.data(), 8);
    for (const StationInfo& entry : header.Station) {
        out.Bytes(entry.ModelName.Bytes.data(), 16);
        for (const FixedText<16>& option : entry.OptionName) {
            out.Bytes(option.Bytes.data(), 16);
        }
        out.Single(entry.Capacity);
        out.Integer(entry.ParamCount);
        out.Bytes(entry.SwVersion.Bytes.data(), 8);
    }
}

namespace {

void ReadStep(ByteReader& in, ProgramStep& step)
{
    // A step takes 1 + 4 + 2 + 2 = 9 bytes in the file. It is read field by field because the
    // struct in memory may hold padding after the single byte.
    step.Direction = in.Byte();
    step.Frequency = in.Single();
    step.TimeInt = in.Integer();
    step.TimeDec = in.Integer();
}

void WriteStep(ByteWriter& out, const ProgramStep& step)
{
    out.Byte(step.Direction);
    out.Single(step.Frequency);
    out.Integer(step.TimeInt);
    out.Integer(step.TimeDec);
}

// The array's own length decides how many integers are read. The file stores no count, so resizing
// a list in StationData changes the format and kListsSize with it.
template <std::size_t N>
void ReadIntegers(ByteReader& in, std::array<std::int16_t, N>& list)
{
    for (std::int16_t& v : list) {
        v = in.Integer();
    }
}

template <std::size_t N>
void WriteIntegers(ByteWriter& out, const std::array<std::int16_t, N>& list)
{
    for (std::int16_t v : list) {
        out.Integer(v);
    }
}

}  // namespace

void ReadLists(ByteReader& in, StationData& record)
{
    // Nothing in the file marks where one list ends and the next begins; only this order and the
    // array lengths tell them apart.
    ReadIntegers(in, record.Kobetu1);
    ReadIntegers(in, record.Kobetu2);
    ReadIntegers(in, record.UserInitPresent);
    ReadIntegers(in, record.UserInitUpdated);
    for (ProgramStep& step : record.ProgramPresent) {
        ReadStep(in, step);
    }
    // All present steps come before the first updated one; the two are not stored in pairs as in
    // ReadValue.
    for (ProgramStep& step : record.ProgramUpdated) {
        ReadStep(in, step);
    }
}

void WriteLists(ByteWriter& out, const StationData& record)
{
    WriteIntegers(out, record.Kobetu1);
    WriteIntegers(out, record.Kobetu2);
    WriteIntegers(out, record.UserInitPresent);
    WriteIntegers(out, record.UserInitUpdated);
    for (const ProgramStep& step : record.ProgramPresent) {
        WriteStep(out, step);
    }
    for (const ProgramStep& step : record.ProgramUpdated) {
        WriteStep(out, step);
    }
}

void ReadValue(ByteReader& in, ParamValue& value)
{
    value.ParamNo = in.Integer();
    value.Present = in.Single();
    value.Updated = in.Single();
}

void WriteValue(ByteWriter& out, const ParamValue& value)
{
    out.Integer(value.ParamNo);
    out.Single(value.Present);
    out.Single(value.Updated);
}

void ReadBasic(ByteReader& in, BasicSetting& b)
{
    // The widths add up to kBasicSize: seven bytes wide fields of one byte, six singles and one
    // integer, 7 + 24 + 2 = 33.
    b.ApplyMotor = in.Byte();
    b.MotorCapacity = in.Single();
    b.MotorPoles = in.Byte();
    b.RatedFrequency = in.Single();
    b.RatedCurrent = in.Single();
    b.RatedVoltage = in.Single();
    b.ControlMethod = in.Byte();
    b.MaxSpeed = in.Integer();
    b.AccelTime = in.Single();
    b.DecelTime = in.Single();
    b.BrakeUnit = in.Byte();
    b.Application = in.Byte();
    b.Rotation = in.Byte();
    b.WiringLength = in.Byte();
}

void WriteBasic(ByteWriter& out, const BasicSetting& b)
{
    out.Byte(b.ApplyMotor);
    out.Single(b.MotorCapacity);
    out.Byte(b.MotorPoles);
    out.Single(b.RatedFrequency);
    out.Single(b.RatedCurrent);
    out.Single(b.RatedVoltage);
    out.Byte(b.ControlMethod);
    out.Integer(b.MaxSpeed);
    out.Single(b.AccelTime);
    out.Single(b.DecelTime);
    out.Byte(b.BrakeUnit);
    out.Byte(b.Application);
    out.Byte(b.Rotation);
    out.Byte(b.WiringLength);
}

void ReadSensor(ByteReader& in, SensorSetting& s)
{
    s.Motor = in.Byte();
    s.Pulses = in.Integer();
    s.Direction = in.Byte();
    s.PulseType = in.Byte();
    s.Control = in.Byte();
}

void WriteSensor(ByteWriter& out, const SensorSetting& s)
{
    out.Byte(s.Motor);
    out.Integer(s.Pulses);
    out.Byte(s.Direction);
    out.Byte(s.PulseType);
    out.Byte(s.Control);
}

void ReadExtra(ByteReader& in, ParamExtra& extra)
{
    // One number followed by 30 singles, 2 + 30 * 4 = 122 bytes, which is kExtraSize.
    extra.ParamNo = in.Integer();
    for (float& v : extra.Value) {
        v = in.Single();
    }
}

void WriteExtra(ByteWriter& out, const ParamExtra& extra)
{
    out.Integer(extra.ParamNo);
    for (float v : extra.Value) {
        out.Single(v);
    }
}
