/*
 * Builds and fills the screen where an incoming NF-e or CT-e XML is mapped to the company's own
 * materials, CFOPs and tax codes. The constructor creates the in-memory tables, then the controls
 * bound to them, then the event links. ExecutaWS parses the XML, refuses a wrong root and extracts
 * the participants' CNPJs; it has to run before the form is shown, because FormShow leads into
 * CarregaDadosNotaFiscal, which reads that same parsed document. The load copies the header into
 * members, finds the issuer in the database, and writes titles and carried documents into the
 * tables the grids display. Its last step locks or unlocks the tax columns by a flag that FormShow
 * computes first.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;

// Holds "NFe" or "CTe" once CarregaDadosNotaFiscal has run; an nEspecie other than "NFE" counts as
// a CT-e.
QString TipoDocumentoXMLV2;
// The most recently constructed form. The pointer does not own it: the constructor sets it and the
// destructor clears it.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

namespace {

// Decodes literals as UTF-8, which captions such as "Descrição" need; fromLatin1 would garble
// their accents. Field and component names here are plain ASCII, so fromLatin1 is enough for them.
QString S(const char* s) { return QString::fromUtf8(s); }

// One column of an in-memory table. Define turns it into a field definition and Formata applies
// its display format, so a single list drives both steps.
struct TCampo {
    const char* nome;
    TFieldType tipo;
    // Width in characters for the string fields; the lists give 0 for number and date fields.
    int tamanho;
    // Null means Formata leaves the field's display as it is.
    const char* formato;
};

// The item row, used for both RxMemoryData and RxMemoryDataAux. In the De/Para pairs, De is shown
// read-only in the grid, while Para is the side that can be edited. The grid columns in CriaTela
// bind to these names as text, so a renamed field has to be renamed there too, or the column loses
// its data with no compile error.
const std::initializer_list<TCampo> kCamposItens = {
    {"ProdutoDe", ftString, 20, nullptr},
    {"ProdutoPara", ftString, 20, nullptr},
    {"ProdutoDescricao", ftString, 40, nullptr},
    {"ProdutoQtde", ftFloat, 0, "#,###,##0.00"},
    {"ProdutoUnitario", ftFloat, 0, "###,###,###,##0.00"},
    {"ProdutoValor", ftFloat, 0, "###,###,###,##0.00"},
    {"CfopDe", ftString, 20, nullptr},
    {"CfopPara", ftString, 20, nullptr},
    {"AgruparMaterial", ftString, 20, nullptr},
    {"IcmsDe", ftString, 20, nullptr},
    {"IcmsPara", ftString, 20, nullptr},
    {"IpiDe", ftString, 20, nullptr},
    {"IpiPara", ftString, 20, nullptr},
    {"CofinsDe", ftString, 20, nullptr},
    {"CofinsPara", ftString, 20, nullptr},
    {"AliquotaIPI", ftFloat, 0, nullptr},
    {"AliquotaIcms", ftFloat, 0, nullptr},
    {"ReducaoIcms", ftFloat, 0, nullptr},
    {"AliquotaPis", ftFloat, 0, nullptr},
    {"AliquotaCofins", ftFloat, 0, nullptr},
    {"BaseCalculoIcms", ftFloat, 0, nullptr},
    {"BaseCalculoIcmsST", ftFloat, 0, nullptr},
    {"AliquotaIcmsST", ftFloat, 0, nullptr},
    {"ValorIcmsST", ftFloat, 0, nullptr},
    {"BaseCalculoIPI", ftFloat, 0, nullptr},
    {"ValorIPI", ftFloat, 0, nullptr},
    {"BaseCalculoPIS", ftFloat, 0, nullptr},
    {"BaseCalculoCofins", ftFloat, 0, nullptr},
    {"ValorPIS", ftFloat, 0, nullptr},
    {"ValorCofins", ftFloat, 0, nullptr},
    {"ValorIcms", ftFloat, 0, nullptr},
    {"DescontoItem", ftFloat, 0, nullptr},
    {"ValorFrete", ftFloat, 0, nullptr},
    {"DespesasAcessorias", ftFloat, 0, nullptr},
    {"UnidadeMedida", ftString, 20, nullptr},
    {"DescricaoProdutoPara", ftString, 60, nullptr},
    {"UnidadeMaterial", ftString, 20, nullptr},
    {"FatorConversao", ftFloat, 0, nullptr},
    {"QuantidadeConvertida", ftFloat, 0, "#,0.000"},
    {"CodigoAlmoxarifado", ftFloat, 0, nullptr},
    {"AplicacaoDireta", ftInteger, 0, nullptr},
    {"id_item", ftInteger, 0, nullptr},
    {"ProdutoValorLiquido", ftFloat, 0, "###,###,###,##0.00"},
    {"QuantidadeCompra", ftFloat, 0, "#,0.000"},
    {"UnidadeEstoque", ftString, 20, nullptr},
    {"id_parametro_imp_ent_ICMS", ftFloat, 0, nullptr},
    {"id_parametro_imp_ent_IPI", ftFloat, 0, nullptr},
    {"id_parametro_imp_ent_PISCOFINS", ftFloat, 0, nullptr},
};

// One payable title. Fornecedor carries an OnChange handler that fills RazaoSocial, so the order
// in which a row's fields are assigned matters.
const std::initializer_list<TCampo> kCamposTitulos = {
    {"Fornecedor", ftFloat, 0, nullptr},          {"RazaoSocial", ftString, 100, nullptr},
    {"NumeroDuplicata", ftString, 7, nullptr},    {"Valor", ftFloat, 0, "###,###,###,##0.00"},
    {"Sequencial", ftInteger, 0, nullptr},        {"DataVencimento", ftDate, 0, nullptr},
    {"Aprovado", ftInteger, 0, nullptr},
};

// Documents a CT-e carries. DataEmissao and Valor are text, because they are stored as read or
// already formatted, not calculated with. An NF-e access key has 44 digits, which is the width of
// chaveacesso.
const std::initializer_list<TCampo> kCamposDocumentos = {
    {"Nota", ftFloat, 0, nullptr},       {"DataEmissao", ftString, 100, nullptr}, {"especie", ftString, 7, nullptr},
    {"serie", ftString, 19, nullptr},    {"chaveacesso", ftString, 44, nullptr},  {"Mod", ftString, 20, nullptr},
    {"Valor", ftString, 20, nullptr},
};

// Shared by RxMDistribuicaoCusto, which the distribution grid shows, and RxMDistribuicaoCustoAux.
// ProdutoPara, CodigoAlmoxarifado and id_item have no grid column but repeat names of the item
// table.
const std::initializer_list<TCampo> kCamposDistribuicao = {
    {"CodigoContaContabil", ftFloat, 0, nullptr}, {"ContaContabil", ftString, 100, nullptr},
    {"CodigoObjetoCusto", ftString, 7, nullptr},  {"ObjetoCusto", ftString, 19, nullptr},
    {"Valor", ftFloat, 0, nullptr},               {"ProdutoPara", ftString, 20, nullptr},
    {"CodigoAlmoxarifado", ftFloat, 0, nullptr},  {"id_item", ftInteger, 0, nullptr},
};

const std::initializer_list<TCampo> kCamposOrdemCompra = {{"NUMERO_ORDEM_COMPRA", ftString, 15, nullptr}};

// Only registers definitions; the fields themselves come into being when Reabre calls
// CreateDataSet. It therefore runs once per table, before the first Reabre.
void Define(TRxMemoryData* t, std::initializer_list<TCampo> campos, bool aux = false) {
    for (const TCampo& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        // The auxiliary item table has no AgruparMaterial, so code that copies rows between the
        // two item tables cannot assume that both have the same fields.
        if (aux && nome == QLatin1String("AgruparMaterial")) continue;
        int tamanho = c.tamanho;
        // Narrows the description from 60 to 40 characters in the auxiliary table only.
        if (aux && nome == QLatin1String("DescricaoProdutoPara")) tamanho = 40;
        t->FieldDefs().Add(nome, c.tipo, tamanho);
    }
}

// Needs the fields to exist already, so Reabre calls it after CreateDataSet. With "#,###,##0.00",
// 1234.5 is shown with a thousands separator and two decimals; the stored value keeps its full
// precision.
void Formata(TRxMemoryData* t, std::initializer_list<TCampo> campos, bool aux = false) {
    for (const TCampo& c : campos) {
        // In the auxiliary table ProdutoQtde stays unformatted, although its entry in the list has
        // a format.
        if (!c.formato || (aux && QLatin1String(c.nome) == QLatin1String("ProdutoQtde"))) continue;
        // The cast yields null both for a name the table lacks and for a field that is not
        // numeric; either is skipped without an error.
        if (auto* n = dynamic_cast<TNumericField*>(t->FindField(QString::fromLatin1(c.nome))))
            n->SetDisplayFormat(QString::fromLatin1(c.formato));
    }
}

// Opens the table empty (its fields and formats the first time).
void Reabre(TRxMemoryData* t, std::initializer_list<TCampo> campos, bool aux = false) {
    // An open table only loses its rows. Its field objects stay, and with them the formats and the
    // OnChange handler that CriaDatasets hangs on Fornecedor; recreating the table here would drop
    // that handler.
    if (t->Active()) {
        t->EmptyTable();
        return;
    }
    // Relies on Define having registered the fields beforehand.
    t->CreateDataSet();
    Formata(t, campos, aux);
}

// An XML decimal: its "." becomes the workstation's ","; empty or not a number is 0.
double DecimalXML(const QString& texto) {
    // "1234.56" becomes "1234,56" and is then parsed to 1234.56. The replacement works on a copy,
    // as replace changes the string it is called on. Since a missing value also gives 0, callers
    // that must tell the two apart test the text for emptiness first, as the title loops do.
    return TextoParaValor(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')), 0);
}

// Accepts only dd/MM/yyyy with two-digit day and month, so "05/03/2024" is read and "5/3/2024" is
// not. An unreadable date returns 0, which the title code takes as "no due date". Midnight is
// built in UTC because a local midnight can be skipped by a daylight saving change.
TDateTime DataTexto(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC)) : 0;
}

// Cents, halves away from zero, robust to the binary neighbour of an exact half.
double CentavosLonge(double v) {
    // 1.005 * 100 is stored as slightly less than 100.5, and plain rounding would give 1.00. The
    // nudge of 1e-7 lifts it past the half, so the result is 1.01. The nudge follows the sign, so
    // -1.005 gives -1.01.
    const double x = v * 100.0;
    return std::round(x + (x >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

// The quoted aliases contain accents, so the text has to be loaded as UTF-8, as the helper in
// CriaDatasets does.
const char* const kSqlCategoriaEntrada = R"(SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA "Código", C.DESCRICAO "Descrição",
       C.RELACIONAR_DOCUMENTOS, C.DEVOLUCAO, C.NOTA_COMPLEMENTO
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada)";

// Returns one row per instalment, with the flag, the criterion and the last instalment's number
// repeated on each. The flag is 1 only when the category is freight, the carrier has an instalment
// rule and the system setting is on. The left joins keep a row for a supplier that is not a
// carrier, with the flag at 0. A null category matches nothing and gives no rows. The order by
// number matters, because the loader may give the last instalment what the earlier ones left over.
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

// %1 receives one of two fixed conditions, by supplier code or by CNPJ; the value itself is still
// bound as a parameter. The loader reads the first row only, so NULLS LAST puts rows that have a
// supplier ahead of those without one. Simples Nacional wins over final consumer in the CASE, and
// its results 0, 1 and 2 are positions in the loader's description table.
const char* const kSqlEmitente = R"(SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,
       COALESCE(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 WHEN COALESCE(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,
       CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR
  FROM KALDO_VEN.ENTIDADE E
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE %1
 ORDER BY F.CODIGO_FORNECEDOR NULLS LAST)";

// Looks up an NF-e listed in a CT-e by its access key, within one company only, so a note recorded
// under another company counts as not found.
const char* const kSqlBuscaNfe = R"(SELECT N.ID_NOTA_FISCAL, N.TIPO_DOCUMENTO, N.SEQUENCIAL_NOTA, N.ESPECIE, N.SERIE,
       N.NUMERO_DOCUMENTO, N.DATA_EMISSAO
  FROM KALDO_NFE.NOTA_FISCAL N
 WHERE N.CHAVE_ACESSO = :chave_acesso AND N.CODIGO_EMPRESA = :codigo_empresa)";

// Whole days: the workstation's date against the day the rows were stored.
const char* const kSqlDivergencia = R"(SELECT X.DATA_IMPORTACAO, X.USUARIO_IMPORTACAO, X.CHAVE_NFE, X.CODIGO_EMPRESA,
       X.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL
  FROM KALDO_MAT.DIVERGENCIA_XML X
  JOIN KALDO_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = X.CODIGO_RETORNO_SEFAZ
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = X.CODIGO_EMPRESA
 WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CAST(X.DATA_IMPORTACAO AS date) = CAST(:DATA_IMPORTACAO AS date)
 ORDER BY X.DATA_IMPORTACAO, X.CHAVE_NFE)";

} // namespace

// The buttons B_Novo and B_Grava come from the base form and are relabelled and redirected here.
// The XML document is owned by xml_, so it lives as long as the form.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* owner)
    : TF_DetailGrid5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo"));
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this;
    SetCaption(QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
    SetWindowState(wsMaximized);
    SetClientWidth(1004);
    SetClientHeight(700);
    // A plain pointer to the document xml_ owns; it must not be deleted on its own.
    XMLDocument1 = xml_.get();
    B_Novo->SetCaption(QStringLiteral("&Imprimir Divergencias"));
    B_Novo->SetVisible(false);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_NovoClick);
    B_Grava->SetCaption(QStringLiteral("&Importar"));
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick);
    // The tables and data sources have to exist before CriaTela, because the grids are bound to
    // them while they are being built.
    CriaDatasets();
    CriaTela();
    CriaRelatorio();
    LigaEventosGrade();
    LigaTitulosCTe();
    LigaOrdensCompra();
    LigaDistribuicao();
    OnCreate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow);
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
    // Clears the global only if it still points here. If a second form was created before this one
    // is destroyed, the pointer already belongs to that form and must be left alone.
    if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

// Creates the tables, one data source for each table that a grid or a later binding uses, and the
// queries. The tables are opened at once, even though empty, so that their fields can be reached
// by name from here on.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaDatasets() {
    // Passes the same list and the same aux flag to both calls, so that definitions and formats
    // cannot drift apart.
    auto tabela = [&](const char* nome, std::initializer_list<TCampo> campos, bool aux = false) {
        auto* t = Make<TRxMemoryData>(this, QString::fromLatin1(nome));
        Define(t, campos, aux);
        Reabre(t, campos, aux);
        return t;
    };
    RxMemoryData = tabela("RxMemoryData", kCamposItens);
    RxMemoryDataAux = tabela("RxMemoryDataAux", kCamposItens, true);
    RxMTitulos = tabela("RxMTitulos", kCamposTitulos);
    RxMemoryDocRelacionados = tabela("RxMemoryDocRelacionados", kCamposDocumentos);
    RxMDistribuicaoCusto = tabela("RxMDistribuicaoCusto", kCamposDistribuicao);
    RxMDistribuicaoCustoAux = tabela("RxMDistribuicaoCustoAux", kCamposDistribuicao);
    RxMemoryOrdemCompra = tabela("RxMemoryOrdemCompra", kCamposOrdemCompra);
    // Possible only after the table is open, as the field object does not exist before. The
    // handler stays in place through later calls to Reabre, which keep the fields.
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange);

    auto fonte = [&](const char* nome, TDataSet* ds) {
        auto* d = Make<TDataSource>(this, QString::fromLatin1(nome));
        d->SetDataSet(ds);
        return d;
    };
    DS_RxMemoryData = fonte("DS_RxMemoryData", RxMemoryData);
    DS_RxMTitulos = fonte("DS_RxMTitulos", RxMTitulos);
    DS_RxMemoryDocRelacionados = fonte("DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
    DS_RxMDistribuicaoCusto = fonte("DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
    DS_RxMemoryOrdemCompra = fonte("DS_RxMemoryOrdemCompra", RxMemoryOrdemCompra);

    // Every query made here uses the "Data_Base" connection. Without a second argument it is left
    // with no SQL, and its text has to be set before it is opened or executed.
    auto consulta = [&](const char* nome, const char* sql = nullptr) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        if (sql) q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    };
    q_CategoriaEntrada = consulta("q_CategoriaEntrada", kSqlCategoriaEntrada);
    Q_Almoxarifado = consulta("Q_Almoxarifado", "SELECT A.CODIGO_ALMOXARIFADO, A.DESCRICAO FROM KALDO_MAT.ALMOXARIFADO A "
                                                "WHERE A.CODIGO_ALMOXARIFADO = :codigo_almoxarifado");
    Q_ParametrosMateriais = consulta("Q_ParametrosMateriais", "SELECT P.CODIGO_TIPO_LIGACAO, P.CODIGO_GRUPO_TENSAO "
                                                              "FROM KALDO_MAT.PARAMETRO_MATERIAIS P "
                                                              "WHERE P.CODIGO_EMPRESA = :codigo_empresa");
    Q_VerificaTransportadora = consulta("Q_VerificaTransportadora", kSqlVerificaTransportadora);
    Q_BuscaNfe = consulta("Q_BuscaNfe", kSqlBuscaNfe);
    // The ledger account of a commitment number, of the company or of a company it is a branch of.
    Q_ContaContabil = consulta("Q_ContaContabil", R"(SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA CODIGO_EMPENHO, CC.DESCRICAO,
       (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = CAST(:codigo_empenho AS varchar)
   AND (CC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)");
    Q_Divergencia = consulta("Q_Divergencia", kSqlDivergencia);
    // Creates the remaining queries by name only, without SQL. Each entry pairs the address of the
    // member with the component name, so a new query needs its member, its declaration and one
    // line here.
    for (auto [q, nome] : std::initializer_list<std::pair<TQuery**, const char*>>{
             {&Q_MaterialFornecedor, "Q_MaterialFornecedor"},
             {&Q_NatOperacao, "Q_NatOperacao"},
             {&Q_STIcmsPara, "Q_STIcmsPara"},
             {&Q_IPIPara, "Q_IPIPara"},
             {&Q_PISCofinsPara, "Q_PISCofinsPara"},
             {&Q_BuscaParametroImport, "Q_BuscaParametroImport"},
             {&Q_parametros_cte, "Q_parametros_cte"},
             {&Q_BuscaNFP, "Q_BuscaNFP"},
             {&Q_ModeloDocumento, "Q_ModeloDocumento"},
             {&Q_ParametroCobranca, "Q_ParametroCobranca"},
             {&q_buscaMaterialFornecedor, "q_buscaMaterialFornecedor"},
             {&Q_RateioCusto, "Q_RateioCusto"},
             {&Q_InsereNotaEntrada, "Q_InsereNotaEntrada"},
             {&Q_InsereItemNota, "Q_InsereItemNota"},
             {&Q_TituloPagar, "Q_TituloPagar"},
             {&Q_InsereMatFornec, "Q_InsereMatFornec"},
             {&Q_AlteraMatFornec, "Q_AlteraMatFornec"},
             {&Q_InsereDistribuicaoCusto, "Q_InsereDistribuicaoCusto"},
             {&Q_InsereOrdemCompra, "Q_InsereOrdemCompra"},
             {&Q_InsereConversao, "Q_InsereConversao"},
             {&Q_AtualizaConversao, "Q_AtualizaConversao"},
             {&Q_insereDocReferenciado, "Q_insereDocReferenciado"},
             {&Q_GravaXML, "Q_GravaXML"}})
        *q = consulta(nome);
}

// Lays the form out from top to bottom: the header panel and the item grid are docked to the top,
// and the lower panel takes what is left. Controls whose visibility depends on the document type
// or on the automatic taxes are created here and switched later, while loading.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaTela() {
    Panel_Dados = Make<TPanel>(this, this, QStringLiteral("Panel_Dados"));
    Panel_Dados->SetAlign(alTop);
    Panel_Dados->SetHeight(112);
    Panel_Dados->SetBevelOuter(bvNone);
    Panel_Dados->SetCaption(QString());
    auto rotulo = [&](const char* nome, const char* texto, TBounds r) {
        auto* l = Make<TLabel>(this, Panel_Dados, QString::fromLatin1(nome), r);
        l->SetCaption(S(texto));
        return l;
    };
    Label1 = rotulo("Label1", "Nota Entrada", {8, 6, 80, 13});
    L_Documento = rotulo("L_Documento", "", {8, 21, 120, 16});
    Label3 = rotulo("Label3", "Remetente", {140, 6, 80, 13});
    L_Remetente = rotulo("L_Remetente", "", {140, 21, 560, 16});
    Label4 = rotulo("Label4", "Valor", {712, 6, 80, 13});
    L_Valor = rotulo("L_Valor", "", {712, 21, 120, 16});
    for (TLabel* l : {L_Documento, L_Remetente, L_Valor}) l->Font()->SetStyle({fsBold});
    Label5 = rotulo("Label5", "Data Entrada", {8, 42, 90, 13});
    edt_Data = Make<TDateEdit>(this, Panel_Dados, QStringLiteral("edt_Data"), {8, 57, 100, 21});
    Label6 = rotulo("Label6", "Data Emissão", {116, 42, 90, 13});
    edt_DataEmi = Make<TDateEdit>(this, Panel_Dados, QStringLiteral("edt_DataEmi"), {116, 57, 100, 21});
    Label7 = rotulo("Label7", "Categoria de Entrada", {224, 42, 130, 13});
    edt_CategoriaEntrada = Make<TEdit>(this, Panel_Dados, QStringLiteral("edt_CategoriaEntrada"), {224, 57, 60, 21});
    b_Pesquisa = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("b_Pesquisa"), {286, 57, 23, 21});
    b_Pesquisa->SetCaption(QStringLiteral("..."));
    lblCategoria = rotulo("lblCategoria", "", {314, 61, 220, 13});
    Label2 = rotulo("Label2", "Ordem Compra", {540, 42, 90, 13});
    Memo_OrdemCompra = Make<TMemo>(this, Panel_Dados, QStringLiteral("Memo_OrdemCompra"), {540, 57, 120, 36});
    // Disabled for typing; the two buttons beside it are the way to change or clear the purchase
    // orders.
    Memo_OrdemCompra->SetEnabled(false);
    B_OrdemCompra = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("B_OrdemCompra"), {662, 57, 23, 21});
    B_OrdemCompra->SetCaption(QStringLiteral("..."));
    B_LimpaOC = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("B_LimpaOC"), {662, 80, 23, 13});
    B_LimpaOC->SetCaption(QStringLiteral("X"));
    B_LimpaOC->SetHint(QStringLiteral("Limpar"));
    btnPreview = Make<TBitBtn>(this, Panel_Dados, QStringLiteral("btnPreview"), {700, 55, 75, 25});
    btnPreview->SetCaption(QStringLiteral("&DANFE"));
    Label8 = rotulo("Label8", "*Agrupar Qtde: Não somar a quantidade ao fazer a importação", {8, 82, 380, 13});
    lbPreenchimento =
        rotulo("lbPreenchimento", "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos", {8, 96, 420, 13});
    lbPreenchimento->Font()->SetColor(clRed);
    lbPreenchimento->SetVisible(false);
    btnVisualizaRegrasImpostos =
        Make<TBitBtn>(this, Panel_Dados, QStringLiteral("btnVisualizaRegrasImpostos"), {790, 55, 180, 25});
    btnVisualizaRegrasImpostos->SetCaption(QStringLiteral("Visualizar Regras de Impostos"));
    btnVisualizaRegrasImpostos->SetHint(QStringLiteral("Visualizar Regras de Impostos"));
    // Hidden until HabilitaDesabilitaImpostoEntradaAutomatico finds that the automatic taxes
    // apply.
    btnVisualizaRegrasImpostos->SetVisible(false);

    // The date and the category each have a handler for every change and another for leaving the
    // field, so work that needs a complete value belongs in the second.
    edt_Data->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesChange);
    edt_Data->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesEditValueChanged);
    edt_CategoriaEntrada->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaChange);
    edt_CategoriaEntrada->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit);
    edt_CategoriaEntrada->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaKeyDown);
    b_Pesquisa->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick);
    btnPreview->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick);
    btnVisualizaRegrasImpostos->OnClick =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick);

    // The item grid: six bands.
    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    // Controls docked to the same edge are stacked by their Top. Placing the grid below the panel
    // before setting alTop keeps it under the header.
    cxGrid1->SetTop(Panel_Dados->Top() + Panel_Dados->Height() + 1);
    cxGrid1->SetAlign(alTop);
    // The height for an NF-e; the loader shrinks the grid to 135 for a CT-e, which leaves more
    // room for the titles and the carried documents.
    cxGrid1->SetHeight(262);
    auto* v = cxGrid1DBBandedTableView1 =
        cxGrid1->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGrid1DBBandedTableView1"));
    v->DataController()->SetDataSource(DS_RxMemoryData);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    v->OptionsBehavior()->SetGoToNextCellOnEnter(true);
    v->OptionsBehavior()->SetFocusCellOnTab(true);
    // The user can edit cells, but rows are neither added nor deleted from the grid.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // The order of this list defines the band numbers passed to coluna: 0 is Itens, 1 Material, up
    // to 5 for PIS/COFINS. A band inserted in the middle would shift the columns of all the bands
    // after it.
    for (const char* banda : {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"})
        v->Bands()->Add()->SetCaption(S(banda));
    // Binds one column to a field of kCamposItens by name and puts it in the band with the given
    // index. The view is a banded one, which is why the created column can be cast to the banded
    // type. The last argument is only the initial state for the tax columns, as
    // HabilitaDesabilitaColunasImpostoAuto sets it again.
    auto coluna = [&](const char* nome, const char* campo, const char* caption, int banda, int largura, bool editavel) {
        auto* c = static_cast<TcxGridBandedColumn*>(v->CreateColumn(QString::fromLatin1(nome)));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(S(caption));
        c->SetWidth(largura);
        c->Position()->SetBandIndex(banda);
        c->Options()->SetEditing(editavel);
        return c;
    };
    coluna("cxGrid1DBBandedTableView1ProdutoDe", "ProdutoDe", "Código", 0, 60, false);
    coluna("cxGrid1DBBandedTableView1ProdutoDescricao", "ProdutoDescricao", "Descrição", 0, 180, false);
    coluna("cxGrid1DBBandedTableView1ProdutoQtde", "ProdutoQtde", "Qtde", 0, 60, false);
    coluna("cxGrid1DBBandedTableView1ProdutoUnitario", "ProdutoUnitario", "Unitário", 0, 65, false);
    coluna("cxGrid1DBBandedTableView1ProdutoValor", "ProdutoValor", "Valor Bruto", 0, 70, false);
    coluna("cxGrid1DBBandedTableView1ProdutoValorLiquido", "ProdutoValorLiquido", "Valor Líquido", 0, 75, false);
    coluna("cxGrid1DBBandedTableView1UnidadeMedida", "UnidadeMedida", "Und", 0, 35, true);
    // Kept in a local variable because this column receives a button and a validation handler
    // further down.
    auto* material = coluna("cxGrid1DBBandedTableView1Column2", "ProdutoPara", "Código", 1, 60, true);
    coluna("cxGrid1DBBandedTableView1DescricaoProdutoPara", "DescricaoProdutoPara", "Descrição", 1, 180, false);
    coluna("cxGrid1DBBandedTableView1UnidadeMaterial", "UnidadeMaterial", "Und", 1, 35, true);
    coluna("cxGrid1DBBandedTableView1QuantidadeCompra", "QuantidadeCompra", "Qtde Compra", 1, 75, false);
    coluna("cxGrid1DBBandedTableView1FatorConversao", "FatorConversao", "Fator", 1, 50, true);
    coluna("cxGrid1DBBandedTableView1UnidadeEstoque", "UnidadeEstoque", "Und Estoque", 1, 70, false);
    coluna("cxGrid1DBBandedTableView1QuantidadeConvertida", "QuantidadeConvertida", "Qtde Estoque", 1, 75, false);
    coluna("cxGrid1DBBandedTableView1AplicacaoDireta", "AplicacaoDireta", "Ap.D", 1, 35, false);
    auto* almox = coluna("cxGrid1DBBandedTableView1CodigoAlmoxarifado", "CodigoAlmoxarifado", "Almox", 1, 45, true);
    coluna("cxGrid1DBBandedTableView1AgruparMaterial", "AgruparMaterial", "Agrupar Qtde*", 1, 80, true)
        ->SetPropertiesClass<TcxCheckBoxProperties>();
    cxGrid1DBBandedTableView1CfopDe = coluna("cxGrid1DBBandedTableView1CfopDe", "CfopDe", "DE", 2, 40, false);
    cxGrid1DBBandedTableView1CfopPara = coluna("cxGrid1DBBandedTableView1CfopPara", "CfopPara", "PARA", 2, 45, true);
    cxGrid1DBBandedTableView1IcmsDe = coluna("cxGrid1DBBandedTableView1IcmsDe", "IcmsDe", "DE", 3, 40, false);
    cxGrid1DBBandedTableView1IcmsPara = coluna("cxGrid1DBBandedTableView1IcmsPara", "IcmsPara", "PARA", 3, 45, true);
    cxGrid1DBBandedTableViewAliqICMS = coluna("cxGrid1DBBandedTableViewAliqICMS", "AliquotaIcms", "Alíq.", 3, 45, true);
    cxGrid1DBBandedTableView1IpiDe = coluna("cxGrid1DBBandedTableView1IpiDe", "IpiDe", "DE", 4, 40, false);
    cxGrid1DBBandedTableView1IpiPara = coluna("cxGrid1DBBandedTableView1IpiPara", "IpiPara", "PARA", 4, 45, true);
    cxGrid1DBBandedTableViewALIQIPI = coluna("cxGrid1DBBandedTableViewALIQIPI", "AliquotaIPI", "Alíq.", 4, 45, true);
    cxGrid1DBBandedTableView1CofinsDe = coluna("cxGrid1DBBandedTableView1CofinsDe", "CofinsDe", "DE", 5, 40, false);
    cxGrid1DBBandedTableView1CofinsPara =
        coluna("cxGrid1DBBandedTableView1CofinsPara", "CofinsPara", "PARA", 5, 45, true);
    cxGrid1DBBandedTableViewAliqPIS = coluna("cxGrid1DBBandedTableViewAliqPIS", "AliquotaPis", "Alíq.PIS", 5, 55, true);
    cxGrid1DBBandedTableView1ColumnALQCOFINS =
        coluna("cxGrid1DBBandedTableView1ColumnALQCOFINS", "AliquotaCofins", "Alíq.COF", 5, 55, true);
    using Botao = void (TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::*)(TObject*, int);
    // Gives each listed column a button editor tied to its own method. The columns are listed
    // beside their handlers because the handlers' numbered names do not match the column names.
    for (auto [c, h] : std::initializer_list<std::pair<TcxGridColumn*, Botao>>{
             {material, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick},
             {cxGrid1DBBandedTableView1CfopPara,
              &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick},
             {cxGrid1DBBandedTableView1IcmsPara,
              &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick},
             {cxGrid1DBBandedTableView1IpiPara,
              &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick},
             {cxGrid1DBBandedTableView1CofinsPara,
              &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick},
             {almox, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::
                         cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick}}) {
        auto* p = c->SetPropertiesClass<TcxButtonEditProperties>();
        // Captures h by value, as the loop variable is gone by the time the user clicks.
        p->OnButtonClick = [this, h](TObject* s, int i) { (this->*h)(s, i); };
    }
    // Has to come after the loop: SetPropertiesClass gives the column its button-edit properties,
    // and a handler attached before that would sit on the settings they replace.
    material->Properties()->OnValidate =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate);
    v->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1EditKeyDown);

    // The lower area: titles, documents carried and the financial distribution.
    pnlInferior = Make<TPanel>(this, this, QStringLiteral("pnlInferior"));
    pnlInferior->SetAlign(alClient);
    pnlInferior->SetBevelOuter(bvNone);
    pnlInferior->SetCaption(QString());
    // A width of 0 leaves the width alone, which suits a group docked with alClient, where the
    // remaining space decides it.
    auto grupo = [&](const char* nome, const char* caption, TAlign a, int largura) {
        auto* g = Make<TGroupBox>(this, pnlInferior, QString::fromLatin1(nome));
        g->SetCaption(S(caption));
        g->SetAlign(a);
        if (largura) g->SetWidth(largura);
        return g;
    };
    // Builds a plain grid filling its parent. The view is returned through a reference to the
    // form's member, so the caller can go on adjusting it. Column names are made of grid name,
    // view name and field name, for example "cxGrid2DBTableView1Valor", which keeps them unique
    // within the form.
    auto tabela = [&](TWinControl* pai, const char* nome, TDataSource* ds, TcxGridDBTableView*& vista,
                      std::initializer_list<std::tuple<const char*, const char*, int>> colunas) {
        auto* g = new TcxGrid(this);
        g->SetName(QString::fromLatin1(nome));
        g->SetParent(pai);
        g->SetAlign(alClient);
        vista = g->CreateView<TcxGridDBTableView>(QString::fromLatin1(nome) + QStringLiteral("DBTableView1"));
        vista->DataController()->SetDataSource(ds);
        vista->OptionsView()->SetGroupByBox(false);
        // New rows do not come from typing in the grid; titles and distribution lines have buttons
        // of their own for adding and removing.
        vista->OptionsData()->SetInserting(false);
        vista->OptionsData()->SetDeleting(false);
        for (const auto& [campo, caption, largura] : colunas) {
            auto* c = vista->CreateColumn(QString::fromLatin1(nome) + QStringLiteral("DBTableView1") + QString::fromLatin1(campo));
            c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
            c->SetCaption(S(caption));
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
    sbInserirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbInserirTitulo"), {4, 2, 90, 24});
    sbInserirTitulo->SetCaption(QStringLiteral("Inclui Titulo"));
    sbExcluirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"), {98, 2, 90, 24});
    sbExcluirTitulo->SetCaption(QStringLiteral("Exclui Titulo"));
    cxGrid2 = tabela(grpTitulos, "cxGrid2", DS_RxMTitulos, cxGrid2DBTableView1,
                     {{"Fornecedor", "Fornecedor", 70}, {"RazaoSocial", "Razão Social", 150},
                      {"DataVencimento", "Data Vencimento", 90}, {"Valor", "Valor", 85}, {"Aprovado", "Aprovado", 40}});
    cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor"))->SetPropertiesClass<TcxButtonEditProperties>();
    // Read-only, because the name follows from the supplier code through
    // RxMTitulosfornecedorChange.
    cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("RazaoSocial"))->Options()->SetEditing(false);
    // The column is hidden, yet the field still carries the 0 or 1 that the loader gives each
    // title.
    cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Aprovado"))->SetVisible(false);
    cxGrid2DBTableView1->OptionsView()->SetFooter(true);
    grpDocReferenciados = grupo("grpDocReferenciados", "Documentos Referenciados", alLeft, 360);
    cxGrid3 = tabela(grpDocReferenciados, "cxGrid3", DS_RxMemoryDocRelacionados, cxGrid3DBTableView1,
                     {{"Mod", "Modelo", 45}, {"Nota", "Nota", 60}, {"DataEmissao", "Data Emissão", 75},
                      {"especie", "Espécie", 45}, {"serie", "Série", 35}, {"chaveacesso", "Chave Acesso", 290}});
    // The carried documents are for reading only; the loader fills them from the XML and the
    // database.
    cxGrid3DBTableView1->OptionsData()->SetEditing(false);
    GBDistribuicao = grupo("GBDistribuicao", "Distribuição Financeira", alClient, 0);
    auto* botoes = Make<TPanel>(this, GBDistribuicao, QStringLiteral("pDistribuicao"));
    botoes->SetAlign(alTop);
    botoes->SetHeight(28);
    botoes->SetBevelOuter(bvNone);
    botoes->SetCaption(QString());
    sbIncluiDistribuicao = Make<TSpeedButton>(this, botoes, QStringLiteral("sbIncluiDistribuicao"), {4, 2, 70, 24});
    sbIncluiDistribuicao->SetCaption(QStringLiteral("Inclui"));
    sbExcluiDistribuicao = Make<TSpeedButton>(this, botoes, QStringLiteral("sbExcluiDistribuicao"), {78, 2, 70, 24});
    sbExcluiDistribuicao->SetCaption(QStringLiteral("Exclui"));
    cxGrid5 = tabela(GBDistribuicao, "cxGrid5", DS_RxMDistribuicaoCusto, cxGrid5DBTableView1,
                     {{"CodigoContaContabil", "Código", 55}, {"ContaContabil", "Conta Contábil", 120},
                      {"CodigoObjetoCusto", "Código", 50}, {"ObjetoCusto", "Objeto Custo", 90}, {"Valor", "Valor", 70}});
    cxGrid5DBTableView1->OptionsView()->SetFooter(true);
    for (const char* f : {"CodigoContaContabil", "CodigoObjetoCusto"})
        cxGrid5DBTableView1->GetColumnByFieldName(QString::fromLatin1(f))->SetPropertiesClass<TcxButtonEditProperties>();
    PopupMenu4 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu4"));
    auto item = [&](const char* nome, const char* caption, const char* atalho) {
        auto* m = Make<TMenuItem>(this, QString::fromLatin1(nome));
        m->SetCaption(S(caption));
        // The shortcuts are parsed from text, so "Ctrl+Del" has to keep a spelling that
        // TextToShortCut understands.
        m->SetShortCut(TextToShortCut(QString::fromLatin1(atalho)));
        PopupMenu4->Items()->Add(m);
        return m;
    };
    Adiciona2 = item("Adiciona2", "&Adiciona", "Ins");
    Modifica2 = item("Modifica2", "&Modifica", "Enter");
    Exclui2 = item("Exclui2", "&Exclui", "Ctrl+Del");
    cxGrid5->SetPopupMenu(PopupMenu4);
    // Starts hidden, although its grid and menu are already complete.
    GBDistribuicao->SetVisible(false);

    pnlGerandoNota = Make<TPanel>(this, this, QStringLiteral("pnlGerandoNota"), {350, 300, 300, 60});
    pnlGerandoNota->SetCaption(QStringLiteral("Aguarde, criando nota!"));
    pnlGerandoNota->SetVisible(false);
}

// Clears the state flags before anything is loaded; Confere turns true only when a load reaches
// its end.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    Confere = false;
    ExisteRegraCTE = false;
    ExisteRegraNFE = false;
    RegrasImpostoEntrada();
}

// The order matters: the first call decides vImpostoEntradaAutomatico, and the load ends by
// locking the tax columns according to it. Since the load hangs on this event, showing the form
// again reloads the whole document and empties the item, title and distribution tables.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
}

// Does not return to its caller: after the message, Abort raises the silent exception that ends
// the current event. Callers can therefore treat the lines after a call as running only when the
// check has passed.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Recusa(const QString& texto, const QString& titulo) {
    MessageBox(nNF + QStringLiteral(" - ") + texto, titulo, MB_OK | MB_ICONINFORMATION);
    Abort();
}

// Prepares the document for the load. The kind is compared exactly with "NFE" and any other text
// is handled as a CT-e, so the spelling and case passed in matter.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const QString& sEspecie) {
    // Parsing happens here, so the root element can be read only afterwards.
    XMLDocument1->SetActive(true);
    const QDomElement raiz = XMLDocument1->DocumentElement();
    const bool nfe = sEspecie == QLatin1String("NFE");
    if (nfe) {
        // Both the envelope and the information group inside it are required. A bare NFe element
        // without its nfeProc wrapper is refused, even if its contents are complete.
        if (raiz.localName() != QLatin1String("nfeProc") || InfNFeXML(raiz).isNull())
            throw Exception(QStringLiteral("O XML informado não é uma NF-e processada (nfeProc)."));
    } else if (raiz.localName() != QLatin1String("cteProc") || InfCteXML(raiz).isNull()) {
        throw Exception(QStringLiteral("O XML informado não é um CT-e processado (cteProc)."));
    }
    // The issuer's CNPJ obtained here is what the loader searches by when no supplier code was
    // given.
    LeParticipantesXML(raiz, nfe, CNPJEmitente, CNPJDestinatario);
}

// Reads everything about the document except its item lines, in numbered steps that depend on one
// another: the issuer found in step 3 supplies the supplier and name for the titles in step 7. It
// expects ExecutaWS to have parsed the XML and nEspecie to be set.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
    // 1
    edt_CategoriaEntrada->SetText(QString());
    TipoDocumentoXMLV2 = nEspecie != QLatin1String("NFE") ? QStringLiteral("CTe") : QStringLiteral("NFe");
    const bool nfe = TipoDocumentoXMLV2 == QLatin1String("NFe");
    cxGrid1->SetHeight(nfe ? 262 : 135);
    // The buttons for adding and removing titles are offered for a CT-e only; an NF-e takes its
    // titles from the XML.
    pTituloPagar->SetVisible(!nfe);
    q_CategoriaEntrada->Close();
    Q_Almoxarifado->Close();
    // Empties what an earlier document left behind, so that its rows cannot mix with the new ones.
    Reabre(RxMemoryData, kCamposItens);
    Reabre(RxMDistribuicaoCusto, kCamposDistribuicao);
    Reabre(RxMemoryOrdemCompra, kCamposOrdemCompra);
    Q_ParametrosMateriais->Close();
    Q_ParametrosMateriais->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
    Q_ParametrosMateriais->Open();
    // Restarts the title numbering, so each document counts its titles from 1.
    sequenciaTitulos_ = 1;

    // 2: the header, as the XML writes it.
    const QDomElement raiz = XMLDocument1->DocumentElement();
    // The amounts arrive as text with a decimal point; those needed for arithmetic go through
    // DecimalXML at the point of use.
    const TDocumentoXML d = LeDocumentoXML(raiz, nfe);
    ChaveAcessoNFe = d.ChaveAcessoNFe;
    DataEmissao = d.DataEmissao;
    NumeroNota = d.NumeroNota;
    Serie = d.Serie;
    Especie = d.Especie;
    DespesasAcessorias = d.DespesasAcessorias;
    ValorTotal = d.ValorTotal;
    Descontos = d.Descontos;
    TotalProdutos = d.TotalProdutos;
    // Freight service value and the two municipalities are taken only for a CT-e, where the IPI
    // value is set to the text "0".
    if (!nfe) {
        valorServico = d.valorServico;
        ValorIPI = QStringLiteral("0");
        cMunicipioOrigem = d.cMunicipioOrigem;
        cMunicipioDestino = d.cMunicipioDestino;
    }
    ValorIPINota = d.ValorIPINota;
    ValorFrete = d.ValorFrete;
    SubstituicaoICMS = d.SubstituicaoICMS;
    // Purchase orders and the DANFE preview belong to an NF-e, the list of carried documents to a
    // CT-e, so the two sets of controls are shown in turn.
    for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview})
        c->SetVisible(nfe);
    grpDocReferenciados->SetVisible(!nfe);

    // 3: the issuer, by the creator's supplier or else by its CNPJ.
    {
        // A non-zero supplier code set beforehand takes precedence over the CNPJ. Step 3 writes
        // the supplier it found back to codigo_fornecedor, so a repeated load searches by that
        // code.
        const bool porFornecedor = codigo_fornecedor != 0;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlEmitente)
                            .arg(porFornecedor ? QStringLiteral("F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                                               : QStringLiteral("E.CPF_CNPJ = :CNPJ")));
        if (porFornecedor)
            q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codigo_fornecedor);
        else
            q.ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJEmitente);
        q.Open();
        if (q.IsEmpty()) {
            MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
            // Ends the load here: without an issuer, the titles further down would have no
            // supplier or name to carry.
            Abort();
        }
        // An issuer registered without a supplier has a null code here, which reads as 0.
        codFornec = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        IdEntidade = q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
        codigo_fornecedor = codFornec;
        UF = q.FieldByName(QStringLiteral("UF"))->AsString();
        NomeEmitente = q.FieldByName(QStringLiteral("NOME"))->AsString();
        L_Remetente->SetCaption(NomeEmitente);
        // The position is the stored code, so the order must not change: 2 is "Fabricante". The
        // second table follows the 0, 1 and 2 produced by kSqlEmitente.
        static const char* const kNaturezas[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
        static const char* const kEnquadramentos[] = {"Nulo", "Consumidor", "Simples Nacional"};
        // A code outside the table gives an empty text instead of reading past its end. The last
        // argument has to equal the table's length, 5 or 3 here.
        auto descricao = [](int codigo, const char* const* tabela, int n) {
            return codigo >= 0 && codigo < n ? S(tabela[codigo]) : QString();
        };
        NaturezaEstabelecimento = q.FieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO"))->AsInteger();
        NaturezaEstabelecimentoDescricao = descricao(NaturezaEstabelecimento, kNaturezas, 5);
        EnquadramentoCliente = q.FieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE"))->AsInteger();
        EnquadramentoClienteDescricao = descricao(EnquadramentoCliente, kEnquadramentos, 3);
        EnquadramentoFornecedor = q.FieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR"))->AsInteger();
        EnquadramentoFornecedorDescricao = descricao(EnquadramentoFornecedor, kEnquadramentos, 3);
    }
    // 4
    if (DataEmissao != QLatin1String("//")) {
        // A date that came with the document is locked. The text "//" stands for a date whose
        // parts are all missing, and then the field is opened for the user to fill in.
        edt_DataEmi->SetDate(DataTexto(DataEmissao));
        edt_DataEmi->SetEnabled(false);
    } else {
        edt_DataEmi->SetEnabled(true);
    }
    // 5
    L_Documento->SetCaption(NumeroNota);
    L_Valor->SetCaption(ValorTotal);
    // 6
    if (nfe) {
        PesoBruto = d.PesoBruto;
        PesoLiquido = d.PesoLiquido;
        EspVol = d.EspVol;
        PlacaTransporte = d.PlacaTransporte;
        UFTransportadora = d.UFTransportadora;
    } else {
        // A CT-e gives no volume data here, so weights and volume kind become the text "0" and the
        // vehicle plate and carrier's state are emptied, replacing values from a document loaded
        // before.
        PesoBruto = PesoLiquido = EspVol = QStringLiteral("0");
        PlacaTransporte.clear();
        UFTransportadora.clear();
    }

    // 7: titles.
    Reabre(RxMTitulos, kCamposTitulos);
    Reabre(RxMemoryDocRelacionados, kCamposDocumentos);
    // Adds one title for the issuer. The flag temValor tells a missing amount from a real zero,
    // and a vencimento of 0 means no due date; in both cases the field stays null.
    auto titulo = [&](bool temValor, double valor, const QString& numero, TDateTime vencimento, int aprovado) {
        RxMTitulos->Append();
        // Assigning the code fires RxMTitulosfornecedorChange, which writes the supplier table's
        // name into RazaoSocial. The name is therefore assigned after it, so that the issuer's
        // registered name is the one that stays.
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(NomeEmitente);
        // The number is taken and advanced in one step, so the titles get 1, 2, 3 in the order
        // they are added.
        RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(sequenciaTitulos_++);
        if (temValor) RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(valor);
        RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(numero);
        if (vencimento != 0) RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(vencimento);
        RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(aprovado);
        RxMTitulos->Post();
    };
    const QList<TParcelaXMLV2> parcelas = LeParcelasXMLV2(raiz, nfe);
    if (nfe) {
        // Each NF-e instalment keeps its own number and due date. DataXMLTexto turns the XML date
        // into the text form DataTexto reads, and one that cannot be read leaves the title without
        // a due date.
        for (const TParcelaXMLV2& p : parcelas)
            titulo(!p.Valor.isEmpty(), DecimalXML(p.Valor), p.Numero, DataTexto(DataXMLTexto(p.Vencimento)), 0);
    } else {
        TQuery* q = Q_VerificaTransportadora;
        q->Close();
        q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codFornec);
        // With no category chosen, the parameter is bound as null, which matches no category. The
        // query comes back empty and the titles follow the XML instead of the carrier's rule.
        if (FSeqCategoriaEntrada.isNull() || !FSeqCategoriaEntrada.isValid())
            q->ParamByName(QStringLiteral("sequencial_categoria_entrada")).Clear();
        else
            q->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(FSeqCategoriaEntrada.toDouble());
        q->Open();
        // Enabled again first, because an earlier CT-e may have disabled them.
        sbInserirTitulo->SetEnabled(true);
        sbExcluirTitulo->SetEnabled(true);
        // The flag is the same on each row, so looking at the first is enough; the test for an
        // empty result comes before the field is read.
        const bool automatico = !q->IsEmpty() && q->FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO"))->AsInteger() == 1;
        const TDateTime emissao = DataTexto(DataEmissao);
        if (!automatico) {
            // Without a carrier rule, the titles take their amounts from the XML but carry the
            // document's number and fall due on its emission date.
            for (const TParcelaXMLV2& p : parcelas)
                titulo(!p.Valor.isEmpty(), DecimalXML(p.Valor), NumeroNota, emissao, 0);
        } else {
            // Titles calculated from the carrier's rule cannot be added to or removed by hand.
            sbInserirTitulo->SetEnabled(false);
            sbExcluirTitulo->SetEnabled(false);
            const double total = DecimalXML(ValorTotal);
            // Adds up the instalments as already rounded to cents, since the last one has to make
            // up for exactly those roundings.
            double acumulado = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                const QString criterio = q->FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS"))->AsString();
                const int numero = q->FieldByName(QStringLiteral("NUMERO"))->AsInteger();
                const int ultima = q->FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsInteger();
                double valor;
                // Under criterion "S" the last instalment takes the remainder instead of its
                // percentage. With a total of 100.00 and three instalments of 33.33%, the first
                // two are 33.33 each and the last is 100.00 - 66.66 = 33.34, so the sum matches
                // the document.
                if (criterio == QLatin1String("S") && numero == ultima) {
                    valor = CentavosLonge(total - acumulado);
                } else {
                    // The other instalments, and the last one too under a different criterion, are
                    // a rounded share of the total: 33.33% of 250.00 is 83.325, which becomes
                    // 83.33.
                    valor = CentavosLonge(q->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat() * total / 100.0);
                    acumulado += valor;
                }
                // An instalment of zero or less creates no title and uses up no sequence number.
                if (valor <= 0) continue;
                // Dates count in days, so adding 30 to the emission date gives a due date 30 days
                // later. Only the first instalment under criterion "S" is marked approved, and
                // only if there is more than one; a single instalment stays at 0.
                titulo(true, valor, NumeroNota, emissao + q->FieldByName(QStringLiteral("DIAS_VENCIMENTO"))->AsInteger(),
                       criterio == QLatin1String("S") && numero == 1 && ultima > 1 ? 1 : 0);
            }
        }
    }

    // 8: the documents a CT-e carries.
    if (!nfe) {
        for (const TDocumentoTransportadoXML& doc : LeDocumentosTransportadosXML(raiz)) {
            TRxMemoryData* t = RxMemoryDocRelacionados;
            t->Append();
            // A document that is not an NF-e has no access key to search by, so its data come
            // entirely from the XML.
            if (!doc.NFe) {
                t->FieldByName(QStringLiteral("chaveacesso"))->SetAsString(QString());
                t->FieldByName(QStringLiteral("DataEmissao"))->SetAsString(doc.DataEmissao);
                t->FieldByName(QStringLiteral("serie"))->SetAsString(doc.Serie);
                // The field is numeric, so leading zeros are lost: "000123" is kept as 123. Text
                // that is not a number becomes 0.
                t->FieldByName(QStringLiteral("Nota"))->SetAsFloat(TextoParaValor(doc.Numero, 0));
                t->FieldByName(QStringLiteral("Mod"))->SetAsString(doc.Modelo);
                t->FieldByName(QStringLiteral("Valor"))->SetAsString(doc.Valor);
                // The model is accepted with or without its leading zero. Any model other than 1
                // and 4 leaves especie unfilled.
                if (doc.Modelo == QLatin1String("01") || doc.Modelo == QLatin1String("1"))
                    t->FieldByName(QStringLiteral("especie"))->SetAsString(QStringLiteral("NF"));
                else if (doc.Modelo == QLatin1String("04") || doc.Modelo == QLatin1String("4"))
                    t->FieldByName(QStringLiteral("especie"))->SetAsString(QStringLiteral("NFP"));
            } else {
                // The key is stored before the search, so a note that is not in the database still
                // appears in the list, with its key but without date, series and number.
                t->FieldByName(QStringLiteral("chaveacesso"))->SetAsString(doc.Chave);
                Q_BuscaNfe->Close();
                Q_BuscaNfe->ParamByName(QStringLiteral("chave_acesso")).SetAsString(doc.Chave);
                Q_BuscaNfe->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
                Q_BuscaNfe->Open();
                if (!Q_BuscaNfe->IsEmpty()) {
                    TField* emissao = Q_BuscaNfe->FieldByName(QStringLiteral("DATA_EMISSAO"));
                    // Written as text in the same day/month/year form as the rest of the screen; a
                    // null date becomes an empty text instead of a formatted zero date.
                    t->FieldByName(QStringLiteral("DataEmissao"))
                        ->SetAsString(emissao->IsNull() ? QString()
                                                        : FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao->AsDateTime()));
                    t->FieldByName(QStringLiteral("serie"))->SetAsString(Q_BuscaNfe->FieldByName(QStringLiteral("SERIE"))->AsString());
                    t->FieldByName(QStringLiteral("Nota"))
                        ->SetAsFloat(TextoParaValor(Q_BuscaNfe->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(), 0));
                }
                // Set whether or not the note was found, as the XML alone already tells that it is
                // an NF-e.
                t->FieldByName(QStringLiteral("especie"))->SetAsString(QStringLiteral("NFe"));
                t->FieldByName(QStringLiteral("Mod"))->SetAsString(QStringLiteral("NFe"));
            }
            t->Post();
        }
    }

    // 9
    RxMemoryData->SortOnFields(QStringLiteral("ProdutoPara"));
    // Reached only if nothing above aborted, so after a failed first load it keeps the false that
    // FormCreate gave it.
    Confere = true;
    AtualizaDicaPreenchimento();
    // Comes last in the load and uses the flag already worked out by FormShow; it does not work it
    // out again.
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange(TField* Sender) {
    // An emptied code is accepted without a search, and RazaoSocial keeps the name it had.
    if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) return;
    const Variant razao = BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_FORNECEDOR"), Sender->AsFloat());
    // Recusa does not return, so from here on razao holds a name. This also applies to rows added
    // by the load: an issuer's code that is not in the supplier table stops it here.
    if (VarIsNull(razao)) Recusa(QStringLiteral("Fornecedor não existe!"), QStringLiteral("Títulos"));
    // While the loader appends a title the row is already being inserted, so Edit is called only
    // when the table is in neither state.
    if (RxMTitulos->State() != dsEdit && RxMTitulos->State() != dsInsert) RxMTitulos->Edit();
    // Does not call this handler again, because it is attached to Fornecedor alone.
    RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(VarToStr(razao));
}

// ---- the automatic taxes

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
    // The general setting is only the first condition; the entry date must also have reached the
    // start date.
    vImpostoEntradaAutomatico = impostoEntradaAutomatico();
    if (vImpostoEntradaAutomatico) {
        vDataImpostoEntradaAutomatico = inicioImpostoEntradaAutomatico();
        // No start date counts as 0, which no entry date precedes, so the automatic taxes then
        // apply to them all.
        const TDateTime inicio = VarIsNull(vDataImpostoEntradaAutomatico) || !vDataImpostoEntradaAutomatico.isValid()
                                     ? 0
                                     : vDataImpostoEntradaAutomatico.toDouble();
        // An empty entry date also counts as 0, so while a start date exists the automatic taxes
        // stay off until the user fills the date in.
        const TDateTime entrada = edt_Data->IsEmpty() ? 0 : edt_Data->Date();
        // Compares whole days. With a start of 1 July at 08:00, an entry on 1 July at 00:00
        // already qualifies, while one on 30 June does not.
        if (std::floor(entrada) < std::floor(inicio)) vImpostoEntradaAutomatico = false;
    }
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
}

// DE always read-only; PARA and rates editable only while the user maps them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto() {
    // Covers the four PARA columns and the four rates together. When the taxes are automatic, a
    // value typed here would compete with the rule's, so these columns are locked. A new tax
    // column has to join this list to follow the switch.
    for (TcxGridColumn* c : {cxGrid1DBBandedTableView1CfopPara, cxGrid1DBBandedTableView1IcmsPara,
                             cxGrid1DBBandedTableView1IpiPara, cxGrid1DBBandedTableView1CofinsPara,
                             cxGrid1DBBandedTableViewAliqICMS, cxGrid1DBBandedTableViewALIQIPI,
                             cxGrid1DBBandedTableViewAliqPIS, cxGrid1DBBandedTableView1ColumnALQCOFINS})
        c->Options()->SetEditing(!vImpostoEntradaAutomatico);
    // These columns show what the XML declared, so they stay locked whichever way the flag goes.
    for (TcxGridColumn* c : {cxGrid1DBBandedTableView1CfopDe, cxGrid1DBBandedTableView1IcmsDe,
                             cxGrid1DBBandedTableView1IpiDe, cxGrid1DBBandedTableView1CofinsDe})
        c->Options()->SetEditing(false);
}

// ---- filled by the line mapping, the titles and the orders


} // namespace kaldo
