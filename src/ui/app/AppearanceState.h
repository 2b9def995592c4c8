// The look the settings and the Screen menu give the windows: the three stored colours (0 the text
// colour, 1 the highlight colour, 2 the input background), the background picture and the
// pressed-state picture. One object, owned by the program: a window or page built late reads it in
// its own build and takes it as present; one already built follows the change signals.
#pragma once

#include <QObject>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <optional>

namespace vantry {

class AppearanceState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kColorCount = 3;

    // A stored colour as last given, none before the first time.
    std::optional<qint32> color(int index) const;
    void setColor(int index, qint32 color);

    // give(index, color) for every colour given so far, the one given longest ago first: controls
    // that two colours touch end with the later one.
    template <typename Give> void forEachColor(Give give) const
    {
        std::array<int, kColorCount> order {};
        int n = 0;
        for (int i = 0; i < kColorCount; ++i)
            if (m_colors[size_t(i)])
                order[size_t(n++)] = i;
        std::sort(order.begin(), order.begin() + n,
            [this](int a, int b) { return m_givenAt[size_t(a)] < m_givenAt[size_t(b)]; });
        for (int k = 0; k < n; ++k)
            give(order[size_t(k)], *m_colors[size_t(order[size_t(k)])]);
    }

    // The background picture and the pressed-state picture; null until one is given.
    const QPixmap &background() const { return m_background; }
    void setBackground(const QPixmap &picture);
    const QPixmap &pressed() const { return m_pressed; }
    void setPressed(const QPixmap &picture);

signals:
    void colorChanged(int index, qint32 color);
    void backgroundChanged(const QPixmap &picture);

private:
    std::array<std::optional<qint32>, kColorCount> m_colors;
    std::array<unsigned, kColorCount> m_givenAt {};
    unsigned m_given = 0;
    QPixmap m_background;
    QPixmap m_pressed;
};

} // namespace vantry
