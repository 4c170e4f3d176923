// The invoice run's boleto step with its production side: the invoicing
// screen's step hands the load list's notes to the boleto form (installed as
// at library start), which numbers, writes and stores every title; the run's
// digitable-line statement then copies each note's first stored line onto it.
#include "tests/edoc/BoletoFixture.h"

#include "invoicing/screen/IGeracaoBoleto.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/screen/U_Faturamento_Servicos.h"
#include "platform/ui/Forms.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

class BoletoFaturamento : public BoletoTest {
protected:
    void SetUp() override {
        BoletoTest::SetUp();
        Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 35501");
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio) VALUES (35501)");
        // Two notes of load list 35501, the first with two titles, the
        // second with one of bank 104.
        Nota(35501, 950);
        Nota(35502, 951);
        Exec("UPDATE kaldo_mat.nota_saida SET sequencial_romaneio = 35501, id_nota_fiscal = sequencial_nota_saida");
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (35501, 1, 'D'), "
             "(35502, 1, 'D')");
        Titulo(35511, 35501, 100);
        Titulo(35512, 35501, 250.5);
        Titulo(35513, 35502, 80, 35002, 104);
        Exec("DELETE FROM kaldo_fin.homologacao_boleto");
        Exec("INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
             "VALUES (35001, 35001, 1), (35004, 35002, 1)");
        InstalaServicosFaturamento();
    }
    void TearDown() override {
        FabricaGeracaoBoleto() = nullptr;
        FabricaConsultaClienteSefaz() = nullptr;
        Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 35501");
        Exec("DELETE FROM kaldo_fin.homologacao_boleto");
        BoletoTest::TearDown();
    }
    std::string Linha(int titulo) {
        return Valor("SELECT linha_digitavel_boleto FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                     std::to_string(titulo));
    }
    std::string LinhaNota(int nota) {
        return Valor("SELECT linha_digitavel FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(nota));
    }
    void LinhasDoRomaneio() { Exec("SELECT kaldo_nfe_pkg_nota_fiscal.atualiza_linha_digitavel(35501, 1)"); }
};

} // namespace

TEST_F(BoletoFaturamento, ThreeTitlesOfTwoNotesGetStoredBoletosWhoseLinesReachTheNotes) {
    std::unique_ptr<TF_Faturamento, TFormFree> faturamento(CreateForm<TF_Faturamento>(Application));
    faturamento->GeraBoletosRomaneio(true, 35501);
    LinhasDoRomaneio();
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    // The boleto form and the centre it reads lived for the step only.
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
    EXPECT_EQ(F_eDoc, nullptr);
    EXPECT_EQ(Conta("kaldo.clausula_in WHERE chave IN (7, 9)"), 0);

    // One stored boleto per title, from the automatic run, with its PDF and value.
    EXPECT_EQ(Valor("SELECT string_agg(concat(origem, sequencial_titulo_receber, '=', valor_boleto), ',' "
                    "ORDER BY sequencial_titulo_receber) FROM kaldo_fin.titulo_receber_boleto"),
              "A35511=100,A35512=250.5,A35513=80");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE boleto_impresso IS NULL OR length(boleto_impresso) < 100 "
                    "OR nome_arquivo IS NULL"),
              0);
    // Each title numbered by the database and carrying its own line.
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber WHERE numero_titulo_banco IS NULL"), 0);
    for (int t : {35511, 35512, 35513}) {
        EXPECT_NE(Linha(t), "<none>") << t;
        EXPECT_GE(Linha(t).size(), 47u) << t;
    }
    EXPECT_NE(Linha(35511), Linha(35512));
    EXPECT_EQ(Linha(35513).substr(0, 3), "104");
    EXPECT_EQ(Linha(35511).substr(0, 3), "341");

    // Each note carries the line of its first title.
    EXPECT_EQ(LinhaNota(35501), Linha(35511));
    EXPECT_EQ(LinhaNota(35502), Linha(35513));
    // The run opened nothing: Faturamento = 1 never prints the joined file.
    EXPECT_TRUE(ui.shellCalls.empty());
}

TEST_F(BoletoFaturamento, ATitlesOwnLineServesOnlyWithoutAStoredBoletosLine) {
    Exec("UPDATE kaldo_fin.titulo_receber SET linha_digitavel = '00190.00009 35511', linha_digitavel_boleto = "
         "'34191.09008 35511' WHERE sequencial_titulo_receber = 35511");
    LinhasDoRomaneio();
    EXPECT_EQ(LinhaNota(35501), "34191.09008 35511");
    Exec("UPDATE kaldo_fin.titulo_receber SET linha_digitavel_boleto = NULL WHERE sequencial_titulo_receber = 35511");
    LinhasDoRomaneio();
    EXPECT_EQ(LinhaNota(35501), "00190.00009 35511");
    // A note whose titles have no line at all gets none.
    EXPECT_EQ(LinhaNota(35502), "<none>");
}
