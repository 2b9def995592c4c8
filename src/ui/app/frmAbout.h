// The About window: the program's picture, one line of text and "OK"; any key closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantry {

class Program;

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(Program &program, QWidget *parent = nullptr);
    QLabel *Image1 = nullptr;
    QLabel *lblText = nullptr;
    QPushButton *cmdOK = nullptr;
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Program &P;
};

} // namespace vantry
