// Shared fixtures of the window tests: scripted platform services, a temporary program folder and
// a started main window.
#pragma once

#include "support/ScriptedFileDialog.h"
#include "ui/app/Program.h"
#include "ui/platform/Services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace vantry::test {

class ScriptedMessageBox : public MessageBoxService
{
public:
    struct Shown
    {
        QString prompt;
        int style;
        QString title;
    };
    QList<Shown> shown;
    QList<int> answers; // taken in order; vbOK when empty
    int show(QWidget *, const QString &prompt, int style, const QString &title) override
    {
        shown.append({prompt, style, title});
        return answers.isEmpty() ? vbOK : answers.takeFirst();
    }
};

class ScriptedClipboard : public ClipboardService
{
public:
    QString content;
    QString text() override { return content; }
    void clear() override { content.clear(); }
    void setText(const QString &t) override { content = t; }
};

class ScriptedTextViewer : public TextViewerService
{
public:
    QStringList opened;
    bool canStart = true;
    bool open(const QString &path) override
    {
        if (canStart)
            opened << path;
        return canStart;
    }
};

// One program with scripted services in a fresh program folder. The services are the fixture's
// until it is destroyed.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();

    // Copies files of tests/data (or writes given bytes) into the program folder.
    void writeProgramFile(const QString &name, const QByteArray &bytes);
    QString programFolder() const { return m_folder.path(); }

    // Runs Main up to the shown main window (the Load steps included).
    void start(const QStringList &commandLine = {});
    // Ends this program (without its closing steps) and starts a new one in the same program
    // folder with the same services: the next start of the program.
    void restart(const QStringList &commandLine = {});

    std::unique_ptr<Program> program;
    ScriptedMessageBox *messages = nullptr;
    ScriptedClipboard *clip = nullptr;
    ScriptedTextViewer *viewer = nullptr;
    ScriptedFileDialog *dialog = nullptr; // answers every file dialog; cancels when nothing is queued
    int ends = 0; // how often the program was ended

private:
    QTemporaryDir m_folder;
};

} // namespace vantry::test
