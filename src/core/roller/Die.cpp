/*
 * Supplies dice from a seeded generator or a scripted list.
 */
#include "core/roller/Die.h"

namespace vantry {

RandomDie::RandomDie()
    : m_generator(QRandomGenerator::securelySeeded())
{
}

int RandomDie::next()
{
    // The upper bound is exclusive, giving 1..10.
    return int(m_generator.bounded(1u, 11u));
}

int ScriptedDie::next()
{
    ++m_rolled;
    if (m_pos < m_values.size())
        return m_values[m_pos++];
    return m_fallback;
}

} // namespace vantry
