#include "library/U_Datamodule_Library.h"

#include "platform/db/db.h"
#include "platform/lang/lang.h"
#include "platform/sys/Formats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace kaldo {

TDataModule_Library* DataModule_Library = nullptr;

namespace {
QString& hostFolder() {
    static QString f;
    return f;
}
} // namespace

void TDataModule_Library::SetHostFolder(const QString& folder) { hostFolder() = folder; }

QString TDataModule_Library::HostFolder() {
    if (!hostFolder().isEmpty()) return hostFolder();
    return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
}

// ---------------------------------------------------------------- localizer
bool TcxLocalizer::LoadFromFile(const QString& fileName) {
    QSettings ini(fileName, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    languages_.clear();
    texts_.clear();
    for (const QString& grupo : ini.childGroups()) {
        ini.beginGroup(grupo);
        QHash<QString, QString> textos;
        for (const QString& chave : ini.childKeys()) textos.insert(chave, ini.value(chave).toString());
        ini.endGroup();
        languages_ << grupo;
        texts_ << textos;
    }
    return true;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    // Past the end means the last language of the file, as the control does.
    if (languages_.isEmpty()) languageIndex_ = -1;
    else languageIndex_ = std::min(index, static_cast<int>(languages_.size()) - 1);
}

QString TcxLocalizer::Translate(const QString& id, const QString& fallback) const {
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
    Database1->AfterConnect = [this](vcl::TComponent* sender) { Database1AfterConnect(sender); };

    cxLocalizer = new TcxLocalizer(this);
    cxLocalizer->SetName(QStringLiteral("cxLocalizer"));
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(vcl::TComponent*) {
    const QString arquivo = HostFolder() + QDir::separator() + QStringLiteral("traducaodevexpress.ini");
    if (!QFile::exists(arquivo)) return;
    if (!cxLocalizer->LoadFromFile(arquivo)) return;
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(vcl::TComponent* Sender) {
    // Runs on the connection being opened, which is Database1 ("Data_Base").
    auto* db = dynamic_cast<vcl::TDatabase*>(Sender);
    if (!db) db = Database1;
    // PostgreSQL enables a granted role without a password.
    db->Execute(QStringLiteral("SET ROLE KALDO_USER"));
    db->Execute(QStringLiteral("SELECT KALDO.SET_NLS_PARAMETERS()"));
    double empresa = 1;
    if (!vcl::TryStrToFloat(db->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    vcl::TParams params;
    params.CreateParam(vcl::ftFloat, QStringLiteral("empresa"), vcl::ptInput).SetAsFloat(empresa);
    db->Execute(QStringLiteral("SELECT KALDO_PKG_KALDO.SET_EMPRESA(:empresa)"), &params);
}

} // namespace kaldo
