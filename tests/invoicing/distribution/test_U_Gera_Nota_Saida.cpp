// The buyers' notes of a carcass-buyer load list ("Dis&tribuir" with note
// generation, and the invoice run's "Deseja distribuir?"): numbering, pieces
// and weights, removal, leaving.
#include "forms/base/C_PesquisaGlobal2.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "tests/invoicing/DistribuicaoFixture.h"

#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::OutraSessao;
using kaldo::test::Valor;
using vcl::test::ActionResult;

namespace {

using Distribuicao = kaldo::test::Distribuicao;
using Nota = TF_Gera_Nota_Saida;
using Produto = TF_Gera_Nota_Saida_Produto;

const QString kSair = QStringLiteral("Deseja Sair?");

// Joins one column over the notes of load list 28001, in key order. It reads through another
// session, so a note counts once it is committed. No rows give an empty string, which is how the
// tests check that nothing is stored; passing "1" as the column counts the notes in strokes: "1"
// for one note, "1,1" for two.
QString Nota28(const QString& coluna, const QString& onde = QStringLiteral("TRUE")) {
    return OutraSessao(QStringLiteral("SELECT string_agg(%1::text, ',' ORDER BY sequencial_nota_saida) FROM "
                                      "kaldo_mat.nota_saida WHERE sequencial_romaneio = 28001 AND %2")
                           .arg(coluna, onde));
}

} // namespace

namespace kaldo::test {

// Drives the note dialog from its two entrances, the screen's button and the invoice run's hook. A
// test passes a script that runs while the dialog is open and has to end by leaving it, because
// the opening call returns after the dialog has closed. Checks made after NaNota or PelaExecucao
// therefore see what leaving did to the rows.
class GeraNota : public Distribuicao {
protected:
    // Opens the dialog from "Dis&tribuir" on load list 28001 (or `romaneio`).
    void NaNota(const std::function<void(Nota&)>& script, int romaneio = 28001) {
        AbreEmpresa28();
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        // The row was chosen in code, so the buttons are brought up to date for it before their
        // visibility is judged.
        f->AtualizaBotoesRomaneio();
        ASSERT_TRUE(f->b_distribuir->Visible());
        ui.ExpectModal<Nota>([&](Nota& d) { script(d); });
        EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
    }
    // Opens it as the invoice run does, on an invoiced load list.
    void PelaExecucao(const std::function<void(Nota&)>& script, int romaneio) {
        AbreEmpresa28();
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        ui.ExpectModal<Nota>([&](Nota& d) { script(d); });
        EXPECT_TRUE(ui.robot.Run(f, [&] {
                        // Installing the services comes first, since ExibeGeraNotaSaida() hands
                        // back the registered callable; the second pair of parentheses runs it on
                        // the screen.
                        InstalaServicosFaturamento();
                        ExibeGeraNotaSaida()(f);
                    }).Ok());
    }
    // "&Gerar Nota" for a customer; the item editor it opens runs `item`.
    ActionResult Gera(Nota& d, const QString& cliente, const std::function<void(Produto&)>& item) {
        EXPECT_TRUE(ui.robot.TypeOver(d.Edit2, cliente).Ok());
        // Moves out of the customer field, as a user would, before the button is clicked.
        EXPECT_TRUE(ui.robot.Focus(d.Edit3).Ok());
        // A null `item` is for the cases where the dialog refuses the customer or the numbering
        // and the item editor never opens. The expectation has to be in place before the click,
        // which does not return until the editor is closed.
        if (item) ui.ExpectModal<Produto>(item);
        return ui.robot.Click(d.b_executa);
    }
    // The item editor: a product code and its quantity, saved.
    std::function<void(Produto&)> Item(const QString& codigo, const QString& quantidade) {
        // Captures the two texts by copy: the function runs later, when the temporaries passed to
        // Item are already gone.
        return [=, this](Produto& p) {
            EXPECT_EQ(p.Caption(), QStringLiteral("Detalhes do Produto"));
            EXPECT_TRUE(ui.robot.TypeOver(p.DBEdit1, codigo).Ok());
            // Leaving the code field loads the product and proposes a quantity (4 for product 2801
            // in the refusal case further down), so the wanted quantity is typed over it
            // afterwards.
            EXPECT_TRUE(ui.robot.Focus(p.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(p.DBEdit2, quantidade).Ok());
            EXPECT_TRUE(ui.robot.Click(p.B_Grava).Ok());
        };
    }
    // The item editor left without an item.
    std::function<void(Produto&)> SemItem() {
        return [this](Produto& p) {
            // The opened item already counts as changed, so leaving asks about saving. "No" drops
            // the item but not the note header stored before the editor opened; that header is the
            // empty note several tests need.
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(p.B_Sair).Ok());
        };
    }
    // Leaves by answering "Yes", for the cases where the dialog lets the user go. A refused exit
    // also shows an error, and the test that covers it sets its own expectations.
    void Sai(Nota& d) {
        ui.ExpectMessageBox(kSair, QStringLiteral("Confirmação"), IDYES);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }
};

// Each row sets NF-e use, environment, order category and form control, and names the species,
// series and number expected. The demo's highest "NF" number follows from the first row: 28501 -
// 200 = 28301. The third row shows that NF-e switched on in environment 2 is numbered just as if
// it were off.
TEST_F(GeraNota, SpeciesSeriesAndNumberByNFeProductionAndForm) {
    struct Caso {
        int nfe, ambiente, categoriaPedidos, controla;
        const char *especie, *serie, *numero;
    } casos[] = {
        // Outside NF-e production: the highest "NF" number + 200, series by the form control.
        {0, 1, 28001, 0, "NF", "U", "28501"},
        {0, 1, 28001, 1, "NF", "-", "28501"},
        {1, 2, 28001, 0, "NF", "U", "28501"},
        // NF-e production: the company's counter, species and series of the sales parameters.
        {1, 1, 28001, 0, "NF-e", "1", "28001"},
        // A category without fiscal validity: its species and series, its highest number + 1.
        {1, 1, 28002, 0, "PD", "9", "1"},
    };
    // The loop commits its changes to these columns, so their values are kept before the first
    // case and put back after the test.
    Guarda(QStringLiteral("kaldo.config_kaldo"), QStringLiteral("controla_formulario"), QStringLiteral("TRUE"));
    // NF-e use and environment are the session company's.
    const QString sessao = QStringLiteral("codigo_empresa = ") + Valor(QStringLiteral("SELECT kaldo_pkg_kaldo.get_empresa()"));
    Guarda(QStringLiteral("kaldo_ven.parametros"), QStringLiteral("utiliza_nfe"), sessao);
    Guarda(QStringLiteral("kaldo_ven.parametros"), QStringLiteral("identificacao_ambiente_nfe"), sessao);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero + std::string(" ") + c.especie + c.serie);
        // Resetting per case lets each one number from the same rows; otherwise a number used by
        // one case could shift the next one's.
        Reinicia28();
        // The markers are filled by their number, not by where they stand: %5, first in the text,
        // takes the last argument.
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET utiliza_nfe = %1, identificacao_ambiente_nfe = %2 "
                               "WHERE %5;"
                               "UPDATE kaldo_ven.pedido SET sequencial_categoria_pedido = %3 WHERE sequencial_romaneio = 28001;"
                               "UPDATE kaldo.config_kaldo SET controla_formulario = %4")
                    .arg(c.nfe)
                    .arg(c.ambiente)
                    .arg(c.categoriaPedidos)
                    .arg(c.controla)
                    .arg(sessao));
        NaNota([&](Nota& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Gera Nota Fiscal"));
            // The dialog proposes the category found on the load list's orders, which is why the
            // update above changes the orders and not a field of the dialog.
            EXPECT_EQ(d.Edit3->Text(), QString::number(c.categoriaPedidos));
            EXPECT_TRUE(Gera(d, QStringLiteral("28011"), SemItem()).Ok());
            EXPECT_EQ(d.Label8->Caption(), QString::fromLatin1(c.numero));
            // The dialog is still open here, yet another session sees the header: it is committed
            // before any item is saved.
            EXPECT_EQ(Nota28(QStringLiteral("concat(nota_saida, '|', especie, '|', serie, '|', codigo_cliente, '|', "
                                            "situacao)")),
                      QStringLiteral("%1|%2|%3|28011|G").arg(c.numero, c.especie, c.serie));
            // The button goes off once the header is stored. Further items are added with
            // SpeedButton1, and SpeedButton3 clears the fields for the next note.
            EXPECT_FALSE(d.b_executa->Enabled());
            Sai(d);
        });
        // The empty note went on leaving.
        EXPECT_EQ(Nota28(QStringLiteral("1")), QString());
    }
}

TEST_F(GeraNota, TheCustomerAndCategorySearchesWriteTheChosenCode) {
    // The search form is a global, so one that is already there is kept.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    NaNota([&](Nota& d) {
        // Each search's chosen row gives its code, whatever column it is listed in.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), 28011));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_cliente).Ok());
        EXPECT_EQ(d.Edit2->Text(), QStringLiteral("28011"));
        // The customer's name is checked just for being filled in, while the category's
        // description below is compared with the database.
        EXPECT_FALSE(d.Label4->Caption().isEmpty());
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), 28002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_categoria).Ok());
        EXPECT_EQ(d.Edit3->Text(), QStringLiteral("28002"));
        EXPECT_EQ(d.Label7->Caption(), Valor(QStringLiteral("SELECT descricao FROM kaldo_ven.categoria_pedido "
                                                            "WHERE sequencial_categoria_pedido = 28002")));
        // The search above left category 28002, the one without fiscal validity; the note is to be
        // made under 28001.
        EXPECT_TRUE(ui.robot.TypeOver(d.Edit3, QStringLiteral("28001")).Ok());
        // Here the search opens on top of the item editor, which itself opens on top of the note
        // dialog. In the editor b_cliente searches products, not customers: the chosen 2803 lands
        // in the product code.
        EXPECT_TRUE(Gera(d, QStringLiteral("28011"), [&](Produto& p) {
                        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& s) {
                            EXPECT_TRUE(s.Query->Locate(QStringLiteral("Código"), 2803));
                            EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
                        });
                        EXPECT_TRUE(ui.robot.Click(p.b_cliente).Ok());
                        EXPECT_EQ(p.DBEdit1->Text(), QStringLiteral("2803"));
                        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                        EXPECT_TRUE(ui.robot.Click(p.B_Sair).Ok());
                    }).Ok());
        Sai(d);
    });
}

TEST_F(GeraNota, ComponentsAndSubstitutesGiveTheirPiecesAndRemovalRestoresTheTotals) {
    NaNota([&](Nota& d) {
        // The composite carcass: one piece of each quarter.
        EXPECT_TRUE(Gera(d, QStringLiteral("28011"), Item(QStringLiteral("2803"), QStringLiteral("1"))).Ok());
        // nota_saida is the row's key, not the note number shown in Label8. It is a floating-point
        // value, and the 'f' format without decimals keeps a large key from turning into exponent
        // notation inside the SQL.
        const QString nota = QString::number(d.nota_saida, 'f', 0);
        // The pieces marked as distributed to one item, in key order, as committed; an empty
        // string means that no piece points to the item.
        auto pecas = [&](const QString& item) {
            return OutraSessao(QStringLiteral("SELECT string_agg(id_item_pedido_lote::text, ',' ORDER BY id_item_pedido_lote) FROM "
                                              "kaldo_ven.item_pedido_lote WHERE distribuido = 1 AND "
                                              "id_item_saida_produto = %1")
                                   .arg(item));
        };
        // Read while the note holds a single item, so no product filter is needed. The key is kept
        // because the item is deleted further down and its pieces must still be looked up by it.
        const QString carcaca = Valor(QStringLiteral("SELECT id_item_saida_produto FROM kaldo_ven.item_saida_produto "
                                                     "WHERE sequencial_nota_saida = %1").arg(nota));
        EXPECT_EQ(pecas(carcaca), QStringLiteral("28001,28021"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(round(peso, 2), '|', tipo_unidade_medida, '|', "
                                       "codigo_situacao_tributaria, '|', codigo_natureza_operacao) FROM "
                                       "kaldo_ven.item_saida_produto WHERE sequencial_nota_saida = %1").arg(nota)),
                  QStringLiteral("188.00|P|040|5101"));
        // The rib has no pieces of its own: its substitute's give the weight.
        ui.ExpectModal<Produto>(Item(QStringLiteral("2804"), QStringLiteral("1")));
        // The header already exists, so the second item comes in through SpeedButton1 instead of
        // "&Gerar Nota".
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton1).Ok());
        // With two items on the note the product has to be named. It is stored by its key, 28004,
        // while the editor takes its code, 2804.
        EXPECT_EQ(Valor(QStringLiteral("SELECT round(peso, 2)::text FROM kaldo_ven.item_saida_produto WHERE "
                                       "sequencial_nota_saida = %1 AND sequencial_produto = 28004").arg(nota)),
                  QStringLiteral("27.00"));
        // The header carries the sum of its items: net weight is 188.00 for the carcass plus 27.00
        // for the rib, 215.00.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(round(peso_liquido, 2), '|', round(peso_bruto, 2), '|', "
                                       "round(valor_total, 2)) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = %1")
                            .arg(nota)),
                  QStringLiteral("215.00|218.00|3147.00"));
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("gera_nota_saida.png"));
        // More than the load list holds is refused.
        ui.ExpectModal<Produto>([&](Produto& p) {
            EXPECT_TRUE(ui.robot.TypeOver(p.DBEdit1, QStringLiteral("2801")).Ok());
            EXPECT_TRUE(ui.robot.Focus(p.DBEdit2).Ok());
            // Moving to the quantity field has filled in what is left to distribute of product
            // 2801, so 5 is one more than the list holds.
            EXPECT_EQ(d.Q_Item_Saida->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 4);
            EXPECT_TRUE(ui.robot.TypeOver(p.DBEdit2, QStringLiteral("5")).Ok());
            ui.ExpectMessage(mtInformation,
                             QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 4"));
            EXPECT_TRUE(ui.robot.Click(p.B_Grava).Aborted());
            // The refused item is still being edited. Cancelling it lets the editor close without
            // the question about saving, for which no answer is prepared here.
            d.Q_Item_Saida->Cancel();
            EXPECT_TRUE(ui.robot.Click(p.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton1).Ok());
        // Removing the carcass frees its pieces and brings the header back to the rib alone.
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 28003));
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton2).Ok());
        // The item is gone, but its old key shows that neither 28001 nor 28021 is still tied to
        // it.
        EXPECT_EQ(pecas(carcaca), QString());
        // Against the earlier totals the carcass takes away 188.00 net (215.00 - 27.00), 190.00
        // gross (218.00 - 28.00) and 3102.00 in value (3147.00 - 45.00).
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT concat(round(peso_liquido, 2), '|', round(peso_bruto, 2), '|', "
                                             "round(valor_total, 2)) FROM kaldo_mat.nota_saida WHERE "
                                             "sequencial_nota_saida = %1").arg(nota)),
                  QStringLiteral("27.00|28.00|45.00"));
        Sai(d);
    });
    // The rib is still on the note, so leaving keeps it; a note without items would have been
    // deleted.
    EXPECT_EQ(Nota28(QStringLiteral("1")), QStringLiteral("1"));
}

TEST_F(GeraNota, BlockedBuyersAndTwoWorkstationsNumbering) {
    NaNota([&](Nota& d) {
        // The latest history row decides; on one day the highest key.
        ui.ExpectMessage(mtError, QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
        EXPECT_TRUE(Gera(d, QStringLiteral("28013"), nullptr).Aborted());
        // The customer is refused before a header is made, so the dialog still has no note key.
        EXPECT_EQ(d.nota_saida, 0);
        // Another workstation holds the company's numbering: refused, nothing stored.
        PGconn* outra = Connect();
        // The explicit BEGIN keeps the transaction open after the call, and with it the row lock,
        // until the COMMIT sent further down by this same test. A dialog that waited for the lock
        // without limit would hang the test, so the refusal has to come at once.
        PQclear(PQexec(outra, "BEGIN; SELECT 1 FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 28 FOR UPDATE"));
        ui.ExpectMessage(mtError,
                         QStringLiteral("A numeração de notas da empresa está em uso por outra estação. Tente novamente."));
        EXPECT_TRUE(Gera(d, QStringLiteral("28012"), nullptr).Aborted());
        EXPECT_EQ(Nota28(QStringLiteral("1")), QString());
        // It takes its number and commits: this one gets another.
        PQclear(PQexec(outra, "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, "
                              "codigo_empresa, sequencial_romaneio) VALUES (28999, 28501, 'NF', 28, 28002); COMMIT"));
        PQfinish(outra);
        EXPECT_TRUE(Gera(d, QStringLiteral("28012"), SemItem()).Ok());
        // The other workstation's 28501 is now the highest "NF" number, and 28501 + 200 = 28701.
        // That note belongs to load list 28002, so the numbering looks beyond the list being
        // distributed.
        EXPECT_EQ(d.Label8->Caption(), QStringLiteral("28701"));
        Sai(d);
    });
}

TEST_F(GeraNota, LeavingUndoesAnInvoicingWithoutNotesAndRefusesFewerNotesThanOrders) {
    // No note: the empty headers go and the invoicing is undone with them.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = 28001"));
    // The orders are already marked 'F', so the dialog is opened the way the invoice run does it,
    // not from the button.
    PelaExecucao([&](Nota& d) {
        EXPECT_TRUE(Gera(d, QStringLiteral("28011"), SemItem()).Ok());
        // "No" keeps the dialog.
        ui.ExpectMessageBox(kSair, QStringLiteral("Confirmação"), IDNO);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        // Answering "No" must not start the cleanup: the empty header is still stored.
        EXPECT_EQ(Nota28(QStringLiteral("1")), QStringLiteral("1"));
        Sai(d);
    }, 28001);
    EXPECT_EQ(Nota28(QStringLiteral("1")), QString());
    // The order is back from 'F' to 'A', committed: deleting the empty header alone would have
    // left it invoiced.
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT situacao FROM kaldo_ven.pedido WHERE sequencial_pedido = 28101")),
              QStringLiteral("A"));

    // Two orders and one note: refused until the second note.
    NaNota(
        [&](Nota& d) {
            EXPECT_TRUE(Gera(d, QStringLiteral("28011"), Item(QStringLiteral("2801"), QStringLiteral("1"))).Ok());
            ui.ExpectMessageBox(kSair, QStringLiteral("Confirmação"), IDYES);
            ui.ExpectMessage(mtError, QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "));
            // The click itself succeeds, but after the "Yes" the dialog finds one note for two
            // orders, shows the error and stays open, so the script goes on in the same dialog.
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
            ASSERT_TRUE(d.SpeedButton3->Enabled());
            EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
            // An empty customer field shows the dialog is ready for a new note; the first one
            // stays stored and counts towards the two.
            EXPECT_EQ(d.Edit2->Text(), QString());
            EXPECT_TRUE(Gera(d, QStringLiteral("28012"), Item(QStringLiteral("2802"), QStringLiteral("2"))).Ok());
            Sai(d);
        },
        28002);
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT string_agg(codigo_cliente::text, ',' ORDER BY codigo_cliente) FROM "
                                         "kaldo_mat.nota_saida WHERE sequencial_romaneio = 28002")),
              QStringLiteral("28011,28012"));
}

TEST_F(GeraNota, LeavingDeletesOnlyTheEmptyNotesItMadeNeverAnotherWorkstations) {
    // Queued before the row exists, because the dialog has to leave that note behind and will not
    // clean it up.
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 28998"));
    NaNota([&](Nota& d) {
        EXPECT_TRUE(Gera(d, QStringLiteral("28011"), SemItem()).Ok());
        // Meanwhile another workstation opens its own note on the same load list.
        Executa(QStringLiteral("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, "
                               "codigo_empresa, sequencial_romaneio, codigo_cliente) "
                               "VALUES (28998, 28502, 'NF', 28, 28001, 28012)"));
        // Apart from the other workstation's row, the list has exactly one note, the one whose key
        // the dialog holds.
        EXPECT_EQ(Nota28(QStringLiteral("sequencial_nota_saida"), QStringLiteral("sequencial_nota_saida <> 28998")),
                  QString::number(d.nota_saida, 'f', 0));
        Sai(d);
    });
    // Neither note has items, so emptiness alone cannot decide what is deleted: the dialog removes
    // the note it made and leaves 28998.
    EXPECT_EQ(Nota28(QStringLiteral("sequencial_nota_saida")), QStringLiteral("28998"));
}

TEST_F(GeraNota, DatesAreTheInvoicingDateUnderDateControl) {
    // Opened by hand instead of through NaNota, since the dates must be set between opening the
    // screen and clicking the button.
    AbreEmpresa28();
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28001));
    // Dates count in days, so this is three days before the server's today. The two screen fields
    // get different dates to show which one the dialog takes.
    const TDateTime controlada = HojeServidor() - 3;
    f->SetparametroControleDataFaturamento(1);
    f->AdrockDateTimeEdit3_new->SetDate(controlada);
    f->AdrockDateTimeEdit3->SetDate(HojeServidor());
    f->AtualizaBotoesRomaneio();
    ui.ExpectModal<Nota>([&](Nota& d) {
        EXPECT_EQ(d.AdrockDateTimeEdit1->Date(), controlada);
        EXPECT_EQ(d.AdrockDateTimeEdit2->Date(), controlada);
        Sai(d);
    });
    EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
    // The screen stays open while date control is switched off, so the second dialog must take the
    // setting as it stands at its own opening.
    f->SetparametroControleDataFaturamento(0);
    ui.ExpectModal<Nota>([&](Nota& d) {
        EXPECT_EQ(d.AdrockDateTimeEdit2->Date(), HojeServidor());
        Sai(d);
    });
    EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
}

} // namespace kaldo::test

namespace kaldo::test {

TEST_F(GeraNota, TheRunsYesOpensTheDialogAndLeavingWithoutNotesUndoesTheInvoicing) {
    // Both values are put back after the test. With them the run asks "Deseja distribuir?" for
    // load list 24001, which the expectations below rely on.
    Muda(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'N' WHERE codigo_empresa = 24;"
                        "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"),
         QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'A' WHERE codigo_empresa = 24;"
                        "UPDATE kaldo_ven.romaneio SET distribuir = NULL WHERE sequencial_romaneio = 24001"));
    // This version's dialog, as the library's start registers it.
    InstalaServicosFaturamento();
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    ui.ExpectModal<Nota>([&](Nota& d) {
        EXPECT_EQ(d.Q_Pedido->RecordCount(), 2);
        // The run's invoicing is committed while the user distributes.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24001")),
                  QStringLiteral("2"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    // Prepared here and not through Sai, but still ahead of the click on b_faturar that starts the
    // whole chain; the question itself comes up when the script leaves the dialog.
    ui.ExpectMessageBox(kSair, QStringLiteral("Confirmação"), IDYES);
    ui.ExpectMessage(mtWarning, QStringLiteral("O faturamento do Romaneio 24001 foi desfeito. O MDFe e a reclassificação "
                                               "não foram gerados."));
    // The run ends as aborted although the user confirmed it: with its invoicing undone it stops
    // before the MDFe and the reclassification.
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    // Three parts in one text: notes left, the orders' states joined without a separator, and
    // receivable titles. "0|AA|0" means the two notes seen during the dialog are gone, both orders
    // are back to 'A' and no title remains.
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT concat(count(*), '|', (SELECT string_agg(situacao, '' ORDER BY "
                                         "sequencial_pedido) FROM kaldo_ven.pedido WHERE sequencial_romaneio = 24001), "
                                         "'|', (SELECT count(*) FROM kaldo_fin.titulo_receber WHERE sequencial_pedido IN "
                                         "(24101, 24102))) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24001")),
              QStringLiteral("0|AA|0"));
}

} // namespace kaldo::test
