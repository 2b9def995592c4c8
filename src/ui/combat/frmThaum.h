// The Thaumaturgy window: path levels, powers and rituals.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmThaum : public QDialog
{
    Q_OBJECT
public:
    explicit frmThaum(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
