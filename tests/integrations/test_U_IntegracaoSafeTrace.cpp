// The traceability library call: loaded from the host folder by absolute
// path, the texts in Windows-1252 both ways, the scripted answers, and the
// missing library or entry point.
#include "integrations/U_IntegracaoSafeTrace.h"

#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/ui/TestUi.h"
#include "tests/support/DbFixture.h"
#include "platform/sys/DynLib.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

class SafeTraceDll : public ::testing::Test {
protected:
    // The log file is only named here, not created. It comes into being when the library records a
    // call, so a missing log later counts as no call made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetHostFolder(dir.path());
        log = dir.filePath("chamadas.log");
        qputenv("KALDO_SAFETRACE_LOG", QFile::encodeName(log));
        qunsetenv("KALDO_SAFETRACE_RESPOSTAS");
    }
    void TearDown() override {
        SetHostFolder(QString());
        qunsetenv("KALDO_SAFETRACE_LOG");
        qunsetenv("KALDO_SAFETRACE_RESPOSTAS");
    }
    // The copy always lands under the one file name the call looks for. QFile::copy refuses to
    // overwrite, so a test that installs a second file must remove the first. The ASSERT leaves
    // only this helper, not the test that called it.
    void Instala(const char* biblioteca) {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(biblioteca), dir.filePath("DLLSafeTrace.so")));
    }
    // The calls as the library recorded them, each field decoded from Windows-1252.
    std::vector<QStringList> Chamadas() {
        QFile f(log);
        std::vector<QStringList> r;
        // No log yet gives an empty list, which a test can check directly as proof that nothing
        // was called.
        if (!f.open(QIODevice::ReadOnly)) return r;
        // Byte 0x1e ends a record, so the split leaves an empty piece after the last one; the
        // check below skips it.
        for (const QByteArray& c : f.readAll().split('\x1e')) {
            if (c.isEmpty()) continue;
            QStringList campos;
            for (const QByteArray& campo : c.split('\x1f')) campos << FromWindows1252(campo);
            // Each field is ended, not separated, by 0x1f: "a", 0x1f, "b", 0x1f splits into "a",
            // "b" and an empty piece, and that last one is dropped here.
            campos.removeLast();
            r.push_back(campos);
        }
        return r;
    }
    // Runs the call and hands back the exception's message, or "(nada)" when nothing was thrown,
    // so a call that wrongly succeeds fails the text comparison. Exceptions not derived from
    // Exception pass through to the test framework.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(nada)");
    }

    // Deleted with its contents when the fixture is destroyed, which is after TearDown has already
    // taken it off as host folder.
    QTemporaryDir dir;
    QString log;
};

TEST_F(SafeTraceDll, EachCallGoesToTheLibraryInWindows1252AndTheScriptedAnswersComeBackInOrder) {
    Instala(KALDO_FAKE_SAFETRACE);
    // Answers are separated by "|" and consumed one per call. They are stored as Windows-1252
    // because the library's replies are decoded from that code page.
    qputenv("KALDO_SAFETRACE_RESPOSTAS", ToWindows1252("Recebido ação|falha de estrutura|FALHA geral"));
    const QString doc = QStringLiteral("<?xml version=\"1.0\"?><pedido><nomeProduto>Coxão Mole</nomeProduto></pedido>");
    EXPECT_EQ(ChamaDLLSafeTrace("https://st.example/ws", doc, "usuário", "s3nh@"), "Recebido ação");
    // A reply that reports a failure is still an ordinary return value; the call does not turn it
    // into an exception.
    EXPECT_EQ(ChamaDLLSafeTrace("https://st.example/ws", doc, "u", "p"), "falha de estrutura");
    EXPECT_EQ(ChamaDLLSafeTrace("https://st.example/ws", doc, "u", "p"), "FALHA geral");
    EXPECT_EQ(ChamaDLLSafeTrace("https://st.example/ws", doc, "u", "p"), "OK");   // past the script
    const auto c = Chamadas();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], (QStringList{"https://st.example/ws", doc, "usuário", "s3nh@"}));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In Windows-1252 "ã" is the single byte E3, where UTF-8 would have C3 A3. The raw log is
    // searched because Chamadas() has already decoded its fields.
    EXPECT_TRUE(f.readAll().contains("Cox\xe3o Mole"));   // the 8-bit code page on the wire, not UTF-8
}

TEST_F(SafeTraceDll, AMissingLibraryAnUnloadableOneAndOneWithoutTheEntryPoint) {
    EXPECT_EQ(Erro([] { ChamaDLLSafeTrace("u", "x", "u", "p"); }),
              "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    {
        // The inner block closes the file, so its bytes are on disk before the load is tried.
        QFile lixo(dir.filePath("DLLSafeTrace.so"));
        ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
        lixo.write("not a library");
    }
    const QString texto = Erro([] { ChamaDLLSafeTrace("u", "x", "u", "p"); });
    EXPECT_TRUE(texto.contains(dir.filePath("DLLSafeTrace.so"))) << texto.toStdString();   // the system's own text
    // A load failure keeps the loader's message and does not get the prefix used when the entry
    // point is missing.
    EXPECT_FALSE(texto.startsWith("Falha na comunicação")) << texto.toStdString();
    // Clears the path for the next copy, which would fail on an existing file.
    ASSERT_TRUE(QFile::remove(dir.filePath("DLLSafeTrace.so")));
    Instala(KALDO_FAKE_SAFETRACE_SEM_ENTRADA);
    const QString semEntrada = Erro([] { ChamaDLLSafeTrace("u", "x", "u", "p"); });
    EXPECT_TRUE(semEntrada.startsWith("Falha na comunicação com o WebService Safe Trace ")) << semEntrada.toStdString();
    EXPECT_TRUE(semEntrada.contains("envioXML")) << semEntrada.toStdString();
    // None of the three failures got as far as the library's logging.
    EXPECT_TRUE(Chamadas().empty());
}

TEST(DynLibrary, OnlyAnAbsolutePathIsLoaded) {
    // A bare name would be looked up through the library search path.
    EXPECT_THROW(TDynLibrary("DLLSafeTrace.so"), EOSError);
    // A path with a slash skips the search path but still depends on the current directory, so it
    // is refused too.
    EXPECT_THROW(TDynLibrary("./DLLSafeTrace.so"), EOSError);
}

class SafeTraceSituacao : public kaldo::test::DbTest {
protected:
    // The base fixture goes first, since Run needs what it sets up. The single row left has no
    // send date or user, which lets a test see whether a call filled them in.
    void SetUp() override {
        DbTest::SetUp();
        for (const char* t : {"kaldo_ven.safetrace", "kaldo.notificacao", "kaldo.auto_texto", "kaldo.processo_notificacao"})
            Run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Run("INSERT INTO kaldo_ven.safetrace (id_safetrace, sequencial_romaneio, situacao, enviado_manual) "
            "VALUES (7, 50100, 'E', 0)");
    }
    // Reads the first field of the first row through the test's own connection, so it sees
    // uncommitted changes that OtherSessionValue does not.
    QString Value(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->Fields()[0]->AsString();
    }
    vcl::test::TestUi ui;
};

TEST_F(SafeTraceSituacao, TheSituationChangesWithoutACommitAndOnlyASendRenewsTheSendColumns) {
    db->StartTransaction();
    AtualizaSituacaoSafeTrace("P", 50100);
    EXPECT_EQ(Value("SELECT situacao || coalesce(usuario_envio, '-') FROM kaldo_ven.safetrace"), "P-");
    EXPECT_EQ(OtherSessionValue("SELECT situacao FROM kaldo_ven.safetrace"), "E");   // not committed
    AtualizaSituacaoSafeTrace("E", 50100);
    EXPECT_EQ(Value("SELECT situacao || (usuario_envio = upper(session_user))::text || (data_envio IS NOT NULL)::text "
                    "FROM kaldo_ven.safetrace"),
              "Etruetrue");
    // Emptied again so that the date found after the next call can only come from that call.
    Run("UPDATE kaldo_ven.safetrace SET data_envio = NULL, usuario_envio = NULL");
    AtualizaEnvioSafeTrace("P", 50100);   // the send's columns in any case
    EXPECT_EQ(Value("SELECT situacao || (data_envio IS NOT NULL)::text FROM kaldo_ven.safetrace"), "Ptrue");
    AtualizaEnvioSafeTrace("E", 50999);   // a loading without a row stays without one
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace"), "1");
    db->Rollback();
}

TEST_F(SafeTraceSituacao, TheNoticeFromItsTemplateOrTheDefaultTextCommitted) {
    // No template 999 exists, so the default text is used with process 0 and no sender. The key 7
    // is the id_safetrace of the row for loading 50100.
    GeraNotificacaoFalhaSafeTrace("rastreio@kaldo.com.br", "FALHA estrutura", 3, 999, 50100);
    EXPECT_EQ(OtherSessionValue("SELECT id_processo_notificacao || '|' || coalesce(remetente, '') || '|' || destinatario "
                                "|| '|' || assunto || '|' || mensagem || '|' || tabela || '|' || chave || '|' || "
                                "codigo_empresa || '|' || enviado || '|' || tipo || '|' || (data_criacao = current_date) "
                                "FROM kaldo.notificacao"),
              "0||rastreio@kaldo.com.br|Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de Integração "
              "Safe Trace para o romanenio 50100.FALHA estrutura|KALDO_VEN.SAFETRACE|7|3|0|E|true");
    // The first notice was committed, so it has to be deleted for the next query to find one row.
    Run("DELETE FROM kaldo.notificacao");
    Run("INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, remetente_default) VALUES (4, 'st@kaldo.com.br')");
    Run("INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
        "VALUES (40, 4, 'Rastreio', 'Romaneio <sequencial_romaneio>: ')");
    // The tag is replaced whatever its case, and in the passed text as well as in the template:
    // both become 50200. That loading has no safetrace row, so the key is 0.
    GeraNotificacaoFalhaSafeTrace("rastreio@kaldo.com.br", "falha <SEQUENCIAL_ROMANEIO>", 3, 40, 50200);
    EXPECT_EQ(OtherSessionValue("SELECT id_processo_notificacao || '|' || remetente || '|' || assunto || '|' || mensagem "
                                "|| '|' || chave FROM kaldo.notificacao"),
              "4|st@kaldo.com.br|Rastreio|Romaneio 50200: falha 50200|0");
}

TEST_F(SafeTraceSituacao, TheNoticeCommitsTheCallersTransactionWithTheFailedSituation) {
    db->StartTransaction();
    AtualizaSituacaoSafeTrace("P", 50100);
    GeraNotificacaoFalhaSafeTrace("rastreio@kaldo.com.br", "FALHA estrutura", 3, 999, 50100);
    EXPECT_TRUE(db->InTransaction());   // the caller's transaction goes on
    // Undoes nothing from before the notice: the situation "P" and the notice itself were
    // committed together, as the other session confirms.
    db->Rollback();
    EXPECT_EQ(OtherSessionValue("SELECT situacao FROM kaldo_ven.safetrace"), "P");
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao"), "1");
}

TEST_F(SafeTraceSituacao, ANoticeThatCannotBeWrittenShowsItsError) {
    // The trigger makes the insert fail with a known text, which must then appear at the end of
    // the message shown.
    Run("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'sem aviso'; END $$");
    Run("CREATE TRIGGER recusa BEFORE INSERT ON kaldo.notificacao FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    ui.ExpectMessage(mtError, "Erro ao gerar Notificação. Erro: sem aviso");
    GeraNotificacaoFalhaSafeTrace("rastreio@kaldo.com.br", "x", 3, 0, 50100);
    EXPECT_FALSE(db->InTransaction());
    // Left in place, the trigger would refuse every later insert into this table.
    Run("DROP TRIGGER recusa ON kaldo.notificacao");
}

TEST(SafeTraceXml, TheOrdersDocumentAndTheLoadingsWithTheWrapperCut) {
    pedido p;
    p.numeroPedido = "8101";
    p.emailRetorno = "qualidade@frigorifico.example";
    p.sifFrigorifico = "1234";
    p.siglaWebService = "SAFETRACE";
    entrada e;
    e.numeroPedido = "77";
    e.qtdeDentes = 4;
    // The weight is text and is written exactly as given, with no number formatting.
    e.pesoCarcacaQuente = "1,250.500";
    e.cnpjFrigorifico = QString("01234567000189").toLongLong();   // the leading zero goes
    e.CAR = "MT-5107<&>";
    p.entradas.push_back(e);
    caixa c;
    c.numeroPedido = "8101";
    c.codigoProduto = 7891234567895;
    c.nomeProduto = "Picanha";
    c.loteDesossa_.inter = "2026-12-01 UTC";
    p.caixas.push_back(c);
    const QString doc = GeraXMLSafeTrace(p);
    // Unset texts become empty elements, while unset numeric registrations are written as 0.
    // Elements keep a fixed order, and the reserved characters in CAR are escaped.
    EXPECT_EQ(doc,
              "<?xml version=\"1.0\"?><pedido><tipoProteina/><numeroPedido>8101</numeroPedido>"
              "<emailRetorno>qualidade@frigorifico.example</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
              "<siglaWebService>SAFETRACE</siglaWebService><entradas><entrada><codigoArquivo>1</codigoArquivo>"
              "<numeroPedido>77</numeroPedido><dataAbate/><loteAbate/><sequencialAbateLote/><sexo/><idBanda/>"
              "<qtdeDentes>4</qtdeDentes><acabamento/><pesoCarcacaQuente>1,250.500</pesoCarcacaQuente><dataDesossa/>"
              "<loteDesossa/><nomeQuarto/><sifFrigorifico/><razaosocialFrigorifico/>"
              "<cnpjFrigorifico>1234567000189</cnpjFrigorifico><ufFrigorifico/><municipioFrigorifico/>"
              "<nomePropriedade/><razaoSocialPropriedade/><cnpjPropriedade>0</cnpjPropriedade><ufPropriedade/>"
              "<municipioPropriedade/><nirfPropriedade/><latitudePropriedade/><longitudePropriedade/>"
              "<CAR>MT-5107&lt;&amp;&gt;</CAR><codPropriedade/><nfPropriedade/><GTA/><sifDesossa/></entrada></entradas>"
              "<caixas><caixa><codigoArquivo>2</codigoArquivo><numeroPedido>8101</numeroPedido>"
              "<codigoProduto>7891234567895</codigoProduto><nomeProduto>Picanha</nomeProduto><pesoLiquidoProduto/>"
              "<idCaixa/><dataDesossa/><loteDesossa><inter>2026-12-01 UTC</inter></loteDesossa><sifFrigorifico/>"
              "<numeroNota/><palete/><cnpjDestino>0</cnpjDestino></caixa></caixas></pedido>");
    romaneio r;
    // The second order is left at its defaults to show that empty lists still produce their
    // elements.
    r.pedidos = {p, pedido{}};
    const QString lote = GeraXMLSafeTrace(r);
    // The XML declaration appears once, before the outer element, and not again for each order.
    EXPECT_TRUE(lote.startsWith("<?xml version=\"1.0\"?><pedidos><pedido><tipoProteina/>")) << lote.toStdString();
    EXPECT_TRUE(lote.endsWith("</pedido><pedido><tipoProteina/><numeroPedido/><emailRetorno/><sifFrigorifico/>"
                              "<siglaWebService/><entradas/><caixas/></pedido></pedidos>"))
        << lote.toStdString();
}

} // namespace
