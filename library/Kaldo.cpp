#include "library/Kaldo.h"

#include "boleto/U_PlugBoletoCampos.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/U_CobreBemX.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "freight/TelasFrete.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/screen/U_Faturamento_Servicos.h"
#include "invoiced_notes/TituloReceberNovo.h"
#include "library/DuplicatasDoCentro.h"
#include "library/U_Datamodule_Library.h"
#include "library/U_Erro.h"
#include "platform/db/db.h"
#include "platform/lang/lang.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "receivables/TitulosReceber.h"
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <memory>

namespace kaldo {
namespace {

bool inicializada = false;

// Qt needs one QApplication per process; the host owns it. Only a host without
// one gets ours, kept until the process ends.
void GaranteAplicacao() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "kaldo";
    static char* argv[] = {nome, nullptr};
    new QApplication(argc, argv);
}

std::function<void()>& AntesDeInicializar() {
    static std::function<void()> f;
    return f;
}

// The host learns of an error through the application object it owns (see Kaldo.h).
void MarcaErro(const char* entrada, const char* texto) {
    std::fprintf(stderr, "kaldo: %s: %s\n", entrada, texto);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty("kaldoErro", QString::fromUtf8(texto));
}

void Reporta(const char* entrada, vcl::Exception& e) noexcept {
    MarcaErro(entrada, e.what());
    try {
        vcl::Application->HandleException(nullptr, e);
    } catch (...) {
        std::fprintf(stderr, "kaldo: %s: the exception handler failed\n", entrada);
    }
}

} // namespace

bool BibliotecaInicializada() { return inicializada; }

void SetAntesDeInicializar(std::function<void()> f) { AntesDeInicializar() = std::move(f); }

void InicializaBiblioteca() {
    if (inicializada) return;
    GaranteAplicacao();
    try {
        if (AntesDeInicializar()) AntesDeInicializar()();
        F_PesquisaGlobal = vcl::CreateForm<TF_PesquisaGlobal>(vcl::Application);
        F_PesquisaGlobal2 = vcl::CreateForm<TF_PesquisaGlobal2>(vcl::Application);
        F_PesquisaGlobal5 = vcl::CreateForm<TF_PesquisaGlobal5>(vcl::Application);
        // The report dialog lives with the application object, so a later load finds it.
        if (!F_PesquisaGlobal5Report)
            F_PesquisaGlobal5Report = vcl::CreateForm<TF_PesquisaGlobal5Report>(vcl::Application);
        F_Erro = vcl::CreateForm<TF_Erro>(vcl::Application);
        DataModule_Library = new TDataModule_Library(vcl::Application);
        DataModule_Library->DataModuleCreate(DataModule_Library);
        InstalaServicosFaturamento();
        InstalaTelasFrete();
        CriaMapasCamposPlugBoleto();
        // The note editor's titles go through the receivable-title pair unless a test put its own in place.
        if (!FabricaTituloReceberNovo()) RegistraTitulosReceber();
        // The NF-e cancellation's box transfers go through the transfer screen unless a test put its own in place.
        RegistraExportacaoProdutosExpedidos();
        // The centre's duplicatas go through the library's layouts unless a test put its own in place.
        InstalaDuplicatasDoCentro();
        // The boleto kit prints through the boleto engine unless a test put its own in place.
        if (!FabricaCobreBemXInstalada()) DefinirFabricaCobreBemX(FabricaCobreBemXProducao());
    } catch (...) {
        // Half a start-up is no start-up: the next entry tries again from scratch.
        inicializada = true;
        FinalizaBiblioteca();
        throw;
    }
    vcl::FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    inicializada = true;
}

void NaFronteira(const char* entrada, const std::function<void()>& f, bool inicializa) noexcept {
    try {
        if (inicializa) InicializaBiblioteca();
        f();
    } catch (vcl::EAbort&) {
    } catch (vcl::Exception& e) {
        Reporta(entrada, e);
    } catch (std::exception& e) {
        vcl::Exception ex(QString::fromUtf8(e.what()));
        Reporta(entrada, ex);
    } catch (...) {
        vcl::Exception ex(QStringLiteral("falha desconhecida"));
        Reporta(entrada, ex);
    }
}

void FinalizaBiblioteca() {
    if (!inicializada) return;
    FechaConexaoAuditoria();
    LiberaMapasCamposPlugBoleto();
    // Each global is cleared before its object goes, so nothing reads a dying object.
    auto libera = [](auto*& global) {
        auto* f = global;
        global = nullptr;
        if (f) f->Free();
    };
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    if (erro) erro->Free();
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
    inicializada = false;
}

bool RelogioDivergente(vcl::TDateTime servidor, vcl::TDateTime estacao) {
    return servidor - 0.125 > estacao || servidor + 0.125 < estacao;
}

void ExibeFaturamento(vcl::TForm* form, bool modal) {
    const vcl::TDateTime servidor = DataHoraServidor();
    const vcl::TDateTime estacao = vcl::Now();
    if (!modal) {
        form->Show();
        return;
    }
    std::unique_ptr<vcl::TForm, vcl::TFormFree> dono(form);
    if (RelogioDivergente(servidor, estacao)) {
        vcl::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                        vcl::mtWarning, vcl::mbOKOnly);
        return;
    }
    form->ShowModal();
}

} // namespace kaldo

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, PGconn* handle, void*) {
    kaldo::NaFronteira("DBSync", [handle] {
        vcl::Application->Handle();
        // Through the global, so an error after LibExit freed the window
        // still gets the platform's own box.
        vcl::Application->OnException = [](vcl::TObject* Sender, vcl::Exception& E) {
            if (kaldo::F_Erro) kaldo::F_Erro->Translate(Sender, E);
            else vcl::Application->ShowException(E);
        };
        vcl::TDatabase* db = kaldo::DataModule_Library->Database1;
        db->CloseDataSets();
        db->Close();
        db->SetHandle(handle);
        db->Execute(QStringLiteral("SELECT KALDO.LIMPA_SESSOES_ENCERRADAS()"));   // rows of ended sessions
        const QString linhas = kaldo::LeParametrosSessaoBDE();
        db->SetHandle(nullptr);
        QStringList params = linhas.split(QLatin1Char('\n'));
        if (!params.isEmpty() && params.last().isEmpty()) params.removeLast();
        db->SetParams(params);
        db->SetHandle(handle);
        vcl::TsiLangDispatcher* idiomas = kaldo::DataModule_Library->siLangDispatcher_Main;
        int idioma = kaldo::IdiomaDosParametros(params);
        // A number that names no language reads like one that is not a number.
        if (idioma < 1 || idioma > idiomas->LanguageCount()) idioma = 1;
        idiomas->SetActiveLanguage(idioma);
    });
}

__attribute__((visibility("default"))) void executa_faturamento(void*, unsigned char modal) {
    kaldo::NaFronteira("executa_faturamento", [modal] {
        kaldo::ExibeFaturamento(vcl::CreateForm<kaldo::TF_Faturamento>(vcl::Application), modal != 0);
    });
}

__attribute__((visibility("default"))) int LibExit() {
    // Release only: a library never started has nothing to free.
    kaldo::NaFronteira("LibExit", [] { kaldo::FinalizaBiblioteca(); }, false);
    return 0;
}

} // extern "C"
