#include "app/shell/frmMainFlame.h"

#include "app/core/StringTable.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>

frmMainFlame::frmMainFlame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainFlame"));
    setWindowTitle(LoadText(100));
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    QMenu* file = menuBar()->addMenu(LoadText(14).isEmpty() ? QStringLiteral("&File") : QStringLiteral("&File"));
    file->addAction(LoadText(14), qApp, &QApplication::quit);
    resize(1024, 720);
}
