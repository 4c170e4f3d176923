// The open-order search of both XML mapping screens and the store-room and
// direct application their lines take from the listed orders.
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The issuer's group (its CNPJ, its head office's, the head office's branches)
// and the company's sent, approved, open orders with something to receive;
// amounts by the order's index at the entry date. Pending counts the approved
// items only, an item received beyond its quantity as nothing.
const char* const kOrdensAbertas = R"(SELECT X."Ordem Compra", X."Documento", X."Data", X."Processo Compra",
       X."Previsão Entrega", X."Atraso",
       KALDO.TO_CHAR_ORA(X.VALOR * X.FATOR, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor",
       KALDO.TO_CHAR_ORA(X.PENDENTE * X.FATOR, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Vr.Pendente",
       X."Índice", KALDO.TO_CHAR_ORA(X.VALOR, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor Índice"
  FROM (SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) "Ordem Compra",
               O.NUMERO_ORDEM "Documento", O.DATA_EMISSAO "Data",
               CASE WHEN O.ANO_PROCESSO IS NOT NULL
                    THEN SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END "Processo Compra",
               O.PREVISAO_ENTREGA "Previsão Entrega",
               CAST(CURRENT_DATE - CAST(O.PREVISAO_ENTREGA AS date) AS numeric) "Atraso",
               COALESCE(O.VALOR_TOTAL, 0) VALOR,
               (SELECT COALESCE(SUM(GREATEST(COALESCE(I.QUANTIDADE, 0) - COALESCE(I.QUANTIDADE_RECEBIDA, 0), 0)
                                    * COALESCE(I.VALOR_UNITARIO, 0)), 0)
                  FROM KALDO_MAT.ITEM_COMPRA I
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND I.APROVADO = 1) PENDENTE,
               IX.DESCRICAO "Índice",
               COALESCE(NULLIF(KALDO_FIN.VALOR_INDICE(O.CODIGO_INDICE, CAST(:DATA_ENTRADA AS timestamp)), 0), 1) FATOR
          FROM KALDO_MAT.ORDEM_COMPRA O
          LEFT JOIN KALDO_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE
         WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND O.ENVIADA = 1
           AND O.APROVADO = 'S'
           AND O.DATA_BAIXA IS NULL
           AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_COMPRA I
                        WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                          AND I.APROVADO = 1 AND COALESCE(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)
           AND O.CODIGO_FORNECEDOR IN (
               SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F
                WHERE F.CGC = :CNPJ OR F.CGC_MATRIZ = :CNPJ
                   OR F.CGC_MATRIZ IN (SELECT E.CGC_MATRIZ FROM KALDO_MAT.FORNECEDOR E WHERE E.CGC = :CNPJ)
                   OR F.CGC IN (SELECT E.CGC_MATRIZ FROM KALDO_MAT.FORNECEDOR E WHERE E.CGC = :CNPJ))) X
 ORDER BY X."Data", X."Ordem Compra")";

// Store-room and direct application of a line. %1 is the store-room table,
// which the caller picks from fixed names.
const char* const kSqlAlmoxDireta = R"(SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE M.APLICACAO_DIRETA END APLICACAO_DIRETA,
       M.CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.ITEM_COMPRA I
  LEFT JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN %1 A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA
 WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar) = ANY(string_to_array(:ORDENS, E'\n'))
   AND I.CODIGO_MATERIAL = :MATERIAL
 ORDER BY I.ID_ITEM_COMPRA)";

// Ordinary orders. It starts from the material and joins the order items loosely, so a known
// material gives a row even when no listed order has it; direct application and store-room then
// come from the material itself. With an item, TIPO 2 on its request gives 1 and anything else, a
// missing request included, gives 0; the request's store-room goes before the material's. The
// caller reads the first row, which is the item with the lowest ID_ITEM_COMPRA.
const char* const kSqlAlmoxSolicitacao = R"(SELECT CASE WHEN I.ID_ITEM_COMPRA IS NULL THEN M.APLICACAO_DIRETA
            WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,
       COALESCE(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
        AND CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar) = ANY(string_to_array(:ORDENS, E'\n'))
  LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
 WHERE M.CODIGO_MATERIAL = :MATERIAL
 ORDER BY I.ID_ITEM_COMPRA NULLS LAST)";

// No orders: the material's own defaults. The inner join drops the row when the material's
// store-room does not belong to the company, and that empty result is what sends the caller on to
// kSqlAlmoxEstoque.
const char* const kSqlAlmoxMaterial = R"(SELECT M.APLICACAO_DIRETA, M.CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  JOIN %1 A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA
 WHERE M.CODIGO_MATERIAL = :MATERIAL)";

// Fallback of the query above. It takes the lowest store-room code that has a stock row of the
// material and belongs to the company or to none; MIN over no rows is null, and COALESCE then
// keeps the material's own store-room. A known material therefore gives a row here.
const char* const kSqlAlmoxEstoque = R"(SELECT M.APLICACAO_DIRETA,
       COALESCE((SELECT MIN(E.CODIGO_ALMOXARIFADO)
                   FROM KALDO_MAT.ESTOQUE E
                   JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
                  WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND (A.CODIGO_EMPRESA = :EMPRESA OR A.CODIGO_EMPRESA IS NULL)), M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :MATERIAL)";

// A table name cannot be a bound parameter and is put into the SQL text, so just these two exact
// spellings, capitals included, are let through.
bool TabelaAlmoxarifado(const QString& t) {
    return t == QLatin1String("KALDO_MAT.ALMOXARIFADO") || t == QLatin1String("KALDO_MAT.V_ALMOXARIFADO");
}

} // namespace

// The dialog is shared through its global and reused, so the statement, the parameters and the
// settings are written again on each call. CNPJ appears several times in the statement but is
// bound once by name.
QString PesquisaOrdemCompraAberta(double codigoEmpresa, const QString& cnpjEmitente, TDateTime dataEntrada) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kOrdensAbertas));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpjEmitente);
    q->ParamByName(QStringLiteral("DATA_ENTRADA")).SetAsDateTime(dataEntrada);
    // The result is the second column, "Documento" (O.NUMERO_ORDEM). Reordering the SELECT list of
    // kOrdensAbertas would change what the screens receive.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    F_PesquisaGlobal->SetWidth(750);
    const Variant v = F_PesquisaGlobal->Open();
    return v.isValid() && !VarIsNull(v) ? VarToStr(v).trimmed() : QString();
}

QString OrdensListadas(TMemo* memo) {
    QStringList ordens;
    for (const QString& l : memo->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    // The separator has to stay a plain line feed, because the queries split the bound text with
    // string_to_array on E'\n'.
    return ordens.join(QLatin1Char('\n'));
}

// Picks one of three look-ups: listed direct orders, listed ordinary orders, or the material alone
// when `ordens` is blank, in which case ordemCompraDireta has no effect. Orders are compared as
// text built from year and number without padding, so "2024/15" finds order 15 of 2024 but
// "2024/0015" finds nothing.
TAlmoxarifadoLinha AlmoxarifadoOrdemCompra(double material, const QString& ordens, bool ordemCompraDireta,
                                           double codigoEmpresa, const QString& tabelaDireta,
                                           const QString& tabelaMaterial) {
    // Both names are checked before any SQL is built, even though a call uses at most one of them.
    if (!TabelaAlmoxarifado(tabelaDireta) || !TabelaAlmoxarifado(tabelaMaterial))
        throw Exception(QStringLiteral("Tabela de almoxarifado inválida: %1, %2").arg(tabelaDireta, tabelaMaterial));
    // Binds and opens one look-up. The two flags must match the placeholders of the statement
    // passed in: kSqlAlmoxSolicitacao has no :EMPRESA, and the two queries without orders have no
    // :ORDENS.
    auto abre = [&](const QString& sql, bool comOrdens, bool comEmpresa) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->ParamByName(QStringLiteral("MATERIAL")).SetAsFloat(material);
        if (comOrdens) q->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens);
        if (comEmpresa) q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(codigoEmpresa);
        q->Open();
        return q;
    };
    std::unique_ptr<TQuery> a;
    if (!ordens.trimmed().isEmpty() && ordemCompraDireta) {
        a = abre(QString::fromUtf8(kSqlAlmoxDireta).arg(tabelaDireta), true, true);
    } else if (!ordens.trimmed().isEmpty()) {
        a = abre(QString::fromUtf8(kSqlAlmoxSolicitacao), true, false);
    } else {
        a = abre(QString::fromUtf8(kSqlAlmoxMaterial).arg(tabelaMaterial), false, true);
        if (a->IsEmpty()) a = abre(QString::fromUtf8(kSqlAlmoxEstoque), false, true);
    }
    TAlmoxarifadoLinha r;
    if (a->IsEmpty()) return r;
    r.achou = true;
    TField* almox = a->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"));
    TField* direta = a->FieldByName(QStringLiteral("APLICACAO_DIRETA"));
    // Null is recorded apart from the value, since AsFloat and AsInteger turn a null field into 0
    // and a real 0 could not be told from it.
    r.almoxarifadoNulo = almox->IsNull();
    r.almoxarifado = almox->AsFloat();
    r.aplicacaoDiretaNula = direta->IsNull();
    r.aplicacaoDireta = direta->AsInteger();
    return r;
}

// The line is left in edit state: nothing here posts it, so the caller does. Nothing found writes
// 0 in both fields, whereas a row found with null columns clears them, and the two results stay
// distinct in the line.
void PoeAlmoxarifado(TDataSet* linha, const TAlmoxarifadoLinha& a) {
    if (linha->State() != dsEdit && linha->State() != dsInsert) linha->Edit();
    TField* almox = linha->FieldByName(QStringLiteral("CodigoAlmoxarifado"));
    TField* direta = linha->FieldByName(QStringLiteral("AplicacaoDireta"));
    if (!a.achou) {
        almox->SetAsFloat(0);
        direta->SetAsInteger(0);
        return;
    }
    if (a.almoxarifadoNulo) almox->Clear();
    else almox->SetAsFloat(a.almoxarifado);
    if (a.aplicacaoDiretaNula) direta->Clear();
    else direta->SetAsInteger(a.aplicacaoDireta);
}

} // namespace kaldo
