// The Roll History window: past rolls, latest first.
#pragma once

#include <QDialog>

namespace vantry {

class Program;

class frmHist : public QDialog
{
    Q_OBJECT
public:
    explicit frmHist(Program &program, QWidget *parent = nullptr);

private:
    Program &P;
};

} // namespace vantry
