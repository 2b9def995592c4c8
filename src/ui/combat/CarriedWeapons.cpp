// The carried weapons on the combat panels: choosing a firearm fills its calibres and loads, choosing
// a melee weapon shows the maneuver list or the aiming boxes; the attack actions' return to the
// remembered choice; and the lists as the sheet file and the blank sheet set them.
#include "core/combat/WeaponChoice.h"
#include "core/text/TextRules.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/combat/Weapons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace vantry {

namespace {

// Runs the pool builder with KeepFocus raised and lowers it again afterwards. The value before the
// call is not restored: it is 0 on return.
void buildKeepingFocus(frmMain &w)
{
    w.M.KeepFocus = 1;
    w.roller.LoadDice();
    w.M.KeepFocus = 0;
}

// Leaves the list with no choice. Qt selects the first entry added to an empty combo box, and a
// later setCurrentIndex(0) would then be no change and run no handler. Callers block the list's
// signals while it fills.
void fillAmmoList(QComboBox *list, const std::vector<ListEntry> &entries)
{
    list->clear();
    list->addItem(QStringLiteral("<None>"), -1);
    for (const ListEntry &e : entries)
        list->addItem(e.text, e.row);
    list->setCurrentIndex(-1);
}

// Gives -1 both for "<None>", whose data is -1, and for a list without a choice, whose data does
// not convert to a number.
int entryRow(const QComboBox *list)
{
    bool ok = false;
    const int row = list->currentData().toInt(&ok);
    return ok ? row : -1;
}

// Selects an entry from code; an index outside -1 .. last entry changes nothing.
int choose(QComboBox *list, int index)
{
    // With three entries, -1 to 2 are accepted and 3 is ignored. Choosing the entry that is
    // already current sends no signal, so its handler does not run.
    if (index >= -1 && index < list->count())
        list->setCurrentIndex(index);
    return list->currentIndex();
}

// Replaces the entries without running the weapon handlers. The index and the edit text are reset
// because Qt would otherwise choose the first entry added.
void setItems(QComboBox *list, const QStringList &items)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->clearEditText();
}

QStringList items(const QComboBox *list)
{
    QStringList out;
    out.reserve(list->count());
    for (int k = 0; k < list->count(); ++k)
        out << list->itemText(k);
    return out;
}

} // namespace

// Order matters: build with the old ammunition, fill both lists silently, remember the firearm,
// then choose "<None>" in each list. Those two choices run list3_Click and list4_Click, so the
// pool is built three times and the last build sees the new firearm with no special ammunition.
void cmbW_Click(frmMain &w)
{
    CombatPart &c = w.combat;
    const int index = c.cmbW->currentIndex();
    const QString item = index >= 0 ? c.cmbW->itemText(index) : c.cmbW->currentText();
    const QString cls = firearmClass(item);

    // This build still sees the former calibre and load; choosing "<None>" below builds again.
    buildKeepingFocus(w);

    const AmmoChoices choices = ammoChoices(w.M.Tables, cls);
    {
        // The blockers end with this block; if they lasted longer, the choices of entry 0 below
        // would not reach the handlers.
        const QSignalBlocker quiet3(c.list3), quiet4(c.list4);
        fillAmmoList(c.list3, choices.calibres);
        fillAmmoList(c.list4, choices.loads);
    }
    w.M.FirearmIndex = qint16(index);
    c.list3->setCurrentIndex(0);
    c.list4->setCurrentIndex(0);
}

void list3_Click(frmMain &w)
{
    CombatPart &c = w.combat;
    // The row number alone does not say which table it belongs to; the weapon's text decides
    // whether it is read as shotgun ammunition.
    c.list3->setToolTip(calibreToolTip(w.M.Tables, entryRow(c.list3), readsShotgunAmmunition(c.cmbW->currentText())));
    buildKeepingFocus(w);
}

void list4_Click(frmMain &w)
{
    CombatPart &c = w.combat;
    c.list4->setToolTip(loadToolTip(w.M.Tables, entryRow(c.list4), readsShotgunAmmunition(c.cmbW->currentText())));
    buildKeepingFocus(w);
}

void cmbM_Click(frmMain &w)
{
    CombatPart &c = w.combat;
    const QString text = c.cmbM->currentText();
    // The kind is read from the item's text. Aiming boxes and maneuver list share one place on the
    // panel, so each branch hides what the other shows.
    if (containsText(text, u"Range") || containsText(text, u"Throw")) {
        c.chkMm[MeleeAimingCheck]->show();
        c.chkMm[MeleeTargetingCheck]->show();
        c.Label1_22->hide();
        c.List2->hide();
        // Unlike buildKeepingFocus, the flag stays raised through MeleeManeuver as well and is
        // lowered once, after both branches.
        w.M.KeepFocus = 1;
        w.roller.LoadDice();
        MeleeManeuver(w, QStringLiteral("Aim"));
    } else {
        // Unticked as well as hidden, so a hand weapon does not inherit the aim of a thrown one.
        for (QCheckBox *box : c.chkMm) {
            box->setChecked(false);
            box->hide();
        }
        c.Label1_22->show();
        c.List2->show();
        w.M.KeepFocus = 1;
        w.roller.LoadDice();
        // Without a current maneuver only the general build has run.
        if (const QListWidgetItem *maneuver = c.List2->currentItem())
            MeleeManeuver(w, maneuver->text());
    }
    w.M.KeepFocus = 0;
    w.M.MeleeIndex = qint16(c.cmbM->currentIndex());
}

void chooseFirstFirearm(frmMain &w)
{
    QComboBox *list = w.combat.cmbW;
    if (list->count() > 0 && list->currentIndex() < 0) {
        // This runs cmbW_Click, which builds again. The index is then no longer negative, so a
        // further call from that build does nothing.
        list->setCurrentIndex(0);
        w.M.FirearmIndex = qint16(list->currentIndex());
    }
}

// A remembered -1 deselects the weapon, and a position beyond the present list leaves the choice
// as it is.
void chooseRememberedFirearm(frmMain &w)
{
    if (w.combat.cmbW->count() > 0)
        choose(w.combat.cmbW, w.M.FirearmIndex);
}

void chooseRememberedMeleeWeapon(frmMain &w)
{
    if (w.combat.cmbM->count() > 0)
        choose(w.combat.cmbM, w.M.MeleeIndex);
}

QStringList carriedFirearms(const frmMain &w)
{
    return items(w.combat.cmbW);
}
QStringList carriedMeleeWeapons(const frmMain &w)
{
    return items(w.combat.cmbM);
}

void setCarriedWeapons(frmMain &w, const QStringList &firearms, const QStringList &meleeWeapons)
{
    setItems(w.combat.cmbW, firearms);
    setItems(w.combat.cmbM, meleeWeapons);
}

void clearCarriedWeapons(frmMain &w)
{
    setCarriedWeapons(w, {}, {});
}

// Returns the position in effect afterwards, which differs from the one asked for when that was
// out of range.
int chooseFirearm(frmMain &w, int index)
{
    return choose(w.combat.cmbW, index);
}
int chooseMeleeWeapon(frmMain &w, int index)
{
    return choose(w.combat.cmbM, index);
}

} // namespace vantry
