// Where the main window opens on screens of every size.

#include "app/StartGeometry.h"
#include "kit/RibbonStatusBar.h"
#include "tests/app/ShellFixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <ostream>

// Found by gtest through the argument's type, so a failed comparison reads "290,16 1339x1007" and
// not raw bytes.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

TEST(StartGeometry, TheWantedSizeWhereItFitsElseTheAvailableAreaCentredEitherWay)
{
    const QSize wanted(1339, 1007);
    struct Case {
        const char* name;
        QMargins frame;
        QRect available;
        QRect expected;
    };
    // Expected rectangles leave out the frame, while the centring includes it. In the second case
    // the framed height is 1007 + 30 = 1037, the spare 3 pixels give 1 above, and the top margin
    // 26 makes y 27. Width and height shrink independently: the third case keeps 1339 but gets
    // 1000 - 30 = 970. The last would go negative and stops at 1x1.
    const Case cases[] = {
        {"full HD less a panel", {}, {0, 0, 1920, 1040}, {290, 16, 1339, 1007}},
        {"the frame still fits", {4, 26, 4, 4}, {0, 0, 1920, 1040}, {290, 27, 1339, 1007}},
        {"too low: the frame takes room too", {4, 26, 4, 4}, {0, 0, 1920, 1000}, {290, 26, 1339, 970}},
        {"too narrow and low", {}, {0, 0, 1024, 738}, {0, 0, 1024, 738}},
        {"a panel on the left of a second screen", {}, {1980, 0, 1220, 900}, {1980, 0, 1220, 900}},
        {"an area smaller than the frame", {4, 26, 4, 4}, {0, 0, 6, 20}, {4, 26, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartGeometry(wanted, c.frame, c.available), c.expected) << c.name;
    }
}

// The offscreen screen is smaller than the wanted size: the whole window, status bar included,
// stays on it.
TEST_F(ShellTest, TheMainWindowOpensInsideTheScreensAvailableArea)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // On a larger screen the containment checks would pass without any shrinking.
    ASSERT_TRUE(available.width() < 1339 || available.height() < 1007) << "the screen fits the wanted size";
    EXPECT_TRUE(available.contains(Frame().frameGeometry()))
        << Frame().frameGeometry().width() << "x" << Frame().frameGeometry().height();
    const QWidget& statusBar = Frame().GetStatusBar();
    EXPECT_TRUE(statusBar.isVisible());
    // Mapped to global coordinates because a child's own position is relative to its parent.
    EXPECT_TRUE(available.contains(QRect(statusBar.mapToGlobal(QPoint()), statusBar.size())));
}
