/*
 * Exercises the fetch of an invoice's PDF by its access key against a fake document server on the
 * local machine. The fixture registers one company on that server, gives the HTTP client the
 * cookie with the same company's data, and replaces the shell launcher so that what would be
 * opened lands in a list. A test then calls the fetch directly, or through the mapping screen's
 * button, and checks three places: the file in the private folder, the print requests the server
 * recorded and the list of opened files. The launcher is global, so TearDown must put it back.
 */
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/ui/Buttons.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Shell.h"
#include "tests/support/FakeEdocServer.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

// 44 digits, the length the fetch accepts; the refusal cases cut it to 43 or swap the last digit
// for another character.
const QString kChave = QStringLiteral("35240112345678000195550010000001231000000011");

class Danfe : public ::testing::Test {
protected:
    void SetUp() override {
        // The file name depends on the key alone, so a PDF left by an earlier run would make the
        // check that a refused document is not kept fail.
        QFile::remove(PrivateTempFolder() + QLatin1Char('/') + kChave + QStringLiteral(".pdf"));
        ASSERT_TRUE(servidor.Start());
        empresa.cnpj = QStringLiteral("11222333000181");
        empresa.grupo = QStringLiteral("G1");
        empresa.usuario = QStringLiteral("u");
        empresa.senha = QStringLiteral("s");
        servidor.AddEmpresa(empresa);
        http.Request.ContentType = QStringLiteral("text/html");
        http.Request.ContentLanguage = QStringLiteral("pt-br");
        http.Request.ContentEncoding = QStringLiteral("UFT-8");
        http.Request.Accept = QStringLiteral("*/*");
        http.CustomHeaders = {QStringLiteral("Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=u&senha=s;")};
        // The launcher captures this fixture, which is why it must be reset before the fixture
        // goes away. Returning true reports a successful opening.
        SetShellLauncher([this](const QString& programa, const QStringList& argumentos) {
            abertos << programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' '));
            return true;
        });
    }
    void TearDown() override { SetShellLauncher(nullptr); }
    QString Endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(servidor.Port()); }
    // Gives the message of the refusal, or an empty string when the fetch went through, so a case
    // can compare one value instead of catching the exception itself.
    QString Recusa(const QString& chave) {
        try {
            MostraDanfeNotaEntrada(http, Endereco(), chave);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    kaldo::test::FakeEdocServer servidor;
    kaldo::test::FakeEdocEmpresa empresa;
    TIdHTTP http;
    QStringList abertos;
};

TEST_F(Danfe, TheKeysPdfIsFetchedIntoThePrivateFolderAndOpened) {
    const QString arquivo = MostraDanfeNotaEntrada(http, Endereco(), kChave);
    EXPECT_EQ(QFileInfo(arquivo).fileName(), kChave + QStringLiteral(".pdf"));
    EXPECT_TRUE(arquivo.startsWith(PrivateTempFolder()));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(arquivo)) << abertos[0].toStdString();
    const QStringList pedidos = servidor.Empresa(empresa.cnpj).impressoes;
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], QStringLiteral("nfe|ChaveNota=") + kChave + QStringLiteral("&Url=1"));
}

TEST_F(Danfe, WhatIsRefusedIsNeitherKeptNorOpened) {
    struct Caso {
        const char* nome;
        QString chave, endereco, recusa;   // endereco: what the server names instead of the PDF
    };
    const Caso casos[] = {
        {"a key of 43 digits", kChave.left(43), QString(), QStringLiteral("Chave de acesso inválida: ") + kChave.left(43)},
        {"a key with more than digits", kChave.left(43) + QStringLiteral("&"), QString(),
         QStringLiteral("Chave de acesso inválida: ") + kChave.left(43) + QStringLiteral("&")},
        {"a body that is no PDF", kChave, QStringLiteral("http://127.0.0.1:%porta%/DorivezOZUZud/html/") + kChave + QStringLiteral(".pdf"),
         QStringLiteral("O documento recebido do servidor não é um PDF.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        empresa.enderecoImpressao = c.endereco;
        // Registered again after each change of the address, so that the server answers with this
        // case's address.
        servidor.AddEmpresa(empresa);
        EXPECT_EQ(Recusa(c.chave), c.recusa);
        EXPECT_FALSE(QFile::exists(PrivateTempFolder() + QLatin1Char('/') + kChave + QStringLiteral(".pdf")));
    }
    // Another host: refused before anything is fetched from it.
    empresa.enderecoImpressao = QStringLiteral("http://203.0.113.9/DorivezOZUZud/pdf/x.pdf");
    servidor.AddEmpresa(empresa);
    EXPECT_FALSE(Recusa(kChave).isEmpty());
    // The count covers the whole test: the two bad keys, the HTML body and the foreign host all
    // leave it at 0.
    EXPECT_EQ(servidor.PdfDownloads(), 0);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(Danfe, TheMappingScreensButtonUsesTheListsConnection) {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo tela(nullptr);
    tela.nChaveAcesso = kChave;
    // No list open: nothing is fetched.
    ClienteDocumentosLista() = nullptr;
    // The handler is called directly here so that its exception reaches the test; the later pass
    // goes through Click once a connection is available.
    EXPECT_THROW(tela.btnPreviewClick(tela.btnPreview), Exception);
    EXPECT_TRUE(servidor.Empresa(empresa.cnpj).impressoes.isEmpty());
    ClienteDocumentosLista() = [this] { return TClienteDocumentos{&http, Endereco()}; };
    tela.btnPreview->Click();
    // Cleared before the checks because the function captures this test's client, which does not
    // outlive the test.
    ClienteDocumentosLista() = nullptr;
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(kChave + QStringLiteral(".pdf"))) << abertos[0].toStdString();
    EXPECT_EQ(servidor.Empresa(empresa.cnpj).impressoes,
              QStringList{QStringLiteral("nfe|ChaveNota=") + kChave + QStringLiteral("&Url=1")});
}

} // namespace
