// The 45 rated traits of the sheet: their numbering, the captions, keys and printed names of the
// 39 select boxes, and the three-column grid the rating boxes stand in.
#pragma once

#include <QString>
#include <array>

namespace vantry {

constexpr int kTraitCount = 45; // rated traits 0..44
constexpr int kTraitBoxCount = 39; // traits 0..38 have a select box
constexpr int kFirstCustomTrait = 39; // 39..44 are named by the custom ability boxes
constexpr int kSpecialtySlots = 51;

struct TraitBox
{
    const char *caption; // the short text beside the box
    const char *key; // the word actions, maneuvers and the export name the trait by
    const char *printed; // the name written into the pool formula and matched by the import
};

const std::array<TraitBox, kTraitBoxCount> &traitBoxes();

// The rating boxes' grid: three columns of fifteen rows, column c row r -> trait index.
int ratingGridAt(int row, int column);
// The focus target of an arrow key (37 left, 38 up, 39 right, 40 down) in rating box `index`;
// -1 for any other key or index.
int ratingArrowTarget(int index, int keyCode);
// Enter in rating box `index` moves to the next one, from 44 back to 0.
int ratingEnterTarget(int index);
// Arrow keys in the discipline ratings 0..12: the target, or -1 when the key does nothing there.
int disciplineArrowTarget(int index, int keyCode);

} // namespace vantry
