// The trace window's decisions.
#include "app/trace/TraceWindowLogic.h"

#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/TraceTables.h"
#include "modelfile/CommaItems.h"

namespace {
constexpr std::uint32_t kWhiteTextAbove = 0xFFFFF;
constexpr int kAllUses = 255;
}  // namespace

TraceStatusLook TraceStatusLookFor(double statusValue, int modelCode, bool japanese)
{
    TraceStatusLook look;
    const int row = FindTraceStatus(static_cast<int>(RoundHalfEven(statusValue)), modelCode);
    // Without a row, Known stays false and Class stays -1, a class for which TraceButtonsFor
    // enables neither Trace, Read nor SetUp.
    if (row < 0) {
        look.Caption = japanese ? QStringLiteral("不明") : QStringLiteral("UNKNOWN");
        return look;
    }
    const TraceStatusRow& r = References().TraceStatusTable[static_cast<std::size_t>(row)];
    look.Known = true;
    look.Background = static_cast<std::uint32_t>(r.Color);
    // The limit is 1048575, so blue from 16 upwards gives white text. Pure blue, 0xFF0000, is
    // above it; yellow, 0x00FFFF or 65535, is below.
    look.WhiteText = r.Color > static_cast<std::int32_t>(kWhiteTextAbove);
    look.Caption = r.Text;
    look.Class = r.Class;
    return look;
}

TraceButtonState TraceButtonsFor(int statusClass, bool running, bool dataLoaded)
{
    TraceButtonState b;
    b.Running = running;
    // Class 0 ends a run and enables the three buttons, class 1 leaves only Trace usable, and
    // another class enables none of them and keeps the running flag as it was.
    if (statusClass == 0) {
        b.Running = false;
        b.Trace = b.Read = b.SetUp = true;
        b.StartCaption = true;
    } else if (statusClass == 1) {
        b.Trace = true;
    }
    // Uses the flag as updated above, so this must follow the class test: an idle tick with data
    // loaded enables Scale at once, even if running came in true.
    b.Scale = dataLoaded && !b.Running;
    return b;
}

TraceFileKey TraceFileKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, const FileItemStates& items)
{
    // Other modifier bits, such as the keypad's, are ignored, while Ctrl+Shift+S fails the test
    // below and gives None.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier) {
        return TraceFileKey::None;
    }
    switch (qtKey) {
    case Qt::Key_O:
        return items.Open ? TraceFileKey::Open : TraceFileKey::None;
    case Qt::Key_S:
        return items.Save ? TraceFileKey::Save : TraceFileKey::None;
    case Qt::Key_A:
        return items.SaveAs ? TraceFileKey::SaveAs : TraceFileKey::None;
    case Qt::Key_P:
        return items.Print ? TraceFileKey::Print : TraceFileKey::None;
    default:
        return TraceFileKey::None;
    }
}

std::optional<TraceDisplay> BuildTraceDisplay(const TraceTable& values, const TraceInfo& info, int triggerSample)
{
    std::optional<TraceRatios> ratios = MakeTraceRatios(values, info, triggerSample);
    if (!ratios) {
        return std::nullopt;
    }
    TraceDisplay display;
    display.Values = values;
    display.Ratios = std::move(ratios->Rows);
    display.Trigger = ratios->TriggerTime;
    // Column 0 is not a channel. Row 0 of the ratios holds the source item of each column, and
    // names sit one place lower than units: column 1 fills Units[1] and Names[0].
    for (int c = 1; c < kTraceColumns; ++c) {
        const int source = static_cast<int>(display.Ratios[0][static_cast<std::size_t>(c)]);
        // A source of -1 leaves the unit empty, though the name is still looked up.
        if (source != -1) {
            display.Units[static_cast<std::size_t>(c)] = GetMonitorItemUnit(source, kAllUses, info.ModelCode);
        }
        display.Names[static_cast<std::size_t>(c - 1)] = GetMonitorItemName(source, kAllUses, info.ModelCode);
    }
    return display;
}
