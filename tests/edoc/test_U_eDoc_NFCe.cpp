// The point of sale through the centre: the status reply and the coupon's RTF
// log on text alone; the settings, the log routing and the reasons; the
// coupon's tx2 text (golden files and the rules as tables); send, resolve and
// consult against the fake server; the point-of-sale NF-e; the coupon records.
// KALDO_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/edoc/NFCeFixture.h"

#include "platform/sys/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Checks the centre's coupon handling from plain text functions up to whole sends. The plain tests
// pass literals to the parsers and RTF helpers. The fixture tests insert a coupon with Cupom and
// its receipts with Recebimento, choose the server's answer for a key with Desfecho, and take the
// form from Centro, which loads a terminal's settings; this comes before the call under test.
// Results are read from the memo's lines and colours, the coupon's row, the texts and requests the
// fake recorded, and the documents handed to the shell. TextoNFCe stops earlier and examines the
// generated tx2 text itself.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_EDOC_GOLDEN_DIR "/") + nome; }

// Lines are joined with LF and end in one, whatever the separator used when sending. In update
// mode the file is rewritten and nothing is compared. A failed ASSERT leaves this helper but not
// the calling test, whose own checks still run.
void CompararGolden(const QStringList& tx2, const QString& nome) {
    const QString texto = tx2.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(Golden(nome));
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), texto.toStdString()) << nome.toStdString();
}

// Matches a whole line, case included, so "CPF_E03=" proves a line that is present with an empty
// value.
bool Tem(const QStringList& l, const QString& linha) { return l.contains(linha); }
// Tells whether a field has a line at all, whatever its value. The "=" closes the name: pST_N26
// would not match "pST_N26a=18.00".
bool TemCampo(const QStringList& l, const QString& nome) {
    for (const QString& x : l)
        if (x.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive)) return true;
    return false;
}

// ---------------------------------------------------------------- on text alone
TEST(NFCeTextos, StatusReplyReadInThePointOfSaleOrder) {
    // NORMAL stands here twice, before and after SCAN, and the text expected in SitSefaz is that
    // of the second. The bar that ends the AMBIENTE value must be dropped.
    auto resposta = [](const QString& modo) {
        return QStringLiteral("[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=") + modo +
               QStringLiteral("\r\nNORMAL=107 |x\r\nSCAN=108 |Serviço Paralisado Momentaneamente\r\nNORMAL=107 |Serviço em "
                              "Operação\r\n[Estatística]\r\nEnviadas=3");
    };
    TStatusNFCe antes;
    // A previous mode that differs from the values expected for FS (1) and Normal (0), so those
    // two results must come from the reply. For Contingencia the result is 3, the same value as
    // carried in here.
    antes.Modo = 3;
    const TStatusNFCe fs = LerStatusNFCePDV(resposta(QStringLiteral("FS")), antes);
    EXPECT_EQ(fs.Ambiente.toStdString(), "2 - Homologação");
    EXPECT_EQ(fs.Modo, 1);
    EXPECT_EQ(fs.SitScan.toStdString(), "Serviço Paralisado Momentaneamente");
    EXPECT_EQ(fs.SitSefaz.toStdString(), "Serviço em Operação");
    EXPECT_EQ(LerStatusNFCePDV(resposta(QStringLiteral("Contingencia")), antes).Modo, 3);
    EXPECT_EQ(LerStatusNFCePDV(resposta(QStringLiteral("Normal")), antes).Modo, 0);
}

TEST(NFCeTextos, RtfLogKeepsLinesColourBoldAndAccentsAndGrowsBeforeItsClosingBrace) {
    TRichEdit memo(nullptr);
    // Braces and the backslash are RTF syntax and accents lie outside ASCII, so these texts come
    // back intact only if they are escaped on writing and unescaped on reading.
    memo.Lines()->Add(QStringLiteral("   Início do Envio {1}"));
    // Attributes set at the end of the memo apply to the line added next: this green belongs to
    // the second line and the red below to the third.
    memo.SelAttributes()->SetColor(clGreen);
    memo.SelAttributes()->SetStyle(TFontStyles() << fsBold);
    memo.Lines()->Add(QStringLiteral("   Autorizado o uso da NFCe \\ ok"));
    memo.SelAttributes()->SetColor(clRed);
    memo.Lines()->Add(QStringLiteral("   Rejeição"));
    const QString rtf = RtfDoMemo(memo);
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1\\ansi")));
    const QList<TLinhaRtf> l = LinhasRtf(rtf);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].texto.toStdString(), "   Início do Envio {1}");
    // cor is an index into the colour table of the RTF, not a colour: 1 for the default text, 2
    // for red and 3 for green.
    EXPECT_EQ(l[0].cor, 1);
    EXPECT_FALSE(l[0].negrito);
    EXPECT_EQ(l[1].texto.toStdString(), "   Autorizado o uso da NFCe \\ ok");
    EXPECT_EQ(l[1].cor, 3);
    EXPECT_TRUE(l[1].negrito);
    EXPECT_EQ(l[2].cor, 2);
    TRichEdit mais(nullptr);
    mais.Lines()->Add(QStringLiteral("Gravado depois"));
    // The new paragraph has to go in before the brace that closes the document, otherwise the
    // reader would not find it as the fourth line.
    const QList<TLinhaRtf> juntas = LinhasRtf(RtfAcrescentaMemo(rtf, mais));
    ASSERT_EQ(juntas.size(), 4);
    EXPECT_EQ(juntas[3].texto.toStdString(), "Gravado depois");
    // With no stored log there is no brace to insert before, so the result must be a complete
    // document with the memo's single line.
    EXPECT_EQ(LinhasRtf(RtfAcrescentaMemo(QString(), mais)).size(), 1);
}

TEST(NFCeTextos, ConsultationLinePutInTheReadersOrder) {
    // Twelve fields are named but the line splits into thirteen pieces, because the XML in the
    // last field contains the delimiter. The last field must therefore take all that remains.
    const QString linha = LinhaNFCeNaOrdemDaLeitura(QStringLiteral("P1|K|motivo|AUTORIZADA|Sim|a@b|||1|2|PC|<x>|y</x>"),
                                                   QStringLiteral("|"),
                                                   QStringLiteral("nprotenvio,chave,xmotivo,situacao,envemail,email,"
                                                                  "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario"));
    // An empty third field appears between the key and the reason. It is the place of cstat, which
    // this field list does not ask for, and without it every later field would be read one
    // position too early.
    EXPECT_EQ(linha.toStdString(), "P1|K||motivo|AUTORIZADA|Sim|a@b|||1|2|PC|<x>|y</x>");
}

// ---------------------------------------------------------------- connection and settings
TEST_F(NFCeTest, CouponStatementsRunOnTheAttachedConnectionAndOnDataBaseWithout) {
    // The server process id identifies the connection a statement ran on, which the database name
    // alone would not prove.
    auto pid = [](const QString& banco) {
        TQuery q;
        q.SetDatabaseName(banco);
        q.SQL().SetText(QStringLiteral("SELECT pg_backend_pid() PID"));
        q.Open();
        return q.FieldByName(QStringLiteral("PID"))->AsInteger();
    };
    EXPECT_EQ(BancoPDV().toStdString(), "DBXConnection");
    EXPECT_EQ(pid(BancoPDV()), PQbackendPID(dbx));
    Global_Library()->AnexarConexao(nullptr);
    EXPECT_EQ(BancoPDV().toStdString(), "Data_Base");
    EXPECT_EQ(pid(BancoPDV()), PQbackendPID(conn));
    EXPECT_EQ(PQstatus(dbx), CONNECTION_OK) << "the caller's connection is never closed";
    // AnexarConexao changes the library object reached through Global_Library, so the attached
    // connection is put back before the test ends.
    Global_Library()->AnexarConexao(dbx);
}

TEST_F(NFCeTest, SettingsAreCheckedInOrderAndNoRowChangesNothing) {
    const struct {
        const char* campo;
        const char* mensagem;
    } ordem[] = {{"edoc_host", "Atenção! Host não configurado!"},       {"edoc_porta", "Atenção! Porta não configurada!"},
                 {"edoc_grupo", "Atenção! Grupo não configurado!"},     {"edoc_usuario", "Atenção! Usuario não configurado!"},
                 {nullptr, "Atenção! Senha não configurada!"},          {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
    // Blank from each setting on: the first blank one is named.
    for (int i = static_cast<int>(std::size(ordem)) - 1; i >= 0; --i) {
        // A single space and not an empty text, so the check has to treat blanks as not
        // configured.
        if (ordem[i].campo) Exec(std::string("UPDATE kaldo_pdv.parametros SET ") + ordem[i].campo + " = ' '");
        else SenhaEDoc(1, QString());
        try {
            Form()->setarParametrosEDocNFCe(1, tcDBE, 901, oePDV);
            ADD_FAILURE() << "no refusal for " << ordem[i].mensagem;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), ordem[i].mensagem);
        }
    }
    // A recognisable value set beforehand: the call for company 2 must return without an exception
    // and leave it as it is.
    Form()->ServerURL = QStringLiteral("http://antes:1");
    Form()->setarParametrosEDocNFCe(2, tcDBE, 0, oePDV);
    EXPECT_EQ(Form()->ServerURL.toStdString(), "http://antes:1");
}

TEST_F(NFCeTest, TerminalZeroTakesTheFirstTerminalsPrinterAndTheCookieNeverReachesTheMemo) {
    // Terminal 0 must give the printer that terminal 901 also has, where 902 has its own form of
    // printing.
    TF_eDoc* f = Centro(0);
    EXPECT_EQ(f->Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString().toStdString(), "EPSON TM-T20");
    EXPECT_EQ(f->Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA"))->AsInteger(), 9);
    EXPECT_EQ(f->ServerURL.toStdString(), "http://127.0.0.1:" + std::to_string(fake.Port()));
    f = Centro(902);
    EXPECT_EQ(f->Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString().toStdString(), "L");
    const TStatusNFCe s = f->ConsultarStatusNFCe(Memo());
    EXPECT_EQ(s.Ambiente.toStdString(), "Homologação");
    EXPECT_EQ(s.SitSefaz.toStdString(), "Serviço em Operação");
    EXPECT_EQ(Memo()->Lines()->Strings(0).toStdString(), "   Consultando Status do Serviço...");
    // The whole memo is searched, so the password may not show up in any line the status query
    // writes.
    EXPECT_FALSE(Memo()->Lines()->Text().contains(kSenha));
}

TEST_F(NFCeTest, LogLinesGoToTheMemoAndTheCouponByOrigin) {
    Cupom(10);
    // Each row gives the origin, whether a memo is passed and the coupon, then what must change.
    // With a memo the text goes to the memo; without one it goes to the coupon's sending log,
    // except under oeGerenciadoreDOC, where nothing is written. The text "Gravar" is a command: it
    // adds no line and stores the memo.
    const struct {
        TOrigemEnvio_Log origem;
        bool memo;
        double cupom;
        const char* texto;
        // For oePDV the memo replaces the stored log, and for oeGerenciadoreDOC it is appended,
        // hence "guardado|antes". In the first row the stored text is just "antes", because the
        // memo is saved before "um" is added to it.
        const char* venda;   // the stored log's paragraphs after the call, "|"-joined; "-" untouched
        const char* envio;   // LOG_OPERACAO_ENVIO after the call
        int linhasMemo;      // lines the memo gained
    } casos[] = {
        {oePDV, true, 10, "um", "antes", "", 1},
        {oePDV, false, 10, "dois", "-", "dois", 0},
        {oeThreadEnvio, false, 10, "tres", "-", "tres", 0},
        {oePDV, true, 0, "quatro", "-", "", 1},
        {oeGerenciadoreDOC, true, 10, "cinco", "-", "", 1},
        {oeGerenciadoreDOC, true, 10, "Gravar", "guardado|antes", "", 0},
        {oeGerenciadoreDOC, false, 10, "seis", "-", "", 0},
        {oePDV, true, 10, "Gravar", "antes", "", 0},
    };
    TRichEdit guardado(nullptr);
    guardado.Lines()->Add(QStringLiteral("guardado"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Resets both logs for every row. There is no WHERE here or in the reads below, so the
        // test relies on coupon 10 being the only one. Apostrophes are doubled because RTF uses
        // them in its escapes and the text goes into an SQL literal.
        Exec("UPDATE kaldo_pdv.cupom SET log_operacao_envio = NULL, log_operacao_venda = '" +
             RtfDoMemo(guardado).replace(u'\'', QStringLiteral("''")).toStdString() + "'");
        Memo()->Lines()->Clear();
        // One line already in the memo tells a stored memo from an untouched log, and makes index
        // 1 the place of a new line.
        Memo()->Lines()->Add(QStringLiteral("antes"));
        TF_eDoc* f = Centro();
        f->fOrigemEnvioNota = c.origem;
        f->RegistrarLogNFCe(QString::fromUtf8(c.texto), c.memo ? Memo() : nullptr, c.cupom);
        QStringList venda;
        for (const TLinhaRtf& l : LinhasRtf(QString::fromStdString(Sql1("SELECT log_operacao_venda FROM kaldo_pdv.cupom"))))
            venda << l.texto;
        // "-" in the table means that the log set at the start of the row must still be there,
        // which reads as "guardado".
        EXPECT_EQ(venda.join(u'|').toStdString(), std::string(c.venda) == "-" ? "guardado" : c.venda);
        EXPECT_EQ(Sql1("SELECT log_operacao_envio FROM kaldo_pdv.cupom"), c.envio);
        EXPECT_EQ(Memo()->Lines()->Count(), 1 + c.linhasMemo);
        if (c.linhasMemo) {
            EXPECT_EQ(Memo()->Lines()->Strings(1).toStdString(), std::string("   ") + c.texto);
        }
    }
}

TEST_F(NFCeTest, ReasonsAreListedTrimmedAndTwiceWhenLoadedTwice) {
    TF_eDoc* f = Centro();
    TComboBox combo(nullptr);
    f->CarregarMotivosContingenciaNFCe(&combo);
    // Loading appends and does not clear the list, so a caller that loads the same combo again
    // sees each reason twice.
    f->CarregarMotivosContingenciaNFCe(&combo);
    EXPECT_EQ(combo.Items()->Text().toStdString(), "Sem rede\r\nQueda de energia\r\nSem rede\r\nQueda de energia\r\n");
    // Nothing is preselected: the user has to choose a reason.
    EXPECT_EQ(combo.ItemIndex(), -1);
}

// ---------------------------------------------------------------- the coupon's text
class TextoNFCe : public NFCeTest {
protected:
    // Generates the text for one coupon and returns its lines, after passing it through the fake's
    // validator. The two lines put in front are the header that a sent text carries and
    // gerarTx2NFCe does not produce. Every text a test obtains here is validated, under NFCE or
    // NFE according to tipo.
    QStringList Texto(int id, TTipoEnvioNFCe tipo = teNFCE, double terminal = 901) {
        TNFCe n;
        n.id_NFCe = id;
        n.TipoEnvio = tipo;
        Centro(terminal)->gerarTx2NFCe(n, Memo());
        const QString lote = (QStringList{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=1")} + n.NFCe).join(QStringLiteral("\r\n"));
        EXPECT_EQ(FakeValidarTx2NFCe(lote, tipo == teNFCE ? QStringLiteral("NFCE") : QStringLiteral("NFE")).toStdString(), "");
        return n.NFCe;
    }
};

TEST_F(TextoNFCe, GoldenUnidentifiedConsumerPaidInCashWithChange) {
    // A CPF of eleven zeros stands for a consumer who is not identified. The three identification
    // lines must then be there but empty, while the address lines must be missing altogether.
    Cupom(101, ", cpf, valor_troco", ", '00000000000', 4.50");
    Recebimento(1, 101, 1, "255");
    const QStringList t = Texto(101);
    CompararGolden(t, QStringLiteral("nfce_nao_identificado.tx2"));
    EXPECT_TRUE(Tem(t, QStringLiteral("CNPJ_E02=")));
    EXPECT_TRUE(Tem(t, QStringLiteral("CPF_E03=")));
    EXPECT_TRUE(Tem(t, QStringLiteral("XNOME_E04=")));
    for (const char* c : {"XLGR_E06", "NRO_E07", "CMUN_E10", "XMUN_E11", "UF_E12", "CEP_E13", "FONE_E16"})
        EXPECT_FALSE(TemCampo(t, QLatin1String(c))) << c;
    // The amount paid is the receipt plus the change: 255.00 + 4.50 = 259.50.
    EXPECT_TRUE(Tem(t, QStringLiteral("vPag_YA03=259.50")));
    EXPECT_TRUE(Tem(t, QStringLiteral("vTroco_YA09=4.50")));
    EXPECT_TRUE(Tem(t, QStringLiteral("Impressora=EPSON TM-T20")));
    EXPECT_TRUE(Tem(t, QStringLiteral("NRO_C07=SN")));
}

TEST_F(TextoNFCe, GoldenIdentifiedInTheTestEnvironmentPaidByCard) {
    Exec("UPDATE kaldo_pdv.parametros SET identificacao_ambiente_nfce = 2");
    Cupom(102, ", cpf, codigo_cliente, email", ", '12345678909', 7001, 'maria@example.com'");
    Recebimento(2, 102, 3, "255", "T", "VISA CREDITO");
    const QStringList t = Texto(102, teNFCE, 902);
    CompararGolden(t, QStringLiteral("nfce_homologacao_cartao.tx2"));
    EXPECT_TRUE(Tem(t, QStringLiteral("XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")));
    // In the test environment the fixed text replaces the description of one item, and the other
    // keeps its own, as the next check shows.
    EXPECT_EQ(t.count(QStringLiteral("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")), 1);
    EXPECT_TRUE(Tem(t, QStringLiteral("XPROD_I04=PICANHA KG")));
    EXPECT_TRUE(Tem(t, QStringLiteral("CPF_E03=12345678909")));
    EXPECT_TRUE(Tem(t, QStringLiteral("tBand_YA06=01")));
    // Receipt type T gives 1 here; the typed receipt, M, gives 2 in the card brand test.
    EXPECT_TRUE(Tem(t, QStringLiteral("tpIntegra_YA04a=1")));
    EXPECT_FALSE(TemCampo(t, QStringLiteral("Impressora"))) << "terminal 902 prints here";
    EXPECT_TRUE(Tem(t, QStringLiteral("Assunto= Você recebeu uma NFC-e!")));
    EXPECT_EQ(t.last().toStdString(), "SALVAR");
}

TEST_F(TextoNFCe, GoldenRuralProperty) {
    Cupom(103, ", cpf, codigo_cliente, sequencial_propriedade", ", '12345678909', 7001, 7001");
    Recebimento(3, 103, 1, "255");
    const QStringList t = Texto(103);
    CompararGolden(t, QStringLiteral("nfce_propriedade_rural.tx2"));
    // The property's CNPJ takes the place of the customer's CPF although the coupon carries one,
    // and the CPF line disappears instead of staying empty. The address is the property's too.
    EXPECT_TRUE(Tem(t, QStringLiteral("CNPJ_E02=44555666000177")));
    EXPECT_FALSE(TemCampo(t, QStringLiteral("CPF_E03")));
    EXPECT_TRUE(Tem(t, QStringLiteral("XLGR_E06=Rodovia MT-251 km 20")));
    EXPECT_TRUE(Tem(t, QStringLiteral("CMUN_E10=5108402")));
    EXPECT_TRUE(Tem(t, QStringLiteral("XMUN_E11=Várzea Grande")));
}

TEST_F(TextoNFCe, GoldenNFe400AndNFe310) {
    // The model appears three times and has to agree: in the note type, in the model column and
    // inside the access key.
    Cupom(104, ", cpf, codigo_cliente, tipo_nota, id_modelo_documento_efd", ", '12345678909', 7001, 'NFE', 55",
          ChaveCupom(104, QStringLiteral("55")));
    Exec("UPDATE kaldo_pdv.cupom SET valor_troco = 2.25 WHERE id_cupom = 104");
    Recebimento(4, 104, 1, "255");
    const QStringList t400 = Texto(104, TeNFE);
    CompararGolden(t400, QStringLiteral("nfe_pdv_400.tx2"));
    EXPECT_TRUE(Tem(t400, QStringLiteral("INCLUIRPARTE=YA")));
    EXPECT_TRUE(Tem(t400, QStringLiteral("SERIE_B07=2")));
    EXPECT_TRUE(Tem(t400, QStringLiteral("TPIMP_B21=1")));
    EXPECT_EQ(t400.last().toStdString(), "SALVAR");
    // Texto passes through Centro again, so the second text is generated after this change.
    // Version 3.10 has no payment part and states the payment form in INDPAG_B05.
    Exec("UPDATE kaldo_pdv.parametros SET versao_xml = '3.10'");
    const QStringList t310 = Texto(104, TeNFE);
    CompararGolden(t310, QStringLiteral("nfe_pdv_310.tx2"));
    EXPECT_FALSE(Tem(t310, QStringLiteral("INCLUIRPARTE=YA")));
    EXPECT_TRUE(TemCampo(t310, QStringLiteral("INDPAG_B05")));
    ASSERT_GE(t310.size(), 2);
    // In 3.10 the change follows SALVAR as a line of its own, so SALVAR is not the last line as it
    // is in 4.00.
    EXPECT_EQ(t310[t310.size() - 2].toStdString(), "SALVAR");
    EXPECT_EQ(t310.last().toStdString(), "ValorTroco=2.25");
}

// The ICMS group of each item as its code gives it, whatever the company's
// regime; the totals take the items' ST and IPI; the issuer's phone its last
// eleven digits. The first item is 75.00 and the second 180.00 (code 000).
TEST_F(TextoNFCe, IcmsGroupsTotalsAndPhoneFollowTheItems) {
    const struct {
        const char* nome;
        std::string sql;                 // %1 is the first item's key
        // com holds whole lines that must appear, sem holds field names that must not appear with
        // any value.
        std::vector<const char*> com, sem;
        // Counts the items still under code 000: 1 when the case gives the first item another
        // code, 2 when it leaves the codes alone. This shows that the second item is not affected
        // by the first.
        int cst00;                       // lines "CST_N12=00"
    } casos[] = {
        {"CSOSN 101 with its credit",
         "UPDATE kaldo_pdv.cupom_item SET icms_cst = '101', icms_aliquota_credito_sn = 1.25, icms_valor_credito_sn = 0.94 "
         "WHERE id_cupom_item = %1",
         {"CSOSN_N12A=101", "PCREDSN_N29=1.25", "VCREDICMSSN_N30=0.94"}, {"MODBCST_N18"}, 1},
        {"CSOSN 202 with ST: the whole ST group and the totals",
         "UPDATE kaldo_pdv.cupom_item SET icms_cst = '202', icms_modalidade_st = 4, icms_mva_st = 40, icms_base_st = 105, "
         "icms_aliquota_st = 18, icms_valor_st = 5.40 WHERE id_cupom_item = %1",
         {"CSOSN_N12A=202", "MODBCST_N18=4", "PMVAST_N19=40.00", "VBCST_N21=105.00", "PICMSST_N22=18.00",
          "VICMSST_N23=5.40", "VBCST_W05=105.00", "VST_W06=5.40", "VNF_W16=260.40"},
         {"PCREDSN_N29"}, 1},
        {"CST 10 with ST: no margin outside CSOSN 201 and 202",
         "UPDATE kaldo_pdv.cupom_item SET icms_cst = '010', icms_modalidade_st = 4, icms_mva_st = 40, icms_base_st = 105, "
         "icms_aliquota_st = 18, icms_valor_st = 5.40 WHERE id_cupom_item = %1",
         {"CST_N12=10", "MODBCST_N18=4", "VBCST_N21=105.00", "PICMSST_N22=18.00", "VICMSST_N23=5.40", "VNF_W16=260.40"},
         {"PMVAST_N19", "CSOSN_N12A"}, 1},
        {"CST 60: the consumer's rate and the substitute's own ICMS",
         "UPDATE kaldo_pdv.cupom_item SET icms_cst = '060', icms_aliquota_st_consumidor = 18 WHERE id_cupom_item = %1",
         {"CST_N12=60", "pST_N26a=18.00", "vICMSSubstituto_N26b=0.00"}, {"MODBCST_N18"}, 1},
        {"the items' IPI is the total and part of the note's value",
         "UPDATE kaldo_pdv.cupom_item SET ipi_valor = 3 WHERE id_cupom_item = %1",
         {"VIPI_W12=3.00", "VNF_W16=258.00"}, {}, 2},
        {"a normal code of a Simples Nacional company keeps its CST",
         "UPDATE kaldo_pdv.empresa SET regime_tributario = 1",
         {"CRT_C21=1"}, {"CSOSN_N12A"}, 2},
        {"a thirteen-digit phone gives its last eleven",
         "UPDATE kaldo_pdv.empresa SET telefone = '+55 (65) 93321-0000'",
         {"FONE_C16=65933210000"}, {}, 2},
    };
    // The last two cases change the company's row, so its values are read once here and written
    // back before each case. The text is split at the first bar.
    const std::string empresa = Sql1("SELECT concat(regime_tributario, '|', telefone) FROM kaldo_pdv.empresa WHERE codigo_empresa = 1");
    const std::string regime = empresa.substr(0, empresa.find('|')), fone = empresa.substr(empresa.find('|') + 1);
    int id = 150;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("UPDATE kaldo_pdv.empresa SET regime_tributario = " + regime + ", telefone = '" + fone + "' WHERE codigo_empresa = 1");
        Cupom(id);
        Recebimento(id, id, 1, "255");
        // The first item's key is the coupon's id times ten plus one: 1501 for coupon 150. The
        // statements on the company have no %1, and arg then returns them unchanged apart from a
        // Qt warning.
        Exec(QString::fromStdString(c.sql).arg(id * 10 + 1).toStdString());
        const QStringList t = Texto(id);
        // The totals start from 255.00, the two items together. With ST the note is 255.00 + 5.40
        // = 260.40, and with IPI 255.00 + 3.00 = 258.00. The credit of 0.94 is 1.25% of 75.00,
        // rounded. The phone's thirteen digits 5565933210000 lose the leading 55.
        for (const char* l : c.com) EXPECT_TRUE(Tem(t, QString::fromUtf8(l))) << l;
        for (const char* n : c.sem) EXPECT_FALSE(TemCampo(t, QString::fromUtf8(n))) << n;
        EXPECT_EQ(t.count(QStringLiteral("CST_N12=00")), c.cst00);
        ++id;
    }
    // Written back once more because the last case leaves its own phone in the company's row.
    Exec("UPDATE kaldo_pdv.empresa SET regime_tributario = " + regime + ", telefone = '" + fone + "' WHERE codigo_empresa = 1");
}

TEST_F(TextoNFCe, CardBrandsAreMatchedInTheTablesOrderWithAleloBeforeElo) {
    const struct {
        const char* administradora;
        const char* bandeira;
    } casos[] = {{"ALELO REFEICAO", "10"}, {"VISA ELECTRON", "01"}, {"ELO DEBITO", "06"}, {"AMERICAN  EXPRESS", "03"},
                 {"CARTAO DA LOJA", "99"}};
    int id = 110;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.administradora);
        Cupom(id);
        Recebimento(id, id, 3, "255", "T", c.administradora);
        EXPECT_TRUE(Tem(Texto(id), QStringLiteral("tBand_YA06=") + QLatin1String(c.bandeira)));
        ++id;
    }
    // A cancelled TEF sale is no card receipt; a typed one carries no brand.
    Cupom(120);
    // The last argument marks the receipt as cancelled. It shares coupon 120 with the typed one,
    // so a single payment part shows that it was left out.
    Recebimento(120, 120, 3, "255", "T", "VISA", true);
    Recebimento(121, 120, 3, "255", "M", "VISA");
    const QStringList t = Texto(120);
    EXPECT_EQ(t.count(QStringLiteral("INCLUIRPARTE=YA")), 1);
    EXPECT_FALSE(TemCampo(t, QStringLiteral("tBand_YA06")));
    EXPECT_TRUE(Tem(t, QStringLiteral("tpIntegra_YA04a=2")));
}

TEST_F(TextoNFCe, IntermediaryLineAndPartOnlyOnceTheTechnicalNoteIsInForce) {
    Exec("INSERT INTO kaldo_pdv.categoria_pedido (sequencial_categoria_pedido, utiliza_intermediador, cnpj_intermediador, "
         "identificacao_perfil) VALUES (5, 1, '10203040000150', 'LOJA-77')");
    Cupom(130, ", sequencial_categoria_pedido", ", 5");
    Recebimento(130, 130, 1, "255");
    Vigencia("2026-01-01 00:00:00");
    const QStringList depois = Texto(130);
    EXPECT_TRUE(Tem(depois, QStringLiteral("indIntermed_b25c=1")));
    EXPECT_TRUE(Tem(depois, QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_TRUE(Tem(depois, QStringLiteral("CNPJ_YB02=10203040000150")));
    EXPECT_TRUE(Tem(depois, QStringLiteral("idCadIntTran_YB03=LOJA-77")));
    EXPECT_TRUE(Tem(depois, QStringLiteral("CNPJ_YA05=10203040000150")));
    // The same coupon is generated again with just the date changed. The intermediary must vanish
    // from all three places: its indicator, its own part and the CNPJ inside the payment part.
    Exec("UPDATE kaldo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2999-01-01 00:00:00'");
    const QStringList antes = Texto(130);
    EXPECT_FALSE(TemCampo(antes, QStringLiteral("indIntermed_b25c")));
    EXPECT_FALSE(Tem(antes, QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_FALSE(TemCampo(antes, QStringLiteral("CNPJ_YA05")));
}

TEST_F(TextoNFCe, PaymentCode17BeforeTheNotesDateAbortsWithTheRedLine) {
    Vigencia("2999-01-01 00:00:00");
    Cupom(140);
    Recebimento(140, 140, 17, "255");
    TNFCe n;
    n.id_NFCe = 140;
    // Called directly and not through Texto, because the exception has to reach this check. The
    // memo is passed, yet the message is looked for in the form's own progress log.
    EXPECT_THROW(Centro()->gerarTx2NFCe(n, Memo()), EAbort);
    const QString log = Form()->RichProgresso->Lines()->Text();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                            "partir do dia 01/01/2999 para o ambiente de Homologação.")))
        << log.toStdString();
    // The red line has to be the last one, so nothing more is logged before the abort.
    EXPECT_EQ(Form()->RichProgresso->LineAttributes(Form()->RichProgresso->Lines()->Count() - 1).Color(), clRed);
}

// ---------------------------------------------------------------- send
TEST_F(NFCeTest, SendOutcomes) {
    using T = FakeNFCeDesfecho;
    // Default-constructed, this is the normal form of emission.
    TFormaEmissao normal;
    TFormaEmissao offline{9, QStringLiteral("OFFLINE"), QStringLiteral("Sem rede")};
    // The same registered outcome counts as success under form 9 and as failure in the normal
    // form. A denial returns true although its line is red and nothing is printed: the call ended
    // with a final answer, situation G.
    const struct {
        const char* nome;
        T::Tipo tipo;
        // The exception the fake raises on the send itself; empty for an ordinary reply. When it
        // is set, the outcome in tipo is not what the memo reports.
        const char* falhaEnvia;
        TFormaEmissao forma;
        bool resultado;
        const char* linha;   // the outcome line in the memo
        TColor cor;
        bool imprime;
        // Besides the authorised, duplicate and denied coupons, which become A, P and G, the
        // others must still be in D after the call, including the one registered and printed in
        // contingency.
        const char* situacao;
    } casos[] = {
        {"autorizada", T::Autorizada, "", normal, true, "      Autorizado o uso da NFCe", clGreen, true, "A"},
        {"registrada em contingência", T::Offline, "", offline, true, "      NFCe emitida em Contingência OFFLINE", clGreen, true, "D"},
        {"registrada na forma normal", T::Offline, "", normal, false,
         "      999 - Documento registrado em contingência offline", clRed, false, "D"},
        {"exceção do servidor", T::Autorizada, "EspdManNFCeStandByException", normal, false,
         "      EspdManNFCeStandByException Falha simulada", clRed, false, "D"},
        {"duplicidade", T::Duplicidade, "", normal, false, "      Rejeição: duplicidade de NF-e [nRec:123]", clRed, false, "P"},
        {"denegada", T::Denegada, "", normal, true, "      Uso Denegado: Irregularidade fiscal do destinatário", clRed, false, "G"},
    };
    int id = 200;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Cupom(id);
        // Terminal 902 prints from here, while the text for 901 names a printer for the server.
        // The row and the Centro call below must both use 902 for the shell to receive the
        // document.
        Exec("UPDATE kaldo_pdv.cupom SET sequencial_pdv = 902 WHERE id_cupom = " + std::to_string(id));
        Recebimento(id, id, 1, "255");
        T x;
        x.tipo = c.tipo;
        x.falhaEnvia = QLatin1String(c.falhaEnvia);
        Desfecho(ChaveCupom(id), x);
        // Empties the record of shell calls, so that the list read after the send belongs to this
        // case.
        Shell();
        Memo()->Lines()->Clear();
        TF_eDoc* f = Centro(902);
        EXPECT_EQ(f->EnviarNFCe(id, Memo(), c.forma, teNFCE), c.resultado);
        const int i = LinhaMemo(QString::fromUtf8(c.linha));
        // Stops before the attributes of line -1 are asked for when the outcome line is missing.
        ASSERT_GE(i, 0) << Memo()->Lines()->Text().toStdString();
        EXPECT_EQ(Memo()->LineAttributes(i).Color(), c.cor);
        EXPECT_TRUE(Memo()->LineAttributes(i).Style().Contains(fsBold));
        // The closing line is the last but one; a separator follows it, and black shows that the
        // outcome's colour does not run on.
        EXPECT_EQ(Memo()->Lines()->Strings(Memo()->Lines()->Count() - 2).toStdString(), "   Término do Envio da NFCe a SEFAZ");
        EXPECT_EQ(Memo()->LineAttributes(Memo()->Lines()->Count() - 1).Color(), clBlack);
        const QStringList impressos = Shell();
        EXPECT_EQ(impressos.size(), c.imprime ? 1 : 0);
        if (c.imprime) {
            EXPECT_TRUE(impressos.value(0).startsWith(QLatin1String("print ")) && impressos.value(0).endsWith(ChaveCupom(id) + QStringLiteral(".pdf")))
                << impressos.value(0).toStdString();
        }
        EXPECT_EQ(Situacao(id).toStdString(), c.situacao);
        // The flag must be set by the stand-by exception and stay unset after every other outcome,
        // so that a caller can tell the two kinds of failure apart.
        EXPECT_EQ(f->exceptionStandBy, std::string(c.falhaEnvia) == "EspdManNFCeStandByException");
        ++id;
    }
    // The stored log is the memo before its last line; the text sent is kept.
    const QList<TLinhaRtf> log = LinhasRtf(QString::fromStdString(Sql1("SELECT log_operacao_venda FROM kaldo_pdv.cupom WHERE id_cupom = 200")));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last().texto.toStdString(), "   Término do Envio da NFCe a SEFAZ");
    EXPECT_TRUE(QString::fromStdString(Sql1("SELECT txt2 FROM kaldo_pdv.cupom WHERE id_cupom = 200")).startsWith(QLatin1String("Formato=tx2\r\nNumLote=")));
    EXPECT_EQ(Sql1("SELECT xml_sefaz FROM kaldo_pdv.cupom WHERE id_cupom = 200"),
              "<nfeProc><NFe Id=\"NFe" + ChaveCupom(200).toStdString() + "\"/></nfeProc>");
    EXPECT_EQ(Sql1("SELECT numero_protocolo FROM kaldo_pdv.cupom WHERE id_cupom = 200"), "141260000054321");
}

TEST_F(NFCeTest, AMalformedAuthorisationDateFailsInsideTheWriterWithItsMessage) {
    Cupom(205);
    TRetornoManager r;
    r.id_documento = 205;
    r.protocolo = QStringLiteral("141260000054321");
    r.chaveAcesso = ChaveCupom(205);
    // Month 13 and hour 25 cannot be converted. The error must come out with the writer's own
    // prefix, and the coupon must stay in D, so no part of the authorisation is stored.
    r.dataAutorizacao = QStringLiteral("31/13/2026 25:00:00");
    QString erro;
    try {
        Centro()->setarCupomAutorizado(r);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "))) << erro.toStdString();
    EXPECT_EQ(Situacao(205).toStdString(), "D");
}

TEST_F(NFCeTest, ACouponInProcessingIsRefusedAndNothingIsSent) {
    Cupom(210);
    Exec("UPDATE kaldo_pdv.cupom SET situacao = 'P'");
    TF_eDoc* f = Centro();
    // Cleared after Centro, so the count of zero below concerns the send and not the loading of
    // the settings.
    fake.ClearRequests();
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."));
    // The blank reason is reported in the same call, after the warning about the situation: the
    // first refusal does not end the checks.
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_FALSE(f->EnviarNFCe(210, Memo(), TFormaEmissao{9, QStringLiteral("OFFLINE"), QStringLiteral(" ")}, teNFCE));
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_EQ(Sql1("SELECT tipo_emissao_nfce FROM kaldo_pdv.cupom"), "9") << "the form is kept while not transmitted";
}

TEST_F(NFCeTest, AnOfflineKeySentInTheNormalFormIgnoresTheServersModeAndInFormNineNot) {
    for (const short forma : {1, 9}) {
        SCOPED_TRACE(forma);
        const int id = 220 + forma;
        // The last argument puts emission type 9 into the key, so the key says offline in both
        // passes and the form passed to the send is all that differs.
        Cupom(id, "", "", ChaveCupom(id, QStringLiteral("65"), u'9'));
        Recebimento(id, id, 1, "255");
        Centro()->EnviarNFCe(id, Memo(), TFormaEmissao{forma, QStringLiteral("x"), QStringLiteral("Sem rede")}, teNFCE);
        const QStringList tx2 = Servidor().tx2.last().split(QStringLiteral("\r\n"));
        // The extra line must close the text under form 1 and must not do so under form 9.
        EXPECT_EQ(tx2.last() == QLatin1String("ignorarmodo=true"), forma == 1) << tx2.last().toStdString();
    }
}

TEST_F(NFCeTest, AutomaticNumberingAtTheServerRefusesTheSend) {
    // This is a copy: the change reaches the fake only through SetEmpresa. The other tests that
    // edit the company follow the same steps.
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    e.numeroAutomatico = QStringLiteral("1");
    fake.SetEmpresa(e);
    Cupom(230);
    EXPECT_FALSE(Centro()->EnviarNFCe(230, Memo(), TFormaEmissao(), teNFCE));
    EXPECT_TRUE(Servidor().tx2.isEmpty());
    const int i = LinhaMemo(QStringLiteral("      Atenção! Operação não permitida!"));
    ASSERT_GE(i, 0) << Memo()->Lines()->Text().toStdString();
    EXPECT_EQ(Memo()->Lines()->Strings(i + 2).toStdString(), "      automática ativa no ManagerEdoc.");
    EXPECT_EQ(Memo()->LineAttributes(i + 2).Color(), clRed);
    // The refusal comes before the send is announced, so the opening line may not appear in the
    // memo.
    EXPECT_EQ(LinhaMemo(QStringLiteral("   Início do Envio da NFCe a SEFAZ")), -1);
    EXPECT_EQ(Situacao(230).toStdString(), "D");
}

TEST_F(NFCeTest, ConsultationByKeyNamesAuthorisationsAndReadsDuplicityAsProcessing) {
    using T = FakeNFCeDesfecho;
    const struct {
        T::Tipo tipo;
        TTipoEnvioNFCe envio;
        const char* descricao;
        const char* situacao;
    } casos[] = {{T::Autorizada, teNFCE, "Autorizado o uso da NFCe", "A"},
                 {T::ForaDoPrazo, teNFCE, "Autorizado o uso da NFCe, Autorização Fora Do Prazo", "A"},
                 {T::Autorizada, TeNFE, "Autorizado o uso da NFe", "A"},
                 {T::Duplicidade, teNFCE, "Rejeição: duplicidade de NF-e [nRec:123]", "P"},
                 {T::Denegada, teNFCE, "Uso Denegado: Irregularidade fiscal do destinatário", "G"}};
    int id = 240;
    for (const auto& c : casos) {
        const QString k = ChaveCupom(id);
        T x;
        x.tipo = c.tipo;
        Desfecho(k, x);
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        // The key is registered with the fake so that the consultation finds it. No coupon row is
        // inserted, so the result depends on the server's answer and the arguments.
        e.nfce.chaves.insert(k);
        fake.SetEmpresa(e);
        const TRetornoManager r = Centro()->ConsultarNFCe(id, k, Memo(), c.envio);
        EXPECT_EQ(r.descricaoRetorno.toStdString(), c.descricao);
        // A late authorisation is still A with a longer text, and the NF-e type changes the
        // wording but not the situation. Duplicity reads as P, since the document may already be
        // at the server.
        EXPECT_EQ(r.situacao.toStdString(), c.situacao);
        EXPECT_EQ(r.id_documento, id);
        ++id;
    }
    // The last case is a coupon: its query is limited to one row and asks for cstat in third
    // place. The NF-e query, checked further down, has neither.
    EXPECT_TRUE(Servidor().consultas.last().startsWith(QLatin1String("limite=1&Campos=nprotenvio,chave,cstat,")));
}

// The caller's memo as a user sees it after two sends: written by
// tools/shot pdv-fita.
TEST_F(NFCeTest, MemoAfterAnAuthorisedAndARejectedSend) {
    Cupom(250);
    Recebimento(250, 250, 1, "255");
    Cupom(251);
    Recebimento(251, 251, 1, "255");
    FakeNFCeDesfecho rejeitada;
    rejeitada.tipo = FakeNFCeDesfecho::Rejeitada;
    rejeitada.motivo = QStringLiteral("Rejeição: CPF do destinatário inválido");
    Desfecho(ChaveCupom(251), rejeitada);
    std::unique_ptr<TForm, TFormFree> caixa(CreateForm<TForm>(nullptr));
    caixa->SetCaption(QStringLiteral("Caixa 1 - Fita do cupom"));
    caixa->SetClientWidth(560);
    caixa->SetClientHeight(520);
    // Both sends receive this control and not the fixture's memo, so the log must follow whatever
    // memo the caller hands in.
    auto* fita = Make<TRichEdit>(caixa.get(), caixa.get(), QStringLiteral("mmFita"));
    fita->SetAlign(alClient);
    TF_eDoc* f = Centro();
    EXPECT_TRUE(f->EnviarNFCe(250, fita, TFormaEmissao(), teNFCE));
    EXPECT_FALSE(f->EnviarNFCe(251, fita, TFormaEmissao(), teNFCE));
    int verde = 0, vermelho = 0;
    for (int i = 0; i < fita->Lines()->Count(); ++i) {
        if (fita->LineAttributes(i).Color() == clGreen) ++verde;
        if (fita->LineAttributes(i).Color() == clRed) ++vermelho;
    }
    // One green and one red line in total: each send colours its outcome line, and nothing around
    // it takes the colour.
    EXPECT_EQ(verde, 1);
    EXPECT_EQ(vermelho, 1);
    EXPECT_EQ(Situacao(251).toStdString(), "D");
    // The rejected key, and it alone, is discarded at the server, and its coupon is back in D.
    EXPECT_EQ(Servidor().descartes, QStringList{ChaveCupom(251)});
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        caixa->Show();
        // Lets the form handle its pending show and paint events before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixa->Widget()->grab().toImage().save(QDir(dir).filePath(QStringLiteral("pdv_fita.png"))));
    }
}

// ---------------------------------------------------------------- resolve
TEST_F(NFCeTest, ResolveOutcomes) {
    using T = FakeNFCeDesfecho;
    // Only a document the server still has in processing is asked to be resolved. An unknown
    // handle or a stand-by puts the coupon back into D without a discard; any other failure
    // discards the document first.
    const struct {
        const char* nome;
        T::Tipo tipo;
        const char* falha;
        bool pedeResolve;
        bool descarta;
        bool standBy;
        const char* situacao;
        const char* resultado;
        const char* falhaDescarte;   // the discard's own failure, if any
    } casos[] = {
        {"autorizada no servidor", T::Autorizada, "", false, false, false, "P", "", ""},
        {"resolvida", T::EmProcessamento, "", true, false, false, "A", "OK|Documento resolvido com exito", ""},
        {"handle desconhecido", T::EmProcessamento, "EspdManNFCeHandleNotFoundException", true, false, false, "D", "", ""},
        {"stand-by", T::EmProcessamento, "EspdManNFCeStandByException", true, false, true, "D", "", ""},
        {"outra falha", T::EmProcessamento, "EspdManNFCeException", true, true, false, "D", "", ""},
        // The discard fails too: logged, and the coupon still goes back to typing without a raise.
        {"outra falha e descarte recusado", T::EmProcessamento, "EspdManNFCeException", true, true, false, "D", "",
         "EspdManNFCeException"},
    };
    int id = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString k = ChaveCupom(id);
        Cupom(id);
        // Cupom leaves the coupon in D; here it has to start in P, so that a return to D is a
        // visible change.
        Exec("UPDATE kaldo_pdv.cupom SET situacao = 'P' WHERE id_cupom = " + std::to_string(id));
        T x;
        x.tipo = c.tipo;
        x.falhaResolve = QLatin1String(c.falha);
        x.falhaDescarta = QLatin1String(c.falhaDescarte);
        Desfecho(k, x);
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfce.chaves.insert(k);
        // The fake keeps its lists from case to case. Emptied here, they show whether this case
        // asked for a resolve or a discard.
        e.nfce.pedidosResolve.clear();
        e.nfce.descartes.clear();
        fake.SetEmpresa(e);
        Memo()->Lines()->Clear();
        TF_eDoc* f = Centro();
        QString resultado;
        // In the last case the resolve and the discard both fail, and the caller must still get an
        // empty result instead of an exception.
        EXPECT_NO_THROW(resultado = f->ResolverNFCe(id, k, Memo(), teNFCE));
        EXPECT_EQ(resultado.toStdString(), c.resultado);
        EXPECT_EQ(!Servidor().pedidosResolve.isEmpty(), c.pedeResolve);
        EXPECT_EQ(!Servidor().descartes.isEmpty(), c.descarta);
        EXPECT_EQ(f->exceptionStandBy, c.standBy);
        EXPECT_EQ(Situacao(id).toStdString(), c.situacao);
        // The explanation must appear exactly when no resolve was requested, so a refusal never
        // goes unexplained.
        EXPECT_EQ(LinhaMemo(QStringLiteral("   Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!")) >= 0,
                  !c.pedeResolve);
        // Checked for every case, because the separator must close the log after a failure too.
        EXPECT_EQ(Memo()->Lines()->Strings(Memo()->Lines()->Count() - 1).toStdString(), "   ----------------------------------------");
        ++id;
    }
}

// ---------------------------------------------------------------- point-of-sale NF-e
TEST_F(NFCeTest, PointOfSaleNFeSendPrintsWhenAuthorisedOrAcceptedInContingencyOnly) {
    using T = FakeNFCeDesfecho;
    // The second and third cases write the same kind of line; the colour and the printing tell
    // them apart. A contingency that is still in processing is red and gives no document.
    const struct {
        const char* nome;
        T::Tipo tipo;
        TFormaEmissao forma;
        const char* linha;
        TColor cor;
        bool imprime;
    } casos[] = {
        {"autorizada", T::Autorizada, TFormaEmissao(), "      Autorizado o uso da NFe", clGreen, true},
        {"FS-DA registrada", T::Offline, TFormaEmissao{5, QStringLiteral("FS-DA"), QStringLiteral("Sem rede")},
         "      NFe emitida em Contingência FS-DA", clGreen, true},
        {"contingência em processamento", T::EmProcessamento, TFormaEmissao{5, QStringLiteral("FSDA"), QStringLiteral("Sem rede")},
         "      NFe emitida em Contingência FSDA", clRed, false},
    };
    int id = 400;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString k = ChaveCupom(id, QStringLiteral("55"));
        Cupom(id, ", tipo_nota, id_modelo_documento_efd", ", 'NFE', 55", k);
        Recebimento(id, id, 1, "255");
        T x;
        x.tipo = c.tipo;
        Desfecho(k, x);
        Shell();
        Memo()->Lines()->Clear();
        // Without this, a print request from an earlier case would satisfy the search below.
        fake.ClearRequests();
        Centro()->EnviarNFCe(id, Memo(), c.forma, TeNFE);
        const int i = LinhaMemo(QString::fromUtf8(c.linha));
        ASSERT_GE(i, 0) << Memo()->Lines()->Text().toStdString();
        EXPECT_EQ(Memo()->LineAttributes(i).Color(), c.cor);
        const QStringList abertos = Shell();
        EXPECT_EQ(abertos.size(), c.imprime ? 1 : 0);
        if (c.imprime) {
            // The NF-e is opened for viewing, where the coupon was sent to print.
            EXPECT_TRUE(abertos.value(0).startsWith(QLatin1String("open "))) << abertos.value(0).toStdString();
        }
        bool pediuPdf = false;
        // The query must match in full: this note's key, the reply as an address and the PDF mode.
        // A case that does not print may not even ask for the document.
        for (const FakeEdocRequest& r : fake.Requests())
            if (r.path.endsWith(QLatin1String("/nfe/imprime")) && r.query == QStringLiteral("chavenota=") + k + QStringLiteral("&url=1&ModoImpressao=PDF"))
                pediuPdf = true;
        EXPECT_EQ(pediuPdf, c.imprime);
        EXPECT_TRUE(Servidor().tx2.last().startsWith(QLatin1String("Formato=tx2\r\nNumLote=")));
        ++id;
    }
    EXPECT_TRUE(Servidor().consultas.last().startsWith(QLatin1String("&Campos=nprotenvio,chave,xmotivo,")));
    EXPECT_EQ(LinhaMemo(QStringLiteral("   Início do Envio da NFe a SEFAZ")), 1);
}

TEST_F(NFCeTest, PointOfSaleNFeWithAutomaticNumberingShowsTheRefusalAndTheClosingLinesOnly) {
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    e.numeroAutomatico = QStringLiteral("1");
    fake.SetEmpresa(e);
    Cupom(410, ", tipo_nota, id_modelo_documento_efd", ", 'NFE', 55", ChaveCupom(410, QStringLiteral("55")));
    Centro()->EnviarNFCe(410, Memo(), TFormaEmissao(), TeNFE);
    // The exact sequence of lines, spelling included. No opening line comes first, but the closing
    // line and the separator follow the refusal.
    const QStringList esperado{
        QStringLiteral("      Atenção! Operação não permitida!"), QStringLiteral("    O ducumento NF-e está com numeração"),
        QStringLiteral("      automática ativa no ManagerEdoc."),
        QStringLiteral("    "), QStringLiteral("   Término do Envio da NFe a SEFAZ"),
        QStringLiteral("   ----------------------------------------")};
    ASSERT_EQ(Memo()->Lines()->Count(), esperado.size()) << Memo()->Lines()->Text().toStdString();
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(Memo()->Lines()->Strings(i).toStdString(), esperado[i].toStdString());
    EXPECT_EQ(Memo()->LineAttributes(0).Color(), clRed);
    EXPECT_EQ(Memo()->LineAttributes(2).Color(), clRed);
    // The spacer line is already black, so the red of the refusal ends with its own text.
    EXPECT_EQ(Memo()->LineAttributes(3).Color(), clBlack);
    EXPECT_TRUE(Servidor().tx2.isEmpty());
}

// ---------------------------------------------------------------- coupon records
TEST_F(NFCeTest, EmissionTypeLogOnEveryActiveOnlineTerminalWithTheMotiveCutOnTheOthers) {
    // Adds one terminal that qualifies, one offline and one inactive, next to 901 and 902.
    Exec("INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES "
         "(903, 1, 1, 'ONLINE'), (904, 1, 1, 'OFFLINE'), (905, 1, 0, 'ONLINE')");
    // The apostrophe and the semicolon would break a statement that pasted the text in unescaped.
    // The length is 14 + 220 = 234 characters, which fits whole on the terminal that made the
    // change.
    const QString motivo = QStringLiteral("Queda d'água; ") + QString(220, u'x');
    Centro()->InserirLogTipoEmissao(902, 9, 77, 1, motivo, QStringLiteral("ANA"), QStringLiteral("OFFLINE"), tcDBE);
    EXPECT_EQ(Sql1("SELECT string_agg(sequencial_pdv::text, ',' ORDER BY sequencial_pdv) FROM kaldo_pdv.pdv_log_tipo_emissao"),
              "901,902,903");
    EXPECT_EQ(Sql1("SELECT motivo FROM kaldo_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 902"), motivo.toStdString());
    const std::string outro = Sql1("SELECT motivo FROM kaldo_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 901");
    // On the other terminals a prefix of 45 characters comes first, so 45 + 234 = 279 is cut to
    // 256. The length is taken from a QString because std::string would count each accented letter
    // as two bytes.
    EXPECT_EQ(QString::fromStdString(outro).size(), 256);
    // rfind with position 0 looks at the start of the text alone, so this is a prefix check.
    EXPECT_EQ(outro.rfind("Tipo Emissão Alterado pelo PDV:  902 Motivo: Queda d'água; xxx", 0), 0u);
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_pdv.pdv_log_tipo_emissao WHERE tipo_emissao = 9 AND usuario = 'ANA' "
                   "AND id_usuario = 77 AND contingencia_forma = 'OFFLINE'"), "3");
}

TEST_F(NFCeTest, EmissionDateMovesToTodayOnlyInTheMonthAndBeforeAuthorisation) {
    const struct {
        const char* emissao;
        const char* autorizacao;
        bool move;
    } casos[] = {{"date_trunc('month', LOCALTIMESTAMP(0))", "NULL", true},
                 {"date_trunc('month', LOCALTIMESTAMP(0)) - interval '1 day'", "NULL", false},
                 {"date_trunc('month', LOCALTIMESTAMP(0))", "LOCALTIMESTAMP(0)", false}};
    int id = 500;
    for (const auto& c : casos) {
        Cupom(id);
        Exec("UPDATE kaldo_pdv.cupom SET data_emissao = " + std::string(c.emissao) + ", data_autorizacao = " + c.autorizacao +
             " WHERE id_cupom = " + std::to_string(id));
        const std::string antes = Sql1("SELECT data_emissao FROM kaldo_pdv.cupom WHERE id_cupom = " + std::to_string(id));
        Centro()->atualizarDataEmissaoCupom(id);
        // The date alone would not do: on the first day of a month an unmoved coupon already has
        // today's date. Comparing with the original midnight value as well makes that case count
        // as not moved.
        EXPECT_EQ(Sql1("SELECT data_emissao::date = CURRENT_DATE AND data_emissao <> " + std::string(c.emissao) +
                       " FROM kaldo_pdv.cupom WHERE id_cupom = " + std::to_string(id)) == "t",
                  c.move)
            << c.emissao << " " << antes;
        ++id;
    }
}

TEST(NFCeTextos, CdataWrapperIsRemoved) {
    EXPECT_EQ(limparCDATA(QStringLiteral("<![CDATA[<nfeProc/>]]>")).toStdString(), "<nfeProc/>");
    // A text without the wrapper must come through unchanged, so callers need not know which form
    // they received.
    EXPECT_EQ(limparCDATA(QStringLiteral("<nfeProc/>")).toStdString(), "<nfeProc/>");
    // Accents are reduced to plain letters and the ordinal sign becomes a full stop. The resolve
    // test sees the same kind of text in its "com exito" result.
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("Documento resolvido com êxito nº 1")).toStdString(), "Documento resolvido com exito n. 1");
}

} // namespace
