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

    // The form's own size: its layout's, or, for a form that places its controls
    // itself, the size it was made with.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize designed_;
};

// The MDI window a form is shown in, directly or inside its frame; null for a form that
// is a window of its own.
[[nodiscard]] QMdiSubWindow* SubWindowOf(const QWidget& form);
