// The centre's road of boletos through the registration service: the titles
// of the tab's notes (a load list's notes with its child load lists', or the
// current note's titles) are numbered when the first lacks a number,
// registered, fetched, printed; and the remittance type that picks this road
// or the system's own boleto run.
#include "edoc/U_eDoc.h"

#include "boleto/U_PlugBoleto.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The title boleto dialog's columns; the selection: open titles of a
// collection species "CO", by current note's titles (CRITERIO-00) or by the
// listed notes (CRITERIO-01, in the notes' sub-select and the outer filter).
constexpr const char16_t* kParametrosPlugBoleto = uR"(SELECT /*PRG# 9070*/ T.* FROM (
SELECT DISTINCT
       TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,
       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN CAST(P.NUMERO_PEDIDO AS VARCHAR)
                                      WHEN 'N' THEN CAST(N.NOTA_SAIDA AS VARCHAR)
                                      ELSE TR.NUMERO_TITULO END NUMERO_TITULO,
       CASE WHEN CAST(:OPCAO_VALOR AS INTEGER) = 2 THEN CAST(:DATA_BASE AS TIMESTAMP)
            WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL
            ELSE TR.DATA_VENCIMENTO END DATA_VENCIMENTO,
       COALESCE(CASE CAST(:OPCAO_VALOR AS INTEGER)
                  WHEN 0 THEN TR.VALOR
                  WHEN 1 THEN KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,
                                CASE WHEN COALESCE(TR.CODIGO_INDICE, 1) = 1 THEN LOCALTIMESTAMP(0)
                                     ELSE CAST(:DATA_BASE AS TIMESTAMP) END)
                  ELSE KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER,
                         CAST(:DATA_BASE AS TIMESTAMP)) END, 0) VALOR,
       REGEXP_REPLACE(C.CNPJ, '[./-]', '', 'g') CNPJ_CLIENTE,
       C.RAZAO_SOCIAL NOME_CLIENTE, CP.UF, CP.CIDADE,
       CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
            THEN CONCAT(C.ENDERECO_COBRANCA, ', ', C.NUMERO_COBRANCA) ELSE CONCAT(C.ENDERECO, ', ', C.NUMERO) END ENDERECO,
       CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
            THEN C.BAIRRO_COBRANCA ELSE C.BAIRRO END BAIRRO,
       REGEXP_REPLACE(CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                           THEN C.CEP_COBRANCA ELSE C.CEP END, '[^0-9]', '', 'g') CEP,
       CASE WHEN ECO.CEP IS NOT NULL THEN CONCAT(ECO.CEP, ' ', ECO.CIDADE, ' ', ECO.UF)
            ELSE CONCAT(EM.CEP, ' ', EM.CIDADE, ' ', EM.UF) END COMPLEMENTO_CEDENTE,
       EM.EMAIL_FINANCEIRO,
       'Brasil' "SacadoEnderecoPais",
       B.CODIGO_BANCO,
       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BCOR.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,
       CO.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CO.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,
       CO.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CO.ACEITE_COBRANCA,
       COALESCE(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,
       TR.ID_INTEGRACAO_PLUGBOLETO,
       E.ID_ESPECIE_COBRANCA, E.MULTA, E.CARTEIRA, CA.DIAS_PROTESTO,
       ROUND(TR.VALOR * TR.MULTA / 100, 2) VALOR_MULTA,
       N.NOTA_SAIDA,
       COALESCE((SELECT SUM(CASE WHEN IT.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END
                            * COALESCE(CAST(NULLIF(REPLACE(KALDO.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '') AS NUMERIC), 0))
                   FROM KALDO_FIN.INSTRUCAO_TITULO IT
                   JOIN KALDO_FIN.INSTRUCAO_COBRANCA ICB ON ICB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                  WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                    AND ICB.CAMPO_MODIFICACAO = 'A'
                    AND ICB.TIPO_COMPLEMENTO = 'N'
                    AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.INSTRUCAO_BANCO IB
                                     WHERE IB.CODIGO_BANCO = TR.CODIGO_BANCO
                                       AND IB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                                       AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO
  FROM KALDO_FIN.TITULO_RECEBER TR
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CEP CP ON CP.CEP = C.CEP
  JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CO
         ON CO.SEQUENCIAL_CONTA_CORRENTE = COALESCE(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)
  LEFT JOIN KALDO_FIS.EMPRESA ECO ON ECO.CODIGO_EMPRESA = CO.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN KALDO_FIN.BANCO BCOR ON BCOR.CODIGO_BANCO = CTC.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CARTEIRA CA ON CA.CODIGO_BANCO = TR.CODIGO_BANCO AND CA.CARTEIRA = E.CARTEIRA
  LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_RECEBER, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO
               FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
               JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
              WHERE 1 = 1
              /*CRITERIO-01(I)*/ AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 9) /*CRITERIO-01(F)*/
            ) N ON N.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
 WHERE TR.DATA_BAIXA IS NULL
 /*CRITERIO-00(I)*/ AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 10) /*CRITERIO-00(F)*/
 /*CRITERIO-01(I)*/ AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 9) /*CRITERIO-01(F)*/
) T)";

// Open on a dataset that is already open does nothing, so the close comes first. It makes the
// BeforeOpen handler run again, and with it the reading of the current load lists or note.
void Reabre(TDataSet* q) {
    q->Close();
    q->Open();
}

} // namespace

// The queries feed one another through KALDO.CLAUSULA_IN, a key number for each list: 13 holds
// load lists, 9 their notes, 10 the titles of the current note, 12 the titles to fetch and print.
// A BeforeOpen handler fills the list or the parameters its own query needs, so the queries must
// be opened in that order and a key number must not be reused for another list.
void TF_eDoc::montarPlugBoleto() {
    // COALESCE files a child load list under its master. With list 50 and its children 51 and 52,
    // key 13 holding 50 brings the notes of all three, because the children's rows also yield 50.
    // Key 13 holding 51 alone brings nothing, since 51 yields 50.
    Q_NotasPlugBoleto = Consulta(this, QStringLiteral("Q_NotasPlugBoleto"), QStringLiteral(R"(SELECT /*PRG# 9070*/ NS.ID_NOTA_FISCAL id_nota_fiscal, NS.SEQUENCIAL_NOTA_SAIDA sequencial_nota_saida
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
 WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 13)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)"));
    Q_NotasPlugBoleto->BeforeOpen = Method(this, &TF_eDoc::Q_NotasPlugBoletoBeforeOpen);
    Q_NotaSaidaPlugBoleto = Consulta(this, QStringLiteral("Q_NotaSaidaPlugBoleto"), QStringLiteral(R"(SELECT /*PRG# 9070*/ T.SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_NOTA_SAIDA IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM KALDO_MAT.NOTA_SAIDA NS
                                    WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)"));
    Q_NotaSaidaPlugBoleto->BeforeOpen = Method(this, &TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen);
    // Visi edits this text at opening, switching the criteria blocks and adding the ORDER BY.
    // AbrirParametrosPlugBoleto therefore puts FSQLPlugBoleto back before it opens the query.
    Q_ParametrosPlugBoleto = Consulta(this, QStringLiteral("Q_ParametrosPlugBoleto"), QString::fromUtf16(kParametrosPlugBoleto));
    Q_ParametrosPlugBoleto->BeforeOpen = Method(this, &TF_eDoc::Visi);
    // The one-row sub-select UM on the left of the join guarantees one row even when the account
    // is null or unknown. In that case UTILIZA_OBSERVACAO_BOLETO is null, the CASE falls to ELSE
    // and the bank's text is used; the account's own text needs the flag at 1.
    Q_Obs_Bancos = Consulta(this, QStringLiteral("Q_Obs_Bancos"), QStringLiteral(R"(SELECT /*PRG# 9070*/ CASE WHEN CO.UTILIZA_OBSERVACAO_BOLETO = 1 THEN CO.OBSERVACAO_BOLETO
                   ELSE (SELECT B.OBSERVACAO_BOLETO FROM KALDO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO) END OBSERVACAO_BOLETO
  FROM (SELECT 1) UM
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE)"));
    Q_Obs_Bancos->BeforeOpen = Method(this, &TF_eDoc::Q_Obs_BancosBeforeOpen);
    // Reads the titles again from the table instead of taking them from Q_ParametrosPlugBoleto,
    // which was opened before the registration and would still show the old
    // ID_INTEGRACAO_PLUGBOLETO.
    Q_SolicitaPlugBoleto = Consulta(this, QStringLiteral("Q_SolicitaPlugBoleto"), QStringLiteral(R"(SELECT /*PRG# 9070*/ SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO
  FROM KALDO_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 12)
 ORDER BY SEQUENCIAL_TITULO_RECEBER)"));
    Q_SolicitaPlugBoleto->BeforeOpen = Method(this, &TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen);
    montarMonitoramentoEnvio();
    montarSupplierPay();
}

// ---------------------------------------------------------------- before-open handlers
void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(TDataSet*) {
    // The key is emptied first, or load lists from an earlier opening would stay in the selection.
    // The loop moves Q_Romaneio itself from first to last row, so code that runs afterwards can't
    // count on the row that was current before.
    LimpaClausulaIn(13);
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
        InsereClausulaIn(13, static_cast<int>(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger()));
}

// Binds the note under the cursor of Q_NFe, so moving to another note takes effect at the next
// opening.
void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet*) {
    Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
}

// Narrows Q_ParametrosPlugBoleto to the tab in use, just before it opens. It walks
// Q_NotasPlugBoleto or Q_NotaSaidaPlugBoleto, so AbrirNotasPlugBoleto has to run first; it uses
// the same two tab tests in the same order, and the two methods must be changed together.
void TF_eDoc::Visi(TDataSet*) {
    const QStringList ambos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    if (TabSheetRomaneio->TabVisible()) {
        // Load list tab: the notes go into key 9 and the titles are reached through them. This
        // branch is tested first and so wins if both tabs are visible.
        LimpaClausulaIn(9);
        QList<Variant> notas;
        for (Q_NotasPlugBoleto->First(); !Q_NotasPlugBoleto->Eof(); Q_NotasPlugBoleto->Next())
            notas << Q_NotasPlugBoleto->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
        InsereClausulaIn(9, notas);
        // Both criteria go off before one comes on, so the outcome does not depend on how the text
        // arrived. CRITERIO-01 marks two places, and both are needed: the sub-select keeps out the
        // joins to other notes, the outer filter drops titles left without a note.
        AtivaBlocosSQL(*Q_ParametrosPlugBoleto, ambos, false);
        AtivaBlocosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-01")}, true);
    } else if (TabSheetNFe->TabVisible()) {
        // Note tab: the titles are listed directly in key 10. CRITERIO-01 stays off, so a title's
        // link to its note serves for the document number shown and no longer selects.
        LimpaClausulaIn(10);
        for (Q_NotaSaidaPlugBoleto->First(); !Q_NotaSaidaPlugBoleto->Eof(); Q_NotaSaidaPlugBoleto->Next())
            InsereClausulaIn(10, Q_NotaSaidaPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
        AtivaBlocosSQL(*Q_ParametrosPlugBoleto, ambos, false);
        AtivaBlocosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-00")}, true);
    }
    // Added at the end on top of the SELECT that wraps the whole query. A second opening without
    // restoring the text would add a second ORDER BY and make the SQL invalid. Sorting by note
    // first keeps the boletos of one note together.
    Q_ParametrosPlugBoleto->SQL().Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    // Option 0 takes the title's nominal VALOR and its own due date, the original one where
    // IMPRESSAO_VENCIMENTO_FAT is 'O'. The branches that read DATA_BASE belong to options 1 and
    // above, but the parameter stands in the text and still needs a value.
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Date());
}

// Bank and account come from the current row of Q_ParametrosPlugBoleto at the moment of opening.
// When that query moves to another title, this one has to be closed and opened again to give the
// text of the new title.
void TF_eDoc::Q_Obs_BancosBeforeOpen(TDataSet*) {
    Q_Obs_Bancos->ParamByName(QStringLiteral("BANCO"))
        .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    Q_Obs_Bancos->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
}

// Copies the titles of Q_ParametrosPlugBoleto into key 12, so that query must still be open. If it
// has no rows, the key stays empty and this query returns none.
void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(TDataSet*) {
    LimpaClausulaIn(12);
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
        InsereClausulaIn(12, Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
}

// ---------------------------------------------------------------- the road
void TF_eDoc::AbrirNotasPlugBoleto() {
    if (TabSheetRomaneio->TabVisible()) Reabre(Q_NotasPlugBoleto);
    else if (TabSheetNFe->TabVisible()) Reabre(Q_NotaSaidaPlugBoleto);
}

// The order matters: the result is closed before its text is replaced, and the text is whole again
// before Open fires Visi, which edits it. Opening the query by any other way would skip the reset.
void TF_eDoc::AbrirParametrosPlugBoleto() {
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->Open();
}

// Takes the account of the first title as speaking for them all. It opens the notes and then the
// titles, and leaves both open; IncluirBoletosPlugBoleto opens them afresh, so it does not depend
// on this call.
QString TF_eDoc::TipoRemessaContaCorrente() {
    AbrirNotasPlugBoleto();
    AbrirParametrosPlugBoleto();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(" SELECT CT.TIPO_REMESSA FROM KALDO_FIN.CONTA_CORRENTE CT ") +
                    QStringLiteral(" WHERE  CT.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CC "));
    TParam& conta = q.ParamByName(QStringLiteral("SEQ_CC"));
    // Without titles there is no account to read. The parameter is bound as a typed null, the
    // comparison matches no row and the answer becomes "SM".
    if (Q_ParametrosPlugBoleto->IsEmpty()) {
        conta.SetDataType(ftInteger);
        conta.Clear();
    } else
        conta.SetAsInteger(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->AsInteger());
    q.Open();
    const QString tipo = q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    // "SM" covers three cases alike: no title, no such account, and an account with an empty
    // TIPO_REMESSA.
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// Runs on the connection of Q_ParametrosPlugBoleto and handles one title per transaction or
// savepoint, so a title that fails leaves the numbers already given to the others in place.
void TF_eDoc::GerarNossoNumeroTitulo(int sequencialTitulo) {
    TDatabase* banco = Q_ParametrosPlugBoleto->Database();
    // Only a transaction opened here is committed; inside a caller's one a
    // failure goes back to a savepoint.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    else banco->Execute(QStringLiteral("SAVEPOINT GERANOSSONUMERO"));
    try {
        TParams p;
        p.CreateParam(ftInteger, QStringLiteral("p_sequencial_titulo_receber"), ptInput).SetAsInteger(sequencialTitulo);
        banco->Execute(QStringLiteral("SELECT /*PRG# 9070*/ KALDO_FIN_PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber)"),
                       &p);
        if (propria) banco->Commit();
        else banco->Execute(QStringLiteral("RELEASE SAVEPOINT GERANOSSONUMERO"));
    } catch (const EAbort&) {
        // EAbort is the silent cancel and goes on to the caller; the next handler would otherwise
        // swallow it as an ordinary failure and the numbering would carry on.
        throw;
    } catch (const Exception&) {
        // Ignored: the title is registered with the number it has.
        if (propria) {
            // The exception may come from the commit or from a transaction the server has already
            // ended, so the rollback is made just when one is still open.
            if (banco->InTransaction()) banco->Rollback();
        } else
            banco->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT GERANOSSONUMERO"));
    }
}

// The steps build on each other: titles are opened, numbered if need be, opened again with their
// numbers, registered, and then fetched and printed from a fresh reading. The key lists are
// emptied last, once no query needs them.
void TF_eDoc::IncluirBoletosPlugBoleto() {
    AbrirNotasPlugBoleto();
    AbrirParametrosPlugBoleto();
    TField* numero = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
    // A single dot counts as no number. The first row decides for the whole list: with three
    // titles where the first holds "." and the others are numbered, all three go to
    // GerarNossoNumeroTitulo; if the first is numbered, none does.
    if (!Q_ParametrosPlugBoleto->IsEmpty() && (numero->IsNull() || numero->AsString() == QLatin1String("."))) {
        // The ids are gathered before the numbering starts, so the walk through the query is over
        // when GerarNossoNumeroTitulo begins and ends transactions on the same connection.
        QList<int> titulos;
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
            titulos << static_cast<int>(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger());
        for (int t : titulos) GerarNossoNumeroTitulo(t);
        // The open result still holds the old NUMERO_TITULO_BANCO. Opening it again brings the new
        // numbers into the registration.
        AbrirParametrosPlugBoleto();
    }
    exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), clBlack);
    {
        // The normal cursor comes back however the registration ends.
        struct Cursor {
            Cursor() { Screen->SetCursor(crHourGlass); }
            ~Cursor() { Screen->SetCursor(crDefault); }
        } cursor;
        // Q_Obs_Bancos is handed over without being opened here, because its parameters depend on
        // the title that is current in Q_ParametrosPlugBoleto at that moment.
        RegistraBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Bancos, RichProgresso);
        Sleep(150);
    }
    SolicitarBoletosPlugBoleto();
    // Tidies up after a complete run. An exception above skips this line, but the next run is not
    // misled, because the handlers empty their own key before filling it.
    for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
    FecharConsultasPlugBoleto();
}

void TF_eDoc::SolicitarBoletosPlugBoleto() {
    Reabre(Q_SolicitaPlugBoleto);
    // No titles, nothing to fetch or print; the caller still goes on to empty the keys and close
    // the queries.
    if (Q_SolicitaPlugBoleto->IsEmpty()) return;
    // The fetch comes before the printing and both walk the same open query, so it must not be
    // closed between the two calls.
    ConsultaBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    ImprimeBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
}

// Closes both note queries although a run opens at most one of them; closing a dataset that is not
// open has no effect.
void TF_eDoc::FecharConsultasPlugBoleto() {
    for (TQuery* q : {Q_SolicitaPlugBoleto, Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_Obs_Bancos})
        q->Close();
}

} // namespace kaldo
