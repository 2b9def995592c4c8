/*
 * Builds the option controls of the combat panels from a table and fixed twip coordinates, then
 * answers the user's clicks and keys on them. buildAttackOptions runs four builders that store the
 * control pointers in w.combat, and connects the signals last. An option's click handler settles
 * the captions and dependent boxes first, then has the pool built again from that state, runs the
 * melee maneuver again where a melee option changed, and ends by giving the focus back to the
 * action list. Some control arrays serve two panels or two groups, so the index offsets in
 * connectHandlers must agree with the builders.
 */
#include "ui/combat/AttackOptions.h"

#include "core/combat/AttackRules.h"
#include "core/roller/GameTables.h"
#include "core/sheet/SheetFields.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/TextBoxes.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace vantry {

namespace {

// The parent widget owns the label, as it does the controls made by the helpers below, so nothing
// here deletes them.
QLabel *label(const QString &text, QWidget *parent, int left, int top, int width)
{
    auto *l = new QLabel(text, parent);
    setTwipsGeometry(l, left, top, width, 255);
    return l;
}

// The title is a child label along the top edge, 45 twips in from each side, so a frame's contents
// start at 255, just under it. An empty title makes no label and leaves the whole height free.
QFrame *frame(QWidget *parent, const char *name, const QString &title, int left, int top, int width, int height)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    setTwipsGeometry(f, left, top, width, height);
    if (!title.isEmpty())
        label(title, f, 45, 0, width - 90);
    return f;
}

// The panels' boxes and options are graphical buttons; the initiative boxes stay plain check boxes.
template <typename Box = GraphicalCheck>
QCheckBox *checkBox(
    const QString &caption, const QString &toolTip, QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *b = new Box(caption, parent);
    b->setObjectName(name);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    setTwipsGeometry(b, left, top, width, 255);
    return b;
}

QRadioButton *option(
    const QString &caption, const QString &toolTip, QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *b = new GraphicalOption(caption, parent);
    b->setObjectName(name);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    setTwipsGeometry(b, left, top, width, 255);
    return b;
}

QLineEdit *numberBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *e = new QLineEdit(parent);
    makeTextBox(e);
    e->setObjectName(name);
    setTwipsGeometry(e, left, top, width, 285);
    return e;
}

// Only the caption's colour changes here, not the checked state, so a handler has to call this
// whenever it selects or clears an option.
void showChosen(QWidget *control, bool chosen)
{
    showCaptionColor(control, chosen ? kWhite : kBlack);
}

// An option's DblClick: the second press of a double-click selects the option again, so the
// handler runs once the button is released.
void onDoubleClick(frmMain &w, QRadioButton *button, std::function<void()> handler)
{
    // Both handlers share this flag and hold it by shared pointer, because it has to outlive this
    // function for as long as they are installed.
    auto pending = std::make_shared<bool>(false);
    auto &h = ControlEvents::on(button);
    h.dblClick = [pending] { *pending = true; };
    h.mouseUp = [&w, pending, handler](int, int, int, int) {
        if (!*pending)
            return;
        *pending = false;
        // The zero timer waits until the current mouse event has been dealt with, so the release
        // cannot select the option again after the handler has cleared it. With w as the context,
        // nothing runs once the window is gone.
        QTimer::singleShot(0, &w, handler);
    };
}

// An initiative box stands just after its panel's "Roll Initiative" caption, when the panel has one.
void besideCaption(QCheckBox *box, const QLabel *caption)
{
    // Without a caption on the same parent the box keeps the place it was built at; positions
    // under different parents could not be compared.
    if (!caption || caption->parentWidget() != box->parentWidget())
        return;
    const QRect r = caption->geometry();
    // The label is usually wider than its text, so the text's own width from sizeHint is used. A
    // caption at x 100 whose text needs 80 pixels puts the box at 184.
    box->move(r.x() + caption->sizeHint().width() + 4, r.y() + (r.height() - box->height()) / 2);
}

// Builds no pool itself; the double-click handlers do that afterwards.
void deselect(QRadioButton *button)
{
    button->setChecked(false);
    showChosen(button, false);
}

// Call this after the controls have their new state, since the pool is built from them.
void rebuild(frmMain &w)
{
    w.roller.LoadDice();
}

} // namespace

namespace {

// The firearm panel's frames that hold its options.
struct FirearmFrames
{
    QWidget *panel = nullptr; // Frame5: the extra shots
    QFrame *position = nullptr; // position, aiming, scope, targeting
    QFrame *range = nullptr;
    QFrame *target = nullptr;
};

// Where an option of the firearm table stands: its frame and its place (twips).
struct Place
{
    QWidget *parent;
    int left, top, width;
};

// Coordinates are relative to the returned parent, not to the panel. The row's index must fit the
// control's array, because it also indexes the tables below.
Place placeOf(const CombatPart &c, const FirearmFrames &f, const FirearmOptionRow &row)
{
    const int i = row.index;
    switch (row.control) {
    case FirearmControl::chkP: {
        // Changing Position on a row of its own; Aiming and Targeting side by side, Scope below Aiming.
        constexpr int left[4] = { 60, 60, 60, 1400 }, top[4] = { 255, 1095, 1365, 1095 },
                      width[4] = { 2000, 1340, 1340, 1340 };
        return { f.position, left[i], top[i], width[i] };
    }
    case FirearmControl::Optpos: // two columns in the options' order
        // The remainder picks the column and the quotient the row: index 3 lands at left 60 + 1340
        // = 1400 and top 525 + 270 = 795, clear of the Aiming row at 1095.
        return { f.position, 60 + (i % 2) * 1340, 525 + (i / 2) * 270, 1340 };
    case FirearmControl::OptRange: // the fire modes in their own frame
        // One array holds two pairs: 0 and 1 go to the range frame, 2 and 3 to Frame9. The
        // remainder starts each pair at the top again, so index 3 stands at 510 in Frame9.
        return { i < 2 ? f.range : c.Frame9, 60, 255 + (i % 2) * 255, 1300 };
    case FirearmControl::Opttarg:
        return { f.target, 60, 255 + i * 255, 1280 };
    case FirearmControl::txtShot:
        return { f.panel, 1060, 3690, 400 };
    }
    return { f.panel, 0, 0, 0 };
}

// The name becomes the first part of the control's object name, as in "Optpos_2". The shot box
// leaves the switch and takes the last return.
const char *controlName(FirearmControl control)
{
    switch (control) {
    case FirearmControl::chkP:
        return "chkP";
    case FirearmControl::Optpos:
        return "Optpos";
    case FirearmControl::OptRange:
        return "OptRange";
    case FirearmControl::Opttarg:
        return "Opttarg";
    case FirearmControl::txtShot:
        break;
    }
    return "txtShot";
}

// The control of a row, made with its caption and tool tip at its place.
QWidget *buildFirearmOption(CombatPart &c, const FirearmFrames &f, const FirearmOptionRow &row)
{
    const Place at = placeOf(c, f, row);
    const QString caption = QString::fromLatin1(row.caption);
    const QString toolTip = QString::fromLatin1(row.toolTip);
    const QString name = QStringLiteral("%1_%2").arg(QLatin1String(controlName(row.control))).arg(row.index);
    const size_t i = size_t(row.index);
    switch (row.control) {
    case FirearmControl::chkP:
        return c.chkP[i] = checkBox(caption, toolTip, at.parent, name, at.left, at.top, at.width);
    case FirearmControl::Optpos:
        return c.Optpos[i] = option(caption, toolTip, at.parent, name, at.left, at.top, at.width);
    case FirearmControl::OptRange:
        return c.OptRange[i] = option(caption, toolTip, at.parent, name, at.left, at.top, at.width);
    case FirearmControl::Opttarg:
        return c.Opttarg[i] = option(caption, toolTip, at.parent, name, at.left, at.top, at.width);
    case FirearmControl::txtShot:
        // The caption is a label to the left of the box.
        label(caption, at.parent, 60, at.top + 30, at.left - 60);
        // There is a single shot box, so it takes the plain name without an index. Its label
        // starts at 60 and is at.left - 60 wide, ending where the box begins.
        c.txtShot = numberBox(at.parent, QLatin1String(controlName(row.control)), at.left, at.top, at.width);
        c.txtShot->setToolTip(toolTip);
        return c.txtShot;
    }
    return nullptr;
}

// Tab goes through the firearm options frame by frame, each frame in reading order.
void tabInReadingOrder(QWidget *panel, std::vector<QWidget *> controls)
{
    // The sort key is the creation order of the panel's direct child that holds the control, then
    // y, then x. The climb ends only at the panel, so the panel must be an ancestor of each
    // control. In the position frame this gives Aiming, Targeting, then Scope, because the first
    // two share a row.
    auto key = [panel](const QWidget *control) {
        const QWidget *top = control;
        while (top->parentWidget() != panel)
            top = top->parentWidget();
        return std::tuple(panel->children().indexOf(const_cast<QWidget *>(top)), control->y(), control->x());
    };
    std::stable_sort(controls.begin(), controls.end(), [&key](QWidget *a, QWidget *b) { return key(a) < key(b); });
    // Tab order is set pair by pair along the sorted list, so each call continues the chain left
    // by the one before.
    for (size_t k = 1; k < controls.size(); ++k)
        QWidget::setTabOrder(controls[k - 1], controls[k]);
}

// A hit-location option OptBod(index), one row high, tagged with the location's code.
QRadioButton *buildHitLocation(CombatPart &c, QWidget *parent, int index, int left, int top, int width, int height)
{
    // The lookup's result is used without a test, so the index has to belong to a location: the
    // callers pass 0 to 6 for melee and 7 to 13 for firearms.
    const HitLocation &loc = *hitLocationOfOption(index);
    QRadioButton *b = option(QString::fromLatin1(loc.caption), QString::fromLatin1(loc.toolTip), parent,
        QStringLiteral("OptBod_%1").arg(index), left, top, width);
    // One row each, so that the face below does not cover this one's lower edge.
    b->resize(b->width(), height);
    b->setProperty("Tag", QString::fromLatin1(loc.code));
    c.OptBod[size_t(index)] = b;
    return b;
}

// The firearm panel's options below the weapon and its ammunition, and its hit locations.
void buildFirearmOptions(CombatPart &c)
{
    FirearmFrames f;
    f.panel = c.Frame5;
    // The order in which these frames are made is also their Tab order, since tabInReadingOrder
    // ranks them by their place among the panel's children.
    f.position = frame(f.panel, "fraPosition", QStringLiteral("Position"), 60, 1080, 2760, 1800);
    c.Frame16 = frame(f.panel, "Frame16", QString(), 2850, 1080, 1470, 1800);
    f.range = frame(f.panel, "fraRange", QStringLiteral("Range"), 60, 2900, 1400, 760);
    c.Frame9 = frame(f.panel, "Frame9", QStringLiteral("Range"), 1500, 2900, 1400, 760);
    f.target = frame(f.panel, "fraTarget", QStringLiteral("Target"), 2940, 2900, 1380, 760);

    std::vector<QWidget *> controls;
    // The table has to be worked through before the lines below, which use the arrays it fills.
    for (const FirearmOptionRow &row : FirearmOptionTable)
        controls.push_back(buildFirearmOption(c, f, row));
    // Scope and Targeting depend on Aiming, which starts unticked; chkP_Click enables them when
    // Aiming is ticked.
    c.chkP[ScopeCheck]->setEnabled(false);
    c.chkP[TargetingCheck]->setEnabled(false);
    // Buttons join a group in the order of their array index, because connectHandlers turns the
    // number a group reports into that index by adding a fixed offset.
    for (QRadioButton *b : c.Optpos)
        c.coverGroup.add(b);
    c.rangeGroup.add(c.OptRange[LongRangeOption]);
    c.rangeGroup.add(c.OptRange[PointBlankOption]);
    c.fireModeGroup.add(c.OptRange[FullAutoOption]);
    c.fireModeGroup.add(c.OptRange[BurstOption]);
    c.firearmTargetGroup.add(c.Opttarg[FirearmImmobileOption]);
    c.firearmTargetGroup.add(c.Opttarg[FirearmMovingOption]);

    for (int k = 0; k < 7; ++k) {
        // The height is the difference between two converted tops, not a converted 250, so
        // rounding to pixels leaves no gap or overlap between rows. For k = 1 it is twips(530) -
        // twips(280).
        QRadioButton *b = buildHitLocation(
            c, c.Frame16, 7 + k, 45, 30 + k * 250, 1400, twips(30 + (k + 1) * 250) - twips(30 + k * 250));
        c.firearmBodyGroup.add(b);
        controls.push_back(b);
    }
    // Frame16 comes back when Targeting is ticked, in chkP_Click.
    c.Frame16->hide();
    c.Frame9->hide();
    // This has to follow the building and placing of the controls, because the order is worked out
    // from their positions.
    tabInReadingOrder(f.panel, controls);
}

// The firearm panel's pool, damage and initiative boxes, its description, rate and clip, the damage
// caption, the initiative box and its caption, and the hidden "Rnd" box.
void buildFirearmBoxes(frmMain &w)
{
    CombatPart &c = w.combat;
    QWidget *f5 = c.Frame5;
    label(QStringLiteral("Dicepool:"), f5, 1540, 3720, 800);
    c.Txtt[FirearmPoolBox] = numberBox(f5, QStringLiteral("Txtt_14"), 2340, 3690, 450);
    label(QStringLiteral("Damage:"), f5, 2870, 3720, 800);
    c.Txtt[FirearmDamageBox] = numberBox(f5, QStringLiteral("Txtt_15"), 3670, 3690, 450);
    // The initiative box has the same place as the damage box, so it is hidden; attackBoxText can
    // still read its text for the roll.
    c.Txtt[FirearmInitiativeBox] = numberBox(f5, QStringLiteral("Txtt_16"), 3670, 3690, 450);
    c.Txtt[FirearmInitiativeBox]->hide();
    c.lblRate = label(QString(), f5, 60, 4000, 1800);
    c.lblClip = label(QString(), f5, 1900, 4000, 2420);
    c.Text3 = numberBox(f5, QStringLiteral("Text3"), 60, 4250, 2500);
    c.Text3->setReadOnly(true);
    if (c.Damge[FirearmPanelSlot] && c.Damge[FirearmPanelSlot]->parentWidget() == c.Frame11) {
        // Changing the parent hides a widget in Qt, hence the show() after it. The geometry is set
        // further down because it counts from the new parent.
        c.Damge[FirearmPanelSlot]->setParent(f5);
        c.Damge[FirearmPanelSlot]->show();
    }
    if (c.Damge[FirearmPanelSlot])
        setTwipsGeometry(c.Damge[FirearmPanelSlot], 2610, 4265, 1760, 255);
    c.chkInit[FirearmPanelSlot] = checkBox<QCheckBox>(QString(), QStringLiteral("Check to Roll Initiative with Action"),
        f5, QStringLiteral("chkInit_0"), 2250, 15, 300);
    // A caption the sheet already holds is kept, so a second one is not made.
    if (!w.sheet.Label1[FirearmInitiativeCaption]) {
        // The caption toggles the box through the sheet's label handler.
        w.sheet.fileInitiativeCaption(
            FirearmInitiativeCaption, label(QStringLiteral("Roll Initiative"), f5, 2550, 15, 1700));
    }
    c.Rnd1[FirearmPanelSlot] = checkBox(QStringLiteral("Rnd"),
        QStringLiteral("Random Hit Location: Roll 1 Die = Hit location"), f5, QStringLiteral("Rnd1_0"), 3150, 0, 1000);
    c.Rnd1[FirearmPanelSlot]->hide();
}

// Melee panel: the hit locations over the maneuver list's place (ranged and thrown weapons show no
// list), the target options and the initiative box at the bottom.
void buildMeleeOptions(frmMain &w)
{
    CombatPart &c = w.combat;
    QWidget *f10 = c.Frame10;
    // In the maneuver list's place above the panel's rows: a grid of three columns, the caption
    // first and the "Rnd" box last.
    int rowsTop = 1830;
    // The frame grows when the requirements box stands lower than 1830 twips, and never gets
    // shorter than that minimum gives.
    if (c.Txtt[MeleeRequirementsBox])
        rowsTop = std::max(1830, toTwips(c.Txtt[MeleeRequirementsBox]->geometry().top()));
    // With rowsTop at 1830 the height is 800, so the frame runs from 1000 to 1800 and stops 30
    // twips above the rows.
    c.Frame15 = frame(f10, "Frame15", QString(), 60, 1000, 4260, rowsTop - 1030);
    // The rows are closer than a button's usual height: each button takes one row, so the faces
    // of the rows below do not cover its lower edge.
    constexpr int rowPitch = 230;
    // Cells count from left to right, then down: k = 5 is column 2 of row 1, at left 45 + 2800 =
    // 2845 and top 15 + 230 = 245.
    auto slot = [](int k, int &left, int &top) {
        left = 45 + (k % 3) * 1400;
        top = 15 + (k / 3) * rowPitch;
    };
    int left = 0, top = 0;
    slot(0, left, top);
    label(QStringLiteral("Target"), c.Frame15, left, top, 1350);
    // Cell 0 holds the caption, so location k goes into cell k + 1 while its OptBod index stays k.
    // Cell 8 is left for the "Rnd" box.
    for (int k = 0; k < 7; ++k) {
        slot(k + 1, left, top);
        c.meleeBodyGroup.add(buildHitLocation(c, c.Frame15, k, left, top, 1380, twips(rowPitch)));
    }
    slot(8, left, top);
    c.Rnd1[MeleePanelSlot]
        = checkBox(QStringLiteral("Rnd"), QStringLiteral("Random Hit Location: Roll 1 Die = Hit location"), c.Frame15,
            QStringLiteral("Rnd1_1"), left, top, 1000);
    // checkBox makes boxes 255 twips high, more than the row pitch of 230, so the height is cut to
    // one row.
    c.Rnd1[MeleePanelSlot]->resize(c.Rnd1[MeleePanelSlot]->width(), twips(rowPitch));
    c.Frame15->hide();
    // The Targeting box shows the melee hit locations while it is ticked.
    QObject::connect(c.chkMm[MeleeTargetingCheck], &QCheckBox::toggled, c.Frame15, &QWidget::setVisible);
    QFrame *meleeTarget = frame(f10, "fraMeleeTarget", QStringLiteral("Target"), 60, 3750, 1500, 780);
    c.Opttarg[MeleeMovingOption] = option(QStringLiteral("Moving"), QStringLiteral("Add 1 to Diff"), meleeTarget,
        QStringLiteral("Opttarg_2"), 60, 255, 1400);
    c.Opttarg[MeleeImmobileOption] = option(QStringLiteral("Immobile"), QStringLiteral("Subtract 2 from Diff"),
        meleeTarget, QStringLiteral("Opttarg_3"), 60, 510, 1400);
    // Moving joins first because connectHandlers adds 2 to the group's number, and partnerClick
    // expects the two partners side by side in Opttarg.
    c.meleeTargetGroup.add(c.Opttarg[MeleeMovingOption]);
    c.meleeTargetGroup.add(c.Opttarg[MeleeImmobileOption]);
    c.chkInit[MeleePanelSlot] = checkBox<QCheckBox>(QString(), QStringLiteral("Check to Roll Initiative with Action"),
        f10, QStringLiteral("chkInit_1"), 3150, 4250, 300);
    besideCaption(c.chkInit[MeleePanelSlot], w.sheet.Label1[MeleeInitiativeCaption]);
}

// The brawl panel's initiative box; the damage panel's success boxes and result.
void buildBrawlAndDamageBoxes(frmMain &w)
{
    CombatPart &c = w.combat;
    c.chkInit[BrawlPanelSlot] = checkBox<QCheckBox>(QString(), QStringLiteral("Check to Roll Initiative with Action"),
        c.fraCombat, QStringLiteral("chkInit_2"), 3150, 4250, 300);
    besideCaption(c.chkInit[BrawlPanelSlot], w.sheet.Label1[BrawlInitiativeCaption]);

    QWidget *f11 = c.Frame11;
    label(QStringLiteral("Attack Success:"), f11, 60, 330, 2200);
    label(QStringLiteral("Target's Dodge Success"), f11, 60, 720, 2200);
    // The two success boxes must exist already; they are only named, set to "0" and placed here,
    // at tops 300 and 690.
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = c.txtDam[size_t(i)];
        box->setObjectName(QStringLiteral("txtDam_%1").arg(i));
        box->setText(QStringLiteral("0"));
        setTwipsGeometry(box, 2300, 300 + i * 390, 600, 285);
    }
    c.Label6_2 = label(QStringLiteral("= 0 Successes"), f11, 60, 1170, 4260);
    c.Label6_2->setObjectName(QStringLiteral("Label6_2"));
}

// The window is the context of the signal connections, so they end with it. The check boxes use
// toggled, which also fires when code changes a box, so a handler that unticks another box runs
// that box's handler too.
void connectHandlers(frmMain &w)
{
    CombatPart &c = w.combat;
    for (int i = 0; i < 4; ++i)
        QObject::connect(c.chkP[size_t(i)], &QCheckBox::toggled, &w, [&w, i] { chkP_Click(w, i); });
    QObject::connect(&c.coverGroup, &OptionGroup::clicked, &w, [&w](int i) { Optpos_Click(w, i); });
    QObject::connect(&c.rangeGroup, &OptionGroup::clicked, &w, [&w](int i) { OptRange_Click(w, i); });
    // Each group counts from 0, so the second pair of an array adds 2, and the firearm hit
    // locations below add 7 to reach OptBod 7 to 13.
    QObject::connect(&c.fireModeGroup, &OptionGroup::clicked, &w, [&w](int i) { OptRange_Click(w, 2 + i); });
    QObject::connect(&c.firearmTargetGroup, &OptionGroup::clicked, &w, [&w](int i) { Opttarg_Click(w, i); });
    QObject::connect(&c.meleeTargetGroup, &OptionGroup::clicked, &w, [&w](int i) { Opttarg_Click(w, 2 + i); });
    QObject::connect(&c.meleeBodyGroup, &OptionGroup::clicked, &w, [&w](int i) { OptBod_Click(w, i); });
    QObject::connect(&c.firearmBodyGroup, &OptionGroup::clicked, &w, [&w](int i) { OptBod_Click(w, 7 + i); });
    for (int i = 0; i < 4; ++i) {
        onDoubleClick(w, c.Optpos[size_t(i)], [&w, i] { Optpos_DblClick(w, i); });
        onDoubleClick(w, c.OptRange[size_t(i)], [&w, i] { OptRange_DblClick(w, i); });
        onDoubleClick(w, c.Opttarg[size_t(i)], [&w, i] { Opttarg_DblClick(w, i); });
    }
    for (int i = 0; i < 14; ++i)
        onDoubleClick(w, c.OptBod[size_t(i)], [&w, i] { OptBod_DblClick(w, i); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(c.Rnd1[size_t(i)], &QCheckBox::toggled, &w, [&w, i] { Rnd1_Click(w, i); });
    for (int i = 0; i < 3; ++i)
        QObject::connect(c.chkInit[size_t(i)], &QCheckBox::toggled, &w, [&w, i] { chkInit_Click(w, i); });
    for (int i = 0; i < 2; ++i) {
        auto &h = ControlEvents::on(c.txtDam[size_t(i)]);
        h.gotFocus = [&w, i] { txtDam_GotFocus(w, i); };
        // The key is passed by reference so that the handler can replace it.
        h.keyPress = [&w, i](int &key) { txtDam_KeyPress(w, i, key); };
        h.keyUp = [&w, i](int &, int) { txtDam_KeyUp(w, i); };
    }
    ControlEvents::on(c.txtShot).keyUp = [&w](int &, int) { txtShot_KeyUp(w); };
}

} // namespace

// connectHandlers comes last because it connects to controls that the four builders have put into
// w.combat.
void buildAttackOptions(frmMain &w)
{
    buildFirearmOptions(w.combat);
    buildFirearmBoxes(w);
    buildMeleeOptions(w);
    buildBrawlAndDamageBoxes(w);
    connectHandlers(w);
}

// Unticking a box here runs this function again for that box before the outer call goes on. The
// nesting ends because toggled fires only on a real change. Ticking Changing Position while Aiming
// and Targeting are on unticks Aiming, whose nested call unticks Targeting, whose own nested call
// hides Frame16; the outer call then finds nothing left to untick.
void chkP_Click(frmMain &w, int index)
{
    if (index < 0 || index > 3)
        return;
    CombatPart &c = w.combat;
    QCheckBox *box = c.chkP[size_t(index)];
    const bool ticked = box->isChecked();
    showChosen(box, ticked);
    // Scope and Targeting are unticked in both cases, so they start clear each time Aiming is
    // ticked and never stay ticked while disabled.
    auto untickAndEnable = [&c](bool enable) {
        for (int k : { ScopeCheck, TargetingCheck }) {
            c.chkP[size_t(k)]->setChecked(false);
            c.chkP[size_t(k)]->setEnabled(enable);
        }
    };
    if (index == ChangingPositionCheck && ticked) {
        c.chkP[AimingCheck]->setChecked(false);
        untickAndEnable(false);
    } else if (index == AimingCheck && ticked) {
        // Changing Position and Aiming exclude each other. The nested call for the unticked box
        // matches none of the branches, so it only repaints the caption and builds the pool.
        c.chkP[ChangingPositionCheck]->setChecked(false);
        untickAndEnable(true);
    } else if (index == AimingCheck) {
        untickAndEnable(false);
    } else if (index == TargetingCheck) {
        c.Frame16->setVisible(ticked);
    }
    rebuild(w);
    w.focusActionList();
}

void OptBod_Click(frmMain &w, int index)
{
    if (index < 0 || index > 13)
        return;
    CombatPart &c = w.combat;
    // All 14 captions are painted from the buttons' real state, so the option that lost the choice
    // turns black without having to be known.
    for (QRadioButton *b : c.OptBod)
        showChosen(b, b->isChecked());
    rebuild(w);
    // Indexes below 7 belong to the melee panel. The maneuver runs after the build, because it
    // works on the pool just built.
    if (index < 7)
        meleeManeuverInForce(w);
    w.focusActionList();
}

// Unlike the click handler, this leaves the focus where it is.
void OptBod_DblClick(frmMain &w, int index)
{
    if (index < 0 || index > 13)
        return;
    deselect(w.combat.OptBod[size_t(index)]);
    rebuild(w);
    if (index < 7)
        meleeManeuverInForce(w);
}

// The colours follow the index passed in, not the buttons' state, so the clicked cover option
// turns white and the other three black.
void Optpos_Click(frmMain &w, int index)
{
    CombatPart &c = w.combat;
    for (int i = 0; i < 4; ++i)
        showChosen(c.Optpos[size_t(i)], i == index);
    rebuild(w);
    w.focusActionList();
}

namespace {

// The melee panel's options (its target options 2 and 3) run the maneuver in force after the build,
// so that the panel's pool box and the attack's description take the maneuver in again.
enum class OnPanel { Firearm, Melee };

// Call this only after rebuild; the focus moves last, once the panel has its final values.
void afterBuild(frmMain &w, OnPanel panel)
{
    if (panel == OnPanel::Melee)
        meleeManeuverInForce(w);
    w.focusActionList();
}

// Opttarg holds the firearm pair first and the melee pair from MeleeMovingOption on, so one
// comparison tells the panels apart.
OnPanel targetPanel(int index)
{
    return index >= MeleeMovingOption ? OnPanel::Melee : OnPanel::Firearm;
}

// Serves arrays made of two independent pairs, where choosing one option clears only its partner
// and leaves the other pair's captions alone.
void partnerClick(frmMain &w, const std::array<QRadioButton *, 4> &options, int index, OnPanel panel)
{
    if (index < 0 || index > 3)
        return;
    showChosen(options[size_t(index)], true);
    // Flipping the lowest bit gives the partner: 0 and 1 swap, and so do 2 and 3. This works only
    // while partners stand side by side, starting at an even index.
    showChosen(options[size_t(index ^ 1)], false);
    rebuild(w);
    afterBuild(w, panel);
}

// The first click of the double-click has already selected the option and built the pool, so the
// pool is built again once the option is cleared.
void dblClick(frmMain &w, const std::array<QRadioButton *, 4> &options, int index, OnPanel panel)
{
    if (index < 0 || index > 3)
        return;
    deselect(options[size_t(index)]);
    rebuild(w);
    afterBuild(w, panel);
}

} // namespace

void Optpos_DblClick(frmMain &w, int index)
{
    dblClick(w, w.combat.Optpos, index, OnPanel::Firearm);
}

// Covers the ranges (0 and 1) and the fire modes (2 and 3), both on the firearm panel, so no
// maneuver runs.
void OptRange_Click(frmMain &w, int index)
{
    partnerClick(w, w.combat.OptRange, index, OnPanel::Firearm);
}

void OptRange_DblClick(frmMain &w, int index)
{
    dblClick(w, w.combat.OptRange, index, OnPanel::Firearm);
}

void Opttarg_Click(frmMain &w, int index)
{
    partnerClick(w, w.combat.Opttarg, index, targetPanel(index));
}

void Opttarg_DblClick(frmMain &w, int index)
{
    dblClick(w, w.combat.Opttarg, index, targetPanel(index));
}

// Runs on any change of the box, by the user or by code, so the caption follows the box's real
// state.
void Rnd1_Click(frmMain &w, int index)
{
    if (index < 0 || index > 1)
        return;
    QCheckBox *box = w.combat.Rnd1[size_t(index)];
    showChosen(box, box->isChecked());
    rebuild(w);
    afterBuild(w, index == MeleePanelSlot ? OnPanel::Melee : OnPanel::Firearm);
}

// No pool is built, because initiative does not change it here: RollAttack reads the box when the
// roll is made.
void chkInit_Click(frmMain &w, int)
{
    w.focusActionList();
}

void txtDam_GotFocus(frmMain &w, int index)
{
    if (index < 0 || index > 1)
        return;
    QLineEdit *box = w.combat.txtDam[size_t(index)];
    // The click that gave the focus would place the cursor after this; select once it is done.
    box->selectAll();
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

// Enter takes the user from the attack box to the dodge box and from there to the action list.
// Other keys pass through unchanged, and the pool is built before the focus moves.
void txtDam_KeyPress(frmMain &w, int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter || index < 0 || index > 1)
        return;
    keyAscii = 0;
    rebuild(w);
    if (index == 0)
        w.combat.txtDam[DodgeSuccessBox]->setFocus();
    else
        w.focusActionList();
}

void txtDam_KeyUp(frmMain &w, int)
{
    // The box keeps the focus while the user types into it.
    const qint16 keep = w.M.KeepFocus;
    // The earlier value is put back afterwards, not a plain 0, so a caller that had already set
    // KeepFocus still finds it set.
    w.M.KeepFocus = 1;
    rebuild(w);
    w.M.KeepFocus = keep;
}

// The text is written back only when capExtraShots reports a change, because setText moves the
// cursor to the end and would disturb normal typing. No pool is built; RollAttack reads the box
// itself.
void txtShot_KeyUp(frmMain &w)
{
    QString text = w.combat.txtShot->text();
    if (capExtraShots(text, w.M.FireRate))
        w.combat.txtShot->setText(text);
}

void toggleInitiativeBox(frmMain &w, int labelIndex)
{
    int box = -1;
    if (labelIndex == MeleeInitiativeCaption)
        box = MeleePanelSlot;
    else if (labelIndex == BrawlInitiativeCaption)
        box = BrawlPanelSlot;
    else if (labelIndex == FirearmInitiativeCaption)
        box = FirearmPanelSlot;
    // A box of -1 means the label is not an initiative caption. The pointer test covers a label
    // clicked before its panel's box is made.
    if (box < 0 || !w.combat.chkInit[size_t(box)])
        return;
    QCheckBox *c = w.combat.chkInit[size_t(box)];
    // Changing the tick fires toggled, so chkInit_Click runs just as for a click on the box
    // itself.
    c->setChecked(!c->isChecked());
}

// RollAttack passes fixed box numbers for each kind of attack, so a bad index or a box that was
// not made gives an empty text instead of a failure. The size is cast to int so that a negative
// index compares correctly.
QString attackBoxText(const frmMain &w, int index)
{
    if (index < 0 || index >= int(w.combat.Txtt.size()) || !w.combat.Txtt[size_t(index)])
        return {};
    return w.combat.Txtt[size_t(index)]->text();
}

} // namespace vantry
