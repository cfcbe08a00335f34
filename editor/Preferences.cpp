/*
 * Keeps the editor's preferences as text in a per-user INI file through QSettings. Each public
 * load or save opens its own store with Store() and goes through Value and SetValue, so no
 * settings object is shared between calls. Booleans are written as "True" or "False" and read back
 * through ReadBooleanText, which also accepts numbers. Loading starts from default values and
 * replaces them with what the file holds, while the recent files are numbered keys that
 * AddRecentFile shifts down by one.
 */
#include "editor/Preferences.h"

#include <QLocale>
#include <QSettings>

#include <cmath>

namespace {

constexpr const char* kApplication = "Vellum";
constexpr const char* kRecentGroup = "Recent Files";
constexpr const char* kRecentKey = "RecentFile";
constexpr const char* kFontGroup = "FontInf";
constexpr const char* kWindowGroup = "WindowInf";
constexpr const char* kWindowStateKey = "WindowState";
constexpr const char* kColumnKey = "ListVisualState";
constexpr int kMaximised = 2;

QSettings Store()
{
    // QSettings cannot be copied; returning the temporary directly works because C++17 constructs
    // it in the caller's variable.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kApplication));
}

// The value of a key, empty when missing.
QString Value(QSettings& store, const char* group, const QString& key)
{
    // The group is opened and closed within the call, so callers pass a store with no group open;
    // an open one would become a prefix of this group.
    store.beginGroup(QString::fromLatin1(group));
    const QString value = store.value(key).toString();
    store.endGroup();
    return value;
}

void SetValue(QSettings& store, const char* group, const QString& key, const QString& value)
{
    store.beginGroup(QString::fromLatin1(group));
    store.setValue(key, value);
    store.endGroup();
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString RecentKey(int k)
{
    return QString::fromLatin1(kRecentKey) + QString::number(k);
}

}  // namespace

std::optional<bool> ReadBooleanText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const double number = t.toDouble(&ok);
    // Any non-zero number is true, so "-1" and "1" both give true and "0" gives false; an empty
    // text gives nullopt.
    return ok ? std::optional<bool>(number != 0.0) : std::nullopt;
}

ColumnFlags DefaultColumnHidden()
{
    ColumnFlags hidden{};
    for (int i : {6, 7, 10, 12}) {
        // The indices count from 0 and must stay below kDataColumns, since operator[] does not
        // check them.
        hidden[static_cast<std::size_t>(i)] = true;
    }
    return hidden;
}

EditorFont LoadFontSetting()
{
    QSettings store = Store();
    EditorFont font;
    const QString name = Value(store, kFontGroup, QStringLiteral("FontName"));
    if (!name.isEmpty()) {
        font.Name = name;
    }
    bool ok = false;
    // Must use the same locale as SaveFontSetting: where the decimal sign is a comma, 10.5 is
    // stored as "10,5". A size that is unreadable, infinite, zero or negative leaves the default
    // of EditorFont.
    const double size = QLocale::system().toDouble(Value(store, kFontGroup, QStringLiteral("FontSize")), &ok);
    if (ok && std::isfinite(size) && size > 0) {
        font.Size = size;
    }
    font.Italic = ReadBooleanText(Value(store, kFontGroup, QStringLiteral("FontItalic"))).value_or(false);
    font.Bold = ReadBooleanText(Value(store, kFontGroup, QStringLiteral("FontBold"))).value_or(false);
    return font;
}

void SaveFontSetting(const EditorFont& font)
{
    QSettings store = Store();
    SetValue(store, kFontGroup, QStringLiteral("FontName"), font.Name);
    SetValue(store, kFontGroup, QStringLiteral("FontSize"), QLocale::system().toString(font.Size));
    SetValue(store, kFontGroup, QStringLiteral("FontItalic"), BooleanText(font.Italic));
    SetValue(store, kFontGroup, QStringLiteral("FontBold"), BooleanText(font.Bold));
}

int LoadWindowSetting(ColumnFlags& hidden)
{
    QSettings store = Store();
    bool ok = false;
    const double number = Value(store, kWindowGroup, QString::fromLatin1(kWindowStateKey)).trimmed().toDouble(&ok);
    const double state = ok ? std::nearbyint(number) : kMaximised;
    hidden = DefaultColumnHidden();
    for (int i = 0; i < kDataColumns; ++i) {
        // Only entries with text override the defaults set above.
        const QString text = Value(store, kWindowGroup, QString::fromLatin1(kColumnKey) + QString::number(i));
        if (!text.isEmpty()) {
            hidden[static_cast<std::size_t>(i)] = ReadBooleanText(text).value_or(false);
        }
    }
    // The range is tested while the number is still a double, because converting a huge value or
    // NaN to int is undefined. A stored "7" gives 2.
    return state >= 0 && state <= kMaximised ? static_cast<int>(state) : kMaximised;
}

void SaveWindowSetting(int windowState, const ColumnFlags& hidden)
{
    QSettings store = Store();
    SetValue(store, kWindowGroup, QString::fromLatin1(kWindowStateKey), QString::number(windowState));
    for (int i = 0; i < kDataColumns; ++i) {
        SetValue(store, kWindowGroup, QString::fromLatin1(kColumnKey) + QString::number(i),
                 BooleanText(hidden[static_cast<std::size_t>(i)]));
    }
}

QStringList RecentFiles()
{
    QSettings store = Store();
    QStringList files;
    for (int k = 1; k <= kRecentFiles; ++k) {
        const QString path = Value(store, kRecentGroup, RecentKey(k));
        if (path.isEmpty()) {
            break;
        }
        files.push_back(path);
    }
    return files;
}

bool IsRecentFile(const QString& path)
{
    return RecentFiles().contains(path, Qt::CaseSensitive);
}

void AddRecentFile(const QString& path)
{
    if (path.isEmpty() || IsRecentFile(path)) {
        return;
    }
    QSettings store = Store();
    // Runs from the oldest slot down so that each path is copied before its slot is overwritten.
    // With A, B, C, D stored, adding E moves C to 4, B to 3 and A to 2, then writes E to 1; D
    // drops out.
    for (int k = kRecentFiles - 1; k >= 1; --k) {
        const QString older = Value(store, kRecentGroup, RecentKey(k));
        if (!older.isEmpty()) {
            SetValue(store, kRecentGroup, RecentKey(k + 1), older);
        }
    }
    SetValue(store, kRecentGroup, RecentKey(1), path);
}
