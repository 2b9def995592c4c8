#include "core/roller/ActionEntry.h"

namespace vantry {

namespace {

const QLatin1StringView KeyMark(" -");

QStringView trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

} // namespace

QStringView actionDisplayNameView(QStringView entry)
{
    const qsizetype mark = entry.indexOf(KeyMark);
    if (mark < 0)
        return {};
    return trimmedBlanks(entry.first(mark));
}

QString actionDisplayName(QStringView entry)
{
    return actionDisplayNameView(entry).toString();
}

ActionEntry readActionEntry(QStringView entry)
{
    ActionEntry result;
    result.displayName = actionDisplayName(entry);

    qsizetype mark = entry.indexOf(KeyMark);
    while (mark >= 0) {
        const qsizetype start = mark + KeyMark.size();
        qsizetype end = entry.indexOf(u' ', start);
        if (end < 0)
            end = entry.size();
        if (end > start)
            result.traitKeys.append(entry.sliced(start, end - start).toString());
        mark = entry.indexOf(KeyMark, end);
    }

    // The name may hold parentheses of its own, so the difficulty is the last "(" that a ")" follows,
    // up to the first ")" after it: the last "(" before the last ")". One pass back, one forward.
    const qsizetype lastClose = entry.lastIndexOf(u')');
    const qsizetype open = lastClose > 0 ? entry.first(lastClose).lastIndexOf(u'(') : -1;
    if (open >= 0) {
        const qsizetype close = entry.indexOf(u')', open + 1);
        result.difficulty = trimmedBlanks(entry.sliced(open + 1, close - open - 1)).toString();
        result.hasDifficulty = true;
    }
    return result;
}

} // namespace vantry
