// The stored colours given to a window that builds its controls on first use: the last colour of
// each kind, in the order they were last given, so controls built later take them as they would
// have taken them one by one.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <vector>

namespace vantry {

class KeptColors
{
public:
    void keep(int index, qint32 color)
    {
        std::erase_if(m_colors, [index](const auto &given) { return given.first == index; });
        m_colors.emplace_back(index, color);
    }

    // give(index, color) for each kept colour, in order.
    template <typename Give> void giveTo(Give give) const
    {
        for (const auto &[index, color] : m_colors)
            give(index, color);
    }

private:
    std::vector<std::pair<int, qint32>> m_colors;
};

} // namespace vantry
