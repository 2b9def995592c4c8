// The pool formula that the roller shows beside the pool: one term for every picked trait, custom
// ability or discipline, each its name followed by its rating ("Dexterity3"), joined by "+" in the order
// they were picked. A path power appends its costs after the terms (", Spend 1 BP"), or replaces the
// whole formula by a text of its own ("Willpower Roll(4)"). The terms are kept as a list, each with the
// control that added it, so taking one out never cuts a piece out of another term or out of the costs.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace vantry {

class PoolFormula
{
public:
    // Owners of terms: the trait boxes 0..38, the custom abilities by trait index 39..44 and the
    // disciplines by discipline owner (disciplineOwner(k)).
    static constexpr int disciplineOwner(int k) { return 100 + k; }

    // Adds a term at the end; the written formula gets a "+" before it unless it was empty.
    void add(int owner, const QString &term);
    // Takes out the term of owner; false when owner has none in the formula.
    bool remove(int owner);
    // Appends text that is no term (a path power's costs).
    void appendText(const QString &text);
    // The whole formula becomes a text without terms.
    void setText(const QString &text);
    void clear();

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    struct Piece
    {
        int owner; // -1 for text that is no term
        QString text;
    };
    void write();

    std::vector<Piece> m_pieces;
    QString m_text;
};

} // namespace vantry
