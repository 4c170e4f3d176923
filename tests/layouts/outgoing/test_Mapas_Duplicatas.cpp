// The text-file duplicata forms read back from the bytes they send to the
// printer onto their page maps (maps/duplicata_<form>.tsv): two titles of two
// notes, every mapped field at its line and column in condensed pitch, and no
// text where the map has none.
#include "core/Extenso.h"
#include "layouts/outgoing/U_Duplicata_Halvestrominades.h"
#include "layouts/outgoing/U_Duplicata_Quenida.h"
#include "layouts/outgoing/U_Duplicata_Saltremond.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <functional>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// A city as long as the city table holds (60): one form pads it to 62.
const char* const kCidade = "Cuiabá e Várzea Grande, a Região Metropolitana do Rio Cuiabá";

class MapaDuplicata : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:epson_raw"));
        Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_cliente = 32001, data_emissao = timestamp '2026-03-05',"
                           " situacao_duplicata = 'G' where sequencial_titulo_receber in (32001, 32002)"));
        Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 1734.31 where sequencial_titulo_receber = 32002"));
        // One title on each note: the lists are ordered by note number only.
        Run(QStringLiteral("update kaldo_fin.relacionamento_titulo_receber set sequencial_nota_saida = 32016,"
                           " sequencial_pedido = 32016 where sequencial_titulo_receber = 32002"));
        // The city table's name and the customer's own city column (the screen's lists read either).
        Run(QStringLiteral("update kaldo_fin.cidade set nome = '%1' where codigo_cidade = 32001").arg(QString::fromUtf8(kCidade)));
        Run(QStringLiteral("update kaldo_fin.cliente set cidade = '%1' where codigo_cliente = 32001").arg(QString::fromUtf8(kCidade)));
    }
};

// The amount in words as the forms print it: its ASCII letters upper-cased.
QString Palavras(double valor) {
    TExtenso e;
    e.SetValue(valor);
    QString t = e.Text();
    for (QChar& c : t)
        if (c.unicode() < 128) c = c.toUpper();
    return t;
}

} // namespace

TEST_F(MapaDuplicata, EveryTextFileFormPrintsEachFieldWhereItsMapPutsIt) {
    const QMap<QString, QString> valores = {
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("05/03/2026")},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Açougue Trinta e Dois Ltda")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Rua das Carnes, 32")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Centro")},
        {QStringLiteral("CIDADE"), QString::fromUtf8(kCidade)},
        {QStringLiteral("UF"), QStringLiteral("MT")},
        {QStringLiteral("CEP"), QStringLiteral("78000-000")},
        {QStringLiteral("CGC"), QStringLiteral("32101001000111")},
        {QStringLiteral("IE"), QStringLiteral("13.000.320-1")},
        {QStringLiteral("EXTENSO1"), Palavras(500.25)},
        {QStringLiteral("EXTENSO2"), Palavras(1734.31)},
    };
    const struct {
        const char* mapa;
        std::function<void(TF_Nota_Faturada**)> imprime;
    } formas[] = {{"duplicata_quenida", Impressao_Duplicata_Quenida},
                  {"duplicata_saltremond", Impressao_Duplicata_Saltremond},
                  {"duplicata_halvestrominades", Impressao_Duplicata_Halvestrominades}};
    for (const auto& forma : formas) {
        SCOPED_TRACE(forma.mapa);
        Run(QStringLiteral("update kaldo_fin.titulo_receber set situacao_duplicata = 'G'"
                           " where sequencial_titulo_receber in (32001, 32002)"));
        enviados.clear();
        Prepara({kNotaGerada, kNotaGerada2});
        forma.imprime(&F_Nota_Faturada);
        ASSERT_EQ(enviados.size(), 1u);
        const PageMap mapa = LoadPageMap(
            QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
        const EscPJob job = ReadEscP(enviados.back());
        ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
        const QStringList erros = CheckPageMap(mapa, job, valores);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
}
