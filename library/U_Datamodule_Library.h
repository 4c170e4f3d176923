// The library's data module: the one database session of the library and
// the translation dispatcher, alive from load to LibExit.
#pragma once

#include "platform/sys/Classes.h"

#include <QHash>
#include <QString>

namespace vcl {
class TDatabase;
class TsiLangDispatcher;
}

namespace kaldo {

// The grid component library's own texts, loaded from "traducaodevexpress.ini"
// beside the host's executable when that file exists.
class TcxLocalizer : public vcl::TComponent {
    VCL_CLASS(TcxLocalizer, vcl::TComponent)
public:
    using vcl::TComponent::TComponent;
    // Reads an INI file of sections per language; false when it cannot be read.
    bool LoadFromFile(const QString& fileName);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    QString LanguageName(int index) const { return languages_.value(index); }
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index);
    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    // The text for `id` in the chosen language, or `fallback` when inactive or absent.
    QString Translate(const QString& id, const QString& fallback) const;

private:
    QStringList languages_;
    QList<QHash<QString, QString>> texts_;
    int languageIndex_ = -1;
    bool active_ = false;
};

class TDataModule_Library : public vcl::TComponent {
    VCL_CLASS(TDataModule_Library, vcl::TComponent)
public:
    explicit TDataModule_Library(vcl::TComponent* owner);
    ~TDataModule_Library() override;

    vcl::TsiLangDispatcher* siLangDispatcher_Main = nullptr;
    vcl::TDatabase* Database1 = nullptr;
    TcxLocalizer* cxLocalizer = nullptr;

    void DataModuleCreate(vcl::TComponent* Sender);
    void Database1AfterConnect(vcl::TComponent* Sender);

    // The folder of the host's executable, where "traducaodevexpress.ini" is
    // looked for (tests point it elsewhere).
    static void SetHostFolder(const QString& folder);
    static QString HostFolder();
};

extern TDataModule_Library* DataModule_Library;

} // namespace kaldo
