// The plain rules of building a dice pool: which words of an action entry the builder pools, how a
// word picks a discipline, the health levels and their penalties, the recount of the picked traits,
// the difficulty bounds and the splitting of a path power's trait formula. The roller's handlers read
// the sheet into these values and write the results back. Sums are whole 16-bit numbers: a sum beyond
// the range stops at its end instead of wrapping.
#pragma once

#include "core/roller/GameTables.h"
#include "core/sheet/Traits.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace vantry {

inline constexpr int kCustomAbilityCount = 6;
inline constexpr int kDisciplineCount = 13;
inline constexpr int kHealthLevelCount = 6;
// An action entry names at most this many traits to the builder.
inline constexpr int kMaxActionWords = 11;

// The display names of the four combat entries and the numbered entries, blanks as they stand.
inline constexpr QStringView kFirearmAttack = u"1  Attack:   Firearms";
inline constexpr QStringView kMeleeAttack = u"1  Attack:  Melee";
inline constexpr QStringView kBrawlAttack = u"1  Attack: Brawl";
inline constexpr QStringView kDamageRoll = u"3  Damage Roll";

struct HealthLevel
{
    const char *caption;
    qint16 penalty; // the option's Tag
    const char *toolTip;
};
const std::array<HealthLevel, kHealthLevelCount> &healthLevels();

// What the builder takes from the chosen action: its row of the action list (-1 when no row has that
// display name), the difficulty text of the row and the trait words.
struct ActionPlan
{
    int row = -1;
    QString difficulty;
    QStringList words;
};
ActionPlan planAction(const GameTables &tables, QStringView actionText);

// A discipline answers a word when the first five characters of each, upper-cased and trimmed, are
// equal. An empty name answers nothing.
bool disciplineAnswers(QStringView disciplineName, QStringView word);
// The Potence bonus comes from a discipline whose name begins with "POTEN" in any letter case.
bool isPotence(QStringView disciplineName);

// Sums that stop at the ends of the 16-bit range.
qint16 addClamped(qint16 a, qint32 b);

// The number of a box less a penalty, written without a leading blank.
QString lessPenalty(QStringView number, qint16 penalty);
// The difficulty a build may leave: a number above 10 becomes "10", below 3 "3" ("WP" reads 0);
// anything else stays as it is.
QString boundDifficulty(QStringView difficulty);
// Appends a specialty to the pooled specialties, after a "/" when there are some already.
void appendSpecialty(QString &poolSpecs, const QString &specialty);

// The picks of the sheet as the recount reads them.
struct PoolPicks
{
    std::array<QString, kTraitCount> ratings; // the rating boxes 0..44
    std::array<bool, kTraitBoxCount> ticked{};
    std::array<bool, kCustomAbilityCount> customPicked{};
    std::array<QString, kDisciplineCount> disciplineRatings;
    std::array<bool, kDisciplineCount> disciplinePicked{};
    qint16 woundPenalty = 0;
};

struct Recount
{
    qint16 dice = 0;
    bool specialized = false; // a ticked trait has a specialty
    QString poolSpecs;
};
// The pool of the picked traits, custom abilities and disciplines, less the wound penalty.
Recount recount(const PoolPicks &picks, const std::array<QString, kSpecialtySlots> &specialties);

// A path power's trait formula split into trait keys: while the rest holds a "+", the text before it,
// trimmed, is a key, and the rest after it is taken as a key too, untrimmed. "Wits+Survival" gives
// Wits and Survival; "A+B+C" gives A, "B+C", B and C. `rest` is what the formula is left as.
struct PathKeys
{
    QStringList keys;
    QString rest;
};
PathKeys pathRollKeys(QStringView formula);

} // namespace vantry
