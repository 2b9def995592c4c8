// The combat attack roll as plain values: a firearm, melee or brawl attack rolled with the pool, damage
// and initiative its panel worked out. Initiative is rolled on request; a firearm's pool is split over
// its extra shots, each shot one step harder than the one before; every hit rolls its damage. With
// Charmed Existence the first 1 of each roll (a shot's dice, a hit's damage dice) counts nothing. The
// window reads its boxes into an AttackRollInput, calls attackRoll and writes the result back.
#pragma once

#include <QString>

#include <array>

namespace vantry {

class Die;

enum class AttackKind { None, Firearm, Melee, Brawl };
// The kind by the action text: "Firearms" first, then "Melee", then "Brawl".
AttackKind attackKind(QStringView action);

// A turn holds at most this many shots (19 extra shots).
inline constexpr int kMaxShots = 20;

struct ShotSplit
{
    std::array<qint16, 21> dice {}; // dice of each shot
    int count = 1;
};
// The pool over extra shots + 1 shots, the first shots one die more when it does not divide: 7 over
// 3 shots gives 3, 2, 2. Extra shots below 0 count 0, above 19 count 19.
ShotSplit splitShots(int pool, int extraShots);

struct AttackRollInput
{
    AttackKind kind = AttackKind::None;
    QString pool; // the panel's pool box, before the wound penalty
    QString damage;
    QString initiative;
    bool rollInitiative = false; // the panel's initiative box
    QString extraShots; // `txtShot`, firearms only
    QString diff; // `Diff`
    QString formula; // `Text2`
    QString actionText; // `ActionText`
    QString woundLevel;
    int woundPenalty = 0;
    bool specialized = false;
    bool spendWillpower = false; // `chkWP`
    int wpLeft = 0;
    bool showRolls = true;
    int potenceRating = 0;
    bool charmedExistence = false; // `Check2`: the first 1 of each roll takes no success away
};

struct AttackRollResult
{
    bool rolled = false; // false: a melee or brawl pool of 0, or no attack; nothing is written
    std::array<QString, 3> parts; // initiative line, body, an empty tail
    QString text; // the three parts joined
    ShotSplit shots;
    int wpLeft = 0;
    bool willpowerUsedUp = false; // the last point was spent: the willpower box is unticked
    QString attackSuccesses; // " 2": the last shot's successes, for the damage panel
};

AttackRollResult attackRoll(const AttackRollInput &in, Die &die);

} // namespace vantry
