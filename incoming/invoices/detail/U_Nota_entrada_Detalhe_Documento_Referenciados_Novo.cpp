/*
 * Runs the dialog that links an incoming note to its related documents: another incoming note, an
 * outgoing note or load list, a cattle receipt, a producer note or a CT-e. The constructor builds
 * five pages bound to the current row, and FormShow keeps the page that fits the type in the
 * detail screen's header. From then on an edit's exit handler queries the database and fills the
 * row's other fields; a search writes the picked value and then runs that same exit handler. Enter
 * handlers must run first where the exit compares old and new text. The members holding results
 * and previous values are shared between pages.
 */
#include "incoming/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"
#include "core/U_KALDO_Consultas.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
using detalhe_nota::Campo;
using detalhe_nota::Estado;
using detalhe_nota::Lupa;
using detalhe_nota::Rotulo;

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;

namespace {

// The name of the first client, else supplier, of a CNPJ.
constexpr const char* kParteDoCnpj = R"(SELECT /*PRG #1754*/ X.RAZAO_SOCIAL
  FROM (SELECT C.RAZAO_SOCIAL, 1 ORDEM, C.CODIGO_CLIENTE CODIGO FROM KALDO_FIN.CLIENTE C WHERE C.CGC = :cgc
        UNION ALL
        SELECT F.RAZAO_SOCIAL, 2, F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :cgc) X
 ORDER BY X.ORDEM, X.CODIGO
 LIMIT 1)";

// Lists clients and suppliers that appear in at least one incoming note. UNION, not UNION ALL,
// folds a party with the same name, CNPJ and code in both tables into one line. The CNPJ has to
// stay the second column, because b_fornecedor_cliente_neClick asks the search for column 2.
constexpr const char* kPesquisaParte = R"(SELECT /*PRG #1754*/ C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ", C.CODIGO_CLIENTE "Código"
  FROM KALDO_FIN.CLIENTE C
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
UNION
SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR
  FROM KALDO_MAT.FORNECEDOR F
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR))";

// Turns a typed number plus a CNPJ into the keys of matching notes. There are two branches because
// a note's party is reached through either its client code or its supplier code. The note being
// edited, notes in situation R or C, and notes already linked to it are left out. One number can
// match several notes, for example in two series; ORDER BY 5 sorts on the key, and the exit
// handler takes the first row, so the lowest key wins.
constexpr const char* kBuscaNota = R"(SELECT /*PRG #1754*/ N.NOTA_ENTRADA "Número Documento", N.SERIE "Série", N.ESPECIE "Espécie",
       C.RAZAO_SOCIAL "Fornecedor/Cliente", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE C.CGC = :cgc AND N.NOTA_ENTRADA = :nota_entrada
   AND N.SITUACAO NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
UNION ALL
SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, F.RAZAO_SOCIAL, N.SEQUENCIAL_NOTA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE F.CGC = :cgc AND N.NOTA_ENTRADA = :nota_entrada
   AND N.SITUACAO NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY 5)";

// A blank CNPJ lists every party's notes.
constexpr const char* kPesquisaNotaEntrada = R"(SELECT /*PRG #1754*/ N.NOTA_ENTRADA "Número Documento", N.SERIE "Série", N.ESPECIE "Espécie",
       C.RAZAO_SOCIAL "Fornecedor/Cliente", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial", N.DATA_ENTRADA "Data"
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE N.SITUACAO NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND (:cgc IS NULL OR C.CGC = :cgc)
UNION ALL
SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, F.RAZAO_SOCIAL, N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.SITUACAO NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND (:cgc IS NULL OR F.CGC = :cgc))";

// Reads one note by key for filling the row. Both parties are left joined and COALESCE prefers the
// supplier when both exist. The last condition drops a note with neither party row, so the caller
// then gets an empty result. CHAVE_ACESSO is null when the note has no matching row in
// NOTA_FISCAL.
constexpr const char* kNotaEntradaDaChave = R"(SELECT /*PRG #1754*/ COALESCE(F.CGC, C.CGC) CGC, COALESCE(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL,
       N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, NF.CHAVE_ACESSO, N.DATA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA N
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND (C.CODIGO_CLIENTE IS NOT NULL OR F.CODIGO_FORNECEDOR IS NOT NULL))";

// Carried by the supplier's carrier (the load list R's), or of a client that
// is the supplier (its entity, or the same code).
#define KALDO_TRANSPORTADA_PELO_FORNECEDOR                                                                              \
    "EXISTS (SELECT 1 FROM KALDO_VEN.TRANSPORTADORA T\n"                                                                 \
    "                 JOIN KALDO_MAT.FORNECEDOR FT ON FT.ID_ENTIDADE = T.ID_ENTIDADE\n"                                   \
    "                WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"                                   \
    "                  AND FT.CODIGO_FORNECEDOR = :codigo_fornecedor)"
// The alias must be passed as a string literal, since it is glued to its neighbours: "C2" yields
// "(C2.ID_ENTIDADE = ...". The outer parentheses keep the OR together when the text follows an
// AND. When either entity is null the first comparison can't be true, and the code comparison
// decides alone. Every statement using these two macros has to bind :codigo_fornecedor.
#define KALDO_CLIENTE_DO_FORNECEDOR(C)                                                                                   \
    "(" C ".ID_ENTIDADE = (SELECT FC.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR FC WHERE FC.CODIGO_FORNECEDOR = :codigo_fornecedor)" \
    " OR " C ".CODIGO_CLIENTE = :codigo_fornecedor)"

// Works as a yes/no test: the key comes back if the load list exists and is tied to the supplier
// by its carrier or by the client of one of its outgoing notes. edt_romaneio_nsExit looks at
// whether there is a row, not at the value.
constexpr const char* kRomaneioDoFornecedor = "SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO\n"
                                              "  FROM KALDO_VEN.ROMANEIO R\n"
                                              " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                                              "   AND (" KALDO_TRANSPORTADA_PELO_FORNECEDOR "\n"
                                              "        OR EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA S\n"
                                              "                     JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                                              "                    WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                              "                      AND " KALDO_CLIENTE_DO_FORNECEDOR("C") "))";

// Applies the same supplier condition as kRomaneioDoFornecedor, without the key. The two must
// change together, otherwise a load list picked here could be refused by the exit handler that
// runs right after the pick. The key is the first column, as the caller requests.
constexpr const char* kPesquisaRomaneio = "SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", CAST(R.DATA AS date) \"Data\",\n"
                                          "       concat(R.PLACA_VEICULO, ' / ', R.UF_PLACA) \"Placa / U.F.\"\n"
                                          "  FROM KALDO_VEN.ROMANEIO R\n"
                                          " WHERE (" KALDO_TRANSPORTADA_PELO_FORNECEDOR "\n"
                                          "        OR EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA S\n"
                                          "                     JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                                          "                    WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                          "                      AND " KALDO_CLIENTE_DO_FORNECEDOR("C") "))\n"
                                          " ORDER BY R.DATA DESC";

// By key (from the search) or by number (typed); within the load list when
// one is given, else as the supplier's note (the second test looks at any
// note of the supplier, not at this one).
constexpr const char* kNotaSaida = "SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.SERIE, S.ESPECIE,\n"
                                   "       NF.CHAVE_ACESSO, C.RAZAO_SOCIAL\n"
                                   "  FROM KALDO_MAT.NOTA_SAIDA S\n"
                                   "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                                   "  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
                                   "  LEFT JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO\n"
                                   " WHERE ((:por_chave = 1 AND S.SEQUENCIAL_NOTA_SAIDA = :valor) OR (:por_chave = 0 AND S.NOTA_SAIDA = :valor))\n"
                                   "   AND ((:sequencial_romaneio IS NULL\n"
                                   "         AND (" KALDO_TRANSPORTADA_PELO_FORNECEDOR "\n"
                                   "              OR EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA S2\n"
                                   "                           JOIN KALDO_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = S2.CODIGO_CLIENTE\n"
                                   "                          WHERE " KALDO_CLIENTE_DO_FORNECEDOR("C2") ")))\n"
                                   "        OR S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio OR R.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio)\n"
                                   " ORDER BY S.SEQUENCIAL_NOTA_SAIDA";

// With a load list given, it shows the notes on that list or on lists that have it as master, and
// the supplier isn't tested. Without one, the note's carrier or the note's own client must belong
// to the supplier. The left joins keep a note that has no load list or no client row. The key must
// stay the sixth column, which b_numero_nota_nsClick asks for.
constexpr const char* kPesquisaNotaSaida = "SELECT /*PRG #1754*/ S.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\",\n"
                                           "       S.SEQUENCIAL_ROMANEIO \"Romaneio\", S.SERIE \"Série\", S.ESPECIE \"Espécie\",\n"
                                           "       S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
                                           "  FROM KALDO_MAT.NOTA_SAIDA S\n"
                                           "  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                                           "  LEFT JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO\n"
                                           " WHERE S.SITUACAO NOT IN ('R', 'C')\n"
                                           "   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                                           "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                                           "                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)\n"
                                           "   AND ((:sequencial_romaneio IS NULL\n"
                                           "         AND (" KALDO_TRANSPORTADA_PELO_FORNECEDOR " OR " KALDO_CLIENTE_DO_FORNECEDOR("C") "))\n"
                                           "        OR S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio OR R.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio)";

#undef KALDO_TRANSPORTADA_PELO_FORNECEDOR
#undef KALDO_CLIENTE_DO_FORNECEDOR

// The load-list row of the load-list case, and any relation the dialog left
// without an outgoing note.
constexpr const char* kExcluiSemNotaSaida = "DELETE /*PRG #1754*/ FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"
                                            " AND COALESCE(NOTA_SAIDA_RELACIONADA, 0) = 0";

// A fixed list, with no table behind it. The keys are text and differ from the number printed in
// the label: key 5 shows "55 - ..." and key 6 shows "01 - ...". FormShow writes key 4, and
// DBLookupComboBox1CloseUp tests 5, 6 and 7, so a key can't be renumbered here alone.
constexpr const char* kModelosDocumentoFiscal = R"(SELECT /*PRG #1754*/ MODELO_DOCUMENTO_FISCAL, DESCRICAO_DOCUMENTO_FISCAL
  FROM (VALUES ('1', '1B - Nota Fiscal Avulsa'), ('4', '04 - Nota Fiscal de Produtor'), ('5', '55 - Nota Fiscal Eletrônica'),
               ('6', '01 - Nota Fiscal Modelo 1'), ('7', 'GTA - Guia Trânsito Animal')) T (MODELO_DOCUMENTO_FISCAL, DESCRICAO_DOCUMENTO_FISCAL)
 ORDER BY MODELO_DOCUMENTO_FISCAL)";

// The suppliers, with "<Todos>" as code 0.
constexpr const char* kPesquisaFornecedor = R"(SELECT /*PRG #1754*/ 0 "Código", '<Todos>' "Razão Social", CAST(NULL AS varchar) "Fantasia"
UNION ALL
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.NOME_FANTASIA
  FROM KALDO_MAT.FORNECEDOR F
 ORDER BY 1)";

// The producer notes with a cattle receipt: every supplier's for code 0;
// only the receipt's when one is given.
constexpr const char* kPesquisaNotaProdutor = R"(SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR "Código", P.NUMERO_NOTA_FISCAL_PRODUTOR "Número", CAST(P.DATA_EMISSAO AS date) "Data",
       P.ESPECIE "Espécie"
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR P
 WHERE EXISTS (SELECT 1 FROM KALDO_PEC.RECEBIMENTO_GADO R
                WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO
                  AND (:id_recebimento_gado IS NULL OR R.ID_RECEBIMENTO_GADO = :id_recebimento_gado))
   AND (:forn = 0 OR P.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :forn))
 ORDER BY P.DATA_EMISSAO DESC)";

// The left join lets a producer note without a cattle receipt still return a row, with a null
// receipt and a freight of 0. If its order has several receipts, the one with the lowest key is
// taken, which makes the choice repeatable.
constexpr const char* kNotaProdutor = R"(SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA_FISCAL_PRODUTOR, P.DATA_EMISSAO, P.SERIE, R.ID_RECEBIMENTO_GADO,
       COALESCE(R.VALOR_FRETE, 0) VALOR_FRETE
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR P
  LEFT JOIN KALDO_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO
 WHERE P.ID_NOTA_FISCAL_PRODUTOR = :id_nota_fiscal
 ORDER BY R.ID_RECEBIMENTO_GADO
 LIMIT 1)";

// The receipts of the producer note's cattle order, else of any order with a producer note.
constexpr const char* kPesquisaRecebimento = R"(SELECT /*PRG #1754*/ R.ID_RECEBIMENTO_GADO "Código", R.DATA_EMISSAO "Data Emissão", R.VALOR_FRETE "Valor"
  FROM KALDO_PEC.RECEBIMENTO_GADO R
 WHERE (:id_nota_fiscal IS NULL
        AND EXISTS (SELECT 1 FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO))
    OR R.ID_ORDEM_COMPRA_GADO = (SELECT P.ID_ORDEM_COMPRA_GADO FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR P
                                  WHERE P.ID_NOTA_FISCAL_PRODUTOR = :id_nota_fiscal)
 ORDER BY R.ID_RECEBIMENTO_GADO DESC)";

// Producers are the entities related to the entity type of code 5.
constexpr const char* kPecuarista = R"(SELECT /*PRG #1754*/ E.ID_ENTIDADE, E.NOME
  FROM KALDO_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :codigo_entidade
   AND EXISTS (SELECT 1 FROM KALDO_VEN.RELACIONAMENTO_ENTIDADE R
                 JOIN KALDO_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
                WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 5)
 ORDER BY E.ID_ENTIDADE
 LIMIT 1)";

// Uses the same producer condition as kPecuarista, so a code picked here is also found by
// DBEdit2Exit. EXISTS, unlike a join, shows an entity once even if it has several matching
// relations. The first column is the visible entity code, not the internal ID_ENTIDADE.
constexpr const char* kPesquisaPecuarista = R"(SELECT /*PRG #1754*/ E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", E.CPF_CNPJ "CPF/CNPJ"
  FROM KALDO_VEN.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM KALDO_VEN.RELACIONAMENTO_ENTIDADE R
                 JOIN KALDO_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
                WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 5))";

// "First" means the lowest key; without the ORDER BY, LIMIT 1 could return a different property
// from one run to the next.
constexpr const char* kPrimeiraPropriedade = R"(SELECT /*PRG #1754*/ P.ID_PROPRIEDADE_RURAL, P.DESCRICAO
  FROM KALDO_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = :id_entidade
 ORDER BY P.ID_PROPRIEDADE_RURAL
 LIMIT 1)";

// Lists the properties of one producer, so :id_entidade has to be bound through TBindsPesquisa2
// before the search opens. The key is the first column, the one SpeedButton12Click stores.
constexpr const char* kPesquisaPropriedade = R"(SELECT /*PRG #1754*/ P.ID_PROPRIEDADE_RURAL "Propriedade Rural", P.INSCRICAO_PRODUTOR "Inscrição Produtor",
       P.CEP "Cep", P.CNPJ_PROPRIEDADE "CNPJ", concat(P.ENDERECO, ' ', P.NUMERO) "Endereço", P.TELEFONE "Telefone"
  FROM KALDO_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = :id_entidade)";

// Checks the owner as well as the key: a property that belongs to another producer gives no row,
// and DBEdit3Exit then leaves the description blank.
constexpr const char* kDescricaoPropriedade = R"(SELECT /*PRG #1754*/ P.DESCRICAO
  FROM KALDO_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_PROPRIEDADE_RURAL = :id_propriedade_rural AND P.ID_ENTIDADE = :id_entidade)";

// The CT-e in which the party has one of the five roles, authorised, not
// held by another incoming note.
constexpr const char* kPesquisaCTe = R"(SELECT /*PRG #1754*/ T.ID_CTE "CTE", T.NUMERO_DOCUMENTO "Número Documento", T.SERIE "Série",
       T.ESPECIE "Espécie", E.NOME "Fornecedor/Cliente", T.DATA_EMISSAO "Data Emissão", T.CHAVE_ACESSO "Chave Acesso"
  FROM KALDO_FIS.CTE T
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = :id_entidade
 WHERE :id_entidade IN (T.EMITENTE_ID_ENTIDADE, T.REMETENTE_ID_ENTIDADE, T.DESTINATARIO_ID_ENTIDADE, T.TOMADOR_ID_ENTIDADE,
                        T.EXPEDIDOR_ID_ENTIDADE)
   AND T.SITUACAO = 'A'
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.ID_CTE = T.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada))";

// A typed key: without any relation, unless the CT-e's own incoming note is
// this one or none.
constexpr const char* kCTe = R"(SELECT /*PRG #1754*/ T.ID_CTE, T.NUMERO_DOCUMENTO, T.SERIE, T.ESPECIE, T.CHAVE_ACESSO, T.DATA_EMISSAO, E.NOME
  FROM KALDO_FIS.CTE T
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = :id_entidade
 WHERE T.ID_CTE = :id_cte
   AND :id_entidade IN (T.EMITENTE_ID_ENTIDADE, T.REMETENTE_ID_ENTIDADE, T.DESTINATARIO_ID_ENTIDADE, T.TOMADOR_ID_ENTIDADE,
                        T.EXPEDIDOR_ID_ENTIDADE)
   AND T.SITUACAO = 'A'
   AND (NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = T.ID_CTE)
        OR COALESCE(T.SEQUENCIAL_NOTA_ENTRADA, :sequencial_nota_entrada) = :sequencial_nota_entrada))";

// This and the next statement translate a party code into its ID_ENTIDADE, from the supplier or
// the client table. Both name their parameter :codigo and return one column, which is what lets
// the lambda in EntidadeParte run either of them.
constexpr const char* kEntidadeFornecedor = "SELECT /*PRG #1754*/ ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :codigo";
constexpr const char* kEntidadeCliente = "SELECT /*PRG #1754*/ ID_ENTIDADE FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :codigo";

// Reads the global pointer at the time of each call instead of keeping a copy. It can be null, so
// the helpers below test it before use.
TF_Nota_Entrada_Detalhe_Novo* Tela() { return F_Nota_Entrada_Detalhe_Novo; }

// The header of the note being edited, as opposed to MainTable, which holds the related-document
// row. It is null when there is no detail screen, and callers have to allow for that.
TDataSet* Cabecalho() {
    TF_Nota_Entrada_Detalhe_Novo* t = Tela();
    return t ? t->MainTable : nullptr;
}

// Key of the note being edited, used by the queries to leave that note out and to spot documents
// already linked to it. Without a header it is 0. A double carries whole keys exactly up to 2^53,
// or 9007199254740992.
double ChaveNota() {
    TDataSet* c = Cabecalho();
    return c ? c->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat() : 0;
}

// The supplier comes from the header, not from the row. The row has a field of the same name, but
// on the incoming-note page that one holds a CNPJ, so the two can't be swapped. Without a header
// it is 0.
double FornecedorNota() {
    TDataSet* c = Cabecalho();
    return c ? c->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat() : 0;
}

// The codes compared in this dialog are NE, NS, RG, NP and CT. An empty text, returned when there
// is no header, equals none of them, so the code that depends on the type is skipped.
QString TipoNota() {
    TDataSet* c = Cabecalho();
    return c ? c->FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString() : QString();
}

// A row being inserted counts as editing. The handlers ask this before writing a field and call
// Edit only when it is false, so a new row isn't asked to enter edit mode again. A null data set
// also gives false, so a caller that goes on to call Edit must have a data set.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Moving the focus is treated as a convenience that may fail. A disabled or hidden control is
// skipped, and whatever is thrown while the focus moves ends here, so the caller's next statements
// still run. Don't rely on the focus having moved after this call.
void Foca(TWinControl* c) {
    try {
        if (c->Enabled() && c->Visible() && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

// Null and 0 both mean "no relation", the same reading that kExcluiSemNotaSaida gives with
// COALESCE(..., 0) = 0.
bool TemChave(TField* f) { return !f->IsNull() && f->AsFloat() != 0; }

// A typed number binds as a number; anything else as the text it is, so the
// server says what is wrong with it.
void BindNumero(TParam& p, const QString& texto) {
    // " 452 " is trimmed and bound as the number 452; "45A" fails the conversion and is bound as
    // the text "45A". The conversion uses the C locale, so "1,5" isn't a number here. A blank text
    // fails too, which is why callers with an optional value handle the blank case themselves.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (ok) p.SetAsFloat(v);
    else p.SetAsString(texto.trimmed());
}

} // namespace

// The order of the steps matters. The data source has to be chosen before CriaPaginas, which hands
// it to each bound control, and the controls must exist before their events are assigned. The
// model list's data source is also needed by CriaPaginas, for the lookup combo.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"));
    SetCaption(QStringLiteral("Detalhes Documentos Relacionados"));
    SetClientWidth(567);
    SetClientHeight(269);
    // With a detail screen open, this dialog shares that screen's data source, so both work on the
    // same current row. That source is borrowed, not created here. Otherwise the form makes its
    // own, which has no data set until FormShow attaches MainTable.
    if (Tela() && Tela()->ds_DocumentosRelacionados) {
        fonte_ = Tela()->ds_DocumentosRelacionados;
    } else {
        fonte_ = Make<TDataSource>(this, QStringLiteral("ds_DocumentosRelacionados"));
    }
    // Kept as a member with its SQL set once; edt_numero_nota_neExit closes it, binds new values
    // and opens it again for a typed number. Most other lookups use a query local to the handler.
    Q_BuscaNota = Make<TQuery>(this, QStringLiteral("Q_BuscaNota"));
    Q_BuscaNota->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_BuscaNota->SQL().SetText(QString::fromUtf8(kBuscaNota));
    // Only prepared here. It stays closed until FormShow finds type NP, so the other types don't
    // run it.
    Q_modeloDocumentoFiscal = Make<TQuery>(this, QStringLiteral("Q_modeloDocumentoFiscal"));
    Q_modeloDocumentoFiscal->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_modeloDocumentoFiscal->SQL().SetText(QString::fromUtf8(kModelosDocumentoFiscal));
    DS_modeloDocumentoFiscal = Make<TDataSource>(this, QStringLiteral("DS_modeloDocumentoFiscal"));
    DS_modeloDocumentoFiscal->SetDataSet(Q_modeloDocumentoFiscal);
    CriaPaginas();

    // These three assignments route the events to this class's versions, each of which calls the
    // TF_DetailGrid5 version itself. Dropping one of those inner calls would lose the base
    // behaviour without any error.
    OnShow = Method(this, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow);
    B_Novo->OnClick = Method(this, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick);
    B_Grava->OnClick = Method(this, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick);
    pc_Notas->OnChange = Method(this, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange);
    using F = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The edits follow one pattern from here on: OnEnter saves the old value, OnExit checks the
    // new one and fills the row, F3 in OnKeyDown stands for the search button. Edits without an
    // OnEnter, such as edtforn and EDTnfp, have exit handlers that don't compare with an old
    // value.
    edt_fornecedor_cliente_ne->OnEnter = Method(this, &F::edt_fornecedor_cliente_neEnter);
    edt_fornecedor_cliente_ne->OnExit = Method(this, &F::edt_fornecedor_cliente_neExit);
    edt_fornecedor_cliente_ne->OnKeyDown = Method(this, &F::edt_fornecedor_cliente_neKeyDown);
    b_fornecedor_cliente_ne->OnClick = Method(this, &F::b_fornecedor_cliente_neClick);
    edt_numero_nota_ne->OnEnter = Method(this, &F::edt_numero_nota_neEnter);
    edt_numero_nota_ne->OnExit = Method(this, &F::edt_numero_nota_neExit);
    edt_numero_nota_ne->OnKeyDown = Method(this, &F::edt_numero_nota_neKeyDown);
    b_numero_nota_ne->OnClick = Method(this, &F::b_numero_nota_neClick);
    edt_romaneio_ns->OnEnter = Method(this, &F::edt_romaneio_nsEnter);
    edt_romaneio_ns->OnExit = Method(this, &F::edt_romaneio_nsExit);
    edt_romaneio_ns->OnKeyDown = Method(this, &F::edt_romaneio_nsKeyDown);
    b_romaneio_ns->OnClick = Method(this, &F::b_romaneio_nsClick);
    edt_numero_nota_ns->OnEnter = Method(this, &F::edt_numero_nota_nsEnter);
    edt_numero_nota_ns->OnExit = Method(this, &F::edt_numero_nota_nsExit);
    edt_numero_nota_ns->OnKeyDown = Method(this, &F::edt_numero_nota_nsKeyDown);
    b_numero_nota_ns->OnClick = Method(this, &F::b_numero_nota_nsClick);
    edtforn->OnExit = Method(this, &F::edtfornExit);
    edtforn->OnKeyDown = Method(this, &F::edtfornKeyDown);
    B_FORN->OnClick = Method(this, &F::B_FORNClick);
    EDTnfp->OnExit = Method(this, &F::EDTnfpExit);
    EDTnfp->OnKeyDown = Method(this, &F::EDTnfpKeyDown);
    BT_NFP->OnClick = Method(this, &F::BT_NFPClick);
    edtRecebimento->OnExit = Method(this, &F::edtRecebimentoExit);
    edtRecebimento->OnKeyDown = Method(this, &F::edtRecebimentoKeyDown);
    b_recebimento->OnClick = Method(this, &F::b_recebimentoClick);
    // The same work is attached to closing the list and to leaving the combo, so a model chosen
    // with the keyboard, without dropping the list, also sets the species and the access key.
    DBLookupComboBox1->OnCloseUp = Method(this, &F::DBLookupComboBox1CloseUp);
    DBLookupComboBox1->OnExit = Method(this, &F::DBLookupComboBox1Exit);
    DBEdit2->OnEnter = Method(this, &F::DBEdit2Enter);
    DBEdit2->OnExit = Method(this, &F::DBEdit2Exit);
    DBEdit2->OnKeyDown = Method(this, &F::DBEdit2KeyDown);
    SpeedButton3->OnClick = Method(this, &F::SpeedButton3Click);
    DBEdit3->OnExit = Method(this, &F::DBEdit3Exit);
    DBEdit3->OnKeyDown = Method(this, &F::DBEdit3KeyDown);
    SpeedButton12->OnClick = Method(this, &F::SpeedButton12Click);
    edtNumeroCTe->OnEnter = Method(this, &F::edtNumeroCTeEnter);
    edtNumeroCTe->OnExit = Method(this, &F::edtNumeroCTeExit);
    edtNumeroCTe->OnKeyDown = Method(this, &F::edtNumeroCTeKeyDown);
    spbBuscaCTe->OnClick = Method(this, &F::spbBuscaCTeClick);
}

// Builds the pages and binds their edits to fields of one row. Several pages bind the same fields,
// among them NUMERO_DOCUMENTO, SERIE, ESPECIE and CHAVE_ACESSO, so text typed on one page would
// also show on another. That is the reason a page change empties the row. CODIGO_FORNECEDOR even
// changes meaning: a CNPJ on the first page, a supplier code on the cattle page.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::CriaPaginas() {
    pc_Notas = Make<TPageControl>(this, this, QStringLiteral("pc_Notas"));
    pc_Notas->SetAlign(alClient);
    // Component names are plain ASCII and go through fromLatin1, while captions carry accents and
    // must be read as UTF-8.
    auto pagina = [&](const char* nome, const char* caption) {
        auto* t = Make<TTabSheet>(this, pc_Notas, QString::fromLatin1(nome));
        t->SetPageControl(pc_Notas);
        t->SetCaption(QString::fromUtf8(caption));
        return t;
    };
    // Turns an edit into a display: read-only, out of the tab order and disabled. The handlers
    // fill such edits by writing the bound field. It returns the same pointer, so it can wrap the
    // Campo call in a single assignment.
    auto exibe = [](TDBEdit* e) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        Estado(e, false);
        return e;
    };
    // The company name belongs to the header and not to the row, so this edit isn't bound and
    // FormShow has to set its text. The label's name is built from the edit's, for example "lbl" +
    // "edtEmpresaNE". The temporary QByteArray lives until the Rotulo call ends, which keeps
    // constData valid during it.
    auto empresa = [&](TTabSheet* p, const char* nome) {
        Rotulo(this, p, (QByteArray("lbl") + nome).constData(), "Empresa", 8, 6);
        auto* e = Make<TEdit>(this, p, QString::fromLatin1(nome), {8, 22, 540, 21});
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetEnabled(false);
        e->SetColor(clMenu);
        return e;
    };
    TDataSource* s = fonte_;

    ts_nota_entrada = pagina("ts_nota_entrada", "Nota Entrada");
    TTabSheet* p = ts_nota_entrada;
    edtEmpresaNE = empresa(p, "edtEmpresaNE");
    Rotulo(this, p, "lblFornecedorClienteNE", "CNPJ Fornecedor/Cliente", 8, 48);
    // Despite the field's name, this page keeps the party's CNPJ in it. edt_numero_nota_neExit
    // writes the CGC column back here for the same reason.
    edt_fornecedor_cliente_ne = Campo<TDBEdit>(this, p, "edt_fornecedor_cliente_ne", s, "CODIGO_FORNECEDOR", {8, 64, 130, 21});
    b_fornecedor_cliente_ne = Lupa(this, p, "b_fornecedor_cliente_ne", 140, 63);
    edt_cliente_fornecedor_ne = exibe(Campo<TDBEdit>(this, p, "edt_cliente_fornecedor_ne", s, "CLIENTE_FORNECEDOR", {166, 64, 382, 21}));
    Rotulo(this, p, "lblNumeroNE", "Número", 8, 90);
    // Shows the note's number. After a search the field holds the note's key for a moment, until
    // the exit handler replaces it with the number.
    edt_numero_nota_ne = Campo<TDBEdit>(this, p, "edt_numero_nota_ne", s, "NUMERO_DOCUMENTO", {8, 106, 100, 21});
    b_numero_nota_ne = Lupa(this, p, "b_numero_nota_ne", 110, 105);
    Rotulo(this, p, "lblEspecieNE", "Espécie", 140, 90);
    edt_especie_ne = exibe(Campo<TDBEdit>(this, p, "edt_especie_ne", s, "ESPECIE", {140, 106, 60, 21}));
    Rotulo(this, p, "lblSerieNE", "Série", 206, 90);
    edt_serie_ne = exibe(Campo<TDBEdit>(this, p, "edt_serie_ne", s, "SERIE", {206, 106, 50, 21}));
    Rotulo(this, p, "lblDataEntradaNE", "Data Entrada", 262, 90);
    edt_data_entrada_ne = exibe(Campo<TDBEdit>(this, p, "edt_data_entrada_ne", s, "DATA_ENTRADA", {262, 106, 100, 21}));
    // Created by hand and kept in a member, unlike the labels made by Rotulo, because FormShow
    // shows and hides it together with the edit below.
    lblValorRateio = Make<TLabel>(this, p, QStringLiteral("lblValorRateio"), {368, 90, 0, 0});
    lblValorRateio->SetCaption(QStringLiteral("Valor Rateio"));
    // Not wrapped in exibe: the apportioned value is typed by the user, even on an existing link
    // whose party and number are locked.
    DBEditValorRateio = Campo<TDBEdit>(this, p, "DBEditValorRateio", s, "VALOR_RATEIO", {368, 106, 100, 21});
    Rotulo(this, p, "lblChaveAcessoNE", "Chave de Acesso", 8, 132);
    DBEditChaveAcessoNE = exibe(Campo<TDBEdit>(this, p, "DBEditChaveAcessoNE", s, "CHAVE_ACESSO", {8, 148, 400, 21}));

    ts_nota_saida = pagina("ts_nota_saida", "Nota Saída");
    p = ts_nota_saida;
    edtEmpresaNS = empresa(p, "edtEmpresaNS");
    Rotulo(this, p, "lblRomaneioNS", "Romaneio", 8, 48);
    edt_romaneio_ns = Campo<TDBEdit>(this, p, "edt_romaneio_ns", s, "SEQUENCIAL_ROMANEIO", {8, 64, 100, 21});
    b_romaneio_ns = Lupa(this, p, "b_romaneio_ns", 110, 63);
    Rotulo(this, p, "lblNumeroNS", "Número", 140, 48);
    edt_numero_nota_ns = Campo<TDBEdit>(this, p, "edt_numero_nota_ns", s, "NUMERO_DOCUMENTO", {140, 64, 100, 21});
    b_numero_nota_ns = Lupa(this, p, "b_numero_nota_ns", 242, 63);
    // Shows the name of the outgoing note's client. It is not bound to a field, so it doesn't
    // follow the row: edt_romaneio_nsExit and edt_numero_nota_nsExit have to set or empty it
    // themselves.
    txt_numero_documento_ns = Make<TEdit>(this, p, QStringLiteral("txt_numero_documento_ns"), {268, 64, 280, 21});
    txt_numero_documento_ns->SetReadOnly(true);
    txt_numero_documento_ns->SetTabStop(false);
    txt_numero_documento_ns->SetEnabled(false);
    txt_numero_documento_ns->SetColor(clMenu);
    Rotulo(this, p, "lblEspecieNS", "Espécie", 8, 90);
    edt_especie_ns = exibe(Campo<TDBEdit>(this, p, "edt_especie_ns", s, "ESPECIE", {8, 106, 60, 21}));
    Rotulo(this, p, "lblSerieNS", "Série", 74, 90);
    edt_serie_ns = exibe(Campo<TDBEdit>(this, p, "edt_serie_ns", s, "SERIE", {74, 106, 50, 21}));
    Rotulo(this, p, "lblChaveAcessoNS", "Chave de Acesso", 130, 90);
    dbeditChaveAcessoNS = exibe(Campo<TDBEdit>(this, p, "dbeditChaveAcessoNS", s, "CHAVE_ACESSO", {130, 106, 400, 21}));

    TabNFP = pagina("TabNFP", "Recebimento de Gado");
    p = TabNFP;
    edtEmpresaRG = empresa(p, "edtEmpresaRG");
    Rotulo(this, p, "lblFornecedorRG", "Fornecedor", 8, 48);
    // Here the field holds a supplier code, and 0 stands for all suppliers.
    edtforn = Campo<TDBEdit>(this, p, "edtforn", s, "CODIGO_FORNECEDOR", {8, 64, 80, 21});
    B_FORN = Lupa(this, p, "B_FORN", 90, 63);
    edtDescricaoFornecedor = exibe(Campo<TDBEdit>(this, p, "edtDescricaoFornecedor", s, "DESCRICAO_FORNECEDOR", {116, 64, 432, 21}));
    Rotulo(this, p, "lblNotaRG", "Nota", 8, 90);
    // Holds the producer note's internal key, not its printed number. The number and the issue
    // date appear next to it in DESCRICAO_NOTA.
    EDTnfp = Campo<TDBEdit>(this, p, "EDTnfp", s, "ID_NOTA_FISCAL_PRODUTOR", {8, 106, 80, 21});
    BT_NFP = Lupa(this, p, "BT_NFP", 90, 105);
    edtDescricaoNota = exibe(Campo<TDBEdit>(this, p, "edtDescricaoNota", s, "DESCRICAO_NOTA", {116, 106, 200, 21}));
    Rotulo(this, p, "lblSerieRG", "Série", 322, 90);
    edtSerie = exibe(Campo<TDBEdit>(this, p, "edtSerie", s, "SERIE", {322, 106, 50, 21}));
    Rotulo(this, p, "lblValorRG", "Valor", 8, 132);
    Editvalor = exibe(Campo<TDBEdit>(this, p, "Editvalor", s, "VALOR_TOTAL", {8, 148, 100, 21}));
    Rotulo(this, p, "lblFreteRG", "Frete", 114, 132);
    edtValorFrete = exibe(Campo<TDBEdit>(this, p, "edtValorFrete", s, "VALOR_FRETE", {114, 148, 100, 21}));
    Rotulo(this, p, "lblRecebimentoRG", "Recebimento", 220, 132);
    edtRecebimento = Campo<TDBEdit>(this, p, "edtRecebimento", s, "ID_RECEBIMENTO_GADO", {220, 148, 80, 21});
    b_recebimento = Lupa(this, p, "b_recebimento", 302, 147);

    TabNP = pagina("TabNP", "Nota Fiscal Produtor");
    p = TabNP;
    Rotulo(this, p, "lblModeloNP", "Modelo Documento Fiscal", 8, 6);
    // Stores the key from kModelosDocumentoFiscal in the row and displays the description. The
    // list has no lines until FormShow opens its query for type NP.
    DBLookupComboBox1 = Campo<TDBLookupComboBox>(this, p, "DBLookupComboBox1", s, "NP_MODELO_DOCUMENTO_FISCAL", {8, 22, 230, 21});
    DBLookupComboBox1->SetListSource(DS_modeloDocumentoFiscal);
    DBLookupComboBox1->SetKeyField(QStringLiteral("MODELO_DOCUMENTO_FISCAL"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO_DOCUMENTO_FISCAL"));
    Rotulo(this, p, "lblEspecieNP", "Espécie", 244, 6);
    DBComboBox1 = Campo<TDBComboBox>(this, p, "DBComboBox1", s, "ESPECIE", {244, 22, 70, 21});
    for (const char* e : {"NF", "NFe", "NFP"}) DBComboBox1->Items()->Add(QString::fromLatin1(e));
    // Disabled because the species isn't chosen by hand: DBLookupComboBox1CloseUp derives it from
    // the document model, and FormShow sets it for a new row.
    DBComboBox1->SetEnabled(false);
    Rotulo(this, p, "lblDataNP", "Data Emissão", 320, 6);
    AdrockDBDateTimeEdit2 = Campo<TDBDateEdit>(this, p, "AdrockDBDateTimeEdit2", s, "DATA_EMISSAO", {320, 22, 100, 21});
    Rotulo(this, p, "lblChaveNP", "Chave de Acesso", 8, 48);
    // Unlike the access key on the other pages, this one can be typed, but only while the model is
    // the electronic one; FormShow and DBLookupComboBox1CloseUp switch it on and off.
    DBEdit10ChaveAcesso = Campo<TDBEdit>(this, p, "DBEdit10ChaveAcesso", s, "CHAVE_ACESSO", {8, 64, 380, 21});
    Rotulo(this, p, "lblNumeroNP", " Número", 392, 48);
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", s, "NUMERO_DOCUMENTO", {392, 64, 66, 21});
    DBEdit1->SetMaxLength(9);
    Rotulo(this, p, "lblSerieNP", "Série / Sub-Série", 462, 48);
    DBEdit8 = Campo<TDBEdit>(this, p, "DBEdit8", s, "SERIE", {462, 64, 88, 21});
    DBEdit8->SetCharCase(ecUpperCase);
    Rotulo(this, p, "lblPecuaristaNP", "Pecuarista", 8, 90);
    // The user works with the visible entity code. The internal key that the property queries need
    // is kept apart in np_id_entidade, which DBEdit2Exit fills.
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", s, "CODIGO_ENTIDADE", {8, 106, 80, 21});
    SpeedButton3 = Lupa(this, p, "SpeedButton3", 90, 105);
    SpeedButton3->SetHint(QStringLiteral("Pesquisa Proprietários"));
    // Borrows CLIENTE_FORNECEDOR, the party's name on the first page, for the producer's name.
    edtNomePecuarista = exibe(Campo<TDBEdit>(this, p, "edtNomePecuarista", s, "CLIENTE_FORNECEDOR", {116, 106, 432, 21}));
    Rotulo(this, p, "lblPropriedadeNP", "Propriedade Rural", 8, 132);
    DBEdit3 = Campo<TDBEdit>(this, p, "DBEdit3", s, "NP_ID_PROPRIEDADE_RURAL", {8, 148, 80, 21});
    SpeedButton12 = Lupa(this, p, "SpeedButton12", 90, 147);
    SpeedButton12->SetHint(QStringLiteral("Pesquisa Propriedades Rurais"));
    edtDescPropriedade = exibe(Campo<TDBEdit>(this, p, "edtDescPropriedade", s, "DESC_PROPRIEDADE_RURAL", {116, 148, 432, 21}));

    TabCTe = pagina("TabCTe", "CT-e");
    p = TabCTe;
    Rotulo(this, p, "lblCTe", "CT-e", 8, 6);
    // Bound to the CT-e's key, not to its document number; edtNumeroCTeExit looks the document up
    // by this key.
    edtNumeroCTe = Campo<TDBEdit>(this, p, "edtNumeroCTe", s, "ID_CTE", {8, 22, 100, 21});
    spbBuscaCTe = Lupa(this, p, "spbBuscaCTe", 110, 21);
    Rotulo(this, p, "lblEspecieCTe", "Espécie", 140, 6);
    edtEspecieCTe = exibe(Campo<TDBEdit>(this, p, "edtEspecieCTe", s, "ESPECIE", {140, 22, 60, 21}));
    Rotulo(this, p, "lblSerieCTe", "Série", 206, 6);
    edtSerieCTe = exibe(Campo<TDBEdit>(this, p, "edtSerieCTe", s, "SERIE", {206, 22, 50, 21}));
    Rotulo(this, p, "lblDataCTe", "Data Emissão", 262, 6);
    edtDataEmissaoCTe = Campo<TDBDateEdit>(this, p, "edtDataEmissaoCTe", s, "DATA_EMISSAO", {262, 22, 100, 21});
    Rotulo(this, p, "lblChaveCTe", "Chave de Acesso", 8, 48);
    edtChaveAcessoCTe = exibe(Campo<TDBEdit>(this, p, "edtChaveAcessoCTe", s, "CHAVE_ACESSO", {8, 64, 400, 21}));
    FirstTabField = edt_fornecedor_cliente_ne;
}

// ---- show, page change, new and save

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
    // Applies to the source created as a fallback in the constructor; a shared source normally
    // arrives with its data set. It has to come before the steps below, which write to MainTable
    // and expect the bound edits to show it.
    if (!fonte_->DataSet()) fonte_->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    // Without a header the name stays empty and the dialog still opens.
    const QString empresa =
        Cabecalho() ? Cabecalho()->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))->AsString() : QString();
    for (TEdit* e : {edtEmpresaNE, edtEmpresaNS, edtEmpresaRG}) e->SetText(empresa);
    // 1
    TTabSheet* paginas[] = {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe};
    // Starts with no page showing, since the form may be shown more than once. The branches below
    // only turn pages on, so a page left over from an earlier show would otherwise remain.
    for (TTabSheet* t : paginas) t->SetTabVisible(false);
    const QString tipo = TipoNota();
    // Makes the page visible before making it the active one, so the active page isn't a hidden
    // tab.
    auto ativa = [this](TTabSheet* t) {
        t->SetTabVisible(true);
        pc_Notas->SetActivePage(t);
    };
    // 2
    if (ds->State() == dsEdit) {
        // The producer key counts as soon as it isn't null, while the two note relations must also
        // be different from 0. The branches below need exactly one of the three to be present.
        // With an outgoing note 812, an incoming note of 0 and no producer note, the row opens on
        // the outgoing-note page.
        const bool produtor = !campo("id_nota_fiscal_produtor")->IsNull();
        const bool entrada = TemChave(campo("nota_entrada_relacionada"));
        const bool saida = TemChave(campo("nota_saida_relacionada"));
        if (produtor && !entrada && !saida) {
            ativa(TabNFP);
            B_Grava->SetEnabled(true);
            B_Novo->SetEnabled(true);
        } else if (saida && !produtor && !entrada) {
            // An existing link to an outgoing note is for viewing: saving, adding, the two key
            // edits and their searches are turned off together. Leaving one of the search buttons
            // on would still allow the link to be changed.
            ativa(ts_nota_saida);
            B_Grava->SetEnabled(false);
            B_Novo->SetEnabled(false);
            Estado(edt_romaneio_ns, false);
            Estado(edt_numero_nota_ns, false);
            b_romaneio_ns->SetEnabled(false);
            b_numero_nota_ns->SetEnabled(false);
        } else if (entrada && !produtor && !saida) {
            // The party and the number of an existing link are locked, but B_Grava is not touched
            // and the apportioned value is not disabled, so that value can still be changed.
            ativa(ts_nota_entrada);
            B_Novo->SetEnabled(false);
            Estado(edt_fornecedor_cliente_ne, false);
            Estado(edt_numero_nota_ne, false);
            b_fornecedor_cliente_ne->SetEnabled(false);
            b_numero_nota_ne->SetEnabled(false);
        } else if (tipo == QLatin1String("NP")) {
            // Reached when the three relations don't single out one page, so the note's type has
            // to decide.
            ativa(TabNP);
            B_Grava->SetEnabled(true);
            B_Novo->SetEnabled(true);
        }
    }
    // 3
    if (ds->State() == dsInsert) {
        // A new row has no relation to judge by, so three pages are offered at first. Step 4
        // narrows them to one when the type is recognised; with any other type the user chooses
        // among the three.
        for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->SetTabVisible(true);
        B_Grava->SetEnabled(true);
        B_Novo->SetEnabled(true);
        // Undoes the locks that step 2 may have set when the same form was shown earlier for an
        // existing link.
        for (TDBEdit* e : {edt_romaneio_ns, edt_numero_nota_ns, edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEditValorRateio})
            Estado(e, true);
        for (TSpeedButton* b : {b_romaneio_ns, b_numero_nota_ns, b_fornecedor_cliente_ne, b_numero_nota_ne}) b->SetEnabled(true);
        // A new row starts with the fields shared between pages empty, before step 4 writes the
        // defaults for a producer note.
        for (const char* nome : {"id_nota_fiscal_produtor", "numero_documento", "sequencial_romaneio", "codigo_fornecedor", "serie",
                                 "chave_acesso", "especie"})
            campo(nome)->Clear();
    }
    // 4: the note's one type leaves one page.
    TTabSheet* unica = nullptr;
    if (tipo == QLatin1String("NE")) {
        unica = ts_nota_entrada;
        // The apportioned value is shown only when the header's RATEIO_MANUAL is 1. With no header
        // the test is false and both the label and the edit are hidden.
        const bool rateio = Cabecalho() && Cabecalho()->FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1;
        DBEditValorRateio->SetVisible(rateio);
        lblValorRateio->SetVisible(rateio);
    } else if (tipo == QLatin1String("NS")) {
        unica = ts_nota_saida;
    } else if (tipo == QLatin1String("RG")) {
        unica = TabNFP;
    } else if (tipo == QLatin1String("NP")) {
        unica = TabNP;
        // Closing first makes Open run the query again. The list must be open before the combo can
        // turn a stored key into its description.
        Q_modeloDocumentoFiscal->Close();
        Q_modeloDocumentoFiscal->Open();
        // With 0 as the old code, the first real producer code in a new row counts as a change, so
        // DBEdit2Exit goes on to suggest a property.
        vPecuaristaOld = 0;
        if (ds->State() == dsInsert) {
            // Uses the server's clock instead of the workstation's. A TDateTime counts days with
            // the time as the fraction, so floor turns 45000.75 into 45000 and stores the date
            // without a time.
            campo("DATA_EMISSAO")->SetAsDateTime(std::floor(DataHoraServidor()));
            // Key 4 goes with species NFP and a disabled access key, the same state
            // DBLookupComboBox1CloseUp produces for that key. The three settings have to stay
            // consistent.
            campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsString(QStringLiteral("4"));
            Estado(DBEdit10ChaveAcesso, false);
            campo("ESPECIE")->SetAsString(QStringLiteral("NFP"));
        } else {
            // For a stored row the species tells whether the access key may be typed. This mirrors
            // the rule for model 5, which sets species NFe.
            Estado(DBEdit10ChaveAcesso, campo("ESPECIE")->AsString() == QLatin1String("NFe"));
            // An existing producer note is put into edit mode at once, so later handlers can write
            // to it.
            if (!Editando(ds)) ds->Edit();
        }
    } else if (tipo == QLatin1String("CT")) {
        unica = TabCTe;
    }
    // Overrides what steps 2 and 3 made visible, since the note's type outranks the guess made
    // from the row. An unknown type leaves those pages as they are.
    if (unica) {
        for (TTabSheet* t : paginas) t->SetTabVisible(t == unica);
        pc_Notas->SetActivePage(unica);
    }
    // 5
    if (ts_nota_entrada->TabVisible()) Foca(edt_fornecedor_cliente_ne);
    // A visible page is not enough to take the focus: Foca also skips a disabled edit, so a locked
    // existing link doesn't get its key edit focused.
    if (ts_nota_saida->TabVisible()) Foca(edt_romaneio_ns);
    if (TabNFP->TabVisible()) Foca(edtforn);
}

// The pages share fields, so the content typed on the page being left must not be taken for a
// document of the new one.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject*) { limparCampos(); }

// Empties the row's document fields and the remembered note keys, putting the row in edit mode
// first because fields can't be written otherwise. Without a data set it does nothing. A page that
// gets a new field bound to shared data should have that field added to this list.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
    if (!MainTable) return;
    if (!Editando(MainTable)) MainTable->Edit();
    for (const char* nome : {"id_nota_fiscal_produtor", "numero_documento", "sequencial_romaneio", "codigo_fornecedor", "serie",
                             "chave_acesso", "especie", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA",
                             "VALOR_FRETE", "cliente_fornecedor", "data_entrada", "id_cte"})
        MainTable->FieldByName(QString::fromLatin1(nome))->Clear();
    // The keys of the linked notes live in members, outside the row, so clearing the fields
    // doesn't reach them. Left alone, they would still point to the document of the previous page.
    nota_entrada_relacionada = Null();
    nota_saida_relacionada = Null();
}

// Moves the focus to the visible page's first edit before the base handler starts its work. An
// exit handler set off by the move therefore still sees the current row, not the next one.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TObject* Sender) {
    if (ts_nota_entrada->TabVisible()) Foca(edt_fornecedor_cliente_ne);
    if (ts_nota_saida->TabVisible()) Foca(edt_romaneio_ns);
    if (TabNFP->TabVisible()) Foca(edtforn);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// The base handler saves first. If it throws, the cleanup below isn't reached. For type NS the
// cleanup covers the whole note and not just the current row: a relation of this note with a null
// or 0 outgoing note is deleted.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender) {
    TF_DetailGrid5::B_GravaClick(Sender);
    // After the commit: the row that carried a whole load list goes.
    if (TipoNota() == QLatin1String("NS")) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kExcluiSemNotaSaida));
        // Type NS can only have come from a header, so the key is read from that same header and
        // isn't the 0 that stands for a missing one.
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
        q.ExecSQL();
    }
}

// Shared path of most search buttons: opens the search, stores the value of the chosen column in
// the edit's field and runs the edit's exit handler, so a picked value gets the same lookup as a
// typed one. The sender is passed on because edt_numero_nota_nsExit uses it to tell the two apart.
// The pick also stays in result, which the exit handlers of the two note numbers read. binds may
// be null for SQL without parameters.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(TDBEdit* edit, const QString& sql, TObject* sender,
                                                                           int coluna, std::function<void(TQuery&)> binds) {
    sql_busca = sql;
    {
        // The binder object exists for the length of this Open call. The inner braces end it
        // there, so these parameters are not still in force when the exit handler runs or another
        // search opens.
        TBindsPesquisa2 b(std::move(binds));
        result = F_PesquisaGlobal2->Open(sql, coluna, 1, 1, pgWordSearch);
    }
    if (!Editando(MainTable)) MainTable->Edit();
    TField* f = MainTable->FieldByName(edit->DataField());
    // With no pick, the edit's own field is emptied and the exit handler isn't run. The searches
    // that call F_PesquisaGlobal2 directly return without changing the row instead.
    if (VarIsNull(result)) {
        f->Clear();
        return;
    }
    // The field must be written before OnExit, which reads it. For the note searches the picked
    // column is the key: choosing note 452 with key 9001 puts 9001 into NUMERO_DOCUMENTO, and the
    // exit handler then replaces it with 452.
    f->SetValue(result);
    if (edit->OnExit) edit->OnExit(sender);
}

// ---- "Nota Entrada"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neEnter(TObject*) {
    // Keeps the CNPJ as it was, so the exit handler can tell a real change from merely passing
    // through the edit. Dropping result avoids carrying over a pick made in an earlier search.
    cgc_anterior = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString();
    result = Null();
}

// An unchanged CNPJ returns at once and keeps the note already loaded. A changed one empties the
// note's fields first, since that note was chosen under the previous party, and then looks up the
// name. A CNPJ that is blank or not found ends with an empty name and no message.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit(TObject*) {
    TDataSet* ds = MainTable;
    cgc_atual = ds->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString();
    if (cgc_atual == cgc_anterior) return;
    if (!Editando(ds)) ds->Edit();
    ds->FieldByName(QStringLiteral("CLIENTE_FORNECEDOR"))->SetAsString(QString());
    for (const char* nome : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
        ds->FieldByName(QString::fromLatin1(nome))->Clear();
    const QString cgc = cgc_atual.trimmed();
    if (cgc.isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kParteDoCnpj));
    q.ParamByName(QStringLiteral("cgc")).SetAsString(cgc);
    q.Open();
    if (!q.IsEmpty()) ds->FieldByName(QStringLiteral("CLIENTE_FORNECEDOR"))->SetValue(q.Fields()[0]->Value());
}

// F3 is the keyboard way to the search button. The other KeyDown handlers here do the same for
// their own edits.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_fornecedor_cliente_ne->Click();
}

// Runs its own search because the list needs no parameters and closing it without a pick must
// leave the row as it is. The focus goes to the edit first so that its enter handler records the
// old CNPJ for the comparison in the exit handler.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick(TObject*) {
    Foca(edt_fornecedor_cliente_ne);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaParte), 2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(v);
    // Called directly: setting the field from code doesn't make the user leave the edit, and the
    // note fields and the name must be brought up to date now.
    edt_fornecedor_cliente_neExit(edt_fornecedor_cliente_ne);
}

// A null result is the signal for "typed, not searched". The exit handler looks the number up only
// in that case, so this reset is needed each time the edit is entered.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neEnter(TObject*) {
    result = Null();
    seq_anterior = MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
}

// Resolves the number to a note key, remembers it as the relation and fills the row from that
// note. A typed number first goes through Q_BuscaNota; a searched one already has its key in
// result. From there both take the same path.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit(TObject*) {
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    // 1
    seq_atual = campo("NUMERO_DOCUMENTO")->AsString();
    // 2
    if (VarIsNull(result) && !campo("NUMERO_DOCUMENTO")->IsNull()) {
        // The query is reused, so it is closed before new values are bound. It matches the number
        // within the CNPJ now in the row, and its first row gives the lowest key when several
        // notes share the number.
        Q_BuscaNota->Close();
        Q_BuscaNota->ParamByName(QStringLiteral("cgc")).SetAsString(campo("CODIGO_FORNECEDOR")->AsString().trimmed());
        BindNumero(Q_BuscaNota->ParamByName(QStringLiteral("nota_entrada")), seq_atual);
        Q_BuscaNota->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
        Q_BuscaNota->Open();
        if (!Q_BuscaNota->IsEmpty()) result = Q_BuscaNota->FieldByName(QStringLiteral("Sequencial"))->Value();
    }
    // 3
    if (seq_atual == seq_anterior) return;
    // If the typed number matched no note, result is still null and the earlier relation is
    // dropped. An unchanged number has already returned above, which keeps its relation.
    nota_entrada_relacionada = result;
    if (!Editando(ds)) ds->Edit();
    if (!VarIsNull(result)) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kNotaEntradaDaChave));
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(result.toDouble());
        q.Open();
        // Empty when the note has neither a client row nor a supplier row; the row's fields are
        // then left alone.
        if (q.IsEmpty()) return;
        // Writes the party back too, so a note found by a search with a blank CNPJ also fills in
        // whose it is. The assignment to NUMERO_DOCUMENTO below replaces the key left there by the
        // search.
        campo("CODIGO_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("CGC"))->Value());
        campo("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
        campo("NUMERO_DOCUMENTO")->SetValue(q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->Value());
        campo("SERIE")->SetValue(q.FieldByName(QStringLiteral("SERIE"))->Value());
        campo("ESPECIE")->SetValue(q.FieldByName(QStringLiteral("ESPECIE"))->Value());
        campo("CHAVE_ACESSO")->SetValue(q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->Value());
        campo("DATA_ENTRADA")->SetValue(q.FieldByName(QStringLiteral("DATA_ENTRADA"))->Value());
    } else {
        // The typed number stays in the row; only the details that described the earlier note are
        // removed.
        for (const char* nome : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) campo(nome)->Clear();
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_numero_nota_ne->Click();
}

// Asks for column 5, the note's key, because the number alone may belong to several notes. The
// CNPJ and the key are copied into the lambda, so the bind code doesn't depend on the row once the
// search is open.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_neClick(TObject* Sender) {
    Foca(edt_numero_nota_ne);
    const QString cgc = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString().trimmed();
    const double nota = ChaveNota();
    b_pesquisaClick(edt_numero_nota_ne, QString::fromUtf8(kPesquisaNotaEntrada), Sender, 5, [cgc, nota](TQuery& q) {
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("cgc")).SetAsString(cgc);
    });
}

// ---- "Nota Saída"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsEnter(TObject*) {
    // The exit handler compares with this text to decide whether the chosen note still belongs to
    // the load list.
    rom_anterior = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
}

// Checks a filled load list on each exit, even an unchanged one, against the header's supplier.
// Only afterwards does it look at whether the value changed, and then it empties the note, which
// was chosen under the earlier list. A blank list skips the check but still counts as a change.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit(TObject*) {
    TDataSet* ds = MainTable;
    rom_atual = ds->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    if (!rom_atual.trimmed().isEmpty()) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kRomaneioDoFornecedor));
        BindNumero(q.ParamByName(QStringLiteral("sequencial_romaneio")), rom_atual);
        q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(FornecedorNota());
        q.Open();
        if (q.IsEmpty()) {
            MessageDlg(QString::fromUtf8("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não "
                                         "possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"),
                       mtError, TMsgDlgButtons() << mbOK);
            // The refused value is removed before Abort, because Abort leaves the handler at once:
            // it raises a silent exception, so the comparison below isn't reached.
            if (!Editando(ds)) ds->Edit();
            ds->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Clear();
            Foca(edt_romaneio_ns);
            Abort();
        }
    }
    if (rom_atual != rom_anterior) {
        if (!Editando(ds)) ds->Edit();
        for (const char* nome : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"}) ds->FieldByName(QString::fromLatin1(nome))->Clear();
        txt_numero_documento_ns->SetText(QString());
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_romaneio_ns->Click();
}

// The list is limited to load lists tied to the header's supplier, the same condition the exit
// handler checks after a pick. Column 1 is the key, which is also what the edit shows.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneio_nsClick(TObject* Sender) {
    Foca(edt_romaneio_ns);
    const double fornecedor = FornecedorNota();
    b_pesquisaClick(edt_romaneio_ns, QString::fromUtf8(kPesquisaRomaneio), Sender, 1, [fornecedor](TQuery& q) {
        q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(fornecedor);
    });
}

// Unlike its counterpart on the incoming-note page, this doesn't reset result, because the exit
// handler recognises a search by its sender.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsEnter(TObject*) {
    seq_anterior = MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
}

// Serves both a typed number and a pick from the search. A typed value is looked up as a note
// number, a pick as a note key; the note found then fills the row, and the client's name goes to
// the unbound edit.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(TObject* Sender) {
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    // True when b_numero_nota_nsClick passed its button on. In that case NUMERO_DOCUMENTO holds a
    // key for the moment, so comparing it with the old number would be meaningless and the early
    // return is skipped.
    const bool daPesquisa = Sender == b_numero_nota_ns;
    const QString numero = campo("NUMERO_DOCUMENTO")->AsString();
    if (numero == seq_anterior && !daPesquisa) return;
    // 1
    if (!daPesquisa) result = numero.trimmed().isEmpty() ? Null() : Variant(numero.trimmed());
    // 3
    if (VarIsNull(result)) {
        // An emptied number removes the details and the name. The load list stays, so another of
        // its notes can be chosen.
        if (!Editando(ds)) ds->Edit();
        campo("SERIE")->Clear();
        campo("ESPECIE")->Clear();
        txt_numero_documento_ns->SetText(QString());
        return;
    }
    // 2
    QString romaneio = campo("SEQUENCIAL_ROMANEIO")->AsString().trimmed();
    // Falls back on the text in the edit when the field is blank, so a load list shown on screen
    // but not yet in the row is still used.
    if (romaneio.isEmpty()) romaneio = edt_romaneio_ns->Text().trimmed();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNotaSaida));
    // Selects the column that :valor is compared with. Typing 452 binds 0 and matches the note
    // number 452; picking the note with key 9001 binds 1 and matches the key 9001.
    q.ParamByName(QStringLiteral("por_chave")).SetAsInteger(daPesquisa ? 1 : 0);
    BindNumero(q.ParamByName(QStringLiteral("valor")), result.toString());
    // The blank case is kept away from BindNumero because the query treats a missing load list as
    // a case of its own, where the supplier test applies in place of the list.
    if (romaneio.isEmpty()) q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(QString());
    else BindNumero(q.ParamByName(QStringLiteral("sequencial_romaneio")), romaneio);
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(FornecedorNota());
    q.Open();
    if (q.IsEmpty()) return;
    if (!Editando(ds)) ds->Edit();
    // The query sorts by key, so a number shared by several notes resolves to the lowest key.
    nota_saida_relacionada = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    // The row takes the load list that the note itself is on. If the user gave master list 50 and
    // the note is on list 51 under it, the field changes from 50 to 51.
    campo("SEQUENCIAL_ROMANEIO")->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    campo("NUMERO_DOCUMENTO")->SetValue(q.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    campo("SERIE")->SetValue(q.FieldByName(QStringLiteral("SERIE"))->Value());
    campo("ESPECIE")->SetValue(q.FieldByName(QStringLiteral("ESPECIE"))->Value());
    campo("CHAVE_ACESSO")->SetValue(q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->Value());
    txt_numero_documento_ns->SetText(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
    // Takes the number just written as the old value. When the user then really leaves the edit,
    // nothing has changed and the handler returns early. Otherwise the note picked by key would be
    // looked up again by number and could become another note with the same number.
    seq_anterior = campo("NUMERO_DOCUMENTO")->AsString();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_numero_nota_ns->Click();
}

// Passes the button itself as the sender, not the parameter, since the exit handler compares the
// sender with this very button. That also holds when F3 starts the search.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_nsClick(TObject*) {
    Foca(edt_numero_nota_ns);
    // Reads the load list in the same way as the exit handler, so the search and the later lookup
    // work with the same restriction.
    QString romaneio = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString().trimmed();
    if (romaneio.isEmpty()) romaneio = edt_romaneio_ns->Text().trimmed();
    const double fornecedor = FornecedorNota();
    const double nota = ChaveNota();
    b_pesquisaClick(edt_numero_nota_ns, QString::fromUtf8(kPesquisaNotaSaida), b_numero_nota_ns, 6,
                    [romaneio, fornecedor, nota](TQuery& q) {
                        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
                        q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(fornecedor);
                        if (romaneio.isEmpty()) q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(QString());
                        else BindNumero(q.ParamByName(QStringLiteral("sequencial_romaneio")), romaneio);
                    });
}

} // namespace kaldo

namespace kaldo {

// ---- "Recebimento de Gado"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit(TObject*) {
    TDataSet* ds = MainTable;
    if (!Editando(ds)) ds->Edit();
    TField* codigo = ds->FieldByName(QStringLiteral("codigo_fornecedor"));
    const QString texto = codigo->AsString().trimmed();
    if (!texto.isEmpty() && texto != QLatin1String("0")) {
        ds->FieldByName(QStringLiteral("DESCRICAO_FORNECEDOR"))
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_FORNECEDOR"), texto));
    } else {
        codigo->SetAsString(QStringLiteral("0"));
        ds->FieldByName(QStringLiteral("DESCRICAO_FORNECEDOR"))->SetAsString(QStringLiteral("<Todos>"));
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_FORN->Click();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_FORNClick(TObject* Sender) {
    Foca(edtforn);
    b_pesquisaClick(edtforn, QString::fromUtf8(kPesquisaFornecedor), Sender, 1, nullptr);
}

// Loads the producer note by its key, together with the first receipt of its cattle order. A blank
// key or one that isn't found returns before the row is touched. It doesn't compare with an old
// value, so a stored row is refreshed whenever the edit is left.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit(TObject*) {
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    if (campo("ID_NOTA_FISCAL_PRODUTOR")->AsString().trimmed().isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNotaProdutor));
    BindNumero(q.ParamByName(QStringLiteral("id_nota_fiscal")), campo("ID_NOTA_FISCAL_PRODUTOR")->AsString());
    q.Open();
    if (q.IsEmpty()) return;
    if (!Editando(ds)) ds->Edit();
    campo("ID_NOTA_FISCAL_PRODUTOR")->SetValue(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))->Value());
    // Joins number and issue date with " - ", because the edit itself shows just the internal key.
    campo("DESCRICAO_NOTA")->SetAsString(q.FieldByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR"))->AsString() + QStringLiteral(" - ") +
                                        q.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsString());
    campo("SERIE")->SetValue(q.FieldByName(QStringLiteral("SERIE"))->Value());
    campo("VALOR_TOTAL")->SetValue(q.FieldByName(QStringLiteral("VALOR_FRETE"))->Value());
    campo("VALOR_FRETE")->SetValue(q.FieldByName(QStringLiteral("VALOR_FRETE"))->Value());
    edtSerie->SetEnabled(false);
    Editvalor->SetEnabled(false);
    // A receipt chosen earlier is kept. Only a blank one is filled from the note, and it stays
    // blank if the order has no receipt.
    if (campo("ID_RECEBIMENTO_GADO")->AsString().trimmed().isEmpty())
        campo("ID_RECEBIMENTO_GADO")->SetValue(q.FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"))->Value());
    b_recebimento->SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) BT_NFP->Click();
}

// The search is narrowed by what the row already holds: the supplier, and the receipt if there is
// one. Both are read before the search opens and copied into the lambda.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::BT_NFPClick(TObject* Sender) {
    Foca(EDTnfp);
    const QString fornecedor = MainTable->FieldByName(QStringLiteral("codigo_fornecedor"))->AsString().trimmed();
    const QString recebimento = MainTable->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"))->AsString().trimmed();
    b_pesquisaClick(EDTnfp, QString::fromUtf8(kPesquisaNotaProdutor), Sender, 1, [fornecedor, recebimento](TQuery& q) {
        // No supplier is every supplier.
        bool ok = false;
        // A blank or non-numeric supplier fails the conversion and is bound as 0, which the query
        // reads as all suppliers.
        const double codigo = fornecedor.toDouble(&ok);
        q.ParamByName(QStringLiteral("forn")).SetAsFloat(ok ? codigo : 0);
        if (recebimento.isEmpty()) q.ParamByName(QStringLiteral("id_recebimento_gado")).SetAsString(QString());
        else BindNumero(q.ParamByName(QStringLiteral("id_recebimento_gado")), recebimento);
    });
}

// Takes the freight of the chosen receipt, replacing the one EDTnfpExit read for the note's first
// receipt. This matters when an order has more than one receipt. A blank receipt leaves the
// freight as it is.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit(TObject*) {
    TDataSet* ds = MainTable;
    TField* recebimento = ds->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"));
    if (recebimento->AsString().trimmed().isEmpty()) return;
    if (!Editando(ds)) ds->Edit();
    ds->FieldByName(QStringLiteral("valor_Frete"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_PEC.RECEBIMENTO_GADO"), QStringLiteral("VALOR_FRETE"),
                                   QStringLiteral("ID_RECEBIMENTO_GADO"), recebimento->Value()));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_recebimento->Click();
}

// With a producer note in the row the list shows the receipts of that note's order; without one it
// shows the receipts of orders that have some producer note.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_recebimentoClick(TObject* Sender) {
    Foca(edtRecebimento);
    const QString nota = MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))->AsString().trimmed();
    b_pesquisaClick(edtRecebimento, QString::fromUtf8(kPesquisaRecebimento), Sender, 1, [nota](TQuery& q) {
        if (nota.isEmpty()) q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsString(QString());
        else BindNumero(q.ParamByName(QStringLiteral("id_nota_fiscal")), nota);
    });
}

// ---- "Nota Fiscal Produtor"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBLookupComboBox1CloseUp(TObject*) {
    // Derives the species from the model: 5 gives NFe, 6 gives NF, 7 gives GTA, and what remains,
    // including 1, 4 and a blank, gives NFP. Only model 5 has an access key to type. As this also
    // runs on leaving the combo, repeating it for the same model has to give the same result.
    TDataSet* ds = MainTable;
    if (!Editando(ds)) ds->Edit();
    const QString modelo = ds->FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL"))->AsString().trimmed();
    TField* especie = ds->FieldByName(QStringLiteral("ESPECIE"));
    if (modelo == QLatin1String("5")) {
        Estado(DBEdit10ChaveAcesso, true);
        especie->SetAsString(QStringLiteral("NFe"));
        // The key is the next thing to enter for an electronic note, so the focus goes there, but
        // only after Estado has enabled the edit; Foca skips a disabled one.
        Foca(DBEdit10ChaveAcesso);
        return;
    }
    // A key typed under model 5 doesn't belong to the other models, and once the edit is disabled
    // the user couldn't remove it.
    ds->FieldByName(QStringLiteral("CHAVE_ACESSO"))->Clear();
    Estado(DBEdit10ChaveAcesso, false);
    if (modelo == QLatin1String("6")) especie->SetAsString(QStringLiteral("NF"));
    else especie->SetAsString(modelo == QLatin1String("7") ? QStringLiteral("GTA") : QStringLiteral("NFP"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBLookupComboBox1Exit(TObject* Sender) { DBLookupComboBox1CloseUp(Sender); }

// Remembers the producer code so that DBEdit2Exit suggests a property only after a change, and
// doesn't replace one the user has picked.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Enter(TObject*) {
    vPecuaristaOld = MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->AsFloat();
}

// Looks up the producer's name and internal key from the visible code. For a new row whose code
// changed it also fills in the producer's first property. An existing row keeps its property,
// whatever the code.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit(TObject*) {
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    if (!Editando(ds)) ds->Edit();
    // 1
    const double codigo = campo("CODIGO_ENTIDADE")->AsFloat();
    // With no code there is nobody to look up, so the name is emptied and no message is shown.
    if (campo("CODIGO_ENTIDADE")->IsNull() || codigo == 0) {
        campo("CLIENTE_FORNECEDOR")->Clear();
        return;
    }
    // 2
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kPecuarista));
    q.ParamByName(QStringLiteral("codigo_entidade")).SetAsFloat(codigo);
    q.Open();
    if (!q.IsEmpty()) {
        campo("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
        // Property searches and checks use this internal key, not the code the user sees. It has
        // to be set before the property lookup below, which reads it.
        campo("np_id_entidade")->SetValue(q.FieldByName(QStringLiteral("ID_ENTIDADE"))->Value());
    } else {
        MessageDlg(QString::fromUtf8("O Código selecionado não é um pecuarista válido! "), mtInformation, TMsgDlgButtons() << mbOK);
        Foca(DBEdit2);
        campo("CLIENTE_FORNECEDOR")->Clear();
    }
    // 3: a new row takes the producer's first property.
    if (ds->State() != dsInsert || codigo == vPecuaristaOld) return;
    // Takes the property with the lowest key as a starting value; the user can change it through
    // DBEdit3 or its search.
    TQuery p;
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    p.SQL().SetText(QString::fromUtf8(kPrimeiraPropriedade));
    p.ParamByName(QStringLiteral("id_entidade")).SetAsString(campo("np_id_entidade")->AsString());
    p.Open();
    if (!p.IsEmpty()) {
        campo("NP_ID_PROPRIEDADE_RURAL")->SetValue(p.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->Value());
        campo("DESC_PROPRIEDADE_RURAL")->SetValue(p.FieldByName(QStringLiteral("DESCRICAO"))->Value());
        return;
    }
    // A producer needs a property here. If none is registered, the user is told, the focus returns
    // to the code, and the name and property are emptied so that nothing of an earlier choice
    // remains on screen.
    MessageDlg(QString::fromUtf8("Não existe Propriedade Rural cadastrada para o Pecuarista! "), mtInformation,
               TMsgDlgButtons() << mbOK);
    Foca(DBEdit2);
    campo("CLIENTE_FORNECEDOR")->Clear();
    campo("DESC_PROPRIEDADE_RURAL")->Clear();
    campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton3->Click();
}

// The focus goes first to DBEdit2, so that its enter handler saves the old code before the new one
// is written. The search returns the visible entity code, and DBEdit2Exit then finds the internal
// key. Closing it without a pick changes nothing.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton3Click(TObject*) {
    Foca(DBEdit2);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaPecuarista), 1, 2, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

// Fills the description of a typed or picked property, looking it up under the current producer. A
// number that isn't one of that producer's properties leaves the description empty.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit(TObject*) {
    TDataSet* ds = MainTable;
    TField* propriedade = ds->FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL"));
    if (propriedade->AsString().trimmed().isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kDescricaoPropriedade));
    BindNumero(q.ParamByName(QStringLiteral("id_propriedade_rural")), propriedade->AsString());
    q.ParamByName(QStringLiteral("id_entidade")).SetAsString(ds->FieldByName(QStringLiteral("np_id_entidade"))->AsString());
    q.Open();
    if (!Editando(ds)) ds->Edit();
    TField* descricao = ds->FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL"));
    if (q.IsEmpty()) descricao->Clear();
    else descricao->SetValue(q.Fields()[0]->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton12->Click();
}

// The list depends on np_id_entidade, so the producer has to be entered first. The variant is
// declared outside the inner block because it is used after the binder has ended; the exit handler
// is then called to load the description.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton12Click(TObject*) {
    Foca(DBEdit3);
    Variant v;
    {
        const QString entidade = MainTable->FieldByName(QStringLiteral("np_id_entidade"))->AsString();
        TBindsPesquisa2 b([entidade](TQuery& q) { q.ParamByName(QStringLiteral("id_entidade")).SetAsString(entidade); });
        v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaPropriedade), 1, 2, 3, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL"))->SetValue(v);
    DBEdit3Exit(DBEdit3);
}

// ---- "CT-e"

double TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EntidadeParte() {
    // Finds the entity of the note's party, since CT-e documents refer to entities and not to
    // supplier or client codes. The supplier is tried first, then the client. The result is 0 with
    // no header, with neither code, or when the code has no row.
    TDataSet* c = Cabecalho();
    if (!c) return 0;
    auto entidade = [](const char* sql, double codigo) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql));
        q.ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
        q.Open();
        return q.IsEmpty() ? 0.0 : q.Fields()[0]->AsFloat();
    };
    const double fornecedor = c->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    // A positive supplier code settles the matter: if its row is missing the result is 0, and the
    // client isn't tried.
    if (fornecedor > 0) return entidade(kEntidadeFornecedor, fornecedor);
    const double cliente = c->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    if (cliente > 0) return entidade(kEntidadeCliente, cliente);
    return 0;
}

// Uses the same member as the note-number edits on other pages. It is valid only between entering
// and leaving one edit, so it has to be set again here.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeEnter(TObject*) {
    seq_anterior = MainTable->FieldByName(QStringLiteral("ID_CTE"))->AsString();
}

// Loads a CT-e by its key into the row. The query also checks that the note's party takes part in
// the document and that it is free to be linked, so a key that exists can still give no row. An
// unchanged key returns at once.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit(TObject*) {
    TDataSet* ds = MainTable;
    auto campo = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); };
    seq_atual = campo("ID_CTE")->AsString();
    if (seq_atual == seq_anterior) return;
    if (!Editando(ds)) ds->Edit();
    if (seq_atual.trimmed().isEmpty()) {
        // An emptied key also removes TIPO, which is set below only after a CT-e was found.
        for (const char* nome : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"}) campo(nome)->Clear();
        return;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kCTe));
    BindNumero(q.ParamByName(QStringLiteral("id_cte")), seq_atual);
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(EntidadeParte());
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q.Open();
    if (q.IsEmpty()) return;
    campo("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
    // The names serve both as query columns and as row fields, so renaming a column in kCTe would
    // break this loop.
    for (const char* nome : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO"})
        campo(nome)->SetValue(q.FieldByName(QString::fromLatin1(nome))->Value());
    campo("TIPO")->SetAsString(QStringLiteral("C"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) spbBuscaCTe->Click();
}

// The party's entity needs queries of its own, so it is worked out once before the search opens
// and captured by value. Column 1 is the CT-e's key, the same value the edit keeps, so the exit
// handler needs no swap from key to number.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::spbBuscaCTeClick(TObject* Sender) {
    Foca(edtNumeroCTe);
    const double entidade = EntidadeParte();
    const double nota = ChaveNota();
    b_pesquisaClick(edtNumeroCTe, QString::fromUtf8(kPesquisaCTe), Sender, 1, [entidade, nota](TQuery& q) {
        q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(entidade);
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    });
}

} // namespace kaldo
