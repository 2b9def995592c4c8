// The benchmark window: the sheet's score against the age levels.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmBench : public QDialog
{
    Q_OBJECT
public:
    explicit frmBench(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
