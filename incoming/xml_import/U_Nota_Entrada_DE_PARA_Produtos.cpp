/*
 * Shows an imported NF-e or CT-e and lets the user map the issuer's product and tax codes to the
 * company's own. The source dialog reaches it through a registered factory that loads the XML and
 * runs ExecutaWS, which checks the document and takes out both tax ids; FormShow later reads the
 * rest and looks up the issuer in the database. The constructor builds the datasets first, then
 * the controls bound to them. The screen goes on reading the dialog's company, document type, key
 * and HTTP client, so the dialog has to stay open.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_Leitura.h"
#include "incoming/xml_import/U_Relatorio_Divergencia_XML.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDate>
#include <QDomElement>
#include <QRegularExpression>

namespace kaldo {

using namespace vcl;

namespace U_Nota_Entrada_DE_PARA_Produtos {
// Written by FormShow as NFe or CTe and read through NFe(). It lies outside the class, so all
// instances share it and the last show with a document decides its value.
QString TipoDocumentoXML;
bool ParametroCteGravado = false;
} // namespace U_Nota_Entrada_DE_PARA_Produtos

using U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML;

// Set by the constructor to the newest screen, and cleared by the destructor or FormDestroy only
// when it still points at the screen going away.
TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace {

// The source dialog sends an NF-e 2.00 or CT-e 1.04 to this screen.
const bool kRegistradaNoDialogo = [] {
    // Assigned during static initialisation, so the dialog can make this screen without knowing
    // its class; the bool exists just to run the lambda. CNPJDestinatario of the returned struct
    // stays blank, because ExecutaWS writes the recipient to the dialog itself.
    CriaTelaPrimeiraVersaoXML() = [](TComponent* owner, const QString& xml, const QString& chave) {
        auto* t = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(owner);
        try {
            t->SetChaveNFe(chave.trimmed());
            t->XMLDocument1->SetActive(false);
            t->XMLDocument1->XML().clear();
            t->XMLDocument1->XML() << xml;
            t->ExecutaWS();
        } catch (...) {
            // ExecutaWS throws on a document of the wrong type. The caller then gets no
            // TTelaMapeamento and has nothing to release, so the form is freed here before the
            // exception goes on.
            t->Free();
            throw;
        }
        TTelaMapeamento m;
        m.form = t;
        // CNPJEmitente is copied, so it has to be read after ExecutaWS has filled it. The two
        // callbacks hold the raw pointer t and must not be called once Libera has run.
        m.CNPJEmitente = t->CNPJEmitente;
        m.SetFornecedor = [t](double f) { t->codigo_fornecedor = f; };
        m.Libera = [t] { t->Free(); };
        return m;
    };
    return true;
}();

} // namespace

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One field of an in-memory table. tamanho is the length of a string field and 0 for the other
// types; a null caption or formato leaves that property of the field as CreateDataSet made it.
struct TCampo {
    const char* nome;
    TFieldType tipo;
    int tamanho;
    const char* caption;
    const char* formato;
};

// Layout of both RxMemoryData and RxMemoryDataAux. Names ending in De hold the document's side and
// those in Para the mapped side, so captions such as Código and DE repeat and the grid bands tell
// them apart. The fields from AliquotaIPI on have no caption because CriaTela makes no column for
// them.
const std::initializer_list<TCampo> kCamposItens = {
    {"ProdutoDe", ftString, 20, "Código", nullptr},
    {"ProdutoDescricao", ftString, 40, "Descrição", nullptr},
    {"ProdutoQtde", ftFloat, 0, "Qtde", "#,###,##0.00"},
    {"ProdutoUnitario", ftFloat, 0, "Unitário", "###,###,###,##0.00"},
    {"ProdutoValor", ftFloat, 0, "Valor", "###,###,###,##0.00"},
    {"UnidadeMedida", ftString, 20, "Und", nullptr},
    {"ProdutoPara", ftString, 20, "Código", nullptr},
    {"DescricaoProdutoPara", ftString, 40, "Descrição", nullptr},
    {"UnidadeMaterial", ftString, 20, "Und", nullptr},
    {"FatorConversao", ftFloat, 0, "Fator", nullptr},
    {"QuantidadeConvertida", ftFloat, 0, "Quantidade", "#,0.000"},
    {"AplicacaoDireta", ftInteger, 0, "Ap.D", nullptr},
    {"CodigoAlmoxarifado", ftFloat, 0, "Almox", nullptr},
    {"CfopDe", ftString, 20, "DE", nullptr},
    {"CfopPara", ftString, 20, "PARA", nullptr},
    {"IcmsDe", ftString, 20, "DE", nullptr},
    {"IcmsPara", ftString, 20, "PARA", nullptr},
    {"IpiDe", ftString, 20, "DE", nullptr},
    {"IpiPara", ftString, 20, "PARA", nullptr},
    {"CofinsDe", ftString, 20, "DE", nullptr},
    {"CofinsPara", ftString, 20, "PARA", nullptr},
    {"AliquotaIPI", ftFloat, 0, nullptr, nullptr},
    {"AliquotaIcms", ftFloat, 0, nullptr, nullptr},
    {"ReducaoIcms", ftFloat, 0, nullptr, nullptr},
    {"AliquotaPis", ftFloat, 0, nullptr, nullptr},
    {"AliquotaCofins", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoIcms", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoIcmsST", ftFloat, 0, nullptr, nullptr},
    {"AliquotaIcmsST", ftFloat, 0, nullptr, nullptr},
    {"ValorIcmsST", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoIPI", ftFloat, 0, nullptr, nullptr},
    {"ValorIPI", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoPIS", ftFloat, 0, nullptr, nullptr},
    {"BaseCalculoCofins", ftFloat, 0, nullptr, nullptr},
    {"ValorPIS", ftFloat, 0, nullptr, nullptr},
    {"ValorCofins", ftFloat, 0, nullptr, nullptr},
    {"DescontoItem", ftFloat, 0, nullptr, nullptr},
    {"ValorFrete", ftFloat, 0, nullptr, nullptr},
    {"DespesasAcessorias", ftFloat, 0, nullptr, nullptr},
    {"ValorIcms", ftFloat, 0, nullptr, nullptr},
};

const std::initializer_list<TCampo> kCamposTitulos = {
    {"Fornecedor", ftFloat, 0, "Fornecedor", nullptr},
    {"RazaoSocial", ftString, 100, "Razão Social", nullptr},
    {"NumeroDuplicata", ftString, 7, "Duplicata", nullptr},
    {"Valor", ftFloat, 0, "Valor", ",0.00"},
    {"Sequencial", ftInteger, 0, "Parcela", nullptr},
    {"DataVencimento", ftDate, 0, "Data Vencimento", nullptr},
    {"Aprovado", ftInteger, 0, "Aprovado", nullptr},
};

// Nota is numeric, so LeDocumentosRelacionados has to convert it, while DataEmissao and Valor are
// kept as text and do not suit sums or date comparisons.
const std::initializer_list<TCampo> kCamposDocumentos = {
    {"Nota", ftFloat, 0, "Nota", nullptr},
    {"DataEmissao", ftString, 100, "Data Emissão", nullptr},
    {"especie", ftString, 7, "Espécie", nullptr},
    {"serie", ftString, 19, "Série", nullptr},
    {"chaveacesso", ftString, 44, "Chave Acesso", nullptr},
    {"Mod", ftString, 20, "Modelo", nullptr},
    {"Valor", ftString, 20, "Valor", nullptr},
};

// Only declares the fields; they come into being at CreateDataSet in Reabre. A second call on the
// same table would declare the names again, so CriaDatasets calls it once per table and later
// shows go through Reabre alone.
void DefineCampos(TRxMemoryData* t, std::initializer_list<TCampo> campos) {
    for (const TCampo& c : campos) t->FieldDefs().Add(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
}

// Reopens empty (the fields and their handlers stay), captions and formats on the fields.
void Reabre(TRxMemoryData* t, std::initializer_list<TCampo> campos) {
    if (t->Active()) {
        t->EmptyTable();
        return;
    }
    t->CreateDataSet();
    for (const TCampo& c : campos) {
        TField* f = t->FindField(QString::fromLatin1(c.nome));
        if (!f) continue;
        if (c.caption) f->SetDisplayLabel(S(c.caption));
        if (c.formato)
            if (auto* n = dynamic_cast<TNumericField*>(f)) n->SetDisplayFormat(QString::fromLatin1(c.formato));
    }
}

const char* const kSqlParametrosMateriais = R"(SELECT codigo_tipo_ligacao, codigo_grupo_tensao
  FROM KALDO_MAT.PARAMETRO_MATERIAIS
 WHERE codigo_empresa = :codigo_empresa)";

const char* const kSqlBuscaNfe = R"(SELECT id_nota_fiscal, tipo_documento, sequencial_nota, especie, serie, numero_documento, data_emissao
  FROM KALDO_NFE.NOTA_FISCAL
 WHERE chave_Acesso = :chave_acesso
   AND codigo_empresa = :codigo_empresa)";

// The joins are inner, so a divergence whose SEFAZ code has no row in DIVERGENCIAS_SEFAZ is left
// out of the report. The date is compared for equality with the value B_NovoClick binds, today
// without a time of day.
const char* const kSqlDivergencia = R"(SELECT X.DATA_IMPORTACAO, X.USUARIO_IMPORTACAO, X.CHAVE_NFE, X.CODIGO_EMPRESA, X.CODIGO_RETORNO_SEFAZ,
       S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL
  FROM KALDO_MAT.DIVERGENCIA_XML X, KALDO_MAT.DIVERGENCIAS_SEFAZ S, KALDO_FIS.EMPRESA E
 WHERE X.CODIGO_RETORNO_SEFAZ = S.CODIGO_RETORNO_SEFAZ
   AND X.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   AND X.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND X.DATA_IMPORTACAO = :DATA_IMPORTACAO)";

// The issuer; the condition is one of two fixed texts, the value bound.
const char* const kSqlEmitente = R"(SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR
  FROM KALDO_VEN.ENTIDADE E
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE 1 = 1
 %1
 ORDER BY E.ID_ENTIDADE, F.CODIGO_FORNECEDOR)";

// Turns 05/03/2024 into 5 March 2024 at midnight; text in another form, 2024-03-05 for example, or
// an impossible day such as 31/02/2024 gives 0. UTC is used because every day has a midnight
// there, which a local zone with daylight saving does not ensure.
TDateTime DataTexto(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC)) : 0;
}

} // namespace

// The order of the calls matters: CriaDatasets makes the tables, queries and data sources,
// CriaTela binds grids and field handlers to them, and the report needs Q_Divergencia. xml_ owns
// the document and XMLDocument1 is a plain alias of it, valid as long as the form lives.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner)
    : TF_DetailGrid5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos"));
    F_Nota_Entrada_DE_PARA_Produtos = this;
    SetCaption(QStringLiteral("Importação de XML"));
    SetClientWidth(1004);
    SetClientHeight(700);
    SetWindowState(wsMaximized);
    XMLDocument1 = xml_.get();
    B_Novo->SetCaption(QStringLiteral("&Imprimir Divergencias"));
    B_Novo->SetVisible(false);
    Novo1->SetVisible(false);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick);
    Novo1->OnClick = [this](TObject*) { B_Novo->Click(); };
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick);
    CriaDatasets();
    CriaTela();
    const TRelatorioDivergenciaXML relatorio = MontaRelatorioDivergenciaXML(this, Q_Divergencia);
    ppRDivergencia = relatorio.ppRDivergencia;
    ppImage1 = relatorio.ppImage1;
    ppLabelUsuario = relatorio.ppLabelUsuario;
    ppRDivergencia->BeforePrint = [this](TReportBody*) { ppRDivergenciaBeforePrint(ppRDivergencia); };
    LigaTitulos();
    LigaGravacao();
    LigaEscrita();
    OnCreate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::FormShow);
    OnDestroy = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::FormDestroy);
}

// If a second screen was created after this one, the global already points at that one and is left
// alone.
TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
    if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

// Queries get only their SQL here and stay closed. Code that uses one closes it, binds the
// parameters and opens it again, as FormShow does with Q_ParametrosMateriais.
void TF_Nota_Entrada_DE_PARA_Produtos::CriaDatasets() {
    auto tabela = [&](const char* nome, std::initializer_list<TCampo> campos) {
        auto* t = Make<TRxMemoryData>(this, QString::fromLatin1(nome));
        DefineCampos(t, campos);
        Reabre(t, campos);
        return t;
    };
    RxMemoryData = tabela("RxMemoryData", kCamposItens);
    RxMemoryDataAux = tabela("RxMemoryDataAux", kCamposItens);
    RxMTitulos = tabela("RxMTitulos", kCamposTitulos);
    RxMemoryDocRelacionados = tabela("RxMemoryDocRelacionados", kCamposDocumentos);

    auto consulta = [&](const char* nome, const char* sql) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    };
    Q_ParametrosMateriais = consulta("Q_ParametrosMateriais", kSqlParametrosMateriais);
    Q_BuscaNfe = consulta("Q_BuscaNfe", kSqlBuscaNfe);
    Q_Divergencia = consulta("Q_Divergencia", kSqlDivergencia);
    q_CategoriaEntrada = consulta("q_CategoriaEntrada", R"(SELECT *
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)");
    Q_Almoxarifado = consulta("Q_Almoxarifado", R"(SELECT A.CODIGO_ALMOXARIFADO, A.NOME
  FROM KALDO_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY A.CODIGO_ALMOXARIFADO)");
    // This query and the next three map a code of the document to the company's code under one
    // entry category, so a category has to be known first. Its parameter is called
    // SEQUENCIAL_CATEGORIA_ENTRADA here and for ICMS, but CODIGO_CATEGORIA_ENTRADA for IPI and
    // PIS/COFINS, although all four compare it with a column SEQUENCIAL_CATEGORIA_ENTRADA.
    Q_NatOperacao = consulta("Q_NatOperacao", R"(SELECT CODIGO_NATUREZA_OPERACAO_PARA
  FROM KALDO_MAT.DEPARA_NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)");
    Q_STIcmsPara = consulta("Q_STIcmsPara", R"(SELECT CODIGO_ST_PARA
  FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA
 WHERE CODIGO_ST_DE = :CODIGO_ST_DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)");
    Q_IPIPara = consulta("Q_IPIPara", R"(SELECT CODIGO_SITUACAO_IPI_PARA
  FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA)");
    Q_PISCofinsPara = consulta("Q_PISCofinsPara", R"(SELECT CODIGO_ST_PIS_COFINS_PARA
  FROM KALDO_MAT.DEPARA_ST_PIS_COFINS
 WHERE CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA)");
    // The supplier is found through a scalar subquery on its tax id, so CGC has to match one
    // FORNECEDOR row at most; with two the database raises an error. With none, no material is
    // returned.
    Q_MaterialFornecedor = consulta("Q_MaterialFornecedor", R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
   AND MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC))");
    Q_BuscaParametroImport = consulta("Q_BuscaParametroImport", R"(SELECT P.*
  FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P
 WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL))");
    // Only the parameter is put in upper case, so this finds rows whose stored description is
    // already in upper case. Q_BuscaParametroImport folds both sides and does not join MATERIAL.
    Q_parametros_cte = consulta("Q_parametros_cte", R"(SELECT t.*, m.nome
  FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE t
  JOIN KALDO_MAT.MATERIAL m ON m.codigo_material = t.codigo_material
 WHERE t.sequencial_categoria_entrada = :sequencial_categoria_entrada
   AND t.material_Descricao_de = UPPER(:material_descricao_de))");
    // The orders to list are not parameters: they are read from the rows of CLAUSULA_IN with CHAVE
    // 0, whose CARACTER holds year and number joined, as in 2024/15. Those rows have to be in
    // place before the query is opened, and without them the result is empty.
    qryItensCompra = consulta("qryItensCompra", R"(SELECT OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, IC.CODIGO_MATERIAL,
       MA.NOME DESCRICAO_MATERIAL, IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.VALOR_TOTAL
  FROM KALDO_MAT.ORDEM_COMPRA OC
  JOIN KALDO_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA
                               AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
  JOIN KALDO_MAT.V_MATERIAL MA ON MA.CODIGO_MATERIAL = IC.CODIGO_MATERIAL
 WHERE OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY ORDEM_COMPRA, IC.CODIGO_MATERIAL)");

    auto fonte = [&](const char* nome, TDataSet* ds) {
        auto* d = Make<TDataSource>(this, QString::fromLatin1(nome));
        d->SetDataSet(ds);
        return d;
    };
    DS_RxMemoryData = fonte("DS_RxMemoryData", RxMemoryData);
    DS_RxMTitulos = fonte("DS_RxMTitulos", RxMTitulos);
    DS_RxMemoryDocRelacionados = fonte("DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
    DS_qryItensCompra = fonte("DS_qryItensCompra", qryItensCompra);
}

// Builds the screen from top to bottom: header panel, pages of lines, then titles and referenced
// documents. It runs once, from the constructor, after CriaDatasets, because the column captions
// and the handlers at the end need fields that already exist. What differs between NF-e and CT-e
// is set later, in FormShow.
void TF_Nota_Entrada_DE_PARA_Produtos::CriaTela() {
    Panel_Dados = Make<TPanel>(this, this, QStringLiteral("Panel_Dados"));
    Panel_Dados->SetAlign(alTop);
    Panel_Dados->SetHeight(96);
    Panel_Dados->SetCaption(QString());
    auto rotulo = [&](const char* nome, const char* texto, TBounds r) {
        auto* l = Make<TLabel>(this, Panel_Dados, QString::fromLatin1(nome), r);
        l->SetCaption(S(texto));
        return l;
    };
    Label1 = rotulo("Label1", "Nota Entrada", {8, 6, 80, 13});
    L_Documento = rotulo("L_Documento", "", {8, 21, 110, 16});
    Label3 = rotulo("Label3", "Remetente", {124, 6, 80, 13});
    L_Remetente = rotulo("L_Remetente", "", {124, 21, 300, 16});
    Label5 = rotulo("Label5", "Valor", {432, 6, 60, 13});
    L_Valor = rotulo("L_Valor", "", {432, 21, 110, 16});
    for (TLabel* l : {L_Documento, L_Remetente, L_Valor}) l->Font()->SetStyle({fsBold});
    Label2 = rotulo("Label2", "Ordem Compra", {560, 6, 90, 13});
    Memo_OrdemCompra = Make<TMemo>(this, Panel_Dados, QStringLiteral("Memo_OrdemCompra"), {560, 21, 150, 66});
    Memo_OrdemCompra->SetReadOnly(true);
    B_OrdemCompra = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("B_OrdemCompra"), {714, 21, 23, 22});
    B_OrdemCompra->SetCaption(QStringLiteral("..."));
    B_LimpaOC = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("B_LimpaOC"), {714, 45, 23, 22});
    B_LimpaOC->SetCaption(QStringLiteral("X"));
    B_LimpaOC->SetHint(QStringLiteral("Limpar"));
    B_LimpaOC->SetShowHint(true);
    Label4 = rotulo("Label4", "Data Entrada", {8, 46, 90, 13});
    edt_Data = Make<TDateEdit>(this, Panel_Dados, QStringLiteral("edt_Data"), {8, 61, 100, 21});
    Label6 = rotulo("Label6", "Data Emissão", {116, 46, 90, 13});
    edt_DataEmi = Make<TDateEdit>(this, Panel_Dados, QStringLiteral("edt_DataEmi"), {116, 61, 100, 21});
    Label7 = rotulo("Label7", "Categoria de Entrada", {224, 46, 130, 13});
    edt_CategoriaEntrada = Make<TEdit>(this, Panel_Dados, QStringLiteral("edt_CategoriaEntrada"), {224, 61, 60, 21});
    b_Pesquisa = Make<TSpeedButton>(this, Panel_Dados, QStringLiteral("b_Pesquisa"), {286, 61, 23, 21});
    b_Pesquisa->SetCaption(QStringLiteral("..."));
    lblCategoria = rotulo("lblCategoria", "", {314, 65, 150, 13});
    btnPreview = Make<TBitBtn>(this, Panel_Dados, QStringLiteral("btnPreview"), {470, 59, 75, 25});
    btnPreview->SetCaption(QStringLiteral("&DANFE"));
    FirstTabField = edt_Data;

    pgcItens = Make<TPageControl>(this, this, QStringLiteral("pgcItens"));
    // Controls aligned alTop are stacked by their Top, so the page control is placed at 97, one
    // below the 96 high panel, before it is aligned; otherwise it could end up above the header.
    pgcItens->SetTop(Panel_Dados->Height() + 1);
    pgcItens->SetAlign(alTop);
    pgcItens->SetHeight(347);
    auto aba = [&](const char* nome, const char* caption) {
        auto* t = Make<TTabSheet>(this, pgcItens, QString::fromLatin1(nome));
        t->SetPageControl(pgcItens);
        t->SetCaption(S(caption));
        return t;
    };
    tsItensNota = aba("tsItensNota", "Itens Nota");
    tsItensCompra = aba("tsItensCompra", "Itens Compra");

    // The lines in their five bands.
    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(tsItensNota);
    cxGrid1->SetAlign(alClient);
    auto* v = cxGrid1DBBandedTableView1 = cxGrid1->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGrid1DBBandedTableView1"));
    v->DataController()->SetDataSource(DS_RxMemoryData);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // The position in this list is the band index the column table below uses: 0 is Itens, 3 is
    // ICMS. A band added in the middle shifts the indexes after it.
    for (const char* banda : {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"}) v->Bands()->Add()->SetCaption(S(banda));
    struct TColuna {
        const char* campo;
        int banda, largura;
        bool editavel;
    };
    for (const TColuna& c : std::initializer_list<TColuna>{
             {"ProdutoDe", 0, 60, false},          {"ProdutoDescricao", 0, 170, false},
             {"ProdutoQtde", 0, 60, false},        {"ProdutoUnitario", 0, 65, false},
             {"ProdutoValor", 0, 70, false},       {"UnidadeMedida", 0, 35, true},
             {"ProdutoPara", 1, 60, true},         {"DescricaoProdutoPara", 1, 170, false},
             {"UnidadeMaterial", 1, 40, true},     {"FatorConversao", 1, 50, true},
             {"QuantidadeConvertida", 1, 75, false}, {"AplicacaoDireta", 1, 35, false},
             {"CodigoAlmoxarifado", 1, 45, true},  {"CfopDe", 2, 40, false},
             {"CfopPara", 2, 45, true},            {"IcmsDe", 3, 40, false},
             {"IcmsPara", 3, 45, true},            {"IpiDe", 4, 40, false},
             {"IpiPara", 4, 45, true},             {"CofinsDe", 5, 40, false},
             {"CofinsPara", 5, 45, true}}) {
        auto* col = static_cast<TcxGridBandedColumn*>(
            v->CreateColumn(QStringLiteral("cxGrid1DBBandedTableView1") + QString::fromLatin1(c.campo)));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        if (TField* f = RxMemoryData->FindField(QString::fromLatin1(c.campo))) col->SetCaption(f->DisplayLabel());
        col->SetWidth(c.largura);
        col->Position()->SetBandIndex(c.banda);
        col->Options()->SetEditing(c.editavel);
    }
    // These columns get a button inside the cell, and their clicks arrive at one handler that
    // tells them apart by the field name. A name listed here must also be in the column table
    // above, because the column found is used directly. The name is captured by value, since the
    // loop variable is gone when the click comes.
    for (const char* nome : {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara", "CodigoAlmoxarifado",
                             "UnidadeMaterial"}) {
        auto* p = v->GetColumnByFieldName(QString::fromLatin1(nome))->SetPropertiesClass<TcxButtonEditProperties>();
        const QString f = QString::fromLatin1(nome);
        p->OnButtonClick = [this, f](TObject*, int) { cxGrid1ColunaButtonClick(f); };
    }
    v->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1KeyDown);

    // Shared by the three plain grids. vista is a reference to the form's own member, filled
    // before the columns are added; column names are put together from the grid's name, as in
    // cxGrid2DBTableView1Valor. Cell editing is left at its default, and the callers switch it off
    // where the data is for display only.
    auto grade = [&](TWinControl* pai, const char* nome, TDataSource* ds, TcxGridDBTableView*& vista,
                     std::initializer_list<std::tuple<const char*, const char*, int>> colunas) {
        auto* g = new TcxGrid(this);
        g->SetName(QString::fromLatin1(nome));
        g->SetParent(pai);
        g->SetAlign(alClient);
        vista = g->CreateView<TcxGridDBTableView>(QString::fromLatin1(nome) + QStringLiteral("DBTableView1"));
        vista->DataController()->SetDataSource(ds);
        vista->OptionsView()->SetGroupByBox(false);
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
    grdItensCompra = grade(tsItensCompra, "grdItensCompra", DS_qryItensCompra, grdItensCompraDBTableView1,
                           {{"ORDEM_COMPRA", "Ordem Compra", 90},
                            {"CODIGO_MATERIAL", "Código Material", 95},
                            {"DESCRICAO_MATERIAL", "Descrição", 280},
                            {"QUANTIDADE", "Qtde Compra", 85},
                            {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60},
                            {"VALOR_UNITARIO", "Valor Unitário", 95},
                            {"VALOR_TOTAL", "Valor Total", 95}});
    grdItensCompraDBTableView1->OptionsData()->SetEditing(false);

    pnlInferior = Make<TPanel>(this, this, QStringLiteral("pnlInferior"));
    pnlInferior->SetAlign(alClient);
    pnlInferior->SetBevelOuter(bvNone);
    pnlInferior->SetCaption(QString());
    grpTitulos = Make<TGroupBox>(this, pnlInferior, QStringLiteral("grpTitulos"));
    grpTitulos->SetCaption(QStringLiteral("Títulos a Pagar"));
    grpTitulos->SetAlign(alLeft);
    grpTitulos->SetWidth(580);
    pTituloPagar = Make<TPanel>(this, grpTitulos, QStringLiteral("pTituloPagar"));
    pTituloPagar->SetAlign(alRight);
    pTituloPagar->SetWidth(96);
    pTituloPagar->SetBevelOuter(bvNone);
    pTituloPagar->SetCaption(QString());
    sbInserirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbInserirTitulo"), {4, 4, 88, 24});
    sbInserirTitulo->SetCaption(QStringLiteral("Inclui Titulo"));
    sbExcluirTitulo = Make<TSpeedButton>(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"), {4, 32, 88, 24});
    sbExcluirTitulo->SetCaption(QStringLiteral("Exclui Titulo"));
    cxGrid2 = grade(grpTitulos, "cxGrid2", DS_RxMTitulos, cxGrid2DBTableView1,
                    {{"Fornecedor", "Fornecedor", 65},
                     {"RazaoSocial", "Razão Social", 125},
                     {"NumeroDuplicata", "Duplicata", 60},
                     {"Valor", "Valor", 70},
                     {"Sequencial", "Parcela", 45},
                     {"DataVencimento", "Data Vencimento", 95},
                     {"Aprovado", "Aprovado", 50}});
    cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Aprovado"))->SetVisible(false);
    cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("RazaoSocial"))->Options()->SetEditing(false);
    cxGrid2->SetPopupMenu(PopupMenu2);
    grpDocReferenciados = Make<TGroupBox>(this, pnlInferior, QStringLiteral("grpDocReferenciados"));
    grpDocReferenciados->SetCaption(QStringLiteral("Documentos Referenciados"));
    grpDocReferenciados->SetAlign(alClient);
    cxGrid3 = grade(grpDocReferenciados, "cxGrid3", DS_RxMemoryDocRelacionados, cxGrid3DBTableView1,
                    {{"Nota", "Nota", 60},
                     {"DataEmissao", "Data Emissão", 80},
                     {"especie", "Espécie", 50},
                     {"serie", "Série", 40},
                     {"chaveacesso", "Chave Acesso", 290},
                     {"Mod", "Modelo", 50},
                     {"Valor", "Valor", 70}});
    cxGrid3DBTableView1->OptionsData()->SetEditing(false);

    auto campo = [&](const char* nome) { return RxMemoryData->FieldByName(QString::fromLatin1(nome)); };
    // These handlers hang on the dataset fields and not on the grid, so they also run when code
    // assigns a value, not just when the user types. OnValidate runs before the new value is
    // accepted and can refuse it by raising an exception; OnChange runs after. IpiPara has both,
    // in that order.
    campo("CfopPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate);
    campo("IcmsPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate);
    campo("IpiPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate);
    campo("IpiPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaChange);
    campo("CofinsPara")->OnValidate = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate);
    campo("ProdutoPara")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataProdutoParaChange);
    campo("FatorConversao")->OnChange = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange);

    edt_CategoriaEntrada->OnExit = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit);
    edt_CategoriaEntrada->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaKeyDown);
    b_Pesquisa->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick);
    btnPreview->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick);
    B_OrdemCompra->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick);
    B_LimpaOC->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick);
}

// Confere stays false until FormShow is nearly done, so a first show that returns or aborts early
// leaves it false.
void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    Confere = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormDestroy(TObject*) {
    if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

// Meaningful once FormShow has set TipoDocumentoXML; code that runs earlier, such as ExecutaWS,
// asks OrigemCTe instead.
bool TF_Nota_Entrada_DE_PARA_Produtos::NFe() const { return TipoDocumentoXML == QLatin1String("NFe"); }

namespace {

// The screen takes its context from the dialog instead of keeping a copy. Without an open dialog
// this throws, so the callers need no null check of their own.
TF_Dados_XML_Novo& Origem() {
    if (!F_Dados_XML_Novo) throw Exception(QStringLiteral("Tela de origem do XML não está aberta."));
    return *F_Dados_XML_Novo;
}

// Index 0 is the NF-e; any other index counts as CT-e, including -1, which a radio group has when
// nothing is selected.
bool OrigemCTe() { return Origem().RGPTIPO->ItemIndex() != 0; }

} // namespace

// Opens the XML and checks that its root agrees with the type chosen in the dialog: nfeProc for an
// NF-e, cteProc for a CT-e. A bare NFe root, without the processing envelope, is refused. The
// factory relies on this call for CNPJEmitente, so it has to run before the form is handed over.
void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
    XMLDocument1->SetActive(true);
    const QDomElement raiz = XMLDocument1->DocumentElement();
    const bool cte = OrigemCTe();
    const QDomElement inf = cte ? InfCteXML(raiz) : InfNFeXML(raiz);
    if (raiz.localName() != (cte ? QLatin1String("cteProc") : QLatin1String("nfeProc")) || inf.isNull())
        throw Exception(cte ? QStringLiteral("O XML informado não é um CT-e processado (cteProc).")
                            : QStringLiteral("O XML informado não é uma NF-e processada (nfeProc)."));
    QString destinatario = TextoXML(inf, QStringLiteral("dest/CNPJ"));
    if (destinatario.isEmpty()) destinatario = TextoXML(inf, QStringLiteral("dest/CPF"));
    Origem().FCNPJDestinatario = destinatario;
    CNPJEmitente = TextoXML(inf, QStringLiteral("emit/CNPJ"));
}

// Fills the screen in numbered steps whose order counts. The document type is settled first
// because later steps branch on it, the fields are read before they are shown, and the issuer is
// resolved before the titles are loaded. The tables are emptied on the way, so showing the form
// again starts afresh. An exception or Abort leaves the remaining steps undone.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
    // 1
    TF_DetailGrid5::FormShow(Sender);
    // The tax code mappings depend on the category, so one left from an earlier show must not stay
    // in the field.
    edt_CategoriaEntrada->SetText(QString());
    // A screen shown without a document (only its existence is looked at) reads nothing.
    if (!XMLDocument1->Active()) return;
    // 2
    TipoDocumentoXML = OrigemCTe() ? QStringLiteral("CTe") : QStringLiteral("NFe");
    const bool nfe = NFe();
    pgcItens->SetHeight(nfe ? 347 : 135);
    pTituloPagar->SetVisible(!nfe);
    // 3
    q_CategoriaEntrada->Close();
    Q_Almoxarifado->Close();
    Reabre(RxMemoryData, kCamposItens);
    Q_ParametrosMateriais->Close();
    Q_ParametrosMateriais->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Origem().codEmpresa);
    Q_ParametrosMateriais->Open();
    pgcItens->SetActivePage(tsItensNota);
    // 4
    const TDocumentoXML d = LeDocumentoXML(XMLDocument1->DocumentElement(), nfe);
    ChaveAcessoNFe = d.ChaveAcessoNFe;
    DataEmissao = d.DataEmissao;
    NumeroNota = d.NumeroNota;
    Serie = d.Serie;
    Especie = d.Especie;
    DespesasAcessorias = d.DespesasAcessorias;
    ValorTotal = d.ValorTotal;
    Descontos = d.Descontos;
    TotalProdutos = d.TotalProdutos;
    // For an NF-e valorServico is left untouched, so its value has a meaning for a CT-e only.
    if (!nfe) valorServico = d.valorServico;
    ValorIPINota = d.ValorIPINota;
    ValorFrete = d.ValorFrete;
    SubstituicaoICMS = d.SubstituicaoICMS;
    // 5
    for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview})
        c->SetVisible(nfe);
    tsItensCompra->SetTabVisible(nfe);
    grpDocReferenciados->SetVisible(!nfe);
    // 6
    {
        // A code other than 0 was set through SetFornecedor, or by an earlier show, and picks that
        // supplier. Otherwise the issuer's CNPJ is searched, which finds the entity even if it is
        // not registered as a supplier, because FORNECEDOR is joined with LEFT JOIN.
        const bool porFornecedor = codigo_fornecedor != 0;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlEmitente)
                            .arg(porFornecedor ? QStringLiteral("AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                                               : QStringLiteral("AND E.CPF_CNPJ = :CNPJ")));
        if (porFornecedor)
            q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codigo_fornecedor);
        else
            q.ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJEmitente);
        q.Open();
        if (q.IsEmpty()) {
            vcl::MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), MB_ICONINFORMATION);
            // The user has already seen the message, and Abort raises the silent exception, so
            // steps 7 to 12 do not run.
            Abort();
        }
        // codFornec receives the entity id, while the supplier code goes to codigo_fornecedor; the
        // two are different keys. Several rows can match and the first counts, which the ORDER BY
        // makes the one with the lowest entity id. An entity without a supplier row gives a null
        // code, read as 0, so the next show searches by CNPJ again.
        codFornec = q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
        codigo_fornecedor = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        UF = q.FieldByName(QStringLiteral("UF"))->AsString();
        NomeEmitente = q.FieldByName(QStringLiteral("NOME"))->AsString();
        L_Remetente->SetCaption(NomeEmitente);
    }
    // 7
    if (DataEmissao != QLatin1String("//")) {
        // A date taken from the document cannot be edited. Two bare slashes mean that the document
        // gave none, and then the field is cleared and opened for typing.
        edt_DataEmi->SetDate(DataTexto(DataEmissao));
        edt_DataEmi->SetEnabled(false);
    } else {
        edt_DataEmi->Clear();
        edt_DataEmi->SetEnabled(true);
    }
    // 8
    L_Documento->SetCaption(NumeroNota);
    L_Valor->SetCaption(ValorTotal);
    // 9
    PesoBruto = d.PesoBruto;
    PesoLiquido = d.PesoLiquido;
    EspVol = d.EspVol;
    PlacaTransporte = d.PlacaTransporte;
    UFTransportadora = d.UFTransportadora;
    // 10
    Reabre(RxMTitulos, kCamposTitulos);
    // Called once the issuer and the totals are known and RxMTitulos is empty, so that titles of
    // an earlier show do not stay.
    CarregaTitulosIniciais();
    // 11
    if (!nfe) LeDocumentosRelacionados();
    // 12
    Confere = true;
    // Driven unattended the screen is not on view: no focus to move.
    if (!Showing()) return;
    // If the document supplied the issue date, step 7 disabled that field, CanFocus is false and
    // the cursor goes to the entry date. Without a date, the issue date is the first thing to fill
    // in.
    if (edt_DataEmi->CanFocus())
        edt_DataEmi->SetFocus();
    else if (edt_Data->CanFocus())
        edt_Data->SetFocus();
}

// Lists what a CT-e refers to, one row for each document; FormShow calls it for a CT-e only, since
// it reads the CT-e part of the tree. A document other than an NF-e is described in the XML,
// whereas an NF-e is given by its key and completed from the database.
void TF_Nota_Entrada_DE_PARA_Produtos::LeDocumentosRelacionados() {
    Reabre(RxMemoryDocRelacionados, kCamposDocumentos);
    TRxMemoryData* r = RxMemoryDocRelacionados;
    auto f = [&](const char* nome) { return r->FieldByName(QString::fromLatin1(nome)); };
    for (const TDocumentoRelacionadoXML& d : DocumentosRelacionadosXML(InfCteXML(XMLDocument1->DocumentElement()))) {
        r->Append();
        f("chaveacesso")->SetAsString(d.Chave);
        if (!d.NFe) {
            f("DataEmissao")->SetAsString(d.DataEmissao);
            f("serie")->SetAsString(d.Serie);
            if (!d.Nota.isEmpty()) {
                bool ok = false;
                const double nota = d.Nota.toDouble(&ok);
                if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(d.Nota));
                f("Nota")->SetAsFloat(nota);
            }
            f("Mod")->SetAsString(d.Mod);
            f("Valor")->SetAsString(d.Valor);
            f("especie")->SetAsString(d.Especie);
        } else {
            // An NF-e of the company's own, found by its key.
            Q_BuscaNfe->Close();
            Q_BuscaNfe->ParamByName(QStringLiteral("chave_acesso")).SetAsString(d.Chave);
            Q_BuscaNfe->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Origem().codEmpresa);
            Q_BuscaNfe->Open();
            // With no match the row is still posted, showing the key, kind and model alone. Valor
            // is not filled in for an NF-e in either case.
            if (!Q_BuscaNfe->IsEmpty()) {
                f("DataEmissao")->SetAsString(Q_BuscaNfe->FieldByName(QStringLiteral("data_emissao"))->AsString());
                f("serie")->SetAsString(Q_BuscaNfe->FieldByName(QStringLiteral("serie"))->AsString());
                f("Nota")->SetAsFloat(Q_BuscaNfe->FieldByName(QStringLiteral("numero_documento"))->AsFloat());
            }
            f("especie")->SetAsString(d.Especie);
            f("Mod")->SetAsString(d.Mod);
        }
        r->Post();
    }
}

// A key of 44 digits only: the source dialog's field may hold a file or
// folder path, which must never become part of the request or the file name.
void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick(TObject*) {
    TF_Dados_XML_Novo& o = Origem();
    const QString chave = o.edt_ChaveAcesso->Text().trimmed();
    static const QRegularExpression k44(QStringLiteral("^[0-9]{44}$"));
    if (!k44.match(chave).hasMatch()) {
        MessageDlg(QStringLiteral("O DANFE só pode ser visto de uma nota importada pela chave de acesso."), mtInformation,
                   mbOKOnly);
        Abort();
    }
    // The dialog's own HTTP client is passed on with its server address. MostraDanfeNotaEntrada
    // tests the key again and throws; the test above gives the user a plain message before it
    // comes to that.
    MostraDanfeNotaEntrada(*o.IdHTTP1, o.ServidorDocumentos, chave);
}

void TF_Nota_Entrada_DE_PARA_Produtos::ppRDivergenciaBeforePrint(TObject*) {
    PreparaRelatorioDivergenciaXML({ppRDivergencia, ppImage1, ppLabelUsuario});
}

// The query behind the report is opened again at each click, so divergences recorded since the
// last preview appear. Date() has no time part, which matches the equality test in
// kSqlDivergencia.
void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick(TObject*) {
    Q_Divergencia->Close();
    Q_Divergencia->ParamByName(QStringLiteral("Codigo_Empresa")).SetValue(Origem().codEmpresa);
    Q_Divergencia->ParamByName(QStringLiteral("Data_Importacao")).SetAsDateTime(Date());
    Q_Divergencia->Open();
    // The smart pointer disposes of the preview form through TFormFree when the method ends, also
    // if Execute throws.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(this));
    preview->Execute(ppRDivergencia);
}

} // namespace kaldo
