// The boleto e-mail: the queued notification with its tags and attachment,
// the addresses, the company switch, the missing settings and addresses, and
// the run's resend.
#include "tests/edoc/BoletoFixture.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ComCtrls.h"

#include <QRegularExpression>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

// Each test starts from one invoice, 35101 with number 900, carrying two titles, 35201 and 35202.
// The second title shows what happens to a later title of the same invoice once the first has been
// handled.
class Notificacao : public BoletoTest {
protected:
    void SetUp() override {
        BoletoTest::SetUp();
        Nota(35101, 900);
        Titulo(35201, 35101, 100);
        Titulo(35202, 35101, 100);
    }
    // Accepts both kinds of line end and drops empty pieces, so an empty log gives an empty list
    // and a final line break adds no entry. It needs centro to exist.
    QStringList Log() {
        return centro->RichProgresso->Lines()->Text().split(QRegularExpression(QStringLiteral("\r?\n")),
                                                            Qt::SkipEmptyParts);
    }
};

TEST_F(Notificacao, TheRowCarriesTheTemplateWithItsTagsAndTheStoredBoletoAttached) {
    EnviaEmail("cobranca@kaldo.example", {"fin@bomcorte.example", "contas@bomcorte.example"});
    Armazenado(35201, "Boleto35201.pdf", "%PDF-boleto");
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
    // The columns are joined into one string so a single comparison covers the row. concat_ws
    // leaves out nulls, so an unexpected null shortens the string and fails the test. The last
    // column is a comparison, hence the final "t".
    EXPECT_EQ(Valor("SELECT concat_ws('|', tipo, remetente, destinatario, assunto, enviado, tabela, chave, codigo_empresa, "
                    "id_processo_notificacao, usuario_criacao = upper(session_user)) FROM kaldo.notificacao"),
              "E|cobranca@kaldo.example|fin@bomcorte.example;contas@bomcorte.example|Boleto Frigorífico Kaldo Ltda NF "
              "900|0|KALDO_FIN.TITULO_RECEBER|35201|1|36001|t");
    EXPECT_EQ(Valor("SELECT mensagem FROM kaldo.notificacao"),
              "Prezado Açougue Bom Corte Ltda, vence em 15/01/2027. Anexo: Boleto35201.pdf. Fim");
    // The join shows that the attachment hangs on the queued notification, and convert_from turns
    // its bytes back into comparable text.
    EXPECT_EQ(Valor("SELECT concat_ws('|', a.nome_arquivo, convert_from(a.anexo, 'UTF8')) FROM kaldo.notificacao_anexo a "
                    "JOIN kaldo.notificacao n ON n.id_notificacao = a.id_notificacao"),
              "Boleto35201.pdf|%PDF-boleto");

    // No stored boleto: no attachment, and the tag stays in the text.
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35202, QString(), true));
    EXPECT_EQ(Valor("SELECT mensagem FROM kaldo.notificacao WHERE chave = '35202'"),
              "Prezado Açougue Bom Corte Ltda, vence em 15/01/2027. Anexo: <LISTA_ANEXO>. Fim");
    EXPECT_EQ(Conta("kaldo.notificacao_anexo"), 1);
}

TEST_F(Notificacao, NothingIsReadWhenNotSendingAndACompanySwitchedOffGivesTrue) {
    EnviaEmail();
    // Form() is called once before the count is taken, so that whatever creating the form reads is
    // not counted against the call under test.
    Form();
    const long long antes = DatabaseRoundTrips();
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, false));
    EXPECT_EQ(DatabaseRoundTrips(), antes);
    // Here sending is asked for but the company has it switched off. The result is still true, so
    // true does not mean that a mail was queued.
    Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = 0");
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
    EXPECT_EQ(Conta("kaldo.notificacao"), 0);
}

TEST_F(Notificacao, WithoutTheSettingsRowTheCentreLogsTheTitleScreensRaiseOthersWarn) {
    EnviaEmail();
    Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 35001");   // no e-mail data row
    const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
    ui.ExpectMessage(mtWarning, texto);
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
    Form()->ImpressaoBoletoPelaTelaTituloReceber = true;
    // A try block is used instead of a throw assertion because the text matters too: the exception
    // carries the same sentence with "ATENÇÃO! " in front.
    try {
        Form()->GerarNotificacaoEnvioBoleto(35201, true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ATENÇÃO! ") + texto);
    }
    // With the centre present the same sentence goes to its log as a single line, without the
    // prefix, and the call gives true.
    Centro(false, false, false);
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
    EXPECT_EQ(Log(), QStringList{texto});
    EXPECT_EQ(Conta("kaldo.notificacao"), 0);
}

TEST_F(Notificacao, AMissingSenderOrRecipientIsLoggedOnceNamingTheNFe) {
    // Each case pairs a sender and a choice of recipients with the exact log lines expected. The
    // third case lacks both, and both lines must appear: the check does not stop at the first gap.
    struct Caso {
        const char* remetente;
        bool comEmail;
        QStringList linhas;
    } casos[] = {
        {"", true, {"É necessário informar o email do remetente(Processo Notificação 1) para a NFe 4711 série 2"}},
        {"cobranca@kaldo.example", false,
         {"É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe 4711 série 2"}},
        {"", false,
         {"É necessário informar o email do remetente(Processo Notificação 1) para a NFe 4711 série 2",
          "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe 4711 série 2"}},
    };
    // Ties the invoice to NF-e 36501, which is where the 4711 and the series 2 in the messages
    // come from; the invoice's own number, 900, is not used there.
    Exec("UPDATE kaldo_mat.nota_saida SET situacao = 'I', id_nota_fiscal = 36501");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, serie) VALUES "
         "(36501, 1, 'A', 4711, '2')");
    for (const Caso& c : casos) {
        if (c.comEmail) EnviaEmail(c.remetente);
        else EnviaEmail(c.remetente, {});
        // Form and centre are rebuilt for each case, so it starts with an empty log and nothing
        // reported yet. The pointers are cleared so that no freed object is reached through them.
        delete form;
        form = nullptr;
        delete centro;
        centro = nullptr;
        Centro(false, false, false);
        // Only the first title reports the gap and gives false. The second has the same gap but
        // gives true, so a caller cannot rely on the result of a later title alone.
        EXPECT_FALSE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
        EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35202, true));   // later titles: silent
        EXPECT_EQ(Log(), c.linhas);
        EXPECT_EQ(Conta("kaldo.notificacao"), 0);
    }
    // Without an authorised NF-e the number and series are empty; without the centre all is silent.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'C'");
    delete form;
    form = nullptr;
    delete centro;
    centro = nullptr;
    Centro(false, false, false);
    EnviaEmail("");
    EXPECT_FALSE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
    // The two spaces after "NFe" and the one at the end are what remains around the empty number
    // and series.
    EXPECT_EQ(Log(), QStringList{"É necessário informar o email do remetente(Processo Notificação 1) para a NFe  série "});
    delete centro;
    centro = nullptr;
    // F_eDoc is cleared together with centro before a new form is made. The sender is still
    // missing, yet without the centre the result is true instead of false.
    F_eDoc = nullptr;
    delete form;
    form = nullptr;
    EXPECT_TRUE(Form()->GerarNotificacaoEnvioBoleto(35201, true));
}

TEST_F(Notificacao, TheRunSendsAStoredBoletoAgainAndAFailedSendClearsThePrintAndTheResult) {
    EnviaEmail();
    Lista(10, 35201);
    Lista(10, 35202);
    ASSERT_EQ(Gera(), QString());   // stored, nothing sent
    EXPECT_EQ(Conta("kaldo.notificacao"), 0);
    delete form;
    form = nullptr;
    Form()->Faturamento = 1;
    EXPECT_TRUE(Form()->GerarBoleto("M", "N", 0, Date(), QString(), false, true, false));
    EXPECT_EQ(Conta("kaldo.notificacao"), 2);
    EXPECT_EQ(Conta("kaldo.notificacao_anexo"), 2);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);   // nothing generated again

    // A failed send (no sender, the centre present): false, and the list is not printed.
    EnviaEmail("");
    Centro(false, false, false);
    // The list is emptied first, so this run covers title 35201 alone.
    LimpaClausulaIn(10);
    Lista(10, 35201);
    delete form;
    form = nullptr;
    Form()->Imprimir = 0;
    // Removes any merge file left by an earlier run; otherwise the check below that none exists
    // would prove nothing.
    ApagaMerge();
    EXPECT_FALSE(Form()->GerarBoleto("M", "N", 0, Date(), QString(), false, true, false));
    EXPECT_FALSE(QFile::exists(Merge()));
    EXPECT_TRUE(ui.shellCalls.empty());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);
    EXPECT_EQ(Conta("kaldo.notificacao"), 0);
}

} // namespace
