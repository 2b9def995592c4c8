/*
 * Sets up a bare dialog that has a caption and is not modal.
 */
#include "ui/sheet/frmSpec.h"

#include "ui/app/Program.h"

namespace vantry {

frmSpec::frmSpec(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Specialty"));
    setModal(false);
}

} // namespace vantry
