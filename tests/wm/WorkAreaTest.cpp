// A work area on the root window that another program set, and that could
// not hold the windows (smaller than a window, or off the screen), is not
// believed: the windows fit the screen as if none were set, and a message box
// shows and can be answered. Places are read from the X server.
#include "WindowCatalog.h"
#include "XServer.h"
#include "shell/ui/MDIForm1.h"
#include "shell/ui/QuillApp.h"
#include "shell/ui/ToolWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sets the root's _NET_WORKAREA for the test, and puts back what was there.
class WorkArea {
public:
    WorkArea() : was_(run("xprop", {"-root", "-notype", "_NET_WORKAREA"}).section('=', 1).trimmed()) {}
    ~WorkArea()
    {
        if (was_.isEmpty() || was_.contains("not found")) run("xprop", {"-root", "-remove", "_NET_WORKAREA"});
        else set(was_);
    }
    void set(const QString& values)
    {
        run("xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", values});
    }

private:
    QString was_;
};

TEST(WorkArea, AWorkAreaThatCannotHoldTheWindowsIsNotBelieved)
{
    MDIForm1& frame = MDIForm1::instance();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QScreen* screen = frame.screen();
    const QRect whole = screen->geometry();
    WorkArea area;
    for (const char* values : {"0, 0, 1, 3", "5000, 5000, 100, 100"}) {
        area.set(values);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry() != whole; }, 3000))
            << values << ": the toolkit did not take the work area";
        QTest::qWait(300);
        EXPECT_GE(frame.width(), 100) << values << ": frame " << text(frame.size());
        EXPECT_GE(frame.height(), 100) << values << ": frame " << text(frame.size());
        for (const char* item : {"M1_calc", "Mdrill_sizes"}) {
            frame.openItem(item);
            ToolWindow* w = WindowCatalog::instanceFor(item);
            ASSERT_NE(w, nullptr) << item;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << values << ": " << item << " never shown";
            QTest::qWait(300);
            EXPECT_GE(w->width(), 100) << values << ": " << item << " " << text(w->size());
            EXPECT_GE(w->height(), 100) << values << ": " << item << " " << text(w->size());
            const QRect screen = screenOnServer();
            const QRect outer = waitForOuter(w, [&](QRect r) { return screen.contains(r); });
            EXPECT_TRUE(screen.contains(outer)) << values << ": " << item << " outer " << outer.x() << "," << outer.y()
                                                << " " << text(outer.size());
            w->unload();
        }

        // The box shows, at a size that holds its text and button, and the
        // user answers it.
        bool exposed = false;
        QSize size;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            exposed = QTest::qWaitForWindowExposed(box, 3000);
            size = box->size();
            auto* ok = box->findChild<QPushButton*>();
            if (exposed && ok) QTest::mouseClick(ok, Qt::LeftButton);
            if (box->isVisible()) box->done(0);
        });
        QuillApp::askUser("Overflow");
        EXPECT_TRUE(exposed) << values << ": the message box never showed, " << text(size);
        EXPECT_GE(size.width(), 100) << values << ": message box " << text(size);
    }
}

} // namespace
