// A full disk made inside the test process, the same for every user, root included: the soft limit
// on the size of a file the process writes (RLIMIT_FSIZE) is lowered and SIGXFSZ ignored, so a write
// that would pass the limit ends short at it and the next one fails (EFBIG), as on a full disk. The
// limit covers every regular file the process writes, the test's own log among them: while it
// stands, Qt's messages are kept and handed on once it is lifted, and a test checks nothing (no
// QVERIFY, no QCOMPARE) until it has lifted it. Run the steps through `withFileSizeLimit`, or keep
// a `FileSizeLimit` in a scope of its own.
#pragma once

#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <csignal>
#include <utility>

#include <sys/resource.h>

namespace vantry::test {

class FileSizeLimit
{
public:
    // Files can grow to `bytes` and no further. set() is false when the limit could not be set.
    explicit FileSizeLimit(qint64 bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        if (::sigaction(SIGXFSZ, &ignore, &m_oldAction) != 0)
            return;
        rlimit lowered = m_old;
        lowered.rlim_cur = rlim_t(bytes);
        if (m_old.rlim_max != RLIM_INFINITY && lowered.rlim_cur > m_old.rlim_max)
            lowered.rlim_cur = m_old.rlim_max;
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
            ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
            return;
        }
        kept().clear();
        m_oldHandler = qInstallMessageHandler(keep);
        m_set = true;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool set() const { return m_set; }

    // Restores the limit and the signal as they were, then passes on the messages kept meanwhile.
    void lift()
    {
        if (!m_set)
            return;
        m_set = false;
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
        qInstallMessageHandler(m_oldHandler);
        const QList<Message> messages = std::exchange(kept(), {});
        for (const Message &m : messages)
            qt_message_output(m.type, QMessageLogContext(), m.text);
    }

private:
    struct Message
    {
        QtMsgType type;
        QString text;
    };
    static QList<Message> &kept()
    {
        static QList<Message> messages;
        return messages;
    }
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &text) { kept().append({ type, text }); }

    rlimit m_old {};
    struct sigaction m_oldAction {};
    QtMessageHandler m_oldHandler = nullptr;
    bool m_set = false;
};

// Runs steps with files limited to `bytes`, and lifts the limit before returning. False when the
// limit could not be set (the steps did not run).
template <class Steps> bool withFileSizeLimit(qint64 bytes, Steps &&steps)
{
    FileSizeLimit limit(bytes);
    if (!limit.set())
        return false;
    std::forward<Steps>(steps)();
    return true;
}

// The three places a short write is tried at: the column "cut" (0, 1, 2) with rows "at the start",
// "in the middle" and "at the end".
inline void addShortWriteRows()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("at the start") << 0;
    QTest::newRow("in the middle") << 1;
    QTest::newRow("at the end") << 2;
}

// The room that cuts a write of `size` bytes at the place of a row, after `before` bytes already in
// the file: none of it written, half of it, all but the last byte.
inline qint64 shortWriteRoom(int cut, qint64 size, qint64 before = 0)
{
    return before + (cut == 0 ? 0 : cut == 1 ? size / 2 : size - 1);
}

} // namespace vantry::test
