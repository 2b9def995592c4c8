/*
 * Stands in for the file dialog with a queue of answers, where an empty optional is a cancel.
 */
#include "support/ScriptedFileDialog.h"

namespace vantry {

ScriptedFileDialog &ScriptedFileDialog::install()
{
    auto owned = std::make_unique<ScriptedFileDialog>();
    // Taken before the move, which leaves `owned` null.
    ScriptedFileDialog &dialog = *owned;
    setFileDialogService(std::move(owned));
    return dialog;
}

void ScriptedFileDialog::choose(const QString &path)
{
    // "/a/b.txt" gives "/a" and "b.txt", while "/b.txt" keeps "/" as its folder.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        choose(QString(), path);
    else
        choose(cut == 0 ? QStringLiteral("/") : path.left(cut), path.mid(cut + 1));
}

void ScriptedFileDialog::choose(const QString &folder, const QString &fileName)
{
    m_answers.append(FileDialogChoice { folder, fileName });
}

void ScriptedFileDialog::cancel()
{
    m_answers.append(std::nullopt);
}

std::optional<FileDialogChoice> ScriptedFileDialog::ask(QWidget *, const FileDialogRequest &request)
{
    // Logged before the queue is looked at, so cancelled requests are kept too.
    m_requests.append(request);
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

} // namespace vantry
