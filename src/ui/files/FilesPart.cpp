/*
 * Runs the File menu and keeps the recent files and the remembered folder. Open, Import and a
 * recent entry all end the same way: the path goes into txtFile and cmdOK_Click takes it from
 * there. Save As puts its path in SheetPath, then runs the plain save. buildMenu must run before
 * Menuu, which uses the recent entries without a null check.
 */
#include "ui/files/FilesPart.h"

#include "core/files/FileIo.h"
#include "core/files/SettingsFile.h"
#include "core/files/SheetPaths.h"
#include "core/sheet/SheetFields.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/ProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>

namespace vantry {

namespace {

// A menu caption shows "&" as a mnemonic mark; a path shows as it is.
QString menuText(const QString &path)
{
    // The copy is needed because replace edits in place: "R&D.chr" becomes "R&&D.chr", which the
    // menu draws as "R&D.chr".
    QString text = path;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// Until another folder is remembered, the dialogs start in the process's current directory.
FilesPart::FilesPart(frmMain &window)
    : Dirlist(QDir::currentPath())
    , w(window)
{
}

void FilesPart::buildMenu(QMenu *file)
{
    auto entry = [&](const char *caption, QKeyCombination shortcut, void (FilesPart::*handler)()) {
        QAction *a = file->addAction(QString::fromLatin1(caption));
        if (shortcut.key() != Qt::Key_unknown)
            a->setShortcut(QKeySequence(shortcut));
        // With w as the context object, Qt drops the connection when the window goes; until then
        // the captured this must stay alive.
        QObject::connect(a, &QAction::triggered, &w, [this, handler] { (this->*handler)(); });
        return a;
    };
    const QKeyCombination none(Qt::Key_unknown);
    mnuBlank = entry("&New", Qt::CTRL | Qt::Key_B, &FilesPart::mnuBlank_Click);
    file->addSeparator();
    mnuOpen = entry("&Open", Qt::CTRL | Qt::Key_O, &FilesPart::mnuOpen_Click);
    mnuImport = entry("&Import ASCII", Qt::CTRL | Qt::Key_I, &FilesPart::mnuImport_Click);
    file->addSeparator();
    mnuSave = entry("&Save", Qt::CTRL | Qt::Key_S, &FilesPart::mnuSave_Click);
    mnuSaveA = entry("Save As...", none, &FilesPart::mnuSaveA_Click);
    mnuExport = entry("&Export Text", Qt::CTRL | Qt::Key_E, &FilesPart::mnuExport_Click);

    // Slot 0 is the separator, so the recent entries sit at 1 to 4, the same numbers their handler
    // takes. They stay hidden until a path is filled in.
    mnuRecent[kRecentSeparator] = file->addSeparator();
    mnuRecent[kRecentSeparator]->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        mnuRecent[i] = file->addAction(QString());
        mnuRecent[i]->setVisible(false);
        QObject::connect(mnuRecent[i], &QAction::triggered, &w, [this, i] { mnuRecent_Click(i); });
    }
}

void FilesPart::mnuBlank_Click()
{
    blankSheet();
    w.setWindowTitle(QStringLiteral("Ombrel's Vantry"));
    // A blank SheetPath makes a plain save do nothing, so the new sheet cannot overwrite the file
    // of the old one.
    w.M.SheetPath.clear();
}

void FilesPart::blankSheet(const ChrSheet *next)
{
    w.Command9_Click(next);
}

void FilesPart::mnuRecent_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    w.sheet.txtFile->setText(trimBlanks(recentCaption(index)));
    w.cmdOK_Click();
}

void FilesPart::Lload(int mode)
{
    // The panels are hidden and HoldEvents is reset before the dialog shows, so both stay that way
    // even when the user cancels.
    for (QFrame *panel : { w.combat.Frame5, w.combat.Frame10, w.combat.Frame11, w.combat.fraCombat })
        panel->hide();
    w.M.HoldEvents = 0;

    // The dialog starts where the settings file says sheets are.
    if (const std::optional<QByteArray> bytes = readFileBytes(programFile(QStringLiteral("Quorrel.sys")));
        bytes && !bytes->isEmpty()) {
        // The file is read again on each call, so an existing folder named there wins over a
        // Dirlist changed since. given[0] is the drive line, given[1] the folder line.
        const SettingsReadResult stored = readSettings(*bytes);
        if (stored.given[0])
            setRememberedDrive(stored.settings.drive);
        if (stored.given[1])
            setRememberedFolder(stored.settings.folder);
    }

    FileDialog dialog;
    dialog.setFolder(Dirlist);
    dialog.setOption(FileDialog::MustExist);
    dialog.setOption(FileDialog::ConfirmOverwrite);
    dialog.setOption(FileDialog::AddExtension);
    if (mode == 0) {
        dialog.setTitle(QStringLiteral("Open a Character Sheet"));
        dialog.addFilter(QStringLiteral("Character Sheets (*.chr)|*.chr"));
    } else {
        dialog.setTitle(QStringLiteral("Import a VtMChar ASCII Sheet"));
        dialog.addFilter(QStringLiteral("VtMChar ASCII Sheets (*.txt)|*.txt"));
    }
    dialog.setSaveMode(false);
    if (dialog.show(&w) == FileDialog::Cancelled)
        return;
    w.sheet.txtFile->setText(dialog.path());
    if (!trimBlanks(dialog.fileName()).isEmpty())
        w.cmdOK_Click();
}

void FilesPart::cmdSave_Click()
{
    FileDialog dialog;
    dialog.setFolder(Dirlist);
    dialog.setOption(FileDialog::MustExist);
    dialog.setOption(FileDialog::ConfirmOverwrite);
    dialog.setOption(FileDialog::AddExtension);
    dialog.setTitle(QStringLiteral("Save Character As..."));
    dialog.addFilter(QStringLiteral("Character Sheet (*.chr)|*.chr"));
    dialog.setFileName(trimBlanks(w.sheet.TxtC[CharacterNameField]->text()));
    dialog.setSaveMode(true);
    if (dialog.show(&w) == FileDialog::Cancelled)
        return;
    w.sheet.txtFile->setText(dialog.path());
    setRememberedFolder(dialog.folder());
    // With a blank file name the folder is still remembered, but SheetPath keeps its old value and
    // nothing is saved.
    if (trimBlanks(dialog.fileName()).isEmpty())
        return;
    w.M.SheetPath = w.sheet.txtFile->text();
    cmdSaver_Click();
}

void FilesPart::Menuu(const QString &path)
{
    // The qualified name reaches the free function that works out the new order; inside the class
    // the bare name would find this method.
    const std::array<QString, 4> entries = vantry::Menuu(recentCaptions(), path);
    for (int i = 1; i <= 4; ++i) {
        setRecentCaption(i, entries[size_t(i - 1)]);
        mnuRecent[i]->setVisible(!entries[size_t(i - 1)].isEmpty());
    }
    mnuRecent[kRecentSeparator]->setVisible(true);
    mnuRecent[kFirstRecent]->setVisible(true);
}

QString FilesPart::recentCaption(int index) const
{
    if (index < 1 || index > 4 || !mnuRecent[index])
        return QString();
    return mnuRecent[index]->data().toString();
}

std::array<QString, 4> FilesPart::recentCaptions() const
{
    return { recentCaption(1), recentCaption(2), recentCaption(3), recentCaption(4) };
}

void FilesPart::setRecentCaption(int index, const QString &path)
{
    if (index < 1 || index > 4 || !mnuRecent[index])
        return;
    // The data keeps the path unchanged, since recentCaption reads it back to open the file; only
    // the visible text has doubled ampersands. Showing or hiding the entry is left to the caller.
    mnuRecent[index]->setData(path);
    mnuRecent[index]->setText(menuText(path));
}

void FilesPart::rememberFolderOf(const QString &path)
{
    setRememberedFolder(rememberedFolderFromPath(path));
}

void FilesPart::setRememberedDrive(const QString &drive)
{
    // Every folder is on the one root; a drive that names an existing folder is that root.
    if (!drive.isEmpty() && QFileInfo(drive).isDir())
        drvlist = QStringLiteral("/");
}

void FilesPart::setRememberedFolder(const QString &folder)
{
    // isDir is false for a plain file too, so passing a file's path here changes nothing.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        Dirlist = folder;
}

} // namespace vantry
