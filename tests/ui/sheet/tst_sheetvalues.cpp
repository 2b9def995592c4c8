// The one reading of the sheet on a started window: each box's text in its field, the notes with
// their line breaks, the specialties and the picture's path; and a reading of some groups or rows
// leaves the rest empty, as the pool recount and the Potence rule rely on.
#include <QTest>

#include "core/roller/PoolBuild.h"
#include "core/sheet/Score.h"
#include "support/SheetChecks.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vantry;
using namespace vantry::test;

namespace {

// Every box of an array gets its name and index ("Txt7"), so a box read into the wrong slot shows.
template <class Boxes> void label(Boxes &boxes, const char *name)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString::fromLatin1(name) + QString::number(i));
}

QStringList labelled(const char *name, std::initializer_list<int> indexes)
{
    QStringList found;
    for (int i : indexes)
        found << QString::number(i) + u'=' + QString::fromLatin1(name) + QString::number(i);
    return found;
}

template <std::size_t N> QStringList labelledAll(const char *name)
{
    QStringList found;
    for (std::size_t i = 0; i < N; ++i)
        found << QString::number(i) + u'=' + QString::fromLatin1(name) + QString::number(i);
    return found;
}

} // namespace

class TestSheetValues : public QObject
{
    Q_OBJECT

    ProgramFixture f;
    SheetPart *s = nullptr;

private slots:
    void initTestCase()
    {
        f.start();
        s = &f.program->main().sheet;
    }

    void init()
    {
        label(s->TxtC, "TxtC");
        label(s->TxtA, "TxtA");
        label(s->Txt, "Txt");
        label(s->TxtS, "TxtS");
        label(s->TxtS1, "TxtS1");
        label(s->Txtm, "Txtm");
        label(s->TxtB, "TxtB");
        label(s->TxtMF, "TxtMF");
        label(s->TxtV, "TxtV");
        s->TxtHst->setPlainText(QStringLiteral("first\nsecond\x00A0line"));
        f.program->M.Specialties = {};
        f.program->M.Specialties[1] = QStringLiteral("Quick");
        f.program->M.Specialties[27] = QStringLiteral("Silent");
        f.program->M.Specialties[50] = QStringLiteral("Slot fifty");
        s->Image3->setProperty("Tag", QStringLiteral("/pictures/mara.png"));
    }

    void everyBoxInItsField()
    {
        const SheetValues v = s->values();
        QCOMPARE(nonEmpty(v.TxtC), labelledAll<kNameFieldCount>("TxtC"));
        QCOMPARE(nonEmpty(v.TxtA), labelledAll<kCustomAbilityCount>("TxtA"));
        QCOMPARE(nonEmpty(v.Txt), labelledAll<kTraitCount>("Txt"));
        QCOMPARE(nonEmpty(v.TxtS), labelledAll<kDisciplineCount>("TxtS"));
        QCOMPARE(nonEmpty(v.TxtS1), labelledAll<kDisciplineCount>("TxtS1"));
        QCOMPARE(nonEmpty(v.Txtm), labelledAll<kBackgroundCount>("Txtm"));
        QCOMPARE(nonEmpty(v.TxtB), labelledAll<kBackgroundCount>("TxtB"));
        QCOMPARE(nonEmpty(v.TxtMF), labelledAll<kBackgroundCount>("TxtMF"));
        QCOMPARE(nonEmpty(v.TxtV), labelledAll<kRatingBoxCount>("TxtV"));
        // The no-break space stays what it is; the line break reads as LF.
        QCOMPARE(v.TxtHst, QStringLiteral("first\nsecond\x00A0line"));
        QCOMPARE(nonEmpty(v.Specialties), (QStringList{"1=Quick", "27=Silent", "50=Slot fifty"}));
        QCOMPARE(v.picturePath, QStringLiteral("/pictures/mara.png"));
    }

    // What the recount, the Potence rule and the score ask for, and no more.
    void readingLeavesTheRestEmpty()
    {
        PoolPicks picks;
        picks.ticked[1] = true; // Dexterity
        picks.ticked[27] = true; // Stealth
        picks.customPicked[2] = true; // trait 41
        picks.disciplinePicked[4] = true;
        const SheetValues recounted = s->values(recountReading(picks));
        QCOMPARE(nonEmpty(recounted.Txt), labelled("Txt", {1, 27, 41}));
        QCOMPARE(nonEmpty(recounted.Specialties), (QStringList{"1=Quick", "27=Silent"}));
        QCOMPARE(nonEmpty(recounted.TxtS), labelled("TxtS", {4}));
        QCOMPARE(nonEmpty(recounted.TxtS1), labelled("TxtS1", {4}));
        QVERIFY(nonEmpty(recounted.TxtC).isEmpty());
        QVERIFY(nonEmpty(recounted.TxtB).isEmpty());
        QVERIFY(recounted.TxtHst.isEmpty());
        QVERIFY(recounted.picturePath.isEmpty());

        std::array<bool, kDisciplineCount> picked{};
        picked[0] = picked[12] = true;
        const SheetValues potence = s->values(potenceReading(picked));
        QCOMPARE(nonEmpty(potence.TxtS1), labelled("TxtS1", {0, 12}));
        QVERIFY(nonEmpty(potence.Txt).isEmpty());

        const SheetValues scored = s->values(scoreReading());
        QCOMPARE(nonEmpty(scored.Txt), labelledAll<kTraitCount>("Txt"));
        QVERIFY(scored.TxtHst.isEmpty());
        QVERIFY(nonEmpty(scored.Specialties).isEmpty());

        const SheetValues one = s->values(SheetReading::ratingsOf({trait::Perception}));
        QCOMPARE(nonEmpty(one.Txt), labelled("Txt", {trait::Perception}));
        QVERIFY(nonEmpty(one.TxtS1).isEmpty());
    }
};

QTEST_MAIN(TestSheetValues)
#include "tst_sheetvalues.moc"
