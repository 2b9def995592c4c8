// The part of a sheet file that the sheet's own boxes hold.
#pragma once

#include "core/files/ChrSheet.h"
#include "core/sheet/SheetValues.h"

namespace vantry {

// A sheet file's fields from the sheet's values: the boxes, the notes, the specialties and the
// picture's path. The weapons, the HTML post, the path levels and the weapon indexes stay as a
// blank sheet has them.
ChrSheet chrSheetFrom(SheetValues &&sheet);

} // namespace vantry
