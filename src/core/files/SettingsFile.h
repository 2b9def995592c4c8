// The settings file Quorrel.sys: the program's whole configuration in 21 lines (sheet folder,
// window places, background, colours, "Show Rolls", recent files). A plain struct of the lines, the
// writer of the file's bytes and a reader that tells, line by line, what the file gave, so that
// start-up applies exactly those lines and runs the follow-up steps of the groups it read.
//
// Applying a read file at start-up, group by group (a group counts when completeGroups passes it):
//   1 lines 1-2  drive (drvlist, its change handler moves the folder), then folder (Dirlist), each
//                only where given;
//   2 lines 3-6, 3 lines 7-8, 4 lines 9-10, 5 lines 11-12: the window edges that are given;
//   6 line 13    BackgroundPath := the line, then ApplyBackground;
//   7 lines 14-15 ColorTable 0, 1 where given; then Colors(0), Colors(1) (also for a line that was
//                not valid: the setting kept its old value);
//   8 line 16    ColorTable 2 where given; then Colors(2);
//   9 line 17    SettingValues := 1; chkShow := the value where given; yield once; SettingValues := 0;
//  10 lines 18-21 SettingValues := 1; mnuRecent 1..recentCount := recentFiles and shown, the
//                separator shown when recentCount > 0; yield once; SettingValues := 0.
// A group cut by the end of the file applies the lines it has and skips its follow-up step. When
// overflow is set, the caller deletes the file once it has applied the rest.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace vantry {

// The colours the windows are designed with (&H8000xxxx system colours: window text, selection
// highlight, window background). The writer stores them for a colour that was never read, so a
// file written after a start without stored colours does not turn text and boxes black.
constexpr std::array<qint32, 3> kDesignColors = { qint32(0x80000008u), qint32(0x8000000Du), qint32(0x80000005u) };

struct Settings
{
    QString drive; // line 1: the remembered drive (drvlist)
    QString folder; // line 2: the remembered folder (Dirlist)
    // Lines 3..12, twips: left and top of frmMain, frmWeap, frmThaum, frmCombat, frmNecro.
    std::array<double, 10> windowEdges {};
    QString BackgroundPath; // line 13
    std::array<qint32, 3> ColorTable {}; // lines 14..16: text, highlight, input background
    std::array<bool, 3> colorRead {}; // the colour came from a settings file
    qint16 chkShow = 0; // line 17: 0 unticked, 1 ticked, 2 greyed
    std::array<QString, 4> recentFiles; // lines 18..21: captions of mnuRecent 1..4

    bool operator==(const Settings &) const = default;
};

struct SettingsReadResult
{
    Settings settings; // the start-up values with every given line applied
    std::array<bool, 21> given {}; // given[k - 1]: line k was there and suits its setting
    int linesRead = 0; // 0..21
    int completeGroups = 0; // 0..10: the reading groups read whole
    int recentCount = 0; // recent entries filled (lines 18..21 naming a file after their "M")
    bool overflow = false; // a number too large for its setting: delete the file after reading
};

// The ten reading groups: the last line of each.
constexpr std::array<int, 10> kSettingsGroupEnds = { 2, 6, 8, 10, 12, 13, 15, 16, 17, 21 };

// The file's bytes: 21 lines, CR LF, numbers in print form, "1"/"0" for Show Rolls (greyed is "0"),
// "M" and the trimmed caption per recent entry. A colour whose colorRead is false is written as its
// kDesignColors value.
QByteArray writeSettings(const Settings &settings);

// Reads the file's bytes over the start-up values in current (the reading before an Open or Import
// dialog uses the same result and applies lines 1 and 2 only). Untrusted input: any bytes give a
// result. Given, per line:
//   1-2   the line is not empty (the caller still checks that the drive or folder exists);
//   3-8   the line is a number (blanks around it allowed) that fits a single-precision value;
//   9-12  always, by the line's leading number (no number gives 0), unless it overflows;
//   13    always; 14-16 the leading number rounded half to even fits 32 bits;
//   17    the leading number fits 16 bits and is 0, 1 or 2;  18-21 always.
// Overflow: a colour beyond 32 bits, Show Rolls beyond 16 bits, a window edge beyond single
// precision; that line is not given.
SettingsReadResult readSettings(const QByteArray &bytes, const Settings &current = Settings());

} // namespace vantry
