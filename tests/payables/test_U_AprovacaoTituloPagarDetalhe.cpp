// The return details of a payable title: the receivable title of the return
// with its instructions, the order's returned items and the agent's
// commission account, and the receivable title opened read-only. Keys
// 7530-7539 (company 7530, customer 7530, agent 7530, title 753010, order
// 753020).
#include "payables/U_AprovacaoTituloPagarDetalhe.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/payables/TituloPagarFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QWidget>
#include <stdexcept>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

// Seeds one merchandise return in the database, opens its details screen on it and checks what the
// screen's queries, labels and commands show. The fixture clears and reinserts its fixed keys
// before a test, and Mostra shows the form modally, hands it to the test's lambda and closes it.
// The form reads the rows as they stand when Mostra opens it, so a test that needs other data
// updates the tables first. The last test goes through the entry point declared here, which takes
// "title:order" and answers 0 after a showing and 2 for an argument it refuses.
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

// Runs before the inserts and again at teardown, so rows left by a broken run cannot collide with
// the fixed keys. Dependent rows go before what they hang on: the commission account before its
// species, the return's items before the return, the title's links and instructions before the
// title. A table added to kDados needs its delete here too.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.conta_corrente_agente WHERE sequencial_pedido = 753020",
    "DELETE FROM kaldo_fin.especie_comissao WHERE sequencial_especie_comissao IN (7530, 7531)",
    "DELETE FROM kaldo_ven.devolucao_pedido_item WHERE id_devolucao_pedido = 753020",
    "DELETE FROM kaldo_ven.devolucao_pedido WHERE id_devolucao_pedido = 753020",
    "DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 7530",
    "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 753020",
    "DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (7530, 7531, 7532)",
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida IN (753030, 753031)",
    "DELETE FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 753010",
    "DELETE FROM kaldo_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = 7530",
    "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 753010",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 753010",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7530",
    "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 7530",
    "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 7530",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7530",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7530",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7530",
};

// Three order items carry discounts of 15.5, 0 and 4.5, and only the first has a returned
// quantity. That gives the tests a discounted item with a return, a discounted item without one,
// and an item without discount that the commission tab must leave out.
const char* const kDados[] = {
    "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7530, 'Devolvedora', 1)",
    "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7530)",
    "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7530, 'Mercado Devolvendo')",
    "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social) VALUES (7530, 'Agente Norte')",
    "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES (7530, 'Vendas')",
    "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7530, 'DV', 'Devolução')",
    "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,"
    " codigo_representante, codigo_empenho, sequencial_especie_titulo, numero_titulo, valor, data_emissao, data_vencimento,"
    " usuario_criacao) VALUES (753010, 7530, 7530, 7530, 7530, 7530, 7530, 'TR-7530', 900, CURRENT_DATE - 20, CURRENT_DATE + 10,"
    " upper(session_user))",
    // One row per note of the order: the order counts once.
    "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)"
    " VALUES (753010, 753020, 753030), (753010, 753020, 753031)",
    "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) VALUES (753030, 753020, 4412),"
    " (753031, 753020, 4398)",
    "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (7530, 'Abatimento')",
    "INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,"
    " complemento, data, usuario_criacao, observacao) VALUES (753010, 753010, 7530, '120,00', CURRENT_DATE - 2, 'ANA',"
    " 'Devolução parcial')",
    "INSERT INTO kaldo_ven.produto (sequencial_produto, descricao) VALUES (7530, 'Queijo Minas'), (7531, 'Manteiga'),"
    " (7532, 'Iogurte')",
    "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, desconto) VALUES"
    " (7530, 753020, 7530, 15.5), (7531, 753020, 7531, 0), (7532, 753020, 7532, 4.5)",
    "INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (7530, 'Avaria')",
    "INSERT INTO kaldo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, codigo_motivo_devolucao, tipo_devolucao)"
    " VALUES (753020, 753020, 7530, 'Q')",
    "INSERT INTO kaldo_ven.devolucao_pedido_item (id_devolucao_pedido, sequencial_item_pedido, quantidade_devolvida, desconto)"
    " VALUES (753020, 7530, 3, 15.5)",
    "INSERT INTO kaldo_fin.especie_comissao (sequencial_especie_comissao, nome, operacao) VALUES (7530, 'Estorno', 'D'),"
    " (7531, 'Crédito', 'C')",
    // Two credits and a commission taken back ("D"); the credit of species "C"
    // is left out of the items' commission discount.
    "INSERT INTO kaldo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, sequencial_pedido,"
    " sequencial_especie_comissao, data_criacao, data, documento, valor_base, aliquota_comissao, valor, tipo_liberacao, usuario)"
    " VALUES (753020, 7530, 753020, 7531, CURRENT_DATE - 5, CURRENT_DATE - 5, 'NF 4398', 1000, 3, 30, 'C', 'ANA'),"
    " (753021, 7530, 753020, NULL, CURRENT_DATE - 4, CURRENT_DATE - 4, 'NF 4412', 500, 3, 15, NULL, 'ANA'),"
    " (753022, 7530, 753020, 7530, CURRENT_DATE - 1, CURRENT_DATE - 1, 'DEV 4412', 200, 3, -6, 'D', 'BIA')",
};

class Devolucao : public kaldo::test::ScreenTest<TF_AprovacaoTituloPagarDetalhe> {
protected:
    // The deletes come first because the inserts use fixed keys. The company is selected last,
    // once its row and the user's permission on it exist.
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        for (const char* s : kDados) Run(Q(s));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7530)"));
    }
    void TearDown() override {
        // The form goes before the rows it has open and before the base teardown; clearing the
        // pointer keeps later code from reaching the freed object.
        if (form) form->Free();
        form = nullptr;
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    // As the return order entry opens it.
    void Mostra(const std::function<void(TF_AprovacaoTituloPagarDetalhe&)>& olha, int pedido = 753020) {
        // The flag and both keys are given before the show, so the lambda already finds the
        // datasets of this title and order.
        form->titulo_historico = true;
        form->Abre(Variant(753010), Variant(pedido));
        // Registered before ShowModal because that call does not return until the form closes; the
        // checks have to run from inside the modal loop. The click on B_Sair after them is what
        // ends the loop.
        ui.ExpectModal<TF_AprovacaoTituloPagarDetalhe>([&](TF_AprovacaoTituloPagarDetalhe& f) {
            olha(f);
            ui.robot.Click(f.B_Sair);
        });
        form->ShowModal();
        // Confirms that the scripted showing took place. Without it, a lambda that never ran would
        // let the test pass with none of its checks made.
        EXPECT_TRUE(ui.Done());
    }
    // Walks the dataset from the first row to the end and leaves the cursor there. It collects
    // DisplayText, not the raw value, so a quantity of 3 is compared as "3,00"; an empty dataset
    // gives an empty list.
    static QStringList Coluna(TDataSet* d, const char* campo) {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(Q(campo))->DisplayText();
        return r;
    }
};

} // namespace

TEST_F(Devolucao, TheHeaderTabsAndTotalsOfTheReturn) {
    Mostra([&](TF_AprovacaoTituloPagarDetalhe& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
        EXPECT_EQ(f.DBText1->Caption(), Q("753020"));
        // The notes were inserted as 4412 and then 4398, so this text also proves that they are
        // listed in ascending order.
        EXPECT_EQ(f.DBText2->Caption(), Q("4398, 4412"));
        EXPECT_EQ(f.DBText3->Caption(), Q("00007530 - Agente Norte"));
        EXPECT_EQ(f.DBText4->Caption(), Q("TR-7530"));
        // The title has two link rows, one for each note of the order; a second record here would
        // mean the order was counted twice.
        EXPECT_EQ(f.Q_Detalhes->RecordCount(), 1);
        EXPECT_EQ(Coluna(f.Q_Instrucao, "DESCRICAO"), QStringList{Q("Abatimento")});
        EXPECT_EQ(Coluna(f.Q_Instrucao, "USERNAME"), QStringList{Q("ANA")});
        // Items with a discount only; the commission taken back counts, the credit does not.
        EXPECT_EQ(Coluna(f.Q_Comissao, "Produto"), (QStringList{Q("Queijo Minas"), Q("Iogurte")}));
        // The return holds 3 units of the first item. The yoghurt has a discount but no returned
        // row, so it is listed with zero instead of being dropped.
        EXPECT_EQ(Coluna(f.Q_Comissao, "Qtd Devolvida"), (QStringList{Q("3,00"), Q("0,00")}));
        // The amount belongs to the whole order and repeats on both items: 15 without a species
        // plus -6 of the species "D" make 9. The 30 of the species "C" stays out.
        EXPECT_EQ(Coluna(f.Q_Comissao, "Desc. Comissão"), (QStringList{Q("9,00"), Q("9,00")}));
        EXPECT_EQ(Coluna(f.Q_Comissao, "Tipo"), (QStringList{Q("Quebra de Peso"), Q("Quebra de Peso")}));
        // The second movement is stored with neither a species nor a release type and still shows
        // as "C".
        EXPECT_EQ(Coluna(f.Q_ContaCorrente, "TIPO"), (QStringList{Q("C"), Q("C"), Q("D")}));
        // "D" rows count only in "Extorno Comissão".
        EXPECT_EQ(f.DBText5->Caption(), Q("1.500,00"));
        // The two credits give 30 + 15 = 45, and their bases 1000 + 500 = 1500 in the label
        // before. The -6 and its base of 200 belong to the "D" row and enter neither sum.
        EXPECT_EQ(f.DBText6->Caption(), Q("45,00"));
        EXPECT_EQ(f.DBText7->Caption(), Q("-6,00"));
        EXPECT_FALSE(f.b_imprime->Enabled());
        EXPECT_EQ(f.b_imprime->Caption(), Q("&Pedido"));
        // "Pedido" of the popup does nothing.
        f.Pedido1->Click();
        kaldo::test::SalvaImagem(f.Widget()->grab().toImage(), Q("devolucao_detalhe.png"));
    });
}

// A species whose operation was saved empty takes commission back like one
// with none.
TEST_F(Devolucao, ASpeciesWithAnEmptyOperationCountsInTheItemsCommissionDiscount) {
    // Emptying the operation of the species behind the 30 credit brings that row into the
    // discount: 30 + 15 - 6 = 39, where the untouched data gives 9. The update comes before Mostra
    // because the form reads the species while opening.
    Run(Q("UPDATE kaldo_fin.especie_comissao SET operacao = '' WHERE sequencial_especie_comissao = 7531"));
    Mostra([&](TF_AprovacaoTituloPagarDetalhe& f) {
        EXPECT_EQ(Coluna(f.Q_Comissao, "Desc. Comissão"), (QStringList{Q("39,00"), Q("39,00")}));
    });
}

TEST_F(Devolucao, AnOrderWithoutCommissionRowsShowsEmptyTabsAndBlankTotals) {
    Run(Q("DELETE FROM kaldo_fin.conta_corrente_agente WHERE sequencial_pedido = 753020"));
    // The commission tab lists discounted items, so deleting the account rows alone would not
    // empty it; the items' discounts have to be zeroed too.
    Run(Q("UPDATE kaldo_ven.item_pedido SET desconto = 0 WHERE sequencial_pedido = 753020"));
    Mostra([&](TF_AprovacaoTituloPagarDetalhe& f) {
        EXPECT_TRUE(f.Q_Comissao->IsEmpty());
        EXPECT_TRUE(f.Q_ContaCorrente->IsEmpty());
        // With no rows to add up the total is blank, not "0,00".
        EXPECT_EQ(f.DBText5->Caption(), QString());
        EXPECT_EQ(f.DBText7->Caption(), QString());
    });
}

TEST_F(Devolucao, TheReceivableTitleOpensReadOnlyAndItsBrowseGoesOnEveryPath) {
    Mostra([&](TF_AprovacaoTituloPagarDetalhe& f) {
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            ASSERT_TRUE(F_Titulo_Receber_Novo);
            // The command creates the receivable browse behind a global pointer and makes this
            // form its owner. The editor works on that browse's dataset, so the browse has to live
            // as long as the editor is open.
            EXPECT_EQ(F_Titulo_Receber_Novo->Owner(), &f);
            TQuery* t = F_Titulo_Receber_Novo->Q_Titulo_Receber;
            EXPECT_FALSE(t->IsEmpty());
            EXPECT_EQ(t->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("TR-7530"));
            EXPECT_TRUE(d.B_Sair->Enabled());
            // Read-only here means that the commands for a new title, saving and instalments are
            // hidden, and that the option group is both read-only and disabled, while the exit
            // stays available.
            EXPECT_FALSE(d.Novo1->Visible());
            EXPECT_FALSE(d.Grava1->Visible());
            EXPECT_FALSE(d.b_parcela->Visible());
            EXPECT_TRUE(d.AdrockDBRadioGroup1->ReadOnly());
            EXPECT_FALSE(d.AdrockDBRadioGroup1->Enabled());
            ui.robot.Click(d.B_Sair);
        });
        ui.robot.Click(f.b_detalhe);
        EXPECT_TRUE(ui.Done());
        // The global pointer must be empty again after the editor closes, or other code testing it
        // would take the browse for open.
        EXPECT_FALSE(F_Titulo_Receber_Novo);
        // A failure inside the editor releases the browse all the same.
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>(
            [&](TF_Titulo_Receber_Novo_Detalhe&) { throw std::runtime_error("falha no editor"); });
        // The handler is called directly, so the exception raised inside the modal editor arrives
        // at EXPECT_THROW.
        EXPECT_THROW(f.b_detalheClick(f.b_detalhe), std::runtime_error);
        EXPECT_FALSE(F_Titulo_Receber_Novo);
        // An empty global pointer does not prove that the browse was destroyed. Counting this
        // form's components would reveal one that is still owned by it.
        int browses = 0;
        for (int i = 0; i < f.ComponentCount(); ++i)
            if (dynamic_cast<TF_Titulo_Receber_Novo*>(f.Components(i))) ++browses;
        EXPECT_EQ(browses, 0);
        // Ctrl+T of the popup is the same command.
        EXPECT_EQ(f.TituloReceber1->ShortCut(), scCtrl | 'T');
    });
}

TEST_F(Devolucao, TheHostOpensItWithBothKeys) {
    ui.ExpectModal<TF_AprovacaoTituloPagarDetalhe>([&](TF_AprovacaoTituloPagarDetalhe& f) {
        // The host publishes the form in its global pointer while it is shown; the check after the
        // call wants that pointer null again.
        EXPECT_EQ(F_AprovacaoTituloPagarDetalhe, &f);
        EXPECT_TRUE(f.titulo_historico);
        EXPECT_EQ(f.DBText4->Caption(), Q("TR-7530"));
        EXPECT_EQ(f.Q_ContaCorrente->RecordCount(), 3);
        f.Close();
    });
    EXPECT_EQ(kaldo_kit_tela("devolucao-detalhe", "753010:753020"), 0);
    EXPECT_EQ(F_AprovacaoTituloPagarDetalhe, nullptr);
    // Refused arguments: nothing at all, one key only, an order that is not a number, a title key
    // of zero, and a third part. No modal form is registered for them, so they must return 2
    // without opening the screen.
    for (const char* errado : {"", "753010", "753010:x", "0:753020", "753010:753020:1"}) {
        SCOPED_TRACE(errado);
        EXPECT_EQ(kaldo_kit_tela("devolucao-detalhe", errado), 2);
    }
    EXPECT_TRUE(ui.Done());
}
