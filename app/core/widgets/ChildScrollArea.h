// The scrolled frame a child window's form sits in inside its MDI window: whatever size
// the window is given (tiled, cascaded, restored, dragged), the form keeps at least the
// size its layout needs, so no text is squeezed, and what does not fit scrolls. The
// frame wears the form's caption and closes only when the form agrees.
#pragma once

#include <QScrollArea>

class QMdiSubWindow;

class ChildScrollArea : public QScrollArea {
public:
    // The frame around `form`, which it takes as its own.
    explicit ChildScrollArea(QWidget* form, QWidget* parent = nullptr);

    // The form's own size: the size it was made with, else its layout's.
    [[nodiscard]] QSize sizeHint() const override;
    // The form's least size: its MDI window is dragged or restored no smaller, while a
    // size the program gives it (tiled, cascaded) may be, and then scrolls.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LeastSizeMayChange();

    QSize designed_;
    QSize least_;
};

// The MDI window a form is shown in, directly or inside its frame; null for a form that
// is a window of its own.
[[nodiscard]] QMdiSubWindow* SubWindowOf(const QWidget& form);
