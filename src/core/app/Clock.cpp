/*
 * Supplies the time, from the system or from a script, and turns a given time into zero-padded
 * digits of fixed width.
 */
#include "core/app/Clock.h"

namespace vantry {

namespace {

// Fills from the last digit back: 7 at width 2 gives 07. Higher digits that do not fit are
// dropped, and width may be at most 8.
void appendDigits(QString &out, int value, int width)
{
    char buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(QLatin1StringView(buf, width));
}

// Keeps the year to four digits: 12000 becomes 9999, and -5 becomes 0.
int boundedYear(int year)
{
    return year < 0 ? 0 : (year > 9999 ? 9999 : year);
}

} // namespace

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}

QDateTime ScriptedClock::now()
{
    const QDateTime at = m_next;
    m_next = m_next.addSecs(m_step);
    return at;
}

QString dateDigits(const QDateTime &when)
{
    const QDate d = when.date();
    QString out;
    out.reserve(8);
    appendDigits(out, boundedYear(d.year()), 4);
    appendDigits(out, d.month(), 2);
    appendDigits(out, d.day(), 2);
    return out;
}

QString timeDigits(const QDateTime &when)
{
    const QTime t = when.time();
    QString out;
    out.reserve(6);
    appendDigits(out, t.hour(), 2);
    appendDigits(out, t.minute(), 2);
    appendDigits(out, t.second(), 2);
    return out;
}

QString charKey(const QDateTime &when)
{
    return dateDigits(when) + timeDigits(when);
}

} // namespace vantry
