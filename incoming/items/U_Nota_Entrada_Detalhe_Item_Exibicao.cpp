// The item editor on show: the whole screen rebuilt from the item row, the
// note row, the category and the configuration, in a fixed order (later
// steps override earlier ones), undoing what a previous item locked.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

constexpr TColor kCorBordaInativa = static_cast<TColor>(0x8000000B);

// A null dataset or a missing field reads as 0, the same as a stored 0. Flag tests such as
// Num(...) == 1 therefore treat an absent column as switched off instead of failing.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// Same tolerance as Num: a null dataset or an absent field gives an empty string, so comparisons
// with a letter such as "R" are simply false.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// A configuration entry that comes back null counts as 0, so the options tested here with == 1 are
// off until they are set.
int Config(const char* nome) {
    const Variant v = BuscaConfiguracao(QString::fromLatin1(nome));
    return VarIsNull(v) ? 0 : v.toInt();
}

// Keeps the enabled state and the background in step. A plain SetEnabled elsewhere leaves the
// colour of the last Liga call in place, and ReadOnly is not touched here.
void Liga(TWinControl* c, bool liga) {
    c->SetEnabled(liga);
    c->SetColor(liga ? clWindow : clMenu);
}

// COALESCE turns a null flag into 0. A category that is not found gives no row at all, which is
// why FormShow tests IsEmpty before reading either flag.
constexpr const char* kCategoriaItem = R"(SELECT /*PRG #1757*/ COALESCE(objeto_custo_item_nota_entrada, 0) objeto_custo_item_nota_entrada,
       COALESCE(utiliza_quantidade_caixa, 0) utiliza_quantidade_caixa
  FROM KALDO_MAT.categoria_nota_entrada WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)";
// Selects a constant because only the existence of a row matters; the caller looks at nothing but
// IsEmpty.
constexpr const char* kOcorrencias = "SELECT /*PRG #1757*/ 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// The order items of the note's occurrence reports that ship loose, as the invoice screen's item check reads them.
constexpr const char* kItensPedidoBO = R"(SELECT /*PRG #1757*/ BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM, BI.SEQUENCIAL_PEDIDO, BI.SEQUENCIAL_PRODUTO,
       BI.QUANTIDADE
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L'
 ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM)";
constexpr const char* kTipoMaterial = "SELECT /*PRG #1757*/ TIPO_MATERIAL FROM KALDO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL";
constexpr const char* kCategoriaBem = "SELECT /*PRG #1757*/ COALESCE(taxa_depreciacao, 0) taxa_depreciacao, vida_util"
                                      " FROM KALDO_FIS.categoria WHERE id_categoria = :id_categoria";
constexpr const char* kParcelasCiap = "SELECT /*PRG #1757*/ NUMERO_PARCELA_CIAP_BEM FROM KALDO_MAT.item_entrada"
                                      " WHERE sequencial_item_entrada = :sequencial_item_entrada";

// Opens a query with one parameter and hands ownership to the caller. Used inside an expression,
// as in Le(...)->IsEmpty(), the query lives until that full expression ends, so its answer must be
// taken out by value there and no field pointer kept.
std::unique_ptr<TQuery> Le(const char* sql, const char* parametro, double valor) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    q->Open();
    return q;
}

} // namespace

// Works through numbered steps that lean on each other: values are read into members first, then
// tabs, locks and focus are set, and the handlers that react to the finished state run last.
// Before moving a step, check which later one sets the same control again; DBEdit1, DBEdit19 and
// Panel1 are each set in several places.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender) {
    // Stays true for the whole rebuild, so code reached from here can tell a change made by the
    // show from one made by the user.
    EmExibicao = true;
    // The destructor lowers the flag on every way out, including an exception thrown by a query or
    // a handler below. Without it a failed show would leave the editor marked as still showing.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{EmExibicao};
    TDataSet* i = MainTable;
    TDataSet* n = Cabecalho;
    auto campo = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    const QString situacao = Texto(n, "SITUACAO").left(1);
    // aberta and fechada are not opposites. Situations C and R are neither: step 5 does not unlock
    // their controls and step 37 does not lock them. An empty situation counts as open.
    const bool aberta = situacao != QLatin1String("C") && situacao != QLatin1String("F") && situacao != QLatin1String("O") &&
                        situacao != QLatin1String("R");
    const bool fechada = situacao == QLatin1String("F") || situacao == QLatin1String("O");
    const bool editando = i->State() == dsEdit;
    const bool novo = i->State() == dsInsert;
    const int pais = PaisEmpresa();
    const double chaveNota = Num(n, "SEQUENCIAL_NOTA_ENTRADA");
    // Both keys are read once, before any query is reopened, and serve as parameters for the
    // detail queries further down. An item without a key yet gives 0.
    const double chaveItem = Num(i, "SEQUENCIAL_ITEM_ENTRADA");
    const double categoria = Num(n, "SEQUENCIAL_CATEGORIA_ENTRADA");
    // 1
    ValorUnitarioAntigo = Num(i, "VALOR_UNITARIO");
    Q_FormatoICMSSTRetido->Close();
    Q_FormatoICMSSTRetido->Open();
    // 2
    executaVerificaSituacao = false;
    // This is only the starting value; step 3 may lower it, and step 45 settles it together with
    // the look of DBTxtQdtEstoque.
    vCalculaQtdeEstoque = true;
    V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
    V_CodigoSituacaoTributaria.clear();
    // 3: without order items on the note's occurrence report the stock quantity is typed.
    bool itensPedido = true;
    if (FlagNota(Contexto.vInformarQtdeAuxMovEstoque) == 1) {
        // The query runs only when the flag is 1. In all other cases itensPedido keeps its initial
        // true, and step 45 then takes its calculated branch.
        itensPedido = !Le(kItensPedidoBO, "SEQUENCIAL_NOTA_ENTRADA", chaveNota)->IsEmpty();
        if (!itensPedido) vCalculaQtdeEstoque = false;
    }
    // 4, 5
    if (Num(n, "IMPORTADA") == 1 && aberta) {
        // Both panels are locked first and three fields are then reopened one by one. The reverse
        // order would lock those three again along with their panels.
        HabilitaControles(pnlCodigo, false);
        HabilitaControles(pnlValores, false);
        DBLookupComboBox1->SetEnabled(true);
        DBLookupComboBox1->SetReadOnly(false);
        for (TDBEdit* e : {DBEdit19, DBEdit15}) {
            e->SetEnabled(true);
            e->SetReadOnly(false);
        }
    } else if (aberta) {
        // Reached only by open notes that are not imported. It gives back the containers and menu
        // entries that step 37 takes away when a closed note's item is shown.
        for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, pnlCodigo, pnlValores, DBLCBFormatoICMSST})
            HabilitaControles(c, true);
        MenuItem1->SetEnabled(true);
        MenuItem2->SetEnabled(true);
    }
    // 6
    const bool brasil = pais != 5860;
    for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) c->SetVisible(brasil);
    // With the check boxes above hidden, the remaining label and edit move up by 51 pixels (68 to
    // 17, 64 to 13) and the group shrinks from 89 to 45.
    Label10->SetTop(brasil ? 68 : 17);
    DBEdit10->SetTop(brasil ? 64 : 13);
    GroupBox2->SetHeight(brasil ? 89 : 45);
    for (TTabSheet* t : {TabSheet10, TSICMSST, TabSheet12, TabSheet13, TabSheet14}) t->SetTabVisible(brasil);
    TabIVA->SetTabVisible(!brasil);
    TabSheet10->SetVisible(brasil);
    // The active page has to be one of the tabs left visible just above, so it changes together
    // with them.
    PageControl4->SetActivePage(brasil ? TabSheet10 : TabIVA);
    // 7
    if (campo("ALIQUOTA_ESTADO_ORIGEM")->AsString().trimmed().isEmpty() && Num(i, "ALIQUOTAESTADOORIGEM") > 0)
        campo("ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(Num(i, "ALIQUOTAESTADOORIGEM"));
    // 8
    valor_total_Old = valor_total_New = Num(i, "VALOR_MERCADORIA");
    // Each old/new pair starts with the same value, so a later comparison finds a difference only
    // after something has changed. A new field that is tracked this way needs its pair set here,
    // or it would carry over the previous item's value.
    valor_frete_Old = valor_frete_New = Num(i, "VALOR_FRETE");
    quantidade_Old = quantidade_new = Num(i, "QUANTIDADE_CONVERSAO");
    valor_unitario_Old = valor_unitario_new = Num(i, "VALOR_UNITARIO_ITEM");
    valor_ipi_Old = valor_ipi_New = Num(i, "VALOR_IPI");
    desconto_Old = desconto_New = Num(i, "PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = Num(i, "QUANTIDADE_CAIXA");
    base_Old = base_New = Num(i, "BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = Num(i, "ICMS");
    aliq_red_Old = aliq_red_New = Num(i, "REDUCAO_ICMS");
    // Takes the same column as quantidade_Old above, but is a separate member and has no new
    // counterpart here.
    qtd_compra_old = Num(i, "QUANTIDADE_CONVERSAO");
    qtd_estoque_old = Num(i, "QUANTIDADE_UND");
    sit_trib_Old = sit_trib_New = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    sit_trib_pis_cofins_new = sit_trib_pis_cofins_old = Texto(i, "SITUACAO_TRIBUTARIA_PIS");
    sitTribIPIOld = sitTribIPINew = Texto(i, "SITUACAO_TRIBUTARIA_IPI");
    valorDescontoOld = valorDescontoNew = Num(i, "VALOR_DESCONTO_ITEM");
    valorBaseCiapOld = valorBaseCiapNew = Num(i, "VALOR_BASE_CIAP_BEM");
    // Reads VALOR_UNITARIO, whereas the valor_unitario pair above comes from VALOR_UNITARIO_ITEM.
    // The two columns are not interchangeable.
    Custo_medio_unit_old = Custo_medio_unit_new = Num(i, "VALOR_UNITARIO");
    aliq_Desoneracao_Old = aliq_Desoneracao_New = Num(i, "ALIQUOTA_DESONERACAO");
    // Must come after step 7, which may just have filled ALIQUOTA_ESTADO_ORIGEM from
    // ALIQUOTAESTADOORIGEM. Read earlier, the pair would hold 0 while the row already held the
    // rate.
    aliq_estado_origem_new = aliq_estado_origem_old = Num(i, "ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_new = aliq_icms_interno_old = Num(i, "ALIQUOTA_ICMS_INTERNO");
    // 9
    V_CodigoTipoTributacao = sit_trib_Old.trimmed().isEmpty() ? -1 : static_cast<int>(Num(i, "CODIGO_TIPO_TRIBUTACAO"));
    // Receives -1 when the item has no tax situation yet, and otherwise the stored type. A missing
    // type under a filled situation arrives as 0, so the two cases stay apart.
    configuraIcmsDestacadoNfe(V_CodigoTipoTributacao);
    // Lowered in step 2 and raised only here, once the old/new pairs and the taxation type belong
    // to this item.
    executaVerificaSituacao = true;
    // 10
    AbreCategoria(categoria);
    // 11
    if (editando) {
        // Runs for stored items only, with the three situations captured in step 8, and after
        // AbreCategoria has been called for the note's category.
        verifica_situacao(sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old, false, {});
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    }
    // 12
    Cfop_Old = CFOP_new = Num(i, "CODIGO_NATUREZA_OPERACAO");
    codBemOld = codBemNew = Texto(i, "CODIGO_BEM_INICIAL");
    // 13
    plano_contas_unificado = Config("plano_contas_unificado");
    Panel5->SetVisible(plano_contas_unificado == 1);
    cxGridDistribuicaoDBTableView1CODIGO_EMPENHO->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                          : QStringLiteral("Empenho"));
    // 14
    if (!editando) cbTipoAplicacao->SetEnabled(true);
    // Provisional: each branch of step 17 sets DBEdit1 again.
    DBEdit1->SetEnabled(true);
    // 15
    if (FlagNota(Contexto.solicita_boletim_ocorrencia) == 0) {
        // With the flag at 0 these controls are open for a new item only. With any other value the
        // step is skipped and they keep the state they already had.
        DBEdit11->SetEnabled(novo);
        DBEdit11->SetColor(novo ? clWindow : clMenu);
        b_almoxarifado->SetEnabled(novo);
    }
    // 16: a category without stock, delivered orders or occurrence report values the item only.
    {
        TQuery* oc = Contexto.Q_Ordem_Compra_Entregue;
        // A missing, closed or empty order query all count as no delivered orders. The tests are
        // in this order so that a null pointer is never followed.
        const bool semOrdem = !oc || !oc->Active() || oc->IsEmpty();
        const bool semBoletim = Le(kOcorrencias, "SEQUENCIAL_NOTA_ENTRADA", chaveNota)->IsEmpty();
        // All three conditions are needed. One delivered order or one occurrence report is enough
        // to keep the quantity fields open, even in a category without stock.
        const bool soValor = FlagNota(Contexto.Estoque) == 0 && semOrdem && semBoletim;
        for (TDBEdit* e : {DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) Liga(e, !soValor);
        // The loop zeroes quantities, unit value and discounts. VALOR_MERCADORIA is not in the
        // list, so the item keeps its total.
        if (soValor)
            for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                  "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
                campo(c)->SetAsFloat(0);
    }
    // 17
    Q_Objeto_Custo_Empenho->Close();
    // The query depends on material, warehouse and note together, so all three parameters are set
    // between Close and Open. A parameter left out would keep the previous item's value.
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(Num(i, "CODIGO_MATERIAL"));
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("codigo_almoxarifado")).SetAsFloat(Num(i, "CODIGO_ALMOXARIFADO"));
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(chaveNota);
    Q_Objeto_Custo_Empenho->Open();
    // Rows found here mean the material already has a distribution on this note, and DBEdit1 is
    // then locked for a stored item.
    const bool semDistribuicao = Q_Objeto_Custo_Empenho->IsEmpty();
    const bool grade = Config("compra_grade") == 1;
    const bool estoque = FlagNota(Contexto.Estoque) == 1;
    if (!grade) {
        Liga(DBEdit1, semDistribuicao);
        // The button follows the read-only state of CODIGO_MATERIAL, which B_NovoClick lifts when
        // another item is started.
        b_fornecedor->SetEnabled(!campo("CODIGO_MATERIAL")->ReadOnly());
        if (novo) {
            DBEdit1->SetEnabled(true);
            b_fornecedor->SetEnabled(true);
            Foca(DBEdit1);
        } else if (DBEdit19->Visible()) {
            // The cast gives both arms of the conditional one pointer type. Step 47 asks for
            // DBEdit1 afterwards, but Foca ignores a control that cannot take the focus, so this
            // choice stands when DBEdit1 is locked.
            Foca(estoque ? static_cast<TWinControl*>(DBEdit19) : DBLookupComboBox1);
        } else if (Texto(n, "ORIGEM") != QLatin1String("R")) {
            Foca(estoque ? static_cast<TWinControl*>(DBEdit13) : DBLookupComboBox1);
        } else {
            // Items of origin R get a page here instead of a field. Step 33 still moves on to
            // TabSheet2 when that tab is visible.
            PageControl1->SetActivePage(TabLoteValidade);
        }
    } else if (novo) {
        Liga(DBEdit1, semDistribuicao);
        b_fornecedor->SetEnabled(true);
        Foca(DBEdit1);
    } else {
        // With the grid option on, a stored item keeps DBEdit1 and its button closed whether or
        // not a distribution exists.
        Liga(DBEdit1, false);
        b_fornecedor->SetEnabled(false);
        Foca(DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11) : DBEdit13);
    }
    // 18
    if (novo && Showing()) {
        habilitaObsLivros(false);
        dbCheckImprimeObsLivros->SetEnabled(false);
    }
    // 19
    FirstTabField = DBEdit1->Enabled() ? static_cast<TWinControl*>(DBEdit1) : DBEdit11->Enabled() ? DBEdit11 : DBEdit13;
    // The inherited show runs in the middle on purpose of order: FirstTabField is chosen before
    // it, and everything below is applied after it and so has the last word.
    TF_DetailGrid2::FormShow(Sender);
    // 20
    if (campo("UTILIZACAO")->AsString().isEmpty()) campo("UTILIZACAO")->SetAsString(QStringLiteral("C"));
    // 21 (the travel expenses follow the distribution reopened above). The additions are this item's
    // even when the import tab stays the active page and its show does not run again.
    Reabre(Q_Localizacao_Bem, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chaveItem);
    AbreAdicoes();
    AbreUnidades();
    Qtde_Old = Redonda(4, Num(i, "QUANTIDADE_CONVERSAO"));
    UNIDADE_MEDIDA_OLD = Texto(i, "CODIGO_UNIDADE_MEDIDA");
    // The distribution totals of this item's material on the note.
    ReabreTotalCusto();
    // 22
    ValorAntigo = 0;
    Novo = false;
    // 23
    auto cat = Le(kCategoriaItem, "sequencial_categoria_entrada", categoria);
    // Either source is enough: a category flag other than 0 or the ticked application box. An
    // empty category result skips the flag and leaves the decision to the box.
    const bool distribui = (!cat->IsEmpty() && Num(cat.get(), "objeto_custo_item_nota_entrada") != 0) || cbTipoAplicacao->Checked();
    TabSheet2->SetTabVisible(distribui);
    if (distribui) TabSheet2Show(TabSheet2);
    // 24
    const bool lotes = Texto(i, "UTILIZA_LOTE_VALIDADE") == QLatin1String("S") && Num(n, "TRANSFERENCIA") == 0 &&
                       situacao != QLatin1String("C") && situacao != QLatin1String("R") && situacao != QLatin1String("O");
    // An item of a note in situation F still shows its batches, while C, R and O hide the tab, as
    // does a transfer or a material without batch control.
    TabLoteValidade->SetTabVisible(lotes);
    // 25
    Reabre(Q_LoteValidade, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chaveItem);
    Reabre(Q_TotalLote, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chaveItem);
    ClickAdiciona = false;
    // 26
    const bool caixas = !cat->IsEmpty() && Num(cat.get(), "utiliza_quantidade_caixa") == 1;
    // Not final: the typed-quantity branch of step 45 hides both again, whatever the category
    // says.
    Label23->SetVisible(caixas);
    DBEdit19->SetVisible(caixas);
    // 27
    const bool retorno = Texto(n, "ORIGEM") == QLatin1String("R");
    // Can enable Panel1 again after the earlier locks, which is one reason the lock for closed
    // notes in step 37 has to come later.
    Panel1->SetEnabled(!retorno);
    TabSheet2->SetEnabled(!retorno);
    b_AdicionaLote->SetEnabled(!retorno);
    b_ExcluiLote->SetEnabled(!retorno);
    // Stays enabled even for origin R, where adding and deleting are off. Together with the column
    // lock below, such a batch can be changed only in the one column left open.
    b_ModificaLote->SetEnabled(true);
    travaColunasLoteValidade(retorno);
    MontaAlteracaoLoteValidade(retorno);
    // 28
    if (editando) {
        // The temporary query survives until the whole statement ends, and Texto returns the
        // string by value, so nothing refers to the query afterwards.
        const bool servico = Texto(Le(kTipoMaterial, "CODIGO_MATERIAL", Num(i, "CODIGO_MATERIAL")).get(), "TIPO_MATERIAL") ==
                             QLatin1String("S");
        Liga(DBMemo1, servico);
    }
    // 29, 30
    posicionaPaineisCodigo();
    verificaAplicacaoDireta();
    // 31
    GroupBox1->SetVisible(!(Num(n, "codigo_pais") != 55 && pais != 5860));
    // 32
    controle_patrimonial = static_cast<int>(Num(Q_Categoria, "CONTROLE_PATRIMONIAL"));
    // The value comes from Q_Categoria, which belongs to the category set up in step 10. Any value
    // but 1, including a missing field, hides the three asset tabs and clears the operation
    // letter.
    if (controle_patrimonial != 1) {
        for (TTabSheet* t : {TabSheet1, TabSheet7, TabSheet9}) t->SetTabVisible(false);
        vOperacaoControlePatrimonial.clear();
    } else {
        TabSheet1->SetTabVisible(true);
        // Has to be set before ConfiguraPatrimonio, which reads this member and takes no argument.
        vOperacaoControlePatrimonial = Texto(Q_Categoria, "OPERACAO_CONTROLE_PATRIMONIAL").left(1);
        ConfiguraPatrimonio();
        // Tests the visibility that ConfiguraPatrimonio has just decided. For operation R the
        // panel is hidden, so the depreciation and CIAP part is skipped.
        if (PnlPatrimonioGeral->Visible()) {
            if (Num(i, "calcular_depreciacao") == 1) {
                TabSheet4->SetTabVisible(true);
                auto bem = Le(kCategoriaBem, "id_categoria", Num(i, "id_categoria_bem"));
                // A category with a depreciation rate locks both edits. A rate of 0, a null rate
                // or a category not found leaves them open for typing.
                const bool taxa = !bem->IsEmpty() && Num(bem.get(), "taxa_depreciacao") != 0;
                Liga(DBEdit27, !taxa);
                Liga(DBEdit31, !taxa);
            } else {
                TabSheet4->SetTabVisible(false);
                PnlPatrimonioDepreciacao->SetVisible(false);
            }
            // The tag is 0 during this call made by code and 1 once the screen stands. B_NovoClick
            // and FormClose set it back to 0.
            cbGerarCIAP->SetTag(0);
            cbGerarCIAPClick(cbGerarCIAP);
            cbGerarCIAP->SetTag(1);
        }
    }
    // 33
    if (TabSheet9->TabVisible()) PageControl3->SetActivePage(TabSheet9);
    // Comes after the tabs have received their visibility, and replaces any page step 17 selected
    // on PageControl1.
    if (TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
    // 34
    PageControl4->SetActivePageIndex(brasil ? 0 : 5);
    // 35
    TS_Importacao->SetTabVisible(Num(Q_Categoria, "importacao") == 1);
    // 36
    lblPrevProcessoPrincipal->SetEnabled(!fechada);
    lblPrevProcessoAdicional->SetEnabled(!fechada);
    // 37
    if (fechada) {
        // Must follow the steps that enable controls one by one. Placed before step 27, for
        // instance, it would be undone by Panel1 being enabled again.
        for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, DBLCBFormatoICMSST}) HabilitaControles(c, false);
        MenuItem1->SetEnabled(false);
        MenuItem2->SetEnabled(false);
    }
    // Set in both directions, so an open note's item gets its buttons back after a closed one.
    // B_SairClick reads B_Grava's state to choose how to leave.
    B_Novo->SetEnabled(!fechada);
    B_Grava->SetEnabled(!fechada);
    Novo1->SetEnabled(!fechada);
    Grava1->SetEnabled(!fechada);
    // 38
    {
        // The count is read again from the table by item key and replaces what the row held. An
        // item not yet stored finds no row and gets null, not 0.
        auto p = Le(kParcelasCiap, "sequencial_item_entrada", chaveItem);
        campo("NUMERO_PARCELA_CIAP_BEM")->SetValue(p->IsEmpty() ? Variant() : p->Fields()[0]->Value());
    }
    // 39
    if (editando) Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chaveItem);
    // 40
    AjustaForm();
    validaBaseCiap = true;
    // 41
    if (rgViaTransporteIntermediador->ItemIndex() == 0) {
        DBEValorAdicionalRenovacao->SetVisible(true);
        lblValorAdicionalRenovacao->SetVisible(true);
    }
    // 42: a note's discount is given on the note or on its items.
    {
        TWinControl* d = EdicaoDescontoNota;
        // Example: with DESCONTOS at 50 and the note's discount field enabled, both item discounts
        // are locked. With DESCONTOS at 0, or the note's field disabled or not supplied, they
        // open.
        const bool livres = !d || !d->Enabled() || Num(n, "DESCONTOS") == 0;
        DBEdit12->SetEnabled(livres);
        DBEdit17->SetEnabled(livres);
    }
    // 43
    old_total_item = new_total_item = novo ? 0 : Num(i, "VALOR_MERCADORIA");
    // 44 (radio-group items 1 and 2 are the indices 1 and 2)
    btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());
    {
        // Index 0 and an unselected group (-1) both hide the four controls.
        const bool intermediador = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
        for (TControl* c : {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
                            static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
            c->SetVisible(intermediador);
    }
    // 45
    if (FlagNota(Contexto.vInformarQtdeAuxMovEstoque) != 1 || itensPedido) {
        // In the calculated case the edit is dressed as plain text: aligned with the unit
        // description, without border, read-only and out of the tab order.
        DBTxtQdtEstoque->SetTop(DBTxtDescUnidadeEntrada->Top());
        DBTxtQdtEstoque->SetHeight(DBTxtDescUnidadeEntrada->Height());
        DBTxtQdtEstoque->SetReadOnly(true);
        DBTxtQdtEstoque->SetTabStop(false);
        DBTxtQdtEstoque->SetColor(clBtnFace);
        DBTxtQdtEstoque->SetBorderStyle(bsNone);
        DBTxtQdtEstoque->Font()->SetColor(clNavy);
        DBTxtQdtEstoque->Font()->SetStyle(TFontStyles() << fsBold);
        vCalculaQtdeEstoque = true;
    } else {
        // A bordered edit is taller than the text beside it, so it starts 4 pixels higher: with
        // the description at 100, the edit stands at 96.
        DBTxtQdtEstoque->SetTop(DBTxtDescUnidadeEntrada->Top() - 4);
        DBTxtQdtEstoque->SetHeight(21);
        DBTxtQdtEstoque->SetReadOnly(false);
        DBTxtQdtEstoque->SetTabStop(true);
        DBTxtQdtEstoque->SetColor(clWindow);
        DBTxtQdtEstoque->SetBorderStyle(bsSingle);
        DBTxtQdtEstoque->Font()->SetColor(clWindowText);
        DBTxtQdtEstoque->Font()->SetStyle(TFontStyles());
        Label23->SetVisible(false);
        DBEdit19->SetVisible(false);
        // The box count has no use while the stock quantity is typed. It is cleared only when the
        // row is being edited or inserted, and the pair is then read again so that it matches the
        // field.
        if (i->State() == dsEdit || i->State() == dsInsert) campo("QUANTIDADE_CAIXA")->Clear();
        qtde_caixas_Old = qtde_caixas_New = Num(i, "QUANTIDADE_CAIXA");
        vCalculaQtdeEstoque = false;
    }
    // 46
    for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        chkLiberadoICMSClick(c);
    // The click handlers are called directly to bring the dependent fields in line with boxes
    // already loaded from the row. One handler serves several boxes and receives the box itself as
    // Sender.
    CKLIBERABASEDIFClick(CKLIBERABASEDIF);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    // 47
    Foca(DBEdit1);
    // 48
    DBEdit20Exit(nullptr);
    // These exit handlers are run by hand with a null Sender, so they must not rely on it.
    DBEdit38Exit(nullptr);
    DBEdit51Exit(nullptr);
    // The remark CST's description as the item query read it.
    if (TField* f = MainTable->FindField(QStringLiteral("DESC_CST_OBS_ICMS"))) lblDescCstObsIcms->SetCaption(f->AsString());
    configuraAbaDifal();
    TotalizaRetencaoPrevidencia();
    PageControl5->SetActivePage(tbPrincipal);
    verificaImpostoEntradaAutomatico();
    atualizaIcmsDestacadoNfe();
    // Called directly so that the fields tied to this box match its loaded state before step 49
    // reads the same box.
    chkPossuiContribuicaoClick(chkPossuiContribuicao);
    // 49
    chkLiberaRetencaoPrincipal->SetEnabled(chkPossuiContribuicao->Checked());
    chkLiberaRetencaoAdicional->SetEnabled(chkPossuiContribuicao->Checked());
    // 50
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao,
                              Num(Q_Categoria, "POSSUI_REGIME_ESPECIAL"));
    // 51
    Edt_ValorDiferencialAliquota->SetEnabled(false);
    Edt_ValorDiferencialAliquota->SetColor(kCorBordaInativa);
    AtualizaDiferencialAliquota();
    MarcaCreditoDifal();
}

// Arranges the asset tabs by the operation letter. A and T share most of the layout and R is its
// opposite; the exceptions are Label43 and DBEdit32, hidden for A alone, and TabSheet7, which only
// A can show.
void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraPatrimonio() {
    const QString& op = vOperacaoControlePatrimonial;
    const bool a = op == QLatin1String("A"), t = op == QLatin1String("T"), r = op == QLatin1String("R");
    // Any other letter, or none, changes nothing, so the controls keep the state they had before
    // the call.
    if (!a && !t && !r) return;
    TDataSet* i = MainTable;
    const bool semInicial = i->FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->IsNull();
    const bool semBem = i->FieldByName(QStringLiteral("CODIGO_BEM"))->IsNull();
    DBEdit34->SetVisible(!r);
    // Open only while the row has no initial asset code; once one is stored it can be seen but not
    // retyped. DBEdit29 follows the same rule with CODIGO_BEM for operation R.
    DBEdit34->SetEnabled(!r && semInicial);
    DBEdit29->SetVisible(r);
    SpeedButton8->SetVisible(r);
    DBEdit29->SetEnabled(r && semBem);
    SpeedButton8->SetEnabled(r && semBem);
    DBEdit21->SetReadOnly(r);
    DBEdit21->SetColor(r ? clMenu : clWindow);
    PnlPatrimonioGeral->SetVisible(!r);
    TabSheet4->SetTabVisible(!r);
    PnlPatrimonioDepreciacao->SetVisible(!r);
    Label43->SetVisible(!a);
    DBEdit32->SetVisible(!a);
    pcPatrimonio->SetActivePageIndex(r ? 3 : 0);
    // Needs a quantity of exactly 1: with 2 units, or with an empty quantity, the tab stays
    // hidden.
    TabSheet7->SetTabVisible(a && i->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"))->AsFloat() == 1);
    TabSheet9->SetTabVisible(!r);
    PnlLocalizacaoObjetoGeral->SetVisible(r);
    Liga(DBEdit23, r);
    SpeedButton7->SetEnabled(r);
    tsSeriePlaca->SetTabVisible(!r);
    tsCiap->SetTabVisible(!r);
    PnlPatrimonioCiap->SetVisible(!r);
}

// Lays the panels side by side from the right edge of pnlCodigoProduto. If that edge is at 200 and
// pnlNotaSaida is 90 wide, pnlFabricante goes to 290 when the note panel shows and to 200 when it
// does not.
void TF_Nota_Entrada_Detalhe_Item_Novo::posicionaPaineisCodigo() {
    const bool remessa = FlagNota(Contexto.vRealizaApontamentoRetornoNotaRemessa) == 1;
    pnlNotaSaida->SetVisible(remessa);
    int x = pnlCodigoProduto->Left() + pnlCodigoProduto->Width();
    if (remessa) {
        pnlNotaSaida->SetLeft(x);
        x += pnlNotaSaida->Width();
    }
    pnlFabricante->SetLeft(x);
    pnlAplicacaoDireta->SetLeft(x + pnlFabricante->Width());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::travaColunasLoteValidade(bool trava) {
    TDBGridColumns* colunas = DBGrid2->Columns();
    // Columns 0 to 2 are read-only in both cases. Without the lock, every column from 3 on can be
    // edited; with it, only column 5 can.
    for (int c = 0; c < colunas->Count(); ++c) colunas->Items(c)->SetReadOnly(c <= 2 || (trava && c != 5));
}

} // namespace kaldo
