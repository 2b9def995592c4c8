// The character as the sheet's boxes hold it, in one plain value: the texts of the name, rating,
// discipline, background, merit and virtue boxes, the notes, the specialty of each trait and the
// picture's path (the trait boxes' keys are fixed, `traitKeys`, and not part of it). The sheet's
// controls are the character; this value is read from them afresh whenever a rule needs it (only
// the groups and rows the rule reads) and never kept.
#pragma once

#include "core/sheet/LevelCombos.h"
#include "core/sheet/SheetFields.h"
#include "core/sheet/Traits.h"

#include <QString>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <optional>

namespace vantry {

inline constexpr int kDisciplineCount = 13; // TxtS, TxtS1
inline constexpr int kBackgroundCount = 16; // Txtm, TxtB, and the merit and flaw lines TxtMF

struct SheetValues
{
    // 0 name, 1 clan copy, 2 generation copy, 3 nature, 4 demeanor, 5 concept, 6 path name,
    // 7 real age, 8 apparent age.
    std::array<QString, kNameFieldCount> TxtC;
    std::array<QString, kCustomAbilityCount> TxtA; // names of the custom abilities 39..44
    std::array<QString, kTraitCount> Txt; // ratings in trait index order
    std::array<QString, kSpecialtySlots> Specialties; // slot n: the specialty of trait n
    std::array<QString, kDisciplineCount> TxtS; // discipline names
    std::array<QString, kDisciplineCount> TxtS1; // their ratings
    std::array<QString, kBackgroundCount> Txtm; // background names
    std::array<QString, kBackgroundCount> TxtB; // their ratings
    std::array<QString, kBackgroundCount> TxtMF; // merits and flaws
    std::array<QString, kRatingBoxCount> TxtV; // by RatingBox
    QString TxtHst; // the notes as typed, line breaks as LF
    QString picturePath; // empty without a picture
};

// What one reading of the sheet takes; whatever it leaves out stays empty in the value.
struct SheetReading
{
    enum Group : unsigned {
        Names = 1u << 0, // TxtC and TxtA
        Ratings = 1u << 1, // Txt
        Specialties = 1u << 2,
        Disciplines = 1u << 3, // TxtS and TxtS1
        Backgrounds = 1u << 4, // Txtm, TxtB and TxtMF
        Virtues = 1u << 5, // TxtV
        Notes = 1u << 6,
        Picture = 1u << 7,
        Everything = (1u << 8) - 1,
    };
    unsigned groups = Everything;
    // When set, the ratings and specialties of these traits only, and the lines of these disciplines.
    std::optional<std::array<bool, kTraitCount>> traits;
    std::optional<std::array<bool, kDisciplineCount>> disciplines;

    bool reads(Group g) const { return (groups & g) != 0; }
    bool readsTrait(int i) const { return !traits || (*traits)[size_t(i)]; }
    bool readsDiscipline(int k) const { return !disciplines || (*disciplines)[size_t(k)]; }

    // The ratings of the given traits and nothing else.
    static SheetReading ratingsOf(std::initializer_list<int> traitIndexes);
};

// The rating of the first trait box whose key is `key` (by its leading number); 0 when no box has
// that key.
qint16 ratingByKey(const SheetValues &sheet, QStringView key);

} // namespace vantry
