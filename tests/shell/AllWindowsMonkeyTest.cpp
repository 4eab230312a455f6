// Every window driven by a seeded random user: keys into the boxes, hostile
// pastes, clicks on lists, combos, tabs, options, buttons, grid cells and the
// calendar. After each step no window may show inf, nan or a negative zero,
// and every message must be a runtime error description or one of the
// windows' own messages, shown at most once in one user action; every box
// whose number its window keeps shows that number. A hang aborts through a watchdog that names the step.
#include "WindowCatalog.h"
#include "runtime/Error.h"
#include "shell/ui/Forms.h"
#include "shell/ui/NumberBox.h"
#include "shell/ui/MDIForm1.h"
#include "shell/ui/ToolWindow.h"

#include "BoxWatch.h"
#include "TestSupport.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

// Aborts the program when one step runs longer than `limit`: a hang would
// otherwise only show as a ctest time-out with no hint of the input.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { run(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void step(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(m_);
        what_ = what;
        ++count_;
        cv_.notify_all();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_);
        while (!done_) {
            const long seen = count_;
            if (!cv_.wait_for(lock, limit_, [&] { return done_ || count_ != seen; })) {
                std::fprintf(stderr, "monkey: step hangs: %s\n", what_.c_str());
                std::abort();
            }
        }
    }
    std::chrono::seconds limit_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    long count_ = 0;
    std::string what_;
    std::thread thread_;
};

struct Window {
    const char* item; // menu item
    void open() const { openFromMenu(item); }
};

// Every window of the menu table, opened as a click on its item opens it.
const QList<Window>& windows()
{
    static const QList<Window> all = [] {
        QList<Window> w;
        for (const char* item : windowItems()) w.append({item});
        return w;
    }();
    return all;
}

const QStringList& hostileTexts()
{
    static const QStringList texts = {
        "", "-", "1E308", "-1E308", "1E400", "1e-400", "0", "-0", "99999999999999999999",
        QString("9").repeated(10000), "&HFFFF", "1.2.3", "abc", " ",
    };
    return texts;
}

const QStringList& allowedMessages()
{
    static const QStringList messages = {
        // The runtime's error descriptions.
        "Overflow", "Division by zero", "Invalid procedure call or argument", "Type mismatch",
        "Subscript out of range",
        // The windows' own messages.
        "Division by 0", "Division by 0!", "Log base 10 of a number <= 0 does not exist!",
        "Ln of a number <= 0 does not exist!",
        "Check your x,y,z values because the calculated earh radius does not match",
        "System Information Is Unavailable At This Time",
    };
    return messages;
}

// Buttons a user may not press here: the about box's that close it or start
// another program, and those whose pop-up menu would wait in its own event loop.
bool forbidden(const QAbstractButton* b)
{
    const QString n = b->objectName();
    if (n == "cmdSysInfo" || n == "cmdOK") return true;
    auto* tool = qobject_cast<const QToolButton*>(b);
    return tool && tool->menu();
}

template <class T>
QList<T*> usable(QWidget* root)
{
    QList<T*> out;
    for (T* w : root->findChildren<T*>())
        if (w->isVisible() && w->isEnabled()) out.append(w);
    return out;
}

class Monkey {
public:
    Monkey(ToolWindow* window, unsigned seed, Watchdog& dog) : window_(window), rng_(seed), dog_(dog) {}

    // Paste from the context menu: it bypasses the key filters. An empty
    // text is the user's Delete over the selected text.
    void pasteInto(QLineEdit* box, const QString& text)
    {
        action_ = QString("pasting \"%1\" into %2").arg(text.left(30), box->objectName());
        if (text.isEmpty()) {
            box->setFocus();
            box->selectAll();
            guarded([&] { QTest::keyClick(box, Qt::Key_Delete); });
        } else {
            guarded([&] { pasteFromMenu(box, text); });
        }
        typed_.insert(box->text());
    }

    void click(QAbstractButton* b)
    {
        action_ = QString("clicking %1").arg(b->objectName().isEmpty() ? b->text() : b->objectName());
        guarded([&] { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); });
    }

    static QList<QLineEdit*> editableBoxes(QWidget* root)
    {
        QList<QLineEdit*> out;
        for (auto* e : boxes(root))
            if (!e->isReadOnly()) out.append(e);
        return out;
    }

    static QList<QAbstractButton*> buttons(QWidget* root)
    {
        QList<QAbstractButton*> out;
        for (auto* b : usable<QAbstractButton>(root))
            if (!forbidden(b)) out.append(b);
        return out;
    }

    void setStep(const QString& step)
    {
        step_ = step;
        dog_.step(step.toStdString());
    }

    void run(int steps)
    {
        // The first fault ends the run: later steps would only repeat it.
        for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) {
            QWidget* root = window_->body();
            if (!root) return; // a step closed the window
            step_ = QString("%1 step %2: ").arg(window_->objectName()).arg(i);
            dog_.step(step_.toStdString());
            action_.clear();
            // A window without the chosen kind of control gets another kind.
            for (int attempt = 0; attempt < 30 && action_.isEmpty() && window_->body(); ++attempt) act(root);
            if (qEnvironmentVariableIsSet("MONKEY_LOG")) std::fprintf(stderr, "%s%s\n", qPrintable(step_), qPrintable(action_));
            dog_.step((step_ + " (checking)").toStdString());
            check();
        }
    }

    // Texts no window may show: inf, nan and negative zeros. A text the
    // monkey itself left in a box is the user's, wherever a handler moves it.
    void check()
    {
        static const QRegularExpression infNan(R"(\b(-?inf(inity)?|nan)\b)", QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression negZero(R"(^\s*-0(\.0*)?(E[+-]?0+)?\s*$)",
                                                QRegularExpression::CaseInsensitiveOption);
        auto bad = [&](const QString& where, const QString& text) {
            if (infNan.match(text).hasMatch() || negZero.match(text).hasMatch())
                ADD_FAILURE() << step_.toStdString() << action_.toStdString() << " -> " << where.toStdString()
                              << " shows \"" << text.left(200).toStdString() << "\"";
        };
        for (ToolWindow* w : Forms::loaded()) {
            if (!w->body()) continue;
            const QString at = w->objectName() + ".";
            for (auto* e : w->body()->findChildren<QLineEdit*>()) {
                // The line edit inside a combo box or a calendar's spin box is not a text box.
                if (!e->objectName().isEmpty() && !typed_.contains(e->text()))
                    bad(at + e->objectName(), e->text());
            }
            for (auto* l : w->body()->findChildren<QLabel*>()) bad(at + l->objectName(), l->text());
            for (auto* p : w->body()->findChildren<QPlainTextEdit*>()) bad(at + p->objectName(), p->toPlainText());
            for (auto* t : w->body()->findChildren<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 0; c < t->columnCount(); ++c)
                        if (auto* item = t->item(r, c))
                            bad(QString("%1%2[%3,%4]").arg(at, t->objectName()).arg(r).arg(c), item->text());
            for (auto* l : w->body()->findChildren<QListWidget*>())
                for (int r = 0; r < l->count(); ++r) bad(at + l->objectName(), l->item(r)->text());
            for (const Disagreement& d : disagreements(w->body()))
                ADD_FAILURE() << step_.toStdString() << action_.toStdString() << " -> " << at.toStdString()
                              << d.box->objectName().toStdString() << " shows \"" << d.box->text().left(60).toStdString()
                              << "\" but its window keeps " << d.kept;
        }
        for (const QString& m : recorder_.messages)
            if (!allowedMessages().contains(m))
                ADD_FAILURE() << step_.toStdString() << action_.toStdString() << " -> unexpected message \""
                              << m.toStdString() << "\"";
        recorder_.messages.clear();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T>
    T* any(const QList<T*>& list) { return list.isEmpty() ? nullptr : list[pick(list.size())]; }

    // One user action. An escaped RuntimeError is reported as the
    // application's event loop would. No message may show twice in it.
    void guarded(const std::function<void()>& f)
    {
        const qsizetype from = recorder_.messages.size();
        {
            rt::UserAction action(true);
            try {
                f();
            } catch (const rt::RuntimeError& e) {
                rt::report(e);
            }
        }
        const QStringList shown = recorder_.messages.mid(from);
        if (QSet<QString>(shown.begin(), shown.end()).size() != shown.size())
            ADD_FAILURE() << step_.toStdString() << action_.toStdString() << " -> the same message twice: \""
                          << shown.join("\", \"").toStdString() << "\"";
    }

    void act(QWidget* root)
    {
        switch (pick(10)) {
        case 0: case 1: case 2: typeKeys(root); break;
        case 3: case 4: paste(root); break;
        case 5: clickList(root); break;
        case 6: clickComboOrTab(root); break;
        case 7: case 8: clickButton(root); break;
        default: clickGridOrCalendar(root); break;
        }
    }

    static QList<QLineEdit*> boxes(QWidget* root)
    {
        QList<QLineEdit*> out;
        for (auto* e : usable<QLineEdit>(root))
            if (!e->objectName().isEmpty()) out.append(e);
        return out;
    }

    void typeKeys(QWidget* root)
    {
        QLineEdit* box = any(boxes(root));
        if (!box) return;
        static const QString chars = "0123456789.-+EeaxZ";
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Backspace, "<BS>"}, {Qt::Key_Left, "<Left>"}, {Qt::Key_Right, "<Right>"},
            {Qt::Key_Home, "<Home>"},    {Qt::Key_End, "<End>"},   {Qt::Key_Delete, "<Del>"},
            {Qt::Key_Tab, "<Tab>"},      {Qt::Key_Return, "<Enter>"}};
        box->setFocus();
        QString typed;
        const int n = 1 + pick(8);
        for (int k = 0; k < n; ++k) {
            const int r = pick(10);
            if (r < 7) {
                QChar c = chars[pick(chars.size())];
                if (r == 6) c = QChar('a' + pick(26));
                typed += c;
                action_ = QString("typing \"%1\" into %2").arg(typed, box->objectName());
                guarded([&] { QTest::keyClick(box, c.toLatin1()); });
            } else {
                const auto [key, name] = keys[pick(std::size(keys))];
                typed += name;
                action_ = QString("typing \"%1\" into %2").arg(typed, box->objectName());
                guarded([&] { QTest::keyClick(box, key); });
            }
            if (!window_->body()) return;
        }
        typed_.insert(box->text());
    }

    void paste(QWidget* root)
    {
        QLineEdit* box = any(editableBoxes(root));
        if (box) pasteInto(box, hostileTexts()[pick(hostileTexts().size())]);
    }

    void clickList(QWidget* root)
    {
        QListWidget* list = any(usable<QListWidget>(root));
        if (!list || list->count() == 0) return;
        const int row = pick(list->count());
        action_ = QString("clicking row %1 of %2").arg(row).arg(list->objectName());
        guarded([&] {
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        });
    }

    void clickComboOrTab(QWidget* root)
    {
        const int kind = pick(3);
        if (kind == 0) {
            QComboBox* combo = any(usable<QComboBox>(root));
            if (!combo || combo->count() == 0) return;
            const int i = pick(combo->count());
            action_ = QString("choosing entry %1 of %2").arg(i).arg(combo->objectName());
            guarded([&] {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
            });
        } else {
            // A tab bar the user can see and click (a hidden one is switched by code only).
            QTabBar* bar = any(usable<QTabBar>(root));
            if (!bar || bar->count() == 0) return;
            const int i = pick(bar->count());
            action_ = QString("clicking tab %1 of %2").arg(i).arg(bar->parentWidget()->objectName());
            guarded([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center()); });
        }
    }

    void clickButton(QWidget* root)
    {
        if (QAbstractButton* b = any(buttons(root))) click(b);
    }

    void clickGridOrCalendar(QWidget* root)
    {
        if (QCalendarWidget* cal = any(usable<QCalendarWidget>(root))) {
            const int kind = pick(3);
            if (kind == 0) {
                // Mostly near today, now and then at the ends of the calendar's range.
                QDate d = QDate::currentDate().addDays(pick(20000) - 10000);
                if (pick(4) == 0) d = pick(2) ? cal->minimumDate() : cal->maximumDate();
                action_ = QString("choosing date %1 in %2").arg(d.toString(Qt::ISODate), cal->objectName());
                guarded([&] { cal->setSelectedDate(d); });
            } else if (kind == 1) {
                const char* name = pick(2) ? "qt_calendar_prevmonth" : "qt_calendar_nextmonth";
                auto* b = cal->findChild<QAbstractButton*>(name);
                if (!b || !b->isVisible()) return;
                action_ = QString("clicking %1 of %2").arg(name, cal->objectName());
                guarded([&] { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); });
            } else {
                const int year = pick(4) == 0 ? (pick(2) ? 100 : 9999) : 1900 + pick(200);
                const int month = 1 + pick(12);
                action_ = QString("showing %1-%2 in %3").arg(year).arg(month).arg(cal->objectName());
                guarded([&] { cal->setCurrentPage(year, month); });
            }
            return;
        }
        QTableWidget* grid = any(usable<QTableWidget>(root));
        if (!grid || grid->columnCount() == 0) return;
        const int c = pick(grid->columnCount());
        if (grid->rowCount() == 0 || pick(5) == 0) {
            auto* h = grid->horizontalHeader();
            action_ = QString("clicking heading %1 of %2").arg(c).arg(grid->objectName());
            guarded([&] {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                  QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
            });
            return;
        }
        const int r = pick(grid->rowCount());
        action_ = QString("clicking cell %1,%2 of %3").arg(r).arg(c).arg(grid->objectName());
        guarded([&] {
            grid->scrollToItem(grid->item(r, c) ? grid->item(r, c) : nullptr);
            const QRect cell = grid->visualRect(grid->model()->index(r, c));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        });
    }

    ToolWindow* window_;
    std::mt19937 rng_;
    Watchdog& dog_;
    rt::MessageRecorder recorder_;
    QString step_, action_;
    QSet<QString> typed_; // every text the monkey left in a box
};

// The texts of every named control, to compare one load with the next.
QStringList snapshot(ToolWindow* w)
{
    QStringList out;
    for (auto* e : w->body()->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) out << e->objectName() + "=" + e->text();
    for (auto* l : w->body()->findChildren<QLabel*>()) out << l->objectName() + "=" + l->text();
    return out;
}

class AllWindowsMonkey : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MDIForm1::instance().show(); }
    void TearDown() override { unloadToolWindows(); }
};

TEST_P(AllWindowsMonkey, SurvivesRandomUseAndLoadsAgain)
{
    const Window& win = windows()[GetParam()];
    SCOPED_TRACE(win.item);
    win.open();
    ToolWindow* w = WindowCatalog::instanceFor(win.item);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isLoaded());
    const int loads = w->loadCount();
    const QStringList fresh = snapshot(w);

    Watchdog dog(std::chrono::seconds(60));
    {
        // MONKEY_SEED and MONKEY_STEPS explore further than the fixed run.
        const unsigned seed = qEnvironmentVariableIntValue("MONKEY_SEED") + 20240611u + GetParam();
        const int steps = qEnvironmentVariableIsSet("MONKEY_STEPS") ? qEnvironmentVariableIntValue("MONKEY_STEPS") : 2000;
        Monkey monkey(w, seed, dog);
        monkey.check(); // the opened window itself
        monkey.run(steps);
    }

    // Close whatever the run opened, then the window loads again as designed.
    for (ToolWindow* o : Forms::loaded())
        if (o->objectName() != "FPropaganda") {
            EXPECT_TRUE(o->unload()) << o->objectName().toStdString();
        }
    EXPECT_FALSE(w->isLoaded());
    win.open();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->loadCount(), loads + 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(snapshot(w), fresh);
}

// Not left to chance: every hostile text in every box the user can reach,
// each followed by every button, on every page of the window's tab strips.
TEST_P(AllWindowsMonkey, TakesEveryHostileTextInEveryBoxWithEveryButton)
{
    const Window& win = windows()[GetParam()];
    SCOPED_TRACE(win.item);
    win.open();
    ToolWindow* w = WindowCatalog::instanceFor(win.item);
    ASSERT_NE(w, nullptr);
    Watchdog dog(std::chrono::seconds(60));
    Monkey monkey(w, 0, dog);

    QList<std::pair<QTabBar*, int>> pages = {{nullptr, 0}};
    for (QTabBar* bar : usable<QTabBar>(w->body()))
        for (int i = 0; i < bar->count(); ++i) pages.append({bar, i});
    for (const auto& [bar, index] : pages) {
        if (!w->body() || ::testing::Test::HasFailure()) return;
        if (bar) {
            monkey.setStep(QString("%1 page %2: ").arg(w->objectName()).arg(index));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        }
        const QList<QLineEdit*> boxes = Monkey::editableBoxes(w->body());
        const QList<QAbstractButton*> buttons = Monkey::buttons(w->body());
        for (QLineEdit* box : boxes) {
            for (const QString& text : hostileTexts()) {
                monkey.setStep(QString("%1 page %2: ").arg(w->objectName()).arg(index));
                if (!w->body() || !box->isVisible() || ::testing::Test::HasFailure()) break;
                monkey.pasteInto(box, text);
                monkey.check();
                for (QAbstractButton* b : buttons) {
                    if (!w->body() || !b->isVisible()) continue;
                    monkey.click(b);
                    monkey.check();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, AllWindowsMonkey, ::testing::Range(0, static_cast<int>(windows().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(windows()[info.param].item);
                         });

} // namespace
