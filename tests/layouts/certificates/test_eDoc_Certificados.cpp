// The centre's certificates button: one modal screen per selected note, in
// order, each with its note and the row's company, then no screen left;
// and when the centre shows it.
#include "edoc/U_eDoc.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/ui/Buttons.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

class Certificados : public EdocTest {};

// Both handlers are queued before the click because the screens open and close while
// BtnCertificadosClick is still running. The asserts after it read what the handlers collected.
TEST_F(Certificados, EachSelectedNoteGetsItsOwnModalScreenInOrder) {
    AbreRomaneio(2);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    std::vector<double> notas;
    std::vector<TF_Rel_Nota_Avulsa_Certificado_Inspecao*> telas;
    for (int k = 0; k < 2; ++k)
        ui.ExpectModal<TF_Rel_Nota_Avulsa_Certificado_Inspecao>([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& t) {
            EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, &t);
            TNotaAvulsaAtual nota;
            // A failed ASSERT returns from this lambda only: the note is not recorded, the exit
            // button is not clicked, and the test body carries on.
            ASSERT_TRUE(t.NotaAtual(nota));
            notas.push_back(nota.SequencialNotaSaida);
            telas.push_back(&t);
            EXPECT_EQ(nota.CodigoEmpresa, 1);
            EXPECT_EQ(t.NomeEmpresaEmissora(), QStringLiteral("Empresa Um"));
            EXPECT_EQ(t.CidadeEmissora(), QStringLiteral("São Paulo - SP"));
            EXPECT_TRUE(t.B_Imprime->Enabled());
            ui.robot.Click(t.B_Sair);
        });
    f->BtnCertificadosClick(nullptr);
    // Comparing whole vectors checks count and order together, so a skipped, repeated or swapped
    // note fails here.
    EXPECT_EQ(notas, (std::vector<double>{100001, 100002}));
    EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// One authorised note does not rescue the selection: note 2 fails, so note 1 gets no screen
// either, and the warning names only note 2.
TEST_F(Certificados, ASelectionThatFailsTheCheckOpensNone) {
    AbreRomaneio(2);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1 WHERE id_nota_fiscal = 2");
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 2 pois somente é "
                                               "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas "
                                               "em Contingência! "));
    EXPECT_THROW(f->BtnCertificadosClick(nullptr), EAbort);
    // With nothing selected the click takes the other refusal path, which has its own message but
    // ends in EAbort as well.
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    EXPECT_THROW(f->BtnCertificadosClick(nullptr), EAbort);
    EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Shown only for an authorised stand-alone note on the NFe tab.
TEST_F(Certificados, ButtonShowsOnlyForAnAuthorisedStandAloneNoteOnTheNFeTab) {
    // The first row is the only visible pair. Each other row changes just one of its two values,
    // so a failure points at the condition that broke.
    struct Caso {
        const char* origem;
        const char* situacao;
        bool visivel;
    } casos[] = {{"A", "A", true}, {"A", "D", false}, {"A", "C", false}, {"F", "A", false}, {"FE", "A", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + "/" + c.situacao);
        // Both tables are emptied so that a note left by the previous case cannot decide the
        // button's state.
        Exec("TRUNCATE kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida");
        Notas(1001, 1, 1, 1);
        Exec(std::string("UPDATE kaldo_nfe.nota_fiscal SET origem = '") + c.origem + "', situacao = '" + c.situacao + "'");
        // Proves that the handler ran in this case. Without it, a screen that never opened would
        // skip the visibility check unnoticed until the final Done().
        bool mostrou = false;
        ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
            mostrou = true;
            EXPECT_EQ(f.BtnCertificados->Visible(), c.visivel);
            f.Close();
        });
        Form()->gerenciarNFe(1);
        EXPECT_TRUE(mostrou);
        // The next case needs a fresh form, and both pointers are cleared so that neither still
        // refers to the deleted one.
        delete form;
        form = nullptr;
        F_eDoc = nullptr;
    }
    // The load-list tab hides it even when its notes are authorised stand-alone ones.
    Exec("TRUNCATE kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida");
    Notas(1001, 1, 1, 2, "A");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET origem = 'A'");
    Lista(14, 1001);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_FALSE(f.BtnCertificados->Visible());
        f.Close();
    });
    Form()->gerenciarRomaneio();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace
} // namespace kaldo::test
