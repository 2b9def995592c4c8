/*
 * Builds a program around scripted services and a temporary folder, and takes both away again when
 * the fixture ends. The services stay in place over a restart, so their logs and queued answers
 * carry on into the next program. The free functions below read the main window for the tests.
 */
#include "support/TestSupport.h"

#include "ui/app/Startup.h"
#include "ui/app/frmMain.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry::test {

ProgramFixture::ProgramFixture()
{
    setProgramFolderOverride(m_folder.path());
    auto box = std::make_unique<ScriptedMessageBox>();
    // The plain pointer is kept for the tests; the service owns the object, so the pointer is good
    // only while that service is installed.
    messages = box.get();
    setMessageBoxService(std::move(box));
    auto c = std::make_unique<ScriptedClipboard>();
    clip = c.get();
    setClipboardService(std::move(c));
    auto v = std::make_unique<ScriptedTextViewer>();
    viewer = v.get();
    setTextViewerService(std::move(v));
    dialog = &ScriptedFileDialog::install();
    program = std::make_unique<Program>();
    program->endProgram = [this] { ++ends; };
}

ProgramFixture::~ProgramFixture()
{
    // The program goes first, while the services and the folder it was using are still in place.
    program.reset();
    setMessageBoxService(nullptr);
    setClipboardService(nullptr);
    setTextViewerService(nullptr);
    setFileDialogService(nullptr);
    setProgramFolderOverride(QString());
}

void ProgramFixture::writeProgramFile(const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(m_folder.path()).filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void ProgramFixture::start(const QStringList &commandLine)
{
    program->commandLine = commandLine;
    Main(*program);
}

void ProgramFixture::restart(const QStringList &commandLine)
{
    // Without this reset the assignment below would build the new program while the old one was
    // still alive.
    program.reset();
    program = std::make_unique<Program>();
    // The handler belongs to the Program object and is set anew; `ends` keeps counting across
    // restarts.
    program->endProgram = [this] { ++ends; };
    start(commandLine);
}

QPushButton *cmdMon(const frmMain &w)
{
    return w.client->findChild<QPushButton *>(QStringLiteral("cmdMon"));
}

QPushButton *cmdWW(const frmMain &w)
{
    return w.client->findChild<QPushButton *>(QStringLiteral("cmdWW"));
}

QPushButton *Command9(const frmMain &w)
{
    return w.client->findChild<QPushButton *>(QStringLiteral("Command9"));
}

int shownPage(const SheetPart &s)
{
    for (int i = 0; i < kSheetPageCount; ++i)
        if (s.frT[i] && s.frT[i]->isVisible())
            return i;
    // isVisible() is false for every page while the window itself is not shown, so this pass asks
    // which page was not hidden itself.
    for (int i = 0; i < kSheetPageCount; ++i)
        if (s.frT[i] && !s.frT[i]->isHidden())
            return i;
    return -1;
}

QString crLfText(const QPlainTextEdit *box)
{
    // toPlainText() ends lines with LF alone, so "a\nb" becomes "a\r\nb".
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace vantry::test
