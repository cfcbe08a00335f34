// The result lists of the list commands in one modal window: the check errors, the
// read errors and the write errors of a batch, and the parameter change list. A row's
// error opens the communication-error box (double-click or space); the check-error
// and read-error lists carry the check box of PrAutoCheck.
#pragma once

#include "app/transfer/BatchRecords.h"
#include "app/transfer/ChangeList.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class GridModel;
class GridView;

class frmRWErr : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Change = 0, Read = 1, Write = 2, Check = 3 };

    explicit frmRWErr(QWidget* parent = nullptr);
    ~frmRWErr() override;

    // Fill the window with a list (the first `count` entries); shown with exec().
    void SetCheckErrors(const std::vector<CheckError>& errors, int count);
    void SetReadErrors(const std::vector<ReadError>& errors, int count);
    void SetWriteErrors(const std::vector<WriteError>& errors, int count);
    void SetChangeRows(const std::vector<ChangeRow>& rows);

    [[nodiscard]] GridModel& List() const { return *list_; }
    [[nodiscard]] QCheckBox& AutoCheck() const { return *autoCheck_; }
    [[nodiscard]] QLabel& Count() const { return *count_; }
    [[nodiscard]] Mode ListMode() const { return mode_; }

    // The communication-error box of a data row's error (nothing for a mismatch or
    // in the change list).
    void ShowRowError(int row);
    // OK: the check box's choice goes to PrAutoCheck when it changed.
    void accept() override;

private:
    void Prepare(Mode mode, int caption, int message, const QStringList& titles, int rows);

    std::unique_ptr<GridModel> list_;
    GridView* view_;
    QLabel* message_;
    QLabel* count_;
    QCheckBox* autoCheck_;
    Mode mode_ = Mode::Change;
    QString shownAutoCheck_;
};

// The change list of the window kind: message 29 when it has no rows, nothing more
// after message 17 (no configured station), else the list shown modally. ListBusy
// is held meanwhile.
void ChangeList(int windowKind, int tab);
