// The centre's boletos after the NF-e of a load list were authorised: by the
// remittance type of the titles' account, the boleto generation form makes and
// sends them ("SM"), or the registration service takes them ("PM", "PA").
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The query comes back closed with its text set, so each caller opens it, and the unique_ptr
// closes the ownership question: it is freed when the caller's variable goes out of scope.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// The remittance type of the account of the first title of the notes in list
// 7 (its own account, else its bank's default one); "SM" when empty.
QString tipoRemessaContaPadrao() {
    // Reads list 7, so the list must be filled before the call. The inner joins give no row for
    // notes without titles, while the left joins keep a title that has no bank or account. The
    // lowest title sequence decides for the whole list.
    auto q = Consulta(QStringLiteral(R"(SELECT /*PRG# 9070*/ CT.TIPO_REMESSA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CT
         ON CT.SEQUENCIAL_CONTA_CORRENTE = COALESCE(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 7)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
 LIMIT 1)"));
    q->Open();
    const QString tipo = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("TIPO_REMESSA"))->AsString().trimmed();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// The outgoing notes of list 7, newest first; "S" in DUPLICATA when the
// collection type of the order (or of the note) is "CA".
std::unique_ptr<TQuery> DocumentosFinanceiros() {
    // The left join keeps notes that have no order. The order's collection type wins over the
    // note's: an order with "CA" gives "S" whatever the note holds, and the note's "CA" counts
    // only when the order's is null.
    auto q = Consulta(QStringLiteral(R"(SELECT /*PRG# 9070*/ NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO,
       CASE WHEN COALESCE(P.TIPO_COBRANCA, NS.TIPO_COBRANCA) = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,
       NS.SEQUENCIAL_NOTA_SAIDA
  FROM KALDO_MAT.NOTA_SAIDA NS
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 7)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC)"));
    q->Open();
    return q;
}

} // namespace

void TF_eDoc::gerarBoletosAposAutorizacao(TQuery* selecao) {
    // Reopening runs the query again, so the fields read below are current rather than those
    // fetched earlier.
    selecao->Close();
    selecao->Open();
    // The type of the first title of the tab's notes (TipoRemessaContaCorrente).
    const QString tipo = TipoRemessaContaCorrente();
    selecao->First();
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
        IncluirBoletosPlugBoleto();
        return;
    }
    // Any other remittance type ends here without a log message.
    if (tipo != QLatin1String("SM")) return;
    // The first note decides for the whole selection: if it already has a LINHA_DIGITAVEL, the
    // operation is opReenviar for all the notes, otherwise opEnviar.
    const bool reenviar = !selecao->FieldByName(QStringLiteral("LINHA_DIGITAVEL"))->AsString().isEmpty();
    gerarEnviarBoletos(selecao, reenviar ? opReenviar : opEnviar);
}

// Works through two shared lists: 7 holds the ids of the authorised notes and feeds the queries
// below, 9 holds the sequences of those whose DUPLICATA is not "S". The form pointer is declared
// outside the try so that the delete at the end also covers a failure.
void TF_eDoc::gerarEnviarBoletos(TQuery* selecao, unsigned char operacao) {
    TF_eDocImpressaoBoleto* boletos = nullptr;
    try {
        // Both lists are emptied first, so that numbers left from an earlier run don't join this
        // one.
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
        QList<Variant> autorizadas, saidas;
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            if (selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString().startsWith(u'A'))
                autorizadas << selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value();
        InsereClausulaIn(7, autorizadas);
        auto documentos = DocumentosFinanceiros();
        int notas = 0;
        Variant empresa;
        for (; !documentos->Eof(); documentos->Next()) {
            // Overwritten on each pass, so the last row wins. With notes 12, 11 and 10 in that
            // order, the company is that of note 10, even if that note is not counted.
            empresa = documentos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
            if (documentos->FieldByName(QStringLiteral("DUPLICATA"))->AsString() != QLatin1String("S")) {
                saidas << documentos->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
                ++notas;
            }
        }
        InsereClausulaIn(9, saidas);
        // The type is worked out again from list 7, which holds authorised notes only. With none
        // authorised, notas stays 0 and no form is created.
        if (tipoRemessaContaPadrao() == QLatin1String("SM") && notas > 0) {
            boletos = new TF_eDocImpressaoBoleto(nullptr);
            F_eDocImpressaoBoleto = boletos;
            boletos->Empresa = empresa.toDouble();
            boletos->SetEnviaBoletoApenasSeNaoExistir(1);
            exibirLog(QString(), clBlack);
            // Needs list 7 still filled; a false result skips the generation.
            if (verificarHomologacaoBoletos()) {
                exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
                if (boletos->GerenciarGeracaoBoleto(static_cast<TOperacaoBoleto>(operacao), true, false))
                    exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), clGreen);
                else
                    exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
            }
        }
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // The error is logged and goes no further, so the cleanup below still runs. EAbort has its
        // own earlier handler and ends the work silently.
        exibirLog(e.Message(), clRed);
    }
    // A separate try, so that a failure while clearing the lists is logged too and the form is
    // still deleted.
    try {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
    // Does nothing when no form was created, as the pointer is then null.
    delete boletos;
}

// Checks each distinct mix of collection kind, account and supplier authorisation among the titles
// of list 7, and stops at the first one refused.
bool TF_eDoc::verificarHomologacaoBoletos() {
    // The account is the first one not null: correspondent, then the title's own, then the bank's.
    // With null, 15 and 20 it is 15. Grouping makes ten titles with the same three values a single
    // check.
    auto q = Consulta(QStringLiteral(R"(SELECT /*PRG# 9070*/ X.ID_ESPECIE_COBRANCA, X.CONTA, X.SUPPLIER_CODIGO_AUTORIZACAO,
       CONCAT(CC.NUMERO_CONTA, '-', CC.DIGITO) NUMERO_CONTA
  FROM (SELECT T.ID_ESPECIE_COBRANCA,
               COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) CONTA,
               T.SUPPLIER_CODIGO_AUTORIZACAO
          FROM KALDO_MAT.NOTA_SAIDA NS
          JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
          JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
          LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
         WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 7)
         GROUP BY T.ID_ESPECIE_COBRANCA,
                  COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE),
                  T.SUPPLIER_CODIGO_AUTORIZACAO) X
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = X.CONTA
 ORDER BY X.ID_ESPECIE_COBRANCA, X.CONTA, X.SUPPLIER_CODIGO_AUTORIZACAO)"));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        // Titles with a supplier authorisation code skip the check.
        if (!q->FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO"))->AsString().trimmed().isEmpty()) continue;
        if (!BoletoHomologado(q->FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString(), true,
                              q->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat(),
                              q->FieldByName(QStringLiteral("CONTA"))->AsFloat()))
            return false;
    }
    // Also reached when the query gives no rows, so a list without titles passes.
    return true;
}

} // namespace kaldo
