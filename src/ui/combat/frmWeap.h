// The weapons window: the firearm and melee weapon grids and the weapon choice.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmWeap : public QDialog
{
    Q_OBJECT
public:
    explicit frmWeap(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
