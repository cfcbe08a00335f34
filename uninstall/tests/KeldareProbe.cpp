// The hands of the installed-copy test, preloaded into an installed keldare
// (LD_PRELOAD): answers the first-start screens, presses ONLINE, opens the needle
// meters once the program is ONLINE, prints them on the PDF file named in
// KELDARE_PROBE_PDF (chosen in the print set-up, as a user chooses it) and ends the
// program. It knows the program only by the object names of its windows. Each step
// goes to standard error as a "probe:" line; any other box or dialog that comes up
// goes there as well, is closed and ends the program with status 1.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// A visible window or control of that object name in any top-level window.
QWidget* Visible(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QWidget* found = top->objectName() == name ? top : top->findChild<QWidget*>(name);
        if (found != nullptr && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

void Say(const QString& line)
{
    std::fprintf(stderr, "probe: %s\n", line.toLocal8Bit().constData());
}

class Probe : public QObject {
public:
    explicit Probe(QObject* parent) : QObject(parent)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Probe::Step);
        timer->start(100);
    }

private:
    enum class Stage { Starting, GoingOnline, OpeningMeters, Printing, Done };

    // Clicks outside the timer's call: a click may open a modal window whose event
    // loop runs the next steps.
    static void Click(QWidget* parent, const char* name)
    {
        if (auto* button = parent->findChild<QAbstractButton*>(QLatin1String(name))) {
            QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    }

    void Step()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Answer(*modal);
            return;
        }
        QWidget* main = Visible(QStringLiteral("frmMainFlame"));
        if (main == nullptr) {
            return;
        }
        auto* line = main->findChild<QAbstractButton*>(QStringLiteral("sscmdLineControl"));
        auto* mode = main->findChild<QLabel*>(QStringLiteral("lblDriveMode"));
        if (stage_ == Stage::Starting) {
            stage_ = Stage::GoingOnline;
            offline_ = line->text();
            Say(QStringLiteral("pressing ") + offline_);
            Click(main, "sscmdLineControl");
        } else if (stage_ == Stage::GoingOnline && line->text() != offline_ && !mode->text().isEmpty()) {
            stage_ = Stage::OpeningMeters;
            Say(line->text() + QStringLiteral(", operation mode ") + mode->text());
            main->findChild<QAction*>(QStringLiteral("mnuMeterDisplay"))->trigger();
        } else if (stage_ == Stage::OpeningMeters && Visible(QStringLiteral("frmMater")) != nullptr) {
            stage_ = Stage::Printing;
            Say(QStringLiteral("meters open"));
            QTimer::singleShot(0, main->findChild<QAction*>(QStringLiteral("mnuFilePrint")), &QAction::trigger);
        } else if (stage_ == Stage::Printing && printed_ && PdfComplete()) {
            stage_ = Stage::Done;
            Say(QStringLiteral("printed"));
            QCoreApplication::exit(0);
        }
    }

    void Answer(QWidget& modal)
    {
        const QString name = modal.objectName();
        if (name == QLatin1String("frmInshal1")) {
            Say(QStringLiteral("first-start screen 1"));
            Click(&modal, "sscmdOK");
        } else if (name == QLatin1String("frmInshal2")) {
            Say(QStringLiteral("first-start screen 2"));
            Click(&modal, "sscmdButton0");
        } else if (auto* setup = qobject_cast<QPrintDialog*>(&modal)) {
            Say(QStringLiteral("print set-up: the PDF file"));
            setup->printer()->setOutputFileName(Pdf());
            QTimer::singleShot(0, setup, [setup] { setup->done(QDialog::Accepted); });
        } else if (name == QLatin1String("frmPrintForm")) {
            Say(QStringLiteral("print options"));
            Click(&modal, chosePdf_ ? "cmdOK" : "cmdSet");
            printed_ = chosePdf_;
            chosePdf_ = true;
        } else if (name != QLatin1String("OnlineProgress") && name != QLatin1String("frmWait")) {
            QStringList texts{modal.windowTitle()};
            for (const QLabel* label : modal.findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    texts.push_back(label->text());
                }
            }
            Say(QStringLiteral("box: ") + texts.join(QStringLiteral(" | ")));
            modal.close();
            QCoreApplication::exit(1);
        }
    }

    static QString Pdf() { return QString::fromLocal8Bit(qgetenv("KELDARE_PROBE_PDF")); }
    // The PDF file is whole once its end-of-file mark is written.
    static bool PdfComplete()
    {
        QFile pdf(Pdf());
        return pdf.open(QIODevice::ReadOnly) && pdf.size() > 16 && pdf.seek(pdf.size() - 16) &&
               pdf.read(16).contains("%%EOF");
    }

    Stage stage_ = Stage::Starting;
    QString offline_;
    bool chosePdf_ = false;
    bool printed_ = false;
};

void StartProbe()
{
    new Probe(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
