// The File menu of the main window: new, open, save, save as and the four recent files.
#pragma once

#include <QString>
#include <array>

class QAction;
class QMenu;

namespace vantry {

class frmMain;

class FilesPart
{
public:
    explicit FilesPart(frmMain &w);
    void buildMenu(QMenu *file);

    std::array<QAction *, 5> mnuRecent{}; // 0 the separator, 1..4 the recent files
    // The remembered drive and folder of character sheets (the drive and folder lists). There are no
    // drives here: the drive is the root "/".
    QString drvlist = QStringLiteral("/");
    QString Dirlist;

private:
    frmMain &w;
};

} // namespace vantry
