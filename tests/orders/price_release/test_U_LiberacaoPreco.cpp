// The release list: the permission bands, the save rules, the table price and
// the order detail's entry (driven here by a caller that does what the order
// detail does).
#include "tests/orders/price_release/LiberacaoFixture.h"

#include <cmath>

using namespace vcl;
using namespace kaldo;
using liberacao::LiberacaoTest;

namespace {

// Expected when the user has neither a band nor the permission; an empty message in kCasosFaixa
// stands for it.
const QString kSemFaixa = QStringLiteral("Usuário não tem permissão para liberação de preço.");
// Start of the refusal given when bands exist but the discount fits none that counts. The rest
// depends on the type of the last band: a percentage such as 12,5% or the released price such as
// R$ 89,9900.
const QString kRecusa = QStringLiteral("Usuário não tem permissão de liberação de preço de ");

// One decision: the bands and permission to set up, the two prices and the outcome. The discount
// is anterior minus liberado, so 75 and 72 give 3.00 or 4 %; a band of type P is compared with the
// percentage and one of type V with the amount.
struct CasoFaixa {
    const char* nome;
    // Key, minimum, maximum and type, in the order Faixa takes them. Both bounds belong to the
    // band: with 5 to 10 %, the prices 100 to 95 and 100 to 90 are both accepted.
    std::vector<std::tuple<int, double, double, const char*>> faixas;
    int permissao;   // -1: no employee row
    double anterior, liberado;
    // True for the sheet's way of deciding, which joins the bands of one type into a group: with
    // bands 0-5 and 8-12, a discount of 6 % passes when grouped and is refused when not.
    bool agrupada;
    TFaixaLiberacao esperado;
    // Null expects no message, an empty text expects kSemFaixa, and other texts are appended to
    // kRecusa.
    const char* mensagem;   // the refusal, when one is shown
};

// Ungrouped, one fitting band is enough: 75 to 72 passes on 4 % within 0-5 although 3.00 exceeds
// the value band's 2. On refusal the last band by minimum, then by key, picks the wording: with
// both minimums at 0, key 2 of type P gives 12,5%. Grouped, the last group alone decides: 20 to
// 18.5 is 7.5 %, inside 0-10, yet 1.50 exceeds the value group's 1, so it is refused. 199.99 to
// 189.99 is 5.00025 % and still passes a maximum of 5, because the limit applies to the percentage
// as shown, 5.00.
const CasoFaixa kCasosFaixa[] = {
    {"percentagem segura o desconto de 4% de 3,00", {{1, 0, 5, "P"}, {2, 0, 2, "V"}}, 0, 75, 72, false,
     TFaixaLiberacao::DentroFaixa, nullptr},
    {"valor segura quando a percentagem nao", {{1, 0, 1, "P"}, {2, 0, 3, "V"}}, 0, 75, 72, false,
     TFaixaLiberacao::DentroFaixa, nullptr},
    {"minimo da faixa incluso", {{1, 5, 10, "P"}}, 0, 100, 95, false, TFaixaLiberacao::DentroFaixa, nullptr},
    {"maximo da faixa incluso", {{1, 5, 10, "P"}}, 0, 100, 90, false, TFaixaLiberacao::DentroFaixa, nullptr},
    {"acima do maximo: a ultima faixa (valor) da o texto", {{1, 0, 5, "P"}, {2, 0, 2, "V"}}, 0, 100, 89.99, false,
     TFaixaLiberacao::Recusada, "R$ 89,9900"},
    {"empate no minimo: a de maior chave e a ultima", {{2, 0, 5, "P"}, {1, 0, 2, "V"}}, 0, 100, 87.5, false,
     TFaixaLiberacao::Recusada, "12,5%"},
    {"fora das faixas com a permissao", {{1, 0, 5, "P"}}, 1, 100, 50, false, TFaixaLiberacao::ForaFaixa, nullptr},
    {"sem faixas e sem permissao", {}, 0, 100, 99, false, TFaixaLiberacao::Recusada, ""},
    {"sem faixas e sem funcionario", {}, -1, 100, 99, false, TFaixaLiberacao::Recusada, ""},
    {"sem faixas com a permissao", {}, 1, 100, 1, false, TFaixaLiberacao::ForaFaixa, nullptr},
    {"5,00025% e 5,00 na tela", {{1, 0, 5, "P"}}, 0, 199.99, 189.99, false, TFaixaLiberacao::DentroFaixa, nullptr},
    {"6% entre duas faixas", {{1, 0, 5, "P"}, {2, 8, 12, "P"}}, 0, 100, 94, false, TFaixaLiberacao::Recusada, "6%"},
    {"no preco da tabela nada e verificado", {}, 0, 100, 100, false, TFaixaLiberacao::SemDesconto, nullptr},
    {"acima do preco da tabela nada e verificado", {}, 0, 100, 120, false, TFaixaLiberacao::SemDesconto, nullptr},
    // The sheet: the last group by type decides (0-10 % and 0-1).
    {"planilha: grupo valor ultimo recusa 7,5% de 1,50", {{1, 0, 10, "P"}, {2, 0, 1, "V"}}, 0, 20, 18.5, true,
     TFaixaLiberacao::Recusada, "R$ 18,5000"},
    {"planilha: grupo valor ultimo aceita 1,00", {{1, 0, 10, "P"}, {2, 0, 1, "V"}}, 0, 20, 19, true,
     TFaixaLiberacao::DentroFaixa, nullptr},
    {"planilha: o ultimo grupo e o de maior minimo", {{1, 2, 10, "P"}, {2, 0, 1, "V"}}, 0, 20, 18.5, true,
     TFaixaLiberacao::DentroFaixa, nullptr},
    {"planilha: 6% no grupo de 0-5 e 8-12", {{1, 0, 5, "P"}, {2, 8, 12, "P"}}, 0, 100, 94, true,
     TFaixaLiberacao::DentroFaixa, nullptr},
    {"planilha: 5,00025% e 5,00 na tela", {{1, 0, 5, "P"}}, 0, 199.99, 189.99, true, TFaixaLiberacao::DentroFaixa,
     nullptr},
    {"planilha: preco liberado 0 e desconto de 100%", {{1, 0, 10, "P"}}, 0, 20, 0, true, TFaixaLiberacao::Recusada,
     "100%"},
};

} // namespace

// What a screen accepts, its write routine (which the database runs as the
// user, repeating the check) accepts too.
TEST_F(LiberacaoTest, BandsDecideByTypeBoundsAndOrderAndTheRefusalIsWrittenAsTheSystemWritesNumbers) {
    for (const CasoFaixa& c : kCasosFaixa) {
        SCOPED_TRACE(c.nome);
        // Bands and the employee row are removed before the case adds its own; otherwise a band
        // left by the previous case could accept a discount that this one expects to be refused,
        // and the case of no employee row could not be set up.
        Run(QStringLiteral("delete from kaldo_ven.faixa_liberacao_preco_user"));
        Run(QStringLiteral("delete from kaldo_ven.faixa_liberacao_preco"));
        Run(QStringLiteral("delete from kaldo_rh.funcionario where username = upper(session_user)"));
        for (const auto& [id, minimo, maximo, tipo] : c.faixas) Faixa(id, minimo, maximo, tipo);
        if (c.permissao >= 0) Permissao(c.permissao);
        // The expectation has to be registered before DecideFaixa runs, since the message comes up
        // during that call. A null message registers nothing, which differs from an empty one.
        if (c.mensagem)
            ui.ExpectMessage(mtWarning, *c.mensagem ? kRecusa + QString::fromUtf8(c.mensagem) : kSemFaixa);
        EXPECT_EQ(form->DecideFaixa(c.anterior, c.liberado, c.agrupada), c.esperado);
        // A refused price is not sent to the database: the comparison made here is that a price
        // the screen accepts is accepted by the write routine as well.
        if (c.esperado == TFaixaLiberacao::Recusada) continue;
        // The write routine receives the outcome as a flag: 1 when the price passed on the user's
        // permission outside the bands, 0 when a band held it or there was no discount.
        const QString fora = c.esperado == TFaixaLiberacao::ForaFaixa ? QStringLiteral("1") : QStringLiteral("0");
        // QString::arg formats %1 without the locale, so 89.99 keeps its dot. A decimal comma
        // would turn the two SQL arguments into more.
        const QString precos = QStringLiteral("%1, %2").arg(c.anterior).arg(c.liberado);
        // A grouped case goes through the sheet's routine and the others through the single
        // insert, so the database repeats the same way of deciding. Both store key 7390, which the
        // end of the loop deletes to free it for the next case.
        const QString escrita =
            c.agrupada ? QStringLiteral("select kaldo_ven.grava_liberacao_preco_planilha(7390, 7301, 7301, 7301, 7301, 0, "
                                        "7301, %1, null, '2026-12-01', '2026-12-31', 0, 0, 0, 0, %2)")
                       : QStringLiteral("select kaldo_ven.insere_liberacao_preco(7390, 7301, 7301, 7301, 7301, null, 7301, "
                                        "%1, '2026-12-01', 0, 0, null, null, 0, 0, %2, null, 0, null)");
        // The database error is kept as text instead of leaving the loop, so a failure prints its
        // reason beside the case's name and the remaining cases still run.
        QString erro;
        try {
            db->Execute(escrita.arg(precos, fora));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, QString());
        Run(QStringLiteral("delete from kaldo_ven.liberacao_preco where id_liberacao_preco = 7390"));
    }
}

TEST_F(LiberacaoTest, TablePriceTakesTheQuantityBandTheDiscountFlagAndTheConditionsRounding) {
    // The fields tabela, condicao and unidade are the lookup's keys, with unidade the quantity.
    // The SQL in ajuste runs before its case and stays in force for the cases after it, so their
    // order matters.
    struct Caso {
        double tabela, condicao, unidade;
        const char* ajuste;
        bool found;
        double preco;
    };
    // Table 7303 starts at 20 and its quantity band lowers it: up to 10 gives 18, up to 20 gives
    // 17, and beyond that 16, even at 500. With permite_desconto at 0 the reduction is dropped and
    // 20 remains. For condition 7302 the surcharge and the discount are applied one after the
    // other: 10 x 1.03333 x 0.98445 = 10.1726, stored as 10.17 at two decimals; adding the rates
    // first would round to 10.18. The next case keeps those rates and changes the precision to 0,
    // hence 10.
    const Caso casos[] = {
        {7301, 7301, 0, nullptr, true, 10},
        {7303, 7301, 5, nullptr, true, 18},      // 20 less 10 %, band 1
        {7303, 7301, 10, nullptr, true, 18},     // on band 1's edge
        {7303, 7301, 10.5, nullptr, true, 17},   // band 2
        {7303, 7301, 20, nullptr, true, 17},
        {7303, 7301, 25, nullptr, true, 16},     // band 3, the last with a bound
        {7303, 7301, 500, nullptr, true, 16},
        {7303, 7301, 5, "update kaldo_ven.item_preco set permite_desconto = 0 where sequencial_tabela_preco = 7303", true,
         20},
        {7301, 7302, 0,
         "update kaldo_ven.tabela_preco_condicao set acrescimo = 3.333, limite_desconto = 1.555, precisao = 2 "
         "where sequencial_tabela_preco = 7301 and sequencial_condicao_pagamento = 7302",
         true, 10.17},
        {7301, 7302, 0, "update kaldo_ven.tabela_preco_condicao set precisao = 0 where sequencial_tabela_preco = 7301",
         true, 10},
        {7301, 0, 0, nullptr, true, 10},   // no condition finds no surcharge
        {7302, 7301, 0, "delete from kaldo_ven.item_preco where sequencial_tabela_preco = 7302", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.tabela).arg(c.condicao).arg(c.unidade).toStdString());
        if (c.ajuste) Run(QString::fromUtf8(c.ajuste));
        const TPrecoTabela p = PrecoTabela(c.tabela, 7301, c.condicao, c.unidade);
        EXPECT_EQ(p.found, c.found);
        // The price is compared even when nothing was found, so a missing item must leave 0 in the
        // record and not a leftover value.
        EXPECT_NEAR(p.PRECO, c.preco, 1e-9);
        // The stand-in of the package gives the same price at quantity 0 (0 off the table).
        if (c.unidade == 0) {
            const QString minimo = Valor(QStringLiteral("select kaldo_ven_pkg_tabela_preco.preco_minimo(%1, 7301, 7301, 7301, "
                                                        "%2, localtimestamp(0), null, null, 7301)::float8::text")
                                             .arg(c.tabela)
                                             .arg(c.condicao));
            EXPECT_NEAR(minimo.toDouble(), c.preco, 1e-9) << minimo.toStdString();
        }
    }
}

namespace {

// A new release of the client and agent with the given table, through the
// list's dataset as the detail leaves it.
void NovaLiberacao(TF_LiberacaoPreco* f, double tabela, const QString& numero, const Variant& condicao,
                   double anterior, double liberado, double variacao = 0, double peso = 0) {
    // The search comes first because it opens the list's dataset for the selected company; the
    // insert then works on that open dataset.
    f->B_LocalizaClick(nullptr);
    TQuery* m = f->MainTable;
    m->Insert();
    // Field names carry accents, so they are converted from UTF-8 before the lookup.
    auto s = [m](const char* c, const Variant& v) { m->FieldByName(QString::fromUtf8(c))->SetValue(v); };
    // Client and agent have two numbers each here, the entity code that users type (73010, 73020)
    // and the internal code (7301). Posting directly skips the detail's look-ups, so both have to
    // be filled in.
    s("CODIGO_ENTIDADE_CLIENTE", 73010);
    s("CODIGO_CLIENTE", 7301);
    s("CODIGO_ENTIDADE_REPRESENTANTE", 73020);
    s("CODIGO_REPRESENTANTE", 7301);
    s("SEQUENCIAL_TABELA_PRECO", tabela);
    s("Número Tabela", numero);
    s("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao);
    s("SEQUENCIAL_PRODUTO", 7301);
    s("CODIGO_PRODUTO", QStringLiteral("7301"));
    // These two prices decide the path of the save: with 10 and 9.8 there is a discount to test
    // against the bands, while 0 and 12 or 10 and 10 give none and lead to the table and condition
    // checks.
    s("Preço Anterior", anterior);
    s("Preço Liberado", liberado);
    // A variation of 1 marks a quantity table, for which the save demands a quantity above 0 in
    // the next field.
    s("VARIACAO_UNIDADE_VENDIDA", variacao);
    s("PESO_MINIMO_LIBERACAO", peso);
}

} // namespace

TEST_F(LiberacaoTest, ADiscountWithinTheBandsSkipsTheTableAndConditionChecksWhichOtherwiseRefuse) {
    Faixa(1, 0, 5, "P");
    // 10 to 9.8 is a discount of 2 %, inside the 0-5 band. Table 7399 does not exist, so the post
    // can succeed only if the band's approval ends the checks before the table is looked up.
    NovaLiberacao(form, 7399, QStringLiteral("999"), 7303, 10, 9.8);
    form->MainTable->Post();   // unknown table and condition, but within the bands
    EXPECT_EQ(M("Usuário Liberação")->AsString(), UsuarioAtual());
    EXPECT_DOUBLE_EQ(M("Preço Anterior")->AsFloat(), 10);   // no price refresh either
    // Drops the posted row from the cached updates, so it does not reach the database or mix with
    // the next release.
    form->MainTable->CancelUpdates();

    // Equal prices leave no discount, so no band approves the row and the unknown table is now
    // reported.
    NovaLiberacao(form, 7399, QStringLiteral("999"), 7303, 10, 10);
    ui.ExpectMessage(mtError, QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "));
    EXPECT_THROW(form->MainTable->Post(), EAbort);
    // The aborted post must leave the row in insert state, so that the user can correct it and
    // post again.
    EXPECT_EQ(form->MainTable->State(), dsInsert);
}

TEST_F(LiberacaoTest, SaveClearsTheConditionOfAUnitTableAndAQuantityTableNeedsTheQuantity) {
    // Table 7302 prices by unit and takes no condition; the 7303 passed here is there to be
    // cleared. The previous price of 0 lets the save go on to the table checks and the price
    // refresh.
    NovaLiberacao(form, 7302, QStringLiteral("2"), 7303, 0, 12);
    form->MainTable->Post();
    EXPECT_TRUE(M("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull());
    EXPECT_DOUBLE_EQ(M("Preço Anterior")->AsFloat(), 8);   // refreshed from the table
    EXPECT_DOUBLE_EQ(M("PRECO_CUSTO_ANTERIOR")->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(M("LIBERADO_PRECO_FORA_ALCADA")->AsFloat(), 0);
    form->MainTable->CancelUpdates();

    // Condition 7303 exists but is not registered for table 7301. Unlike the unit table above,
    // this table uses its condition, so the save refuses it instead of clearing it.
    NovaLiberacao(form, 7301, QStringLiteral("1"), 7303, 0, 12);
    ui.ExpectMessage(mtWarning, QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    EXPECT_THROW(form->MainTable->Post(), EAbort);
    form->MainTable->CancelUpdates();

    NovaLiberacao(form, 7303, QStringLiteral("3"), 7301, 0, 30, 1, 0);
    ui.ExpectMessage(mtError, QStringLiteral("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por "
                                             "favor verifique."));
    EXPECT_THROW(form->MainTable->Post(), EAbort);
    // The refused row is still being inserted, so supplying the quantity and posting again is
    // enough. 15 lies in the band above 10 and up to 20, hence the price of 17.
    M("PESO_MINIMO_LIBERACAO")->SetAsFloat(15);
    form->MainTable->Post();
    EXPECT_DOUBLE_EQ(M("Preço Anterior")->AsFloat(), 17);   // the band of 15
}

TEST_F(LiberacaoTest, TheCalculationMethodCCopiesTheNewestReleaseOnATableThatIsNotCancelled) {
    Liberacao(1, 7301, 7301, "2026-11-01", 10, 9);
    // The newer of the two releases, but on the cancelled table 7305. Copying by date alone would
    // bring 7305 and 7302 into the new row instead of 7301 and 7301.
    Liberacao(2, 7305, 7302, "2026-12-01", 9, 8);
    form->B_LocalizaClick(nullptr);
    form->MainTable->Insert();
    EXPECT_TRUE(M("CODIGO_CLIENTE")->IsNull());   // without the method nothing is copied
    EXPECT_EQ(M("CODIGO_EMPRESA")->AsFloat(), 7301);
    EXPECT_EQ(M("Usuário Liberação")->AsString(), UsuarioAtual());
    form->MainTable->Cancel();

    Run(QStringLiteral("update kaldo.config_kaldo set calculo_faturamento = 'METODO_C'"));
    // An update changes nothing when the configuration table is empty, so in that case the row is
    // inserted with the method already set.
    if (Valor(QStringLiteral("select count(1) from kaldo.config_kaldo")) == QLatin1String("0"))
        Run(QStringLiteral("insert into kaldo.config_kaldo (calculo_faturamento) values ('METODO_C')"));
    form->MainTable->Insert();
    EXPECT_DOUBLE_EQ(M("SEQUENCIAL_TABELA_PRECO")->AsFloat(), 7301);
    EXPECT_DOUBLE_EQ(M("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(), 7301);
    EXPECT_EQ(M("Cliente")->AsString(), QStringLiteral("AÇOUGUE BOM CORTE"));
    EXPECT_EQ(M("Representante")->AsString(), QStringLiteral("AGENTE NORTE"));
    EXPECT_EQ(M("Condição Pagamento")->AsString(), QStringLiteral("30 DIAS"));
    EXPECT_EQ(M("CODIGO_CONDICAO_PAGAMENTO")->AsString(), QStringLiteral("30"));
    // The copy stops at the client, agent, table and condition; product and price belong to the
    // new release and stay empty.
    EXPECT_TRUE(M("SEQUENCIAL_PRODUTO")->IsNull());
    EXPECT_TRUE(M("Preço Liberado")->IsNull());
    form->MainTable->Cancel();
    Run(QStringLiteral("update kaldo.config_kaldo set calculo_faturamento = null"));
}

TEST_F(LiberacaoTest, AnEditWritesOnlyTheModifyStatementsColumns) {
    Liberacao(1, 7301, 7301, "2026-11-01", 10, 9);
    Faixa(1, 0, 50, "P");
    form->B_LocalizaClick(nullptr);
    ASSERT_TRUE(form->MainTable->Locate(QStringLiteral("ID_LIBERACAO_PRECO"), 1));
    form->MainTable->Edit();
    M("Preço Liberado")->SetAsFloat(8.5);
    // The cost and the date are changed in the dataset on purpose: the stored row must still show
    // 6 and 01/11/2026, while the price, REDE and the user are written.
    M("PRECO_CUSTO_ANTERIOR")->SetAsFloat(99);
    M("Data")->SetAsDateTime(EncodeDate(2026, 12, 24));
    M("REDE")->SetAsFloat(1);
    // Grava works on the dataset held by the detail, which has to be assigned by hand because the
    // detail was not opened from the list.
    D()->MainTable = form->MainTable;
    D()->Grava();
    EXPECT_EQ(Valor(QStringLiteral("select concat(preco_liberado::float8, '|', preco_custo_anterior::float8, '|', "
                                   "to_char(data_vencimento, 'dd/mm/yyyy'), '|', rede, '|', usuario is not null) "
                                   "from kaldo_ven.liberacao_preco where id_liberacao_preco = 1")),
              QStringLiteral("8.5|6|01/11/2026|1|t"));
}

namespace {

// What the order detail does to open a release for its current item
// (steps 2 to 5): the company, the record of length 1, the search, then the
// release found (located and edited with the item's price) or a new one
// filled from the record.
void LiberaItemDoPedido(double empresa, const TLiberacaoTelaPedido& item, double liberacaoExistente) {
    // The company is chosen before the search, since the search lists the releases of the selected
    // company and Locate can find only what was listed.
    F_LiberacaoPreco->DBLookupComboBox1->SetKeyValue(empresa);
    F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
    F_LiberacaoPreco->B_LocalizaClick(nullptr);
    // A key of 0 skips the search for an existing release, and a key that is not in the list falls
    // through to a new release as well.
    if (liberacaoExistente != 0 &&
        F_LiberacaoPreco->MainTable->Locate(QStringLiteral("ID_LIBERACAO_PRECO"), liberacaoExistente)) {
        // For an existing release the price alone is handed over; the other fields of the record
        // keep their defaults because the located row already has its client, table and product.
        F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido[0].PRECO_LIBERADO = item.PRECO_LIBERADO;
        // The button passed as sender selects the action: B_Altera edits the current row and
        // B_Novo inserts one.
        F_LiberacaoPreco->B_NovoClick(F_LiberacaoPreco->B_Altera);
    } else {
        F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido[0] = item;
        F_LiberacaoPreco->B_NovoClick(F_LiberacaoPreco->B_Novo);
    }
    // The record is emptied once the modal detail has closed, so that a later opening from the
    // list does not take it for an order's item.
    F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.clear();
}

TLiberacaoTelaPedido ItemDoPedido() {
    TLiberacaoTelaPedido r;
    // Client and agent hold entity codes here despite the field names; the detail resolves 73010
    // to the internal 7301 before the release is saved.
    r.CODIGO_CLIENTE = 73010;
    r.CODIGO_EMPRESA = 7301;
    r.CODIGO_REPRESENTANTE = 73020;
    r.SEQUENCIAL_TABELA_PRECO = 7301;
    r.NUMERO_TABELA = QStringLiteral("1");
    r.CODIGO_PRODUTO = 7301;
    r.PRECO_LIBERADO = 9.5;
    r.DATA = EncodeDate(2026, 12, 10);
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = 7301;
    r.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("30");
    r.SEQUENCIAL_ITEM_PEDIDO = 7399;
    return r;
}

} // namespace

TEST_F(LiberacaoTest, EntryLocatesAnExistingReleaseAndEditsItWithTheItemsPrice) {
    // The last argument ties release 5 to order item 7399. Release 6 has no item and is there to
    // show that the entry edits the located row and not just any row of the list.
    Liberacao(5, 7301, 7301, "2026-12-01", 10, 9, 7399);
    Liberacao(6, 7301, 7301, "2026-12-02", 10, 9.9);
    Faixa(1, 0, 10, "P");
    // The callback is registered first and runs while the detail is open, because B_NovoClick
    // returns only after the modal form closes. The click on B_Grava at its end is what closes it.
    ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
        EXPECT_EQ(form->MainTable->State(), dsEdit);
        EXPECT_DOUBLE_EQ(M("ID_LIBERACAO_PRECO")->AsFloat(), 5);
        // 9.5 comes from the order's record and replaces the stored 9; against 10 it is a discount
        // of 5 %, inside the 0-10 band, so the save goes through.
        EXPECT_DOUBLE_EQ(M("Preço Liberado")->AsFloat(), 9.5);
        for (TWinControl* c : std::initializer_list<TWinControl*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit6, d.DBEdit2,
                                                                   d.DBEdit9, d.AdrockDBDateTimeEdit1})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_TRUE(d.DBEdit4->Enabled());
        EXPECT_TRUE(d.Panel3->Enabled());
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    LiberaItemDoPedido(7301, ItemDoPedido(), 5);
    EXPECT_TRUE(D()->vLiberacaoTelaPedido.empty());
    EXPECT_EQ(Valor(QStringLiteral("select preco_liberado::float8::text from kaldo_ven.liberacao_preco where id_liberacao_preco = 5")),
              QStringLiteral("9.5"));
}

TEST_F(LiberacaoTest, EntryFillsANewReleaseFromTheOrderAndLocksAllButThePricePanel) {
    Faixa(1, 0, 10, "P");
    ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
        EXPECT_EQ(form->MainTable->State(), dsInsert);
        EXPECT_EQ(M("Cliente")->AsString(), QStringLiteral("AÇOUGUE BOM CORTE"));
        EXPECT_EQ(M("Representante")->AsString(), QStringLiteral("AGENTE NORTE"));
        EXPECT_DOUBLE_EQ(M("CODIGO_CLIENTE")->AsFloat(), 7301);
        EXPECT_DOUBLE_EQ(M("SEQUENCIAL_TABELA_PRECO")->AsFloat(), 7301);
        EXPECT_DOUBLE_EQ(M("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(), 7301);
        EXPECT_EQ(M("Produto")->AsString(), QStringLiteral("PICANHA BOVINA"));
        EXPECT_DOUBLE_EQ(M("Preço Anterior")->AsFloat(), 10);   // the table's, not the record's 0
        EXPECT_DOUBLE_EQ(M("PRECO_CUSTO_ANTERIOR")->AsFloat(), 6);
        EXPECT_DOUBLE_EQ(M("Preço Liberado")->AsFloat(), 9.5);
        EXPECT_FALSE(d.B_Novo->Enabled());
        // Disabled edits also take the button-face colour, so the user sees which fields came from
        // the order.
        for (TWinControl* c : std::initializer_list<TWinControl*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit6, d.DBEdit2,
                                                                   d.DBEdit9, d.AdrockDBDateTimeEdit1}) {
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            EXPECT_EQ(c->Color(), clBtnFace) << c->Name().toStdString();
        }
        for (TSpeedButton* b : {d.SpeedButton1, d.SpeedButton2, d.SpeedButton3, d.SpeedButton4, d.SpeedButton8})
            EXPECT_FALSE(b->Enabled());
        EXPECT_TRUE(d.DBEdit4->Enabled());
        EXPECT_TRUE(d.DBChk_VendaLiberada->Enabled());
        EXPECT_TRUE(d.Panel3->Enabled());
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    LiberaItemDoPedido(7301, ItemDoPedido(), 0);
    // Checks that the order item's key and the date of the record reach the stored row, together
    // with the price read from the table and the session's user.
    EXPECT_EQ(Valor(QStringLiteral("select concat(sequencial_item_pedido, '|', preco_anterior::float8, '|', "
                                   "preco_liberado::float8, '|', to_char(data_vencimento, 'dd/mm/yyyy'), '|', "
                                   "usuario = upper(session_user)) from kaldo_ven.liberacao_preco")),
              QStringLiteral("7399|10|9.5|10/12/2026|t"));
}

TEST_F(LiberacaoTest, EntryWithACompanyOutsideThePermittedListLeavesTheListOnItsCompany) {
    Liberacao(1, 7301, 7301, "2026-11-01", 10, 9);
    // Company 7302 is not among the user's permitted ones. The search puts the combo back to 7301
    // before listing, so the release of that company is what appears.
    form->DBLookupComboBox1->SetKeyValue(7302);
    form->B_LocalizaClick(nullptr);
    EXPECT_DOUBLE_EQ(form->EmpresaSelecionada(), 7301);
    EXPECT_EQ(form->DBLookupComboBox1->KeyValue().toDouble(), 7301);
    EXPECT_EQ(form->MainTable->RecordCount(), 1);
}
