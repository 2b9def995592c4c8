// The Monitor window: one row per character followed through roll codes.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmCombat : public QDialog
{
    Q_OBJECT
public:
    explicit frmCombat(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
