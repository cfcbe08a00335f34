// The alarm history window: the last eight alarms of every configured station,
// newest first, the selected alarm's name, explanation and power-on time (always of
// what its cell shows now, after every read and load), Block Read,
// Alarm Clear and VFD Reset on the drives, and the alarm history file. The history
// itself lives in AlarmHistoryState and outlives the window. Its reads go as a pass of
// steps (the opening's under the busy window): the history and the cells change when
// the pass ends.
#pragma once

#include "app/diagnosis/AlarmHistoryFile.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisPass.h"
#include "app/diagnosis/widgets/DiagnosisWindow.h"
#include "grid/print/PrintSource.h"

#include <QWidget>

#include <memory>


class GridModel;
class GridView;
class QLabel;
class QPushButton;

class frmAlmRireki : public QWidget, public DiagnosisWindow, public PrintSource {
    Q_OBJECT
public:
    // Without `link` the window reads through the drive link.
    explicit frmAlmRireki(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link = nullptr,
                          QWidget* parent = nullptr);
    ~frmAlmRireki() override;

    // DiagnosisWindow
    void SetButton(bool online) override;
    void Activated() override;
    [[nodiscard]] bool AlarmDataRead(const QString& path) override;
    [[nodiscard]] bool AlarmDataWrite(const QString& path) override;
    // PrintSource
    [[nodiscard]] GridModel* PrintedGrid() override { return grid_.get(); }

    // Columns 2 to 9 of every station row from the history, and the details of the
    // selected cell as it now shows.
    void DispAlarmData();
    // A click on a cell, or the keys moving to it: a cell of the entry columns becomes
    // the one whose details show.
    void SelectCell(int col, int row);
    // Reads every station again; a pass under way starts afresh.
    void BlockRead();
    void AlarmClear();
    void Reset();
    // A pass of reads is under way.
    [[nodiscard]] bool Reading() const { return pass_.Running(); }

    [[nodiscard]] GridModel& Grid() const { return *grid_; }
    [[nodiscard]] QLabel& TimeLabel() const { return *lblErrTime_; }
    [[nodiscard]] QLabel& MessageLabel() const { return *lblErrMes_; }
    [[nodiscard]] QPushButton& BlockReadButton() const { return *cmdAllDataRead_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pass of reads of every configured station's history; `opening` for the
    // window's first.
    void ReadAll(bool opening);
    void ShowRows(const StationFlagList& flags);
    // The detail labels of the selected cell: none while it is empty, failed or hidden.
    void ShowDetails();
    void SetCaption(const QString& path);

    DiagnosisHooks hooks_;
    std::unique_ptr<DiagnosisLink> link_;
    std::unique_ptr<GridModel> grid_;
    GridView* view_;
    QLabel* lblErrTime_;
    QLabel* lblErrMes_;
    QPushButton* cmdAllDataRead_;
    QPushButton* cmdAlarmClear_;
    QPushButton* cmdReset_;
    int shownRows_ = 0;
    int detailCol_ = 0;  // the selected entry cell; 0, 0 before any
    int detailRow_ = 0;
    DiagnosisPass pass_;
};
