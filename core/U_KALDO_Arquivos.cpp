/*
 * Connects the screens with the desktop: choosing an export file, opening and printing files,
 * running programs, finding folders, merging PDFs and probing libraries. Opening and printing
 * share EntregaAoShell, which checks the file before handing it over. The folder routines answer
 * through a reference parameter, and in PastaEspecial and the export dialog an empty string means
 * there is no answer.
 */
#include "core/U_KALDO_Arquivos.h"

#include "platform/print/PdfMerge.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>

#include <dlfcn.h>
#include <memory>

namespace kaldo {

namespace {

// Our own check stands between the screens and the desktop: when it refuses
// a file the user is told why (the answer stays "the file exists").
bool EntregaAoShell(const QString& operacao, const QString& arquivo) {
    // False is kept for a path that is not an existing regular file. A refused file still gives
    // true further down, so callers cannot take true as proof that it was opened or printed.
    if (!QFileInfo(arquivo).isFile()) return false;
    const vcl::ShellCheck verificacao = vcl::CheckShellFile(arquivo);
    if (verificacao == vcl::ShellCheck::Ok) {
        vcl::Ui().ShellExecute(operacao, arquivo, QString(), QString());
        return true;
    }
    const QString acao = operacao == QLatin1String("print") ? QStringLiteral("impresso") : QStringLiteral("aberto");
    QString motivo;
    switch (verificacao) {
    case vcl::ShellCheck::OutsideAllowedFolders:
        motivo = QStringLiteral("ele está fora da pasta temporária do sistema e das pastas escolhidas pelo usuário.");
        break;
    case vcl::ShellCheck::Executable:
        motivo = QStringLiteral("é um programa ou script, e por segurança o sistema não o entrega a outro programa.");
        break;
    default:
        motivo = QStringLiteral("não é um arquivo comum.");
        break;
    }
    vcl::MessageDlg(QStringLiteral("O arquivo \"%1\" não foi %2: %3").arg(arquivo, acao, motivo), vcl::mtWarning,
                    vcl::mbOKOnly);
    return true;
}

} // namespace

void EscolheArquivoExportacao(QString& nomeArquivo) {
    // Cleared first, so that cancelling the dialog or declining to replace a file leaves an empty
    // name and not the caller's old one.
    nomeArquivo.clear();
    auto dialogo = std::make_unique<vcl::TSaveDialog>(nullptr);
    dialogo->SetFilter(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    dialogo->SetTitle(QStringLiteral("Exportar dados do grid"));
    dialogo->SetDefaultExt(QStringLiteral("Null"));
    if (!dialogo->Execute()) return;
    const QString escolhido = dialogo->FileName();
    if (QFileInfo(escolhido).isFile() &&
        vcl::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), vcl::mtConfirmation,
                        vcl::mbYesNo) != vcl::mrYes) {
        return;
    }
    nomeArquivo = escolhido;
}

bool AbreArquivo(const QString& arquivo) { return EntregaAoShell(QStringLiteral("open"), arquivo); }

bool ImprimeArquivo(const QString& arquivo) { return EntregaAoShell(QStringLiteral("print"), arquivo); }

bool ExecutaElevadoEsperando(const QString& programa, const QString& parametros) {
    // splitCommand cuts the parameters at blanks, so an argument containing blanks must be in
    // double quotes. The callback handles pending events during the wait, which means the user can
    // trigger other handlers before this call returns; it answers false once the application is
    // terminating.
    return vcl::RunProgramAndWait(programa, QProcess::splitCommand(parametros), [] {
        vcl::Application->ProcessMessages();
        return !vcl::Application->Terminated();
    });
}

void PastaSistema(QString& caminho) { caminho = vcl::SystemFolder(); }

void PastaTemporaria(QString& caminho) { caminho = vcl::PrivateTempFolder(); }

void PastaEspecial(int identificador, QString& caminho) {
    caminho.clear();
    auto local = [&caminho](QStandardPaths::StandardLocation l) {
        caminho = QDir::cleanPath(QStandardPaths::writableLocation(l));
    };
    // Flag bits may be combined with the folder identifier, so they are masked off before the
    // comparison. An identifier without a case leaves the path empty.
    switch (identificador & ~CSIDL_FLAG_MASK) {
    case CSIDL_DESKTOP: case CSIDL_DESKTOPDIRECTORY: local(QStandardPaths::DesktopLocation); break;
    case CSIDL_PERSONAL: local(QStandardPaths::DocumentsLocation); break;
    case CSIDL_MYMUSIC: local(QStandardPaths::MusicLocation); break;
    case CSIDL_MYVIDEO: local(QStandardPaths::MoviesLocation); break;
    case CSIDL_MYPICTURES: local(QStandardPaths::PicturesLocation); break;
    case CSIDL_APPDATA: local(QStandardPaths::GenericConfigLocation); break;
    case CSIDL_LOCAL_APPDATA: local(QStandardPaths::GenericDataLocation); break;
    case CSIDL_INTERNET_CACHE: local(QStandardPaths::GenericCacheLocation); break;
    case CSIDL_PROFILE: local(QStandardPaths::HomeLocation); break;
    case CSIDL_COMMON_DOCUMENTS: local(QStandardPaths::PublicShareLocation); break;
    case CSIDL_COMMON_APPDATA: caminho = vcl::CommonDataFolder(); break;
    default: break;
    }
}

void PastaDadosComuns(QString& caminho) { PastaEspecial(CSIDL_COMMON_APPDATA, caminho); }

QString JuntaPDFs(const QStringList& arquivos, const QString& nome) {
    // The name is appended as it is, with no separator added, so this relies on the folder path
    // ending in one.
    const QString caminho = vcl::PrivateTempFolder() + nome;
    vcl::MergePdfFiles(arquivos, caminho);
    return caminho;
}

bool DLLDisponivel(const QString& arquivo) {
    // These two names count as present without any loading, in upper or lower case, but only as
    // bare names: with a folder in front they go through dlopen like the rest.
    for (const char* propria : {"PDFSplitMerge.DLL", "pdfkit.dll"}) {
        if (arquivo.compare(QLatin1String(propria), Qt::CaseInsensitive) == 0) return true;
    }
    // glibc's dlopen takes an empty name for the main program and returns a handle, which would
    // read as available.
    if (arquivo.isEmpty()) return false;
    // Really loads the library, so its initialisers run; true means that it and its dependencies
    // could be loaded at this moment. The handle is closed at once, and the caller has to load the
    // library itself to use it.
    void* h = dlopen(QFile::encodeName(arquivo).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!h) return false;
    dlclose(h);
    return true;
}

void InstalaPDFSplitMerge(bool) {}

void RegistraServidorCOM(const QString&, const QString&, bool, bool) {}

// The path always comes back empty, so a caller has to cope with having none.
void LocalizaRegsvr32(QString& caminho) { caminho.clear(); }

} // namespace kaldo
