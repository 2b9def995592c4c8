// The fonts of the windows' design. The design names Windows fonts (MS Sans Serif, Tahoma, Verdana);
// the desktop's font matching stands in for the ones this system lacks.
#pragma once

#include <QFont>

namespace vantry {

inline QFont designFont(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace vantry
