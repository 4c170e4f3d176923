// The point of sale's cancellation (one transaction on the point-of-sale
// connection, read back from another), invalidation and XML recovery against
// the fake server.
#include "tests/edoc/NFCeFixture.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <QFile>

#include <functional>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Runs the form's cancellation, number invalidation and XML recovery, and judges each by the
// traces it leaves: the coupon's row, the requests the fake server recorded, the memo's lines and
// the dialogs shown. Autorizado puts a coupon on both sides, in the database and among the
// server's keys, so a test can then change one side alone. Dialogs are announced on ui before the
// call that opens them and settled by ui.Done() after it. The key tests check that a key which is
// not 44 digits is refused before it becomes part of a request or a file name.
class NFCeCancelamento : public NFCeTest {
protected:
    // The closings are emptied for each test because a closing of terminal 901 later than a coupon
    // blocks its cancellation; a row left by an earlier test would change the outcome.
    void SetUp() override {
        NFCeTest::SetUp();
        Exec("TRUNCATE kaldo_pdv.fechamento");
    }
    // An authorised coupon held by the server, created an hour ago, paid with a code-05 form.
    QString Autorizado(int id, const FakeNFCeDesfecho& x = FakeNFCeDesfecho()) {
        const QString k = ChaveCupom(id);
        // An hour ago leaves room on both sides: a closing dated now falls after the coupon, one
        // dated two hours ago falls before it.
        Cupom(id, ", criacao_data", ", LOCALTIMESTAMP(0) - INTERVAL '1 hour'");
        // A test that needs another state overwrites this one after the call, as the 'D' row of
        // CancellationOutcomes does.
        Exec("UPDATE kaldo_pdv.cupom SET situacao = 'A' WHERE id_cupom = " + std::to_string(id));
        // One id serves as coupon, payment form and receipt, so the three rows are easy to match.
        // A form already stored under that id is kept, and the insert does not fail.
        Exec("INSERT INTO kaldo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) "
             "VALUES (" + std::to_string(id) + ", 'Crédito loja', '05', 1) ON CONFLICT DO NOTHING");
        // recebimento_enviado starts at 1 so that its return to 0 on a cancellation can be seen.
        Exec("INSERT INTO kaldo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem, "
             "recebimento_enviado) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(id) +
             ", 255, 'M', 1)");
        Desfecho(k, x);
        // The company's state is copied out, changed and handed back; without SetEmpresa the
        // server would not know the key.
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfce.chaves.insert(k);
        fake.SetEmpresa(e);
        return k;
    }
    // NULL comes back as "-", which keeps it apart from an empty text. The column name goes into
    // the statement as it is, so it must be a literal of the test.
    std::string Coluna(int id, const std::string& coluna) {
        return Sql1("SELECT COALESCE(CAST(" + coluna + " AS text), '-') FROM kaldo_pdv.cupom WHERE id_cupom = " +
                    std::to_string(id));
    }
};

} // namespace

// Each row prepares one coupon, cancels it and checks all the traces. A success writes the whole
// set of cancellation columns; a refusal, whether by the form or by the server, must leave every
// one of them NULL and the state as it was.
TEST_F(NFCeCancelamento, CancellationOutcomes) {
    using C = FakeNFCeDesfecho::Cancela;
    const struct {
        const char* nome;
        const char* situacao;      // before
        bool caixaFechado;         // a closing of the terminal after the coupon
        C cancela;
        const char* justificativa;
        bool pedido;               // the server was asked
        const char* dialogo;       // the error dialog's text, or the warning's
        const char* final;         // situation after, read from another connection
        const char* protocolo;
        const char* linha;         // the memo's coloured result line
        // Compared only when linha has a text; the last row has none, so its colour is not read.
        TColor cor;
        // The default lets a row leave the field out. The second row sets 151269999900000 and
        // still expects 151260000088888 in the database: the number from the consultation is
        // stored, not the one from the cancel reply.
        const char* protocoloResposta = nullptr;   // the cancel reply's own, when it differs
    } casos[] = {
        {"cancelada", "A", false, C::Cancelar, "Cliente desistiu da compra", true, "", "C", "151260000088888",
         "      Evento Registrado e Vinculado a NFCe!", clGreen},
        {"a resposta traz outro protocolo: vale o da consulta", "A", false, C::Cancelar, "Cliente desistiu da compra", true, "",
         "C", "151260000088888", "      Evento Registrado e Vinculado a NFCe!", clGreen, "151269999900000"},
        {"recusada, a consulta diz A", "A", false, C::Recusar, "Cliente desistiu da compra", true, "", "A", "-",
         "      Rejeição: NFC-e já está cancelada na base de dados da SEFAZ", clRed},
        {"erro do servidor", "A", false, C::Excecao, "Cliente desistiu da compra", true,
         "Ocorreu um erro durante o cancelamento do Cupom! EspdManCancelamentoException Rejeição: Prazo de Cancelamento superior ao previsto na Legislação",
         "A", "-", "      EspdManCancelamentoException Rejeição: Prazo de Cancelamento superior ao previsto na Legislação", clRed},
        {"caixa fechado", "A", true, C::Cancelar, "Cliente desistiu da compra", false,
         "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.", "A", "-",
         "      Fechamento de caixa já realizado.", clRed},
        {"justificativa com &", "A", false, C::Cancelar, "Troca & devolução do cliente", false,
         "Ocorreu um erro durante o cancelamento do Cupom! A justificativa não pode conter o caractere &.", "A", "-",
         "      A justificativa não pode conter o caractere &.", clRed},
        {"em digitação", "D", false, C::Cancelar, "Cliente desistiu da compra", false,
         "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!", "D",
         "-", "", clBlack},
    };
    // Each row takes the next id, 500 to 506, and so a key of its own. The closings use id, id +
    // 1000 and id + 2000, ranges that do not meet.
    int id = 500;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FakeNFCeDesfecho x;
        x.cancela = c.cancela;
        if (c.protocoloResposta) x.protocoloCancela = QString::fromLatin1(c.protocoloResposta);
        const QString k = Autorizado(id, x);
        // Only the database's state changes here, and the server still holds the key. The 'D' row
        // is therefore refused on the coupon's own state, before a cancellation is sent.
        Exec("UPDATE kaldo_pdv.cupom SET situacao = '" + std::string(c.situacao) + "' WHERE id_cupom = " + std::to_string(id));
        // This closing stays in the table for the rows that follow, since only SetUp empties it.
        // Those rows expect refusals of their own, whose messages win over the closing's; a row
        // that must succeed belongs before this one.
        if (c.caixaFechado)
            Exec("INSERT INTO kaldo_pdv.fechamento (id_fechamento, codigo_empresa, sequencial_pdv, data_fechamento) VALUES (" +
                 std::to_string(id) + ", 1, 901, LOCALTIMESTAMP(0))");
        // A closing of another terminal, and one of this terminal before the coupon, block nothing.
        Exec("INSERT INTO kaldo_pdv.fechamento (id_fechamento, codigo_empresa, sequencial_pdv, data_fechamento) VALUES (" +
             std::to_string(id + 1000) + ", 1, 902, LOCALTIMESTAMP(0)), (" + std::to_string(id + 2000) +
             ", 1, 901, LOCALTIMESTAMP(0) - INTERVAL '2 hours')");
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        // Emptied per row, so that an empty list means no request by this row and entry 0 is this
        // row's request.
        e.nfce.cancelamentos.clear();
        fake.SetEmpresa(e);
        // The dialog's opening word selects the expectation. "Ocorreu" means an error dialog
        // followed by EAbort, "Atenção" a warning with a normal return, and an empty text no
        // dialog at all. The row the server refuses is of the last kind: it shows only in the
        // memo.
        const bool erro = QString::fromUtf8(c.dialogo).startsWith(QLatin1String("Ocorreu"));
        if (*c.dialogo) ui.ExpectMessage(erro ? mtError : mtWarning, QString::fromUtf8(c.dialogo));
        Memo()->Lines()->Clear();
        TF_eDoc* f = Centro();
        if (erro) {
            EXPECT_THROW(f->CancelarNFCe(id, k, QString::fromUtf8(c.justificativa), Memo(), QStringLiteral("ANA"), teNFCE), EAbort);
        } else {
            f->CancelarNFCe(id, k, QString::fromUtf8(c.justificativa), Memo(), QStringLiteral("ANA"), teNFCE);
        }
        EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
        EXPECT_EQ(Servidor().cancelamentos.isEmpty(), !c.pedido);
        if (c.pedido) {
            // The request is recorded as key, bar, justification, so this also shows that the text
            // arrives with its words unchanged.
            EXPECT_EQ(Servidor().cancelamentos.value(0).toStdString(), (k + u'|' + QString::fromUtf8(c.justificativa)).toStdString());
        }
        EXPECT_EQ(Situacao(id).toStdString(), c.final);
        EXPECT_EQ(Coluna(id, "cancelamento_protocolo"), c.protocolo);
        // The checks below hang on this one flag. For a row that ends in 'C' they want the reason,
        // the user, the date, 'P' in situacao_ws_offline and the receipt marked unsent; for the
        // others they want NULLs and the receipt still at 1.
        const bool cancelada = std::string(c.final) == "C";
        EXPECT_EQ(Coluna(id, "cancelamento_motivo"), cancelada ? std::string(c.justificativa) : std::string("-"));
        EXPECT_EQ(Coluna(id, "cancelamento_user"), cancelada ? "ANA" : "-");
        EXPECT_EQ(Coluna(id, "situacao_ws_offline"), cancelada ? "P" : "-");
        EXPECT_EQ(Coluna(id, "cancelamento_data") != "-", cancelada);
        EXPECT_EQ(Sql1("SELECT recebimento_enviado FROM kaldo_pdv.cupom_recebimento WHERE id_cupom = " + std::to_string(id)),
                  cancelada ? "0" : "1");
        EXPECT_EQ(Memo()->Lines()->Strings(1).toStdString(), "   Cancelando NFCe...");
        if (*c.linha) {
            const int i = LinhaMemo(QString::fromUtf8(c.linha));
            // A missing line gives a negative index, which must not reach LineAttributes. The
            // ASSERT leaves the whole test, so the rows after it do not run.
            ASSERT_GE(i, 0);
            EXPECT_EQ(Memo()->LineAttributes(i).Color(), c.cor);
            EXPECT_TRUE(Memo()->LineAttributes(i).Style().Contains(fsBold));
        }
        const int ultima = Memo()->Lines()->Count() - 1;
        EXPECT_EQ(Memo()->Lines()->Strings(ultima).toStdString(), "   ----------------------------------------");
        // The closing separator must be black again: the red or green of the result line may not
        // run on into what is written next.
        EXPECT_EQ(Memo()->LineAttributes(ultima).Color(), clBlack);
        // The point-of-sale connection is left without a transaction.
        EXPECT_EQ(PQtransactionStatus(dbx), PQTRANS_IDLE);
        ++id;
    }
}

// The sixth argument decides what a refusal does. With true it raises the server's description,
// with false it returns the parsed reply for the caller to judge; an accepted range returns the
// reply in either case as far as it is asked for here, with true.
TEST_F(NFCeCancelamento, InvalidationParsesTheReplyAndRaisesOnlyWhenAsked) {
    // The request carries the two-digit year of the run, so the expected text is built from the
    // clock and not written down.
    const QString ano = FormatDateTime(QStringLiteral("yy"), Now());
    TF_eDoc* f = Centro();
    const TRetornoManager aceita = f->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                     QStringLiteral("Falha no sistema de vendas"), true, teNFCE);
    EXPECT_EQ(aceita.protocolo.toStdString(), "151260000077777");
    EXPECT_EQ(aceita.codigoRetorno.toStdString(), "102");
    EXPECT_EQ(Servidor().inutilizacoes.value(0).toStdString(),
              (ano + QStringLiteral("|1|10|12|11222333000181|Falha no sistema de vendas")).toStdString());

    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // From here on the server answers 241 to the same range, so the two calls below differ only in
    // the raise argument.
    e.nfce.codigoInutilizacao = QStringLiteral("241");
    fake.SetEmpresa(e);
    const TRetornoManager recusada = f->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                       QStringLiteral("Falha no sistema de vendas"), false, teNFCE);
    EXPECT_EQ(recusada.protocolo.toStdString(), "");
    EXPECT_EQ(recusada.codigoRetorno.toStdString(), "241");
    EXPECT_EQ(recusada.descricaoRetorno.toStdString(), "Rejeição: Um número da faixa já foi utilizado");
    // The reply is kept whole beside its parts. Cut at the bars, "|241|Rejeição..." gives an empty
    // protocol, the code 241 and the description.
    EXPECT_EQ(recusada.retorno_completo.toStdString(), "|241|Rejeição: Um número da faixa já foi utilizado");
    // A plain try is used because the message matters as well as the throw; ADD_FAILURE reports
    // the case where nothing is raised.
    try {
        f->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                          QStringLiteral("Falha no sistema de vendas"), true, teNFCE);
        ADD_FAILURE() << "a refused range must raise";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message().toStdString(), "Rejeição: Um número da faixa já foi utilizado");
    }
}

TEST_F(NFCeCancelamento, XmlRecoverySavesPlainXmlAndAsksToOpenIt) {
    const QString k = Autorizado(600);
    TF_eDoc* f = Centro();
    // Announced before the call, since the question is asked while RecuperarXMLNFCe is still
    // running. The answer mrYes is what leads to the "open" shell call checked below.
    ui.ExpectConfirm(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 600?"), mrYes);
    f->RecuperarXMLNFCe(k, Memo(), 600, teNFCE);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    const QString arquivo = f->GetNomeDiretorioTemp() + k + QStringLiteral(".xml");
    QFile x(arquivo);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(x.readAll()).toStdString(),
              (QStringLiteral("<nfeProc><NFe Id=\"NFe") + k + QStringLiteral("\"/></nfeProc>")).toStdString());
    // Reading Shell() also empties its record, which is why the check after the second recovery
    // sees that recovery's calls alone.
    EXPECT_EQ(Shell(), QStringList{QStringLiteral("open ") + arquivo});
    EXPECT_GE(LinhaMemo(QStringLiteral("      Arquivo xml gerado em: ") + arquivo), 0);

    // A cancelled key has no authorised record: nothing saved, nothing asked.
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // The key stays in chaves too, so the server knows the coupon but counts it as cancelled.
    e.nfce.canceladas.insert(k);
    fake.SetEmpresa(e);
    Memo()->Lines()->Clear();
    f->RecuperarXMLNFCe(k, Memo(), 600, teNFCE);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_GE(LinhaMemo(QStringLiteral("     Não foi possível recuperar o xml.")), 0);
    EXPECT_TRUE(Shell().isEmpty());

    // A blank key asks nothing.
    const qsizetype consultas = Servidor().consultas.size();
    Memo()->Lines()->Clear();
    f->RecuperarXMLNFCe(QStringLiteral("  "), Memo(), 600, teNFCE);
    EXPECT_EQ(Servidor().consultas.size(), consultas);
    EXPECT_EQ(Memo()->Lines()->Count(), 0);
}

// A good key passes through both functions unchanged. The bad ones go through ChaveNFCeNaConsulta,
// and all must fail with one message, the empty key included.
TEST(NFCeTextos, AnAccessKeyIsExactlyFortyFourDigits) {
    const QString boa = ChaveCupom(1);
    EXPECT_EQ(ChaveNFCeConferida(boa).toStdString(), boa.toStdString());
    EXPECT_EQ(ChaveNFCeNaConsulta(boa).toStdString(), boa.toStdString());
    // Besides the plainly short and long ones, several rows are exactly 44 characters, such as 40
    // digits plus "+or+", 42 plus "&a", or 42 between two blanks. A check of the length alone
    // would pass them. The foreign digit, an Arabic-Indic three, would also pass a test for
    // Unicode digits, so only 0 to 9 may count.
    const struct {
        const char* nome;
        QString chave;
    } ruins[] = {
        {"a path", QStringLiteral("../x")},
        {"43 digits", boa.left(43)},
        {"45 digits", boa + u'1'},
        {"a filter of its own", boa.left(40) + QStringLiteral("+or+")},
        {"a field of its own", boa.left(42) + QStringLiteral("&a")},
        {"a line of its own", boa.left(42) + QStringLiteral("\r\n")},
        {"blanks around", QStringLiteral(" ") + boa.left(42) + QStringLiteral(" ")},
        {"a digit of another script", boa.left(43) + QChar(0x0663)},
        {"empty", QString()},
    };
    for (const auto& c : ruins) {
        SCOPED_TRACE(c.nome);
        try {
            ChaveNFCeNaConsulta(c.chave);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), "Chave de Acesso deve possuir 44 dígitos");
        }
    }
}

TEST_F(NFCeCancelamento, AStoredKeyThatIsNotAnAccessKeyReachesNoRequestAndNoFile) {
    // The coupon's stored key (or the one handed over) is a path; each entry
    // point that would put it into a request or a file name refuses it first.
    const QString ruim = QStringLiteral("../x");
    const QString erro = QStringLiteral("Chave de Acesso deve possuir 44 dígitos");
    const struct {
        const char* nome;
        const char* dialogo;   // an error dialog first, or none
        // The entry points take different arguments; wrapping each in a function of form and id
        // lets one loop judge them all.
        std::function<void(TF_eDoc*, int)> chama;
    } casos[] = {
        {"cancellation", "Ocorreu um erro durante o cancelamento do Cupom! Chave de Acesso deve possuir 44 dígitos",
         [&](TF_eDoc* f, int id) {
             // The cancellation turns the key error into a dialog and EAbort, so its expectation
             // sits in the lambda and the loop can call it without a try.
             EXPECT_THROW(f->CancelarNFCe(id, ruim, QStringLiteral("Cliente desistiu da compra"), Memo(),
                                          QStringLiteral("ANA"), teNFCE),
                          EAbort);
         }},
        {"XML recovery", "", [&](TF_eDoc* f, int id) { f->RecuperarXMLNFCe(ruim, Memo(), id, teNFCE); }},
        {"resend", "",
         [&](TF_eDoc* f, int id) { f->ReenviarNFCe(Memo(), TFormaEmissao(), 0, teNFCE, QStringLiteral("ANA"), id); }},
        {"reprint", "", [&](TF_eDoc* f, int) { f->ImprimirNFCe(ruim, Memo()); }},
        {"preview", "", [&](TF_eDoc* f, int) { f->PreviewNFCe(ruim, Memo()); }},
        {"e-mail", "",
         [&](TF_eDoc* f, int id) { f->EnviarEmailNFCe(id, QStringLiteral("maria@exemplo.com.br"), ruim, Memo(), teNFCE); }},
    };
    int id = 640;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Autorizado(id);
        // The resend is given no key, only the id, so the stored one must be bad as well. It is
        // replaced after Autorizado, which registers the proper key at the server.
        Exec("UPDATE kaldo_pdv.cupom SET chave_acesso = '../x' WHERE id_cupom = " + std::to_string(id));
        TF_eDoc* f = Centro();
        // Cleared after the form is obtained, so the count below holds only what the entry point
        // itself sends.
        fake.ClearRequests();
        Memo()->Lines()->Clear();
        if (*c.dialogo) {
            ui.ExpectMessage(mtError, QString::fromUtf8(c.dialogo));
            c.chama(f, id);
        } else {
            try {
                c.chama(f, id);
                ADD_FAILURE() << "no exception";
            } catch (const EAbort&) {
                ADD_FAILURE() << "aborted silently";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message().toStdString(), erro.toStdString());
            }
        }
        EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
        EXPECT_EQ(fake.RequestCount(), 0);
        // With this key the name would resolve to x.xml one level above the temporary folder.
        EXPECT_FALSE(QFile::exists(f->GetNomeDiretorioTemp() + ruim + QStringLiteral(".xml")));
        EXPECT_EQ(Situacao(id).toStdString(), "A");
        EXPECT_TRUE(Shell().isEmpty());
        ++id;
    }
}

// The opening is matched in any case, as the second text shows. In the first, everything from the
// inner "]]>" on goes, including the delimiter marker and the second "]]>", and only the document
// between remains.
TEST(NFCeTextos, CdataWrapperWithTheLineDelimiterMarkerIsRemoved) {
    EXPECT_EQ(limparCDATA(QStringLiteral("<![CDATA[<nfeProc/>]]>\\\\linedelimiter]]>")).toStdString(), "<nfeProc/>");
    EXPECT_EQ(limparCDATA(QStringLiteral("<![cdata[<nfeProc/>]]>")).toStdString(), "<nfeProc/>");
}
