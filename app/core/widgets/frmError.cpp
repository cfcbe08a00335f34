/*
 * Builds a modal message box at a fixed size around its text. The constructor measures the message
 * in pixels, has LayOutMessageBox work out size, position, buttons and icon in twips, and converts
 * the result back to pixels. A pressed answer button goes through Press, which stores the answer
 * before the dialog ends, so the caller reads Answer after exec. Help opens the help and leaves
 * the box up.
 */
#include "app/core/widgets/frmError.h"

#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/core/widgets/frmStarting.h"
#include "platform/Units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// Captions by button: text numbers 1 OK, 2 Cancel, 3 Yes, 4 No, 7 Help.
constexpr int kCaptionText[kMsgButtonCount] = {1, 2, 3, 4, 7};
// In the same button order as kCaptionText. The 0 for Help is not handed out, because Help gets a
// handler of its own.
constexpr int kAnswer[kMsgButtonCount] = {1, 2, 6, 7, 0};
// How often a box that follows its report looks at it again, in milliseconds.
constexpr int kFollowInterval = 200;

QString DisplayText(QString message)
{
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

frmError::frmError(const MessageBoxRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    // A wait cursor set by the interrupted work would otherwise stay over the box.
    QApplication::restoreOverrideCursor();
    UnloadSplash();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    label_ = new QLabel(this);
    label_->setText(DisplayText(request.message));
    // Characters that look like markup are shown as they are.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    // The label keeps the design width at most and sizes itself to the text.
    const int maxWidth = TwipsToPixels(kMsgLabelWidth);
    const QFontMetrics metrics(label_->font());
    // The width the wrapped text really takes; the tall rectangle leaves the number of lines open.
    const int natural = metrics.boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, label_->text()).width();
    // An empty message measures 0 and still gets a width of 1. The width is fixed before the
    // height, which depends on where the lines break.
    const int labelWidth = std::min(maxWidth, std::max(1, natural));
    label_->setFixedWidth(labelWidth);
    // One line of text serves as the height when the label reports none for this width.
    const int labelHeight =
        label_->heightForWidth(labelWidth) > 0 ? label_->heightForWidth(labelWidth) : metrics.height();
    label_->setFixedHeight(labelHeight);
    label_->move(TwipsToPixels(kMsgLabelLeft), TwipsToPixels(kMsgLabelTop));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    // The layout works in twips with a screen that starts at 0, 0; the screen's own origin is
    // added when the box is moved.
    layout_ =
        LayOutMessageBox(PixelsToTwips(labelWidth), PixelsToTwips(labelHeight), request.style,
                         static_cast<int>(PixelsToTwips(area.width())), static_cast<int>(PixelsToTwips(area.height())));
    setFixedSize(TwipsToPixels(layout_.formWidth), TwipsToPixels(layout_.formHeight));
    move(area.x() + TwipsToPixels(layout_.formLeft), area.y() + TwipsToPixels(layout_.formTop));

    for (int i = 0; i < kMsgButtonCount; ++i) {
        auto* button = new QPushButton(LoadText(kCaptionText[i]), this);
        button->setGeometry(TwipsToPixels(layout_.left[i]), TwipsToPixels(layout_.buttonTop),
                            TwipsToPixels(kMsgButtonWidth), TwipsToPixels(kMsgButtonHeight));
        // All buttons are created and the unused ones hidden, so Button gives a valid pointer for
        // each kind, which reject relies on.
        button->setVisible(layout_.visible[i]);
        buttons_[i] = button;
        if (static_cast<MsgButton>(i) == MsgButton::Help) {
            connect(button, &QPushButton::clicked, this,
                    [this] { ShowHelp(this, Settings().HelpFilePath, request_.helpContext); });
        } else {
            const int answer = kAnswer[i];
            connect(button, &QPushButton::clicked, this, [this, answer] { Press(answer); });
        }
    }
    if (layout_.customOk) {
        Button(MsgButton::OK)->setText(request.customCaption);
    }
    // Return presses the default button, or the button the user moved the focus to.
    QPushButton* byReturn = Button(layout_.defaultButton);
    byReturn->setDefault(true);
    byReturn->setFocus();
    setWindowTitle(request.title);

    if (layout_.icon >= 0) {
        // In the order of layout_.icon, 0 to 3; a negative icon means none.
        static constexpr QStyle::StandardPixmap kIcons[] = {QStyle::SP_MessageBoxCritical,
                                                            QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
                                                            QStyle::SP_MessageBoxInformation};
        auto* icon = new QLabel(this);
        const int size = TwipsToPixels(kMsgIconSize);
        icon->setPixmap(style()->standardIcon(kIcons[layout_.icon]).pixmap(size, size));
        icon->setGeometry(TwipsToPixels(kMsgIconLeft), TwipsToPixels(kMsgIconTop), size, size);
    }
    if (request.Follow) {
        auto* follow = new QTimer(this);
        // Calls the copy of the request kept in the box, so the caller's request need not outlive
        // the constructor.
        connect(follow, &QTimer::timeout, this, [this] { label_->setText(DisplayText(request_.Follow())); });
        follow->start(kFollowInterval);
    }
}

QString frmError::Message() const
{
    return label_->text();
}

void frmError::reject()
{
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // box is not yet on screen. Without Cancel the request to close is dropped and the box waits
    // for a button.
    if (!Button(MsgButton::Cancel)->isHidden()) {
        Press(2);
    }
}

void frmError::Press(int answer)
{
    answer_ = answer;
    accept();
}
