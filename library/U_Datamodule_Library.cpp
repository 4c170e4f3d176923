/*
 * Builds the library's shared components: the database session, the language dispatcher, the image
 * lists, the grid styles and the localizer of the grid texts. The constructor only configures
 * them; DataModuleCreate later loads the translation file, and Database1AfterConnect prepares the
 * server session on connecting. The localizer works through a callback registered with the
 * platform, and a file-level pointer remembers which localizer registered it.
 */
#include "library/U_Datamodule_Library.h"
#include "library/U_Idiomas.h"

#include "platform/db/db.h"
#include "platform/lang/lang.h"
#include "platform/sys/DynLib.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/cxGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kaldo {

// Must be set before the XML import screens run, as they go straight through it to Database1 for
// the company.
TDataModule_Library* DataModule_Library = nullptr;

// One setting for the whole library: the platform's.
void TDataModule_Library::SetHostFolder(const QString& folder) { vcl::SetHostFolder(folder); }

QString TDataModule_Library::HostFolder() { return vcl::HostFolder(); }

// ---------------------------------------------------------------- localizer
namespace {
// Lets a localizer withdraw the text source only when it is the one that installed it.
const TcxLocalizer* localizadorAtivo = nullptr;   // the one the grids read
} // namespace

TcxLocalizer::~TcxLocalizer() {
    // The installed callback captures this, so it has to be withdrawn before the object goes;
    // otherwise the grids would call into a destroyed localizer.
    if (localizadorAtivo == this) SetActive(false);
}

bool TcxLocalizer::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    // On this path the languages and texts loaded earlier stay as they were.
    if (!f.open(QIODevice::ReadOnly)) return false;
    TTraducoes t = LeTraducoes(f.readAll());
    // Names and texts are replaced together because one index serves both lists.
    languages_ = std::move(t.idiomas);
    texts_ = std::move(t.textos);
    // A new file may have fewer languages than the last: index 2 with a file of two languages is
    // brought down to 1, and with an empty file to -1.
    if (languageIndex_ >= languages_.size()) SetLanguageIndex(languageIndex_);
    return true;
}

// With no languages loaded the index becomes -1 whatever was asked for, so the choice has to
// follow LoadFromFile. With three languages, 5 becomes 2. A negative index is kept, and Translate
// takes it as no language chosen.
void TcxLocalizer::SetLanguageIndex(int index) {
    // Past the end means the last language of the file, as the control does.
    if (languages_.isEmpty()) languageIndex_ = -1;
    else languageIndex_ = std::min(index, static_cast<int>(languages_.size()) - 1);
}

// The last localizer activated takes over the source. Deactivating one that was replaced changes
// only its own flag and leaves the newer source in place.
void TcxLocalizer::SetActive(bool v) {
    active_ = v;
    if (v) {
        localizadorAtivo = this;
        vcl::SetcxResourceStringSource(
            [this](const QString& id, const QString& builtIn) { return Translate(id, builtIn); });
    } else if (localizadorAtivo == this) {
        localizadorAtivo = nullptr;
        vcl::SetcxResourceStringSource(nullptr);
    }
}

QString TcxLocalizer::Translate(const QString& id, const QString& fallback) const {
    // This test also guards the at() below, which needs an index within the list.
    if (!active_ || languageIndex_ < 0) return fallback;
    return texts_.at(languageIndex_).value(id, fallback);
}

// --------------------------------------------------------------- data module
TDataModule_Library::TDataModule_Library(vcl::TComponent* owner) : vcl::TComponent(owner) {
    SetName(QStringLiteral("DataModule_Library"));

    siLangDispatcher_Main = new vcl::TsiLangDispatcher(this);
    siLangDispatcher_Main->SetName(QStringLiteral("siLangDispatcher_Main"));
    siLangDispatcher_Main->SetLangNames({QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                         QStringLiteral("English")});
    siLangDispatcher_Main->SetActiveLanguage(1);

    Database1 = new vcl::TDatabase(this);
    Database1->SetName(QStringLiteral("Database1"));
    // Queries reach this session by this name, those of the error window and the import screens
    // included, so it cannot change here alone.
    Database1->SetDatabaseName(QStringLiteral("Data_Base"));
    Database1->SetDriverName(QStringLiteral("ORACLE"));
    Database1->SetLoginPrompt(false);
    // The driver settings of the original; the development server and login
    // it also carried at design time are not part of the program.
    Database1->SetParams({
        QStringLiteral("NET PROTOCOL=TNS"), QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"), QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"), QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"), QStringLiteral("MAX ROWS=-1"), QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"), QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"), QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"), QStringLiteral("BLOBS TO CACHE=6144"), QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1")});
    // Bound while the database is still only being configured, so the session setup also runs for
    // the first connection. The handler reads DEFAULT COMPANY back from the parameters set above.
    Database1->AfterConnect = [this](vcl::TComponent* sender) { Database1AfterConnect(sender); };

    auto lista = [this](const char* nome, int largura, int altura) {
        auto* l = new vcl::TImageList(this);
        l->SetName(QString::fromLatin1(nome));
        l->SetWidth(largura);
        l->SetHeight(altura);
        return l;
    };
    imageListVeiculos = lista("imageListVeiculos", 256, 150);
    ImageListCheckListVeiculos = lista("ImageListCheckListVeiculos", 256, 150);
    ImageListPneus = lista("ImageListPneus", 48, 70);

    cxLocalizer = new TcxLocalizer(this);
    cxLocalizer->SetName(QStringLiteral("cxLocalizer"));

    Main_StyleRepository = new vcl::TcxStyleRepository(this);
    Main_StyleRepository->SetName(QStringLiteral("Main_StyleRepository"));
    // Verdana 8 on white or on a tint: contents, alternating rows, headers,
    // footers, groups, selection and the screens' highlight colours.
    static const vcl::TColor fundos[kEstilos] = {
        vcl::clWhite,        vcl::TColor(0xF7F3EF), vcl::TColor(0xFFF5EB), vcl::TColor(0xE6D8C8),
        vcl::TColor(0xDCC8B4), vcl::TColor(0xF0E6DC), vcl::TColor(0xC08040), vcl::TColor(0xE0E0E0),
        vcl::TColor(0xCCFFFF), vcl::TColor(0xCCFFCC), vcl::TColor(0xCCCCFF), vcl::TColor(0xFFCCCC),
        vcl::TColor(0x80FFFF), vcl::TColor(0x80FF80), vcl::TColor(0x8080FF), vcl::TColor(0xFFFFCC),
        vcl::TColor(0xF0F0F0), vcl::clWhite,        vcl::TColor(0xE8F0F8), vcl::TColor(0xD8E8F8),
        vcl::TColor(0xFFE8D8), vcl::clWhite,        vcl::TColor(0xC0C0C0)};
    // kEstilos sizes both the colour array and this loop. Styles are named from 1 but stored from
    // 0: i = 0 creates cxStyle1, which Estilo(1) returns. The list must be filled before the
    // sheets below, since Estilo gives null for a number it does not hold.
    for (int i = 0; i < kEstilos; ++i) {
        vcl::TcxStyle* e = Main_StyleRepository->CreateItem(QStringLiteral("cxStyle%1").arg(i + 1));
        e->SetColor(fundos[i]);
        e->Font()->SetName(QStringLiteral("Verdana"));
        e->Font()->SetSize(8);
        e->SetFontAssigned(true);
        estilos_ << e;
    }
    // Index 6 is cxStyle7, the one the sheets use as Estilo(7) for the selection; likewise index 3
    // below is Estilo(4), the header.
    estilos_[6]->SetTextColor(vcl::clWhite);   // the selection's dark tint
    estilos_[3]->Font()->SetStyle(vcl::TFontStyles() << vcl::fsBold);   // headers

    // The sheets share the same style objects, so a change to one style shows in all three. Even
    // rows use the plain content style and odd rows the tinted one.
    auto folha = [this](vcl::TcxGridTableViewStyleSheet* f, const QString& legenda) {
        f->SetCaption(legenda);
        vcl::TcxGridTableViewStyles* s = f->Styles();
        s->SetContent(Estilo(1));
        s->SetContentEven(Estilo(1));
        s->SetContentOdd(Estilo(2));
        s->SetHeader(Estilo(4));
        s->SetFooter(Estilo(5));
        s->SetGroup(Estilo(6));
        s->SetSelection(Estilo(7));
        s->SetInactive(Estilo(8));
    };
    Default = Main_StyleRepository->CreateStyleSheet<vcl::TcxGridTableViewStyleSheet>(QStringLiteral("Default"));
    folha(Default, QStringLiteral("Default"));
    Default2 = Main_StyleRepository->CreateStyleSheet<vcl::TcxGridBandedTableViewStyleSheet>(QStringLiteral("Default2"));
    folha(Default2, QStringLiteral("Default2"));
    SubGrid = Main_StyleRepository->CreateStyleSheet<vcl::TcxGridBandedTableViewStyleSheet>(QStringLiteral("SubGrid"));
    folha(SubGrid, QStringLiteral("SubGrid"));
}

// The components were created with this module as their owner, which in the VCL model frees them,
// so nothing is deleted by hand.
TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(vcl::TComponent*) {
    const QString arquivo = HostFolder() + QDir::separator() + QStringLiteral("traducaodevexpress.ini");
    // Without the file the localizer stays inactive and the grids keep their built-in texts.
    if (!QFile::exists(arquivo)) return;
    if (!cxLocalizer->LoadFromFile(arquivo)) return;
    // Index 1 is the second language in the file; a file with just one gives index 0. Activation
    // comes last, when texts and language are already in place.
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(vcl::TComponent* Sender) {
    // Runs on the connection being opened, which is Database1 ("Data_Base").
    auto* db = dynamic_cast<vcl::TDatabase*>(Sender);
    // A sender that is null or not a database falls back to the module's own connection.
    if (!db) db = Database1;
    // PostgreSQL enables a granted role without a password.
    db->Execute(QStringLiteral("SET ROLE KALDO_USER"));
    // Runs after SET ROLE, so this call and the company call below are made with that role's
    // privileges.
    db->Execute(QStringLiteral("SELECT KALDO.SET_NLS_PARAMETERS()"));
    double empresa = 1;
    // The import screens read the same parameter with the same fallback of 1, so the session and
    // the screens agree on the company. Keep them alike.
    if (!vcl::TryStrToFloat(db->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    vcl::TParams params;
    params.CreateParam(vcl::ftFloat, QStringLiteral("empresa"), vcl::ptInput).SetAsFloat(empresa);
    db->Execute(QStringLiteral("SELECT KALDO_PKG_KALDO.SET_EMPRESA(:empresa)"), &params);
}

} // namespace kaldo
