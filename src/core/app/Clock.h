// The clock behind every date and time the program stamps: the roll code, the roll-history record and
// the character key of an opened sheet. The program uses a SystemClock; tests use a ScriptedClock.
#pragma once

#include <QDateTime>
#include <QString>

namespace vantry {

class Clock
{
public:
    virtual ~Clock() = default;
    // The local date and time now.
    virtual QDateTime now() = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() override;
};

// Gives the start time, then moves on by the step (in seconds) after every reading, so a test can
// tell the first reading from a later one.
class ScriptedClock final : public Clock
{
public:
    explicit ScriptedClock(const QDateTime &start, qint64 stepSeconds = 0)
        : m_next(start)
        , m_step(stepSeconds)
    {
    }
    QDateTime now() override;
    void set(const QDateTime &next) { m_next = next; }

private:
    QDateTime m_next;
    qint64 m_step;
};

// "YYYYMMDD", "HHMMSS" (hours 00-23) and the 14-digit character key made of both.
QString dateDigits(const QDateTime &when);
QString timeDigits(const QDateTime &when);
QString charKey(const QDateTime &when);

} // namespace vantry
