// A started program for the Monitor's and the Roll History window's tests, with roll codes and
// history records made the way the roller makes them.
#pragma once

#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/GridView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace vantry::test {

inline const QDateTime kRollTime(QDate(2026, 3, 4), QTime(20, 15, 30));

// A character as its sheet goes into the roll code: Strength 3, Dexterity 2, Brawl 4, the first
// custom ability 1, every other rating 0.
inline RollCodeInput character(const QString &name, const QString &key)
{
    RollCodeInput in;
    in.ratings[0] = 3;
    in.ratings[1] = 2;
    in.ratings[11] = 4;
    in.ratings[39] = 1;
    in.name = name;
    in.generation = QStringLiteral("12");
    in.clan = QStringLiteral(" Gangrel");
    in.charKey = key;
    in.charAge = 120;
    in.benchPoints = 320;
    in.totalPoints = 272; // 0.85: green
    in.wpLeft = 5;
    in.bpLeft = 11;
    in.bloodPerTurn = 1;
    in.healthIndex = -1;
    return in;
}

inline QString resultOf(int roll)
{
    return QStringLiteral("Brawl4 Diff 6\r\nRolled: 9 3 6 10\r\n = %1 Successes\r\n").arg(roll);
}

class MonitorFixture
{
public:
    MonitorFixture()
    {
        f.start();
        mon = &f.program->combat();
        mon->build();
    }

    QString path(const QString &name) const { return QDir(f.programFolder()).filePath(name); }
    QByteArray bytes(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hands the Monitor a roll as the Roll History window does: the code on the clipboard, then the
    // reader.
    void drop(const QString &code)
    {
        f.clip->content = code;
        mon->DropRolls();
    }
    QString code(qint16 roll, const RollCodeInput &in, const QDateTime &when = kRollTime) const
    {
        return rollCode(roll, when, in, resultOf(roll));
    }
    // Appends a record as a recorded roll does.
    void record(qint16 roll, const RollCodeInput &in, const QDateTime &when)
    {
        appendRollHist(path(QStringLiteral("RollHist.txt")),
            rollHistRecord(roll, when, in.name, resultOf(roll), rollCode(roll, when, in, resultOf(roll))));
    }

    // Runs `inside` on the next modal window once it is up; `inside` closes it.
    template <typename Fn> static void whileModal(Fn inside)
    {
        QTimer::singleShot(0, [inside] {
            if (QWidget *modal = QApplication::activeModalWidget())
                inside(modal);
        });
    }

    ProgramFixture f;
    frmCombat *mon = nullptr;
};

} // namespace vantry::test
