// Binding to the host's session, the clock check of the invoicing screen and
// the release of the library.
#include "tests/library/LibraryFixture.h"

#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "edoc/U_eDoc.h"
#include "library/TabelaExportacoes.h"
#include "library/U_Erro.h"
#include "platform/db/DBTables.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/lang/lang.h"
#include "platform/print/PrinterSink.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxGrid.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace kaldo;
using kaldo::test::HostSession;
using kaldo::test::Scalar;
using kaldo::test::Sql;

// The rows go in out of order, so the expected list also proves the sort by n_value: srv has order
// 1 and comes before KALDO_DEMO with order 2, although it was inserted after it. Every marker is
// cut from a name, and the rest becomes NAME=value.
TEST(DBSync, SessionRowsBecomeParamsInOrderAndAreDeleted) {
    HostSession host;
    host.LeaveRow("*BDE*USER NAME", "KALDO_DEMO", 2);
    host.LeaveRow("*BDE*SERVER NAME", "srv", 1);
    host.LeaveRow("*BDE*DEFAULT *BDE*COMPANY", "7", 3);   // the marker twice loses both
    host.LeaveRow("*BDE*USER NAME", "OUTRO", 4);           // a repeated name stays a second line
    host.LeaveRow("OUTRA COISA", "fica", 5);               // not a hand-over row
    host.Bind();

    ASSERT_NE(DataModule_Library, nullptr);
    vcl::TDatabase* db = DataModule_Library->Database1;
    EXPECT_EQ(db->Params(), (QStringList{"SERVER NAME=srv", "USER NAME=KALDO_DEMO", "DEFAULT COMPANY=7",
                                         "USER NAME=OUTRO"}));
    // Database1 works on the very PGconn of the host and does not own it, so closing it stays with
    // the destructor of HostSession. A library that owned it too would lead to a second PQfinish
    // on the same pointer.
    EXPECT_EQ(db->Handle(), host.conn());
    EXPECT_FALSE(db->OwnsHandle());
    // The hand-over rows are gone, the others stay.
    EXPECT_EQ(Scalar(host.conn(), "select string_agg(name, ',') from kaldo.kaldo_session"), "OUTRA COISA");
    // No LANGUAGE row was left, so the dispatcher stands on its default, language 1.
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

// The admin connection plants rows under a sessao that is not the host's own, in both tables that
// keep rows per session. Bind has to remove them and still pick up the one row that the host left
// for itself.
TEST(DBSync, PurgesTheRowsOfEndedSessionsBeforeReadingItsOwn) {
    PGconn* admin = kaldo::test::Connect();
    Sql(admin, "insert into kaldo.clausula_in_dados (sessao, chave) values ('999999999.1', 1)");
    // This row carries the hand-over marker on purpose: if Bind read the rows of other sessions, a
    // USER NAME line would turn up in Params and the exact comparison below would fail.
    Sql(admin, "insert into kaldo.kaldo_session_dados (sessao, name) values ('999999999.1', '*BDE*USER NAME')");
    HostSession host;
    host.LeaveRow("*BDE*SERVER NAME", "srv", 1);
    host.Bind();
    EXPECT_EQ(DataModule_Library->Database1->Params(), QStringList{"SERVER NAME=srv"});
    // The counts are taken on the admin connection, which sees deletions of another session only
    // once they are committed. A purge left open in a transaction on the host's connection would
    // still count 1 here.
    EXPECT_EQ(Scalar(admin, "select count(*) from kaldo.clausula_in_dados where sessao = '999999999.1'"), "0");
    EXPECT_EQ(Scalar(admin, "select count(*) from kaldo.kaldo_session_dados where sessao = '999999999.1'"), "0");
    PQfinish(admin);
}

// A host that leaves nothing is a valid caller: the data module and Database1 are still created,
// with an empty parameter list and language 1.
TEST(DBSync, NoRowsGivesEmptyParamsAndPortuguese) {
    HostSession host;
    host.Bind();
    EXPECT_TRUE(DataModule_Library->Database1->Params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

TEST(DBSync, LanguageParameterChoosesTheScreensLanguage) {
    // Languages 2 and 3 are taken as given, while text and numbers outside the range, such as 0
    // and 7, fall back to 1. The two long values are 2^32 + 2 and -2^32 + 3: their low 32 bits are
    // 2 and 3, so a range check made after narrowing to int would accept them.
    struct Case { const char* value; int language; } cases[] = {{"3", 3}, {"2", 2}, {"x", 1}, {"", 1}, {"7", 1}, {"0", 1},
        // Past 32 bits: cut down to an int these once read as languages 2 and 3.
        {"4294967298", 1}, {"-4294967293", 1}};
    for (const auto& c : cases) {
        // A session for each case: its destructor unloads the library and closes the connection,
        // so neither the language nor a row of one case can reach the next.
        HostSession host;
        host.LeaveRow("*BDE*LANGUAGE", c.value, 1);
        host.Bind();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language) << c.value;
    }
}

// Counterpart of the next test: here the library attaches to a connection that is already open, so
// the after-connect step, which would switch the role and set the company, must not run on it.
TEST(DBSync, AttachingTheHostsHandleRunsNoAfterConnect) {
    HostSession host;
    host.LeaveRow("*BDE*DEFAULT COMPANY", "5", 1);
    host.Bind();
    // The host's session keeps its own role and company.
    EXPECT_EQ(Scalar(host.conn(), "select current_user = session_user"), "t");
    // Company 5 was handed over but must not be set in the host's session. Scalar turns an SQL
    // null into "<null>", which keeps it apart from an empty text and from an error.
    EXPECT_EQ(Scalar(host.conn(), "select kaldo_pkg_kaldo.get_empresa()"), "<null>");
}

// The login role is a member of kaldo_user, which lets the after-connect step switch to that role.
// The test then makes the library open a connection of its own and looks for the two traces of
// that step, the role and the company.
TEST(DBSync, OwnConnectionRunsAfterConnect) {
    PGconn* admin = kaldo::test::Connect();
    // Roles belong to the whole cluster and outlive this test, and CREATE ROLE has no IF NOT
    // EXISTS form, so the block looks in pg_roles first. Without that a second run on the same
    // cluster would fail here.
    Sql(admin, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_t_login') THEN "
               "CREATE ROLE kaldo_t_login LOGIN PASSWORD 'Senha-Teste1'; END IF; END $$");
    Sql(admin, "GRANT kaldo_user TO kaldo_t_login");
    PQfinish(admin);

    HostSession host;
    // SERVER NAME carries a libpq connection string made from the host's own connection, so the
    // connection that the library opens later reaches the same server, port and database.
    host.LeaveRow("*BDE*SERVER NAME", std::string("host=") + PQhost(host.conn()) + " port=" +
                                          PQport(host.conn()) + " dbname=" + PQdb(host.conn()), 1);
    host.LeaveRow("*BDE*USER NAME", "kaldo_t_login", 2);
    host.LeaveRow("*BDE*PASSWORD", "Senha-Teste1", 3);
    host.LeaveRow("*BDE*DEFAULT COMPANY", "4", 4);
    host.Bind();
    vcl::TDatabase* db = DataModule_Library->Database1;
    // The password row is handed over like the others, but its value must not be readable in any
    // line of Params, where code that lists or logs the parameters would show it.
    EXPECT_FALSE(db->Params().join("\n").contains("Senha-Teste1"));

    // The library opening a connection of its own from the same parameters.
    db->Close();
    // Close lets go of the attached handle, so Open has to connect by itself and the new handle
    // belongs to the library. That is the case in which after-connect runs: the role becomes
    // kaldo_user and the company 4, the value of DEFAULT COMPANY.
    db->Open();
    ASSERT_TRUE(db->OwnsHandle());
    EXPECT_EQ(Scalar(db->Handle(), "select current_user"), "kaldo_user");
    EXPECT_EQ(Scalar(db->Handle(), "select kaldo_pkg_kaldo.get_empresa()"), "4");
    db->Close();
}

// A start-up that fails inside an entry point reaches the host as nothing but
// a message: every entry is guarded, the main block included.
TEST(Boundary, AStartUpFailureNeverUnwindsIntoTheHost) {
    HostSession host;
    // Puts the library back to its unstarted state, whatever ran before, so that Bind below has to
    // go through the start-up and with it through the hook that throws.
    LibExit();
    vcl::test::TestUi ui;
    SetAntesDeInicializar([] { throw vcl::Exception(QStringLiteral("Falha ao criar a janela de erro")); });
    const QString caixa = QStringLiteral("Falha ao criar a janela de erro.");
    // Two boxes are expected, one for Bind and one for executa_faturamento. A failed start-up is
    // not remembered as done, so the second entry tries again and fails in the same way. The box
    // shows the exception's text with a full stop added.
    ui.ExpectMessageBox(caixa, vcl::Application->Title());
    ui.ExpectMessageBox(caixa, vcl::Application->Title());
    EXPECT_NO_THROW(host.Bind());
    EXPECT_NO_THROW(executa_faturamento(nullptr, 1));
    // After the failure no half-built state may remain: the flag is down and both globals are
    // null, which is what lets a later entry start from the beginning.
    EXPECT_FALSE(BibliotecaInicializada());
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);

    // An int has no message to show and is not derived from any exception class, so the guard
    // needs a catch-all branch, which reports a fixed text instead.
    SetAntesDeInicializar([] { throw 7; });
    ui.ExpectMessageBox(QStringLiteral("falha desconhecida."), vcl::Application->Title());
    ui.ExpectMessageBox(QStringLiteral("falha desconhecida."), vcl::Application->Title());
    EXPECT_NO_THROW(host.Bind());
    // The callable must not be reached, because the start-up fails before it. The second "falha
    // desconhecida." box expected above belongs to this call; the callable's own text would not
    // match it.
    ExecutaChamadaDoHospedeiro("ex_qualquer", [](void*) { throw std::runtime_error("nunca chamada"); }, nullptr);

    // The next entry starts afresh.
    SetAntesDeInicializar(nullptr);
    host.Bind();
    EXPECT_TRUE(BibliotecaInicializada());
    EXPECT_EQ(DataModule_Library->Database1->Handle(), host.conn());
    EXPECT_EQ(LibExit(), 0);
    // LibExit can be repeated: the second call finds nothing to release and still returns 0. The
    // destructor of HostSession relies on this, as it calls LibExit once more at the end of the
    // test.
    EXPECT_EQ(LibExit(), 0);
}

// A TDateTime counts days, so 0.125 is three hours and 1/1440 is one minute. The limit itself
// still passes: an offset of 0.125 does not diverge, while 0.125 plus a minute does, with either
// sign.
TEST(ClockCheck, ThreeHoursEitherWayIsTheLimit) {
    // 46000.5, 0.125 and their sum are exact binary fractions, so the cases at exactly three hours
    // test the comparison itself and not a rounding error.
    const vcl::TDateTime server = 46000.5;
    const double minute = 1.0 / 1440;
    struct Case { double offset; bool diverges; } cases[] = {
        {0, false}, {0.125, false}, {-0.125, false}, {0.125 + minute, true}, {-(0.125 + minute), true},
        {2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(RelogioDivergente(server, server + c.offset), c.diverges) << c.offset;
}

// ------------------------------------------------------------ ExibeFaturamento
namespace {

// Stands for the invoicing screen: says whether it was shown and when it went.
class TF_Faturamento_Teste : public vcl::TForm {
    VCL_CLASS(TF_Faturamento_Teste, vcl::TForm)
public:
    // Both flags live outside the form because the tests read them after the form is gone. The
    // form keeps references to them, so whoever creates it must see that the flags outlive it; in
    // the fixture they are members, which do.
    TF_Faturamento_Teste(bool& mostrada, bool& liberada) : vcl::TForm(nullptr), liberada_(liberada) {
        OnShow = [&mostrada](vcl::TObject*) { mostrada = true; };
    }
    // The destructor is the one place that sets the flag, so liberada tells a form that was really
    // freed from one that was merely closed or hidden.
    ~TF_Faturamento_Teste() override { liberada_ = true; }

private:
    bool& liberada_;
};

class Exibicao : public ::testing::Test {
protected:
    void SetUp() override {
        host.Bind();
        // Taken after Bind, since the time comes from the server that the library has just been
        // bound to. Estacao counts its offsets from this one reading.
        servidor = DataHoraServidor();
    }
    // The clock source is global to the process, so a clock that stayed replaced would carry its
    // false time into the tests that run afterwards.
    void TearDown() override { vcl::SetClockSource(nullptr); }
    // The workstation `dias` behind the server.
    void Estacao(double dias) {
        // A negative value puts the workstation ahead of the server: Estacao(-0.25) gives a clock
        // six hours fast.
        const vcl::TDateTime t = servidor - dias;
        // The lambda copies t, because it is called after Estacao has returned. The workstation
        // clock therefore stands still at t for the rest of the run.
        vcl::SetClockSource([t] { return t; });
    }
    HostSession host;
    vcl::TDateTime servidor = 0;
    bool mostrada = false, liberada = false;
};

// One minute in days. The server's clock runs on after SetUp while the replaced one stands still,
// so the tests keep this distance from the limit: a workstation set 2 h 59 min behind may drift a
// few seconds further and still pass.
constexpr double kMinuto = 1.0 / 1440;

} // namespace

// Covers a workstation just too slow, one just too fast and one five days behind. In each case the
// user gets the warning, the form is not shown, and it must still be freed.
TEST_F(Exibicao, ModalRunRefusedWhenTheClocksDifferByMoreThanThreeHours) {
    for (double diferenca : {0.125 + kMinuto, -(0.125 + kMinuto), 5.0}) {
        // The fixture is built once for the whole loop, so the flags have to be cleared by hand;
        // otherwise a form freed in the first round would make the second round pass.
        mostrada = liberada = false;
        Estacao(diferenca);
        vcl::test::TestUi ui;
        // The expected box is set up before the call, because ExibeFaturamento opens it and waits
        // for its answer inside the call. Done then tells whether the box really came.
        ui.ExpectMessage(vcl::mtWarning, "Data/hora do servidor é muito diferente do computador local.")
            .WithButtons(vcl::mbOKOnly);
        // The form is created without an Owner and handed over: in a modal run ExibeFaturamento
        // has to free it on both paths, refused or shown. The test does not delete it and checks
        // liberada instead.
        ExibeFaturamento(new TF_Faturamento_Teste(mostrada, liberada), true);
        EXPECT_TRUE(ui.Done()) << diferenca;
        EXPECT_FALSE(mostrada) << diferenca;
        EXPECT_TRUE(liberada) << "the refused form is freed: " << diferenca;
    }
}

// The allowed side of the limit: equal clocks, and a minute less than three hours in both
// directions. No warning is expected, so one would be an unplanned dialog.
TEST_F(Exibicao, ModalRunWithinThreeHoursShowsTheFormModallyAndFreesIt) {
    for (double diferenca : {0.0, 0.125 - kMinuto, -(0.125 - kMinuto)}) {
        mostrada = liberada = false;
        Estacao(diferenca);
        vcl::test::TestUi ui;
        bool modal = false;
        // The handler runs while the form is open. Close ends the modal loop, without which
        // ExibeFaturamento would not return, and Modal is copied into a local first because the
        // form no longer exists when the expectations are checked.
        ui.ExpectModal<TF_Faturamento_Teste>([&](TF_Faturamento_Teste& f) {
            modal = f.Modal();
            f.Close();
        });
        ExibeFaturamento(new TF_Faturamento_Teste(mostrada, liberada), true);
        EXPECT_TRUE(ui.Done()) << diferenca;
        EXPECT_TRUE(modal && mostrada) << diferenca;
        EXPECT_TRUE(liberada) << diferenca;
    }
}

// Two days of difference would refuse a modal run. The modeless run does not look at the clocks:
// it shows the form, returns at once and leaves it alive.
TEST_F(Exibicao, ModelessRunShowsTheFormWhateverTheClocksAndKeepsIt) {
    Estacao(2.0);
    vcl::test::TestUi ui;   // nothing may be asked
    auto* form = new TF_Faturamento_Teste(mostrada, liberada);
    ExibeFaturamento(form, false);
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(form->Modal());
    EXPECT_FALSE(liberada) << "the modeless form lives on";
    EXPECT_TRUE(ui.Transcript().empty());
    // Nobody else frees this form, as it has no Owner and the modeless run only shows it. It has
    // to go before the fixture does, since its destructor writes to the fixture's liberada.
    form->Free();
}

TEST(LibExit, ClearsTheGlobalsAndAllowsANewBinding) {
    // Declared outside the block so that the address survives the first session and can be
    // compared after the second binding.
    TF_PesquisaGlobal5Report* relatorio = nullptr;
    {
        HostSession host;
        host.Bind();
        ASSERT_NE(DataModule_Library, nullptr);
        // The search dialogs come first, then the error window and the data
        // module, all owned by the application object. The report dialog may
        // be older: it stays from an earlier load.
        const std::vector<vcl::TComponent*> ordem{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro,
                                                  DataModule_Library};
        ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
        EXPECT_EQ(F_PesquisaGlobal5Report->Owner(), vcl::Application);
        // ComponentIndex is the place in the Owner's list, so a lower number means an older
        // component. The report dialog is compared with the error window alone, because its place
        // among the search dialogs depends on whether an earlier load created it.
        EXPECT_LT(F_PesquisaGlobal5Report->ComponentIndex(), F_Erro->ComponentIndex());
        for (size_t i = 0; i < ordem.size(); ++i) {
            ASSERT_NE(ordem[i], nullptr) << i;
            EXPECT_EQ(ordem[i]->Owner(), vcl::Application) << i;
            if (i > 0) {
                // Comparing neighbours is enough to fix the whole order: with five components,
                // four rising steps leave no other arrangement.
                EXPECT_LT(ordem[i - 1]->ComponentIndex(), ordem[i]->ComponentIndex()) << i;
            }
        }
        relatorio = F_PesquisaGlobal5Report;
        // Called here by hand, while the connection is still open, so that the released state can
        // be looked at. The destructor of host calls it again at the end of the block.
        LibExit();
        EXPECT_EQ(DataModule_Library, nullptr);
        EXPECT_EQ(F_Erro, nullptr);
        EXPECT_EQ(F_PesquisaGlobal, nullptr);
        EXPECT_EQ(F_PesquisaGlobal2, nullptr);
        EXPECT_EQ(F_PesquisaGlobal5, nullptr);
        // The name of the database has to be free again, so that the next binding can register its
        // own Database1 under it.
        EXPECT_EQ(vcl::FindDatabase("Data_Base"), nullptr);
        // The report dialog goes with the application object.
        EXPECT_EQ(F_PesquisaGlobal5Report, relatorio);
        EXPECT_EQ(relatorio->Owner(), vcl::Application);
    }
    HostSession again;
    again.Bind();
    EXPECT_NE(DataModule_Library, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    // The same address after a second binding shows that the start-up reuses the report dialog
    // that it finds, where the other dialogs are created anew.
    EXPECT_EQ(F_PesquisaGlobal5Report, relatorio);
}

TEST(DBSync, TheCentresDuplicatasGoThroughTheLibrarysLayouts) {
    // Cleared first, so that a value found after Bind was put there by this start-up and not left
    // over from an earlier test.
    TF_eDoc::DespachoDuplicata = nullptr;
    HostSession host;
    host.Bind();
    ASSERT_TRUE(TF_eDoc::DespachoDuplicata);
    // A name the library has no duplicata export for cannot be called.
    TF_eDoc* centro = nullptr;
    // False is the dispatcher's answer for a name it does not know, and it has to come without a
    // call. The first name is no duplicata export at all; the second has the form of one but does
    // not exist.
    EXPECT_FALSE(TF_eDoc::DespachoDuplicata(QStringLiteral("ex_impressao_nota_saida_quenida"), &centro));
    EXPECT_FALSE(TF_eDoc::DespachoDuplicata(QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_INEXISTENTE"), &centro));
}

// The audit entry is written during a transaction that is rolled back and has to survive it, which
// works only on a connection apart from Database1. That connection is opened by the library, so
// LibExit has to close it as well.
TEST(LibExit, ClosesTheAuditConnection) {
    HostSession host;
    host.Bind();
    Sql(host.conn(), "delete from kaldo.config_kaldo");
    Sql(host.conn(), "insert into kaldo.config_kaldo (ativa_log_auditoria) values (0)");
    // A global switch, set for this one write and put back below, so that the tests that follow
    // run without the audit log.
    HabilitaLogAuditoria = true;
    vcl::TDatabase* db = DataModule_Library->Database1;
    db->StartTransaction();
    GravaLogAuditoria("texto", "acao", "F_AteOFim");
    // Undoes whatever was written on Database1 in this transaction. An audit row sent over that
    // connection would vanish here, and the count at the end would be 0.
    db->Rollback();
    HabilitaLogAuditoria = false;
    ASSERT_NE(ConexaoAuditoria(), nullptr);
    EXPECT_EQ(Scalar(ConexaoAuditoria()->Handle(), "select current_user"), "kaldo_user") << "after-connect ran";
    LibExit();
    EXPECT_EQ(ConexaoAuditoria(), nullptr);
    // Read on the host's connection after the library is gone: the row is visible there only
    // because the audit connection had committed it before it was closed.
    EXPECT_EQ(Scalar(host.conn(), "select count(*) from kaldo.log_kaldo where form = 'F_AteOFim'"), "1");
}

// The localizer depends on a file in the host's folder and has to stay off without it. The first
// data module is created while the folder is empty, the second after the file was written, which
// also shows that each creation looks for the file anew.
TEST(DataModule, MissingTranslationFileLeavesTheLocalizerOff) {
    QTemporaryDir dir;
    // The folder is static and holds for every data module created afterwards, so the test sets it
    // back to an empty one at its end. Otherwise later modules would look in a directory that has
    // been removed.
    TDataModule_Library::SetHostFolder(dir.path());
    TDataModule_Library dm(nullptr);
    dm.DataModuleCreate(&dm);
    EXPECT_FALSE(dm.cxLocalizer->Active());

    QFile f(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both sections define the same key, so the translation tells which one is in use: "<Nenhum>"
    // comes from the second section, as the localizer picks the second language of the file.
    f.write("[English]\ncxSGridNone=<None>\n[Portugues]\ncxSGridNone=<Nenhum>\n");
    f.close();
    TDataModule_Library dm2(nullptr);
    dm2.DataModuleCreate(&dm2);
    EXPECT_TRUE(dm2.cxLocalizer->Active());
    EXPECT_EQ(dm2.cxLocalizer->Translate("cxSGridNone", "x"), "<Nenhum>");
    TDataModule_Library::SetHostFolder(QString());
}

namespace {

// A table view on a small memory table, on a form of its own.
struct Grade {
    vcl::TForm form{nullptr};
    // Owned by the form, like fonte and grid below, which get it as their Owner; tv and nome are
    // created through the grid. For that reason the struct has no destructor, and the pointers are
    // valid as long as the form is.
    vcl::TMemTable* dados;
    vcl::TDataSource* fonte;
    vcl::TcxGrid* grid;
    vcl::TcxGridDBTableView* tv;
    vcl::TcxGridColumn* nome;
    Grade() {
        form.SetBounds(0, 0, 400, 300);
        dados = new vcl::TMemTable(&form);
        // The field has to be defined before CreateDataSet, which builds the table from the
        // definitions; the records can be appended only after that.
        dados->FieldDefs().Add(QStringLiteral("NOME"), vcl::ftString, 20);
        dados->CreateDataSet();
        for (const char* n : {"um", "dois", "tres"}) dados->AppendRecord({QString::fromLatin1(n)});
        dados->First();
        fonte = new vcl::TDataSource(&form);
        fonte->SetDataSet(dados);
        grid = new vcl::TcxGrid(&form);
        grid->SetParent(&form);
        grid->SetAlign(vcl::alClient);
        tv = grid->CreateView<vcl::TcxGridDBTableView>(QStringLiteral("tv"));
        tv->DataController()->SetDataSource(fonte);
        nome = tv->CreateColumn(QStringLiteral("Nome"));
        nome->DataBinding()->SetFieldName(QStringLiteral("NOME"));
        form.Show();
    }
    QString CaixaDeAgrupamento() const {
        // The label is found by its object name inside the grid's widget. If it is missing, the
        // placeholder text makes the comparison fail with a readable message instead of a null
        // pointer.
        auto* l = grid->Widget()->findChild<QLabel*>(QStringLiteral("groupByBox"));
        return l ? l->text() : QStringLiteral("<no group box>");
    }
};

} // namespace

// Checks the parts that the screens take from the data module, by field and by component name,
// since screens may reach them either way. Then a view is dressed in the Default sheet to see
// which style wins, the sheet's or the view's own.
TEST(DataModule, HoldsTheImageListsAndTheGridStylesWithTheirSheets) {
    TDataModule_Library dm(nullptr);
    const struct { vcl::TImageList* lista; const char* nome; int w, h; } listas[] = {
        {dm.imageListVeiculos, "imageListVeiculos", 256, 150},
        {dm.ImageListCheckListVeiculos, "ImageListCheckListVeiculos", 256, 150},
        {dm.ImageListPneus, "ImageListPneus", 48, 70}};
    for (const auto& l : listas) {
        ASSERT_NE(l.lista, nullptr) << l.nome;
        // Looking the component up by name and comparing the address proves that the Name was set
        // and that the field points to that same component.
        EXPECT_EQ(dm.FindComponent(l.nome), l.lista) << l.nome;
        EXPECT_EQ(l.lista->Width(), l.w) << l.nome;
        EXPECT_EQ(l.lista->Height(), l.h) << l.nome;
    }
    ASSERT_NE(dm.Main_StyleRepository, nullptr);
    EXPECT_EQ(dm.Main_StyleRepository->Name(), "Main_StyleRepository");
    // Styles are counted from 1 up to and including kEstilos, in step with the component names
    // cxStyle1, cxStyle2 and so on.
    for (int i = 1; i <= TDataModule_Library::kEstilos; ++i) {
        vcl::TcxStyle* e = dm.Estilo(i);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(dm.FindComponent(QStringLiteral("cxStyle%1").arg(i)), e);
        EXPECT_EQ(e->Font()->Name(), "Verdana") << i;
        EXPECT_EQ(e->Font()->Size(), 8) << i;
        EXPECT_NE(e->Color(), vcl::clDefault) << i;
    }
    // One past the last number gives null and not a neighbouring style, so callers can test the
    // result.
    EXPECT_EQ(dm.Estilo(TDataModule_Library::kEstilos + 1), nullptr);
    ASSERT_NE(dm.Default, nullptr);
    ASSERT_NE(dm.Default2, nullptr);
    EXPECT_EQ(dm.FindComponent("Default"), dm.Default);
    EXPECT_EQ(dm.FindComponent("Default2"), dm.Default2);
    // Default is a plain sheet and SubGrid below is a banded one. The cast tells them apart by
    // their real type, which the declared pointer type does not show.
    EXPECT_EQ(dynamic_cast<vcl::TcxGridBandedTableViewStyleSheet*>(dm.Default), nullptr);
    // The sub-grids' banded sheet, as the details of a master row wear it.
    ASSERT_NE(dm.SubGrid, nullptr);
    EXPECT_EQ(dm.FindComponent("SubGrid"), dm.SubGrid);
    EXPECT_NE(dynamic_cast<vcl::TcxGridBandedTableViewStyleSheet*>(dm.SubGrid), nullptr);
    EXPECT_NE(dm.SubGrid->Styles()->Content(), nullptr);

    // A screen's view takes the sheet's styles where it sets none of its own.
    Grade g;
    g.tv->Styles()->SetStyleSheet(dm.Default);
    // The view has no Content of its own at this point, so asking it returns the sheet's style,
    // the same object and not a copy.
    EXPECT_EQ(g.tv->Styles()->Content(), dm.Default->Styles()->Content());
    // The row number decides between the two styles: row 1 takes the sheet's ContentOdd and row 2
    // its ContentEven, which gives the striped look. The grid has three records, so both rows
    // exist.
    EXPECT_EQ(g.tv->CellStyle(1, g.nome).BrushColor, dm.Default->Styles()->ContentOdd()->Color());
    EXPECT_EQ(g.tv->CellStyle(2, g.nome).BrushColor, dm.Default->Styles()->ContentEven()->Color());
    vcl::TcxStyle proprio;
    proprio.SetColor(vcl::clRed);
    // A style set on the view itself beats the sheet's for the same part, so row 1 turns red while
    // the sheet stays assigned.
    g.tv->Styles()->SetContentOdd(&proprio);
    EXPECT_EQ(g.tv->CellStyle(1, g.nome).BrushColor, vcl::clRed);
    // Locals are destroyed in reverse order, so proprio goes before g. Taking it off the view
    // first keeps the view from holding a pointer to a destroyed style.
    g.tv->Styles()->SetContentOdd(nullptr);
    g.tv->Styles()->SetStyleSheet(nullptr);
}

// The localizer counts languages in the file's own order, not alphabetically,
// and the grids show its texts.
TEST(DataModule, LocalizerTakesTheSecondLanguageOfTheFileAndTheGridsShowIt) {
    QTemporaryDir dir;
    TDataModule_Library::SetHostFolder(dir.path());
    QFile f(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The order of the sections is chosen so that the two ways of counting differ: second in the
    // file is English, but second in the alphabet would be Español. The bytes \xf1 and \xed are ñ
    // and í in Windows-1252 and would not be valid if read as UTF-8.
    f.write("[Portuguese (Brazil)]\r\nscxGridGroupByBoxCaption=Arraste aqui\r\n"
            "[English]\r\nscxGridGroupByBoxCaption=Drag a column header here\r\n"
            "[Espa\xf1ol]\r\nscxGridGroupByBoxCaption=Arrastre aqu\xed\r\n");
    f.close();
    {
        // The block ends the life of the data module and its localizer, so that the grid created
        // after it shows what remains without one.
        TDataModule_Library dm(nullptr);
        dm.DataModuleCreate(&dm);
        ASSERT_TRUE(dm.cxLocalizer->Active());
        EXPECT_EQ(dm.cxLocalizer->LanguageCount(), 3);
        EXPECT_EQ(dm.cxLocalizer->LanguageName(0), "Portuguese (Brazil)");
        EXPECT_EQ(dm.cxLocalizer->LanguageName(2), "Español");   // a Windows-1252 file
        // LanguageIndex counts from 0, so the second language of the file is index 1, English.
        EXPECT_EQ(dm.cxLocalizer->LanguageName(dm.cxLocalizer->LanguageIndex()), "English");
        Grade g;
        EXPECT_EQ(g.CaixaDeAgrupamento(), "Drag a column header here");
    }
    Grade semLocalizador;   // the localizer gone, the grid's own text is back
    EXPECT_EQ(semLocalizador.CaixaDeAgrupamento(), "Arraste um cabeçalho de coluna aqui para agrupar por essa coluna");

    // A file of one language: that one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is truncated and now has a single section, so there is no second language to take.
    // The localizer has to fall back to the one there is: Translate gives its Z and not the
    // default x.
    f.write("[Zulu]\nscxGridGroupByBoxCaption=Z\n");
    f.close();
    TDataModule_Library dm(nullptr);
    dm.DataModuleCreate(&dm);
    EXPECT_EQ(dm.cxLocalizer->Translate("scxGridGroupByBoxCaption", "x"), "Z");
    TDataModule_Library::SetHostFolder(QString());
}

// The host stand-in, end to end: connects as a login role, leaves its rows,
// loads a library, binds, opens the invoicing screen and unloads.
namespace {

struct HostRun {
    // Stays -1 when the host did not end in time, a value that none of the tests expects, so their
    // exit code check fails and prints err.
    int exitCode = -1;
    QString err;
};

// Makes sure that the host's login role exists and may act as kaldo_user, then returns a
// connection string for it on the admin's server and database. The password is left out of the
// string; RunHost passes it through the environment. It can be called by each test, as both
// statements may be repeated.
QString HostConninfo(PGconn* admin) {
    Sql(admin, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_t_host') THEN "
               "CREATE ROLE kaldo_t_host LOGIN PASSWORD 'Host-Teste2'; END IF; END $$");
    Sql(admin, "GRANT kaldo_user TO kaldo_t_host");
    return QString("host=%1 port=%2 dbname=%3 user=kaldo_t_host").arg(PQhost(admin), PQport(admin), PQdb(admin));
}

// Runs kaldo-host with ARGS; a host that has not ended after a minute fails the test.
HostRun RunHost(const QStringList& args, const QStringList& unset = {},
                const QList<QPair<QString, QString>>& set = {}) {
    QProcess host;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PGPASSWORD", "Host-Teste2");
    // Removals come before insertions, so a variable named in both lists ends up set. The changes
    // are made on a copy of this process's environment, which itself stays as it was.
    for (const QString& v : unset) env.remove(v);
    for (const auto& [nome, valor] : set) env.insert(nome, valor);
    host.setProcessEnvironment(env);
    host.start(KALDO_HOST_BINARY, args);
    HostRun r;
    if (!host.waitForFinished(60000)) {
        host.kill();
        // After kill the process still has to be waited for: it would otherwise be running when
        // the QProcess is destroyed, and its last error output might be missed in the message.
        host.waitForFinished();
        r.err = "kaldo-host did not end: " + QString::fromUtf8(host.readAllStandardError());
        return r;
    }
    r.exitCode = host.exitCode();
    r.err = QString::fromUtf8(host.readAllStandardError());
    return r;
}

} // namespace

TEST(KaldoHost, BindsThroughDBSyncAndOpensTheInvoicingScreen) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // Rows left by earlier tests would spoil the count at the end, which must speak of this run
    // alone.
    Sql(admin, "delete from kaldo.kaldo_session_dados");
    QTemporaryDir dir;
    const QString png = dir.filePath("host.png");
    // Without XDG_RUNTIME_DIR the host gives Qt a private one: no warning. The
    // workstation is put in the cluster's zone, so the clock check passes.
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png, "--language", "3"},
                              {"XDG_RUNTIME_DIR"}, {{"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("snapshot of \"Faturamento de Saída\"")) << r.err.toStdString();
    // The library reports a failing entry under this prefix on the error output. Its absence,
    // together with exit code 0, tells a clean run from one that went on after an error.
    EXPECT_FALSE(r.err.contains("kaldo: executa_faturamento")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("XDG_RUNTIME_DIR")) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    // The host left four rows; the library read and deleted every one of them.
    EXPECT_EQ(Scalar(admin, "select count(*) from kaldo.kaldo_session_dados"), "0");
    PQfinish(admin);
}

TEST(KaldoHost, ExitsWithTheLibrarysError) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // The screen cannot read the configuration: the library reports the error.
    Sql(admin, "REVOKE SELECT ON kaldo.config_kaldo FROM kaldo_user");
    QTemporaryDir dir;
    const QString png = dir.filePath("host.png");
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png}, {}, {{"TZ", "America/Sao_Paulo"}});
    // The right is given back as soon as the host has ended and before anything is checked,
    // because the other tests use the same database and role.
    Sql(admin, "GRANT SELECT ON kaldo.config_kaldo TO kaldo_user");
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("kaldo: executa_faturamento")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("kaldo-host: the library reported an error")) << r.err.toStdString();
    // The picture is taken even though the library reported an error: the failure changes the exit
    // code to 3 but does not cut the run short.
    EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    PQfinish(admin);
}

// A modeless executa_faturamento returns while its window is still open, so the host has to keep
// its event loop running and end when the last window is closed. RunHost's time limit catches a
// host that waits on.
TEST(KaldoHost, ModelessRunEndsWhenTheLibrarysLastWindowCloses) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    PQfinish(admin);
    QTemporaryDir dir;
    struct Case { const char* lib; int exitCode; } cases[] = {
        {KALDO_HOST_FAKE_LIBRARY, 0},   // a modeless window, closed by the snapshot
        {"", 0},                        // the real library: the invoicing screen
    };
    for (const auto& c : cases) {
        const QString png = dir.filePath(QString("modeless-%1.png").arg(c.exitCode));
        QStringList args{"--db", conninfo, "--offscreen", "--modeless", "--snapshot", png};
        // The option is added only when the case names a library; without it the host loads the
        // one it uses by default.
        if (*c.lib) args << "--lib" << c.lib;
        // No time zone is set here, unlike in the modal runs: a modeless run does not compare the
        // clocks, so the workstation's zone does not matter.
        const HostRun r = RunHost(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    }
}

// tools/run asks the host about its options before it sets anything up:
// the answer comes at once, without a display or a database.
TEST(KaldoHost, ChecksItsOptionsWithoutADisplayOrADatabase) {
    // Each case gives the arguments, the exit code and a text to look for. Code 0 stands for
    // accepted options or the help, in either order with --check; code 2 for a bad option, a
    // missing value, an unknown screen or an argument that the screen does not take.
    const struct {
        QStringList args;
        int saida;
        const char* saidaPadrao;   // in the output (exit 0) or the error output
    } casos[] = {
        {{"--check", "--help"}, 0, "usage: kaldo-host [options]"},
        {{"--help", "--check"}, 0, "--tela NAME[:ARG]"},
        {{"--check", "--offscreen", "--tela", "banco"}, 0, ""},
        {{"--check", "--tela", "modalidade-pagamento:148001:1"}, 0, ""},
        {{"--check", "--edoc", "nfe:96101", "--language", "3"}, 0, ""},
        {{"--check", "--bogus"}, 2, "kaldo-host: bad argument '--bogus'"},
        {{"--check", "--tela"}, 2, "kaldo-host: bad argument '--tela'"},
        {{"--check", "--tela", "nada"}, 2, "--tela takes a screen of the list below, not 'nada'"},
        {{"--check", "--tela", "bancos:1"}, 2, "--tela takes a screen of the list below"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess host;
        auto env = QProcessEnvironment::systemEnvironment();
        // Without these variables the process has neither a display, nor a chosen Qt platform, nor
        // a database address from the environment, so a host that tried to set one of them up
        // before checking its options would fail or be slow.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PGHOST", "PGPORT"}) env.remove(v);
        host.setProcessEnvironment(env);
        QElapsedTimer relogio;
        relogio.start();
        host.start(KALDO_HOST_BINARY, c.args);
        ASSERT_TRUE(host.waitForFinished(10000));
        // The time covers starting the process as well, so the limit of one second leaves no room
        // for waiting on a connection.
        EXPECT_LT(relogio.elapsed(), 1000);
        EXPECT_EQ(host.exitCode(), c.saida);
        const QString out = QString::fromUtf8(host.readAllStandardOutput());
        const QString err = QString::fromUtf8(host.readAllStandardError());
        // Help belongs on the standard output and complaints on the error output, so the exit code
        // decides which of the two is searched.
        EXPECT_TRUE((c.saida == 0 ? out : err).contains(QString::fromUtf8(c.saidaPadrao))) << out.toStdString()
                                                                                            << err.toStdString();
        // Options that are accepted without --help leave both outputs empty, so the calling script
        // can rely on the exit code and has nothing to filter out.
        if (c.saida == 0 && !c.args.contains("--help")) {
            EXPECT_TRUE(out.isEmpty() && err.isEmpty()) << err.toStdString();
        }
    }
}

TEST(KaldoHost, WithoutADisplaySaysToUseOffscreen) {
    // The database need not exist. The host has to notice the missing display and name the option
    // that helps; QT_QPA_PLATFORM is removed as well, because it could choose a platform that
    // needs no display.
    const HostRun r = RunHost({"--db", "dbname=none"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--offscreen")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("reinstalling")) << r.err.toStdString();
}

// The host sets its session as the real host did, before the library sees it.
TEST(KaldoHost, SetsItsSessionsConventionsAfterConnecting) {
    PGconn* admin = kaldo::test::Connect();
    Sql(admin, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_t_host') THEN "
               "CREATE ROLE kaldo_t_host LOGIN PASSWORD 'Host-Teste2'; END IF; END $$");
    Sql(admin, "GRANT kaldo_user TO kaldo_t_host");
    // The stand-in, watched: it records the session it ran on and what it left there.
    Sql(admin, "create table public.nls_chamadas (usuario text, estilo text)");
    // The wrapper runs with the rights of its caller, the host's role, which owns neither the
    // table nor the function; hence this grant and the one for execute below.
    Sql(admin, "grant insert on public.nls_chamadas to public");
    // The real function moves aside and a wrapper takes its name, so the host calls the wrapper
    // without knowing it. The wrapper runs the real one first and then records the session's
    // datestyle, that is, the state the real function left.
    Sql(admin, "alter function kaldo.set_nls_parameters() rename to set_nls_parameters_real");
    // session_user is recorded and not current_user, because it keeps naming the login role even
    // after the session has switched to another role.
    Sql(admin, "create function kaldo.set_nls_parameters() returns void language plpgsql as $$ BEGIN "
               "PERFORM kaldo.set_nls_parameters_real(); "
               "INSERT INTO public.nls_chamadas VALUES (session_user, current_setting('datestyle')); END $$");
    Sql(admin, "grant execute on function kaldo.set_nls_parameters() to public");

    QProcess host;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PGPASSWORD", "Host-Teste2");
    host.setProcessEnvironment(env);
    const QString conninfo = QString("host=%1 port=%2 dbname=%3 user=kaldo_t_host")
                                 .arg(PQhost(admin), PQport(admin), PQdb(admin));
    QTemporaryDir dir;
    host.start(KALDO_HOST_BINARY, {"--db", conninfo, "--offscreen", "--snapshot", dir.filePath("h.png")});
    // The result is only stored here. An ASSERT at this point would leave the test at once and
    // skip the restoring of the function below, with consequences for every later test on this
    // database.
    const bool terminou = host.waitForFinished(120000);
    // Has to be read before the table is dropped. Several calls would show up as several entries
    // joined by a semicolon.
    const std::string chamadas = Scalar(admin, "select string_agg(usuario || ' ' || estilo, ';') from public.nls_chamadas");

    // The wrapper is dropped first, since the real function can take its name back only when that
    // name is free.
    Sql(admin, "drop function kaldo.set_nls_parameters()");
    Sql(admin, "alter function kaldo.set_nls_parameters_real() rename to set_nls_parameters");
    Sql(admin, "drop table public.nls_chamadas");
    PQfinish(admin);
    ASSERT_TRUE(terminou);
    // One entry means that the host called the function exactly once, in its own login session,
    // and that the day comes before the month in dates afterwards.
    EXPECT_EQ(chamadas, "kaldo_t_host ISO, DMY") << host.readAllStandardError().toStdString();
}

TEST(KaldoHost, PrintsTheStandAloneServiceInvoicesThroughTheHostKit) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // Rows are deleted before they are inserted, so the test can be repeated on the same database.
    // The items add up to their notes: 25 x 60 + 1 x 350 = 1850 for note 37002, and 14 x 30 = 420
    // for note 37003.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo_ven.entidade where id_entidade = 37001",
             "insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade) values (37001, 1, 'Granja Santa Rita', 'J')",
             "delete from kaldo_fin.cliente where codigo_cliente = 37001",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, endereco, cidade, uf, cgc, inscricao_estadual)"
             " values (37001, 37001, 'Estrada da Guarita, km 8', 'Várzea Grande', 'MT', '37003003000137', '13.370.003-0')",
             "delete from kaldo_nfe.nota_fiscal where id_nota_fiscal in (37001, 37002)",
             "insert into kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao) values (37001, 'D'), (37002, 'D')",
             "delete from kaldo_mat.nota_saida where sequencial_nota_saida in (37002, 37003)",
             "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, origem, situacao,"
             " data_emissao, valor_total, id_nota_fiscal) values (37002, 701, 37001, 'M', 'G', timestamp '2025-01-15',"
             " 1850, 37001), (37003, 702, 37001, 'M', 'G', timestamp '2025-01-16', 420, 37002)",
             "delete from kaldo_mat.item_nota_servico where sequencial_item_nota_servico between 37001 and 37003",
             "insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
             " sequencial_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total) values"
             " (37001, 37002, 3701, 'Abate de bovinos', 'UN', 25, 60, 1500), (37002, 37002, 3702, 'Desossa', 'UN', 1, 350, 350),"
             " (37003, 37003, 3703, 'Armazenagem em câmara fria', 'UN', 14, 30, 420)",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    // "LPT1" goes to a PDF file in the installation's print folder.
    const QString ini = dir.filePath("kaldo.ini");
    // The settings functions write to the file named here, and the name is cleared again
    // afterwards so that this process stops using it. The host is a process of its own and is
    // pointed to the same file through KALDO_SETTINGS_FILE.
    vcl::SetSettingsFileName(ini);
    vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
    // The folder and the file name are joined by the printer code: PastaArquivos is the temporary
    // directory, so LPT1 writes to notas.pdf inside it, which is where the test looks.
    vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:notas.pdf");
    vcl::SetSettingsFileName({});
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime",
                               "ex_impressao_nota_saida_avulsa_servico_Lostrevin", "--notas", "37002,37003"},
                              {}, {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(dir.filePath("notas.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
    // A PDF file starts with these five bytes, which shows that a document was written and not
    // just an empty file. The contents are not compared.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Both invoices started as D and must have become A. The aggregate is ordered by key, so the
    // text is the same on each run and a single unprinted note would show its place.
    EXPECT_EQ(Scalar(admin, "select string_agg(situacao, ',' order by id_nota_fiscal) from kaldo_nfe.nota_fiscal"
                            " where id_nota_fiscal in (37001, 37002)"),
              "A,A");
    // A bad key list is refused before anything runs.
    const HostRun ruim = RunHost({"--db", conninfo, "--offscreen", "--imprime",
                                  "ex_impressao_nota_saida_avulsa_servico_Lostrevin", "--notas", "37002;drop"},
                                 {}, {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
    // Exit code 2 is the one for bad arguments. The first key is valid, so the whole list is
    // refused because of its second part.
    EXPECT_EQ(ruim.exitCode, 2) << ruim.err.toStdString();
    PQfinish(admin);
}

TEST(KaldoHost, PrintsTypedNotesOnTheNastrelFormThroughKeyListZero) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // Shared rows are treated with care: the configuration row is added only if the table is
    // empty, and an existing company 6 is kept. The rows with this test's own keys are deleted and
    // created afresh, with the note in state G.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             // The form prints nothing without the configuration row.
             "insert into kaldo.config_kaldo (calculo_faturamento) select null"
             " where not exists (select 1 from kaldo.config_kaldo)",
             "insert into kaldo_fis.empresa (codigo_empresa, razao_social, sif) values (6, 'Nastrel Seis', '606')"
             " on conflict (codigo_empresa) do nothing",
             "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 10491",
             "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (10491, 'AVULSA')",
             "delete from kaldo_ven.entidade where id_entidade = 10491",
             "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, uf) values (10491, 10491, 1, 'Casa de Carnes', 'MT')",
             "delete from kaldo_fin.cliente where codigo_cliente = 10491",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
             " (10491, 10491, 'J', '10491104910001', 'MT')",
             "delete from kaldo_mat.nota_saida where sequencial_nota_saida = 10491",
             "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao,"
             " codigo_cliente, sequencial_categoria_pedido, data_emissao, valor_total) values"
             " (10491, 491, 6, 'M', 'G', 10491, 10491, timestamp '2025-01-15', 100)",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    vcl::SetSettingsFileName(ini);
    vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
    vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:avulsas.pdf");
    vcl::SetSettingsFileName({});
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime", "ex_impressao_nota_avulsa_nastrel",
                               "--notas", "10491"},
                              {}, {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(dir.filePath("avulsas.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // The form reads key 0 only: the note printed is the list's.
    EXPECT_EQ(Scalar(admin, "select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = 10491"), "I");
    PQfinish(admin);
}

// A return export's Owner is the host kit's return screen on the first key.
TEST(KaldoHost, PrintsReturnsOnTheNastrelFormWithTheReturnScreenAsOwner) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // The two returns differ on purpose: the receipt of 11192 has a rural property and that of
    // 11191 has none. The company's number sequence is set to 0, far from the numbers 591 and 592
    // that the receipts already carry.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo.config_kaldo",
             "insert into kaldo.config_kaldo (calculo_faturamento) values (null)",
             "insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (1, 0)"
             " on conflict (codigo_empresa) do update set sequencia_nota = 0",
             "delete from kaldo_ven.entidade where id_entidade = 11191",
             "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, nome, uf) values (11191, 11191, 'Casa de Carnes', 'MT')",
             "delete from kaldo_fin.cliente where codigo_cliente = 11191",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
             " (11191, 11191, 'J', '11191111910001', 'MT')",
             "delete from kaldo_coop.propriedade_rural where id_propriedade_rural = 11191",
             "insert into kaldo_coop.propriedade_rural (id_propriedade_rural, endereco, cidade)"
             " values (11191, 'Estrada do Sítio', 'Nobres')",
             "delete from kaldo_mat.nota_entrada where sequencial_nota_entrada in (11191, 11192)",
             "insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente,"
             " data_emissao, data_entrada, id_propriedade_rural) values"
             " (11191, 591, 1, 11191, timestamp '2026-03-05', timestamp '2026-03-05', null),"
             " (11192, 592, 1, 11191, timestamp '2026-03-05', timestamp '2026-03-05', 11191)",
             "delete from kaldo_ven.devolucao_cliente where id_devolucao_cliente in (11191, 11192)",
             "insert into kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao) values"
             " (11191, 11191, 'G'), (11192, 11192, 'G')",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    vcl::SetSettingsFileName(ini);
    vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
    vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:devolucoes.pdf");
    vcl::SetSettingsFileName({});
    // The keys are given in descending order, so the return screen opens on 11192, the return with
    // the rural property.
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime", "ex_impressao_nota_devolucao_nastrel",
                               "--notas", "11192,11191"},
                              {}, {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(dir.filePath("devolucoes.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(Scalar(admin, "select string_agg(concat(situacao, numero_nota_entrada), ',' order by id_devolucao_cliente)"
                            " from kaldo_ven.devolucao_cliente where id_devolucao_cliente in (11191, 11192)"),
              "I591,I592");
    PQfinish(admin);
}

// The Vaskomerlin return export numbers an unprinted return from the
// sequence (controla_formulario 0) and stamps the number on its lots.
TEST(KaldoHost, PrintsAReturnOnTheVaskomerlinFormNumberedFromTheSequence) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // The receipt has number 0 and the sequence for company 1 stands at 1130, so the printed
    // return must get the next one, 1131.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo.config_kaldo",
             "insert into kaldo.config_kaldo (calculo_faturamento, controla_formulario) values (null, 0)",
             "insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (1, 1130)"
             " on conflict (codigo_empresa) do update set sequencia_nota = 1130",
             "delete from kaldo_fin.cliente where codigo_cliente = 11391",
             "insert into kaldo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, uf) values"
             " (11391, 'Casa de Carnes', 'J', '11391113910001', 'MT')",
             "delete from kaldo_mat.nota_entrada where sequencial_nota_entrada = 11391",
             "insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente,"
             " data_emissao, data_entrada) values (11391, 0, 1, 11391, timestamp '2026-03-05', timestamp '2026-03-05')",
             "delete from kaldo_ven.devolucao_cliente where id_devolucao_cliente = 11391",
             "insert into kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao) values"
             " (11391, 11391, 'G')",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    vcl::SetSettingsFileName(ini);
    vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
    vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:devolucao-vaskomerlin.pdf");
    vcl::SetSettingsFileName({});
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime", "ex_impressao_nota_devolucao_vaskomerlin",
                               "--notas", "11391"},
                              {}, {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(dir.filePath("devolucao-vaskomerlin.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(Scalar(admin, "select concat(situacao, numero_nota_entrada) from kaldo_ven.devolucao_cliente"
                            " where id_devolucao_cliente = 11391"),
              "I1131");
    // The configuration row is shared by the tests of this database, so the setting is taken back
    // to null for those that follow.
    Sql(admin, "update kaldo.config_kaldo set controla_formulario = null");
    PQfinish(admin);
}

// The host screen's printer dialog is confirmed as the set-up is; the chosen
// property reaches the stand-in screen, and one that is not a key is refused.
TEST(KaldoHost, PrintsOnTheMirastelonFormAfterTheHostScreensPrinterDialog) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo.config_kaldo",
             "insert into kaldo.config_kaldo (calculo_faturamento) values (null)",
             "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 10691",
             "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (10691, 'AVULSA')",
             "delete from kaldo_ven.entidade where id_entidade = 10691",
             "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, uf) values (10691, 10691, 1, 'Casa de Carnes', 'GO')",
             "delete from kaldo_fin.cliente where codigo_cliente = 10691",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
             " (10691, 10691, 'J', '10691106910001', 'GO')",
             "delete from kaldo_mat.nota_saida where sequencial_nota_saida = 10691",
             "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao,"
             " codigo_cliente, sequencial_categoria_pedido, data_emissao, valor_total) values"
             " (10691, 691, 7, 'M', 'G', 10691, 10691, timestamp '2026-05-04', 100)",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    vcl::SetSettingsFileName(ini);
    vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
    vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:mirastelon.pdf");
    vcl::SetSettingsFileName({});
    // The list ends with --propriedade and lacks its value, so each run below adds just the value
    // that it tests: a word first, then a number.
    const QStringList base = {"--db", conninfo, "--offscreen", "--imprime", "ex_impressao_nota_avulsa_mirastelon",
                              "--notas", "10691", "--propriedade"};
    const QList<QPair<QString, QString>> env = {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}};
    const HostRun recusado = RunHost(base + QStringList{"fazenda"}, {}, env);
    EXPECT_EQ(recusado.exitCode, 2) << recusado.err.toStdString();
    EXPECT_TRUE(recusado.err.contains("--propriedade")) << recusado.err.toStdString();
    // The refused run must not have touched the note. It is still in state G, which is also the
    // state from which the second run has to print it.
    EXPECT_EQ(Scalar(admin, "select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = 10691"), "G");
    const HostRun r = RunHost(base + QStringList{"10611"}, {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(dir.filePath("mirastelon.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(Scalar(admin, "select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = 10691"), "I");
    PQfinish(admin);
}

// Kelvor hands company 6's note to that company's form behind the host's
// printer dialog; Pelgravon prints a note of any origin without a dialog.
TEST(KaldoHost, PrintsOnTheKelvorFormsAndThePelgravonForm) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // The two notes serve one export each: 10991 belongs to company 6, and 10992 to company 1 with
    // origin X instead of the M of the other notes.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo.config_kaldo",
             "insert into kaldo.config_kaldo (calculo_faturamento, controla_formulario) values (null, 0)",
             "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 10991",
             "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (10991, 'AVULSA')",
             "delete from kaldo_ven.entidade where id_entidade = 10991",
             "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, uf) values (10991, 10991, 1, 'Química Pantanal', 'MT')",
             "delete from kaldo_fin.cliente where codigo_cliente = 10991",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
             " (10991, 10991, 'J', '10991109910001', 'MT')",
             "delete from kaldo_mat.nota_saida where sequencial_nota_saida in (10991, 10992)",
             "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao,"
             " codigo_cliente, sequencial_categoria_pedido, data_emissao, valor_total) values"
             " (10991, 991, 6, 'M', 'G', 10991, 10991, timestamp '2026-05-11', 100),"
             " (10992, 992, 1, 'X', 'G', 10991, 10991, timestamp '2026-05-11', 100)",
         })
        Sql(admin, l);
    struct Caso {
        const char* exportacao;
        const char* nota;
    };
    for (const Caso c : {Caso{"ex_impressao_nota_avulsa_kelvor", "10991"}, Caso{"ex_impressao_nota_avulsa_pelgravon", "10992"}}) {
        SCOPED_TRACE(c.exportacao);
        // A fresh directory for each round: both exports write to a file called nota.pdf, so the
        // first one's file in a shared directory would hide a second export that wrote nothing.
        QTemporaryDir dir;
        const QString ini = dir.filePath("kaldo.ini");
        vcl::SetSettingsFileName(ini);
        vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
        vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", "arquivo:nota.pdf");
        vcl::SetSettingsFileName({});
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime", c.exportacao, "--notas", c.nota}, {},
                                  {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile pdf(dir.filePath("nota.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        EXPECT_EQ(Scalar(admin, std::string("select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = ") + c.nota),
                  "I");
    }
    PQfinish(admin);
}

TEST(KaldoHost, RefusesAScreenTheLibraryDoesNotHave) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    PQfinish(admin);
    // Unknown names and arguments a screen does not take are the library's to
    // refuse; the host shows its list and opens nothing.
    for (const char* tela : {"nada", "pedidos:5", "boleto-titulo", "titulo-receber:abc", "titulo-receber:-1"}) {
        // The names fail for different reasons: nada is on no list, pedidos opens without an
        // argument and gets one here, and abc and -1 are not usable as the key of a title.
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--tela", tela}, {}, {{"TZ", "America/Sao_Paulo"}});
        EXPECT_EQ(r.exitCode, 2) << tela << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--tela takes a screen of the list below")) << tela << ": " << r.err.toStdString();
    }
}

TEST(KaldoHost, OpensEveryScreenOfItsListAndTakesASnapshot) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    PQfinish(admin);
    QTemporaryDir dir;
    // Each name the host lists reaches its screen: a wiring fault shows as a
    // refusal (2), a library error (3) or no window to photograph. A new
    // receivable title is left out: closing its editor asks the user first.
    for (const char* tela : {"liberacao-preco", "layout-nota-fiscal", "pedidos", "fretes-ctrc", "instrucoes",
                             "motivo-devolucao", "exportacao-produtos", "liquidacao"}) {
        // The picture is named after its screen, so each check looks at the file of its own run.
        const QString png = dir.filePath(QString::fromLatin1(tela) + ".png");
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png, "--tela", tela}, {},
                                  {{"TZ", "America/Sao_Paulo"}});
        EXPECT_EQ(r.exitCode, 0) << tela << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("kaldo-host: snapshot of \"")) << tela << ": " << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(png)) << tela;
    }
}

// A call such as cte:901,902 has to leave its numbers for the centre in clausula_in_dados, under
// the chave that belongs to the kind of document: 15 for cte, 16 for nfse. The rows are read after
// the host has ended.
TEST(KaldoHost, OpensTheDocumentCentreOnTheKeysOfItsKind) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    QTemporaryDir dir;
    struct Caso {
        const char* edoc;
        const char* chave;
        const char* numeros;
    };
    // The host's rows outlive its session until the next one binds.
    Sql(admin, "delete from kaldo.clausula_in_dados where chave in (15, 16)");
    for (const Caso& c : {Caso{"cte:901,902", "15", "901,902"}, Caso{"nfse:903", "16", "903"}}) {
        const QString png = dir.filePath(QString::fromLatin1(c.chave) + ".png");
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png, "--edoc", c.edoc}, {},
                                  {{"TZ", "America/Sao_Paulo"}});
        // These documents are not in the suites' database: the centre says so in a
        // message box, which nothing answers offscreen: closed, reported, exit 3.
        EXPECT_EQ(r.exitCode, 3) << c.edoc << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("that nothing answers offscreen: Nenhum documento eletrônico (Próprio) a ser gerenciado"))
            << c.edoc << ": " << r.err.toStdString();
        // Ordered by number, so 901 and 902 come back as "901,902". The rows are checked inside
        // the loop because the next host to bind purges those of ended sessions.
        EXPECT_EQ(Scalar(admin, std::string("select string_agg(numero::text, ',' order by numero) from kaldo.clausula_in_dados"
                                            " where chave = ") + c.chave),
                  c.numeros)
            << c.edoc;
    }
    // A key that is not a number, or a kind the centre does not take, opens nothing.
    for (const char* ruim : {"cte:901;drop", "cte:", "mdfe:1"}) {
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--edoc", ruim}, {}, {{"TZ", "America/Sao_Paulo"}});
        EXPECT_EQ(r.exitCode, 2) << ruim << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("snapshot of")) << ruim;
    }
    PQfinish(admin);
}

// Lobrain sets its own page; Quenida prints on the page the host kit's
// component starts with, behind the confirmed printer dialog, and numbers the
// note from the sequence.
TEST(KaldoHost, PrintsOnTheLobrainAndQuenidaFormsToPdf) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // Three notes for three ways to a number: 11291 already has 1291, while 11292 and 11293 have 0
    // and draw from the sequences of companies 6 and 8. Those sequences are created if missing and
    // then set to 1190 and 1392, so the results are known in advance.
    for (const char* l : {
             "delete from kaldo.kaldo_session_dados",
             "delete from kaldo.config_kaldo",
             "insert into kaldo.config_kaldo (calculo_faturamento, controla_formulario) values (null, 0)",
             "insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (6, 0)"
             " on conflict (codigo_empresa) do nothing",
             "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1190 where codigo_empresa = 6",
             "insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (8, 0)"
             " on conflict (codigo_empresa) do nothing",
             "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1392 where codigo_empresa = 8",
             "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 11291",
             "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (11291, 'AVULSA')",
             "delete from kaldo_ven.entidade where id_entidade = 11291",
             "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, uf) values (11291, 11291, 1, 'Casa de Carnes', 'MT')",
             "delete from kaldo_fin.cliente where codigo_cliente = 11291",
             "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
             " (11291, 11291, 'J', '11291112910001', 'MT')",
             "delete from kaldo_mat.nota_saida where sequencial_nota_saida in (11291, 11292, 11293)",
             "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao,"
             " codigo_cliente, sequencial_categoria_pedido, data_emissao, valor_total) values"
             " (11291, 1291, 2, 'M', 'G', 11291, 11291, timestamp '2026-06-15', 100),"
             " (11292, 0, 6, 'M', 'G', 11291, 11291, timestamp '2026-06-15', 100),"
             " (11293, 0, 8, 'M', 'G', 11291, 11291, timestamp '2026-06-15', 100)",
         })
        Sql(admin, l);
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    const QList<QPair<QString, QString>> env = {{"KALDO_SETTINGS_FILE", ini}, {"TZ", "America/Sao_Paulo"}};
    struct Caso {
        const char* exportacao;
        const char* nota;
        const char* pdf;
        const char* numero;
    };
    // The first note keeps its number 1291, and the other two get the next of their sequence: 1190
    // + 1 = 1191 and 1392 + 1 = 1393.
    for (const Caso& c : {Caso{"ex_impressao_nota_avulsa_lobrain", "11291", "lobrain.pdf", "1291"},
                          Caso{"ex_impressao_nota_avulsa_quenida", "11292", "quenida.pdf", "1191"},
                          Caso{"ex_impressao_nota_avulsa_vaskomerlin", "11293", "vaskomerlin.pdf", "1393"}}) {
        SCOPED_TRACE(c.exportacao);
        vcl::SetSettingsFileName(ini);
        vcl::WriteSetting(vcl::kRDprintChave, "PastaArquivos", dir.path());
        // The settings file is shared by the three rounds, so the destination is written again in
        // each one and the output goes to the PDF named in the case.
        vcl::WriteSetting(vcl::kRDprintDestinos, "LPT1", QStringLiteral("arquivo:") + QString::fromLatin1(c.pdf));
        vcl::SetSettingsFileName({});
        const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--imprime", c.exportacao, "--notas", c.nota}, {}, env);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile pdf(dir.filePath(QString::fromLatin1(c.pdf)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << r.err.toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        // State and number in one text, for example I1191 for the second note: printed, and
        // numbered from its sequence.
        EXPECT_EQ(Scalar(admin, std::string("select concat(situacao, nota_saida) from kaldo_mat.nota_saida"
                                            " where sequencial_nota_saida = ") + c.nota),
                  std::string("I") + c.numero);
    }
    // Takes controla_formulario back to null, since the configuration row stays in the database
    // after this test.
    Sql(admin, "update kaldo.config_kaldo set controla_formulario = null");
    PQfinish(admin);
}
