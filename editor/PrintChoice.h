// The editor's print settings and the decisions of its print dialog without widgets:
// which controls are enabled, and what OK stores.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Which rows of the grid print.
enum class PrintRange : std::int16_t { All = 0, Selection = 1, Displayed = 2, Pages = 3 };

// The settings of the last confirmed print dialog, all 0 until one is confirmed.
struct PrintSettings {
    // 0 the machine-information page, 1 the parameter grid; 1 prints that part.
    std::array<std::int16_t, 2> Parts{0, 0};
    std::int16_t RangeType = 0;
    std::int16_t PageFrom = 0;
    std::int16_t PageTo = 0;

    bool operator==(const PrintSettings&) const = default;
};

// What the dialog's controls hold; a showing opens as constructed here.
struct PrintDialogState {
    bool MachineInfo = true;
    bool Parameters = true;
    int Option = 0;  // the chosen range option, -1 none
    QString PageFrom = QStringLiteral("1");
    QString PageTo = QStringLiteral("1");
    bool BlockSelected = false;
};

struct PrintDialogEnables {
    std::array<bool, 4> Options{};
    bool PageBoxes = false;

    bool operator==(const PrintDialogEnables&) const = default;
};

// The enabled controls for the state: no range choice without the parameter part,
// the selection option only with a selected block, the page boxes only for pages.
[[nodiscard]] PrintDialogEnables PrintDialogEnablesOf(const PrintDialogState& state);

// A page box's leading number rounded half to even; no number gives 0, and a
// number beyond 16 bits the nearest 16-bit value.
[[nodiscard]] std::int16_t PageBoxNumber(const QString& text);

// OK: stores the part states and, with the parameter part, the range and pages into
// `settings`; true when at least one part is chosen (the dialog is confirmed).
[[nodiscard]] bool ConfirmPrintDialog(const PrintDialogState& state, PrintSettings& settings);
