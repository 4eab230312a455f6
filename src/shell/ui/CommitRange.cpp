#include "shell/ui/CommitRange.h"

#include <QInputMethodEvent>
#include <algorithm>

namespace CommitRange {

namespace {

// Whether `at` stands between the halves of a surrogate pair.
bool splitsAPair(QStringView text, int at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

} // namespace

Range replaced(QStringView text, int caret, qint64 start, qint64 length)
{
    const qint64 size = text.size();
    const qint64 first = qint64(caret) + start;
    auto from = int(std::clamp<qint64>(first, 0, size));
    auto to = int(std::clamp<qint64>(first + std::max<qint64>(0, length), from, size));
    if (splitsAPair(text, from)) --from;
    if (splitsAPair(text, to)) ++to;
    return {from, to};
}

QString fitted(const QString& added, int room)
{
    if (added.size() <= room) return added;
    QString kept = added.left(std::max(0, room));
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    return kept;
}

std::optional<Commit> clamped(const QInputMethodEvent& e, const QString& commit, QStringView text, int caret,
                              int maxLength)
{
    const Range r = replaced(text, caret, e.replacementStart(), e.replacementLength());
    const int room = std::max(0, maxLength - int(text.size()) + (r.to - r.from));
    const QString taken = fitted(commit, room);
    // Nothing replaced and nothing added: the caret stays where it is.
    const int start = (r.from == r.to && taken.isEmpty()) ? 0 : r.from - caret;
    if (taken == e.commitString() && start == e.replacementStart() && r.to - r.from == e.replacementLength())
        return std::nullopt;
    return Commit{taken, start, r.to - r.from};
}

} // namespace CommitRange
