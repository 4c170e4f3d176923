// The trips of the selected notes' load lists against the fake monitoring
// service: which load lists are sent and cancelled (carrier flag, notes still
// to issue or issued, monitoring status, a transshipment under its master),
// a refusal in red while the next goes on, the button, and the traceability
// sending of traced customers' load lists.
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"
#include "tests/edoc/EdocFixture.h"

#include "platform/ui/ComCtrls.h"
#include "tests/support/FakeMonitoramentoServer.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::EdocTest;
using kaldo::test::FakeMonitoramentoServer;
using kaldo::test::Exec;
using kaldo::test::Sql1;

namespace {

// Runs the monitoring and traceability sends of the centre's form against a fake service and
// judges them by two traces: the form's progress log and the requests the service recorded. SetUp
// starts the service first, because its address goes into the company's parameters, then opens the
// Romaneio tab and shows the form. Each test builds load lists with Romaneio, which also selects
// their notes, and then calls one form method. Enviados and Iniciados turn the two traces into
// lists that can be compared.
class MonitoramentoEnvio : public EdocTest {
protected:
    // The user and password stored here must equal those given to servico below. The address and
    // user go to the parameters table, the password to the settings store. Rows 6801 and up are
    // deleted before they are inserted, so rows left by an earlier run do not collide.
    void SetUp() override {
        EdocTest::SetUp();
        ASSERT_TRUE(servico.Start());
        Exec("UPDATE kaldo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = '" +
             servico.Url().toStdString() + "', web_service_usuario = 'kaldo', "
             "codigo_cancelamento = 'ANOM7' WHERE codigo_empresa = 1");
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaWebService), QStringLiteral("Empresa1"), QStringLiteral("s3nh@"));
        Exec("DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora IN (6801, 6802)");
        Exec("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) "
             "VALUES (6801, 'Monitorada', 1), (6802, 'Sem monitoramento', 0)");
        Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 6800 AND 6899");
        Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (6801, 6802)");
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, ativo_safe_trace) VALUES (6801, 'Rastreado', 1), "
             "(6802, 'Sem rastreio', 0)");
        // The Romaneio tab of company 1, which gives the services' company.
        AbreRomaneio(1);
        // Shown, as when it sends: the log lines focus the log.
        Form()->OnShow = nullptr;
        Form()->SetVisible(true);
    }
    void TearDown() override {
        servico.Stop();
        EdocTest::TearDown();
    }
    // Load list `romaneio` with its carrier (0: none), status, protocol and
    // notes in the given situations ("-" an empty one), each selected.
    void Romaneio(int romaneio, int transportadora, const char* status, const std::vector<std::string>& situacoes,
                  int protocolo = 0, int mestre = 0) {
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
             "status_monitoramento, protocolo_envio_moni, sequencial_romaneio_mestre, transbordo_carga) VALUES (" +
             std::to_string(romaneio) + ", 1, " + (transportadora ? std::to_string(transportadora) : "NULL") + ", " +
             (status ? "'" + std::string(status) + "'" : "NULL") + ", " + std::to_string(protocolo) + ", " +
             (mestre ? std::to_string(mestre) : "NULL") + ", " + (mestre ? "1" : "0") + ")");
        for (const std::string& s : situacoes) {
            // The counter runs on across calls, so two lists with two notes and one note take 11,
            // 12 and 13, and no note is shared.
            const int id = ++nota;
            Notas(romaneio, 1, id, 1, "A");
            // Replaces the situation given by Notas and puts the note under customer 6801, the
            // traced one; a test that needs the untraced customer changes it afterwards.
            Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 6801, situacao = " + (s == "-" ? std::string("NULL") : "'" + s + "'") +
                 " WHERE id_nota_fiscal = " + std::to_string(id));
            Lista(1, id);
        }
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    TColor Cor(int linha) { return Form()->RichProgresso->LineAttributes(linha).Color(); }
    QStringList Enviados(const QString& operacao) {
        QStringList r;
        for (const auto& p : servico.Pedidos())
            if (p.operacao == operacao) r << QString::fromUtf8(p.corpo);
        return r;
    }
    // Returns what follows the prefix in each matching log line, in log order, so a test compares
    // load list numbers and their order at once.
    QStringList Iniciados(const QString& inicio) {
        QStringList r;
        for (const QString& l : Log())
            if (l.startsWith(inicio)) r << l.mid(inicio.size());
        return r;
    }

    FakeMonitoramentoServer servico{QStringLiteral("kaldo"), QStringLiteral("s3nh@")};
    // GoogleTest builds a new fixture object for each test, so the numbering and the requests
    // recorded by servico start afresh.
    int nota = 10;
};

TEST_F(MonitoramentoEnvio, ALoadListIsSentWhenItsCarrierIsMonitoredItsNotesIssuedAndItsStatusPending) {
    Romaneio(6801, 6801, "P", {"I", "I"});
    Romaneio(6802, 6802, "P", {"I"});
    Romaneio(6803, 0, "P", {"I"});
    Romaneio(6804, 6801, "P", {"I", "G"});
    Romaneio(6805, 6801, "P", {"-"});
    Romaneio(6806, 6801, "A", {"I"});
    Romaneio(6807, 6801, "M", {"I"});
    Romaneio(6808, 6801, nullptr, {"I"});
    // The master has status A and no note of its own, so it can reach the log only through the
    // note of 6809. Its number is the one reported, while 6809 supplies the pending status.
    Romaneio(6810, 6801, "A", {});
    Romaneio(6809, 6801, "P", {"I"}, 0, 6810);   // a transshipment of 6810
    Form()->enviarXMLViagemMonitoramento();
    // 6802 fails on its carrier, 6803 has none, 6804 holds a note in G, 6805 one without
    // situation, and 6806 and 6807 have status A and M. A null status, as in 6808, counts as
    // pending.
    EXPECT_EQ(Iniciados(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ")),
              (QStringList{"6801", "6808", "6810"}));
    EXPECT_EQ(Enviados(QStringLiteral("ImportarViagem")).size(), 3);
    const QStringList log = Log();
    const int i = log.indexOf(QStringLiteral("Envio do XML Concluído!"));
    // Keeps the index i - 2 below within the list.
    ASSERT_GE(i, 2) << log.join('\n').toStdString();
    EXPECT_EQ(log[i - 2], " ");
    EXPECT_EQ(Cor(i - 1), clBlack);
    EXPECT_EQ(Cor(i), clGreen);
    EXPECT_EQ(log[i + 1], "1 - Viagem importada");
    EXPECT_EQ(Cor(i + 1), clGreen);
}

TEST_F(MonitoramentoEnvio, ARefusalIsLoggedInRedAndTheNextLoadListGoesOn) {
    Romaneio(6801, 6801, "P", {"I"});
    Romaneio(6802, 6801, "P", {"I"});
    servico.Responde(QStringLiteral("ImportarViagem"), 0, QStringLiteral("Viagem recusada"));
    Form()->enviarXMLViagemMonitoramento();
    const QStringList log = Log();
    // Two lines mean that the refusal of 6801 did not stop 6802.
    EXPECT_EQ(log.count(QStringLiteral("Erro: 0 - Viagem recusada")), 2) << log.join('\n').toStdString();
    EXPECT_EQ(Cor(static_cast<int>(log.lastIndexOf(QStringLiteral("Erro: 0 - Viagem recusada")))), clRed);
    EXPECT_FALSE(log.contains(QStringLiteral("Envio do XML Concluído!")));
    // Without an address the service's own message, in red, and no call.
    Exec("UPDATE kaldo_ven.parametros SET web_service_url = NULL WHERE codigo_empresa = 1");
    // Emptied so that the next count covers the second run alone. Both lists are tried again
    // there, which also shows that a refusal leaves them eligible.
    Form()->RichProgresso->Lines()->Clear();
    Form()->enviarXMLViagemMonitoramento();
    EXPECT_EQ(Log().count(QStringLiteral("Erro: URL do webservice não está parametrizado!")), 2) << Log().join('\n').toStdString();
    // The service's record is not cleared between the runs, so 2 is the first run's total and the
    // second added nothing.
    EXPECT_EQ(Enviados(QStringLiteral("ImportarViagem")).size(), 2);
}

TEST_F(MonitoramentoEnvio, ATripIsCancelledWhenNoneOfItsNotesIsToIssueOrIssued) {
    Romaneio(6801, 6801, "A", {"C"}, 501);
    Romaneio(6802, 6801, "M", {"C", "C"}, 502);
    Romaneio(6803, 6801, "A", {"C", "I"}, 503);
    Romaneio(6804, 6801, "A", {"C", "G"}, 504);
    Romaneio(6805, 6801, "P", {"C"}, 505);
    Romaneio(6806, 6802, "A", {"C"}, 506);
    Romaneio(6808, 6801, "A", {}, 508);
    Romaneio(6807, 6801, "A", {"C"}, 507, 6808);   // a transshipment of 6808
    Form()->cancelarIntegracaoViagemMonitoramento();
    QStringList ids;
    for (const auto& p : servico.Pedidos())
        if (p.operacao == QLatin1String("CancelarViagem")) ids << p.partes.value(QStringLiteral("IdViagem")) + u'/' +
                                                                       p.partes.value(QStringLiteral("Identificador"));
    EXPECT_EQ(ids, (QStringList{"501/6801", "502/6802", "507/6808"}));
    const QStringList log = Log();
    EXPECT_EQ(log.count(QStringLiteral("Iniciando o cancelamento da Integração da Viagem...")), 3);
    const int i = log.indexOf(QStringLiteral("Integração Viagem Cancelada! 501 - Viagem cancelada"));
    ASSERT_GE(i, 0) << log.join('\n').toStdString();
    EXPECT_EQ(Cor(i), clGreen);
    EXPECT_EQ(log[i + 1], "501 - Viagem cancelada");
    EXPECT_EQ(Cor(i + 1), clGreen);
    EXPECT_EQ(Sql1("SELECT status_monitoramento FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 6801"), "C");
}

TEST_F(MonitoramentoEnvio, TheButtonSendsOnlyWhenEnabledAndConfirmed) {
    Romaneio(6801, 6801, "P", {"I"});
    Form()->BtnMonitoramento->SetEnabled(false);
    // The handler is called directly, so it has to check the button's state itself. No
    // confirmation is queued for this click.
    Form()->BtnMonitoramentoClick(nullptr);
    Form()->BtnMonitoramento->SetEnabled(true);
    ui.ExpectConfirm(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mrNo);
    Form()->BtnMonitoramentoClick(nullptr);
    EXPECT_TRUE(Enviados(QStringLiteral("ImportarViagem")).isEmpty());
    ui.ExpectConfirm(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mrYes);
    Form()->BtnMonitoramentoClick(nullptr);
    EXPECT_EQ(Enviados(QStringLiteral("ImportarViagem")).size(), 1);
    // Both queued questions must have been asked, so neither of the enabled clicks can have
    // skipped the confirmation.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(MonitoramentoEnvio, TraceabilityTakesTheLoadListsOfTracedCustomersIssuedNotes) {
    Romaneio(6801, 6801, "P", {"I"});
    Romaneio(6802, 6801, "P", {"I"});
    Romaneio(6803, 6801, "P", {"G"});
    // Moves the note of 6802 to the customer without tracing. That leaves 6801 as the one list
    // with a traced customer and an issued note, since the note of 6803 is in G.
    Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 6802 WHERE sequencial_romaneio = 6802");
    Form()->enviarXMLSafeTrace();
    EXPECT_EQ(Iniciados(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ")), QStringList{"6801"});
}

} // namespace
