// NF-e and NFS-e number-range invalidation against the fake server: the
// checks of the typed range, the request, the reply's acceptance and the
// stored history; and the centre's button on both tabs.
#include "tests/edoc/CancelamentoFixture.h"

#include "edoc/dialogs/U_Inutilizacao_Comum.h"
#include "edoc/dialogs/U_Inutilizacao_eDoc.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// As with the CT-e fixture, Tela() must run before Digita; the two differ in the history table and
// in the flag that selects NF-e or NFS-e.
class InutilizacaoTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_mat.inutilizacao_nfe");
        // Series 9 is what marks a stored range as NFS-e for company 1; the history test relies on
        // it.
        Exec("UPDATE kaldo_ven.parametros SET serie_nfse = '9' WHERE codigo_empresa = 1");
        db->Execute(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(1)"));
    }
    void TearDown() override {
        delete tela;
        EdocTest::TearDown();
    }
    // The flag is 0 for NF-e and 1 for NFS-e. It is set before FormShow because the history opened
    // there depends on it.
    TF_Inutilizacao_eDoc* Tela(double nfse = 0) {
        delete tela;
        tela = CreateForm<TF_Inutilizacao_eDoc>(nullptr);
        tela->setarTipoInutilizacao(nfse);
        tela->FormShow(tela);
        return tela;
    }
    // A range typed into the screen, as the edits would leave it.
    void Digita(const QString& serie, const QString& inicial, const QString& final_, const QString& motivo) {
        TQuery* q = tela->Q_inutilizacaoEdoc;
        // Starts a new record for each range, where the CT-e helper continues the one already
        // open.
        q->Insert();
        q->FieldByName(QStringLiteral("serie"))->SetAsString(serie);
        q->FieldByName(QStringLiteral("numero_inicial"))->SetAsString(inicial);
        q->FieldByName(QStringLiteral("numero_final"))->SetAsString(final_);
        q->FieldByName(QStringLiteral("motivo"))->SetAsString(motivo);
    }
    // Changes only the reply in the fake's entry and writes the entry back, so the logged requests
    // are not lost.
    void Resposta(const QString& r) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfse.respostaInutiliza = r;
        fake.SetEmpresa(e);
    }
    QStringList Pedidos() { return fake.Empresa(Empresa().cnpj).nfse.inutilizacoes; }
    // Counts the rows of every company, so 0 means that nothing at all was stored.
    int Linhas() { return std::stoi(Sql1("SELECT count(*) FROM kaldo_mat.inutilizacao_nfe")); }

    TF_Inutilizacao_eDoc* tela = nullptr;
};

// The shortest reason the screen accepts: these 15 characters pass, and their first 14 are
// refused.
const QString kMotivo15 = QStringLiteral("Salto numeracao");   // 15 characters

} // namespace

// The year sent is the server date's two-digit year read as a number.
TEST_F(InutilizacaoTest, TheYearIsTheServerDatesTwoDigitYearAsANumber) {
    // The leading zero is lost in the conversion to a number: 2005 gives "05" and then "5", and
    // 2100 gives "00" and then "0".
    const struct {
        const char* data;
        const char* ano;
    } casos[] = {{"2026-12-30 10:00:00", "26"}, {"2005-03-01 10:00:00", "5"}, {"2010-06-01 00:00:00", "10"},
                 {"2100-01-01 00:00:00", "0"}};
    // One client serves all the dates and is freed by the unique_ptr at the end of the test.
    std::unique_ptr<TIdHTTP> http(ClienteInutilizacao(nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data);
        // The false makes the setting last for the session and not just for the transaction, so
        // the connection made below still sees the date.
        db->Execute(QStringLiteral("SELECT set_config('kaldo.data_hora_servidor', '%1', false)").arg(QLatin1String(c.data)));
        // A new structure for each date, so a year left from the previous case cannot make the
        // check pass.
        TConexaoInutilizacao conexao;
        ASSERT_TRUE(ConectarInutilizacao(http.get(), 1, QString(), conexao));
        EXPECT_EQ(conexao.ano.toStdString(), c.ano);
    }
    // The setting would otherwise outlive the loop and leave the session in the year 2100.
    db->Execute(QStringLiteral("SELECT set_config('kaldo.data_hora_servidor', '', false)"));
}

TEST_F(InutilizacaoTest, ChecksOfTheTypedRange) {
    struct Caso {
        QString serie, inicial, final_, motivo, mensagem;
        TMsgDlgType tipo;
    };
    // Each row breaks one rule and keeps the other fields valid, so the message shows which check
    // stopped it. The inverted range, 12 to 10, is a warning; the others are errors.
    const QList<Caso> casos = {
        {QStringLiteral("1"), QString(), QStringLiteral("10"), kMotivo15,
         QStringLiteral("O Campo faixa inicial deve ser preenchido!"), mtError},
        {QStringLiteral("1"), QStringLiteral("10"), QString(), kMotivo15, QStringLiteral("O Campo faixa final deve ser preenchido!"),
         mtError},
        {QString(), QStringLiteral("10"), QStringLiteral("12"), kMotivo15, QStringLiteral("O Campo Série deve ser preenchido!"),
         mtError},
        {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("10"), kMotivo15,
         QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), mtWarning},
        {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), kMotivo15.left(14),
         QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"), mtError},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // A new screen for each case, so the record refused before does not remain in the next
        // one.
        Tela();
        Digita(c.serie, c.inicial, c.final_, c.motivo);
        ui.ExpectMessage(c.tipo, c.mensagem);
        // inutiliza() is called without the button, so no question is asked, and a failed check
        // leaves it as EAbort.
        EXPECT_THROW(tela->inutiliza(), EAbort);
    }
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(ui.Done());
}

// Goes through the button, which asks first and then invalidates; most other tests here call
// inutiliza() directly. Equal first and last numbers are a valid range.
TEST_F(InutilizacaoTest, AcceptedNFeRangeIsSentEncodedAndStored) {
    Tela();
    // One number, a reason of exactly 15 characters.
    Digita(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"), kMotivo15);
    Resposta(QStringLiteral("135260000012345|102|Inutilizacao de numero homologado, faixa 10 a 10"));
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
    // The text after the protocol, from its first comma on.
    ui.ExpectMessage(mtInformation, QStringLiteral(" faixa 10 a 10"));
    tela->B_GravaClick(tela->B_Grava);
    const QStringList p = Pedidos();
    ASSERT_EQ(p.size(), 1);
    const std::string ano = Sql1("SELECT to_char(LOCALTIMESTAMP(0), 'YY')");
    // The prefix names the path used on the server. The CNPJ is the company's, digits only, as
    // this screen has no issuer to choose.
    EXPECT_EQ(p[0].toStdString(), "nfe|Grupo=G1&CNPJ=11222333000181&Ano=" + ano +
                                      "&Serie=1&NFIni=10&NFFin=10&Justificativa=Salto numeracao");
    // concat turns a null into nothing but keeps the slashes, so a column left unfilled shows as
    // an empty place between two of them.
    EXPECT_EQ(Sql1("SELECT concat(serie, '/', numero_inicial, '/', numero_final, '/', numero_protocolo, '/', motivo, '/', "
                   "codigo_empresa, '/', indicador_operacao, '/', usuario_criacao = upper(session_user)) FROM kaldo_mat.inutilizacao_nfe"),
              "1/10/10/135260000012345/Salto numeracao/1/1/t");
    EXPECT_EQ(TF_Inutilizacao_eDoc::protocolo(), QStringLiteral("135260000012345"));
    // The history is read again after the range is stored, so the new row is already listed.
    EXPECT_EQ(tela->Q_Inutilizacoes->RecordCount(), 1);
    EXPECT_TRUE(ui.Done());
}

TEST_F(InutilizacaoTest, RefusedRepliesStoreNothing) {
    struct Caso {
        QString resposta, mensagem;
    };
    // Each reply is refused for its own sign. The first two carry code 102 but the word for
    // rejection, in upper or lower case; the third has code 241 and no such word; the last begins
    // with EXCEPTION, which outweighs the |102| inside its text. The message is what follows the
    // second comma.
    const QList<Caso> casos = {
        {QStringLiteral("999|102|REJEICAO: faixa ja inutilizada, motivo, Faixa ja inutilizada"), QStringLiteral(" Faixa ja inutilizada")},
        {QStringLiteral("999|102|rejeicao, x, numeracao invalida"), QStringLiteral(" numeracao invalida")},
        {QStringLiteral("999|241|Um numero da faixa ja foi utilizado, a, b"), QStringLiteral(" b")},
        {QStringLiteral("EXCEPTION|EspdManException|falha,|102|, ocorreu"), QStringLiteral(" ocorreu")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        Tela();
        Digita(QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("25"), kMotivo15 + QStringLiteral(" extra"));
        Resposta(c.resposta);
        ui.ExpectMessage(mtError, QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + c.mensagem);
        // A refusal by the server shows its message and returns normally, whereas a failed check
        // of the typed range raises EAbort.
        tela->inutiliza();
        // The record stays as typed, nothing in the database.
        EXPECT_EQ(tela->Q_inutilizacaoEdoc->FieldByName(QStringLiteral("numero_inicial"))->AsString(), QStringLiteral("20"));
    }
    // Closing offers no save of the refused range.
    tela->Close();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(ui.Done());
}

TEST_F(InutilizacaoTest, ReplyWithoutACommaKeepsProtocolAndWholeText) {
    Tela();
    Digita(QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("31"), kMotivo15);
    Resposta(QStringLiteral("777|102|Inutilizacao homologada"));
    // With no comma to cut at, all that follows the protocol is shown, with the separator turned
    // into a blank: 777|102|Inutilizacao homologada gives "102 Inutilizacao homologada".
    ui.ExpectMessage(mtInformation, QStringLiteral("102 Inutilizacao homologada"));
    tela->inutiliza();
    EXPECT_EQ(Sql1("SELECT numero_protocolo FROM kaldo_mat.inutilizacao_nfe"), "777");
    // The static retorno() keeps the same text that was shown to the user.
    EXPECT_EQ(TF_Inutilizacao_eDoc::retorno(), QStringLiteral("102 Inutilizacao homologada"));
}

TEST_F(InutilizacaoTest, NFSeFlagListsItsSeriesAndUsesItsPath) {
    // Rows 3 and 4 must stay out of both lists: row 3 has no protocol and row 4 belongs to company
    // 2. With the flag at 0 rows 1 and 2 remain; with 1 only row 2, the one of series 9.
    Exec("INSERT INTO kaldo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, "
         "codigo_empresa, numero_protocolo, data_criacao) VALUES "
         "(1, '1', 1, 2, 'NF-e antiga inutilizada', 1, 'P1', TIMESTAMP '2026-01-01 10:00:00'), "
         "(2, '9', 3, 4, 'NFS-e antiga inutilizada', 1, 'P2', TIMESTAMP '2026-02-01 10:00:00'), "
         "(3, '9', 5, 6, 'sem protocolo nenhum', 1, NULL, TIMESTAMP '2026-03-01 10:00:00'), "
         "(4, '9', 7, 8, 'outra empresa tambem', 2, 'P4', TIMESTAMP '2026-04-01 10:00:00')");
    Tela(0);
    EXPECT_EQ(tela->Q_Inutilizacoes->RecordCount(), 2);
    // The list starts with the newer range, P2 of February before P1 of January.
    EXPECT_EQ(tela->Q_Inutilizacoes->FieldByName(QStringLiteral("numero_protocolo"))->AsString(), QStringLiteral("P2"));
    Tela(1);
    ASSERT_EQ(tela->Q_Inutilizacoes->RecordCount(), 1);
    EXPECT_EQ(tela->Q_Inutilizacoes->FieldByName(QStringLiteral("numero_protocolo"))->AsString(), QStringLiteral("P2"));
    Digita(QStringLiteral("9"), QStringLiteral("40"), QStringLiteral("41"), kMotivo15);
    // No reply was set, so this is the fake's own accepting answer, again without a comma and
    // therefore shown with its code.
    ui.ExpectMessage(mtInformation, QStringLiteral("102 Inutilizacao de numero homologado"));
    tela->inutiliza();
    ASSERT_EQ(Pedidos().size(), 1);
    EXPECT_TRUE(Pedidos()[0].startsWith(QStringLiteral("nfse|")));
}

TEST_F(InutilizacaoTest, WithoutSettingsRowsNothingIsSent) {
    // Removes the rows of every company, so there is no other one to fall back on.
    Exec("DELETE FROM kaldo_nfe.parametros");
    Tela();
    Digita(QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("51"), kMotivo15);
    // A local failure is reported under the same heading as a refusal by the server.
    ui.ExpectMessage(mtError, QStringLiteral("Problemas ao inutilizar faixa de numeração!\rParâmetros não cadastrados para empresa 1! "
                                             "Por Favor verifique!"));
    tela->inutiliza();
    // The fake received no request of any kind, so the work stopped before it reached the server.
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_TRUE(ui.Done());
}

TEST_F(InutilizacaoTest, CentreButtonOpensTheScreenForTheTab) {
    AbreRomaneio(1);
    Exec("INSERT INTO kaldo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, "
         "codigo_empresa, numero_protocolo, data_criacao, usuario_criacao, indicador_operacao) VALUES "
         "(1, '1', 1501, 1510, 'Falha na impressão do formulário contínuo', 1, '135260000012345', "
         "TIMESTAMP '2026-12-01 10:30:00', 'ANA', 1)");
    // The NF-e side: the flag 0.
    ui.ExpectModal<TF_Inutilizacao_eDoc>([](TF_Inutilizacao_eDoc& t) {
        EXPECT_EQ(TF_Inutilizacao_eDoc::notaServicoEletronica(), 0.0);
        EXPECT_EQ(t.Caption(), QStringLiteral("Inutilização"));
        FotoTela(t, QStringLiteral("F_Inutilizacao_eDoc.png"));
        t.Close();
    });
    // The button clears the log before it opens the screen.
    Form()->exibirLog(QStringLiteral("Envio anterior"), clBlack);
    // Returns only after the script above has closed the screen. The line logged just before gives
    // the next check something to find cleared.
    Form()->btnInutiliza->Click();
    EXPECT_EQ(Form()->RichProgresso->Lines()->Count(), 0);
    // With only the NFS-e tab visible and active, the same entry point opens the same screen with
    // the flag at 1.
    for (int i = 0; i < Form()->PageControl1->PageCount(); ++i)
        Form()->PageControl1->Pages(i)->SetTabVisible(Form()->PageControl1->Pages(i) == Form()->TabSheetNFSe);
    Form()->PageControl1->SetActivePage(Form()->TabSheetNFSe);
    ui.ExpectModal<TF_Inutilizacao_eDoc>([](TF_Inutilizacao_eDoc& t) {
        EXPECT_EQ(TF_Inutilizacao_eDoc::notaServicoEletronica(), 1.0);
        t.Close();
    });
    Form()->inutilizarFacade();
    // The global is cleared when the screen closes, so the second opening started from null as
    // well.
    EXPECT_EQ(F_Inutilizacao_eDoc, nullptr);
    EXPECT_TRUE(ui.Done());
}
