// CT-e cancellation, e-mail re-send and XML export from the CTe tab against
// the fake document server, and the database's cancellation of a CT-e's
// receivable titles (cancelled, denied, consulted cancelled).
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "tests/edoc/EdocFixture.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Runs the form's cancel, re-send, export and resolve handlers behind scripted dialogs, then
// compares the database rows, what the fake server recorded and the progress log. CTe() seeds each
// document twice, as database rows and as a key known to the fake company, both under the same
// ChaveCTe. Abre then lists the ids for the tab's query, reopens it, loads the server settings and
// sets the ticks. Messages are queued on ui before the handler runs, and ui.Done() is checked
// after it. List and form outlive a single Abre call, so tests that loop over cases reset both
// themselves.
std::string ChaveCTe(int numero) {
    char b[64];
    // The result has 44 digits: a fixed 25-digit head, the number on nine places, a 1, the number
    // on eight places and its last digit. For 37201 the tail is 000037201 1 00037201 1. That last
    // digit is numero % 10 and not a computed check digit, so nothing here may depend on a valid
    // one.
    std::snprintf(b, sizeof b, "3526121122233300018157001%09d1%08d%d", numero, numero, numero % 10);
    return b;
}

const QString kJustificativa = QStringLiteral("Frete contratado em duplicidade");

class CancelaCTe : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // Each test starts from empty tables, which lets the tests assert exact values for ids
        // they choose themselves. CASCADE also empties tables that reference these, so rows
        // another fixture left there cannot block the truncate.
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.cte_titulo_receber, kaldo_fis.categoria_cte, kaldo_fin.titulo_receber, "
             "kaldo_fin.recebimento_titulo, kaldo_fin.tipo_baixa, kaldo_ven.entidade, kaldo_ven.entidade_email, "
             "kaldo_fis.mdfe, kaldo_fis.mdfe_documento, kaldo_mat.estado CASCADE");
        // The offset stored here comes back in the cancellation line the server records, where the
        // first test expects -03:00.
        Exec("INSERT INTO kaldo_mat.estado (uf, nome, fuso_horario) VALUES ('SP', 'São Paulo', '-03:00')");
        // The two kinds must stay distinct. Kind 9 is what a cancellation writes into a title and
        // does not count as money received, while kind 1 stands for a real receipt and blocks the
        // cancellation.
        Exec("INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
             "(1, 'BANCO', 'B', 1), (9, 'CANCELAMENTO', 'N', 1)");
        // One entity per role, so a wrong role shows up as a wrong name or address. The issuer's
        // CNPJ is stored with punctuation on purpose: the requests are expected to carry the bare
        // digits 11222333000181.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj) VALUES "
             "(37000, 'Transportes Um', '11.222.333/0001-81'), (37001, 'Remetente SA', NULL), (37005, 'Expedidor Ltda', NULL), "
             "(37006, 'Recebedor Ltda', NULL), (37002, 'Destino Ltda', NULL), (37003, 'Tomador Ltda', NULL)");
        // Of these addresses the FA ones are expected to be used. 37006 has two of them plus a CO
        // address that must stay out, and the taker 37003 has none, which gives the case without
        // any e-mail.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES "
             "(37001, 'cte@remetente.com.br', 'FA', 1), (37005, 'fiscal@expedidor.com.br', 'FA', 2), "
             "(37006, 'a@recebedor.com.br', 'FA', 3), (37006, 'b@recebedor.com.br', 'FA', 4), "
             "(37006, 'diretoria@recebedor.com.br', 'CO', 5), (37002, 'nf@destino.com.br', 'FA', 6)");
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) "
             "VALUES (1, 'Normal', 0, 0), (2, 'Emitido fora', 0, 1)");
    }
    // An authorised CT-e of company 1 the server knows, with one open title of 100.
    void CTe(int id, const std::string& situacao = "A", const std::string& extra = std::string()) {
        // The id doubles as document number, which is why messages and log lines in the tests can
        // be matched against the id. Papers 3 and fechado 1 are the defaults a test overrides
        // through extra.
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, situacao, "
             "forma_emissao, chave_acesso, tomador_papel, emitente_id_entidade, remetente_id_entidade, expedidor_id_entidade, "
             "recebedor_id_entidade, destinatario_id_entidade, tomador_id_entidade, data_emissao, fechado, numero_protocolo) "
             "VALUES (" + std::to_string(id) + ", 1, 1, 'CTe', '1', " + std::to_string(id) + ", '" + situacao + "', 1, '" +
             ChaveCTe(id) + "', 3, 37000, 37001, 37005, 37006, 37002, 37003, TIMESTAMP '2026-12-17 08:30:00', 1, '135260000012345')");
        // extra is a raw SET list that runs after the insert, so it can replace any column written
        // above, as in "id_categoria_cte = 2".
        if (!extra.empty()) Exec("UPDATE kaldo_fis.cte SET " + extra + " WHERE id_cte = " + std::to_string(id));
        // The title takes the same id as the CT-e and gets no data_baixa, so Titulo(id) reads
        // "aberto" until something writes it off.
        Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, data_vencimento) VALUES (" +
             std::to_string(id) + ", 1, 100, TIMESTAMP '2027-01-17 00:00:00')");
        Exec("INSERT INTO kaldo_fis.cte_titulo_receber VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " +
             std::to_string(id) + ")");
        // e is a separate object, so the changes reach the server only through SetEmpresa. The
        // outcome is Autorizada whatever situacao was passed: a CT-e stored as P is still
        // authorised at the server until the test changes desfechosCTe.
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        const QString chave = QString::fromStdString(ChaveCTe(id));
        e.chavesCTe.insert(chave);
        e.numeroCTe[chave] = QString::number(id);
        e.desfechosCTe[chave].tipo = FakeNFeDesfecho::Autorizada;
        fake.SetEmpresa(e);
    }
    // The CTe tab on `ids` (key 15) with `marcadas` ticked and the settings loaded.
    TF_eDoc* Abre(std::initializer_list<int> ids, std::initializer_list<int> marcadas) {
        // With empty ids the list keeps what earlier calls put there, so Abre({}, {37303, 37304})
        // keeps the rows and changes just the ticks.
        for (int id : ids) Lista(15, id);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        // The form may already hold this query open from an earlier Abre. Closing it first makes
        // it read the rows and list entries added since.
        f->Q_Cte->Close();
        f->Q_Cte->Open();
        // Takes the CNPJ from the record the query stands on, so the query must be open and at
        // least one id listed before this line.
        f->configurarParametrosEDoc(f->Q_Cte->FieldByName("cnpj")->Value());
        EXPECT_FALSE(f->ServerURL.isEmpty());
        f->carregarModosEmissaoCTe();
        f->comboModo->SetItemIndex(0);
        // Writes sel on each row, 1 for ids in marcadas and 0 for the rest, so ticks from an
        // earlier call do not survive. Ids in marcadas that are not listed are silently ignored.
        for (f->Q_Cte->First(); !f->Q_Cte->Eof(); f->Q_Cte->Next()) {
            f->Q_Cte->Edit();
            f->Q_Cte->FieldByName("sel")->SetAsInteger(std::find(marcadas.begin(), marcadas.end(),
                                                                 f->Q_Cte->FieldByName("id_cte")->AsInteger()) != marcadas.end());
            f->Q_Cte->Post();
        }
        return f;
    }
    // Queues the answers, so it has to be called before the click: first Yes to the question, then
    // the justification dialog. The text is captured by value because the lambda runs after this
    // method has returned.
    void ConfirmaCancelamento(const QString& justificativa = kJustificativa) {
        ui.ExpectConfirm(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
        ui.ExpectModal<TF_eDocCancelamento>([this, justificativa](TF_eDocCancelamento& d) {
            ui.robot.Type(d.MemoJustificativaCancelamento, justificativa);
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
    }
    // A refusal may leave the handler through EAbort, the VCL's silent exception. It ends here so
    // that the checks after the click still run; any other exception passes through and fails the
    // test.
    template <class F>
    void Botao(F&& f) {
        try {
            f();
        } catch (const EAbort&) {
        }
    }
    // coluna may be a whole SQL expression, and the tests use that to compare several columns at
    // once. In a chain joined by || a single NULL makes the whole result NULL, so an unfilled
    // column cannot slip through.
    std::string Col(int id, const std::string& coluna) {
        return Sql1("SELECT " + coluna + " FROM kaldo_fis.cte WHERE id_cte = " + std::to_string(id));
    }
    // The title's write-off: "aberto" or its date and settlement kind.
    std::string Titulo(int id) {
        // COALESCE covers the whole joined expression, so a title missing either its date or its
        // kind also reads "aberto". A cancelled one reads like "17/12/2026 9".
        return Sql1("SELECT COALESCE(to_char(data_baixa, 'DD/MM/YYYY') || ' ' || codigo_tipo_baixa, 'aberto') FROM "
                    "kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::to_string(id));
    }
    // Counts by the end of the path, including the /cte/ segment, so requests for other document
    // types do not enter the number. The count runs since the last ClearRequests.
    int Pedidos(const QString& op) {
        int n = 0;
        for (const auto& r : fake.Requests())
            if (r.path.endsWith(QStringLiteral("/cte/") + op)) ++n;
        return n;
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    // Returns a snapshot. Read it again after a click to see new requests, and hand it to
    // fake.SetEmpresa after changing it.
    FakeEdocEmpresa Servidor() { return fake.Empresa(Empresa().cnpj); }
    // Today as the database sees it, because the write-off date it is compared with is also read
    // from the database. The cancellation date of the CT-e is a different one and comes from the
    // server's reply.
    std::string Hoje() { return Sql1("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')"); }
};

} // namespace

// ---------------------------------------------------------------- cancellation

TEST_F(CancelaCTe, CancelReplyCodesAcceptedOrRolledBack) {
    // Two accepted codes and one rejected one go through the same steps, so both outcomes are
    // checked against identical starting data.
    struct Caso {
        const char* codigo;
        bool aceito;
    } const casos[] = {{"101", true}, {"135", true}, {"220", false}};
    // Incremented before use, so the cases run on 37201, 37202 and 37203 and the rows of one
    // cannot satisfy the checks of another.
    int id = 37200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ++id;
        // The form is dropped so the next Abre builds a new one with an empty log. The pointer
        // must be cleared too, or Form() would have a deleted object to hand out.
        delete form;
        form = nullptr;
        // Empties the id list; otherwise the query would also show the CT-e of the previous cases.
        Exec("DELETE FROM kaldo.clausula_in_dados");
        CTe(id);
        FakeEdocEmpresa e = Servidor();
        e.cancelaCTeCodigo = QString::fromLatin1(c.codigo);
        // Without this the size check of 1 below would count the cancellations of the earlier
        // cases as well.
        e.cancelamentosCTe.clear();
        fake.SetEmpresa(e);
        TF_eDoc* f = Abre({id}, {id});
        ConfirmaCancelamento();
        if (!c.aceito)
            ui.ExpectMessage(mtError, QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
                                                     "vermelho no campo \"Progresso\" !"));
        Botao([&] { f->btnCancelaClick(nullptr); });
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // The raw line: key, justification and the state's zone, then the issuer's CNPJ and the group.
        ASSERT_EQ(Servidor().cancelamentosCTe.size(), 1) << Log().join('\n').toStdString();
        EXPECT_EQ(Servidor().cancelamentosCTe.first(),
                  QString::fromStdString(ChaveCTe(id)) + "|" + kJustificativa + "|-03:00|11222333000181|G1");
        if (c.aceito) {
            // Protocol and date are the server's answer. The protocol 135260000099999 differs from
            // the 135260000012345 that CTe() stored for the authorisation, so copying the wrong
            // one would be noticed.
            EXPECT_EQ(Col(id, "situacao || ' ' || numero_protocolo_cancelamento || ' ' || justificativa_cancelamento || ' ' || "
                              "usuario_cancelamento || ' ' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"),
                      "C 135260000099999 " + kJustificativa.toStdString() + " " + Sql1("SELECT TRIM(upper(session_user))") +
                          " 17/12/2026 11:20:00");
            EXPECT_EQ(Col(id, "xml_cancelamento"), "<procEventoCTe><chCTe>" + ChaveCTe(id) + "</chCTe></procEventoCTe>");
            EXPECT_EQ(Titulo(id), Hoje() + " 9");
            // One check serves both accepted codes, so either of the two texts will do.
            EXPECT_TRUE(Log().join('\n').contains("vinculado a CT-e") || Log().join('\n').contains("homologado"))
                << Log().join('\n').toStdString();
        } else {
            // Rolled back: the titles stay open, the CT-e in processing for a resolve.
            EXPECT_EQ(Col(id, "situacao"), "P");
            // The document began as A and is now P: the step to processing outlives the rollback,
            // while protocol and write-off do not.
            EXPECT_EQ(Col(id, "numero_protocolo_cancelamento"), "");
            EXPECT_EQ(Titulo(id), "aberto");
            EXPECT_TRUE(Log().join('\n').contains("Rejeição: Prazo de Cancelamento")) << Log().join('\n').toStdString();
        }
        // Checked for both outcomes, since a rejected cancellation must leave the button usable
        // too.
        EXPECT_TRUE(f->btnCancela->Enabled());
    }
}

TEST_F(CancelaCTe, RefusalsBeforeAnythingIsSent) {
    CTe(37301);
    CTe(37302, "D");
    CTe(37303);
    CTe(37304);
    // A settled title of 37303 (the bank's settlement), a live manifest carrying 37304.
    Exec("INSERT INTO kaldo_fin.recebimento_titulo VALUES (1, 37303, 1, TIMESTAMP '2026-12-17 09:00:00', 40, 40)");
    Exec("INSERT INTO kaldo_fis.mdfe (id_mdfe, situacao_mdfe) VALUES (9001, 'A')");
    Exec("INSERT INTO kaldo_fis.mdfe_documento (id_mdfe, id_cte) VALUES (9001, 37304)");
    // One unauthorised CT-e is enough to stop the whole selection: 37301 alone could be cancelled,
    // but 37302 is D, and the message names just that one. The refusal comes before the
    // confirmation, which is why none is queued.
    TF_eDoc* f = Abre({37301, 37302, 37303, 37304}, {37301, 37302});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 37302 pois somente é permitido o "
                                               "cancelamento de CTe Autorizadas! "));
    Botao([&] { f->btnCancelaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Same rows, all ticks removed.
    f = Abre({}, {});
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    Botao([&] { f->btnCancelaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The settled title and the live manifest each refuse their CT-e.
    f = Abre({}, {37303, 37304});
    // These two checks come after the question and the justification, so the dialogs are queued
    // first. Each CT-e then gives its own warning, 37303 before 37304.
    ConfirmaCancelamento();
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                                               "cancele a baixa do Titulo se quiser continuar o Cancelamento!\""));
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a "
                                               "situação \"Autorizada\"!"));
    Botao([&] { f->btnCancelaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Covers all three attempts above, as the requests are not cleared in between.
    EXPECT_EQ(Pedidos("cancela"), 0);
    for (int id : {37301, 37303, 37304}) EXPECT_EQ(Col(id, "situacao"), "A") << id;
    // The receipt of 40 out of 100 set no data_baixa, so the title still counts as open. A partial
    // receipt is therefore enough for the refusal.
    EXPECT_EQ(Titulo(37303), "aberto");
}

TEST_F(CancelaCTe, OutsideSystemCTeIsCancelledInTheDatabaseOnly) {
    // Category 2 carries documento_emitido_fora_sistema = 1, and that alone separates this CT-e
    // from the ones cancelled through the server.
    CTe(37401, "A", "id_categoria_cte = 2");
    TF_eDoc* f = Abre({37401}, {37401});
    ConfirmaCancelamento();
    Botao([&] { f->btnCancelaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Pedidos("cancela"), 0);
    EXPECT_EQ(Col(37401, "situacao || ' ' || justificativa_cancelamento"), "C " + kJustificativa.toStdString());
    EXPECT_EQ(Titulo(37401), Hoje() + " 9");
    // Committed: another session sees it.
    EXPECT_FALSE(DatabaseByName(QStringLiteral("Data_Base"))->InTransaction());
}

TEST_F(CancelaCTe, ConsultedCancelledAndDeniedWriteOffTheTitlesOnce) {
    // A resolve finds 37501 cancelled at the server and 37502 denied.
    CTe(37501, "P");
    CTe(37502, "P");
    // CTe() has just stored both keys as Autorizada, so the outcomes must be replaced after those
    // calls and before the resolve.
    FakeEdocEmpresa e = Servidor();
    e.desfechosCTe[QString::fromStdString(ChaveCTe(37501))].tipo = FakeNFeDesfecho::Cancelada;
    e.desfechosCTe[QString::fromStdString(ChaveCTe(37502))].tipo = FakeNFeDesfecho::Denegada;
    fake.SetEmpresa(e);
    TF_eDoc* f = Abre({37501, 37502}, {37501, 37502});
    // Calls the resolve directly with the ticked rows, without a button, so no dialog has to be
    // queued.
    f->resolverCTe(f->selecionarCTe());
    EXPECT_EQ(Col(37501, "situacao || ' ' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') || ' ' || xml_cancelamento"),
              "C 17/12/2026 11:20:00 <procEventoCTe><chCTe>" + ChaveCTe(37501) + "</chCTe></procEventoCTe>")
        << Log().join('\n').toStdString();
    // A denied CT-e becomes G and not C, yet its title is written off just like that of the
    // cancelled one.
    EXPECT_EQ(Col(37502, "situacao"), "G");
    EXPECT_EQ(Titulo(37501), Hoje() + " 9");
    EXPECT_EQ(Titulo(37502), Hoje() + " 9");
    EXPECT_FALSE(Log().join('\n').contains("não disponível")) << Log().join('\n').toStdString();
    // A second call changes nothing; a situation other than C or G nothing at all.
    Exec("UPDATE kaldo_fin.titulo_receber SET data_baixa = TIMESTAMP '2026-12-01 00:00:00' WHERE sequencial_titulo_receber = 37501");
    // The date was first moved to 01/12/2026, because a repeated write-off would set today's date
    // and could not be told from the first one.
    Exec("SELECT kaldo_fis_pkg_cte.cancelar_cte(37501, LOCALTIMESTAMP(0), 'C')");
    EXPECT_EQ(Titulo(37501), "01/12/2026 9");
    CTe(37503);
    Exec("SELECT kaldo_fis_pkg_cte.cancelar_cte(37503, LOCALTIMESTAMP(0), 'A')");
    EXPECT_EQ(Titulo(37503), "aberto");
    // What was received counts; a cancellation settlement does not.
    Exec("INSERT INTO kaldo_fin.recebimento_titulo VALUES (2, 37503, 9, TIMESTAMP '2026-12-17 09:00:00', 100, 100)");
    // The 100 received under kind 9 is ignored, while 0.01 under kind 1 below already counts: the
    // kind decides, not the amount.
    EXPECT_FALSE(f->cteComTituloRecebido(37503));
    Exec("INSERT INTO kaldo_fin.recebimento_titulo VALUES (3, 37503, 1, TIMESTAMP '2026-12-17 09:00:00', 0.01, 0.01)");
    EXPECT_TRUE(f->cteComTituloRecebido(37503));
}

// ---------------------------------------------------------------- e-mail and export

TEST_F(CancelaCTe, EmailGoesToTheTakerRolesBillingAddressesOneRequestEach) {
    // papel is the value for tomador_papel: 0 to 3 select sender, dispatcher, receiver and
    // recipient, and 4 the separate taker entity. parte is the name expected in the log.
    struct Caso {
        int papel;
        QStringList enderecos;
        const char* parte;
    } const casos[] = {
        {0, {"cte@remetente.com.br"}, "Remetente SA"},
        {1, {"fiscal@expedidor.com.br"}, "Expedidor Ltda"},
        {2, {"a@recebedor.com.br", "b@recebedor.com.br"}, "Recebedor Ltda"},
        {3, {"nf@destino.com.br"}, "Destino Ltda"},
        {4, {}, "Tomador Ltda"},
    };
    int id = 37600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.papel);
        ++id;
        delete form;
        form = nullptr;
        Exec("DELETE FROM kaldo.clausula_in_dados");
        // Role 4 also runs with situation C, which takes a cancelled CT-e past the check on
        // situations that may be mailed.
        CTe(id, c.papel == 4 ? "C" : "A", "tomador_papel = " + std::to_string(c.papel));
        FakeEdocEmpresa e = Servidor();
        e.emailsCTe.clear();
        fake.SetEmpresa(e);
        TF_eDoc* f = Abre({id}, {id});
        ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da CTe?"), mrYes);
        Botao([&] { f->btnReenviaClick(nullptr); });
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        const QStringList enviados = Servidor().emailsCTe;
        // Has to be an ASSERT: the loop below indexes both lists with the same i. For role 4 both
        // are empty, so no request may have been sent.
        ASSERT_EQ(enviados.size(), c.enderecos.size()) << Log().join('\n').toStdString();
        for (int i = 0; i < enviados.size(); ++i)
            EXPECT_EQ(enviados[i], "EmailDestinatario=" + c.enderecos[i] + "\r\nChaveNota=" + QString::fromStdString(ChaveCTe(id)) +
                                       "\r\nEmailCCo=\r\nEmailCC=\r\nAssunto=Envio de Conhecimento Transporte Eletrônico CT-e: " +
                                       QString::number(id) +
                                       "\r\nTexto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico\r\nAnexaPDF=1\r\n");
        const QString parte = QString::fromLatin1(c.parte);
        if (c.enderecos.isEmpty())
            EXPECT_TRUE(Log().contains("Não existe email cadastrado para destinatário: " + parte + ", cte :" + QString::number(id)))
                << Log().join('\n').toStdString();
        else
            EXPECT_TRUE(Log().contains("Email enviado com sucesso! CTe: " + QString::number(id) + " ! Destinatário :" + parte))
                << Log().join('\n').toStdString();
    }
    // A CT-e in typing is refused.
    CTe(37699, "D");
    // The list still holds the last case's 37605, but Abre unticks it, so the message names 37699
    // alone.
    TF_eDoc* f = Abre({37699}, {37699});
    ui.ExpectMessage(mtWarning, QStringLiteral("Para a(s) cte(s) 37699 selecionada(s) não é permitido envio de email! Somente é "
                                               "permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
    Botao([&] { f->btnReenviaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CancelaCTe, ExportWritesOneFilePerKeyFromTheCompanysForm) {
    CTe(37701);
    CTe(37702, "C");
    CTe(37703, "P");
    QTemporaryDir pasta;
    TF_eDoc* f = Abre({37701, 37702, 37703}, {37701, 37703});
    // One P among the ticked rows refuses the whole export, before the confirmation and the folder
    // choice.
    ui.ExpectMessage(mtWarning, QStringLiteral("A(s) CTe(s) 37703 selecionada(s) não podem ser exportadas! Somente é permitido "
                                               "exportar XML de CTes Autorizadas ou Canceladas! "));
    Botao([&] { f->btnExportaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    f = Abre({}, {37701, 37702});
    // Leaves just the export's own requests for the comparison at the end.
    fake.ClearRequests();
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    ui.ExpectFolder(pasta.path());
    Botao([&] { f->btnExportaClick(nullptr); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    for (int id : {37701, 37702}) {
        const QString chave = QString::fromStdString(ChaveCTe(id));
        QFile x(QDir(pasta.path()).filePath(chave + ".xml"));
        ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Log().join('\n').toStdString();
        // The file must hold the server's bytes unchanged, and the key inside proves that the two
        // answers were not swapped.
        EXPECT_EQ(x.readAll(), ("<cteProc><CTe Id=\"CTe" + chave + "\"/></cteProc>").toUtf8());
    }
    // Rules out extra files, such as one for the unticked 37703.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
    QStringList consultas;
    for (const auto& r : fake.Requests())
        if (r.path.endsWith("/cte/xml")) consultas << r.query;
    // Checks one request per ticked key, in this order, with the group and the CNPJ without
    // punctuation.
    EXPECT_EQ(consultas, QStringList({"Grupo=G1&CNPJ=11222333000181&chavenota=" + QString::fromStdString(ChaveCTe(37701)),
                                      "Grupo=G1&CNPJ=11222333000181&chavenota=" + QString::fromStdString(ChaveCTe(37702))}));
    EXPECT_TRUE(Log().contains("Xml gerado com Sucesso no caminho: " + pasta.path()));
}

} // namespace kaldo::test
