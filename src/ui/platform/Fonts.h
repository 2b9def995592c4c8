// The fonts of the windows' design. The design names Windows fonts (MS Sans Serif, Tahoma, Verdana)
// that a Linux desktop lacks; each is drawn in an installed font of close metrics (the set-up
// installs them), so captions sized for the design keep fitting their room.
#pragma once

#include <QFont>
#include <QStringList>

namespace vantry {

// The installed families that stand for a design font, best first; a family the table does not
// know stands for itself. The last entry is always the font every set-up has.
QStringList installedFamilies(const QString &designFamily);

QFont designFont(const QString &family, double points, bool bold = false);

} // namespace vantry
