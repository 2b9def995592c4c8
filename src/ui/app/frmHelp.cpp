#include "ui/app/frmHelp.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace vantry {

frmHelp::frmHelp(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), P(program)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setModal(true);
    resize(twips(5412), twips(2748));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    // Form_Load: the main window's background picture becomes this window's background.
    setBackgroundPicture(P.main().backgroundPicture());
    if (QWidget *owner = parentWidget() ? parentWidget() : &P.main())
        move(owner->geometry().center() - rect().center());
}

void frmHelp::build()
{
    if (Text1)
        return;
    Text1 = new QPlainTextEdit(this);
    setTwipsGeometry(Text1, 60, 90, 5295, 2175);
    Text1->setFont(designFont(QStringLiteral("Verdana"), 8.4));
    Text1->setReadOnly(true);
    setBackColor(Text1, kSysMenu);
    // Centred text for whatever the callers set.
    QTextOption centred = Text1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Text1->document()->setDefaultTextOption(centred);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    setTwipsGeometry(cmdOK, 2310, 2340, 795, 375);
    cmdOK->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.6, true));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    ControlEvents::on(Text1).gotFocus = [this] { cmdOK->setFocus(); };
}

void frmHelp::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void frmHelp::setBackgroundPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(picture.scaled(size())));
    setPalette(pal);
    setAutoFillBackground(true);
}

void frmHelp::cmdOK_Click()
{
    done(QDialog::Accepted);
    P.unloadHelp();
}

} // namespace vantry
