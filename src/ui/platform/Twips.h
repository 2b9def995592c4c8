// Window measures in twips, the unit the design fixes its sizes and places in: 1440 twips an inch,
// 15 twips a logical pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace vantry {

constexpr int kTwipsPerPixel = 15;

inline int twips(double t) { return int(std::lround(t / kTwipsPerPixel)); }
inline int toTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
inline void setTwipsGeometry(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}
inline void moveTwips(QWidget *w, double left, double top) { w->move(twips(left), twips(top)); }

} // namespace vantry
