#pragma once
// What the window-manager tests read off, and write to, the X server: through
// the X utilities, as another client would.
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

// A size as the failure messages give it.
inline std::string text(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// Runs `program` with `args` and gives what it printed.
inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline int field(const QString& text, const char* name)
{
    const QRegularExpressionMatch m = QRegularExpression(QString(name) + R"(:\s*(-?\d+))").match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The outer window (caption bar and border included) as the X server has it,
// or an empty rectangle while the window manager has not framed it.
inline QRect outerOnServer(const QWidget* w)
{
    const QString id = QString::number(w->winId());
    const QString extents = run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch m = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
    if (!m.hasMatch()) return {};
    const int left = m.captured(1).toInt(), right = m.captured(2).toInt(), top = m.captured(3).toInt(),
              bottom = m.captured(4).toInt();
    const QString info = run("xwininfo", {"-id", id});
    if (!info.contains("IsViewable")) return {};
    return QRect(field(info, "Absolute upper-left X") - left, field(info, "Absolute upper-left Y") - top,
                 field(info, "Width") + left + right, field(info, "Height") + top + bottom);
}

inline QRect screenOnServer()
{
    const QString info = run("xwininfo", {"-root"});
    return QRect(0, 0, field(info, "Width"), field(info, "Height"));
}

// Waits (bounded) until the window stands framed where `good` says, and gives
// its outer place then, or the last one read.
inline QRect waitForOuter(const QWidget* w, const std::function<bool(QRect)>& good)
{
    QRect outer;
    (void)QTest::qWaitFor([&] {
        outer = outerOnServer(w);
        return !outer.isEmpty() && good(outer);
    }, 3000);
    return outer;
}
