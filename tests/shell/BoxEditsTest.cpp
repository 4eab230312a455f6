// The record of a box's edits, on a box of its own with a window's rules
// standing in as the box's answer: one step an edit the box took, undo and
// redo along them, and the box's menu of the record's own actions.
#include "shell/ui/NumberBox.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace box_edits_test {
namespace {

// A box whose window refuses a number above 90 and writes "0" into a box
// the user emptied, as the geographic window's degree boxes do.
class BoxEditsTest : public ::testing::Test {
protected:
    BoxEditsTest()
    {
        box.setObjectName("box");
        NumberBox& n = NumberBox::of(&box).accepts("0123456789").reads();
        QObject::connect(&n, &NumberBox::changed, &box, [this, &n](double v) {
            ++runs;
            if (v > 90) n.putBack(kept);
            else if (box.text().isEmpty()) n.show("0");
            else kept = box.text();
        });
        box.show();
        box.setFocus();
    }
    void undo() { QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier); }

    QLineEdit box;
    QString kept = "0";
    int runs = 0;
};

// The menu the box opens, with its items by name.
QMenu* openMenu(QLineEdit* b)
{
    const QPoint at = b->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, b->mapToGlobal(at));
    QApplication::sendEvent(b, &e);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* item(QMenu* menu, const char* name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

TEST_F(BoxEditsTest, EveryEditTheBoxTookIsAStepOfItsOwn)
{
    QTest::keyClicks(&box, "12");
    undo();
    EXPECT_EQ(box.text(), "1");
    redo();
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(box.cursorPosition(), 2);
    undo();
    undo();
    EXPECT_EQ(box.text(), "0") << "the window answers an undo as it answers a key";
    redo();
    EXPECT_EQ(box.text(), "1");
    // A new edit drops the steps ahead.
    QTest::keyClicks(&box, "5");
    EXPECT_EQ(box.text(), "15");
    EXPECT_FALSE(box.isRedoAvailable());
    redo();
    EXPECT_EQ(box.text(), "15");
}

TEST_F(BoxEditsTest, TheWindowsAnswerBelongsToTheEditItAnswers)
{
    QTest::keyClicks(&box, "21");
    QTest::keyClicks(&box, "1"); // refused: no step
    ASSERT_EQ(box.text(), "21");
    EXPECT_TRUE(box.isUndoAvailable());
    EXPECT_FALSE(box.isRedoAvailable());
    undo();
    EXPECT_EQ(box.text(), "2");
    EXPECT_TRUE(box.isRedoAvailable());

    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    ASSERT_EQ(box.text(), "0");
    const int before = runs;
    undo();
    EXPECT_EQ(box.text(), "2");
    EXPECT_EQ(runs, before + 1) << "the window takes an undo as it takes a key";
    redo();
    EXPECT_EQ(box.text(), "0");
    undo();
    undo();
    EXPECT_EQ(box.text(), "0");
    EXPECT_FALSE(box.isUndoAvailable());
}

// The program's write outside the user's edit starts the history afresh;
// a write of the same text keeps it.
TEST_F(BoxEditsTest, AWriteOfTheProgramsOwnStartsAfresh)
{
    QTest::keyClicks(&box, "12");
    NumberBox::of(&box).show("12");
    undo();
    EXPECT_EQ(box.text(), "1");
    NumberBox::of(&box).show("7");
    undo();
    EXPECT_EQ(box.text(), "7");
    EXPECT_FALSE(box.isUndoAvailable());
}

// The menu's items are the record's own: enabled as the record stands, and
// doing what the record does, whatever their captions say.
TEST_F(BoxEditsTest, TheMenuIsMadeOfTheRecordsActions)
{
    QApplication::clipboard()->clear();
    QMenu* menu = openMenu(&box);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(item(menu, "edit-undo")->isEnabled());
    EXPECT_FALSE(item(menu, "edit-paste")->isEnabled());
    EXPECT_FALSE(item(menu, "edit-cut")->isEnabled());
    menu->close();

    QTest::keyClicks(&box, "45");
    box.setSelection(0, 1);
    menu = openMenu(&box);
    for (const char* name : {"edit-undo", "edit-cut", "edit-copy", "edit-delete", "edit-select-all"})
        EXPECT_TRUE(item(menu, name)->isEnabled()) << name;
    EXPECT_FALSE(item(menu, "edit-redo")->isEnabled());
    item(menu, "edit-undo")->setText("whatever");
    item(menu, "edit-undo")->trigger();
    menu->close();
    EXPECT_EQ(box.text(), "4");

    menu = openMenu(&box);
    item(menu, "edit-redo")->trigger();
    menu->close();
    EXPECT_EQ(box.text(), "45");

    box.setSelection(0, 1);
    menu = openMenu(&box);
    item(menu, "edit-cut")->trigger();
    menu->close();
    EXPECT_EQ(box.text(), "5");
    EXPECT_EQ(QApplication::clipboard()->text(), "4");
    QApplication::clipboard()->clear();

    // A box that only shows results offers no edit.
    box.setReadOnly(true);
    menu = openMenu(&box);
    EXPECT_EQ(item(menu, "edit-undo"), nullptr);
    EXPECT_EQ(item(menu, "edit-paste"), nullptr);
    EXPECT_NE(item(menu, "edit-copy"), nullptr);
    menu->close();
}

} // namespace
} // namespace box_edits_test
