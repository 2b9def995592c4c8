// The Necromancy window: path levels, powers and rituals.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmNecro : public QDialog
{
    Q_OBJECT
public:
    explicit frmNecro(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
