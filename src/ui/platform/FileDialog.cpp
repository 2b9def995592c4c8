/*
 * Runs a file request through a replaceable service and writes the answer back into that request,
 * so showing the same FileDialog again starts from the last choice. FileDialog::show passes the
 * request to the service held in serviceSlot. The built-in service has prepareFileDialog turn
 * folder, filters and options into Qt settings, then splits the selected path into folder and
 * name. The slot is shared by the whole process, has no lock, and is filled on demand whenever it
 * is empty.
 */
#include "ui/platform/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace vantry {

namespace {

class RealFileDialog : public FileDialogService
{
public:
    std::optional<FileDialogChoice> ask(QWidget *parent, const FileDialogRequest &request) override
    {
        QFileDialog dialog(parent ? parent : QApplication::activeWindow());
        prepareFileDialog(dialog, request);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Only the first selected file counts. "/home/u/a.chr" is split into "/home/u" and
        // "a.chr", the form that path() joins again.
        const QFileInfo chosen(dialog.selectedFiles().constFirst());
        return FileDialogChoice { chosen.absolutePath(), chosen.fileName() };
    }
};

// A local static is built at the first call, so the slot is ready even when another static
// initialiser asks for it.
std::unique_ptr<FileDialogService> &serviceSlot()
{
    static std::unique_ptr<FileDialogService> s;
    return s;
}

} // namespace

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    // Qt's own dialog looks and behaves the same on every desktop, and takes the options below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(dialogStartFolder(request.folder));

    const QStringList filters = qtNameFilters(request.filters);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);

    if (request.saveMode) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Options count from 1 and the array from 0, so ConfirmOverwrite (2) reads options[1]. The
        // value is negated because Qt's option turns the question off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.options[FileDialog::ConfirmOverwrite - 1]);
        if (request.options[FileDialog::AddExtension - 1]) {
            // filterSelected reports only later picks, so the suffix of the first filter is set
            // here and the connection below keeps it in step. A filter without a single extension
            // gives an empty suffix, which adds nothing.
            if (!filters.isEmpty())
                dialog.setDefaultSuffix(filterExtension(filters.first()));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog](const QString &f) { dialog.setDefaultSuffix(filterExtension(f)); });
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(
            request.options[FileDialog::MustExist - 1] ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }

    // Done after setDirectory, so that a bare name is taken in the start folder.
    const QString name = request.fileName.trimmed();
    if (!name.isEmpty())
        dialog.selectFile(name);
}

QString FileDialog::path() const
{
    const QString &folder = m_request.folder;
    if (folder.isEmpty())
        return m_request.fileName;
    // The root folder already ends in its separator: "/" and "a.chr" give "/a.chr", not "//a.chr".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + m_request.fileName;
    return folder + QLatin1Char('/') + m_request.fileName;
}

void FileDialog::setOption(Option option, bool on)
{
    // The range check keeps a cast integer from writing outside the three flags; other values are
    // ignored.
    if (option >= MustExist && option <= AddExtension)
        m_request.options[option - 1] = on;
}

bool FileDialog::option(Option option) const
{
    return option >= MustExist && option <= AddExtension && m_request.options[option - 1];
}

FileDialog::Result FileDialog::show(QWidget *parent)
{
    const std::optional<FileDialogChoice> choice = fileDialogService().ask(parent, m_request);
    if (!choice)
        return Cancelled;
    m_request.folder = choice->folder;
    m_request.fileName = choice->fileName;
    return Chosen;
}

// The reference lasts only until the next setFileDialogService, which destroys the service it
// replaces.
FileDialogService &fileDialogService()
{
    std::unique_ptr<FileDialogService> &s = serviceSlot();
    if (!s)
        s = std::make_unique<RealFileDialog>();
    return *s;
}

void setFileDialogService(std::unique_ptr<FileDialogService> service)
{
    serviceSlot() = std::move(service);
}

QString dialogStartFolder(const QString &folder)
{
    QString f = folder.trimmed();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The drive root is tested after the slashes are turned, so "C:\" and "c:/" both match.
    if (f.isEmpty() || f.compare(QLatin1String("c:"), Qt::CaseInsensitive) == 0
        || f.compare(QLatin1String("c:/"), Qt::CaseInsensitive) == 0)
        return QDir::homePath();
    // A relative folder is resolved against the working directory; a path that names a file counts
    // as missing.
    const QFileInfo info(f);
    if (!info.isDir())
        return QDir::homePath();
    return info.absoluteFilePath();
}

QStringList qtNameFilters(const QStringList &entries)
{
    QStringList out;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // "A|*.a;*.b|B|*.*" gives "A (*.a *.b)" and "B (*)". An empty entry still gives one filter, "*
    // (*)".
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        // One entry may carry several description|pattern pairs; a lone text is its own pattern.
        for (qsizetype i = 0; i < parts.size(); i += 2) {
            QString description = parts.at(i).trimmed();
            const QString patternText = i + 1 < parts.size() ? parts.at(i + 1) : parts.at(i);
            QStringList patterns;
            for (QString p : patternText.split(QLatin1Char(';'))) {
                p = p.trimmed();
                if (p == QLatin1String("*.*"))
                    p = QStringLiteral("*");
                // Duplicates are checked after "*.*" has become "*", so "*.*;*" leaves one
                // pattern.
                if (!p.isEmpty() && !patterns.contains(p))
                    patterns.append(p);
            }
            if (patterns.isEmpty())
                patterns.append(QStringLiteral("*"));
            // Qt takes the patterns from the last parentheses; the description's own list, written
            // with ";" and "*.*", would not match on this platform.
            description.remove(trailingPatterns);
            if (description.isEmpty())
                description = patterns.join(QLatin1Char(' '));
            out.append(description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
        }
    }
    return out;
}

QString filterExtension(const QString &qtNameFilter)
{
    // Matches only one plain extension at the end: "(*.jpg *.bmp)", "(*)" and "(*.tar.gz)" all
    // give an empty result.
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.([A-Za-z0-9_]+)\\)$"));
    const QRegularExpressionMatch m = single.match(qtNameFilter);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace vantry
