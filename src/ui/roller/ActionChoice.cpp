// Choosing an action: the combat panel it shows, the build of its pool, a discipline power's roll
// from its table row, and the keys of the action list and of the pool and difficulty boxes.
#include "ui/roller/RollerPart.h"

#include "core/text/Numbers.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace vantry {

namespace {

// Positions of the numbered entries in the sorted action list.
constexpr int kFirstAttack = 0, kLastAttack = 2, kDodge = 3, kSoakAggravated = 5, kSoakNormal = 6;

} // namespace

void RollerPart::setActionEntries(const std::vector<ListEntry> &entries)
{
    const QSignalBlocker quiet(cmbAct);
    cmbAct->clear();
    for (const ListEntry &e : entries)
        cmbAct->addItem(e.text, e.row);
    cmbAct->setCurrentIndex(-1);
}

void RollerPart::placePanel(QFrame *panel)
{
    setTwipsGeometry(panel, 4470, 0, 4400, 4545);
    // A panel covers the sheet page that stands in the same place.
    panel->setAutoFillBackground(true);
    panel->show();
    panel->raise();
}

void RollerPart::hidePanels()
{
    CombatPart &c = w.combat;
    for (QFrame *panel : {c.Frame11, c.Frame10, c.Frame5, c.fraCombat})
        panel->hide();
}

void RollerPart::cmbAct_Click()
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    const QString action = cmbAct->currentText();
    if (action == kFirearmAttack) {
        placePanel(c.Frame5);
        c.Frame11->hide();
        c.Frame10->hide();
        c.fraCombat->hide();
        chooseRememberedFirearm(w);
        M.PoolSpecs.clear();
        LoadDice();
    } else if (action == kMeleeAttack) {
        placePanel(c.Frame10);
        c.Frame11->hide();
        c.Frame5->hide();
        c.fraCombat->hide();
        chooseRememberedMeleeWeapon(w);
        M.PoolSpecs.clear();
        cmbM_Click(w);
    } else if (action == kBrawlAttack) {
        c.Frame10->hide();
        c.Frame11->hide();
        c.Frame5->hide();
        placePanel(c.fraCombat);
        M.PoolSpecs.clear();
        LoadDice();
    } else if (action == kDamageRoll) {
        c.Frame10->hide();
        placePanel(c.Frame11);
        c.Frame5->hide();
        c.fraCombat->hide();
        M.PoolSpecs.clear();
        LoadDice();
    } else if (action.contains(QLatin1String("Thaum"))) {
        pathRoll(M.ThaumTable.data(), kThaumRows);
    } else if (action.contains(QLatin1String("Necro"))) {
        pathRoll(M.NecroTable.data(), kNecroRows);
    } else {
        hidePanels();
        for (QLabel *d : c.Damge)
            d->clear();
        clearFirearmOptions(w);
        LoadDice();
    }
}

// A discipline power takes its row from the list entry it was chosen by, so a power whose name occurs
// in another power's entry never takes that entry over.
void RollerPart::pathRoll(const PathTableRow *rows, int rowCount)
{
    Module1 &M = w.M;
    M.HoldEvents = 1;
    Command4_Click();
    M.HoldEvents = 0;
    chkWP->setChecked(false);
    cmbBP->setCurrentIndex(-1);
    // "Specialized" and the specialties from the action before do not come along: only the power's
    // own traits tick the box again (their recount, in LoadThaum).
    setSpecialized(false);
    M.PoolSpecs.clear();

    bool isRow = false;
    const int row = cmbAct->currentData().toInt(&isRow);
    if (!isRow || row < 0 || row >= rowCount)
        return;
    const PathRollPlan plan = planPathRoll(rows[row]);
    Diff->setEditText(plan.difficulty);
    switch (plan.kind) {
    case PathRollPlan::Willpower:
        setDice(plainNumber(M.WPLeft));
        setFormulaText(willpowerRollText(M.WPLeft));
        break;
    case PathRollPlan::Traits: {
        QString formula = plan.formula;
        LoadThaum(formula);
        break;
    }
    case PathRollPlan::DifficultyOnly:
        return;
    }
    if (!plan.costs.isEmpty())
        appendFormulaText(plan.costs);
}

void RollerPart::cmbAct_KeyPress(int &keyAscii)
{
    // A position the list does not hold (it is filled at start-up) is not chosen.
    auto choose = [this](int position) {
        if (position < cmbAct->count())
            cmbAct->setCurrentIndex(position);
    };
    const int at = cmbAct->currentIndex();
    switch (keyAscii) {
    case kKeyEnter:
        keyAscii = 0;
        Command1_Click();
        DoEvents();
        break;
    case '1':
        keyAscii = 0;
        choose(at == kFirstAttack ? kFirstAttack + 1 : at == kFirstAttack + 1 ? kLastAttack : kFirstAttack);
        break;
    case '2':
        keyAscii = 0;
        choose(kDodge);
        break;
    case '4':
        keyAscii = 0;
        choose(at == kSoakAggravated ? kSoakNormal : kSoakAggravated);
        break;
    default:
        // Other keys go on to the list's own selection by typing, in the order they were typed.
        break;
    }
}

void RollerPart::cmbAct_KeyUp(int &keyCode) { keyCode = 0; }

void RollerPart::Dice_KeyPress(int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    cmbAct->setFocus(Qt::OtherFocusReason);
}

void RollerPart::Diff_KeyPress(int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    cmbAct->setFocus(Qt::OtherFocusReason);
}

} // namespace vantry
