#include "ui/app/frmHelp.h"

#include "core/text/LineEnds.h"
#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vantry {

namespace {
constexpr int kWidth = 5412, kHeight = 2748;
constexpr int kTextLeft = 60, kTextTop = 90, kTextWidth = 5295, kTextHeight = 2175;
constexpr int kOkLeft = 2310, kOkTop = 2340, kOkWidth = 795, kOkHeight = 375;
} // namespace

frmHelp::frmHelp(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), P(program)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setModal(true);
    resize(twips(kWidth), twips(kHeight));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    if (QWidget *owner = parentWidget() ? parentWidget() : &P.main())
        move(owner->geometry().center() - rect().center());
}

void frmHelp::buildControls()
{
    // Form_Load: the main window's background picture becomes this window's background.
    if (!P.appearance().background().isNull())
        giveBackground();
    connect(&P.appearance(), &AppearanceState::backgroundChanged, this, [this](const QPixmap &picture) {
        if (!picture.isNull())
            giveBackground();
    });
    Text1 = new QPlainTextEdit(this);
    setTwipsGeometry(Text1, kTextLeft, kTextTop, kTextWidth, kTextHeight);
    Text1->setFont(designFont(QStringLiteral("Verdana"), 8.4));
    Text1->setReadOnly(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the text wraps at the box's width
    setBackColor(Text1, kSysMenu);
    // Centred text for whatever the callers set.
    QTextOption centred = Text1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Text1->document()->setDefaultTextOption(centred);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    setTwipsGeometry(cmdOK, kOkLeft, kOkTop, kOkWidth, kOkHeight);
    cmdOK->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.6, true));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { fitText(); });
    ControlEvents::on(Text1).gotFocus = [this] { cmdOK->setFocus(); };
}

void frmHelp::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}


void frmHelp::setHelp(const QString &title, const QString &text)
{
    build();
    Text1->clear();
    setWindowTitle(title);
    Text1->setPlainText(crLfToLf(text));
}

void frmHelp::giveBackground()
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(P.appearance().background().scaled(size())));
    setPalette(pal);
    setAutoFillBackground(true);
}

namespace {

// The height the box's text takes at a given width, laid out line by line as the box lays it out.
int textHeight(const QPlainTextEdit *box, int width)
{
    const QTextDocument *doc = box->document();
    const qreal margin = doc->documentMargin();
    const qreal lineWidth = std::max<qreal>(1, width - 2 * margin);
    qreal height = 2 * margin;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), box->font());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    return int(std::ceil(height));
}

} // namespace

void frmHelp::fitText()
{
    // The box is made for the design's font; a wider font wraps the text into more lines, so the
    // box, and the window with "OK" below it, grow until the whole text shows (within the screen).
    const QRect box = twipsRect(kTextLeft, kTextTop, kTextWidth, kTextHeight);
    const int frame = Text1->frameWidth();
    const int needed = textHeight(Text1, box.width() - 2 * frame) + 2 * frame + 1;
    int grow = std::max(0, needed - box.height());
    if (const QScreen *s = screen())
        grow = std::min(grow, std::max(0, s->availableGeometry().height() - twips(kHeight)));
    // A text that fits needs no scroll bar; one laid out while the box was still hidden and small
    // would otherwise keep it, and the narrower text would then no longer fit.
    Text1->setVerticalScrollBarPolicy(box.height() + grow >= needed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    Text1->setGeometry(box.adjusted(0, 0, 0, grow));
    setTwipsGeometry(cmdOK, kOkLeft, kOkTop, kOkWidth, kOkHeight);
    cmdOK->move(cmdOK->x(), cmdOK->y() + grow);
    resize(width(), twips(kHeight) + grow);
    if (!P.appearance().background().isNull())
        giveBackground();
}

void frmHelp::cmdOK_Click()
{
    done(QDialog::Accepted);
    P.unloadHelp();
}

} // namespace vantry
