/*
 * Imports an NF-e or CT-e XML as an entry note, letting the user map the supplier's items onto own
 * materials and tax codes. XMLDocument1 and nEspecie have to be set and ExecutaWS run before the
 * screen is shown, because FormShow loads the header, issuer, advances and instalments from them.
 * The item lines wait until the category field is left; the category then also decides columns,
 * panels and CT-e titles. The in-memory tables are the shared state between loading, proposals,
 * checks and writers, and walking a table moves its cursor for the others. B_GravaClick refuses
 * bad headers first, then checks the lines and writes the note inside one database transaction.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "incoming/xml_import/U_Nota_Entrada_XML_Proposta_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "core/Rotinas.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;

// While true, RecusaSemUsuario throws instead of letting a question reach the screen, and
// geraDistribuicaoMultiCte adds its cost line. Both the constructor and FormCreate put it back to
// false, so code that drives the screen unattended has to set it after those two have run.
bool ImportacaoAutomatica = false;
// Raised by B_GravaClick once the last writer has returned, so a refusal or a failed write leaves
// it as it was. Nothing here lowers it again.
bool NotaGeradaPorXml = false;
// Holds "NFe" or "CTe" in exactly this mixed case, derived from nEspecie, which is compared with
// "NFE". The comparisons in this unit are case-sensitive, so another spelling would take the CT-e
// branch in most methods and no title branch in geraTitulosAutomaticos.
QString TipoDocumentoXML;
// The instance built last. The constructor overwrites it without looking, and the destructor
// clears it only when it still points at the form being destroyed, so closing an older form does
// not blank the pointer to a newer one.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

// Called just before a dialog. Unattended it throws the dialog's own text, so the caller receives
// the reason; attended it simply returns and the dialog follows. A new question in the save path
// needs this call first, or an unattended import would stop waiting for an answer.
void RecusaSemUsuario(const QString& texto) {
    if (ImportacaoAutomatica) throw Exception(texto);
}

namespace {

// Narrow literals with accents are UTF-8 in this source, so they have to pass through here or
// fromUtf8; fromLatin1 would garble them and is kept for plain ASCII names.
QString S(const char* s) { return QString::fromUtf8(s); }

// Returns the query unopened: the caller binds the parameters and opens it. The unique_ptr frees
// it at the end of the caller's scope, so values must be read out before then. Queries that bind a
// grid or are reopened over the form's life are made in CriaDatasets instead, where the form owns
// them.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// An XML amount ("1234.56"; empty is 0); the conversion error names the text.
double Valor(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor válido").arg(texto));
    return v;
}

// Halves go away from zero, on the binary value as it stands: 0.125 * 100 is exactly 12.5 and
// gives 0.13, where CentavosPar gives 0.12. GeraParcelas uses it on differences, to strip the
// binary residue left by a subtraction before comparing with zero.
double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

// Cents, halves to the even neighbour.
double CentavosPar(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// Cents, halves away from zero, robust to the binary neighbour of an exact half.
double CentavosLonge(double v) {
    // 1.005 * 100 is held as 100.49999999999999, which plain rounding would take down to 1.00. The
    // nudge of 1e-7 in the direction of the sign lifts it past the half, giving 1.01, and is far
    // too small to move a value that is not next to a half.
    const double x = v * 100.0;
    return std::round(x + (x >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

// The forgiving counterpart of Valor: empty or malformed text becomes 0 instead of an error.
// Callers use it for codes held as text, such as a material or a category, and treat 0 as "no
// code", so it does not suit amounts where a typing error must be noticed.
double Numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// "dd/mm/yyyy" as a date; 0 when it is not one ("//").
TDateTime DataTexto(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // Midnight is taken in UTC because a local midnight may not exist on a day when daylight
    // saving begins. The result 0 doubles as "no date": GeraParcelas leaves the due date field
    // empty when it meets it.
    return d.isValid() ? QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC)) : 0;
}

// The first row has a null code and a blank text, so the choice can be left unset. Its CAST gives
// the union a numeric column, and sorting by the third column keeps the blank choice first and the
// others in order.
const char* const kSqlFormatoST = R"(SELECT CAST(NULL AS numeric) FORMATO_ICMS_ST_RETIDO, '' DESCRICAO, 0 ORDEM
UNION ALL SELECT 1, 'ICMS Retido por ST', 1
UNION ALL SELECT 2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento', 2
ORDER BY 3)";

const char* const kSqlParametrosMateriais = R"(SELECT P.CODIGO_TIPO_LIGACAO, P.CODIGO_GRUPO_TENSAO
  FROM KALDO_MAT.PARAMETRO_MATERIAIS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// The supplier's open advance and contract titles: of any supplier that shares
// the issuer's CNPJ or head office, of the company, its head office and their
// branches, not yet listed under key 1, with what is still open of them.
const char* const kSqlTituloAdiantamento = R"(SELECT A.* FROM (
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.DATA_EMISSAO, T.NUMERO_TITULO, T.ORIGEM,
       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' END DESCRICAO_ORIGEM,
       T.DATA_VENCIMENTO, T.VALOR,
       T.VALOR - COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KALDO_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
               - KALDO_FIN_PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR)
               - KALDO_FIN_PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,
       (SELECT COALESCE(SUM(KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(X.SEQUENCIAL_TITULO_RECEBER)), 0)
          FROM KALDO_FIN.ADIANTAMENTO_FORNECEDOR AF
          JOIN KALDO_FIN.ADIANTAMENTO_RESARCIMENTO X ON X.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
         WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) RESSARCIMENTO_ABERTO,
       T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN T.SITUACAO_APROVACAO = 'A' THEN 1 ELSE 0 END SITUACAO_APROVACAO
  FROM KALDO_FIN.TITULO_PAGAR T
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE T.ORIGEM IN ('A', 'T')
   AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR
        OR EXISTS (SELECT 1 FROM KALDO_MAT.FORNECEDOR E
                    WHERE E.CGC = :CGC_FORNECEDOR AND E.CGC_MATRIZ IS NOT NULL
                      AND (F.CGC_MATRIZ = E.CGC_MATRIZ OR F.CGC = E.CGC_MATRIZ)))
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL F1
                                  JOIN KALDO_FIS.FILIAL F2 ON F2.CODIGO_EMPRESA = F1.CODIGO_EMPRESA
                                 WHERE F1.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND NOT EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN CI WHERE CI.CHAVE = 1 AND CI.NUMERO = T.SEQUENCIAL_TITULO_PAGAR)
   AND ((NOT EXISTS (SELECT 1 FROM KALDO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
        OR T.VALOR > COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KALDO_MAT.VENCIMENTOS_NOTA V
                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                     + KALDO_FIN_PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR))
) A
 WHERE A.VALOR_ABERTO > 0
 ORDER BY A.DATA_VENCIMENTO, A.SEQUENCIAL_TITULO_PAGAR)";

// Gives one row per instalment of the carrier's plan. Because the carrier and its plan are left
// joined, a supplier that is no carrier still yields a row, with GERA_TITULO_FRETE_AUTO at 0. That
// flag needs three things together: a freight category, a rule set on the carrier and the general
// setting. The window MAX repeats the highest instalment number on each row, so GeraParcelas can
// recognise the last one while walking. A null category matches no row, which also means no plan.
const char* const kSqlVerificaTransportadora = R"(SELECT CASE WHEN COALESCE(C.FRETE, 0) = 1 AND COALESCE(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
                   AND COALESCE(CS.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, T.RAZAO_SOCIAL,
       COALESCE(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       MAX(P.NUMERO) OVER () ULTIMA_PARCELA
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 CROSS JOIN KALDO_MAT.FORNECEDOR F
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KALDO_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS
 CROSS JOIN KALDO.CONFIG_KALDO CS
 WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
 ORDER BY P.NUMERO)";

// Finds a note by access key within one company; the document model comes from the note itself
// and, failing that, from its category. The callers look at the first row, which the ordering
// makes the lowest sequential number. SITUACAO plays no part while loading but decides in
// RecusasAntesDaGravacao, where a referenced note must be 'F'.
const char* const kSqlBuscaNotaEntrada = R"(SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA DOCUMENTO, N.DATA_EMISSAO,
       N.VALOR_TOTAL, COALESCE(MN.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO, N.CHAVE_ACESSO_NFE, N.SITUACAO
  FROM KALDO_MAT.NOTA_ENTRADA N
  LEFT JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MN ON MN.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE N.CHAVE_ACESSO_NFE = :chave_acesso
   AND N.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA)";

// Opened when the category field is left and then kept open, because exibeGruposCategoria,
// geraDistribuicaoFrete and ConfereLinhasEValores read the same row later. A column used by any of
// them must stay in this list. DEVOLUCAO comes raw and DEVOLUCAO_1 with null turned into 0.
const char* const kSqlCategoriaEntrada = R"(SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA "Código", C.DESCRICAO "Descrição", C.RELACIONAR_DOCUMENTOS,
       C.DEVOLUCAO, COALESCE(C.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM, C.UTILIZA_QUANTIDADE_CAIXA,
       C.NOTA_COMPLEMENTO, COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO_1, COALESCE(C.SERVICOS, 0) SERVICOS,
       C.ID_MODALIDADE_TRANSPORTE, COALESCE(C.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,
       COALESCE(C.CONTRATO_DESPESA, 0) CONTRATO_DESPESA, COALESCE(C.EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS,
       COALESCE(C.IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, COALESCE(C.FRETE, 0) FRETE, C.EMPENHO_FRETE,
       C.OBJETO_CUSTO_FRETE, COALESCE(C.PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,
       COALESCE(C.OBTER_CONTA_DOC_REFERENCIADO, 0) OBTER_CONTA_DOC_REFERENCIADO
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada)";

const char* const kSqlAlmoxarifado = R"(SELECT A.CODIGO_ALMOXARIFADO FROM KALDO_MAT.ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :codigo_empresa ORDER BY A.CODIGO_ALMOXARIFADO)";

// The issuer as an own entity, with its supplier and customer framing.
const char* const kSqlEmitente = R"(SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,
       COALESCE(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,
       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR
  FROM KALDO_VEN.ENTIDADE E
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE %1
 ORDER BY F.CODIGO_FORNECEDOR NULLS LAST, C.CODIGO_CLIENTE NULLS LAST)";

// One row describes a field twice over: name, type and size are used before the table is created,
// caption and format afterwards. A null caption or format leaves the field's own default. Captions
// are UTF-8, while names and formats are read as Latin-1 and should stay plain ASCII.
struct TCampo {
    const char* nome;
    TFieldType tipo;
    int tamanho;
    const char* caption;
    const char* formato;
};

// Has to run before CreateDataSet, since the definitions are what the table is created from. A
// string field given size 0 gets 20 characters; other types pass their size through unchanged.
void DefineCampos(TRxMemoryData* t, std::initializer_list<TCampo> campos) {
    for (const TCampo& c : campos)
        t->FieldDefs().Add(QString::fromLatin1(c.nome), c.tipo, c.tipo == ftString && c.tamanho == 0 ? 20 : c.tamanho);
}

// Captions and formats go on the fields once the table is open.
void RotulaCampos(TRxMemoryData* t, std::initializer_list<TCampo> campos) {
    for (const TCampo& c : campos) {
        TField* f = t->FindField(QString::fromLatin1(c.nome));
        // Names without a field are passed over silently, so a typing error in a caption row shows
        // up as a missing caption and not as an error. The cast two lines on does the same for a
        // format given to a field that is not numeric.
        if (!f) continue;
        if (c.caption) f->SetDisplayLabel(QString::fromUtf8(c.caption));
        if (c.formato)
            if (auto* n = dynamic_cast<TNumericField*>(f)) n->SetDisplayFormat(QString::fromLatin1(c.formato));
    }
}

// The layout of an item line. Names ending in De hold what the XML says and those ending in Para
// what the note will be written with. ProdutoPara is text although it carries a numeric code,
// hence the many conversions through Numero; AgruparMaterial is text compared with "True". Methods
// and grid columns reach the fields by these literal names, so a rename has to be made in each
// place, with no help from the compiler.
const std::initializer_list<TCampo> kCamposItens = {
    {"ProdutoDe", ftString, 20, "Código", nullptr},
    {"ProdutoDescricao", ftString, 40, "Descrição", nullptr},
    {"ProdutoQtde", ftFloat, 0, "Qtde", "#,###,##0.00"},
    {"ProdutoUnitario", ftFloat, 0, "Unitário", "#,##0.00##"},
    {"ProdutoValor", ftFloat, 0, "Valor Bruto", "#,##0.00"},
    {"ProdutoValorLiquido", ftFloat, 0, "Valor Líquido", "#,##0.00"},
    {"UnidadeMedida", ftString, 20, "Und", nullptr},
    {"ProdutoPara", ftString, 20, "Código", nullptr},
    {"DescricaoProdutoPara", ftString, 60, "Descrição", nullptr},
    {"NotaRemessa", ftInteger, 0, "Nota Remessa", nullptr},
    {"SequencialNotaSaida", ftInteger, 0, nullptr, nullptr},
    {"UnidadeMaterial", ftString, 20, "Und", nullptr},
    {"QtdeCxPc", ftInteger, 0, "Qtde Cx/Pç", nullptr},
    {"QuantidadeCompra", ftFloat, 0, "Qtde Compra", "#,0.000"},
    {"FatorConversao", ftFloat, 0, "Fator", nullptr},
    {"UnidadeEstoque", ftString, 20, "Und Estoque", nullptr},
    {"QuantidadeConvertida", ftFloat, 0, "Qtde Estoque", "#,0.000"},
    {"AplicacaoDireta", ftInteger, 0, "Ap.D", nullptr},
    {"CodigoAlmoxarifado", ftFloat, 0, "Almox", nullptr},
    {"AgruparMaterial", ftString, 20, "Agrupar Qtde*", nullptr},
    {"CfopDe", ftString, 20, "DE", nullptr},
    {"CfopPara", ftString, 20, "PARA", nullptr},
    {"IcmsDe", ftString, 20, "DE", nullptr},
    {"IcmsPara", ftString, 20, "PARA", nullptr},
    {"IpiDe", ftString, 20, "DE", nullptr},
    {"IpiPara", ftString, 20, "PARA", nullptr},
    {"CofinsDe", ftString, 20, "DE", nullptr},
    {"CofinsPara", ftString, 20, "PARA", nullptr},
    {"AliquotaIcms", ftFloat, 0, "Alíq.", ",00.00"},
    {"ReducaoIcms", ftFloat, 0, "% Redução", nullptr},
    {"AliquotaIPI", ftFloat, 0, "Alíq.", ",00.00"},
    {"AliquotaPis", ftFloat, 0, "Alíq.PIS", ",00.0000"},
    {"AliquotaCofins", ftFloat, 0, "Alíq.COF", ",00.0000"},
    {"BaseCalculoIcms", ftFloat, 0, nullptr, nullptr},
    {"ValorIcms", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoIcmsST", ftFloat, 0, nullptr, nullptr},
    {"AliquotaIcmsST", ftFloat, 0, nullptr, nullptr},
    {"ValorIcmsST", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoIPI", ftFloat, 0, nullptr, nullptr},
    {"ValorIPI", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoPIS", ftFloat, 0, nullptr, nullptr},
    {"ValorPIS", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoCofins", ftFloat, 0, nullptr, nullptr},
    {"ValorCofins", ftFloat, 0, nullptr, nullptr},
    {"DescontoItem", ftFloat, 0, nullptr, nullptr},
    {"ValorFrete", ftFloat, 0, nullptr, nullptr},
    {"DespesasAcessorias", ftFloat, 0, nullptr, nullptr},
    {"id_item", ftInteger, 0, nullptr, nullptr},
    {"id_parametro_imp_ent_ICMS", ftFloat, 0, nullptr, nullptr},
    {"id_parametro_imp_ent_IPI", ftFloat, 0, nullptr, nullptr},
    {"id_parametro_imp_ent_PISCOFINS", ftFloat, 0, nullptr, nullptr},
    {"FORMATO_ICMS_ST_RETIDO", ftFloat, 0, "Formato", nullptr},
    {"BASE_CALCULO_ICMS_ST_RETIDO", ftFloat, 0, "Base", nullptr},
    {"ALIQUOTA_ICMS_ST_RETIDO", ftFloat, 0, "Alíq.", nullptr},
    {"VALOR_ICMS_ST_RETIDO", ftFloat, 0, "Valor", nullptr},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", ftFloat, 0, "Alíq. Red.", nullptr},
};

// Advances and instalments share this table, told apart by Adiantamento: 1 for an advance, 0 for
// an instalment. On an advance, Sequencial and SequencialTitulo both carry the number of the
// existing title; on an instalment Sequencial is a running counter and SequencialTitulo stays
// null.
const std::initializer_list<TCampo> kCamposTitulos = {
    {"Fornecedor", ftFloat, 0, "Fornecedor", nullptr},
    {"RazaoSocial", ftString, 100, "Razão Social", nullptr},
    {"NumeroDuplicata", ftString, 7, "Duplicata", nullptr},
    {"Valor", ftFloat, 0, "Valor", ",0.00"},
    {"Sequencial", ftInteger, 0, "Parcela", nullptr},
    {"DataVencimento", ftDate, 0, "Vencimento", nullptr},
    {"Aprovado", ftInteger, 0, "Aprovado", nullptr},
    {"Adiantamento", ftInteger, 0, nullptr, nullptr},
    {"SequencialTitulo", ftFloat, 0, nullptr, nullptr},
    {"AdiantamentoDescricao", ftString, 40, "Observação", nullptr},
};

// chaveacesso has the 44 characters of a fiscal access key. DataEmissao and Valor are text for
// display, not values to calculate with. The spelling sequencial_nota_enbtrada is the real field
// name and is used as such by LeDocumentosReferenciados.
const std::initializer_list<TCampo> kCamposDocumentos = {
    {"Nota", ftFloat, 0, "Nota", nullptr},
    {"DataEmissao", ftString, 100, "Data Emissão", nullptr},
    {"especie", ftString, 7, "Espécie", nullptr},
    {"serie", ftString, 19, "Série", nullptr},
    {"chaveacesso", ftString, 44, "Chave de Acesso", nullptr},
    {"Mod", ftString, 20, "Modelo", nullptr},
    {"Valor", ftString, 20, "Valor", nullptr},
    {"NotaEntradaNaoEncontrada", ftInteger, 0, nullptr, nullptr},
    {"sequencial_nota_enbtrada", ftFloat, 0, nullptr, nullptr},
};

// One line per account and cost object of an item. id_item ties it to the item line and
// ProdutoPara to the material, which is the key the totals are later compared by.
// CodigoObjetoCusto is text, so the proposals format the numeric code without decimals before
// storing it. The Aux copy uses the same layout.
const std::initializer_list<TCampo> kCamposDistribuicao = {
    {"CodigoContaContabil", ftFloat, 0, "Conta", nullptr},
    {"ContaContabil", ftString, 100, "Conta Contábil", nullptr},
    {"CodigoObjetoCusto", ftString, 7, "Objeto", nullptr},
    {"ObjetoCusto", ftString, 19, "Objeto de Custo", nullptr},
    {"Valor", ftFloat, 0, "Valor", ",0.00"},
    {"ProdutoPara", ftString, 20, "Material", nullptr},
    {"CodigoAlmoxarifado", ftFloat, 0, "Almox", nullptr},
    {"id_item", ftInteger, 0, nullptr, nullptr},
};

const std::initializer_list<TCampo> kCamposOrdemCompra = {
    {"NUMERO_ORDEM_COMPRA", ftString, 15, "Número", nullptr},
    {"ANO_ORDEM_COMPRA", ftFloat, 0, "Ano", nullptr},
    {"CODIGO_EMPENHO", ftFloat, 0, "Conta Contábil", nullptr},
    {"PRAZO_PAGAMENTO", ftString, 40, "Prazo", nullptr},
};

const std::initializer_list<TCampo> kCamposBO = {
    {"ID_BOLETIM_OCORRENCIA_DEV", ftFloat, 0, "B.O.", nullptr},
    {"DATA", ftDateTime, 0, "Data", nullptr},
    {"SEQUENCIAL_PEDIDO", ftFloat, 0, "Pedido", nullptr},
    {"DESC_RECEPCAO_FISICA", ftString, 3, "Recepção", nullptr},
    {"NF", ftFloat, 0, "N.F.", nullptr},
    {"TIPO_DEVOLUCAO", ftString, 8, "Tipo Devolução", nullptr},
};

const std::initializer_list<TCampo> kCamposOcAnimais = {
    {"ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat, 0, nullptr, nullptr},
    {"SEQUENCIAL_NOTA_ENTRADA", ftFloat, 0, nullptr, nullptr},
    {"ID_ORDEM_COMPRA_GADO", ftFloat, 0, "Ordem", nullptr},
    {"PECUARISTA", ftString, 100, "Pecuarista", nullptr},
    {"PROPRIEDADE", ftString, 40, "Propriedade", nullptr},
    {"VALOR_TOTAL", ftFloat, 0, "Valor Total", ",0.00"},
};

// The memo's orders ("year/number", one a line) as one text to bind.
QString OrdensDoMemo(TMemo* memo) {
    QStringList ordens;
    for (const QString& l : memo->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    // The line feed is the separator that the SQL splits on with string_to_array, so the two have
    // to change together. Blank memo lines are dropped, and a memo with nothing but blanks gives
    // an empty text, which callers take as "no orders".
    return ordens.join(QLatin1Char('\n'));
}

// The first call creates the table and labels its fields; later calls only empty it. Since the
// fields are not rebuilt, the event handlers attached in CriaDatasets, the grid bindings and the
// labels survive each new load.
void Abre(TRxMemoryData* t, std::initializer_list<TCampo> campos) {
    if (!t->Active()) {
        t->CreateDataSet();
        RotulaCampos(t, campos);
    } else {
        t->EmptyTable();
    }
}

} // namespace

// The version is looked for on the root first, so an nfeProc carrying versao="4.00" returns "4.00"
// at once. Otherwise it is read from infNFe or infCte inside the document. The kind is compared
// without regard to case, and whatever is not CTE is read as an NF-e. The text is parsed into a
// document of its own, so the form's XML is not touched.
QString VersaoXMLDocumento(const QString& texto, const QString& tipo) {
    TXMLDocument xml;
    xml.XML() << texto;
    xml.SetActive(true);
    const QDomElement raiz = xml.DocumentElement();
    const bool cte = tipo.toUpper() == QLatin1String("CTE");
    QString versao = raiz.attribute(QStringLiteral("versao"));
    if (versao.isEmpty()) {
        // The document element may be the root itself, when the XML has no processing envelope, or
        // a child of the root. Both cases end at the same element, from which the inner block with
        // the version is taken.
        const QDomElement doc = raiz.localName() == (cte ? QLatin1String("CTe") : QLatin1String("NFe"))
                                    ? raiz
                                    : FilhoXML(raiz, cte ? QStringLiteral("CTe") : QStringLiteral("NFe"));
        versao = FilhoXML(doc, cte ? QStringLiteral("infCte") : QStringLiteral("infNFe")).attribute(QStringLiteral("versao"));
    }
    if (versao.isEmpty()) throw Exception(QStringLiteral("Versão do XML não encontrada."));
    return versao;
}

// Builds the screen in code. The tables come before the controls, because the grids bind to the
// data sources and take their captions from the fields; LigaGrades, LigaOrdens and LigaPesquisas
// come after the controls they work on. No document is read here: that waits for FormShow.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner)
    : TF_DetailGrid5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
    SetCaption(QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
    SetPosition(poScreenCenter);
    SetClientWidth(1004);
    SetClientHeight(700);
    // XMLDocument1 is a plain alias of the document owned by xml_, so it is valid as long as the
    // form is and must not be deleted by whoever fills it.
    XMLDocument1 = xml_.get();
    B_Novo->SetCaption(QStringLiteral("&Imprimir Divergencias"));
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Importar"));
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick);
    CriaDatasets();
    CriaTela();
    CriaBotoesDocumentos();
    LigaGrades();
    LigaOrdens();
    LigaPesquisas();
    OnCreate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow);
    OnClose = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose);
    // Code that drives the screen without its creation handler starts from the same state.
    ImportacaoAutomatica = false;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

// Creates the tables and opens them straight away, since fields exist only once a table is open
// and both the handlers below and the grid captions need them. The queries get their SQL but stay
// closed until their parameters are known. Everything is made with the form as owner.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaDatasets() {
    auto tabela = [&](const char* nome, std::initializer_list<TCampo> campos) {
        auto* t = Make<TRxMemoryData>(this, QString::fromLatin1(nome));
        DefineCampos(t, campos);
        return t;
    };
    RxMemoryData = tabela("RxMemoryData", kCamposItens);
    RxMemoryDataAux = tabela("RxMemoryDataAux", kCamposItens);
    RxMTitulos = tabela("RxMTitulos", kCamposTitulos);
    RxMemoryDocRelacionados = tabela("RxMemoryDocRelacionados", kCamposDocumentos);
    RxMDistribuicaoCusto = tabela("RxMDistribuicaoCusto", kCamposDistribuicao);
    RxMDistribuicaoCustoAux = tabela("RxMDistribuicaoCustoAux", kCamposDistribuicao);
    RxMemoryOrdemCompra = tabela("RxMemoryOrdemCompra", kCamposOrdemCompra);
    RxMemoryBO = tabela("RxMemoryBO", kCamposBO);
    RxMemoryOcAnimais = tabela("RxMemoryOcAnimais", kCamposOcAnimais);
    Abre(RxMemoryData, kCamposItens);
    Abre(RxMemoryDataAux, kCamposItens);
    Abre(RxMTitulos, kCamposTitulos);
    Abre(RxMemoryDocRelacionados, kCamposDocumentos);
    Abre(RxMDistribuicaoCusto, kCamposDistribuicao);
    Abre(RxMDistribuicaoCustoAux, kCamposDistribuicao);
    Abre(RxMemoryOrdemCompra, kCamposOrdemCompra);
    Abre(RxMemoryBO, kCamposBO);
    Abre(RxMemoryOcAnimais, kCamposOcAnimais);
    // The handlers go on RxMemoryData alone; the Aux table with the same layout gets none, so
    // filling it triggers no checks or conversions. Writing to one of these four field events in
    // code runs the same logic as typing in the grid.
    RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaChange);
    RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaValidate);
    RxMemoryData->FieldByName(QStringLiteral("UnidadeMaterial"))->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate);
    RxMemoryData->FieldByName(QStringLiteral("FatorConversao"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange);

    auto fonte = [&](const char* nome, TDataSet* ds) {
        auto* d = Make<TDataSource>(this, QString::fromLatin1(nome));
        d->SetDataSet(ds);
        return d;
    };
    auto consulta = [&](const char* nome, const char* sql) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    };
    Q_FormatoST = consulta("Q_FormatoST", kSqlFormatoST);
    Q_ParametrosMateriais = consulta("Q_ParametrosMateriais", kSqlParametrosMateriais);
    Q_Titulo_Adiantamento = consulta("Q_Titulo_Adiantamento", kSqlTituloAdiantamento);
    Q_VerificaTransportadora = consulta("Q_VerificaTransportadora", kSqlVerificaTransportadora);
    Q_VerificaTransportadora->SetDatabaseName(QStringLiteral("data_base"));
    Q_BuscaNotaEntrada = consulta("Q_BuscaNotaEntrada", kSqlBuscaNotaEntrada);
    q_CategoriaEntrada = consulta("q_CategoriaEntrada", kSqlCategoriaEntrada);
    Q_Almoxarifado = consulta("Q_Almoxarifado", kSqlAlmoxarifado);
    DS_RxMemoryData = fonte("DS_RxMemoryData", RxMemoryData);
    DS_RxMTitulos = fonte("DS_RxMTitulos", RxMTitulos);
    DS_RxMemoryDocRelacionados = fonte("DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
    DS_RxMDistribuicaoCusto = fonte("DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
    DS_RxMemoryOrdemCompra = fonte("DS_RxMemoryOrdemCompra", RxMemoryOrdemCompra);
    DS_RxMemoryBO = fonte("DS_RxMemoryBO", RxMemoryBO);
    DS_RxMemoryOcAnimais = fonte("DS_RxMemoryOcAnimais", RxMemoryOcAnimais);
    DS_Titulo_Adiantamento = fonte("DS_Titulo_Adiantamento", Q_Titulo_Adiantamento);
    DS_FormatoST = fonte("DS_FormatoST", Q_FormatoST);
}

// Lays out header, item grid and lower area in that order. Several columns and panels are created
// hidden or locked here and are switched later by the category and by the automatic-tax setting,
// so their state after creation is merely a starting point.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaTela() {
    pnlCabecalho = Make<TPanel>(this, this, QStringLiteral("pnlCabecalho"));
    pnlCabecalho->SetAlign(alTop);
    pnlCabecalho->SetHeight(92);
    pnlCabecalho->SetBevelOuter(bvNone);
    pnlCabecalho->SetCaption(QString());
    auto rotulo = [&](const char* nome, const char* texto, TBounds r) {
        auto* l = Make<TLabel>(this, pnlCabecalho, QString::fromLatin1(nome), r);
        l->SetCaption(S(texto));
        return l;
    };
    lblDocumento = rotulo("lblDocumento", "Nota Entrada", {8, 6, 80, 13});
    L_Documento = rotulo("L_Documento", "", {8, 21, 120, 16});
    lblRemetente = rotulo("lblRemetente", "Remetente", {140, 6, 80, 13});
    L_Remetente = rotulo("L_Remetente", "", {140, 21, 560, 16});
    lblValor = rotulo("lblValor", "Valor", {712, 6, 80, 13});
    L_Valor = rotulo("L_Valor", "", {712, 21, 120, 16});
    for (TLabel* l : {L_Documento, L_Remetente, L_Valor}) l->Font()->SetStyle({fsBold});
    lblData = rotulo("lblData", "Data Entrada", {8, 42, 90, 13});
    edt_Data = Make<TDateEdit>(this, pnlCabecalho, QStringLiteral("edt_Data"), {8, 57, 100, 21});
    lblCategoriaEntrada = rotulo("lblCategoriaEntrada", "Categoria de Entrada", {116, 42, 130, 13});
    edt_CategoriaEntrada = Make<TEdit>(this, pnlCabecalho, QStringLiteral("edt_CategoriaEntrada"), {116, 57, 60, 21});
    b_Pesquisa = Make<TSpeedButton>(this, pnlCabecalho, QStringLiteral("b_Pesquisa"), {178, 57, 23, 21});
    b_Pesquisa->SetCaption(QStringLiteral("..."));
    lblCategoria = rotulo("lblCategoria", "", {206, 61, 240, 13});
    // A date picked from the calendar changes the value without leaving the edit: the
    // automatic-tax switch follows each complete date (or the emptied edit), not the exit.
    edt_Data->OnChange = [this](TObject* Sender) {
        edt_DataPropertiesChange(Sender);
        TDateTime d = 0;
        // While a date is half typed the text does not convert, and only the hint is refreshed. A
        // complete date such as "05/03/2024", or an emptied edit, also runs the tax switch, which
        // would otherwise compare the start date with a meaningless value.
        if (edt_Data->IsEmpty() || TryStrToDate(edt_Data->Text().trimmed(), d)) edt_DataPropertiesEditValueChanged(Sender);
    };
    edt_CategoriaEntrada->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaChange);
    edt_CategoriaEntrada->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit);
    lblDataEmi = rotulo("lblDataEmi", "Data Emissão", {452, 42, 90, 13});
    edt_DataEmi = Make<TDateEdit>(this, pnlCabecalho, QStringLiteral("edt_DataEmi"), {452, 57, 100, 21});
    btnPreview = Make<TBitBtn>(this, pnlCabecalho, QStringLiteral("btnPreview"), {564, 55, 75, 25});
    btnPreview->SetCaption(QStringLiteral("&DANFE"));
    btnVisualizaRegrasImpostos = Make<TBitBtn>(this, pnlCabecalho, QStringLiteral("btnVisualizaRegrasImpostos"), {646, 55, 180, 25});
    btnVisualizaRegrasImpostos->SetCaption(QStringLiteral("Visualizar Regras de Impostos"));
    btnVisualizaRegrasImpostos->SetHint(QStringLiteral("Visualizar Regras de Impostos"));
    btnVisualizaRegrasImpostos->SetVisible(false);
    btnVisualizaRegrasImpostos->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick);
    lbPreenchimento = rotulo("lbPreenchimento", "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos",
                             {8, 80, 420, 13});
    lbPreenchimento->Font()->SetColor(clRed);
    lblAgrupar = rotulo("lblAgrupar", "*Agrupar Qtde: Não somar a quantidade ao fazer a importação", {452, 80, 380, 13});

    // The item grid and its seven bands.
    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    // Below the header: aligned controls keep the order of their tops.
    cxGrid1->SetTop(pnlCabecalho->Top() + pnlCabecalho->Height() + 1);
    cxGrid1->SetAlign(alTop);
    cxGrid1->SetHeight(262);
    auto* v = cxGrid1DBBandedTableView1 = cxGrid1->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGrid1DBBandedTableView1"));
    v->DataController()->SetDataSource(DS_RxMemoryData);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // The position in this list is the band index that the coluna calls pass as a number: 0 is
    // "Itens", 1 "Material", 2 "CFOP", and so on to 6 for "PIS/COFINS". Inserting a band in the
    // middle shifts the columns of the bands after it.
    for (const char* banda : {"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"})
        v->Bands()->Add()->SetCaption(S(banda));
    // Creates a column in a given band. The caption comes from the field's label, which is why the
    // table has to be open and labelled by now. The column is returned so that those which are
    // locked later can be kept in members; the others are found again by field name.
    auto coluna = [&](const char* campo, int banda, int largura, bool editavel) {
        auto* c = static_cast<TcxGridBandedColumn*>(
            v->CreateColumn(QStringLiteral("cxGrid1DBBandedTableView1") + QString::fromLatin1(campo)));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        if (TField* f = RxMemoryData->FindField(QString::fromLatin1(campo))) c->SetCaption(f->DisplayLabel());
        c->SetWidth(largura);
        c->Position()->SetBandIndex(banda);
        c->Options()->SetEditing(editavel);
        return c;
    };
    for (const auto& [campo, largura, editavel] :
         std::initializer_list<std::tuple<const char*, int, bool>>{{"ProdutoDe", 60, false},
                                                                   {"ProdutoDescricao", 180, false},
                                                                   {"ProdutoQtde", 60, false},
                                                                   {"ProdutoUnitario", 65, false},
                                                                   {"ProdutoValor", 70, false},
                                                                   {"ProdutoValorLiquido", 75, false},
                                                                   {"UnidadeMedida", 35, false}})
        coluna(campo, 0, largura, editavel);
    for (const auto& [campo, largura, editavel] :
         std::initializer_list<std::tuple<const char*, int, bool>>{{"ProdutoPara", 60, true},
                                                                   {"DescricaoProdutoPara", 180, false},
                                                                   {"NotaRemessa", 70, true},
                                                                   {"UnidadeMaterial", 35, true},
                                                                   {"QtdeCxPc", 65, true},
                                                                   {"QuantidadeCompra", 75, true},
                                                                   {"FatorConversao", 50, true},
                                                                   {"UnidadeEstoque", 70, false},
                                                                   {"QuantidadeConvertida", 75, false},
                                                                   {"AplicacaoDireta", 35, false},
                                                                   {"CodigoAlmoxarifado", 45, true},
                                                                   {"AgruparMaterial", 80, true}})
        coluna(campo, 1, largura, editavel);
    // Both columns start hidden. NotaRemessa appears when the category asks for the return of a
    // dispatch note to be recorded, and QtdeCxPc when the category works with box quantities.
    v->GetColumnByFieldName(QStringLiteral("NotaRemessa"))->SetVisible(false);
    v->GetColumnByFieldName(QStringLiteral("QtdeCxPc"))->SetVisible(false);
    cxGrid1DBBandedTableView1CfopDe = coluna("CfopDe", 2, 40, false);
    cxGrid1DBBandedTableView1CfopPara = coluna("CfopPara", 2, 45, true);
    cxGrid1DBBandedTableView1IcmsDe = coluna("IcmsDe", 3, 40, false);
    cxGrid1DBBandedTableView1IcmsPara = coluna("IcmsPara", 3, 45, true);
    cxGrid1DBBandedTableViewAliqICMS = coluna("AliquotaIcms", 3, 45, true);
    coluna("ReducaoIcms", 3, 70, true);
    coluna("FORMATO_ICMS_ST_RETIDO", 4, 60, true);
    coluna("BASE_CALCULO_ICMS_ST_RETIDO", 4, 60, true);
    coluna("ALIQUOTA_ICMS_ST_RETIDO", 4, 45, true);
    coluna("VALOR_ICMS_ST_RETIDO", 4, 60, true);
    coluna("ALIQUOTA_RED_ICMS_ST_RETIDO", 4, 65, true);
    cxGrid1DBBandedTableView1IpiDe = coluna("IpiDe", 5, 40, false);
    cxGrid1DBBandedTableView1IpiPara = coluna("IpiPara", 5, 45, true);
    cxGrid1DBBandedTableViewALIQIPI = coluna("AliquotaIPI", 5, 45, true);
    cxGrid1DBBandedTableView1CofinsDe = coluna("CofinsDe", 6, 40, false);
    cxGrid1DBBandedTableView1CofinsPara = coluna("CofinsPara", 6, 45, true);
    cxGrid1DBBandedTableViewAliqPIS = coluna("AliquotaPis", 6, 55, true);
    cxGrid1DBBandedTableView1ColumnALQCOFINS = coluna("AliquotaCofins", 6, 55, true);

    // The lower area: titles (with the CT-e's instalment buttons), referenced
    // documents, the financial distribution and the category's document panels.
    pnlInferior = Make<TPanel>(this, this, QStringLiteral("pnlInferior"));
    pnlInferior->SetAlign(alClient);
    pnlInferior->SetBevelOuter(bvNone);
    pnlInferior->SetCaption(QString());
    auto grupo = [&](const char* nome, const char* caption, TAlign a, int largura) {
        auto* g = Make<TGroupBox>(this, pnlInferior, QString::fromLatin1(nome));
        g->SetCaption(S(caption));
        g->SetAlign(a);
        if (largura) g->SetWidth(largura);
        return g;
    };
    // Builds a plain grid inside a parent and hands the view back through the reference argument,
    // with the grid itself as the result. The table is used just for the captions; passing null is
    // allowed and leaves the columns with their default ones. Rows cannot be inserted or deleted
    // through the grid, so changes of that kind go through the buttons and the code.
    auto tabela = [&](TWinControl* pai, const char* nome, TDataSource* ds, TcxGridDBTableView*& vista,
                      std::initializer_list<std::pair<const char*, int>> colunas, TRxMemoryData* t) {
        auto* g = new TcxGrid(this);
        g->SetName(QString::fromLatin1(nome));
        g->SetParent(pai);
        g->SetAlign(alClient);
        vista = g->CreateView<TcxGridDBTableView>(QString::fromLatin1(nome) + QStringLiteral("DBTableView1"));
        vista->DataController()->SetDataSource(ds);
        vista->OptionsView()->SetGroupByBox(false);
        vista->OptionsData()->SetInserting(false);
        vista->OptionsData()->SetDeleting(false);
        for (const auto& [campo, largura] : colunas) {
            auto* c = vista->CreateColumn(QString::fromLatin1(nome) + QStringLiteral("DBTableView1") + QString::fromLatin1(campo));
            c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
            if (TField* f = t ? t->FindField(QString::fromLatin1(campo)) : nullptr) c->SetCaption(f->DisplayLabel());
            c->SetWidth(largura);
        }
        return g;
    };
    grpTitulos = grupo("grpTitulos", "Títulos a Pagar", alLeft, 430);
    pTituloPagar = Make<TPanel>(this, grpTitulos, QStringLiteral("pTituloPagar"));
    pTituloPagar->SetAlign(alTop);
    pTituloPagar->SetHeight(28);
    pTituloPagar->SetBevelOuter(bvNone);
    pTituloPagar->SetCaption(QString());
    sbInserirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbInserirTitulo"), {4, 2, 70, 24});
    sbInserirTitulo->SetCaption(QStringLiteral("Inserir"));
    sbExcluirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"), {78, 2, 70, 24});
    sbExcluirTitulo->SetCaption(QStringLiteral("Excluir"));
    cxGrid2 = tabela(grpTitulos, "cxGrid2", DS_RxMTitulos, cxGrid2DBTableView1,
                     {{"NumeroDuplicata", 60}, {"DataVencimento", 75}, {"Valor", 75}, {"Fornecedor", 65},
                      {"RazaoSocial", 135}, {"Aprovado", 55}, {"AdiantamentoDescricao", 90}},
                     RxMTitulos);
    grpDocReferenciados = grupo("grpDocReferenciados", "Documentos Referenciados", alLeft, 330);
    cxGrid3 = tabela(grpDocReferenciados, "cxGrid3", DS_RxMemoryDocRelacionados, cxGrid3DBTableView1,
                     {{"Nota", 60}, {"serie", 35}, {"Mod", 45}, {"especie", 45}, {"DataEmissao", 75}, {"Valor", 70},
                      {"chaveacesso", 290}},
                     RxMemoryDocRelacionados);
    grpDistribuicao = grupo("grpDistribuicao", "Distribuição Financeira", alClient, 0);
    cxGrid5 = tabela(grpDistribuicao, "cxGrid5", DS_RxMDistribuicaoCusto, cxGrid5DBTableView1,
                     {{"CodigoContaContabil", 55}, {"ContaContabil", 120}, {"CodigoObjetoCusto", 50},
                      {"ObjetoCusto", 90}, {"Valor", 70}},
                     RxMDistribuicaoCusto);
    // The category's document panels: shown by the category (none until then).
    gbOrdemCompra = grupo("gbOrdemCompra", "Ordem Compra", alRight, 250);
    grd_OC = tabela(gbOrdemCompra, "grd_OC", DS_RxMemoryOrdemCompra, grd_OCDBTableView1,
                    {{"ANO_ORDEM_COMPRA", 40}, {"NUMERO_ORDEM_COMPRA", 70}, {"CODIGO_EMPENHO", 70}, {"PRAZO_PAGAMENTO", 60}},
                    RxMemoryOrdemCompra);
    Memo_OrdemCompra = Make<TMemo>(this, gbOrdemCompra, QStringLiteral("Memo_OrdemCompra"));
    Memo_OrdemCompra->SetAlign(alBottom);
    Memo_OrdemCompra->SetHeight(40);
    gbBoletimOcorrencia = grupo("gbBoletimOcorrencia", "Boletim Ocorrência", alRight, 300);
    GRB_RegraFinanceira = Make<TRadioGroup>(this, pnlInferior, QStringLiteral("GRB_RegraFinanceira"));
    GRB_RegraFinanceira->SetCaption(QStringLiteral("Regra Financeira"));
    GRB_RegraFinanceira->Items()->Add(QStringLiteral("Reembolso"));
    GRB_RegraFinanceira->Items()->Add(QStringLiteral("Compensação"));
    grd_BoletimOcorrencia = tabela(gbBoletimOcorrencia, "grd_BoletimOcorrencia", DS_RxMemoryBO,
                                   grd_BoletimOcorrenciaDBTableView1,
                                   {{"ID_BOLETIM_OCORRENCIA_DEV", 45}, {"DATA", 70}, {"SEQUENCIAL_PEDIDO", 50},
                                    {"DESC_RECEPCAO_FISICA", 40}, {"NF", 45}, {"TIPO_DEVOLUCAO", 50}},
                                   RxMemoryBO);
    btnExcluiBO = Make<TSpeedButton>(this, gbBoletimOcorrencia, QStringLiteral("btnExcluiBO"));
    btnExcluiBO->SetAlign(alBottom);
    btnExcluiBO->SetHeight(22);
    btnExcluiBO->SetCaption(QStringLiteral("Excluir"));
    btnExcluiBO->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick);
    gbOrdemCompraAnimais = grupo("gbOrdemCompraAnimais", "Ordem Compra Animais", alRight, 300);
    btnExcluiOcAnimais = Make<TSpeedButton>(this, gbOrdemCompraAnimais, QStringLiteral("btnExcluiOcAnimais"));
    btnExcluiOcAnimais->SetAlign(alBottom);
    btnExcluiOcAnimais->SetHeight(22);
    btnExcluiOcAnimais->SetCaption(QStringLiteral("Excluir"));
    btnExcluiOcAnimais->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick);
    grd_OrdCompAnimais = tabela(gbOrdemCompraAnimais, "grd_OrdCompAnimais", DS_RxMemoryOcAnimais,
                                grd_OrdCompAnimaisDBTableView1,
                                {{"ID_ORDEM_COMPRA_GADO", 45}, {"PECUARISTA", 100}, {"PROPRIEDADE", 80}, {"VALOR_TOTAL", 60}},
                                RxMemoryOcAnimais);
    GRB_RegraFinanceira->SetParent(pnlInferior);
    GRB_RegraFinanceira->SetAlign(alRight);
    GRB_RegraFinanceira->SetWidth(200);
    GRB_RegraFinanceira->SetColumns(1);
    gbContratoDespesas = grupo("gbContratoDespesas", "Contrato Despesas", alRight, 300);
    {
        auto rot = [&](const char* nome, const char* texto, TBounds r) {
            auto* l = Make<TLabel>(this, gbContratoDespesas, QString::fromLatin1(nome), r);
            l->SetCaption(S(texto));
            return l;
        };
        lblContrato = rot("lblContrato", "Contrato", {8, 18, 60, 13});
        edtContrato = Make<TEdit>(this, gbContratoDespesas, QStringLiteral("edtContrato"), {8, 33, 70, 21});
        btnContrato = Make<TSpeedButton>(this, gbContratoDespesas, QStringLiteral("btnContrato"), {80, 33, 23, 21});
        btnContrato->SetCaption(QStringLiteral("..."));
        txtContrato = rot("txtContrato", "", {108, 37, 180, 13});
        lblParcela = rot("lblParcela", "Parcela", {8, 60, 60, 13});
        edtParcela = Make<TEdit>(this, gbContratoDespesas, QStringLiteral("edtParcela"), {8, 75, 70, 21});
        btnParcela = Make<TSpeedButton>(this, gbContratoDespesas, QStringLiteral("btnParcela"), {80, 75, 23, 21});
        btnParcela->SetCaption(QStringLiteral("..."));
        txtValor = rot("txtValor", "", {108, 79, 90, 13});
        lblDataVencimento = rot("lblDataVencimento", "Vencimento", {8, 102, 80, 13});
        edtDataVencimento = Make<TDateEdit>(this, gbContratoDespesas, QStringLiteral("edtDataVencimento"), {8, 117, 100, 21});
        edtDataVencimento->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit);
        edtContrato->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit);
        edtParcela->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit);
    }
    for (TWinControl* g : std::initializer_list<TWinControl*>{gbOrdemCompra, gbBoletimOcorrencia, gbOrdemCompraAnimais,
                                                              gbContratoDespesas, GRB_RegraFinanceira})
        g->SetVisible(false);

    auto aviso = [&](const char* nome, const char* texto, TBounds r) {
        auto* p = Make<TPanel>(this, this, QString::fromLatin1(nome), r);
        p->SetCaption(S(texto));
        p->SetVisible(false);
        return p;
    };
    pnlDocRefNaoEncontrado = aviso("pnlDocRefNaoEncontrado",
                                   "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está "
                                   "fechada",
                                   {200, 420, 600, 30});
    pnlDocRefNaoEncontrado->Font()->SetColor(clRed);
    pnlGerandoNota = aviso("pnlGerandoNota", "Aguarde, criando nota!", {350, 300, 300, 60});
}

// Confere stays false from here until CarregaDadosNotaFiscal has finished, which keeps the
// conversion handler quiet while the tables are being prepared.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    Confere = false;
    ExisteRegraCTE = false;
    ExisteRegraNFE = false;
    ImportacaoAutomatica = false;
    RegrasImpostoEntrada();
}

// The entry date has normally not been typed yet, so the first call settles the automatic-tax
// state for an empty date and the user's date settles it again later. Loading follows, and it
// needs XMLDocument1, nEspecie, CodigoEmpresa and the issuer's CNPJ to be in place before the form
// is shown.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
    pnlDocRefNaoEncontrado->SetVisible(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
    // caFree makes the form destroy itself after closing, so a caller must not use its pointer
    // once it is closed. The value is set before the base handler runs, which receives it by
    // reference.
    Action = caFree;
    TF_DetailGrid5::FormClose(Sender, Action);
}

// Accepts a processed document alone, that is one whose root is nfeProc or cteProc and which has
// the inner information block; a bare NFe or CTe is refused. The kind must be written "NFE", as
// anything else is checked as a CT-e. On success it leaves the CNPJs of issuer and recipient in
// members, and CarregaDadosNotaFiscal looks up the issuer and the open advances with the first of
// them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& sEspecie) {
    XMLDocument1->SetActive(true);
    const QDomElement raiz = XMLDocument1->DocumentElement();
    const bool nfe = sEspecie == QLatin1String("NFE");
    if (nfe) {
        if (raiz.localName() != QLatin1String("nfeProc") || InfNFeXML(raiz).isNull())
            throw Exception(QStringLiteral("O XML informado não é uma NF-e processada (nfeProc)."));
    } else if (raiz.localName() != QLatin1String("cteProc") || InfCteXML(raiz).isNull()) {
        throw Exception(QStringLiteral("O XML informado não é um CT-e processado (cteProc)."));
    }
    LeParticipantesXML(raiz, nfe, CNPJEmitente, CNPJDestinatario);
}

// Decides from the setting and the entry date whether taxes are figured by the rules. Whole days
// are compared: with a start on 01/03, an entry on 28/02 turns the feature off and one on 01/03
// keeps it on at whatever hour. An empty date counts as 0, so it falls before a configured start;
// a missing start counts as 0 too and excludes nothing. The setting is read afresh each time,
// because the previous call may have turned the member off.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
    vImpostoEntradaAutomatico = impostoEntradaAutomatico();
    if (vImpostoEntradaAutomatico) {
        vDataImpostoEntradaAutomatico = inicioImpostoEntradaAutomatico();
        const TDateTime inicio = vDataImpostoEntradaAutomatico.isNull() ? 0 : vDataImpostoEntradaAutomatico.toDouble();
        const TDateTime entrada = edt_Data->IsEmpty() ? 0 : edt_Data->Date();
        if (std::floor(entrada) < std::floor(inicio)) vImpostoEntradaAutomatico = false;
    }
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
    HabilitaDesabilitaColunasImpostoAuto();
}

// Under automatic tax the CFOP, ICMS, IPI and PIS/COFINS columns cannot take the focus, so the
// rules' values cannot be typed over. ReducaoIcms and the ICMS ST columns are not in the list and
// stay reachable either way.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
    for (TcxGridColumn* c :
         {cxGrid1DBBandedTableView1CfopPara, cxGrid1DBBandedTableView1IcmsPara, cxGrid1DBBandedTableViewAliqICMS,
          cxGrid1DBBandedTableView1IpiPara, cxGrid1DBBandedTableViewALIQIPI, cxGrid1DBBandedTableView1CofinsPara,
          cxGrid1DBBandedTableViewAliqPIS, cxGrid1DBBandedTableView1ColumnALQCOFINS, cxGrid1DBBandedTableView1CfopDe,
          cxGrid1DBBandedTableView1IcmsDe, cxGrid1DBBandedTableView1IpiDe, cxGrid1DBBandedTableView1CofinsDe})
        c->Options()->SetFocusing(!vImpostoEntradaAutomatico);
}

// Loads a document into an emptied screen. The steps depend on each other: the issuer is needed by
// the title lines, the total by the advances, and the advances by the instalments. Item lines are
// not built here; they wait for the category. It can run again on the same form, which is why
// tables, counters and header fields are reset first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
    // 1-3: every dataset empty, the kind from nEspecie alone.
    Q_FormatoST->Close();
    Q_FormatoST->Open();
    contadorTitulos_ = 1;
    edt_CategoriaEntrada->SetText(QString());
    DataEmissao.clear();
    edt_DataEmi->Clear();
    TipoDocumentoXML = nEspecie == QLatin1String("NFE") ? QStringLiteral("NFe") : QStringLiteral("CTe");
    const bool nfe = TipoDocumentoXML == QLatin1String("NFe");
    cxGrid1->SetHeight(nfe ? 262 : 210);
    pTituloPagar->SetVisible(!nfe);
    q_CategoriaEntrada->Close();
    Q_Almoxarifado->Close();
    Abre(RxMemoryData, kCamposItens);
    Abre(RxMDistribuicaoCusto, kCamposDistribuicao);
    Q_ParametrosMateriais->Close();
    Q_ParametrosMateriais->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
    Q_ParametrosMateriais->Open();
    Abre(RxMemoryOrdemCompra, kCamposOrdemCompra);
    Abre(RxMemoryBO, kCamposBO);
    Abre(RxMemoryOcAnimais, kCamposOcAnimais);
    // Zero means that the item lines have not been built for this document. The next exit of the
    // category field sees it and builds them.
    old_Categoria = 0;

    // 4: the header.
    dados_ = LeDocumentoXML(XMLDocument1->DocumentElement(), nfe);
    ChaveAcessoNFe = dados_.ChaveAcessoNFe;
    DataEmissao = dados_.DataEmissao;
    NumeroNota = dados_.NumeroNota;
    Serie = dados_.Serie;
    Especie = dados_.Especie;
    DespesasAcessorias = dados_.DespesasAcessorias;
    ValorTotal = dados_.ValorTotal;
    Descontos = dados_.Descontos;
    TotalProdutos = dados_.TotalProdutos;
    valorServico = dados_.valorServico;
    ValorIPINota = dados_.ValorIPINota;
    ValorFrete = dados_.ValorFrete;
    SubstituicaoICMS = dados_.SubstituicaoICMS;
    cMunicipioOrigem = dados_.cMunicipioOrigem;
    cMunicipioDestino = dados_.cMunicipioDestino;
    UFIni = dados_.UFIni;
    UFFim = dados_.UFFim;
    btnPreview->SetVisible(nfe);
    grpDocReferenciados->SetVisible(!nfe);

    // 5: the issuer, by the creator's supplier or else by its CNPJ.
    {
        // A supplier code given by whoever opened the form wins over the CNPJ in the XML, which
        // matters when several entities share one CNPJ. The ordering puts rows that have a
        // supplier first, so the row read is one with a supplier whenever there is one.
        const bool porFornecedor = codigo_fornecedor != 0;
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kSqlEmitente)
                             .arg(porFornecedor ? QStringLiteral("F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                                                : QStringLiteral("E.CPF_CNPJ = :CNPJ")));
        if (porFornecedor)
            q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codigo_fornecedor);
        else
            q->ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJEmitente);
        q->Open();
        if (q->IsEmpty()) throw Exception(QStringLiteral("Entidade não cadastrada"));
        codFornec = q->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        IdEntidade = q->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
        // Three members start equal and then part ways: codFornec may be replaced by
        // ConfereLinhasEValores, while codFornecNf keeps the note's supplier for the comparison
        // with the titles before saving. An issuer without a supplier record still passes here, as
        // the join allows it, and is judged when saving.
        codigo_fornecedor = codFornecNf = codFornec;
        UF = q->FieldByName(QStringLiteral("UF"))->AsString();
        NomeEmitente = q->FieldByName(QStringLiteral("NOME"))->AsString();
        L_Remetente->SetCaption(NomeEmitente);
        static const char* const kNaturezas[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
        static const char* const kEnquadramentos[] = {"Nulo", "Consumidor", "Simples Nacional"};
        // Codes outside the table give an empty description instead of reading past its end. The
        // length is passed by hand, so adding an entry to either table means raising the 5 or the
        // 3 in the calls below.
        auto descricao = [](int codigo, const char* const* tabela, int n) {
            return codigo >= 0 && codigo < n ? S(tabela[codigo]) : QString();
        };
        NaturezaEstabelecimento = q->FieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO"))->AsInteger();
        NaturezaEstabelecimentoDescricao = descricao(NaturezaEstabelecimento, kNaturezas, 5);
        EnquadramentoCliente = q->FieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE"))->AsInteger();
        EnquadramentoClienteDescricao = descricao(EnquadramentoCliente, kEnquadramentos, 3);
        EnquadramentoFornecedor = q->FieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR"))->AsInteger();
        EnquadramentoFornecedorDescricao = descricao(EnquadramentoFornecedor, kEnquadramentos, 3);
        // "//" is what the date looks like when the XML brings none. The user may then type the
        // emission date; otherwise it is shown read-only, because it belongs to the document.
        if (DataEmissao != QLatin1String("//")) {
            edt_DataEmi->SetDate(DataTexto(DataEmissao));
            edt_DataEmi->SetReadOnly(true);
        } else {
            edt_DataEmi->SetReadOnly(false);
        }
    }

    // 6: the company's state.
    {
        auto e = Consulta("SELECT E.UF FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
        e->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
        e->Open();
        UfDestinatario = e->IsEmpty() ? QString() : e->FieldByName(QStringLiteral("UF"))->AsString();
    }
    L_Documento->SetCaption(NumeroNota);
    L_Valor->SetCaption(ValorTotal);

    // 7: transport.
    PesoBruto = dados_.PesoBruto;
    EspVol = dados_.EspVol;
    PesoLiquido = dados_.PesoLiquido;
    PlacaTransporte = dados_.PlacaTransporte;
    UFTransportadora = dados_.UFTransportadora;

    // 8-9: instalments and referenced documents empty, the advances open.
    Abre(RxMTitulos, kCamposTitulos);
    Abre(RxMemoryDocRelacionados, kCamposDocumentos);
    // The query below leaves out titles listed under key 1, so the list has to be emptied before
    // it is opened. Otherwise titles picked for an earlier document would be missing from the
    // advances offered now.
    LimpaClausulaIn(1);
    Q_Titulo_Adiantamento->Close();
    Q_Titulo_Adiantamento->ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(CNPJEmitente);
    Q_Titulo_Adiantamento->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    Q_Titulo_Adiantamento->Open();
    for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Adiantamento->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));

    // 10: the total as the number the XML writes (with its point).
    nValotTotalNF = Valor(ValorTotal);

    // 11-13.
    AdicionaAdiantamentos();
    GeraParcelas();
    if (!nfe) LeDocumentosReferenciados();

    // 14.
    RxMemoryData->SortOnFields(QStringLiteral("ProdutoPara"));
    // Set last, when the tables hold a consistent document: from now on a change of the conversion
    // factor recalculates the line's quantities.
    Confere = true;
    AtualizaDicaPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

// With no open advance nothing is asked. With one, the user may accept it as a title line; with
// two or more, a dialog lets him choose among them. Answering anything but yes leaves the titles
// without advances, and the instalments are then made in full.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaAdiantamentos() {
    TQuery* q = Q_Titulo_Adiantamento;
    const int n = q->RecordCount();
    if (n == 1) {
        if (MessageDlg(S("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                         "título na Nota Entrada?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            return;
        const double aberto = q->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
        RxMTitulos->Append();
        // The line takes what is open, but no more than the note is worth: 1500.00 open against a
        // note of 1000.00 enters as 1000.00, and 300.00 open enters as 300.00.
        RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
        RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
        RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(NomeEmitente);
        const double titulo = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
        RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsFloat(titulo);
        RxMTitulos->FieldByName(QStringLiteral("SequencialTitulo"))->SetAsFloat(titulo);
        RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(q->FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsInteger());
        RxMTitulos->FieldByName(QStringLiteral("Adiantamento"))->SetAsInteger(1);
        RxMTitulos->Post();
    } else if (n >= 2) {
        if (MessageDlg(S("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
                         "adicionar na Nota Entrada?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            return;
        std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TFormFree> d(
            CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(Application));
        F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = d.get();
        // The dialog receives the note's total before it is shown. It runs modally and is freed
        // when this block ends, so whatever it selects has to be in the form's tables by then.
        d->rVALOR_TOTAL = nValotTotalNF;
        d->ShowModal();
    }
}

// Adds up the lines flagged as advances and ignores the instalments. The walk leaves the cursor at
// the end of RxMTitulos, so callers cannot rely on the current title afterwards.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::somaTitulosAdiantamento() {
    double soma = 0;
    RxMTitulos->First();
    while (!RxMTitulos->Eof()) {
        if (RxMTitulos->FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1)
            soma += RxMTitulos->FieldByName(QStringLiteral("Valor"))->AsFloat();
        RxMTitulos->Next();
    }
    return soma;
}

// The instalments of the XML (or of the carrier's plan) once the advance lines
// are in. The advances are taken off once, from the first instalments on, in
// due-date order, until used up; an instalment they cover whole is not made.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraParcelas() {
    const double adiantamentos = somaTitulosAdiantamento();
    // Advances that cover the whole note leave nothing to instal: with a total of 1000.00 and
    // advances of 1000.00 no line is made. A total of zero goes on regardless, so the document's
    // own instalments are still listed.
    if (!(nValotTotalNF == 0 || nValotTotalNF > adiantamentos)) return;
    // The instalments are gathered in a list first, since the advances can be taken off only when
    // the whole set and its due dates are known. temValor false stands for an amount the XML does
    // not give, which reaches the table as an empty field and not as 0.
    struct TParcela {
        double valor;
        bool temValor;
        TDateTime vencimento;
        QString numero;
        int aprovado;
    };
    QList<TParcela> parcelas;
    const TDateTime emissao = DataTexto(DataEmissao);
    bool plano = false;
    if (TipoDocumentoXML == QLatin1String("CTe")) {
        Q_VerificaTransportadora->Close();
        Q_VerificaTransportadora->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codFornec);
        // Before a category is chosen the parameter is bound as null, which matches no category,
        // so the query comes back empty and the document's own instalments are used. Once a
        // category exists the same call may switch to the carrier's plan.
        if (FSeqCategoriaEntrada.isNull())
            Q_VerificaTransportadora->ParamByName(QStringLiteral("sequencial_categoria_entrada")).Clear();
        else
            Q_VerificaTransportadora->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(FSeqCategoriaEntrada.toDouble());
        Q_VerificaTransportadora->Open();
        plano = !Q_VerificaTransportadora->IsEmpty() &&
                Q_VerificaTransportadora->FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO"))->AsInteger() == 1;
        // Titles that follow the carrier's plan are fixed by it, so the buttons to add and remove
        // lines are locked; without a plan they are released again, which matters when the user
        // changes the category.
        sbInserirTitulo->SetEnabled(!plano);
        sbExcluirTitulo->SetEnabled(!plano);
        if (!plano) {
            for (const TParcelaXML& p : dados_.Parcelas) {
                // A CT-e instalment falls due on the issue date and takes the number of the
                // document. Its amount is the instalment's own or, failing that, the first service
                // component; with neither, the amount is left open for the user.
                TParcela x{0, true, emissao, NumeroNota, 0};
                if (p.TemValor)
                    x.valor = Valor(p.Valor);
                else if (!dados_.PrimeiroComponente.isEmpty())
                    x.valor = Valor(dados_.PrimeiroComponente);
                else
                    x.temValor = false;
                parcelas << x;
            }
        } else {
            TQuery* q = Q_VerificaTransportadora;
            // The percentages apply to what remains after the advances. With criterion "S" the
            // last instalment takes the remainder and so absorbs the rounding: on 1000.00 less
            // 100.00 of advances, three parts of 33.33 % give 299.97, 299.97 and 900.00 - 599.94 =
            // 300.06. Under other criteria the last part is figured by its percentage like the
            // rest.
            const double base = Valor(ValorTotal) - adiantamentos;
            double soma = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                const QString criterio = q->FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS"))->AsString();
                const int numero = q->FieldByName(QStringLiteral("NUMERO"))->AsInteger();
                const int ultima = q->FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsInteger();
                double v;
                if (criterio == QLatin1String("S") && numero == ultima) {
                    v = Centavos(base - soma);
                } else {
                    v = CentavosLonge(q->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat() * base / 100.0);
                    soma += v;
                }
                // A part that comes out at zero or below makes no title. It has already entered
                // the running sum, so the remainder for the last part is not affected by the skip.
                if (v <= 0) continue;
                // The due date is the issue date plus the plan's days. The approval flag is set on
                // just the first part, and then only under criterion "S" with more than one part.
                parcelas << TParcela{v, true, emissao + q->FieldByName(QStringLiteral("DIAS_VENCIMENTO"))->AsInteger(),
                                     NumeroNota,
                                     criterio == QLatin1String("S") && numero == 1 && ultima > 1 ? 1 : 0};
            }
        }
    } else {
        for (const TParcelaXML& p : dados_.Parcelas)
            parcelas << TParcela{p.TemValor ? Valor(p.Valor) : 0, p.TemValor, DataTexto(DataXMLTexto(p.Vencimento)),
                                 p.Numero, 0};
    }
    // The plan was figured on the total less the advances already.
    if (!plano && adiantamentos > 0) {
        // Positions are sorted, not the instalments themselves, so the advances are used up by due
        // date while the titles are still written in the document's order. The stable sort keeps
        // that order among equal dates. An instalment without a date has vencimento 0 and
        // therefore comes first.
        QList<int> ordem;
        for (int i = 0; i < parcelas.size(); ++i) ordem << i;
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](int a, int b) { return parcelas[a].vencimento < parcelas[b].vencimento; });
        double resto = adiantamentos;
        for (int i : ordem) {
            if (resto <= 0) break;
            if (!parcelas[i].temValor) continue;
            // Advances of 500.00 against 300.00 and then 400.00 take 300.00 from the first,
            // leaving 0, and 200.00 from the second, leaving 200.00. Both figures are rounded to
            // cents after each step, so no binary residue keeps an instalment of almost nothing
            // alive or prolongs the loop.
            const double tirado = std::min(resto, parcelas[i].valor);
            parcelas[i].valor = Centavos(parcelas[i].valor - tirado);
            resto = Centavos(resto - tirado);
            // The control character marks an instalment wholly covered, which the writing loop
            // below skips. temValor alone could not say so, because an instalment whose amount the
            // XML leaves out also has it false and must still be listed.
            if (parcelas[i].valor <= 0) parcelas[i].temValor = false, parcelas[i].numero = QStringLiteral("\x01");
        }
    }
    for (const TParcela& p : parcelas) {
        if (p.numero == QLatin1String("\x01")) continue;
        RxMTitulos->Append();
        if (p.temValor) RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(p.valor);
        RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(p.numero);
        if (p.vencimento != 0) RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(p.vencimento);
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(NomeEmitente);
        // The counter is a member, so numbering goes on across calls unless it is set back to 1,
        // as the loading and geraTitulosAutomaticos both do when they empty the table.
        RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(contadorTitulos_++);
        RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(p.aprovado);
        RxMTitulos->FieldByName(QStringLiteral("Adiantamento"))->SetAsInteger(0);
        RxMTitulos->Post();
    }
}

// Lists the notes a CT-e carries. A key already entered in this company is described from the
// database; otherwise what can be told is cut out of the key itself and the line is flagged as not
// found. Being absent does not stop the loading, but RecusasAntesDaGravacao looks the notes up
// again and refuses.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeDocumentosReferenciados() {
    Abre(RxMemoryDocRelacionados, kCamposDocumentos);
    for (const TDocumentoReferenciadoXML& d : dados_.Referenciados) {
        Q_BuscaNotaEntrada->Close();
        Q_BuscaNotaEntrada->ParamByName(QStringLiteral("chave_acesso")).SetAsString(d.Chave);
        Q_BuscaNotaEntrada->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
        Q_BuscaNotaEntrada->Open();
        TRxMemoryData* t = RxMemoryDocRelacionados;
        t->Append();
        t->FieldByName(QStringLiteral("chaveacesso"))->SetAsString(d.Chave);
        if (!Q_BuscaNotaEntrada->IsEmpty()) {
            auto campo = [&](const char* c) { return Q_BuscaNotaEntrada->FieldByName(QString::fromLatin1(c)); };
            t->FieldByName(QStringLiteral("DataEmissao"))->SetAsString(campo("DATA_EMISSAO")->IsNull()
                                                                          ? QString()
                                                                          : FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA_EMISSAO")->AsDateTime()));
            t->FieldByName(QStringLiteral("serie"))->SetAsString(campo("SERIE")->AsString());
            t->FieldByName(QStringLiteral("Nota"))->SetAsFloat(Numero(campo("DOCUMENTO")->AsString()));
            t->FieldByName(QStringLiteral("Mod"))->SetAsString(campo("CODIGO_MODELO_DOCUMENTO")->AsString());
            t->FieldByName(QStringLiteral("Valor"))->SetAsString(campo("VALOR_TOTAL")->AsString());
            t->FieldByName(QStringLiteral("especie"))->SetAsString(campo("ESPECIE")->AsString());
            t->FieldByName(QStringLiteral("sequencial_nota_enbtrada"))->SetAsFloat(campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
            t->FieldByName(QStringLiteral("NotaEntradaNaoEncontrada"))->SetAsInteger(0);
        } else {
            t->FieldByName(QStringLiteral("NotaEntradaNaoEncontrada"))->SetAsInteger(1);
            // The access key has fixed positions, counted here from 0: two digits of model at 20,
            // three of series at 22 and nine of number at 25. With "55", "001" and "000012345"
            // there, the line shows model 55, series 001 and note 12345; the series stays text and
            // keeps its zeros, the number does not. Emission date and value are not in the key as
            // such and remain empty.
            t->FieldByName(QStringLiteral("serie"))->SetAsString(d.Chave.mid(22, 3));
            t->FieldByName(QStringLiteral("Nota"))->SetAsFloat(Numero(d.Chave.mid(25, 9)));
            t->FieldByName(QStringLiteral("Mod"))->SetAsString(d.Chave.mid(20, 2));
            t->FieldByName(QStringLiteral("especie"))->SetAsString(d.NFe ? QStringLiteral("NFe") : QStringLiteral("CTe"));
        }
        t->Post();
    }
}

// Refreshes the item lines that have a material with its description, stock unit, warehouse and
// direct-application flag, then the conversion factor, then the cost split. It runs each time the
// order memo is rebuilt, since the split depends on the listed orders. Lines without a material
// are passed over.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosMaterialLinhas() {
    TRxMemoryData* t = RxMemoryData;
    for (t->First(); !t->Eof(); t->Next()) {
        const QString material = t->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        if (material.isEmpty()) continue;
        auto m = Consulta("SELECT M.NOME DESCRICAO, M.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA, M.CODIGO_ALMOXARIFADO, "
                          "COALESCE(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM KALDO_MAT.MATERIAL M WHERE "
                          "M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND COALESCE(M.SITUACAO, 'D') <> 'B'");
        m->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Numero(material));
        m->Open();
        // A material that does not exist and one that is blocked look the same to the query. A
        // null SITUACAO counts as 'D' and is therefore accepted. The exception leaves the walk
        // halfway, with the lines before this one already updated.
        if (m->IsEmpty()) throw Exception(QStringLiteral("Material não existe ou está bloqueado!"));
        t->Edit();
        t->FieldByName(QStringLiteral("DescricaoProdutoPara"))->SetAsString(m->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        t->FieldByName(QStringLiteral("UnidadeEstoque"))->SetAsString(m->FieldByName(QStringLiteral("UNIDADE_MEDIDA"))->AsString());
        // A warehouse already on the line wins over the material's default, so a choice made by
        // the user is not overwritten when the lines are refreshed.
        if (t->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull() &&
            !m->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->IsNull())
            t->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetAsFloat(m->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->AsFloat());
        t->FieldByName(QStringLiteral("AplicacaoDireta"))->SetAsInteger(m->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger());
        // The line is posted before the next call, because AtualizaFatorConversao opens its own
        // edit on the same record and may end it through the change handler.
        t->Post();
        AtualizaFatorConversao(material, t->FieldByName(QStringLiteral("UnidadeMedida"))->AsString());
        verificaOrdemCompraDireta();
        // The split is proposed for materials applied directly, and only with orders in the memo,
        // since the orders are where accounts and cost objects come from.
        if (t->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1 && !Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty())
            geraRateioCustoMaterial(Numero(material));
    }
}

// The answer comes from a single order: the listed ones are sorted by year and number and the
// first decides for the whole memo. geraDistribuicaoOrdemCompra calls this right before choosing
// between its two proposal queries.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
    // Direct application of the listed orders: the order's own cost split.
    ordemCompraDireta = 0;
    if (OrdensDoMemo(Memo_OrdemCompra).isEmpty()) return;
    // This is an ordinary literal, so the doubled backslash reaches the server as E'\n', the line
    // feed that separates the orders. The raw literal in geraRateioCustoMaterial writes the same
    // thing with a single backslash. Orders are matched as text, "year/number", just as they stand
    // in the memo.
    auto q = Consulta("SELECT COALESCE(O.DIRETA, 0) DIRETA FROM KALDO_MAT.ORDEM_COMPRA O "
                      "WHERE CAST(O.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(O.NUMERO_ORDEM_COMPRA AS varchar) "
                      "= ANY(string_to_array(:ORDENS, E'\\n')) ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA LIMIT 1");
    q->ParamByName(QStringLiteral("ORDENS")).SetAsString(OrdensDoMemo(Memo_OrdemCompra));
    q->Open();
    ordemCompraDireta = !q->IsEmpty() && q->FieldByName(QStringLiteral("DIRETA"))->AsInteger() == 1 ? 1 : 0;
}

// Looks up the factor between the supplier's unit and the material's. The unit is put in upper
// case before the comparison. When no conversion is registered the line keeps the factor it has.
// Storing a factor fires RxMemoryDataFatorConversaoChange, which works out the quantities.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const QString& material, const QString& unidade) {
    auto q = Consulta("SELECT V.FATOR_CONVERSAO FROM KALDO_MAT.V_CONVERSAO_UNIDADE V WHERE V.CODIGO_MATERIAL = "
                      ":CODIGO_MATERIAL AND V.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE");
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Numero(material));
    q->ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade.toUpper());
    q->Open();
    if (q->IsEmpty()) return;
    RxMemoryData->Edit();
    RxMemoryData->FieldByName(QStringLiteral("FatorConversao"))->SetAsFloat(q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat());
    // The factor's change handler may have posted the line already.
    if (RxMemoryData->State() == dsEdit) RxMemoryData->Post();
}

// Proposes the cost split of one material from the listed orders, for the item line under the
// cursor. Nothing is added when the material already has lines in RxMDistribuicaoCusto, so
// refreshing the lines again neither doubles the split nor overrides what the user changed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraRateioCustoMaterial(double material) {
    // The code is written without decimals or exponent, since it is compared as text with the
    // field below: 1234 gives "1234".
    const QString codigo = QString::number(material, 'f', 0);
    // A typed predicate on the material, never filter text.
    int ja = 0;
    RxMDistribuicaoCusto->First();
    while (!RxMDistribuicaoCusto->Eof()) {
        if (RxMDistribuicaoCusto->FieldByName(QStringLiteral("ProdutoPara"))->AsString() == codigo) ++ja;
        RxMDistribuicaoCusto->Next();
    }
    if (ja > 0) return;
    const QString ordens = OrdensDoMemo(Memo_OrdemCompra);
    if (ordens.isEmpty()) return;
    // Each account and cost object gets its share of what the orders spend on the material: totals
    // of 300.00 and 100.00 give 0.75 and 0.25. An account or cost object on the order item goes
    // before the one on the request. NULLIF turns a zero total into a null share instead of a
    // division error.
    auto q = Consulta(R"(SELECT G.*, G.TOTAL / NULLIF(SUM(G.TOTAL) OVER (), 0) RATEIO FROM (
SELECT I.CODIGO_MATERIAL, COALESCE(I.CODIGO_EMPENHO, S.CODIGO_EMPENHO) CODIGO_EMPENHO, EM.DESCRICAO DESCRICAO_EMPENHO,
       COALESCE(I.CODIGO_OBJETO_CUSTO, S.CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       SUM(I.VALOR_TOTAL) TOTAL
  FROM KALDO_MAT.ITEM_COMPRA I
  LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
  LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = COALESCE(I.CODIGO_EMPENHO, S.CODIGO_EMPENHO)
  LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = COALESCE(I.CODIGO_OBJETO_CUSTO, S.CODIGO_OBJETO_CUSTO)
 WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
       = ANY(string_to_array(:ORDENS, E'\n'))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
 GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY 2, 4)");
    q->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
    q->Open();
    TRxMemoryData* l = RxMemoryData;
    // Ties to even.
    auto R = [](double v) { return std::nearbyint(v * 100.0) / 100.0; };
    for (q->First(); !q->Eof(); q->Next()) {
        const double r = q->FieldByName(QStringLiteral("RATEIO"))->AsFloat();
        auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsFloat(); };
        RxMDistribuicaoCusto->Append();
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(codigo);
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetAsFloat(f("CodigoAlmoxarifado"));
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsFloat(q->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->AsString());
        if (q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat() > 0) {
            RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoObjetoCusto"))->SetAsString(q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsString());
            RxMDistribuicaoCusto->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->AsString());
        }
        // Each component is multiplied by the share and rounded by itself before the sum. With a
        // share of 0.25, a gross value of 100.00, a discount of 10.00 and freight of 4.00, the
        // line gets 25.00 - 2.50 + 1.00 = 23.50. Rounding the finished sum instead could differ by
        // a cent, and ConfereLinhasEValores compares the totals strictly.
        RxMDistribuicaoCusto->FieldByName(QStringLiteral("Valor"))->SetAsFloat(
            R(r * f("ProdutoValor")) - R(r * f("DescontoItem")) + R(r * f("DespesasAcessorias")) + R(r * f("ValorFrete")) +
            R(r * f("ValorIPI")) + R(r * f("VALOR_ICMS_ST_RETIDO")));
        RxMDistribuicaoCusto->Post();
    }
}

// Merges the orders typed in the memo with those in the order grid into one list without repeats.
// Both go into CLAUSULA_IN under separate keys, emptied first so that nothing remains from an
// earlier run, and are read back distinct. The memo is cleared only after its lines have been
// stored. The material lines are refreshed last, as they read the new memo.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra() {
    LimpaClausulaIn(98);
    LimpaClausulaIn(99);
    for (const QString& l : Memo_OrdemCompra->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) InsereClausulaIn(98, Variant(l.trimmed()));
    for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next()) {
        const QString n = retornaNumeroOrdem(RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsString());
        if (!n.isEmpty()) InsereClausulaIn(99, Variant(n));
    }
    auto q = Consulta("SELECT DISTINCT CI.CARACTER FROM KALDO.CLAUSULA_IN CI WHERE CI.CHAVE IN (98, 99) AND "
                      "CI.CARACTER IS NOT NULL ORDER BY CI.CARACTER");
    q->Open();
    Memo_OrdemCompra->Lines()->Clear();
    for (q->First(); !q->Eof(); q->Next()) Memo_OrdemCompra->Lines()->Add(q->FieldByName(QStringLiteral("CARACTER"))->AsString());
    atualizaDadosMaterialLinhas();
}

// Turns an order reference into the order's NUMERO_ORDEM text. The first four characters are the
// year and what follows position 5 is the number: "2024/123" looks for year 2024 and number 123,
// and the separator at position 4 is skipped unread. Parts that are no number count as 0. An order
// not found gives an empty text, which the caller leaves out of the list.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaNumeroOrdem(const QString& texto) {
    auto numero = [](const QString& t) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    };
    auto q = Consulta("SELECT O.NUMERO_ORDEM FROM KALDO_MAT.ORDEM_COMPRA O WHERE O.ANO_ORDEM_COMPRA = :ANO AND "
                      "O.NUMERO_ORDEM_COMPRA = :NUMERO");
    q->ParamByName(QStringLiteral("ANO")).SetAsFloat(numero(texto.left(4)));
    q->ParamByName(QStringLiteral("NUMERO")).SetAsFloat(numero(texto.mid(5)));
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NUMERO_ORDEM"))->AsString();
}

// Judges the CFOP of the line under the cursor by its first digit. On an NF-e the issuer's
// outgoing digit fixes the incoming one: 5 asks for 1, 6 for 2, 7 for 3, so 5102 may become 1102
// but not 2102. Other initials demand nothing. On a CT-e the states decide: the same state asks
// for 1, different states for 2. An empty CfopPara fails whenever a digit is demanded.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaCFOPEntrada() {
    const QString de = RxMemoryData->FieldByName(QStringLiteral("CfopDe"))->AsString().trimmed();
    const QString para = RxMemoryData->FieldByName(QStringLiteral("CfopPara"))->AsString().trimmed();
    const QChar origem = de.isEmpty() ? QChar() : de.at(0);
    const QChar destino = para.isEmpty() ? QChar() : para.at(0);
    QChar exigido;
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        if (origem == u'5') exigido = u'1';
        else if (origem == u'6') exigido = u'2';
        else if (origem == u'7') exigido = u'3';
    } else {
        bool excecao = false;
        // A category that permits interstate transport may list states for which the CT-e rule is
        // lifted; the company's state is looked up there. vPermiteTrasporteInterestadual must
        // belong to the current category, which is why edt_CategoriaEntradaExit sets it before the
        // lines are built.
        if (vPermiteTrasporteInterestadual == 1) {
            auto q = Consulta("SELECT 1 FROM KALDO_MAT.CATEGORIA_EXCECAO_UF_CFOP C WHERE C.UF = :UF AND "
                              "C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
            q->ParamByName(QStringLiteral("UF")).SetAsString(UfDestinatario);
            q->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(FSeqCategoriaEntrada.toDouble());
            q->Open();
            excecao = !q->IsEmpty();
        }
        if (!excecao) exigido = UF == UfDestinatario ? u'1' : u'2';
    }
    if (exigido.isNull() || destino == exigido) return;
    const QString m = QStringLiteral(" - O CFOP informado ") + para;
    const char* uso = exigido == u'1' ? "Dentro do Estado" : exigido == u'2' ? "Fora do Estado" : "em Exportação";
    throw Exception(m + QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada "
                                       "para utilização ") +
                    QString::fromUtf8(uso) +
                    QStringLiteral("! Por favor, verifique!"));
}

// An unknown category answers false, as does one whose setting is null.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::categoriaExigeOrdemCompra(double categoria) {
    auto q = Consulta("SELECT COALESCE(C.OBRIGATORIO_ORDEM_COMPRA, 0) OBRIGATORIO_ORDEM_COMPRA FROM "
                      "KALDO_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    q->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    q->Open();
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA"))->AsInteger() == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaColunaNotaRemessa() {
    cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("NotaRemessa"))
        ->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
}

// Works out the stock quantity whenever the factor changes: 3 units at a factor of 0.3333 make
// 0.9999, kept as 1.000. The purchase quantity goes back to the one in the XML at the same time.
// The line is posted here, so code that sets the factor must look at the table's state before
// posting again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange(TField* Sender) {
    if (!Confere || Sender->IsNull()) return;
    TRxMemoryData* l = RxMemoryData;
    const double quantidade = l->FieldByName(QStringLiteral("ProdutoQtde"))->AsFloat();
    l->FieldByName(QStringLiteral("QuantidadeCompra"))->SetAsFloat(quantidade);
    // Three decimals, ties to even.
    l->FieldByName(QStringLiteral("QuantidadeConvertida"))
        ->SetAsFloat(std::nearbyint(quantidade * Sender->AsFloat() * 1000.0) / 1000.0);
    if (l->State() == dsEdit || l->State() == dsInsert) l->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
    if (RxMemoryData->IsEmpty()) return;
    RegrasImpostoEntrada()->ChamaTela(RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS"))->AsFloat(),
                                      RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_IPI"))->AsFloat(),
                                      RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS"))->AsFloat());
}

// Runs the whole consequence of a category: reads its settings, builds the item lines the first
// time, remakes CT-e titles and shows the panels it needs. The three members are zeroed first, so
// an empty category leaves those features off. An unknown category is refused with an exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*) {
    vRealizaApontamentoRetornoNotaRemessa = vIdModalidadeTransporte = vCategoriaServico = 0;
    const double categoria = Numero(edt_CategoriaEntrada->Text());
    lblCategoria->SetCaption(BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria)
                                 .toString());
    if (categoria > 0) {
        if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
        q_CategoriaEntrada->Close();
        q_CategoriaEntrada->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(categoria);
        q_CategoriaEntrada->Open();
        auto inteiro = [&](const char* c) { return q_CategoriaEntrada->FieldByName(QString::fromLatin1(c))->AsInteger(); };
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QtdeCxPc"))->SetVisible(
            !q_CategoriaEntrada->IsEmpty() && inteiro("UTILIZA_QUANTIDADE_CAIXA") == 1);
        if (q_CategoriaEntrada->IsEmpty()) {
            // A screen driven unattended is not shown: the refusal must not become a focus error.
            if (edt_CategoriaEntrada->Showing() && edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
            throw Exception(QStringLiteral("Categoria de entrada não cadastrada"));
        }
        FSeqCategoriaEntrada = categoria;
        // Before the lines: their CFOP checks follow this category's interstate rule, not the last one's.
        vPermiteTrasporteInterestadual = inteiro("PERMITIR_TRANSP_INTERESTADUAL");
        // Lines are built only while old_Categoria is 0, that is after a load or after a build
        // that failed. Leaving the field again does not rebuild them, so the user's mappings are
        // kept.
        if (old_Categoria == 0) {
            buscaDeParaCategoria();
            // Also without orders: it refreshes the lines' materials and refuses a blocked one.
            atualizaMemoOrdemCompra();
        }
        vRealizaApontamentoRetornoNotaRemessa = inteiro("REALIZAR_APONTAMENTO_RET_REM");
        vCategoriaServico = inteiro("SERVICOS");
        vIdModalidadeTransporte = inteiro("ID_MODALIDADE_TRANSPORTE");
        vDevolucao = inteiro("DEVOLUCAO_1");
        // The stock and purchase quantities normally follow from the factor; returns and
        // complementary notes are the cases where the user may type them.
        const bool editavel = inteiro("DEVOLUCAO") == 1 || inteiro("NOTA_COMPLEMENTO") == 1;
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QuantidadeConvertida"))->Options()->SetEditing(editavel);
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QuantidadeCompra"))->Options()->SetEditing(editavel);
        // Placed after FSeqCategoriaEntrada has been set, because GeraParcelas binds it to find
        // out whether the carrier's plan applies to this category.
        geraTitulosAutomaticos();
    }
    HabilitaColunaNotaRemessa();
    if (!RxMemoryData->IsEmpty()) {
        AplicaSituacaoIcmsReducao();
        // The order matters: the data of the earlier choice is cleared and its flags are zeroed,
        // and only then does exibeGruposCategoria raise the flags of the current category.
        limpaDadosCategoria();
        exibeGruposCategoria();
    }
    AtualizaDicaPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

// Drops what belongs to a category's own panels: contract, instalment, chosen orders and
// occurrence reports, together with the three flags that make them mandatory. It runs on each exit
// of the category field while there are item lines, also when the same category is left again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::limpaDadosCategoria() {
    NumeroTitulo.clear();
    SeqTituloPagar = 0;
    edtContrato->SetText(QString());
    txtContrato->SetCaption(QString());
    edtParcela->SetText(QString());
    txtValor->SetCaption(QString());
    edtDataVencimento->Clear();
    Abre(RxMemoryOrdemCompra, kCamposOrdemCompra);
    Abre(RxMemoryBO, kCamposBO);
    Abre(RxMemoryOcAnimais, kCamposOcAnimais);
    solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
}

// Shows the panels the category asks for and raises the matching flags, which
// RecusasAntesDaGravacao later enforces. An occurrence report goes before an expense contract, and
// a livestock order hides both. Without any of them an NF-e shows the purchase orders and a CT-e
// shows no such panel. With no category loaded the settings read as 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::exibeGruposCategoria() {
    const bool nfe = TipoDocumentoXML == QLatin1String("NFe");
    auto flag = [&](const char* c) {
        return !q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty()
                   ? 0
                   : q_CategoriaEntrada->FieldByName(QString::fromLatin1(c))->AsInteger();
    };
    for (TWinControl* g :
         std::initializer_list<TWinControl*>{gbOrdemCompraAnimais, gbContratoDespesas, gbBoletimOcorrencia, GRB_RegraFinanceira})
        g->SetVisible(false);
    solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
    gbOrdemCompra->SetVisible(nfe);
    if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
        solicita_boletim_ocorrencia = 1;
        gbBoletimOcorrencia->SetVisible(true);
        gbOrdemCompra->SetVisible(false);
        GRB_RegraFinanceira->SetVisible(usaRegraFinanceira());
    } else if (flag("CONTRATO_DESPESA") == 1) {
        contrato_despesa = 1;
        gbContratoDespesas->SetVisible(true);
        gbOrdemCompra->SetVisible(false);
    }
    if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
        ordem_compra_animais = 1;
        // Clearing this flag along with the panel keeps the save from demanding a report that the
        // user has no place to enter.
        solicita_boletim_ocorrencia = 0;
        for (TWinControl* g : std::initializer_list<TWinControl*>{gbOrdemCompra, gbContratoDespesas, gbBoletimOcorrencia,
                                                                  GRB_RegraFinanceira})
            g->SetVisible(false);
        gbOrdemCompraAnimais->SetVisible(true);
    } else {
        gbOrdemCompraAnimais->SetVisible(false);
        ordem_compra_animais = 0;
    }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::usaRegraFinanceira() {
    auto q = Consulta("SELECT C.INICIO_NOVA_DEV_FINANCEIRA FROM KALDO.CONFIG_KALDO C");
    q->Open();
    // Without a configured start, or without an entry date, the choice between refund and
    // compensation is not offered.
    if (q->IsEmpty() || q->Fields().Fields(0)->IsNull() || edt_Data->IsEmpty()) return false;
    // Date and time as held: a start later in the day than the entry's midnight is not reached.
    return edt_Data->Date() >= q->Fields().Fields(0)->AsDateTime();
}

// The hint stays until there is an entry date and a category that reads as a whole number other
// than 0. It judges the text as typed and does not check that the category exists.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaDicaPreenchimento() {
    bool ok = false;
    const int categoria = edt_CategoriaEntrada->Text().trimmed().toInt(&ok);
    lbPreenchimento->SetVisible(edt_Data->IsEmpty() || !ok || categoria == 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaChange(TObject*) { AtualizaDicaPreenchimento(); }
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesChange(TObject*) { AtualizaDicaPreenchimento(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesEditValueChanged(TObject*) {
    AtualizaDicaPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

namespace {

// A contract's titles still to be paid by a note: not settled, and pointed to
// by no note but their own.
const char* const kTitulosContratoAbertos = R"(FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.ID_CONTRATO = :ID_CONTRATO
   AND T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM T.SEQUENCIAL_NOTA_ENTRADA))";

} // namespace

// Looks up the contract typed and shows its description. An empty, zero or unreadable code clears
// the contract fields and returns without a word; a missing supplier clears them too, but warns
// and aborts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject*) {
    auto limpa = [&] {
        edtContrato->SetText(QString());
        txtContrato->SetCaption(QString());
        edtParcela->SetText(QString());
        txtValor->SetCaption(QString());
        edtDataVencimento->Clear();
    };
    const double contrato = TextoParaValor(edtContrato->Text(), 0);
    if (!(contrato > 0)) {
        limpa();
        return;
    }
    if (codFornec <= 0) {
        limpa();
        MessageDlg(S("É necessário informar o fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The shared fragment starts at FROM, so it fits here as a subquery and in edtParcelaExit as a
    // full query with one more condition. A contract whose titles are all settled or taken by
    // other notes adds up to 0 and gets no description, although the typed code stays in the edit.
    q.SQL().SetText(QStringLiteral("SELECT C.DESCRICAO FROM KALDO_FIN.CONTRATO C WHERE C.ID_CONTRATO = :ID_CONTRATO AND "
                                   "(SELECT COALESCE(SUM(T.VALOR), 0) ") +
                    QString::fromUtf8(kTitulosContratoAbertos) + QStringLiteral(") > 0"));
    q.ParamByName(QStringLiteral("ID_CONTRATO")).SetAsFloat(contrato);
    q.Open();
    txtContrato->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    if (edtParcela->Showing() && edtParcela->CanFocus()) edtParcela->SetFocus();
}

// Finds the contract's open title by its number and fills in due date, value and NumeroTitulo. A
// number may occur more than once in a contract, and the ordering then takes the one that falls
// due first. An empty instalment only clears the choice, while an instalment without a contract
// warns and aborts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject*) {
    const QString numero = edtParcela->Text().trimmed();
    if (numero.isEmpty()) {
        NumeroTitulo.clear();
        txtValor->SetCaption(QString());
        return;
    }
    const double contrato = TextoParaValor(edtContrato->Text(), 0);
    if (!(contrato > 0)) {
        NumeroTitulo.clear();
        txtValor->SetCaption(QString());
        MessageDlg(S("É necessário informar o contrato!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR ") +
                    QString::fromUtf8(kTitulosContratoAbertos) +
                    QStringLiteral(" AND T.NUMERO_TITULO = :NUMERO_TITULO ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC"));
    q.ParamByName(QStringLiteral("ID_CONTRATO")).SetAsFloat(contrato);
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(numero);
    q.Open();
    if (q.IsEmpty()) return;
    edtDataVencimento->SetDate(q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
    NumeroTitulo = q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    txtValor->SetCaption(FormatFloat(QStringLiteral(",0.00"), q.FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    // The callback is optional and is called only when someone has set it, with the number just
    // found.
    if (NumeroTituloContratoLista()) NumeroTituloContratoLista()(NumeroTitulo);
}

namespace {

// Deletes the record under the cursor after a confirmation. The emptiness test comes after the
// question, so an empty list still asks but nothing is deleted. Both callers pass in-memory
// tables, so the deletion does not reach the database by itself.
void ExcluiConfirmado(TDataSet* t) {
    if (MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes &&
        !t->IsEmpty())
        t->Delete();
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject*) { ExcluiConfirmado(RxMemoryBO); }
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject*) { ExcluiConfirmado(RxMemoryOcAnimais); }

// Applies to contract categories with both dates filled in. Whole days are compared, so an
// instalment due on the very day of entry is accepted. The same rule is repeated before saving,
// which also covers an entry date changed after this field was left.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject*) {
    if (contrato_despesa != 1 || edtDataVencimento->IsEmpty() || edt_Data->IsEmpty()) return;
    if (std::floor(edtDataVencimento->Date()) < std::floor(edt_Data->Date())) {
        MessageDlg(S("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
                     "do contrato!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
    Abre(RxMemoryData, kCamposItens);
    try {
        ConstroiLinhas();
    } catch (...) {
        // No partial grid: the next exit of the category builds the lines again.
        if (RxMemoryData->State() == dsInsert || RxMemoryData->State() == dsEdit) RxMemoryData->Cancel();
        RxMemoryData->EmptyTable();
        // Needed because edt_CategoriaEntradaExit builds lines only at 0, and ConstroiLinhas may
        // have stopped at any point. The exception is passed on, so the user sees why there are no
        // lines.
        old_Categoria = 0;
        throw;
    }
}

// The instalments of an NF-e do not depend on the category and are left alone. For a CT-e the
// category may bring the carrier's plan into play, so the table is emptied, the numbering restarts
// at 1 and the instalments are made again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    Abre(RxMTitulos, kCamposTitulos);
    contadorTitulos_ = 1;
    GeraParcelas();
}

// Proposes the cost split from the listed orders when saving, for the lines applied directly. It
// steps back as soon as the distribution has a line at all, whether from the user or from
// geraRateioCustoMaterial, so existing lines are not mixed with proposed ones.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoOrdemCompra() {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The last line walked leaves the grid filtered on its material: the user's
    // lines of the other materials count too.
    d->SetFiltered(false);
    const QString ordens = OrdensDoMemo(Memo_OrdemCompra);
    if (!d->IsEmpty() || ordens.isEmpty()) return;
    verificaOrdemCompraDireta();
    // Both queries answer to the same parameters and column names, which the loop below relies on;
    // the choice just depends on whether the order is one for direct application.
    auto q = Consulta(ordemCompraDireta == 1 ? kSqlPropostaDireta : kSqlPropostaRequisicao);
    TRxMemoryData* l = RxMemoryData;
    auto item = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    // Ties to even.
    auto R = [](double v) { return std::nearbyint(v * 100.0) / 100.0; };
    for (l->First(); !l->Eof(); l->Next()) {
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() != 1) continue;
        q->Close();
        q->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens);
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Numero(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString()));
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const double r = q->FieldByName(QStringLiteral("RATEIO"))->AsFloat();
            d->Append();
            d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
            d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
            d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(q->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
            // The value is copied as it is, so an empty warehouse or account stays empty. Going
            // through AsFloat would not preserve the difference between empty and 0.
            d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetValue(l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value());
            d->FieldByName(QStringLiteral("CodigoContaContabil"))->SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
            d->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q->FieldByName(QStringLiteral("DESC_EMPENHO"))->AsString());
            if (q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat() > 0)
                d->FieldByName(QStringLiteral("CodigoObjetoCusto"))
                    ->SetAsString(QString::number(q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat(), 'f', 0));
            d->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q->FieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))->AsString());
            d->FieldByName(QStringLiteral("Valor"))
                ->SetAsFloat(R(r * item("ProdutoValor")) - R(r * item("DescontoItem")) + R(r * item("DespesasAcessorias")) +
                             R(r * item("ValorFrete")) + R(r * item("ValorIPI")) + R(r * item("VALOR_ICMS_ST_RETIDO")));
            d->Post();
        }
        q->Close();
    }
}

// For a freight category, puts the sum of the net values of the items on one distribution line,
// with the account and cost object set in the category. The line carries the identification of the
// first item. Other categories, or a note without lines, add nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoFrete() {
    if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
        q_CategoriaEntrada->FieldByName(QStringLiteral("FRETE"))->AsInteger() != 1 || RxMemoryData->IsEmpty())
        return;
    double total = 0;
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) total += l->FieldByName(QStringLiteral("ProdutoValorLiquido"))->AsFloat();
    // The sum leaves the cursor at the end, and the lambda below reads the item under the cursor,
    // so the walk has to return to the first line.
    l->First();
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The split by the referenced note's stock accounts is not built: nothing here keeps an item's stock account.
    auto linha = [&](const Variant& conta, double valor) {
        d->Append();
        d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
        d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
        if (!l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull())
            d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetAsFloat(l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->AsFloat());
        if (!conta.isNull()) d->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsFloat(conta.toDouble());
        TField* objeto = q_CategoriaEntrada->FieldByName(QStringLiteral("OBJETO_CUSTO_FRETE"));
        if (!objeto->IsNull()) d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->SetAsString(QString::number(objeto->AsFloat(), 'f', 0));
        d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(CentavosPar(valor));
        d->Post();
    };
    linha(q_CategoriaEntrada->FieldByName(QStringLiteral("EMPENHO_FRETE"))->Value(), total);
}

// In an unattended import, charges the first item's gross value to the account and cost object
// that the driving code has placed in the MultiCte_ members, which must be filled before saving.
// With a user at the screen it does nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoMultiCte() {
    if (!ImportacaoAutomatica || RxMemoryData->IsEmpty()) return;
    RxMemoryData->First();
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->Append();
    d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(RxMemoryData->FieldByName(QStringLiteral("id_item"))->AsInteger());
    d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
    if (!RxMemoryData->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull())
        d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetAsFloat(RxMemoryData->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->AsFloat());
    d->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsFloat(MultiCte_CONTA);
    d->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(MultiCte_DESCR_CONTA_CONTABIL_MC);
    if (MultiCte_OBJETO_CUSTO > 0)
        d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->SetAsString(QString::number(MultiCte_OBJETO_CUSTO, 'f', 0));
    d->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(MultiCte_DESCR_OBJETO_CUSTO_MC);
    d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(CentavosPar(RxMemoryData->FieldByName(QStringLiteral("ProdutoValor"))->AsFloat()));
    d->Post();
}

namespace {

// Leaves the focus on the refused field when the screen is shown.
void Foca(TWinControl* c) {
    if (c->Showing() && c->CanFocus()) c->SetFocus();
}

// Null, an empty text and blanks alike count as empty, so a code made of spaces does not pass a
// mandatory check.
bool Vazio(TDataSet* t, const char* campo) { return t->FieldByName(QString::fromLatin1(campo))->AsString().trimmed().isEmpty(); }


} // namespace

// The checks that need no transaction. They run before one is opened, so a question waiting for an
// answer does not hold database locks. The first failing rule throws and the later ones are not
// reached; where a header field is at fault the focus is left on it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusasAntesDaGravacao() {
    const TDateTime hoje = Date();
    if (edt_Data->IsEmpty()) {
        Foca(edt_Data);
        throw Exception(QStringLiteral(" - Operação não realizada! Data Entrada deve ser informada."));
    }
    // The time of day is dropped before comparing, so an entry dated today passes at whatever
    // hour.
    if (DateOf(edt_Data->Date()) > hoje) {
        Foca(edt_Data);
        throw Exception(QStringLiteral(" - Operação não realizada! Data Entrada não pode ser superior a data atual."));
    }
    if (edt_DataEmi->IsEmpty() || DateOf(edt_DataEmi->Date()) > hoje) {
        Foca(edt_DataEmi);
        throw Exception(QStringLiteral(" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data "
                                       "Emissão não informada."));
    }
    const double categoria = Numero(edt_CategoriaEntrada->Text());
    if (categoria == 0) {
        Foca(edt_CategoriaEntrada);
        throw Exception(QStringLiteral(" - Operação não realizada! Categoria de Entrada deve ser informada."));
    }
    // The order is demanded only while its panel is visible. A category that shows a report,
    // contract or livestock panel instead hides this one and is held to its own rule below.
    if (gbOrdemCompra->Visible() && categoriaExigeOrdemCompra(categoria) && RxMemoryOrdemCompra->IsEmpty())
        throw Exception(QStringLiteral(" - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria "
                                       "Informada é Obrigatório."));
    if (contrato_despesa == 1) {
        bool inteiro = false;
        const qlonglong contrato = edtContrato->Text().trimmed().toLongLong(&inteiro);
        if (!inteiro || contrato == 0)
            throw Exception(QStringLiteral(" - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na "
                                           "Categoria Informada é Obrigatório."));
        if (!edtDataVencimento->IsEmpty() && std::floor(edtDataVencimento->Date()) < std::floor(edt_Data->Date()))
            throw Exception(QStringLiteral(" - Operação não realizada! A data de entrada da nota não pode ser maior que a "
                                           "data de vencimento da parcela do título do contrato!"));
    }
    if (ordem_compra_animais == 1 && RxMemoryOcAnimais->IsEmpty())
        throw Exception(QStringLiteral(" - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois "
                                       "na Categoria Informada é Obrigatório."));
    if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->IsEmpty())
        throw Exception(QStringLiteral(" - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na "
                                       "Categoria Informada é Obrigatório."));
    // Only the title under the cursor is compared, as the users know it.
    if (RxMTitulos->Active() && !RxMTitulos->IsEmpty() &&
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->AsFloat() != codFornecNf) {
        const QString pergunta = QStringLiteral("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da "
                                                "Nota de Entrada.\rDeseja realmente importar a nota, sendo o fornecedor "
                                                "do título diferente do fornecedor da nota?");
        // Unattended, the question itself becomes the error, since there is nobody to answer it.
        // Attended, a no ends the save and other answers let it go on.
        RecusaSemUsuario(pergunta);
        if (MessageDlg(pergunta, mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) == mrNo)
            throw Exception(QStringLiteral(" - Operação não realizada!"));
    }
    if (TipoDocumentoXML == QLatin1String("CTe") && RxMemoryDocRelacionados->Active()) {
        TRxMemoryData* d = RxMemoryDocRelacionados;
        for (d->First(); !d->Eof(); d->Next()) {
            const QString chave = d->FieldByName(QStringLiteral("chaveacesso"))->AsString();
            // The referenced notes are searched again instead of trusting the flag set while
            // loading, since a note may have been entered or closed in the meantime. Each one must
            // exist in this company and have SITUACAO "F".
            Q_BuscaNotaEntrada->Close();
            Q_BuscaNotaEntrada->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
            Q_BuscaNotaEntrada->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
            Q_BuscaNotaEntrada->Open();
            QString m;
            if (Q_BuscaNotaEntrada->IsEmpty())
                m = QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em "
                                   "\"Documentos Referenciados\"!\rChave de acesso: ") +
                    chave + QStringLiteral("\rÉ necessário fazer a entrada dessa nota primeiro.");
            else if (Q_BuscaNotaEntrada->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("F"))
                m = QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
                                   "Referenciados\" não está \"FECHADA\"!\rChave de acesso: ") +
                    chave + QStringLiteral("\rÉ necessário fechar essa nota primeiro.");
            if (!m.isEmpty()) {
                RecusaSemUsuario(m);
                MessageDlg(m, mtError, TMsgDlgButtons() << mbOK);
                // The message has just been shown, so the save ends with a silent abort; a normal
                // exception would report the same thing twice.
                Abort();
            }
        }
    }
}

// Runs inside the save's transaction and does three things in turn: checks the mapping of the
// lines, completes the cost distribution, and compares the distribution and the titles with the
// note. It also changes state, as it adds proposed lines, fills the Aux copy and settles the
// supplier or customer the writers will use. Any exception makes B_GravaClick roll back.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfereLinhasEValores() {
    TRxMemoryData* l = RxMemoryData;
    // A cell still being edited in a grid is not yet part of its record. Posting first makes the
    // checks and the writers see what the user sees.
    for (TRxMemoryData* t : {RxMemoryData, RxMDistribuicaoCusto})
        if (t->Active() && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    l->DisableControls();
    try {
        for (l->First(); !l->Eof(); l->Next()) {
            // Lines marked "True" for grouping are excused from the mapping checks, but not from
            // the dispatch note check after them.
            if (l->FieldByName(QStringLiteral("AgruparMaterial"))->AsString() != QLatin1String("True")) {
                if (Vazio(l, "ProdutoPara")) throw Exception(QStringLiteral(" - Existe campo Para do produto que deve ser informado."));
                if (Vazio(l, "CfopPara")) throw Exception(QStringLiteral(" - Existe campo Para do CFOP que deve ser informado."));
                if (Vazio(l, "IcmsPara")) throw Exception(QStringLiteral(" - Existe campo Para do ICMS que deve ser informado."));
                if (Vazio(l, "IpiPara")) throw Exception(QStringLiteral(" - Existe campo Para do IPI que deve ser informado."));
                if (Vazio(l, "CofinsPara"))
                    throw Exception(QStringLiteral(" - Existe campo Para do Pis/Cofins que deve ser informado."));
                validaCFOPEntrada();
            }
            if (vRealizaApontamentoRetornoNotaRemessa == 1 && Vazio(l, "SequencialNotaSaida"))
                throw Exception(QStringLiteral(" - Existe campo Nota Remessa que deve ser informado."));
        }
    } catch (...) {
        // Controls are switched off and on in pairs, so the failing path has to switch them on
        // too; otherwise the grid would stay frozen after a refusal.
        l->EnableControls();
        throw;
    }
    l->EnableControls();

    // The proposals come after the line checks, when materials and codes are known to be filled
    // in. The order-based one goes first because it withdraws if the distribution already has
    // lines, which the other two may add.
    geraDistribuicaoOrdemCompra();
    geraDistribuicaoMultiCte();
    geraDistribuicaoFrete();

    // The copy the save walks per product; the distribution is read whole.
    TRxMemoryData* aux = RxMDistribuicaoCustoAux;
    if (!aux->Active()) aux->CreateDataSet();
    aux->EmptyTable();
    // A filter left on the table would hide lines from the copy, and both the comparison below and
    // the writers would then work with a part of the distribution.
    RxMDistribuicaoCusto->SetFiltered(false);
    for (RxMDistribuicaoCusto->First(); !RxMDistribuicaoCusto->Eof(); RxMDistribuicaoCusto->Next()) {
        aux->Append();
        for (const char* c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
            aux->FieldByName(QString::fromLatin1(c))->SetValue(RxMDistribuicaoCusto->FieldByName(QString::fromLatin1(c))->Value());
        // Copied only when there is something in it, so the copy has null and not an empty text
        // where no cost object applies.
        if (!Vazio(RxMDistribuicaoCusto, "CodigoObjetoCusto"))
            aux->FieldByName(QStringLiteral("CodigoObjetoCusto"))
                ->SetAsString(RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString());
        aux->Post();
    }
    CodigoProdutoAux = 0;
    QStringList diretos;
    for (l->First(); !l->Eof(); l->Next())
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1) {
            // The code is brought to one form by way of its number, so "0012" and "12" count as
            // the same product. The comparisons in the loop below do the same on both tables.
            const QString p = FloatToStr(Numero(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString()));
            if (!diretos.contains(p)) diretos << p;
        }
    // For each product applied directly, the distribution must equal the sum of its item lines,
    // net value plus ICMS ST. Two lines of 100.00 and 50.00 with 10.00 of ST need 160.00
    // distributed; 159.99 is refused. Products not applied directly are not compared.
    for (const QString& produto : diretos) {
        double itens = 0, distribuido = 0;
        for (l->First(); !l->Eof(); l->Next())
            if (FloatToStr(Numero(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString())) == produto)
                itens += l->FieldByName(QStringLiteral("ProdutoValorLiquido"))->AsFloat() +
                         l->FieldByName(QStringLiteral("ValorIcmsST"))->AsFloat();
        CodigoProdutoAux = Numero(produto);
        for (aux->First(); !aux->Eof(); aux->Next())
            if (FloatToStr(Numero(aux->FieldByName(QStringLiteral("ProdutoPara"))->AsString())) == produto)
                distribuido += TextoParaValor(aux->FieldByName(QStringLiteral("Valor"))->AsString(), 0);
        // Compared as the texts the users see: binary noise below 15 digits is no difference.
        if (FloatToStr(distribuido) != FloatToStr(itens))
            throw Exception(QStringLiteral(" - Valor da Distribuição Financeira ") + FloatToStr(distribuido) +
                            QStringLiteral(" não confere com os itens da nota. Item:") + produto + QStringLiteral(" = ") +
                            FloatToStr(itens));
    }

    // A note without titles is accepted here. When there are titles, advances count along with
    // instalments, and their sum has to match the note's total to the cent.
    if (RxMTitulos->Active() && !RxMTitulos->IsEmpty()) {
        double soma = 0;
        RxMTitulos->DisableControls();
        for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
            soma += TextoParaValor(RxMTitulos->FieldByName(QStringLiteral("Valor"))->AsString(), 0);
        RxMTitulos->EnableControls();
        QString total = ValorTotal;
        // ValorTotal is still the XML's text, while TextoParaValor expects a decimal comma:
        // "1234.56" becomes "1234,56" before it is converted.
        total.replace(QLatin1Char('.'), QLatin1Char(','));
        if (CentavosPar(soma) != CentavosPar(TextoParaValor(total, 0)))
            throw Exception(QStringLiteral("Valor dos Títulos não confere com os itens da nota."));
    }

    // A return is made by a customer, other entries by a supplier, so the issuing entity must be
    // registered in the matching role. If it has several records the lowest code is taken. For a
    // supplier, the codes used by the writers are replaced with the one found here.
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1;
    if (!devolucao) {
        auto f = Consulta("SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE "
                          "ORDER BY F.CODIGO_FORNECEDOR");
        f->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade);
        f->Open();
        if (f->IsEmpty()) {
            codFornec = 0;
            throw Exception(QStringLiteral(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
        }
        codFornec = f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        codigo_fornecedor = codFornec;
    } else {
        auto c = Consulta("SELECT C.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE C WHERE C.ID_ENTIDADE = :ID_ENTIDADE "
                          "ORDER BY C.CODIGO_CLIENTE");
        c->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade);
        c->Open();
        if (c->IsEmpty())
            throw Exception(QStringLiteral(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
        CodigoClienteDevolucao = c->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    }
    // Asked after the role has been settled, and for returns as well, since it looks at the entity
    // and not at the supplier or customer record.
    if (!EntidadeAtiva(IdEntidade))
        throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                       "Cadastro de Entidades!"));
}

// Saves in three stages: the refusals, then the checks and writers inside one transaction, then
// the hand-over of the finished note. A refusal in the first stage reaches the user unchanged,
// while a failure in the second is undone and reported with the note's number in front.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject* Sender) {
    const double categoria = Numero(edt_CategoriaEntrada->Text());
    // Takes the category as it stands in the edit, so the writers have it even when its exit
    // handler has not run, for instance when the save is triggered by a shortcut key.
    if (categoria != 0) FSeqCategoriaEntrada = categoria;
    RecusasAntesDaGravacao();

    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    // A transaction that is already open is joined instead of starting a second one. The commit or
    // rollback below then ends that one as well, together with whatever its owner had pending.
    if (!db->InTransaction()) db->StartTransaction();
    double nota = 0;
    try {
        ConfereLinhasEValores();
        // The writers know an NF-e from a CT-e where their rules differ.
        nota = gravaCabecalhoNotaImportada();
        RxMemoryData->SortOnFields(QStringLiteral("ProdutoPara"));
        gravaMaterialFornecedor();
        geraItensNota();
        gravaConversoesEMemorias();
        gravaItensNota(nota);
        gravaDistribuicaoCusto(nota);
        gravaOrdensCompraEntregues(nota);
        gravaTitulosPagar(nota);
        gravaDocumentosRelacionados(nota);
        atualizaQuantidadeCaixasNota(nota);
        NotaImportadaComInconsistencia = false;
        NotaGeradaPorXml = true;
        if (db->InTransaction()) db->Commit();
    } catch (const Exception& e) {
        // Undoes the writers' work as a whole, so no header stays behind without its items.
        // SequencialNotaEntrada goes back to 0 in step, because the number it may hold belongs to
        // a note that no longer exists.
        if (db->InTransaction()) db->Rollback();
        SequencialNotaEntrada = 0;
        throw Exception(QStringLiteral("Erro ao importar nota ") + NumeroNota + QStringLiteral(" - ") + e.Message());
    }
    // Comes after the commit and outside the try block, so an error while handing the note over
    // neither undoes it nor gets reported as a failed import.
    EntregaNotaGravada(nota, Sender);
}

} // namespace kaldo
