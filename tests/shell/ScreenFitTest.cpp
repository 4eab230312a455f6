// Where a window goes on its screen's free area, caption bar and border
// included: the arithmetic alone, for any platform.
#include "shell/ui/ScreenFit.h"
#include "shell/ui/X11Frame.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AWindowGoesOnlyAsFarAsItTakesToStandWhole)
{
    struct Case {
        const char* what;
        QPoint at;
        QSize client;
        QMargins border; // the screen's pixels
        qreal scale;
        QRect free, screen;
        QPoint outer;
        QSize fitted;
    };
    const QRect s1366(0, 0, 1366, 768), s800(0, 0, 800, 600), s1366at15(0, 0, 911, 512);
    const Case cases[] = {
        {"room: where asked, as asked", {67, 67}, {331, 633}, {1, 20, 1, 5}, 1, s1366, s1366, {67, 67}, {331, 633}},
        {"too tall: shrunk to the free height less the border", {67, 67}, {331, 633}, {1, 20, 1, 5}, 1, s800, s800, {67, 0}, {331, 575}},
        {"no window manager: no border", {67, 67}, {331, 633}, {}, 1, s800, s800, {67, 0}, {331, 600}},
        {"off the right edge: moved left as far as it takes", {1200, 10}, {331, 300}, {1, 20, 1, 5}, 1, s1366, s1366, {1033, 10}, {331, 300}},
        {"off the top-left: moved in", {-50, -30}, {331, 300}, {1, 20, 1, 5}, 1, s1366, s1366, {0, 0}, {331, 300}},
        // 20 and 5 pixels of the screen are 13.3 and 3.3 of the window's, counted as 14 and 4,
        // and a pixel more for rounding.
        {"a fractional scale", {67, 67}, {331, 633}, {1, 20, 1, 5}, 1.5, s1366at15, s1366at15, {67, 0}, {331, 493}},
        {"a panel's edge at a fractional scale is kept a pixel clear", {0, 0}, {331, 100}, {1, 20, 1, 5}, 1.5,
         QRect(0, 40, 911, 472), s1366at15, {0, 41}, {331, 100}},
        // Whatever another program wrote as the border, or wherever the window
        // stood, nothing overflows: the window ends on the free area.
        {"a border of the largest number", {67, 67}, {331, 633}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 1, s800, s800, {0, 0}, {0, 0}},
        {"a border below zero", {67, 67}, {331, 300}, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, 1, s800, s800, {67, 67}, {331, 300}},
        {"a place at the ends of the numbers", {INT_MAX, INT_MIN}, {331, 300}, {1, 20, 1, 5}, 1, s800, s800, {467, 0}, {331, 300}},
        {"a scale of nothing", {67, 67}, {331, 300}, {1, 20, 1, 5}, 0, s800, s800, {67, 67}, {331, 300}},
    };
    for (const Case& c : cases) {
        const ScreenFit::Placed p = ScreenFit::fitted(c.at, c.client, c.border, c.scale, c.free, c.screen);
        EXPECT_EQ(p.outer, c.outer) << c.what;
        EXPECT_EQ(p.client, c.fitted) << c.what;
    }
}

// A border announced for a window is believed only where a frame on its
// screen could have it; the values are the server's, of any size.
TEST(ScreenFit, ABorderNoFrameCouldHaveIsNotBelieved)
{
    struct Case {
        qint64 left, right, top, bottom;
        bool believed;
    };
    const QSize screen(1024, 600);
    const Case cases[] = {
        {1, 1, 20, 5, true},
        {0, 0, 0, 0, true},
        {511, 512, 299, 300, true},
        {512, 512, 20, 5, false},           // as wide as the screen
        {1, 1, 300, 300, false},            // as tall as it
        {-1, 1, 20, 5, false},              // below zero
        {2147483647, 2147483647, 2147483647, 2147483647, false},
        {4294967295, 0, 0, 0, false},        // -1 written as a cardinal
        {100000, 100000, 100000, 100000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(X11Frame::believable(c.left, c.right, c.top, c.bottom, screen), c.believed)
            << c.left << " " << c.right << " " << c.top << " " << c.bottom;
}

// A border or a free area that would leave a window less than its least
// size is not believed (another program may write either); a least size
// above half the screen asks no more than that half, so a panel or a frame
// still counts for a window larger than its screen.
TEST(ScreenFit, ABorderOrFreeAreaThatLeavesNoRoomIsNotBelieved)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize least(227, 300);
    struct Area {
        const char* what;
        QRect free;
        QRect room;
    };
    const Area areas[] = {
        {"a panel's strip", QRect(0, 24, 1920, 1056), QRect(0, 24, 1920, 1056)},
        {"a pixel", QRect(0, 0, 1, 3), screen},
        {"narrower than the window", QRect(0, 0, 200, 1080), screen},
        {"off the screen", QRect(5000, 5000, 100, 100), screen},
        {"partly off it", QRect(1800, 0, 400, 1080), screen},
        {"none", QRect(), screen},
    };
    for (const Area& a : areas) EXPECT_EQ(ScreenFit::room(a.free, screen, least), a.room) << a.what;
    EXPECT_EQ(ScreenFit::room(QRect(0, 24, 1920, 1056), screen, QSize(4000, 4000)), QRect(0, 24, 1920, 1056))
        << "a window larger than the screen";

    struct Border {
        const char* what;
        QMargins border;
        qreal scale;
        bool believed;
    };
    const Border borders[] = {
        {"a caption bar", {1, 22, 1, 5}, 1, true},
        {"all but a pixel of the width", {0, 0, 1919, 0}, 1, false},
        {"all but a pixel of the height", {0, 1079, 0, 0}, 1, false},
        {"leaving the least width", {0, 0, 1920 - 227, 0}, 1, true},
        {"a pixel short of it", {0, 0, 1920 - 226, 0}, 1, false},
        {"short of it at scale 2", {0, 0, 1920 - 454 + 1, 0}, 2, false},
    };
    for (const Border& b : borders)
        EXPECT_EQ(ScreenFit::leavesRoom(b.border, b.scale, screen.size(), least), b.believed) << b.what;
}

} // namespace
