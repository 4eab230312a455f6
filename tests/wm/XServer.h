#pragma once
// What the window-manager tests read off, and write to, the X server: through
// the X utilities, as another client would.
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs `program` with `args` and gives what it printed.
inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}
