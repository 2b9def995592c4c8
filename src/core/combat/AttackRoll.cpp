/*
 * Turns the text of an attack panel into dice rolls and a written report. attackRoll reads the
 * numbers, divides the pool with splitShots, rolls initiative if asked, then goes through the
 * shots, taking wound penalty, willpower, attack dice and damage dice in that order. Willpower
 * left and difficulty carry over from one shot to the next. The dice come from the caller's Die in
 * this same order, so moving a step changes what a given sequence of dice produces.
 */
#include "core/combat/AttackRoll.h"

#include "core/roller/DiceLoop.h"
#include "core/roller/Die.h"
#include "core/roller/GeneralRoll.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <algorithm>
#include <limits>

namespace vantry {

namespace {

qint32 number(QStringView text)
{
    return toInt32(roundHalfEven(val(text)));
}

// One roll of the attack: with Charmed Existence its first 1 is shown but takes no success away.
DiceRoll rollAttackDice(Die &die, int count, int difficulty, bool specialized, bool charmed)
{
    DiceRoll roll = rollDice(die, count, difficulty, specialized);
    if (charmed && roll.ones > 0)
        ++roll.successes;
    return roll;
}

} // namespace

AttackKind attackKind(QStringView action)
{
    if (containsText(action, u"Firearms"))
        return AttackKind::Firearm;
    if (containsText(action, u"Melee"))
        return AttackKind::Melee;
    if (containsText(action, u"Brawl"))
        return AttackKind::Brawl;
    return AttackKind::None;
}

ShotSplit splitShots(int pool, int extraShots)
{
    ShotSplit s;
    const int shots = std::clamp(extraShots, 0, kMaxShots - 1) + 1;
    // Rounded down, also for a pool below 0.
    const int part = pool >= 0 ? pool / shots : -((-pool + shots - 1) / shots);
    // Never negative, because part is rounded down: a pool of -5 over 3 shots gives part -2 and
    // rest 1, so -1, -2, -2, which still add up to -5.
    const int rest = pool - part * shots;
    for (int i = 0; i < shots; ++i)
        s.dice[size_t(i)] = clampInt16(part + (i < rest ? 1 : 0));
    s.count = shots;
    return s;
}

AttackRollResult attackRoll(const AttackRollInput &in, Die &die)
{
    AttackRollResult r;
    // Copied before the early returns, so a result with nothing rolled still carries the caller's
    // willpower instead of the default 0.
    r.wpLeft = in.wpLeft;
    if (in.kind == AttackKind::None)
        return r;
    const QString specTag = in.specialized ? kSpecTag.toString() : QString();

    const qint32 pool = number(in.pool);
    const qint32 damage = number(in.damage);
    if (in.kind == AttackKind::Firearm) {
        const qint32 extra = number(in.extraShots);
        r.shots = splitShots(pool, extra > 0 ? extra : 0);
    } else {
        // Only a pool of exactly 0 stops here, before a die is drawn; a firearm goes on even with
        // 0.
        if (pool == 0)
            return r;
        r.shots = splitShots(pool, 0);
    }
    r.rolled = true;

    // Added in 64 bits, since the typed initiative can already be near the int limit.
    if (in.rollInitiative)
        r.parts[0] = initiativeLine(int(std::clamp<qint64>(qint64(number(in.initiative)) + die.next(),
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));

    int difficulty = number(in.diff);
    QString &body = r.parts[1];
    if (!in.actionText.isEmpty())
        body = in.actionText + QStringLiteral("\r\n");

    bool spending = in.spendWillpower;
    int successes = 0;
    for (int i = 0; i < r.shots.count; ++i) {
        const int shotDice = r.shots.dice[size_t(i)];
        int dice = shotDice;
        if (!in.woundLevel.isEmpty()) {
            if (in.woundPenalty < 1) {
                body += QStringLiteral("(") + in.woundLevel + QStringLiteral(")");
            } else {
                body += QStringLiteral("(") + in.woundLevel + QStringLiteral("..") + plainNumber(in.woundPenalty)
                    + QStringLiteral(" from Dice Pool)");
                // The penalty comes off every shot, after the split: 7 dice over 3 shots with a
                // penalty of 1 roll 2, 1, 1, while the report still names 3, 2, 2.
                dice -= in.woundPenalty;
            }
            body += QStringLiteral("\r\n");
        }
        bool willpower = false;
        // One point is spent per shot while any remain: 2 points over 3 shots add a success to the
        // first two only.
        if (spending && r.wpLeft > 0) {
            --r.wpLeft;
            body += QStringLiteral(" [1WP] ");
            willpower = true;
            if (r.wpLeft == 0) {
                spending = false;
                r.willpowerUsedUp = true;
            }
        }
        const DiceRoll roll = rollAttackDice(die, dice, difficulty, in.specialized, in.charmedExistence);
        successes = roll.successes + (willpower ? 1 : 0);
        r.attackSuccesses = blankedNumber(successes);
        const QString diceText = in.showRolls ? roll.text : QString();

        QString result;
        if (dice > 0) {
            result = QStringLiteral(" Diff ") + plainNumber(difficulty) + QStringLiteral(": ") + diceText
                + QStringLiteral(", ") + specTag + plainNumber(successes)
                + (successes >= 1 ? QStringLiteral(" Success(es)") : QStringLiteral(" Botched!"));
        } else {
            result = diceText;
        }
        if (r.shots.count > 1)
            body += QStringLiteral("Shot ") + plainNumber(i + 1) + QStringLiteral("-");
        body += QStringLiteral("Dicepool (") + plainNumber(shotDice) + QStringLiteral("): {") + in.formula
            + QStringLiteral("} ") + result + QStringLiteral("\r\n");
        // Raised only after this shot has rolled, so 8 runs 8, 9, 10, 10.
        difficulty = difficulty >= 10 ? 10 : difficulty + 1;

        if (successes >= 1 && damage > 0) {
            // The first success adds no die: damage 4 with 3 successes rolls 6 dice. The 64-bit
            // sum is capped before it is narrowed to int.
            const qint64 damageDice = qint64(damage) + successes - 1;
            body += QStringLiteral(" Dam:(") + plainNumber(damage) + QStringLiteral("+") + plainNumber(successes - 1)
                + QStringLiteral(")");
            const DiceRoll hit
                = rollAttackDice(die, int(std::min<qint64>(damageDice, kMaxDieCount)), 6, false, in.charmedExistence);
            // More 1s than successes deal no damage: never fewer than 0 health levels. The dice show
            // as rolled.
            const int levels = std::max(0, hit.successes);
            body += QStringLiteral(" Diff 6: ") + (in.showRolls ? hit.text : QString()) + QStringLiteral(", ")
                + plainNumber(levels);
            // Potence adds levels without rolling, on top of the floored count: a damage roll of
            // -1 with Potence 2 totals 2.
            if (in.kind == AttackKind::Melee && in.potenceRating > 0)
                body += QStringLiteral(" + ") + plainNumber(in.potenceRating) + QStringLiteral(" Potence = ")
                    + plainNumber(levels + in.potenceRating);
            body += QStringLiteral(" HLs") + QStringLiteral("\r\n");
        }
    }
    r.text = r.parts[0] + r.parts[1] + r.parts[2];
    return r;
}

} // namespace vantry
