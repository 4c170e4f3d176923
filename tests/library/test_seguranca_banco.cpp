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

namespace {

// A user without a right and one with it, for the writes that move money: a
// settlement's cancellation and a price release, which users run only
// through the database's routines.
class EscritasDeDinheiro : public SegurancaBanco {
protected:
    void SetUp() override {
        SegurancaBanco::SetUp();
        Limpa();
        Sql(admin, "INSERT INTO kaldo_rh.funcionario (username, cancelar_liquidacao, permite_prec_fora_fx_liberacao) "
                   "VALUES ('KALDO_T_SEG_BETO', 1, 0)");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, "
                   "percentual_maximo, tipo_faixa) VALUES (81001, 0, 5, 'P')");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) "
                   "VALUES (81001, 'KALDO_T_SEG_BETO')");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, "
                   "percentual_maximo, tipo_faixa) VALUES (81002, 8, 12, 'P')");
        Sql(admin, "INSERT INTO kaldo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) "
                   "VALUES (81002, 'KALDO_T_SEG_BETO')");
        Sql(admin, "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) "
                   "VALUES (81001, 81001, 100), (81002, 81001, 100), (81003, 81001, 100)");
        Sql(admin, "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
                   "valor_bruto, valor_liquido) VALUES (81001, 81001, 100, 100)");
        Sql(admin, "INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (81001, 200)");
        Sql(admin, "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
                   "valor_bruto, valor_liquido) VALUES (81001, 81002, 100, 100), (81001, 81003, 100, 100)");
        Sql(admin, "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, sequencial_produto, "
                   "preco_anterior, preco_liberado) VALUES (81001, 81001, 1, 10, 9.8)");
    }
    void TearDown() override {
        Limpa();
        SegurancaBanco::TearDown();
    }
    void Limpa() {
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
    return "SELECT kaldo_ven.insere_liberacao_preco(" + std::to_string(id) + ", 1, 81001, 1, 1, NULL, 1, " + anterior +
           ", " + liberado + ", '2026-12-01', 0, 0, NULL, NULL, 0, 0, " + std::to_string(foraAlcada) + ", NULL, 0, NULL)";
}

// The sheet's write of product 1 at `liberado` against `anterior`.
std::string LiberaPlanilha(int id, const char* anterior, const char* liberado) {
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
    for (const char* quem : {"ana", "beto"}) {
        Sessao s(std::string("kaldo_t_seg_") + quem);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(quem) + ": " + c.nome);
            ASSERT_EQ(s.Estado("BEGIN"), "");
            EXPECT_EQ(s.Estado(c.sql), std::string(quem)[0] == 'a' ? c.ana : c.beto);
            EXPECT_EQ(s.Estado("ROLLBACK"), "");
        }
    }
    // What Beto's cancellations leave: the title open again, the movement
    // with the other line's value, then gone with its last line.
    Sessao beto("kaldo_t_seg_beto");
    Sql(beto.conn, "SELECT kaldo_fin.cancela_baixa('D', 81001, NULL, NULL)");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 81001"), "0");
    EXPECT_EQ(Scalar(beto.conn, "SELECT kaldo_fin.cancela_linha_baixa(81001, 81002)"), "1");
    EXPECT_EQ(Scalar(admin, "SELECT valor FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001"), "100.00");
    EXPECT_EQ(Scalar(beto.conn, "SELECT kaldo_fin.cancela_linha_baixa(81001, 81003)"), "0");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 81001"), "0");
    EXPECT_EQ(Scalar(admin, "SELECT string_agg(DISTINCT usuario, ',') FROM kaldo_fin.historico_cancelamento_receber "
                            "WHERE sequencial_titulo_receber BETWEEN 81001 AND 81003"),
              "KALDO_T_SEG_BETO");
    Sql(beto.conn, Libera(81006, "9.6"));
    EXPECT_EQ(Scalar(admin, "SELECT concat(preco_liberado, '|', usuario) FROM kaldo_ven.liberacao_preco "
                            "WHERE id_liberacao_preco = 81006"),
              "9.6|KALDO_T_SEG_BETO");
}

// Where a credentialed request goes, the rights, and the secrets: users read
// the first two and write none of them; the columns a routine of the library
// keeps for the user (the checkout's fetched token) are theirs to write.
TEST_F(SegurancaBanco, DestinationsRightsAndSecretsAreTheAdministrationsOnly) {
    struct {
        const char* sql;
        const char* estado;
    } const casos[] = {
        {"UPDATE kaldo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = '9'", "42501"},
        {"UPDATE kaldo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = '9'", "42501"},
        {"UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:9/'", "42501"},
        {"UPDATE kaldo_mat.integracao_recurso SET stored_procedure = '../x'", "42501"},
        {"UPDATE kaldo_mat.integracao_api SET token = 't', validade_token = LOCALTIMESTAMP(0)", ""},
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
        {"SELECT token, validade_token FROM kaldo_mat.integracao_api", ""},
        {"SELECT web_service_senha FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_safe_trace FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_sintegra FROM kaldo_ven.parametros", "42501"},
        {"SELECT senha_web_service FROM kaldo_fis.seguradora", "42501"},
        {"SELECT edoc_host, edoc_porta FROM kaldo_pdv.parametros", ""},
        {"SELECT codigo_empresa, web_service_usuario FROM kaldo_ven.parametros", ""},
    };
    Sessao ana("kaldo_t_seg_ana");
    for (const auto& c : casos) {
        ASSERT_EQ(ana.Estado("BEGIN"), "");
        EXPECT_EQ(ana.Estado(c.sql), c.estado) << c.sql;
        EXPECT_EQ(ana.Estado("ROLLBACK"), "");
    }
}

// Every routine that runs as its owner belongs to the one routine owner, no
// superuser, and pins its search path.
TEST_F(SegurancaBanco, EveryRoutineThatRunsAsItsOwnerBelongsToTheRoutineOwner) {
    EXPECT_EQ(Scalar(admin, "SELECT rolsuper::text FROM pg_roles WHERE rolname = 'kaldo_rotinas'"), "false");
    EXPECT_EQ(Scalar(admin, "SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                            "WHERE n.nspname LIKE 'kaldo%' AND p.prosecdef"),
              Scalar(admin, "SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                            "WHERE n.nspname LIKE 'kaldo%' AND p.prosecdef AND p.proowner = 'kaldo_rotinas'::regrole "
                            "AND EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search\\_path=%')"));
    EXPECT_NE(Scalar(admin, "SELECT count(*) FROM pg_proc WHERE prosecdef AND proowner = 'kaldo_rotinas'::regrole"), "0");
}
