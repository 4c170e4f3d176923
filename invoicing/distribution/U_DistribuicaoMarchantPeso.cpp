/*
 * Lets a clerk share an order among buyers by weight as well as by quantity. The screen's
 * constructor takes what its base built, swaps in queries that carry weight and a charge kind,
 * replaces the product list with a banded one and points the buyer and condition fields at its own
 * exit handlers. Leaving the buyer field checks the buyer, finds an earlier distribution and
 * reloads the lists. Saving the header either edits that distribution or adds one. The line editor
 * writes into the screen's Q_ItemDistribuicao, caps the quantity at the order's balance and
 * proposes a weight from the average picked in the screen's radio group.
 */
#include "invoicing/distribution/U_DistribuicaoMarchantPeso.h"

#include "core/U_KALDO_Consultas.h"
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

// What is left of each product of the order, grouped by the lot weight of
// its items (the item's own pieces, or its composition children's).
constexpr const char* kProdutoPeso = R"(SELECT /*PRG# 4405*/ X.* FROM (
WITH IT AS (
  SELECT I.SEQUENCIAL_PRODUTO, COALESCE(I.QUANTIDADE_FATURAR, 0) QF, I.VALOR_UNITARIO,
         (SELECT COALESCE(SUM(L.PESO), 0) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
           WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
             AND CASE WHEN COALESCE(PR.ROMANEIO_COMPOSICAO, 0) = 1
                      THEN L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO FROM KALDO_VEN.COMPOSICAO C
                                                     WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
                      ELSE L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO END) PESO_DISTRIBUICAO
    FROM KALDO_VEN.ITEM_PEDIDO I
    JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO),
G AS (
  SELECT SEQUENCIAL_PRODUTO, PESO_DISTRIBUICAO, SUM(QF) QUANTIDADE_DISTRIBUICAO, MAX(VALOR_UNITARIO) VALOR_UNITARIO
    FROM IT GROUP BY SEQUENCIAL_PRODUTO, PESO_DISTRIBUICAO)
SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA,
       PR.PESO_BRUTO PESO, PR.PESO_BRUTO PESO_MEDIO_PRODUTO, G.PESO_DISTRIBUICAO, G.QUANTIDADE_DISTRIBUICAO,
       G.QUANTIDADE_DISTRIBUICAO - D.QTD QUANTIDADE, G.VALOR_UNITARIO, G.PESO_DISTRIBUICAO - D.PESO PESO_A_DISTRIBUIR,
       (G.PESO_DISTRIBUICAO - D.PESO) /
         CASE WHEN trunc(G.QUANTIDADE_DISTRIBUICAO - D.QTD) = 0 THEN 1 ELSE G.QUANTIDADE_DISTRIBUICAO - D.QTD END
         PESO_MEDIO_DISTRIBUIR,
       G.PESO_DISTRIBUICAO /
         CASE WHEN trunc(G.QUANTIDADE_DISTRIBUICAO) = 0 THEN 1 ELSE G.QUANTIDADE_DISTRIBUICAO END PESO_MEDIO_EMBARCADO
  FROM G
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = G.SEQUENCIAL_PRODUTO
  CROSS JOIN LATERAL (
    SELECT COALESCE(SUM(DI.QUANTIDADE), 0) QTD, COALESCE(SUM(DI.PESO_MARCHANT), 0) PESO
      FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
      JOIN KALDO_VEN.DISTRIBUICAO_MARCHANT DM ON DM.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT
     WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND DI.SEQUENCIAL_PRODUTO = G.SEQUENCIAL_PRODUTO) D) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.CODIGO_PRODUTO, X.PESO_DISTRIBUICAO)";

// The editor's figure: the ordered quantity of the order's items of the
// product (a composite counts as itself) less what the distributions hold.
constexpr const char* kDisponivelPeso = R"(SELECT /*PRG# 4405*/ X.* FROM (
SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       SUM(COALESCE(I.QUANTIDADE, 0)) -
         COALESCE((SELECT SUM(DI.QUANTIDADE) FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
                     JOIN KALDO_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT
                    WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                      AND DI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CAST(PR.CODIGO_PRODUTO AS varchar) = CAST(:CODIGO_PRODUTO AS varchar)
 GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO) X
 WHERE X.QUANTIDADE <> 0)";

// An order may hold the product in several items with different prices; the item with the lowest
// SEQUENCIAL_ITEM_PEDIDO decides.
constexpr const char* kValorItem = R"(SELECT /*PRG# 4405*/ I.VALOR_UNITARIO FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CAST(PR.CODIGO_PRODUTO AS varchar) = :CODIGO_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO LIMIT 1)";
// Covers the distributions of all buyers of the order, not just the current one. An aggregate
// without GROUP BY returns one row even when nothing matches, so LINHAS = 0 and not an empty
// result tells that the product has no line yet.
constexpr const char* kPesoDistribuido = R"(SELECT /*PRG# 4405*/ COUNT(*) LINHAS, COALESCE(SUM(DI.PESO_MARCHANT), 0) PESO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
  JOIN KALDO_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CAST(PR.CODIGO_PRODUTO AS varchar) = :CODIGO_PRODUTO)";
// Gives a row only for a buyer who shares a representative with the order's customer and whose
// latest block entry is not of type 'B'. A buyer without block history counts as ' ' and passes.
// ID_HISTORICO_BLOQUEIO settles entries with the same date.
constexpr const char* kCompradorPeso = R"(SELECT /*PRG# 4405*/ C.RAZAO_SOCIAL
  FROM KALDO_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.CODIGO_CLIENTE IN (SELECT CR.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
                             WHERE CR.CODIGO_REPRESENTANTE IN (SELECT A.CODIGO_REPRESENTANTE
                                                                 FROM KALDO_FIN.CLIENTE_REPRESENTANTE A
                                                                WHERE A.CODIGO_CLIENTE = :CLIENTE_PEDIDO))
   AND COALESCE((SELECT H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B')";
// With several distributions for one buyer in the order, the one with the lowest number is taken.
// The inner join leaves out a distribution whose payment condition is not found.
constexpr const char* kDistribuicaoDoComprador = R"(SELECT /*PRG# 4405*/ D.ID_DISTRIBUICAO_MARCHANT,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO, D.ID_ESPECIE_COBRANCA
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY D.ID_DISTRIBUICAO_MARCHANT LIMIT 1)";
// A kind of type 'CO' needs its account by kind; other kinds need nothing.
constexpr const char* kEspecieConfigurada = R"(SELECT /*PRG# 4405*/ 1 FROM KALDO_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND (COALESCE(E.TIPO, ' ') <> 'CO'
        OR EXISTS (SELECT 1 FROM KALDO_FIN.CONTA_CORRENTE_ESPECIE C WHERE C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA)))";

// Look-ups: the buyers of any agent of the order's customer, and the buyer's
// own distributions in the order.
constexpr const char* kPesquisaCompradorPeso = R"(SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KALDO_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE IN (SELECT CR.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
                              WHERE CR.CODIGO_REPRESENTANTE IN (SELECT A.CODIGO_REPRESENTANTE
                                                                  FROM KALDO_FIN.CLIENTE_REPRESENTANTE A
                                                                 WHERE A.CODIGO_CLIENTE = %1))
   AND COALESCE((SELECT H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = E.CODIGO_ENTIDADE
                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B'
 ORDER BY E.FANTASIA)";
// %1 is the order and %2 the buyer. The look-up takes finished SQL text, so both are put in as
// whole numbers instead of parameters.
constexpr const char* kPesquisaDistribuicaoPeso = R"(SELECT D.ID_DISTRIBUICAO_MARCHANT "Código Distribuição",
       D.CODIGO_CLIENTE "Código_Cliente", C.RAZAO_SOCIAL "Razão Social"
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
 WHERE D.SEQUENCIAL_PEDIDO = %1 AND D.CODIGO_CLIENTE = %2)";

} // namespace

// ================================================================ line editor

TF_DistribuicaoMarchantDetalhePeso::TF_DistribuicaoMarchantDetalhePeso(TComponent* owner,
                                                                       TF_DistribuicaoMarchantPeso* tela)
    : TF_DetailGrid2(owner), F_DistribuicaoMarchantPeso(tela) {
    SetName(QStringLiteral("F_DistribuicaoMarchantDetalhePeso"));
    SetCaption(QStringLiteral("Detalhes Distribuição"));
    SetClientWidth(420);
    SetClientHeight(180);
    // Has to run before the handlers below are attached, since they are set on DBEdit1 to DBEdit3.
    CamposDistribuicao(this, tela->DS_ItemDistribuicao, DBEdit1, DBEdit2, DBEdit3);
    Rotulo(this, QStringLiteral("Peso"), 12, 137);
    DBEdit4 = CampoEditor(this, tela->DS_ItemDistribuicao, "DBEdit4", "PESO_MARCHANT", 134, 100);
    Q_Disponivel = Consulta(this, "Q_Disponivel", kDisponivelPeso);
    // F3 on the product code lists what the order still has to distribute; the chosen code then
    // goes through the same check as a typed one.
    DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != VK_F3 || !F_PesquisaGlobal2) return;
        // The list reuses kDisponivelPeso so that look-up and check can't show different balances.
        // Both replacements match literal text: if the code condition in kDisponivelPeso is
        // reworded or respaced, the first finds nothing and :CODIGO_PRODUTO stays in a text that
        // has no parameters. Change the two together.
        const double pedido = F_DistribuicaoMarchantPeso->Pedido();
        // The editor's own figure over every product of the order.
        const QString todos = QString::fromUtf8(kDisponivelPeso)
                                  .replace(QStringLiteral(
                                               "AND CAST(PR.CODIGO_PRODUTO AS varchar) = CAST(:CODIGO_PRODUTO AS varchar)"),
                                           QString())
                                  .replace(QStringLiteral(":SEQUENCIAL_PEDIDO"), Inteiro(pedido));
        const Variant v = F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", P.QUANTIDADE \"Quantidade\" "
                           "FROM (%1) P")
                .arg(todos),
            1, 1, 0, pgSingle);
        // Nothing chosen: the line stays as it was, not even put into edit.
        if (VarIsNull(v)) return;
        TQuery* item = F_DistribuicaoMarchantPeso->Q_ItemDistribuicao;
        Edita(item);
        item->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(VarToStr(v));
        // Writing the field from code is not leaving the control, so the exit handler is called by
        // hand to check the product and fill in the line.
        DBEdit1Exit(DBEdit1);
    };
    Q_ValorUnitario = Consulta(this, "Q_ValorUnitario", kValorItem);
    Q_PesoDistribuido = Consulta(this, "Q_PesoDistribuido", kPesoDistribuido);
    DBEdit1->OnExit = Method(this, &TF_DistribuicaoMarchantDetalhePeso::DBEdit1Exit);
    DBEdit2->OnExit = Method(this, &TF_DistribuicaoMarchantDetalhePeso::DBEdit2Exit);
    // Enter in this field clicks B_Novo, so lines can be keyed one after another from the
    // keyboard.
    DBEdit3->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN) B_Novo->Click();
    };
    OnShow = Method(this, &TF_DistribuicaoMarchantDetalhePeso::FormShowDetalhe);
}

// Also leaves Q_Disponivel open, which DBEdit2Exit needs before it will check a quantity.
void TF_DistribuicaoMarchantDetalhePeso::AbreDisponivel(const QString& codigo) {
    AbrePorProduto(Q_Disponivel, F_DistribuicaoMarchantPeso->Pedido(), codigo);
}

// A nonzero t->quantidade marks a line that already exists: its product is known, so typing starts
// at DBEdit2. With zero it starts at the product code.
void TF_DistribuicaoMarchantDetalhePeso::FormShowDetalhe(TObject* Sender) {
    TF_DistribuicaoMarchantPeso* t = F_DistribuicaoMarchantPeso;
    // Set ahead of the base FormShow so that the choice is already in place when that runs.
    FirstTabField = t->quantidade != 0 ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // Starting at DBEdit2 skips the exit of DBEdit1, which otherwise opens the balance. Without
    // this call the quantity would be compared with no balance, or with the one of an earlier
    // product.
    if (t->quantidade != 0) AbreDisponivel(Txt(t->Q_ItemDistribuicao, "CODIGO_PRODUTO").trimmed());
}

// Checks the typed code against the order's balance, then fills in the product and, if missing,
// its price. DBEdit2Exit relies on the balance opened here.
void TF_DistribuicaoMarchantDetalhePeso::DBEdit1Exit(TObject*) {
    TF_DistribuicaoMarchantPeso* t = F_DistribuicaoMarchantPeso;
    TQuery* item = t->Q_ItemDistribuicao;
    const QString codigo = Txt(item, "CODIGO_PRODUTO").trimmed();
    // Leaving the code blank is the way out of the editor: the pending line is dropped and the
    // dialog closes as cancelled.
    if (codigo.isEmpty()) {
        item->Cancel();
        SetModalResult(mrCancel);
        return;
    }
    AbreDisponivel(codigo);
    // The query drops balances of zero, so an empty result has two causes: the product is not in
    // the order, or it is used up. With 10 ordered and 10 distributed the balance is 0 and no row
    // comes back. Focus returns to the code.
    if (Q_Disponivel->IsEmpty()) {
        ShowMessage(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
        if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
        return;
    }
    Edita(item);
    // Only a balance of zero is filtered out by the query, so a negative one still gives a row;
    // the product is copied just for a positive one.
    if (Num(Q_Disponivel, "QUANTIDADE") > 0) {
        CopiaProduto(item, Q_Disponivel);
    }
    // A price already on the line is kept. A null price reads as 0 here and is therefore looked up
    // as well.
    if (item->FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat() == 0) {
        AbrePorProduto(Q_ValorUnitario, t->Pedido(), codigo);
        if (!Q_ValorUnitario->IsEmpty())
            item->FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(Num(Q_ValorUnitario, "VALOR_UNITARIO"));
    }
}

// Limits the quantity first and works out the weight afterwards, so that the proposed weight
// belongs to the quantity that stays on the line.
void TF_DistribuicaoMarchantDetalhePeso::DBEdit2Exit(TObject*) {
    TF_DistribuicaoMarchantPeso* t = F_DistribuicaoMarchantPeso;
    TQuery* item = t->Q_ItemDistribuicao;
    // No balance has been opened yet, so there is nothing to compare the quantity with.
    if (!Q_Disponivel->Active()) return;
    Edita(item);
    // The balance has the order's saved lines taken off, and for a line being changed that
    // includes its own saved quantity. That is why t->quantidade goes along with it.
    const double permitida = QuantidadePermitida(Q_Disponivel, t->quantidade);
    // Too large a quantity is not refused but lowered to the permitted one, after a message that
    // names the figure.
    if (Num(item, "QUANTIDADE") > permitida) {
        ShowMessage(QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") +
                    FloatToStr(permitida));
        item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(permitida);
    }
    // A weight is proposed only once the product carries distributed weight.
    const QString codigo = Txt(item, "CODIGO_PRODUTO").trimmed();
    // Read again at each exit, since lines saved in the meantime change the sum. The line being
    // typed counts only once it is in the database.
    AbrePorProduto(Q_PesoDistribuido, t->Pedido(), codigo);
    // Until a saved line of the product carries weight, PESO_MARCHANT is left as typed, or at the
    // 0 a new line starts with.
    if (Num(Q_PesoDistribuido, "LINHAS") <= 0 || Num(Q_PesoDistribuido, "PESO") <= 0) return;
    TQuery* lista = t->Q_Produto;
    // Moves the cursor of the screen's product list too. That list is grouped by product and lot
    // weight, so a product may have several rows, and Locate stops at the first match. A product
    // with nothing left is not in the list and gets no proposal.
    if (!lista->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), item->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value()))
        return;
    const double quantidade = Num(item, "QUANTIDADE");
    double peso = 0;
    // The cases follow the order in which the captions are added to cxRadioGroup1. Take a product
    // of 100 gross weight, 10 pieces shipped with 1050, and 4 pieces with 402 already distributed.
    // The averages are 100, 1050 / 10 = 105 and 648 / 6 = 108, so 3 pieces propose 300, 315 or
    // 324.
    switch (t->cxRadioGroup1->ItemIndex()) {
    case 1: peso = quantidade * Num(lista, "PESO_MEDIO_EMBARCADO"); break;
    // A quantity below 1 counts as 1 because the query does likewise: when less than one piece is
    // left it divides by 1, and the "average" is then the whole remaining weight. With 0.5 left
    // and 20 to distribute the average is 20, and a quantity of 0.5 proposes 20, not 10.
    case 2: peso = (quantidade < 1 ? 1 : quantidade) * Num(lista, "PESO_MEDIO_DISTRIBUIR"); break;
    default: peso = quantidade * Num(lista, "PESO_MEDIO_PRODUTO"); break;
    }
    // Replaces the weight on the line, a hand-typed one included, whenever the quantity field is
    // left.
    item->FieldByName(QStringLiteral("PESO_MARCHANT"))->SetAsFloat(peso);
}

// ================================================================ screen

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(TComponent* owner) : TF_DistribuicaoMarchant(owner) {
    SetName(QStringLiteral("F_DistribuicaoMarchantPeso"));
    Rotulo(this, QStringLiteral("Espécie Cobr."), 300, 78);
    Edit_Especie = Make<TEdit>(this, this, QStringLiteral("Edit_Especie"), {380, 74, 60, 21});
    // "0" stands for no charge kind, both for the label lookup and when the header is saved.
    Edit_Especie->SetText(QStringLiteral("0"));
    B_especie = Botao(this, "B_especie", QStringLiteral("..."), 442, 73, 24);
    Label_Especie = Rotulo(this, QString(), 472, 78);
    SetClientWidth(1020);
    cxRadioGroup1 = Make<TRadioGroup>(this, this, QStringLiteral("cxRadioGroup1"), {860, 40, 156, 80});
    cxRadioGroup1->SetCaption(QStringLiteral("Distribuição por peso:"));
    cxRadioGroup1->Items()->Add(QStringLiteral("Peso Médio Produto"));
    cxRadioGroup1->Items()->Add(QStringLiteral("Peso Médio Embarcado"));
    cxRadioGroup1->Items()->Add(QStringLiteral("Peso Médio Distribuído"));
    // Index 0 is the average from the product's own record, the default case in DBEdit2Exit.
    cxRadioGroup1->SetItemIndex(0);
    cxRadioGroup1->SetTabStop(false);
    cxRadioGroup1->SetHint(QStringLiteral(
        "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / "
        "quantidade - Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante"));
    cxRadioGroup1->SetShowHint(true);

    // One load list may hold several orders; they come in loading order, with the order number as
    // tie-break. The left join keeps an order that has no payment condition.
    Q_Pedido->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)"));
    Q_Produto->SQL().SetText(QString::fromUtf8(kProdutoPeso));
    // Formats are applied after each open, when the result's fields are there to take them.
    Q_Produto->AfterOpen = [](TDataSet* d) {
        Formata(d,
                {"PESO", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR",
                 "PESO_DISTRIBUICAO"},
                ",0.00");
        Formata(d, {"QUANTIDADE"}, "0.##");
        Formata(d, {"VALOR_UNITARIO"}, "###,##0.00");
    };
    // All three keys must match, so a number that belongs to another buyer or another order opens
    // no header.
    Q_Distribuicao->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE,
       D.SEQUENCIAL_PEDIDO, D.SEQUENCIAL_CONDICAO_PAGAMENTO, D.ID_ESPECIE_COBRANCA
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT)"));
    Upd_Distribuicao->InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG# 4405*/ INTO KALDO_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (:ID_DISTRIBUICAO_MARCHANT, "
        ":CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)"));
    // The OLD_ prefix makes TUpdateSQL bind the value the row was read with, so the row is found
    // by its stored number.
    Upd_Distribuicao->ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG# 4405*/ KALDO_VEN.DISTRIBUICAO_MARCHANT SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO "
        "= :SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = "
        ":ID_ESPECIE_COBRANCA WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    // Stops a header whose charge kind is not usable. A null kind passes. A kind of type 'CO'
    // without an account row finds nothing and is refused, and so is a number that is not in
    // ESPECIE_COBRANCA at all.
    Q_Distribuicao->BeforePost = [this](TDataSet* d) {
        TField* especie = d->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
        if (especie->IsNull()) return;
        auto q = Comando(kEspecieConfigurada);
        P(q.get(), "ID_ESPECIE_COBRANCA", especie->AsFloat());
        q->Open();
        if (!q->IsEmpty()) return;
        ShowMessage(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de "
                                   "Cobrança! Verifique! "));
        if (Edit_Especie->CanFocus()) SetActiveControl(Edit_Especie);
        // Raises the silent exception that cancels the post; the user has already seen the
        // message, and the header stays unsaved.
        Abort();
    };
    // PESO_MARCHANT must be in this result: the editor's fourth field, the list's "Peso" column
    // and the two update statements take it from here.
    Q_ItemDistribuicao->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ DI.ID_DISTRIBUICAO_MARCHANT_ITEM,
       DI.ID_DISTRIBUICAO_MARCHANT, DI.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, DI.QUANTIDADE, DI.PESO_MARCHANT, DI.VALOR_UNITARIO
  FROM KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
  LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO
 WHERE DI.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT
 ORDER BY DI.ID_DISTRIBUICAO_MARCHANT_ITEM)"));
    // Code, description and unit are shown through the join with the product and are not columns
    // of the line, so they are left out of the statement.
    Upd_ItemDistribuicao->InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG# 4405*/ INTO KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM (ID_DISTRIBUICAO_MARCHANT_ITEM, "
        "ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO_MARCHANT) "
        "VALUES (:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE, "
        ":VALOR_UNITARIO, :PESO_MARCHANT)"));
    // ID_DISTRIBUICAO_MARCHANT is not among the updated columns: changing a line can't move it to
    // another distribution.
    Upd_ItemDistribuicao->ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG# 4405*/ KALDO_VEN.DISTRIBUICAO_MARCHANT_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, "
        "QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, "
        "PESO_MARCHANT = :PESO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM"));
    // The handler in place is kept and run first; plain assignment would discard it. It may be
    // unset, hence the test before the call.
    const TDataSetNotifyEvent aberto = Q_ItemDistribuicao->AfterOpen;
    Q_ItemDistribuicao->AfterOpen = [aberto](TDataSet* d) {
        if (aberto) aberto(d);
        Formata(d, {"PESO_MARCHANT"}, "##,##0.000");
    };
    // Chained in the same way. The weight starts at 0 and not null, after the earlier handler has
    // set up the new line.
    const TDataSetNotifyEvent novoItem = Q_ItemDistribuicao->AfterInsert;
    Q_ItemDistribuicao->AfterInsert = [novoItem](TDataSet* d) {
        if (novoItem) novoItem(d);
        d->FieldByName(QStringLiteral("PESO_MARCHANT"))->SetAsFloat(0);
    };
    // "A Distribuir" by weight: a banded view in place of the plain one, the
    // weight left and the three averages under "Média Peso".
    // The new view gets a level of its own (made after it, so freed before it);
    // the plain view's level goes first, letting go of it.
    TcxGridLevel* simples = grdProduto->Levels()->Items(0);
    auto* bandas = grdProduto->CreateView<TcxGridDBBandedTableView>();
    delete simples;
    while (viewProduto->ColumnCount() > 0) delete viewProduto->Columns(viewProduto->ColumnCount() - 1);
    // From here until bandas is assigned to it below, viewProduto points to a deleted view, so
    // nothing in between may use it.
    delete viewProduto;
    bandas->SetName(QStringLiteral("grdProdutoView"));
    bandas->DataController()->SetDataSource(DS_Produto);
    bandas->OptionsView()->SetGroupByBox(false);
    bandas->OptionsData()->SetEditing(false);
    // The order of the two Add calls fixes the band numbers used in colunas: 0 is the untitled
    // band, 1 is "Média Peso".
    bandas->Bands()->Add()->SetCaption(QString());
    bandas->Bands()->Add()->SetCaption(QStringLiteral("Média Peso"));
    const struct {
        const char* campo;
        const char* titulo;
        int largura, banda;
    } colunas[] = {{"CODIGO_PRODUTO", "Código", 70, 0},
                   {"DESCRICAO", "Produto", 200, 0},
                   {"UNID_MEDIDA", "Unidade", 60, 0},
                   {"QUANTIDADE", "Quantidade", 90, 0},
                   {"VALOR_UNITARIO", "Vlr Unit", 100, 0},
                   {"PESO_A_DISTRIBUIR", "Peso a Distribuir", 115, 0},
                   {"PESO_MEDIO_PRODUTO", "Produto", 115, 1},
                   {"PESO_MEDIO_EMBARCADO", "Embarcado", 115, 1},
                   {"PESO_MEDIO_DISTRIBUIR", "Distribuído", 115, 1}};
    for (const auto& c : colunas) {
        // The name is built from the field, for example grdProdutoQUANTIDADE, so each field may
        // appear once in the table: component names must be unique within their owner.
        TcxGridDBBandedColumn* col = bandas->CreateColumn(QStringLiteral("grdProduto") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->Position()->SetBandIndex(c.banda);
    }
    // Code that goes through viewProduto now reaches the banded view; the field's type is the
    // general table view, which fits both.
    viewProduto = bandas;
    grdProduto->SetWidth(1004);
    grdItem->SetWidth(1004);
    // "Peso" after the quantity in the list of the buyer's lines.
    TcxGridDBColumn* peso = viewItem->CreateColumn(QStringLiteral("grdItemPESO_MARCHANT"));
    peso->DataBinding()->SetFieldName(QStringLiteral("PESO_MARCHANT"));
    peso->SetCaption(QStringLiteral("Peso"));
    peso->SetWidth(90);
    // Indexes count from zero, so this is the fifth column.
    peso->SetIndex(4);

    // The exit handlers of the parent class are not virtual, so an override would not be reached;
    // the events themselves are pointed at the weight versions.
    Edit_Cliente->OnExit = Method(this, &TF_DistribuicaoMarchantPeso::Edit_ClientePesoExit);
    Edit_Condicao->OnExit = Method(this, &TF_DistribuicaoMarchantPeso::Edit_CondicaoPesoExit);
    Edit_Especie->OnExit = Method(this, &TF_DistribuicaoMarchantPeso::Edit_EspecieExit);
    // Typing a number only enables the undo button. The distribution itself is opened by the
    // execute button or on saving.
    Edit_Distribuicao->OnExit = [this](TObject*) {
        if (Distribuicao() != 0) b_desfaz->SetEnabled(true);
    };
    Edit_Distribuicao->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_distribuicao->Click();
    };
    // Enter goes straight to adding a line while the number field is hidden, that is, before the
    // buyer has a distribution.
    Edit_Especie->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) B_especie->Click();
        else if (k == VK_RETURN && !Edit_Distribuicao->Visible()) b_adiciona->Click();
    };
    B_especie->OnClick = [this](TObject*) {
        if (!F_PesquisaGlobal2) return;
        const Variant v = F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\" FROM KALDO_FIN.ESPECIE_COBRANCA E"),
            1, 1, 0, pgSingle);
        if (VarIsNull(v)) return;
        Edit_Especie->SetText(VarToStr(v));
        // Setting the text doesn't raise OnExit, so the description is refreshed by hand.
        Edit_EspecieExit(Edit_Especie);
    };
    // The list is limited by the customer of the order. Without an order, 0 is put in, so that the
    // text stays valid SQL.
    b_cliente->OnClick = [this](TObject*) {
        Pesquisa(Edit_Cliente, QString::fromUtf8(kPesquisaCompradorPeso)
                                   .arg(Inteiro(Q_Pedido->IsEmpty() ? 0 : Num(Q_Pedido, "CODIGO_CLIENTE"))));
    };
    b_distribuicao->OnClick = [this](TObject*) {
        Pesquisa(Edit_Distribuicao,
                 QString::fromUtf8(kPesquisaDistribuicaoPeso).arg(Inteiro(Pedido()), Inteiro(Cliente())));
    };
    b_executa->OnClick = Method(this, &TF_DistribuicaoMarchantPeso::b_executaClick);
    // Created after the queries are set up, as the editor's constructor binds its fields to
    // DS_ItemDistribuicao.
    F_DistribuicaoMarchantDetalhePeso = CreateForm<TF_DistribuicaoMarchantDetalhePeso>(this, this);
    // A new screen has no distribution to number. The field appears once one is found for the
    // buyer or saved.
    MostraNumero(false);
}

// Shared by the buyer and number look-ups. The first column of the query has to be the code, since
// the picked value goes into the field as it is.
void TF_DistribuicaoMarchantPeso::Pesquisa(TEdit* campo, const QString& texto) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(texto, 1, 1, 0, pgSingle);
    if (VarIsNull(v)) return;
    campo->SetText(VarToStr(v));
    // Makes a picked value behave like a typed one; for the buyer this starts the check and the
    // reload.
    if (campo->OnExit) campo->OnExit(campo);
}

// More than looks: Grava reads the visibility of Edit_Distribuicao to choose between changing a
// header and adding one, and the Enter key of the charge kind depends on it too.
void TF_DistribuicaoMarchantPeso::MostraNumero(bool visivel) {
    Edit_Distribuicao->SetVisible(visivel);
    Label_Distribuicao->SetVisible(visivel);
    b_distribuicao->SetVisible(visivel);
}

// Sets up the screen for a buyer: check, products of the order, the buyer's earlier distribution
// if there is one, then a full refresh.
void TF_DistribuicaoMarchantPeso::Edit_ClientePesoExit(TObject*) {
    // Cleared before anything else, so that the number of the previous buyer's distribution can't
    // be carried over to this one.
    Edit_Distribuicao->SetText(QStringLiteral("0"));
    auto q = Comando(kCompradorPeso);
    P(q.get(), "CODIGO_CLIENTE", Cliente());
    P(q.get(), "CLIENTE_PEDIDO", Q_Pedido->IsEmpty() ? 0 : Num(Q_Pedido, "CODIGO_CLIENTE"));
    q->Open();
    // No row stands for several cases: unknown code, no representative in common with the order's
    // customer, or blocked. The handler ends here, so the lists are not reloaded.
    if (q->IsEmpty()) {
        ShowMessage(QStringLiteral("Cliente bloqueado!"));
        Label_Cliente->SetCaption(QString());
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        return;
    }
    Label_Cliente->SetCaption(Txt(q.get(), "RAZAO_SOCIAL"));
    AbreProduto();
    auto d = Comando(kDistribuicaoDoComprador);
    P(d.get(), "SEQUENCIAL_PEDIDO", Pedido());
    P(d.get(), "CODIGO_CLIENTE", Cliente());
    d->Open();
    if (!d->IsEmpty()) {
        MostraDistribuicao(d.get());
        // A distribution without a charge kind leaves the text in the field as it is.
        if (!d->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->IsNull())
            Edit_Especie->SetText(Txt(d.get(), "ID_ESPECIE_COBRANCA"));
        MostraNumero(true);
        b_desfaz->SetEnabled(true);
    } else {
        // Number 0 stands for no distribution, so that header and lines of the previous buyer
        // don't stay on screen.
        AbreCabecalho(0);
        AbreItens(0);
        Label_Condicao->SetCaption(QString());
        MostraNumero(false);
    }
    b_executaClick(b_executa);
}

// Accepts a code only if the condition exists and the permission query returns it for this buyer.
// "0" means not filled in yet and is passed over without a message.
void TF_DistribuicaoMarchantPeso::Edit_CondicaoPesoExit(TObject*) {
    const QString codigo = Edit_Condicao->Text().trimmed();
    if (codigo == QLatin1String("0")) return;
    const QString recusa = QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! ");
    const double seq = SequenciaCondicao(codigo);
    auto q = Comando(kCondicaoPermitida);
    P(q.get(), "CODIGO_CLIENTE", Cliente());
    P(q.get(), "CODIGO", codigo);
    q->Open();
    if (seq == 0 || q->IsEmpty()) {
        Label_Condicao->SetCaption(QString());
        MessageDlg(recusa, mtWarning, mbOKOnly);
        return;
    }
    // Reached only by an accepted code; after a refusal the earlier value remains. Grava looks the
    // typed code up again and doesn't use this field.
    sequencial_condicao = seq;
    Label_Condicao->SetCaption(Txt(q.get(), "DESCRICAO"));
}

// A kind of 0 clears the label without going to the database.
void TF_DistribuicaoMarchantPeso::Edit_EspecieExit(TObject*) {
    const double especie = NumeroTexto(Edit_Especie->Text());
    Label_Especie->SetCaption(especie == 0 ? QString()
                                           : VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"),
                                                                      QStringLiteral("DESCRICAO"),
                                                                      QStringLiteral("ID_ESPECIE_COBRANCA"), especie)));
}

// Refreshing depends on a buyer, because the header is opened by order, buyer and number together.
void TF_DistribuicaoMarchantPeso::b_executaClick(TObject*) {
    if (Cliente() <= 0) {
        ShowMessage(QStringLiteral("Informe um Cliente !"));
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        return;
    }
    Atualiza();
}

// Checks buyer and condition before it touches the header, so a refusal leaves no row half edited.
// Both refusals end in an exception, which also stops the caller from going on to the lines.
void TF_DistribuicaoMarchantPeso::Grava() {
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOKOnly);
        if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
        Abort();
    }
    const double seq = SequenciaCondicao(Edit_Condicao->Text());
    if (seq == 0)
        throw Exception(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
    const double especie = NumeroTexto(Edit_Especie->Text());
    // Both tests are needed. With the field visible and showing 12, header 12 is opened and
    // changed; with the field hidden, or showing 0, a new header is appended.
    if (Edit_Distribuicao->Visible() && Distribuicao() != 0) {
        AbreCabecalho(Distribuicao());
        Q_Distribuicao->Edit();
    } else {
        NovoCabecalho();
    }
    Q_Distribuicao->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(Cliente());
    Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetAsFloat(seq);
    // With 0 the field isn't touched: it stays null in a new header, which the BeforePost check
    // lets through, and an existing header keeps the kind it has.
    if (especie != 0) Q_Distribuicao->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsFloat(especie);
    GravaCabecalho();
    // The buyer now has a distribution, so its number is shown and the next save changes that
    // header instead of adding another.
    MostraNumero(true);
}

} // namespace kaldo
