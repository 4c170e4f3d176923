// The CF-e SAT client against the fake server in SAT mode: the constructor's
// checks, the tag writer and the tx2 text, the SAT's replies, the coupon's
// writes and the print.
#include "tests/edoc/SatFixture.h"

#include "platform/db/db.h"
#include "platform/sys/Shell.h"

#include <QFile>

#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Adds no state of its own; it gives the cases below a suite name on top of the SatTest fixture.
class SatCliente : public SatTest {};

// Turns the outcome of f into one text, so a table row can compare success and failure with a
// single EXPECT_EQ: the message of the Exception raised, or "(nada)" when f returns. Any other
// exception type passes through and fails the test. A TSAT built inside the lambda is already
// destroyed when the text comes back, so F_SAT can be checked straight after.
std::string Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message().toStdString();
    }
    return "(nada)";
}

} // namespace

// Each row starts from complete settings, breaks some of them and expects the message of the first
// check that finds a fault. Where a row also breaks a later setting, a swapped pair of checks
// would show up as the wrong message.
TEST_F(SatCliente, ConstructorChecksInOrderAndFreesTheSharedForm) {
    const struct {
        const char* nome;
        const char* ajuste;   // SQL run before; every case also breaks what the next check reads
        const char* mensagem;
    } casos[] = {
        {"sem endereço", "UPDATE kaldo_pdv.pdv SET sat_ip = NULL; UPDATE kaldo_pdv.parametros SET sat_delimitador = NULL",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"sem porta", "UPDATE kaldo_pdv.pdv SET sat_porta = ' '",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"sem delimitador", "UPDATE kaldo_pdv.parametros SET sat_delimitador = NULL, cnpj_software_house = NULL",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na kaldo_pdv.parametros campo sat_delimitador."},
        {"sem software house", "UPDATE kaldo_pdv.parametros SET cnpj_software_house = ' ', sat_versao = NULL",
         "O CNPJ da Software House não está parametrizado."},
        {"sem versão", "UPDATE kaldo_pdv.parametros SET sat_versao = NULL, sat_id_modelo_documento = NULL",
         "A versão do SAT utilizado não está parametrizada."},
        {"sem modelo", "UPDATE kaldo_pdv.parametros SET sat_id_modelo_documento = NULL, sat_sign_ac = NULL",
         "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"sem assinatura", "UPDATE kaldo_pdv.parametros SET sat_sign_ac = NULL",
         "A assinatura do SAT não está parametrizada."},
        {"identificado sem bairro",
         "UPDATE kaldo_fin.cliente SET bairro = NULL, endereco = NULL; UPDATE kaldo_pdv.cupom SET cpf = '12345678909', codigo_cliente = 7001",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
        {"identificado sem município",
         "UPDATE kaldo_fin.cliente SET cidade = NULL, codigo_cidade = NULL, bairro = NULL; UPDATE kaldo_pdv.cupom SET cpf = '12345678909', codigo_cliente = 7001",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
        {"não identificado sem endereço", "UPDATE kaldo_fin.cliente SET bairro = NULL, endereco = NULL, uf = NULL; "
                                          "UPDATE kaldo_pdv.cupom SET codigo_cliente = 7001", "(nada)"},
    };
    int id = 800;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Receipts and items are removed before the coupon, and ParametrosSat then restores the
        // settings, so what the previous row broke does not reach this one. Without that, the row
        // without delimiter would still meet the blank port and stop at the address message.
        Exec("DELETE FROM kaldo_pdv.cupom_recebimento");
        Exec("DELETE FROM kaldo_pdv.cupom_item");
        Exec("DELETE FROM kaldo_pdv.cupom");
        ParametrosSat();
        CupomSat(id);
        // Every statement runs on its own. The split is a plain one at ';', so an adjustment may
        // hold several statements but no semicolon inside a literal, and it must not end in one or
        // an empty statement would run.
        for (const QString& s : QString::fromUtf8(c.ajuste).split(u';')) Exec(s.toStdString());
        // When the constructor throws, C++ does not run the destructor of TSAT, so the constructor
        // itself has to release F_SAT before the exception leaves. In the row that expects
        // "(nada)" the destructor does it instead.
        EXPECT_EQ(Mensagem([&] { TSAT s(id, tcDBE); }), c.mensagem);
        EXPECT_EQ(F_SAT, nullptr);
        ++id;
    }
    // One at a time: a second instance while one lives is refused; the form goes with the first.
    Exec("DELETE FROM kaldo_pdv.cupom_recebimento");
    Exec("DELETE FROM kaldo_pdv.cupom_item");
    Exec("DELETE FROM kaldo_pdv.cupom");
    ParametrosSat();
    CupomSat(850);
    {
        // The block bounds the life of this instance: F_SAT must be there inside it and null again
        // after the closing brace.
        auto a = std::make_unique<TSAT>(850, tcDBE);
        EXPECT_NE(F_SAT, nullptr);
        // The refused instance must leave the form alone, since it belongs to the first one. That
        // is why F_SAT is checked again and the getters of a are read only after the refusal.
        EXPECT_EQ(Mensagem([&] { TSAT b(850, tcDBE); }), "Já existe uma operação com o SAT em andamento.");
        EXPECT_NE(F_SAT, nullptr);
        EXPECT_EQ(a->Serie().toStdString(), "900001");
        EXPECT_EQ(a->delimitador().toStdString(), "|");
        EXPECT_EQ(a->NomeImpressora().toStdString(), "EPSON TM-T20");
    }
    EXPECT_EQ(F_SAT, nullptr);
    // The printing constructor checks only the address.
    Exec("UPDATE kaldo_pdv.parametros SET sat_delimitador = NULL");
    // The double literal selects the one-argument constructor, which takes a terminal number. The
    // delimiter is null at this point, yet nothing is raised.
    EXPECT_EQ(Mensagem([&] { TSAT s(901.0); }), "(nada)");
    // Only terminal 902 loses its address, so the message below also shows that the constructor
    // reads the terminal it was given.
    Exec("UPDATE kaldo_pdv.pdv SET sat_ip = NULL WHERE sequencial_pdv = 902");
    EXPECT_EQ(Mensagem([&] { TSAT s(902.0); }),
              "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
}

TEST_F(SatCliente, TagWriterStopsAtFimAndTheTextHasItsParts) {
    CupomSat(810);
    // Has to be built before GerarTags is called below, because F_SAT exists only while a TSAT
    // lives.
    TSAT s(810, tcDBE);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // One column for each rule of the writer. The first value loses its accents and trailing
    // space, º becomes a full stop and the line break a space, giving "Acucar n. 5 mascavo". The
    // null column yields no line at all, whereas the blank one yields "IM_C13=". The marker value
    // ends the row, so depois_Z02 is not written. The aliases are quoted because SQL would
    // otherwise fold their mixed case.
    q.SQL().SetText(QStringLiteral("SELECT 'Açúcar nº 5\nmascavo ' AS \"xProd_I04\", CAST(NULL AS text) AS \"cEAN_I03\", "
                                   "' ' AS \"IM_C13\", 'ª' AS \"x_Z01\", '#FIM TAGS#' AS fim, 'depois' AS \"depois_Z02\""));
    q.Open();
    QStringList l;
    F_SAT->GerarTags(l, &q);
    EXPECT_EQ(l, (QStringList{QStringLiteral("xProd_I04=Acucar n. 5 mascavo"), QStringLiteral("IM_C13="), QStringLiteral("x_Z01=.")}));

    TNFCe cfe;
    cfe.id_NFCe = 810;
    TF_eDoc* f = Centro();
    s.GerarTX2Sat(0, cfe, f->Q_Parametros_NFCe_DBE, Memo());
    const QStringList& t = cfe.NFCe;
    ASSERT_GE(t.size(), 6);
    // The first four lines are compared by position; the lines after them are looked up wherever
    // they stand.
    EXPECT_EQ(t.mid(0, 4), (QStringList{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=810"), QStringLiteral("INCLUIR"),
                                        QStringLiteral("versaoDadosEnt_A03=0.07")}));
    // Tags such as CNPJ_E02 and CPF_E03 must be present even with nothing after the equals sign.
    for (const char* linha : {"CNPJ_B11=16716114000172", "numeroCaixa_B14=901", "CNPJ_C02=11222333000181", "IE_C12=131234567",
                              "IM_C13=", "indRatISSQN_C16=N", "CNPJ_E02=", "CPF_E03=", "INCLUIRPARTE=PAGAMENTO", "cMP_WA03=01",
                              "vMP_WA04=255.00", "Impressora=EPSON TM-T20", "nItem_H02=2", "xProd_I04=PICANHA KG", "CST_N07=00",
                              "pPIS_Q09=0.0165", "indRegra_I11=A"})
        EXPECT_TRUE(t.contains(QLatin1String(linha))) << linha;
    // Two items give two opening lines, in agreement with nItem_H02=2 above.
    EXPECT_EQ(t.count(QStringLiteral("INCLUIRITEM")), 2);
    // A prefix test, so an xLgr_G02 line fails whatever its value, and so does an end marker that
    // slipped into the text as a tag.
    for (const QString& x : t) EXPECT_FALSE(x.startsWith(QLatin1String("xLgr_G02")) || x.startsWith(QLatin1String("FIM")));
    EXPECT_EQ(t.last().toStdString(), "SALVAR");
    EXPECT_FALSE(F_SAT->Q_TagsSAT->Active());
    // The test environment's fixed documents.
    Exec("UPDATE kaldo_pdv.parametros SET identificacao_ambiente_nfce = 2");
    // The same TSAT and the same cfe are used again, so the changed environment has to take effect
    // without building a new instance.
    s.GerarTX2Sat(0, cfe, f->Q_Parametros_NFCe_DBE, Memo());
    for (const char* linha : {"CNPJ_B11=22222222222222", "CNPJ_C02=11111111111111", "IE_C12=111111111111"})
        EXPECT_TRUE(cfe.NFCe.contains(QLatin1String(linha))) << linha;
}

// Each item's block of the text, by its number.
static QStringList BlocoItem(const QStringList& t, int n) {
    // indexOf on a string list compares whole lines, so item 1 is not confused with nItem_H02=10.
    // The block runs from the item's number line up to, but not including, its SALVARITEM; an
    // unknown number gives an empty list, which the caller asserts against.
    const int i = t.indexOf(QStringLiteral("nItem_H02=%1").arg(n));
    if (i < 0) return {};
    int fim = t.indexOf(QStringLiteral("SALVARITEM"), i);
    if (fim < 0) fim = t.size();
    return t.mid(i, fim - i);
}

// Item 1 has CST 102 and item 2 has CST 040, both under the same company, so a difference between
// their ICMS tags can come only from the CST.
TEST_F(SatCliente, ItemAdditionsAddTheSalesShareAndTheIcmsSplitFollowsTheCstAlone) {
    CupomSat(820);
    // A company outside the simple regime still sends CSOSN for the simple-regime CSTs.
    Exec("UPDATE kaldo_pdv.cupom_item SET valor_acrescimo = 1.25, valor_acrescimo_venda = 2.5, icms_cst = '102' "
         "WHERE id_cupom = 820 AND sequencia = 1");
    Exec("UPDATE kaldo_pdv.cupom_item SET valor_acrescimo = 0, valor_acrescimo_venda = 0.4, icms_cst = '040' "
         "WHERE id_cupom = 820 AND sequencia = 2");
    TSAT s(820, tcDBE);
    TNFCe cfe;
    cfe.id_NFCe = 820;
    s.GerarTX2Sat(0, cfe, Centro()->Q_Parametros_NFCe_DBE, Memo());
    const QStringList um = BlocoItem(cfe.NFCe, 1), dois = BlocoItem(cfe.NFCe, 2);
    ASSERT_FALSE(um.isEmpty());
    ASSERT_FALSE(dois.isEmpty());
    // The item's own addition and its share of the sale's are summed: 1.25 + 2.5 = 3.75.
    EXPECT_TRUE(um.contains(QStringLiteral("vOutro_I13=3.75"))) << um.join(' ').toStdString();
    EXPECT_TRUE(um.contains(QStringLiteral("CST_N07=02"))) << um.join(' ').toStdString();
    // The last two digits of 102 go into both tags, as 02.
    EXPECT_TRUE(um.contains(QStringLiteral("CSOSN_N10=02"))) << um.join(' ').toStdString();
    // 0 + 0.4, written with two decimals.
    EXPECT_TRUE(dois.contains(QStringLiteral("vOutro_I13=0.40"))) << dois.join(' ').toStdString();
    EXPECT_TRUE(dois.contains(QStringLiteral("CST_N07=40"))) << dois.join(' ').toStdString();
    // Checked by prefix, so that a CSOSN tag with any value at all fails for CST 040.
    for (const QString& x : dois) EXPECT_FALSE(x.startsWith(QLatin1String("CSOSN_N10"))) << x.toStdString();
}

TEST_F(SatCliente, RepliesAsATable) {
    // The inner message is appended directly after the carriage return. The row "exceção"
    // therefore expects a text that begins with a space.
    const QString fora = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");
    const struct {
        const char* nome;
        const char* envio;       // the SAT's scripted send
        // An empty text leaves the fake's own consultation status in place.
        const char* consulta;    // the consultation's status, when scripted
        const char* erro;        // the message raised (after the outer text), or ""
        const char* situacao;    // the result's
        const char* codigo;
        const char* final;       // the coupon's after
    } casos[] = {
        {"06000", "06000", "", "", "A", "100", "A"},
        {"07000 na consulta", "06000", "07000", "", "C", "101", "C"},
        {"outro status", "06000", "06010", "", "", "", "P"},
        {"06001", "06001", "", "Problema ao Enviar CFe ao SAT: 0||06001|Código de ativação inválido", "", "", "P"},
        {"exceção", "EXCECAO", "", " SAT não respondeu", "", "", "P"},
        {"vazio", "VAZIO", "", "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT", "", "", "P"},
        {"sem delimitador", "SEM_DELIMITADOR", "",
         "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.",
         "", "", "P"},
    };
    int id = 820;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The coupon starts as "P", so a final "P" in the table means that the reply left its
        // situation unchanged.
        CupomSat(id, 901, "P");
        const QString k = QString::number(id);
        // The scripts are keyed by coupon number, and each row has a new number, so an earlier
        // row's script cannot answer for this one. The recorded prints are cleared so the list
        // compared below holds this coupon's alone.
        SetSat([&](FakeSatEstado& s) {
            s.envio[k] = QLatin1String(c.envio);
            if (*c.consulta) s.statusConsulta[k] = QLatin1String(c.consulta);
            s.impressoes.clear();
        });
        TF_eDoc* f = Centro();
        TNFCe cfe;
        cfe.id_NFCe = id;
        TSAT s(id, tcDBE);
        TRetornoManager r;
        // r is assigned only if enviarCFESat returns. When it throws, r keeps its default empty
        // fields, which is why the error rows expect an empty situation and code.
        const std::string m = Mensagem([&] { r = s.enviarCFESat(0, cfe, f->Q_Parametros_NFCe_DBE, Memo()); });
        EXPECT_EQ(m, *c.erro ? (fora + QString::fromUtf8(c.erro)).toStdString() : std::string("(nada)"));
        EXPECT_EQ(r.situacao.toStdString(), c.situacao);
        EXPECT_EQ(r.codigoRetorno.toStdString(), c.codigo);
        EXPECT_EQ(Coluna(id, "situacao"), c.final);
        // The text is stored whatever the SAT answered.
        EXPECT_TRUE(QString::fromStdString(Coluna(id, "txt2")).startsWith(QStringLiteral("Formato=tx2\r\nIdIntegracao=") + k));
        if (std::string(c.final) == "A") {
            EXPECT_EQ(s.dataEmissao().toStdString(), "05/03/2024");
            EXPECT_EQ(Coluna(id, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"), "05/03/2024 10:15:30");
            EXPECT_EQ(Coluna(id, "serie_nfe"), "900001");
            EXPECT_EQ(Coluna(id, "chave_acesso"), s.chave().toStdString());
            // Passing through an integer drops leading zeros: 000123 would be compared as 123.
            EXPECT_EQ(Coluna(id, "numero_documento"), std::to_string(std::stoi(s.numeroCupom().toStdString())));
            // Printed at the server on the terminal's printer.
            EXPECT_EQ(Sat().impressoes, QStringList{QStringLiteral("ChaveNota=") + s.chave() +
                                                    QStringLiteral("&Url=0&ModoImpressao=impressora&Impressora=RVBTT04gVE0tVDIw&quantidade=1")});
        } else {
            // A coupon that ends as "C" keeps the key it was given, whereas one left at "P" reads
            // "-" here.
            EXPECT_EQ(Coluna(id, "chave_acesso"), std::string(c.final) == "C" ? s.chave().toStdString() : "-");
        }
        ++id;
    }
}

TEST_F(SatCliente, ConsultationOfAnUnknownCouponAndPrintByPdf) {
    CupomSat(840, 902);
    // Two spellings of the same reply, because the text has to be recognised whatever its case.
    for (const char* texto : {"Nenhum registro foi encontrado", "nenhum registro FOI encontrado"}) {
        SCOPED_TRACE(texto);
        SetSat([&](FakeSatEstado& s) { s.nenhumRegistro = QLatin1String(texto); });
        // Built anew in each pass and destroyed at its end; a second TSAT alive at the same time
        // would be refused.
        TSAT s(840, tcDBE);
        EXPECT_THROW(s.ConsultarCFeSAT(), TRegistroNaoEncontrado);
    }
    // Sent, then reprinted from the terminal that prints PDFs here.
    TSAT s(840, tcDBE);
    TNFCe cfe;
    cfe.id_NFCe = 840;
    Shell();
    EXPECT_EQ(s.enviarCFESat(0, cfe, Centro(902)->Q_Parametros_NFCe_DBE, Memo()).situacao.toStdString(), "A");
    const QString pdf = PrivateTempFolder() + s.chave() + QStringLiteral(".pdf");
    EXPECT_EQ(Shell(), QStringList{QStringLiteral("print ") + pdf});
    QFile arquivo(pdf);
    // The file must still exist once the print command has been issued, and its leading bytes must
    // be those of a PDF document.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));
    // value(0) gives an empty string for an empty list, so a print that never happened fails the
    // comparison rather than indexing out of range.
    EXPECT_EQ(Sat().impressoes.value(0).toStdString(),
              ("ChaveNota=" + s.chave() + "&Url=1&ModoImpressao=PDF").toStdString());
    // The text carries no printer for a terminal that does not print at the server.
    EXPECT_FALSE(Sat().tx2.value(0).contains(QLatin1String("Impressora=")));
}

// The SAT's cookie carries its password: the terminal's address is a plain
// host or address and a port 1-65535, checked as the document server's is,
// by both constructors and before anything is sent.
TEST_F(SatCliente, AnAddressThatWouldSendTheCookieElsewhereIsRefused) {
    // The refused hosts would all change how "host:port" reads inside a URL: text before '@' is
    // user information, '/' begins the path, and ":9" would already be a port. Ports 0 and 65536
    // lie just outside the range, 1 is its lower end, and "80/x" is not a number as a whole.
    const struct {
        const char* ip;
        const char* porta;
        bool valido;
    } casos[] = {
        {"127.0.0.1", "8080", true},
        {"sat.local", "1", true},
        {"127.0.0.1@outro.example", "8080", false},
        {"127.0.0.1/x?", "8080", false},
        {"127.0.0.1:9", "8080", false},
        {"127.0.0.1", "0", false},
        {"127.0.0.1", "65536", false},
        {"127.0.0.1", "80/x", false},
    };
    int id = 860;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.porta);
        Exec("DELETE FROM kaldo_pdv.cupom_recebimento");
        Exec("DELETE FROM kaldo_pdv.cupom_item");
        Exec("DELETE FROM kaldo_pdv.cupom");
        ParametrosSat();
        CupomSat(id);
        // There is no WHERE clause, so the coupon's terminal and terminal 901 hold the same
        // address and both constructors below are judged on it.
        Exec(std::string("UPDATE kaldo_pdv.pdv SET sat_ip = '") + c.ip + "', sat_porta = '" + c.porta + "'");
        const std::string recusa =
            std::string("Atenção! Endereço do SAT inválido (SAT_IP, SAT_PORTA): ") + c.ip + ":" + c.porta;
        EXPECT_EQ(Mensagem([&] { TSAT s(id, tcDBE); }), c.valido ? "(nada)" : recusa);
        EXPECT_EQ(Mensagem([&] { TSAT s(901.0); }), c.valido ? "(nada)" : recusa);
        EXPECT_EQ(F_SAT, nullptr);
        ++id;
    }
}
