#include "ui/combat/frmThaum.h"

#include "ui/app/Program.h"

namespace vantry {

frmThaum::frmThaum(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Thaumaturgy"));
    setModal(true);
}

} // namespace vantry
