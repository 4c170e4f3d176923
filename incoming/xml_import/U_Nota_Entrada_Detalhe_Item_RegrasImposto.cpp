/*
 * Shows, in one modal window, the ICMS, IPI and PIS/COFINS import rules whose ids the caller
 * passes in. The constructor builds three side-by-side grids, three parameterised queries and, for
 * each grid, a list pairing row captions with query fields. ChamaTela stores the ids and opens the
 * window; its show event then runs the queries, sets number formats and copies each result into
 * its grid as caption/value rows. RegrasImpostoEntrada hands out one shared form, so the ids and
 * open queries stay in it from one call to the next.
 */
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/db/db.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Shared instance, filled on demand by RegrasImpostoEntrada and set back to null by the
// destructor.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// The descriptive columns turn stored codes into text: NATUREZA_ESTABELECIMENTO 2 reads
// 'Fabricante', and an unlisted or null code gives an empty string. DIFAL_FORMA_CALCULO differs,
// since anything but 'D', null included, reads as 'Base Única (Por Fora)'. The category is an
// inner join, so a rule without a matching category returns no row, while a missing NCM only
// leaves that column null.
const char* const kSqlIcms = R"(SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, CF.CODIGO_NCM,
       CASE R.NATUREZA_ESTABELECIMENTO WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante'
            WHEN 3 THEN 'Operador Logístico' WHEN 4 THEN 'Importador' ELSE '' END DESCRICAO_NATUREZA,
       CASE R.ENQUADRAMENTO_ESTABELECIMENTO WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional' ELSE '' END
         DESCRICAO_ENQUADRAMENTO,
       CASE WHEN R.DIFAL_FORMA_CALCULO = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END
         DESCRICAO_DIFAL_FORMA_CALCULO,
       0 SELECIONADO
  FROM KALDO_FIS.PARAMETRO_IMP_ENT_ICMS R
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL
 WHERE R.ID_PARAMETRO_IMP_ENT_ICMS = :id_parametro_imp_ent_icms)";

// The lateral subquery takes one supplier per entity, the one with the lowest CODIGO_FORNECEDOR,
// so an entity registered as several suppliers doesn't multiply the rule row. LEFT JOIN with ON
// TRUE keeps the rule when no supplier matches.
const char* const kSqlIpi = R"(SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, F.RAZAO_SOCIAL, F.CGC, CF.CODIGO_NCM
  FROM KALDO_FIS.PARAMETRO_IMP_ENT_IPI R
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN LATERAL (SELECT X.RAZAO_SOCIAL, X.CGC FROM KALDO_MAT.FORNECEDOR X WHERE X.ID_ENTIDADE = R.ID_ENTIDADE
                      ORDER BY X.CODIGO_FORNECEDOR LIMIT 1) F ON TRUE
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL
 WHERE R.ID_PARAMETRO_IMP_ENT_IPI = :id_parametro_imp_ent_ipi)";

// Uses the same single-supplier lookup as the IPI query. ENQUADRAMENTO_ESTABELECIMENTO has its own
// meanings here: 1 is 'Pessoa Jurídica', whereas in the ICMS query 1 is 'Consumidor'.
const char* const kSqlPisCofins = R"(SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, F.RAZAO_SOCIAL, F.CGC, CF.CODIGO_NCM,
       CASE R.ENQUADRAMENTO_ESTABELECIMENTO WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física'
            WHEN 3 THEN 'Consumidor Final' ELSE '' END DESCRICAO_ENQUADRAMENTO
  FROM KALDO_FIS.PARAMETRO_IMP_ENT_PISCOFINS R
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN LATERAL (SELECT X.RAZAO_SOCIAL, X.CGC FROM KALDO_MAT.FORNECEDOR X WHERE X.ID_ENTIDADE = R.ID_ENTIDADE
                      ORDER BY X.CODIGO_FORNECEDOR LIMIT 1) F ON TRUE
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL
 WHERE R.ID_PARAMETRO_IMP_ENT_PISCOFINS = :id_parametro_imp_ent_piscofins)";

using Linhas = QList<TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TLinhaRegra>;

// Builds a grid's row list: visible entries first, in the order given, which becomes the row order
// on screen, then hidden ones with an empty caption. Captions are decoded as UTF-8 because they
// hold accented letters; field names are plain ASCII.
Linhas Monta(std::initializer_list<std::pair<const char*, const char*>> visiveis,
             std::initializer_list<const char*> ocultos) {
    Linhas r;
    for (const auto& [caption, campo] : visiveis) r.append({QString::fromUtf8(caption), QString::fromLatin1(campo), true});
    for (const char* campo : ocultos) r.append({QString(), QString::fromLatin1(campo), false});
    return r;
}

// Gives the named fields thousands separators and two decimals, so 1234.5 shows as 1,234.50 under
// a locale with those separators. A name that is absent or not numeric fails the cast and is
// skipped. Call it once the query is open, when its fields exist.
void Formata(TQuery* q, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("#,0.00"));
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner)
    : TForm(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_RegrasImposto"));
    SetCaption(QStringLiteral("Regras de Impostos de Entrada"));
    SetPosition(poScreenCenter);
    SetClientWidth(1080);
    SetClientHeight(560);

    auto* rodape = Make<TPanel>(this, this, QStringLiteral("pnlRodape"));
    rodape->SetAlign(alBottom);
    rodape->SetHeight(41);
    rodape->SetBevelOuter(bvNone);
    rodape->SetCaption(QString());
    btnSair = Make<TButton>(this, rodape, QStringLiteral("btnSair"), {8, 8, 90, 25});
    btnSair->SetCaption(QStringLiteral("&Sair"));
    // The modal result ends ShowModal on a click, and SetCancel makes Esc act as that click.
    btnSair->SetModalResult(mrCancel);
    btnSair->SetCancel(true);

    int esquerda = 0;
    // Makes one group box with its grid and stores both through the reference parameters, which
    // are the form's own members. The left position is captured by reference, so successive calls
    // get 0, 400 and 800; the 400 only sets the order, as FormResize decides the widths.
    auto grupo = [&](const char* nome, const char* caption, const char* grade, TGroupBox*& g, TStringGrid*& s) {
        g = Make<TGroupBox>(this, this, QString::fromLatin1(nome));
        // Left to right in the order made: aligned controls keep the order of their lefts.
        g->SetLeft(esquerda);
        esquerda += 400;
        g->SetAlign(alLeft);
        g->SetCaption(QString::fromLatin1(caption));
        s = Make<TStringGrid>(this, g, QString::fromLatin1(grade));
        s->SetAlign(alClient);
        s->SetColCount(2);
        s->SetFixedCols(1);
        // With no fixed rows, row 0 is already a data row; the fixed column 0 holds the captions.
        s->SetFixedRows(0);
        s->SetDefaultRowHeight(18);
        s->SetColWidths(0, 140);
        s->SetColWidths(1, 170);
        // The option set leaves out goEditing, so the cells can't be typed into.
        s->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine});
    };
    grupo("grpICMS", " ICMS ", "vgICMS", grpICMS, vgICMS);
    grupo("grpIPI", " IPI ", "vgIPI", grpIPI, vgIPI);
    grupo("grpPISCOFINS", " PIS/COFINS ", "vgPISCOFINS", grpPISCOFINS, vgPISCOFINS);

    // Field names must match columns of kSqlIcms, because a name that isn't found just shows a
    // blank value. The hidden entries are raw codes and ids, most of them shown through a
    // description or NCM column instead.
    LinhasICMS = Monta(
        {{"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
         {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"}, {"UF Origem", "UF_ORIGEM"}, {"UF Destino", "UF_DESTINO"},
         {"Natureza", "DESCRICAO_NATUREZA"}, {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"}, {"NCM", "CODIGO_NCM"},
         {"Data Inicial", "DATA_INICIAL"}, {"Data Final", "DATA_FINAL"}, {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
         {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota", "ALIQUOTA"}, {"Redução", "ALIQUOTA_REDUCAO"},
         {"ST Interna", "PERC_ST_INTERNO"}, {"ST MVA", "PERC_ST_MVA"}, {"ST Redução", "PERC_ST_REDUCAO"},
         {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO"}, {"Usuário Criação", "USUARIO_CRIACAO"},
         {"Data Criação", "DATA_CRIACAO"}, {"Usuário Alteração", "USUARIO_ALTERACAO"},
         {"Data Alteração", "DATA_ALTERACAO"}, {"Alíquota Origem", "ALIQUOTA_ORIGEM"},
         {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO"}, {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL"},
         {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO"}},
        {"SELECIONADO", "NATUREZA_ESTABELECIMENTO", "ENQUADRAMENTO_ESTABELECIMENTO", "ID_CLASSIFICACAO_FISCAL"});
    // Fifteen visible entries and one hidden one, so the IPI grid gets 15 rows.
    LinhasIPI = Monta(
        {{"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
         {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"}, {"Fornecedor", "ID_ENTIDADE"}, {"CNPJ", "CGC"},
         {"Razão Social", "RAZAO_SOCIAL"}, {"NCM", "CODIGO_NCM"}, {"Data Inicial", "DATA_INICIAL"},
         {"Data Final", "DATA_FINAL"}, {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota", "ALIQUOTA"},
         {"Usuário Criação", "USUARIO_CRIACAO"}, {"Data Criação", "DATA_CRIACAO"},
         {"Usuário Alteração", "USUARIO_ALTERACAO"}, {"Data Alteração", "DATA_ALTERACAO"}},
        {"ID_CLASSIFICACAO_FISCAL"});
    LinhasPISCOFINS = Monta(
        {{"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
         {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"}, {"Fornecedor", "ID_ENTIDADE"}, {"CNPJ", "CGC"},
         {"Razão Social", "RAZAO_SOCIAL"}, {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"}, {"NCM", "CODIGO_NCM"},
         {"Data Inicial", "DATA_INICIAL"}, {"Data Final", "DATA_FINAL"}, {"Base de Crédito", "CODIGO_BASE_CREDITO"},
         {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"}, {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
         {"Alíquota PIS", "ALIQUOTA_PIS"}, {"Alíquota COFINS", "ALIQUOTA_COFINS"},
         {"Crédito Presumido", "CREDITO_PRESUMIDO"}, {"Usuário Criação", "USUARIO_CRIACAO"},
         {"Data Criação", "DATA_CRIACAO"}, {"Usuário Alteração", "USUARIO_ALTERACAO"},
         {"Data Alteração", "DATA_ALTERACAO"}},
        {"ENQUADRAMENTO_ESTABELECIMENTO", "ID_CLASSIFICACAO_FISCAL"});

    // The SQL is decoded as UTF-8 since some CASE texts carry accents. The form owns each query.
    auto consulta = [&](const char* nome, const char* sql) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("data_base"));
        q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    };
    Q_ICMS = consulta("Q_ICMS", kSqlIcms);
    Q_IPI = consulta("Q_IPI", kSqlIpi);
    Q_PISCOFINS = consulta("Q_PISCOFINS", kSqlPisCofins);

    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow);
    OnResize = Method(this, &TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize);
    // Sets the group widths once by hand, which needs all three groups to exist already.
    FormResize(this);
}

// Clears the shared pointer only if it refers to this object, so RegrasImpostoEntrada builds a new
// form next time instead of returning a destroyed one.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this) F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

// The ids must be stored before ShowModal, because FormShow reads them while the window opens. The
// call blocks until the user leaves the window.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double icms, double ipi, double piscofins) {
    vID_ParametroICMS = icms;
    vID_ParametroIPI = ipi;
    vID_ParametroPISCOFINS = piscofins;
    ShowModal();
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject*) {
    // The form is reused, so a query may still be open from the last showing; closing it first
    // makes Open run again with the new id. The parameter name must match the placeholder in the
    // SQL.
    Q_ICMS->Close();
    Q_ICMS->ParamByName(QStringLiteral("id_parametro_imp_ent_icms")).SetAsFloat(vID_ParametroICMS);
    Q_ICMS->Open();
    Formata(Q_ICMS, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO",
                     "ALIQUOTA_DIFERIMENTO", "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
    Q_IPI->Close();
    Q_IPI->ParamByName(QStringLiteral("id_parametro_imp_ent_ipi")).SetAsFloat(vID_ParametroIPI);
    Q_IPI->Open();
    Formata(Q_IPI, {"ALIQUOTA"});
    Q_PISCOFINS->Close();
    Q_PISCOFINS->ParamByName(QStringLiteral("id_parametro_imp_ent_piscofins")).SetAsFloat(vID_ParametroPISCOFINS);
    Q_PISCOFINS->Open();
    Formata(Q_PISCOFINS, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
    // Filling comes after Formata because the cells take DisplayText, which applies the display
    // format.
    Preenche(vgICMS, LinhasICMS, Q_ICMS);
    Preenche(vgIPI, LinhasIPI, Q_IPI);
    Preenche(vgPISCOFINS, LinhasPISCOFINS, Q_PISCOFINS);
}

// Writes one row per visible entry. Captions appear even if the query found no rule, leaving the
// value column blank.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Preenche(TStringGrid* grade, const QList<TLinhaRegra>& linhas, TQuery* q) {
    int n = 0;
    for (const TLinhaRegra& l : linhas) n += l.Visivel ? 1 : 0;
    grade->SetRowCount(n);
    // Counts grid rows apart from list positions, so a skipped hidden entry leaves no gap.
    int linha = 0;
    for (const TLinhaRegra& l : linhas) {
        if (!l.Visivel) continue;
        grade->SetCells(0, linha, l.Caption);
        TField* f = q->IsEmpty() ? nullptr : q->FindField(l.Campo);
        // Writing an empty string for a missing or null value also wipes what an earlier showing
        // left in the cell.
        grade->SetCells(1, linha, f && !f->IsNull() ? f->DisplayText() : QString());
        ++linha;
    }
}

// Splits the width equally after holding back 100 pixels: a Width() of 1080 gives 980 / 3 = 326
// per group, with integer division dropping the remainder.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject*) {
    const int largura = (Width() - 100) / 3;
    for (TGroupBox* g : {grpICMS, grpIPI, grpPISCOFINS}) g->SetWidth(largura);
}

// Creates the form on first use and returns the same one afterwards. Application owns it, so
// callers shouldn't delete it.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* RegrasImpostoEntrada() {
    if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(Application);
    return F_Nota_Entrada_Detalhe_Item_RegrasImposto;
}

} // namespace kaldo
