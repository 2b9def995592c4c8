/*
 * Resolves file names against one base folder: the override, held in a function-local static, when
 * it is not empty, otherwise the executable's folder, asked for on each call.
 */
#include "ui/platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace vantry {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString &name) { return QDir(programFolder()).filePath(name); }

void setProgramFolderOverride(const QString &folder) { overrideFolder() = folder; }

} // namespace vantry
