#include "app/core/widgets/HelpViewer.h"

#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpPagePath(const QString& helpFile, long context)
{
    const QFileInfo file(helpFile);
    const QString page = file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('/') +
                         QString::number(context) + QStringLiteral(".html");
    return QFileInfo::exists(page) ? page : QString();
}

void ShowHelp(QWidget* parent, const QString& helpFile, long context)
{
    const QString page = HelpPagePath(helpFile, context);
    if (page.isEmpty()) {
        auto* notice =
            new QMessageBox(QMessageBox::Information, QStringLiteral("Help"),
                            QStringLiteral("No help page is installed for this item (help context %1).").arg(context),
                            QMessageBox::Ok, parent);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->open();
        return;
    }
    auto* viewer = new QDialog(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QFileInfo(helpFile).fileName());
    auto* browser = new QTextBrowser(viewer);
    browser->setSource(QUrl::fromLocalFile(page));
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(browser);
    viewer->resize(640, 480);
    viewer->show();
}
