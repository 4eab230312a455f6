/*
 * Shared builder for a rivet-table window. A subclass places the caption and the grid with
 * makeHeading and makeGrid, then calls gridGivesWay, and calls loadTable when the form loads.
 * designRoom_ keeps the design client size in pixels, taken from the same twips the window's
 * client size is set from.
 */
#include "tables/ui/RivetTableWindow.h"

#include "shell/ui/Controls.h"
#include "shell/ui/Twips.h"
#include "tables/ui/FlexGrid.h"

#include <QLabel>

RivetTableWindow::RivetTableWindow(const QString& name, float clientWidth, float clientHeight)
    : ToolWindow(name), designRoom_(Twips::rect(0, 0, clientWidth, clientHeight).size())
{
    setWindowTitle("Rivets, Drills, Glecos, Bucking Bar-Minimums");
    setClientSize(clientWidth, clientHeight);
}

void RivetTableWindow::makeHeading(QWidget* body, const QRect& r)
{
    Label1 = Controls::label(body, "Label1", "Rivets:", r, Qt::AlignLeft | Qt::AlignTop);
    Controls::setFontSize(Label1, 9.75);
}

void RivetTableWindow::makeGrid(QWidget* body, int rows, int cols, const QRect& r)
{
    MSHFlexGrid1 = new FlexGrid(rows, cols, body);
    MSHFlexGrid1->setObjectName("MSHFlexGrid1");
    // The design's 8.25-point sans-serif is the application font itself.
    MSHFlexGrid1->setAllRowHeights(MSHFlexGrid1->fontMetrics().height() + 3);
    MSHFlexGrid1->setGeometry(r);
}

void RivetTableWindow::gridGivesWay()
{
    // Call only after makeGrid and after every control below the grid stands, since the grid
    // records its place and those controls here.
    MSHFlexGrid1->giveWayWithin(designRoom_);
    // The heading, the note and the drawings stay whole.
    setLeastSize(MSHFlexGrid1->leastRoom());
}

void RivetTableWindow::loadTable(const QString& format, const std::function<void()>& fill)
{
    Label1->setText(QStringLiteral("Rivets, Drill sizes, Clecos and Buckbars\r\nAll units are in [inches]"));
    MSHFlexGrid1->setWordWrap(true);
    // The format string fits the columns to the headings alone, and the caller's fill then writes
    // the body.
    MSHFlexGrid1->setFormatString(format);
    fill();
    // Refit once the body is written, so no column is narrower than the texts that fill just
    // wrote.
    MSHFlexGrid1->fitColumns();
}
