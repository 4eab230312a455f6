// A window the user makes small keeps what it holds within reach: it does not
// go below its design size (a grid window below the size at which its grid
// has given up all it can), and where the screen is smaller than the design,
// what the window holds scrolls into view.
#include "WindowCatalog.h"
#include "shell/ui/MDIForm1.h"
#include "shell/ui/ToolWindow.h"
#include "shell/ui/Twips.h"
#include "tables/ui/FlexGrid.h"

#include "TestSupport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class SmallWindow : public ::testing::Test {
protected:
    void TearDown() override { unloadToolWindows(); }
};

QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The window's own scroll bars shown, not those of the lists, grids and boxes it holds.
QList<QScrollBar*> shownScrollBars(ToolWindow* w)
{
    QList<QScrollBar*> shown;
    for (QScrollBar* b : w->findChildren<QScrollBar*>())
        if (b->isVisibleTo(w) && !w->body()->isAncestorOf(b)) shown << b;
    return shown;
}

// The user drags each window's corner inwards, far past its controls; the
// window stops where what it holds still stands whole, with nothing to
// scroll. A window of a fixed size keeps it.
TEST_F(SmallWindow, DraggedSmallStopsWhereItsControlsStandWhole)
{
    for (const char* item : windowItems()) {
        SCOPED_TRACE(item);
        ToolWindow* w = openFromMenu(item);
        if (w->isMdiChild()) {
            w->unload();
            continue;
        }
        const QSize design(Twips::px(w->Width()), Twips::px(w->Height()));
        const bool gridGivesWay = !w->findChildren<FlexGrid*>().isEmpty();
        w->resize(76, 69);
        QCoreApplication::processEvents();

        if (!gridGivesWay) {
            EXPECT_GE(w->width(), design.width());
            EXPECT_GE(w->height(), design.height());
        } else {
            EXPECT_LT(w->height(), design.height()) << "the grid gives way";
        }
        // Each control's part within the design client area (a tab control
        // may stand a pixel above it, a note just under it, never seen).
        for (QWidget* c : w->body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisibleTo(w) || c->objectName().isEmpty()) continue;
            const QRect seen = inWindow(c) & QRect(QPoint(0, 0), design);
            if (seen.isEmpty()) continue;
            EXPECT_TRUE(w->rect().contains(seen)) << c->objectName().toStdString() << " to " << seen.right() << ","
                                                  << seen.bottom() << " in " << w->width() << "x" << w->height();
        }
        for (QScrollBar* b : shownScrollBars(w)) ADD_FAILURE() << "a scroll bar shows: " << b->maximum();

        // Back to its design size, the window is as it opened.
        w->resize(design);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), design);
        EXPECT_TRUE(shownScrollBars(w).isEmpty());
        w->unload();
    }
}

// 800 x 600 at a scale of 1.5: a free area of 533 x 400, narrower than the
// calendar's three months.
QStringList smallScreen()
{
    static QTemporaryDir dir;
    return {"QT_QPA_PLATFORM=" + offscreenWithScreen(dir, 800, 600), "QT_SCALE_FACTOR=1.5"};
}

// The day column at the right edge of the right month (Sunday, in a week
// that starts on Monday), where the window shows it.
QRect lastDayColumn(QCalendarWidget* month)
{
    auto* days = child<QTableView>(month, "qt_calendar_calendarview");
    const int col = days->model()->columnCount() - 1;
    return QRect(days->viewport()->mapTo(month->window(), QPoint(days->columnViewportPosition(col), 0)),
                 QSize(days->columnWidth(col), days->viewport()->height()));
}

// The calendar shrunk to the screen loses the right month's last day column;
// the window scrolls it into view, by its scroll bar or by Tab.
TEST(SmallScreen, TheCalendarScrollsItsRightMonthIntoView)
{
    if (!inAFreshProgram(smallScreen())) return;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    MDIForm1::instance().show();
    ToolWindow* w = openActive("Mcalender");
    ASSERT_EQ(w->screen()->availableGeometry().size(), QSize(533, 400));
    auto* right = child<QCalendarWidget>(w, "Calendar3");
    ASSERT_EQ(right->firstDayOfWeek(), Qt::Monday);
    EXPECT_LE(w->width(), 533);
    ASSERT_FALSE(w->rect().contains(lastDayColumn(right))) << "shrunk to the screen, the column is out of view";

    // The user drags the scroll bar to its end.
    const QList<QScrollBar*> bars = shownScrollBars(w);
    ASSERT_EQ(bars.size(), 1) << "a scroll bar along the bottom, none beside";
    QScrollBar* bar = bars.first();
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(w->rect().contains(lastDayColumn(right)))
        << lastDayColumn(right).right() << " in " << w->width();

    // Back at the start, Tab into the right month brings it into view.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_FALSE(w->rect().contains(lastDayColumn(right)));
    for (int i = 0; i < 20 && !right->isAncestorOf(w->focusWidget()); ++i) QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(right->isAncestorOf(w->focusWidget()));
    EXPECT_TRUE(w->rect().contains(lastDayColumn(right)))
        << lastDayColumn(right).right() << " in " << w->width();
}

} // namespace
