// CT-e cargo-insurance registration against the fake insurer: the reply kinds
// as a table (the CT-e's insurance row, its trip order's row, the MDF-e's
// registration rows), the registration of a cancellation, the pending
// cancellations' window, and the refusals.
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/support/FakeSeguradora.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Builds a 44-digit access key: 25 fixed digits, the number in nine digits, a 1, the number in
// eight digits and its last digit. For 38001 the end reads 000038001 1 00038001 1. The closing
// digit is simply the number modulo 10, not a calculated check digit. Numbers of up to eight
// digits keep the length, which Chaves relies on when it cuts keys out of the requests.
std::string ChaveCTe(int numero) {
    char b[64];
    std::snprintf(b, sizeof b, "3526121122233300018157001%09d1%08d%d", numero, numero, numero % 10);
    return b;
}

// One constant serves both sides, the fake insurer and the installation's settings, so the
// credentials match until a test changes the user. It is also the text looked for in the log.
const QString kSenhaSeguro = QStringLiteral("s3nh@-ATM");

// CTe stores an insured CT-e with its trip order and MDF-e rows, Abre shows and ticks it on the
// CTe tab, and Averba presses the button that registers it. The outcome is read in three tables,
// in the progress log and in the requests the fake insurer received. The fake runs for the length
// of one test, so its requests add up within the test.
class AverbaCTe : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // The fake has to be running before its address is written to the settings in the next
        // statement.
        ASSERT_TRUE(seguradora.Start());
        Setting(QStringLiteral("AverbacaoURL"), seguradora.Url());
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.cte_seguro, kaldo_fis.seguradora, kaldo_fis.cte_viagem, "
             "kaldo_fis.cte_viagem_pedido, kaldo_fis.cte_viagem_pedido_seguro, kaldo_fis.mdfe, kaldo_fis.mdfe_documento, "
             "kaldo_fis.mdfe_seguro, kaldo_fis.mdfe_seguro_averbacao, kaldo_fis.categoria_cte CASCADE");
        // The insurers differ in one respect each: 2 has no web service and 3 does not send
        // pending cancellations again. The window is 5 days for the three of them.
        Exec("INSERT INTO kaldo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, "
             "bo_enviar_averbacao_pendente, numero_dia_envio) VALUES "
             "(1, 'Seguradora Web', 1, 'ATM1', 'usr', 1, 5), "
             "(2, 'Seguradora Papel', 0, NULL, NULL, 1, 5), "
             "(3, 'Seguradora Sem Pendentes', 1, 'ATM1', 'usr', 0, 5)");
        // The insurers' passwords are the installation's, in its settings.
        for (const char* id : {"Seguradora1", "Seguradora3"})
            vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaSeguradora), QString::fromLatin1(id), kSenhaSeguro);
        // Trip 1 and MDF-e 9001, with its insurance 901, are the parents that each CT-e stored by
        // CTe hangs from.
        Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem) VALUES (1)");
        Exec("INSERT INTO kaldo_fis.mdfe (id_mdfe, situacao_mdfe) VALUES (9001, 'A')");
        Exec("INSERT INTO kaldo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro) VALUES (901, 9001, 4)");
    }
    void TearDown() override {
        seguradora.Stop();
        EdocTest::TearDown();
    }
    // An authorised CT-e with its XML, insured by `seguradora` with `responsavel`,
    // on a trip order (with the same insurer) and in MDF-e 9001.
    void CTe(int id, int id_seguradora = 1, int responsavel = 4, const std::string& extra = std::string()) {
        // The same id serves as document number and as the id of the insurance and trip order
        // rows, so one number finds a CT-e in each table. Both the authorised XML and the
        // cancellation event are stored, and a test tells from the request which one was sent.
        const std::string i = std::to_string(id), k = ChaveCTe(id);
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, chave_acesso, "
             "tipo_cte, data_emissao, fechado, arquivo_cte, xml_cancelamento) VALUES (" + i + ", 1, 'CTe', '1', " + i +
             ", 'A', '" + k + "', 0, LOCALTIMESTAMP(0), 1, '<cteProc><CTe Id=\"CTe" + k + "\"/></cteProc>', "
             "'<procEventoCTe><chCTe>" + k + "</chCTe></procEventoCTe>')");
        // Runs after the insert, so it can replace values just written, such as situacao, tipo_cte
        // or data_emissao.
        if (!extra.empty()) Exec("UPDATE kaldo_fis.cte SET " + extra + " WHERE id_cte = " + i);
        Exec("INSERT INTO kaldo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao) "
             "VALUES (" + i + ", " + i + ", " + std::to_string(id_seguradora) + ", " + std::to_string(responsavel) + ", 'P')");
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES (" + i + ", 1, " + i + ")");
        // The insert names no columns, so the values follow the table's own column order.
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido_seguro VALUES (" + i + ", " + i + ", " + std::to_string(id_seguradora) +
             ", NULL)");
        Exec("INSERT INTO kaldo_fis.mdfe_documento (id_mdfe, id_cte) VALUES (9001, " + i + ")");
    }
    // The CTe tab on key 15 with `marcadas` ticked, the settings loaded.
    TF_eDoc* Abre(std::initializer_list<int> ids, std::initializer_list<int> marcadas) {
        for (int id : ids) Lista(15, id);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        // Closed and opened again so that rows and keys stored since the last call are read.
        f->Q_Cte->Close();
        f->Q_Cte->Open();
        // Takes the company from the current record, so the query must already be open with a row
        // in it.
        f->configurarParametrosEDoc(f->Q_Cte->FieldByName("cnpj")->Value());
        f->carregarModosEmissaoCTe();
        // Writes `sel` on each row, overriding the ticks made at open. An empty `marcadas`
        // therefore leaves nothing ticked.
        for (f->Q_Cte->First(); !f->Q_Cte->Eof(); f->Q_Cte->Next()) {
            f->Q_Cte->Edit();
            f->Q_Cte->FieldByName("sel")->SetAsInteger(
                std::find(marcadas.begin(), marcadas.end(), f->Q_Cte->FieldByName("id_cte")->AsInteger()) != marcadas.end());
            f->Q_Cte->Post();
        }
        return f;
    }
    void Averba() {
        // A silent abort is a normal way for the button to end, and the tests check what it left
        // behind. Other exceptions pass through and fail the test.
        try {
            Form()->btnAverbarSeguroClick(nullptr);
        } catch (const EAbort&) {
        }
    }
    std::string Seguro(int id) {
        // concat_ws skips NULLs, so a CT-e without a registration reads "P", while a registered
        // one reads status, number and origin, as in "A AV38001 A".
        return Sql1("SELECT concat_ws(' ', situacao_averbacao, numero_averbacao, origem_averbacao) FROM kaldo_fis.cte_seguro "
                    "WHERE id_cte = " + std::to_string(id));
    }
    std::string Mdfe(int id) {
        // Joining the rows makes a duplicate visible: registered twice without care, the result
        // would be "AV38001,AV38001". With no row the expected text is empty.
        return Sql1("SELECT string_agg(numero_averbacao, ',' ORDER BY numero_averbacao) FROM kaldo_fis.mdfe_seguro_averbacao "
                    "WHERE numero_averbacao = 'AV" + std::to_string(id) + "'");
    }
    QStringList Chaves() {
        // Cuts 44 characters from the start of the key, which works for the CT-e's XML and for the
        // cancellation event alike.
        QStringList out;
        for (const auto& p : seguradora.Pedidos()) {
            const qsizetype i = p.xmlCTe.indexOf(QLatin1String("35261211"));
            out << p.xmlCTe.mid(i, 44);
        }
        return out;
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }

    FakeSeguradora seguradora{QStringLiteral("usr"), kSenhaSeguro, QStringLiteral("ATM1")};
};

} // namespace

TEST_F(AverbaCTe, RegistrationByReplyKind) {
    using R = FakeAverbacaoResposta;
    // `enviado` tells whether a request must reach the insurer. Rows that expect none carry an
    // empty reply and no log line.
    struct Caso {
        const char* nome;
        int id_seguradora, responsavel, tipo_cte;
        R resposta;
        bool enviado;
        std::string seguro, mdfe;
        QString linha;
    };
    const Caso casos[] = {
        {"registered", 1, 4, 0, R{R::Averbado, {}, {}}, true, "A AV38001 A", "AV38001",
         "Averbação Seguro. CTe 38001 Averbado com Sucesso! Protocolo Averbação: AV38001"},
        {"test mode", 1, 4, 0, R{R::Teste, {}, {}}, true, "A AV38002 A", "AV38002",
         "Averbação Seguro. CTe 38002 Averbado com Sucesso! Protocolo Averbação: AV38002"},
        // The service's 001 counts as a registration, with its protocol.
        {"error 001", 1, 4, 0, R{R::Erro, "001", "Documento ja averbado"}, true, "A AV38003 A", "AV38003",
         "Averbação Seguro. CTe 38003 Averbado com Sucesso! Protocolo Averbação: AV38003"},
        {"other error", 1, 4, 0, R{R::Erro, "045", "Valor acima do limite"}, true, "P", "",
         "Averbação Seguro. CTe 38004. Erro: 045 | Valor acima do limite"},
        {"insurer without web service", 2, 4, 0, R{}, false, "P", "", {}},
        {"sender's insurance", 1, 0, 0, R{}, false, "P", "", {}},
        {"complement CT-e", 1, 4, 1, R{}, false, "P", "", {}},
    };
    int id = 38000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Incremented before use, so the first row is 38001. The protocols and log lines in the
        // table carry these numbers, and moving a row means renumbering them.
        ++id;
        CTe(id, c.id_seguradora, c.responsavel, "tipo_cte = " + std::to_string(c.tipo_cte));
        // The reply is chosen by access key and has to be in place before the button is pressed.
        seguradora.Responde(QString::fromStdString(ChaveCTe(id)), c.resposta);
        // Earlier cases leave their requests in the fake, so the difference is counted.
        const int antes = seguradora.Pedidos().size();
        // Without this the tab would list the previous cases' CT-e as well.
        Exec("DELETE FROM kaldo.clausula_in_dados");
        Abre({id}, {id});
        Averba();
        EXPECT_EQ(seguradora.Pedidos().size() - antes, c.enviado ? 1 : 0) << Log().join('\n').toStdString();
        EXPECT_EQ(Seguro(id), c.seguro) << Log().join('\n').toStdString();
        EXPECT_EQ(Mdfe(id), c.mdfe);
        EXPECT_EQ(Sql1("SELECT COALESCE(numero_averbacao, '') FROM kaldo_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido = " +
                       std::to_string(id)),
                  c.mdfe);
        if (!c.linha.isEmpty()) {
            EXPECT_TRUE(Log().contains(c.linha)) << Log().join(QLatin1Char(10)).toStdString();
        }
    }
    // The first request is that of 38001, whose credentials and XML must arrive exactly as stored.
    const FakeAverbacaoPedido p = seguradora.Pedidos().first();
    EXPECT_EQ(p.usuario + '|' + p.senha + '|' + p.codatm, "usr|" + kSenhaSeguro + "|ATM1");
    EXPECT_EQ(p.xmlCTe, "<cteProc><CTe Id=\"CTe" + QString::fromStdString(ChaveCTe(38001)) + "\"/></cteProc>");
    // Registered again: the MDF-e keeps one row. Then cancelled: the registration's
    // cancellation goes with the event XML and the MDF-e row goes.
    Exec("DELETE FROM kaldo.clausula_in_dados");
    Abre({38001}, {38001});
    Averba();
    EXPECT_EQ(Mdfe(38001), "AV38001");
    // The same CT-e and button now send the event XML, because the CT-e is in C. The protocol
    // stays on the insurance row, whose status goes from A to C.
    Exec("UPDATE kaldo_fis.cte SET situacao = 'C' WHERE id_cte = 38001");
    Abre({38001}, {38001});
    Averba();
    EXPECT_EQ(seguradora.Pedidos().last().xmlCTe, "<procEventoCTe><chCTe>" + QString::fromStdString(ChaveCTe(38001)) + "</chCTe></procEventoCTe>");
    EXPECT_EQ(Seguro(38001), "C AV38001 A") << Log().join('\n').toStdString();
    EXPECT_EQ(Mdfe(38001), "");
    EXPECT_TRUE(Log().contains("Averbação Seguro. CTe 38001 Cancelamento Averbação com Sucesso! Protocolo Averbação: AV38001"))
        << Log().join('\n').toStdString();
}

TEST_F(AverbaCTe, PendingCancellationsWithinTheInsurersWindow) {
    // Cancelled, answered once, the cancellation still pending: two days old,
    // ten days old, and one of an insurer that does not re-send.
    CTe(38101, 1, 4, "situacao = 'C', data_emissao = LOCALTIMESTAMP(0) - interval '2 days'");
    CTe(38102, 1, 4, "situacao = 'C', data_emissao = LOCALTIMESTAMP(0) - interval '10 days'");
    CTe(38103, 3, 4, "situacao = 'C', data_emissao = LOCALTIMESTAMP(0) - interval '1 day'");
    CTe(38104, 1, 4, "situacao = 'C'");   // never answered: not pending
    // A stored reply is what makes a cancellation pending. 38104 gets none and so stays out,
    // although it is cancelled and recent.
    Exec("UPDATE kaldo_fis.cte_seguro SET xml_retorno_averbacao = '<Response/>' WHERE id_cte IN (38101, 38102, 38103)");
    // Nothing is ticked, so a request can only come from the pending cancellations.
    Abre({38101, 38102, 38103, 38104}, {});
    Averba();
    // Of the three answered ones, 38101 is two days old and inside the 5 days. 38102 is ten days
    // old, and the insurer of 38103 does not send again.
    EXPECT_EQ(Chaves(), QStringList{QString::fromStdString(ChaveCTe(38101))}) << Log().join('\n').toStdString();
    EXPECT_EQ(Seguro(38101), "C AV38101");
    for (int id : {38102, 38103, 38104}) EXPECT_EQ(Seguro(id), "P") << id;
    // The pending set is what stays ticked.
    ASSERT_TRUE(Form()->Q_Cte->Locate("id_cte", 38101));
    EXPECT_EQ(Form()->Q_Cte->FieldByName("sel")->AsInteger(), 1);
}

TEST_F(AverbaCTe, RefusalsAndThePasswordKeptOutOfTheLog) {
    CTe(38201);
    TF_eDoc* f = Abre({38201}, {38201});
    // Without control the run must stop at the warning, before a request is made, although a CT-e
    // is ticked.
    f->FSemControle = true;
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    Averba();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(seguradora.Pedidos().isEmpty());
    // The insurer refuses the credentials with a fault that repeats them.
    f->FSemControle = false;
    // The fake still expects "usr", so the request arrives and is refused.
    Exec("UPDATE kaldo_fis.seguradora SET usuario_web_service = 'outro'");
    Averba();
    ASSERT_EQ(seguradora.Pedidos().size(), 1);
    const QString log = Log().join('\n');
    // The fault is logged with the user name readable and the password masked. The next check
    // looks for the password anywhere in the log, so a second, unmasked copy would be noticed.
    EXPECT_TRUE(log.contains("Usuário ou senha inválidos (outro/****)")) << log.toStdString();
    EXPECT_FALSE(log.contains(kSenhaSeguro));
    EXPECT_EQ(Seguro(38201), "P");
}

TEST_F(AverbaCTe, AnAbortInsideTheRunIsLoggedAndTheGridReselected) {
    // The pending cancellations' read ends in a silent abort after the ticked
    // CT-e was registered: the run still reselects and logs it in red.
    CTe(38301);
    TF_eDoc* f = Abre({38301}, {38301});
    // The hook runs after the ticked CT-e has been registered, when the query of pending
    // cancellations is about to open.
    f->Q_CtePendenteAverbacaoSeguro->BeforeOpen = [](TDataSet*) { Abort(); };
    // Called directly and not through Averba, which swallows EAbort and would hide an abort that
    // escapes.
    EXPECT_NO_THROW(f->averbarSeguroCTes(f->selecionarCTe()));
    // Taken off so that later openings of this query are not aborted too.
    f->Q_CtePendenteAverbacaoSeguro->BeforeOpen = nullptr;
    EXPECT_EQ(Seguro(38301), "A AV38301 A");
    // The abort's own message must be the last line, with nothing written after it.
    EXPECT_EQ(Log().last(), EAbort().Message()) << Log().join('\n').toStdString();
    EXPECT_EQ(f->RichProgresso->SelAttributes()->Color(), clRed);
    ASSERT_TRUE(f->Q_Cte->Locate("id_cte", 38301));
    EXPECT_EQ(f->Q_Cte->FieldByName("sel")->AsInteger(), 1);
}

} // namespace kaldo::test
