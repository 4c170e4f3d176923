// "Documentos" and "Desfazer Faturamento" of the centre's load-list tab: the
// printing check, the duplicata routine by configured name, settled titles,
// the return voucher, and the undo with its webhook and retained ICMS-ST rows.
#include "tests/edoc/EdocFixture.h"
#include "core/U_SegredosInstalacao.h"

#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"
#include "platform/ui/StdCtrls.h"

#include "forms/base/U_Preview.h"
#include "library/DuplicatasDoCentro.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/print/Report.h"
#include "tests/support/FakeWebhooks.h"
#include "platform/sys/Settings.h"

#include <QCoreApplication>
#include <QWidget>

#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

const QString kConfirmaDesfazer = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
const QString kConcluido = QStringLiteral("Processamento Concluído!");
// Text expected when the titles of the selection carry a settlement date. It is compared as a
// whole, so a change of wording in the form has to be repeated here.
const QString kBaixados = QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
                                         "direto no programa de Títulos a Receber.");

// Fixture for the document printing and undo tests. A test gets its notes from Romaneio(), scripts
// the expected dialogs on ui before the click that raises them, and checks ui.Done() afterwards so
// that an expected dialog that never came is a failure.
class Documentos : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // CASCADE also empties the tables that refer to these by foreign key. The load list row
        // must therefore be inserted after this statement, or it would be wiped with the rest.
        Exec("TRUNCATE kaldo_ven.romaneio, kaldo_ven.boletim_ocorrencia_dev, kaldo_ven.controle_icmsst_retido, "
             "kaldo_mat.item_entrada, kaldo_fin.titulo_receber, kaldo_fin.relacionamento_titulo_receber, "
             "kaldo_ven.pedido CASCADE");
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1001, 1)");
        // The dispatcher is a static member and outlives the form and the test. It is cleared here
        // and again in TearDown because a test may install a lambda holding references to its own
        // locals, which must not be called once that test has returned.
        TF_eDoc::DespachoDuplicata = nullptr;
    }
    void TearDown() override {
        TF_eDoc::DespachoDuplicata = nullptr;
        EdocTest::TearDown();
    }
    // Load list 1001 with notes in these situations ("P5": P in FS-DA), all ticked.
    TF_eDoc* Romaneio(const QStringList& notas) {
        // The loop below counts on AbreRomaneio numbering the notes 1 to n. The tests count on the
        // matching keys too: note 1 goes with outgoing note 100001 and order 200001, note 2 with
        // 100002.
        AbreRomaneio(static_cast<int>(notas.size()));
        // The first letter is the situation and the rest the emission form, with 1 when nothing
        // follows. "P5" becomes situacao 'P' with forma_emissao 5, and "A" becomes 'A' with 1.
        for (int i = 0; i < notas.size(); ++i)
            Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = '" + notas[i].left(1).toStdString() + "', forma_emissao = " +
                 (notas[i].size() > 1 ? notas[i].mid(1).toStdString() : std::string("1")) +
                 " WHERE id_nota_fiscal = " + std::to_string(i + 1));
        TF_eDoc* f = Form();
        // The situations were changed behind the open query, so it is reopened to fetch them.
        // Ticking comes last, since the ticks sit in the rows of the opened query.
        f->Q_Romaneio->Close();
        f->Q_Romaneio->Open();
        f->b_SelecionarTodosClick(nullptr);
        return f;
    }
    // Writes the layout name to config_kaldo without a WHERE, so it holds for whichever row the
    // form reads. The word NULL goes in unquoted as an SQL null; other values become a literal and
    // must not contain a single quote.
    void Configura(const std::string& valor) {
        Exec("UPDATE kaldo.config_kaldo SET imprime_duplicata = " + (valor == "NULL" ? valor : "'" + valor + "'"));
    }
    // The undo deletes the nota_fiscal row, so this count tells how many notes are still invoiced.
    int Faturadas() { return std::stoi(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal")); }
};

TEST_F(Documentos, ThePrintingCheckPassesContingencyAndRefusesNormalEmissionInTyping) {
    // Three ways to pass: note 1 is authorised, while notes 2 and 3 are not but have emission
    // forms 5 and 2, which count as contingency. With form 1 the same two notes are refused.
    TF_eDoc* f = Romaneio({"A", "P5", "D2"});
    EXPECT_NO_THROW(f->verificaSelecaoAutorizada(f->selecionarNFe()));
    // The ticks stay as they are. selecionarNFe() runs again for the next check and so brings the
    // changed emission form without the list being reopened.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal IN (2, 3)");
    ui.ExpectMessage(mtWarning, QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 2,3 pois somente é "
                                               "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas "
                                               "em Contingência! "));
    // EAbort is the silent exception: the user has already seen the warning, and the throw just
    // stops the steps that would follow the check.
    EXPECT_THROW(f->verificaSelecaoAutorizada(f->selecionarNFe()), EAbort);
    // With nothing ticked the check must stop as well, with its own message, rather than pass an
    // empty selection on to the printing.
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    EXPECT_THROW(f->verificaSelecaoAutorizada(f->selecionarNFe()), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Documentos, TheDuplicataRoutineByItsConfiguredName) {
    // One configured value and its outcome. The three outcomes are a dispatch, a warning with a
    // stop, and, for the empty value, neither: the run ends normally without printing duplicatas.
    struct Caso {
        const char* valor;
        bool aviso;          // "não homologado" and a stop
        const char* chamada; // the export called, or nullptr
    } casos[] = {
        {"ex_impressao_duplicata_saltremond", false, "ex_impressao_duplicata_saltremond"},
        {" EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINE", true, nullptr},
        {"PADRAO ", true, nullptr},
        {"", false, nullptr},
        {"EX_OUTRA_DUPLICATA", true, nullptr},
    };
    TF_eDoc* f = Romaneio({"A", "A"});
    // Charge type 'CA' makes the run reach the duplicata setting. With the charge type the fixture
    // gives, the selection counts as all boleto and the setting is not read, as a later test
    // shows.
    Exec("UPDATE kaldo_mat.nota_saida SET tipo_cobranca = 'CA'");
    QStringList chamadas;
    TF_eDoc* recebido = nullptr;
    // Takes the place of the library and records what the form asks for. The form passes the
    // address of its own pointer, hence the double indirection. Returning true reports the export
    // as run.
    TF_eDoc::DespachoDuplicata = [&](const QString& nome, TF_eDoc** centro) {
        chamadas << nome;
        recebido = centro ? *centro : nullptr;
        return true;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        chamadas.clear();
        Configura(c.valor);
        // The warning shows the configured value in upper case but with its blanks kept, so
        // "PADRAO " appears with the trailing space inside the parentheses.
        if (c.aviso)
            ui.ExpectMessage(mtWarning, QStringLiteral("Layout de Duplicata (") + QString::fromUtf8(c.valor).toUpper() +
                                            QStringLiteral(") não homologado para o eDoc! Verifique os parametros de "
                                                           "configuração do sistema."));
        if (c.aviso) {
            EXPECT_THROW(f->btnDocumentosClick(nullptr), EAbort);
        } else {
            EXPECT_NO_THROW(f->btnDocumentosClick(nullptr));
        }
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // Compares the whole list, so a second dispatch would fail as well. The name arrives as
        // configured, in lower case here, although the acceptance ignores case.
        EXPECT_EQ(chamadas, c.chamada ? QStringList{QString::fromUtf8(c.chamada)} : QStringList());
        // recebido is not cleared between the cases, so it says something only where a call was
        // expected.
        if (c.chamada) {
            EXPECT_EQ(recebido, f);
        }
        // The lists live only during the run; the buttons come back.
        EXPECT_EQ(ContaLista(7) + ContaLista(8) + ContaLista(9), 0);
        // This and the list check above also run after the aborted cases, which shows that the
        // clean-up happens when EAbort leaves the handler too.
        EXPECT_TRUE(f->btnDocumentos->Enabled());
    }
    // A missing export only says so; the run goes on.
    TF_eDoc::DespachoDuplicata = nullptr;
    // The name is an accepted one, so the form gets past the layout check and fails only at the
    // dispatch, where no routine is installed. That is an error message and not an abort.
    Configura("EX_IMPRESSAO_DUPLICATA_SALTREMOND");
    ui.ExpectMessage(mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    EXPECT_NO_THROW(f->btnDocumentosClick(nullptr));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Through the library's own dispatch: an accepted export name prints the
// duplicatas of the selected notes on the layout of that name; the demo's
// Quenida name is refused before anything is dispatched.
TEST_F(Documentos, AnAcceptedExportPrintsTheSelectedNotesDuplicatasThroughTheLibrarysLayout) {
    TF_eDoc* f = Romaneio({"A"});
    // SetUp does not name these tables, so rows of an earlier run may still be there. The customer
    // goes first because it carries the code of the city.
    Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7701; DELETE FROM kaldo_fin.cidade WHERE codigo_cidade = 7701; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 7701");
    Exec("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (7701, 'Cuiabá', 'MT')");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cgc, uf, codigo_cidade, cidade, cep, "
         "inscricao_estadual, tipo_pessoa) VALUES (7701, 'Casa de Carnes Setenta', 'Rua do Gado', '77', '77101001000177', 'MT', "
         "7701, 'Cuiabá', '78000-077', '13.000.770-1', 'J')");
    Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat) VALUES "
         "(7701, 'Carteira', 'CA', 'V')");
    // Number 901 is what the layout prints, padded to six digits as 000901. Type 'CA' again keeps
    // the selection from counting as all boleto.
    Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 7701, nota_saida = 901, tipo_cobranca = 'CA', "
         "data_emissao = TIMESTAMP '2026-12-01 00:00:00' WHERE sequencial_nota_saida = 100001");
    // The title itself names no outgoing note; the relationship row inserted next ties it to note
    // 100001. Its situacao_duplicata starts at 'G' and is expected at 'I' after printing.
    Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca, "
         "codigo_cliente, data_emissao, data_vencimento, situacao_duplicata) VALUES (7701, '901-1', 250.50, 7701, 7701, "
         "TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2026-12-31 00:00:00', 'G')");
    Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
         "sequencial_pedido, titulo_adiantamento) VALUES (7701, 100001, 200001, 0)");
    WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:epson_raw"));
    std::vector<QByteArray> enviados;
    // From here the raw print data lands in enviados instead of going to a printer. The sink keeps
    // a reference to that local vector.
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    // Removes the sink on every way out, including the early return of a failed ASSERT. It is
    // declared after enviados and so is destroyed before it, which means the sink never refers to
    // a dead vector.
    struct Sem {
        ~Sem() { SetPrinterByteSink({}); }
    } sem;
    // Puts the library's real routine into the static dispatcher. The ASSERT matters because
    // without a dispatcher the click would only show the error message of the previous test.
    InstalaDuplicatasDoCentro();
    ASSERT_TRUE(TF_eDoc::DespachoDuplicata);
    // The expected line by columns, counted from 1: the number at 39 to 44, the amount at 62 to
    // 67, the title at 85 to 89 and the due date at 99 to 108. A shift of one blank fails the
    // test, as the form is printed on fixed positions.
    const QByteArray linha = QByteArray(38, ' ') + "000901" + QByteArray(17, ' ') + "250,50" + QByteArray(17, ' ') + "901-1" +
                             QByteArray(9, ' ') + "31/12/2026";
    // Two spellings lead to the same layout: the plain prefix in lower case and the EX_EDOC_
    // prefix in upper case.
    for (const char* nome : {"ex_impressao_duplicata_saltremond", "EX_EDOC_IMPRESSAO_DUPLICATA_SALTREMOND"}) {
        SCOPED_TRACE(nome);
        enviados.clear();
        // The previous pass left the title at 'I'. Setting it back to 'G' makes the check below
        // prove the change made by this pass.
        Exec("UPDATE kaldo_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber = 7701");
        Configura(nome);
        EXPECT_NO_THROW(f->btnDocumentosClick(nullptr));
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // Both notes of the job, form and text, must come in a single send. ASSERT is needed
        // because front() on an empty vector is undefined.
        ASSERT_EQ(enviados.size(), 1u);
        EXPECT_TRUE(enviados.front().contains(linha + "\r\n")) << enviados.front().toStdString();
        EXPECT_TRUE(enviados.front().contains(QByteArray(47, ' ') + "Casa de Carnes Setenta\r\n"));
        EXPECT_EQ(Sql1("SELECT situacao_duplicata FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 7701"), "I");
        EXPECT_EQ(ContaLista(0) + ContaLista(1) + ContaLista(2) + ContaLista(8), 0);
    }
    enviados.clear();
    Configura("ex_impressao_duplicata_quenida");
    ui.ExpectMessage(mtWarning, QStringLiteral("Layout de Duplicata (EX_IMPRESSAO_DUPLICATA_QUENIDA) não homologado para o "
                                               "eDoc! Verifique os parametros de configuração do sistema."));
    EXPECT_THROW(f->btnDocumentosClick(nullptr), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The refusal comes before the dispatch, so not even an empty job reaches the sink.
    EXPECT_TRUE(enviados.empty());
}

TEST_F(Documentos, AnAllBoletoSelectionNeverReadsTheDuplicataSettingAndWarnsOfSettledTitles) {
    TF_eDoc* f = Romaneio({"A"});
    // This value would bring the warning and EAbort if it were read. No such warning is scripted,
    // so a run that ends normally proves the setting was left alone.
    Configura("NAO_HOMOLOGADA");
    // data_baixa is what makes the title settled. The relationship row that follows links it to
    // the selected note.
    Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, codigo_empresa, valor, "
         "data_baixa) VALUES (1, 100001, 1, 100, TIMESTAMP '2026-12-10 00:00:00')");
    Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 100001)");
    ui.ExpectMessage(mtWarning, kBaixados);
    f->btnDocumentosClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The duplicata query text is filled in even though the duplicata routine is not reached in
    // this run.
    EXPECT_FALSE(f->sql_impressao_duplicata.isEmpty());
}

TEST_F(Documentos, TheReturnVoucherAndThePendingReceiptsArePreviewed) {
    TF_eDoc* f = Romaneio({"A"});
    // The note left 20 days ago and the limit set below is 10 days, so its delivery receipt counts
    // as pending. The 20 is looked for again in the report.
    Exec("UPDATE kaldo_mat.nota_saida SET tipo_cobranca = 'CA', codigo_cliente = 4455, "
         "data_saida = LOCALTIMESTAMP(0) - INTERVAL '20 days'");
    // Three vouchers of the same order, of which one may be printed: 61 has option 'C' and is
    // unused, 62 is already used and 63 has option 'D'. The amount 1234.5 is expected as 1.234,50.
    Exec("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, opcao, "
         "voucher_utilizado, numero_nota_devolucao, valor_voucher) VALUES (61, 200001, 'C', 0, 7788, 1234.5), "
         "(62, 200001, 'C', 1, 7789, 10), (63, 200001, 'D', 0, 7790, 10)");
    Exec("UPDATE kaldo_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 10 WHERE codigo_empresa = 1");
    // An empty layout name prints no duplicata and gives no warning, which leaves the two previews
    // as the dialogs of this run.
    Configura("");
    // Both previews are the same form class, so the order of the expectations tells them apart:
    // first the voucher, then the receipts. The handler runs while the preview is modal and has to
    // close it, or the click on the button would not return.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const QStringList t = f->ppVoucher->Document().Pages.at(0).Texts();
        EXPECT_TRUE(t.contains("7788"));
        EXPECT_TRUE(t.contains("1.234,50"));
        EXPECT_FALSE(t.contains("7789"));
        EXPECT_FALSE(t.contains("7790"));
        ui.robot.Click(p.B_Sair);
    });
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const QStringList t = f->ppRelatorio->Document().Pages.at(0).Texts();
        EXPECT_TRUE(t.contains("Relação de Canhotos"));
        EXPECT_TRUE(t.contains("20"));
        ui.robot.Click(p.B_Sair);
    });
    f->btnDocumentosClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Documentos, ARegistrationRemittanceTakesOnlyTheRegistrationRoad) {
    TF_eDoc* f = Romaneio({"A"});
    // As in the all-boleto test, this value would stop the run if the duplicata step were reached.
    Configura("NAO_HOMOLOGADA");
    // The cascade can empty tables beyond the accounts. The load list is therefore deleted and
    // inserted again below, which leaves exactly one row 1001 whether or not the cascade took it.
    Exec("TRUNCATE kaldo_fin.conta_corrente CASCADE");
    Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 1001; DELETE FROM kaldo_fin.banco WHERE codigo_banco = 77; "
         "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 77; DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 77");
    Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1001, 1)");
    Exec("INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (77, 'Banco')");
    Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (77, 'CO')");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (77, 'Cliente')");
    // Remittance type 'PM' on the title's account is what sends the run down the registration
    // road. The title below points to this account, and its other parents are inserted before it.
    Exec("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, tipo_remessa) VALUES (77, 'PM')");
    Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, codigo_empresa, valor, "
         "sequencial_conta_corrente, codigo_banco, id_especie_cobranca, codigo_cliente) VALUES (1, 100001, 1, 100, 77, 77, 77, 77)");
    Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 100001)");
    // No document printing; the service is not configured here, so its
    // refusal is what comes back.
    try {
        // A try block is used instead of EXPECT_THROW so that the text can be compared.
        // ADD_FAILURE covers a click that returns without an exception.
        f->btnDocumentosClick(nullptr);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Serviço de boletos não configurado: PlugBoletoUrlApi");
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Compares the whole log: the registration step is the one step that announced itself before
    // the refusal.
    EXPECT_EQ(f->RichProgresso->Lines()->ToStringList(),
              QStringList{"Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."});
    // Removes the rows from the child upwards: the relationship, then the title, then the load
    // list.
    Exec("DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 1; "
         "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 1; "
         "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 1001");
    // Runs only when the variable names a directory, which must already exist because save() does
    // not create it. Pending events are processed first so that the picture shows the last log
    // line.
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->Widget()->grab().toImage().save(QDir(dir).filePath("F_eDoc_log_documentos.png")));
    }
}

TEST_F(Documentos, TransportDocumentsOpenTheDocumentsDialog) {
    TF_eDoc* f = Form();
    // The button decides by the visible tab. Leaving just the transport tab visible takes the
    // click to the dialog, and no load list or ticked note is needed for it.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
    ui.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& d) {
        EXPECT_FALSE(d.chkCartaFrete->Enabled());
        ui.robot.Click(d.B_Sair);
    });
    f->btnDocumentosClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- undo

TEST_F(Documentos, TheUndoCheckAndTheReDeliveryQuestion) {
    // Note 2 is authorised and so blocks the undo of the whole selection, although note 1 is still
    // in typing.
    TF_eDoc* f = Romaneio({"D", "A"});
    ui.ExpectMessage(mtWarning, QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"));
    EXPECT_THROW(f->verificaSelecaoFaturamento(f->selecionarNFe()), EAbort);
    // An invoiced order (a note of an earlier invoice) passes.
    Exec("UPDATE kaldo_mat.nota_saida SET sequencial_pedido_faturado = 5 WHERE id_nota_fiscal = 2");
    EXPECT_NO_THROW(f->verificaSelecaoFaturamento(f->selecionarNFe()));
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_THROW(f->verificaSelecaoFaturamento(f->selecionarNFe()), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Documentos, ReDeliveriesNotSelectedAreAskedAbout) {
    // An open re-delivery for order 200001, the order of note 1. The question below appears only
    // because that note is then unticked.
    Exec("INSERT INTO kaldo_ven.controle_reentrega (id_controle_reentrega, sequencial_pedido, situacao) VALUES (1, 200001, 'A')");
    TF_eDoc* f = Romaneio({"D", "D"});
    // Only the second note: the re-delivery of the first is left out.
    f->Q_Romaneio->First();
    // Clears the tick of the first row through the dataset, the way the grid would, so note 2
    // stays selected alone.
    f->Q_Romaneio->Edit();
    f->Q_Romaneio->FieldByName("SEL")->SetAsInteger(0);
    f->Q_Romaneio->Post();
    // The general question comes before the one on re-deliveries. Answering no to the second
    // aborts before anything is deleted, so both notes are still counted at the end.
    ui.ExpectConfirm(kConfirmaDesfazer, mrYes);
    ui.ExpectConfirm(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                     mrNo);
    EXPECT_THROW(f->btnDesfazerClick(nullptr), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Faturadas(), 2);
}

TEST_F(Documentos, TheSecondOfTwoFailingKeepsTheFirstUndone) {
    TF_eDoc* f = Romaneio({"D", "D"});
    // The retained ICMS-ST rows of both notes against entry 500 material 7,
    // and another note's row that gets the units back.
    Exec("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
         "VALUES (1, 500, 7, 10)");
    // Rows 1 and 2 belong to the selected notes, 3 and 4 to notes outside the selection.
    // unidades_disponiveis starts at 0 everywhere, so any other value at the end was written by a
    // release.
    Exec("INSERT INTO kaldo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, "
         "codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES (1, 100001, 500, 7, 3, 0), "
         "(2, 100002, 500, 7, 2, 0), (3, 999, 500, 7, 4, 0), (4, 998, 500, 7, 0, 0)");
    // The deletion of the second note's rows fails after its release ran.
    Exec("CREATE FUNCTION kaldo_ven.teste_falha_controle() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF OLD.sequencial_nota_saida = 100002 THEN RAISE EXCEPTION 'falha simulada'; END IF; RETURN OLD; END $$");
    // A row trigger fires when the delete is reached, after the release has updated the other
    // rows. The function returns OLD for the first note so that its delete goes through; a null
    // would silently skip it.
    Exec("CREATE TRIGGER teste_falha BEFORE DELETE ON kaldo_ven.controle_icmsst_retido FOR EACH ROW "
         "EXECUTE FUNCTION kaldo_ven.teste_falha_controle()");
    ui.ExpectConfirm(kConfirmaDesfazer, mrYes);
    // The exception reaches the caller, while each note has its own transaction: the first is
    // committed by now and only the work on the second is rolled back.
    EXPECT_THROW(f->btnDesfazerClick(nullptr), Exception);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // PostgreSQL refuses to drop a function that a trigger still uses, so the trigger goes first.
    // The checks before this are EXPECTs, which let the test carry on to this clean-up.
    Exec("DROP TRIGGER teste_falha ON kaldo_ven.controle_icmsst_retido");
    Exec("DROP FUNCTION kaldo_ven.teste_falha_controle()");
    // The first stays undone, with its rows gone and the units released on
    // the lowest other row (10 - 2 - 4 - 0 = 4); the second is as it was.
    EXPECT_EQ(Sql1("SELECT string_agg(id_nota_fiscal::text, ',') FROM kaldo_nfe.nota_fiscal"), "2");
    // Were the second release kept, the same sum would give row 3 the value 10 - 4 - 0 = 6. The 0
    // there and the surviving row 2 show that release and deletion were rolled back together.
    EXPECT_EQ(Sql1("SELECT string_agg(concat(id_controle_icmsst_retido, ':', unidades_disponiveis), ',' "
                   "ORDER BY id_controle_icmsst_retido) FROM kaldo_ven.controle_icmsst_retido"),
              "2:4,3:0,4:0");
    EXPECT_TRUE(f->btnDesfazer->Enabled());
    EXPECT_FALSE(DatabaseByName(QStringLiteral("Data_Base"))->InTransaction());
}

TEST_F(Documentos, AWebhookAnsweringOtherThanOKRollsTheRowBack) {
    // A local web server that accepts these credentials, records the documents it receives and
    // gives the answer set by Responde().
    FakeWebhooks web(QStringLiteral("integrador"), QStringLiteral("s3nh@"));
    ASSERT_TRUE(web.Start());
    TF_eDoc* f = Romaneio({"D"});
    Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa) VALUES (200001, 1001, 1)");
    // These base rows are not removed by the test, so ON CONFLICT DO NOTHING lets it run again
    // over those of an earlier run.
    Exec("INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (56001) ON CONFLICT DO NOTHING");
    Exec("INSERT INTO kaldo_mat.material (codigo_material, id_tipo_item_efd) VALUES (56001, 56001) ON CONFLICT DO NOTHING");
    Exec("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto) VALUES (56001, 56001, 'P56001') "
         "ON CONFLICT DO NOTHING");
    // The lot's product differs from the entry's: the reclassification's item.
    Exec("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto) VALUES (56002, 56001, 'P56002') "
         "ON CONFLICT DO NOTHING");
    Exec("INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (56001, 56001) "
         "ON CONFLICT DO NOTHING");
    // Ties the order's item to account entry 56001, whose product is 56001. The lot below has
    // product 56002, and this difference gives the undo something to send.
    Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, seq_conta_corrente_entrada) "
         "VALUES (56001, 200001, 56001)");
    Exec("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, lote, peso) "
         "VALUES (56001, 56001, 56002, 'L-56', 12.5)");
    // The resource row carries the id of the API row, so it is deleted first. Both are inserted
    // afresh because the server's address is known only at run time.
    Exec("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 56001");
    Exec("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 56001");
    Exec("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (56001, 'VerantisWebhooks', '" +
         web.BaseUrl().toStdString() + "', 'integrador')");
    // The password is not in the table: it is read from the settings under "Api" followed by the
    // integration's id, and has to match the one given to the server above.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api56001"), QStringLiteral("s3nh@"));
    Exec("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
         "VALUES (56001, 'Reclassificacao', 'webhooks/reclassificacao')");
    // The HTTP code is 200 in both answers of this test. What counts as success is the status
    // field in the body.
    web.Responde(200, R"({"status":"Erro","message":"Produto P56001 sem cadastro"})");
    ui.ExpectConfirm(kConfirmaDesfazer, mrYes);
    try {
        f->btnDesfazerClick(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The server's own message is appended after a carriage return, so the user can see which
        // product was refused.
        EXPECT_EQ(e.Message().toStdString(), "Erro ao comunicar com o WebHooks \rProduto P56001 sem cadastro");
    }
    // The call is part of the undo of the row: when it is refused, the note must still be there.
    EXPECT_EQ(Faturadas(), 1);
    ASSERT_EQ(web.Documentos().size(), 1);
    EXPECT_TRUE(web.Documentos()[0].contains(QStringLiteral("\"operacao\":\"delete\""))) << web.Documentos()[0].toStdString();
    // Answered "OK": undone.
    web.Responde(200, R"({"status":"OK","message":"Reclassificação recebida"})");
    // The undo works on the ticked rows, so the note is ticked again before the second attempt.
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectConfirm(kConfirmaDesfazer, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    f->btnDesfazerClick(nullptr);
    EXPECT_EQ(Faturadas(), 0);
    // One document per attempt: the refused one is not remembered, and the retry sends it again.
    EXPECT_EQ(web.Documentos().size(), 2);
    // The register's rows go (the other undo tests run without the resource
    // and so make no call).
    Exec("DELETE FROM kaldo_mat.integracao_log");
    Exec("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 56001");
    Exec("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 56001");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace
} // namespace kaldo::test
