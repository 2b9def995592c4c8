/*
 * Fills a new ChrSheet by moving fields out of the argument, so the caller must not rely on those
 * fields afterwards; fields not assigned keep ChrSheet's defaults, such as -1 for both weapon
 * indexes.
 */
#include "core/files/ChrSheetValues.h"

#include <utility>

namespace vantry {

ChrSheet chrSheetFrom(SheetValues &&sheet)
{
    ChrSheet c;
    c.TxtC = std::move(sheet.TxtC);
    c.TxtA = std::move(sheet.TxtA);
    c.Txt = std::move(sheet.Txt);
    c.TxtS = std::move(sheet.TxtS);
    c.TxtS1 = std::move(sheet.TxtS1);
    c.TxtV = std::move(sheet.TxtV);
    c.Txtm = std::move(sheet.Txtm);
    c.TxtB = std::move(sheet.TxtB);
    c.TxtMF = std::move(sheet.TxtMF);
    c.TxtHst = std::move(sheet.TxtHst);
    c.Specialties = std::move(sheet.Specialties);
    c.picturePath = std::move(sheet.picturePath);
    return c;
}

} // namespace vantry
