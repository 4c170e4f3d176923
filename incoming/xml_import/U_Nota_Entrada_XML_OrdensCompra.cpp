// The open-order search of both XML mapping screens.
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/ui/Forms.h"

namespace kaldo {

using namespace vcl;

namespace {

// The issuer's group (its CNPJ, its head office's, the head office's branches)
// and the company's sent, approved, open orders with something to receive;
// amounts by the order's index at the entry date.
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
               (SELECT COALESCE(SUM((COALESCE(I.QUANTIDADE, 0) - COALESCE(I.QUANTIDADE_RECEBIDA, 0))
                                    * COALESCE(I.VALOR_UNITARIO, 0)), 0)
                  FROM KALDO_MAT.ITEM_COMPRA I
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) PENDENTE,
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

} // namespace

QString PesquisaOrdemCompraAberta(double codigoEmpresa, const QString& cnpjEmitente, TDateTime dataEntrada) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    TBindsPesquisa5 binds([&](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
        q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpjEmitente);
        q.ParamByName(QStringLiteral("DATA_ENTRADA")).SetAsDateTime(dataEntrada);
    });
    F_PesquisaGlobal5->SetWidth(750);
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(kOrdensAbertas), 2, 1, 1, pgSingle);
    return v.isValid() && !VarIsNull(v) ? VarToStr(v).trimmed() : QString();
}

} // namespace kaldo
