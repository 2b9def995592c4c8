#include "ui/files/FilesPart.h"

#include "ui/app/frmMain.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace vantry {

FilesPart::FilesPart(frmMain &window) : Dirlist(QDir::currentPath()), w(window) { }

void FilesPart::buildMenu(QMenu *file)
{
    mnuRecent[0] = file->addSeparator();
    mnuRecent[0]->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        mnuRecent[i] = file->addAction(QString());
        mnuRecent[i]->setVisible(false);
    }
}

} // namespace vantry
