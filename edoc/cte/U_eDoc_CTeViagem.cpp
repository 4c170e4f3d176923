// The Viagem tab's own actions: the undo of the CT-e invoicing ("Desfazer
// Manifestação") and the remarks of a CT-e in typing; the export of the
// load-list grid and the display formats of the CT-e grids.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

void TF_eDoc::montarViagemDocumentos() {
    montarCartaFrete();
    montarComprovantes();
    montarAbastecimento();
    // The new buttons go into the panel that holds btnAverbarSeguro, so that button must already
    // have its parent here.
    TWinControl* painel = btnAverbarSeguro->Parent();
    // The pointer is taken by reference so that the form's own member is set. The form is the
    // owner and frees the buttons.
    auto botao = [&](TBitBtn*& b, const QString& nome, const QString& caption, int left, int largura) {
        b = new TBitBtn(this);
        b->SetName(nome);
        b->SetParent(painel);
        b->SetCaption(caption);
        b->SetBounds(left, 4, largura, 25);
    };
    // Positions are fixed by hand: this button starts at 118 and is 140 wide, ending at 258, which
    // leaves 4 before the next at 262. A longer caption means moving its neighbour.
    botao(btnDesfazerFaturamentoCTe, QStringLiteral("btnDesfazerFaturamentoCTe"), QStringLiteral("Desfazer Manifestação"),
          118, 140);
    botao(btnObservacoesViagem, QStringLiteral("btnObservacoesViagem"), QStringLiteral("Observações"), 262, 90);
    btnDesfazerFaturamentoCTe->OnClick = Method(this, &TF_eDoc::btnDesfazerFaturamentoCTeClick);
    btnObservacoesViagem->OnClick = Method(this, &TF_eDoc::btnObservacoesViagemClick);
    // Beside the free row of the action buttons and the selection buttons.
    btnComprovante->SetBounds(487, 94, 90, 25);
    // The parent is changed before the bounds, since those count from the corner of the new panel.
    btnExportaRomaneioExcel->SetParent(pnlSelecao);
    btnExportaRomaneioExcel->SetBounds(350, 2, 100, 24);
    btnExportaRomaneioExcel->OnClick = Method(this, &TF_eDoc::btnExportaRomaneioExcelClick);
    btnComprovante->OnClick = Method(this, &TF_eDoc::btnComprovanteClick);
    btnComprovantePy->OnClick = Method(this, &TF_eDoc::btnComprovanteClick);
    // One handler serves the three queries and takes the place of an AfterOpen set on them
    // earlier.
    for (TQuery* q : {Q_Cte, Q_Viagem, Q_ViagemCteNfe}) q->AfterOpen = Method(this, &TF_eDoc::formatosCTeAfterOpen);
}

void TF_eDoc::formatosCTeAfterOpen(TDataSet* DataSet) {
    // The three queries need not have all of these fields: a name that is not found, or a field
    // that is not numeric, gives a null pointer and is skipped. 1234.5 is shown with a thousands
    // separator and two decimals.
    for (const char* c : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_PREST_SERVICO_TOTAL"})
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("#,0.00"));
}

// ---------------------------------------------------------------- undo of the CT-e invoicing

void TF_eDoc::desfaturarCTe(double id_cte_viagem, double id_cte) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The routine is chosen by the state of this query, not by the arguments. When it is open with
    // rows, the load list version runs and id_cte_viagem goes unused.
    const bool romaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty();
    if (romaneio) {
        q.SQL().SetText(QStringLiteral("SELECT KALDO_FIS_PKG_CTE.DESFATURAR_CTE_ROMANEIO(0, :ID_CTE)"));
    } else {
        q.SQL().SetText(QStringLiteral("SELECT KALDO_FIS_PKG_CTE.DESFATURAR_CTE(:ID_CTE_VIAGEM, :ID_CTE)"));
        // Bound only in this branch, because the other statement has no such parameter.
        q.ParamByName(QStringLiteral("ID_CTE_VIAGEM")).SetAsFloat(id_cte_viagem);
    }
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    // The block commits: each CT-e undone stays undone.
    TDatabase* base = DatabaseByName(QStringLiteral("Data_Base"));
    // A transaction is started only if none is open, but the Commit below runs either way. Work
    // the caller had pending in an open transaction is therefore committed along with this undo.
    const bool propria = !base->InTransaction();
    if (propria) base->StartTransaction();
    try {
        q.ExecSQL();
        base->Commit();
    } catch (...) {
        // Commit is inside the try as well, so a failure can arrive with the transaction already
        // ended; the test avoids rolling back what is no longer there.
        if (base->InTransaction()) base->Rollback();
        throw;
    }
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TObject*) {
    VerificaPermissaoCTe();
    verificaSelecaoFaturamento(selecionarCTe());
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mtConfirmation, mbYesNo) != mrYes)
        Abort();
    // Reached only after a yes, so a refusal leaves the buttons as they were.
    habilitarBotoes(false, false);
    TQuery* q = dynamic_cast<TQuery*>(queryAbaAtiva());
    // The ticked rows first: each undo commits, and the grid is read once. The
    // trip is the Viagem grid's current row as each row is read (on that tab,
    // the row itself).
    std::vector<std::pair<double, double>> ctes;
    // Each pair holds the trip first and the CT-e second, the order desfaturarCTe expects. The
    // trip is 0 when the Viagem query is closed or empty.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("sel"))->AsInteger() == 1)
            ctes.emplace_back(Q_Viagem->Active() && !Q_Viagem->IsEmpty()
                                  ? Q_Viagem->FieldByName(QStringLiteral("id_cte_viagem"))->AsFloat()
                                  : 0,
                              q->FieldByName(QStringLiteral("id_cte"))->AsFloat());
    try {
        // Stops at the first failure. If the third of five fails, the first two stay undone and
        // the last two are not tried.
        for (const auto& [viagem, id] : ctes) desfaturarCTe(viagem, id);
    } catch (...) {
        // Restores the buttons and the selection before passing the error on, since some of the
        // CT-e may already have changed.
        habilitarBotoes(true, false);
        reselecionarCTe(selecionarCTe());
        throw;
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOKOnly);
    reselecionarDocumentos(selecionarNFe());
    habilitarBotoes(true, false);
}

// ---------------------------------------------------------------- remarks of a CT-e

void TF_eDoc::btnObservacoesViagemClick(TObject*) {
    TQuery* selecao = selecionarCTe();
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Selecione um conhecimento para prosseguir!"), mtWarning, mbOKOnly);
        Abort();
    }
    // The whole selection is checked before anything is opened: one CT-e in a situation other than
    // D refuses them all.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("D")) {
            MessageDlg(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"),
                       mtWarning, mbOKOnly);
            Abort();
        }
    // The check left the query past its last row. Going back to the first makes its id the one
    // bound below, so the dialog opens on that CT-e.
    selecao->First();
    Q_Observacoes->Close();
    // The query takes the id of a note, a CT-e or an MDF-e; the two kinds not wanted here are
    // given 0.
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(0);
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(selecao->FieldByName(QStringLiteral("id_cte"))->AsFloat());
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(0);
    Q_Observacoes->Open();
    F_eDocObservacao = CreateForm<TF_eDocObservacao>(this);
    // Frees the form on every way out, an exception from ShowModal included, and clears the global
    // pointer so that it does not keep pointing at a deleted form.
    struct Libera {
        ~Libera() {
            delete F_eDocObservacao;
            F_eDocObservacao = nullptr;
        }
    } libera;
    F_eDocObservacao->ShowModal();
}

// ---------------------------------------------------------------- documents of the selected CT-e

void TF_eDoc::imprimirDocumentosTransporte() {
    try {
        // The list is emptied first so that ids of an earlier run do not mix with the present
        // selection. Both calls must use the same number. If filling it fails with an ordinary
        // exception, the dialog still opens.
        LimpaClausulaIn(16);
        TQuery* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            InsereClausulaIn(16, selecao->FieldByName(QStringLiteral("id_cte"))->Value());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
    }
    // The letters of an earlier run are not this run's: their notes were made then.
    Q_CartaFrete->Close();
    Q_CartaFreteImpressa->Close();
    // Created without an owner, so the guard below is what deletes it.
    F_eDocImpressaoDocumentos = CreateForm<TF_eDocImpressaoDocumentos>(nullptr);
    struct Libera {
        ~Libera() {
            delete F_eDocImpressaoDocumentos;
            F_eDocImpressaoDocumentos = nullptr;
        }
    } libera;
    F_eDocImpressaoDocumentos->ShowModal();
    // Runs once the dialog has closed, whatever its result, and while the form still exists; an
    // exception from ShowModal skips it.
    geraNotaEntradaCartaFrete();
}

// ---------------------------------------------------------------- spreadsheet of the load lists

void TF_eDoc::btnExportaRomaneioExcelClick(TObject*) {
    // Does nothing, and shows no message, when the load list is closed or has no rows.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) ExportaGridExcel(cxGridRomaneio);
}

} // namespace kaldo
