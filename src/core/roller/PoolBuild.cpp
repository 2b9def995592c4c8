/*
 * Works out dice pools from the action tables and the sheet, changing neither. planAction turns an
 * action into trait words, poolFromWords turns words into picks and a sum, and recount rebuilds
 * the sum from the picks alone. The rules that read the sheet each have a companion returning a
 * SheetReading of what they need; change the two together, or a rule will use values its reading
 * does not name.
 */
#include "core/roller/PoolBuild.h"

#include "core/roller/ActionEntry.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

// Each penalty is repeated as words in its tool tip, so the two must be changed together.
constexpr std::array<HealthLevel, kHealthLevelCount> kHealthLevels = {{
    {"Bruised", 0, "No Dice penalty"},
    {"Hurt", 1, "-1 from Dice Pool"},
    {"Injured", 1, "-1 from Dice Pool"},
    {"Wounded", 2, "-2 from Dice Pool"},
    {"Mauled", 2, "-2 from Dice Pool"},
    {"Crippled", 5, "-5 from Dice Pool"},
}};

// Upper-casing makes no blank and takes none away, so the five characters may be trimmed first.
QString firstFiveUpperTrimmed(QStringView text) { return trimBlanks(text.first(qMin<qsizetype>(5, text.size()))).toUpper(); }

} // namespace

const std::array<HealthLevel, kHealthLevelCount> &healthLevels() { return kHealthLevels; }

ActionPlan planAction(const GameTables &tables, QStringView actionText)
{
    ActionPlan plan;
    plan.row = findActionRow(tables, actionText);
    // Leaves difficulty and words empty, and keeps a negative row from becoming a huge index
    // below.
    if (plan.row < 0)
        return plan;
    ActionEntry entry = readActionEntry(tables.ActionList[size_t(plan.row)]);
    plan.difficulty = std::move(entry.difficulty);
    plan.words = std::move(entry.traitKeys);
    if (plan.words.size() > kMaxActionWords)
        plan.words.resize(kMaxActionWords);
    return plan;
}

bool isPotence(QStringView disciplineName)
{
    // first() may not be asked for more characters than the view holds, hence the minimum; a name
    // shorter than five letters cannot match.
    return disciplineName.first(qMin<qsizetype>(5, disciplineName.size())).compare(u"POTEN", Qt::CaseInsensitive) == 0;
}

// The addition is done in 64 bits, so it cannot overflow before the clamp: 32767 plus 1 stays
// 32767.
qint16 addClamped(qint16 a, qint32 b) { return clampInt16(qint64(a) + b); }

QString lessPenalty(QStringView number, qint16 penalty)
{
    // There is no floor at 0: a box of 2 less a penalty of 5 gives -3.
    return plainNumber(clampInt16(qint64(rating(number)) - penalty));
}

QString boundDifficulty(QStringView difficulty)
{
    const double d = val(difficulty);
    if (d > 10)
        return QStringLiteral("10");
    if (d < 3)
        return QStringLiteral("3");
    // Within the bounds the text itself is returned, not a rewritten number, so its spelling is
    // kept.
    return difficulty.toString();
}

void appendSpecialty(QString &poolSpecs, const QString &specialty)
{
    if (!poolSpecs.isEmpty())
        poolSpecs += QLatin1Char('/');
    poolSpecs += specialty;
}

WordsPool poolFromWords(const QStringList &words, const SheetValues &sheet, PoolWords kind)
{
    WordsPool pool;
    const std::array<QString, kTraitBoxCount> &keys = traitKeys();
    std::array<bool, kTraitBoxCount> pooledTrait{};
    std::array<bool, kDisciplineCount> pooledDiscipline{};
    // What each discipline answers to, worked out once for all the words.
    std::array<QString, kDisciplineCount> answersTo;
    // For a path power the names stay unread, in line with poolReading, and the discipline loop
    // below is skipped.
    if (kind == PoolWords::Action)
        for (int k = 0; k < kDisciplineCount; ++k)
            answersTo[size_t(k)] = firstFiveUpperTrimmed(sheet.TxtS[size_t(k)]);
    for (const QString &word : words) {
        for (int i = 0; i < kTraitBoxCount; ++i) {
            // The flags outlive a single word, so Wits named twice with rating 3 adds 3, not 6.
            if (pooledTrait[size_t(i)] || keys[size_t(i)] != word)
                continue;
            pooledTrait[size_t(i)] = true;
            pool.picks.push_back({PoolPick::Trait, i});
            pool.sum = addClamped(pool.sum, rating(sheet.Txt[size_t(i)]));
            const QString &specialty = sheet.Specialties[size_t(i)];
            if (kind == PoolWords::Action && !specialty.isEmpty()) {
                pool.specialized = true;
                appendSpecialty(pool.poolSpecs, specialty);
            }
        }
        if (kind != PoolWords::Action)
            continue;
        // The cut comes before the trim, so a leading blank uses up one of the five places:
        // "Auspex" gives "AUSPE" but " Auspex" gives "AUSP".
        const QString wordKey = firstFiveUpperTrimmed(word);
        for (int k = 0; k < kDisciplineCount; ++k) {
            const QString &answer = answersTo[size_t(k)];
            // Without the empty test a blank word would equal every unnamed discipline and pick
            // them all.
            if (pooledDiscipline[size_t(k)] || answer.isEmpty() || answer != wordKey)
                continue;
            pooledDiscipline[size_t(k)] = true;
            pool.picks.push_back({PoolPick::Discipline, k});
            pool.sum = addClamped(pool.sum, rating(sheet.TxtS1[size_t(k)]));
        }
    }
    return pool;
}

SheetReading poolReading(PoolWords kind)
{
    SheetReading r;
    r.groups = SheetReading::Ratings;
    if (kind == PoolWords::Action)
        r.groups |= SheetReading::Specialties | SheetReading::Disciplines;
    return r;
}

qint16 potenceAfterPick(const SheetValues &sheet, const std::array<bool, kDisciplineCount> &picked, int index,
                        qint16 bonus)
{
    // An index outside the sheet changes nothing and must not reach the arrays below.
    if (index < 0 || index >= kDisciplineCount)
        return bonus;
    // The picks are those after the change, so a set flag means this discipline was just added; a
    // Potence rating then replaces the bonus and is not added to it.
    if (picked[size_t(index)])
        return isPotence(sheet.TxtS[size_t(index)]) ? rating(sheet.TxtS1[size_t(index)]) : bonus;
    // After a removal the bonus is worked out afresh from the remaining picks, in sheet order,
    // whichever discipline was taken out.
    for (int k = 0; k < kDisciplineCount; ++k)
        if (picked[size_t(k)] && isPotence(sheet.TxtS[size_t(k)]))
            return rating(sheet.TxtS1[size_t(k)]);
    return 0;
}

SheetReading potenceReading(const std::array<bool, kDisciplineCount> &picked)
{
    SheetReading r;
    r.groups = SheetReading::Disciplines;
    r.disciplines = picked;
    return r;
}

Recount recount(const SheetValues &sheet, const PoolPicks &picks)
{
    Recount r;
    qint16 sum = 0;
    for (int i = 0; i < kTraitCount; ++i) {
        if (!picks.picksTrait(i))
            continue;
        sum = addClamped(sum, rating(sheet.Txt[size_t(i)]));
        // The bound is tested first because custom abilities come after the ordinary boxes and
        // take no specialty here.
        if (i < kTraitBoxCount && !sheet.Specialties[size_t(i)].isEmpty()) {
            r.specialized = true;
            appendSpecialty(r.poolSpecs, sheet.Specialties[size_t(i)]);
        }
    }
    for (int k = 0; k < kDisciplineCount; ++k)
        if (picks.disciplinePicked[size_t(k)])
            sum = addClamped(sum, rating(sheet.TxtS1[size_t(k)]));
    // The penalty comes off once, after the ratings, and may leave the pool negative: ratings 2
    // and 1 with penalty 5 give -2.
    r.dice = addClamped(sum, -qint32(picks.woundPenalty));
    return r;
}

SheetReading recountReading(const PoolPicks &picks)
{
    SheetReading r;
    r.groups = SheetReading::Ratings | SheetReading::Specialties | SheetReading::Disciplines;
    // The trait flags must exist before the loop writes through them; it uses the same picksTrait
    // test as recount, so both cover the same boxes.
    r.traits.emplace();
    for (int i = 0; i < kTraitCount; ++i)
        (*r.traits)[size_t(i)] = picks.picksTrait(i);
    r.disciplines = picks.disciplinePicked;
    return r;
}

PathKeys pathRollKeys(QStringView formula)
{
    PathKeys result;
    QString rest = formula.toString();
    qsizetype plus = rest.indexOf(QLatin1Char('+'));
    while (plus >= 0) {
        // The key is stored before rest is reassigned, because the view it is cut from points into
        // rest.
        result.keys << trimBlanks(QStringView(rest).first(plus));
        rest = rest.mid(plus + 1);
        result.keys << rest;
        plus = rest.indexOf(QLatin1Char('+'));
    }
    // A formula without a "+" gives no keys and comes back whole here.
    result.rest = rest;
    return result;
}

} // namespace vantry
