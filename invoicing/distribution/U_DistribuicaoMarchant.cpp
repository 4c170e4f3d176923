/*
 * Splits the order of one load list among buyers: a header row holds the buyer and payment
 * condition of a distribution, and item rows hold its products and quantities. FormShow reads the
 * order first, since the balances and the header are keyed by Pedido(). Adding, changing or
 * deleting a line first runs Grava, which finds or creates the header, then hands
 * Q_ItemDistribuicao to the line editor and reloads balances and items. Editor and screen share
 * that query and the field quantidade, the line's quantity before editing. sequencial_distribuicao
 * is the header number given to new lines.
 */
#include "invoicing/distribution/U_DistribuicaoMarchant.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/distribution/U_Marchant_Ajudas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace marchant;

namespace {

// Both joins are LEFT, so an order without a representative or payment condition still appears. If
// a load list has several orders, Pedido() reads the row the query stands on, which after opening
// is the first in loading order.
constexpr const char* kPedido = R"(SELECT /*PRG# 4405*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,
       P.CODIGO_REPRESENTANTE, concat(P.CODIGO_REPRESENTANTE, ' - ', R.NOME_FANTASIA) NOME_FANTASIA_REPRESENTANTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)";

// What is left to distribute of each product of the order: plain items by
// %1, the children of composite items by item quantity x composition, less
// what the order's distributions hold. %2 narrows it to one product code.
constexpr const char* kDisponivel = R"(SELECT /*PRG# 4405*/ X.* FROM (
WITH ITENS AS (
  SELECT I.SEQUENCIAL_PRODUTO, COALESCE(%1, 0) QUANTIDADE, I.VALOR_UNITARIO
    FROM KALDO_VEN.ITEM_PEDIDO I
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
  UNION ALL
  SELECT C.SEQUENCIAL_PRODUTO_FILHO, COALESCE(I.QUANTIDADE, 0) * COALESCE(C.QUANTIDADE, 0), I.VALOR_UNITARIO
    FROM KALDO_VEN.ITEM_PEDIDO I
    JOIN KALDO_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, PR.PESO_BRUTO PESO,
       SUM(T.QUANTIDADE) -
         COALESCE((SELECT SUM(DI.QUANTIDADE) FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
                     JOIN KALDO_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT
                    WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                      AND DI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
       MAX(T.VALOR_UNITARIO) VALOR_UNITARIO
  FROM ITENS T
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
 WHERE TRUE %2
 GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.CODIGO_PRODUTO)";

// Fills the two slots of kDisponivel. The editor counts from the ordered quantity and the screen's
// list from QUANTIDADE_FATURAR, so the two can show different balances for one product. Example:
// 10 composites with 2 of product A each, plus 3 of A as a plain item, give 23; less 5 already
// distributed, 18 remain. A balance of exactly zero drops the product from the result.
QString Disponivel(bool doEditor, bool umProduto) {
    return QString::fromUtf8(kDisponivel)
        .arg(doEditor ? QStringLiteral("I.QUANTIDADE") : QStringLiteral("I.QUANTIDADE_FATURAR"),
             umProduto ? QStringLiteral("AND CAST(PR.CODIGO_PRODUTO AS varchar) = CAST(:CODIGO_PRODUTO AS varchar)")
                       : QString());
}

// The line editor's product look-up: what it would accept of each product.
QString PesquisaProduto(double pedido) {
    // The look-up gets plain SQL text, so the order number is written in place of each
    // :SEQUENCIAL_PEDIDO. The quantity shown has the saved lines taken off, including the one
    // being edited.
    return QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", P.QUANTIDADE \"Quantidade\" "
                          "FROM (%1) P")
        .arg(Disponivel(true, false).replace(QStringLiteral(":SEQUENCIAL_PEDIDO"), Inteiro(pedido)));
}

// The row must match order, buyer and number together. A number that no header has yields an open
// but empty result, which NovoCabecalho needs to append to.
constexpr const char* kCabecalho = R"(SELECT /*PRG# 4405*/ D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO,
       D.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT)";
// Code, description and unit come from PRODUTO for display; the statements of Upd_ItemDistribuicao
// write just the item's own columns.
constexpr const char* kItens = R"(SELECT /*PRG# 4405*/ DI.ID_DISTRIBUICAO_MARCHANT_ITEM, DI.ID_DISTRIBUICAO_MARCHANT,
       DI.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, DI.QUANTIDADE,
       DI.VALOR_UNITARIO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
  LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO
 WHERE DI.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT
 ORDER BY DI.ID_DISTRIBUICAO_MARCHANT_ITEM)";

// A buyer of the agent that is not blocked (its latest history row decides).
constexpr const char* kComprador = R"(SELECT /*PRG# 4405*/ C.NOME_FANTAZIA, C.RAZAO_SOCIAL
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND COALESCE((SELECT H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B')";
// %1 takes the join type. INNER skips a header whose payment condition cannot be found; LEFT
// returns it with empty condition columns. If the buyer has several distributions in the order,
// the lowest number wins.
constexpr const char* kDistribuicaoDoComprador = R"(SELECT /*PRG# 4405*/ D.ID_DISTRIBUICAO_MARCHANT,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
  %1 JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY D.ID_DISTRIBUICAO_MARCHANT
 LIMIT 1)";
constexpr const char* kDistribuicaoPorNumero = R"(SELECT /*PRG# 4405*/ D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT)";
// Codes are compared as text: letters typed by the user find no row instead of causing a
// conversion error, and 01 does not match a code stored as 1.
constexpr const char* kCondicao = R"(SELECT /*PRG# 4405*/ CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM KALDO_VEN.CONDICAO_PAGAMENTO CP WHERE CAST(CP.CODIGO_CONDICAO_PAGAMENTO AS varchar) = :CODIGO)";
constexpr const char* kQuantosItens =
    "SELECT /*PRG# 4405*/ COUNT(*) N FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID";
constexpr const char* kExcluiItens =
    "DELETE /*PRG# 4405*/ FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID";
constexpr const char* kExcluiCabecalho =
    "DELETE /*PRG# 4405*/ FROM KALDO_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :ID";
// Here :ID is the order, not the distribution. The condition has to stay the same as in
// kExcluiSemItens, or the notice to the user would be about other headers than the ones deleted.
constexpr const char* kSemItens = R"(SELECT /*PRG# 4405*/ COUNT(*) N FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :ID AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
                                               WHERE DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT))";
constexpr const char* kExcluiSemItens = R"(DELETE /*PRG# 4405*/ FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :ID AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
                                               WHERE DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT))";
// A product on several order lines takes the highest price: 10.00 and 12.50 give 12.50. A child of
// a composite takes the price of the composite's line. An aggregate without GROUP BY returns one
// row even when nothing matches, with a null price.
constexpr const char* kValorUnitario = R"(SELECT /*PRG# 4405*/ MAX(I.VALOR_UNITARIO) VALOR_UNITARIO
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (CAST(PR.CODIGO_PRODUTO AS varchar) = :CODIGO_PRODUTO
        OR EXISTS (SELECT 1 FROM KALDO_VEN.COMPOSICAO C JOIN KALDO_VEN.PRODUTO F ON F.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
                    WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND CAST(F.CODIGO_PRODUTO AS varchar) = :CODIGO_PRODUTO)))";

// The look-ups (numbers in them are the screen's own keys).
constexpr const char* kPesquisaComprador = R"(SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM KALDO_VEN.ENTIDADE E
  JOIN KALDO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = E.CODIGO_ENTIDADE AND CR.CODIGO_REPRESENTANTE = %1
 WHERE COALESCE((SELECT H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = E.CODIGO_ENTIDADE
                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B'
 ORDER BY E.FANTASIA)";
constexpr const char* kPesquisaCondicao = R"(SELECT CP.CODIGO_CONDICAO_PAGAMENTO "Código", CP.DESCRICAO "Descrição"
  FROM KALDO_VEN.CONDICAO_PAGAMENTO CP
  JOIN KALDO_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE C.CODIGO_CLIENTE = %1)";
constexpr const char* kPesquisaDistribuicao = R"(SELECT D.ID_DISTRIBUICAO_MARCHANT "Código Distribuição",
       D.CODIGO_CLIENTE "Código_Cliente", C.RAZAO_SOCIAL "Razão Social", CP.DESCRICAO "Cond. Pagamento"
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE D.SEQUENCIAL_PEDIDO = %1)";

// Runs the step in a transaction of its own, or as a committed step of the
// one already open; a failure rolls the whole transaction back.
template <class Passo>
void NaTransacao(TDatabase* db, Passo&& passo) {
    // Whoever opened the transaction ends it. A nested call must leave the outer one open, so it
    // marks its step with CommitPoint instead.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        passo();
        if (propria) db->Commit();
        else db->CommitPoint();
    } catch (...) {
        // The failure may come from Commit itself, when a transaction may no longer be open, so
        // that is checked before the rollback. The exception goes on to the caller; GravaCabecalho
        // relies on this to drop its cached change.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
}

void Formatos(TDataSet* d) {
    Formata(d, {"QUANTIDADE", "PESO"}, ",0.000");
    Formata(d, {"VALOR_UNITARIO"}, "###,##0.00");
}

} // namespace

// ================================================================ line editor

TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(TComponent* owner, TF_DistribuicaoMarchant* tela)
    : TF_DetailGrid2(owner), F_DistribuicaoMarchant(tela) {
    SetName(QStringLiteral("F_DistribuicaoMarchantDetalhe"));
    SetCaption(QStringLiteral("Detalhes Distribuição"));
    SetClientWidth(420);
    SetClientHeight(150);
    // The edit boxes get the screen's own item source, so typing here changes the current row of
    // Q_ItemDistribuicao and nothing has to be copied back on closing.
    CamposDistribuicao(this, tela->DS_ItemDistribuicao, DBEdit1, DBEdit2, DBEdit3);
    DBEdit3->SetEnabled(false);
    Q_Disponivel = Consulta(this, "Q_Disponivel");
    Q_Disponivel->SQL().SetText(Disponivel(true, true));
    Q_ValorUnitario = Consulta(this, "Q_ValorUnitario", kValorUnitario);
    DBEdit1->OnExit = Method(this, &TF_DistribuicaoMarchantDetalhe::DBEdit1Exit);
    DBEdit2->OnExit = Method(this, &TF_DistribuicaoMarchantDetalhe::DBEdit2Exit);
    OnShow = Method(this, &TF_DistribuicaoMarchantDetalhe::FormShowDetalhe);
    // F3 puts the chosen code into the row and runs DBEdit1Exit itself, so a product picked from
    // the list passes the same checks as one typed in. A null answer means nothing was chosen and
    // leaves the row untouched.
    DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != VK_F3 || !F_PesquisaGlobal2) return;
        const Variant v = F_PesquisaGlobal2->Open(PesquisaProduto(F_DistribuicaoMarchant->Pedido()), 1, 1, 0, pgSingle);
        if (VarIsNull(v)) return;
        TQuery* item = F_DistribuicaoMarchant->Q_ItemDistribuicao;
        Edita(item);
        item->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(VarToStr(v));
        DBEdit1Exit(DBEdit1);
    };
}

void TF_DistribuicaoMarchantDetalhe::AbreDisponivel(const QString& codigo) {
    AbrePorProduto(Q_Disponivel, F_DistribuicaoMarchant->Pedido(), codigo);
}

// quantidade tells the two uses apart: zero for a new line, which starts at the product, and the
// saved quantity for a changed one, which starts at the quantity. The second case opens the
// balance at once, because the user may skip the product field and DBEdit2Exit needs an open
// balance to check against.
void TF_DistribuicaoMarchantDetalhe::FormShowDetalhe(TObject* Sender) {
    TF_DistribuicaoMarchant* t = F_DistribuicaoMarchant;
    FirstTabField = t->quantidade != 0 ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    const QString codigo = Txt(t->Q_ItemDistribuicao, "CODIGO_PRODUTO").trimmed();
    if (t->quantidade != 0) AbreDisponivel(codigo);
    produtoMostrado = codigo;
}

// Checks the product when its field is left, then fills the row from the balance query and reads
// the price from the order. produtoMostrado is updated last, so a refused code is not recorded as
// the one shown. An empty code abandons the line and closes the editor.
void TF_DistribuicaoMarchantDetalhe::DBEdit1Exit(TObject*) {
    TF_DistribuicaoMarchant* t = F_DistribuicaoMarchant;
    TQuery* item = t->Q_ItemDistribuicao;
    const QString codigo = Txt(item, "CODIGO_PRODUTO").trimmed();
    // Another product: the line's former quantity no longer counts.
    if (codigo != produtoMostrado) t->quantidade = 0;
    if (codigo.isEmpty()) {
        item->Cancel();
        SetModalResult(mrCancel);
        return;
    }
    AbreDisponivel(codigo);
    // kDisponivel leaves out zero balances, so an unknown product and one already fully
    // distributed both end up here, hence the double wording of the message.
    if (Q_Disponivel->IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "), mtWarning,
                   mbOKOnly);
        if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
        return;
    }
    Edita(item);
    // Negative balances pass the query's filter, so the sign is tested before the row is filled. A
    // quantity above the balance then goes to the check of the quantity field: with 6 left and 8
    // in the row, DBEdit2Exit decides, since its limit also takes the line's former quantity into
    // account.
    if (Num(Q_Disponivel, "QUANTIDADE") > 0) {
        CopiaProduto(item, Q_Disponivel);
        if (Num(item, "QUANTIDADE") > Num(Q_Disponivel, "QUANTIDADE")) DBEdit2Exit(DBEdit2);
    }
    AbrePorProduto(Q_ValorUnitario, t->Pedido(), codigo);
    item->FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(Num(Q_ValorUnitario, "VALOR_UNITARIO"));
    produtoMostrado = codigo;
}

// Lowers a quantity above the limit to the limit and tells the user. The balance already has this
// line's saved quantity taken off: with 10 ordered and 4 saved in this line, the query returns 6,
// although the 4 belong to the line itself. That is why QuantidadePermitida also gets the former
// quantity, which DBEdit1Exit resets to zero when the product changes.
void TF_DistribuicaoMarchantDetalhe::DBEdit2Exit(TObject*) {
    TF_DistribuicaoMarchant* t = F_DistribuicaoMarchant;
    TQuery* item = t->Q_ItemDistribuicao;
    if (!Q_Disponivel->Active()) return;
    const double permitida = QuantidadePermitida(Q_Disponivel, t->quantidade);
    if (Num(item, "QUANTIDADE") > permitida) {
        MessageDlg(QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") +
                       FloatToStr(permitida),
                   mtWarning, mbOKOnly);
        Edita(item);
        item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(permitida);
    }
}

// ================================================================ screen

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_DistribuicaoMarchant"));
    SetCaption(QStringLiteral("Distribuição"));
    SetClientWidth(860);
    SetClientHeight(520);
    SetPosition(poScreenCenter);
    // The owner must be the invoicing form: FormShow reads the load list through this pointer, and
    // the cast gives null for an owner of another type.
    F_Faturamento = dynamic_cast<TF_Faturamento*>(owner);

    b_desfaz = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_desfaz"), QStringLiteral("&Desfazer Distribuição"),
                                QString(), 150);
    b_desfaz->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);

    Rotulo(this, QStringLiteral("Cliente"), 12, 50);
    Edit_Cliente = Make<TEdit>(this, this, QStringLiteral("Edit_Cliente"), {90, 46, 80, 21});
    b_cliente = Botao(this, "b_cliente", QStringLiteral("..."), 172, 45, 24);
    Label_Cliente = Rotulo(this, QString(), 202, 50);
    Rotulo(this, QStringLiteral("Cond. Pagto"), 12, 78);
    Edit_Condicao = Make<TEdit>(this, this, QStringLiteral("Edit_Condicao"), {90, 74, 80, 21});
    Edit_Condicao->SetText(QStringLiteral("0"));
    b_Condicao = Botao(this, "b_Condicao", QStringLiteral("..."), 172, 73, 24);
    Label_Condicao = Rotulo(this, QString(), 202, 78);
    Label_Distribuicao = Rotulo(this, QStringLiteral("Distribuição"), 480, 50);
    Label_Distribuicao->SetName(QStringLiteral("Label_Distribuicao"));
    Edit_Distribuicao = Make<TEdit>(this, this, QStringLiteral("Edit_Distribuicao"), {560, 46, 80, 21});
    // Zero means that no distribution is chosen: Edit_DistribuicaoExit ignores it, and Grava then
    // looks for the buyer's distribution or creates one.
    Edit_Distribuicao->SetText(QStringLiteral("0"));
    b_distribuicao = Botao(this, "b_distribuicao", QStringLiteral("..."), 642, 45, 24);
    b_executa = Botao(this, "b_executa", QStringLiteral("Atualizar"), 680, 45, 80);
    Rotulo(this, QStringLiteral("A Distribuir"), 12, 104);
    Rotulo(this, QStringLiteral("Distribuição"), 12, 304);
    b_adiciona = Botao(this, "b_adiciona", QStringLiteral("&Adiciona"), 560, 298, 80);
    b_modifica = Botao(this, "b_modifica", QStringLiteral("&Modifica"), 644, 298, 80);
    b_exclui = Botao(this, "b_exclui", QStringLiteral("&Exclui"), 728, 298, 80);

    Q_Pedido = Consulta(this, "Q_Pedido", kPedido);
    Q_Produto = Consulta(this, "Q_Produto");
    Q_Produto->SQL().SetText(Disponivel(false, false));
    Q_Distribuicao = Consulta(this, "Q_Distribuicao", kCabecalho);
    // With cached updates, Post changes memory alone; GravaCabecalho sends the change through
    // Upd_Distribuicao with ApplyUpdates.
    Q_Distribuicao->SetCachedUpdates(true);
    Upd_Distribuicao = Make<TUpdateSQL>(this, QStringLiteral("Upd_Distribuicao"));
    Upd_Distribuicao->InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG# 4405*/ INTO KALDO_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, "
        ":SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO)"));
    Upd_Distribuicao->ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG# 4405*/ KALDO_VEN.DISTRIBUICAO_MARCHANT SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO "
        "= :SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO WHERE "
        "ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Upd_Distribuicao->DeleteSQL().SetText(QStringLiteral(
        "DELETE /*PRG# 4405*/ FROM KALDO_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = "
        ":OLD_ID_DISTRIBUICAO_MARCHANT"));
    Q_Distribuicao->SetUpdateObject(Upd_Distribuicao);
    Q_ItemDistribuicao = Consulta(this, "Q_ItemDistribuicao", kItens);
    Q_ItemDistribuicao->SetCachedUpdates(true);
    Upd_ItemDistribuicao = Make<TUpdateSQL>(this, QStringLiteral("Upd_ItemDistribuicao"));
    Upd_ItemDistribuicao->InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG# 4405*/ INTO KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM (ID_DISTRIBUICAO_MARCHANT_ITEM, "
        "ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES "
        "(:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE, "
        ":VALOR_UNITARIO)"));
    Upd_ItemDistribuicao->ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG# 4405*/ KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, "
        "QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO WHERE "
        "ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM"));
    Upd_ItemDistribuicao->DeleteSQL().SetText(QStringLiteral(
        "DELETE /*PRG# 4405*/ FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = "
        ":OLD_ID_DISTRIBUICAO_MARCHANT_ITEM AND ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Q_ItemDistribuicao->SetUpdateObject(Upd_ItemDistribuicao);
    DS_Produto = Fonte(this, "DS_Produto", Q_Produto);
    DS_ItemDistribuicao = Fonte(this, "DS_ItemDistribuicao", Q_ItemDistribuicao);
    Q_Produto->AfterOpen = [](TDataSet* d) { Formatos(d); };
    Q_ItemDistribuicao->AfterOpen = [](TDataSet* d) { Formatos(d); };
    // Numbers a new line as soon as its row is added. sequencial_distribuicao must already name a
    // saved header, which is why b_adicionaClick runs Grava before it opens the editor.
    Q_ItemDistribuicao->AfterInsert = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))
            ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_DISTRIBUICAO_MARCHANT_ITEM")));
        d->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))->SetAsFloat(sequencial_distribuicao);
    };
    // Abort stops the Post, so the row stays in edit with what was typed. An empty quantity reads
    // as 0 through AsFloat and is refused too.
    Q_ItemDistribuicao->BeforePost = [](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() <= 0) {
            MessageDlg(QStringLiteral("Quantidade Informada deve ser maior que zero!"), mtWarning, mbOKOnly);
            Abort();
        }
    };

    viewProduto = Grade(this, "grdProduto", QStringLiteral("grdProdutoView"), QStringLiteral("grdProduto"), DS_Produto,
                        {8, 122, 844, 170},
                        {{"CODIGO_PRODUTO", "Código", 70},
                         {"DESCRICAO", "Descrição", 330},
                         {"UNID_MEDIDA", "Unidade", 60},
                         {"PESO", "Peso Médio", 90},
                         {"QUANTIDADE", "Quantidade", 90},
                         {"VALOR_UNITARIO", "Valor Unitário", 100}},
                        grdProduto);
    viewItem = Grade(this, "grdItem", QStringLiteral("grdItemView"), QStringLiteral("grdItem"), DS_ItemDistribuicao,
                     {8, 326, 844, 186},
                     {{"CODIGO_PRODUTO", "Código", 70},
                      {"DESCRICAO", "Descrição", 330},
                      {"UNID_MEDIDA", "Unidade", 60},
                      {"QUANTIDADE", "Quantidade", 90},
                      {"VALOR_UNITARIO", "Valor Unitário", 100}},
                     grdItem);
    viewItem->OnDblClick = [this](TObject*) { b_modifica->Click(); };

    Edit_Cliente->OnExit = Method(this, &TF_DistribuicaoMarchant::Edit_ClienteExit);
    Edit_Condicao->OnExit = Method(this, &TF_DistribuicaoMarchant::Edit_CondicaoExit);
    Edit_Distribuicao->OnExit = Method(this, &TF_DistribuicaoMarchant::Edit_DistribuicaoExit);
    b_executa->OnClick = Method(this, &TF_DistribuicaoMarchant::b_executaClick);
    b_desfaz->OnClick = Method(this, &TF_DistribuicaoMarchant::b_desfazClick);
    b_adiciona->OnClick = Method(this, &TF_DistribuicaoMarchant::b_adicionaClick);
    b_modifica->OnClick = Method(this, &TF_DistribuicaoMarchant::b_modificaClick);
    b_exclui->OnClick = Method(this, &TF_DistribuicaoMarchant::b_excluiClick);
    B_Sair->OnClick = Method(this, &TF_DistribuicaoMarchant::B_SairClick);
    // Shared by the three search buttons. Setting the text from code does not fire OnExit, so the
    // handler is called here to validate the value and load what depends on it.
    auto pesquisa = [this](TEdit* campo, const QString& texto) {
        if (!F_PesquisaGlobal2) return;
        const Variant v = F_PesquisaGlobal2->Open(texto, 1, 1, 0, pgSingle);
        if (VarIsNull(v)) return;
        campo->SetText(VarToStr(v));
        if (campo->OnExit) campo->OnExit(campo);
    };
    b_cliente->OnClick = [this, pesquisa](TObject*) {
        pesquisa(Edit_Cliente, QString::fromUtf8(kPesquisaComprador)
                                   .arg(Inteiro(Q_Pedido->IsEmpty() ? 0 : Num(Q_Pedido, "CODIGO_REPRESENTANTE"))));
    };
    b_Condicao->OnClick = [this, pesquisa](TObject*) {
        pesquisa(Edit_Condicao, QString::fromUtf8(kPesquisaCondicao).arg(Inteiro(Cliente())));
    };
    b_distribuicao->OnClick = [this, pesquisa](TObject*) {
        pesquisa(Edit_Distribuicao, QString::fromUtf8(kPesquisaDistribuicao).arg(Inteiro(Pedido())));
    };
    // Builds a key handler for one search button: F3 searches, F9 refreshes. The inner lambda
    // copies busca because the outer call has long ended when a key arrives.
    const auto teclas = [this](TSpeedButton* busca) {
        return [this, busca](TObject*, Word& k, TShiftState) {
            if (k == VK_F3) busca->Click();
            else if (k == VK_F9) b_executa->Click();
        };
    };
    Edit_Cliente->OnKeyDown = teclas(b_cliente);
    Edit_Condicao->OnKeyDown = teclas(b_Condicao);
    Edit_Distribuicao->OnKeyDown = [this, teclas](TObject* s, Word& k, TShiftState sh) {
        // Enter loads the typed distribution when another one is shown, then adds a line.
        if (k == VK_RETURN) {
            if (Distribuicao() != sequencial_distribuicao) Edit_DistribuicaoExit(Edit_Distribuicao);
            b_adiciona->Click();
            return;
        }
        teclas(b_distribuicao)(s, k, sh);
    };
    OnShow = Method(this, &TF_DistribuicaoMarchant::FormShow);
    OnClose = Method(this, &TF_DistribuicaoMarchant::FormClose);
    // Has to come after DS_ItemDistribuicao is created, because the editor's constructor uses it.
    F_DistribuicaoMarchantDetalhe = CreateForm<TF_DistribuicaoMarchantDetalhe>(this, this);
}

double TF_DistribuicaoMarchant::Pedido() const {
    return Q_Pedido->Active() && !Q_Pedido->IsEmpty() ? Num(Q_Pedido, "SEQUENCIAL_PEDIDO") : 0;
}
double TF_DistribuicaoMarchant::Cliente() const { return NumeroTexto(Edit_Cliente->Text()); }
// What the field says now. It can differ from sequencial_distribuicao, the distribution last
// loaded or saved; the Enter key handler compares the two.
double TF_DistribuicaoMarchant::Distribuicao() const { return NumeroTexto(Edit_Distribuicao->Text()); }

// The order query is opened first because the header and the balances take Pedido() as a key.
// Number 0, used here for no distribution, then opens header and items without rows, so none
// remain from an earlier showing.
void TF_DistribuicaoMarchant::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
    Label_Cliente->SetCaption(QString());
    Label_Condicao->SetCaption(QString());
    b_desfaz->SetEnabled(false);
    Q_Pedido->Close();
    P(Q_Pedido, "SEQUENCIAL_ROMANEIO", Num(F_Faturamento->Q_Romaneio, "SEQUENCIAL_ROMANEIO"));
    Q_Pedido->Open();
    AbreCabecalho(0);
    AbreProduto();
    AbreItens(0);
}

// Reads the balances again, so it has to run after a change to the items. When nothing is left to
// distribute, the Adiciona button is switched off.
void TF_DistribuicaoMarchant::AbreProduto() {
    Q_Produto->Close();
    P(Q_Produto, "SEQUENCIAL_PEDIDO", Pedido());
    Q_Produto->Open();
    b_adiciona->SetEnabled(!Q_Produto->IsEmpty());
}

// The buyer comes from the field, so Edit_Cliente must be filled before the call, or an existing
// number is not found. Callers pass 0 or -1 to get an empty header.
void TF_DistribuicaoMarchant::AbreCabecalho(double distribuicao) {
    Q_Distribuicao->Close();
    P(Q_Distribuicao, "SEQUENCIAL_PEDIDO", Pedido());
    P(Q_Distribuicao, "CODIGO_CLIENTE", Cliente());
    P(Q_Distribuicao, "ID_DISTRIBUICAO_MARCHANT", distribuicao);
    Q_Distribuicao->Open();
}

void TF_DistribuicaoMarchant::AbreItens(double distribuicao) {
    Q_ItemDistribuicao->Close();
    P(Q_ItemDistribuicao, "ID_DISTRIBUICAO_MARCHANT", distribuicao);
    Q_ItemDistribuicao->Open();
}

double TF_DistribuicaoMarchant::SequenciaCondicao(const QString& codigo) const {
    auto q = Comando(kCondicao);
    P(q.get(), "CODIGO", codigo.trimmed());
    q->Open();
    return q->IsEmpty() ? 0 : Num(q.get(), "SEQUENCIAL_CONDICAO_PAGAMENTO");
}

// Starts by clearing the number, which belonged to the former buyer. An accepted buyer who has a
// distribution in this order gets it loaded; one without gets an empty header and list, and Grava
// creates the header when the first line is added.
void TF_DistribuicaoMarchant::Edit_ClienteExit(TObject*) {
    Edit_Distribuicao->SetText(QStringLiteral("0"));
    if (Cliente() <= 0) return;
    auto q = Comando(kComprador);
    P(q.get(), "CODIGO_CLIENTE", Cliente());
    P(q.get(), "CODIGO_REPRESENTANTE", Q_Pedido->IsEmpty() ? 0 : Num(Q_Pedido, "CODIGO_REPRESENTANTE"));
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"), mtError, mbOKOnly);
        Label_Cliente->SetCaption(QString());
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        return;
    }
    Label_Cliente->SetCaption(Txt(q.get(), "NOME_FANTAZIA"));
    auto d = Comando(QString::fromUtf8(kDistribuicaoDoComprador).arg(QStringLiteral("INNER")));
    P(d.get(), "SEQUENCIAL_PEDIDO", Pedido());
    P(d.get(), "CODIGO_CLIENTE", Cliente());
    d->Open();
    if (!d->IsEmpty()) {
        MostraDistribuicao(d.get());
        b_executaClick(b_executa);
    } else {
        AbreProduto();
        AbreCabecalho(0);
        AbreItens(0);
        Edit_Condicao->SetText(QStringLiteral("0"));
        Label_Condicao->SetCaption(QString());
        Edit_Distribuicao->SetText(QStringLiteral("0"));
    }
}

// Two checks in turn: the code must exist, then the buyer must be allowed to use it. Code 0 counts
// as not chosen and passes without a message; Grava refuses it later if it needs a condition and
// none has that code.
void TF_DistribuicaoMarchant::Edit_CondicaoExit(TObject*) {
    const QString codigo = Edit_Condicao->Text().trimmed();
    if (codigo == QLatin1String("0")) return;
    const QString recusa = QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! ");
    const double seq = SequenciaCondicao(codigo);
    if (seq == 0) {
        Label_Condicao->SetCaption(QString());
        MessageDlg(recusa, mtWarning, mbOKOnly);
        return;
    }
    sequencial_condicao = seq;
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOKOnly);
        Abort();
    }
    auto q = Comando(kCondicaoPermitida);
    P(q.get(), "CODIGO_CLIENTE", Cliente());
    P(q.get(), "CODIGO", codigo);
    q->Open();
    if (q->IsEmpty()) {
        Label_Condicao->SetCaption(QString());
        MessageDlg(recusa, mtWarning, mbOKOnly);
        return;
    }
    Label_Condicao->SetCaption(Txt(q.get(), "DESCRICAO"));
}

// Loads a distribution by its typed number. The buyer field is filled from the found row before
// the reload, because b_executaClick refuses an empty buyer and the header query matches on it.
void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(TObject*) {
    const double numero = Distribuicao();
    if (numero == 0) return;
    auto d = Comando(kDistribuicaoPorNumero);
    P(d.get(), "SEQUENCIAL_PEDIDO", Pedido());
    P(d.get(), "ID_DISTRIBUICAO_MARCHANT", numero);
    d->Open();
    if (d->IsEmpty()) {
        MessageDlg(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"), mtWarning, mbOKOnly);
        return;
    }
    Edit_Cliente->SetText(Txt(d.get(), "CODIGO_CLIENTE"));
    Label_Cliente->SetCaption(Txt(d.get(), "RAZAO_SOCIAL"));
    Edit_Condicao->SetText(Txt(d.get(), "CODIGO_CONDICAO_PAGAMENTO"));
    Label_Condicao->SetCaption(Txt(d.get(), "DESCRICAO"));
    sequencial_condicao = Num(d.get(), "SEQUENCIAL_CONDICAO_PAGAMENTO");
    sequencial_distribuicao = numero;
    b_desfaz->SetEnabled(true);
    // The parameter still tells which distribution the items were opened for. Passing through the
    // field again with the same number keeps the loaded rows and saves the queries.
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))
                                                 .Value()
                                                 .toDouble() != numero)
        b_executaClick(b_executa);
}

void TF_DistribuicaoMarchant::b_executaClick(TObject*) {
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOKOnly);
        return;
    }
    Atualiza();
}

void TF_DistribuicaoMarchant::Atualiza() {
    AbreProduto();
    AbreCabecalho(Distribuicao());
    AbreItens(Distribuicao());
    b_desfaz->SetEnabled(!Q_ItemDistribuicao->IsEmpty());
}

void TF_DistribuicaoMarchant::MostraDistribuicao(TDataSet* d) {
    Edit_Condicao->SetText(Txt(d, "CODIGO_CONDICAO_PAGAMENTO"));
    Label_Condicao->SetCaption(Txt(d, "DESCRICAO"));
    sequencial_condicao = Num(d, "SEQUENCIAL_CONDICAO_PAGAMENTO");
    sequencial_distribuicao = Num(d, "ID_DISTRIBUICAO_MARCHANT");
    Edit_Distribuicao->SetText(Inteiro(sequencial_distribuicao));
}

// Opens the header with -1 to get an empty result and adds a row to it. The number is taken from
// the sequence now, not on saving, so GravaCabecalho can read it beforehand. Buyer and condition
// are left to the caller.
void TF_DistribuicaoMarchant::NovoCabecalho() {
    AbreCabecalho(-1);
    Q_Distribuicao->Append();
    Q_Distribuicao->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_DISTRIBUICAO_MARCHANT")));
    Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(Pedido());
}

// Makes sure a saved header exists before lines are touched, in one of three ways. With a number
// in the field, that header gets the buyer and condition shown. Without one, a distribution the
// buyer already has in this order is taken over. Failing that, a new header is made. Afterwards
// sequencial_distribuicao can be used for the lines.
void TF_DistribuicaoMarchant::Grava() {
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOKOnly);
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        Abort();
    }
    // A header always carries an existing payment condition.
    auto condicao = [this] {
        const double seq = SequenciaCondicao(Edit_Condicao->Text());
        if (seq == 0)
            throw Exception(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
        return seq;
    };
    if (Distribuicao() != 0) {
        const double seq = condicao();
        AbreCabecalho(Distribuicao());
        Q_Distribuicao->Edit();
        Q_Distribuicao->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(Cliente());
        Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetAsFloat(seq);
    } else {
        // LEFT also finds a header without a valid condition; with INNER a second header would be
        // made for the same order and buyer.
        auto d = Comando(QString::fromUtf8(kDistribuicaoDoComprador).arg(QStringLiteral("LEFT")));
        P(d.get(), "SEQUENCIAL_PEDIDO", Pedido());
        P(d.get(), "CODIGO_CLIENTE", Cliente());
        d->Open();
        if (!d->IsEmpty()) {
            MostraDistribuicao(d.get());
            AbreCabecalho(Distribuicao());
            // The header found keeps its stored condition, which MostraDistribuicao has put in the
            // field in place of a typed one.
            Q_Distribuicao->Edit();
        } else {
            const double seq = condicao();
            NovoCabecalho();
            Q_Distribuicao->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(Cliente());
            Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetAsFloat(seq);
        }
    }
    GravaCabecalho();
}

void TF_DistribuicaoMarchant::GravaCabecalho() {
    sequencial_distribuicao = Num(Q_Distribuicao, "ID_DISTRIBUICAO_MARCHANT");
    try {
        NaTransacao(Q_Distribuicao->Database(), [this] {
            // The order matters: Post ends the editing and puts the row in the cache, ApplyUpdates
            // sends it to the database, and CommitUpdates clears the cache so that the change is
            // not sent twice.
            Q_Distribuicao->Post();
            Q_Distribuicao->ApplyUpdates();
            Q_Distribuicao->CommitUpdates();
            Edit_Distribuicao->SetText(Inteiro(sequencial_distribuicao));
            AbreCabecalho(sequencial_distribuicao);
        });
    } catch (...) {
        // NaTransacao has rolled the database back, but the cached change would remain and go out
        // with the next ApplyUpdates.
        Q_Distribuicao->CancelUpdates();
        throw;
    }
}

// Runs last in the actions that add, change or delete a line. If the distribution has no items, it
// warns, reloads the screen and aborts the rest of the click. The empty header is not deleted
// here; B_SairClick does that on leaving.
void TF_DistribuicaoMarchant::VerificaItens() {
    auto q = Comando(kQuantosItens);
    P(q.get(), "ID", sequencial_distribuicao);
    q->Open();
    if (Num(q.get(), "N") > 0) return;
    MessageDlg(QStringLiteral("A distribuição de código ") + Inteiro(sequencial_distribuicao) +
                   QStringLiteral(" não possue itens. Verifique."),
               mtInformation, mbOKOnly);
    TEdit* foco = Edit_Distribuicao->Visible() ? Edit_Distribuicao : Edit_Cliente;
    if (foco->CanFocus()) SetActiveControl(foco);
    b_executaClick(b_executa);
    Abort();
}

void TF_DistribuicaoMarchant::b_adicionaClick(TObject*) {
    if (!b_adiciona->Enabled()) return;
    Grava();
    quantidade = 0;
    AbreItens(sequencial_distribuicao);
    Editor()->NovoRegistro(Q_ItemDistribuicao);
    // The new line has used up part of the balance, so it is read again; if nothing remains, this
    // also switches the button off.
    AbreProduto();
    Edit_Distribuicao->SetText(Inteiro(sequencial_distribuicao));
    AbreItens(sequencial_distribuicao);
    if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
    VerificaItens();
}

void TF_DistribuicaoMarchant::b_modificaClick(TObject*) {
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    // Grava and AbreItens reload the data and lose the position in the grid, so the id is kept and
    // Locate returns to the line.
    const Variant item = Q_ItemDistribuicao->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))->Value();
    Grava();
    AbreItens(sequencial_distribuicao);
    Q_ItemDistribuicao->Locate(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), item);
    // Read after Locate and before the editor opens: it must be the saved quantity of this very
    // line, since FormShowDetalhe and DBEdit2Exit rely on it.
    quantidade = Num(Q_ItemDistribuicao, "QUANTIDADE");
    Editor()->AlteraRegistro(Q_ItemDistribuicao);
    AbreProduto();
    AbreItens(sequencial_distribuicao);
    VerificaItens();
}

void TF_DistribuicaoMarchant::b_excluiClick(TObject*) {
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    // Kept as in b_modificaClick; without Locate the editor would be given whichever line the
    // reload stopped on.
    const Variant item = Q_ItemDistribuicao->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))->Value();
    Grava();
    AbreItens(sequencial_distribuicao);
    Q_ItemDistribuicao->Locate(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), item);
    Editor()->ExcluiRegistro(Q_ItemDistribuicao);
    // The deleted quantity returns to the balance: 4 removed from a product with 6 left make 10,
    // and Adiciona is enabled again. If that was the last line, VerificaItens then warns.
    AbreProduto();
    AbreItens(sequencial_distribuicao);
    VerificaItens();
}

// Runs one statement with :ID in its own transaction.
void TF_DistribuicaoMarchant::Executa(const char* texto, double id) {
    auto q = Comando(texto);
    P(q.get(), "ID", id);
    q->ExecSQL();
}

void TF_DistribuicaoMarchant::b_desfazClick(TObject*) {
    const double numero = Distribuicao();
    if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + Inteiro(numero) + QStringLiteral(" ?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    NaTransacao(Q_Distribuicao->Database(), [this, numero] {
        // Items go first so that none points at a missing header, and both deletes share one
        // transaction: if the second fails, the items come back.
        Executa(kExcluiItens, numero);
        Executa(kExcluiCabecalho, numero);
    });
    // With 0 in the field and a buyer entered, the reload shows an empty list, returns the freed
    // quantities to the balance and disables the undo button.
    Edit_Distribuicao->SetText(QStringLiteral("0"));
    b_executaClick(b_executa);
}

void TF_DistribuicaoMarchant::B_SairClick(TObject*) {
    // The balances are read again so that the question rests on what the database holds now.
    AbreProduto();
    if (!Q_Produto->IsEmpty() &&
        MessageDlg(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mtConfirmation,
                   mbYesNo) != mrYes) {
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        return;
    }
    auto q = Comando(kSemItens);
    P(q.get(), "ID", Pedido());
    q->Open();
    if (Num(q.get(), "N") > 0) {
        MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."),
                   mtInformation, mbOKOnly);
        // Removes the empty headers of the whole order, not just the one on screen; the user is
        // told but not asked.
        NaTransacao(Q_Distribuicao->Database(), [this] { Executa(kExcluiSemItens, Pedido()); });
    }
    Close();
}

// Settles a header that is still being edited. If its condition differs from the one chosen, Grava
// saves it, and may abort when no buyer is given; otherwise a pending edit or insert is discarded
// and the stored row read again.
void TF_DistribuicaoMarchant::FormClose(TObject*, TCloseAction&) {
    if (Q_Distribuicao->State() == dsEdit &&
        Num(Q_Distribuicao, "SEQUENCIAL_CONDICAO_PAGAMENTO") != sequencial_condicao) {
        Grava();
    } else if (Q_Distribuicao->State() == dsEdit || Q_Distribuicao->State() == dsInsert) {
        Q_Distribuicao->CancelUpdates();
        Q_Distribuicao->Close();
        Q_Distribuicao->Open();
    }
}

} // namespace kaldo
