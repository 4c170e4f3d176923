// The item editor's "Distribuição Financeira": the item's cost spread over
// accounts, cost objects and assets (the lines of OBJETO_CUSTO_ITEM_ENTRADA),
// the checks a line passes before it is stored, and the prorating table.
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The account join is an inner one, so a line shows up only with its EMPENHO; cost object, asset
// and service orders are optional and come through left joins. NUM_OS_SERVICO takes the fleet
// order first and the industrial maintenance order when there is none. The descriptions,
// CODIGO_BEM and the NUM_OS_SERVICO columns come from other tables and are for display, so the
// statements below do not write them.
constexpr const char* kLinhas = R"(SELECT /*PRG #1757*/ OCIE.ID_OBJETO_CUSTO_ITEM_ENTRADA, OCIE.CODIGO_MATERIAL, OCIE.CODIGO_ALMOXARIFADO,
       OCIE.SEQUENCIAL_NOTA_ENTRADA, OCIE.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       OCIE.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, OCIE.VALOR, OCIE.ID_BEM, B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM,
       OCIE.QUANTIDADE_COMBUSTIVEL, OCIE.KM_ATUAL, OCIE.NUM_OS_MANUTENCAO_INDUSTRIAL, OCIE.QUANTIDADE_OS_MANUTENCAO,
       OCIE.NUM_OS_FROTAS, COALESCE(OSF.SEQUENCIAL_ORDEM_SERVICO, OSM.SEQUENCIAL_ORDEM_SERVICO) NUM_OS_SERVICO,
       SUBSTR(COALESCE(TO_CHAR(OSF.DATA_ABERTURA, 'DD/MM/YYYY'), OSM.DESCRICAO_ORDEM_SERVICO), 1, 255) DESC_ORDEM_SERVICO
  FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA OCIE
  JOIN KALDO_GER.EMPENHO E ON E.CODIGO_EMPENHO = OCIE.CODIGO_EMPENHO
  LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = OCIE.CODIGO_OBJETO_CUSTO
  LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = OCIE.ID_BEM
  LEFT JOIN KALDO_MAN.ORDEM_SERVICO OSM ON OSM.SEQUENCIAL_ORDEM_SERVICO = OCIE.NUM_OS_MANUTENCAO_INDUSTRIAL
  LEFT JOIN KALDO_FRO.ORDEM_SERVICO OSF ON OSF.SEQUENCIAL_ORDEM_SERVICO = OCIE.NUM_OS_FROTAS
 WHERE OCIE.CODIGO_MATERIAL = :codigo_material AND OCIE.CODIGO_ALMOXARIFADO = :codigo_almoxarifado
   AND OCIE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY OCIE.ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// Names the line table's own columns and none of the joined ones. The key comes ready in the
// record, since AfterInsert draws it from the sequence before the user fills in the line.
constexpr const char* kInsereLinha = R"(INSERT INTO KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA /*PRG #1757*/
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,
   VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL, NUM_OS_FROTAS, QUANTIDADE_OS_MANUTENCAO)
VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
        :CODIGO_EMPENHO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, :NUM_OS_FROTAS,
        :QUANTIDADE_OS_MANUTENCAO))";
// The OLD_ parameter carries the key as it was read, while the plain one carries the current
// value, so the row is found even if the key itself was changed in the record.
constexpr const char* kAlteraLinha = R"(UPDATE KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA /*PRG #1757*/
   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, ID_BEM = :ID_BEM,
       QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,
       NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL, NUM_OS_FROTAS = :NUM_OS_FROTAS,
       QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA)";
constexpr const char* kExcluiLinha =
    "DELETE FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";

// The item's totals; A_DISTRIBUIR is the package's count, which the
// prorating and rebuild routines use too.
constexpr const char* kTotalCusto = R"(SELECT /*PRG #1757*/ COALESCE(D.D, 0) VALOR_DISTRIBUIDO,
       I.VALOR_TOTAL + COALESCE(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL, I.VALOR_MERCADORIA,
       COALESCE(KALDO_MAT_PKG_ITEM_ENTRADA.A_DISTRIBUIR(N.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, CAST(:valor_desconto AS numeric)), 0) A_DISTRIBUIR,
       ROUND(I.VALOR_TOTAL + COALESCE(I.DESPESAS_ACESSORIAS, 0) + COALESCE(I.VALOR_FRETE, 0) - X.DESCONTO, 2) - COALESCE(D.D, 0) A_DISTRIBUIR_,
       I.VALOR_TOTAL + COALESCE(I.DESPESAS_ACESSORIAS, 0) - X.DESCONTO VLR_AUX
  FROM KALDO_MAT.ITEM_ENTRADA I
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  CROSS JOIN LATERAL (SELECT SUM(O.VALOR) D FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                       WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL) D
  CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(N.TOTAL_PRODUTOS, 0) + COALESCE(N.VALOR_SERVICO, 0) > 0
                                  THEN COALESCE(N.DESCONTOS, 0) * (I.VALOR_TOTAL * 100 / (COALESCE(N.TOTAL_PRODUTOS, 0) + COALESCE(N.VALOR_SERVICO, 0))) / 100
                                  ELSE 0 END DESCONTO) X
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
 LIMIT 1)";

// Run with the current line's key, or with -1 when there is no stored line to look up, which
// leaves the result empty.
constexpr const char* kViagemDespesa = R"(SELECT /*PRG #1757*/ ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA FROM KALDO_FIS.CTE_VIAGEM_DESPESA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// Follows the note to its purchase orders, their purchase processes and the requests behind them,
// and collects the service orders those requests name. A sequencial_ordem_servico of 0 lifts the
// last condition and lists them all; another number narrows the result to that order. DISTINCT is
// needed because several requests can lead to the same order.
constexpr const char* kVerificaOS = R"(SELECT /*PRG #1757*/ DISTINCT S.SEQUENCIAL_ORDEM_SERVICO
  FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE OE
  JOIN KALDO_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
  JOIN KALDO_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = OC.ANO_PROCESSO AND P.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
  JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = P.ANO_PROCESSO AND S.NUMERO_PROCESSO = P.NUMERO_PROCESSO
 WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL
   AND (S.SEQUENCIAL_ORDEM_SERVICO = CAST(:sequencial_ordem_servico AS numeric) OR CAST(:sequencial_ordem_servico AS numeric) = 0)
 ORDER BY 1)";

// Every expense of a line goes free with it (not only the current one).
constexpr const char* kLiberaDespesas = R"(UPDATE KALDO_FIS.CTE_VIAGEM_DESPESA /*PRG #1757*/ SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// Adds up the item's lines except the one being posted. With stored lines of 60 and 40, changing
// the 40 to 30 must be measured against 60 and not against 100, or the line would compete with its
// own old value. With no other line the sum is null and COALESCE turns it into 0.
constexpr const char* kOutrasLinhas = R"(SELECT /*PRG #1757*/ COALESCE(SUM(VALOR), 0) VALOR FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID)";

// Reads one row, that of the lowest ID_BEM tied to the cost object. No row means the object has no
// asset, and a null DATA_BAIXA means that asset is still in use; the caller lets both pass.
constexpr const char* kBemBaixado = R"(SELECT /*PRG #1757*/ DATA_BAIXA FROM KALDO_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
 ORDER BY ID_BEM LIMIT 1)";

// Gives a row when the account and the cost object are paired in the table and the object is
// active. The caller looks only at whether the result is empty.
constexpr const char* kObjetoPermitido = R"(SELECT /*PRG #1757*/ 1 FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
  JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
 WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1)";

// Gives a row when the account is active, of financial type 1, in a group of type D or I, has no
// child accounts, and belongs to the company or to one linked to it through FILIAL. The accounting
// plan keeps the number as text, hence the cast in the join. The FILTRO mark is a plain SQL
// comment until BeforePost puts a further condition in its place.
constexpr const char* kContaValida = R"(SELECT /*PRG #1757*/ 1 FROM KALDO_GER.EMPENHO E
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar) AND CC.CODIGO_GRUPO_EMPENHO = GE.CODIGO_GRUPO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND GE.TIPO IN ('D', 'I')
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 /*FILTRO*/)";

// Null flags count as 0. A note without a category yields no row because of the inner join, and
// TabSheet2Show then stays with its own zeros.
constexpr const char* kCategoriaNota = R"(SELECT /*PRG #1757*/ COALESCE(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO_ITEM,
       COALESCE(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA
  FROM KALDO_MAT.NOTA_ENTRADA N JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The work is done by a database function called from a SELECT, so the query is opened rather than
// executed. The casts give the parameters the numeric type the function is called with.
constexpr const char* kTabelaRateio = R"(SELECT /*PRG #1757*/ kaldo_ger_pkg_tabela_rateio_item.incluir_distribuicao_entrada(
  CAST(:p_id_tabela_rateio AS numeric), CAST(:p_codigo_almoxarifado AS numeric), CAST(:p_codigo_material AS numeric),
  CAST(:p_sequencial_nota_entrada AS numeric)))";

// Also a function behind a SELECT: opening the query is what runs it, and the callers read no
// result from it.
constexpr const char* kAtualizaDistribuicao =
    "SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(CAST(:p_sequencial_item AS numeric))";

// For queries that stay with the form as named components and are reopened many times. Queries
// needed for a single check come from Sql.
TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The query belongs to the caller's scope and is freed when that scope ends, also when a refusal
// leaves it by exception.
std::unique_ptr<TQuery> Sql(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// A null dataset reads as 0, so sums and comparisons need no test of their own. Code that has to
// tell an empty field from a zero asks IsNull instead.
double N(TDataSet* d, const char* c) { return d ? d->FieldByName(QString::fromLatin1(c))->AsFloat() : 0; }
// Covers insert as well as edit: calling Edit is needed only from the other states, and the
// methods below ask this before they do so.
bool Editando(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }
// Cents, halves to even.
double Centavos(double v) { return std::nearbyint(v * 100) / 100; }

// Abort raises the silent exception, so control never comes back to the caller and no else is
// needed after it. Inside BeforePost this stops the post and leaves the line open for correction.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// The dialog is a global form and may not exist, so callers test the pointer. BeforePost also
// reads it to learn which groups of fields are in use for the current item.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* Dialogo() { return F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo; }

} // namespace

// Sets up the tab in code around components the form already has: the line query, the grid with
// one column, the delete and expense buttons and the popup. It has to run before the queries are
// opened, since their SQL, their parameters' binding and their events are set here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDistribuicao() {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    Q_Objeto_Custo_Empenho->SQL().SetText(QString::fromUtf8(kLinhas));
    // With cached updates a posted line stays in the dataset until the updates are applied. The
    // query joins several tables and cannot be written back by itself, so UPD_Objeto_Custo_Empenho
    // supplies the insert, update and delete for the line table alone.
    Q_Objeto_Custo_Empenho->SetCachedUpdates(true);
    UPD_Objeto_Custo_Empenho = Make<TUpdateSQL>(this, QStringLiteral("UPD_Objeto_Custo_Empenho"));
    UPD_Objeto_Custo_Empenho->InsertSQL().SetText(QString::fromUtf8(kInsereLinha));
    UPD_Objeto_Custo_Empenho->ModifySQL().SetText(QString::fromUtf8(kAlteraLinha));
    UPD_Objeto_Custo_Empenho->DeleteSQL().SetText(QString::fromUtf8(kExcluiLinha));
    Q_Objeto_Custo_Empenho->SetUpdateObject(UPD_Objeto_Custo_Empenho);
    // BeforeOpen binds the item's keys, so it must be in place before the first Open; later a
    // Close and Open are enough to follow another item.
    Q_Objeto_Custo_Empenho->BeforeOpen = Method(this, &E::Q_Objeto_Custo_EmpenhoBeforeOpen);
    Q_Objeto_Custo_Empenho->AfterOpen = Method(this, &E::Q_Objeto_Custo_EmpenhoAfterOpen);
    Q_Objeto_Custo_Empenho->AfterScroll = Method(this, &E::Q_Objeto_Custo_EmpenhoAfterScroll);
    Q_Objeto_Custo_Empenho->AfterInsert = Method(this, &E::Q_Objeto_Custo_EmpenhoAfterInsert);
    Q_Objeto_Custo_Empenho->BeforePost = Method(this, &E::Q_Objeto_Custo_EmpenhoBeforePost);
    Q_Objeto_Custo_Empenho->BeforeDelete = Method(this, &E::Q_Objeto_Custo_EmpenhoBeforeDelete);
    DS_Objeto_Custo_Empenho = Make<TDataSource>(this, QStringLiteral("DS_Objeto_Custo_Empenho"));
    DS_Objeto_Custo_Empenho->SetDataSet(Q_Objeto_Custo_Empenho);
    Q_Total_Custo = Consulta(this, "Q_Total_Custo", kTotalCusto);
    Q_Total_Custo->BeforeOpen = Method(this, &E::Q_Total_CustoBeforeOpen);
    Q_Total_Custo->AfterOpen = Method(this, &E::Q_Total_CustoAfterOpen);
    DS_Total_Custo = Make<TDataSource>(this, QStringLiteral("DS_Total_Custo"));
    DS_Total_Custo->SetDataSet(Q_Total_Custo);
    // This query has no BeforeOpen of its own. The line query's AfterScroll sets its parameter and
    // reopens it.
    Q_Viagem_Despesa = Consulta(this, "Q_Viagem_Despesa", kViagemDespesa);
    Q_VerificaOrdemServicoIndustrial = Consulta(this, "Q_VerificaOrdemServicoIndustrial", kVerificaOS);

    // The prorating bar.
    Make<TLabel>(this, Panel5, QStringLiteral("Label28"), {8, 5, 0, 0})->SetCaption(QStringLiteral("Tabela"));
    Edit2 = Make<TEdit>(this, Panel5, QStringLiteral("Edit2"), {50, 1, 70, 21});
    SpeedButton1 = Make<TSpeedButton>(this, Panel5, QStringLiteral("SpeedButton1"), {122, 0, 23, 22});
    SpeedButton1->SetCaption(QStringLiteral("..."));
    Label29 = Make<TLabel>(this, Panel5, QStringLiteral("Label29"), {150, 5, 300, 0});
    Label29->SetCaption(QString());
    SpeedButton2 = Make<TSpeedButton>(this, Panel5, QStringLiteral("SpeedButton2"), {460, 0, 90, 22});
    SpeedButton2->SetCaption(QStringLiteral("Aplicar"));
    SpeedButton1->OnClick = Method(this, &E::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &E::SpeedButton2Click);
    Edit2->OnExit = Method(this, &E::Edit2Exit);
    Edit2->OnKeyDown = Method(this, &E::Edit2KeyDown);

    // The grid: the existing "Empenho" column takes its place among the others.
    TcxGridDBTableView* v = cxGridDistribuicaoDBTableView1;
    v->DataController()->SetDataSource(DS_Objeto_Custo_Empenho);
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"));
    // Cells are read-only in the grid. A line is changed through the dialog, which the buttons,
    // the popup and a double click open.
    v->OptionsData()->SetEditing(false);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    // One row per column, in display order. A null titulo marks the column that already exists in
    // the form: it is reused and keeps its caption, while the others are created. The four rows
    // with visivel false start hidden, and TabSheet2Show decides about them.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool visivel;
    } colunas[] = {{"CODIGO_OBJETO_CUSTO", "Objeto Custo", 80, true}, {"DESCRICAO_OBJETO_CUSTO", "Descrição", 190, true},
                   {"CODIGO_EMPENHO", nullptr, 90, true},            {"DESCRICAO_EMPENHO", "Descrição", 190, true},
                   {"CODIGO_BEM", "Bem", 70, true},                   {"VALOR", "Valor", 100, true},
                   {"QUANTIDADE_COMBUSTIVEL", "Qtde. Comb", 80, false}, {"KM_ATUAL", "Km Atual", 80, false},
                   {"NUM_OS_SERVICO", "OS", 70, false},               {"QUANTIDADE_OS_MANUTENCAO", "Qtde. OS", 80, false}};
    // The array order becomes the grid order. CODIGO_EMPENHO is the third row and so gets index 2,
    // between the cost object's description and its own, wherever the form had placed it.
    int indice = 0;
    for (const auto& c : colunas) {
        TcxGridColumn* col = c.titulo ? v->CreateColumn(QStringLiteral("cxGridDistribuicaoDBTableView1") + QString::fromLatin1(c.campo))
                                      : cxGridDistribuicaoDBTableView1CODIGO_EMPENHO;
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        if (c.titulo) col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetVisible(c.visivel);
        col->SetIndex(indice++);
        // The footer adds up the values of the lines on display, including posted ones that are
        // still held in the cache.
        if (QLatin1String(c.campo) == QLatin1String("VALOR")) v->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral(",0.00"));
    }
    v->OnDblClick = Method(this, &E::cxGridDistribuicaoDBTableView1DblClick);

    b_add_obj_custo_empenho = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_add_obj_custo_empenho"), {906, 26, 90, 25});
    b_add_obj_custo_empenho->SetCaption(QStringLiteral("Adiciona"));
    b_modify_obj_custo_empenho = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_modify_obj_custo_empenho"), {906, 54, 90, 25});
    b_modify_obj_custo_empenho->SetCaption(QStringLiteral("Modifica"));
    // The four buttons stand 28 pixels apart, at 26, 54, 82 and 110. The two that already exist
    // are moved down to make room for the two created here.
    b_exc_obj_custo_empenho->SetTop(82);
    b_exc_obj_custo_empenho->SetCaption(QStringLiteral("Exclui   "));
    btnDespesa->SetTop(110);
    b_add_obj_custo_empenho->OnClick = Method(this, &E::b_add_obj_custo_empenhoClick);
    b_modify_obj_custo_empenho->OnClick = Method(this, &E::b_modify_obj_custo_empenhoClick);
    b_exc_obj_custo_empenho->OnClick = Method(this, &E::b_exc_obj_custo_empenhoClick);
    // The base editor's popup, with the expense entry.
    cxGridDistribuicao->SetPopupMenu(PopupMenu2);
    // The popup entries share the buttons' handlers. Each handler first tests its button's
    // Enabled, so disabling a button also shuts off its menu entry and, for the change, the double
    // click.
    Adiciona1->OnClick = Method(this, &E::b_add_obj_custo_empenhoClick);
    Modifica1->OnClick = Method(this, &E::b_modify_obj_custo_empenhoClick);
    Exclui1->OnClick = Method(this, &E::b_exc_obj_custo_empenhoClick);
    Despesa1 = Make<TMenuItem>(this, QStringLiteral("Despesa1"));
    Despesa1->SetCaption(QStringLiteral("Despesa"));
    PopupMenu2->Items()->Add(Despesa1);
    Despesa1->OnClick = Method(this, &E::Despesa1Click);
    TabSheet2->OnShow = Method(this, &E::TabSheet2Show);
}

// ---- the datasets

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet*) {
    // Without an item the parameters keep whatever they hold. Otherwise each opening binds
    // material, warehouse and note of the current item, the three values that tie a line to it.
    if (!MainTable) return;
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(N(MainTable, "codigo_material"));
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("codigo_almoxarifado")).SetAsFloat(N(MainTable, "codigo_almoxarifado"));
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(N(MainTable, "sequencial_nota_entrada"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet*) {
    // Field objects can be looked up once the query is open, so the formats are set here at each
    // opening. A field that is missing or not numeric fails the cast and is skipped.
    const struct {
        const char* campo;
        const char* formato;
    } formatos[] = {{"Valor", ",0.00"}, {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"}, {"KM_ATUAL", "##,###,##0"},
                    {"quantidade_os_manutencao", "###,###,##0.00"}};
    for (const auto& f : formatos)
        if (auto* n = dynamic_cast<TNumericField*>(Q_Objeto_Custo_Empenho->FindField(QString::fromLatin1(f.campo))))
            n->SetDisplayFormat(QString::fromLatin1(f.formato));
    // Called directly so that the expense query is brought in line after each opening, also when
    // the item has no lines.
    Q_Objeto_Custo_EmpenhoAfterScroll(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterScroll(TDataSet*) {
    // Q_Viagem_Despesa follows the current line.
    Q_Viagem_Despesa->Close();
    // An item without lines and a line still being inserted have no stored key to look for.
    // Binding -1 keeps the expense query open but empty, instead of leaving the previous line's
    // expense in it.
    Q_Viagem_Despesa->ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
        .SetAsFloat(Q_Objeto_Custo_Empenho->IsEmpty() || Q_Objeto_Custo_Empenho->State() == dsInsert
                        ? -1
                        : N(Q_Objeto_Custo_Empenho, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
    Q_Viagem_Despesa->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet*) {
    TDataSet* l = Q_Objeto_Custo_Empenho;
    // The key is drawn at insertion and not at posting, so checks such as the sum of the other
    // lines can already leave this line out by its key.
    l->FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
    // Proposes the whole remainder: with 40 still to distribute, the new line starts at 40 and the
    // user lowers it to split further. The figure is as fresh as the last opening of
    // Q_Total_Custo, which is why the add button reopens it first. With the query closed or empty
    // the line starts at 0.
    l->FieldByName(QStringLiteral("valor"))->SetAsFloat(Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty() ? N(Q_Total_Custo, "a_distribuir") : 0);
    for (const char* c : {"codigo_material", "codigo_almoxarifado", "sequencial_nota_entrada"})
        l->FieldByName(QString::fromLatin1(c))->SetValue(MainTable->FieldByName(QString::fromLatin1(c))->Value());
    // The record is now in insert state, so this call empties the expense query for the new line.
    Q_Objeto_Custo_EmpenhoAfterScroll(l);
}

// Runs the checks in order and stops at the first refusal, before the line is posted. Checks 2 to
// 5 depend on the dialog, through its visible fields or its chart of accounts setting; the balance
// check applies in any case. Some steps also alter the line: the asset's id is filled in from its
// code, and the cost object may be cleared. A line that passes leaves the item's unit price in
// ValorUnitarioAntigo.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet*) {
    TDataSet* l = Q_Objeto_Custo_Empenho;
    TDataSet* i = MainTable;
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* dlg = Dialogo();
    auto campo = [l](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    // 1
    auto outras = Sql(QString::fromUtf8(kOutrasLinhas));
    outras->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(N(l, "CODIGO_MATERIAL"));
    outras->ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(N(l, "CODIGO_ALMOXARIFADO"));
    outras->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(N(l, "SEQUENCIAL_NOTA_ENTRADA"));
    outras->ParamByName(QStringLiteral("ID")).SetAsFloat(N(l, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
    outras->Open();
    // What the line may take at most: merchandise, accessory expenses, IPI, freight and ICMS ST,
    // less what the other lines hold. With merchandise of 1000, IPI of 50, freight of 30 and other
    // lines of 700 the balance is 380, so a line of 380 passes and one of 380.01 is refused.
    const double saldo = N(i, "VALOR_MERCADORIA") + N(i, "DESPESAS_ACESSORIAS") + N(i, "VALOR_IPI") + N(i, "VALOR_FRETE") -
                         N(outras.get(), "VALOR") + N(i, "VALOR_ICMS_ST");
    // Both sides are rounded to cents, since binary sums drift. A balance computed as 0.3 - 0.1
    // comes out slightly under 0.2, and without the rounding a line of 0.20 would be refused.
    if (Centavos(saldo) < Centavos(N(l, "VALOR"))) Recusa(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"), mtWarning);
    // 2
    if (dlg && dlg->DBEdit4->Visible()) {
        // The line shows the asset by its code but stores ID_BEM, so the id is derived again at
        // each post. A blank code has to clear the id, or the line would keep pointing to the
        // asset chosen before.
        if (campo("CODIGO_BEM")->IsNull()) campo("ID_BEM")->Clear();
        else campo("ID_BEM")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.BEM"), QStringLiteral("ID_BEM"), QStringLiteral("CODIGO_BEM"),
                                                       campo("CODIGO_BEM")->Value()));
        // One test serves two cases: a blank code and a code for which the lookup gave no id.
        // Recusa is not used because the focus must move to the field between the message and the
        // Abort.
        if (campo("ID_BEM")->IsNull()) {
            MessageDlg(QStringLiteral("É obrigatório a escolha um patrimônio.!"), mtWarning, TMsgDlgButtons() << mbOK);
            Foca(dlg->DBEdit4);
            Abort();
        }
        // The asset is looked up by its id, so this must follow the step that fills ID_BEM in. A
        // missing date, null or invalid, means it has not been written off.
        const Variant baixa = BuscaValorCampo(QStringLiteral("KALDO_FIS.BEM"), QStringLiteral("DATA_BAIXA"), QStringLiteral("ID_BEM"),
                                              campo("ID_BEM")->Value());
        if (!VarIsNull(baixa) && baixa.isValid())
            Recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."), mtError);
        // The cost object can itself stand for an asset, so it is tested apart from the asset
        // named in the line. A line without a cost object skips this.
        if (!campo("CODIGO_OBJETO_CUSTO")->IsNull()) {
            auto b = Sql(QString::fromUtf8(kBemBaixado));
            b->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(N(l, "CODIGO_OBJETO_CUSTO"));
            b->Open();
            if (!b->IsEmpty() && !b->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull())
                Recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por "
                                      "favor verifique."),
                       mtError);
        }
    }
    // 3
    if (dlg && dlg->plano_contas_unificado == 1) {
        // Must come before Q_ContaContabil is read, as the flags tested below have to be those of
        // this line's account.
        dlg->verifica_conta_contabil(campo("CODIGO_EMPENHO")->Value());
        TQuery* cc = dlg->Q_ContaContabil;
        const bool achou = !cc->IsEmpty();
        // Accounts with this flag accept only the cost objects paired with them. A line without a
        // cost object is looked up as -1, finds no pair and is refused, so for these accounts the
        // object is in effect mandatory.
        if (achou && N(cc, "possui_objeto_custo") >= 1) {
            auto q = Sql(QString::fromUtf8(kObjetoPermitido));
            q->ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetAsFloat(N(cc, "codigo_conta_contabil"));
            q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(campo("CODIGO_OBJETO_CUSTO")->IsNull() ? -1 : N(l, "CODIGO_OBJETO_CUSTO"));
            q->Open();
            if (q->IsEmpty()) Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        }
        // An account that is not found or has no cost centre takes no cost object, so the field is
        // emptied without a message. This comes after the pairing check, which has to see the
        // object as the user entered it.
        if ((!achou || N(cc, "possui_centro_custo") == 0) && !campo("CODIGO_OBJETO_CUSTO")->IsNull()) campo("CODIGO_OBJETO_CUSTO")->Clear();
        if (!campo("CODIGO_EMPENHO")->IsNull()) {
            // The dialog's restriction: the item's own material, the account's key.
            const QString filtro = FiltroReferenciadaDistribuicao(QStringLiteral("CC.CODIGO_CONTA_CONTABIL"), false);
            // The restriction is a piece of SQL and not a value, so it cannot be a parameter and
            // is put into the text. It lands at the end of the WHERE clause and has to read as its
            // continuation.
            auto q = Sql(QString::fromUtf8(kContaValida).replace(QStringLiteral("/*FILTRO*/"), filtro));
            q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(N(l, "CODIGO_EMPENHO"));
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(Cabecalho, "CODIGO_EMPRESA"));
            q->Open();
            if (q->IsEmpty())
                Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                      "configurá-la no cadastro de Plano de Contas! "),
                       mtError);
        }
    }
    // 4
    if (dlg && dlg->gpbFrotas->Visible() && (N(l, "QUANTIDADE_COMBUSTIVEL") <= 0 || N(l, "KM_ATUAL") < 1))
        Recusa(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"),
               mtWarning);
    // 5
    if (dlg && dlg->grpManutencaoIndustrial->Visible() && Cabecalho &&
        Cabecalho->FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("F")) {
        // Reached when the maintenance group is visible and the note's situacao is other than F.
        // Order and quantity are both mandatory, and a field left at 0 counts as not filled in.
        if (N(l, "NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"), mtWarning);
        if (N(l, "quantidade_os_manutencao") == 0)
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
                                  "financeira do item!"),
                   mtWarning);
        // The query is asked with 0, which lists every service order linked to the note, because
        // the code must also know whether there are any at all.
        TQuery* v = Q_VerificaOrdemServicoIndustrial;
        v->Close();
        v->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(N(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
        v->ParamByName(QStringLiteral("sequencial_ordem_servico")).SetAsFloat(0);
        v->Open();
        // With no linked orders there is nothing to compare against, so consta starts true and any
        // order passes. With orders 15 and 22 linked, a line for 22 fails on the first row,
        // matches on the second and ends the loop; a line for 30 runs through both and is refused.
        bool consta = v->IsEmpty();
        for (v->First(); !v->Eof() && !consta; v->Next())
            consta = N(v, "SEQUENCIAL_ORDEM_SERVICO") == N(l, "NUM_OS_MANUTENCAO_INDUSTRIAL");
        if (!consta)
            Recusa(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja "
                                  "relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"),
                   mtWarning);
    }
    // 6
    ValorUnitarioAntigo = N(i, "VALOR_UNITARIO");
}

// Expenses point to the line by its key, so they are released before it goes. This statement
// reaches the database at once, whereas the line's own deletion waits in the cached updates.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet*) {
    auto q = Sql(QString::fromUtf8(kLiberaDespesas));
    q->ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).SetAsFloat(N(Q_Objeto_Custo_Empenho, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
    q->ExecSQL();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoBeforeOpen(TDataSet*) {
    if (!MainTable) return;
    // The discount comes from the item as it stands in the editor. The other figures are read from
    // stored rows, so the item has to be saved before the totals are reopened.
    Q_Total_Custo->ParamByName(QStringLiteral("valor_desconto")).SetAsFloat(N(MainTable, "valor_desconto_item"));
    Q_Total_Custo->ParamByName(QStringLiteral("MATERIAL")).SetAsFloat(N(MainTable, "codigo_material"));
    Q_Total_Custo->ParamByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(N(MainTable, "sequencial_nota_entrada"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoAfterOpen(TDataSet*) {
    for (const char* c : {"Valor_Distribuido", "A_Distribuir"})
        if (auto* n = dynamic_cast<TNumericField*>(Q_Total_Custo->FindField(QString::fromLatin1(c)))) n->SetDisplayFormat(QStringLiteral(",0.00"));
}

// Closing first is what makes the query run again: BeforeOpen then binds the current item and the
// sums take in the lines stored since.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreTotalCusto() {
    Q_Total_Custo->Close();
    Q_Total_Custo->Open();
}

// ---- the lines

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaIntermediaria(bool editaAntes) {
    TDataSet* i = MainTable;
    // The buttons ask for edit state first, so that there is a record for the save to post.
    // AtualizarDistribuicaoFinanceira passes false and takes the item in the state it is in.
    if (editaAntes && !Editando(i)) i->Edit();
    // The item's normal BeforePost is taken off for this save, and the BeforePostItemEntrada hook,
    // if set, runs in its place. The handler is kept in a single member, so this method must not
    // be entered again from within the save: the inner call would keep the emptied handler as if
    // it were the real one.
    eventoBefore = i->BeforePost;
    i->BeforePost = nullptr;
    try {
        if (Distribuicao.BeforePostItemEntrada) Distribuicao.BeforePostItemEntrada();
        Grava();
    } catch (...) {
        // Catches everything, including the silent Abort, because the handler must go back in all
        // cases. The item returns to edit state and the exception goes on, so the button that
        // asked for the save does not carry on to its next step.
        i->BeforePost = eventoBefore;
        if (!Editando(i)) i->Edit();
        throw;
    }
    i->BeforePost = eventoBefore;
    // The save leaves the item posted, yet the user is still working in the editor, so it is put
    // back into edit state.
    if (!Editando(i)) i->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TObject*) {
    if (!b_add_obj_custo_empenho->Enabled()) return;
    TDataSet* i = MainTable;
    // 1
    if (N(i, "CODIGO_ALMOXARIFADO") > 0 && Distribuicao.ValidaAlmoxarifado &&
        Distribuicao.ValidaAlmoxarifado(N(i, "CODIGO_ALMOXARIFADO"), N(i, "CODIGO_EMPRESA"), N(i, "CODIGO_MATERIAL")).isEmpty()) {
        // An empty answer from ValidaAlmoxarifado means the warehouse does not fit the item. The
        // user is sent back to the field, direct application is switched off, and nothing is
        // saved. Edit comes first because a field cannot be assigned outside edit or insert state.
        Foca(DBEdit1);
        if (!Editando(i)) i->Edit();
        i->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->SetAsFloat(0);
        Abort();
    }
    // 4, ahead of the save: the check compares the editor's warehouse with the
    // reception's as the note's stored items record it, which the save would
    // first overwrite with the editor's own.
    ValidaNotaAlmoxarifado();
    // 2
    GravaIntermediaria(true);
    // 3
    ReabreTotalCusto();
    // Both conditions are needed. With 0 left and 250 distributed the item is full and the line is
    // refused; with 0 left and nothing distributed, as for an item without value, a first line is
    // still allowed.
    if (!Q_Total_Custo->IsEmpty() && N(Q_Total_Custo, "a_distribuir") == 0 && N(Q_Total_Custo, "valor_distribuido") > 0)
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    // 5
    if (Dialogo()) Dialogo()->NovoRegistro(Q_Objeto_Custo_Empenho);
    // 6
    DBEdit1->SetEnabled(Q_Objeto_Custo_Empenho->IsEmpty());
    // Both controls stay locked while the item has lines. Each line copies the item's warehouse
    // when inserted and is found again by it, so changing the warehouse afterwards would separate
    // the lines from their item.
    b_fornecedor->SetEnabled(Q_Objeto_Custo_Empenho->IsEmpty());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TObject*) {
    if (!b_modify_obj_custo_empenho->Enabled()) return;
    GravaIntermediaria(true);
    // The save has run in between, so the button is tested again before the dialog opens. With no
    // line to change, the click ends with the item saved and nothing else.
    if (b_modify_obj_custo_empenho->Enabled() && Dialogo() && !Q_Objeto_Custo_Empenho->IsEmpty())
        Dialogo()->AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TObject*) {
    // Unlike adding and changing, deleting does not save the item first.
    if (!b_exc_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
    if (Dialogo()) Dialogo()->ExcluiRegistro(Q_Objeto_Custo_Empenho);
    // Releases the two controls once the last line is gone; while others remain they stay locked.
    DBEdit1->SetEnabled(Q_Objeto_Custo_Empenho->IsEmpty());
    b_fornecedor->SetEnabled(Q_Objeto_Custo_Empenho->IsEmpty());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGridDistribuicaoDBTableView1DblClick(TObject* Sender) { b_modify_obj_custo_empenhoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Despesa1Click(TObject*) {
    if (btnDespesa->Enabled()) btnDespesa->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show(TObject*) {
    // Without a header, or with a note that has no category, both flags stay 0 and the four
    // optional columns are hidden. They are read again each time the tab is shown, so a change of
    // category is picked up.
    double informa = 0, exigeOS = 0;
    if (Cabecalho) {
        auto q = Sql(QString::fromUtf8(kCategoriaNota));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(N(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
        q->Open();
        if (!q->IsEmpty()) {
            informa = N(q.get(), "INFORMAR_EQUIPAMENTO_ITEM");
            exigeOS = N(q.get(), "EXIGE_OS_MNT_APLICACAO_DIRETA");
        }
    }
    TcxGridDBTableView* v = cxGridDistribuicaoDBTableView1;
    // The order of the conditions matters: the material's family is looked up last, when the
    // category asks for the data and both the item and the header are there.
    const bool combustivel = informa == 1 && MainTable && Cabecalho && MaterialFamiliaCombustivel();
    for (const char* c : {"QUANTIDADE_COMBUSTIVEL", "KM_ATUAL"})
        if (TcxGridColumn* col = v->GetColumnByFieldName(QString::fromLatin1(c))) col->SetVisible(combustivel);
    for (const char* c : {"NUM_OS_SERVICO", "QUANTIDADE_OS_MANUTENCAO"})
        if (TcxGridColumn* col = v->GetColumnByFieldName(QString::fromLatin1(c))) col->SetVisible(exigeOS == 1);
}

// ---- the prorating table

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(TObject*) {
    Foca(Edit2);
    // The search form is created at first use and kept in its global pointer for later searches.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(QStringLiteral("SELECT id_tabela_rateio \"Tabela\", descricao \"Descrição\" FROM KALDO_GER.TABELA_RATEIO"),
                                              1, 2, 3, pgWordSearch);
    // Closing the search without a choice leaves the table number and its description as they
    // were.
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    // Fixed notation with no decimals writes the whole number. The default format keeps six digits
    // and would turn 1234567 into 1.23457e+06.
    Edit2->SetText(QString::number(v.toDouble(), 'f', 0));
    // Setting the text from code does not fire OnExit, so the description is looked up by a direct
    // call.
    Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(TObject*) {
    if (Edit2->Text().trimmed().isEmpty()) return;
    bool ok = false;
    const double tabela = Edit2->Text().trimmed().toDouble(&ok);
    // Text that is not a number skips the lookup and gives an invalid Variant, which ends up
    // clearing the description just as an unknown table does.
    const Variant d = ok ? BuscaValorCampo(QStringLiteral("KALDO_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TABELA_RATEIO"), tabela)
                         : Variant();
    Label29->SetCaption(VarIsNull(d) || !d.isValid() ? QString() : d.toString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
    // Goes through the button's Click, so the key opens the same search and does nothing while the
    // button is disabled.
    if (Key == 114 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TObject*) {
    // The database function finds the item by its stored codes, so pending edits have to be saved
    // first. This happens before the table number is looked at and before the question, so the
    // item is saved even if the user then answers no.
    GravaIntermediaria(true);
    if (Edit2->Text().isEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label29->Caption() + QStringLiteral("?"),
                   mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    bool ok = false;
    const double tabela = Edit2->Text().trimmed().toDouble(&ok);
    // The number is parsed after the confirmation; text that is not a number ends here without
    // calling the function.
    if (!ok) return;
    auto q = Sql(QString::fromUtf8(kTabelaRateio));
    q->ParamByName(QStringLiteral("p_id_tabela_rateio")).SetAsFloat(tabela);
    q->ParamByName(QStringLiteral("p_codigo_almoxarifado")).SetAsFloat(N(MainTable, "CODIGO_ALMOXARIFADO"));
    q->ParamByName(QStringLiteral("p_codigo_material")).SetAsFloat(N(MainTable, "CODIGO_MATERIAL"));
    q->ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(N(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
    q->Open();
    q->Database()->CommitPoint();
    // The function writes its lines directly in the database, where the open dataset does not see
    // them. Closing and opening it again loads them and, through AfterOpen, the matching expense.
    Q_Objeto_Custo_Empenho->Close();
    Q_Objeto_Custo_Empenho->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira() {
    // The save comes first because the function works on the stored item, which it finds by
    // SEQUENCIAL_ITEM_ENTRADA. An exception in the save ends the method here, with the
    // distribution untouched.
    GravaIntermediaria(false);
    auto q = Sql(QString::fromUtf8(kAtualizaDistribuicao));
    q->ParamByName(QStringLiteral("p_sequencial_item")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
    q->Open();
    q->Database()->CommitPoint();
    // Reloads the lines, since the function may have changed them behind the dataset.
    Q_Objeto_Custo_Empenho->Close();
    Q_Objeto_Custo_Empenho->Open();
}

} // namespace kaldo
