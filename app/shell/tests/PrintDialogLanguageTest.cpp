// The print dialogs in each language: the print options, the printing window and Qt's
// print set-up and printer properties dialogs that Settings opens. In Japanese none
// shows an English text; the texts Qt's catalogue lacks come from the string table.
#include "app/core/Language.h"
#include "app/core/QtOwnTexts.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/shell/frmPrint.h"
#include "app/shell/frmPrintForm.h"
#include "grid/print/ChosenPrinter.h"
#include "grid/testsupport/PrintSetupTexts.h"
#include "platform/qt/QtTranslations.h"
#include "platform/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFirstSuppliedText = 4983;  // the texts of kSuppliedQtTexts in the string table

class PrintDialogLanguageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ResetSettings();
        (void)LoadQtTranslations(false);
    }
    TempDir dir;
};

TEST_F(PrintDialogLanguageTest, EveryPrintDialogSpeaksTheProgramsLanguage)
{
    for (const int language : {kLanguageJapanese, kLanguageEnglish}) {
        SCOPED_TRACE(language);
        Settings().LanguageBase = language;
        ASSERT_TRUE(LoadQtTextsOfLanguage());
        auto pdf = std::make_unique<QPrinter>();
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(QString::fromStdString(dir.File("out.pdf")));
        ChosenPrinter printer(std::move(pdf));

        const QStringList setUp = PrintSetupTexts(printer);
        ASSERT_GT(setUp.size(), 40) << "the set-up and the properties dialogs";
        for (std::size_t i = 0; i < kSuppliedQtTexts.size(); ++i) {
            EXPECT_TRUE(setUp.contains(LoadText(kFirstSuppliedText + static_cast<int>(i)))) << kSuppliedQtTexts[i].Source;
        }
        frmPrintForm options(printer, QStringLiteral("plant.sys"), QString());
        options.lblPort->clear();  // the output file's path
        const frmPrint printing(QStringLiteral("Title"));
        if (language == kLanguageJapanese) {
            EXPECT_EQ(EnglishTexts(setUp).join(QStringLiteral(" | ")).toStdString(), "");
            EXPECT_EQ(EnglishTexts(DialogTexts(options)).join(QStringLiteral(" | ")).toStdString(), "");
            EXPECT_EQ(EnglishTexts(DialogTexts(printing)).join(QStringLiteral(" | ")).toStdString(), "");
        }
    }
}

// In either language Qt looks up the texts its catalogue lacks among the program's.
TEST_F(PrintDialogLanguageTest, TheSuppliedTextsStandInForThoseQtLacks)
{
    for (const bool japanese : {false, true}) {
        ASSERT_TRUE(LoadQtTranslations(japanese, [](std::size_t i) { return QStringLiteral("text %1").arg(i); }));
        for (std::size_t i = 0; i < kSuppliedQtTexts.size(); ++i) {
            EXPECT_EQ(QCoreApplication::translate(kSuppliedQtTexts[i].Context, kSuppliedQtTexts[i].Source),
                      QStringLiteral("text %1").arg(i))
                << japanese;
        }
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"),
                  japanese ? QString::fromUtf8("印刷") : QStringLiteral("Print"));
    }
}

}  // namespace
