/*
 * Keeps the list of pieces and the written text in step: adding and appending extend the text
 * directly, while a removal rebuilds it from the pieces left.
 */
#include "core/roller/PoolFormula.h"

namespace vantry {

void PoolFormula::add(int owner, const QString &term)
{
    m_pieces.push_back({owner, term});
    if (!m_text.isEmpty())
        m_text += QLatin1Char('+');
    m_text += term;
}

bool PoolFormula::remove(int owner)
{
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        if (it->owner == owner) {
            // base() of a reverse iterator lies one element after it, so next(it).base() is the
            // matched piece itself.
            m_pieces.erase(std::next(it).base());
            write();
            return true;
        }
    }
    return false;
}

void PoolFormula::appendText(const QString &text)
{
    m_pieces.push_back({-1, text});
    m_text += text;
}

void PoolFormula::setText(const QString &text)
{
    m_pieces.clear();
    m_pieces.push_back({-1, text});
    m_text = text;
}

void PoolFormula::clear()
{
    m_pieces.clear();
    m_text.clear();
}

void PoolFormula::write()
{
    m_text.clear();
    for (const Piece &p : m_pieces) {
        // Costs get no "+", so taking Dexterity3 out of "Dexterity3+Brawl2, Spend 1 BP" leaves
        // "Brawl2, Spend 1 BP".
        if (p.owner >= 0 && !m_text.isEmpty())
            m_text += QLatin1Char('+');
        m_text += p.text;
    }
}

} // namespace vantry
