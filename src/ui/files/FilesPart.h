// The File menu of the main window and what it drives: a new blank sheet, Open and Import through
// the file dialog, Save and Save As, the text export, the four recent files, the remembered folder
// of sheets, and the two halves of a sheet file's trip between the window and the disk (the
// window's controls read into a plain sheet for a save or an export, a read or imported sheet
// applied to the controls in the order that fires their handlers for an open). The opener itself is
// frmMain::cmdOK_Click (SheetOpen.cpp); the settings file is frmMain::ReadSettings / SaveSettings
// (Settings.cpp).
#pragma once

#include "core/files/ChrSheet.h"

#include <QString>
#include <QStringList>
#include <array>

class QAction;
class QMenu;

namespace vantry {

class Clock;
class frmMain;

class FilesPart
{
public:
    explicit FilesPart(frmMain &w);
    // Adds New, Open, Import, Save, Save As, Export and the recent entries to the File menu; the
    // caller adds its closing entries after them.
    void buildMenu(QMenu *file);

    QAction *mnuBlank = nullptr; // "&New", Ctrl+B
    QAction *mnuOpen = nullptr; // "&Open", Ctrl+O
    QAction *mnuImport = nullptr; // "&Import ASCII", Ctrl+I
    QAction *mnuSave = nullptr; // "&Save", Ctrl+S
    QAction *mnuSaveA = nullptr; // "Save As..."
    QAction *mnuExport = nullptr; // "&Export Text", Ctrl+E
    // The separator above the recent files, then the four recent files.
    static constexpr int kRecentSeparator = 0, kFirstRecent = 1;
    std::array<QAction *, 5> mnuRecent {};

    // The remembered drive and folder of character sheets (the drive and folder lists). There are no
    // drives here: the drive is the root "/" and the folder alone says where sheets are.
    QString drvlist = QStringLiteral("/");
    QString Dirlist;

    // The clock the character key of an opened sheet is stamped from; the program's clock when none.
    Clock *clock = nullptr;

    // Menu handlers.
    void mnuBlank_Click();
    void mnuOpen_Click() { Lload(0); }
    void mnuImport_Click() { Lload(1); }
    void mnuSave_Click() { cmdSaver_Click(); }
    void mnuSaveA_Click() { cmdSave_Click(); }
    void mnuExport_Click() { ExportSheet(); }
    void mnuRecent_Click(int index);

    // The Open (mode 0) and Import (any other mode) dialog, then the open of the chosen file.
    void Lload(int mode);
    // The text export: asks for the file, then writes the sheet on screen there as plain text. A
    // file that cannot be written is reported in a message box. The action list takes the focus
    // afterwards, unless the dialog was cancelled.
    void ExportSheet();
    // Save As: asks for the file, then writes the sheet there.
    void cmdSave_Click();
    // Save: writes the sheet on screen to SheetPath; nothing while SheetPath is blank. True when the
    // file was written (a file that cannot be written is reported in a message box).
    bool cmdSaver_Click();

    // Puts path at the head of the recent files.
    void Menuu(const QString &path);
    // The full path of recent entry 1..4 (the caption as the program holds it).
    QString recentCaption(int index) const;
    std::array<QString, 4> recentCaptions() const;
    void setRecentCaption(int index, const QString &path);

    // The remembered folder after opening or saving path; a path that leaves no folder, or a folder
    // that does not exist, keeps the one there is.
    void rememberFolderOf(const QString &path);
    // The remembered drive and folder as a settings file gives them: each only where it names an
    // existing folder.
    void setRememberedDrive(const QString &drive);
    void setRememberedFolder(const QString &folder);

    // The sheet on screen as the sheet file stores it.
    ChrSheet sheetFromWindow() const;
    // Applies a sheet read from a file, in the order that runs the handlers an open runs, up to the
    // discipline-based blood-target list. False when the sheet names a picture that exists but
    // cannot be loaded: the open then fails.
    bool applySheet(const ChrReadResult &read);
    // Puts the fields an import of a plain-text sheet fills into their boxes (TxtC 0..5, Txt 0..38,
    // the discipline and background rows, the merits and flaws, TxtV 0..4); nothing else changes.
    void applyImport(const ChrSheet &imported);
    // The steps every successful open ends with. False when a value overflows: the open then fails.
    bool commonTail();
    // The blank sheet, with the steps of it that reach the weapon lists and the discipline windows;
    // an open passes the sheet it is about to apply (see frmMain::Command9_Click).
    void blankSheet(const ChrSheet *next = nullptr);

private:
    frmMain &w;
};

} // namespace vantry
