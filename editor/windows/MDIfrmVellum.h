// The editor's main window: the document area, the tool bar with its tips,
// parameter count and parameter-number jump box, the status bar, its own short menu
// bar while no document is active (else the active document's), the start-up
// sequence and the end of the program.
#pragma once

#include "editor/windows/EditorSession.h"

#include <QMainWindow>

#include <array>

class frmPrFile;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class ToolTipWatch;

class MDIfrmVellum : public QMainWindow {
    Q_OBJECT
public:
    // `programDir` holds files/jp, files/us and the help folders.
    explicit MDIfrmVellum(const QString& programDir, QWidget* parent = nullptr);
    ~MDIfrmVellum() override;

    // Preferences, the untitled document, the file named by `commandLine` (when not
    // empty), the recent-file menus; then the window is shown maximised.
    void Start(const QString& commandLine);

    // Opens a model definition file in a new document window (asking for one when
    // `path` is empty). True when a window was opened.
    bool OpenParamFile(const QString& path);
    // The number of the jump box's text, the last row whose Pr equals it made the top
    // row and active cell of the active document.
    void JumpToParameter();

    [[nodiscard]] EditorSession& Session() { return session_; }
    [[nodiscard]] frmPrFile* ActiveDocument() const;
    [[nodiscard]] QList<frmPrFile*> Documents() const;
    [[nodiscard]] QMdiArea& Area() const { return *area_; }
    [[nodiscard]] ToolTipWatch& Tips() const { return *tips_; }
    [[nodiscard]] QLabel& TipPanel() const { return *tipPanel_; }
    [[nodiscard]] QLabel& CountLabel() const { return *count_; }
    [[nodiscard]] QLineEdit& JumpBox() const { return *jump_; }
    [[nodiscard]] QWidget& ToolBar() const { return *toolBar_; }
    // 0 Open, 1 Save, 2 Print, 10 + i edit button i.
    [[nodiscard]] QToolButton* Button(int number) const;

    // The column dialog on the active document; the about box.
    void ShowColumnDialog();
    void ShowAboutBox();
    // The help page of a context, or the message that none is installed.
    void ShowHelp(int context);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    void BuildMenus();
    void NewDocument();
    frmPrFile* AddDocument(int slot, const QString& caption);
    void Activated(QMdiSubWindow* window);
    void SetDocumentButtons(bool enabled);
    void RefreshRecentMenu();
    void SetBar(int bar, bool shown);
    void FillWindowMenu(QMenu* menu);

    EditorSession session_;
    QMdiArea* area_;
    QWidget* toolBar_;
    QLabel* tipPanel_;
    QLabel* count_;
    QLineEdit* jump_;
    ToolTipWatch* tips_;
    std::array<QToolButton*, 11> buttons_{};
    QList<QMenu*> ownMenus_;
    QList<QAction*> recent_;
    QAction* recentSeparator_ = nullptr;
    std::array<QAction*, 2> barActions_{};
};
