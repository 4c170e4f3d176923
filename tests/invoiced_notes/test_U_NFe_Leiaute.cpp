// The NF-e text of outgoing invoices against its golden files (three notes
// that together reach every record of the layout), each record's field count
// against the layout's table beside them, and the layout's edge cases. Every
// test runs in one transaction that is rolled back, so the fixture notes
// (nfe_texto/notas.sql) start clean each time.
#include "invoiced_notes/nfe_text/U_NFe.h"

#include "forms/base/U_Preview.h"
#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "platform/print/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/PdfSameness.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// KALDO_SOURCE_DIR is a string literal joined at compile time. A file that cannot be opened gives
// an empty string, so callers check what they got: SetUp asserts that the script is not empty, and
// the golden test that the table has at least 40 records.
QString Fonte(const QString& nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The layout's records and their field counts, from registros.md: each table
// row "| ID | field, field, ... |".
QMap<QString, int> Leiaute() {
    QMap<QString, int> campos;
    // An id is one capital letter with up to two digits, with or without backticks. The table's
    // heading and its rule do not fit this pattern and are skipped.
    static const QRegularExpression linha(QStringLiteral("^\\| `?([A-Z][0-9]{0,2})`? \\| ([^|]*) \\|"));
    for (const QString& l : Fonte(QStringLiteral("registros.md")).split(u'\n')) {
        const auto m = linha.match(l);
        if (!m.hasMatch()) continue;
        const QString f = m.captured(2).trimmed();
        // A lone hyphen means a record without fields; without this case the split would count it
        // as one. A cell "a, b, c" counts as 3, and an id listed twice keeps its last count.
        campos[m.captured(1)] = f == QLatin1String("-") ? 0 : static_cast<int>(f.split(u',').size());
    }
    return campos;
}

// Pictures for tools/shot, when it asks for them.
void Foto(QWidget* w, const char* nome) {
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(w->grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(nome))));
    }
}

// Fixture that keeps everything on one connection inside one transaction: the script's rows, each
// test's changes, what the form writes and what the checks read. Texto runs a single note and
// returns its file, Registros cuts off the header, Roda runs several notes. Tests with many cases
// set a savepoint for each and return to it. The form is made at first use and thrown away between
// runs.
class LeiauteNFe : public ::testing::Test {
protected:
    void SetUp() override {
        conn = Connect();
        db = std::make_unique<TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->SetHandle(conn);
        ASSERT_TRUE(pasta.isValid());
        // The file names carry the server's time to the second: it holds still for the test.
        Sql("SELECT set_config('kaldo.data_hora_servidor', to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), false)");
        // Opened before the deletes, so that emptying the two tables is undone as well.
        db->StartTransaction();
        Sql("DELETE FROM kaldo_mat.arquivo_texto_nfe; DELETE FROM kaldo.clausula_in_dados");
        const QString notas = Fonte(QStringLiteral("notas.sql"));
        // Without this stop a missing script would run as an empty statement, and the tests would
        // fail later for lack of notes.
        ASSERT_FALSE(notas.isEmpty());
        Sql(notas.toStdString());
        // Comes after the script so that the parameters of its three companies point at this
        // test's own folder.
        Sql("UPDATE kaldo_ven.parametros SET pasta_destino_nfe = '" + pasta.path().toStdString() + "' WHERE codigo_empresa IN (33, 330, 331)");
    }
    void TearDown() override {
        // The form is deleted before the rollback and before its connection closes. The
        // transaction is checked because SetUp can stop before opening one.
        delete f;
        if (db->InTransaction()) db->Rollback();
        db.reset();
        PQfinish(conn);
    }
    void Sql(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQresultErrorMessage(r) << s;
        PQclear(r);
    }
    // Returns the empty string for an error, no row or a null. A count read after an unhandled SQL
    // error in the transaction thus gives "" rather than "0", and the comparison fails as it
    // should.
    std::string Um(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // A test that deletes the form must also set `f` to null, so that the next call makes a new
    // one.
    TF_NFe* Form() {
        if (!f) f = CreateForm<TF_NFe>(nullptr);
        return f;
    }
    // The text of one note of `empresa`, as the run's file holds it.
    QString Texto(int empresa, int nota) {
        // The company has to be current before the run; each of the three golden notes belongs to
        // a different one.
        Sql("SELECT kaldo_pkg_kaldo.set_empresa(" + std::to_string(empresa) + ")");
        TNronf n{};
        n[0] = nota;
        // The script numbers its notes and load lists in step with the ids, so both follow from
        // `nota`: 33103 gives number 3103 and load list 3303. A note outside that pattern cannot
        // be read through this method.
        ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("%1-%1").arg(nota - 33101 + 3101), nota - 33101 + 3301));
        Form()->gerarNFe(n, 1, QStringLiteral("F"), -1, 0);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        QFile a(Form()->arquivoGerado);
        EXPECT_TRUE(a.open(QIODevice::ReadOnly)) << Form()->arquivoGerado.toStdString();
        return FromWindows1252(a.readAll());
    }
    // The success message of a run (the server's time holds still in the transaction).
    QString Gerado(const QString& faixa, int romaneio) {
        static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
        // The user name is asked of the server each time, because one test changes the session's
        // user before calling this.
        const QString nome = QStringLiteral("NFe_") + faixa + u'_' + QString::fromStdString(Um("SELECT upper(session_user)")).remove(proibidos) + u'_' +
                             FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), DataHoraServidor()) +
                             QStringLiteral("(Romaneio_%1).txt").arg(romaneio);
        return QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path();
    }
    // Copies of note 33101 of company 33 (items, tax rows, NF-e record) as notes
    // `seq` numbered `numero`.
    void Copia(int seq, int numero) {
        const std::string s = std::to_string(seq), n = std::to_string(numero);
        const auto copia = [&](const std::string& tabela, const std::string& chave, const std::string& troca) {
            // Each row is turned into JSON, the keys in `troca` overwrite their columns, and the
            // result is turned back into a row of the same table. All other columns are carried
            // over without being named, so a new column needs no change here.
            Sql("INSERT INTO " + tabela + " SELECT (jsonb_populate_record(NULL::" + tabela + ", to_jsonb(t) || " + troca + ")).* FROM " +
                tabela + " t WHERE " + chave + " = 33101");
        };
        copia("kaldo_mat.nota_saida", "sequencial_nota_saida",
              "jsonb_build_object('sequencial_nota_saida', " + s + ", 'id_nota_fiscal', " + s + ", 'nota_saida', " + n + ")");
        // Ten ids are set aside for each copy: item 33101 copied to note 33104 gets 33101 + 331040
        // = 364141, and item 33102 gets 364142. More than ten consecutive ids in a note would run
        // into those of the next copy.
        copia("kaldo_ven.item_saida_produto", "sequencial_nota_saida",
              "jsonb_build_object('id_item_saida_produto', t.id_item_saida_produto + " + s + " * 10, 'sequencial_nota_saida', " + s + ")");
        copia("kaldo_fis.tributacao_saida", "sequencial_nota_saida",
              "jsonb_build_object('id_tributacao_saida', t.id_tributacao_saida + " + s + " * 10, 'sequencial_nota_saida', " + s + ")");
        copia("kaldo_nfe.nota_fiscal", "id_nota_fiscal", "jsonb_build_object('id_nota_fiscal', " + s + ", 'numero_documento', " + n + ")");
    }
    // `funcao` 1 brings up the DANFE and the question about sending for emitter type 1; 0 leaves
    // both out. The list has to fit TNronf.
    void Roda(std::vector<int> notas, double inicio = -1, int funcao = 0) {
        TNronf n{};
        for (size_t i = 0; i < notas.size(); ++i) n[i] = notas[i];
        Form()->gerarNFe(n, static_cast<int>(notas.size()), QStringLiteral("F"), inicio, funcao);
    }
    // The note's records, without the file's header line.
    QString Registros(int empresa, int nota) {
        const QString t = Texto(empresa, nota);
        // Cuts after the first carriage return. The header holds the number of notes in the file
        // and is no record of the layout.
        return t.mid(t.indexOf(u'\r') + 1);
    }

    PGconn* conn = nullptr;
    std::unique_ptr<TDatabase> db;
    QTemporaryDir pasta;
    // Owned here and deleted by hand; TearDown needs it gone before `db` and `conn`.
    TF_NFe* f = nullptr;
    vcl::test::TestUi ui;
};

} // namespace

// Each golden note, its stored copy, and every record's field count against
// the layout's table. KALDO_GRAVA_NFE_TEXTO=1 writes the files anew (to be
// read field by field against registros.md before they are kept).
TEST_F(LeiauteNFe, ThreeNotesMatchTheirGoldenFilesRecordByRecord) {
    const QMap<QString, int> leiaute = Leiaute();
    // Stops at once when registros.md is missing or its table no longer fits the pattern, instead
    // of blaming each record in turn.
    ASSERT_GE(leiaute.size(), 40);
    const struct {
        int empresa, nota;
        const char* arquivo;
    } notas[] = {{33, 33101, "nota_33101.txt"}, {330, 33102, "nota_33102.txt"}, {331, 33103, "nota_33103.txt"}};
    for (const auto& n : notas) {
        SCOPED_TRACE(n.arquivo);
        const QString registros = Registros(n.empresa, n.nota);
        // The next note belongs to another company, so it starts on a new form.
        delete f;
        f = nullptr;
        // In this mode nothing is compared for the note: its file is overwritten and the loop
        // moves on, so a pass says nothing about the text.
        if (qEnvironmentVariableIntValue("KALDO_GRAVA_NFE_TEXTO") == 1) {
            QFile g(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + QLatin1String(n.arquivo));
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            // The golden files hold the records without the header line, in the encoding of the
            // run's file.
            g.write(ToWindows1252(registros));
            continue;
        }
        QFile g(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + QLatin1String(n.arquivo));
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        const QString esperado = FromWindows1252(g.readAll());
        const QStringList a = registros.split(u'\r'), b = esperado.split(u'\r');
        // Runs to the longer of the two lists. QStringList::value gives an empty string beyond the
        // end, so a missing or surplus record is reported with its position rather than read out
        // of bounds.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << "record " << i + 1;
        // The stored copy has its own header, with a count of 1, before the same records.
        EXPECT_EQ(QString::fromStdString(Um("SELECT nfe FROM kaldo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = " + std::to_string(n.nota))),
                  QStringLiteral("NOTA FISCAL|1|\r") + registros);
        EXPECT_TRUE(registros.endsWith(u'\r'));
        // The text ends in a carriage return, so the split leaves one empty piece at the end,
        // which is left out.
        for (const QString& r : a.mid(0, a.size() - 1)) {
            const QStringList partes = r.split(u'|');
            ASSERT_GE(partes.size(), 2) << r.toStdString();
            EXPECT_TRUE(partes.last().isEmpty()) << r.toStdString();
            ASSERT_TRUE(leiaute.contains(partes[0])) << r.toStdString();
            // The id and the empty piece after the closing bar are not fields. "X18|ABC1234|SP| |"
            // splits into five pieces, hence three fields; "Q|" splits into two, hence none.
            EXPECT_EQ(partes.size() - 2, leiaute.value(partes[0])) << r.toStdString();
        }
    }
}

// The layout's edge cases: a change to the fixture, the note, and records
// that must (or must not) be in its text.
TEST_F(LeiauteNFe, EdgeCasesOfTheRecords) {
    // `com` lists what the text must contain and `sem` what it must not. Most strings carry the
    // carriage returns or bars around them, so that they match whole records or fields. Two cases
    // need care: the 4344 characters are counted on the remark alone, as "Contrato 77/2026. "
    // stands before them, and batches without weight repeat the item's 600.0100 in a block instead
    // of a share such as 400.0050.
    const struct {
        const char* caso;
        const char* sql;
        int empresa, nota;
        std::vector<std::string> com, sem;
    } casos[] = {
        {"a ten-digit phone keeps its ten digits (eleven lose the first: golden 33101)", "UPDATE kaldo_fin.cliente SET fone = '1733445566' WHERE codigo_cliente = 3301",
         33, 33101, {"|1058|BRASIL|1733445566|\rG|"}, {}},
        {"IE_TRANS ISENTO is one blank", "UPDATE kaldo_ven.transportadora SET inscricao_estadual = 'ISENTO'", 33, 33101,
         {"\rX03|Transportes Rapidos Ltda| |Rua do Porto 12|SP|Sao Jose do Rio Preto|\r"}, {}},
        {"a delivery place without number writes it blank",
         "UPDATE kaldo_fin.local_entrega SET numero = NULL WHERE sequencial_local_entrega = 3301", 33, 33101,
         {"\rG|33101000000101|Rua Siqueira Campos| | |Centro|3549805|"}, {}},
        {"freight C with a carrier without CNPJ takes the company",
         "UPDATE kaldo_ven.transportadora SET cgc = NULL, cnpj = NULL; UPDATE kaldo_mat.nota_saida SET tipo_frete = 'C' WHERE sequencial_nota_saida = 33101",
         33, 33101, {"\rX03|Frigorifico Rio Preto Ltda|330330330110|Av. dos Frigorificos 3300|SP|SAO JOSE DO RIO PRETO|\rX04|33033033000133|\r"}, {}},
        {"freight F with a carrier without CNPJ takes the customer", "UPDATE kaldo_ven.transportadora SET cgc = NULL, cnpj = NULL", 33, 33101,
         {"\rX03|Acougue D Oeste Ltda|647123456119|Rua Bernardino de Campos 1010|SP|SAO JOSE DO RIO PRETO|\rX04|33101000000101|\r"}, {}},
        {"another freight type with a carrier without CNPJ names its record",
         "UPDATE kaldo_ven.transportadora SET cgc = NULL, cnpj = NULL; UPDATE kaldo_mat.nota_saida SET tipo_frete = 'T' WHERE sequencial_nota_saida = 33101",
         33, 33101, {"\rX|1|\rX03||||||\rX05||\r"}, {}},
        {"a carrier without any registration writes X05 alone",
         "UPDATE kaldo_ven.transportadora SET tipo_pessoa = 'F'; UPDATE kaldo_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = NULL WHERE id_entidade = 3304",
         33, 33101, {"\rX05||\r"}, {"00000000000"}},
        {"vIPI is the note's typed IPI, not the total of the items'",
         "UPDATE kaldo_mat.nota_saida SET valor_ipi = 12.34, valor_total_ipi = 99 WHERE sequencial_nota_saida = 33101", 33, 33101,
         {"|1350.00|150.00| |10.00| |12.34|22.19|"}, {"|99.00|"}},
        {"a carrier of person type J whose entity is not J writes X05 with the entity's digits",
         "UPDATE kaldo_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '331.044.055-01' WHERE id_entidade = 3304", 33, 33101,
         {"\rX03|Transportes Rapidos Ltda| |Rua do Porto 12|SP|Sao Jose do Rio Preto|\rX05|33104405501|\r"}, {"X04|"}},
        {"a carrier with its CNPJ column only counts as one without CGC",
         "UPDATE kaldo_ven.transportadora SET cgc = NULL, cnpj = '33.404.000/0001-04'", 33, 33101,
         {"\rX03|Acougue D Oeste Ltda|647123456119|Rua Bernardino de Campos 1010|SP|SAO JOSE DO RIO PRETO|\rX04|33101000000101|\r"}, {}},
        {"RECUPERA_IPI not 1 writes no O records", "UPDATE kaldo.config_kaldo SET recupera_ipi = 0", 33, 33101, {}, {"\rO|", "\rO07|", "\rO08|"}},
        {"a bar, a carriage return and a line feed in a value become blanks",
         "UPDATE kaldo_fin.cliente SET razao_social = 'Acougue|Centro' || chr(13) || chr(10) || 'Ltda' WHERE codigo_cliente = 3301", 33, 33101,
         {"\rE|Acougue Centro  Ltda|647123456119|200123456|\r"}, {}},
        {"remarks beyond 4344 characters are cut",
         "UPDATE kaldo_ven.categoria_pedido SET calcula_icms_sobre_frete = 1; UPDATE kaldo_ven.pedido SET venda_orgao_publico = 0; "
         "UPDATE kaldo_ven.item_grupo_icms SET observacao = repeat('x', 5000) WHERE sequencial_item_grupo_icms = 3301",
         33, 33101, {"Contrato 77/2026. " + std::string(4344, 'x') + "|\r"}, {std::string(4345, 'x')}},
        {"batches without weights keep the item whole in each block", "UPDATE kaldo_ven.item_saida_produto_lote SET peso = NULL", 331, 33103,
         {"\rH|2| |\rI|2001| |MILHO EM GRAO (10)|00100590| | |5101|SC|600.0100|100.0000|60001.00| |SC|600.0100|"}, {"400.0050"}},
        {"the SUFRAMA sentence with its validity date", nullptr, 33, 33101, {"Cadastro SUFRAMA nro: 200123456 Validade: 30/06/2027. "}, {}},
        {"no SUFRAMA sentence once the registration is overdue", "UPDATE kaldo_fin.cliente SET data_validade_suframa = timestamp '2026-12-01'", 33,
         33101, {}, {"SUFRAMA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case changes the fixture, often for whole tables, so it needs a point to return to;
        // the next case relies on the unchanged rows.
        Sql("SAVEPOINT caso");
        // A null statement means that the fixture as it stands is already the case to be tested.
        if (c.sql) Sql(c.sql);
        const QString t = Registros(c.empresa, c.nota);
        for (const std::string& s : c.com) EXPECT_TRUE(t.contains(QString::fromStdString(s))) << s << "\n" << t.toStdString();
        for (const std::string& s : c.sem) EXPECT_FALSE(t.contains(QString::fromStdString(s))) << s;
        delete f;
        f = nullptr;
        // Takes back the case's change together with the text row stored by the run. Setting the
        // same savepoint name again in the next round is allowed.
        Sql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Situations outside the layout's tables refuse the note, naming it.
TEST_F(LeiauteNFe, ASituationOutsideTheTablesRefusesTheNote) {
    // Each statement gives one item a tax situation code the layout has no record for. The message
    // must name the note, the item by its position (row 33102 is item 2) and the code with two
    // digits, so 2 is shown as 02.
    const struct {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"UPDATE kaldo_ven.item_saida_produto SET situacao_tributaria_icms = 2 WHERE id_item_saida_produto = 33102",
         "Nota 33101, item 2: situação tributária de ICMS 02 fora do leiaute da NF-e."},
        {"UPDATE kaldo_ven.item_saida_produto SET situacao_tributaria_pis = 5 WHERE id_item_saida_produto = 33101",
         "Nota 33101, item 1: situação tributária de PIS 05 fora do leiaute da NF-e."},
        {"UPDATE kaldo_ven.item_saida_produto SET situacao_tributaria_cofins = 49 WHERE id_item_saida_produto = 33102",
         "Nota 33101, item 2: situação tributária de COFINS 49 fora do leiaute da NF-e."},
    };
    // Set before the first savepoint, so going back to a savepoint does not undo it.
    Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Sql("SAVEPOINT caso");
        Sql(c.sql);
        TNronf n{};
        n[0] = 33101;
        try {
            Form()->gerarNFe(n, 1, QStringLiteral("F"), -1, 0);
            // Reached when gerarNFe returns normally; without it a note accepted by mistake would
            // pass unnoticed.
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        // The refusal must come before anything is kept: neither a text row nor a file may remain.
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "0");
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
        delete f;
        f = nullptr;
        Sql("ROLLBACK TO SAVEPOINT caso");
    }
}

// An item in two batch rows: two blocks whose quantities and values add up
// to the item's, and so to the note's products total.
TEST_F(LeiauteNFe, BatchBlocksAddUpToTheItem) {
    const QString t = Registros(331, 33103);
    static const QRegularExpression i(QStringLiteral("\rI\\|([^|]*\\|){8}([^|]*)\\|([^|]*)\\|([^|]*)\\|[^|]*\\|[^|]*\\|([^|]*)\\|"));
    double qCom = 0, vProd = 0, qTrib = 0;
    int blocos = 0;
    for (auto m = i.globalMatch(t); m.hasNext();) {
        const auto r = m.next();
        qCom += r.captured(2).toDouble();
        vProd += r.captured(4).toDouble();
        qTrib += r.captured(5).toDouble();
        ++blocos;
    }
    // Checked on its own because one undivided block would give the same sums.
    EXPECT_EQ(blocos, 2);
    // The parts are 400.0050 and 200.0050, which make 600.01; at 100.0000 each they are worth
    // 40000.50 and 20000.50, together 60001.00.
    EXPECT_DOUBLE_EQ(qCom, 600.01);
    EXPECT_DOUBLE_EQ(qTrib, 600.01);
    EXPECT_NEAR(vProd, 60001.00, 0.001);
    EXPECT_TRUE(t.contains(QStringLiteral("|400.0050|100.0000|40000.50|")));
    EXPECT_TRUE(t.contains(QStringLiteral("|200.0050|100.0000|20000.50|")));
}

// The run: labels, numbering, the notes without text, replacing rows, the
// user part of the file name.
TEST_F(LeiauteNFe, TheRunNumbersNotesListsTheMissingOnesAndReplacesRows) {
    // The copies carry 3104 and 3105, so with note 33101, number 3101, there are three notes of
    // one company and load list.
    Copia(33104, 3104);
    Copia(33105, 3105);
    Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    // One note, then two: the searching label's caption.
    ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("3101-3101"), 3301));
    Roda({33101});
    EXPECT_EQ(Form()->lblBuscandoNFs->Caption(), "Buscando dados da Nota Fiscal");
    delete f;
    f = nullptr;
    // Homologation from 500: three notes numbered 500 to 502 in NOTA_SAIDA order.
    ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("500-502"), 3301));
    // The ids are passed in reverse on purpose: the numbers must follow the notes' own numbers,
    // not the order of the list.
    Roda({33105, 33104, 33101}, 500);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(Form()->arquivoGerado).fileName().startsWith("NFe_500-502_"));
    // Takes the number that follows model 55 and series 1 out of each stored text. In id order
    // they must read 500 for 33101, 501 for 33104 and 502 for 33105.
    EXPECT_EQ(Um("SELECT string_agg(substring(nfe from '\\|55\\|1\\|([0-9]+)\\|'), ',' ORDER BY sequencial_nota_saida) "
                 "FROM kaldo_mat.arquivo_texto_nfe"),
              "500,501,502");
    delete f;
    f = nullptr;
    // Again from 500, one note without tax rows: it lands in the dialog, the rows are replaced.
    Sql("DELETE FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida = 33105");
    // The checks in Then run while the message is up, with the form still on screen. That is the
    // moment to see its last label and the gauge, which stands at 2 for the two notes that have a
    // text.
    ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("500-501"), 3301)).Then([&] {
        EXPECT_TRUE(Form()->Visible());
        EXPECT_TRUE(Form()->lblGravandoNFe->Visible());
        EXPECT_TRUE(Form()->lblGravandoNFe->Font()->Style().Contains(fsBold));
        EXPECT_EQ(Form()->GaugeProgressao->Position(), 2);
        Foto(Form()->Widget(), "nfe-texto.png");
    });
    ui.ExpectModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
        EXPECT_EQ(m.Caption(), "Atenção");
        EXPECT_EQ(m.Height(), 233);
        EXPECT_FALSE(m.Panel_Dica->Visible());
        EXPECT_EQ(m.ActiveControl(), m.BitBtn_Dica);
        ASSERT_EQ(m.StringGrid1->RowCount(), 1);
        EXPECT_EQ(m.StringGrid1->Cells(0, 0), "Nota: 000003105");
        EXPECT_EQ(m.StringGrid1->Cells(1, 0), "Série: 001");
        EXPECT_EQ(m.StringGrid1->Cells(2, 0), "Destinatário: 3301 - Açougue D'Oeste Ltda");
        // Compared as one list, so a failure shows the three column widths together.
        EXPECT_EQ((std::vector<int>{m.StringGrid1->ColWidths(0), m.StringGrid1->ColWidths(1), m.StringGrid1->ColWidths(2)}),
                  (std::vector<int>{100, 60, 326}));
        // The button works as a switch: the first click shows the hint panel and grows the dialog
        // from 233 to 370, the second hides it and must bring back the same height and caption.
        ui.robot.Click(m.BitBtn_Dica);
        EXPECT_TRUE(m.Panel_Dica->Visible());
        EXPECT_EQ(m.BitBtn_Dica->Caption(), "Dica <<");
        EXPECT_EQ(m.Height(), 370);
        EXPECT_EQ(m.Memo_Dica->Lines()->Count(), 7);
        Foto(m.Widget(), "nfe-texto-dialogo.png");
        ui.robot.Click(m.BitBtn_Dica);
        EXPECT_EQ(m.BitBtn_Dica->Caption(), "Dica >>");
        EXPECT_EQ(m.Height(), 233);
        // The dialog is modal, so gerarNFe cannot go on until the handler closes it.
        ui.robot.Click(m.BitBtn_Ok);
    });
    // The message handler above checks that the form is visible, so it is shown before the run.
    Form()->Show();
    // The note without tax rows stands in the middle of the list, but it takes no number and
    // leaves no gap.
    Roda({33104, 33105, 33101}, 500, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Form()->lblBuscandoNFs->Caption(), "Buscando dados das Notas Fiscais");
    QFile a(Form()->arquivoGerado);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QString texto = FromWindows1252(a.readAll());
    EXPECT_TRUE(texto.startsWith("NOTA FISCAL|2|\r"));
    // In NOTA_SAIDA order: 3101 gets 500, 3104 gets 501.
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\rB\\|35\\|000033101\\|[^\r]*\\|55\\|1\\|500\\|"))), 1);
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\rB\\|35\\|000033104\\|[^\r]*\\|55\\|1\\|501\\|"))), 1);
    // The invoice record carries the number given by the run, not 3101; the amounts fit together,
    // as 1540.00 less 30.80 is 1509.20.
    EXPECT_TRUE(texto.contains("\rY02|500|1540.00|30.80|1509.20|\r")) << texto.toStdString();
    // Rows for 33101 and 33104 were replaced. The third is the text of 33105 from the run before,
    // which this run does not remove.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "3");
    // Both runs gave 501 to note 33104, so a second row here would mean that the old text was kept
    // beside the new one.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe WHERE nfe LIKE '%|55|1|501|%'"), "1");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 2"), "0");
    // Key 1 holds the ids that were asked for, including the note without text.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 1"), "3");
    delete f;
    f = nullptr;
    // Production keeps the notes' own numbers, and a second run replaces the rows.
    Sql("UPDATE kaldo_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 33");
    ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("3101-3104"), 3301));
    // A start number is passed although environment 1 is set; the file name must still show
    // 3101-3104.
    Roda({33101, 33104}, 500);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "3");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe WHERE nfe LIKE '%|55|1|3104|%'"), "1");
    delete f;
    f = nullptr;
    // A user name with a backslash and a colon.
    Sql("CREATE ROLE \"nfe\\:teste\"; GRANT " + std::string(PQuser(conn)) + " TO \"nfe\\:teste\"; SET SESSION AUTHORIZATION \"nfe\\:teste\"");
    // Gerado runs after the change of user, so the message it expects carries the new name. The
    // role was granted the rights of the connection's user, and its creation is undone with the
    // test's transaction.
    ui.ExpectMessage(mtInformation, Gerado(QStringLiteral("3101-3101"), 3301));
    Roda({33101});
    // Traced: the name in capitals is NFE\:TESTE, and without the backslash and the colon it is
    // NFETESTE.
    EXPECT_TRUE(QFileInfo(Form()->arquivoGerado).fileName().startsWith("NFe_3101-3101_NFETESTE_")) << Form()->arquivoGerado.toStdString();
    // Gives the session back its own user before TearDown.
    Sql("RESET SESSION AUTHORIZATION");
}

// Emitter type 1 (no rows, no file; the DANFE and the question), and a run
// that is not interactive.
TEST_F(LeiauteNFe, EmitterType1ShowsTheDanfeAndOffersTheEmittersPage) {
    Copia(33104, 3104);
    // The blanks around the host are deliberate; the address opened below must come without them.
    Sql("UPDATE kaldo_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1, ip_nfe = ' 127.0.0.1 ', porta_nfe = 8085 "
        "WHERE codigo_empresa = 33");
    Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    const QString pergunta = QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?");
    // The handler runs while the preview is open, so the report's document can be read there.
    // Pages follow the notes, one for each.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const TReportDocument& doc = Form()->Relatorio->Document();
        ASSERT_EQ(doc.Pages.size(), 2u);
        EXPECT_EQ(doc.Pages[0].Find(QStringLiteral("NUMERO_DOCUMENTO"))->Text, "3101");
        EXPECT_EQ(doc.Pages[1].Find(QStringLiteral("NUMERO_DOCUMENTO"))->Text, "3104");
        ui.robot.Click(p.B_Sair);
    });
    // The question comes after the preview is closed; answering yes is what leads to the shell
    // call.
    ui.ExpectConfirm(pergunta, mrYes);
    Roda({33101, 33104}, -1, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The test interface records the call instead of opening a browser.
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].file, "http://127.0.0.1:8085/kaldo-nfe/");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "0");
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    // Key 2 must be empty after this kind of run too, although no text was written.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 2"), "0");
    delete f;
    f = nullptr;
    // An address that is not a host and port opens nothing.
    Sql("UPDATE kaldo_ven.parametros SET ip_nfe = 'emissor/../x' WHERE codigo_empresa = 33");
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.Click(p.B_Sair); });
    ui.ExpectConfirm(pergunta, mrYes);
    // The warning quotes the host and port as entered. It follows the answer yes, so the address
    // is checked when it is about to be used.
    ui.ExpectMessage(mtWarning, QStringLiteral("Endereço do emissor de NF-e inválido nos Parâmetros Comerciais: emissor/../x:8085"));
    Roda({33101}, -1, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The list of calls is kept across the runs of a test, so a count still at 1 means that this
    // run opened nothing.
    EXPECT_EQ(ui.shellCalls.size(), 1u);
    delete f;
    f = nullptr;
    // Without NF-e records the DANFE is empty and no question follows.
    Sql("DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = 33101; DELETE FROM kaldo_nfe.nota_fiscal_duplicata; "
        "DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 33101");
    // No confirmation is queued on purpose: the preview still opens, but a question after it would
    // be unexpected.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.Click(p.B_Sair); });
    Roda({33101}, -1, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    delete f;
    f = nullptr;
    // Not interactive: neither the DANFE nor the question.
    Roda({33104}, -1, 0);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(ui.shellCalls.size(), 1u);
}

// Each guarded step's failure ends the run with its prefix; no file.
TEST_F(LeiauteNFe, EachFailingStepCarriesItsPrefix) {
    Copia(33104, 3104);
    Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    // For note 33101 the divisor is -3 and the condition is true; for 33104 it is zero and the
    // server raises an error. The step thus works for the first note and fails at the second, when
    // a text has already been made.
    const QString falhaNaSegunda = QStringLiteral("1 / (CAST(:SEQUENCIAL_NOTA AS numeric) - 33104) IS NOT NULL");
    // `prepara` breaks a query on the form and `sql` breaks the database; a case uses one of them.
    // The log step needs the second way: its trigger refuses the row of note 33104.
    const struct {
        const char* prefixo;
        std::function<void(TF_NFe&)> prepara;
        const char* sql;
    } casos[] = {
        {" - Erro ao selecionar os dados da(s) nota(s): ", [](TF_NFe& n) { n.Q_NF_Faturamento->SQL().SetText("SELECT 1 / 0 x"); }, nullptr},
        {" - Erro ao selecionar as informações adicionais da nota: ",
         [&](TF_NFe& n) {
             // The replacement still mentions the parameters TPNF and CODIGO_EMPRESA, so the
             // values the form sets for them have a place to go.
             n.Q_infCpl->SQL().SetText("SELECT 'x' OBSERVACAO WHERE :TPNF = 'F' AND :CODIGO_EMPRESA > 0 AND " + falhaNaSegunda);
         },
         nullptr},
        {" - Erro ao selecionar os dados do(s) item(ns) da nota: ",
         [&](TF_NFe& n) { n.Q_NFItem_Faturamento->SQL().SetText("SELECT q.* FROM (" + n.Q_NFItem_Faturamento->SQL().Text() + ") q WHERE " + falhaNaSegunda); },
         nullptr},
        {" - Erro ao selecionar as informações do(s) título(s): ",
         [&](TF_NFe& n) { n.Q_Titulo->SQL().SetText("SELECT q.* FROM (" + n.Q_Titulo->SQL().Text() + ") q WHERE " + falhaNaSegunda); }, nullptr},
        {" - Erro ao registro de log: ", [](TF_NFe&) {},
         "CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.sequencial_nota_saida = 33104 THEN "
         "RAISE EXCEPTION 'texto recusado'; END IF; RETURN NEW; END $$; CREATE TRIGGER recusa BEFORE INSERT ON kaldo_mat.arquivo_texto_nfe "
         "FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixo);
        Sql("SAVEPOINT caso");
        if (c.sql) Sql(c.sql);
        // Creates the form and changes its query; Roda then uses that same form.
        c.prepara(*Form());
        try {
            Roda({33101, 33104});
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            // The prefix is followed by a carriage return and the cause. Only the prefix is
            // compared, since the server's wording may differ between languages and versions.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.prefixo) + u'\r')) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
        delete f;
        f = nullptr;
        // Besides undoing the case, this makes the transaction usable again: after an error
        // PostgreSQL refuses further statements until a rollback, here to the savepoint.
        Sql("ROLLBACK TO SAVEPOINT caso");
    }
}

// The conference DANFE of three notes: a page and a group each, with its own
// items and instalments, 2 beside "Entrada: 2" for the entry note, the logo
// read once per form.
TEST_F(LeiauteNFe, TheDanfeShowsEachNoteOnItsOwnPage) {
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QByteArray png;
    {
        // The buffer writes straight into `png`; the block ends its life before the bytes are
        // used.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
    }
    // Sent as hexadecimal text, which the server's decode turns back into bytes, so the picture
    // needs no escaping.
    Sql("UPDATE kaldo_fis.empresa SET logotipo = decode('" + png.toHex().toStdString() + "', 'hex') WHERE codigo_empresa = 33");
    Sql("UPDATE kaldo_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1, ip_nfe = 'emissor.local', porta_nfe = 80 "
        "WHERE codigo_empresa = 33");
    Sql("SELECT kaldo_pkg_kaldo.set_empresa(33)");
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const TReportDocument& doc = Form()->Relatorio->Document();
        ASSERT_EQ(doc.PageCount(), 3);
        // What each page must show. Notes 3102 and 3103 have no instalments, so an instalment
        // found there would have come from another note's group.
        const struct {
            const char* numero;
            const char* tipo;
            std::vector<const char*> produtos;
            std::vector<const char*> faturas;
            const char* destinatario;
        } paginas[] = {{"3101", "1", {"1001", "1002"}, {"3101/1", "3101/2"}, "Açougue D'Oeste Ltda"},
                       {"3102", "1", {"1001"}, {}, "Prime Meats Inc."},
                       {"3103", "2", {"2001"}, {}, "João Batista da Silva"}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(paginas[i].numero);
            // Page counts from 1, unlike the Pages list.
            const TDisplayPage& pg = doc.Page(i + 1);
            EXPECT_EQ(pg.Find(QStringLiteral("NUMERO_DOCUMENTO"))->Text, paginas[i].numero);
            EXPECT_EQ(pg.Find(QStringLiteral("TIPO_NOTA"))->Text, paginas[i].tipo);
            // This is the printed legend, the same on each page; the value of TIPO_NOTA beside it
            // is what differs.
            EXPECT_TRUE(pg.HasText(QStringLiteral("Entrada: 2")));
            EXPECT_EQ(pg.Find(QStringLiteral("NOME_DEST"))->Text, paginas[i].destinatario);
            QStringList produtos, faturas;
            // All items of the name on the page are gathered, so a product too many, too few or
            // out of order fails the comparison.
            for (const TDisplayItem* it : pg.FindAll(QStringLiteral("CODIGO_PRODUTO"))) produtos << it->Text;
            for (const TDisplayItem* it : pg.FindAll(QStringLiteral("NDUP"))) faturas << it->Text;
            QStringList ep, ef;
            for (const char* c : paginas[i].produtos) ep << QString::fromUtf8(c);
            for (const char* c : paginas[i].faturas) ef << QString::fromUtf8(c);
            EXPECT_EQ(produtos, ep);
            EXPECT_EQ(faturas, ef);
            ASSERT_NE(pg.Find(QStringLiteral("ppImage2")), nullptr);
            EXPECT_FALSE(pg.Find(QStringLiteral("ppImage2"))->Image.isNull());
        }
        const TDisplayPage& p1 = doc.Page(1);
        EXPECT_EQ(p1.Find(QStringLiteral("CNPJ_CPF_DESTINATARIO"))->Text, "33.101.000/0001-01");
        EXPECT_EQ(p1.Find(QStringLiteral("DATA_EMISSAO_NOTA"))->Text, "15/12/2026");
        EXPECT_EQ(p1.Find(QStringLiteral("VALOR_TOTAL"))->Text, "1.545,00");
        EXPECT_EQ(p1.Find(QStringLiteral("VALOR_UNITARIO_NUMERICO"))->Text, "40,0000");
        EXPECT_EQ(p1.Find(QStringLiteral("DESCRICAO_FATURAMENTO"))->Text, "PAGAMENTO A PRAZO");
        EXPECT_EQ(p1.Find(QStringLiteral("MODALIDADE_FRETES"))->Text, "2");
        EXPECT_EQ(p1.Find(QStringLiteral("DATA_VENCIMENTO"))->Text, "12/01/2027");
        EXPECT_EQ(doc.Page(2).Find(QStringLiteral("DESCRICAO_FATURAMENTO"))->Text, "PAGAMENTO A VISTA");
        {
            // Its PDF by the standard-font writer reads and looks as Qt's.
            QTemporaryDir pasta;
            // Uses a temporary folder of its own, so the PDF files stay out of the folder the form
            // was given.
            ExpectPdfWritersAgree(doc, pasta.path());
        }
        // Laid out again: the logo is not read a second time.
        Sql("UPDATE kaldo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 33");
        // The logo was just removed from the company's row. A picture still present after the new
        // layout can therefore only come from the form's own copy.
        Form()->Relatorio->Prepare();
        EXPECT_FALSE(Form()->Relatorio->Document().Page(1).Find(QStringLiteral("ppImage2"))->Image.isNull());
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(Form()->Relatorio->PageImage(1, 110).save(QDir(dir).filePath("nfe-danfe.png")));
        }
        // Closing the preview lets the run continue to the question queued below.
        ui.robot.Click(p.B_Sair);
    });
    // The answer no must end the run without opening the page, which the empty list of shell calls
    // confirms.
    ui.ExpectConfirm(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mrNo);
    Roda({33101, 33102, 33103}, -1, 1);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(ui.shellCalls.empty());
}
