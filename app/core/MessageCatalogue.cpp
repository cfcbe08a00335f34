/*
 * Composes numbered messages and communication errors from text pieces and shows them through the
 * message box functions. ShowMessage and ShowSystemMessage each look a code up in their own table,
 * let Compose join the entry's pieces with the caller's text and the current error, and hand over
 * style, title and help context. ShowCommError and ShowCommErrorReport share CommErrorFor, which
 * words a result from the reference table. Where a follow callback is given, the open box gets a
 * function it can call for a newer message.
 */
#include "app/core/MessageCatalogue.h"

#include "app/core/CommErrorLookup.h"
#include "app/core/MessageBox.h"
#include "app/core/ReferenceData.h"
#include "app/core/RuntimeError.h"
#include "app/core/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One piece of a composed message.
struct Piece {
    enum Kind { Text, Literal, Break, LineFeed, Caller, CallerLine, ErrNumber, ErrDescription, ErrReason } kind;
    int number = 0;
    // Only the pointer is kept, so it must refer to characters that outlive the table, as string
    // literals do.
    const char* literal = "";
};
constexpr Piece T(int n)
{
    return {Piece::Text, n};
}
constexpr Piece L(const char* s)
{
    return {Piece::Literal, 0, s};
}
constexpr Piece kBreak{Piece::Break};
constexpr Piece kLf{Piece::LineFeed};
constexpr Piece kCaller{Piece::Caller};
constexpr Piece kCallerLine{Piece::CallerLine};  // the caller's text on a line of its own, when there is one
constexpr Piece kErrNo{Piece::ErrNumber};
constexpr Piece kErrText{Piece::ErrDescription};
constexpr Piece kErrReason{Piece::ErrReason};  // the error's description on a line of its own, when it has one

// Where a box's title comes from.
enum class Title { Text, ActiveWindow, CallerOrActive };

// The title number is read only for Title::Text; rows of the other kinds carry 0. Where
// returnsAnswer is false, ShowMessage gives its caller 0 whatever was pressed.
struct Entry {
    int code;
    std::vector<Piece> pieces;
    Title titleKind;
    int title;
    int style;
    bool returnsAnswer;
    bool helpZero = false;  // passes help context 0
};

const std::vector<Entry>& Catalogue()
{
    // Built on first use and then shared. The lookup takes the first match, so a second row with
    // the same code would not be reached. A style is a sum: 289 is 256 + 32 + 1 (second-button
    // bit, question icon, OK and Cancel), while 292 ends in 4 for Yes and No.
    static const std::vector<Entry> entries = {
        {0, {T(1223)}, Title::Text, 1200, 48, false},
        {1, {T(1224)}, Title::Text, 1201, 48, false},
        {2, {T(1225)}, Title::Text, 1202, 48, false},
        {3, {T(1226)}, Title::Text, 1203, 64, false},
        {4, {T(1228)}, Title::Text, 4016, 289, true},
        {5, {T(1229)}, Title::Text, 1210, 289, true},
        {6, {T(1230)}, Title::Text, 1204, 289, true},
        {7, {T(1232)}, Title::Text, 1200, 305, false},
        {8, {T(1320)}, Title::Text, 1202, 48, false},
        {9, {T(1321)}, Title::Text, 1200, 48, false},
        {10, {T(1240)}, Title::Text, 1200, 48, false},
        {11, {T(1241)}, Title::Text, 1201, 48, false},
        {12, {T(1242)}, Title::Text, 1200, 48, false},
        {13, {T(1243)}, Title::Text, 1201, 48, false},
        {14, {T(1244)}, Title::Text, 1200, 48, false},
        {15, {T(1245)}, Title::Text, 1267, 48, false},
        {16, {T(1246)}, Title::Text, 1267, 48, false},
        {17, {T(1247)}, Title::Text, 1267, 48, false},
        {18, {T(1248)}, Title::Text, 1267, 48, false},
        {19, {T(1249)}, Title::Text, 1267, 48, false},
        {20, {T(1250), kCallerLine}, Title::Text, 1267, 48, false},
        {21, {T(1251)}, Title::Text, 1212, 289, true},
        {22, {T(1238)}, Title::Text, 1200, 48, false},
        {23, {T(1252)}, Title::Text, 1267, 48, false},
        {24, {T(1253)}, Title::Text, 1202, 48, false},
        {25, {T(1254)}, Title::Text, 1200, 48, false},
        {26, {T(1255)}, Title::Text, 1070, 289, true},
        {27, {T(1256)}, Title::Text, 1267, 48, false},
        {28, {T(1257)}, Title::CallerOrActive, 0, 35, true},
        {29, {T(1239)}, Title::Text, 1148, 64, false},
        {30, {T(1258)}, Title::Text, 1202, 48, false},
        {31, {T(1259)}, Title::Text, 1202, 48, false},
        {100, {T(1260)}, Title::ActiveWindow, 0, 64, false},
        {101, {T(1261)}, Title::ActiveWindow, 0, 64, false},
        {102, {T(1262)}, Title::ActiveWindow, 0, 64, false},
        {103, {T(1263)}, Title::ActiveWindow, 0, 64, false},
        {105, {T(1280), kBreak, T(1282)}, Title::CallerOrActive, 0, 292, true},
        {106, {T(1281), kBreak, T(1282)}, Title::CallerOrActive, 0, 292, true},
        {107, {T(1283), kBreak, T(1284)}, Title::Text, 1212, 292, true},
        {108, {T(1283)}, Title::Text, 1212, 64, false},
        {109, {T(1285)}, Title::Text, 1170, 64, false},
        {110, {T(1286)}, Title::Text, 1170, 292, true},
        {111, {L("Pr."), kCaller, L(": "), T(4971)}, Title::Text, 1267, 48, false},
        {112, {T(1034)}, Title::Text, 1202, 48, false},
        {200, {T(70)}, Title::Text, 1267, 48, false, true},
        {201, {T(71)}, Title::Text, 1267, 48, false, true},
        {202, {T(1270)}, Title::Text, 1200, 48, false},
        {203, {T(1271)}, Title::Text, 1200, 48, false},
        {204, {T(1272)}, Title::Text, 1200, 48, false},
        {205, {T(1287)}, Title::Text, 1200, 48, false},
        {300, {T(273)}, Title::Text, 1202, 48, false},
        {301, {T(268)}, Title::Text, 272, 292, true},
        {302, {T(269)}, Title::Text, 272, 48, false},
        {303, {T(255), kLf, T(256)}, Title::Text, 271, 292, true},
        {304, {T(251), kBreak, T(252)}, Title::Text, 253, 48, false},
        {305, {T(258)}, Title::ActiveWindow, 0, 64, false},
        {306, {T(274)}, Title::Text, 277, 36, true},
        {307, {T(275)}, Title::Text, 272, 48, false},
        {308, {T(276)}, Title::Text, 277, 48, false},
        {309, {T(278)}, Title::Text, 277, 48, false},
        {310, {}, Title::Text, 100, 48, false},
        {311, {T(280)}, Title::Text, 272, 48, false},
        {400, {T(82), L("("), T(1159), kErrNo, L(")"), kErrReason}, Title::Text, 100, 48, false},
        {450, {T(73)}, Title::Text, 100, 48, false},
        {500, {T(1159), kErrNo, L(" : "), kErrText}, Title::Text, 100, 48, false},
    };
    return entries;
}

struct SystemEntry {
    int code;
    std::vector<Piece> pieces;
    int title;  // 0: no title text (empty)
    int style;
    long helpContext;
};

const std::vector<SystemEntry>& SystemMessages()
{
    // The rows with style 54 (48 + 6: exclamation icon, OK and Help) are the ones with a nonzero
    // help context, which the Help button is bound to; keep the two together in a new row.
    static const std::vector<SystemEntry> entries = {
        {0, {T(72), kBreak, kCaller}, 1267, 54, 5000},
        {1, {T(1264), kBreak, T(1266), kCaller}, 1267, 48, 0},
        {2, {T(1265), kBreak, T(1266), kCaller}, 1267, 48, 0},
        {3, {T(1243), kBreak, T(1266), kCaller}, 1267, 48, 0},
        {8, {T(4110)}, 4079, 64, 0},
        {9, {kCaller, L(":"), T(4120)}, 4113, 16, 0},
        {91, {kCaller, L(":"), T(4121)}, 4113, 16, 0},
        {92, {kCaller, L(":"), T(4122)}, 4113, 16, 0},
        {93, {kCaller, L(":"), T(4123)}, 4113, 16, 0},
        {100, {T(4089), kBreak, kCaller}, 4079, 16, 0},
        {101, {T(4143), kBreak, kCaller}, 4079, 48, 0},
        {1000, {kCaller}, 100, 48, 0},
        {2001,
         {T(8), L(":"), kCaller, kBreak, T(2560), kBreak, kBreak, T(2561), kBreak, T(2562), kBreak},
         2550,
         54,
         4001},
    };
    return entries;
}

// A text that follows on a line of its own; nothing when it is empty.
QString OnLineOfItsOwn(const QString& text)
{
    return text.isEmpty() ? text : kCrLf + text;
}

// Joins the pieces in order without separators, so line ends have to be pieces themselves. Code
// 111 with the caller's text 5 becomes "Pr.5: " followed by text 4971.
QString Compose(const std::vector<Piece>& pieces, const QString& caller)
{
    QString text;
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Text:
            text += LoadText(p.number);
            break;
        case Piece::Literal:
            text += QString::fromLatin1(p.literal);
            break;
        case Piece::Break:
            text += kCrLf;
            break;
        case Piece::LineFeed:
            text += QLatin1Char('\n');
            break;
        case Piece::Caller:
            text += caller;
            break;
        case Piece::CallerLine:
            text += OnLineOfItsOwn(caller);
            break;
        case Piece::ErrNumber:
            // The error is read while the message is composed, so it must still be the one to
            // report when the box is asked for.
            text += QString::number(CurrentError().Number);
            break;
        case Piece::ErrDescription:
            text += CurrentError().Description;
            break;
        case Piece::ErrReason:
            text += OnLineOfItsOwn(CurrentError().Description);
            break;
        }
    }
    return text;
}

}  // namespace

// An unknown code shows nothing and gives 0. A refused box gives -1 for entries that return their
// answer but 0 for the others, so only the former let the caller notice it.
int ShowMessage(int code, const QString& text)
{
    const auto& entries = Catalogue();
    auto it = std::find_if(entries.begin(), entries.end(), [code](const Entry& e) { return e.code == code; });
    if (it == entries.end()) {
        return 0;
    }
    // Code 310 has no pieces in its row; its message comes from ExpandMessage, which gets text
    // number 279 and the caller's text paired with "|1".
    const QString message = code == 310 ? ExpandMessage(279, {QStringLiteral("|1"), text}) : Compose(it->pieces, text);
    std::optional<QString> title;
    switch (it->titleKind) {
    case Title::Text:
        title = code == 310 ? ExpandMessage(it->title) : LoadText(it->title);
        break;
    case Title::ActiveWindow:
        break;
    case Title::CallerOrActive:
        // Rows of this kind have no piece that shows the caller's text in the message; it serves
        // as the title. An empty one is left unset, as passing it on would suppress the active
        // window's caption.
        if (!text.isEmpty()) {
            title = text;
        }
        break;
    }
    std::optional<long> help;
    if (it->helpZero) {
        help = 0;
    }
    int answer = DisplayMsgbox(message, it->style, std::nullopt, title, help);
    return it->returnsAnswer ? answer : 0;
}

int ShowSystemMessage(int code, const QString& text, std::function<QString()> follow)
{
    const auto& entries = SystemMessages();
    auto it = std::find_if(entries.begin(), entries.end(), [code](const SystemEntry& e) { return e.code == code; });
    if (it == entries.end()) {
        // Unlike in ShowMessage, an unknown code still opens a box: no text, an OK button, and a
        // title that is empty rather than the active window's caption.
        return DisplayMsgbox(QString(), 0, std::nullopt, QString(), 0L);
    }
    const QString message = Compose(it->pieces, text);
    if (!follow) {
        return DisplayMsgbox(message, it->style, std::nullopt, LoadText(it->title), it->helpContext);
    }
    // The callback owns copies of the message and the pieces, so it depends on no local of this
    // function while the box is up.
    return DisplayFollowedMsgbox(message, it->style, LoadText(it->title), it->helpContext,
                                 [message, pieces = it->pieces, follow = std::move(follow)] {
                                     const QString now = follow();
                                     // New text goes through the same pieces, so the fixed wording
                                     // around it stays. An empty result brings back the first
                                     // message.
                                     return now.isEmpty() ? message : Compose(pieces, now);
                                 });
}

namespace {

struct CommErrorText {
    QString Text;
    long Help = 0;
};

// Station 3 with a code 21 found in the table gives text 8 and " : 3", on the next line the
// entry's name and "(21)", then the entry's text. A code not in the table gives "Unknown
// Error.(21)" below the station line and help context 0.
CommErrorText CommErrorFor(int station, std::uint32_t result)
{
    const int c = CommErrToMsgNoHook(result);
    const QString stationLine = LoadText(8) + QStringLiteral(" : ") + QString::number(station) + kCrLf;
    auto entry = std::find_if(References().NakErrTable.begin(), References().NakErrTable.end(),
                              [c](const NakErrInfo& e) { return e.Code == c; });
    if (entry != References().NakErrTable.end()) {
        return {stationLine + entry->Name + QLatin1Char('(') + QString::number(c) + QLatin1Char(')') + kCrLf +
                    entry->Text,
                entry->HelpId};
    }
    return {stationLine + QStringLiteral("Unknown Error.(") + QString::number(c) + QLatin1Char(')'), 0};
}

// 48 + 6: exclamation icon, with OK and a Help button for the error's help context.
constexpr int kCommErrorStyle = 54;

}  // namespace

int ShowCommError(int station, std::uint32_t result)
{
    const CommErrorText error = CommErrorFor(station, result);
    return DisplayMsgbox(error.Text, kCommErrorStyle, std::nullopt, LoadText(1201), error.Help);
}

int ShowCommErrorReport(int station, std::uint32_t result, const QString& lead, std::function<QString()> follow)
{
    const CommErrorText error = CommErrorFor(station, result);
    const QString message = lead + kCrLf + kCrLf + error.Text;
    return DisplayFollowedMsgbox(message, kCommErrorStyle, LoadText(1201), error.Help,
                                 [message, follow = std::move(follow)] {
                                     // Calling an empty std::function would throw, so a missing
                                     // follow counts as no new text.
                                     const QString now = follow ? follow() : QString();
                                     // What follow returns replaces the whole message, lead and
                                     // error text included, unlike in ShowSystemMessage, where it
                                     // is fitted into the pieces.
                                     return now.isEmpty() ? message : now;
                                 });
}
