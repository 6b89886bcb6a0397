#include <QApplication>

#include <gtest/gtest.h>

// One application object for all tests; offscreen unless the caller chose a
// platform (to watch the tests on a display).
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
