// The centre's CF-e SAT send, resend and cancellation against the fake SAT:
// the memo's lines (text, colour, bold) and the coupon read back from
// another connection.
#include "tests/edoc/SatFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Each test stores a coupon with CupomSat, prepares the fake SAT's answers with SetSat, runs a
// method of the centre and then compares the memo with the coupon's columns read through Coluna.
// The cases use different coupon ids (900 up, 920 to 922, 930 up, 939, 950), so rows and answers
// keyed by id from one case do not reach the next. The fixture itself adds just a line search for
// a memo the test builds on its own.
class CFeSat : public SatTest {
protected:
    // Gives the index of the first line equal to `texto`, or -1. The whole line is compared, so
    // the leading spaces are part of the match. Callers assert the result is at least 0 before
    // they read LineAttributes with it.
    static int LinhaMemoEm(TRichEdit* m, const QString& texto) {
        for (int i = 0; i < m->Lines()->Count(); ++i)
            if (m->Lines()->Strings(i) == texto) return i;
        return -1;
    }
};

} // namespace

TEST_F(CFeSat, SendReportsTheAnswerInItsColour) {
    const TFormaEmissao normal;
    // Code 9 stands beside the default form because the same consultation answer, 07000, is
    // expected in red with the default form and in green with this one. Both rows end in C, so the
    // form changes the colour and not the stored status.
    const TFormaEmissao offline{9, QStringLiteral("OFFLINE"), QStringLiteral("Sem rede")};
    // `envio` is the answer to the send and `consulta` the status given when the coupon is
    // consulted; `final` is the coupon's situacao afterwards. For example, 06000 followed by 07000
    // ends in C, and 06000 followed by 06010 leaves the coupon in P.
    const struct {
        const char* nome;
        TFormaEmissao forma;
        const char* envio;
        const char* consulta;
        const char* linha;
        TColor cor;
        const char* final;
    } casos[] = {
        {"autorizada", normal, "06000", "", "      Autorizado o uso da CFe", clGreen, "A"},
        {"cancelada, forma normal", normal, "06000", "07000", "      Cancelamento Homologado pelo SAT.", clRed, "C"},
        {"cancelada, contingência", offline, "06000", "07000", "      Cancelamento Homologado pelo SAT.", clGreen, "C"},
        {"outro status, contingência", offline, "06000", "06010", "      ", clRed, "P"},
        {"recusada", normal, "06001", "",
         "      Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.", clRed, "P"},
    };
    int id = 900;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        CupomSat(id);
        const QString k = QString::number(id);
        // The fake looks answers up by the coupon id as text, so they are set before the send. An
        // empty `consulta` stores nothing, which leaves the fake's own status for that coupon in
        // place.
        SetSat([&](FakeSatEstado& s) {
            s.envio[k] = QLatin1String(c.envio);
            if (*c.consulta) s.statusConsulta[k] = QLatin1String(c.consulta);
        });
        Memo()->Lines()->Clear();
        const TRetornoManager r = Centro()->EnviarCFeSAT(id, Memo(), c.forma, TeCFE);
        const int i = LinhaMemo(QString::fromUtf8(c.linha));
        // Stops the test when the line is absent, so that -1 is not passed to LineAttributes
        // below.
        ASSERT_GE(i, 0) << Memo()->Lines()->Text().toStdString();
        EXPECT_EQ(Memo()->LineAttributes(i).Color(), c.cor);
        EXPECT_TRUE(Memo()->LineAttributes(i).Style().Contains(fsBold));
        EXPECT_EQ(Coluna(id, "situacao"), c.final);
        // The start and end lines are checked by position and the answer by search, since the
        // number of lines between them may differ from case to case.
        EXPECT_EQ(Memo()->Lines()->Strings(2).toStdString(), "   Início do Envio da CFe ao SAT");
        const int n = Memo()->Lines()->Count();
        EXPECT_EQ(Memo()->Lines()->Strings(n - 2).toStdString(), "   Término do Envio da CFe ao SAT");
        // The last line must be back to black and not bold, so the colour and weight of the answer
        // do not run on into what is written next.
        EXPECT_EQ(Memo()->LineAttributes(n - 1).Color(), clBlack);
        EXPECT_FALSE(Memo()->LineAttributes(n - 1).Style().Contains(fsBold));
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses. The description is checked by its beginning, so whatever follows that
        // sentence is left open.
        if (std::string(c.envio) == "06001") {
            EXPECT_TRUE(r.descricaoRetorno.startsWith(QLatin1String("Ocorreu um erro ao enviar o CF-e ao SAT.")));
        }
        // The memo is stored with the coupon.
        EXPECT_NE(Coluna(id, "log_operacao_venda"), "-");
        ++id;
    }
}

// The three coupons share one fake, so the requests in tx2 add up through the test and the counts
// below depend on the order of the blocks.
TEST_F(CFeSat, ResendAsksTheSatFirst) {
    // Unknown to the SAT and in P: back to D, then sent.
    CupomSat(920, 901, "P");
    Memo()->Lines()->Clear();
    EXPECT_TRUE(Centro()->ReenviarCFe(920, Memo(), TFormaEmissao(), QStringLiteral("ANA"), TeCFE));
    EXPECT_EQ(Sat().tx2.size(), 1);
    EXPECT_EQ(Coluna(920, "situacao"), "A");
    EXPECT_GE(LinhaMemo(QStringLiteral("   Início do Envio da CFe ao SAT")), 0);

    // Authorised at the SAT while the coupon is in P: only refreshed, not sent.
    CupomSat(921, 901, "P");
    // The fake's record is stored under the coupon id. Its key must turn up in the coupon's
    // chave_acesso afterwards, which shows that the refresh copies the SAT's data and not just the
    // status.
    SetSat([](FakeSatEstado& s) {
        FakeCFe c;
        c.chave = QStringLiteral("35240311222333000181590000000019999991234561");
        c.numero = QStringLiteral("009999");
        s.cfes[QStringLiteral("921")] = c;
    });
    Memo()->Lines()->Clear();
    EXPECT_TRUE(Centro()->ReenviarCFe(921, Memo(), TFormaEmissao(), QStringLiteral("ANA"), TeCFE));
    // Still the one request of coupon 920.
    EXPECT_EQ(Sat().tx2.size(), 1);
    EXPECT_EQ(Coluna(921, "situacao"), "A");
    EXPECT_EQ(Coluna(921, "chave_acesso"), "35240311222333000181590000000019999991234561");
    EXPECT_EQ(Memo()->Lines()->Strings(0).toStdString(), "   Atualização realizada!");
    EXPECT_EQ(Memo()->Lines()->Strings(1).toStdString(), "   Autorizado o uso da CFe pelo SAT.");

    // A consultation failure other than "not found" reaches the caller.
    CupomSat(922, 901, "P");
    // With nenhumRegistro emptied, consulting the unknown coupon 922 ends in an exception, where
    // the equally unknown 920 went on to be sent.
    SetSat([](FakeSatEstado& s) { s.nenhumRegistro.clear(); });
    EXPECT_THROW(Centro()->ReenviarCFe(922, Memo(), TFormaEmissao(), QStringLiteral("ANA"), TeCFE), Exception);
    EXPECT_EQ(Coluna(922, "situacao"), "P");
    // The SAT object must be released when the call leaves by an exception too.
    EXPECT_EQ(F_SAT, nullptr);
}

TEST_F(CFeSat, CancellationIsOneTransactionWithTheSat) {
    const struct {
        const char* nome;
        const char* codigo;   // the SAT's answer
        bool caixaFechado;
        const char* final;
        const char* linha;
        TColor cor;
        bool abort;
    } casos[] = {
        {"cancelada", "07000", false, "C", "      Evento Registrado e Vinculado a CFe!", clGreen, false},
        {"recusada pelo SAT", "07001", false, "A",
         "07001: |Cupom não pode ser cancelado: prazo excedido", clRed, false},
        {"caixa fechado", "07000", true, "A", "      Fechamento de caixa já realizado.", clRed, true},
    };
    int id = 930;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        CupomSat(id, 901, "P");
        TF_eDoc* f = Centro();
        // Cancellation takes an authorised coupon, so the send has to succeed first. The null memo
        // shows that a send also works without one to report to.
        ASSERT_EQ(f->EnviarCFeSAT(id, nullptr, TFormaEmissao(), TeCFE).situacao.toStdString(), "A");
        // The coupon is moved an hour back, so a till closing dated now falls after it.
        Exec("UPDATE kaldo_pdv.cupom SET criacao_data = LOCALTIMESTAMP(0) - INTERVAL '1 hour' WHERE id_cupom = " + std::to_string(id));
        if (c.caixaFechado)
            Exec("INSERT INTO kaldo_pdv.fechamento (id_fechamento, codigo_empresa, sequencial_pdv, data_fechamento) VALUES (" +
                 std::to_string(id) + ", 1, 901, LOCALTIMESTAMP(0))");
        // The list of cancellation requests is compared whole below, so it is emptied for each
        // case.
        SetSat([&](FakeSatEstado& s) {
            s.codigoCancela = QLatin1String(c.codigo);
            s.cancelamentos.clear();
        });
        const QString chave = QString::fromStdString(Coluna(id, "chave_acesso"));
        Memo()->Lines()->Clear();
        if (c.abort) {
            // The expected dialog is registered before the call that raises it. The memo gets the
            // reason alone, while the dialog puts a sentence before it.
            ui.ExpectMessage(mtError, QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
            EXPECT_THROW(f->CancelarCFe(id, chave, QStringLiteral("Cliente desistiu"), Memo(), QStringLiteral("ANA"), TeCFE), EAbort);
        } else {
            f->CancelarCFe(id, chave, QStringLiteral("Cliente desistiu"), Memo(), QStringLiteral("ANA"), TeCFE);
        }
        EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
        EXPECT_EQ(Coluna(id, "situacao"), c.final);
        // The reason is stored with a completed cancellation; after a refusal the column still
        // reads "-".
        EXPECT_EQ(Coluna(id, "cancelamento_motivo"), std::string(c.final) == "C" ? "Cliente desistiu" : "-");
        // A closed till is refused before the SAT is asked, so no request is expected. In the
        // 07001 case the request does go out and the coupon stays in A.
        EXPECT_EQ(Sat().cancelamentos, c.caixaFechado ? QStringList() : QStringList{QStringLiteral("chavenota=") + chave});
        const int i = LinhaMemo(QString::fromUtf8(c.linha));
        ASSERT_GE(i, 0) << Memo()->Lines()->Text().toStdString();
        EXPECT_EQ(Memo()->LineAttributes(i).Color(), c.cor);
        const int n = Memo()->Lines()->Count();
        EXPECT_EQ(Memo()->Lines()->Strings(n - 1).toStdString(), "   ----------------------------------------");
        // No transaction may stay open on the connection, whether the cancellation was done,
        // refused or aborted.
        EXPECT_EQ(PQtransactionStatus(dbx), PQTRANS_IDLE);
        EXPECT_EQ(F_SAT, nullptr);
        ++id;
    }
    // Only an authorised coupon.
    CupomSat(939);
    // Coupon 939 was not sent, so the call ends in a warning and returns without an exception.
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"));
    Centro()->CancelarCFe(939, QString(), QStringLiteral("x"), Memo(), QStringLiteral("ANA"), TeCFE);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
}

TEST_F(CFeSat, MemoAfterASendAndACancellation) {
    CupomSat(950);
    std::unique_ptr<TForm, TFormFree> caixa(CreateForm<TForm>(nullptr));
    caixa->SetCaption(QStringLiteral("Caixa 1 - Fita do cupom (SAT)"));
    caixa->SetClientWidth(600);
    caixa->SetClientHeight(440);
    auto* fita = Make<TRichEdit>(caixa.get(), caixa.get(), QStringLiteral("mmFita"));
    fita->SetAlign(alClient);
    TF_eDoc* f = Centro();
    EXPECT_EQ(f->EnviarCFeSAT(950, fita, TFormaEmissao(), TeCFE).situacao.toStdString(), "A");
    const int verde = LinhaMemoEm(fita, QStringLiteral("      Autorizado o uso da CFe"));
    ASSERT_GE(verde, 0);
    EXPECT_EQ(fita->LineAttributes(verde).Color(), clGreen);
    // Pictures are taken when KALDO_SCREENSHOT_DIR is set; otherwise the form is not shown and the
    // text and colour checks stand alone. Events are processed first so that the form is painted
    // before the grab.
    auto foto = [&](const char* nome) {
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            caixa->Show();
            QCoreApplication::processEvents();
            EXPECT_TRUE(caixa->Widget()->grab().toImage().save(QDir(dir).filePath(QLatin1String(nome))));
        }
    };
    foto("sat_fita_envio.png");
    Exec("UPDATE kaldo_pdv.cupom SET criacao_data = LOCALTIMESTAMP(0) - INTERVAL '1 hour' WHERE id_cupom = 950");
    // Emptied so that the search below sees the cancellation's lines and not those of the send.
    fita->Lines()->Clear();
    f->CancelarCFe(950, QString::fromStdString(Coluna(950, "chave_acesso")), QStringLiteral("Cliente desistiu da compra"), fita,
                   QStringLiteral("ANA"), TeCFE);
    EXPECT_EQ(Coluna(950, "situacao"), "C");
    const int cancelada = LinhaMemoEm(fita, QStringLiteral("      Evento Registrado e Vinculado a CFe!"));
    ASSERT_GE(cancelada, 0);
    EXPECT_EQ(fita->LineAttributes(cancelada).Color(), clGreen);
    foto("sat_fita_cancelamento.png");
}
