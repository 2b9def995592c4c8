// The text export of the File menu: the sheet on screen, with the captions and lists the window shows
// beside it, written as a plain-text file the user names. Nothing of it is remembered.
#include "core/app/Clock.h"
#include "core/files/TextExport.h"
#include "core/sheet/SheetFields.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/Services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vantry {

void FilesPart::ExportSheet()
{
    FileDialog dialog;
    dialog.setFolder(QString());
    dialog.setOption(FileDialog::MustExist);
    dialog.setOption(FileDialog::ConfirmOverwrite);
    dialog.setOption(FileDialog::AddExtension);
    dialog.setTitle(QStringLiteral("Export Character As..."));
    dialog.addFilter(QStringLiteral("Text File (*.txt)|*.txt"));
    dialog.addFilter(QStringLiteral("All Files (*.*)|*.*"));
    dialog.setFileName(trimBlanks(w.sheet.TxtC[CharacterNameField]->text()));
    dialog.setSaveMode(true);
    if (dialog.show(&w) == FileDialog::Cancelled)
        return;
    if (trimBlanks(dialog.fileName()).isEmpty())
        return;
    const QString path = dialog.path();

    const SheetPart &s = w.sheet;
    TextExportSheet e;
    e.sheet = sheetFromWindow();
    e.cmbClan = s.cmbClan->currentText();
    e.Combo2 = s.Combo2->currentText();
    e.virtueCaptions
        = { s.captionText(VirtueOneCaption), s.captionText(VirtueTwoCaption), s.captionText(CourageCaption) };
    e.lblMax = s.lblMax->text();
    e.created = w.P.clock->now();
    if (!writeTextExportFile(path, e, w.M.ThaumTable, w.M.NecroTable)) {
        // Written through a temporary file: an old file at the path is still whole.
        MsgBox(QStringLiteral("The character could not be exported to ") + path, vbCritical,
            QStringLiteral("Export Character"), &w);
    }
    w.roller.cmbAct->setFocus(Qt::OtherFocusReason);
}

} // namespace vantry
