#include "ui/combat/frmWeap.h"

#include "ui/app/Program.h"

namespace vantry {

frmWeap::frmWeap(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Weapons"));
    setModal(true);
}

} // namespace vantry
