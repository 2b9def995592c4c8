// The path rules of the File menu: which reader a chosen path goes to, the folder a sheet path
// leaves remembered, the path a command-line argument names, and the order of the four recent
// files. Plain functions of texts, so the menu handlers only copy their results into controls.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace vantry {

// The program's folder separator on this platform.
constexpr QChar kPathSeparator = u'/';

// True when the path names a plain-text sheet to import: its file name (after the last separator)
// ends with ".txt", case-sensitive. A ".txt" elsewhere in the path (a folder "old.txt/") does not
// count.
bool isImportPath(QStringView path);

// The remembered folder after opening or saving path: the folder that holds the sheet, the text up
// to the path's last separator (without the separator itself, except for the root "/"). Dots in
// folder names (~/.local, my.sheets) are part of the folder. Empty when the path holds no
// separator; the caller then keeps the folder it has.
QString rememberedFolderFromPath(QStringView path);

// The path that the command line opens: empty (open nothing) when the line, trimmed, is empty; the
// whole line, untrimmed, when it holds a separator; otherwise the remembered folder (trimmed), a
// separator and the trimmed line. Quotes are not removed.
QString commandLinePath(QStringView commandLine, QStringView rememberedFolder);

// Menuu: the captions of the recent-file entries 1..4 after path is put at their head. Entries equal
// to path (exactly, case-sensitive) are dropped, the others keep their order behind it, the fifth
// falls off. The caller shows entry 1 and the separator, and every other entry that is not empty.
std::array<QString, 4> Menuu(const std::array<QString, 4> &entries, const QString &path);

} // namespace vantry
