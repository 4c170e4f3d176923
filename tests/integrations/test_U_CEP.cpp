// The postal-code look-up against the fake postal-code SOAP service: the
// code's form, what is stored in the city and postal-code tables, the
// failures and the search screen.
#include "integrations/U_CEP.h"

#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Spin.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeCepServer.h"
#include "tests/support/FakeRestPeer.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeCepEndereco;
using kaldo::test::FakeCepServer;

namespace {

// kCuiaba and kCuiaba2 share the city, its IBGE code and the words "Getúlio Vargas", so one search
// can match both. Their codes and districts differ, which tells the chosen row from the other.
// Codes are held here as eight digits, while the form and the tables use the dashed form.
const FakeCepEndereco kSe{"3550308", "01001000", "Praça da Sé", "SP", "São Paulo", "Sé"};
const FakeCepEndereco kCuiaba{"5103403", "78005000", "Avenida Getúlio Vargas", "MT", "Cuiabá", "Centro"};
const FakeCepEndereco kCuiaba2{"5103403", "78005100", "Rua Getúlio Vargas", "MT", "Cuiabá", "Goiabeiras"};

// Each test drives the inherited form against the fake server, then checks three things: the
// return code, form->Dados and the rows left in the database. The service address reaches the form
// through a settings file in a temporary directory, so a test changes or removes the service by
// calling Endereco again.
class Cep : public kaldo::test::ScreenTest<TF_CEP> {
protected:
    void InsertRows() override {
        ASSERT_TRUE(dir.isValid());
        // The settings file is switched before Endereco writes to it, so the fake's address lands
        // in the temporary file. The server must already be running by then, because its URL is
        // what gets written.
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        ASSERT_TRUE(fake.Start());
        Endereco(fake.Url());
        for (const auto& e : {kSe, kCuiaba, kCuiaba2}) fake.Adiciona(e);
        // The look-up inserts into these tables itself. Rows left from an earlier test would turn
        // the "new city" case into a "known city" one and upset the counts.
        Run("DELETE FROM kaldo_fin.cep WHERE cep IN ('01001-000', '78005-000', '78005-100', '11111-111')");
        Run("DELETE FROM kaldo_fin.cidade WHERE uf IN ('SP', 'MT') AND nome IN ('São Paulo', 'Cuiabá', 'CUIABÁ')");
    }
    // The screen goes first, while its service and settings still exist. The settings name is
    // cleared before the temporary directory is removed with the fixture object.
    void TearDown() override {
        ScreenTest::TearDown();
        fake.Stop();
        SetSettingsFileName(QString());
    }
    void Endereco(const QString& url) {
        WriteSetting(QString::fromLatin1(kChaveServicoCEP), QString::fromLatin1(kValorServicoCEP), url);
    }
    // Gives the first column of the first row as text. The marker "<nenhuma>" keeps a missing row
    // apart from a row holding an empty value.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<nenhuma>") : q.Fields()[0]->AsString();
    }
    QTemporaryDir dir;
    FakeCepServer fake;
};

} // namespace

// The result -1 is shared with a code the service does not know, so the empty request log is what
// proves the form was checked first. The "antes" marker shows that a refusal leaves Dados as it
// was.
TEST_F(Cep, ACodeNotWrittenFiveDigitsDashThreeIsRefusedWithoutACall) {
    form->Dados.Bairro = QStringLiteral("antes");
    // Several cases, such as "7800-5000", "78005 000" and "780050-00", have the nine characters of
    // a valid code, so a check of length alone would let them through.
    for (const char* c : {"78005000", "7800-5000", "78005-00", "78005-0000", "", "78005 000", "780050-00"}) {
        EXPECT_EQ(form->Consulta(QString::fromLatin1(c)), -1) << c;
    }
    EXPECT_TRUE(fake.Pedidos().isEmpty());
    EXPECT_EQ(form->Dados.Bairro, QStringLiteral("antes"));
}

TEST_F(Cep, AFoundCodeFillsDadosAndStoresANewCityWithItsKeyTwiceAndTheCodeOnce) {
    ASSERT_EQ(form->Consulta(QStringLiteral("78005-000")), 0);
    const auto pedidos = fake.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].operacao, QStringLiteral("ConsultaCep"));
    EXPECT_EQ(pedidos[0].soapAction, QStringLiteral("urn:U_QTV-IQTVCep#ConsultaCep"));
    // The dash is dropped for the service, but Dados and the cep table keep it.
    EXPECT_EQ(pedidos[0].partes.value(QStringLiteral("cep")), QStringLiteral("78005000"));
    const TDadosCEP& d = form->Dados;
    EXPECT_EQ(d.CEP, QStringLiteral("78005-000"));
    EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("5103403"));
    EXPECT_EQ(d.Endereco, QStringLiteral("Avenida Getúlio Vargas"));
    EXPECT_EQ(d.UF, QStringLiteral("MT"));
    EXPECT_EQ(d.Municipio, QStringLiteral("Cuiabá"));
    EXPECT_EQ(d.Bairro, QStringLiteral("Centro"));
    // A city stored by the look-up gets a key of 900000 or more. The key is not fixed, so the
    // checks below build their expected text from it.
    EXPECT_GE(d.IDCidade, 900000);
    const QString id = QString::number(static_cast<long long>(d.IDCidade));
    // concat_ws skips nulls, so a column left empty would shorten the text and fail the
    // comparison.
    EXPECT_EQ(Valor("SELECT concat_ws('|', id_cidade, codigo, descricao, uf, codigo_municipio_ibge) FROM kaldo_fin.cidade "
                    "WHERE codigo_cidade = " + id),
              id + "|" + id + "|Cuiabá|MT|5103403");
    EXPECT_EQ(Valor("SELECT concat_ws('|', logradouro, codigo_cidade, bairro) FROM kaldo_fin.cep WHERE cep = '78005-000'"),
              "Avenida Getúlio Vargas|" + id + "|Centro");
    // Again: the city is found by state and name, the stored code left as it is.
    Run("UPDATE kaldo_fin.cep SET logradouro = 'Como estava' WHERE cep = '78005-000'");
    // The street changed just before is a marker: if the second look-up rewrote the row, it would
    // read "Avenida Getúlio Vargas" again.
    ASSERT_EQ(form->Consulta(QStringLiteral("78005-000")), 0);
    EXPECT_EQ(form->Dados.IDCidade, d.IDCidade);
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.cidade WHERE nome = 'Cuiabá'"), QStringLiteral("1"));
    EXPECT_EQ(Valor("SELECT logradouro FROM kaldo_fin.cep WHERE cep = '78005-000'"), QStringLiteral("Como estava"));
}

TEST_F(Cep, AKnownCityIsTakenByStateAndExactName) {
    // Two near misses surround the right row: 51102 differs in letter case and 51103 in state. The
    // match goes in last, so taking the first similar row would give the wrong key.
    Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (51102, 'CUIABÁ', 'MT'), (51103, 'Cuiabá', 'MS'), "
        "(51101, 'Cuiabá', 'MT')");
    ASSERT_EQ(form->Consulta(QStringLiteral("78005-100")), 0);
    EXPECT_EQ(form->Dados.IDCidade, 51101);
    EXPECT_EQ(Valor("SELECT codigo_cidade FROM kaldo_fin.cep WHERE cep = '78005-100'"), QStringLiteral("51101"));
    // InsertRows does not clear the 'MS' row, so the test removes its own cities.
    Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade IN (51101, 51102, 51103)");
}

TEST_F(Cep, AnUnknownCodeIsMinusOneAndEveryFailureNine) {
    // The fake has no such address yet. Once it is added below, the same code gets past the search
    // and fails on the city code "53X" instead, turning -1 into 9.
    EXPECT_EQ(form->Consulta(QStringLiteral("11111-111")), -1);
    EXPECT_EQ(form->Dados.CEP, QString());
    // An IBGE code that is no number: Dados as filled, nothing stored.
    fake.Adiciona({"53X", "11111111", "Rua A", "SP", "Cidade Nova", "B"});
    EXPECT_EQ(form->Consulta(QStringLiteral("11111-111")), 9);
    EXPECT_EQ(form->Dados.Municipio, QStringLiteral("Cidade Nova"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.cidade WHERE nome = 'Cidade Nova'"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.cep WHERE cep = '11111-111'"), QStringLiteral("0"));
    // The fault stays in force until it is cleared with an empty text. The next two failures then
    // come from a port nobody listens on and from an empty address.
    fake.Falha(QStringLiteral("Banco de CEP indisponível"));
    EXPECT_EQ(form->Consulta(QStringLiteral("01001-000")), 9);
    fake.Falha(QString());
    Endereco("http://127.0.0.1:" + QString::number(kaldo::test::FakeRestPeer::ClosedPort()) +
             QLatin1String(FakeCepServer::kCaminho));
    EXPECT_EQ(form->Consulta(QStringLiteral("01001-000")), 9);
    Endereco(QString());
    EXPECT_EQ(form->Consulta(QStringLiteral("01001-000")), 9);
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.cep WHERE cep = '01001-000'"), QStringLiteral("0"));
}

TEST_F(Cep, PesquisaCancelledGivesMinusTwoWithoutACall) {
    // The handler is registered before Pesquisa is called, since that call returns only once the
    // dialog has closed. The button and Escape must both give -2, which differs from the -1 of an
    // unknown code.
    ui.ExpectModal<TF_CEP>([&](TF_CEP& f) {
        EXPECT_EQ(f.spnLimite->Value(), 30);
        ui.robot.Click(f.B_Cancela);
    });
    EXPECT_EQ(form->Pesquisa(), -2);
    ui.ExpectModal<TF_CEP>([&](TF_CEP& f) { ui.robot.PressKey(f.edtMunic, VK_ESCAPE); });
    EXPECT_EQ(form->Pesquisa(), -2);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(fake.Pedidos().isEmpty());
}

TEST_F(Cep, PesquisaListsTheMatchesAndOkConsultsTheChosenRow) {
    ui.ExpectModal<TF_CEP>([&](TF_CEP& f) {
        // Nothing matches: an empty grid.
        ui.robot.Type(f.edtUf, QStringLiteral("rj"));
        // F3 inside a field starts the same search as the B_Localiza button used below.
        EXPECT_TRUE(ui.robot.PressKey(f.edtUf, VK_F3).Ok());
        EXPECT_EQ(f.CDS->RecordCount(), 0);
        ui.robot.TypeOver(f.edtUf, QStringLiteral("mt"));
        // A partial name in lower case is enough; the requests checked at the end show it sent as
        // "CUIAB".
        ui.robot.Type(f.edtMunic, QStringLiteral("cuiab"));
        ui.robot.Type(f.edtEnd, QStringLiteral("getúlio"));
        ui.robot.Click(f.B_Localiza);
        ASSERT_EQ(f.CDS->RecordCount(), 2);
        EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
        EXPECT_EQ(f.CDS->FieldByName(QStringLiteral("Cep"))->AsString(), QStringLiteral("78005-000"));
        EXPECT_EQ(f.CDS->FieldByName(QStringLiteral("Municipio"))->AsString(), QStringLiteral("Cuiabá"));
        EXPECT_EQ(f.DBGrid1->Columns()->Items(4)->Title()->Caption(), QStringLiteral("UF"));
        // Moves from 78005-000 to 78005-100, so the final result proves that OK takes the current
        // row and not the first.
        f.CDS->Next();
        // The picture is saved only when the variable names a directory. Pending events are
        // handled first so that the grid is painted.
        if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.Widget()->grab().toImage().save(QDir(shots).filePath("pesquisa_cep.png")));
        }
        ui.robot.Click(f.B_OK);
    });
    EXPECT_EQ(form->Pesquisa(), 0);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(form->Dados.CEP, QStringLiteral("78005-100"));
    const auto p = fake.Pedidos();
    // Two searches and one look-up: OK sends the chosen code through ConsultaCep again rather than
    // filling Dados from the grid row alone.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].partes.value(QStringLiteral("uf")), QStringLiteral("RJ"));
    EXPECT_EQ(p[1].operacao, QStringLiteral("ConsultaEndereco"));
    EXPECT_EQ(p[1].soapAction, QStringLiteral("urn:U_QTV-IQTVCep#ConsultaEndereco"));
    EXPECT_EQ(p[1].partes.value(QStringLiteral("uf")), QStringLiteral("MT"));
    EXPECT_EQ(p[1].partes.value(QStringLiteral("nome_munic")), QStringLiteral("CUIAB"));
    EXPECT_EQ(p[1].partes.value(QStringLiteral("endereco")), QStringLiteral("GETÚLIO"));
    EXPECT_EQ(p[1].partes.value(QStringLiteral("limit")), QStringLiteral("30"));
    EXPECT_EQ(p[2].partes.value(QStringLiteral("cep")), QStringLiteral("78005100"));
}
