// The program folder: where the program's own files live (settings, pictures, data files, the roll
// history). It is the folder of the executable; tests point it at a temporary folder.
#pragma once

#include <QString>

namespace vantry {

QString programFolder();
// The design's "folder \ name": a file in the program folder.
QString programFile(const QString &name);
void setProgramFolderOverride(const QString &folder); // empty restores the executable's folder

} // namespace vantry
