#pragma once
// What a window that stands on the desktop beside the frame has of its own:
// the scroll area its controls stand in, its least size, and its fit on the
// screen (ScreenFit). What the window holds stays within reach: the user
// cannot make it smaller than its least size, and where the screen makes it
// smaller, the controls scroll. A window inside the frame has none of this:
// its sub-window in the frame's client area holds it.
#include <QObject>
#include <QPointer>
#include <QSize>

class Form;
class QScrollArea;
class QWidget;
class ScreenFit;

class DesktopHost : public QObject {
    Q_OBJECT
public:
    // Hosts `window` (a window of its own, laid out in one column), which
    // `form`'s place and size describe; owned by the window.
    DesktopHost(QWidget* window, const Form& form);

    // Takes the controls of a load into the scroll area, or gives them back.
    void hold(QWidget* body);
    void release();
    // Once the controls are built: those that do not give way keep their
    // design size, and scroll as one; those that do follow the window.
    void keepsItsSize();

    // For a window whose controls give way in a window smaller than its
    // design: the client size (pixels) below which they no longer stand
    // whole. Such controls follow the window and do not scroll as one;
    // without a least size the controls keep the design size, which is then
    // the least size.
    void setLeastSize(QSize px) { least_ = px; }

    // The program's placements: the form's place and size, and its size
    // where the window stands.
    void place();
    void resizeWhereItStands();

private:
    // The least size, or `room` (what the screen's free area leaves the
    // client) where that is smaller: the user cannot make the window smaller.
    QSize leastWithin(QSize room) const;
    QSize leastSize() const;

    QWidget* window_;
    const Form& form_;
    ScreenFit* fit_;
    QScrollArea* scroller_;
    QPointer<QWidget> body_;
    QSize least_;
};
