#include <QApplication>
#include <gtest/gtest.h>

// Every suite of the program runs inside one Qt application; without a display the offscreen
// platform is used so the suites run the same in CI as on a desktop.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
