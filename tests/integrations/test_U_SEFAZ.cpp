// The taxpayer-registry look-up through the fake document server: the query
// and its headers, the day's cache, the 111 and 112 readings, the failures
// and the dialog's outcomes.
#include "integrations/U_SEFAZ.h"

#include "integrations/U_CEP.h"

#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeCepServer.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeCepServer;
using kaldo::test::FakeEdocEmpresa;
using kaldo::test::FakeEdocServer;
using kaldo::test::FakeInfCad;
using kaldo::test::FakeRetConsCad;

namespace {

// Tests the taxpayer look-up from the request that leaves the program to the values the dialog
// hands back. The fixture sets up one company three times over, as database rows, as a settings
// entry holding the password, and as the account the fake server accepts; these must agree or the
// server answers with an exception. Responde decides what the server says, Consulta runs the bare
// look-up, and ConsultaNovoCNPJ runs the dialog around it. An answer may come from the cache table
// instead of the server, so tests that need a fresh request empty or age that table first.
const QString kCliente = QStringLiteral("10200300000144");

// Company 51 is the one asking and kCliente the one asked about. The group and the password
// contain characters with a meaning in a URL, so wrong escaping shows up in the tests.
class Sefaz : public kaldo::test::ScreenTest<TF_SEFAZ> {
protected:
    void InsertRows() override {
        ASSERT_TRUE(dir.isValid());
        // Settings go to a file in the temporary folder, so the password written next never
        // reaches the real settings.
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa51"), QStringLiteral("s3gr&do"));
        // The server must be running before Host is called, because Host writes its port into the
        // parameters row.
        ASSERT_TRUE(fake.Start());
        Run("DELETE FROM kaldo.cache_cadastro");
        Run("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 51");
        Run("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 51");
        Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade = 51001");
        Run("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 51001");
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (51, 'Empresa 51', "
            "'51222333000181', 'MT')");
        Host(QStringLiteral("127.0.0.1"));
        // Gives the municipality code a name of its own, which the look-up needs when an answer
        // carries the code but no city name.
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES "
            "(51001, 'Várzea Grande', 'MT', '5108402')");
        // The last argument false makes the value last for the session and not just for the
        // current transaction.
        Run("SELECT set_config('kaldo.empresa', '51', false)");
        // The server's copy of the account. The password repeats the one in the settings file, and
        // the group and user repeat what Host writes.
        empresa.cnpj = QStringLiteral("51222333000181");
        empresa.grupo = QStringLiteral("G 1&x");
        empresa.usuario = QStringLiteral("ana");
        empresa.senha = QStringLiteral("s3gr&do");
    }
    // The server and the settings file outlast the base class's own clean-up. The file name is
    // reset at the end because the folder is deleted together with the fixture.
    void TearDown() override {
        ScreenTest::TearDown();
        fake.Stop();
        SetSettingsFileName(QString());
    }
    // Replaces the company's parameters row, so a test can change the host while the port and the
    // account stay those of the running server.
    void Host(const QString& host) {
        Run("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 51");
        Run(QStringLiteral("INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
                           "edoc_usuario) VALUES (51, '%1', '%2', 'G 1&x', 'ana')")
                .arg(host)
                .arg(fake.Port()));
    }
    // Answers are keyed by number and state, as in 10200300000144/MT. The changed account has to
    // be handed to the server again each time.
    void Responde(const QString& cnpj, const QString& uf, const QString& texto) {
        empresa.cadastro[cnpj + QLatin1Char('/') + uf] = texto;
        fake.SetEmpresa(empresa);
    }
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        q.Open();
        return q.Fields()[0]->AsString();
    }
    // The result is 0 for an enabled taxpayer, 1 for one that was found but is not enabled, and -1
    // when there is no usable answer.
    int Consulta(const QString& cnpj = kCliente, const QString& uf = QStringLiteral("MT")) {
        return form->ConsultaCNPJ(51, cnpj, uf);
    }
    QTemporaryDir dir;
    FakeEdocServer fake;
    FakeEdocEmpresa empresa;
};

} // namespace

TEST_F(Sefaz, TheQueryItsHeadersAndTheDaysCache) {
    // The name is sent in URL encoding, with plus signs for spaces, and has to arrive decoded.
    Responde(kCliente, QStringLiteral("MT"),
             FakeRetConsCad(QStringLiteral("111"), QStringLiteral("Consulta cadastro com uma ocorrencia"),
                            {FakeInfCad(kCliente, QStringLiteral("131234567"), QStringLiteral("MT"), QStringLiteral("1"),
                                        QStringLiteral("Mercado+S%C3%A3o+Jo%C3%A3o+%26+Filhos"))}));
    EXPECT_EQ(Consulta(), 0);
    ASSERT_EQ(fake.RequestCount(), 1);
    const auto r = fake.LastRequest();
    EXPECT_EQ(r.method, QStringLiteral("GET"));
    // In the query the group is escaped, the space as %20 and the ampersand as %26. Unescaped, the
    // ampersand would end the group and begin another parameter. The header below carries the
    // group as it is.
    EXPECT_EQ(r.query, QStringLiteral("grupo=G%201%26x&cnpj=51222333000181&CNPJConsCad=10200300000144&UF=MT"));
    EXPECT_EQ(r.Header("encode"), "true");
    EXPECT_EQ(r.Header("grupo"), "G 1&x");
    // A reference to the form's own record, so it shows what the latest look-up left there.
    const TXMLCadastro& x = form->XMLCadastro;
    EXPECT_EQ(x.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(x.SituacaoCadastro, QStringLiteral("1"));
    EXPECT_EQ(x.Nome, QStringLiteral("Mercado São João & Filhos"));
    EXPECT_EQ(x.Endereco, QStringLiteral("Avenida Getúlio Vargas, Sala 2"));
    EXPECT_EQ(x.Cidade, QStringLiteral("Cuiabá"));
    EXPECT_EQ(x.CEP, QStringLiteral("78005-000"));
    EXPECT_EQ(x.IE, QStringLiteral("131234567"));
    EXPECT_EQ(form->L_nome->Caption(), x.Nome);
    // The caption is put together from street, number, district, city and state.
    EXPECT_EQ(form->R_endereco1->Caption(), QStringLiteral("Avenida Getúlio Vargas, Sala 2 1200 Centro Cuiabá-MT"));
    // The second look-up within the day sends nothing.
    EXPECT_EQ(Consulta(), 0);
    // The count is still 1, so the second answer came from the cache table.
    EXPECT_EQ(fake.RequestCount(), 1);
    EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("Mercado São João & Filhos"));
    // A cached text without cStat is ignored; an old row is not used and,
    // before the day before yesterday, deleted with the next store.
    Run("UPDATE kaldo.cache_cadastro SET xml = '<retConsCad/>'");
    // Two rows on either side of the deletion limit, which is midnight at the start of the day
    // before yesterday. On the 10th that is the 8th at 00:00:00: row 1 lies exactly on it and
    // goes, row 2 is one second later and stays.
    Run("INSERT INTO kaldo.cache_cadastro (cnpj, uf, xml, data) VALUES ('1', 'MT', '<cStat>111</cStat>', "
        "date_trunc('day', LOCALTIMESTAMP(0) - interval '2 days')), ('2', 'MT', '<cStat>111</cStat>', "
        "date_trunc('day', LOCALTIMESTAMP(0) - interval '2 days') + interval '1 second')");
    EXPECT_EQ(Consulta(), 0);
    EXPECT_EQ(fake.RequestCount(), 2);
    EXPECT_EQ(Valor("SELECT string_agg(cnpj, ',' ORDER BY cnpj) FROM kaldo.cache_cadastro"),
              QStringLiteral("10200300000144,2"));
    // The unusable row was replaced and not merely left in place: there is one row for the number,
    // and its date is new.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.cache_cadastro WHERE data >= LOCALTIMESTAMP(0) - interval '1 minute' "
                    "AND cnpj = '10200300000144'"),
              QStringLiteral("1"));
    // One second past a full day is already too old, so the next look-up sends again.
    Run("UPDATE kaldo.cache_cadastro SET data = LOCALTIMESTAMP(0) - interval '1 day 1 second'");
    EXPECT_EQ(Consulta(), 0);
    EXPECT_EQ(fake.RequestCount(), 3);
    // The password went only in the Authorization header.
    for (const auto& q : fake.Requests()) EXPECT_FALSE(q.query.contains(QStringLiteral("s3gr")));
}

TEST_F(Sefaz, AnswersReadAsTheRegistrySaysThem) {
    // The client's number and registration are stored with punctuation while the answers carry
    // digits only, so the comparison must ignore dots, slashes and dashes.
    Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, tipo_pessoa, uf) "
        "VALUES (51001, 'Cliente', '10.200.300/0001-44', '13.999.888-1', 'J', 'MT')");
    const QString ie = QStringLiteral("139998881");
    auto cad = [](const char* ie, const char* sit, const char* nome) {
        return FakeInfCad(kCliente, QString::fromLatin1(ie), QStringLiteral("MT"), QString::fromLatin1(sit),
                          QString::fromLatin1(nome));
    };
    // Serves as the status text of an answer, which makes the whole longer than the 4000
    // characters the cache takes.
    const QString longo = QString(4100, u'x');
    // An answer with several entries is read in order up to the first that has the client's own
    // registration or is enabled. In the second case B matches by registration, and C, although
    // enabled, is never reached; the result is 1 because B itself is not enabled. In the third
    // case B is the first enabled one, giving 0. With no match the last entry counts. A refusal
    // with a status of its own is cached although it gives -1, but an exception is not.
    const struct {
        const char* caso;
        QString resposta;
        int resultado;
        const char* nome;
        bool guardada;
    } casos[] = {
        {"111 not enabled", FakeRetConsCad("111", "ok", {cad("1", "0", "Um")}), 1, "Um", true},
        {"112 stops at the client's IE", FakeRetConsCad("112", "varias", {cad("7", "0", "A"), cad("139998881", "0", "B"), cad("8", "1", "C")}), 1, "B", true},
        {"112 stops at the first enabled", FakeRetConsCad("112", "varias", {cad("7", "0", "A"), cad("8", "1", "B"), cad("9", "1", "C")}), 0, "B", true},
        {"112 else the last", FakeRetConsCad("112", "varias", {cad("7", "0", "A"), cad("8", "2", "B")}), 1, "B", true},
        {"other status", FakeRetConsCad("259", "nao cadastrado"), -1, "", true},
        {"exception", QStringLiteral("EXCEPTION|EspdManNFeException|Falha; na consulta"), -1, "", false},
        {"over 4000 used, never cached", FakeRetConsCad("111", longo, {cad("1", "1", "Longo")}), 0, "Longo", false},
    };
    for (const auto& c : casos) {
        // Without this the previous case's answer would be served again, since all cases ask for
        // the same number and state.
        Run("DELETE FROM kaldo.cache_cadastro");
        Responde(kCliente, QStringLiteral("MT"), c.resposta);
        EXPECT_EQ(Consulta(), c.resultado) << c.caso;
        EXPECT_EQ(form->XMLCadastro.Nome, QString::fromLatin1(c.nome)) << c.caso;
        EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.cache_cadastro"), c.guardada ? "1" : "0") << c.caso;
    }
    // Being too long for the cache does not shorten the answer in memory: the record holds the
    // full text.
    EXPECT_EQ(form->XMLCadastro.XML.size(), FakeRetConsCad("111", longo, {cad("1", "1", "Longo")}).size());
    // The exception's motive cleaned of its markers.
    Responde(kCliente, QStringLiteral("MT"), QStringLiteral("EXCEPTION|EspdManNFeException|Falha; na consulta"));
    Consulta();
    // The leading marker, this exception's name, the bars and the semicolon are all taken out,
    // leaving a sentence that can be shown to the user.
    EXPECT_EQ(form->XMLCadastro.MotivoRetorno, QStringLiteral("Falha na consulta"));
    // An exception carries no status code, so the field must be empty and not keep the one from
    // the look-up before.
    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QString());
    // xMun "-" with a cMun: the city of the same state.
    Run("DELETE FROM kaldo.cache_cadastro");
    Responde(kCliente, QStringLiteral("MT"),
             FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, ie, "MT", "1", "X", "-", "78110", "5108402")}));
    EXPECT_EQ(Consulta(), 0);
    // The name comes from the city row that InsertRows added under the same municipality code.
    EXPECT_EQ(form->XMLCadastro.Cidade, QStringLiteral("Várzea Grande"));
    EXPECT_EQ(form->XMLCadastro.CEP, QStringLiteral("78110-"));   // fewer digits: "-" after the last
}

TEST_F(Sefaz, FailuresGiveMinusOneWithTheirMotive) {
    // A host with its scheme is used as it is.
    Host(QStringLiteral("http://127.0.0.1"));
    Responde(kCliente, QStringLiteral("MT"), FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A")}));
    // A successful look-up first, so that the form holds an answer which the failure below has to
    // clear away.
    EXPECT_EQ(Consulta(), 0);
    // An earlier answer is not kept for the gate to store.
    Run("DELETE FROM kaldo.cache_cadastro");
    fake.SetFault(FakeEdocServer::Fault::Hold);
    // Shortens the wait, as the server now holds its reply back. The cache was emptied just
    // before, because a stored answer would have been used without contacting the server.
    form->TempoLimite = 300;
    EXPECT_EQ(Consulta(), -1);
    // Text left over from the earlier success could otherwise be taken for the answer to this
    // look-up.
    EXPECT_EQ(form->XMLCadastro.XML, QString());
    EXPECT_FALSE(form->XMLCadastro.MotivoRetorno.isEmpty());
    // The server answers again from here on, so the next failure comes from the password alone.
    fake.SetFault(FakeEdocServer::Fault::None);
    // Wrong credentials: the server's exception.
    WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa51"), QStringLiteral("outra"));
    EXPECT_EQ(Consulta(), -1);
    EXPECT_EQ(form->XMLCadastro.MotivoRetorno, QStringLiteral("EspdManAutenticacaoCredenciais ou cabeçalhos inválidos"));
    // Neither the timeout nor the refused password has left a row, so the next look-up is free to
    // try again.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.cache_cadastro"), QStringLiteral("0"));
    Run("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 51");
    // Taken before the call: with no parameters row the look-up has to stop before it sends
    // anything.
    const int antes = fake.RequestCount();
    EXPECT_EQ(Consulta(), -1);
    EXPECT_EQ(form->XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
    EXPECT_EQ(fake.RequestCount(), antes);
}

TEST_F(Sefaz, TheDialogsOutcomes) {
    EXPECT_EQ(NomeDocumento(tdIE), QStringLiteral("IE"));
    EXPECT_EQ(form->cmbUF->Items()->Count(), 27);
    // Typing in the state list is ignored.
    Char k = u'S';
    // The handler gets the key by reference, and setting it to zero swallows the keystroke, so a
    // state can only be chosen from the list.
    form->cmbUFKeyPress(form->cmbUF, k);
    EXPECT_EQ(k, Char(0));
    // A result of 0 or 1 shows the panel for confirmation, and so does 3, given when the answer's
    // CEP does not have the right form. Result 9 comes from a well-formed CEP for which this test
    // starts no CEP server; there, as with -1, the panel stays hidden and the user is asked
    // whether to try again.
    const struct {
        const char* caso;
        QString resposta;
        int resultado;
        bool painel;
        int pergunta;   // the answer to "Deseja efetuar nova consulta?", 0 none
    } casos[] = {
        {"enabled, no CEP", FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A", "X", QString())}), 0, true, 0},
        {"not enabled, no CEP", FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "0", "A", "X", QString())}), 1, true, 0},
        {"CEP not in the form", FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A", "X", "7811")}), 3, true, 0},
        {"CEP service failed, again", FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A")}), 9, false, mrYes},
        {"no answer, cancel", FakeRetConsCad("259", "nao"), -1, false, mrNo},
    };
    for (const auto& c : casos) {
        Run("DELETE FROM kaldo.cache_cadastro");
        Responde(kCliente, QStringLiteral("MT"), c.resposta);
        ui.ExpectModal<TF_SEFAZ>([&](TF_SEFAZ& d) {
            EXPECT_EQ(d.LTipoDocumento->Caption(), QStringLiteral("CNPJ"));
            EXPECT_EQ(d.edDocumento->Text(), kCliente);
            // Earlier cases have shown the panel, so this also checks that the dialog starts
            // afresh each time it opens.
            EXPECT_FALSE(d.Panel1->Visible());
            d.cmbUF->UserSelect(d.cmbUF->Items()->IndexOf(QStringLiteral("MT")));
            // Queued inside the handler and before the click, as the question comes up during the
            // look-up that the click starts.
            if (c.pergunta) ui.ExpectConfirm(QStringLiteral("Deseja efetuar nova consulta?"), c.pergunta);
            ui.robot.Click(d.cxButton1);
            EXPECT_EQ(d.Panel1->Visible(), c.painel) << c.caso;
            if (c.painel) {
                EXPECT_TRUE(d.b_confirmar->Enabled()) << c.caso;
            }
            if (c.resultado == 3) {
                // The postal address cannot be picked, yet the registry's own address can still be
                // confirmed.
                EXPECT_EQ(d.R_endereco2->Caption(), QStringLiteral("CEP não encontrado!"));
                EXPECT_FALSE(d.R_endereco2->Enabled());
            }
            if (c.painel) {
                // The picture is taken for result 3 only and only when the variable names a
                // folder. The dir declared here hides the fixture's member of the same name.
                if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty() && c.resultado == 3) {
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(d.Widget()->grab().toImage().save(QDir(dir).filePath("consulta_novo_cnpj.png")));
                }
                ui.robot.Click(d.b_confirmar);
            } else if (c.pergunta == mrYes) {
                EXPECT_EQ(d.ActiveControl(), d.cmbUF) << c.caso;
                d.SetModalResult(mrCancel);
            }
        });
        // The look-up's result is returned even when the dialog was cancelled; the modal result on
        // the next line tells the two endings apart.
        EXPECT_EQ(form->ConsultaNovoCNPJ(51, kCliente), c.resultado) << c.caso;
        EXPECT_EQ(form->ModalResult(), c.painel ? mrOk : mrCancel) << c.caso;
        // Checks that each queued dialog and question really came up, which a missing one would
        // otherwise not reveal.
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

TEST_F(Sefaz, ConfirmarWithThePostalAddressTakesItAndEmptiesTheNumber) {
    FakeCepServer cep;
    ASSERT_TRUE(cep.Start());
    cep.Adiciona({"5103403", "78005000", "Rua Barão de Melgaço", "MT", "Cuiabá", "Porto"});
    // Points the CEP service at the server started above, whose address must be known by now.
    WriteSetting(QString::fromLatin1(kChaveServicoCEP), QString::fromLatin1(kValorServicoCEP), cep.Url());
    // Clears a locally stored row for this CEP, so that the address expected below can only be the
    // one given to the fake service.
    Run("DELETE FROM kaldo_fin.cep WHERE cep = '78005-000'");
    Responde(kCliente, QStringLiteral("MT"), FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A")}));
    // The first round confirms at once and gets the registry's address, the default choice. The
    // second clicks the postal address before confirming.
    for (bool postal : {false, true}) {
        ui.ExpectModal<TF_SEFAZ>([&](TF_SEFAZ& d) {
            d.cmbUF->UserSelect(d.cmbUF->Items()->IndexOf(QStringLiteral("MT")));
            ui.robot.Click(d.cxButton1);
            EXPECT_EQ(d.LProgresso->Caption(), QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            EXPECT_EQ(d.R_endereco2->Caption(), QStringLiteral("Rua Barão de Melgaço Porto Cuiabá-MT"));
            EXPECT_TRUE(d.R_endereco2->Enabled());
            if (postal) ui.robot.Click(d.R_endereco2);
            ui.robot.Click(d.b_confirmar);
        });
        EXPECT_EQ(form->ConsultaNovoCNPJ(51, kCliente), 0);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        const TXMLCadastro& x = form->XMLCadastro;
        EXPECT_EQ(x.Endereco, postal ? QStringLiteral("Rua Barão de Melgaço") : QStringLiteral("Avenida Getúlio Vargas, Sala 2"));
        EXPECT_EQ(x.Bairro, postal ? QStringLiteral("Porto") : QStringLiteral("Centro"));
        EXPECT_EQ(x.Cidade, QStringLiteral("Cuiabá"));
        // 1200 is the number in the registry's street. With the postal street it would give a
        // wrong address, so it is emptied for the user to fill in.
        EXPECT_EQ(x.Numero, postal ? QString() : QStringLiteral("1200"));
    }
    cep.Stop();
}

// The look-up sends the document server's credentials: its address is checked
// as the document centre checks it, and nothing is sent to one that would
// change where the request goes.
TEST_F(Sefaz, AnAddressThatWouldSendTheCredentialsElsewhereIsRefusedBeforeAnyRequest) {
    // A good answer is ready for every case, so a -1 can only come from the check of the address.
    Responde(kCliente, QStringLiteral("MT"), FakeRetConsCad("111", "ok", {FakeInfCad(kCliente, "1", "MT", "1", "A")}));
    const QString porta = QString::number(fake.Port());
    // In a URL, what stands before an @ is user information, so the first host would really lead
    // to the name after it. A question mark turns whatever is appended, port and path included,
    // into query text. The ports 0 and 65536 lie just outside the range 1 to 65535, and the last
    // case has a path hidden behind a valid port.
    const struct {
        QString host, porta, motivo;
    } casos[] = {
        {QStringLiteral("127.0.0.1@outro.example"), porta,
         QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): 127.0.0.1@outro.example")},
        {QStringLiteral("http://127.0.0.1/x?"), porta, QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): http://127.0.0.1/x?")},
        {QStringLiteral("127.0.0.1"), QStringLiteral("0"), QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): 0")},
        {QStringLiteral("127.0.0.1"), QStringLiteral("65536"), QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): 65536")},
        {QStringLiteral("127.0.0.1"), porta + QStringLiteral("/x"),
         QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): ") + porta + QStringLiteral("/x")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.host.toStdString() + " " + c.porta.toStdString());
        // Written here and not through Host, which fills in the server's port and could not store
        // a bad one.
        Run("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 51");
        Run(QStringLiteral("INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
                           "edoc_usuario) VALUES (51, '%1', '%2', 'G 1&x', 'ana')")
                .arg(c.host, c.porta));
        // Taken anew for each case; the same count after the call shows that the refusal came
        // before any request.
        const int antes = fake.RequestCount();
        EXPECT_EQ(Consulta(), -1);
        EXPECT_EQ(form->XMLCadastro.MotivoRetorno, c.motivo);
        EXPECT_EQ(fake.RequestCount(), antes);
    }
    // A good address still answers.
    Host(QStringLiteral("127.0.0.1"));
    // Shows that the account and the prepared answer were in order all along, and that a refusal
    // does not carry over to the next look-up.
    EXPECT_EQ(Consulta(), 0);
}
