// The notification screen as the receivable-title detail shows it: sender,
// recipients and their addresses, templates, attachments and the send.
#include "integrations/U_Notify.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/cxGrid.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;

namespace {

// Drives the notification screen the way a user does and checks both the form and the rows it
// leaves in the database. InsertRows lays down entities, addresses, templates and a default
// sender; Prepara then plays the caller, handing over bare entity pointers that the fixture keeps
// alive. Expected dialogs and messages are queued before the click that brings them up, because a
// modal dialog runs to its end inside that click. Grade reads the recipient grid back and Valor
// reads the tables, so a test can follow one address from the seed rows through the grid to the
// stored notification.
class NotifyTela : public kaldo::test::ScreenTest<TF_Notify> {
protected:
    // The seed rows are chosen so that each rule has a telling case. Entity 50001 has two FI
    // addresses, one CP and one PE; 50002 has only a CP address, 50003 has none, and 50009 stands
    // for the logged-in user. Process 1 has a default sender and two templates, process 2 has one
    // template and no sender row.
    void InsertRows() override {
        for (const char* t : {"kaldo.notificacao", "kaldo.notificacao_anexo", "kaldo_ven.entidade_email",
                              "kaldo.auto_texto", "kaldo.processo_notificacao"})
            Run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 50001 AND 50009");
        Run("DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)");
        Insert("kaldo_ven.entidade", {{"id_entidade", 50001}, {"codigo_entidade", 5001}, {"nome", "Frigorífico Alfa"}});
        Insert("kaldo_ven.entidade", {{"id_entidade", 50002}, {"codigo_entidade", 5002}, {"nome", "Casa Beta"}});
        Insert("kaldo_ven.entidade", {{"id_entidade", 50003}, {"codigo_entidade", 5003}, {"nome", "Gama Sem Email"}});
        Insert("kaldo_ven.entidade", {{"id_entidade", 50009}, {"codigo_entidade", 5009}, {"nome", "Usuário"}});
        const struct {
            int id, entidade;
            const char *email, *tipo;
        } emails[] = {{1, 50001, "fin1@alfa.com.br", "FI"}, {2, 50001, "compras@alfa.com.br", "CP"},
                      {3, 50001, "fin2@alfa.com.br", "FI"}, {4, 50001, "dono@alfa.com.br", "PE"},
                      {5, 50002, "cp@beta.com.br", "CP"},   {6, 50009, "eu@kaldo.com.br", "PE"},
                      {7, 50009, "eu2@kaldo.com.br", "FI"}};
        for (const auto& e : emails)
            Insert("kaldo_ven.entidade_email", {{"id_entidade_email", e.id},
                                                {"id_entidade", e.entidade},
                                                {"email", e.email},
                                                {"tipo_mail", e.tipo}});
        // The employee row is found by the database user name in upper case and leads to entity
        // 50009, whose first address becomes the sender when the process has no default.
        Run("INSERT INTO kaldo_rh.funcionario (username, id_entidade) VALUES (upper(session_user), 50009)");
        Insert("kaldo.processo_notificacao", {{"id_processo_notificacao", 1}, {"remetente_default", "cobranca@kaldo.com.br"}});
        Insert("kaldo.auto_texto", {{"id_auto_texto", 11}, {"id_processo_notificacao", 1}, {"assunto", "Boleto"},
                                    {"mensagem", "Segue o boleto."}});
        Insert("kaldo.auto_texto", {{"id_auto_texto", 12}, {"id_processo_notificacao", 1}, {"assunto", "Lembrete"},
                                    {"mensagem", "Vence amanhã."}});
        Insert("kaldo.auto_texto", {{"id_auto_texto", 21}, {"id_processo_notificacao", 2}, {"assunto", "Outro"},
                                    {"mensagem", "Outro processo."}});
    }

    // The caller's side: one entity per key, then the screen prepared.
    void Prepara(double processo, std::initializer_list<int> chaves, bool anexos = true, bool mostra = true) {
        // lista keeps bare pointers, so e.get() is taken before the unique_ptr moves into
        // entidades, which holds the objects until the test is over.
        for (int c : chaves) {
            auto e = std::make_unique<TEntidade>();
            e->idEntidade = c;
            // Added empty; the send replaces it with the attachment names of this recipient.
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            lista.emplace_back(QString::number(c), e.get());
            entidades.push_back(std::move(e));
        }
        form->gerenciarNotificacoes(processo, QStringLiteral("KALDO_VEN.ENTIDADE"), lista, 1, anexos);
        // Pass mostra as false to add attachments between the preparation and the first showing,
        // as a calling screen may do.
        if (mostra) form->Show();
    }
    // The defaulted comparison lets EXPECT_EQ compare a whole grid with a list of expected rows.
    struct Linha {
        int selecionado;
        QString codigo, email;
        bool operator==(const Linha&) const = default;
    };
    // Walks the data set that the form itself uses and leaves it on the first row. A test that
    // needs another current row must therefore set it again after calling this.
    std::vector<Linha> Grade() {
        std::vector<Linha> r;
        TMemTable* m = form->mtDestinatario;
        for (m->First(); !m->Eof(); m->Next())
            r.push_back({static_cast<int>(m->FieldByName("SELECIONADO")->AsInteger()),
                         m->FieldByName("CODIGO_CLIENTE")->AsString(), m->FieldByName("EMAIL")->AsString()});
        m->First();
        return r;
    }
    // linha counts from 0 and the record number from 1, so Email(1, ...) edits the second
    // recipient. The given text replaces the whole address field; it is not appended.
    void Email(int linha, const QString& texto) {
        form->mtDestinatario->SetRecNo(linha + 1);
        form->mtDestinatario->Edit();
        form->mtDestinatario->FieldByName("EMAIL")->SetAsString(texto);
        form->mtDestinatario->Post();
    }
    // The subject is typed through the robot, while the message is added as a new line below
    // whatever the memo already holds.
    void Texto(const QString& assunto, const QString& mensagem) {
        EXPECT_TRUE(ui.robot.Type(form->edtAssunto, assunto).Ok());
        form->meMensagens->Lines()->Add(mensagem);
    }
    // The subfolder makes it possible to have two files of the same name, which the duplicate
    // check needs.
    QString Arquivo(const QString& pasta, const QString& nome, int tamanho = 10) {
        QDir().mkpath(dir.filePath(pasta));
        QFile f(dir.filePath(pasta + "/" + nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tamanho, 'x'));
        return f.fileName();
    }
    // Fills the fields a caller would supply. The recipient is not among them: it goes to
    // adicionarAnexo as a separate argument, 0 for everyone.
    TAnexo Anexo(const QString& caminho) {
        TAnexo a;
        a.nomeArquivo = QFileInfo(caminho).fileName();
        a.caminhoArquivo = caminho;
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        return a;
    }
    // Returns the first field of the first row, so the tests pass aggregates, which yield exactly
    // one row.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.Open();
        return q.Fields()[0]->AsString();
    }
    // Moves the search to the row whose first column reads `valor`.
    static bool Vai(TQuery* q, const QString& valor) {
        // On success the cursor stays on the row found, which is the one B_OK then takes. On
        // failure it is at the end, hence the ASSERT_TRUE around the calls.
        for (q->First(); !q->Eof(); q->Next())
            if (q->Fields()[0]->AsString() == valor) return true;
        return false;
    }

    // Owner of the entities that lista points to; emptying it while the form still uses the list
    // would leave dangling pointers.
    std::vector<std::unique_ptr<TEntidade>> entidades;
    TListaEntidades lista;
    QTemporaryDir dir;
};

TEST(NotifyEmail, TheAddressRule) {
    const struct {
        const char* email;
        bool valido;
    } casos[] = {
        {"a@b.com", false},     {"ab@c.com", true},        {"a@b@c.com", false},   {"abcd@efgh", false},
        {".ab@c.com", false},   {"ab@c.com.", false},      {"@abc.com", false},    {"abc.com@", false},
        {"ab.@c.com", false},   {"ab@.c.com", false},      {"a b@c d.com", true},  {"a~b^c@d.com", true},
        {"a\xcb\x9c" "b@c.com", false},                    {"a\xcb\x86" "b@c.com", false},
    };
    for (const auto& c : casos) EXPECT_EQ(TF_Notify::validarEmail(QString::fromUtf8(c.email)), c.valido) << c.email;
    const QString proibidos = QString::fromUtf8("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    // Guards the literal itself: if the source were read in another encoding, the loop below would
    // try the wrong characters. The count includes the asterisk twice.
    ASSERT_EQ(proibidos.size(), 62);
    for (QChar c : proibidos)
        EXPECT_FALSE(TF_Notify::validarEmail(QStringLiteral("ab") + c + QStringLiteral("@cd.com"))) << QString(c).toStdString();
}

TEST_F(NotifyTela, TheListChecksInOrderWithKeyAndName) {
    TNotificacoes n;
    n.chave = 50001;
    n.nome = QStringLiteral("Frigorífico Alfa");
    // The list holds a pointer to n, so changing n in the loop changes what the next call
    // validates.
    const TListaNotificacoes l{{"50001", &n}};
    // Each case fills in one more field than the one before, so the warning names the first check
    // that still fails: message, sender, subject, missing address, bad address. A message of one
    // space counts as empty. In the fifth case the address itself is acceptable, and it is the
    // empty piece after the semicolon that is refused.
    const struct {
        const char *mensagem, *remetente, *assunto, *destinatario, *aviso;
    } casos[] = {
        {" ", "", "", "", "É Necessário Informar uma Mensagem para a Entidade: "},
        {"m", "", "", "", "É Necessário Informar o Remetente para a Entidade: "},
        {"m", "r@k.com", "", "", "É Necessário Informar o Assunto para a Entidade: "},
        {"m", "r@k.com", "s", "", "É Necessário informar o Email para a Entidade: "},
        {"m", "r@k.com", "s", "a@b.com.br;", "Email Inválido para a Entidade: "},
        {"m", "r@k.com", "s", "a@b.com.br;x@y", "Email Inválido para a Entidade: "},
    };
    for (const auto& c : casos) {
        n.mensagem = QString::fromUtf8(c.mensagem);
        n.remetente = QString::fromUtf8(c.remetente);
        n.assunto = QString::fromUtf8(c.assunto);
        n.destinatario = QString::fromUtf8(c.destinatario);
        ui.ExpectMessage(mtWarning, QString::fromUtf8(c.aviso) + "50001 - Frigorífico Alfa!");
        EXPECT_FALSE(form->validarListaDeEmail(l)) << c.aviso;
    }
    // "a@b.com" has 7 characters: the length rule refuses it, so the pair is one character longer each.
    n.destinatario = QStringLiteral("ab@c.com; cd@e.com");
    EXPECT_TRUE(form->validarListaDeEmail(l));
}

TEST_F(NotifyTela, TheGridHoldsTheProcesssAddressTypeAndASelectedRowPerEntity) {
    Prepara(1, {50001, 50002, 50003});
    // Process 1 takes the FI addresses and joins them with semicolons. An entity without one still
    // gets a ticked row with a blank address, so the user can fill it in; 50002 is blank here
    // because its only address is of type CP.
    EXPECT_EQ(Grade(), (std::vector<Linha>{{1, "5001", "fin1@alfa.com.br;fin2@alfa.com.br"}, {1, "5002", ""}, {1, "5003", ""}}));
    EXPECT_EQ(form->cmbRemetente->Text(), "cobranca@kaldo.com.br");
    EXPECT_TRUE(form->pnlAnexo->Visible());
    EXPECT_EQ(form->meMensagens->Height(), 248);
}

TEST_F(NotifyTela, ProcessTwoTakesPurchaseAddressesAnotherNoneAndTheUsersFirstAddressAsSender) {
    Prepara(2, {50001, 50002}, false);
    // The same entities now show their CP addresses, one each.
    EXPECT_EQ(Grade(), (std::vector<Linha>{{1, "5001", "compras@alfa.com.br"}, {1, "5002", "cp@beta.com.br"}}));
    EXPECT_EQ(form->cmbRemetente->Text(), "eu@kaldo.com.br");   // no row for process 2
    EXPECT_FALSE(form->pnlAnexo->Visible());
    // With the attachment panel hidden the message box gains 130 pixels, from 248 to 378.
    EXPECT_EQ(form->meMensagens->Height(), 378);
    // The form is prepared a second time with the same list, so its data set is closed in between.
    form->mtDestinatario->Close();
    form->gerenciarNotificacoes(7, "KALDO_VEN.ENTIDADE", lista, 1, true);
    // Process 7 selects no address type at all, yet the rows still appear.
    EXPECT_EQ(Grade(), (std::vector<Linha>{{1, "5001", ""}, {1, "5002", ""}}));
}

TEST_F(NotifyTela, TheAddressSearchLeavesOutTheProcesssTypeAndAppends) {
    Prepara(1, {50001, 50003});
    // The handler has to be queued before the click, which does not return until the dialog is
    // closed.
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        QStringList vistos;
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next()) vistos << f.Query->Fields()[0]->AsString() + "/" + f.Query->Fields()[1]->AsString();
        // Sorted here because the order of the search result is not part of what is tested.
        vistos.sort();
        // The two FI addresses are missing from the search, since process 1 has already put them
        // in the grid.
        EXPECT_EQ(vistos, (QStringList{"compras@alfa.com.br/Compras", "dono@alfa.com.br/Pessoal"}));
        ASSERT_TRUE(Vai(f.Query, "dono@alfa.com.br"));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->btnEmailDestinatario).Ok());
    EXPECT_EQ(Grade()[0].email, "fin1@alfa.com.br;fin2@alfa.com.br;dono@alfa.com.br");

    // Grade has just moved the cursor back to the first row, and the search works for the current
    // one.
    form->mtDestinatario->SetRecNo(2);   // blank address: the choice alone
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        EXPECT_TRUE(f.Query->IsEmpty());
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->btnEmailDestinatario).Ok());
    // Cancelling leaves the blank address as it was.
    EXPECT_EQ(Grade()[1].email, "");
}

TEST_F(NotifyTela, TwoTemplatesInTurnKeepTheSecondSubjectAndBothMessages) {
    Prepara(1, {50001});
    // Two handlers are queued and used up in order, one for each click. codigo is captured by
    // value because the loop is over before either of them runs.
    for (const char* codigo : {"11", "12"})
        ui.ExpectModal<TF_PesquisaGlobal2>([&, codigo](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(f.Query->RecordCount(), 2);   // process 1's templates only
            ASSERT_TRUE(Vai(f.Query, codigo));
            EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
        });
    EXPECT_TRUE(ui.robot.Click(form->btnLocalizarAssunto).Ok());
    EXPECT_TRUE(ui.robot.Click(form->btnLocalizarAssunto).Ok());
    // The second template replaces the subject, but its message is added below the first, so
    // nothing already written is lost.
    EXPECT_EQ(form->edtAssunto->Text(), "Lembrete");
    EXPECT_EQ(form->meMensagens->Lines()->ToStringList(), (QStringList{"Segue o boleto.", "Vence amanhã."}));
}

TEST_F(NotifyTela, SelectionButtons) {
    Prepara(1, {50001, 50002, 50003});
    // Unticking the middle row gives 1, 0, 1, a mixed start that tells inverting apart from
    // setting all or clearing all: it must become 0, 1, 0.
    form->mtDestinatario->SetRecNo(2);
    form->mtDestinatario->Edit();
    form->mtDestinatario->FieldByName("SELECIONADO")->SetAsInteger(0);
    form->mtDestinatario->Post();
    auto sel = [&] {
        std::vector<int> r;
        for (const auto& l : Grade()) r.push_back(l.selecionado);
        return r;
    };
    EXPECT_TRUE(ui.robot.Click(form->b_InverterSelecao).Ok());
    EXPECT_EQ(sel(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(ui.robot.Click(form->b_SelecionarTodos).Ok());
    EXPECT_EQ(sel(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(ui.robot.Click(form->b_DesmarcarTodos).Ok());
    EXPECT_EQ(sel(), (std::vector<int>{0, 0, 0}));
}

TEST_F(NotifyTela, AttachmentsSameNameRefusedOnePerEntityListedRemovedAndOpened) {
    // The screen stays hidden at first, so the attachments below arrive before it has been shown.
    Prepara(1, {50001, 50002}, true, false);
    const QString a = Arquivo("um", "Boleto.pdf", 1025);
    EXPECT_TRUE(form->adicionarAnexo(Anexo(a), 0));
    ui.ExpectMessage(mtWarning, "ATENÇÃO: O Arquivo \" Boleto.pdf\" já foi anexado. Por favor verifique.");
    // The check goes by file name and not by path, so a different file from another folder is
    // refused; the next case shows that letter case does not matter either.
    EXPECT_FALSE(form->adicionarAnexo(Anexo(Arquivo("dois", "Boleto.pdf")), 0));
    ui.ExpectMessage(mtWarning, "ATENÇÃO: O Arquivo \" BOLETO.PDF\" já foi anexado. Por favor verifique.");
    EXPECT_FALSE(form->adicionarAnexo(Anexo(Arquivo("dois", "BOLETO.PDF")), 0));
    // Meant for 50001 alone, whereas the file given with 0 goes to both recipients.
    EXPECT_TRUE(form->adicionarAnexo(Anexo(Arquivo("um", "so_alfa.txt")), 50001));
    const QString c = Arquivo("tres", "extra.txt");
    form->Show();
    ASSERT_EQ(form->lvAnexos->Count(), 2);
    // Supplies the answer to the file dialog that the attach button opens.
    ui.ExpectOpenFile(c);
    EXPECT_TRUE(ui.robot.Click(form->btnAnexarArquivo).Ok());
    ASSERT_EQ(form->lvAnexos->Count(), 3);   // the two given before showing, then the chosen one
    EXPECT_EQ(form->lvAnexos->Item(0)->Caption, "Boleto.pdf");
    EXPECT_EQ(form->lvAnexos->Item(0)->SubItems, QStringList{"1 Kb"});
    EXPECT_EQ(form->lvAnexos->Item(2)->Caption, "extra.txt");

    // The double click opens the file through the shell, so the temporary folder has to be allowed
    // first.
    AllowShellFolder(dir.path());
    EXPECT_TRUE(ui.robot.Select(form->lvAnexos, 0).Ok());
    EXPECT_TRUE(ui.robot.DblClick(form->lvAnexos).Ok());
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, "open");
    EXPECT_EQ(ui.shellCalls[0].file, a);
    EXPECT_TRUE(ui.robot.Select(form->lvAnexos, 2).Ok());
    EXPECT_TRUE(ui.robot.Click(form->btnRemoverAnexo).Ok());
    EXPECT_EQ(form->lvAnexos->Count(), 2);
    // The visible list and the list used for sending must shrink together, or a removed file would
    // still go out.
    ASSERT_EQ(form->listaAnexos->size(), 2u);

    // 50002 has no FI address, and one recipient without an address stops the whole send.
    Email(1, "cp@beta.com.br");
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        ASSERT_TRUE(Vai(f.Query, "11"));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->btnLocalizarAssunto).Ok());
    form->meMensagens->Lines()->Add("Anexos: <LISTA_ANEXO>");
    // Saves a picture only when the variable names a folder. Pending events are handled first so
    // that the picture shows the current state.
    if (const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !pasta.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(pasta).filePath("notificacao.png")));
    }
    ui.ExpectConfirm("Deseja Enviar as Notificações?", mrYes);
    ui.ExpectMessage(mtInformation, "Notificações Geradas com Sucesso!");
    EXPECT_TRUE(ui.robot.Click(form->btnEnviar).Ok());
    // The tag is resolved per recipient: 50001 lists the common file and its own, 50002 just the
    // common one.
    EXPECT_EQ(Valor("SELECT string_agg(chave || ':' || mensagem, '|' ORDER BY chave) FROM kaldo.notificacao"),
              "50001:Segue o boleto.\r\nAnexos: Boleto.pdf; so_alfa.txt\r\n|50002:Segue o boleto.\r\nAnexos: Boleto.pdf\r\n");   // the memo's lines end in CR LF
    // Three rows for two files: Boleto.pdf is stored once for each of the two notifications,
    // so_alfa.txt once.
    EXPECT_EQ(Valor("SELECT string_agg(nome_arquivo, ',' ORDER BY nome_arquivo) FROM kaldo.notificacao_anexo"),
              "Boleto.pdf,Boleto.pdf,so_alfa.txt");
}

TEST_F(NotifyTela, NoDoesNothingAndNoSelectionKeepsTheScreen) {
    Prepara(1, {50001});
    form->Show();
    // No message is queued after this answer, so refusing must end the action without a word.
    ui.ExpectConfirm("Deseja Enviar as Notificações?", mrNo);
    EXPECT_TRUE(ui.robot.Click(form->btnEnviar).Ok());
    EXPECT_TRUE(ui.robot.Click(form->b_DesmarcarTodos).Ok());
    ui.ExpectConfirm("Deseja Enviar as Notificações?", mrYes);
    ui.ExpectMessage(mtWarning, "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
    EXPECT_TRUE(ui.robot.Click(form->btnEnviar).Ok());
    // Having no recipient ticked can be put right on the screen, so it stays open, unlike after a
    // failed validation.
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.notificacao"), "0");
}

TEST_F(NotifyTela, AFailedValidationWritesNothingAndCloses) {
    // 50003 has no address and is meant to fail. The whole list is validated before anything is
    // written, so 50001 gets no notification either although its own data is complete.
    Prepara(1, {50001, 50003});
    form->Show();
    Texto("Assunto", "Mensagem");
    Email(0, "Novo@Alfa.com.br");
    ui.ExpectConfirm("Deseja Enviar as Notificações?", mrYes);
    ui.ExpectMessage(mtWarning, "É Necessário informar o Email para a Entidade: 50003 - Gama Sem Email!");
    EXPECT_TRUE(ui.robot.Click(form->btnEnviar).Ok());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.notificacao"), "0");
    // The typed address is not stored either. Comparing in lower case rules out both spellings.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.entidade_email WHERE lower(email) = 'novo@alfa.com.br'"), "0");
}

TEST_F(NotifyTela, ATypedAddressIsStoredLowerCaseEvenWhenTheNotificationFails) {
    Prepara(2, {50001, 50002});
    form->Show();
    Texto("Pedido", "Mensagem");
    // One known address and one new one in capitals, parted by a semicolon and a line break. The
    // break must not end up in the stored address.
    Email(0, "compras@alfa.com.br;\r\nNovo@Alfa.com.br");
    // Refuses 50001 alone, so the test can see that 50002 is still processed.
    Run("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.chave = '50001' THEN RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END $$");
    Run("CREATE TRIGGER recusa BEFORE INSERT ON kaldo.notificacao FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    ui.ExpectConfirm("Deseja Enviar as Notificações?", mrYes);
    ui.ExpectMessage(mtError, "Erro ao gerar Notificação. Erro: recusada");   // no success message after it
    EXPECT_TRUE(ui.robot.Click(form->btnEnviar).Ok());
    // Dropped before the checks, since the trigger is on the real table and would otherwise act on
    // later tests.
    Run("DROP TRIGGER recusa ON kaldo.notificacao");
    EXPECT_FALSE(form->Visible());
    // The known address is not stored twice. The new one gets type CP, the type process 2 works
    // with, and it stays although the notification for that entity was refused.
    EXPECT_EQ(Valor("SELECT string_agg(email || '/' || tipo_mail, ',') FROM kaldo_ven.entidade_email "
                    "WHERE id_entidade = 50001 AND tipo_mail = 'CP'"),
              "compras@alfa.com.br/CP,novo@alfa.com.br/CP");
    // The recipient after the refused one still gets its row, with the user's first address as
    // sender because process 2 has no default.
    EXPECT_EQ(Valor("SELECT string_agg(chave || ' ' || remetente || ' ' || destinatario, ',') FROM kaldo.notificacao"),
              "50002 eu@kaldo.com.br cp@beta.com.br");
}

} // namespace
