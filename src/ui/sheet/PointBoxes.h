// The boxes of one point track, each made when first used. The blood track has 145 boxes and the
// willpower track 11; a sheet shows only some of them, and the rest stay hidden for the whole run.
// A box not made yet is what the track made it: hidden, unticked, at box 0's place, in its first
// colour. Where the track's layout moves such a box and leaves it hidden, the place is kept and
// given to the box when it is made. Boxes stay under the control that followed the track when it was
// built, as they would if every box had been made with it.
#pragma once

#include "ui/platform/Colors.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QRect>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace vantry {

template <std::size_t N> class PointBoxes
{
public:
    // make(i): box i as the track makes it (parent, box 0's place, first colour, hidden).
    using Maker = std::function<QCheckBox *(std::size_t)>;
    using FirstColour = qint32 (*)(std::size_t);

    void setMaker(Maker make, FirstColour firstColour)
    {
        m_make = std::move(make);
        m_firstColour = firstColour;
    }

    static constexpr std::size_t size() { return N; }

    // Box i, made now if it was not yet.
    QCheckBox *operator[](std::size_t i) const
    {
        if (!m_boxes[i])
            make(i);
        return m_boxes[i];
    }

    bool made(std::size_t i) const { return m_boxes[i] != nullptr; }
    // The colour box i paints, without making it.
    qint32 colour(std::size_t i) const { return m_boxes[i] ? foreColor(m_boxes[i]) : m_firstColour(i); }
    qint32 firstColour(std::size_t i) const { return m_firstColour(i); }

    // A hidden box's new place (twips); a box not made yet keeps it until it is made.
    void placeHidden(std::size_t i, const QRect &twips)
    {
        if (m_boxes[i]) {
            setTwipsGeometry(m_boxes[i], twips.left(), twips.top(), twips.width(), twips.height());
            m_boxes[i]->hide();
        } else {
            m_places[i] = twips;
        }
    }

private:
    void make(std::size_t i) const
    {
        QCheckBox *box = m_make(i);
        m_boxes[i] = box;
        if (const std::optional<QRect> &p = m_places[i])
            setTwipsGeometry(box, p->left(), p->top(), p->width(), p->height());
        // Under the first control after the track's own boxes in the parent's stacking order.
        QWidget *parent = box->parentWidget();
        if (!parent || i == 0)
            return;
        const QObjectList &siblings = parent->children();
        const qsizetype first = siblings.indexOf(m_boxes[0]);
        if (first < 0)
            return;
        for (qsizetype k = first + 1; k < siblings.size(); ++k) {
            auto *w = qobject_cast<QWidget *>(siblings[k]);
            if (!w || w == box || std::find(m_boxes.begin(), m_boxes.end(), w) != m_boxes.end())
                continue;
            box->stackUnder(w);
            return;
        }
    }

    Maker m_make;
    FirstColour m_firstColour = nullptr;
    mutable std::array<QCheckBox *, N> m_boxes {};
    std::array<std::optional<QRect>, N> m_places {};
};

} // namespace vantry
