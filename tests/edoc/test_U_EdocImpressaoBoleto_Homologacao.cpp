// Homologation of the boleto configuration: the key stored while in
// homologation, the divergences once homologated, and the run that leaves a
// diverging title without a boleto.
#include "tests/edoc/BoletoFixture.h"

#include "edoc/U_Rel_DivergenciaHomologacao.h"
#include "forms/base/U_Preview.h"
#include "platform/print/Report.h"

#include <QDir>
#include <QImage>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

// The tests share one title, 35201, queued under key 10. The species and account pair 35001/35001
// is controlled once Par has written its row, and a test moves from storing the key to comparing
// it by setting homologado to 1.
class Homologacao : public BoletoTest {
protected:
    // The base set-up comes first because the statements need its data. The three tables are
    // emptied so that the counts start at zero. The divergences are deleted from the table ending
    // in _dados, which also holds rows of other sessions; the name without that ending shows this
    // session's own.
    void SetUp() override {
        BoletoTest::SetUp();
        Exec("DELETE FROM kaldo_fin.homologacao_boleto; DELETE FROM kaldo_fin.historico_homologacao; "
             "DELETE FROM kaldo_fin.divergencia_homologacao_boleto_dados");
        // A known remark is needed twice: it is looked up at position 42 of the deciphered key,
        // and it is the old value when a later update makes the title diverge.
        Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'Pagável até o vencimento.' WHERE codigo_banco = 341");
        Titulo(35201, 0, 100);
        Lista(10, 35201);
    }
    // The argument is pasted into the statement as SQL, so it is NULL or a bare number, not a
    // quoted text. The row id is fixed, so one call per test is the limit.
    void Par(const char* homologado = "NULL") {
        Exec(std::string("INSERT INTO kaldo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                         "sequencial_conta_corrente, homologado) VALUES (36301, 35001, 35001, ") +
             homologado + ")");
    }
    // A run of the title screens (homologation on); the refusal text, if any.
    QString Roda() {
        // The old form goes first so that no flag of an earlier run is carried over. The stored
        // boletos are deleted too, so a count of 0 or 1 afterwards speaks of this run alone.
        delete form;
        form = nullptr;
        Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
        Form()->ImpressaoBoletoPelaTelaTituloReceber = true;
        return Gera(0, QStringLiteral("M"), true);
    }
    // Gives the rows as field|old|new, joined by semicolons in field order. With no rows
    // string_agg yields NULL, which COALESCE turns into "-", so an empty result can't be mistaken
    // for a row of empty values.
    std::string Divergencias() {
        return Valor("SELECT COALESCE(string_agg(concat_ws('|', campo_alterado, valor_antigo, valor_novo), ';' "
                     "ORDER BY campo_alterado), '-') FROM kaldo_fin.divergencia_homologacao_boleto");
    }
    // Queues one answer for one run. It has to be called again before each further run while the
    // pair is still in homologation.
    void Aviso() { ui.ExpectMessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.", IDOK); }
};

TEST_F(Homologacao, APairWithoutARowIsNotControlled) {
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Conta("kaldo_fin.historico_homologacao"), 0);
    EXPECT_EQ(Divergencias(), "-");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);
}

TEST_F(Homologacao, TheFirstBoletoStoresTheKeyWhichDeciphersToTheFiftyEightValues) {
    Par();
    Aviso();
    EXPECT_EQ(Roda(), QString());
    // Par left homologado NULL and the run turned it into 0. concat_ws skips NULLs, so an
    // untouched column would give "1|t|t" and fail here.
    EXPECT_EQ(Valor("SELECT concat_ws('|', homologado, versao_chave_boleto, usuario_chave_boleto = upper(session_user), "
                    "data_chave_boleto IS NOT NULL) FROM kaldo_fin.homologacao_boleto"),
              "0|1|t|t");
    EXPECT_EQ(Valor("SELECT concat_ws('|', tipo, sequencial_titulo_receber, sequencial_conta_corrente, "
                    "id_especie_cobranca) FROM kaldo_fin.historico_homologacao"),
              "B|35201|35001|35001");
    const QString chave = QString::fromStdString(Valor("SELECT chave_boleto FROM kaldo_fin.homologacao_boleto"));
    // Mode "D" deciphers the key into values parted by bars. Positions count from zero, so at(8)
    // is the ninth value, and a value added in the middle moves the ones checked below.
    const QStringList valores = CifraTexto(QStringLiteral("D"), chave, QString()).split(u'|');
    ASSERT_EQ(valores.size(), 58);
    EXPECT_EQ(valores.at(8), "109");                          // the wallet
    EXPECT_EQ(valores.at(42), "Pagável até o vencimento.");   // the remark
    EXPECT_EQ(valores.at(46), "1234");                        // the default agency
    EXPECT_EQ(TF_eDocImpressaoBoleto::RotulosHomologacao().size(), 58);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);

    // Still in homologation: a fresh key and one more history row.
    Aviso();
    // Nothing in the test changes the data between the two runs, yet the stored key must differ
    // from the first one.
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Conta("kaldo_fin.historico_homologacao"), 2);
    EXPECT_NE(QString::fromStdString(Valor("SELECT chave_boleto FROM kaldo_fin.homologacao_boleto")), chave);
}

TEST_F(Homologacao, AHomologatedPairComparesAndADivergenceLeavesTheTitleWithoutABoleto) {
    Par();
    Aviso();
    ASSERT_EQ(Roda(), QString());
    // From here on the run compares with the stored key instead of replacing it, which is why no
    // further Aviso is queued.
    Exec("UPDATE kaldo_fin.homologacao_boleto SET homologado = 1");
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Divergencias(), "-");
    EXPECT_FALSE(Form()->VDivergenciaHomologacao);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);

    // Line breaks in the remark compare equal.
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = E'Pagável até o\\r\\n vencimento.' WHERE codigo_banco = 341");
    // The break stands before a space, so dropping CR and LF from "até o\r\n vencimento" gives
    // back the stored text exactly.
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Divergencias(), "-");

    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'Não receber após o vencimento.' WHERE codigo_banco = 341");
    // A divergence is no refusal: the returned text stays empty. It shows in the rows, in the
    // form's flag and in the missing boleto.
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Divergencias(), "Observação|Pagável até o vencimento.|Não receber após o vencimento.");
    EXPECT_TRUE(Form()->VDivergenciaHomologacao);
    EXPECT_TRUE(Form()->ExisteDivergenciaHomologacao());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
}

TEST_F(Homologacao, ABarInAValueChangesTheCountOfValues) {
    Par();
    Aviso();
    ASSERT_EQ(Roda(), QString());
    Exec("UPDATE kaldo_fin.homologacao_boleto SET homologado = 1");
    // The 58 values are parted by 57 bars. The bar inside the name makes 58 bars, hence the row
    // "57|58" below, which is one less than the number of values on either side.
    Exec("UPDATE kaldo_fin.conta_corrente SET nome = 'Frigorífico|Kaldo' WHERE sequencial_conta_corrente = 35001");
    ui.ExpectMessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!", ".:: Erro ::.",
                        IDOK);
    EXPECT_EQ(Roda(), QString());
    EXPECT_EQ(Divergencias(), "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|57|58");
}

TEST_F(Homologacao, AnotherSessionsDivergencesSurviveACheck) {
    // The pair is homologated from the start and no run has stored a key for it, so the comparison
    // has nothing of equal length to set against the new values.
    Par("1");
    // Another workstation's rows, written on its own connection.
    EXPECT_EQ(kaldo::test::OutraSessao("INSERT INTO kaldo_fin.divergencia_homologacao_boleto (campo_alterado) VALUES "
                                       "('de outra estação') RETURNING campo_alterado"),
              "de outra estação");
    ui.ExpectMessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!", ".:: Erro ::.",
                        IDOK);
    EXPECT_EQ(Roda(), QString());   // no stored key: the count of values differs
    // The foreign row must still be in the shared table after the check, while this session's view
    // of the divergences doesn't show it.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.divergencia_homologacao_boleto_dados "
                    "WHERE campo_alterado = 'de outra estação'"),
              "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_fin.divergencia_homologacao_boleto WHERE campo_alterado = 'de outra "
                    "estação'"),
              "0");
}

} // namespace

namespace {

TEST_F(Homologacao, TheDivergenceReportListsTheChangedFieldsInOrder) {
    Par();
    Aviso();
    ASSERT_EQ(Roda(), QString());
    Exec("UPDATE kaldo_fin.homologacao_boleto SET homologado = 1");
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'Outra observação.' WHERE codigo_banco = 341");
    Exec("UPDATE kaldo_fin.carteira SET carteira_impressao = '112', especie_boleto = 'DMI' WHERE codigo_banco = 341");
    // The species description and the agency name change as well, but they aren't among the listed
    // divergences. They supply the heading texts "35001 - Boleto Itaú" and "1234 - Centro".
    Exec("UPDATE kaldo_fin.especie_cobranca SET descricao = 'Boleto Itaú' WHERE id_especie_cobranca = 35001");
    Exec("UPDATE kaldo_fin.agencia SET nome = 'Centro' WHERE codigo_banco = 341");
    ASSERT_EQ(Roda(), QString());
    auto relatorio = std::unique_ptr<TF_Rel_DivergenciaHomologacao, TFormFree>(
        CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
    // Queued before the print call and run while the preview is open. It has to end with the click
    // on B_Sair, which closes the modal form and lets the print call return.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const TReportDocument& doc = relatorio->ppRelatorio->Document();
        ASSERT_EQ(doc.Pages.size(), 1u);
        QStringList campos;
        for (const TDisplayItem* i : doc.Pages[0].FindAll(QStringLiteral("CAMPO_ALTERADO"))) campos << i->Text;
        EXPECT_EQ(campos, (QStringList{"Carteira Boleto", "Espécie Boleto", "Observação"}));
        const QStringList textos = doc.Pages[0].Texts();
        EXPECT_TRUE(textos.contains("Divergências Homologação Boleto"));
        EXPECT_TRUE(textos.contains("(01)Frigorífico Kaldo Ltda"));
        EXPECT_TRUE(textos.contains("341 - Banco 341"));
        EXPECT_TRUE(textos.contains("1234 - Centro"));
        EXPECT_TRUE(textos.contains("12345-6 - Frigorífico Kaldo"));
        EXPECT_TRUE(textos.contains("35001 - Boleto Itaú"));
        EXPECT_TRUE(textos.contains("VERANTIS Software"));
        EXPECT_TRUE(textos.contains(UsuarioAtual()));
        // The page picture is written just when the variable names a folder; an ordinary run
        // leaves no file behind.
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(relatorio->ppRelatorio->PageImage(1, 96).save(QDir(dir).filePath("divergencia_homologacao.png")));
        }
        ui.robot.Click(p.B_Sair);
    });
    relatorio->Pr_ImprimeDivergenciaHomologacao();
    EXPECT_FALSE(relatorio->qryDivergencia->Active());
}

} // namespace
