// The settings file: whatever is read survives write, read, write, and the second write equals the
// first. Window places of 1E+15 and more are left out: their print form ("1E+15") is read back as a
// single-precision number that prints in full digits; no window stands there.
// And every letter survives: the text of the file, written and read again, gives back the same
// characters, and the drive, folder, background and recent paths come back as they were read,
// letters the code page lacks included.
#include "FuzzSupport.h"

#include "core/files/SettingsFile.h"
#include "core/text/TextRules.h"

#include <cmath>

using namespace vantry;
using namespace vantry::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SettingsReadResult read = readSettings(bytesOf(data, size));
    const QString text = fromFileText(bytesOf(data, size));
    require(fromFileText(toFileText(text)) == text, "the text of a settings file survives writing and reading");
    require(read.linesRead >= 0 && read.linesRead <= 21, "at most 21 lines are read");
    require(read.recentCount >= 0 && read.recentCount <= 4, "at most four recent files");
    for (double edge : read.settings.windowEdges) {
        if (std::fabs(edge) >= 1e15)
            return 0;
    }
    const QByteArray first = writeSettings(read.settings);
    const SettingsReadResult again = readSettings(first);
    require(again.linesRead == 21 && !again.overflow, "a written file is read whole");
    const Settings &a = again.settings, &b = read.settings;
    require(a.drive == b.drive && a.folder == b.folder && a.BackgroundPath == b.BackgroundPath
            && a.recentFiles == b.recentFiles,
        "the paths come back as they were read");
    require(writeSettings(again.settings) == first, "the second write equals the first");
    return 0;
}
