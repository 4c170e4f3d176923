// The application's error handler on the library's session: the database's
// user text, the raw text kept for the technical copy, the on-line accounting
// errors and their inconsistency list, and TraduzMensagemErro.
#include "core/U_KALDO_Consultas.h"
#include "library/U_Erro.h"
#include "library/U_ProcessarContabilizacaoInconsistencia.h"
#include "tests/library/LibraryFixture.h"

#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::HostSession;
using kaldo::test::Scalar;
using kaldo::test::Sql;
using vcl::test::TestUi;

namespace {

// The stand-ins as the database folder defines them, put back after a test
// replaced one.
const char* kPacotesOriginais = R"SQL(
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT p_mensagem $$;
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT p_mensagem $$;
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path TO 'pg_catalog', 'pg_temp' AS $$
  DELETE FROM kaldo_fis_pkg_inconsistencia_contabil.pendente WHERE sessao = kaldo.sessao_atual()
$$;
)SQL";

// A screen whose button runs a statement that fails on the server.
class TF_Tela : public TForm {
    VCL_CLASS(TF_Tela, TForm)
public:
    explicit TF_Tela(TComponent* owner) : TForm(owner) {
        Button1 = new TButton(this);
        Button1->SetParent(this);
        Button1->SetBounds(10, 10, 80, 25);
        // The statement is read from sql at the moment of the click, so a test sets it after
        // creating the form. ExecSQL throws inside the handler, which is how the error reaches the
        // application's error handling.
        Button1->OnClick = [this](TObject*) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().Add(sql);
            q.ExecSQL();
        };
    }
    TButton* Button1;
    QString sql;
};

// Each test runs with the library bound to its own host session and with a scripted user
// interface. ui is declared after session and so is destroyed first.
class ErroTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.Bind();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use F_Erro
        // without checking it.
        ASSERT_NE(F_Erro, nullptr);
    }
    // Runs after a failed test too. The replaced functions live in the database and would
    // otherwise change the answers that later tests get.
    void TearDown() override {
        kaldo::test::Exec(kPacotesOriginais);
        Sql(session.conn(), "delete from kaldo_fis_pkg_inconsistencia_contabil.pendente");
    }
    // Registers on the session's own connection, because the package keeps pending rows by
    // session. The key also forms the document text: 71 gives "Doc 71".
    void Pendente(int chave, const std::string& descricao) {
        Sql(session.conn(),
            "select kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-05 10:00', $1::numeric, "
            "'NFS', 'Doc ' || $1::text, $2)",
            {std::to_string(chave), descricao});
    }
    std::string Contagem(const std::string& tabela) {
        return Scalar(session.conn(), "select count(*) from " + tabela);
    }
    // Inconsistencies kept by the package and written to the table.
    std::string Pendentes() {
        return Contagem("kaldo_fis_pkg_inconsistencia_contabil.pendente where sessao = kaldo.sessao_atual()");
    }
    std::string Gravadas() { return Contagem("kaldo_fis.inconsistencia_contabilizacao"); }
    // Records in the session whether the clearing ran.
    void EspionaLimpeza() {
        // Same deletion as the original function, plus a mark in a session setting. The last
        // argument, false, makes the mark outlive the transaction.
        kaldo::test::Exec(R"SQL(
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path TO 'pg_catalog', 'pg_temp' AS $$
BEGIN
  DELETE FROM kaldo_fis_pkg_inconsistencia_contabil.pendente WHERE sessao = kaldo.sessao_atual();
  PERFORM set_config('teste.zerou', 'sim', false);
END $$;)SQL");
        // The setting must exist before Zerou reads it, since current_setting raises an error for
        // an unknown name.
        Sql(session.conn(), "select set_config('teste.zerou', 'nao', false)");
    }
    std::string Zerou() { return Scalar(session.conn(), "select current_setting('teste.zerou')"); }

    HostSession session;
    TestUi ui;
};

} // namespace

// The window shows the translated text, while sMensagemTecnica and the result of the click keep
// the server's own message.
TEST_F(ErroTest, AServerErrorInAHandlerShowsThePackagesTextAndKeepsTheRawOne) {
    kaldo::test::Exec(R"SQL(
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_mensagem LIKE '%division by zero%'
              THEN 'Não foi possível calcular o valor.' || chr(13) || chr(10) || 'Verifique os dados informados.'
              ELSE p_mensagem END
$$;)SQL");
    auto* tela = CreateForm<TF_Tela>(Application);
    tela->sql = QStringLiteral("select 1/0");
    tela->Show();
    // Registered before the click because the window opens and closes during the click. The
    // callback has to close it itself, here with SpeedButton1.
    ui.ExpectModal<TF_Erro>([&](TF_Erro& f) {
        EXPECT_EQ(f.Memo1->Lines()->ToStringList(),
                  (QStringList{"Não foi possível calcular o valor.", "Verifique os dados informados."}));
        EXPECT_EQ(f.sMensagemTecnica, QStringLiteral("division by zero"));
        // How the window looks: saved when a folder for screenshots is given (tools/shot F_Erro).
        if (const char* pasta = std::getenv("KALDO_SCREENSHOT_DIR"))
            f.Widget()->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("F_Erro.png")));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton1).Ok());
    });
    const auto r = ui.robot.Click(tela->Button1);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.message, QStringLiteral("division by zero"));
    tela->Free();
}

TEST_F(ErroTest, CopyingTheTechnicalInformationGivesBothTextsUnderTheirHeaders) {
    // The two lines are joined by a bare line feed, yet the clipboard text expected below has CR
    // LF after every line.
    kaldo::test::Exec(R"SQL(
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT 'Linha um' || chr(10) || 'Linha dois' $$;)SQL");
    ui.ExpectModal<TF_Erro>([&](TF_Erro& f) {
        EXPECT_TRUE(ui.robot.Click(f.Copiarinformaestcnicas1).Ok());
        // Enter on the message is the menu's "Fechar".
        EXPECT_TRUE(ui.robot.Focus(f.Memo1).Ok());
        EXPECT_TRUE(ui.robot.PressKey(VK_RETURN).Ok());
        EXPECT_EQ(f.ModalResult(), mrOk);
    });
    Exception e(QStringLiteral("ORA-01400: não é possível inserir NULL"));
    F_Erro->Translate(nullptr, e);
    EXPECT_EQ(ui.clipboard, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                           "Linha um\r\n"
                                           "Linha dois\r\n"
                                           "\r\n"
                                           "****** Mensagem Técnica ******\r\n"
                                           "ORA-01400: não é possível inserir NULL\r\n"));
}

TEST_F(ErroTest, WithoutTheErrorTextTheRawTextIsShown) {
    TDatabase* db = DataModule_Library->Database1;
    // Without a connection the package cannot be asked for a text, so Translate has to fall back
    // to the exception's message instead of failing itself.
    db->SetHandle(nullptr);
    ui.ExpectModal<TF_Erro>([&](TF_Erro& f) {
        EXPECT_EQ(f.Memo1->Text().trimmed(), QStringLiteral("Falha ao gravar o romaneio"));
        ui.robot.Click(f.SpeedButton1);
    });
    Exception e(QStringLiteral("Falha ao gravar o romaneio"));
    F_Erro->Translate(nullptr, e);
    // The session's connection is put back so that the library ends the test as it was bound.
    db->SetHandle(session.conn());
}

TEST_F(ErroTest, AnAccountingErrorListsTheInconsistenciesInsteadAndClearsThem) {
    // An upsert, since company 1 may already be in the table.
    Sql(session.conn(), "insert into kaldo_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Pampa') "
                        "on conflict (codigo_empresa) do update set razao_social = excluded.razao_social");
    Sql(session.conn(), "select kaldo_pkg_kaldo.set_empresa(1)");
    Pendente(71, "Conta contábil não cadastrada para o CFOP 5101");
    // Long enough to show that the report prints the whole description: the 300 characters are
    // searched for on the page further down.
    Pendente(72, std::string(300, 'x'));
    auto* tela = CreateForm<TF_Tela>(Application);
    // The upper-case marker CTB_ONLINE in the message is what selects the list of inconsistencies
    // instead of the ordinary error window.
    tela->sql = QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'CTB_ONLINE: lançamento sem conta'; END $$");
    tela->Show();
    ui.ExpectModal<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& w) {
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, &w);
        // While the window is open the two pending rows are already in the table. After it closes,
        // both the table and the package's pending rows are back to zero.
        EXPECT_EQ(Gravadas(), "2");
        auto* v = w.cxGrid1DBTableView1;
        ASSERT_EQ(v->ViewData()->RowCount(), 2);
        EXPECT_EQ(v->FooterText(w.cxGrid1DBTableView1CODIGO_EMPRESA), QStringLiteral("Total:2"));
        EXPECT_EQ(w.Q_Inconsistencia->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                  QStringLiteral("Conta contábil não cadastrada para o CFOP 5101"));
        EXPECT_EQ(w.sEmpresaContabil, QStringLiteral("FRIGORÍFICO PAMPA"));
        // The period is today's server date on both sides, although the rows were registered with
        // a date in 2024: it does not come from them.
        const QString hoje = DateToStr(DataHoraServidor());
        EXPECT_EQ(w.sPeriodoContabil, hoje + QStringLiteral(" a ") + hoje);
        // The report: the header labels from the fields, the full description.
        const TReportDocument& doc = w.Relatorio->Prepare();
        ASSERT_GE(doc.PageCount(), 1);
        const TDisplayPage& p = doc.Page(1);
        EXPECT_TRUE(p.HasText(QStringLiteral("Relação Inconsistências Contabilização")));
        EXPECT_TRUE(p.HasText(QStringLiteral("FRIGORÍFICO PAMPA")));
        EXPECT_TRUE(p.HasText(hoje + QStringLiteral(" a ") + hoje));
        EXPECT_TRUE(p.HasText(QString(300, u'x')));
        // Printing asks for the printer first; cancelled, nothing prints.
        ui.ExpectPrinterSetup(false);
        EXPECT_TRUE(ui.robot.Click(w.B_Imprime).Ok());
        EXPECT_TRUE(ui.robot.Click(w.B_Sair).Ok());
    });
    const auto r = ui.robot.Click(tela->Button1);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(Gravadas(), "0");
    EXPECT_EQ(Pendentes(), "0");
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    tela->Free();
}

// The counts would be zero whether or not the clearing ran, so the spy is needed to prove that it
// did. An empty transcript means that no window or message was shown.
TEST_F(ErroTest, AnAccountingErrorWithNothingToListShowsNothingAndStillClears) {
    EspionaLimpeza();
    Exception e(QStringLiteral("ORA-20001: falha CTB_ONLINE no lançamento"));
    F_Erro->Translate(nullptr, e);
    EXPECT_TRUE(ui.Transcript().empty());
    EXPECT_EQ(Zerou(), "sim");
    EXPECT_EQ(Gravadas(), "0");
}

TEST_F(ErroTest, AFailureWhileTheListIsShownStillClears) {
    EspionaLimpeza();
    Pendente(81, "Centro de custo inativo");
    // The exception leaves the modal window while Translate is still running. Translate passes it
    // on to the caller, but only after clearing the rows and resetting the window's global
    // pointer.
    ui.ExpectModal<TF_ProcessarContabilizacaoInconsistencia>(
        [](TF_ProcessarContabilizacaoInconsistencia&) { throw Exception(QStringLiteral("janela falhou")); });
    Exception e(QStringLiteral("CTB_ONLINE"));
    EXPECT_THROW(F_Erro->Translate(nullptr, e), Exception);
    EXPECT_EQ(Zerou(), "sim");
    EXPECT_EQ(Gravadas(), "0");
    EXPECT_EQ(Pendentes(), "0");
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// The marker is matched with its case. In lower case the ordinary window opens, nothing is written
// to the table and the pending row stays until TearDown removes it.
TEST_F(ErroTest, TheMarkerInLowerCaseIsAnOrdinaryError) {
    Pendente(91, "não deve ser gravada");
    ui.ExpectModal<TF_Erro>([&](TF_Erro& f) {
        EXPECT_EQ(f.Memo1->Text().trimmed(), QStringLiteral("erro ctb_online no lançamento"));
        ui.robot.Click(f.SpeedButton1);
    });
    Exception e(QStringLiteral("erro ctb_online no lançamento"));
    F_Erro->Translate(nullptr, e);
    EXPECT_EQ(Gravadas(), "0");
    EXPECT_EQ(Pendentes(), "1");
}

TEST_F(ErroTest, TraduzMensagemErroKeepsTheTextWhenThePackageAnswersBlank) {
    // Three answers: blanks only, null and a real text. The first two make the function return the
    // original message; the third comes back with its outer blanks intact.
    kaldo::test::Exec(R"SQL(
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE p_mensagem WHEN 'ORA-20010: branco' THEN '   ' WHEN 'ORA-20011: nulo' THEN NULL
              ELSE ' Nota já autorizada ' END
$$;)SQL");
    const struct {
        const char* mensagem;
        const char* resposta;
    } casos[] = {{"ORA-20010: branco", "ORA-20010: branco"},
                 {"ORA-20011: nulo", "ORA-20011: nulo"},
                 {"ORA-20012: autorizada", " Nota já autorizada "}};
    for (const auto& c : casos)
        EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(c.mensagem)), QString::fromUtf8(c.resposta)) << c.mensagem;

    // A database error reaches the caller.
    DataModule_Library->Database1->SetHandle(nullptr);
    // Unlike Translate, this function does not fall back to the original text when the database
    // cannot be reached.
    EXPECT_THROW(TraduzMensagemErro(QStringLiteral("x")), Exception);
    DataModule_Library->Database1->SetHandle(session.conn());
}

TEST_F(ErroTest, AfterLibExitAnErrorGetsThePlatformsBox) {
    // LibExit destroys F_Erro and with it the library's handling, so the platform's message box
    // appears and adds a full stop to the text. TearDown still uses the session's connection
    // afterwards, which LibExit therefore must leave open.
    LibExit();
    EXPECT_EQ(F_Erro, nullptr);
    ui.ExpectMessageBox(QStringLiteral("Falha depois do fim."), Application->Title());
    Exception e(QStringLiteral("Falha depois do fim"));
    Application->HandleException(nullptr, e);
}
