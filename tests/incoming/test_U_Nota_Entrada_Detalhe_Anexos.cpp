// The attachments tab of an incoming note on the demo of company 1470: note
// 147060 keeps two files ("laudo_manutencao.txt", "orcamento_aprovado.txt")
// and its title 147060 "7060-1" one ("boleto_7060-1.txt"). Cases add titles
// 147061-147063 (numbers "7061-P", "7062-P", "7063-A") reached through
// instalments or a cattle settlement, and remove them after.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Anexo = TF_Nota_Entrada_Detalhe_Anexos_Novo;

// The statements in kLimpa and in the cases spell 147060 out again, so changing this constant
// alone would open one note and reset another.
constexpr int kNota = 147060;

// Runs before and after a case and between the rounds of the table-driven one, so a statement must
// be harmless when it finds nothing. The first spares attachments 147060 and 147061 by id and
// removes whatever else hangs on the note, including rows whose key the dialog chose. The title
// range starts at 147061, which leaves title 147060 in place. The last statement reopens the note
// and clears the NF-e id that the settlement rounds set.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 147060 AND id_nota_entrada_anexos NOT IN (147060, 147061)",
    "DELETE FROM kaldo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar BETWEEN 147061 AND 147063",
    "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 147061 AND 147063",
    "DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota BETWEEN 147060 AND 147069",
    "DELETE FROM kaldo_pec.acerto_forma_pagamento WHERE id_acerto_forma_pagamento BETWEEN 147060 AND 147069",
    "DELETE FROM kaldo_pec.acerto_nota_fiscal WHERE id_acerto IN (147060, 147061)",
    "DELETE FROM kaldo_pec.acerto WHERE id_acerto IN (147060, 147061)",
    "UPDATE kaldo_mat.nota_entrada SET situacao = 'A', id_nota_fiscal = NULL WHERE sequencial_nota_entrada = 147060",
};

// Works on company 1470 while the base fixture works on 1360, so the session's company is switched
// on the way in and back on the way out. A case's assertions mostly run inside the script handed
// to Altera, while the detail screen is open.
class AnexosNota : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        CarregaDemo("empresa_1470_historico_equipamento.sql");
        CarregaDemo("empresa_1470_anexos_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
        // Comes after the demo rows are loaded, so a case starts from the same note even when an
        // earlier run stopped before its TearDown.
        for (const char* s : kLimpa) Run(Q(s));
    }
    // Undoes InsertRows with the base last: the rows are reset while the session is still on
    // company 1470, then the permission row goes, then the session returns to 1360, and ListaNotas
    // cleans up from there.
    void TearDown() override {
        for (const char* s : kLimpa) Run(Q(s));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens the note's detail on the attachments tab, runs the script, leaves.
    void Altera(std::function<void(Detalhe&)> script) {
        Mostra();
        // Closed notes too: a case may close the note beforehand.
        form->CkbFechadas->SetChecked(true);
        form->btnLocalizaClick(form);
        // Besides checking that the note is listed, this leaves the cursor on it, and B_Altera
        // opens the current row. On failure ASSERT_TRUE returns from Altera alone; the calling
        // case goes on with whatever follows its Altera call.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), kNota));
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.PageControl1->SetActivePage(d.tabAnexos);
            // The change handler is called by hand, so loading the tab does not depend on
            // SetActivePage raising the event.
            d.PageControl1Change(d.PageControl1);
            script(d);
            // The question on leaving depends on what the script did, so it is expected only when
            // the note's dataset is modified and the screen itself reports changed data. The
            // answer mrNo leaves without saving the note; attachments stored by their own dialog
            // are not affected by it.
            if (form->Q_Nota_Entrada->Modified() && d.DadosAlterados())
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        // The modal script registered above runs during this click, so variables a case captures
        // by reference are filled by the time Altera returns.
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // ORIGEM|NOME_ARQUIVO of the list, in its order.
    static QStringList Linhas(Detalhe& d) {
        QStringList r;
        TDataSet* q = d.Q_NotaEntradaAnexos;
        // Walks the screen's own dataset and so moves its current row, ending on the first one. A
        // case that needs a particular row must locate it after calling this. A line looks like
        // "Nota Entrada|laudo_manutencao.txt".
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(Q("ORIGEM"))->AsString() + u'|' + q->FieldByName(Q("NOME_ARQUIVO"))->AsString();
        q->First();
        return r;
    }
    // NOME_ARQUIVO|DESCRICAO|bytes of a stored attachment of the note; empty without it.
    QString Guardado(int id) {
        // The bytes are decoded as UTF-8, so this suits text attachments. concat_ws skips NULLs: a
        // row with a null description would give two parts instead of three. With no row the
        // result compares equal to QString(), which is how the cases check that nothing was
        // stored.
        return Valor(QStringLiteral("SELECT concat_ws('|', nome_arquivo, descricao, convert_from(arquivo, 'UTF8'))"
                                    " FROM kaldo_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = %1")
                         .arg(id));
    }
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        // The file lives in the case's temporary folder. QFile closes it when this method returns,
        // so the content is complete on disk before the dialog gets the path.
        const QString caminho = pasta.path() + QLatin1Char('/') + nome;
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return caminho;
    }
    // Clicks the "Arquivo" cell of row `linha`; the copy handed to the shell and its bytes.
    std::pair<QString, QByteArray> Abre(Detalhe& d, int linha) {
        // The shell calls are counted before the click so that a copy opened earlier in the same
        // case is not taken for this one. Exactly one new call must appear; otherwise the result
        // is an empty pair and the caller's comparison fails. The row index is zero-based while
        // RecNo counts from 1, hence the RecNo() - 1 in the callers.
        const size_t antes = ui.shellCalls.size();
        EXPECT_TRUE(ui.robot.Run(d.cxGridAnexos, [&] { d.view_Anexos->UserClickCell(linha, d.cxGridAnexosDBTVNOME_ARQUIVO); }).Ok());
        if (ui.shellCalls.size() != antes + 1) return {};
        const QString copia = ui.shellCalls.back().file;
        QFile f(copia);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << copia.toStdString();
        return {copia, f.readAll()};
    }
    // A new fixture object is made for each case, so the folder and its files disappear with it
    // and no file name carries over.
    QTemporaryDir pasta;
};

TEST_F(AnexosNota, AFileAndADescriptionAreRequiredAndRowAndBytesAreStoredTogether) {
    const QString laudo = Arquivo(Q("laudo final.txt"), QByteArray("laudo final"));
    const QString foto = Arquivo(Q("foto.txt"), QByteArray("foto da peça"));
    Altera([&](Detalhe& d) {
        EXPECT_EQ(Linhas(d), (QStringList{Q("Nota Entrada|laudo_manutencao.txt"), Q("Nota Entrada|orcamento_aprovado.txt"),
                                          Q("Título - 7060-1|boleto_7060-1.txt")}));
        int id = 0;
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            EXPECT_EQ(f.Caption(), Q("Detalhes Anexos"));
            EXPECT_EQ(f.ClientWidth(), 602);
            EXPECT_EQ(f.ClientHeight(), 241);
            EXPECT_TRUE(f.edtArquivo->ReadOnly());
            TDataSet* a = f.MainTable;
            EXPECT_EQ(a->FieldByName(Q("TIPO"))->AsString(), Q("N"));
            EXPECT_EQ(a->FieldByName(Q("ORIGEM"))->AsString(), Q("Nota Entrada"));
            EXPECT_EQ(a->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), kNota);
            // The key is already in the row before the first save. Keeping it lets the case ask
            // the database about this very row after the refusals, after the save and after the
            // dialog is gone.
            id = a->FieldByName(Q("ID_NOTA_ENTRADA_ANEXOS"))->AsInteger();
            EXPECT_EQ(a->FieldByName(Q("ID_ANEXO"))->AsInteger(), id);
            // The description is filled first, so the refusal that follows can come only from the
            // missing file.
            a->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Laudo final"));
            ui.ExpectMessage(mtError, Q("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
            // F3 in the file edit runs the file dialog.
            ui.ExpectOpenFile(laudo);
            EXPECT_TRUE(ui.robot.PressKey(f.edtArquivo, VK_F3).Ok());
            EXPECT_EQ(f.arquivoAnexado, laudo);
            EXPECT_EQ(a->FieldByName(Q("NOME_ARQUIVO"))->AsString(), Q("laudo final.txt"));
            // Now the other way round: the file is chosen and the description is empty. After both
            // refusals Guardado(id) must still find nothing.
            a->FieldByName(Q("DESCRICAO"))->Clear();
            ui.ExpectMessage(mtError, Q("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
            EXPECT_EQ(Guardado(id), QString());
            a->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Laudo final"));
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
            // A successful save empties the chosen path. An empty path on a later save means no
            // new file was picked, and the stored bytes then stay as they are.
            EXPECT_TRUE(f.arquivoAnexado.isEmpty());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_AdicionaAnexos).Ok());
        ASSERT_GT(id, 0);
        EXPECT_EQ(Guardado(id), Q("laudo final.txt|Laudo final|laudo final"));
        // The note was saved first and is back in edit.
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        // The list has to contain the new row without the tab being opened again. The Locate also
        // selects it for the double click, the menu item and the delete button used below.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos->Locate(Q("ID_ANEXO"), id));
        EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
        // A description-only change keeps the stored bytes.
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            EXPECT_TRUE(f.arquivoAnexado.isEmpty());
            f.MainTable->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Laudo revisado"));
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
        });
        // The double click, the menu item ModificaAnexo1 and the button lead to the same dialog
        // for the current row; the case goes through the first two of these routes.
        d.view_AnexosDblClick(d.view_Anexos);
        EXPECT_EQ(Guardado(id), Q("laudo final.txt|Laudo revisado|laudo final"));
        // Another file replaces name and bytes.
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            ui.ExpectOpenFile(foto);
            EXPECT_TRUE(ui.robot.Click(f.B_Anexo).Ok());
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.ModificaAnexo1).Ok());
        EXPECT_EQ(Guardado(id), Q("foto.txt|Laudo revisado|foto da peça"));
        // Opening hands the shell a private copy of the stored bytes.
        const int linha = d.Q_NotaEntradaAnexos->RecNo() - 1;
        const auto [copia, bytes] = Abre(d, linha);
        EXPECT_EQ(copia, PrivateTempFolder() + Q("foto.txt"));
        EXPECT_EQ(bytes, QByteArray("foto da peça"));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.B_ExcluiAnexos).Ok());
        EXPECT_EQ(Guardado(id), QString());
        // Back to the note's two files and the title's one, so the deleted row has left the list
        // as well as the table.
        EXPECT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 3);
    });
}

// "Novo" stores the row with its file and starts another, with no file chosen yet.
TEST_F(AnexosNota, NewStoresTheRowAndStartsAnother) {
    const QString primeiro = Arquivo(Q("primeiro.txt"), QByteArray("um"));
    Altera([&](Detalhe& d) {
        int id = 0;
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            ui.ExpectOpenFile(primeiro);
            EXPECT_TRUE(ui.robot.Click(f.B_Anexo).Ok());
            f.MainTable->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Primeiro"));
            id = f.MainTable->FieldByName(Q("ID_NOTA_ENTRADA_ANEXOS"))->AsInteger();
            // One click does two things: it stores the current row with its bytes, checked at once
            // through Guardado, and then opens an insert with a higher key. The dialog stays open
            // throughout, so the stored row is looked up by the key saved beforehand.
            EXPECT_TRUE(ui.robot.Click(f.B_Novo).Ok());
            EXPECT_EQ(Guardado(id), Q("primeiro.txt|Primeiro|um"));
            EXPECT_EQ(f.MainTable->State(), dsInsert);
            EXPECT_GT(f.MainTable->FieldByName(Q("ID_NOTA_ENTRADA_ANEXOS"))->AsInteger(), id);
            EXPECT_TRUE(f.arquivoAnexado.isEmpty());
            // Leaving the new row's defaults unsaved.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.AdicionaAnexo1).Ok());
        // Three rows to begin with plus the stored one make 4. A fifth would mean that the
        // abandoned second row had stayed in the list.
        EXPECT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 4);
    });
}

TEST_F(AnexosNota, AFailingContentWriteRollsTheRowBack) {
    const QString some = Arquivo(Q("some.txt"), QByteArray("x"));
    Altera([&](Detalhe& d) {
        int id = 0;
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            ui.ExpectOpenFile(some);
            EXPECT_TRUE(ui.robot.Click(f.B_Anexo).Ok());
            f.MainTable->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Some antes de gravar"));
            id = f.MainTable->FieldByName(Q("ID_NOTA_ENTRADA_ANEXOS"))->AsInteger();
            // The file vanishes between the choice and the save. The bytes are read when saving,
            // so the dialog still holds a valid-looking path and the failure comes in the middle
            // of B_Grava.
            ASSERT_TRUE(QFile::remove(some));
            ui.ExpectMessageBox(Q("Não foi possível ler o arquivo \"") + some + Q("\": No such file or directory."), QString());
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Failed());
            EXPECT_EQ(Guardado(id), QString());
            // After the failed save the record is still being edited, so the user could pick
            // another file. That is also why leaving asks whether to save.
            EXPECT_EQ(f.MainTable->State(), dsEdit);
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_AdicionaAnexos).Ok());
        // Three places must agree that nothing happened: the table has no row, the list is back to
        // 3, and no cached update is left that a later save could still send.
        EXPECT_EQ(Guardado(id), QString());
        EXPECT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 3);
        EXPECT_FALSE(d.Q_NotaEntradaAnexos->UpdatesPending());
    });
}

// Which titles' files the tab lists, and that they are opened but never changed.
TEST_F(AnexosNota, TitleFilesComeFromTheDirectTitlesTheInstalmentsOrACattleSettlementReadOnly) {
    // Of the three titles only 7062-P carries the note's key. 7061-P and 7063-A belong to no note
    // by themselves and can appear only through the links that a round adds, which shows which
    // path brought them in.
    const char* const kTitulos =
        "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, valor,"
        " sequencial_nota_entrada) VALUES (147061, 1470, 147001, '7061-P', 100, NULL), (147062, 1470, 147001, '7062-P', 100, 147060),"
        " (147063, 1470, 147001, '7063-A', 100, NULL);"
        "INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)"
        " VALUES (147061, 147061, 'parcela', 'parcela.txt', 'P1'), (147062, 147062, 'direto', 'direto.txt', 'D2'),"
        " (147063, 147063, 'acerto', 'acerto.txt', 'A3')";
    // The expected titles must be written in ascending order, because the found ones are sorted
    // before the comparison. In the settlement round 7062-P is both a direct title and one that
    // settlement 147060 pays, and it must appear once. 7061-P is paid by settlement 147061, whose
    // NF-e id 147060 equals the note's key but not its NF-e id 147990, so it stays out.
    const struct Caso {
        const char* nome;
        const char* sql;
        QStringList titulos;   // ORIGEM|NOME_ARQUIVO of the title rows
    } casos[] = {
        {"direct titles only", "", {Q("Título - 7060-1|boleto_7060-1.txt"), Q("Título - 7062-P|direto.txt")}},
        // With instalments the note's own titles give way to the instalments' ones.
        {"instalments",
         "INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)"
         " VALUES (147060, 147061, 100, 0, 147060)",
         {Q("Título - 7061-P|parcela.txt")}},
        // A title a settlement pays is listed through the settlement only. The settlement names the
        // note by its NF-e id (147990); another one, 147061, names an NF-e whose id is the note's key.
        {"cattle settlement",
         "UPDATE kaldo_mat.nota_entrada SET id_nota_fiscal = 147990 WHERE sequencial_nota_entrada = 147060;"
         "INSERT INTO kaldo_pec.acerto (id_acerto, situacao) VALUES (147060, 'F'), (147061, 'F');"
         "INSERT INTO kaldo_pec.acerto_nota_fiscal (id_acerto, id_nota_fiscal) VALUES (147060, 147990), (147061, 147060);"
         "INSERT INTO kaldo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) VALUES"
         " (147060, 147060, 147063), (147061, 147060, 147062), (147062, 147061, 147061)",
         {Q("Título - 7060-1|boleto_7060-1.txt"), Q("Título - 7062-P|direto.txt"), Q("Título - 7063-A|acerto.txt")}},
        // A title reached through an instalment and through a settlement is listed once.
        {"instalment and settlement",
         "INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)"
         " VALUES (147060, 147063, 100, 0, 147060);"
         "UPDATE kaldo_mat.nota_entrada SET id_nota_fiscal = 147990 WHERE sequencial_nota_entrada = 147060;"
         "INSERT INTO kaldo_pec.acerto (id_acerto, situacao) VALUES (147060, 'F');"
         "INSERT INTO kaldo_pec.acerto_nota_fiscal (id_acerto, id_nota_fiscal) VALUES (147060, 147990);"
         "INSERT INTO kaldo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) VALUES"
         " (147060, 147060, 147063)",
         {Q("Título - 7063-A|acerto.txt")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Two of the rounds insert instalment 147060 and two insert settlement 147060, so the
        // previous round's rows must go first.
        for (const char* s : kLimpa) Run(Q(s));
        // Statements are cut at semicolons, so no text inside them may contain one. The first
        // round's empty script yields no statement because empty parts are skipped.
        for (const char* sql : {kTitulos, c.sql})
            for (const QString& s : Q(sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Altera([&](Detalhe& d) {
            const QStringList nota{Q("Nota Entrada|laudo_manutencao.txt"), Q("Nota Entrada|orcamento_aprovado.txt")};
            // The note's own two files come first and in a fixed order, which is checked below.
            // The titles follow, and their order among themselves is left open by sorting them.
            QStringList titulos = Linhas(d).mid(2);
            titulos.sort();
            EXPECT_EQ(Linhas(d).mid(0, 2), nota);
            EXPECT_EQ(titulos, c.titulos);
            TDataSet* q = d.Q_NotaEntradaAnexos;
            for (int linha = 0; linha < q->RecordCount(); ++linha) {
                // RecNo counts from 1. Moving the current row is what updates the buttons, so they
                // are read after the move.
                q->SetRecNo(linha + 1);
                const bool daNota = q->FieldByName(Q("TIPO"))->AsString() == QLatin1String("N");
                EXPECT_EQ(d.B_ModificaAnexos->Enabled(), daNota) << linha;
                EXPECT_EQ(d.B_ExcluiAnexos->Enabled(), daNota) << linha;
                EXPECT_TRUE(d.B_AdicionaAnexos->Enabled());
                // Comparing the two booleans for inequality demands that exactly one holds: a note
                // row has this key, a title row has it null and is identified by ID_ANEXO alone.
                EXPECT_TRUE(q->FieldByName(Q("ID_NOTA_ENTRADA_ANEXOS"))->IsNull() != daNota) << linha;
                if (daNota) continue;
                // A title's file opens with its stored bytes; its row cannot be changed.
                const QString id = q->FieldByName(Q("ID_ANEXO"))->AsString();
                const auto [copia, bytes] = Abre(d, linha);
                EXPECT_EQ(copia, PrivateTempFolder() + q->FieldByName(Q("NOME_ARQUIVO"))->AsString());
                EXPECT_EQ(QString::fromUtf8(bytes),
                          Valor(Q("SELECT convert_from(arquivo, 'UTF8') FROM kaldo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = ") + id));
                // No dialog or question is announced before these two calls, because on a title
                // row both must do nothing.
                d.view_AnexosDblClick(d.view_Anexos);
                EXPECT_TRUE(ui.robot.Click(d.ExcluiAnexo1).Ok());
            }
        });
    }
}

TEST_F(AnexosNota, AClosedNotesScrollEnablesNothing) {
    // The note is closed directly in the table before the screen opens; the list still finds it
    // because Altera ticks the closed notes.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 147060"));
    Altera([&](Detalhe& d) {
        TDataSet* q = d.Q_NotaEntradaAnexos;
        ASSERT_EQ(q->RecordCount(), 3);
        // Visits all three rows, since on an open note the move to another row switches the
        // buttons. Here even the note's own two rows must leave them disabled.
        for (q->First(); !q->Eof(); q->Next()) {
            EXPECT_FALSE(d.B_AdicionaAnexos->Enabled());
            EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
            EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
        }
        // The files still open.
        EXPECT_EQ(Abre(d, 0).second, QByteArray("Laudo técnico\nTroca do motor de arranque e revisão do sistema hidráulico.\n"));
        // The handlers are called directly, past the disabled buttons, so they have to refuse by
        // themselves. The count of 2 after the screen is closed confirms that no row was deleted.
        d.B_ModificaAnexosClick(d.B_ModificaAnexos);
        d.B_ExcluiAnexosClick(d.B_ExcluiAnexos);
    });
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 147060")), Q("2"));
}

// A stored name is outside input: only its last part, without leading dots, names the copy.
TEST_F(AnexosNota, AStoredNameWithFoldersOpensUnderItsBaseNameInThePrivateFolder) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)"
          " VALUES (147069, 147060, 'de fora', '../x.pdf', 'PDF')"));
    // This is where the copy would land if the stored name were simply appended to the private
    // folder: one level above it. Any leftover there is removed first, so the final check speaks
    // about this run.
    const QString fora = QDir::cleanPath(PrivateTempFolder() + Q("../x.pdf"));
    QFile::remove(fora);
    Altera([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_NotaEntradaAnexos->Locate(Q("ID_ANEXO"), 147069));
        const auto [copia, bytes] = Abre(d, d.Q_NotaEntradaAnexos->RecNo() - 1);
        EXPECT_EQ(copia, PrivateTempFolder() + Q("x.pdf"));
        EXPECT_EQ(bytes, QByteArray("PDF"));
    });
    EXPECT_FALSE(QFile::exists(fora));
}

// A row deleted elsewhere after the list was read: the click reports it and
// hands nothing to the shell.
TEST_F(AnexosNota, AnAttachmentDeletedMeanwhileReportsAnError) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)"
          " VALUES (147068, 147060, 'sumido', 'sumido.txt', 'S')"));
    Altera([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_NotaEntradaAnexos->Locate(Q("ID_ANEXO"), 147068));
        const int linha = d.Q_NotaEntradaAnexos->RecNo() - 1;
        // Deleted behind the open screen, so the list still shows the row and the click has to
        // notice when it reads the bytes. Abre is not used here because it expects the click to
        // succeed.
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = 147068"));
        const size_t antes = ui.shellCalls.size();
        ui.ExpectMessageBox(Q("Anexo não encontrado."), QString());
        EXPECT_TRUE(ui.robot.Run(d.cxGridAnexos, [&] { d.view_Anexos->UserClickCell(linha, d.cxGridAnexosDBTVNOME_ARQUIVO); }).Failed());
        EXPECT_EQ(ui.shellCalls.size(), antes);
    });
}

// The tab's list and the statements that store its rows are the detail screen's.
TEST_F(AnexosNota, TheTabsStatementsCarryTheDetailScreensProgramNumber) {
    Altera([&](Detalhe& d) {
        // The marker is an SQL comment inside the statement text, so it has no effect on the
        // result and only a look at the text can check it.
        const QString marca = Q("/*PRG #1754*/");
        EXPECT_TRUE(d.Q_NotaEntradaAnexos->SQL().Text().contains(marca));
        EXPECT_TRUE(d.UPD_NotaEntradaAnexos->InsertSQL().Text().contains(marca));
        EXPECT_TRUE(d.UPD_NotaEntradaAnexos->ModifySQL().Text().contains(marca));
        EXPECT_TRUE(d.UPD_NotaEntradaAnexos->DeleteSQL().Text().contains(marca));
        EXPECT_FALSE(d.Q_NotaEntradaAnexos->SQL().Text().contains(Q("PRG #6021")));
    });
}

TEST_F(AnexosNota, ScreenshotOfTheNotesAndItsTitlesFiles) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    // Skipping happens before the screen is opened, so an ordinary run pays just for the fixture.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-anexos)";
    QDir().mkpath(dir);
    Altera([&](Detalhe& d) {
        // State and size are set explicitly so that the picture does not depend on how the window
        // would otherwise open.
        d.SetWindowState(wsNormal);
        d.SetClientWidth(1180);
        d.SetClientHeight(720);
        EXPECT_TRUE(d.Widget()->grab().toImage().save(dir + Q("/nota_entrada_anexos.png")));
        ui.ExpectModal<Anexo>([&](Anexo& f) {
            EXPECT_TRUE(f.Widget()->grab().toImage().save(dir + Q("/nota_entrada_anexos_dialogo.png")));
            EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
        });
        d.B_ModificaAnexosClick(d.B_ModificaAnexos);
    });
}

} // namespace
