/*
 * Creates the character sheet's controls, fills its pages on demand and moves the focus from field
 * to field. build() has to run first: it creates the seven frames, fills the Demographics page at
 * once and connects the handlers. The other frames stay empty until makePage() fills them, called
 * by optA_Click() or when one of their controls is reached. m_made records which pages are filled,
 * so whichever call comes first does the work and later ones return at once. In use, Enter and the
 * arrow keys lead to the next field, and leaving a name, rating or blood pool box scores the sheet
 * again.
 */
#include "ui/sheet/SheetPart.h"

#include "core/sheet/PointTracks.h"
#include "core/sheet/SheetFields.h"
#include "core/sheet/Traits.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/roller/RollerColours.h"
#include "ui/platform/ComboBoxes.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/Services.h"
#include "ui/platform/TextBoxes.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/PointBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vantry {

namespace {

// The one rectangle, in twips, that the page frames share. They lie on top of each other, and
// optA_Click() shows one at a time.
constexpr int kPageLeft = 4470, kPageTop = 0, kPageWidth = 4400, kPageHeight = 4545;

// Positions are in twips, relative to the parent. The parent owns the label, so a caller may drop
// the returned pointer, as is done for captions that never change.
QLabel *label(QWidget *parent, const QString &text, double left, double top, double width, double height = 225)
{
    auto *l = new QLabel(text, parent);
    setTwipsGeometry(l, left, top, width, height);
    return l;
}

QLineEdit *textBox(QWidget *parent, double left, double top, double width, double height = 270)
{
    auto *t = new QLineEdit(parent);
    makeTextBox(t);
    setTwipsGeometry(t, left, top, width, height);
    return t;
}

QComboBox *comboBox(QWidget *parent, double left, double top, double width)
{
    auto *c = new QComboBox(parent);
    makeEditable(c, TypingCompletion::None);
    // An editable combo box would otherwise add typed text to its list when Enter is pressed.
    c->setInsertPolicy(QComboBox::NoInsert);
    setTwipsGeometry(c, left, top, width, 300);
    return c;
}

void selectWholeText(QLineEdit *t)
{
    t->setSelection(0, int(t->text().size()));
}

// A box that selects its whole text on entry does so for a mouse entry too: the press that gives
// the focus places the caret after the entry handler has run, so the box is selected again once
// that click is released, unless the user dragged a selection of their own.
class SelectOnMouseEntry : public QObject
{
public:
    using QObject::QObject;
    void watch(QLineEdit *box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Tab and the key handlers' setFocus() calls bring other reasons. No click follows
            // those, so the selection made by the gotFocus handler stands.
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                m_entering = watched;
            break;
        case QEvent::FocusOut:
            // The focus left before the button was released, so a later release in this box must
            // not count as its entry.
            if (m_entering == watched)
                m_entering = nullptr;
            break;
        case QEvent::MouseButtonRelease:
            if (m_entering == watched) {
                // Cleared on the first release, so a second click in the same box places the caret
                // as usual.
                m_entering = nullptr;
                // A box being destroyed is no longer a line edit.
                auto *box = qobject_cast<QLineEdit *>(watched);
                if (box && !box->hasSelectedText())
                    selectWholeText(box);
            }
            break;
        default:
            break;
        }
        // The event is only observed. Returning true would keep focus changes and clicks from the
        // box itself.
        return false;
    }

private:
    // One pointer serves all watched boxes, because the focus is in one box at a time.
    QObject *m_entering = nullptr;
};

// TxtC: the path's name is on the Disciplines page; the others are made with the window.
PageTable<kNameFieldCount> nameFieldPages()
{
    // Page -1 marks a slot that lies on no page made later. pageMade(-1) is true, so makePage(-1)
    // returns without building anything.
    auto pages = onPage<kNameFieldCount>(-1);
    pages[PathNameField] = DisciplinesPage;
    return pages;
}

// Label1: the virtue and humanity captions are on the Disciplines page; the willpower caption is on
// the first page, and the other slots are filled by other parts.
PageTable<64> captionPages()
{
    auto pages = onPage<64>(-1);
    for (int i : { VirtueOneCaption, VirtueTwoCaption, CourageCaption, HumanityCaption })
        pages[size_t(i)] = DisciplinesPage;
    return pages;
}

// The captions the Disciplines page is made with; the clan changes the first two.
QString madeCaption(int slot)
{
    switch (slot) {
    case VirtueOneCaption:
        return QStringLiteral("Conscience");
    case VirtueTwoCaption:
        return QStringLiteral("Self Control");
    case CourageCaption:
        return QStringLiteral("Courage");
    case HumanityCaption:
        return QStringLiteral("Humanity");
    default:
        return QString();
    }
}

// Combo1: the willpower level is on the first page, the others on the Disciplines page.
PageTable<5> levelPages()
{
    auto pages = onPage<5>(DisciplinesPage);
    pages[WillpowerLevel] = -1;
    return pages;
}

} // namespace

// Tells each table which page holds its slots, with this object as the maker of those pages. The
// widgets themselves come later, from build() and makePage().
SheetPart::SheetPart(frmMain &window)
    : TxtC(*this, nameFieldPages())
    , Txt(*this, onPage<kTraitCount>(AttributesPage))
    , Chk1(*this, onPage<kTraitBoxCount>(AttributesPage))
    , TxtA(*this, onPage<kCustomAbilityCount>(AttributesPage))
    , TxtS(*this, onPage<kDisciplineCount>(DisciplinesPage))
    , TxtS1(*this, onPage<kDisciplineCount>(DisciplinesPage))
    , Txtm(*this, onPage<kBackgroundCount>(BackgroundsPage))
    , TxtB(*this, onPage<kBackgroundCount>(BackgroundsPage))
    , TxtMF(*this, onPage<kBackgroundCount>(MeritsFlawsPage))
    , TxtHst(*this, NotesPage)
    , Combo1(*this, levelPages())
    , Label1(*this, captionPages())
    , Image3(*this, ImagePage)
    , cmdThaum(*this, DisciplinesPage)
    , cmdNecro(*this, DisciplinesPage)
    , cmdLoadImage(*this, ImagePage)
    , cmdClearImage(*this, ImagePage)
    , w(window)
{
    // build() fills this page directly. Without the mark, the first click on its option would have
    // makePage() treat it as still to be made.
    m_made[DemographicsPage] = true;
}

// A number outside the pages, such as -1 for controls made with the window, counts as made: there
// is nothing left to build for it.
bool SheetPart::pageMade(int page) const
{
    return page < 0 || page >= kSheetPageCount || m_made[size_t(page)];
}

void SheetPart::makePage(int page)
{
    if (pageMade(page))
        return;
    // Marked before the build, not after. The build functions assign to slots of the very tables
    // that ask for this page, and with the mark still unset such an access could come back here
    // and start the page a second time.
    m_made[size_t(page)] = true;
    QFrame *frame = frT[size_t(page)];
    switch (page) {
    case AttributesPage:
        buildAttributes(frame);
        break;
    case DisciplinesPage:
        buildDisciplines(frame);
        break;
    case BackgroundsPage:
        buildBackgrounds(frame);
        break;
    case MeritsFlawsPage:
        buildMeritsFlaws(frame);
        break;
    case NotesPage:
        buildNotes(frame);
        break;
    case ImagePage:
        buildImage(frame);
        break;
    default:
        break;
    }
    // Reads the frame's children, so it has to follow the build function.
    placeInFocusChain(page);
    // The page's lists and handlers, as the window's own controls get them in build(), then what
    // the window's other parts give the page: their handlers and the present appearance.
    fillLevelLists(page);
    connectPageHandlers(page);
    connectLevelPage(page);
    w.sheetPageMade(page);
}

// Tab goes through the pages' controls in the order the pages come, before the controls that follow
// the pages on the window: a page made later takes its place after the pages before it.
void SheetPart::placeInFocusChain(int page)
{
    // Children are listed in the order they were created, so the order of creation in a build
    // function is also the page's Tab order. Labels do not take the focus and drop out here.
    auto focusable = [](const QFrame *frame) {
        std::vector<QWidget *> controls;
        for (QObject *child : frame->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && control->focusPolicy() != Qt::NoFocus)
                controls.push_back(control);
        }
        return controls;
    };
    // Finds the last focusable control of the nearest earlier page that is made. With pages 0 and
    // 5 made and page 2 being made, pages 1 and 0 are tried in turn; page 1 is skipped and page 0
    // gives the control.
    QWidget *before = nullptr;
    for (int p = page - 1; p >= 0 && !before; --p) {
        if (!pageMade(p))
            continue;
        const std::vector<QWidget *> controls = focusable(frT[size_t(p)]);
        if (!controls.empty())
            before = controls.back();
    }
    for (QWidget *control : focusable(frT[size_t(page)])) {
        // Qt puts the second widget directly after the first and moves what followed behind it.
        // Linking one control at a time therefore slips the whole page in ahead of the later
        // pages.
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

// The order matters. The frames must exist before any page is filled, and the handlers are
// attached last because they need the controls made above them.
void SheetPart::build(QWidget *client)
{
    label(client, QStringLiteral("Character:"), 90, 75, 800);
    TxtC[CharacterNameField] = textBox(client, 900, 45, 3450, 285);

    static const char *const pageCaptions[kSheetPageCount]
        = { "Demographics", "Attributes", "Disciplines", "Backgrounds", "Merits/Flaws", "Notes", "Image" };
    for (int i = 0; i < kSheetPageCount; ++i) {
        optA[i] = new GraphicalOption(QString::fromLatin1(pageCaptions[i]), client);
        optA[i]->setObjectName(QStringLiteral("optA%1").arg(i));
        // Three options to a row. Option 5 is in column 2 of row 1, at left 90 + 2 * 1450 = 2990
        // and top 420 + 270 = 690.
        setTwipsGeometry(optA[i], 90 + (i % 3) * 1450, 420 + (i / 3) * 270, 1420, 255);
        optAGroup.add(optA[i]);
    }
    for (int i = 0; i < kSheetPageCount; ++i) {
        frT[i] = new QFrame(client);
        frT[i]->setObjectName(QStringLiteral("frT%1").arg(i));
        frT[i]->setFrameShape(QFrame::StyledPanel);
        setTwipsGeometry(frT[i], kPageLeft, kPageTop, kPageWidth, kPageHeight);
        // No page shows until optA_Click() is called for one.
        frT[i]->hide();
    }
    buildDemographics(frT[DemographicsPage]);
    buildTracks(client);

    // Hidden boxes written only by code.
    TxtC[ClanField] = textBox(client, 0, 0, 100);
    TxtC[GenerationField] = textBox(client, 0, 0, 100);
    // BloodPoolBox is left out because buildDemographics() has already made it as a visible box.
    // Listing it here would replace that pointer and leave the visible box without handlers.
    for (int i : { VirtueOneBox, VirtueTwoBox, CourageBox, WillpowerBox, HumanityBox, PerTurnBox })
        TxtV[i] = textBox(client, 0, 0, 100);
    TxtWW = textBox(client, 0, 0, 100);
    TxtWW->setText(QStringLiteral("Current Willpower: 0      Current Bloodpool: 0"));
    txtFile = textBox(client, 0, 0, 100);
    // Hiding also takes these boxes out of the Tab order; shown, they would lie over the window's
    // top left corner.
    for (QLineEdit *hidden : { TxtC[ClanField], TxtC[GenerationField], TxtV[VirtueOneBox], TxtV[VirtueTwoBox],
             TxtV[CourageBox], TxtV[WillpowerBox], TxtV[HumanityBox], TxtV[PerTurnBox], TxtWW, txtFile })
        hidden->hide();
    buildLevelLists();
    connectHandlers();
    connectLevelHandlers();
}

// Called from build() and not from makePage(), so a slot filled here has to carry page -1 in its
// table. nameFieldPages(), captionPages() and levelPages() see to that.
void SheetPart::buildDemographics(QFrame *page)
{
    label(page, QStringLiteral("Clan:"), 120, 150, 1050);
    cmbClan = comboBox(page, 1200, 120, 3050);
    label(page, QStringLiteral("Generation:"), 120, 510, 1050);
    Combo2 = comboBox(page, 1200, 480, 1100);
    Label1[WillpowerCaption] = label(page, QStringLiteral("WP:"), 120, 870, 1050);
    Label1[WillpowerCaption]->setToolTip(QStringLiteral("Click to Roll it..."));
    Combo1[WillpowerLevel] = comboBox(page, 1200, 840, 2300);
    label(page, QStringLiteral("BP:"), 120, 1230, 1050);
    TxtV[BloodPoolBox] = textBox(page, 1200, 1200, 600);
    TxtV[BloodPoolBox]->setToolTip(QStringLiteral("Bloodpool"));
    lblMax = label(page, QStringLiteral("Max per Turn:"), 1950, 1230, 2350);
    label(page, QStringLiteral("Nature:"), 120, 1590, 1050);
    TxtC[NatureField] = textBox(page, 1200, 1560, 3050);
    label(page, QStringLiteral("Demeanor:"), 120, 1950, 1050);
    TxtC[DemeanorField] = textBox(page, 1200, 1920, 3050);
    label(page, QStringLiteral("Concept:"), 120, 2310, 1050);
    TxtC[ConceptField] = textBox(page, 1200, 2280, 3050, 870);
    label(page, QStringLiteral("Age:  Apparent:"), 120, 3330, 1350);
    TxtC[ApparentAgeField] = textBox(page, 1500, 3300, 800);
    TxtC[ApparentAgeField]->setToolTip(QStringLiteral("How old does the character look?"));
    label(page, QStringLiteral("Real:"), 2500, 3330, 500);
    TxtC[RealAgeField] = textBox(page, 3050, 3300, 800);
    TxtC[RealAgeField]->setToolTip(QStringLiteral("How old is the character REALLY."));
}

void SheetPart::buildAttributes(QFrame *page)
{
    constexpr double pitch = 270, top = 45, columnWidth = 1466;
    // From row 3 on, the rows move down by one to leave a gap for the "Abilities" caption. Row 2
    // is at 45 + 2 * 270 = 585 and row 3 at 45 + 4 * 270 = 1125; the caption goes between them at
    // 870.
    auto rowTop = [&](int row) { return top + (row < 3 ? row : row + 1) * pitch; };
    QFont captionFont = page->font();
    captionFont.setPointSizeF(7);
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int i = ratingGridAt(row, column);
            const double left = column * columnWidth + 30;
            // Traits with a fixed name get a check button. The custom ones get a text box for the
            // name instead, and both kinds get a rating box beside it.
            if (i < kTraitBoxCount) {
                const TraitBox &t = traitBoxes()[i];
                Chk1[i] = new GraphicalCheck(QString::fromLatin1(t.caption), page);
                Chk1[i]->setProperty("Tag", traitKeys()[size_t(i)]);
                Chk1[i]->setToolTip(QString::fromLatin1(t.printed));
                Chk1[i]->setFont(captionFont);
                setTwipsGeometry(Chk1[i], left, rowTop(row), 1150, 255);
            } else {
                // TxtA counts from 0 while Txt uses the trait's own index, so the first custom
                // trait has its name in TxtA[0] and its rating in Txt[kFirstCustomTrait].
                const int k = i - kFirstCustomTrait;
                TxtA[k] = textBox(page, left, rowTop(row), 1130, 255);
                TxtA[k]->setToolTip(QStringLiteral("DoubleClick to load into Roller."));
            }
            Txt[i] = textBox(page, left + 1160, rowTop(row), 270, 255);
        }
    }
    label(page, QStringLiteral("Abilities"), 1900, top + 3 * pitch + 15, 1000);
}

void SheetPart::buildDisciplines(QFrame *page)
{
    label(page, QStringLiteral("Disciplines"), 60, 30, 1500);
    // Thirteen rows fill the page's height: the last, k = 12, starts at 285 + 12 * 315 = 4065 and
    // ends at 4350, within the 4545 of the frame. Name and rating of a discipline share the index
    // k.
    for (int k = 0; k < 13; ++k) {
        TxtS[k] = textBox(page, 60, 285 + k * 315, 1560, 285);
        TxtS1[k] = textBox(page, 1650, 285 + k * 315, 330, 285);
    }
    label(page, QStringLiteral("Virtues"), 2150, 30, 2000);
    Label1[VirtueOneCaption] = label(page, madeCaption(VirtueOneCaption), 2150, 285, 2150);
    Combo1[VirtueOneLevel] = comboBox(page, 2150, 510, 2150);
    Label1[VirtueTwoCaption] = label(page, madeCaption(VirtueTwoCaption), 2150, 855, 2150);
    Combo1[VirtueTwoLevel] = comboBox(page, 2150, 1080, 2150);
    Label1[CourageCaption] = label(page, madeCaption(CourageCaption), 2150, 1425, 2150);
    Combo1[CourageLevel] = comboBox(page, 2150, 1650, 2150);
    Label1[HumanityCaption] = label(page, madeCaption(HumanityCaption), 2150, 1995, 2150);
    Combo1[HumanityLevel] = comboBox(page, 2150, 2220, 2150);
    for (int i : { VirtueOneCaption, VirtueTwoCaption, CourageCaption, HumanityCaption })
        Label1[i]->setToolTip(QStringLiteral("Click to Roll it..."));
    label(page, QStringLiteral("Path"), 2150, 2610, 2150);
    TxtC[PathNameField] = textBox(page, 2150, 2835, 2150, 645);
    cmdThaum = new QPushButton(QStringLiteral("Thaumaturgy Info"), page);
    setTwipsGeometry(cmdThaum, 2150, 3600, 2150, 360);
    cmdNecro = new QPushButton(QStringLiteral("Necromancy Info"), page);
    setTwipsGeometry(cmdNecro, 2150, 4020, 2150, 360);
    // Both buttons start hidden; ThNec() shows them once a discipline name calls for them.
    cmdThaum->hide();
    cmdNecro->hide();
}

void SheetPart::buildBackgrounds(QFrame *page)
{
    label(page, QStringLiteral("Backgrounds"), 60, 30, 2000);
    for (int k = 0; k < 16; ++k) {
        // The integer division picks the column and the remainder the row. Background 9 is in
        // column 1, row 1: left 2200 + 60 = 2260, top 330 + 495 = 825.
        const double left = (k / 8) * 2200 + 60, top = 330 + (k % 8) * 495;
        Txtm[k] = textBox(page, left, top, 1560, 285);
        TxtB[k] = textBox(page, left + 1600, top, 450, 285);
    }
}

void SheetPart::buildMeritsFlaws(QFrame *page)
{
    label(page, QStringLiteral("Merits and Flaws"), 60, 30, 2500);
    // Two columns of eight: boxes 0 to 7 run down the left one and 8 to 15 down the right. Enter
    // follows the same numbering, so it goes from the foot of the left column to the head of the
    // right.
    for (int k = 0; k < 16; ++k)
        TxtMF[k] = textBox(page, (k / 8) * 2180 + 60, 330 + (k % 8) * 495, 2100, 285);
}

void SheetPart::buildNotes(QFrame *page)
{
    TxtHst = new QPlainTextEdit(page);
    TxtHst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notes for the next control; by default the editor would insert a tab
    // character.
    TxtHst->setTabChangesFocus(true);
    setTwipsGeometry(TxtHst, 60, 60, 4280, 4425);
}

void SheetPart::buildImage(QFrame *page)
{
    cmdLoadImage = new QPushButton(QStringLiteral("&Load Image"), page);
    setTwipsGeometry(cmdLoadImage, 60, 60, 1300, 360);
    cmdClearImage = new QPushButton(QStringLiteral("Clear"), page);
    setTwipsGeometry(cmdClearImage, 1450, 60, 900, 360);
    Image3 = new QLabel(page);
    Image3->setAlignment(Qt::AlignCenter);
    // The property holds the picture's path. Setting it here makes it an empty string, not an
    // invalid value, until a path is stored.
    Image3->setProperty("Tag", QString());
    setTwipsGeometry(Image3, 60, 510, 4280, 3975);
}

void SheetPart::buildTracks(QWidget *client)
{
    // Beside the last row of page options, clear of the tracks below.
    Label5 = label(client, QString(), 1540, 1005, 2850);
    Label4[WillpowerLeftLabel] = label(client, QStringLiteral("WP Left:"), 90, 1365, 1000, 210);
    Label4[BloodLeftLabel] = label(client, QStringLiteral("BP  Left:"), 90, 1575, 1000, 210);
    // Every box starts at box 0's place; only box 0 shows until a track is laid out.
    auto trackBox = [client](const QRect &zero, qint32 colour, std::size_t i) -> QCheckBox * {
        auto *b = new PointBox(client);
        setTwipsGeometry(b, zero.left(), zero.top(), zero.width(), zero.height());
        setForeColor(b, colour);
        if (i > 0)
            b->hide();
        return b;
    };
    // The maker is kept and can run after this function has returned, so it holds its own copy of
    // trackBox, which in turn holds the client pointer by value. The second function gives a box's
    // unspent colour from its index alone.
    ChkWPP.setMaker([trackBox](std::size_t i) { return trackBox(kWillpowerBoxZero, kWillpowerUnspentColor, i); },
                    [](std::size_t) { return kWillpowerUnspentColor; });
    Check4.setMaker([trackBox](std::size_t i) { return trackBox(kBloodBoxZero, bloodBoxUnspentColor(int(i)), i); },
                    [](std::size_t i) { return bloodBoxUnspentColor(int(i)); });
    // Reaching box 0 of each track has its maker create it now, so that one box of each shows from
    // the start.
    ChkWPP[0];
    Check4[0];
}

void SheetPart::connectHandlers()
{
    QObject::connect(&optAGroup, &OptionGroup::clicked, &w, [this](int i) { optA_Click(i); });
    // The chosen page's option clicked again shows that page again, over a combat panel.
    QObject::connect(&optAGroup, &OptionGroup::clickedAgain, &w, [this](int i) { optA_Click(i); });
    auto *mouseEntry = new SelectOnMouseEntry(&w);
    // Must be stored before connectPageHandlers() runs, since that function reads it. The window
    // owns the filter, which lets it serve pages made later.
    m_mouseEntry = mouseEntry;
    connectPageHandlers(-1);
    // TxtV is a plain array with no page table, so connectPageHandlers() does not cover it and its
    // one visible box is connected here.
    auto &v = ControlEvents::on(TxtV[BloodPoolBox]);
    v.gotFocus = [this] { TxtV_GotFocus(BloodPoolBox); };
    v.keyPress = [this](int &k) { TxtV_KeyPress(BloodPoolBox, k); };
    v.lostFocus = [this] { TxtV_LostFocus(BloodPoolBox); };
    mouseEntry->watch(TxtV[BloodPoolBox]);
}

// Meant to run once for each page after its controls exist. A table with no slot on the page
// contributes nothing: for -1 that leaves the TxtC boxes other than the path's name.
void SheetPart::connectPageHandlers(int page)
{
    Txt.forPage(page, [this](size_t k) {
        // The index is copied into each handler, because the handlers outlive this loop.
        const int i = int(k);
        auto &h = ControlEvents::on(Txt[k]);
        h.gotFocus = [this, i] { Txt_GotFocus(i); };
        // Keys are passed by reference so that a handler can set them to 0 once it has dealt with
        // them.
        h.keyDown = [this, i](int &key, int) { Txt_KeyDown(i, key); };
        h.keyPress = [this, i](int &key) { Txt_KeyPress(i, key); };
        h.keyUp = [this, i](int &key, int) { Txt_KeyUp(i, key); };
        h.lostFocus = [this, i] { Txt_LostFocus(i); };
    });
    TxtB.forPage(page, [this](size_t k) {
        const int i = int(k);
        auto &b = ControlEvents::on(TxtB[k]);
        b.gotFocus = [this, i] { TxtB_GotFocus(i); };
        b.keyPress = [this, i](int &key) { TxtB_KeyPress(i, key); };
        // Background names and ratings are on the same page and equally many, so one loop connects
        // both.
        ControlEvents::on(Txtm[k]).keyPress = [this, i](int &key) { Txtm_KeyPress(i, key); };
    });
    TxtMF.forPage(page, [this](size_t k) {
        ControlEvents::on(TxtMF[k]).keyPress = [this, i = int(k)](int &key) { TxtMF_KeyPress(i, key); };
    });
    TxtC.forPage(page, [this](size_t k) {
        const int i = int(k);
        auto &c = ControlEvents::on(TxtC[k]);
        c.keyPress = [this, i](int &key) { TxtC_KeyPress(i, key); };
        c.lostFocus = [this, i] { TxtC_LostFocus(i); };
    });
    TxtS.forPage(page, [this](size_t k) {
        const int i = int(k);
        auto &s = ControlEvents::on(TxtS[k]);
        s.keyPress = [this, i](int &key) { TxtS_KeyPress(i, key); };
        s.lostFocus = [this, i] { txtS_LostFocus(i); };
        auto &r = ControlEvents::on(TxtS1[k]);
        r.gotFocus = [this, i] { TxtS1_GotFocus(i); };
        r.keyDown = [this, i](int &key, int) { TxtS1_KeyDown(i, key); };
        r.keyPress = [this, i](int &key) { TxtS1_KeyPress(i, key); };
        r.lostFocus = [this, i] { TxtS1_LostFocus(i); };
    });
    // The member is a plain QObject pointer because the class is local to this source file. The
    // cast relies on connectHandlers() having stored a SelectOnMouseEntry in it.
    auto *mouseEntry = static_cast<SelectOnMouseEntry *>(m_mouseEntry);
    Txt.forPage(page, [this, mouseEntry](size_t k) { mouseEntry->watch(Txt[k]); });
    TxtB.forPage(page, [this, mouseEntry](size_t k) { mouseEntry->watch(TxtB[k]); });
    TxtS1.forPage(page, [this, mouseEntry](size_t k) { mouseEntry->watch(TxtS1[k]); });
}

QString SheetPart::captionText(int slot) const
{
    if (slot < 0 || slot >= int(Label1.size()))
        return QString();
    // existing() is used in place of Label1[slot], which would make the page just to read a text.
    if (const QLabel *caption = Label1.existing()[size_t(slot)])
        return caption->text();
    // A slot on a page not made yet answers with its first caption, so CourageCaption gives
    // "Courage" before Disciplines has been opened. An empty slot on no page gives an empty
    // string.
    return Label1.pageOf(size_t(slot)) >= 0 ? madeCaption(slot) : QString();
}

void SheetPart::optA_Click(int index)
{
    if (index < 0 || index >= kSheetPageCount)
        return;
    // Comes first because the frame is shown below. For a page already made it returns at once, so
    // choosing the same page again just brings it back to the front.
    makePage(index);
    for (QFrame *f : frT)
        f->hide();
    // Resets all options, so the previous choice need not be remembered; the chosen one is then
    // made white and bold.
    for (QRadioButton *o : optA) {
        setForeColor(o, storedColour(w.M, 0));
        setBold(o, false);
    }
    setForeColor(optA[index], kWhite);
    setBold(optA[index], true);
    setTwipsGeometry(frT[index], kPageLeft, kPageTop, kPageWidth, kPageHeight);
    frT[index]->show();
    // The page stands where a combat panel may show: the one asked for last comes to the front and
    // covers the other, so a discipline can be picked while an attack is chosen.
    frT[index]->setAutoFillBackground(true);
    frT[index]->raise();
    w.focusActionList();
}

// Ignores an index outside the traits, so a caller can pass on a target that stands for no box and
// the focus stays where it is.
void SheetPart::focusRating(int index)
{
    if (index >= 0 && index < kTraitCount)
        Txt[index]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::Txt_GotFocus(int index)
{
    selectWholeText(Txt[index]);
}

void SheetPart::Txt_KeyDown(int index, int &keyCode)
{
    if (keyCode < kKeyLeft || keyCode > kKeyDown)
        return;
    // Worked out before the key is cleared, since keyCode is a reference and the target depends on
    // it.
    const int target = ratingArrowTarget(index, keyCode);
    // Cleared even if there is no box in that direction, so in a rating box the arrows are not
    // left to move the caret.
    keyCode = 0;
    focusRating(target);
}

void SheetPart::Txt_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    focusRating(ratingEnterTarget(index));
}

void SheetPart::Txt_KeyUp(int index, int &keyCode)
{
    if (keyCode < kKeyNumpad0 || keyCode > kKeyNumpad9)
        return;
    // On key-up the digit is already in the box, so this tests the new rating. Typing 3 over a 5
    // clears the trait's specialties, while typing 5 keeps them.
    if (rating(Txt[index]->text()) <= 4)
        w.M.Specialties[index].clear();
    DoEvents();
}

void SheetPart::Txt_LostFocus(int)
{
    // The score is taken from the whole sheet, so it does not matter which box was left.
    ScoreSheet();
}

void SheetPart::TxtB_GotFocus(int index)
{
    selectWholeText(TxtB[index]);
}

// Enter runs down the ratings alone: from TxtB[4] to TxtB[5], not to the next background's name.
// In the last box, 15, the key is used up and the focus stays.
void SheetPart::TxtB_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    if (index < 15)
        TxtB[index + 1]->setFocus(Qt::OtherFocusReason);
}

// Enter goes from nature through demeanor, concept, apparent age and real age to the clan list,
// where the character's name leads as well. The path's name leads to the first discipline. In the
// remaining fields the key is used up without a move.
void SheetPart::TxtC_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    QWidget *target = nullptr;
    switch (index) {
    case CharacterNameField:
    case RealAgeField:
        target = cmbClan;
        break;
    case NatureField:
        target = TxtC[DemeanorField];
        break;
    case DemeanorField:
        target = TxtC[ConceptField];
        break;
    case ConceptField:
        target = TxtC[ApparentAgeField];
        break;
    case ApparentAgeField:
        target = TxtC[RealAgeField];
        break;
    case PathNameField:
        target = TxtS.front();
        break;
    default:
        break;
    }
    keyAscii = 0;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtC_LostFocus(int)
{
    ScoreSheet();
}

void SheetPart::Txtm_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    // From a background's name to its own rating; from there TxtB_KeyPress() goes on down the
    // ratings.
    TxtB[index]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtMF_KeyPress(int index, int &keyAscii)
{
    // In the last four boxes Enter is left to the box.
    if (keyAscii != kKeyEnter || index > 11)
        return;
    keyAscii = 0;
    TxtMF[index + 1]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtS_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    TxtS1[index]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::txtS_LostFocus(int)
{
    // Leaving a name box may have changed which disciplines are listed, so the two info buttons
    // are checked again.
    ThNec();
}

void SheetPart::TxtS1_GotFocus(int index)
{
    selectWholeText(TxtS1[index]);
}

void SheetPart::TxtS1_KeyDown(int index, int &keyCode)
{
    if (keyCode < kKeyLeft || keyCode > kKeyDown)
        return;
    const int target = disciplineArrowTarget(index, keyCode);
    keyCode = 0;
    // A negative target means there is no box that way; the key has been used up all the same.
    if (target >= 0)
        TxtS1[target]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtS1_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    // Enter zigzags through the disciplines: name, rating, next name. From the rating in row 4 it
    // goes to the name in row 5, and from the last row, 12, to the first virtue's level.
    if (index < 12)
        TxtS[index + 1]->setFocus(Qt::OtherFocusReason);
    else
        Combo1[VirtueOneLevel]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtS1_LostFocus(int)
{
    ScoreSheet();
}

void SheetPart::TxtV_GotFocus(int index)
{
    selectWholeText(TxtV[index]);
}

void SheetPart::TxtV_KeyPress(int index, int &keyAscii)
{
    // The blood pool is the one visible box of this group, so it alone leads on, to the nature
    // field.
    if (keyAscii != kKeyEnter || index != BloodPoolBox)
        return;
    keyAscii = 0;
    TxtC[NatureField]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::TxtV_LostFocus(int)
{
    ScoreSheet();
}

// Shows each info button while at least one discipline name contains its letters, in any case:
// "Thaumaturgy" and "thaum. (fire)" both bring up the first. Visibility is set both ways, so
// deleting the name hides the button again.
void SheetPart::ThNec()
{
    bool thaum = false, necro = false;
    for (QLineEdit *name : TxtS) {
        const QString upper = trimBlanks(name->text()).toUpper();
        // Keeps an earlier match, so a later row without the letters does not undo it.
        thaum = thaum || upper.contains(QLatin1String("THAUM"));
        necro = necro || upper.contains(QLatin1String("NECRO"));
    }
    cmdThaum->setVisible(thaum);
    cmdNecro->setVisible(necro);
}

} // namespace vantry
