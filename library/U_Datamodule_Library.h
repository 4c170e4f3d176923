// The library's data module: the one database session of the library and
// the translation dispatcher, alive from load to LibExit.
#pragma once

#include "platform/sys/Classes.h"

#include <QHash>
#include <QString>

namespace vcl {
class TDatabase;
class TsiLangDispatcher;
class TImageList;
class TcxStyle;
class TcxStyleRepository;
class TcxGridTableViewStyleSheet;
class TcxGridBandedTableViewStyleSheet;
}

namespace kaldo {

// The grid component library's own texts, loaded from "traducaodevexpress.ini"
// beside the host's executable when that file exists. While active it is the
// grids' source of those texts.
class TcxLocalizer : public vcl::TComponent {
    VCL_CLASS(TcxLocalizer, vcl::TComponent)
public:
    using vcl::TComponent::TComponent;
    ~TcxLocalizer() override;
    // Reads an INI file of one section per language, the languages in the
    // file's own order (UTF-8, or Windows-1252 when it is not valid UTF-8);
    // false when it cannot be read.
    bool LoadFromFile(const QString& fileName);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    QString LanguageName(int index) const { return languages_.value(index); }
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index);
    bool Active() const { return active_; }
    void SetActive(bool v);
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
    // Shared image lists (empty until their pictures exist).
    vcl::TImageList* imageListVeiculos = nullptr;
    vcl::TImageList* ImageListCheckListVeiculos = nullptr;
    vcl::TImageList* ImageListPneus = nullptr;
    TcxLocalizer* cxLocalizer = nullptr;
    // The grid styles (cxStyle1 ... cxStyle23) and the style sheets screens
    // assign to their grid views: Default for table views, Default2 for
    // banded table views, SubGrid for the banded detail views of master rows.
    vcl::TcxStyleRepository* Main_StyleRepository = nullptr;
    static constexpr int kEstilos = 23;
    vcl::TcxStyle* Estilo(int numero) const { return estilos_.value(numero - 1); }
    vcl::TcxGridTableViewStyleSheet* Default = nullptr;
    vcl::TcxGridBandedTableViewStyleSheet* Default2 = nullptr;
    vcl::TcxGridBandedTableViewStyleSheet* SubGrid = nullptr;

    void DataModuleCreate(vcl::TComponent* Sender);
    void Database1AfterConnect(vcl::TComponent* Sender);

    // The folder of the host's executable, where "traducaodevexpress.ini" is
    // looked for (tests point it elsewhere).
    static void SetHostFolder(const QString& folder);
    static QString HostFolder();

private:
    QList<vcl::TcxStyle*> estilos_;
};

extern TDataModule_Library* DataModule_Library;

} // namespace kaldo
