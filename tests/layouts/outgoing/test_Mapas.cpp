// The outgoing-invoice forms read back from their printer bytes onto their
// page maps (maps/<form>.tsv): the map fixture's note printed to a file by each
// form, decoded by the tests' own ESC/P reader, every mapped field found at
// its line and column with its text, and no text where the map has none.
#include "core/Extenso.h"
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "layouts/outgoing/U_Calmquin.h"
#include "layouts/outgoing/U_Desquallin.h"
#include "layouts/outgoing/U_Siblo.h"
#include "layouts/outgoing/U_Fendrowalkery.h"
#include "layouts/outgoing/U_Halvestrominades.h"
#include "layouts/outgoing/U_Kelvor.h"
#include "layouts/outgoing/U_Kelvor_Quimica.h"
#include "layouts/outgoing/U_Ombrelix.h"
#include "layouts/outgoing/U_Pelgravon.h"
#include "layouts/outgoing/U_Plemarok.h"
#include "layouts/outgoing/U_Torvanic.h"
#include "layouts/outgoing/U_Vaskomerlin.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "layouts/outgoing/U_Lobrain.h"
#include "layouts/outgoing/U_Mirastelon.h"
#include "layouts/outgoing/U_Quenida.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/outgoing/U_VordalineNovo.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "core/Rotinas.h"
#include "layouts/outgoing/U_Nastrel.h"
#include "layouts/outgoing/U_Nastrel_Continuo.h"
#include "layouts/outgoing/U_Nastrel_Dorphane.h"
#include "layouts/outgoing/U_Nastrel_Volmiter.h"
#include "layouts/outgoing/U_Nastrel_Quelmo.h"
#include "layouts/outgoing/U_Nastrel_Zaferu.h"
#include "layouts/outgoing/U_Tonskelfarn.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Every field the forms print gets a value of its own, long where a form cuts.
const char* const kNotaDoMapa[] = {
    "update kaldo_mat.nota_saida set data_saida = timestamp '2026-03-06', base_icms = 1111.11, imposto_icms = 133.33,"
    " total_produtos = 977.77, valor_total = 1234.56, frete = 44.44, despesas_acessorias = 55.55,"
    " valor_total_ipi = 66.66, quantidade_volumes = 37, especie_volumes = 'CAIXAS PAPELAO', marca = 'MARCA Z32',"
    " peso_bruto = 81.5, peso_liquido = 75.25, tipo_frete = 'C', observacoes_corpo = 'Corpo da nota trinta e dois',"
    " observacoes = 'Pedido do cliente 4410', selo_fiscal = 'SF-3901', aliquota_frete = 12, valor_icms_frete = 5.33, sequencial_transportadora = 32001 where sequencial_nota_saida = 32011",
    "update kaldo_fin.cliente set nome_cliente = 'Açougue Nome do Cliente Trinta e Dois Comercio de Carnes Ltda',"
    " endereco = 'Rua das Carnes', numero = '32', bairro = 'Bairro Porto', cep = '78032-100',"
    " fone = '(65) 3032-0032', inscricao_estadual = '13.000.320-1' where codigo_cliente = 32001",
    "update kaldo_ven.transportadora set razao_social = 'Transportadora Rodovia Trinta e Dois',"
    " endereco = 'Rod. BR-364, km 32', cidade = 'Rondonopolis', uf = 'GO', inscricao_estadual = '10.320.032-5',"
    " tipo_pessoa = 'J', cgc = '32005001000105'"
    " where sequencial_transportadora = 32001",
    "update kaldo_ven.entidade set nome = 'Açougue Trinta e Dois Comércio de Carnes Nobres SA', codigo_entidade = 4732,"
    " endereco = 'Av. da Entidade', numero = '47', bairro = 'Bairro Entidade', cidade = 'Varzea Grande',"
    " cep = '78147-470', fone = '(65) 3047-4747', uf = 'MT', inscricao_estadual = '13.047.470-2' where id_entidade = 32001",
    "update kaldo_ven.pedido set desconto_promocional = 5, data_pedido = timestamp '2026-03-01',"
    " observacao_nota = 'Observacao do pedido 3211', pedido_cliente = 'PC-4410',"
    " observacao_corpo_nota = 'Corpo do pedido 3211' where sequencial_pedido = 32011",
    // The driver is a person of his own.
    "insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj) values"
    " (32003, 1, 'Jose da Silva', 'F', '32132132100')",
    "update kaldo_rh.funcionario set id_entidade = 32003 where codigo_funcionario = 32001",
    "update kaldo_fin.local_entrega set filial = 'Filial Centro 32' where sequencial_local_entrega = 32001",
    "update kaldo_ven.parametros set serie = '2' where codigo_empresa = 32001",
    "update kaldo_ven.grupo_icms set codigo_grupo = 'G1' where sequencial_grupo_icms = 32001",
    "update kaldo_ven.romaneio set placa_veiculo = 'QZX3J21' where sequencial_romaneio = 32001",
    "update kaldo_ven.parametros set imprime_frete_nota = 1, utiliza_selo_fiscal = 1 where codigo_empresa = 32001",
    "update kaldo_fin.titulo_receber set valor = 734.31 where sequencial_titulo_receber = 32002",
    // Billed through collection: the forms that print the due dates for it do.
    "update kaldo_ven.pedido set id_especie_cobranca = 32002 where sequencial_pedido = 32011",
    // The natures have no key: once, whatever the suites before left.
    "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
    " select 5932, 'Venda de mercadoria produzida pelo estabelecimento abatedor'"
    " where not exists (select 1 from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5932)",
    "update kaldo_fis.tributacao_saida set codigo_natureza_operacao = 5932, base_calculo = 1010.10, imposto_debitado = 121.21,"
    " observacoes = 'Reducao de base 20%' where id_tributacao_saida = 32001",
    "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
    " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) values"
    " (32002, 32011, 1, 2, 5932, 222.22, 12, 26.67)",
    "update kaldo_ven.produto set descricao_faturamento = 'Dianteiro bovino resfriado com osso embalado a vacuo'"
    " where sequencial_produto = 32001",
    "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
    " values (32002, 'B', '02013000')",
    "update kaldo_fis.classificacao_fiscal set aliquota_ipi = 10 where id_classificacao_fiscal = 32002",
    "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (32002)",
    "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
    " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota)"
    " select 32002, 32002, 32001, e.codigo_regiao_uf, '041', 7 from kaldo_mat.estado e where e.uf = 'MT'",
    "update kaldo_ven.produto set id_classificacao_fiscal = 32002, sequencial_grupo_icms = 32002,"
    " codigo_unidade_medida = 'CX'"
    " where sequencial_produto = 32002",
    "update kaldo_ven.item_saida_produto set valor_unitario = 21, valor_ipi = 52.50 where id_item_saida_produto = 32002",
    "update kaldo_ven.item_saida_produto set valor_ipi = 25 where id_item_saida_produto = 32001",
    "update kaldo_ven.item_saida_produto set codigo_natureza_operacao = 5932 where sequencial_nota_saida = 32011",
    "update kaldo_fin.representante set fone = '(65) 3232-3232' where codigo_representante = 32001",
    "update kaldo_fis.classificacao_fiscal set aliquota_ipi = 5 where id_classificacao_fiscal = 32001",
    "insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
    " percentual, valor) values (32001, 32011, 'PR', 5, 12.34)",
};

// The Vordaline forms print the exit date's time part.
const char* const kSaidaComHora =
    "update kaldo_mat.nota_saida set data_saida = timestamp '2026-03-06 07:45:10' where sequencial_nota_saida = 32011";
// Puts back the midnight exit date that kNotaDoMapa gives the note, so the time set for one form
// does not reach the forms printed after it.
const char* const kSaidaSemHora =
    "update kaldo_mat.nota_saida set data_saida = timestamp '2026-03-06' where sequencial_nota_saida = 32011";

// One row of the form tables: what to call, which map to hold it against, and how to drive its
// windows. The rows are positional initialisers and leave trailing members at their defaults, so a
// new member belongs at the end; put anywhere else it shifts the values of the rows that spell
// them out. Plemarok's `false, {...}, {}, false, false, true`, for instance, means no dialog, two
// statements before, none after, no list, no set-up, previewed.
struct Forma {
    const char* mapa;
    std::function<void(TF_Nota_Faturada**)> imprime;
    bool dialogo = false;                 // the print dialog, not the component's set-up
    std::vector<const char*> antes = {};  // the form's own settings, undone by `depois`
    std::vector<const char*> depois = {};
    bool lista = false;                   // the notes in the screen's comma list, not in key 0
    bool setup = true;                    // the component's set-up is shown
    bool previa = false;                  // always previewed: printed from the preview window
};

// The forms that take their port from the billing type.
const char* const kSemPortas = "delete from kaldo_ven.tipo_faturamento";
// Runs straight after kSemPortas in each row that uses it: the table is emptied first, so three
// forms in turn can insert the same three rows without piling up duplicates. No `depois` takes
// them away again.
const char* const kPortaPorFaturamento = "insert into kaldo_ven.tipo_faturamento values (3, 'LPT1'), (4, 'P4'), (5, 'P5')";

// The forms run in this order on the same note within one test. What Imprime and a row's `depois`
// do not put back is still there for the next form, so a row that changes data needs its own undo.
const std::vector<Forma> kPrimeiraFamilia = {
    {"nastrel", Impressao_Nota_Saida_Nastrel},
    {"nastrel_zaferu", Impressao_Nota_Saida_Nastrel_Zaferu},
    {"nastrel_quelmo", Impressao_Nota_Saida_Nastrel_Quelmo},
    {"tonskelfarn", ImpressaoNotaSaidaTonskelfarn},
    {"nastrel_continuo", Impressao_Nota_Saida_Nastrel_Continuo},
    {"nastrel_dorphane", Impressao_Nota_Saida_Nastrel_Dorphane},
    {"nastrel_volmiter", Impressao_Nota_Saida_Nastrel_Volmiter},
    {"calmquin", Impressao_Nota_Saida_Calmquin, true},
    {"fendrowalkery", Impressao_Nota_Saida_Fendrowalkery},
    {"mirastelon", Impressao_Nota_Saida_Mirastelon, true},
    {"vordaline", Impressao_Nota_Saida_Vordaline, false, {kSaidaComHora}, {kSaidaSemHora}, true, false},
    {"vordaline_novo", ImpressaoNotaSaidaVordalineNovo, false, {kSaidaComHora}, {kSaidaSemHora}, true, false},
};

// Some statements in `antes` outlive their row: quenida's `depois` resets only
// calculo_faturamento, so its kaldo_ven.parametros values hold for the forms after it, and moving
// that row changes what they print under. The inserts are written to be repeatable: each is
// preceded by a delete of the same key or passes over a conflict. In vaskomerlin the index's
// values go before the index, and are inserted after it.
const std::vector<Forma> kSegundaFamilia = {
    {"quenida", Impressao_Nota_Saida_Quenida, true,
     {"update kaldo.config_kaldo set calculo_faturamento = 'METODO_C'",
      "update kaldo_ven.parametros set imprime_tipo_nota = 1, imprime_ipi_nota = 0, percentual_base = 0"
      " where codigo_empresa = 32001"},
     {"update kaldo.config_kaldo set calculo_faturamento = null"}},
    {"desquallin", Impressao_Nota_Saida_Desquallin},
    {"siblo", ImpressaoNotaSaidaSiblo},
    {"lobrain", Impressao_Nota_Saida_Lobrain},
    {"kelvor", Impressao_Nota_Saida_Kelvor, false, {kSemPortas, kPortaPorFaturamento}, {}, false, false},
    {"ombrelix", Impressao_Nota_Saida_Ombrelix, false, {kSemPortas, kPortaPorFaturamento}},
    {"kelvor_quimica", Impressao_Nota_Saida_Kelvor_Quimica, true},
    {"plemarok", Impressao_Nota_Saida_Plemarok, false, {kSemPortas, kPortaPorFaturamento}, {}, false, false, true},
    {"torvanic", Impressao_Nota_Saida_Torvanic, false, {}, {}, false, false, true},
    {"halvestrominades", Impressao_Nota_Saida_Halvestrominades, true},
    // The note reaches its order through its load-list item; titles in an index worth 2 that day;
    // products of a line with a longer name, the first with a remark of two lines.
    {"vaskomerlin", Impressao_Nota_Saida_Vaskomerlin, false,
     {"delete from kaldo_ven.item_romaneio where sequencial_nota_saida = 32011",
      "insert into kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
      " values (32001, 32011, 32011, 'GE')",
      "delete from kaldo_fin.indice_valor where codigo_indice = 32003",
      "delete from kaldo_fin.indice where codigo_indice = 32003",
      "insert into kaldo_fin.indice (codigo_indice, descricao) values (32003, 'DOLAR')",
      "insert into kaldo_fin.indice_valor (codigo_indice, data, valor) values (32003, timestamp '2026-01-01', 2)",
      "update kaldo_fin.titulo_receber set codigo_indice = 32003 where sequencial_titulo_receber in (32001, 32002)",
      "insert into kaldo_ven.linha (sequencial_linha, descricao) values (32001, 'Linha bovina resfriada de exportacao')"
      " on conflict do nothing",
      "update kaldo_ven.produto set sequencial_linha = 32001 where sequencial_produto in (32001, 32002)",
      "update kaldo_ven.produto set observacao = 'Conservar resfriado entre zero e quatro graus ate a entrega no destino final'"
      " where sequencial_produto = 32001"},
     {"delete from kaldo_ven.item_romaneio where sequencial_nota_saida = 32011",
      "update kaldo_fin.titulo_receber set codigo_indice = null where sequencial_titulo_receber in (32001, 32002)",
      "update kaldo_ven.produto set sequencial_linha = null, observacao = null where sequencial_produto in (32001, 32002)"},
     true},
    // Its carrier is the order's; the products' fiscal classifications print as they are stored.
    {"pelgravon", Impressao_Nota_Saida_Pelgravon, false,
     {"delete from kaldo_ven.item_romaneio where sequencial_nota_saida = 32011",
      "insert into kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
      " values (32001, 32011, 32011, 'GE')",
      "update kaldo_ven.pedido set sequencial_transportadora = 32001 where sequencial_pedido = 32011",
      "update kaldo_fis.classificacao_fiscal set classificacao_fiscal = 'CF' || codigo_classificacao"
      " where id_classificacao_fiscal in (32001, 32002)"},
     {"delete from kaldo_ven.item_romaneio where sequencial_nota_saida = 32011",
      "update kaldo_ven.pedido set sequencial_transportadora = null where sequencial_pedido = 32011",
      "update kaldo_fis.classificacao_fiscal set classificacao_fiscal = null where id_classificacao_fiscal in (32001, 32002)"},
     true},
};

// Prints the notes through the whole output path, down to a file on disk, instead of catching the
// bytes in memory. SetUp points the printer port at that file, InsertRows fills the note, Imprime
// runs one form and puts the note back, and Confere compares the result with the map.
class MapaNota : public LeiauteNota {
protected:
    // The base goes first, so the sink cleared here and the settings written below are the ones in
    // force when a form prints.
    void SetUp() override {
        LeiauteNota::SetUp();
        // The bytes go to a file, as on an installation printing to one.
        SetPrinterByteSink({});
        // The folder and the bare file name in the next setting together give the path that
        // Imprime opens, nota.prn inside `dir`.
        WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
        // Only LPT1 is sent to the file. It is also the port in the first row of
        // kPortaPorFaturamento; a form printing to another port would leave no nota.prn, and
        // Imprime would report that it could not open it.
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
        // Layout texts that come from settings and not from the database also get recognisable
        // values, so a map can tell them from the note's own fields.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalinePostoFiscal"), QStringLiteral("POSTO FISCAL DE DIVISA 0032"));
        // The stand-alone and return forms' code is not part of this line.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"), QStringLiteral("123-4"));
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinRegistroMinisterio"), QStringLiteral("MAPA/MT N. 00032-01"));
        // More than 100 characters, longer than an 80-column line, so the way a form breaks or
        // cuts the text shows in the decoded cells.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"),
                     QStringLiteral("Rua da Devolucao, 320 - Distrito Industrial - Cuiaba/MT - Agende a entrega pelo telefone (65) 3032-3200."));
    }
    // The base rows must exist first: most of kNotaDoMapa is updates, and an update that matches
    // no row changes nothing and raises no error, which would only surface later as a wrong field
    // on a map. The order inside the list counts too: entity 32003 is inserted before the employee
    // is pointed at it, and ICMS group 32002 before its item and its product.
    void InsertRows() override {
        LeiauteNota::InsertRows();
        // The literals hold UTF-8 text such as 'Açougue'. Read as Latin-1, each accented letter
        // would become two characters and push the rest of its field one column to the right.
        for (const char* l : kNotaDoMapa) Run(QString::fromUtf8(l));
    }
    // The bytes a form wrote for the fixture's note, the file removed.
    QByteArray Imprime(const Forma& forma) {
        // Must stay the same name as in the LPT1 setting of SetUp.
        const QString arquivo = dir.filePath(QStringLiteral("nota.prn"));
        // With any earlier file gone, a form that writes nothing fails at the open below instead
        // of being checked against the bytes of the form before it.
        QFile::remove(arquivo);
        // Run before the screen is prepared, so the data it reads already carries the form's own
        // settings.
        for (const char* l : forma.antes) Run(QString::fromUtf8(l));
        TF_Nota_Faturada* n = Prepara({kNotaGerada});
        // With a single note the comma list is just its number, without a comma.
        if (forma.lista) n->clausula_in = QString::number(kNotaGerada);
        // As the screen holds them when it opens: its components as designed (the forms
        // that set no page rely on that), the item query's own text, the parameters read.
        const struct {
            // The page each component starts from: 72 lines at 6 per inch are 12 inches, 64 at 8
            // are 8 inches, and 66 at 6 are 11 inches.
            TRDprint* rd;
            int linhas, colunas;
            TTamanhoLPP lpp;
            TFonteTamanho cpp;
        } desenho[] = {{n->RDprint, 72, 170, Seis, S20cpp}, {n->RDprint1, 64, 80, Oito, S17cpp},
                       {n->RDprint4, 66, 80, Seis, S10cpp}};
        // Applied again for every form, because page settings made by one form stay on the
        // component and would otherwise become the page of the next form that sets none.
        for (const auto& d : desenho) {
            d.rd->SetTamanhoQteLinhas(d.linhas);
            d.rd->SetTamanhoQteColunas(d.colunas);
            d.rd->SetTamanhoQteLPP(d.lpp);
            d.rd->SetFonteTamanhoPadrao(d.cpp);
            // Turned off everywhere, so that no preview window is waiting for an answer unless the
            // form itself asks for one.
            d.rd->OpcoesPreview.Preview = false;
        }
        // Closed before its text is replaced and left closed: whoever needs the items opens the
        // query with the text set here.
        n->Q_Item_Nota->Close();
        n->Q_Item_Nota->SQL().SetText(QString::fromUtf8(nota_faturada_sql::Item_Nota));
        // An open dataset keeps the rows it has fetched. Reopening it brings in what `antes` has
        // just written to the parameters, such as quenida's imprime_tipo_nota.
        n->Q_Parametros->Close();
        n->Q_Parametros->Open();
        // The answers are queued before the form is called, since its windows are modal and open
        // inside that call. The first flag that holds wins: `dialogo` makes the default `setup =
        // true` irrelevant, and a row with all three flags false, such as kelvor, is run with no
        // window expected.
        if (forma.dialogo) ui.ExpectPrinterSetup(true);
        else if (forma.previa) {
            // A previewed form shows two windows in turn, the set-up and then the preview, and the
            // expectations are queued in that order.
            ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) {
                // Printing comes before closing: the bytes leave from the preview's own button,
                // and the call to the form returns only once the window is closed.
                ui.robot.Click(p.B_Imprimir);
                ui.robot.Click(p.B_Fechar);
            });
        } else if (forma.setup) EsperaSetup();
        // The form takes the address of the global screen pointer, not the pointer that Prepara
        // returned.
        forma.imprime(&F_Nota_Faturada);
        QFile f(arquivo);
        // A fatal assertion cannot be used in a function that returns a value, and the clean-up
        // below has to run in any case. If the file is missing, the bytes come back empty and the
        // map check reports the form as well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << forma.mapa;
        const QByteArray bytes = f.readAll();
        // Closed before the removal, as Windows may refuse to delete a file that is still open.
        f.close();
        QFile::remove(arquivo);
        // Back to a note not yet printed, for the next form.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900, serie = '1'"
                           " where sequencial_nota_saida = 32011"));
        // The number sequence goes back along with the note, so that every form starts from the
        // same number and the maps can hold fixed values.
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 905 where codigo_empresa = 32001"));
        // Rebuilds the titles' numbers from their keys: 32001 becomes 900-1 and 32002 becomes
        // 900-2.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo = concat('900-', sequencial_titulo_receber - 32000)"
                           " where sequencial_titulo_receber in (32001, 32002)"));
        // Runs after the form has finished and its file has been read, even when the open failed,
        // so the next form does not inherit these settings.
        for (const char* l : forma.depois) Run(QString::fromUtf8(l));
        return bytes;
    }
    // Each form's note printed and read back onto its map.
    void Confere(const std::vector<Forma>& formas);
};

// The note total in words as the amount-in-words component gives it, upper
// case and without accents.
QString Extenso() {
    TExtenso e;
    // The same amount as valor_total in kNotaDoMapa; the two have to change together.
    e.SetValue(1234.56);
    return RemoveAcentosImpressao(e.Text().toUpper());
}

} // namespace

// Differences are recorded without stopping, so one run reports on every form in the list, and the
// trace puts the map's name on each failure.
void MapaNota::Confere(const std::vector<Forma>& formas) {
    for (const Forma& forma : formas) {
        SCOPED_TRACE(forma.mapa);
        // The row's name is also the file name: "nastrel" reads maps/nastrel.tsv under the source
        // directory fixed at build time.
        const PageMap mapa =
            LoadPageMap(QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
        const EscPJob job = ReadEscP(Imprime(forma));
        if (qEnvironmentVariableIsSet("DUMPCELLS")) for (const EscPCell& c : job.Cells) if (c.Line == qEnvironmentVariableIntValue("DUMPCELLS")) printf("%s L%d @%d %s [%s]\n", forma.mapa, c.Line, c.Position, qPrintable(c.Style()), qPrintable(c.Text));
        // EXTENSO is the one text handed in from code, because the amount in words is computed;
        // the other expected texts have to come from the map itself.
        const QStringList erros = CheckPageMap(mapa, job, {{QStringLiteral("EXTENSO"), Extenso()}});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
}

TEST_F(MapaNota, EveryFormOfTheFirstFamilyPrintsEachFieldWhereItsMapPutsIt) { Confere(kPrimeiraFamilia); }

// A separate test gets a fixture object of its own and a fresh SetUp, so these forms start from
// newly written settings, not from those the first list ended with.
TEST_F(MapaNota, EveryFormOfTheSecondFamilyPrintsEachFieldWhereItsMapPutsIt) { Confere(kSegundaFamilia); }
