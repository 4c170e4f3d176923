// The trips and traceability documents of the selected notes' load lists:
// a load list whose notes are all issued goes to trip monitoring (again on
// the "Monitoramento" button), its trip is cancelled once none of its notes
// is issued, and the traced customers' load lists go to traceability.
#include "edoc/U_eDoc.h"

#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Goes through an integer so that the number appears without decimals in the log. The callers turn
// the same text back into a double for the integration routines.
QString Romaneio(TDataSet* q) {
    return QString::number(q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger());
}

} // namespace

// Prepares the two queries and the button. Both read the selected notes from CLAUSULA_IN under key
// 1, so that table must hold the selection before they are opened. In the first, an empty note
// status counts as 'G', pending, and an empty monitoring status as 'P'. The notes are counted by
// the row's own number, even where the master's number is returned.
void TF_eDoc::montarMonitoramentoEnvio() {
    // A transshipment load list stands under its master's number.
    Q_RomaneioEnvioXMLMonitoramento = Consulta(this, QStringLiteral("Q_RomaneioEnvioXMLMonitoramento"), QStringLiteral(R"(SELECT COALESCE(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,
       CASE WHEN R.TRANSBORDO_CARGA = 1 THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO,
       R.POSSUI_ROMANEIO_TRANSBORDO,
       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND COALESCE(NULLIF(N.SITUACAO, ''), 'G') = 'G') POSSUI_NOTA_PENDENTES,
       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,
       COALESCE(NULLIF(R.STATUS_MONITORAMENTO, ''), 'P') STATUS_MONITORAMENTO,
       R.PROTOCOLO_ENVIO_MONI
  FROM KALDO_VEN.ROMANEIO R
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
 WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NS.SEQUENCIAL_ROMANEIO FROM KALDO_MAT.NOTA_SAIDA NS
                                  WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1))
 ORDER BY R.SEQUENCIAL_ROMANEIO)"));
    // DISTINCT gives one row per load list: five selected notes of the same list lead to one
    // sending. The customer must be traced and the selected note itself issued, status 'I'.
    Q_RomaneioXMLSafeTrace = Consulta(this, QStringLiteral("Q_RomaneioXMLSafeTrace"), QStringLiteral(R"(SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND C.ATIVO_SAFE_TRACE = 1
   AND NS.SITUACAO = 'I'
 ORDER BY NS.SEQUENCIAL_ROMANEIO)"));
    BtnMonitoramento->OnClick = Method(this, &TF_eDoc::BtnMonitoramentoClick);
}

void TF_eDoc::BtnMonitoramentoClick(TObject*) {
    // The handler tests the button again, so a direct call does nothing while it is disabled.
    if (!BtnMonitoramento->Enabled()) return;
    if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes)
        enviarXMLViagemMonitoramento();
}

// Goes through the selected notes' load lists and sends those that are ready. Each list has its
// own try block, so one failure is logged and the next list still goes; only an EAbort ends the
// loop.
void TF_eDoc::enviarXMLViagemMonitoramento() {
    TQuery* q = Q_RomaneioEnvioXMLMonitoramento;
    // Closed and opened again so that the selection and the statuses are read fresh. A result left
    // open would still show the rows of the previous call.
    q->Close();
    q->Open();
    const double empresa = empresaAbaAtiva().toDouble();
    for (q->First(); !q->Eof(); q->Next()) {
        // One pending note holds the whole list back: with three issued and one pending it is
        // skipped, with all four issued it goes. A status other than 'P' is skipped too, so a list
        // at 'A' or 'M' is not sent from here.
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO"))->AsInteger() != 1 ||
            q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() > 0 ||
            q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString() != QLatin1String("P"))
            continue;
        const QString romaneio = Romaneio(q);
        try {
            AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral(" "), clBlack);
            AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + romaneio,
                                          clBlack);
            QString envio, retorno, mensagem;
            // Starts at -1 so that a routine that returns without setting it is logged as an
            // error. Only a code above zero counts as success.
            int codigo = -1;
            EnviaViagemMonitoramento(envio, retorno, codigo, mensagem, true, romaneio.toDouble(), empresa);
            if (codigo <= 0) {
                AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Erro: ") + mensagem, clRed);
            } else {
                AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Envio do XML Concluído!"), clGreen);
                AdicionaLinhaLogMonitoramento(RichProgresso, mensagem, clGreen);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            AdicionaLinhaLogMonitoramento(RichProgresso,
                                          QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio +
                                              QStringLiteral(". Erro: ") + e.Message(),
                                          clRed);
        }
    }
}

// The counterpart of the sending, over the same query: it takes lists at status 'A' or 'M', the
// ones enviarXMLViagemMonitoramento passes over.
void TF_eDoc::cancelarIntegracaoViagemMonitoramento() {
    TQuery* q = Q_RomaneioEnvioXMLMonitoramento;
    q->Close();
    q->Open();
    const double empresa = empresaAbaAtiva().toDouble();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString status = q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString();
        // Both counts must be zero. If two of three notes were cancelled and one is still issued,
        // the trip stays; when that one is cancelled too, the trip is cancelled. A pending note
        // also keeps it, since it may yet be issued.
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO"))->AsInteger() != 1 ||
            q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() > 0 ||
            !(status == QLatin1String("A") || status == QLatin1String("M")) ||
            q->FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS"))->AsInteger() > 0)
            continue;
        const QString romaneio = Romaneio(q);
        try {
            AdicionaLinhaLogMonitoramento(RichProgresso, QString(), clBlack);
            AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), clBlack);
            QString mensagem, retorno;
            int codigo = -1;
            // The protocol comes from the load list's own row and tells the routine which sending
            // to cancel. The code is judged as in the sending, above zero for success.
            CancelaViagemMonitoramento(static_cast<int>(q->FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI"))->AsInteger()), romaneio,
                                       QString(), mensagem, true, codigo, retorno, empresa);
            if (codigo <= 0) {
                AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Erro: ") + mensagem, clRed);
            } else {
                AdicionaLinhaLogMonitoramento(RichProgresso, QStringLiteral("Integração Viagem Cancelada! ") + mensagem, clGreen);
                AdicionaLinhaLogMonitoramento(RichProgresso, mensagem, clGreen);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            AdicionaLinhaLogMonitoramento(RichProgresso,
                                          QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio +
                                              QStringLiteral(". Erro: ") + e.Message(),
                                          clRed);
        }
    }
}

// No status is tested here: each load list the query returns is sent on every call, so calling
// twice with the same selection sends it twice.
void TF_eDoc::enviarXMLSafeTrace() {
    TQuery* q = Q_RomaneioXMLSafeTrace;
    q->Close();
    q->Open();
    const double empresa = empresaAbaAtiva().toDouble();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString romaneio = Romaneio(q);
        try {
            AdicionaLinhaLogSafeTrace(RichProgresso, QStringLiteral(" "), clBlack);
            AdicionaLinhaLogSafeTrace(RichProgresso, QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + romaneio,
                                      clBlack);
            QString xml;
            // This routine returns no code to test. Getting past the call without an exception is
            // what counts as success, and the green line must stay after it.
            EnviaRomaneioSafeTrace(xml, true, romaneio.toDouble(), empresa);
            AdicionaLinhaLogSafeTrace(RichProgresso, QStringLiteral("Envio do XML Concluído!"), clGreen);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
            // The traceability routine reported its failure itself.
        }
    }
}

} // namespace kaldo
