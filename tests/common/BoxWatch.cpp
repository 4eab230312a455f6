/*
 * Keeps, for the tests, one list of the texts written into number boxes past their controllers,
 * and compares each number box's kept number with what its text reads as.
 */
#include "BoxWatch.h"

#include "runtime/Error.h"
#include "shell/ui/NumberBox.h"

#include <QLineEdit>
#include <limits>

namespace {

QStringList& strays()
{
    // A function-local static, so the list exists by the first reported write, whatever order
    // statics start in.
    static QStringList list;
    return list;
}

} // namespace

void watchStrayWrites()
{
    NumberBox::onStrayWrite([](QLineEdit* box, const QString& text) { strays().append(box->objectName() + ": " + text); });
}

QStringList strayWrites() { return strays(); }

void forgetStrayWrites() { strays().clear(); }

QList<Disagreement> disagreements(const QWidget* root)
{
    QList<Disagreement> out;
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        const NumberBox* n = NumberBox::find(box);
        // Line edits without a NumberBox, and boxes whose number is held, are not compared.
        if (!n || n->held()) continue;
        const std::optional<double> kept = n->kept();
        if (!kept) continue;
        double shown = 0;
        // A text that reads as overflow counts as infinity, so it agrees only with a kept
        // infinity; any other reading error leaves the box out.
        try {
            shown = n->number();
        } catch (const rt::RuntimeError& e) {
            // A text beyond the double range is never a number the window holds.
            if (e.code() != rt::Err::Overflow) continue;
            shown = std::numeric_limits<double>::infinity();
        }
        if (*kept != shown) out.append({box, *kept, shown});
    }
    return out;
}
