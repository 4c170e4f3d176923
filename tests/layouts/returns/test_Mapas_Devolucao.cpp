// The return forms read back from their printer bytes onto their page maps
// (maps/<form>.tsv): the map fixture's return printed to a file by each form,
// decoded by the tests' own ESC/P reader, every mapped field found at its line
// and column with its text, and no text where the map has none.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Continuo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Volmiter.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoSiblo.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoTonskelfarn.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Desquallin.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Fendrowalkery.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor_Quimica.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Ombrelix.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Pelgravone.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Plemarok.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Quenida.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Torvanic.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Mirastelon.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vordaline.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoVordalineNovo.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

struct Forma {
    const char* mapa;
    Procedimento imprime;
    enum Pergunta { Setup, Dialogo, DialogoESetup, SetupEPrevia, DialogoEPrevia, Nenhuma } pergunta = Setup;   // what the form asks before printing
};

const std::vector<Forma> kNastrel = {
    {"nastrel", &Impressao_Nota_Devolucao_Nastrel},
    {"nastrel_zaferu", &Impressao_Nota_Devolucao_Nastrel_Zaferu},
    {"nastrel_quelmo", &Impressao_Nota_Devolucao_Nastrel_Quelmo},
    // The Continuo dispatch prints a company other than 4 on the Quelmo form.
    {"nastrel_quelmo", &Impressao_Nota_Devolucao_Nastrel_Continuo},
    {"nastrel_dorphane", &Impressao_Nota_Devolucao_Nastrel_Dorphane},
    {"nastrel_volmiter", &Impressao_Nota_Devolucao_Nastrel_Volmiter},
};

// The forms behind the printer dialog, printing the return's own remarks.
const std::vector<Forma> kDialogo = {
    {"fendrowalkery", &Impressao_Nota_Devolucao_Fendrowalkery, Forma::Dialogo},
    {"mirastelon", &Impressao_Nota_Devolucao_Mirastelon, Forma::Dialogo},
    {"quenida", &Impressao_Nota_Devolucao_Quenida, Forma::DialogoEPrevia},
};

// The forms that continue on further forms and print the referenced notes'
// body remarks as rows; Kelvor_Quimica is the Kelvor hand-over's form.
const std::vector<Forma> kKelvor = {
    {"kelvor", &Impressao_Nota_Devolucao_Kelvor, Forma::Dialogo},
    {"kelvor_quimica", &Impressao_Nota_Devolucao_Kelvor_Quimica, Forma::Dialogo},
    {"ombrelix", &Impressao_Nota_Devolucao_Ombrelix, Forma::Dialogo},
};

// The form that continues on further pages with each item's ICMS remark below it.
const std::vector<Forma> kPelgravone = {
    {"pelgravone", &Impressao_Nota_Devolucao_Pelgravone, Forma::Nenhuma},
};

// The forms that number a return themselves before printing it, with carried
// totals over several forms.
const std::vector<Forma> kVordaline = {
    {"vordaline", &Impressao_Nota_Devolucao_Vordaline, Forma::Nenhuma},
    {"vordaline_novo", &ImpressaoNotaDevolucaoVordalineNovo, Forma::Nenhuma},
};

// The return's own remarks, as printed (accents folded).
const QString kObservacao = [] {
    QString s = QStringLiteral("Devolucao por avaria ");
    while (s.size() < 200) s += QStringLiteral("abcdefghij");
    return s.left(200);
}();

// The forms that print the returned items through their order items and
// continue on further sheets.
const std::vector<Forma> kPedido = {
    {"plemarok", &Impressao_Nota_Devolucao_Plemarok, Forma::DialogoESetup},
    {"torvanic", &Impressao_Nota_Devolucao_Torvanic, Forma::SetupEPrevia},
};

// The items' ICMS rule's remark.
const QString kRegra = [] {
    QString s = QStringLiteral("Regra fiscal da devolucao ");
    while (s.size() < 100) s += QStringLiteral("klmnopqrst");
    return s.left(100);
}();

// The first referenced note's body remarks, as printed.
const QString kCorpo = [] {
    QString s = QStringLiteral("Mercadoria devolvida pelo cliente ");
    while (s.size() < 200) s += QStringLiteral("0123456789");
    return s.left(200);
}();

// The frame's other one-form layouts.
const std::vector<Forma> kOutras = {
    {"tonskelfarn", &ImpressaoNotaDevolucaoTonskelfarn},
    {"desquallin", &Impressao_Nota_Devolucao_Desquallin},
    {"siblo", &ImpressaoNotaDevolucaoSiblo},
};

class MapaDevolucao : public DevolucaoTest {
protected:
    void SetUp() override {
        DevolucaoTest::SetUp();
        // The bytes go to a file, as on an installation printing to one.
        SetPrinterByteSink({});
        WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
    }
    void Prepara() {
        Devolucao({.id = 1101, .empresa = 1, .cliente = 1111, .itens = 2, .notas = 2,
                   .observacoes = "'Observação da devolução 1901'"});
        Desconto(1101, 11101, "PR", 5, 12.34);
        Seleciona({1101});
        Tela(1101);
    }
    QByteArray Imprime(const Forma& forma) {
        const QString arquivo = dir.filePath(QStringLiteral("nota.prn"));
        QFile::remove(arquivo);
        if (forma.pergunta == Forma::Dialogo || forma.pergunta == Forma::DialogoESetup || forma.pergunta == Forma::DialogoEPrevia)
            ui.ExpectPrinterSetup(true);
        if (forma.pergunta == Forma::Setup || forma.pergunta == Forma::DialogoESetup) EsperaSetup();
        if (forma.pergunta == Forma::SetupEPrevia || forma.pergunta == Forma::DialogoEPrevia) {
            if (forma.pergunta == Forma::SetupEPrevia) EsperaSetup();
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) {
                ui.robot.Click(p.B_Imprimir);
                ui.robot.Click(p.B_Fechar);
            });
        }
        EXPECT_FALSE(DevolucaoTest::Imprime(forma.imprime)) << forma.mapa;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << forma.mapa;
        const QByteArray bytes = f.readAll();
        f.close();
        QFile::remove(arquivo);
        // Back to a return not yet printed, for the next form.
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set situacao = 'G' where id_devolucao_cliente = 1101"));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 500 where codigo_empresa = 1"));
        return bytes;
    }
public:
    // The dialog forms' own fields: the return's remarks (longer than the
    // one-line limit) and an ICMS breakdown row of taxation 3; the invoice's
    // own entry number (forms controlled).
    void PreparaDialogo() {
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = 1"));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', 200, 'abcdefghij')"
                           " where id_devolucao_cliente = 1101"));
        Run(QStringLiteral("insert into kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                           " aliquota, imposto_creditado, observacoes) values"
                           " (11015, 1101, 1, 3, 1202, 1234.5, 12, 148.14, 'Diferimento parcial do ICMS em Cuiabá')"));
    }
    // The Vordaline forms' own fields: the customer's company name, the return's
    // remarks over three lines, the returned note's IPI and the fiscal post.
    void PreparaVordaline() {
        Run(QStringLiteral("update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Comércio de Carnes Ltda'"
                           " where codigo_cliente = 1111"));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', 200, 'abcdefghij')"
                           " where id_devolucao_cliente = 1101"));
        Run(QStringLiteral("update kaldo_ven.item_saida_produto set aliquota_ipi = case when sequencial_produto = 11101"
                           " then 10 end, valor_ipi = case when sequencial_produto = 11101 then 2.55 else 1234.5 end"
                           " where sequencial_nota_saida = 11011"));
        // The form prints its own words before the plant's code; the outgoing
        // forms' whole line is theirs alone.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"), QStringLiteral("123-4"));
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalinePostoFiscal"), QStringLiteral("POSTO FISCAL DE DIVISA 0032"));
    }
    // The Kelvor family's own fields: the first note's body remarks (two
    // rows), an IPI rate and value on the first item, and the invoice's own
    // entry number (forms controlled).
    void PreparaKelvor() {
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = 1"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = rpad('Mercadoria devolvida pelo cliente ', 200,"
                           " '0123456789') where sequencial_nota_saida = 11011"));
        Run(QStringLiteral("update kaldo_ven.produto set aliquota_ipi = 10 where sequencial_produto = 11101"));
        Run(QStringLiteral("update kaldo_ven.item_saida_produto set valor_ipi = 2.55 where id_item_saida_produto = 110101"));
    }
    // The order-item forms' own sources: an order behind each note with an order item for
    // each returned product, the items' nature with its reverse, a fiscal
    // classification and the ICMS rule's remark.
    void PreparaPedido() {
        Run(QStringLiteral("delete from kaldo_ven.item_pedido where sequencial_pedido in (11011, 11012)"));
        Run(QStringLiteral("delete from kaldo_ven.pedido where sequencial_pedido in (11011, 11012)"));
        Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) values (11011, 1111), (11012, 1111)"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = sequencial_nota_saida where sequencial_nota_saida in (11011, 11012)"));
        Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                           " values (110101, 11011, 11101), (110102, 11011, 11102)"));
        Run(QStringLiteral("delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5102"));
        Run(QStringLiteral("insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, codigo_natureza_reversa)"
                           " values (5102, 'VENDA', 1202)"));
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set codigo_natureza_operacao = 5102,"
                           " observacao = rpad('Regra fiscal da devolucao ', 100, 'klmnopqrst') where sequencial_item_grupo_icms = 1111"));
        Run(QStringLiteral("delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal = 1101"));
        Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) values (1101, '02013000')"));
        Run(QStringLiteral("update kaldo_ven.produto set id_classificacao_fiscal = 1101 where sequencial_produto = 11101"));
    }
    // Pelgravone's own sources: forms not controlled, the customer's company
    // name, the rule's ICMS remark, a short fiscal classification, the return's
    // remarks and the notes' volumes.
    void PreparaPelgravone() {
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = 0"));
        Run(QStringLiteral("update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Comércio de Carnes Ltda'"
                           " where codigo_cliente = 1111"));
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = 'ICMS diferido conforme o regulamento'"
                           " where sequencial_item_grupo_icms = 1111"));
        Run(QStringLiteral("delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal = 1101"));
        Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) values (1101, 'A123')"));
        Run(QStringLiteral("update kaldo_ven.produto set id_classificacao_fiscal = 1101 where sequencial_produto = 11101"));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', 200, 'abcdefghij')"
                           " where id_devolucao_cliente = 1101"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = case sequencial_nota_saida when 11011 then 2 else 5 end"
                           " where sequencial_nota_saida in (11011, 11012)"));
    }
    void Confere(const std::vector<Forma>& formas, void (MapaDevolucao::*extra)() = nullptr) {
        Prepara();
        if (extra) (this->*extra)();
        for (const Forma& forma : formas) {
            SCOPED_TRACE(forma.mapa);
            const PageMap mapa = LoadPageMap(
                QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/returns/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
            const QStringList erros = CheckPageMap(mapa, ReadEscP(Imprime(forma)),
                                                 {{QStringLiteral("OBSERVACAO"), kObservacao}, {QStringLiteral("CORPO"), kCorpo},
                                                  {QStringLiteral("REGRA"), kRegra}});
            EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        }
    }
};

} // namespace

TEST_F(MapaDevolucao, EveryFormOfTheNastrelFamilyPrintsEachFieldWhereItsMapPutsIt) { Confere(kNastrel); }

TEST_F(MapaDevolucao, TheOtherFormsOfTheFramePrintEachFieldWhereTheirMapsPutIt) { Confere(kOutras); }

TEST_F(MapaDevolucao, TheFormsBehindThePrinterDialogPrintEachFieldWhereTheirMapsPutIt) { Confere(kDialogo, &MapaDevolucao::PreparaDialogo); }

TEST_F(MapaDevolucao, TheKelvorFamilyPrintsEachFieldWhereItsMapsPutIt) { Confere(kKelvor, &MapaDevolucao::PreparaKelvor); }

TEST_F(MapaDevolucao, TheOrderItemFormsPrintEachFieldWhereTheirMapsPutIt) { Confere(kPedido, &MapaDevolucao::PreparaPedido); }

TEST_F(MapaDevolucao, ThePelgravoneFormPrintsEachFieldWhereItsMapPutsIt) { Confere(kPelgravone, &MapaDevolucao::PreparaPelgravone); }

TEST_F(MapaDevolucao, TheSelfNumberingFormsPrintEachFieldWhereTheirMapsPutIt) {
    Confere(kVordaline, &MapaDevolucao::PreparaVordaline);
}
