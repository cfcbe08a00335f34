// The application selection dialog of the Basic Settings 1 window (row 12): the
// driven machine's application and its rotation direction, each an option group.
#pragma once

#include <QDialog>

class BasicSettingsView;
class QButtonGroup;
class QPushButton;

class frmYotoselect : public QDialog {
    Q_OBJECT
public:
    explicit frmYotoselect(BasicSettingsView& view, QWidget* parent = nullptr);

    [[nodiscard]] QButtonGroup& Applications() const { return *yoto_; }
    [[nodiscard]] QButtonGroup& Rotations() const { return *kaiten_; }
    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }

private:
    void Ok();

    BasicSettingsView& view_;
    QButtonGroup* yoto_;
    QButtonGroup* kaiten_;
    QPushButton* ok_;
};
