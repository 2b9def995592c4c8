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
    // Beside the last page option, above the "Weapons" button: the blood track's two rows below
    // it reach across to the page's edge.
    setTwipsGeometry(button, 2950, 945, 1450, 270);
    QObject::connect(button, &QPushButton::clicked, &w, [&w] { cmdMon_Click(w); });
    button->show();
    return button;
}

QPushButton *cmdMon(const frmMain &w)
{
    return w.client->findChild<QPushButton *>(QStringLiteral("cmdMon"));
}

void cmdMon_Click(frmMain &w)
{
    frmCombat &monitor = w.P.combat();
    auto place = [&] {
        const QRect main = w.frameGeometry();
        monitor.move(main.left() + (main.width() - monitor.frameGeometry().width()) / 2, main.top() + twips(1000));
    };
    place();
    monitor.show();
    // Its frame is known only once it is shown the first time.
    place();
    monitor.raise();
    monitor.Grd->setCol(1);
    monitor.Grd->setFocus();
}

} // namespace vantry
