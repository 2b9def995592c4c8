#include "ui/monitor/frmHist.h"

#include "ui/app/Program.h"

namespace vantry {

frmHist::frmHist(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Roll History"));
    setModal(true);
}

} // namespace vantry
