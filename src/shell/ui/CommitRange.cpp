/*
 * Clamps an input method's commit to a line box's text and maximum length before the box takes it.
 * `replaced` turns the commit's caret-relative start and length into a range within the box's text
 * less its selection. `fitted` cuts the committed text to the room left, and `clamped` compares
 * both with the event, giving none when it can go unchanged. `commitTo` then feeds the box either
 * the original event or a rebuilt one, and `guard` routes a box's input-method events through it.
 */
#include "shell/ui/CommitRange.h"

#include <QInputMethodEvent>
#include <QLineEdit>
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
    // Example: text "ab", caret 2, start 5, length 3: first is 7, so from and to both clamp to 2,
    // an empty range at the end; a negative length counts as none.
    const qint64 first = qint64(caret) + start;
    auto from = int(std::clamp<qint64>(first, 0, size));
    auto to = int(std::clamp<qint64>(first + std::max<qint64>(0, length), from, size));
    // A place between the halves of a pair moves before the pair; a range
    // that reaches into one takes it whole.
    const bool place = from == to;
    if (splitsAPair(text, from)) --from;
    if (place) to = from;
    else if (splitsAPair(text, to)) ++to;
    return {from, to};
}

QString fitted(const QString& added, int room)
{
    if (added.size() <= room) return added;
    QString kept = added.left(std::max(0, room));
    // A high surrogate left last has lost its low half to the cut, so it goes too.
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    return kept;
}

std::optional<Commit> clamped(const QInputMethodEvent& e, const QString& commit, QStringView text, int caret,
                              int maxLength)
{
    const Range r = replaced(text, caret, e.replacementStart(), e.replacementLength());
    // The replaced characters give back their room: maxLength 5 and a text of 4 with 1 replaced
    // leave 2.
    const int room = std::max(0, maxLength - int(text.size()) + (r.to - r.from));
    const QString taken = fitted(commit, room);
    // Nothing replaced and nothing added: the caret stays where it is.
    const int start = (r.from == r.to && taken.isEmpty()) ? 0 : r.from - caret;
    if (taken == e.commitString() && start == e.replacementStart() && r.to - r.from == e.replacementLength())
        return std::nullopt;
    return Commit{taken, start, r.to - r.from};
}

void commitTo(QLineEdit* box, QInputMethodEvent* e, const QString& commit)
{
    const QString text = box->text();
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const QString rest = text.left(caret) + text.mid(caret + int(box->selectedText().size()));
    const auto cut = clamped(*e, commit, rest, caret, box->maxLength());
    if (!cut) {
        // Calling event() directly runs none of the box's event filters, so this guard does not
        // catch the event again.
        box->event(e);
        return;
    }
    QInputMethodEvent taken(e->preeditString(), e->attributes());
    taken.setCommitString(cut->text, cut->start, cut->length);
    box->event(&taken);
    e->setAccepted(taken.isAccepted());
}

namespace {

class Guard : public QObject {
public:
    static constexpr const char* kName = "qm_commitguard";
    explicit Guard(QLineEdit* box) : QObject(box), box_(box)
    {
        setObjectName(kName);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::InputMethod) return false;
        auto* commit = static_cast<QInputMethodEvent*>(e);
        commitTo(box_, commit, commit->commitString());
        // Returning true keeps the original event from the box, which commitTo has already fed.
        return true;
    }

private:
    QLineEdit* box_;
};

} // namespace

void guard(QLineEdit* box)
{
    // The name marks a box's one guard, so a second call installs no other; the guard is the box's
    // child and goes with it.
    if (!box->findChild<QObject*>(Guard::kName, Qt::FindDirectChildrenOnly)) new Guard(box);
}

} // namespace CommitRange
