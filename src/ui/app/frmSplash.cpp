#include "ui/app/frmSplash.h"

#include "ui/app/Program.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Pictures.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace vantry {

namespace {
// The picture of the windows' design: shown when the picture file is missing or unreadable. The
// title stands in the middle of the part of the picture that the window shows.
QPixmap designPicture(QSize size, const QRect &shown)
{
    QPixmap pm(size);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(60, 0, 0));
    g.setColorAt(1, Qt::black);
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(0xF0, 0xCE, 0x80));
    QFont f(QStringLiteral("DejaVu Serif"), 20, QFont::Bold);
    p.setFont(f);
    p.drawText(shown.isEmpty() ? pm.rect() : shown, Qt::AlignCenter, QStringLiteral("Ombrel's Vantry"));
    return pm;
}
} // namespace

QString splashPictureFile() { return programFile(QStringLiteral("ombrelsvantry.jpg")); }

void loadSplashPicture(QLabel *image)
{
    image->setScaledContents(true);
    const QPixmap pm = loadPicture(splashPictureFile());
    // The window places the picture at a negative offset: the title goes in the middle of the
    // window's width and of the picture's height that shows.
    QRect shown = image->rect();
    if (const QWidget *window = image->parentWidget()) {
        const QRect inside = QRect(-image->pos(), window->size()) & image->rect();
        shown = QRect(-image->pos().x(), inside.top(), window->width(), inside.height());
    }
    image->setPixmap(pm.isNull() ? designPicture(image->size(), shown) : pm);
}

void centreOnScreen(QWidget *w)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    w->move(s.left() + (s.width() - w->width()) / 2, s.top() + (s.height() - w->height()) / 2);
}

frmSplash::frmSplash(Program &program, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), P(program)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twips(5160), twips(3612));
    setBackColor(this, kBlack);
    Image1 = new QLabel(this);
    setTwipsGeometry(Image1, -648, -612, 5280, 3384);
    lblText = new QLabel(QStringLiteral("Dice roller and combat calculator"), this);
    setTwipsGeometry(lblText, 270, 3315, 3870, 210);
    lblText->setFont(designFont(QStringLiteral("Tahoma"), 8.4));
    setForeColor(lblText, 0x0080CEF0);
    // Form_Load
    loadSplashPicture(Image1);
    centreOnScreen(this);
}

void frmSplash::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    P.unloadSplash();
}

} // namespace vantry
