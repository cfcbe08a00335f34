/*
 * Translates between a 16-bit function code and a row of check boxes, where box i stands for bit
 * i. FuncLayoutFor comes first: the layout it derives from the file name decides which boxes
 * FuncCodeSet, FuncCodeGet and FuncCaptionText take into account. The two text functions carry the
 * code to and from a grid cell and need no layout.
 */
#include "editor/FuncCode.h"

#include <algorithm>

namespace {

constexpr int kCaptionBase = 142;
constexpr int kExtendedCaptionBase = 242;
constexpr int kBasicBoxes = 12;
constexpr int kExtendedOff = 8;
constexpr int kMaxCodeDigits = 4;

}  // namespace

FuncLayout FuncLayoutFor(const QString& caption)
{
    const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\')));
    QString name = caption.mid(slash + 1);
    // Cuts at the first dot, not the last: "docs/vqp3a.01.x" gives "VQP3A", which is an extended
    // document.
    name = name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.'))).toUpper();
    FuncLayout layout;
    layout.Extended = name.startsWith(QStringLiteral("VQP3"));
    for (int i = 0; i < kFuncBoxes; ++i) {
        const bool basic = i < kBasicBoxes;
        layout.Visible[static_cast<std::size_t>(i)] = basic || layout.Extended;
        // In the extended layout box 8 remains visible but disabled, so its bit is neither shown
        // nor stored.
        layout.Enabled[static_cast<std::size_t>(i)] = layout.Extended ? i != kExtendedOff : basic;
    }
    return layout;
}

int FuncCaptionText(const FuncLayout& layout, int box)
{
    if (box < 0 || box >= kFuncBoxes || !layout.Enabled[static_cast<std::size_t>(box)]) {
        return 0;
    }
    // Box 3 has text 145 in the basic layout and 245 in the extended one.
    return (layout.Extended ? kExtendedCaptionBase : kCaptionBase) + box;
}

FuncChecks FuncCodeSet(const FuncLayout& layout, std::uint16_t code)
{
    FuncChecks checks{};
    for (int i = 0; i < kFuncBoxes; ++i) {
        checks[static_cast<std::size_t>(i)] = layout.Enabled[static_cast<std::size_t>(i)] && (code >> i & 1U) != 0;
    }
    return checks;
}

// Bits without an enabled box are lost on the way through the boxes: 0x8001 passed to FuncCodeSet
// and back gives 0x0001.
std::uint16_t FuncCodeGet(const FuncLayout& layout, const FuncChecks& checks)
{
    unsigned code = 0;
    for (int i = 0; i < kFuncBoxes; ++i) {
        if (layout.Enabled[static_cast<std::size_t>(i)] && checks[static_cast<std::size_t>(i)]) {
            code |= 1U << i;
        }
    }
    return static_cast<std::uint16_t>(code);
}

QString FuncCodeText(std::uint16_t code)
{
    return QStringLiteral("%1").arg(code, kMaxCodeDigits, 16, QLatin1Char('0')).toUpper();
}

std::uint16_t FuncCodeOfCell(const QString& text)
{
    unsigned code = 0;
    // Reading stops at the first other character, so "1G2" gives 1; the limit of four digits keeps
    // the result within 16 bits.
    for (qsizetype k = 0; k < text.size() && k < kMaxCodeDigits; ++k) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(text[k].toUpper());
        if (digit < 0) {
            break;
        }
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<std::uint16_t>(code);
}
