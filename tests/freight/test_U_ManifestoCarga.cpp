// Cargo manifests: a new manifest of the register's bill, the bill's notes
// added once, and the manifest report's pages.
#include "tests/freight/FreteTela.h"

#include "freight/U_ManifestoCarga.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportPreview.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxEditors.h"

#include <QWidget>
#include <set>

using namespace frete_teste;

namespace {

using Detalhe = TF_ManifestoCargaDetalhe;

// Outgoing notes 5001 to 5040 of company 891, valued 100 + number.
const QString kNotas = QStringLiteral(
    "DELETE FROM kaldo_pec.manifesto_carga; DELETE FROM kaldo_pec.item_manifesto_carga;"
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 895000 AND 895999;"
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 8951;"
    "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (8951, 'ACOUGUE BOI GORDO');"
    "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, "
    " valor_total) SELECT 895000 + g, 5000 + g, 891, 8951, '1', 100 + g FROM generate_series(1, 40) g");

// Joins consecutive note numbers the way a bill's notes_manifesto text holds them: Lista(5001, 3)
// gives "5001, 5002, 5003". A count of zero gives an empty string.
QString Lista(int primeira, int quantas) {
    QStringList l;
    for (int i = 0; i < quantas; ++i) l << QString::number(primeira + i);
    return l.join(QStringLiteral(", "));
}

// Drives the manifest buttons of the freight register. The tests share the bills seeded in Linhas,
// and two helpers select a bill and give it a saved manifest, so a test states just what differs.
class Manifesto : public RegistroTela {
protected:
    // kNotas runs first because it empties both manifest tables and recreates the notes that the
    // bills name by number. The counts and manifest numbers checked later depend on that empty
    // start.
    void Linhas() override {
        RunAll(kNotas);
        // The list is out of order and unevenly spaced on purpose of the checks below: the first
        // manifest item is still expected to be 5001, not 5003. Bill 2 shares number 10 with this
        // one but belongs to company 892.
        Conta(1, 893, 10, "I", QStringLiteral("placa = 'ABC 1D23', notas_manifesto = '5003,5001, 5002'"));
        Conta(2, 892, 10, "I", QStringLiteral("notas_manifesto = '5010'"));
        // Bills 3 and 4 differ by a single note, 33 against 34, which places them on either side
        // of the report's 33 rows per page.
        Conta(3, 893, 11, "I", QStringLiteral("notas_manifesto = '%1'").arg(Lista(5001, 33)));
        Conta(4, 893, 12, "I", QStringLiteral("notas_manifesto = '%1'").arg(Lista(5001, 34)));
        // The highest existing number, 41, belongs to company 892 while the tests work as 893. A
        // new manifest numbered 42 therefore shows that the numbering does not restart per
        // company.
        Run(QStringLiteral("INSERT INTO kaldo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, "
                           "codigo_empresa) VALUES (900, 41, 'C', 892)"));
    }
    // The base SetUp has to come first, since the lines after it use the form. Showing printed
    // bills and switching to company 893 then bring bills 1, 3 and 4 within reach of Seleciona.
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
        form->cbImpressos->SetChecked(true);
        Empresa(893);   // without CT-e: the manifest buttons follow the printed bills
    }
    // Locate moves the dataset to the bill and the grid then marks that current row, so the order
    // matters. It adds to the selection and does not clear earlier marks. A failed ASSERT leaves
    // this helper but not the calling test, which goes on.
    void Seleciona(double id) {
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id));
        form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
    // Reads the first column of the first row straight from the database, past the form's own
    // datasets. No row gives an invalid QVariant, which the callers' toInt and toString turn into
    // 0 and an empty string.
    QVariant Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() ? QVariant() : q->Fields()[0]->Value();
    }
    // A manifest of bill `id` made through "&Manifesto" with F8, saved.
    void NovoManifesto(double id, int f8) {
        Seleciona(id);
        // The handler is queued before the click because the click opens the modal form, and the
        // form has to be answered while it is open. With f8 at 0 the manifest would be saved
        // without asking for the bill's notes.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            for (int i = 0; i < f8; ++i) EXPECT_TRUE(ui.robot.PressKey(d.DBNumEdit2, VK_F8).Ok());
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    }
};

// Follows one manifest from insert to stored rows. The item count goes 0, then 3 after F8, 3 again
// after the second F8, and 2 after one deletion, which is the count found in the table at the end.
TEST_F(Manifesto, ANewManifestTakesTheNextNumberTodayAndTheBillsNotesOnce) {
    Seleciona(1);
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        TDataSet* m = d.MainTable;
        EXPECT_EQ(m->State(), dsInsert);
        EXPECT_EQ(m->FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->AsFloat(), 42) << "over every company";
        EXPECT_EQ(m->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime(), Date());
        EXPECT_EQ(m->FieldByName(QStringLiteral("NUMERO_CTRC"))->AsFloat(), 10);
        // Typed in lower case but expected in upper case in the stored row, so this text also
        // covers the conversion on its way to the table.
        EXPECT_TRUE(ui.robot.TypeOver(d.DBMemo1, QStringLiteral("entregar pela manha")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(d.DBNumEdit2, VK_F8).Ok());
        EXPECT_EQ(m->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->AsFloat(), 1) << "the lowest key of number 10";
        ASSERT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 3);
        d.Q_ManifestoCargaItem->First();
        EXPECT_EQ(d.Q_ManifestoCargaItem->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat(), 5001);
        // Note 5001 was seeded with 100 + 1, shown with a decimal comma and two places.
        EXPECT_EQ(d.Q_ManifestoCargaItem->FieldByName(QStringLiteral("VALOR_NOTA"))->DisplayText(), QStringLiteral("101,00"));
        EXPECT_EQ(d.Q_ManifestoCargaItem->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(),
                  QStringLiteral("ACOUGUE BOI GORDO"));
        EXPECT_TRUE(ui.robot.PressKey(d.DBNumEdit2, VK_F8).Ok());
        EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 3) << "a second press adds nothing more";
        // Queued before the click that raises the question; mrYes lets the deletion go through.
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_Exclui).Ok());
        EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_pec.item_manifesto_carga")).toInt(), 2);
    // The three columns are joined into one value: situation G, company 893 and the note text. In
    // PostgreSQL a null operand makes the whole || result null, so a missing column fails this
    // check too.
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao || codigo_empresa || observacao FROM kaldo_pec.manifesto_carga "
                                   "WHERE numero_manifesto = 42"))
                  .toString(),
              QStringLiteral("G893ENTREGAR PELA MANHA"));
    EXPECT_EQ(form->Manifestos, nullptr) << "the holder is released";
}

// Seleciona is not called here, so both buttons must stop at their message. The two texts differ:
// the first button speaks of several bills, the second of one.
TEST_F(Manifesto, NoSelectedBillNoManifest) {
    ui.ExpectMessage(mtInformation, QStringLiteral("É necessário selecionar o(s) fretes !"));
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    ui.ExpectMessage(mtInformation, QStringLiteral("É necessário selecionar o frete !"));
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
}

TEST_F(Manifesto, ReportPagesHold33RowsAndThe34thGoesToASecondPage) {
    for (double id : {3, 4}) {
        SCOPED_TRACE(id);
        // The bill of the previous pass is still marked, and Seleciona just adds a mark. Without
        // the clearing, the second pass would run with bills 3 and 4 both selected.
        form->DBGrid1->SelectedRows()->Clear();
        NovoManifesto(id, 1);
        ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
            // The job is read from the form's printer component while the preview is open, so the
            // pages are checked as laid out.
            const TRDTrabalho& j = form->RDprint1->Trabalho();
            ASSERT_EQ(j.Paginas.size(), 2u);
            EXPECT_EQ(j.Paginas[0].Linhas, 51);
            EXPECT_EQ(j.Paginas[0].Colunas, 170);
            EXPECT_FALSE(p.B_Imprimir->Visible());
            auto linhas = [&](int pagina) {
                std::set<int> r;
                for (const TRDItem& i : j.Paginas[pagina].Itens)
                    if (i.Coluna == 25) r.insert(i.Linha);
                return r;
            };
            EXPECT_EQ(linhas(0).size(), 33u);
            EXPECT_EQ(*linhas(0).begin(), 9);
            EXPECT_EQ(*linhas(0).rbegin(), 41);
            bool rodape = false, cabecalho = false;
            for (const TRDItem& i : j.Paginas[1].Itens) {
                rodape |= i.Linha == 45 && i.Coluna == 114;
                cabecalho |= i.Linha == 3 && i.Coluna == 60;
            }
            EXPECT_TRUE(rodape);
            if (id == 3) {
                EXPECT_TRUE(linhas(1).empty()) << "33 notes: a page with only the footer";
                EXPECT_FALSE(cabecalho);
            } else {
                EXPECT_EQ(linhas(1), std::set<int>{9});
                EXPECT_TRUE(cabecalho);
            }
            EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM kaldo_pec.manifesto_carga WHERE id_frete_ctrc = %1").arg(id))
                          .toString(),
                      QStringLiteral("G"))
                << "not printed before the job ends";
            EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
        EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM kaldo_pec.manifesto_carga WHERE id_frete_ctrc = %1").arg(id))
                      .toString(),
                  QStringLiteral("I"));
    }
}

TEST_F(Manifesto, TheHoldersOwnPrintListsThenPrintsTheBillAndMarksOnlyTheCurrentManifest) {
    NovoManifesto(1, 1);
    NovoManifesto(1, 1);
    std::unique_ptr<TF_ManifestoCarga, TFormFree> m(CreateForm<TF_ManifestoCarga>(Application));
    m->Show();
    m->DBLookupComboBox1->SetKeyValue(893);
    m->Atualizar();
    ASSERT_EQ(m->Q_ManifestoCarga->RecordCount(), 2);
    m->Q_ManifestoCarga->First();
    // The current manifest's key is kept before printing, so the final query can tell it from the
    // other one.
    const int primeiro = m->Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->AsInteger();
    // One click on B_Print opens two modal windows one after the other, first the list preview and
    // then the bill's print preview. Both answers must be queued beforehand.
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) { EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok()); });
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        std::set<int> linhas;
        for (const TRDItem& i : m->RDprint1->Trabalho().Paginas[0].Itens)
            if (i.Coluna == 25) linhas.insert(i.Linha);
        EXPECT_EQ(linhas, (std::set<int>{9, 10, 11, 12, 13, 14})) << "the bill's notes of both manifests";
        EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(m->B_Print).Ok());
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY CASE WHEN id_manifesto_carga = %1 THEN 0 "
                                   "ELSE 1 END) FROM kaldo_pec.manifesto_carga WHERE id_frete_ctrc = 1")
                        .arg(primeiro))
                  .toString(),
              QStringLiteral("IG"));
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Manifesto, ARowOfTheReport) {
    NovoManifesto(1, 1);
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        const TRDPagina& pg = form->RDprint1->Trabalho().Paginas.at(0);
        QStringList linha9;
        for (const TRDItem& i : pg.Itens)
            if (i.Linha == 9) linha9 << QStringLiteral("%1:%2").arg(i.Coluna).arg(i.Texto);
        EXPECT_EQ(linha9, (QStringList{QStringLiteral("2:10"), QStringLiteral("17:U"), QStringLiteral("25:5001"),
                                       QStringLiteral("39:1"), QStringLiteral("53:101,00"),
                                       QStringLiteral("65:Frigorífico Araguaia"), QStringLiteral("115:ACOUGUE BOI GORDO")}));
        QStringList linha3;
        for (const TRDItem& i : pg.Itens)
            if (i.Linha == 3) linha3 << i.Texto;
        EXPECT_EQ(linha3, (QStringList{QStringLiteral("PLACA:"), QStringLiteral("ABC 1D23")}));
        EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
    });
    Seleciona(1);
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
}

// Runs just when the environment variable names a folder; GTEST_SKIP ends the test otherwise. Bill
// 4 has 34 notes, more than one page of rows.
TEST_F(Manifesto, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only for tools/shot";
    Seleciona(4);
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        EXPECT_TRUE(ui.robot.TypeOver(d.DBMemo1, QStringLiteral("ENTREGAR PELA MANHA")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(d.DBNumEdit2, VK_F8).Ok());
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + "/manifesto_carga.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        // The document is built inside the handler, while the job behind the open preview is at
        // hand, and before the preview is closed.
        const TReportDocument doc =
            RDprintDocumento(form->RDprint1->Trabalho(), form->RDprint1->Geometria(), QStringLiteral("Manifesto"));
        EXPECT_TRUE(RenderReportPage(doc.Page(1), 110).save(QString::fromLocal8Bit(dir) + "/manifesto_carga_impresso.png"));
        EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
}

// Needs neither form nor database. Empty parts and the non-numeric "x" are dropped, spaces are
// trimmed and the written order is kept, so 5003 stays before 5001. ArrayNumeros writes the
// numbers as a PostgreSQL array literal.
TEST(NotasManifesto, TheListIsSplitIntoNumbers) {
    EXPECT_EQ(NumerosNotasManifesto(QStringLiteral("5003,5001, 5002,,x, 7 ")), (std::vector<long long>{5003, 5001, 5002, 7}));
    EXPECT_EQ(ArrayNumeros({5003, 7}), QStringLiteral("{5003,7}"));
    EXPECT_TRUE(NumerosNotasManifesto(QString()).empty());
}

} // namespace
