// The title settlement screen (tab 1), its line dialog and the host kit's
// return in progress, on the stand-in database: gathering, the work rows of
// a settlement, the refusals of "&Baixar", the postings of the cash kinds in
// normal and return mode, and the database rules that keep a title in step
// with its settlement rows.
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "library/KitDevolucao.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

using vcl::test::ActionResult;

} // namespace

// The host kit's screen entry (library/KitHospedeiro.cpp).
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

using Detalhe = TF_Recebimento_Titulo_Banco_Detalhe;

// What a second connection sees (committed rows only).
std::string OutraSessao(const char* sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql);
    // An error or an empty result becomes "<error>", which no expected count equals. The value is
    // copied before PQclear releases the memory it lies in.
    const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
    PQclear(r);
    PQfinish(c);
    return v;
}

// The tests follow one path: Titulo writes open titles, Chave or another criterion gathers them
// into the list, Tipo picks the settlement kind, and a click on b_baixar builds the work rows and
// opens the next dialog. Trabalho shows those work rows and Faturas what was finally posted.
// InsertRows and TearDown keep the shared tables apart from the other suites.
class LiquidacaoTest : public kaldo::test::ScreenTest<TF_Recebimento_Titulo> {
protected:
    // Some tables are emptied completely and others by key range, so this must run on a test
    // database. Rows other suites may also need are inserted with ON CONFLICT DO NOTHING; the rest
    // are deleted first, as a second insert would meet the old key.
    void InsertRows() override {
        // The kinds are chosen for the refusals: 77 is listed for another user, 78 has receber =
        // 0, 79 has a type the screen does not settle, and 75 and 72 are barred for charge kind
        // 7092. Account 709005 belongs to company 7099, so that its description must not be found
        // from 7090.
        for (const char* s : {
                 "DELETE FROM kaldo_fin.recebimento_fatura", "DELETE FROM kaldo_fin.recebimento_titulo",
                 "DELETE FROM kaldo_fin.work_recebimento_dados", "DELETE FROM kaldo_fin.historico_cancelamento_receber",
                 "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 709000 AND 709999",
                 "DELETE FROM kaldo_fin.tipo_baixa_usuario", "DELETE FROM kaldo_fin.tipo_baixa_especie_cobranca",
                 "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa BETWEEN 71 AND 79",
                 "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 709001 AND 709009",
                 "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7090",
                 "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, cancelar_liquidacao)"
                 " VALUES (upper(session_user), 1, 1)",
                 "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7090, 'Receitas', 'R')"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (7090, 'Vendas', 7090)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7090)",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7090, 'Liquida Teste', 1)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (7090, 'DM', 'Duplicata Mercantil') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES"
                 " (7091, 'Mercearia Boa Esperança', 'Boa'), (7092, 'Supermercado São João', 'João') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social) VALUES (7091, 'Representações Araújo')"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
                 " (709001, 7090, '3.1', 'Juros'), (709002, 7090, '3.2', 'Multas'), (709003, 7090, '4.1', 'Descontos'),"
                 " (709004, 7090, '4.2', 'Abatimentos'), (709005, 7099, '9.9', 'De outra empresa')",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, rec_acrescimo1, rec_acrescimo2, rec_desconto1, rec_desconto2,"
                 " rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_acrescimo1_permite_valor,"
                 " rec_acrescimo2_permite_valor, rec_desconto1_permite_conta, rec_desconto2_permite_conta,"
                 " rec_desconto1_permite_valor, rec_desconto2_permite_valor)"
                 " VALUES (7090, 709001, 709002, 709003, 709004, 1, 1, 1, 1, 1, 1, 1, 1)",
                 "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES"
                 " (71, 'Cheque', 'C', 1), (72, 'Banco', 'B', 1), (73, 'Cancelamento', 'N', 1), (74, 'Folha', 'F', 1),"
                 " (75, 'A Vista', 'D', 1), (76, 'Conversão', 'V', 1), (77, 'Negada', 'D', 1), (78, 'Pagar', 'D', 0),"
                 " (79, 'Permuta', 'P', 1)",
                 "INSERT INTO kaldo_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (77, 'OUTRO')",
                 "INSERT INTO kaldo_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES"
                 " (75, 7092), (72, 7092)",
             })
            Run(Q(s));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7090)"));
    }
    // Tests that free the form and build another call this again. The global pointer has to be set
    // each time, or it would still name the freed form.
    TF_Recebimento_Titulo* CreateScreen() override {
        auto* f = CreateForm<TF_Recebimento_Titulo>(Application);
        F_Recebimento_Titulo = f;
        return f;
    }
    // The return object belongs to the test body and is already destroyed when this runs, so the
    // global pointer to it is cleared before the form is freed.
    void TearDown() override {
        F_DevolucaoMercadoria = nullptr;
        if (form) form->Free();
        form = nullptr;
        // The other suites of this binary share the database: this suite's rows go.
        if (db->InTransaction()) db->Rollback();
        // Rows that refer to others go before them: links before titles, the commitment before its
        // group, and the company last.
        for (const char* s : {
                 "DELETE FROM kaldo_fin.recebimento_fatura", "DELETE FROM kaldo_fin.work_recebimento_dados",
                 "DELETE FROM kaldo_fin.historico_cancelamento_receber",
                 "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 709000 AND 709999",
                 "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 709000 AND 709999",
                 "DELETE FROM kaldo_fin.tipo_baixa_usuario", "DELETE FROM kaldo_fin.tipo_baixa_especie_cobranca",
                 "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa BETWEEN 71 AND 79",
                 "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 709001 AND 709009",
                 "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7090",
                 "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 7090",
                 "DELETE FROM kaldo_ger.grupo_empenho WHERE codigo_grupo_empenho = 7090",
                 "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (7091, 7092)",
                 "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 7091",
                 "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7090",
                 "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 709501",
                 "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
                 "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7090",
                 "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7090"})
            Run(Q(s));
        ScreenTest::TearDown();
    }
    // A title of value `valor` due `dias` days from the server's today; `extra`
    // sets further columns ("multa = 2, mora_diaria = 0.5").
    void Titulo(int chave, double valor, int dias, const char* extra = "", int cliente = 7091) {
        // With key 709001 the number becomes T709001, as %1 is replaced in both places. The issue
        // date lies 60 days back, so a negative `dias` still falls after it. The amount is
        // formatted with a decimal point whatever the locale, as SQL needs. Charge kind 7091 is
        // one that no settlement kind bars.
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice, codigo_empenho,"
                           " id_especie_cobranca, data_emissao, data_vencimento) VALUES (%1, 'T%1', 7090, 7090, 7090, %4, %2,"
                           " 'D', 1, 7090, 7091, date_trunc('day', LOCALTIMESTAMP(0)) - interval '60 days',"
                           " date_trunc('day', LOCALTIMESTAMP(0)) + %3 * interval '1 day')")
                .arg(chave)
                .arg(valor, 0, 'f', 2)
                .arg(dias)
                .arg(cliente));
        // An update after the insert lets `extra` also replace columns already set above, such as
        // id_especie_cobranca = 7092 for a barred title.
        if (*extra)
            Run(QStringLiteral("UPDATE kaldo_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2").arg(Q(extra)).arg(chave));
    }
    // The text goes into the statement as it is. Flags set after the screen is open still count at
    // the next "&Baixar", as the overflow test shows.
    void Parametros(const char* sets) { Run(QStringLiteral("UPDATE kaldo_fin.parametros SET %1 WHERE codigo_empresa = 7090").arg(Q(sets))); }
    // Reads through the program's own connection, so it also sees rows of a transaction that is
    // still open, unlike OutraSessao. Fields are joined by "|" and rows by ";": two rows of two
    // fields read "a|b;c|d". A null reads "null", no rows give an empty string, and decimals have
    // a comma, as in "2,5".
    QString Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList linha;
            for (int i = 0; i < q->FieldCount(); ++i) linha << (q->Fields()[i]->IsNull() ? Q("null") : q->Fields()[i]->AsString());
            r << linha.join(u'|');
        }
        return r.join(u';');
    }
    void Mostra() { form->Show(); }
    // Sets the text and calls the exit handler itself, without moving the focus. Inside robot.Run
    // a refusal comes back as an aborted result instead of leaving the test as an exception.
    ActionResult Chave(int chave) {
        return ui.robot.Run(form->Edit1, [&] {
            form->Edit1->SetText(QString::number(chave));
            form->Edit1Exit(form->Edit1);
        });
    }
    // Works as Chave does, on the kind's edit. Success enables b_baixar; a refusal aborts and
    // leaves it disabled.
    ActionResult Tipo(int codigo) {
        return ui.robot.Run(form->Edit3, [&] {
            form->Edit3->SetText(QString::number(codigo));
            form->Edit3Exit(form->Edit3);
        });
    }
    // A closed query gives an empty list just as an open one without rows does, so tests that must
    // tell them apart ask Active(). The cursor ends on the first row, which is then the current
    // one for the next click.
    QStringList Lista() {
        QStringList r;
        TQuery* t = form->Q_Titulo_Aberto;
        if (!t->Active()) return r;
        for (t->First(); !t->Eof(); t->Next()) r << t->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        t->First();
        return r;
    }
    // `linha` counts from 0. Marks add up over several calls, and the cursor stays on the row just
    // marked; tests that need the current row to differ from the marks call First() afterwards.
    void Marca(int linha) {
        form->Q_Titulo_Aberto->First();
        form->Q_Titulo_Aberto->MoveBy(linha);
        form->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
    }
    // "&Baixar" of a cash kind: the line dialog runs `script`; returns how the click ended.
    ActionResult BaixaComDialogo(int tipo, const std::function<void(Detalhe&)>& script) {
        // The kind is looked up first because that is what enables the button, and the dialog is
        // announced before the click that opens it.
        EXPECT_TRUE(Tipo(tipo).Ok());
        ui.ExpectModal<Detalhe>([&](Detalhe& d) { script(d); });
        return ui.robot.Click(form->b_baixar);
    }
    // The dialog edits this same dataset of the form, so what a test writes here is what the
    // dialog checks and saves.
    TDataSet* W() { return form->Q_Recebimento_Titulo; }
    // A dataset takes values only while it is being edited, and Edit is needed just once. The
    // direct FieldByName writes in the tests rely on a Campo call before them.
    void Campo(const char* c, double v) {
        if (W()->State() == dsBrowse) W()->Edit();
        W()->FieldByName(Q(c))->SetAsFloat(v);
    }
    // The first three parts are key, gross and net, which several tests cut out with section().
    // The work table shows each session its own rows, so nothing here needs a filter.
    QString Trabalho() {
        return Valor(Q("SELECT sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,"
                       " conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2 FROM kaldo_fin.work_recebimento"
                       " ORDER BY sequencial_titulo_receber"));
    }
    // Ordered by the posting sequence, that is, in the order the rows were written.
    QString Faturas() {
        return Valor(Q("SELECT sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, desconto1, conta_acrescimo1"
                       " FROM kaldo_fin.recebimento_fatura ORDER BY sequencial_recebimento_fatura"));
    }
};

// ====================================================================== work rows

TEST_F(LiquidacaoTest, WorkRowDefaultsFollowTheTitleTheBaseDateAndTheParameterFlags) {
    struct Caso {
        const char* nome;
        double valor;
        int dias;             // due date from today
        const char* titulo;   // further title columns
        const char* flags;    // the parameters' flags
        const char* esperado; // key|gross|net|a1|a2|d1|d2|accounts
    };
    // In the fine case the title of 100 is 5 days late: 2 percent is 2 and 5 days at 0.5 are 2.5,
    // so addition 1 is 4.5 and addition 2, with the fine alone, is 2. The net is 104.5: addition 2
    // does not enter it. Likewise a dated discount leaves the net at 100, and an abatement of 10
    // lowers it once to 90, even when it is in both discounts. An amount of 0 gets no account. The
    // 1 percent of 333.33 is 3.3333, kept as 3.33.
    const Caso casos[] = {
        {"discount on its date", 100, 5, "desconto = 2.5, data_desconto = date_trunc('day', LOCALTIMESTAMP(0))",
         "rec_desconto1_desconto_ate = 1, rec_desconto2_desconto_ate = 0",
         "709001|100|100|0|0|2,5|0|null|null|709003|null"},
        {"discount the day after its date", 100, 5,
         "desconto = 2.5, data_desconto = date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'",
         "rec_desconto1_desconto_ate = 1", "709001|100|100|0|0|0|0|null|null|null|null"},
        {"no discount date", 100, 5, "desconto = 2.5", "rec_desconto1_desconto_ate = 1",
         "709001|100|100|0|0|0|0|null|null|null|null"},
        {"due today: no fine nor interest", 100, 0, "multa = 2, mora_diaria = 1",
         "rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 1",
         "709001|100|100|0|0|0|0|null|null|null|null"},
        {"the fine in both additions", 100, -5, "multa = 2, mora_diaria = 0.5",
         "rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 1, rec_acrescimo2_mora = 0",
         "709001|100|104,5|4,5|2|0|0|709001|709002|null|null"},
        {"333.33 at 1 percent", 333.33, 5, "desconto = 1, data_desconto = date_trunc('day', LOCALTIMESTAMP(0))",
         "rec_desconto2_desconto_ate = 1", "709001|333,33|333,33|0|0|0|3,33|null|null|null|709004"},
        {"the abatement into both discounts", 100, 5, "abatimento = 10",
         "rec_desconto1_abatimento = 1, rec_desconto2_abatimento = 1", "709001|100|90|0|0|10|10|null|null|709003|709004"},
        {"the abatement by its flag only", 100, 5, "abatimento = 10", "rec_desconto2_abatimento = 1",
         "709001|100|90|0|0|0|10|null|null|null|709004"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case uses the same key again, so the title of the case before has to go first.
        Run(Q("DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 709001"));
        // Every flag returns to 0, so that a case turns on just the ones it names and inherits
        // none.
        Run(Q("UPDATE kaldo_fin.parametros SET rec_acrescimo1_multa = 0, rec_acrescimo1_mora = 0, rec_acrescimo2_multa = 0,"
              " rec_acrescimo2_mora = 0, rec_desconto1_desconto_ate = 0, rec_desconto2_desconto_ate = 0,"
              " rec_desconto1_abatimento = 0, rec_desconto2_abatimento = 0 WHERE codigo_empresa = 7090"));
        Titulo(709001, c.valor, c.dias, c.titulo);
        Parametros(c.flags);
        // Keys add up in an open screen; a new form starts each case with an empty list.
        form->Free();
        form = CreateScreen();
        Mostra();
        ASSERT_TRUE(Chave(709001).Ok());
        QString linha;
        EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                        // Read while the dialog is still open, so it is the row as "&Baixar" built
                        // it. Closing without saving must then leave no invoice row.
                        linha = Trabalho();
                        ui.robot.CloseWindow(&d);
                    }).Ok());
        EXPECT_EQ(linha, Q(c.esperado));
        EXPECT_EQ(Faturas(), QString());
        EXPECT_TRUE(ui.Done());
    }
}

// ====================================================================== gathering

TEST_F(LiquidacaoTest, KeysAccumulateAndAChangeOfCriterionStartsAnEmptyList) {
    Titulo(709001, 100, 5);
    Titulo(709002, 200, 6);
    Titulo(709003, 300, 7);
    Mostra();
    // The keys are entered in the opposite order to the one expected, so the list must sort for
    // itself.
    ASSERT_TRUE(Chave(709002).Ok());
    ASSERT_TRUE(Chave(709001).Ok());
    EXPECT_EQ(Lista(), (QStringList{Q("709001"), Q("709002")}));
    EXPECT_TRUE(form->b_detalhes->Enabled());
    ui.robot.Select(form->ComboBox1, 1);
    EXPECT_FALSE(form->Q_Titulo_Aberto->Active());
    EXPECT_FALSE(form->b_detalhes->Enabled());
    EXPECT_TRUE(form->Edit4->Visible());
    EXPECT_FALSE(form->Edit1->Visible());
    // Going back to the first criterion does not bring the old keys back: 709003 stands alone in
    // the list.
    ui.robot.Select(form->ComboBox1, 0);
    ASSERT_TRUE(Chave(709003).Ok());
    EXPECT_EQ(Lista(), QStringList{Q("709003")});
}

TEST_F(LiquidacaoTest, TheThreeLookUpsRefuseWithTheirOwnMessages) {
    Titulo(709001, 100, 5, "numero_titulo_banco = '5550001'");
    Titulo(709002, 100, 5, "data_baixa = LOCALTIMESTAMP(0), numero_titulo_banco = '5550002'");
    Mostra();
    // The messages of the first two look-ups are almost alike: this one has a blank before the
    // exclamation mark, the one for the title's number has none.
    ui.ExpectMessage(mtError, Q("Título receber inexistente nesta empresa ou já liquidado !"));
    EXPECT_TRUE(Chave(709002).Aborted());
    // A refused key stays in its edit (leaving it would look it up again).
    EXPECT_EQ(form->Edit1->Text(), Q("709002"));
    // Emptied before the criterion changes, so the refused key is not looked up a second time.
    form->Edit1->SetText(QString());
    ui.robot.Select(form->ComboBox1, 1);
    ui.ExpectMessage(mtError, Q("Título receber inexistente nesta empresa ou já liquidado!"));
    EXPECT_TRUE(ui.robot.Run(form->Edit4, [&] {
                    form->Edit4->SetText(Q(" T709002 "));
                    form->Edit4Exit(form->Edit4);
                }).Aborted());
    // The same blanks around an open title's number are accepted, which proves that the refusal
    // above came from the settlement and not from the blanks.
    ASSERT_TRUE(ui.robot.Run(form->Edit4, [&] {
                    form->Edit4->SetText(Q(" T709001 "));
                    form->Edit4Exit(form->Edit4);
                }).Ok());
    EXPECT_EQ(Lista(), QStringList{Q("709001")});
    // The bank number finds settled titles too; the list shows open ones only.
    ui.robot.Select(form->ComboBox1, 4);
    ui.ExpectMessage(mtError, Q("Título receber inexistente nesta empresa!"));
    EXPECT_TRUE(ui.robot.Run(form->Edit4, [&] {
                    form->Edit4->SetText(Q("5559999"));
                    form->Edit4Exit(form->Edit4);
                }).Aborted());
    ASSERT_TRUE(ui.robot.Run(form->Edit4, [&] {
                    // 709002 is settled, so the look-up succeeds while the list stays empty.
                    form->Edit4->SetText(Q("5550002"));
                    form->Edit4Exit(form->Edit4);
                }).Ok());
    EXPECT_EQ(Lista(), QStringList());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, ClientCriterionMonthZeroListsEveryMonthAndCodeZeroNothing) {
    Titulo(709001, 100, 0, "", 7092);
    // Forty days ahead is past the end of any current month, so this title drops out once the
    // month is given.
    Titulo(709002, 100, 40, "", 7092);
    Titulo(709003, 100, 0, "", 7091);
    Mostra();
    ui.robot.Select(form->ComboBox1, 2);
    EXPECT_TRUE(form->Edit2->Visible());
    // The button is moved to suit each criterion; the period criterion puts it at 461.
    EXPECT_EQ(form->b_executa->Left(), 238);
    EXPECT_EQ(form->b_executa->Top(), 97);
    form->Edit2->SetText(Q("7092"));
    form->Edit2Exit(form->Edit2);
    EXPECT_EQ(form->Label2->Caption(), Q("Supermercado São João"));
    form->Edit_Mes->SetText(Q("0"));
    ASSERT_TRUE(ui.robot.Click(form->b_executa).Ok());
    EXPECT_EQ(Lista(), (QStringList{Q("709001"), Q("709002")}));
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    form->Edit_Mes->SetText(QString::number(mes));
    ASSERT_TRUE(ui.robot.Click(form->b_executa).Ok());
    EXPECT_EQ(Lista(), QStringList{Q("709001")});
    form->Edit2->SetText(Q("0"));
    ASSERT_TRUE(ui.robot.Click(form->b_executa).Ok());
    // With client code 0 the query is not opened at all, which differs from an open query without
    // rows.
    EXPECT_FALSE(form->Q_Titulo_Aberto->Active());
}

TEST_F(LiquidacaoTest, PeriodStartAfterItsEndIsRefused) {
    Titulo(709001, 100, 3);
    Mostra();
    ui.robot.Select(form->ComboBox1, 3);
    EXPECT_EQ(form->b_executa->Left(), 461);
    // An empty edit reads as no date (0): only an end before the start stops the query.
    struct Caso {
        const char* nome;
        double inicial, final;
        bool recusa;
    };
    // An empty date counts as 0. Both empty compares 0 with 0 and passes, no start compares 0 with
    // a later date and passes, but no end sets today against 0, so the start is the later one and
    // is refused.
    for (const Caso& c : {Caso{"both empty", 0, 0, false}, Caso{"no start", 0, Date() + 10.0, false},
                          Caso{"no end", Date(), 0, true}}) {
        SCOPED_TRACE(c.nome);
        form->DateEdit1->SetDate(c.inicial);
        form->DateEdit2->SetDate(c.final);
        if (c.recusa) ui.ExpectMessage(mtError, Q("Data Inicial não pode ser maior que Data Final !"));
        const ActionResult r = ui.robot.Click(form->b_executa);
        EXPECT_EQ(r.Aborted(), c.recusa);
        EXPECT_EQ(form->Q_Titulo_Aberto->Active(), !c.recusa);
        // A refusal also empties the start date, so it has to be entered again before the next
        // try.
        if (c.recusa) {
            EXPECT_TRUE(form->DateEdit1->IsEmpty());
        }
        // Closed between cases, so that Active() in the next one reflects its own click.
        form->Q_Titulo_Aberto->Close();
    }
    form->DateEdit1->SetDate(Date() + 10.0);
    form->DateEdit2->SetDate(Date());
    ui.ExpectMessage(mtError, Q("Data Inicial não pode ser maior que Data Final !"));
    EXPECT_TRUE(ui.robot.Click(form->b_executa).Aborted());
    EXPECT_TRUE(form->DateEdit1->IsEmpty());
    form->DateEdit1->SetDate(Date());
    form->DateEdit2->SetDate(Date() + 10.0);
    ASSERT_TRUE(ui.robot.Click(form->b_executa).Ok());
    EXPECT_EQ(Lista(), QStringList{Q("709001")});
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, SeveralTitleKindsTakeTheCurrentRowWithTheMarksByKeyButOnlyTheMarksByPeriod) {
    // A conversion must be of one client: the refusal shows which rows went in.
    Titulo(709001, 100, 3, "", 7091);
    Titulo(709002, 200, 4, "", 7092);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    ASSERT_TRUE(Chave(709002).Ok());
    ASSERT_TRUE(Tipo(76).Ok());
    EXPECT_TRUE(form->DBGrid3->Options().Contains(dgMultiSelect));
    // The mark is on the second row and the cursor then goes to the first, so it shows whether the
    // current row joins in. By key both titles reach the work table; by period just the marked one
    // does.
    Marca(1);
    form->Q_Titulo_Aberto->First();
    ui.ExpectMessage(mtError, Q("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Aborted());
    // The refusal comes after the work rows are written and leaves them there, which is what lets
    // the test see which titles were taken.
    EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY sequencial_titulo_receber)"
                      " FROM kaldo_fin.work_recebimento")),
              Q("709001,709002"));

    ui.robot.Select(form->ComboBox1, 3);
    form->DateEdit1->SetDate(Date());
    form->DateEdit2->SetDate(Date() + 10.0);
    ASSERT_TRUE(ui.robot.Click(form->b_executa).Ok());
    // The kind is looked up again after the new query, and the row marked after that, because
    // picking a kind can clear the marks.
    ASSERT_TRUE(Tipo(76).Ok());
    Marca(1);
    form->Q_Titulo_Aberto->First();
    // One client's marked row alone goes to the conversion screen.
    ui.ExpectModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
        TDataSet* w = form->Q_Recebimento_Titulo;
        EXPECT_EQ(w->RecordCount(), 1);
        EXPECT_EQ(w->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString(), Q("709002"));
        EXPECT_TRUE(c.Q_Titulo_Destino->Active());
        EXPECT_TRUE(c.Q_Titulo_Destino->IsEmpty());
        EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Ok());
    EXPECT_EQ(Lista(), (QStringList{Q("709001"), Q("709002")}));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== "&Baixar" refusals

TEST_F(LiquidacaoTest, BaixarRefusesKindsThatMayNotSettle) {
    Titulo(709001, 100, 3);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    // The text is set without the exit handler and the button enabled by hand. This skips the
    // look-up and reaches the check made by the click itself, which also disables the button
    // again.
    form->Edit3->SetText(Q("0"));
    form->b_baixar->SetEnabled(true);
    ui.ExpectMessage(mtInformation, Q("Tipo de baixa inválida !"));
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Aborted());
    EXPECT_FALSE(form->b_baixar->Enabled());
    ui.ExpectMessage(mtInformation,
                     Q("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                       "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."));
    // Kind 79 exists and is a receivables kind, but its type P is none of those the message names,
    // so the look-up itself refuses it.
    EXPECT_TRUE(Tipo(79).Aborted());
    EXPECT_FALSE(form->b_baixar->Enabled());
    // Denied to this user, and not a receivables kind: no message, no button.
    for (int codigo : {77, 78}) {
        // An allowed kind first turns the button on; otherwise finding it disabled afterwards
        // would prove nothing.
        ASSERT_TRUE(Tipo(75).Ok());
        EXPECT_TRUE(form->b_baixar->Enabled());
        EXPECT_TRUE(Tipo(codigo).Aborted());
        EXPECT_FALSE(form->b_baixar->Enabled()) << codigo;
    }
    // The same user listed: allowed.
    Run(Q("INSERT INTO kaldo_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (77, upper(session_user))"));
    // A kind with no entry in tipo_baixa_usuario is open to everyone, as 75 is. Once a kind has
    // entries the user must be among them, so adding this one makes 77 usable.
    EXPECT_TRUE(Tipo(77).Ok());
    EXPECT_EQ(form->Label4->Caption(), Q("Negada"));
    EXPECT_EQ(Trabalho(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, TheBarredPairNamesTheMarkedTitlesAndOneTitleKindsCheckNone) {
    // Charge kind 7092 is barred for both 75 and 72. The third title keeps 7091 and must not be
    // named in the message.
    Titulo(709001, 100, 3, "id_especie_cobranca = 7092");
    Titulo(709002, 100, 4, "id_especie_cobranca = 7092");
    Titulo(709003, 100, 5);
    Mostra();
    for (int k : {709001, 709002, 709003}) ASSERT_TRUE(Chave(k).Ok());
    // A cash kind turns marking off, which clears the marks: its check sees no
    // title, so the barred current row goes on to the line dialog.
    Marca(0);
    ASSERT_TRUE(Tipo(75).Ok());
    EXPECT_EQ(form->DBGrid3->SelectedRows()->Count(), 0);
    form->Q_Titulo_Aberto->First();
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        EXPECT_EQ(Trabalho().section(u'|', 0, 0), Q("709001"));
        ui.robot.CloseWindow(&d);
    });
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Ok());
    EXPECT_EQ(Faturas(), QString());
    ASSERT_TRUE(Tipo(72).Ok());
    // The marks are set after the kind, since the kind decides whether the grid takes several
    // marks.
    Marca(0);
    Marca(1);
    Marca(2);
    ui.ExpectMessage(mtInformation,
                     Q("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): T709001, "
                       "T709002!"));
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Aborted());
    // The check comes to nothing stored: not even the allowed third title is left in the work
    // table.
    EXPECT_EQ(Trabalho(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, BaixarWithoutParametersOrWithAnAdditionPastItsColumnStoresNothing) {
    // The fine is a percentage, so 1234567 percent of 100 gives 1234567, which is too large for
    // the column.
    Titulo(709001, 100, -3, "multa = 1234567");
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    ASSERT_TRUE(Tipo(75).Ok());
    // Seven integer digits in addition 1: the database refuses the row.
    Parametros("rec_acrescimo1_multa = 1");
    ui.ExpectMessageBox(Q("numeric field overflow."), QString());
    const ActionResult r = ui.robot.Click(form->b_baixar);
    // Failed and not Aborted: the database's error ended the click, not a refusal by the screen.
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(Trabalho(), QString());
    EXPECT_EQ(Faturas(), QString());
    // Without a parameters row the screen stops with its own warning and again writes no work row.
    Run(Q("DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7090"));
    ui.ExpectMessage(mtWarning, Q("Atenção! É preciso configurar a tabela de parâmetros financeiros!"));
    EXPECT_TRUE(ui.robot.Click(form->b_baixar).Aborted());
    EXPECT_EQ(Trabalho(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, AnotherSessionsWorkRowsOutliveThisSessionsCreationAndBaixar) {
    PGconn* outra = kaldo::test::Connect();
    // Outside a transaction block the statement commits at once. The row is still invisible to
    // this session, so it is the table that separates the sessions and not a pending transaction.
    PQclear(PQexec(outra, "INSERT INTO kaldo_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre,"
                          " sequencial_titulo_receber, valor_bruto) VALUES (1, 1, 709099, 10)"));
    // The count has to run on the same second connection, because no other one sees that row.
    auto contaOutra = [&] {
        PGresult* r = PQexec(outra, "SELECT count(*) FROM kaldo_fin.work_recebimento");
        const std::string n = PQgetvalue(r, 0, 0);
        PQclear(r);
        return n;
    };
    EXPECT_EQ(Trabalho(), QString());
    Titulo(709001, 100, 3);
    // A second form is created while the other session's row exists, so that both the creation and
    // the later "&Baixar" are checked for leaving it alone.
    form->Free();
    form = CreateScreen();
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                    EXPECT_EQ(Trabalho().section(u'|', 0, 1), Q("709001|100"));
                    ui.robot.CloseWindow(&d);
                }).Ok());
    EXPECT_EQ(contaOutra(), "1");
    PQfinish(outra);
}

// ====================================================================== the line dialog

TEST_F(LiquidacaoTest, TheLineDialogDerivesNetOrGrossAndItsSavePostsTheInvoiceRow) {
    Titulo(709001, 100, 3);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                    EXPECT_TRUE(d.AdrockDBDateTimeEdit1->Enabled());
                    EXPECT_TRUE(d.DBEdit1->Enabled());
                    EXPECT_FALSE(d.DBEdit6->Enabled());
                    // Amounts of 0 were stored without their accounts.
                    EXPECT_EQ(d.DBEdit11->Text(), QString());
                    // The net follows from the gross: 100 + 2 - 0.5 = 101.5. The values go
                    // straight into the dataset, so the recalculation is called by hand.
                    Campo("ACRESCIMO1", 2);
                    W()->FieldByName(Q("CONTA_CA1"))->SetAsString(Q("3.1"));
                    Campo("DESCONTO1", 0.5);
                    W()->FieldByName(Q("CONTA_CD1"))->SetAsString(Q("4.1"));
                    d.ContaExit(d.DBEdit11);
                    d.Atualiza_Valor();
                    EXPECT_DOUBLE_EQ(W()->FieldByName(Q("VALOR_LIQUIDO"))->AsFloat(), 101.5);
                    // One of the two amounts is typed and the other derived; the radio button
                    // swaps which edit is enabled.
                    ui.robot.Click(d.Radio_Liquido);
                    EXPECT_FALSE(d.DBEdit1->Enabled());
                    EXPECT_TRUE(d.DBEdit6->Enabled());
                    // Now the gross follows from the net: 90 - 2 + 0.5 = 88.5.
                    Campo("VALOR_LIQUIDO", 90);
                    d.Atualiza_Valor();
                    EXPECT_DOUBLE_EQ(W()->FieldByName(Q("VALOR_BRUTO"))->AsFloat(), 88.5);
                    EXPECT_EQ(d.Label22->Caption(), Q("Juros"));
                    // An account of a company that is no parent of the local one has no description.
                    W()->FieldByName(Q("CONTA_CA2"))->SetAsString(Q("9.9"));
                    d.ContaExit(d.DBEdit12);
                    EXPECT_EQ(d.Label1->Caption(), QString());
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    // The typed account "3.1" is stored as its key, 709001.
    EXPECT_EQ(Faturas(), Q("709001|88,5|90|2|0,5|709001"));
    // A partial settlement: open, with what was received so far.
    EXPECT_EQ(Valor(Q("SELECT valor_recebido, data_baixa FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 709001")),
              Q("90|null"));
    // The title is worth 100 and 90 was received, so it stays open and in the list.
    EXPECT_EQ(Lista(), QStringList{Q("709001")});
    // The work dataset has its design text back.
    EXPECT_FALSE(form->Q_Recebimento_Titulo->SQL().Text().contains(Q("ANY(:chaves)")));
}

TEST_F(LiquidacaoTest, EachPositiveAmountNeedsItsAccountAndZeroOrNegativeNone) {
    Titulo(709001, 100, 3);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    struct Caso {
        const char* valor;
        const char* conta;
        const char* mensagem;
    };
    const Caso casos[] = {{"ACRESCIMO1", "CONTA_CA1", "Falta Conta Acréscimo 1 !"},
                          {"ACRESCIMO2", "CONTA_CA2", "Falta Conta Acréscimo 2 !"},
                          {"DESCONTO1", "CONTA_CD1", "Falta Conta Desconto 1 !"},
                          {"DESCONTO2", "CONTA_CD2", "Falta Conta Desconto 2 !"}};
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                    for (const Caso& c : casos) {
                        SCOPED_TRACE(c.mensagem);
                        Campo(c.valor, 1);
                        // The account is cleared while the amount is 1, so that the message can
                        // come only from this pair.
                        W()->FieldByName(Q(c.conta))->Clear();
                        ui.ExpectMessage(mtError, Q(c.mensagem));
                        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
                        EXPECT_TRUE(d.Visible());
                        // The amount is made harmless before the next case: 0 for the two
                        // additions, whose names begin with A, and -1 for the two discounts. The
                        // final save therefore shows that neither 0 nor a negative amount asks for
                        // an account.
                        Campo(c.valor, c.valor[0] == 'A' ? 0 : -1);
                    }
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    EXPECT_EQ(Valor(Q("SELECT valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_desconto1"
                      " FROM kaldo_fin.recebimento_fatura")),
              Q("100|0|0|-1|-1|null|null"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, LeavingAndSavingAtTheQuestionStoresTheLineButNoInvoiceRow) {
    Titulo(709001, 100, 3);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    long long tag = -1;
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                    Campo("VALOR_BRUTO", 50);
                    ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrYes);
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                    // Read inside the script, as the dialog belongs to the click and may not be
                    // there afterwards. B_Grava sets the tag to 1; leaving through B_Sair keeps 0
                    // even when the line is saved, and the form then posts nothing.
                    tag = d.Tag();
                }).Ok());
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(Faturas(), QString());
    // The line itself was stored: the net followed the typed gross of 50, and the row remains in
    // the work table.
    EXPECT_EQ(Trabalho().section(u'|', 0, 2), Q("709001|50|50"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoTest, ASettledTitleLeavesTheListAndDetailsShowAnotherReadOnly) {
    Titulo(709001, 100, 3);
    Titulo(709002, 200, 4);
    Mostra();
    ASSERT_TRUE(Chave(709001).Ok());
    ASSERT_TRUE(Chave(709002).Ok());
    EXPECT_TRUE(BaixaComDialogo(73, [&](Detalhe& d) { EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok()); }).Ok());
    EXPECT_EQ(Lista(), QStringList{Q("709002")});
    // The comparison with the user comes back as "True", the text the field gives for a boolean.
    // The whole 100 was received, so the title has its settlement date.
    EXPECT_EQ(Valor(Q("SELECT codigo_tipo_baixa, usuario_baixa = upper(session_user), valor_recebido FROM kaldo_fin.titulo_receber"
                      " WHERE sequencial_titulo_receber = 709001 AND data_baixa = date_trunc('day', LOCALTIMESTAMP(0))")),
              Q("73|True|100"));
    // Undoing the row reopens the title and leaves a line in the cancellation history.
    Run(Q("DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 709001"));
    // The row was deleted by plain SQL and not through the screen, so it is the database that
    // clears the date, kind and user and takes the received amount back to 0.
    EXPECT_EQ(Valor(Q("SELECT data_baixa, codigo_tipo_baixa, usuario_baixa, valor_recebido FROM kaldo_fin.titulo_receber"
                      " WHERE sequencial_titulo_receber = 709001")),
              Q("null|null|null|0"));
    EXPECT_EQ(Valor(Q("SELECT valor FROM kaldo_fin.v_cancelamento_tit_receber WHERE sequencial_titulo_receber = 709001")), Q("100"));

    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        // 709001 has left the list, so the current row that the details button opens is 709002.
        EXPECT_EQ(e.MainTable->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsFloat(), 709002);
        // Read-only can show in several ways: saving disabled, the edit disabled, or the edit
        // read-only. The test accepts any one of them and refuses just a screen where all three
        // would allow a change.
        EXPECT_FALSE(e.B_Grava->Enabled() && e.DBEdit1->Enabled() && !e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.B_Sair->Enabled());
        ui.robot.Click(e.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(form->b_detalhes).Ok());
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== return mode

class LiquidacaoDevolucaoTest : public LiquidacaoTest {
protected:
    // The note ties client 7092 to order 709601. Devolucao looks it up by its key, so this must
    // run first; a key without a note makes the constructor throw.
    void Nota() {
        Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 709501"));
        Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
              " sequencial_pedido) VALUES (709501, 501, 7090, 7092, 709601)"));
    }
    // The global pointer does not own the object. The caller has to keep the returned pointer for
    // as long as the screen is in return mode.
    std::unique_ptr<TDevolucaoHospedeiro> Devolucao(int tipo, int abrangencia) {
        auto d = std::make_unique<TDevolucaoHospedeiro>(nullptr, 709501, tipo, abrangencia, false);
        F_DevolucaoMercadoria = d.get();
        return d;
    }
};

TEST_F(LiquidacaoDevolucaoTest, WholeReturnModeComesOnlyFromKindsZeroAndOneWithExtentOne) {
    Nota();
    // All 18 pairs of nine kinds and two extents are tried; the two that count as a whole return
    // are (0, 1) and (1, 1).
    for (int tipo = 0; tipo <= 8; ++tipo)
        for (int abrangencia = 0; abrangencia <= 1; ++abrangencia) {
            auto d = Devolucao(tipo, abrangencia);
            EXPECT_EQ(DevolucaoIntegral(*d), (tipo == 0 || tipo == 1) && abrangencia == 1) << tipo << " " << abrangencia;
        }
    auto d = Devolucao(0, 0);
    EXPECT_EQ(d->Cliente(), 7092);
    EXPECT_EQ(d->PedidoDevolvido(), 709601);
    EXPECT_EQ(d->Empresa(), 7090);
    EXPECT_TRUE(d->Q_WorkItemPedido()->Active());
    EXPECT_THROW(TDevolucaoHospedeiro(nullptr, 709599, 0, 0, false), Exception);
}

TEST_F(LiquidacaoDevolucaoTest, BothOpenTitleStatementsRunWithTheScreensConditions) {
    Nota();
    Titulo(709001, 100, -2, "multa = 2", 7092);
    Titulo(709002, 100, 40, "", 7092);
    Titulo(709003, 100, 0, "", 7091);
    // The order's titles are those its links name (one by the order, one by its note), each once.
    Run(Q("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, "
          "sequencial_nota_saida) VALUES (709001, 709601, NULL), (709001, 709601, 709501), (709002, 709602, NULL)"));
    auto d = Devolucao(0, 0);
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(Q("Data_Base"));
    q->SQL().SetText(d->SqlTitulosAbertosInstrucao());
    q->ParamByName(Q("SEQUENCIAL_PEDIDO")).SetAsFloat(709601);
    q->Open();
    // Title 709001 has two links to the order and must still come once; 709002 is linked to
    // another order and stays out.
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsFloat(), 709001);
    // In return mode the screen lists the client's titles of every company it may see.
    form->PreparaDevolucao(*d);
    // The mode is prepared before the form is shown, and the list is filled without a key or a
    // click on b_executa.
    EXPECT_TRUE(form->devolucao);
    EXPECT_FALSE(form->devolucao_integral);
    Mostra();
    EXPECT_EQ(Lista(), (QStringList{Q("709001"), Q("709002")}));
    EXPECT_EQ(form->Label2->Caption(), Q("Supermercado São João"));
    // The criteria are locked, so the user cannot leave the list of the client the return belongs
    // to.
    for (TWinControl* c : std::initializer_list<TWinControl*>{form->DBLookupComboBox1, form->DBLookupComboBox3, form->DataBase,
                                                              form->ComboBox1, form->Edit2, form->Edit_Mes, form->b_cliente})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    TQuery* t = form->Q_Titulo_Aberto;
    t->First();
    EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR_MULTA"))->AsFloat(), 2);
    // The fine of 2 percent on 100 gives 2, so the updated value is 102, with 2 days of delay. The
    // second title is due in 40 days and counts 0 days, not a negative number.
    EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR_ATUALIZADO"))->AsFloat(), 102);
    EXPECT_EQ(t->FieldByName(Q("DIAS_ATRASO"))->AsInteger(), 2);
    t->Next();
    EXPECT_EQ(t->FieldByName(Q("DIAS_ATRASO"))->AsInteger(), 0);
}

TEST_F(LiquidacaoDevolucaoTest, ATypedPartialGrossJoinsTheCallersTransactionAndItsRollbackLeavesNothing) {
    Nota();
    Titulo(709001, 100, 3, "", 7092);
    auto d = Devolucao(0, 0);
    // The transaction is opened by the caller before the screen is prepared, and the caller ends
    // it. A save in return mode must join it and not commit.
    db->StartTransaction();
    form->PreparaDevolucao(*d);
    Mostra();
    ASSERT_EQ(Lista(), QStringList{Q("709001")});
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& dlg) {
                    Campo("VALOR_BRUTO", 40);
                    EXPECT_TRUE(ui.robot.Click(dlg.B_Grava).Ok());
                    EXPECT_EQ(dlg.Tag(), 1);
                }).Ok());
    EXPECT_TRUE(db->InTransaction());
    // The two connections tell the states apart: this one sees the posted row, the other still
    // counts 0, so the save was made but not committed.
    EXPECT_EQ(Faturas(), Q("709001|40|40|0|0|null"));
    EXPECT_EQ(OutraSessao("SELECT count(*) FROM kaldo_fin.recebimento_fatura"), "0");
    db->Rollback();
    EXPECT_EQ(Faturas(), QString());
    // The work row was written inside the same transaction, so the rollback removes it as well.
    EXPECT_EQ(Trabalho(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidacaoDevolucaoTest, AWholeReturnWritesAZeroRowWithNullAccounts) {
    Nota();
    // Outside a whole return these settings would give a fine of 2 and a discount of 5. Here every
    // amount must be 0 in spite of them, and an amount of 0 carries no account.
    Titulo(709001, 100, -3, "multa = 2, abatimento = 5", 7092);
    Parametros("rec_acrescimo1_multa = 1, rec_desconto1_abatimento = 1");
    auto d = Devolucao(1, 1);
    db->StartTransaction();
    form->PreparaDevolucao(*d);
    EXPECT_TRUE(form->devolucao_integral);
    Mostra();
    QString linha;
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& dlg) {
                    linha = Trabalho();
                    EXPECT_TRUE(ui.robot.Click(dlg.B_Grava).Ok());
                }).Ok());
    // The zeros are there as soon as the dialog opens, before anything is saved; the posted row
    // below repeats them.
    EXPECT_EQ(linha, Q("709001|0|0|0|0|0|0|null|null|null|null"));
    EXPECT_EQ(Faturas(), Q("709001|0|0|0|0|null"));
    db->Rollback();
}

// ====================================================================== kaldo-host's entry

TEST_F(LiquidacaoDevolucaoTest, TheHostKitOpensTheScreenPlainOrInReturnModeOnANote) {
    Nota();
    Titulo(709001, 100, 3, "", 7092);
    Titulo(709002, 100, 3, "", 7091);
    ui.ExpectModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& f) {
        EXPECT_EQ(F_Recebimento_Titulo, &f);
        EXPECT_FALSE(f.devolucao);
        EXPECT_EQ(f.EmpresaLocal(), 7090);
        EXPECT_TRUE(f.Edit1->Visible());
        ui.robot.Click(f.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("liquidacao", ""), 0);
    // The second argument is the note's key. The screen then opens for the note's client 7092 and
    // lists that client's single title; 709002 belongs to 7091.
    ui.ExpectModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& f) {
        EXPECT_TRUE(f.devolucao);
        EXPECT_FALSE(f.devolucao_integral);
        EXPECT_EQ(f.Edit2->Text(), Q("7092"));
        EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 1);
        ui.robot.Click(f.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("liquidacao", "709501"), 0);
    // After the call neither the global pointer nor the transaction may remain, or the next screen
    // would start in return mode or inside old work.
    EXPECT_EQ(F_DevolucaoMercadoria, nullptr);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(kaldo_kit_tela("liquidacao", "x"), 2);  // an argument the screen does not take
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== pictures

TEST_F(LiquidacaoTest, ScreenshotsOfTheOpenTitlesWithMarksAndOfTheLineDialog) {
    Titulo(709001, 1500, -20, "multa = 2, mora_diaria = 0.5");
    Titulo(709002, 1000, 10, "desconto = 2.5, data_desconto = date_trunc('day', LOCALTIMESTAMP(0))");
    Titulo(709003, 800, 5, "abatimento = 10", 7092);
    Parametros("rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_desconto_ate = 1, rec_desconto2_abatimento = 1");
    Mostra();
    for (int k : {709001, 709002, 709003}) ASSERT_TRUE(Chave(k).Ok());
    ASSERT_TRUE(Tipo(72).Ok());
    Marca(0);
    Marca(2);
    form->Q_Titulo_Aberto->First();
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("liquidacao.png"));
    EXPECT_EQ(form->Label4->Caption(), Q("Banco"));
    // Changing from 72 to the cash kind turns marking off, so the dialog works on the current row
    // alone.
    ASSERT_TRUE(Tipo(75).Ok());
    EXPECT_TRUE(BaixaComDialogo(75, [&](Detalhe& d) {
                    kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("liquidacao_detalhe.png"));
                    // The title of 1500 is 20 days late: 2 percent is 30 and 20 days at 0.5 are
                    // 10, together 40. The daily interest is therefore an amount and not a
                    // percentage.
                    EXPECT_EQ(W()->FieldByName(Q("ACRESCIMO1"))->DisplayText(), Q("40,00"));
                    ui.robot.CloseWindow(&d);
                }).Ok());
}

} // namespace
