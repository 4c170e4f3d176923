// "Data_Base" on this binary's database with a small client table, the
// browse query over it, and a function that writes, for the filter dialogs.
#pragma once

#include "platform/db/db.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace kaldo::test {

// The client table is built once for the suite and shared by its tests, while the connection, the
// database object and the query are new for each test. Rows changed by one test stay changed for
// the next.
class FiltroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The rows hold a quote, a backslash, two null limits and dates on the last day of a month
        // and of a year.
        Exec(R"SQL(
DROP TABLE IF EXISTS public.filtro_cliente;
CREATE TABLE public.filtro_cliente (codigo integer, nome varchar(60), cadastro timestamp(0), limite numeric);
INSERT INTO public.filtro_cliente VALUES
  (1, 'Ana', '2024-01-10', 100), (2, 'D''Avila', '2024-01-31', NULL), (3, 'Bruno Silva', '2024-02-01', 300),
  (4, 'Carla', '2024-03-15', 50), (5, 'Back\slash', '2023-12-31', NULL);
CREATE TABLE IF NOT EXISTS public.filtro_log (n integer);
CREATE OR REPLACE FUNCTION public.filtro_grava() RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN INSERT INTO public.filtro_log VALUES (1); RETURN 1; END $$;)SQL");
    }
    void SetUp() override {
        conn = Connect();
        banco = new vcl::TDatabase();
        banco->SetDatabaseName(QStringLiteral("Data_Base"));
        banco->SetLoginPrompt(false);
        banco->SetHandle(conn);
        Exec("DELETE FROM public.filtro_log");
        browse = new vcl::TQuery();
        browse->SetDatabaseName(QStringLiteral("Data_Base"));
    }
    void TearDown() override {
        // The query goes before the database it runs on, and the connection is closed last because
        // banco holds it as its handle.
        delete browse;
        delete banco;
        PQfinish(conn);
    }
    // The codes of the browse's rows, in its order.
    QString Codigos() {
        // Walks the query itself, so its cursor is left at the end; an empty query gives an empty
        // string.
        QStringList c;
        browse->First();
        while (!browse->Eof()) {
            c << browse->FieldByName(QStringLiteral("CODIGO"))->AsString();
            browse->Next();
        }
        return c.join(u',');
    }
    static std::string Valor(const std::string& sql) {
        // Uses a connection of its own, so it sees what conn has committed and not what is still
        // open there.
        PGconn* c = Connect();
        PGresult* r = PQexec(c, sql.c_str());
        // The text is copied before PQclear frees the result. A failed statement or one without
        // rows gives "<erro>", a null value an empty string.
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<erro>";
        PQclear(r);
        PQfinish(c);
        return v;
    }

    vcl::test::TestUi ui;
    PGconn* conn = nullptr;
    vcl::TDatabase* banco = nullptr;
    vcl::TQuery* browse = nullptr;
};

} // namespace kaldo::test
