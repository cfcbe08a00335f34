// The byte layout of the system file (*.DSF): little-endian, packed, fixed-width
// 8-bit texts. A header of 2568 bytes (comment, tag, 32 station entries of 78 bytes),
// then one record per configured station: lists and steps, N values, the basic
// settings, the sensor selection (series 37 only) and, in the new format, N
// further-value records.
#pragma once

#include "app/core/ByteReader.h"
#include "app/core/ByteWriter.h"
#include "app/core/StationRecords.h"

#include <cstddef>
#include <cstdint>
#include <limits>

inline constexpr std::size_t kHeaderSize = 2568;
inline constexpr std::size_t kListsSize = 732;
inline constexpr std::size_t kValueSize = 10;
inline constexpr std::size_t kBasicSize = 33;
inline constexpr std::size_t kSensorSize = 6;
inline constexpr std::size_t kExtraSize = 122;

// True when the stamp's first four characters compare at least "Ver3".
[[nodiscard]] bool IsNewFormatStamp(const FixedText<8>& stamp);

// The length of a station's record: N values, the sensor selection when `sensor`,
// the further values when `newFormat`. N must not be negative.
[[nodiscard]] constexpr std::size_t StationRecordSize(int paramCount, bool sensor, bool newFormat)
{
    const auto n = static_cast<std::size_t>(paramCount);
    return kListsSize + kValueSize * n + kBasicSize + (sensor ? kSensorSize : 0) + (newFormat ? kExtraSize * n : 0);
}

// The largest file the format can describe: every station configured with the
// largest count, sensor selection and further values. Nothing beyond it is read.
inline constexpr std::size_t kMaxSystemFileSize =
    kHeaderSize +
    static_cast<std::size_t>(kStationCount) * StationRecordSize(std::numeric_limits<std::int16_t>::max(), true, true);

void ReadHeader(ByteReader& in, SystemHeader& header);
void WriteHeader(ByteWriter& out, const SystemHeader& header);

// The individual lists, user-initial-value lists and both step lists.
void ReadLists(ByteReader& in, StationData& record);
void WriteLists(ByteWriter& out, const StationData& record);

void ReadValue(ByteReader& in, ParamValue& value);
void WriteValue(ByteWriter& out, const ParamValue& value);
void ReadBasic(ByteReader& in, BasicSetting& basic);
void WriteBasic(ByteWriter& out, const BasicSetting& basic);
void ReadSensor(ByteReader& in, SensorSetting& sensor);
void WriteSensor(ByteWriter& out, const SensorSetting& sensor);
void ReadExtra(ByteReader& in, ParamExtra& extra);
void WriteExtra(ByteWriter& out, const ParamExtra& extra);
