#include "shell/ui/ToolWindow.h"

#include "shell/ui/NumberBox.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

ToolWindow::ToolWindow(const QString& name, bool mdiChild) : Form(4800, 3600), mdiChild_(mdiChild)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // One inside the frame is its sub-window's, within the client area.
    if (mdiChild_) return;
    // A window beside the frame stays whole on its screen, and what it holds
    // stays within reach: the user cannot make it smaller than its least
    // size, and where the screen makes it smaller, the controls scroll.
    fit_ = new ScreenFit(this, *this);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // Neither the area nor its bars are a stop of the keyboard.
    scroller_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroller_);
    // Whatever brings the focus to a control (Tab, a mnemonic, a page turned)
    // brings the control into view: the whole of it where it fits (a month
    // of the calendar, not only its first button), and the part that has the
    // focus in any case.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!body_ || !now || !body_->isAncestorOf(now)) return;
        QWidget* control = now;
        while (control->parentWidget() != body_) control = control->parentWidget();
        scroller_->ensureWidgetVisible(control, 0, 0);
        scroller_->ensureWidgetVisible(now, 0, 0);
    });
    fit_->keepsAtLeast([this](QSize room) { return leastWithin(room); });
}

ToolWindow::~ToolWindow() = default;

namespace {
quint64 g_loads = 0;
}

void ToolWindow::setMdiArea(QMdiArea* area)
{
    if (!mdiChild_ || sub_ || !area) return;
    area_ = area;
    sub_ = area->addSubWindow(this);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->setObjectName(objectName() + "_frame");
    // The sub-window's own border is no stop of the keyboard: Tab
    // from the last control comes round to the first one.
    sub_->setFocusPolicy(Qt::ClickFocus);
    sub_->resize(Twips::px(width_), Twips::px(height_));
    // Not shown with the frame before the window is.
    sub_->hide();
}

QWidget* ToolWindow::outer()
{
    if (sub_) return sub_;
    return this;
}

void ToolWindow::load()
{
    if (loaded_) return;
    loaded_ = true;
    loadOrder_ = ++g_loads;
    body_ = new QWidget;
    if (scroller_) scroller_->setWidget(body_);
    else layout()->addWidget(body_);
    setupUi(body_);
    if (scroller_) keepsItsSize();
    // Every box has its controller, through which alone the program writes it.
    NumberBox::attachAll(body_);
    // Enter on the focused button presses it, as Space does; no button
    // becomes a default that Enter in a box would press.
    for (QPushButton* b : body_->findChildren<QPushButton*>()) b->setAutoDefault(true);
    // A page turned with Ctrl+Tab from a box takes the focus to a box of the
    // new page; it arrives there as by Tab, with the whole text selected.
    for (QTabWidget* tabs : body_->findChildren<QTabWidget*>()) {
        connect(tabs, &QTabWidget::currentChanged, tabs, [tabs] {
            auto* box = qobject_cast<QLineEdit*>(tabs->window()->focusWidget());
            if (!box || !tabs->currentWidget() || !tabs->currentWidget()->isAncestorOf(box)) return;
            if (NumberBox* n = NumberBox::find(box)) n->selectWhole();
        });
    }
    // A strip's scroll arrows are no keyboard stops: the arrow keys on the
    // strip reach every tab, and Tab goes on from the strip to the page.
    for (QTabBar* strip : body_->findChildren<QTabBar*>())
        for (QToolButton* arrow : strip->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            arrow->setFocusPolicy(Qt::NoFocus);
    ++loadCount_;
    Form_Load();
    enterOptionsAtTheChosenOne(body_);
    emit loadedChanged(true);
}

void ToolWindow::showForm()
{
    load();
    if (sub_) {
        show();
        sub_->show();
        area_->setActiveSubWindow(sub_);
    } else {
        show();
        raise();
        activateWindow();
    }
    focusFirstControl();
}

namespace {

// The control gets the focus as Tab would give it: a box's whole text is
// selected, so what the user types first replaces the design value instead of
// landing beside it (the boxes refuse Backspace, so it could not be undone).
void focusAsByTab(QWidget* w)
{
    w->setFocus(Qt::TabFocusReason);
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    if (auto* box = qobject_cast<QLineEdit*>(target))
        if (NumberBox* n = NumberBox::find(box)) n->selectWhole();
}

} // namespace

void ToolWindow::enterOptionsAtTheChosenOne(QWidget* body)
{
    // A group of options is one Tab stop. The toolkit makes the option that
    // last had the focus that stop, and the first of the group before any
    // has; a window opens with the chosen one as the stop, so Tab lands
    // where the arrow keys start.
    for (QRadioButton* chosen : body->findChildren<QRadioButton*>()) {
        if (!chosen->isChecked() || !chosen->autoExclusive()) continue;
        for (QRadioButton* o : chosen->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (!o->autoExclusive()) continue;
            const auto policy = o == chosen ? o->focusPolicy() | Qt::TabFocus : o->focusPolicy() & ~Qt::TabFocus;
            o->setFocusPolicy(Qt::FocusPolicy(int(policy)));
        }
    }
}

void ToolWindow::focusFirstControl()
{
    // A window that gets the focus hands it back
    // to the control that had it, or else to its first control in the keyboard
    // order, so the user can type at once.
    if (!body_) return;
    if (QWidget* current = focusWidget(); current && body_->isAncestorOf(current)) {
        current->setFocus();
        return;
    }
    if (firstControl_ && body_->isAncestorOf(firstControl_)) {
        focusAsByTab(firstControl_);
        return;
    }
    for (QWidget* w = body_->nextInFocusChain(); w && w != body_; w = w->nextInFocusChain()) {
        QWidget* target = w->focusProxy() ? w->focusProxy() : w;
        if (body_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && target->isEnabled()
            && target->isVisibleTo(this)) {
            focusAsByTab(w);
            return;
        }
    }
    setFocus();
}

void ToolWindow::setKeyboardOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i) setTabOrder(controls[i - 1], controls[i]);
    if (!controls.isEmpty()) setFirstControl(controls.first());
}

bool ToolWindow::unload()
{
    if (!loaded_) return true;
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) return false;
    if (body_) NumberBox::windowCloses(body_);
    loaded_ = false;
    // Handlers of the discarded controls may still be on the stack.
    if (QWidget* old = takeBody()) old->deleteLater();
    if (sub_) sub_->hide();
    else hide();
    Form_Unloaded();
    emit loadedChanged(false);
    return true;
}

QWidget* ToolWindow::takeBody()
{
    QWidget* old = body_;
    if (!old) return nullptr;
    body_ = nullptr;
    old->hide();
    if (scroller_) scroller_->takeWidget();
    else layout()->removeWidget(old);
    old->setParent(nullptr);
    return old;
}

void ToolWindow::discardControls()
{
    if (body_) NumberBox::windowCloses(body_);
    delete takeBody();
    loaded_ = false;
}

void ToolWindow::applyGeometry()
{
    if (fit_) {
        fit_->apply();
        return;
    }
    QWidget* o = outer();
    // Inside the frame, the place is in the client area as a whole, which
    // may stand scrolled.
    QPoint scrolled;
    if (area_) scrolled = QPoint(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
    o->move(QPoint(Twips::px(left_), Twips::px(top_)) - scrolled);
    o->resize(Twips::px(width_), Twips::px(height_));
}

void ToolWindow::setClientSize(float w, float h)
{
    width_ = w;
    height_ = h;
    if (fit_) {
        keepsItsSize();
        fit_->resizeWhereItStands();
    } else {
        outer()->resize(Twips::px(w), Twips::px(h));
    }
}

void ToolWindow::keepsItsSize()
{
    // Controls that give way follow the window down to any size; the others
    // keep their design size and scroll as one.
    if (body_) body_->setMinimumSize(least_.isValid() ? QSize(0, 0) : QSize(Twips::px(width_), Twips::px(height_)));
}

QSize ToolWindow::leastSize() const
{
    const QSize design(Twips::px(width_), Twips::px(height_));
    return least_.isValid() ? least_.boundedTo(design) : design;
}

QSize ToolWindow::leastWithin(QSize room) const
{
    // A window of a fixed size keeps it.
    if (!scroller_ || maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) return minimumSize();
    QSize least = leastSize();
    // Where the screen cuts one side short, that side's scroll bar takes
    // room from the other, which the window makes up where the screen has it.
    const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    const bool scrolls = !least_.isValid();
    const bool across = scrolls && least.width() > room.width(), down = scrolls && least.height() > room.height();
    if (across && !down) least.rheight() += bar;
    if (down && !across) least.rwidth() += bar;
    return least.boundedTo(room);
}

void ToolWindow::closeEvent(QCloseEvent* e)
{
    if (unload()) e->accept();
    else e->ignore();
}

