// The face the graphical check boxes and options share: the normal or pressed picture (a plain face
// when there is none), a raised or sunken edge, and the caption centred, in the window text colour
// over the normal picture (the window's background) and in the button text colour on a plain or
// pressed face (etched grey while the button is disabled), with a dotted frame while it has the
// keyboard focus.
#pragma once

#include <QPixmap>

class QAbstractButton;

namespace vantry {

struct GraphicalFace
{
    bool down = false;   // ticked, selected or pressed: the pressed picture and a sunken edge
    bool greyed = false; // a greyed check box: sunken, but the normal face dithered
};

void paintGraphicalButton(QAbstractButton *button, const GraphicalFace &face, const QPixmap &normal,
                          const QPixmap &pressed);

} // namespace vantry
