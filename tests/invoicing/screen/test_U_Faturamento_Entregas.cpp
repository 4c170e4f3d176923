// The hand-overs of the invoicing screen to the document centre, the manifest
// generation of the MDF-e tab, and the our-number range warning the boleto
// run asks for with no invoicing screen open.
#include "edoc/U_eDoc.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "tests/invoicing/FaturarFixture.h"

#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::HojeServidor;
using kaldo::test::Valor;
using vcl::test::ActionResult;

namespace {

using Faturar = kaldo::test::Faturar;

QString Lista(int chave) {
    return Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kaldo.clausula_in "
                                "WHERE chave = %1").arg(chave));
}

// Load list 24002 and its child invoiced, notes not yet printed ("F").
void FaturaMestre() {
    // The fiscal notes go in before the nota_saida rows that carry their ids. Order 24201 belongs
    // to load list 24002 and order 24301 to its child 24003, so both lists count as invoiced.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (24201, 24301);"
                           "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) VALUES "
                           "(24201, 'D', 1), (24301, 'D', 1);"
                           "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, "
                           "codigo_empresa, codigo_cliente, sequencial_pedido, numero_nota, origem, situacao, data_saida) "
                           "VALUES (24201, 24201, 24002, 24, 24001, 24201, 24201, 'A', 'G', LOCALTIMESTAMP(0)), "
                           "(24301, 24301, 24003, 24, 24002, 24301, 24301, 'A', 'G', LOCALTIMESTAMP(0))"));
}

} // namespace

TEST_F(Faturar, LoadListsToTheCentreOnlyInvoicedOnesWithTheirChildren) {
    FaturaMestre();
    AbreEmpresa24();
    // Guards the rest of the test: the orders were invoiced before the screen was opened, so its
    // list must already show the master as "F". Otherwise the refusals below could come from the
    // wrong cause.
    ASSERT_EQ(Listados()[24002], QStringLiteral("F"));
    Marca({});
    ui.ExpectShowMessage(QStringLiteral("Selecione um romaneio para continuar."));
    // The refusal shows its message and returns normally, so the click ends Ok, not Aborted as
    // with b_Pedidos.
    EXPECT_TRUE(ui.robot.Click(f->b_eDoc).Ok());
    // An apt list among invoiced ones refuses the whole hand-over.
    Marca({24002, 24001});
    ui.ExpectShowMessage(QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação "
                                        "\"Faturado\" ou \"Autorizado\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_eDoc).Ok());
    // List 14 is still empty, so not even 24002, which would qualify by itself, was handed over.
    EXPECT_EQ(Lista(14), QString());
    // The master brings its child into list 14; the centre empties it.
    Marca({24002});
    QString vista;
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
        // List 14 has to be read while the centre is open, because it is empty again once the
        // click returns. The copy in vista is compared afterwards.
        vista = Lista(14);
        EXPECT_EQ(F_eDoc, &c);
        EXPECT_EQ(c.vParametroDataFaturamento, 0);
        EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
    });
    // eDoc1 starts the same hand-over as b_eDoc, which the refusals above went through.
    EXPECT_TRUE(ui.robot.Click(f->eDoc1).Ok());
    EXPECT_EQ(vista, QStringLiteral("24002,24003"));
    EXPECT_EQ(Lista(14), QString());
    EXPECT_EQ(F_eDoc, nullptr);
    EXPECT_EQ(f->exibindoNotasPaineis(), 0);
}

TEST_F(Faturar, ManifestsToTheCentreNeedAManifest) {
    Abre();
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    f->comboPeriodoMDfe->SetItemIndex(6);
    f->DataIniMDFe->SetDate(HojeServidor() - 1);
    f->DataFimMDFe->SetDate(HojeServidor());
    // The tab opens on "Sem MDFe" alone: every situation listed.
    for (TCheckBox* c : {f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados, f->cbMDFeCancelados,
                         f->cbMDFeEncerrados})
        ASSERT_TRUE(ui.robot.Check(c, true).Ok());
    // Walks the whole dataset and writes 1 or 0 into SELECAO on every row, so a call replaces the
    // previous selection and an empty list clears it. Rows are matched by load list number, which
    // would tick two manifests of one list together; the next test therefore matches by manifest
    // id.
    auto marca = [&](std::initializer_list<int> romaneios) {
        TQuery* q = f->Q_MDFe;
        for (q->First(); !q->Eof(); q->Next()) {
            const int r = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
            q->Edit();
            q->FieldByName(QStringLiteral("SELECAO"))
                ->SetAsInteger(std::find(romaneios.begin(), romaneios.end(), r) != romaneios.end() ? 1 : 0);
            q->Post();
        }
    };
    marca({});
    ui.ExpectShowMessage(QStringLiteral("Selecione um romaneio para continuar!"));
    EXPECT_TRUE(ui.robot.Click(f->b_eDocMDFe).Ok());
    marca({1004, 1014});   // 1014 has no manifest
    ui.ExpectShowMessage(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação "
                                        "diferente de \"Sem MDFe\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_eDocMDFe).Ok());
    // Load list 1014 spoils the selection as a whole: the manifest of 1004 is not written to list
    // 16 either.
    EXPECT_EQ(Lista(16), QString());
    // With manifests the ids go to list 16 and the centre takes them; both
    // are still open ("A"), so the centre has nothing to show.
    marca({1004, 1010});
    ui.ExpectMessage(mtWarning, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    EXPECT_TRUE(ui.robot.Click(f->b_eDocMDFe).Ok());
    // These are manifest ids, not the load list numbers 1004 and 1010. They are still in list 16
    // because the centre did not open, whereas list 14 was found empty after the centre had been
    // shown.
    EXPECT_EQ(Lista(16), QStringLiteral("1,2"));
    EXPECT_EQ(F_eDoc, nullptr);

    // Generating: one row without a manifest, whose carrier issues in the
    // company's name: a carrier under the company's CNPJ must exist.
    ui.ExpectShowMessage(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe."));
    // The ticks on 1004 and 1010 from the hand-over still stand, which makes two rows where one is
    // allowed.
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    marca({1004});
    ui.ExpectShowMessage(QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    marca({1014});
    ui.ExpectShowMessage(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"2 - Logística Cerrado "
                                        "Ltda\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não "
                                        "foi encontrada uma transportadora com o mesmo CNPJ cadastrado."));
    // 1014 is a single row without a manifest, so it passes the two earlier checks and reaches the
    // one on the carrier.
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    // The clean-up for the manifest of 1014 is queued before the click that creates it, so it is
    // in place even if a later expectation fails.
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 1014"));
    Guarda(QStringLiteral("kaldo_fis.empresa"), QStringLiteral("cgc"), QStringLiteral("codigo_empresa = 1"));
    Guarda(QStringLiteral("kaldo_ven.transportadora"), QStringLiteral("cgc"), QStringLiteral("sequencial_transportadora = 2"));
    // Company 1 and carrier 2 get the same CNPJ, so the search for a carrier under the company's
    // CNPJ now has a match. The tick on 1014 is unchanged, and the same click that was refused
    // above goes through.
    Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET cgc = '11.222.333/0001-81' WHERE codigo_empresa = 1;"
                           "UPDATE kaldo_ven.transportadora SET cgc = '11.222.333/0001-81' WHERE sequencial_transportadora = 2"));
    ui.ExpectMessage(mtInformation, QStringLiteral("Operação concluída."));
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    // Exactly one row is expected: the refused click must have left none behind, and the
    // successful one must not add two.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 1014")),
              QStringLiteral("1"));
    // A carrier that issues its own transport documents skips the check.
    EXPECT_TRUE(f->Q_MDFe->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1004));
    EXPECT_EQ(f->Q_MDFe->FieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE"))->AsInteger(), 1);
}

// A load list may hold two manifests: each listed row hands over its own id.
// Ticks count on the grid's rows, so a ticked row the view's filter hides
// takes no part.
TEST_F(Faturar, ManifestsGoOverAsTheGridsTickedRowsEachWithItsOwnId) {
    // Gives load list 1004 a second manifest, number 6. Its issue date is copied from manifest 1,
    // so both fall within the same period on the tab. The second statement undoes the insert.
    Muda(QStringLiteral("INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, numero_mdfe, serie,"
                        " situacao_mdfe, situacao_fechamento, forma_emissao, tipo_transportador, data_emissao)"
                        " SELECT 6, 1004, 1, 306, '1', 'A', 'A', 1, 'ETC', data_emissao FROM kaldo_fis.mdfe WHERE id_mdfe = 1"),
         QStringLiteral("DELETE FROM kaldo_fis.mdfe WHERE id_mdfe = 6"));
    Abre();
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    f->comboPeriodoMDfe->SetItemIndex(6);
    f->DataIniMDFe->SetDate(HojeServidor() - 1);
    f->DataFimMDFe->SetDate(HojeServidor());
    for (TCheckBox* c : {f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados, f->cbMDFeCancelados,
                         f->cbMDFeEncerrados})
        ASSERT_TRUE(ui.robot.Check(c, true).Ok());
    // Ticks the rows of these manifests (0: the load list without one).
    auto marca = [&](std::initializer_list<int> manifestos) {
        TQuery* q = f->Q_MDFe;
        for (q->First(); !q->Eof(); q->Next()) {
            // A row without a manifest has no id and reads as 0, so passing 0 ticks load list
            // 1014.
            const int id = q->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger();
            q->Edit();
            q->FieldByName(QStringLiteral("SELECAO"))
                ->SetAsInteger(std::find(manifestos.begin(), manifestos.end(), id) != manifestos.end() ? 1 : 0);
            q->Post();
        }
    };
    const QString semNada = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    ASSERT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 1004")),
              QStringLiteral("2"));
    // Both manifests belong to 1004, so handing over by load list could not tell them apart. The
    // second round also shows that list 16 is refilled and not added to: after 6 and then 1 it
    // holds "1", not "1,6".
    for (int id : {6, 1}) {
        SCOPED_TRACE(id);
        marca({id});
        ui.ExpectMessage(mtWarning, semNada);
        EXPECT_TRUE(ui.robot.Click(f->b_eDocMDFe).Ok());
        EXPECT_EQ(Lista(16), QString::number(id));
    }
    // Load list 1014 (no manifest) ticked but filtered out of the grid.
    TcxGridDBDataController* dc = f->grdMDFeDBTableView1->DataController();
    // Clears the old condition first; otherwise a second call would add to it and ask for two load
    // lists at once. The filter acts on the grid's view, while marca walks Q_MDFe, which is how a
    // hidden row can carry a tick.
    auto mostra = [&](int romaneio) {
        dc->Filter()->Clear();
        dc->Filter()->Root()->AddItem(f->DBTVSequencialRomaneio, foEqual, romaneio, QString::number(romaneio));
        dc->Filter()->SetActive(true);
    };
    marca({6, 0});
    mostra(1004);
    ui.ExpectMessage(mtWarning, semNada);
    EXPECT_TRUE(ui.robot.Click(f->b_eDocMDFe).Ok());
    // Had the hidden tick on 1014 counted, the hand-over would have been refused for a list
    // without a manifest. Only manifest 6, ticked and visible, goes over.
    EXPECT_EQ(Lista(16), QStringLiteral("6"));
    // Generating takes the one ticked row the grid shows.
    marca({1, 0});
    // Manifest 1 is ticked but hidden, which leaves 1014 as the one row that counts. The carrier
    // message proves it, since two counted rows would have stopped at the limit of one.
    mostra(1014);
    ui.ExpectShowMessage(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"2 - Logística Cerrado "
                                        "Ltda\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não "
                                        "foi encontrada uma transportadora com o mesmo CNPJ cadastrado."));
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    // Now the ticked row of manifest 1 shows and 1014 is hidden. Manifest 6 shows as well but has
    // no tick, so again one row counts, and it is refused for already having a manifest.
    mostra(1004);
    ui.ExpectShowMessage(QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_GerarMDFe).Ok());
    dc->Filter()->Clear();
    dc->Filter()->SetActive(false);
}

TEST_F(Faturar, OurNumberRangeWarnsWithNoInvoicingScreen) {
    // AcabouFaixaNN is static and has to work without the form, so the test makes sure that none
    // is open.
    ASSERT_EQ(F_Faturamento, nullptr);
    const QString mensagemAcabou = QStringLiteral(
        "A faixa de nosso-número da conta corrente 24001-7(Cobrança Filial Sinop) acabou!\rNosso-Número:  Atual  -> %1 "
        "Limite -> 1000\rEntre em contato com o Banco Banco do Brasil S.A., para obter uma nova faixa.");
    const QString mensagemAcabando = QStringLiteral(
        "A faixa de nosso-número atual da conta corrente 24001-7(Cobrança Filial Sinop) está acabando!!\rNosso-Número:  "
        "Atual  -> %1 Limite -> 1000\rEntre em contato com o Banco Banco do Brasil S.A., para obter uma nova faixa.");
    // With 'C' the last number comes from the account, which is where the cases below set it; the
    // 'B' case further down takes it from the bank.
    Executa(QStringLiteral("UPDATE kaldo_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 1"));
    Guarda(QStringLiteral("kaldo_fin.banco"), QStringLiteral("tipo_numeracao_boleto"), QStringLiteral("codigo_banco = 1"));
    Guarda(QStringLiteral("kaldo_fin.banco"), QStringLiteral("numero_boleto"), QStringLiteral("codigo_banco = 1"));
    // The number checked is the stored one plus 1. From 999 it is 1000: the limit is reached and
    // announced, but the result is false because 1000 may still be used. From 1000 it is 1001,
    // past the limit, hence true. From 960 it is 961, which brings the milder warning. With
    // flag_mensagem 0 the warning for 961 is dropped, but the one for 1001 still appears. Without
    // a limit (NULL) even 5001 passes silently.
    const struct {
        const char* preparo;
        bool resultado;
        QString mensagem;   // empty: none
    } casos[] = {
        {"numero_boleto = 999", false, mensagemAcabou.arg(1000)},
        {"numero_boleto = 1000", true, mensagemAcabou.arg(1001)},
        {"numero_boleto = 960", false, mensagemAcabando.arg(961)},
        {"numero_boleto = 960, flag_mensagem = 0", false, QString()},
        {"numero_boleto = 1000, flag_mensagem = 0", true, mensagemAcabou.arg(1001)},
        {"numero_boleto = 5000, nosso_numero_fim = NULL", false, QString()},
    };
    for (const auto& c : casos) {
        // The first update resets the flag and the limit, so a case does not inherit what the one
        // before it changed; the second then applies the case's own values.
        Executa(QStringLiteral("UPDATE kaldo_fin.conta_corrente SET flag_mensagem = 1, nosso_numero_fim = 1000 "
                               "WHERE sequencial_conta_corrente = 24001;"
                               "UPDATE kaldo_fin.conta_corrente SET %1 WHERE sequencial_conta_corrente = 24001")
                    .arg(QLatin1String(c.preparo)));
        if (!c.mensagem.isEmpty())
            ui.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& m) {
                EXPECT_EQ(m.Caption(), QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
                EXPECT_EQ(m.lblMensagem->Caption(), c.mensagem);
                EXPECT_EQ(m.SeqNumeroConta.toDouble(), 24001.0);
                if (c.resultado) kaldo::test::SalvaImagem(m.Widget()->grab().toImage(), QStringLiteral("nosso_numero.png"));
                EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
            });
        EXPECT_EQ(TF_Faturamento::AcabouFaixaNN(Variant(1), Variant(24001)), c.resultado) << c.preparo;
        // An expected dialog that did not appear would still be pending here.
        EXPECT_TRUE(ui.Pending().isEmpty()) << c.preparo;
    }
    // Numbering per bank takes the bank's last number and says no account.
    Executa(QStringLiteral("UPDATE kaldo_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 1000 "
                           "WHERE codigo_banco = 1;"
                           "UPDATE kaldo_fin.conta_corrente SET nosso_numero_fim = 1000, numero_boleto = 10 "
                           "WHERE sequencial_conta_corrente = 24001"));
    // The bank stands at 1000 and the account at 10, with the limit at 1000. The bank's number
    // gives 1001 and a used-up range; the account's would give 11, far below the limit.
    ui.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& m) {
        EXPECT_TRUE(m.lblMensagem->Caption().startsWith(QStringLiteral("A faixa de nosso-número acabou!\r")));
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    EXPECT_TRUE(TF_Faturamento::AcabouFaixaNN(Variant(1), Variant(24001)));
    // The name follows the text as stored, whatever it starts with.
    Guarda(QStringLiteral("kaldo_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco = 1"));
    Executa(QStringLiteral("UPDATE kaldo_fin.banco SET nome = 'Sicredi' WHERE codigo_banco = 1"));
    // The text puts the fixed word "Banco" before the stored name, which is why a name that itself
    // starts with it shows the word twice in the messages above.
    ui.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& m) {
        EXPECT_TRUE(m.lblMensagem->Caption().endsWith(QStringLiteral("\rEntre em contato com o Banco Sicredi, para obter uma nova faixa.")))
            << m.lblMensagem->Caption().toStdString();
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    EXPECT_TRUE(TF_Faturamento::AcabouFaixaNN(Variant(1), Variant(24001)));
    // An error while warning is swallowed: the result found so far stands.
    ui.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero&) {
        // Thrown from inside the open dialog. The range was found to be used up before the warning
        // was shown, so the call still returns true and the exception does not reach the test.
        throw Exception(QStringLiteral("falha ao mostrar"));
    });
    EXPECT_TRUE(TF_Faturamento::AcabouFaixaNN(Variant(1), Variant(24001)));
    // The form is gone and its global pointer cleared even though showing it ended in an
    // exception.
    EXPECT_EQ(F_MensagemNossoNumero, nullptr);
    // No such account: false, silently.
    EXPECT_FALSE(TF_Faturamento::AcabouFaixaNN(Variant(1), Variant(99999)));
}
