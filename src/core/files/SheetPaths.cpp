/*
 * Works out file names, folders and menu captions from text alone: nothing here looks at the disk
 * or keeps state between calls.
 */
#include "core/files/SheetPaths.h"

#include "core/text/TextRules.h"

namespace vantry {

bool isImportPath(QStringView path)
{
    // Without a separator lastIndexOf gives -1, so mid(0) takes the whole path as the name.
    const QStringView name = path.mid(path.lastIndexOf(kPathSeparator) + 1);
    return name.endsWith(u".txt");
}

QString rememberedFolderFromPath(QStringView path)
{
    const qsizetype sep = path.lastIndexOf(kPathSeparator);
    if (sep < 0)
        return QString();
    // A folder is held without its closing separator, as a folder list gives its path; the root
    // keeps it.
    return path.left(sep == 0 ? 1 : sep).toString();
}

QString commandLinePath(QStringView commandLine, QStringView rememberedFolder)
{
    const QString trimmed = trimBlanks(commandLine);
    if (trimmed.isEmpty())
        return QString();
    if (commandLine.contains(kPathSeparator))
        return commandLine.toString();
    return trimBlanks(rememberedFolder) + kPathSeparator + trimmed;
}

std::array<QString, 4> Menuu(const std::array<QString, 4> &entries, const QString &path)
{
    std::array<QString, 4> out;
    out[0] = path;
    size_t next = 1;
    for (const QString &entry : entries) {
        if (entry.isEmpty() || entry == path)
            continue;
        // Entries A, B, C, D with a new path E give E, A, B, C; the break drops D before next
        // would index past the array.
        if (next == out.size())
            break;
        out[next++] = entry;
    }
    return out;
}

} // namespace vantry
