// The appearance of the windows: the background picture, the three stored colours and the
// pressed-state picture, each given to its fixed list of windows and controls; and the Options
// menu's "&HTML Header/Footer" and "&Screen" entries with the main window's "&Save to Clipboard".
#include "core/files/SettingsFile.h"
#include "core/sheet/SheetFields.h"
#include "core/text/TextRules.h"
#include "ui/app/Appearance.h"
#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Colors.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GridModel.h"
#include "ui/platform/Pictures.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/roller/frmHTML.h"
#include "ui/sheet/frmBench.h"
#include "ui/sheet/frmSpec.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vantry {


namespace {

// A window or the main window's client area shows the picture from its top-left corner, repeated
// where the window is larger.
void giveWindowPicture(QWidget *window, const QPixmap &picture)
{
    if (!window)
        return;
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

// The picture scaled to the sizes of the panels and pages that show it: one copy a size, made
// when a panel of that size first asks for it.
class ScaledPictures
{
public:
    explicit ScaledPictures(const QPixmap &picture)
        : m_picture(picture)
    {
    }
    const QPixmap &at(const QSize &size)
    {
        for (const auto &[s, scaled] : m_scaled)
            if (s == size)
                return scaled;
        m_scaled.emplace_back(size, m_picture.scaled(size));
        return m_scaled.back().second;
    }

private:
    QPixmap m_picture;
    std::vector<std::pair<QSize, QPixmap>> m_scaled;
};

// A panel or page is covered by the picture from edge to edge.
void givePanelPicture(QWidget *panel, ScaledPictures &pictures)
{
    if (!panel)
        return;
    QPalette pal = panel->palette();
    pal.setBrush(QPalette::Window, QBrush(pictures.at(panel->size())));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
}

// Check boxes and options keep their box and mark: only the caption takes the colour.
void captionColor(QWidget *w, qint32 value)
{
    if (!w)
        return;
    if (qobject_cast<QAbstractButton *>(w)) {
        QPalette p = w->palette();
        const QColor c = vbColor(value);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
        w->setProperty("vbForeColor", value);
    } else {
        setForeColor(w, value);
    }
}

void foreColor(QWidget *w, qint32 value)
{
    if (w)
        setForeColor(w, value);
}

void backColor(QWidget *w, qint32 value)
{
    if (w)
        setBackColor(w, value);
}

// The sheet's controls on `page` of a list, or every one made so far (kMadePages); nullptr for
// the others.
constexpr int kMadePages = -2;
template <class List> auto onPage(const List &list, std::size_t i, int page)
{
    return page == kMadePages || list.pageOf(i) == page ? list.existing()[i] : nullptr;
}

template <class List, class Give> void giveList(const List &list, int page, Give give, qint32 c)
{
    for (size_t i = 0; i < list.size(); ++i)
        give(onPage(list, i, page), c);
}

// Stored colour `index` on the sheet's lists that take it, on one page or every one made so far.
void colorSheetLists(SheetPart &sheet, int index, qint32 c, int page)
{
    if (index == 0) {
        for (size_t i = 0; i <= 44; ++i)
            foreColor(onPage(sheet.Label1, i, page), c);
        giveList(sheet.Chk1, page, captionColor, c);
        giveList(sheet.Txtm, page, foreColor, c);
        giveList(sheet.Combo1, page, foreColor, c);
        giveList(sheet.TxtS, page, foreColor, c);
    } else if (index == 1) {
        giveList(sheet.Combo1, page, foreColor, c);
    } else {
        giveList(sheet.Chk1, page, backColor, c);
        giveList(sheet.TxtA, page, backColor, c);
        giveList(sheet.TxtS, page, backColor, c);
        giveList(sheet.Txtm, page, backColor, c);
        giveList(sheet.Combo1, page, backColor, c);
    }
}

void pressSheetLists(SheetPart &sheet, const QPixmap &pressed, int page)
{
    for (size_t i = 0; i < sheet.Chk1.size(); ++i)
        setDownPicture(onPage(sheet.Chk1, i, page), pressed);
}

} // namespace

void frmMain::lookSheetPage(int page)
{
    const AppearanceState &look = P.appearance();
    look.forEachColor([this, page](int index, qint32 c) { colorSheetLists(sheet, index, c, page); });
    if (!look.pressed().isNull())
        pressSheetLists(sheet, look.pressed(), page);
}

void frmMain::ApplyBackground()
{
    if (M.BackgroundPath.isEmpty())
        M.BackgroundPath = programFile(QStringLiteral("background.jpg"));
    setNormalPointer();
    // Giving the same picture again changes nothing on screen, and start-up applies the background
    // twice (its own step, then the settings file's line): the second time, an unchanged file is
    // not given again.
    const QFileInfo file(M.BackgroundPath);
    const QString source = file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.size())
        + QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
    if (!m_appliedBackground.isEmpty() && source == m_appliedBackground) {
        setNormalPointer();
        return;
    }
    const QPixmap picture = loadPicture(M.BackgroundPath);
    if (picture.isNull()) {
        // A missing file or one that is not a picture changes nothing; the name stays stored.
        setNormalPointer();
        return;
    }
    Image1->setPixmap(picture);
    ScaledPictures scaled(picture);

    giveWindowPicture(&P.specialty(), picture);
    giveWindowPicture(client, picture);
    // The Monitor, the HTML settings, help and discipline windows take it from the appearance,
    // loaded at start-up as they are.
    P.combat();
    giveWindowPicture(&P.bench(), picture);
    givePanelPicture(combat.Frame5, scaled);
    givePanelPicture(sheet.frT[ImagePage], scaled);
    for (int page : { BackgroundsPage, DisciplinesPage, MeritsFlawsPage, DemographicsPage, AttributesPage, NotesPage })
        givePanelPicture(sheet.frT[size_t(page)], scaled);
    P.html();
    P.help();
    P.thaum();
    P.necro();
    P.appearance().setBackground(picture);
    givePanelPicture(combat.Frame10, scaled);
    givePanelPicture(combat.fraCombat, scaled);
    giveWindowPicture(&P.weap(), picture);
    for (QRadioButton *option : sheet.optA)
        setNormalPicture(option, picture);
    for (QRadioButton *option : roller.optHealth)
        setNormalPicture(option, picture);
    setNormalPicture(roller.Record, picture);
    m_appliedBackground = source;
    setNormalPointer();
}

void frmMain::SetDownColors()
{
    const QPixmap pressed = loadPicture(programFile(QStringLiteral("Vantry.sys")));
    if (pressed.isNull())
        return;
    P.appearance().setPressed(pressed);
    setDownPicture(roller.chkShow, pressed);
    for (QRadioButton *option : sheet.optA)
        setDownPicture(option, pressed);
    // The HTML settings window's boxes take it as they are built.
    P.html();
    setDownPicture(roller.chkWP, pressed);
    setDownPicture(roller.Record, pressed);
    setDownPicture(roller.Check1[SpecializedBox], pressed);
    for (QRadioButton *option : combat.OptMnr)
        setDownPicture(option, pressed);
    for (size_t i = 0; i < 2; ++i) {
        setDownPicture(combat.chkMm[i], pressed);
        setDownPicture(combat.Rnd1[i], pressed);
    }
    pressSheetLists(sheet, pressed, kMadePages);
    for (QRadioButton *option : combat.Opttarg)
        setDownPicture(option, pressed);
    for (QRadioButton *option : combat.OptBod)
        setDownPicture(option, pressed);
    for (size_t i = 0; i < 4; ++i) {
        setDownPicture(combat.chkP[i], pressed);
        setDownPicture(combat.OptRange[i], pressed);
        setDownPicture(combat.Optpos[i], pressed);
    }
    for (QRadioButton *option : roller.optHealth)
        setDownPicture(option, pressed);
}

void frmMain::Colors(int index)
{
    if (index < 0 || index > 2)
        return;
    // A colour the settings never gave is the design's, so the menu items never paint text black
    // on black.
    const qint32 c = M.ColorRead[size_t(index)] ? M.ColorTable[size_t(index)] : kDesignColors[size_t(index)];
    frmWeap &weap = P.weap();
    // The Monitor, the discipline windows and the HTML settings window take it from the
    // appearance, loaded as they are; the sheet's pages made later take it as they are made.
    P.combat();
    colorSheetLists(sheet, index, c, kMadePages);

    if (index == 0) {
        weap.applyTextColor(c);
        foreColor(sheet.lblMax, c);
        foreColor(sheet.Label5, c);
        for (QLabel *label : P.specialty().findChildren<QLabel *>())
            foreColor(label, c);
        P.thaum();
        P.html();
        for (QRadioButton *option : sheet.optA)
            captionColor(option, c);
        for (QRadioButton *option : roller.optHealth)
            captionColor(option, c);
        foreColor(roller.cmbBP1, c);
        foreColor(sheet.Label4[WillpowerLeftLabel], c);
        foreColor(sheet.Label4[BloodLeftLabel], c);
        foreColor(roller.Text2, c);
    } else if (index == 1) {
        foreColor(combat.Text3, c);
        foreColor(combat.cmbW, c);
        foreColor(combat.cmbM, c);
        P.thaum();
        P.necro();
        foreColor(roller.cmbBP1, c);
        foreColor(combat.lblClip, c);
        foreColor(combat.lblRate, c);
        foreColor(combat.Label6_2, c);
        foreColor(combat.list3, c);
        foreColor(combat.list4, c);
        for (GridModel &grid : weap.Grids)
            grid.setForeColorFixed(c);
    } else {
        backColor(combat.Text3, c);
        P.thaum();
        P.necro();
        backColor(combat.cmbW, c);
        backColor(combat.cmbM, c);
        backColor(roller.cmbBP1, c);
        backColor(combat.Label6_2, c);
        backColor(roller.Text2, c);
        backColor(combat.list3, c);
        backColor(combat.list4, c);
        for (GridModel &grid : weap.Grids) {
            grid.setBackColorBkg(c);
            grid.setBackColor(c);
        }
    }
    // Given once every window of the colour's list is loaded, so each of them takes it.
    P.appearance().setColor(index, c);

    LoadWeapons();
    AssignWeapons(*this);
    if (isVisible())
        focusActionList();
    setNormalPointer();
}

void PickBackground(frmMain &w)
{
    FileDialog dialog;
    dialog.setFolder(programFolder() + QLatin1Char('/'));
    dialog.setFileName(QString());
    dialog.setTitle(QStringLiteral("Select Background Graphic"));
    dialog.addFilter(QStringLiteral("Picture Files (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"));
    dialog.setSaveMode(false);
    dialog.setOption(FileDialog::MustExist);
    QString chosen;
    if (dialog.show(&w) == FileDialog::Chosen && !trimBlanks(dialog.fileName()).isEmpty())
        chosen = dialog.path();
    if (!trimBlanks(chosen).isEmpty())
        w.M.BackgroundPath = chosen;
    w.ApplyBackground();
}

void buildAppearanceMenu(frmMain &w)
{
    QMenu *options = w.mnuOptions;
    QAction *mnuHTML = options->addAction(QStringLiteral("&HTML Header/Footer"));
    mnuHTML->setObjectName(QStringLiteral("mnuHTML"));
    QObject::connect(mnuHTML, &QAction::triggered, &w, [&w] { mnuHTML_Click(w); });
    options->addSeparator();
    QMenu *screen = options->addMenu(QStringLiteral("&Screen"));
    screen->setObjectName(QStringLiteral("mnuScreen"));
    QAction *mnuBackg = screen->addAction(QStringLiteral("Background"));
    mnuBackg->setObjectName(QStringLiteral("mnuBackg"));
    QObject::connect(mnuBackg, &QAction::triggered, &w, [&w] { PickBackground(w); });
    QMenu *text = screen->addMenu(QStringLiteral("Text"));
    text->setObjectName(QStringLiteral("mnuText"));
    // The program has no font setting and no way to apply the input background again: both do nothing.
    text->addAction(QStringLiteral("Font"))->setObjectName(QStringLiteral("mnuFont"));
    QAction *mnuTextC = text->addAction(QStringLiteral("Color"));
    mnuTextC->setObjectName(QStringLiteral("mnuTextC"));
    QObject::connect(mnuTextC, &QAction::triggered, &w, [&w] { w.Colors(0); });
    QAction *mnuHIgh = text->addAction(QStringLiteral("Highlight Color"));
    mnuHIgh->setObjectName(QStringLiteral("mnuHIgh"));
    QObject::connect(mnuHIgh, &QAction::triggered, &w, [&w] { w.Colors(1); });
    text->addAction(QStringLiteral("Background Color"))->setObjectName(QStringLiteral("mnuBackC"));

    // "&Save to Clipboard": below the result box, at its right end.
    auto *cmdSend = new QPushButton(QStringLiteral("&Save to Clipboard"), w.client);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    setTwipsGeometry(cmdSend, 7070, 5860, 1800, 330);
    QObject::connect(cmdSend, &QPushButton::clicked, &w, [&w] { cmdSend_Click(w); });
}

} // namespace vantry
