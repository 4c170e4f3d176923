// The stand-alone invoice forms read back from their printer bytes onto their
// page maps (maps/<form>.tsv): the map fixture's note printed to a file by each
// form, decoded by the tests' own ESC/P reader, every mapped field found at
// its line and column with its text, and no text where the map has none.
#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Calmquin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Fendrowalkery.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Jorpalenz.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Continuo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Saltremond.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Dorphane.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Volmiter.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaLostrevinGomplertavis.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaSiblo.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaTonskelfarn.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Desquallin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lobrain.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor_Quimica.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ombrelix.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pelgravon.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Plemarok.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pomeltar.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quenida.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Torvanic.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Umbrax.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Wexolquant.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vandrisk.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaVordalineNovo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vordaline.h"
#include "platform/sys/Settings.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Mirastelon.h"
#include "tests/layouts/standalone/AvulsaFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Every field the forms print gets a value of its own, long where a form cuts.
const char* const kNotaDoMapa[] = {
    "update kaldo_fis.empresa set sif = '101' where codigo_empresa = 1",
    "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
    " values (5933, 'Venda de mercadoria adquirida de terceiros para revenda') on conflict do nothing",
    "update kaldo_mat.nota_saida set total_produtos = 977.77, despesas_acessorias = 55.55, valor_ipi = 66.66,"
    " observacoes_corpo = 'Corpo da nota avulsa 700', observacoes_adicionais = 'Observacao adicional da nota 700'"
    " where sequencial_nota_saida = 10401",
    "update kaldo_mat.item_nota_servico set descricao = 'Picanha bovina resfriada embalada a vacuo em pecas de um quilo'"
    " where sequencial_item_nota_servico = 1040101",
    "update kaldo_mat.item_nota_servico set descricao = 'Costela bovina', codigo_unidade_medida = 'CX', icms = 7,"
    " ipi = 5, codigo_situacao_tributaria = '041' where sequencial_item_nota_servico = 1040102",
    "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
    " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) values"
    " (10401, 10401, 1, 1, 5933, 1000, 12, 120, 'Base reduzida'),"
    " (10402, 10401, 1, 2, 5933, 200, 12, 24, 'Substituicao')",
    // The ICMS observation of the first item's group for the customer's region.
    "insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 5) on conflict (uf) do update set codigo_regiao_uf = 5",
    "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms = 10401",
    "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
    " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao)"
    " values (10401, 10401, 1041, 5, '000', 'Reducao de base conforme o convenio ICMS 89/05')",
    "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 10401",
    "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (10401)",
    "update kaldo_ven.produto set sequencial_grupo_icms = 10401 where sequencial_produto = 1041",
};

struct Forma {
    const char* mapa;
    Procedimento imprime;
    bool dialogo = false;   // asks through the host's print dialog first
    bool setup = true;      // shows the component's set-up
    bool semPreview = false;  // its set-up starts in preview: switched off there, so the job prints
    bool doPreview = false;   // previews without a set-up: the job is sent from the preview
};

const std::vector<Forma> kNastrel = {
    {"nastrel", &Impressao_Nota_Avulsa_Nastrel},
    {"nastrel_zaferu", &Impressao_Nota_Avulsa_Nastrel_Zaferu},
    {"nastrel_quelmo", &Impressao_Nota_Avulsa_Nastrel_Quelmo},
    {"nastrel_continuo", &Impressao_Nota_Avulsa_Nastrel_Continuo},
    {"nastrel_dorphane", &Impressao_Nota_Avulsa_Nastrel_Dorphane},
    {"nastrel_volmiter", &Impressao_Nota_Avulsa_Nastrel_Volmiter},
};

// The frame's other one-page forms.
const std::vector<Forma> kOutras = {
    {"tonskelfarn", &ImpressaoNotaAvulsaTonskelfarn},
    {"mirastelon", &Impressao_Nota_Avulsa_Mirastelon, true},
    {"desquallin", &Impressao_Nota_Avulsa_Desquallin},
    {"siblo", &ImpressaoNotaAvulsaSiblo},
    {"lostrevin_gomplertavis", &ImpressaoNotaAvulsaLostrevinGomplertavis},
    {"lobrain", &Impressao_Nota_Avulsa_Lobrain},
};

// The forms that continue a long note on further forms and can number it at print time.
const std::vector<Forma> kContinuadas = {
    {"calmquin", &Impressao_Nota_Avulsa_Calmquin, true, false},
    {"fendrowalkery", &Impressao_Nota_Avulsa_Fendrowalkery, true, false},
    {"saltremond", &Impressao_Nota_Avulsa_Saltremond, true, false},
};

// The forms that number the note from its company's sequence before composing it, with the
// customer block from the customer row: that row with values of its own.
const std::vector<Forma> kNumeradasAntes = {
    {"vordaline", &Impressao_Nota_Avulsa_Vordaline, false, false},
    {"vordaline_novo", &ImpressaoNotaAvulsaVordalineNovo, false, false},
};
const char* const kClienteDaNota[] = {
    "update kaldo.config_kaldo set controla_formulario = 0",
    "update kaldo_fin.cliente set razao_social = 'Frigorifico Cliente Boi Bravo Ltda', endereco = 'Rua do Cliente',"
    " numero = '41', bairro = 'Bairro Cliente', cidade = 'Varzea Grande', cep = '78141041', fone = '6533411041',"
    " inscricao_estadual = '131041999' where codigo_cliente = 1041",
    "update kaldo_mat.item_nota_servico set ipi_valor = 25.5 where sequencial_item_nota_servico = 1040102",
};

// The forms that print the customer row's own name and continue a long note
// on further pages, without dialog or set-up.
const std::vector<Forma> kLinhaDoCliente = {
    {"pelgravon", &Impressao_Nota_Avulsa_Pelgravon, false, false},
};

// The Kelvor family's forms, asked through the host's print dialog; their items are products.
const std::vector<Forma> kKelvor = {
    {"kelvor", &Impressao_Nota_Avulsa_Kelvor, true},
    {"ombrelix", &Impressao_Nota_Avulsa_Ombrelix, true, false},
    {"kelvor_quimica", &Impressao_Nota_Avulsa_Kelvor_Quimica, true, false},
};

// The multi-form layouts with goods and services areas, previewing unless the set-up says otherwise.
const std::vector<Forma> kBensEServicos = {
    {"plemarok", &Impressao_Nota_Avulsa_Plemarok, false, true, true},
    {"torvanic", &Impressao_Nota_Avulsa_Torvanic, true, true, true},
    {"wexolquant", &Impressao_Nota_Avulsa_Wexolquant, true, false, false, true},
};
// The form with a products area and a services area, its income tax and its ISS block.
const std::vector<Forma> kProdutosEServicos = {
    {"umbrax", &Impressao_Nota_Avulsa_Umbrax, true, false, false, true},
};
// The first item a good with a CFOP of its own, the second a service with income tax withheld,
// and the note's ISS and carrier mark.
const char* const kBemEServico[] = {
    "update kaldo_mat.item_nota_servico set tipo = 'P', codigo_natureza_operacao = 5933"
    " where sequencial_item_nota_servico = 1040101",
    "update kaldo_mat.item_nota_servico set tipo = 'S', irrf = 1.5 where sequencial_item_nota_servico = 1040102",
    "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
    " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
    " aliquota, imposto_debitado) values (10403, 10401, 11, 1, 5933, 510, 6, 30.6)",
    "update kaldo_mat.nota_saida set marca = 'MARCA700' where sequencial_nota_saida = 10401",
    "update kaldo_fin.cliente set nome_fantazia = 'Boi Bravo Fantasia' where codigo_cliente = 1041",
    "insert into kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) values (10401, '30/60 DIAS')",
    "update kaldo_mat.nota_saida set sequencial_condicao_pagamento = 10401 where sequencial_nota_saida = 10401",
    "delete from kaldo_mat.observacao_imposto where sequencial_observacao_imposto = 10401",
    "insert into kaldo_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao,"
    " codigo_tipo_imposto, observacao) values (10401, 5933, 11,"
    " 'ISS retido na fonte conforme a lei complementar 116 de 2003 no municipio de Cuiaba')",
};

// The continuous form of company 3 that numbers the note before it prints and lists the withheld taxes.
const std::vector<Forma> kNumeradaComRetencoes = {
    {"vandrisk", &Impressao_Nota_Avulsa_Vandrisk},
};
// On top of the good and the service: an ISS rate on the service, an observation on its product,
// and a withheld tax of a type of its own.
const char* const kRetencoes[] = {
    "update kaldo_mat.item_nota_servico set iss = 5 where sequencial_item_nota_servico = 1040102",
    "update kaldo_ven.produto set observacao = 'Servico com garantia de noventa dias' where codigo_produto = '1042'",
    "insert into kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao) values (1041, 'IRRF RETIDO')"
    " on conflict (codigo_tipo_imposto) do update set descricao = excluded.descricao",
    "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
    " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
    " aliquota, imposto_debitado) values (10404, 10401, 1041, 1, 5933, 510, 1.5, 7.65)",
};

// The plain-text form: its customer block from the customer row (long where the form cuts),
// a second CFOP that the form cuts, a large quantity, two discounts and three titles on the note itself.
const std::vector<Forma> kTextoSimples = {
    {"jorpalenz", &Impressao_Nota_Avulsa_Jorpalenz, false, false},
};
const char* const kNotaEmTexto[] = {
    "update kaldo.config_kaldo set controla_formulario = 0",
    "update kaldo_fin.cliente set razao_social = 'Frigorifico Cliente Boi Bravo Comercio de Carnes Ltda',"
    " endereco = 'Avenida do Cliente Comprador Atacadista', numero = '41', bairro = 'Bairro Cliente Distante',"
    " cidade = 'Varzea Grande do Sul Mato Grosso', uf = 'RO', cep = '78141041',"
    " inscricao_estadual = '1310419991234567890' where codigo_cliente = 1041",
    "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) values (6933, 'Venda interestadual de terceiros')"
    " on conflict do nothing",
    "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
    " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
    " aliquota, imposto_debitado) values (10405, 10401, 1, 1, 6933, 10, 12, 1.2)",
    "update kaldo_mat.item_nota_servico set quantidade = 1234 where sequencial_item_nota_servico = 1040102",
    "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 10401",
    "insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
    " percentual, valor) values (104011, 10401, 'ES', 1.5, 7.5), (104012, 10401, 'PR', 12, 10)",
    "update kaldo_fin.titulo_receber set sequencial_nota_saida = 10401 where sequencial_titulo_receber in (1040101, 1040102)",
    "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor,"
    " sequencial_nota_saida) values (1040103, '000700-3', null, 234.56, 10401)",
    "update kaldo_mat.nota_saida set observacoes_corpo = 'Primeira parte da observacao do corpo que cabe em cinquenta"
    " e cinco | segunda parte da observacao que tambem tem cinquenta e cinco letras | terceira parte da observacao"
    " com o total ao lado direito dela | resto perdido' where sequencial_nota_saida = 10401",
};

// The form behind the host's dialog that keeps the page the host set: its company prints "XX" and
// the item columns with IPI, an IPI value on the second item; the stored number is printed.
const std::vector<Forma> kPaginaDoHospedeiro = {
    {"quenida", &Impressao_Nota_Avulsa_Quenida, true, false, false, true},
};
const char* const kParametrosDaEmpresa[] = {
    "update kaldo.config_kaldo set controla_formulario = 1",
    "delete from kaldo_ven.parametros where codigo_empresa = 1",
    "insert into kaldo_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base,"
    " imprime_frete_nota) values (1, 1, 1, 0, 0)",
    "update kaldo_mat.item_nota_servico set ipi_valor = 25.5 where sequencial_item_nota_servico = 1040102",
    "update kaldo_mat.item_nota_servico set ipi_valor = 8.25 where sequencial_item_nota_servico = 1040101",
};

// The continuous form that carries its items over: the forms control the numbering, and the
// second item's product has a remark.
const std::vector<Forma> kCarregaItens = {
    {"vaskomerlin", &Impressao_Nota_Avulsa_Vaskomerlin},
};
// Its sub-form for company 7, which numbers every note before printing it.
const std::vector<Forma> kSubformaNumerada = {
    {"pomeltar", &Impressao_Nota_Avulsa_Pomeltar},
};

class MapaAvulsa : public AvulsaTest {
protected:
    void SetUp() override {
        AvulsaTest::SetUp();
        // The bytes go to a file, as on an installation printing to one.
        SetPrinterByteSink({});
        WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
    }
    void Prepara() {
        Nota(10401, 700, 1);
        for (const char* l : kNotaDoMapa) Run(QString::fromUtf8(l));
        Seleciona({10401});
    }
    QByteArray Imprime(const Forma& forma) {
        const QString arquivo = dir.filePath(QStringLiteral("nota.prn"));
        QFile::remove(arquivo);
        if (forma.dialogo) ui.ExpectPrinterSetup(true);
        if (forma.semPreview)
            ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) {
                f.CK_Preview->SetChecked(false);
                ui.robot.Click(f.B_OK);
            });
        else if (forma.setup)
            EsperaSetup();
        if (forma.doPreview)
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Imprimir); });
        EXPECT_FALSE(AvulsaTest::Imprime(forma.imprime)) << forma.mapa;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << forma.mapa;
        const QByteArray bytes = f.readAll();
        f.close();
        QFile::remove(arquivo);
        // Back to a note not yet printed, for the next form.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 700 where sequencial_nota_saida = 10401"));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 500 where codigo_empresa = 1"));
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo = concat('000700-', sequencial_titulo_receber - 1040100)"
                           " where sequencial_titulo_receber between 1040101 and 1040199"));
        return bytes;
    }
    // `depois`: statements of the form family on top of the map fixture's note.
    void Confere(const std::vector<Forma>& formas, std::initializer_list<const char*> depois = {}) {
        Prepara();
        for (const char* l : depois) Run(QString::fromUtf8(l));
        TExtenso e;
        e.SetValue(1234.56);
        const QMap<QString, QString> valores{{QStringLiteral("EXTENSO"), RemoveAcentosImpressao(e.Text().toUpper())}};
        for (const Forma& forma : formas) {
            SCOPED_TRACE(forma.mapa);
            const PageMap mapa = LoadPageMap(
                QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
            const QStringList erros = CheckPageMap(mapa, ReadEscP(Imprime(forma)), valores);
            EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        }
    }
};

} // namespace

TEST_F(MapaAvulsa, EveryFormOfTheNastrelFamilyPrintsEachFieldWhereItsMapPutsIt) { Confere(kNastrel); }

TEST_F(MapaAvulsa, TheOtherFormsOfTheFramePrintEachFieldWhereTheirMapsPutIt) { Confere(kOutras); }

TEST_F(MapaAvulsa, TheFormsThatContinueALongNotePrintEachFieldWhereTheirMapsPutIt) { Confere(kContinuadas); }

TEST_F(MapaAvulsa, TheFormsThatNumberTheNoteFirstPrintEachFieldWhereTheirMapsPutIt) {
    // The form prints its own words before the plant's code; the outgoing
    // forms' whole line is theirs alone.
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"), QStringLiteral("123-4"));
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalinePostoFiscal"), QStringLiteral("POSTO FISCAL DE DIVISA 0032"));
    Confere(kNumeradasAntes, {kClienteDaNota[0], kClienteDaNota[1], kClienteDaNota[2]});
}

TEST_F(MapaAvulsa, TheFormsOfTheKelvorFamilyPrintEachFieldWhereTheirMapsPutIt) {
    Confere(kKelvor, {"update kaldo_mat.item_nota_servico set tipo = 'P' where sequencial_nota_saida = 10401"});
}

TEST_F(MapaAvulsa, TheFormsOfTheCustomerRowPrintEachFieldWhereTheirMapsPutIt) {
    Confere(kLinhaDoCliente, {kClienteDaNota[0], kClienteDaNota[1], kClienteDaNota[2]});
}

TEST_F(MapaAvulsa, TheFormsWithGoodsAndServicesAreasPrintEachFieldWhereTheirMapsPutIt) {
    Confere(kBensEServicos, {kBemEServico[0], kBemEServico[1], kBemEServico[2], kBemEServico[3], kBemEServico[4],
                             kBemEServico[5], kBemEServico[6], kBemEServico[7], kBemEServico[8]});
}

TEST_F(MapaAvulsa, TheFormThatNumbersTheNoteAndListsItsWithheldTaxesPrintsEachFieldWhereItsMapPutsIt) {
    Confere(kNumeradaComRetencoes, {kBemEServico[0], kBemEServico[1], kRetencoes[0], kRetencoes[1], kRetencoes[2],
                                    kRetencoes[3]});
}

TEST_F(MapaAvulsa, ThePlainTextFormPrintsEachFieldWhereItsMapPutsIt) {
    WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("arquivo:nota.prn"));
    Confere(kTextoSimples, {kNotaEmTexto[0], kNotaEmTexto[1], kNotaEmTexto[2], kNotaEmTexto[3], kNotaEmTexto[4],
                            kNotaEmTexto[5], kNotaEmTexto[6], kNotaEmTexto[7], kNotaEmTexto[8], kNotaEmTexto[9]});
    // The other forms' tests know no such nature of operation.
    Run(QStringLiteral("delete from kaldo_fis.tributacao_saida where id_tributacao_saida = 10405"));
    Run(QStringLiteral("delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 6933"));
}

TEST_F(MapaAvulsa, TheFormWithProductAndServiceAreasPrintsEachFieldWhereItsMapPutsIt) {
    Confere(kProdutosEServicos, {kBemEServico[0], kBemEServico[1], kBemEServico[2], kBemEServico[3], kBemEServico[4],
                                 kBemEServico[7], kBemEServico[8], kRetencoes[0]});
}

TEST_F(MapaAvulsa, TheFormOnTheHostsPagePrintsEachFieldWhereItsMapPutsIt) {
    rd.SetTamanhoQteLinhas(72);
    rd.SetTamanhoQteColunas(170);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S17cpp);
    Confere(kPaginaDoHospedeiro, {kParametrosDaEmpresa[0], kParametrosDaEmpresa[1], kParametrosDaEmpresa[2],
                                  kParametrosDaEmpresa[3], kParametrosDaEmpresa[4]});
    Run(QStringLiteral("delete from kaldo_ven.parametros where codigo_empresa = 1"));
}

TEST_F(MapaAvulsa, TheContinuousFormThatCarriesItsItemsPrintsEachFieldWhereItsMapPutsIt) {
    rd.SetTamanhoQteLPP(Seis);
    Confere(kCarregaItens, {kParametrosDaEmpresa[0], kRetencoes[1]});
}

TEST_F(MapaAvulsa, TheSubFormThatNumbersEveryNotePrintsEachFieldWhereItsMapPutsIt) {
    rd.SetTamanhoQteLPP(Seis);
    Confere(kSubformaNumerada, {kRetencoes[1], kBemEServico[2]});
}
