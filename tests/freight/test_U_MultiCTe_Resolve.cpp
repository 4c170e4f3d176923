// The freight platform screen after a sending: resolving (NF-e upload and
// integration, CT-e and MDF-e collection), the document buttons and the
// load's cancellation with its reason dialog.
#include "tests/freight/MultiCTeFixture.h"

#include "core/U_KALDO_Arquivos.h"
#include "freight/MultiCTe_Servicos.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace multicte_teste;
using kaldo::test::FakeMultiCTeDocumento;

namespace {

// Each test on this fixture starts from load 91001 already sent, with two notes on orders 91001
// and 91002. The numbers recur throughout: the load's protocol is 7001, and orders 91001 and 91002
// have protocols 5001 and 5002.
class Enviada : public MultiCTeTeste {
protected:
    // Only the first note brings its own XML, with accented letters, so the upload test can
    // compare the exact bytes sent. The second leaves the argument out and takes the default of
    // Nota.
    void Linhas() override {
        Nota(1, "A", QStringLiteral("<NFe><xNome>Açougue Zé</xNome></NFe>"));
        Nota(2, "A");
    }
    void SetUp() override {
        MultiCTeTeste::SetUp();
        Mostra();
        Envia();
    }
    // Packs both items into one string such as "91001:1:TOKEN-NF-1,91002:0:". concat turns a null
    // into nothing, so an item without a stored token ends in a bare colon, and the ORDER BY
    // inside the aggregate keeps the text stable for comparison.
    QString Itens() {
        return Valor("SELECT string_agg(concat(sequencial_pedido, ':', integrado, ':', token_nf), ',' ORDER BY "
                     "sequencial_pedido) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001");
    }
};

} // namespace

// Fixes the order of the whole resolve. Upload and integration alternate note by note rather than
// running as two batches, the document searches follow once both notes are through, and the load's
// status query comes last.
TEST_F(Enviada, ResolveUploadsAndIntegratesEachNoteThenCollectsTheDocuments) {
    ASSERT_TRUE(form->btnResolveNFe->Enabled());
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe",
                                             "IntegrarNotasFiscais", "BuscarCTesPorCarga", "BuscarMDFesPorCarga",
                                             "BuscarSituacaoCarga"}));
    // The indexes follow the list just checked: 0 and 1 are the first note's upload and
    // integration, 4 the CT-e search, 5 the MDF-e search.
    const auto c = fake.Chamadas();
    // The stream body: the stored XML as UTF-16 little-endian, Base64 inside "arquivo".
    EXPECT_EQ(c[0].arquivo, kaldo::multicte::TextoParaBytes(QStringLiteral("<NFe><xNome>Açougue Zé</xNome></NFe>")));
    // The length is passed because the literal holds zero bytes, and without it the array would
    // end after the first character. Three characters make six bytes, low byte first, and starting
    // at "<" also shows that no byte-order mark is sent.
    EXPECT_EQ(c[0].arquivo.left(6), QByteArray("<\0N\0F\0", 6));
    const auto* protocolo = c[1].operacaoNo.Filho(QStringLiteral("protocolo"));
    ASSERT_TRUE(protocolo);
    EXPECT_EQ(protocolo->Texto(QStringLiteral("protocoloIntegracaoCarga")), QStringLiteral("7001"));
    EXPECT_EQ(protocolo->Texto(QStringLiteral("protocoloIntegracaoPedido")), QStringLiteral("5001"));
    EXPECT_EQ(c[1].operacaoNo.Filho(QStringLiteral("TokensXMLNotasFiscais"))->filhos.first().Texto(QStringLiteral("Token")),
              QStringLiteral("TOKEN-NF-1"));
    EXPECT_EQ(c[4].operacaoNo.Texto(QStringLiteral("tipoDocumentoRetorno")), QStringLiteral("Todos"));
    EXPECT_EQ(c[4].operacaoNo.Texto(QStringLiteral("limite")), QStringLiteral("2"));
    EXPECT_EQ(c[5].operacaoNo.Texto(QStringLiteral("tipoDocumentoRetorno")), QStringLiteral("PDF"));
    EXPECT_EQ(Itens(), QStringLiteral("91001:1:TOKEN-NF-1,91002:1:TOKEN-NF-2"));
    // The fake's documents: one CT-e per integrated order, one MDF-e.
    EXPECT_EQ(Valor("SELECT string_agg(concat(cte_numero, ':', cte_situacao, ':', length(cte_pdf) > 0, ':', "
                    "to_char(cte_data_emissao, 'HH24:MI')), ',' ORDER BY sequencial_pedido) FROM kaldo_ven.item_multicte "
                    "WHERE sequencial_romaneio = 91001"),
              QStringLiteral("3101:A:t:00:00,3102:A:t:00:00"));
    EXPECT_EQ(Valor("SELECT concat(mdfe_numero, ':', mdfe_situacao) FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("801:A"));
    // The test runs no new search after the click, so these buttons and the MDF-e field show that
    // the resolve reloads the screen's rows itself.
    EXPECT_TRUE(form->btnVisualizaCTe->Enabled());
    EXPECT_TRUE(form->btnImprimeMDFe->Enabled());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("MDFE_DESCRICAO_NUMERO"))->AsString(), QStringLiteral("801 - 1"));
    // The document searches keep no reply text in the log.
    EXPECT_EQ(Valor("SELECT string_agg(concat(r.nome_recurso, ':', l.json_retorno), ',' ORDER BY l.id_integracao_log) FROM "
                    "kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r USING (id_integracao_recurso) WHERE "
                    "r.id_integracao_api = 9101 AND r.nome_recurso LIKE 'Buscar%'"),
              QStringLiteral("BuscarCTesPorCarga: ,BuscarMDFesPorCarga: "));
}

// The refresh that ends the CT-e fetch fails once (the sender query reads a
// view over the postal codes that raises on its first read after a CT-e is
// stored): the failure is shown as the resolve's, the MDF-e fetch does not
// run, and the rest of the resolve still does.
TEST_F(Enviada, AFailedRefreshAfterTheCTeFetchIsShownAndTheResolveGoesOn) {
    // The sequence is the switch. It starts at 1000, so reads of the view pass until a stored CT-e
    // number fires the trigger, which sets it back so that the next nextval gives 1. That read
    // raises, and the following one gets 2 and passes, because PostgreSQL does not roll a sequence
    // back with the failed statement. The order matters too: the table must give up its name
    // before the view can take it, and the functions must exist before the view and trigger that
    // use them.
    const char* monta[] = {
        "CREATE SEQUENCE kaldo_ven.teste_falha_refresh START 1000",
        "ALTER TABLE kaldo_fin.cep RENAME TO cep_teste",
        "CREATE FUNCTION kaldo_ven.teste_falha_refresh() RETURNS boolean LANGUAGE plpgsql VOLATILE AS $$ BEGIN "
        "IF nextval('kaldo_ven.teste_falha_refresh') = 1 THEN RAISE EXCEPTION 'refresh falhou'; END IF; RETURN TRUE; END $$",
        "CREATE VIEW kaldo_fin.cep AS SELECT * FROM kaldo_fin.cep_teste "
        "WHERE kaldo_ven.teste_falha_refresh()",
        "CREATE FUNCTION kaldo_ven.teste_arma_refresh() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "PERFORM setval('kaldo_ven.teste_falha_refresh', 1, false); RETURN NULL; END $$",
        "CREATE TRIGGER teste_arma_refresh AFTER UPDATE ON kaldo_ven.item_multicte FOR EACH ROW "
        "WHEN (NEW.cte_numero IS DISTINCT FROM OLD.cte_numero) EXECUTE FUNCTION kaldo_ven.teste_arma_refresh()",
    };
    for (const char* sql : monta) Run(QString::fromLatin1(sql));
    // The teardown sits in a destructor because a failing ASSERT returns from the test body at
    // once, and the renamed table and the view would otherwise stay behind in the database. It
    // runs when the body ends, while the fixture that Run belongs to is still alive.
    struct Desmonta {
        std::function<void()> f;
        ~Desmonta() { f(); }
    } desmonta{[this] {
        // Dependents go first: PostgreSQL refuses to drop a function that a trigger or view still
        // uses, and the table can take its old name back only after the view has gone.
        for (const char* sql : {"DROP TRIGGER teste_arma_refresh ON kaldo_ven.item_multicte",
                                "DROP FUNCTION kaldo_ven.teste_arma_refresh()", "DROP VIEW kaldo_fin.cep",
                                "DROP FUNCTION kaldo_ven.teste_falha_refresh()",
                                "ALTER TABLE kaldo_fin.cep_teste RENAME TO cep",
                                "DROP SEQUENCE kaldo_ven.teste_falha_refresh"})
            Run(QString::fromLatin1(sql));
    }};
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    // Compared with the normal resolve, only BuscarMDFesPorCarga is absent. The notes were
    // integrated and the CT-e search was made before the refresh failed, and the closing status
    // query still runs.
    EXPECT_EQ(fake.Operacoes(), (QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe",
                                             "IntegrarNotasFiscais", "BuscarCTesPorCarga", "BuscarSituacaoCarga"}));
    EXPECT_TRUE(NoLog(QStringLiteral("Erro ao resolver a Carga. ("), clRed));
    bool mensagem = false;
    // The database's own message must reach the user too, in whichever red line it lands, so the
    // whole log is searched.
    for (const Linha& l : Log()) mensagem = mensagem || (l.cor == clRed && l.texto.contains(QLatin1String("refresh falhou")));
    EXPECT_TRUE(mensagem);
    // The closing refresh ran: the stored CT-e show.
    EXPECT_TRUE(form->btnVisualizaCTe->Enabled());
}

TEST_F(Enviada, ANoteWithoutXmlStopsWithItsNumberAndTheNoteBeforeStaysIntegrated) {
    // Takes the XML from the second note only, whose number in the message is 1002. The first note
    // is uploaded and integrated before the second fails, and its result is kept. No document
    // search follows, but the status query does.
    Run("UPDATE kaldo_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 91002");
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarSituacaoCarga"}));
    EXPECT_TRUE(NoLog(QStringLiteral("Não encontrado o Arquivo XML para a NFe: 1002"), clRed));
    EXPECT_EQ(Itens(), QStringLiteral("91001:1:TOKEN-NF-1,91002:0:"));
}

TEST_F(Enviada, A500TokenIsIntegratedAndWritesNoUploadRowWhileA150IntegrationFailsPending) {
    // Scripted replies are used in call order, so the first pair belongs to order 91001 and the
    // second to 91002. Code 150 appears in both scripts on purpose: it counts as success for an
    // upload and as failure for an integration.
    fake.Script(QStringLiteral("EnviarArquivoXMLNFe"), {{500, QStringLiteral("Já enviado")}, {150, {}}});
    fake.Script(QStringLiteral("IntegrarNotasFiscais"), {{200, {}}, {150, QStringLiteral("Aguarde")}});
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe",
                                             "IntegrarNotasFiscais", "BuscarSituacaoCarga"}));
    // 500 from the upload: its token is used, no row; 150 from the upload succeeds (0 to 299).
    EXPECT_EQ(Itens(), QStringLiteral("91001:1:,91002:0:TOKEN-NF-2"));
    QStringList r = Registros();
    // The sending in SetUp left its own AdicionarCarga rows in the same log. They are taken out so
    // that the list holds just what the resolve wrote.
    r.removeIf([](const QString& l) { return l.startsWith(QLatin1String("AdicionarCarga")); });
    // Three rows for four calls: the upload answered with 500 leaves none. The failed integration
    // is logged as pending with its code and message, and it ends the resolve before the CT-e
    // search.
    EXPECT_EQ(r, (QStringList{"IntegrarNotasFiscais | 91001 | Integração Concluída | 0 | 200 - Integração realizada com sucesso!",
                              "EnviarArquivoXMLNFe | 91002 | Integração Concluída | 0 | 150 - ",
                              "IntegrarNotasFiscais | 91002 | Integração Pendente | 1 | 150 - Aguarde"}));
    EXPECT_TRUE(NoLog(QStringLiteral("Erro ao resolver a Carga. ("), clRed));
}

TEST_F(Enviada, CTeAreStoredByTheirFirstOrderProtocolAndTheLaterOfOneOrderStays) {
    // Builds one CT-e for the fake. The issue date carries a time, 15:42:10, so the stored value
    // can show what becomes of it.
    auto doc = [](int numero, QList<int> protocolos, const char* situacao) {
        FakeMultiCTeDocumento d;
        d.numero = numero;
        d.serie = 2;
        d.chave = QStringLiteral("CHAVE%1").arg(numero);
        d.dataEmissao = QStringLiteral("18/12/2026 15:42:10");
        d.situacao = QString::fromLatin1(situacao);
        d.protocolos = std::move(protocolos);
        d.xml = QStringLiteral("<cte n=\"%1\"/>").arg(numero);
        d.pdf = FakeMultiCTe::Pdf(QStringLiteral("CT-e %1").arg(numero));
        return d;
    };
    // Four items but three counted: the fourth (for order 5001) is not read.
    fake.PoeCTes({doc(11, {5002, 5001}, "Enviada"), doc(12, {}, "Autorizada"), doc(13, {5002}, "Autorizada"),
                  doc(14, {5001}, "Cancelada")},
                 3);
    // Document 11 lists 5002 first and so goes to order 91002, though it names 5001 as well.
    // Document 12 has no protocol and is stored nowhere. Document 13 is also for 5002 and replaces
    // 11. Order 91001 therefore ends with no CT-e at all.
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    // The six colons after 91001 are the separators of six empty columns. The time of day is
    // dropped: 15:42 is stored as 00:00.
    EXPECT_EQ(Valor("SELECT string_agg(concat(sequencial_pedido, ':', cte_numero, ':', cte_serie, ':', cte_chave_acesso, ':', "
                    "to_char(cte_data_emissao, 'DD/MM/YYYY HH24:MI'), ':', cte_situacao, ':', cte_xml), ',' ORDER BY "
                    "sequencial_pedido) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("91001::::::,91002:13:2:CHAVE13:18/12/2026 00:00:A:<cte n=\"13\"/>"));
    // PostgreSQL shows a bytea as \x and two hex digits per byte, so eight characters cover the
    // first three bytes, enough to see that binary content was stored and not its Base64 text.
    EXPECT_EQ(Valor("SELECT cte_pdf FROM kaldo_ven.item_multicte WHERE sequencial_pedido = 91002").left(8),
              QStringLiteral("\\x255044"));
}

TEST_F(Enviada, PrintingTwoRowsOfWhichOneHasNoCTeJoinsOnePdfForTheShell) {
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    // Clears the number alone and leaves the PDF column as it was, so it is the missing number
    // that makes the row count as having no CT-e.
    Run("UPDATE kaldo_ven.item_multicte SET cte_numero = NULL WHERE sequencial_pedido = 91002");
    // The form still holds the number read at the end of the resolve. Searching again loads the
    // changed row.
    form->B_LocalizaClick(nullptr);
    ASSERT_TRUE(form->btnImprimeCTe->Enabled());
    // No row selected.
    ASSERT_TRUE(ui.robot.Click(form->btnImprimeCTe).Ok());
    EXPECT_TRUE(NoLog(QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"),
                      clRed));
    EXPECT_TRUE(ui.shellCalls.empty());
    // With no row selected, inverting selects both, the one with a CT-e and the one without.
    form->InverteSelecao();
    ASSERT_EQ(form->QuantidadeSelecionada(), 2);
    QString pasta;
    kaldo::PastaTemporaria(pasta);
    // A file left in the temporary folder by an earlier run would make the later check for its
    // absence fail.
    QFile::remove(pasta + QStringLiteral("CTe_3102.PDF"));
    ASSERT_TRUE(ui.robot.Click(form->btnImprimeCTe).Ok());
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, QStringLiteral("print"));
    // The shell gets the merged file even when a single document went into it. The separate
    // CTe_3101.PDF is written to the same folder.
    EXPECT_EQ(QFileInfo(ui.shellCalls[0].file).fileName(), QStringLiteral("Merge.pdf"));
    EXPECT_EQ(QFileInfo(ui.shellCalls[0].file).absolutePath() + QLatin1Char('/'), pasta);
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("CTe_3101.PDF")));
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("CTe_3102.PDF")));
    ASSERT_TRUE(ui.robot.Click(form->btnVisualizaMDFe).Ok());
    ASSERT_EQ(ui.shellCalls.size(), 2u);
    // Viewing hands the shell "open" where printing hands it "print".
    EXPECT_EQ(ui.shellCalls[1].operation, QStringLiteral("open"));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("MDFe_801.PDF")));
}

// ------------------------------------------------------------- cancellation
TEST(MultiCTeMotivo, TheReasonNeedsTwentyCharactersALineBreakCountingAsTwo) {
    vcl::test::TestUi ui;
    struct Caso {
        QStringList linhas;
        bool aceito;
    };
    // The cases sit on both sides of the limit: 19 characters are refused and 20 accepted. For two
    // lines the break adds two, so 9 + 2 + 9 = 20 passes and 9 + 2 + 8 = 19 does not.
    const Caso casos[] = {
        {{QStringLiteral("1234567890123456789")}, false},
        {{QStringLiteral("12345678901234567890")}, true},
        {{QStringLiteral("123456789"), QStringLiteral("123456789")}, true},
        {{QStringLiteral("123456789"), QStringLiteral("12345678")}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas.join(QLatin1Char('|')).toStdString());
        std::unique_ptr<TF_MultiCTeMotivoCancelamento, TFormFree> d(CreateForm<TF_MultiCTeMotivoCancelamento>(Application));
        // The handler has to be registered before ShowModal, which does not return until the
        // dialog closes. Capturing by reference works because the handler runs inside that call,
        // within the same pass of the loop.
        ui.ExpectModal<TF_MultiCTeMotivoCancelamento>([&](TF_MultiCTeMotivoCancelamento& m) {
            EXPECT_EQ(m.Caption(), QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
            EXPECT_EQ(m.edtMotivo->Lines()->Count(), 0);
            for (const QString& l : c.linhas) m.edtMotivo->Lines()->Add(l);
            // The message box opens during the click on B_Confirmar, so it must be announced
            // beforehand.
            if (!c.aceito)
                ui.ExpectMessage(mtError,
                                 QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."));
            EXPECT_TRUE(ui.robot.Click(m.B_Confirmar).Ok());
            EXPECT_EQ(m.ModalResult() == mrOk, c.aceito);
            // A refused reason leaves the dialog open for correction, so the handler has to leave
            // through B_Sair or ShowModal would never return.
            if (!c.aceito) {
                EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
            }
        });
        EXPECT_EQ(d->ShowModal() == mrOk, c.aceito);
        if (c.aceito) {
            // The lines are joined with a carriage return and a line feed, the two characters that
            // the length check counts, and nothing follows the last line.
            EXPECT_EQ(d->Motivo(), c.linhas.join(QStringLiteral("\r\n")));
        }
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

class Cancelamento : public Enviada {
protected:
    // Queues the dialog's answer before the click that opens it. The ASSERT returns from this
    // helper only, so after a failed click the calling test carries on with its own checks.
    void Cancela(const QString& motivo) {
        ui.ExpectModal<TF_MultiCTeMotivoCancelamento>([&](TF_MultiCTeMotivoCancelamento& m) {
            m.edtMotivo->Lines()->Add(motivo);
            EXPECT_TRUE(ui.robot.Click(m.B_Confirmar).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(form->btnCancelaNFe).Ok());
    }
    // Five fields with four bars between them; "||||" is a row that no cancellation has touched.
    // It expects a single row for the load, so it does not suit the state after a second sending.
    // Within this class the name hides the Linha type used for log lines above.
    QString Linha() {
        return Valor("SELECT concat(situacao_cancelamento, '|', to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), '|', "
                     "usuario_cancelamento, '|', motivo_cancelamento, '|', motivo_rejeicao_cancelamento) FROM "
                     "kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001");
    }
};

} // namespace

TEST_F(Cancelamento, TheAnswerMapsOntoTheLoadsRow) {
    struct Caso {
        const char* situacao;
        const char* linha;
    };
    // All four passes work on the same row, so the order counts. EmCancelamento after
    // CancelamentoRejeitado shows that the old rejection reason is cleared, and Cancelada must
    // come last because it takes the row off the screen. The fake sends a rejection reason every
    // time, yet it is kept only for the rejected answer.
    const Caso casos[] = {
        {"AguardandoAprovacao", "E|17/12/2026 08:30:00|ana|Carga desfeita pelo cliente|"},
        {"CancelamentoRejeitado", "R|17/12/2026 08:30:00|ana|Carga desfeita pelo cliente|CT-e já autorizado"},
        {"EmCancelamento", "E|17/12/2026 08:30:00|ana|Carga desfeita pelo cliente|"},
        {"Cancelada", "C|17/12/2026 08:30:00|ana|Carga desfeita pelo cliente|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        fake.PoeCancelamento({QString::fromLatin1(c.situacao), QStringLiteral("17/12/2026 08:30:00"), QStringLiteral("ana"),
                              QStringLiteral("Carga desfeita pelo cliente"), QStringLiteral("CT-e já autorizado")});
        // Forgets the calls of the pass before, so that the first call read below is this pass's
        // request. The answer just set stays in force.
        fake.Limpa();
        Cancela(QStringLiteral("Carga desfeita pelo cliente"));
        EXPECT_EQ(fake.Operacoes(),
                  (QStringList{"SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
        const auto pedido = fake.Chamadas().first().operacaoNo;
        EXPECT_EQ(pedido.Texto(QStringLiteral("protocoloIntegracaoCarga")), QStringLiteral("7001"));
        EXPECT_EQ(pedido.Texto(QStringLiteral("motivoDoCancelamento")), QStringLiteral("Carga desfeita pelo cliente"));
        EXPECT_FALSE(pedido.Texto(QStringLiteral("usuarioERPSolicitouCancelamento")).isEmpty());
        EXPECT_EQ(Linha(), QString::fromUtf8(c.linha));
    }
    // Cancelled: the row leaves the screen, which shows the load as not sent.
    EXPECT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("descr_sit_carga_multicte"))->AsString(), QStringLiteral("Aguardando Envio"));
    EXPECT_TRUE(form->Q_NotasFiscais->FieldByName(QStringLiteral("ID_ITEM_MULTICTE"))->IsNull());
    // And it can be sent again: new rows beside the cancelled ones.
    fake.Limpa();
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"AdicionarCarga", "AdicionarCarga", "BuscarSituacaoCarga"}));
    // The second sending gets protocol 7002 and a row of its own, while the cancelled one keeps
    // its state and 7001. Two orders sent twice make the four items counted next.
    EXPECT_EQ(Valor("SELECT string_agg(concat(situacao_cancelamento, ':', protocolo_integracao), ',' ORDER BY "
                    "id_romaneio_multicte) FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("C:7001,:7002"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"), QStringLiteral("4"));
    EXPECT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
}

TEST_F(Cancelamento, ARefusedRequestLeavesTheRowAndTheExitButtonSendsNothingButRefreshes) {
    fake.Script(QStringLiteral("SolicitarCancelamentoDaCarga"), {{409, QStringLiteral("Carga em transporte")}});
    Cancela(QStringLiteral("Carga desfeita pelo cliente"));
    // After a refusal the details are not queried, since no cancellation was opened, but the
    // status query still closes the operation.
    EXPECT_EQ(fake.Operacoes(), (QStringList{"SolicitarCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(Linha(), QStringLiteral("||||"));
    EXPECT_TRUE(NoLog(QStringLiteral("Código Retorno: 409 Mensagem: Carga em transporte"), clRed));
    EXPECT_EQ(Registros().last(),
              QStringLiteral("SolicitarCancelamentoDaCarga | 91001 | Integração Pendente | 1 | 409 - Carga em transporte"));
    fake.Limpa();
    ui.ExpectModal<TF_MultiCTeMotivoCancelamento>(
        [&](TF_MultiCTeMotivoCancelamento& m) { EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok()); });
    // A status different from the one on screen is set before leaving the dialog, so the new
    // description can only come from the refresh after it.
    fake.PoeSituacaoCarga(QStringLiteral("ProntoTransporte"));
    ASSERT_TRUE(ui.robot.Click(form->btnCancelaNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), QStringList{"BuscarSituacaoCarga"});
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("descr_sit_carga_multicte"))->AsString(),
              QStringLiteral("Pronto para Transporte"));
}

TEST_F(Cancelamento, WhileTheCancellationIsUnderWayResolveOnlyQueriesIt) {
    fake.PoeCancelamento({QStringLiteral("EmCancelamento"), QStringLiteral("17/12/2026 08:30:00"), QStringLiteral("ana"),
                          QStringLiteral("Carga desfeita"), QString()});
    // The state is written straight to the table, so the screen has to search again before the
    // resolve can act on it.
    Run("UPDATE kaldo_ven.romaneio_multicte SET situacao_cancelamento = 'E' WHERE sequencial_romaneio = 91001");
    form->B_LocalizaClick(nullptr);
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(Linha(), QStringLiteral("E|17/12/2026 08:30:00|ana|Carga desfeita|"));
    // A date the workstation cannot read stores nothing of the reply.
    fake.PoeCancelamento({QStringLiteral("Cancelada"), QStringLiteral("2026-13-45"), QStringLiteral("rui"), QStringLiteral("Outro"),
                          QString()});
    // Month 13 and day 45 make the date unreadable. The reply also brings a new state, user and
    // reason, and the unchanged row shows that none of them is stored on its own.
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(Linha(), QStringLiteral("E|17/12/2026 08:30:00|ana|Carga desfeita|"));
    EXPECT_TRUE(NoLog(QStringLiteral("Erro ao resolver a Carga. ("), clRed));
}

TEST_F(Cancelamento, WhileTheCancellationIsUnderWayResolveStillEntersTheReceivedCTe) {
    fake.PoeCancelamento({QStringLiteral("EmCancelamento"), QStringLiteral("17/12/2026 08:30:00"), QStringLiteral("ana"),
                          QStringLiteral("Carga desfeita"), QString()});
    Run("UPDATE kaldo_ven.romaneio_multicte SET situacao_cancelamento = 'E' WHERE sequencial_romaneio = 91001");
    // The CT-e is put in by hand as if collected earlier, because a resolve in state E makes no
    // CT-e search that could bring it.
    Run("UPDATE kaldo_ven.item_multicte SET cte_situacao = 'A', cte_numero = 3101, cte_serie = 1, "
        "cte_chave_acesso = '51261291000100000191570010000031011000031019', cte_data_emissao = timestamp '2026-12-17' "
        "WHERE sequencial_romaneio = 91001 AND sequencial_pedido = 91001");
    form->B_LocalizaClick(nullptr);
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    EXPECT_EQ(fake.Operacoes(), (QStringList{"ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    // This log line is the evidence that the entry was started; the calls alone would look the
    // same as in the test before.
    EXPECT_TRUE(NoLog(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), clBlack));
}

// ------------------------------------------------------------------ pictures
namespace {

// Does nothing unless the environment names a folder, so in ordinary runs the picture test still
// makes its other checks and writes no files.
void SalvaImagem(QWidget* w, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(w->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

} // namespace

TEST_F(Enviada, PicturesOfTheScreenAfterASendAndAResolveAndOfTheReasonDialog) {
    ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok());
    form->InverteSelecao();
    EXPECT_EQ(form->QuantidadeSelecionada(), 2);
    EXPECT_TRUE(NoLog(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), clGreen));
    SalvaImagem(form->Widget(), QStringLiteral("multicte.png"));
    ui.ExpectModal<TF_MultiCTeMotivoCancelamento>([&](TF_MultiCTeMotivoCancelamento& m) {
        m.edtMotivo->Lines()->Add(QStringLiteral("Carga desfeita a pedido do cliente: pedido 7001"));
        m.edtMotivo->Lines()->Add(QStringLiteral("remarcado para a próxima semana."));
        SalvaImagem(m.Widget(), QStringLiteral("multicte_motivo.png"));
        // Leaving through B_Sair sends no cancellation, although the text is long enough to be
        // accepted.
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    ASSERT_TRUE(ui.robot.Click(form->btnCancelaNFe).Ok());
}

TEST_F(Enviada, TheCTeErrorTextGoesToTheOrderOfTheProtocolAndAnEmptyOneClearsIt) {
    auto erros = [this] {
        // concat prints null and empty text alike, so the checks show that an error is gone, not
        // which of the two is stored.
        return Valor("SELECT string_agg(concat(sequencial_pedido, ':', cte_log_erros), ',' ORDER BY sequencial_pedido) FROM "
                     "kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001");
    };
    // The caller gives the order's protocol, not its number: 5002 leads to order 91002, and the
    // other item stays as it was.
    form->GravaLogErroMultiCTE(5002, QStringLiteral("Categoria de entrada não informada"));
    EXPECT_EQ(erros(), QStringLiteral("91001:,91002:Categoria de entrada não informada"));
    // The error handler of an entry writes the focused order's text.
    ASSERT_TRUE(form->Q_NotasFiscais->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 91001));
    form->NotificarErroMultiCTE(nullptr, vcl::Exception(QStringLiteral("Conta contábil inexistente")));
    EXPECT_EQ(erros(), QStringLiteral("91001:Conta contábil inexistente,91002:Categoria de entrada não informada"));
    form->GravaLogErroMultiCTE(5002, QString());
    EXPECT_EQ(erros(), QStringLiteral("91001:Conta contábil inexistente,91002:"));
}
