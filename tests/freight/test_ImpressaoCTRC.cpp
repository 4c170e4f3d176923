// The freight bill's printing: the built-in layout on the dot-matrix page
// model, the preview and print routes, and a configured print routine.
#include "tests/freight/FreteTela.h"

#include "freight/ImpressaoCTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include "platform/print/PrinterSink.h"
#include "platform/sys/Settings.h"

#include <QTemporaryDir>

using namespace frete_teste;

namespace {

// Drives the printing from the register and checks it at three levels: the texts placed on the
// pages of the print job, the bytes sent to the printer, and the situation stored on the bills
// afterwards. The fixture stores three bills in situation "P" and diverts the printer output into
// enviados. Most tests mark rows with Seleciona and then go through Visualiza or B_Print. The
// remarks test instead feeds the text rule from its own query and prints into its own RDprint
// object.
class Impressao : public RegistroTela {
protected:
    void Linhas() override {
        // The amounts of bill 1 agree with each other: 150 + 1 + 2 + 3.5 + 0 = 156.5, and 12 % of
        // that is 18.78.
        Conta(1, 893, 7, "P",
              QStringLiteral("codigo_frete = 55, qtde_volumes = 12, especie = 'CAIXAS', peso_fatura = 1500.5, "
                             "total_fatura = 8765.4, marca_veiculo = 'VOLVO', placa = 'ABC 1D23', id_cidade_placa = 8901, "
                             "peso_frete = 1500, valor_subtotal = 150, valor_sec_cat = 1, valor_despesas = 2, "
                             "valor_pedagio = 3.5, valor_outros = 0, valor_total = 156.5, base_calculo = 156.5, "
                             "aliquota = 12, valor_icms = 18.78, nota_saida_transportada = 4501, "
                             "observacao = 'CARGA FRIGORIFICADA', numero_rntrc = '12345678'"));
        // Bill 2 has a rate of 0 and a rural recipient with a property, for the two special cases
        // of the layout: tax values left out and the address taken from the property.
        Conta(2, 893, 8, "P",
              QStringLiteral("quempaga = 1, aliquota = 0, base_calculo = 0, valor_icms = 0, "
                             "propriedade_rural_destinatario = 1, id_propriedade_destinatario = 8901, "
                             "id_entidade_destinatario = 89003"));
        // Bill 3 has a payer code that is neither 0 nor 1, to show which box such a bill marks.
        Conta(3, 893, 9, "P", QStringLiteral("quempaga = 3"));
    }
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
        Empresa(893);   // without CT-e: print and preview enabled
        // The settings file is moved into the temporary directory before anything is written, so
        // WriteSetting does not touch the settings of the machine.
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        // The sink keeps a pointer to this fixture and adds one entry to enviados for each call,
        // so the size of enviados tells how many jobs were sent.
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    void TearDown() override {
        // The sink refers to this fixture and the settings name to its temporary directory, so
        // both are reset before the fixture goes away.
        SetPrinterByteSink({});
        SetSettingsFileName({});
        RegistroTela::TearDown();
    }
    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
    // Marks add up from key to key, so {1, 3} leaves two rows marked. A failed ASSERT_TRUE leaves
    // this helper but not the calling test, which then goes on with the rows marked so far.
    void Seleciona(std::initializer_list<double> chaves) {
        for (double c : chaves) {
            ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), c));
            form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
    }
    // The texts of a page placed at a line, "column:text" in call order.
    static QStringList Linha(const TRDTrabalho& j, int pagina, int linha) {
        QStringList r;
        // The parameter pagina counts from 1 and the list from 0. Items keep the order in which
        // the layout placed them, so expected lists follow that order and not the columns.
        for (const TRDItem& i : j.Paginas.at(pagina - 1).Itens)
            if (i.Linha == linha) r << QStringLiteral("%1:%2").arg(i.Coluna).arg(i.Texto);
        return r;
    }
    // The preview of the selection, the script looking at the job.
    void Visualiza(const std::function<void(const TRDTrabalho&)>& script) {
        ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
            // The job is examined while the preview is still open, before the click that closes
            // it.
            script(form->RDprint1->Trabalho());
            EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Visualiza).Ok());
    }
    int Situacao(const char* s) { return Quantas(QStringLiteral("situacao = '%1'").arg(QString::fromLatin1(s))); }
};

TEST_F(Impressao, ThePreviewOfThreeBillsShowsThreePagesAndChangesNothing) {
    Seleciona({1, 2, 3});
    Visualiza([&](const TRDTrabalho& j) {
        ASSERT_EQ(j.Paginas.size(), 3u);
        EXPECT_EQ(j.Paginas[0].Linhas, 48);
        EXPECT_EQ(j.Paginas[0].Colunas, 100);
        EXPECT_TRUE(j.Anomalias.empty()) << j.Renderizacao().toStdString();
        EXPECT_EQ(Linha(j, 1, 3), QStringList{QStringLiteral("77:000007")});
        EXPECT_EQ(Linha(j, 2, 3), QStringList{QStringLiteral("77:000008")});
        EXPECT_EQ(Linha(j, 1, 22), QStringList{QStringLiteral("15:X")}) << "paid";
        EXPECT_EQ(Linha(j, 2, 22), QStringList{QStringLiteral("26:X")}) << "to pay";
        EXPECT_EQ(Linha(j, 3, 22), QStringList{QStringLiteral("26:X")}) << "others mark like to pay";
    });
    // The preview does not offer its print button, and the bills are still "P" afterwards: looking
    // at a bill must not mark it as printed.
    EXPECT_FALSE(form->RDprint1->OpcoesPreview.BotaoImprimir == Ativo);
    EXPECT_EQ(Situacao("P"), 3);
}

TEST_F(Impressao, ValuesDatesAndTheRuralRecipientsProperty) {
    Seleciona({1, 2});
    Visualiza([&](const TRDTrabalho& j) {
        // The date is cut into day, month and year because the form has a separate place for each,
        // at columns 74, 78 and 81.
        const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date());
        EXPECT_EQ(Linha(j, 1, 7), (QStringList{QStringLiteral("57:Sinop"), QStringLiteral("74:") + hoje.left(2),
                                               QStringLiteral("78:") + hoje.mid(3, 2), QStringLiteral("81:") + hoje.mid(6)}));
        // Amounts have a decimal comma and no thousands separator, 1500.5 as 1500,50, while the
        // transported note is padded to six digits, 4501 as 004501.
        EXPECT_EQ(Linha(j, 1, 27), (QStringList{QStringLiteral("5:SEBO BOVINO"), QStringLiteral("20:12"),
                                                QStringLiteral("29:CAIXAS"), QStringLiteral("47:1500,50"),
                                                QStringLiteral("62:004501"), QStringLiteral("77:8765,40")}));
        // Column 16 comes after column 35 because the subtotal is placed after the four charges.
        EXPECT_EQ(Linha(j, 1, 35), (QStringList{QStringLiteral("5:1500,00"), QStringLiteral("26:1,00"),
                                                QStringLiteral("29:2,00"), QStringLiteral("32:3,50"),
                                                QStringLiteral("35:0,00"), QStringLiteral("16:150,00"),
                                                QStringLiteral("44:156,50"), QStringLiteral("59:156,50"),
                                                QStringLiteral("68:12,0"), QStringLiteral("79:18,78")}));
        // Bill 1 has ten items on this line; bill 2 lacks the last three, which are the tax base,
        // the rate and the tax.
        EXPECT_EQ(Linha(j, 2, 35).size(), 7) << "rate 0: no ICMS values";
        // A rural recipient with no address typed: the property's.
        EXPECT_EQ(Linha(j, 2, 15), QStringList{QStringLiteral("13:FAZENDA SANTA ROSA")});
        EXPECT_EQ(Linha(j, 2, 16), (QStringList{QStringLiteral("13:CUIABA"), QStringLiteral("65:MT")}));
        EXPECT_EQ(Linha(j, 2, 17), (QStringList{QStringLiteral("13:123.456.789-00"), QStringLiteral("61:13.456.789-0")}));
        EXPECT_EQ(Linha(j, 1, 40), QStringList{QStringLiteral("59:CARGA FRIGORIFICADA RNTRC 12345678")});
    });
}

TEST_F(Impressao, RemarksAreOneLineCutIn54Then56AndEndAt390) {
    QString texto;
    // Sixty words of seven letters, with a line break after every fifth, give 492 characters. That
    // is well above the 390 that fit, even when the breaks are replaced.
    for (int i = 0; i < 60; ++i) texto += QStringLiteral("ABCDEFG") + (i % 5 == 4 ? QStringLiteral("\r\n") : QStringLiteral(" "));
    TQuery ds;
    ds.SetDatabaseName(QStringLiteral("Data_Base"));
    // The query supplies the fields of a bill without storing one. The blank policy number and the
    // null AVERBACAO must leave no label between the insurer and the responsible party, and code 3
    // must read DESTINATARIO.
    ds.SQL().SetText(QStringLiteral("SELECT CAST(:OBS AS varchar) OBSERVACAO, CAST(NULL AS varchar) NUMERO_RNTRC, "
                                    "'PORTO' SEGURADORA, ' ' NUMERO_APOLICE, CAST(NULL AS varchar) AVERBACAO, "
                                    "3 RESPONSAVEL_SEGURO"));
    ds.ParamByName(QStringLiteral("OBS")).SetAsString(texto);
    ds.Open();
    const QString obs = ObservacaoCTRC(&ds);
    EXPECT_FALSE(obs.contains(QLatin1Char('\r')) || obs.contains(QLatin1Char('\n')));
    EXPECT_TRUE(obs.endsWith(QStringLiteral("SEGURADORA PORTO RESPONSAVEL SEGURO DESTINATARIO")));

    TRDprint rd;
    ConfiguraRDprintCTRC(rd);
    rd.Abrir();
    // Only the remark lines matter here: print them through the layout's rule.
    rd.ImpF(40, 59, obs.mid(0, 54), comp20);
    // One piece of 54 and six of 56 make 390 characters. The first piece starts two columns
    // further right, which is why it is the shorter one.
    for (int i = 0; i < 6; ++i) rd.ImpF(41 + i, 57, obs.mid(54 + i * 56, 56), comp20);
    QString impresso;
    for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens) impresso += i.Texto;
    // Joining the pieces must give back the start of the text exactly, so no character is lost or
    // doubled at a cut.
    EXPECT_EQ(impresso, obs.left(390));
    EXPECT_GT(obs.size(), 390);
    EXPECT_EQ(rd.Trabalho().Paginas[0].Itens[0].Texto.size(), 54);
    EXPECT_EQ(rd.Trabalho().Paginas[0].Itens[1].Texto.size(), 56);
    EXPECT_EQ(rd.Trabalho().Paginas[0].Itens[1].Cpp, 20);
    rd.Descarta();
}

TEST_F(Impressao, AConfiguredRoutineThatCannotBeCalledChangesNothing) {
    // The title flag is switched on so that a title dialog would have a reason to appear. The
    // error message is the only thing expected, so the failing routine must end the printing
    // before titles come up.
    Run(QStringLiteral("UPDATE kaldo.config_kaldo SET imprime_ctrc = 'ImprimeCTRCInexistente', gerar_titulo_frete_ctrc = 1"));
    Seleciona({1});
    ui.ExpectMessage(mtError, QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
                                             "Rodoviário de Cargas!"));
    EXPECT_TRUE(ui.robot.Click(form->B_Print).Ok()) << "no title dialog, no generation";
    EXPECT_EQ(Situacao("P"), 3);
}

TEST_F(Impressao, PrintingMarksTheSelectedBillsPrinted) {
    Seleciona({1, 3});
    EXPECT_TRUE(ui.robot.Click(form->B_Print).Ok());
    EXPECT_EQ(Situacao("I"), 2);
    EXPECT_EQ(Situacao("P"), 1);
    // Two bills go out as one job: a single call of the sink holds both numbers, and each bill
    // ends with its own form feed.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(enviados[0].contains("000007"));
    EXPECT_TRUE(enviados[0].contains("000009"));
    EXPECT_EQ(enviados[0].count('\f'), 2) << "one form per bill";
}

TEST_F(Impressao, NothingSelectedPrintsNothing) {
    // No script for a preview is handed over here, because the message has to take its place.
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
    EXPECT_TRUE(ui.robot.Click(form->B_Visualiza).Ok());
}

} // namespace
