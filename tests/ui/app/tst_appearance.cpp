// The appearance of a started program: the background picture on its windows, the stored colours
// on their controls and through the menu, the pressed-state picture, and Options > Screen.
#include <QTest>

#include "support/TestSupport.h"
#include "ui/app/Appearance.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Colors.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"
#include "ui/platform/GridView.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/roller/frmHTML.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

// Encodes a one-colour image in memory as file bytes. `format` alone picks the encoder, so the
// bytes can go under a file name with another ending. Tests tell the pictures apart by size, 40x30
// for the background and 12x10 for the pressed state. Where a test compares an exact colour it
// uses PNG, which is lossless; JPG may shift the values slightly.
QByteArray picture(int width, int height, const char *format, QColor colour = Qt::gray)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before the save. RGB32
    // carries no transparency that could mix with what lies behind it.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A settings file that gives only the background (line 13) and the three colours (14 to 16).
QByteArray settingsWith(const QString &background, qint32 text, qint32 highlight, qint32 input)
{
    QByteArray out;
    for (int i = 0; i < 12; ++i)
        out += "\r\n";
    out += background.toUtf8() + "\r\n";
    // Colours are written as signed decimal numbers with a blank on both sides, so kText
    // (0x112233) becomes " 1122867 ". The start-up that reads this file has to cope with the
    // blanks.
    for (qint32 c : {text, highlight, input})
        out += ' ' + QByteArray::number(c) + " \r\n";
    return out;
}

// Turns a menu level into a list that one comparison can check for captions, order and separators
// together. Submenus appear by their own caption and are not entered.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Searches depth first for an exact caption, including any "&", and returns the first match or
// null. "Color" therefore does not stop at "Highlight Color", and an entry two levels down is
// found from mnuOptions. Callers trigger the result at once, so the caption they pass has to exist
// in the menu.
QAction *action(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
        // An entry's own caption is compared before its submenu is entered. A submenu without a
        // match must not end the search, so only a found action is returned here.
        if (a->menu())
            if (QAction *inner = action(a->menu(), text))
                return inner;
    }
    return nullptr;
}

// The three values differ from one another, so a control that takes the wrong stored colour fails
// its comparison.
constexpr qint32 kText = 0x112233, kHigh = 0x000080, kInput = 0xE0F0FF;

// The colour a button's caption is drawn in: of the pixels of its middle, the one farthest from
// the face (the commonest colour there).
QColor drawnCaption(QWidget *button)
{
    const QImage image = button->grab().toImage();
    // Cuts three pixels off each side so that the button's frame is not counted as face or
    // caption. QRect's right() and bottom() are the last pixels inside, hence the `<=` in the
    // loops.
    const QRect middle = image.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++counts[image.pixel(x, y)];
    // QHash::value gives 0 for a colour that was not counted, so the first colour met replaces
    // this starting value.
    QRgb face = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(face))
            face = it.key();
    // Sums the differences of the three channels and leaves alpha out: black to white is 765,
    // equal colours are 0.
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // Smoothed letter edges are blends of face and caption, so they lie closer to the face than a
    // full stroke does; the farthest colour is the stroke. On a button without a visible caption
    // the face itself is returned.
    QRgb ink = face;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(it.key(), face) > distance(ink, face))
            ink = it.key();
    return QColor(ink);
}

// Allows a total difference of 24 over the three channels: 8 in each still passes, 9 in each (27)
// does not. This leaves room for strokes that smoothing has slightly blended.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
}

} // namespace

// Each test builds its own ProgramFixture, so no picture, setting or colour carries over from one
// to the next. Files that start-up is to read are written before f.start(); controls of secondary
// windows are reached after that window's build().
class tst_Appearance : public QObject
{
    Q_OBJECT
private slots:
    void optionsMenuOrder()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        const QStringList options = texts(w.mnuOptions->actions());
        // Positions are counted from "&Benchmark", so entries may be added above it without
        // breaking the test. indexOf gives -1 when it is missing, and the check below ends the
        // test before that index is used.
        const qsizetype bench = options.indexOf(QStringLiteral("&Benchmark"));
        QVERIFY(bench >= 0);
        QCOMPARE(options.mid(bench, 4),
                 (QStringList {"&Benchmark", "&HTML Header/Footer", "-", "&Screen"}));
        // The comparison above has already shown that four entries exist from `bench` on, so
        // `bench + 3` is a valid index. The comparison of the submenu's captions does the same for
        // actions()[1] further down.
        QMenu *screen = w.mnuOptions->actions()[bench + 3]->menu();
        QVERIFY(screen);
        QCOMPARE(texts(screen->actions()), (QStringList {"Background", "Text"}));
        QCOMPARE(texts(screen->actions()[1]->menu()->actions()),
                 (QStringList {"Font", "Color", "Highlight Color", "Background Color"}));
    }

    void withoutPicturesEverythingKeepsItsDesign()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        // The path is set even though the file does not exist; a missing picture shows as a null
        // backgroundPicture(), not as an empty path.
        QCOMPARE(w.M.BackgroundPath, programFile(QStringLiteral("background.jpg")));
        QVERIFY(w.backgroundPicture().isNull());
        QVERIFY(!w.client->autoFillBackground());
        for (QRadioButton *option : w.sheet.optA) {
            QVERIFY(normalPicture(option).isNull());
            QVERIFY(downPicture(option).isNull());
        }
        QVERIFY(downPicture(w.roller.chkShow).isNull());
    }

    void picturesReachTheirWindowsAndButtons()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("background.jpg"), picture(40, 30, "JPG"));
        // Only the name ends in ".sys": any picture format is read.
        f.writeProgramFile(QStringLiteral("Vantry.sys"), picture(12, 10, "PNG", Qt::darkRed));
        f.start();
        frmMain &w = f.program->main();
        QCOMPARE(w.backgroundPicture().size(), QSize(40, 30));
        // A window's background is carried by the texture of its palette's Window brush, so the
        // brush is what gets measured.
        QCOMPARE(w.client->palette().brush(QPalette::Window).texture().size(), QSize(40, 30));
        QCOMPARE(f.program->weap().palette().brush(QPalette::Window).texture().size(), QSize(40, 30));
        QVERIFY(!w.sheet.frT[DemographicsPage]->palette().brush(QPalette::Window).texture().isNull());
        // The Monitor has its background in a label, Image1, rather than in its palette; the label
        // is read after build().
        f.program->combat().build();
        QVERIFY(!f.program->combat().Image1->pixmap().isNull());
        QCOMPARE(normalPicture(w.sheet.optA[ImagePage]).size(), QSize(40, 30));
        QCOMPARE(downPicture(w.roller.chkShow).size(), QSize(12, 10));
        // From here on one control of each kind is sampled: page selector, ability box, health
        // level and the combat panel's options, often the last index of an array so that a loop
        // ending too early shows.
        QCOMPARE(downPicture(w.sheet.optA[DemographicsPage]).size(), QSize(12, 10));
        QCOMPARE(downPicture(w.sheet.Chk1[trait::Science]).size(), QSize(12, 10));
        QCOMPARE(downPicture(w.roller.optHealth[5]).size(), QSize(12, 10));
        QCOMPARE(downPicture(w.combat.OptBod[13]).size(), QSize(12, 10));
        QCOMPARE(downPicture(w.combat.Optpos[3]).size(), QSize(12, 10));
        QCOMPARE(downPicture(w.combat.OptMnr[kEvasionsGroup]).size(), QSize(12, 10));

        // The HTML settings window, loaded later, takes both pictures as it loads.
        frmHTML &html = f.program->html();
        html.build();
        QCOMPARE(html.palette().brush(QPalette::Window).texture().size(), QSize(40, 30));
        for (QCheckBox *box : html.Check1)
            QCOMPARE(downPicture(box).size(), QSize(12, 10));
    }

    // The graphical buttons draw the pressed-state picture while picked and the normal face
    // otherwise (greyed too); the initiative boxes and the brawl panel's "Specialization" stay plain boxes.
    void pickedButtonsShowThePressedPicture()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("Vantry.sys"), picture(12, 10, "PNG", Qt::darkRed));
        f.start();
        frmMain &w = f.program->main();
        const RollerPart &r = w.roller;
        const CombatPart &c = w.combat;
        // Takes check boxes and options from the roller, the sheet and the combat panels, with
        // both ends of several arrays. The loop first checks that each is one of the two graphical
        // classes, since a plain Qt button would not draw the picture.
        const QList<QAbstractButton *> graphical { r.chkShow, r.chkWP, r.Record, r.Check1[SpecializedBox],
            r.optHealth[0], w.sheet.Chk1[trait::Strength], w.sheet.Chk1[trait::Science], c.OptMnr[kAllManeuversGroup],
            c.OptMnr[kEvasionsGroup], c.chkMm[MeleeAimingCheck], c.chkMm[MeleeTargetingCheck], c.Rnd1[FirearmPanelSlot],
            c.Rnd1[MeleePanelSlot], c.Opttarg[FirearmImmobileOption], c.Opttarg[MeleeImmobileOption], c.OptBod[0],
            c.OptBod[13], c.chkP[ChangingPositionCheck], c.chkP[TargetingCheck], c.OptRange[LongRangeOption],
            c.OptRange[BurstOption], c.Optpos[0], c.Optpos[3] };
        for (QAbstractButton *b : graphical) {
            QVERIFY2(qobject_cast<GraphicalCheck *>(b) || qobject_cast<GraphicalOption *>(b), qPrintable(b->text()));
            // Picking an option clears the others of its exclusive group, so the state is read
            // when the button's turn comes and not for the whole list beforehand.
            const bool was = b->isChecked();
            // A selected option of a group ("All") cannot be cleared on its own.
            b->setChecked(false);
            // An option that stayed picked goes on showing the pressed picture, so the normal face
            // can be checked only if the clearing worked.
            if (!b->isChecked())
                QVERIFY2(b->grab().toImage().pixelColor(2, 2) != QColor(Qt::darkRed), qPrintable(b->text()));
            b->setChecked(true);
            // Pixel (2, 2) lies near the corner, away from the caption and inside the 12x10
            // picture. The picture is one flat colour stored as PNG, so an exact comparison holds.
            QVERIFY2(b->grab().toImage().pixelColor(2, 2) == QColor(Qt::darkRed), qPrintable(b->text()));
            b->setChecked(was);
        }
        // A greyed "Show Rolls" keeps its normal face, so its caption in the text colour stays readable.
        r.chkShow->setCheckState(Qt::PartiallyChecked);
        // Qt reports a partially checked box as checked, so isChecked() is true here as well;
        // drawing has to go by checkState() to tell the greyed face from the picked one.
        QVERIFY(r.chkShow->grab().toImage().pixelColor(2, 2) != QColor(Qt::darkRed));
        for (const QCheckBox *box : { c.chkInit[FirearmPanelSlot], c.chkInit[MeleePanelSlot], c.chkInit[BrawlPanelSlot],
                 r.Check1[SpecializationBox] })
            QVERIFY(!qobject_cast<const GraphicalCheck *>(box));
    }

    // Rows differ in two independent results: whether the path is stored and which picture is
    // shown. For a choice that cannot be read as a picture the two part: BackgroundPath names the
    // new file while the old 40x30 picture stays.
    void pickBackground_data()
    {
        QTest::addColumn<QString>("choice"); // a file of the program folder; empty cancels
        QTest::addColumn<QByteArray>("bytes"); // what the chosen file holds; empty: a folder of that name
        QTest::addColumn<bool>("taken"); // the name becomes BackgroundPath
        QTest::addColumn<QSize>("shown"); // the picture shown afterwards

        QTest::newRow("a picture") << "castle.bmp" << picture(20, 10, "BMP") << true << QSize(20, 10);
        QTest::newRow("cancelled: the same background again") << QString() << QByteArray() << false << QSize(40, 30);
        QTest::newRow("not a picture: the name is stored, the look stays")
            << "notes.jpg" << QByteArray("plain text, not a picture") << true << QSize(40, 30);
        QTest::newRow("a folder named like a picture") << "dir.jpg" << QByteArray() << true << QSize(40, 30);
    }

    void pickBackground()
    {
        QFETCH(QString, choice);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        QFETCH(QSize, shown);
        ProgramFixture f;
        // This 40x30 picture is what remains when a choice brings no new one; the readable choice
        // is 20x10, so the size alone tells which is shown.
        f.writeProgramFile(QStringLiteral("background.jpg"), picture(40, 30, "JPG"));
        f.start();
        frmMain &w = f.program->main();
        const QString before = w.M.BackgroundPath;
        // For the cancelled row `choice` is empty and this is merely the folder; it is not
        // compared, because `taken` is false there.
        const QString path = QDir(f.programFolder()).filePath(choice);
        if (choice.isEmpty()) {
            // The dialog's answer has to be set before the menu entry is triggered, because the
            // request is answered while trigger() runs.
            f.dialog->cancel();
        } else {
            // Empty bytes with a name stand for a folder, which gives the dialog an existing path
            // that cannot be read as a picture file.
            if (bytes.isEmpty())
                QDir(f.programFolder()).mkdir(choice);
            else
                f.writeProgramFile(choice, bytes);
            f.dialog->choose(path);
        }
        action(w.mnuOptions, QStringLiteral("Background"))->trigger();

        const FileDialogRequest r = f.dialog->lastRequest();
        QCOMPARE(r.title, QStringLiteral("Select Background Graphic"));
        QCOMPARE(r.filters, QStringList {QStringLiteral("Picture Files (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif")});
        // The dialog is asked to open in the program folder, with the trailing slash being part of
        // the expected string.
        QCOMPARE(r.folder, programFolder() + QLatin1Char('/'));
        QVERIFY(r.fileName.isEmpty());
        QVERIFY(!r.saveMode);
        QVERIFY(r.options[0]);
        QCOMPARE(w.M.BackgroundPath, taken ? path : before);
        QCOMPARE(w.backgroundPicture().size(), shown);
        // The page selectors draw the background as their normal face, so they have to change
        // together with the window.
        QCOMPARE(normalPicture(w.sheet.optA[DemographicsPage]).size(), shown);
    }

    void storedColoursOnTheirControls()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWith(QString(), kText, kHigh, kInput));
        f.start();
        frmMain &w = f.program->main();
        frmCombat &monitor = f.program->combat();
        // Both windows are built before their labels and grids are read.
        monitor.build();
        frmWeap &weap = f.program->weap();
        weap.build();
        QCOMPARE(foreColor(w.sheet.lblMax), kText);
        QCOMPARE(foreColor(w.sheet.Label4[BloodLeftLabel]), kText);
        QCOMPARE(foreColor(w.sheet.Chk1[trait::Strength]), kText);
        QCOMPARE(foreColor(w.sheet.optA[BackgroundsPage]), kText);
        QCOMPARE(foreColor(weap.Label1_22), kText);
        // In the grids each stored colour has its own role: text for the cells, highlight for the
        // fixed heading cells, input for the cell background.
        QCOMPARE(weap.LstFire[frmWeap::FirearmGrid]->grid().ForeColor(), kText);
        QCOMPARE(weap.LstFire[frmWeap::MeleeGrid]->grid().ForeColorFixed(), kHigh);
        QCOMPARE(weap.LstFire[frmWeap::MeleeGrid]->grid().BackColor(), kInput);
        QCOMPARE(monitor.Grd->grid().ForeColor(), kText);
        QCOMPARE(monitor.Grd->grid().ForeColorFixed(), kHigh);
        QCOMPARE(foreColor(w.combat.cmbW), kHigh);
        QCOMPARE(foreColor(w.combat.Text3), kHigh);
        QCOMPARE(foreColor(w.combat.lblClip), kHigh);
        // The background is read from the dynamic property "vbBackColor", which holds the number
        // as it was set. A control that was never coloured has no such property and gives 0, which
        // differs from kInput.
        QCOMPARE(w.combat.Label6_2->property("vbBackColor").toInt(), kInput);
        QCOMPARE(w.sheet.Chk1[trait::Dodge]->property("vbBackColor").toInt(), kInput);
        QCOMPARE(w.sheet.TxtA[5]->property("vbBackColor").toInt(), kInput);
        QCOMPARE(w.combat.list4->property("vbBackColor").toInt(), kInput);
        // Controls in the lists of colours 0 and 1 end in the highlight colour.
        QCOMPARE(foreColor(w.sheet.Combo1[WillpowerLevel]), kHigh);
        QCOMPARE(foreColor(w.roller.cmbBP1), kHigh);
        QCOMPARE(foreColor(monitor.Text2), kHigh);

        // "Color" gives them the text colour until "Highlight Color" is chosen.
        action(w.mnuOptions, QStringLiteral("Color"))->trigger();
        // The menu entry runs just the text colour's list, so controls that are in both lists lose
        // the highlight colour here. At start-up the highlight list has the last word, and the
        // order of the two must stay that way.
        QCOMPARE(foreColor(w.sheet.Combo1[VirtueOneLevel]), kText);
        QCOMPARE(foreColor(w.roller.cmbBP1), kText);
        QCOMPARE(foreColor(monitor.Text2), kText);
        action(w.mnuOptions, QStringLiteral("Highlight Color"))->trigger();
        QCOMPARE(foreColor(w.sheet.Combo1[VirtueOneLevel]), kHigh);
        QCOMPARE(foreColor(monitor.Text2), kHigh);
        // Background Color and Font do nothing.
        setBackColor(w.sheet.TxtA[0], 0x123456);
        action(w.mnuOptions, QStringLiteral("Background Color"))->trigger();
        action(w.mnuOptions, QStringLiteral("Font"))->trigger();
        // 0x123456 is none of the stored colours, so an entry that coloured this box again would
        // be noticed.
        QCOMPARE(w.sheet.TxtA[0]->property("vbBackColor").toInt(), 0x123456);
    }

    // Start-up loads the help and HTML settings windows too: the background reaches both, the text
    // colour the HTML window's labels, the pressed-state picture its boxes; opened from the menu, it
    // shows the post settings as they are then.
    void startUpLoadsTheHelpAndHtmlWindows()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("background.jpg"), picture(40, 30, "JPG"));
        f.writeProgramFile(QStringLiteral("Vantry.sys"), picture(12, 10, "PNG", Qt::darkRed));
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWith(QString(), kText, kHigh, kInput));
        f.start();
        frmMain &w = f.program->main();
        // The IfLoaded getters are asked before html() and help() are called, so the answer
        // describes start-up alone.
        QVERIFY(f.program->htmlIfLoaded());
        QVERIFY(f.program->helpIfLoaded());
        frmHTML *html = &f.program->html();
        html->build();
        f.program->help().build();
        QVERIFY(!f.program->help().palette().brush(QPalette::Window).texture().isNull());
        QCOMPARE(html->palette().brush(QPalette::Window).texture().size(), QSize(40, 30));
        for (QLabel *label : html->Label1)
            QCOMPARE(foreColor(label), kText);
        for (QCheckBox *box : html->Check1)
            QCOMPARE(downPicture(box).size(), QSize(12, 10));

        // The blanks around the 4 are expected to be gone in the window's box 3, and "X" in entry
        // 6 to appear as a tick in Check1[1].
        w.M.HtmlPost[3] = QStringLiteral(" 4 ");
        w.M.HtmlPost[6] = QStringLiteral("X");
        QString shownSize;
        bool italic = false;
        qint32 labelColour = 0;
        // The window is modal, so trigger() below does not return until it closes. The zero timer
        // is set first and fires inside the window's own event loop. Results go into locals
        // because the window unloads on OK, and because a failing QCOMPARE in here would leave the
        // lambda before the click and keep the window open.
        QTimer::singleShot(0, [&] {
            frmHTML *shown = f.program->htmlIfLoaded();
            shownSize = shown->boxText(3);
            italic = shown->Check1[1]->isChecked();
            labelColour = foreColor(shown->Label1[8]);
            shown->cmdOK->click();
        });
        action(w.mnuOptions, QStringLiteral("&HTML Header/Footer"))->trigger();
        QCOMPARE(shownSize, QStringLiteral("4"));
        QVERIFY(italic);
        QCOMPARE(labelColour, kText);
    }

    // The HTML settings window unloads on OK: opened again, it takes the background but not the
    // text colour, until "Color" gives that again.
    void theHtmlWindowLoadedAgainTakesTheTextColourOnlyFromTheMenu()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("background.jpg"), picture(40, 30, "JPG"));
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWith(QString(), kText, kHigh, kInput));
        f.start();
        frmMain &w = f.program->main();
        // Opens the window through the menu, notes its label colours and background size, and
        // closes it with OK. The timer captures the locals by reference, which holds because
        // trigger() returns only after the click.
        auto shown = [&] {
            QList<qint32> colours;
            QSize picture;
            QTimer::singleShot(0, [&] {
                frmHTML *html = f.program->htmlIfLoaded();
                for (QLabel *label : html->Label1)
                    colours << foreColor(label);
                picture = html->palette().brush(QPalette::Window).texture().size();
                html->cmdOK->click();
            });
            action(w.mnuOptions, QStringLiteral("&HTML Header/Footer"))->trigger();
            return std::pair { colours, picture };
        };
        const auto first = shown();
        // Comparing with a list of nine entries checks the number of labels along with their
        // colours.
        QCOMPARE(first.first, QList<qint32>(9, kText));
        const auto again = shown();
        QCOMPARE(again.second, QSize(40, 30));
        // Not a single label may have the text colour, which is stricter than the lists merely
        // being different.
        QVERIFY(!again.first.contains(kText));
        // "Color" is chosen while the window is closed, and the next opening still has to show the
        // colour on all nine labels.
        action(w.mnuOptions, QStringLiteral("Color"))->trigger();
        QCOMPARE(shown().first, QList<qint32>(9, kText));
    }

    void highlightMarksTheCarriedWeaponsAgain()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWith(QString(), kText, kHigh, kInput));
        f.start();
        frmMain &w = f.program->main();
        frmWeap &weap = f.program->weap();
        weap.build();
        // Row 0 is the heading, so at least one weapon row is needed before row 1 is used.
        QVERIFY(weap.LstFire[frmWeap::FirearmGrid]->grid().Rows() > 1);
        weap.setMarked(0, 1, true);
        const QString item = weap.LstFire[frmWeap::FirearmGrid]->grid().TextMatrix(1, 0);
        w.combat.cmbW->addItem(item);
        // With every mark cleared, the mark found at the end can come only from the menu entry,
        // which has to match the name in cmbW with row 1 of the grid.
        weap.unmarkAll();
        action(w.mnuOptions, QStringLiteral("Highlight Color"))->trigger();
        QVERIFY(weap.isMarked(0, 1));
    }

    // Without a settings file the health levels on the dark background picture show their
    // captions in the design's text colour, as the page selectors beside them do; a level clicked
    // turns white, and Reset gives them all the text colour again.
    void healthCaptionsWithoutSettingsShowTheTextColour()
    {
        ProgramFixture f;
        // The dark background makes a wrongly dark or light caption stand out, since the selectors
        // and levels use this picture as their face.
        f.writeProgramFile(QStringLiteral("background.jpg"), picture(40, 30, "JPG", QColor(0x20, 0x20, 0x20)));
        f.start();
        frmMain &w = f.program->main();
        // 0x80000008 does not fit a positive qint32, so the cast gives -2147483640, the form in
        // which colours are kept; vbColor turns it into a drawable colour.
        const QColor text = vbColor(qint32(0x80000008u)), white(Qt::white);
        // Returns the levels whose caption is drawn wrongly, as "caption: #rrggbb", so a failure
        // names them; an empty string means all are right. `picked` is the one index expected in
        // white, and -1 expects none.
        auto captions = [&](int picked) {
            QStringList wrong;
            for (int i = 0; i < int(w.roller.optHealth.size()); ++i) {
                const QColor drawn = drawnCaption(w.roller.optHealth[size_t(i)]);
                if (!near(drawn, i == picked ? white : text))
                    wrong << QStringLiteral("%1: %2").arg(w.roller.optHealth[size_t(i)]->text(), drawn.name());
            }
            return wrong.join(QLatin1String(", "));
        };
        QCOMPARE(captions(-1), QString());
        QVERIFY(near(drawnCaption(w.sheet.optA[AttributesPage]), text));

        QRadioButton *hurt = w.roller.optHealth[1];
        // A real mouse click is used instead of setChecked(), so that whatever the program does on
        // a click runs too.
        QTest::mouseClick(hurt, Qt::LeftButton, {}, hurt->rect().center());
        QVERIFY(hurt->isChecked());
        QCOMPARE(captions(1), QString());

        QPushButton *reset = w.roller.Command4;
        QTest::mouseClick(reset, Qt::LeftButton, {}, reset->rect().center());
        // Reset has to clear the choice as well as the colour; a level left picked would not match
        // captions(-1).
        QVERIFY(!hurt->isChecked());
        QCOMPARE(captions(-1), QString());
    }

    // With no stored colours the two entries fall back to fixed defaults. They are compared as
    // signed numbers, 0x8000000D being -2147483635.
    void menuColoursWithoutSettingsAreTheDesigns()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        action(w.mnuOptions, QStringLiteral("Color"))->trigger();
        QCOMPARE(foreColor(w.sheet.lblMax), qint32(0x80000008u));
        action(w.mnuOptions, QStringLiteral("Highlight Color"))->trigger();
        QCOMPARE(foreColor(w.combat.cmbW), qint32(0x8000000Du));
    }
};

// Supplies main() with the application object that widgets need before they are created, then runs
// the slots in the order of their declaration.
QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
