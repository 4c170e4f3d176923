// The duplicata forms printed through the invoiced-notes screen's RDprint
// component read back from their printer bytes onto their page maps
// (maps/duplicata_<form>.tsv): one title's job, every mapped field at its line
// and column in its pitch, and no text where the map has none.
#include "core/Extenso.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Duplicata_Vaskomerlin.h"
#include "layouts/outgoing/U_Duplicata_Vordaline.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Longer than the cuts of the forms (70 and 50), with accents the component transliterates.
const char* const kAjustes[] = {
    "delete from kaldo_fin.titulo_receber_observacao where sequencial_titulo_receber between 32000 and 32999",
    "update kaldo_fin.titulo_receber set codigo_cliente = 32001, data_emissao = timestamp '2026-03-05',"
    " situacao_duplicata = 'G', numero_titulo = 'VD-32001-A', data_vencimento = timestamp '2026-04-10',"
    " data_vencimento_original = timestamp '2026-04-10', desconto = 12.5, data_desconto = timestamp '2026-03-20',"
    " abatimento = 0, codigo_representante = 32001 where sequencial_titulo_receber = 32001",
    "update kaldo_fin.cliente set cidade = 'Várzea Grande', cep = '78000-320', inscricao_estadual = '13.000.320-1',"
    " endereco_cobranca = 'Avenida da Cobrança Central do Mato Grosso', numero_cobranca = '3200',"
    " cep_cobranca = '78010-100', uf_cobranca = 'GO', codigo_cidade_cobranca = 32001,"
    " bairro_cobranca = 'Distrito Industrial da Cobrança Norte e Sul de Goiás' where codigo_cliente = 32001",
    "update kaldo_fin.cidade set nome = 'Rondonópolis' where codigo_cidade = 32001",
    "update kaldo_fin.representante set razao_social = 'Representante Comercial Trinta e Dois do Centro-Oeste'"
    " where codigo_representante = 32001",
    "update kaldo_mat.nota_saida set data_saida = timestamp '2026-03-07' where sequencial_nota_saida = 32011",
    "insert into kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,"
    " observacao1, observacao2, observacao3, observacao4) values (32001, 32001, '05', '12345', '1', '100,5')",
    // Only title 32001 on the note, converted by an index of 1,5.
    "update kaldo_fin.relacionamento_titulo_receber set sequencial_nota_saida = null, sequencial_pedido = null"
    " where sequencial_titulo_receber = 32002",
    "delete from kaldo_fin.indice where codigo_indice = 32001",
    "insert into kaldo_fin.indice (codigo_indice, descricao, mascara) values (32001, 'Arroba', '#,##0.00')",
    "delete from kaldo_fin.indice_valor where codigo_indice = 32001",
    "insert into kaldo_fin.indice_valor (codigo_indice, data, valor) values (32001, timestamp '2026-03-01', 1.5)",
};

// The amount in words as both forms print it: a blank and asterisks after the
// words, its ASCII letters upper-cased, cut into three lines of 43.
QString Extenso(double valor) {
    // The padding is longer than the three printed lines together, 3 x 43 = 129 characters, so
    // even a very short amount leaves no blank tail in the third line. Only the ASCII letters are
    // raised, so an accented letter keeps the case TExtenso gave it.
    TExtenso e;
    e.SetValue(valor);
    QString t = (e.Text() + u' ' + QString(135, u'*')).trimmed();
    for (QChar& c : t)
        if (c.unicode() < 128) c = c.toUpper();
    return t;
}

// Fixture for both forms. SetUp gives title 32001 and its customer known texts, Valores returns
// what the forms must show of them, and Confere compares that with the bytes of the job just sent.
// A test adds the amounts that differ between the forms before it calls Confere.
class MapaDuplicataRD : public LeiauteNota {
protected:
    // The base set-up has to come first: most of the statements in kAjustes are updates by key,
    // and an update that matches no row changes nothing and raises no error.
    void SetUp() override {
        LeiauteNota::SetUp();
        // Sends the PRN destination to a raw Epson queue, so that the job reaches enviados as the
        // printer bytes ReadEscP takes apart.
        WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:epson_raw"));
        // The array order matters: the rows with key 32001 are deleted before they are inserted
        // again. The literals hold accents, hence the conversion from UTF-8.
        for (const char* s : kAjustes) Run(QString::fromUtf8(s));
    }
    // Expected texts by map field name, without accents because the component transliterates them,
    // and in full, before a form cuts them. PRACA_VORDALINE joins street, number, postcode, city
    // and state into 82 characters, past the cut at 70; BAIRRO_COBRANCA has 52, past the cut at
    // 50. EXTENSO and VALOR_NOTA are left to the tests.
    QMap<QString, QString> Valores() {
        return {
            {QStringLiteral("NUMERO_TITULO"), QStringLiteral("VD-32001-A")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Acougue Trinta e Dois Ltda")},
            {QStringLiteral("ENDERECO"), QStringLiteral("Rua das Carnes, 32")},
            {QStringLiteral("CIDADE_CLIENTE"), QStringLiteral("Varzea Grande")},
            {QStringLiteral("CEP"), QStringLiteral("78000-320")},
            {QStringLiteral("UF"), QStringLiteral("MT")},
            {QStringLiteral("PRACA_VORDALINE"),
             QStringLiteral("Avenida da Cobranca Central do Mato Grosso, 3200 - CEP.78010-100 - Rondonopolis-GO")},
            {QStringLiteral("BAIRRO_COBRANCA"), QStringLiteral("Distrito Industrial da Cobranca Norte e Sul de Goias")},
            {QStringLiteral("CNPJ"), QStringLiteral("32.101.001/0001-11")},
            {QStringLiteral("IE"), QStringLiteral("13.000.320-1")},
            {QStringLiteral("ESPECIE"), QStringLiteral("Carteira")},
            {QStringLiteral("REPRESENTANTE"),
             QStringLiteral("REPRESENTANTE.: 32001 - Representante Comercial Trinta e Dois do Centro-Oeste")},
            {QStringLiteral("ENDERECO_COBRANCA"), QStringLiteral("Avenida da Cobranca Central do Mato Grosso, 3200")},
            {QStringLiteral("PRACA"), QStringLiteral("Rondonopolis")},
            {QStringLiteral("UF_COBRANCA"), QStringLiteral("GO")},
            {QStringLiteral("CEP_COBRANCA"), QStringLiteral("78010-100")},
            {QStringLiteral("NOTA_SAIDA"),
             Um(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = 32011"))},
        };
    }
    void Confere(const char* nome, QMap<QString, QString> valores) {
        SCOPED_TRACE(nome);
        // One title means one job. The check is fatal because back() below needs a job to be
        // there.
        ASSERT_EQ(enviados.size(), 1u);
        const PageMap mapa =
            LoadPageMap(QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/maps/%1.tsv").arg(QLatin1String(nome)));
        const EscPJob job = ReadEscP(enviados.back());
        ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
        // The mismatches come back as a list, so one run reports them together instead of stopping
        // at the first.
        const QStringList erros = CheckPageMap(mapa, job, valores);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(MapaDuplicataRD, VordalinePrintsEachFieldWhereItsMapPutsIt) {
    Prepara({kNotaGerada});
    // The clause is emptied before the key goes in, so that title 32001 is the only one selected.
    // This form takes clause 2 with the title's key, the other form clause 1 with the note's.
    LimpaClausulaIn(2);
    InsereClausulaIn(2, 32001);
    // The dialogs open inside the print call, so their answers must be queued before it.
    ui.ExpectInput(QString(), QStringLiteral("3,00%")).WithCaption(QStringLiteral("Condições Especiais"));
    EsperaSetup(false, true);
    Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    QMap<QString, QString> v = Valores();
    // The title keeps its value of 500,25 here, half of the note's 1.000,50.
    v.insert(QStringLiteral("EXTENSO"), Extenso(500.25));
    Confere("duplicata_vordaline", v);
}

TEST_F(MapaDuplicataRD, VaskomerlinPrintsEachFieldWhereItsMapPutsIt) {
    // A value of 1000 under index 32001, whose rate of 1.5 is dated 2026-03-01, before the title's
    // issue on 2026-03-05.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 1000, codigo_indice = 32001, mora_diaria = 1.25"
                       " where sequencial_titulo_receber = 32001"));
    Prepara({kNotaGerada});
    LimpaClausulaIn(1);
    InsereClausulaIn(1, static_cast<double>(kNotaGerada));
    EsperaSetup(false, true);
    Impressao_Duplicata_Vaskomerlin(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    QMap<QString, QString> v = Valores();
    // The words follow the converted amount, 1000 x 1.5 = 1500, not the stored 1000.
    v.insert(QStringLiteral("EXTENSO"), Extenso(1500));
    // The note's own total, which neither the new title value nor the index touches. With 1000,
    // 1500 and 1.000,50 all different, a field filled from the wrong amount shows up.
    v.insert(QStringLiteral("VALOR_NOTA"), QStringLiteral("1.000,50"));
    Confere("duplicata_vaskomerlin", v);
}
