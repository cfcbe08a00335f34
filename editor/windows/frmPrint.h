// The editor's print dialog: the printer's name and its set-up, the parts to print
// and the range of grid rows. OK stores the choice as the session's print settings.
#pragma once

#include "editor/PrintChoice.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct EditorSession;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    // `caption` is the active document's; option 1 only with a selected block.
    frmPrint(EditorSession& session, const QString& caption, bool blockSelected, QWidget* parent = nullptr);

    [[nodiscard]] PrintDialogState State() const;
    [[nodiscard]] QCheckBox* Part(int part) const { return parts_.at(static_cast<std::size_t>(part)); }
    [[nodiscard]] QRadioButton* Option(int option) const { return options_.at(static_cast<std::size_t>(option)); }
    [[nodiscard]] QLineEdit* PageBox(int box) const { return pages_.at(static_cast<std::size_t>(box)); }
    [[nodiscard]] QLabel* PrinterName() const { return printer_; }
    void Ok();
    void PrinterSetup();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Enable();

    EditorSession& session_;
    bool block_;
    QLabel* printer_;
    std::array<QCheckBox*, 2> parts_{};
    std::array<QRadioButton*, 4> options_{};
    std::array<QLineEdit*, 2> pages_{};
};

// Shows the dialog modally; true when it was confirmed with at least one part.
[[nodiscard]] bool PrintShow(EditorSession& session, QWidget* parent, const QString& caption, bool blockSelected);
