// The expedition layout text writer: each kind over the same layout and rows.
#include "edoc/U_eDoc_LayoutExpedicao.h"

#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using kaldo::GravarArquivoLayoutExpedicao;

// The base fixture comes first, then one transaction holds everything a test inserts. Layout 9301
// therefore exists only while a test runs, and no test has to delete its rows. The rows are never
// committed, so the writer has to read them through the same database session.
class LayoutExpedicao : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Run("BEGIN");
        Run("INSERT INTO kaldo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato) VALUES (9301, 'F')");
        // Fields pair with the query's columns by position, not by name: NOME_DEST formats the
        // column "Nome Destinatario". For TEXTO_FIXO_1 the format is itself the text written,
        // which is why its column can be NULL.
        const char* campos[][2] = {{"DESCRICAO_PRODUTO", "12345678"}, {"PESO_LIQUIDO", "999999"},
                                   {"QUANTIDADE", "000000,00"},        {"DATA_EMISSAO", "yyyymmdd"},
                                   {"TEXTO_FIXO_1", "A;B,C"},          {"NOME_DEST", "yyyymmdd"},
                                   {"HORA_EMISSAO", "hh24:mi"}};
        int ordem = 0;
        for (const auto& c : campos) {
            ++ordem;
            // Ids run from 9301 to 9307 and ordem from 10 to 70. A later test keeps just the first
            // field by deleting those with ordem above 10.
            Insert("kaldo_ven.layout_exp_rec_campos", {{"id_layout_exp_rec_campos", 9300 + ordem},
                                                       {"id_layout_arquivo_exp_rec", 9301},
                                                       {"campo", c[0]}, {"formato", c[1]}, {"ordem", ordem * 10}});
        }
    }
    void TearDown() override {
        Run("ROLLBACK");
        DbTest::TearDown();
    }
    // Writes `sql`'s rows by `tipo` and returns the file's text.
    QString Grava(const QString& sql, const QString& tipo) {
        auto q = Query({sql});
        q->Open();
        // The same path is used on each call within a test, so the exact comparisons also require
        // the writer to replace the old content and not append to it.
        const QString arquivo = dir.filePath("EXPEDICAO_NF1.txt");
        GravarArquivoLayoutExpedicao(*q, tipo, 9301, arquivo);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is opened without text translation and read as Latin-1, one character per byte,
        // so the \r\n line ends can be compared exactly.
        return QString::fromLatin1(f.readAll());
    }
    QTemporaryDir dir;
};

// Column o only sorts the rows and is not selected. %1 takes an optional WHERE. The casts fix the
// column types, and each row has a null number in a different column.
const QString kDados = QStringLiteral(
    "SELECT CAST(d AS varchar(20)) \"Descricao Produto\", CAST(p AS numeric) \"Peso Liquido\","
    "       CAST(q AS numeric) \"Quantidade\", CAST('12/05/2024' AS varchar(10)) \"Data Emissao\","
    "       CAST(NULL AS varchar(10)) \"Texto Fixo 1\", CAST(n AS varchar(20)) \"Nome Destinatario\","
    "       CAST(h AS varchar(20)) \"Hora Emissao\""
    "  FROM (VALUES (1, 'ABCDEFGHIJ', NULL, 12.5, '12/05/2024', '07/12/2026 20:05:09'),"
    "               (2, 'AB', 7, NULL, '1,5', '07/12/2026')) AS t (o, d, p, q, n, h) %1 ORDER BY o");

TEST_F(LayoutExpedicao, EachKindLaysOutTheRowsByItsRules) {
    struct Caso {
        const char* tipo;
        const char* texto;
    };
    // Second row in F: "AB" is padded to 8, 7 is not padded under 999999, the null quantity
    // becomes 000000,00, and "1,5" is no date, so it stays as text padded to the 8 characters of
    // yyyymmdd. The separated kinds also replace characters inside the text: P turns "A;B,C" into
    // "A B,C", T into "A;B.C".
    const Caso casos[] = {
        // 8-character text cut or padded; null under 9s one blank; 000000,00; dates by the
        // format; in fixed width the text date is cut to "12/05/20" first
        {"F", "ABCDEFGH 000012,5020240512A;B,C2020051220:05\r\n"
              "AB      7000000,0020240512A;B,C1,5     00:00\r\n"},
        {"P", "ABCDEFGH;;000012,50;20240512;A B,C;20240512;20:05\r\n"
              "AB;7;000000,00;20240512;A B,C;1.5;00:00\r\n"},
        {"I", "ABCDEFGH||000012,50|20240512|A;B,C|20240512|20:05\r\n"
              "AB|7|000000,00|20240512|A;B,C|1.5|00:00\r\n"},
        {"T", "ABCDEFGHIJ,,000012.50,20240512,A;B.C,20240512,20:05\r\n"
              "AB,7,000000.00,20240512,A;B.C,1.5,00:00\r\n"},
        {"J", ""},   // not a text kind: an empty file
    };
    for (const auto& c : casos) EXPECT_EQ(Grava(kDados.arg(QString()), c.tipo), c.texto) << c.tipo;
    // No rows still leaves a file, since Grava expects to open it.
    EXPECT_EQ(Grava(kDados.arg("WHERE o = 0"), "F"), "");
}

// CampoLayoutAtual keeps the position and column name of the field being written when the error
// left the writer. The remove at the end needs the file to exist, and on Windows it would fail
// while a handle was still open.
TEST_F(LayoutExpedicao, AFailingFieldIsNamedAndTheFileClosed) {
    auto q = Query({kDados.arg(QString()).replace("'07/12/2026 20:05:09'", "'99/99/2026'")});
    q->Open();
    const QString arquivo = dir.filePath("EXPEDICAO_NF2.txt");
    EXPECT_ANY_THROW(GravarArquivoLayoutExpedicao(*q, "P", 9301, arquivo));
    EXPECT_EQ(kaldo::CampoLayoutAtual, "7 - Hora Emissao");
    EXPECT_TRUE(QFile::remove(arquivo));
}

// With an empty format the fixed width is zero, so "X" adds nothing to the line, but the line end
// is still written.
TEST_F(LayoutExpedicao, MoreColumnsThanFieldsGetAnEmptyFormat) {
    Run("DELETE FROM kaldo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = 9301 AND ordem > 10");
    EXPECT_EQ(Grava("SELECT CAST('ABCDEFGHIJ' AS varchar(20)) \"Descricao Produto\", CAST('X' AS varchar(2)) \"Lote\"",
                    "F"),
              "ABCDEFGH\r\n");
}

} // namespace
