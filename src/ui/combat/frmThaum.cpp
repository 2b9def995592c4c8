/*
 * Sets up the shared discipline window with five paths, loads its table during construction, and
 * widens the base class's colouring for colour index 0.
 */
#include "ui/combat/frmThaum.h"

#include "ui/platform/Colors.h"

#include <QLabel>

namespace vantry {

frmThaum::frmThaum(Program &program)
    : DisciplineWindow(program, PathDiscipline::Thaumaturgy, QStringLiteral("Thaumaturgy"),
        { QStringLiteral("Path of Blood (Primary)"), QStringLiteral("Lure of Flames"),
            QStringLiteral("Movement of the Mind"), QStringLiteral("Path of Conjuring"),
            QStringLiteral("Hands of Destruction (Sabbat)") },
        7944)
{
    setObjectName(QStringLiteral("frmThaum"));
    GetThaum();
}

void frmThaum::GetThaum()
{
    readTable(QStringLiteral("Thaum.csv"));
}

void frmThaum::giveColor(int index, qint32 color)
{
    // Index 0 is handled entirely below and does not reach the base class.
    if (index != 0) {
        DisciplineWindow::giveColor(index, color);
        return;
    }
    // findChildren searches recursively, so labels nested inside other widgets are coloured too.
    for (QLabel *label : findChildren<QLabel *>())
        setForeColor(label, color);
    for (QLabel *power : Label2)
        setForeColor(power, color);
}

} // namespace vantry
