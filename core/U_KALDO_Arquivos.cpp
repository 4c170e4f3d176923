#include "core/U_KALDO_Arquivos.h"

#include "platform/print/PdfMerge.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"

#include <QFileInfo>
#include <QProcess>

#include <dlfcn.h>
#include <memory>

namespace kaldo {

namespace {

bool EntregaAoShell(const QString& operacao, const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile()) return false;
    if (vcl::CheckShellFile(arquivo) == vcl::ShellCheck::Ok) {
        vcl::Ui().ShellExecute(operacao, arquivo, QString(), QString());
    }
    return true;
}

} // namespace

void EscolheArquivoExportacao(QString& nomeArquivo) {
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
    return vcl::RunProgramAndWait(programa, QProcess::splitCommand(parametros), [] {
        vcl::Application->ProcessMessages();
        return !vcl::Application->Terminated();
    });
}

void PastaSistema(QString& caminho) { caminho = vcl::SystemFolder(); }

void PastaTemporaria(QString& caminho) { caminho = vcl::PrivateTempFolder(); }

void PastaEspecial(int identificador, QString& caminho) {
    caminho = identificador == CSIDL_COMMON_APPDATA ? vcl::CommonDataFolder() : QString();
}

void PastaDadosComuns(QString& caminho) { PastaEspecial(CSIDL_COMMON_APPDATA, caminho); }

QString JuntaPDFs(const QStringList& arquivos, const QString& nome) {
    const QString caminho = vcl::PrivateTempFolder() + nome;
    vcl::MergePdfFiles(arquivos, caminho);
    return caminho;
}

bool DLLDisponivel(const QString& arquivo) {
    for (const char* propria : {"PDFSplitMerge.DLL", "pdfkit.dll"}) {
        if (arquivo.compare(QLatin1String(propria), Qt::CaseInsensitive) == 0) return true;
    }
    if (arquivo.isEmpty()) return false;
    void* h = dlopen(QFile::encodeName(arquivo).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!h) return false;
    dlclose(h);
    return true;
}

void InstalaPDFSplitMerge(bool) {}

void RegistraServidorCOM(const QString&, const QString&, bool, bool) {}

void LocalizaRegsvr32(QString& caminho) { caminho.clear(); }

} // namespace kaldo
