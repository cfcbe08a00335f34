// The machine analyzer window with a two-inertia machine's result loaded from its
// file, the resonance marker moved by hand, saved as a picture:
// analyzer_window_demo OUT.png [English|Japanese] [FILE.hdt]
// Without FILE the result is written to a temporary file first.
#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/testsupport/BodeFixture.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/params/testsupport/DemoStart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: analyzer_window_demo OUT.png [English|Japanese] [FILE.hdt]\n");
        return 2;
    }
    const bool japanese = DemoAsksJapanese(argc, argv, 2);
    if (japanese) {
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("Noto Sans CJK JP"));
        QApplication::setFont(font);
    }
    (void)StartDemo(japanese);
    // Boxes go to stderr and are answered with 1 at once, so that none waits for a user.
    SetMessageBoxPresenter([](const MessageBoxRequest& box) {
        std::fprintf(stderr, "box: %s\n", box.message.toLocal8Bit().constData());
        return 1;
    });

    // Removes its directory when main returns, so it has to stay in scope while the file is
    // loaded.
    QTemporaryDir temp;
    QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QDir(temp.path()).filePath(QStringLiteral("machine.hdt"));
    if (argc <= 3) {
        // `out` closes at the end of this block, which flushes the bytes before LoadAnalyzerData
        // reads the file.
        QFile out(file);
        const std::string bytes = WriteAnalyzerFileBytes(TwoInertiaResult(), RampSamples());
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
            return 1;
        }
    }

    frmAnalyzer form{AnalyzerWindowHooks()};
    form.setWindowTitle(LoadText(193));
    form.resize(1024, 700);
    form.show();
    if (!form.LoadAnalyzerData(file)) {
        return 1;
    }
    QLineEdit& resonance = *form.FreqBox(1);
    resonance.setFocus();
    resonance.selectAll();
    // Typed keys mark the box as modified, which setText would not; ValidateMarker passes that
    // flag on when it checks the entry.
    QTest::keyClicks(&resonance, QStringLiteral("30.5"));
    // Called directly because the setFocus() below carries no user focus reason, and the window
    // validates a box by itself only when the user leaves it.
    form.ValidateMarkerInputs();
    form.TorqueBox()->setFocus();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
