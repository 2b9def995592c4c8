#include "core/roller/PoolBuild.h"

#include "core/roller/ActionEntry.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

constexpr std::array<HealthLevel, kHealthLevelCount> kHealthLevels = {{
    {"Bruised", 0, "No Dice penalty"},
    {"Hurt", 1, "-1 from Dice Pool"},
    {"Injured", 1, "-1 from Dice Pool"},
    {"Wounded", 2, "-2 from Dice Pool"},
    {"Mauled", 2, "-2 from Dice Pool"},
    {"Crippled", 5, "-5 from Dice Pool"},
}};

QString firstFiveUpperTrimmed(QStringView text) { return trimBlanks(text.first(qMin<qsizetype>(5, text.size())).toString().toUpper()); }

} // namespace

const std::array<HealthLevel, kHealthLevelCount> &healthLevels() { return kHealthLevels; }

ActionPlan planAction(const GameTables &tables, QStringView actionText)
{
    ActionPlan plan;
    plan.row = findActionRow(tables, actionText);
    if (plan.row < 0)
        return plan;
    ActionEntry entry = readActionEntry(tables.ActionList[size_t(plan.row)]);
    plan.difficulty = std::move(entry.difficulty);
    plan.words = std::move(entry.traitKeys);
    if (plan.words.size() > kMaxActionWords)
        plan.words.resize(kMaxActionWords);
    return plan;
}

bool disciplineAnswers(QStringView disciplineName, QStringView word)
{
    const QString name = firstFiveUpperTrimmed(disciplineName);
    return !name.isEmpty() && name == firstFiveUpperTrimmed(word);
}

bool isPotence(QStringView disciplineName)
{
    return disciplineName.first(qMin<qsizetype>(5, disciplineName.size())).compare(u"POTEN", Qt::CaseInsensitive) == 0;
}

qint16 addClamped(qint16 a, qint32 b) { return clampInt16(qint64(a) + b); }

QString lessPenalty(QStringView number, qint16 penalty)
{
    return plainNumber(clampInt16(qint64(rating(number)) - penalty));
}

QString boundDifficulty(QStringView difficulty)
{
    const double d = val(difficulty);
    if (d > 10)
        return QStringLiteral("10");
    if (d < 3)
        return QStringLiteral("3");
    return difficulty.toString();
}

void appendSpecialty(QString &poolSpecs, const QString &specialty)
{
    if (!poolSpecs.isEmpty())
        poolSpecs += QLatin1Char('/');
    poolSpecs += specialty;
}

Recount recount(const PoolPicks &picks, const std::array<QString, kSpecialtySlots> &specialties)
{
    Recount r;
    qint16 sum = 0;
    for (int i = 0; i < kTraitBoxCount; ++i) {
        if (!picks.ticked[size_t(i)])
            continue;
        sum = addClamped(sum, rating(picks.ratings[size_t(i)]));
        if (!specialties[size_t(i)].isEmpty()) {
            r.specialized = true;
            appendSpecialty(r.poolSpecs, specialties[size_t(i)]);
        }
    }
    for (int k = 0; k < kCustomAbilityCount; ++k)
        if (picks.customPicked[size_t(k)])
            sum = addClamped(sum, rating(picks.ratings[size_t(kFirstCustomTrait + k)]));
    for (int k = 0; k < kDisciplineCount; ++k)
        if (picks.disciplinePicked[size_t(k)])
            sum = addClamped(sum, rating(picks.disciplineRatings[size_t(k)]));
    r.dice = addClamped(sum, -qint32(picks.woundPenalty));
    return r;
}

PathKeys pathRollKeys(QStringView formula)
{
    PathKeys result;
    QString rest = formula.toString();
    qsizetype plus = rest.indexOf(QLatin1Char('+'));
    while (plus >= 0) {
        result.keys << trimBlanks(QStringView(rest).first(plus));
        rest = rest.mid(plus + 1);
        result.keys << rest;
        plus = rest.indexOf(QLatin1Char('+'));
    }
    result.rest = rest;
    return result;
}

} // namespace vantry
