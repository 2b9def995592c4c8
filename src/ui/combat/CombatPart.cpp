#include "ui/combat/CombatPart.h"

#include "ui/app/frmMain.h"
#include "ui/platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vantry {

CombatPart::CombatPart(frmMain &window) : w(window) { }

void CombatPart::build(QWidget *client)
{
    auto panel = [client](const char *name) {
        auto *f = new QFrame(client);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        setTwipsGeometry(f, 4470, 0, 4400, 4545);
        f->hide();
        return f;
    };
    fraCombat = panel("fraCombat");
    Frame5 = panel("Frame5");
    Frame10 = panel("Frame10");
    Frame11 = panel("Frame11");
    new QLabel(QStringLiteral("Firearms Select:"), Frame5);
    new QLabel(QStringLiteral("Melee Select:"), Frame10);
    OptMnr[0] = new QRadioButton(QStringLiteral("All"), fraCombat);
    setTwipsGeometry(OptMnr[0], 60, 60, 900, 255);
    List1 = new QListWidget(fraCombat);
    setTwipsGeometry(List1, 60, 400, 4200, 2400);
    List2 = new QListWidget(Frame10);
    setTwipsGeometry(List2, 60, 400, 4200, 2400);
    for (int i = 0; i < 3; ++i)
        Damge[i] = new QLabel(Frame11);
    for (int i = 0; i < 2; ++i)
        txtDam[i] = new QLineEdit(Frame11);
}

} // namespace vantry
