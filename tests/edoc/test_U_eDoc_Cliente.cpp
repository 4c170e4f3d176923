// The centre's document-server client: settings and cookie, refused requests
// after a failed load, TLS, time-outs, error replies, consultation lines and
// tag lines; the password never reaches a text the user or a log sees.
#include "tests/edoc/EdocFixture.h"

#include <QFile>
#include <QTimer>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Lead-in shared by the refusals of a settings load. The specific message follows the \r, and both
// the message box and the exception of a later send are expected to carry the two parts joined.
const QString kErroCfg = QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r");

// Adds nothing to the fixture; it gives these tests their own suite name while the form, the fake
// server, the database and the dialog script come from EdocTest.
class Cliente : public EdocTest {};

} // namespace

// Starts from a good configuration, so the empty fields checked in the loop were cleared by the
// failing load and were not simply blank from the beginning.
TEST_F(Cliente, EachNullSettingInOrderShowsItsMessageAndNothingIsSentAfterwards) {
    Configura();
    struct {
        const char* coluna;  // null: the password setting
        const char* mensagem;
    } const casos[] = {
        {"edoc_host", "Atenção! Host não configurado!"},
        {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},
        {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {nullptr, "Atenção! Senha não configurada nesta instalação (Software\\Kaldo\\eDoc\\Senha, Empresa1)!"},
        {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    // Nulling from the last one backwards: each time the first missing one speaks.
    for (int i = 5; i >= 0; --i) {
        // Nothing is restored between rounds, so the gaps add up. At i = 3 the user, the password
        // and the delimiter are all missing and the message names the user, which proves the order
        // of the checks. The password has no column, so its round deletes the installation setting
        // instead.
        if (casos[i].coluna) Exec(std::string("UPDATE kaldo_nfe.parametros SET ") + casos[i].coluna + " = NULL");
        else DeleteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa1"));
        ui.ExpectMessageBox(kErroCfg + QString::fromUtf8(casos[i].mensagem), "Gerenciador e-Doc", IDOK)
            .WithFlags(MB_ICONERROR);
        Form()->configurarParametrosEDoc(Variant());
        // A failed load must leave no half-configured client: the address, the delimiter and the
        // cookie of the earlier good load are gone, so a later call can't go out with stale
        // values.
        EXPECT_TRUE(Form()->ServerURL.isEmpty()) << casos[i].coluna;
        EXPECT_TRUE(Form()->delimitador.isEmpty());
        EXPECT_TRUE(Form()->IdHTTP1->CustomHeaders.isEmpty());
    }
    // Forgets what was received while the form was being configured, so that the zero expected
    // below speaks for the refused call alone.
    fake.ClearRequests();
    try {
        Form()->requisitarGet("/DorivezOZUZud/nfe/status");
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below can't swallow it.
        FAIL() << "sent after a failed load";
    } catch (const Exception& e) {
        // The refused send repeats the text of the last failed load. The loop ended at i = 0,
        // hence the host message although six settings are missing by now.
        EXPECT_EQ(e.Message(), kErroCfg + "Atenção! Host não configurado!");
    }
    EXPECT_EQ(fake.RequestCount(), 0);
}

TEST_F(Cliente, Port8080AndTheCookieGoAsStoredAndReachTheServerByteForByte) {
    // Two stages: with the fixed port 8080 just the composed address and cookie are compared, then
    // the fake server's real port is stored and the same cookie is followed over the wire.
    AbreRomaneio();
    Exec("UPDATE kaldo_nfe.parametros SET edoc_porta = '8080'");
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_EQ(Form()->ServerURL, "http://127.0.0.1:8080");
    // Field order, separators and the closing semicolon are part of the expectation, since the
    // header is compared as one whole string. The CNPJ is the one used when the load receives a
    // null Variant.
    const QString cookie = "Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=ana&senha=" + kSenha + ";";
    EXPECT_EQ(Form()->IdHTTP1->CustomHeaders, QStringList{cookie});
    Form()->configurarParametrosEDoc(QStringLiteral("99888777000166"));
    // An explicit CNPJ replaces the default one in the cookie. The trailing & makes sure the value
    // ends there, and value(0) yields an empty string when there is no header, so the check fails
    // without reading past the list.
    EXPECT_TRUE(Form()->IdHTTP1->CustomHeaders.value(0).contains("cnpj=99888777000166&"));

    Exec("UPDATE kaldo_nfe.parametros SET edoc_porta = '" + std::to_string(fake.Port()) + "'");
    // Loading again with a null Variant drops the CNPJ 99888777000166 given above; otherwise the
    // cookie received by the server would differ from the one built at the start of the test.
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_EQ(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), FakeEdocServer::StatusReply("Homologação", "Normal"));
    const auto r = fake.LastRequest();
    // mid(8) removes the eight characters of "Cookie: ", because the server reports the value
    // without the header name.
    EXPECT_EQ(r.Header("Cookie"), cookie.mid(8).toUtf8());
    EXPECT_EQ(r.Header("Content-Encoding"), "UFT-8");
}

// The password is the company's own installation setting, read at each load:
// another company's does not serve, and an empty one is refused as a missing
// password always was.
TEST_F(Cliente, ThePasswordComesFromTheCompanysPrivateSetting) {
    // Three loads on the same form: setting absent, setting empty, setting filled. The form is not
    // rebuilt in between, so the last load passing shows that the password is read anew and that
    // earlier refusals leave nothing behind.
    AbreRomaneio();
    DeleteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa1"));
    // Company 2 now has a password while company 1 has none. A lookup that ignored the company
    // would find this one and the expected message box would not come.
    SenhaEDoc(2, QStringLiteral("da-outra"));
    ui.ExpectMessageBox(kErroCfg + "Atenção! Senha não configurada nesta instalação (Software\\Kaldo\\eDoc\\Senha, Empresa1)!",
                        "Gerenciador e-Doc", IDOK)
        .WithFlags(MB_ICONERROR);
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_TRUE(Form()->IdHTTP1->CustomHeaders.isEmpty());

    // An empty value gets a shorter message than an absent one: the absent case tells where the
    // setting belongs, while here the setting is already in its place.
    SenhaEDoc(1, QString());
    ui.ExpectMessageBox(kErroCfg + "Atenção! Senha não configurada!", "Gerenciador e-Doc", IDOK).WithFlags(MB_ICONERROR);
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_TRUE(Form()->IdHTTP1->CustomHeaders.isEmpty());

    SenhaEDoc(1, QStringLiteral("nova-senha"));
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_EQ(Form()->IdHTTP1->CustomHeaders,
              QStringList{"Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=ana&senha=nova-senha;"});
    // The settings file is private to its user.
    EXPECT_EQ(QFile::permissions(SettingsFileName()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Cliente, AControlCharacterInACookieValueIsRefusedWithTheSettingsMessage) {
    AbreRomaneio();
    // CR LF ends a header line, so this password placed raw in the cookie would turn its second
    // half into a header of its own. The load has to refuse the value before a header is built.
    SenhaEDoc(1, QStringLiteral("abc\r\nX-Injetado: 1"));
    ui.ExpectMessageBox(kErroCfg + "Atenção! Credenciais do eDoc com caracteres inválidos!", "Gerenciador e-Doc", IDOK);
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_TRUE(Form()->ServerURL.isEmpty());
}

TEST_F(Cliente, AHostOrPortThatIsNoAddressRefusesEverySendNamingTheSetting) {
    AbreRomaneio();
    const std::string porta = std::to_string(fake.Port());
    const struct {
        const char* host;
        const char* porta;   // nullptr: the fake's
        const char* mensagem;   // nullptr: accepted, with this URL host part
        const char* url;
    } casos[] = {
        {"127.0.0.1@evil.example", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): 127.0.0.1@evil.example", nullptr},
        {"evil.example/x?", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): evil.example/x?", nullptr},
        {"127.0.0.1:9", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): 127.0.0.1:9", nullptr},
        {"https://evil.example#", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): https://evil.example#", nullptr},
        {"ftp://127.0.0.1", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): ftp://127.0.0.1", nullptr},
        {"", nullptr, "Atenção! Host do eDoc inválido (EDOC_HOST): ", nullptr},
        {"127.0.0.1", "80/x", "Atenção! Porta do eDoc inválida (EDOC_PORTA): 80/x", nullptr},
        {"127.0.0.1", "0", "Atenção! Porta do eDoc inválida (EDOC_PORTA): 0", nullptr},
        {"HTTP://127.0.0.1", nullptr, nullptr, "http://127.0.0.1:"},
        {"edoc-servidor.interno", "8080", nullptr, "http://edoc-servidor.interno:8080"},
        {"::1", "8080", nullptr, "http://[::1]:8080"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.host);
        // Both columns are written for each row, so a bad port from one row can't leak into the
        // next. The values are pasted between quotes, so a new row must not contain an apostrophe.
        Exec(std::string("UPDATE kaldo_nfe.parametros SET edoc_host = '") + c.host + "', edoc_porta = '" +
             (c.porta ? c.porta : porta.c_str()) + "'");
        // Clears per row, which ties the zero count below to this row's refused send.
        fake.ClearRequests();
        if (c.mensagem) {
            ui.ExpectMessageBox(kErroCfg + QString::fromUtf8(c.mensagem), "Gerenciador e-Doc", IDOK);
            Form()->configurarParametrosEDoc(Variant());
            EXPECT_TRUE(Form()->ServerURL.isEmpty());
            // The message box alone would not prove that sending is blocked, so a request is tried
            // after it: it must throw and the fake server must see nothing.
            EXPECT_THROW(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), Exception);
            EXPECT_EQ(fake.RequestCount(), 0);
        } else {
            Form()->configurarParametrosEDoc(Variant());
            // A prefix is enough here because the fake's port differs from run to run; rows with a
            // fixed port give the address with 8080 included.
            EXPECT_TRUE(Form()->ServerURL.startsWith(QString::fromUtf8(c.url))) << Form()->ServerURL.toStdString();
        }
    }
    // The address the client accepts reaches the server.
    Exec("UPDATE kaldo_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '" + porta + "'");
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_EQ(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), FakeEdocServer::StatusReply("Homologação", "Normal"));
}

TEST_F(Cliente, HttpsUsesTheConfiguredCaRefusesAnUnknownOneAndNeverFallsBack) {
    // A second fake server speaks TLS with the test certificate. It runs beside the fixture's
    // plain one and counts its own requests, which the last check relies on.
    FakeEdocServer tls(KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    tls.AddEmpresa(Empresa());
    ASSERT_TRUE(tls.Start());
    Exec("UPDATE kaldo_nfe.parametros SET edoc_host = 'https://127.0.0.1', edoc_porta = '" + std::to_string(tls.Port()) + "'");
    // Written before the form is opened, so the client starts with the test authority's file. The
    // certificate of the fake would otherwise be unknown to it.
    Setting("ArquivoCA", KALDO_TLS_DIR "/ca.pem");
    AbreRomaneio();
    Form()->configurarParametrosEDoc(Variant());
    EXPECT_EQ(Form()->ServerURL, "https://127.0.0.1:" + QString::number(tls.Port()));
    EXPECT_EQ(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), FakeEdocServer::StatusReply("Homologação", "Normal"));

    TF_eDoc* semCa = nullptr;
    Setting("ArquivoCA", "");
    // A second form is built after the authority file is taken out of the settings. The steps that
    // follow bring it to the same state as the first one, so trust in the certificate is the
    // difference between the two calls.
    semCa = CreateForm<TF_eDoc>(nullptr);
    for (int i = 0; i < semCa->PageControl1->PageCount(); ++i)
        semCa->PageControl1->Pages(i)->SetTabVisible(semCa->PageControl1->Pages(i) == semCa->TabSheetRomaneio);
    semCa->PageControl1->SetActivePage(semCa->TabSheetRomaneio);
    semCa->Q_Romaneio->Open();
    semCa->configurarParametrosEDoc(Variant());
    EXPECT_THROW(semCa->requisitarGet("/DorivezOZUZud/nfe/status"), EIdTLSError);
    // The one request is the first form's successful call. A count of two would mean that the
    // second client had gone on after failing to verify the certificate.
    EXPECT_EQ(tls.RequestCount(), 1);
    // The form was created without an owner, so the test frees it itself.
    delete semCa;
}

TEST_F(Cliente, ASilentServerTimesOutWithTheShortSettingWhileATimerStillFires) {
    Setting("TimeoutRespostaMs", "300");
    Configura();
    EXPECT_EQ(Form()->IdHTTP1->ReadTimeout, 300);
    // The fault is set after Configura, so the requests made while the form opens are answered
    // normally and don't use up the short time-out.
    fake.SetFault(FakeEdocServer::Fault::Hold);
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    // The timer fires only if the event loop runs while the call waits. In 300 ms a 40 ms timer
    // can tick about seven times; asking for two leaves room for a slow machine and still fails if
    // the wait blocks the loop.
    t.start(40);
    EXPECT_THROW(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), EIdReadTimeout);
    EXPECT_GE(ticks, 2);
    // Lets go of the reply the server is holding, so that it isn't left waiting when the fixture
    // ends.
    fake.Release();
}

TEST_F(Cliente, ReplySizeAndTotalTimeAreInstallationSettingsWithBoundedDefaults) {
    // Unset: 64 MiB, and the whole request within the response time-out.
    TF_eDoc* padrao = CreateForm<TF_eDoc>(nullptr);
    // 64 x 1024 x 1024 is 67,108,864 bytes. This form has to be built before the two settings
    // below are written, or it would show their values instead of the defaults.
    EXPECT_EQ(padrao->IdHTTP1->MaxResponseSize, 64LL * 1024 * 1024);
    EXPECT_EQ(padrao->IdHTTP1->RequestTimeout, padrao->IdHTTP1->ReadTimeout);
    delete padrao;
    // The settings are read as given; the centre's own start-up requests run
    // under the generous total, so a loaded machine never decides them.
    Setting("TamanhoMaximoRespostaBytes", "100000");
    Setting("TimeoutTotalMs", "45000");
    Configura();
    EXPECT_EQ(Form()->IdHTTP1->RequestTimeout, 45000);
    EXPECT_EQ(Form()->IdHTTP1->MaxResponseSize, 100000);
    // A reply past the size is refused by its size, whatever the time it takes.
    fake.SetFault(FakeEdocServer::Fault::Huge);
    // The total allowed here is still 45 seconds, so the size limit of 100,000 bytes is what ends
    // the reply, and it has an exception type of its own.
    EXPECT_THROW(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), EIdReplyTooLarge);
    // A reply that keeps trickling (a byte every 50 ms, five seconds in all)
    // never finishes inside a total of 0.7 s: the bound ends it.
    Form()->IdHTTP1->RequestTimeout = 700;
    fake.SetFault(FakeEdocServer::Fault::Trickle);
    // Exceeding the total raises the same EIdReadTimeout as a silent server, so a caller handles
    // both in one place.
    EXPECT_THROW(Form()->requisitarGet("/DorivezOZUZud/nfe/status"), EIdReadTimeout);
}

TEST_F(Cliente, ValidaExceptionCutsAfterTheFirstDelimiter) {
    // The message is what follows the first delimiter, with the remaining delimiters turned into
    // spaces. "Erro|EXCEPTION|x" loses "Erro|" and gives "EXCEPTION x". With "#@" as delimiter a
    // plain | is ordinary text and stays. The marker is found in either case and need not come
    // first.
    struct {
        const char* delimitador;
        const char* retorno;
        const char* mensagem;   // nullptr: no error
    } const casos[] = {
        {"|", "EXCEPTION|ClasseErro|Falhou", "ClasseErro Falhou"},
        {"|", "Erro|EXCEPTION|x", "EXCEPTION x"},
        {"|", "exception|EspdManNFeHandleNotFoundException|Nota não encontrada",
         "EspdManNFeHandleNotFoundException Nota não encontrada"},
        {"#@", "EXCEPTION#@Classe#@texto com | barra", "Classe texto com | barra"},
        {"|", "OK|tudo certo", nullptr},
    };
    for (const auto& c : casos) {
        Form()->delimitador = QString::fromUtf8(c.delimitador);
        // The variant that doesn't throw has to agree with the throwing one on what counts as an
        // error, so both are run on the same reply.
        EXPECT_EQ(Form()->validaExceptionSemRetornarExcecao(QString::fromUtf8(c.retorno)), c.mensagem != nullptr);
        try {
            Form()->validaException(QString::fromUtf8(c.retorno));
            // Reached when validaException returned normally, which is right just for the row
            // without a message.
            EXPECT_EQ(c.mensagem, nullptr) << c.retorno;
        } catch (const Exception& e) {
            // Stops at an unexpected exception before the null message is compared as text.
            ASSERT_NE(c.mensagem, nullptr) << c.retorno;
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

namespace {

// A consultation line: protocol, key, code, motive, situation, e-mail flag,
// recipients, cancel date, authorisation date, number, series, then the rest.
QString Linha(const QString& chave, const QString& codigo, const QString& motivo, const QString& situacao,
              const QString& resto = QString()) {
    // Eleven fields joined by |, so a caller that adds more must start resto with its own
    // separator. Number 1201 and series 1 are the same in each line.
    return QStringList{"135260000000001", chave, codigo, motivo, situacao, "S", "a@b.c", "", "16/12/2026 10:00:00",
                       "1201", "1"}
               .join('|') +
           resto;
}

QString Chave(const QString& modelo, const QString& forma) {
    // Starts from 44 ones and overwrites in place: the model at digits 21 and 22, the form of
    // emission at digit 35. The length stays 44 only with a two-character model and a
    // one-character form. The check digit is not computed; it remains 1.
    QString k = QString(44, '1');
    k.replace(20, 2, modelo);
    k.replace(34, 1, forma);
    return k;
}

} // namespace

TEST_F(Cliente, ConsultationLinesMapToTheirSituationLetters) {
    AbreRomaneio();
    Form()->delimitador = "|";
    const QString k55 = Chave("55", "1"), epec = Chave("55", "4"), k57 = Chave("57", "4");
    // Situation, code, motive and key decide together. A duplicate (204) stays pending as P
    // whatever its case or accents. A schema failure (225) gives D, but P for a model 55 key with
    // form 4; the model 57 key with form 4 still gives D. RECEBIDA with motive "Autorizado"
    // becomes P, while with "Lote recebido" it passes through unmapped.
    struct {
        QString linha;
        const char* situacao;
        bool epec;
    } const casos[] = {
        {Linha(k55, "204", "Rejeicao: Duplicidade de NF-e", "REJEITADA"), "P", false},
        {Linha(k55, "204", "rejeição: duplicidade", "Rejeitada"), "P", false},
        {Linha(k55, "225", "Falha no Schema XML", "REJEITADA"), "D", false},
        {Linha(epec, "225", "Falha no Schema XML", "REJEITADA"), "P", true},
        {Linha(k57, "225", "Falha no Schema XML", "REJEITADA"), "D", false},
        {Linha(k55, "100", "Autorizado o uso da NF-e", "AUTORIZADA"), "A", false},
        {Linha(k55, "105", "Lote em processamento", "AUTORIZADA"), "P", false},
        {Linha(k55, "103", "Lote recebido", "RECEBIDA"), "RECEBIDA", false},
        {Linha(k55, "103", "Autorizado", "RECEBIDA"), "P", false},
        {Linha(k55, "102", "Inutilizacao homologada", "INUTILIZADA"), "D", false},
        {Linha(k55, "102", "Autorizado anteriormente", "INUTILIZADA"), "INUTILIZADA", false},
        {Linha(k55, "101", "Cancelamento homologado", "CANCELADA"), "C", false},
        {Linha(k55, "302", "Uso denegado", "DENEGADA"), "G", false},
        {Linha(k55, "611", "Data de emissao posterior a data/hora de recebimento", "REJEITADA"), "D", false},
        {Linha(k55, "999", "documento enviado", "ENVIADA") + "| EPEC |", "ENVIADA", true},
    };
    for (const auto& c : casos) {
        // A new record per row, so a letter or EPEC flag left by the previous line can't satisfy
        // this one.
        TRetornoManager r;
        Form()->lerRetornoConsulta(c.linha, r, 42);
        EXPECT_EQ(r.situacao, c.situacao) << c.linha.toStdString();
        EXPECT_EQ(r.EPEC, c.epec) << c.linha.toStdString();
        EXPECT_EQ(r.id_documento, 42);
    }
    TRetornoManager r;
    // The extra text supplies field 12, the cancellation protocol, and field 13, the recipient's
    // XML. Of the latter, what stands before <nfeProc> and after its closing tag is cut off, so
    // padding and trailing text don't reach the record.
    Form()->lerRetornoConsulta(Linha(k55, "100", "Autorizado", "AUTORIZADA", "|1352600|XXXXXXXXX<nfeProc>x</nfeProc>lixo"), r, 1);
    EXPECT_EQ(r.protocoloCancelamento, "1352600");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc>x</nfeProc>");
    EXPECT_EQ(r.digitoChaveAcesso, "1");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(r.serie_documento, "1");

    try {
        // Three fields instead of at least eleven: the reader must raise its own error and not
        // index past the end.
        Form()->lerRetornoConsulta("135|" + k55 + "|100", r, 1);
        FAIL() << "a short line was read";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r"));
    }
}

TEST_F(Cliente, ContingencyOverridesAndTheEpecWait) {
    AbreRomaneio();
    Form()->delimitador = "|";
    const QString k55 = Chave("55", "1"), epec = Chave("55", "4");
    // With the flag false and the line handed in, the reader works on that text. The mode then
    // overrides what the line says: under CONTINGENCIA code 1 is replaced by 999, and in the four
    // rows the letter becomes P with a motive naming the contingency.
    struct {
        const char* modo;
        QString linha;
        const char* codigo;
        const char* motivo;
    } const casos[] = {
        {"FS-DA", Linha(k55, "999", "Registrada", "REGISTRADA"), "999", "NFe emitida em Contingência FS-DA"},
        {"CONTINGENCIA", Linha(k55, "1", "x", "REGISTRADA"), "999", "MDFe emitido em Contingência"},
        {"DPEC", Linha(k55, "124", "DPEC recebido", "RECEBIDA"), "124", "NFe emitida em Contingência DPEC"},
        {"EPEC", Linha(epec, "124", "EPEC enviado", "ENVIADA"), "124", "NFe emitida em Contingência EPEC"},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        Form()->lerRetornoDocumento(7, QString(), r, false, c.modo, c.linha);
        EXPECT_EQ(r.codigoRetorno, c.codigo) << c.modo;
        EXPECT_EQ(r.situacao, "P") << c.modo;
        EXPECT_EQ(r.descricaoSituacao, "Processamento");
        EXPECT_EQ(r.descricaoRetorno, c.motivo);
        EXPECT_EQ(r.descricaoFormaEmissao, c.modo);
        EXPECT_EQ(r.id_documento, 7);
    }
    TRetornoManager r;
    // Same EPEC key but mode Normal: rejection 468 keeps its code and motive, and the advice to
    // wait is appended after a \r.
    Form()->lerRetornoDocumento(7, QString(), r, false, "Normal", Linha(epec, "468", "Rejeicao: EPEC", "REJEITADA"));
    EXPECT_EQ(r.descricaoRetorno,
              "Rejeicao: EPEC\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
              "Trasmissão da NFe Novamente.");
    EXPECT_EQ(r.codigoRetorno, "468");
    // FS-DA needs 999 as well as REGISTRADA.
    Form()->lerRetornoDocumento(7, QString(), r, false, "FS-DA", Linha(k55, "100", "Registrada", "REGISTRADA"));
    // REGISTRADA with code 100 misses one of the two conditions, so the situation passes through
    // unmapped even though the mode is FS-DA.
    EXPECT_EQ(r.situacao, "REGISTRADA");
}

// A fresh consultation by key asks the server of the active tab's document kind.
TEST_F(Cliente, AConsultationByKeyAsksTheActiveTabsKind) {
    Configura();
    TF_eDoc* f = Form();
    // One model 57 key serves both rows, so the change of path can come from the active tab alone
    // and not from the key.
    const QString chave = Chave("57", "1");
    struct {
        TTabSheet* aba;
        const char* caminho;
    } const casos[] = {
        {f->TabSheetCTe, "/DorivezOZUZud/cte/consulta"},
        {f->TabSheetNFe, "/DorivezOZUZud/nfe/consulta"},
    };
    for (const auto& c : casos) {
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == c.aba);
        f->PageControl1->SetActivePage(c.aba);
        fake.ClearRequests();
        TRetornoManager r;
        // The flag is true and no line is given, so the reader has to fetch the reply itself; this
        // is the opposite of the contingency test.
        f->lerRetornoDocumento(9, chave, r, true, "Normal", QString());
        // ASSERT ends the test when nothing arrived, because first() on an empty list is not
        // allowed.
        ASSERT_GE(fake.RequestCount(), 1) << c.caminho;
        EXPECT_EQ(fake.Requests().first().path.toStdString(), c.caminho);
        EXPECT_EQ(r.id_documento, 9);
    }
}

TEST_F(Cliente, TagLinesSkipNullsAndTheLastColumnAndJoinLines) {
    // The last column is the row's id and gives no tag, so a query with nothing else gives no
    // lines. PostgreSQL folds the unquoted serie_B07 to lower case and the tag comes out as
    // SERIE_B07, while quoted names keep their spelling. A line break with the blanks around it
    // shrinks to one space.
    struct {
        const char* sql;
        QStringList linhas;
    } const casos[] = {
        {"SELECT 'A1' \"ID_A03\", CAST(NULL AS text) \"tpNF_B11\", 5 id_nota", {"ID_A03=A1"}},
        {"SELECT 5 id_nota", {}},
        {"SELECT E'primeira\\n   segunda  ' \"xObs_Z03\", 'x' serie_B07, 1 id_nota", {"xObs_Z03=primeira segunda", "SERIE_B07=x"}},
        {"SELECT ' 10 ' \"nItem_H02\", 'P1' \"cProd_I02\", 9 id_item", {"nItem_H02=10", "cProd_I02=P1"}},
    };
    for (const auto& c : casos) {
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(QString::fromUtf8(c.sql));
        q.Open();
        // The list already holds a line, which shows that tags are appended and the caller's
        // header is kept.
        QStringList linhas{"INCLUIR"};
        Form()->gerarTagsRegistro(linhas, &q);
        EXPECT_EQ(linhas, QStringList{"INCLUIR"} + c.linhas) << c.sql;
    }
}

TEST_F(Cliente, ThePasswordNeverReachesADialogALogOrAnExceptionText) {
    Configura();
    QStringList textos;
    // Server down, an error reply, a refused control character, a failed load.
    fake.SetFault(FakeEdocServer::Fault::Http500);
    try {
        Form()->requisitarGet("/DorivezOZUZud/nfe/status");
    } catch (const Exception& e) {
        textos << e.Message();
    }
    fake.SetFault(FakeEdocServer::Fault::None);
    // The fault is lifted before the server stops, so the next call meets a refused connection and
    // gives a different text from the error reply.
    fake.Stop();
    try {
        Form()->requisitarGet("/DorivezOZUZud/nfe/status");
    } catch (const Exception& e) {
        textos << e.Message();
    }
    Form()->consultarStatusServicoFacade();
    // A tab is a control character too. The group shares the cookie with the password, so this
    // refusal arises where the password is at hand and could slip into the message.
    Exec("UPDATE kaldo_nfe.parametros SET edoc_grupo = E'G\\t1'");
    ui.ExpectMessageBox(kErroCfg + "Atenção! Credenciais do eDoc com caracteres inválidos!", "Gerenciador e-Doc", IDOK);
    Form()->configurarParametrosEDoc(Variant());
    // Gathers what was written to the progress box and shown in dialogs, next to the two exception
    // texts.
    textos << Form()->RichProgresso->Lines()->Text() << ui.TranscriptLines();
    // Guards against a loop that passes because there was hardly a text to search.
    ASSERT_GE(textos.size(), 3);
    for (const QString& t : textos) {
        EXPECT_FALSE(t.contains(kSenha)) << t.toStdString();
        EXPECT_FALSE(t.contains("s3cr")) << t.toStdString();
    }
}
