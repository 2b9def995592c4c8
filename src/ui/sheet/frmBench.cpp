#include "ui/sheet/frmBench.h"

#include "ui/app/Program.h"

namespace vantry {

frmBench::frmBench(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("Benchmark"));
    setModal(true);
}

} // namespace vantry
