// The cancellation dialog and the centre's cancellation flows: the centre on
// its Romaneio tab with authorised notes, a scripted shipped-box transfer
// screen that records its calls.
#pragma once

#include "edoc/dialogs/U_ExportacaoProdutosExpedidos.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "tests/edoc/EdocFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace kaldo::test {

// With KALDO_SCREENSHOT_DIR set, the picture of a form for tools/shot.
inline void FotoTela(vcl::TForm& f, const QString& nome) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QCoreApplication::processEvents();
    const QImage img = f.Widget()->grab().toImage();
    EXPECT_TRUE(img.save(QDir(dir).filePath(nome))) << nome.toStdString();
}

// What the scripted transfer screen answers and what it was asked.
struct RoteiroTransferencia {
    bool finaliza = true;       // vFinalizadaTransferencia after a transfer
    bool desfazOk = true;       // the undo's answer
    QStringList chamadas;       // "transferir 200001>300" / "desfazer 200001>300"
};

class TransferenciaRoteirizada : public TF_ExportacaoProdutosExpedidos {
public:
    explicit TransferenciaRoteirizada(RoteiroTransferencia& r) : r_(r) {}
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override {
        r_.chamadas << QStringLiteral("transferir %1>%2").arg(AOrigem).arg(ADestino);
        vFinalizadaTransferencia = r_.finaliza;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override {
        r_.chamadas << QStringLiteral("desfazer %1>%2").arg(AOrigem).arg(ADestino);
        return r_.desfazOk;
    }

private:
    RoteiroTransferencia& r_;
};

class CancelamentoTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_ven.recepcao_produto, kaldo_ven.item_recepcao_produto, kaldo_ven.pedido, kaldo_ven.romaneio, "
             "kaldo_ven.item_pedido_lote, kaldo_ven.grupo_produto, kaldo_ven.produto, kaldo_ven.composicao, "
             "kaldo_ven.entidade, kaldo_ven.boletim_ocorrencia_dev, kaldo_ven.boletim_ocorrencia_dev_item, kaldo_fis.mdfe, "
             "kaldo_fis.mdfe_documento, kaldo_ven.entidade_email, kaldo_mat.nota_entrada CASCADE");
        FabricaExportacaoProdutosExpedidos() = [this](vcl::TComponent*) {
            return std::make_unique<TransferenciaRoteirizada>(roteiro);
        };
    }
    void TearDown() override {
        FabricaExportacaoProdutosExpedidos() = nullptr;
        delete dlg;
        dlg = nullptr;
        EdocTest::TearDown();
    }
    // A fresh start inside one test (for tables of cases).
    void Reinicia() {
        delete dlg;
        dlg = nullptr;
        delete form;
        form = nullptr;
        F_eDoc = nullptr;
        Exec("TRUNCATE kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida, kaldo_ven.item_pedido, kaldo_ven.recepcao_produto, "
             "kaldo_ven.item_recepcao_produto, kaldo_ven.pedido, kaldo_ven.romaneio, kaldo_ven.item_pedido_lote, "
             "kaldo_ven.grupo_produto, kaldo_ven.produto, kaldo_ven.composicao, kaldo_ven.entidade, "
             "kaldo_ven.boletim_ocorrencia_dev, kaldo_ven.boletim_ocorrencia_dev_item, kaldo_fis.mdfe, "
             "kaldo_fis.mdfe_documento, kaldo_ven.entidade_email CASCADE");
        Exec("DELETE FROM kaldo.clausula_in_dados");
        roteiro = RoteiroTransferencia();
    }
    // n authorised notes 1..n of load list 1001 (orders 200001.., outgoing
    // notes 100001..); the orders of `leitor` have an item through the reader.
    void Notas(int n, const std::vector<int>& leitor, int exige = 0, int automatica = 0) {
        EdocTest::Notas(1001, 1, 1, n, "A");
        Exec("UPDATE kaldo_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal + 100000, "
             "chave_acesso = lpad(id_nota_fiscal::text, 44, '3')");
        for (int i : leitor)
            Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque) VALUES (" +
                 std::to_string(900 + i) + ", " + std::to_string(200000 + i) + ", 'L')");
        Exec("UPDATE kaldo_ven.parametros SET exige_recepcao_cancelamento = " + std::to_string(exige) +
             ", realiza_recepcao_auto = " + std::to_string(automatica) + " WHERE codigo_empresa = 1");
    }
    // The centre on its Romaneio tab (or the NF-e tab) with the notes selected.
    void Centro(const std::vector<int>& notas, bool romaneio = true) {
        Lista(14, 1001);
        TF_eDoc* f = Form();
        vcl::TTabSheet* aba = romaneio ? f->TabSheetRomaneio : f->TabSheetNFe;
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == aba);
        f->PageControl1->SetActivePage(aba);
        for (int n : notas) Lista(1, n);
        f->Q_NFeSelecionada->Close();
        f->Q_NFeSelecionada->Open();
        f->Q_ParametrosVendas->Close();
        f->Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        f->Q_ParametrosVendas->Open();
    }
    TF_eDocCancelamento* Dialogo(int imprime = 1) {
        delete dlg;
        dlg = vcl::CreateForm<TF_eDocCancelamento>(Form());
        F_eDocCancelamento = dlg;
        dlg->MemoJustificativaCancelamento->Lines()->Clear();
        dlg->imprime = imprime;
        return dlg;
    }
    // Shows the dialog; the script acts on it and must close it.
    void Mostra(const std::function<void(TF_eDocCancelamento&)>& script, int imprime = 1) {
        Dialogo(imprime);
        ui.ExpectModal<TF_eDocCancelamento>(script);
        dlg->ShowModal();
    }
    // A destination order 300 + i of load list 2001 (approved) for customer 50.
    void PedidoDestino(int pedido, const std::string& situacao = "A", int expedido = 0) {
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, fantasia) VALUES (50, 'Cliente Cinquenta') ON CONFLICT DO NOTHING");
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, expedido) VALUES (2001, " + std::to_string(expedido) +
             ") ON CONFLICT DO NOTHING");
        Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, situacao, "
             "data_emissao) VALUES (" + std::to_string(pedido) + ", 2001, 1, 50, '" + situacao +
             "', TIMESTAMP '2026-12-10 00:00:00')");
    }
    void Justifica(TF_eDocCancelamento& d, const QString& texto = QStringLiteral("Cliente desistiu da compra")) {
        ui.robot.Type(d.MemoJustificativaCancelamento, texto);
    }

    RoteiroTransferencia roteiro;
    TF_eDocCancelamento* dlg = nullptr;
};

} // namespace kaldo::test
