// The character picture on the Image page, the blank sheet and the buttons that open the weapons and
// Thaumaturgy windows.
#include "ui/sheet/SheetPicture.h"

#include "core/files/ChrSheet.h"
#include "core/sheet/SheetFields.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/DisciplinesActions.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/platform/Colors.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/Pictures.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/frmBench.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry {

namespace {

const QString kPictureFilter = QStringLiteral("Picture Files (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif");

QString check3Name(int index)
{
    return QStringLiteral("Check3_%1").arg(index);
}

void clearPicture(QLabel *image)
{
    image->clear();
    image->setProperty("Tag", QString());
}

} // namespace

void frmMain::connectPictureAndLaunchers(int page)
{
    if (page == ImagePage) {
        QObject::connect(sheet.cmdLoadImage, &QPushButton::clicked, this, [this] { cmdLoadImage_Click(*this); });
        QObject::connect(sheet.cmdClearImage, &QPushButton::clicked, this, [this] { Command3_Click(*this); });
    } else if (page == DisciplinesPage) {
        QObject::connect(sheet.cmdThaum, &QPushButton::clicked, this, [this] { cmdThaum_Click(*this); });
        QObject::connect(sheet.cmdNecro, &QPushButton::clicked, this, [this] { cmdNecro_Click(*this); });
    }
}

void frmMain::buildPictureAndLaunchers()
{

    // Right of the willpower track, which never reaches past ten boxes, and clear of the blood
    // track's first row below it.
    auto *weapons = new QPushButton(QStringLiteral("Weapons"), client);
    weapons->setObjectName(QStringLiteral("cmdWW"));
    setTwipsGeometry(weapons, 2950, 1245, 1450, 300);
    QObject::connect(weapons, &QPushButton::clicked, this, [this] { cmdWW_Click(*this); });

    // The blank sheet runs from code only; its button never shows.
    auto *blank = new QPushButton(QStringLiteral("&Blank Sheet"), client);
    blank->setObjectName(QStringLiteral("Command9"));
    blank->setToolTip(QStringLiteral("Clear the Sheet"));
    blank->hide();
    QObject::connect(blank, &QPushButton::clicked, this, [this] { Command9_Click(); });

    for (int index : { 5, 7 }) {
        auto *box = new QCheckBox(index == 5 ? QStringLiteral("&Weapons") : QStringLiteral("&Image"), client);
        box->setObjectName(check3Name(index));
        box->hide();
        QObject::connect(box, &QCheckBox::toggled, this, [this, index] { Check3_Click(*this, index); });
    }
}

QCheckBox *Check3(const frmMain &w, int index)
{
    if (index != 5 && index != 7)
        return nullptr;
    return w.client->findChild<QCheckBox *>(check3Name(index));
}

void showPicture(QLabel *image, const QPixmap &picture)
{
    const QSize room = image->contentsRect().size();
    if (picture.isNull() || room.isEmpty() || (picture.width() <= room.width() && picture.height() <= room.height())) {
        image->setPixmap(picture);
        return;
    }
    image->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void cmdLoadImage_Click(frmMain &w)
{
    try {
        FileDialog dialog;
        dialog.setOption(FileDialog::MustExist);
        dialog.setOption(FileDialog::ConfirmOverwrite);
        dialog.setFolder(QStringLiteral("c:\\"));
        dialog.setTitle(QStringLiteral("Load Image for ") + w.sheet.TxtC[CharacterNameField]->text());
        dialog.addFilter(kPictureFilter);
        dialog.setFileName(QString());
        if (dialog.show(&w) == FileDialog::Cancelled)
            return;
        if (dialog.fileName().trimmed().isEmpty())
            return;
        const QString path = dialog.path();
        const QPixmap picture = loadPicture(path);
        if (picture.isNull()) {
            // A file that is gone by now is not a bad picture: that ends the command silently.
            if (QFileInfo::exists(path))
                MsgBox(QStringLiteral("Invalid Picture!"), vbCritical, QStringLiteral("Load Picture"), &w);
            return;
        }
        showPicture(w.sheet.Image3, picture);
        w.sheet.Image3->setProperty("Tag", path);
    } catch (...) {
    }
}

void Command3_Click(frmMain &w)
{
    clearPicture(w.sheet.Image3);
}

void cmdWW_Click(frmMain &w)
{
    w.P.weap().exec();
}

void cmdThaum_Click(frmMain &w)
{
    w.P.thaum().exec();
}

// Both boxes stay hidden and unticked, so neither handler is ever reached; the weapons window still
// calls the mouse-down one when it is confirmed or left.
void Check3_Click(frmMain &, int) { }
void Check3_MouseDown(frmMain &, int, int, int, float, float) { }

// The blank sheet. Its steps run in this order because each emptied control may run a handler whose
// writes a later step empties again (the level write-back, the generation, the clan captions).
void frmMain::Command9_Click(const ChrSheet *next)
{
    SheetPart &s = sheet;
    // A box emptied and then given its own text again by the open ends as if only given it: the
    // text, no undo step, the cursor at its end. Giving a box its own text does that without
    // laying the text out twice. The open passes its sheet only when no handler of this step reads
    // these boxes (nothing is picked into the pool), and it fills them before reading them.
    const auto empty = [next](QLineEdit *box, auto field, std::size_t index) {
        if (next) {
            const QString &text = (next->*field)[index];
            if (!text.isEmpty() && box->text() == text) {
                box->setText(text);
                return;
            }
        }
        box->clear();
    };

    roller.Text1->clear();

    // A choice that is cleared here writes its rating back ("0", humanity "-1"); step 7 empties it.
    for (QComboBox *level : s.Combo1) {
        level->setEditText(QString());
        level->setCurrentIndex(-1);
    }
    s.Combo2->setCurrentIndex(-1);
    s.Combo2->setEditText(QString());

    // The page switch runs even when the Demographics page is chosen already, so that page shows and
    // the action list takes the focus.
    if (s.optAGroup.selected() == DemographicsPage)
        s.optA_Click(DemographicsPage);
    else
        s.optAGroup.select(DemographicsPage);

    clearPicture(s.Image3);

    SettingValues = 1;
    for (std::size_t i = 0; i < s.Txt.size(); ++i)
        empty(s.Txt[i], &ChrSheet::Txt, i);
    for (QLineEdit *t : s.TxtV)
        t->clear();
    for (std::size_t i = 0; i < s.TxtA.size(); ++i)
        empty(s.TxtA[i], &ChrSheet::TxtA, i);
    // The discipline windows: every level box emptied (each running its change handler), then the
    // power labels, the info label and the ritual list.
    {
        const ActionListHold hold(P);
        P.thaum().blankLevels();
        P.necro().blankLevels();
    }
    SettingValues = 0;

    for (std::size_t k = 0; k < s.TxtS.size(); ++k) {
        empty(s.TxtS[k], &ChrSheet::TxtS, k);
        empty(s.TxtS1[k], &ChrSheet::TxtS1, k);
    }
    for (std::size_t i = 0; i < s.TxtC.size(); ++i)
        empty(s.TxtC[i], &ChrSheet::TxtC, i);
    M.HtmlPost.fill(QString());
    for (std::size_t k = 0; k < s.TxtB.size(); ++k) {
        empty(s.TxtB[k], &ChrSheet::TxtB, k);
        empty(s.Txtm[k], &ChrSheet::Txtm, k);
        empty(s.TxtMF[k], &ChrSheet::TxtMF, k);
    }

    // Runs the clan caption switch: the captions go back to "Conscience" and "Self Control".
    s.cmbClan->setEditText(QString());

    // Both weapons grids: no weapon shows as marked.
    unmarkWeaponGrids(*this);

    // The benchmark summary Text4 keeps the former character until the next rescoring.
    frmBench &bench = P.bench();
    bench.setBandColor(kBlack);
    bench.setLevelName(QString());

    s.cmbClan->setCurrentIndex(-1);
    s.TxtHst->clear();
    M.Specialties.fill(QString());
    clearCarriedWeapons(*this);

    roller.Command4_Click();
}

} // namespace vantry
