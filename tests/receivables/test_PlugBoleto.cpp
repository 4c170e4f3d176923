// The boleto-registration service: the column-to-JSON tables and the
// client's register, look-up and store, and batch print against the fake
// service, on the boleto run's database.
#include "tests/receivables/PlugBoletoFixture.h"

#include "platform/db/MemTable.h"
#include "platform/sys/Formats.h"
#include "platform/net/IdHTTP.h"
#include "platform/ui/ComCtrls.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakePlugBoleto;
using kaldo::test::PlugBoletoTest;

namespace {

// Checks the boleto service client from its text and JSON conversions up to complete exchanges
// with the fake service. The first tests call the conversions alone; RegistroTest feeds titles
// from a memory table with a remark query beside it, and ConsultaTest reads its titles from the
// database. A test sets how the fake answers a given number or id, runs the client, and then
// compares the requests received, the title row or stored file, the log lines or the recorded
// waits. Expected dialogs have to be announced before the call that shows them.
QString Q(const char* s) { return QString::fromUtf8(s); }

std::string Dump(const TJson& j) { return j.dump(); }

// ---------------------------------------------------------------- the tables

TEST(PlugBoletoCampos, TheListsHoldTheirEntriesInOrderOnceUntilFreed) {
    CriaMapasCamposPlugBoleto();
    TMapaCampos* r = MapaCamposRegistro;
    ASSERT_NE(r, nullptr);
    // The lists sit in global pointers. A second call while they exist must keep the same object,
    // as r would otherwise point at a list that is no longer the current one.
    CriaMapasCamposPlugBoleto();
    EXPECT_EQ(MapaCamposRegistro, r);
    ASSERT_EQ(r->Count(), 58);
    EXPECT_EQ(r->Objects(0).NomeColunaAPI(), "TituloLocalPagamento");
    EXPECT_EQ(r->Strings(22), "VALOR");
    EXPECT_EQ(r->Objects(22).TipoDoCampoJSON(), tpMoney);
    EXPECT_EQ(r->Strings(13), "SacadoEnderecoPais");
    // Entry 25 has no column name. Such an entry still writes its member, with the default of its
    // type, as the case with the empty column in the next test shows.
    EXPECT_EQ(r->Strings(25), "");
    EXPECT_EQ(r->Objects(57).NomeColunaAPI(), "TituloTipoCobranca");
    for (int i = 0; i < r->Count(); ++i)
        if (i != 22) {
            EXPECT_EQ(r->Objects(i).TipoDoCampoJSON(), tpString) << i;
        }
    ASSERT_EQ(MapaCamposImpressao->Count(), 1);
    EXPECT_EQ(MapaCamposImpressao->Strings(0), "TIPO_IMPRESSAO_PLUGBOLETO");
    LiberaMapasCamposPlugBoleto();
    EXPECT_EQ(MapaCamposRegistro, nullptr);
    EXPECT_EQ(MapaCamposImpressao, nullptr);
}

// Two rules meet in the cases. A missing column gives the type's default (empty text, 0, false or
// null), while a column whose type does not fit, such as TEXTO as a number or INTEIRO as money,
// leaves the member out. A float as tpNumeric becomes text with a decimal comma, 1234,5, whereas
// an integer stays a JSON number. In text Á turns into A, but á, É and Ç pass unchanged. Column
// names are found whatever their case: NOME_CLIENTE reads nome_cliente.
TEST(PlugBoletoCampos, EachTypeWritesTheColumnOrItsDefaultInListOrder) {
    TMemTable t;
    t.FieldDefs().Add(Q("TEXTO"), ftString, 40);
    t.FieldDefs().Add(Q("REAL"), ftFloat);
    t.FieldDefs().Add(Q("INTEIRO"), ftInteger);
    t.FieldDefs().Add(Q("LOGICO"), ftBoolean);
    t.FieldDefs().Add(Q("DATA"), ftDateTime);
    t.FieldDefs().Add(Q("DATA_VAZIA"), ftDateTime);
    t.FieldDefs().Add(Q("nome_cliente"), ftString, 40);
    t.CreateDataSet();
    t.Append();
    t.FieldByName(Q("TEXTO"))->SetAsString(Q("ÁGUA água É Ç"));
    t.FieldByName(Q("REAL"))->SetAsFloat(1234.5);
    t.FieldByName(Q("INTEIRO"))->SetAsInteger(42);
    t.FieldByName(Q("LOGICO"))->SetAsBoolean(true);
    t.FieldByName(Q("DATA"))->SetAsDateTime(EncodeDate(2027, 1, 5) + EncodeTime(8, 9, 10, 11));
    t.FieldByName(Q("nome_cliente"))->SetAsString(Q("Mercado Ávila"));
    t.Post();
    struct Caso {
        const char* coluna;
        TJSONTipoCampo tipo;
        const char* esperado;   // the member's JSON; "-" no member
    } casos[] = {
        {"TEXTO", tpString, "\"AGUA água É Ç\""},
        {"AUSENTE", tpString, "\"\""},
        {"", tpString, "\"\""},
        {"REAL", tpNumeric, "\"1234,5\""},
        {"INTEIRO", tpNumeric, "42"},
        {"TEXTO", tpNumeric, "-"},
        {"AUSENTE", tpNumeric, "0"},
        {"INTEIRO", tpInteger, "42"},
        {"REAL", tpInteger, "1234"},
        {"AUSENTE", tpInteger, "0"},
        {"LOGICO", tpBoolean, "true"},
        {"AUSENTE", tpBoolean, "false"},
        {"DATA", tpDate, "\"05-01-2027\""},
        {"DATA_VAZIA", tpDate, "null"},
        {"AUSENTE", tpDate, "null"},
        {"DATA", tpDateTime, "\"05-01-2027T08:09:10.011\""},
        {"DATA_VAZIA", tpDateTime, "null"},
        {"AUSENTE", tpDateTime, "null"},
        {"REAL", tpMoney, "\"1.234,50\""},
        {"INTEIRO", tpMoney, "-"},
        {"TEXTO", tpMoney, "-"},
        {"AUSENTE", tpMoney, "0"},
        {"NOME_CLIENTE", tpString, "\"Mercado Avila\""},
    };
    for (const Caso& c : casos) {
        TMapaCampos m;
        m.Add(Q("PRIMEIRO"), Q("a"), tpString);
        m.Add(Q(c.coluna), Q("m"), c.tipo);
        m.Add(Q("ULTIMO"), Q("z"), tpInteger);
        const TJson o = LinhaParaJSON(&t, m);
        // The tested member stands between a and z, so its position and its absence both show:
        // REAL as money must give {"a":"","m":"1.234,50","z":0}, and a misfit only a and z.
        // Neither neighbour's column exists in the table, so they take their defaults.
        const std::string esperado = std::string(c.esperado) == "-" ? R"({"a":"","z":0})"
                                                                    : std::string(R"({"a":"","m":)") + c.esperado + R"(,"z":0})";
        EXPECT_EQ(Dump(o), esperado) << c.coluna << " " << c.tipo;
    }
}

// ---------------------------------------------------------------- message lines

TEST(PlugBoletoMensagens, SentencesBecomeUpToEightAsciiLinesOfSeventy) {
    // Exactly 70 characters with its point, the longest sentence kept whole. The case of 71
    // letters and a point is cut to 70 letters, so the point is lost.
    const QString setenta = QString(69, QLatin1Char('x')) + QLatin1Char('.');
    struct Caso {
        QString texto;
        QStringList linhas;   // the non-empty ones, in position
    } casos[] = {
        {Q("  \r\n "), {}},
        {Q("Sem ponto final"), {Q(""), Q(""), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")}},
        {Q("Não receber após o vencimento. Juros\r\nde mora"), {Q("Nao receber apos o vencimento.")}},
        {Q("Pri\r\nmeira. Segunda."), {Q("Primeira."), Q("Segunda.")}},
        {QString(71, QLatin1Char('y')) + QLatin1Char('.'), {QString(70, QLatin1Char('y'))}},
        {setenta, {setenta}},
        {Q("A → B. Ç."), {Q("A ? B."), Q("C.")}},
        {Q("1. 2. 3. 4. 5. 6. 7. 8. 9."), {Q("1."), Q("2."), Q("3."), Q("4."), Q("5."), Q("6."), Q("7."), Q("8.")}},
    };
    // Line breaks are removed before the text is split at its points, so Pri and meira join up.
    // Words that end in no point make no line: Sem ponto final gives eight empty lines, while
    // blank text gives an empty list.
    for (const Caso& c : casos) {
        QStringList l = LinhasMensagemPlugBoleto(c.texto);
        while (!l.isEmpty() && l.last().isEmpty() && c.linhas.size() < l.size()) l.removeLast();
        if (c.linhas.isEmpty()) EXPECT_TRUE(LinhasMensagemPlugBoleto(c.texto).isEmpty()) << c.texto.toStdString();
        else EXPECT_EQ(l.mid(0, c.linhas.size()), c.linhas) << c.texto.toStdString();
    }
}

// The registration's titles: rows of a memory table, the remark of each row
// from its OBS column through a query.
class RegistroTest : public PlugBoletoTest {
protected:
    void SetUp() override {
        PlugBoletoTest::SetUp();
        for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "SEQ_CONTA_CORRENTE_DEFAULT", "DESCONTO_ABATIMENTO",
                              "VALOR_MULTA", "DIAS_PROTESTO", "VALOR"})
            titulos.FieldDefs().Add(Q(c), ftFloat);
        for (const char* c : {"NUMERO_TITULO_BANCO", "NOME_CLIENTE", "OBS"}) titulos.FieldDefs().Add(Q(c), ftString, 400);
        titulos.CreateDataSet();
        observacao.SetDatabaseName(Q("Data_Base"));
        observacao.SQL().SetText(Q("SELECT CAST(:T AS TEXT) OBSERVACAO_BOLETO"));
        // Runs each time the query opens and hands it the OBS of the row where titulos stands, so
        // the remark follows the table only if the query is opened anew for each row.
        observacao.BeforeOpen = [this](TDataSet*) {
            observacao.ParamByName(Q("T")).SetAsString(titulos.FieldByName(Q("OBS"))->AsString());
        };
    }
    // The row's value is 1234.5 while the tests give the stored title 100, so the value in a body
    // tells that it came from the row. The account is 35001 for each row.
    void Linha(double titulo, const QString& nn, const QString& obs = QString(), double abatimento = 0,
               double multa = 2, double protesto = 0, const QString& nome = Q("Açougue Bom Corte")) {
        titulos.Append();
        titulos.FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(titulo);
        titulos.FieldByName(Q("SEQ_CONTA_CORRENTE_DEFAULT"))->SetAsFloat(35001);
        titulos.FieldByName(Q("DESCONTO_ABATIMENTO"))->SetAsFloat(abatimento);
        titulos.FieldByName(Q("VALOR_MULTA"))->SetAsFloat(multa);
        titulos.FieldByName(Q("DIAS_PROTESTO"))->SetAsFloat(protesto);
        titulos.FieldByName(Q("VALOR"))->SetAsFloat(1234.5);
        titulos.FieldByName(Q("NUMERO_TITULO_BANCO"))->SetAsString(nn);
        titulos.FieldByName(Q("NOME_CLIENTE"))->SetAsString(nome);
        titulos.FieldByName(Q("OBS"))->SetAsString(obs);
        titulos.Post();
    }
    QList<kaldo::test::FakePlugBoletoRequest> Posts() const {
        QList<kaldo::test::FakePlugBoletoRequest> r;
        for (const auto& q : fake.Requests())
            if (q.method == QLatin1String("POST")) r << q;
        return r;
    }
    // A request body is a JSON array whose first element is the title. With one title per post,
    // index i is the i-th row posted, counted from 0.
    TJson Corpo(int i) const { return LeJson(Posts().at(i).texto).at(0); }
    // Gives id and remittance type with a dash for null: PB1/PM after a registration, -/- for a
    // title that got neither.
    std::string IdDe(int titulo) {
        return Valor("SELECT COALESCE(id_integracao_plugboleto, '-') || '/' || COALESCE(tipo_remessa, '-') "
                     "FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::to_string(titulo));
    }
    TMemTable titulos;
    TQuery observacao;
};

// The remark is filled in first and split into sentences afterwards, which is why an amount can be
// cut in two. The first title has note 900 behind it and the second has none, so the same remark
// names the note and order for one and leaves blanks in their place for the other.
TEST_F(RegistroTest, PlaceholdersAreFilledFromTheTitleAndTheRowAndSentAsMessageMembers) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Titulo(35202, 0, 100);
    const QString obs = Q("Nota <numero nota> pedido <numero pedido>. Cliente <codigo cliente>/<codigo agente>."
                          "<valor abatimento>. Multa <valor_multa>. <dias protesto>.");
    Linha(35201, Q("101"), obs, 1234.5, 2.5, 5);
    Linha(35202, Q("102"), obs, 0, 0, 0);
    Linha(35203, Q("103"), Q("Sem marcas e sem ponto"));
    RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
    ASSERT_EQ(Posts().size(), 3);
    const TJson um = Corpo(0), dois = Corpo(1), tres = Corpo(2);
    EXPECT_EQ(um.value("TituloMensagem01", ""), "Nota 900 pedido 1400.");
    EXPECT_EQ(um.value("TituloMensagem02", ""), "Cliente 35001/77.");
    // The thousands point ends a sentence as any other point does.
    EXPECT_EQ(um.value("TituloMensagem03", ""), "Conceder Abatimento de R$1.");
    EXPECT_EQ(um.value("TituloMensagem04", ""), "234,50 sobre o Valor do Titulo.");
    EXPECT_EQ(um.value("TituloMensagem05", ""), "Multa 2,50.");
    EXPECT_EQ(um.value("TituloMensagem06", ""), "Sujeito a Protesto apos 5 dias do Vencimento.");
    EXPECT_EQ(dois.value("TituloMensagem01", ""), "Nota  pedido .");
    EXPECT_EQ(dois.value("TituloMensagem03", "-"), ".");   // no abatement: the sentence is its point
    EXPECT_EQ(dois.value("TituloMensagem04", ""), "Multa 0,00.");
    EXPECT_EQ(dois.value("TituloMensagem05", "-"), ".");   // no protest days
    EXPECT_FALSE(dois.contains("TituloMensagem06"));
    // A remark without a point yields only empty lines, and empty lines are not sent as members.
    EXPECT_FALSE(tres.contains("TituloMensagem01"));
    // The table's members first, the message members after them.
    EXPECT_EQ(um.begin().key(), "TituloLocalPagamento");
    EXPECT_EQ(um.value("TituloValor", ""), "1.234,50");
    EXPECT_EQ(um.value("SacadoEnderecoNumero", "-"), "");
    // The 58 members of the registration list and the six sentences of this remark; unused message
    // lines add nothing.
    EXPECT_EQ(um.size(), 64u);
}

TEST_F(RegistroTest, BodiesTravelInWindows1252WithTheHeadersEachCharacterAsItself) {
    Titulo(35201, 0, 100);
    Linha(35201, Q("101"), Q("Preço’s → fim."), 0, 0, 0, Q("Conceição’s → Ávila"));
    RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
    ASSERT_EQ(Posts().size(), 1);
    const auto r = Posts().at(0);
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("cnpj-sh"), "11222333000181");
    EXPECT_EQ(r.Header("token-sh"), kaldo::test::kTokenPlugBoleto.toUtf8());
    EXPECT_EQ(r.Header("cnpj-cedente"), "11222333000181");
    EXPECT_TRUE(r.body.contains(QByteArray("Concei\xE7\xE3o\x92s ? Avila"))) << r.body.toStdString();
    EXPECT_FALSE(r.body.contains("\\u"));
    // Message lines go through the ASCII conversion as well, so here even the apostrophe, which
    // the client's name keeps, turns into a question mark.
    EXPECT_EQ(Corpo(0).value("TituloMensagem01", ""), "Preco?s ? fim.");
}

// One title is registered once per case. Only the Id answer writes the id and the PM type to the
// title; the others leave both null, and none of them lets an exception out. Statuses 400 and 403
// are tried with and without a log, because the log changes which dialogs the user gets.
TEST_F(RegistroTest, EachReplyOfTheServiceLeavesItsTraceInTheTitleTheLogOrADialog) {
    const QString aviso400 = Q(" Boleto 400 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                               "Cedente Convenio Número. Campos Obrigatórios.");
    struct Caso {
        FakePlugBoleto::Registro r;
        bool log;
        const char* id;
        QStringList linhas;
    } casos[] = {
        {FakePlugBoleto::Registro::Id, true, "PB200/PM", {Q("Boleto com título nosso número 200 foi incluído.")}},
        {FakePlugBoleto::Registro::Criado, true, "-/-", {}},
        {FakePlugBoleto::Registro::SucessoVazio, true, "-/-",
         {Q("Ocorreu um erro:\"TituloNossoNumero\":\"Já existe título com este número\"")}},
        {FakePlugBoleto::Registro::Status400, true, "-/-",
         {Q("Boleto com o título nosso número 400 não foi incluído. "),
          Q("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ")}},
        {FakePlugBoleto::Registro::Status400, false, "-/-", {}},
        {FakePlugBoleto::Registro::Status403, true, "-/-",
         {Q("Boleto com título nosso número 403 não foi incluído. "),
          Q("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")}},
        {FakePlugBoleto::Registro::Status403, false, "-/-", {}},
        {FakePlugBoleto::Registro::Status500, true, "-/-", {}},
    };
    Titulo(35201, 0, 100);
    for (const Caso& c : casos) {
        Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL, tipo_remessa = NULL");
        titulos.EmptyTable();
        // Each answer has its own bank number because the fake is keyed by it; the expected log
        // and dialog texts quote the same number.
        const QString nn = c.r == FakePlugBoleto::Registro::Id ? Q("200")
                         : c.r == FakePlugBoleto::Registro::Criado ? Q("201")
                         : c.r == FakePlugBoleto::Registro::SucessoVazio ? Q("202")
                         : c.r == FakePlugBoleto::Registro::Status400 ? Q("400")
                         : c.r == FakePlugBoleto::Registro::Status403 ? Q("403") : Q("500");
        fake.RegistroDe(nn, c.r);
        Linha(35201, nn);
        // Status 400 warns the user with or without a log, and without one a box with the raw
        // reply comes first. Status 403 warns only when there is no log.
        if (c.r == FakePlugBoleto::Registro::Status400) {
            if (!c.log) ui.ExpectMessageBox(Q(R"({"_status":"erro","_mensagem":"Campos obrigatórios"})"), QString());
            ui.ExpectMessage(mtWarning, aviso400);
        }
        if (c.r == FakePlugBoleto::Registro::Status403 && !c.log)
            ui.ExpectMessage(mtWarning, Q(" Boleto 403 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "));
        TRichEdit log(nullptr);
        RegistraBoletosPlugBoleto(&titulos, &observacao, c.log ? &log : nullptr);
        EXPECT_EQ(IdDe(35201), c.id) << nn.toStdString();
        QStringList linhas;
        for (int i = 0; i < log.Lines()->Count(); ++i) linhas << log.Lines()->Strings(i);
        EXPECT_EQ(linhas, c.linhas) << nn.toStdString();
        for (int i = 0; i < log.Lines()->Count(); ++i) {
            EXPECT_EQ(log.LineAttributes(i).Color(), c.r == FakePlugBoleto::Registro::Id ? clGreen : clRed);
            EXPECT_TRUE(log.LineAttributes(i).Style().Contains(fsBold));
        }
        EXPECT_TRUE(titulos.Eof());
    }
}

TEST_F(RegistroTest, ErrorsAndSuccessesGoToTheLogRedFirstAndATitleRegisteredTwicePostsTwice) {
    Titulo(35201, 0, 100);
    Titulo(35202, 0, 100);
    fake.RegistroDe(Q("9"), FakePlugBoleto::Registro::SucessoVazio);
    Linha(35201, Q("1"));
    Linha(35202, Q("9"));
    Linha(35201, Q("1"));
    TRichEdit log(nullptr);
    RegistraBoletosPlugBoleto(&titulos, &observacao, &log);
    EXPECT_EQ(fake.Registrados(), QStringList({Q("PB1"), Q("PB1")}));
    ASSERT_EQ(log.Lines()->Count(), 3);
    EXPECT_TRUE(log.Lines()->Strings(0).startsWith(Q("Ocorreu um erro:")));
    EXPECT_EQ(log.LineAttributes(0).Color(), clRed);
    EXPECT_EQ(log.LineAttributes(2).Color(), clGreen);
    EXPECT_EQ(IdDe(35201), "PB1/PM");
}

TEST_F(RegistroTest, ARefusedConnectionOrAReplyThatIsNoJsonEndsTheRunAndKeepsTheIdsGiven) {
    Titulo(35201, 0, 100);
    Titulo(35202, 0, 100);
    Titulo(35203, 0, 100);
    Linha(35201, Q("1"));
    Linha(35202, Q("2"));
    fake.RegistroDe(Q("3"), FakePlugBoleto::Registro::NaoJson);
    Linha(35203, Q("3"));
    // The third answer cannot be parsed and the exception leaves the client, yet the first two ids
    // are in the database: they are stored while the run goes on, not at its end.
    EXPECT_THROW(RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr), EJSONException);
    EXPECT_EQ(IdDe(35201), "PB1/PM");
    EXPECT_EQ(IdDe(35202), "PB2/PM");
    EXPECT_EQ(IdDe(35203), "-/-");
    // The service gone after two titles: stopped as the posts reach the third row.
    Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    titulos.EmptyTable();
    Linha(35201, Q("1"));
    Linha(35202, Q("2"));
    Linha(35203, Q("4"));
    // Counts arrivals at row 3. The first comes before the posts get there, so the fake is stopped
    // at the second, when two titles are posted and the third is not. Eof is excluded because
    // stepping past the last row can leave the record number at 3.
    int terceira = 0;
    titulos.AfterScroll = [&](TDataSet* d) {
        if (d->RecNo() == 3 && !d->Eof() && ++terceira == 2) fake.Stop();
    };
    try {
        RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EIdSocketError& e) {
        EXPECT_FALSE(e.Message().contains(kaldo::test::kTokenPlugBoleto));
    }
    // The handler refers to the local counter, so it is removed before the test body ends.
    titulos.AfterScroll = nullptr;
    EXPECT_EQ(IdDe(35201), "PB1/PM");
    EXPECT_EQ(IdDe(35202), "PB2/PM");
    EXPECT_EQ(IdDe(35203), "-/-");
}

TEST_F(RegistroTest, AnEmptySettingRefusesByItsNameAndAnEmptyAssignorTakesTheSoftwareHouse) {
    Titulo(35201, 0, 100);
    Linha(35201, Q("1"));
    // Configura restores the full set before one setting is blanked, so each round has exactly one
    // of these four empty and the message must name that one.
    for (const char* nome : {"PlugBoletoUrlApi", "PlugBoletoUrlImpressao", "PlugBoletoCnpjSoftwareHouse",
                             "PlugBoletoTokenSoftwareHouse"}) {
        Configura(fake.UrlApi(), fake.UrlImpressao());
        WriteSetting(QLatin1String(kChavePlugBoleto), Q(nome), QString());
        try {
            RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
            ADD_FAILURE() << nome;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Serviço de boletos não configurado: ") + Q(nome));
        }
    }
    // No request went out in the four rounds, so the settings are checked before the first one is
    // sent.
    EXPECT_TRUE(fake.Requests().isEmpty());
    Configura(fake.UrlApi(), fake.UrlImpressao(), QString());
    RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
    EXPECT_EQ(IdDe(35201), "PB1/PM");
}

TEST_F(RegistroTest, HttpsIsVerifiedAgainstTheConfiguredAuthorities) {
    FakePlugBoleto seguro(Q("11222333000181"), kaldo::test::kTokenPlugBoleto, Q("11222333000181"),
                          Q(KALDO_TLS_DIR "/server.pem"), Q(KALDO_TLS_DIR "/server.key"));
    ASSERT_TRUE(seguro.Start());
    Configura(seguro.UrlApi(), seguro.UrlImpressao());
    Titulo(35201, 0, 100);
    Linha(35201, Q("1"));
    // Without ArquivoCA the fake's certificate is refused; once the setting names the test
    // authority's file, the same row is registered.
    EXPECT_THROW(RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr), EIdTLSError);
    WriteSetting(QLatin1String(kChavePlugBoleto), Q("ArquivoCA"), Q(KALDO_TLS_DIR "/ca.pem"));
    RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr);
    EXPECT_EQ(IdDe(35201), "PB1/PM");
    seguro.Stop();
}

// ---------------------------------------------------------------- look-up and store

class ConsultaTest : public PlugBoletoTest {
protected:
    void SetUp() override {
        PlugBoletoTest::SetUp();
        Titulo(35201, 0, 100);
        Titulo(35202, 0, 200);
        Titulo(35203, 0, 300);
        q.SetDatabaseName(Q("Data_Base"));
        // The print type is the key minus 35200, so 35201 has type 1 and 35203 type 3, and a
        // request shows which row its type came from.
        q.SQL().SetText(Q("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto, "
                          "CAST(sequencial_titulo_receber - 35200 AS INTEGER) tipo_impressao_plugboleto "
                          "FROM kaldo_fin.titulo_receber ORDER BY 1"));
    }
    // The id must be known on both sides: in the title, where the client reads it, and in the
    // fake, which has to find it when asked.
    void Id(int titulo, const char* id) {
        Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = '" + std::string(id) +
             "' WHERE sequencial_titulo_receber = " + std::to_string(titulo));
        fake.Registra(Q(id));
    }
    std::string Gravados() {
        // Gives one entry per stored boleto, in key order: title, file name, origin,
        // justification, value, and whether the content starts with the PDF mark. Nulls show as a
        // dash.
        return Valor("SELECT COALESCE(string_agg(sequencial_titulo_receber || ':' || nome_arquivo || ':' || "
                     "COALESCE(origem, '-') || ':' || COALESCE(justificativa, '-') || ':' || valor_boleto || ':' || "
                     "(substr(boleto_impresso, 1, 5) = '%PDF-'::bytea), ',' ORDER BY id_titulo_receber_boleto), '')"
                     " FROM kaldo_fin.titulo_receber_boleto");
    }
    QString Data() const { return FormatDateTime(Q("dd-mm-yyyy"), Date()); }
    TQuery q;
};

TEST_F(ConsultaTest, EachRegisteredTitleFoundIsPrintedDownloadedAndStoredByModule) {
    Id(35201, "A1");
    Id(35203, "A/3");
    fake.SituacaoDe(Q("A1"), Q("REJEITADO"));   // printed whatever its situation
    // The module decides what is stored beside the file: FINANCEIRO gives origin M, GESTAO_VENDAS
    // gives A, and OUTRO leaves origin and justification null even though a justification was
    // passed.
    struct Caso {
        const char* modulo;
        const char* origem, *justificativa;
    } casos[] = {{"FINANCEIRO", "M", "Cliente pediu"}, {"GESTAO_VENDAS", "A", "Cliente pediu"}, {"OUTRO", "-", "-"}};
    for (const Caso& c : casos) {
        Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
        esperas.clear();
        q.Close();
        q.Open();
        ConsultaBoletoPlugBoleto(&q, Q(c.modulo), Q("TITULOS_RECEBER"), Q("Cliente pediu"));
        const std::string sufixo = std::string(":") + c.origem + ":" + c.justificativa;
        // Title 35202 has no id and is left out. The slash in id A/3 becomes a dash in the file
        // name, as a slash would start a new folder level.
        EXPECT_EQ(Gravados(), "35201:pb_" + Data().toStdString() + "_A1.pdf" + sufixo + ":100:true,35203:pb_" +
                                  Data().toStdString() + "_A-3.pdf" + sufixo + ":300:true");
        EXPECT_EQ(esperas, std::vector<int>({5000, 5000}));
    }
    // One id per print request, with the row's print type; ids percent-encoded.
    QStringList pedidos, consultas;
    for (const auto& r : fake.Requests()) {
        if (r.path == QLatin1String("/api/v1/boletos/impressao/lote") && r.method == QLatin1String("POST")) pedidos << r.texto;
        if (r.path == QLatin1String("/api/v1/boletos")) consultas << r.query;
    }
    EXPECT_EQ(pedidos.mid(0, 2), QStringList({Q(R"({"TipoImpressao":1,"Boletos":["A1"]})"),
                                              Q(R"({"TipoImpressao":3,"Boletos":["A/3"]})")}));
    EXPECT_EQ(consultas.mid(0, 2), QStringList({Q("IdIntegracao=A1"), Q("IdIntegracao=A%2F3")}));
}

TEST_F(ConsultaTest, EDocStoresOnlyTitlesWithoutABoletoAndUnknownIdsArePassedOver) {
    Id(35201, "A1");
    Id(35202, "A2");
    Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = 'DESCONHECIDO' WHERE sequencial_titulo_receber = 35203");
    Armazenado(35201, "Antigo.pdf", "%PDF-antigo");
    q.Open();
    ConsultaBoletoPlugBoleto(&q, Q("GESTAO_VENDAS"), Q("E-DOC"), QString());
    // Title 35201 already had a boleto, so under E-DOC it is not stored a second time; 35202 had
    // none and gets one with origin A.
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201"), 1);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35202 AND origem = 'A'"), 1);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);
    // With OUTRA in place of E-DOC or TITULOS_RECEBER nothing is stored, although two of the
    // titles have ids the fake knows.
    ConsultaBoletoPlugBoleto(&q, Q("FINANCEIRO"), Q("OUTRA"), QString());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);
}

TEST_F(ConsultaTest, AFailureShowsItsReasonAndEndsSilentlyAndANonPdfIsRefusedByProtocol) {
    Id(35201, "A1");
    Id(35202, "A2");
    fake.FalhaDe(Q("A2"), Q("Conta sem convênio"));
    q.Open();
    ui.ExpectMessage(mtWarning, Q("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
    ui.ExpectMessage(mtError, Q("Conta sem convênio"));
    EXPECT_THROW(ConsultaBoletoPlugBoleto(&q, Q("FINANCEIRO"), Q("TITULOS_RECEBER"), QString()), EAbort);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
    Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber = 35202");
    // With the id of 35202 cleared only 35201 is left to print, and P2 is the protocol its print
    // gets in this run.
    fake.DownloadDe(Q("P2"), FakePlugBoleto::Download::NaoPdf);
    q.Close();
    q.Open();
    try {
        ConsultaBoletoPlugBoleto(&q, Q("FINANCEIRO"), Q("TITULOS_RECEBER"), QString());
        ADD_FAILURE() << "a page that is no PDF was stored";
    } catch (const EAbort&) {
        ADD_FAILURE() << "silent";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("O serviço de boletos não devolveu um PDF para o protocolo P2."));
    }
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
}

TEST_F(ConsultaTest, AFailedInsertIsShownAndTheNextRowIsStored) {
    Id(35201, "A1");
    Id(35202, "A2");
    // A temporary function disappears with the session, but the trigger stands on a table outside
    // the temporary schema, so it is dropped after the run. It refuses 35201 only, which lets
    // 35202 show that one failed insert does not stop the rows after it.
    Exec("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.sequencial_titulo_receber = 35201 THEN RAISE EXCEPTION 'gravação recusada'; END IF; RETURN NEW; END $$");
    Exec("CREATE TRIGGER recusa BEFORE INSERT ON kaldo_fin.titulo_receber_boleto FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    q.Open();
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(Q("gravação recusada")); });
    ConsultaBoletoPlugBoleto(&q, Q("FINANCEIRO"), Q("TITULOS_RECEBER"), QString());
    Exec("DROP TRIGGER recusa ON kaldo_fin.titulo_receber_boleto");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM kaldo_fin.titulo_receber_boleto"), "35202");
}

// ---------------------------------------------------------------- batch print

TEST_F(ConsultaTest, TheBatchJoinsTheIdsTakesTheLastRowsTypeAndHandsThePdfToTheShell) {
    Id(35201, "A1");
    Id(35203, "A 3");
    const QString alvo = PrivateTempFolder() + Q("VERANTISPlugBoleto.pdf");
    struct Caso {
        const char* acao;
        const char* verbo;   // "" none
    } casos[] = {{"Print", "print"}, {"Open", "open"}, {"Guardar", ""}};
    for (const Caso& c : casos) {
        QFile::remove(alvo);
        {
            // An old file is left at the target first, so the content check also proves that it is
            // replaced. The inner block closes it before the client writes.
            QFile antigo(alvo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("velho");
        }
        ui.shellCalls.clear();
        esperas.clear();
        ImprimeBoletosPlugBoleto(&q, Q(c.acao), QString(), nullptr);
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), FakePlugBoleto::PdfDe({Q("A1"), Q("A 3")}));
        // One wait of six seconds for the whole batch, where the look-up waits five seconds for
        // each title.
        EXPECT_EQ(esperas, std::vector<int>({6000}));
        if (*c.verbo) {
            ASSERT_EQ(ui.shellCalls.size(), 1u);
            EXPECT_EQ(ui.shellCalls[0].operation, Q(c.verbo));
            EXPECT_EQ(QDir::cleanPath(ui.shellCalls[0].file), QDir::cleanPath(alvo));
        } else
            EXPECT_TRUE(ui.shellCalls.empty());
    }
    QString consulta, pedido;
    for (const auto& r : fake.Requests()) {
        if (r.path == QLatin1String("/api/v1/boletos")) consulta = r.query;
        if (r.method == QLatin1String("POST")) pedido = r.texto;
    }
    // The loop above keeps the last request of each sort, here from the Guardar round. The ids
    // share one look-up, with the comma left as it is and the space encoded. Type 3 comes from
    // 35203, the last row, and not 1 from the first.
    EXPECT_EQ(consulta, Q("IdIntegracao=A1,A%203"));
    EXPECT_EQ(pedido, Q(R"({"TipoImpressao":3,"Boletos":["A1","A 3"]})"));
    // Without the type column: 0; without ids: an empty list, and the log says so.
    TQuery semTipo;
    semTipo.SetDatabaseName(Q("Data_Base"));
    semTipo.SQL().SetText(Q("SELECT id_integracao_plugboleto FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 35202"));
    TRichEdit log(nullptr);
    ImprimeBoletosPlugBoleto(&semTipo, Q("Guardar"), QString(), &log);
    for (const auto& r : fake.Requests())
        if (r.method == QLatin1String("POST")) pedido = r.texto;
    EXPECT_EQ(pedido, Q(R"({"TipoImpressao":0,"Boletos":[]})"));
    ASSERT_EQ(log.Lines()->Count(), 1);
    EXPECT_EQ(log.Lines()->Strings(0), Q("Não foi possível solicitar os Boletos"));
    EXPECT_EQ(log.LineAttributes(0).Color(), clRed);
}

TEST_F(ConsultaTest, BatchPrintErrorsWarnForTheClientStatusesAndEndSilentlyForOthers) {
    Id(35201, "A1");
    for (int status : {400, 401, 403, 404, 409, 500}) {
        fake.StatusImpressao(status);
        // The threshold divides the statuses of this list: 400, 401, 403 and 404 warn before the
        // abort, while 409 and 500 abort without a message.
        if (status <= 404)
            ui.ExpectMessage(mtWarning, Q("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
        EXPECT_THROW(ImprimeBoletosPlugBoleto(&q, Q("Open"), QString(), nullptr), EAbort) << status;
        EXPECT_TRUE(ui.shellCalls.empty());
    }
    EXPECT_FALSE(Visto().contains(kaldo::test::kTokenPlugBoleto));
}

} // namespace
