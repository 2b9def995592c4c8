#include "ui/monitor/frmCombat.h"

#include "ui/app/Program.h"

namespace vantry {

frmCombat::frmCombat(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Monitor"));
    setModal(false);
}

} // namespace vantry
