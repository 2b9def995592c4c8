// The plain rules of building a dice pool: which words of an action entry the builder pools, which
// trait boxes and disciplines the words pick and the sum they give, the Potence bonus, the health
// levels and their penalties, the recount of the picked traits, the difficulty bounds and the
// splitting of a path power's trait formula. The roller's handlers read the sheet's values for these
// rules and write the results back. Sums are whole 16-bit numbers: a sum beyond the range stops at its end
// instead of wrapping.
#pragma once

#include "core/roller/GameTables.h"
#include "core/sheet/SheetValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace vantry {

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

// What a list of words takes into the pool: the trait boxes to tick and the disciplines to pick, in
// the order they are taken, and the sum of their ratings.
struct PoolPick
{
    enum Kind { Trait, Discipline };
    Kind kind = Trait;
    int index = 0; // the trait box or the discipline
};
struct WordsPool
{
    std::vector<PoolPick> picks;
    qint16 sum = 0;
    bool specialized = false; // a picked trait has a specialty
    QString poolSpecs;        // their specialties, joined by "/" in pick order
};
// An action's words pick, word by word, every trait box whose key is the word (exactly) and then every
// discipline that answers it, with the traits' specialties. A discipline answers a word when the first
// five characters of each, upper-cased and trimmed, are equal; an empty or blank name answers nothing. A path power's keys pick trait boxes only
// and take no specialty. A box or discipline that two words name is taken once.
enum class PoolWords { Action, PathPower };
// The keys are the boxes' fixed keys (`traitKeys`); the sheet gives the ratings, specialties and disciplines.
WordsPool poolFromWords(const QStringList &words, const SheetValues &sheet, PoolWords kind);
// What a words' pool of that kind reads of the sheet: a path power's keys take no specialty and no
// discipline, only ratings.
SheetReading poolReading(PoolWords kind);

// The Potence bonus once discipline `index` was picked or taken out (`picked`, the picks after the
// change): picking a Potence discipline gives its rating and picking another keeps `bonus`; taking
// one out leaves the rating of the first Potence discipline still picked, or 0.
// Only the disciplines' lines are read, and of them only the picked ones (`potenceReading`).
qint16 potenceAfterPick(const SheetValues &sheet, const std::array<bool, kDisciplineCount> &picked, int index,
                        qint16 bonus);
SheetReading potenceReading(const std::array<bool, kDisciplineCount> &picked);

// The picks of the sheet as the recount reads them.
struct PoolPicks
{
    std::array<bool, kTraitBoxCount> ticked{};
    std::array<bool, kCustomAbilityCount> customPicked{};
    std::array<bool, kDisciplineCount> disciplinePicked{};
    qint16 woundPenalty = 0;

    // Whether the rating box of trait 0..44 counts: a ticked box, or a picked custom ability.
    bool picksTrait(int trait) const
    {
        return trait < kTraitBoxCount ? ticked[size_t(trait)] : customPicked[size_t(trait - kFirstCustomTrait)];
    }
};

struct Recount
{
    qint16 dice = 0;
    bool specialized = false; // a ticked trait has a specialty
    QString poolSpecs;
};
// The pool of the picked traits, custom abilities and disciplines, less the wound penalty. Only the
// ratings and specialties of the picked traits and the lines of the picked disciplines are read
// (`recountReading`).
Recount recount(const SheetValues &sheet, const PoolPicks &picks);
SheetReading recountReading(const PoolPicks &picks);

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
