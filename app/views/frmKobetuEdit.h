// The individual list editor: a modal dialog with the model's parameters on the left
// and the members of individual list 1 or 2 of the current station on the right, both
// in ascending parameter number and multi-selectable; Add and Delete move the selected
// entries (at most 32 members), OK stores the members and rebuilds the list window,
// Cancel and the close box change nothing. Each entry keeps its number as item data.
#pragma once

#include "app/views/IndividualListEdit.h"

#include <QDialog>

#include <optional>

class ListWindow;
class QListWidget;
class QPushButton;

class frmKobetuEdit : public QDialog {
    Q_OBJECT
public:
    // `listNo` (bytKobetuFlg): 1 edits list 1, any other value list 2 (and OK stores
    // nothing unless it is 2). `window`, when given, is the list window rebuilt on OK.
    frmKobetuEdit(int listNo, ListWindow* window, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget& ParamList() const { return *lstParam_; }
    [[nodiscard]] QListWidget& MemberList() const { return *lstKobetu_; }
    [[nodiscard]] QPushButton& AddButton() const { return *cmdAdd_; }
    [[nodiscard]] QPushButton& DeleteButton() const { return *cmdDel_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add();
    void Delete();
    void Show();

    int listNo_;
    ListWindow* window_;
    std::optional<IndividualListEdit> edit_;
    QListWidget* lstParam_;
    QListWidget* lstKobetu_;
    QPushButton* cmdAdd_;
    QPushButton* cmdDel_;
};

// The Edit button and Alt+Q of an individual list window: the editor for list `listNo`
// of `window`, shown modally.
void ShowIndividualListEditor(int listNo, ListWindow* window, QWidget* parent);
