// The controls around a roll: the Roll box that routes a roll to the attack roll or the general
// roll, the quick rolls from the sheet's virtue, willpower and humanity labels, the blood choice,
// "&Clear Results", "Show Rolls" and the willpower box.
#include "ui/roller/RollerPart.h"

#include "core/sheet/LevelCombos.h"
#include "core/text/Numbers.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackOptions.h"
#include "ui/combat/CombatPart.h"
#include "ui/platform/Colors.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry {

namespace {

constexpr qint32 kPressedLabel = 0x000080; // dark red
constexpr qint32 kReleasedLabel = 0xE0E0E0; // light grey

} // namespace

void RollerPart::ChkRoll_Click()
{
    Text1->clear();
    if (!ChkRoll->isChecked())
        return;
    if (rating(cmbBP->currentText()) > 0) {
        // Reset deselects the action, so the roll that follows is the blood spend alone.
        const QString count = cmbBP->currentText();
        const QString use = cmbBP1->currentText();
        Command4_Click();
        cmbBP->setCurrentIndex(cmbBP->findText(count));
        cmbBP1->setCurrentIndex(cmbBP1->findText(use));
    }
    if (rollRoute(cmbAct->currentText(), attackBoxText(w, MeleePoolBox), attackBoxText(w, BrawlPoolBox))
        == RollRoute::Attack)
        RollAttack();
    else
        Command1_Click();
    ChkRoll->setChecked(false);
}

void RollerPart::Label1_Click(int index)
{
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    if (index < 0 || index >= int(s.Label1.size()) || !s.Label1[size_t(index)])
        return;
    const int kind = quickRollKindOfLabel(index);
    if (kind >= 0) {
        // The willpower roll takes the points left, not the permanent rating.
        setDice(kind == 3 ? plainNumber(M.WPLeft) : s.TxtV[size_t(kind)]->text());
        w.QuickRollKind = qint16(kind);
        Command1_Click();
    }
    toggleInitiativeBox(w, index);
    showForeColor(s.Label1[size_t(index)], storedColour(M, 0));
    w.QuickRollKind = -1;
    w.focusActionList();
}

void RollerPart::Label1_MouseDown(int index, int)
{
    if (quickRollKindOfLabel(index) >= 0)
        showForeColor(w.sheet.Label1[size_t(index)], kPressedLabel);
}

void RollerPart::Label1_MouseUp(int index, int)
{
    if (quickRollKindOfLabel(index) >= 0)
        showForeColor(w.sheet.Label1[size_t(index)], kReleasedLabel);
}

void RollerPart::setSpecialized(bool ticked)
{
    Check1[SpecializedBox]->setChecked(ticked);
}

void RollerPart::placeSpecializationBox(QWidget *panel, int left, int top, int width, int height)
{
    QCheckBox *box = Check1[SpecializationBox];
    box->setParent(panel);
    setTwipsGeometry(box, left, top, width, height);
    box->show();
}

void RollerPart::cmbBP_Click()
{
    const int chosen = rating(cmbBP->currentText());
    if (chosen <= 0) {
        cmbBP1->setCurrentIndex(-1);
        w.focusActionList();
        return;
    }
    const int perTurn = rating(w.sheet.TxtV[PerTurnBox]->text());
    if (chosen > perTurn) {
        // The entry of the blood per turn, or none when the list has no such entry; choosing it
        // runs this handler again.
        int entry = -1;
        for (int i = 0; i < cmbBP->count(); ++i) {
            if (rating(cmbBP->itemText(i)) == perTurn) {
                entry = i;
                break;
            }
        }
        cmbBP->setCurrentIndex(entry);
        return;
    }
    if (cmbBP1->currentIndex() < 0 && cmbBP1->count() > 0)
        cmbBP1->setCurrentIndex(0);
    cmbBP1->setFocus(Qt::OtherFocusReason);
}

void RollerPart::cmbBP1_Click()
{
    w.focusActionList();
}

void RollerPart::cmbBP1_KeyPress(int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    cmbBP1_Click();
}

void RollerPart::Command2_Click()
{
    Text1->clear();
    Results->clear();
    w.focusActionList();
}

void RollerPart::chkShow_Click()
{
    showCaptionColor(chkShow, chkShow->checkState() == Qt::Checked ? kWhite : kBlack);
    if (w.SettingValues != 1)
        w.focusActionList();
}

void RollerPart::chkWP_Click()
{
    // The Roll box is a button: its caption is drawn in the button text colour.
    const QVariant rollColour = ChkRoll->property("vbForeColor");
    const qint32 unticked
        = rollColour.isValid() ? rollColour.toInt() : fromColor(ChkRoll->palette().color(QPalette::ButtonText));
    showCaptionColor(chkWP, chkWP->isChecked() ? kWhite : unticked);
    w.focusActionList();
}

} // namespace vantry
