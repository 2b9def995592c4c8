// Checks of what a user reads on a window: every caption (label, button, option, check box, grid
// heading) must fit the room it has, and its text colour must stand out from the pixels behind it.
// Each returns one line per fault ("Label1: 'Score' needs 40 x 13 px, has 35 x 13"), empty when
// the window reads.
#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace vantry::test {

// Captions whose text is wider or taller than their room, or runs out of a panel or window that
// cuts it off. Only what shows on the window is looked at.
QStringList captionsThatDoNotFit(QWidget *window);

// Captions whose text colour has less contrast with the pixels behind it than 4.5:1 (3:1 for bold
// text of 14 px and more), and grid headings and cells, entry boxes and lists whose text and
// background colours have less, and scroll bar arrows that stand out less than 3:1 from their
// buttons. Disabled controls are left out, as the guidelines leave them.
QStringList captionsHardToRead(QWidget *window);

// The contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace vantry::test
