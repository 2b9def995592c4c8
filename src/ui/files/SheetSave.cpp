// The sheet writer: the sheet on screen read into a plain sheet and written to the current sheet
// path, replacing the old file only once the new one is whole.
#include "core/files/ChrSheetValues.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/Services.h"

#include <QComboBox>
#include <QLineEdit>

namespace vantry {

ChrSheet FilesPart::sheetFromWindow() const
{
    const Module1 &M = w.M;
    ChrSheet c = chrSheetFrom(w.sheet.values());
    c.cmbW = carriedFirearms(w);
    c.cmbM = carriedMeleeWeapons(w);
    c.HtmlPost = M.HtmlPost;
    for (int i = 0; i < int(c.thaumLevels.size()); ++i)
        c.thaumLevels[size_t(i)] = w.P.thaum().levelText(i);
    for (int i = 0; i < int(c.necroLevels.size()); ++i)
        c.necroLevels[size_t(i)] = w.P.necro().levelText(i);
    c.FirearmIndex = M.FirearmIndex;
    c.MeleeIndex = M.MeleeIndex;
    return c;
}

bool FilesPart::cmdSaver_Click()
{
    Module1 &M = w.M;
    if (trimBlanks(M.SheetPath).isEmpty())
        return false;
    w.sheet.txtFile->setText(M.SheetPath);
    rememberFolderOf(M.SheetPath);
    // The settings file is written first, so it holds the recent files as they were before this save.
    w.SaveSettings();

    const QString path = trimBlanks(M.SheetPath);
    if (!writeChrFile(path, sheetFromWindow())) {
        // The old file, if there was one, is still whole.
        MsgBox(QStringLiteral("The character sheet could not be saved to ") + path, vbCritical,
            QStringLiteral("Save Character Sheet"), &w);
        return false;
    }
    Menuu(M.SheetPath);
    w.setWindowTitle(captionAfterSave(w.sheet.TxtC[CharacterNameField]->text()));
    w.roller.cmbAct->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace vantry
