// The captions other parts of the window file on the sheet: the combat panels' "Roll Initiative"
// labels, which share the sheet's label handler with the quick-roll captions.
#include "ui/sheet/SheetPart.h"

#include "ui/app/frmMain.h"
#include "ui/platform/ControlEvents.h"

#include <QLabel>

namespace vantry {

bool SheetPart::fileInitiativeCaption(int slot, QLabel *caption)
{
    if (slot < 0 || slot >= int(Label1.size()) || Label1[size_t(slot)])
        return false;
    Label1[size_t(slot)] = caption;
    ControlEvents::on(caption).click = [this, slot] { w.roller.Label1_Click(slot); };
    return true;
}

} // namespace vantry
