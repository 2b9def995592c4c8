/*
 * Builds the Necromancy window on the shared discipline window, which takes the three path
 * captions, and fills its table from necro.csv during construction.
 */
#include "ui/combat/frmNecro.h"

namespace vantry {

frmNecro::frmNecro(Program &program)
    : DisciplineWindow(program, PathDiscipline::Necromancy, QStringLiteral("Necromancy"),
        { QStringLiteral("Sepulchre Path (Primary)"), QStringLiteral("The Bone Path"), QStringLiteral("The Ash Path") },
        7632)
{
    setObjectName(QStringLiteral("frmNecro"));
    GetNecro();
}

void frmNecro::GetNecro()
{
    readTable(QStringLiteral("necro.csv"));
}

} // namespace vantry
