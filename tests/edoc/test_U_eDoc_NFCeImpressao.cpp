// The point of sale's print combinations (terminal's print form × first
// print or reprint), the preview and the e-mail, against the fake server.
#include "tests/edoc/NFCeFixture.h"

#include "platform/sys/Shell.h"

#include <QFile>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Checks what a print, a preview or an e-mail of a coupon sends to the fake server and what it
// hands to the local shell. Guardada registers a key at the server, and a test then picks the
// terminal through Centro, calls the form and compares the recorded requests and shell calls in
// order. Both records are emptied when read, so a test reads them once beforehand to drop what
// came from opening the form.
class NFCeImpressao : public NFCeTest {
protected:
    // These two terminals join 901 and 902, which the tests use without creating them here. 904
    // has the form 'E' but no printer, which shows that the Impressora parameter is then left out.
    void SetUp() override {
        NFCeTest::SetUp();
        Exec("INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao) "
             "VALUES (903, 1, 'Caixa 3', NULL, 'P'), (904, 1, 'Caixa 4', NULL, 'E')");
    }
    // Only the server learns of the key; no coupon row is added, because the calls in these tests
    // are given the key directly.
    QString Guardada(int id) {
        const QString k = ChaveCupom(id);
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfce.chaves.insert(k);
        fake.SetEmpresa(e);
        return k;
    }
    // The requests since the last call, as "METHOD path?query".
    QStringList Pedidos() {
        QStringList s;
        // The question mark is added only when there is a query, so the POST to printmanager
        // appears as its bare path.
        for (const FakeEdocRequest& r : fake.Requests())
            s << r.method + u' ' + r.path + (r.query.isEmpty() ? QString() : u'?' + r.query);
        fake.ClearRequests();
        return s;
    }
};

} // namespace

// The terminal's form decides who prints. With 'E' the server prints, with 'L' the PDF is
// downloaded and printed through the shell, and with 'P' the reprint is posted to printmanager. A
// first print by 'E' or 'P' asks nothing, while 'L' acts on both; a reprint by 'E' or 'L' adds the
// TextoLivre parameter.
TEST_F(NFCeImpressao, PrintCombinationsAsTheTerminalSays) {
    const QString k = Guardada(700);
    const QString pdf = PrivateTempFolder() + k + QStringLiteral(".pdf");
    const QString raiz = QStringLiteral("GET /DorivezOZUZud/nfce/");
    const QString baixa = QStringLiteral("GET /DorivezOZUZud/pdf/nfce_") + k + QStringLiteral(".pdf");
    const struct {
        const char* nome;
        double terminal;
        const char* tipo;
        QStringList pedidos;
        QStringList shell;
    } casos[] = {
        {"E primeira", 901, "I", {}, {}},
        {"E segunda via", 901, "R",
         {raiz + "imprime?ChaveNota=" + k + "&Url=0&ModoImpressao=impressora&Impressora=RVBTT04gVE0tVDIw&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
         {}},
        {"E segunda via sem impressora", 904, "R",
         {raiz + "imprime?ChaveNota=" + k + "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"}, {}},
        {"L primeira", 902, "I", {raiz + "imprime?chavenota=" + k + "&url=1", baixa}, {"print " + pdf}},
        {"L segunda via", 902, "R", {raiz + "imprime?chavenota=" + k + "&url=1&TextoLivre=SEGUNDA%20VIA", baixa},
         {"print " + pdf}},
        {"P primeira", 903, "I", {}, {}},
        {"P segunda via", 903, "R", {QStringLiteral("POST /DorivezOZUZud/printmanager")}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows share one key and so one file name; removing the file makes its presence prove
        // this row's download.
        QFile::remove(pdf);
        TF_eDoc* f = Centro(c.terminal);
        // The results of these two reads are dropped on purpose: they empty the records before the
        // call under test.
        Pedidos();
        Shell();
        // The two kinds enter by different methods: a reprint through ImprimirNFCe, a first print
        // through ImprimirNFe_NFCeManagerEdoc with the type 'I'.
        if (std::string(c.tipo) == "R") f->ImprimirNFCe(k, Memo());
        else f->ImprimirNFe_NFCeManagerEdoc(QString(), k, teNFCE, QLatin1String(c.tipo));
        EXPECT_EQ(Pedidos(), c.pedidos);
        EXPECT_EQ(Shell(), c.shell);
        if (!c.shell.isEmpty()) {
            QFile arquivo(pdf);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            const QByteArray b = arquivo.readAll();
            // The signature shows that a PDF was saved, and the key inside it that it is this
            // coupon's document.
            EXPECT_TRUE(b.startsWith("%PDF") && b.contains(k.toLatin1()));
        }
    }
    // Checked after the loop against the complete list: the seven rows together may leave a single
    // body, the one from the reprint by 'P'.
    EXPECT_EQ(Servidor().printmanager,
              QStringList{QStringLiteral("chave=") + k + QStringLiteral("\r\nVisao=TspdNFCe\r\nsincronizadopm=0\r\ncnpj=") +
                          Empresa().cnpj + QStringLiteral("\r\ngrupo=G1")});
}

TEST_F(NFCeImpressao, PreviewOpensTheDownloadedPdfAndAnErrorOpensNothing) {
    const QString k = Guardada(710);
    TF_eDoc* f = Centro();
    Shell();
    f->PreviewNFCe(k, Memo());
    const QString pdf = PrivateTempFolder() + k + QStringLiteral(".pdf");
    EXPECT_EQ(Shell(), QStringList{QStringLiteral("open ") + pdf});
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));
    EXPECT_EQ(Memo()->Lines()->Strings(1).toStdString(), "     Gerando PDF...");
    // A document the server refuses: its exception reply is raised, no download, no shell call.
    Memo()->Lines()->Clear();
    const QString outra = ChaveCupom(711);
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // The refusal is tied to this one key, so the coupon previewed above is not affected by it.
    e.impressaoRecusada.insert(outra);
    fake.SetEmpresa(e);
    EXPECT_THROW(f->PreviewNFCe(outra, Memo()), Exception);
    EXPECT_TRUE(Shell().isEmpty());
    // No file may be left either, since a later print or preview of this key would use the same
    // name.
    EXPECT_FALSE(QFile::exists(PrivateTempFolder() + outra + QStringLiteral(".pdf")));
    // The same for a reprint by "L".
    EXPECT_THROW(Centro(902)->ImprimirNFCe(outra, Memo()), Exception);
    EXPECT_TRUE(Shell().isEmpty());
}

TEST_F(NFCeImpressao, EmailSendsTheAddressesAndLogsItsClosingLines) {
    const QString k = Guardada(720);
    TF_eDoc* f = Centro();
    fake.ClearRequests();
    // An empty address ends the call early: no request and not even the separator line in the
    // memo.
    f->EnviarEmailNFCe(720, QString(), k, Memo(), teNFCE);
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_EQ(Memo()->Lines()->Count(), 0);

    f->EnviarEmailNFCe(720, QStringLiteral("maria@exemplo.com.br;joao@exemplo.com.br"), k, Memo(), teNFCE);
    ASSERT_EQ(Servidor().emails.size(), 1);
    // The server records the body in base64, so it is decoded before the comparison. Both
    // addresses travel in one field, parted by the semicolon, in one request.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(Servidor().emails.value(0).toLatin1())).toStdString(),
              ("EmailDestinatario=maria@exemplo.com.br;joao@exemplo.com.br\r\nChaveNota=" + k + "\r\n").toStdString());
    const QStringList ok{QStringLiteral("   ----------------------------------------"), QStringLiteral("   Enviando e-mail..."),
                         QStringLiteral("      Email enviado com sucesso"),
                         QStringLiteral("      E-mail enviado para: maria@exemplo.com.br;joao@exemplo.com.br"),
                         QStringLiteral("   ----------------------------------------")};
    // The number of lines is compared as well, since the loop below looks only at the first five
    // and would miss an extra one.
    EXPECT_EQ(Memo()->Lines()->Count(), ok.size());
    for (int i = 0; i < ok.size(); ++i) EXPECT_EQ(Memo()->Lines()->Strings(i).toStdString(), ok[i].toStdString());

    // An error reply raises after the closing lines.
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // An error reply has three parts divided by bars: the word EXCEPTION, a class name and the
    // message.
    e.nfce.respostaEmail = QStringLiteral("EXCEPTION|EspdManEmailException|Servidor de e-mail indisponível");
    fake.SetEmpresa(e);
    Memo()->Lines()->Clear();
    EXPECT_THROW(f->EnviarEmailNFCe(720, QStringLiteral("maria@exemplo.com.br"), k, Memo(), teNFCE), Exception);
    // The exception leaves the method only after these lines are written, so the memo is closed
    // properly even when the sending fails.
    EXPECT_GE(LinhaMemo(QStringLiteral("      E-mail enviado para: maria@exemplo.com.br")), 0);
    EXPECT_EQ(Memo()->Lines()->Strings(Memo()->Lines()->Count() - 1).toStdString(),
              "   ----------------------------------------");
}
