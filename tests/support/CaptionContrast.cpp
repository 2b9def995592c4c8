/*
 * Counts the colours in the middle of a picture, takes the commonest as the background and keeps
 * the highest ratio another colour there reaches against it. A control is grabbed into an image
 * first, so both entry points share one calculation.
 */
#include "support/CaptionContrast.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vantry::test {

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Values up to 10 take the straight part (10 / 255 = 0.0392).
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

} // namespace

double captionContrast(QWidget *control)
{
    return imageContrast(control->grab().toImage());
}

double imageContrast(const QImage &image)
{
    // A quarter comes off each side, which keeps borders out: 80 x 20 leaves 40 x 10.
    const QRect middle
        = image.rect().adjusted(image.width() / 4, image.height() / 4, -image.width() / 4, -image.height() / 4);
    QHash<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb face = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    // A picture of one colour stays at 1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double a = luminance(face), b = luminance(it.key());
        best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return best;
}

} // namespace vantry::test
