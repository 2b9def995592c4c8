// The face the graphical check boxes and options share: the normal or pressed picture (a plain face
// when there is none), a raised or sunken edge, and the caption centred in the caption colour (etched
// grey while the button is disabled), with a dotted frame while it has the keyboard focus.
#pragma once

#include <QPalette>
#include <QPixmap>

class QAbstractButton;

namespace vantry {

struct GraphicalFace
{
    bool down = false;   // ticked, selected or pressed: the pressed picture and a sunken edge
    bool greyed = false; // a greyed check box: sunken, but the normal face dithered
    QPalette::ColorRole caption = QPalette::ButtonText;
};

void paintGraphicalButton(QAbstractButton *button, const GraphicalFace &face, const QPixmap &normal,
                          const QPixmap &pressed);

} // namespace vantry
