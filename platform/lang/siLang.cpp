/*
 * Switches the texts of the forms between languages. A dispatcher holds the language number and a
 * list of per-form components; changing its language calls each of them, which stores the number
 * and pushes its property texts to the controls through the registered setters. Dispatcher and
 * components point at each other without owning, so each destructor clears the other side's
 * pointer. Setters are shared by the whole process and should be added before the first Apply that
 * needs them.
 */
#include "platform/lang/siLang.h"

#include "platform/sys/SysUtils.h"

#include <algorithm>

namespace vcl {

namespace {
// A static inside the function is built on first use, so setters can be added even while other
// files' statics are being initialized.
std::vector<TPropertySetter>& PropertySetters() {
    static std::vector<TPropertySetter> s;
    return s;
}
} // namespace

void AddTranslationPropertySetter(TPropertySetter setter) { PropertySetters().push_back(std::move(setter)); }

// ------------------------------------------------------------ dispatcher

TsiLangDispatcher::TsiLangDispatcher(TComponent* owner)
    : TComponent(owner), names_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")} {}

TsiLangDispatcher::~TsiLangDispatcher() {
    // Components may outlive the dispatcher; without this their destructors would call Unregister
    // on a destroyed object.
    for (TsiLang* l : langs_) l->dispatcher_ = nullptr;
}

void TsiLangDispatcher::SetLangNames(const QStringList& names) {
    names_ = names;
    // Falls back to language 1 when the new list is too short, without telling the registered
    // components.
    if (active_ > names_.size()) active_ = 1;
}

int TsiLangDispatcher::LanguageByName(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > names_.size())
        throw EListError(QStringLiteral("Language index out of bounds (%1)").arg(language));
    active_ = language;
    // Walks a copy, because an OnChangeLanguage handler may register or unregister components and
    // change langs_ during the loop.
    for (TsiLang* l : std::vector<TsiLang*>(langs_)) l->SetActiveLanguage(language);
    if (OnLanguageChanged) OnLanguageChanged(this);
}

QString TsiLangDispatcher::Language() const { return names_.value(active_ - 1); }

void TsiLangDispatcher::SetLanguage(const QString& name) {
    int i = LanguageByName(name);
    if (i == 0) throw EListError(QStringLiteral("Unknown language \"%1\"").arg(name));
    SetActiveLanguage(i);
}

void TsiLangDispatcher::Register(TsiLang* l) {
    if (std::find(langs_.begin(), langs_.end(), l) == langs_.end()) langs_.push_back(l);
}

void TsiLangDispatcher::Unregister(TsiLang* l) { langs_.erase(std::remove(langs_.begin(), langs_.end(), l), langs_.end()); }

// ------------------------------------------------------------ per form

TsiLang::TsiLang(TComponent* owner) : TComponent(owner) {}

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->Unregister(this);
}

// Takes the dispatcher's language number without calling Apply or OnChangeLanguage, so the
// controls keep their texts until one of the two is asked to switch or Apply is called.
void TsiLang::SetDispatcher(TsiLangDispatcher* d) {
    if (d == dispatcher_) return;
    if (dispatcher_) dispatcher_->Unregister(this);
    dispatcher_ = d;
    if (d) {
        d->Register(this);
        language_ = d->ActiveLanguage();
    }
}

int TsiLang::ActiveLanguage() const { return language_; }

void TsiLang::SetActiveLanguage(int language) {
    // Only the lower bound is checked here; a number beyond the texts given falls back to language
    // 1 in Pick.
    if (language < 1) throw EListError(QStringLiteral("Language index out of bounds (%1)").arg(language));
    language_ = language;
    Apply();
    if (OnChangeLanguage) OnChangeLanguage(this);
}

// Replaces the texts of an id that differs at most in case, so ids stay unique and lookups can
// stop at the first match.
void TsiLang::AddString(const QString& id, const QStringList& texts) {
    for (auto& s : strings_)
        if (s.first.compare(id, Qt::CaseInsensitive) == 0) {
            s.second = texts;
            return;
        }
    strings_.emplace_back(id, texts);
}

// With language 3 and texts {"Nome", "Nombre"}, value(2) is empty, so "Nome" is returned. An entry
// left blank falls back the same way.
QString TsiLang::Pick(const QStringList& texts) const {
    QString t = texts.value(language_ - 1);
    if (t.isEmpty()) t = texts.value(0);
    return t;
}

QString TsiLang::GetText(const QString& id) const { return GetTextOrDefault(id, QString()); }

QString TsiLang::GetTextOrDefault(const QString& id, const QString& def) const {
    for (const auto& s : strings_)
        if (s.first.compare(id, Qt::CaseInsensitive) == 0) return Pick(s.second);
    return def;
}

void TsiLang::AddProperty(const QString& component, const QString& property, const QStringList& texts) {
    for (auto& e : properties_)
        if (e.component.compare(component, Qt::CaseInsensitive) == 0 &&
            e.property.compare(property, Qt::CaseInsensitive) == 0) {
            e.texts = texts;
            return;
        }
    properties_.push_back({component, property, texts});
}

// Needs an owner, since component names are looked up among what it owns. Names not found are
// skipped, and a property that no setter takes is left as it is.
void TsiLang::Apply() {
    if (!Owner()) return;
    for (const Entry& e : properties_) {
        TComponent* target = e.component.isEmpty() ? Owner() : Owner()->FindComponent(e.component);
        if (!target) continue;
        QString text = Pick(e.texts);
        for (const TPropertySetter& set : PropertySetters())
            if (set && set(target, e.property, text)) break;
    }
}

} // namespace vcl
