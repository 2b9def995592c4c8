#include "ui/combat/frmWeap.h"

#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/GridView.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"
#include "ui/sheet/SheetPicture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantry {

namespace {

constexpr int kGridCols = 6;
constexpr int kShownCols = 4; // Weapon, Diff, Dmge, Accuracy; columns 4 and 5 stay empty
// The headings "Dmge" and "Accuracy" in the grid's bold font need 555 and 870 twips; the weapon
// column gives up what they take, so the four columns keep their total width.
constexpr int kColWidths[2][kShownCols] = { { 4225, 400, 555, 870 }, { 4130, 400, 700, 870 } };
constexpr qint32 kLabelColor = 0x80CEF0;

void giveGridColors(GridModel &g)
{
    g.setBackColor(0x404040);
    g.setForeColor(0x62B8D9);
    g.setBackColorFixed(0x404040);
    g.setForeColorFixed(0x80CEF0);
    g.setBackColorSel(0x9D2D26);
    g.setForeColorSel(0x00FFFF);
    g.setBackColorBkg(0x404040);
    g.setGridColor(0x9D2D26);
}

GridView *weaponGrid(GridModel &grid, QWidget *parent, const char *name)
{
    auto *g = new GridView(grid, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(designFont(QStringLiteral("Tahoma"), 9, true));
    return g;
}

QLabel *underlinedLabel(
    QWidget *parent, const QString &text, qint32 color, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    QFont f = designFont(QStringLiteral("Tahoma"), 9.6, true);
    f.setUnderline(true);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    setForeColor(l, color);
    setTwipsGeometry(l, left, top, width, height);
    // The design's width fits the design's font; a wider stand-in font must not cut the caption.
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    return l;
}

} // namespace

frmWeap::frmWeap(Program &program, QWidget *parent)
    // A tool window stays out of the task bar; a fixed border with a caption and no buttons.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , P(program)
{
    setObjectName(QStringLiteral("frmWeap"));
    setWindowTitle(QStringLiteral("Weapons"));
    setModal(true);
    setFixedSize(twips(6600), twips(4848));
    setFont(designFont(QStringLiteral("Tahoma"), 9, true));
    // Only the window's own ground is black; its button keeps the colours of a button.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, vbColor(kBlack));
    setPalette(ground);
    setAutoFillBackground(true);

    for (GridModel &g : Grids)
        giveGridColors(g);
    lstFireClear();
}

// The views go before the grids they show.
frmWeap::~frmWeap()
{
    for (GridView *&g : LstFire) {
        delete g;
        g = nullptr;
    }
}

void frmWeap::buildControls()
{
    // The captions take the stored text colour as it is now, and as it changes.
    const qint32 caption = P.appearance().color(0).value_or(kLabelColor);
    Label1_22 = underlinedLabel(this, QStringLiteral("Firearms:"), caption, 135, 45, 855, 270);
    LstFire[FirearmGrid] = weaponGrid(Grids[FirearmGrid], this, "LstFire_0");
    setTwipsGeometry(LstFire[FirearmGrid], 135, 315, 6360, 1905);
    Label1_24 = underlinedLabel(this, QStringLiteral("Melee Weapons:"), caption, 90, 2250, 1800, 270);
    connect(&P.appearance(), &AppearanceState::colorChanged, this, [this](int index, qint32 color) {
        if (index != 0)
            return;
        setForeColor(Label1_22, color);
        setForeColor(Label1_24, color);
    });
    LstFire[MeleeGrid] = weaponGrid(Grids[MeleeGrid], this, "LstFire_1");
    setTwipsGeometry(LstFire[MeleeGrid], 90, 2520, 6405, 1860);
    cmdWeap = new QPushButton(QStringLiteral("OK"), this);
    cmdWeap->setObjectName(QStringLiteral("cmdWeap"));
    cmdWeap->setAutoDefault(false);
    setTwipsGeometry(cmdWeap, 2565, 4410, 1140, 330);
    connect(cmdWeap, &QPushButton::clicked, this, [this] { cmdWeap_Click(); });

    for (int i = 0; i < 2; ++i) {
        GridView *g = LstFire[size_t(i)];
        connect(g, &GridView::Click, this, [this, i] { LstFire_Click(i); });
        // Only a press on a cell makes a click that marks: one below the last row, or on a scroll
        // bar's edge, leaves the current cell where it was and must not toggle that row.
        connect(g, &GridView::MouseDown, this, [this, g, i](int, int, int x, int y) {
            const QPoint at = QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel) - g->viewport()->pos();
            m_pressOnCell[size_t(i)] = g->viewport()->rect().contains(at) && g->indexAt(at).isValid();
        });
    }
}

void frmWeap::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void frmWeap::applyTextColor(qint32 color)
{
    for (GridModel &g : Grids)
        g.setForeColor(color);
}

void frmWeap::lstFireClear()
{
    for (int i = 0; i < 2; ++i) {
        GridModel &g = Grids[size_t(i)];
        g.Clear();
        g.setRows(0);
        g.setCols(kGridCols);
        g.AddItem(QStringLiteral("Weapon\tDiff\tDmge\tAccuracy"));
        g.AddItem(QString());
        for (int c = 0; c < kShownCols; ++c)
            g.setColWidth(c, kColWidths[i][c]);
        g.setFixedRows(1);
        g.setFixedCols(0);
        m_marks[size_t(i)].clear();
    }
}

bool frmWeap::isMarked(int index, int row) const
{
    if (index < 0 || index > 1 || row < 1)
        return false;
    const std::vector<bool> &marks = m_marks[size_t(index)];
    return row < Grids[size_t(index)].Rows() && size_t(row) < marks.size() && marks[size_t(row)];
}

void frmWeap::setMarked(int index, int row, bool marked)
{
    if (index < 0 || index > 1)
        return;
    const GridModel &g = Grids[size_t(index)];
    if (row < g.FixedRows() || row >= g.Rows())
        return;
    std::vector<bool> &marks = m_marks[size_t(index)];
    if (marks.size() < size_t(g.Rows()))
        marks.resize(size_t(g.Rows()), false);
    marks[size_t(row)] = marked;
    paintRow(index, row, marked);
}

void frmWeap::unmarkAll()
{
    for (int i = 0; i < 2; ++i) {
        std::vector<bool> &marks = m_marks[size_t(i)];
        for (size_t row = 0; row < marks.size(); ++row)
            if (marks[row])
                paintRow(i, int(row), false);
        marks.clear();
    }
}

// The grid colours the current cell only, so each cell of the row is made current in turn; the
// current cell goes back where it was.
void frmWeap::paintRow(int index, int row, bool marked)
{
    GridModel &g = Grids[size_t(index)];
    const int row0 = g.Row(), col0 = g.Col();
    const qint32 highlight = storedColour(P.M, 1);
    g.setRow(row);
    for (int c = 0; c < kShownCols && c < g.Cols(); ++c) {
        g.setCol(c);
        if (marked) {
            g.setCellForeColor(highlight);
        } else {
            g.setCellForeColor(0);
            g.setCellBackColor(0);
        }
    }
    g.setRow(row0);
    g.setCol(col0);
}

void frmWeap::LstFire_Click(int index)
{
    if (index < 0 || index > 1 || !m_pressOnCell[size_t(index)])
        return;
    m_pressOnCell[size_t(index)] = false;
    const int row = Grids[size_t(index)].Row();
    setMarked(index, row, !isMarked(index, row));
    DoEvents();
}

void frmWeap::cmdWeap_Click()
{
    frmMain &w = P.main();
    QComboBox *lists[2] = { w.combat.cmbW, w.combat.cmbM };
    for (int i = 0; i < 2; ++i) {
        QComboBox *list = lists[i];
        const GridModel &g = Grids[size_t(i)];
        {
            // Filling the list chooses nothing; the first entry is chosen once all are in.
            const QSignalBlocker quiet(list);
            list->clear();
            list->clearEditText();
            for (int row = 1; row <= g.Rows() - 2; ++row)
                if (isMarked(i, row))
                    list->addItem(g.TextMatrix(row, 0));
            list->setCurrentIndex(-1);
        }
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
    hide();
    if (QCheckBox *box = Check3(w, 5))
        box->setChecked(false);
    w.roller.cmbAct->setFocus(Qt::OtherFocusReason);
}

void frmWeap::reject()
{
    cmdWeap_Click();
}

void frmWeap::Form_Deactivate()
{
    frmMain &w = P.main();
    if (QCheckBox *box = Check3(w, 5))
        box->setChecked(false);
    Check3_MouseDown(w, 5, 1, 0, 0, 0);
}

void frmWeap::Form_Unload()
{
    if (QCheckBox *box = Check3(P.main(), 5))
        box->setChecked(false);
}

void frmWeap::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Form_Deactivate();
}

void frmWeap::closeEvent(QCloseEvent *e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}

} // namespace vantry
