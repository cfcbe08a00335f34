// The Basic Settings 1 window on the offscreen platform: it shows the station's
// answers with the diagram following them, checks typed rows when the cursor leaves
// them (not the answers it opens with), opens the dialogs from the button cells and
// commits on Confirm; every item reads whole.
#include "app/views/frmAutoSet1.h"

#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/PaintedTexts.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/BasicModel.h"
#include "app/views/BasicDiagram.h"
#include "app/views/frmSensor.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The texts and numbers expected below trace back to these answers: 3.7 shows as "3.70",
// application 2 with rotation 1 as "Lift,FWD", and a speed of 1800 is what remains after a refused
// Confirm.
BasicSetting Answers()
{
    BasicSetting b;
    b.ApplyMotor = 0;
    b.MotorCapacity = 3.7f;
    b.MotorPoles = 4;
    b.RatedFrequency = 60.0f;
    b.RatedCurrent = 14.5f;
    b.RatedVoltage = 200.0f;
    b.ControlMethod = 1;
    b.MaxSpeed = 1800;
    b.AccelTime = 5.0f;
    b.DecelTime = 10.0f;
    b.BrakeUnit = 2;
    b.Application = 2;
    b.Rotation = 1;
    b.WiringLength = 0;
    return b;
}

// Answers the next modal dialog with `act` once it is open.
void WhenModal(std::function<void(QWidget&)> act)
{
    // This must be called before the action that opens the dialog, because that action blocks
    // until the dialog closes and the timer fires inside the dialog's own event loop. When no
    // dialog is open as it fires, the action is dropped. Whatever the action holds by reference
    // must live until then.
    QTimer::singleShot(0, [act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(*modal);
        }
    });
}

void ClickOk(QWidget& dialog)
{
    // Object names are matched by case and the dialogs spell theirs in two ways. If neither is
    // found nothing is clicked, and the dialog stays open.
    for (const char* name : {"cmdOk", "cmdOK"}) {
        if (auto* ok = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) {
            ok->click();
            return;
        }
    }
}

class frmAutoSet1Test : public ::testing::Test {
protected:
    void Use(const char* name, const char* code, float capacity = 3.7f)
    {
        // The model is configured before the tables are built, and the answers go in after both. A
        // test that wants other answers changes them between this call and opening the window.
        model.Configure(QString::fromLatin1(name), code, capacity);
        BuildConstantTables();
        SystemData().StationParams[0].Basic = Answers();
        Params().BasicListLoaded = 0;
        hooks.ShowSecondWindow = [this] { ++shown; };
        hooks.RecalculateSecond = [this] { ++recalculated; };
    }
    // The window is activated without being shown, which is enough for tests that read texts and
    // press buttons through its methods. Tests that measure, grab or click on the view need the
    // shown variant.
    std::unique_ptr<frmAutoSet1> Open()
    {
        auto window = std::make_unique<frmAutoSet1>(hooks);
        window->resize(1000, 700);
        window->Activate();
        return window;
    }
    // Opened and shown on the screen.
    std::unique_ptr<frmAutoSet1> OpenShown()
    {
        auto window = Open();
        window->show();
        // An EXPECT is used because the fatal ASSERT macros need a function returning void. The
        // test therefore goes on even when the window was not exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    BasicModel model;
    BasicSettingsHooks hooks;
    BoxRecorder boxes;
    int shown = 0;
    int recalculated = 0;
};

// A system file whose answers were never given holds zeros, out of range for the poles
// and the frequency: opening shows them without a box, and the items read whole.
TEST_F(frmAutoSet1Test, OpeningChecksNothingTheUserDidNotTypeAndEveryItemReadsWhole)
{
    Use("VQ-L320", "00BF");
    SystemData().StationParams[0].Basic.MotorPoles = 0;
    SystemData().StationParams[0].Basic.RatedFrequency = 0.0f;
    auto window = OpenShown();
    EXPECT_TRUE(boxes.boxes.empty());
    const GridModel& grid = window->SpecGrid();
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("0"));
    const auto* view = window->findChild<GridView*>(QStringLiteral("vaspdAuto"));
    ASSERT_NE(view, nullptr);
    // A scroll maximum of 0 means the columns fit the view's width together, so no item can be cut
    // off at the side.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        EXPECT_GE(view->visualRect(grid.index(row - 1, 0)).left(), 0) << row;
    }
    EXPECT_LE(view->visualRect(grid.index(0, 2)).right(), view->viewport()->width());
}

TEST_F(frmAutoSet1Test, ShowsTheStationsAnswersOnTheDiagram)
{
    Use("VQ-L320", "00BF");
    auto window = Open();
    const GridModel& grid = window->SpecGrid();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Basic Settings 1"));
    EXPECT_EQ(grid.Text(1, 0), QStringLiteral("Item"));
    EXPECT_EQ(grid.Text(1, 8), QStringLiteral("Max. running speed"));
    EXPECT_EQ(grid.Text(3, 8), QStringLiteral("r/min"));
    // Column 2 holds the answer, and column 3 holds a unit on typed rows or a button on the rows
    // that open a dialog.
    EXPECT_EQ(grid.Format(3, 11).Type, CellType::Button);
    EXPECT_EQ(grid.Format(2, 2).EditLength, 6);
    EXPECT_EQ(grid.Text(2, 2), QStringLiteral("3.70"));
    EXPECT_EQ(grid.Text(2, 12), QStringLiteral("Lift,FWD"));
    EXPECT_EQ(window->Diagram().Label(BasicLabel::Kw), QStringLiteral("3.70kW"));
    EXPECT_EQ(window->Diagram().Label(BasicLabel::Unit), QStringLiteral("Brake\nunit"));
    EXPECT_EQ(window->Diagram().ApplicationPicture(), 6957);
    EXPECT_EQ(window->Diagram().Picture(), 1);
    EXPECT_EQ(window->Graph().Label(BasicLabel::Speed), QStringLiteral("1800"));
    EXPECT_EQ(window->Graph().Label(BasicLabel::AccelTime), QStringLiteral("5.00"));
    // Grabbing paints the picture even though this window was never shown.
    EXPECT_FALSE(window->Diagram().grab().isNull());
    EXPECT_FALSE(window->Graph().grab().isNull());
    // Only a vertical scroll bar, and only when the rows do not fit.
    EXPECT_EQ(window->View().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->View().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Each label of the two pictures is painted whole inside its picture, as high as its
// text is in the window's font: in English and in Japanese (a font with Japanese
// glyphs, higher for the same size), with the station's answers and with those of a
// system file that never had any (all zeros: the two times under the speed curve read
// 0.00).
TEST_F(frmAutoSet1Test, EveryLabelOfThePicturesLiesWholeInsideItsPicture)
{
    struct Case {
        int language;
        bool answered;
    };
    for (const Case c : {Case{kLanguageEnglish, true}, Case{kLanguageEnglish, false}, Case{kLanguageJapanese, true},
                         Case{kLanguageJapanese, false}}) {
        SCOPED_TRACE(::testing::Message() << "language " << c.language << (c.answered ? " answered" : " unanswered"));
        // Language and font are set before the window is built, so its texts and measures come
        // from them. The font object lives for one pass of the loop.
        Settings().LanguageBase = c.language;
        const ScopedAppFont font(WindowFontFor(c.language == kLanguageJapanese));
        Use("VQ-L320", "00BF");
        if (!c.answered) {
            SystemData().StationParams[0].Basic = BasicSetting{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        }
        auto window = OpenShown();
        EXPECT_EQ(window->Graph().Label(BasicLabel::AccelTime),
                  c.answered ? QStringLiteral("5.00") : QStringLiteral("0.00"));
        // The casts to the common base give the list a single element type.
        for (LogicalPicture* picture :
             {static_cast<LogicalPicture*>(&window->Diagram()), static_cast<LogicalPicture*>(&window->Graph())}) {
            SCOPED_TRACE(picture->objectName().toStdString());
            QFont shown = picture->font();
            shown.setPixelSize(120);
            const double scale = picture->height() / picture->Logical().height();
            const double textHeight = QFontMetricsF(shown).height() * scale;
            const QRectF area(picture->rect());
            const std::vector<PaintedText> texts = PaintedTexts(*picture);
            // The count is asserted first, since a picture that painted no text would otherwise
            // pass the loop below unchecked.
            ASSERT_GE(texts.size(), 3U);
            for (const PaintedText& text : texts) {
                // Half a pixel of tolerance on each side absorbs rounding from the scaling.
                EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.Box))
                    << text.Text.toStdString() << " at " << text.Box.top() << ".." << text.Box.bottom() << ", "
                    << text.Box.left() << ".." << text.Box.right() << " in " << area.height() << " x " << area.width();
                EXPECT_NEAR(text.Box.height(), textHeight, 0.5) << text.Text.toStdString();
            }
        }
    }
    Settings().LanguageBase = kLanguageEnglish;
}

TEST_F(frmAutoSet1Test, LeavingATypedRowChecksIt)
{
    Use("VQ-L320", "00BF");
    auto window = OpenShown();
    GridModel& grid = window->SpecGrid();
    GridView& view = window->View();
    view.setCurrentIndex(grid.index(2, 1));
    // Index (2, 1) is row 3, column 2, the number of poles. Writing it raises nothing yet; the
    // check runs when the cursor moves on. For 3 poles there is one box and the cursor is back on
    // row 3, while for 6 it reaches row 5 and the diagram follows.
    grid.setData(grid.index(2, 1), QStringLiteral("3"));
    view.setCurrentIndex(grid.index(4, 1));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(grid.ActiveRow(), 3);
    grid.setData(grid.index(2, 1), QStringLiteral("6"));
    view.setCurrentIndex(grid.index(4, 1));
    EXPECT_EQ(grid.ActiveRow(), 5);
    EXPECT_EQ(window->Diagram().Label(BasicLabel::Poles), QStringLiteral("6P"));
    EXPECT_EQ(SystemData().BasicEdit[0].MotorPoles, 6);

    // An emptied cell does not hold the cursor back. Confirm is what objects to missing data, and
    // it then leaves the second window unopened.
    grid.setData(grid.index(4, 1), QString());
    view.setCurrentIndex(grid.index(5, 1));
    EXPECT_EQ(grid.ActiveRow(), 6);
    grid.SetText(2, 3, QString());
    boxes.answers = {1};
    EXPECT_FALSE(window->Confirm());
    EXPECT_EQ(boxes.boxes.back().message, QStringLiteral("There are data that is not defined."));
    EXPECT_EQ(shown, 0);
}

TEST_F(frmAutoSet1Test, ConfirmChecksCommitsOrStops)
{
    struct Case {
        const char* name;
        const char* code;
        std::uint8_t motor;
        std::int16_t speed;
        float motorCapacity;
        int answer;  // to message 26
        bool committed;
        const char* message;  // the last box
    };
    // The speeds sit around the limits: on the first model 1935 is accepted and 1950 refused, and
    // with motor 6 on the other 7200 is accepted and 7201 refused. A capacity of 3.71 is refused
    // where 3.7 passes. In the last case the data is good, but answer 2 stops the commit.
    const Case cases[] = {
        {"VQ-L320", "00BF", 0, 1920, 3.7f, 1, true, "Basic settings"},
        {"VQ-L320", "00BF", 0, 1935, 3.7f, 1, true, "Basic settings"},
        {"VQ-L320", "00BF", 0, 1950, 3.7f, 1, false, "Setting Error"},
        {"VQ-P320", "0025", 6, 7200, 3.7f, 1, true, "Basic settings"},
        {"VQ-P320", "0025", 6, 7201, 3.7f, 1, false, "Setting Error"},
        {"VQ-L320", "00BF", 0, 1800, 3.71f, 1, false, "Setting Error"},
        {"VQ-L320", "00BF", 0, 1800, 3.7f, 2, false, "Basic settings"},
    };
    for (const Case& c : cases) {
        Use(c.name, c.code);
        BasicSetting answers = Answers();
        answers.ApplyMotor = c.motor;
        SystemData().StationParams[0].Basic = answers;
        auto window = Open();
        // The values are written straight into the grid and no cursor leaves the rows, so it falls
        // to Confirm to check them.
        window->SpecGrid().SetText(2, 8, QString::number(c.speed));
        window->SpecGrid().SetText(2, 2, QString::number(static_cast<double>(c.motorCapacity)));
        // Boxes from opening and from earlier passes are dropped, so the last box is one that
        // Confirm raised.
        boxes.boxes.clear();
        boxes.answers = {c.answer};
        EXPECT_EQ(window->Confirm(), c.committed) << c.speed;
        ASSERT_FALSE(boxes.boxes.empty()) << c.speed;
        EXPECT_EQ(boxes.boxes.back().title, QString::fromLatin1(c.message)) << c.speed;
        // The station's stored record changes when Confirm succeeds; after a refusal it still
        // holds the 1800 from the starting answers.
        EXPECT_EQ(SystemData().StationParams[0].Basic.MaxSpeed, c.committed ? c.speed : 1800) << c.speed;
        EXPECT_EQ(shown, c.committed ? 1 : 0);
        // One fixture serves all the passes, so the counter is reset by hand.
        shown = 0;
    }
}

TEST_F(frmAutoSet1Test, ButtonRowsOpenTheirDialogs)
{
    Use("VQ-L320", "00BF");
    auto window = Open();
    // The brake unit starts at 2. Picking the button with id 0 must change the cell text, the
    // diagram and the edited answers together.
    WhenModal([](QWidget& dialog) {
        dialog.findChild<QButtonGroup*>()->button(0)->click();
        ClickOk(dialog);
    });
    window->ClickButton(11);
    EXPECT_EQ(window->SpecGrid().Text(2, 11), QStringLiteral("No"));
    EXPECT_FALSE(window->Diagram().UnitShown());
    EXPECT_EQ(SystemData().BasicEdit[0].BrakeUnit, 0);

    // Confirming the motor dialog unchanged moves the cursor on to row 7, the running system, and
    // keeps the stored choice there.
    WhenModal([](QWidget& dialog) { ClickOk(dialog); });
    window->ClickButton(1);
    EXPECT_EQ(window->SpecGrid().ActiveRow(), 7);
    EXPECT_EQ(window->SpecGrid().Text(2, 7), QStringLiteral("Magnetic flux vector control"));
}

// The dialogs of the button rows open in the middle of the window by their own size.
TEST_F(frmAutoSet1Test, TheDialogsOpenCentredOnTheWindowByTheirRealSize)
{
    Use("VQ-L320", "00BF");
    auto window = OpenShown();
    // The window is moved so that a dialog placed by a fixed screen position would not land on its
    // centre by chance.
    window->move(40, 30);
    for (const int row : {1, 7, 11, 12, 13}) {
        QRect opened;
        QSize wanted;
        // The sizes are copied out while the dialog is open, because it is closed before the
        // button call returns.
        WhenModal([&](QWidget& dialog) {
            opened = dialog.frameGeometry();
            wanted = dialog.sizeHint();
            dialog.close();
        });
        window->ClickButton(row);
        ASSERT_TRUE(opened.isValid()) << row;
        EXPECT_GE(opened.width(), wanted.width()) << row;
        // The horizontal and vertical offsets of the two centres are added, and up to 4 pixels in
        // total are allowed for rounding.
        EXPECT_LE((opened.center() - window->frameGeometry().center()).manhattanLength(), 4) << row;
    }
}

// A drive of 55 kW or less of this series has no brake-unit choice: its button is
// locked, drawn unlike the working ones, and a click opens nothing.
TEST_F(frmAutoSet1Test, TheBrakeUnitButtonOfASmallDriveIsDisabledAndLooksIt)
{
    Use("VQ-M440", "00F7", 2.2f);
    auto window = OpenShown();
    const GridModel& grid = window->SpecGrid();
    ASSERT_TRUE(grid.Format(3, 11).Locked);
    ASSERT_FALSE(grid.Format(3, 12).Locked);
    auto* view = window->findChild<GridView*>(QStringLiteral("vaspdAuto"));
    ASSERT_NE(view, nullptr);
    // The viewport itself is grabbed, so the rectangles from visualRect can be used directly as
    // pixel positions in the image.
    const QImage shown = view->viewport()->grab().toImage();
    const QRect brake = view->visualRect(grid.index(10, 2));
    const QRect application = view->visualRect(grid.index(11, 2));
    ASSERT_EQ(brake.size(), application.size());
    // The darkest pixel of a caption: grey on the locked button, black on a working one.
    const auto darkest = [&shown](const QRect& r) {
        // The search starts from the lightest value, 255, and keeps the smallest lightness found.
        int least = 255;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                least = std::min(least, QColor(shown.pixel(x, y)).lightness());
            }
        }
        return least;
    };
    // Trimming 4 pixels from each side leaves the border out, so the captions are compared. The
    // locked one must be lighter by more than 40: against a black of 0, a grey of 41 would be the
    // first to pass.
    EXPECT_GT(darkest(brake.adjusted(4, 4, -4, -4)), darkest(application.adjusted(4, 4, -4, -4)) + 40)
        << "the locked button looks like a working one";
    int opened = 0;
    WhenModal([&opened](QWidget& dialog) {
        ++opened;
        dialog.close();
    });
    window->ClickButton(11);
    // With no dialog there is no nested event loop, so the waiting timer has to be run here. This
    // also uses it up while the counter it refers to still exists.
    QApplication::processEvents();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

// No label of the drive diagram stands on a line of any of the six drive pictures: the
// pixels a label's text adds lie in a box the drawing leaves blank.
TEST(BasicDiagramLabels, NoLabelCrossesALineOfTheDrawing)
{
    const std::pair<BasicLabel, QString> labels[] = {{BasicLabel::Voltage, QStringLiteral("AC200V")},
                                                     {BasicLabel::Voltage, QStringLiteral("AC1000V")},
                                                     {BasicLabel::Kw, QStringLiteral("55.00kW")},
                                                     {BasicLabel::Poles, QStringLiteral("4P")}};
    for (int picture = 0; picture < 6; ++picture) {
        for (const auto& [label, text] : labels) {
            // A new diagram for each label keeps the text of an earlier pass out of the bare
            // image.
            BasicDiagram diagram;
            diagram.resize(495, 315);
            diagram.SetPicture(picture);
            const QImage bare = diagram.grab().toImage();
            diagram.SetLabel(label, text);
            const QImage labelled = diagram.grab().toImage();
            QRect added;
            for (int y = 0; y < bare.height(); ++y) {
                for (int x = 0; x < bare.width(); ++x) {
                    if (bare.pixel(x, y) != labelled.pixel(x, y)) {
                        // An empty rectangle joined with a pixel becomes that pixel, so this grows
                        // into the bounding box of everything the label changed.
                        added |= QRect(x, y, 1, 1);
                    }
                }
            }
            // A label that changed nothing would leave an empty box, and the count below would be
            // 0 without having tested anything.
            ASSERT_FALSE(added.isEmpty()) << picture;
            // The pixel near the corner supplies the background colour. The count then runs over
            // the bare image inside the whole box, gaps between the letters included, so a line
            // passing between two characters counts too.
            const QRgb blank = bare.pixel(1, 1);
            int drawn = 0;
            for (int y = added.top(); y <= added.bottom(); ++y) {
                for (int x = added.left(); x <= added.right(); ++x) {
                    drawn += bare.pixel(x, y) != blank ? 1 : 0;
                }
            }
            EXPECT_EQ(drawn, 0) << "picture " << picture << ", " << text.toStdString();
        }
    }
}

// A model whose code is not its series (a K3 model with code 14): the running system
// keeps its vector control through the motor dialog and the running system dialog.
TEST_F(frmAutoSet1Test, TheMotorDialogKeepsTheRunningSystemOfAModelCodedOtherThanItsSeries)
{
    Use("VQ-K340", "000E");
    auto window = Open();
    EXPECT_EQ(window->SpecGrid().Text(2, 7), QStringLiteral("Magnetic flux vector control"));
    WhenModal([](QWidget& dialog) { ClickOk(dialog); });
    window->ClickButton(1);
    EXPECT_EQ(window->SpecGrid().Text(2, 7), QStringLiteral("Magnetic flux vector control"));
    // A button group reports -1 when nothing is checked, so -2 tells apart a dialog that never
    // opened.
    int checked = -2;
    WhenModal([&checked](QWidget& dialog) {
        checked = dialog.findChild<QButtonGroup*>()->checkedId();
        ClickOk(dialog);
    });
    window->ClickButton(7);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(SystemData().BasicEdit[0].ControlMethod, 1);
    EXPECT_EQ(window->SpecGrid().Text(2, 7), QStringLiteral("Magnetic flux vector control"));
}

TEST_F(frmAutoSet1Test, VectorControlOnSeries37LeadsToTheSensorDialog)
{
    Use("VQ-P320", "0025");
    // The starting answers already hold method 1, so 0 is put in first to make the choice of
    // button 1 a real change.
    SystemData().StationParams[0].Basic.ControlMethod = 0;
    auto window = Open();
    bool sensorShown = false;
    WhenModal([&sensorShown](QWidget& dialog) {
        dialog.findChild<QButtonGroup*>()->button(1)->click();
        // The second action is queued before the first dialog is confirmed, because the sensor
        // dialog opens and blocks within the same button call.
        WhenModal([&sensorShown](QWidget& sensor) {
            sensorShown = qobject_cast<frmSensor*>(&sensor) != nullptr;
            ClickOk(sensor);
        });
        ClickOk(dialog);
    });
    window->ClickButton(7);
    EXPECT_TRUE(sensorShown);
    EXPECT_EQ(window->SpecGrid().Text(2, 7), QStringLiteral("Vector"));
    EXPECT_EQ(SystemData().BasicEdit[0].ControlMethod, 1);
    // The sensor dialog was confirmed untouched, so its opening defaults are what gets stored.
    EXPECT_EQ(SystemData().SensorEdit[0].Pulses, 1024);
    EXPECT_EQ(SystemData().SensorEdit[0].Control, 0);

    // An IPM motor of series 37 leaves the running system alone.
    SystemData().BasicEdit[0].ApplyMotor = 5;
    bool opened = false;
    WhenModal([&opened](QWidget& dialog) {
        opened = true;
        dialog.close();
    });
    window->ClickButton(7);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_F(frmAutoSet1Test, TheSensorDialogFollowsOnlyVectorConfirmedOnSeries37)
{
    struct Case {
        const char* name;
        const char* code;
        int option;
        const char* button;
        bool sensor;
    };
    // The first case is the one that leads to the sensor dialog. The others each change one thing
    // from it: the option, the button that closes the dialog, or the model.
    const Case cases[] = {
        {"VQ-P320", "0025", 1, "cmdOk", true},      {"VQ-P320", "0025", 0, "cmdOk", false},
        {"VQ-P320", "0025", 1, "cmdCancel", false}, {"VQ-N320", "0055", 1, "cmdOk", false},
        {"VQ-L320", "00BF", 1, "cmdOk", false},
    };
    for (const Case& c : cases) {
        Use(c.name, c.code);
        // 255 matches neither option picked below, so each pick differs from the stored value.
        SystemData().StationParams[0].Basic.ControlMethod = 255;
        auto window = Open();
        bool sensorShown = false;
        WhenModal([&c, &sensorShown](QWidget& dialog) {
            dialog.findChild<QButtonGroup*>()->button(c.option)->click();
            WhenModal([&sensorShown](QWidget& next) {
                sensorShown = qobject_cast<frmSensor*>(&next) != nullptr;
                ClickOk(next);
            });
            dialog.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        window->ClickButton(7);
        // Where no second dialog follows, the inner timer may still be waiting. Running it here,
        // with no dialog open, ends it before the locals it refers to go out of scope.
        QApplication::processEvents();
        EXPECT_EQ(sensorShown, c.sensor) << c.name << " " << c.option << " " << c.button;
    }
}

TEST_F(frmAutoSet1Test, AClickSelectsTheAnswerCellOfItsRow)
{
    Use("VQ-L320", "00BF");
    auto window = OpenShown();
    GridModel& grid = window->SpecGrid();
    GridView& view = window->View();
    // The helper takes column and row counted from 1, as the grid does, and turns them into the
    // zero-based index of the view.
    const auto click = [&view, &grid](int col, int row) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(grid.index(row - 1, col - 1)).center());
    };
    // Typed rows: column 2; button rows: column 3; also within the row already active.
    const struct {
        int col;
        int row;
        int activeCol;
    } clicks[] = {{1, 5, 2}, {1, 5, 2}, {3, 5, 2}, {1, 11, 3}, {2, 11, 3}, {1, 2, 2}};
    // Clicking row 5 twice and then its third column covers clicks inside the row that is already
    // active, where the row does not change but the cursor must still end on the answer cell.
    // Nothing was typed, so leaving the rows raises no box.
    for (const auto& c : clicks) {
        click(c.col, c.row);
        EXPECT_EQ(grid.ActiveRow(), c.row) << c.col << "," << c.row;
        EXPECT_EQ(grid.ActiveCol(), c.activeCol) << c.col << "," << c.row;
        EXPECT_EQ(grid.SelectionFirst(), c.row);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmAutoSet1Test, LockedRowsDoNotReact)
{
    Use("VQ-R320", "0045");
    auto window = Open();
    EXPECT_TRUE(window->SpecGrid().Format(3, 7).Locked);
    EXPECT_TRUE(window->SpecGrid().Format(3, 11).Locked);
    bool opened = false;
    WhenModal([&opened](QWidget& dialog) {
        opened = true;
        dialog.close();
    });
    window->ClickButton(11);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    // The stored answer for the brake unit is 2, yet the locked row reads "No" on this model.
    EXPECT_EQ(window->SpecGrid().Text(2, 11), QStringLiteral("No"));
}

}  // namespace
