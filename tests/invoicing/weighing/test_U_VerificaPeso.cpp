// The weight check of the invoice run, its login, the justification and the
// notice mailed to the releasing user's superiors (a fake SMTP peer).
#include "core/U_KALDO_Consultas.h"
#include "invoicing/weighing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "invoicing/weighing/U_VerificaPeso.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "tests/invoicing/FaturarFixture.h"
#include "tests/support/FakeSmtpServer.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SegundoLogin.h"
#include "tests/support/TestDatabase.h"

#include <QWidget>

#include <unistd.h>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::FakeSmtpServer;
using kaldo::test::SalvaImagem;
using kaldo::test::Valor;

namespace {

using Faturar = kaldo::test::Faturar;

// The tests answer No to this question, so a run ends right after the weight check and its release
// can be examined without any invoicing.
const QString kConfirma = QStringLiteral("Confirma a geração do Faturamento ?");
// Exactly the minimum length; the first test shows that nine characters are refused.
const QString kJustificativa = QStringLiteral("Balança ok");   // ten characters

// Holds one value per company, named "Empresa" plus the company code.
const QString kChaveSenha = QStringLiteral("Software\\Kaldo\\Email\\Senha");

// Company 24 mails through the fake peer with STARTTLS and AUTH; its mailbox
// password is an installation setting.
void ConfiguraEmail(const FakeSmtpServer& peer) {
    // Writes the peer's port into the company row, which is why the tests start the peer before
    // calling this.
    Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET smtp = '127.0.0.1', porta = %1, "
                           "possui_conexao_segura_ssl = 1, utiliza_autenticacao_servidor = 1 "
                           "WHERE codigo_empresa = 24")
                .arg(peer.Port()));
    WriteSetting(kChaveSenha, QStringLiteral("Empresa24"), QStringLiteral("senha-do-teste"));
    // The peer presents a certificate of the test's own authority, so the mail client is pointed
    // at that authority's file to be able to verify it.
    WriteSetting(QStringLiteral("Software\\Kaldo\\Email"), QStringLiteral("ArquivoCA"),
                 QStringLiteral(KALDO_TLS_DIR "/ca.pem"));
    WriteSetting(QStringLiteral("Software\\Kaldo\\Email"), QStringLiteral("TempoLimite"), QStringLiteral("3000"));
}

// Puts user, justification and "was a date set" into one string. NULL prints as nothing and the
// boolean as t or f, so "||f" means not released at all.
QString Liberacao(int romaneio) {
    return Valor(QStringLiteral("SELECT concat(usuario_liberacao_peso, '|', justificativa_liberacao_peso, '|', "
                                "data_liberacao_peso IS NOT NULL) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1")
                     .arg(romaneio));
}

} // namespace

// Walks the whole release in nested scripts: weight check, login with one failure, justification,
// then the invoice question. Afterwards it checks the marked load lists and the one mail sent.
TEST_F(Faturar, AReleaseAfterAWrongPasswordMarksEveryListOfTheWeighingAndMailsTheSuperiors) {
    FakeSmtpServer peer(FakeSmtpServer::Modo::StartTls, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(peer.Start());
    peer.SetConta(QStringLiteral("faturamento@filial24.frig.demo"), QStringLiteral("senha-do-teste"));
    ConfiguraEmail(peer);
    // A second load list on the same truck weighing.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, id_pesagem, "
                           "situacao) VALUES (24008, 24, LOCALTIMESTAMP(0), 24002, 'A')"));
    AbreEmpresa24();
    // Only 24002 is ticked, yet the check names 24003 and 24008 too, because the comparison covers
    // the whole truck weighing.
    Marca({24002});
    ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) {
        // Scale weight 20400 less loaded weight 20000. In the captions the comma is the decimal
        // sign and the dot separates thousands: "400,000" is four hundred with three decimals,
        // "20.400" is twenty thousand four hundred.
        EXPECT_EQ(v.diferenca, 400.0);
        EXPECT_EQ(v.lblDiferenca->Caption(), QStringLiteral("400,000"));
        EXPECT_EQ(v.lblRomaneios->Caption(), QStringLiteral("24002, 24003, 24008"));
        EXPECT_EQ(v.lblPesoTotalExpedido->Caption(), QStringLiteral("20.000,000"));
        EXPECT_EQ(v.lblPesoLiquidoPesagem->Caption(), QStringLiteral("20.400"));
        EXPECT_TRUE(v.gbDiferenca->Visible());
        EXPECT_FALSE(v.gbDiferencaLocal->Visible());
        SalvaImagem(v.Widget()->grab().toImage(), QStringLiteral("verifica_peso.png"));
        ui.ExpectModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) {
            EXPECT_EQ(s.Usuario->Text(), UsuarioAtual());
            // Typed in small letters on purpose; the field holds the name in capitals once the
            // login has been tried.
            EXPECT_TRUE(ui.robot.TypeOver(s.Usuario, QStringLiteral("liberador_demo")).Ok());
            EXPECT_TRUE(ui.robot.Type(s.Senha, QStringLiteral("errada")).Ok());
            ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
            EXPECT_TRUE(ui.robot.PressKey(s.Senha, VK_RETURN).Ok());
            // A wrong password neither closes the login nor marks it as connected; the focus is
            // back on the password, ready for the next attempt in the same dialog.
            EXPECT_FALSE(s.Conectou);
            EXPECT_EQ(s.ActiveControl(), s.Senha);
            EXPECT_EQ(s.Usuario->Text(), QStringLiteral("LIBERADOR_DEMO"));
            EXPECT_TRUE(ui.robot.Type(s.Senha, Senha()).Ok());
            EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
        ui.ExpectModal<TF_PesagemJustificativaDivergenciaCarregamento>(
            [&](TF_PesagemJustificativaDivergenciaCarregamento& j) {
                const TDadosJustificativa& d = j.dadosJustificativa;
                // 'P' stands for the check against a weighing; the tare case further down uses
                // 'T'. For 'P' the first weight is the scale's and the second the load's.
                EXPECT_EQ(d.tipo, u'P');
                EXPECT_EQ(d.idPesagem, 24002.0);
                EXPECT_EQ(d.pesagem1, 20400.0);
                EXPECT_EQ(d.pesagem2, 20000.0);
                // The truck's fleet limits, not the company's 50 and 50.
                EXPECT_EQ(d.limiteMaior, 120.0);
                EXPECT_EQ(d.limiteMenor, 80.0);
                EXPECT_EQ(d.usuario, QStringLiteral("LIBERADOR_DEMO"));
                EXPECT_EQ(j.pnlMensagem->Caption(), QStringLiteral("\"Diferença de peso maior que o limite permitido\""));
                const char* valores[] = {"20.400 Kg", "20.000,000 Kg", "400,000 Kg", "120 Kg", "80 Kg"};
                for (int i = 0; i < 5; ++i) EXPECT_EQ(j.valores[i]->Caption(), QString::fromUtf8(valores[i])) << i;
                // Four cells of a fifth of the row, the fifth the rest.
                const int quinto = static_cast<int>(std::lround(j.pnlValores->Width() / 5.0));
                EXPECT_EQ(j.valores[0]->Width(), quinto);
                EXPECT_EQ(j.valores[4]->Left() + j.valores[4]->Width(), j.pnlValores->Width());
                // Fifteen characters typed but only nine without the blanks around them: the
                // length is judged on the trimmed text, so this is one short of the minimum.
                EXPECT_TRUE(ui.robot.Type(j.mmJustificativa, QStringLiteral("   123456789   ")).Ok());
                ui.ExpectMessage(mtWarning, QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"));
                EXPECT_TRUE(ui.robot.Click(j.B_Gravar).Aborted());
                j.mmJustificativa->Clear();
                EXPECT_TRUE(ui.robot.Type(j.mmJustificativa, kJustificativa).Ok());
                SalvaImagem(j.Widget()->grab().toImage(), QStringLiteral("justificativa_peso.png"));
                EXPECT_TRUE(ui.robot.Click(j.B_Gravar).Ok());
            });
        });
        EXPECT_TRUE(ui.robot.Click(v.btnLiberarDivergencia).Ok());
        // Registered at the end of this script because the invoice question comes once the weight
        // check has closed, still within the click on b_faturar.
        ui.ExpectConfirm(kConfirma, mrNo);
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    for (int r : {24002, 24008}) EXPECT_EQ(Liberacao(r), QStringLiteral("LIBERADOR_DEMO|Balança ok|t")) << r;
    // 24001 does not belong to this weighing and must stay unreleased.
    EXPECT_EQ(Liberacao(24001), QStringLiteral("||f"));
    // Kept whatever the run does next (the update is committed by itself).
    EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral("SELECT usuario_liberacao_peso FROM kaldo_ven.romaneio WHERE "
                                                      "sequencial_romaneio = 24008")),
              QStringLiteral("LIBERADOR_DEMO"));

    // One session for both superiors, who are recipients of the same mail. The ASSERT protects the
    // call of first() below.
    ASSERT_EQ(peer.Sessoes().size(), 1);
    const auto s = peer.Sessoes().first();
    EXPECT_TRUE(s.startTls);
    EXPECT_EQ(s.authUsuario, QStringLiteral("faturamento@filial24.frig.demo"));
    EXPECT_EQ(s.authSenha, QStringLiteral("senha-do-teste"));
    EXPECT_EQ(s.de, QStringLiteral("faturamento@filial24.frig.demo"));
    EXPECT_EQ(s.para, (QStringList{QStringLiteral("gerente.expedicao@filial24.frig.demo"),
                                   QStringLiteral("diretoria@filial24.frig.demo")}));
    EXPECT_EQ(s.Assunto(), QStringLiteral("Liberação Romaneio 24002, 24003, 24008 com divergência de peso"));
    const QString corpo = s.Corpo();
    // The wide gap before 400,000 belongs to the number: it is formatted to a fixed width of
    // eleven characters, four of them blanks, and follows the blank of the sentence.
    EXPECT_TRUE(corpo.contains(QStringLiteral(" o usuário LIBERADOR_DEMO, liberou para faturamento o romaneio 24002, "
                                              "24003, 24008 que apresenta uma diferença de pesagem no Balanção de     "
                                              "400,000 kg. \r\n\r\nPeso Balanção:       20400 kg \r\nPeso Carregamento:   "
                                              "20000,000 kg \r\n\r\nJustificativa da liberação: Balança ok\r\n\r\n")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.endsWith(QStringLiteral("utilizar o  \"Relatório de Divergências Balanção X Carregamento\"")));
}

// Tries three ways that must not release anything: cancelling the login, a user without the right,
// and leaving the check of a weighing split by loading place.
TEST_F(Faturar, CancelNoRightAndASplitWeighingLeaveTheRunStopped) {
    AbreEmpresa24();
    Marca({24002});
    ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) {
        // Cancelling only closes the login. The weight check stays open, so the release button can
        // be pressed again in the same script.
        ui.ExpectModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) { EXPECT_TRUE(ui.robot.Click(s.B_Cancela).Ok()); });
        EXPECT_TRUE(ui.robot.Click(v.btnLiberarDivergencia).Ok());
        ui.ExpectModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) {
            EXPECT_TRUE(ui.robot.TypeOver(s.Usuario, QStringLiteral("CONFERENTE_DEMO")).Ok());
            EXPECT_TRUE(ui.robot.Type(s.Senha, Senha()).Ok());
            EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
        });
        // Expected outside the login's script: the password is correct and the login closes
        // normally, and the missing right is reported only after that.
        ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"));
        EXPECT_TRUE(ui.robot.Click(v.btnLiberarDivergencia).Ok());
        EXPECT_TRUE(v.Visible());
        EXPECT_TRUE(ui.robot.Click(v.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    EXPECT_EQ(Liberacao(24002), QStringLiteral("||f"));
    EXPECT_FALSE(f->Q_Pesagem->Active());   // closed with the check

    // By loading place: the totals per place, and the window shorter by the hidden group.
    Marca({24007});
    ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) {
        EXPECT_FALSE(v.gbDiferenca->Visible());
        EXPECT_TRUE(v.gbDiferencaLocal->Visible());
        // 496 is the height with both groups. With the upper group hidden the window loses that
        // group's height, and the group by place moves up to its position.
        EXPECT_EQ(v.ClientHeight(), 496 - v.gbDiferenca->Height());
        EXPECT_EQ(v.gbDiferencaLocal->Top(), v.gbDiferenca->Top());
        // The places are compared one by one and then summed: 200 and 300 give the 500 of the
        // total.
        EXPECT_EQ(v.lblDiferencaCaixaria->Caption(), QStringLiteral("200,000 kg"));
        EXPECT_EQ(v.lblDiferencaTendal->Caption(), QStringLiteral("300,000 kg"));
        EXPECT_EQ(v.lblDiferencaTotal->Caption(), QStringLiteral("500,000 kg"));
        SalvaImagem(v.Widget()->grab().toImage(), QStringLiteral("verifica_peso_local.png"));
        EXPECT_TRUE(ui.robot.Click(v.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
}

// Runs the same release three times with different mail conditions. In each case the release must
// be stored; only the warning and the number of sessions at the peer differ.
TEST_F(Faturar, NoSuperiorsNoMailAndAFailedSendKeepsTheReleaseWithAWarning) {
    FakeSmtpServer peer(FakeSmtpServer::Modo::StartTls, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(peer.Start());
    ConfiguraEmail(peer);
    // Performs one complete release of 24002. An empty text means that no warning may appear, so
    // no message is registered for that run.
    auto libera = [&](const QString& avisoEsperado) {
        PesquisaTudo();
        Marca({24002});
        ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) {
            ui.ExpectModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) {
                ui.robot.TypeOver(s.Usuario, QStringLiteral("LIBERADOR_DEMO"));
                ui.robot.Type(s.Senha, Senha());
                ui.ExpectModal<TF_PesagemJustificativaDivergenciaCarregamento>(
                    [&](TF_PesagemJustificativaDivergenciaCarregamento& j) {
                        ui.robot.Type(j.mmJustificativa, kJustificativa);
                        // The warning belongs to the click on B_Gravar, which still ends normally:
                        // a mail that cannot be sent does not undo the release or keep the dialog
                        // open.
                        if (!avisoEsperado.isEmpty()) ui.ExpectMessage(mtWarning, avisoEsperado);
                        EXPECT_TRUE(ui.robot.Click(j.B_Gravar).Ok());
                    });
                ui.robot.Click(s.B_OK);
            });
            ui.robot.Click(v.btnLiberarDivergencia);
            ui.ExpectConfirm(kConfirma, mrNo);
        });
        EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    };
    AbreEmpresa24();
    // The peer refuses the account: the release stays, the warning says why.
    peer.SetFalha(FakeSmtpServer::Falha::RecusaAuth);
    // The peer's own reply, code and text, is passed on at the end of the warning.
    libera(QStringLiteral("Não foi possível enviar o aviso por e-mail: 535 credenciais invalidas"));
    EXPECT_EQ(Liberacao(24002), QStringLiteral("LIBERADOR_DEMO|Balança ok|t"));
    // No password setting for the company: released, nothing sent, the warning names the setting.
    Reinicia();
    ConfiguraEmail(peer);
    peer.SetFalha(FakeSmtpServer::Falha::Nenhuma);
    // Must come after ConfiguraEmail, which writes this very setting.
    DeleteSetting(kChaveSenha, QStringLiteral("Empresa24"));
    // The peer is shared by all three runs, so the count is compared with its value before the run
    // and not with zero.
    const int antes = static_cast<int>(peer.Sessoes().size());
    libera(QStringLiteral("Não foi possível enviar o aviso por e-mail: a senha do e-mail da empresa não está configurada "
                          "nesta instalação (Software\\Kaldo\\Email\\Senha, Empresa24)."));
    EXPECT_EQ(Liberacao(24002), QStringLiteral("LIBERADOR_DEMO|Balança ok|t"));
    EXPECT_EQ(peer.Sessoes().size(), antes);
    // No superior with a 'PE' mail: released, nothing sent.
    Reinicia();
    ConfiguraEmail(peer);
    peer.SetFalha(FakeSmtpServer::Falha::Nenhuma);
    // Both superiors' addresses get another type, which leaves nobody to write to. That is a
    // normal case, so not even a warning is expected.
    Executa(QStringLiteral("UPDATE kaldo_ven.entidade_email SET tipo_mail = 'NF' WHERE id_entidade_email BETWEEN 24001 AND 24002"));
    const int sessoes = static_cast<int>(peer.Sessoes().size());
    libera(QString());
    EXPECT_EQ(Liberacao(24002), QStringLiteral("LIBERADOR_DEMO|Balança ok|t"));
    EXPECT_EQ(peer.Sessoes().size(), sessoes);
}

// Opens the justification dialog directly with tare data. Its result goes back to the caller's
// data and into a mail, while no load list is touched.
TEST_F(Faturar, ATareJustificationWritesNothingAndMailsTheTareNotice) {
    FakeSmtpServer peer(FakeSmtpServer::Modo::StartTls, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(peer.Start());
    peer.SetConta(QStringLiteral("faturamento@filial24.frig.demo"), QStringLiteral("senha-do-teste"));
    ConfiguraEmail(peer);
    std::unique_ptr<TF_PesagemJustificativaDivergenciaCarregamento, TFormFree> j(
        CreateForm<TF_PesagemJustificativaDivergenciaCarregamento>(Application));
    // A reference into the form itself: what is set here is what the dialog shows, and what it
    // stores can be read here after ShowModal, as long as j exists.
    TDadosJustificativa& d = j->dadosJustificativa;
    d.tipo = u'T';
    d.codigoEmpresa = 24;
    d.usuario = QStringLiteral("LIBERADOR_DEMO");
    d.idPesagem = 24002;
    d.pesagem1 = 9800;
    d.pesagem2 = 10050;
    // The difference is handed over by the caller: 10050 less 9800 is 250, above both limits of
    // 200.
    d.diferenca = 250;
    d.limiteMaior = 200;
    d.limiteMenor = 200;
    d.placa = QStringLiteral("SNP2A42");
    // Taken before the dialog opens, to show by comparison that saving a tare justification adds
    // none to the load lists.
    const QString antes = Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE justificativa_liberacao_peso IS NOT NULL"));
    ui.ExpectModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](TF_PesagemJustificativaDivergenciaCarregamento& f) {
        const char* titulos[] = {"Pesagem Anterior", "Pesagem Atual", "Diferença", "Limite Maior", "Limite Menor"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.titulos[i]->Caption(), QString::fromUtf8(titulos[i]));
        EXPECT_EQ(f.valores[1]->Caption(), QStringLiteral("10.050 Kg"));
        // Blanks at both ends are typed on purpose; the stored text and the mail must come without
        // them.
        ui.robot.Type(f.mmJustificativa, QStringLiteral("  Tara conferida na balança  "));
        EXPECT_TRUE(ui.robot.Click(f.B_Gravar).Ok());
    });
    EXPECT_EQ(j->ShowModal(), mrOk);
    EXPECT_EQ(d.strJustificativa, QStringLiteral("Tara conferida na balança"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE justificativa_liberacao_peso IS NOT NULL")),
              antes);
    // The superiors get the tare notice.
    ASSERT_EQ(peer.Sessoes().size(), 1);
    const auto s = peer.Sessoes().first();
    EXPECT_EQ(s.para, (QStringList{QStringLiteral("gerente.expedicao@filial24.frig.demo"),
                                   QStringLiteral("diretoria@filial24.frig.demo")}));
    EXPECT_EQ(s.Assunto(), QStringLiteral("Divergência de Tara do caminhão SNP2A42"));
    EXPECT_TRUE(s.Corpo().contains(QStringLiteral(" o usuário LIBERADOR_DEMO, pesou o caminhão SNP2A42 com diferença de "
                                                  "tara referente a última pesagem.")))
        << s.Corpo().toStdString();
    EXPECT_TRUE(s.Corpo().contains(QStringLiteral("Justificativa da diferença: Tara conferida na balança")));
    // With the name empty the expected sentence below reads "o usuário , pesou".
    d.usuario.clear();
    // Closing clears the dialog.
    EXPECT_TRUE(j->mmJustificativa->Text().isEmpty());
    EXPECT_TRUE(j->valores[0]->Caption().isEmpty());
    // Closing emptied the controls only; the data in d is still there, so subject and body can be
    // built from it afterwards.
    EXPECT_EQ(AssuntoAvisoDivergencia(d), QStringLiteral("Divergência de Tara do caminhão SNP2A42"));
    d.ultimaPesagem = EncodeDate(2026, 3, 5);
    // The moment of the notice is an argument and prints with its time, while the last weighing
    // prints as a date only. Lines are parted by a bare CR here, whereas the release mail read
    // back from the peer had CR LF. The literal is cut inside words and numbers: "1005" and "0 kg"
    // join to 10050 kg.
    EXPECT_EQ(CorpoAvisoDivergencia(d, EncodeDate(2026, 3, 6) + EncodeTime(14, 5, 9, 0)),
              QStringLiteral("Em 06/03/2026 14:05:09 o usuário , pesou o caminhão SNP2A42 com diferença de tara referente a ú"
                             "ltima pesagem.\r\rTara Anterior:    9800 kg \rData Pesagem:   05/03/2026\rTara Atual:      1005"
                             "0 kg \rDiferença:         250 kg \rLimite Maior:      200 kg \rLimite Menor:      200 kg \r\rJu"
                             "stificativa da diferença: Tara conferida na balança\r\rPara maiores detalhes sobre as diferença"
                             "s apresentadas, utilizar o  \"Relatório de Divergências Tara de Caminhões\""));
}

// The result has the mask's width plus one place for the sign: 400 with "999999D999" takes eleven
// characters. Halves round away from zero (2.5 gives 3, -12.5 gives -13), 0.5 loses its leading
// zero while 0 keeps it, and 1234567 does not fit six digits and becomes seven "#".
TEST(ToCharNumero, FiguresAsTheDatabaseWritesThem) {
    const struct {
        double valor;
        const char* mascara;
        const char* texto;
    } casos[] = {{400, "999999D999", "    400,000"}, {-51, "999999D999", "    -51,000"},
                 {0.5, "999999D999", "       ,500"}, {0, "999999D999", "      0,000"},
                 {20400, "999999", "  20400"},      {0, "99999", "     0"},
                 {12.6, "99999", "    13"},         {-12.5, "99999", "   -13"},
                 {1234567, "999999", "#######"},    {2.5, "99999", "     3"}};
    for (const auto& c : casos)
        EXPECT_EQ(ToCharNumero(c.valor, QString::fromLatin1(c.mascara)), QString::fromLatin1(c.texto))
            << c.valor << " " << c.mascara;
}

// ------------------------------------------------------------ release login

namespace {

// Placed between quotes in the CREATE ROLE statement without escaping, so it must not contain an
// apostrophe.
const QString kSenhaLiberador = QStringLiteral("Libera.Senha-31");

// PostgreSQL roles belong to the whole server, not to one database. The process id keeps test
// processes running at the same time from dropping each other's role.
std::string PapelLiberador() { return "kt_libera_peso_" + std::to_string(getpid()); }

class VerificaSenha : public kaldo::test::ScreenTest<TF_Verifica_Senha> {
protected:
    // Runs once for all tests of the class. The role is dropped first because an aborted run with
    // the same process id may have left one, and CREATE ROLE would then fail.
    static void SetUpTestSuite() {
        kaldo::test::Exec("DROP ROLE IF EXISTS " + PapelLiberador());
        kaldo::test::Exec("CREATE ROLE " + PapelLiberador() + " LOGIN PASSWORD '" + kSenhaLiberador.toStdString() + "'");
        kaldo::test::Exec("GRANT kaldo_user TO " + PapelLiberador());
    }
    static void TearDownTestSuite() { kaldo::test::Exec("DROP ROLE IF EXISTS " + PapelLiberador()); }
};

} // namespace

// Runs through combinations of where a password is stored and what is typed. The stored password
// is the correct one, so a login that picked it up would succeed and be noticed in the cases that
// must be refused.
TEST_F(VerificaSenha, OnlyTheTypedPasswordProvesTheReleasingUserNeverAStoredOne) {
    for (const auto& c : kaldo::test::CasosSegundoLogin(kSenhaLiberador)) {
        SCOPED_TRACE(c.nome);
        // Lives until the end of the iteration, so the stored password is in place during the
        // whole dialog.
        kaldo::test::SenhaGuardada guardada(c.onde, PapelLiberador(), kSenhaLiberador);
        ui.ExpectModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) {
            ui.robot.TypeOver(s.Usuario, QString::fromStdString(PapelLiberador()));
            // With nothing to type the password field is not touched at all, which is the case
            // where a stored password could take over.
            if (!c.digitada.isEmpty()) ui.robot.Type(s.Senha, c.digitada);
            if (!c.entra) ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
            ui.robot.Click(s.B_OK);
            EXPECT_EQ(s.Conectou, c.entra);
            if (!c.entra) {
                // A refused attempt must not leave a connection behind. The dialog is still open
                // then and has to be cancelled, whereas an accepted login closes by itself.
                EXPECT_EQ(s.Database_Login, nullptr);
                ui.robot.Click(s.B_Cancela);
            }
        });
        form->ShowModal();
        // The same form serves all cases, so this also shows that a success in one case does not
        // carry over to the next.
        EXPECT_EQ(form->Conectou, c.entra);
        // Checks that each expected dialog and message really came; otherwise the transcript is
        // printed with the failure.
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}
