// Qt's file dialog as the File commands show it, in each language: the kind of a folder,
// the dates of its list and the names of its side bar's places.
#include "grid/dialogs/FileDialogLanguage.h"
#include "app/core/Language.h"
#include "platform/qt/QtTranslations.h"
#include "platform/testsupport/TempDir.h"

#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileDialogLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog keeps its state in Qt's user settings: here in the test's folder, with
        // the narrow side bar an earlier dialog left.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.File("settings")));
        QSettings state(QSettings::UserScope, QStringLiteral("QtProject"));
        state.beginGroup(QStringLiteral("FileDialog"));
        state.setValue(QStringLiteral("qtVersion"), QString::fromLatin1(QT_VERSION_STR));
        state.setValue(QStringLiteral("shortcuts"), QStringList{QStringLiteral("file:"), QStringLiteral("file:///")});
        state.setValue(QStringLiteral("sidebarWidth"), 40);
        state.setValue(QStringLiteral("viewMode"), QStringLiteral("Detail"));
        std::filesystem::create_directory(dir.Path() / "plant");
    }
    void TearDown() override { (void)LoadQtTranslations(false); }
    TempDir dir;
};

TEST_F(FileDialogLanguageTest, TheDialogFollowsTheLanguageThroughout)
{
    const struct {
        int language;
        const char* folderKind;
        QLocale locale;
    } rows[] = {
        {kLanguageJapanese, "フォルダ", QLocale(QLocale::Japanese, QLocale::Japan)},
        {kLanguageEnglish, "Folder", QLocale::system()},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(LoadQtTranslations(row.language == kLanguageJapanese));
        QFileDialog dialog;
        FollowLanguage(dialog);
        dialog.setDirectory(QString::fromStdString(dir.Path().string()));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

        const auto* files = qobject_cast<const QFileSystemModel*>(dialog.proxyModel()->sourceModel());
        ASSERT_NE(files, nullptr);
        const QString folder = QString::fromStdString(dir.File("plant"));
        const auto shown = [&](int column) {
            return dialog.proxyModel()->mapFromSource(files->index(folder, column)).data().toString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(2).isEmpty() && !shown(3).isEmpty(); }));
        EXPECT_EQ(shown(2), QString::fromUtf8(row.folderKind)) << row.language;
        EXPECT_EQ(shown(3), row.locale.toString(files->lastModified(files->index(folder)), QLocale::ShortFormat))
            << row.language;

        // The texts of the folder's row and every place of the side bar are shown whole, once
        // the columns have taken the widths of the texts that came in.
        const auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(details, nullptr);
        ASSERT_NE(sidebar, nullptr);
        ASSERT_GT(sidebar->model()->rowCount(), 0);
        const auto clipped = [&] {
            QStringList texts;
            for (int column = 2; column <= 3; ++column) {
                const QModelIndex cell = dialog.proxyModel()->mapFromSource(files->index(folder, column));
                const int right = details->header()->sectionViewportPosition(column) + details->columnWidth(column);
                if (details->columnWidth(column) < details->sizeHintForIndex(cell).width() ||
                    right > details->viewport()->width()) {
                    texts << cell.data().toString();
                }
            }
            for (int r = 0; r < sidebar->model()->rowCount(); ++r) {
                const QModelIndex place = sidebar->model()->index(r, 0);
                if (sidebar->viewport()->width() < sidebar->sizeHintForIndex(place).width()) {
                    texts << place.data().toString();
                }
            }
            return texts;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return clipped().isEmpty(); }))
            << clipped().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(sidebar->model()->index(0, 0).data().toString(),
                  QCoreApplication::translate("QFileSystemModel", "Computer"));
    }
}

}  // namespace
