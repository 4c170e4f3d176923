// The certificate and guide layouts read back from the bytes the screen sends
// to the printer onto their page maps (maps/<form>.tsv): the map note printed
// by a click of "&Imprime", decoded by the tests' own ESC/P reader, every
// mapped field found at its line and column with its text, and no text where
// the map has none.
#include "platform/sys/SysUtils.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/layouts/certificates/CertificadoFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Four hundred characters of remarks, each group of five its own: a piece cut
// from the wrong place shows.
QString Observacoes() {
    QString s;
    for (int i = 1; i <= 80; ++i) s += QStringLiteral("R%1 ").arg(i, 3, 10, QLatin1Char('0'));
    return s;
}

struct Forma {
    const char* mapa;
    const char* exportacao;
    bool guia;
};

class MapaCertificado : public Certificado {
protected:
    // Three products of kinds of their own, a company name longer than a cut,
    // the screen's values typed distinct from the parameters' ones.
    void Imprime(const Forma& forma) {
        InsertRows();
        enviados.clear();
        Nota(3, {1});
        Run(QStringLiteral("update kaldo_ven.produto set especie_volume = 'VOLUME ' || (sequencial_produto - 91300)"
                           " where sequencial_produto between 91301 and 91303"));
        Run(QStringLiteral("update kaldo_fis.empresa set razao_social = 'FRIGORIFICO SERRA AZUL CARNES E DERIVADOS'"
                           " where codigo_empresa = 913"));
        Configura(forma.guia ? QString::fromLatin1(forma.exportacao) : QString(),
                  forma.guia ? QString() : QString::fromLatin1(forma.exportacao));
        Parametros(true, 1, 0);
        Run(QStringLiteral("update kaldo_ven.parametros set vias_certificado = 6 where codigo_empresa = 913"));
        Mostra();
        form->edSerie->SetText(QStringLiteral("7"));
        form->edGrau1->SetText(QStringLiteral("-21"));
        form->edGrau2->SetText(QStringLiteral("GRAUS CELSIUS"));
        form->EdtSif->SetText(QStringLiteral("8812"));
        form->edtEstabelecimentoOrigem->SetText(QStringLiteral("ENTREPOSTO NORTE"));
        form->Memo1->SetText(Observacoes());
        Clica(forma.guia ? 0 : 1);
    }

    QMap<QString, QString> Valores() const {
        return {
            {QStringLiteral("DESCRICAO1"), QStringLiteral("CORTE BOVINO 01 RESFRIADO")},
            {QStringLiteral("DESCRICAO2"), QStringLiteral("CORTE BOVINO 02 RESFRIADO")},
            {QStringLiteral("DESCRICAO3"), QStringLiteral("CORTE BOVINO 03 RESFRIADO")},
            {QStringLiteral("VOLUME1"), QStringLiteral("VOLUME 1")},
            {QStringLiteral("VOLUME2"), QStringLiteral("VOLUME 2")},
            {QStringLiteral("VOLUME3"), QStringLiteral("VOLUME 3")},
            {QStringLiteral("MEMO"), Observacoes()},
            {QStringLiteral("NOTAS"), QStringLiteral("4471")},
            {QStringLiteral("SERIE"), QStringLiteral("7")},
            {QStringLiteral("GRAU1"), QStringLiteral("-21")},
            {QStringLiteral("GRAU2"), QStringLiteral("GRAUS CELSIUS")},
            {QStringLiteral("CONSIGNATARIO"), QStringLiteral("MERCADO BOM PRECO LTDA")},
            {QStringLiteral("DESTINO"), QStringLiteral("PALMAS - TO")},
            {QStringLiteral("PONTO_EMBARQUE"), QStringLiteral("ARAGUAINA - TO")},
            {QStringLiteral("CIDADE"), QStringLiteral("ARAGUAINA")},
            {QStringLiteral("REMETENTE"), QStringLiteral("FRIGORIFICO SERRA AZUL CARNES E DERIVADOS")},
            {QStringLiteral("EMBARCADOR"), QStringLiteral("FRIGORIFICO SERRA AZUL CARNES E DERIVADOS")},
            {QStringLiteral("ESTABELECIMENTO"), QStringLiteral("FRIGORIFICO SERRA AZUL")},
            {QStringLiteral("ESTABELECIMENTO_TELA"), QStringLiteral("ENTREPOSTO NORTE")},
            {QStringLiteral("SIF"), QStringLiteral("8812")},
            {QStringLiteral("MEIO_TRANSPORTE"), QStringLiteral("CAMINHAO FRIGORIFICO")},
            {QStringLiteral("PLACA"), QStringLiteral("MVX4I21")},
            {QStringLiteral("LACRE"), QStringLiteral("LC-55871")},
            {QStringLiteral("HORA_LACRE"), QStringLiteral("07:45:00")},
            {QStringLiteral("VIAS"), QStringLiteral("06")},
        };
    }

    void Confere(const Forma& forma) {
        SCOPED_TRACE(forma.mapa);
        Imprime(forma);
        ASSERT_EQ(enviados.size(), 1u);
        const PageMap mapa = LoadPageMap(
            QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/certificates/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
        const EscPJob job = ReadEscP(enviados.back());
        ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
        const QStringList erros = CheckPageMap(mapa, job, Valores());
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(MapaCertificado, CompactFormsPrintEachFieldWhereTheirMapsPutIt) {
    for (const Forma& f : {Forma{"quenida", "ex_impressao_certificado_sanitario_quenida", false},
                           Forma{"gaspol", "ex_impressaoGuiaTransitoGaspol", true},
                           Forma{"ferndolique", "ex_impressao_guia_transito_gaspol_ferndolique", true},
                           Forma{"haldrapin", "ex_impressao_guia_transito_haldrapin", true}})
        Confere(f);
}
