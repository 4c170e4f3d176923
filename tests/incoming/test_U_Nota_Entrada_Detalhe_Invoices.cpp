// The import invoices of an incoming note on the demo of company 1470: the
// expenses charged to sales-order invoices, written row by row, with the
// duplicate check and the close's comparison of their sum with the total.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

const char* kDuplicada = "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !";

class InvoicesNota : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        CarregaDemo("empresa_1470_invoices_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
    }
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_invoice WHERE id_nota_entrada_invoice NOT IN (147001, 147002)"));
        Run(Q("UPDATE kaldo_mat.nota_entrada_invoice SET id_invoice = id_nota_entrada_invoice, valor = CASE id_nota_entrada_invoice"
              " WHEN 147001 THEN 600.00 ELSE 400.00 END"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // An existing note; `fecha` runs just before the exit (its questions).
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            script(d);
            if (form->Q_Nota_Entrada->Modified() && d.DadosAlterados())
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    void EscolheInvoice(Detalhe& d, int invoice) {
        ui.ExpectModal<TF_PesquisaGlobal5>([=, this](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), invoice));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        d.cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(d.cxGrid1DBTableView1, 0);
    }
    QString Linhas() {
        return Valor(Q("SELECT string_agg(concat_ws('|', COALESCE(id_invoice::text, '<nulo>'), valor), ',' ORDER BY id_invoice NULLS LAST)"
                       " FROM kaldo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 147018"));
    }
};

TEST_F(InvoicesNota, ADuplicateInvoiceIsRefusedANewRowGoesAndAStoredOneComesBack) {
    Altera(147018, [&](Detalhe& d) {
        ASSERT_TRUE(d.TabInvoice->TabVisible());
        d.PageControl1->SetActivePage(d.TabInvoice);
        TQuery* q = d.Q_NotaEntradaInvoice;
        ASSERT_EQ(q->RecordCount(), 2);
        EXPECT_EQ(d.cxGrid1DBTableView1->DataController()->Summary()->FooterSummaryTexts(0), Q("1000,00"));
        EXPECT_EQ(d.valor_total_invoice.toDouble(), 1000.0);
        // Tab moves between the cells and wraps; Enter goes to the next cell.
        EXPECT_TRUE(d.cxGrid1->WantsKey(VK_TAB, TShiftState()));
        EXPECT_TRUE(d.cxGrid1->WantsKey(VK_RETURN, TShiftState()));
        // A second row with the note's first invoice goes.
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton4).Ok());
        ASSERT_EQ(q->State(), dsInsert);
        EscolheInvoice(d, 147001);
        EXPECT_EQ(q->FieldByName(Q("NUMERO_INVOICE"))->AsString() + u'|' + q->FieldByName(Q("DESCRICAO"))->AsString(),
                  Q("INV-26-001|Exportação Carne Bovina - Chile"));
        q->FieldByName(Q("VALOR"))->SetAsFloat(50);
        ui.ExpectMessage(mtWarning, Q(kDuplicada));
        EXPECT_THROW(q->Post(), EAbort);
        EXPECT_EQ(q->RecordCount(), 2);
        // The stored second row changed to the first invoice gets its own back.
        ASSERT_TRUE(q->Locate(Q("ID_INVOICE"), 147002));
        EscolheInvoice(d, 147001);
        ui.ExpectMessage(mtWarning, Q(kDuplicada));
        EXPECT_THROW(q->Post(), EAbort);
        EXPECT_EQ(q->FieldByName(Q("ID_INVOICE"))->AsInteger(), 147002);
        EXPECT_EQ(Linhas(), Q("147001|600.00,147002|400.00"));
        // A free invoice is written at once, outside the header's save.
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton4).Ok());
        EscolheInvoice(d, 147003);
        q->FieldByName(Q("VALOR"))->SetAsFloat(25);
        q->Post();
        EXPECT_EQ(Linhas(), Q("147001|600.00,147002|400.00,147003|25"));
        EXPECT_EQ(d.valor_total_invoice.toDouble(), 1025.0);
        // ...and deleted at once.
        ASSERT_TRUE(q->Locate(Q("ID_INVOICE"), 147003));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton6).Ok());
        EXPECT_EQ(Linhas(), Q("147001|600.00,147002|400.00"));
    });
}

TEST_F(InvoicesNota, TabMovesBetweenTheFocusableCellsAndWrapsToTheNextRow) {
    Altera(147018, [&](Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabInvoice);
        TcxGridDBTableView* v = d.cxGrid1DBTableView1;
        auto coluna = [&](const char* c) { return v->GetColumnByFieldName(Q(c)); };
        ASSERT_TRUE(vcl::test::ClickCell(ui.robot, v, 0, coluna("CODIGO_EMPRESA")).Ok());
        // "Ordem de Venda" and "Descrição" take no focus.
        struct Passo {
            TShiftState shift;
            const char* campo;
            int linha;
        };
        for (const Passo& p : {Passo{{}, "NUMERO_INVOICE", 0}, Passo{{}, "VALOR", 0}, Passo{{}, "CODIGO_EMPRESA", 1},
                               Passo{TShiftState(ssShift), "VALOR", 0}}) {
            ASSERT_TRUE(ui.robot.PressKey(d.cxGrid1, VK_TAB, p.shift).Ok());
            EXPECT_EQ(v->Controller()->FocusedColumn(), coluna(p.campo)) << p.campo;
            EXPECT_EQ(v->Controller()->FocusedRowIndex(), p.linha) << p.campo;
        }
    });
}

TEST_F(InvoicesNota, ARowWithoutInvoicePassesAndTheCloseAsksWhenTheSumDiffersFromTheTotal) {
    // Equal to the total: no question.
    Altera(147018, [&](Detalhe&) {});
    // Without any invoice the sum is null, neither greater nor less than the total: no question either.
    Run(Q("CREATE TEMP TABLE invoices_147018 AS SELECT * FROM kaldo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 147018"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 147018"));
    Altera(147018, [&](Detalhe& d) { EXPECT_TRUE(d.TabInvoice->TabVisible()); });
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_invoice SELECT * FROM invoices_147018"));
    Run(Q("DROP TABLE invoices_147018"));
    Altera(147018, [&](Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabInvoice);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton4).Ok());
        d.Q_NotaEntradaInvoice->FieldByName(Q("VALOR"))->SetAsFloat(10);
        d.Q_NotaEntradaInvoice->Post();
        EXPECT_EQ(Linhas(), Q("147001|600.00,147002|400.00,<nulo>|10"));
        ui.ExpectConfirm(Q("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"), mrYes);
    });
}

TEST_F(InvoicesNota, ANoteWhoseCategoryUsesNoInvoicesSkipsTheDuplicateCheck) {
    Altera(147009, [&](Detalhe& d) {
        ASSERT_FALSE(d.TabInvoice->TabVisible());
        TQuery* q = d.Q_NotaEntradaInvoice;
        for (int i = 0; i < 2; ++i) {
            q->Insert();
            q->FieldByName(Q("ID_INVOICE"))->SetAsInteger(147003);
            q->FieldByName(Q("VALOR"))->SetAsFloat(1);
            q->Post();
        }
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 147009")), Q("2"));
        // Invoices charged to a note whose tab is hidden are not compared at the close.
    });
}

// The new row's key is the sequence's through the library's service, whose
// refusal names the sequence when it cannot be read.
TEST_F(InvoicesNota, ANewRowsKeyThatCannotBeDrawnNamesTheSequence) {
    Run(Q("ALTER SEQUENCE kaldo_mat.sq_nota_entrada_invoice RENAME TO sq_nota_entrada_invoice_teste"));
    struct Volta {
        std::function<void()> f;
        ~Volta() { f(); }
    } volta{[this] { Run(Q("ALTER SEQUENCE kaldo_mat.sq_nota_entrada_invoice_teste RENAME TO sq_nota_entrada_invoice")); }};
    Altera(147018, [&](Detalhe& d) {
        try {
            d.Q_NotaEntradaInvoice->Insert();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Sequence KALDO_MAT.SQ_NOTA_ENTRADA_INVOICE não existe!"));
        }
        d.Q_NotaEntradaInvoice->Cancel();
    });
}

} // namespace
