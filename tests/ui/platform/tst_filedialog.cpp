/*
 * Checks the program's file dialog on two levels. The first tests install a scripted service that
 * hands queued answers to FileDialog::show() and keeps the requests it received, so the dialog's
 * results and the passed setup can be compared without a window. The others call the translation
 * helpers directly: filter strings and start folders, and then a whole request applied to a
 * QFileDialog that is never shown. Answers must be queued before show(), and the installed service
 * is shared state that ends with each test.
 */
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "support/ScriptedFileDialog.h"
#include "ui/platform/FileDialog.h"

using namespace vantry;

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, so answers and requests left
    // in one script cannot reach the next row.
    void cleanup() { setFileDialogService(nullptr); }

    void answers_data();
    void answers();
    void answersComeInOrderAcrossDialogs();
    void requestKeepsTheSetupInCallOrder();
    void qtFilters_data();
    void qtFilters();
    void startFolder_data();
    void startFolder();
    void qtDialogTakesTheRequest_data();
    void qtDialogTakesTheRequest();
    void addedExtensionFollowsTheFilter();
};

void TestFileDialog::answers_data()
{
    QTest::addColumn<QString>("answer"); // "cancel", "none" (empty queue), a path, or folder + "|" + name
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("a chosen file") << "/home/u/sheets/Anna.chr" << false << "/home/u/sheets"
                                   << "Anna.chr"
                                   << "/home/u/sheets/Anna.chr";
    // The root is the one folder that keeps its slash, and joining it with the name must not give
    // "//Anna.chr".
    QTest::newRow("a file at the root") << "/Anna.chr" << false << "/"
                                        << "Anna.chr"
                                        << "/Anna.chr";
    // Splitting at "|" gives the folder "/home/u" and a name of two spaces. FileDialog must hand
    // the blank name back untrimmed; trimming happens only when a request is applied to the Qt
    // dialog.
    QTest::newRow("a blank name") << "/home/u|  " << false << "/home/u"
                                  << "  "
                                  << "/home/u/  ";
    QTest::newRow("cancel keeps what was set") << "cancel" << true << "/start"
                                               << "Default"
                                               << "/start/Default";
    QTest::newRow("no answer left is a cancel") << "none" << true << "/start"
                                                << "Default"
                                                << "/start/Default";
}

void TestFileDialog::answers()
{
    QFETCH(QString, answer);
    ScriptedFileDialog &script = ScriptedFileDialog::install();
    // "none" matches no branch, so nothing is queued and show() meets an empty queue. The "|" form
    // passes folder and name separately, which a single path string could not do for a blank name.
    if (answer == "cancel")
        script.cancel();
    else if (answer.contains('|'))
        script.choose(answer.section('|', 0, 0), answer.section('|', 1));
    else if (answer != "none")
        script.choose(answer);

    FileDialog dialog;
    dialog.setFolder("/start");
    dialog.setFileName("Default");
    QFETCH(bool, cancelled);
    QCOMPARE(dialog.show() == FileDialog::Cancelled, cancelled);
    QTEST(dialog.folder(), "folder");
    QTEST(dialog.fileName(), "name");
    QTEST(dialog.path(), "path");
    // A cancelled dialog counts as a request too, even when no answer was queued; the queue must
    // be empty in every row.
    QCOMPARE(script.requests().size(), 1);
    QCOMPARE(script.pending(), 0);
}

void TestFileDialog::answersComeInOrderAcrossDialogs()
{
    ScriptedFileDialog &script = ScriptedFileDialog::install();
    script.choose("/a/one.chr");
    script.cancel();
    script.choose("/b/two.txt");
    QStringList seen;
    // Four rounds meet three queued answers, so the last "cancel" comes from the exhausted queue
    // and not from script.cancel().
    for (int i = 0; i < 4; ++i) {
        FileDialog dialog; // each command makes its own dialog
        seen << (dialog.show() == FileDialog::Chosen ? dialog.path() : QString("cancel"));
    }
    QCOMPARE(seen, QStringList({ "/a/one.chr", "cancel", "/b/two.txt", "cancel" }));
}

void TestFileDialog::requestKeepsTheSetupInCallOrder()
{
    ScriptedFileDialog &script = ScriptedFileDialog::install();
    script.choose("/x/Anna.txt");
    FileDialog dialog;
    // The empty folder must arrive in the request as it is. Replacing it with the home folder is
    // the work of dialogStartFolder(), tested below.
    dialog.setFolder("");
    dialog.setOption(FileDialog::MustExist);
    dialog.setOption(FileDialog::ConfirmOverwrite);
    dialog.setOption(FileDialog::AddExtension);
    dialog.setTitle("Export Character As...");
    dialog.addFilter("Text File (*.txt)|*.txt");
    dialog.addFilter("All Files (*.*)|*.*");
    dialog.setFileName("Anna");
    dialog.setSaveMode(true);
    QCOMPARE(dialog.show(), FileDialog::Chosen);

    const FileDialogRequest asked = script.lastRequest();
    QCOMPARE(asked.filters, QStringList({ "Text File (*.txt)|*.txt", "All Files (*.*)|*.*" }));
    QCOMPARE(asked.title, QString("Export Character As..."));
    QCOMPARE(asked.folder, QString());
    QCOMPARE(asked.fileName, QString("Anna"));
    QVERIFY(asked.saveMode);
    // The request stores option n at index n - 1: MustExist at 0, ConfirmOverwrite at 1 and
    // AddExtension at 2.
    QVERIFY(asked.options[0] && asked.options[1] && asked.options[2]);

    // A dialog whose mode is never set opens; options stay off until set.
    script.cancel();
    FileDialog plain;
    plain.setOption(FileDialog::MustExist);
    plain.setOption(FileDialog::MustExist, false);
    plain.setOption(FileDialog::ConfirmOverwrite);
    QCOMPARE(plain.show(), FileDialog::Cancelled);
    QVERIFY(!script.lastRequest().saveMode);
    QVERIFY(!script.lastRequest().options[0]);
    QVERIFY(script.lastRequest().options[1]);
    QVERIFY(!script.lastRequest().options[2]);
    QCOMPARE(script.requests().size(), 2);
}

void TestFileDialog::qtFilters_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("one pattern") << QStringList { "Character Sheets (*.chr)|*.chr" }
                                 << QStringList { "Character Sheets (*.chr)" };
    // Qt separates the patterns inside the parentheses with spaces, so the semicolons have to go.
    // The pattern list in the description is replaced, not kept beside the new one.
    QTest::newRow("patterns split at ;") << QStringList { "Picture Files (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif" }
                                         << QStringList { "Picture Files (*.jpg *.bmp *.gif)" };
    // As a Qt wildcard "*.*" would match only names containing a dot, so it has to become "*" to
    // list files without an extension.
    QTest::newRow("*.* is every file, in call order") << QStringList { "Text File (*.txt)|*.txt",
        "All Files (*.*)|*.*" } << QStringList { "Text File (*.txt)", "All Files (*)" };
    // Fields are taken two at a time, description then pattern, so four fields in one entry give
    // two filters.
    QTest::newRow("several pairs in one entry")
        << QStringList { "Sheets|*.chr|Texts|*.txt" } << QStringList { "Sheets (*.chr)", "Texts (*.txt)" };
    QTest::newRow("the pattern decides, not the description")
        << QStringList { "VtMChar ASCII Sheets (*.doc)|*.txt" } << QStringList { "VtMChar ASCII Sheets (*.txt)" };
    QTest::newRow("a lone pattern") << QStringList { "*.chr" } << QStringList { "*.chr (*.chr)" };
    QTest::newRow("an empty pattern") << QStringList { "Anything|" } << QStringList { "Anything (*)" };
    QTest::newRow("no filters") << QStringList() << QStringList();
}

void TestFileDialog::qtFilters()
{
    QFETCH(QStringList, entries);
    QTEST(qtNameFilters(entries), "filters");
}

void TestFileDialog::startFolder_data()
{
    QTest::addColumn<QString>("folder");
    // The temporary folder exists only once the test body runs, so the rows write "<temp>" and
    // "temp" and startFolder() puts in the real path.
    QTest::addColumn<QString>("start"); // "home", "temp" (the test's folder) or a path

    QTest::newRow("c:\\ is the home folder") << "c:\\"
                                             << "home";
    QTest::newRow("C:\\ too") << "C:\\"
                              << "home";
    QTest::newRow("empty") << ""
                           << "home";
    QTest::newRow("missing") << "/no/such/folder/here"
                             << "home";
    QTest::newRow("a file is no folder") << "<temp>/file.chr"
                                         << "home";
    QTest::newRow("an existing folder") << "<temp>"
                                        << "temp";
    QTest::newRow("with the program's separator") << "<temp>\\"
                                                  << "temp";
    QTest::newRow("a folder inside") << "<temp>\\sub"
                                     << "temp/sub";
}

void TestFileDialog::startFolder()
{
    QTemporaryDir temp;
    QVERIFY(QDir(temp.path()).mkdir("sub"));
    QFile file(temp.filePath("file.chr"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QFETCH(QString, folder);
    QFETCH(QString, start);
    folder.replace("<temp>", temp.path());
    // mid(4) drops the word "temp" and keeps the rest: "temp/sub" becomes the temporary path plus
    // "/sub", and "temp" alone the path itself.
    start = start == "home" ? QDir::homePath() : temp.path() + start.mid(4);
    QCOMPARE(QDir(dialogStartFolder(folder)).absolutePath(), QDir(start).absolutePath());
}

void TestFileDialog::qtDialogTakesTheRequest_data()
{
    QTest::addColumn<bool>("save");
    // Option numbers as the program counts them, from 1; the test subtracts 1 to index the
    // request.
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<int>("fileMode");
    // Expected false only when saving without option 2. Opening leaves Qt's setting alone, so
    // "open, option 1 alone" still expects true.
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("open, all options") << false << QList<int> { 1, 2, 3 } << int(QFileDialog::AcceptOpen)
                                       << int(QFileDialog::ExistingFile) << true << "";
    QTest::newRow("open, option 1 alone")
        << false << QList<int> { 1 } << int(QFileDialog::AcceptOpen) << int(QFileDialog::ExistingFile) << true << "";
    QTest::newRow("open without option 1")
        << false << QList<int> { 2 } << int(QFileDialog::AcceptOpen) << int(QFileDialog::AnyFile) << true << "";
    // Option 1 is set here too, yet saving must stay on AnyFile, since ExistingFile would refuse a
    // new name. The suffix "chr" comes from the filter and is added only when saving with option
    // 3.
    QTest::newRow("save, all options") << true << QList<int> { 1, 2, 3 } << int(QFileDialog::AcceptSave)
                                       << int(QFileDialog::AnyFile) << true << "chr";
    QTest::newRow("save, no options") << true << QList<int>() << int(QFileDialog::AcceptSave)
                                      << int(QFileDialog::AnyFile) << false << "";
}

void TestFileDialog::qtDialogTakesTheRequest()
{
    QFETCH(bool, save);
    QFETCH(QList<int>, options);
    FileDialogRequest request;
    request.folder = "c:\\";
    request.fileName = " Anna ";
    request.title = "Save Character As...";
    request.filters = { "Character Sheet (*.chr)|*.chr" };
    request.saveMode = save;
    for (int o : options)
        request.options[o - 1] = true;

    QFileDialog dialog; // set up, never shown
    prepareFileDialog(dialog, request);
    QCOMPARE(dialog.windowTitle(), QString("Save Character As..."));
    QCOMPARE(dialog.directory().absolutePath(), QDir(QDir::homePath()).absolutePath());
    QCOMPARE(dialog.nameFilters(), QStringList({ "Character Sheet (*.chr)" }));
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QTEST(int(dialog.acceptMode()), "acceptMode");
    QTEST(int(dialog.fileMode()), "fileMode");
    QTEST(!dialog.testOption(QFileDialog::DontConfirmOverwrite), "confirmOverwrite");
    QFETCH(QString, suffix);
    QCOMPARE(dialog.defaultSuffix(), suffix);
    // The default name, trimmed, with the filter's extension where one is added.
    QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), suffix.isEmpty() ? "Anna" : "Anna." + suffix);
}

void TestFileDialog::addedExtensionFollowsTheFilter()
{
    FileDialogRequest request;
    request.saveMode = true;
    request.options[FileDialog::AddExtension - 1] = true;
    request.filters = { "Text File (*.txt)|*.txt", "All Files (*.*)|*.*" };
    QFileDialog dialog;
    prepareFileDialog(dialog, request);
    QCOMPARE(dialog.defaultSuffix(), QString("txt"));
    // The dialog is never shown, so the signal is emitted by hand to stand for the user changing
    // the filter. "All Files (*)" names no extension and must clear the suffix, or "txt" would
    // still be added to a name typed without one.
    emit dialog.filterSelected("All Files (*)");
    QCOMPARE(dialog.defaultSuffix(), QString());
    emit dialog.filterSelected("Text File (*.txt)");
    QCOMPARE(dialog.defaultSuffix(), QString("txt"));
    // With several patterns there is no single extension to add, so the result is empty and not
    // the first one, "jpg".
    QCOMPARE(filterExtension("Picture Files (*.jpg *.bmp *.gif)"), QString());
}

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
