/*
 * Fills the about box once, at construction, from three sources: the editor's text table, the main
 * program's settings file and the system's memory figures. The current language picks both the
 * settings file and the code page it is read with, so the two must come from the same language
 * value. The user name and company are also kept as members, while the memory text lives only in
 * its label, where Memory() reads it back.
 */
#include "editor/windows/frmVersion.h"

#include "editor/EditorLanguage.h"
#include "editor/EditorTexts.h"
#include "editor/windows/CenterForm.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <unistd.h>

namespace {

constexpr int kCaption = 80;
constexpr int kCopyright = 81;
constexpr int kMemoryLabel = 83;
constexpr const char* kVersion = "V2.0";

// Reads one user entry without its surrounding blanks. When the read fails the result is a single
// space, whereas an entry that is present but blank gives an empty string.
QString UserValue(const QString& file, int languageBase, const char* key)
{
    QString value;
    if (IniRead(file, QStringLiteral("UserInfomation"), QString::fromLatin1(key), value,
                MainSettingsCodePage(languageBase))) {
        return value.trimmed();
    }
    return QStringLiteral(" ");
}

}  // namespace

std::uint64_t TotalPhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a figure it cannot supply, hence the checks before the casts to
    // unsigned. Both factors are widened first so that the product is formed in 64 bits: 4194304
    // pages of 4096 bytes give 17179869184.
    return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
}

QString MemoryText(std::uint64_t bytes)
{
    // The division drops the remainder: 17179869184 bytes show as 16777216KB, 1023 bytes as 0KB.
    // An unknown size of 0 also shows as 0KB.
    return QString::number(bytes / 1024) + QStringLiteral("KB");
}

frmVersion::frmVersion(const QString& programDir, QWidget* parent) : QDialog(parent), memory_(new QLabel(this))
{
    const int language = EditorLanguageBase();
    const QString settings = MainSettingsFile(programDir, language);
    userName_ = UserValue(settings, language, "UserName");
    company_ = UserValue(settings, language, "UserCorp");

    setWindowTitle(EditorText(kCaption));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(panel);
    QFont arial(QStringLiteral("Arial"));
    const auto add = [&](const QString& text, int row, int col, int span = 1) {
        auto* label = new QLabel(text, panel);
        label->setFont(arial);
        grid->addWidget(label, row, col, 1, span);
        return label;
    };
    add(EditorText(8) + QStringLiteral("\r\n") + EditorText(9) + QStringLiteral("  ") + QString::fromLatin1(kVersion),
        0, 0, 2);
    add(EditorText(kCopyright), 1, 0, 2);
    add(userName_, 2, 0, 2);
    add(company_, 3, 0, 2);
    add(EditorText(kMemoryLabel), 4, 0);
    memory_->setText(MemoryText(TotalPhysicalMemory()));
    memory_->setFont(arial);
    // The label was created as a child of the dialog; adding it to this layout moves it into the
    // panel, beside its caption in row 4.
    grid->addWidget(memory_, 4, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(EditorText(1), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(panel, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    CenterForm(*this);
}

QString frmVersion::Memory() const
{
    return memory_->text();
}
