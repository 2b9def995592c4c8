// The character picture on the Image page ("&Load Image" through the file dialog, "Clear") and the
// two buttons that open the weapons and Thaumaturgy windows, on a started program.
#include <QTest>

#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/SheetPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

using namespace vantry;
using namespace vantry::test;

namespace {

// Always writes PNG data, whatever ending the name has. The path comes back empty when saving
// fails, so a caller can check that before loading.
QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// Returns an empty path when the file cannot be opened. The QFile closes as the function returns,
// so the bytes are on disk before a test passes the path on.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(bytes);
    return path;
}

// The path of the loaded picture is kept in a dynamic property. A property that was never set also
// reads as an empty string, so empty means no picture in either case.
QString tag(frmMain &w)
{
    return w.sheet.Image3->property("Tag").toString();
}

// The colour in the middle of what Image3 shows; invalid when it shows nothing.
QColor shownColour(frmMain &w)
{
    // Reads a single pixel, (20, 15) for a 40x30 picture. The pictures have one colour throughout,
    // and the middle stays clear of edges that scaling might blend.
    const QPixmap p = w.sheet.Image3->pixmap();
    return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}

// Loads a picture through the Image page's button as the user would pick it in the dialog.
void loadThroughDialog(ProgramFixture &f, const QString &path)
{
    // The choice must be set before the click, since the click asks the dialog for its answer
    // before it returns.
    f.dialog->choose(path);
    f.program->main().sheet.cmdLoadImage->click();
}

} // namespace

// Each test starts its own program, while m_dir is shared by the whole run. Files written there by
// different tests therefore need different names.
class tst_Picture : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other tests. A failure here stops the run, so the tests can rely on the
    // folder being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void dialogRequest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name, blanks kept") << QStringLiteral(" Anna Vey ");
        QTest::newRow("no name") << QString();
    }
    // The dialog is answered with cancel, so the click does nothing but leave a request behind,
    // and the request is what the test examines.
    void dialogRequest()
    {
        QFETCH(QString, name);
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        w.sheet.TxtC[CharacterNameField]->setText(name);
        f.dialog->cancel();
        w.sheet.cmdLoadImage->click();

        QCOMPARE(f.dialog->requests().size(), 1);
        const FileDialogRequest r = f.dialog->lastRequest();
        // The name goes into the title untrimmed: " Anna Vey " gives two blanks after "for" and
        // one at the end, and no name leaves just the blank after "for".
        QCOMPARE(r.title, QStringLiteral("Load Image for ") + name);
        // PNG is not among these patterns, yet the other tests load PNG files by path. The filter
        // shapes what the dialog offers and does not limit what can be loaded.
        QCOMPARE(r.filters, QStringList { QStringLiteral("Picture Files (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif") });
        QCOMPARE(r.folder, QStringLiteral("c:\\"));
        QCOMPARE(r.fileName, QString());
        QVERIFY(!r.saveMode);
        QVERIFY(r.options[0] && r.options[1] && !r.options[2]);
        // The request itself keeps "c:\" as its folder. Turning that into the home directory is
        // the work of dialogStartFolder(), so the two are checked separately.
        QCOMPARE(dialogStartFolder(r.folder), QDir::homePath());
    }

    void aPictureIsShownAndItsPathKept()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        const QString path = writePicture(m_dir, QStringLiteral("face.png"), QSize(40, 30), Qt::red);
        QVERIFY(!path.isEmpty());
        loadThroughDialog(f, path);
        QCOMPARE(tag(w), path);
        QCOMPARE(w.sheet.Image3->pixmap().size(), QSize(40, 30)); // small pictures keep their size
        QCOMPARE(shownColour(w), QColor(Qt::red));
        QVERIFY(f.messages->shown.isEmpty());

        // A second picture replaces the first.
        const QString other = writePicture(m_dir, QStringLiteral("other.png"), QSize(20, 20), Qt::blue);
        loadThroughDialog(f, other);
        QCOMPARE(tag(w), other);
        QCOMPARE(shownColour(w), QColor(Qt::blue));
    }

    // The picture is 4:1, much wider than the box, so the width decides the scale and the height
    // follows from it.
    void aLargePictureFitsTheBoxWhole()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        const QString path = writePicture(m_dir, QStringLiteral("wide.png"), QSize(2000, 500), Qt::green);
        loadThroughDialog(f, path);
        // contentsRect() leaves out the label's frame, so a picture that reached under the frame
        // would fail here.
        const QSize room = w.sheet.Image3->contentsRect().size();
        const QSize shown = w.sheet.Image3->pixmap().size();
        QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
            qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        QCOMPARE(shown.width(), room.width()); // the limiting side fills the box
        // The height is a whole number of pixels, so four times the height can miss the width
        // slightly. A width of 203 asks for 50.75: 51 is off by 1 and 50 is off by 3, both within
        // the 4 allowed.
        QVERIFY(qAbs(shown.width() - 4 * shown.height()) <= 4); // proportions kept
        QCOMPARE(tag(w), path);
    }

    void cancelChangesNothing()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        const QString path = writePicture(m_dir, QStringLiteral("kept.png"), QSize(30, 30), Qt::red);
        loadThroughDialog(f, path);
        f.dialog->cancel();
        w.sheet.cmdLoadImage->click();
        // Two requests prove that the second click did open the dialog. Otherwise an unchanged
        // picture could just mean that the button did nothing.
        QCOMPARE(f.dialog->requests().size(), 2);
        QCOMPARE(tag(w), path);
        QCOMPARE(shownColour(w), QColor(Qt::red));
        QVERIFY(f.messages->shown.isEmpty());
    }

    // The message column is false for the missing file alone: that one is passed over in silence,
    // while whatever exists but is no picture is reported.
    void aFileThatIsNoPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("message");
        QTest::newRow("text file") << "text" << true;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("picture name, text inside") << "fake" << true;
        QTest::newRow("named pipe never waited on") << "fifo" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("file gone since the choice") << "missing" << false;
    }
    // Loads a good picture first and then the bad choice. In every row the good picture and its
    // path must survive, whether or not a message appears.
    void aFileThatIsNoPicture()
    {
        QFETCH(QString, kind);
        QFETCH(bool, message);
        // A folder for this row alone, so the pipe and the directory made below never mix with the
        // files in m_dir and go away with the row.
        QTemporaryDir dir;
        QString chosen;
        if (kind == "text")
            chosen = writeFile(dir, QStringLiteral("notes.txt"), "Not a picture at all.\r\n");
        else if (kind == "empty")
            chosen = writeFile(dir, QStringLiteral("blank.jpg"), QByteArray());
        else if (kind == "fake")
            chosen = writeFile(dir, QStringLiteral("face.jpg"), QByteArray(5000, 'x'));
        else if (kind == "fifo") {
            // Opening a pipe for reading normally waits until something opens it for writing, and
            // nothing here does. A loader that simply opened the file would hang the test, so the
            // kind of file has to be checked first.
            chosen = dir.filePath(QStringLiteral("pipe.jpg"));
            QCOMPARE(mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
        } else if (kind == "folder") {
            chosen = dir.filePath(QStringLiteral("album.jpg"));
            QVERIFY(QDir().mkpath(chosen));
        } else
            chosen = dir.filePath(QStringLiteral("gone.jpg"));

        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        const QString old = writePicture(m_dir, QStringLiteral("old.png"), QSize(30, 30), Qt::red);
        loadThroughDialog(f, old);
        loadThroughDialog(f, chosen);

        if (message) {
            // The list covers both loads, so a count of 1 also shows that the good picture caused
            // no message.
            QCOMPARE(f.messages->shown.size(), 1);
            QCOMPARE(f.messages->shown[0].prompt, QStringLiteral("Invalid Picture!"));
            QCOMPARE(f.messages->shown[0].title, QStringLiteral("Load Picture"));
            QCOMPARE(f.messages->shown[0].style, int(vbCritical));
        } else {
            QVERIFY(f.messages->shown.isEmpty());
        }
        QCOMPARE(tag(w), old);
        QCOMPARE(shownColour(w), QColor(Qt::red));
    }

    void clearRemovesPictureAndPath()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        loadThroughDialog(f, writePicture(m_dir, QStringLiteral("gone.png"), QSize(30, 30), Qt::red));
        // Makes sure there is something to remove; the null check after the click would otherwise
        // prove nothing.
        QVERIFY(!w.sheet.Image3->pixmap().isNull());
        QCOMPARE(w.sheet.cmdClearImage->text(), QStringLiteral("Clear"));
        w.sheet.cmdClearImage->click();
        QVERIFY(w.sheet.Image3->pixmap().isNull());
        QCOMPARE(tag(w), QString());
        // Clearing an empty picture is harmless.
        w.sheet.cmdClearImage->click();
        QCOMPARE(tag(w), QString());
        QVERIFY(f.messages->shown.isEmpty());
    }

    void launchersShowTheirWindowModally_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Weapons") << "cmdWW";
        QTest::newRow("Thaumaturgy Info") << "cmdThaum";
    }
    // Opens the window twice from its button and closes it each time from inside. The same window
    // object must appear both times, modal and without a parent.
    void launchersShowTheirWindowModally()
    {
        QFETCH(QString, button);
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        QPushButton *b = button == "cmdWW" ? cmdWW(w) : w.sheet.cmdThaum;
        // The casts give both branches of the conditional one type, as pointers to two different
        // window classes have no common type of their own.
        QWidget *window = button == "cmdWW" ? static_cast<QWidget *>(&f.program->weap())
                                            : static_cast<QWidget *>(&f.program->thaum());
        QVERIFY(b);
        if (button == "cmdThaum") {
            // The button has to be brought on show first: the discipline is named, ThNec() takes
            // note of it, and page 2, which holds the button, is selected.
            w.sheet.TxtS[0]->setText(QStringLiteral("Thaumaturgy"));
            w.sheet.ThNec();
            w.sheet.optAGroup.select(2);
            QVERIFY(b->isVisible());
        }
        // The name serves as a mark on this object. A window destroyed and built anew between
        // showings would lose it, even if it landed at the same address.
        window->setObjectName(QStringLiteral("kept between showings"));
        for (int showing = 0; showing < 2; ++showing) {
            // A QPointer becomes null when its object is deleted, so the comparison after the
            // click also fails if closing destroys the window.
            QPointer<QWidget> modal;
            bool modalFlag = false;
            // Starts as the main window, not null, so the later check for no parent passes only if
            // the timer's code ran and found a window.
            QWidget *owner = &w;
            // Runs inside the window's own event loop; closing it lets the click return.
            QTimer::singleShot(0, [&] {
                modal = QApplication::activeModalWidget();
                if (modal) {
                    modalFlag = modal->isModal();
                    owner = modal->parentWidget();
                    modal->close();
                }
            });
            // Does not return until the modal window closes, which is why the closing code had to
            // be queued beforehand.
            b->click();
            QCOMPARE(modal.data(), window);
            QVERIFY(modalFlag);
            QCOMPARE(owner, nullptr);
            QVERIFY(!window->isVisible());
        }
        QCOMPARE(window->objectName(), QStringLiteral("kept between showings"));
    }

    // An empty generation and a willpower of -1 leave those lists alone, so the first row tests
    // the layout just as the program starts.
    void weaponsButtonHasAPlaceOfItsOwn_data()
    {
        QTest::addColumn<QString>("generation");
        QTest::addColumn<int>("willpower");
        QTest::newRow("at start") << QString() << -1;
        QTest::newRow("both tracks full") << QStringLiteral("3rd") << 9;
    }
    void weaponsButtonHasAPlaceOfItsOwn()
    {
        QFETCH(QString, generation);
        QFETCH(int, willpower);
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        if (!generation.isEmpty())
            w.sheet.Combo2->setCurrentIndex(w.sheet.Combo2->findText(generation));
        if (willpower >= 0)
            w.sheet.Combo1[WillpowerLevel]->setCurrentIndex(willpower);
        QPushButton *b = cmdWW(w);
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->text(), QStringLiteral("Weapons"));
        QVERIFY(b->geometry().right() < twips(4470));
        // geometry() is relative to the parent, so the button can be compared directly with the
        // client's own rectangle and with its other direct children.
        QVERIFY(w.client->rect().contains(b->geometry()));
        // Only direct children are visited, because a control nested deeper gives its geometry
        // relative to another parent and could seem to overlap when it does not.
        for (QWidget *other : w.client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The button would always intersect itself, and a hidden control may share its place
            // without anyone seeing it.
            if (other == b || !other->isVisible())
                continue;
            QVERIFY2(!other->geometry().intersects(b->geometry()),
                qPrintable(other->metaObject()->className() + QStringLiteral(" ") + other->objectName()));
        }
    }

    void hiddenControlsStayHidden()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        QPushButton *blank = Command9(w);
        // The button must exist although it is not shown, so its caption and tool tip can still be
        // read below.
        QVERIFY(blank && !blank->isVisible());
        QCOMPARE(blank->text(), QStringLiteral("&Blank Sheet"));
        QCOMPARE(blank->toolTip(), QStringLiteral("Clear the Sheet"));
        // The indices have a gap: 5 and 7 exist, while asking for 6 gives a null pointer, as the
        // last check shows. Code that walks Check3 must not assume a continuous range.
        for (int i : { 5, 7 }) {
            QVERIFY(Check3(w, i) && !Check3(w, i)->isVisible() && !Check3(w, i)->isChecked());
        }
        QCOMPARE(Check3(w, 5)->text(), QStringLiteral("&Weapons"));
        QCOMPARE(Check3(w, 7)->text(), QStringLiteral("&Image"));
        QCOMPARE(Check3(w, 6), nullptr);
    }

private:
    // Lives as long as the test object and removes its files when that is destroyed, so paths
    // returned by writePicture(m_dir, ...) stay valid through the whole run.
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
