// Pictures of the payable-title detail's payment rows, occurrences and
// attachments (tools/shot titulo-pagar-modalidades titulo-pagar-ocorrencias
// titulo-pagar-anexos), on title 753001 of the modality fixture.
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Mask.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Opens title 753001 on one tab of the detail form, checks row counts and control states there,
// and saves pictures. Each test writes its rows before it calls Mostra, so that they exist when
// the form opens. Mostra registers the script first and then starts the modal form, which runs
// olha before it is closed again. TearDown deletes the occurrence history before the occurrences
// it refers to, and both before the base class cleans up.
class Telas : public kaldo::test::ModalidadeTest {
protected:
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("DELETE FROM kaldo_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar BETWEEN 7530 AND 7539"));
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 753001"));
        kaldo::test::ModalidadeTest::TearDown();
    }
    // Title 753001 shown for change on `aba`; `olha` runs while it is up.
    void Mostra(TTabSheet* TF_Titulo_Pagar_Detalhe::*aba, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& olha) {
        Abre(753001);
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            // The tab comes as a pointer to member because a test names it before it has the form;
            // it is resolved on the open form here.
            e.PageControl1->SetActivePage(e.*aba);
            // Setting the active page from code does not raise the VCL's change event, so the
            // handler is called by hand.
            e.PageControl1Change(e.PageControl1);
            olha(e);
            if (form->Q_TituloPagar->State() != dsBrowse) form->Q_TituloPagar->Cancel();
            e.AtivaOuDesativa = false;
            ui.robot.Click(e.B_Sair);
        });
        form->B_AlteraClick(nullptr);
    }
};

} // namespace

TEST_F(Telas, ScreenshotOfThePaymentRows) {
    // Column list and value list are matched by position, six of each here.
    Pagamento(753101, 753001, 237, "01", Q("descricao_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
                                           " digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor"),
              Q("'Crédito Conta Corrente', 341, '1234', '5', '98765', '4'"));
    Pagamento(753102, 753001, 237, "45", Q("descricao_modalidade"), Q("'Transferências via PIX'"));
    // 250.75 here and 649.25 in the next statement account for 900 of the title's 1000.
    Run(Q("UPDATE kaldo_fin.titulo_pagar_modalidade SET valor = 250.75 WHERE id_titulo_pagar_modalidade = 753102"));
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET valor_carteira = 649.25 WHERE sequencial_titulo_pagar = 753001"));
    Mostra(&TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.TabSheet4->TabVisible());
        EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), 2);
        EXPECT_TRUE(e.SpeedButton1->Enabled());
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_pagar_modalidades.png"));
    });
}

TEST_F(Telas, ScreenshotsOfTheOccurrencesAndTheDialogWithADate) {
    // Occurrence 7530 takes a complement of type 'D' and 7531 takes none. The dialog below picks
    // 7530 so that its date edit comes into play.
    Run(Q("INSERT INTO kaldo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento, atualiza_titulo)"
          " VALUES (7530, 'Prorrogação de vencimento', 1, 'D', 0), (7531, 'Protesto', 0, NULL, 0)"));
    Run(Q("INSERT INTO kaldo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, data,"
          " usuario, complemento, observacao, data_criacao) VALUES"
          " (753101, 753001, 7530, '2026-12-01', 'ANA', '15122026', 'Pedido do fornecedor por telefone', '2026-12-01 09:30'),"
          " (753102, 753001, 7531, '2026-12-02', 'ANA', '.', NULL, '2026-12-02 10:00')"));
    Mostra(&TF_Titulo_Pagar_Detalhe::TabSheet5, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.Q_HistoricoOcorrencia->RecordCount(), 2);
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_pagar_ocorrencias.png"));
        // The dialog works on the detail form's own Q_HistoricoOcorrencia, so the fields are set
        // through e and only the controls through f.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
            e.Q_HistoricoOcorrencia->FieldByName(Q("ID_OCORRENCIA_PAGAR"))->SetAsInteger(7530);
            // Setting the field from code moves no focus, so the exit handler is called to make
            // the dialog react to 7530.
            f.DBEdit1Exit(f.DBEdit1);
            f.SetActiveControl(f.AdrockMaskEdit1);
            f.AdrockMaskEdit1->SetText(Q("31012027"));
            e.Q_HistoricoOcorrencia->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("Nova data combinada com o fornecedor"));
            // Eight digits go in and the mask adds the slashes.
            EXPECT_EQ(f.AdrockMaskEdit1->EditText(), Q("31/01/2027"));
            kaldo::test::SalvaImagem(f.Widget()->grab().toImage(), Q("titulo_pagar_ocorrencia_data.png"));
            // The new occurrence is cancelled before the dialog closes, so no third row is stored.
            e.Q_HistoricoOcorrencia->Cancel();
            f.Close();
        });
        e.b_add_ocorrenciaClick(e.b_add_ocorrencia);
    });
}

TEST_F(Telas, ScreenshotOfTheAttachments) {
    // The file contents are single letters, since the test counts the rows and takes the picture
    // without opening a file.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
          " VALUES (753101, 753001, 'Nota fiscal de serviço digitalizada', 'nota_servico.pdf', 'x'),"
          " (753102, 753001, 'Comprovante de entrega assinado', 'comprovante.jpg', 'y')"));
    Mostra(&TF_Titulo_Pagar_Detalhe::tabAnexos, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.Q_TituloPagarAnexos->RecordCount(), 2);
        EXPECT_TRUE(e.B_ModificaAnexos->Enabled());
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_pagar_anexos.png"));
    });
}
