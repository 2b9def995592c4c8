#include "ui/platform/Fonts.h"

namespace vantry {

namespace {

// Tahoma and MS Sans Serif are narrow sans fonts whose widths sit close to Arial's, and Liberation
// Sans keeps Arial's widths; Verdana is the wide humanist face that DejaVu Sans (from Vera) follows.
struct Mapping
{
    const char *design;
    const char *installed;
};
constexpr Mapping kMappings[] = {
    { "Tahoma", "Liberation Sans" },
    { "MS Sans Serif", "Liberation Sans" },
    { "Microsoft Sans Serif", "Liberation Sans" },
    { "Arial", "Liberation Sans" },
    { "Verdana", "DejaVu Sans" },
};
const QString kAlwaysThere = QStringLiteral("DejaVu Sans");

} // namespace

QStringList installedFamilies(const QString &designFamily)
{
    QStringList families;
    for (const Mapping &m : kMappings)
        if (designFamily.compare(QLatin1String(m.design), Qt::CaseInsensitive) == 0)
            families << QString::fromLatin1(m.installed);
    if (families.isEmpty())
        families << designFamily;
    if (!families.contains(kAlwaysThere))
        families << kAlwaysThere;
    return families;
}

QFont designFont(const QString &family, double points, bool bold)
{
    QFont f;
    f.setFamilies(installedFamilies(family));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace vantry
