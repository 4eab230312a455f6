#include "shell/ui/DesktopHost.h"

#include "shell/ui/Form.h"
#include "shell/ui/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>

DesktopHost::DesktopHost(QWidget* window, const Form& form)
    : QObject(window), window_(window), form_(form), fit_(new ScreenFit(window, form)), scroller_(new QScrollArea(window))
{
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // Neither the area nor its bars are a stop of the keyboard.
    scroller_->setFocusPolicy(Qt::NoFocus);
    window_->layout()->addWidget(scroller_);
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

void DesktopHost::hold(QWidget* body)
{
    body_ = body;
    scroller_->setWidget(body);
}

void DesktopHost::release()
{
    scroller_->takeWidget();
    body_ = nullptr;
}

void DesktopHost::place() { fit_->apply(); }

void DesktopHost::resizeWhereItStands()
{
    keepsItsSize();
    fit_->resizeWhereItStands();
}

void DesktopHost::keepsItsSize()
{
    // Controls that give way follow the window down to any size; the others
    // keep their design size and scroll as one.
    if (body_)
        body_->setMinimumSize(least_.isValid() ? QSize(0, 0) : form_.sizePx());
}

QSize DesktopHost::leastSize() const
{
    const QSize design = form_.sizePx();
    return least_.isValid() ? least_.boundedTo(design) : design;
}

QSize DesktopHost::leastWithin(QSize room) const
{
    // A window of a fixed size keeps it.
    if (window_->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) return window_->minimumSize();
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
