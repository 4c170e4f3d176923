// The centre's boletos after authorisation: the remittance type decides,
// duplicata notes get none, the homologation check comes first, and lists 7
// and 9 are left empty by the boleto run.
#include "tests/edoc/BoletoFixture.h"

#include "edoc/U_CobreBemX.h"
#include "platform/ui/ComCtrls.h"

#include <QRegularExpression>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

// Sets up two authorised notes with one title each: 101 with title 35201, and 102 with title
// 35202, whose order is a duplicata. Only the first can get a boleto.
class BoletosCentro : public BoletoTest {
protected:
    void SetUp() override {
        BoletoTest::SetUp();
        Nota(35101, 900);
        Nota(35102, 901);
        // Turns 35101 into 101 and 35102 into 102, the ids of the nota_fiscal rows inserted next.
        Exec("UPDATE kaldo_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida - 35000");
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (101, 1, 'A'), "
             "(102, 1, 'A')");
        Exec("UPDATE kaldo_ven.pedido SET tipo_cobranca = 'CA' WHERE sequencial_pedido = 35102");   // a duplicata
        Titulo(35201, 35101, 100);
        Titulo(35202, 35102, 100);
        // Without this row the run stops at the homologation check, as the third test shows by
        // deleting it.
        Exec("INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
             "VALUES (35001, 35001, 1)");
        selecao.SetDatabaseName(QStringLiteral("Data_Base"));
        // The digitable line is a typed NULL: the column exists in the selection but never holds a
        // value.
        selecao.SQL().SetText(QStringLiteral("SELECT ID_NOTA_FISCAL, SITUACAO, CAST(NULL AS VARCHAR) LINHA_DIGITAVEL "
                                             "FROM KALDO_NFE.NOTA_FISCAL ORDER BY ID_NOTA_FISCAL"));
        selecao.Open();
        Centro(false, false, false);
    }
    // The carriage return is optional, so either line ending works. Searches in the resulting list
    // compare whole lines, not parts of them.
    QStringList Log() { return centro->RichProgresso->Lines()->Text().split(QRegularExpression(QStringLiteral("\r?\n"))); }
    int Listas() { return Conta("kaldo.clausula_in WHERE chave IN (7, 9)"); }

    TQuery selecao;
};

TEST_F(BoletosCentro, AnSMAccountMakesTheBoletosOfTheNotesThatAreNoDuplicatas) {
    centro->gerarBoletosAposAutorizacao(&selecao);
    // Joining all the ids shows a missing boleto and a surplus one alike: with the duplicata
    // included it would hold 35202 too.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM kaldo_fin.titulo_receber_boleto"),
              "35201");
    const QStringList log = Log();
    EXPECT_TRUE(log.contains("Iniciando geração e envio dos Boletos...")) << log.join('|').toStdString();
    EXPECT_TRUE(log.contains("Geração dos Boletos Concluída...")) << log.join('|').toStdString();
    EXPECT_EQ(Listas(), 0);
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
}

TEST_F(BoletosCentro, AnotherTypeMakesNoBoleto) {
    // Neither the Romaneio nor the NFe tab: the titles are those the lists
    // already hold (the registration road has its own tests).
    Lista(9, 35101);
    // Lists 9 and 10 hold a note and title that do get a boleto in the test above, so the account
    // type alone must prevent it here.
    Lista(10, 35201);
    Exec("UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'XX'");
    centro->gerarBoletosAposAutorizacao(&selecao);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
    // Not even the starting line is logged, so the run ends before it begins any boleto work.
    EXPECT_EQ(centro->RichProgresso->Lines()->Count(), 0) << Log().join('|').toStdString();
}

TEST_F(BoletosCentro, AnAccountNotHomologatedStopsBeforeAnyBoletoUnlessTheTitleHasASupplierCode) {
    Exec("DELETE FROM kaldo_fin.homologacao_boleto");
    ui.ExpectMessageBox("ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de "
                                "cobrança 35001  e não será possível a emissão do boleto, por favor, contacte o "
                                "administrador do sistema!",
                        ".:: Advertência ::.");
    centro->gerarEnviarBoletos(&selecao, opEnviar);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0) << Log().join('|').toStdString();
    // The missing starting line shows that the check comes before the generation and not in the
    // middle of it.
    EXPECT_FALSE(Log().contains("Iniciando geração e envio dos Boletos..."));
    EXPECT_EQ(Listas(), 0);

    // The homologation row is still missing, so it is the supplier code that lets this second run
    // through without the warning.
    Exec("UPDATE kaldo_fin.titulo_receber SET supplier_codigo_autorizacao = 'SP-9'");
    Armazenado(35201, "Guardado.pdf", "x");
    centro->gerarEnviarBoletos(&selecao, opVisualizar);
    EXPECT_TRUE(Log().contains("Iniciando geração e envio dos Boletos..."));
    EXPECT_TRUE(Log().contains("Geração dos Boletos Concluída...")) << Log().join('|').toStdString();
}

TEST_F(BoletosCentro, ABoletoErrorIsLoggedInRedAndTheRunEndsClean) {
    // The title's account prints through the boleto kit, which is not
    // installed here: the run fails on it, the centre says so and goes on.
    struct SemKit {
        // Removes the kit factory and keeps the previous one. The destructor puts it back even
        // when the ASSERT below leaves the test early, so later tests are not affected.
        TCobreBemXFabrica anterior = DefinirFabricaCobreBemX(nullptr);
        ~SemKit() { DefinirFabricaCobreBemX(anterior); }
    } semKit;
    Exec("UPDATE kaldo_fin.conta_corrente SET utiliza_cobrebemx = 1");
    centro->gerarBoletosAposAutorizacao(&selecao);
    const QStringList log = Log();
    // indexOf gives -1 when the line is missing. The ASSERT stops there, because the colour is
    // then read by this index.
    const int linha = log.indexOf("boleto kit not available in this build");
    ASSERT_GE(linha, 0) << log.join('|').toStdString();
    EXPECT_EQ(centro->RichProgresso->LineAttributes(linha).Color(), clRed);
    EXPECT_GT(linha, log.indexOf("Iniciando geração e envio dos Boletos..."));
    EXPECT_FALSE(log.contains("Geração dos Boletos Concluída..."));
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
    // The lists are emptied and the boleto form is gone after a failed run too, so nothing is
    // carried into the next one.
    EXPECT_EQ(Listas(), 0);
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
}

} // namespace
