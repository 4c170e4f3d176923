// The NF-e text run for the outside emitter, kind "F": the records of a note,
// the text kept per note, the run's file, the numbering in homologation, the
// notes without text, and the refusals.
#include "invoiced_notes/nfe_text/U_NFe.h"

#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Grids.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture that builds one company, customer, load list and product and three notes, then drives
// the real form against them. Rows sent without a connection go through Exec and are not rolled
// back here, so SetUp first removes what an earlier test left under the same ids. The form works
// on `conn`; session settings and the transaction opened by Gerado live there too. A test queues
// the dialogs it expects in `ui`, calls Roda, then reads the file and the tables.
class TextoNFe : public ::testing::Test {
protected:
    void SetUp() override {
        conn = Connect();
        db = std::make_unique<TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->SetHandle(conn);
        ASSERT_TRUE(pasta.isValid());
        // The file names carry the server's time to the second: it holds still for the test.
        Sql("SELECT set_config('kaldo.data_hora_servidor', to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), false)", conn);
        // The text copies and the id lists are emptied whole, because the tests count all rows in
        // them; the other tables lose just the fixture's own ids.
        Sql("DELETE FROM kaldo_mat.arquivo_texto_nfe; DELETE FROM kaldo.clausula_in_dados; "
            "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 33001; DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 33001; "
            "DELETE FROM kaldo_ven.entidade WHERE id_entidade = 33001; DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 33001; "
            "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 33001; "
            "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 33001; DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 33001; "
            "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 33001 AND 33003; "
            "DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 33001 AND 33003; "
            "DELETE FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida BETWEEN 33001 AND 33003");
        // City and postal code are not among the rows deleted above, so a repeated SetUp finds
        // them and must skip the insert.
        Sql("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (33001, 'SÃO PAULO', 'SP', '3550308') "
            "ON CONFLICT DO NOTHING");
        Sql("INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('01310-100', 33001) ON CONFLICT DO NOTHING");
        Sql("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, tipo_pessoa, inscricao_estadual, endereco, "
            "numero, bairro, cep, fone) VALUES (33001, 'Frigorífico Texto Ltda', '11.222.333/0001-81', 'SP', 'São Paulo', 'J', "
            "'111.222.333.444', 'Rua das Carnes', '100', 'Centro', '01310-100', '(11) 3333-4444')");
        // Environment 2 lets a run take a start number, emitter type 2 writes the text to the
        // folder given here, and three weight decimals match the 1234.567 expected in record X26.
        Sql("INSERT INTO kaldo_ven.parametros (codigo_empresa, pasta_destino_nfe, identificacao_ambiente_nfe, tipo_emissor, "
            "versao_xml_nfe, exibe_peso_nfe_saida, casa_decimal_peso_nfe) VALUES (33001, '" + pasta.path().toStdString() +
            "', 2, 2, '4.00', 1, 3)");
        // The doubled quote is SQL for D'Oeste: the apostrophe and the cedilla are there to show
        // what the text does to such characters.
        Sql("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (33001, 'Açougue D''Oeste')");
        Sql("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, uf, endereco, numero, bairro, "
            "cep, fone, inscricao_estadual) VALUES (33001, 33001, 'Açougue D''Oeste', '33.444.555/0001-02', 'J', 'SP', 'Av. Paulista', "
            "'900', 'Bela Vista', '01310-100', '11987654321', '123.456.789.110')");
        Sql("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido) VALUES (33001)");
        Sql("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, placa_veiculo, uf_placa, numero_lacre, nome_motorista) "
            "VALUES (33001, 'ABC-1234', 'SP', 'L77', 'João')");
        Sql("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida) "
            "VALUES (33001, ' 1001 ', 'PICANHA', 'KG')");
        Sql("DELETE FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5933; "
            "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (5933, 'Venda de mercadoria')");
        // Notes 33001, 33002 and 33003 get the numbers 101, 102 and 103.
        for (int i = 1; i <= 3; ++i) Nota(33000 + i, 100 + i);
        // The current company is session state, so it must be set on the form's connection; set
        // through Exec it might not reach the form.
        Sql("SELECT kaldo_pkg_kaldo.set_empresa(33001)", conn);
    }
    void TearDown() override {
        // The form goes first, while the database object and its connection still exist; deleting
        // null is harmless when a test made no form. The connection is closed last, by hand, after
        // the wrapper that was handed it. A transaction still open then is rolled back by the
        // server.
        delete f;
        db.reset();
        PQfinish(conn);
    }
    // Sends on the form's own connection when `c` is given (session state).
    void Sql(const std::string& s, PGconn* c = nullptr) {
        if (!c) {
            Exec(s);
            return;
        }
        // PQexec accepts several statements separated by semicolons and returns the result of the
        // last one run. A failure is recorded with the server's message and the test goes on.
        PGresult* r = PQexec(c, s.c_str());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    // First column of the first row, read on the form's connection so that rows the run has not
    // committed are visible. An error, no row and a null all come back as the empty string, so
    // compare against a value that is not empty.
    std::string Um(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // `seq` serves as the id of the note, its item and its tax row alike, so it must be unused in
    // all three tables. The amounts agree with each other: 10 units at 10 make 100, on which ICMS
    // of 18% is 18, PIS of 1.65% is 1.65 and COFINS of 7.6% is 7.60.
    void Nota(int seq, int numero, bool tributada = true) {
        const std::string s = std::to_string(seq);
        Sql("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, serie, codigo_empresa, codigo_cliente, "
            "sequencial_romaneio, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, tipo_frete, "
            "quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, observacoes_corpo) VALUES (" + s + ", " + s + ", " +
            std::to_string(numero) + ", '1', 33001, 33001, 33001, 33001, TIMESTAMP '2026-12-17 00:00:00', TIMESTAMP '2026-12-17 00:00:00', "
            "100, 100, 'C', 2, 'CX', 1234.567, 1300, 'Entregar pela manhã')");
        Sql("INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, "
            "valor_unitario, codigo_natureza_operacao, situacao_tributaria_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, "
            "situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins, "
            "base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe) VALUES (" + s + ", " + s +
            ", 33001, 10, 10, 5933, 0, 100, 18, 18, 1, 100, 1.65, 1.65, 1, 100, 7.6, 7.6)");
        // The tax row decides whether the note gets a text: a note without one is listed in the
        // dialog instead.
        if (tributada)
            Sql("INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
                "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (" + s + ", " + s + ", 1, 1, 5933, 100, 18, 18)");
    }
    TF_NFe* Form() {
        // Made at first use, so a test can change parameters before the form exists. After
        // deleting it a test must set `f` to null, or this would hand out the dead form.
        if (!f) f = CreateForm<TF_NFe>(nullptr);
        return f;
    }
    // The ids are copied into a zeroed TNronf, which the list has to fit, and the count is passed
    // beside it. With `inicio` at -1 the notes keep their own numbers even in homologation.
    void Roda(std::vector<int> notas, double inicio = -1) {
        TNronf n{};
        for (size_t i = 0; i < notas.size(); ++i) n[i] = notas[i];
        Form()->gerarNFe(n, static_cast<int>(notas.size()), QStringLiteral("F"), inicio, 0);
    }
    // The server's time holds still inside a transaction: the file name is known.
    QString Gerado(const QString& faixa) {
        // The transaction is left open for the run that follows; the check lets one test call this
        // twice.
        if (!db->InTransaction()) db->StartTransaction();
        // Characters that a file name cannot hold are dropped from the user's name. `faixa` is the
        // first and last number of the run, such as 500-501.
        const QString nome = "NFe_" + faixa + "_" + QString::fromStdString(Um("SELECT upper(session_user)")).remove(QRegularExpression("[\\\\/:*?\"<>|]")) + "_" +
                             FormatDateTime("ddmmyyyyhhnnss", DataHoraServidor()) + "(Romaneio_33001).txt";
        return "Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta.path();
    }
    QString Arquivo() {
        // The form tells which file it wrote; the bytes are Windows-1252, so reading them as UTF-8
        // would spoil characters outside ASCII.
        QFile a(Form()->arquivoGerado);
        EXPECT_TRUE(a.open(QIODevice::ReadOnly)) << Form()->arquivoGerado.toStdString();
        return FromWindows1252(a.readAll());
    }

    PGconn* conn = nullptr;
    std::unique_ptr<TDatabase> db;
    QTemporaryDir pasta;
    // Owned by the fixture and deleted by hand, because it has to go before `db` and `conn`.
    TF_NFe* f = nullptr;
    vcl::test::TestUi ui;
};

} // namespace

TEST_F(TextoNFe, ANoteWritesItsRecordsKeepsItsCopyAndTheFile) {
    // The message appears while gerarNFe is running, so it has to be queued before Roda. Gerado
    // also opens the transaction the run will work in.
    ui.ExpectMessage(mtInformation, Gerado("101-101"));
    Roda({33001});
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    const QString texto = Arquivo();
    const QStringList linhas = texto.split('\r');
    ASSERT_GE(linhas.size(), 10);
    EXPECT_EQ(linhas[0], "NOTA FISCAL|1|");
    EXPECT_EQ(linhas[1].left(8), "A|4.00|N");
    // The note id is padded to nine digits (33001 becomes 000033001), and the number stays 101
    // because no start number was given.
    EXPECT_TRUE(linhas[2].startsWith("B|35|000033001|Venda de mercadoria|0|55|1|101|2026-12-17|2026-12-17|1|3550308|1|1|")) << linhas[2].toStdString();
    // Accents are removed, registration numbers lose their punctuation, and a field without a
    // value holds one blank.
    EXPECT_EQ(linhas[3], "C|Frigorifico Texto Ltda| |111222333444| | | |");
    EXPECT_EQ(linhas[4], "C02|11222333000181|");
    EXPECT_EQ(linhas[5], "C05|Rua das Carnes|100| |Centro|3550308|Sao Paulo|SP|01310100|1058|BRASIL|1133334444|");
    // The apostrophe turns into a blank: D'Oeste becomes D Oeste.
    EXPECT_EQ(linhas[6], "E|Acougue D Oeste|123456789110| |");
    EXPECT_EQ(linhas[7], "E02|33444555000102|");
    EXPECT_TRUE(texto.contains("\rN02|0|00|3|100.00|18.00|18.00|\r")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\rQ|\rQ02|01|100.00|1.65|1.65|\rR|1.65|\rR02|100.00|1.65|\rS|\rS02|01|100.00|7.60|7.60|\r"));
    EXPECT_TRUE(texto.contains("\rX|0|\r"));
    EXPECT_TRUE(texto.contains("\rX05||\r"));   // no carrier
    EXPECT_TRUE(texto.contains("\rX18|ABC1234|SP| |\r"));
    EXPECT_TRUE(texto.contains("\rX26|2|CX| | |1234.567|1300.000|\r"));
    EXPECT_TRUE(texto.contains("\rX33|L77|\r"));
    EXPECT_TRUE(texto.contains("\rY|\rY02|||||\r"));   // no titles
    EXPECT_TRUE(texto.contains("Romaneio: 33001. ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Motorista: Joao. "));
    // The remarks use the decimal comma (18,00), whereas the numeric fields of the records use the
    // point (18.00).
    EXPECT_TRUE(texto.contains("Nat. Op.: 5933 Base Calc. Prod.: 100,00 Valor ICMS Prod.: 18,00 Aliq.: 18,00"));
    EXPECT_FALSE(texto.contains('\n'));
    // The copy kept for the note.
    EXPECT_EQ(QString::fromStdString(Um("SELECT nfe FROM kaldo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 33001")),
              "NOTA FISCAL|1|\r" + texto.mid(texto.indexOf('\r') + 1));
    EXPECT_TRUE(QFileInfo(Form()->arquivoGerado).fileName().endsWith("(Romaneio_33001).txt"));
}

TEST_F(TextoNFe, TheLoadListsPlateLosesOnlyHyphensBlanksAndPoints) {
    // Traced: abc-1d.2 3 loses the hyphen, the point and the blank and becomes abc1d23. The
    // letters stay in lower case.
    Sql("UPDATE kaldo_ven.romaneio SET placa_veiculo = 'abc-1d.2 3' WHERE sequencial_romaneio = 33001");
    ui.ExpectMessage(mtInformation, Gerado("101-101"));
    Roda({33001});
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    const QString texto = Arquivo();
    EXPECT_TRUE(texto.contains("\rX18|abc1d23|SP| |\r")) << texto.toStdString();
}

TEST_F(TextoNFe, HomologationNumbersANoteWithoutTaxRowsAndASecondRun) {
    // Sent before Gerado opens the transaction. Note 33003 then has an item but no tax row.
    Sql("DELETE FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida = 33003", conn);
    // Three notes are asked for but the range ends at 501: the note without text uses up no
    // number.
    ui.ExpectMessage(mtInformation, Gerado("500-501"));
    // Cells takes the column first, then the row. The dialog shows the customer's name as stored,
    // with accents and apostrophe, unlike the text.
    ui.ExpectModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
        ASSERT_EQ(m.StringGrid1->RowCount(), 1);
        EXPECT_EQ(m.StringGrid1->Cells(0, 0), "Nota: 000000103");
        EXPECT_EQ(m.StringGrid1->Cells(2, 0), "Destinatário: 33001 - Açougue D'Oeste");
        ui.robot.Click(m.BitBtn_Ok);
    });
    Roda({33001, 33002, 33003}, 500);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_TRUE(Arquivo().startsWith("NOTA FISCAL|2|\r"));
    EXPECT_EQ(Form()->linhasSemArquivo, 1);
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "2");
    // A run that succeeds leaves nothing under key 2; the failed run in the next test leaves its
    // id there.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 2"), "0");
    delete f;
    f = nullptr;
    // Environment 1 makes the run ignore the start number: 500 is passed again, yet the file is
    // named 101-101.
    Sql("UPDATE kaldo_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 33001", conn);
    ui.ExpectMessage(mtInformation, Gerado("101-101"));
    Roda({33001}, 500);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    // The first run already stored a text for this note, so a count of 1 shows that the second
    // replaced it.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 33001"), "1");
}

TEST_F(TextoNFe, AnUnknownKindAndAMissingFolderAreRefused) {
    TNronf n{};
    n[0] = 33001;
    // A kind other than the seven has no look-up: the run fails at its first note.
    EXPECT_THROW(Form()->gerarNFe(n, 1, "X", -1, 1), Exception);
    // The list of requested ids was written before the failure and is still readable. Gerado is
    // not called in this test, so the fixture has opened no transaction that an error could spoil.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 1"), "1");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "0");
    Exec("UPDATE kaldo_ven.parametros SET pasta_destino_nfe = '/nao/existe/pasta' WHERE codigo_empresa = 33001");
    // The folder matters just when the file is written, after the texts are stored, which is why
    // the checks below find a copy but no file name.
    EXPECT_THROW(Roda({33001}), Exception);
    // The note's copy was kept, key 2 holds the id, no file.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.arquivo_texto_nfe"), "1");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 2"), "1");
    EXPECT_TRUE(Form()->arquivoGerado.isEmpty());
}
