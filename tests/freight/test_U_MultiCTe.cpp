// The freight platform screen: the AdicionarCarga message, the refresh and
// its buttons, the selection, the call log and the sending of a load.
#include "tests/freight/MultiCTeFixture.h"
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace multicte_teste;

namespace {

// The request's Header and Body as one line per element: indentation, the
// namespace's short name, the element and its text.
QString Esboco(const QByteArray& xml) {
    // Namespaces are compared whole, so entries that begin alike cannot be confused and their
    // order does not matter. The short names come from this table and not from the prefixes in the
    // XML, so a request with other prefixes but the same namespaces gives the same outline.
    const QList<QPair<QString, QString>> nomes = {
        {QStringLiteral("http://www.w3.org/2003/05/soap-envelope"), QStringLiteral("env")},
        {QStringLiteral("http://tempuri.org/"), QStringLiteral("tempuri")},
        {QStringLiteral("Token"), QStringLiteral("token")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga"), QStringLiteral("carga")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas"), QStringLiteral("pessoas")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade"), QStringLiteral("localidade")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor"), QStringLiteral("objetos")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial"), QStringLiteral("filial")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga"), QStringLiteral("embcarga")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido"), QStringLiteral("pedido")},
        {QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota"), QStringLiteral("frota")},
    };
    // An element without a namespace is marked "-". A namespace that is not in the table is
    // written out in full, so it stands out as a difference from the expected outline.
    auto curto = [&](QStringView ns) {
        for (const auto& [n, c] : nomes)
            if (n == ns) return c;
        return ns.isEmpty() ? QStringLiteral("-") : ns.toString();
    };
    QXmlStreamReader r(xml);
    QString out, texto;
    // Starts at -1 so that the root, which raises it first, lands on level 0 with no indentation.
    int nivel = -1;
    // True while the line of the latest start tag still lacks its line break. It tells a leaf from
    // a parent: at an end tag it is still true just for an element that had no child elements.
    bool aberto = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // A child opening inside an element ends the parent's line. Text that the parent held
            // before the child is dropped by the clear below, which also discards the white space
            // of indented XML.
            if (aberto) out += QLatin1Char('\n');
            ++nivel;
            out += QString(nivel * 2, QLatin1Char(' ')) + curto(r.namespaceUri()) + QLatin1Char(':') + r.name().toString();
            aberto = true;
            texto.clear();
        } else if (t == QXmlStreamReader::Characters) {
            // Appended rather than assigned, because the reader may deliver one element's text in
            // several pieces.
            texto += r.text();
        } else if (t == QXmlStreamReader::EndElement) {
            // Only a leaf gets its text here; a parent's line was ended by its first child.
            // Without namespaces, <a><b>1</b></a> becomes "-:a", then "  -:b = 1". An empty leaf
            // keeps its line without " = ".
            if (aberto) {
                if (!texto.isEmpty()) out += QStringLiteral(" = ") + texto;
                out += QLatin1Char('\n');
            }
            aberto = false;
            texto.clear();
            --nivel;
        }
    }
    // The reader also reports its end on malformed XML, which would leave a shortened outline.
    // This check names the parse error instead of leaving just a text difference.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Reads an expected outline from the source tree. A file that does not open fails the test without
// stopping it, and the empty string returned then fails the comparison as well. The bytes are read
// without text mode, so line endings count in that comparison.
QString Golden(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/freight/golden/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// One authorised note, enough where a test looks at a single request.
class UmaNota : public MultiCTeTeste {
    void Linhas() override { Nota(1, "A"); }
};

// Three authorised notes of load 91001, with orders 91001 to 91003. Three is the smallest number
// with a first, a middle and a last call, which the closing flag and the per-note load type need.
class TresNotas : public MultiCTeTeste {
    void Linhas() override {
        Nota(1, "A");
        Nota(2, "A");
        Nota(3, "A");
    }
};

} // namespace

// Compares one whole request with the expected outline. One click must give exactly two calls, the
// load and then the query of its situation; the ASSERT on that list also keeps the indexing below
// within range.
TEST_F(UmaNota, TheLoadGoesWithTwoProductsADriverAndATractorWithTwoTrailersCarryingTheSecondsModel) {
    Mostra();
    EXPECT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    const QList<kaldo::test::FakeMultiCTeChamada> c = fake.Chamadas();
    ASSERT_EQ(fake.Operacoes(), (QStringList{"AdicionarCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(c[0].servico, QStringLiteral("Cargas.svc"));
    // SOAP 1.2 passes the action as a parameter of the content type, not in a header of its own,
    // so it is checked here together with the charset.
    EXPECT_EQ(c[0].contentType,
              QStringLiteral("application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICargas/AdicionarCarga\""));
    const QString golden = Golden("AdicionarCarga.txt");
    EXPECT_EQ(Esboco(c[0].corpo), golden);
    // The request kept on the screen is the adjusted one, as it went.
    EXPECT_EQ(form->FXMLRequest.size(), c[1].corpo.size());
    EXPECT_TRUE(NoLog(QStringLiteral("NFe: 1001 adicionada a carga com sucesso!"), clGreen));
}

TEST_F(UmaNota, WithoutDriverNoMotoristasAndWithoutTractorNeitherVeiculoNorModelo) {
    // Each case blanks one column of the load and states which parts the request must still have.
    // A plate of spaces counts as no tractor, just like NULL, and the vehicle model goes away
    // along with the vehicle.
    struct Caso {
        const char* ajuste;
        bool motoristas, veiculo;
    };
    const Caso casos[] = {
        {"codigo_motorista = NULL", false, true},
        {"placa_veiculo = NULL", true, false},
        {"placa_veiculo = '  '", true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ajuste);
        // Restores both columns first, because the previous case's change is still in the
        // database. Without this the second case would also lack its driver.
        Run("UPDATE kaldo_ven.romaneio SET codigo_motorista = 9101, placa_veiculo = 'ABC 1D23' WHERE sequencial_romaneio = 91001");
        Run(QStringLiteral("UPDATE kaldo_ven.romaneio SET %1 WHERE sequencial_romaneio = 91001").arg(QString::fromLatin1(k.ajuste)));
        // Removes the order rows that the previous sending stored, so each case starts with the
        // note unsent.
        Run("DELETE FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001");
        // Empties the recorded calls, so that call 0 below belongs to this case and not to the
        // first one.
        fake.Limpa();
        form->B_LocalizaClick(nullptr);
        ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
        // With no call recorded, value(0) gives a default entry with an empty body. The cases that
        // expect an element then fail instead of reading past the end.
        const QString corpo = QString::fromUtf8(fake.Chamadas().value(0).corpo);
        EXPECT_EQ(corpo.contains(QStringLiteral("Motoristas")), k.motoristas);
        // The colon and the closing bracket pin the full element name under whatever prefix it
        // has, so longer names that contain the word do not match.
        EXPECT_EQ(corpo.contains(QStringLiteral(":Veiculo>")), k.veiculo);
        EXPECT_EQ(corpo.contains(QStringLiteral(":ModeloVeicular>")), k.veiculo);
    }
}

// Besides the two codes, a NULL transport type is tried and must fall to Terceiros.
TEST_F(UmaNota, OwnTransportIsProprioAnythingElseTerceiros) {
    for (const auto& [tipo, nome] : {std::pair{"'PR'", "Proprio"}, std::pair{"'TE'", "Terceiros"}, std::pair{"NULL", "Terceiros"}}) {
        Run(QStringLiteral("UPDATE kaldo_ven.romaneio SET tipo_transporte = %1 WHERE sequencial_romaneio = 91001")
                .arg(QString::fromLatin1(tipo)));
        fake.Limpa();
        form->B_LocalizaClick(nullptr);
        ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
        const QString corpo = QString::fromUtf8(fake.Chamadas().value(0).corpo);
        // The brackets limit the match to elements whose whole text is the word. Three are
        // expected, one each for the tractor and its two trailers.
        EXPECT_EQ(corpo.count(QStringLiteral(">") + QString::fromLatin1(nome) + QStringLiteral("</")), 3) << tipo;
    }
}

// The basic path of a first sending: buttons before it, the calls, the stored protocols, and the
// buttons after it. The notes still to go count 3, 2, 1, and the call made at 1 carries the
// closing flag.
TEST_F(TresNotas, ThreeNotesThreeCallsOnlyTheLastClosingThenTheLoadProtocol) {
    Mostra();
    EXPECT_FALSE(form->btnResolveNFe->Enabled());
    EXPECT_FALSE(form->btnCancelaNFe->Enabled());
    EXPECT_FALSE(form->btnVisualizaCTe->Enabled());
    EXPECT_FALSE(form->btnImprimeMDFe->Enabled());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("descr_sit_carga_multicte"))->AsString(), QStringLiteral("Aguardando Envio"));
    // Set before the click, since the situation is queried within the same click, after the last
    // note.
    fake.PoeSituacaoCarga(QStringLiteral("AgNFe"));
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    QStringList fechar;
    for (const auto& c : fake.Chamadas())
        if (c.operacao == QLatin1String("AdicionarCarga"))
            fechar << c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("FecharCargaAutomaticamente"));
    // The flag is sent as text, so the comparison is with "true" and "false".
    EXPECT_EQ(fechar, (QStringList{"false", "false", "true"}));
    // Each order keeps its own protocol, 5001 to 5003, and all three share the load protocol 7001.
    // PostgreSQL's concat skips nulls, so a missing value would show as nothing between two
    // colons.
    EXPECT_EQ(Valor("SELECT string_agg(concat(sequencial_pedido, ':', integrado, ':', protocolo_integracao, ':', "
                    "protocolo_integracao_carga), ',' ORDER BY sequencial_pedido) FROM kaldo_ven.item_multicte WHERE "
                    "sequencial_romaneio = 91001"),
              QStringLiteral("91001:0:5001:7001,91002:0:5002:7001,91003:0:5003:7001"));
    // The load's own row repeats protocol 7001 and holds the situation just queried.
    EXPECT_EQ(Valor("SELECT concat(protocolo_integracao, ':', situacao_carga_multicte) FROM kaldo_ven.romaneio_multicte "
                    "WHERE sequencial_romaneio = 91001"),
              QStringLiteral("7001:AgNFe"));
    // The stored situation is what switches the screen: the button now offers a resending, and the
    // resolve and cancel buttons open up.
    EXPECT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    EXPECT_TRUE(form->btnResolveNFe->Enabled());
    EXPECT_TRUE(form->btnCancelaNFe->Enabled());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("descr_sit_carga_multicte"))->AsString(), QStringLiteral("Aguardando NFe"));
    // One entry for each of the three notes; the situation query adds none to this list.
    EXPECT_EQ(Registros().size(), 3);
    EXPECT_EQ(Registros().last(),
              QStringLiteral("AdicionarCarga | 91003 | Integração Concluída | 0 | 200 - Integração realizada com sucesso!"));
}

// The load type is counted per note: a note with an item of no conservation
// kind goes as "MISTA", the all-chilled ones around it as "RESFRIADO".
TEST_F(TresNotas, EachCallCarriesTheLoadTypeOfItsOwnNote) {
    // The new product belongs to an existing line but is inserted without a conservation kind.
    Run("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, sequencial_linha) VALUES (9102, 'Sebo', 9101)");
    // The changed item belongs to the second note, so just the middle call turns from "1
    // RESFRIADO" into "3 MISTA". A type worked out once for the whole load would give three equal
    // entries.
    Run("UPDATE kaldo_nfe.item_nota SET sequencial_produto = 9102 WHERE id_item_nota = 910022");
    Mostra();
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    QStringList tipos;
    for (const auto& c : fake.Chamadas())
        if (c.operacao == QLatin1String("AdicionarCarga")) {
            const auto* t = c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Filho(QStringLiteral("TipoCargaEmbarcador"));
            // Filho is expected to find the element; the ASSERT stops the test here rather than
            // letting the next line read through a null pointer.
            ASSERT_NE(t, nullptr);
            tipos << t->Texto(QStringLiteral("CodigoIntegracao")) + QLatin1Char(' ') + t->Texto(QStringLiteral("Descricao"));
        }
    EXPECT_EQ(tipos, (QStringList{"1 RESFRIADO", "3 MISTA", "1 RESFRIADO"}));
}

// Every note of the load counts in the remaining ones, whatever its
// situation: with a cancelled note the count never reaches 1.
TEST_F(TresNotas, ACancelledNoteStillCountsSoNoCallClosesTheLoad) {
    // The cancelled middle note is not sent, but it stays in the count. The first note goes at 3
    // and the last at 2, so neither call carries the closing flag.
    Run("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 91002");
    form->B_LocalizaClick(nullptr);
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    QStringList fechar;
    for (const auto& c : fake.Chamadas())
        if (c.operacao == QLatin1String("AdicionarCarga"))
            fechar << c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("NumeroPedidoEmbarcador")) +
                          QLatin1Char(':') +
                          c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("FecharCargaAutomaticamente"));
    EXPECT_EQ(fechar, (QStringList{"91001:false", "91003:false"}));
    // Without a closing call no load protocol is stored. max gives NULL for no row as well as for
    // an empty column, and coalesce turns both into 0, so the check holds in either case.
    EXPECT_EQ(Valor("SELECT coalesce(max(protocolo_integracao), 0) FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("0"));
}

// A first sending with a note already integrated: that note is not sent but
// still moves the count, so the next note is the one that closes the load.
TEST_F(TresNotas, AnIntegratedNoteMovesTheCountWithoutBeingSent) {
    // The row gives an integration flag but no protocol, and no situation is stored for the load.
    // The screen therefore still treats this as a first sending, which the caption check below
    // makes sure of.
    Run("INSERT INTO kaldo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado) "
        "VALUES (91901, 91001, 91001, 1)");
    form->B_LocalizaClick(nullptr);
    ASSERT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    QStringList fechar;
    for (const auto& c : fake.Chamadas())
        if (c.operacao == QLatin1String("AdicionarCarga"))
            fechar << c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("NumeroPedidoEmbarcador")) +
                          QLatin1Char(':') +
                          c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("FecharCargaAutomaticamente"));
    EXPECT_EQ(fechar, (QStringList{"91002:true", "91003:false"}));
}

// A load that already has a situation is sent again. The three notes go out once more, none with
// the closing flag, and the results must not disturb the protocol the load already holds.
TEST_F(TresNotas, AResendingSendsEveryNoteAgainClosesNothingAndKeepsTheLoadProtocol) {
    Envia();
    // The orders are marked as integrated so that the resending has something to undo: the last
    // check expects the three flags back at 0.
    Run("UPDATE kaldo_ven.item_multicte SET integrado = 1, token_nf = 'T' WHERE sequencial_romaneio = 91001");
    // 6999 differs from the 7001 of a normal first sending, so a resending that overwrote the
    // protocol would be noticed.
    Run("UPDATE kaldo_ven.romaneio_multicte SET protocolo_integracao = 6999 WHERE sequencial_romaneio = 91001");
    // Rereads the load, since the updates above went to the database behind the form's back.
    form->B_LocalizaClick(nullptr);
    ASSERT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    EXPECT_TRUE(NoLog(QStringLiteral("Preparando o reenvio da NFe: 1002"), clBlack));
    QStringList fechar;
    for (const auto& c : fake.Chamadas())
        if (c.operacao == QLatin1String("AdicionarCarga"))
            fechar << c.operacaoNo.Filho(QStringLiteral("cargaIntegracao"))->Texto(QStringLiteral("FecharCargaAutomaticamente"));
    // Exactly three flags are expected, so the calls of the first sending are no longer in the
    // list by now.
    EXPECT_EQ(fechar, (QStringList{"false", "false", "false"}));
    EXPECT_EQ(Valor("SELECT protocolo_integracao FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("6999"));
    EXPECT_EQ(Valor("SELECT string_agg(CAST(integrado AS text), ',') FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("0,0,0"));
}

TEST_F(TresNotas, ANoteBeingValidatedOrAMissingSettingStopsBeforeAnyCall) {
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    };
    // The order of the cases matters, because each change stays in place for the next ones. In the
    // second case the note being validated is still there, yet the token message must come; in the
    // last one all four faults are present and the API message must win. Sorted the other way, an
    // earlier fault would hide the later messages.
    const Caso casos[] = {
        {"UPDATE kaldo_nfe.nota_fiscal SET situacao = 'V' WHERE id_nota_fiscal = 91002",
         "Existe(m) Nota(s) com a situação \"Validada\". Para o envio do Multi CTe todas as notas deverão estar com a "
         "situação \"Autorizada\"."},
        // No statement: the token leaves the installation's settings.
        {nullptr,
         "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
        {"UPDATE kaldo_ven.parametros SET codigo_filial_integ_multi_cte = NULL WHERE codigo_empresa = 9101",
         "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
        {"UPDATE kaldo_ven.parametros SET id_integracao_api_multi_cte = 0 WHERE codigo_empresa = 9101",
         "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        // A case without a statement takes the token away from the settings instead, because it is
        // kept there and not in the parameters table.
        if (k.ajuste) Run(QString::fromUtf8(k.ajuste));
        else vcl::DeleteSetting(QString::fromLatin1(kaldo::kChaveTokenIntegracao), QStringLiteral("Api9101"));
        form->B_LocalizaClick(nullptr);
        ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
        // The recorded calls are not cleared between cases, so this also covers the rounds before.
        EXPECT_TRUE(fake.Operacoes().isEmpty());
        // Just the last two lines are compared, because the log may still hold those of earlier
        // rounds. The bracket opened at the end of the first line is closed at the end of the
        // message.
        EXPECT_EQ(Log().mid(Log().size() - 2),
                  (QList<Linha>{{QStringLiteral("Erro no envio da Carga. ("), clRed},
                                {QString::fromUtf8(k.mensagem) + QStringLiteral(")"), clRed}}));
    }
}

TEST_F(TresNotas, AFailedThenASuccessfulCallUpdatesThePendingRowAndKeepsTheTokenOutOfTheLog) {
    // The first call is answered with 404 and the second with success; calls after those two get
    // the fake's usual answer.
    fake.Script(QStringLiteral("AdicionarCarga"), {{404, QStringLiteral("Filial não encontrada")}, {200, {}}});
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    // A single entry shows that the sending stopped at the failed note and did not try the other
    // two. The number before the message is 1 while the entry is pending and 0 once it is
    // concluded.
    EXPECT_EQ(Registros(), (QStringList{"AdicionarCarga | 91001 | Integração Pendente | 1 | 404 - Filial não encontrada"}));
    EXPECT_TRUE(NoLog(QStringLiteral("Código Retorno: 404 Mensagem: Filial não encontrada)"), clRed));
    // The failed note leaves no order row, so the next click sends it again as unsent.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"), QStringLiteral("0"));
    // There is one log row at this point, so max gives its key. After the second sending the
    // lowest key must still be this one, which shows that the pending row was updated in place and
    // not replaced.
    const QString idLog = Valor("SELECT max(id_integracao_log) FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r "
                                "USING (id_integracao_recurso) WHERE r.id_integracao_api = 9101");
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    const QStringList r = Registros();
    // The updated row of the first note and one new row for each of the other two.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QStringLiteral("AdicionarCarga | 91001 | Integração Concluída | 0 | 200 - Integração realizada com sucesso!"));
    EXPECT_EQ(Valor("SELECT min(id_integracao_log) FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r "
                    "USING (id_integracao_recurso) WHERE r.id_integracao_api = 9101"),
              idLog);
    // The wire carries the token; the stored copy does not.
    EXPECT_TRUE(fake.Chamadas().first().corpo.contains(kToken));
    // The stored requests of all log rows are joined into one text, so a token left in any of them
    // would be found.
    const QString envio = Valor("SELECT string_agg(json_envio, '') FROM kaldo_mat.integracao_log");
    EXPECT_FALSE(envio.contains(QString::fromLatin1(kToken)));
    // Proves that the element is still stored with its value masked; the check above would also
    // pass if nothing had been stored at all.
    EXPECT_TRUE(envio.contains(QStringLiteral("<Token xmlns=\"Token\">***</Token>")));
    // A concluded row is never touched again: another send adds rows.
    Run("UPDATE kaldo_ven.item_multicte SET integrado = 0 WHERE sequencial_romaneio = 91001");
    // The orders go out once more. Three new rows join the three concluded ones, and the first of
    // them must read exactly as before.
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    EXPECT_EQ(Registros().size(), 6);
    EXPECT_EQ(Registros().first(), r[0]);
}

// The call log depends on the resource being registered; without it both error lines appear in
// red. The log is secondary to the sending, so the three orders are still stored.
TEST_F(TresNotas, AResourceMissingFromTheRegisterShowsTheRedLogErrorAndTheSendingGoesOn) {
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 9101 AND nome_recurso = 'AdicionarCarga'");
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    EXPECT_TRUE(NoLog(QStringLiteral("Erro na Geração do Log. ("), clRed));
    EXPECT_TRUE(NoLog(QStringLiteral("Não foi possível gerar log do recurso:AdicionarCarga. Verifique se está cadastrado no "
                                     "Console de Integração."),
                      clRed));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"), QStringLiteral("3"));
}

// The load was closed and has its protocol, but no situation comes back. The stored pair is then
// "7001:", with nothing after the colon, and the screen stays in its first-sending state: a
// protocol alone does not open the resending or the resolve button.
TEST_F(TresNotas, AnEmptySituationListChangesNothing) {
    fake.PoeSituacaoCarga(QString());
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    // Makes sure that the situation was really asked for, so the unchanged state comes from the
    // empty answer and not from a skipped call.
    EXPECT_EQ(fake.Operacoes().last(), QStringLiteral("BuscarSituacaoCarga"));
    EXPECT_EQ(Valor("SELECT concat(protocolo_integracao, ':', situacao_carga_multicte) FROM kaldo_ven.romaneio_multicte"
                    " WHERE sequencial_romaneio = 91001"),
              QStringLiteral("7001:"));
    EXPECT_EQ(form->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    EXPECT_FALSE(form->btnResolveNFe->Enabled());
}

TEST_F(TresNotas, ANewOrderRowTakesANewKeyFromTheSequence) {
    // Drawing a value here uses it up, so the three orders must take the next three. Subtracting
    // it gives 1, 2 and 3 whatever the sequence stood at. A key drawn without being used, or one
    // made up outside the sequence, would break the run.
    const double antes = Valor("SELECT nextval('kaldo_ven.sq_item_multicte')").toDouble();
    ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
    EXPECT_EQ(Valor("SELECT string_agg(CAST(id_item_multicte - " + QString::number(antes) +
                    " AS text), ',' ORDER BY sequencial_pedido) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001"),
              QStringLiteral("1,2,3"));
}

namespace {

// Ten notes above the limit of 50, so that answering yes and answering no to the question give
// different counts.
class SessentaNotas : public MultiCTeTeste {
    void Linhas() override {
        for (int i = 1; i <= 60; ++i) Nota(i, "A");
    }
};

} // namespace

// Walks one selection through the buttons: 50 after yes, 60 after no, 0 and 60 again after two
// inversions, and 0 after clearing.
TEST_F(SessentaNotas, SelectAllAsksAboutTheFirstFiftyAndInvertFlipsEveryBox) {
    Mostra();
    const QString pergunta = QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?");
    // The question is queued before the click that raises it, and its answer decides how many
    // boxes are marked.
    ui.ExpectMessageBox(pergunta, QStringLiteral("Atenção"), IDYES);
    ASSERT_TRUE(ui.robot.Click(form->b_SelecionarTodos).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 50);
    // Answering no does not cancel: it selects all 60, the ten beyond the limit included.
    ui.ExpectMessageBox(pergunta, QStringLiteral("Atenção"), IDNO);
    ASSERT_TRUE(ui.robot.Click(form->b_SelecionarTodos).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 60);
    // With all boxes marked the inversion leaves none, and a second one brings back all 60.
    ASSERT_TRUE(ui.robot.Click(form->b_InverterSelecao).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 0);
    ASSERT_TRUE(ui.robot.Click(form->b_InverterSelecao).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 60);
    ASSERT_TRUE(ui.robot.Click(form->b_DesmarcarTodos).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 0);
    // Fifty notes: no question.
    Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 91051 AND 91060");
    // No question is queued here, as exactly 50 notes remain and the limit is not exceeded. The
    // test does not press the refresh after the deletion, yet the count must already leave out the
    // ten removed notes.
    ASSERT_TRUE(ui.robot.Click(form->b_SelecionarTodos).Ok());
    EXPECT_EQ(form->QuantidadeSelecionada(), 50);
}
