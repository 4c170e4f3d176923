// Configuration and context look-ups against the real database.
#include "core/U_KALDO_Consultas.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QTimeZone>

using namespace kaldo;

namespace {

// "Data_Base" on this binary's database, as the library's session.
class Consultas : public kaldo::test::DbTest {
protected:
    void Exec(const QString& sql) { Run(sql); }
};

} // namespace

TEST_F(Consultas, BuscaConfiguracaoIsNullWithoutRowAndTypedWithOne) {
    Exec("delete from kaldo.config_kaldo");
    EXPECT_TRUE(vcl::VarIsNull(BuscaConfiguracao("ativa_log_auditoria")));
    Exec("insert into kaldo.config_kaldo (ativa_log_auditoria, forma_faturamento) values (0, 'P')");
    // Null would also convert to 0.0, so the next check is the one that tells a stored zero from
    // no value; it also shows that the case of the column name does not matter.
    EXPECT_EQ(BuscaConfiguracao("ativa_log_auditoria").toDouble(), 0.0);
    EXPECT_FALSE(vcl::VarIsNull(BuscaConfiguracao("ATIVA_LOG_AUDITORIA")));
    EXPECT_EQ(BuscaConfiguracao("forma_faturamento").toString(), "P");
    // A missing column is the database's error, not Null.
    EXPECT_THROW(BuscaConfiguracao("coluna_que_nao_existe"), vcl::EDatabaseError);
}

// Callers pass program constants as the screens write them: expressions and
// table lists with aliases reach the statement as given.
TEST_F(Consultas, ArgumentsAreTheCallersSqlTextAsWritten) {
    Exec("delete from kaldo.config_kaldo");
    Exec("insert into kaldo.config_kaldo (ativa_log_auditoria, forma_faturamento) values (0, 'P')");
    EXPECT_EQ(BuscaConfiguracao("COUNT(1)").toInt(), 1);
    EXPECT_EQ(BuscaConfiguracao("forma_faturamento || '-' || ativa_log_auditoria").toString(), "P-0");
    Exec("insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (5, 'Cinco', 'AGRI')");
    Exec("insert into kaldo_ven.entidade (id_entidade, ativa) values (5, 1)");
    // The last argument joins the two tables of the list, and the key picks company 5, so the
    // expression gives "Cinco/1".
    EXPECT_EQ(BuscaValorCampo("KALDO_FIS.Empresa E, KALDO_VEN.Entidade N", "E.RAZAO_SOCIAL || '/' || N.ATIVA",
                              "E.CODIGO_EMPRESA", 5, "N.ID_ENTIDADE = E.CODIGO_EMPRESA").toString(),
              "Cinco/1");
    // Two aggregates over the one matching row: the count is 1 and the greatest value is the row's
    // own. Items follow the order of the select list, from 0.
    auto lista = BuscaCamposRegistro("COUNT(1) QTD, MAX(E.RAMO_ATIVIDADE) RAMO", "KALDO_FIS.Empresa E",
                                     "E.CODIGO_EMPRESA", 5);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Items(0).AsString(), "1");
    EXPECT_EQ(lista->Items(1).AsString(), "AGRI");
}

// The key goes untyped as text the server reads the same under any date style:
// a Brazilian "1,102" fails against a numeric key and "24/11/2018" is swapped
// or refused, a typed number fails against a text key.
TEST_F(Consultas, KeysAreBoundAsLocaleFreeTextForNumericTextAndDateColumns) {
    Exec("create table public.chaves (id int, num numeric, txt varchar(20), dt timestamp(0))");
    // The dates are chosen so that swapping day and month cannot go unnoticed. 24 is no month, and
    // 11 April read as 4 November would meet row 2 only at midnight, but that row is at 08:30, so
    // no row would match.
    Exec("insert into public.chaves values (1, 1.102, '2.5', '2018-11-24'), (2, 7, '7', '2018-11-04 08:30:00'), "
         "(3, 0, 'x', '2018-04-11')");
    // The type held by each key matters here: the same 7 is looked up as an integer against a
    // numeric and a text column, and 2.5 as a decimal against text.
    const struct {
        const char* caso;
        const char* coluna;
        vcl::Variant chave;
        int id;
    } casos[] = {
        {"decimal against numeric", "num", 1.102, 1},
        {"integer against numeric", "num", 7, 2},
        {"decimal against text", "txt", 2.5, 1},
        {"integer against text", "txt", 7, 2},
        {"text against text", "txt", QString("x"), 3},
        {"date against a date column", "dt", QDate(2018, 11, 24), 1},
        {"date-time against a date column", "dt", QDateTime(QDate(2018, 11, 4), QTime(8, 30)), 2},
        {"day before month", "dt", QDate(2018, 4, 11), 3},
    };
    // The date style decides how the server reads an ambiguous date, so every key must find the
    // same row under all four. It is a session setting and is put back after the loop.
    for (const char* estilo : {"ISO, MDY", "ISO, DMY", "SQL, DMY", "German"}) {
        Exec(QString("set datestyle = '%1'").arg(estilo));
        for (const auto& c : casos) {
            const std::string onde = std::string(c.caso) + " / " + estilo;
            EXPECT_EQ(BuscaValorCampo("public.chaves", "id", c.coluna, c.chave).toInt(), c.id) << onde;
            auto lista = BuscaCamposRegistro("id, txt", "public.chaves", c.coluna, c.chave);
            ASSERT_NE(lista, nullptr) << onde;
            EXPECT_EQ(lista->Items(0).AsString().toInt(), c.id) << onde;
        }
    }
    Exec("set datestyle = default");
    Exec("drop table public.chaves");
}

TEST_F(Consultas, BuscaValorCampoAndBuscaCamposRegistro) {
    // Company 2 has no name on purpose: it shows below how a null field in a row that exists
    // differs from a row that does not.
    Exec("insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values "
         "(1, 'Frigorífico Um', 'FRIG'), (2, NULL, 'SOAP')");
    EXPECT_EQ(BuscaValorCampo("KALDO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1).toString(), "Frigorífico Um");
    EXPECT_TRUE(vcl::VarIsNull(BuscaValorCampo("KALDO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 9)));
    // The condition is a line of its own, in parentheses.
    EXPECT_TRUE(vcl::VarIsNull(
        BuscaValorCampo("KALDO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1, "RAMO_ATIVIDADE = 'SOAP'")));
    EXPECT_EQ(BuscaValorCampo("KALDO_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", 2,
                              "RAMO_ATIVIDADE = 'SOAP' OR 1 = 0").toString(), "SOAP");

    // No matching row gives no list at all, not an empty one, so callers must test for null before
    // reading items.
    EXPECT_EQ(BuscaCamposRegistro("RAZAO_SOCIAL, RAMO_ATIVIDADE", "KALDO_FIS.EMPRESA", "CODIGO_EMPRESA", 9), nullptr);
    auto lista = BuscaCamposRegistro("RAZAO_SOCIAL, RAMO_ATIVIDADE", "KALDO_FIS.EMPRESA", "CODIGO_EMPRESA", 2);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 2);
    // PostgreSQL folds unquoted names to lower case, so the name is compared without regard to
    // case.
    EXPECT_EQ(lista->Items(0).Name().toUpper(), "RAZAO_SOCIAL");
    EXPECT_EQ(lista->Items(0).AsString(), "");   // a null field is the empty text
    EXPECT_EQ(lista->Items(1).AsString(), "SOAP");
    EXPECT_EQ(lista->Items(1).ParamType(), vcl::ptInputOutput);
}

TEST_F(Consultas, SessionContext) {
    // The user name is the role of the connection in upper case; look-ups by user have to compare
    // with that form.
    EXPECT_EQ(UsuarioAtual(), QString::fromUtf8(PQuser(conn)).toUpper());
    EXPECT_GT(CodigoUsuarioAtual(), 0);
    Exec("select kaldo_pkg_kaldo.set_empresa(3)");
    EXPECT_EQ(EmpresaAtual().toInt(), 3);
    Exec("insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (3, 'Soap Ltda', 'SOAP')");
    // Stored as 'Soap Ltda' and answered in upper case; an unknown company below gives an empty
    // text and no error.
    EXPECT_EQ(NomeEmpresa(3), "SOAP LTDA");
    EXPECT_EQ(NomeEmpresa(44), "");
    EXPECT_EQ(RamoAtividadeEmpresa(3), "SOAP");
    EXPECT_EQ(RamoAtividadeEmpresa(44), "");
    Exec("insert into kaldo.parameters (name) values ('Cliente X')");
    EXPECT_EQ(NomeInstalacao(), "CLIENTE X");
    // The server's local time: read in the workstation's zone, it is the workstation's clock.
    Exec("set time zone '" + QString::fromUtf8(QTimeZone::systemTimeZoneId()) + "'");
    const vcl::TDateTime agora = DataHoraServidor();
    // A TDateTime counts in days, so 1.0 / 24 / 60 allows one minute between the two clocks.
    EXPECT_NEAR(agora, vcl::Now(), 1.0 / 24 / 60);
}

// Without the session setting "now" is the server's clock at the statement, seconds cut
// off: it moves on inside a transaction, and half a second before midnight it is still today.
TEST_F(Consultas, ServerTimeIsTheStatementsClockCutToTheSecond) {
    // Inside a transaction transaction_timestamp() stands still while statement_timestamp() moves
    // on, which is the difference this test is about.
    db->StartTransaction();
    const vcl::TDateTime antes = DataHoraServidor();
    // Past the transaction's start by more than a rounding can hide.
    Exec("select pg_sleep(1.6)");
    auto q = std::make_unique<vcl::TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // Both comparisons run in one statement, so both sides see the same statement time and a
    // second ticking over cannot spoil them. After 1.6 s of sleep, cutting off less than one
    // second still leaves more than 0.6 s past the transaction's start.
    q->SQL().Add(QStringLiteral("SELECT kaldo.data_hora_servidor() = date_trunc('second', CAST(statement_timestamp() AS timestamp)) \"IGUAL\", "
                                "kaldo.data_hora_servidor() > CAST(transaction_timestamp() AS timestamp) \"DEPOIS\""));
    q->Open();
    EXPECT_TRUE(q->FieldByName(QStringLiteral("IGUAL"))->AsBoolean());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("DEPOIS"))->AsBoolean());
    EXPECT_GT(DataHoraServidor(), antes);
    db->Rollback();
    // The session setting still comes first.
    Exec("select set_config('kaldo.data_hora_servidor', '2026-03-01 23:59:59', false)");
    EXPECT_EQ(vcl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataHoraServidor()), "01/03/2026 23:59:59");
    // The third argument false makes the setting last for the session and not just a transaction,
    // so it has to be cleared by hand.
    Exec("select set_config('kaldo.data_hora_servidor', '', false)");
}

TEST_F(Consultas, AnswersWithoutQueryForTheAllCompaniesCodes) {
    db->SetHandle(nullptr);   // any query would fail now
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    // The counter-check: a real company code does need a query and fails without a connection, so
    // the answers above were given without one.
    EXPECT_THROW(NomeEmpresa(1), vcl::Exception);
}

TEST_F(Consultas, LogotipoIsNullWithoutPictureAndOnErrors) {
    Exec("select kaldo_pkg_kaldo.set_empresa(8)");
    EXPECT_EQ(LogotipoEmpresa(), nullptr);   // no row
    // Width and height differ, so a picture of the right size must have been decoded from the
    // stored bytes and not mixed up.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    img.save(&buf, "PNG");
    vcl::TParams p;
    p.CreateParam(vcl::ftBlob, "logo", vcl::ptInput).SetAsBlob(png);
    {
        // The guard lives only for this block: the insert runs under it, the look-up that follows
        // does not.
        kaldo::test::ComoConstrutor construtor(*db);
        db->Execute("insert into kaldo_fis.empresa (codigo_empresa, logotipo) values (8, :logo)", &p);
    }
    auto logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(4, 3));
    // With no connection the query fails, and here the answer is null where NomeEmpresa would
    // throw; a missing logo and a failed query look the same to the caller.
    db->SetHandle(nullptr);
    EXPECT_EQ(LogotipoEmpresa(), nullptr);
}

TEST_F(Consultas, ProximoSequencialTrimsAndReplacesTheError) {
    // The first call takes a number with spaces around the name, the second without them and in
    // lower case. Getting exactly the next number shows that both reached the same sequence.
    const double a = ProximoSequencial("  KALDO_VEN.SQ_ROMANEIO  ");
    EXPECT_EQ(ProximoSequencial("kaldo_ven.sq_romaneio"), a + 1);
    // Each name is passed with two spaces in front, but the message must show it trimmed. The
    // second one carries quotes and a statement, and has to be treated as an unknown name like the
    // first.
    for (const char* nome : {"KALDO_VEN.NAO_EXISTE", "x'); drop table kaldo.config_kaldo; --"}) {
        try {
            ProximoSequencial(QString("  ") + nome);
            ADD_FAILURE() << nome;
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), QString("Sequence ") + nome + " não existe!");
        }
    }
    // The name never reached the statement: the table is still there.
    EXPECT_NO_THROW(db->Execute("select count(*) from kaldo.config_kaldo"));
}

TEST_F(Consultas, YesNoLookups) {
    // A null mark and a missing row both count as not active: entity 2 has the null, entity 3 does
    // not exist.
    Exec("insert into kaldo_ven.entidade values (1, 1), (2, NULL)");
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);

    // "webhooks" finds 'Webhooks Kaldo', so part of the name is enough and case is ignored.
    // Integration 2 has the resource too, but without an address it does not count.
    Exec("insert into kaldo_mat.integracao_api values (1, 'Webhooks Kaldo', 'http://x'), (2, 'Sem Endereco', NULL)");
    Exec("insert into kaldo_mat.integracao_recurso values (1, 'Reclassificacao'), (2, 'Reclassificacao')");
    EXPECT_TRUE(RecursoIntegracaoExiste("webhooks", "RECLASSIFICACAO"));
    EXPECT_FALSE(RecursoIntegracaoExiste("sem endereco", "Reclassificacao"));
    EXPECT_FALSE(RecursoIntegracaoExiste("webhooks", "Outro"));

    // The row begins with 1, 20 while the calls end with 20, 1, so the order differs between table
    // and function. The user is matched in any case, but the due date must be the same: one day
    // later is not released.
    Exec("insert into kaldo_fin.liberacao_vencimento_pagar values (1, 20, 'T-1', 'ANA', '2026-12-20')");
    EXPECT_EQ(VerificaLiberacaoVencimentoPagar("T-1", "ana", vcl::EncodeDate(2026, 12, 20), 20, 1), 1);
    EXPECT_EQ(VerificaLiberacaoVencimentoPagar("T-1", "ana", vcl::EncodeDate(2026, 12, 21), 20, 1), 0);
    EXPECT_TRUE(PermiteAcao("print", "F_Qualquer"));
}

TEST_F(Consultas, CategoriaPedidoAtivaWarnsAndAnswersFalse) {
    Exec("insert into kaldo_ven.categoria_pedido values (1, 1), (2, 0)");
    vcl::test::TestUi ui;
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    ui.ExpectMessageBox("Atenção! Esta categoria está desativada!", "Atenção");
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    ui.ExpectMessageBox("Categoria não cadastrada!", "Atenção");
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    // Three calls and two messages: the active category showed nothing.
    ASSERT_EQ(ui.Transcript().size(), 2u);
    // The mask keeps only the icon bits of the flags. A disabled category is shown with the error
    // icon, an unknown one with the warning icon.
    EXPECT_EQ(ui.Transcript()[0].flags & 0xF0, vcl::MB_ICONERROR);
    EXPECT_EQ(ui.Transcript()[1].flags & 0xF0, vcl::MB_ICONWARNING);
}

TEST_F(Consultas, VerificaPermissaoCTe) {
    vcl::test::TestUi ui;
    const QString aviso = "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                          "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    // No row for the user: refused.
    ui.ExpectMessage(vcl::mtWarning, aviso);
    // The refusal is a warning followed by EAbort, the VCL's silent exception, so the caller's
    // action stops without a second message.
    EXPECT_THROW(VerificaPermissaoCTe(), vcl::EAbort);
    const QString usuario = UsuarioAtual();
    Exec("insert into kaldo_rh.funcionario (username, cte_permitir_faturar) values ('" + usuario + "', NULL)");
    EXPECT_NO_THROW(VerificaPermissaoCTe());   // null counts as allowed
    Exec("update kaldo_rh.funcionario set cte_permitir_faturar = 0");
    ui.ExpectMessage(vcl::mtWarning, aviso);
    EXPECT_THROW(VerificaPermissaoCTe(), vcl::EAbort);
}

TEST_F(Consultas, NomeEstacao) {
    // A fixed machine name makes the fallback predictable; it is expected wherever the ClientName
    // value is not accepted as a station name.
    vcl::SetMachineNameSource([] { return QString("maquina-01"); });
    // The accepted names come back in upper case. "  Estacao1 " loses the space at its end but
    // keeps the two in front.
    struct Case { const char* client; const char* expected; } cases[] = {
        {"", "MAQUINA-01"}, {"Console", "MAQUINA-01"}, {"MS Sans Serif", "MAQUINA-01"}, {"abc", "MAQUINA-01"},
        {"est?ao", "MAQUINA-01"}, {"  Estacao1 ", "  ESTACAO1 "}, {"remoto", "REMOTO"}};
    for (const auto& c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(NomeEstacao(), c.expected) << c.client;
    }
    // Both the variable and the name source belong to the process, so they are undone for the
    // tests that follow.
    qunsetenv("ClientName");
    vcl::SetMachineNameSource({});
}

TEST_F(Consultas, LeParametrosSessaoBDE) {
    // B is inserted before A, yet A comes out first. The prefix counts only at the start of a
    // name, so 'X*BDE*' is left out.
    Exec("insert into kaldo.kaldo_session (name, c_value, n_value) values "
         "('*BDE*B', '2', 2), ('*BDE*A', '1', 1), ('X*BDE*', 'fica', 0)");
    EXPECT_EQ(LeParametrosSessaoBDE(), "A=1\nB=2\n");
    // Reading takes the rows away, so a second read finds nothing.
    EXPECT_EQ(LeParametrosSessaoBDE(), "");
}

// A row that would read back as another parameter is refused, naming the row
// and field; nothing is deleted, so the host's rows are all still there.
TEST_F(Consultas, LeParametrosSessaoBDERefusesRowsThatReadAsOtherParameters) {
    // The prefix is cut off and the rest is written as NAME=value lines. An equals sign in the
    // value is accepted, because the first one ends the name: "a=b" gives "A=a=b". In the name it
    // would move that border, and a line break in either would start another parameter, so those
    // rows are refused. Rows are numbered from 1 in the message.
    const struct {
        std::vector<LinhaSessao> linhas;
        const char* mensagem;   // empty: accepted
        const char* texto;
    } casos[] = {
        {{{"*BDE*USER NAME", "KALDO"}, {"*BDE*LANGUAGE", "2"}}, "", "USER NAME=KALDO\nLANGUAGE=2\n"},
        {{{"*BDE*", "x"}, {"*BDE*A", "a=b"}}, "", "=x\nA=a=b\n"},
        {{{"*BDE*A", "1"}, {"*BDE*USER NAME", "KALDO\nLANGUAGE=2"}}, "linha 2 de KALDO_SESSION, campo C_VALUE", ""},
        {{{"*BDE*A", "1\r"}}, "linha 1 de KALDO_SESSION, campo C_VALUE", ""},
        {{{"*BDE*DEFAULT=COMPANY", "5"}}, "linha 1 de KALDO_SESSION, campo NAME", ""},
        {{{"*BDE*A", "1"}, {"*BDE*B\nC", "2"}}, "linha 2 de KALDO_SESSION, campo NAME", ""},
    };
    for (const auto& c : casos) {
        if (!*c.mensagem) {
            EXPECT_EQ(LinhasSessaoBDE(c.linhas), c.texto);
            continue;
        }
        try {
            LinhasSessaoBDE(c.linhas);
            ADD_FAILURE() << "accepted: " << c.mensagem;
        } catch (const vcl::Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.mensagem)) << e.Message().toStdString();
        }
    }
    Exec("insert into kaldo.kaldo_session (name, c_value, n_value) values "
         "('*BDE*A', '1', 1), ('*BDE*USER NAME', E'KALDO\\nLANGUAGE=2', 2)");
    EXPECT_THROW(LeParametrosSessaoBDE(), vcl::Exception);
    // The key compares 1 with 1 and so is true for every row, which leaves the name pattern to
    // choose; both rows must still be there.
    EXPECT_EQ(BuscaValorCampo("kaldo.kaldo_session", "count(1)", "1", 1, "name like '*BDE*%'").toInt(), 2);
}

TEST_F(Consultas, DocumentChecksThroughTheDatabase) {
    // The first twelve digits give a weighted sum of 102, remainder 3 by 11, so the first check
    // digit is 8; with it the sum is 120, remainder 10, and the second is 1. So 81 is accepted and
    // 82 is not.
    EXPECT_TRUE(CNPJValido("11.222.333/0001-81"));
    EXPECT_FALSE(CNPJValido("11.222.333/0001-82"));
    EXPECT_FALSE(CNPJValido("99.999.999/9999-99"));
    Exec("delete from kaldo.config_kaldo");
    Exec("insert into kaldo.config_kaldo (ativa_log_auditoria) values (1)");
    Exec("insert into kaldo_fin.parametros values (1, '/')");
    QString r = "lixo";
    // With no separator or mask passed, the separator comes from the stored parameters and the
    // instalment gets two digits: 2 becomes "/02". The old content of r is replaced, not extended.
    FormataNumeroTituloReceber("123", "", "", r, 2, 1);
    EXPECT_EQ(r, "123/02");
    // A separator and mask that are passed win over the stored ones: "-" and "000" turn instalment
    // 2 into "-002".
    FormataNumeroTituloReceber("123", "-", "000", r, 2, 1);
    EXPECT_EQ(r, "123-002");
}
