#include "ui/roller/frmHTML.h"

#include "ui/app/Program.h"

namespace vantry {

frmHTML::frmHTML(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("HTML Settings"));
    setModal(true);
}

} // namespace vantry
