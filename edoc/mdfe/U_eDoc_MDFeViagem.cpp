// The centre's links to transport: the hand-off of sent load lists to the
// trip-monitoring screen, and the manifests of the load list or trip in focus
// shown on the MDFe tab.
#include "edoc/U_eDoc.h"

#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// The column list shared with the MDFe tab's other uses. Both halves of Q_MDFeRomaneioViagem name
// the view M to suit it, and it has to include NUMERO_MDFE and ID_MDFE, which the outer ORDER BY
// relies on.
extern const char* kColunasMDFe;

void TF_eDoc::montarViagemMDFe() {
    // The load lists come from CLAUSULA_IN under key 14, which must be filled beforehand. A
    // transshipment list 120 whose master is 100 is returned as 100, while its invoices are still
    // counted under 120. A null invoice situation counts as G, that is pending, and a null
    // monitoring status as P.
    Q_RomaneioEnvioMonitoramentoViagem = Consulta(this, QStringLiteral("Q_RomaneioEnvioMonitoramentoViagem"), {
        QStringLiteral("SELECT COALESCE(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,"),
        QStringLiteral("       CASE WHEN R.TRANSBORDO_CARGA = 1 THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       R.POSSUI_ROMANEIO_TRANSBORDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND COALESCE(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
        QStringLiteral("       COALESCE(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"),
        QStringLiteral("  FROM KALDO_VEN.ROMANEIO R"),
        QStringLiteral("  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 14)"),
        QStringLiteral("   AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1"),
        QStringLiteral("   AND P.LAYOUT_INTEGRACAO = 'T'"),
        QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO")});
    // The manifests of the load list's master (or the load list) and of the trip.
    const QString romaneio = QStringLiteral(
        "(SELECT COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) FROM KALDO_VEN.ROMANEIO R"
        " WHERE R.SEQUENCIAL_ROMANEIO = CAST(:sequencial_romaneio AS numeric))");
    // UNION, unlike UNION ALL, returns a manifest once even if both the load list and the trip
    // lead to it. A load list number that does not exist makes the subquery null, so that half
    // finds nothing.
    Q_VerificaFatVia_MDFe = Consulta(this, QStringLiteral("Q_VerificaFatVia_MDFe"), {
        QStringLiteral("SELECT M.ID_MDFE FROM KALDO_FIS.MDFE M WHERE M.SEQUENCIAL_ROMANEIO = ") + romaneio,
        QStringLiteral("UNION"),
        QStringLiteral("SELECT M.ID_MDFE FROM KALDO_FIS.MDFE M WHERE M.ID_CTE_VIAGEM = CAST(:id_cte_viagem AS numeric)")});
    const QString colunas = QString::fromLatin1(kColunasMDFe);
    // Only manifests with closing status F are listed here, a condition Q_VerificaFatVia_MDFe does
    // not have. The outer select lets one ORDER BY cover both halves.
    Q_MDFeRomaneioViagem = Consulta(this, QStringLiteral("Q_MDFeRomaneioViagem"), {
        QStringLiteral("SELECT X.* FROM ("),
        QStringLiteral("SELECT 0 SEL,"), colunas,
        QStringLiteral("  FROM KALDO_FIS.V_MDFE M"),
        QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F' AND M.SEQUENCIAL_ROMANEIO = ") + romaneio,
        QStringLiteral("UNION"),
        QStringLiteral("SELECT 0 SEL,"), colunas,
        QStringLiteral("  FROM KALDO_FIS.V_MDFE M"),
        QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F' AND M.ID_CTE_VIAGEM = CAST(:id_cte_viagem AS numeric)"),
        QStringLiteral(") X ORDER BY X.NUMERO_MDFE, X.ID_MDFE")});
}

// ---------------------------------------------------------------- hand-off
void TF_eDoc::enviarIntegracaoMonitoramentoViagem() {
    TQuery* q = Q_RomaneioEnvioMonitoramentoViagem;
    q->Close();
    q->Open();
    // Leaves before the first log line, so runs with nothing to hand over stay silent.
    if (q->IsEmpty()) return;
    exibirLog(QStringLiteral("Iniciando Integração Trafegus"), clBlack);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString status = q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString();
        // One pending invoice is enough to hold a load list back, even if the others are approved.
        // Lists whose status is neither P nor 0 are passed over too.
        if (q->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() != 1 ||
            q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() != 0 ||
            !(status == QLatin1String("P") || status == QLatin1String("0")))
            continue;
        // Read outside the try so that the handler below can name the load list that failed.
        const double romaneio = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        try {
            exibirLog(QStringLiteral(" "), clBlack);
            F_IntegracaoMonitoramentoViagens = CreateForm<TF_IntegracaoMonitoramentoViagens>(this);
            TQuery* grade = queryAbaAtiva();
            // The company comes from the row in focus on the active tab, and is 0 when that tab
            // has no open query or no rows.
            F_IntegracaoMonitoramentoViagens->vCodigoEmpresa =
                grade && grade->Active() && !grade->IsEmpty() ? grade->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat() : 0;
            F_IntegracaoMonitoramentoViagens->vSequencialRomaneio = romaneio;
            // The handlers are called directly, with no user action. Company and load list are set
            // first so that they are in place when FormShow runs, and the return memo is read only
            // after the send.
            F_IntegracaoMonitoramentoViagens->FormShow(F_IntegracaoMonitoramentoViagens);
            F_IntegracaoMonitoramentoViagens->btn_EnviaClick(F_IntegracaoMonitoramentoViagens);
            const QString texto = F_IntegracaoMonitoramentoViagens->memoRetorno->Text();
            if (F_IntegracaoMonitoramentoViagens->vViagemFaturada) {
                exibirLog(QStringLiteral("Envio da Integração da Viagem Concluída!"), clGreen);
                exibirLog(texto, clGreen);
            } else {
                exibirLog(QStringLiteral("Erro: ") + texto, clRed);
            }
        } catch (const EAbort&) {
            // EAbort is also an Exception, so it needs its own handler ahead of the general one.
            // Thrown again, it ends the whole loop, while other errors are logged and the next
            // load list is tried.
            throw;
        } catch (const Exception& e) {
            // The fixed format with no decimals prints 1234567 in full; the default format would
            // give 1.23457e+06.
            exibirLog(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") +
                          QString::number(romaneio, 'f', 0) + QStringLiteral(". Erro: ") + e.Message(),
                      clRed);
        }
    }
}

// ---------------------------------------------------------------- manifests of a load list or trip
void TF_eDoc::verificarMDFeViagem(double sequencial_romaneio, double id_cte_viagem) {
    Q_VerificaFatVia_MDFe->Close();
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("id_cte_viagem")).SetAsFloat(id_cte_viagem);
    Q_VerificaFatVia_MDFe->Open();
    // This check ignores the closing status, so a manifest that is still open gets through to
    // habilitaEdocViagem, whose own query may then come back empty.
    if (!Q_VerificaFatVia_MDFe->IsEmpty()) habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem) {
    // The tab's query takes over the SQL of Q_MDFeRomaneioViagem, which serves here only as a
    // template. The parameters must be bound after Assign, since they belong to the new text.
    Q_MDFe->Close();
    Q_MDFe->SQL().Assign(Q_MDFeRomaneioViagem->SQL());
    Q_MDFe->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    Q_MDFe->ParamByName(QStringLiteral("id_cte_viagem")).SetAsFloat(id_cte_viagem);
    Q_MDFe->Open();
    // The tab is only ever shown here, never hidden; an empty result leaves its visibility as it
    // was.
    if (!Q_MDFe->IsEmpty()) TabSheetMDFe->SetTabVisible(true);
}

void TF_eDoc::Q_ViagemAfterScroll(TDataSet*) {
    if (TabSheetRomaneio->TabVisible() || !Q_Viagem->Active() || Q_Viagem->IsEmpty()) return;
    const double viagem = Q_Viagem->FieldByName(QStringLiteral("id_cte_viagem"))->AsFloat();
    // Scroll events can repeat for the same trip, and this spares the queries when the trip has
    // not changed.
    if (viagem == v_sequencial_viagem_selecionada) return;
    // Recorded before the lookup, so if that fails the same trip is not tried again until another
    // one has been selected.
    v_sequencial_viagem_selecionada = viagem;
    // Only the trip is being searched, so 0 is passed in place of a load list number.
    verificarMDFeViagem(0, viagem);
}

} // namespace kaldo
