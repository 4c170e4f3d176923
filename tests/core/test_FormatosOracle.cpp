// The database's stand-ins for Oracle's TO_CHAR, TO_DATE and RPAD, pinned by
// the texts Oracle gives for the mask characters layouts use.
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

namespace {

// Errors and nulls are turned into marker texts, so a table can list them beside ordinary results.
class FormatosOracle : public kaldo::test::DbTest {
protected:
    // The first value of `sql` with `args` bound as text; "<null>" or "<error>".
    std::string Valor(const std::string& sql, const std::vector<const char*>& args) {
        // No parameter types are sent, so the server infers them from the query; that is why the
        // statements cast $1 and $2 where the type matters.
        PGresult* r = PQexecParams(conn, sql.c_str(), static_cast<int>(args.size()), nullptr, args.data(), nullptr,
                                   nullptr, 0);
        std::string out = PQresultStatus(r) != PGRES_TUPLES_OK ? "<error>"
                          : PQgetisnull(r, 0, 0)              ? "<null>"
                                                              : PQgetvalue(r, 0, 0);
        // The value was copied into the string above; clearing earlier would free the memory it is
        // read from.
        PQclear(r);
        return out;
    }
};

// Shared by the three tests: the input, the second argument of the function, and the expected
// text. For Rpad the second argument is a length.
struct Caso {
    const char* valor;
    const char* mascara;
    const char* texto;
};

TEST_F(FormatosOracle, NumberMasks) {
    // Without FM the result is one place wider than the mask, for the sign: 5 under 999 takes
    // four. A number too large for its mask gives that full width in #, even with FM, so 12345
    // under FM999 gives four.
    const Caso casos[] = {
        {"12.5", "FM000000.00", "000012.50"},
        {"12.5", "FM999990.00", "12.50"},
        {"12.5", "FM999.99", "12.5"},        // FM drops the trailing zeros of 9s only
        {"12", "FM999.99", "12."},
        {"0", "FM999.99", "0."},
        {"0.5", "FM999.99", ".5"},
        {"0.5", "FM990.00", "0.50"},
        {"0", "99.99", "   .00"},
        {"0", "9999", "    0"},
        {"5", "999", "   5"},                // the sign's place is a blank
        {"-5", "999", "  -5"},
        {"-3", "FM000", "-003"},
        {"2.345", "FM0.00", "2.35"},         // halves away from zero
        {"-2.345", "FM0.00", "-2.35"},
        {"1234.5", "FM9G999D00", "1,234.50"},
        {"1234.5", "FM999G999D00", "1,234.50"},
        {"1234567.891", "FM999,999,990.00", "1,234,567.89"},
        {"1234.5", "999,999.00", "   1,234.50"},
        {"12345", "FM999", "####"},
        {"12345", "999.99", "#######"},
        {"7", "FM09", "07"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(CAST($1 AS numeric), $2)", {c.valor, c.mascara}), c.texto)
            << c.valor << " " << c.mascara;
    // The optional third argument names the decimal mark first and the group mark second, which
    // swaps the default "1,234.50".
    EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS='',.''')", {}),
              "1.234,50");
    EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(CAST(NULL AS numeric), 'FM990.00')", {}), "<null>");
    // A mask character that is not supported raises an error instead of being copied to the
    // output.
    EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(1, 'L999')", {}), "<error>");
    // as the layouts pad a number to the mask's width
    EXPECT_EQ(Valor("SELECT TRIM(LPAD(kaldo.to_char_ora(CAST($1 AS numeric), 'FM' || CAST($2 AS text)), LENGTH(CAST($2 AS text))))",
                    {"12.5", "000000.00"}),
              "000012.50");
}

TEST_F(FormatosOracle, DateMasks) {
    // The evening hour separates hh24 from hh, 20 against 08, and day 07 differs from month 12, so
    // swapped parts would show.
    const char* ts = "2026-12-07 20:05:09";
    const Caso casos[] = {
        {ts, "dd/mm/yyyy", "07/12/2026"},
        {ts, "DD/MM/YYYY HH24:MI:SS", "07/12/2026 20:05:09"},
        {ts, "yyyymmdd", "20261207"},
        {ts, "hh24mi", "2005"},
        {ts, "hh:mi", "08:05"},
        {ts, "dd.mm.yy", "07.12.26"},
        {ts, "YYYY-MM-DD\"T\"HH24:MI:SS", "2026-12-07T20:05:09"},
        {ts, "dd/xx", "<error>"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(CAST($1 AS timestamp), $2)", {c.valor, c.mascara}), c.texto)
            << c.mascara;
    // Here mascara is used for parsing, and the date is printed back with the full mask. Empty
    // text gives null, and 31 February is an error instead of rolling into March.
    const Caso datas[] = {
        {"07/12/2026 20:05:09", "DD/MM/YYYY HH24:MI:SS", "07/12/2026 20:05:09"},
        {"07/12/2026", "DD/MM/YYYY HH24:MI:SS", "07/12/2026 00:00:00"},   // missing time parts are zero
        {"", "DD/MM/YYYY HH24:MI:SS", "<null>"},
        {"31/02/2026", "DD/MM/YYYY HH24:MI:SS", "<error>"},
    };
    for (const auto& c : datas)
        EXPECT_EQ(Valor("SELECT kaldo.to_char_ora(kaldo.to_date_ora($1, $2), 'DD/MM/YYYY HH24:MI:SS')",
                        {c.valor, c.mascara}),
                  c.texto)
            << c.valor;
}

TEST_F(FormatosOracle, Rpad) {
    // Longer text is cut to the length. Empty text and a length of zero both give null, as Oracle
    // treats an empty string.
    const Caso casos[] = {
        {"ab", "5", "ab   "}, {"abcdef", "3", "abc"}, {"", "3", "<null>"}, {"ab", "0", "<null>"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Valor("SELECT kaldo.rpad_ora($1, CAST($2 AS integer))", {c.valor, c.mascara}), c.texto)
            << c.valor << " " << c.mascara;
    // The third argument replaces the default blank as the fill.
    EXPECT_EQ(Valor("SELECT kaldo.rpad_ora('1', 4, '0')", {}), "1000");
    EXPECT_EQ(Valor("SELECT kaldo.rpad_ora(NULL, 4)", {}), "<null>");
}

} // namespace
