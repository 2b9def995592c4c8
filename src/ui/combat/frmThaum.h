// The Thaumaturgy window: five path levels, the powers they give, the rituals of the primary path's
// level and the info text of a held power or chosen ritual. Its table is read from Thaum.csv when the
// window is loaded.
#pragma once

#include "ui/combat/DisciplinesWindow.h"

namespace vantry {

class Program;

class frmThaum : public DisciplineWindow
{
    Q_OBJECT
public:
    explicit frmThaum(Program &program);

    // Reads Thaum.csv from the program folder into ThaumTable.
    void GetThaum();
protected:
    // The text colour also on every label of the window, then the power labels.
    void giveColor(int index, qint32 color) override;
};

} // namespace vantry
