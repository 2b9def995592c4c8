// The specialty box: loaded at start-up and hidden again; no routine shows it.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmSpec : public QDialog
{
    Q_OBJECT
public:
    explicit frmSpec(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
