/*
 * Scores a character from box texts and formats the result. scoreReading names the groups to read,
 * scoreInput picks the boxes out of that reading, and scoreSheet sums the dots, weights them and
 * compares the total with the benchmark of the age level. The summary is built last, since it
 * prints figures the earlier steps fill in. The list and caption helpers at the end stand apart
 * from that path.
 */
#include "core/sheet/Score.h"

#include "core/sheet/AgeLevels.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cmath>

namespace vantry {

namespace {

// A running 16-bit sum that rounds after every addition, as the sheet's sums do.
template <std::size_t N>
qint16 runningSum(const std::array<QString, N> &boxes, std::size_t first, std::size_t last, bool &overflow)
{
    // Rounding at each step matters for fractions: 0.5 and 0.5 give 0 here, as each half rounds to
    // the even 0, where adding them first would give 1.
    qint16 sum = 0;
    for (std::size_t i = first; i <= last; ++i)
        sum = toInt16(double(sum) + val(boxes[i]), &overflow);
    return sum;
}

QString summaryText(const QString &name, const SheetScore &s)
{
    // Needs a level that was found; -1 would index outside the table.
    const AgeLevel &level = LevelTable[std::size_t(s.level)];
    // Three dots at a weight of 4 read "12 (3 x 4)".
    auto weighted = [](long long dots, int weight) {
        return plainNumber(dots * weight) + QStringLiteral(" (") + plainNumber(dots) + QStringLiteral(" x ")
            + plainNumber(weight) + QLatin1Char(')');
    };
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text.reserve(320);
    text += name + QStringLiteral("'s Age: ") + plainNumber(s.CharAge) + crlf;
    text += s.levelName + QStringLiteral("'s age: ") + plainNumber(level.ageCap) + crlf;
    text += QStringLiteral(" Dots Added") + crlf;
    text += QStringLiteral(" Attributes: ") + weighted(s.AttrDots, kAttributeWeight) + crlf;
    text += QStringLiteral(" Abilities: ") + weighted(s.AbilityDots, kAbilityWeight) + crlf;
    text += QStringLiteral(" Disciplines: ") + weighted(s.DiscDots, kDisciplineWeight) + crlf;
    text += QStringLiteral(" Backgrounds: ") + weighted(s.BackgroundDots, kBackgroundWeight) + crlf;
    text += QStringLiteral(" Virtues: ") + weighted(s.VirtueDots, kVirtueWeight) + crlf;
    text += QStringLiteral(" Humanity: ") + weighted(s.HumanityDots, kHumanityWeight) + crlf;
    text += QStringLiteral(" Willpower: ") + weighted(s.WillpowerDots, kWillpowerWeight) + crlf;
    text += QStringLiteral(" TOTAL: ") + formatWholeOrNothing(s.TotalPoints) + crlf;
    text += crlf;
    text += QStringLiteral(" Benchmark: ") + formatWholeOrNothing(qRound64(s.BenchPoints)) + crlf;
    text += QStringLiteral(" Score: ") + formatScore(s.score);
    return text;
}

} // namespace

SheetScore scoreSheet(const ScoreInput &in)
{
    SheetScore s;
    // An alias into the result, so that the conversions below report into the one flag the caller
    // sees.
    bool &overflow = s.overflow;
    s.CharAge = toInt16(val(in.realAge), &overflow);

    s.AttrDots = runningSum(in.traits, 0, 8, overflow);
    s.AbilityDots = runningSum(in.traits, 9, 44, overflow);
    s.DiscDots = runningSum(in.disciplines, 0, in.disciplines.size() - 1, overflow);
    s.BackgroundDots = runningSum(in.backgrounds, 0, in.backgrounds.size() - 1, overflow);
    // Unlike the running sums, the three virtues are added first and rounded once, so 0.5, 0.5 and
    // 0 give 1.
    s.VirtueDots = toInt16(val(in.virtues[0]) + val(in.virtues[1]) + val(in.virtues[2]), &overflow);
    s.HumanityDots = toInt16(val(in.humanity), &overflow);
    s.WillpowerDots = toInt16(val(in.willpower), &overflow);

    // Summed in 64 bits, so the weighted figures cannot wrap before the clamp, and comparing with
    // the clamped value shows whether it was cut.
    const long long total = (long long)kAttributeWeight * s.AttrDots + (long long)kAbilityWeight * s.AbilityDots
        + (long long)kDisciplineWeight * s.DiscDots + (long long)kBackgroundWeight * s.BackgroundDots
        + (long long)kVirtueWeight * s.VirtueDots + (long long)kHumanityWeight * s.HumanityDots
        + (long long)kWillpowerWeight * s.WillpowerDots;
    s.TotalPoints = clampInt16(total);
    if (s.TotalPoints != total)
        overflow = true;

    s.level = findAgeLevel(s.CharAge);
    // The dots and the total are already filled in at this early return; only the benchmark part
    // keeps its defaults, with rated false.
    if (s.level < 0)
        return s;
    const float benchmark = float(LevelTable[std::size_t(s.level)].benchmark);
    // Keeps zero out of the ratio; written as a negation, the test also stops a NaN.
    if (!(benchmark > 0.0f))
        return s;
    s.rated = true;
    s.BenchPoints = benchmark;
    s.score = scoreRatio(s.TotalPoints, benchmark);
    s.bandColor = scoreBandColor(s.score);
    s.levelName = LevelNames[std::size_t(s.level)];
    // Must follow the assignments above: summaryText reads the level name, BenchPoints and score
    // from s.
    s.summary = summaryText(trimBlanks(in.name), s);
    return s;
}

ScoreInput scoreInput(const SheetValues &sheet)
{
    ScoreInput in;
    in.name = sheet.TxtC[0];
    in.realAge = sheet.TxtC[7];
    in.traits = sheet.Txt;
    in.disciplines = sheet.TxtS1;
    in.backgrounds = sheet.TxtB;
    // Picked by name because the first three boxes are the virtues, while willpower comes before
    // humanity.
    in.virtues = {sheet.TxtV[VirtueOneBox], sheet.TxtV[VirtueTwoBox], sheet.TxtV[CourageBox]};
    in.willpower = sheet.TxtV[WillpowerBox];
    in.humanity = sheet.TxtV[HumanityBox];
    return in;
}

SheetReading scoreReading()
{
    SheetReading r;
    // Must cover every group scoreInput draws on; a group left out would reach the score as empty
    // texts.
    r.groups = SheetReading::Names | SheetReading::Ratings | SheetReading::Disciplines | SheetReading::Backgrounds
        | SheetReading::Virtues;
    return r;
}

QString formatWholeOrNothing(long long n)
{
    return n == 0 ? QString() : plainNumber(n);
}

QString formatScore(float score)
{
    // An infinity or NaN has no mantissa and exponent to take apart, and the bound keeps the
    // scaling by ten below small.
    if (!std::isfinite(score) || std::fabs(score) >= 1e9f)
        return QString::number(double(score), 'f', 2);
    // The score is written from its seven significant digits, as a single-precision number reads,
    // and rounded there, so that a score of .285 gives .29 and not the .28 its binary form would.
    const QString e = QString::number(double(score), 'e', 6); // "-d.dddddde+XX"
    // For .285 the text is "2.850000e-01": digits 2850000, exponent -1, shift -5, and (2850000 +
    // 50000) / 100000 = 29, written ".29".
    const bool negative = e.startsWith(QLatin1Char('-'));
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString mantissa = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    mantissa.remove(QLatin1Char('.'));
    const long long digits = mantissa.toLongLong(); // seven digits: value = digits x 10^(exp - 6)
    const int exponent = e.mid(ePos + 1).toInt();

    // Hundredths = digits x 10^(exp - 4), rounded half away from zero.
    long long hundredths = 0;
    const int shift = exponent - 4;
    if (shift >= 0) {
        hundredths = digits;
        for (int i = 0; i < shift; ++i)
            hundredths *= 10;
    } else if (shift >= -7) {
        long long divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        hundredths = (digits + divisor / 2) / divisor;
    }
    QString text;
    // Tested after rounding, so -.001 reads ".00" without a sign.
    if (negative && hundredths != 0)
        text += QLatin1Char('-');
    const long long whole = hundredths / 100;
    if (whole != 0)
        text += QString::number(whole);
    text += QLatin1Char('.');
    // Padded to two digits, so 5 hundredths read "05".
    text += QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return text;
}

QStringList bloodSpendEntries(QStringView perTurn)
{
    const int n = rating(perTurn);
    QStringList entries;
    // Also keeps a negative count away from reserve.
    if (n <= 0)
        return entries;
    entries.reserve(n);
    for (int i = 1; i <= n; ++i)
        entries.append(i < 10 ? QLatin1Char(' ') + QString::number(i) : QString::number(i));
    return entries;
}

QString willpowerLeftCaption(int willpowerLeft)
{
    return QStringLiteral("WP Left: ") + plainNumber(willpowerLeft);
}

QString bloodLeftCaption(int bloodLeft)
{
    return QStringLiteral("BP Left: ") + plainNumber(bloodLeft);
}

} // namespace vantry
