// The splash window shown while start-up runs; any key closes it early.
#pragma once

#include <QWidget>

class QLabel;

namespace vantry {

class Program;

class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(Program &program, QWidget *parent = nullptr);
    QLabel *Image1 = nullptr;
    QLabel *lblText = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Program &P;
};

// Shared by the splash and About windows: the picture of the window's design replaced by the
// program's picture file when it reads, and the window centred on the screen.
void loadSplashPicture(QLabel *image);
void centreOnScreen(QWidget *w);
// The program's picture file those windows show.
QString splashPictureFile();

} // namespace vantry
