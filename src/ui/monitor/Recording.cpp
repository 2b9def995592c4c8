// The recording switch ("Monitor"): a hidden box, ticked at start-up, that keeps rolls recorded.
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Colors.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>

namespace vantry {

namespace {
constexpr qint32 kRecordingBack = 0x0000C0;
} // namespace

void frmMain::Record_Click()
{
    QCheckBox *box = roller.Record;
    if (box->isChecked()) {
        setForeColor(box, kWhite);
        setBackColor(box, kRecordingBack);
        return;
    }
    setForeColor(box, storedColour(M, 0));
    P.combat().hide();
}

} // namespace vantry
