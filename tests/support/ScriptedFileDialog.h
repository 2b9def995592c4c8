// The file dialog of the tests: it answers from a queue of prepared choices and cancels, and keeps
// every request it was shown, so a test checks how a command set the dialog up and what the command
// did with the answer, without a modal window.
#pragma once

#include "ui/platform/FileDialog.h"

#include <QList>

namespace vantry {

class ScriptedFileDialog : public FileDialogService
{
public:
    // Installs a fresh scripted dialog as the current service and returns it; the service owns it
    // until setFileDialogService() replaces it.
    static ScriptedFileDialog &install();

    // Queues the next answers, taken in order. An empty queue answers with a cancel.
    void choose(const QString &path); // a full path, split at its last "/"
    void choose(const QString &folder, const QString &fileName);
    void cancel();

    qsizetype pending() const { return m_answers.size(); }
    const QList<FileDialogRequest> &requests() const { return m_requests; }
    FileDialogRequest lastRequest() const { return m_requests.isEmpty() ? FileDialogRequest() : m_requests.last(); }

    std::optional<FileDialogChoice> ask(QWidget *parent, const FileDialogRequest &request) override;

private:
    QList<std::optional<FileDialogChoice>> m_answers;
    QList<FileDialogRequest> m_requests;
};

} // namespace vantry
