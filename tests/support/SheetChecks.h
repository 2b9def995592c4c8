// Checks shared by the window tests of the sheet files: what a blank sheet leaves on the window.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vantry {
class frmMain;
}

namespace vantry::test {

// Every field of the sheet that an open fills is empty (QVERIFY-style: a failure ends the check).
void checkBlankSheet(const frmMain &w);

// The slots of an array of texts that are not empty, each as "index=text".
template <std::size_t N> QStringList nonEmpty(const std::array<QString, N> &values)
{
    QStringList found;
    for (std::size_t i = 0; i < N; ++i)
        if (!values[i].isEmpty())
            found << QStringLiteral("%1=%2").arg(i).arg(values[i]);
    return found;
}

} // namespace vantry::test
