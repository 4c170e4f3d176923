// The payable titles of an incoming note on the demo of company 1490: the
// carrier's instalment plan, the refusals of the add, the prepared title
// completed in the payables editor (due date, discount, the automatic
// pre-save), the advance picker, modify, delete and the button rules.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

// The two notes take different routes through the add button. 149001 goes through the advance
// picker and then the payables editor, while 149002 has its titles written at once from the
// instalment plan, with neither window opening. A case that swaps one note for the other has to
// change the dialogs it expects as well.
constexpr int kNota = 149001;    // supplier 149001, 1.000,00, sales order of 5 days
constexpr int kFrete = 149002;   // carrier 149002, 100,01, plan 40/60

// Fixture for the title cases. Altera opens a note's detail screen and runs the case's script
// inside it, Adiciona clicks the add button there, and Linhas and Titulos read the outcome back
// through queries of their own, so the checks look at stored rows and not at the screen's data.
// The small setters (Plano, Retido, RunAll) change the database directly and are meant to run
// while the detail screen is closed, since Altera reopens the list before it looks for the note.
class TitulosNota : public ListaNotas {
protected:
    // The base rows come first because the demo script and the permissions add to them. The two
    // species permissions are the rows that several refusal cases delete and put back, so a case
    // that takes one away has to restore it before the next case runs.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1490_titulos_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1490)"));
        Run(Q("INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario)"
              " VALUES (149001, upper(session_user)), (149002, upper(session_user))"));
        // The company is selected after the session user has received the permission row for 1490.
        // TearDown selects 1360 again before the base class cleans up.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1490)"));
        // Without the cost system the title buttons do not wait for the distribution.
        Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = NULL"));
    }
    // Cost lines are found through the title they belong to, and titles through their note, so the
    // deletes run from the cost lines upwards. With the titles gone first, the subquery would find
    // no keys and the cost lines would stay behind.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN"
              " (SELECT sequencial_titulo_pagar FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada IN (149001, 149002))"));
        // The advances 149010 and 149011 are spared here because the picker may have linked them
        // to note 149001; they are demo rows and are only unlinked below.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada IN (149001, 149002)"
              " AND sequencial_titulo_pagar NOT IN (149010, 149011)"));
        // Sweeps the keys the cases insert by hand. A title that was unlinked from its note during
        // a case, such as 149031 after its delete, has no note number left and would slip past the
        // delete by note above.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 149020 AND 149099"));
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar IN (149010, 149011)"));
        Run(Q("DELETE FROM kaldo_mat.vencimentos_nota WHERE sequencial_nota_entrada IN (149001, 149002)"));
        Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (149001, 149002)"));
        Run(Q("DELETE FROM kaldo_fin.especie_titulo_usuario WHERE usuario = upper(session_user)"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1490 AND usuario = upper(session_user)"));
        // InsertRows emptied this date to switch the cost system off. It is written back relative
        // to the day of the run: on the 20th it becomes the 15th at 00:00.
        Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The note record lives in the list form's query, which the detail screen shares, so a script
    // edits the note through the form and not through the screen it was handed.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // An existing note on its financial tab; the screen is left without saving.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        // What the previous case changed in the database is read again.
        form->Q_Nota_Entrada->Close();
        form->Q_Nota_Entrada->Open();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // The handler has to be registered before the click on B_Altera, because the screen is
        // modal: the click does not return until the handler has run the script and left through
        // B_Sair. Dialogs that the script itself provokes are queued the same way, from inside it.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            EXPECT_TRUE(ui.robot.SelectTab(d.TabSheetCusto).Ok());
            script(d);
            // A script may leave the note in edit state. Cancel drops the field values that were
            // not posted before the leave button is clicked, so a case cannot carry a changed note
            // into the next one.
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        // An ASSERT that fails here returns from Altera alone, and one that fails inside a script
        // returns from that lambda alone. The calling test goes on, so the statements it runs
        // afterwards to undo its changes are still executed.
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Takes the first column of each row and joins the rows with a blank, so a whole result can be
    // compared with one literal. No rows give an empty text, which equals QString(). Callers that
    // want several columns pack them with concat_ws, which leaves out nulls; that is why they wrap
    // nullable columns in COALESCE, or the parts would shift.
    QString Linhas(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r.join(u' ');
    }
    // The note's titles: value|days after the entry|approval|number.
    QString Titulos(int nota) {
        // Titles of origin M are the note's own, so linked advances and contract titles do not
        // appear. One row reads "40.00|10|A|9002-1": 40.00, due ten days after the entry, approval
        // A, number 9002-1. The key breaks ties between equal due dates, which keeps the order
        // stable.
        return Linhas(Q("SELECT concat_ws('|', to_char(t.valor, 'FM9990.00'), CAST(t.data_vencimento AS date) - CAST(n.data_entrada AS date),"
                        " COALESCE(t.situacao_aprovacao, '-'), t.numero_titulo)"
                        "  FROM kaldo_fin.titulo_pagar t JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada"
                        " WHERE t.sequencial_nota_entrada = %1 AND t.origem = 'M' ORDER BY t.data_vencimento, t.sequencial_titulo_pagar")
                          .arg(nota));
    }
    // Replaces the instalments of rule 149001 with the given (number, percentage, days) triples,
    // taking keys from 149001 upwards; an empty list leaves the rule without instalments. TearDown
    // does not touch this table, so a test that calls this ends with PlanoDemo to give the next
    // one the 40/60 plan.
    void Plano(const QList<std::tuple<int, double, int>>& linhas) {
        Run(Q("DELETE FROM kaldo_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 149001"));
        int id = 149001;
        for (const auto& [numero, percentual, dias] : linhas)
            Run(Q("INSERT INTO kaldo_ven.transp_parametros_parcelas VALUES (%1, 149001, %2, %3, %4)").arg(id++).arg(numero).arg(percentual).arg(dias));
    }
    // Statements separated by ";", one at a time.
    void RunAll(const char* sql) {
        // The split is made at each semicolon, also one inside a quoted literal, so statements
        // passed here must not contain one in their values. Empty parts are skipped, and a closing
        // semicolon does no harm.
        for (const QString& s : Q(sql).split(u';', Qt::SkipEmptyParts)) Run(s);
    }
    void PlanoDemo() { Plano({{1, 40, 10}, {2, 60, 20}}); }
    // Leaves the note with at most one withheld-tax row, whose key is the note's own number, so
    // repeated calls cannot collide. A value of zero only removes the row.
    void Retido(int nota, double valor) {
        Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1").arg(nota));
        if (valor > 0)
            Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,"
                  " imposto_creditado) VALUES (%1, %1, 149001, %2)").arg(nota).arg(valor));
    }
    // Needed between cases that add to the same note: titles left over from one case would count
    // towards the note's total in the next.
    void ApagaTitulos(int nota) {
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = %1 AND origem = 'M'").arg(nota));
    }
    // Dialogs opened by the add run inside this click, so each of them has to be expected before
    // the call, in the order in which they appear.
    vcl::test::ActionResult Adiciona(Detalhe& d) { return ui.robot.Click(d.b_add_vencimento); }
    // The supplier's advances are offered first; none is picked.
    void PassaAdiantamentos() {
        // Has to be queued ahead of the editor, since the picker opens first. Closing it without a
        // selection does not cancel the add, which goes on to the editor or to a later refusal.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>([](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& p) { p.Close(); });
    }
    static QString Dia(int dias) { return QDate::currentDate().addDays(dias).toString(Q("dd/MM/yyyy")); }
    // Gives dates the same dd/MM/yyyy text as Dia and turns a null into "<nula>", so a cleared due
    // date can stand in a table of expected values like any other.
    static QString Data(TField* f) { return f->IsNull() ? Q("<nula>") : DateTimeToQDate(f->AsDateTime()).toString(Q("dd/MM/yyyy")); }
    // The editor of a prepared title, left without saving.
    void SaiSemGravar(TF_Titulo_Pagar_Detalhe& e) {
        // The remark is written only to create a change: the editor asks about saving when
        // something was altered, and an untouched title closes without a question. Answering No
        // then discards a prepared title, or takes back one that was stored beforehand.
        TDataSet* t = e.MainTable;
        t->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("conferido"));
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    }
};

// No dialog is expected in these cases, so a picker or an editor coming up would fail them. The
// titles must be in the database as soon as the click returns.
TEST_F(TitulosNota, ACarrierPlanWritesItsTitlesAtOnce) {
    struct Caso {
        const char* nome;
        QList<std::tuple<int, double, int>> plano;
        double retido;
        const char* titulos;
    };
    // Each instalment is its percentage of the amount left after withheld tax, rounded to cents,
    // and the last one takes what remains. 40 % of 100.01 is 40.004, stored as 40.00, which leaves
    // 60.01. In the 30/30/40 plan two titles of 30.00 leave 40.01. A plan without rows still
    // yields one title for the full amount, due on the entry day.
    const Caso casos[] = {
        {"40/60 of 100.01", {{1, 40, 10}, {2, 60, 20}}, 0, "40.00|10|A|9002-1 60.01|20|N|9002-2"},
        // 90.00 left once the withheld 10.01 is netted: 36.00 and 54.00
        {"40/60 with 10.01 withheld", {{1, 40, 10}, {2, 60, 20}}, 10.01, "36.00|10|A|9002-1 54.00|20|N|9002-2"},
        {"three instalments", {{1, 30, 10}, {2, 30, 20}, {3, 40, 30}}, 0, "30.00|10|A|9002-1 30.00|20|N|9002-2 40.01|30|N|9002-3"},
        {"one instalment", {{1, 100, 15}}, 0, "100.01|15|N|9002-1"},
        {"a plan without rows", {}, 0, "100.01|0|N|9002-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Plano(c.plano);
        Retido(kFrete, c.retido);
        Altera(kFrete, [&](Detalhe& d) {
            ASSERT_TRUE(d.b_add_vencimento->Enabled());
            EXPECT_TRUE(Adiciona(d).Ok());
            EXPECT_EQ(Titulos(kFrete), Q(c.titulos));
            // The plan without rows counts as one, for the single title that covers the whole
            // note.
            EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), int(c.plano.isEmpty() ? 1 : c.plano.size()));
            // The note and its withheld tax add up to the total.
            EXPECT_EQ(Linhas(Q("SELECT to_char(SUM(valor) + %1, 'FM9990.00') FROM kaldo_fin.titulo_pagar"
                               " WHERE sequencial_nota_entrada = %2").arg(c.retido).arg(kFrete)), Q("100.01"));
            // The identity fields lock once a title exists.
            EXPECT_FALSE(d.DBEdit1->Enabled());
            EXPECT_FALSE(d.DBEdit4->Enabled());
        });
        // The next case adds to the same note and must start without titles.
        ApagaTitulos(kFrete);
    }
    PlanoDemo();
}

TEST_F(TitulosNota, AFailureOfThePlanRollsEveryTitleBack) {
    // The second title's key is taken: its insert fails after the first one.
    const int proxima = Linhas(Q("SELECT nextval('kaldo_fin.sq_titulo_pagar')")).toInt();
    // Reading nextval used up the number in proxima, so the plan's titles get the two that follow.
    // If it returned 500, the first title is stored as 501 and the second collides with this row
    // at 502. The row has no note and origin D, so Titulos does not see it.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, origem) VALUES (%1, 1490, 1, 'D')")
            .arg(proxima + 2));
    Altera(kFrete, [&](Detalhe& d) {
        ui.ExpectMessageBox(Q("duplicate key value violates unique constraint \"titulo_pagar_pkey\"."), QString(), IDOK);
        const vcl::test::ActionResult r = Adiciona(d);
        EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
        // The first title had already been inserted when the second failed, so an empty list shows
        // that the rollback took it back. The check below makes sure that the transaction was
        // closed too and does not swallow later statements.
        EXPECT_EQ(Titulos(kFrete), QString());
        EXPECT_FALSE(d.Q_GeraTituloPagar->Database()->InTransaction());
    });
    // This key comes from the sequence and the row belongs to no note, so TearDown's deletes by
    // note do not reach it.
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(proxima + 2));
}

// Each row breaks one precondition of the add in the database, expects the matching message and no
// title, and then repairs the data. The rows share the two notes, so an undo that is not exact
// would make a later row fail for the wrong reason.
TEST_F(TitulosNota, TheAddRefusesWithItsMessageBeforeWritingAnyTitle) {
    struct Caso {
        const char* nome;
        int nota;
        // prepara runs before the screen opens and desfaz after it has closed, so the screen
        // always reads the broken state when it loads the note.
        const char* prepara;
        const char* desfaz;
        TMsgDlgType tipo;
        const char* mensagem;   // nullptr: a message box of the withheld settings
    };
    // In the second case the instalment of 1200 exceeds the total of 1000, although its title has
    // no note number: the amount is counted through vencimentos_nota. The last case needs the
    // category flag as well as the item, which is worth 1000 and has no cost distribution of its
    // own in the rows inserted here.
    const Caso casos[] = {
        {"zero total", kNota, "UPDATE kaldo_mat.nota_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 149001",
         "UPDATE kaldo_mat.nota_entrada SET valor_total = 1000 WHERE sequencial_nota_entrada = 149001", mtWarning,
         "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
        {"titles above the total", kNota,
         "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, origem, codigo_indice) VALUES (149020, 1490, 1200, 'A', 1);"
         "INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)"
         " VALUES (149020, 149020, 1200, 1200, 149001)",
         "DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota = 149020", mtWarning,
         "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
        {"a client without the supplier relationship", kNota,
         "UPDATE kaldo_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 136002, sequencial_categoria_entrada = 136005"
         " WHERE sequencial_nota_entrada = 149001",
         "UPDATE kaldo_mat.nota_entrada SET codigo_fornecedor = 149001, codigo_cliente = NULL, sequencial_categoria_entrada = 149001"
         " WHERE sequencial_nota_entrada = 149001",
         mtWarning, "Atenção! Este cliente não é um fornecedor!"},
        {"carrier species not permitted", kFrete,
         "DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo = 149002 AND usuario = upper(session_user)",
         "INSERT INTO kaldo_fin.especie_titulo_usuario VALUES (149002, upper(session_user))", mtWarning,
         "Espécie de Título não permitida para o usuário! Por favor, verifique!"},
        {"species not permitted, category nor default", kNota,
         "DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo = 149001 AND usuario = upper(session_user)",
         "INSERT INTO kaldo_fin.especie_titulo_usuario VALUES (149001, upper(session_user))", mtError,
         "Espécie de Título não permitida para o usuário! Verifique!"},
        {"withheld type without title settings", kNota,
         "INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) VALUES (149002, 'INSS Retido', 1, 1);"
         "INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, imposto_creditado)"
         " VALUES (149001, 149001, 149002, 11)",
         "DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 149001;"
         "DELETE FROM kaldo_fis.tipo_imposto WHERE codigo_tipo_imposto = 149002",
         mtWarning, nullptr},
        {"an item whose distribution differs", kNota,
         "UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE sequencial_categoria_entrada = 149001;"
         "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,"
         " valor_total, quantidade) VALUES (149001, 149001, 136605, 136601, 1000, 1)",
         "DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 149001;"
         "UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = NULL WHERE sequencial_categoria_entrada = 149001",
         mtInformation,
         "Existem os itens (136605) com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RunAll(c.prepara);
        Altera(c.nota, [&](Detalhe& d) {
            // The mtError case is the one refusal that comes after the advance picker. The other
            // rows refuse before the picker opens, so expecting it there would leave an
            // expectation that nothing meets.
            if (c.tipo == mtError) PassaAdiantamentos();
            if (c.mensagem) ui.ExpectMessage(c.tipo, Q(c.mensagem));
            else
                ui.ExpectMessageBox(Q("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!"
                                      "\nTipo Imposto: \n149002-INSS Retido"),
                                    Q("Atenção"));
            // The result of the click is not asserted; what counts is the expected message and
            // that the note still has no title of its own.
            Adiciona(d);
            EXPECT_EQ(Titulos(c.nota), QString());
        });
        RunAll(c.desfaz);
    }
    // The undo of the second case removes just the instalment. Without it the title 149020 belongs
    // to no note and does not disturb the cases that follow, so it can wait until here.
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 149020"));
}

// The boundary next to the "titles above the total" refusal: 1000 of instalments against a total
// of 1000 leaves nothing to add. No message, picker or editor is expected, and the click still
// succeeds.
TEST_F(TitulosNota, ANoteCoveredByItsInstalmentsOnlyRefreshesTheList) {
    // The title carries no note number; the instalment row below is what ties it to note 149001
    // and brings it into the list. Its key lies in the range that TearDown sweeps.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, origem, codigo_indice, numero_titulo,"
          " data_vencimento) VALUES (149021, 1490, 1000, 'A', 1, 'AD-21', CURRENT_DATE)"));
    Run(Q("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)"
          " VALUES (149021, 149021, 1000, 1000, 149001)"));
    Altera(kNota, [&](Detalhe& d) {
        EXPECT_TRUE(Adiciona(d).Ok());
        EXPECT_EQ(Titulos(kNota), QString());
        ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
        EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("AD-21"));
        EXPECT_DOUBLE_EQ(d.Q_Titulo_Pagar->FieldByName(Q("VALOR_TITULO"))->AsFloat(), 1000);
        EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("VALOR_TITULO"))->DisplayText(), Q("1.000,00"));
    });
}

// The prepared title is inspected inside the editor and then abandoned, so each case starts again
// from a note without titles. What changes from case to case is where the due date comes from.
TEST_F(TitulosNota, APreparedTitleTakesTheLaterDueDateOrLetsTheEditorClearIt) {
    struct Caso {
        const char* nome;
        const char* prepara;
        const char* desfaz;
        // The value the screen's InsereDataVencimentoTitulo should hold when the editor opens: S
        // when a due date was worked out.
        const char* insere;
        QString vencimento;
    };
    // Two dates compete and the later one wins. In the second case the order's condition is raised
    // to 20 days, and 20 days from an emission 3 days ago is today + 17, past the minimum term at
    // today + 10. In the third the occurrence report no longer points to the note, neither term is
    // found, and both due date fields stay null.
    const Caso casos[] = {
        // entry + 10 days is later than the emission (3 days ago) + 5 days
        {"the minimum term", "", "", "S", Dia(10)},
        {"the sales order's condition", "UPDATE kaldo_ven.parcela_condicao SET quantidade_dias = 20 WHERE sequencial_parcela_condicao = 149001",
         "UPDATE kaldo_ven.parcela_condicao SET quantidade_dias = 5 WHERE sequencial_parcela_condicao = 149001", "S", Dia(17)},
        {"no terms", "UPDATE kaldo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL WHERE id_boletim_ocorrencia_dev = 149001",
         "UPDATE kaldo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 149001 WHERE id_boletim_ocorrencia_dev = 149001", "",
         Q("<nula>")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RunAll(c.prepara);
        Altera(kNota, [&](Detalhe& d) {
            PassaAdiantamentos();
            // This body runs while the editor is open on top of the detail screen, so both can be
            // checked together: the flags on d that steered the add, and the record on e that it
            // filled.
            ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
                EXPECT_EQ(d.flag, Q("Adiciona"));
                EXPECT_EQ(d.InsereDataVencimentoTitulo, Q(c.insere));
                TDataSet* t = e.MainTable;
                // The title is still an unsaved insert at this point. With the automatic pre-save,
                // tested further down, the same editor opens in dsEdit.
                EXPECT_EQ(t->State(), dsInsert);
                EXPECT_EQ(Data(t->FieldByName(Q("DATA_VENCIMENTO"))), c.vencimento);
                EXPECT_EQ(Data(t->FieldByName(Q("DATA_VENCIMENTO_ORIGINAL"))), c.vencimento);
                EXPECT_EQ(Data(t->FieldByName(Q("DATA_EMISSAO"))), Dia(0));
                EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR"))->AsFloat(), 1000);
                EXPECT_EQ(t->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("9001-1"));
                EXPECT_EQ(t->FieldByName(Q("ORIGEM"))->AsString(), Q("M"));
                EXPECT_EQ(t->FieldByName(Q("CODIGO_FORNECEDOR"))->AsInteger(), 149001);
                EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA_LOCAL"))->AsInteger(), 1490);
                EXPECT_EQ(t->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), kNota);
                EXPECT_TRUE(t->FieldByName(Q("DESCONTO"))->AsFloat() == 0);
                // The title belongs to the note, so its origin cannot be changed and no other
                // title can be started from this editor.
                EXPECT_FALSE(e.RG_Origem->Enabled());
                EXPECT_FALSE(e.B_Novo->Visible());
                EXPECT_FALSE(e.Novo1->Enabled());
                SaiSemGravar(e);
            });
            EXPECT_TRUE(Adiciona(d).Ok());
            // Leaving without saving must not leave a title behind, and the global editor pointer
            // has to be null again once the add returns.
            EXPECT_EQ(Titulos(kNota), QString());
            EXPECT_FALSE(F_Titulo_Pagar);
        });
        RunAll(c.desfaz);
    }
}

TEST_F(TitulosNota, TheContractDiscountOfTheReportsOrdersGoesOnThePreparedTitle) {
    // The discount travels from the order item to the report item that names it, and through the
    // report to the note. The company parameter in the first statement has to be on for the 2.5 to
    // reach the title.
    RunAll("UPDATE kaldo_ven.parametros SET gera_desc_tit_acordo_comercial = 1 WHERE codigo_empresa = 1490;"
           "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual) VALUES (149001, 149001, 2.5);"
           "INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_item_pedido)"
           " VALUES (149001, 149001, 149001)");
    Altera(kNota, [&](Detalhe& d) {
        PassaAdiantamentos();
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            TDataSet* t = e.MainTable;
            EXPECT_DOUBLE_EQ(t->FieldByName(Q("DESCONTO"))->AsFloat(), 2.5);
            EXPECT_EQ(t->FieldByName(Q("DESC_TIPO_DESCONTO"))->AsString(), Q("%"));
            // The discount date equals the due date, here the minimum term of ten days.
            EXPECT_EQ(Data(t->FieldByName(Q("DATA_DESCONTO"))), Dia(10));
            SaiSemGravar(e);
        });
        EXPECT_TRUE(Adiciona(d).Ok());
    });
    // The report item refers to the order item and is deleted before it.
    RunAll("DELETE FROM kaldo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev_item = 149001;"
           "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 149001;"
           "UPDATE kaldo_ven.parametros SET gera_desc_tit_acordo_comercial = NULL WHERE codigo_empresa = 1490");
}

// With insere_titulo_automatico_nf the title is stored before the editor
// opens, with the first cost line of the delivered order; left unsaved in
// the editor, both go.
TEST_F(TitulosNota, TheAutomaticPreSaveStoresTitleAndCostLineAndAnUnsavedEditorTakesThemBack) {
    // The cost date is set to yesterday because InsertRows had emptied it. The company's cost
    // object and a delivered order of 600 supply the cost line, whose amount is therefore the
    // order's 600.00 and not the title's 1000.00.
    RunAll("UPDATE kaldo.config_kaldo SET insere_titulo_automatico_nf = 1, data_sistema_custo_ne = CURRENT_DATE - 1;"
           "UPDATE kaldo_fis.empresa SET codigo_objeto_custo = 149001 WHERE codigo_empresa = 1490;"
           "INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, codigo_empenho,"
           " valor_total, codigo_indice) VALUES (2026, 149001, 1490, 149001, 149001, 600, 1);"
           "INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (149001, 2026, 149001)");
    const QString custo = Q("SELECT concat_ws('|', c.codigo_objeto_custo, c.codigo_empenho, to_char(c.valor, 'FM9990.00'))"
                            "  FROM kaldo_fin.custo_titulo_pagar c JOIN kaldo_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar"
                            " WHERE t.sequencial_nota_entrada = 149001 AND t.origem = 'M'");
    // The unsaved pass has to come first. It leaves the note empty again, whereas the saved title
    // of 1000 would cover the whole total, and a second add would find nothing left to prepare.
    for (bool grava : {false, true}) {
        SCOPED_TRACE(grava ? "saved" : "left");
        Altera(kNota, [&](Detalhe& d) {
            PassaAdiantamentos();
            ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
                // The record is already stored, so the editor opens it for editing. The two checks
                // below read it and its cost line through separate queries while the editor is
                // still open.
                EXPECT_EQ(e.MainTable->State(), dsEdit);
                EXPECT_EQ(Titulos(kNota), Q("1000.00|10|N|9001-1"));
                EXPECT_EQ(Linhas(custo), Q("149001|149001|600.00"));
                if (grava) {
                    ui.robot.Click(e.B_Sair);   // nothing changed: nothing to ask
                } else {
                    SaiSemGravar(e);
                }
            });
            EXPECT_TRUE(Adiciona(d).Ok());
            EXPECT_EQ(Titulos(kNota), grava ? Q("1000.00|10|N|9001-1") : QString());
            EXPECT_EQ(Linhas(custo), grava ? Q("149001|149001|600.00") : QString());
            EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), grava ? 1 : 0);
        });
    }
    // The delivery is removed before its order. The cost date returns to null, the state
    // InsertRows set up, and TearDown writes the date back later.
    RunAll("DELETE FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 149001;"
           "DELETE FROM kaldo_mat.ordem_compra WHERE numero_ordem_compra = 149001;"
           "UPDATE kaldo_fis.empresa SET codigo_objeto_custo = NULL WHERE codigo_empresa = 1490;"
           "UPDATE kaldo.config_kaldo SET insere_titulo_automatico_nf = NULL, data_sistema_custo_ne = NULL");
}

// Walks through the picker's outcomes in one visit: nothing selected, a selection that is linked
// only in part, and closing. The add then continues to the editor as it does when no advance is
// picked.
TEST_F(TitulosNota, ThePickerLinksTheSelectedAdvancesUpToOneNotSettled) {
    // Shows the note number of each advance, or 0 when it is not linked; "AD-10|149001 AD-11|0"
    // means that only the first one went to the note.
    const QString vinculos = Q("SELECT concat_ws('|', numero_titulo, COALESCE(sequencial_nota_entrada, 0)) FROM kaldo_fin.titulo_pagar"
                               " WHERE sequencial_titulo_pagar IN (149010, 149011) ORDER BY 1");
    // 100,00 of advance 149010 already paid another title.
    Run(Q("INSERT INTO kaldo_fin.pagamento_tit_com_adiantamento VALUES (149001, 149011, 149010, 100, 149001)"));
    Altera(kNota, [&](Detalhe& d) {
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& p) {
            TQuery* q = p.Q_Titulo_Adiantamento;
            ASSERT_EQ(q->RecordCount(), 2);
            EXPECT_EQ(p.Caption(), Q("Titulo Adiantamento"));
            EXPECT_EQ(q->FieldByName(Q("DESCRICAO_ORIGEM"))->AsString(), Q("Adiantamento"));
            EXPECT_EQ(q->FieldByName(Q("VALOR_ABERTO"))->DisplayText(), Q("200,00"));
            // Clicking without a selection aborts the action but keeps the picker open, so the
            // same window can be used for the next step. The 200,00 checked above is what is still
            // open after the payment of 100,00 was taken off.
            ui.ExpectMessage(mtError, Q("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
            EXPECT_TRUE(ui.robot.Click(p.SpeedButton1).Aborted());
            // Both rows are selected and worked through in order. AD-10 is linked, AD-11 is not
            // settled and stops the run with its message; the link already made for AD-10 is not
            // undone.
            for (q->First(); !q->Eof(); q->Next()) p.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
            ui.ExpectMessage(mtError, Q("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-11) para poder inclui-lo"
                                        " nos Vencimentos desta Nota!"));
            EXPECT_TRUE(ui.robot.Click(p.SpeedButton1).Aborted());
            EXPECT_EQ(Linhas(vinculos), Q("AD-10|149001 AD-11|0"));
            // Queued from inside the picker and before it closes, because the add opens the editor
            // right after the picker is gone.
            ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) { SaiSemGravar(e); });
            p.Close();
        });
        EXPECT_TRUE(Adiciona(d).Ok());
        // The linked advance is listed with the note.
        ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
        EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("AD-10"));
    });
    // TearDown unlinks the advances but does not clear this payment table.
    Run(Q("DELETE FROM kaldo_fin.pagamento_tit_com_adiantamento WHERE id_pagamento_tit_com_adiant = 149001"));
}

// Adds five stored titles to note 149001 that together make up its total: 600 and 300 of its own,
// an advance of 50, a contract title of 40 and a withheld-tax title of 10, in all 1000. The cases
// for modify, delete and the button rules all start from this set.
class TitulosExistentes : public TitulosNota {
protected:
    void InsertRows() override {
        // The parent's rows must exist first, since these titles refer to its note, supplier and
        // species. The advance is tied to the note twice, by its note number and by an instalment
        // row, and unlinking it has to clear both. The keys stay inside the range that TearDown
        // sweeps.
        TitulosNota::InsertRows();
        // 149030 and 149034 the note's own, 149031 a linked advance, 149032 a
        // contract title, 149033 a withheld-tax title.
        RunAll("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,"
               " numero_titulo, origem, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento, valor, sequencial_nota_entrada,"
               " sequencial_tributacao_entrada, usuario_criacao) VALUES"
               " (149030, 1490, 1490, 149001, '9001-1', 'M', 149001, 1, CURRENT_DATE, CURRENT_DATE + 10, 600, 149001, NULL, upper(session_user)),"
               " (149034, 1490, 1490, 149001, '9001-2', 'M', 149001, 1, CURRENT_DATE, CURRENT_DATE + 20, 300, 149001, NULL, upper(session_user)),"
               " (149031, 1490, 1490, 149001, 'AD-31', 'A', 149001, 1, CURRENT_DATE, CURRENT_DATE + 1, 50, 149001, NULL, upper(session_user)),"
               " (149032, 1490, 1490, 149001, 'CT-32', 'T', 149001, 1, CURRENT_DATE, CURRENT_DATE + 2, 40, 149001, NULL, upper(session_user)),"
               " (149033, 1490, 1490, 149001, 'IR-33', 'M', 149001, 1, CURRENT_DATE, CURRENT_DATE + 30, 10, 149001, 149001, upper(session_user));"
               "INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada,"
               " codigo_fornecedor) VALUES (149031, 149031, 50, 50, 149001, 149001)");
    }
    // Makes the title the current row, on which the modify and delete buttons act. It returns
    // false when the title is not listed. It is called again before each click, as an action can
    // leave the list on another row.
    bool Vai(Detalhe& d, int titulo) { return d.Q_Titulo_Pagar->Locate(Q("SEQUENCIAL_TITULO_PAGAR"), titulo); }
    // One letter per enabled button, in the order add, modify, delete, with a dash for a disabled
    // one: "AM-" means that only delete is off.
    QString Estado(Detalhe& d) {
        return Q(d.b_add_vencimento->Enabled() ? "A" : "-") + Q(d.b_modifica_vencimento->Enabled() ? "M" : "-") +
               Q(d.b_exclui_vencimento->Enabled() ? "E" : "-");
    }
};

TEST_F(TitulosExistentes, DeleteUnlinksAdvancesAndContractsDeletesOwnTitlesAndMovesTheWithheldTitle) {
    // Number, note (0 when unlinked) and days until due, counted from today and sorted by the
    // text. A deleted title is missing from the result, while an unlinked one stays with 0.
    const QString titulos = Q("SELECT concat_ws('|', numero_titulo, COALESCE(sequencial_nota_entrada, 0), CAST(data_vencimento AS date) - CURRENT_DATE)"
                              "  FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 149030 AND 149034 ORDER BY 1");
    Altera(kNota, [&](Detalhe& d) {
        EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 5);
        // Each set with its own total: the note's titles, and what its instalments set against it.
        ASSERT_TRUE(Vai(d, 149030));
        // 600 + 300 + 40 + 10 = 950. The advance of 50 is left out because it reaches the list as
        // an instalment and is totalled separately below.
        EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 950);
        ASSERT_TRUE(Vai(d, 149031));
        EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 50);
        // The advance asks first; No keeps it.
        ASSERT_TRUE(Vai(d, 149031));
        ui.ExpectConfirm(Q("Deseja DESVINCULAR o título de adiantamento da Nota?"), mrNo);
        // Answering No aborts the click and leaves the button enabled, so the same delete can be
        // tried again.
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Aborted());
        EXPECT_TRUE(d.b_exclui_vencimento->Enabled());
        ASSERT_TRUE(Vai(d, 149031));
        ui.ExpectConfirm(Q("Deseja DESVINCULAR o título de adiantamento da Nota?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Ok());
        EXPECT_EQ(Linhas(Q("SELECT count(1) FROM kaldo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 149031")), Q("0"));
        // The contract title goes without a question.
        ASSERT_TRUE(Vai(d, 149032));
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Ok());
        // The withheld-tax title is not deletable.
        ASSERT_TRUE(Vai(d, 149033));
        EXPECT_FALSE(d.b_exclui_vencimento->Enabled());
        EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
        // An own title through the editor; the withheld title falls due with the earliest one left.
        ASSERT_TRUE(Vai(d, 149030));
        // This question belongs to the deletion of the title itself and differs from the one about
        // unlinking an advance.
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Ok());
        // With 9001-1 (due in 10 days) deleted, 9001-2 is the earliest own title left at 20 days,
        // and the withheld title IR-33 moves from 30 to 20. AD-31 and CT-32 still exist with their
        // old due dates but no longer point to the note, so the list is down to two.
        EXPECT_EQ(Linhas(titulos), Q("9001-2|149001|20 AD-31|0|1 CT-32|0|2 IR-33|149001|20"));
        EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2);
        EXPECT_TRUE(d.b_exclui_vencimento->Enabled());
        EXPECT_FALSE(F_Titulo_Pagar);
    });
}

// The rows of the other note are moved to the carrier's note first. The titles of a plan belong
// together: one click while standing on 149034 also removes 9001-1 and the withheld IR-33, which
// cannot be deleted singly on an ordinary note.
TEST_F(TitulosExistentes, DeleteOnACarrierPlanNoteTakesAllItsTitlesWithoutAQuestion) {
    RunAll("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 149002 WHERE sequencial_titulo_pagar BETWEEN 149030 AND 149034;"
           "UPDATE kaldo_mat.vencimentos_nota SET sequencial_nota_entrada = 149002 WHERE id_vencimentos_nota = 149031");
    Altera(kFrete, [&](Detalhe& d) {
        ASSERT_TRUE(Vai(d, 149034));
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Ok());
        // The advance and the contract title are unlinked and survive, as in the single deletes,
        // but here without any question about the advance.
        EXPECT_EQ(Linhas(Q("SELECT concat_ws('|', numero_titulo, COALESCE(sequencial_nota_entrada, 0)) FROM kaldo_fin.titulo_pagar"
                           " WHERE sequencial_titulo_pagar BETWEEN 149030 AND 149034 ORDER BY 1")),
                  Q("AD-31|0 CT-32|0"));
        EXPECT_EQ(Linhas(Q("SELECT count(1) FROM kaldo_mat.vencimentos_nota WHERE sequencial_nota_entrada = 149002")), Q("0"));
        EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
        EXPECT_FALSE(d.b_exclui_vencimento->Enabled());
    });
}

// Three situations in a row: the editor opens normally, the user lacks the species, and the title
// sits on a carrier-plan note. The permission is deleted in the first visit and inserted again
// before the second.
TEST_F(TitulosExistentes, ModifyOpensTheEditorOrRefusesWithoutRights) {
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(Vai(d, 149030));
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(d.flag, Q("Modifica"));
            EXPECT_EQ(e.MainTable->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("9001-1"));
            EXPECT_FALSE(e.v_nota_entrada_fechado);
            EXPECT_FALSE(e.RG_Origem->Enabled());
            EXPECT_FALSE(e.B_Novo->Visible());
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_vencimento).Ok());
        // A species the user may not use hides the title from him.
        Run(Q("DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo = 149001 AND usuario = upper(session_user)"));
        // The title can still be located in the list after the permission is gone; the refusal
        // comes when a button tries to open it.
        ASSERT_TRUE(Vai(d, 149030));
        ui.ExpectMessage(mtInformation, Q("Usuário não possui direitos para alterar este vencimento !"));
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_vencimento).Ok());
        ui.ExpectMessage(mtInformation, Q("Usuário não possui direitos para excluir este vencimento !"));
        ASSERT_TRUE(Vai(d, 149030));
        // Both refusals end the click normally with an information message, so Ok does not mean
        // that anything was deleted. The count below shows that the title is still stored.
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_vencimento).Ok());
        EXPECT_EQ(Linhas(Q("SELECT count(1) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 149030")), Q("1"));
    });
    // A title of a carrier-plan note opens closed.
    RunAll("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 149002 WHERE sequencial_titulo_pagar = 149030;"
           "INSERT INTO kaldo_fin.especie_titulo_usuario VALUES (149001, upper(session_user))");
    Altera(kFrete, [&](Detalhe& d) {
        ASSERT_TRUE(Vai(d, 149030));
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_TRUE(e.v_nota_entrada_fechado);
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_vencimento).Ok());
    });
}

// The rules are tested by setting the screen's flags by hand and calling its handlers directly, so
// no category has to be changed in the database for each combination.
TEST_F(TitulosExistentes, TheButtonsFollowTheTitleTheSituationAndTheCategoryFlags) {
    struct Caso {
        const char* nome;
        int titulo;
        const char* situacao;
        int credito, obrigatorio, contrato;
        // Two Estado texts with a blank between them, the first taken before
        // controlaBotoesTitulosPagar runs and the second after.
        const char* depois;   // after the scroll, then after controlaBotoesTitulosPagar
    };
    // The scroll looks at the title and at the asset credit, and the second step adds the
    // category's rules. An obligation of 2 turns the three off only in that step. An expense
    // contract alone keeps modify, but together with the asset credit the scroll has already
    // switched modify off, and the second step does not bring it back: "A-- ---".
    const Caso casos[] = {
        {"an own title", 149030, "A", 0, 0, 0, "AME AME"},
        {"a withheld-tax title", 149033, "A", 0, 0, 0, "AM- AM-"},
        {"an asset credit", 149030, "A", 1, 0, 0, "A-- A--"},
        {"titles required to be none", 149030, "A", 0, 2, 0, "AME ---"},
        {"an expense contract", 149030, "A", 0, 0, 1, "AME -M-"},
        {"an expense contract with asset credit", 149030, "A", 1, 0, 1, "A-- ---"},
    };
    Altera(kNota, [&](Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The handlers work from the current state of the buttons, so each case starts with
            // the three enabled; otherwise one case's result would leak into the next.
            for (TControl* b : {static_cast<TControl*>(d.b_add_vencimento), static_cast<TControl*>(d.b_modifica_vencimento),
                                static_cast<TControl*>(d.b_exclui_vencimento)})
                b->SetEnabled(true);
            d.v_credito_icms_ativo_permanente = c.credito;
            d.vObrigatorioTituloPagar = c.obrigatorio;
            d.contrato_despesa = c.contrato;
            ASSERT_TRUE(Vai(d, c.titulo));
            // Called by hand because neighbouring cases often stay on title 149030, and locating
            // the row that is already current moves nothing.
            d.Q_Titulo_PagarAfterScroll(d.Q_Titulo_Pagar);
            const QString rolagem = Estado(d);
            d.controlaBotoesTitulosPagar();
            EXPECT_EQ(rolagem + u' ' + Estado(d), Q(c.depois));
            EXPECT_EQ(d.Modifica2->Enabled(), d.b_modifica_vencimento->Enabled());
        }
        // A closed note keeps the buttons as they are.
        d.v_credito_icms_ativo_permanente = 1;
        // The asset credit would switch modify off on an open note. Enabling it first makes the
        // check below tell the two apart: it stays on only if the handler leaves a closed note
        // alone.
        d.b_modifica_vencimento->SetEnabled(true);
        // The field can be assigned only in edit state. F is never posted, and the Cancel below
        // returns the note to its stored situation.
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        Campo("SITUACAO")->SetAsString(Q("F"));
        d.Q_Titulo_PagarAfterScroll(d.Q_Titulo_Pagar);
        EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
        form->Q_Nota_Entrada->Cancel();
        // The screen's lock: an asset credit turns the three off on an open
        // note; a locked note keeps modify for viewing.
        d.ativaDesativaTela(true);
        EXPECT_EQ(Estado(d), Q("---"));
        d.v_credito_icms_ativo_permanente = 0;
        d.ativaDesativaTela(false);
        EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
        // Unlocks the screen again and clears the flags, so the last checks start from an ordinary
        // open note.
        d.ativaDesativaTela(true);
        d.vObrigatorioTituloPagar = d.contrato_despesa = 0;
        // Without titles modify and delete are off.
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar BETWEEN 149030 AND 149034"));
        Run(Q("DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota = 149031"));
        // The rows were changed directly in the database, so the list has to be read again before
        // the handler can see that it is empty.
        d.ReabreTitulosPagar();
        d.Q_Titulo_PagarAfterScroll(d.Q_Titulo_Pagar);
        // The first letter, for add, is cut off; this check concerns modify and delete alone.
        EXPECT_EQ(Estado(d).mid(1), Q("--"));
        // The counterpart of the lock checked after a carrier plan is added: with no titles left,
        // the identity field can be edited again.
        d.habilitaDesabilitaCampos();
        EXPECT_TRUE(d.DBEdit1->Enabled());
    });
}

// The additions and their checks run whether or not pictures are wanted; the environment variable
// decides only if images are written.
TEST_F(TitulosNota, ScreenshotsOfTheTitlesGroupAndTheAdvancePicker) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    if (!dir.isEmpty()) QDir().mkpath(dir);
    Altera(kFrete, [&](Detalhe& d) {
        EXPECT_TRUE(Adiciona(d).Ok());
        EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2);
        if (!dir.isEmpty()) {
            // The window is taken out of any maximised state and given a fixed client size, so the
            // picture does not depend on the display it was made on.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(880);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(dir + Q("/nota_entrada_titulos.png")));
        }
    });
    Altera(kNota, [&](Detalhe& d) {
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& p) {
            EXPECT_EQ(p.Q_Titulo_Adiantamento->RecordCount(), 2);
            if (!dir.isEmpty()) {
                EXPECT_TRUE(p.Widget()->grab().toImage().save(dir + Q("/nota_entrada_adiantamentos.png")));
            }
            p.Close();
        });
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) { SaiSemGravar(e); });
        EXPECT_TRUE(Adiciona(d).Ok());
    });
    // Placed at the end so that the checks above have already run. Without the variable the test
    // is reported as skipped and not as passed.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-titulos)";
}

// A plan of 12 instalments of 8,33 %: the last takes the rest of the total
// (its timing is bench_plano_transportadora's).
TEST_F(TitulosNota, ATwelveInstalmentPlanAddsUpToTheTotal) {
    QList<std::tuple<int, double, int>> plano;
    // The percentage is passed unrounded as 8.333..., and the due dates run from 30 to 360 days.
    for (int i = 1; i <= 12; ++i) plano << std::tuple<int, double, int>{i, 100.0 / 12, 30 * i};
    Plano(plano);
    Altera(kFrete, [&](Detalhe& d) {
        EXPECT_TRUE(Adiciona(d).Ok());
        EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 12);
        // 8.333 % of 100.01 gives 8.33 for eleven titles, together 91.63, and the twelfth takes
        // the remaining 8.38. DISTINCT reduces the twelve values to these two, and the sum below
        // confirms that no cent is lost.
        EXPECT_EQ(Linhas(Q("SELECT string_agg(DISTINCT to_char(valor, 'FM9990.00'), ' ' ORDER BY to_char(valor, 'FM9990.00'))"
                           " FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = 149002")),
                  Q("8.33 8.38"));
        EXPECT_EQ(Linhas(Q("SELECT to_char(SUM(valor), 'FM9990.00') FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = 149002")),
                  Q("100.01"));
    });
    // Puts the 40/60 plan back for the other carrier cases.
    PlanoDemo();
}

} // namespace
