// The sheet writer: the sheet on screen read into a plain sheet and written to the current sheet
// path, replacing the old file only once the new one is whole.
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/Services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace vantry {

namespace {

// The notes as typed: line breaks as LF, every other character as it is (the plain-text view of
// the box would turn a no-break space into a blank).
QString notesText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

} // namespace

ChrSheet FilesPart::sheetFromWindow() const
{
    const SheetPart &s = w.sheet;
    const Module1 &M = w.M;
    ChrSheet c;
    for (int i = 0; i < 9; ++i)
        c.TxtC[size_t(i)] = s.TxtC[i]->text();
    for (int i = 0; i < 6; ++i)
        c.TxtA[size_t(i)] = s.TxtA[i]->text();
    for (int i = 0; i < 45; ++i)
        c.Txt[size_t(i)] = s.Txt[i]->text();
    for (int k = 0; k < 13; ++k) {
        c.TxtS[size_t(k)] = s.TxtS[k]->text();
        c.TxtS1[size_t(k)] = s.TxtS1[k]->text();
    }
    for (int i = 0; i < 7; ++i)
        c.TxtV[size_t(i)] = s.TxtV[i]->text();
    for (int k = 0; k < 16; ++k) {
        c.Txtm[size_t(k)] = s.Txtm[k]->text();
        c.TxtB[size_t(k)] = s.TxtB[k]->text();
        c.TxtMF[size_t(k)] = s.TxtMF[k]->text();
    }
    c.TxtHst = notesText(s.TxtHst);
    c.cmbW = carriedFirearms(w);
    c.cmbM = carriedMeleeWeapons(w);
    c.Specialties = M.Specialties;
    c.HtmlPost = M.HtmlPost;
    for (int i = 0; i < int(c.thaumLevels.size()); ++i)
        c.thaumLevels[size_t(i)] = w.P.thaum().levelText(i);
    for (int i = 0; i < int(c.necroLevels.size()); ++i)
        c.necroLevels[size_t(i)] = w.P.necro().levelText(i);
    c.FirearmIndex = M.FirearmIndex;
    c.MeleeIndex = M.MeleeIndex;
    c.picturePath = s.Image3->property("Tag").toString();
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
