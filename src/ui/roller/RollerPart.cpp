/*
 * Creates the roller's controls at fixed places on the main window and ties their events to the
 * handlers of RollerPart. The controls must exist before anything is connected, and because the
 * dice and difficulty lists are filled before that, filling them runs no handler. Controls of the
 * sheet are connected by page number, so a page can be connected separately from the roller's own
 * controls. Most connections react to a change of state and not to the mouse, so a handler also
 * runs when code sets the control.
 */
#include "ui/roller/RollerPart.h"

#include "core/sheet/SheetFields.h"
#include "ui/app/frmMain.h"
#include "ui/platform/ComboBoxes.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace vantry {

namespace {

// Places and sizes are in twips, 1440 to the inch, so the height of 225 is 15 pixels at 96 dpi.
// The parent owns the label, which is why layOut can ignore the returned pointer.
QLabel *caption(QWidget *parent, const QString &text, double left, double top, double width)
{
    auto *l = new QLabel(text, parent);
    setTwipsGeometry(l, left, top, width, 225);
    return l;
}

// The roller's boxes are graphical buttons, except the brawl panel's "Specialization" and the hidden
// "Charmed Existence".
template <typename Box = GraphicalCheck>
QCheckBox *checkBox(QWidget *parent, const QString &text, const QString &toolTip, double left, double top, double width)
{
    auto *c = new Box(text, parent);
    c->setToolTip(toolTip);
    setTwipsGeometry(c, left, top, width, 255);
    return c;
}

QPushButton *button(QWidget *parent, const QString &text, const QString &toolTip, double left, double top, double width)
{
    auto *b = new QPushButton(text, parent);
    b->setToolTip(toolTip);
    setTwipsGeometry(b, left, top, width, 315);
    return b;
}

// Another part may already listen to the same event of a sheet control; both run, theirs first.
template <typename... Args>
void chain(std::function<void(Args...)> &slot, std::type_identity_t<std::function<void(Args...)>> handler)
{
    // Calling an empty std::function throws, so the first handler is stored alone. The argument
    // types are deduced from the slot only, which lets callers pass a plain lambda.
    if (!slot) {
        slot = std::move(handler);
        return;
    }
    // The capture copies the old handler before the slot is overwritten, so the new one calls its
    // predecessor and not itself.
    slot = [first = slot, handler = std::move(handler)](Args... args) {
        first(args...);
        handler(args...);
    };
}

} // namespace

RollerPart::RollerPart(frmMain &window)
    : w(window)
{
}

void RollerPart::build(QWidget *client)
{
    layOut(client);
    connectHandlers();
    connectSheet(-1);
    connectRollControls();
}

// The roller stands in the left half of the window, between the point-box tracks and the result box.
void RollerPart::layOut(QWidget *client)
{
    caption(client, QStringLiteral("Action:"), 90, 2145, 600);
    cmbAct = new QComboBox(client);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    cmbAct->setToolTip(QStringLiteral("Select an Action to perform"));
    cmbAct->setMaxVisibleItems(20);
    setTwipsGeometry(cmbAct, 700, 2100, 3700, 315);

    caption(client, QStringLiteral("Dice Pool:"), 90, 2505, 750);
    Dice = new QComboBox(client);
    Dice->setObjectName(QStringLiteral("Dice"));
    makeEditable(Dice, TypingCompletion::Inline);
    // Without this, pressing Enter in an editable list would add the typed number to its entries.
    Dice->setInsertPolicy(QComboBox::NoInsert);
    setTwipsGeometry(Dice, 850, 2460, 720, 315);
    caption(client, QStringLiteral("Diff:"), 1690, 2505, 400);
    Diff = new QComboBox(client);
    Diff->setObjectName(QStringLiteral("Diff"));
    makeEditable(Diff, TypingCompletion::Inline);
    Diff->setInsertPolicy(QComboBox::NoInsert);
    setTwipsGeometry(Diff, 2100, 2460, 720, 315);
    // The entries are only suggestions: both boxes are editable, so a pool below 2 or above 25 can
    // still be typed or set by code.
    for (int i = 2; i <= 25; ++i)
        Dice->addItem(QString::number(i));
    for (int i = 1; i <= 10; ++i)
        Diff->addItem(QString::number(i));
    const QString specialToolTip = QStringLiteral("If selected, every 10 you get adds one die to the Dice Pool.");
    Check1[SpecializedBox] = checkBox(client, QStringLiteral("Specialized"), specialToolTip, 2950, 2490, 1450);
    // Its place is on the brawl panel, which the combat part lays out.
    Check1[SpecializationBox]
        = checkBox<QCheckBox>(client, QStringLiteral("Specialization"), specialToolTip, 0, 0, 1450);
    // It stays hidden until placeSpecializationBox gives it the panel as its parent, sets its real
    // place and shows it.
    Check1[SpecializationBox]->hide();
    Check2 = checkBox<QCheckBox>(client, QStringLiteral("Charmed Existence"),
        QStringLiteral("If selected, the first botch [1] in each roll is ignored."), 0, 0, 1450);
    Check2->hide();

    Text2 = new QLabel(client);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setWordWrap(true);
    Text2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text2->setFrameShape(QFrame::Panel);
    Text2->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(Text2, 90, 2850, 4310, 405);

    for (int i = 0; i < kHealthLevelCount; ++i) {
        const HealthLevel &level = healthLevels()[size_t(i)];
        optHealth[size_t(i)] = new GraphicalOption(QString::fromLatin1(level.caption), client);
        optHealth[size_t(i)]->setObjectName(QStringLiteral("optHealth%1").arg(i));
        // The penalty is kept as text on the option itself; readHealthLevel turns it back into a
        // number.
        optHealth[size_t(i)]->setProperty("Tag", QString::number(level.penalty));
        optHealth[size_t(i)]->setToolTip(QString::fromLatin1(level.toolTip));
        // Three options stand in a row. Level 4 falls in column 1 of row 1, so its left edge is 90
        // + 1440 = 1530 and its top 3330 + 270 = 3600.
        setTwipsGeometry(optHealth[size_t(i)], 90 + (i % 3) * 1440, 3330 + (i / 3) * 270, 1400, 255);
        // The options are added in level order, because the index the group reports is used
        // directly as an index into optHealth.
        optHealthGroup.add(optHealth[size_t(i)]);
    }

    cmbBP = new QComboBox(client);
    cmbBP->setToolTip(QStringLiteral("How many BPs you wanna use?"));
    setTwipsGeometry(cmbBP, 90, 3915, 700, 315);
    cmbBP1 = new QComboBox(client);
    cmbBP1->setToolTip(QStringLiteral("What you using BPs for?"));
    setTwipsGeometry(cmbBP1, 850, 3915, 1600, 315);
    chkWP = checkBox(client, QStringLiteral("WP"), QStringLiteral("Spend a WP on the next Roll."), 2550, 3945, 650);
    chkShow = checkBox(client, QStringLiteral("Show Rolls"), QStringLiteral("Show the dice rolled."), 3250, 3945, 1150);

    ChkRoll = button(client, QStringLiteral("Roll"), QStringLiteral("Rattle, Rattle!"), 90, 4260, 1100);
    // The button latches so that it works like a check box: ChkRoll_Click rolls while it is down
    // and releases it at the end.
    ChkRoll->setCheckable(true);
    Command4 = button(
        client, QStringLiteral("&Reset"), QStringLiteral("Reset the Roller, keep the character."), 1290, 4260, 1300);
    Command2 = button(
        client, QStringLiteral("&Clear Results"), QStringLiteral("Clear the Results window"), 2690, 4260, 1710);
    // The button stays hidden, but its handler is the general roll, which the Roll button and the
    // quick rolls call directly.
    Command1 = new QPushButton(QStringLiteral("Roll it!"), client);
    Command1->hide();

    TxtD = new QLineEdit(client);
    TxtD->setToolTip(QStringLiteral("Add'l Dice"));
    TxtD->hide();

    Results = new QPlainTextEdit(client);
    Results->setObjectName(QStringLiteral("Results"));
    Results->setReadOnly(false);
    Results->setTabChangesFocus(true); // Tab moves on, as from every other box
    setTwipsGeometry(Results, 90, 4650, 8780, 1150);

    // A hidden copy of the result: a general roll writes the same text here and to Results.
    Text1 = new QPlainTextEdit(client);
    Text1->setToolTip(QStringLiteral("Double-click to Copy to the Clipboard"));
    Text1->setTabChangesFocus(true);
    Text1->hide();
    // RecordRoll does nothing unless this box is ticked.
    Record = new GraphicalCheck(QStringLiteral("Monitor"), client);
    Record->hide();
}

void RollerPart::connectHandlers()
{
    // The window is the context object, so the connection ends with it. The signal comes only when
    // the index changes; choosing the selected action again does not run the handler.
    QObject::connect(cmbAct, &QComboBox::currentIndexChanged, &w, [this] { cmbAct_Click(); });
    auto &act = ControlEvents::on(cmbAct);
    act.keyPress = [this](int &k) { cmbAct_KeyPress(k); };
    act.keyUp = [this](int &k, int) { cmbAct_KeyUp(k); };
    // These controls belong to the roller, so their slots are simply assigned; the sheet's
    // controls need chain, as assigning would drop another part's handler.
    ControlEvents::on(Dice).keyPress = [this](int &k) { Dice_KeyPress(k); };
    ControlEvents::on(Diff).keyPress = [this](int &k) { Diff_KeyPress(k); };
    ControlEvents::on(TxtD).keyPress = [this](int &k) { TxtD_KeyPress(k); };

    // The handler moves the focus to the action list, and it does so as well when a pool build
    // changes the tick.
    for (int i = 0; i < 2; ++i)
        QObject::connect(Check1[size_t(i)], &QCheckBox::toggled, &w, [this, i] { Check1_Click(i); });

    QObject::connect(&optHealthGroup, &OptionGroup::clicked, &w, [this](int i) { optHealth_Click(i); });
    for (int i = 0; i < kHealthLevelCount; ++i) {
        auto &h = ControlEvents::on(optHealth[size_t(i)]);
        // The second press of a double-click clicks the option again; the levels are cleared once the
        // button is released, so the double-click ends with no level.
        h.dblClick = [this, i] { m_healthDblClicked[size_t(i)] = true; };
        h.mouseUp = [this, i](int, int, int, int) {
            // Every release of the button arrives here; the flag picks out the one that ends a
            // double-click.
            if (!m_healthDblClicked[size_t(i)])
                return;
            m_healthDblClicked[size_t(i)] = false;
            // The option is selected while the release is still being handled. The zero timer
            // waits until that is over, since levels cleared any earlier would be set again.
            QTimer::singleShot(0, &w, [this, i] { optHealth_DblClick(i); });
        };
    }

    QObject::connect(Command4, &QPushButton::clicked, &w, [this] { Command4_Click(); });
    QObject::connect(Command1, &QPushButton::clicked, &w, [this] { Command1_Click(); });
}

// Call this once for each page. A second call would connect everything twice, and a discipline
// clicked once would then be picked and at once unpicked.
void RollerPart::connectSheet(int page)
{
    SheetPart &s = w.sheet;
    s.Chk1.forPage(page, [this, &s](size_t i) {
        QObject::connect(s.Chk1[i], &QCheckBox::toggled, &w, [this, i] { Chk1_Click(int(i)); });
    });
    s.TxtA.forPage(page,
        [this, &s](size_t k) { chain(ControlEvents::on(s.TxtA[k]).dblClick, [this, k] { TxtA_DblClick(int(k)); }); });
    s.TxtS.forPage(
        page, [this, &s](size_t k) { chain(ControlEvents::on(s.TxtS[k]).click, [this, k] { TxtS_Click(int(k)); }); });
    for (int index : { VirtueOneCaption, VirtueTwoCaption, CourageCaption, WillpowerCaption, HumanityCaption }) {
        // A caption of another page is left to the call for that page.
        if (s.Label1.pageOf(size_t(index)) != page)
            continue;
        auto &label = ControlEvents::on(s.Label1[size_t(index)]);
        // Pressing and releasing only change the caption's colour; the click makes the quick roll.
        chain(label.click, [this, index] { Label1_Click(index); });
        chain(label.mouseDown, [this, index](int button, int, int, int) { Label1_MouseDown(index, button); });
        chain(label.mouseUp, [this, index](int button, int, int, int) { Label1_MouseUp(index, button); });
    }
}

void RollerPart::connectRollControls()
{
    // The handler runs twice for each roll: once when the button goes down, and again when the
    // handler releases it. The second run only clears Text1 and returns.
    QObject::connect(ChkRoll, &QPushButton::toggled, &w, [this] { ChkRoll_Click(); });
    // A drop-down list's text changes only with its choice, so its Change never comes on its own.
    QObject::connect(cmbBP, &QComboBox::currentIndexChanged, &w, [this] { cmbBP_Click(); });
    // When cmbBP_Click preselects the first use, this handler runs in the middle of it and moves
    // the focus to the action list; cmbBP_Click therefore sets the focus on cmbBP1 afterwards.
    QObject::connect(cmbBP1, &QComboBox::currentIndexChanged, &w, [this] { cmbBP1_Click(); });
    ControlEvents::on(cmbBP1).keyPress = [this](int &k) { cmbBP1_KeyPress(k); };
    QObject::connect(Command2, &QPushButton::clicked, &w, [this] { Command2_Click(); });
    // "Show Rolls" may be greyed by the settings, which is a change of its state but not of its tick.
    QObject::connect(chkShow, &QCheckBox::stateChanged, &w, [this] { chkShow_Click(); });
    // A general roll unticks the box when it is done, so the caption's colour is restored through
    // this handler as well.
    QObject::connect(chkWP, &QCheckBox::toggled, &w, [this] { chkWP_Click(); });
}

} // namespace vantry
