// The NF-e text of the other note kinds (stand-alone and complementary notes,
// supplier returns) against their golden files, each record's field count
// against the layout's table, and the kinds' edge cases. The notes are those
// of nfe_texto/notas.sql and nfe_texto/outras.sql, committed once; every test
// runs in one transaction that is rolled back (a customer return's run commits
// it, so its cases change nothing before that run).
#include "invoiced_notes/nfe_text/U_NFe.h"

#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "platform/ui/Grids.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// An unreadable file gives an empty text, not a failure, so callers have to check: SetUp asserts
// the SQL is not empty, and the golden test asserts a minimum number of layout records.
QString Fonte(const QString& nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The layout's records and their field counts, from registros.md.
QMap<QString, int> Leiaute() {
    // Reads the markdown table line by line. A row starting with `X18` and listing three names
    // separated by commas gives X18 the count 3, and "-" stands for a record without fields.
    QMap<QString, int> campos;
    // An id is one capital letter with up to two digits, with or without backticks, so heading and
    // separator lines do not match and are skipped.
    static const QRegularExpression linha(QStringLiteral("^\\| `?([A-Z][0-9]{0,2})`? \\| ([^|]*) \\|"));
    for (const QString& l : Fonte(QStringLiteral("registros.md")).split(u'\n')) {
        const auto m = linha.match(l);
        if (!m.hasMatch()) continue;
        const QString f = m.captured(2).trimmed();
        campos[m.captured(1)] = f == QLatin1String("-") ? 0 : static_cast<int>(f.split(u',').size());
    }
    return campos;
}

// The record of `texto` that starts with `id`, split into its fields.
QStringList Campos(const QString& texto, const QString& id) {
    // Only the first matching record is returned. The bar after the id keeps "E" from matching
    // "E05". A record ends in a bar, so "X18|abc1d23|MT| |" gives "abc1d23", "MT", a blank and an
    // empty last entry, which is why the expected lists end in "".
    for (const QString& r : texto.split(u'\r'))
        if (r.startsWith(id + u'|')) return r.split(u'|').mid(1);
    // A missing record gives an empty list, which differs from a record whose fields are blank.
    return {};
}

// Pictures for tools/shot, when it asks for them.
void Foto(QWidget* w, const char* nome) {
    // Does nothing unless the variable is set. When it is, a picture that cannot be saved fails
    // the test.
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(w->grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(nome))));
    }
}

// Fixture in which the raw libpq calls and the form's datasets share one connection. That is why
// Sql can change rows, and Um can read results, inside the same open transaction the form works
// in.
class TiposNFe : public ::testing::Test {
protected:
    void SetUp() override {
        conn = Connect();
        db = std::make_unique<TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // From here the database object and the helpers use the same handle. The fixture still
        // closes it in TearDown.
        db->SetHandle(conn);
        ASSERT_TRUE(pasta.isValid());
        // The file names carry the server's time to the second: it holds still for the test.
        Sql("SELECT set_config('kaldo.data_hora_servidor', to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), false)");
        // The notes are committed once: a customer return's run commits.
        if (Um("SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 33201") == "0") {
            // Note 33201 stands for both files, so a database that already has it does not load
            // them again, even if the files have changed since.
            for (const char* arquivo : {"notas.sql", "outras.sql"}) {
                const QString sql = Fonte(QString::fromLatin1(arquivo));
                ASSERT_FALSE(sql.isEmpty()) << arquivo;
                Sql(sql.toStdString());
            }
        }
        // Begun after the load, so that the rollback at the end leaves the loaded notes in place.
        db->StartTransaction();
        // Emptied so that the tests can compare complete lists and counts of the stored texts.
        Sql("DELETE FROM kaldo_mat.arquivo_texto_nfe; DELETE FROM kaldo_mat.arquivo_texto_nfe_entrada; DELETE FROM kaldo.clausula_in_dados");
        // Each test writes into its own temporary folder. A customer return's run commits this
        // path too, so it has to be set again for each test.
        Sql("UPDATE kaldo_ven.parametros SET pasta_destino_nfe = '" + pasta.path().toStdString() + "' WHERE codigo_empresa IN (33, 330, 331)");
        // Company 33 is the default. The golden test switches to 330 for the one note that belongs
        // there.
        Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    }
    // The order matters: the form goes first because it uses the database, then the transaction is
    // undone, and the connection closes last, after the object that holds its handle.
    void TearDown() override {
        delete f;
        if (db->InTransaction()) db->Rollback();
        db.reset();
        PQfinish(conn);
    }
    // Accepts several statements in one string. libpq stops at the first that fails and returns
    // that error, so a failure anywhere in the string is reported. The test goes on after it.
    void Sql(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQresultErrorMessage(r) << s;
        PQclear(r);
    }
    // Returns the first column of the first row. A failed query, no row and a null all give an
    // empty text, so a test that must tell them apart has to do so in its SQL.
    std::string Um(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // Creates the form on first use and hands out the same one until Novo, so a test can read its
    // fields after a run.
    TF_NFe* Form() {
        if (!f) f = CreateForm<TF_NFe>(nullptr);
        return f;
    }
    // Ends the current form so that the next Form() starts without anything left from the last
    // run.
    void Novo() {
        delete f;
        f = nullptr;
    }
    // The success message of a run numbered `faixa` (no suffix but for kind "F").
    QString Gerado(const QString& faixa) {
        // These characters are not allowed in Windows file names, so they are taken out of the
        // user name before it becomes part of one.
        static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
        // Gives names such as NFe_3201-3202_, then the user, an underscore and 14 digits of date
        // and time. In this format "nn" is the minutes, because "mm" is the month. The exact time
        // can be foreseen only because SetUp fixed the server's time.
        const QString nome = QStringLiteral("NFe_") + faixa + u'_' + QString::fromStdString(Um("SELECT upper(session_user)")).remove(proibidos) + u'_' +
                             FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), DataHoraServidor()) + QStringLiteral(".txt");
        return QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path();
    }
    void Roda(const QString& tipo, std::vector<int> notas) {
        // The array has a fixed size and starts zeroed. The run is told separately how many
        // entries count.
        TNronf n{};
        for (size_t i = 0; i < notas.size(); ++i) n[i] = notas[i];
        Form()->gerarNFe(n, static_cast<int>(notas.size()), tipo, -1, 0);
    }
    // The records of one note of kind `tipo` numbered `numero`, without the file's header line.
    QString Registros(const QString& tipo, int nota, int numero) {
        if (tipo == QLatin1String("DS")) {
            // The customer return's commit starts a new transaction: the file's time is the server's after it.
            static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
            const QString usuario = QString::fromStdString(Um("SELECT upper(session_user)")).remove(proibidos);
            // The literal parts are escaped because the path and the points would otherwise act as
            // pattern characters. Only the 14 digits of the time are left open.
            const QRegularExpression texto(QStringLiteral("^") + QRegularExpression::escape(QStringLiteral("Arquivo NFe_%1-%1_").arg(numero) + usuario + u'_') +
                                           QStringLiteral("[0-9]{14}") +
                                           QRegularExpression::escape(QStringLiteral(".txt gerado com sucesso!\rSalvo em: ") + pasta.path()) +
                                           QStringLiteral("$"));
            ui.ExpectMessage(mtInformation, QString()).TextMatching([texto](const QString& t) { return texto.match(t).hasMatch(); });
        } else {
            // The expectation has to be set before the run, since the message appears while
            // gerarNFe is still working.
            ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("%1-%1").arg(numero)));
        }
        Roda(tipo, {nota});
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // The path is read from the form, so the file has to be opened before Novo deletes it.
        QFile a(Form()->arquivoGerado);
        EXPECT_TRUE(a.open(QIODevice::ReadOnly)) << Form()->arquivoGerado.toStdString();
        // The file is written in Windows-1252, and reading it as UTF-8 would spoil the accented
        // names.
        const QString t = FromWindows1252(a.readAll());
        Novo();
        // Cuts everything up to and including the first carriage return, which removes "NOTA
        // FISCAL|1|".
        return t.mid(t.indexOf(u'\r') + 1);
    }

    PGconn* conn = nullptr;
    std::unique_ptr<TDatabase> db;
    // Deletes itself and the generated files when the test object goes.
    QTemporaryDir pasta;
    // Owned by the fixture and deleted by Novo or TearDown.
    TF_NFe* f = nullptr;
    vcl::test::TestUi ui;
};

} // namespace

// Each golden note, its stored copy in its kind's text table, and every
// record's field count against the layout's table. KALDO_GRAVA_NFE_TEXTO=1
// writes the files anew (to be read field by field before they are kept).
TEST_F(TiposNFe, EachKindMatchesItsGoldenFileRecordByRecord) {
    const QMap<QString, int> leiaute = Leiaute();
    // Stops early if registros.md was not found or its table changed form, since the field counts
    // would then mean nothing.
    ASSERT_GE(leiaute.size(), 40);
    // Both texts end in the key column, so that " = " and a note key complete the query further
    // down.
    const char* saida = "kaldo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida";
    const char* entrada = "kaldo_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada";
    const struct {
        const char* tipo;
        int empresa, nota, numero;
        const char* arquivo;
        const char* tabela;
    } notas[] = {
        {"A", 33, 33201, 3201, "nota_33201.txt", saida},
        {"A", 33, 33202, 3202, "nota_33202.txt", saida},
        {"DE", 33, 33203, 3203, "nota_33203.txt", saida},
        {"DS", 330, 33304, 9304, "nota_33304.txt", entrada},
        {"DS", 33, 33305, 9305, "nota_33305.txt", entrada},
        {"ES", 33, 33306, 9306, "nota_33306.txt", entrada},
        {"EC", 33, 33307, 9307, "nota_33307.txt", entrada},
        {"FE", 33, 33308, 9308, "nota_33308.txt", entrada},
    };
    for (const auto& n : notas) {
        SCOPED_TRACE(n.arquivo);
        // The company belongs to the session and stays from the note before, so it is set for each
        // entry.
        Sql("SELECT kaldo_pkg_kaldo.set_empresa(" + std::to_string(n.empresa) + ")");
        const QString registros = Registros(QString::fromLatin1(n.tipo), n.nota, n.numero);
        QFile g(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + QLatin1String(n.arquivo));
        // In this mode the loop only writes, and the comparisons below are skipped for the note.
        if (qEnvironmentVariableIntValue("KALDO_GRAVA_NFE_TEXTO") == 1) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            g.write(ToWindows1252(registros));
            continue;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        const QStringList a = registros.split(u'\r'), b = FromWindows1252(g.readAll()).split(u'\r');
        // Runs to the longer of the two lists. value() gives an empty text past the end, so a
        // missing or extra record shows up as a difference at its own number instead of an invalid
        // access.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << "record " << i + 1;
        // The stored copy keeps the header line that Registros cut off, so it is put back for the
        // comparison.
        EXPECT_EQ(QString::fromStdString(Um(std::string("SELECT nfe FROM ") + n.tabela + " = " + std::to_string(n.nota))),
                  QStringLiteral("NOTA FISCAL|1|\r") + registros);
        // The text ends in a carriage return, so the last piece of the split is empty and not a
        // record.
        for (const QString& r : a.mid(0, a.size() - 1)) {
            const QStringList partes = r.split(u'|');
            ASSERT_GE(partes.size(), 2) << r.toStdString();
            EXPECT_TRUE(partes.last().isEmpty()) << r.toStdString();
            ASSERT_TRUE(leiaute.contains(partes[0])) << r.toStdString();
            // Two pieces are no fields: the id in front and the empty one after the closing bar.
            // "X18|abc1d23|MT| |" splits into 5, which leaves 3 fields.
            EXPECT_EQ(partes.size() - 2, leiaute.value(partes[0])) << r.toStdString();
            // No delivery place nor seal for these kinds; billing only for stand-alone notes.
            EXPECT_NE(partes[0], "G");
            EXPECT_NE(partes[0], "X33");
            if (QLatin1String(n.tipo) != QLatin1String("A")) {
                EXPECT_FALSE(partes[0].startsWith(u'Y')) << r.toStdString();
            }
            // Incoming kinds: tpNF 0.
            if (partes[0] == QLatin1String("B") && n.tabela == entrada) {
                // Index 0 is the record's id, so 10 is the tenth field.
                EXPECT_EQ(partes[10], "0");
            }
        }
    }
}

// The kinds' edge cases: a change to the fixture, the kind and note, the
// fields of a record or texts that must (or must not) be in the note's text.
TEST_F(TiposNFe, EdgeCasesOfTheKinds) {
    // Each case runs one note with an optional change to the rows, and a null `sql` means the
    // notes as loaded. No customer return belongs in this list, because its run commits and would
    // end the savepoint the case is rolled back to.
    const struct {
        const char* caso;
        const char* sql;
        const char* tipo;
        int nota, numero;
        // A record's id with its complete fields, including the empty entry after the last bar. In
        // the producer-note case N02 must hold base 150.00, rate 12.00 and tax 18.00, which is
        // 150.00 × 12 / 100.
        std::vector<std::pair<std::string, std::vector<std::string>>> registros;
        // Pieces the text must and must not contain. A leading "\r" ties a piece to the start of a
        // record. Two milk lines with two tax rows give H records 1 to 4, and "\rH|5|" among the
        // forbidden ones proves there are no more.
        std::vector<std::string> com, sem;
    } casos[] = {
        {"an item discount of 10 is 10.00, of 0 one blank", nullptr, "A", 33201, 3201, {}, {"|4.0000|82.00| |KG|20.5000|4.0000| | |10.00|\r",
                                                                                           "|1.0000|48.0000|48.00| |UN|1.0000|48.0000| | | |\r"}, {}},
        {"a stand-alone item's code is its own, trimmed, else CFOP and the note's nature, never the product's", nullptr,
         "A", 33201, 3201, {}, {"\rH|1| |\rI|CFOP5101|", "\rH|2| |\rI|FRT-9|"}, {"\rI|1001|"}},
        {"a complementary note: finNFe 2, B13 with the complemented note's key, its heading", nullptr, "A", 33201, 3201,
         {{"B13", {"35261233033033000133550010000031011000331013", ""}}},
         {"|2|3|kaldo 1.0|\rB13|", "Nota Complementar referente a: Nota fiscal Nro. 3101 emitida em: 15/12/2026|\r"}, {"B14|"}},
        {"a complemented note without key gives B14", "UPDATE kaldo_mat.nota_saida SET chave_acesso_nfe = ' ' WHERE sequencial_nota_saida = 33101",
         "A", 33201, 3201, {{"B14", {"35", "2612", "33033033000133", "01", "1", "3101", ""}}}, {}, {"B13|"}},
        {"a stand-alone note's plate loses only hyphens, blanks and points",
         "UPDATE kaldo_mat.nota_saida SET placa_veiculo = 'abc-1d.2 3', uf_placa = 'MT' WHERE sequencial_nota_saida = 33201",
         "A", 33201, 3201, {{"X18", {"abc1d23", "MT", " ", ""}}}, {}, {}},
        {"a stand-alone note that is not complementary keeps finNFe 1 and no heading",
         "UPDATE kaldo_ven.categoria_pedido SET nota_complemento = 0 WHERE sequencial_categoria_pedido = 3302; "
         "UPDATE kaldo_mat.nota_saida SET id_nota_fiscal_referencia = NULL WHERE sequencial_nota_saida = 33201",
         "A", 33201, 3201, {}, {"|1|3|kaldo 1.0|\rC|"}, {"B13|", "referente a:"}},
        {"the cattle-purchase return of a legal person refers to the settlement's own incoming note",
         "UPDATE kaldo_pec.acerto SET seq_nota_entrada_devolucao = NULL",
         "A", 33202, 3202, {{"B14", {"35", "2611", "33033033000133", "01", "1", "8803", ""}}},
         {"Saida devolucao referente a: Nota fiscal Nro. 8803 emitida em: 10/11/2026|\r"}, {}},
        {"supplier return items are numbered across both sources", nullptr, "DE", 33203, 3203, {},
         {"\rH|1| |\rI|CFOP5202|", "\rH|2| |\rI|33001|", "\rH|3| |\rI|33002|"}, {"\rH|4|"}},
        {"a supplier return without property writes - as district", nullptr, "DE", 33203, 3203,
         {{"E05", {"Av. Anhanguera", "1500", " ", "-", "5208707", "Goiania", "GO", "74000000", "1058", "BRASIL", "6233330101", ""}}}, {}, {}},
        {"a supplier return with a cattle property takes its address and registration",
         "UPDATE kaldo_mat.nota_saida SET id_propriedade_rural = 3301 WHERE sequencial_nota_saida = 33203",
         "DE", 33203, 3203,
         {{"E", {"Embalagens Goias S.A.", "137776665", " ", ""}},
          {"E05", {"Estrada da Invernada", "SN", " ", "Zona Rural", "5107925", "Sorriso", "MT", "78890100", "1058", "BRASIL", "6233330101", ""}}},
         {}, {}},
        {"a supply category with a document model writes its code as mod",
         "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (3301, '01'); "
         "UPDATE kaldo_mat.categoria_nota_entrada SET id_modelo_documento_efd = 3301 WHERE sequencial_categoria_entrada = 3301",
         "ES", 33306, 9306, {}, {"|0|01|2|9306|2026-12-14|2026-12-15|0|"}, {}},
        {"a milk note lists every milk line once per tax row", nullptr, "EC", 33307, 9307, {},
         {"\rH|1| |\rI|1| |LEITE CRU RESFRIADO TIPO A| | | |1101|LT|1500.4000|2.1000|3150.00|",
          "\rH|2| |\rI|1| |LEITE CRU RESFRIADO TIPO A| | | |1556|LT|1500.4000|2.1000|3150.00|",
          "\rH|3| |\rI|2| |BONIFICACAO SOLIDOS TOTAIS| | | |1101|LT|50.2500|0.3000|15.00|",
          "\rH|4| |\rI|2| |BONIFICACAO SOLIDOS TOTAIS| | | |1556|LT|50.2500|0.3000|15.00|"},
         {"\rH|5|", "DESCONTO FRETE"}},
        {"a milk note takes the phone of the member's property before the entity's",
         "UPDATE kaldo_coop.propriedade_rural SET fone = '(65) 1111-1111', telefone = '(65) 3333-4444' WHERE id_propriedade_rural = 3301",
         "EC", 33307, 9307,
         {{"E05", {"Linha 7, lote 12", "SN", " ", "Zona Rural", "5107925", "Sorriso", "MT", "78890100", "1058", "BRASIL", "6533334444", ""}}},
         {}, {}},
        {"the ICMS paid at origin: the last item at the producer notes' rate", nullptr, "FE", 33308, 9308,
         {{"I", {"3301", " ", "BOI GORDO", "01022990", " ", " ", "1101", "CB", "12.0000", "400.0000", "4800.00", " ", "CB", "12.0000", "400.0000",
                 " ", " ", " ", ""}},
          {"N02", {"0", "00", "3", "150.00", "12.00", "18.00", ""}}},
         {"\rH|2| |\rI|CFOP1101| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1101|UN|1.0000|150.0000|150.00|", "\rO08|02|\r"}, {"\rH|3|"}},
        {"a cattle note's nature of operation is its CFOP and the operation's name",
         "UPDATE kaldo_mat.natureza_operacao SET nome = 'Compra de gado para abate' WHERE codigo_natureza_operacao = 1101",
         "FE", 33308, 9308, {}, {"|000033308|1101 Compra de gado para abate|"}, {}},
        {"three producer notes run from the lowest to the highest",
         "INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, data_emissao, numero_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade, "
         "id_entidade, valor_total, aliquota_icms) VALUES (33303, timestamp '2026-12-14', 103, 3301, 3302, 3309, 100.00, 7)",
         "FE", 33308, 9308, {}, {"NFP n. 101 a 103 de 14/12/2026; "}, {}},
        {"two carriers of one settlement: X05 with a blank registration and blank carrier fields",
         "INSERT INTO kaldo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) VALUES (3302, 3301, 3302)",
         "FE", 33308, 9308, {{"X03", {" ", " ", " ", " ", " ", ""}}, {"X05", {" ", ""}}, {"X18", {" ", " ", " ", ""}}}, {}, {"X04|"}},
        {"a settlement without payment rows has indicator 2 and no instalments",
         "DELETE FROM kaldo_pec.acerto_forma_pagamento", "FE", 33308, 9308, {}, {"industrializacao|2|"}, {"Desdobramento"}},
        {"a note without settlement takes its own carrier, plate and payment condition",
         "DELETE FROM kaldo_pec.acerto_nota_fiscal; UPDATE kaldo_mat.nota_entrada SET sequencial_transportadora = 3302, placa_veiculo = 'MT-0001', "
         "uf_placa = 'MT', sequencial_condicao_pagamento = 3301 WHERE sequencial_nota_entrada = 33308; "
         "INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias) VALUES (3301, 3301, 0)",
         "FE", 33308, 9308, {{"X04", {"33410000000110", ""}}, {"X18", {"MT0001", "MT", " ", ""}}}, {"industrializacao|0|"},
         {"NFP n.", "DESPESAS ACESSORIAS"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Undoes both the case's change and the text row its run stored, so the cases do not
        // depend on their order.
        Sql("SAVEPOINT caso");
        if (c.sql) Sql(c.sql);
        // Registros has already deleted the form when it returns, so no form is left with open
        // data when the savepoint is rolled back.
        const QString t = Registros(QString::fromLatin1(c.tipo), c.nota, c.numero);
        for (const auto& [id, campos] : c.registros) {
            QStringList esperado;
            for (const std::string& s : campos) esperado << QString::fromStdString(s);
            // The complete field list is compared, so a field too many or too few fails as well.
            // On failure the whole text is printed.
            EXPECT_EQ(Campos(t, QString::fromStdString(id)), esperado) << id << "\n" << t.toStdString();
        }
        for (const std::string& s : c.com) EXPECT_TRUE(t.contains(QString::fromStdString(s))) << s << "\n" << t.toStdString();
        for (const std::string& s : c.sem) EXPECT_FALSE(t.contains(QString::fromStdString(s))) << s;
        Sql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Notes that an inner join drops end in the missing-notes dialog with their
// kind's recipient.
TEST_F(TiposNFe, NotesTheQueriesDropAreListedInTheDialog) {
    // Each case sends a single note that is dropped, so the dialog has exactly one row and no file
    // comes out.
    const struct {
        const char* caso;
        const char* sql;
        const char* tipo;
        int nota;
        const char* nota_texto;
        const char* destinatario;
    } casos[] = {
        {"a supplier return whose postal code is not registered", "UPDATE kaldo_mat.fornecedor SET cep = '74999-999'", "DE", 33203,
         "Nota: 000003203", "Destinatário: 3301 -  Embalagens Goiás S.A. "},
        {"a customer return without carrier", nullptr, "DS", 33309, "Nota: 000009309", "Destinatário: 3301 - Açougue D'Oeste Ltda"},
        {"a customer return whose customer's postal code is not registered",
         "UPDATE kaldo_fin.cliente SET cep = '74999-999' WHERE codigo_cliente = 3301", "DS", 33305, "Nota: 000009305",
         "Destinatário: 3301 - Açougue D'Oeste Ltda"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Two of these cases are customer returns. The rollback below works because a run that
        // drops its only note does not reach the commit.
        Sql("SAVEPOINT caso");
        if (c.sql) Sql(c.sql);
        // Set up before the run because the dialog is modal: gerarNFe does not return until the
        // handler has clicked its button.
        ui.ExpectModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
            ASSERT_EQ(m.StringGrid1->RowCount(), 1);
            EXPECT_EQ(m.StringGrid1->Cells(0, 0), QString::fromUtf8(c.nota_texto));
            // Column 0 holds the note and column 2 the recipient. For a supplier return the
            // recipient is the supplier, for a customer return the customer.
            EXPECT_EQ(m.StringGrid1->Cells(2, 0), QString::fromUtf8(c.destinatario));
            ui.robot.Click(m.BitBtn_Ok);
        });
        Roda(QString::fromLatin1(c.tipo), {c.nota});
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // The folder is new for this test and no case may write to it, so it stays empty
        // throughout the loop.
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
        Novo();
        Sql("ROLLBACK TO SAVEPOINT caso");
    }
}

// A customer return: its heading and referenced notes, the registration
// recorded on its NF-e record, and a second run replacing its text row.
TEST_F(TiposNFe, ACustomerReturnRecordsItsRegistrationAndASecondRunReplacesItsRow) {
    // This run commits, so TearDown cannot undo what it leaves behind.
    const QString primeira = Registros(QStringLiteral("DS"), 33305, 9305);
    EXPECT_EQ(Campos(primeira, QStringLiteral("B13")), (QStringList{"35261233033033000133550010000031011000331013", ""}));
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("Entrada devolucao referente a: Nota fiscal Nro. 3101 emitida em: 15/12/2026|\r")))
        << primeira.toStdString();
    EXPECT_EQ(Um("SELECT inscricao_subst_tributario FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 33305"), "647.123.456.119");
    // Without substitution no registration is recorded.
    EXPECT_EQ(Um("SELECT COALESCE(inscricao_subst_tributario, 'nula') FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 33304"), "nula");
    // The run commits: only the text table is touched between the runs.
    Sql("UPDATE kaldo_mat.arquivo_texto_nfe_entrada SET nfe = 'anterior' WHERE sequencial_nota_entrada = 33305");
    // The row was overwritten with "anterior" just before, so the right text can only come back if
    // this run writes it.
    const QString segunda = Registros(QStringLiteral("DS"), 33305, 9305);
    EXPECT_EQ(primeira, segunda);
    // One row means that the old one was replaced and no second was added.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 33305"), "1");
    EXPECT_EQ(QString::fromStdString(Um("SELECT nfe FROM kaldo_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 33305")),
              QStringLiteral("NOTA FISCAL|1|\r") + segunda);
    // A customer return is an incoming note, so the table of the outgoing ones must stay
    // untouched.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 33305"), "0");
}

// One interactive run per kind, each writing its notes into its kind's text
// table; the customer returns' run (last: it commits) lists the return the
// query drops. The pictures of that run and its dialog are for tools/shot.
TEST_F(TiposNFe, TheSixKindsRunOneAfterTheOther) {
    // `faixa` is the range of note numbers in the file name, from first to last: two notes give
    // 3201-3202, and a single note repeats its number.
    const struct {
        const char* tipo;
        std::vector<int> notas;
        const char* faixa;
    } corridas[] = {{"A", {33201, 33202}, "3201-3202"}, {"DE", {33203}, "3203-3203"}, {"FE", {33308}, "9308-9308"},
                    {"ES", {33306}, "9306-9306"},       {"EC", {33307}, "9307-9307"}};
    for (const auto& c : corridas) {
        SCOPED_TRACE(c.tipo);
        ui.ExpectMessage(mtInformation, Gerado(QString::fromLatin1(c.faixa)));
        Form()->Show();
        // The lambda copies the notes to the front of a zeroed array, as Roda does, but here the
        // form is already on screen.
        Form()->gerarNFe([&] { TNronf n{}; std::copy(c.notas.begin(), c.notas.end(), n.begin()); return n; }(),
                         static_cast<int>(c.notas.size()), QString::fromLatin1(c.tipo), -1, 1);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        Novo();
    }
    // Checked before the customer returns run. Stand-alone notes and supplier returns are stored
    // as outgoing, the other three kinds as incoming.
    EXPECT_EQ(Um("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY sequencial_nota_saida) FROM kaldo_mat.arquivo_texto_nfe"), "33201,33202,33203");
    EXPECT_EQ(Um("SELECT string_agg(CAST(sequencial_nota_entrada AS text), ',' ORDER BY sequencial_nota_entrada) FROM kaldo_mat.arquivo_texto_nfe_entrada"),
              "33306,33307,33308");
    // Only the beginning is compared, because the time in the name is not known in advance once
    // the run commits. The range is 9305-9305: the dropped 9309 does not count in it.
    ui.ExpectMessage(mtInformation, QString())
        .TextMatching([](const QString& t) { return t.startsWith(QStringLiteral("Arquivo NFe_9305-9305_")); })
        .Then([&] {
            // Checked while the message is still open, since the label has to be visible during
            // the run.
            EXPECT_TRUE(Form()->lblGravandoNFe->Visible());
            Foto(Form()->Widget(), "nfe-tipos.png");
        });
    // Registered before the run like the message, because gerarNFe shows both before it returns.
    ui.ExpectModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
        ASSERT_EQ(m.StringGrid1->RowCount(), 1);
        EXPECT_EQ(m.StringGrid1->Cells(0, 0), "Nota: 000009309");
        EXPECT_EQ(m.StringGrid1->Cells(1, 0), "Série: 001");
        EXPECT_EQ(m.StringGrid1->Cells(2, 0), "Destinatário: 3301 - Açougue D'Oeste Ltda");
        Foto(m.Widget(), "nfe-tipos-dialogo.png");
        ui.robot.Click(m.BitBtn_Ok);
    });
    Form()->Show();
    TNronf n{};
    // The note that will be dropped comes first, which shows that the one after it is still
    // written.
    n[0] = 33309;
    n[1] = 33305;
    Form()->gerarNFe(n, 2, QStringLiteral("DS"), -1, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // Both keys are asked for, so the count of 1 proves that the dropped return left no row.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada IN (33305, 33309)"), "1");
}
