// The one reading of the sheet: the boxes' texts, the specialties and the picture's path into a plain
// value, as much of it as the reader asks for.
#include "ui/sheet/SheetPart.h"

#include "ui/app/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace vantry {

namespace {

// The notes as typed: line breaks as LF, every other character as it is (the plain-text view of
// the box would turn a no-break space into a blank). A page not made yet holds nothing.
QString notesText(const QPlainTextEdit *box)
{
    if (!box)
        return QString();
    QString text = box->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

template <class Boxes, std::size_t N> void readBoxes(const Boxes &boxes, std::array<QString, N> &into)
{
    for (std::size_t i = 0; i < N; ++i)
        into[i] = boxes.text(i);
}

template <std::size_t N> void readBoxes(const std::array<QLineEdit *, N> &boxes, std::array<QString, N> &into)
{
    for (std::size_t i = 0; i < N; ++i)
        into[i] = boxes[i]->text();
}

} // namespace

SheetValues SheetPart::values(const SheetReading &what) const
{
    SheetValues v;
    if (what.reads(SheetReading::Names)) {
        readBoxes(TxtC, v.TxtC);
        readBoxes(TxtA, v.TxtA);
    }
    if (what.reads(SheetReading::Ratings))
        for (int i = 0; i < kTraitCount; ++i)
            if (what.readsTrait(i))
                v.Txt[size_t(i)] = Txt.text(size_t(i));
    if (what.reads(SheetReading::Specialties)) {
        const std::array<QString, kSpecialtySlots> &specialties = w.M.Specialties;
        for (int i = 0; i < kSpecialtySlots; ++i)
            // The slots past the traits belong to none, so a reading of some traits leaves them out.
            if (i < kTraitCount ? what.readsTrait(i) : !what.traits)
                v.Specialties[size_t(i)] = specialties[size_t(i)];
    }
    if (what.reads(SheetReading::Disciplines))
        for (int k = 0; k < kDisciplineCount; ++k)
            if (what.readsDiscipline(k)) {
                v.TxtS[size_t(k)] = TxtS.text(size_t(k));
                v.TxtS1[size_t(k)] = TxtS1.text(size_t(k));
            }
    if (what.reads(SheetReading::Backgrounds)) {
        readBoxes(Txtm, v.Txtm);
        readBoxes(TxtB, v.TxtB);
        readBoxes(TxtMF, v.TxtMF);
    }
    if (what.reads(SheetReading::Virtues))
        readBoxes(TxtV, v.TxtV);
    if (what.reads(SheetReading::Notes))
        v.TxtHst = notesText(TxtHst.existing());
    if (what.reads(SheetReading::Picture))
        if (const QLabel *picture = Image3.existing())
            v.picturePath = picture->property("Tag").toString();
    return v;
}

} // namespace vantry
