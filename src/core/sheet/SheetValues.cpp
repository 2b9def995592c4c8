/*
 * Builds a request for chosen ratings alone and finds a rating by trait key.
 */
#include "core/sheet/SheetValues.h"

#include "core/text/Numbers.h"

namespace vantry {

SheetReading SheetReading::ratingsOf(std::initializer_list<int> traitIndexes)
{
    SheetReading r;
    r.groups = Ratings;
    // Starts with every trait off; left unset, it would mean all traits.
    r.traits.emplace();
    for (int i : traitIndexes)
        if (i >= 0 && i < kTraitCount)
            (*r.traits)[size_t(i)] = true;
    return r;
}

qint16 ratingByKey(const SheetValues &sheet, QStringView key)
{
    for (int i = 0; i < kTraitBoxCount; ++i)
        if (traitKeys()[size_t(i)] == key)
            return rating(sheet.Txt[size_t(i)]);
    return 0;
}

} // namespace vantry
