// The dice loop that every roll runs: how many dice fall, how a 10 adds a die for a specialised
// trait, and how the dice count against the difficulty. It rolls at least one die, so a pool of 0 or
// below still shows a die and can botch.
#pragma once

#include <QList>
#include <QString>

namespace vantry {

class Die;

struct DiceRoll
{
    QList<int> dice; // the values in the order they fell
    QString text; // the values joined by ".", such as "10.4.6"
    int dieCount = 0; // the count the loop ended with: the one asked for, plus one for each 10 when specialised
    int successes = 0; // dice at or above the difficulty, less one for each 1
    int ones = 0;
    int firstDie() const { return dice.isEmpty() ? 0 : dice.front(); }
};

// The largest die count: a roll of more dice than a 16-bit count holds stops growing there.
inline constexpr int kMaxDieCount = 32767;

// Rolls one die, then more while fewer than `count` have fallen. With `specialized` every 10 raises
// the count by one. Each die at or above `difficulty` is a success, each 1 takes one away (so at
// difficulty 1 a 1 counts nothing).
DiceRoll rollDice(Die &die, int count, int difficulty, bool specialized);

} // namespace vantry
