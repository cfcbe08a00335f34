// The editor's per-user preferences: recent files, editor font, main-window state
// and the hidden grid columns, kept as text in Vellum.ini of the user's settings
// folder. Missing or unreadable values take their defaults.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

inline constexpr int kDataColumns = 13;
inline constexpr int kRecentFiles = 4;

using ColumnFlags = std::array<bool, kDataColumns>;

struct EditorFont {
    QString Name = QStringLiteral("System");
    double Size = 12.0;
    bool Italic = false;
    bool Bold = false;

    bool operator==(const EditorFont&) const = default;
};

// Columns 7, 8, 11 and 13 hidden (entries 6, 7, 10 and 12).
[[nodiscard]] ColumnFlags DefaultColumnHidden();

[[nodiscard]] EditorFont LoadFontSetting();
void SaveFontSetting(const EditorFont& font);

// The stored window state (0 normal, 1 minimised, 2 maximised; 2 when missing or
// another number) and the hidden-column flags.
[[nodiscard]] int LoadWindowSetting(ColumnFlags& hidden);
void SaveWindowSetting(int windowState, const ColumnFlags& hidden);

// RecentFile1 (the newest) to RecentFile4, up to the first missing one.
[[nodiscard]] QStringList RecentFiles();
// True when `path` equals a listed file exactly (case counts).
[[nodiscard]] bool IsRecentFile(const QString& path);
// Puts `path` at the top, pushing the others down, unless it is listed already.
void AddRecentFile(const QString& path);

// A stored Boolean: "True"/"False" (any case) or a number, non-zero true; anything
// else nullopt.
[[nodiscard]] std::optional<bool> ReadBooleanText(const QString& text);
