// TF_Faturamento: the invoice command ("&Faturar") and the invoice run, the
// ICMS-ST retained check, the our-number range warning, the customers'
// billing files and the hand-overs to the document centre.
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Regras.h"
#include "core/U_KALDO_SQL.h"
#include "integrations/Webhooks.API.Reclassificacao.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/U_eDoc.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/screen/ArquivosFaturamento.h"
#include "invoicing/screen/IGeracaoBoleto.h"
#include "invoicing/screen/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/screen/U_Faturamento_Faturar_SQL.h"
#include "invoicing/screen/U_Faturamento_SQL.h"
#include "invoicing/screen/U_Faturamento_Servicos.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "invoicing/weighing/U_VerificaPeso.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ui.h"

#include <QStringList>

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = faturamento_sql;

namespace {

// The query belongs to dono and lives as long as it does, which suits statements the form keeps
// and reopens. Comando, below, is for a statement used once.
TQuery* NovaConsulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// A statement of its own, run and freed by the caller's scope.
std::unique_ptr<TQuery> Comando(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, mbOKOnly); }

bool Pergunta(const QString& texto) { return MessageDlg(texto, mtConfirmation, mbYesNo) == mrYes; }

// Decides whether the run invoices a master load list together with its children. Case and outer
// blanks do not count, but the rest must match exactly: " frig " is accepted, "FRIGO" is not.
bool FrigOuSoap(const QString& ramo) {
    const QString r = ramo.trimmed().toUpper();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// AsFloat reads a null field as 0 and AsString reads it as an empty text. Many checks of the run
// lean on this: ID_PESAGEM == 0, for example, covers both a stored 0 and a null.
double Numero(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
QString Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsString(); }

// Ticked rows of a grid whose tick column shows "True" (value 1).
int ContaMarcados(TcxGridDBTableView* view, const QString& campoMarca) {
    // Counts over the records of the data controller and not over the rows on screen, so a ticked
    // record inside a collapsed group counts too. Without the tick column the answer is 0, which
    // the callers treat as nothing selected.
    TcxGridColumn* marca = view->GetColumnByFieldName(campoMarca);
    if (!marca) return 0;
    TcxGridDBDataController* dc = view->DataController();
    int n = 0;
    for (int r = 0; r < dc->RecordCount(); ++r)
        if (VarToStr(dc->Values(r, marca->Index())) == QLatin1String("1")) ++n;
    return n;
}

// Records behind the grid's data rows whose tick shows 1, in row order (the
// rows ContaMDFeSelecionados counts).
std::vector<int> RegistrosMarcados(TcxGridDBTableView* view, TcxGridColumn* marca) {
    // Group rows carry no record, hence the IsData() test. The result holds record indexes,
    // because a row's position differs from its record's as soon as the grid is sorted or grouped.
    // The marca column is used without a null test.
    std::vector<int> registros;
    const int linhas = view->ViewData()->RowCount();
    for (int i = 0; i < linhas; ++i) {
        TcxGridRow row = view->ViewData()->Rows(i);
        if (row->IsData() && VarToStr(row->Values(marca->Index())) == QLatin1String("1"))
            registros.push_back(row->RecordIndex());
    }
    return registros;
}

// A number as the message texts of the run show it.
QString NumeroTexto(double v) { return FloatToStr(v); }

const char* kMensagemConcluido = "Processamento Concluído!";

// The boleto generation form as the run uses it: created into its global,
// fields set, released after the call.
class GeracaoBoletoForm : public IGeracaoBoleto {
public:
    // The caller must have set Faturamento and Empresa, which are copied to the form here. The
    // guard is declared after the form and so is destroyed first: the global is null again before
    // the form is freed, also when the call throws.
    bool GerenciarGeracaoBoletoVisualizar(bool Enviar, bool SomenteLinhaDigitavel) override {
        std::unique_ptr<TF_eDocImpressaoBoleto, TFormFree> f(CreateForm<TF_eDocImpressaoBoleto>(Application));
        F_eDocImpressaoBoleto = f.get();
        struct Solta {
            ~Solta() { F_eDocImpressaoBoleto = nullptr; }
        } solta;
        f->Faturamento = Faturamento;
        f->Empresa = Empresa;
        return f->GerenciarGeracaoBoleto(opVisualizar, Enviar, SomenteLinhaDigitavel);
    }
};

// The invoice command's taxpayer-status dialog, application-owned, released after use.
class ConsultaSefazForm : public IConsultaClienteSefazFaturamento {
public:
    // The form is created with the adapter and kept as long as it, because
    // validarPedidosSemConsulta() works on the result of the earlier query. The three result
    // fields mean something only after gerenciaConsultaClienteSefaz() has run.
    ConsultaSefazForm() : f_(CreateForm<TF_FaturamentoConsultaClienteSefaz>(Application)) {}
    void gerenciaConsultaClienteSefaz(double romaneio) override {
        f_->gerenciaConsultaClienteSefaz(romaneio);
        bloqueado = f_->bloqueado;
        sMsg = f_->sMsg;
        qtdeNaoConsultado = f_->qtdeNaoConsultado;
    }
    bool validarPedidosSemConsulta() override { return f_->validarPedidosSemConsulta(); }

private:
    std::unique_ptr<TF_FaturamentoConsultaClienteSefaz, TFormFree> f_;
};

// The webhooks module of the integrations: one module per post, freed after.
class ReclassificacaoWebhooks : public IReclassificacao {
public:
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno) override {
        // The global points to the module just while the post runs. The guard is declared after
        // the module, so on leaving, by return or by exception, the global is cleared before the
        // module is destroyed.
        std::unique_ptr<TReclassificacao> modulo = std::make_unique<TReclassificacao>();
        struct Limpa {
            ~Limpa() { Reclassificacao = nullptr; }
        } limpa;
        Reclassificacao = modulo.get();
        return modulo->Post_Reclassificacao(AId_Reclassificacao, AOperacao, ATipoReclassificacao, AJsonRetorno);
    }
};

} // namespace

// Fills the service slots through which the run reaches other screens. A slot that already has a
// value is kept, so the function can be called again and does not replace a service installed
// earlier. The factories make a new object for each request. The run throws a "não disponível"
// error when it needs a slot that is still empty.
void InstalaServicosFaturamento() {
    if (!FabricaReclassificacao())
        FabricaReclassificacao() = [] { return std::make_unique<ReclassificacaoWebhooks>(); };
    if (!FabricaGeracaoBoleto()) FabricaGeracaoBoleto() = [] { return std::make_unique<GeracaoBoletoForm>(); };
    if (!FabricaConsultaClienteSefaz())
        FabricaConsultaClienteSefaz() = [] { return std::make_unique<ConsultaSefazForm>(); };
    if (!AcabouFaixaNN()) AcabouFaixaNN() = &TF_Faturamento::AcabouFaixaNN;
    if (!ExibeGeraNotaSaida())
        ExibeGeraNotaSaida() = [](TF_Faturamento* dono) {
            // The form has dono as its owner, but the pointer frees it as soon as the dialog
            // closes, so it does not pile up on the screen with each distribution.
            std::unique_ptr<TF_Gera_Nota_Saida, TFormFree> gera(CreateForm<TF_Gera_Nota_Saida>(dono));
            gera->ShowModal();
        };
}

// ================================================================ wiring

void TF_Faturamento::LigaFaturamento() {
    Q_Pesagem->SQL().SetText(QString::fromUtf8(sql::Pesagem));
    Q_PesoRomaneios->SQL().SetText(QString::fromUtf8(sql::PesoRomaneios));
    Q_PesoTipoFrota->SQL().SetText(QString::fromUtf8(sql::PesoTipoFrota));
    Q_Documentos_Financeiros->SQL().SetText(QString::fromUtf8(sql::DocumentosFinanceiros));
    Q_ItemPedidoExportacao = NovaConsulta(this, "Q_ItemPedidoExportacao", sql::ItemPedidoExportacao);
    Q_ValidaPedidoSemLeitor = NovaConsulta(this, "Q_ValidaPedidoSemLeitor", sql::ValidaPedidoSemLeitor);
    Q_Distribuicao = NovaConsulta(this, "Q_Distribuicao", sql::Distribuicao);
    Q_ContaTipoParametroCR = NovaConsulta(this, "Q_ContaTipoParametroCR", sql::ContaTipoParametroCR);
    Q_ValidaRomaneio = NovaConsulta(this, "Q_ValidaRomaneio", sql::ValidaRomaneio);
    Q_Atualiza_Nr_Titulo = NovaConsulta(this, "Q_Atualiza_Nr_Titulo", sql::AtualizaNrTitulo);
    Q_Atualiza_Nr_Titulo_Marchant = NovaConsulta(this, "Q_Atualiza_Nr_Titulo_Marchant", sql::AtualizaNrTituloMarchant);
    Q_RomaneioMestre = NovaConsulta(this, "Q_RomaneioMestre", sql::RomaneioMestre);
    Q_Log_Kaldo = NovaConsulta(this, "Q_Log_Kaldo", sql::LogKaldo);

    // Progress text of the invoice run, hidden until faturar() shows it. It has a font of its own,
    // so the red and bold do not depend on the panel's font.
    LblMensagem = Make<TLabel>(this, pnlBotoesFuncoes, QStringLiteral("LblMensagem"));
    LblMensagem->SetLeft(560);
    LblMensagem->SetTop(9);
    LblMensagem->SetParentFont(false);
    LblMensagem->Font()->SetColor(clRed);
    LblMensagem->Font()->SetStyle(TFontStyles() << fsBold);
    LblMensagem->SetVisible(false);

    b_faturar->OnClick = Method(this, &TF_Faturamento::b_faturarClick);
    b_eDoc->OnClick = Method(this, &TF_Faturamento::b_eDocClick);
    b_eDocMDFe->OnClick = Method(this, &TF_Faturamento::b_eDocMDFeClick);
    b_GerarMDFe->OnClick = Method(this, &TF_Faturamento::btnGerarMDFeClick);
    comboPeriodoMDfe->OnCloseUp = Method(this, &TF_Faturamento::comboPeriodoMDfeCloseUp);
    for (TSpeedButton* b : {b_faturar, b_eDoc, b_eDocMDFe, b_GerarMDFe}) b->SetVisible(true);
    LigaAcoes();
}

// ======================================================== invoice command

int TF_Faturamento::ContaRomaneiosSelecionados() {
    return ContaMarcados(cxGrid1DBTableView1, QStringLiteral("SELECAO_EDOC"));
}

void TF_Faturamento::AtualizaRomaneios(double sequencialRomaneio) {
    Q_Romaneio->DisableControls();
    try {
        if (sequencialRomaneio == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
            sequencialRomaneio = Numero(Q_Romaneio, "SEQUENCIAL_ROMANEIO");
        Q_Romaneio->Close();
        Q_Romaneio->Open();
        Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio);
    } catch (...) {
        // Each DisableControls() needs its EnableControls(); without this one, an error while
        // reopening would leave the grid cut off from its query.
        Q_Romaneio->EnableControls();
        throw;
    }
    Q_Romaneio->EnableControls();
}

// Skips the reopening when the parameters already belong to the wanted company, the usual case
// when the load list is of the company on the screen.
void TF_Faturamento::VoltaParametros(double codigoEmpresa) {
    if (Q_Parametros->Active() && Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() == codigoEmpresa)
        return;
    ReabreParametros(codigoEmpresa);
}

// The company is noted before the command starts, because ComandoFaturar reopens Q_Parametros for
// another one. The parameters are put back on both ways out, with success or with an exception.
void TF_Faturamento::b_faturarClick(TObject*) {
    // The run reads the parameters of the load list's company; the screen
    // goes back to its own afterwards. A refusal, an error or a load list no
    // longer listed leaves the refresh timer off.
    const double empresaTela = EmpresaEmUso();
    double romaneio = 0;
    try {
        romaneio = ComandoFaturar();
    } catch (...) {
        try {
            VoltaParametros(empresaTela);
        } catch (...) {
            // The run's own error is the one the user must see (the
            // connection may be gone).
        }
        throw;
    }
    VoltaParametros(empresaTela);
    // 0 means that the ticked load list could not be located again, so there is nothing to clean
    // up or to refresh.
    if (romaneio == 0) return;
    LimpaEnvioArquivoFaturamento(romaneio);
    // Q_Parametros is back on the screen's company here, so it is that company's setting that
    // counts. With the automatic search on, the timer that faturar() stopped is started again and
    // sees to the refresh; otherwise the list is reread now, with the cursor on the load list just
    // handled.
    if (Q_Parametros->FieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"))->AsInteger() != 1)
        AtualizaRomaneios(romaneio);
    else
        Timer1->SetEnabled(true);
}

// Steps 1 to 11 of the command; the load list, or 0 when the ticked one is
// no longer listed.
double TF_Faturamento::ComandoFaturar() {
    // Exactly one load list must be ticked. Both refusals end in Abort(), which reaches
    // b_faturarClick as an exception, restores the parameters there and shows no further message.
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        Aviso(QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais."));
        Abort();
    }
    if (marcados > 1) {
        Aviso(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
        Abort();
    }
    double romaneio = 0;
    {
        // Takes the number from the display text of the ticked record, so that column's text has
        // to stay a plain number that StrToFloat can read. The loop does not stop at the first
        // hit, which is harmless because the count above was 1.
        TcxGridDBDataController* dc = cxGrid1DBTableView1->DataController();
        for (int r = 0; r < dc->RecordCount(); ++r)
            if (VarToStr(dc->Values(r, cxGrid1DBTableView1SELECAO_EDOC->Index())) == QLatin1String("1"))
                romaneio = StrToFloat(dc->DisplayTexts(r, Romaneio->Index()));
    }
    // The ticked row need not be the focused one. Locate() moves Q_Romaneio to it, and everything
    // that follows, faturar() included, reads the load list from the query's current row.
    if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) return 0;
    const double empresaRomaneio = Numero(Q_Romaneio, "CODIGO_EMPRESA");
    // From here on the parameters are those of the load list's company, so the checks below follow
    // its rules even when the screen is set to another company.
    ReabreParametros(empresaRomaneio);
    forma_faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("forma_faturamento")));

    // Applies when the company demands a departure time. A "0" counts as not filled in, like an
    // empty text. An export load list also needs the departure time of its "Simples Remessa".
    if (Q_Parametros->FieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO"))->AsInteger() == 1) {
        const QString saida = Texto(Q_Romaneio, "HORARIO_SAIDA").trimmed();
        if (saida.isEmpty() || saida == QLatin1String("0")) {
            Aviso(QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."));
            Abort();
        }
        if (Q_Romaneio->FieldByName(QStringLiteral("EXPORTACAO"))->AsInteger() == 1 &&
            Texto(Q_Romaneio, "HORARIO_SAIDA_REMESSA").trimmed().isEmpty()) {
            Aviso(QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio "
                                 "antes de faturar\"."));
            Abort();
        }
    }
    if (Texto(Q_Romaneio, "TIPO_ROMANEIO") != QLatin1String("A")) {
        Aviso(QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."));
        Abort();
    }
    if (Q_Parametros->FieldByName(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO"))->AsInteger() == 1) {
        // The control row of the load list's company for the chosen day.
        auto q = Comando(sql::ControleDataFaturamento);
        q->ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(std::floor(AdrockDateTimeEdit3_new->Date()));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaRomaneio);
        q->Open();
        // A day without a control row is treated like one in situation "P": not opened yet. "F"
        // means closed, and any other situation lets the command go on. The chosen date is cut to
        // the whole day before the lookup.
        const QString situacao = Texto(q.get(), "SITUACAO");
        if (q->IsEmpty() || situacao == QLatin1String("P")) {
            Aviso(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!"));
            Abort();
        }
        if (situacao == QLatin1String("F")) {
            Aviso(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!"));
            Abort();
        }
    }
    {
        // The taxpayer dialog is needed only if the load list has orders in a category that asks
        // for the query or for a remittance note. With both counts at 0 the factory is not even
        // called, so that service may be absent.
        auto q = Comando(sql::ContaCategorias);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        if (Numero(q.get(), "CONSULTA_SEFAZ") > 0 || Numero(q.get(), "GERAR_NOTA_REMESSA") > 0) {
            if (!FabricaConsultaClienteSefaz())
                throw Exception(QStringLiteral("Consulta Cliente Sefaz não disponível nesta versão"));
            std::unique_ptr<IConsultaClienteSefazFaturamento> consulta = FabricaConsultaClienteSefaz()();
            consulta->gerenciaConsultaClienteSefaz(romaneio);
            // The order of the answers matters. A blocked customer stops the command with no
            // choice offered. Orders that could not be queried leave the choice to the user, and
            // after a yes the dialog must still confirm through validarPedidosSemConsulta().
            if (consulta->bloqueado) {
                MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + NumeroTexto(romaneio) +
                               QStringLiteral(") possui Cliente(s) Bloqueado(s). \r") + consulta->sMsg,
                           mtError, mbOKOnly);
                Abort();
            }
            if (consulta->qtdeNaoConsultado > 0) {
                if (!Pergunta(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar "
                                             "o Romaneio para Faturar?")))
                    Abort();
                if (!consulta->validarPedidosSemConsulta()) Abort();
            }
        }
    }
    // An error while making the customers' files is shown and the invoicing continues. An abort
    // still stops the command; its catch has to come first because EAbort is itself an Exception
    // and would otherwise be shown as an error.
    try {
        GeraArquivosFaturamentoCliente(romaneio);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, mbOKOnly);
    }
    double antecipado = 0;
    {
        auto q = Comando(sql::FaturamentoAntecipadoContainer);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        antecipado = q->IsEmpty() ? 0 : Numero(q.get(), "FATURAMENTO_ANTECIPADO");
    }
    // The stock is checked only when some item is set up for the retained ICMS-ST. A shortage does
    // not forbid the invoice: the user may go on, and the log call follows that decision.
    if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
        if (!Pergunta(QStringLiteral("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido "
                                     "Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas "
                                     "Notas de Entrada! Deseja continuar?")))
            Abort();
        GeraLogKaldo(romaneio);
    }
    // Three ways to invoice. A load list marked for advance invoicing goes first, whatever the
    // billing form. Any form other than "P" invoices the whole load list. "P" opens the order
    // selection, whose query is bound to this load list before the dialog shows.
    if (antecipado != 0) {
        faturamentoAntecipado();
    } else if (forma_faturamento != QLatin1String("P")) {
        faturar();
    } else {
        std::unique_ptr<TF_Faturamento_Consulta_Pedidos, TFormFree> pedidos(
            CreateForm<TF_Faturamento_Consulta_Pedidos>(Application));
        pedidos->Q_Pedidos->Close();
        pedidos->Q_Pedidos->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
        pedidos->Q_Pedidos->Open();
        pedidos->ShowModal();
        // The dialog and its query are freed before the panel is refreshed, not at the end of the
        // block.
        pedidos.reset();
        if (FparametroControleDataFaturamento == 1) AtualizaPainel();
    }
    // The number is returned too when faturar() came back early, for instance after a no to its
    // confirmation, so the caller carries out its follow-up in that case as well.
    return romaneio;
}

// Expects Q_Romaneio on the load list to invoice. Cancelling the dialog leaves without touching
// anything. After an OK the list is reread in both cases, even when no advance note was given and
// only the message was shown.
void TF_Faturamento::faturamentoAntecipado() {
    std::unique_ptr<TF_FaturamentoAntecipadoContainer, TFormFree> dialogo(
        CreateForm<TF_FaturamentoAntecipadoContainer>(this));
    dialogo->SequencialRomaneio = Numero(Q_Romaneio, "SEQUENCIAL_ROMANEIO");
    if (dialogo->ShowModal() != mrOk) return;
    if (dialogo->SequencialNotaFiscalAntecipada <= 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."), mtError,
                   mbOKOnly);
    } else {
        auto q = Comando(sql::FaturamentoAntecipado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(dialogo->SequencialRomaneio);
        q->ParamByName(QStringLiteral("NOTA_ANTECIPADA")).SetAsFloat(dialogo->SequencialNotaFiscalAntecipada);
        q->Open();
    }
    Q_Romaneio->Close();
    Q_Romaneio->Open();
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double sequencialRomaneio) {
    auto q = Comando(sql::LimpaEnvioArquivoFaturamento);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->ExecSQL();
}

// ============================================================ invoice run

void TF_Faturamento::GravaDiferencaPeso(double diferenca, double idPesagem) {
    auto q = Comando(sql::GravaDiferencaPeso);
    q->ParamByName(QStringLiteral("DIFERENCA_PESO")).SetAsFloat(diferenca);
    q->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
    q->ExecSQL();
    // Its own commit: outside the run's transaction (none is open yet).
    TDatabase* db = q->Database();
    if (db->InTransaction()) db->CommitPoint();
}

// Checks first, writes later. Steps 2 to 9 validate the load list and ask the user outside the
// run's transaction; the one write among them, the weight difference, has its own commit. Steps 10
// to 17 share one transaction, unless the distribution dialog splits it in two. Q_Romaneio must be
// on the load list and Q_Parametros on its company, as ComandoFaturar leaves them. Abort() and
// exceptions leave through b_faturarClick, while a plain return lets the caller continue.
void TF_Faturamento::faturar() {
    // The dialogs and ProcessMessages() below let timer events through, so the timer is stopped
    // before the run starts reading the current row of Q_Romaneio.
    Timer1->SetEnabled(false);
    const double romaneio = Numero(Q_Romaneio, "SEQUENCIAL_ROMANEIO");
    const double empresaRomaneio = Numero(Q_Romaneio, "CODIGO_EMPRESA");
    const QString ramo = Texto(Q_Romaneio, "RAMO_ATIVIDADE");
    const bool frig = FrigOuSoap(ramo);
    // The date control setting decides which of the two date boxes counts, and floor() removes the
    // time. The date goes to the "FRIG" and "SOAP" invoicing and to the carcass buyers' notes; the
    // ordinary invoicing in step 11 does not receive it.
    const TDateTime data =
        std::floor(FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->Date() : AdrockDateTimeEdit3->Date());

    // 2. Export quantities.
    Q_ItemPedidoExportacao->Close();
    Q_ItemPedidoExportacao->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    Q_ItemPedidoExportacao->Open();
    // Each exported item must be found in its order with the same quantity. The first mismatch
    // stops the run, before anything is written.
    for (Q_ItemPedidoExportacao->First(); !Q_ItemPedidoExportacao->Eof(); Q_ItemPedidoExportacao->Next()) {
        const QString descricao = Texto(Q_ItemPedidoExportacao, "DESCRICAO_PRODUTO");
        Q_ValidaPedidoSemLeitor->Close();
        Q_ValidaPedidoSemLeitor->ParamByName(QStringLiteral("sequencial_pedido"))
            .SetAsFloat(Numero(Q_ItemPedidoExportacao, "SEQUENCIAL_PEDIDO"));
        Q_ValidaPedidoSemLeitor->ParamByName(QStringLiteral("sequencial_produto"))
            .SetAsFloat(Numero(Q_ItemPedidoExportacao, "SEQUENCIAL_PRODUTO"));
        Q_ValidaPedidoSemLeitor->Open();
        if (Q_ValidaPedidoSemLeitor->IsEmpty()) {
            Aviso(QStringLiteral("ATENÇÃO! Produto : ") + descricao + QStringLiteral(", não encontrato para o Faturamento!"));
            Abort();
        }
        const double peso = Numero(Q_ValidaPedidoSemLeitor, "QUANTIDADE_PESO");
        const double exportada = Numero(Q_ItemPedidoExportacao, "QUANTIDADE_EXPORTADA");
        // The tolerance absorbs the rounding of binary fractions and nothing more: 12.5 against
        // 12.5 passes, while 12.501 against 12.5 is refused.
        if (std::fabs(peso - exportada) > 1e-9) {
            Aviso(QStringLiteral("ATENÇÃO! O produto: ") + descricao + QStringLiteral(", possui a quantidade a faturar de ( ") +
                  NumeroTexto(peso) + QStringLiteral(" ) e a quantidade exportada de ( ") + NumeroTexto(exportada) +
                  QStringLiteral(" ) !"));
            Abort();
        }
    }

    // 3. Freight closing.
    if (Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"))->AsInteger() == 1) {
        auto q = Comando(sql::FreteNaoInformado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        if (!q->IsEmpty() && Numero(q.get(), "CODIGO_MODALIDADE_FRETE") == 0) {
            Aviso(QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio."));
            Abort();
        }
        if (Numero(Q_Romaneio, "CODIGO_MODALIDADE_FRETE") == 0 &&
            Q_Romaneio->FieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE"))->IsNull()) {
            Aviso(QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
                                 "faturamento do Romaneio: ") +
                  NumeroTexto(romaneio));
            Abort();
        }
    }

    // 4. Carcass distribution.
    const QString distribuicaoMarchant = Texto(Q_Parametros, "DISTRIBUICAO_MARCHANT");
    // With the setting at "A" the buyers' notes are made automatically in step 14, so the
    // distribution has to exist beforehand. It is required when the load list has carcass buyers,
    // or when it is marked "C" and the branch is "FRIG" or "SOAP".
    if (distribuicaoMarchant == QLatin1String("A")) {
        const bool precisa = Numero(Q_Romaneio, "MARCHANT") > 0 ||
                             (Texto(Q_Romaneio, "DISTRIBUIR") == QLatin1String("C") && frig);
        if (precisa) {
            Q_Distribuicao->Close();
            Q_Distribuicao->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
            Q_Distribuicao->Open();
            if (Q_Distribuicao->IsEmpty()) {
                ShowMessage(QStringLiteral("É necessário fazer a distribuição! "));
                Abort();
            }
        }
    }

    // 5. Truck weighing.
    const double idPesagemRomaneio = Numero(Q_Romaneio, "ID_PESAGEM");
    // A value of 0 keeps the weighing check on. Without a weighing, the run stops only if one is
    // compulsory for this load list. With a weighing, the query returns a row just when the gross
    // weight is lacking, so a non-empty result is the refusal.
    if (Q_Parametros->FieldByName(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO"))->AsInteger() == 0) {
        if (idPesagemRomaneio == 0) {
            if (Numero(Q_Romaneio, "OBRIGA_CONFERENCIA_PESAGEM") > 0) {
                MessageDlg(QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, "
                                          "informe a pesagem para continuar com o faturamento!"),
                           mtError, mbOKOnly);
                Abort();
            }
        } else {
            auto q = Comando(sql::PesagemSemPesoBruto);
            q->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagemRomaneio);
            q->Open();
            if (!q->IsEmpty()) {
                Aviso(QStringLiteral("ATENÇÃO! A Pesagem número ") + NumeroTexto(idPesagemRomaneio) +
                      QStringLiteral(" do dia ") + Texto(q.get(), "DATA") +
                      QStringLiteral(" não possui \"Peso Bruto\" informado!"));
                Abort();
            }
        }
    }

    // 6. Weight difference, committed by itself.
    Q_Pesagem->Close();
    Q_Pesagem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    Q_Pesagem->Open();
    const double idPesagem = Numero(Q_Pesagem, "ID_PESAGEM");
    // The company's limits are the starting point, and those of the fleet type replace both when
    // the weighing has a row for it.
    double maximo = Numero(Q_Parametros, "PESO_MAXIMO_BALANCAO");
    double minimo = Numero(Q_Parametros, "PESO_MINIMO_BALANCAO");
    Q_PesoTipoFrota->Close();
    Q_PesoTipoFrota->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
    Q_PesoTipoFrota->Open();
    if (!Q_PesoTipoFrota->IsEmpty()) {
        maximo = Numero(Q_PesoTipoFrota, "PESO_MAXIMO_FROTA_BALANCAO");
        minimo = Numero(Q_PesoTipoFrota, "PESO_MINIMO_FROTA_BALANCAO");
    }
    Q_PesoRomaneios->Close();
    Q_PesoRomaneios->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
    Q_PesoRomaneios->Open();
    // The weighed net weight minus the total shipped weight of the load lists on that weighing, so
    // a truck that carries several lists is compared as a whole.
    const double diferenca = Numero(Q_Pesagem, "PESO_LIQUIDO_PESAGEM") - Numero(Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO");
    // The minimum is a positive amount allowed below zero. With a maximum of 300 and a minimum of
    // 200, a difference of 500 is stored as 500 and one of -250 as -250, while -150 lies within
    // the limits and is stored as 0. Writing the 0 also clears a difference left by an earlier
    // attempt.
    GravaDiferencaPeso(diferenca > maximo || diferenca < -minimo ? diferenca : 0, idPesagem);

    // 7. Weight release.
    {
        // Reads back what step 6 has just stored, so the two steps cannot change places. The
        // release dialog opens when there is a difference on an existing weighing and neither a
        // releasing user nor a justification is recorded. Any result other than OK stops the run.
        auto q = Comando(sql::LiberacaoPeso);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        if (Numero(q.get(), "DIFERENCA_PESO") != 0 && Numero(q.get(), "ID_PESAGEM") != 0 &&
            q->FieldByName(QStringLiteral("USUARIO_LIBERACAO_PESO"))->IsNull() &&
            q->FieldByName(QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO"))->IsNull()) {
            // The weighing as now stored: its total is the difference just written.
            Q_Pesagem->Close();
            Q_Pesagem->Open();
            std::unique_ptr<TF_VerificaPeso, TFormFree> verifica(CreateForm<TF_VerificaPeso>(this));
            F_VerificaPeso = verifica.get();
            const int resultado = verifica->ShowModal();
            verifica.reset();
            if (resultado != mrOk) Abort();
        }
    }

    // 8. Pending orders.
    {
        auto q = Comando(sql::PedidosPendentes);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        // With 3 orders and 3 pending the run ends here; with 3 and 2 it goes on. A load list
        // without orders gives 0 and 0 and ends here too. This way out is a return and not an
        // Abort().
        if (Numero(q.get(), "TOTAL") == Numero(q.get(), "PENDENTES")) {
            Aviso(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \rPara faturar é "
                                 "necessário que haja pelo menos um pedido Aprovado."));
            return;
        }
    }

    // 9.
    if (!Pergunta(QStringLiteral("Confirma a geração do Faturamento ?"))) return;

    TDatabase* db = Q_Romaneio->Database();
    // If a transaction is already open the run joins it, and the commit or rollback at the end
    // then covers that earlier work as well.
    if (!db->InTransaction()) db->StartTransaction();
    // Becomes true once the invoice has been committed ahead of the distribution dialog; the
    // closing steps then run in a second transaction after this block.
    bool distribuicaoAParte = false;
    try {
        // 10.
        const bool linhaDigitavel = Q_Parametros->FieldByName(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE"))->AsInteger() == 1;
        // The label appears only for companies that print the digitable line. ProcessMessages()
        // lets it be painted, since the run keeps the interface thread busy from here on.
        LblMensagem->SetVisible(linhaDigitavel);
        LblMensagem->SetCaption(QStringLiteral("Gerando o Faturamento..."));
        Application->ProcessMessages();

        // 11. Invoicing; for "FRIG" and "SOAP" the master with its children.
        if (!frig) {
            // The invoicing statement does its work when it is opened, so Open() here is a write
            // and not a mere read; opening it again would run the invoicing again.
            auto q = Comando(sql::Faturamento);
            q->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio);
            q->Open();
        } else {
            auto lista = Comando(sql::RomaneioEFilhos);
            lista->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio);
            lista->Open();
            // One query serves the master and each child. It is closed before every new binding,
            // and each load list is invoiced by its own Open() with the chosen date.
            auto q = Comando(sql::FaturamentoData);
            for (lista->First(); !lista->Eof(); lista->Next()) {
                q->Close();
                q->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(Numero(lista.get(), "SEQUENCIAL_ROMANEIO"));
                q->ParamByName(QStringLiteral("data")).SetAsDate(data);
                q->Open();
            }
        }

        // 12. Digitable lines (no commit of their own: the run commits once).
        Q_ContaTipoParametroCR->Close();
        Q_ContaTipoParametroCR->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        Q_ContaTipoParametroCR->Open();
        // Boletos are made during the run only if the count of accounts is 0, the company prints
        // the digitable line and the load list expects boletos. They are generated first, because
        // the statement that follows updates the lines for the same load list.
        if (Numero(Q_ContaTipoParametroCR, "QUANTIDADE_CONTAS") <= 0 && linhaDigitavel &&
            Numero(Q_Romaneio, "QUANTIDADE_BOLETOS") > 0) {
            LblMensagem->SetCaption(QStringLiteral("Atualizando Linha Digitável..."));
            LblMensagem->SetCaption(QStringLiteral("Gerando Boleto para os Títulos do Romaneio ") + NumeroTexto(romaneio) +
                                    QStringLiteral(" ..."));
            Application->ProcessMessages();
            GeraBoletosRomaneio(true, romaneio);
            auto q = Comando(sql::AtualizaLinhaDigitavel);
            q->ParamByName(QStringLiteral("p_sequencial_romaneio")).SetAsFloat(romaneio);
            q->ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(empresaRomaneio);
            q->Open();
        }

        // 13. Title numbers.
        Q_Atualiza_Nr_Titulo->Close();
        Q_Atualiza_Nr_Titulo->ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
        Q_Atualiza_Nr_Titulo->Open();

        // 14. Carcass buyers' notes.
        if (frig) {
            Q_ValidaRomaneio->Close();
            Q_ValidaRomaneio->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
            Q_ValidaRomaneio->Open();
            // The load list calls for a distribution if it has carcass buyers, if its own row is
            // marked "C", or if the row just read by Q_ValidaRomaneio is. With the setting at "A"
            // the notes and their title numbers are made here, inside the transaction; otherwise
            // the user decides.
            if (Numero(Q_Romaneio, "MARCHANT") > 0 || Texto(Q_Romaneio, "DISTRIBUIR") == QLatin1String("C") ||
                Texto(Q_ValidaRomaneio, "DISTRIBUIR") == QLatin1String("C")) {
                if (distribuicaoMarchant == QLatin1String("A")) {
                    distribuido = true;
                    auto q = Comando(sql::GeraNotaMarchant);
                    q->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
                    q->ParamByName(QStringLiteral("data")).SetAsDate(data);
                    q->Open();
                    Q_Atualiza_Nr_Titulo_Marchant->Close();
                    Q_Atualiza_Nr_Titulo_Marchant->ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
                    Q_Atualiza_Nr_Titulo_Marchant->Open();
                } else if (Pergunta(QStringLiteral("Deseja distribuir?"))) {
                    distribuido = true;
                    if (!ExibeGeraNotaSaida())
                        throw Exception(QStringLiteral("Distribuição não disponível nesta versão"));
                    // The note-generation dialog holds no transaction open
                    // for other workstations: the invoice so far is kept.
                    db->Commit();
                    distribuicaoAParte = true;
                } else {
                    // The flag is a member of the form and keeps its value between runs, so a no
                    // has to reset it explicitly.
                    distribuido = false;
                }
            }
        }
        // In the ordinary case the manifest and the webhook belong to the same transaction as the
        // invoice: if either fails, the invoice is rolled back with it.
        if (!distribuicaoAParte) {
            EtapasManifestoWebhook(romaneio, empresaRomaneio, frig);
            // 17.
            if (db->InTransaction()) db->Commit();
        }
    } catch (...) {
        // Also reached by an abort, since catch (...) takes every exception. The rethrow passes it
        // on to b_faturarClick after the label is hidden.
        if (db->InTransaction()) db->Rollback();
        LblMensagem->SetVisible(false);
        throw;
    }

    if (distribuicaoAParte) {
        // Steps 11-13 are committed: every way out from here undoes them or
        // says that they stay.
        QString notas;
        // The note numbers are read before the dialog opens, so that a failure in it can still be
        // reported with the notes involved.
        try {
            notas = NotasRomaneio(romaneio);
            ExibeGeraNotaSaida()(this);
        } catch (...) {
            // FalhaAposDistribuicao ends in an exception on every path, so the code after these
            // catch blocks runs only if the step succeeded.
            FalhaAposDistribuicao(romaneio, QStringLiteral("Problemas na distribuição do Romaneio "),
                                  std::current_exception(), notas);
        }
        double faturados = 0;
        // The dialog can end with the invoice undone, so the invoiced orders are counted again. If
        // any remain, the list of notes is refreshed, as the dialog may have added some.
        try {
            auto q = Comando(sql::PedidosFaturados);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
            q->Open();
            faturados = Numero(q.get(), "FATURADOS");
            if (faturados > 0) notas = NotasRomaneio(romaneio);
        } catch (...) {
            FalhaAposDistribuicao(romaneio, QStringLiteral("Problemas na distribuição do Romaneio "),
                                  std::current_exception(), notas);
        }
        // Nothing is left to undo, so this does not go through FalhaAposDistribuicao: the list is
        // reread, the user is told and the run aborts without a manifest or a webhook.
        if (faturados <= 0) {
            LblMensagem->SetVisible(false);
            Q_Romaneio->Close();
            Q_Romaneio->Open();
            Aviso(QStringLiteral("O faturamento do Romaneio ") + NumeroTexto(romaneio) +
                  QStringLiteral(" foi desfeito. O MDFe e a reclassificação não foram gerados."));
            Abort();
        }
        // Second transaction of the split run. Rolling it back removes the manifest work alone;
        // the invoice committed earlier is undone by FalhaAposDistribuicao.
        try {
            db->StartTransaction();
            EtapasManifestoWebhook(romaneio, empresaRomaneio, frig);
            db->Commit();
        } catch (...) {
            try {
                if (db->InTransaction()) db->Rollback();
            } catch (...) {
                // The undo below meets the same fault and names it.
            }
            FalhaAposDistribuicao(romaneio, QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio "),
                                  std::current_exception(), notas);
        }
    }

    LblMensagem->SetCaption(QString::fromUtf8(kMensagemConcluido));
    MessageDlg(QString::fromUtf8(kMensagemConcluido), mtInformation, mbOKOnly);
    LblMensagem->SetVisible(false);
    // Reopening shows the new situation but loses the row position; b_faturarClick places the
    // cursor again when it refreshes the list.
    Q_Romaneio->Close();
    Q_Romaneio->Open();
}

// Steps 15 and 16 of the run, inside the caller's transaction.
void TF_Faturamento::EtapasManifestoWebhook(double romaneio, double empresaRomaneio, bool frig) {
    // Manifests are issued per load list, with the same split as the invoicing: one call normally,
    // and one for the master and each child when frig is true.
    if (GeraMDFeAutomatico(empresaRomaneio)) {
        auto q = Comando(sql::FaturarMDFe);
        if (!frig) {
            q->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio);
            q->Open();
        } else {
            auto lista = Comando(sql::RomaneioEFilhos);
            lista->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio);
            lista->Open();
            for (lista->First(); !lista->Eof(); lista->Next()) {
                q->Close();
                q->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(Numero(lista.get(), "SEQUENCIAL_ROMANEIO"));
                q->Open();
            }
        }
    }
    // Posted last, so an error in the manifests keeps the message from going out. An error of the
    // post itself travels up to the caller, which rolls the transaction back.
    EnviaWebhookReclassificacao(NumeroTexto(romaneio), QStringLiteral("I"));
}

namespace {

// Rethrows the stored exception to find out its type. The program's own Exception is tried first
// for its Message(); other standard exceptions give what(), and anything else a fixed text.
QString TextoDoErro(std::exception_ptr erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

// Separates a silent abort, usually a user's decision, from a real error, so that
// FalhaAposDistribuicao can choose between a warning and an error message.
bool EhAbort(std::exception_ptr erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Gives the numbers in one text for the messages, such as "1201, 1202", or an empty text when the
// load list has no notes.
QString TF_Faturamento::NotasRomaneio(double romaneio) {
    auto q = Comando(sql::NotasRomaneio);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q->Open();
    QStringList numeros;
    for (q->First(); !q->Eof(); q->Next()) numeros << Texto(q.get(), "NUMERO_NOTA");
    return numeros.join(QStringLiteral(", "));
}

// Compensates for a failure after the invoice was committed: a rollback no longer reaches it, so a
// separate statement undoes it in its own transaction. The method does not return normally. It
// ends in Abort() if the cause was an abort, or in an Exception that names the step and says
// whether the undo worked. The caller must have no transaction open, since one is started here
// without a test.
void TF_Faturamento::FalhaAposDistribuicao(double romaneio, const QString& etapa, std::exception_ptr erro,
                                           QString notas) {
    LblMensagem->SetVisible(false);
    const QString numero = NumeroTexto(romaneio);
    TDatabase* db = Q_Romaneio->Database();
    QString naoUtilizados;
    try {
        // The buyers' notes of the dialog may have come after the last look.
        try {
            // The list received from the caller is the fallback: it is replaced only if this
            // reading succeeds.
            notas = NotasRomaneio(romaneio);
        } catch (...) {
            // Unreachable database: the undo below fails the same way.
        }
        db->StartTransaction();
        auto d = Comando(sql::DesfazerFaturamento);
        d->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        d->Open();
        naoUtilizados = Texto(d.get(), "NUMEROS_NAO_UTILIZADOS");
        db->Commit();
    } catch (...) {
        // The user gets both causes, the original error and the one that prevented the undo. If
        // the note numbers could not be read either, the message says that they are not
        // identified.
        const QString erroDesfazer = TextoDoErro(std::current_exception());
        try {
            if (db->InTransaction()) db->Rollback();
        } catch (...) {
            // A lost connection has rolled back by itself.
        }
        // Nothing was undone: the committed invoice is named so the user can
        // undo it by hand.
        throw Exception(etapa + numero + QStringLiteral(":\r") + TextoDoErro(erro) +
                        QStringLiteral("\rNão foi possível desfazer o faturamento:\r") + erroDesfazer +
                        QStringLiteral("\rO faturamento do Romaneio ") + numero +
                        QStringLiteral(" continua gravado sem o MDFe e a reclassificação (notas ") +
                        (notas.isEmpty() ? QStringLiteral("não identificadas") : notas) +
                        QStringLiteral("). Desfaça-o na tela \"Notas Faturadas\"."));
    }
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    // Numbers another workstation numbered past stay a gap to invalidate.
    const QString gap = naoUtilizados.isEmpty()
                            ? QString()
                            : QStringLiteral("\rNúmeros de NF-e não utilizados, registrados para inutilização: ") +
                                  naoUtilizados;
    // After an abort the warning is enough, and the silent exception is passed on. Any other cause
    // is raised again with its text and the unused numbers, if there are any.
    if (EhAbort(erro)) {
        Aviso(QStringLiteral("O faturamento do Romaneio ") + numero +
              QStringLiteral(" foi desfeito. O MDFe e a reclassificação não foram gerados.") + gap);
        Abort();
    }
    throw Exception(etapa + numero + QStringLiteral(" (o faturamento foi desfeito):\r") + TextoDoErro(erro) + gap);
}

// Hands the load list's notes to the boleto screen through the session lists 7 (invoice ids) and 9
// (outgoing note numbers). The guard empties both on every way out, so a later query on these
// lists does not pick up this load list's notes. It swallows its own errors because an exception
// leaving a destructor would end the program.
void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double sequencialRomaneio) {
    struct LimpaListas {
        ~LimpaListas() {
            try {
                LimpaClausulaIn(7);
                LimpaClausulaIn(9);
            } catch (...) {
                // Leaving through an error already; the lists are the session's own.
            }
        }
    } limpa;
    auto notas = Comando(sql::NotasBoleto);
    notas->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencialRomaneio);
    notas->Open();
    // Emptied before filling too, as an earlier use of the same session may have left entries
    // behind.
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    for (notas->First(); !notas->Eof(); notas->Next()) {
        InsereClausulaIn(7, notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
        InsereClausulaIn(9, notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    }
    // Reopened after both lists are complete; the company for the boletos is then taken from its
    // first row, or is 0 when there is none.
    Q_Documentos_Financeiros->Close();
    Q_Documentos_Financeiros->Open();
    if (!FabricaGeracaoBoleto()) throw Exception(QStringLiteral("Geração de boletos não disponível nesta versão"));
    std::unique_ptr<IGeracaoBoleto> boleto = FabricaGeracaoBoleto()();
    boleto->Faturamento = 1;
    boleto->Empresa = Numero(Q_Documentos_Financeiros, "CODIGO_EMPRESA");
    // Without notes there is nothing to print, and the document centre is not created.
    if (notas->IsEmpty()) return;
    // The boleto screen reads the centre while it runs.
    std::unique_ptr<TF_eDoc, TFormFree> centro(CreateForm<TF_eDoc>(Application));
    F_eDoc = centro.get();
    // Declared after the centre, so F_eDoc is null again before the form it pointed to is freed.
    struct Solta {
        ~Solta() { F_eDoc = nullptr; }
    } solta;
    // When an account is not approved no boleto is generated and no message appears; the run
    // simply continues.
    if (BoletosHomologados()) boleto->GerenciarGeracaoBoletoVisualizar(false, somenteLinhaDigitavel);
}

// True when there is at least one title and the account of every title passes the check. A single
// failing account rejects them all, so boletos are not generated for part of the load list.
bool TF_Faturamento::BoletosHomologados() {
    auto q = Comando(sql::ContasTitulos);
    q->Open();
    if (q->IsEmpty()) return false;
    for (q->First(); !q->Eof(); q->Next())
        if (!BoletoHomologado(Texto(q.get(), "CONTA"), true, Numero(q.get(), "ID_ESPECIE_COBRANCA"),
                              Numero(q.get(), "SEQUENCIAL_CONTA_CORRENTE")))
            return false;
    return true;
}

// A company without a row counts as not using automatic manifests.
bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa) {
    auto q = Comando(sql::GeraMDFeAutomatico);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
    q->Open();
    return !q->IsEmpty() && Numero(q.get(), "GERA_MDFE_AUTOMATICO") == 1;
}

// Stays silent when the load list has no lot items or the integration resource is not set up.
// Otherwise the reply must be exactly "OK"; any other text is thrown as the error. A load list
// number that cannot be read becomes 0.
void TF_Faturamento::EnviaWebhookReclassificacao(const QString& romaneio, const QString& operacao) {
    try {
        const double sequencial = StrToFloatDef(romaneio, 0);
        if (!PossuiItensLote(sequencial) ||
            !RecursoIntegracaoExiste(QStringLiteral("VerantisWebhooks"), QStringLiteral("Reclassificacao")))
            return;
        if (!FabricaReclassificacao()) throw Exception(QStringLiteral("Reclassificação não disponível nesta versão"));
        std::unique_ptr<IReclassificacao> modulo = FabricaReclassificacao()();
        const QString resultado =
            modulo->Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + e.Message());
    }
}

// ================================================================ ICMS-ST

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
    auto q = Comando(sql::UtilizaICMSSTRet);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(ARomaneio);
    q->Open();
    return q->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger();
}

// Stops at the first product whose material lacks quantity in the incoming notes, and answers true
// when there are no products to check. The company comes from the current row of Q_Romaneio, so
// the cursor has to be on the load list being checked.
bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
    auto q = Comando(sql::QuantidadesProdutos);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(ASequencial);
    q->Open();
    // The stock of the load list's company (the combo may be on "<Todas>").
    const double empresaRomaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                                       ? Numero(Q_Romaneio, "CODIGO_EMPRESA")
                                       : EmpresaEmUso();
    for (q->First(); !q->Eof(); q->Next()) {
        // Stock is kept by material while the load list speaks of products, so the product is
        // translated before the comparison.
        const double material = RetornaMaterial(Numero(q.get(), "SEQUENCIAL_PRODUTO"));
        if (!ExisteQtdSuficiente(Numero(q.get(), "QUANTIDADE"), material, empresaRomaneio)) return false;
    }
    return true;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
    auto q = Comando(sql::QuantidadeRetida);
    q->ParamByName(QStringLiteral("MATERIAL")).SetAsFloat(AMaterial);
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(AEmpresa);
    q->Open();
    // An exact match is enough: 100 available for 100 needed passes. A material with no quantity
    // recorded reads as 0 and fails for any positive need.
    return Numero(q.get(), "QUANTIDADE") >= AQtd;
}

bool TF_Faturamento::GeraLogKaldo(double sequencialRomaneio) {
    const Variant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (VarIsNull(ativa) || ativa.toDouble() != 0) return false;
    Q_Log_Kaldo->Close();
    Q_Log_Kaldo->ParamByName(QStringLiteral("FORM")).SetAsString(QStringLiteral("F_Faturamento"));
    Q_Log_Kaldo->ParamByName(QStringLiteral("ACTION")).SetAsString(QStringLiteral("Insert"));
    Q_Log_Kaldo->ParamByName(QStringLiteral("OBSERVACAO"))
        .SetAsString(QStringLiteral("SEQUENCIAL_ROMANEIO ") + NumeroTexto(sequencialRomaneio) +
                     QStringLiteral(" - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
                                    "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
    // The entry concerns the load list and not a changed field, so the field name and the old and
    // new values go in as null.
    for (const char* campo : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
        Q_Log_Kaldo->ParamByName(QString::fromLatin1(campo)).Clear();
    Q_Log_Kaldo->ExecSQL();
    return false;
}

// ====================================================== our-number range

bool TF_Faturamento::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
    // Says whether the next number would fall outside the account's range, warning the user on the
    // way. The value is set before the message is shown: an error in the dialog is swallowed
    // below, and the verdict already reached is still returned.
    bool resultado = false;
    try {
        auto q = Comando(sql::FaixaNossoNumero);
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(VarIsNull(CodigoBanco) ? 0 : CodigoBanco.toDouble());
        q->ParamByName(QStringLiteral("SEQ_NUMERO_CONTA"))
            .SetAsFloat(VarIsNull(SeqContaCorrente) ? 0 : SeqContaCorrente.toDouble());
        q->Open();
        // No row, or no upper end, means that there is no range to watch: the answer is false and
        // no message appears.
        if (q->IsEmpty() || q->FieldByName(QStringLiteral("NOSSO_NUMERO_FIM"))->IsNull()) return false;
        const double numero = Numero(q.get(), "NUMERO_BOLETO");
        const double fim = Numero(q.get(), "NOSSO_NUMERO_FIM");
        const double proximo = numero + 1;
        const bool porBanco = Texto(q.get(), "TIPO_NUMERACAO_BOLETO") == QLatin1String("B");
        const QString linhas = QStringLiteral("\rNosso-Número:  Atual  -> ") + FloatToStr(proximo) +
                               QStringLiteral(" Limite -> ") + FloatToStr(fim) +
                               QStringLiteral("\rEntre em contato com o Banco ") + Texto(q.get(), "NOME_BANCO") +
                               QStringLiteral(", para obter uma nova faixa.");
        // The comparison uses the next number, not the last one issued. With the end at 999 and
        // 998 issued, the next is 999: the message says the range is over, but the result is false
        // because that number can still be used. With 999 issued the next is 1000 and the result
        // is true.
        if (fim <= proximo) {
            resultado = fim < proximo;
            ExibeMensagemNossoNumero(QStringLiteral("A faixa de nosso-número ") +
                                         (porBanco ? QStringLiteral("acabou!")
                                                   : QStringLiteral("da conta corrente ") + Texto(q.get(), "NOME_CONTA") +
                                                         QStringLiteral(" acabou!")) +
                                         linhas,
                                     SeqContaCorrente);
        } else if (fim <= numero + Numero(q.get(), "QUANTIDADE_RESTA_MSG") &&
                   Numero(q.get(), "FLAG_MENSAGEM") == 1) {
            // Early warning, which does not change the result. With the end at 999, 950 issued and
            // a margin of 50, 999 is not above 1000 and the message appears; at 940 issued it does
            // not. The account's message flag must also be 1.
            ExibeMensagemNossoNumero(QStringLiteral("A faixa de nosso-número atual ") +
                                         (porBanco ? QStringLiteral("está acabando!!")
                                                   : QStringLiteral("da conta corrente ") + Texto(q.get(), "NOME_CONTA") +
                                                         QStringLiteral(" está acabando!!")) +
                                         linhas,
                                     SeqContaCorrente);
        }
    } catch (const std::exception&) {
        // The boleto run goes on whatever happened here.
    }
    return resultado;
}

void TF_Faturamento::ExibeMensagemNossoNumero(const QString& mensagem, const Variant& seqNumeroConta) {
    std::unique_ptr<TF_MensagemNossoNumero, TFormFree> f(CreateForm<TF_MensagemNossoNumero>(Application));
    F_MensagemNossoNumero = f.get();
    f->lblMensagem->SetCaption(mensagem);
    f->SeqNumeroConta = seqNumeroConta;
    f->ShowModal();
}

// ============================================================ billing files

QString TF_Faturamento::DiretorioTemporario() { return PrivateTempFolder(); }

// Each row of the query carries a command for one customer file. A command that reports failure
// shows a message and the next row is still tried, whereas an exception ends the loop and is shown
// by ComandoFaturar. The folder is cut to 260 characters before it is bound.
void TF_Faturamento::GeraArquivosFaturamentoCliente(double sequencialRomaneio) {
    auto q = Comando(sql::ArquivosFaturamento);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->ParamByName(QStringLiteral("DIRETORIO")).SetAsString(DiretorioTemporario().left(260));
    q->ParamByName(QStringLiteral("SITUACAO_NOTA")).SetAsString(QStringLiteral("D"));
    q->ParamByName(QStringLiteral("GERA_LOG")).SetAsInteger(1);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        if (!ExecutaArquivoFaturamento(Texto(q.get(), "COMANDO").trimmed(), q.get()))
            MessageDlg(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"), mtError, mbOKOnly);
    }
}

// ================================================================ hand-overs

void TF_Faturamento::b_eDocClick(TObject*) {
    // Here several load lists may be ticked, unlike in the invoice command. They reach the
    // document centre through session list 14, which is emptied first.
    if (ContaRomaneiosSelecionados() == 0) {
        ShowMessage(QStringLiteral("Selecione um romaneio para continuar."));
        return;
    }
    LimpaClausulaIn(14);
    TcxGridDBDataController* dc = cxGrid1DBTableView1->DataController();
    TcxGridColumn* tipo = cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("TIPO_ROMANEIO"));
    for (int r = 0; r < dc->RecordCount(); ++r) {
        if (VarToStr(dc->Values(r, cxGrid1DBTableView1SELECAO_EDOC->Index())) != QLatin1String("1")) continue;
        const QString t = VarToStr(dc->Values(r, tipo->Index()));
        if (t != QLatin1String("F") && t != QLatin1String("I")) {
            // List 14 may already hold the rows that passed before this one. Clearing it keeps
            // half a selection from staying in the session after the refusal.
            LimpaClausulaIn(14);
            ShowMessage(QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação "
                                       "\"Faturado\" ou \"Autorizado\"."));
            return;
        }
        InsereClausulaIn(14, dc->Values(r, Romaneio->Index()));
    }
    // Opened only after list 14 holds the ticked load lists, and the load lists it returns are
    // then added to the same list.
    Q_RomaneioMestre->Close();
    Q_RomaneioMestre->Open();
    for (Q_RomaneioMestre->First(); !Q_RomaneioMestre->Eof(); Q_RomaneioMestre->Next())
        InsereClausulaIn(14, Q_RomaneioMestre->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    Q_RomaneioMestre->Close();
    {
        std::unique_ptr<TF_eDoc, TFormFree> centro(CreateForm<TF_eDoc>(this));
        F_eDoc = centro.get();
        // Clears the global and resets the panel state before the form is freed, because it is
        // declared after it. It does so on an error as well, so the screen does not stay marked as
        // showing the notes.
        struct Solta {
            TF_Faturamento* f;
            ~Solta() {
                F_eDoc = nullptr;
                f->SetexibindoNotasPaineis(0);
            }
        } solta{this};
        // With the date control on, the centre receives the chosen day as text and the company of
        // the combo; no chosen company is passed as 0.
        if (FparametroControleDataFaturamento == 1) {
            centro->vParametroDataFaturamento = 1;
            centro->vDataFaturamento = DateToStr(AdrockDateTimeEdit3_new->Date());
            centro->vCodigoEmpresa = static_cast<int>(VarIsNull(ChaveCombo()) ? 0 : ChaveCombo().toDouble());
        }
        centro->gerenciarRomaneio();
    }
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
    AdrockDateTimeEdit2Exit(this);
    // The situations may have changed in the centre, so the list is reread; the 0 keeps the cursor
    // on the same load list.
    AtualizaRomaneios(0);
}

void TF_Faturamento::b_eDocMDFeClick(TObject*) {
    if (ContaMDFeSelecionados() == 0) {
        ShowMessage(QStringLiteral("Selecione um romaneio para continuar!"));
        return;
    }
    LimpaClausulaIn(16);
    // "Chave": the ticked row's own manifest id; a load list may have two
    // manifests listed, so it is not looked up by load list.
    std::vector<Variant> chaves;
    {
        // Reading the ids moves the query's cursor through the ticked records. The controls are
        // off meanwhile so the grid does not follow, and the guard returns to the bookmark before
        // turning them on again, also after an error.
        Q_MDFe->DisableControls();
        const TBookmark marca = Q_MDFe->GetBookmark();
        struct Retoma {
            TQuery* q;
            const TBookmark& marca;
            ~Retoma() {
                try {
                    if (q->BookmarkValid(marca)) q->GotoBookmark(marca);
                } catch (...) {
                }
                q->EnableControls();
            }
        } retoma{Q_MDFe, marca};
        for (int registro : RegistrosMarcados(grdMDFeDBTableView1, DBTVSelecao)) {
            // Record indexes of the grid start at 0 and RecNo at 1, so index 0 is record 1. This
            // relies on the grid holding its records in the query's order.
            Q_MDFe->SetRecNo(registro + 1);
            chaves.push_back(Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->Value());
        }
    }
    for (const Variant& chave : chaves) {
        // A null id is a load list without a manifest. One of them refuses the whole selection,
        // and list 16 is emptied so the ids already added do not remain.
        if (VarIsNull(chave)) {
            LimpaClausulaIn(16);
            ShowMessage(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação "
                                       "diferente de \"Sem MDFe\"."));
            return;
        }
        InsereClausulaIn(16, chave);
    }
    {
        std::unique_ptr<TF_eDoc, TFormFree> centro(CreateForm<TF_eDoc>(this));
        F_eDoc = centro.get();
        // Declared after the centre and so destroyed before it, which leaves F_eDoc null by the
        // time the form is freed.
        struct Solta {
            ~Solta() { F_eDoc = nullptr; }
        } solta;
        centro->gerenciarMDFe();
    }
    SetexibindoNotasPaineis(0);
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

// Generates the manifest of a single load list by hand, for one that has none yet. Having none or
// more than one ticked ends with a message and changes nothing.
void TF_Faturamento::btnGerarMDFeClick(TObject*) {
    const int marcados = ContaMDFeSelecionados();
    if (marcados == 0) {
        ShowMessage(QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe."));
        return;
    }
    if (marcados > 1) {
        ShowMessage(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe."));
        return;
    }
    if (!Q_MDFe->Active() || Q_MDFe->IsEmpty()) return;
    Q_MDFe->DisableControls();
    // Every return below passes through this guard, so the controls come back on after the
    // refusals as well as after the generation.
    struct Retoma {
        TQuery* q;
        ~Retoma() { q->EnableControls(); }
    } retoma{Q_MDFe};
    TcxGridDBDataController* dc = grdMDFeDBTableView1->DataController();
    Variant romaneio;
    for (int registro : RegistrosMarcados(grdMDFeDBTableView1, DBTVSelecao))
        romaneio = dc->Values(registro, DBTVSequencialRomaneio->Index());
    // The fields tested below come from the query's current row, which need not be the ticked one.
    // If the load list is no longer in the query the method ends without a message.
    if (!Q_MDFe->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) return;
    if (!Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->IsNull()) {
        ShowMessage(QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."));
        return;
    }
    // A 0 here means that the manifest is issued in the name of the load list's company, which
    // then needs a carrier registered with the same CNPJ. The lookup uses the company of the
    // combo, or 0 when none is chosen.
    if (Numero(Q_MDFe, "GERAR_CONHECIMENTO_TRANSPORTE") == 0) {
        auto q = Comando(sql::TransportadoraEmpresa);
        q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(VarIsNull(ChaveCombo()) ? 0 : ChaveCombo().toDouble());
        q->Open();
        if (q->IsEmpty()) {
            ShowMessage(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"") +
                        Texto(Q_MDFe, "CODIGO_TRANSPORTADORA") + QStringLiteral(" - ") +
                        Texto(Q_MDFe, "NOME_TRANSPORTADORA") +
                        QStringLiteral("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
                                       "encontrada uma transportadora com o mesmo CNPJ cadastrado."));
            return;
        }
    }
    auto q = Comando(sql::FaturarMDFeRomaneio);
    q->ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(Numero(Q_MDFe, "SEQUENCIAL_ROMANEIO"));
    // Opening the statement is what generates the manifest. The search then runs again, so the row
    // no longer shows as lacking one.
    q->Open();
    MessageDlg(QStringLiteral("Operação concluída."), mtInformation, mbOKOnly);
    b_executaClick(this);
}

// The entry at index 6 is the one with free dates: it shows the date panel and waits for the user
// to fill it in. The other periods hide the panel and search at once. The test is by position, so
// inserting an entry before it means changing the number here.
void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject*) {
    if (comboPeriodoMDfe->ItemIndex() == 6) {
        pnDataMDFe->SetVisible(true);
        if (DataIniMDFe->CanFocus()) DataIniMDFe->SetFocus();
        return;
    }
    pnDataMDFe->SetVisible(false);
    if (comboPeriodoMDfe->CanFocus()) comboPeriodoMDfe->SetFocus();
    b_executaClick(this);
}

} // namespace kaldo
