#include "ui/monitor/MonitorLauncher.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/GridView.h"
#include "ui/platform/Twips.h"

#include <QPushButton>

namespace vantry {

QPushButton *buildMonitorButton(frmMain &w)
{
    auto *button = new QPushButton(QStringLiteral("Monitor"), w.client);
    button->setObjectName(QStringLiteral("cmdMon"));
    // In the bottom row, beside "Save to Clipboard": the Monitor, shown over the main window,
    // leaves that row free, so the button that hides it again stays in reach.
    setTwipsGeometry(button, 5180, 5860, 1800, 330);
    QObject::connect(button, &QPushButton::clicked, &w, [&w] { cmdMon_Click(w); });
    button->show();
    return button;
}

void cmdMon_Click(frmMain &w)
{
    frmCombat &monitor = w.P.combat();
    monitor.build();
    // The Monitor has no close button of its own: the button that shows it hides it again.
    if (monitor.isVisible()) {
        monitor.hide();
        w.focusActionList();
        return;
    }
    auto place = [&] {
        const QRect main = w.frameGeometry();
        monitor.move(main.left() + (main.width() - monitor.frameGeometry().width()) / 2, main.top() + twips(1000));
    };
    // A tool window of the main window: the window manager keeps it above the main window, so a
    // click on the main window cannot hide a shown Monitor behind it.
    if (monitor.parentWidget() != &w)
        monitor.setParent(&w, monitor.windowFlags());
    place();
    monitor.show();
    // Its frame is known only once it is shown the first time.
    place();
    monitor.raise();
    monitor.Grd->setCol(1);
    monitor.Grd->setFocus();
}

} // namespace vantry
