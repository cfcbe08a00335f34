// Entry of the test programs that open windows: the application object lives in
// main, so it is gone before the exit handlers run and Qt tears down cleanly.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
