// Entry of the grid model tests: a GUI application without widgets, so fonts can
// be measured (on the offscreen platform).
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
