// The invoicing screen's "F&echamento" and "Fre&te": the load-list detail
// screen opened on the chosen load list, in load-list or freight mode.
#include "invoicing/screen/U_Faturamento.h"

#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Romaneio_Gravacao_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The query comes back closed: the caller binds its parameters and opens it. The unique_ptr frees
// it on every way out of the caller, including the exception raised by Abort.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// The load lists ticked in the list (the tick lives only in the cache).
int RomaneiosMarcados(TQuery* q, Variant& marcado) {
    // Counts the ticked rows and hands back the key of the first one. With rows 7 and 9 ticked it
    // returns 2 and marcado holds 7; with none ticked it returns 0 and marcado stays as the caller
    // passed it, so the count must be tested before marcado is used.
    int n = 0;
    if (!q->Active()) return 0;
    // The scan moves the cursor of the dataset shown on screen, so the position is saved and
    // restored, and the controls are disabled so they do not follow each row.
    const TBookmark b = q->GetBookmark();
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("SELECAO_EDOC"))->AsInteger() != 1) continue;
        if (n++ == 0) marcado = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value();
    }
    if (!b.IsNull()) q->GotoBookmark(b);
    q->EnableControls();
    return n;
}

} // namespace

// True when at least one order item of the load list has weight, shipped quantity or quantity to
// invoice above zero; nulls count as zero. A list that has a master is matched under the master's
// key: list 12 with master 10 is found by asking for 10, not for 12.
bool TF_Faturamento::RomaneioFaturavel(double sequencialRomaneio) {
    auto q = Consulta(QStringLiteral(" SELECT 1 FROM KALDO_ven.item_pedido ip, \n"
                                     "        KALDO_ven.pedido p, \n"
                                     "        KALDO_ven.romaneio ro \n"
                                     "  WHERE ip.sequencial_pedido = p.sequencial_pedido \n"
                                     "    AND p.sequencial_romaneio = ro.sequencial_romaneio \n"
                                     "    AND (COALESCE(ip.quantidade_peso, 0) > 0 OR COALESCE(ip.quantidade_expedido, 0) > 0 \n"
                                     "         OR COALESCE(ip.quantidade_faturar, 0) > 0) \n"
                                     "    AND COALESCE(ro.sequencial_romaneio_mestre,ro.sequencial_romaneio) = :sequencial_romaneio "));
    q->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencialRomaneio);
    q->Open();
    return !q->IsEmpty();
}

void TF_Faturamento::AbreDetalheRomaneio() {
    // The unique_ptr destroys the form on return or on an exception, although Application is also
    // its owner. Callers may therefore close and reopen Q_Romaneio as soon as this method is back.
    std::unique_ptr<TF_Faturamento_Detalhe_Romaneio> detalhe(new TF_Faturamento_Detalhe_Romaneio(Application));
    detalhe->AlteraRegistro(Q_Romaneio);
}

// Works on the ticked load list, not on the row the cursor happens to be on. Checks that fail with
// a message end in Abort, whose silent exception stops the handler, so the timer, frete and the
// parameters are still untouched at that point.
void TF_Faturamento::b_fechamentoClick(TObject*) {
    // 1
    Variant marcado;
    const int marcados = RomaneiosMarcados(Q_Romaneio, marcado);
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 2: the row found again, or nothing.
    if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), marcado)) return;
    // Key and shipping place are copied out of the row now, because the list is closed and
    // reopened further down and the key is needed to find the row again.
    const double romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
    const QString local = Q_Romaneio->FieldByName(QStringLiteral("LOCAL_EXPEDICAO"))->AsString();
    bool ok = false;
    // An empty or non-numeric modality leaves ok false and is later treated as modality 0, so it
    // takes the same freight branch as a stored "0".
    const int modalidade = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->AsString().toInt(&ok);
    if (RomaneioOrdemTransferenciaAbate(romaneio)) return;
    // 3
    if (forma_faturamento == QLatin1String("R") && local == QLatin1String("L")) {
        // Looks for one item of this load list with MODO_EMBARQUE 'L' that is not yet marked
        // EXPEDIDO; a null mark counts as not shipped. One row is enough to block the closing,
        // hence LIMIT 1.
        auto q = Consulta(QStringLiteral("SELECT /*PRG# 4405*/ 1 FROM KALDO_VEN.ITEM_PEDIDO IP "
                                         "JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
                                         "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                                         "AND COALESCE(IP.EXPEDIDO, 0) = 0 AND IP.MODO_EMBARQUE = 'L' LIMIT 1"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        if (!q->IsEmpty()) {
            MessageDlg(QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
                                      "verifique! "),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // The load list's own company parameters, as the invoice command reads them.
    ReabreParametros(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // 4
    const int m = ok ? modalidade : 0;
    // Depends on Q_Parametros having just been reopened for the load list's company. With the
    // parameter at 1, modality 0 gives freight mode at once, modality 3 only if cobrarFreteCliente
    // agrees, and modality 1 never does. With the parameter at 0 the rest is not evaluated.
    frete = Q_Parametros->Active() &&
            Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"))->AsInteger() == 1 &&
            (m == 0 || (m == 3 && cobrarFreteCliente(romaneio)));
    // 5
    Timer1->SetEnabled(false);
    if (frete) grava_romaneio = false;
    // 6
    struct Reativa {
        // The destructor calls ReativaTimer on every exit from here on, so an exception in the
        // detail screen or in the reopening cannot leave the timer stopped.
        TF_Faturamento* f;
        ~Reativa() { f->ReativaTimer(); }
    } reativa{this};
    // The screen goes before the list is read again: its controls hold the
    // list's fields.
    AbreDetalheRomaneio();
    Q_Romaneio->DisableControls();
    try {
        // Reopening reads the rows afresh and discards the cached ticks as well as the cursor
        // position, so the row is located again by the saved key. The catch enables the controls
        // before rethrowing, otherwise the grid would stay frozen after a failed reopen.
        Q_Romaneio->Close();
        Q_Romaneio->Open();
        Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
    } catch (...) {
        Q_Romaneio->EnableControls();
        throw;
    }
    Q_Romaneio->EnableControls();
    // 7
    if (RomaneioFaturavel(romaneio)) AtualizaBotoesRomaneio();
}

// Works on the current row and ignores the ticks. Freight mode is forced here without consulting
// the parameter or the modality that the closing checks.
void TF_Faturamento::b_freteClick(TObject*) {
    if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
    ReabreParametros(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    frete = true;
    grava_romaneio = false;
    Timer1->SetEnabled(false);
    // Declared after frete is set, so that both the timer and the flag are put back on success and
    // on failure alike. It runs last, once the screen's own company parameters have been requested
    // again.
    struct Fim {
        TF_Faturamento* f;
        ~Fim() {
            f->ReativaTimer();
            f->frete = false;
        }
    } fim{this};
    // The detail reads the load list's company; the timer and the rest of
    // the screen read the screen's own again afterwards.
    try {
        AbreDetalheRomaneio();
    } catch (...) {
        try {
            ReabreParametros(EmpresaEmUso());
        } catch (...) {
            // The detail's failure is the one to report.
        }
        throw;
    }
    ReabreParametros(EmpresaEmUso());
    // The list was not reopened, so the current row still supplies the key. Both the button and
    // its menu item take the result, and are disabled when nothing can be invoiced.
    const bool faturavel = RomaneioFaturavel(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    b_faturar->SetEnabled(faturavel);
    Faturar1->SetEnabled(faturavel);
}

void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TObject*) { grava_romaneio = false; }

// Sets the UPDATE text and decides row by row what is written when cached changes are applied. The
// handler captures this, so the form must outlive any use of it by Q_Romaneio.
void TF_Faturamento::PreparaGravacaoRomaneio() {
    Upd_Romaneio->ModifySQL().SetText(QString::fromUtf8(detalhe_romaneio_sql::UpdRomaneio));
    Q_Romaneio->OnUpdateRecord = [this](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) {
        // Ticks live only in the cache: a row whose only change is its tick
        // is never written, so its stale values never reach the database.
        bool alterado = false;
        // Compares each field with its value as read, leaving the tick out. A row where only
        // SELECAO_EDOC went from 0 to 1 ends with alterado false and is skipped; one other changed
        // field is enough to have it written.
        for (TField* f : ds->Fields()) {
            if (f->FieldName().compare(QLatin1String("SELECAO_EDOC"), Qt::CaseInsensitive) == 0) continue;
            if (f->Value() != f->OldValue()) {
                alterado = true;
                break;
            }
        }
        // Inserted and deleted rows are skipped too, whatever their fields hold: only
        // modifications reach the database through this handler.
        if (kind != ukModify || !alterado) {
            action = uaSkip;
            return;
        }
        Upd_Romaneio->Apply(kind);
        action = uaApplied;
    };
}

} // namespace kaldo
