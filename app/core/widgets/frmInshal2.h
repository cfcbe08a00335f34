// First-start screen 2: an overview of the functions, with OK, Exit, Help and
// VFD List buttons; the last one pressed is left in FirstStartResult.
#pragma once

#include <QDialog>

class frmInshal2 : public QDialog {
public:
    explicit frmInshal2(QWidget* parent = nullptr);
    // Button i: 0 OK, 1 Exit, 2 Help, 3 VFD List.
    void ButtonClicked(int index);
};
