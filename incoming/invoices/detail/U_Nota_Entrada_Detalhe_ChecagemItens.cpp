// The checks of an incoming note's item before it is posted: the chain of
// Q_Item_Entrada's before-post event, the derivations the item editor also
// asks for, the warehouse and cost-distribution checks and the
// import-declaration check.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Regras.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Raised by Recusa and by the hand-written refusals of the post chain during automatic import, and
// written to the import log by the batch check of BeforePostItemEntrada.
const QString kMultiCTe = QStringLiteral("Multi CTe importado com inconsistências.");

// The casts fix the argument types whatever variant is bound, so a null material, quantity or unit
// still reaches the function with a definite type.
constexpr const char* kQuantidadeConvertida =
    "SELECT /*PRG #1754*/ KALDO_MAT_PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(CAST(:CODIGO_MATERIAL AS numeric), "
    "CAST(:QUANTIDADE_UND AS numeric), CAST(:UNIDADE_ENTRADA AS varchar)) QTDE";

// A row comes back only when the warehouse belongs to the company and also has a stock row for the
// material. A null ativo reads as 1, so only an explicit 0 marks the pair as deactivated.
constexpr const char* kAlmoxarifado = R"(SELECT /*PRG# 1707*/ A.Nome, COALESCE(E.ativo, 1) ativo
  FROM KALDO_MAT.v_Almoxarifado A, KALDO_MAT.estoque E
 WHERE E.codigo_almoxarifado = A.codigo_almoxarifado
   AND A.codigo_empresa = :codigo_empresa
   AND E.codigo_material = :codigo_material
   AND A.codigo_almoxarifado = :codigo_almoxarifado)";

// An aggregate without GROUP BY returns one row even when nothing matches, and COALESCE turns its
// null sums into 0. That is why Verifica_RateioItem reads the result without testing for an empty
// query.
constexpr const char* kRateio = R"(SELECT /*PRG #1754*/ COALESCE(SUM(VALOR), 0) VALOR, COALESCE(SUM(COALESCE(QUANTIDADE_OS_MANUTENCAO, 0)), 0) QUANTIDADE
  FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE codigo_material = :codigo_material AND codigo_almoxarifado = :codigo_almoxarifado
   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// Read twice for one post: by the post chain for the cost-distribution and import flags, and by
// BeforePostItemEntrada for ressarcimento_st. Null flags count as 0, that is, as switched off.
constexpr const char* kObjetoCustoCategoria = R"(SELECT /*PRG #1754*/ COALESCE(objeto_custo_item_nota_entrada, 0) objeto_custo_item_nota_entrada,
       COALESCE(importacao, 0) importacao, COALESCE(ressarcimento_st, 0) ressarcimento_st
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// The weight-loss flag of the return reason of the report item of this note with the item's material.
constexpr const char* kQuebraPeso = R"(SELECT /*PRG #1754*/ COALESCE(MD.QUEBRA_PESO, 0) QUEBRA_PESO
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA MD ON MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM LIMIT 1)";

// The note's report items whose order item ships loose.
constexpr const char* kItemPedidoBO = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L'
 LIMIT 1)";

// Serves two purposes: BeforePostItemEntrada takes the substitution flag from it, and the post
// chain uses an empty result to recognise an unknown code.
constexpr const char* kCstIcms = R"(SELECT /*PRG #1754*/ COALESCE(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO,
       COALESCE(SUBSTITUICAO_TRIBUTARIA, 0) SUBSTITUICAO_TRIBUTARIA
  FROM KALDO_FIS.Situacao_Tributaria WHERE CODIGO_SITUACAO_TRIBUTARIA = CAST(:CST AS varchar))";

// FieldByName raises when the dataset has no such field, so a column that may be absent has to be
// probed with FindField first, as is done for the brand and model codes.
TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
// A null field reads as 0 here. Tests such as N(...) == 0 therefore cover "not filled" as well as
// a typed zero; where the two must differ, use Vazio or IsNull.
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
// Null, an empty text and a text of blanks all count as empty, but a numeric 0 does not, because
// its text is "0".
bool Vazio(TDataSet* ds, const char* nome) { return F(ds, nome)->IsNull() || F(ds, nome)->AsString().trimmed().isEmpty(); }

// The query is handed back closed: the caller binds the parameters and then opens it. It lives as
// long as the returned pointer, so field values must be read before that goes out of scope.
std::unique_ptr<TQuery> Le(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Focus is a courtesy to the user and must not replace the refusal. A null or unfocusable control
// is skipped and a failing SetFocus is swallowed, so the caller still gets to its Abort.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Call this before Foca: a control on a hidden page cannot take the focus.
void MostraAba(TTabSheet* aba) {
    if (aba && aba->PageControl()) aba->PageControl()->SetActivePage(aba);
}

// A check marked for the automatic import: under it the fixed text is raised
// in place of the dialog.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    // The throw stands before the dialog so that an unattended import does not wait for a click,
    // and it carries a text to the importer, which the silent Abort would not.
    if (ImportacaoAutomatica) throw Exception(kMultiCTe);
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    // The focus moves after the dialog has closed, and before Abort, which leaves by exception and
    // skips whatever follows it.
    Foca(foco);
    Abort();
}

// The same check with the dialog shown whatever the import flag says.
[[noreturn]] void RecusaSempre(const QString& texto, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Foca(foco);
    Abort();
}

// Shortest decimal form with a decimal comma ("12", "7,5").
QString Numero(double v) { return FloatToStr(v); }

} // namespace

// Returns the warehouse's name, or an empty string after telling the user why the warehouse was
// refused. It does not abort by itself; the post chain tests for the empty name and does so.
QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material) {
    auto q = Le(kAlmoxarifado);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigo_empresa);
    q->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(codigo_material);
    q->ParamByName(QStringLiteral("codigo_almoxarifado")).SetAsFloat(codigo_almoxarifado);
    q->Open();
    // The query joins both conditions, so an empty result cannot tell a foreign company from a
    // missing stock row. The message therefore names both.
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: O almoxarifado ") + Numero(codigo_almoxarifado) + QStringLiteral(" não pertence a empresa ") +
                       Numero(codigo_empresa) + QStringLiteral(", ou não pertence ao material ") + Numero(codigo_material) +
                       QStringLiteral("! Por favor, verifique! "),
                   mtError, TMsgDlgButtons() << mbOK);
        return QString();
    }
    if (q->FieldByName(QStringLiteral("ativo"))->AsFloat() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Almoxarifado ") + Numero(codigo_almoxarifado) +
                       QStringLiteral(" desativado para o Material ") + Numero(codigo_material) +
                       QStringLiteral("! Verifique o cadastro de Materiais!"),
                   mtError, TMsgDlgButtons() << mbOK);
        return QString();
    }
    return q->FieldByName(QStringLiteral("Nome"))->AsString();
}

// Compares the cost objects recorded for the item with the item's net value and, where the note
// demands it, the work-order quantity with the item's quantity. False makes the post chain abort.
// A difference in value normally only warns and returns true; a difference in quantity returns
// false.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
    TDataSet* i = Q_Item_Entrada;
    TDataSet* n = Nota();
    TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
    TQuery* oc = ed ? ed->Q_Objeto_Custo_Empenho : nullptr;
    // The editor and its query are both tested for null before use, so without an open editor
    // query the keys come from the item itself.
    const bool aberto = oc && oc->Active();
    // The keys of the editor's open cost objects, else the item's.
    double material = N(i, "CODIGO_MATERIAL"), almoxarifado = N(i, "CODIGO_ALMOXARIFADO"), nota = N(i, "SEQUENCIAL_NOTA_ENTRADA");
    // The query's parameters hold the keys the shown cost objects were read with, which may differ
    // from the item's fields once those have been edited.
    if (aberto) {
        material = oc->ParamByName(QStringLiteral("codigo_material")).AsFloat();
        almoxarifado = oc->ParamByName(QStringLiteral("codigo_almoxarifado")).AsFloat();
        nota = oc->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    }
    auto q = Le(kRateio);
    q->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(material);
    q->ParamByName(QStringLiteral("codigo_almoxarifado")).SetAsFloat(almoxarifado);
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    q->Open();
    // Both amounts are compared as text in this mask, so they are first rounded to two decimals:
    // 100.001 and 100 give the same text and count as equal, while 100.01 does not.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString rateado = FormatFloat(mascara, q->FieldByName(QStringLiteral("VALOR"))->AsFloat());
    // An item without merchandise value has nothing to distribute, so it passes in either case.
    // The warning appears only when the editor has cost objects open for it.
    if (N(i, "valor_mercadoria") == 0) {
        if (aberto && !oc->IsEmpty())
            MessageDlg(QStringLiteral("O total do rateio custo ( ") + rateado + QStringLiteral(" ) não confere com o \rvalor da nota ( 0,00 ) !"),
                       mtWarning, TMsgDlgButtons() << mbOK);
        return true;
    }
    // Builds the amount the distribution must reach. For a total of 1000, a note discount of 50,
    // freight of 30, other expenses of 20, no VALOR_ICMS_ST and 15 retained, the result is 1000 -
    // 50 + 30 + 20 + 15 = 1015.
    double liquido = N(i, "VALOR_TOTAL");
    // The item's share of the discount is taken off only when the note has a discount and a
    // positive sum of products and services.
    if (N(n, "Descontos") > 0 && N(n, "Total_produtos") + N(n, "valor_servico") > 0) liquido -= N(i, "DESCONTO_NOTA");
    liquido += N(i, "VALOR_FRETE") + N(i, "DESPESAS_ACESSORIAS");
    // The retained tax is added only when VALOR_ICMS_ST is not positive, so the two amounts do not
    // both influence the expected value.
    if (N(i, "VALOR_ICMS_ST") <= 0) liquido += N(i, "VALOR_ICMS_ST_RETIDO");
    // A zero total gives an empty text, which differs from the formatted sum even when that is
    // zero, so such an item goes through the mismatch branch below.
    const QString esperado = N(i, "VALOR_TOTAL") == 0 ? QString() : FormatFloat(mascara, liquido);
    if (rateado != esperado) {
        // While the product mapping window is showing and the note was not generated from XML, the
        // mismatch refuses the post without a dialog; otherwise the user is warned and the post
        // goes on.
        if (F_Nota_Entrada_DE_PARA_Produtos && F_Nota_Entrada_DE_PARA_Produtos->Showing() && !NotaGeradaPorXml) return false;
        MessageDlg(QStringLiteral("O total do rateio custo ( ") + rateado + QStringLiteral(" ) não confere com o \rvalor da nota ( ") +
                       esperado + QStringLiteral(" ) !"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        return true;
    }
    const double os = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    // The work-order quantity matters only when the note demands a work order for direct
    // application and its SITUACAO is not "F". Equal quantities pass at once.
    if (N(i, "QUANTIDADE_CONVERSAO") == os || N(n, "EXIGE_OS_MNT_APLICACAO_DIRETA") != 1 || F(n, "SITUACAO")->AsString() == QLatin1String("F"))
        return true;
    MessageDlg(QStringLiteral("A quantidade ( ") + FloatToStr(os) +
                   QStringLiteral(" ) da ordem de serviço na distribuição não confere com a \rquantidade do item ( ") +
                   FloatToStr(N(i, "QUANTIDADE_CONVERSAO")) + QStringLiteral(" ) ! Por Favor verifique!"),
               mtError, TMsgDlgButtons() << mbOK);
    return false;
}

// Stops at the first import field that is missing, shows where it is and aborts the post. The
// editor must exist, because the table below takes its controls' addresses from it.
void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
    TDataSet* i = Q_Item_Entrada;
    TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
    // One row for each required field. The order of the rows is the order in which the user is
    // asked for them, so a new row also needs the right sub-tab flag and control.
    struct Checagem {
        const char* campo;
        bool zeroFalha;   // the value must also differ from 0
        bool valores;     // on the "Valores" sub-tab
        const char* texto;
        TDBEdit* foco;
    } checagens[] = {
        {"TIPO_DI", false, false, "Para nota de importação é necessário informar o Tipo DI!", ed->edtTIPO_DI},
        {"NUMERO_DI", false, false, "Para nota de importação é necessário informar o Número DI!", ed->edtNUMERO_DI},
        {"DATA_REGISTRO_DI", false, false, "Para nota de importação é necessário informar a Data Registro DI!", ed->edtDATA_REGISTRO_DI},
        {"ID_ENTIDADE_EXPORTADOR", false, false, "Código do exportador incorreto ou não informado!", ed->edtCODIGO_FORNECEDOR_EXPORTADOR},
        {"UF_DESEMBARACO", false, false, "Para nota de importação é necessário informar a UF Desembaraço!", ed->edtUF_DESEMBARACO},
        {"LOCAL_DESEMBARACO", false, false, "Para nota de importação é necessário informar o Local Desembaraço!", ed->edtLOCAL_DESEMBARACO},
        {"DATA_DESEMBARACO", false, false, "Para nota de importação é necessário informar a Data Desembaraco!", ed->edtDATA_DESEMBARACO},
        {"BASE_CALCULO_IMPORTACAO", true, true,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", ed->edtBASE_CALCULO_IMPORTACAO},
        {"DESPESAS_ADUANEIRAS", false, true, "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
         ed->edtDESPESAS_ADUANEIRAS},
        {"IOF", false, true, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", ed->edtIOF},
    };
    for (const Checagem& c : checagens) {
        // A blank value fails in every row, a zero only where zeroFalha is set:
        // BASE_CALCULO_IMPORTACAO = 0 is refused, whereas DESPESAS_ADUANEIRAS = 0 or IOF = 0
        // passes, since these need only be stated.
        if (!Vazio(i, c.campo) && !(c.zeroFalha && N(i, c.campo) == 0)) continue;
        MessageDlg(QString::fromUtf8(c.texto), mtWarning, TMsgDlgButtons() << mbOK);
        // The outer tab is shown first, then the sub-tab inside it, and the control is focused
        // last, when it can be visible.
        MostraAba(ed->TS_Importacao);
        MostraAba(c.valores ? ed->TabSheet11 : ed->TabSheet3);
        Foca(c.foco);
        Abort();
    }
}

// Fills the item's derived fields and checks batches and ICMS ST. It writes straight into the
// current record, so the dataset must be in edit or insert state, and it needs the item editor for
// its queries and controls. It may leave by Abort, in which case fields set by earlier steps keep
// their new values in the record buffer.
void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
    TDataSet* i = Q_Item_Entrada;
    TDataSet* n = Nota();
    TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
    // 1
    {
        auto q = Le(kQuantidadeConvertida);
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(F(i, "CODIGO_MATERIAL")->Value());
        q->ParamByName(QStringLiteral("QUANTIDADE_UND")).SetValue(F(i, "QUANTIDADE_UND")->Value());
        q->ParamByName(QStringLiteral("UNIDADE_ENTRADA")).SetValue(F(i, "UNIDADE_ENTRADA")->Value());
        q->Open();
        const double qtde = q->FieldByName(QStringLiteral("QTDE"))->AsFloat();
        // A positive converted quantity wins; otherwise the item's own conversion is used. If the
        // function returns 120 for 10 purchase units, QUANTIDADE becomes 120; if it returns 0 or
        // null, QUANTIDADE_CONVERSAO is taken.
        F(i, "QUANTIDADE")->SetAsFloat(qtde > 0 ? qtde : N(i, "QUANTIDADE_CONVERSAO"));
    }
    // 2
    if (F(i, "UTILIZA_LOTE_VALIDADE")->AsString() == QLatin1String("S") && i->State() == dsEdit && !ed->ClickAdiciona) {
        // Closing first makes Open run the query again with the new key instead of keeping the
        // rows of a previous item.
        ed->Q_TotalLote->Close();
        ed->Q_TotalLote->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(N(i, "SEQUENCIAL_ITEM_ENTRADA"));
        ed->Q_TotalLote->Open();
        // The batch sum is compared with the quantity in the purchase unit, not with the converted
        // one: 10 units against batches of 4 and 5 give 10 and 9 and are refused.
        if (N(i, "QUANTIDADE_UND") != ed->Q_TotalLote->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()) {
            if (!ImportacaoAutomatica) {
                MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, TMsgDlgButtons() << mbOK);
                if (i->State() == dsBrowse) i->Edit();
                Abort();
            }
            // Under automatic import this difference does not stop the item: it is logged when the
            // list form exists, and the remaining steps run.
            if (F_Nota_Entrada_Novo)
                F_Nota_Entrada_Novo->GravaLogErroMultiCTE(F_Nota_Entrada_Novo->ProtocoloEmImportacao(), kMultiCTe,
                                                          F_Nota_Entrada_Novo->TabelaEmImportacao());
        }
    }
    // 3
    if (i->FindField(QStringLiteral("CODIGO_MARCA_BEM")) && !Vazio(i, "CODIGO_MARCA_BEM"))
        F(i, "ID_MARCA_BEM")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"),
                                                        QStringLiteral("CODIGO_MARCA_BEM"), F(i, "CODIGO_MARCA_BEM")->Value()));
    // The brand has to be resolved before this point, because the model is looked up within
    // ID_MARCA_BEM; a model code used by two brands is thus taken from the right one.
    if (i->FindField(QStringLiteral("CODIGO_MODELO_BEM")) && !Vazio(i, "CODIGO_MODELO_BEM"))
        F(i, "ID_MODELO_BEM")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.MODELO_BEM"), QStringLiteral("ID_MODELO_BEM"),
                                                         QStringLiteral("CODIGO_MODELO_BEM"), F(i, "CODIGO_MODELO_BEM")->Value(),
                                                         QStringLiteral("ID_MARCA_BEM = ") + F(i, "ID_MARCA_BEM")->AsString()));
    // 4
    if (ed->controle_patrimonial == 1) {
        // An item that already has an asset code gets its code box and button disabled and greyed,
        // so the link cannot be changed from there.
        const bool semBem = Vazio(i, "CODIGO_BEM");
        ed->DBEdit29->SetEnabled(semBem);
        ed->b_bem->SetEnabled(semBem);
        ed->DBEdit29->SetColor(semBem ? clWindow : clMenu);
        if (!Vazio(i, "id_categoria_bem"))
            F(i, "calcular_depreciacao")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.CATEGORIA"), QStringLiteral("calcular_depreciacao"),
                                                                    QStringLiteral("id_categoria"), F(i, "id_categoria_bem")->Value()));
        // Without a CIAP to generate, the base is forced to zero, so an amount typed before the
        // option was switched off is not saved.
        if (N(i, "gerar_ciap_bem") == 0) F(i, "valor_base_ciap_bem")->SetAsFloat(0);
    }
    // 5
    auto cat = Le(kObjetoCustoCategoria);
    cat->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetValue(F(n, "SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    cat->Open();
    // A category that is not found is treated like one without ressarcimento_st. Only when that
    // flag is set is the whole ICMS ST step, its clearing of fields included, skipped.
    if (cat->IsEmpty() || cat->FieldByName(QStringLiteral("ressarcimento_st"))->AsFloat() == 0) {
        auto cst = Le(kCstIcms);
        cst->ParamByName(QStringLiteral("CST")).SetAsString(F(i, "CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        cst->Open();
        // An unknown tax code counts here as one without substitution. It is not refused at this
        // point; the post chain does that later.
        const bool st = !cst->IsEmpty() && cst->FieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA"))->AsFloat() == 1;
        // Does not return, because Abort raises; the code after a call may rely on the condition
        // having been met. The dialog appears under automatic import too.
        auto falta = [&](const QString& texto, TDBEdit* foco) {
            MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
            MostraAba(ed->TSICMSST);
            Foca(foco);
            Abort();
        };
        // Stricter than Vazio: a zero counts as missing as well, since a base, rate or value of 0
        // is no answer here.
        auto semValor = [&](const char* c) { return F(i, c)->IsNull() || N(i, c) == 0; };
        // The two branches keep one set of ST fields at a time: with substitution, base, rate and
        // value are required and the retained base and rates are reset; without it, the normal
        // base and rates are reset and the retained fields are checked by format.
        if (st) {
            if (semValor("BASE_CALCULO_ICMS_ST")) falta(QStringLiteral("Informe Base Calculo ICMS ST "), ed->edtBASE_CALCULO_ICMS_ST);
            if (semValor("ALIQUOTA_ICMS_ST")) falta(QStringLiteral("Informe Aliquota ICMS ST "), ed->edtALIQUOTA_ICMS_ST);
            if (semValor("VALOR_ICMS_ST")) falta(QStringLiteral("Informe Valor ICMS ST "), ed->edtVALOR_ICMS_ST);
            F(i, "FORMATO_ICMS_ST_RETIDO")->Clear();
            for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                F(i, c)->SetAsFloat(0);
        } else {
            // VALOR_ICMS_ST is left out of this reset because the following tests still depend on
            // what was entered there.
            for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) F(i, c)->SetAsFloat(0);
            const double formato = N(i, "FORMATO_ICMS_ST_RETIDO");
            // This must come before the next test: format 2 drops the entered value, and a null
            // becomes 0 so that the field is saved as a number.
            if (formato == 2 || F(i, "VALOR_ICMS_ST")->IsNull()) F(i, "VALOR_ICMS_ST")->SetAsFloat(0);
            // A value of 50 with no format chosen is refused; the same value with format 1 passes
            // here and goes on to the retained-value test below.
            if (N(i, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
                falta(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
                                     "Informar o Formato!"),
                      ed->edtFORMATO_ICMS_ST_RETIDO);
            // Only format 2 needs base and rate. When both are missing the focus goes to the base,
            // the first one to fill in.
            if (formato == 2 && (semValor("BASE_CALCULO_ICMS_ST_RETIDO") || semValor("ALIQUOTA_ICMS_ST_RETIDO")))
                falta(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                                     "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"),
                      semValor("BASE_CALCULO_ICMS_ST_RETIDO") ? ed->edtBASE_CALCULO_ICMS_ST_RETIDO : ed->edtALIQUOTA_ICMS_ST_RETIDO);
            // Both formats need the retained value, so with format 2 this is asked for once base
            // and rate are present.
            if ((formato == 1 || formato == 2) && semValor("VALOR_ICMS_ST_RETIDO"))
                falta(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o "
                                     "valor de ICMS ST!"),
                      ed->edtVALOR_ICMS_ST_RETIDO);
        }
    }
    // 6
    F(i, "SITUACAO_TRIBUTARIA_COFINS")->SetValue(F(i, "SITUACAO_TRIBUTARIA_PIS")->Value());
    // The percentage fields are the source and these copies are overwritten at each run, so a
    // value written directly to ALIQUOTA_PIS or ALIQUOTA_COFINS does not survive.
    F(i, "ALIQUOTA_PIS")->SetValue(F(i, "ALIQUOTA_PERCENTUAL_PIS")->Value());
    F(i, "ALIQUOTA_COFINS")->SetValue(F(i, "ALIQUOTA_PERCENTUAL_COFINS")->Value());
    // With an ICMS value highlighted on the supplier's invoice, the COFINS base keeps its own
    // value; otherwise it follows the PIS base.
    if (N(i, "VALOR_ICMS_DESTACADO_NFE") == 0) F(i, "BASE_CALCULO_COFINS")->SetValue(F(i, "BASE_CALCULO_PIS")->Value());
}

// Runs before the item is written. A plain return lets the post go on, while Abort or an exception
// cancels it. The steps depend on their order: values set by earlier ones are tested by later
// ones, and the first refusal ends the chain.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(TDataSet* ds) {
    TDataSet* i = ds;
    TDataSet* n = Nota();
    // 1: a tick, a marking or a row without material passes unchecked.
    TField* sel = F(i, "SELECIONADO");
    // Only an edited row whose SELECIONADO changed leaves here; a newly inserted row goes through
    // the checks even when it is ticked.
    if (!sel->IsNull() && sel->Value() != sel->OldValue() && i->State() == dsEdit) return;
    if (vSelecao || F(i, "CODIGO_MATERIAL")->IsNull()) return;
    TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
    // The checks below hand over and focus the editor's controls, so these have to show the
    // dataset that is being posted.
    if (ed->DS_Item->DataSet() != Q_Item_Entrada) ed->DS_Item->SetDataSet(Q_Item_Entrada);
    ed->AbreCategoria(N(n, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    const bool categoriaLida = !ed->Q_Categoria->IsEmpty();
    // Reads a category flag as 0 when no category was found, so the exemptions from the quantity
    // check below then do not apply.
    auto flag = [&](const char* c) { return categoriaLida ? ed->Q_Categoria->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0; };
    // 2
    if (N(i, "QUANTIDADE_UND") <= 0 && (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
        flag("NOTA_COMPLEMENTO") == 0 && flag("NOTA_TRANSFERENCIA_ICMS") == 0)
        Recusa(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
                              "conversão(Cadastro do Material) da unidade de medida informada!"),
               mtError, ed->DBEdit13);
    // 3
    if (F(n, "codigo_pais")->AsInteger() == 55) {
        // The operation code is validated only in interactive work; automatic import skips this
        // one check and runs the others of the block.
        if (!ImportacaoAutomatica && !ValidaCFOPEntrada(N(i, "CODIGO_NATUREZA_OPERACAO"))) Abort();
        // Both limits are themselves allowed: 0 and 100 pass, 100.01 and -0.01 are refused. A
        // blank percentage reads as 0 and passes.
        if (N(i, "ICMS_DIFERIDO") > 100) {
            if (ImportacaoAutomatica) throw Exception(kMultiCTe);
            Application->MessageBox(QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
                                    QStringLiteral("Atenção"), MB_ICONERROR | MB_OK);
            Abort();
        }
        if (N(i, "ICMS_DIFERIDO") < 0) {
            if (ImportacaoAutomatica) throw Exception(kMultiCTe);
            Application->MessageBox(
                QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                QStringLiteral("Atenção"), MB_ICONERROR | MB_OK);
            Abort();
        }
        if (!ValidaBaseCreditoPisCofins(ed->DBText14, N(i, "CODIGO_NATUREZA_OPERACAO"), N(i, "codigo_base_credito"))) Abort();
        if (!ValidaTipoCreditoPisCofins(ed->DBText15, N(i, "CODIGO_NATUREZA_OPERACAO"), N(i, "codigo_tipo_credito"))) Abort();
        // The checks are joined by ||, so they run in the written order, ICMS, IPI, PIS/COFINS,
        // then the supplier check, and the first failure skips the rest.
        if (!ValidaSituacaoTributariaICMS(F(i, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), true, ed->edtICMS, NFE_transferenciaICMS,
                                          ed->edtVALOR_ICMS_NFE, nullptr, F(n, "SEQUENCIAL_CATEGORIA_ENTRADA")->AsString(),
                                          flag("POSSUI_REGIME_ESPECIAL")) ||
            !ValidaSituacaoTributariaIPI(F(i, "SITUACAO_TRIBUTARIA_IPI")->AsString(), true, ed->edtIPI, ed->edtVALOR_IPI_NFE, nullptr) ||
            !ValidaSituacaoTributariaPisCofins(F(i, "SITUACAO_TRIBUTARIA_PIS")->AsString(), true, ed->edtALIQUOTA_PERCENTUAL_PIS,
                                               ed->edtVALOR_PIS_NFE, ed->edtALIQUOTA_PERCENTUAL_COFINS, ed->edtVALOR_COFINS_NFE,
                                               nullptr, nullptr) ||
            !ValidaPisCofinsPessoaFisica(F(i, "SITUACAO_TRIBUTARIA_PIS")->AsString(), N(n, "codigo_fornecedor")))
            Abort();
    }
    // 4
    if (!ed->validaSomaParcelaCIAPBem()) Abort();
    // 5
    if (i->State() == dsEdit) ed->atualizaDadosBemPatrimonio();
    else if (i->State() == dsInsert) ed->GerarBem();
    // 6
    if (F(i, "UF_DESEMBARACO")->AsString() == QLatin1String("EX")) {
        if (ImportacaoAutomatica) throw Exception(kMultiCTe);
        MessageDlg(QStringLiteral("UF do desembaraço deve ser diferente de EX!"), mtWarning, TMsgDlgButtons() << mbOK);
        MostraAba(ed->TS_Importacao);
        Foca(ed->edtUF_DESEMBARACO);
        Abort();
    }
    // 7
    ed->MainTable = Q_Item_Entrada;
    ed->Valor_Unitario(this);
    ed->verifica_situacao(F(i, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), F(i, "SITUACAO_TRIBUTARIA_IPI")->AsString(),
                          F(i, "SITUACAO_TRIBUTARIA_PIS")->AsString(), false, {});
    // 8
    auto cat = Le(kObjetoCustoCategoria);
    // The query stays open after this step because the import check further down reads another
    // flag from the same row.
    cat->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetValue(F(n, "SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    cat->Open();
    const bool temCategoria = !cat->IsEmpty();
    // The distribution is checked when either the category or the item's direct application calls
    // for it. The && keeps Verifica_RateioItem, and with it its dialogs, from running for other
    // items.
    if (((temCategoria && cat->FieldByName(QStringLiteral("objeto_custo_item_nota_entrada"))->AsFloat() == 1) ||
         N(i, "APLICACAO_DIRETA") == 1) &&
        !Verifica_RateioItem()) {
        if (i->State() == dsBrowse) i->Edit();
        Abort();
    }
    // 9
    if (Vazio(i, "CODIGO_AGREGADO")) {
        // Removing the code must also remove what was derived from it, or the item would keep the
        // description and key of the former asset.
        F(i, "DESC_AGREGADO")->SetAsString(QString());
        F(i, "ID_AGREGADO")->Clear();
    } else {
        ed->Q_Bem->Close();
        ed->Q_Bem->ParamByName(QStringLiteral("CODIGO_BEM")).SetValue(F(i, "CODIGO_AGREGADO")->Value());
        ed->Q_Bem->Open();
        if (!ed->Q_Bem->IsEmpty()) {
            F(i, "DESC_AGREGADO")->SetValue(ed->Q_Bem->FieldByName(QStringLiteral("DESCRICAO"))->Value());
            F(i, "ID_AGREGADO")->SetValue(ed->Q_Bem->FieldByName(QStringLiteral("ID_BEM"))->Value());
        }
    }
    // 10
    if (temCategoria && cat->FieldByName(QStringLiteral("importacao"))->AsFloat() == 1) validaDadosImportacao();
    // 11
    if (N(i, "VALOR_UNITARIO") < 0)
        Recusa(QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não "
                              "está maior que o Total de Produtos/Serviços!"),
               mtWarning);
    // 12
    BeforePostItemEntrada();
    // 13
    quebraPeso = 0;
    // quebraPeso is reset just before, so the flag of the previously posted item cannot affect
    // this one. It stays 0 when the note needs no occurrence report.
    if (solicita_boletim_ocorrencia == 1) {
        auto q = Le(kQuebraPeso);
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(F(i, "CODIGO_MATERIAL")->Value());
        q->Open();
        if (q->IsEmpty()) Recusa(QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "), mtError);
        // The quantity check further down reads this member: a return for weight loss is exempt
        // from stating a number of boxes.
        quebraPeso = q->FieldByName(QStringLiteral("QUEBRA_PESO"))->AsInteger();
    }
    // 14
    if (N(i, "GERAR_CIAP_BEM") != 1) {
        F(i, "valor_original_ciap_bem")->SetAsFloat(0);
    } else if (ed->controle_patrimonial == 1) {
        const QString op = ed->vOperacaoControlePatrimonial;
        // Operations "A" and "R" start from the full amount, so the original value is copied from
        // the base. For "T" the user has to state it, and it is checked against the base.
        if (op == QLatin1String("A") || op == QLatin1String("R")) {
            F(i, "VALOR_ORIGINAL_CIAP_BEM")->SetValue(F(i, "VALOR_BASE_CIAP_BEM")->Value());
        } else if (op == QLatin1String("T")) {
            if (N(i, "VALOR_ORIGINAL_CIAP_BEM") == 0) Recusa(QStringLiteral("Por Favor Informe o Valor Original do CIAP!"), mtError);
            // With 36 instalments, a base of 900 and an original of 1200 pass, while a base of
            // 1200 with an original of 1200 is refused. From 48 instalments on, the two are not
            // compared.
            if (N(i, "NUMERO_PARCELA_CIAP_BEM") < 48 && !(N(i, "VALOR_BASE_CIAP_BEM") < N(i, "VALOR_ORIGINAL_CIAP_BEM"))) {
                // Resetting the value makes the next attempt stop at the test above until a new
                // original value is entered.
                F(i, "VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
                Recusa(QStringLiteral("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é "
                                      "menor que 48. Por Favor Verifique!"),
                       mtError);
            }
        }
    }
    // 15
    if (N(i, "IMPRIME_OBS_LIVROS") == 1) {
        // Only blank fields are refused; a stated 0 is accepted for a rate or base that does not
        // apply.
        for (const char* c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
            if (Vazio(i, c))
                RecusaSempre(QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente "
                                            "ao ICMS da nota do fornecedor!"),
                             mtError);
    }
    // 16
    if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
        // The number of boxes is required by default. With vInformarQtdeAuxMovEstoque at 1 it is
        // required only if the note has a loose-shipped report item; the query looks at the whole
        // note, so one such item makes it obligatory for the others too.
        bool exige = true;
        if (vInformarQtdeAuxMovEstoque == 1) {
            auto q = Le(kItemPedidoBO);
            q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
            q->Open();
            exige = !q->IsEmpty();
        }
        if (exige && N(i, "QUANTIDADE_CAIXA") <= 0)
            RecusaSempre(solicita_boletim_ocorrencia == 1
                             ? QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução "
                                              "informado neste Item do B.O. não estiver configurado como Quebra de Peso! ")
                             : QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"),
                         mtError);
    }
    // 17
    // The note's own company: the list's company box may stand on "all".
    const double empresa = N(n, "CODIGO_EMPRESA");
    const QString nome = ValidaAlmoxarifado(N(i, "CODIGO_ALMOXARIFADO"), empresa, N(i, "CODIGO_MATERIAL"));
    F(i, "NOME_ALMOXARIFADO")->SetAsString(nome);
    // ValidaAlmoxarifado has already explained the refusal, so the post ends without a second
    // message.
    if (nome.isEmpty()) Abort();
    // 18
    const int intermediador = ed->rgTipoIntermediador->ItemIndex();
    // The type comes from the editor's radio group, not from the record. With nothing selected the
    // index is -1 and the intermediary is not required.
    if ((intermediador == 1 || intermediador == 2) && F(i, "IMPORT_ID_ENTIDADE_INTER")->IsNull()) {
        MessageDlg(QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Foca(ed->DBIntermediador);
        Abort();
    }
    // 19
    if (vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (N(i, "SEQUENCIAL_NOTA_SAIDA") == 0)
            RecusaSempre(QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                                        "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"),
                         mtError, ed->edtNOTA_REMESSA);
    } else {
        // When the category does not record returns against a shipment note, a link left from
        // before is removed instead of being saved.
        F(i, "SEQUENCIAL_NOTA_SAIDA")->Clear();
    }
    // 20
    TField* cfop = F(i, "CODIGO_NATUREZA_OPERACAO");
    TField* dief = F(i, "operacao_st_dief");
    // A new row has no old value, so it counts as 0 and a first non-zero operation code is seen as
    // a change.
    const double cfopAntes = VarIsNull(cfop->OldValue()) ? 0 : cfop->OldValue().toDouble();
    // The derived operation is recalculated only if the operation code changed and the user did
    // not alter the field in this same edit; a manual choice thus wins over the calculation.
    if (cfopAntes != cfop->AsFloat() && dief->Value() == dief->OldValue())
        dief->SetValue(OperacaoStDief(QStringLiteral("'DE','FE'"), N(i, "valor_icms_st") + N(i, "valor_icms_st_retido"), cfop->AsFloat()));
    // 21
    if (!Vazio(i, "CODIGO_SITUACAO_TRIBUTARIA")) {
        // Here an unknown code is refused, unlike in BeforePostItemEntrada, which has already run.
        // A blank code skips the step.
        auto q = Le(kCstIcms);
        q->ParamByName(QStringLiteral("CST")).SetAsString(F(i, "CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        q->Open();
        if (q->IsEmpty()) Recusa(QStringLiteral("Código Situação Tributária ICMS inválido!"), mtError);
        // A code with a reduction type above 0 needs a rate: REDUCAO_ICMS blank or 0 is refused,
        // while 33.33 passes.
        if (q->FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO"))->AsFloat() > 0 && N(i, "REDUCAO_ICMS") == 0)
            Recusa(QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
                                  "Redução."),
                   mtError, ed->edtREDUCAO_ICMS);
    }
    // 22
    if (F(n, "FORMA_CALCULO_DIFAL")->AsString() == QLatin1String("D") && N(i, "DIFERENCIAL_ALIQUOTA") > 0 &&
        (F(i, "ALIQUOTA_ICMS_INTERNO")->IsNull() || N(i, "ALIQUOTA_ICMS_INTERNO") <= 0))
        Recusa(QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial "
                              "de Alíquota."),
               mtError, ed->edtALIQUOTA_ICMS_INTERNO);
}

} // namespace kaldo
