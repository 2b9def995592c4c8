// A started main window for the sheet's window tests, made active so that focus moves and keys
// reach the focused control as they do for a user.
#pragma once

#include "support/TestSupport.h"
#include "ui/app/frmMain.h"

#include <QApplication>
#include <QTest>

namespace vantry::test {

class SheetWindow
{
public:
    SheetWindow()
    {
        f.start();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        active = QTest::qWaitForWindowActive(&w);
    }

    // Shows the page that holds a control, then gives it the focus as a user's click would.
    void focus(QWidget *control, int page = -1)
    {
        if (page >= 0 && shownPage(s) != page)
            s.optAGroup.select(page);
        control->setFocus(Qt::MouseFocusReason);
    }
    static QWidget *focused() { return QApplication::focusWidget(); }
    // Keys typed into whatever has the focus now, as a user types them.
    static void type(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (QWidget *target = focused())
            QTest::keyClick(target, key, m);
    }
    static void type(const QString &text)
    {
        for (QChar c : text)
            if (QWidget *target = focused())
                QTest::keyClick(target, c.toLatin1());
    }

    ProgramFixture f;
    frmMain &w = f.program->main();
    SheetPart &s = w.sheet;
    bool active = false;
};

} // namespace vantry::test
