// The translation dispatcher of the screens: three languages ("Portuguese",
// "Spanish", "English", numbered from 1) and, per form, a table of texts by
// id and of component properties by language. Switching the dispatcher's
// language re-applies the property texts of every registered form.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vcl {

class TsiLang;
using TObject = TComponent;

class TsiLangDispatcher : public TComponent {
    VCL_CLASS(TsiLangDispatcher, TComponent)
public:
    explicit TsiLangDispatcher(TComponent* owner = nullptr);
    ~TsiLangDispatcher() override;

    // Language names, the first being language 1.
    QStringList LangNames() const { return names_; }
    void SetLangNames(const QStringList& names);
    int LanguageCount() const { return static_cast<int>(names_.size()); }
    // 1-based; 0 when the name is unknown.
    int LanguageByName(const QString& name) const;

    int ActiveLanguage() const { return active_; }
    // Applies the language to every registered translation component;
    // EListError when out of range.
    void SetActiveLanguage(int language);
    QString Language() const;   // name of the active language
    void SetLanguage(const QString& name);

    int Count() const { return static_cast<int>(langs_.size()); }
    TsiLang* Items(int index) const { return langs_.at(static_cast<size_t>(index)); }

    std::function<void(TObject* Sender)> OnLanguageChanged;

private:
    friend class TsiLang;
    void Register(TsiLang* l);
    void Unregister(TsiLang* l);
    QStringList names_;
    int active_ = 1;
    std::vector<TsiLang*> langs_;
};

// Sets a named property of a component to a text; returns false when the
// component has no such text property. The form framework adds the one that
// knows its controls; other layers add theirs (grid columns ...). Setters are
// tried in order until one takes the property.
using TPropertySetter = std::function<bool(TComponent* component, const QString& property, const QString& value)>;
void AddTranslationPropertySetter(TPropertySetter setter);

class TsiLang : public TComponent {
    VCL_CLASS(TsiLang, TComponent)
public:
    explicit TsiLang(TComponent* owner);
    ~TsiLang() override;

    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
    // Registers with the dispatcher and takes its language.
    void SetDispatcher(TsiLangDispatcher* d);

    // The language in use (the dispatcher's when there is one).
    int ActiveLanguage() const;
    void SetActiveLanguage(int language);

    // Texts by id, one per language in language order.
    void AddString(const QString& id, const QStringList& texts);
    // The id's text in the active language, falling back to language 1;
    // the empty text when the id is unknown.
    QString GetText(const QString& id) const;
    // As GetText, or `def` when the id is unknown.
    QString GetTextOrDefault(const QString& id, const QString& def = QString()) const;

    // A component property ("Caption", "Hint", "Text", "Items") with its text per
    // language; `component` is the name of a component owned by this one's owner,
    // or empty for the owner itself.
    void AddProperty(const QString& component, const QString& property, const QStringList& texts);
    // Sets every property of the table to the active language's text.
    void Apply();

    std::function<void(TObject* Sender)> OnChangeLanguage;

private:
    friend class TsiLangDispatcher;
    struct Entry {
        QString component, property;
        QStringList texts;
    };
    QString Pick(const QStringList& texts) const;
    TsiLangDispatcher* dispatcher_ = nullptr;
    int language_ = 1;
    std::vector<std::pair<QString, QStringList>> strings_;
    std::vector<Entry> properties_;
};

} // namespace vcl
