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
    Sql(admin, "DO $$ BEGIN CREATE ROLE " + nome + " NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    Sql(admin, "GRANT kaldo_user TO " + nome);
}

// A connection whose session runs as `usuario` (session_user and current_user),
// or as kaldo_user when `usuario` is empty.
struct Sessao {
    explicit Sessao(const std::string& usuario = {}) : conn(kaldo::test::Connect()) {
        if (usuario.empty()) Sql(conn, "SET ROLE kaldo_user");
        else Sql(conn, "SET SESSION AUTHORIZATION " + usuario);
    }
    ~Sessao() { PQfinish(conn); }
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;
    // The SQLSTATE of running `sql` ("" when it ran).
    std::string Estado(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        std::string estado;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            estado = s ? s : "?";
        }
        PQclear(r);
        return estado;
    }
    PGconn* conn;
};

const std::string kSemPermissao = "42501";

class SegurancaBanco : public ::testing::Test {
protected:
    void SetUp() override {
        admin = kaldo::test::Connect();
        CriaUsuario(admin, "kaldo_t_seg_ana");
        CriaUsuario(admin, "kaldo_t_seg_beto");
        Sql(admin, "DELETE FROM kaldo.empresas_permitidas_dados WHERE usuario LIKE 'KALDO_T_SEG_%'");
        Sql(admin, "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (81001, 81002)");
        Sql(admin, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (81001, 'Um'), (81002, 'Dois')");
    }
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
    Sql(admin, "INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host) VALUES (81001, 'edoc.local')");
    Sql(admin, "INSERT INTO kaldo_ven.parametros (codigo_empresa, pasta_destino_nfe) VALUES (81001, '/srv/nfe')");
    Sql(admin, "INSERT INTO kaldo_rh.funcionario (username, liberar_expedicao) VALUES ('KALDO_T_SEG_ANA', 0) "
               "ON CONFLICT (username) DO UPDATE SET liberar_expedicao = 0");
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
    for (const auto& c : casos) {
        if (c.leitura) {
            EXPECT_EQ(ana.Estado(c.leitura), "") << c.leitura;
        }
        EXPECT_EQ(ana.Estado(c.escrita), kSemPermissao) << c.escrita;
    }
    EXPECT_EQ(Scalar(admin, "SELECT concat(edoc_host, '|', (SELECT pasta_destino_nfe FROM kaldo_ven.parametros "
                            "WHERE codigo_empresa = 81001), '|', (SELECT liberar_expedicao FROM kaldo_rh.funcionario "
                            "WHERE username = 'KALDO_T_SEG_ANA')) FROM kaldo_nfe.parametros WHERE codigo_empresa = 81001"),
              "edoc.local|/srv/nfe|0");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo.empresas_permitidas_dados WHERE usuario = 'KALDO_T_SEG_ANA'"), "0");

    // The administration role writes every one of them.
    Sql(admin, "DO $$ BEGIN CREATE ROLE kaldo_t_seg_adm NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    Sql(admin, "GRANT kaldo_administrador TO kaldo_t_seg_adm");
    Sessao adm("kaldo_t_seg_adm");
    ASSERT_EQ(adm.Estado("BEGIN"), "");
    for (const auto& c : casos) {
        if (std::string(c.escrita).find("INTO kaldo.empresas_permitidas ") == std::string::npos) {
            EXPECT_EQ(adm.Estado(c.escrita), "") << c.escrita;
        }
    }
    EXPECT_EQ(adm.Estado("ROLLBACK"), "");

    // The passwords live in the installation's private settings, not in tables.
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM information_schema.columns WHERE table_schema LIKE 'kaldo%' "
                            "AND column_name IN ('edoc_senha', 'senha_faturamento')"),
              "0");
    Sql(admin, "DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa IN (81001, 81002)");
    Sql(admin, "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa IN (81001, 81002)");
    Sql(admin, "DELETE FROM kaldo_rh.funcionario WHERE username LIKE 'KALDO_T_SEG_%'");
}

// A company is permitted to the session's user only when a row of the
// permitted companies names both; another user's rows do not count.
TEST_F(SegurancaBanco, ThePermittedCompaniesOfTheSessionsUserDecide) {
    const std::string consulta = "SELECT concat(kaldo.permissao_empresa(81001), kaldo.permissao_empresa(81002), "
                                 "kaldo.permissao_empresa(81009))";
    {
        Sessao ana("kaldo_t_seg_ana");
        EXPECT_EQ(Scalar(ana.conn, consulta), "000");
    }
    Sql(admin, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES "
               "('KALDO_T_SEG_ANA', 81001), ('KALDO_T_SEG_BETO', 81002), ('KALDO_T_SEG_ANA', 81009)");
    Sessao ana("kaldo_t_seg_ana");
    EXPECT_EQ(Scalar(ana.conn, consulta), "100") << "81009 is no company";
    EXPECT_EQ(Scalar(ana.conn, "SELECT string_agg(codigo_empresa::text, ',' ORDER BY codigo_empresa) "
                               "FROM kaldo.empresas_permitidas"),
              "81001,81009");
    Sessao beto("kaldo_t_seg_beto");
    EXPECT_EQ(Scalar(beto.conn, consulta), "010");
}

// Session A leaves rows in every per-session table; session B, with a function
// that records every value it is handed (cheaper than the view's own filter),
// sees and records only its own. The permitted companies are per user alike.
TEST_F(SegurancaBanco, ACheapLeakyFunctionInAWhereSeesNoOtherSessionsRows) {
    Sql(admin, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES "
               "('KALDO_T_SEG_ANA', 81001), ('KALDO_T_SEG_BETO', 81002)");
    Sessao a("kaldo_t_seg_ana");
    Sql(a.conn, "INSERT INTO kaldo.kaldo_session (name, c_value) VALUES ('SEGREDO', 'segredo-a')");
    Sql(a.conn, "INSERT INTO kaldo.clausula_in (chave, caracter) VALUES (81, 'segredo-a')");
    Sql(a.conn, "INSERT INTO kaldo_fin.divergencia_homologacao_boleto (campo_alterado, valor_novo) "
                "VALUES ('X', 'segredo-a')");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-05', 1, 'NFS', "
                "'Doc', 'segredo-a')");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()");

    PGconn* b = kaldo::test::Connect();
    Sql(b, "CREATE FUNCTION pg_temp.espia(v text) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS $$ BEGIN "
           "PERFORM set_config('teste.visto', concat(current_setting('teste.visto', true), '[', v, ']'), false); "
           "RETURN true; END $$");
    Sql(b, "SET SESSION AUTHORIZATION kaldo_t_seg_beto");
    // As an attacker would: no index path, so the filters run on every row.
    Sql(b, "SET enable_indexscan = off");
    Sql(b, "SET enable_bitmapscan = off");
    Sql(b, "INSERT INTO kaldo.clausula_in (chave, caracter) VALUES (81, 'proprio-b')");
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
        Sql(b, "SELECT set_config('teste.visto', '', false)");
        EXPECT_EQ(Scalar(b, c.consulta), c.linhas) << c.consulta;
        const std::string visto = Scalar(b, "SELECT current_setting('teste.visto')");
        EXPECT_EQ(visto.find("segredo-a"), std::string::npos) << c.consulta << ": " << visto;
        EXPECT_EQ(visto.find("81001"), std::string::npos) << c.consulta << ": " << visto;
    }
    PQfinish(b);
    // A still sees its own.
    EXPECT_EQ(Scalar(a.conn, "SELECT count(*) FROM kaldo_fis.inconsistencia_contabilizacao"), "1");
    EXPECT_EQ(Scalar(a.conn, "SELECT count(*) FROM kaldo.clausula_in WHERE chave = 81"), "1");
    Sql(a.conn, "DELETE FROM kaldo.clausula_in WHERE chave = 81");
    Sql(a.conn, "DELETE FROM kaldo.kaldo_session WHERE name = 'SEGREDO'");
    Sql(a.conn, "DELETE FROM kaldo_fin.divergencia_homologacao_boleto");
    Sql(a.conn, "DELETE FROM kaldo_fis.inconsistencia_contabilizacao");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()");
}

// The tables behind the per-session views hold every session's rows: the
// application role reaches them only through the views and the package.
TEST_F(SegurancaBanco, TheApplicationRoleReadsNoSessionTableDirectly) {
    Sessao a;
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-05', 1, 'NFS', "
                "'Doc', 'segredo-a')");
    Sessao b;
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
    EXPECT_EQ(Scalar(b.conn, "SELECT count(*) FROM kaldo_fis.inconsistencia_contabilizacao"), "0");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(Scalar(a.conn, "SELECT string_agg(descricao_erro, ',') FROM kaldo_fis.inconsistencia_contabilizacao"),
              "segredo-a");
    Sql(a.conn, "DELETE FROM kaldo_fis.inconsistencia_contabilizacao");
    Sql(a.conn, "SELECT kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()");
}
