#include "ui/sheet/frmBench.h"

#include "core/text/LineEnds.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Twips.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry {

namespace {
constexpr qint32 kListingColor = 0x000080; // dark red
constexpr qint32 kLevelNameColor = 0x80CEF0;

// The listing gives a short name two tabs and a long one a single tab, so that the next column
// starts at the second stop. The stop distance that makes it so depends on the font: past every
// name that takes two tabs and every inner cell, at or short of every name that takes one.
void fitTabStops(QPlainTextEdit *box)
{
    const QFontMetricsF fm(box->font());
    qreal lower = 0, upper = 1e9;
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 2)
            continue;
        const qreal name = fm.horizontalAdvance(cells[0]);
        if (cells[1].isEmpty()) {
            lower = qMax(lower, name);
        } else {
            upper = qMin(upper, name);
            lower = qMax(lower, name / 2);
        }
        for (qsizetype i = 1; i + 1 < cells.size(); ++i)
            lower = qMax(lower, fm.horizontalAdvance(cells[i]));
    }
    if (lower <= 0)
        return;
    // A little room after the widest cell; when the font allows no stop between the two bounds,
    // the columns stay readable.
    box->setTabStopDistance(qMax(lower + 1, qMin(lower + fm.averageCharWidth(), upper)));
}
} // namespace

frmBench::frmBench(Program &program, QWidget *parent)
    // Owned by the main window, so it stays out of the task bar and centres on it; a fixed border
    // with a caption and no buttons.
    : QDialog(parent ? parent : &program.main(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , P(program)
{
    setObjectName(QStringLiteral("frmBench"));
    setWindowTitle(QStringLiteral("Sorvane's Benchmarks"));
    setModal(true);
    setFixedSize(twips(6960), twips(4068));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
}

void frmBench::buildControls()
{
    Text5 = new QPlainTextEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    setTwipsGeometry(Text5, 90, 90, 4200, 3240);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text5->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text5->setReadOnly(true);
    setForeColor(Text5, kListingColor);
    setBackColor(Text5, kWhite); // the dark red listing reads on the classic white of a text box
    connect(Text5, &QPlainTextEdit::textChanged, this, [this] { fitTabStops(Text5); });

    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    setTwipsGeometry(Text4, 4380, 90, 2490, 3240);
    Text4->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text4->setReadOnly(true);

    picTw = new QFrame(this);
    picTw->setObjectName(QStringLiteral("picTw"));
    setTwipsGeometry(picTw, 90, 3480, 285, 285);
    picTw->setFrameShape(QFrame::Panel);
    picTw->setFrameShadow(QFrame::Sunken);
    picTw->setFocusPolicy(Qt::StrongFocus);
    picTw->setToolTip(QStringLiteral("Click for Details, DoubleClick to Close"));
    setBackColor(picTw, m_band);

    Twink = new QLabel(m_levelName, this);
    Twink->setObjectName(QStringLiteral("Twink"));
    setTwipsGeometry(Twink, 465, 3510, 3000, 240);
    Twink->setToolTip(QStringLiteral("Click to Roll it..."));
    setForeColor(Twink, kLevelNameColor);
    setBold(Twink, true);

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    setTwipsGeometry(cmdClose, 5670, 3450, 1200, 375);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    ControlEvents::on(picTw).gotFocus = [this] { picTw_GotFocus(); };
    ControlEvents::on(Text4).gotFocus = [this] { Text4_GotFocus(); };
    ControlEvents::on(Text5).gotFocus = [this] { Text5_GotFocus(); };
    if (!m_listing.isEmpty())
        setBoxText(Text5, m_listing);
    if (!m_summary.isEmpty())
        setBoxText(Text4, m_summary);

    // A text box that the window shows first would otherwise keep the focus.
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmBench::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void frmBench::setListing(const QString &text)
{
    m_listing = text;
    if (built())
        setBoxText(Text5, text);
}

void frmBench::setSummary(const QString &text)
{
    m_summary = text;
    if (built())
        setBoxText(Text4, text);
}

void frmBench::setLevelName(const QString &name)
{
    m_levelName = name;
    if (built())
        Twink->setText(name);
}

void frmBench::setBandColor(qint32 color)
{
    m_band = color;
    if (built())
        setBackColor(picTw, color);
}

void frmBench::cmdClose_Click()
{
    hide();
    P.main().roller.cmbAct->setFocus(Qt::OtherFocusReason);
}

void frmBench::reject()
{
    cmdClose_Click();
}

void frmBench::picTw_GotFocus()
{
    cmdClose->setFocus(Qt::OtherFocusReason);
}
void frmBench::Text4_GotFocus()
{
    cmdClose->setFocus(Qt::OtherFocusReason);
}
void frmBench::Text5_GotFocus()
{
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmBench::setBoxText(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(crLfToLf(text));
}

} // namespace vantry
