/*
 * Creates the controls of the brawl, firearm, melee and damage panels and connects the weapon
 * lists. build makes four hidden frames on the same spot, fills them, passes the window to the
 * builders of the maneuvers and attack options, and connects the lists last. A choice in a
 * connected list then runs that list's Click handler with the window; a typed weapon name is first
 * turned into such a choice. The controls belong to their Qt parents, and the members only point
 * at them.
 */
#include "ui/combat/CombatPart.h"

#include "core/text/TextRules.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackOptions.h"
#include "ui/combat/AttackSteps.h"
#include "ui/combat/ManeuverPanels.h"
#include "ui/combat/Weapons.h"
#include "ui/platform/ComboBoxes.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/TextBoxes.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vantry {

namespace {

QLabel *caption(const QString &text, QWidget *panel, int left, int top, int width)
{
    auto *l = new QLabel(text, panel);
    setTwipsGeometry(l, left, top, width, 255);
    return l;
}

QComboBox *comboBox(QWidget *panel, const char *name, bool editable)
{
    auto *c = new QComboBox(panel);
    c->setObjectName(QString::fromLatin1(name));
    if (editable) {
        makeEditable(c, TypingCompletion::None);
        // Without this, Enter would add the typed text to the carried weapons as a new entry.
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    c->setMaxVisibleItems(20);
    return c;
}

// A list's Click: whenever an entry is chosen, by the user or by code; emptying the list runs none.
template <typename Handler> void onChoice(QComboBox *c, frmMain &w, Handler handler)
{
    // An emptied list reports index -1, which the test drops. Choosing the current entry again
    // changes no index and so runs no handler.
    QObject::connect(c, &QComboBox::currentIndexChanged, &w, [&w, handler](int index) {
        if (index >= 0)
            handler(w);
    });
}

// Text typed into a carried-weapon list that names one of its entries chooses that entry once the
// user leaves the list or presses Enter, as a choice from the drop-down does; other text chooses
// nothing.
void chooseTypedEntry(QComboBox *c)
{
    // Needs a list made editable, since lineEdit() is null otherwise.
    QObject::connect(c->lineEdit(), &QLineEdit::editingFinished, c, [c] {
        const QString typed = trimBlanks(c->currentText());
        if (typed.isEmpty())
            return;
        const int current = c->currentIndex();
        int named = -1;
        // The current entry is tried first because two entries can have the same text: with equal
        // entries 0 and 2 and 2 current, a plain scan would jump to 0 and run the handler for the
        // other weapon.
        if (current >= 0 && trimBlanks(c->itemText(current)) == typed)
            named = current;
        for (int k = 0; named < 0 && k < c->count(); ++k)
            if (trimBlanks(c->itemText(k)) == typed)
                named = k;
        if (named < 0)
            return;
        // For the entry already chosen, just its exact text is put back, blanks included, and no
        // handler runs.
        if (named != current)
            c->setCurrentIndex(named);
        else
            c->setEditText(c->itemText(named));
    });
}

} // namespace

CombatPart::CombatPart(frmMain &window)
    : w(window)
{
}

// To be run once: a second call would point the members at new controls while the first set lived
// on under client.
void CombatPart::build(QWidget *client)
{
    auto panel = [client](const char *name) {
        auto *f = new QFrame(client);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        setTwipsGeometry(f, 4470, 0, 4400, 4545);
        // A frame not hidden here would appear together with its parent, and the four cover each
        // other.
        f->hide();
        return f;
    };
    fraCombat = panel("fraCombat");
    Frame5 = panel("Frame5");
    Frame10 = panel("Frame10");
    Frame11 = panel("Frame11");
    caption(QStringLiteral("Firearms Select:"), Frame5, 60, 0, 2000);
    caption(QStringLiteral("Melee Select:"), Frame10, 60, 0, 2000);
    OptMnr[kAllManeuversGroup] = new GraphicalOption(QStringLiteral("All"), fraCombat);
    setTwipsGeometry(OptMnr[kAllManeuversGroup], 60, 60, 900, 255);
    List1 = new QListWidget(fraCombat);
    setTwipsGeometry(List1, 60, 400, 4200, 2400);
    for (int i = 0; i < 3; ++i)
        Damge[i] = new QLabel(Frame11);
    for (int i = 0; i < 2; ++i) {
        txtDam[i] = new QLineEdit(Frame11);
        makeTextBox(txtDam[i]);
    }

    // Firearm panel: the firearm across the top, its calibre and load side by side below it.
    cmbW = comboBox(Frame5, "cmbW", true);
    setTwipsGeometry(cmbW, 60, 285, 4260, 345);
    list3 = comboBox(Frame5, "list3", false);
    setTwipsGeometry(list3, 60, 690, 2085, 345);
    list4 = comboBox(Frame5, "list4", false);
    // The two columns end at 2235 + 2085 = 4320, the right edge of cmbW above them (60 + 4260).
    setTwipsGeometry(list4, 2235, 690, 2085, 345);

    // Melee panel: the weapon, then either the maneuver list or the aiming boxes in its place.
    lblMeleeWeapon = caption(QStringLiteral(" Weapon:"), Frame10, 60, 330, 840);
    cmbM = comboBox(Frame10, "cmbM", true);
    setTwipsGeometry(cmbM, 900, 285, 3420, 345);
    Label1_22 = caption(QStringLiteral("Maneuver:"), Frame10, 60, 720, 1200);
    chkMm[MeleeAimingCheck] = new GraphicalCheck(QStringLiteral("Aiming"), Frame10);
    chkMm[MeleeAimingCheck]->setObjectName(QStringLiteral("chkMm_0"));
    chkMm[MeleeAimingCheck]->setToolTip(QStringLiteral("Add Perception to Dice Pool"));
    setTwipsGeometry(chkMm[MeleeAimingCheck], 60, 690, 1300, 315);
    chkMm[MeleeTargetingCheck] = new GraphicalCheck(QStringLiteral("Targeting"), Frame10);
    chkMm[MeleeTargetingCheck]->setObjectName(QStringLiteral("chkMm_1"));
    chkMm[MeleeTargetingCheck]->setToolTip(QStringLiteral("Add 2 to Diff"));
    chkMm[MeleeTargetingCheck]->setEnabled(false);
    setTwipsGeometry(chkMm[MeleeTargetingCheck], 1450, 690, 1500, 315);
    // The boxes share the row of the "Maneuver:" caption, so they start hidden while the caption
    // shows.
    for (QCheckBox *box : chkMm)
        box->hide();
    List2 = new QListWidget(Frame10);
    setTwipsGeometry(List2, 60, 1020, 4260, 2100);

    buildBrawlPanel(w);
    buildMeleePanel(w);
    buildAttackOptions(w);

    // Connected after the builders have run, so changes made to these lists until then reach no
    // handler.
    onChoice(cmbW, w, cmbW_Click);
    onChoice(list3, w, list3_Click);
    onChoice(list4, w, list4_Click);
    onChoice(cmbM, w, cmbM_Click);
    chooseTypedEntry(cmbW);
    chooseTypedEntry(cmbM);
}

} // namespace vantry
