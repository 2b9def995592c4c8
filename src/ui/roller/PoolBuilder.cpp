// Building the dice pool: the full build for the chosen action, a path power's build, the recount of
// the picks, the pick handlers of the sheet's traits, custom abilities and disciplines, the health
// levels, and Reset. Each handler that code runs by setting a control (a tick, a selection) is the
// same one a user's click runs; HoldEvents and KeepFocus hold back the recount and the focus move.
#include "ui/roller/RollerPart.h"

#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/platform/Colors.h"
#include "ui/platform/KeyCodes.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace vantry {

namespace {

constexpr qint32 kPickedBack = 128; // dark red

} // namespace

// An unchanged pool leaves the box alone, since setting the text again would move the cursor and
// drop the selection in it.
void RollerPart::setDice(const QString &text)
{
    if (Dice->currentText() != text)
        Dice->setEditText(text);
}

// The label is more than a display: readRollInput takes the formula of the roll from Text2, so a
// change to m_formula that is not followed by this call never reaches the roll.
void RollerPart::showFormula()
{
    Text2->setText(m_formula.text());
}

void RollerPart::setFormulaText(const QString &text)
{
    m_formula.setText(text);
    showFormula();
}

void RollerPart::appendFormulaText(const QString &text)
{
    m_formula.appendText(text);
    showFormula();
}

void RollerPart::clearFormula()
{
    m_formula.clear();
    showFormula();
}

void RollerPart::showPick(QLineEdit *name, bool picked)
{
    showForeColor(name, picked ? kWhite : storedColour(w.M, 0));
    showBackColor(name, picked ? kPickedBack : storedColour(w.M, 2));
}

// The penalty is read from the option's Tag property, which layOut fills from the health level
// table. With no level selected the penalty is 0 and the level name empty.
void RollerPart::readHealthLevel()
{
    const int level = optHealthGroup.selected();
    if (level < 0) {
        w.M.WoundPenalty = 0;
        w.M.WoundLevel.clear();
        return;
    }
    w.M.WoundPenalty = rating(optHealth[size_t(level)]->property("Tag").toString());
    w.M.WoundLevel = optHealth[size_t(level)]->text();
}

void RollerPart::startBuild()
{
    w.M.PoolSum = 0;
    readHealthLevel();
    Check1[SpecializedBox]->setChecked(false);
}

// Each tick runs the box's handler (its term, and a recount outside the attacks); each discipline is
// picked by its click handler.
void RollerPart::takePicks(const WordsPool &pool)
{
    // Ticking a box that is already ticked signals nothing, so a trait is never added twice.
    // TxtS_Click toggles, so a discipline that is already picked must be skipped or it would be
    // unpicked.
    for (const PoolPick &pick : pool.picks) {
        if (pick.kind == PoolPick::Trait)
            w.sheet.Chk1[size_t(pick.index)]->setChecked(true);
        else if (!m_disciplinePicked[size_t(pick.index)])
            TxtS_Click(pick.index);
    }
}

// Rebuilds the pool from the chosen action: the old picks are reset, the action's own are taken,
// the attack steps adjust the result, and the wound penalty and the difficulty bounds come last.
// The picks run handlers that write the dice box themselves, so the order of these steps matters.
void RollerPart::LoadDice()
{
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    startBuild();

    const QString action = cmbAct->currentText();
    const ActionPlan plan = planAction(M.Tables, action);
    if (plan.row >= 0)
        Diff->setEditText(plan.difficulty);

    // While HoldEvents is 1, Reset keeps the action that is being built selected, and the boxes it
    // unticks do not each start a recount.
    M.HoldEvents = 1;
    Command4_Click();
    M.HoldEvents = 0;
    M.PoolSum = 0;
    Check1[SpecializedBox]->setChecked(false);
    M.PoolSpecs.clear();

    const WordsPool pool = poolFromWords(plan.words, s.values(poolReading(PoolWords::Action)), PoolWords::Action);
    takePicks(pool);
    if (pool.specialized)
        Check1[SpecializedBox]->setChecked(true);
    // A tick in takePicks may have run GetDice, which stores its own specialties and dice count,
    // so the action's values are written after the picks.
    M.PoolSpecs = pool.poolSpecs;
    M.PoolSum = pool.sum;

    setDice(plainNumber(M.PoolSum)); // the extra dice count 0
    M.ActionText.clear();
    // The permanent willpower rating replaces the sum instead of adding to it. A quick roll on the
    // willpower label uses the points left instead.
    if (action.contains(QLatin1String("Willpower")))
        setDice(plainNumber(rating(s.TxtV[WillpowerBox]->text())));

    // The four tests are independent, not alternatives: the damage roll and the firearm attack
    // must match the whole name, while Brawl and Melee match any action whose name contains the
    // word.
    if (action == kDamageRoll)
        damageRollStep(w);
    if (action.contains(QLatin1String("Brawl")))
        brawlStep(w);
    if (action.contains(QLatin1String("Melee")))
        meleeStep(w);
    if (action == kFirearmAttack)
        firearmStep(w);

    // The penalty is taken from the text in the box, not from M.PoolSum, so it also applies to a
    // pool that the willpower rating or an attack step has replaced.
    setDice(lessPenalty(Dice->currentText(), M.WoundPenalty));
    Diff->setEditText(boundDifficulty(Diff->currentText()));

    if (action == kFirearmAttack && M.HoldEvents == 0) {
        w.combat.Frame5->show();
        chooseFirstFirearm(w);
    } else if (M.KeepFocus != 1) {
        w.focusActionList();
    }
    M.HoldEvents = 0;
}

// Builds the pool of a path power. The formula goes both ways: its roll keys are split off to make
// the pool, and the caller gets the rest back. No reset runs here, so picks made earlier stay
// marked, and HoldEvents is 0 on return whatever it was before.
void RollerPart::LoadThaum(QString &formula)
{
    Module1 &M = w.M;
    startBuild();

    PathKeys split = pathRollKeys(formula);
    formula = split.rest;
    M.PoolSum = 0;
    M.PoolSpecs.clear();
    const WordsPool pool
        = poolFromWords(split.keys, w.sheet.values(poolReading(PoolWords::PathPower)), PoolWords::PathPower);
    takePicks(pool);
    // Each discipline picked above has already added its rating to the dice box; writing the sum
    // replaces that count, so nothing is counted twice.
    M.PoolSum = pool.sum;
    setDice(plainNumber(M.PoolSum));
    M.ActionText.clear();
    setDice(lessPenalty(Dice->currentText(), M.WoundPenalty));
    w.focusActionList();
    M.HoldEvents = 0;
}

// Counts the pool afresh from the ticked traits, the picked custom abilities and disciplines and
// the health level. A dice count typed by hand is therefore lost. The formula and M.PoolSum are
// left as they are.
void RollerPart::GetDice()
{
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    M.WoundPenalty = 0;
    M.WoundLevel.clear();
    Check1[SpecializedBox]->setChecked(false);
    M.PoolSpecs.clear();
    readHealthLevel();

    PoolPicks picks;
    // A box whose page is not made yet is not ticked; reading it makes no page.
    for (int i = 0; i < kTraitBoxCount; ++i) {
        const QCheckBox *box = s.Chk1.existing()[size_t(i)];
        picks.ticked[size_t(i)] = box && box->isChecked();
    }
    picks.customPicked = m_customPicked;
    picks.disciplinePicked = m_disciplinePicked;
    picks.woundPenalty = M.WoundPenalty;
    const Recount r = recount(s.values(recountReading(picks)), picks);
    if (r.specialized)
        Check1[SpecializedBox]->setChecked(true);
    M.PoolSpecs = r.poolSpecs;
    setDice(plainNumber(r.dice));
}

// The formula term is the box's tooltip followed directly by the rating. It is filed under the
// trait's index, so unticking finds it even when the rating was edited in the meantime.
void RollerPart::Chk1_Click(int index)
{
    if (index < 0 || index >= kTraitBoxCount)
        return;
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    QCheckBox *box = s.Chk1[size_t(index)];
    if (box->isChecked()) {
        showCaptionColor(box, kWhite);
        m_formula.add(index, box->toolTip() + trimBlanks(s.Txt[size_t(index)]->text()));
    } else {
        showCaptionColor(box, storedColour(M, 0));
        m_formula.remove(index);
    }
    showFormula();
    // The attack entries' traits are counted by their panels, not by the recount.
    const int at = cmbAct->currentIndex();
    // With no action selected the index is -1 and a tick does recount, as it does from entry 3 on.
    if (M.HoldEvents == 0 && (at < 0 || at > 2))
        GetDice();
}

void RollerPart::Check1_Click(int index)
{
    if (index < 0 || index >= int(Check1.size()))
        return;
    QCheckBox *box = Check1[size_t(index)];
    showCaptionColor(box, box->isChecked() ? kWhite : kBlack);
    w.focusActionList();
}

void RollerPart::TxtA_DblClick(int index)
{
    if (index < 0 || index >= kCustomAbilityCount)
        return;
    SheetPart &s = w.sheet;
    QLineEdit *name = s.TxtA[size_t(index)];
    if (trimBlanks(name->text()).isEmpty())
        return;
    // Custom abilities continue the numbering of the traits: ability 0 has its rating in
    // Txt[kFirstCustomTrait], and the same number is the key of its formula term.
    const int trait = kFirstCustomTrait + index;
    if (!m_customPicked[size_t(index)]) {
        m_customPicked[size_t(index)] = true;
        showPick(name, true);
        m_formula.add(trait, name->text() + trimBlanks(s.Txt[size_t(trait)]->text()));
        showFormula();
        w.focusActionList();
    } else {
        m_customPicked[size_t(index)] = false;
        showPick(name, false);
        m_formula.remove(trait);
        showFormula();
        // The box selects the double-clicked word after this handler; take that away too.
        name->deselect();
        QTimer::singleShot(0, name, [name] { name->deselect(); });
    }
    // Unlike a trait box, this recounts for the attack entries too and does not look at
    // HoldEvents.
    GetDice();
}

// Toggles a discipline by adding its rating to the dice box or taking it off, without a recount,
// so a count typed by hand is kept. With 5 dice and a rating of 3, the first click gives 8 and the
// second gives 5 again. A line without a name cannot be picked.
void RollerPart::TxtS_Click(int index)
{
    if (index < 0 || index >= kDisciplineCount)
        return;
    Module1 &M = w.M;
    // This discipline's line and, for the Potence rule, those of the others picked.
    std::array<bool, kDisciplineCount> lines = m_disciplinePicked;
    lines[size_t(index)] = true;
    const SheetValues sheet = w.sheet.values(potenceReading(lines));
    const QString &nameText = sheet.TxtS[size_t(index)];
    const QString &ratingText = sheet.TxtS1[size_t(index)];
    if (trimBlanks(nameText).isEmpty())
        return;
    QLineEdit *name = w.sheet.TxtS[size_t(index)];
    const qint16 points = rating(ratingText);
    const int owner = PoolFormula::disciplineOwner(index);
    if (!m_disciplinePicked[size_t(index)]) {
        m_disciplinePicked[size_t(index)] = true;
        m_formula.add(owner, nameText + trimBlanks(ratingText));
        showPick(name, true);
        setDice(plainNumber(addClamped(rating(Dice->currentText()), points)));
    } else {
        m_disciplinePicked[size_t(index)] = false;
        showPick(name, false);
        setDice(plainNumber(addClamped(rating(Dice->currentText()), -qint32(points))));
        m_formula.remove(owner);
    }
    // This comes after the flag has changed, so the Potence rule sees the picks as they stand
    // after the click.
    M.PotenceRating = potenceAfterPick(sheet, m_disciplinePicked, index, M.PotenceRating);
    showFormula();
}

void RollerPart::optHealth_Click(int index)
{
    for (int i = 0; i < kHealthLevelCount; ++i)
        showCaptionColor(optHealth[size_t(i)], i == index ? kWhite : storedColour(w.M, 0));
    if (w.M.HoldEvents != 1)
        GetDice();
    w.focusActionList();
}

// Clicking can only move the choice from one level to another; the double-click is the way back to
// no level, and so to no penalty.
void RollerPart::optHealth_DblClick(int)
{
    optHealthGroup.clear();
    for (QRadioButton *level : optHealth)
        showCaptionColor(level, storedColour(w.M, 0));
    if (w.M.HoldEvents != 1)
        GetDice();
    w.focusActionList();
}

void RollerPart::TxtD_KeyPress(int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    GetDice();
    w.focusActionList();
}

void RollerPart::Command4_Click()
{
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    cmbBP->setCurrentIndex(-1);
    cmbBP1->setCurrentIndex(-1);
    for (QCheckBox *box : s.Chk1)
        box->setChecked(false);
    // Deselecting the action runs cmbAct_Click. LoadDice holds events so that its own action
    // survives the reset.
    if (cmbAct->count() > 0 && M.HoldEvents == 0)
        cmbAct->setCurrentIndex(-1);
    chkWP->setChecked(false);
    for (int k = 0; k < kCustomAbilityCount; ++k) {
        m_customPicked[size_t(k)] = false;
        showPick(s.TxtA[size_t(k)], false);
    }
    optHealthGroup.clear();
    for (QRadioButton *level : optHealth)
        showCaptionColor(level, storedColour(M, 0));
    // Going through the click handler also takes the rating off the dice box and updates the
    // Potence rating, which clearing the flag alone would not do.
    for (int k = 0; k < kDisciplineCount; ++k) {
        if (m_disciplinePicked[size_t(k)])
            TxtS_Click(k);
        // A picked discipline whose name was emptied since is no longer in the pool either.
        m_disciplinePicked[size_t(k)] = false;
        showPick(s.TxtS[size_t(k)], false);
    }
    // This must come last: the custom abilities above were unpicked by their flags alone, so their
    // terms are still in the formula until now.
    clearFormula();
}

} // namespace vantry
