// The MDI main window of the program: the frame every child window opens in.
#pragma once

#include <QMainWindow>

class QMdiArea;

class frmMainFlame : public QMainWindow {
public:
    explicit frmMainFlame(QWidget* parent = nullptr);
    [[nodiscard]] QMdiArea* MdiArea() const { return mdiArea_; }

private:
    QMdiArea* mdiArea_ = nullptr;
};
