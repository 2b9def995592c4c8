/*
 * Holds the fixed trait boxes and the keyboard moves between rating and discipline boxes. Rating
 * moves turn a trait index into a grid cell with findInGrid, step through the cells and turn the
 * result back with gridAt, so the drawn grid and the arrow keys share one mapping. A result of -1
 * means there is no target.
 */
#include "core/sheet/Traits.h"

namespace vantry {

namespace {

// The position is the trait index, so the order must agree with gridAt. The three texts of a box
// can differ, as in "Ken", "AnimKen", "Animal Ken", and are not interchangeable.
constexpr std::array<TraitBox, kTraitBoxCount> kBoxes = { {
    { "Strength", "Strength", "Strength" },
    { "Dexterity", "Dexterity", "Dexterity" },
    { "Stamina", "Stamina", "Stamina" },
    { "Charisma", "Charisma", "Charisma" },
    { "Manipulation", "Manipulation", "Manipulation" },
    { "Appearnce", "Appearance", "Appearance" },
    { "Perception", "Perception", "Perception" },
    { "Intelligence", "Intelligence", "Intelligence" },
    { "Wits", "Wits", "Wits" },
    { "Alertness", "Alertness", "Alertness" },
    { "Athletics", "Athletics", "Athletics" },
    { "Brawl", "Brawl", "Brawl" },
    { "Dodge", "Dodge", "Dodge" },
    { "Empathy", "Empathy", "Empathy" },
    { "Expression", "Expression", "Expression" },
    { "Intimdation", "Intimidation", "Intimidation" },
    { "Leadership", "Leadership", "Leadership" },
    { "Streetwise", "Streetwise", "Streetwise" },
    { "Subterfuge", "Subterfuge", "Subterfuge" },
    { "Ken", "AnimKen", "Animal Ken" },
    { "Crafts", "Crafts", "Crafts" },
    { "Drive", "Drive", "Drive" },
    { "Etiquette", "Etiquette", "Etiquette" },
    { "Firearms", "Firearms", "Firearms" },
    { "Melee", "Melee", "Melee" },
    { "Performance", "Performance", "Performance" },
    { "Security", "Security", "Security" },
    { "Stealth", "Stealth", "Stealth" },
    { "Survival", "Survival", "Survival" },
    { "Academics", "Bureaucracy", "Bureaucracy" },
    { "Computers", "Computers", "Computers" },
    { "Finance", "Finance", "Finance" },
    { "Invstigatn", "Investigation", "Investigation" },
    { "Law", "Law", "Law" },
    { "Linguistics", "Linguistics", "Linguistics" },
    { "Medicine", "Medicine", "Medicine" },
    { "Occult", "Occult", "Occult" },
    { "Politics", "Politics", "Politics" },
    { "Science", "Science", "Science" },
} };

constexpr int kRows = 15;
constexpr int kColumns = 3;

// Rows 0..2 the attributes, 3..12 the abilities, 13..14 the custom traits.
constexpr int gridAt(int row, int column)
{
    // Attributes run down each column: row 1, column 2 is 7, Intelligence.
    if (row < 3)
        return column * 3 + row;
    // Abilities run down in tens: row 5, column 1 is 9 + 10 + 2 = 21, Drive.
    if (row < 13)
        return 9 + column * 10 + (row - 3);
    // The custom traits run across instead, three to a row.
    return kFirstCustomTrait + (row - 13) * 3 + column;
}

bool findInGrid(int index, int *row, int *column)
{
    // Searches the cells for the index, so a change to gridAt needs no matching inverse; row and
    // column are written only on success.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (gridAt(r, c) == index) {
                *row = r;
                *column = c;
                return true;
            }
    return false;
}

} // namespace

const std::array<QString, kTraitBoxCount> &traitKeys()
{
    // Built once on first use; later calls return the same array.
    static const std::array<QString, kTraitBoxCount> keys = [] {
        std::array<QString, kTraitBoxCount> k;
        for (int i = 0; i < kTraitBoxCount; ++i)
            k[size_t(i)] = QString::fromLatin1(kBoxes[size_t(i)].key);
        return k;
    }();
    return keys;
}

const std::array<TraitBox, kTraitBoxCount> &traitBoxes()
{
    return kBoxes;
}

int ratingGridAt(int row, int column)
{
    // gridAt checks nothing: row 0, column 3 would give 9, an ability.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return -1;
    return gridAt(row, column);
}

int ratingArrowTarget(int index, int keyCode)
{
    int row = 0, column = 0;
    if (!findInGrid(index, &row, &column))
        return -1;
    const int cells = kRows * kColumns;
    const int order = row * kColumns + column; // reading order, row by row
    switch (keyCode) {
    case 37: {
        // Adding cells first keeps the remainder from going negative: left from cell 0 wraps to
        // 44, the last custom trait.
        const int prev = (order + cells - 1) % cells;
        return gridAt(prev / kColumns, prev % kColumns);
    }
    case 39: {
        // Right from the end of a row goes on to the next one: Perception, cell 2, leads to cell
        // 3, Dexterity.
        const int next = (order + 1) % cells;
        return gridAt(next / kColumns, next % kColumns);
    }
    case 38:
        // Up and down keep the column and wrap at its ends; down from Stamina reaches Alertness.
        return gridAt((row + kRows - 1) % kRows, column);
    case 40:
        return gridAt((row + 1) % kRows, column);
    default:
        return -1;
    }
}

int ratingEnterTarget(int index)
{
    // Enter follows index order, not the grid, and returns to Strength after the last trait.
    return index >= kTraitCount - 1 ? 0 : index + 1;
}

int disciplineArrowTarget(int index, int keyCode)
{
    // No wrapping here: up from 0 and down from 12 give -1.
    switch (keyCode) {
    case 38:
        return index >= 1 && index <= 12 ? index - 1 : -1;
    case 39:
    case 40:
        return index >= 0 && index <= 11 ? index + 1 : -1;
    case 37:
        return index >= 3 && index <= 8 ? index - 3 : -1;
    default:
        return -1;
    }
}

} // namespace vantry
