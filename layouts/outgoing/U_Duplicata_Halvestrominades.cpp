#include "layouts/outgoing/U_Duplicata_Halvestrominades.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Duplicata_Texto.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "platform/db/db.h"

namespace kaldo {

using namespace duplicata;
using leiaute::Txt;

namespace {

// The "CA" titles of the invoices, and one row per instalment of the order's
// payment condition for the invoices without any title link.
const char* const kLista = R"(SELECT * FROM (
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,
       CASE WHEN (SELECT max(K.IMPRESSAO_VENCIMENTO_FAT) FROM KALDO.CONFIG_KALDO K) = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END
         DATA_VENCIMENTO,
       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, C.RAZAO_SOCIAL,
       concat(C.ENDERECO, ', ', C.NUMERO) ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL, C.BAIRRO,
       CI.NOME DESCRICAO, CI.UF
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
    ON (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR R.SEQUENCIAL_NOTA_SAIDA IS NULL)
   AND COALESCE(R.SEQUENCIAL_PEDIDO, 0) = COALESCE(N.SEQUENCIAL_PEDIDO, 0)
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND E.TIPO = 'CA'
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
UNION ALL
SELECT 0, N.DATA_EMISSAO, trunc(N.NOTA_SAIDA)::text,
       N.DATA_EMISSAO + P.QUANTIDADE_DIAS * INTERVAL '1 day',
       N.DESCONTO, N.VALOR_TOTAL, NULL::timestamp, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, C.RAZAO_SOCIAL,
       concat(C.ENDERECO, ', ', C.NUMERO), C.CEP, C.CGC, C.INSCRICAO_ESTADUAL, C.BAIRRO, C.CIDADE, C.UF
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PE.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_VEN.PARCELA_CONDICAO P ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE NOT EXISTS (SELECT 1 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                    WHERE COALESCE(R.SEQUENCIAL_PEDIDO, 0) = COALESCE(N.SEQUENCIAL_PEDIDO, 0)
                      AND (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR R.SEQUENCIAL_NOTA_SAIDA IS NULL))
) DUPLICATAS
where sequencial_nota_saida in ( SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0) 
order by nota_saida)";

QString Exato(const QString& texto, int n) { return TiraEspacos(texto).leftJustified(n, u' ', true); }

} // namespace

void Impressao_Duplicata_Halvestrominades(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = leiaute::TelaDasNotas(F_Nota_Faturada);
    vcl::TQuery* q = f.Q_Impressao_Duplicata;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(QString::fromLatin1(kLista));
    q->Open();
    q->First();
    ExecutaTexto(f, false, [](TF_Nota_Faturada& f, vcl::TDataSet* d) {
        const QString m = Espacos(39);
        return std::map<int, QString>{
            {7, Espacos(98) + DataDe(d, "data_emissao")},
            {11, Espacos(35) + Nota6(d) + Espacos(17) + Valor(d) + Espacos(17) + Txt(d, "numero_titulo") + Espacos(13) +
                     DataDe(d, "data_vencimento")},
            {16, m + Txt(d, "razao_social")},
            {17, m + Exato(Txt(d, "endereco"), 66) + Espacos(10) + Txt(d, "bairro")},
            {18, m + Exato(Txt(d, "descricao"), 62) + Espacos(3) + Txt(d, "uf") + Espacos(8) + Txt(d, "cep")},
            {19, m + Txt(d, "descricao") + QStringLiteral(" - ") + Txt(d, "uf")},
            {20, m + Txt(d, "cgc") + Espacos(44) + Txt(d, "inscricao_estadual")},
            {22, m + MaiusculasAscii(f.texto1)},
            {23, m + MaiusculasAscii(f.texto2)},
            {24, m + MaiusculasAscii(f.texto3)},
        };
    });
}

} // namespace kaldo
