// The centre's frame: the NF-e side's entry points, the active tab's query,
// row selection and the selection lists, the progress log, button enabling.
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

namespace kaldo {

using namespace vcl;

namespace {

const char* kNenhumDocumento = "Nenhum documento eletrônico (Próprio) a ser gerenciado";

bool Pais5860() {
    const Variant v = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return !VarIsNull(v) && v.toDouble() == 5860;
}

// Clears a selection list whatever way the entry point ends.
class LimpaNoFim {
public:
    explicit LimpaNoFim(int chave) : chave_(chave) {}
    ~LimpaNoFim() {
        try {
            LimpaClausulaIn(chave_);
        } catch (...) {
        }
    }

private:
    int chave_;
};

} // namespace

bool TF_eDoc::abaMostrando(TTabSheet* aba) const {
    return aba->TabVisible() && PageControl1->ActivePage() == aba;
}

bool TF_eDoc::tipoCTeAtivo() const { return TabSheetCTe->TabVisible() || abaMostrando(TabSheetViagem); }

void TF_eDoc::naoDisponivel(const QString& tipo) { throw Exception(tipo + QStringLiteral(" não disponível nesta versão")); }

TQuery* TF_eDoc::queryAbaAtiva() {
    // The Viagem tab of a load list sits beside the Romaneio tab.
    if (abaMostrando(TabSheetViagem)) return Q_Viagem;
    // So does the MDFe tab of a load list or trip.
    if (abaMDFeAtiva()) return Q_MDFe;
    if (TabSheetNFe->TabVisible()) return Q_NFe;
    if (TabSheetRomaneio->TabVisible()) return Q_Romaneio;
    if (TabSheetOrdemCompra->TabVisible()) return Q_OrdemCompra;
    if (TabSheetCTe->TabVisible()) return Q_Cte;
    if (TabSheetViagem->TabVisible()) return Q_Viagem;
    if (TabSheetNFSe->TabVisible()) return Q_NFSe;
    if (TabSheetMDFe->TabVisible()) return Q_MDFe;
    if (TabSheetDFe->TabVisible() && vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo")) return Q_NotasDestinadas;
    return nullptr;
}

bool TF_eDoc::documentoImportado() const {
    return vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo") && Q_NotasDestinadas->Active() &&
           !Q_NotasDestinadas->IsEmpty() && Q_NotasDestinadas->FieldByName(QStringLiteral("Importada"))->AsInteger() == 1;
}

TcxGridDBTableView* TF_eDoc::gridAtiva(TcxGridDBTableView* view) {
    if (abaMostrando(TabSheetViagem)) return cxGridDBTViagem;
    if (abaMDFeAtiva()) return cxGridDBTVMDFe;
    if (TabSheetNFe->TabVisible()) return nullptr;
    if (TabSheetOrdemCompra->TabVisible()) return DBTVOrdemCompra;
    if (TabSheetRomaneio->TabVisible()) return DBTVRomaneio;
    return view;
}

void TF_eDoc::mostrarSomenteAba(TTabSheet* aba) {
    for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == aba);
    PageControl1->SetActivePage(aba);
}

void TF_eDoc::telaSomenteImpressao() {
    Panel1->SetVisible(false);
    pnlVerificaCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    SetHeight(607 - Panel1->Height());
    BtnCancelaFormulario->SetEnabled(false);
}

void TF_eDoc::telaServidor(int altura) {
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(altura);
}

void TF_eDoc::Q_RomaneioAfterOpen(TDataSet*) {
    v_sequencial_romaneio_selecionado =
        Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->AsFloat();
}

// The server settings, certificate and reasons of a company that uses NF-e.
static void PrepararServidor(TF_eDoc* f, int altura) {
    f->pnlVerificaCertificado->SetVisible(true);
    f->configurarParametrosEDoc(Variant());
    // With the settings refused there is no server to ask: its message was shown.
    if (!f->ServerURL.isEmpty()) f->VerificaVencimentoCertificado(QStringLiteral("nfe"));
    f->carregarMotivosContingencia(f->Q_Parametros->IsEmpty()
                                       ? QString()
                                       : f->Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    f->Panel1->SetVisible(true);
    f->Pnl_Impressao->SetVisible(false);
    f->SetHeight(altura);
}

void TF_eDoc::gerenciarRomaneio() {
    LimpaNoFim limpa(14);
    mostrarSomenteAba(TabSheetRomaneio);
    pnlSelecao->SetVisible(true);
    btnObservacoesRomaneio->SetVisible(true);
    btnDesfazer->SetVisible(true);
    btnExportaRomaneioExcel->SetVisible(true);
    btnComprovante->SetVisible(true);
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    const Variant empresa = empresaAbaAtiva();
    abrirParametros(empresa);
    abrirParametrosVendas(empresa);
    if (Q_Romaneio->IsEmpty()) return;
    if (Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() != 1)
        telaSomenteImpressao();
    else
        PrepararServidor(this, 600);
    // The trip of the first load list; the grid's scrolling follows the others.
    verificarViagemRomaneio(v_sequencial_romaneio_selecionado);
    verificarMDFeViagem(v_sequencial_romaneio_selecionado, 0);
    carregarModosEmissaoNFe();
    ShowModal();
}

// The NFe tab of one own note: its cancellation group, the server or print-only layout, the guide flag.
void TF_eDoc::abrirNFeGerenciada(int id_nota_fiscal) {
    const Variant empresa = empresaAbaAtiva();
    abrirParametros(empresa);
    abrirParametrosVendas(empresa);
    GroupCancelamento->SetVisible(Q_NFe->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("C"));
    lblProtocoloCancelamento->SetCaption(Q_NFe->FieldByName(QStringLiteral("protocolo_cancelamento"))->AsString());
    if (Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() != 1)
        telaSomenteImpressao();
    else
        PrepararServidor(this, 605);
    if (Q_NFe->FieldByName(QStringLiteral("origem"))->AsString() == QLatin1String("FE")) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("SELECT a.id_ordem_compra_gado FROM KALDO_PEC.ACERTO_NOTA_FISCAL an"));
        q.SQL().Add(QStringLiteral("  JOIN KALDO_PEC.ACERTO a ON a.id_acerto = an.id_acerto WHERE an.id_nota_fiscal = :id_nota_fiscal"));
        q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
        q.Open();
        if (!q.IsEmpty())
            V_ExistGuiaRecolhimento =
                possuiGuiaRecolhimentoICMS(q.FieldByName(QStringLiteral("id_ordem_compra_gado"))->AsFloat(),
                                           empresa.toDouble())
                    ? 1
                    : 0;
    }
    carregarModosEmissaoNFe();
}

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
    TNFe resultado;
    mostrarSomenteAba(TabSheetNFe);
    btnComprovante->SetVisible(true);
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    if (vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo")) {
        Q_NotasDestinadas->Close();
        Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    if (documentoImportado()) {
        // The DF-e tab in place of the NFe tab: the document can only be seen, printed or exported.
        mostrarSomenteAba(TabSheetDFe);
        btnComprovante->SetVisible(false);
        comboModo->SetEnabled(false);
        for (TBitBtn* b : {btnEnvia, btnResolve, btnCancela, btnReenvia, btnInutiliza, btnEncerra})
            b->SetVisible(false);
        LblDanfeDacte->SetLeft(14);
        LblDanfeDacte->SetVisible(true);
        btnPreview->SetLeft(11);
        btnImprime->SetLeft(90);
        btnExporta->SetLeft(169);
        btnExporta->SetWidth(75);
        for (TBitBtn* b : {btnPreview, btnImprime, btnExporta}) b->SetVisible(true);
        const bool cte = Q_NotasDestinadas->FieldByName(QStringLiteral("especie"))->AsString() == QLatin1String("CTE");
        LblDanfeDacte->SetCaption(cte ? QStringLiteral("DACTE") : QStringLiteral("DANFE"));
        TabSheetDFe->SetCaption(cte ? QStringLiteral(" CTe ") : QStringLiteral(" NFe "));
        const Variant empresa = empresaAbaAtiva();
        abrirParametros(empresa);
        abrirParametrosVendas(empresa);
        if (Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() == 1) {
            configurarParametrosEDoc(Variant());
            SetHeight(531);
        }
    } else {
        if (Q_NFe->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumDocumento), mtWarning, mbOKOnly);
            return resultado;
        }
        abrirNFeGerenciada(id_nota_fiscal);
    }
    ShowModal();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT id_nota_fiscal, situacao, substr(KALDO_NFE.DESCRICAO_SITUACAO(situacao), 1, 100) SITUACAO_NOTA"));
    q.SQL().Add(QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL WHERE id_nota_fiscal = :id_nota_fiscal"));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
    q.Open();
    if (!q.IsEmpty()) {
        resultado.id_nota = q.FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
        resultado.situacao = q.FieldByName(QStringLiteral("situacao"))->AsString();
        resultado.descricao_situacao = q.FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString();
    }
    return resultado;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
    struct Zera {
        TF_eDoc* f;
        ~Zera() {
            f->V_ValidaSigSifApuracaoFechamentoAbate = 0;
            f->V_ExistGuiaRecolhimento = 0;
        }
    } zera{this};
    mostrarSomenteAba(TabSheetOrdemCompra);
    btnObservacoesCompraGado->SetVisible(true);
    if (auto* c = DBTVOrdemCompra->DataController()->GetItemByFieldName(QStringLiteral("ID_NOTA_FISCAL"))) c->SetVisible(false);
    pnlSelecao->SetVisible(true);
    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName(QStringLiteral("id_ordem_compra_gado")).SetAsInteger(id_ordem_compra);
    Q_OrdemCompra->Open();
    if (Q_OrdemCompra->IsEmpty()) {
        MessageDlg(QString::fromUtf8(kNenhumDocumento), mtWarning, mbOKOnly);
        return;
    }
    const Variant empresa = empresaAbaAtiva();
    abrirParametros(empresa);
    abrirParametrosVendas(empresa);
    PrepararServidor(this, 600);
    V_ValidaSigSifApuracaoFechamentoAbate = possuiApuracaoSIGSIFFechada(id_ordem_compra) ? 1 : 0;
    V_ExistGuiaRecolhimento = possuiGuiaRecolhimentoICMS(id_ordem_compra, empresa.toDouble()) ? 1 : 0;
    carregarModosEmissaoNFe();
    ShowModal();
}

void TF_eDoc::exibirLog(const QString& texto, TColor cor) {
    RichProgresso->SelAttributes()->SetColor(cor);
    RichProgresso->SelAttributes()->SetStyle(cor != clBlack ? TFontStyles() << fsBold : TFontStyles());
    // A carriage return inside a message starts a new line of the log.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString& linha : texto.split(quebra)) RichProgresso->Lines()->Add(linha);
    if (RichProgresso->Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
    bool pais5860 = false;
    if (!loteNFe_) pais5860 = Pais5860();
    else {
        // A batch logs a line a note: its country is read once.
        if (!loteNFe_->pais5860) loteNFe_->pais5860 = Pais5860();
        pais5860 = *loteNFe_->pais5860;
    }
    if (pais5860 && !texto.isEmpty())
        MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r") +
                       texto,
                   mtWarning, mbOKOnly);
    Application->ProcessMessages();
}

TQuery* TF_eDoc::selecionarNFe() {
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    auto porView = [&](TcxGridDBTableView* v, const QString& campoId, bool reentrega) {
        TcxGridDBDataController* dc = v->DataController();
        TcxGridColumn* sel = dc->GetItemByFieldName(QStringLiteral("SEL"));
        TcxGridColumn* id = dc->GetItemByFieldName(campoId);
        TcxGridColumn* re = reentrega ? dc->GetItemByFieldName(QStringLiteral("REENTREGA")) : nullptr;
        if (reentrega) V_QtdeReentradaSelecionado = 0;
        QList<Variant> ids;
        for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
            const int r = dc->FilteredRecordIndex(i);
            if (VarToStr(dc->Values(r, sel->Index())) != QLatin1String("1")) continue;
            ids << dc->Values(r, id->Index());
            if (re && VarToStr(dc->Values(r, re->Index())) == QLatin1String("Sim")) ++V_QtdeReentradaSelecionado;
        }
        InsereClausulaIn(1, ids);
    };
    if (TabSheetNFe->TabVisible()) {
        if (Q_NFe->Active() && !Q_NFe->IsEmpty())
            InsereClausulaIn(1, Q_NFe->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
    } else if (TabSheetNFSe->TabVisible()) {
        // The current note and its receivable title.
        if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) {
            InsereClausulaIn(1, Q_NFSe->FieldByName(QStringLiteral("id"))->Value());
            if (!Q_NFSe->FieldByName(QStringLiteral("sequencial_titulo_receber"))->IsNull())
                InsereClausulaIn(10, Q_NFSe->FieldByName(QStringLiteral("sequencial_titulo_receber"))->Value());
        }
    } else if (TabSheetOrdemCompra->TabVisible()) {
        porView(DBTVOrdemCompra, QStringLiteral("ID_NOTA_FISCAL"), false);
    } else if (TabSheetRomaneio->TabVisible()) {
        porView(DBTVRomaneio, QStringLiteral("ID"), true);
    }
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

void TF_eDoc::marcarSelecao(int modo) {
    TQuery* q = nullptr;
    TcxGridDBTableView* v = nullptr;
    if (TabSheetOrdemCompra->TabVisible()) {
        q = Q_OrdemCompra;
        v = DBTVOrdemCompra;
    } else if (TabSheetRomaneio->TabVisible()) {
        q = Q_Romaneio;
        v = DBTVRomaneio;
    } else if (TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible()) {
        marcarSelecaoCTe(modo);
        return;
    } else if (TabSheetMDFe->TabVisible()) {
        if (modo == -1)
            inverterSelecaoMDFe();
        else
            marcarSelecaoMDFe(modo);
        return;
    }
    if (!q) return;
    if (modo != -1) {
        q->Close();
        q->Open();
    }
    TcxGridDBDataController* dc = v->DataController();
    TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_NOTA_FISCAL"));
    QVariantList ids;
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) ids << dc->Values(dc->FilteredRecordIndex(i), id->Index());
    const bool romaneio = q == Q_Romaneio;
    int limite = static_cast<int>(ids.size());
    if (romaneio && modo == 1 && ids.size() > 50 &&
        Application->MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
        limite = 50;
        q->DisableControls();
        try {
            for (q->First(); !q->Eof(); q->Next()) {
                q->Edit();
                q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
                q->Post();
            }
        } catch (...) {
            q->EnableControls();
            throw;
        }
        q->EnableControls();
    }
    if (romaneio) q->DisableControls();
    try {
        for (int i = 0; i < limite; ++i) {
            if (!q->Locate(QStringLiteral("ID_NOTA_FISCAL"), ids[i])) continue;
            TField* sel = q->FieldByName(QStringLiteral("SEL"));
            const int novo = modo == -1 ? (sel->AsInteger() == 1 ? 0 : 1) : modo;
            q->Edit();
            sel->SetAsInteger(novo);
            q->Post();
        }
    } catch (...) {
        if (romaneio) q->EnableControls();
        throw;
    }
    if (romaneio) q->EnableControls();
}

void TF_eDoc::b_SelecionarTodosClick(TObject*) { marcarSelecao(1); }
void TF_eDoc::b_DesmarcarTodosClick(TObject*) { marcarSelecao(0); }
void TF_eDoc::b_InverterSelecaoClick(TObject*) { marcarSelecao(-1); }

void TF_eDoc::habilitarBotoes(bool Habilitar, bool ManterExtras) {
    for (TBitBtn* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza,
                       btnEncerra, btnAtualizaStatus})
        b->SetEnabled(Habilitar);
    for (TBitBtn* b : {btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante})
        b->SetEnabled(Habilitar || ManterExtras);
}

void TF_eDoc::reselecionarDocumentos(TDataSet* dataset) {
    try {
        TQuery* q = queryAbaAtiva();
        if (!q) return;
        q->Close();
        q->Open();
        for (dataset->First(); !dataset->Eof(); dataset->Next()) {
            const Variant id = dataset->FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
            if (!q->Locate(QStringLiteral("id_nota_fiscal"), id)) continue;
            q->Edit();
            q->FieldByName(QStringLiteral("sel"))->SetAsInteger(1);
            q->Post();
            if (TabSheetNFe->TabVisible() && q->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("C"))
                GroupCancelamento->SetVisible(true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clBlack);
    }
}

void TF_eDoc::btnAtualizaStatusClick(TObject*) { consultarStatusServicoFacade(); }

void TF_eDoc::TimerAtualizaStatusTimer(TObject*) {
    btnAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(TObject*) {
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    TrataIndicadoresContingencia(forma);
}

} // namespace kaldo
