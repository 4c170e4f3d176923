// The centre's print panel for companies that print their notes on
// pre-printed forms: printing with the layout of each note's category, the
// cancellation of printed notes, and the Romaneio tab's commitment term.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "edoc/U_eDoc_Formulario_SQL.h"
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "edoc/dialogs/U_LayoutNotaFiscal.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocValidaNumeroNota.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportTemplate.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

TDatabase* BaseFormulario() { return DatabaseByName(QStringLiteral("Data_Base")); }

// `left` is relative to the group box. Two buttons at 9 and 98 leave 4 pixels between them (9 + 85
// = 94) and end at 183, which gives the same margin of 9 in a group 192 wide.
TBitBtn* BotaoPainel(TF_eDoc* f, TWinControl* pai, const QString& nome, const QString& caption, int left) {
    auto* b = new TBitBtn(f);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetCaption(caption);
    b->SetBounds(left, 16, 85, 25);
    return b;
}

// The caller chooses left and width so that groups do not overlap: the first ends at 270 + 103 =
// 373 and the next starts at 380.
TGroupBox* GrupoPainel(TF_eDoc* f, const QString& nome, const QString& caption, int left, int width) {
    auto* g = new TGroupBox(f);
    g->SetName(nome);
    g->SetParent(f->Pnl_Impressao);
    g->SetCaption(caption);
    g->SetBounds(left, 2, width, 48);
    return g;
}

} // namespace

// Adds the print panel's groups and the three queries that form printing needs. It must run before
// any of the print handlers, which use those queries without checking them. Pnl_Impressao,
// btnDocumentosPy and btnTermoCompromisso have to exist already, since they are used here without
// being created.
void TF_eDoc::criarPainelImpressao() {
    Pnl_Impressao->SetHeight(54);
    GroupOperacoesPy = GrupoPainel(this, QStringLiteral("GroupOperacoesPy"), QStringLiteral("Operações"), 270, 103);
    btnImprimeNota = BotaoPainel(this, GroupOperacoesPy, QStringLiteral("btnImprimeNota"), QStringLiteral("Imprime"), 9);
    GroupCancelamentoPy =
        GrupoPainel(this, QStringLiteral("GroupCancelamentoPy"), QStringLiteral("Cancelamento"), 380, 192);
    BtnCancelaIntegral =
        BotaoPainel(this, GroupCancelamentoPy, QStringLiteral("BtnCancelaIntegral"), QStringLiteral("Integral"), 9);
    BtnCancelaFormulario =
        BotaoPainel(this, GroupCancelamentoPy, QStringLiteral("BtnCancelaFormulario"), QStringLiteral("Formulário"), 98);
    GroupExtrasPy = GrupoPainel(this, QStringLiteral("GroupExtrasPy"), QStringLiteral("Extras"), 579, 192);
    btnComprovantePy =
        BotaoPainel(this, GroupExtrasPy, QStringLiteral("btnComprovantePy"), QStringLiteral("Comprovante"), 9);
    // An existing button is moved into the new group rather than created again, so its bounds are
    // now relative to that group.
    btnDocumentosPy->SetParent(GroupExtrasPy);
    btnDocumentosPy->SetBounds(98, 16, 85, 25);
    btnImprimeNota->OnClick = Method(this, &TF_eDoc::btnImprimeNotaClick);
    BtnCancelaIntegral->OnClick = Method(this, &TF_eDoc::BtnCancelaIntegralClick);
    BtnCancelaFormulario->OnClick = Method(this, &TF_eDoc::BtnCancelaFormularioClick);
    btnTermoCompromisso->OnClick = Method(this, &TF_eDoc::btnTermoCompromissoClick);

    Q_NotaFiscal = new TQuery(this);
    Q_NotaFiscal->SetName(QStringLiteral("Q_NotaFiscal"));
    Q_NotaFiscal->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_NotaFiscal->SQL().SetText(sql::kFormularioNotaFiscal);
    // Links items to notes: each time the note query lands on a row, the item query is run again
    // for it.
    Q_NotaFiscal->AfterScroll = Method(this, &TF_eDoc::Q_NotaFiscalAfterScroll);
    Q_ItemNota = new TQuery(this);
    Q_ItemNota->SetName(QStringLiteral("Q_ItemNota"));
    Q_ItemNota->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ItemNota->SQL().SetText(sql::kFormularioItemNota);
    ppQ_Reports = new TQuery(this);
    ppQ_Reports->SetName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    ppQ_Reports->SQL().SetText(QStringLiteral(R"(SELECT *
  FROM KALDO_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL)"));
}

// ---------------------------------------------------------------- printing

void TF_eDoc::btnImprimeNotaClick(TObject*) { imprimirNotasFormulario(selecionarNFe()); }

// Counts by walking the query, which leaves the cursor at the end, so the caller has to go back to
// the first row. Fifty notes pass and 51 are refused at once. An empty selection is reported but
// the situation check still runs. That check reads the ids from clause list 1 and not from
// `query`, so the list must already hold the same selection.
bool TF_eDoc::validarSelecaoImpressao(TQuery* query) {
    bool ok = true;
    int notas = 0;
    for (query->First(); !query->Eof(); query->Next()) ++notas;
    if (notas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOKOnly);
        ok = false;
    }
    if (notas >= 51) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), mtWarning, mbOKOnly);
        return false;
    }
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The COALESCE makes a note with no situation count as not being D. A plain comparison with
    // NULL would be neither true nor false, and such a note would go uncounted.
    q.SQL().SetText(QStringLiteral(R"(SELECT COUNT(*) QTDE
  FROM KALDO_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND COALESCE(NF.SITUACAO, ' ') <> 'D')"));
    q.Open();
    if (q.Fields()[0]->AsInteger() > 0) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), mtWarning, mbOKOnly);
        ok = false;
    }
    return ok;
}

// The layout form is created just to call its paper setup and is not shown here. The local struct
// deletes it even if that call throws.
void TF_eDoc::AtribuiPropriedadesImpressora() {
    auto* f = CreateForm<TF_LayoutNotaFiscal>(this);
    struct Libera {
        TF_LayoutNotaFiscal* f;
        ~Libera() { delete f; }
    } libera{f};
    f->SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Each note gets a fresh report, so no band of the previous note's layout is carried over. The old
// one is deleted first, which also frees its name under the same owner; on the first call the
// pointer may be null and the delete does nothing.
void TF_eDoc::CriaNovoReport() {
    delete CurrentReport;
    CurrentReport = new TReport(this);
    CurrentReport->SetName(QStringLiteral("CurrentReport"));
    if (!Q_UsuarioPreferencias->Active()) carregarPreferenciasImpressao();
    const QString impressora = Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty()
                                   ? Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA"))->AsString().trimmed()
                                   : QString();
    // With no printer in the user's preferences, the report keeps its default one.
    if (!impressora.isEmpty()) CurrentReport->SetPrinterName(impressora);
}

// Deletes the sources by name, and a name that is not found gives a null pointer, which delete
// ignores. It has to run before criarPipelinesNota, because an owner in the VCL cannot hold two
// components of the same name. The queries behind the sources are kept.
void TF_eDoc::removerPipelinesNota() {
    for (const char* nome : {"DS_NotaFiscal", "DS_ItemNota", "RBpp_NotaFiscal", "RBpp_ItemNota"})
        delete FindComponent(QString::fromLatin1(nome));
}

// Opening the note query fires its scroll event, which in turn opens the item query, so both have
// data when the sources are attached. The item query therefore needs no call of its own here.
void TF_eDoc::criarPipelinesNota(double id_nota_fiscal) {
    Q_NotaFiscal->Close();
    Q_NotaFiscal->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    Q_NotaFiscal->Open();
    auto fonte = [this](const char* ds, const char* pp, TDataSet* q) {
        auto* d = new TDataSource(this);
        d->SetName(QString::fromLatin1(ds));
        d->SetDataSet(q);
        auto* p = new TDataSource(this);   // the pipeline the layouts name
        p->SetName(QString::fromLatin1(pp));
        p->SetDataSet(q);
    };
    fonte("DS_NotaFiscal", "RBpp_NotaFiscal", Q_NotaFiscal);
    fonte("DS_ItemNota", "RBpp_ItemNota", Q_ItemNota);
}

// Closes before changing the parameter so that the items are read again for the current note.
void TF_eDoc::Q_NotaFiscalAfterScroll(TDataSet*) {
    Q_ItemNota->Close();
    Q_ItemNota->ParamByName(QStringLiteral("id_nota_fiscal"))
        .SetValue(Q_NotaFiscal->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
    Q_ItemNota->Open();
}

// Moves the note to situation A once it is printed, after which validarSelecaoImpressao refuses
// it, as that check accepts D alone.
void TF_eDoc::setarSituacaoNotaImpressa(double id_nota_fiscal) {
    try {
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("ID_NOTA_FISCAL"), ptInput).SetAsFloat(id_nota_fiscal);
        BaseFormulario()->Execute(QStringLiteral(R"(UPDATE KALDO_NFE.NOTA_FISCAL
   SET SITUACAO = 'A'
 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"),
                                  &p);
        BaseFormulario()->CommitPoint();
    } catch (const EAbort&) {
        // EAbort derives from Exception, so it must be caught first; otherwise a silent abort
        // would be wrapped into an error message.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + QStringLiteral("\r") +
                        e.Message());
    }
}

// Validates the selection, has the user confirm the form number, then prints the notes one at a
// time, each with the layout of its category. An error ends the run: if the second of three notes
// has no layout, the first stays printed and marked A, the second is reported and the third is not
// reached.
void TF_eDoc::imprimirNotasFormulario(TQuery* query) {
    try {
        struct Reseleciona {
            TF_eDoc* f;
            TQuery* q;
            // Runs on every way out, including a refused check or a cancelled dialog. Its errors
            // are swallowed because an exception leaving a destructor would end the program.
            ~Reseleciona() {
                try {
                    f->reselecionarDocumentos(q);
                } catch (...) {
                }
            }
        } reseleciona{this, query};
        if (!validarSelecaoImpressao(query)) return;
        AtribuiPropriedadesImpressora();
        query->First();
        auto* dlg = CreateForm<TF_eDocValidaNumeroNota>(this);
        struct Libera {
            TF_eDocValidaNumeroNota* d;
            ~Libera() { delete d; }
        } libera{dlg};
        // The dialog starts from the number of the first selected note. Anything but OK returns
        // before a page is printed.
        dlg->v_numero_nota = query->FieldByName(QStringLiteral("numero_documento"))->AsFloat();
        if (dlg->ShowModal() != mrOk) return;
        for (query->First(); !query->Eof(); query->Next()) {
            const double id = query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
            // The order of these three calls matters: the old report goes first, then the sources
            // it may still refer to, and then the sources for this note are created under the
            // freed names.
            CriaNovoReport();
            removerPipelinesNota();
            criarPipelinesNota(id);
            const double layout = Q_NotaFiscal->FieldByName(QStringLiteral("id_layout_nota_fiscal"))->AsFloat();
            // A missing layout reads as 0 and is caught here. The user is told at once, and the
            // abort then ends the run without a second message in the log.
            if (layout <= 0) {
                MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ") +
                               Q_NotaFiscal->FieldByName(QStringLiteral("desc_categoria"))->AsString() +
                               QStringLiteral("! Por favor, verifique!"),
                           mtError, mbOKOnly);
                Abort();
            }
            ppQ_Reports->Close();
            ppQ_Reports->ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).SetAsFloat(layout);
            ppQ_Reports->Open();
            // A layout of another format is refused and left as stored.
            const TReportTemplate t = TemplateFromJson(ppQ_Reports->FieldByName(QStringLiteral("LAYOUT"))->AsBytes());
            TTemplateBinding binding;
            // The names must be exactly those the stored templates use, as they are how a
            // template's fields find their query.
            binding.Pipelines = {{QStringLiteral("RBpp_NotaFiscal"), Q_NotaFiscal},
                                 {QStringLiteral("RBpp_ItemNota"), Q_ItemNota}};
            BuildReportFromTemplate(t, *CurrentReport, binding);
            CurrentReport->SetTitle(ppQ_Reports->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            CurrentReport->SetDeviceType(TReportDevice::Printer);
            // Printing goes straight to the printer, so a batch is not interrupted by a dialog for
            // each note.
            CurrentReport->SetShowPrintDialog(false);
            CurrentReport->Print();
            // Marked after Print returns, so a note whose printing throws stays in D and can be
            // selected again.
            setarSituacaoNotaImpressa(id);
        }
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // Shown once on the progress log, never swallowed.
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- cancelling

void TF_eDoc::BtnCancelaIntegralClick(TObject*) { cancelarImpressao(0); }
// The 1 or 0 is passed on as F_eDocCancelamento->imprime and is the one difference between the two
// cancel buttons.
void TF_eDoc::BtnCancelaFormularioClick(TObject*) { cancelarImpressao(1); }

// The prompt and the work are handed to cancelarNotasSelecionadas, and the work is the callback.
// The local struct enables the print controls again on every exit, whether or not the callback
// ran.
void TF_eDoc::cancelarImpressao(int pImprime) {
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitaControlesImpressao(true, false); }
    } reabilita{this};
    cancelarNotasSelecionadas(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), [this, pImprime](TQuery*) {
        F_eDocCancelamento->imprime = pImprime;
        // The justification and the confirmation are cleared before gerenciaCancelamento, so an
        // answer given for an earlier cancellation cannot count for this one.
        vJustificativa.clear();
        vConfirmaCancelamento = false;
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(selecionarNFe());
        // The cancellation group is shown only after a confirmed cancellation and while the NF-e
        // tab is visible.
        if (vConfirmaCancelamento && TabSheetNFe->TabVisible()) {
            GroupCancelamento->SetVisible(true);
            GroupCancelamento->SetHeight(50);
        }
    }, true);
}

// ---------------------------------------------------------------- commitment term

void TF_eDoc::btnTermoCompromissoClick(TObject*) {
    // The parameters are loaded on first use, for the company of the active tab, and an already
    // open query is used as it is.
    if (!Q_ParametrosVendas->Active()) abrirParametrosVendas(empresaAbaAtiva());
    TField* documento = Q_ParametrosVendas->FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
    if (Q_ParametrosVendas->IsEmpty() || documento->IsNull()) {
        MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                  "Parâmetros Comerciais aba Faturamento. Verifique!"),
                   mtWarning, mbOKOnly);
        Abort();
    }
    // Called for its effect, with the returned query ignored: the SQL below takes the notes from
    // clause list 1.
    selecionarNFe();
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // DISTINCT, because several selected notes may belong to the same romaneio and the term should
    // list it once.
    q.SQL().SetText(QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO ") +
                    QStringLiteral("  FROM KALDO_MAT.NOTA_SAIDA NS ") +
                    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1) ") +
                    QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"));
    q.Open();
    QStringList romaneios;
    for (q.First(); !q.Eof(); q.Next()) romaneios << q.Fields()[0]->AsString();
    // With no outgoing note behind the selection there is nothing to print, and the click ends
    // without a message.
    if (romaneios.isEmpty()) return;
    auto* f = CreateForm<TF_ImprimeDocumento>(Application);
    F_ImprimeDocumento = f;
    // Deletes the form when the handler ends, also when printing throws.
    struct Libera {
        TF_ImprimeDocumento* f;
        ~Libera() { delete f; }
    } libera{f};
    // All the numbers travel in a single text parameter, one per line: romaneios 10 and 12 become
    // "10", a line break and "12".
    TParams params;
    params.CreateParam(ftString, QStringLiteral("SEQUENCIAL_ROMANEIO"), ptInput)
        .SetAsString(romaneios.join(QStringLiteral("\r\n")));
    // The document id is read from the parameter query here, so that query has to stay open until
    // this call.
    f->ImprimeDocumentoSemTela(params, f->B_Visualiza, documento->AsFloat());
}

} // namespace kaldo
