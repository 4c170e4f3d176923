// The boleto generation form's laser print of the notes under key 9 and its
// boleto kit path: what each printed or previewed slip held (taken at the
// printer hand-over of the scripted UI) and what the recording kit received.
#include "tests/edoc/BoletoFixture.h"

#include "boleto/TgbTitulo.h"
#include "core/U_KALDO_SQL.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/StdCtrls.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace kaldo;
using namespace kaldo::test;
using namespace vcl;

// What the kit held when asked to print.
struct ContaKit {
    // The kit recorder fills these members by position, so a new member or another order must be
    // matched in its braced list. All are strings there, and a swap of two would compile.
    // documentos is a copy that outlives the kit.
    QString banco, agencia, conta, cedente, faixa, layout, html, imagens, logotipo, usuario, senha, assunto, remetente;
    int margem = 0;
    std::vector<TCobreBemXDocumento> documentos;
};
// The form gets its kits from a factory and the tests hold no pointer to them, so what they
// received is kept here, one entry per print request. Within a test the entries add up: the second
// click is found at index 1.
std::vector<ContaKit> contasKit;
// The mask length the kit answers with. It is set before the click and decides
// CalculaDacNossoNumero: with 10 the tests expect -1, with 2, the length of the number, 0.
int mascaraKit = 10;

class KitGravador : public ICobreBemXContaCorrente {
public:
    int MascaraNossoNumero() const override { return mascaraKit; }
    // Nothing is printed; the account and its documents are copied at the moment of the request.
    // The three number-range fields are joined as text, not added, so "142" is their digits in the
    // order start, end, next.
    void ImprimeBoletosSemPreview() override {
        const auto& imp = PadroesBoleto.PadroesBoletoImpresso;
        const auto& email = PadroesBoleto.PadroesBoletoEmail;
        contasKit.push_back({CodigoBanco, CodigoAgencia, NumeroContaCorrente, CodigoCedente,
                             InicioNossoNumero + FimNossoNumero + ProximoNossoNumero, imp.LayoutBoleto,
                             imp.HTMLReciboPersonalizado, imp.CaminhoImagensCodigoBarras, imp.ArquivoLogotipo,
                             email.SMTP.Usuario, email.SMTP.Senha, email.PadroesEmail.Assunto,
                             email.PadroesEmail.EmailFrom.Endereco, imp.MargemSuperior, DocumentosCobranca});
    }
};

// One slip as it went to the printer or the preview.
struct Slip {
    // Filled by position in Retrato, so both lists must keep the same order.
    QString banco, carteira, local, cedente, nosso, contrato, razao, rua, complemento, avalista;
    QStringList instrucoes;
    TEspecieDocumento especie = edRecibo;
    double descontoAbatimento = 0;
};
// Takes values out of the component, because the form fills the same gbBoleto again for the next
// title. The contract's type, number and digit are joined with bars, for example "12|7777777|9",
// so that a digit landing in the wrong part shows.
Slip Retrato(const TgbTitulo& g) {
    const TgbContaBancaria& c = g.Cedente().ContaBancaria();
    return {c.Banco().Codigo(),
            g.Carteira(),
            g.LocalPagamento(),
            g.Cedente().CodigoCedente(),
            g.NossoNumero(),
            c.TipoContrato() + u'|' + c.NumeroContrato() + u'|' + c.DigitoContrato(),
            g.Cedente().RazaoSocial(),
            g.Cedente().Endereco().Rua(),
            g.Cedente().Endereco().Complemento(),
            g.SacadoAvalista().Nome(),
            g.Instrucoes(),
            g.EspecieDocumento(),
            g.DescontoAbatimento().ToDouble()};
}

// The scripted UI that takes each print job's slip from the form; the job
// numbered `falhaNoJob` fails like a printer would.
class UiLaser : public vcl::test::TestUi {
public:
    std::vector<Slip> slips;
    // Counted from 1, so 0 matches no job and means that none fails.
    int falhaNoJob = 0;
    QString figuras;   // the pictures' name prefix, when wanted
    // Reads gbBoleto at the hand-over, when it still holds the title being printed.
    // F_eDocImpressaoBoleto must therefore be the living form.
    void PrintJob(const PrintJobRequest& job, const std::function<void()>& send) override {
        // The job's number is the count recorded so far plus one. The throw comes before the slip
        // is taken and before the base class sees the job, so a failure at job 3 leaves two
        // entries in both lists.
        if (static_cast<int>(printJobs.size()) + 1 == falhaNoJob) throw Exception(QStringLiteral("impressora parada"));
        slips.push_back(Retrato(*F_eDocImpressaoBoleto->gbBoleto));
        const QByteArray pasta = qgetenv("KALDO_SCREENSHOT_DIR");
        if (!figuras.isEmpty() && !pasta.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(pasta));
            // The slip has already been added, so the picture numbers start at 1:
            // "boleto_laser_notas_p1.png" is the first.
            EXPECT_TRUE(F_eDocImpressaoBoleto->gbBoleto->ImagemBoleto().save(
                QString::fromLocal8Bit(pasta) + QStringLiteral("/%1_p%2.png").arg(figuras).arg(slips.size())));
        }
        sendPrintJobs = false;
        ScriptedUi::PrintJob(job, send);
    }
};

class LaserTest : public BoletoTest {
protected:
    // The recorder's globals outlive a test and must be cleared here. The image folder is set
    // because the kit path refuses to print without it, and the factory must be in place before
    // the first click. Notes 35101 and 35102 carry the numbers 900 and 901 that appear in the
    // expected texts.
    void SetUp() override {
        BoletoTest::SetUp();
        contasKit.clear();
        mascaraKit = 10;
        Exec("UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = '/opt/cbx'");
        DefinirFabricaCobreBemX([] { return std::make_unique<KitGravador>(); });
        Nota(35101, 900);
        Nota(35102, 901);
    }
    // One click of the hidden button; the refusal or error, "<abort>" for a silent end.
    QString Clique() {
        // EAbort is an Exception, so its handler has to come first; otherwise a silent end would
        // be reported as a message. The kit path also ends this way after a successful print, so
        // "<abort>" alone doesn't tell success from refusal: the tests look at contasKit or the
        // expected dialog too.
        try {
            Form()->B_ImpressaoLaserClick(nullptr);
        } catch (const EAbort&) {
            return QStringLiteral("<abort>");
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    void Kit(int conta) {
        Exec("UPDATE kaldo_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = " +
             std::to_string(conta));
    }
    // Reads over another session, which sees committed data only. A number returned here has thus
    // outlived the click's own transaction; "-" stands for a title without one.
    std::string Numerado(int titulo) {
        return OutraSessao("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber WHERE "
                           "sequencial_titulo_receber = " + std::to_string(titulo));
    }
    // A fresh form, key 9 holding `nota` only.
    void SoANota(int nota) {
        // The list under key 9 is emptied before the note is added, or the notes listed earlier
        // would be printed again.
        delete form;
        form = nullptr;
        LimpaClausulaIn(9);
        Lista(9, nota);
    }
    // The fixture has its own ui. Expectations and print jobs of these tests belong to this one,
    // which takes the slips.
    UiLaser lui;
};

// ---------------------------------------------------------------- the kit

TEST_F(LaserTest, TheKitReceivesTheAccountAndTheDocumentOfTheTitle) {
    Kit(35002);
    Exec("UPDATE kaldo_fin.banco SET html_boleto_cobrebemx = '<p>recibo</p>' WHERE codigo_banco = 104");
    Exec("UPDATE kaldo.config_kaldo SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_A'");
    Titulo(35201, 35101, 100, 35002, 104);   // a natural person
    Lista(9, 35101);
    // A fixed clock gives the document and processing dates a known value, 04/03/2027. The due
    // date 15/01/2027 comes from the title and doesn't follow the clock.
    SetClockSource([] { return EncodeDate(2027, 3, 4) + EncodeTime(10, 0, 0, 0); });
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 1u);
    const ContaKit& k = contasKit.at(0);
    EXPECT_EQ(k.banco, "104");
    // Branch and digit are joined with a hyphen. In the second half a blank digit removes the
    // hyphen from the agency, "4321", but leaves it on the account, "00000123-".
    EXPECT_EQ(k.agencia, "4321-0");
    EXPECT_EQ(k.conta, "00000123-4");
    EXPECT_EQ(k.faixa, "142");
    EXPECT_EQ(k.layout, "PadraoReciboPersonalizado");
    EXPECT_EQ(k.html, "<p>recibo</p>");
    // The separator is added to "/opt/cbx" before the file name is joined. The second half passes
    // a folder that already ends in a backslash, which must not be doubled.
    EXPECT_EQ(k.imagens, "/opt/cbx/");
    EXPECT_EQ(k.logotipo, "/opt/cbx/BannerCBX.gif");
    EXPECT_EQ(k.margem, 3);
    EXPECT_EQ(k.assunto, "Boleto de Cobrança");
    EXPECT_EQ(k.remetente, "financeiro@kaldo.example");
    ASSERT_EQ(k.documentos.size(), 1u);
    const TCobreBemXDocumento& d = k.documentos.at(0);
    EXPECT_EQ(d.NomeSacado, "Maria da Conceição");
    EXPECT_EQ(d.CPFSacado, "12345678909");
    EXPECT_EQ(d.CNPJSacado, QString());
    EXPECT_EQ(d.CidadeSacado, "São Paulo");
    // The clock source is global, so it is taken back here. The dates below are still those
    // recorded at the click.
    SetClockSource({});
    EXPECT_EQ(d.DataDocumento, "04/03/2027");
    EXPECT_EQ(d.DataProcessamento, "04/03/2027");
    EXPECT_EQ(d.DataVencimento, "15/01/2027");
    EXPECT_DOUBLE_EQ(d.ValorDocumento, 100);
    // The title is worth 100, so 0.5 percent and 0.50 are the same figure, as are 2 percent and
    // 2.00. What is tested is which of the two fields gets the figure; the other must stay 0, or
    // the charge would count twice.
    EXPECT_DOUBLE_EQ(d.PercentualJurosDiaAtraso, 0.5);   // METODO_C kept
    EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(d.PercentualMultaAtraso, 2);
    EXPECT_DOUBLE_EQ(d.valorMultaAtraso, 0);
    ASSERT_EQ(d.EnderecosEmailSacado.size(), 1u);
    EXPECT_EQ(d.EnderecosEmailSacado.at(0).Nome, d.NomeSacado);
    // One sum covers the three switches: the kit is to print when told to, and not to mail or
    // write a remittance for the document by itself.
    EXPECT_EQ(d.ControleProcessamentoDocumento.EnviaEmail + d.ControleProcessamentoDocumento.GravaRemessa +
                  d.ControleProcessamentoDocumento.Imprime,
              0);
    // The abort doesn't destroy the form, so the number it worked out for this title can still be
    // read.
    EXPECT_EQ(d.NossoNumero, Form()->NumeroBoletoTitulo);
    EXPECT_EQ(d.CalculaDacNossoNumero, -1);
    EXPECT_EQ(d.Carteira, "14");   // the portfolio's print code, as the engine path takes it
    EXPECT_TRUE(lui.printJobs.empty());

    // The other way round: no template, no agency digit, an account without
    // digit, a company payer, a folder already ending in a separator, the
    // interest and fine as values, a number as long as the mask.
    Exec("UPDATE kaldo_fin.banco SET html_boleto_cobrebemx = NULL; UPDATE kaldo_fin.agencia SET digito_agencia = '  '; "
         "UPDATE kaldo_fin.conta_corrente SET digito = ''; UPDATE kaldo.config_kaldo SET calculo_mora = NULL, "
         "calculo_multa = NULL; UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\cbx\\'");
    Titulo(35202, 35102, 100, 35001, 104);
    SoANota(35102);
    mascaraKit = 2;
    // k and d refer into contasKit, and this click appends to it, which may move the entries. They
    // must not be read after this point.
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 2u);
    const ContaKit& o = contasKit.at(1);
    EXPECT_EQ(o.layout, "CarnetReciboTopo");
    EXPECT_EQ(o.html, QString());
    EXPECT_EQ(o.agencia, "4321");
    EXPECT_EQ(o.conta, "00000123-");
    EXPECT_EQ(o.imagens, "C:\\cbx\\");
    EXPECT_EQ(o.logotipo, "C:\\cbx\\BannerCBX.gif");
    const TCobreBemXDocumento& e = o.documentos.at(0);
    EXPECT_EQ(e.CNPJSacado, "12345678000195");
    EXPECT_EQ(e.CPFSacado, QString());
    EXPECT_DOUBLE_EQ(e.ValorJurosDiaAtraso, 0.5);
    EXPECT_DOUBLE_EQ(e.PercentualJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(e.valorMultaAtraso, 2);
    EXPECT_EQ(e.CalculaDacNossoNumero, 0);
}

TEST_F(LaserTest, TheKitsDiscountFollowsTheRemarkOfTheTitleBeingPrinted) {
    Kit(35002);
    // Instruction 1 with the complement '7', entered for both titles below, is the discount of 7
    // that ends up either in the remark or in the discount field.
    Exec("INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, campo_modificacao, tipo_complemento) VALUES "
         "(1, 'A', 'N')");
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'Abater<valor abatimento>' WHERE codigo_banco = 104");
    Exec("INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, observacao_boleto) VALUES "
         "(320, 'Banco 320', 35002, 'Correspondente <numero nota>')");
    Titulo(35201, 35101, 100, 35001, 104);
    Titulo(35202, 35102, 100, 35001, 104);
    Exec("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, "
         "tipo_modificacao) VALUES (35201, 1, '7', 'I'), (35202, 1, '7', 'I')");
    Lista(9, 35101);
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 1u);
    // The remark holds <valor abatimento>, so the 7 is written into the text as "7,00" and the
    // discount field stays 0. Filling both would show the payer the same discount twice.
    EXPECT_DOUBLE_EQ(contasKit.at(0).documentos.at(0).ValorDesconto, 0);
    EXPECT_EQ(contasKit.at(0).documentos.at(0).PadroesBoleto.InstrucoesCaixa, "Abater7,00");

    // The next title, without a remark, gets its discount on the same form.
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = NULL WHERE codigo_banco = 104");
    LimpaClausulaIn(9);
    Lista(9, 35102);
    // The form is kept on purpose: what it remembered about the first title's remark must be gone,
    // or this title would lose its 7.
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 2u);
    EXPECT_DOUBLE_EQ(contasKit.at(1).documentos.at(0).ValorDesconto, 7);
    EXPECT_EQ(contasKit.at(1).documentos.at(0).PadroesBoleto.InstrucoesCaixa, QString());

    // A correspondent's title takes the correspondent's remark.
    Exec("UPDATE kaldo_fin.titulo_receber SET banco_correspondente = 320, numero_titulo_banco = NULL "
         "WHERE sequencial_titulo_receber = 35202");
    // Bank 104 has no remark by now, so the text can come only from bank 320. <numero nota>
    // becomes 901, the number of note 35102.
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 3u);
    EXPECT_EQ(contasKit.at(2).documentos.at(0).PadroesBoleto.InstrucoesCaixa, "Correspondente 901");
}

TEST_F(LaserTest, TheKitRefusesABlankOrZeroNumberAndAMissingFolderBeforePrinting) {
    Kit(35001);
    Titulo(35201, 35101, 100);
    Lista(9, 35101);
    // A null numero picks the folder cases. The two folder messages differ by a space at the end,
    // which is why the dialog and the exception texts are listed apart.
    struct Caso {
        const char* numero;   // the title's stored our-number; nullptr: no image folder
        bool tela;
        QString esperado;
    } casos[] = {
        {"0000000", false, "Nosso Número em branco ou Inválido (0000000)"},
        {"0000000", true, "Nosso Número em branco ou Inválido (0000000)"},
        {nullptr, false, "É necessário informar o caminho das imagens nos Parâmetros Financeiro! "},
        {nullptr, true, "É necessário informar o caminho das imagens nos Parâmetros Financeiro!"},
    };
    for (const Caso& c : casos) {
        Exec(c.numero ? "UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = '/opt/cbx'"
                      : "UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = NULL");
        // The folder cases store "77", a usable number, so that the refusal can't come from the
        // number check.
        Exec(std::string("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '") + (c.numero ? c.numero : "77") +
             "'");
        delete form;
        form = nullptr;
        Form()->ImpressaoBoletoPelaTelaTituloReceber = c.tela;
        // Without the title screen flag the refusal is a dialog followed by an abort; with it the
        // same refusal is an exception carrying the text and no dialog opens.
        if (!c.tela) lui.ExpectMessage(mtError, c.esperado);
        EXPECT_EQ(Clique(), c.tela ? c.esperado : QStringLiteral("<abort>")) << c.esperado.toStdString();
    }
    EXPECT_TRUE(contasKit.empty());

    // Empty (bank 104 drops the only character) and not a number.
    Kit(35002);
    Exec("UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = '/opt/cbx'");
    Exec("UPDATE kaldo_fin.titulo_receber SET codigo_banco = 104, id_especie_cobranca = 35004, numero_titulo_banco = '5'");
    delete form;
    form = nullptr;
    lui.ExpectMessage(mtError, QStringLiteral("Nosso Número em branco ou Inválido ()"));
    // Bank 104 drops the only character of "5", so the number in the message's brackets is empty.
    EXPECT_EQ(Clique(), "<abort>");
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '912A'");
    // "912A" is not blank or zero but can't be read as a number. The wording of that error is left
    // open; it must be a real message, not a silent end, and the kit must not have printed.
    const QString erro = Clique();
    EXPECT_NE(erro, "<abort>");
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(contasKit.empty());
}

TEST_F(LaserTest, TheKitsMailSettingsComeFromTheSettingsStoreAndThePasswordStaysOutOfErrors) {
    QTemporaryDir pasta;
    const QString anterior = SettingsFileName();
    // The settings file name is global. It points into the temporary folder for this test, so the
    // user's settings aren't written, and the former name is put back at the end, before the
    // folder is removed.
    SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(QStringLiteral("Software\\Kaldo\\Boleto\\Kit"), QStringLiteral("SmtpUsuario"), QStringLiteral("boletos"));
    WriteSetting(QStringLiteral("Software\\Kaldo\\Boleto\\Kit"), QStringLiteral("SmtpSenha"), QStringLiteral("s3gr3d0"));
    Kit(35001);
    Titulo(35201, 35101, 100);
    Lista(9, 35101);
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(contasKit.size(), 1u);
    EXPECT_EQ(contasKit.at(0).usuario, "boletos");
    EXPECT_EQ(contasKit.at(0).senha, "s3gr3d0");
    // The number "x" makes the next click fail while the password is loaded. It must appear
    // neither in the error text nor in what the scripted UI wrote down.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = 'x'");
    EXPECT_FALSE(Clique().contains(QStringLiteral("s3gr3d0")));
    for (const QString& l : lui.TranscriptLines()) EXPECT_FALSE(l.contains(QStringLiteral("s3gr3d0")));
    SetSettingsFileName(anterior);
}

// ---------------------------------------------------------------- laser

TEST_F(LaserTest, RefusalsOfTheFirstRowAreADialogAndASilentEndOrAnException) {
    struct Caso {
        const char* preparo;
        QString esperado;
    } casos[] = {
        {"", "Não há boletos a serem impressos!"},
        {"UPDATE kaldo_fin.titulo_receber SET codigo_banco = NULL",
         "O título referente a nota 900 não esta relacionado a nenhum banco!"},
        {"UPDATE kaldo_fin.conta_corrente SET numero_conta = NULL",
         "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    Lista(9, 35101);
    for (const Caso& c : casos) {
        // The last case clears the account number, so it is put back before each case, and the
        // titles are built anew.
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber; "
             "UPDATE kaldo_fin.conta_corrente SET numero_conta = '12345' WHERE sequencial_conta_corrente = 35001");
        // The first case has an empty preparation and creates no title at all, which is what makes
        // the list of boletos empty.
        if (*c.preparo) {
            Titulo(35201, 35101, 100);
            Exec(c.preparo);
        }
        for (bool tela : {false, true}) {
            delete form;
            form = nullptr;
            Form()->ImpressaoBoletoPelaTelaTituloReceber = tela;
            if (!tela) lui.ExpectMessage(mtError, c.esperado);
            EXPECT_EQ(Clique(), tela ? c.esperado : QStringLiteral("<abort>")) << c.esperado.toStdString();
        }
    }
    EXPECT_TRUE(lui.printJobs.empty());
}

TEST_F(LaserTest, TheCentresNFeTabTakesTheStandAloneNotesQuery) {
    Titulo(35201, 35101, 100);
    Lista(9, 35101);
    const QStringList laser = Form()->sql_boleto_laser.split(u'\n');
    QString propria;
    // Looks for a line that is in the stand-alone query and not in the laser query, to tell them
    // apart in the final SQL. Lines with CRITERIO are passed over when choosing it.
    for (const QString& l : Form()->sql_boleto_avulso.split(u'\n'))
        if (!laser.contains(l) && !l.contains(QLatin1String("CRITERIO"))) {
            propria = l;
            break;
        }
    // Needed because a search for an empty text succeeds in any string: the last check would pass
    // without proving anything.
    ASSERT_FALSE(propria.isEmpty());
    Clique();
    EXPECT_FALSE(Form()->Q_Impressao_Boleto_Laser->SQL().Text().contains(propria));
    EXPECT_TRUE(Form()->Q_Impressao_Boleto_Laser->SQL().Text().contains(
        QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")));
    Centro(false, true, false);
    Clique();
    EXPECT_TRUE(Form()->Q_Impressao_Boleto_Laser->SQL().Text().contains(propria));
}

TEST_F(LaserTest, EachSlipIsFilledByTheLaserRules) {
    Exec("UPDATE kaldo_fin.conta_corrente SET codigo_cedente = '1234', identificacao_empresa_cobranca = "
         "'ABCD1277777779', endereco = 'Rua Cedente', numero = '5'");
    // Each list may stop early. value() gives an empty text beyond its end, and empty entries from
    // the place onwards aren't compared; bank and wallet always are. From '1234' comes the
    // nine-digit "000001234", and 'ABCD1277777779' without its four letters splits into 12,
    // 7777777 and 9.
    struct Caso {
        int banco;
        const char* extra;
        QStringList e;   // bank, wallet, place, code, contract, company name, street
    } casos[] = {
        {107, "", {"237", "109", "São Paulo", "000001234"}},
        {741, "", {"237", "19"}},
        {341, "", {"341", "109", "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"}},
        {707, "", {"707", "109", "São Paulo", "000001234"}},   // no bank's own code rule here
        {453, "UPDATE kaldo_fin.carteira SET carteira_impressao = NULL", {"453", "CS-46", "", "", "12|7777777|9"}},
        {399, "UPDATE kaldo_fin.especie_cobranca SET cobranca_registrada = 0",
         {"399", "CNR", "", "", "", "", "Rodovia BR 101, 1000 Distrito Industrial"}},
        {399, "", {"399", "CSB"}},
        {341, "UPDATE kaldo_fin.titulo_receber SET banco_correspondente = 320",
         {"341", "109", "", "", "", "Frigorífico Kaldo Ltda", "Rodovia BR 101"}},
        {341, "UPDATE kaldo_fin.banco SET local_pagamento = 'Em qualquer banco' WHERE codigo_banco = 341",
         {"341", "109", "Em qualquer banco"}},
    };
    Lista(9, 35101);
    for (const Caso& c : casos) {
        // Undoes what earlier cases changed in the species and the portfolios. The payment place
        // of bank 341 isn't put back, so the case that sets it has to stay behind the one
        // expecting the Itaú text.
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber; "
             "UPDATE kaldo_fin.especie_cobranca SET cobranca_registrada = 1; "
             "UPDATE kaldo_fin.carteira SET carteira_impressao = carteira");
        const std::string b = std::to_string(c.banco);
        // Bank 341 keeps the fixture's rows. The others are deleted and inserted again, since 399
        // occurs twice and must start from the same rows both times.
        if (c.banco != 341) {
            Exec("DELETE FROM kaldo_fin.banco WHERE codigo_banco = " + b + "; DELETE FROM kaldo_fin.carteira WHERE "
                 "codigo_banco = " + b);
            Exec("INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto) VALUES (" +
                 b + ", 35001, 'C')");
            Exec("INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto) VALUES (" +
                 b + ", '109', '109', 'DM')");
        }
        Titulo(35201, 35101, 100, 35001, c.banco);
        Exec("UPDATE kaldo_fin.titulo_receber SET sequencial_conta_corrente = 35001");
        // Runs after the title exists, because one of the extras updates the title itself.
        if (*c.extra) Exec(c.extra);
        delete form;
        form = nullptr;
        lui.slips.clear();
        Clique();   // banks without a rule set stop at the barcode, after the fill
        // Prefers the printed slip. If the click stopped before a job was sent, the form's
        // component still holds the filled fields, so the rules can be checked for banks that
        // can't be printed. Clearing slips beforehand keeps the previous case out.
        const Slip s = lui.slips.empty() ? Retrato(*Form()->gbBoleto) : lui.slips.at(0);
        const QStringList& e = c.e;
        EXPECT_EQ(s.banco, e.value(0)) << c.banco << c.extra;
        EXPECT_EQ(s.carteira, e.value(1)) << c.banco << c.extra;
        if (!e.value(2).isEmpty()) {
            EXPECT_EQ(s.local, e.value(2)) << c.banco;
        }
        if (!e.value(3).isEmpty()) {
            EXPECT_EQ(s.cedente, e.value(3)) << c.banco;
        }
        if (!e.value(4).isEmpty()) {
            EXPECT_EQ(s.contrato, e.value(4)) << c.banco;
        }
        if (!e.value(5).isEmpty()) {
            EXPECT_EQ(s.razao, e.value(5)) << c.banco;
        }
        if (!e.value(6).isEmpty()) {
            EXPECT_EQ(s.rua, e.value(6)) << c.banco << c.extra;
        }
    }
}

TEST_F(LaserTest, InstructionLinesOfTheMethodsFollowTheLaserOrder) {
    // The lists are compared whole, so order, number of lines and the lines of two blanks count.
    // For METODO_E bank 453 differs from 341 and 1: five days instead of three, and no line about
    // payment orders.
    struct Caso {
        const char* metodo;
        int banco;
        QStringList linhas;
    } casos[] = {
        {"METODO_E", 341,
         {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
          QStringLiteral("***Ordem de pagamento nao quita o boleto***")}},
        {"METODO_E", 1,
         {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
          QStringLiteral("***Ordem de pagamento nao quita o boleto***")}},
        {"METODO_E", 453,
         {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 05 dias do vencimento")}},
        {"METODO_H", 107,
         {QStringLiteral("Após o vencimento cobrar R$200,00 diários, referentes a mora."),
          QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.")}},
        {"METODO_B", 341,
         {QStringLiteral("  "), QStringLiteral("C.N.P.J./CEDENTE - 11.222.333/0001-81"), QStringLiteral("  "),
          QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("(35001/77) (NF: 900)")}},
    };
    Lista(9, 35101);
    for (const Caso& c : casos) {
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber");
        const std::string b = std::to_string(c.banco);
        // Bank 341 exists already, and the conflict clause leaves its row alone; a bank new to the
        // data is created with account 35001.
        Exec("INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente) VALUES (" + b +
             ", 35001) ON CONFLICT DO NOTHING");
        Exec(std::string("UPDATE kaldo.config_kaldo SET calculo_faturamento = '") + c.metodo + "'");
        Titulo(35201, 35101, 100, 35001, c.banco);
        delete form;
        form = nullptr;
        lui.slips.clear();
        Clique();
        const Slip s = lui.slips.empty() ? Retrato(*Form()->gbBoleto) : lui.slips.at(0);
        EXPECT_EQ(s.instrucoes, c.linhas) << c.metodo << c.banco;
        // No portfolio is added here for the other banks, and their slips are expected with the
        // invoice species.
        if (c.banco != 341) {
            EXPECT_EQ(s.especie, edFatura) << c.banco;
        }
    }
}

TEST_F(LaserTest, AKitTitleThirdOfFiveEndsTheClickAfterTwoSlipsAndOneKitPrint) {
    Kit(35002);
    Titulo(35201, 35101, 100);
    Titulo(35202, 35101, 110);
    Titulo(35203, 35101, 120, 35001, 104);
    Titulo(35204, 35101, 130);
    Titulo(35205, 35101, 140);
    Lista(9, 35101);
    // The third title belongs to bank 104, whose account uses the kit. Two slips go to the
    // printer, the kit prints the third, and its abort ends the loop, so 35204 and 35205 never get
    // a number. The first three keep theirs despite the abort.
    EXPECT_EQ(Clique(), "<abort>");
    ASSERT_EQ(lui.slips.size(), 2u);
    EXPECT_EQ(lui.slips.at(0).nosso, QString::fromStdString(Numerado(35201)));
    EXPECT_EQ(lui.slips.at(1).nosso, QString::fromStdString(Numerado(35202)));
    EXPECT_EQ(contasKit.size(), 1u);
    EXPECT_NE(Numerado(35203), "-");
    EXPECT_EQ(Numerado(35204), "-");
    EXPECT_EQ(Numerado(35205), "-");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
}

TEST_F(LaserTest, ThreeTitlesOfANotePrintInKeyOrderEachWithItsOwnNumber) {
    // Entered out of order on purpose: the query sorts by note and then by title key, so slip i
    // must carry the number stored for 35201 + i.
    Titulo(35203, 35101, 300);
    Titulo(35201, 35101, 100);
    Titulo(35202, 35101, 200, 35002);
    Lista(9, 35101);
    lui.figuras = QStringLiteral("boleto_laser_notas");
    EXPECT_EQ(Clique(), QString());
    ASSERT_EQ(lui.slips.size(), 3u);
    ASSERT_EQ(lui.printJobs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lui.slips.at(i).nosso, QString::fromStdString(Numerado(35201 + i))) << i;
        EXPECT_EQ(lui.slips.at(i).banco, "341");
    }
    EXPECT_NE(lui.slips.at(0).nosso, lui.slips.at(1).nosso);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);   // nothing stored but the numbers
}

TEST_F(LaserTest, ImprimirZeroPreviewsEachTitle) {
    Titulo(35201, 35101, 100);
    Titulo(35202, 35101, 110);
    Lista(9, 35101);
    Form()->Imprimir = 0;
    QStringList vistos;
    // One handler per title has to be waiting before the click, since each preview is modal and
    // the next title isn't reached until B_Sair closes it. The component is read while its preview
    // is open.
    for (int i = 0; i < 2; ++i)
        lui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
            vistos << F_eDocImpressaoBoleto->gbBoleto->NumeroDocumento();
            EXPECT_TRUE(lui.robot.Click(f.B_Sair).Ok());
        });
    EXPECT_EQ(Clique(), QString());
    EXPECT_EQ(vistos, (QStringList{"35201", "35202"}));
    EXPECT_TRUE(lui.printJobs.empty());
}

TEST_F(LaserTest, AFailureOnTheThirdTitleKeepsTheFirstTwoPrintedAndNumbered) {
    for (int t = 35201; t <= 35204; ++t) Titulo(t, 35101, 100);
    Lista(9, 35101);
    // The error reaches the caller as a message and stops the loop, so 35204 stays without a
    // number. What becomes of the number of 35203, whose job failed, isn't checked.
    lui.falhaNoJob = 3;
    EXPECT_EQ(Clique(), "impressora parada");
    EXPECT_EQ(lui.printJobs.size(), 2u);
    EXPECT_NE(Numerado(35201), "-");
    EXPECT_NE(Numerado(35202), "-");
    EXPECT_EQ(Numerado(35204), "-");
}

TEST_F(LaserTest, ASecondCustomerGetsNoGuarantorSpeciesOrRemarkFlagOfTheFirst) {
    // The guarantor, a known species and a remark are given to the first title's side alone. 'XX'
    // matches no species, so the second slip must fall back to edRecibo instead of keeping the
    // first one's edDuplicataMercantil.
    Exec("UPDATE kaldo_fin.conta_corrente SET imprime_sacador_avalista = 1 WHERE sequencial_conta_corrente = 35001");
    Exec("UPDATE kaldo_fin.carteira SET especie_boleto = 'XX' WHERE codigo_banco = 104");
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = '<dias protesto>' WHERE codigo_banco = 341");
    Titulo(35201, 35101, 100, 35001, 341);
    Titulo(35202, 35102, 200, 35002, 104);
    Lista(9, 35101);
    Lista(9, 35102);
    EXPECT_EQ(Clique(), QString());
    ASSERT_EQ(lui.slips.size(), 2u);
    EXPECT_EQ(lui.slips.at(0).avalista, "Avalista Kaldo");
    EXPECT_EQ(lui.slips.at(0).especie, edDuplicataMercantil);
    EXPECT_EQ(lui.slips.at(1).avalista, QString());
    EXPECT_EQ(lui.slips.at(1).especie, edRecibo);

    // METODO_E: the second title, without a remark, gets the protest line
    // although the first one's remark held "<dias protesto>".
    Exec("UPDATE kaldo.config_kaldo SET calculo_faturamento = 'METODO_E'");
    delete form;
    form = nullptr;
    lui.slips.clear();
    // Both titles were numbered by the first click and are printed again. The first one's remark
    // deals with the protest days itself, so the standard line is left out there, and that choice
    // must not carry over to the second.
    EXPECT_EQ(Clique(), QString());
    ASSERT_EQ(lui.slips.size(), 2u);
    EXPECT_FALSE(lui.slips.at(0).instrucoes.contains(QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")));
    EXPECT_TRUE(lui.slips.at(1).instrucoes.contains(QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")));
}

} // namespace
