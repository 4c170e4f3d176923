// The NFSe tab against the fake document server: the RPS texts (golden), the
// send's reply lines, the resolve, the discard, the e-mail, the state strip
// and the entry point. KALDO_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/edoc/NFSeFixture.h"

#include <QFile>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Exercises the NFSe tab from the database to the server and back. Servico stores an invoice,
// AbreNFSe opens it on the form, a form method does the work, and the test compares the invoice's
// state, the log and what the fake server recorded. The RPS texts are compared whole with golden
// files and, for the lines that matter most, singly as well. Dialogs must be announced before the
// call that opens them, because a form method runs through them before it returns.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_EDOC_GOLDEN_DIR "/") + nome; }

// The lines are joined with a plain line feed and one is added at the end. An ASSERT that fails
// here leaves this helper only, so the calling test goes on with its own checks.
void CompararGolden(const QStringList& texto, const QString& nome) {
    const QString t = texto.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(Golden(nome));
    // The variable counts by its presence, not its value, so setting it to 0 rewrites the files
    // too. In that mode nothing is compared.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(t.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), t.toStdString()) << nome.toStdString();
}

} // namespace

// ---------------------------------------------------------------- RPS texts

TEST_F(NFSeTest, GoldenStandardRpsWithPrinterAndEmailLines) {
    Servico(701, 2, 2);
    // Two addresses are of type FA and one is CO. Only the FA ones may reach the text, and they
    // are expected as contas before nf although they are stored the other way round.
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (900, 'nf@tomador.com.br', 'FA'), "
         "(900, 'contas@tomador.com.br', 'FA'), (900, 'outro@tomador.com.br', 'CO')");
    Exec("INSERT INTO kaldo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
         "VALUES (1, 2, 'Faturamento', 77)");
    AbreNFSe({701});
    // The printer line depends on the preferences loaded here, so this has to run before the text
    // is built, and again after the row is deleted further down.
    Form()->carregarPreferenciasImpressao();
    const QStringList t = Rps(701);
    CompararGolden(t, QStringLiteral("nfse_padrao.tx2"));
    // These lines are also covered by the golden file; checking them singly keeps them guarded in
    // a run that rewrites it.
    EXPECT_TRUE(t.contains(QStringLiteral("InscricaoMunicipalPrestador=7654321")));
    EXPECT_TRUE(t.contains(QStringLiteral("IMPRESSORA=Faturamento")));
    EXPECT_TRUE(t.contains(QStringLiteral("EmailDestinatario=contas@tomador.com.br;nf@tomador.com.br")));
    // The text is kept on the note as it was sent.
    EXPECT_EQ(Sql1("SELECT arquivo_tx2 FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 701"),
              t.join(QStringLiteral("\r\n")).toStdString());

    // Homologation: the test registration; no preference row: no printer line.
    Exec("UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 2");
    // The preference row must go before the reload below; the second text can then show that no
    // line is left over from the first load.
    Exec("DELETE FROM kaldo.usuario_preferencias");
    Form()->carregarPreferenciasImpressao();
    const QStringList h = Rps(701);
    EXPECT_TRUE(h.contains(QStringLiteral("InscricaoMunicipalPrestador=555555")));
    // The text is searched as a whole because contains on the list matches only complete entries,
    // and here a line with any printer name must be ruled out.
    EXPECT_FALSE(h.join(QLatin1Char('\n')).contains(QLatin1String("IMPRESSORA=")));
}

// With the centre's printing on (1) and its first entry, the default eDoc
// printer, chosen, the server prints on its own default: no printer line.
TEST_F(NFSeTest, TheDefaultEDocPrinterChosenSendsNoPrinterLine) {
    Servico(701, 2, 2);
    // The list of printers is one text parted by semicolons; its first entry is the server's
    // default.
    Exec("UPDATE kaldo_nfe.parametros SET impressoras_edoc = 'Impressora Padrão eDoc;Faturamento'");
    Exec("INSERT INTO kaldo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
         "VALUES (1, 1, 'Faturamento', 77)");
    AbreNFSe({701});
    Form()->carregarPreferenciasImpressao();
    // Index 1 is selected next, so there must be at least two entries.
    ASSERT_GT(Form()->ComboBoxImpressoras->Items()->Count(), 1);
    Form()->ComboBoxImpressoras->SetItemIndex(1);
    EXPECT_TRUE(Rps(701).contains(QStringLiteral("IMPRESSORA=Faturamento")));
    // The stored preference still names Faturamento, so the missing line shows that the choice in
    // the box decides.
    Form()->ComboBoxImpressoras->SetItemIndex(0);
    EXPECT_FALSE(Rps(701).join(QLatin1Char('\n')).contains(QLatin1String("IMPRESSORA=")));
}

// With this layout the number of titles changes the form of the text. Two titles give two
// INCLUIRFATURA blocks after SALVARRPS; a single one gives no block, and its data go into the
// DADOSIMPRESSAO line.
TEST_F(NFSeTest, GoldenTormaliRpsWithTitlesAndServices) {
    Tormali();
    Servico(711, 2, 2);
    Servico(712, 1, 1);
    AbreNFSe({711, 712});
    const QStringList duas = Rps(711);
    CompararGolden(duas, QStringLiteral("nfse_tormali.tx2"));
    const int salvar = static_cast<int>(duas.indexOf(QStringLiteral("SALVARRPS")));
    // indexOf returns -1 when the marker is missing, which would make the position check below
    // pass without meaning.
    ASSERT_GT(salvar, 0);
    EXPECT_EQ(duas.count(QStringLiteral("INCLUIRFATURA")), 2);
    EXPECT_GT(duas.indexOf(QStringLiteral("INCLUIRFATURA")), salvar);
    EXPECT_EQ(duas.count(QStringLiteral("INCLUIRSERVICO")), 2);
    // Fails only when the text holds both lines; either of them alone is accepted.
    EXPECT_FALSE(duas.contains(QStringLiteral("DataEmissao=10/12/2026")) && duas.contains(QStringLiteral("NumeroRps=711")));

    const QStringList uma = Rps(712);
    EXPECT_EQ(uma.count(QStringLiteral("INCLUIRFATURA")), 0);
    EXPECT_EQ(uma.count(QStringLiteral("INCLUIRSERVICO")), 1);
    // One line carries the whole title, with its fields parted by bars: invoice 712 and title 1
    // make 712-1, and the 300 is given again in words.
    EXPECT_TRUE(uma.contains(QStringLiteral("DADOSIMPRESSAO=NumeroFatura=712-1|ValorTotalLiquido=300|DataVencimentoFatura=10/01/2027|"
                                            "PrestacaoServ=xxxxx|ValorExtenso=trezentos reais|EndCobranca=Caixa Postal 77")))
        << uma.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------- send

TEST_F(NFSeTest, SendOfNewRpsShowsTheKeyDialogResolvesAndAuthorises) {
    // One service and no titles, which is why the boleto message is expected once the invoice is
    // authorised.
    Servico(721, 1, 0);
    AbreNFSe({721});
    EsperaChave(QStringLiteral("721"));
    // The boleto follow-up of an authorised invoice without titles.
    ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos!"));
    // One call covers the whole path: the batch is sent, the key dialog confirmed, the RPS
    // resolved and the invoice's row updated from the result.
    Form()->transmitirNFSe(Form()->selecionarNFSe());
    EXPECT_EQ(Situacao(721), "A");
    EXPECT_EQ(Sql1("SELECT numero_protocolo FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 721"), "NFSE721");
    const FakeNFSeEstado s = Servidor();
    ASSERT_EQ(s.lotes.size(), 1);
    // The batch opens with format, standard and town, and the RPS text follows straight after
    // them.
    EXPECT_TRUE(s.lotes[0].startsWith(QStringLiteral("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=São Paulo\r\nINCLUIRRPS\r\n")));
    // The resolve names the server's fixed town whatever the company's.
    EXPECT_EQ(s.resolvidos, QStringList{QStringLiteral("TormaliSP|500")});
    EXPECT_TRUE(Log().contains(QStringLiteral("NFSe 721 adicionada ao lote.")));
    EXPECT_TRUE(ui.Done());
}

// Each row combines a reply to the send with the state found by a later resolve. An RPS that
// already exists is looked up instead of resolved, a line without a first field stops the reading,
// and an invoice still pending or only registered is discarded at the server and returned to 'D'.
TEST_F(NFSeTest, SendReplyLines) {
    struct Caso {
        const char* nome;
        QStringList resposta;      // scripted reply; empty: the fake's own
        QString situacaoResolvida;
        bool existente;            // the server already holds RPS 123 series 1
        // Whether the key dialog opens. The rows without it must not resolve anything, as checked
        // below.
        bool dialogo;
        std::string situacao;
    };
    // The scripted texts name RPS 123 and series 1, so each row has to use that same invoice. In
    // the second row the good line comes after "|fim" and must be ignored, which leaves the
    // invoice at 'P'.
    const QList<Caso> casos = {
        {"already exists, in any case", {QStringLiteral("exception|espdmannfsejaexisteexception|RPS já existe: rps(123) série(1)")},
         QStringLiteral("AUTORIZADA"), true, false, "A"},
        {"a line opening with the delimiter ends the reply", {QStringLiteral("|fim"), QStringLiteral("500|123|RPS recebido")},
         QStringLiteral("AUTORIZADA"), false, false, "P"},
        {"pending at the town: back to typing", {}, QStringLiteral("PENDENTE"), false, true, "D"},
        {"registered at the server: back to typing", {}, QStringLiteral("REGISTRADA"), false, true, "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The number 123 is used again by each row, so the invoice of the row before has to be
        // removed first.
        Exec("DELETE FROM kaldo_nfe.nota_fiscal");
        Exec("DELETE FROM kaldo_mat.nota_saida");
        Exec("DELETE FROM kaldo_mat.item_nota_servico");
        Servico(123, 1, 0);
        FakeEdocEmpresa e = Empresa();
        e.nfse.respostaEnvia = c.resposta;
        e.nfse.situacaoResolvida = c.situacaoResolvida;
        // This record is what the lookup by number and series finds; the send itself is answered
        // by the scripted exception.
        if (c.existente) {
            FakeNFSe n;
            n.handle = QStringLiteral("90");
            n.idintegracao = QStringLiteral("123");
            n.nrps = QStringLiteral("123");
            n.serie = QStringLiteral("1");
            e.nfse.registros << n;
        }
        fake.SetEmpresa(e);
        // Each row starts with a new form. The pointer is cleared at once so that nothing can
        // reach the deleted one.
        delete form;
        form = nullptr;
        AbreNFSe({123});
        if (c.dialogo) EsperaChave(QStringLiteral("123"));
        // Only an invoice that ends authorised goes on to the boletos, and this one has no titles.
        if (c.situacao == "A") ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos!"));
        Form()->transmitirNFSe(Form()->selecionarNFSe());
        EXPECT_EQ(Situacao(123), c.situacao);
        const FakeNFSeEstado s = Servidor();
        if (c.existente) {
            // After the "already exists" reply the invoice is looked up by company, RPS number and
            // series, which yields its state without a second send.
            EXPECT_TRUE(s.consultas.contains(QStringLiteral("cnpj=11222333000181+and+nrps=123+and+serie=1")));
        }
        if (!c.dialogo) {
            EXPECT_TRUE(s.resolvidos.isEmpty());
        }
        if (c.situacao == "D") {
            // The discard must have removed the server's record, or the corrected invoice would
            // meet its old RPS at the next send.
            EXPECT_EQ(s.descartados, QStringList{QStringLiteral("Tormali|500")});
            EXPECT_TRUE(s.registros.isEmpty());
        }
        EXPECT_TRUE(ui.Done());
    }
}

TEST_F(NFSeTest, TormaliSendsNoStandardLineAndKeepsItsServerTownTexts) {
    Tormali();
    Servico(731);
    // Set before the send: the resolve has to find the invoice pending for the discard to follow.
    AjustaServidor([](FakeNFSeEstado& s) { s.situacaoResolvida = QStringLiteral("PENDENTE"); });
    AbreNFSe({731});
    EsperaChave(QStringLiteral("731"));
    Form()->transmitirNFSe(Form()->selecionarNFSe());
    const FakeNFSeEstado s = Servidor();
    ASSERT_EQ(s.lotes.size(), 1);
    // The town comes directly after the format; the standard layout has a "padrao" line between
    // them.
    EXPECT_TRUE(s.lotes[0].startsWith(QStringLiteral("formato=tx2\r\nnomecidade=Tormali\r\nINCLUIRRPS")));
    // The resolve and the discard use different town texts for the same document, so the two must
    // not be merged into one value.
    EXPECT_EQ(s.resolvidos, QStringList{QStringLiteral("TormaliSP|500")});
    EXPECT_EQ(s.descartados, QStringList{QStringLiteral("Tormali|500")});
    EXPECT_EQ(Situacao(731), "D");
}

// ---------------------------------------------------------------- resolve and discard

TEST_F(NFSeTest, ResolveByIdByRpsOrNeither) {
    // The three invoices start as 'P' and take the three ways: 741 is found by its integration id,
    // 742 only by number and series, and 743 by neither.
    Servico(741, 1, 1, "P");
    Servico(742, 1, 1, "P");
    Servico(743, 1, 1, "P");
    FakeNFSe porId;
    porId.handle = QStringLiteral("1");
    porId.idintegracao = QStringLiteral("741");
    porId.nrps = QStringLiteral("741");
    porId.serie = QStringLiteral("1");
    NoServidor(porId);
    // Known by its RPS only (sent without an integration id).
    FakeNFSe porRps = porId;
    porRps.handle = QStringLiteral("2");
    porRps.idintegracao.clear();
    porRps.nrps = QStringLiteral("742");
    porRps.protocolo = QStringLiteral("NFSE742");
    NoServidor(porRps);
    AbreNFSe({741, 742, 743});
    Form()->resolverNFSe(Form()->selecionarNFSe());
    EXPECT_EQ(Situacao(741), "A");
    EXPECT_EQ(Situacao(742), "A");
    EXPECT_EQ(Sql1("SELECT numero_protocolo FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 742"), "NFSE742");
    // An invoice the server does not know goes back to 'D', so that it can be sent again as the
    // log advises.
    EXPECT_EQ(Situacao(743), "D");
    const QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("NFSe 743\nConsultando primeira tentativa...\n  NFSe não localizada...\n"
                                            "Consultando segunda tentativa......\n  NFSe não localizada, envie-a novamente...")))
        << log.toStdString();
    // The order and number of queries are fixed: one for 741, then two each for 742 and 743, five
    // in all. The second is made only when the first finds nothing.
    EXPECT_EQ(Servidor().consultas,
              (QStringList{QStringLiteral("idintegracao=741"), QStringLiteral("idintegracao=742"),
                           QStringLiteral("cnpj=11222333000181+and+nrps=742+and+serie=1"), QStringLiteral("idintegracao=743"),
                           QStringLiteral("cnpj=11222333000181+and+nrps=743+and+serie=1")}));
}

TEST_F(NFSeTest, DiscardOfAnUnknownInvoiceJoinsBothMessages) {
    Servico(77);
    AbreNFSe({77});
    try {
        Form()->descartarNFSe(77);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The outer message and its cause are joined without a space between them, so the whole
        // text is compared.
        EXPECT_EQ(e.Message(), QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc! "
                                              "CNPJ 11222333000181Código Integração: 77"));
    }
    // The lookup fails first, so no discard request may have reached the server.
    EXPECT_TRUE(Servidor().descartados.isEmpty());
}

TEST_F(NFSeTest, ConsultationLinesAreReadByTheFieldsAsked) {
    // The lines are read by position. The second field is the invoice's id, the third the message
    // and the fourth the state word, which also serves as the description when the message is
    // empty, as in the PENDENTE line.
    Servico(751);
    AbreNFSe({751});
    struct Caso {
        QString linha, situacao, descricao;
        double id;
    };
    const QList<Caso> casos = {
        {QStringLiteral("P1|751|Autorizada com sucesso|AUTORIZADA|N||||751|1|"), QStringLiteral("A"),
         QStringLiteral("Autorizada com sucesso"), 751},
        {QStringLiteral("|751||PENDENTE|N||||751|1|"), QStringLiteral("D"), QStringLiteral("PENDENTE"), 751},
        {QStringLiteral("|752|Cancelada|CANCELADA|N||17/12/2026|10/12/2026|752|1|PC9"), QStringLiteral("C"),
         QStringLiteral("Cancelada"), 752},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        // A new record for each line, so that a field the line leaves empty cannot keep a value
        // from the line before.
        TRetornoManager r;
        Form()->lerRetornoNFSe(c.linha, r);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.descricaoRetorno, c.descricao);
        EXPECT_EQ(r.id_documento, c.id);
    }
    TRetornoManager r;
    // In a cancelled line the seventh field is the cancellation date and the eleventh its
    // protocol. The eighth holds another date, which must not be taken instead.
    Form()->lerRetornoNFSe(QStringLiteral("|752|Cancelada|CANCELADA|N||17/12/2026|10/12/2026|752|1|PC9"), r);
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("PC9"));
    EXPECT_EQ(r.dataCancelamento, QStringLiteral("17/12/2026"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("752"));
    // A text without fields is no consultation line and must raise, not fill the record with
    // blanks.
    EXPECT_THROW(Form()->lerRetornoNFSe(QStringLiteral("Nenhum registro encontrado"), r), Exception);
}

// ---------------------------------------------------------------- e-mail

TEST_F(NFSeTest, EmailSelectionChecks) {
    // One authorised and one in typing: the warning names only 762, but the whole run is aborted.
    Servico(761, 1, 1, "A");
    Servico(762, 1, 1, "D");
    AbreNFSe({761, 762});
    ui.ExpectMessage(mtWarning, QStringLiteral("Para a(s) NFSe(s) 762 selecionada(s) não é permitido envio de email! Somente é "
                                               "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "));
    EXPECT_THROW(Form()->reenviarEmailFacade(), EAbort);
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
    // Takes the mark off row by row, because the selection is a field of the dataset; each row
    // needs its own Edit and Post.
    Form()->Q_NFSe->First();
    while (!Form()->Q_NFSe->Eof()) {
        Form()->Q_NFSe->Edit();
        Form()->Q_NFSe->FieldByName(QStringLiteral("sel"))->SetAsInteger(0);
        Form()->Q_NFSe->Post();
        Form()->Q_NFSe->Next();
    }
    EXPECT_THROW(Form()->reenviarEmailFacade(), EAbort);
    // Checked after both refusals: 761 was allowed, yet it must not have been sent in the first
    // run either.
    EXPECT_TRUE(Servidor().emails.isEmpty());
    EXPECT_TRUE(ui.Done());
}

TEST_F(NFSeTest, EmailOfAnAuthorisedInvoice) {
    Servico(771, 1, 1, "A");
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (900, 'nf@tomador.com.br', 'FA')");
    FakeNFSe n;
    n.handle = QStringLiteral("31");
    n.idintegracao = QStringLiteral("771");
    n.nrps = QStringLiteral("771");
    n.serie = QStringLiteral("1");
    // The e-mail request carries the server's handle, 31 here, so the invoice must be on record
    // there before the run.
    NoServidor(n);
    AbreNFSe({771});
    Marca(771);
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da NFS-e?"), mrYes);
    Form()->reenviarEmailFacade();
    const FakeNFSeEstado s = Servidor();
    ASSERT_EQ(s.emails.size(), 1);
    // The body is compared in full, with the order of its lines. The town is the company's, and
    // the invoice's number appears in both the subject and the text.
    EXPECT_EQ(s.emails[0], QStringLiteral("EmailTomador=nf@tomador.com.br\r\nHandle=31\r\nCNPJ=11222333000181\r\n"
                                          "NomeCidade=São Paulo\r\nAssunto=Envio de Nota de Serviço Eletronica - 771\r\n"
                                          "Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 771"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Email enviado com sucesso! Nota: 771 ! Destinatário :Tomador Serviços Ltda")))
        << Log().toStdString();
    // The "OK," mark must not show up in the log.
    EXPECT_FALSE(Log().contains(QStringLiteral("OK,")));
    EXPECT_TRUE(ui.Done());
}

// The centre's e-mail run over a query of its own shape: every row is sent,
// and the action buttons are on again on every way out.
TEST_F(NFSeTest, TheEmailRunSendsEveryRowAndGivesTheButtonsBack) {
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (900, 'nf@tomador.com.br', 'FA')");
    // The handles are derived from the ids, 33 for 773 and 34 for 774, so the two records stay
    // distinct.
    for (int id : {773, 774}) {
        Servico(id, 1, 1, "A");
        FakeNFSe n;
        n.handle = QString::number(id - 740);
        n.idintegracao = n.nrps = QString::number(id);
        n.serie = QStringLiteral("1");
        NoServidor(n);
    }
    AbreNFSe({773, 774});
    TF_eDoc* f = Form();
    auto consulta = [](const char* sql) {
        // Created without an owner, so the unique_ptr alone frees it at the end of each row.
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
        q->Open();
        return q;
    };
    // These are the columns the run is given for each e-mail; the third case leaves out
    // nf.nome_dest to make it fail.
    const char* kForma = "SELECT nf.id_entidade_dest, nf.numero_documento, nf.nome_dest, nf.id_nota_fiscal, nf.chave_acesso "
                         "FROM kaldo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal IN (773, 774) ORDER BY nf.id_nota_fiscal";
    const struct Caso {
        const char* nome;
        const char* sql;
        int emails;
        bool erro;
    } casos[] = {
        {"two notes", kForma, 2, false},
        {"no row", "SELECT nf.id_entidade_dest, nf.numero_documento, nf.nome_dest, nf.id_nota_fiscal, nf.chave_acesso "
                   "FROM kaldo_nfe.nota_fiscal nf WHERE 1 = 0", 0, false},
        // Without the name column the run stops at its first row, buttons back on.
        {"other shape", "SELECT nf.id_entidade_dest, nf.numero_documento, nf.id_nota_fiscal "
                        "FROM kaldo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 773", 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto q = consulta(c.sql);
        f->RichProgresso->Lines()->Clear();
        // The server's list grows from case to case, so the count is taken as a difference.
        const int antes = static_cast<int>(Servidor().emails.size());
        // The buttons are switched off first; finding them on afterwards then proves that the run
        // itself turned them on, also when it ends in an exception.
        f->habilitaBotoesAcao(false, false);
        if (c.erro) EXPECT_THROW(f->gerenciaEnvioemailsNFSe(q.get()), Exception);
        else f->gerenciaEnvioemailsNFSe(q.get());
        EXPECT_EQ(static_cast<int>(Servidor().emails.size()) - antes, c.emails);
        for (TBitBtn* b : {f->btnEnvia, f->btnReenvia, f->btnCancela, f->btnAtualizaStatus}) EXPECT_TRUE(b->Enabled());
        if (c.emails) {
            // The log was cleared for this case, so each number must come from this run.
            for (const char* nota : {"773", "774"})
                EXPECT_TRUE(Log().contains(QStringLiteral("! Nota: ") + QString::fromLatin1(nota) +
                                           QStringLiteral(" ! Destinatário :Tomador Serviços Ltda")))
                    << Log().toStdString();
        }
    }
}

// ---------------------------------------------------------------- state strip and entry

TEST_F(NFSeTest, StatusAsksNothingOfTheServer) {
    Servico(781);
    AbreNFSe({781});
    // Dropped here, after the opening, so that the count of zero speaks for the status call alone.
    fake.ClearRequests();
    // Switched on beforehand, so that the check at the end shows the call turning it off.
    Form()->btnAtualizaStatus->SetEnabled(true);
    Form()->consultarStatusServicoFacade();
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_EQ(Form()->lblAmbiente->Caption(), QStringLiteral("Produção"));
    EXPECT_EQ(Form()->lblSefaz->Caption(), QStringLiteral("-"));
    EXPECT_FALSE(Form()->comboModo->Enabled());
    EXPECT_FALSE(Form()->btnAtualizaStatus->Enabled());
}

TEST_F(NFSeTest, EntryPointShowsOnlyTheNFSeTab) {
    // List 50 has no invoice yet, so the first call only warns; the same call is made again once
    // the list is filled.
    ui.ExpectMessage(mtWarning, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    Form()->gerenciarNFSe(50);
    Servico(791, 1, 0);
    Lista(50, 791);
    // The handler runs while the second gerenciarNFSe call is waiting in the modal form, so the
    // checks of the open screen have to be made inside it.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_TRUE(f.abaNFSeAtiva());
        for (TTabSheet* t : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetRomaneio, f.TabSheetOrdemCompra, f.TabSheetViagem, f.TabSheetMDFe})
            EXPECT_FALSE(t->TabVisible());
        EXPECT_EQ(f.Q_NFSe->RecordCount(), 1);
        EXPECT_EQ(f.Q_NFSe->FieldByName(QStringLiteral("sel"))->AsInteger(), 1);
        EXPECT_TRUE(f.Panel1->Visible());
        // A send from the tab's button, as the user does it (its log is the picture).
        EsperaChave(QStringLiteral("791"));
        ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos!"));
        EXPECT_TRUE(ui.robot.Click(f.btnEnvia).Ok());
        EXPECT_TRUE(Log().contains(QStringLiteral("NFS-e: 791 : RPS convertido em NFS-e"))) << Log().toStdString();
        FotoTela(f, QStringLiteral("F_eDoc_nfse.png"));
        // Ends the modal state; without it the gerenciarNFSe call below would not return.
        f.Close();
    });
    Form()->gerenciarNFSe(50);
    EXPECT_EQ(Situacao(791), "A");
    EXPECT_EQ(Form()->comboModo->Items()->Count(), 1);
    EXPECT_EQ(Form()->comboModo->Items()->Strings(0), QStringLiteral("Normal"));
    EXPECT_TRUE(ui.Done());
}

// ---------------------------------------------------------------- cancel and export

namespace {

// Announces the two dialogs of a cancellation in the order they appear: the question, then the
// form that asks for the justification. It must be called before the button is clicked. The
// handler keeps a reference to ui and runs later, so ui has to outlive this function.
void ConfirmaCancelamento(vcl::test::TestUi& ui) {
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    ui.ExpectModal<TF_eDocCancelamento>([&ui](TF_eDocCancelamento& d) {
        ui.robot.Type(d.MemoJustificativaCancelamento, QStringLiteral("Serviço não prestado ao tomador"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
}

} // namespace

TEST_F(NFSeTest, CancelTakesAReplyWithoutExceptionAsDone) {
    Servico(801, 1, 1, "A");
    AbreNFSe({801});
    ConfirmaCancelamento(ui);
    // The click may end in EAbort or return normally, and both are accepted; the state, the
    // request and the log decide the test.
    try {
        Form()->btnCancelaClick(nullptr);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Situacao(801), "C");
    // A single request is expected, and it names the town as well as the invoice's number and
    // series.
    EXPECT_EQ(Servidor().cancelamentos, QStringList{QStringLiteral("801|801|1|São Paulo")});
    EXPECT_TRUE(Log().contains(QStringLiteral("Cancelamento de NFSe feito com sucesso!"))) << Log().toStdString();
    EXPECT_TRUE(ui.Done());
}

TEST_F(NFSeTest, CancelErrorReplyRollsBackAndKeepsProcessing) {
    Servico(802, 1, 1, "A");
    // The server answers the cancellation with an exception text instead of a result.
    AjustaServidor([](FakeNFSeEstado& s) { s.cancelaExcecao = true; });
    AbreNFSe({802});
    ConfirmaCancelamento(ui);
    ui.ExpectMessage(mtError, QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                             "vermelho no campo \"Progresso\" !"));
    try {
        Form()->btnCancelaClick(nullptr);
    } catch (const EAbort&) {
    }
    // The invoice began as 'A' and stays at 'P': the change to processing outlives the failure,
    // while the cancellation's own data, such as the date checked next, do not.
    EXPECT_EQ(Situacao(802), "P");
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 802 AND data_cancelamento IS NOT NULL"), "0");
    EXPECT_TRUE(Log().contains(QStringLiteral("Prefeitura recusou o cancelamento"))) << Log().toStdString();
    EXPECT_TRUE(ui.Done());
}

// The file is named after the invoice's number and must hold exactly the text the server
// delivered.
TEST_F(NFSeTest, ExportWritesTheDownloadedXmlAsNumberDotXml) {
    Servico(811, 1, 1, "A");
    AbreNFSe({811});
    const QString pasta = dir.filePath(QStringLiteral("xml"));
    // The folder must exist before it is given as the answer to the folder dialog.
    ASSERT_TRUE(QDir().mkpath(pasta));
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    ui.ExpectFolder(pasta);
    try {
        Form()->btnExportaClick(nullptr);
    } catch (const EAbort&) {
    }
    QFile f(QDir(pasta).filePath(QStringLiteral("811.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), Servidor().xml);
    ASSERT_EQ(Servidor().exportacoes.size(), 1);
    // The export works on ranges; for one invoice both ends are equal, the same day twice and 811
    // twice.
    EXPECT_EQ(Servidor().exportacoes[0], QStringLiteral("DtInicial=10/12/2026\r\nDtFinal=10/12/2026\r\nNInicial=811\r\nNFinal=811\r\n"
                                                        "Tipo=EMISSAO\r\nNomeCidade=São Paulo\r\nURL=1\r\nCNPJ=11222333000181"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(NFSeTest, ExportRefusesADownloadAddressOnAnotherHost) {
    Servico(812, 1, 1, "A");
    // Only the host is foreign, while the path has the form of the server's own, so the refusal
    // must rest on the host.
    AjustaServidor([](FakeNFSeEstado& s) { s.enderecoXml = QStringLiteral("http://192.0.2.7/DorivezOZUZud/nfse/arquivoxml?n=812"); });
    AbreNFSe({812});
    const QString pasta = dir.filePath(QStringLiteral("xml"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    ui.ExpectFolder(pasta);
    // The refusal reaches the user as an export error, with the refused address after the message.
    ui.ExpectMessage(mtError, QStringLiteral("Problemas ao exportar XML!\rEndereço de download recusado: "
                                             "http://192.0.2.7/DorivezOZUZud/nfse/arquivoxml?n=812"));
    try {
        Form()->btnExportaClick(nullptr);
    } catch (const EAbort&) {
    }
    // Refused before the download, so the folder must hold no file for this invoice.
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("812.xml"))));
    EXPECT_TRUE(ui.Done());
}
