// The brawl panel: group buttons filtering the maneuver list, and a chosen maneuver summed into the
// panel's boxes from the character's ratings.
#include "ui/combat/ManeuverPanels.h"

#include "core/combat/Maneuvers.h"
#include "core/roller/SortedLists.h"
#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/combat/ManeuverPanelParts.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vantry {

namespace {

// The position of a caption is its group number: it becomes the index of the button in OptMnr and
// the group handed to brawlManeuverEntries. A new caption or another order therefore changes which
// maneuvers a button lists, and kEvasionsGroup (10) must go on naming the last one.
constexpr const char *kGroupCaptions[BrawlGroupCount] = { "All", "Athletics", "Punch", "Kick", "Throw", "Grab",
    "Aerial Moves", "Tooth/Claw", "Do", "Block/ Dodge", "Evasions" };
// Three columns of group buttons; the longest captions stand in the first.
constexpr int kGroupLeft[3] = { 90, 1740, 3240 };
// Each width ends where the next column starts: 90 + 1650 = 1740 and 1740 + 1500 = 3240. The last
// column ends at 4190, inside the frame's 4280.
constexpr int kGroupWidth[3] = { 1650, 1500, 950 };

} // namespace

// Needs fraCombat, List1, the "All" button and the damage captions, which CombatPart::build makes
// before calling it. Controls that exist already are moved into the new frame; the others are
// created here.
void buildBrawlPanel(frmMain &w)
{
    CombatPart &c = w.combat;
    QWidget *panel = c.fraCombat;

    auto *frame = new QGroupBox(QStringLiteral("Brawl Maneuvers"), panel);
    frame->setObjectName(QStringLiteral("Frame4"));
    setTwipsGeometry(frame, 60, 0, 4280, 2430);
    for (int i = 0; i < BrawlGroupCount; ++i) {
        // A reference into the array, so a button created below is stored at once. Slot 0 is
        // already filled by CombatPart::build and is reused.
        QRadioButton *&button = c.OptMnr[size_t(i)];
        if (!button)
            button = new GraphicalOption(frame);
        // Qt hides a widget when its parent is set, so the show() at the end of the loop is needed
        // even for a button that was visible before.
        button->setParent(frame);
        button->setText(QString::fromLatin1(kGroupCaptions[i]));
        button->setObjectName(QStringLiteral("OptMnr_%1").arg(i));
        // Filled row by row: i = 4 gives column 1, row 1, so left 1740 and top 225 + 240 = 465.
        // The last button, i = 10, stands in row 3 at 945 and ends at 1185, just above the list's
        // caption at 1200.
        setTwipsGeometry(button, kGroupLeft[i % 3], 225 + (i / 3) * 240, kGroupWidth[i % 3], 240);
        button->show();
        ControlEvents::on(button).mouseDown = [&w, i](int, int, int, int) { OptMnr_MouseDown(w, i); };
    }
    c.OptMnr[kEvasionsGroup]->setToolTip(QStringLiteral("Garou only - Sidestep attack"));
    captionLabel(frame, QStringLiteral("Brawl Maneuver"), 90, 1200, 2000);
    c.List1->setParent(frame);
    c.List1->setObjectName(QStringLiteral("List1"));
    setTwipsGeometry(c.List1, 90, 1425, 4100, 930);
    c.List1->show();
    // The choice is the selected entry: the focus may make an entry current without choosing it.
    QObject::connect(c.List1, &QListWidget::itemSelectionChanged, &w, [&w] { List1_Click(w); });
    // The mouse events of a list widget arrive at its viewport, not at the list itself.
    ControlEvents::on(c.List1->viewport()).dblClick = [&w] { List1_DblClick(w); };

    PanelRows rows(panel, 2460);
    rows.text(QStringLiteral("Requirements:"), c.Txtt[BrawlRequirementsBox]);
    QLabel *initiative = rows.numbers(QStringLiteral("Roll Initiative"), c.Txtt[BrawlInitiativeBox],
        c.lblCombat[BrawlInitiativeFormula], QStringLiteral(" Wits+Dexterity+mod"),
        QStringLiteral(" Wits+Dexterity+mod"));
    // The caption toggles the panel's roll-initiative box through the sheet's label handler.
    w.sheet.fileInitiativeCaption(BrawlInitiativeCaption, initiative);
    // Kept in a member because BrawlManeuver changes this caption between hitting and soaking.
    c.Label1_24 = rows.numbers(QStringLiteral("Dicepool. . . . . . ."), c.Txtt[BrawlPoolBox],
        c.lblCombat[BrawlPoolFormula], QStringLiteral("Dexterity+Brawl"), QStringLiteral("Dexterity+Brawl"));
    rows.numbers(QStringLiteral("Damage . . . . . . . . ."), c.Txtt[BrawlDamageBox], c.lblCombat[BrawlDamageFormula],
        QStringLiteral("Strength+mod"), QStringLiteral("Strength+mod"));
    rows.numbers(QStringLiteral("Moves . . . . . . . . . ."), c.Txtt[BrawlMovesBox], c.lblCombat[BrawlMovesFormula],
        QStringLiteral("Dex+mod=steps allowed"), QStringLiteral("Dex+mod=paces / turn"));
    rows.text(QStringLiteral("Results:"), c.Txtt[BrawlResultsBox]);
    for (int i : { 0, 1, 2, 3, 4, 5 })
        c.Txtt[size_t(i)]->setObjectName(QStringLiteral("Txtt_%1").arg(i));

    // The "Specialization" box stands on this panel; its handler is the roller's.
    w.roller.placeSpecializationBox(panel, 60, rows.top() + 45, 1800, 240);
    // The rest of the bottom row holds the initiative box of the attack roll, so the damage caption
    // stands beside the list's caption.
    moveDamageCaption(c.Damge[BrawlPanelSlot], frame, 1900, 1200, 2290);
    c.Damge[BrawlPanelSlot]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Starts a group afresh: the figures of the former maneuver go first, then the list is filled with
// the group's entries and the pressed button's caption is marked. No maneuver is chosen, so the
// boxes stay empty until List1_Click runs.
void OptMnr_MouseDown(frmMain &w, int index)
{
    CombatPart &c = w.combat;
    if (index < 0 || index >= BrawlGroupCount)
        return;
    // Only the brawl part of the shared arrays is cleared: boxes 0..5 and formula labels 0..3. The
    // melee panel's begin at 6 and 4.
    for (int i = 0; i <= 5; ++i)
        c.Txtt[size_t(i)]->clear();
    for (int i = 0; i <= 3; ++i)
        c.lblCombat[size_t(i)]->clear();
    {
        // Emptying the list is no choice; the entries come without a selection.
        const QSignalBlocker quiet(c.List1);
        c.List1->clear();
        for (const ListEntry &e : brawlManeuverEntries(w.M.Tables, index)) {
            auto *item = new QListWidgetItem(e.text);
            item->setData(Qt::UserRole, e.row);
            c.List1->addItem(item);
        }
        c.List1->setCurrentRow(-1);
    }
    if (c.List1->isVisible())
        c.List1->setFocus(Qt::OtherFocusReason);
    // Every caption is coloured again, so the button pressed earlier loses its white without being
    // remembered.
    for (int i = 0; i < BrawlGroupCount; ++i)
        showCaptionColor(c.OptMnr[size_t(i)], i == index ? kWhite : kBlack);
}

void List1_Click(frmMain &w) { chooseManeuver(w, w.combat.List1, &BrawlManeuver); }

void List1_DblClick(frmMain &w) { deselectManeuver(w, w.combat.List1, 3); }

// Looks the maneuver up by name, lets brawlPanel work out all texts and sums from the table row
// and the sheet's traits, and copies them to the panel and the roll. RollAttack later reads the
// pool, damage and initiative from these boxes and not from the table.
void BrawlManeuver(frmMain &w, const QString &maneuver)
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    // The general build runs first, so that the pool, the ticks and the dice number written
    // further down are the ones that remain. KeepFocus is raised for this call alone.
    M.KeepFocus = 1;
    w.roller.LoadDice();
    M.KeepFocus = 0;

    const int row = findManeuverRow(M.Tables, maneuver);
    // For an unknown name the general build has already run, but the panel keeps what it showed.
    if (row < 0)
        return;
    const BrawlPanelText p = brawlPanel(M.Tables.ManeuverTable[size_t(row)], maneuver, readSheetTraits(w));
    c.Txtt[BrawlRequirementsBox]->setText(p.requirements);
    c.Txtt[BrawlResultsBox]->setText(p.effects);
    c.lblCombat[BrawlInitiativeFormula]->setText(p.initiativeFormula);
    c.Txtt[BrawlInitiativeBox]->setText(p.initiative);
    c.Label1_24->setText(p.soak ? QStringLiteral("Dicepool to Soak") : QStringLiteral("Dicepool to Hit"));
    c.lblCombat[BrawlDamageFormula]->setText(p.damageFormula);
    c.Txtt[BrawlDamageBox]->setText(p.damage);
    // The captions of all three attack panels carry the same damage sum. A maneuver without damage
    // leaves their former text in place.
    if (p.hasDamage) {
        for (QLabel *d : c.Damge)
            d->setText(QStringLiteral("Brawl Damage: ") + plainNumber(p.damageSum));
    }
    c.lblCombat[BrawlMovesFormula]->setText(p.movementFormula);
    c.Txtt[BrawlMovesBox]->setText(p.movement);

    // The specialization and the sum are reset before the boxes are ticked, so nothing of the
    // former maneuver is carried over.
    w.roller.setSpecialized(false);
    M.PoolSum = 0;
    tickPoolBoxes(w, p.poolBoxes);
    if (p.specialized)
        w.roller.setSpecialized(true);
    // Assigned after the ticking, so the sum from brawlPanel stands whatever the boxes did to
    // PoolSum. The dice box below gets the same number.
    M.PoolSum = p.poolSum;
    c.lblCombat[BrawlPoolFormula]->setText(p.poolFormula);
    c.Txtt[BrawlPoolBox]->setText(p.pool);
    w.roller.Dice->setEditText(plainNumber(p.poolSum));
    // RollAttack passes this text on to the roll, so it has to change together with the pool.
    M.ActionText = p.actionText;
}

} // namespace vantry
