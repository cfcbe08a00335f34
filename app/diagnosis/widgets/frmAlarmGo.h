// The alarm pop-up the cyclic polling raises when a station trips: the station, its
// newest alarm's short name and name, and the offer to open the alarm diagnosis
// window (only OK and Help when that window is already the active one).
#pragma once

#include "app/diagnosis/AlarmReads.h"
#include "app/link/PollingHost.h"

#include <QDialog>

class DiagnosisLink;
class QLabel;
class QPushButton;

class frmAlarmGo : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog for `station`, reading its newest alarm; `diagnosisActive`
    // when the alarm diagnosis window is the main window's active child.
    frmAlarmGo(int station, bool diagnosisActive, DiagnosisLink& link, QWidget* parent = nullptr);

    // -1 after Yes or OK, 0 otherwise.
    [[nodiscard]] int Answer() const { return answer_; }
    // "(" short name ")".
    [[nodiscard]] QString AlarmText() const { return alarm_.AlarmText; }

    [[nodiscard]] QPushButton& YesButton() const { return *cmdYes_; }
    [[nodiscard]] QPushButton& NoButton() const { return *cmdNo_; }
    [[nodiscard]] QPushButton& HelpButton() const { return *cmdHelp_; }
    [[nodiscard]] QLabel& CodeLabel() const { return *lblErrorCode_; }
    [[nodiscard]] QLabel& NameLabel() const { return *lblErrorMessage_; }
    [[nodiscard]] QLabel& QuestionLabel() const { return *lblGoAlarm_; }

private:
    NewestAlarm alarm_;
    int answer_ = 0;
    QPushButton* cmdYes_;
    QPushButton* cmdNo_;
    QPushButton* cmdHelp_;
    QLabel* lblErrorCode_;
    QLabel* lblErrorMessage_;
    QLabel* lblGoAlarm_;
};

// Shows the pop-up modally over `parent`; `strCode` receives the alarm text. Unanswered
// when it closed otherwise than by its buttons (Esc, its close box), or went with its parent.
AlarmAnswer DispAlarmForm(int intKyoku, QString& strCode, bool diagnosisActive, DiagnosisLink& link,
                          QWidget* parent = nullptr);
