// The score of the sheet: the weighted dots against the age level's benchmark, written into the
// benchmark window, and what every rescoring refreshes on the main window (the two point-box
// tracks, the blood-spend list, the "left" labels). Also the menu entry that shows the window.
#include "ui/sheet/SheetPart.h"

#include "core/sheet/Score.h"
#include "core/sheet/SheetFields.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/sheet/frmBench.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantry {

void SheetPart::ScoreSheet()
{
    const SheetScore s = scoreSheet(scoreInput(values(scoreReading())));
    Module1 &M = w.M;
    M.CharAge = s.CharAge;
    M.AttrDots = s.AttrDots;
    M.AbilityDots = s.AbilityDots;
    M.DiscDots = s.DiscDots;
    M.BackgroundDots = s.BackgroundDots;
    M.VirtueDots = s.VirtueDots;
    M.HumanityDots = s.HumanityDots;
    M.WillpowerDots = s.WillpowerDots;
    M.TotalPoints = s.TotalPoints;
    if (s.rated) {
        M.BenchPoints = s.BenchPoints;
        frmBench &bench = w.P.bench();
        bench.setSummary(s.summary);
        bench.setLevelName(s.levelName);
        bench.setBandColor(s.bandColor);
    }

    ShowWillpower();
    SetGeneration();
    // The roller's choice of blood points stays empty: a refill must not pick a spend.
    QComboBox *spend = w.roller.cmbBP;
    {
        const QSignalBlocker block(spend);
        spend->clear();
        spend->addItems(bloodSpendEntries(TxtV[PerTurnBox]->text()));
        spend->setCurrentIndex(-1);
    }
    Label4[WillpowerLeftLabel]->setText(willpowerLeftCaption(M.WPLeft));
    Label4[BloodLeftLabel]->setText(bloodLeftCaption(M.BPLeft));
}

void SheetPart::cmdView_Click()
{
    frmBench &bench = w.P.bench();
    bench.build();
    if (bench.parentWidget() != &w)
        bench.setParent(&w, bench.windowFlags());
    bench.move(w.frameGeometry().center() - bench.rect().center());
    bench.cmdClose->setFocus(Qt::OtherFocusReason);
    bench.exec();
}

void SheetPart::buildMenu(QMenu *options)
{
    if (!options || mnuBench)
        return;
    mnuBench = options->addAction(QStringLiteral("&Benchmark"));
    QObject::connect(mnuBench, &QAction::triggered, &w, [this] { cmdView_Click(); });
}

} // namespace vantry
