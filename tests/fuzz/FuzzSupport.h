// What the fuzz targets share: the input as bytes, and the report of a broken property (an abort,
// which libFuzzer counts as a crash and keeps the input for).
#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vantry::fuzz {

// The input without a copy; it lives as long as the call.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// The lines of a text file in sorted order: two files that hold the same lines in another order.
inline QList<QByteArray> sortedLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace vantry::fuzz
