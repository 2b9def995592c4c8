// The text export: the sheet on screen written as a plain-text file for reading or printing (the
// demographics, virtues and pools, the attributes and abilities in tab-separated rows, the
// disciplines, the path powers reached, backgrounds, merits and flaws, notes). The file is only
// written, never read back. The window copies its controls into a TextExportSheet; the lines and
// their exact texts live here.
//
// The file: text lines as toFileText writes them (windows-1252, or UTF-8 for a line the page
// lacks letters for), every line ended by CR LF (a line break inside a value, such as the
// notes' own, is written as CR LF too). Numbers of rating boxes are their leading numbers written
// without blanks, "0" for a box without one. A box that holds only blanks is not empty and counts.
//
// Exporting (mnuExport_Click runs ExportSheet): the window shows the file dialog (title "Export
// Character As...", filters "Text File (*.txt)|*.txt" and "All Files (*.*)|*.*", default name the
// trimmed TxtC(0), no start folder, save mode); on Cancel it stops (no file, no focus change). The
// path is the folder and name read back; when the name, trimmed, is empty it stops. Otherwise it
// fills a TextExportSheet, calls writeTextExportFile and then gives the focus to cmbAct whatever
// the outcome. The export remembers nothing between runs.
#pragma once

#include "core/files/ChrSheet.h"
#include "core/roller/PathRoll.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

namespace vantry {

// What the export prints. From the sheet: TxtC 0 and 3..8, TxtA, Txt 0..44, TxtS, TxtS1, TxtV 0..5,
// Txtm, TxtB, TxtMF, TxtHst, and thaumLevels / necroLevels as the level boxes frmThaum.Text1 0..4 and
// frmNecro.Text1 0..2 hold them; its other members are not read.
struct TextExportSheet
{
    ChrSheet sheet;
    QString cmbClan; // the clan list's text, as is
    QString Combo2; // the generation list's text ("12th"), trimmed on printing
    std::array<QString, 3> virtueCaptions; // Label1 13, 14, 15: the virtues under the names the sheet shows
    QString lblMax; // the blood-per-turn caption ("Can use 2 per turn")
    QDateTime created; // the moment of the export (the clock's now), printed on the first line
};

// The export file's bytes. A path line takes row p * 5 + level of its table (fields 0 and 2 as read,
// field 1 trimmed); a level box whose number is not 1..5 prints the path's name (field 0 of its
// first row), a blank, the number, ": " and no power.
QByteArray writeTextExport(const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro);

// Writes the export to path through a temporary file renamed over an existing one, which is replaced
// whole. False when the file could not be written; an old file at path is then untouched.
bool writeTextExportFile(
    const QString &path, const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro);

} // namespace vantry
