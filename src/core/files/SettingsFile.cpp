#include "core/files/SettingsFile.h"

#include "core/text/LineEnds.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cfloat>
#include <cmath>

namespace vantry {

namespace {

// A text line of the file must not hold a line break: it would shift every line after it.
QString oneLine(const QString &v)
{
    QString out = v;
    out.replace(u'\r', u'?').replace(u'\n', u'?');
    return out;
}

bool fitsSingle(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
}

} // namespace

QByteArray writeSettings(const Settings &s)
{
    QString out;
    out.reserve(512);
    auto line = [&](const QString &v) {
        out += v;
        out += QLatin1String("\r\n");
    };
    line(oneLine(s.drive));
    line(oneLine(s.folder));
    for (double edge : s.windowEdges)
        line(printNumber(double(float(edge))));
    line(oneLine(s.BackgroundPath));
    for (int i = 0; i < 3; ++i)
        line(printNumber(s.colorRead[size_t(i)] ? s.ColorTable[size_t(i)] : kDesignColors[size_t(i)]));
    line(s.chkShow == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    for (const QString &recent : s.recentFiles)
        line(QLatin1Char('M') + trimBlanks(oneLine(recent)));
    return toFileText(out);
}

SettingsReadResult readSettings(const QByteArray &bytes, const Settings &current)
{
    const QString text = fromFileText(bytes);
    const std::vector<QStringView> lines = splitLines(text);
    SettingsReadResult r;
    r.settings = current;
    Settings &s = r.settings;

    // The end of the file is tested before each group; a group cut by the end stops the reading
    // at its first missing line.
    const int n = int(std::min<size_t>(lines.size(), 21));
    r.linesRead = n;
    for (int end : kSettingsGroupEnds) {
        if (end > n)
            break;
        ++r.completeGroups;
    }

    auto give = [&](int k) { r.given[size_t(k - 1)] = true; };
    int recentFilled = 0;
    for (int k = 1; k <= n; ++k) {
        const QStringView l = lines[size_t(k - 1)];
        if (k == 1 || k == 2) {
            if (!l.isEmpty()) {
                (k == 1 ? s.drive : s.folder) = l.toString();
                give(k);
            }
        } else if (k <= 12) {
            // Lines 3-8 are converted as a whole number text, lines 9-12 read by their leading number.
            if (k <= 8 && !isNumberText(l))
                continue;
            const double v = val(l);
            if (!fitsSingle(v)) {
                r.overflow = true;
                continue;
            }
            s.windowEdges[size_t(k - 3)] = double(float(v));
            give(k);
        } else if (k == 13) {
            s.BackgroundPath = l.toString();
            give(k);
        } else if (k <= 16) {
            bool overflow = false;
            const qint32 colour = toInt32(val(l), &overflow);
            if (overflow) {
                r.overflow = true;
                continue;
            }
            s.ColorTable[size_t(k - 14)] = colour;
            s.colorRead[size_t(k - 14)] = true;
            give(k);
        } else if (k == 17) {
            bool overflow = false;
            const qint16 show = toInt16(val(l), &overflow);
            if (overflow) {
                r.overflow = true;
                continue;
            }
            if (show < 0 || show > 2)
                continue;
            s.chkShow = show;
            give(k);
        } else {
            // An entry is filled only by a line that names a path after its one-character mark, so
            // the entries move up over lines that are empty or blank and no empty entry is shown.
            const QString path = trimBlanks(l.sliced(charSizeAt(l, 0)));
            if (!path.isEmpty())
                s.recentFiles[size_t(recentFilled++)] = path;
            give(k);
        }
    }
    r.recentCount = recentFilled;
    return r;
}

} // namespace vantry
