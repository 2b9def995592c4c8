// The 45 rated traits of the sheet: their numbering, the captions, keys and printed names of the
// 39 select boxes, and the three-column grid the rating boxes stand in.
#pragma once

#include <QString>
#include <array>

namespace vantry {

constexpr int kTraitCount = 45; // rated traits 0..44
constexpr int kTraitBoxCount = 39; // traits 0..38 have a select box
constexpr int kFirstCustomTrait = 39; // 39..44 are named by the custom ability boxes
constexpr int kCustomAbilityCount = kTraitCount - kFirstCustomTrait;
constexpr int kSpecialtySlots = 51;

// The trait index of each rated trait: its rating box Txt(i), its select box Chk1(i) (0..38) and its
// specialty slot. The box captioned "Academics" is Bureaucracy, the one captioned "Ken" AnimalKen.
namespace trait {
enum Index : int {
    // attributes
    Strength = 0,
    Dexterity = 1,
    Stamina = 2,
    Charisma = 3,
    Manipulation = 4,
    Appearance = 5,
    Perception = 6,
    Intelligence = 7,
    Wits = 8,
    // talents
    Alertness = 9,
    Athletics = 10,
    Brawl = 11,
    Dodge = 12,
    Empathy = 13,
    Expression = 14,
    Intimidation = 15,
    Leadership = 16,
    Streetwise = 17,
    Subterfuge = 18,
    // skills
    AnimalKen = 19,
    Crafts = 20,
    Drive = 21,
    Etiquette = 22,
    Firearms = 23,
    Melee = 24,
    Performance = 25,
    Security = 26,
    Stealth = 27,
    Survival = 28,
    // knowledges
    Bureaucracy = 29,
    Computers = 30,
    Finance = 31,
    Investigation = 32,
    Law = 33,
    Linguistics = 34,
    Medicine = 35,
    Occult = 36,
    Politics = 37,
    Science = 38,
    // the custom abilities, named by TxtA 0..5
    Custom1 = 39,
    Custom2 = 40,
    Custom3 = 41,
    Custom4 = 42,
    Custom5 = 43,
    Custom6 = 44,
};
} // namespace trait
static_assert(trait::Custom1 == kFirstCustomTrait && trait::Custom6 == kTraitCount - 1
              && trait::Science == kTraitBoxCount - 1);

struct TraitBox
{
    const char *caption; // the short text beside the box
    const char *key; // the word actions, maneuvers and the export name the trait by
    const char *printed; // the name written into the pool formula and matched by the import
};

const std::array<TraitBox, kTraitBoxCount> &traitBoxes();
// The boxes' keys as texts, in trait order: the Tags the boxes carry.
const std::array<QString, kTraitBoxCount> &traitKeys();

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
