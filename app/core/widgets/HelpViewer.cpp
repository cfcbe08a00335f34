/*
 * Turns a help file and context number into the path of an HTML page and shows that page in a new
 * dialog. An empty path from HelpPagePath makes ShowHelp put up a text notice instead.
 */
#include "app/core/widgets/HelpViewer.h"

#include "app/core/StringTable.h"

#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTitle = 4901;
constexpr int kNoHelpPages = 4902;

}  // namespace

QString HelpPagePath(const QString& helpFile, long context)
{
    // For docs/guide.hlp and context 12 this gives docs/guide/12.html; only the last suffix is
    // dropped, so a.b.hlp looks in the folder a.b.
    const QFileInfo file(helpFile);
    const QString page = file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('/') +
                         QString::number(context) + QStringLiteral(".html");
    return QFileInfo::exists(page) ? page : QString();
}

void ShowHelp(QWidget* parent, const QString& helpFile, long context)
{
    const QString page = HelpPagePath(helpFile, context);
    auto* viewer = new QDialog(parent);
    viewer->setObjectName(QLatin1String(kHelpViewerName));
    viewer->setProperty("helpContext", QVariant::fromValue(context));
    // The show call below returns at once, so the dialog frees itself on closing, and the browser
    // goes with it as its child.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser(viewer);
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(browser);
    if (page.isEmpty()) {
        viewer->setWindowTitle(LoadText(kHelpTitle));
        browser->setPlainText(ExpandMessage(kNoHelpPages, {QStringLiteral("|1"), QString::number(context)}));
        viewer->resize(480, 160);
    } else {
        viewer->setWindowTitle(QFileInfo(helpFile).fileName());
        browser->setSource(QUrl::fromLocalFile(page));
        viewer->resize(640, 480);
    }
    viewer->show();
}
