// The roll code: one line that carries a snapshot of the character (ratings, age, score, willpower,
// blood, health) with a roll's result. It goes to the clipboard, into the HTML post and the roll
// history, and the Monitor decodes it. The layout is fixed: "R-ADO", five fields written as the bytes
// of their text (as the files write it: the code page, or UTF-8 for a text the page lacks letters
// for) in hexadecimal, each ended by "00", then "XX" and CR LF.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>

class QDateTime;

namespace vantry {

class Clock;

inline constexpr int kRatingCount = 45;
inline constexpr int kStateRecordLength = 146;

// What the code reads from the window and the module values when a roll is recorded.
struct RollCodeInput
{
    std::array<int, kRatingCount> ratings {}; // `Txt` 0..44, each rating(text): the leading number, 0 when none
    QString name; // `TxtC(0)`, as it stands
    QString generation; // `TxtC(2)`, as it stands
    QString clan; // `cmbClan` text (trimmed by the code)
    QString charKey; // `CharKey`: 14 digits, empty before any sheet was opened
    int charAge = 0; // `CharAge`
    double benchPoints = 0; // `BenchPoints`, written as a whole number
    int totalPoints = 0; // `TotalPoints`
    int wpLeft = 0; // `WPLeft`, after the roll's own spending
    int bpLeft = 0; // `BPLeft`, after the roll's own spending
    int bloodPerTurn = 0; // `BloodPerTurn`
    int healthIndex = -1; // the first selected `optHealth` option (0 "Bruised" .. 5 "Crippled"), -1 none
};

// The 146-digit state record. Every number is written with leading zeros to its field; a value the
// field cannot hold is clamped into it (below 0 to 0, above to all nines), and a key that is not 14
// digits (none before a sheet is opened) is written as 14 zeros, so the record never shifts.
QString rollCodeRecord(qint16 rollNumber, const QDateTime &when, const RollCodeInput &input);

// The whole code, "R-ADO" ... "00XX" CR LF. Each field is its text as the files' bytes (toFileText),
// two upper-case hexadecimal digits each ("Ann" is "416E6E"); a byte 0 is written as "?" (3F), since
// its pair would end the field. In the result field a CR is written as 7C and the
// character after it (the LF of the line break) is left out.
QString rollCode(qint16 rollNumber, const QDateTime &when, const RollCodeInput &input, QStringView result);

// The next roll number: RollCounter + 1; after 32767, the top of its 16 bits, it starts again at 1.
qint16 nextRollNumber(qint16 RollCounter);

// Raises RollCounter, takes the time once and returns the new `RollCode`. The caller puts it on the
// clipboard and keeps it as `RollCode`.
QString MakeRollCode(qint16 &RollCounter, const RollCodeInput &input, QStringView result, Clock &clock);

} // namespace vantry
