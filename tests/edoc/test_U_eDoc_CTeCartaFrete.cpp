// Freight letters of the Viagem tab: the refusal of CT-e not authorised in
// normal emission, the letters printed or previewed with their print records
// (three copies, the notices, the header rule), the reprint with and without
// value and the incoming notes of the carriers.
#include "tests/edoc/CancelamentoFixture.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/support/DbFixture.h"

#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"
#include "forms/base/U_Preview.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Zip.h"
#include "platform/print/Report.h"
#include "platform/ui/MessageCheckBox.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Prints, previews and reprints freight letters from the trips tab and through the documents
// dialog, then reads the rendered pages, the print records and the incoming notes. Carta() seeds a
// trip with its CT-e and letter, AbreViagem lists the trips and opens the query, and the tests
// tick rows with the form's own select-all button. Whether a letter already has a print record
// decides its path: the first print is valid and recorded, later ones go to the reprint rules.
// DocumentosCTe extends the fixture with document models and runs the dialog that combines
// letters, fuel orders and contracts.
class CartaFrete : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // The print records and the list of users allowed a second copy are emptied too. A
        // leftover record would turn a first print into a reprint.
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.categoria_cte, kaldo_fis.cte_viagem, kaldo_fis.cte_viagem_pedido, "
             "kaldo_fis.cte_seguro, kaldo_fis.cte_carta_frete, kaldo_fis.cte_carta_frete_emissao, "
             "kaldo_fis.parametros_usuario_2via, kaldo_fis.cte_viagem_motorista, kaldo_ven.entidade, "
             "kaldo_mat.nota_entrada, kaldo_fis.cte_documento, kaldo_fro.equipamento, kaldo_fis.bem, "
             "kaldo_fis.marca_bem CASCADE");
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (1, 'Normal', 0)");
        Exec("UPDATE kaldo_fis.empresa SET nome_fantasia = 'Um', inscricao_estadual = '111.222.333.444', "
             "endereco = 'Rua das Carnes', numero = '100', cep = '01001-000' WHERE codigo_empresa = 1");
        // 501 is the carrier that gets letters, 502 the own fleet that gets none, 503 the taker of
        // each CT-e and 504 the person behind the driver.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, cidade, uf) VALUES "
             "(501, 'Transportes Terceiro Ltda', '55.444.333/0001-22', 'Campinas', 'SP'), "
             "(502, 'Frota Própria', '11.222.333/0001-81', 'São Paulo', 'SP'), "
             "(503, 'Atacado Tomador Ltda', '66.777.888/0001-99', 'Santos', 'SP'), "
             "(504, 'João Motorista', '12345678909', 'Uberaba', 'MG')");
        Exec("UPDATE kaldo_rh.funcionario SET nome = 'Ana Emissora'");
        // Employee 41 is the driver Carta() puts on each trip and leads to entity 504 for the
        // personal data.
        Exec("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, cnh) VALUES "
             "('MOTORISTA1', 41, 504, '0123456789')");
        Exec("INSERT INTO kaldo_fis.marca_bem VALUES (1, 'Scania')");
        Exec("INSERT INTO kaldo_fis.bem (id_bem, descricao, id_marca_bem) VALUES (1, 'Cavalo', 1)");
        // Of the two vehicles just the tractor 11 has an asset with a make, so the make's name is
        // expected once per copy.
        Exec("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, id_bem) VALUES "
             "(11, 'Cavalo mecânico', 'ABC1D23', 'SP', 1), (12, 'Carreta frigorífica de três eixos', 'XYZ9K87', 'SP', NULL)");
    }
    // CT-e `id` on trip `viagem` (subcontracted to `sub`) with freight letter id + 9000.
    void Carta(int id, const std::string& situacao, int viagem, int sub = 501, const std::string& ciot = std::string(),
               int forma = 1) {
        // Several CT-e can share a trip, and ON CONFLICT keeps the first row. The sub and ciot of
        // the first call for a trip therefore hold, and those of later calls for the same trip are
        // ignored. An empty ciot is stored as NULL.
        Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, subcontratacao, subcontratado_id_entidade, "
             "registro_ciot, codigo_veiculo, codigo_veiculo2) VALUES (" + std::to_string(viagem) + ", 1, 1, " +
             std::to_string(sub) + ", " + (ciot.empty() ? "NULL" : "'" + ciot + "'") + ", 11, 12) ON CONFLICT DO NOTHING");
        Exec("INSERT INTO kaldo_fis.cte_viagem_motorista VALUES (" + std::to_string(viagem) + ", " +
             std::to_string(viagem) + ", 41) ON CONFLICT DO NOTHING");
        // The issuer is 777, an id without an entity row here. The header rule test compares
        // sequencial_transportadora with this number, so the two have to be changed together.
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, "
             "situacao, forma_emissao, fechado, tomador_papel, tomador_id_entidade, emitente_id_entidade, "
             "valor_prestacao_servico_total, valor_total_carga, produto_predominante, tipo_cte) VALUES (" +
             std::to_string(id) + ", 1, 1, 'CTe', '1', " + std::to_string(id) + ", '" + situacao + "', " +
             std::to_string(forma) + ", 1, 4, 503, 777, 1500, 48500.5, 'CARNE BOVINA', 0)");
        // These amounts and the advance of 400 below give the balance on the letter: 1200 less 10,
        // 5, 400, 30, 2.5 and 7.5 is 745.
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, total_subcontratacao, "
             "valor_inss, valor_sistsenat, valor_irrf, valor_pedagio, valor_seguro) VALUES (" +
             std::to_string(id * 10) + ", " + std::to_string(viagem) + ", " + std::to_string(id) +
             ", 1200, 10, 5, 2.5, 30, 7.5)");
        // The letter's key is id + 9000 so it cannot be mistaken for the CT-e's: 801 owns letter
        // 9801. With series 1 and number 801 the tests expect the letter to be shown as 1801.
        Exec("INSERT INTO kaldo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, serie, numero_carta_frete, "
             "data_emissao, valor_combinado, valor_adiantamento) VALUES (" + std::to_string(id + 9000) + ", " +
             std::to_string(id) + ", '1', " + std::to_string(id) + ", TIMESTAMP '2026-12-17 00:00:00', 1200, 400)");
    }
    // An earlier print by another user, one day before the letter's date. It is enough to send the
    // next print of this letter down the reprint path.
    void Impressa(int id) {
        Exec("INSERT INTO kaldo_fis.cte_carta_frete_emissao VALUES (" + std::to_string(id + 50000) + ", " +
             std::to_string(id + 9000) + ", 'OUTRO', TIMESTAMP '2026-12-16 10:00:00')");
    }
    // Lets the current user issue a valid second copy. Without this row a reprint asks nothing and
    // comes out without value.
    void SegundaVia() { Exec("INSERT INTO kaldo_fis.parametros_usuario_2via VALUES (upper(session_user))"); }
    // Opens the query but ticks nothing, so a test has to choose its rows before printing. The
    // trips are listed under key 14, while the CT-e tab uses 15.
    TF_eDoc* AbreViagem(std::initializer_list<int> viagens) {
        for (int v : viagens) Lista(14, v);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
        f->PageControl1->SetActivePage(f->TabSheetViagem);
        f->Q_Viagem->Open();
        return f;
    }
    // One record stands for one letter, whatever number of copies its page holds.
    int Emissoes() { return std::stoi(Sql1("SELECT count(*) FROM kaldo_fis.cte_carta_frete_emissao")); }
    int NotasEntrada() { return std::stoi(Sql1("SELECT count(*) FROM kaldo_mat.nota_entrada")); }
    // Every text of a page, one per line.
    static QString Pagina(TF_eDoc* f, int i) { return f->ppCartaFrete->Document().Pages.at(i).Texts().join(u'\n'); }
};

TEST_F(CartaFrete, ACTeNotAuthorisedInNormalEmissionIsRefusedWithItsNumberAndTheOthersPrint) {
    // Three CT-e on one trip separate the rules: 803 and 804 are both D, and the emission form
    // alone makes one refused and the other printed.
    Carta(801, "A", 70);
    Carta(803, "D", 70);
    Carta(804, "D", 70, 501, std::string(), 5);   // FS-DA contingency passes
    TF_eDoc* f = AbreViagem({70});
    f->b_SelecionarTodosClick(nullptr);
    // The job is still listed in ui.printJobs, so the tests can count what would have been
    // printed.
    ui.sendPrintJobs = false;
    ui.ExpectMessage(mtWarning, QStringLiteral("O CT-e 803 Não esta com situação Autorizada! Por favor Verifique."));
    // true prints directly, false shows the preview.
    f->imprimeCartaFrete(true);
    ASSERT_EQ(ui.printJobs.size(), 1u);
    // One page per letter: 801 and 804.
    EXPECT_EQ(f->ppCartaFrete->Document().Pages.size(), 2u);
    // The records name the letters 9801 and 9804. The refused 803 must leave none, or its first
    // real print would count as a reprint.
    EXPECT_EQ(Sql1("SELECT string_agg(id_cte_carta_frete::text, ',' ORDER BY id_cte_carta_frete) "
                   "FROM kaldo_fis.cte_carta_frete_emissao"), "9801,9804");
    // Not printed here, but the form must be usable again after a run that showed a warning.
    EXPECT_TRUE(f->btnEnvia->Enabled());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CartaFrete, NothingSelectedIsTold) {
    Carta(801, "A", 70);
    TF_eDoc* f = AbreViagem({70});
    // The row exists and is unticked explicitly, so the message is about the selection and not
    // about an empty tab.
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    f->imprimeCartaFrete(true);
    EXPECT_TRUE(ui.printJobs.empty());
    EXPECT_EQ(Emissoes(), 0);
    EXPECT_TRUE(ui.Done());
}

TEST_F(CartaFrete, NewLettersPrintThreeCopiesWithTheirNoticesOneRecordEach) {
    Carta(801, "A", 70);
    // The CIOT belongs to the trip, so this letter needs a trip of its own to differ from 801.
    Carta(802, "A", 71, 501, "CIOT-123456");
    Carta(805, "A", 72, 502);   // own fleet: no letter
    TF_eDoc* f = AbreViagem({70, 71, 72});
    f->b_SelecionarTodosClick(nullptr);
    ui.sendPrintJobs = false;
    f->imprimeCartaFrete(true);
    // Two pages for three ticked trips, since the own fleet's CT-e is left out without a message.
    ASSERT_EQ(f->ppCartaFrete->Document().Pages.size(), 2u);
    EXPECT_EQ(Emissoes(), 2);
    EXPECT_EQ(Sql1("SELECT min(usuario) FROM kaldo_fis.cte_carta_frete_emissao"), Sql1("SELECT upper(session_user)"));
    const QString sem = Pagina(f, 0);
    // Each page holds three copies of the letter. A text common to all copies is therefore counted
    // 3 times, and a notice meant for one copy 1 time.
    EXPECT_EQ(sem.count(QStringLiteral("CARTA FRETE")), 3);
    EXPECT_EQ(sem.count(QStringLiteral("Transportes Terceiro Ltda")), 3);
    EXPECT_EQ(sem.count(QStringLiteral("A T E N Ç Ã O")), 3);
    // The next three notices differ from copy to copy, so each may appear once. A count of 3 would
    // mean that the copies no longer differ.
    EXPECT_EQ(sem.count(QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS")), 1);
    EXPECT_EQ(sem.count(QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,")), 1);
    EXPECT_EQ(sem.count(QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")), 1);
    EXPECT_FALSE(sem.contains(QStringLiteral("RODOVIÁRIO DE BENS")));
    // First prints are valid. This mark belongs to reprints.
    EXPECT_FALSE(sem.contains(QStringLiteral("Sem Valor")));
    EXPECT_EQ(sem.count(QStringLiteral("0000000001801")), 3);
    EXPECT_EQ(sem.count(QStringLiteral("745,00")), 3);   // 1200 - 10 - 5 - 400 - 30 - 2.5 - 7.5
    EXPECT_EQ(sem.count(QStringLiteral("Scania")), 3);
    EXPECT_EQ(sem.count(QStringLiteral("Empresa Um")), 3);
    // With a CIOT the same data turns into a transport contract: another title, the registration
    // number on each copy and the same notice on all three.
    const QString com = Pagina(f, 1);
    EXPECT_EQ(com.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 3);
    EXPECT_EQ(com.count(QStringLiteral("REGISTRO NO CIOT: CIOT-123456")), 3);
    EXPECT_EQ(com.count(QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")), 3);
    EXPECT_TRUE(com.contains(QStringLiteral("RODOVIÁRIO DE BENS")));
    EXPECT_FALSE(com.contains(QStringLiteral("CARTA FRETE")));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CartaFrete, TheCarriersHeaderRuleHidesTheIssuerWithoutCIOTAndTheTitleAlways) {
    Carta(801, "A", 70);
    Carta(802, "A", 71, 501, "CIOT-9");
    // Both settings are needed: the flag, and a carrier number equal to the CT-e's issuer 777. The
    // last part of the test changes just the number and gets the full header back.
    Exec("UPDATE kaldo_ven.parametros SET sequencial_transportadora = 777, retirar_cabecalho_carta_frete = 1 "
         "WHERE codigo_empresa = 1");
    TF_eDoc* f = AbreViagem({70, 71});
    f->b_SelecionarTodosClick(nullptr);
    ui.sendPrintJobs = false;
    f->imprimeCartaFrete(true);
    ASSERT_EQ(f->ppCartaFrete->Document().Pages.size(), 2u);
    const QString sem = Pagina(f, 0);
    // Without a CIOT the company name, the advance and the title disappear, but the notices stay.
    EXPECT_FALSE(sem.contains(QStringLiteral("Empresa Um")));
    EXPECT_FALSE(sem.contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    EXPECT_FALSE(sem.contains(QStringLiteral("CARTA FRETE")));
    EXPECT_EQ(sem.count(QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")), 1);
    const QString com = Pagina(f, 1);
    // With a CIOT the company name stays on all three copies and just the title goes.
    EXPECT_EQ(com.count(QStringLiteral("Empresa Um")), 3);
    EXPECT_TRUE(com.contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    EXPECT_TRUE(com.contains(QStringLiteral("RODOVIÁRIO DE BENS")));
    EXPECT_FALSE(com.contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
    // Another carrier keeps the design.
    Exec("UPDATE kaldo_ven.parametros SET sequencial_transportadora = 778");
    // The letters were recorded by the first print. Without this delete the second call would be a
    // reprint and would not show the normal design.
    Exec("DELETE FROM kaldo_fis.cte_carta_frete_emissao");
    f->imprimeCartaFrete(true);
    EXPECT_EQ(Pagina(f, 0).count(QStringLiteral("Empresa Um")), 3);
    EXPECT_EQ(Pagina(f, 0).count(QStringLiteral("CARTA FRETE")), 3);
}

// One row per reprint case. The first two flags and the answers describe the user, the last three
// fields the expected result.
struct Reimpressao {
    const char* nome;
    bool segundaVia;
    bool responde;      // a dialog is shown
    // The button pressed in the dialog. It is 0 and unused where responde is false.
    int resposta;
    bool rascunho;      // the box as the user leaves it
    bool imprime;
    bool semValor;
    int emissoes;       // after (one before)
};

class CartaFreteReimpressao : public CartaFrete, public ::testing::WithParamInterface<Reimpressao> {};

TEST_P(CartaFreteReimpressao, AnEarlierLetterGoesToTheReprint) {
    const Reimpressao& c = GetParam();
    Carta(801, "A", 70);
    Carta(802, "A", 71);
    // Both letters get an earlier record, so the test starts with two print records.
    Impressa(801);
    Impressa(802);
    if (c.segundaVia) SegundaVia();
    TF_eDoc* f = AbreViagem({70, 71});
    f->b_SelecionarTodosClick(nullptr);
    ui.sendPrintJobs = false;
    // Receives a copy of the box while the dialog is up, because the checks on it run after the
    // dialog has gone.
    TMessageCheckBox caixa;
    // A single question covers all letters, with their numbers in one list. In the case without
    // the second-copy right nothing is queued.
    if (c.responde)
        ui.ExpectConfirm(QStringLiteral("Carta Frete  Nº [1801, 1802] já impressa.\rDeseja reimprimir?"), c.resposta)
            .WithCaption(QStringLiteral("Reimpressão de Carta frete"))
            .WithButtons(mbYesNo)
            .Then([&] {
                // The box as shown, then left as the user leaves it.
                ASSERT_NE(MessageCheckBox(), nullptr);
                // Copied before checked is overwritten, so caixa holds the default state and not
                // the user's choice.
                caixa = *MessageCheckBox();
                MessageCheckBox()->checked = c.rascunho;
            });
    f->imprimeCartaFrete(true);
    EXPECT_EQ(ui.printJobs.size(), c.imprime ? 1u : 0u);
    if (c.imprime) {
        ASSERT_EQ(f->ppCartaFrete->Document().Pages.size(), 2u);
        // Checked on both pages, as the user's one answer applies to each letter: 3 marks for the
        // three copies, or 0.
        EXPECT_EQ(Pagina(f, 0).count(QStringLiteral("Sem Valor")), c.semValor ? 3 : 0);
        EXPECT_EQ(Pagina(f, 1).count(QStringLiteral("Sem Valor")), c.semValor ? 3 : 0);
    }
    // Just a valid second copy is recorded: 2 earlier records plus 2 letters make 4. A draft, a
    // refusal or a user without the right leaves the 2.
    EXPECT_EQ(Emissoes(), c.emissoes);
    if (c.responde) {
        EXPECT_EQ(caixa.caption, QStringLiteral("Modo Rascunho."));
        // Draft is ticked by default, so issuing a valid second copy takes a deliberate step by
        // the user.
        EXPECT_TRUE(caixa.checked);
        EXPECT_EQ(caixa.left, 8);
        EXPECT_EQ(caixa.top, 100);
        EXPECT_EQ(caixa.width, 300);
        EXPECT_EQ(caixa.height, 150);
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Yes with draft prints without value, Yes without draft prints valid letters, No prints nothing,
// and a user without the right gets the version without value unasked.
INSTANTIATE_TEST_SUITE_P(
    Casos, CartaFreteReimpressao,
    ::testing::Values(Reimpressao{"SegundaViaRascunho", true, true, mrYes, true, true, true, 2},
                      Reimpressao{"SegundaViaComValor", true, true, mrYes, false, true, false, 4},
                      Reimpressao{"SegundaViaNao", true, true, mrNo, false, false, false, 2},
                      Reimpressao{"OutroUsuario", false, false, 0, false, true, true, 2}),
    [](const ::testing::TestParamInfo<Reimpressao>& i) { return std::string(i.param.nome); });

TEST_F(CartaFrete, ALetterPreviewedThenPrintedGetsOneIncomingNote) {
    Carta(801, "A", 70);
    TF_eDoc* f = AbreViagem({70});
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        EXPECT_EQ(f->ppCartaFrete->Document().Pages.size(), 1u);
        // Writes an image of the page when the variable names a folder. In a normal run the block
        // is skipped and the test result does not depend on it.
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(f->ppCartaFrete->PageImage(1, 96).save(QDir(dir).filePath("edoc_carta_frete.png")));
        }
        ui.robot.Click(p.B_Sair);
    });
    f->imprimeCartaFrete(false);
    // The preview alone already creates the print record, which is what makes the next call a
    // reprint.
    EXPECT_EQ(Emissoes(), 1);
    // Printed next in the same dialog: now a reprint, without value for this user.
    ui.sendPrintJobs = false;
    f->imprimeCartaFrete(true);
    // Still 1, as a print without value is not recorded.
    EXPECT_EQ(Emissoes(), 1);
    EXPECT_EQ(Pagina(f, 0).count(QStringLiteral("Sem Valor")), 3);
    f->geraNotaEntradaCartaFrete();
    // Reads count, letter, total and supplier in one string. The note carries the agreed 1200 and
    // not the balance of 745 printed on the letter.
    EXPECT_EQ(Sql1("SELECT concat(count(*), ':', min(sequencial_carta_frete), ':', min(valor_total), ':', "
                   "min(id_entidade_fornecedor)) FROM kaldo_mat.nota_entrada"), "1:9801:1200:501");
    // A reprinted letter with its note gets none again; a new letter always gets one.
    f->geraNotaEntradaCartaFrete();
    EXPECT_EQ(NotasEntrada(), 1);
    Carta(802, "A", 71);
    // The query was opened before trip 71 existed, so it is closed before that trip joins the
    // list.
    f->Q_Viagem->Close();
    Lista(14, 71);
    f->b_SelecionarTodosClick(nullptr);
    f->imprimeCartaFrete(true);
    f->geraNotaEntradaCartaFrete();
    // The last run covered the old letter 801 and the new 802. 9801 must not appear twice.
    EXPECT_EQ(Sql1("SELECT string_agg(sequencial_carta_frete::text, ',' ORDER BY sequencial_carta_frete) "
                   "FROM kaldo_mat.nota_entrada"), "9801,9802");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace
} // namespace kaldo::test

// ---------------------------------------------------------------- the documents dialog

namespace kaldo::test {
namespace {

// Packs the smallest ODT the merge can read: the mimetype entry first, as the format asks, then
// content.xml with one paragraph. corpo goes in as raw XML, so the angle brackets around a merge
// field must be passed as entities.
QByteArray OdtCTe(const QString& corpo) {
    return WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                     {"content.xml", ("<office:document-content><office:body><office:text><text:p>" + corpo +
                                      "</text:p></office:text></office:body></office:document-content>")
                                         .toUtf8()}});
}

// Gives empty bytes when the file cannot be opened or has no content.xml, so the caller's
// contains() check fails instead of the test crashing. It looks at the zip content and ignores the
// extension, which lets it read the .docx files below too.
QByteArray ConteudoOdt(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const TZipEntry& e : ReadZip(f.readAll()))
        if (e.Name == "content.xml") return e.Data;
    return {};
}

const QString kAvisoDoc = QStringLiteral(".:: Aviso ::.");

// Adds a document group, a folder and the user's membership to the freight letter data, so that
// contract models can be offered to the current user.
class DocumentosCTe : public CartaFrete {
protected:
    void SetUp() override {
        CartaFrete::SetUp();
        // Runs after the base SetUp, which does not touch the model tables.
        Exec("TRUNCATE kaldo.modelo_documento_parametro, kaldo.modelo_documento_query, kaldo.modelo_documento, "
             "kaldo.grupo_documento_pasta, kaldo.grupo_documento_usuario, kaldo.grupo_documento, "
             "kaldo_ven.documentos_transportadora, kaldo_fis.cte_viagem_abastecimento CASCADE");
        Exec("INSERT INTO kaldo.grupo_documento VALUES (1, 'Contratos')");
        // Modelo() files each model under this folder 10, and the next row puts the current user
        // into its group 1.
        Exec("INSERT INTO kaldo.grupo_documento_pasta VALUES (10, 1, 'Transporte')");
        Exec("INSERT INTO kaldo.grupo_documento_usuario VALUES (1, upper(session_user))");
        // No office converter here.
        WriteSetting("Software\\Kaldo\\Office", "Conversor", dir.filePath("sem-conversor"));
    }
    void Modelo(int id, const QString& arquivo, const QString& corpo) {
        Insert(*db, "kaldo.modelo_documento", {{"id_modelo_documento", id}, {"descricao", "Contrato"}, {"tipo", "D"},
                                               {"nome_arquivo", arquivo}, {"id_grupo_documento_pasta", 10}});
        // The file content is binary, so it goes in as a blob parameter in a second statement once
        // the row exists.
        TParams p;
        p.CreateParam(ftBlob, "M", ptInput).SetAsBlob(OdtCTe(corpo));
        p.CreateParam(ftInteger, "ID", ptInput).SetAsInteger(id);
        db->Execute("UPDATE kaldo.modelo_documento SET modelo = :M WHERE id_modelo_documento = :ID", &p);
        // Each model gets one query called CTE with the id times ten, so model 4 has query 40. It
        // reads the CT-e listed under key 17, and what is listed there at merge time decides whose
        // number lands in the document.
        Insert(*db, "kaldo.modelo_documento_query",
               {{"id_modelo_documento_query", id * 10}, {"id_modelo_documento", id}, {"nome", "CTE"},
                {"comando_sql", "SELECT NUMERO_DOCUMENTO FROM KALDO_FIS.CTE "
                                "WHERE ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 17)"}});
    }
    // The centre's documents button on the Viagem tab, the dialog scripted.
    void Documentos(TF_eDoc* f, std::function<void(TF_eDocImpressaoDocumentos&)> script) {
        // Registered before the button is clicked, since the click opens the dialog. After the
        // script the dialog is closed through B_Sair, so scripts must not close it themselves.
        ui.ExpectModal<TF_eDocImpressaoDocumentos>([&, script](TF_eDocImpressaoDocumentos& d) {
            script(d);
            ui.robot.Click(d.B_Sair);
        });
        f->btnDocumentosClick(nullptr);
    }
    // Returns the names of the enabled boxes and checks that each enabled one is ticked and each
    // disabled one is not. This holds for the dialog as it opens, so call it before changing a
    // tick.
    static QStringList Ligados(TF_eDocImpressaoDocumentos& d) {
        QStringList out;
        for (TCheckBox* c : {d.chkCartaFrete, d.chkAbastecimento, d.chkContrato, d.chkDeclaracao}) {
            EXPECT_EQ(c->Enabled(), c->Checked()) << c->Name().toStdString();
            if (c->Enabled()) out << c->Name();
        }
        return out;
    }
};

TEST_F(DocumentosCTe, BoxesOfAbsentKindsAreDisabledAndNoneTickedIsRefused) {
    Carta(801, "A", 70);
    TF_eDoc* f = AbreViagem({70});
    f->b_SelecionarTodosClick(nullptr);
    Documentos(f, [&](TF_eDocImpressaoDocumentos& d) {
        // The trip has neither a fuel order nor a contract model, so the letter's box is the one
        // left.
        EXPECT_EQ(Ligados(d), QStringList{QStringLiteral("chkCartaFrete")});
        ui.robot.Check(d.chkCartaFrete, false);
        ui.ExpectMessage(mtWarning, QStringLiteral("É Necessário Informar um Tipo de Documento!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Aborted());
    });
    // One entry under key 16 for the one CT-e, although nothing was printed.
    EXPECT_EQ(ContaLista(16), 1);
    EXPECT_EQ(Emissoes(), 0);
    EXPECT_EQ(NotasEntrada(), 0);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DocumentosCTe, ACTeNotAuthorisedInNormalEmissionBlocksEverything) {
    Carta(801, "A", 70);
    // Printing from the tab skips such a CT-e and prints the others. Here the same message aborts
    // the click, and even 801 gets no letter.
    Carta(803, "D", 70);
    TF_eDoc* f = AbreViagem({70});
    f->b_SelecionarTodosClick(nullptr);
    Documentos(f, [&](TF_eDocImpressaoDocumentos& d) {
        ui.ExpectMessage(mtWarning, QStringLiteral("O CT-e 803 Não esta com situação Autorizada! Por favor Verifique."));
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Aborted());
    });
    EXPECT_EQ(Emissoes(), 0);
    EXPECT_TRUE(ui.printJobs.empty());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DocumentosCTe, TwoCTeWithContractsGiveTwoDocumentsEachWithItsOwnCTeAndFile) {
    Carta(801, "A", 70);
    Carta(802, "A", 71);
    // The entities decode to the merge field, which must match the column name the model's query
    // returns.
    Modelo(4, "contrato.odt", "Contrato do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;.");
    Exec("UPDATE kaldo_ven.parametros SET id_modelo_documento_contrato = 4 WHERE codigo_empresa = 1");
    TF_eDoc* f = AbreViagem({70, 71});
    f->b_SelecionarTodosClick(nullptr);
    Documentos(f, [&](TF_eDocImpressaoDocumentos& d) {
        EXPECT_EQ(Ligados(d), (QStringList{QStringLiteral("chkCartaFrete"), QStringLiteral("chkContrato")}));
        // Leaves just the contracts, so the message, the shell calls and the missing print records
        // all belong to them.
        ui.robot.Check(d.chkCartaFrete, false);
        ui.ExpectMessageBox(QStringLiteral("Processo Concluído!"), kAvisoDoc);
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
        // An ASSERT because the next lines index both calls. Each document is opened by itself, in
        // the order of the CT-e.
        ASSERT_EQ(ui.shellCalls.size(), 2u);
        // The CT-e number is added to the model's file name. With a single name the second
        // document would overwrite the first.
        EXPECT_EQ(QFileInfo(ui.shellCalls[0].file).fileName(), QStringLiteral("contrato-801.odt"));
        EXPECT_EQ(QFileInfo(ui.shellCalls[1].file).fileName(), QStringLiteral("contrato-802.odt"));
        EXPECT_TRUE(ConteudoOdt(ui.shellCalls[0].file).contains("Contrato do CT-e 801."));
        EXPECT_TRUE(ConteudoOdt(ui.shellCalls[1].file).contains("Contrato do CT-e 802."));
        // Ends at the number of CT-e handled.
        EXPECT_EQ(d.cont, 2);
    });
    EXPECT_EQ(Emissoes(), 0);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DocumentosCTe, AnRtfContractIsTurnedIntoDocxBeforeTheMerge) {
    // A fake office converter: copies its input as OUTDIR/BASE.FORMAT, so the
    // .rtf model's bytes (an .odt here) reach the merge under the new name.
    const QString conversor = dir.filePath("soffice");
    {
        // The script walks through the arguments one at a time, keeps the values after
        // --convert-to and --outdir and takes the last argument as input. With format docx,
        // contrato.rtf becomes contrato.docx in the output folder, with the same bytes.
        QFile c(conversor);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write("#!/bin/sh\nfmt=\"\"; out=\"\"; while [ $# -gt 1 ]; do case \"$1\" in --convert-to) fmt=$2;; "
                "--outdir) out=$2;; esac; shift; done\nb=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.$fmt\"\n");
        // Closed before it is used, so the whole script is on disk, and then marked executable so
        // it can be started.
        c.close();
        c.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Replaces the path to a missing converter that SetUp stored.
    WriteSetting("Software\\Kaldo\\Office", "Conversor", conversor);
    Carta(801, "A", 70);
    Carta(802, "A", 71);
    Modelo(4, "contrato.rtf", "Contrato do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;.");
    Exec("UPDATE kaldo_ven.parametros SET id_modelo_documento_contrato = 4 WHERE codigo_empresa = 1");
    TF_eDoc* f = AbreViagem({70, 71});
    f->b_SelecionarTodosClick(nullptr);
    Documentos(f, [&](TF_eDocImpressaoDocumentos& d) {
        ui.robot.Check(d.chkCartaFrete, false);
        ui.ExpectMessageBox(QStringLiteral("Processo Concluído!"), kAvisoDoc);
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
        ASSERT_EQ(ui.shellCalls.size(), 2u);
        // The names show that the conversion came first: the suffix is that of the converted file,
        // with the CT-e number before it.
        EXPECT_EQ(QFileInfo(ui.shellCalls[0].file).fileName(), QStringLiteral("contrato-801.docx"));
        EXPECT_EQ(QFileInfo(ui.shellCalls[1].file).fileName(), QStringLiteral("contrato-802.docx"));
        EXPECT_TRUE(ConteudoOdt(ui.shellCalls[0].file).contains("Contrato do CT-e 801."));
        EXPECT_TRUE(ConteudoOdt(ui.shellCalls[1].file).contains("Contrato do CT-e 802."));
    });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DocumentosCTe, AModelWithoutDataQueriesLeavesNoDocumentOfThePreviousCTe) {
    Carta(801, "A", 70);
    Modelo(4, "contrato.odt", "Contrato do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;.");
    Modelo(5, "declaracao.odt", "Declaração");
    // Modelo() adds a query to each model, so the one of model 5 is removed again to get a model
    // without data.
    Exec("DELETE FROM kaldo.modelo_documento_query WHERE id_modelo_documento = 5");
    // The test calls the dialog's steps directly, so it has to list the CT-e for the model's query
    // itself.
    Lista(17, 801);
    TF_eDoc* f = Form();
    (void)f;
    auto* d = CreateForm<TF_eDocImpressaoDocumentos>(nullptr);
    // Writes the bytes into the test folder and returns the path. The file is closed when a goes
    // out of scope, so its content is complete before the merge reads it.
    const auto grava = [&](const QString& nome, const QByteArray& bytes) {
        const QString arquivo = dir.filePath(nome);
        QFile a(arquivo);
        EXPECT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(bytes);
        return arquivo;
    };
    // The first CT-e's contract, then the next CT-e's model that has no data queries.
    d->cont = 1;
    // The steps go in this order for each model: create the queries, merge, release. The second
    // model repeats it with cont at 2.
    d->CriarConsultas(QStringLiteral("D"), QStringLiteral("4"));
    const QString contrato = grava(QStringLiteral("contrato-801.odt"), OdtCTe("Contrato do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;."));
    d->MesclarDocumento(contrato, QStringLiteral("4"));
    EXPECT_EQ(d->DocOpenOffice, std::vector<QString>{contrato});
    d->LiberarConsultas(QStringLiteral("4"));
    d->cont = 2;
    d->CriarConsultas(QStringLiteral("D"), QStringLiteral("5"));
    d->MesclarDocumento(grava(QStringLiteral("declaracao-802.odt"), OdtCTe("Declaração")), QStringLiteral("5"));
    // An empty list passes as well as one with blank entries. What must not remain is the path of
    // the first contract, which would otherwise be taken for the second CT-e's document.
    EXPECT_TRUE(std::all_of(d->DocOpenOffice.begin(), d->DocOpenOffice.end(), [](const QString& s) { return s.isEmpty(); }))
        << d->DocOpenOffice.size();
    delete d;
}

TEST_F(DocumentosCTe, WithoutAConverterEachContractTellsSoWhileLettersAndFuelOrdersPrint) {
    Carta(801, "A", 70);
    Carta(802, "A", 71);
    Modelo(4, "contrato.odt", "x");
    Exec("UPDATE kaldo_ven.parametros SET id_modelo_documento_contrato = 4 WHERE codigo_empresa = 1");
    Exec("UPDATE kaldo_fis.cte_viagem_pedido SET id_categoria_cte = 1");
    // One fuel order, on trip 70 only, which is enough to enable the fuel box for the whole
    // selection.
    Exec("INSERT INTO kaldo_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
         "codigo_ordem_abastecimento, quantidade) VALUES (1, 70, 5001, 100)");
    TF_eDoc* f = AbreViagem({70, 71});
    f->b_SelecionarTodosClick(nullptr);
    ui.sendPrintJobs = false;
    const QString nenhum = QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a "
                                          "instalação do Microsoft Office ou OpenOffice");
    // The warning is queued twice, once for each CT-e's contract, and the closing message still
    // follows: a contract that cannot be printed does not stop the run.
    Documentos(f, [&](TF_eDocImpressaoDocumentos& d) {
        EXPECT_EQ(Ligados(d), (QStringList{QStringLiteral("chkCartaFrete"), QStringLiteral("chkAbastecimento"),
                                           QStringLiteral("chkContrato")}));
        FotoTela(d, QStringLiteral("F_eDocImpressaoDocumentos.png"));
        ui.ExpectMessageBox(nenhum, QStringLiteral(".:: Advertência ::."));
        ui.ExpectMessageBox(nenhum, QStringLiteral(".:: Advertência ::."));
        ui.ExpectMessageBox(QStringLiteral("Processo Concluído!"), kAvisoDoc);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        ASSERT_EQ(ui.printJobs.size(), 2u);   // the letters, the fuel orders
        // Two letters but a single fuel order page, as trip 71 has no order.
        EXPECT_EQ(f->ppCartaFrete->Document().Pages.size(), 2u);
        EXPECT_EQ(f->ppRViagemAbastecimento->Document().Pages.size(), 1u);
    });
    // The letters were recorded even though the contracts failed.
    EXPECT_EQ(Emissoes(), 2);
    // After the dialog: the carriers' incoming notes of the new letters.
    EXPECT_EQ(NotasEntrada(), 2);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DocumentosCTe, ADetailQueryFollowsItsMaster) {
    Carta(801, "A", 70);
    Carta(802, "A", 71);
    Modelo(4, "contrato.odt", "x");
    // id_query_master 40 makes this the detail of the CTE query, and its parameter carries the
    // name of the master's field that feeds it.
    Insert(*db, "kaldo.modelo_documento_query",
           {{"id_modelo_documento_query", 41}, {"id_modelo_documento", 4}, {"nome", "DOC"}, {"id_query_master", 40},
            {"comando_sql", "SELECT NUMERO_DOCUMENTO * 10 DEZ FROM KALDO_FIS.CTE WHERE NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"}});
    // The default query reads the list under key 17, which is empty here. This one returns both
    // CT-e, and the ORDER BY fixes 801 as the first record.
    Exec("UPDATE kaldo.modelo_documento_query SET comando_sql = 'SELECT NUMERO_DOCUMENTO FROM KALDO_FIS.CTE "
         "ORDER BY NUMERO_DOCUMENTO' WHERE id_modelo_documento_query = 40");
    TF_eDoc* f = Form();
    (void)f;
    auto* d = CreateForm<TF_eDocImpressaoDocumentos>(nullptr);
    d->CriarConsultas(QStringLiteral("D"), QStringLiteral("4"));
    EXPECT_EQ(d->NomesConsultas(), (QStringList{QStringLiteral("CTE"), QStringLiteral("DOC")}));
    // The queries are components of the dialog, found by the prefix RBspd_ plus the name stored
    // with the model.
    auto* mestre = dynamic_cast<TQuery*>(d->FindComponent(QStringLiteral("RBspd_CTE")));
    auto* detalhe = dynamic_cast<TQuery*>(d->FindComponent(QStringLiteral("RBspd_DOC")));
    ASSERT_TRUE(mestre && detalhe);
    mestre->Open();
    // Brings the detail to the master's current record: 801 times 10 gives 8010.
    d->AtualizarDetalhes(mestre);
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("DEZ"))->AsInteger(), 8010);
    // No further call is needed: moving the master is enough to refresh the detail to 8020.
    mestre->Next();
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("DEZ"))->AsInteger(), 8020);
    // Removes the queries from the dialog, so mestre and detalhe must not be used after this line.
    d->LiberarConsultas(QStringLiteral("4"));
    EXPECT_EQ(d->FindComponent(QStringLiteral("RBspd_DOC")), nullptr);
    delete d;
}

} // namespace
} // namespace kaldo::test
