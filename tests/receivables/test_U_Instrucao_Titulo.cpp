// The collection-instructions screen and its detail dialog on the stand-in
// database: the cent rounding, adding lines for one and many titles, the
// complement checks, the pending list against the title search, the
// species-change refusals, the confirmation in both modes (with its rollback,
// the return relations and the penalty update) and the closing check of
// return mode.
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

// The host kit's screen entry (library/KitHospedeiro.cpp).
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

// Decodes a UTF-8 literal, so accented captions and messages compare equal to the text the screen
// shows.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Runs one statement on a connection of its own and returns the first column of the first row.
// Being another session, it sees only committed data, which is what the rollback and confirmation
// tests need. A failed statement or an empty result gives "<error>", a NULL gives an empty string.
std::string OutraSessao(const char* sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql);
    // The value is copied into a std::string here because PQgetvalue points into the result, which
    // PQclear frees.
    const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
    PQclear(r);
    PQfinish(c);
    return v;
}

// The return in progress as a test sets it.
struct DevolucaoTeste : TDevolucaoEmAndamento {
    // The defaults tie in with the fixture: order 724900 is the one Titulo relates each title to,
    // and return 7249 is the one kLimpa clears. Tests change these fields directly, also while the
    // screen is open.
    int tipo = 0, abrangencia = 1;
    bool quebra = false;
    double pedido = 724900, agrupado = 0, id = 7249, totalDesconto = 0, totalDesconto2 = 0, icmsSt = 0, totalGeral = 0,
           sobrepreco = 0;
    QString composicao;
    int TipoDevolucao() const override { return tipo; }
    int Abrangencia() const override { return abrangencia; }
    bool QuebraPeso() const override { return quebra; }
    double Empresa() const override { return 7240; }
    double PedidoDevolvido() const override { return pedido; }
    double NotaDevolvida() const override { return 0; }
    double PedidoAgrupado() const override { return agrupado; }
    double Cliente() const override { return 0; }
    double FornecedorCredito() const override { return 0; }
    double ValorCredito() const override { return 0; }
    TDataSet* ParametrosDevolucao() override { return nullptr; }
    double Composicao() const override { return 0; }
    QString ComposicaoRepresentante() const override { return composicao; }
    double IdDevolucao() const override { return id; }
    double TOTAL_DESCONTO() const override { return totalDesconto; }
    double TOTAL_DESCONTO_2() const override { return totalDesconto2; }
    double TOTAL_VALOR_ICMS_ST() const override { return icmsSt; }
    double TOTAL_GERAL() const override { return totalGeral; }
    double DESCONTO_SOBREPRECO() const override { return sobrepreco; }
    TDataSet* Q_WorkItemPedido() override { return nullptr; }
    void RemoveItemDevolucao() override {}
    double Transportadora() const override { return 0; }
    QString PlacaVeiculo() const override { return QString(); }
    QString NumeroLacre() const override { return QString(); }
    QString SqlTitulosAbertosInstrucao() const override {
        // Lists the unsettled titles of the order bound to :SEQUENCIAL_PEDIDO. EXISTS instead of a
        // join keeps a title with several relations to that order down to one row. The quoted
        // aliases matter: the tests look up "Chave" by that exact name.
        return Q(R"(SELECT T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero", T.CODIGO_EMPRESA "Codigo Empresa",
       CAST(NULL AS varchar) "Especie", CAST('X' AS varchar) "Favorecido", T.DATA_VENCIMENTO "Vencimento", T.VALOR "Valor",
       T.ABATIMENTO, T.NUMERO_TITULO_BANCO, KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
  FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                  AND R.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))
)");
    }
    QString SqlTitulosAbertosLiquidacao() const override { return QString(); }
    void SetConcluido(bool) override {}
    void SetIdDevolucao(double) override {}
    void SetAssistenteAtivo(bool) override {}
};

// Removes what the tests insert under their reserved key ranges, both before and after each test.
// Dependent rows go before the rows they point to, and the trigger goes before its function, since
// PostgreSQL refuses to drop a function that a trigger still uses. A test that writes outside
// these ranges must clean up by itself.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 7249",
    "DELETE FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999",
    "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999",
    "DELETE FROM kaldo_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca BETWEEN 7241 AND 7259",
    "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 7241 AND 7249",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7240",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7240",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7240",
    "DROP TRIGGER IF EXISTS falha_teste ON kaldo_fin.instrucao_titulo",
    "DROP FUNCTION IF EXISTS kaldo_fin.falha_teste()",
};

// Fixture for the stand-alone screen: company 7240 with its parameters, twelve instructions, two
// species and four open titles. The helpers drive the screen the way a user would and queue the
// answers to its dialogs.
class InstrucaoTest : public kaldo::test::ScreenTest<TF_Instrucao_Titulo> {
protected:
    // Cleans first, so rows left by an interrupted run cannot collide with the fixed keys inserted
    // below.
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        // The parameters row names the instructions 7245 to 7252 that return mode picks from. In
        // instrucao_cobranca, tipo_complemento decides how the complement is checked (7241 is
        // numeric, 7242 a date), and complemento 0 marks an instruction that takes none, such as
        // 7243. Species 7241 is electronic and of type CO, 7242 is neither.
        for (const char* s : {
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (7240, 'Instrui Teste')",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7240)",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_instrucao_integral, instrucao_integral_deposito,"
                 " codigo_instrucao_parcial, instrucao_parcial_deposito, classificacao_com_envio, classificacao_sem_envio,"
                 " devolucao_outra_venda_c_envio, devolucao_outra_venda_s_envio)"
                 " VALUES (7240, 7245, 7246, 7247, 7248, 7249, 7250, 7251, 7252)",
                 "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento, complemento,"
                 " campo_modificacao) VALUES (7241, 'Abatimento', 'N', 1, 'A'), (7242, 'Prorrogação', 'D', 1, 'V'),"
                 " (7243, 'Protestar', 'C', 0, NULL), (7244, 'Alterar Espécie', 'C', 0, 'I'),"
                 " (7245, 'Devolução Integral', 'V', 1, NULL), (7246, 'Integral Depósito', 'V', 1, NULL),"
                 " (7247, 'Parcial', 'V', 1, NULL), (7248, 'Parcial Depósito', 'V', 1, NULL),"
                 " (7249, 'Classificação Com Envio', 'V', 1, NULL), (7250, 'Classificação Sem Envio', 'V', 1, NULL),"
                 " (7251, 'Outra Venda Com Envio', 'V', 1, NULL), (7252, 'Outra Venda Sem Envio', 'V', 1, NULL)",
                 "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, cobranca_eletronica,"
                 " multa, percentual_mora_diaria) VALUES (7241, 'CO', 'Cobrança Banco', 1, 1, 2, 0.5),"
                 " (7242, 'CA', 'Carteira', NULL, 0, 0, 0)",
             })
            Run(Q(s));
        // Titles 724001 to 724004 are worth 100, 200, 300 and 400. The totals expected in the
        // tests are sums of these, so a changed value breaks them.
        for (int i = 1; i <= 4; ++i) Titulo(724000 + i, 100.0 * i);
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7240)"));
    }
    // The form goes first, while the connection and whatever it was given still exist. An open
    // transaction is then rolled back, because deletes run inside it would be refused after an
    // error or lost with it. The base class comes last since Run still needs the database.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    // Inserts one open title numbered 'N' plus its key. A non-empty extra also adds the
    // codigo_banco column and is appended as it stands to the VALUES list, so it must begin with a
    // comma.
    void Titulo(int chave, double valor, const char* extra = "") {
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, valor, origem, data_vencimento%1)"
                           " VALUES (%2, 'N%2', 7240, 7240, %3, 'D', DATE '2026-12-30'%4)")
                .arg(QString::fromUtf8(extra).isEmpty() ? QString() : QStringLiteral(", codigo_banco"))
                .arg(chave)
                .arg(valor)
                .arg(QString::fromUtf8(extra)));
        // The relation reuses the title's key as its own id and points to order 724900, through
        // which return mode finds the title.
        Run(QStringLiteral("INSERT INTO kaldo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb,"
                           " sequencial_titulo_receber, sequencial_pedido) VALUES (%1, %1, 724900)")
                .arg(chave));
    }
    // Chooses company 7240 before showing the screen, so the titles can be read right after this
    // call.
    void Mostra() {
        form->DBLookupComboBox1->SetKeyValue(Variant(7240));
        form->Show();
    }
    // Setting the text does not move the focus, so the exit handler is called directly to have the
    // code looked up.
    void Instrucao(const char* codigo) {
        form->Edit_Instrucao->SetText(Q(codigo));
        form->Edit_InstrucaoExit(form->Edit_Instrucao);
    }
    // Walks the title query to its end and returns the keys as sorted text. The cursor is left
    // past the last row, so a test must Locate a title again before acting on the current one.
    QStringList Listados() {
        QStringList l;
        for (form->Q_Titulo->First(); !form->Q_Titulo->Eof(); form->Q_Titulo->Next())
            l << form->Q_Titulo->FieldByName(Q("Chave"))->AsString();
        // The titles' query has no order of its own.
        l.sort();
        return l;
    }
    // Selects rows in the grid one by one. The selection applies to the current row, hence the
    // Locate before it. A failed ASSERT leaves only this helper, not the calling test.
    void Marca(std::initializer_list<int> chaves) {
        for (int c : chaves) {
            ASSERT_TRUE(form->Q_Titulo->Locate(Q("Chave"), Variant(c)));
            form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
    }
    // A pending list that has not been opened yet counts as empty.
    int Linhas() { return form->Q_Instrucao->Active() ? form->Q_Instrucao->RecordCount() : 0; }
    // The detail dialog answered with a complement and a remark.
    void Detalhe(const QString& complemento, bool ok = true, const QString& observacao = Q("obs")) {
        // Only queues the answer, so it has to be called before the click that opens the dialog.
        // The arguments are captured by copy because the lambda runs after this helper has
        // returned.
        ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&, complemento, ok, observacao](TF_Instrucao_Titulo_Detalhe& d) {
            d.DBEdit1->Field()->SetAsString(complemento);
            d.DBMemo1->Field()->SetAsString(observacao);
            EXPECT_TRUE(ui.robot.Click(ok ? d.B_OK : d.B_Cancela).Ok());
        });
    }
};

} // namespace

// Despite its name the function rounds: a plain cut would turn 10.125 into 10.12 and 2.995 into
// 2.99, while 10.13 and 3.00 are expected. 10.1249 stays at 10.12 because its third decimal is
// below five.
TEST(Truncar, RoundsHalfUpOnTheThirdDecimal) {
    struct Caso {
        double v, esperado;
    };
    // The tolerance is far below a cent and only absorbs the binary representation of the
    // decimals.
    for (const Caso& c : {Caso{10.125, 10.13}, Caso{10.1249, 10.12}, Caso{2.995, 3.00}, Caso{7.0, 7.0}})
        EXPECT_NEAR(Truncar(c.v), c.esperado, 1e-9) << c.v;
}

TEST_F(InstrucaoTest, ThreeMarkedTitlesGiveThreeLinesAndCancelGivesNone) {
    Mostra();
    EXPECT_EQ(Listados(), (QStringList{Q("724001"), Q("724002"), Q("724003"), Q("724004")}));
    Instrucao("7241");
    EXPECT_EQ(form->Lb_Instrucao->Caption(), Q("Abatimento"));

    // First round: cancelling the dialog for two marked titles must leave no line behind, and with
    // nothing pending the confirm button stays disabled.
    Marca({724001, 724002});
    Detalhe(Q("5"), false);
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    EXPECT_EQ(Linhas(), 0);
    EXPECT_FALSE(form->b_confirmar->Enabled());

    // Second round: a single dialog is answered for three marked titles, and its complement and
    // remark must be found on each of the three lines.
    Marca({724001, 724002, 724003});
    Detalhe(Q("5"), true, Q("três títulos"));
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    ASSERT_EQ(Linhas(), 3);
    for (form->Q_Instrucao->First(); !form->Q_Instrucao->Eof(); form->Q_Instrucao->Next()) {
        EXPECT_EQ(form->Q_Instrucao->FieldByName(Q("COMPLEMENTO"))->AsString(), Q("5"));
        EXPECT_EQ(form->Q_Instrucao->FieldByName(Q("OBSERVACAO"))->AsString(), Q("três títulos"));
    }
    // 100 + 200 + 300: the total adds the values of the titles, not the complement of 5 typed for
    // each.
    EXPECT_DOUBLE_EQ(form->valor_total, 600);
    EXPECT_EQ(form->Label6->Caption(), Q("600,00"));
    // The instructed titles leave the list.
    EXPECT_EQ(Listados(), (QStringList{Q("724004")}));
    EXPECT_TRUE(form->b_remove->Enabled());
    EXPECT_TRUE(form->b_confirmar->Enabled());
}

// Runs each complement through the dialog and checks whether a line results. Numeric instruction
// 7241 refuses negatives and text but accepts zero and a decimal comma; date instruction 7242
// refuses days that do not exist, such as 31 February.
TEST_F(InstrucaoTest, ComplementChecksOfTheDetailDialog) {
    struct Caso {
        const char* instrucao;
        const char* complemento;
        const char* mensagem;   // null: accepted
        bool janelaErro = false;   // the conversion error reaches the error window
    };
    const Caso casos[] = {
        {"7241", "-1", "Não são permitidos valores negativos!"},
        {"7241", "0", nullptr},
        {"7241", "12,5", nullptr},
        {"7241", "doze", "'doze' is not a valid floating point value.", true},
        {"7242", "31/02/2026", "Data inválida. Por favor, verifique!"},
        {"7242", "ab/cd/efgh", "Data inválida. Por favor, verifique!"},
        {"7242", "15/01/2027", nullptr},
    };
    Mostra();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.complemento);
        Instrucao(c.instrucao);
        const int antes = Linhas();
        // Each accepted case takes its title off the list, so the next case moves down by one.
        // "-1" and "0" use 724004, "12,5" uses 724003, and the remaining cases use 724002. With
        // three accepted cases the four titles suffice; a fifth accepted case would run out of
        // them.
        ASSERT_TRUE(form->Q_Titulo->Locate(Q("Chave"), Variant(724004 - antes)));
        ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
            d.DBEdit1->Field()->SetAsString(Q(c.complemento));
            if (c.janelaErro) {
                // The expectation has to be queued before the click, because the message appears
                // while the click is still running. Here the conversion exception leaves the
                // button's handler, so the click itself counts as failed, and the focus must be
                // back on the complement.
                ui.ExpectMessageBox(Q(c.mensagem), QString());
                EXPECT_TRUE(ui.robot.Click(d.B_OK).Failed());
                EXPECT_TRUE(d.Visible());
                EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
                EXPECT_TRUE(ui.robot.Click(d.B_Cancela).Ok());
            } else if (c.mensagem) {
                // In contrast to the conversion error, the dialog reports this one itself: the
                // click succeeds and the dialog merely refuses to close. Cancel is then needed to
                // end the modal loop.
                ui.ExpectMessage(mtError, Q(c.mensagem));
                EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
                EXPECT_TRUE(d.Visible());   // it stays
                EXPECT_TRUE(ui.robot.Click(d.B_Cancela).Ok());
            } else {
                EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
            }
        });
        EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
        // A refused complement that ends in Cancel must leave the count as it was; an accepted one
        // adds exactly one line.
        EXPECT_EQ(Linhas(), antes + (c.mensagem ? 0 : 1));
    }
}

TEST_F(InstrucaoTest, APendingTitleIsNotListedAndIsListedAgainAfterRemove) {
    Mostra();
    Instrucao("7243");   // no complement: "." and the edit disabled
    ASSERT_TRUE(form->Q_Titulo->Locate(Q("Chave"), Variant(724002)));
    ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_EQ(d.DBEdit1->Field()->AsString(), Q("."));
        EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    EXPECT_FALSE(Listados().contains(Q("724002")));
    // A new search keeps it out.
    form->ComboBox1->SetItemIndex(form->ComboBox1->Items()->IndexOf(Q("Numero")));
    form->ComboBox2->SetItemIndex(0);
    // "N7240" is the beginning of all four title numbers, so 724002 can only be missing because it
    // is pending and not because the word failed to match.
    form->Word_Search->SetText(Q("N7240"));
    EXPECT_TRUE(ui.robot.Click(form->B_Pesquisa).Ok());
    EXPECT_EQ(Listados(), (QStringList{Q("724001"), Q("724003"), Q("724004")}));
    // Removing the only line brings the total back to zero and puts the title on the list again
    // without another search.
    EXPECT_TRUE(ui.robot.Click(form->b_remove).Ok());
    EXPECT_EQ(Linhas(), 0);
    EXPECT_DOUBLE_EQ(form->valor_total, 0);
    EXPECT_TRUE(Listados().contains(Q("724002")));
}

// Closed folders: the title is found through its note's load list, so an
// order split over a closed and an open load list brings only the closed
// list's titles.
TEST_F(InstrucaoTest, ClosedFoldersListOnlyTheTitlesOfTheClosedLoadListsNotes) {
    // These tables are not covered by kLimpa, so the test clears them before and after itself. The
    // items go before the load lists they belong to.
    const char* const limpa[] = {
        "DELETE FROM kaldo_ven.item_romaneio WHERE sequencial_romaneio IN (72491, 72492)",
        "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio IN (72491, 72492)",
        "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7241",
    };
    for (const char* l : limpa) Run(Q(l));
    // The note key is computed from the title key: 72400 + 724001 - 724000 = 72401, and likewise
    // 72402 for 724002. Load list 72491 has a data_baixa and carries note 72401; 72492 has none
    // and carries 72402. Both items belong to order 724900, so a search by order instead of by
    // note would bring both titles.
    for (const char* l : {
             "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)"
             " VALUES (7241, 'DM', 'Duplicata', 1)",
             "UPDATE kaldo_fin.titulo_receber SET id_especie_cobranca = 7241, sequencial_especie_titulo = 7241"
             " WHERE sequencial_titulo_receber IN (724001, 724002)",
             "UPDATE kaldo_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 72400 + sequencial_titulo_receber - 724000"
             " WHERE sequencial_titulo_receber IN (724001, 724002)",
             "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_baixa) VALUES"
             " (72491, 7240, LOCALTIMESTAMP(0)), (72492, 7240, NULL)",
             "INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
             " VALUES (72491, 72401, 724900, 'GE'), (72492, 72402, 724900, 'GE')",
         })
        Run(Q(l));
    Mostra();
    // The box is checked before the search button is clicked, because the list read below is the
    // result of that search.
    EXPECT_TRUE(ui.robot.Check(form->CheckBox2, true).Ok());
    form->ComboBox1->SetItemIndex(form->ComboBox1->Items()->IndexOf(Q("Numero")));
    form->ComboBox2->SetItemIndex(0);
    form->Word_Search->SetText(Q("N7240"));
    EXPECT_TRUE(ui.robot.Click(form->B_Pesquisa).Ok());
    EXPECT_EQ(Listados(), QStringList{Q("724001")});
    for (const char* l : limpa) Run(Q(l));
}

TEST_F(InstrucaoTest, TheSearchFieldMustBeOneOfTheList) {
    Mostra();
    // A listed field is accepted. The next name contains quotes that would end the quoted column
    // name early, so it must be refused with an exception; a column name cannot be bound like a
    // value and has to be checked against the list.
    EXPECT_NO_THROW(form->Predicado(Q("Favorecido"), 0));
    EXPECT_THROW(form->Predicado(Q("Chave\" = 0 OR \"Valor"), 3), Exception);
    // The word is bound: a quote in it is only text.
    form->ComboBox1->SetItemIndex(form->ComboBox1->Items()->IndexOf(Q("Numero")));
    form->Word_Search->SetText(Q("' OR 1=1 --"));
    EXPECT_TRUE(ui.robot.Click(form->B_Pesquisa).Ok());
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(InstrucaoTest, TheCompanyParameterLimitsTheInstructionSearch) {
    struct Caso {
        const char* parametro;
        bool algum;
    };
    // A parameter of 0 hides all the fixture's instructions from the search window, while NULL
    // sets no limit.
    for (const Caso& c : {Caso{"0", false}, Caso{"NULL", true}}) {
        Run(QStringLiteral("UPDATE kaldo_fin.parametros SET codigo_instrucao_cobranca = %1 WHERE codigo_empresa = 7240")
                .arg(Q(c.parametro)));
        // The screen is shown again in each round, after the parameter was changed, and closed at
        // the end of the round.
        Mostra();
        int vistas = -1;
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
            vistas = 0;
            // Only codes 7241 to 7252 are counted, since the database may hold instructions that
            // do not come from this fixture.
            for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
                if (f.Query->Fields()[1]->AsFloat() >= 7241 && f.Query->Fields()[1]->AsFloat() <= 7252) ++vistas;
            EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->b_instrucao).Ok());
        EXPECT_EQ(vistas > 0, c.algum) << c.parametro;
        form->Close();
    }
}

// Instruction 7244 opens the species field, and a species of type CO such as 7241 brings up the
// account panel. With the local company left empty, adding ends in the message and no line is
// made.
TEST_F(InstrucaoTest, ACoSpeciesWithoutLocalCompanyAddsNothing) {
    Mostra();
    Instrucao("7244");
    EXPECT_TRUE(form->Edit_Especie->Enabled());
    form->Edit_Especie->SetText(Q("7241"));
    form->Edit_EspecieExit(form->Edit_Especie);
    EXPECT_TRUE(form->pnlContaCorrente->Visible());
    EXPECT_EQ(form->Lb_Especie->Caption(), Q("Cobrança Banco"));
    ui.ExpectMessageBox(Q("Informe a Empresa Local!"), Q(".:: Atenção ::."));
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(InstrucaoTest, AFailingInsertRollsBackEveryLineOfTheConfirmation) {
    // The trigger fails for title 724003 only, so the inserts for the other two titles can
    // succeed. Whichever order the lines are written in, none of them may remain.
    Run(Q("CREATE FUNCTION kaldo_fin.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
          " IF NEW.sequencial_titulo_receber = 724003 THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN NEW; END $$"));
    Run(Q("CREATE TRIGGER falha_teste BEFORE INSERT ON kaldo_fin.instrucao_titulo FOR EACH ROW"
          " EXECUTE FUNCTION kaldo_fin.falha_teste()"));
    Mostra();
    Instrucao("7243");
    Marca({724001, 724002, 724003});
    Detalhe(Q("."));
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    ASSERT_EQ(Linhas(), 3);
    // Only part of the text is matched, because the database error carries more than the raised
    // message.
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(Q("falha de teste")); });
    EXPECT_TRUE(ui.robot.Click(form->b_confirmar).Failed());
    // Counted from another session, which would see the first lines had they been committed one at
    // a time.
    EXPECT_EQ(OutraSessao("SELECT count(*) FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999"),
              "0");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Linhas(), 3);   // the pending list stays
}

// Species 7241 has a penalty of 2 and a daily rate of 0.5, and the title is worth 400. METODO_C
// works the penalty out as a percentage (2% of 400 = 8.00) and keeps the rate 0.5 as it is.
// METODO_A does the opposite: the penalty stays 2.00 and the rate becomes an amount, 0.5% of 400 =
// 2.
TEST_F(InstrucaoTest, TheSpeciesChangeSetsThePenaltyByEitherMethod) {
    struct Caso {
        const char* mora;
        const char* multa;
        const char* esperado;   // multa/mora_diaria of a 400.00 title
    };
    const Caso casos[] = {
        {"METODO_C", "METODO_C", "8.00/0.5"},
        {"METODO_A", "METODO_A", "2.00/2"},
    };
    Run(Q("INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (1, 'Banco Um'), (2, 'Banco Dois') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco, codigo_agencia, descricao,"
          " codigo_empresa) VALUES (724001, '123', 1, '10', 'Conta Cobrança', 7240) ON CONFLICT DO NOTHING"));
    // The update in the loop needs a row to act on, so one is inserted if the table is empty. The
    // answer is kept, because the row is deleted at the end only if this test added it.
    const bool semConfig = OutraSessao("SELECT count(*) FROM kaldo.config_kaldo") == "0";
    if (semConfig) Run(Q("INSERT INTO kaldo.config_kaldo (calculo_mora) VALUES (NULL)"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mora);
        // Undoes the previous round: the title must be free for a new instruction, and the query
        // on instrucao_titulo further down must find only this round's row.
        Run(Q("DELETE FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999"));
        // The title starts at bank 2 while account 724001 belongs to bank 1, and its penalty
        // fields start as NULL, so the values read afterwards can only come from this round's
        // confirmation.
        Run(Q("UPDATE kaldo_fin.titulo_receber SET multa = NULL, mora_diaria = NULL, codigo_banco = 2"
              " WHERE sequencial_titulo_receber = 724004"));
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET calculo_mora = '%1', calculo_multa = '%2'").arg(Q(c.mora), Q(c.multa)));
        Mostra();
        Instrucao("7244");
        form->Edit_Especie->SetText(Q("7241"));
        form->Edit_EspecieExit(form->Edit_Especie);
        form->EdtEmpresaLocal->SetText(Q("7240"));
        form->EdtContaCorrente->SetText(Q("123"));
        ASSERT_TRUE(form->Q_Titulo->Locate(Q("Chave"), Variant(724004)));
        // No dialog answer is queued here: for a species change the complement is the species code
        // itself, 7241.
        EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
        ASSERT_EQ(Linhas(), 1);
        EXPECT_EQ(form->Q_Instrucao->FieldByName(Q("COMPLEMENTO"))->AsString(), Q("7241"));
        ui.ExpectMessage(mtInformation, Q("Operação confirmada !"));
        EXPECT_TRUE(ui.robot.Click(form->b_confirmar).Ok());
        // The penalty is cast to two decimals so that it always reads as "8.00"; the daily rate is
        // compared as stored.
        EXPECT_EQ(OutraSessao("SELECT multa::numeric(10,2) || '/' || mora_diaria FROM kaldo_fin.titulo_receber"
                              " WHERE sequencial_titulo_receber = 724004"),
                  std::string(c.esperado));
        // The account was typed by its number, 123, but the instruction must hold its key, 724001.
        EXPECT_EQ(OutraSessao("SELECT seq_conta_corrente FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 724004"),
                  "724001");
        EXPECT_EQ(Linhas(), 0);
        EXPECT_EQ(form->Label6->Caption(), Q("0,00"));
        form->Close();
    }
    if (semConfig) Run(Q("DELETE FROM kaldo.config_kaldo"));
    else Run(Q("UPDATE kaldo.config_kaldo SET calculo_mora = NULL, calculo_multa = NULL"));
    Run(Q("DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente = 724001"));
}

// Return mode.
class InstrucaoDevolucaoTest : public InstrucaoTest {
protected:
    // The form receives the address of this object and reads from it while open. As a fixture
    // member it outlives the form, which TearDown frees, and changes made to it between steps take
    // effect.
    DevolucaoTeste dev;
    // The return has to be handed over before Show, so that the screen opens in return mode with
    // the titles of the return's order.
    void Abre() {
        form->AbreDevolucao(&dev);
        form->Show();
    }
};

// For a whole return the amount is 1000 + 234.5 = 1234.50, limited to what is open on the title:
// 5000 covers it, 100 does not and gives "100". The partial case of type 2 takes the grand total,
// 77.7. For a grouped order the title's value less its rebate is expected, 100 - 80 = 20.
// Composition "O" takes the overprice discount, 10.125 rounded to 10.13.
TEST_F(InstrucaoDevolucaoTest, TheComplementFollowsTheReturnInProgress) {
    struct Caso {
        const char* nome;
        QString composicao;
        double agrupado;
        int tipo, abrangencia;
        double valorAberto;   // of title 724001 (value 100)
        const char* esperado;
    };
    dev.totalDesconto = 30;
    dev.totalDesconto2 = 1000;
    dev.icmsSt = 234.5;
    dev.totalGeral = 77.7;
    dev.sobrepreco = 10.125;
    Run(Q("UPDATE kaldo_fin.titulo_receber SET abatimento = 80, valor = 5000 WHERE sequencial_titulo_receber = 724002"));
    const Caso casos[] = {
        {"whole, open covers t", QString(), 0, 0, 1, 5000, "1.234,50"},
        {"whole, open below t", QString(), 0, 0, 1, 100, "100"},
        {"otherwise", QString(), 0, 2, 0, 100, "77,7"},
        {"grouped, below", QString(), 1, 0, 1, 100, "20"},
        {"overprice", Q("O"), 0, 0, 1, 100, "10,13"},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dev.composicao = c.composicao;
        dev.agrupado = c.agrupado;
        dev.tipo = c.tipo;
        dev.abrangencia = c.abrangencia;
        // Title 724002 serves the large open value and the grouped case, 724001 the others.
        const int chave = c.agrupado == 1 ? 724002 : c.valorAberto == 5000 ? 724002 : 724001;
        // Lowers the value from 5000 to 100, so this case has to come after the one that needs the
        // 5000.
        if (c.agrupado == 1) Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 100 WHERE sequencial_titulo_receber = 724002"));
        // The update ran outside the dataset, so the query is reopened to read the changed row.
        form->Q_Titulo->Close();
        form->Q_Titulo->Open();
        Instrucao("7245");
        ASSERT_TRUE(form->Q_Titulo->Locate(Q("Chave"), Variant(chave)));
        // The proposed complement is read as the dialog opens. Cancelling keeps the title off the
        // pending list, so a later case can use it again.
        ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
            EXPECT_EQ(d.DBEdit1->Field()->AsString(), Q(c.esperado));
            EXPECT_TRUE(ui.robot.Click(d.B_Cancela).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    }
}

TEST_F(InstrucaoDevolucaoTest, TheSpeciesChoosesTheReturnInstruction) {
    struct Caso {
        int tipo, abrangencia;
        bool quebra;
        const char* especie;   // 7241 electronic, 7242 not
        const char* instrucao;
    };
    // Type 6, or a weight break with type 0 even when the return is whole, takes the
    // classification pair 7249/7250, and type 8 takes 7251/7252 whatever the scope; in both pairs
    // the electronic species gets the first code. For types 0 and 1 the scope separates partial
    // (7247, 7248) from whole (7245, 7246), with the second code of each pair expected for type 1
    // with species 7242.
    const Caso casos[] = {
        {6, 0, false, "7241", "7249"}, {6, 0, false, "7242", "7250"}, {0, 1, true, "7241", "7249"},
        {0, 0, false, "7241", "7247"}, {1, 0, false, "7242", "7248"}, {0, 1, false, "7241", "7245"},
        {1, 1, false, "7242", "7246"}, {8, 0, false, "7241", "7251"}, {8, 1, false, "7242", "7252"},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("k=%1 x=%2 %3").arg(c.tipo).arg(c.abrangencia).arg(Q(c.especie)).toStdString());
        dev.tipo = c.tipo;
        dev.abrangencia = c.abrangencia;
        dev.quebra = c.quebra;
        // Emptied first, so that the code found afterwards was set in this round and is not left
        // over from the last one.
        form->Edit_Instrucao->SetText(QString());
        form->Edit_Especie->SetText(Q(c.especie));
        form->Edit_EspecieExit(form->Edit_Especie);
        EXPECT_EQ(form->Edit_Instrucao->Text(), Q(c.instrucao));
    }
}

TEST_F(InstrucaoDevolucaoTest, ConfirmRelatesTheInstructionsAndNoDeletesOnlyThisScreensRows) {
    dev.totalDesconto = 999;   // the close check will not agree
    dev.totalDesconto2 = 100;  // each line's complement: "100,00"
    // An older instruction of the same order stays whatever the answer.
    Run(Q("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
          " codigo_instrucao_cobranca, complemento) VALUES (724990, 724004, 7245, '5')"));
    Abre();
    EXPECT_FALSE(form->ComboBox1->Enabled());
    EXPECT_EQ(Listados().size(), 4);
    Instrucao("7245");
    Marca({724001, 724002});
    // One dialog answers for both titles, and its proposed complement is accepted unchanged: 100
    // is covered by the open values of 100 and 200.
    ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) { EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok()); });
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    ASSERT_EQ(Linhas(), 2);
    // In return mode the caller owns the transaction. The confirmation must write inside it and
    // leave it open, unlike the stand-alone screen, which ends its own.
    db->StartTransaction();   // the wizard's
    ui.ExpectMessage(mtInformation, Q("Operação confirmada !"));
    EXPECT_TRUE(ui.robot.Click(form->b_confirmar).Ok());
    EXPECT_TRUE(db->InTransaction());   // the commit is the wizard's
    // Read through the application's own connection, because the rows are not committed yet and
    // OutraSessao could not see them.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(Q("Data_Base"));
    // The first column counts the new instructions that are related to return 7249, the second
    // lists the title keys kept in clausula_in under chave 5.
    q->SQL().SetText(Q("SELECT (SELECT count(*) FROM kaldo_ven.devolucao_pedido_instrucao d JOIN kaldo_fin.instrucao_titulo i"
                       " ON i.sequencial_instrucao_receber = d.sequencial_instrucao_receber WHERE d.id_devolucao_pedido = 7249),"
                       " (SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kaldo.clausula_in WHERE chave = 5)"));
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsInteger(), 2);
    EXPECT_EQ(q->Fields()[1]->AsString(), Q("724001,724002"));
    EXPECT_EQ(Listados(), (QStringList{Q("724003"), Q("724004")}));
    EXPECT_EQ(Linhas(), 0);

    // The check: v = 5 + two integral complements, t = 999: No keeps the screen
    // and deletes only what it inserted.
    ui.ExpectMessage(mtInformation, Q("Valor da Instrução (R$ 205,00) não confere com o Valor Total da Devolução (R$ 999,00). "
                                      "Deseja Continuar!"))
        .Answer(mrNo);
    // Closing triggers the comparison of 5 + 100 + 100 = 205 with 999. The 5 comes from the older
    // instruction, which counts towards the sum because its title belongs to the same order.
    form->Close();
    EXPECT_TRUE(form->Visible());
    q->SQL().SetText(Q("SELECT string_agg(sequencial_instrucao_receber::text, ',') FROM kaldo_fin.instrucao_titulo"
                       " WHERE sequencial_titulo_receber BETWEEN 724000 AND 724999"));
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsString(), Q("724990"));
    // Ends the transaction opened above. Row 724990 was inserted before it began, so the rollback
    // does not touch that row and kLimpa removes it.
    db->Rollback();
}

TEST_F(InstrucaoDevolucaoTest, TheCloseCheckComparesAtCents) {
    dev.totalDesconto = 0.3;
    // Complements are stored as text with a decimal comma. Added as doubles, 0.1 and 0.2 give
    // slightly more than 0.3, so an exact comparison would ask the question although the amounts
    // agree.
    Run(Q("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
          " codigo_instrucao_cobranca, complemento) VALUES (724991, 724001, 7245, '0,1'), (724992, 724002, 7245, '0,2')"));
    Abre();
    form->Close();   // 0.1 + 0.2 agrees with 0.3: no question
    EXPECT_FALSE(form->Visible());
}

TEST_F(InstrucaoTest, TheHostKitOpensTheScreenStandAlone) {
    // The checks run while the screen is open: the global pointer must refer to it, and no return
    // may be set. Leaving through B_Sair ends the modal loop and lets the entry function return.
    ui.ExpectModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& f) {
        EXPECT_EQ(F_Instrucao_Titulo, &f);
        EXPECT_FALSE(f.devolucao);
        EXPECT_EQ(f.ComboBox1->Text(), Q("Favorecido"));
        ui.robot.Click(f.B_Sair);
    });
    // 0 reports that the screen was opened and closed, after which the global pointer must be null
    // again. The screen takes no argument, so "1" is answered with 2 and no window is expected.
    EXPECT_EQ(kaldo_kit_tela("instrucoes", ""), 0);
    EXPECT_EQ(F_Instrucao_Titulo, nullptr);
    EXPECT_EQ(kaldo_kit_tela("instrucoes", "1"), 2);
    EXPECT_TRUE(ui.Done());
}

TEST_F(InstrucaoTest, ScreenshotsOfTheListWithPendingLinesAndOfTheDetailDialog) {
    Mostra();
    Instrucao("7241");
    Marca({724001, 724003});
    ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
        d.DBEdit1->Field()->SetAsString(Q("12,50"));
        d.DBMemo1->Field()->SetAsString(Q("Abatimento combinado com o cliente à vista"));
        // The dialog exists only while this callback runs, so its picture is taken here, before OK
        // closes it.
        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("instrucoes_titulo_detalhe.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    // 100 + 300, the values of the two titles; the rebate of 12,50 does not enter the total.
    EXPECT_EQ(form->Label6->Caption(), Q("400,00"));
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("instrucoes_titulo.png"));
}

TEST_F(InstrucaoDevolucaoTest, RemoveTakesOnlyTheCurrentLineAndLowersTheTotal) {
    Abre();
    Instrucao("7243");
    Marca({724001, 724002, 724003});
    Detalhe(Q("."));
    EXPECT_TRUE(ui.robot.Click(form->b_adiciona).Ok());
    ASSERT_EQ(Linhas(), 3);
    // The remove button acts on the current line of the pending list, so the middle title is
    // located first.
    ASSERT_TRUE(form->Q_Instrucao->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(724002)));
    EXPECT_TRUE(ui.robot.Click(form->b_remove).Ok());
    QStringList ficam;
    for (form->Q_Instrucao->First(); !form->Q_Instrucao->Eof(); form->Q_Instrucao->Next())
        ficam << form->Q_Instrucao->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString();
    // The list keeps the order the titles came in, which the server does not fix.
    ficam.sort();
    EXPECT_EQ(ficam, (QStringList{Q("724001"), Q("724003")}));
    // 600 less the 200 of title 724002.
    EXPECT_DOUBLE_EQ(form->valor_total, 400);
    EXPECT_EQ(form->Label6->Caption(), Q("400,00"));
}

TEST_F(InstrucaoTest, SearchAndIncludeInstructsTheFoundTitleOnly) {
    Mostra();
    Instrucao("7243");
    Marca({724001, 724002});   // the search's reopening clears these marks
    form->ComboBox1->SetItemIndex(form->ComboBox1->Items()->IndexOf(Q("Numero")));
    // With "=" the word must be the whole title number, so exactly one title is found.
    form->ComboBox2->SetItemIndex(3);   // "="
    form->Word_Search->SetText(Q("N724003"));
    ui.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) { EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok()); });
    // This button searches and adds in one step. Had the earlier marks survived the search, more
    // than the one expected line would appear.
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    ASSERT_EQ(Linhas(), 1);
    EXPECT_EQ(form->Q_Instrucao->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString(), Q("724003"));
    EXPECT_TRUE(Listados().isEmpty());   // the found title is pending now
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(Q("Data_Base"));
    // In stand-alone use the key of the pending title is found in clausula_in under chave 0, where
    // the return test reads chave 5.
    q->SQL().SetText(Q("SELECT string_agg(numero::text, ',') FROM kaldo.clausula_in WHERE chave = 0"));
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsString(), Q("724003"));
}
