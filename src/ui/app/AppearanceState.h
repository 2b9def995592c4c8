// The look the settings and the Screen menu give the windows: the three stored colours (0 the text
// colour, 1 the highlight colour, 2 the input background), the background picture and the
// pressed-state picture. One object, owned by the program: a window or page built late reads it in
// its own build and takes it as present; one already built follows the change signals.
#pragma once

#include <QObject>
#include <QPixmap>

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
        unsigned after = 0; // the colours given up to this point are done
        for (;;) {
            int next = -1;
            for (int i = 0; i < kColorCount; ++i)
                if (m_colors[size_t(i)] && m_givenAt[size_t(i)] > after
                    && (next < 0 || m_givenAt[size_t(i)] < m_givenAt[size_t(next)]))
                    next = i;
            if (next < 0)
                return;
            after = m_givenAt[size_t(next)];
            give(next, *m_colors[size_t(next)]);
        }
    }

    // When colour `index` was last given, 0 for never: later givings count higher, so a window
    // can tell a colour given while it was loaded (after givenSoFar() at its load) from one given
    // before. A window loaded again takes the colours given from then on only.
    unsigned colorGivenAt(int index) const
    {
        return index >= 0 && index < kColorCount ? m_givenAt[size_t(index)] : 0;
    }
    unsigned givenSoFar() const { return m_given; }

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
