// Named parameter scanning of SQL texts.
#include "platform/db/DBPrivate.h"

namespace vcl {

namespace {

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Skips a token that hides parameters (literal, quoted identifier, comment,
// dollar-quoted body) starting at i; returns the index after it, or i when
// there is none.
qsizetype SkipHidden(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == u'\'') {
        // E'..' strings take backslash escapes.
        const bool escapes = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') &&
                             (i < 2 || !IsNameChar(s[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            if (escapes && s[j] == u'\\') { j += 2; continue; }
            if (s[j] == u'\'') {
                if (j + 1 < n && s[j + 1] == u'\'') { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'"') {
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == u'"') {
                if (j + 1 < n && s[j + 1] == u'"') { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        qsizetype j = s.indexOf(u'\n', i);
        return j < 0 ? n : j + 1;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        // Block comments nest in PostgreSQL.
        int depth = 0;
        qsizetype j = i;
        while (j < n) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') { ++depth; j += 2; continue; }
            if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                j += 2;
                if (--depth == 0) return j;
                continue;
            }
            ++j;
        }
        return n;
    }
    if (c == u'$' && (i == 0 || !IsNameChar(s[i - 1]))) {
        qsizetype j = i + 1;
        while (j < n && (s[j].isLetter() || s[j] == u'_' || (j > i + 1 && s[j].isDigit()))) ++j;
        if (j < n && s[j] == u'$') {
            const QString tag = s.mid(i, j - i + 1);
            qsizetype end = s.indexOf(tag, j + 1);
            return end < 0 ? n : end + tag.size();
        }
    }
    return i;
}

// Skips blanks and comments from i.
qsizetype SkipBlanks(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    while (i < n) {
        if (s[i].isSpace()) { ++i; continue; }
        if ((s[i] == u'-' && i + 1 < n && s[i + 1] == u'-') || (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*')) {
            i = SkipHidden(s, i);
            continue;
        }
        break;
    }
    return i;
}

// The keyword `word` (upper case) at i as a whole word: the index after it, or -1.
qsizetype Keyword(const QString& s, qsizetype i, QLatin1StringView word) {
    const qsizetype n = s.size(), len = word.size();
    if (i + len > n || QStringView(s).mid(i, len).compare(word, Qt::CaseInsensitive) != 0) return -1;
    if (i + len < n && IsNameChar(s[i + len])) return -1;
    return i + len;
}

// Whether "IS [NOT] NULL" follows at i: a parameter tested so gives the
// server no type to infer.
bool IsNullTestAt(const QString& s, qsizetype i) {
    qsizetype j = Keyword(s, SkipBlanks(s, i), QLatin1StringView("IS"));
    if (j < 0) return false;
    j = SkipBlanks(s, j);
    if (const qsizetype k = Keyword(s, j, QLatin1StringView("NOT")); k >= 0) j = SkipBlanks(s, k);
    return Keyword(s, j, QLatin1StringView("NULL")) >= 0;
}

} // namespace

ParsedSql ParseParams(const QString& sql, bool paramCheck) {
    ParsedSql out;
    QString text;
    text.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype after = SkipHidden(sql, i);
        if (after != i) {
            text += QStringView(sql).mid(i, after - i);
            i = after;
            continue;
        }
        const QChar c = sql[i];
        if (c == u':' && paramCheck) {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                text += sql.mid(i, 2);
                i += 2;
                continue;
            }
            QString name;
            qsizetype j = i + 1;
            if (j < n && sql[j] == u'"') {
                qsizetype k = sql.indexOf(u'"', j + 1);
                if (k > j + 1) {
                    name = sql.mid(j + 1, k - j - 1);
                    j = k + 1;
                }
            } else {
                while (j < n && IsNameChar(sql[j])) ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            if (!name.isEmpty()) {
                int idx = -1;
                for (int k = 0; k < out.names.size(); ++k)
                    if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) { idx = k; break; }
                if (idx < 0) {
                    idx = static_cast<int>(out.names.size());
                    out.names << name;
                }
                // One placeholder per distinct name: every use gets the value.
                // Its "IS NULL" uses share one of their own, typed as text
                // when the value is untyped, so that the other uses still
                // take their type from the server (Oracle types a bind
                // tested only for NULL).
                const int key = IsNullTestAt(sql, j) ? (idx | kNullTestSlot) : idx;
                int slot = -1;
                for (size_t k = 0; k < out.slot.size(); ++k)
                    if (out.slot[k] == key) { slot = static_cast<int>(k); break; }
                if (slot < 0) {
                    out.slot.push_back(key);
                    slot = static_cast<int>(out.slot.size()) - 1;
                }
                text += u'$' + QString::number(slot + 1);
                i = j;
                continue;
            }
        }
        text += c;
        ++i;
    }
    out.text = text.toUtf8();
    return out;
}

bool SqlIsBlank(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        if (sql[i].isSpace()) { ++i; continue; }
        if ((sql[i] == u'-' && i + 1 < n && sql[i + 1] == u'-') ||
            (sql[i] == u'/' && i + 1 < n && sql[i + 1] == u'*')) {
            i = SkipHidden(sql, i);
            continue;
        }
        return false;
    }
    return true;
}

bool SqlIsOneStatement(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = SkipHidden(sql, i);
        if (j != i) {
            i = j;
            continue;
        }
        if (sql[i] == u';') return SqlIsBlank(sql.mid(i + 1).replace(u';', u' '));
        ++i;
    }
    return true;
}

QString FirstKeyword(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        if (sql[i].isSpace() || sql[i] == u'(') { ++i; continue; }
        if ((sql[i] == u'-' && i + 1 < n && sql[i + 1] == u'-') ||
            (sql[i] == u'/' && i + 1 < n && sql[i + 1] == u'*')) {
            i = SkipHidden(sql, i);
            continue;
        }
        break;
    }
    qsizetype j = i;
    while (j < n && sql[j].isLetter()) ++j;
    return sql.mid(i, j - i).toUpper();
}

} // namespace vcl
