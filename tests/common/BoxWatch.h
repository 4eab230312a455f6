#pragma once
// What the tests watch in every box: writes past its controller, and boxes
// whose text and kept number differ.
#include <QList>
#include <QStringList>

class QLineEdit;
class QWidget;

// Starts listing the writes past a box's controller (the test main does).
void watchStrayWrites();
// Each write past a controller since the list was last forgotten, as "box: text".
QStringList strayWrites();
void forgetStrayWrites();

// A box under `root` whose kept number differs from the reading of its text
// (a text beyond the double range reads as infinity). A text the box's own
// reading refuses as no number, and a held number, are not counted.
struct Disagreement {
    QLineEdit* box;
    double kept;
    double shown;
};
QList<Disagreement> disagreements(const QWidget* root);
