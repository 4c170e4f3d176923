/*
 * Drives the XML import dialog from a typed key, a file or a folder to the mapping screen it opens
 * or the refusal it shows, with seeded database rows and an in-process document server behind it.
 * The `DadosXML` fixture seeds company 175 and its suppliers, and the tests vary the document in
 * `empresa` and hand it to the server again with `AddEmpresa`. `Abre` then loads the company's
 * parameters into the dialog, and `Importa` presses the import button and turns the outcome into a
 * text. Dialogs and message boxes block, so what a test expects of them is queued on `ui` before
 * the call that shows them, and `ui.Done()` tells whether the queue was used up.
 */
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

// Lets a failed comparison print the text itself. It stays outside the unnamed namespace because
// googletest finds it by argument-dependent lookup, and `QString` lives in the global namespace.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vcl;
using namespace kaldo;

namespace {

// Decodes as UTF-8, so the accented literals here compare equal to the screens' texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Reads a sample document as UTF-8. The check is an EXPECT because an ASSERT cannot return from a
// function that has a value; a file that cannot be opened marks the test failed and gives an empty
// text.
QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// A key carries its issuer and number: after 41 and 2310 come CNPJ 98765432000110 (supplier
// 17501), model 55, series 002 and number 000004567. The tests rely on both parts, as supplier
// code and as document "4567".
const QString kChave = QStringLiteral("41231098765432000110550020000045671000045670");
// The same layout for a CT-e: issuer 55444333000122 (supplier 17502), model 57, number 000000321.
const QString kChaveCTe = QStringLiteral("41231055444333000122570010000003211000003210");

// The same version can lead to different screens: "2.00" is the first version for an NF-e but V2
// for a CT-e. A version outside the list is refused for an NF-e, while a CT-e falls back to V2, as
// "9.99" shows.
TEST(RotaXML, EachVersionOpensItsScreenOrIsRefused) {
    struct Caso {
        bool nfe;
        const char* versao;
        TTelaXML tela;
    } casos[] = {
        {true, "2.00", TTelaXML::PrimeiraVersao}, {true, "2.0", TTelaXML::PrimeiraVersao}, {true, "3.10", TTelaXML::V2},
        {true, "4.00", TTelaXML::V3},             {true, "", TTelaXML::Recusada},          {true, "3.00", TTelaXML::Recusada},
        {false, "1.04", TTelaXML::PrimeiraVersao}, {false, "3.00", TTelaXML::V3},          {false, "4.00", TTelaXML::V3},
        {false, "2.00", TTelaXML::V2},             {false, "9.99", TTelaXML::V2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TelaDaVersaoXML(c.nfe, Q(c.versao)), c.tela) << (c.nfe ? "NF-e " : "CT-e ") << c.versao;
    // The NF-e's version is read from its text: 2.00 anywhere wins, then 4.00 over 3.10.
    EXPECT_EQ(VersaoNFeTexto(Q(R"(<a versao="3.10"><b versao="4.00"/></a>)")), Q("4.00"));
    // The place in the text does not matter: 2.00 wins here although 4.00 stands before it.
    EXPECT_EQ(VersaoNFeTexto(Q(R"(<a versao="4.00"><b versao="2.00"/></a>)")), Q("2.00"));
    EXPECT_EQ(VersaoNFeTexto(Q(R"(<a versao="3.10"/>)")), Q("3.10"));
    // A version that is not known gives an empty text, which the table above expects to be
    // refused.
    EXPECT_EQ(VersaoNFeTexto(Q(R"(<a versao="5.00"/>)")), QString());
}

// Holds what the tests share: the seeded company, the document server, a temporary folder for
// settings and XML files, and the helpers that open the dialog and run an import.
class DadosXML : public kaldo::test::ScreenTest<TF_Dados_XML_Novo> {
protected:
    // Clears first, since a run that was cut short may have left the same keys in the tables. The
    // server has to be started before `Parametros`, which writes its port into the company's row.
    void InsertRows() override {
        Limpa();
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 175}, {"uf", "MT"}, {"razao_social", "Cerealista Kaldo Ltda"},
                                        {"cgc", "11222333000181"}});
        // A supplier takes two rows, the entity and the supplier, tied by `id_entidade`. The CNPJ
        // is the one inside `kChave`, and the import is expected to find code 17501 by it.
        Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 17501}, {"nome", "Moinho Serra Azul S.A."},
                                         {"cpf_cnpj", "98765432000110"}, {"uf", "PR"}, {"ativa", 1}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17501}, {"id_entidade", 17501},
                                           {"razao_social", "Moinho Serra Azul S.A."}, {"cgc", "98765432000110"}});
        // The carrier that issues the CT-e, with the CNPJ inside `kChaveCTe`.
        Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 17502}, {"nome", "Transportes Vale do Iguaçu Ltda"},
                                         {"cpf_cnpj", "55444333000122"}, {"uf", "PR"}, {"ativa", 1}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17502}, {"id_entidade", 17502},
                                           {"razao_social", "Transportes Vale do Iguaçu Ltda"}, {"cgc", "55444333000122"}});
        ASSERT_TRUE(servidor.Start());
        // Group, user and CNPJ must agree with the rows seeded for company 175 and the password
        // with the setting written in `SetUp`, or the server would be asked with another login.
        empresa.cnpj = Q("11222333000181");
        empresa.grupo = Q("grupo175");
        empresa.usuario = Q("usuario175");
        empresa.senha = Q("s3nh@175");
        empresa.xmlNFe[kChave] = Fixture("nfe_310.xml");
        servidor.AddEmpresa(empresa);
        // Ambiente 2 is outside production, so the recipient's CNPJ is not held against the
        // company's; a test that needs that check sets 1.
        Parametros(Q("2"));
    }
    // The settings go to a file in the temporary folder, so the tests neither read nor change the
    // user's own. This comes before the base `SetUp` so that the password is in place for whatever
    // that call does.
    void SetUp() override {
        SetSettingsFileName(pasta.filePath(Q("kaldo.ini")));
        // The entry's name is "Empresa" followed by the company's code.
        WriteSetting(Q("Software\\Kaldo\\XmlDb\\Senha"), Q("Empresa175"), Q("s3nh@175"));
        ScreenTest::SetUp();
    }
    // The settings file is let go last, so anything saved while the base class tears down still
    // lands in the temporary folder.
    void TearDown() override {
        Limpa();
        ScreenTest::TearDown();
        SetSettingsFileName({});
    }
    // Deletes the rows that refer to the company and the entities before those rows themselves.
    // Suppliers and entities go by the range 17500 to 17599, so a row added to a test should take
    // its key from there to be cleared.
    void Limpa() {
        for (const char* sql : {"delete from kaldo_mat.nota_entrada where codigo_empresa = 175",
                                "delete from kaldo_nfe.parametros where codigo_empresa = 175",
                                "delete from kaldo_mat.fornecedor where codigo_fornecedor between 17500 and 17599",
                                "delete from kaldo_ven.entidade where id_entidade between 17500 and 17599",
                                "delete from kaldo_fis.empresa where codigo_empresa = 175"})
            Run(Q(sql));
    }
    // Replaces the company's one row, so a test can call it again halfway to change the
    // environment or the delimiter. A dialog opened earlier needs another `Abre` after it.
    void Parametros(const QString& ambiente, const QString& delimitador = Q("|")) {
        Run(Q("delete from kaldo_nfe.parametros where codigo_empresa = 175"));
        // The port fills %1 first; the two texts then go in together, so a percent sign in the
        // delimiter would not be taken for a marker. The environment is put in without quotes and
        // has to be a number.
        Run(QStringLiteral("insert into kaldo_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, "
                           "edoc_delimitador, identificacao_ambiente_nfe) values (175, '127.0.0.1', '%1', 'grupo175', "
                           "'usuario175', '%2', %3)")
                .arg(servidor.Port())
                .arg(delimitador, ambiente));
    }
    // ImportaXML for company 175 with `tipo` chosen; the dialog is left at once,
    // its state stays for B_ImportaClick.
    void Abre(int tipo = 0, int origem = 0) {
        // Queued first because `ImportaXML` does not return until its dialog is closed.
        ui.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) { ui.robot.Click(d.B_Sair); });
        form->ImportaXML(nullptr, 175);
        // `tipo` 0 is the NF-e and 1 the CT-e; `origem` 0 takes one file and 1 a folder. The type
        // is set before the origin because choosing the NF-e disables the origin's group.
        form->RGPTIPO->SetItemIndex(tipo);
        form->RGTipoImportacao->SetItemIndex(origem);
    }
    // The import, with what went wrong as the error's text ("" when it went through or stopped silently).
    QString Importa() {
        try {
            // The handler is called directly, as the dialog is no longer showing; its fields keep
            // what the test typed.
            form->B_ImportaClick(form->B_Importa);
        } catch (const EAbort&) {
            // Has to be caught ahead of `Exception`, its base class. An abort means the user was
            // already told by a message, so the test checks that message through `ui`.
            return Q("<abort>");
        } catch (const Exception& e) {
            return e.Message();
        }
        // An empty text also stands for a screen that was opened and left, so the tests tell the
        // two apart by the modal they queued.
        return QString();
    }
    kaldo::test::FakeEdocServer servidor;
    // The description the tests edit. A change is followed by `AddEmpresa`, and the requests the
    // server got are read through `servidor.Empresa(...)`, not from here.
    kaldo::test::FakeEdocEmpresa empresa;
    // Removed with its contents when the fixture is destroyed, so the files written into it need
    // no clean-up.
    QTemporaryDir pasta;
};

// The plain path from key to screen, checked at both ends: what the mapping screen receives and
// what the server was asked.
TEST_F(DadosXML, AnNFe310KeyIsFetchedWithTheCredentialsAndOpensTheVersion2Screen) {
    Abre();
    EXPECT_EQ(form->ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(servidor.Port()));
    form->edt_ChaveAcesso->SetText(kChave);
    // The checks run while the screen is showing, the only time its fields can be read; the click
    // at the end lets `Importa` go on.
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
        EXPECT_EQ(t.Owner(), form);
        EXPECT_EQ(t.CodigoEmpresa, 175);
        EXPECT_EQ(t.UfEmpresa, Q("MT"));
        EXPECT_EQ(t.nEspecie, Q("NFE"));
        EXPECT_EQ(t.nChaveAcesso, kChave);
        EXPECT_EQ(t.codigo_fornecedor, 17501);
        // The number is shown without its leading zeros: 000004567 in the key, "4567" here.
        EXPECT_EQ(t.L_Documento->Caption(), Q("4567"));
        ui.robot.Click(t.B_Sair);
    });
    EXPECT_EQ(Importa(), QString());
    EXPECT_EQ(form->CNPJDestinatario(), Q("11222333000181"));
    // Both the dialog's handle and the screen's global pointer must be cleared once the screen is
    // left, or the next import would meet a screen already gone.
    EXPECT_EQ(form->tela.form, nullptr);
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);
    const QStringList pedidos = servidor.Empresa(empresa.cnpj).pedidosXmlNFe;
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(pedidos.size(), 1);
    // The CNPJ sent is the company's own, not that of the issuer in the key.
    EXPECT_EQ(pedidos[0], Q("ChaveNota=") + kChave + Q("&encode=true&grupo=grupo175&cnpj=11222333000181"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(DadosXML, AnNFe400OpensTheVersion3Screen) {
    // Only the version attribute changes, so the different screen can come from nothing else in
    // the document.
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml").replace(Q("versao=\"3.10\""), Q("versao=\"4.00\""));
    servidor.AddEmpresa(empresa);
    Abre();
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t) {
        EXPECT_EQ(t.Owner(), form);
        EXPECT_EQ(t.CodigoEmpresa, 175);
        EXPECT_EQ(t.UfEmpresa, Q("MT"));
        EXPECT_EQ(t.nEspecie, Q("NFE"));
        EXPECT_EQ(t.nChaveAcesso, kChave);
        EXPECT_EQ(t.codigo_fornecedor, 17501);
        t.Close();
    });
    EXPECT_EQ(Importa(), QString());
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
    EXPECT_TRUE(ui.Done());
}

// How the answers of a server that refuses a key are told from documents and cut down to the text
// the user sees.
TEST_F(DadosXML, TheServersErrorAnswers) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString erro;
    };
    const QString guia = TF_Dados_XML_Novo::TextoNotaNaoEncontrada();
    // The cases run in this order on one `empresa`, so each starts from what the one before it
    // left: the second registers a text for the key, and the third removes it again.
    const Caso casos[] = {
        {"an unknown key: the guidance, then the same text as the error", nullptr, guia},
        {"'exception' in any case is an error answer",
         [&] {
             empresa.xmlNFe[kChave] = Q("Falha: exception ao ler o documento");
             servidor.AddEmpresa(empresa);
         },
         Q("Falha: exception ao ler o documento")},
        {"the text up to the delimiter goes twice",
         [&] {
             empresa.delimitador = Q("#");
             empresa.xmlNFe.remove(kChave);
             // The message holds the delimiter itself, to show that the cut stops after two. The
             // answer starts with the fields EXCEPTION and EspdManNFeException; both go, and the
             // '#' between "Documento" and "bloqueado" stays.
             empresa.xmlNFeExcecao[kChave] = Q("Documento#bloqueado");
             servidor.AddEmpresa(empresa);
             Parametros(Q("2"), Q("#"));
         },
         Q("Documento#bloqueado")},
        {"with '|' every delimiter went with the '|'s",
         [&] {
             // Sets the server back from the '#' of the case before; `Parametros` below does the
             // same for the company's row. With '|' nothing is left to cut at, so the two leading
             // fields run into the message.
             empresa.delimitador = Q("|");
             empresa.xmlNFeExcecao[kChave] = Q("Documento bloqueado");
             servidor.AddEmpresa(empresa);
             Parametros(Q("2"));
         },
         Q("EXCEPTIONEspdManNFeExceptionDocumento bloqueado")},
    };
    // The fixture has registered a document for this key; without it the first case gets the
    // answer for an unknown key.
    empresa.xmlNFe.remove(kChave);
    servidor.AddEmpresa(empresa);
    for (const Caso& c : casos) {
        // The first case has no preparation, and calling an empty `std::function` would throw.
        if (c.prepara) c.prepara();
        Abre();
        form->edt_ChaveAcesso->SetText(kChave);
        // An unknown key shows two boxes with the same text, the guidance and then the error, so
        // two are queued in that order.
        if (c.erro == guia) ui.ExpectMessageBox(guia, Q(".:: Advertência ::."));
        ui.ExpectMessageBox(c.erro, Q("Erro ao importar XML"));
        EXPECT_EQ(Importa(), c.erro) << c.nome;
        EXPECT_TRUE(ui.Done()) << c.nome;
        EXPECT_EQ(form->tela.form, nullptr) << c.nome;
    }
}

// The refusals that come as a warning and an abort, first those decided from the key alone and
// then one that needs the document.
TEST_F(DadosXML, RefusalsOfAnNFeKey) {
    Abre();
    ui.ExpectMessage(mtWarning, Q("É necessário informar uma chave de acesso! Por favor Verifique!"));
    // Blanks alone count as no key.
    form->edt_ChaveAcesso->SetText(Q("   "));
    EXPECT_EQ(Importa(), Q("<abort>"));
    // 43 digits, or a key with a letter: no request is made.
    for (const QString& k : {kChave.left(43), kChave.left(43) + Q("X")}) {
        // The second key has the right length of 44, so it is the letter that gets it refused.
        form->edt_ChaveAcesso->SetText(k);
        ui.ExpectMessage(mtWarning, Q("Informe uma chave válida! Por favor Verifique!"));
        EXPECT_EQ(Importa(), Q("<abort>"));
    }
    // Shows that the key is checked before the server is asked; a message alone would not prove
    // it.
    EXPECT_TRUE(servidor.Empresa(empresa.cnpj).pedidosXmlNFe.isEmpty());
    // A version no screen reads.
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml").replace(Q("versao=\"3.10\""), Q("versao=\"1.10\""));
    // This key is valid and the document is fetched, so the refusal comes from its version, 1.10.
    servidor.AddEmpresa(empresa);
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectMessage(mtWarning,
                     Q("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_TRUE(ui.Done());
}

// Each part removes the obstacle of the one before it, so that the import gets as far as the next
// check.
TEST_F(DadosXML, ADuplicateAnUnknownSupplierAndTheRecipientInProduction) {
    // The duplicate is found by the access key; number and date are there for the message, which
    // shows the date as day/month/year.
    Insert(Q("kaldo_mat.nota_entrada"), {{"sequencial_nota_entrada", 17501}, {"codigo_empresa", 175},
                                         {"nota_entrada", "4567"}, {"chave_acesso_nfe", kChave},
                                         {"data_entrada", QDateTime(QDate(2023, 10, 6), QTime(0, 0))}});
    Abre();
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectMessage(mtError, Q("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
                                "Documento: 4567\rData de Entrada: 06/10/2023"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);
    // Left in place, this row would stop the later imports at the duplicate message.
    Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 175"));

    // Another recipient: accepted outside production, refused in it.
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml").replace(Q("<dest><CNPJ>11222333000181"), Q("<dest><CNPJ>99888777000166"));
    // The key is still in the field, so importing again is enough to fetch the changed document.
    servidor.AddEmpresa(empresa);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(
        [&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) { ui.robot.Click(t.B_Sair); });
    EXPECT_EQ(Importa(), QString());
    // The dialog is opened again below so that it works with the new environment.
    Parametros(Q("1"));
    Abre();
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectMessageBox(Q("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), Q("Erro"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);

    // An issuer that is no supplier.
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml");
    // Production is still on, so the document with the company's own CNPJ has to be back before
    // the supplier can be what fails.
    servidor.AddEmpresa(empresa);
    // Entity 17501 stays: being registered as an entity does not make the issuer a supplier.
    Run(Q("delete from kaldo_mat.fornecedor where codigo_fornecedor = 17501"));
    ui.ExpectMessageBox(Q("Fornecedor não cadastrado"), Q("Importação XML"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);
    EXPECT_TRUE(ui.Done());
}

// The settings are checked when the dialog is asked for. No modal is queued, as the exception has
// to come before one is shown.
TEST_F(DadosXML, MissingParametersStopBeforeTheDialog) {
    Run(Q("update kaldo_nfe.parametros set xml_grupo = null where codigo_empresa = 175"));
    // The inner handler checks the text and throws again, so that the outer macro still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                form->ImportaXML(nullptr, 175);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), Q("Atenção! Grupo não configurado!"));
                throw;
            }
        },
        Exception);
    // The password lives in the installation's settings, never in the message.
    Run(Q("update kaldo_nfe.parametros set xml_grupo = 'grupo175' where codigo_empresa = 175"));
    // The group was put back first; while it is missing, its own message comes and the password's
    // is not reached.
    DeleteSetting(Q("Software\\Kaldo\\XmlDb\\Senha"), Q("Empresa175"));
    try {
        form->ImportaXML(nullptr, 175);
        // Reached only when nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Atenção! Senha não configurada!"));
    }
}

// A CT-e is read from disk, so the key and the number come out of the file and not from what was
// typed.
TEST_F(DadosXML, ACTeFileOpensTheScreenOfItsVersion) {
    const QString cte200 = pasta.filePath(Q("frete321.xml"));
    {
        // The block closes the file at its end, so the bytes are on disk before the import reads
        // them.
        QFile f(cte200);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Fixture("cte_200.xml").toUtf8());
    }
    Abre(1, 0);
    EXPECT_EQ(form->lblComando->Caption(), Q("Arquivo XML"));
    EXPECT_TRUE(form->b_arquivo->Visible());
    // Without extension ".xml" is added, and the file must exist so.
    form->edt_ChaveAcesso->SetText(pasta.filePath(Q("frete321")));
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
        EXPECT_EQ(t.nEspecie, Q("CTE"));
        EXPECT_EQ(t.nChaveAcesso, kChaveCTe);
        EXPECT_EQ(t.L_Documento->Caption(), Q("321"));
        ui.robot.Click(t.B_Sair);
    });
    EXPECT_EQ(Importa(), QString());
    // The completed name is written back into the field.
    EXPECT_EQ(form->edt_ChaveAcesso->Text(), cte200);
    // No such file exists with ".xml" added either.
    form->edt_ChaveAcesso->SetText(pasta.filePath(Q("nenhum")));
    ui.ExpectMessage(mtError, Q("Arquivo Inexistente !"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    // A text that is no XML: the CT-e's error box, then the error.
    {
        QFile f(pasta.filePath(Q("quebrado.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // It declares a version but ends with its elements open.
        f.write("<cteProc versao=\"2.00\"><CTe>");
    }
    form->edt_ChaveAcesso->SetText(pasta.filePath(Q("quebrado.xml")));
    // Only the start of the text is compared, because the rest depends on where reading fails.
    ui.ExpectMessageBox(QString(), Q("Erro ao Recuperar XML do Cte! ")).TextMatching([](const QString& t) {
        return t.startsWith(Q("XML inválido"));
    });
    EXPECT_NE(Importa(), QString());
    EXPECT_TRUE(ui.Done());
}

// What a received document must be before any screen reads it: one case per
// way a file can fail, each with the refusal the dialog shows.
TEST_F(DadosXML, AReceivedNFeThatIsNoAuthorisedDocumentIsRefusedBeforeAnyScreen) {
    // Differs from `kChave` in the last digit alone, so the protocol's key has to be compared
    // whole.
    const QString outra = Q("41231098765432000110550020000045671000045679");
    struct Caso {
        const char* nome;
        std::function<QString(QString)> variante;
        QString motivo;
    };
    // Each variant changes the good fixture in one respect, so the reason shown can come from that
    // change only. Limits are passed by one: item 991 against 990, and 5001 characters against
    // 5000.
    const Caso casos[] = {
        {"another namespace",
         [](QString x) { return x.replace(Q("http://www.portalfiscal.inf.br/nfe"), Q("http://example.com/nfe")); },
         Q("o elemento raiz é \"nfeProc\" do namespace \"http://example.com/nfe\"; é esperado \"nfeProc\" do namespace "
           "\"http://www.portalfiscal.inf.br/nfe\"")},
        {"a second NFe in the nfeProc",
         [](QString x) {
             // Copies the NFe element and puts the copy right after it; 6 is the length of
             // "</NFe>", so `f` points past the closing tag.
             const qsizetype i = x.indexOf(Q("<NFe>")), f = x.indexOf(Q("</NFe>")) + 6;
             return x.insert(f, x.mid(i, f - i));
         },
         Q("contém 2 documentos NFe em nfeProc; é esperado exatamente um")},
        {"a repeated nItem", [](QString x) { return x.replace(Q("nItem=\"3\""), Q("nItem=\"2\"")); },
         Q("o item 2 aparece mais de uma vez")},
        {"an nItem past the layout's 990", [](QString x) { return x.replace(Q("nItem=\"3\""), Q("nItem=\"991\"")); },
         Q("o item de número \"991\" está fora de 1 a 990")},
        {"a negative qCom", [](QString x) { return x.replace(Q("<qCom>40.0000"), Q("<qCom>-40.0000")); },
         Q("valor negativo em qCom do item 1: -40.0000")},
        {"a negative total", [](QString x) { return x.replace(Q("<vNF>400.50"), Q("<vNF>-400.50")); },
         Q("valor negativo em vNF: -400.50")},
        {"no protNFe",
         [](QString x) {
             // Cuts the whole element out; 10 is the length of "</protNFe>".
             const qsizetype i = x.indexOf(Q("<protNFe")), f = x.indexOf(Q("</protNFe>")) + 10;
             return x.remove(i, f - i);
         },
         Q("não contém o protocolo de autorização (protNFe)")},
        {"a protocol of another key",
         [&](QString x) { return x.replace(Q("<chNFe>") + kChave, Q("<chNFe>") + outra); },
         Q("o protocolo é da chave \"") + outra + Q("\", não da chave do documento ") + kChave},
        {"a denied use", [](QString x) { return x.replace(Q("<cStat>100"), Q("<cStat>110")); },
         Q("o protocolo não é de uso autorizado (situação \"110\")")},
        {"a text field past the widest field of the layout",
         [](QString x) { return x.replace(Q("FUBA MIMOSO 5KG"), QString(5001, QLatin1Char('A'))); },
         Q("o campo xProd passa de 5000 caracteres (linha 11)")},
        {"two instalments that the cut to 7 characters merges",
         [](QString x) {
             // The two numbers differ only after the seventh character: "47428/1-1" and
             // "47428/1-2" both become "47428/1".
             return x.replace(Q("<nDup>001"), Q("<nDup>47428/1-1")).replace(Q("<nDup>002"), Q("<nDup>47428/1-2"));
         },
         Q("as duplicatas \"47428/1-1\" e \"47428/1-2\" ficam com o mesmo número \"47428/1\" (7 caracteres)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        empresa.xmlNFe[kChave] = c.variante(Fixture("nfe_310.xml"));
        servidor.AddEmpresa(empresa);
        Abre();
        form->edt_ChaveAcesso->SetText(kChave);
        // The dialog puts the key in front and a full stop after, so the cases give the bare
        // reason.
        const QString erro = Q("O XML da chave de acesso ") + kChave + Q(" não pode ser importado: ") + c.motivo + Q(".");
        ui.ExpectMessageBox(erro, Q("Erro ao importar XML"));
        EXPECT_EQ(Importa(), erro);
        // Neither the dialog's handle nor the global pointer may hold a screen: the refusal comes
        // before one is created.
        EXPECT_EQ(form->tela.form, nullptr);
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);
        EXPECT_TRUE(ui.Done());
    }
}

// The counterpart of the refusals: the checks must not turn away a document whose use is
// authorised.
TEST_F(DadosXML, AnAuthorisedDocumentOfEachVersionStillOpens) {
    // A late authorisation (150) is an authorised use.
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml").replace(Q("<cStat>100"), Q("<cStat>150"));
    servidor.AddEmpresa(empresa);
    Abre();
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(
        [&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) { ui.robot.Click(t.B_Sair); });
    EXPECT_EQ(Importa(), QString());
    // The first version's screen is reached by its documents, not by a refused one.
    int criadas = 0;
    // The function returns a reference to a hook shared by the whole program, so its value is kept
    // and put back at the end. The replacement captures `criadas` by reference and must not
    // outlive this test.
    const TCriaTelaPrimeiraVersao antes = CriaTelaPrimeiraVersaoXML();
    // Stands in for the first version's screen: it counts the calls and gives back an empty
    // mapping, with which the import ends at the supplier message.
    CriaTelaPrimeiraVersaoXML() = [&](TComponent*, const QString&, const QString&) {
        ++criadas;
        return TTelaMapeamento{};
    };
    const QString nfe200 = Fixture("nfe_200.xml");
    empresa.xmlNFe[kChave] = nfe200;
    servidor.AddEmpresa(empresa);
    form->edt_ChaveAcesso->SetText(kChave);
    ui.ExpectMessageBox(Q("Fornecedor não cadastrado"), Q("Importação XML"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_EQ(criadas, 1);
    // Works on a copy, because `replace` changes the text in place.
    empresa.xmlNFe[kChave] = QString(nfe200).replace(Q("<cStat>100"), Q("<cStat>302"));
    servidor.AddEmpresa(empresa);
    const QString erro = Q("O XML da chave de acesso ") + kChave +
                         Q(" não pode ser importado: o protocolo não é de uso autorizado (situação \"302\").");
    ui.ExpectMessageBox(erro, Q("Erro ao importar XML"));
    EXPECT_EQ(Importa(), erro);
    // Still 1: the refused document did not get as far as creating a screen.
    EXPECT_EQ(criadas, 1);
    CriaTelaPrimeiraVersaoXML() = antes;
    EXPECT_TRUE(ui.Done());
}

// The file's bytes are decoded by the encoding it declares; a byte that is not
// valid in it, or a file past any legal size, is refused with what is wrong.
TEST_F(DadosXML, ACTeFileIsDecodedByItsDeclaredEncoding) {
    const QString arquivo = pasta.filePath(Q("frete321.xml"));
    // Every case writes to the same name, so the file is truncated or a shorter text would keep
    // the end of a longer one.
    auto grava = [&](const QByteArray& bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QString cte = Fixture("cte_200.xml");
    // Declaration and bytes are changed together; with one alone the file would contradict itself.
    QByteArray latin1 = QString(cte).replace(Q("encoding=\"UTF-8\""), Q("encoding=\"ISO-8859-1\"")).toLatin1();
    QByteArray invalido = cte.toUtf8();
    // In UTF-8, E7 opens a three-byte sequence and E3 cannot continue it, so the pair is invalid;
    // in ISO-8859-1 they would be two accented letters.
    invalido.insert(invalido.indexOf("Transportes Vale"), "\xE7\xE3");
    QByteArray grande = cte.toUtf8();
    // The blanks alone reach the limit of 10485760 bytes, so the document in front of them puts
    // the file over it.
    grande.append(QByteArray(10 * 1024 * 1024, ' '));
    // The message names the file without its folder.
    const QString sem = Q("do arquivo \"frete321.xml\" não pode ser importado: ");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString erro; // empty: the screen opens with the names as the file has them
    } casos[] = {
        {"a file in ISO-8859-1", latin1, QString()},
        {"a byte not valid in UTF-8", invalido, Q("O XML ") + sem + Q("byte inválido na codificação UTF-8 na linha 5.")},
        {"a file past any legal document",
         grande, Q("O XML ") + sem + Q("tem %1 bytes, acima do limite de 10485760.").arg(grande.size())},
        {"a CT-e without its protocol",
         cte.left(cte.indexOf(Q("<protCTe"))).toUtf8() + "</cteProc>\n",
         Q("O XML ") + sem + Q("não contém o protocolo de autorização (protCTe).")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(c.bytes);
        Abre(1, 0);
        form->edt_ChaveAcesso->SetText(arquivo);
        if (c.erro.isEmpty()) {
            ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
                // The "ç" shows whether the bytes were decoded by the declared encoding: read
                // wrongly, the name would not match.
                EXPECT_TRUE(t.XMLDocument1->XML().join(QString()).contains(Q("Transportes Vale do Iguaçu Ltda")));
                ui.robot.Click(t.B_Sair);
            });
            EXPECT_EQ(Importa(), QString());
        } else {
            ui.ExpectMessageBox(c.erro, Q("Erro ao Recuperar XML do Cte! "));
            EXPECT_EQ(Importa(), c.erro);
        }
        EXPECT_TRUE(ui.Done());
    }
}

// The folder mode picks a file by the key in its name, opens it, and moves it only when `moverXML`
// is called.
TEST_F(DadosXML, ACTeFolderTakesTheLastFileWithTheKeyAndMovesItAfterTheSave) {
    QDir d(pasta.path());
    d.mkpath(Q("entrada"));
    const QString entrada = pasta.filePath(Q("entrada")), backup = pasta.filePath(Q("movidos/2023"));
    auto grava = [&](const QString& nome, const QString& texto) {
        QFile f(entrada + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    };
    QString outro = Fixture("cte_200.xml");
    // Another number, 999, tells which file was opened, since both carry the same key in their
    // names.
    outro.replace(Q("<nCT>321</nCT>"), Q("<nCT>999</nCT>"));
    grava(Q("A_") + kChaveCTe + Q(".xml"), outro);
    // Expected to be taken: the last name with the key, and its extension in capitals counts too.
    grava(Q("B_") + kChaveCTe + Q(".XML"), Fixture("cte_200.xml"));
    // Sorts after the other two but has no key in its name, so it must not be taken.
    grava(Q("outro.xml"), outro);
    Abre(1, 1);
    EXPECT_EQ(form->lblComando->Caption(), Q("Caminho"));
    EXPECT_TRUE(form->edtChaveAcesso->Visible());
    EXPECT_FALSE(form->b_arquivo->Visible());
    // Two fields with nearly the same name: in this mode `edt_ChaveAcesso` holds the folder and
    // `edtChaveAcesso` the key.
    form->edt_ChaveAcesso->SetText(entrada);
    form->edtCaminhoBackup->SetText(backup);
    // The key's length counts its blanks, and is checked before the folder is read.
    for (const QString& k : {kChaveCTe.left(42) + Q(" "), kChaveCTe.left(43)}) {
        form->edtChaveAcesso->SetText(k);
        ui.ExpectMessage(mtWarning, Q("Informe uma chave válida! Por favor Verifique!"));
        EXPECT_EQ(Importa(), Q("<abort>"));
    }
    // A refused key leaves the disk alone; the import that goes through creates the backup folder,
    // with its parent.
    EXPECT_FALSE(QFileInfo::exists(backup));
    // Typing stops at 44 characters.
    form->edtChaveAcesso->SetText(kChaveCTe + Q(" "));
    EXPECT_EQ(form->edtChaveAcesso->Text(), kChaveCTe);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
        EXPECT_EQ(t.L_Documento->Caption(), Q("321"));
        ui.robot.Click(t.B_Sair);
    });
    EXPECT_EQ(Importa(), QString());
    EXPECT_TRUE(QFileInfo(backup).isDir());
    // The dialog remembers the name with its own capitals, and `moverXML` works from it.
    EXPECT_EQ(form->ArquivoImportado, Q("B_") + kChaveCTe + Q(".XML"));
    // Called by the test itself, as the mapping screen was left without saving.
    form->moverXML();
    EXPECT_FALSE(QFileInfo::exists(entrada + Q("/B_") + kChaveCTe + Q(".XML")));
    QFile movido(backup + Q("/B_") + kChaveCTe + Q(".XML"));
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(movido.readAll()).contains(Q("<nCT>321</nCT>")));
    // The other file with the same key stays where it was.
    EXPECT_TRUE(QFileInfo::exists(entrada + Q("/A_") + kChaveCTe + Q(".xml")));
    // No file with the key.
    form->edtChaveAcesso->SetText(kChave);
    ui.ExpectMessage(mtWarning, Q("Arquivo xml não encontrado!"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_TRUE(ui.Done());
}

// A file declaring ISO-8859-1 is moved as it came: its bytes, not the text rewritten as UTF-8.
TEST_F(DadosXML, AMovedCTeFileKeepsItsOwnBytes) {
    QDir d(pasta.path());
    d.mkpath(Q("entrada"));
    const QString entrada = pasta.filePath(Q("entrada")), backup = pasta.filePath(Q("movidos"));
    QString texto = Fixture("cte_200.xml");
    texto.replace(Q("encoding=\"UTF-8\""), Q("encoding=\"ISO-8859-1\""));
    // If the fixture's declaration were written differently, the replacement would do nothing and
    // the test would no longer be about ISO-8859-1.
    ASSERT_TRUE(texto.contains(Q("encoding=\"ISO-8859-1\"")));
    const QByteArray bytes = texto.toLatin1();
    // A single byte E7 for "ç" proves the text is not UTF-8. The escape ends at "u", which is no
    // hexadecimal digit.
    ASSERT_TRUE(bytes.contains("Igua\xe7u"));
    const QString nome = Q("C_") + kChaveCTe + Q(".xml");
    {
        QFile f(entrada + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Abre(1, 1);
    form->edt_ChaveAcesso->SetText(entrada);
    form->edtCaminhoBackup->SetText(backup);
    form->edtChaveAcesso->SetText(kChaveCTe);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
        EXPECT_TRUE(t.XMLDocument1->XML().join(QString()).contains(Q("Transportes Vale do Iguaçu Ltda")));
        ui.robot.Click(t.B_Sair);
    });
    EXPECT_EQ(Importa(), QString());
    form->moverXML();
    EXPECT_FALSE(QFileInfo::exists(entrada + QLatin1Char('/') + nome));
    QFile movido(backup + QLatin1Char('/') + nome);
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    // Compares raw bytes, since decoded texts could be equal after a change of encoding.
    EXPECT_EQ(movido.readAll(), bytes);
    EXPECT_TRUE(ui.Done());
}

TEST_F(DadosXML, ThePreferencesKeepTheFoldersAcrossImports) {
    Abre(1, 0);
    form->edt_ChaveAcesso->SetText(Q("/dados/cte/arquivo"));
    // The exit handler adds the extension and saves the path; it is called directly because no
    // focus moves here.
    form->edt_ChaveAcessoExit(form->edt_ChaveAcesso);
    EXPECT_EQ(form->edt_ChaveAcesso->Text(), Q("/dados/cte/arquivo.xml"));
    EXPECT_EQ(form->carregarRegistro(Q("caminho")), Q("/dados/cte/arquivo.xml"));
    // Puts a folder over the file name just saved, as both modes use the same entry, "caminho".
    form->salvarRegistro(Q("/dados/cte"), Q("caminho"));
    form->edtCaminhoBackup->SetText(Q("/dados/backup"));
    form->edtCaminhoBackupExit(form->edtCaminhoBackup);
    EXPECT_EQ(ReadSetting(Q("Software\\Verantis\\preferencias\\NotaEntradaImportacaoXML"), Q("caminhoBackup")),
              Q("/dados/backup"));
    // Another dialog, the folder mode: both fields come back.
    form->Free();
    // The new dialog takes the fixture's pointer, so the helpers work on it and not on the one
    // just freed. It can know the folders only from the settings.
    form = CreateForm<TF_Dados_XML_Novo>(Application);
    Abre(1, 1);
    EXPECT_EQ(form->edt_ChaveAcesso->Text(), Q("/dados/cte"));
    EXPECT_EQ(form->edtCaminhoBackup->Text(), Q("/dados/backup"));
    // The folder choosers start at the saved folder and keep the choice.
    ui.ExpectFolder(Q("/dados/cte/novembro"));
    form->btnImportacaoPastaClick(form->btnImportacaoPasta);
    EXPECT_EQ(form->carregarRegistro(Q("caminho")), Q("/dados/cte/novembro"));
    // NF-e again: the folder controls go and the field is emptied.
    form->RGPTIPO->SetItemIndex(0);
    // Going back to the NF-e must undo the folder mode, or a path would stay in the field and be
    // taken for a key.
    EXPECT_EQ(form->lblComando->Caption(), Q("Chave de Acesso"));
    EXPECT_FALSE(form->edtCaminhoBackup->Visible());
    EXPECT_FALSE(form->RGTipoImportacao->Enabled());
    EXPECT_EQ(form->edt_ChaveAcesso->Text(), QString());
}

// Ctrl+Shift+D switches the mode, and only in a build with the define below; other builds must
// ignore the keys.
TEST_F(DadosXML, DeveloperModeReadsALocalFileForTheKey) {
    Abre();
    // A variable, because a key handler takes the key by reference and may change it; it is set
    // again before the second call.
    Word d = 'D';
    form->FormKeyDown(form, d, TShiftState() << ssCtrl << ssShift);
#ifdef KALDO_MODO_DESENVOLVEDOR_TESTES
    EXPECT_TRUE(form->vAtivaModoDesenvolvedor);
    EXPECT_EQ(form->Caption(), Q("Dados XML - Modo Desenvolvedor Ativado"));
    const QString arquivo = pasta.filePath(Q("nota"));
    {
        QFile f(arquivo + Q(".xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Fixture("nfe_310.xml").toUtf8());
    }
    // Given without its extension, which the dialog adds to find "nota.xml".
    form->edt_ChaveAcesso->SetText(arquivo);
    ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(
        [&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) { ui.robot.Click(t.B_Sair); });
    EXPECT_EQ(Importa(), QString());
    // The document came from the file, so the server must not have been asked.
    EXPECT_TRUE(servidor.Empresa(empresa.cnpj).pedidosXmlNFe.isEmpty());
    d = 'D';
    // The same keys switch the mode off and bring the caption back.
    form->FormKeyDown(form, d, TShiftState() << ssCtrl << ssShift);
    EXPECT_FALSE(form->vAtivaModoDesenvolvedor);
    EXPECT_EQ(form->Caption(), Q("Dados XML"));
#else
    EXPECT_FALSE(form->vAtivaModoDesenvolvedor);
#endif
}

// The first version's screen is reached through a hook, so the import has to cope both with none
// registered and with one that is.
TEST_F(DadosXML, TheFirstVersionNeedsItsScreen) {
    empresa.xmlNFe[kChave] = Fixture("nfe_310.xml").replace(Q("versao=\"3.10\""), Q("versao=\"2.00\""));
    servidor.AddEmpresa(empresa);
    Abre();
    form->edt_ChaveAcesso->SetText(kChave);
    // Kept to be put back at the end: the hook set below captures locals of this test.
    const TCriaTelaPrimeiraVersao antes = CriaTelaPrimeiraVersaoXML();
    // With no hook the import must end in a message and not in a call to an empty function.
    CriaTelaPrimeiraVersaoXML() = nullptr;
    ui.ExpectMessageBox(Q("A importação do XML desta versão não está disponível."), Q("Erro ao importar XML"));
    EXPECT_EQ(Importa(), Q("A importação do XML desta versão não está disponível."));
    // A registered screen gets the owner, the XML and the trimmed key.
    QString xml, chave;
    // Notes what the import hands over. The mapping it returns is empty, so the supplier message
    // follows although the issuer is registered.
    CriaTelaPrimeiraVersaoXML() = [&](TComponent* owner, const QString& x, const QString& k) {
        xml = x;
        chave = k;
        TTelaMapeamento m;
        EXPECT_EQ(owner, form);
        return m;
    };
    // The blank at the end must be gone from the key the hook receives.
    form->edt_ChaveAcesso->SetText(kChave + Q(" "));
    ui.ExpectMessageBox(Q("Fornecedor não cadastrado"), Q("Importação XML"));
    EXPECT_EQ(Importa(), Q("<abort>"));
    EXPECT_EQ(chave, kChave);
    EXPECT_TRUE(xml.contains(Q("versao=\"2.00\"")));
    CriaTelaPrimeiraVersaoXML() = antes;
}

TEST_F(DadosXML, RetiraCaracteresFoldsAccentsAndSymbols) {
    // Symbols become letters and are not dropped: "&", "#" and "%" give "e" and "@" gives "a", so
    // "#1" turns into "e1" and "50%" into "50e". Blanks at both ends go.
    EXPECT_EQ(form->retiraCaracteres(Q("  Ação & Côco #1 @ 50% ")), Q("Acao e Coco e1 a 50e"));
    // "º", "ª" and "*" have no replacement and vanish.
    EXPECT_EQ(form->retiraCaracteres(Q("Nº 3ª ÇÃO*")), Q("N 3 CAO"));
}

TEST_F(DadosXML, Picture) {
    // Taking a picture is opt-in: without the variable the test is skipped, so a normal run writes
    // no image.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot dados-xml)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    // Saved before the dialog opens, so that the folder mode shows both paths filled in.
    form->salvarRegistro(Q("/dados/cte/entrada"), Q("caminho"));
    form->salvarRegistro(Q("/dados/cte/importados"), Q("caminhoBackup"));
    // Unlike `Abre`, this works inside the open dialog, as the picture has to be taken while it is
    // showing.
    ui.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) {
        d.RGPTIPO->SetItemIndex(1);
        d.RGTipoImportacao->SetItemIndex(1);
        d.edtChaveAcesso->SetText(kChaveCTe);
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/dados_xml.png")));
        ui.robot.Click(d.B_Sair);
    });
    form->ImportaXML(nullptr, 175);
}

} // namespace
