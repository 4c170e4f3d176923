// The statement record of tests (see StatementRecord.h).
#include "platform/db/StatementRecord.h"

#include "platform/db/DBPrivate.h"

#include <QFile>
#include <QSet>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace vcl {

namespace {

// One value per thread, so RecordStatement reads it without a lock and names the component running
// on its own thread.
thread_local const TComponent* tl_origin = nullptr;

QString RecordPath() {
    const char* v = std::getenv("KALDO_SQL_RECORD");
    return v && *v ? QString::fromLocal8Bit(v) : QString();
}

// Climbs the owner chain and prepends each name, so the outermost owner comes first. Unnamed
// components are skipped, and a null start gives the empty text.
QString OriginName(const TComponent* c) {
    QStringList parts;
    for (; c; c = c->Owner())
        if (!c->Name().isEmpty()) parts.prepend(c->Name());
    return parts.join(u'.');
}

// Tabs and line breaks would end a header field.
QString Field(QString s) {
    s.replace(u'\t', u' ');
    s.replace(u'\n', u' ');
    return s;
}

// Opens every record. The trailing tab is part of the mark, so the first header field starts right
// after it.
constexpr QByteArrayView kMark("#kaldo-statement\t");

} // namespace

bool StatementRecordOn() {
    const char* v = std::getenv("KALDO_SQL_RECORD");
    return v && *v;
}

QString StatementRecordPath() { return RecordPath(); }

void RecordStatement(const QByteArray& sql, const std::vector<int>& paramIndex, const QString& outcome) {
    const QString path = RecordPath();
    if (path.isEmpty()) return;
    static std::mutex m;
    static QSet<QByteArray> seen;
    std::lock_guard<std::mutex> lock(m);
    // The first run decides what is kept: a statement that succeeds and later fails in the same
    // process stays recorded as "ok".
    if (seen.contains(sql)) return;
    seen.insert(sql);
    // Lists the 1-based placeholders flagged as null tests: paramIndex {0, 0 | kNullTestSlot, 1}
    // gives "2". The sign is tested first because -1 has every bit set and would pass for flagged.
    QStringList text;
    for (size_t i = 0; i < paramIndex.size(); ++i)
        if (paramIndex[i] >= 0 && (paramIndex[i] & kNullTestSlot)) text << QString::number(i + 1);
    const char* name = std::getenv("KALDO_TEST_NAME");
    const QString program = name && *name ? QString::fromLocal8Bit(name) : QString::number(getpid());
    QByteArray rec = kMark.toByteArray();
    // Five tab-separated fields, the last being the byte length of the SQL. The reader needs that
    // length because the statement may itself hold tabs and line breaks.
    rec += Field(program).toUtf8() + '\t' + Field(OriginName(tl_origin)).toUtf8() + '\t' + Field(outcome).toUtf8() +
           '\t' + text.join(u',').toUtf8() + '\t' + QByteArray::number(sql.size()) + '\n' + sql + '\n';
    // One write under an exclusive lock: processes running side by side
    // never interleave their records.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX) == 0) {
        const char* p = rec.constData();
        qsizetype left = rec.size();
        // write may take only part of the buffer, so the loop goes on from where it stopped.
        while (left > 0) {
            const ssize_t w = ::write(fd, p, static_cast<size_t>(left));
            if (w <= 0) break;
            p += w;
            left -= w;
        }
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
}

std::vector<RecordedStatement> ReadStatementRecord(const QString& path) {
    std::vector<RecordedStatement> out;
    QFile f(path);
    if (!f.exists()) return out;
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("statement record: cannot read " + path.toStdString());
    const QByteArray all = f.readAll();
    qsizetype i = 0;
    while (i < all.size()) {
        if (!QByteArrayView(all).sliced(i).startsWith(kMark))
            throw std::runtime_error("statement record: damaged at byte " + std::to_string(i));
        const qsizetype eol = all.indexOf('\n', i);
        if (eol < 0) throw std::runtime_error("statement record: header without end");
        const QList<QByteArray> h = all.mid(i + kMark.size(), eol - i - kMark.size()).split('\t');
        bool ok = false;
        // A header without exactly five fields gets length -1 and is rejected below, before any
        // field is indexed.
        const qsizetype len = h.size() == 5 ? h[4].toLongLong(&ok) : -1;
        if (!ok || len < 0 || eol + 1 + len + 1 > all.size())
            throw std::runtime_error("statement record: damaged header at byte " + std::to_string(i));
        RecordedStatement r;
        r.program = QString::fromUtf8(h[0]);
        r.origin = QString::fromUtf8(h[1]);
        r.outcome = QString::fromUtf8(h[2]);
        // Splitting an empty list still yields one empty part, which must not become slot 0.
        for (const QByteArray& s : h[3].split(','))
            if (!s.isEmpty()) r.textSlots.push_back(s.toInt());
        r.sql = all.mid(eol + 1, len);
        out.push_back(std::move(r));
        // Steps over the header's line end, the SQL and its closing line break: eol 60 and len 20
        // put the next record at 82.
        i = eol + 1 + len + 1;
    }
    return out;
}

// Scopes nest: each keeps the origin it replaces and its destructor puts it back, so they must end
// in reverse order on the thread that made them.
StatementOrigin::StatementOrigin(const TComponent* c) : previous_(tl_origin) { tl_origin = c; }

StatementOrigin::~StatementOrigin() { tl_origin = previous_; }

} // namespace vcl
