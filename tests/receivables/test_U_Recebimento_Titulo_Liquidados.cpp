// The settlement screen's "Títulos Liquidados" tab on the stand-in database:
// the settled movements of a period by kind, the line list and buttons each
// kind of movement gives, the cancellation of a whole settlement or of one
// bank line, and the change of a settled line's accounts.
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPreview.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGridRobot.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Literals with accents, such as "Armazém São João", are UTF-8 in the source and have to be
// decoded as such, or comparisons with database text would fail.
QString Q(const char* s) { return QString::fromUtf8(s); }
using Detalhe = TF_Recebimento_Titulo_Banco_Detalhe;

// The rows that refer to others (links, settlement lines, conversion items) go before the cheques,
// movements, titles and company they name, so the order has to be kept when a table is added. The
// ranges are wider than the fixture: titles 717500 to 717599 also cover 717511 to 717513, which
// the sorting test adds itself. The employee row has no reserved number and goes by the session's
// user name.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.link_recebimento_cheque WHERE sequencial_cheque_pre BETWEEN 717000 AND 717999",
    "DELETE FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber BETWEEN 717500 AND 717599",
    "DELETE FROM kaldo_fin.cheque_pre WHERE sequencial_cheque_pre BETWEEN 717000 AND 717999",
    "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 717500 AND 717599",
    "DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario BETWEEN 717000 AND 717999",
    "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber BETWEEN 717500 AND 717599",
    "DELETE FROM kaldo_fin.item_conversao_receber WHERE sequencial_conversao BETWEEN 717000 AND 717999",
    "DELETE FROM kaldo_fin.conversao_titulo_receber WHERE sequencial_conversao BETWEEN 717000 AND 717999",
    "DELETE FROM kaldo_fin.historico_cancelamento_receber WHERE sequencial_titulo_receber BETWEEN 717500 AND 717599",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 717500 AND 717599",
    "DELETE FROM kaldo_fin.tipo_baixa_usuario WHERE codigo_tipo_baixa BETWEEN 171 AND 179",
    "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa BETWEEN 171 AND 179",
    "DELETE FROM kaldo_fin.historico_bancario WHERE codigo_historico_bancario = 7171",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7175",
    "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 717501 AND 717509",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7175",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7175",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7175",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7175",
    "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
};

// Titles 717501 to 717508 and one settlement of each kind, dated today:
// a cash row (717501) and one of a kind the user may not use (717502), bank
// movement 717001 of 100 + 200 (717503, 717504) and movement 717002 of 50
// (717505), cheque 717001 of 80 (717506), conversion 717001 of 717507 into
// the note 717508 of 120.
class LiquidadosTest : public kaldo::test::ScreenTest<TF_Recebimento_Titulo> {
protected:
    // Parents are inserted before the rows that name them: company, customer and kinds first, then
    // the titles, then the settlements. Kind 175 is the restricted one because its
    // tipo_baixa_usuario row names only 'OUTRO'; kinds 171 to 174 have no such row and stay open
    // to the session's user.
    void InsertRows() override {
        // Cleaning before inserting as well as in TearDown lets a run start even when an earlier
        // one stopped halfway and left its rows, which would otherwise collide with the fixed
        // keys.
        for (const char* s : kLimpa) Run(Q(s));
        for (const char* s : {
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7175)",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7175, 'Liquidados Teste', 1)",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (7175, 'DM', 'Duplicata Mercantil')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7175, 'Armazém São João')",
                 "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
                 " (717501, 7175, '3.1', 'Juros'), (717502, 7175, '4.1', 'Descontos')",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta,"
                 " rec_desconto1_permite_conta, rec_desconto2_permite_conta) VALUES (7175, 1, 1, 1, 1)",
                 "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES"
                 " (171, 'A Vista', 'D', 1), (172, 'Banco', 'B', 1), (173, 'Cheque', 'C', 1), (174, 'Conversão', 'V', 1),"
                 " (175, 'Restrita', 'D', 1)",
                 "INSERT INTO kaldo_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (175, 'OUTRO')",
                 "INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao) VALUES (7171, 'Recebimento de Títulos')",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, cancelar_liquidacao)"
                 " VALUES (upper(session_user), 1, 1)",
             })
            Run(Q(s));
        // The first arg fills both places of %1, so title 717503 gets the number 'T717503'; the
        // second fills the value. The values match the settlements inserted below: 717503 at 100
        // and 717504 at 200 make the 300 of movement 717001. Titles 717501, 717502, 717503 and
        // 717507 take the default of 100.
        for (int t = 717501; t <= 717508; ++t)
            Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                               " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice,"
                               " data_emissao, data_vencimento) VALUES (%1, 'T%1', 7175, 7175, 7175, 7175, %2, 'D', 1,"
                               " date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)))")
                    .arg(t)
                    .arg(t == 717504 ? 200 : t == 717505 ? 50 : t == 717506 ? 80 : t == 717508 ? 120 : 100));
        // This is SQL text spliced into the statements, so the server works out the day. The tests
        // give the screen its period from Date(), and the rows are found only while both name the
        // same day.
        const QString hoje = QStringLiteral("date_trunc('day', LOCALTIMESTAMP(0))");
        // The link and the conversion item have no date, hence no %1; those statements run as they
        // are, because QString::arg warns when it finds no place to fill.
        for (const QString& s : {
                 QStringLiteral("INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data,"
                                " valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, sequencial_conversao)"
                                " VALUES (717501, 171, %1, 100, 100, 0, 0, 0, 0, NULL), (717502, 175, %1, 100, 100, 0, 0, 0, 0, NULL),"
                                " (717507, 174, %1, 100, 100, 0, 0, 0, 0, 717001)"),
                 QStringLiteral("INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, codigo_especie_movimento,"
                                " documento, data, valor, codigo_historico, origem) VALUES (717001, 'CRT', 'DIVERSOS', %1, 300,"
                                " 7171, 'R'), (717002, 'CRT', 'T717505', %1, 50, 7171, 'R')"),
                 QStringLiteral("INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                                " codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2)"
                                " VALUES (717001, 717503, 172, %1, 100, 100, 0, 0, 0, 0), (717001, 717504, 172, %1, 200, 200, 0, 0,"
                                " 0, 0), (717002, 717505, 172, %1, 50, 50, 0, 0, 0, 0)"),
                 QStringLiteral("INSERT INTO kaldo_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, codigo_empresa,"
                                " numero_cheque, data, valor) VALUES (717001, 7175, 7175, '000123', %1, 80)"),
                 QStringLiteral("INSERT INTO kaldo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque,"
                                " sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1,"
                                " acrescimo2, desconto1, desconto2) VALUES (717001, 717506, 173, %1, 80, 80, 0, 0, 0, 0)"),
                 QStringLiteral("INSERT INTO kaldo_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)"
                                " VALUES (717001, 717001)"),
                 QStringLiteral("INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente,"
                                " codigo_tipo_baixa) VALUES (717001, %1, 7175, 174)"),
                 QStringLiteral("INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,"
                                " sequencial_titulo_origem, sequencial_titulo_destino) VALUES (717001, 717001, 717507, 717508)"),
             })
            Run(s.contains(u"%1") ? s.arg(hoje) : s);
        // This comes last, when company 7175 and the user's permission for it already exist.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7175)"));
    }
    // The global is set along with the returned pointer because the accounts test reaches the
    // screen's query through it. One test also calls this by hand to replace a freed form, and the
    // global then follows the new one.
    TF_Recebimento_Titulo* CreateScreen() override {
        auto* f = CreateForm<TF_Recebimento_Titulo>(Application);
        F_Recebimento_Titulo = f;
        return f;
    }
    // The order matters: the form goes first, while the database is still there for its queries;
    // then a transaction left open by a failed test is rolled back, since the deletes would
    // otherwise run inside it; the rows go last. Setting form to null keeps the base class from
    // meeting a dangling pointer.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    // Gives a whole result as one string, with fields joined by '|' and rows by ';', so two
    // movements read "717001|200;717002|50". A query without rows gives an empty string. The
    // caller needs an ORDER BY when more than one row can come back.
    QString Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList linha;
            // A null is spelled out, so that it cannot pass for an empty text: an unsettled
            // title's data_baixa has to read "null".
            for (int i = 0; i < q->FieldCount(); ++i) linha << (q->Fields()[i]->IsNull() ? Q("null") : q->Fields()[i]->AsString());
            r << linha.join(u'|');
        }
        return r.join(u';');
    }
    // The tab shown on today's period, with the kind filter `tipo`.
    void Abre(int tipo = 0) {
        form->Show();
        form->AdrockDateTimeEdit1->SetDate(Date());
        form->AdrockDateTimeEdit2->SetDate(Date());
        form->PageControl1->UserSelectPage(form->TabSheet2);
        if (tipo != 0) {
            form->DBLookupComboBox2->SetKeyValue(Variant(static_cast<double>(tipo)));
            // An ASSERT in a helper leaves only the helper: the failure is recorded, but the
            // calling test goes on.
            ASSERT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
        }
    }
    // The settled list as "ESPECIE DOCUMENTO VALOR" rows.
    QString Lista() {
        // VALOR is read through DisplayText, so the expected strings hold the screen's format,
        // "300,00", where Valor would give the plain "300".
        QStringList r;
        TDataSet* b = form->Q_Baixa;
        for (b->First(); !b->Eof(); b->Next())
            r << b->FieldByName(Q("ESPECIE"))->AsString() + u' ' + b->FieldByName(Q("DOCUMENTO"))->AsString() + u' ' +
                     b->FieldByName(Q("VALOR"))->DisplayText();
        // The walk moves the screen's own cursor, and the line list follows it. It ends on the
        // first movement, so a test that needs another one has to call VaiPara after Lista.
        b->First();
        return r.join(u';');
    }
    // Stops with the cursor on the movement, which is what makes the screen open its line list and
    // set its buttons. Both values are needed, since two movements share the kind CRT: DIVERSOS
    // and T717505.
    void VaiPara(const char* especie, const char* documento) {
        TDataSet* b = form->Q_Baixa;
        for (b->First(); !b->Eof(); b->Next())
            if (b->FieldByName(Q("ESPECIE"))->AsString() == Q(especie) && b->FieldByName(Q("DOCUMENTO"))->AsString() == Q(documento))
                return;
        // The failure is recorded without stopping the test, and the cursor is then at the end of
        // the list, so later failures in the same case may only follow from this one.
        ADD_FAILURE() << especie << ' ' << documento;
    }
    // Gives "0|null" for a title with nothing received and no settlement date, the state the tests
    // expect after a cancellation.
    QString Aberto(int titulo) {
        return Valor(QStringLiteral("SELECT valor_recebido, data_baixa FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                         .arg(titulo));
    }
};

// ====================================================================== list and buttons

TEST_F(LiquidadosTest, TheKindFilterListsEveryAllowedKindOrOneWithTheTotals) {
    Abre();
    // The tab's first visit ran the list with "<Todos>"; the kind the user may not use is left out.
    EXPECT_EQ(form->DBLookupComboBox2->KeyValue().toDouble(), 0);
    EXPECT_EQ(form->Q_Tipo_Baixa->FieldByName(Q("DESCRICAO"))->AsString(), Q("<Todos>"));
    // Locate must fail for 175, the kind reserved for 'OUTRO'. The key is passed as a double, as
    // the screen's numeric keys are in the other tests.
    EXPECT_FALSE(form->Q_Tipo_Baixa->Locate(Q("CODIGO_TIPO_BAIXA"), Variant(175.0)));
    // Five of the six settlements appear, by kind and then document; the missing one is title
    // 717502 under kind 175. The conversion counts with the 120 of its new note, not the 100 of
    // the title it replaced, so the total is 120 + 300 + 50 + 80 + 100 = 650.
    EXPECT_EQ(Lista(), Q("CONV. 717001 120,00;CRT DIVERSOS 300,00;CRT T717505 50,00;P R E 000123 80,00;T I T T717501 100,00"));
    EXPECT_EQ(form->Label13->Caption(), Q("5"));
    EXPECT_EQ(form->Label15->Caption(), Q("650,00"));
    struct Caso {
        int tipo;
        const char* lista;
        const char* total;
    };
    // Kind 172 adds up to 300 + 50 = 350. Kind 175 is forced in as a key although the filter does
    // not offer it, which shows that the list query itself also keeps it out; the total is then an
    // empty caption, not "0,00".
    for (const Caso& c : {Caso{172, "CRT DIVERSOS 300,00;CRT T717505 50,00", "350,00"}, Caso{174, "CONV. 717001 120,00", "120,00"},
                          Caso{175, "", ""}}) {
        SCOPED_TRACE(c.tipo);
        form->DBLookupComboBox2->SetKeyValue(Variant(static_cast<double>(c.tipo)));
        ASSERT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
        EXPECT_EQ(Lista(), Q(c.lista));
        EXPECT_EQ(form->Label15->Caption(), Q(c.total));
    }
    // No rows: both buttons off and no line list.
    EXPECT_FALSE(form->b_cancelar->Enabled());
    EXPECT_FALSE(form->b_modifica->Enabled());
    EXPECT_FALSE(form->Q_Recebimento->Active());
    // Another period lists nothing.
    form->AdrockDateTimeEdit1->SetDate(Date() - 3);
    // The period runs from three days ago to yesterday and so ends just before the fixture's rows,
    // which are all dated today.
    form->AdrockDateTimeEdit2->SetDate(Date() - 1);
    // The filter goes back to every kind, as the 175 left by the loop would empty the list
    // whatever the dates were.
    form->DBLookupComboBox2->SetKeyValue(Variant(0));
    ASSERT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    EXPECT_EQ(Lista(), QString());
    EXPECT_TRUE(ui.Done());
}

// The dates are entered on the first tab only, so those found on the second can come only from the
// change of page. Yesterday as the start tells a copied period from one that merely defaults to
// today.
TEST_F(LiquidadosTest, ThePeriodCriterionLendsItsDatesToAnEmptyTabWhichThenRuns) {
    form->Show();
    form->ComboBox1->SetItemIndex(3);
    // The handler is called by hand because choosing an item from code does not count as a user's
    // change, and the criterion has to be in force before the dates are filled.
    form->ComboBox1Change(form->ComboBox1);
    form->DateEdit1->SetDate(Date() - 1);
    form->DateEdit2->SetDate(Date());
    form->PageControl1->UserSelectPage(form->TabSheet2);
    EXPECT_EQ(form->AdrockDateTimeEdit1->Date(), Date() - 1);
    EXPECT_EQ(form->AdrockDateTimeEdit2->Date(), Date());
    EXPECT_FALSE(form->b_detalhes->Enabled());
    ASSERT_TRUE(form->Q_Baixa->Active());
    // The five are the movements of the allowed kinds; the two titles of bank movement 717001
    // count once.
    EXPECT_EQ(form->Q_Baixa->RecordCount(), 5);
    // Another criterion leaves empty dates empty, and nothing runs.
    form->Free();
    // A new form is needed because the lending happens on a tab whose dates are still empty, and
    // the old form's are filled by now. This one keeps its initial criterion.
    form = CreateScreen();
    form->Show();
    form->PageControl1->UserSelectPage(form->TabSheet2);
    EXPECT_TRUE(form->AdrockDateTimeEdit1->IsEmpty());
    EXPECT_FALSE(form->Q_Baixa->Active());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidadosTest, EachMovementShowsItsLinesAndButtons) {
    Abre();
    struct Caso {
        const char* especie;
        const char* documento;
        // A pointer to member lets the table name a query of the form, which is looked up only
        // when the case runs.
        TQuery* TF_Recebimento_Titulo::*lista;
        bool modifica, cancelaLinha, imprime;
        const char* linhas;   // NUMERO_TITULO DESCRICAO BRUTO LIQUIDO
    };
    // Only a bank movement lets one of its lines be cancelled, only a conversion can be printed,
    // and only a conversion cannot have its accounts changed. DIVERSOS is the case with two
    // titles, so it also shows that every line of a movement is listed.
    const Caso casos[] = {
        {"T I T", "T717501", &TF_Recebimento_Titulo::Q_Recebimento_Fatura, true, false, false, "T717501 100,00 100,00"},
        {"CRT", "DIVERSOS", &TF_Recebimento_Titulo::Q_Recebimento, true, true, false, "T717503 100,00 100,00;T717504 200,00 200,00"},
        {"P R E", "000123", &TF_Recebimento_Titulo::Q_Recebimento_Titulo_Cheque, true, false, false, "T717506 80,00 80,00"},
        {"CONV.", "717001", &TF_Recebimento_Titulo::Q_Recebimento_Conversao, false, false, true, "T717507 100,00 100,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        VaiPara(c.especie, c.documento);
        TQuery* q = form->*c.lista;
        ASSERT_TRUE(q->Active());
        EXPECT_EQ(form->DBGrid2->DataSource()->DataSet(), q);
        // The four line queries share one grid, so moving to a movement of another kind has to
        // close the list of the one before. Counting the active ones catches a query left open
        // behind the grid, which the check of the data source would miss.
        int abertas = 0;
        for (TQuery* o : {form->Q_Recebimento, form->Q_Recebimento_Titulo_Cheque, form->Q_Recebimento_Fatura,
                          form->Q_Recebimento_Conversao})
            abertas += o->Active();
        EXPECT_EQ(abertas, 1);
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(Q("NUMERO_TITULO"))->AsString() + u' ' + q->FieldByName(Q("VALOR_BRUTO"))->DisplayText() + u' ' +
                     q->FieldByName(Q("VALOR_LIQUIDO"))->DisplayText();
        EXPECT_EQ(r.join(u';'), Q(c.linhas));
        EXPECT_EQ(form->b_modifica->Enabled(), c.modifica);
        EXPECT_EQ(form->SpeedButton2->Enabled(), c.cancelaLinha);
        EXPECT_EQ(form->B_Imprime->Visible(), c.imprime);
        EXPECT_TRUE(form->b_cancelar->Enabled());
    }
    EXPECT_TRUE(ui.Done());
}

// A click on a column title sorts that grid's list by the column, a second
// click the other way: the open titles, the settled movements and the lines
// of the movement under the cursor.
TEST_F(LiquidadosTest, AClickOnAColumnTitleSortsEachOfTheThreeLists) {
    // Three titles with nothing received yet.
    for (const auto& [t, valor] : {std::pair{717511, 200}, std::pair{717512, 100}, std::pair{717513, 50}})
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice,"
                           " data_emissao, data_vencimento) VALUES (%1, 'T%1', 7175, 7175, 7175, 7175, %2, 'D', 1,"
                           " date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)))")
                .arg(t)
                .arg(valor));
    form->Show();
    // Each key typed and left adds its title to the open list, so after three rounds the grid
    // holds 200, 100 and 50, in that order. The handler runs inside the robot so that an error in
    // it comes back as a failed result.
    for (int chave : {717511, 717512, 717513}) {
        ASSERT_TRUE(ui.robot.Run(form->Edit1, [&] {
            form->Edit1->SetText(QString::number(chave));
            form->Edit1Exit(form->Edit1);
        }).Ok());
    }
    struct Caso {
        const char* nome;
        TDBGrid* TF_Recebimento_Titulo::*grade;
        int coluna;
        const char* crescente;
        const char* decrescente;
    };
    // The amounts tell a numeric sort from a sort of the text, in which "100,00" would come before
    // "50,00". The titles are added from high to low, so the first click must reorder them. The
    // lines may already stand at 100, 200, so there it is the second click that proves the sort.
    const Caso casos[] = {
        {"titles", &TF_Recebimento_Titulo::DBGrid3, 6, "50,00;100,00;200,00", "200,00;100,00;50,00"},
        {"movements", &TF_Recebimento_Titulo::DBGrid1, 5, "50,00;80,00;100,00;120,00;300,00", "300,00;120,00;100,00;80,00;50,00"},
        {"lines", &TF_Recebimento_Titulo::DBGrid2, 4, "100,00;200,00", "200,00;100,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order of the cases matters: the titles are tested while the first tab is shown, this
        // call moves to the second, and the lines case relies on the tab being open already.
        if (c.grade == &TF_Recebimento_Titulo::DBGrid1) Abre();
        // DIVERSOS is the only movement with more than one line, the least a sort needs.
        if (c.grade == &TF_Recebimento_Titulo::DBGrid2) VaiPara("CRT", "DIVERSOS");
        TDBGrid* g = form->*c.grade;
        TDataSet* d = g->DataSource()->DataSet();
        // The field is taken from the clicked column, so the values read below belong to the title
        // the robot clicks.
        const QString campo = g->Columns()->Items(c.coluna)->FieldName();
        auto valores = [&] {
            QStringList r;
            for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(campo)->DisplayText();
            return r.join(u';');
        };
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, c.coluna).Ok());
        EXPECT_EQ(valores(), Q(c.crescente));
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, c.coluna).Ok());
        EXPECT_EQ(valores(), Q(c.decrescente));
    }
    EXPECT_TRUE(ui.Done());
}

// Leaving the Local list for a date edit of either tab, or for the base date,
// keeps the Empresa list; leaving it for anything else copies the company.
TEST_F(LiquidadosTest, TheLocalListLendsItsCompanyUnlessTheFocusGoesToADate) {
    Abre();
    struct Caso {
        TWinControl* foco;
        bool copia;
    };
    for (const Caso& c : {Caso{form->AdrockDateTimeEdit1, false}, Caso{form->AdrockDateTimeEdit2, false},
                          Caso{form->DBLookupComboBox2, true}}) {
        TWinControl* alvo = c.foco;
        SCOPED_TRACE(alvo->Name().toStdString());
        // The Empresa list goes back to 0 before each case, so a 7175 found afterwards was copied
        // in this case and not left over from an earlier one.
        form->DBLookupComboBox3->SetKeyValue(Variant(0));
        // The handler decides by the control that has the focus when it runs, so the focus is put
        // there first and the exit is then called by hand.
        ASSERT_TRUE(ui.robot.Focus(alvo).Ok());
        EXPECT_TRUE(ui.robot.Run(alvo, [&] { form->DBLookupComboBox1Exit(form->DBLookupComboBox1); }).Ok());
        EXPECT_EQ(form->DBLookupComboBox3->KeyValue().toDouble(), c.copia ? 7175 : 0);
    }
    EXPECT_TRUE(ui.Done());
}

// Under "Período" the list is refreshed by leaving the base date with another
// date, also before the first query.
TEST_F(LiquidadosTest, ANewBaseDateRefreshesThePeriodListBeforeTheFirstQuery) {
    form->Show();
    ui.robot.Select(form->ComboBox1, 3);
    form->DateEdit1->SetDate(Date());
    form->DateEdit2->SetDate(Date());
    // Without this the test could pass on a list that some earlier step had already opened, for
    // instance the choice of the criterion.
    ASSERT_FALSE(form->Q_Titulo_Aberto->Active());
    // The base date is entered before it is changed and left afterwards, because the refresh
    // depends on leaving the field with a date other than the one it had.
    ASSERT_TRUE(ui.robot.Focus(form->DataBase).Ok());
    form->DataBase->SetDate(Date() + 1);
    ASSERT_TRUE(ui.robot.Focus(form->DateEdit1).Ok());
    ASSERT_TRUE(form->Q_Titulo_Aberto->Active());
    // Of the fixture's titles only the conversion's new one has something left to receive.
    ASSERT_EQ(form->Q_Titulo_Aberto->RecordCount(), 1);
    // Title 717508 is the note of 120 that the conversion created; 717501 to 717507 each have a
    // settlement for their full value.
    EXPECT_EQ(form->Q_Titulo_Aberto->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsInteger(), 717508);
    EXPECT_EQ(form->Q_Titulo_Aberto->ParamByName(Q("DATA_BASE")).AsDateTime(), Date() + 1);
    EXPECT_TRUE(ui.Done());
}

// The fixture's employee row carries cancelar_liquidacao = 1. With no row at all the right has to
// count as refused, and the row goes before the tab is opened, so that the buttons are set without
// it.
TEST_F(LiquidadosTest, WithoutAnEmployeeRowBothCancelsAreOffAndRefused) {
    Run(Q("DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)"));
    Abre();
    VaiPara("CRT", "DIVERSOS");
    EXPECT_FALSE(form->b_cancelar->Enabled());
    EXPECT_FALSE(form->SpeedButton2->Enabled());
    // Called anyway (a shortcut, a script): nothing is asked and nothing deleted.
    form->b_cancelarClick(form->b_cancelar);
    // No answer has been prepared for a question, and both lines of movement 717001 must still be
    // there: the handlers check the right themselves and do not rely on the disabled buttons.
    form->SpeedButton2Click(form->SpeedButton2);
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 717001")), Q("2"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== cancellations

TEST_F(LiquidadosTest, CancellingABankLineLowersItsMovementAndTheLastOneDeletesIt) {
    Abre();
    VaiPara("CRT", "DIVERSOS");
    // Picks the line of 100, so the movement must fall from 300 to 200; taking the other line
    // would leave 100.
    ASSERT_TRUE(form->Q_Recebimento->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(717503.0)));
    // Cancelling one line asks for no confirmation, unlike cancelling the whole settlement, so
    // none is expected here.
    ASSERT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_EQ(Aberto(717503), Q("0|null"));
    EXPECT_EQ(Valor(Q("SELECT sequencial_movimento_bancario, valor FROM kaldo_fin.movimento_bancario"
                      " WHERE sequencial_movimento_bancario IN (717001, 717002) ORDER BY 1")),
              Q("717001|200;717002|50"));
    EXPECT_EQ(form->Q_Recebimento->RecordCount(), 1);
    // The cursor needs no new Locate: 717504 is the only line left. Its 200 takes the movement
    // from 200 to nothing, and the movement's row must then go as well instead of staying with a
    // value of 0.
    ASSERT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_EQ(Aberto(717504), Q("0|null"));
    EXPECT_EQ(Valor(Q("SELECT sequencial_movimento_bancario, valor FROM kaldo_fin.movimento_bancario"
                      " WHERE sequencial_movimento_bancario IN (717001, 717002) ORDER BY 1")),
              Q("717002|50"));
    // The list was run again without the movement; committed in normal mode.
    EXPECT_EQ(Lista(), Q("CONV. 717001 120,00;CRT T717505 50,00;P R E 000123 80,00;T I T T717501 100,00"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidadosTest, CancellingAWholeSettlementRemovesItsRowsAndReopensItsTitles) {
    Abre();
    // No: nothing.
    VaiPara("T I T", "T717501");
    // Expected dialogs are announced before the click, because the click does not return until the
    // question has been answered.
    ui.ExpectConfirm(Q("Deseja Realmente Cancelar a Baixa ?"), mrNo);
    ASSERT_TRUE(ui.robot.Click(form->b_cancelar).Ok());
    EXPECT_NE(Aberto(717501), Q("0|null"));
    struct Caso {
        const char* especie;
        const char* documento;
        const char* resto;   // what the settlement leaves
        const char* sql;
        std::initializer_list<int> titulos;
    };
    // Each query counts what could be left in the tables of one kind, one number per table. The
    // cheque's "0|0|0" covers the cheque, its link and its title line; a header left without
    // lines, or the reverse, would show as a 1 or more.
    const Caso casos[] = {
        {"T I T", "T717501", "0", "SELECT count(*) FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 717501",
         {717501}},
        {"CRT", "DIVERSOS", "0|0",
         "SELECT (SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 717001),"
         " (SELECT count(*) FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 717001)",
         {717503, 717504}},
        {"P R E", "000123", "0|0|0",
         "SELECT (SELECT count(*) FROM kaldo_fin.cheque_pre WHERE sequencial_cheque_pre = 717001),"
         " (SELECT count(*) FROM kaldo_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = 717001),"
         " (SELECT count(*) FROM kaldo_fin.recebimento_titulo_cheque WHERE id_recebimento_titulo_cheque = 717001)",
         {717506}},
        {"CONV.", "717001", "0|0",
         "SELECT (SELECT count(*) FROM kaldo_fin.item_conversao_receber WHERE sequencial_conversao = 717001),"
         " (SELECT count(*) FROM kaldo_fin.conversao_titulo_receber WHERE sequencial_conversao = 717001)",
         {717507}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        // Every cancellation runs the list again and moves the cursor, so each case has to look up
        // its movement afresh.
        VaiPara(c.especie, c.documento);
        ui.ExpectConfirm(Q("Deseja Realmente Cancelar a Baixa ?"), mrYes);
        ASSERT_TRUE(ui.robot.Click(form->b_cancelar).Ok());
        EXPECT_EQ(Valor(Q(c.sql)), Q(c.resto));
        for (int t : c.titulos) EXPECT_EQ(Aberto(t), Q("0|null")) << t;
        // The added space closes the document's field in the "ESPECIE DOCUMENTO VALOR" row, so the
        // number cannot match as the beginning of a longer one.
        EXPECT_FALSE(Lista().contains(Q(c.documento) + u' '));
        EXPECT_FALSE(db->InTransaction());
    }
    // The other movement is untouched.
    EXPECT_EQ(Lista(), Q("CRT T717505 50,00"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidadosTest, AFailingCancellationRollsBackAndLeavesTheSettlement) {
    Abre();
    VaiPara("CRT", "DIVERSOS");
    // Another session holds the movement: its delete, the second statement, fails.
    PGconn* outra = kaldo::test::Connect();
    PQclear(PQexec(outra, "BEGIN"));
    PQclear(PQexec(outra, "SELECT 1 FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 717001 FOR UPDATE"));
    // By default PostgreSQL waits for a row lock without limit, and the click would never return;
    // with this the blocked delete fails after 200 ms.
    Run(Q("SET lock_timeout = '200ms'"));
    ui.ExpectConfirm(Q("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    ui.ExpectMessageBox(Q("canceling statement due to lock timeout."), QString());
    // The click is expected to fail: the error leaves the handler after the message has been
    // shown.
    EXPECT_TRUE(ui.robot.Click(form->b_cancelar).Failed());
    // The lock is released before anything else, or the deletes in TearDown would run into the
    // same held row.
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);
    // The setting belongs to the session and would outlast this step, so it is put back for the
    // statements that follow.
    Run(Q("RESET lock_timeout"));
    EXPECT_FALSE(db->InTransaction());
    // The lines are deleted before the movement, so both had already gone when the error came;
    // finding 2 again shows that the rollback covered the whole cancellation.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 717001")), Q("2"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== accounts

TEST_F(LiquidadosTest, AnAccountChangeReachesTheSettledLinesOwnTable) {
    Abre();
    struct Caso {
        const char* especie;
        const char* documento;
        const char* sql;
    };
    // Each kind of settlement keeps its lines in a table of its own. The bank case reads 717503,
    // the line the cursor stands on when the movement is opened; its neighbour 717504 serves below
    // to show that the change stays on one line.
    const Caso casos[] = {
        {"T I T", "T717501",
         "SELECT conta_acrescimo1, conta_desconto1, valor_bruto FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 717501"},
        {"CRT", "DIVERSOS",
         "SELECT conta_acrescimo1, conta_desconto1, valor_bruto FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 717503"},
        {"P R E", "000123",
         "SELECT conta_acrescimo1, conta_desconto1, valor_bruto FROM kaldo_fin.recebimento_titulo_cheque"
         " WHERE id_recebimento_titulo_cheque = 717001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        VaiPara(c.especie, c.documento);
        const QString antes = Valor(Q(c.sql));
        // The function runs while the dialog is open and has to close it; it is registered first
        // because the double click returns only after that.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            for (TDBEdit* e : {d.DBEdit1, d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit10}) EXPECT_TRUE(e->ReadOnly());
            TDataSet* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
            // Fields can be written only in edit or insert state, and calling Edit just from
            // browse leaves a state set by the dialog itself alone.
            if (w->State() == dsBrowse) w->Edit();
            // The user's side works with the account's number, the table with its code: "3.1" is
            // stored as 717501 and "4.1" as 717502, the two accounts the fixture creates for the
            // company.
            w->FieldByName(Q("CONTA_CA1"))->SetAsString(Q("3.1"));
            w->FieldByName(Q("CONTA_CD1"))->SetAsString(Q("4.1"));
            // Only the four accounts are written.
            w->FieldByName(Q("VALOR_BRUTO"))->SetAsFloat(1);
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        });
        ASSERT_TRUE(ui.robot.DblClick(form->DBGrid2).Ok());
        // The accounts must be new while everything from the third field on is as before:
        // "null|null|100" becomes "717501|717502|100", although the dialog was given a gross value
        // of 1.
        EXPECT_EQ(Valor(Q(c.sql)), Q("717501|717502|") + antes.section(u'|', 2));
    }
    // The other tables' lines stay as they were.
    EXPECT_EQ(Valor(Q("SELECT conta_acrescimo1 FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 717504")),
              Q("null"));
    // A conversion cannot be changed.
    VaiPara("CONV.", "717001");
    EXPECT_FALSE(form->b_modifica->Enabled());
    // The double click is the other way to the dialog, and no dialog is expected here, so it has
    // to respect the same rule as the disabled button.
    EXPECT_TRUE(ui.robot.DblClick(form->DBGrid2).Ok());
    EXPECT_TRUE(ui.Done());
}

TEST_F(LiquidadosTest, PrintingAConversionPutsItsNotesInKeyZeroAndPreviewsThem) {
    Abre();
    VaiPara("CONV.", "717001");
    EXPECT_TRUE(form->B_Imprime->Visible());
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        // The preview must show the note the conversion created, T717508, on exactly one page;
        // T717507 is the title it replaced.
        EXPECT_EQ(f.Viewer->Report()->Document().PagesWithText(Q("T717508")).size(), 1u);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Imprime).Ok());
    // Valor joins all rows, so the bare "717508" also shows that key 0 holds nothing else. The
    // clean-up list does not touch this table, so numbers from an earlier print have to be cleared
    // by the printing itself.
    EXPECT_EQ(Valor(Q("SELECT numero FROM kaldo.clausula_in WHERE chave = 0")), Q("717508"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== picture

TEST_F(LiquidadosTest, ScreenshotOfTheSettledMovements) {
    Abre();
    // DIVERSOS gives the fullest picture, with two lines in the lower grid and both cancel buttons
    // enabled.
    VaiPara("CRT", "DIVERSOS");
    // The picture is saved for a person to look at; the test compares it with nothing.
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("liquidacao_liquidados.png"));
    EXPECT_TRUE(ui.Done());
}

} // namespace
