// On Wayland a client cannot read where it stands, and the toolkit draws the
// caption bar and border itself: what shows is the window plus its frame
// margins. scripts/wm-test runs this in weston with a 1024x600 output; on X11
// the X-server tests cover the same ground.
#include "WindowCatalog.h"
#include "XServer.h"
#include "shell/ui/MDIForm1.h"
#include "shell/ui/ToolWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The size the window takes on the output, decoration included.
QSize shownSize(const QWidget* w)
{
    const QMargins m = w->windowHandle()->frameMargins();
    return w->size() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

TEST(WaylandFit, FrameAndCalculatorFitTheOutputDecorationIncluded)
{
    if (QGuiApplication::platformName() != "wayland") GTEST_SKIP() << "Wayland only";
    MDIForm1& frame = MDIForm1::instance();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QSize free = frame.screen()->availableGeometry().size();
    // The decoration is known once the window is shown; the fit follows it.
    (void)QTest::qWaitFor([&] { return free.expandedTo(shownSize(&frame)) == free; }, 2000);
    EXPECT_TRUE(free.expandedTo(shownSize(&frame)) == free)
        << "frame " << text(shownSize(&frame)) << " (client " << text(frame.size()) << ") on an output of " << text(free);
    EXPECT_GT(frame.windowHandle()->frameMargins().top(), 0) << "no decoration drawn: nothing to check";

    frame.openItem("M1_calc");
    ToolWindow* calc = WindowCatalog::instanceFor("M1_calc");
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
    (void)QTest::qWaitFor([&] { return free.expandedTo(shownSize(calc)) == free; }, 2000);
    EXPECT_TRUE(free.expandedTo(shownSize(calc)) == free)
        << "calculator " << text(shownSize(calc)) << " on an output of " << text(free);
    calc->unload();
}

} // namespace
