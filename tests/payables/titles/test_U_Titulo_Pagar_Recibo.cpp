// The payment receipts of the payable titles browse: the selection, the
// payment date asked by layouts C and D, and what the six layouts print.
// Titles 752600-752699 of the browse fixture; settlement kinds 7520 (pays,
// kind B), 7521 (does not pay) and 7522 (pays, kind X).
#include "tests/payables/TituloPagarFixture.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "tests/support/PdfSameness.h"

#include <map>
#include <vector>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Drives the receipt button of the titles browse against a real database and checks what reaches
// the preview. A test writes titles with Grava and payments with Paga, picks the layout in the
// configuration table, selects rows with Marca, and then either runs Imprime or clicks the button
// itself when the command should stop early. Messages and dialogs are announced to `ui` before the
// click, because the command runs through them before it returns. Texts are checked on the
// prepared report, and totals on the queries the command leaves open in the payment date form.
class Recibo : public kaldo::test::TituloPagarTest {
protected:
    // The base rows come first because the two UPDATEs change company 7520 and supplier 7520, and
    // an UPDATE that finds no row passes silently. Limpa runs before the INSERT so that kinds left
    // behind by an interrupted run do not collide with the new ones.
    void InsertRows() override {
        kaldo::test::TituloPagarTest::InsertRows();
        Limpa();
        Run(Q("INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (7520, 'Pagamento', 'B', 1),"
              " (7521, 'Compensação', 'B', 0), (7522, 'Outro', 'X', 1)"));
        // The company is a legal entity and the supplier below a natural person, so both document
        // masks get exercised: 12345678000195 is expected as 12.345.678/0001-95 and 12345678909 as
        // 123.456.789-09.
        Run(Q("UPDATE kaldo_fis.empresa SET cidade = 'Sinop', uf = 'MT', cgc = '12345678000195', tipo_pessoa = 'J'"
              " WHERE codigo_empresa = 7520"));
        Run(Q("UPDATE kaldo_mat.fornecedor SET cidade = 'Sorriso', tipo_pessoa = 'F', cgc = '12345678909' WHERE codigo_fornecedor = 7520"));
    }
    void TearDown() override {
        Limpa();
        // The setting is shared by the whole database and not tied to a title number, so Limpa's
        // ranges cannot cover it; a layout left here would carry over to the next test that
        // prints.
        Run(Q("UPDATE kaldo.config_kaldo SET imprime_recibo_pagar = NULL"));
        kaldo::test::TituloPagarTest::TearDown();
    }
    // Rows that refer to others go first: payments before their settlement kinds and bank
    // movements, reversal items before the reversal, movements before the account. Payments and
    // reversal items are found by title number, the reversal, movement and account by their own
    // number, so new test data must keep all of these within 752600-752699. The rows of
    // clausula_in under key 0 are the selection the command stores.
    void Limpa() {
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo_fin.estorno_pagamento_titulo WHERE sequencial_titulo_pagar BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo_fin.estorno_pagamento WHERE id_estorno_pagamento BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo_fin.pagamento_fatura WHERE sequencial_titulo_pagar BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa BETWEEN 7520 AND 7522"));
        Run(Q("DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 752600 AND 752699"));
        Run(Q("DELETE FROM kaldo.clausula_in WHERE chave = 0"));
    }
    void Layout(const char* l) { Run(QStringLiteral("UPDATE kaldo.config_kaldo SET imprime_recibo_pagar = '%1'").arg(Q(l))); }
    // Payment `id` of title `titulo`, `dias` days ago, of settlement kind `tipo`.
    void Paga(int id, int titulo, double valor, int dias, int tipo = 7520, const char* obs = nullptr) {
        // Interest and discount are fixed at 0, so the amount paid equals `valor`. It is written
        // with two decimals and a point, 120.5 becoming 120.50. The note is substituted last, so a
        // percent sign followed by a digit in it is not taken for a placeholder. The date counts
        // back from the server's CURRENT_DATE, while the tests compare with Date(), so both clocks
        // must agree on the day.
        Run(QStringLiteral("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, codigo_tipo_baixa,"
                           " data, valor, juros, desconto, observacao) VALUES (%1, %2, %3, CURRENT_DATE - %4, %5, 0, 0, %6)")
                .arg(id)
                .arg(titulo)
                .arg(tipo)
                .arg(dias)
                .arg(valor, 0, 'f', 2)
                .arg(obs ? QStringLiteral("'%1'").arg(Q(obs)) : Q("NULL")));
    }
    // Selects the titles in the grid and leaves the cursor on `atual`.
    void Marca(std::initializer_list<int> chaves, int atual) {
        // Titles have to be in the database before this call, since the rows are looked up in the
        // query of the browse opened here.
        Abre();
        TQuery* q = form->Q_TituloPagar;
        for (int c : chaves) {
            // A failed ASSERT leaves just this helper, not the test that called it, so the key is
            // added to the message to show which title was not found.
            ASSERT_TRUE(q->Locate(Q("SEQUENCIAL_TITULO_PAGAR"), Variant(c), TLocateOptions())) << c;
            form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
        // Selecting moves the cursor, so the current row is set last. The command refuses to run
        // when that row is not among the selected ones, which is why `atual` normally repeats one
        // of `chaves`.
        ASSERT_TRUE(q->Locate(Q("SEQUENCIAL_TITULO_PAGAR"), Variant(atual), TLocateOptions()));
    }
    // Reads the global form at each call, so no test holds on to a pointer of its own.
    TF_Titulo_Pagar_DataPagamento* D() { return F_Titulo_Pagar_DataPagamento; }
    // Runs the receipt command up to the preview and lays the report out.
    TReportDocument Imprime() {
        TReportDocument doc;
        // The handler is only registered here and runs inside B_ReciboClick, when the preview
        // opens; that is why it can fill `doc` by reference before the return. If the command
        // stops earlier, `doc` comes back empty. A test whose layout asks for the date must
        // register that dialog before calling Imprime, because it appears before the preview.
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
            // The layout is read back from the configuration, so the report prepared here is
            // chosen by the same setting that Layout wrote.
            const QString layout = VarToStr(BuscaConfiguracao(Q("IMPRIME_RECIBO_PAGAR")));
            doc = D()->Relatorio(layout)->Prepare();
            ui.robot.CloseWindow(&p);
        });
        form->B_ReciboClick(nullptr);
        return doc;
    }
    static QString Textos(const TDisplayPage& p) { return p.Texts().join(Q("|")); }
};

} // namespace

TEST_F(Recibo, TheCurrentRowMustBeAmongTheSelectedOnes) {
    Grava({752601});
    Grava({752602});
    Layout("LAYOUT_B");
    // Nothing selected, then a selection without the current row.
    for (bool marca : {false, true}) {
        SCOPED_TRACE(marca);
        // With 752601 selected and the cursor on 752602 the selection is not empty, yet the same
        // message is expected as with no selection at all.
        if (marca) Marca({752601}, 752602);
        else Abre();
        ui.ExpectMessage(mtInformation, Q("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        form->B_ReciboClick(nullptr);
        EXPECT_TRUE(ui.Done());
    }
    // No row under key 0 shows that the command stopped before storing a selection.
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 0")), "0");
}

TEST_F(Recibo, EachPayeeGetsItsOwnReceiptWithItsOwnAmountPaidInLayoutsBEAndF) {
    kaldo::test::Titulo a{752601};
    a.valor = 300;
    Grava(a);
    kaldo::test::Titulo b{752602};
    b.fornecedor = 7523;
    b.valor = 500;
    Grava(b);
    // Title 752601 is paid in two parts, 120.50 + 30.00 = 150.50, against a face value of 300.
    // Figures and words therefore differ on page 1, and a mix-up of the two would show. Title
    // 752602 belongs to another supplier and gets 250 of its 500.
    Paga(752601, 752601, 120.5, 2);
    Paga(752602, 752601, 30, 1);
    Paga(752603, 752602, 250, 1);
    for (const char* l : {"LAYOUT_B", "LAYOUT_E", "LAYOUT_F"}) {
        SCOPED_TRACE(l);
        Layout(l);
        Marca({752601, 752602}, 752602);
        const TReportDocument doc = Imprime();
        EXPECT_TRUE(ui.Done());
        // The loop runs three times without clearing the table in between, so this exact list also
        // proves that each run replaces the stored selection: appended rows would repeat the
        // numbers.
        EXPECT_EQ(Um(Q("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM kaldo.clausula_in WHERE chave = 0")),
                  "752601,752602");
        ASSERT_EQ(doc.PageCount(), 2);
        // Figures: what was paid; words: the face value of the payee's titles.
        const QString p1 = Textos(doc.Page(1)), p2 = Textos(doc.Page(2));
        EXPECT_TRUE(doc.Page(1).HasText(Q("150,50"))) << p1.toStdString();
        EXPECT_TRUE(doc.Page(1).HasText(Q("(trezentos reais)"))) << p1.toStdString();
        EXPECT_TRUE(doc.Page(1).HasText(Q("Fornecedor Ativo")));
        EXPECT_FALSE(doc.Page(1).HasText(Q("250,00")));
        EXPECT_TRUE(doc.Page(2).HasText(Q("250,00"))) << p2.toStdString();
        EXPECT_TRUE(doc.Page(2).HasText(Q("(quinhentos reais)")));
        EXPECT_TRUE(doc.Page(2).HasText(Q("Com Entidade")));
        EXPECT_TRUE(doc.Page(1).HasText(Q("1ª Via")) && doc.Page(1).HasText(Q("2ª Via")));
        EXPECT_TRUE(doc.Page(1).HasText(Q("123.456.789-09")));
        // F lists the payments one by one beside the total, so page 1 must show 120.50 and 30.00
        // separately and nothing of the other payee's 250.00.
        if (QLatin1String(l) == QLatin1String("LAYOUT_F")) {
            EXPECT_TRUE(doc.Page(1).HasText(Q("Valor : 120,50")));
            EXPECT_TRUE(doc.Page(1).HasText(Q("Valor : 30,00")));
            EXPECT_FALSE(doc.Page(1).HasText(Q("Valor : 250,00")));
            EXPECT_TRUE(doc.Page(1).HasText(Q("12.345.678/0001-95")));
        }
        if (QLatin1String(l) == QLatin1String("LAYOUT_E")) {
            EXPECT_TRUE(doc.Page(1).HasText(Q("Vencimento(s):")));
        }
        // The day followed by " de " is all that is looked for, so the spelling of the month is
        // left out of this check.
        const QString hoje = FormatDateTime(Q("dd"), Date());
        EXPECT_NE(p1.indexOf(hoje + Q(" de ")), -1);
    }
}

// A payment of 100 reversed: its own row carries DATA_ESTORNO, the reversal
// lists it through the reversed movement (+100) and the one it generated
// (-100), so only the live payment of 50 counts, and F prints the sign.
TEST_F(Recibo, AReversedPaymentNetsToNothingAndLayoutFShowsTheReversalNegative) {
    kaldo::test::Titulo a{752621};
    a.valor = 300;
    Grava(a);
    Paga(752621, 752621, 100, 5);
    // The reversed payment stays in its table and is merely stamped with the reversal date.
    Run(Q("UPDATE kaldo_fin.pagamento_titulo SET data_estorno = CURRENT_DATE - 2 WHERE id_pagamento_titulo = 752621"));
    Paga(752622, 752621, 50, 1);
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento (id_estorno_pagamento, data, usuario) VALUES (752621, CURRENT_DATE - 2, 'OUTRO')"));
    // The item repeats the original payment, with its kind, its amount and its date of five days
    // ago, while the reversal itself is dated two days ago. It refers to the reversal row inserted
    // just before it.
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar,"
          " codigo_tipo_baixa, data, valor, juros, desconto, data_criacao)"
          " VALUES (752621, 752621, 752621, 7520, CURRENT_DATE - 5, 100, 0, 0, CURRENT_DATE - 5)"));
    Layout("LAYOUT_F");
    Marca({752621}, 752621);
    const TReportDocument doc = Imprime();
    EXPECT_TRUE(ui.Done());
    // Worked through: 100 - 100 + 50 = 50. The query can be read here because it is still open
    // after the preview has closed.
    EXPECT_DOUBLE_EQ(D()->Q_Pagamento->FieldByName(Q("VALOR_PAGO"))->AsFloat(), 50);
    ASSERT_EQ(doc.PageCount(), 1);
    const QString p1 = Textos(doc.Page(1));
    EXPECT_TRUE(doc.Page(1).HasText(Q("Valor : 100,00"))) << p1.toStdString();
    EXPECT_TRUE(doc.Page(1).HasText(Q("Valor : -100,00"))) << p1.toStdString();
    EXPECT_TRUE(doc.Page(1).HasText(Q("Valor : 50,00"))) << p1.toStdString();
    EXPECT_TRUE(doc.Page(1).HasText(Q("50,00")));
}

// One payee with an open and a settled title gets two rows, the open one first, and each row names
// both titles. The closing sentence depends on the row: the open one merely acknowledges receipt,
// the settled one gives full discharge.
TEST_F(Recibo, ASettledAndAnOpenTitleOfOnePayeeGiveTwoReceiptsAndFClosesEachAsItStands) {
    kaldo::test::Titulo aberto{752611};
    Grava(aberto);
    kaldo::test::Titulo pago{752612};
    pago.baixa = -1;
    Grava(pago);
    Paga(752611, 752611, 40, 2);
    Paga(752612, 752612, 100, 1);
    Layout("LAYOUT_F");
    Marca({752611, 752612}, 752611);
    const TReportDocument doc = Imprime();
    EXPECT_TRUE(ui.Done());
    TQuery* r = D()->Q_Recibo;
    ASSERT_EQ(r->RecordCount(), 2);
    r->First();
    EXPECT_EQ(r->FieldByName(Q("BAIXA_LIQUIDADA"))->AsInteger(), 0);
    EXPECT_EQ(r->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("PG752611, PG752612"));
    ASSERT_EQ(doc.PageCount(), 2);
    const QString total = Q("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
    // The full stop after "recibo" matters: the discharge sentence has a comma there, so neither
    // text is contained in the other and the checks on page 1 can tell them apart.
    const QString parcial = Q("Por ser verdade, firmo o presente recibo. ");
    EXPECT_TRUE(doc.Page(1).HasText(parcial));
    EXPECT_FALSE(doc.Page(1).HasText(total));
    EXPECT_TRUE(doc.Page(2).HasText(total));
    // The discharge sentence alone would not reveal a second closing printed over it, so the
    // closing element is counted too.
    EXPECT_EQ(doc.Page(2).FindAll(Q("ppFechamento2")).size(), 1u);
    // Words: both titles' face value, on both receipts of the payee.
    EXPECT_TRUE(doc.Page(1).HasText(Q("(duzentos reais)")));
    // Layout D: the payee's one receipt lists the date's payments once, under
    // the first of its two rows (both paid on the proposed date).
    Run(Q("UPDATE kaldo_fin.pagamento_titulo SET data = CURRENT_DATE - 1 WHERE id_pagamento_titulo = 752611"));
    Layout("LAYOUT_D");
    Marca({752611, 752612}, 752611);
    ui.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) { ui.robot.Click(d.B_OK); });
    const TReportDocument d = Imprime();
    EXPECT_TRUE(ui.Done());
    // The query still returns the open and the settled row, but the list element appears once and
    // holds two lines, one for the payment of 40 and one for that of 100.
    EXPECT_EQ(D()->Q_Recibo->RecordCount(), 2);
    EXPECT_EQ(d.FindAll(Q("ppFormas1")).size(), 1u);
    EXPECT_EQ(D()->ppFormas[0]->Lines().size(), 2);
}

TEST_F(Recibo, LayoutCListsFourOfFivePaymentsOfTheDateAndDListsThemAll) {
    kaldo::test::Titulo t{752621};
    t.valor = 1000;
    t.baixa = -2;
    Grava(t);
    // Amounts run 10, 20, 30, 40 and 50, all on one date, and the odd ones carry a note, which
    // makes three notes. The extra payment of 7 lies on an older date and must stay out of both
    // list and total.
    for (int i = 1; i <= 5; ++i) Paga(752620 + i, 752621, 10 * i, 2, 7520, i % 2 ? "Parcela" : nullptr);
    Paga(752629, 752621, 7, 4);   // another date
    for (const char* l : {"LAYOUT_C", "LAYOUT_D"}) {
        SCOPED_TRACE(l);
        Layout(l);
        Marca({752621}, 752621);
        TReportDocument doc;
        ui.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
            // The dialog proposes the later of the two payment dates, two days ago rather than
            // four.
            EXPECT_EQ(d.data_pagamento->Date(), Date() - 2);
            ui.robot.Click(d.B_OK);
        });
        doc = Imprime();
        EXPECT_TRUE(ui.Done());
        const bool c = QLatin1String(l) == QLatin1String("LAYOUT_C");
        ASSERT_TRUE(D()->ppFormas[0]);
        const QStringList formas = D()->ppFormas[0]->Lines();
        ASSERT_EQ(formas.size(), c ? 4 : 5) << formas.join(Q("|")).toStdString();
        // Paga links no bank movement, so the number is blank and the bank is 0. The double spaces
        // belong to the expected text.
        EXPECT_EQ(formas[0], Q("Pagamento Nº  do Banco 0 -  no valor de R$10,00"));
        // 10 + 20 + 30 + 40 + 50 = 150 in both layouts: C still counts the payment that does not
        // fit in its four lines. The words follow this paid amount, not the title's face value of
        // 1000 as they would in B, E and F.
        EXPECT_EQ(D()->v_valor_titulo, 150.0);
        EXPECT_TRUE(doc.Page(1).HasText(Q("150,00")));
        EXPECT_TRUE(doc.Page(1).HasText(Q("(cento e cinquenta reais)")));
        EXPECT_TRUE(doc.Page(1).HasText(Q("referente ao pagamento final do(s):")));
        if (c) {
            EXPECT_EQ(D()->ppObservacoes[0]->Lines(), (QStringList{Q("Parcela"), Q("Parcela"), Q("Parcela")}));
            // The title's number stands on its first line alone; the following lines hold a blank,
            // so this memo has as many lines as the notes and the two stay level.
            EXPECT_EQ(D()->ppTitulosObs[0]->Lines(), (QStringList{Q("Título No. PG752621: "), Q(" "), Q(" ")}));
            EXPECT_EQ(D()->ppFormas[1]->Lines().size(), 4);
            // The three memos' lefts and widths, on both copies.
            struct Medida {
                const char* nome;
                // Points to the form's own array of memos, index 0 for the first copy and 1 for
                // the second; both copies must share the same left and width, in millimetres.
                TReportMemo* const* memos;
                double esquerda, largura;
            };
            const Medida medidas[] = {{"ppFormas", D()->ppFormas, 49.7, 145.8},
                                      {"ppTitulosObs", D()->ppTitulosObs, 3.4, 33.1},
                                      {"ppObservacoes", D()->ppObservacoes, 37.0, 160.6}};
            for (const Medida& m : medidas)
                for (int v = 0; v < 2; ++v) {
                    SCOPED_TRACE(std::string(m.nome) + std::to_string(v + 1));
                    ASSERT_TRUE(m.memos[v]);
                    EXPECT_NEAR(m.memos[v]->BoundsMm().left(), m.esquerda, 0.01);
                    EXPECT_NEAR(m.memos[v]->BoundsMm().width(), m.largura, 0.01);
                }
        }
        // The payment lists stretch to show every line they hold.
        for (const char* memo : {"ppFormas1", "ppFormas2"}) {
            if (!c && QLatin1String(memo) == QLatin1String("ppFormas2")) continue;
            const TDisplayItem* m = doc.Page(1).Find(Q(memo));
            ASSERT_TRUE(m) << memo;
            // An unclipped item means that the box grew with its text and no line was cut off.
            EXPECT_FALSE(m->Clip) << memo;
        }
    }
}

TEST_F(Recibo, TheProposedDateSkipsKindsThatDoNotPayAndWithoutOneTheCommandStops) {
    Grava({752631});
    // The newest payments are of kinds 7521, which does not pay, and 7522, which pays but is not
    // of kind B. Both are passed over, so the date proposed is that of the payment five days ago.
    Paga(752631, 752631, 10, 5, 7520);
    Paga(752632, 752631, 10, 2, 7521);
    Paga(752633, 752631, 10, 1, 7522);
    Layout("LAYOUT_C");
    Marca({752631}, 752631);
    // Cancelling the dialog prints nothing.
    ui.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
        EXPECT_EQ(d.data_pagamento->Date(), Date() - 5);
        ui.robot.Click(d.B_Cancela);
    });
    form->B_ReciboClick(nullptr);
    EXPECT_TRUE(ui.Done());
    // With that payment gone, the two that remain do not qualify, so the warning comes instead of
    // the dialog. The browse is not reopened: the command looks up the payments at each click.
    Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE id_pagamento_titulo = 752631"));
    ui.ExpectMessage(mtWarning, Q("Não existe Pagamento nesta data!"));
    form->B_ReciboClick(nullptr);
    EXPECT_TRUE(ui.Done());
}

TEST_F(Recibo, ADateOutsideTheRangeBindsNullTodayIsPrintedAndCSelectsNothing) {
    Grava({752641});
    Paga(752641, 752641, 80, 3);
    Layout("LAYOUT_C");
    Marca({752641}, 752641);
    // An empty date is refused and the dialog stays; 1960 is taken.
    ui.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
        // OK with an empty date raises the error message and leaves ModalResult at mrNone, so the
        // dialog stays open and the second OK, now with 1960, is what closes it.
        d.data_pagamento->Clear();
        ui.robot.Click(d.B_OK);
        EXPECT_EQ(d.ModalResult(), mrNone);
        d.data_pagamento->SetDate(EncodeDate(1960, 1, 1));
        ui.robot.Click(d.B_OK);
    });
    ui.ExpectMessage(mtError, Q("Informe uma data válida !"));
    // No payment is selected for 1960, so the command ends with the warning that names the title
    // and no preview is expected.
    ui.ExpectMessage(mtWarning, Q("Não existe pagamento para o título PG752641!"));
    form->B_ReciboClick(nullptr);
    EXPECT_TRUE(ui.Done());
    EXPECT_TRUE(D()->Q_Recibo->IsEmpty());
    // Layout B keeps the dialog's date, out of range: the receipt says today.
    Layout("LAYOUT_B");
    const TReportDocument doc = Imprime();
    EXPECT_TRUE(ui.Done());
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO",
                                        "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    int a = 0, m = 0, d = 0;
    DecodeDate(Date(), a, m, d);
    // The day is padded to two digits and the month taken from a zero-based list, so the fifth of
    // March 2026 would read "05 de MARÇO de 2026".
    const QString hoje = QStringLiteral("%1 de %2 de %3").arg(d, 2, 10, QLatin1Char('0')).arg(Q(meses[m - 1])).arg(a);
    EXPECT_EQ(D()->Q_Recibo->FieldByName(Q("ATUAL_EMISSAO"))->AsString(), hoje);
    EXPECT_TRUE(doc.Page(1).HasText(hoje));
}

// B does not ask for a date, so the lack of payments is noticed later than in C and D, and the
// warning names the title instead of the date.
TEST_F(Recibo, LayoutBWithoutAnyPaymentStopsWithItsMessage) {
    Grava({752651});
    Layout("LAYOUT_B");
    Marca({752651}, 752651);
    ui.ExpectMessage(mtWarning, Q("Não existe pagamento para o título PG752651!"));
    form->B_ReciboClick(nullptr);
    EXPECT_TRUE(ui.Done());
}

TEST_F(Recibo, LayoutAPrintsOneReceiptPerTitleWithItsFaceValueInWords) {
    // No payment is written in this test: A prints from the titles alone. Both have the same payee
    // and still give two receipts, where B to F would group them.
    Grava({752661});
    kaldo::test::Titulo b{752662};
    b.valor = 1234.56;
    Grava(b);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET data_vencimento = '2026-03-05', data_vencimento_original = '2026-03-05'"
          " WHERE sequencial_titulo_pagar = 752662"));
    Layout("");   // anything else than B to F
    Marca({752661, 752662}, 752661);
    const TReportDocument doc = Imprime();
    EXPECT_TRUE(ui.Done());
    ASSERT_EQ(D()->Q_Recibo_layoutA->RecordCount(), 2);
    const std::vector<const TDisplayItem*> palavras = doc.FindAll(Q("ppExtenso1"));
    ASSERT_EQ(palavras.size(), 2u);
    EXPECT_EQ(palavras[0]->Text, Q("(cem reais)"));
    EXPECT_EQ(palavras[1]->Text, Q("(mil duzentos e trinta e quatro reais e cinquenta e seis centavos)"));
    // The date is the one fixed by the UPDATE above, not today's, and the run of blanks after the
    // month is part of the expected text.
    EXPECT_FALSE(doc.PagesWithText(Q("SINOP, 05 de MARÇO     de 2026")).empty());
    EXPECT_FALSE(doc.PagesWithText(Q("Recebemos de PAGADORA UM")).empty());
    EXPECT_FALSE(doc.PagesWithText(Q("1.234,56")).empty());
}

// tools/shot recibo-a .. recibo-f: each layout as PDF, and its first page as PNG.
TEST_F(Recibo, Pictures) {
    Run(Q("UPDATE kaldo_fis.empresa SET endereco = 'Avenida das Palmeiras', numero = '1250', cep = '78550-000', fone = '(66) 3531-2020',"
          " inscricao_estadual = '131234567' WHERE codigo_empresa = 7520"));
    Run(Q("UPDATE kaldo_mat.fornecedor SET endereco = 'Rua dos Ipês', numero = '45', uf = 'MT' WHERE codigo_fornecedor = 7520"));
    kaldo::test::Titulo a{752671};
    a.valor = 1500;
    a.baixa = -2;
    Grava(a);
    kaldo::test::Titulo b{752672};
    b.valor = 820.4;
    Grava(b);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET observacao = 'Serviços de manutenção de março' WHERE sequencial_titulo_pagar = 752671"));
    // The first title is paid in full, 1000 + 500 = 1500, and the second in part, 300 of 820.40,
    // so the pictures show a final and a partial payment, with and without notes.
    Paga(752671, 752671, 1000, 2, 7520, "Primeira parte, transferência");
    Paga(752672, 752671, 500, 2, 7520);
    Paga(752673, 752672, 300, 2, 7520, "Adiantamento");
    Run(Q("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, numero_conta)"
          " VALUES (752671, 752, '0012', '45678-9')"));
    // generate_series makes one movement for each payment, with the payment's own number as its
    // key. That lets the UPDATE below link them one to one by copying the number, and gives the
    // receipts a bank and a document to print.
    Run(Q("INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
          " codigo_especie_movimento, documento, data, valor) SELECT id, 752671, 'TED', 'TED ' || id, CURRENT_DATE - 2, 0"
          " FROM generate_series(752671, 752673) id"));
    Run(Q("UPDATE kaldo_fin.pagamento_titulo SET sequencial_movimento_bancario = id_pagamento_titulo"
          " WHERE id_pagamento_titulo BETWEEN 752671 AND 752673"));
    const std::pair<const char*, const char*> layouts[] = {{"", "recibo_a"},         {"LAYOUT_B", "recibo_b"},
                                                           {"LAYOUT_C", "recibo_c"}, {"LAYOUT_D", "recibo_d"},
                                                           {"LAYOUT_E", "recibo_e"}, {"LAYOUT_F", "recibo_f"}};
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // Used when no screenshot directory is set; it is removed with its PDFs when the test ends.
    QTemporaryDir pdfs;
    for (const auto& [l, nome] : layouts) {
        SCOPED_TRACE(l);
        Layout(l);
        Marca({752671, 752672}, 752671);
        // The dialog is registered just for layouts that ask for a date; for the others it would
        // remain unmet.
        if (TF_Titulo_Pagar_DataPagamento::PedeData(Q(l)))
            ui.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) { ui.robot.Click(d.B_OK); });
        const TReportDocument doc = Imprime();
        EXPECT_TRUE(ui.Done());
        ASSERT_GE(doc.PageCount(), 1);
        kaldo::test::SalvaImagem(RenderReportPage(doc.Page(1), 96), Q(nome) + Q(".png"));
        // Each receipt's PDF carries its fonts.
        const QString pdf = (dir.isEmpty() ? pdfs.path() : QString::fromLocal8Bit(dir)) + Q("/") + Q(nome) + Q(".pdf");
        // Exports from the queries that Imprime has left open, so it must follow it within the
        // same turn of the loop.
        D()->Relatorio(Q(l))->ExportToPdf(pdf);
        kaldo::test::ExpectFontsEmbeddedOnce(pdf);
    }
}

TEST_F(Recibo, LayoutAChargesTheFineAndTheDiscountPerDayWhenTheNetValueDiffers) {
    kaldo::test::Titulo t{752681};
    t.valor = 500;
    t.vencimento = -5;
    Grava(t);
    // Fine and discount are amounts per day late, while interest and abatement are added once.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET multa = 2, desconto = 1, valor_juros = 3, abatimento = 4"
          " WHERE sequencial_titulo_pagar = 752681"));
    Layout("");
    Marca({752681}, 752681);
    Imprime();
    EXPECT_TRUE(ui.Done());
    TQuery* a = D()->Q_Recibo_layoutA;
    ASSERT_EQ(a->RecordCount(), 1);
    // The charges are worked out only when the net value differs from the face value, so this
    // confirms the case is reached before the sums are checked.
    ASSERT_NE(a->FieldByName(Q("VALOR_LIQUIDO"))->AsFloat(), 500.0);
    // Five days late: 5 x 2 of fine and the title's interest; 5 x 1 of discount and the abatement.
    EXPECT_EQ(a->FieldByName(Q("ACRESCIMOS"))->AsFloat(), 13.0);
    EXPECT_EQ(a->FieldByName(Q("DESCONTOS"))->AsFloat(), 9.0);
}

// The fine is due from the day after the original due date, not on it.
TEST_F(Recibo, TheFineCountsOnlyAfterTheDueDate) {
    // Each case has its own supplier because the query groups by payee; with a single one, both
    // titles would fall into one row and the sums could not be told apart.
    const struct {
        int chave, fornecedor, vencimento;
        double acrescimos;
    } casos[] = {
        {752691, 7520, 0, 0},    // due today
        {752692, 7523, -1, 7},   // due yesterday
    };
    for (const auto& c : casos) {
        kaldo::test::Titulo t{c.chave};
        t.fornecedor = c.fornecedor;
        t.vencimento = c.vencimento;
        Grava(t);
        // Daily interest is set to 0 so that the fine is the sole surcharge: 0 days x 7 = 0 and 1
        // day x 7 = 7.
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET multa = 7, mora_diaria = 0 WHERE sequencial_titulo_pagar = %1").arg(c.chave));
        // The payment is there because layout B stops with a warning when a title has none.
        Paga(c.chave, c.chave, 40, 0);
    }
    Layout("LAYOUT_B");
    Marca({752691, 752692}, 752691);
    Imprime();
    EXPECT_TRUE(ui.Done());
    TQuery* r = D()->Q_Recibo;
    ASSERT_EQ(r->RecordCount(), 2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vencimento);
        ASSERT_TRUE(r->Locate(Q("CODIGO_FORNECEDOR"), Variant(c.fornecedor), TLocateOptions()));
        EXPECT_DOUBLE_EQ(r->FieldByName(Q("ACRESCIMOS"))->AsFloat(), c.acrescimos);
    }
}

// Layout E keeps B's lines of titles and dates of issue and adds the due dates
// under them, in both copies.
TEST_F(Recibo, LayoutEAddsTheDueDatesUnderTheLinesOfB) {
    // The report's design is inspected directly, without titles, selection or preview.
    TReport* r = D()->Relatorio(Q("LAYOUT_E"));
    std::map<QString, std::vector<double>> topos;
    // Collects the top of each label under its caption, in the order of the report's elements. A
    // caption printed on both copies thus gets two entries, the first copy's at index 0.
    for (TReportBand* b : r->Bands())
        for (TReportElement* e : b->Elements())
            if (auto* l = dynamic_cast<TReportLabel*>(e)) topos[l->Caption()].push_back(l->BoundsMm().top());
    const std::pair<const char*, double> linhas[] = {
        {"Título(s):", 66.4},
        {"Emissão(ões):", 72.0},
        {"Vencimento(s):", 75.1},
        {"Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ", 79.9}};
    for (const auto& [texto, topo] : linhas) {
        SCOPED_TRACE(texto);
        // A caption that does not exist yields an empty list and fails the size check. The match
        // is on the whole caption, so the blank at the end of the closing sentence counts.
        const std::vector<double>& t = topos[Q(texto)];
        ASSERT_EQ(t.size(), 2u);
        EXPECT_NEAR(t[0], topo, 0.01);
        // The second copy repeats the first 138.9 mm lower: the titles line at 66.4 comes again at
        // 205.3.
        EXPECT_NEAR(t[1], topo + 138.9, 0.01);
    }
}
