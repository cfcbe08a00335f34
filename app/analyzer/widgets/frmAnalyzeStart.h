// The machine analyzer's safety sheet: which station's motor the run will vibrate,
// what it will do to the machine and how to stand clear of it; OK answers 1, Cancel
// (or Esc, or the close box) 2.
#pragma once

#include "app/trace/TraceHooks.h"

#include <QDialog>

class QLabel;
class QPushButton;

class frmAnalyzeStart : public QDialog {
    Q_OBJECT
public:
    explicit frmAnalyzeStart(const TraceHooks& hooks, QWidget* parent = nullptr);

    // Shows the sheet modally with `target`, the sentence naming the station and its
    // model, below the heading; 1 when the user chose OK, else 2.
    int Confirm(const QString& target);

    [[nodiscard]] QLabel& TargetLabel() const { return *target_; }

    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }

private:
    QLabel* target_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int answer_ = 2;
};
