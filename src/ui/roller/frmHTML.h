// The HTML post settings window.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmHTML : public QDialog
{
    Q_OBJECT
public:
    explicit frmHTML(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
