// The file dialog the program's commands ask for a file with. A command makes one FileDialog, sets
// it up (start folder, default name, "description|pattern" filters in call order, title, open or
// save mode, options 1 to 3), shows it and reads back the chosen folder, name and full path; a
// cancel is its own result. Showing goes through the current FileDialogService: the real one opens
// a QFileDialog, tests install a scripted one so that no test ever waits on a modal window.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace vantry {

// What a command asked the dialog for, as it set it.
struct FileDialogRequest
{
    QString folder; // start folder, in the design's form ("c:\" and "\" separators allowed)
    QString fileName; // default name
    QStringList filters; // "description|pattern" entries, in the order they were added
    QString title;
    bool saveMode = false;
    bool options[3] = { false, false, false }; // options 1, 2, 3
};

// What the user chose: the folder (absolute, no trailing separator except for "/") and the name.
struct FileDialogChoice
{
    QString folder;
    QString fileName;
};

class FileDialog
{
public:
    // The design's options 1, 2 and 3. In open mode MustExist offers existing files only; in save
    // mode ConfirmOverwrite asks before an existing file is replaced and AddExtension gives a name
    // without extension the extension of the chosen filter ("*.chr" adds ".chr").
    enum Option { MustExist = 1, ConfirmOverwrite = 2, AddExtension = 3 };
    enum Result { Chosen, Cancelled };

    void setFolder(const QString &folder) { m_request.folder = folder; }
    // Before showing: the start folder as set. After a choice: the chosen file's folder.
    QString folder() const { return m_request.folder; }
    void setFileName(const QString &name) { m_request.fileName = name; }
    // Before showing: the default name. After a choice: the chosen file's name, without folder.
    QString fileName() const { return m_request.fileName; }
    // The chosen file: folder, separator, name. Callers treat a blank fileName() as nothing chosen.
    QString path() const;

    void addFilter(const QString &entry) { m_request.filters.append(entry); }
    QStringList filters() const { return m_request.filters; }
    void setTitle(const QString &title) { m_request.title = title; }
    QString title() const { return m_request.title; }
    void setSaveMode(bool save) { m_request.saveMode = save; }
    bool saveMode() const { return m_request.saveMode; }
    void setOption(Option option, bool on = true);
    bool option(Option option) const;

    // Shows the dialog modally. On a choice, folder() and fileName() hold it; on a cancel they stay
    // as they were set.
    Result show(QWidget *parent = nullptr);

    const FileDialogRequest &request() const { return m_request; }

private:
    FileDialogRequest m_request;
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // Asks the user; nothing when the user cancels.
    virtual std::optional<FileDialogChoice> ask(QWidget *parent, const FileDialogRequest &request) = 0;
};

// The current service; the real dialog until a test installs its own.
FileDialogService &fileDialogService();
void setFileDialogService(std::unique_ptr<FileDialogService> service); // nullptr restores the real one

// The folder a dialog starts in on this machine: "c:\" is the user's home folder, "\" separates
// folders, and an empty or missing folder starts in the home folder.
QString dialogStartFolder(const QString &folder);
// The design's filter entries as Qt name filters: "Picture Files (*.jpg;*.bmp)|*.jpg;*.bmp"
// becomes "Picture Files (*.jpg *.bmp)"; "*.*" stands for every file.
QStringList qtNameFilters(const QStringList &entries);
// Sets up Qt's dialog for a request, as the real service shows it.
void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request);
// The extension that AddExtension gives with a Qt name filter: "chr" for "(*.chr)", else empty.
QString filterExtension(const QString &qtNameFilter);

} // namespace vantry
