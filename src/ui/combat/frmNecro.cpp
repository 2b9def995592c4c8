#include "ui/combat/frmNecro.h"

#include "ui/app/Program.h"

namespace vantry {

frmNecro::frmNecro(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Necromancy"));
    setModal(true);
}

} // namespace vantry
