/*
 * Keeps named text values in the sections of an INI file, with no cache between calls: an
 * operation picks the file name, takes the lock, parses the whole file into an Ini and works on
 * that copy. A change edits the copy and writes the whole file back through Save. One mutex covers
 * the override path and the load-edit-save cycle, so threads do not lose each other's changes. It
 * is not recursive, so SettingsFileName, which locks it too, must run before the caller takes the
 * lock.
 */
#include "platform/sys/Settings.h"

#include "platform/sys/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vcl {

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

QString& Override() {
    static QString path;
    return path;
}

// Empty levels are dropped and each level is trimmed, so "/Software/ Kaldo //Config" becomes
// "Software\Kaldo\Config". Case is kept here and ignored in FindSection.
QString NormalKey(const QString& keyPath) {
    QString k = keyPath;
    k.replace(u'/', u'\\');
    QStringList parts = k.split(u'\\', Qt::SkipEmptyParts);
    for (QString& p : parts) p = p.trimmed();
    return parts.join(u'\\');
}

struct Entry {
    QString name;
    QString value;
};
struct Section {
    QString key;
    std::vector<Entry> entries;
};
using Ini = std::vector<Section>;

// The outer quotes go first, then the backslash pairs; a backslash before any letter but n, r or t
// just yields that character, and one at the very end is kept. A stored C:\\new reads as C:\new,
// while a hand-typed C:\new reads as "C:", a line break and "ew".
QString Unescape(const QString& v) {
    QString s = v.trimmed();
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"')) s = s.mid(1, s.size() - 2);
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            QChar n = s[++i];
            out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Must stay the inverse of Unescape. Line breaks have to be escaped because Load splits the file
// at them.
QString Escape(const QString& v) {
    QString out;
    for (QChar c : v) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else if (c == u'"') out += QStringLiteral("\\\"");
        else out += c;
    }
    // Load trims lines and values, so outer blanks survive only inside quotes.
    if (out != out.trimmed() || out.startsWith(u'"')) out = u'"' + out + u'"';
    return out;
}

constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file holds installation secrets: its user's alone, also one an older
// version left readable by others.
void Privativo(const QString& file) {
    const QFileInfo i(file);
    // The ReadUser and WriteUser bits repeat the owner's rights for the current user and must not
    // count as excess. Mode 0644 becomes 0600; a file already at 0600 is left alone.
    if (i.exists() && i.ownerId() == ::geteuid() && (i.permissions() & ~(kSoDono | QFileDevice::ReadUser | QFileDevice::WriteUser)))
        QFile::setPermissions(file, kSoDono);
}

// The folders the file needs, those made here for its user only.
void CriaPastas(const QString& pasta) {
    // Walks up to the first existing parent. Prepending puts the outermost missing folder first,
    // since mkdir makes one level at a time: with only /home/u present, .config comes before
    // .config/kaldo.
    QStringList faltam;
    for (QString p = QDir::cleanPath(QDir(pasta).absolutePath()); !QFileInfo::exists(p);) {
        faltam.prepend(p);
        const QString pai = QFileInfo(p).absolutePath();
        if (pai == p) break;
        p = pai;
    }
    // Results are not checked here; a folder that could not be made shows up as the failed open in
    // Save.
    for (const QString& p : faltam) ::mkdir(QFile::encodeName(p).constData(), 0700);
}

Ini Load(const QString& file) {
    Ini ini;
    Privativo(file);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return ini;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        // Skipped lines do not enter the Ini, so the next Save writes the file without them.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            ini.push_back(Section{NormalKey(line.mid(1, line.size() - 2)), {}});
            continue;
        }
        qsizetype eq = line.indexOf(u'=');
        // A line without '=' or without a name is no entry. The first '=' splits, so url=a=b is
        // the name url with the value a=b.
        if (eq <= 0) continue;
        // Entries ahead of the first header go under an empty key, which Save writes as [] and
        // Load reads back the same.
        if (ini.empty()) ini.push_back(Section{});
        ini.back().entries.push_back(Entry{line.left(eq).trimmed(), Unescape(line.mid(eq + 1))});
    }
    return ini;
}

constexpr QFileDevice::Permissions kPastaPrivada = kSoDono | QFileDevice::ExeOwner;

QString PastaPadrao() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/kaldo");
}

// The file holds installation secrets (document-server and mail passwords):
// private to its user, 0600, in a 0700 folder when the folder is ours (made
// here, or the default one).
void Save(const QString& file, const Ini& ini) {
    const QString pasta = QFileInfo(file).absolutePath();
    CriaPastas(pasta);
    if (QFileInfo(pasta) == QFileInfo(PastaPadrao())) QFile::setPermissions(pasta, kPastaPrivada);
    QString text;
    for (const Section& s : ini) {
        if (s.entries.empty()) continue;
        if (!text.isEmpty()) text += u'\n';
        text += u'[' + s.key + QStringLiteral("]\n");
        for (const Entry& e : s.entries) text += e.name + u'=' + Escape(e.value) + u'\n';
    }
    QSaveFile f(file);
    // The permissions are set before the first byte is written, and commit moves the finished file
    // over the old one, so a failure at any step leaves the old settings in place.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(kSoDono) || f.write(text.toUtf8()) < 0 || !f.commit())
        throw EInOutError(QStringLiteral("Cannot write settings file %1").arg(file));
}

// The pointer leads into the vector of `ini` and holds only until a section is added or removed.
// The first of two equal keys wins.
Section* FindSection(Ini& ini, const QString& key) {
    const QString k = NormalKey(key);
    for (Section& s : ini)
        if (s.key.compare(k, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

Entry* FindEntry(Ini& ini, const QString& key, const QString& name) {
    Section* s = FindSection(ini, key);
    if (!s) return nullptr;
    // Searched from the end, so the last of several entries with one name counts: x=1 followed by
    // x=2 reads as 2.
    for (auto it = s->entries.rbegin(); it != s->entries.rend(); ++it)
        if (it->name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &*it;
    return nullptr;
}

} // namespace

QString SettingsFileName() {
    {
        std::lock_guard<std::mutex> g(Lock());
        if (!Override().isEmpty()) return Override();
    }
    QString env = qEnvironmentVariable("KALDO_SETTINGS_FILE");
    if (!env.isEmpty()) return env;
    return PastaPadrao() + QStringLiteral("/kaldo.ini");
}

void SetSettingsFileName(const QString& path) {
    std::lock_guard<std::mutex> g(Lock());
    Override() = path;
}

bool SettingExists(const QString& keyPath, const QString& name) {
    const QString file = SettingsFileName();
    std::lock_guard<std::mutex> g(Lock());
    Ini ini = Load(file);
    return FindEntry(ini, keyPath, name) != nullptr;
}

QString ReadSetting(const QString& keyPath, const QString& name, const QString& defaultValue) {
    const QString file = SettingsFileName();
    std::lock_guard<std::mutex> g(Lock());
    Ini ini = Load(file);
    Entry* e = FindEntry(ini, keyPath, name);
    return e ? e->value : defaultValue;
}

long long ReadSettingInt(const QString& keyPath, const QString& name, long long defaultValue) {
    bool ok = false;
    // An absent value arrives as empty text, which fails the conversion just as "12a" does, so
    // both give the default.
    long long v = ReadSetting(keyPath, name).trimmed().toLongLong(&ok);
    return ok ? v : defaultValue;
}

void WriteSetting(const QString& keyPath, const QString& name, const QString& value) {
    const QString file = SettingsFileName();
    std::lock_guard<std::mutex> g(Lock());
    Ini ini = Load(file);
    if (Entry* e = FindEntry(ini, keyPath, name)) {
        // The entry keeps its stored spelling and place; only the value changes.
        e->value = value;
    } else {
        Section* s = FindSection(ini, keyPath);
        if (!s) {
            ini.push_back(Section{NormalKey(keyPath), {}});
            s = &ini.back();
        }
        s->entries.push_back(Entry{name.trimmed(), value});
    }
    Save(file, ini);
}

void DeleteSetting(const QString& keyPath, const QString& name) {
    const QString file = SettingsFileName();
    std::lock_guard<std::mutex> g(Lock());
    Ini ini = Load(file);
    Section* s = FindSection(ini, keyPath);
    if (!s) return;
    const auto before = s->entries.size();
    // Every duplicate goes: removing just the last of x=1 and x=2 would bring the 1 back.
    std::erase_if(s->entries, [&](const Entry& e) { return e.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0; });
    if (s->entries.size() != before) Save(file, ini);
}

QStringList SettingNames(const QString& keyPath) {
    const QString file = SettingsFileName();
    std::lock_guard<std::mutex> g(Lock());
    Ini ini = Load(file);
    QStringList names;
    if (Section* s = FindSection(ini, keyPath))
        for (const Entry& e : s->entries)
            if (!names.contains(e.name, Qt::CaseInsensitive)) names << e.name;
    return names;
}

} // namespace vcl
