// The pictures of tools/shot: the register with bills of the three situations
// and each tab of the editor on a stored bill.
#include "tests/freight/FreteTela.h"

#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QWidget>

using namespace frete_teste;

namespace {

// Saves pictures of the register, the editor, the note screen, the title dialog and a printed
// bill, while checking that the screens open and close as driven. The fixture stores four bills
// and a fiscal note; both tests show the register, locate bill 1 and hand over a script for a
// modal form before the click that opens it. Images go to the directory named by
// KALDO_SCREENSHOT_DIR. When that variable is unset or empty, SalvaImagem returns at once, so the
// screens are still driven but no file is written.
void SalvaImagem(TForm* f, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

class Fotos : public RegistroTela {
    void Linhas() override {
        // Bill 1 is the one both tests open, so it carries the vehicle, cargo, tax and insurance
        // fields that the editor tabs show.
        Conta(1, 891, 1021, "P",
              QStringLiteral("id_preco_frete = 8901, peso_frete = 12346, valor_pedagio = 35.5, valor_sec_cat = 10, "
                             "situacao_tributacao_icms = 0, aliquota = 12, valor_icms = 5.92, codigo_veiculo = 8901, "
                             "marca_veiculo = 'VOLVO CAMINHOES', placa = 'ABC 1D23', uf_placa = 'MT', "
                             "placa_carreta = 'XYZ 9K87', id_cidade_placa = 8901, total_fatura = 48750.9, "
                             "qtde_volumes = 120, especie = 'BAGS', peso_fatura = 12346, unidade_medida = 1, "
                             "observacao = 'MERCADORIA SEGURADA', numero_rntrc = '12345678', seguradora = 'SEGURADORA "
                             "CENTRO-OESTE', responsavel_seguro = 0, data_retorno = CURRENT_DATE + 2, "
                             "endereco_destinatario = 'AV. CENTRAL 200', cidade_destinatario = 'CUIABA', "
                             "uf_destinatario = 'MT', id_entidade_consignatario = 89004"));
        Conta(2, 891, 1022, "I", QStringLiteral("valor_total = 1234.56, peso_frete = 25000, quempaga = 1"));
        Conta(3, 891, 1023, "C", QStringLiteral("valor_total = 980, peso_frete = 8000"));
        Conta(4, 891, 1024, "P", QStringLiteral("valor_total = 3210.5, peso_frete = 14500.25"));
        // The note belongs to bill 1 through its second value and repeats that bill's total_fatura
        // of 48750.9, so the tsNota tab has a row to show.
        Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, "
                           "modelo_nf, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, "
                           "codigo_natureza_operacao, chave_acesso_nfe) VALUES (1, 1, 0, '55', '1', 45871, CURRENT_DATE, "
                           "48750.9, 48750.9, 5101, '51261211111111000111550010000458711000458712')"));
    }
};

TEST_F(Fotos, RegisterAndEachTabOfTheEditor) {
    Mostra();
    form->SetBounds(0, 0, 1000, 480);
    // The count of four below takes in bill 2 with "I" and bill 3 with "C", so both boxes are
    // ticked first.
    for (TCheckBox* c : {form->cbImpressos, form->cbCancelados}) ui.robot.Check(c, true);
    ASSERT_EQ(form->Q_Fretes->RecordCount(), 4);
    SalvaImagem(form, QStringLiteral("fretes_ctrc.png"));
    ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), 1));
    ui.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& e) {
        // The exit handlers are called directly because the script never moves the focus through
        // these fields; their effect is then in the first picture.
        e.DBEdit28Exit(e.DBEdit28);
        e.DBEdit23Exit(e.DBEdit23);
        SalvaImagem(&e, QStringLiteral("fretes_ctrc_detalhe_ctrc.png"));
        e.PageControl1->SetActivePage(e.tsAdicionais);
        SalvaImagem(&e, QStringLiteral("fretes_ctrc_detalhe_adicionais.png"));
        e.PageControl1->SetActivePage(e.tsNota);
        SalvaImagem(&e, QStringLiteral("fretes_ctrc_detalhe_nota.png"));
        // Drops the edit before leaving, so taking pictures does not change the stored bill.
        e.MainTable->Cancel();
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
}

TEST_F(Fotos, NoteScreenTitleDialogAndPrintedBill) {
    RunAll(kDadosTitulo);
    Run(QStringLiteral("UPDATE kaldo.config_kaldo SET gerar_titulo_frete_ctrc = 1"));
    Run(QStringLiteral("UPDATE kaldo_pec.natureza_carga SET inclui_titulo_pagar = 1"));
    Mostra();
    ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), 1));
    ui.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& e) {
        // This script is handed over inside the editor's own, because the note screen opens on top
        // of the editor and has to close before the editor can.
        ui.ExpectModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
            SalvaImagem(&n, QStringLiteral("frete_ctrc_nota.png"));
            n.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(n.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.SelectTab(e.tsNota).Ok());
        // With tsNota active, the editor's B_Altera opens the note screen. The tab must be
        // selected before this click.
        EXPECT_TRUE(ui.robot.Click(e.B_Altera).Ok());
        e.MainTable->Cancel();
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
    ui.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& t) {
        t.Memo1->SetText(QStringLiteral("Frete do sebo da semana"));
        SalvaImagem(&t, QStringLiteral("fretes_ctrc_titulo.png"));
        EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
    });
    ui.ExpectMessage(mtInformation, QStringLiteral("Processo Cancelado!\rO frete não será impresso."));
    // Cancelling the dialog must stop the caller as well, hence Aborted() here where the other
    // calls expect Ok().
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->DadosTitulo(); }).Aborted());
    form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        // The printed bill is drawn from the print job, not grabbed from a widget, so SalvaImagem
        // cannot be used and the variable is read again. The directory exists by now, since the
        // earlier SalvaImagem calls created it.
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            const TReportDocument doc =
                RDprintDocumento(form->RDprint1->Trabalho(), form->RDprint1->Geometria(), QStringLiteral("CTRC"));
            EXPECT_TRUE(RenderReportPage(doc.Page(1), 110).save(QString::fromLocal8Bit(dir) + "/ctrc_impresso.png"));
        }
        EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
    });
    // Passing B_Visualiza as the sender makes the shared handler take the preview route, which
    // opens the form awaited above.
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->B_PrintClick(form->B_Visualiza); }).Ok());
}

} // namespace
