// The Necromancy window: three path levels, the powers they give, the rituals of the primary path's
// level and the info text of a held power or chosen ritual. Its table is read from necro.csv when the
// window is loaded.
#pragma once

#include "ui/combat/DisciplinesWindow.h"

namespace vantry {

class Program;

class frmNecro : public DisciplineWindow
{
    Q_OBJECT
public:
    explicit frmNecro(Program &program);

    // Reads necro.csv from the program folder into NecroTable.
    void GetNecro();
};

} // namespace vantry
