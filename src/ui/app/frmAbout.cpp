/*
 * Builds the About box once, in its constructor, and leaves it by one path: a click on "OK" and a
 * key press that reaches the window both end in cmdOK_Click, so the next request for the window
 * makes a new one.
 */
#include "ui/app/frmAbout.h"

#include "ui/app/Program.h"
#include "ui/app/frmSplash.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vantry {

frmAbout::frmAbout(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), P(program)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setFixedSize(twips(5160), twips(3576));
    setBackColor(this, kBlack);
    Image1 = new QLabel(this);
    // The picture starts outside the window and is cut at the top and left; its lower edge lies at
    // 3384 - 660 = 2724, above "OK" at 2910.
    setTwipsGeometry(Image1, -660, -660, 5280, 3384);
    lblText = new QLabel(QStringLiteral("Ombrel's Vantry - for the players of VtM"), this);
    setTwipsGeometry(lblText, 210, 3270, 4700, 210);
    lblText->setFont(designFont(QStringLiteral("Tahoma"), 8.4));
    setForeColor(lblText, 0x0080CEF0);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    setTwipsGeometry(cmdOK, 2175, 2910, 705, 300);
    cmdOK->setFont(designFont(QStringLiteral("Tahoma"), 8.4, true));
    // The black ground is the window's alone: "OK" keeps the desktop's button face and text.
    setBackColor(cmdOK, kSysButtonFace);
    cmdOK->setAutoFillBackground(false);
    setForeColor(cmdOK, kSysButtonText);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Form_Load
    loadSplashPicture(Image1);
    centreOnScreen(this);
}

void frmAbout::cmdOK_Click()
{
    // Ends the exec() begun by the main window's Help menu before the window is unloaded.
    done(QDialog::Accepted);
    P.unloadAbout();
}

void frmAbout::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    cmdOK_Click();
}

} // namespace vantry
