// NF-e send and resolve against the fake document server: the batch and each
// note's answer, the EPEC re-send, the selection refusals, the faults before
// and after the POST, and the resolve of notes left in processing.
#include "tests/edoc/NFeFixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using D = FakeNFeDesfecho;

// Each test seeds the database with Lote, scripts the server through Desfecho or SetEmpresa,
// clicks a button with Envia or Resolve, and then compares three records of the same run: the
// columns (Col), the coloured progress log (Log, Cor) and what the server received (Pedidos,
// Servidor).
class Envio : public NFeTest {
protected:
    // Notes 1..n of load list 31001 (ids 31100 + i, numbers 31100 + i), the
    // Romaneio tab open on them, the settings loaded. Their outgoing notes are
    // collected by duplicata ("CA"), so an authorised one takes no boleto.
    void Lote(int n, const std::string& situacao = "D", int forma = 1) {
        for (int i = 1; i <= n; ++i) {
            Nota(31100 + i, 31100 + i, std::string(), situacao, forma);
            // The same value serves as outgoing note, fiscal note and order number, so a test can
            // reach all three from one id: note 31101 belongs to order 31101. The tests that
            // insert into kaldo_ven.pedido rely on this.
            Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa, "
                 "sequencial_pedido, tipo_cobranca) VALUES (" + std::to_string(31100 + i) + ", " + std::to_string(31100 + i) +
                 ", 31001, 1, " + std::to_string(31100 + i) + ", 'CA')");
        }
        // Just the first note gets an item here. A test that wants items on the others adds them
        // itself, as FiftyNoteBatchWallTime does for notes 2 to 50.
        Item(31101, 31101, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
        Lista(14, 31001);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        // Opened after the inserts, so the grid holds the new notes. A test that needs the grid to
        // follow a later change closes and opens it again.
        f->Q_Romaneio->Open();
        f->configurarParametrosEDoc(Variant());
        // An ASSERT in a helper returns from the helper, not from the test. If the settings give
        // no server address, the failure is recorded, the mode list and the environment label stay
        // unset, and the calling test still goes on.
        ASSERT_FALSE(f->ServerURL.isEmpty());
        f->carregarModosEmissaoNFe();
        f->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    }
    // Scripts the server's answer for one note, found by its access key. The company is read,
    // changed and written back whole, so calls add up: scripting 31102 after 31101 keeps both
    // outcomes, along with the other settings the company had.
    void Desfecho(int numero, const D& d) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.desfechosNFe[QString::fromStdString(Chave(numero))] = d;
        fake.SetEmpresa(e);
    }
    // An outcome of the given kind with the other fields left at their defaults; a test changes
    // those on the returned copy before passing it to Desfecho.
    static D De(D::Tipo t) {
        D d;
        d.tipo = t;
        return d;
    }
    void Envia() { Form()->btnEnviaClick(nullptr); }
    void Resolve() { Form()->btnResolveClick(nullptr); }
    // `coluna` is pasted into the SELECT as it stands, so any SQL expression over the row works,
    // for example a to_char of a date. It must come from the test's own literals.
    std::string Col(int id, const std::string& coluna) {
        return Sql1("SELECT " + coluna + " FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id));
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    // The colour of the first log line that holds `texto`.
    TColor Cor(const QString& texto) {
        // The match is by substring and stops at the first hit, so pass enough text to single out
        // the line. When nothing matches, the test is marked failed with the whole log in the
        // message, and clNone is returned so that the remaining checks still run.
        TRichEdit* r = Form()->RichProgresso;
        for (int i = 0; i < r->Lines()->Count(); ++i)
            if (r->Lines()->Strings(i).contains(texto)) return r->LineAttributes(i).Color();
        ADD_FAILURE() << "sem linha " << texto.toStdString() << "\n" << Log().join('\n').toStdString();
        return clNone;
    }
    // Counts the requests whose path ends in "/nfe/" plus `op`. The count runs over everything the
    // server has recorded, so a check after a second click includes the first click's requests.
    int Pedidos(const QString& op) {
        int n = 0;
        for (const auto& r : fake.Requests())
            if (r.path.endsWith(QStringLiteral("/nfe/") + op)) ++n;
        return n;
    }
    // A copy of the company as the server holds it now. Changing the copy has no effect until it
    // goes back through SetEmpresa, and a copy taken before a send does not show what that send
    // did.
    FakeEdocEmpresa Servidor() { return fake.Empresa(Empresa().cnpj); }
};

} // namespace

TEST_F(Envio, AuthorisedAndRejectedInOneBatch) {
    Lote(2);
    // 31102 alone is scripted; 31101 has no outcome of its own and is expected to come back
    // authorised.
    D rej = De(D::Rejeitada);
    Desfecho(31102, rej);
    Envia();
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_EQ(Col(31101, "situacao"), "A");
    EXPECT_EQ(Col(31101, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 10:15:30");
    EXPECT_EQ(Col(31101, "numero_protocolo"), "135260000012345");
    EXPECT_EQ(Col(31101, "arquivo_nfe"), "<nfeProc><NFe Id=\"NFe" + Chave(31101) + "\"/></nfeProc>");
    EXPECT_EQ(Col(31101, "usuario_transmissao"), Sql1("SELECT upper(session_user)"));
    // A rejected note returns to typing with its normal emission form and is discarded on the
    // server, so it can be corrected and sent again under the same key.
    EXPECT_EQ(Col(31102, "situacao"), "D");
    EXPECT_EQ(Col(31102, "forma_emissao"), "1");
    EXPECT_EQ(Servidor().descartadasNFe, QStringList{QString::fromStdString(Chave(31102))});
    EXPECT_EQ(Cor("NFe: 31101 : Autorizado o uso da NF-e"), clGreen);
    EXPECT_EQ(Cor("NFe: 31102 : Código 225  Rejeição: Falha no Schema XML da NFe"), clRed);
    // One batch: its number first, both notes, consulted by that number.
    const QStringList enviados = Servidor().tx2Recebidos;
    ASSERT_EQ(enviados.size(), 1);
    // The first line of the text has the form NumLote=<number>. The mid(8) further down drops the
    // eight characters of "NumLote=", so "NumLote=12" leaves "12" to compare with the end of the
    // query's filter.
    const QString lote = enviados[0].section("\r\n", 0, 0);
    // The line breaks on both sides make this count whole INCLUIR lines, one for each note;
    // INCLUIRITEM and the other group openers do not match.
    EXPECT_EQ(enviados[0].count("\r\nINCLUIR\r\n"), 2);
    // Held in a local so that begin() and end() below belong to the same list.
    const QList<FakeEdocRequest> pedidos = fake.Requests();
    EXPECT_TRUE(std::any_of(pedidos.begin(), pedidos.end(), [&](const FakeEdocRequest& r) {
        return r.query.startsWith("Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
                                  "serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=") &&
               r.query.endsWith("Filtro=lote=" + lote.mid(8));
    }));
    EXPECT_TRUE(Log().contains("NFe 31101 adicionado ao lote."));
}

TEST_F(Envio, EachAnswerWritesItsSituation) {
    // One row for each note of the batch, in order: row 0 scripts note 31101, row 4 note 31105.
    // The three answers that settle nothing yet (received, duplicate, in processing) must all
    // leave the note in P for a later resolve.
    struct Caso {
        D::Tipo tipo;
        const char* situacao;
        bool descartada;
    } const casos[] = {
        {D::Denegada, "G", false}, {D::Recebida, "P", false}, {D::Duplicidade, "P", false},
        {D::EmProcessamento, "P", false}, {D::Cancelada, "C", false},
    };
    // The batch size has to match the number of rows in the table, since the loops below pair row
    // i with note 31101 + i.
    Lote(5);
    for (int i = 0; i < 5; ++i) Desfecho(31101 + i, De(casos[i].tipo));
    Envia();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Col(31101 + i, "situacao"), casos[i].situacao) << i;
    // A denied note also changes its outgoing note, which takes the situation R.
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_mat.nota_saida WHERE id_nota_fiscal = 31101"), "R");
    // The cancelled note keeps the server's protocol, date and XML.
    EXPECT_EQ(Col(31105, "numero_protocolo_cancelamento"), "135260000099999");
    EXPECT_EQ(Col(31105, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 11:20:00");
    EXPECT_EQ(Col(31105, "xml_cancelamento"), "<procCancNFe><chNFe>" + Chave(31105) + "</chNFe></procCancNFe>");
    // None of these five answers is a rejection, so nothing may be discarded on the server.
    EXPECT_TRUE(Servidor().descartadasNFe.isEmpty());
    // The replication setting must hold no value once the send is over. The second argument of
    // current_setting makes a setting that was never defined give null instead of an error.
    EXPECT_EQ(Sql1("SELECT current_setting('kaldo.replicacao', true)"), "");
}

TEST_F(Envio, XmlFetchedWhenTheLineHasNoneAndAnErrorReplyKeptAsTwoBlanks) {
    Lote(2);
    D semXml = De(D::Autorizada);
    // With no XML in the answer line, the form has to ask for it in a request of its own.
    semXml.xmlNaConsulta = false;
    Desfecho(31101, semXml);
    // The outcome was copied into the company above, so the same variable can be altered for the
    // next note: 31102 has no XML in its line and also gets an error when the XML is requested.
    semXml.xmlErro = true;
    Desfecho(31102, semXml);
    Envia();
    EXPECT_EQ(Col(31101, "arquivo_nfe"), "<nfeProc><NFe Id=\"NFe" + Chave(31101) + "\"/></nfeProc>");
    EXPECT_EQ(Col(31102, "arquivo_nfe"), "  ");
    // One XML request for each note: the error reply for 31102 is not followed by another attempt.
    EXPECT_EQ(Pedidos("xml"), 2);
}

TEST_F(Envio, ForeignKeysAndGarbageLinesAreSkippedAndTheDelimiterIsTheCompanys) {
    // Set before Lote, which loads the form's settings. Form and server must agree on the
    // delimiter, so the company on the server gets the same '#' below.
    Exec("UPDATE kaldo_nfe.parametros SET edoc_delimitador = '#' WHERE codigo_empresa = 1");
    FakeEdocEmpresa e = Empresa();
    e.delimitador = "#";
    // A key that belongs to no note in the database, returned among the answers to the query. It
    // must neither stop the reading nor touch a row.
    e.chavesEstranhasConsulta = {QString::fromStdString(Chave(99999))};
    e.linhasLixoConsulta = true;
    fake.SetEmpresa(e);
    Lote(1);
    Envia();
    EXPECT_EQ(Col(31101, "situacao"), "A");
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'A'"), "1");
    EXPECT_TRUE(ui.Done());
}

TEST_F(Envio, SelectionRefusals) {
    // More than 50: refused before anything else; 50 go.
    Lote(51);
    // The expected dialog is registered before the click, because it comes up while the click is
    // still running.
    ui.ExpectMessage(mtWarning, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
    Envia();
    EXPECT_EQ(Pedidos("envia"), 0);
    // Takes the 51st note (31100 + 51) out of typing. After the query is opened again, notes 31101
    // to 31150 remain to be sent, which is exactly the limit.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 31151");
    Form()->Q_Romaneio->Close();
    Form()->Q_Romaneio->Open();
    Envia();
    EXPECT_EQ(Pedidos("envia"), 1);
    // All fifty travel in a single batch; the limit is inclusive and the batch is not split.
    EXPECT_EQ(Servidor().lotesNFe.first().size(), 50);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
}

TEST_F(Envio, TypingAndProcessingMixedRefusedBothWays) {
    Lote(2);
    // One note in D and one in P: each button finds a note it does not accept, so both refuse the
    // whole selection and neither picks out the notes it could handle.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 31102");
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento.");
    Envia();
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação.");
    Resolve();
    // The sum covers both clicks: neither refusal may have reached the server.
    EXPECT_EQ(Pedidos("envia") + Pedidos("resolve"), 0);
    EXPECT_EQ(Col(31101, "situacao"), "D");
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
}

TEST_F(Envio, ContingencyWithoutReasonAndServerNumberingAreRefused) {
    Lote(1);
    // Index 2 is a contingency mode, and the reason box is left empty, which is what the first
    // refusal is about.
    Form()->comboModo->SetItemIndex(2);
    ui.ExpectMessage(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    Envia();
    EXPECT_TRUE(ui.Done());
    // Back to normal mode, so the missing reason no longer stops the send and the check of the
    // server's own numbering is reached.
    Form()->comboModo->SetItemIndex(0);
    FakeEdocEmpresa e = Servidor();
    e.numeroAutomatico = "1";
    fake.SetEmpresa(e);
    Envia();
    EXPECT_TRUE(Log().contains("      automática ativa no ManagerEdoc.")) << Log().join('\n').toStdString();
    EXPECT_EQ(Cor("Atenção! Operação não permitida!"), clRed);
    // Checked once for both attempts: the numbering check, like the reason check, ends the send
    // before the POST and before the note leaves typing.
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_EQ(Col(31101, "situacao"), "D");
}

TEST_F(Envio, EpecAnswerIsDiscardedAndSentAgainIgnoringTheMode) {
    Lote(1);
    FakeEdocEmpresa e = Servidor();
    // The server works in EPEC mode, so the first answer comes back in that mode. The form
    // discards the note on the server and posts it a second time with the option that ignores the
    // mode.
    e.modoNFe = "EPEC";
    fake.SetEmpresa(e);
    Form()->comboModo->SetItemIndex(3);
    Form()->ComboBoxMotivoContingencia->SetText("Falha SEFAZ");
    Envia();
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    const FakeEdocEmpresa s = Servidor();
    ASSERT_EQ(s.tx2Recebidos.size(), 2);
    EXPECT_FALSE(s.tx2Recebidos[0].endsWith("ignorarmodo=true"));
    // The option follows the closing SALVAR because an option line ahead of the first document is
    // refused, as TheFakeRefusesAMalformedTextNamingItsLine shows. The first text must not carry
    // it.
    EXPECT_TRUE(s.tx2Recebidos[1].endsWith("\r\nSALVAR\r\nignorarmodo=true"));
    EXPECT_EQ(s.descartadasNFe, QStringList{QString::fromStdString(Chave(31101))});
    EXPECT_EQ(Col(31101, "situacao"), "A");
    // The note keeps the form chosen in the list (index 3 is stored as 4) and its reason, even
    // though the authorised text was the second one.
    EXPECT_EQ(Col(31101, "forma_emissao"), "4");
    EXPECT_EQ(Col(31101, "contingencia_justificativa"), "Falha SEFAZ");
    EXPECT_TRUE(Log().contains("Envio NFe..."));
}

TEST_F(Envio, ATextFailureOnTheSecondNoteLeavesNothingInProcessing) {
    Lote(2);
    // The first note can be written and the second cannot, so the failure comes when part of the
    // batch has already been prepared.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 31102");
    Form()->comboModo->SetItemIndex(2);
    Form()->ComboBoxMotivoContingencia->SetText("Queda de energia");
    Envia();
    // Situation and emission form joined for each note. "D1" on both shows that the first note was
    // put back as well, and that the contingency chosen in the list left no trace in the emission
    // form.
    EXPECT_EQ(Sql1("SELECT string_agg(situacao || forma_emissao, ',' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal"), "D1,D1");
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_TRUE(Log().contains("Atenção! A Chave de acesso não foi gerada corretamente!"));
    EXPECT_EQ(Cor("Atenção! A Chave de acesso não foi gerada corretamente!"), clRed);
}

TEST_F(Envio, ABatchNeverAnsweredStaysInProcessingAndResolveSettlesIt) {
    Lote(1);
    FakeEdocEmpresa e = Servidor();
    // The batch gets no answer, so the send ends without a result and the note has to stay in P:
    // the server may hold it, and putting it back to typing would allow a second send.
    e.loteNFeSemResposta = true;
    e.desfechosNFe[QString::fromStdString(Chave(31101))] = De(D::Recebida);
    fake.SetEmpresa(e);
    Envia();
    EXPECT_EQ(Col(31101, "situacao"), "P");
    Form()->btnAtualizaStatus->SetEnabled(true);
    Resolve();
    EXPECT_EQ(Col(31101, "situacao"), "A");
    // The resolve goes by the note's key, not by the batch, and the server must have been asked
    // for this one key.
    EXPECT_EQ(Servidor().resolvidasNFe, QStringList{QString::fromStdString(Chave(31101))});
    EXPECT_TRUE(Log().contains("Setando parâmetros ..."));
}

TEST_F(Envio, SupplierPayStepsRunAroundTheSendAndAfterTheResolve) {
    // The customer's credit is analysed by Supplier Pay; the batch is never
    // answered, so the note is invoiced only after the resolve.
    Lote(1);
    // These tables are cleared first because the checks compare the complete list of calls; a row
    // left by another test would change it.
    Exec("DELETE FROM kaldo_ven_pkg_supplier_pay.chamada; DELETE FROM kaldo_ven_pkg_supplier_pay.falha; "
         "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito) VALUES (31681, 'Cliente SP', 2)");
    // Has to follow Lote, which inserts the outgoing note being updated.
    Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 31681 WHERE id_nota_fiscal = 31101");
    FakeEdocEmpresa e = Servidor();
    e.loteNFeSemResposta = true;
    e.desfechosNFe[QString::fromStdString(Chave(31101))] = De(D::Recebida);
    fake.SetEmpresa(e);
    // The routines called so far, in call order, read again at each use. string_agg over no rows
    // gives null, which COALESCE turns into an empty text.
    auto chamadas = [&] {
        return Sql1("SELECT COALESCE(string_agg(rotina, ',' ORDER BY id_chamada), '') FROM kaldo_ven_pkg_supplier_pay.chamada");
    };
    Envia();
    // The pre-authorisation alone has run: invoicing and boletos wait for an authorised note, and
    // this one is still in P.
    EXPECT_EQ(chamadas(), "REVALIDARPREAUTORIZACAO");
    EXPECT_LT(Log().indexOf("Supplier Pay - Pré-Autorizações - Ok"), Log().indexOf("Montando lote de envio NFe..."));
    Form()->btnAtualizaStatus->SetEnabled(true);
    Resolve();
    EXPECT_EQ(Col(31101, "situacao"), "A");
    EXPECT_EQ(chamadas(), "REVALIDARPREAUTORIZACAO,ENVIARFATURAMENTO,SOLICITARBOLETOS");
    EXPECT_TRUE(Log().contains("Supplier Pay - Boletos Ok")) << Log().join('\n').toStdString();
    // Not cancelled: the cancellation step writes nothing.
    EXPECT_FALSE(Log().contains("Supplier Pay - Solicitando Cancelamento ..."));
    Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681");
}

// After the batch the provider invoices the authorised note before its card
// transaction is captured: a failed capture puts the note back in P, and the
// invoicing must already have seen it authorised.
TEST_F(Envio, SupplierPayInvoicesBeforeTheCardCapture) {
    Lote(1);
    // The rows are deleted here as well as at the end, because a failed ASSERT returns from the
    // test before its last lines.
    Exec("DELETE FROM kaldo_ven_pkg_supplier_pay.chamada; DELETE FROM kaldo_ven_pkg_supplier_pay.falha; "
         "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681; "
         "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 31101; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31681");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito) VALUES (31681, 'Cliente SP', 2)");
    Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, tipo_integracao_api) "
         "VALUES (31681, 'CT', 'Cartão Checkout', 1)");
    // Order 31101 is the one Lote wrote on the outgoing note. Its collection kind, a card with API
    // integration, is what brings the capture step into the run.
    Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, id_especie_cobranca, codigo_cliente, codigo_empresa) "
         "VALUES (31101, 131101, 31681, 31681, 1)");
    Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 31681 WHERE id_nota_fiscal = 31101");
    Envia();
    const QStringList log = Log();
    // Position of the first log line that starts with the given text, or -1. A prefix is enough
    // because a line may go on after it.
    const auto linha = [&log](const QString& inicio) {
        for (int i = 0; i < log.size(); ++i)
            if (log[i].startsWith(inicio)) return i;
        return -1;
    };
    const int faturamento = linha("Supplier Pay - Enviando Faturamento ...");
    const int boletos = linha("Supplier Pay - Solicitando Boletos ...");
    const int captura = linha("Integração Vendas Cartão - Atualizando valor da transação ...");
    // Without these checks a missing line would count as -1 and pass as "before" the others.
    // `boletos` needs no check of its own: at -1 it would fail the comparison with `faturamento`.
    ASSERT_GE(faturamento, 0) << log.join('\n').toStdString();
    ASSERT_GE(captura, 0) << log.join('\n').toStdString();
    EXPECT_LT(faturamento, boletos);
    EXPECT_LT(boletos, captura);
    EXPECT_EQ(Sql1("SELECT COALESCE(string_agg(rotina, ',' ORDER BY id_chamada), '') FROM kaldo_ven_pkg_supplier_pay.chamada"),
              "REVALIDARPREAUTORIZACAO,ENVIARFATURAMENTO,SOLICITARBOLETOS");
    Exec("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 31101; DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31681");
}

// After a resolve the card capture comes before the provider's cancellation requests.
TEST_F(Envio, AfterTheResolveTheCardCaptureComesBeforeTheProvidersCancellation) {
    Lote(1);
    Exec("DELETE FROM kaldo_ven_pkg_supplier_pay.chamada; DELETE FROM kaldo_ven_pkg_supplier_pay.falha; "
         "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681; "
         "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 31101; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31681");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito) VALUES (31681, 'Cliente SP', 2)");
    Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, tipo_integracao_api) "
         "VALUES (31681, 'CT', 'Cartão Checkout', 1)");
    // Unlike the previous test, the order carries a transaction code from the provider, so there
    // is something to cancel.
    Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, id_especie_cobranca, codigo_cliente, codigo_empresa, "
         "supplier_codigo_transacao) VALUES (31101, 131101, 31681, 31681, 1, 'TX-31101')");
    Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 31681 WHERE id_nota_fiscal = 31101");
    FakeEdocEmpresa e = Servidor();
    e.loteNFeSemResposta = true;
    e.desfechosNFe[QString::fromStdString(Chave(31101))] = De(D::Recebida);
    fake.SetEmpresa(e);
    Envia();
    ASSERT_EQ(Col(31101, "situacao"), "P");
    // Written between the send and the resolve, while the note is in P. The cancellation date is
    // what makes the provider's cancellation step run; in
    // SupplierPayStepsRunAroundTheSendAndAfterTheResolve there is no date and the step writes
    // nothing.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET data_cancelamento = LOCALTIMESTAMP(0) WHERE id_nota_fiscal = 31101");
    Form()->btnAtualizaStatus->SetEnabled(true);
    Resolve();
    const QStringList log = Log();
    const auto linha = [&log](const QString& inicio) {
        for (int i = 0; i < log.size(); ++i)
            if (log[i].startsWith(inicio)) return i;
        return -1;
    };
    const int faturamento = linha("Supplier Pay - Enviando Faturamento ...");
    const int boletos = linha("Supplier Pay - Solicitando Boletos ...");
    const int captura = linha("Integração Vendas Cartão - Atualizando valor da transação ...");
    const int cancelamento = linha("Supplier Pay - Solicitando Cancelamento ...");
    ASSERT_GE(faturamento, 0) << log.join('\n').toStdString();
    ASSERT_GE(cancelamento, 0) << log.join('\n').toStdString();
    // The three comparisons form a chain, so together with the checks above a missing line
    // anywhere in the sequence fails the test.
    EXPECT_LT(faturamento, boletos);
    EXPECT_LT(boletos, captura);
    EXPECT_LT(captura, cancelamento) << log.join('\n').toStdString();
    Exec("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 31101; DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31681; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31681");
}

// The trip hand-off belongs to a send that went through, inside its guard.
TEST_F(Envio, TheTripHandOffFollowsOnlyASendAndItsFailureEndsInTheLog) {
    Lote(2);
    // First half: the second note has no key, so the batch text fails, nothing is posted, and the
    // trip query must not even be opened.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 31102");
    Envia();
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_FALSE(Form()->Q_RomaneioEnvioMonitoramentoViagem->Active());

    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = '" + Chave(31102) + "' WHERE id_nota_fiscal = 31102");
    // Second half: the key is back, and the trip query now names a table that does not exist, so
    // opening it raises a database error after the send has gone through.
    Form()->Q_RomaneioEnvioMonitoramentoViagem->SQL().SetText(QStringLiteral("SELECT * FROM kaldo.tabela_sem_viagens"));
    // The method is called directly, not through the button, to show that the error is caught
    // inside it and does not reach the caller.
    EXPECT_NO_THROW(Form()->enviarNFeFacade(Form()->selecionarNFe()));
    EXPECT_EQ(Pedidos("envia"), 1);
    const QStringList log = Log();
    ASSERT_FALSE(log.isEmpty());
    // The hand-off is the last step, so its error, recognised by the table name, must be the last
    // line of the log.
    EXPECT_TRUE(log.last().contains("tabela_sem_viagens")) << log.join('\n').toStdString();
    EXPECT_EQ(Cor("tabela_sem_viagens"), clRed);
}

TEST_F(Envio, ResolveFailures) {
    // Each row fails the resolve in a different way, and each time the note returns to typing.
    // `descarta` tells the cases apart: after a general failure the note is also discarded on the
    // server and loses its contingency form, while an unknown note or an expired certificate
    // leaves both alone.
    struct Caso {
        const char* nome;
        bool servidorTem;      // the server holds the note
        bool vencido;
        const char* falha;
        bool descarta;
    } const casos[] = {
        {"handle desconhecido", false, false, "", false},
        {"certificado vencido", true, true, "", false},
        {"outra falha", true, false, "EspdManFalhaAssinaturaException", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every round inserts the same ids again through Lote, so the previous round's rows have
        // to go first.
        Exec("DELETE FROM kaldo_nfe.nota_fiscal; DELETE FROM kaldo_nfe.item_nota; DELETE FROM kaldo_mat.nota_saida");
        // A new form starts with an empty log; otherwise Cor could find a line from an earlier
        // case. The pointer is cleared so that the deleted form is not used again and Form()
        // supplies another.
        delete form;
        form = nullptr;
        FakeEdocEmpresa e = Empresa();
        // The emission form is part of an NF-e access key, so the key is built with the same 6
        // that Lote receives below. With another form the server's entries would not match the
        // note.
        const QString chave = QString::fromStdString(Chave(31101, 6));
        // In the first case the server does not know the key and answers with its own "handle not
        // found" exception.
        if (c.servidorTem) e.chavesNFe.insert(chave);
        e.certificadoVencidoResolve = c.vencido;
        e.falhaResolve = QString::fromLatin1(c.falha);
        e.desfechosNFe[chave] = De(D::Recebida);
        fake.SetEmpresa(e);
        Lote(1, "P", 6);
        Resolve();
        EXPECT_EQ(Col(31101, "situacao"), "D");
        EXPECT_EQ(Col(31101, "forma_emissao"), c.descarta ? "1" : "6");
        EXPECT_EQ(Servidor().descartadasNFe.size(), c.descarta ? 1 : 0);
        // The text expected in red: the certificate message if it has expired, else the scripted
        // exception if the server holds the note, else the not-found exception.
        const QString vermelho = c.vencido ? "Certificado vencido" : c.servidorTem ? c.falha : "EspdManNFeHandleNotFoundException";
        EXPECT_EQ(Cor(vermelho), clRed);
        // HasFailure looks at the whole test, so once a case has failed, the later cases print
        // their logs too.
        if (HasFailure()) std::printf("%s\n", qPrintable(Log().join('\n')));
    }
}

TEST_F(Envio, ResolveOnlyInNormalModeAndANoteWithoutKeyGoesBackToTyping) {
    Lote(1, "P");
    // Any mode other than the first in the list is refused, before the note itself is looked at.
    Form()->comboModo->SetItemIndex(1);
    ui.ExpectMessage(mtWarning, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    Resolve();
    EXPECT_TRUE(ui.Done());
    Form()->comboModo->SetItemIndex(0);
    // Without a key there is nothing to ask the server about, so the note goes straight back to
    // typing, and the log still reports it as resolved.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 31101");
    Resolve();
    EXPECT_EQ(Col(31101, "situacao"), "D");
    EXPECT_TRUE(Log().contains("NFe Resolvida!!"));
    EXPECT_EQ(Pedidos("resolve"), 0);
}

TEST_F(Envio, EntryAndReturnTogetherAreRefusedOnThePurchaseOrderTab) {
    Lote(2);
    // Document type 0 is an entry note in the NF-e layout; 31102 keeps the type it was created
    // with, so the selection mixes the two.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET tipo_documento = 0 WHERE id_nota_fiscal = 31101");
    TF_eDoc* f = Form();
    // Moves the form from the Romaneio tab that Lote left open to the purchase order tab, whose
    // selection is checked differently.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetOrdemCompra);
    // Here the selection lists the notes by their own ids, not by load list as in Lote. The query
    // is opened again afterwards to take them in.
    Lista(1, 31101);
    Lista(1, 31102);
    f->Q_NFeSelecionada->Close();
    f->Q_NFeSelecionada->Open();
    ui.ExpectMessage(mtError, "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!");
    f->enviarNFeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_EQ(Col(31101, "situacao"), "D");
}

TEST_F(Envio, DateHookAndUncontrolledServerRefuseFirst) {
    Lote(1);
    TF_eDoc* f = Form();
    // While this flag is on, both buttons stop with a warning of their own and return normally.
    f->FSemControle = true;
    ui.ExpectMessage(mtWarning, "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
    Envia();
    ui.ExpectMessage(mtWarning, "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
    Resolve();
    // Cleared so that the send gets as far as the billing date check, which is the second refusal
    // under test.
    f->FSemControle = false;
    f->vParametroDataFaturamento = 1;
    f->vDataFaturamento = "17/12/2026";
    f->vCodigoEmpresa = 1;
    ui.ExpectMessage(mtError, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    // This refusal differs from the warnings above: after the message it leaves the click handler
    // by raising EAbort, which the caller sees here.
    EXPECT_THROW(Envia(), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_EQ(Pedidos("envia"), 0);
}

TEST_F(Envio, FiftyNoteBatchWallTime) {
    Lote(50);
    // Starts at 2 because Lote has already given note 31101 its item; inserting it again would
    // repeat the row.
    for (int i = 2; i <= 50; ++i)
        Item(31100 + i, 31100 + i, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    // Started after the setup, so the time covers the click alone. It is printed and not compared
    // with a limit; the test fails only if the fifty notes are not all authorised.
    QElapsedTimer t;
    t.start();
    Envia();
    const long long ms = t.elapsed();
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'A'"), "50");
    std::printf("50-note batch against the fake: %lld ms\n", ms);
}

TEST_F(Envio, TheFakeRefusesAMalformedTextNamingItsLine) {
    struct Caso {
        QString texto, falha;
    } const casos[] = {
        {"Formato=tx2\r\nINCLUIR\r\nSALVAR", "Linha 1: esperado NumLote=<número>"},
        {"NumLote=1\r\nFormato=xml\r\nINCLUIR\r\nSALVAR", "Linha 2: esperado Formato=tx2"},
        {"NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=NFe" + QString(44, '1') + "\r\nINCLUIRITEM\r\nSALVAR",
         "Linha 6: SALVAR com grupo aberto ou sem INCLUIR"},
        {"NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\nINCLUIRPARTE=DI\r\nINCLUIRPARTE=ADI\r\nSALVARPARTE=DI", "Linha 6: parte fechada fora de ordem"},
        {"NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\nvalor sem nome\r\nSALVAR", "Linha 4: esperado nome=valor"},
        {"NumLote=1\r\nFormato=tx2\r\nignorarmodo=true\r\nINCLUIR\r\nSALVAR", "Linha 3: linha fora de documento"},
        {"NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=NFe" + QString(44, '1') + "\r\nSALVAR\r\nignorarmodo=true\r\nINCLUIR",
         "Linha 7: documento depois das opções"},
        {"NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\nSALVARCOBRANCA\r\nSALVAR", "Linha 4: SALVARCOBRANCA sem INCLUIRCOBRANCA"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FakeEdocServer::ValidarTx2(c.texto), c.falha) << c.texto.toStdString();
    // Through the wire: the error reply names the line.
    Lote(1);
    TF_eDoc* f = Form();
    const QString resposta = f->requisitarPost("/DorivezOZUZud/nfe/envia", {{"arquivo", "TnVtTG90ZT14"}});   // "NumLote=x"
    // The reply is one text with fields split by '|': the word EXCEPTION, the class and the
    // message. The message is the validator's, passed on unchanged.
    EXPECT_EQ(resposta, "EXCEPTION|EspdManTx2Exception|Linha 1: esperado NumLote=<número>");
}

TEST_F(Envio, TheGridTakesTheNumberTheDatabaseGivesOnProcessing) {
    Lote(1);
    // The database numbers the note when it goes into processing.
    Exec("CREATE FUNCTION kaldo_nfe.numerar_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.situacao = 'P' AND OLD.situacao = 'D' THEN NEW.numero_documento := 41101; END IF; RETURN NEW; END $$");
    // BEFORE UPDATE lets the function change the row as it is written. The form therefore has to
    // read the number again after moving the note to P and before it builds the text, or 31101
    // would go out instead of 41101.
    Exec("CREATE TRIGGER numerar_teste BEFORE UPDATE ON kaldo_nfe.nota_fiscal FOR EACH ROW EXECUTE FUNCTION kaldo_nfe.numerar_teste()");
    Envia();
    // Dropped before the checks: the trigger belongs to the database, not to the test, and would
    // go on numbering notes in later tests.
    Exec("DROP TRIGGER numerar_teste ON kaldo_nfe.nota_fiscal; DROP FUNCTION kaldo_nfe.numerar_teste()");
    EXPECT_TRUE(Log().contains("NFe 41101 adicionado ao lote.")) << Log().join('\n').toStdString();
    // value(0) gives an empty text when nothing was sent, so the check fails without indexing past
    // the list.
    EXPECT_TRUE(Servidor().tx2Recebidos.value(0).contains("\r\nnNF_B08=41101\r\n"));
}

// Note 31101 authorised and collected by boleto, 31102 rejected; `tipoRemessa`
// is the account type of 31101's title (nullptr: no title). After the batch
// the boleto step runs, and the send ends as usual whatever it does.
class EnvioBoleto : public Envio {
protected:
    // Runs after a failed ASSERT too, so the titles and accounts do not stay behind for other
    // tests. This class's rows go before the base class does its own clearing.
    void TearDown() override {
        Exec(limpa);
        Envio::TearDown();
    }
    void EnviaLote(const char* tipoRemessa) {
        Exec(limpa);
        Lote(2);
        // Takes 31101 out of the duplicata collection set by Lote, which makes it a note that
        // needs a boleto; 31102 stays as it was.
        Exec("UPDATE kaldo_mat.nota_saida SET tipo_cobranca = NULL WHERE sequencial_nota_saida = 31101");
        if (tipoRemessa) {
            // The rejected note's title comes first: its account type makes no
            // boleto at all, so the line shows it was left out.
            Exec(std::string("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, tipo_remessa) VALUES "
                             "(31501, 'XX'), (31502, '") + tipoRemessa + "')");
            Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_conta_corrente) "
                 "VALUES (31501, 1, 31501), (31502, 1, 31502)");
            // The pairs are crossed on purpose of order: title 31501 belongs to the rejected note
            // 31102, and title 31502 to the authorised 31101.
            Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                 "VALUES (31501, 31102), (31502, 31101)");
            // Run after the titles exist because it may update them. A test has to fill `cobranca`
            // before calling EnviaLote, and without an account type it is not used.
            if (!cobranca.empty()) Exec(cobranca);
        }
        Desfecho(31102, De(D::Rejeitada));
        Envia();
    }
    // Checks shared by every case; `linha` is the boleto step's line.
    void Confere(const QString& linha, TColor cor) {
        EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
        const QStringList log = Log();
        EXPECT_EQ(Col(31101, "situacao"), "A");
        EXPECT_EQ(Col(31102, "situacao"), "D");
        ASSERT_TRUE(log.contains(linha)) << log.join('\n').toStdString();
        EXPECT_GT(log.indexOf(linha), log.indexOf(QRegularExpression(QStringLiteral("^NFe: 31101 : Autorizado"))));
        EXPECT_EQ(Cor(linha), cor);
        EXPECT_FALSE(log.contains(QStringLiteral("Geração dos Boletos Concluída...")));
        EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN (31501, 31502)"),
                  "0");
        // The selection lists written under these two keys must be empty again once the send is
        // over.
        EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo.clausula_in WHERE chave IN (7, 9)"), "0");
        // No red line of the send's own handler: the send ran to its end.
        EXPECT_FALSE(log.contains(QStringLiteral("Não há boletos a serem impressos!")));
    }

    // Links go before the titles they join, and titles before the accounts, banks, kinds and
    // customers they refer to. EnviaLote runs it as well, so that leftovers do not clash with the
    // fixed ids.
    const std::string limpa =
        "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber IN (31501, 31502);"
        "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber IN (31501, 31502);"
        "DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente IN (31501, 31502);"
        "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 31001;"
        "DELETE FROM kaldo_fin.banco WHERE codigo_banco = 31501;"
        "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31501;"
        "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31501";
    // SQL run after the titles are written (empty: none).
    std::string cobranca;
};

TEST_F(EnvioBoleto, ARegistrationServiceAccountTakesTheRegistrationRoad) {
    // Only the authorised note's title is a collection title; the service is
    // not configured here, so its refusal ends the send in red.
    cobranca =
        "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (31001, 1);"
        "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (31501, 'Banco');"
        "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (31501, 'CO');"
        "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (31501, 'Cliente');"
        "UPDATE kaldo_fin.titulo_receber SET codigo_banco = 31501, id_especie_cobranca = 31501, codigo_cliente = 31501, "
        "valor = 10 WHERE sequencial_titulo_receber = 31502";
    EnviaLote("PA");
    // The boleto step fails after the batch has been settled, and its failure must not undo the
    // authorisation.
    EXPECT_EQ(Col(31101, "situacao"), "A");
    const QStringList log = Log();
    EXPECT_GT(log.indexOf(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")),
              log.indexOf(QRegularExpression(QStringLiteral("^NFe: 31101 : Autorizado"))))
        << log.join('\n').toStdString();
    EXPECT_EQ(Cor(QStringLiteral("Serviço de boletos não configurado: PlugBoletoUrlApi")), clRed);
    // The lines are joined because contains() on the list compares whole lines, while this text
    // may be just a part of one.
    EXPECT_FALSE(log.join('|').contains(QStringLiteral("não disponível nesta versão")));
}

TEST_F(EnvioBoleto, ANoteWithoutOpenTitlesEndsInTheBoletoFormsDialog) {
    // The boleto form says so in its own dialog, its run ends there, and
    // the send goes on.
    ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos!"));
    EnviaLote(nullptr);
    // The starting line is expected in the normal colour: having no titles ends the boleto step,
    // but it is not logged as a failure of the send.
    Confere(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
    EXPECT_FALSE(Log().contains(QStringLiteral("Falha no Envio dos Boletos!")));
}

TEST_F(Envio, DuplicataNotesTakeNoBoletoStep) {
    // Every authorised note of the batch is a duplicata: no boleto form at
    // all, no dialog, not even the blank line the boleto step writes.
    Lote(2);
    // Nothing changes the collection type that Lote wrote, and neither note is scripted, so both
    // are authorised as duplicatas.
    Envia();
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_EQ(Col(31101, "situacao"), "A");
    EXPECT_EQ(Col(31102, "situacao"), "A");
    EXPECT_FALSE(Log().contains(QStringLiteral("Iniciando geração e envio dos Boletos...")));
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo.clausula_in WHERE chave IN (7, 9)"), "0");
}
