// The all list of station 0 (a VQ-M440 of 2.2 kW) against simulated drives, after a
// window on station 3 (a VQ-P340 of 1.5 kW) loaded that station's model: once the
// list is active again on station 0 it shows, reads and writes with its own model's
// definitions, whichever window loaded which model last.
#include "BasicSettingsSystem.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainStrips.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/frmRWErr.h"
#include "grid/GridModel.h"
#include "platform/testsupport/TempDir.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kOther = 3;

// Counts the result lists of a batch that open, and closes each.
class ResultLists : public QObject {
public:
    ResultLists() { qApp->installEventFilter(this); }
    ~ResultLists() override { qApp->removeEventFilter(this); }
    ResultLists(const ResultLists&) = delete;
    ResultLists& operator=(const ResultLists&) = delete;

    int shown = 0;
    int rows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* list = qobject_cast<frmRWErr*>(watched); list != nullptr && event->type() == QEvent::Show) {
            ++shown;
            rows += list->List().MaxRows();
            QTimer::singleShot(0, list, &QDialog::accept);
        }
        return false;
    }
};

class OwnModelListDrive : public LinkDrive {
protected:
    OwnModelListDrive()
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        drivesimArguments_ = {"--models", std::string(source != nullptr ? source : "") + "/data/files/us",
                              "--station", "0:VQ-M440@2.2", "--station", "3:VQ-P340@1.5"};
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        UseShippedModels();
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{0, "VQ-M440", 2.2f}, {kOther, "VQ-P340", 1.5f}});
        window = StartOnSystem(path);
        window->LineControl();
        ASSERT_EQ(LinkSession().OnlineFlag, -1);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        CloseShippedSystem(window);
        LinkDrive::TearDown();
    }

    // The station typed into the station box and the box left with Return.
    void TypeStation(int station)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QLineEdit* box = window->Strips().StationBox;
        box->setFocus();
        box->setText(QString::number(station));
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(SystemData().CurrentStation, station);
    }
    // Types into a box of the setting area and takes it with Return.
    void Enter(QLineEdit* box, const QString& text)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // What the list shows of its model: per row the number, name, unit and factory
    // setting, and whether the updated value is a button.
    static std::vector<std::string> ModelColumns(const GridModel& grid)
    {
        std::vector<std::string> shown;
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            QString line;
            for (int col = 1; col <= 4; ++col) {
                line += grid.Text(col, row) + QLatin1Char('|');
            }
            shown.push_back((line + (grid.Format(6, row).Type == CellType::Button ? QStringLiteral("button") : QString()))
                                .toStdString());
        }
        return shown;
    }
    // The first row that differs, or nothing when none does.
    static std::string FirstDifference(const std::vector<std::string>& before, const std::vector<std::string>& now)
    {
        for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
            const std::string a = i < before.size() ? before[i] : "(none)";
            const std::string b = i < now.size() ? now[i] : "(none)";
            if (a != b) {
                return "row " + std::to_string(i + 1) + ": " + a + " became " + b;
            }
        }
        return {};
    }

    // Runs `answer` on the modal dialog `Dialog` once `open` has shown it.
    template <typename Dialog, typename Open, typename Answer>
    static void Answered(Open open, Answer answer)
    {
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (Dialog* dialog = modal == nullptr ? nullptr : qobject_cast<Dialog*>(modal)) {
                answer(*dialog);
            } else if (modal != nullptr) {
                if (auto* child = modal->findChild<Dialog*>()) {
                    answer(*child);
                }
            }
        });
        open();
    }

    BoxRecorder boxes;
    TempDir dir;
    std::unique_ptr<frmMainFlame> window;
};

TEST_F(OwnModelListDrive, TheListUsesItsOwnModelAfterAnotherWindowLoadedAnother)
{
    ChildWindowHost& host = window->Children();
    ASSERT_NE(host.Open(WkAllList), nullptr);
    auto* list = host.ActiveList();
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> own = ModelColumns(list->Grid());
    const int row8 = RowOf(&list->Grid(), 8);
    ASSERT_GT(row8, 0);
    ASSERT_EQ(list->Grid().Text(4, row8).trimmed(), QStringLiteral("10"));

    struct Loader {
        const char* name;
        // Opens the window on station 3 and works in it as a user does; the windows it
        // leaves open are closed after it.
        std::function<void()> open;
    };
    const auto trace = [&host]() -> frmTrace& {
        EXPECT_NE(host.Open(WkTraceDisplay), nullptr);
        auto& window = dynamic_cast<frmTrace&>(*host.ActiveWidget());
        // The station's trace settings, read a request a turn as the window opens.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Reading(); }, 30000));
        return window;
    };
    const Loader loaders[] = {
        {"trace set-up, Cancel",
         [&] {
             frmTrace& t = trace();
             Answered<frmTraceSet1>([&t] { t.ClickSetUp(); }, [](frmTraceSet1& d) { d.CancelButton().click(); });
         }},
        {"trace parameter sheet",
         [&] {
             frmTrace& t = trace();
             Answered<frmTraceSet1>([&t] { t.ClickSetUp(); }, [](frmTraceSet1& d) { d.ViewParameterButton().click(); });
             EXPECT_NE(host.WindowOf(WkTraceSettings2), nullptr);
         }},
        {"functional list", [&] { EXPECT_NE(host.Open(WkFunctionalList), nullptr); }},
        {"individual list", [&] { EXPECT_NE(host.Open(WkIndividualList1), nullptr); }},
        {"basic settings", [&] { EXPECT_NE(host.Open(WkBasicSettings1), nullptr); }},
        {"auto-tuning check",
         [&] {
             ASSERT_NE(host.Open(WkAutoTuning), nullptr);
             auto& tune = dynamic_cast<frmAutoTune&>(*host.ActiveWidget());
             Answered<frmATuneDialog1>([&tune] { tune.Check(); },
                                       [](frmATuneDialog1& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
         }},
    };
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        ASSERT_NE(host.Open(WkSystemSettings), nullptr);
        TypeStation(kOther);
        loader.open();
        // The windows it left are closed while the system settings window stays active;
        // the lists stay open behind it.
        ASSERT_NE(host.Open(WkSystemSettings), nullptr);
        for (const int kind : {WkTraceSettings2, WkTraceDisplay, WkBasicSettings1, WkAutoTuning}) {
            if (QWidget* w = host.WindowOf(kind)) {
                if (SystemData().ListModified == -1) {
                    boxes.answers = {7};  // No, to the question about the unsaved values
                }
                SubWindowOf(*w)->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(host.WindowOf(kind), nullptr);
            }
        }
        boxes.boxes.clear();
        TypeStation(0);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Window > All list; after the individual list of the other station the first
        // activation may not take, so it is chosen again until the list is active.
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.Open(WkAllList) != nullptr && host.ActiveList() == list; }));

        EXPECT_EQ(FirstDifference(own, ModelColumns(list->Grid())), "");

        boxes.boxes.clear();
        ResultLists results;
        QTest::mouseClick(window->Strips().Buttons[kCmdBlockRead], Qt::LeftButton);
        EXPECT_EQ(results.shown, 0) << results.rows << " parameters failed to read";

        ASSERT_EQ(drive_->Command("set 0 7 50").rfind("ok", 0), 0u);
        Enter(window->Strips().ParamNo, QStringLiteral("7"));
        Enter(window->Strips().SetValue, QStringLiteral("12.5"));
        Enter(window->Strips().ParamNo, QStringLiteral("7"));
        QTest::mouseClick(window->Strips().Buttons[kCmdWrite], Qt::LeftButton);
        EXPECT_EQ(drive_->Command("get 0 7").rfind("ok raw 125 decimals 1", 0), 0u) << drive_->Command("get 0 7");
    }
}

}  // namespace
