/*
 * Goes through the sheet's fields, the weapon lists and the level texts of two further windows,
 * and stops at the first that still holds something. Its QVERIFY and QCOMPARE leave this function
 * alone, so a caller runs on after a failure unless it asks QTest::currentTestFailed().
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
    for (const QLineEdit *t : w.sheet.TxtC)
        QVERIFY(t->text().isEmpty());
    for (const QLineEdit *t : w.sheet.Txt)
        QVERIFY(t->text().isEmpty());
    for (int k = 0; k < 13; ++k)
        QVERIFY(w.sheet.TxtS[k]->text().isEmpty() && w.sheet.TxtS1[k]->text().isEmpty());
    for (int k = 0; k < 16; ++k)
        QVERIFY(w.sheet.Txtm[k]->text().isEmpty() && w.sheet.TxtB[k]->text().isEmpty()
            && w.sheet.TxtMF[k]->text().isEmpty());
    for (const QLineEdit *t : w.sheet.TxtV)
        QVERIFY(t->text().isEmpty());
    QVERIFY(w.sheet.TxtHst->toPlainText().isEmpty());
    // No selection is -1; the first entry, 0, would fail.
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
    // A property that was never set reads as empty too.
    QVERIFY(w.sheet.Image3->property("Tag").toString().isEmpty());
}

} // namespace vantry::test
