// The access-key check of a received NF-e on the detail screen (note 136303
// and new notes of company 1364, CNPJ 13640000000100) against the fake document server's
// synchronisation and the fake XML-document service, and the list's
// connection to the document server.
#include "incoming/invoices/U_QTV.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/FakeRestPeer.h"
#include "tests/support/FakeXmlDbServer.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Kept as plain characters because the tests compare it both as a QString, through Q(), and as the
// raw bytes of an HTTP header.
const char* const kCnpj = "13640000000100";
// The four keys differ only in their digits. What makes one authorised, cancelled, denied or
// unknown is how InsertRows registers it with the fake XML service.
const QString kAutorizada = Q("35261213640000000100550010000040011000040010");
const QString kCancelada = Q("35261213640000000100550010000040021000040020");
const QString kDenegada = Q("35261213640000000100550010000040031000040030");
const QString kDesconhecida = Q("35261213640000000100550010000040041000040040");
// The '@' matters to the cookie checks: they expect it as it stands, so a password sent
// percent-encoded (%40) would fail them.
const QString kSenha = Q("s3nh@-1364");
const QString kNaoLocalizadaBox =
    Q("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
      "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
      "\"Sincronizar com SEFAZ\" e repita a operação! ");

// Text of the box shown when the key is checked. The refusal at saving is another text, which also
// names the key, so the two can't be swapped in an expectation.
QString Bloqueio(const QString& situacao) {
    return Q("Não é permitido gravar essa Nota pois ela se encontra ") + situacao + Q(" na SEFAZ! Por favor, verifique!");
}

// Fixture with two fake servers that are configured in different places: the synchronisation
// server through the company's row in kaldo_nfe.parametros, the XML-document service through a
// setting. A test can therefore break one while the other goes on answering. Scripts run inside
// the open detail screen, by way of Altera for an existing note or Nova for a new one.
class ChaveSefaz : public ListaNotas {
protected:
    // Starts both servers before anything needs their ports: the parameters row below stores
    // edoc.Port(), and SetUp writes xml.Base() into the settings.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
        // A failed ASSERT leaves only this method, so the registrations and the parameters row,
        // which depend on a running server, are then skipped.
        ASSERT_TRUE(edoc.Start());
        ASSERT_TRUE(xml.Start());
        FakeEdocEmpresa e;
        e.cnpj = Q(kCnpj);
        e.grupo = Q("grupo1364");
        e.usuario = Q("usuario1364");
        e.senha = kSenha;
        edoc.AddEmpresa(e);
        xml.Adiciona(Q(kCnpj), kAutorizada, Q("AUTORIZADA"));
        xml.Adiciona(Q(kCnpj), kCancelada, Q("CANCELADA"));
        xml.Adiciona(Q(kCnpj), kDenegada, Q("DENEGADA"));
        // Another company's document with the same key is not the note's.
        xml.Adiciona(Q("99999999000199"), kDesconhecida, Q("AUTORIZADA"));
        // Despite the column names, xml_host and xml_porta lead to the synchronisation server, not
        // to the XML service. The upsert gives the same row whether or not company 1364 already
        // has one.
        Run(Q("INSERT INTO kaldo_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, edoc_delimitador) "
              "VALUES (1364, '127.0.0.1', '%1', 'grupo1364', 'usuario1364', '|') "
              "ON CONFLICT (codigo_empresa) DO UPDATE SET xml_host = EXCLUDED.xml_host, xml_porta = EXCLUDED.xml_porta, "
              "xml_grupo = EXCLUDED.xml_grupo, xml_usuario = EXCLUDED.xml_usuario, edoc_delimitador = EXCLUDED.edoc_delimitador")
                .arg(edoc.Port()));
    }
    // The settings file is redirected into the temporary directory before the first WriteSetting,
    // so the password and the service address are written there.
    void SetUp() override {
        ListaNotas::SetUp();
        SetSettingsFileName(dir.filePath(Q("kaldo.ini")));
        WriteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"), kSenha);
        WriteSetting(QLatin1String(kChaveServicoIQTV), QLatin1String(kValorServicoIQTV), xml.Base());
        // Pauses are recorded instead of waited for, so a test can check their length without
        // taking that long.
        SetSleepHandler([this](int ms) { pausas << ms; });
    }
    // The sleep handler captures this fixture and the settings file lies in its temporary
    // directory, so both are detached while the fixture still exists. The statements then take
    // back what InsertRows and Nova wrote, and the session returns to company 1360.
    void TearDown() override {
        SetSleepHandler({});
        SetSettingsFileName({});
        Run(Q("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa IN (1360, 1364)"));
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = NULL WHERE codigo_empresa = 1364"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Goes through the list's dataset, which the detail screen works on too: a value set here is
    // what the screen's next check reads, as if it had been typed.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // Opens note 136303 with "&Altera", runs the script, leaves without saving.
    void Altera(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        form->Show();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136303));
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            script(d);
            // Dropping the edits first lets B_Sair close without the question about changed data
            // that Nova has to expect.
            form->Q_Nota_Entrada->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // A new note of a purchase NF-e of another party's issue, of a company
    // that checks keys: the panel rule shows the check. Left without saving.
    void Nova(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1364"));
        form->Show();
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(136001);
            // The exit handler is called directly, in place of moving the focus, so that the
            // screen reacts to the category just set.
            d.DBEdit28Exit(d.DBEdit28);
            ASSERT_TRUE(d.PnConsultaChaveAcesso->Visible());
            script(d);
            // A new note is left with its edits pending, so closing asks whether to save; mrNo
            // discards it. Registered after the script, so the boxes the script itself expects
            // come first.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The check's panel in use, as the panel rule leaves it for a new NF-e.
    static void Painel(TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PnConsultaChaveAcesso->SetVisible(true);
        d.SBConsultaSEFAZ->SetEnabled(true);
        d.SBSinconizaSEFAZ->SetEnabled(true);
    }
    // Gives the condition of each request in order of arrival, so comparing the list with an
    // expected one checks number, order and text at once.
    QStringList ChavesPedidas() const {
        QStringList r;
        for (const FakeXmlDbPedido& p : xml.Pedidos()) r << p.partes.value(Q("customwhere"));
        return r;
    }
    // GoogleTest builds a new fixture for each test, so the request logs start empty and the
    // totals in a test count from its own beginning.
    FakeEdocServer edoc;
    FakeXmlDbServer xml;
    QTemporaryDir dir;
    QList<int> pausas;
};

// The reply's code need not come first: "138|..." has it in the first field, "1|137|..." in the
// second. It does have to be a field of its own, for "137 sem delimitador" is handled as an error
// although it contains 137. The key is checked again after 138 and 137 only.
TEST_F(ChaveSefaz, EachSynchronisationAnswerGivesItsLineAndOnlyMoreOrNoMoreDocumentsCheckTheKeyAgain) {
    struct Caso {
        const char* nome;
        QStringList respostas;   // the server's answers; empty: a wrong password
        QString linha;
        TColor cor;
        bool consulta;           // a key check follows (authorised key: OK icon), which clears the line
        bool erro;               // the error icon
    } casos[] = {
        {"138", {Q("138|Existem mais documentos|")}, Q("Existem mais documentos, por favor repita a operação."), clRed, true, false},
        {"137", {Q("1|137|Sincronizado")}, Q("Sincronismo OK. Não existem mais documentos para sincronizar."), clBlue, true, false},
        {"656", {Q("656|Consumo indevido")}, Q("Consumo indevido, tente mais tarde."), clRed, false, false},
        {"erro", {Q("999|Falha no servidor|tente depois")}, Q("999\nFalha no servidor\ntente depois"), clRed, false, true},
        {"137 sem delimitador", {Q("137 sem delimitador")}, Q("137 sem delimitador"), clRed, false, true},
        {"autenticação", {}, Q("Usuário ou senha inválidos"), clRed, false, true},
    };
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        // The label as each connection finds it (the check's own comes after the line).
        QList<QPair<QString, TColor>> vistas;
        // When a key check follows, it clears the synchronisation's line before the call returns.
        // The line is therefore caught as the parameters query opens: the first opening belongs to
        // the synchronisation, the second to the check, which still finds the line in place.
        d.Q_ParametrosEDoc->BeforeOpen = [&](TDataSet*) {
            vistas << qMakePair(d.LblResultadoSefaz->Caption(), d.LblResultadoSefaz->Font()->Color());
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            edoc.SetRespostasDfe(c.respostas);
            // The case without replies is the login failure: the wrong password is written to the
            // settings, and the server's own refusal becomes the line.
            WriteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"), c.respostas.isEmpty() ? Q("errada") : kSenha);
            xml.LimpaPedidos();
            pausas.clear();
            // All six cases share one open screen, so the state a case checks is put back first.
            // The timer is stopped and the OK icon hidden so that finding them on afterwards
            // proves this call did it.
            d.SincronizacaoSefaz = 0;
            d.ErroChaveAcessoSefaz = Q("N");
            d.SBResultadoSefazOk->SetVisible(false);
            d.TimerSefaz->SetEnabled(false);
            vistas.clear();
            d.SincronizaDocumentosSefaz();
            if (c.consulta) {
                // Fatal, because the next line reads the second entry.
                ASSERT_EQ(vistas.size(), 2);
                EXPECT_EQ(vistas[1], qMakePair(c.linha, c.cor));
            } else {
                EXPECT_EQ(d.LblResultadoSefaz->Caption(), c.linha);
                EXPECT_EQ(d.LblResultadoSefaz->Font()->Color(), c.cor);
            }
            // One pause of 300 ms per synchronisation, whatever the answer, the refused login
            // included.
            EXPECT_EQ(pausas, QList<int>{300});
            EXPECT_TRUE(d.TimerSefaz->Enabled());
            EXPECT_EQ(d.SincronizacaoSefaz, 1);
            EXPECT_EQ(xml.Pedidos().size(), c.consulta ? 1 : 0);
            EXPECT_EQ(d.SBResultadoSefazOk->Visible(), c.consulta);
            EXPECT_EQ(d.SBResultadoSefazErro->Visible(), c.erro);
            // A synchronisation that ends without a key check leaves the note as not located. That
            // holds for 656 too, although it shows no error icon.
            EXPECT_EQ(d.ErroChaveAcessoSefaz, c.consulta ? Q("N") : Q("NÃO LOCALIZADA"));
        }
    });
    // The request as it went: the one field, encoded once, and the login cookie.
    const QList<FakeEdocRequest> pedidos = edoc.PedidosDfe();
    // One request per case: the wrong password also reaches the server and is logged.
    ASSERT_EQ(pedidos.size(), 6);
    // The '=' inside the value appears as %3D. Encoding it a second time would give %253D.
    EXPECT_EQ(pedidos[0].body, QByteArray("arquivo=Documento%3Ddfe"));
    EXPECT_EQ(pedidos[0].Header("Cookie"),
              QByteArray("DorivezOZUZud=cnpj=13640000000100&grupo=grupo1364&usuario=usuario1364&senha=") + kSenha.toUtf8() + ';');
    EXPECT_EQ(pedidos[0].Header("Content-Type"), QByteArray("*/*"));
    EXPECT_EQ(pedidos[0].Header("Accept"), QByteArray("text/html, */*"));
}

// Calls the check directly, without the buttons. A key that the service finds never leads to a
// synchronisation, even with the flag at 0; only a key it doesn't find does. A denied key shows
// the same label as a cancelled one, and just the box and ErroChaveAcessoSefaz tell them apart.
TEST_F(ChaveSefaz, TheKeysSituationDecidesTheIconsTheBoxAndWhetherTheNoteMaySave) {
    struct Caso {
        QString chave;
        // 1 means a synchronisation was already made, so an unknown key is reported after a single
        // query. With 0 the check synchronises and asks again: one synchronisation, two queries.
        int sincronizado;        // the flag before the check
        QString situacao;        // ErroChaveAcessoSefaz after it
        QString caixa;           // the error box, empty: none
        QString linha;           // the label when shown
        bool ok, erro;
        int sincronizacoes, consultas;
    } casos[] = {
        {kAutorizada, 0, Q("N"), QString(), QString(), true, false, 0, 1},
        {kCancelada, 0, Q("CANCELADA"), Bloqueio(Q("CANCELADA")), Q("Nota Cancelada na SEFAZ!"), false, true, 0, 1},
        {kDenegada, 0, Q("DENEGADA"), Bloqueio(Q("DENEGADA")), Q("Nota Cancelada na SEFAZ!"), false, true, 0, 1},
        {kDesconhecida, 1, Q("NÃO LOCALIZADA"), kNaoLocalizadaBox, Q("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"),
         false, true, 0, 1},
        // Not found and not synchronised: one request (answered 137), the key
        // again, and then the report (the request set the flag).
        {kDesconhecida, 0, Q("NÃO LOCALIZADA"), kNaoLocalizadaBox, Q("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"),
         false, true, 1, 2},
    };
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE((c.chave + Q(" ") + QString::number(c.sincronizado)).toStdString());
            xml.LimpaPedidos();
            // The XML service's log is emptied for each case but the synchronisation log is not,
            // so its requests are counted as a difference.
            const int antes = edoc.PedidosDfe().size();
            Campo("CHAVE_ACESSO_NFE")->SetAsString(c.chave);
            d.SincronizacaoSefaz = c.sincronizado;
            d.ErroChaveAcessoSefaz = Q("N");
            d.LblResultadoSefaz->SetVisible(false);
            d.SBResultadoSefazOk->SetVisible(false);
            d.SBResultadoSefazErro->SetVisible(false);
            // Registered before the call because the box opens while the check is running.
            if (!c.caixa.isEmpty()) ui.ExpectMessage(mtError, c.caixa);
            d.ConsultaChaveAcessoSefaz();
            EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(d.ErroChaveAcessoSefaz, c.situacao);
            EXPECT_EQ(d.SBResultadoSefazOk->Visible(), c.ok);
            EXPECT_EQ(d.SBResultadoSefazErro->Visible(), c.erro);
            EXPECT_EQ(d.LblResultadoSefaz->Visible(), !c.linha.isEmpty());
            if (!c.linha.isEmpty()) {
                EXPECT_EQ(d.LblResultadoSefaz->Caption(), c.linha);
                EXPECT_EQ(d.LblResultadoSefaz->Font()->Color(), clRed);
            }
            // The flag goes back to 0 once a key is reported as not located, so the next check may
            // synchronise again. The row that starts at 1 ends at 0 for this reason, and so does
            // the last row, where the synchronisation had raised it to 1 in between.
            EXPECT_EQ(d.SincronizacaoSefaz, c.sincronizado && c.situacao != Q("NÃO LOCALIZADA") ? 1 : 0);
            EXPECT_EQ(edoc.PedidosDfe().size() - antes, c.sincronizacoes);
            EXPECT_EQ(xml.Pedidos().size(), c.consultas);
            EXPECT_TRUE(d.TimerSefaz->Enabled());
            EXPECT_EQ(ui.cursor, crDefault);
        }
        // A cancelled key is refused by the save, once the save's validation
        // has listed the note's divergence (no items for its products).
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kCancelada);
        ui.ExpectMessage(mtError, Bloqueio(Q("CANCELADA")));
        d.ConsultaChaveAcessoSefaz();
        // The expectations follow the order of the save: first the list of divergences, then the
        // refusal for the key, which ends the save with an abort.
        ExpectDivergencias({Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")});
        ui.ExpectMessage(mtError, Q("Não é permitido gravar essa Nota com a Chave de acesso ") + kCancelada +
                                      Q(" pois ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! "));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
    });
}

// Makes two checks in one screen and then reads both requests from the service's log: p[0] has an
// emission date three days back, p[1] has none.
TEST_F(ChaveSefaz, ThePeriodTheLimitAndTheConditionSentForTheKey) {
    const QDate hoje = QDate::currentDate();
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Emission to entry.
        Campo("DATA_EMISSAO")->SetAsDateTime(QDateTimeToDateTime(QDateTime(hoje.addDays(-3), QTime())));
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        d.ConsultaChaveAcessoSefaz();
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        // No emission date: the fifteen days before the entry; the typed
        // separators never reach the service's condition.
        Campo("DATA_EMISSAO")->Clear();
        // Only the digits are kept: 3526, 1213, 6400, 00000100 and the two ones of "1=1" join to
        // 3526121364000000010011, the value expected in the second condition. The quote, the dots,
        // the spaces and the letters are gone.
        Campo("CHAVE_ACESSO_NFE")->SetAsString(Q("3526.1213-6400'00000100 OR 1=1"));
        // With the flag at 1 the key that isn't found is reported at once. At 0 the check would
        // synchronise and query again, and the log would hold three requests instead of two.
        d.SincronizacaoSefaz = 1;
        ui.ExpectMessage(mtError, kNaoLocalizadaBox);
        d.ConsultaChaveAcessoSefaz();
        const QList<FakeXmlDbPedido> p = xml.Pedidos();
        ASSERT_EQ(p.size(), 2);
        const QString f = Q("dd/MM/yyyy");
        EXPECT_EQ(p[0].partes.value(Q("datainicial")), hoje.addDays(-3).toString(f));
        EXPECT_EQ(p[0].partes.value(Q("datafinal")), hoje.toString(f));
        EXPECT_EQ(p[0].partes.value(Q("grupo")), Q("grupo1364"));
        EXPECT_EQ(p[0].partes.value(Q("cnpj")), Q(kCnpj));
        EXPECT_EQ(p[0].partes.value(Q("limit")), Q("50"));
        // The condition starts with a space and has no wildcard, so the like matches the whole
        // key.
        EXPECT_EQ(p[0].partes.value(Q("customwhere")), Q(" chave like '") + kAutorizada + Q("'"));
        EXPECT_EQ(p[0].soapAction, Q("urn:U_QTV-IQTV#ConsultaNotasDestinadas"));
        EXPECT_EQ(p[1].partes.value(Q("datainicial")), hoje.addDays(-15).toString(f));
        EXPECT_EQ(p[1].partes.value(Q("datafinal")), hoje.toString(f));
        EXPECT_EQ(p[1].partes.value(Q("customwhere")), Q(" chave like '3526121364000000010011'"));
    });
}

// Takes one screen through four situations in turn: a slow reply, a service fault, a refused
// connection and a dropped one. Each step repairs what the one before it broke, so their order
// matters.
TEST_F(ChaveSefaz, AFaultARefusedConnectionAndAHeldReplyEndWithTheCursorBackAndTheTimerRunning) {
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Painel(d);
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        // While the service holds its reply: hourglass, timer stopped.
        xml.Segura(true);
        bool visto = false;
        QTimer espera;
        // The click below doesn't return while the reply is held, so the state in between can only
        // be seen from a timer that fires during the wait. It does nothing until the request has
        // arrived, looks once, and then releases the reply; without the release the click would go
        // on waiting.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (visto || xml.Pedidos().isEmpty()) return;
            visto = true;
            EXPECT_EQ(ui.cursor, crHourGlass);
            EXPECT_FALSE(d.TimerSefaz->Enabled());
            xml.peer.Release();
        });
        espera.start(20);
        EXPECT_TRUE(ui.robot.Click(d.SBSinconizaSEFAZ).Ok());
        espera.stop();
        // Without this the test could pass even if the checks in the timer had never run.
        EXPECT_TRUE(visto);
        xml.Segura(false);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        // A fault of the service reaches the error handler.
        xml.Falha(Q("Banco de documentos indisponível"));
        // Stopped by hand here and before the later failures, so that an enabled timer afterwards
        // shows that the failing call restarted it.
        d.TimerSefaz->SetEnabled(false);
        ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) {
            return t.contains(Q("Banco de documentos indisponível"));
        });
        // Failed() here, and not Ok(), as the exception leaves the click handler and ends in the
        // error box expected above.
        EXPECT_TRUE(ui.robot.Click(d.SBSinconizaSEFAZ).Failed());
        EXPECT_EQ(ui.cursor, crDefault);
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        xml.Falha(QString());
        // The synchronisation's server refuses the connection.
        Run(Q("UPDATE kaldo_nfe.parametros SET xml_porta = '%1' WHERE codigo_empresa = 1364").arg(FakeEdocServer::ClosedPort()));
        d.TimerSefaz->SetEnabled(false);
        ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(Q("10061")); });
        EXPECT_TRUE(ui.robot.Click(d.SBConsultaSEFAZ).Failed());
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("NÃO LOCALIZADA"));
        // A connection dropped before the answer is a failure too.
        Run(Q("UPDATE kaldo_nfe.parametros SET xml_porta = '%1' WHERE codigo_empresa = 1364").arg(edoc.Port()));
        edoc.SetRespostasDfe({Q(FakeEdocServer::kDerrubaConexao)});
        d.TimerSefaz->SetEnabled(false);
        // Any wording is accepted: what counts is that a box appears and the click fails.
        ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString&) { return true; });
        EXPECT_TRUE(ui.robot.Click(d.SBConsultaSEFAZ).Failed());
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("NÃO LOCALIZADA"));
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // The label goes at the timer's next tick.
        d.LblResultadoSefaz->SetVisible(true);
        d.LblResultadoSefaz->Font()->SetColor(clRed);
        EXPECT_TRUE(ui.robot.FireTimer(d.TimerSefaz).Ok());
        EXPECT_FALSE(d.LblResultadoSefaz->Visible());
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), QString());
        EXPECT_EQ(d.LblResultadoSefaz->Font()->Color(), clWindowText);
    });
}

// Calls the connection step alone, so no request is sent; the result is read from the exception,
// the client's headers and the label.
TEST_F(ChaveSefaz, EachMissingParameterRefusesTheCheckWithTheCompanysCnpjAndTheNotesCompanyIsTheOneAsked) {
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        const char* colunas[] = {"xml_host", "xml_porta", "xml_grupo", "xml_usuario", "edoc_delimitador"};
        for (const char* c : colunas) {
            SCOPED_TRACE(c);
            // One column is emptied per round and the full row is written back at the end, so each
            // refusal has a single cause.
            Run(Q("UPDATE kaldo_nfe.parametros SET %1 = NULL WHERE codigo_empresa = 1364").arg(Q(c)));
            try {
                d.ConectaGerenciadorEDoc();
                ADD_FAILURE() << "no refusal";
            } catch (const Exception& e) {
                // The message speaks of the host whichever column is missing. Only the missing
                // delimiter also leaves its own text in the label.
                EXPECT_EQ(e.Message(), Q("Atenção! Host não configurado para CNPJ 13640000000100"));
            }
            // A refused connection must leave no login cookie on the client, or a later request
            // would carry it.
            EXPECT_TRUE(d.IdHTTP1->CustomHeaders.isEmpty());
            EXPECT_EQ(d.LblResultadoSefaz->Caption(),
                      Q(c) == Q("edoc_delimitador") ? Q("Atenção! Delimitador não configurado!") : QString());
            Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '%1', xml_grupo = 'grupo1364', "
                  "xml_usuario = 'usuario1364', edoc_delimitador = '|' WHERE codigo_empresa = 1364")
                    .arg(edoc.Port()));
        }
        // The password is kept in the settings and not in the table, so it's removed and put back
        // apart from the columns.
        DeleteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"));
        EXPECT_THROW(d.ConectaGerenciadorEDoc(), Exception);
        WriteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"), kSenha);
        // A host that is no host name keeps the credentials home.
        Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = 'http://evil.example/x?' WHERE codigo_empresa = 1364"));
        try {
            d.ConectaGerenciadorEDoc();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            // The error text is shown to the user, so the password must not be part of it.
            EXPECT_FALSE(e.Message().contains(kSenha));
            EXPECT_TRUE(e.Message().startsWith(Q("Atenção! Host do eDoc inválido")));
        }
        EXPECT_TRUE(d.IdHTTP1->CustomHeaders.isEmpty());
        Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = 'http://127.0.0.1' WHERE codigo_empresa = 1364"));
        // The session on another company without parameters: the note's own are used.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        d.ConectaGerenciadorEDoc();
        EXPECT_EQ(d.ServerURL, Q("http://127.0.0.1:%1").arg(edoc.Port()));
        // Comparing the whole list shows that the refused attempts before this one left no headers
        // behind, and that exactly one cookie was added.
        EXPECT_EQ(d.IdHTTP1->CustomHeaders,
                  QStringList{Q("Cookie: DorivezOZUZud=cnpj=13640000000100&grupo=grupo1364&usuario=usuario1364&senha=") + kSenha +
                              Q(";")});
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    });
}

// Takes the same company to a second server that speaks TLS. The certificate paths are joined to
// KALDO_TLS_DIR as adjacent literals, so that macro has to be a string literal.
TEST_F(ChaveSefaz, AnHttpsServerIsVerifiedAgainstTheInstallationsAuthority) {
    FakeEdocServer tls(KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    FakeEdocEmpresa e = edoc.Empresa(Q(kCnpj));
    tls.AddEmpresa(e);
    ASSERT_TRUE(tls.Start());
    Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = 'https://127.0.0.1', xml_porta = '%1' WHERE codigo_empresa = 1364")
            .arg(tls.Port()));
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        WriteSetting(Q("Software\\Kaldo\\eDoc"), Q("ArquivoCA"), Q(KALDO_TLS_DIR "/ca.pem"));
        // 656 ends the synchronisation without a key check, so the only server this test talks to
        // is the TLS one.
        tls.SetRespostasDfe({Q("656|Consumo indevido")});
        d.SincronizaDocumentosSefaz();
        EXPECT_EQ(d.ServerURL, Q("https://127.0.0.1:%1").arg(tls.Port()));
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), Q("Consumo indevido, tente mais tarde."));
        // Not trusted without the authority: nothing is answered.
        WriteSetting(Q("Software\\Kaldo\\eDoc"), Q("ArquivoCA"), QString());
        // The authority is taken away with the screen still open and the next call already fails,
        // so the setting takes effect without reopening it.
        EXPECT_THROW(d.SincronizaDocumentosSefaz(), EIdTLSError);
        // Still the one request from before: the connection fails in the handshake, ahead of any
        // request or cookie.
        EXPECT_EQ(tls.PedidosDfe().size(), 1);
    });
}

// The XML service's log is never emptied here, so the counts add up over both screens: one for the
// authorised key, a second for the cancelled one, and no more after that.
TEST_F(ChaveSefaz, LeavingTheKeyFieldChecksANewKeyOnceAndImportedNotesOrAnEmptyKeyNothing) {
    Nova([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kAutorizada);
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        // The second exit finds the key equal to v_ChaveAcessoNfe, which holds the last one
        // checked, and asks nothing.
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(ChavesPedidas(), QStringList{Q(" chave like '") + kAutorizada + Q("'")});
        EXPECT_EQ(d.v_ChaveAcessoNfe, kAutorizada);
        // Another key is checked.
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kCancelada);
        ui.ExpectMessage(mtError, Bloqueio(Q("CANCELADA")));
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("CANCELADA"));
        EXPECT_EQ(xml.Pedidos().size(), 2);
        // An emptied key, or an imported note, clears the refusal and asks nothing.
        Campo("CHAVE_ACESSO_NFE")->SetAsString(Q("  "));
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kDenegada);
        Campo("IMPORTADA")->SetAsInteger(1);
        // The refusal is set by hand, so the return to "N" can only come from the exit handler.
        d.ErroChaveAcessoSefaz = Q("CANCELADA");
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        // A note the company issues itself closes the key: the rule hides the panel and the exit asks nothing.
        Campo("IMPORTADA")->SetAsInteger(0);
        Campo("IMPRIME_NOTA")->SetAsInteger(1);
        d.ExibeChaveAcesso();
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        EXPECT_EQ(xml.Pedidos().size(), 2);
        // Every key that was asked for here is known to the service, so no synchronisation was
        // needed.
        EXPECT_EQ(edoc.PedidosDfe().size(), 0);
    });
    // Nor is the key of an existing note checked.
    Altera([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kCancelada);
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        EXPECT_EQ(xml.Pedidos().size(), 2);
    });
}

// The list has its own connection, which reports to the redtResultado log and identifies itself
// with headers and basic credentials, where the detail screen sends a cookie. A general REST peer
// stands in for the server so that these can be read back.
TEST_F(ChaveSefaz, TheListsConnectionLogsEachMissingParameterAndPreparesItsClient) {
    FakeRestPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.Reply(Q("GET"), Q("/DorivezOZUZud/nfe/status"), FakeRestReply(200, "ok", "text/plain"));
    form->Show();
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The company box on <Todas>: the session's company (1364), without a password.
    form->Combo_Empresa->SetKeyValue(0);
    DeleteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"));
    // With the password deleted above, three parameters are missing at once. Each gets its own
    // line, in the order host, group, password, before the single exception that names only the
    // host.
    Run(Q("UPDATE kaldo_nfe.parametros SET xml_grupo = NULL, xml_host = NULL WHERE codigo_empresa = 1364"));
    form->redtResultado->Clear();
    try {
        form->ConectaGerenciadorEDoc();
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Atenção! Host não configurado para CNPJ 13640000000100"));
    }
    // Fatal, because the lines are read by index next.
    ASSERT_EQ(form->redtResultado->Lines()->Count(), 3);
    EXPECT_EQ(form->redtResultado->Lines()->Strings(0), Q("Atenção! Host não configurado!"));
    EXPECT_EQ(form->redtResultado->Lines()->Strings(1), Q("Atenção! Grupo não configurado!"));
    EXPECT_EQ(form->redtResultado->Lines()->Strings(2), Q("Atenção! Senha não configurada!"));
    EXPECT_EQ(form->redtResultado->LineAttributes(2).Color(), clRed);
    // Complete, with an upper-case host written with its scheme.
    WriteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1364"), kSenha);
    Run(Q("UPDATE kaldo_nfe.parametros SET xml_grupo = 'grupo1364', xml_host = 'HTTP://127.0.0.1', xml_porta = '%1', "
          "edoc_delimitador = NULL WHERE codigo_empresa = 1364")
            .arg(peer.Port()));
    form->redtResultado->Clear();
    EXPECT_THROW(form->ConectaGerenciadorEDoc(), Exception);
    EXPECT_EQ(form->redtResultado->Lines()->Strings(0), Q("Atenção! Delimitador não configurado!"));
    // The delimiter is "|" even though the column is NULL and the connection was refused. The next
    // step uses ';' to show that a configured value replaces it.
    EXPECT_EQ(form->e_delimitador, Q("|"));
    Run(Q("UPDATE kaldo_nfe.parametros SET edoc_delimitador = ';' WHERE codigo_empresa = 1364"));
    form->redtResultado->Clear();
    form->ConectaGerenciadorEDoc();
    EXPECT_EQ(form->e_delimitador, Q(";"));
    EXPECT_EQ(form->ServerURL, Q("http://127.0.0.1:%1").arg(peer.Port()));
    EXPECT_EQ(form->redtResultado->Lines()->Strings(0),
              Q("Conectado no e-Doc (http://127.0.0.1:%1). CNPJ: 13640000000100").arg(peer.Port()));
    EXPECT_EQ(form->redtResultado->LineAttributes(0).Color(), clBlack);
    // The log line names the address and the CNPJ, but the password must not appear in it.
    EXPECT_FALSE(form->redtResultado->Text().contains(kSenha));
    // A real request is made because the headers and credentials can only be checked on what
    // reaches the server.
    EXPECT_EQ(form->IdHTTP1->Get(form->ServerURL + Q("/DorivezOZUZud/nfe/status")), Q("ok"));
    const FakeRestRequest r = peer.LastRequest();
    EXPECT_EQ(r.Header("encode"), QByteArray("true"));
    EXPECT_EQ(r.Header("cnpj"), QByteArray(kCnpj));
    EXPECT_EQ(r.Header("grupo"), QByteArray("grupo1364"));
    QString usuario, senha;
    ASSERT_TRUE(r.BasicCredentials(usuario, senha));
    EXPECT_EQ(usuario, Q("usuario1364"));
    EXPECT_EQ(senha, kSenha);
}

// The checks on the label and the error icon run in any case; only the picture depends on the
// environment variable.
TEST_F(ChaveSefaz, ScreenshotOfThePanelAfterACancelledKey) {
    const QByteArray pasta = qgetenv("KALDO_SCREENSHOT_DIR");
    Nova([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("CHAVE_ACESSO_NFE")->SetAsString(kCancelada);
        ui.ExpectMessage(mtError, Bloqueio(Q("CANCELADA")));
        d.DBEdit_ChaveAcessoNFeExit(d.DBEdit_ChaveAcessoNFe);
        EXPECT_TRUE(d.LblResultadoSefaz->Visible());
        EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
        if (!pasta.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(pasta));
            // The window is set to normal before it gets its size, so the picture has fixed
            // dimensions and doesn't follow the screen's.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(pasta) + Q("/nota_entrada_chave_sefaz.png")));
        }
    });
    // Skipping comes last, after the checks have run. A check that failed above still makes the
    // test fail, since GoogleTest ranks failure over skipping.
    if (pasta.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-chave-sefaz)";
}

} // namespace
