// The payable-title detail's attachments and the incoming invoice's list, on
// title 753001 of the modality fixture.
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/cxGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Exercises a payable title's attachments end to end: tests upload a file through the dialog or
// insert rows by SQL, open the list on the detail form, and then check the stored bytes, the
// copies written under PrivateTempFolder and the calls recorded in ui.shellCalls. Dialogs and
// messages are scripted with ui.Expect calls, which must be queued before the action that raises
// them. Abre leaves Q_TituloPagar in edit state, so tests that use it finish with Cancel. The
// deletes below run before and after a test, so leftover rows can't collide with the fixed ids.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar BETWEEN 753000 AND 753099",
    "DELETE FROM kaldo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota BETWEEN 7530 AND 7539",
};

class Anexos : public kaldo::test::ModalidadeTest {
protected:
    void InsertRows() override {
        // The base rows come first because title 753001, which these tests open, belongs to the
        // base fixture.
        kaldo::test::ModalidadeTest::InsertRows();
        for (const char* s : kLimpa) Run(Q(s));
    }
    void TearDown() override {
        // Attachment and instalment rows point at titles, so they go before the base fixture
        // cleans up its own rows.
        for (const char* s : kLimpa) Run(Q(s));
        kaldo::test::ModalidadeTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
    TDataSet* A() { return d()->Q_TituloPagarAnexos; }
    // Writes a file to upload and returns its path. The QFile closes on return, so the bytes are
    // on disk before the dialog reads them. A failed open records a test failure but does not stop
    // the test.
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.path() + QLatin1Char('/') + nome;
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    QByteArray Guardado(int id) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT arquivo FROM kaldo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = %1").arg(id));
        q.Open();
        return q.IsEmpty() ? QByteArray("<none>") : q.Fields()[0]->AsBytes();
    }
    void Abre() {
        AbreTitulo(753001);
        form->Q_TituloPagar->Edit();
        d()->AbreAnexos();
    }
    // Holds each byte value four times (1024 / 256), including zero and values above 127, so a
    // text conversion or a copy that stops at a zero byte would show up in the comparison.
    QByteArray Binario() {
        QByteArray b;
        for (int i = 0; i < 1024; ++i) b.append(static_cast<char>(i % 256));
        return b;
    }
    // googletest builds a new fixture object for each test, so the folder and its files last for
    // one test only.
    QTemporaryDir pasta;
};

} // namespace

TEST_F(Anexos, AFileAndADescriptionAreRequiredAndTheBytesRoundTrip) {
    Abre();
    // The title starts without attachments, so adding is the only action offered; modifying
    // becomes available once a row exists.
    EXPECT_TRUE(d()->B_AdicionaAnexos->Enabled());
    EXPECT_FALSE(d()->B_ModificaAnexos->Enabled());
    EXPECT_FALSE(d()->B_ExcluiAnexos->Enabled());
    const QByteArray bytes = Binario();
    const QString caminho = Arquivo(Q("nota fiscal.pdf"), bytes);
    int id = 0;
    // This body runs later, while the dialog opened by B_AdicionaAnexosClick is showing. It
    // captures by reference, which is how id reaches the checks after that call.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& f) {
        EXPECT_TRUE(f.arquivoAnexado.isEmpty());
        // With the description filled in, the missing file is the only reason left for the
        // refusal.
        A()->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Nota"));
        ui.ExpectMessage(mtError, Q("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        // The aborted save leaves the dialog open and the row still being edited, so the same form
        // can be corrected and saved further down.
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        ui.ExpectOpenFile(caminho);
        f.B_AnexoClick(f.B_Anexo);
        EXPECT_EQ(f.arquivoAnexado, caminho);
        EXPECT_EQ(A()->FieldByName(Q("NOME_ARQUIVO"))->AsString(), Q("nota fiscal.pdf"));
        // Now the reverse case: the file is chosen and only the description is missing.
        A()->FieldByName(Q("DESCRICAO"))->Clear();
        ui.ExpectMessage(mtError, Q("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        A()->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Nota do serviço"));
        id = A()->FieldByName(Q("ID_TITULO_PAGAR_ANEXOS"))->AsInteger();
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
        EXPECT_TRUE(f.arquivoAnexado.isEmpty());
    });
    d()->B_AdicionaAnexosClick(d()->B_AdicionaAnexos);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Guardado(id), bytes);
    EXPECT_TRUE(d()->B_ModificaAnexos->Enabled());
    // Saving an attachment must neither post nor cancel the title's own pending edit.
    EXPECT_EQ(form->Q_TituloPagar->State(), dsEdit);
    // A description-only change keeps the bytes.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& f) {
        // No file is picked this time, yet the save passes, unlike the first attempt when adding.
        A()->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Outra descrição"));
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    d()->B_ModificaAnexosClick(d()->B_ModificaAnexos);
    EXPECT_EQ(Guardado(id), bytes);
    EXPECT_EQ(Um(QStringLiteral("SELECT descricao FROM kaldo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = %1").arg(id)),
              "Outra descrição");
    // Opening writes the stored bytes into the private folder.
    const QString copia = d()->AbreArquivoAnexo();
    // absolutePath() returns no trailing slash while PrivateTempFolder() ends with one, hence the
    // appended character.
    EXPECT_EQ(QFileInfo(copia).absolutePath() + QLatin1Char('/'), PrivateTempFolder());
    EXPECT_EQ(QFileInfo(copia).fileName(), Q("nota fiscal.pdf"));
    QFile lida(copia);
    ASSERT_TRUE(lida.open(QIODevice::ReadOnly));
    EXPECT_EQ(lida.readAll(), bytes);
    // back() on an empty container is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(ui.shellCalls.empty());
    EXPECT_EQ(ui.shellCalls.back().file, copia);
    // Delete.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    d()->B_ExcluiAnexosClick(d()->B_ExcluiAnexos);
    EXPECT_EQ(Guardado(id), QByteArray("<none>"));
    EXPECT_FALSE(d()->B_ModificaAnexos->Enabled());
    form->Q_TituloPagar->Cancel();
}

TEST_F(Anexos, AStoredNameNeverLeavesThePrivateFolderAndAScriptIsNotOpened) {
    // The cases show that both slash styles separate folders, that only the last part is kept and
    // that its leading dots are dropped: "...oculto" becomes "oculto". With ".." nothing remains,
    // so the name falls back to "anexo".
    for (const auto& [de, para] : std::initializer_list<std::pair<const char*, const char*>>{
             {"../a.sh", "a.sh"}, {"..\\..\\x.pdf", "x.pdf"}, {"/etc/passwd", "passwd"}, {"...oculto", "oculto"}, {"..", "anexo"}, {"b.pdf", "b.pdf"}})
        EXPECT_EQ(NomeArquivoSeguro(Q(de)), Q(para)) << de;
    // Inserting by SQL bypasses the dialog, so the name is stored with its "../" and has to be
    // reduced when the copy is written.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
          " VALUES (753101, 753001, 'script', '../a.sh', convert_to(E'#!/bin/sh\\necho x\\n', 'UTF8'))"));
    Abre();
    const size_t antes = ui.shellCalls.size();
    ui.ExpectMessage(mtWarning, QStringLiteral("O arquivo \"%1a.sh\" não foi aberto: é um programa ou script, e por segurança o sistema não o "
                                               "entrega a outro programa.")
                                    .arg(PrivateTempFolder()));
    const QString copia = d()->AbreArquivoAnexo();
    // The path is returned even though the file was not opened, so a returned path alone doesn't
    // mean the shell was called.
    EXPECT_EQ(copia, PrivateTempFolder() + Q("a.sh"));
    EXPECT_EQ(CheckShellFile(copia), ShellCheck::Executable);
    EXPECT_EQ(ui.shellCalls.size(), antes);
    form->Q_TituloPagar->Cancel();
}

TEST_F(Anexos, ASecondFileOfTheSameNameReplacesTheFirstCopy) {
    // The first content is deliberately longer: writing "dois" over it without truncating would
    // leave "doiseiro conteúdo mais longo".
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
          " VALUES (753101, 753001, 'primeiro', 'mesmo.txt', 'primeiro conteúdo mais longo'), (753102, 753001, 'segundo', 'mesmo.txt', 'dois')"));
    Abre();
    const QString primeira = d()->AbreArquivoAnexo();
    // AbreArquivoAnexo works on the current row, so the list must be moved to 753102 before the
    // second call.
    ASSERT_TRUE(A()->Locate(Q("ID_TITULO_PAGAR_ANEXOS"), Variant(753102), TLocateOptions()));
    const QString segunda = d()->AbreArquivoAnexo();
    EXPECT_EQ(primeira, segunda);
    QFile lida(segunda);
    ASSERT_TRUE(lida.open(QIODevice::ReadOnly));
    EXPECT_EQ(lida.readAll(), QByteArray("dois"));
    form->Q_TituloPagar->Cancel();
}

// A file deleted elsewhere after the list was read is reported, not handed to the shell.
TEST_F(Anexos, AFileDeletedMeanwhileReportsAnError) {
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
          " VALUES (753101, 753001, 'sumido', 'sumido.txt', 'S')"));
    Abre();
    ASSERT_TRUE(A()->Locate(Q("ID_TITULO_PAGAR_ANEXOS"), Variant(753101), TLocateOptions()));
    // The delete goes behind the open dataset, which still has 753101 as its current row; the
    // missing file is noticed only when it is opened.
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 753101"));
    const size_t antes = ui.shellCalls.size();
    try {
        d()->AbreArquivoAnexo();
        // Reached only if nothing was thrown. The try block is used so that the message can be
        // checked too.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Anexo não encontrado."));
    }
    EXPECT_EQ(ui.shellCalls.size(), antes);
    form->Q_TituloPagar->Cancel();
}

TEST_F(Anexos, TheInvoiceListShowsItsOwnAndItsTitlesFiles) {
    // Links title 753001 to invoice 7530 through the title's own column. Title 753002 is left
    // unlinked, so its file must stay out of the first list.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 7530, numero_titulo = 'NF-1' WHERE sequencial_titulo_pagar = 753001"));
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
          " VALUES (753101, 753001, 'boleto', 'boleto.pdf', 'AB'), (753102, 753002, 'de outra nota', 'x.pdf', 'C')"));
    // Only the titles' files: "Título - " and the number.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>([&](TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& f) {
        EXPECT_EQ(f.Caption(), Q("Titulo Pagar Detalhe Anexos Nota Entrada"));
        TDataSet* q = f.Q_NotaEntradaAnexos;
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName(Q("ORIGEM"))->AsString(), Q("Título - NF-1"));
        EXPECT_EQ(q->FieldByName(Q("TIPO"))->AsString(), Q("T"));
        f.AbreArquivoAtual();
        ASSERT_FALSE(ui.shellCalls.empty());
        EXPECT_EQ(ui.shellCalls.back().file, PrivateTempFolder() + Q("boleto.pdf"));
        // The dialog is modal, so MostraAnexosNotaEntrada returns only after it is closed.
        f.Close();
    });
    MostraAnexosNotaEntrada(Variant(7530));
    EXPECT_EQ(F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, nullptr);
    // The invoice's own file comes first; instalments move the title under the invoice.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)"
          " VALUES (7530, 7531, 'xml', 'nota.xml', 'X')"));
    // Title 753002 reaches invoice 7531 through an instalment row, not through its own column;
    // both routes must bring in the title's files.
    Run(Q("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)"
          " VALUES (7530, 753002, 100, 0, 7531)"));
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>([&](TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& f) {
        TDataSet* q = f.Q_NotaEntradaAnexos;
        ASSERT_EQ(q->RecordCount(), 2);
        q->First();
        EXPECT_EQ(q->FieldByName(Q("ORIGEM"))->AsString(), Q("Nota Entrada"));
        f.AbreArquivoAtual();
        EXPECT_EQ(ui.shellCalls.back().file, PrivateTempFolder() + Q("nota.xml"));
        q->Next();
        EXPECT_EQ(q->FieldByName(Q("ORIGEM"))->AsString(), Q("Título - PG753002"));
        f.Close();
    });
    MostraAnexosNotaEntrada(Variant(7531));
    // Invoice 7539 has no files by any route, so a warning is expected and no dialog is scripted.
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    MostraAnexosNotaEntrada(Variant(7539));
}
