// Shared fixtures of the window tests: scripted platform services, a temporary program folder and
// a started main window.
#pragma once

#include "support/ScriptedFileDialog.h"
#include "ui/app/Program.h"
#include "ui/platform/Services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace vantry {
class SheetPart;
}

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

// The main window's buttons that the program keeps no pointer to, found by their names: "Monitor",
// "Weapons" and the hidden "&Blank Sheet".
QPushButton *cmdMon(const frmMain &w);
QPushButton *cmdWW(const frmMain &w);
QPushButton *Command9(const frmMain &w);

// The sheet's page shown now (-1 before the first choice).
int shownPage(const SheetPart &s);

// A text box's text with its line breaks as the program's texts have them, CR LF.
QString crLfText(const QPlainTextEdit *box);

} // namespace vantry::test
