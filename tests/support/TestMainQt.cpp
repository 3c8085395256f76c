#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// UI tests run without a display: the offscreen platform unless the caller chose another.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
