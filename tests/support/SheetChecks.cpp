/*
 * Goes through the main window's fields, lists and pictures and the two combat windows' levels,
 * and stops at the first that still holds something. The test macros return from this function
 * only, so a caller runs on after a failure unless it asks QTest::currentTestFailed().
 */
#include "support/SheetChecks.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vantry::test {

void checkBlankSheet(const frmMain &w)
{
    for (size_t i = 0; i < w.sheet.TxtC.size(); ++i)
        QVERIFY(w.sheet.TxtC.text(i).isEmpty());
    for (size_t i = 0; i < w.sheet.Txt.size(); ++i)
        QVERIFY(w.sheet.Txt.text(i).isEmpty());
    for (size_t k = 0; k < 13; ++k)
        QVERIFY(w.sheet.TxtS.text(k).isEmpty() && w.sheet.TxtS1.text(k).isEmpty());
    for (size_t k = 0; k < 16; ++k)
        QVERIFY(w.sheet.Txtm.text(k).isEmpty() && w.sheet.TxtB.text(k).isEmpty() && w.sheet.TxtMF.text(k).isEmpty());
    for (const QLineEdit *t : w.sheet.TxtV)
        QVERIFY(t->text().isEmpty());
    // A null from existing() counts as blank, so the null test has to come first.
    QVERIFY(!w.sheet.TxtHst.existing() || w.sheet.TxtHst.existing()->toPlainText().isEmpty());
    // No entry may be chosen at all; an entry with an empty text would fail here.
    QCOMPARE(w.sheet.Combo2->currentIndex(), -1);
    QVERIFY(w.sheet.cmbClan->currentText().isEmpty());
    for (const QString &s : w.M.Specialties)
        QVERIFY(s.isEmpty());
    QCOMPARE(w.combat.cmbW->count(), 0);
    QCOMPARE(w.combat.cmbM->count(), 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(w.P.thaum().levelText(i).isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(w.P.necro().levelText(i).isEmpty());
    // A Tag that was never set reads as an empty string and passes.
    QVERIFY(!w.sheet.Image3.existing() || w.sheet.Image3.existing()->property("Tag").toString().isEmpty());
}

} // namespace vantry::test
