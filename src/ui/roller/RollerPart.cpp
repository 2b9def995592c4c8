#include "ui/roller/RollerPart.h"

#include "ui/app/frmMain.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vantry {

RollerPart::RollerPart(frmMain &window) : w(window) { }

void RollerPart::build(QWidget *client)
{
    auto *caption = new QLabel(QStringLiteral("Action:"), client);
    setTwipsGeometry(caption, 90, 2130, 700, 225);
    cmbAct = new QComboBox(client);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    cmbAct->setMaxVisibleItems(20);
    setTwipsGeometry(cmbAct, 800, 2100, 2100, 300);

    auto *diceCaption = new QLabel(QStringLiteral("Dice Pool:"), client);
    setTwipsGeometry(diceCaption, 2950, 2130, 450, 225);
    Dice = new QComboBox(client);
    Dice->setEditable(true);
    setTwipsGeometry(Dice, 3400, 2100, 650, 300);
    auto *diffCaption = new QLabel(QStringLiteral("Diff:"), client);
    setTwipsGeometry(diffCaption, 2950, 2460, 450, 225);
    Diff = new QComboBox(client);
    Diff->setEditable(true);
    setTwipsGeometry(Diff, 3400, 2430, 650, 300);
    for (int i = 2; i <= 25; ++i)
        Dice->addItem(QString::number(i));
    for (int i = 1; i <= 10; ++i)
        Diff->addItem(QString::number(i));

    Text2 = new QLabel(client);
    Text2->setObjectName(QStringLiteral("Text2"));
    setTwipsGeometry(Text2, 90, 2460, 2800, 225);

    static const char *const healthCaptions[6] = {"Bruised", "Hurt", "Injured", "Wounded", "Mauled", "Crippled"};
    for (int i = 0; i < 6; ++i) {
        optHealth[i] = new QRadioButton(QString::fromLatin1(healthCaptions[i]), client);
        setTwipsGeometry(optHealth[i], 90 + (i % 3) * 1400, 2800 + (i / 3) * 270, 1380, 255);
        optHealthGroup.add(optHealth[i]);
    }

    cmbBP = new QComboBox(client);
    cmbBP->setToolTip(QStringLiteral("How many BPs you wanna use?"));
    setTwipsGeometry(cmbBP, 90, 3400, 700, 300);
    cmbBP1 = new QComboBox(client);
    cmbBP1->setToolTip(QStringLiteral("What you using BPs for?"));
    setTwipsGeometry(cmbBP1, 850, 3400, 1700, 300);
    chkShow = new QCheckBox(QStringLiteral("Show Rolls"), client);
    chkShow->setToolTip(QStringLiteral("Show the dice rolled."));
    setTwipsGeometry(chkShow, 2700, 3400, 1400, 255);

    Results = new QPlainTextEdit(client);
    Results->setObjectName(QStringLiteral("Results"));
    Results->setReadOnly(false);
    setTwipsGeometry(Results, 90, 4650, 8780, 1150);

    Text1 = new QPlainTextEdit(client);
    Text1->setToolTip(QStringLiteral("Double-click to Copy to the Clipboard"));
    Text1->hide();
    Record = new QCheckBox(QStringLiteral("Monitor"), client);
    Record->hide();

    ControlEvents::on(cmbAct).keyPress = [this](int &k) { cmbAct_KeyPress(k); };
}

void RollerPart::cmbAct_KeyPress(int &keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        Command1_Click();
    }
}

void RollerPart::cmbAct_Click() { }

void RollerPart::Command1_Click() { }

} // namespace vantry
