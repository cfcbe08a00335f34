// The environment settings dialog: data folder, first-start screens on or off,
// automatic parameter check and the default system file. Shown modeless while the
// main window is disabled; closing it in any way enables the main window again.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmKankyou : public QDialog {
public:
    // `browse` asks for the default system file (the chosen path, "" when cancelled).
    explicit frmKankyou(QWidget* mainWindow, std::function<QString(const QString& current)> browse = {});

    [[nodiscard]] QLineEdit* DataDirBox() const { return txtDataDir_; }
    [[nodiscard]] QCheckBox* InitialCheck() const { return chkInitial_; }
    [[nodiscard]] QCheckBox* PrCheck() const { return chkPrCheck_; }
    [[nodiscard]] QLineEdit* DefaultFileBox() const { return txtDefaultFile_; }

    // OK: stores what changed and closes; a failed write was reported and the dialog stays open.
    void OkClicked();
    void BrowseClicked();

private:
    QPointer<QWidget> mainWindow_;
    std::function<QString(const QString&)> browse_;
    QLineEdit* txtDataDir_ = nullptr;
    QCheckBox* chkInitial_ = nullptr;
    QCheckBox* chkPrCheck_ = nullptr;
    QLineEdit* txtDefaultFile_ = nullptr;
};
