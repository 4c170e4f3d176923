// The certificate and guide layouts read back from the bytes the screen sends
// to the printer onto their page maps (maps/<form>.tsv): the map note printed
// by a click of "&Imprime", decoded by the tests' own ESC/P reader, every
// mapped field found at its line and column with its text, and no text where
// the map has none.
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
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
    int comestivel = 1;           // the products' edible flag
    bool consignatarioLongo = false;   // a consignee longer than the cut of 34
    std::vector<const char*> ajustes = {};   // the form's own rows of the note
    std::vector<std::pair<const char*, const char*>> valores = {};   // and the values they give
    bool preview = false;   // ends in the preview, whose button prints it
    int dados = 0;          // the parameters' company data flag
    const char* calculo = nullptr;   // the configured profile
};

// Fendrowalkery's fixed sender, a setting of 36 characters.
const char* const kRemetenteFixo = "DISTRIBUIDORA DE CARNES DO NORTE LTD";
const char* const kConsignatarioLongo = "MERCADO BOM PRECO COMERCIO DE ALIMENTOS LTDA";

class MapaCertificado : public Certificado {
protected:
    // The document centre's row: its company and town apart from the note's.
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* CreateScreen() override {
        auto* f = Certificado::CreateScreen();
        TNotaAvulsaAtual nota;
        nota.SequencialNotaSaida = kNotaPlanta;
        nota.NotaSaida = kNumeroNotaPlanta;
        nota.CodigoEmpresa = kEmpresaPlanta;
        nota.NomeEmpresa = QStringLiteral("CENTRAL DE DOCUMENTOS SERRA");
        nota.Cidade = QStringLiteral("COLINAS - TO");
        f->DefineNotaAtual(nota);
        return f;
    }
    void SetUp() override {
        Certificado::SetUp();
        WriteSetting(kChaveLeiautesCertificados, QStringLiteral("RemetenteFendrowalkery"), QLatin1String(kRemetenteFixo));
    }
    // Three products of kinds of their own, a company name longer than a cut,
    // the screen's values typed distinct from the parameters' ones.
    void Imprime(const Forma& forma) {
        InsertRows();
        enviados.clear();
        Nota(3, {forma.comestivel});
        if (forma.consignatarioLongo)
            Run(QStringLiteral("update kaldo_fin.cliente set razao_social = '%1' where codigo_cliente = 91301")
                    .arg(QLatin1String(kConsignatarioLongo)));
        Run(QStringLiteral("update kaldo_ven.produto set especie_volume = 'VOLUME ' || (sequencial_produto - 91300)"
                           " where sequencial_produto between 91301 and 91303"));
        Run(QStringLiteral("update kaldo_fis.empresa set razao_social = 'FRIGORIFICO SERRA AZUL CARNES E DERIVADOS'"
                           " where codigo_empresa = 913"));
        Configura(forma.guia ? QString::fromLatin1(forma.exportacao) : QString(),
                  forma.guia ? QString() : QString::fromLatin1(forma.exportacao),
                  forma.calculo ? QString::fromLatin1(forma.calculo) : QString());
        Parametros(true, 1, forma.dados);
        for (const char* sql : forma.ajustes) Run(QString::fromUtf8(sql));
        Run(QStringLiteral("update kaldo_ven.parametros set vias_certificado = 6 where codigo_empresa = 913"));
        Mostra();
        form->edSerie->SetText(QStringLiteral("7"));
        form->edGrau1->SetText(QStringLiteral("-21"));
        form->edGrau2->SetText(QStringLiteral("GRAUS CELSIUS"));
        form->EdtSif->SetText(QStringLiteral("8812"));
        form->edtEstabelecimentoOrigem->SetText(QStringLiteral("ENTREPOSTO NORTE"));
        form->Memo1->SetText(Observacoes());
        if (forma.preview)
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Imprimir); });
        Clica(forma.guia ? 0 : 1);
    }

    QMap<QString, QString> Valores(const Forma& forma) const {
        QMap<QString, QString> v = {
            {QStringLiteral("MEMOT"), Observacoes().trimmed()},
            {QStringLiteral("NOME_EMISSORA"), QStringLiteral("CENTRAL DE DOCUMENTOS SERRA")},
            {QStringLiteral("CIDADE_EMISSORA"), QStringLiteral("COLINAS - TO")},
            {QStringLiteral("SIF_QUENIDA"), QStringLiteral("S.I.F. 2218")},
            {QStringLiteral("SIF_GASPOL"), QStringLiteral("S.I.F. 3307")},
            {QStringLiteral("SIF_CIPOLUX"), QStringLiteral("SIF 6031")},
            {QStringLiteral("SIF_YANTRELOC"), QStringLiteral("SIF 7142")},
            {QStringLiteral("SIF_PLANTA"), QStringLiteral("2218")},
            {QStringLiteral("VIAS_TEXTO"), QStringLiteral("6")},
            {QStringLiteral("REMETENTE_FIXO"), QLatin1String(kRemetenteFixo)},
            {QStringLiteral("OBS"), QStringLiteral("OBS: ") + Observacoes().trimmed()},
            {QStringLiteral("DESCRICAO1"), QStringLiteral("CORTE BOVINO 01 RESFRIADO")},
            {QStringLiteral("DESCRICAO2"), QStringLiteral("CORTE BOVINO 02 RESFRIADO")},
            {QStringLiteral("DESCRICAO3"), QStringLiteral("CORTE BOVINO 03 RESFRIADO")},
            {QStringLiteral("VOLUME1"), QStringLiteral("VOLUME 1")},
            {QStringLiteral("VOLUME2"), QStringLiteral("VOLUME 2")},
            {QStringLiteral("VOLUME3"), QStringLiteral("VOLUME 3")},
            {QStringLiteral("MEMO"), Observacoes()},
            {QStringLiteral("NOTAS"), QStringLiteral("4471")},
            {QStringLiteral("MARCA"), QStringLiteral("SERRA")},
            {QStringLiteral("SERIE"), QStringLiteral("7")},
            {QStringLiteral("GRAU1"), QStringLiteral("-21")},
            {QStringLiteral("GRAU2"), QStringLiteral("GRAUS CELSIUS")},
            {QStringLiteral("CONSIGNATARIO"),
             forma.consignatarioLongo ? QLatin1String(kConsignatarioLongo) : QStringLiteral("MERCADO BOM PRECO LTDA")},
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
        for (const auto& [nome, valor] : forma.valores) v.insert(QLatin1String(nome), QString::fromUtf8(valor));
        return v;
    }

    void Confere(const Forma& forma) {
        SCOPED_TRACE(forma.mapa);
        Imprime(forma);
        ASSERT_EQ(enviados.size(), 1u);
        const PageMap mapa = LoadPageMap(
            QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/certificates/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
        const EscPJob job = ReadEscP(enviados.back());
        ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
        const QStringList erros = CheckPageMap(mapa, job, Valores(forma));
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

// The page-end blocks' other places: the METODO_C profile and the company data.
TEST_F(MapaCertificado, CompactFormsUnderTheProfileWithCompanyDataPrintWhereTheirMapsPutIt) {
    Forma quenida{"quenida_metodo_c_dados", "ex_impressao_certificado_sanitario_quenida", false};
    quenida.dados = 1;
    quenida.calculo = "METODO_C";
    Forma gaspol{"gaspol_metodo_c_dados", "ex_impressaoGuiaTransitoGaspol", true};
    gaspol.dados = 1;
    gaspol.calculo = "METODO_C";
    Confere(quenida);
    Confere(gaspol);
}

TEST_F(MapaCertificado, KrepidonFormsPrintEachFieldWhereTheirMapsPutIt) {
    for (const Forma& f : {Forma{"krepidon_cert", "ex_impressao_certificado_sanitario_krepidon", false},
                           Forma{"krepidon_guia", "ex_impressao_guia_transito_krepidon", true}})
        Confere(f);
    Forma dados{"krepidon_cert_dados", "ex_impressao_certificado_sanitario_krepidon", false};
    dados.dados = 1;
    Confere(dados);
}

// The certificates and guides of one page procedure, each variant of a form
// by the products' edible flag.
TEST_F(MapaCertificado, PageProcedureFormsPrintEachFieldWhereTheirMapsPutIt) {
    for (const Forma& f : {Forma{"cipolux_cert", "ex_impressao_certificado_sanitario_cipolux", false, 1},
                           Forma{"cipolux_cert_nao_comestivel", "ex_impressao_certificado_sanitario_cipolux", false, 0},
                           Forma{"yantreloc_cert", "ex_impressao_certificado_sanitario_yantreloc", false},
                           Forma{"kzmorla_cert", "ex_impressao_certificado_sanitario_avulso_kzmorla", false},
                           Forma{"trelmanovics_cert", "ex_impressao_certificado_sanitario_trelmanovics", false, 1, true},
                           Forma{"cipolux_guia", "ex_ImpressaoGuiaTransitoCipoLux", true},
                           Forma{"yantreloc_guia", "ex_impressao_guia_transito_yantreloc", true},
                           Forma{"kzmorla_guia", "ex_impressao_guia_transito_avulso_kzmorla", true, 1},
                           Forma{"kzmorla_guia_nao_comestivel", "ex_impressao_guia_transito_avulso_kzmorla", true, 0},
                           Forma{"trelmanovics_guia", "ex_impressao_guia_transito_trelmanovics", true, 1, true}})
        Confere(f);
}

// The page procedure's blocks with the company data and a note without a
// brand: the SIF line from the brand and the plant, the road transport text,
// the plant's SIF text in the brand's place.
TEST_F(MapaCertificado, PageProcedureFormsWithCompanyDataPrintWhereTheirMapsPutIt) {
    const std::vector<const char*> semMarca = {
        "update kaldo_mat.nota_saida set marca = null where sequencial_nota_saida = 91300"};
    for (Forma f : {Forma{"cipolux_cert_dados", "ex_impressao_certificado_sanitario_cipolux", false, 1, false, semMarca},
                    Forma{"yantreloc_guia_dados", "ex_impressao_guia_transito_yantreloc", true, 1, false, semMarca}}) {
        f.dados = 1;
        Confere(f);
    }
}

// The forms with their own frames: a separator or an observation block under
// the products, and page-end blocks of their own.
TEST_F(MapaCertificado, FormsOfTheirOwnPrintEachFieldWhereTheirMapsPutIt) {
    // Plemarok cuts the description to 50 and the place of loading to 21, and
    // its sender runs into the consignee when longer than 38.
    const std::vector<const char*> plemarok = {
        "update kaldo_ven.produto set descricao_certificado = 'CORTE BOVINO 01 RESFRIADO DESOSSADO EMBALADO A VACUO EM CAIXA'"
        " where sequencial_produto = 91301",
        "update kaldo_fis.empresa set razao_social = 'FRIGORIFICO SERRA AZUL', cidade = 'SAO JOSE DO RIO PRETO DO NORTE'"
        " where codigo_empresa = 913"};
    for (const Forma& f :
         {Forma{"calmquin_cert", "ex_impressao_certificado_sanitario_calmquin", false},
          Forma{"calmquin_guia", "ex_impressao_guia_transito_calmquin", true},
          Forma{"fendrowalkery_cert", "ex_impressao_certificado_sanitario_fendrowalkery", false},
          Forma{"kelvor_cert", "ex_impressao_certificado_sanitario_kelvor", false},
          Forma{"saltremond_cert", "ex_impressao_certificado_sanitario_saltremond", false, 1, false, {}, {}, true},
          Forma{"plemarok_cert", "ex_impressao_certificado_sanitario_plemarok", false, 1, false, plemarok,
                {{"DESCRICAO1", "CORTE BOVINO 01 RESFRIADO DESOSSADO EMBALADO A VACUO EM CAIXA"},
                 {"REMETENTE", "FRIGORIFICO SERRA AZUL"},
                 {"PONTO_EMBARQUE", "SAO JOSE DO RIO PRETO DO NORTE - TO"}}}})
        Confere(f);
}

// The full-page certificates and guides of one routine, each page kind.
TEST_F(MapaCertificado, FullPageFormsPrintEachFieldWhereTheirMapsPutIt) {
    for (const Forma& f : {Forma{"nastrel_cert", "ex_impressao_certificado_sanitario_nastrel", false, 1},
                           Forma{"nastrel_cert_nao_comestivel", "ex_impressao_certificado_sanitario_nastrel", false, 0},
                           Forma{"dorphane_cert", "ex_impressao_certificado_sanitario_nastrel_dorphane", false},
                           Forma{"nastrelplunt_cert", "ex_ImpressaoCertificadoSanitarioNastrelPlunt", false},
                           Forma{"rengol_cert", "ex_impressao_certificado_sanitario_rengol", false, 1},
                           Forma{"rengol_cert_nao_comestivel", "ex_impressao_certificado_sanitario_rengol", false, 0},
                           Forma{"volmiter_cert", "ex_impressao_certificado_sanitario_nastrel_volmiter", false},
                           Forma{"nastrel_guia", "ex_impressao_guia_transito_nastrel", true, 1},
                           Forma{"nastrel_guia_nao_comestivel", "ex_impressao_guia_transito_nastrel", true, 0},
                           Forma{"dorphane_guia", "ex_impressao_guia_transito_nastrel_dorphane", true},
                           Forma{"nastrelplunt_guia", "ex_ImpressaoGuiaTransitoNastrelPlunt", true},
                           Forma{"lostrevi_guia", "ex_impressao_guia_transito_lostrevi", true},
                           Forma{"plunt_guia", "ex_impressao_guia_transito_plunt", true, 1}})
        Confere(f);
}
