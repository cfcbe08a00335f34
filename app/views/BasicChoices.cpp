/*
 * Builds the option lists of the settings dialogs from fixed text numbers, finds the option that
 * matches a cell's text, and stores the answer given with OK. An option's code is its index in
 * Options, so hidden options stay in the list and only Order decides how they are shown. The store
 * functions first change the grid and the diagram through the view and only then look up the
 * station; without a configured one the view keeps the change, but no code reaches BasicEdit. The
 * copy into the station's own data is not made here.
 */
#include "app/views/BasicChoices.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/BasicSettingsDisplay.h"
#include "grid/GridModel.h"

namespace {

constexpr int kNoStationMessage = 17;
constexpr int kAnswerColumn = 2;
constexpr int kApplicationRow = 12;
constexpr int kFirstApplicationPicture = 6955;
constexpr float kBigDrive = 55.0f;

// A dialog's fixed data: caption, row, first option text and option count.
struct ChoiceTable {
    int CaptionText;
    int NoteText;
    const char* OptionName;
    int Row;
    int FirstText;
    int Count;
};

// Control lists one option only, because its second caption depends on the series and is appended
// by ChoiceSpecFor.
ChoiceTable TableOf(BasicChoice choice)
{
    switch (choice) {
    case BasicChoice::Motor:
        return {1073, 1234, "optMoter", 1, 1095, 4};
    case BasicChoice::Unit:
        return {1083, 0, "optUnit", 11, 1105, 4};
    case BasicChoice::CableLength:
        return {1085, 0, "optHaisenlen", 13, 1120, 3};
    case BasicChoice::Control:
        return {1079, 0, "optUnten", 7, 1100, 1};
    }
    return {};
}

QStringList Texts(int first, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << LoadText(first + i);
    }
    return texts;
}

int ControlText(int series)
{
    if (series == 37) {
        return 1103;
    }
    return series == 85 || series == 170 ? 1102 : 1101;
}

// Adds codes 4 to 6 for every series so that index and code stay equal. Only code 4 on series 37
// is visible, and it is placed at the top; the other series get empty captions here.
void AddMotorOptions(ChoiceSpec& spec, int series)
{
    const bool series37 = series == 37;
    for (int code = 4; code <= 6; ++code) {
        const bool offered = series37 && code == 4;
        spec.Options.push_back({series37 ? LoadText(1530 + code - 4) : QString(), offered, offered});
    }
    spec.Order = series37 ? std::vector<int>{4, 0, 1, 2, 3, 5, 6} : std::vector<int>{0, 1, 2, 3, 4, 5, 6};
}

}  // namespace

ChoiceSpec ChoiceSpecFor(BasicChoice choice, int series, float capacity)
{
    const ChoiceTable table = TableOf(choice);
    ChoiceSpec spec;
    spec.CaptionText = table.CaptionText;
    spec.NoteText = table.NoteText;
    spec.OptionName = QLatin1String(table.OptionName);
    spec.Row = table.Row;
    for (const QString& caption : Texts(table.FirstText, table.Count)) {
        spec.Options.push_back({caption, true, true});
    }
    if (choice == BasicChoice::Control) {
        spec.Options.push_back({LoadText(ControlText(series)), true, true});
    }
    // Above 55 the option with code 1 stays visible but cannot be chosen; a capacity of exactly 55
    // still offers it.
    if (choice == BasicChoice::Unit && capacity > kBigDrive) {
        spec.Options[1].Enabled = false;
    }
    if (choice == BasicChoice::Motor) {
        AddMotorOptions(spec, series);
    } else {
        for (int code = 0; code < static_cast<int>(spec.Options.size()); ++code) {
            spec.Order.push_back(code);
        }
    }
    return spec;
}

int MatchChoice(BasicChoice choice, const QStringList& captions, const QString& text)
{
    if (choice == BasicChoice::Control) {
        // An empty text must not match an empty caption, and a list without a second caption has
        // nothing to match.
        return captions.size() > 1 && !text.isEmpty() && text == captions[1] ? 1 : 0;
    }
    // Needed before the search: the motor options of series other than 37 have empty captions from
    // code 4 on, so an empty cell would otherwise select 4 instead of 0.
    if (text.isEmpty()) {
        return 0;
    }
    return static_cast<int>(captions.indexOf(text));
}

std::uint8_t& ChoiceField(BasicChoice choice, BasicSetting& b)
{
    switch (choice) {
    case BasicChoice::Motor:
        return b.ApplyMotor;
    case BasicChoice::Unit:
        return b.BrakeUnit;
    case BasicChoice::CableLength:
        return b.WiringLength;
    case BasicChoice::Control:
        break;
    }
    return b.ControlMethod;
}

void StoreChoice(BasicChoice choice, BasicSettingsView& view, int code, const QString& caption)
{
    // An option without a caption counts as not selected, so it can neither blank the cell nor
    // store its code.
    const bool selected = code >= 0 && !caption.isEmpty();
    if (selected) {
        view.SpecGrid().SetActiveCell(kAnswerColumn, TableOf(choice).Row);
        view.SpecGrid().SetText(kAnswerColumn, TableOf(choice).Row, caption);
        if (choice == BasicChoice::Unit) {
            // Codes 1 to 3 use texts 1123 to 1125 and show the picture; code 0 clears the label
            // and hides the picture.
            const bool unit = code >= 1 && code <= 3;
            view.SetLabel(BasicLabel::Unit, unit ? LoadText(1123 + code - 1) : QString());
            view.ShowUnitPicture(unit);
        }
    }
    const int position = StationIndex();
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    if (selected) {
        ChoiceField(choice, SystemData().BasicEdit[static_cast<std::size_t>(position)]) =
            static_cast<std::uint8_t>(code);
    }
}

ApplicationAnswer SplitApplicationText(const QString& text)
{
    // Only the first comma splits: "a,b,c" gives "a" and "b,c". Without a comma the whole text is
    // the application, and nothing is trimmed.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return {text, QString()};
    }
    return {text.left(comma), text.mid(comma + 1)};
}

QStringList ApplicationCaptions()
{
    return Texts(1111, 4);
}

QStringList RotationCaptions()
{
    return Texts(1116, 3);
}

void StoreApplication(BasicSettingsView& view, int application, int rotation)
{
    const QStringList applications = ApplicationCaptions();
    const QStringList rotations = RotationCaptions();
    // value() gives an empty string for a code past the end of the list, which is then treated
    // like no choice.
    const QString app = application >= 0 ? applications.value(application) : QString();
    const QString rot = rotation >= 0 ? rotations.value(rotation) : QString();
    if (!app.isEmpty() && !rot.isEmpty()) {
        view.SpecGrid().SetActiveCell(kAnswerColumn, kApplicationRow);
        view.SpecGrid().SetText(kAnswerColumn, kApplicationRow, app + QLatin1Char(',') + rot);
    }
    // The picture follows the application even when no rotation is chosen and the cell keeps its
    // old text. Code 2 shows picture 6957; no application clears the label and passes picture 0.
    const int shown = static_cast<int>(applications.indexOf(app));
    view.SetLabel(BasicLabel::Application, shown >= 0 ? app : QString());
    view.ShowApplicationPicture(shown >= 0 ? kFirstApplicationPicture + shown : 0);
    const int position = StationIndex();
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    BasicSetting& b = SystemData().BasicEdit[static_cast<std::size_t>(position)];
    // Each code is stored on its own, so choosing just one of the two leaves the other field as it
    // was.
    if (application >= 0) {
        b.Application = static_cast<std::uint8_t>(application);
    }
    if (rotation >= 0) {
        b.Rotation = static_cast<std::uint8_t>(rotation);
    }
}
