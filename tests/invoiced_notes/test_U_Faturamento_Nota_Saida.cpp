// The outgoing note editor and its item editor, opened on the invoiced-notes
// screen's notes: the lock-down, the header's look-ups, tax generation, the
// items with their totals, fiscal defaults, audit rows and weighings.
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/TituloReceberNovo.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/TitulosReceber.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Products, the ICMS group of the fixture's customer, and the items of the OUTR
// note 32021: 10 units at 10.00 (100.00), freight 10.
const char* const kItens[] = {
    // A state of its own, so the demo files that other suites load keep theirs.
    "insert into kaldo_mat.estado (uf, codigo_regiao_uf, nome) values ('ZZ', 5, 'Estado de Teste')"
    " on conflict (uf) do update set codigo_regiao_uf = 5",
    "update kaldo_fin.cliente set uf = 'ZZ' where codigo_cliente = 32001",
    "delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999",
    "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
    " sequencial_grupo_icms, peso_bruto) values"
    " (32001, '32001', 'Carne Trinta e Dois', 'KG', 32001, 1), (32002, '32002', 'Sabão Trinta e Dois', 'UN', 32001, 1),"
    " (32003, '32003', 'Sem Grupo', 'UN', 32999, 1)",
    "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 32000 and 32999",
    "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
    " sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao)"
    " values (32001, 32001, 32001, 5, 5101, 12, null)",
    "update kaldo_mat.nota_saida set frete = 10 where sequencial_nota_saida = 32021",
    "insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
    " sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida,"
    " codigo_natureza_operacao, aliquota_icms, aliquota_reducao) values"
    " (32001, 32021, 32002, 10, 20, 10, 0, 'U', 5101, 12, 0)",
    "delete from kaldo_fis.tributacao_saida where sequencial_nota_saida between 32000 and 32999",
    "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida between 32000 and 32999",
    "delete from kaldo_fin.historico_bloqueio_cliente where codigo_cliente between 32000 and 32999",
    "delete from kaldo.log_kaldo",
    "update kaldo.config_kaldo set faturamento_manual = 1",
    "delete from kaldo_ven.item_pedido_lote where sequencial_item_pedido between 32000 and 32999",
    "delete from kaldo_ven.item_pedido where sequencial_item_pedido between 32000 and 32999",
};

// Shared fixture of the tests that need the screens. It extends NotaFaturada with item rows of its
// own and with Edita, which opens the list, moves to a note and hands the open editor to the
// test's script. Tests then check both the open datasets and, through Um and Coluna, what reached
// the database.
class NotaSaida : public NotaFaturada {
protected:
    // The base rows go in first because several statements of kItens are updates, for instance of
    // customer 32001 and note 32021. Run before those rows exist they would match nothing and
    // raise no error, and the tests would fail later for no visible reason.
    void InsertRows() override {
        NotaFaturada::InsertRows();
        // The statements run in array order, which matters: the deletes of a key range come before
        // the inserts into the same table. The texts hold accented product names, so they are read
        // as UTF-8 and not as Latin-1.
        for (const char* l : kItens) Run(QString::fromUtf8(l));
    }

    TF_Faturamento_Nota_Saida* Editor() { return F_Faturamento_Nota_Saida; }

    // Opens the list and the editor on one note; the script acts while it is
    // shown and must close it.
    void Edita(int romaneio, int empresa, int nota, const std::function<void(TF_Faturamento_Nota_Saida&)>& script,
               double marchant = 0) {
        // The value goes on to Abre before any editor exists, so a test that needs another value
        // has to open the list again. LockDownByLoadList does that by closing n at the end of each
        // pass.
        Abre(romaneio, empresa, marchant);
        VaiPara(nota);
        // The expectation is set before the click because the click shows a modal form and comes
        // back only once that form is closed. The script therefore runs inside the click of the
        // next line, and a script that leaves the editor open would keep the click from returning.
        ui.ExpectModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& e) { script(e); });
        EXPECT_TRUE(ui.robot.Click(n->b_modifica).Ok());
    }

    // Closes the editor (its close saves the note).
    void Fecha(TF_Faturamento_Nota_Saida& e) { EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok()); }
    void FechaSalvando(TF_Faturamento_Nota_Saida& e) {
        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
        Fecha(e);
    }
};

} // namespace

// ====================================================================== lock-down

TEST_F(NotaSaida, LockDownByLoadList) {
    struct Caso {
        const char* nome;
        double marchant;
        // Drives the rows inserted in the loop: true gives order 32011 an item with one batch
        // marked as distributed, false leaves the order without either row.
        bool distribuido;
        // True in just one of the three cases: marchant set and nothing distributed. Either an
        // ordinary load list or one distributed batch is enough to expect every listed control
        // disabled.
        bool livre;   // every control of the lock-down enabled again
    } casos[] = {
        {"ordinary", 0, false, false},
        {"carcass buyers, not distributed", 1, false, true},
        {"carcass buyers, distributed", 1, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both tables are cleared for key 32011 at the start of each pass, so a case begins
        // undistributed whatever the pass before it, or an earlier run, left behind.
        Run(QStringLiteral("delete from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 32011"));
        Run(QStringLiteral("delete from kaldo_ven.item_pedido where sequencial_item_pedido = 32011"));
        if (c.distribuido) {
            // The batch reaches the load list through this row: batch to order item 32011, order
            // item to order 32011. With distribuido = 1 on the batch, the third case differs from
            // the second in these two rows alone.
            Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) values (32011, 32011)"));
            Run(QStringLiteral("insert into kaldo_ven.item_pedido_lote (sequencial_item_pedido, distribuido,"
                               " id_item_saida_produto) values (32011, 1, 1)"));
        }
        Edita(kRomaneioFrig, kFrig, kNotaGerada, [&](TF_Faturamento_Nota_Saida& e) {
            // The set of controls comes from the editor itself, so a control added to its
            // lock-down is checked here without a change to the test. The name is written out on
            // failure because the loop would otherwise not tell which control was wrong.
            for (TControl* t : e.ControlesTravados()) EXPECT_EQ(t->Enabled(), c.livre) << t->Name().toStdString();
            // What stays open on any load list: carrier, type, taxes, titles, exit.
            for (TControl* t : std::initializer_list<TControl*>{e.DBEdit12, e.b_transportadora, e.AdrockDBRadioGroup1,
                                                                e.b_gerar, e.B_Sair})
                EXPECT_TRUE(t->Enabled()) << t->Name().toStdString();
            // FRIG: species and series locked.
            EXPECT_FALSE(e.DBEdit2->Enabled());
            EXPECT_FALSE(e.DBEdit3->Enabled());
            EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
            Fecha(e);
        }, c.marchant);
        // The list is closed so that the next pass can open it with its own marchant value. The
        // editor was already closed by Fecha inside the script.
        n->Close();
    }
}

// Opens the same note twice with one company parameter changed in between, so whatever differs
// between the two openings comes from that parameter.
TEST_F(NotaSaida, SpeciesSeriesAndSealByCompany) {
    // An OUTR company keeps species and series open; the seal shows only when used.
    int semSelo = 0, comSelo = 0;
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_TRUE(e.DBEdit2->Enabled());
        EXPECT_TRUE(e.DBEdit3->Enabled());
        EXPECT_FALSE(e.DBEdit15->Visible());
        EXPECT_FALSE(e.Label15->Visible());
        semSelo = e.Panel1->Height();
        Fecha(e);
    });
    n->Close();
    // Set while both forms are closed, so that the second opening starts with the seal in use. The
    // first opening ran without it and expected the seal's edit and label hidden.
    ParametroVen(kOutr, QStringLiteral("utiliza_selo_fiscal"), QStringLiteral("1"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_TRUE(e.DBEdit15->Visible());
        EXPECT_TRUE(e.DBEdit17->Visible());
        comSelo = e.Panel1->Height();
        Fecha(e);
    });
    // The difference is compared and not the two heights, so a change to the rest of the panel
    // leaves the test valid. The panel has to grow by exactly 22 when the seal's controls are
    // shown.
    EXPECT_EQ(comSelo - semSelo, 22);
}

// ====================================================================== header

TEST_F(NotaSaida, BlockedCustomerByLatestHistoryRow) {
    struct Caso {
        const char* nome;
        // The body of an SQL VALUES list, pasted into the insert below. A null pointer means that
        // no row is inserted at all, since an empty VALUES list would not be valid SQL.
        const char* linhas;   // (id, date, type)
        // The expected answer follows from one row: the one with the latest date, and among equal
        // dates the one with the greatest id. It blocks if its type is 'B'. Rows without a date
        // never count, so with rows 5 (January, 'B') and 3 (February, 'D') row 3 decides and the
        // customer is free.
        bool bloqueado;
    } casos[] = {
        {"no row", nullptr, false},
        {"same date, greatest id blocks", "(1, '2026-01-01', 'D'), (2, '2026-01-01', 'B')", true},
        {"same date, greatest id frees", "(1, '2026-01-01', 'B'), (2, '2026-01-01', 'D')", false},
        {"latest date wins over greater id", "(5, '2026-01-01', 'B'), (3, '2026-02-01', 'D')", false},
        {"an undated row is never the latest", "(7, NULL, 'B'), (3, '2026-02-01', 'D')", false},
        {"undated rows only: none is the latest", "(7, NULL, 'B'), (8, NULL, 'B')", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("delete from kaldo_fin.historico_bloqueio_cliente where codigo_cliente = 32001"));
        // Quoted dates in a VALUES list are plain text to PostgreSQL, hence the cast to timestamp
        // in the select. A NULL passes through the cast as NULL, which is how the undated cases
        // are stored.
        if (c.linhas)
            Run(QStringLiteral("insert into kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo,"
                               " codigo_cliente) select id, d::timestamp, t, 32001 from (values %1) v (id, d, t)")
                    .arg(QString::fromLatin1(c.linhas)));
        // The rule is asked through a static method, so the six cases need no open form. Only the
        // warning below needs the editor.
        EXPECT_EQ(TF_Faturamento_Nota_Saida::ClienteBloqueado(32001), c.bloqueado);
    }
    // The exit warns and keeps the value.
    Run(QStringLiteral("insert into kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente)"
                       " values (9, '2026-03-01', 'B', 32001)"));
    // Rows 7 and 8 of the last case are still stored, both undated. Row 9 is thus the only one
    // with a date, and its type 'B' makes the customer blocked before the editor opens.
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectMessage(mtError, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
        // The exit handler is called directly with its edit as sender, so the test does not depend
        // on moving the focus. The call has to end with Ok and not Aborted: the message is a
        // warning and does not stop the user from leaving the field.
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.DBEdit5Exit(e.DBEdit5); }).Ok());
        EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("codigo_cliente"))->AsInteger(), 32001);
        Fecha(e);
    });
}

// Takes one order number after another through the same exit handler: a refused one, the unchanged
// one and a new one. The note stays in edit state throughout, so each step starts from the field
// values left by the step before.
TEST_F(NotaSaida, OrderNumberChecksAndLookUp) {
    Edita(kRomaneioFrig, kFrig, kNotaGerada, [&](TF_Faturamento_Nota_Saida& e) {
        TDataSet* nota = n->Q_Nota_Fiscal;
        auto campo = [nota](const char* c) { return nota->FieldByName(QString::fromLatin1(c)); };
        // An order of another load list is refused for FRIG.
        nota->Edit();
        campo("numero_pedido")->SetAsString(QStringLiteral("3221"));
        ui.ExpectShowMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
        // Aborted is expected here, unlike the blocked customer's warning: an order outside the
        // load list stops the exit, so the handler does not go on to fill in order key and
        // category.
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.DBEdit4Exit(e.DBEdit4); }).Aborted());
        // The number shown at start is not looked up again.
        campo("numero_pedido")->SetAsString(QStringLiteral("3211"));
        // Category 32003 serves as a marker. A new look-up of order 3211 would write that order's
        // own category over it, so finding 32003 still there after the exit shows that the look-up
        // was skipped.
        campo("sequencial_categoria_pedido")->SetAsInteger(32003);
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.DBEdit4Exit(e.DBEdit4); }).Ok());
        EXPECT_EQ(campo("sequencial_categoria_pedido")->AsInteger(), 32003);
        // Another order of the load list brings its order key and category.
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_categoria_pedido = 32004 where sequencial_pedido = 32012"));
        // The order was given category 32004 just before, which differs from the marker 32003
        // still in the note. The new value can therefore only come from the look-up of order 3212.
        campo("numero_pedido")->SetAsString(QStringLiteral("3212"));
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.DBEdit4Exit(e.DBEdit4); }).Ok());
        EXPECT_EQ(campo("sequencial_pedido")->AsInteger(), 32012);
        EXPECT_EQ(campo("sequencial_categoria_pedido")->AsInteger(), 32004);
        EXPECT_EQ(campo("descricao_categoria")->AsString(), QStringLiteral("Remessa"));
        EXPECT_FALSE(e.DBEdit11->Enabled());
        // Drops the changed order and category, so that the close finds no altered note and asks
        // no question. Scripts that leave the note in edit state cancel it the same way before
        // Fecha.
        nota->Cancel();
        Fecha(e);
    });
}

// The search has to be tied to the order of the note and to leave out blocked customers. One
// representative link and two history rows are set up so that exactly one customer, 32001, fits.
TEST_F(NotaSaida, CustomerSearchBindsTheOrderOfTheRepresentative) {
    // Links of the whole test range are removed first, so the single link inserted next decides
    // the record count expected below.
    Run(QStringLiteral("delete from kaldo_fin.cliente_representante where codigo_cliente between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) values (32001, 32001)"));
    // An undated blocking row is not the latest: the dated release keeps the customer listed.
    Run(QStringLiteral("insert into kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente)"
                       " values (7, NULL, 'B', 32001), (3, '2026-02-01', 'D', 32001)"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        // PostgreSQL puts NULL dates first in a descending sort. A search that merely took the
        // first row by date would pick undated row 7, hold the customer as blocked and list
        // nobody, so the count of 1 below also covers this case.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_TRUE(p.Query->SQL().Text().contains(QStringLiteral("P.SEQUENCIAL_PEDIDO = :sequencial_pedido")));
            EXPECT_EQ(p.Query->ParamByName(QStringLiteral("sequencial_pedido")).AsInteger(), 32021);
            EXPECT_EQ(p.Query->RecordCount(), 1);
            // Leaving by the cancel button picks no customer. The note keeps its data, and the
            // script needs no cancel of the note before it closes the editor.
            EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.b_clienteClick(e.b_cliente); }).Ok());
        Fecha(e);
    });
}

// One click leads through two forms: the category search, then the item editor on a fresh item.
// The two expectations are set in the order in which the forms appear.
TEST_F(NotaSaida, CategorySearchStartsANewItem) {
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            // ASSERT leaves only this lambda and not the test. If category 32003 were missing, the
            // OK button would not be pressed on some other row.
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 32003));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            // The item is already in insert state when its editor opens, so the category handler
            // has started it. That is also why DBEdit1 is enabled here, while it is locked for an
            // existing item.
            EXPECT_EQ(e.Q_Item_Saida->State(), dsInsert);
            EXPECT_TRUE(i.DBEdit1->Enabled());
            // The new item counts as changed data, so leaving asks whether to save. The answer No
            // throws the item away and keeps the test from adding a row to the note.
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
        });
        // The lock-down disables the button on an ordinary load list; its handler runs the same.
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.b_categoriaClick(e.b_categoria); }).Ok());
        EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("descricao_categoria"))->AsString(),
                  QStringLiteral("Bonificação"));
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

// Leaves an unsaved remark in the note and generates the taxes. The remark is then looked for in
// the database and not in the open dataset, which would show it whether it had been saved or not.
TEST_F(NotaSaida, TaxGenerationSavesTheNoteFirst) {
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        n->Q_Nota_Fiscal->Edit();
        n->Q_Nota_Fiscal->FieldByName(QStringLiteral("observacoes"))->SetAsString(QStringLiteral("Gerada antes"));
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet3).Ok());
        EXPECT_TRUE(ui.robot.Click(e.b_gerar).Ok());
        // No transaction may be left open by the button. One still pending would hold the note's
        // changes uncommitted and carry over into whatever the user does next.
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(Um(QStringLiteral("select observacoes from kaldo_mat.nota_saida where sequencial_nota_saida = 32021")),
                  QStringLiteral("Gerada antes"));
        // After the save the note is back in edit state, so the user can go on typing. This is
        // also why the script has to cancel it before closing; the remark is stored by then and is
        // not lost.
        EXPECT_EQ(n->Q_Nota_Fiscal->State(), dsEdit);
        EXPECT_TRUE(e.Q_Tributacao_Saida->Active());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

// ====================================================================== totals

TEST_F(NotaSaida, TotalsByProfile) {
    // Each row gives the expected sum for the same base: 10 units at 10.00 make 100, freight is 10
    // and IPI is 7. METODO_A gives 100 + 10 = 110 and leaves the IPI out, METODO_D gives 100 + 7 =
    // 107. With discounts 4 and 1, the ordinary note gives 110 - 5 = 105.
    struct Caso {
        const char* nome;
        int romaneio, empresa, nota;
        const char* calculo;
        // Matters to the FRIG cases: with 0 the freight stays out (100 + 7 = 107), with 1 it is
        // added (110 + 7 = 117). The ordinary METODO_A note counts its freight even with 0.
        int freteFixo;         // frete_valor_fixo of the note's category
        // Pasted as a VALUES list; null means no discounts. For FRIG the 'ES' row of 4 does not
        // count and the 'PR' row of 1 does, so the total is 100 - 1 + 7 = 106.
        const char* descontos; // (type, value) rows
        double total;
        // An SQL assignment put into an update of item 32001. The last case turns the item into
        // type 'P', so its line becomes weight 20 times 10.00 = 200 in place of 10 times 10.00,
        // and the note comes to 210 with freight.
        const char* item = nullptr;   // a change of the fixture's item (10 units of weight 20 at 10.00)
        double produtos = 100;
    } casos[] = {
        {"ordinary: products and freight", kRomaneioOutr, kOutr, kNotaOutr1, "'METODO_A'", 0, nullptr, 110},
        {"METODO_D: IPI, no freight", kRomaneioOutr, kOutr, kNotaOutr1, "'METODO_D'", 0, nullptr, 107},
        {"ordinary: every discount counts", kRomaneioOutr, kOutr, kNotaOutr1, "'METODO_A'", 0,
         "('ES', 4), ('PR', 1)", 105},
        {"FRIG without fixed freight", kRomaneioFrig, kFrig, kNotaGerada, "'METODO_A'", 0, nullptr, 100 + 7},
        {"FRIG with fixed freight", kRomaneioFrig, kFrig, kNotaGerada, "'METODO_A'", 1, nullptr, 110 + 7},
        {"FRIG keeps ES discounts out", kRomaneioFrig, kFrig, kNotaGerada, "'METODO_A'", 0, "('ES', 4), ('PR', 1)",
         99 + 7},
        // Kept on purpose: by its weight, as the item list shows its line, not by its pieces.
        {"an unweighed weight item counts its weight", kRomaneioOutr, kOutr, kNotaOutr1, "'METODO_A'", 0, nullptr,
         200 + 10, "tipo_unidade_medida = 'P'", 200},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The profile names carry their own SQL quotes in the table, because the value is handed
        // to Config as it would stand in a statement. Number settings such as ativa_log_auditoria
        // are passed without quotes.
        Config(QStringLiteral("calculo_faturamento"), QString::fromLatin1(c.calculo));
        Run(QStringLiteral("update kaldo_ven.categoria_pedido set frete_valor_fixo = %1 where sequencial_categoria_pedido"
                           " = 32001").arg(c.freteFixo));
        // The fixture sets the freight of note 32021 only, so it is set here for the note of the
        // case. Without it the FRIG case with fixed freight would have nothing to add.
        Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 10 where sequencial_nota_saida = %1").arg(c.nota));
        // The single item moves to the note under test, and its type goes back to 'U'. Every case
        // thus starts from the same line of 100, and a change made through the item field cannot
        // reach a later case.
        Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_nota_saida = %1, tipo_unidade_medida = 'U'"
                           " where id_item_saida_produto = 32001").arg(c.nota));
        if (c.item)
            Run(QStringLiteral("update kaldo_ven.item_saida_produto set %1 where id_item_saida_produto = 32001")
                    .arg(QString::fromLatin1(c.item)));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida between 32000 and 32999"));
        // The keys come from row_number, so the two discounts get 32001 and 32002. They lie in the
        // range deleted just above, which keeps them from colliding in the next pass.
        if (c.descontos)
            Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                               " sequencial_nota_saida, tipo, valor) select 32000 + row_number() over (), %1, t, v"
                               " from (values %2) x (t, v)").arg(c.nota).arg(QString::fromLatin1(c.descontos)));
        // IPI 7 (type 2) and ICMS substitution 0 (type 1, taxation 5).
        Run(QStringLiteral("delete from kaldo_fis.tributacao_saida where sequencial_nota_saida between 32000 and 32999"));
        // The %1 stands twice in the text and one call of arg replaces both, so the two tax rows
        // belong to the same note. The substitution row carries 0 and leaves each expected total
        // as it is.
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, imposto_debitado) values (32001, %1, 2, 1, 7),"
                           " (32002, %1, 1, 5, 0)").arg(c.nota));
        const bool frig = c.empresa == kFrig;
        // FRIG adds the IPI of its tax rows whatever the profile.
        Edita(c.romaneio, c.empresa, c.nota, [&](TF_Faturamento_Nota_Saida& e) {
            // Asks for the totals explicitly, since opening the editor might only show the stored
            // ones. The results are then read from the note's open dataset, not from the database.
            e.Atualiza_Totais();
            TDataSet* nota = n->Q_Nota_Fiscal;
            EXPECT_DOUBLE_EQ(nota->FieldByName(QStringLiteral("valor_total"))->AsFloat(), c.total);
            EXPECT_DOUBLE_EQ(nota->FieldByName(QStringLiteral("total_produtos"))->AsFloat(), c.produtos);
            // The products' total is the sum of the lines the item list shows.
            double linhas = 0;
            // Walks the item list from its first row, wherever the cursor stood, and leaves it at
            // the end. Nothing later in the script relies on the current item.
            for (e.Q_Item_Saida->First(); !e.Q_Item_Saida->Eof(); e.Q_Item_Saida->Next())
                linhas += e.Q_Item_Saida->FieldByName(QStringLiteral("valor_total"))->AsFloat();
            EXPECT_DOUBLE_EQ(linhas, c.produtos);
            // quantidade_volumes counts the item's quantity.
            EXPECT_DOUBLE_EQ(nota->FieldByName(QStringLiteral("quantidade_volumes"))->AsFloat(), 10);
            // The calculated totals are dropped, so the note keeps its stored values and the close
            // has nothing to ask about.
            nota->Cancel();
            Fecha(e);
        });
        (void)frig;
        n->Close();
    }
}

// The same item and the same two weighings are read through both item texts. The ordinary note has
// to give 4.5 + 3 = 7.5 and the FRIG note 10, the item's stored quantity.
TEST_F(NotaSaida, VolumesCountAWeighedItemByItsWeighings) {
    // The load-list text counts the weighings' sum, the FRIG/SOAP text the quantity.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto,"
                       " peso) values (32001, 32001, 4.5), (32002, 32001, 3)"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        e.Atualiza_Totais();
        EXPECT_DOUBLE_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("quantidade_volumes"))->AsFloat(), 7.5);
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
    n->Close();
    // Moving the item to the other note takes its weighings along, because they refer to the item
    // and not to the note. The 10 expected below therefore shows that they are ignored, not that
    // they are missing.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_nota_saida = 32011 where"
                       " id_item_saida_produto = 32001"));
    Edita(kRomaneioFrig, kFrig, kNotaGerada, [&](TF_Faturamento_Nota_Saida& e) {
        e.Atualiza_Totais();
        EXPECT_DOUBLE_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("quantidade_volumes"))->AsFloat(), 10);
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

// The item list is read by different SQL depending on the company and on whether the item has
// weighings. A column added to one text and forgotten in another would fail only for some notes,
// so each variant is opened once.
TEST_F(NotaSaida, EveryItemTextCarriesTheItemsStockMovement) {
    struct Caso {
        const char* nome;
        int romaneio, empresa, nota;
        // Decides whether a weighing of 4.5 is inserted for the item. The two ordinary cases
        // differ in this alone, so they cover both ways in which the load-list text reads an item.
        bool pesado;   // the item has weighings
    } casos[] = {
        {"load-list text, item without weighings", kRomaneioOutr, kOutr, kNotaOutr1, false},
        {"load-list text, weighed item", kRomaneioOutr, kOutr, kNotaOutr1, true},
        {"FRIG text", kRomaneioFrig, kFrig, kNotaGerada, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto = 32001"));
        if (c.pesado)
            Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                               " id_item_saida_produto, peso) values (32001, 32001, 4.5)"));
        Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_nota_saida = %1,"
                           " sequencial_conta_corrente = 32901 where id_item_saida_produto = 32001").arg(c.nota));
        Edita(c.romaneio, c.empresa, c.nota, [&](TF_Faturamento_Nota_Saida& e) {
            // Looking up the field by name checks that the text selects the column, and the value
            // 32901 checks that it comes from this item's row.
            EXPECT_EQ(e.Q_Item_Saida->FieldByName(QStringLiteral("sequencial_conta_corrente"))->AsString(),
                      QStringLiteral("32901"));
            Fecha(e);
        });
        n->Close();
    }
    // Takes off the weighing and the stock movement set above, so that item 32001 ends the test
    // without either.
    Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto = 32001"));
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_conta_corrente = NULL"
                       " where id_item_saida_produto = 32001"));
}

// ====================================================================== items

TEST_F(NotaSaida, NewItemDefaultsByProfile) {
    // The profile decides how a new item is measured: METODO_B starts it by unit with a weight
    // already filled in, METODO_A by weight with the weight still empty.
    for (const char* calculo : {"METODO_A", "METODO_B"}) {
        SCOPED_TRACE(calculo);
        const bool b = QLatin1String(calculo) == QLatin1String("METODO_B");
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'%1'").arg(QLatin1String(calculo)));
        Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
            e.Q_Item_Saida->Insert();
            auto f = [&](const char* c) { return e.Q_Item_Saida->FieldByName(QString::fromLatin1(c)); };
            // Key and note are filled in as soon as the item is inserted, before any Post, so
            // weighings or other rows can refer to the item while it is still being entered.
            EXPECT_GE(f("id_item_saida_produto")->AsFloat(), 900000);
            EXPECT_EQ(f("sequencial_nota_saida")->AsInteger(), kNotaOutr1);
            EXPECT_EQ(f("tipo_unidade_medida")->AsString(), b ? QStringLiteral("U") : QStringLiteral("P"));
            EXPECT_EQ(f("descricao_tipo_unidade")->AsString(), b ? QStringLiteral("Unidade") : QStringLiteral("Peso"));
            // Empty and zero are told apart on purpose: under METODO_A the weight has to be NULL,
            // under METODO_B it has to hold a value.
            EXPECT_EQ(f("peso")->IsNull(), !b);
            EXPECT_EQ(f("quantidade")->AsFloat(), 0);
            e.Q_Item_Saida->Cancel();
            Fecha(e);
        });
        n->Close();
    }
}

// Three inserts show when the product's ICMS group is used. Product 32001 has an entry for
// category 32001 and region 5. Product 32003 belongs to group 32999, for which no entry exists.
TEST_F(NotaSaida, IcmsGroupDefaultsAndRefusal) {
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        TDataSet* i = e.Q_Item_Saida;
        auto f = [&](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
        // Any of the three empty: all three from the group (empty reduction as 0).
        i->Insert();
        f("codigo_produto")->SetAsString(QStringLiteral("32001"));
        // Only the rate is given, so operation and reduction are still empty at Post. The group
        // then fills all three, and 18 is replaced by the group's 12: a partly filled set is not
        // completed around the typed value.
        f("aliquota_icms")->SetAsFloat(18);
        i->Post();
        // The item was given a product code only; Post found the product's key from it. The group
        // look-up needs that product, so the fiscal fields depend on this step.
        EXPECT_EQ(f("sequencial_produto")->AsInteger(), 32001);
        EXPECT_EQ(f("codigo_natureza_operacao")->AsInteger(), 5101);
        EXPECT_DOUBLE_EQ(f("aliquota_icms")->AsFloat(), 12);
        EXPECT_DOUBLE_EQ(f("aliquota_reducao")->AsFloat(), 0);
        EXPECT_DOUBLE_EQ(f("valor_unitario_pauta")->AsFloat(), 0);
        // All three set: kept.
        i->Insert();
        // The product without a group entry goes through here because all three fiscal fields are
        // filled in. Nothing has to be looked up, and operation 6101 stays as typed.
        f("codigo_produto")->SetAsString(QStringLiteral("32003"));
        f("codigo_natureza_operacao")->SetAsInteger(6101);
        f("aliquota_icms")->SetAsFloat(7);
        f("aliquota_reducao")->SetAsFloat(1);
        i->Post();
        EXPECT_EQ(f("codigo_natureza_operacao")->AsInteger(), 6101);
        // A product without a group for the note's category and region is refused.
        i->Insert();
        // The same product again, now with the three fields empty. The look-up runs, finds
        // nothing, shows the message and stops the Post.
        f("codigo_produto")->SetAsString(QStringLiteral("32003"));
        ui.ExpectMessage(mtInformation, QStringLiteral("Grupo Icms não encontrado para o produto!"));
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { i->Post(); }).Aborted());
        // The refused item stays in insert state, so the user can correct it without typing it
        // again.
        EXPECT_EQ(i->State(), dsInsert);
        // Cancel removes the refused item that is still being entered; CancelUpdates then drops
        // the two items posted before it. Both are needed, as each reaches only its own kind of
        // row.
        i->Cancel();
        i->CancelUpdates();
        Fecha(e);
    });
}

// Several positive prices of the product in the fiscal price table: the one of
// the lowest key (payment condition) is taken, whatever order they were stored in.
TEST_F(NotaSaida, TheFiscalPriceIsTheFirstByKey) {
    // Three prices of one product are stored with the wrong candidates first: 7.5 under key 2,
    // then 0 without a key, then 5.25 under key 1. The zero is no positive price and key 1 comes
    // before key 2, so 5.25 is expected.
    Run(QStringLiteral("delete from kaldo_ven.item_preco where sequencial_tabela_preco = 32990"));
    Run(QStringLiteral("insert into kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco,"
                       " sequencial_condicao_pagamento) values (32990, 32001, 7.5, 2), (32990, 32001, 0, null),"
                       " (32990, 32001, 5.25, 1)"));
    // Makes table 32990 the fiscal price table. IcmsGroupDefaultsAndRefusal expects a fiscal price
    // of 0 for the same product, so the 5.25 can only come from this table.
    Config(QStringLiteral("tabela_pauta"), QStringLiteral("32990"));
    // Read in the order stored, as a table without a usable index gives them.
    Run(QStringLiteral("set enable_indexscan = off"));
    // These planner settings make PostgreSQL avoid index scans, whose key order could otherwise
    // hide a missing sort. They last for the whole session, which is why both are reset after the
    // editor has closed.
    Run(QStringLiteral("set enable_bitmapscan = off"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        TDataSet* i = e.Q_Item_Saida;
        i->Insert();
        i->FieldByName(QStringLiteral("codigo_produto"))->SetAsString(QStringLiteral("32001"));
        i->Post();
        EXPECT_DOUBLE_EQ(i->FieldByName(QStringLiteral("valor_unitario_pauta"))->AsFloat(), 5.25);
        i->CancelUpdates();
        Fecha(e);
    });
    Run(QStringLiteral("reset enable_indexscan"));
    Run(QStringLiteral("reset enable_bitmapscan"));
    Run(QStringLiteral("delete from kaldo_ven.item_preco where sequencial_tabela_preco = 32990"));
}

// Both buttons have to leave an audit row even though nothing changes in the end: the item editor
// is closed untouched and the deletion is answered with No. The rows are expected with
// ativa_log_auditoria set to 0.
TEST_F(NotaSaida, AuditTextsOfTheItemButtons) {
    Config(QStringLiteral("ativa_log_auditoria"), QStringLiteral("0"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ExcluiClick(e.B_Exclui); }).Ok());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
    // Sorting by the text fixes the order of the two rows: "(Alteração" comes before "(Exclusão",
    // so index 0 is the change and index 1 the deletion.
    const QStringList linhas = Coluna(QStringLiteral("select concat(form, '|', action, '|', observacao) from kaldo.log_kaldo"
                                                     " where form = 'F_Faturamento_Nota_Saida' order by observacao"));
    // An ASSERT and not an EXPECT, because the lines below index the list. With fewer than two
    // rows they would read past its end.
    ASSERT_EQ(linhas.size(), 2);
    // Only the beginning is compared. The total of 100 is the item's 10 units at 10.00; what
    // follows it, such as the user, depends on who runs the test and is checked by its label
    // alone.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("F_Faturamento_Nota_Saida|update|(Alteração - Itens NF) - ID Item "
                                                    "Saida Produto: 32001 - Quantidade: 10 - Peso: 20 - Total: 100")))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("F_Faturamento_Nota_Saida|delete|(Exclusão - Itens NF [Antes]) - ID "
                                                    "Item Saida Produto: 32001 - Quantidade: 10")))
        << linhas[1].toStdString();
    EXPECT_TRUE(linhas[0].contains(QStringLiteral(" - Usuário: ")));
}

// The item sits on two batches marked as distributed. Deleting it has to take the mark off both,
// or they would stay bound to an item that no longer exists.
TEST_F(NotaSaida, DeletingACarcassItemFreesItsBatches) {
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_nota_saida = 32011 where"
                       " id_item_saida_produto = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.item_pedido_lote (sequencial_item_pedido, distribuido, id_item_saida_produto)"
                       " values (32099, 1, 32001), (32099, 1, 32001)"));
    // Carcass buyers, none distributed on the load list's orders: the editor is open.
    Edita(kRomaneioFrig, kFrig, kNotaGerada, [&](TF_Faturamento_Nota_Saida& e) {
        // The batches hang on order item 32099, for which this test inserts no row in item_pedido.
        // They do not count as distributed for the load list's orders, so with marchant at 1 the
        // editor is unlocked and the delete button can really be clicked.
        ASSERT_EQ(e.Q_Item_Saida->RecordCount(), 1);
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.B_Exclui).Ok());
        EXPECT_TRUE(e.Q_Item_Saida->IsEmpty());
        // Cancels the note only. The two counts below show that the item's deletion and the
        // freeing of its batches hold all the same.
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    }, 1);
    // Counts over the whole table and not just this item's batches, so it also needs every other
    // batch there to be undistributed.
    EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_ven.item_pedido_lote where distribuido = 1")), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_ven.item_saida_produto where id_item_saida_produto = 32001")),
              QStringLiteral("0"));
}

// ====================================================================== item editor

TEST(NotaSaidaItem, ItemTotal) {
    // Worked lines: FRIG by weight takes 10.5 x 4 = 42.00 and ignores the quantity; by unit it
    // takes 3 x 4 = 12.00 and ignores the weight. Other companies use the quantity even for type
    // 'P', and the discount is a percentage: 3 x 2.5 = 7.50, less 10 % = 6.75.
    struct Caso {
        const char* nome;
        bool frig;
        const char* tipo;
        bool unidade;
        double quantidade, peso, preco, desconto, total;
    } casos[] = {
        {"FRIG by weight", true, "P", false, 1, 10.5, 4, 0, 42.00},
        {"FRIG by unit", true, "U", true, 3, 10.5, 4, 0, 12.00},
        {"other: quantity, whatever the weight", false, "P", false, 3, 99, 2.5, 10, 6.75},
        {"half to even, down", false, "U", true, 1, 0, 0.125, 0, 0.12},
        {"half to even, up", false, "U", true, 1, 0, 0.375, 0, 0.38},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A static method works out the line, so neither fixture nor database is needed. The
        // rounding cases use 0.125 and 0.375, which binary floating point holds exactly; they are
        // true halves and go to the even cent, 0.12 and 0.38.
        EXPECT_DOUBLE_EQ(TF_Faturamento_Nota_Saida_Item::TotalItem(c.frig, QString::fromLatin1(c.tipo), c.unidade,
                                                                   c.quantidade, c.peso, c.preco, c.desconto),
                         c.total);
    }
}

// Two ways of comparing weighings with the item's quantity: by unit the number of weighings
// counts, by weight their sum does. The result is the message to show, and an empty text means
// that they agree.
TEST(NotaSaidaItem, WeighingCheck) {
    struct Caso {
        const char* nome;
        bool unidade;
        int pesagens;
        // The sum is 0 in the unit cases and does not matter there: three weighings agree with a
        // quantity of 3. In the weight cases the count of 2 is ignored in the same way.
        double soma, quantidade;
        // Counts appear as whole numbers, weights with three decimals and a comma. The comparison
        // has the same precision: 22.7501 becomes 22.750 and passes against 22.75, while 22.7 does
        // not.
        const char* erro;
    } casos[] = {
        {"three by unit against 3", true, 3, 0, 3, ""},
        {"three by unit against 4", true, 3, 0, 4,
         "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"},
        {"weight 22.75 against 22.75", false, 2, 22.75, 22.75, ""},
        {"weight 22.75 against 22.7", false, 2, 22.75, 22.7,
         "O total de pesagens ( 22,750 ), não confere com a quantidade do item ( 22,700 ) !"},
        {"a fourth decimal passes", false, 2, 22.75, 22.7501, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TF_Faturamento_Nota_Saida_Item::ConfereItem(c.unidade, c.pesagens, c.soma, c.quantidade),
                  QString::fromUtf8(c.erro));
    }
}

// ====================================================================== item editor on a note

TEST_F(NotaSaida, ItemEditorLocksAnExistingItemsProduct) {
    // An existing item keeps its product: both the code and its search button are locked. The
    // first field to get the focus has to move on to DBEdit3, as a disabled edit cannot take it.
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            EXPECT_FALSE(i.DBEdit1->Enabled());
            EXPECT_FALSE(i.b_produto->Enabled());
            EXPECT_EQ(i.FirstTabField, i.DBEdit3);
            EXPECT_FALSE(i.DBEdit5->Visible());
            EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
        });
        // The handler is run directly, since the note belongs to an ordinary load list, where the
        // lock-down disables the item buttons.
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

TEST_F(NotaSaida, ProductSearchLimitedToTheOrdersProducts) {
    // Gives order 32021 a single product, 32002. The search limited to the order's products can
    // then list one row and no more.
    Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                       " values (32021, 32021, 32002)"));
    for (const char* calculo : {"METODO_A", "METODO_C"}) {
        SCOPED_TRACE(calculo);
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'%1'").arg(QLatin1String(calculo)));
        // METODO_C does not limit the search to the order, so it lists the three products of
        // kItens; METODO_A lists only the one that was ordered.
        const int esperado = QLatin1String(calculo) == QLatin1String("METODO_C") ? 3 : 1;
        Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
            ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
                EXPECT_TRUE(i.DBEdit1->Enabled());
                // Set inside the item editor's script because the search opens from that form, one
                // modal within the other. The search has to close before the script can go on.
                ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                    EXPECT_EQ(p.Query->RecordCount(), esperado);
                    ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), QStringLiteral("32002")));
                    EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                });
                EXPECT_TRUE(ui.robot.Click(i.b_produto).Ok());
                // Code and description are in the item as soon as the search closes, while the
                // item is still unsaved. The user sees the chosen product before anything is
                // stored.
                EXPECT_EQ(e.Q_Item_Saida->FieldByName(QStringLiteral("codigo_produto"))->AsString(),
                          QStringLiteral("32002"));
                EXPECT_EQ(e.Q_Item_Saida->FieldByName(QStringLiteral("descricao_produto"))->AsString(),
                          QStringLiteral("Sabão Trinta e Dois"));
                ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
            });
            // The lock-down disables the button on an ordinary load list; its handler runs the same.
            EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_AdicionaClick(e.B_Adiciona); }).Ok());
            n->Q_Nota_Fiscal->Cancel();
            Fecha(e);
        });
        n->Close();
    }
}

// Follows one weighing through its insert, change and deletion. After each step the net weight is
// read from the open note and the sum of weighings from the database, as the two are kept in
// different places.
TEST_F(NotaSaida, WeighingsMoveTheNetWeight) {
    // METODO_C is chosen so that the item editor can close at the end. Under the other profiles
    // the close compares weighings with the quantity, and this item of 10 ends up without
    // weighings.
    Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'METODO_C'"));
    // A round starting weight makes each step easy to follow: 100 + 4.5 = 104.5, then + (6 - 4.5)
    // = 106, then - 6 = 100.
    Run(QStringLiteral("update kaldo_mat.nota_saida set peso_liquido = 100 where sequencial_nota_saida = 32021"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            auto liquido = [&] { return n->Q_Nota_Fiscal->FieldByName(QStringLiteral("peso_liquido"))->AsFloat(); };
            // The coalesce turns the NULL that a sum over no rows gives into 0, which the check
            // after the deletion relies on.
            auto lotes = [&] {
                return Um(QStringLiteral("select coalesce(sum(peso), 0) from kaldo_ven.item_saida_produto_lote"
                                         " where id_item_saida_produto = 32001"));
            };
            // A new weighing adds its weight and is stored at once.
            EXPECT_TRUE(ui.robot.Click(i.B_Adiciona).Ok());
            i.Q_Item_Lote->FieldByName(QStringLiteral("peso"))->SetAsFloat(4.5);
            i.Q_Item_Lote->Post();
            EXPECT_DOUBLE_EQ(liquido(), 104.5);
            // The value comes back as text with a decimal comma. Numbers that a test joins inside
            // the SQL with concat, as for the discounts, keep PostgreSQL's decimal point.
            EXPECT_EQ(lotes(), QStringLiteral("4,5"));
            // A change adds the difference.
            EXPECT_TRUE(ui.robot.Click(i.B_Modifica).Ok());
            i.Q_Item_Lote->FieldByName(QStringLiteral("peso"))->SetAsFloat(6);
            i.Q_Item_Lote->Post();
            // The change has to add 1.5 and not the full 6. Adding the new weight without taking
            // off the old one would give 110.5.
            EXPECT_DOUBLE_EQ(liquido(), 106);
            EXPECT_EQ(lotes(), QStringLiteral("6"));
            // A deletion takes the weight off.
            ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
            EXPECT_TRUE(ui.robot.Click(i.B_Exclui).Ok());
            EXPECT_DOUBLE_EQ(liquido(), 100);
            EXPECT_EQ(lotes(), QStringLiteral("0"));
            EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

TEST_F(NotaSaida, WeighingCheckOnCloseAndOnNovo) {
    // Two weighings of 4 and 3 (by weight); the list shows the weighed quantity, 7.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set tipo_unidade_medida = 'P' where id_item_saida_produto = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto,"
                       " peso) values (32001, 32001, 4), (32002, 32001, 3)"));
    // The two weighings sum to 7 and the script enters a quantity of 10, so this text is expected
    // wherever the check runs.
    const QString msg = QStringLiteral("O total de pesagens ( 7,000 ), não confere com a quantidade do item ( 10,000 ) !");
    for (const char* calculo : {"METODO_C", "METODO_A"}) {
        SCOPED_TRACE(calculo);
        const bool c = QLatin1String(calculo) == QLatin1String("METODO_C");
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'%1'").arg(QLatin1String(calculo)));
        Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
            ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
                TField* quantidade = i.MainTable->FieldByName(QStringLiteral("quantidade"));
                // Puts the item out of step with its weighings and at the same time into edit
                // state, so leaving the editor has a change to ask about.
                quantidade->SetAsFloat(10);
                // "&Novo" checks under every profile.
                ui.ExpectMessage(mtError, msg);
                // The check stops the button before a new item is begun. Otherwise the item with
                // the wrong quantity would be left behind.
                EXPECT_TRUE(ui.robot.Click(i.B_Novo).Aborted());
                // Closing checks unless the profile is METODO_C.
                ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
                // Under METODO_C the mismatch is saved and the editor closes. The return leaves
                // only this script; the outer script still cancels the note and closes its editor.
                if (c) {
                    EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
                    return;
                }
                ui.ExpectMessage(mtError, msg);
                EXPECT_TRUE(ui.robot.Click(i.B_Sair).Aborted());
                // A refused close must not lose the input: the item is still being edited and can
                // be put right at once.
                EXPECT_EQ(i.MainTable->State(), dsEdit);
                // With 7 the quantity agrees with 4 + 3, so the second attempt asks the same
                // question but then closes without a message.
                quantidade->SetAsFloat(7);
                ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
                EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
            });
            EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
            n->Q_Nota_Fiscal->Cancel();
            Fecha(e);
        });
        n->Close();
    }
}

// ====================================================================== discounts and titles

TEST_F(NotaSaida, DiscountTypesFromThePickList) {
    // Stores a Suframa discount before the editor opens, to have a row whose type was not chosen
    // in this session.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, valor) values (32050, 32021, 'SF', 2)"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        TDataSet* d = e.Q_Desconto_Nota;
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.b_adiciona_descontoClick(e.b_adiciona_desconto); }).Ok());
        EXPECT_EQ(d->FieldByName(QStringLiteral("tipo"))->AsString(), QStringLiteral("PR"));
        // Only the description is set, as the pick list does it. Post has to turn "Troca" into the
        // type 'TR', in place of the 'PR' that a new row starts with.
        d->FieldByName(QStringLiteral("descricao_tipo"))->SetAsString(QStringLiteral("Troca"));
        d->FieldByName(QStringLiteral("valor"))->SetAsFloat(3);
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { d->Post(); }).Ok());
        // A Suframa row posted again keeps its type.
        ASSERT_TRUE(d->Locate(QStringLiteral("id_nota_saida_desconto"), 32050));
        // The row is edited and posted with a new amount only. Its type has to stay 'SF' and must
        // not fall back to the 'PR' of a new row.
        d->Edit();
        d->FieldByName(QStringLiteral("valor"))->SetAsFloat(2.5);
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { d->Post(); }).Ok());
        // The totals follow: 100 + 10 freight - 5.5.
        EXPECT_DOUBLE_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("valor_total"))->AsFloat(), 104.5);
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
    // Read after the note was cancelled, so the discounts have to be stored on their own and not
    // with the note. Sorting by type puts 'SF' before 'TR'.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(tipo, '=', valor) from kaldo_mat.nota_saida_desconto"
                                    " where sequencial_nota_saida = 32021 order by tipo")),
              (QStringList{QStringLiteral("SF=2.5"), QStringLiteral("TR=3")}));
}

// The collection kind and the agent are whole numbers: a typed letter or
// separator never reaches the edit, so the look-up on leaving finds the code.
TEST_F(NotaSaida, CollectionKindAndAgentTakeWholeNumbersOnly) {
    Run(QStringLiteral("update kaldo_fin.representante set razao_social = 'Representações Trinta e Dois'"
                       " where codigo_representante = 32001"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet4).Ok());
        struct Caso {
            bool especie;
            // The unwanted character is dropped and the rest stays: "3200.1" becomes 32001 and is
            // not read as the decimal 3200.1. The last text is the name that the look-up should
            // show for the cleaned code.
            const char *digitado, *fica, *descricao;
        } casos[] = {
            {true, "320a01", "32001", "Carteira"},
            {true, "3200.1", "32001", "Carteira"},
            {true, "3200,1", "32001", "Carteira"},
            {false, "32x001", "32001", "Representações Trinta e Dois"},
            {false, "3200.1", "32001", "Representações Trinta e Dois"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            // The two edits are cast to their common base so that one variable can stand for
            // either and the steps below serve both.
            TCustomEdit* ed = c.especie ? static_cast<TCustomEdit*>(e.Edit1) : static_cast<TCustomEdit*>(e.Edit2);
            TLabel* rotulo = c.especie ? e.Label24 : e.Label25;
            // The label is emptied before typing. Cases in a row expect the same name, and one
            // left over from the previous case would pass without any look-up.
            rotulo->SetCaption(QString());
            EXPECT_TRUE(ui.robot.TypeOver(ed, QString::fromUtf8(c.digitado)).Ok());
            // Moving the focus to another edit is what triggers the look-up, so text and label are
            // read only after this step.
            EXPECT_TRUE(ui.robot.Focus(e.Edit3).Ok());
            EXPECT_EQ(ed->Text(), QString::fromUtf8(c.fica));
            EXPECT_EQ(rotulo->Caption(), QString::fromUtf8(c.descricao));
        }
        // Letters typed into the emptied edit leave it empty, which reads as not informed.
        e.Edit1->SetText(QString());
        EXPECT_TRUE(ui.robot.Type(e.Edit1, QStringLiteral("abc")).Ok());
        EXPECT_TRUE(ui.robot.Focus(e.Edit3).Ok());
        EXPECT_EQ(e.Edit1->Text(), QString());
        // The agent is checked before the collection kind. Edit2 still holds 32001 from the last
        // case, so that check passes and the empty kind is the first thing reported.
        ui.ExpectMessage(mtWarning, QStringLiteral("Espécie de cobrança deve ser informada!"));
        EXPECT_TRUE(ui.robot.Click(e.b_GerarTitulo).Aborted());
        Fecha(e);
    });
}

TEST_F(NotaSaida, TitleGenerationChecksInOrder) {
    Run(QStringLiteral("update kaldo_ven.condicao_pagamento set codigo_condicao_pagamento = '2856' where"
                       " sequencial_condicao_pagamento = 32001"));
    // Without a payment condition in the note, the title tab starts with "0" in Edit3, so the
    // checks can begin with nothing filled in.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_condicao_pagamento = null where sequencial_nota_saida = 32021"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_EQ(e.Edit3->Text(), QStringLiteral("0"));
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet4).Ok());
        struct Caso {
            // Each case fills in what the case before it was missing, which brings out the order
            // of the checks: agent, kind, condition, and last whether the condition exists. A "0"
            // counts as not informed, while "99" is informed but unknown.
            const char *especie, *agente, *condicao, *mensagem;
        } casos[] = {
            {"0", "0", "0", "Agente de Vendas deve ser informado!"},
            {"0", "32001", "0", "Espécie de cobrança deve ser informada!"},
            {"32001", "32001", "0", "Condição de Pagamento deve ser informada!"},
            {"32001", "32001", "99", "Condição de Pagamento não cadastrada!"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            e.Edit1->SetText(QString::fromLatin1(c.especie));
            e.Edit2->SetText(QString::fromLatin1(c.agente));
            e.Edit3->SetText(QString::fromLatin1(c.condicao));
            ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
            // The button has to stop at the first failed check. Had a title been created on the
            // way, the count of 2 expected further down would be wrong.
            EXPECT_TRUE(ui.robot.Click(e.b_GerarTitulo).Aborted());
        }
        // Two instalments of 50 % of 70.00, numbered after the note.
        e.Edit3->SetText(QStringLiteral("2856"));
        // The same button with all values valid; agent and kind are still those of the last case.
        EXPECT_TRUE(ui.robot.Click(e.b_GerarTitulo).Ok());
        ASSERT_EQ(e.Q_Titulos->RecordCount(), 2);
        // Titles lock generation and show the first title's parameters.
        EXPECT_FALSE(e.b_GerarTitulo->Enabled());
        // The kind can no longer be changed once titles exist, so the tab cannot show values other
        // than those the titles were made with.
        EXPECT_FALSE(e.Edit1->Enabled());
        EXPECT_EQ(e.Edit1->Text(), QStringLiteral("32001"));
        EXPECT_EQ(e.Edit2->Text(), QStringLiteral("32001"));
        EXPECT_EQ(e.Label24->Caption(), QStringLiteral("Carteira"));
        Fecha(e);
    });
    // Joins number, amount and due date into one text, so that each title is compared as a whole.
    // Sorting by it puts instalment 1 before instalment 2.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(t.numero_titulo, '=', t.valor, '@', to_char(t.data_vencimento, 'DD/MM'))"
                                    " from kaldo_fin.titulo_receber t join kaldo_fin.relacionamento_titulo_receber r"
                                    " using (sequencial_titulo_receber) where r.sequencial_nota_saida = 32021"
                                    " order by 1")),
              (QStringList{QStringLiteral("700-1=35.00@02/04"), QStringLiteral("700-2=35.00@30/04")}));
}

namespace {

// A scripted pair of receivable-title screens over KALDO_FIN.TITULO_RECEBER.
struct DetalheTeste : TTituloReceberNovoDetalhe {
    // Runs in place of the user while the form counts as shown. It may stay empty, in which case
    // ShowModal just returns mrOk.
    std::function<void()> script;
    int ShowModal() override {
        if (script) script();
        return mrOk;
    }
};
// Stands in for the titles screen without opening a window. It owns its queries, button and detail
// form, while the base class's fields only point to them, so those pointers are good for as long
// as this object lives.
struct TituloTeste : TTituloReceberNovo {
    std::unique_ptr<TQuery> empresa = std::make_unique<TQuery>(), titulo = std::make_unique<TQuery>();
    DetalheTeste detalhe;
    std::unique_ptr<TSpeedButton> novo = std::make_unique<TSpeedButton>(nullptr);
    TituloTeste() {
        for (TQuery* q : {empresa.get(), titulo.get()}) q->SetDatabaseName(QStringLiteral("Data_Base"));
        empresa->SQL().SetText(QStringLiteral("SELECT 1 X"));
        // The condition uses every parameter the caller is expected to bind: the company must not
        // be null, aberto must equal liquidado and vencido must be 'S'. A caller that left one out
        // would get no rows, because a comparison with NULL is not true.
        titulo->SQL().SetText(QStringLiteral(
            "SELECT T.*, CAST(NULL AS varchar) CODIGO_ESPECIE FROM KALDO_FIN.TITULO_RECEBER T"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave AND CAST(:empresa AS numeric) IS NOT NULL"
            " AND CAST(:aberto AS varchar) = CAST(:liquidado AS varchar) AND CAST(:vencido AS varchar) = 'S'"));
        titulo->SetRequestLive(true);
        // Changes posted to the query stay in memory until they are applied, so a script can fill
        // in a title and leave the table as it was.
        titulo->SetCachedUpdates(true);
        Q_Empresa = empresa.get();
        Q_Titulo_Receber = titulo.get();
        detalhe.B_Novo = novo.get();
        // The pointer refers to a member of this very object. The factory below therefore moves
        // the unique_ptr and leaves the object itself where it is.
        Detalhe = &detalhe;
    }
};

} // namespace

TEST_F(NotaSaida, TitleByHandNeedsTheTitleScreens) {
    // An empty factory means that no titles screen is available. It is set explicitly because the
    // registration is global and another test may have left one behind.
    RegistraTituloReceberNovo({});
    Edita(kRomaneioFrig, kFrig, kNotaGerada, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet4).Ok());
        e.Edit1->SetText(QStringLiteral("32001"));
        e.Edit2->SetText(QStringLiteral("32001"));
        // The message is recognised by a part of its text, through the function given to
        // TextMatching, and not by the whole wording.
        ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) {
            return t.contains(QStringLiteral("Títulos a receber não disponível nesta versão"));
        });
        ui.robot.Click(e.b_adicionartitulo);
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

TEST_F(NotaSaida, FrigTitlesByHandAreNumberedAfterTheNote) {
    // These variables are filled from inside the factory's script, which holds references to them.
    // The factory is taken back before they go out of scope at the end of the test.
    QStringList numeros;
    bool origemFaturamento = false, novoEscondido = false;
    RegistraTituloReceberNovo([&](TComponent*) {
        auto t = std::make_unique<TituloTeste>();
        // The plain pointer is taken before the unique_ptr is handed over. It stays valid, because
        // moving the unique_ptr does not move the object that the script reads from.
        TituloTeste* p = t.get();
        t->detalhe.script = [p, &numeros, &origemFaturamento, &novoEscondido] {
            numeros << p->titulo->FieldByName(QStringLiteral("numero_titulo"))->AsString();
            origemFaturamento = p->titulo->FieldByName(QStringLiteral("origem"))->AsString() == QLatin1String("F");
            novoEscondido = !p->novo->Visible() && !p->novo->Enabled();
            // The prepared title is thrown away after it has been read, so the first pass leaves
            // none behind. The second pass then counts exactly the two titles inserted for it.
            p->titulo->Cancel();
        };
        return std::unique_ptr<TTituloReceberNovo>(std::move(t));
    });
    // The number of titles the note already has decides the next suffix: with none the new title
    // is 905-1, with two it is 905-3.
    for (int ja : {0, 2}) {
        SCOPED_TRACE(ja);
        for (int i = 0; i < ja; ++i) {
            Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                               " id_especie_cobranca, codigo_representante) values (%1, '905-%2', 1, 32001, 32001)").arg(32060 + i).arg(i + 1));
            // A title belongs to the note through this table alone. Without the link row the title
            // would exist but would not be counted for note 32016.
            Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                               " sequencial_nota_saida) values (%1, 32016)").arg(32060 + i));
        }
        Edita(kRomaneioFrig, kFrig, kNotaGerada2, [&](TF_Faturamento_Nota_Saida& e) {
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet4).Ok());
            e.Edit1->SetText(QStringLiteral("32001"));
            e.Edit2->SetText(QStringLiteral("32001"));
            EXPECT_TRUE(ui.robot.Click(e.b_adicionartitulo).Ok());
            n->Q_Nota_Fiscal->Cancel();
            Fecha(e);
        });
        n->Close();
    }
    RegistraTituloReceberNovo({});
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("905-1"), QStringLiteral("905-3")}));
    EXPECT_TRUE(origemFaturamento);
    EXPECT_TRUE(novoEscondido);
}

// The note editor's two title buttons through the real title screens.
TEST_F(NotaSaida, TheTitleButtonsAddAndChangeATitleThroughTheTitleScreens) {
    RegistraTitulosReceber();
    // The collection kind hands the title its kind and a revenue commitment.
    Run(QStringLiteral("insert into kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values"
                       " (32001, 'DM', 'Duplicata Mercantil') on conflict do nothing"));
    Run(QStringLiteral("insert into kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) values (32001, 'Receitas', 'R')"
                       " on conflict (codigo_grupo_empenho) do update set tipo = 'R'"));
    Run(QStringLiteral("insert into kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) values (32001, 'Vendas', 32001)"
                       " on conflict (codigo_empenho) do update set codigo_grupo_empenho = 32001"));
    // Closes the chain the test relies on: collection kind 32001 to commitment 32001, to its group
    // of type 'R'. The commitment expected in the new title comes along this path.
    Run(QStringLiteral("update kaldo_fin.especie_cobranca set codigo_empenho = 32001, sequencial_especie_titulo = 32001 where id_especie_cobranca = 32001"));
    // The titles form reads the companies and titles the user may see.
    Run(QStringLiteral("update kaldo_rh.funcionario set visualizar_titulo_receber = 1 where username = upper(session_user)"));
    Run(QStringLiteral("insert into kaldo.empresas_permitidas_dados (usuario, codigo_empresa) values (upper(session_user), 32001)"
                       " on conflict do nothing"));
    QString numero, origem, empenho;
    bool novoEscondido = false, origemTravada = false;
    Edita(kRomaneioFrig, kFrig, kNotaGerada2, [&](TF_Faturamento_Nota_Saida& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet4).Ok());
        e.Edit1->SetText(QStringLiteral("32001"));
        e.Edit2->SetText(QStringLiteral("32001"));
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            TDataSet* t = d.MainTable;
            // The number is noted and not compared with a fixed text. The change further down and
            // the final row are checked against this same value.
            numero = t->FieldByName(QStringLiteral("numero_titulo"))->AsString();
            origem = t->FieldByName(QStringLiteral("origem"))->AsString();
            novoEscondido = !d.B_Novo->Visible() && !d.B_Novo->Enabled();
            origemTravada = !d.AdrockDBRadioGroup1->Enabled();
            empenho = t->FieldByName(QStringLiteral("codigo_empenho"))->AsString();
            // The title is saved with a due date set by the script; this is the 01/03/2027 found
            // in the stored row at the end.
            t->FieldByName(QStringLiteral("data_vencimento"))->SetAsDateTime(EncodeDate(2027, 3, 1));
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_adicionartitulo).Ok());
        // The editor has to show the new title by itself after the screen closes. The change
        // button below needs that row as its current one.
        ASSERT_EQ(e.Q_Titulos->RecordCount(), 1);
        // Changing it: the editor opens on the note's title.
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            TDataSet* t = d.MainTable;
            EXPECT_EQ(t->FieldByName(QStringLiteral("numero_titulo"))->AsString(), numero);
            // The second visit changes the amount only. Number, origin and due date of the final
            // row therefore come from the first visit.
            t->FieldByName(QStringLiteral("valor"))->SetAsFloat(80);
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_modificartitulo).Ok());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
    // Puts the registration back to empty, so that tests after this one do not find the real
    // screens by accident.
    RegistraTituloReceberNovo({});
    EXPECT_EQ(origem, QStringLiteral("F"));
    EXPECT_EQ(empenho, QStringLiteral("32001"));
    EXPECT_TRUE(novoEscondido);
    EXPECT_TRUE(origemTravada);
    // One text per title shows that the change was made to the same row: there is a single entry,
    // with amount 80, origin 'F' and manual 0. The titles remain although the note was cancelled.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(t.numero_titulo, '=', t.valor, '/', t.origem, t.manual, '@',"
                                    " to_char(t.data_vencimento, 'DD/MM/YYYY')) from kaldo_fin.titulo_receber t"
                                    " join kaldo_fin.relacionamento_titulo_receber r using (sequencial_titulo_receber)"
                                    " where r.sequencial_nota_saida = 32016")),
              (QStringList{numero + QStringLiteral("=80/F0@01/03/2027")}));
}

// ====================================================================== pictures

TEST_F(NotaSaida, ScreenshotsOfTheFourTabsAndTheItemEditor) {
    // The amounts of this test fit together so that the pictures show a plausible note: 22.75 at
    // 10.00 is 227.50, and 12 % ICMS on that is 27.30.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set tipo_unidade_medida = 'P', quantidade = 22.75, peso = 22.75"
                       " where id_item_saida_produto = 32001"));
    // The note's stored totals as the editor would have left them: 227.50 - 20.00 + 10.00 freight.
    Run(QStringLiteral("update kaldo_mat.nota_saida set total_produtos = 227.5, valor_total = 217.5 where"
                       " sequencial_nota_saida = 32021"));
    // The weighings 10.5 and 12.25 add up to the item's quantity of 22.75. The item editor's check
    // on closing would therefore have nothing to object to.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto,"
                       " id_lote, peso) values (32001, 32001, 7001, 10.5), (32002, 32001, 7002, 12.25)"));
    // The two discounts make up the 20.00 taken off in the stored total: 12.50 and 7.50.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, valor) values (32050, 32021, 'PR', 12.5), (32051, 32021, 'TR', 7.5)"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                       " imposto_debitado) values (32001, 32021, 1, 1, 5101, 227.5, 12, 27.3)"));
    Run(QStringLiteral("insert into kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao) values (1, 'ICMS')"
                       " on conflict do nothing"));
    Run(QStringLiteral("update kaldo_ven.condicao_pagamento set codigo_condicao_pagamento = '2856' where"
                       " sequencial_condicao_pagamento = 32001"));
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, codigo_representante, data_emissao, data_vencimento) values"
                       " (32070, '700-1', 217.5, 32001, 32001, timestamp '2026-03-05', timestamp '2026-04-02')"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido) values (32070, 32021, 32021)"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        const std::pair<TTabSheet*, const char*> abas[] = {{e.TabSheet1, "nota_saida_itens.png"},
                                                          {e.TabSheet2, "nota_saida_transporte.png"},
                                                          {e.TabSheet3, "nota_saida_valores.png"},
                                                          {e.TabSheet4, "nota_saida_titulos.png"}};
        // A first change of tab lays the tab bar out at its full width.
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet2).Ok());
        for (const auto& [aba, arquivo] : abas) {
            EXPECT_TRUE(ui.robot.SelectTab(aba).Ok());
            // Draws the editor's window into an image in memory. The picture is only checked for
            // being there and then saved; it is not compared with an earlier one.
            const QImage imagem = e.Widget()->grab().toImage();
            EXPECT_FALSE(imagem.isNull());
            kaldo::test::SalvaImagem(imagem, QString::fromLatin1(arquivo));
        }
        // The loop ends on the titles tab, so the items tab is brought back before the item editor
        // is opened from it.
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet1).Ok());
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            EXPECT_EQ(i.Q_Item_Lote->RecordCount(), 2);
            kaldo::test::SalvaImagem(i.Widget()->grab().toImage(), QStringLiteral("nota_saida_item.png"));
            EXPECT_TRUE(ui.robot.Click(i.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}

// Under METODO_B the note's weights are worked out anew when an item is saved. Reading the items
// before the new weight was written would bring up the old 20 in place of 33.
TEST_F(NotaSaida, MetodoBRecalculatesTheWeightsWithTheItemJustWritten) {
    Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'METODO_B'"));
    // Both weights start at 0, so a value found afterwards can only come from the recalculation.
    Run(QStringLiteral("update kaldo_mat.nota_saida set peso_liquido = 0, peso_bruto = 0 where sequencial_nota_saida = 32021"));
    Edita(kRomaneioOutr, kOutr, kNotaOutr1, [&](TF_Faturamento_Nota_Saida& e) {
        ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
            i.MainTable->FieldByName(QStringLiteral("peso"))->SetAsFloat(33);
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.B_ModificaClick(e.B_Modifica); }).Ok());
        // Saving the item and recalculating the note must leave no transaction open, or the weight
        // read next might not be committed yet.
        EXPECT_FALSE(db->InTransaction());
        // The new weight counts and the list was read again.
        EXPECT_EQ(Um(QStringLiteral("select peso_liquido from kaldo_mat.nota_saida where sequencial_nota_saida = 32021")),
                  QStringLiteral("33"));
        // The net weight was read from the database, the gross weight is read from the open note.
        // Together they show that the weights were stored and that the screen took up the new
        // values.
        EXPECT_DOUBLE_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("peso_bruto"))->AsFloat(), 33);
        n->Q_Nota_Fiscal->Cancel();
        Fecha(e);
    });
}
