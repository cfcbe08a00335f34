// The trace read dialog part-way through a read of a recorded trace, saved as a
// picture: trace_read_demo OUT.png [English|Japanese].
#include "app/params/testsupport/DemoStart.h"
#include "app/trace/widgets/ProgressBar.h"
#include "app/trace/widgets/frmTraceRead.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: trace_read_demo OUT.png [English|Japanese]\n");
        return 2;
    }
    const bool japanese = DemoAsksJapanese(argc, argv, 2);
    if (japanese) {
        Settings().UiFontName = QStringLiteral("Noto Sans CJK JP");
    }
    (void)StartDemo(japanese);

    const QString out = QString::fromLocal8Bit(argv[1]);
    bool saved = false;
    frmTraceRead* form = nullptr;
    // A memory of mode 2 (3600 words), the ring wrapped at word 1200; the picture is
    // taken when 45 % of the words have come.
    frmTraceRead dialog(TraceHooks(), [&](int address, std::int16_t& word) -> std::uint32_t {
        word = address == kTraceSettingArea + 2 * 11 ? 2 : address == kTraceWrapFlag ? 1
             : address == kTraceWritePointer ? static_cast<std::int16_t>(kTraceSampleArea + 2 * 1200)
                                             : static_cast<std::int16_t>(address & 0xFF);
        if (!saved && form != nullptr && form->Bar().Value() >= 1620) {
            saved = form->grab().save(out);
            form->Cancel();
        }
        return 0;
    });
    form = &dialog;
    std::vector<std::int16_t> data;
    int trigger = -1;
    IndexedWords params{520, std::vector<std::int16_t>(17)};
    IndexedWords info{0, std::vector<std::int16_t>(4)};
    dialog.TraceCount = 0;
    (void)dialog.ReadTraceData(data, trigger, params, info);
    return saved ? 0 : 1;
}
