// The EPEC contingency list: its notes and counters, the capped send count,
// "&Resolver" rebuilding a note from its origin first, the centre's log
// copied with its colours, and the alert button that opens it. With
// KALDO_SCREENSHOT_DIR set, the pictures of the centre's log after a mixed
// batch and of the list are written there.
#include "tests/edoc/NFeFixture.h"

#include "edoc/nfe/U_eDocContingenciaEPEC.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using D = FakeNFeDesfecho;

// Saves a picture of a form only when the environment variable names a folder, so an ordinary run
// writes nothing. A picture that cannot be saved fails the test.
void Foto(TForm& f, const QString& nome) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // Handles pending events first, so that outstanding layout and paint work is done before the
    // widget is grabbed.
    QCoreApplication::processEvents();
    const QImage img = f.Widget()->grab().toImage();
    EXPECT_TRUE(img.save(QDir(dir).filePath(nome))) << nome.toStdString();
}

// Prepares the EPEC notes both in the database and in the fake server, and opens the list on
// demand. The centre's form owns the list.
class Contingencia : public NFeTest {
protected:
    // EPEC notes 31201.. of company 1 in P, the server holding each; one
    // note of company 2 in P that the list must not show.
    void Notas(int n) {
        // Works on a copy of the company that gains one key per note. The fake sees those keys
        // only after SetEmpresa below the loop.
        FakeEdocEmpresa e = Empresa();
        for (int i = 1; i <= n; ++i) {
            Nota(31200 + i, 31200 + i, "sequencial_nota = " + std::to_string(31200 + i), "P", 4);
            // The emission type 4 must match the one given to Nota. The key would otherwise differ
            // from the stored note's, and the server would not hold the note.
            const QString chave = QString::fromStdString(Chave(31200 + i, 4));
            e.chavesNFe.insert(chave);
            e.numeroSerieNFe[chave] = qMakePair(QString::number(31200 + i), QStringLiteral("1"));
            Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa) "
                 "VALUES (" + std::to_string(31200 + i) + ", " + std::to_string(31200 + i) + ", 31001, 1)");
        }
        fake.SetEmpresa(e);
        Nota(31299, 31299, "codigo_empresa = 2", "P", 4);
        Lista(14, 31001);
        TF_eDoc* f = Form();
        // Leaves the load list tab as the only visible one and then activates it, so the centre
        // stands on the page whose query is opened next.
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        f->Q_Romaneio->Open();
        f->configurarParametrosEDoc(Variant());
        f->carregarModosEmissaoNFe();
        f->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    }
    // Creates the list on the first call and returns the same one later. The company is set before
    // the search runs, because the list must show the notes of that company only.
    TF_eDocContingenciaEPEC* Tela() {
        if (!lista) {
            lista = CreateForm<TF_eDocContingenciaEPEC>(Form());
            lista->codigoEmpresa = 1;
            lista->btnLocalizaClick(nullptr);
        }
        return lista;
    }
    // GoogleTest builds a new object for each test, so this starts as null and a list is never
    // carried over from one test to the next.
    TF_eDocContingenciaEPEC* lista = nullptr;
};

} // namespace

// Starts with two pending notes and one authorised. The authorised one appears only while it is
// entered in this window's list, so the count goes from 2 to 3 once that entry is made again.
TEST_F(Contingencia, ListsTheCompanysEpecNotesWithTheirCounters) {
    Notas(3);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 31203");
    Lista(2, 31203);   // sent in this window: shown while authorised
    TF_eDocContingenciaEPEC* l = Tela();
    EXPECT_EQ(l->Caption(), "Documentos em Contingência EPEC não Autorizados");
    EXPECT_EQ(l->Q_Nota->RecordCount(), 2);   // key 2 was cleared at creation
    // The entry for 31203 is repeated after the list exists, and then the search runs again to
    // pick it up.
    l->Q_Nota->Close();
    Lista(2, 31203);
    l->btnLocalizaClick(nullptr);
    EXPECT_EQ(l->Q_Nota->RecordCount(), 3);
    EXPECT_FALSE(l->Q_Nota->Locate("id_nota_fiscal", 31299));
    // None sent out of three listed. The one authorised note counts as authorised, and the two
    // still in P count as errors.
    EXPECT_EQ(l->lblTransmQTD->Caption(), "0 / 3");
    EXPECT_EQ(l->lblAutorizadosQTD->Caption(), "1");
    EXPECT_EQ(l->lblErrosQTD->Caption(), "2");
    // Clearing comes first so that the inversion starts from a known state: each row goes to 0 and
    // then to 1.
    l->b_DesmarcarTodosClick(nullptr);
    for (l->Q_Nota->First(); !l->Q_Nota->Eof(); l->Q_Nota->Next()) EXPECT_EQ(l->Q_Nota->FieldByName("SEL")->AsInteger(), 0);
    l->b_InverterSelecaoClick(nullptr);
    for (l->Q_Nota->First(); !l->Q_Nota->Eof(); l->Q_Nota->Next()) EXPECT_EQ(l->Q_Nota->FieldByName("SEL")->AsInteger(), 1);
}

TEST_F(Contingencia, TransmitResolvesEveryNoteCapsTheCountAndCopiesTheLogWithItsColours) {
    Notas(2);
    // Reads the company back from the fake instead of starting from Empresa(), since a fresh copy
    // would lose the keys that Notas registered.
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    D rej;
    rej.tipo = D::Rejeitada;
    rej.codigo = "468";
    rej.motivo = "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente";
    // The outcome is tied to the key of 31202, so 31201 keeps the default and is authorised in the
    // same run.
    e.desfechosNFe[QString::fromStdString(Chave(31202, 4))] = rej;
    fake.SetEmpresa(e);
    TF_eDocContingenciaEPEC* l = Tela();
    l->btnTransmitirClick(nullptr);
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), "A");
    // The EPEC note rejected for want of the event stays in processing.
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31202"), "P");
    // Two notes were sent, and the counter must end at the number of notes listed, never beyond
    // it.
    EXPECT_EQ(l->qtdEnvio, 2);
    EXPECT_EQ(l->lblTransmQTD->Caption(), "2 / 2");
    EXPECT_FALSE(l->vEnviandoSefaz);
    EXPECT_TRUE(l->btnTransmitir->Enabled());
    const QStringList linhas = l->RichProgresso->Lines()->ToStringList();
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas.first(), "Aguarde o processamento em vermelho");
    EXPECT_EQ(l->RichProgresso->LineAttributes(0).Color(), clRed);
    EXPECT_EQ(linhas.last(), "Processo Concluído");
    EXPECT_EQ(l->RichProgresso->LineAttributes(static_cast<int>(linhas.size()) - 1).Color(), clBlack);
    // indexOf gives -1 when the line is missing. The assertion stops the test there, before that
    // value could be used as a line number, and prints the log.
    const int a = static_cast<int>(linhas.indexOf("NFe: 31201 : Autorizado o uso da NF-e"));
    ASSERT_GE(a, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(l->RichProgresso->LineAttributes(a).Color(), clGreen);
    // Looks for the first line that starts with the rejection code, since the reason text follows
    // it on the same line.
    int r = -1;
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith("NFe: 31202 : Código 468") && r < 0) r = i;
    ASSERT_GE(r, 0);
    EXPECT_EQ(l->RichProgresso->LineAttributes(r).Color(), clRed);
    // Makes sure that a line follows the rejection before it is read. That line is the advice to
    // wait and send again, and it has to be red as well.
    ASSERT_LT(r + 1, linhas.size());
    EXPECT_EQ(linhas[r + 1], "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.");
    EXPECT_EQ(l->RichProgresso->LineAttributes(r + 1).Color(), clRed);
    Foto(*l, "F_eDocContingenciaEPEC.png");
}

// The stored items may be out of date against their origin, so "&Resolver" rebuilds them before
// sending. The second half checks that an origin it cannot rebuild ends in an error without
// sending the note.
TEST_F(Contingencia, ResolverRebuildsAnOutgoingNoteAndItsItemsFirst) {
    Notas(1);
    Exec("INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
         "sequencial_produto, quantidade, valor_unitario) VALUES (31201, 31201, 31001, 4, 25.5), (31202, 31201, 31002, 2, 10)");
    // A single outdated item worth 1, while the origin has two. The rebuild must correct this one
    // to 4 x 25.5 = 102 and add the missing 2 x 10 = 20, which makes the note total 122.
    Item(31201, 31201, 1, 31001, "000", "sequencial_item_origem = 31201, quantidade = 1, valor_unitario = 1, valor_total = 1");
    TF_eDocContingenciaEPEC* l = Tela();
    l->btnResolverClick(nullptr);
    EXPECT_EQ(Sql1("SELECT string_agg(concat(sequencial_item_origem, ':', quantidade, 'x', valor_unitario, '=', valor_total), ' ' "
                   "ORDER BY numero_item) FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = 31201"),
              "31201:4x25.5=102.00 31202:2x10=20.00");
    EXPECT_EQ(Sql1("SELECT valor_total FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), "122.00");
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), "A");
    // The setting must be empty again after the run. The argument true makes PostgreSQL return
    // null instead of an error if the setting does not exist.
    EXPECT_EQ(Sql1("SELECT current_setting('kaldo.replicacao', true)"), "");

    // An origin the database does not know stops the run, the buttons come back.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'P', origem = 'X' WHERE id_nota_fiscal = 31201");
    // Searches again because the note was authorised by the first run and has only now been put
    // back to P.
    l->btnLocalizaClick(nullptr);
    try {
        l->btnResolverClick(nullptr);
        // Reached only if no exception was raised, which would mean that the unknown origin had
        // been accepted.
        ADD_FAILURE() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("origem X não disponível nesta versão")) << e.Message().toStdString();
    }
    // The error leaves the method early, yet the button and the sending flag must be restored or
    // the list could not be used again.
    EXPECT_TRUE(l->btnResolver->Enabled());
    EXPECT_FALSE(l->vEnviandoSefaz);
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), "P");
}

// Every origin's sources hold items of note 31201 (incoming and outgoing
// key alike); each origin must rebuild the note from its own source only.
TEST_F(Contingencia, ResolverRebuildsEachOriginFromItsOwnItems) {
    Notas(1);
    // Empties the source tables first, so the expected strings depend only on the rows inserted
    // below.
    Exec("TRUNCATE kaldo_mat.item_entrada, kaldo_pec.item_especie_nota, kaldo_pec.item_descricao_nota, "
         "kaldo_pec.item_nota_devolucao, kaldo_ven.devolucao_cliente_item_lote, kaldo_ven.devolucao_cliente_item, "
         "kaldo_ven.devolucao_cliente_nota, "
         "kaldo_ven.devolucao_cliente, kaldo_mat.entrada_nota_devolucao, kaldo_mat.nota_devolucao");
    // No unit value is given here, so it has to come from the total: 60 / 3 = 20 and 10 / 2 = 5.
    // Item 31213 belongs to another note and must not appear.
    Exec("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
         "valor_total) VALUES (31211, 31201, 7, 3, 60), (31212, 31201, 8, 2, 10), (31213, 31299, 9, 1, 1)");
    Exec("INSERT INTO kaldo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, quantidade, valor_unitario, "
         "valor_total) VALUES (31221, 31201, 2, 1500, 3000)");
    Exec("INSERT INTO kaldo_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, quantidade, "
         "valor_unitario, valor_total_item) VALUES (31231, 31201, 'COURO', 4, 12.5, 50)");
    Exec("INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (31241, 31201), (31244, 31299)");
    Exec("INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente) VALUES "
         "(31242, 31241), (31245, 31244)");
    // The weight serves as the quantity for this origin: 12.5 x 8 = 100. Item 31246 hangs from
    // another return and must be left out.
    Exec("INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, "
         "valor_unitario, peso) VALUES (31243, 31242, 31001, 8, 12.5), (31246, 31245, 31002, 1, 1)");
    Exec("INSERT INTO kaldo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (31251, 31201)");
    // The outgoing note reaches its items through two links: 31201 to return 31251, and that to
    // incoming note 31261. Item 31271 gives 5000 / 2 = 2500 per unit, while 31272 under 31262
    // stays out.
    Exec("INSERT INTO kaldo_mat.entrada_nota_devolucao (id_nota_devolucao, sequencial_nota_entrada) VALUES (31251, 31261)");
    Exec("INSERT INTO kaldo_pec.item_nota_devolucao (id_item_nota_devolucao, sequencial_nota_entrada, descricao, quantidade, "
         "valor_total) VALUES (31271, 31261, 'BOI GORDO', 2, 5000), (31272, 31262, 'OUTRA', 1, 1)");
    struct Caso {
        const char* origem;
        const char* itens;   // origin item:description:material:quantity x unit = total
        const char* total;
    };
    // Origin FE takes the items of both FEA and FEM, so its total is 3000 + 50 = 3050. The other
    // origins each read one source.
    const Caso casos[] = {
        {"ES", "31211::7:3x20=60 31212::8:2x5=10", "70"},
        {"FEA", "31221:::2x1500=3000", "3000"},
        {"FEM", "31231:COURO::4x12.5=50", "50"},
        {"FE", "31221:::2x1500=3000 31231:COURO::4x12.5=50", "3050"},
        {"DS", "31243:PICANHA BOVINA RESFRIADA::12.5x8=100", "100"},
        {"DE", "31271:BOI GORDO::2x2500=5000", "5000"},
    };
    TF_eDocContingenciaEPEC* l = Tela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        // Removes the items of the previous origin and sets the note back to P, since the run
        // before authorised it. The list is then searched again to show it.
        Exec("DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = 31201");
        Exec(std::string("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'P', valor_total = 0, origem = '") + c.origem +
             "' WHERE id_nota_fiscal = 31201");
        l->btnLocalizaClick(nullptr);
        l->btnResolverClick(nullptr);
        // The cast to float8 drops trailing zeros, so the text reads 3x20=60 whatever scale the
        // columns have.
        EXPECT_EQ(Sql1("SELECT string_agg(concat(sequencial_item_origem, ':', descricao, ':', codigo_material, ':', "
                       "quantidade::float8, 'x', valor_unitario::float8, '=', valor_total::float8), ' ' ORDER BY numero_item) "
                       "FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = 31201"),
                  c.itens);
        EXPECT_EQ(Sql1("SELECT valor_total::float8 FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), c.total);
        EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31201"), "A");
    }
}

// The button refuses while another emission mode is selected, with a warning followed by EAbort,
// and opens the list once the mode is back at index 0.
TEST_F(Contingencia, TheAlertButtonOpensTheListOnlyInNormalMode) {
    Notas(1);
    TF_eDoc* f = Form();
    f->comboModo->SetItemIndex(3);
    ui.ExpectMessage(mtWarning, "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
    EXPECT_THROW(f->btnContingenciaClick(nullptr), EAbort);
    f->comboModo->SetItemIndex(0);
    // Registered before the click, because the list is modal and the click handler returns only
    // after it has closed.
    ui.ExpectModal<TF_eDocContingenciaEPEC>([](TF_eDocContingenciaEPEC& l) {
        EXPECT_EQ(l.Q_Nota->RecordCount(), 1);
        l.Close();
    });
    f->btnContingenciaClick(nullptr);
    // The global pointer must be cleared on closing, so that nothing refers to the list that is
    // gone.
    EXPECT_EQ(F_eDocContingenciaEPEC, nullptr);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
}

// Sends four notes with four different outcomes in one batch, to show that one refusal does not
// stop the rest, and takes a picture of the resulting log.
TEST_F(Contingencia, CentreLogAfterAMixedBatch) {
    // Leaves only the four notes created below, since the final query joins the state of each note
    // in the table.
    Exec("DELETE FROM kaldo_nfe.nota_fiscal");
    FakeEdocEmpresa e = Empresa();
    D rej;
    rej.tipo = D::Rejeitada;
    e.desfechosNFe[QString::fromStdString(Chave(31302))] = rej;
    D den;
    den.tipo = D::Denegada;
    e.desfechosNFe[QString::fromStdString(Chave(31303))] = den;
    D dup;
    dup.tipo = D::Duplicidade;
    e.desfechosNFe[QString::fromStdString(Chave(31304))] = dup;
    fake.SetEmpresa(e);
    for (int i = 1; i <= 4; ++i) {
        Nota(31300 + i, 31300 + i);
        // Collected by duplicata: the send makes no boletos of them.
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa, "
             "tipo_cobranca) VALUES (" + std::to_string(31300 + i) + ", " + std::to_string(31300 + i) + ", 31001, 1, 'CA')");
    }
    Lista(14, 31001);
    // The handler is in place before gerenciarRomaneio opens the centre. That call returns only
    // after the handler has closed the form.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        f.btnAtualizaStatus->SetEnabled(true);
        const auto r = ui.robot.Click(f.btnEnvia);
        EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
        const QStringList log = f.RichProgresso->Lines()->ToStringList();
        EXPECT_TRUE(log.contains("NFe: 31301 : Autorizado o uso da NF-e")) << log.join('\n').toStdString();
        // The user scrolls the log to its last line.
        if (auto* te = f.RichProgresso->Widget()->findChild<QTextEdit*>()) te->verticalScrollBar()->setValue(te->verticalScrollBar()->maximum());
        else if (auto* te2 = qobject_cast<QTextEdit*>(f.RichProgresso->Widget())) te2->verticalScrollBar()->setValue(te2->verticalScrollBar()->maximum());
        Foto(f, "F_eDoc_log_lote.png");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    // In order of id: 31301 has no scripted outcome and becomes A, the rejected 31302 D, the
    // denied 31303 G, and the duplicate 31304 stays in P.
    EXPECT_EQ(Sql1("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal"), "ADGP");
}
