// What the database lets the application role do: it reads the parameter
// tables and the rights but only the administration role writes them; the
// per-session tables show another session's rows to no one, not even through
// a cheap function in a WHERE; permitted companies follow the session's user.
#include "tests/library/LibraryFixture.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <string>

using kaldo::test::Scalar;
using kaldo::test::Sql;

namespace {

// A user of the application: logs in, is granted kaldo_user and nothing else.
void CriaUsuario(PGconn* admin, const std::string& nome) {
    // CREATE ROLE has no IF NOT EXISTS, so the duplicate is caught instead; the roles are not
    // dropped and a later run finds them again. NOLOGIN is enough because sessions take the role
    // over after connecting. The name goes into the statement unquoted and must be a plain
    // lower-case identifier.
    Sql(admin, "DO $$ BEGIN CREATE ROLE " + nome + " NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    Sql(admin, "GRANT kaldo_user TO " + nome);
}

// A connection whose session runs as `usuario` (session_user and current_user),
// or as kaldo_user when `usuario` is empty.
struct Sessao {
    // SET ROLE changes current_user alone and leaves session_user as the connecting role, so the
    // form without a name suits tests that need the role's rights but no particular person. Both
    // statements need a connection that is allowed to switch.
    explicit Sessao(const std::string& usuario = {}) : conn(kaldo::test::Connect()) {
        if (usuario.empty()) Sql(conn, "SET ROLE kaldo_user");
        else Sql(conn, "SET SESSION AUTHORIZATION " + usuario);
    }
    ~Sessao() { PQfinish(conn); }
    // The destructor closes the connection, so a copy would close it a second time.
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;
    // The SQLSTATE of running `sql` ("" when it ran).
    std::string Estado(const std::string& sql) {
        // Runs the statement and turns a failure into data instead of a test failure, so that a
        // refusal can be an expected result.
        PGresult* r = PQexec(conn, sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        std::string estado;
        // Two statuses count as success: a command without rows and a query that returns rows,
        // even zero of them.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            // The text belongs to the result, so it is copied before PQclear. "?" stands for a
            // failure without a code, such as a lost connection, and keeps it from looking like
            // success.
            estado = s ? s : "?";
        }
        PQclear(r);
        return estado;
    }
    PGconn* conn;
};

// PostgreSQL's code for insufficient privilege. Comparing the code tells a refusal from a
// statement that failed for another reason, such as a wrong column name.
const std::string kSemPermissao = "42501";

// admin prepares and inspects the data outside any transaction block, so its rows are committed
// and visible to the other connections. Company codes from 81001 upwards are kept for these tests.
class SegurancaBanco : public ::testing::Test {
protected:
    void SetUp() override {
        admin = kaldo::test::Connect();
        CriaUsuario(admin, "kaldo_t_seg_ana");
        CriaUsuario(admin, "kaldo_t_seg_beto");
        // Tables name users in upper case, the roles are in lower case: kaldo_t_seg_ana is stored
        // as KALDO_T_SEG_ANA. The deletions come before the insert because an interrupted run may
        // have left its rows behind.
        Sql(admin, "DELETE FROM kaldo.empresas_permitidas_dados WHERE usuario LIKE 'KALDO_T_SEG_%'");
        Sql(admin, "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (81001, 81002)");
        Sql(admin, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (81001, 'Um'), (81002, 'Dois')");
    }
    // The rows go first, since the connection that deletes them is closed at the end.
    void TearDown() override {
        Sql(admin, "DELETE FROM kaldo.empresas_permitidas_dados WHERE usuario LIKE 'KALDO_T_SEG_%'");
        Sql(admin, "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (81001, 81002)");
        PQfinish(admin);
    }
    PGconn* admin = nullptr;
};

} // namespace

// The settings where the next send of anyone goes (the document server's
// address, the NF-e text folder) and the rights: read by every user, written
// by the administration role only. The secrets are no columns at all.
TEST_F(SegurancaBanco, OnlyTheAdministrationRoleWritesParametersAndRights) {
    // These rows give the refused updates and deletes something to hit, with known values that are
    // compared again after the loop.
    Sql(admin, "INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host) VALUES (81001, 'edoc.local')");
    Sql(admin, "INSERT INTO kaldo_ven.parametros (codigo_empresa, pasta_destino_nfe) VALUES (81001, '/srv/nfe')");
    Sql(admin, "INSERT INTO kaldo_rh.funcionario (username, liberar_expedicao) VALUES ('KALDO_T_SEG_ANA', 0) "
               "ON CONFLICT (username) DO UPDATE SET liberar_expedicao = 0");
    // leitura is null where the same table's read already stands in another row. escrita is used
    // twice: it must be refused for Ana and accepted for the administration role.
    struct {
        const char* leitura;
        const char* escrita;
    } const casos[] = {
        {"SELECT edoc_host FROM kaldo_nfe.parametros", "UPDATE kaldo_nfe.parametros SET edoc_host = 'x.example'"},
        {nullptr, "INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host) VALUES (81002, 'x.example')"},
        {nullptr, "DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 81001"},
        {"SELECT pasta_destino_nfe FROM kaldo_ven.parametros", "UPDATE kaldo_ven.parametros SET pasta_destino_nfe = '/tmp'"},
        {nullptr, "INSERT INTO kaldo_ven.parametros (codigo_empresa, pasta_destino_nfe) VALUES (81002, '/tmp')"},
        {"SELECT liberar_expedicao FROM kaldo_rh.funcionario",
         "UPDATE kaldo_rh.funcionario SET liberar_expedicao = 1 WHERE username = 'KALDO_T_SEG_ANA'"},
        {nullptr, "INSERT INTO kaldo_rh.funcionario (username, liberar_expedicao) VALUES ('KALDO_T_SEG_BETO', 1)"},
        {"SELECT codigo_empresa FROM kaldo.empresas_permitidas",
         "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_T_SEG_ANA', 81001)"},
        {nullptr, "INSERT INTO kaldo.empresas_permitidas (codigo_empresa) VALUES (81001)"},
    };
    Sessao ana("kaldo_t_seg_ana");
    // Each statement runs on its own, outside a transaction block, so a refusal does not affect
    // the next one.
    for (const auto& c : casos) {
        if (c.leitura) {
            EXPECT_EQ(ana.Estado(c.leitura), "") << c.leitura;
        }
        EXPECT_EQ(ana.Estado(c.escrita), kSemPermissao) << c.escrita;
    }
    // One query gathers the three values into a single text. It shows that the refused statements
    // left the data as it was, which the error code alone does not say.
    EXPECT_EQ(Scalar(admin, "SELECT concat(edoc_host, '|', (SELECT pasta_destino_nfe FROM kaldo_ven.parametros "
                            "WHERE codigo_empresa = 81001), '|', (SELECT liberar_expedicao FROM kaldo_rh.funcionario "
                            "WHERE username = 'KALDO_T_SEG_ANA')) FROM kaldo_nfe.parametros WHERE codigo_empresa = 81001"),
              "edoc.local|/srv/nfe|0");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo.empresas_permitidas_dados WHERE usuario = 'KALDO_T_SEG_ANA'"), "0");

    // The administration role writes every one of them.
    Sql(admin, "DO $$ BEGIN CREATE ROLE kaldo_t_seg_adm NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    Sql(admin, "GRANT kaldo_administrador TO kaldo_t_seg_adm");
    Sessao adm("kaldo_t_seg_adm");
    // All the writes run in one transaction that is rolled back, so the administration's rights
    // are proved without leaving data. After a first error PostgreSQL rejects the rest of the
    // transaction, so one refusal also makes the following cases fail.
    ASSERT_EQ(adm.Estado("BEGIN"), "");
    for (const auto& c : casos) {
        // Leaves out the insert through the view empresas_permitidas. The blank at the end of the
        // search text matters: without it the insert into empresas_permitidas_dados would match
        // and be left out as well.
        if (std::string(c.escrita).find("INTO kaldo.empresas_permitidas ") == std::string::npos) {
            EXPECT_EQ(adm.Estado(c.escrita), "") << c.escrita;
        }
    }
    EXPECT_EQ(adm.Estado("ROLLBACK"), "");

    // The passwords live in the installation's private settings, not in tables.
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM information_schema.columns WHERE table_schema LIKE 'kaldo%' "
                            "AND column_name IN ('edoc_senha', 'senha_faturamento')"),
              "0");
    // The fixture's TearDown does not cover these three tables, so the test removes its own rows.
    Sql(admin, "DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa IN (81001, 81002)");
    Sql(admin, "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa IN (81001, 81002)");
    Sql(admin, "DELETE FROM kaldo_rh.funcionario WHERE username LIKE 'KALDO_T_SEG_%'");
}

// A company is permitted to the session's user only when a row of the
// permitted companies names both; another user's rows do not count.
TEST_F(SegurancaBanco, ThePermittedCompaniesOfTheSessionsUserDecide) {
    // Three answers of 0 or 1 side by side, for companies 81001, 81002 and 81009 in this order.
    // "100" means that only the first is permitted.
    const std::string consulta = "SELECT concat(kaldo.permissao_empresa(81001), kaldo.permissao_empresa(81002), "
                                 "kaldo.permissao_empresa(81009))";
    {
        // Asked before any permission row exists: without rows the answer is no for every company,
        // not yes. The inner block closes this session before the rows are inserted.
        Sessao ana("kaldo_t_seg_ana");
        EXPECT_EQ(Scalar(ana.conn, consulta), "000");
    }
    Sql(admin, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES "
               "('KALDO_T_SEG_ANA', 81001), ('KALDO_T_SEG_BETO', 81002), ('KALDO_T_SEG_ANA', 81009)");
    Sessao ana("kaldo_t_seg_ana");
    // Ana has a row for 81009, but there is no company with this code, so its digit stays 0.
    // Beto's row for 81002 does not help her either.
    EXPECT_EQ(Scalar(ana.conn, consulta), "100") << "81009 is no company";
    // The view lists the rows themselves, so 81009 appears here although permissao_empresa answers
    // 0 for it.
    EXPECT_EQ(Scalar(ana.conn, "SELECT string_agg(codigo_empresa::text, ',' ORDER BY codigo_empresa) "
                               "FROM kaldo.empresas_permitidas"),
              "81001,81009");
    Sessao beto("kaldo_t_seg_beto");
    // The same query gives the mirrored answer for Beto, whose only row is 81002.
    EXPECT_EQ(Scalar(beto.conn, consulta), "010");
}

// Session A leaves rows in every per-session table; session B, with a function
// that records every value it is handed (cheaper than the view's own filter),
// sees and records only its own. The permitted companies are per user alike.
TEST_F(SegurancaBanco, ACheapLeakyFunctionInAWhereSeesNoOtherSessionsRows) {
    Sql(admin, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES "
               "('KALDO_T_SEG_ANA', 81001), ('KALDO_T_SEG_BETO', 81002)");
    // This session stays open to the end of the test, so its rows are there while B looks for
    // them. Each one carries the text 'segredo-a', which the checks on B search for.
    Sessao a("kaldo_t_seg_ana");
    Sql(a.conn, "INSERT INTO kaldo.kaldo_session (name, c_value) VALUES ('SEGREDO', 'segredo-a')");
    Sql(a.conn, "INSERT INTO kaldo.clausula_in (chave, caracter) VALUES (81, 'segredo-a')");
    Sql(a.conn, "INSERT INTO kaldo_fin.divergencia_homologacao_boleto (campo_alterado, valor_novo) "
                "VALUES ('X', 'segredo-a')");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-05', 1, 'NFS', "
                "'Doc', 'segredo-a')");
    // Moves the pending row into the table behind the view inconsistencia_contabilizacao;
    // registering it alone would leave nothing for B's query on that view.
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()");

    // A plain connection instead of a Sessao, because the function is created with the connecting
    // role's rights, before the switch to Beto.
    PGconn* b = kaldo::test::Connect();
    // PostgreSQL runs cheaper conditions of the same level first, and the tiny COST puts this
    // function ahead of ordinary filters. It appends each value to a session setting and returns
    // true, so it does not change the counts. The function lives in pg_temp and must be called
    // with that prefix.
    Sql(b, "CREATE FUNCTION pg_temp.espia(v text) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS $$ BEGIN "
           "PERFORM set_config('teste.visto', concat(current_setting('teste.visto', true), '[', v, ']'), false); "
           "RETURN true; END $$");
    Sql(b, "SET SESSION AUTHORIZATION kaldo_t_seg_beto");
    // As an attacker would: no index path, so the filters run on every row.
    Sql(b, "SET enable_indexscan = off");
    Sql(b, "SET enable_bitmapscan = off");
    // The same key 81 as A's row, so that a count of 1 shows that the session, and not the key,
    // separates the two.
    Sql(b, "INSERT INTO kaldo.clausula_in (chave, caracter) VALUES (81, 'proprio-b')");
    // linhas is the number of B's own rows: one in clausula_in, one permitted company, and none in
    // the tables that only A filled.
    struct {
        const char* consulta;
        const char* linhas;
    } const casos[] = {
        {"SELECT count(*) FROM kaldo.kaldo_session WHERE pg_temp.espia(c_value)", "0"},
        {"SELECT count(*) FROM kaldo.clausula_in WHERE pg_temp.espia(caracter)", "1"},
        {"SELECT count(*) FROM kaldo_fin.divergencia_homologacao_boleto WHERE pg_temp.espia(valor_novo)", "0"},
        {"SELECT count(*) FROM kaldo_fis.inconsistencia_contabilizacao WHERE pg_temp.espia(descricao_erro)", "0"},
        {"SELECT count(*) FROM kaldo.empresas_permitidas WHERE pg_temp.espia(codigo_empresa::text)", "1"},
    };
    for (const auto& c : casos) {
        // Empties the record, so that what is found after a query was seen by that query.
        Sql(b, "SELECT set_config('teste.visto', '', false)");
        EXPECT_EQ(Scalar(b, c.consulta), c.linhas) << c.consulta;
        // The count cannot reveal a leak, because a foreign row may be handed to the function
        // first and filtered out afterwards. The recorded values can. 81001 is Ana's company and
        // serves as the mark for the view whose rows carry no secret text.
        const std::string visto = Scalar(b, "SELECT current_setting('teste.visto')");
        EXPECT_EQ(visto.find("segredo-a"), std::string::npos) << c.consulta << ": " << visto;
        EXPECT_EQ(visto.find("81001"), std::string::npos) << c.consulta << ": " << visto;
    }
    PQfinish(b);
    // A still sees its own.
    EXPECT_EQ(Scalar(a.conn, "SELECT count(*) FROM kaldo_fis.inconsistencia_contabilizacao"), "1");
    // Without these checks the test would also pass if A's rows had been lost and B had had
    // nothing to find.
    EXPECT_EQ(Scalar(a.conn, "SELECT count(*) FROM kaldo.clausula_in WHERE chave = 81"), "1");
    // The fixture does not know these tables. Session A removes the rows itself, since it sees its
    // own through the views.
    Sql(a.conn, "DELETE FROM kaldo.clausula_in WHERE chave = 81");
    Sql(a.conn, "DELETE FROM kaldo.kaldo_session WHERE name = 'SEGREDO'");
    Sql(a.conn, "DELETE FROM kaldo_fin.divergencia_homologacao_boleto");
    Sql(a.conn, "DELETE FROM kaldo_fis.inconsistencia_contabilizacao");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()");
}

// The tables behind the per-session views hold every session's rows: the
// application role reaches them only through the views and the package.
TEST_F(SegurancaBanco, TheApplicationRoleReadsNoSessionTableDirectly) {
    // Both sessions use the same role and have no user name of their own, so what keeps their rows
    // apart here is the session and not the user.
    Sessao a;
    // The row is only registered, not yet written, so that B's calls below have something of A's
    // that they must leave alone.
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-05', 1, 'NFS', "
                "'Doc', 'segredo-a')");
    Sessao b;
    // The tables, as opposed to the views over them. Reading and deleting are tried separately
    // because they are separate grants.
    for (const char* tabela : {"kaldo_fis.inconsistencia_contabilizacao_dados",
                               "kaldo_fis_pkg_inconsistencia_contabil.pendente",
                               "kaldo_fin.divergencia_homologacao_boleto_dados", "kaldo.kaldo_session_dados",
                               "kaldo.clausula_in_dados", "kaldo.empresas_permitidas_dados"}) {
        EXPECT_EQ(b.Estado(std::string("SELECT * FROM ") + tabela), kSemPermissao) << tabela;
        EXPECT_EQ(b.Estado(std::string("DELETE FROM ") + tabela), kSemPermissao) << tabela;
    }
    // B's package calls touch B's rows only: A's pending one is written by A alone.
    Sql(b.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()");
    Sql(b.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()");
    // B has just written its pending rows and cleared them. Zero shows that A's pending row was
    // not written under B's session.
    EXPECT_EQ(Scalar(b.conn, "SELECT count(*) FROM kaldo_fis.inconsistencia_contabilizacao"), "0");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()");
    // A's row is still pending after B's clearing and can be written now: this is the proof that
    // zera_inconsistencia in B did not remove it.
    EXPECT_EQ(Scalar(a.conn, "SELECT string_agg(descricao_erro, ',') FROM kaldo_fis.inconsistencia_contabilizacao"),
              "segredo-a");
    Sql(a.conn, "DELETE FROM kaldo_fis.inconsistencia_contabilizacao");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()");
}

namespace {

// A user without a right and one with it, for the writes that move money: a
// settlement's cancellation and a price release, which users run only
// through the database's routines.
class EscritasDeDinheiro : public SegurancaBanco {
protected:
    // The base SetUp goes first because it opens admin and creates the companies. Limpa then
    // removes what an interrupted run may have left, which would collide with the fixed keys
    // below.
    void SetUp() override {
        SegurancaBanco::SetUp();
        Limpa();
        // Beto may cancel settlements, but has 0 in the permission for releases outside the bands.
        // Ana gets no row at all, so a missing record must count as no right.
        Sql(admin, "INSERT INTO kaldo_rh.funcionario (username, cancelar_liquidacao, permite_prec_fora_fx_liberacao) "
                   "VALUES ('KALDO_T_SEG_BETO', 1, 0)");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, "
                   "percentual_maximo, tipo_faixa) VALUES (81001, 0, 5, 'P')");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) "
                   "VALUES (81001, 'KALDO_T_SEG_BETO')");
        // The second band starts at 8 and the first ends at 5, which leaves a gap. A discount of 6
        // % falls into it and tells the check by single band from the one by grouped bands.
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, "
                   "percentual_maximo, tipo_faixa) VALUES (81002, 8, 12, 'P')");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) "
                   "VALUES (81002, 'KALDO_T_SEG_BETO')");
        // Three receivable titles of 100: the first is settled directly, the other two through the
        // lines of one bank movement.
        Sql(admin, "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) "
                   "VALUES (81001, 81001, 100), (81002, 81001, 100), (81003, 81001, 100)");
        Sql(admin, "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
                   "valor_bruto, valor_liquido) VALUES (81001, 81001, 100, 100)");
        // 200 is the sum of the two lines of 100 inserted next. Cancelling one line is expected to
        // bring the movement down to 100.
        Sql(admin, "INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (81001, 200)");
        Sql(admin, "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
                   "valor_bruto, valor_liquido) VALUES (81001, 81002, 100, 100), (81001, 81003, 100, 100)");
        // A release at 9.8 against 10, a discount of 2 %, for the cases that edit or delete an
        // existing one.
        Sql(admin, "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, sequencial_produto, "
                   "preco_anterior, preco_liberado) VALUES (81001, 81001, 1, 10, 9.8)");
    }
    // The reverse order of SetUp: Limpa needs admin, which the base TearDown closes.
    void TearDown() override {
        Limpa();
        SegurancaBanco::TearDown();
    }
    // Called before and after each test. Rows that refer to another row are deleted ahead of it,
    // such as a title's payments and approvals before the title. A test that writes to a further
    // table needs its deletion here too.
    void Limpa() {
        Sql(admin, "DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar BETWEEN 81001 AND 81009");
        Sql(admin, "DELETE FROM kaldo_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar BETWEEN 81001 AND 81009");
        Sql(admin, "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 81001 AND 81009");
        Sql(admin, "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 81001");
        Sql(admin, "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada IN (81001, 81002)");
        Sql(admin, "DELETE FROM kaldo_mat.aprovacao_divergencia_workflow WHERE id_aprovacao_diverg_workflow = 81009");
        Sql(admin, "DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor IN (81001, 81002)");
        // The escaped underscore is taken literally, while the one after 8100 stands for any one
        // character, so the log lines of suppliers 81000 to 81009 match.
        Sql(admin, "DELETE FROM kaldo.log_kaldo WHERE observacao LIKE 'KALDO\\_MAT.FORNECEDOR 8100_ %'");
        // 81001 marks a configuration row that a test inserted itself. A row that was already
        // there has another value and is kept.
        Sql(admin, "DELETE FROM kaldo.config_kaldo WHERE aprovacao_pagamento = 81001");
        Sql(admin, "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 81001");
        Sql(admin, "DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001");
        Sql(admin, "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 81001");
        Sql(admin, "DELETE FROM kaldo_fin.historico_cancelamento_receber WHERE sequencial_titulo_receber BETWEEN 81001 AND 81003");
        Sql(admin, "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 81001 AND 81003");
        Sql(admin, "DELETE FROM kaldo_ven.liberacao_preco WHERE id_liberacao_preco BETWEEN 81001 AND 81009");
        Sql(admin, "DELETE FROM kaldo_ven.faixa_liberacao_preco_user WHERE id_faixa_liberacao_preco IN (81001, 81002)");
        Sql(admin, "DELETE FROM kaldo_ven.faixa_liberacao_preco WHERE id_faixa_liberacao_preco IN (81001, 81002)");
        Sql(admin, "DELETE FROM kaldo_rh.funcionario WHERE username LIKE 'KALDO_T_SEG_%'");
    }
};

// Insert of a release of product 1 at `liberado` against a table price of 10
// (or `anterior`).
std::string Libera(int id, const char* liberado, int foraAlcada = 0, const char* anterior = "10") {
    // Prices come as text and go into the statement unchanged, so 9.4996 or 189.99 reaches the
    // database exactly, without passing through a binary floating-point number.
    return "SELECT kaldo_ven.insere_liberacao_preco(" + std::to_string(id) + ", 1, 81001, 1, 1, NULL, 1, " + anterior +
           ", " + liberado + ", '2026-12-01', 0, 0, NULL, NULL, 0, 0, " + std::to_string(foraAlcada) + ", NULL, 0, NULL)";
}

// The sheet's write of product 1 at `liberado` against `anterior`.
std::string LiberaPlanilha(int id, const char* anterior, const char* liberado) {
    // Takes the table price before the released one, the reverse of Libera, so the arguments
    // cannot be copied from one call to the other.
    return "SELECT kaldo_ven.grava_liberacao_preco_planilha(" + std::to_string(id) + ", 1, 81001, 1, 1, 0, 1, " +
           anterior + ", " + liberado + ", NULL, '2026-12-01', '2026-12-31', 0, 0, 0, 0, 0)";
}

} // namespace

// Ana has no right; Beto may cancel settlements and release a discount of
// 0-5 % or 8-12 %, rounded to two places as the screens round it; the sheet
// decides by the bands grouped by type (here 0-12 %), the list by each band.
// The database refuses Ana each write (the buttons are not the only gate);
// nobody deletes a settlement or writes a release around the routines.
TEST_F(EscritasDeDinheiro, AUserWithoutTheRightIsRefusedByTheDatabaseAndOneWithItSucceeds) {
    // The discount is (anterior - liberado) / anterior. 9.4996 against 10 gives 5.004 %, rounded
    // to 5.00, the edge of Beto's first band; 189.99 against 199.99 gives 5.00025 % and also
    // passes. 9.499 gives 5.01 % and is refused. 9.4 gives 6 %, refused in the list but accepted
    // by the sheet, whose grouped bands run from 0 to 12; 8.7 gives 13 % and is refused there too.
    // At 9.9 the discount fits, but the release is marked out of band, which Beto may not do.
    struct Caso {
        const char* nome;
        std::string sql;
        const char* ana;   // SQLSTATE for Ana ("" = runs)
        const char* beto;  // and for Beto
    } const casos[] = {
        {"direct delete of a direct settlement", "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 81001",
         "42501", "42501"},
        {"direct delete of a bank movement", "DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001",
         "42501", "42501"},
        {"direct delete of a bank settlement's line",
         "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 81001", "42501", "42501"},
        {"direct insert of a release", "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco) VALUES (81009)", "42501",
         "42501"},
        {"direct update of a release", "UPDATE kaldo_ven.liberacao_preco SET preco_liberado = 1 WHERE id_liberacao_preco = 81001",
         "42501", "42501"},
        {"direct delete of a release", "DELETE FROM kaldo_ven.liberacao_preco WHERE id_liberacao_preco = 81001", "42501",
         "42501"},
        {"cancelling a direct settlement", "SELECT kaldo_fin.cancela_baixa('D', 81001, NULL, NULL)", "42501", ""},
        {"cancelling one line of a bank settlement", "SELECT kaldo_fin.cancela_linha_baixa(81001, 81002)", "42501", ""},
        {"cancelling a bank settlement", "SELECT kaldo_fin.cancela_baixa('B', NULL, 81001, NULL)", "42501", ""},
        {"a release inside the band (2 %)", Libera(81002, "9.8"), "42501", ""},
        {"a release outside every band (20 %)", Libera(81003, "8"), "42501", "42501"},
        {"a release marked out of band without the permission", Libera(81004, "9.9", 1), "42501", "42501"},
        {"a release at the table price", Libera(81005, "10"), "", ""},
        {"a release of 5.004 %, 5.00 on the screen", Libera(81007, "9.4996"), "42501", ""},
        {"a release of 5.00025 %, 5.00 on the screen", Libera(81007, "189.99", 0, "199.99"), "42501", ""},
        {"a release of 5.01 %", Libera(81007, "9.499"), "42501", "42501"},
        {"a release of 6 %, between the two bands", Libera(81007, "9.4"), "42501", "42501"},
        {"the sheet's write of 6 %, inside the grouped bands", LiberaPlanilha(81007, "10", "9.4"), "42501", ""},
        {"the sheet's write of 5.00025 %", LiberaPlanilha(81007, "199.99", "189.99"), "42501", ""},
        {"the sheet's write of 13 %", LiberaPlanilha(81007, "10", "8.7"), "42501", "42501"},
        {"an edit of a release beyond the band",
         "SELECT kaldo_ven.altera_liberacao_preco(81001, 5, NULL, 0, 0, 0, 0, 0, NULL, 0)", "42501", "42501"},
        {"an edit of a release inside the band",
         "SELECT kaldo_ven.altera_liberacao_preco(81001, 9.7, NULL, 0, 0, 0, 0, 0, NULL, 0)", "42501", ""},
        {"deleting a release (it asks no right)", "SELECT kaldo_ven.exclui_liberacao_preco(81001)", "", ""},
    };
    // Both users run the same list, each in a session of their own.
    for (const char* quem : {"ana", "beto"}) {
        Sessao s(std::string("kaldo_t_seg_") + quem);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(quem) + ": " + c.nome);
            // Each case has its own transaction, so the cases do not build on one another and
            // several can insert the same id 81007. The check is fatal because without the
            // transaction a permitted case would be committed.
            ASSERT_EQ(s.Estado("BEGIN"), "");
            // The first letter of the name picks the column: 'a' for Ana, otherwise Beto. A third
            // user would need another way to choose.
            EXPECT_EQ(s.Estado(c.sql), std::string(quem)[0] == 'a' ? c.ana : c.beto);
            // ROLLBACK also succeeds after a refused statement, when the transaction is already
            // aborted.
            EXPECT_EQ(s.Estado("ROLLBACK"), "");
        }
    }
    // What Beto's cancellations leave: the title open again, the movement
    // with the other line's value, then gone with its last line.
    Sessao beto("kaldo_t_seg_beto");
    // From here on there is no transaction block, so each call is committed and admin can see the
    // result from its own connection.
    Sql(beto.conn, "SELECT kaldo_fin.cancela_baixa('D', 81001, NULL, NULL)");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 81001"), "0");
    EXPECT_EQ(Scalar(beto.conn, "SELECT kaldo_fin.cancela_linha_baixa(81001, 81002)"), "1");
    EXPECT_EQ(Scalar(admin, "SELECT valor FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001"), "100.00");
    EXPECT_EQ(Scalar(beto.conn, "SELECT kaldo_fin.cancela_linha_baixa(81001, 81003)"), "0");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001"), "0");
    // DISTINCT yields one name only if every history row carries the same one. It is the session's
    // user in upper case; no user name is passed to the routines.
    EXPECT_EQ(Scalar(admin, "SELECT string_agg(DISTINCT usuario, ',') FROM kaldo_fin.historico_cancelamento_receber "
                            "WHERE sequencial_titulo_receber BETWEEN 81001 AND 81003"),
              "KALDO_T_SEG_BETO");
    // 9.6 against 10 is a discount of 4 %, inside the first band. The row below shows that the
    // routine fills in the user by itself.
    Sql(beto.conn, Libera(81006, "9.6"));
    EXPECT_EQ(Scalar(admin, "SELECT concat(preco_liberado, '|', usuario) FROM kaldo_ven.liberacao_preco "
                            "WHERE id_liberacao_preco = 81006"),
              "9.6|KALDO_T_SEG_BETO");
}

// Payable titles, their payments and the settlements of receivable titles:
// with payment approval on and the company not letting approved titles
// change, an approved title keeps its value, payee and payments and is not
// deleted; nobody approves or settles a title, submits a note's warnings as
// approved or in another's name, or reopens a note whose titles are
// approved; a supplier's bank data goes through the routine that takes one
// title of a company the user may use; a settlement row changes only its
// account codes, and a receivable title's settlement only through its rows.
// Beto may use company 81001, Ana no company.
TEST_F(EscritasDeDinheiro, PayablesAndSettlementsChangeOnlyAsTheScreensAndRoutinesAllow) {
    // The test needs a configuration row to switch approval on. If it has to insert one, it uses
    // 81001 as the mark by which Limpa later recognises it.
    if (Scalar(admin, "SELECT count(*) FROM kaldo.config_kaldo") == "0")
        Sql(admin, "INSERT INTO kaldo.config_kaldo (aprovacao_pagamento) VALUES (81001)");
    // Kept for the end of the test: 0 when the setting was null, 81001 when the row was just
    // inserted.
    const std::string aprovacao = Scalar(admin, "SELECT COALESCE(max(aprovacao_pagamento), 0) FROM kaldo.config_kaldo");
    // The switch affects every row of the shared configuration, and for everyone who uses the
    // database, until the last statement of the test puts the value back.
    Sql(admin, "UPDATE kaldo.config_kaldo SET aprovacao_pagamento = 1");
    Sql(admin, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_T_SEG_BETO', 81001)");
    // 0 means that this company does not let approved titles change; the cases on title 81002
    // depend on it.
    Sql(admin, "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (81001, 0)");
    // 81001 is pending, 81002 is approved, and 81003 comes from a note for which this test creates
    // no row. The first two belong to the same supplier.
    Sql(admin, "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem, valor, situacao_aprovacao, "
               "codigo_favorecido, sequencial_nota_entrada, codigo_fornecedor) VALUES (81001, 81001, 'D', 100, 'N', 5, NULL, 81001), "
               "(81002, 81001, 'D', 100, 'A', 5, NULL, 81001), (81003, 81001, 'M', 100, 'N', NULL, 81009, 81001)");
    // The second supplier is there to stay unchanged: a routine that wrote to more than one
    // supplier would show up in its key.
    Sql(admin, "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, codigo_banco, chave_pix) "
               "VALUES (81001, 'Fornecedor', 1, 'pix-antiga'), (81002, 'Outro', 2, 'pix-outro')");
    Sql(admin, "INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) "
               "VALUES (81002, 'A', 'KALDO_T_SEG_BETO', LOCALTIMESTAMP(0))");
    Sql(admin, "INSERT INTO kaldo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor) VALUES (81001, 100), (81002, 100)");
    // Two closed notes that differ in the state of their title, inserted next: approved for 81001,
    // pending for 81002. Only the second may be reopened.
    Sql(admin, "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao, origem) "
               "VALUES (81001, 81001, 'F', 'M'), (81002, 81001, 'F', 'M')");
    Sql(admin, "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem, valor, situacao_aprovacao, "
               "sequencial_nota_entrada) VALUES (81004, 81001, 'M', 100, 'A', 81001), (81005, 81001, 'M', 100, 'N', 81002)");
    // The two columns differ only for the routine that writes a supplier's bank data, which asks
    // for access to the title's company. Elsewhere both users get the same answer, because no
    // right of Beto's covers those writes.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* ana;   // SQLSTATE for Ana ("" = runs)
        const char* beto;  // and for Beto
    } const casos[] = {
        {"approving a pending title", "UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 81001",
         "42501", "42501"},
        {"inserting an approved title",
         "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, situacao_aprovacao) VALUES (81009, 81001, 'A')",
         "42501", "42501"},
        {"inserting a pending title", "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor) "
                                      "VALUES (81009, 81001, 10)", "", ""},
        {"inserting a title already paid", "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, "
                                           "valor_pago) VALUES (81009, 81001, 10, 10)", "42501", "42501"},
        {"a PIX key and a barcode on an approved title's payment",
         "UPDATE kaldo_fin.titulo_pagar_modalidade SET chave_pix = 'x', codigo_barra_boleto = '1' WHERE sequencial_titulo_pagar = 81002",
         "42501", "42501"},
        {"a new payment of an approved title",
         "INSERT INTO kaldo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor) VALUES (81002, 1)", "42501", "42501"},
        {"deleting an approved title's payment", "DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 81002",
         "42501", "42501"},
        {"a PIX key on a pending title's payment",
         "UPDATE kaldo_fin.titulo_pagar_modalidade SET chave_pix = 'x' WHERE sequencial_titulo_pagar = 81001", "", ""},
        {"another payee of an approved title", "UPDATE kaldo_fin.titulo_pagar SET codigo_favorecido = 7 WHERE sequencial_titulo_pagar = 81002",
         "42501", "42501"},
        {"another account of an approved title",
         "UPDATE kaldo_fin.titulo_pagar SET conta_corrente_fornecedor = '999' WHERE sequencial_titulo_pagar = 81002", "42501", "42501"},
        {"ten times an approved title's value", "UPDATE kaldo_fin.titulo_pagar SET valor = valor * 10 WHERE sequencial_titulo_pagar = 81002",
         "42501", "42501"},
        {"another due date of an approved title",
         "UPDATE kaldo_fin.titulo_pagar SET data_vencimento = '2027-01-01' WHERE sequencial_titulo_pagar = 81002", "42501", "42501"},
        {"a remark on an approved title", "UPDATE kaldo_fin.titulo_pagar SET observacao = 'x' WHERE sequencial_titulo_pagar = 81002",
         "", ""},
        {"another value of a pending title", "UPDATE kaldo_fin.titulo_pagar SET valor = 90 WHERE sequencial_titulo_pagar = 81001", "", ""},
        {"deleting an approved title", "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 81002", "42501", "42501"},
        {"deleting a pending title", "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 81001", "", ""},
        {"marking a title settled", "UPDATE kaldo_fin.titulo_pagar SET data_baixa = LOCALTIMESTAMP(0), valor_pago = valor "
                                    "WHERE sequencial_titulo_pagar = 81001", "42501", "42501"},
        {"the automatic approval of a title of no such plan", "SELECT kaldo_fin.aprova_titulo_pagar_nota(81003)", "42501", "42501"},
        {"the PIX key of every supplier", "UPDATE kaldo_mat.fornecedor SET chave_pix = 'pix-nova', tipo_chave = '04'", "42501",
         "42501"},
        {"a pending title's account written to its supplier",
         "SELECT kaldo_mat.grava_dados_bancarios_fornecedor(81001, false, 341, '1', '2', '3', '4', NULL, NULL)", "42501", ""},
        {"a pending title's PIX key written to its supplier",
         "SELECT kaldo_mat.grava_dados_bancarios_fornecedor(81001, true, NULL, NULL, NULL, NULL, NULL, '04', 'pix-nova')", "42501", ""},
        {"an approved title's account written to its supplier",
         "SELECT kaldo_mat.grava_dados_bancarios_fornecedor(81002, false, 341, '1', '2', '3', '4', NULL, NULL)", "42501", "42501"},
        {"a note's warnings submitted as already approved",
         "INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, situacao) "
         "VALUES (81009, 81009, 'A')", "42501", "42501"},
        {"a note's warnings submitted in another user's name",
         "INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, usuario) "
         "VALUES (81009, 81009, 'KALDO_T_SEG_ANA')", "42501", "42501"},
        {"a note's warnings submitted", "INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, "
                                        "sequencial_nota_entrada) VALUES (81009, 81009)", "", ""},
        {"a manifest event in another user's name", "INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, "
                                                    "chave_acesso, usuario) VALUES (81009, 'x', 'KALDO_T_SEG_ANA')", "42501", "42501"},
        {"reopening a closed note whose title is approved",
         "UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 81001", "42501", "42501"},
        {"reopening a closed note whose title is pending",
         "UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 81002", "", ""},
        {"zeroing a settlement's amounts", "UPDATE kaldo_fin.recebimento_fatura SET valor_bruto = 0, valor_liquido = 0 "
                                           "WHERE sequencial_recebimento_fatura = 81001", "42501", "42501"},
        {"moving a bank settlement's line onto another title", "UPDATE kaldo_fin.recebimento_titulo SET sequencial_titulo_receber = 81001 "
                                                              "WHERE sequencial_titulo_receber = 81002", "42501", "42501"},
        {"a settlement's account codes", "UPDATE kaldo_fin.recebimento_fatura SET conta_acrescimo1 = 1, conta_desconto2 = 2 "
                                         "WHERE sequencial_recebimento_fatura = 81001", "", ""},
        {"a bank settlement line's account codes", "UPDATE kaldo_fin.recebimento_titulo SET conta_acrescimo2 = 1 "
                                                   "WHERE sequencial_titulo_receber = 81002", "", ""},
        {"reopening a receivable title by hand", "UPDATE kaldo_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0 "
                                                 "WHERE sequencial_titulo_receber = 81001", "42501", "42501"},
        {"a receivable title's remark", "UPDATE kaldo_fin.titulo_receber SET observacao = 'x' WHERE sequencial_titulo_receber = 81001",
         "", ""},
    };
    // A transaction for each case lets a permitted deletion of title 81001 run without taking the
    // title away from the later cases and the other user.
    for (const char* quem : {"ana", "beto"}) {
        Sessao s(std::string("kaldo_t_seg_") + quem);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(quem) + ": " + c.nome);
            ASSERT_EQ(s.Estado("BEGIN"), "");
            EXPECT_EQ(s.Estado(c.sql), std::string(quem)[0] == 'a' ? c.ana : c.beto);
            EXPECT_EQ(s.Estado("ROLLBACK"), "");
        }
    }
    // The workflow row's user and state are the defaults.
    Sessao beto("kaldo_t_seg_beto");
    // Committed this time, so the defaults can be read back. Limpa deletes the row by its id
    // 81009.
    Sql(beto.conn, "INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada) "
                   "VALUES (81009, 81009)");
    // The insert names neither user, state nor date: the database fills in the session's user, P
    // for pending, and a date.
    EXPECT_EQ(Scalar(admin, "SELECT concat(usuario, '|', situacao, '|', (data IS NOT NULL)::int) FROM kaldo_mat.aprovacao_divergencia_workflow "
                            "WHERE id_aprovacao_diverg_workflow = 81009"),
              "KALDO_T_SEG_BETO|P|1");
    // The routine writes the one title's supplier and audits it.
    Sql(beto.conn, "SELECT kaldo_mat.grava_dados_bancarios_fornecedor(81001, true, NULL, NULL, NULL, NULL, NULL, '04', 'pix-nova')");
    // Supplier 81001 gets the new key type and key but keeps bank 1, although NULL was passed for
    // the bank. Supplier 81002 has no key type, and concat turns the null into nothing between its
    // two colons.
    EXPECT_EQ(Scalar(admin, "SELECT string_agg(concat(codigo_fornecedor, ':', codigo_banco, ':', tipo_chave, ':', chave_pix), ' ' "
                            "ORDER BY codigo_fornecedor) FROM kaldo_mat.fornecedor WHERE codigo_fornecedor IN (81001, 81002)"),
              "81001:1:04:pix-nova 81002:2::pix-outro");
    // Six parts come out of four columns because the log itself joins several values with '|'
    // inside a column. The old key type was null and leaves no part, so the old value is just
    // pix-antiga.
    EXPECT_EQ(Scalar(admin, "SELECT concat(usuario, '|', campo, '|', valor_anterior, '|', valor_atual) FROM kaldo.log_kaldo "
                            "WHERE observacao = 'KALDO_MAT.FORNECEDOR 81001 pelo título 81001'"),
              "KALDO_T_SEG_BETO|TIPO_CHAVE|CHAVE_PIX|pix-antiga|04|pix-nova");
    // A line moved onto another title (by the administration) leaves the old
    // title open again and the new one with both lines' money.
    Sql(admin, "UPDATE kaldo_fin.recebimento_titulo SET sequencial_titulo_receber = 81001 WHERE sequencial_titulo_receber = 81002");
    // Title 81001 already had its direct settlement of 100 and receives the moved line of 100,
    // which makes 200. Title 81002 has lost its only line and is back to 0, so both titles are
    // recalculated by a single update.
    EXPECT_EQ(Scalar(admin, "SELECT string_agg(concat(sequencial_titulo_receber, ':', valor_recebido), ' ' "
                            "ORDER BY sequencial_titulo_receber) FROM kaldo_fin.titulo_receber "
                            "WHERE sequencial_titulo_receber IN (81001, 81002)"),
              "81001:200 81002:0");
    // For a row that this test inserted, the value put back is 81001, and Limpa deletes the row by
    // it. Otherwise the former setting returns.
    Sql(admin, "UPDATE kaldo.config_kaldo SET aprovacao_pagamento = " + aprovacao);
}

// Where a credentialed request goes, the rights, and the secrets: users read
// the first two and write none of them; the tokens the checkout and the trip
// monitoring fetch stay on the workstation, so no user reads or plants one.
TEST_F(SegurancaBanco, DestinationsRightsAndSecretsAreTheAdministrationsOnly) {
    // Rights differ by column as well as by table. In integracao_recurso the pointer may be
    // updated but not stored_procedure; in pdv the emission type may be updated but not the
    // address. In kaldo_ven.parametros the web service's user can be read, its password cannot.
    struct {
        const char* sql;
        const char* estado;
    } const casos[] = {
        {"UPDATE kaldo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = '9'", "42501"},
        {"UPDATE kaldo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = '9'", "42501"},
        {"UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:9/'", "42501"},
        {"UPDATE kaldo_mat.integracao_recurso SET stored_procedure = '../x'", "42501"},
        {"UPDATE kaldo_mat.integracao_api SET token = 't', validade_token = LOCALTIMESTAMP(0)", "42501"},
        {"UPDATE kaldo_mat.integracao_recurso SET ponteiro_integracao = LOCALTIMESTAMP(0)", ""},
        {"UPDATE kaldo_pdv.pdv SET tipo_emissao = 1", ""},
        {"DELETE FROM kaldo_ven.permissao_analise_credito", "42501"},
        {"DELETE FROM kaldo_fin.tipo_baixa_usuario", "42501"},
        {"DELETE FROM kaldo_fin.tipo_baixa_conta_corrente", "42501"},
        {"DELETE FROM kaldo_fin.instrucao_cobranca_usuario", "42501"},
        {"DELETE FROM kaldo_ven.parametros_usuario_cobranca", "42501"},
        {"DELETE FROM kaldo_ven.usuario_forma_expedicao", "42501"},
        {"DELETE FROM kaldo.grupo_documento_usuario", "42501"},
        {"DELETE FROM kaldo_ven.equipe_venda_usuario", "42501"},
        {"DELETE FROM kaldo_fin.regiao_usuario", "42501"},
        {"UPDATE kaldo.modelo_documento SET id_modelo_documento = id_modelo_documento", "42501"},
        {"SELECT senha FROM kaldo_mat.integracao_api", "42501"},
        {"SELECT token FROM kaldo_mat.integracao_api", "42501"},
        {"SELECT validade_token FROM kaldo_mat.integracao_api", "42501"},
        {"SELECT web_service_senha FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_safe_trace FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_sintegra FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_web_service FROM kaldo_fis.seguradora", "42501"},
        {"SELECT edoc_host, edoc_porta FROM kaldo_pdv.parametros", ""},
        {"SELECT codigo_empresa, web_service_usuario FROM kaldo_ven.parametros", ""},
    };
    Sessao ana("kaldo_t_seg_ana");
    // The permitted updates have no WHERE and would change every row of shared tables, so each one
    // is rolled back. PostgreSQL checks table and column grants before it looks for rows, so a
    // refusal that rests on them comes even from an empty table.
    for (const auto& c : casos) {
        ASSERT_EQ(ana.Estado("BEGIN"), "");
        EXPECT_EQ(ana.Estado(c.sql), c.estado) << c.sql;
        EXPECT_EQ(ana.Estado("ROLLBACK"), "");
    }
}

// Every routine that runs as its owner belongs to the one routine owner, no
// superuser, and pins its search path.
TEST_F(SegurancaBanco, EveryRoutineThatRunsAsItsOwnerBelongsToTheRoutineOwner) {
    // Read as text so that it can be compared as a string. Routines with their owner's rights
    // would have no limits at all if that owner were a superuser.
    EXPECT_EQ(Scalar(admin, "SELECT rolsuper::text FROM pg_roles WHERE rolname = 'kaldo_rotinas'"), "false");
    // The second count takes the same routines and adds the owner and the pinned search path, so
    // it can only be smaller or equal. Equal counts mean that no routine misses either condition.
    // A routine without any settings has a null proconfig, which unnest turns into no rows, and is
    // therefore not counted.
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                            "WHERE n.nspname LIKE 'kaldo%' AND p.prosecdef"),
              Scalar(admin, "SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                            "WHERE n.nspname LIKE 'kaldo%' AND p.prosecdef AND p.proowner = 'kaldo_rotinas'::regrole "
                            "AND EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search\\_path=%')"));
    // Guards the comparison above, which would also hold with zero on both sides.
    EXPECT_NE(Scalar(admin, "SELECT count(*) FROM pg_proc WHERE prosecdef AND proowner = 'kaldo_rotinas'::regrole"), "0");
}
