// The laser print of the document print dialog: one slip per open title of
// the chosen notes, through the boleto engine's title or the boleto kit.
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"

#include "boleto/TgbTitulo.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Regras.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_CobreBemX.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ui.h"

#include <QDir>

namespace kaldo {

using namespace vcl;

namespace {

// These one-line readers take the field by name from the row the dataset stands on at that moment,
// so their answer changes with each Next. Nulo is the separate test for SQL NULL; code that must
// tell a missing value from a blank or zero asks it first.
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
bool Nulo(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->IsNull(); }
Currency Valor(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsCurrency(); }
// Narrows the field's integer to int, which is enough for the flags and small codes read through
// it.
int Inteiro(TDataSet* q, const char* campo) {
    return static_cast<int>(q->FieldByName(QString::fromLatin1(campo))->AsInteger());
}

// The laser dataset. %1: the joins of title, note and order; %2: the
// representative; %3: the fallback of the document number; %4: the cedente
// address of the title account's company; %5: the numeric-complement
// condition of the abatement instructions.
const char* const kSqlLaser = R"(SELECT /*PRG# 4493*/ T.*,
       ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO,
       CONCAT(TO_CHAR(T.DATA_VENCIMENTO, 'DDD'), SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1)) VENCIMENTO_JULIANO,
       KALDO_FIN_PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, CONCAT(T.CODIGO_CEDENTE, T.DIGITO_CEDENTE)) CODIGO_CEDENTE_FORMATADO
  FROM (SELECT DISTINCT
               TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,
               TR.MORA_DIARIA, TR.SEQ_CONTA_CORRESPONDENTE, TR.BANCO_CORRESPONDENTE,
               TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, KALDO_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA,
               COALESCE(CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN CAST(P.NUMERO_PEDIDO AS VARCHAR)
                                                       WHEN 'N' THEN CAST(NS.NOTA_SAIDA AS VARCHAR)
                                                       ELSE TR.NUMERO_TITULO END%3) NUMERO_TITULO,
               COALESCE(CASE B.NUMERO_DOCUMENTO_BOLETO
                 WHEN 'P' THEN (SELECT CAST(P2.NUMERO_PEDIDO AS VARCHAR)
                                  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R2
                                  JOIN KALDO_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = R2.SEQUENCIAL_PEDIDO
                                 WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                                 ORDER BY P2.SEQUENCIAL_PEDIDO LIMIT 1)
                 WHEN 'N' THEN (SELECT CAST(NS2.NOTA_SAIDA AS VARCHAR)
                                  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R2
                                  JOIN KALDO_MAT.NOTA_SAIDA NS2 ON NS2.SEQUENCIAL_NOTA_SAIDA = R2.SEQUENCIAL_NOTA_SAIDA
                                 WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                                 ORDER BY NS2.SEQUENCIAL_NOTA_SAIDA LIMIT 1) END, TR.NUMERO_TITULO) NUMERO_DOCUMENTO,
               CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL
                    ELSE TR.DATA_VENCIMENTO END DATA_VENCIMENTO,
               TO_CHAR(CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL
                            ELSE TR.DATA_VENCIMENTO END, 'DDMMYY') DATA_VENCIMENTO_HSBC,
               CASE WHEN CAST(:OPCAO_VALOR AS INTEGER) = 0
                    THEN TR.VALOR * CASE WHEN COALESCE(TR.CODIGO_INDICE, 1) = 1 THEN 1
                                         ELSE KALDO_FIN.VALOR_INDICE(TR.CODIGO_INDICE, CAST(:DATA_BASE AS TIMESTAMP)) END
                    ELSE KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,
                           CASE WHEN COALESCE(TR.CODIGO_INDICE, 1) = 1 THEN LOCALTIMESTAMP(0)
                                ELSE CAST(:DATA_BASE AS TIMESTAMP) END) END VALOR,
               C.RAZAO_SOCIAL, C.RAZAO_SOCIAL NOME_CLIENTE, C.TIPO_PESSOA TIPO_INSCRICAO,
               REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,
               CONCAT(C.ENDERECO, ', ', C.NUMERO, ' - ', C.BAIRRO) ENDERECO_BAIRRO_CLIENTE,
               CONCAT('CEP: ', C.CEP_COBRANCA, ' - ', CI.NOME) CEP_CIDADE_CLIENTE,
               CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                    THEN CONCAT(C.ENDERECO_COBRANCA, ', ', C.NUMERO_COBRANCA) ELSE CONCAT(C.ENDERECO, ', ', C.NUMERO) END ENDERECO,
               CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                    THEN C.BAIRRO_COBRANCA ELSE C.BAIRRO END BAIRRO,
               KALDO.SO_NUMERO(CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                                    THEN C.CEP_COBRANCA ELSE C.CEP END) CEP,
               CI.NOME CIDADE, CI.UF, TR.CODIGO_CLIENTE,
               CONCAT(TR.CODIGO_CLIENTE, '/', %2) CODIGO_CLIENTE_REPRESENTANTE, %2 CODIGO_REPRESENTANTE,
               CASE WHEN C.UTILIZA_MORA_DIARIA = 1 THEN C.PERCENTUAL_MORA_DIARIA ELSE E.PERCENTUAL_MORA_DIARIA END / 100 MORA,
               IC.COMPLEMENTO,
               EM.CODIGO_EMPRESA, EM.CGC CNPJ, EM.RAZAO_SOCIAL NOME_EMPRESA, EM.EMAIL_FINANCEIRO,
               CASE WHEN ECO.CEP IS NOT NULL THEN CONCAT(ECO.CEP, ' ', ECO.CIDADE, ' ', ECO.UF)
                    ELSE CONCAT(EM.CEP, ' ', EM.CIDADE, ' ', EM.UF) END COMPLEMENTO_CEDENTE,
               TR.CODIGO_BANCO,
               CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BCOR.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,
               CO.NOME NOME_CEDENTE, CO.IMPRIME_ENDERECO_CEDENTE, CO.USO_BANCO_COBRANCA, CO.IMPRIME_DIGITO_VERIFICADOR,
               CO.ACEITE_COBRANCA, CO.CODIGO_EMPRESA_BANCO, CO.IDENTIFICACAO_EMPRESA_COBRANCA, CO.UTILIZA_COBREBEMX,
               CO.ID_TIPO_CONTA TIPO_CONTA, COALESCE(CO.CIP, '000') CIP,
               CO.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CO.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,
               CO.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT,
               CASE WHEN CO.IMPRIME_ENDERECO_CEDENTE = 1
                    THEN CONCAT(CO.ENDERECO, ',', CO.NUMERO, ' - ', CO.BAIRRO, ' - ', CO.CIDADE, ' - ', CO.UF, ' - CEP: ', CO.CEP)
                    %4
                    ELSE CONCAT(EM.ENDERECO, ', ', EM.NUMERO, ' ', EM.BAIRRO) END ENDERECO_CEDENTE,
               CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA
                    ELSE CO.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,
               CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA
                    ELSE CO.SACADOR_AVALISTA END SACADOR_AVALISTA,
               CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE CO.CODIGO_CEDENTE END CODIGO_CEDENTE,
               CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE CO.DIGITO_CEDENTE END DIGITO_CEDENTE,
               E.CARTEIRA, CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, COALESCE(CA.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,
               E.MULTA, E.VALOR_MINIMO VALOR_MINIMO_BOLETO, E.TAXA_ADICIONAL, E.ID_ESPECIE_COBRANCA,
               COALESCE(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO,
               COALESCE(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,
               COALESCE((SELECT SUM(CAST(NULLIF(REPLACE(KALDO.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '') AS NUMERIC))
                           FROM KALDO_FIN.INSTRUCAO_TITULO IT
                           JOIN KALDO_FIN.INSTRUCAO_COBRANCA ICB ON ICB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                          WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                            AND ICB.CAMPO_MODIFICACAO = 'A'%5), 0) DESCONTO_ABATIMENTO,
               ROUND(TR.VALOR * TR.MULTA / 100, 2) VALOR_MULTA,
               NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA
          FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
          JOIN KALDO_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
          %1
          JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'
          JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
          JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
          LEFT JOIN KALDO_FIN.CEP CP ON CP.CEP = CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                                                      THEN C.CEP_COBRANCA ELSE C.CEP END
          LEFT JOIN KALDO_FIN.CIDADE CI ON CI.CODIGO_CIDADE = COALESCE(CP.CODIGO_CIDADE, C.CODIGO_CIDADE_COBRANCA, C.CODIGO_CIDADE)
          LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO
          LEFT JOIN KALDO_FIN.CONTA_CORRENTE CO
                 ON CO.SEQUENCIAL_CONTA_CORRENTE = COALESCE(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)
          LEFT JOIN KALDO_FIS.EMPRESA ECO ON ECO.CODIGO_EMPRESA = CO.CODIGO_EMPRESA
          LEFT JOIN KALDO_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE
          LEFT JOIN KALDO_FIN.BANCO BCOR ON BCOR.CODIGO_BANCO = CTC.CODIGO_BANCO
          LEFT JOIN KALDO_FIN.CARTEIRA CA ON CA.CODIGO_BANCO = TR.CODIGO_BANCO AND CA.CARTEIRA = E.CARTEIRA
          LEFT JOIN KALDO_FIN.INSTRUCAO_CLIENTE IC ON IC.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
         WHERE TR.DATA_BAIXA IS NULL
           AND (CAST(:BANCO AS NUMERIC) = 0 OR TR.CODIGO_BANCO = CAST(:BANCO AS NUMERIC))
       ) T
)";

// Reaches the note through the order of the relationship row. When that row names a note, just
// that note matches; when it names none, each note of the order does, so an order with notes 1 and
// 2 brings its title once for each. The inner join on PEDIDO drops notes without an order.
const char* const kJuncaoPedido = R"(JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
           AND (R.SEQUENCIAL_NOTA_SAIDA IS NULL OR R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
          JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)";
// Reaches the note directly and keeps it when it has no order, since PEDIDO is a left join. P
// columns can therefore be NULL here, which is why the query built with this join takes the
// representative from the title and adds a fallback for the document number.
const char* const kJuncaoAvulsa = R"(JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
          LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)";

// Creates the query under the given owner and loads its text without opening it. Parameters are
// filled and the query opened where it is used.
TQuery* Consulta(TComponent* dono, const char* nome, const QString& texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Exact, case-sensitive comparison against a list of method names; an empty list answers false.
bool Metodo(const QString& m, std::initializer_list<const char*> nomes) {
    for (const char* n : nomes)
        if (m == QLatin1String(n)) return true;
    return false;
}

} // namespace

// Builds both laser datasets from one template and then the small lookup queries the print needs.
// The five texts go into a single arg call, which replaces the markers in one pass, so a percent
// sign inside an inserted piece is not taken for another marker. %2 appears twice in the template
// and both places receive the same column.
void CriaConsultasLaser(TF_Nota_Faturada_Detalhe_Impressao* f) {
    const QString laser = QString::fromUtf8(kSqlLaser);
    f->Q_Impressao_Boleto_Laser =
        Consulta(f, "Q_Impressao_Boleto_Laser",
                 laser.arg(QString::fromUtf8(kJuncaoPedido), QStringLiteral("P.CODIGO_REPRESENTANTE"), QString(),
                           QStringLiteral("WHEN ECO.ENDERECO IS NOT NULL THEN CONCAT(ECO.ENDERECO, ', ', ECO.NUMERO, ' ', ECO.BAIRRO)"),
                           QStringLiteral("\n                            AND ICB.TIPO_COMPLEMENTO = 'N'")));
    // With this variant a bank set to 'P' and a note without an order give a NULL order number,
    // and the third piece makes NUMERO_TITULO fall back to the title's own number. The two empty
    // pieces leave out the address of the account's company and the 'N' condition, so the
    // abatement sum takes the 'A' instructions whatever their complement type.
    f->Q_Impressao_Boleto_Avulsa_Laser =
        Consulta(f, "Q_Impressao_Boleto_Avulsa_Laser",
                 laser.arg(QString::fromUtf8(kJuncaoAvulsa), QStringLiteral("TR.CODIGO_REPRESENTANTE"),
                           QStringLiteral(", TR.NUMERO_TITULO"), QString(), QString()));
    // Under METODO_E the cedente is another company than the one asked for: 1 reads company 3 and
    // 2 reads company 4, while 5 stays 5. Under another method the company asked for is read as it
    // is.
    f->Q_DadosCedente = Consulta(f, "Q_DadosCedente", QStringLiteral(R"(SELECT /*PRG# 4493*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF
  FROM KALDO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = CASE WHEN (SELECT MAX(K.CALCULO_FATURAMENTO) FROM KALDO.CONFIG_KALDO K) = 'METODO_E'
                               THEN CASE CAST(:EMPRESA AS NUMERIC) WHEN 1 THEN 3 WHEN 2 THEN 4 ELSE CAST(:EMPRESA AS NUMERIC) END
                               ELSE CAST(:EMPRESA AS NUMERIC) END)"));
    // The account's remark wins when something is left after blanks and line breaks are removed;
    // otherwise the bank's remark is used. The left join keeps the bank's row when the account is
    // null or unknown, so an empty result means that the bank itself was not found.
    f->Q_Observacao_Banco = Consulta(f, "Q_Observacao_Banco", QStringLiteral(R"(SELECT /*PRG# 4493*/
       CASE WHEN KALDO.RETIRA_ESPACOS_ENTER(CC.OBSERVACAO_BOLETO) IS NOT NULL THEN CC.OBSERVACAO_BOLETO
            ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO
  FROM KALDO_FIN.BANCO B
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC)
 WHERE B.CODIGO_BANCO = CAST(:BANCO AS NUMERIC))"));
    // The one-row subquery UM with left joins makes the query answer a row even when neither
    // account exists. A title without a correspondent account thus still gets its default agency,
    // with the correspondent columns NULL.
    f->Q_AgenciaBoleto = Consulta(f, "Q_AgenciaBoleto", QStringLiteral(R"(SELECT /*PRG# 4493*/
       D.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, AD.DIGITO_AGENCIA DIGITO_AGENCIA_DEFAULT,
       D.NUMERO_CONTA NUMERO_CONTA_DEFAULT, D.DIGITO DIGITO_CONTA_DEFAULT, D.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT,
       X.CODIGO_AGENCIA CODIGO_AGENCIA_CORRESPONDENTE, AX.DIGITO_AGENCIA DIGITO_AGENCIA_CORRESPONDENTE,
       X.NUMERO_CONTA NUMERO_CONTA_CORRESPONDENTE, X.DIGITO DIGITO_CONTA_CORRESPONDENTE,
       X.PREFIXO_BOLETO PREFIXO_BOLETO_CORRESPONDENTE
  FROM (SELECT 1) UM
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE D ON D.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC)
  LEFT JOIN KALDO_FIN.AGENCIA AD ON AD.CODIGO_BANCO = D.CODIGO_BANCO AND AD.CODIGO_AGENCIA = D.CODIGO_AGENCIA
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE X ON X.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQ_CONTA_CORRESPONDENTE AS NUMERIC)
  LEFT JOIN KALDO_FIN.AGENCIA AX ON AX.CODIGO_BANCO = X.CODIGO_BANCO AND AX.CODIGO_AGENCIA = X.CODIGO_AGENCIA)"));
    f->Q_ParametrosFinanceiro = Consulta(f, "Q_ParametrosFinanceiro", QStringLiteral(R"(SELECT /*PRG# 4048*/ IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX
  FROM KALDO_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
}

// Checks the input, loads the titles of the selected notes, asks for the release of each note and
// then prints title by title. Abort raises the VCL's silent exception, so a failed check leaves
// the handler at once and also skips the reload of Q_Nota at the end. The dataset's current row
// and the form's fields carry the title's data to the methods called in the loop.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TObject*) {
    TQuery* q = Q_Impressao_Boleto_Laser;
    // 1. - 2.
    if (CurrencyEdit1->Value() == 0) {
        // A zero must not reach the query: its condition reads "bank = 0 or the title's bank =
        // bank", so 0 would switch the bank filter off and bring the titles of the other banks
        // too.
        ShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
        Abort();
    }
    if (DBGrid1->SelectedRows()->Count() == 0) {
        Application->MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        Abort();
    }
    // 3.
    JuntaNotasSelecionadas();
    // 4.
    q->Close();
    // The presence of a component named F_Nota_Avulsa in the application decides which text is
    // used: the join straight from the title to the note, or the one through the order.
    const bool avulsa = Application->FindComponent(QStringLiteral("F_Nota_Avulsa")) != nullptr;
    // The text is put back from the stored base on each click because the next two lines append to
    // it; without this a second print would carry two WHERE clauses. Parameters are set after the
    // text is complete.
    q->SQL().SetText(avulsa ? sql_boleto_avulso : sql_boleto_laser);
    // The base text ends with the subquery alias T, so this condition filters the finished rows by
    // note. The wanted numbers come from the CLAUSULA_IN table under key 0, which is why
    // JuntaNotasSelecionadas has to run before the query opens.
    q->SQL().Add(QStringLiteral(" WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0) "));
    q->SQL().Add(QStringLiteral(" ORDER BY t.nota_saida "));
    q->ParamByName(QStringLiteral("banco")).SetAsFloat(CurrencyEdit1->Value());
    // A date of 0 is the empty date box and goes to the query as NULL rather than as a day. With
    // OPCAO_VALOR 0 the date matters just for titles whose index is not 1, where it picks the
    // index value.
    if (AdrockDateTimeEdit1->Date() != 0) q->ParamByName(QStringLiteral("data_base")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    else q->ParamByName(QStringLiteral("data_base")).Clear();
    // Option 0 prints the title's own value instead of its open balance. With index 1 or none a
    // title of 100 prints 100; with another index worth 2.5 on the base date it prints 250.
    q->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    q->Open();
    // 5.
    if (q->IsEmpty()) {
        // An empty result does not only mean another bank: titles with a DATA_BAIXA, or whose
        // collection kind is not of type 'CO', are left out by the query as well.
        MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), mtError, mbOKOnly);
        Abort();
    }
    // The account comes from the title and, failing that, from the bank's default, so NULL here
    // means that neither gave one. Agency, account number and cedente code all hang on it.
    if (Nulo(q, "CONTA_CORRENTE_DEFAULT")) {
        MessageDlg(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"),
                   mtError, mbOKOnly);
        Abort();
    }
    // 6.
    Q_ParametrosFinanceiro->Close();
    // ConfiguraContaCobreBemX reads this dataset without opening it, so it has to be open before
    // the loop starts. PreencheBoleto opens it again for the company of its own title.
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ParametrosFinanceiro->Open();
    // 7. Every selected note is checked, each with its own warnings, before anything prints.
    bool liberados = true;
    {
        // A note with three instalments appears in three rows, and the list reduces it to one
        // check, so its warnings are not shown three times. The loop over the list does not stop
        // at the first refusal, and one refused note keeps the whole selection from printing.
        QList<double> notas;
        for (q->First(); !q->Eof(); q->Next()) {
            const double nota = Numero(q, "SEQUENCIAL_NOTA_SAIDA");
            if (!notas.contains(nota)) notas << nota;
        }
        q->First();
        for (double nota : notas)
            if (!BoletosNotaLiberados(nota)) liberados = false;
    }
    // 8.
    if (liberados) {
        // The check above left the dataset at another row, so the walk starts again from the first
        // one. Each turn fills the shared fields and lookups first, and then takes the kit or the
        // engine.
        for (q->First(); !q->Eof(); q->Next()) {
            // Nothing of the previous customer's slip carries over.
            delete gbBoleto;
            gbBoleto = new TgbTitulo(this);
            // The old title is deleted before this point because the VCL does not let two
            // components of one owner share a name. After the loop the last title stays in
            // gbBoleto until the next print replaces it.
            gbBoleto->SetName(QStringLiteral("gbBoleto"));
            // PreencheBoleto sets several properties under conditions, such as the contract, the
            // document kind and the delivery receipt. Where a condition fails, the design value
            // put here is what prints.
            ValoresProjetoBoleto();
            // These three fields are shared state: PreencheBoleto and PreencheDocumentoCobreBemX
            // read them instead of the row, so they must be renewed for each title before either
            // is called.
            Codigo_Banco = Numero(q, "CODIGO_BANCO");
            Banco_Correspondente = q->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->Value();
            conta_correspondente = q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->Value();
            Q_AgenciaBoleto->Close();
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(conta_correspondente);
            // PreencheBoleto takes the agency data from this row and closes the dataset, so it
            // must be opened again for each title.
            Q_AgenciaBoleto->Open();
            Q_Parametros->Close();
            Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
            Q_Parametros->Open();
            Q_DadosCedente->Close();
            // The cedente's data follow the title's local company, while Q_Parametros above
            // follows the company of the row's CODIGO_EMPRESA column.
            Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA")).SetValue(q->FieldByName(QStringLiteral("EMPRESA_LOCAL"))->Value());
            Q_DadosCedente->Open();
            // The number is produced once per title and kept in the field, from which both print
            // paths take it.
            NumeroBoletoTitulo = GeraNossoNumero();
            // A correspondent bank brings its own account along, and the pair is used together: a
            // title of bank 10 and account 5, with correspondent 20 and account 8, gives 20 and 8.
            // sequencial_conta is used again later to find the remark of the same account.
            if (!VarIsNull(Banco_Correspondente)) {
                banco_NN = Banco_Correspondente.toDouble();
                sequencial_conta = conta_correspondente.toDouble();
            } else {
                banco_NN = Codigo_Banco;
                sequencial_conta = Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT");
            }
            // The range is checked after this title's number was generated, with the bank and
            // account chosen just above.
            AcabouFaixaNN(static_cast<double>(banco_NN), static_cast<double>(sequencial_conta));
            // The choice is a flag of the current account, so one run can send some titles to the
            // kit and others to the engine.
            if (Inteiro(q, "UTILIZA_COBREBEMX") == 1) {
                // For bank 104 the kit receives the number without its first character, so 1234567
                // becomes 234567. This happens before the document is filled, whose length test
                // works on the shortened number; the engine path keeps the full one.
                if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
                ImprimeBoletoCobreBemX();
                // The kit has already printed this title, so the engine's filling, the callback
                // and Imprimir are skipped for it.
                continue;
            }
            PreencheBoleto();
            // The callback sees the title fully filled but not yet printed. It is tested first
            // because calling an empty std::function throws.
            if (AoImprimirBoleto) AoImprimirBoleto(*gbBoleto);
            gbBoleto->Imprimir();
        }
    }
    // 9.
    Q_Nota->Close();
    // The notes are reloaded even when a refused note kept the slips from printing.
    Q_Nota->Open();
}

// Needs Q_Observacao_Banco open and the laser dataset on the title being printed. Each replacement
// works on the result of the one before, so text inserted early still passes through the later
// ones. The fine is an amount already worked out by the query from the title's percentage: 1000 at
// 2 gives 20.00.
QString TF_Nota_Faturada_Detalhe_Impressao::ObservacaoSubstituida() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    QString texto = Texto(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
    const double titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
    texto = SubstituiNumeroNota(texto, titulo);
    texto = SubstituiNumeroPedido(texto, titulo);
    texto = SubstituiCodigoClienteAgente(texto, titulo);
    texto = SubstituiValorAbatimento(texto, Numero(q, "DESCONTO_ABATIMENTO"));
    return SubstituiValorMulta(texto, Numero(q, "VALOR_MULTA"));
}

// Copies the current row into the fresh gbBoleto. It relies on the loop having opened the agency,
// parameter and cedente queries and set the correspondent fields and NumeroBoletoTitulo. The order
// inside matters: bank and correspondent are stored in the account first because later conditions
// read them back from it.
void TF_Nota_Faturada_Detalhe_Impressao::PreencheBoleto() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    TgbTitulo& b = *gbBoleto;
    TgbCedente& ced = b.Cedente();
    TgbContaBancaria& conta = ced.ContaBancaria();
    // This is the title's own bank code. The account object may hold a different one, since 107
    // and 741 are stored there as 237, so the rules for those two banks must test this variable.
    const int bancoTitulo = static_cast<int>(Numero(q, "CODIGO_BANCO"));
    // 1. - 2.
    if (!Nulo(q, "LOCAL_PAGAMENTO")) b.SetLocalPagamento(Texto(q, "LOCAL_PAGAMENTO"));
    else if (bancoTitulo == 341) b.SetLocalPagamento(QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
    else b.SetLocalPagamento(Texto(q, "CIDADE"));
    b.SetDataVencimento(q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
    // The day of the year in three digits followed by the last digit of the year: the first of
    // February in a year ending in 4 gives 0324.
    b.SetDataJuliana(Texto(q, "VENCIMENTO_JULIANO"));
    b.SetParcela(Texto(q, "PARCELA"));
    b.SetTipoIdentificadorBoleto(Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO"));
    b.SetCobrancaRegistrada(Inteiro(q, "COBRANCA_REGISTRADA"));
    // 3.
    conta.Banco().SetCodigo(bancoTitulo == 107 || bancoTitulo == 741 ? QStringLiteral("237") : Texto(q, "CODIGO_BANCO"));
    // 4. - 5.
    ced.SetNome(!Texto(q, "NOME_CEDENTE").isEmpty() ? Texto(q, "NOME_CEDENTE") : Texto(Q_DadosCedente, "CEDENTE"));
    // With the flag on, the query builds this address from the current account. The column is also
    // filled when the flag is off, but then with a company address, so the flag has to be tested
    // here.
    if (Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1) ced.SetEnderecoCedente(Texto(q, "ENDERECO_CEDENTE"));
    // Pads the code with zeros to nine digits: 12345 becomes 000012345. The code and its digit
    // come from the same place, the bank when its numbering type is 'B' and the account otherwise.
    ced.SetCodigoCedente(FormatFloat(QStringLiteral("000000000"), Numero(q, "CODIGO_CEDENTE")));
    ced.SetDigitoCodigoCedente(Texto(q, "DIGITO_CEDENTE"));
    ced.SetIdentificacaoEmpresa(Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA"));
    ced.SetCodigoConvenio(Texto(q, "CODIGO_EMPRESA_BANCO"));
    // 6. - 7.
    conta.SetNumeroConta(Texto(q, "CONTA_CORRENTE_DEFAULT"));
    conta.SetDigitoConta(Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT"));
    conta.SetTipoConta(Texto(q, "TIPO_CONTA"));
    // No correspondent is stored as an empty string, which the comparison with "320" further down
    // depends on.
    conta.SetBancoCorrespondente(VarIsNull(Banco_Correspondente) ? QString() : VarToStr(Banco_Correspondente));
    conta.SetUsoBanco(Texto(q, "USO_BANCO_COBRANCA"));
    conta.SetImprimirDigitoBoleto(Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR"));
    conta.SetCIP(Texto(q, "CIP"));
    b.SetAceiteDocumento(Texto(q, "ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao);
    // 8. - 10.
    if (bancoTitulo == 453) {
        // For bank 453 the contract is cut out of the company identification by position:
        // 00001234567890 gives type 12, number 3456789 and digit 0. A shorter text yields short or
        // empty parts, because mid does not fail past the end.
        const QString id = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.SetTipoContrato(id.mid(4, 2));
        conta.SetNumeroContrato(id.mid(6, 7));
        conta.SetDigitoContrato(id.mid(13, 1));
    }
    // This flag also decides later which bank's remark is read and which instruction lines are
    // added. It must come after SetBancoCorrespondente, whose value it reads.
    const bool correspondente320 = conta.BancoCorrespondente() == QLatin1String("320");
    if (correspondente320) {
        ced.SetRazaoSocial(Texto(Q_DadosCedente, "CEDENTE"));
        ced.SetNumeroCPFCGC(InscricaoQuinzeDigitos(Texto(Q_DadosCedente, "CGC")));
        ced.Endereco().SetRua(Texto(Q_DadosCedente, "ENDERECO"));
        ced.Endereco().SetCEP(Texto(Q_DadosCedente, "CEP"));
        ced.Endereco().SetBairro(Texto(Q_DadosCedente, "BAIRRO"));
        ced.Endereco().SetCidade(Texto(Q_DadosCedente, "CIDADE"));
        ced.Endereco().SetEstado(Texto(Q_DadosCedente, "UF"));
    }
    const int registrada = Inteiro(q, "COBRANCA_REGISTRADA");
    // For an unregistered title of bank 399 the cedente's address goes on the slip whatever the
    // address flag says. It runs after the block for 320, so the street set here is the one that
    // stays.
    if (conta.Banco().Codigo() == QLatin1String("399") && registrada == 0) {
        ced.Endereco().SetRua(Texto(q, "ENDERECO_CEDENTE"));
        ced.Endereco().SetComplemento(Texto(q, "COMPLEMENTO_CEDENTE"));
    }
    // 11.
    conta.SetCodigoAgencia(Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT"));
    conta.SetDigitoAgencia(Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT"));
    conta.SetCodigoAgenciaCorrespondente(Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_CORRESPONDENTE"));
    conta.SetDigitoAgenciaCorrespondente(Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_CORRESPONDENTE"));
    conta.SetNumeroContaCorrespondente(Texto(Q_AgenciaBoleto, "NUMERO_CONTA_CORRESPONDENTE"));
    conta.SetDigitoContaCorrespondente(Texto(Q_AgenciaBoleto, "DIGITO_CONTA_CORRESPONDENTE"));
    // The agency row is finished with here. A read from this dataset added to the method has to go
    // above this line.
    Q_AgenciaBoleto->Close();
    // 12.
    b.SetDataDocumento(q->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    // The engine takes NUMERO_TITULO, which follows the order or note joined to this row. The kit
    // takes NUMERO_DOCUMENTO, which looks up the title's lowest-sequence order or note and falls
    // back to the title number.
    b.SetNumeroDocumento(Texto(q, "NUMERO_TITULO"));
    b.SetDataProcessamento(Now());
    b.SetNossoNumero(NumeroBoletoTitulo);
    // 13.
    b.SetCarteira(CarteiraBoleto());
    // 14. - 16.
    b.SetValorDocumento(Valor(q, "VALOR"));
    // Under these three methods the percentage discount is sent as an abatement, and METODO_E adds
    // its date; the other methods send it as a discount with a limit date. The amount is the same
    // in both cases: 250 with a discount of 3 gives 7.50.
    if (Metodo(Metodo_Faturamento, {"METODO_C", "METODO_H", "METODO_E"})) {
        b.SetValorAbatimento(Valor(q, "VALOR_DESCONTO"));
        if (Metodo_Faturamento == QLatin1String("METODO_E"))
            b.SetDataAbatimento(q->FieldByName(QStringLiteral("DATA_DESCONTO"))->AsDateTime());
    } else {
        b.SetDataDesconto(q->FieldByName(QStringLiteral("DATA_DESCONTO"))->AsDateTime());
        b.SetValorDesconto(Valor(q, "VALOR_DESCONTO"));
    }
    const double mora = Numero(q, "MORA_DIARIA");
    // METODO_C treats the daily interest as a percentage of the value: 1500 at 0.2 gives 3.00 a
    // day. Under another method the stored figure is already the amount.
    b.SetValorMoraJuros(Currency(Calculo_Mora == QLatin1String("METODO_C") ? Numero(q, "VALOR") * mora / 100 : mora));
    // 17. - 18.
    QStringList instrucoes;
    Q_Observacao_Banco->Close();
    // Just correspondent 320 replaces the bank in this search; with another correspondent the
    // title's own bank is kept. The account passed next is still the correspondent's, and its
    // remark comes before the bank's.
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))
        .SetAsFloat(correspondente320 ? 320 : Codigo_Banco);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(static_cast<double>(sequencial_conta));
    Q_Observacao_Banco->Open();
    // Besides adding the remark, this answer switches off the fixed METODO_E text and the filler
    // lines of METODO_B below.
    const bool observacao = !Q_Observacao_Banco->IsEmpty() && !Nulo(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
    if (observacao) {
        if (!correspondente320) instrucoes << QStringLiteral("  ");
        instrucoes << ObservacaoSubstituida();
    }
    // 19.
    const QString especie = Texto(q, "ESPECIE_BOLETO").trimmed();
    // Other codes leave the kind set by ValoresProjetoBoleto. The METODO_E and METODO_H branches
    // below run later and can replace the kind chosen here.
    if (especie == QLatin1String("DM")) b.SetEspecieDocumento(edDuplicataMercantil);
    else if (especie == QLatin1String("DMI")) b.SetEspecieDocumento(edDuplicataMercantialIndicacao);
    // 20.
    const double valor = Numero(q, "VALOR");
    const QString multa = Texto(q, "MULTA");
    if (Metodo_Faturamento == QLatin1String("METODO_B") && Numero(q, "EMPRESA_LOCAL") == 1) {
        // The limit is strict: a title of exactly 300 gets the 20-day text, and one of 300.01 the
        // 5-day text.
        instrucoes << QStringLiteral("  ")
                   << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                   : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                   << QStringLiteral("  ") << QStringLiteral("C.N.P.J./CEDENTE - ") + Texto(Q_DadosCedente, "CGC")
                   << QStringLiteral("  ");
        // Two filler lines stand in for the blank line and the remark that would have come first.
        // Either way seven entries precede the customer line, which so stays the eighth entry,
        // unless correspondent 320 has a remark and leaves out its leading blank.
        if (!observacao) instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        instrucoes << QStringLiteral("(") + Texto(q, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                          FloatToStr(Numero(q, "NOTA_SAIDA")) + QStringLiteral(")");
    } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !observacao) {
        // The fixed METODO_E text is a substitute for a missing remark. Bank 453 has its own
        // wording; correspondent 320 on another bank gets no text and keeps the document kind
        // chosen above.
        if (bancoTitulo == 453) {
            b.SetEspecieDocumento(edFatura);
            instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                       << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!correspondente320) {
            b.SetEspecieDocumento(edFatura);
            instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                       << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                       << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        }
    } else if (Metodo_Faturamento == QLatin1String("METODO_H") && bancoTitulo == 107) {
        // The branch tests the title's own code 107, so it still applies although the slip is
        // printed under 237.
        b.SetEspecieDocumento(edFatura);
        instrucoes << QStringLiteral("Após o vencimento cobrar R$") +
                          FormatFloat(QStringLiteral(",0.00"), valor * Numero(q, "MULTA")) +
                          QStringLiteral(" diários, referentes a mora.")
                   << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    // The lines are handed over in one go after the branches, in the order in which they were
    // added.
    b.SetInstrucoes(instrucoes);
    // 21.
    TgbPessoa& sacado = b.Sacado();
    sacado.SetNome(Texto(q, "NOME_CLIENTE"));
    sacado.SetNumeroCPFCGC(InscricaoQuinzeDigitos(Texto(q, "CNPJ_CLIENTE")));
    // Only 'F' marks a natural person; another value, blank included, counts as a company.
    sacado.SetTipoInscricao(Texto(q, "TIPO_INSCRICAO") == QLatin1String("F") ? tiPessoaFisica : tiPessoaJuridica);
    // The query chooses between the billing address and the main one with the same test for
    // street, district and postal code, so the parts of two addresses are not mixed. The billing
    // address is used when its street or number is filled.
    sacado.Endereco().SetRua(Texto(q, "ENDERECO"));
    sacado.Endereco().SetCEP(Texto(q, "CEP"));
    sacado.Endereco().SetBairro(Texto(q, "BAIRRO"));
    sacado.Endereco().SetCidade(Texto(q, "CIDADE"));
    sacado.Endereco().SetEstado(Texto(q, "UF"));
    // 22. - 24.
    const bool desconto = !Q_Parametros->IsEmpty() && Numero(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
    // This is the sum of the title's instructions that modify field 'A', not the percentage
    // discount above: complements "10,50" and "5" give 15.50. Unless the company's parameter is 1
    // a zero is stored.
    b.SetDescontoAbatimento(desconto ? Valor(q, "DESCONTO_ABATIMENTO") : Currency());
    // The name comes from the correspondent account when the title has one, otherwise from the
    // current account, while the registration number is that of the title's company.
    if (!VarIsNull(Banco_Correspondente) || Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista().SetNome(Texto(q, "SACADOR_AVALISTA"));
        b.SacadoAvalista().SetNumeroCPFCGC(InscricaoQuinzeDigitos(Texto(q, "CNPJ")));
    }
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ParametrosFinanceiro->Open();
    // A company without a parameter row keeps the design value for the receipt; with a row, a
    // value other than 1 turns it off.
    if (!Q_ParametrosFinanceiro->IsEmpty())
        b.SetImprimeComprovanteEntrega(Numero(Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao);
}

// ================================================================== the kit

void TF_Nota_Faturada_Detalhe_Impressao::ImprimeBoletoCobreBemX() {
    // A new kit object per title keeps settings and documents of an earlier slip out of this one.
    // The account is configured before the document is filled, because the document step also
    // writes into the kit's print settings and asks it for the length of its number mask.
    CobreBemX = CriarCobreBemX();
    CobreBemX->CodigoBanco = Texto(Q_Impressao_Boleto_Laser, "CODIGO_BANCO");
    ConfiguraContaCobreBemX();
    PreencheDocumentoCobreBemX();
    CobreBemX->ImprimeBoletosSemPreview();
}

// The slip's portfolio by its print code and the title's bank.
QString TF_Nota_Faturada_Detalhe_Impressao::CarteiraBoleto() const {
    TQuery* q = Q_Impressao_Boleto_Laser;
    const int bancoTitulo = static_cast<int>(Numero(q, "CODIGO_BANCO"));
    const int registrada = Inteiro(q, "COBRANCA_REGISTRADA");
    // The portfolio's print code normally wins, with exceptions for banks 741 and 399. For 399
    // with collection type 0, registered gives CSB and unregistered CNR; with type 1 the print
    // code itself is returned.
    if (!Nulo(q, "CARTEIRA_IMPRESSAO")) {
        const int tipoCobranca = Inteiro(q, "TIPO_COBRANCA_CARTEIRA");
        if (bancoTitulo == 741) return QStringLiteral("19");
        if (bancoTitulo == 399 && registrada == 1 && tipoCobranca == 0) return QStringLiteral("CSB");
        if (bancoTitulo == 399 && registrada == 0 && tipoCobranca == 0) return QStringLiteral("CNR");
        return Texto(q, "CARTEIRA_IMPRESSAO");
    }
    // From here the title has no print code, so fixed codes per bank apply. Bank 399 ignores the
    // collection type here, 422 is special just under METODO_H, and the remaining banks use the
    // portfolio of the collection kind.
    if (bancoTitulo == 453) return QStringLiteral("CS-46");
    if (bancoTitulo == 422 && Metodo_Faturamento == QLatin1String("METODO_H")) return QStringLiteral("02");
    if (bancoTitulo == 399) return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (bancoTitulo == 741) return QStringLiteral("19");
    return Texto(q, "CARTEIRA");
}

void TF_Nota_Faturada_Detalhe_Impressao::ConfiguraContaCobreBemX() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    ICobreBemXContaCorrente& k = *CobreBemX;
    // 1.
    if (Q_ParametrosFinanceiro->IsEmpty() || Nulo(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX")) {
        // The kit path needs the image folder, for the barcode pictures and the logo. Abort ends
        // the whole run here, not just this title.
        MessageDlg(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "), mtError,
                   mbOKOnly);
        Abort();
    }
    // 2. - 6.
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
        .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->Value());
    Q_AgenciaBoleto->Open();
    k.CodigoAgencia = Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
    // The dash is added just when there is a digit: agency 1234 with digit 5 becomes 1234-5, and
    // with a blank digit it stays 1234.
    if (!Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT").trimmed().isEmpty())
        k.CodigoAgencia += QStringLiteral("-") + Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT");
    k.NumeroContaCorrente = Texto(q, "CONTA_CORRENTE_DEFAULT") + QStringLiteral("-") + Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    k.CodigoCedente = Texto(q, "CODIGO_CEDENTE_FORMATADO").trimmed();
    // The beneficiary as this screen's engine path fills it.
    k.Beneficiario.Codigo = FormatFloat(QStringLiteral("000000000"), Numero(q, "CODIGO_CEDENTE"));
    PreencheBeneficiario(k, q, Q_DadosCedente);
    // These three values are the same for every title; the number printed on the slip is put into
    // the document later from NumeroBoletoTitulo.
    k.InicioNossoNumero = QStringLiteral("1");
    k.FimNossoNumero = QStringLiteral("4");
    k.ProximoNossoNumero = QStringLiteral("2");
    // 7. This flow sends no e-mail: the SMTP user, password and URLs stay unset.
    auto& email = k.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = QStringLiteral("localhost");
    email.SMTP.Porta = 25;
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = Texto(q, "EMAIL_FINANCEIRO");
    email.PadroesEmail.EmailFrom.Nome = Texto(q, "NOME_EMPRESA");
    email.PadroesEmail.FormaEnvio = 0;
    // 8.
    const QString pasta = Texto(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
    QDir dir(QString(pasta).replace(u'\\', u'/'));
    CaminhoExe = QDir::cleanPath(dir.path()) + QStringLiteral("/");
    k.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras = VarToStr(CaminhoExe);
    // The field is used twice, first for the folder and then for the logo file, so each value has
    // to be copied to the kit before the next assignment.
    CaminhoExe = dir.filePath(QStringLiteral("BannerCBX.gif"));
    k.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = VarToStr(CaminhoExe);
    k.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 3;
}

// Uses a query of its own, so the form's datasets keep their rows. An unknown bank and a NULL
// layout both answer an empty string, which the caller takes as the sign to use the standard
// layout.
QString TF_Nota_Faturada_Detalhe_Impressao::HTMLBoletoCobreBemX(double Banco) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(
        QStringLiteral("SELECT /*PRG# 4493*/ HTML_BOLETO_COBREBEMX FROM KALDO_FIN.BANCO WHERE CODIGO_BANCO = :BANCO"));
    q.ParamByName(QStringLiteral("BANCO")).SetAsFloat(Banco);
    q.Open();
    return q.IsEmpty() || Nulo(&q, "HTML_BOLETO_COBREBEMX") ? QString() : Texto(&q, "HTML_BOLETO_COBREBEMX");
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheDocumentoCobreBemX() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    ICobreBemXContaCorrente& k = *CobreBemX;
    // 1. - 2.
    k.DocumentosCobranca.clear();
    // A bank with its own HTML gets the personalised receipt layout, and the others the carnet
    // layout.
    const QString html = HTMLBoletoCobreBemX(Numero(q, "CODIGO_BANCO"));
    if (!html.isEmpty()) {
        k.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        k.PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado = html;
    } else {
        k.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }
    // 3.
    TCobreBemXDocumento d;
    d.NumeroDocumento = Texto(q, "NUMERO_DOCUMENTO");
    d.NomeSacado = Texto(q, "NOME_CLIENTE");
    // The same column goes to one of two properties according to the person type. The query has
    // already removed the dots, slash and dash from it.
    if (Texto(q, "TIPO_INSCRICAO") != QLatin1String("F")) d.CNPJSacado = Texto(q, "CNPJ_CLIENTE");
    else d.CPFSacado = Texto(q, "CNPJ_CLIENTE");
    d.EnderecoSacado = Texto(q, "ENDERECO");
    d.BairroSacado = Texto(q, "BAIRRO");
    d.CidadeSacado = Texto(q, "CIDADE");
    d.EstadoSacado = Texto(q, "UF");
    d.CepSacado = Texto(q, "CEP");
    // Today's date serves as both document date and processing date; the engine path prints the
    // title's issue date as the document date instead.
    const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date());
    d.DataDocumento = hoje;
    // Without a due date the property keeps its initial value, so the slip does not show a date
    // made from NULL.
    if (!Nulo(q, "DATA_VENCIMENTO"))
        d.DataVencimento = FormatDateTime(QStringLiteral("dd/mm/yyyy"), q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
    d.DataProcessamento = hoje;
    d.ValorDocumento = Numero(q, "VALOR");
    // 4. - 6.
    if (Calculo_Mora == QLatin1String("METODO_C")) d.PercentualJurosDiaAtraso = Numero(q, "MORA_DIARIA");
    else d.ValorJurosDiaAtraso = Numero(q, "MORA_DIARIA");
    // Under METODO_A the fine is a percentage and goes to the percentage property; otherwise it
    // goes to the amount. The other property of the pair is left untouched.
    if (Calculo_Multa == QLatin1String("METODO_A")) d.PercentualMultaAtraso = Numero(q, "MULTA");
    else d.valorMultaAtraso = Numero(q, "MULTA");
    // Same parameter test as on the engine path, but the sum of the abatement instructions goes
    // into the kit's discount. The percentage discount VALOR_DESCONTO is not sent to the kit.
    d.ValorDesconto = !Q_Parametros->IsEmpty() && Numero(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1
                          ? Numero(q, "DESCONTO_ABATIMENTO")
                          : 0;
    // 7. The second assignment of the daily interest keeps what step 4 set.
    d.ValorOutrosAcrescimos = 0;
    d.PadroesBoleto.Demonstrativo.clear();
    // 8. The remark of the row's own correspondent bank, not one an earlier title left.
    const QString correspondente = VarIsNull(Banco_Correspondente) ? QString() : VarToStr(Banco_Correspondente);
    Q_Observacao_Banco->Close();
    // Here any correspondent bank replaces the title's bank in the search, whereas the engine path
    // does this for 320 alone.
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))
        .SetAsFloat(!correspondente.isEmpty() ? correspondente.toDouble() : Codigo_Banco);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(static_cast<double>(sequencial_conta));
    Q_Observacao_Banco->Open();
    if (!Q_Observacao_Banco->IsEmpty() && !Nulo(Q_Observacao_Banco, "OBSERVACAO_BOLETO")) {
        if (correspondente != QLatin1String("320")) gbBoleto->Instrucoes() << QStringLiteral("  ");
        d.PadroesBoleto.InstrucoesCaixa = ObservacaoSubstituida();
    }
    // 9. - 10.
    d.EnderecosEmailSacado.push_back({d.NomeSacado, QString()});
    d.ControleProcessamentoDocumento.Imprime = 0;
    d.ControleProcessamentoDocumento.EnviaEmail = 0;
    d.ControleProcessamentoDocumento.GravaRemessa = 0;
    // 11. - 12. The kit draws the slip with the portfolio the engine path
    // takes (banks such as 341 carry it in the barcode).
    d.Carteira = CarteiraBoleto();
    d.NossoNumero = NumeroBoletoTitulo;
    // The condition holds for numbers up to the mask length: with a mask of 10, a number of 10
    // characters sets the property to -1 and one of 11 leaves it alone.
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < k.MascaraNossoNumero() + 1) d.CalculaDacNossoNumero = -1;
    bool numerico = false;
    const double valorNosso = d.NossoNumero.trimmed().toDouble(&numerico);
    // An empty number and one made of zeros, such as 000, are refused with the message. A text
    // that is not a number passes this test and is dealt with by the conversion below.
    if (d.NossoNumero.isEmpty() || (numerico && valorNosso == 0)) {
        MessageDlg(QStringLiteral("Nosso Número em branco ou Inválido (") + d.NossoNumero + QStringLiteral(")"), mtError,
                   mbOKOnly);
        Abort();
    }
    if (!numerico) StrToFloat(d.NossoNumero);   // the conversion error of a non-numeric number
    // The document joins the kit's list after the number checks, so a refused one is not printed.
    // The list was cleared at the top and holds this single document.
    k.DocumentosCobranca.push_back(d);
}

} // namespace kaldo
