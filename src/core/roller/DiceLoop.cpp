/*
 * Builds, scores and writes out a roll in a single pass, so the value list, the text and both
 * tallies in the returned DiceRoll describe the same dice.
 */
#include "core/roller/DiceLoop.h"

#include "core/roller/Die.h"

namespace vantry {

DiceRoll rollDice(Die &die, int count, int difficulty, bool specialized)
{
    DiceRoll roll;
    roll.dieCount = count > kMaxDieCount ? kMaxDieCount : count;
    const qsizetype expected = roll.dieCount > 1 ? roll.dieCount : 1;
    roll.dice.reserve(expected);
    roll.text.reserve(expected * 3);
    int fallen = 0;
    do {
        const int value = die.next();
        ++fallen;
        roll.dice.append(value);
        // The count rises before the dot is decided, so a 10 on the last die still gets one: count
        // 1, specialised, dice 10 then 4 gives "10.4".
        if (value == 10 && specialized && roll.dieCount < kMaxDieCount)
            ++roll.dieCount;
        roll.text.append(QString::number(value));
        if (fallen < roll.dieCount)
            roll.text.append(QLatin1Char('.'));
        if (value >= difficulty)
            ++roll.successes;
        if (value == 1) {
            --roll.successes;
            ++roll.ones;
        }
    } while (fallen < roll.dieCount);
    return roll;
}

} // namespace vantry
