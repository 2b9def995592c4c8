// The die of every roll: a source of values 1..10. The program holds one RandomDie for the whole run,
// seeded once when it is made; tests hand the rolls a ScriptedDie that plays back chosen values.
#pragma once

#include <QList>
#include <QRandomGenerator>
#include <initializer_list>

namespace vantry {

class Die
{
public:
    virtual ~Die() = default;
    // The next die, 1..10.
    virtual int next() = 0;
};

// Seeded once, from the system's source of randomness, when it is constructed; never reseeded.
// Reseeding from the clock before every die gives equal dice within one roll.
class RandomDie final : public Die
{
public:
    RandomDie();
    int next() override;

private:
    QRandomGenerator m_generator;
};

// Plays back its values in order. Once they run out it gives the fallback value (1 unless set), so a
// test that rolls more dice than it scripted sees it in the successes and in remaining().
class ScriptedDie final : public Die
{
public:
    ScriptedDie() = default;
    ScriptedDie(std::initializer_list<int> values)
        : m_values(values)
    {
    }
    explicit ScriptedDie(QList<int> values)
        : m_values(std::move(values))
    {
    }

    int next() override;
    void push(int value) { m_values.append(value); }
    void setFallback(int value) { m_fallback = value; }
    qsizetype remaining() const { return m_values.size() - m_pos; }
    qsizetype rolled() const { return m_rolled; }

private:
    QList<int> m_values;
    qsizetype m_pos = 0;
    qsizetype m_rolled = 0;
    int m_fallback = 1;
};

} // namespace vantry
