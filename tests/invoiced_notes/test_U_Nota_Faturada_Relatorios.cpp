// The invoiced-notes screen's delivery order, document without fiscal
// validity, volumes and body remarks.
#include "core/U_KALDO_Auditoria.h"
#include "forms/base/U_Preview.h"
#include "freight/TelasFrete.h"
#include "invoiced_notes/U_AtualizaObservacaoNota.h"
#include "invoiced_notes/U_Nota_Faturada_Volumes.h"
#include "platform/print/DisplayList.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Prints into PDF files of a folder of the test.
struct PdfPrinters {
    // The folder and its PDFs are deleted with this object, so what a test wants to check about a
    // job must be read before the end of its scope.
    QTemporaryDir dir;
    int jobs = 0;
    // The factory captures this object and names the files by the counter: the first printer asked
    // for writes job1.pdf, the second job2.pdf. jobs therefore counts the printers handed out,
    // which a test can compare with the prints it triggered.
    PdfPrinters() {
        SetReportPrinterFactory([this](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(++jobs)));
            return p;
        });
    }
    // The installed factory points to this object, so it is taken out before the members go.
    ~PdfPrinters() { SetReportPrinterFactory({}); }
};

class SaidasNota : public NotaFaturada {
protected:
    // The base rows go in first, because the two updates at the end only change rows that already
    // exist.
    void InsertRows() override {
        NotaFaturada::InsertRows();
        // Clearing the key range first lets the fixed keys below be inserted for each test without
        // clashing with rows left in it.
        Run(QStringLiteral("delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999"));
        // The units differ on purpose: the document without fiscal validity takes the quantity as
        // the weight for "lt".
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade)"
                           " values (32001, 'P32', 'Adubo Trinta e Dois', 'SC'), (32002, 'L32', 'Óleo 32', 'lt')"));
        // The departure date is what the delivery order spells out as "05 de Março de 2026".
        Run(QStringLiteral("update kaldo_ven.romaneio set data_saida = timestamp '2026-03-05', placa_veiculo = 'KAL3200'"
                           " where sequencial_romaneio between 32000 and 32999"));
        Run(QStringLiteral("update kaldo_fis.empresa set cidade = 'Cuiabá' where codigo_empresa = 32003"));
    }
    // Reads one column of one note straight from the table, so a test sees what was stored and not
    // what the screen's query holds. The column name is put into the SQL as it stands and has to
    // be a plain identifier.
    QString Nota(int chave, const char* coluna) {
        return Um(QStringLiteral("select %1 from kaldo_mat.nota_saida where sequencial_nota_saida = %2")
                      .arg(QLatin1String(coluna)).arg(chave));
    }
};

} // namespace

// With all notes of the load list cancelled, the button stays visible, but its click ends in the
// message and an abort. No preview is expected here.
TEST_F(SaidasNota, DeliveryOrderOfALoadListWithoutLiveNotesShowsTheMessageOnly) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'C' where sequencial_romaneio = 32003"));
    Abre(kRomaneioAgri, kAgri);
    ASSERT_TRUE(n->b_ordem_entrega->Visible());
    ui.ExpectMessage(mtInformation, QStringLiteral("Não há ordens de entrega a serem impressas !"));
    EXPECT_TRUE(ui.robot.Click(n->b_ordem_entrega).Aborted());
}

// Follows one note from its rows to the printed page: item, delivery address, driver and the city
// in the date line. It prints twice to cover both forms of the city.
TEST_F(SaidasNota, DeliveryOrderListsTheItemsOfTheLoadListsLiveNotes) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set numero_nota = 600 where sequencial_nota_saida = 32031"));
    // Item 32901 ties product 32001 to the note, which brings "Adubo Trinta e Dois" onto the page.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto, quantidade) values (32901, 32031, 32001, 12)"));
    // Delivery to the note's rural property; the driver's CPF from his entity.
    Run(QStringLiteral("delete from kaldo_agr.propriedade_rural where id_propriedade_rural = 32001"));
    Run(QStringLiteral("insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep,"
                       " complemento) values (32001, 'Fazenda Boa Vista', 'Estrada do Capim, km 12', 'Campo Verde',"
                       " 'MT', '78840-000', 'Após a ponte, porteira azul')"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set id_propriedade_rural = 32001 where sequencial_nota_saida = 32031"));
    Run(QStringLiteral("insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)"
                       " values (32003, 1, 'Jose da Silva', 'F', '321.654.987-00')"));
    // The driver's CPF is reached in steps: the load list's codigo_motorista 32001 leads to this
    // employee, whose id_entidade 32003 leads to the entity with 321.654.987-00. If the username
    // is already there, only its entity link is changed.
    Run(QStringLiteral("insert into kaldo_rh.funcionario (username, codigo_funcionario, nome, id_entidade) values"
                       " ('MOTORISTA_32', 32001, 'Jose da Silva', 32003)"
                       " on conflict (username) do update set id_entidade = 32003"));
    Run(QStringLiteral("update kaldo_ven.romaneio set codigo_motorista = 32001 where sequencial_romaneio = 32003"));
    Abre(kRomaneioAgri, kAgri);
    // The city as the fixture stores it, then padded with blanks: the date in words drops them.
    for (const char* cidade : {"", "Cuiabá   "}) {
        SCOPED_TRACE(cidade);
        // The first pass has an empty string and leaves the stored city alone; the second stores
        // it with three trailing blanks. Both must give "Cuiabá, 05 de Março de 2026".
        if (*cidade)
            Run(QStringLiteral("update kaldo_fis.empresa set cidade = '%1' where codigo_empresa = %2")
                    .arg(QString::fromUtf8(cidade)).arg(kAgri));
        // The expectation is registered before the click, since the click opens the preview and
        // the lambda runs while it is open. A failed ASSERT inside leaves only the lambda, not the
        // test.
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            const TReportDocument& doc = n->RP_Ordem_Carregamento->Prepare();
            ASSERT_EQ(doc.PageCount(), 1);
            const TDisplayPage& p = doc.Page(1);
            for (const char* t : {"Ordem de Entrega", "Adubo Trinta e Dois", "Itinerário:", "Insc.Est.:",
                                  "Cuiabá, 05 de Março de 2026", "Responsável pela Entrega", "Estrada do Capim, km 12",
                                  "Campo Verde", "78840-000", "Após a ponte, porteira azul", "Jose da Silva",
                                  "321.654.987-00"})
                EXPECT_TRUE(p.HasText(QString::fromUtf8(t))) << t << ": " << p.Texts().join(" | ").toStdString();
            // Saved in the first pass only, as both passes would write to the same file name.
            if (!*cidade)
                SalvaImagem(n->RP_Ordem_Carregamento->PageImage(1), QStringLiteral("nota_faturada_ordem_entrega.png"));
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(n->b_ordem_entrega).Ok());
        // The click leaves the note printed in list 0. Checking it in both passes shows that a
        // second click does not add 32031 again.
        EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 0")),
                  QStringList{QStringLiteral("32031")});
    }
}

// Opens the same document twice, first closing the preview and then printing from it. The status
// of a note may go from "G" to "I" only in the second case, and only for a note that was on a
// page.
TEST_F(SaidasNota, DocumentWithoutFiscalValidityMarksTheNotesPrintedOnlyWhenPrinted) {
    // Declared first, so the factory is in place for the whole test and is removed even when an
    // ASSERT returns early.
    PdfPrinters impressoras;
    // Both notes get category 32002 and the next statement moves 32022 to 32001, whose notes make
    // no document. That leaves 32021 as the single page expected below.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32002 where sequencial_nota_saida in (32021, 32022)"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32001 where sequencial_nota_saida = 32022"));
    // The numbers tell the two weight rules apart. Product 32001 is sold in "SC", so weight 50 × 3
    // gives 150,00. Product 32002 is sold in "lt", so quantity 4 × 5 gives 20,00; its weight of 99
    // would have given 495,00.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto, quantidade, peso, valor_unitario) values"
                       " (32901, 32021, 32001, 2, 50, 3), (32902, 32021, 32002, 4, 99, 5)"));
    // This document prints the original due date only for a species marked "o" in lower case: "O" and "V"
    // print the current one.
    Run(QStringLiteral("insert into kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo,"
                       " impressao_vencimento_fat) values (32003, 'Carteira original', 'CA', 'o')"));
    // Each title has two different due dates, so the page shows which one was taken: 15/04 and
    // 20/05 are the current dates of the first two, 03/06 is the original date of the third, whose
    // species is marked "o".
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " sequencial_nota_saida, id_especie_cobranca, data_vencimento, data_vencimento_original) values"
                       " (32901, '700-1', 35, 32021, 32001, timestamp '2026-04-15', timestamp '2026-04-01'),"
                       " (32902, '700-2', 36, 32021, 32002, timestamp '2026-05-20', timestamp '2026-05-02'),"
                       " (32903, '700-3', 37, 32021, 32003, timestamp '2026-06-22', timestamp '2026-06-03')"));
    Abre(kRomaneioOutr, kOutr);
    // PreviewDocumento is called directly below, so the test itself puts the notes to print into
    // list 0. Note 32022 is listed too, to show that being listed is not enough.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, 32021), (0, 32022)"));
    // Prepares the report and checks the page while the preview is open; it takes no printer.
    auto documento = [&] {
        const TReportDocument& doc = n->ppReport_Doc->Prepare();
        ASSERT_EQ(doc.PageCount(), 1);   // only the note of a category that makes the document
        const TDisplayPage& p = doc.Page(1);
        const QString textos = p.Texts().join(QStringLiteral(" | "));
        for (const char* t : {"00000700", "Destinatário", "15/04/2026", "20/05/2026", "03/06/2026", "35,00",
                              "Óleo 32", "Valor Total de Produtos", "Transportador / Volumes Transportados"})
            EXPECT_TRUE(p.HasText(QString::fromUtf8(t))) << t << ": " << textos.toStdString();
        // The date not chosen for each title must be absent, otherwise a page printing both dates
        // would pass.
        for (const char* t : {"01/04/2026", "02/05/2026", "22/06/2026"})
            EXPECT_FALSE(p.HasText(QString::fromUtf8(t))) << t;
        // Weight × unit value, and the quantity as weight for "lt".
        EXPECT_TRUE(p.HasText(QStringLiteral("150,00")));
        EXPECT_TRUE(p.HasText(QStringLiteral("20,00")));
    };
    ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
        documento();
        SalvaImagem(n->ppReport_Doc->PageImage(1), QStringLiteral("documento_sem_validade_fiscal.png"));
        EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->PreviewDocumento(); }).Ok());
    // The preview was closed without printing, so the note is still "G".
    EXPECT_EQ(Nota(32021, "situacao"), QStringLiteral("G"));
    ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
        // The printer setup appears during the click on B_Imprime, so its acceptance has to be
        // scripted before that click.
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.Click(pv.B_Imprime).Ok());
        EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->PreviewDocumento(); }).Ok());
    // One job over both previews: the first one never asked for a printer.
    EXPECT_EQ(impressoras.jobs, 1);
    EXPECT_EQ(Nota(32021, "situacao"), QStringLiteral("I"));
    // Listed in the same run, but without a page of its own, so its status does not move.
    EXPECT_EQ(Nota(32022, "situacao"), QStringLiteral("G"));
}

// Edits the volumes in the dialog and checks both the stored value and the audit row, which shows
// that the save went through the screen's own query and its events.
TEST_F(SaidasNota, VolumesAreSavedThroughTheNoteEvents) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = 1 where sequencial_nota_saida = 32021"));
    // The log is emptied so that the count of 1 at the end can only come from this save.
    Run(QStringLiteral("delete from kaldo.log_kaldo"));
    Config(QStringLiteral("ativa_log_auditoria"), QStringLiteral("0"));
    // A global flag that outlives the screen, so the test sets it back to false at its end.
    HabilitaLogAuditoria = true;
    Abre(kRomaneioOutr, kOutr);
    ASSERT_TRUE(n->b_volumes->Visible());
    // The dialog works on the current row of the screen's query, so the cursor must be on the note
    // before it opens.
    VaiPara(kNotaOutr1);
    ui.ExpectModal<TF_Nota_Faturada_Volumes>([&](TF_Nota_Faturada_Volumes& e) {
        // The dialog shares the screen's data source instead of opening a query of its own; that
        // is why the value below is set on Q_Nota_Fiscal.
        EXPECT_EQ(e.DBGrid1->DataSource(), n->DS_Nota_Fiscal);
        n->Q_Nota_Fiscal->FieldByName(QStringLiteral("QUANTIDADE_VOLUMES"))->SetAsFloat(7);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_volumes).Ok());
    EXPECT_EQ(Nota(kNotaOutr1, "quantidade_volumes"), QStringLiteral("7"));
    // The after-post event wrote its audit row.
    EXPECT_EQ(Coluna(QStringLiteral("select observacao from kaldo.log_kaldo where form = 'F_Nota_Faturada'"
                                    " and observacao like '(Gravação) -  Nota Saída: 700 %'")).size(), 1);
    HabilitaLogAuditoria = false;
}

// Selects two generated notes and a printed one, then runs the remarks dialog once to extend and
// once to replace. The printed note must keep its text both times.
TEST_F(SaidasNota, BodyRemarksReplaceOrExtendOnlyGeneratedNotes) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Antiga' where sequencial_nota_saida in (32012, 32016)"));
    Abre(kRomaneioFrig, kFrig);
    // Extending joins the old text, a blank and the new text. With "Antiga" that gives "Antiga
    // Nova"; without remarks the blank still goes in and gives " Nova".
    struct Caso {
        bool acrescentar;
        const char* g1;     // 32011, without remarks
        const char* g2;     // 32016
    } casos[] = {{true, " Nova", "Antiga Nova"}, {false, "Nova", "Nova"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acrescentar);
        // Each case starts from the same texts, since the previous one has rewritten them.
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Antiga' where sequencial_nota_saida in (32012, 32016)"));
        // The rows were changed behind the screen's back, so the query is loaded again before
        // notes are selected.
        n->Ativa_Query(kRomaneioFrig);
        // Drops the selection of the previous case, so that only the three notes chosen below take
        // part.
        n->DBGrid1->SelectedRows()->Clear();
        VaiPara(kNotaGerada, true);
        VaiPara(kNotaImpressa, true);
        VaiPara(kNotaGerada2, true);
        // Goes back without the selecting argument, only to make the note without remarks current:
        // the dialog's memo starts with the current note's text.
        VaiPara(kNotaGerada);
        ui.ExpectModal<TF_AtualizaObservacaoNota>([&](TF_AtualizaObservacaoNota& d) {
            EXPECT_EQ(d.Memo1->Text(), QString());   // the current note has none
            EXPECT_TRUE(d.AdrockRadioButton1->Checked());
            d.Memo1->SetText(QStringLiteral("Nova"));
            // Replacing is the default choice, so only the extending case touches the radio
            // buttons.
            if (c.acrescentar) d.AdrockRadioButton2->SetChecked(true);
            EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->SpeedButton2Click(n->SpeedButton2); }).Ok());
        EXPECT_EQ(Nota(kNotaGerada, "observacoes_corpo"), QString::fromLatin1(c.g1));
        EXPECT_EQ(Nota(kNotaGerada2, "observacoes_corpo"), QString::fromLatin1(c.g2));
        // This note was selected like the others; its status alone keeps it out of the update.
        EXPECT_EQ(Nota(kNotaImpressa, "observacoes_corpo"), QStringLiteral("Antiga"));
    }
}

namespace {

// The freight hand-off: the generation while a note lacks its bill, the
// option dialog for the load list afterwards, the caption read again after each.
class FreteNota : public NotaFaturada {
protected:
    // The hooks hold lambdas that refer to locals of the test, so they are cleared before anything
    // else. The bills, which refer to notes, go before the base teardown.
    void TearDown() override {
        ExibeGerarFrete() = nullptr;
        ExibeNotaFaturadaCTRC() = nullptr;
        Run(QStringLiteral("delete from kaldo_pec.frete_ctrc where id_frete_ctrc between 32000 and 32999"));
        NotaFaturada::TearDown();
    }
    // Gives every note of load list 32001 a bill whose key is the note's own key. A test can then
    // remove one note's bill by the note's number, and the key range in TearDown finds them all.
    void ContasDoRomaneio() {
        Run(QStringLiteral("insert into kaldo_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) select"
                           " sequencial_nota_saida, sequencial_nota_saida from kaldo_mat.nota_saida"
                           " where sequencial_romaneio = 32001"));
    }
};

TEST_F(FreteNota, TheButtonOpensGenerationThenTheOptionsAndReadsItsCaptionAgain) {
    // Without bills the screen opens with the caption "Gerar CTRC", the state the first half
    // needs.
    Run(QStringLiteral("delete from kaldo_pec.frete_ctrc where id_frete_ctrc between 32000 and 32999"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    ASSERT_TRUE(n->b_Exportacao_Frete->Visible());
    ASSERT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("Gerar CTRC"));
    int geracoes = 0;
    std::vector<std::pair<TComponent*, double>> opcoes;
    TOrigemGeracaoFrete origem;
    // Takes the place of the generation screen: it keeps a copy of the origin, which can be read
    // only during the run, and then gives all the notes their bills, so that the caption turns to
    // "CTRC".
    ExibeGerarFrete() = [&] {
        ++geracoes;
        // What the generation reads while it runs: the load list and the selected notes.
        ASSERT_TRUE(OrigemGeracaoFrete());
        origem = OrigemGeracaoFrete()();
        ContasDoRomaneio();
    };
    // Records the call and removes the bill of one note, which is enough to bring the caption back
    // to "Gerar CTRC".
    ExibeNotaFaturadaCTRC() = [&](TComponent* dono, double romaneio) {
        opcoes.emplace_back(dono, romaneio);
        Run(QStringLiteral("delete from kaldo_pec.frete_ctrc where id_frete_ctrc = %1").arg(kNotaGerada));
    };
    // Nothing selected: the message only.
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(ui.robot.Click(n->b_Exportacao_Frete).Ok());
    EXPECT_EQ(geracoes, 0);
    // Generation, after which every note has its bill.
    VaiPara(kNotaGerada, true);
    EXPECT_TRUE(ui.robot.Click(n->b_Exportacao_Frete).Ok());
    EXPECT_EQ(geracoes, 1);
    EXPECT_TRUE(opcoes.empty());
    EXPECT_EQ(origem.sequencial_romaneio, kRomaneioFrig);
    EXPECT_EQ(origem.frete, Um(QStringLiteral("select frete from kaldo_ven.romaneio where sequencial_romaneio = %1")
                                   .arg(kRomaneioFrig)));
    EXPECT_EQ(origem.codigo_empresa, kFrig);
    // Only the selected note is handed over, although the load list has more.
    ASSERT_EQ(origem.notas.size(), 1u);
    EXPECT_EQ(origem.notas[0].sequencial_nota_saida, kNotaGerada);
    EXPECT_EQ(QString::number(origem.notas[0].sequencial_pedido),
              Um(QStringLiteral("select sequencial_pedido from kaldo_mat.nota_saida where sequencial_nota_saida = %1")
                     .arg(kNotaGerada)));
    EXPECT_FALSE(OrigemGeracaoFrete()) << "read only while the freight screens run";
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("CTRC"));
    // The options for the invoicing screen's load list, owned by the screen.
    EXPECT_TRUE(ui.robot.Click(n->b_Exportacao_Frete).Ok());
    // With no bill lacking, the second click goes to the options and leaves the generation count
    // at 1.
    EXPECT_EQ(geracoes, 1);
    ASSERT_EQ(opcoes.size(), 1u);
    EXPECT_EQ(opcoes[0].first, n);
    EXPECT_EQ(opcoes[0].second, kRomaneioFrig);
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("Gerar CTRC"));
    // A cancelled note disables it.
    VaiPara(kNotaCancelada);
    // Enabled follows the current note, with no click in between.
    EXPECT_FALSE(n->b_Exportacao_Frete->Enabled());
    // Fails if a scripted message or dialog never appeared.
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

} // namespace
