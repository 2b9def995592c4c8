// The settings file: read at start-up, written on Exit and around every open and save. Only the
// lines a file gives are applied; the follow-up of a reading group (the colours applied, the yield
// after "Show Rolls" and after the recent files) runs only for a group the file holds whole.
#include "core/files/FileIo.h"
#include "core/files/SettingsFile.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/ScreenFit.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QCheckBox>

#include <algorithm>

namespace vantry {

namespace {

const QString &settingsName()
{
    static const QString name = QStringLiteral("Quorrel.sys");
    return name;
}

// The window system takes 16-bit places: a stored place beyond them stands at their edge.
int placeInPixels(double edgeTwips)
{
    const double pixels = std::clamp(edgeTwips / kTwipsPerPixel, -32768.0, 32767.0);
    return int(std::lround(pixels));
}

} // namespace

void frmMain::ReadSettings()
{
    const std::optional<QByteArray> bytes = readFileBytes(programFile(settingsName()));
    if (!bytes)
        return;
    const SettingsReadResult read = readSettings(*bytes);
    const Settings &s = read.settings;
    auto given = [&read](int line) { return read.given[size_t(line - 1)]; };
    auto whole = [&read](int group) { return read.completeGroups >= group; };

    if (given(1))
        files.setRememberedDrive(s.drive);
    if (given(2))
        files.setRememberedFolder(s.folder);

    // Setting a place of a window that is not loaded yet loads it.
    auto window = [this](int index) -> QWidget & {
        switch (index) {
        case 0:
            return *this;
        case 1:
            return P.weap();
        case 2:
            return P.thaum();
        case 3:
            return P.combat();
        default:
            return P.necro();
        }
    };
    for (int k = 0; k < 10; ++k) {
        if (!given(3 + k))
            continue;
        QWidget &target = window(k / 2);
        const int place = placeInPixels(s.windowEdges[size_t(k)]);
        if (k % 2 == 0)
            target.move(place, target.y());
        else
            target.move(target.x(), place);
    }
    // A place stored on another screen or at another scale comes back onto this one.
    for (int i = 0; i < 5; ++i)
        if (given(3 + 2 * i) || given(4 + 2 * i))
            fitOnScreen(window(i));

    if (given(13)) {
        M.BackgroundPath = s.BackgroundPath;
        ApplyBackground();
    }
    for (int i = 0; i < 3; ++i) {
        if (!given(14 + i))
            continue;
        M.ColorTable[size_t(i)] = s.ColorTable[size_t(i)];
        M.ColorRead[size_t(i)] = true;
        M.ColorsRead = true;
    }
    if (whole(7)) {
        Colors(0);
        Colors(1);
    }
    if (whole(8))
        Colors(2);

    if (whole(9)) {
        SettingValues = 1;
        // The design's values: 0 unticked, 1 ticked, 2 greyed.
        if (given(17))
            roller.chkShow->setCheckState(s.chkShow == 1 ? Qt::Checked
                    : s.chkShow == 2                     ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
        DoEvents();
        SettingValues = 0;
    }

    if (read.linesRead >= 18) {
        SettingValues = 1;
        for (int i = 0; i < read.recentCount; ++i) {
            files.setRecentCaption(i + 1, s.recentFiles[size_t(i)]);
            files.mnuRecent[i + 1]->setVisible(true);
        }
        if (whole(10)) {
            if (read.recentCount > 0)
                files.mnuRecent[FilesPart::kRecentSeparator]->setVisible(true);
            DoEvents();
        }
        // Also after a cut group: the level combos must write their choices back again.
        SettingValues = 0;
    }

    // The settings already applied stay; start-up deletes the file.
    if (read.overflow)
        throw OverflowError {};
}

void frmMain::SaveSettings()
{
    Settings s;
    s.drive = files.drvlist;
    s.folder = files.Dirlist;
    const QWidget *windows[5] = { this, &P.weap(), &P.thaum(), &P.combat(), &P.necro() };
    for (int i = 0; i < 5; ++i) {
        s.windowEdges[size_t(2 * i)] = toTwips(windows[i]->x());
        s.windowEdges[size_t(2 * i + 1)] = toTwips(windows[i]->y());
    }
    s.BackgroundPath = M.BackgroundPath;
    for (int i = 0; i < 3; ++i) {
        s.ColorTable[size_t(i)] = M.ColorTable[size_t(i)];
        s.colorRead[size_t(i)] = M.ColorRead[size_t(i)];
    }
    s.chkShow = roller.chkShow->checkState() == Qt::Checked ? 1 : 0;
    s.recentFiles = files.recentCaptions();
    // A settings file that cannot be written costs only the settings: the open, the save or the
    // ending that asked for it goes on. A file that already holds these lines is left as it is:
    // replacing it safely waits for the disk, and every open writes the file.
    const QString path = programFile(settingsName());
    const QByteArray bytes = writeSettings(s);
    if (readFileBytes(path, bytes.size()) != bytes)
        writeFileSafely(path, bytes);
}

} // namespace vantry
