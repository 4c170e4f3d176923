// The last stage of resolving a load: its authorised CT-e entered as incoming
// freight notes through the incoming list's unattended import, once per key.
#include "tests/freight/MultiCTeFixture.h"

#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/ExceptionHandlerGuard.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace multicte_teste;
using kaldo::test::FakeMultiCTeDocumento;

// QStrings compared as UTF-8 so that a failure shows the text.
#define EXPECT_QSTR(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

// A file that cannot be opened fails the test without stopping it: readAll then gives an empty
// text and the later checks fail too, so look at this failure first.
QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/freight/cte/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// The document number sits inside each key (3101, 3102 and 3103), so sorting by key gives the same
// order as sorting by number. The expected lists below rely on that.
const char* const kChave300 = "51261291987654000110570020000031010000031010";
const char* const kChave400 = "51261291987654000110570020000031020000031025";
const char* const kChave200 = "51261291987654000110570020000031030000031039";

// Builds one authorised document with a single protocol. The protocol ties the CT-e to an order:
// in the expected texts, what happens to protocol 5001 is recorded on order 91001 and what happens
// to 5002 on order 91002. The issue date goes in as Brazilian text, day first.
FakeMultiCTeDocumento Doc(int numero, int protocolo, const QString& chave, const QString& xml, const char* data) {
    FakeMultiCTeDocumento d;
    d.numero = numero;
    d.serie = 2;
    d.chave = chave;
    d.dataEmissao = QString::fromLatin1(data);
    d.situacao = QStringLiteral("Autorizada");
    d.protocolos = {protocolo};
    d.xml = xml;
    d.pdf = FakeMultiCTe::Pdf(QStringLiteral("DACTE %1").arg(numero));
    return d;
}

// Company 9101 set up for the entry: category 9150 with its "FRETE" parameter
// and CFOP mapping, ledger account 91501 with cost centres and cost object
// 9150, the carrier registered as supplier 9150, automatic taxes from
// 01/12/2026.
class Entrada : public MultiCTeTeste {
protected:
    // The rows use fixed ids, so the clean-up runs before the inserts as well as in TearDown.
    // Otherwise a run that was cut short would leave rows behind that collide with these.
    void Linhas() override {
        Nota(1, "A");
        Nota(2, "A");
        LimpaEntrada();
        // The parameter holds the account's number, 91501, and not its primary key, which is 9150
        // in the insert below. The cost distribution of the entered notes shows 91501 as well.
        Run("UPDATE kaldo_ven.parametros SET multicte_categoria = 9150, multicte_comp_categoria = 9151, "
            "multicte_conta_contabil = 91501, multicte_objeto_custo = 9150 WHERE codigo_empresa = 9101");
        Run("INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo) VALUES (9150, 9101, '91501', 'Fretes sobre vendas', 1)");
        Run("INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (9150, 'Expedição')");
        // Freight on sales may be carried across states: a CT-e of 6353 takes an out-of-state entry CFOP.
        // Freight is a service: the note's service value is what its items add up to.
        Run("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
            "permitir_transp_interestadual, servicos) VALUES (9150, 'Frete sobre vendas', 1, 1), "
            "(9151, 'Frete complementar', 0, 1)");
        Run("INSERT INTO kaldo_mat.categoria_excecao_uf_cfop (id_categoria_excecao_uf_cfop, uf, "
            "sequencial_categoria_entrada) VALUES (9150, 'MT', 9150)");
        // The two categories differ on purpose in material, ICMS rate and PIS/COFINS situation:
        // 91500, 12 and 50 against 91501, 0 and 70. An entered item therefore tells by itself
        // which category it was made under.
        Run("INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
            "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
            "cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
            "(9150, 9150, 'FRETE', 91500, 'SV', 90, 12, 3, 0, 50, 1.65, 7.6), "
            "(9151, 9151, 'frete', 91501, 'SV', 90, 0, 3, 0, 70, 0, 0)");
        // The parameters' materials, bought in their own unit and kept in the company's warehouse.
        Run("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SV', 'Serviço')");
        Run("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES "
            "(9150, 9101, 'Serviços')");
        Run("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) "
            "VALUES (91500, 'Frete sobre vendas', 'SV', 'D', 9150), (91501, 'Frete complementar', 'SV', 'D', 9150)");
        Run("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (91500, 9150), (91501, 9150)");
        Run("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES "
            "(91500, 'SV', 1), (91501, 'SV', 1)");
        // CFOP 5353 leads to 1353 under category 9150 and to 1352 under 9151. The automatic ICMS
        // rules further down name the same entry natures, so the mapping and the rules agree for
        // each category.
        Run("INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
            "codigo_natureza_operacao_para) VALUES (9150, 5353, 1353), (9150, 6353, 2353), (9151, 5353, 1352)");
        // The situations and entry natures the categories map to: the mapping screen checks them.
        Run("INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES ('90', 'Outras')");
        Run("INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao) VALUES "
            "('3', 'Entrada não tributada', 'E')");
        Run("INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, "
            "codigo_tipo_tributacao) VALUES ('50', 'Com crédito', 'E', 1), ('70', 'Sem crédito', 'E', 3)");
        Run("INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) "
            "VALUES (1353, 'Frete no estado', 'DE', 'E'), (2353, 'Frete fora do estado', 'FE', 'E'), "
            "(1352, 'Frete complementar', 'DE', 'E')");
        // The CNPJ is the one the fixture XML gives for its issuer, which is how the carrier is
        // found as a supplier. The unknown-supplier case changes the XML and leaves this row
        // alone.
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, ativa, uf) VALUES "
            "(9150, 'Transportes Rota Noventa Ltda', '91987654000110', 1, 'MT')");
        Run("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES "
            "(9150, 9150, 'Transportes Rota Noventa Ltda', '91987654000110', 'MT', 'A')");
        Run("INSERT INTO kaldo_nfe.parametros (codigo_empresa) VALUES (9101)");
        // The automatic ICMS rules below go from MT to MT: the carrier's state is the origin and
        // the company's the destination. With another state here, no rule would match the freight.
        Run("UPDATE kaldo_fis.empresa SET uf = 'MT' WHERE codigo_empresa = 9101");
        // The one configuration row, made when the database has none.
        semConfiguracao = Valor("SELECT count(*) FROM kaldo.config_kaldo") == QLatin1String("0");
        if (semConfiguracao) Run("INSERT INTO kaldo.config_kaldo (ativa_log_auditoria) VALUES (0)");
        // There is no WHERE because the table holds a single row, made just above if it was
        // missing. The start date lies before both issue dates, 10/12 and 11/12/2026, so neither
        // CT-e is refused for its date unless a test moves it.
        Run("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2026-12-01'");
        // The entry is made under the automatic rules (it refuses to run without them), so the category
        // has one rule of each tax for the carrier's state, matching its CT-e parameters.
        Run("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
            "uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) VALUES (9150, 9150, 'MT', 'MT', 1353, "
            "'90', 12), (9151, 9151, 'MT', 'MT', 1352, '90', 0)");
        Run("INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
            "codigo_situacao_tributaria, aliquota) VALUES (9150, 9150, '3', 0), (9151, 9151, '3', 0)");
        Run("INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
            "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (9150, 9150, '50', 1.65, 7.6), "
            "(9151, 9151, '70', 0, 0)");
        // What the close of an entered CT-e reads: its model, the state's authority code and the freight's cities.
        Run("INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES "
            "(9157, '57', 'Conhecimento de Transporte Eletrônico', 1)");
        Run("INSERT INTO kaldo_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MT', 'Mato Grosso', 51)");
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES "
            "(9102, 'Várzea Grande', 'MT', '5108402'), (9103, 'Campo Grande', 'MS', '5002704')");
        // The list the entered note is narrowed to shows the company's notes to this user.
        Run("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9101)");
    }
    // True when this run inserted the configuration row itself. TearDown then deletes the row;
    // otherwise it keeps the row that was already there and just clears its start date.
    bool semConfiguracao = false;
    // The entry's rows are removed while the base fixture is still standing, and the base class
    // tears down its own part last.
    void TearDown() override {
        LimpaEntrada();
        Run(semConfiguracao ? QStringLiteral("DELETE FROM kaldo.config_kaldo")
                            : QStringLiteral("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL"));
        MultiCTeTeste::TearDown();
    }
    // Splits on every semicolon, without regard to quotes, so a statement given here must not hold
    // one inside a text literal. Empty pieces, such as the one after a final semicolon, are
    // dropped.
    void Executa(const char* sqls) {
        for (const QString& sql : QString::fromUtf8(sqls).split(QLatin1Char(';'), Qt::SkipEmptyParts)) Run(sql);
    }
    // Runs before the inserts and again after each test, so it must cope with rows that are not
    // there. Anything the fixture or a test adds under a new id or table has to be deleted here
    // too, or by the test itself.
    void LimpaEntrada() {
        // The placeholder stands for both the table's and the key column's suffix, and arg() fills
        // in every occurrence: "icms" gives table parametro_imp_ent_icms and column
        // id_parametro_imp_ent_icms.
        for (const char* r : {"icms", "ipi", "piscofins"})
            Run(QStringLiteral("DELETE FROM kaldo_fis.parametro_imp_ent_%1 WHERE id_parametro_imp_ent_%1 IN (9150, 9151)")
                    .arg(QString::fromLatin1(r)));
        Run("DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_empresa = 9101");
        // Distribution and item rows carry no company of their own in these statements and are
        // found through their note. They must go before the notes: with the notes deleted first,
        // the subselect would be empty and these rows would stay behind.
        Run("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada IN (SELECT "
            "sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9101)");
        Run("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada FROM "
            "kaldo_mat.nota_entrada WHERE codigo_empresa = 9101)");
        Run("DELETE FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9101");
        Run("DELETE FROM kaldo_fis.mde_consultaretorno WHERE codigo_empresa = 9101");
        // The range leaves room for the complementary rows a test adds; protocols 9150 and 9151
        // are the ones in use.
        Run("DELETE FROM kaldo_ven.multicte_complementar WHERE protocolo_integracao BETWEEN 9150 AND 9159");
        Run("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 9101");
        Run("DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 9150");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade = 9150");
        Run("DELETE FROM kaldo_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada IN (9150, 9151)");
        Run("DELETE FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao IN (1353, 2353, 1352)");
        Run("DELETE FROM kaldo_mat.categoria_excecao_uf_cfop WHERE id_categoria_excecao_uf_cfop = 9150");
        Run("DELETE FROM kaldo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins IN ('50', '70')");
        Run("DELETE FROM kaldo_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = '3'");
        Run("DELETE FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '90'");
        Run("DELETE FROM kaldo_mat.parametro_import_xml_cte WHERE id_parametro_import_xml_cte IN (9150, 9151)");
        Run("DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_material IN (91500, 91501)");
        Run("DELETE FROM kaldo_mat.estoque WHERE codigo_almoxarifado = 9150");
        Run("DELETE FROM kaldo_mat.material WHERE codigo_material IN (91500, 91501)");
        Run("DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 9150");
        Run("DELETE FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida = 'SV'");
        Run("DELETE FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada IN (9150, 9151)");
        Run("DELETE FROM kaldo_ger.objeto_custo WHERE codigo_objeto_custo = 9150");
        Run("DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil = 9150");
        Run("DELETE FROM kaldo_fis.modelo_documento_efd WHERE id_modelo_documento_efd = 9157");
        Run("DELETE FROM kaldo_mat.estado WHERE uf = 'MT'");
        Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade IN (9102, 9103)");
        Run("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 9101");
    }
    // Envia needs the rows the base set-up has written, so it comes second. A test then has just
    // to place the CT-e and resolve.
    void SetUp() override {
        MultiCTeTeste::SetUp();
        Envia();
    }
    // The two orders' CT-e: 3.00 for order 5001 (note 1001), 4.00 for 5002.
    void PoeCTes(const QString& xml1 = Fixture("cte_300.xml"), const QString& xml2 = Fixture("cte_400.xml"),
                 const char* chave1 = kChave300) {
        // The key and the issue date are given here apart from the XML, so a test that passes
        // another text for the first CT-e must pass the key that goes with it. The second CT-e
        // keeps its number, key and date whatever its text; most tests use it to see whether the
        // stage went on after the first.
        fake.PoeCTes({Doc(3101, 5001, QString::fromLatin1(chave1), xml1, "10/12/2026 09:30:00"),
                      Doc(3102, 5002, QString::fromLatin1(kChave400), xml2, "11/12/2026 16:05:12")});
    }
    // A failed ASSERT leaves this helper and not the calling test, which goes on to its own
    // checks. A click that did not work thus shows up first, followed by the missing notes.
    void Resolve() { ASSERT_TRUE(ui.robot.Click(form->btnResolveNFe).Ok()); }
    // Each entered note opens in the detail screen, modally, as the list hands it over; closed as it came.
    QStringList abertas;
    // Must be called before Resolve, because the screens open and close while the click is still
    // running. Give the number of notes expected to be entered: one queued answer serves one
    // detail screen.
    void FechaDetalhe(int vezes = 1) {
        for (int i = 0; i < vezes; ++i)
            ui.ExpectModal<kaldo::TF_Nota_Entrada_Detalhe_Novo>([this](kaldo::TF_Nota_Entrada_Detalhe_Novo& d) {
                // The note's number is read from the list's dataset, whose current row is the note
                // the detail was opened on.
                vcl::TDataSet* q = kaldo::F_Nota_Entrada_Novo->Q_Nota_Entrada;
                abertas << q->FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString();
                // The screen may arrive with the row in edit. Cancelling first lets the exit
                // button close it without keeping any change, so the note is compared just as the
                // import left it.
                if (q->State() != vcl::dsBrowse) q->Cancel();
                ui.robot.Click(d.B_Sair);
            });
    }
    // order:CTE_LOG_ERROS, by order.
    QString Erros() {
        // PostgreSQL's concat turns a null into an empty text, so an order without an error still
        // appears: with no errors at all the result is "91001: | 91002:". A null and an empty
        // error text look the same here.
        return Valor("SELECT string_agg(concat(sequencial_pedido, ':', cte_log_erros), ' | ' ORDER BY sequencial_pedido) "
                     "FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001");
    }
    // Sorted, so the result can be compared whole, whatever order the keys were written in.
    QString Chaves() {
        return Valor("SELECT string_agg(chave, ',' ORDER BY chave) FROM kaldo_fis.mde_consultaretorno WHERE "
                     "codigo_empresa = 9101");
    }
    // Gives "number/key" for each note, ordered by number. Without notes the aggregate is null,
    // which the tests compare with an empty text.
    QString Notas() {
        return Valor("SELECT string_agg(concat(nota_entrada, '/', chave_acesso_nfe), ',' ORDER BY nota_entrada) FROM "
                     "kaldo_mat.nota_entrada WHERE codigo_empresa = 9101");
    }
    // The log tells outcomes apart by colour: green for an entered note, red for an inconsistency,
    // black for plain progress. This overload has nothing to do with the parameterless one above,
    // which writes the database rows.
    QStringList Linhas(TColor cor) {
        QStringList r;
        for (const Linha& l : Log())
            if (l.cor == cor) r << l.texto;
        return r;
    }
};

// These are looked up with filter(), which matches part of a line, so the log may put more text
// around them.
const QString kVerde = QStringLiteral("Nota Fiscal de Entrada importada com sucesso.");
const QString kVermelho = QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada.");

} // namespace

// Follows two clean CT-e through each table the entry writes, then resolves again. Both are
// entered under category 9150, so the notes differ just in what their own XML brings: number, key,
// issue date, destination and value.
TEST_F(Entrada, A300AndA400CTeBecomeOneFreightNoteEachWithItemTaxesDistributionAndTitles) {
    PoeCTes();
    FechaDetalhe(2);
    Resolve();
    // Proves both that two screens were opened and that the CT-e were taken in the order they were
    // placed.
    EXPECT_EQ(abertas, QStringList({QStringLiteral("3101"), QStringLiteral("3102")}));
    EXPECT_EQ(Linhas(clGreen).filter(kVerde).size(), 2) << Erros().toStdString();
    EXPECT_QSTR(Erros(), QStringLiteral("91001: | 91002:"));
    // The entry date is the day of the run, while the issue date comes from the CT-e. Today's text
    // is therefore worked out here and put into the expected rows.
    const QString hoje = vcl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), vcl::Date());
    // concat_ws leaves out null columns together with their separator, so an unexpected null
    // shortens the row and fails the comparison. The destinations 9102 and 9103 are the two cities
    // set up by the fixture; the three arguments are replaced in one pass, so the digits of a key
    // cannot be taken for a placeholder.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', nota_entrada, serie, especie, to_char(data_emissao, 'DD/MM/YYYY'), "
                    "to_char(data_entrada, 'DD/MM/YYYY'), codigo_fornecedor, sequencial_categoria_entrada, valor_total, "
                    "total_produtos, valor_servico, situacao, tipo_frete, origem, uf, importada, "
                    "chave_acesso_nfe, origem_frete, destino_frete, arquivo_xml LIKE '<?xml%'), "
                    "E'\\n' ORDER BY nota_entrada) FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9101"),
              // A CT-e has no products: its products total is 0, its service value the freight. Each note
              // was closed by the detail screen and keeps its XML.
              QStringLiteral("3101|2|CTe|10/12/2026|%1|9150|9150|1250.4|0|1250.4|F|C|M|MT|1|%2|9101|9102|t\n"
                             "3102|2|CTe|11/12/2026|%1|9150|9150|2300|0|2300|F|C|M|MT|1|%3|9101|9103|t")
                  .arg(hoje, QString::fromLatin1(kChave300), QString::fromLatin1(kChave400)));
    // The freight line's item: the ICMS base is the note total; the line brings the rates, not the XML's values,
    // and a CT-e's PIS/COFINS base is the line's, none here. The CFOP is the automatic ICMS rule's, whatever the
    // XML's. The padded ICMS code is not registered: taxed; IPI 3 is, without a taxed type: no credit.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', n.nota_entrada, i.codigo_material, i.codigo_almoxarifado, i.quantidade, "
                    "i.unidade_entrada, i.valor_total, i.codigo_natureza_operacao, i.codigo_situacao_tributaria, "
                    "i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe, i.credita_icms, i.situacao_tributaria_ipi, "
                    "i.credita_ipi, i.situacao_tributaria_pis, i.credita_pis, i.aliquota_percentual_pis, i.valor_pis_nfe, "
                    "i.aliquota_percentual_cofins, i.valor_cofins_nfe, i.liberado_valor_icms_nfe), E'\\n' ORDER BY "
                    "n.nota_entrada) FROM kaldo_mat.item_entrada i JOIN kaldo_mat.nota_entrada n USING "
                    "(sequencial_nota_entrada) WHERE n.codigo_empresa = 9101"),
              QStringLiteral("3101|91500|9150|1|SV|1250.4|1353|90|1250.4|12|0|1|3|0|50|1|1.65|0|7.6|0|0\n"
                             "3102|91500|9150|1|SV|2300|1353|90|2300|12|0|1|3|0|50|1|1.65|0|7.6|0|0"));
    // The entry date set by the entry itself switches the automatic taxes on: each item names the rules it was made under.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', n.nota_entrada, i.id_parametro_imp_ent_icms, i.id_parametro_imp_ent_ipi, "
                    "i.id_parametro_imp_ent_piscofins), E'\\n' ORDER BY n.nota_entrada) FROM kaldo_mat.item_entrada i JOIN "
                    "kaldo_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.codigo_empresa = 9101"),
              QStringLiteral("3101|9150|9150|9150\n3102|9150|9150|9150"));
    // Each item has one distribution row carrying the whole freight: the account number stands in
    // codigo_empenho, next to the cost object from the parameters.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', n.nota_entrada, o.codigo_material, o.codigo_empenho, "
                    "o.codigo_objeto_custo, o.valor), E'\\n' ORDER BY n.nota_entrada) FROM "
                    "kaldo_mat.objeto_custo_item_entrada o JOIN kaldo_mat.nota_entrada n USING (sequencial_nota_entrada) "
                    "WHERE n.codigo_empresa = 9101"),
              QStringLiteral("3101|91500|91501|9150|1250.4\n3102|91500|91501|9150|2300"));
    // One title per note, numbered after it with "-1". It is dated on the day of entry and falls
    // due on 10/12 and 11/12/2026, the same days the two CT-e were issued.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', t.numero_titulo, t.codigo_fornecedor, to_char(t.data_emissao, "
                    "'DD/MM/YYYY'), to_char(t.data_vencimento, 'DD/MM/YYYY'), t.valor, t.origem, n.nota_entrada), E'\\n' "
                    "ORDER BY t.numero_titulo) FROM kaldo_fin.titulo_pagar t JOIN kaldo_mat.nota_entrada n USING "
                    "(sequencial_nota_entrada) WHERE t.codigo_empresa = 9101"),
              QStringLiteral("3101-1|9150|%1|10/12/2026|1250.4|M|3101\n3102-1|9150|%1|11/12/2026|2300|M|3102").arg(hoje));
    // The received-document rows: the outgoing note's total, the company's own CNPJ and name.
    EXPECT_QSTR(Valor("SELECT string_agg(concat_ws('|', chave, to_char(dhemi, 'DD/MM/YYYY'), tipo_consulta, serie, nnf, "
                    "situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, "
                    "xml_exportado, arquivo_xml_invalido, chave_importadamanual, webservice_retorno, "
                    "data_hora_criacao IS NOT NULL), E'\\n' ORDER BY chave) FROM kaldo_fis.mde_consultaretorno WHERE "
                    "codigo_empresa = 9101"),
              QStringLiteral("%1|10/12/2026|CTE|2|3101|A|15000|91123456000191|Frigorífico Noventa e Um Ltda|S|S|S|N|N|"
                             "Inserção Multi Cte|t\n"
                             "%2|11/12/2026|CTE|2|3102|A|15000|91123456000191|Frigorífico Noventa e Um Ltda|S|S|S|N|N|"
                             "Inserção Multi Cte|t")
                  .arg(QString::fromLatin1(kChave300), QString::fromLatin1(kChave400)));
    // A second resolve finds both keys and enters nothing again, silently.
    const int linhas = form->RichProgresso->Lines()->Count();
    // No detail screen is queued for this call, as none should open. The log keeps growing, so the
    // lines from the count taken above onwards are the ones this second resolve wrote.
    Resolve();
    // One comma in the joined list means two notes, the same as before.
    EXPECT_EQ(Notas().count(QLatin1Char(',')), 1);
    QStringList depois;
    for (int i = linhas; i < form->RichProgresso->Lines()->Count(); ++i) depois << form->RichProgresso->Lines()->Strings(i);
    EXPECT_FALSE(depois.contains(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada.")));
    // The flag is global to the program. Left raised after the stage, it would make screens opened
    // later by hand behave as if nobody were there to answer them.
    EXPECT_FALSE(kaldo::ImportacaoAutomatica);
}

// Nothing is queued for a message box or a detail screen: the refusal has to be dealt with by the
// import itself. The same failure hits both CT-e, which also shows that the first does not end the
// stage.
TEST_F(Entrada, AClosingRefusalIsAnsweredUnseenTheNoteStaysOpenWithItsXmlAndTheOrderRecordsIt) {
    // Without the model of the document the note's save refuses it: unattended, nobody sees the refusal.
    Run("DELETE FROM kaldo_fis.modelo_documento_efd WHERE id_modelo_documento_efd = 9157");
    PoeCTes();
    Resolve();
    const QString texto = QStringLiteral("Erro ao importar nota %1 - Multi CTe importado com inconsistências");
    EXPECT_QSTR(Erros(), QStringLiteral("91001:") + texto.arg(3101) + QStringLiteral(" | 91002:") + texto.arg(3102));
    EXPECT_EQ(Linhas(clRed).filter(kVermelho).size(), 2);
    // Situation A is a note still open, against F in the successful test. The note and its XML
    // survive the refusal, so someone can close it by hand later.
    EXPECT_QSTR(Valor("SELECT string_agg(concat(nota_entrada, ':', situacao, ':', arquivo_xml LIKE '<?xml%'), ',' ORDER BY "
                    "nota_entrada) FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9101"),
              QStringLiteral("3101:A:t,3102:A:t"));
    // Both keys are listed although neither note was closed. A listed key is skipped by the next
    // resolve, so the open notes are not entered twice.
    EXPECT_QSTR(Chaves(), QStringLiteral("%1,%2").arg(QString::fromLatin1(kChave300), QString::fromLatin1(kChave400)));
    EXPECT_FALSE(kaldo::ImportacaoAutomatica);
}

TEST_F(Entrada, AKeyAlreadyInTheListIsSkippedWithoutAWord) {
    PoeCTes();
    // The row has a key and a company and nothing else, so the skip depends on those two alone and
    // not on a note being present.
    Run(QStringLiteral("INSERT INTO kaldo_fis.mde_consultaretorno (chave, codigo_empresa) VALUES ('%1', 9101)")
            .arg(QString::fromLatin1(kChave300)));
    FechaDetalhe();
    Resolve();
    EXPECT_QSTR(Notas(), QStringLiteral("3102/%1").arg(QString::fromLatin1(kChave400)));
    // The opening line of an import is written once, for 3102. The skipped CT-e leaves neither a
    // log line nor an error on its order.
    EXPECT_EQ(Linhas(clBlack).filter(QStringLiteral("Iniciando importação")).size(), 1);
    EXPECT_QSTR(Erros(), QStringLiteral("91001: | 91002:"));
}

namespace {

// One way of breaking the configuration, with the text it must produce. The mending statement need
// not undo the breaking one: the missing cost object is cured by making the account stop asking
// for one.
struct Check {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as googletest demands.
    const char* nome;
    const char* sql;        // what breaks the configuration
    const char* conserto;   // what mends it for the next resolve
    QString mensagem;
};

const QString kVerifique = QStringLiteral("Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> ");

// The fixture sets up the full, valid configuration again for each case, so a case has to break
// just one thing and cannot disturb the next.
class Checks : public Entrada, public ::testing::WithParamInterface<Check> {};

} // namespace

// These failures concern the configuration and not one CT-e, so the stage ends at the first. That
// is why order 91002 has no text and the second key is not listed after the first resolve, even
// though its CT-e was ready.
TEST_P(Checks, AFailedCheckKeepsTheKeyWritesItsTextAndStopsTheStageTheNextResolveTakesTheNextCTe) {
    const Check& c = GetParam();
    Executa(c.sql);
    PoeCTes();
    Resolve();
    EXPECT_QSTR(Erros(), QStringLiteral("91001:") + c.mensagem + QStringLiteral(" | 91002:"));
    EXPECT_QSTR(Chaves(), QString::fromLatin1(kChave300));
    EXPECT_QSTR(Notas(), QString());
    EXPECT_TRUE(Linhas(clGreen).filter(kVerde).isEmpty());
    // Mended: the first CT-e stays out (its key is listed), the second is entered.
    Executa(c.conserto);
    // Queued here and not earlier, because the first resolve opens no screen.
    FechaDetalhe();
    Resolve();
    EXPECT_QSTR(Notas(), QStringLiteral("3102/%1").arg(QString::fromLatin1(kChave400)));
    // Skipping the first CT-e does not clear its order: the old text stays even after the
    // configuration was mended.
    EXPECT_QSTR(Erros(), QStringLiteral("91001:") + c.mensagem + QStringLiteral(" | 91002:"));
}

// In the date case the rules start on 11/12/2026: the first CT-e, issued on 10/12 at 09:30, is one
// day too early and stops the stage. The second, of 11/12 at 16:05, would pass, and does so on the
// next resolve with the start back at 01/12.
INSTANTIATE_TEST_SUITE_P(
    Entrada, Checks,
    ::testing::Values(
        Check{"ImpostoAutomaticoDesligado", "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL",
              "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2026-12-01'",
              QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte")},
        Check{"EmitidoAntesDaAtivacao", "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2026-12-11'",
              "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2026-12-01'",
              QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático")},
        Check{"SemCategoria", "UPDATE kaldo_ven.parametros SET multicte_categoria = NULL WHERE codigo_empresa = 9101",
              "UPDATE kaldo_ven.parametros SET multicte_categoria = 9150 WHERE codigo_empresa = 9101",
              QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r") + kVerifique +
                  QStringLiteral("\"Categoria CTe\".")},
        // Without an account the parameters' join finds no row: every value reads 0.
        Check{"SemContaContabil",
              "UPDATE kaldo_ven.parametros SET multicte_conta_contabil = 0 WHERE codigo_empresa = 9101",
              "UPDATE kaldo_ven.parametros SET multicte_conta_contabil = 91501 WHERE codigo_empresa = 9101",
              QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r") + kVerifique +
                  QStringLiteral("\"Categoria CTe\".")},
        Check{"SemObjetoDeCusto", "UPDATE kaldo_ven.parametros SET multicte_objeto_custo = 0 WHERE codigo_empresa = 9101",
              "UPDATE kaldo_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9150",
              QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r") + kVerifique +
                  QStringLiteral("Distribuição Financeira -> \"Objeto de Custo\".")}),
    [](const ::testing::TestParamInfo<Check>& i) { return std::string(i.param.nome); });

// The counterpart of the missing cost object case: the same zero in the parameters is accepted
// once the account has no cost centres.
TEST_F(Entrada, AnAccountWithoutCostCentresNeedsNoCostObjectAndItsRowHasNone) {
    Run("UPDATE kaldo_ven.parametros SET multicte_objeto_custo = 0 WHERE codigo_empresa = 9101");
    Run("UPDATE kaldo_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9150");
    PoeCTes();
    FechaDetalhe(2);
    Resolve();
    // COALESCE spells out the null, which concat would otherwise show as nothing. The zero from
    // the parameters must be stored as null and not as a cost object numbered 0. Both rows read
    // alike, so they need no ordering.
    EXPECT_QSTR(Valor("SELECT string_agg(concat(o.codigo_empenho, ':', COALESCE(o.codigo_objeto_custo::text, 'null')), ',') "
                    "FROM kaldo_mat.objeto_custo_item_entrada o JOIN kaldo_mat.nota_entrada n USING "
                    "(sequencial_nota_entrada) WHERE n.codigo_empresa = 9101"),
              QStringLiteral("91501:null,91501:null"));
}

namespace {

// Describes one CT-e that must fail. The defaults of the replacement fields repeat the fixture's
// own text, so a case that leaves them alone changes nothing. The fields are filled by position:
// to reach a later one, a case has to write out the earlier defaults again.
struct Falha {
    const char* nome;
    const char* xml;   // the first CT-e's text: a fixture name, "" for a null CTE_XML, or the text itself
    // "<chave>" is replaced by the key of the CT-e in use, and "*" stands for a stretch of text
    // that is not compared.
    QString mensagem;
    const char* cnpj = "<CNPJ>91987654000110</CNPJ>";   // the issuer written in place of the carrier
    const char* cfop = "<CFOP>5353</CFOP>";
    const char* fatura = "<vOrig>1250.40</vOrig>";   // the invoice's original value
    const char* de = "";   // any other text of the fixture, written as `para`
    const char* para = "";
    // Run as a single statement, without the splitting that Executa does.
    const char* antes = "";   // a statement run before the resolve
    // Ends with a comma, since it is put straight in front of the second CT-e's entry in the list
    // of notes. Number 999 sorts before 3102, so it belongs at the front.
    const char* notaAntes = "";   // the number/key of a note that statement left in the company
};

class Falhas : public Entrada, public ::testing::WithParamInterface<Falha> {};

} // namespace

// Unlike a failed configuration check, these failures belong to one CT-e. The stage records the
// error and goes on, so the valid second CT-e must come through with its note, title and item.
TEST_P(Falhas, TheTextGoesToTheOrderTheLineIsRedOnlyTheKeyIsWrittenAndTheNextCTeIsEntered) {
    const Falha& f = GetParam();
    // The ending decides: "cte_300.xml" is read from the fixtures, while "<cteProc><CTe>" is used
    // as the XML itself.
    QString xml = QByteArray(f.xml).endsWith(".xml") ? Fixture(f.xml) : QString::fromUtf8(f.xml);
    xml.replace(QLatin1String("<CNPJ>91987654000110</CNPJ>"), QString::fromUtf8(f.cnpj));
    xml.replace(QLatin1String("<CFOP>5353</CFOP>"), QString::fromUtf8(f.cfop));
    xml.replace(QLatin1String("<vOrig>1250.40</vOrig>"), QString::fromUtf8(f.fatura));
    if (*f.de) {
        // Without this check, a fixture that no longer holds the text would pass through unchanged
        // and the case would no longer test what it is named for.
        ASSERT_TRUE(xml.contains(QString::fromUtf8(f.de))) << f.de;
        xml.replace(QString::fromUtf8(f.de), QString::fromUtf8(f.para));
    }
    // The version-2 fixture was written for a key of its own, so the document has to be placed
    // under that one. The number given to the document stays 3101.
    const bool v2 = QByteArray(f.xml) == "cte_200.xml";
    if (*f.antes) Run(QString::fromUtf8(f.antes));
    PoeCTes(xml, Fixture("cte_400.xml"), v2 ? kChave200 : kChave300);
    FechaDetalhe();
    Resolve();
    const QString chave = QString::fromLatin1(v2 ? kChave200 : kChave300);
    // "*" stands for the XML parser's own words.
    QStringList partes = f.mensagem.split(QLatin1Char('*'));
    // The key is put in after the split, into each part, because it may appear on both sides of
    // the star.
    for (QString& p : partes) p.replace(QStringLiteral("<chave>"), chave);
    const QString erros = Erros();
    // For the unreadable text the first part ends in "XML inválido: " and the last begins with " -
    // Chave de Acesso:". What lies between them is left to the parser, so start and end are
    // compared and the middle is not.
    const QString inicio = QStringLiteral("91001:") + partes.first(), fim = partes.last() + QStringLiteral(" | 91002:");
    if (partes.size() == 1) {
        EXPECT_QSTR(erros, inicio + QStringLiteral(" | 91002:"));
    } else {
        EXPECT_TRUE(erros.startsWith(inicio) && erros.endsWith(fim)) << erros.toStdString();
    }
    EXPECT_EQ(Linhas(clRed).filter(kVermelho).size(), 1);
    EXPECT_EQ(Linhas(clGreen).filter(kVerde).size(), 1);
    EXPECT_QSTR(Notas(), QString::fromLatin1(f.notaAntes) + QStringLiteral("3102/%1").arg(QString::fromLatin1(kChave400)));
    // The one title and the one item belong to 3102. This shows that a failure inside the save,
    // such as titles that do not match, leaves no part of the first note behind.
    EXPECT_QSTR(Valor("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE codigo_empresa = 9101"), QStringLiteral("1"));
    EXPECT_QSTR(Valor("SELECT count(*) FROM kaldo_mat.item_entrada i JOIN kaldo_mat.nota_entrada n USING "
                    "(sequencial_nota_entrada) WHERE n.codigo_empresa = 9101"),
              QStringLiteral("1"));
    // Tests for presence and not for the whole list, as the second CT-e's key is listed too.
    EXPECT_TRUE(Chaves().contains(chave));
    EXPECT_FALSE(kaldo::ImportacaoAutomatica);
}

// The cases run from a CT-e without any text to one that fails while being saved. In the last, the
// invoice says 1200.00 while the freight is 1250.40, so the titles fall 50.40 short of the items.
INSTANTIATE_TEST_SUITE_P(
    Entrada, Falhas,
    ::testing::Values(
        Falha{"XmlNulo", "", QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: <chave> não encontrada!")},
        // The received-document check reads the text before a mapping screen does.
        Falha{"TextoIlegivel", "<cteProc><CTe>",
              QStringLiteral("Erro ao importar XML: O XML da chave de acesso <chave> não pode ser importado: XML inválido: * - "
                             "Chave de Acesso: <chave>")},
        Falha{"NaoEUmCTe", "<nfeProc versao=\"3.00\"><NFe/></nfeProc>",
              QStringLiteral("Erro ao importar XML: O XML da chave de acesso <chave> não pode ser importado: o elemento raiz é "
                             "\"nfeProc\" do namespace \"\"; é esperado \"cteProc\" do namespace "
                             "\"http://www.portalfiscal.inf.br/cte\". - Chave de Acesso: <chave>")},
        Falha{"ProtocoloNaoAutorizado", "cte_300.xml",
              QStringLiteral("Erro ao importar XML: O XML da chave de acesso <chave> não pode ser importado: o protocolo não é "
                             "de uso autorizado (situação \"110\"). - Chave de Acesso: <chave>"),
              "<CNPJ>91987654000110</CNPJ>", "<CFOP>5353</CFOP>", "<vOrig>1250.40</vOrig>", "<cStat>100</cStat>",
              "<cStat>110</cStat>"},
        Falha{"SemProtocolo", "cte_300.xml",
              QStringLiteral("Erro ao importar XML: O XML da chave de acesso <chave> não pode ser importado: não contém o "
                             "protocolo de autorização (protCTe). - Chave de Acesso: <chave>"),
              "<CNPJ>91987654000110</CNPJ>", "<CFOP>5353</CFOP>", "<vOrig>1250.40</vOrig>",
              "<protCTe versao=\"3.00\"><infProt><chCTe>51261291987654000110570020000031010000031010</chCTe><cStat>100</cStat>"
              "</infProt></protCTe>",
              ""},
        // A version-2 text the received-document check passes but the version-2 screen does not read as a CT-e:
        // its first CTe element is of another namespace.
        Falha{"V2QueATelaNaoLe", "cte_200.xml",
              QStringLiteral("Erro ao importar XML: O XML informado não é um CT-e processado (cteProc). - Chave de Acesso: "
                             "<chave>"),
              "<CNPJ>91987654000110</CNPJ>", "<CFOP>5353</CFOP>", "<vOrig>1250.40</vOrig>", "<CTe xmlns=",
              "<o:CTe xmlns:o=\"urn:outro\"/><CTe xmlns="},
        Falha{"FornecedorDesconhecido", "cte_300.xml", QStringLiteral("Entidade não cadastrada"), "<CNPJ>91000000000100</CNPJ>"},
        // A refusal inside the save's transaction: nothing of the note stays. (The CFOP comes from the
        // automatic ICMS rule, so an unmapped CFOP of the XML no longer refuses.)
        // The transported NF-e's own entry is still open: refused before the save, in the row, not in a box.
        Falha{"NotaReferenciadaAberta", "cte_300.xml",
              QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" "
                             "não está \"FECHADA\"!\rChave de acesso: 51261291123456000191550010000009991000009995\r"
                             "É necessário fechar essa nota primeiro."),
              "<CNPJ>91987654000110</CNPJ>", "<CFOP>5353</CFOP>", "<vOrig>1250.40</vOrig>", "<infCarga>",
              "<infDoc><infNFe><chave>51261291123456000191550010000009991000009995</chave></infNFe></infDoc><infCarga>",
              "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
              "chave_acesso_nfe, situacao) VALUES (91599, 9101, 999, '51261291123456000191550010000009991000009995', 'A')",
              "999/51261291123456000191550010000009991000009995,"},
        Falha{"TitulosNaoConferem", "cte_300.xml",
              QStringLiteral("Erro ao importar nota 3101 - Valor dos Títulos não confere com os itens da nota."),
              "<CNPJ>91987654000110</CNPJ>", "<CFOP>5353</CFOP>", "<vOrig>1200.00</vOrig>"}),
    [](const ::testing::TestParamInfo<Falha>& i) { return std::string(i.param.nome); });

// A CT-e before 3.00 goes through the version-2 mapping screen, whose boxes are shown.
TEST_F(Entrada, ACTeOfVersion200IsEnteredThroughTheVersion2Screen) {
    // The fixture's key with its right check digit: the list checks it when the note's cost is refreshed.
    const char* const chave = "51261291987654000110570020000031030000031030";
    // With the freight's cities, which the note's close asks for.
    QString xml = Fixture("cte_200.xml").replace(QString::fromLatin1(kChave200), QString::fromLatin1(chave));
    // The codes are those of the two cities the fixture registers, 5108402 as city 9102 and
    // 5002704 as 9103, so the close can find them.
    xml.replace(QLatin1String("</dhEmi>"), QLatin1String("</dhEmi><cMunIni>5108402</cMunIni><cMunFim>5002704</cMunFim>"));
    // The same key that was written into the XML above; the document and its text have to agree.
    PoeCTes(xml, Fixture("cte_400.xml"), chave);
    // The expectations are queued in the order things happen: this box, the detail of 3103, then
    // the detail of 3102.
    ui.ExpectMessageBox(QStringLiteral("Documento 3103 - Dados Importados com sucesso."), QString::fromUtf8("Informação"));
    // Then the detail opens on the new note for editing; left as it is.
    QString aberta;
    // Written out here in place of FechaDetalhe to keep this note's number apart from the other's
    // and to take a picture while the screen is open. The captured locals outlive the call, as
    // Resolve returns after the screen has closed.
    ui.ExpectModal<kaldo::TF_Nota_Entrada_Detalhe_Novo>([&](kaldo::TF_Nota_Entrada_Detalhe_Novo& d) {
        aberta = kaldo::F_Nota_Entrada_Novo->Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString();
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        // The picture is taken when the environment names a folder for it; an ordinary run writes
        // no file.
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // Normal state and a fixed size keep the picture's dimensions from depending on how
            // the screen happened to open.
            d.SetWindowState(vcl::wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/xml_v2_importado.png")));
        }
        if (kaldo::F_Nota_Entrada_Novo->Q_Nota_Entrada->State() != vcl::dsBrowse) kaldo::F_Nota_Entrada_Novo->Q_Nota_Entrada->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    FechaDetalhe();
    Resolve();
    EXPECT_QSTR(aberta, QStringLiteral("3103"));
    EXPECT_EQ(abertas, QStringList({QStringLiteral("3102")}));
    EXPECT_QSTR(Erros(), QStringLiteral("91001: | 91002:"));
    // 3103 was entered first but is listed second, because the list is ordered by number.
    EXPECT_QSTR(Notas(), QStringLiteral("3102/%1,3103/%2").arg(QString::fromLatin1(kChave400), QString::fromLatin1(chave)));
}

namespace {

// Makes by hand the request for the list's import, with the values the fixture has set up:
// category 9150, account number 91501 and cost object 9150. The protocol and the table together
// pick the row on which an error is written. TemXml is kept apart from Xml, so a test can say
// there is no XML without emptying the text.
kaldo::TImportacaoMultiCTe Cte300(double protocolo, kaldo::TTabelaMultiCTe tabela) {
    kaldo::TImportacaoMultiCTe c;
    c.Empresa = 9101;
    c.Chave = QString::fromLatin1(kChave300);
    c.Xml = Fixture("cte_300.xml");
    c.TemXml = true;
    c.DataEmissao = vcl::EncodeDate(2026, 12, 10) + vcl::EncodeTime(9, 30, 0, 0);
    c.DataEntrada = vcl::EncodeDate(2026, 12, 10);
    c.Categoria = 9150;
    c.Conta = 91501;
    c.ObjetoCusto = 9150;
    c.Protocolo = protocolo;
    c.Tabela = tabela;
    return c;
}

} // namespace

// The import puts its own exception handler in place while it works. This test goes through four
// ways out, a success, a missing XML, a refusal in the save and a stop in the version-2 screen,
// and checks after each that the earlier handler is back.
TEST_F(Entrada, TheHandlerInForceBeforeIsBackAfterEveryPathAndTheAutomaticFlagIsLowered) {
    int chamadas = 0;
    // Put back on every way out of the test: a handler left behind would count into this dead frame.
    vcl::TExceptionHandlerGuard propria([&](TObject*, Exception&) { ++chamadas; });
    // Calls the handler now in force and expects this test's counter to rise by exactly one. A
    // handler left by the import would write an error on an order and leave the counter as it was.
    auto confere = [&](const char* caminho) {
        // Calling an empty handler would throw, so its presence is asserted first. The ASSERT
        // leaves the lambda, not the test.
        ASSERT_TRUE(bool(Application->OnException)) << caminho;
        Exception e(QStringLiteral("x"));
        const int antes = chamadas;
        Application->OnException(nullptr, e);
        EXPECT_EQ(chamadas, antes + 1) << caminho;
        EXPECT_FALSE(kaldo::ImportacaoAutomatica) << caminho;
    };
    kaldo::TF_Nota_Entrada_Novo lista(nullptr);
    lista.AfterConstruction();
    lista.codEmpresa = 9101;
    // The list is built without being shown, so its show event is called by hand. The company has
    // to be set before it, because that is where the company's Multi CT-e parameters are read.
    lista.FormShow(&lista);
    kaldo::TImportacaoMultiCTe c = Cte300(5001, kaldo::TTabelaMultiCTe::Item);
    FechaDetalhe();
    EXPECT_TRUE(lista.ImportaMultiCTe(c));
    confere("nota importada");
    c.TemXml = false;
    // A missing XML is an expected outcome, reported by the return value and not by an exception.
    EXPECT_FALSE(lista.ImportaMultiCTe(c));
    confere("sem XML");
    // An exception inside the save (titles short of the note), then one of the version-2 screen, whose box is shown.
    c = Cte300(5002, kaldo::TTabelaMultiCTe::Item);
    // The first key already belongs to the note entered above, so this attempt goes under the
    // second one, with the first CT-e's text.
    c.Chave = QString::fromLatin1(kChave400);
    c.Xml.replace(QLatin1String("<vOrig>1250.40</vOrig>"), QLatin1String("<vOrig>1200.00</vOrig>"));
    EXPECT_THROW(lista.ImportaMultiCTe(c), Exception);
    confere("recusa dentro da gravação");
    c.Xml = Fixture("cte_200.xml");
    // Without its ICMS rule the version-2 screen shows its box and stops.
    Run("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 9150");
    // Read while the box is on screen. It shows that the version-2 screen speaks up even though
    // the unattended flag is raised at that moment.
    bool automaticaNaTela = false;
    ui.ExpectMessage(mtWarning, QString::fromUtf8("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r "
                                                  "Produto: 91500 - FRETE\r Categoria: 9150 - Frete sobre vendas\r UF Origem: MT\r UF "
                                                  "Destino: MT\r Natureza: 0\r Enquadramento: Nulo\r Data Entrada: 10/12/2026"))
        .Then([&] { automaticaNaTela = kaldo::ImportacaoAutomatica; });
    // A silent stop of the version-2 screen would end the whole stage unlogged: it must come out as an error.
    QString falha = QStringLiteral("no error");
    // EAbort is itself an Exception, so it has to be caught first; the general branch would
    // otherwise take it and hide the difference this test is about.
    try {
        lista.ImportaMultiCTe(c);
    } catch (const EAbort&) {
        falha = QStringLiteral("silent abort");
    } catch (const Exception& e) {
        falha = e.Message();
    }
    // The words are those of an abort, but the type must be an ordinary exception, so that the
    // caller logs it and goes on.
    EXPECT_QSTR(falha, QStringLiteral("Operation aborted"));
    EXPECT_TRUE(automaticaNaTela);
    confere("versão 2");
    // Just the first import left a note; the refused save and the stopped version-2 screen left
    // none.
    EXPECT_QSTR(Notas(), QStringLiteral("3101/%1").arg(QString::fromLatin1(kChave300)));
}

// The Multi CT-e tab stores what its import raises; a related note still open is raised as its text, never a box.
TEST_F(Entrada, TheListsImportRaisesARelatedNoteStillOpenAsItsTextWithoutABox) {
    const char* const nfe = "51261291123456000191550010000009991000009995";
    Run(QStringLiteral("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                       "chave_acesso_nfe, situacao) VALUES (91599, 9101, 999, '%1', 'A')")
            .arg(QString::fromLatin1(nfe)));
    kaldo::TF_Nota_Entrada_Novo lista(nullptr);
    lista.AfterConstruction();
    lista.codEmpresa = 9101;
    lista.FormShow(&lista);
    kaldo::TImportacaoMultiCTe c = Cte300(5001, kaldo::TTabelaMultiCTe::Item);
    // The transported document's key is placed in front of the cargo block, which makes the open
    // note 999 a related note of this CT-e.
    c.Xml.replace(QLatin1String("<infCarga>"), QStringLiteral("<infDoc><infNFe><chave>%1</chave></infNFe></infDoc><infCarga>")
                                                   .arg(QString::fromLatin1(nfe)));
    QString falha = QStringLiteral("no error");
    try {
        lista.ImportaMultiCTe(c);
    } catch (const EAbort&) {
        falha = QStringLiteral("silent abort");
    } catch (const Exception& e) {
        falha = e.Message();
    }
    EXPECT_QSTR(falha, QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
                                      "Referenciados\" não está \"FECHADA\"!\rChave de acesso: %1\rÉ necessário fechar essa "
                                      "nota primeiro.")
                           .arg(QString::fromLatin1(nfe)));
    // The refusal comes before anything is saved, so the open note is still alone in the company.
    EXPECT_QSTR(Notas(), QStringLiteral("999/%1").arg(QString::fromLatin1(nfe)));
    EXPECT_FALSE(kaldo::ImportacaoAutomatica);
}

// A complementary CT-e has its own table, category and entry date. The test follows these from the
// request to the stored note and then checks where errors are written.
TEST_F(Entrada, TheListsImportOfAComplementaryCTeTakesItsDateAndCategoryAndWritesUnderTheProtocolPassed) {
    Run(QStringLiteral("INSERT INTO kaldo_ven.multicte_complementar (id_multicte_complementar, protocolo_integracao, "
                       "cte_chave_acesso) VALUES (9150, 9150, '%1'), (9151, 9151, 'CHAVE9151')")
            .arg(QString::fromLatin1(kChave300)));
    // A branch reads its head company's parameters.
    Run("INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9101, 9159)");
    kaldo::TF_Nota_Entrada_Novo filial(nullptr);
    filial.AfterConstruction();
    filial.codEmpresa = 9159;
    filial.FormShow(&filial);
    // Removed as soon as the list has read its parameters, because the fixture's clean-up does not
    // cover this table.
    Run("DELETE FROM kaldo_fis.filial WHERE codigo_empresa_filial = 9159");
    // Company 9159 is given no parameters in this test, so the 9150 can come just from its head
    // company, 9101.
    EXPECT_EQ(filial.id_categoria_MultiCTe, 9150);

    kaldo::TF_Nota_Entrada_Novo lista(nullptr);
    lista.AfterConstruction();
    lista.codEmpresa = 9101;
    lista.FormShow(&lista);
    kaldo::TImportacaoMultiCTe c = Cte300(9150, kaldo::TTabelaMultiCTe::Complementar);
    c.Categoria = lista.Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_COMP_CATEGORIA"))->AsFloat();
    // The issue date carries the time 09:30, yet the entry date is expected at 00:00: the time of
    // day does not reach the note.
    c.DataEntrada = c.DataEmissao;
    FechaDetalhe();
    ASSERT_TRUE(lista.ImportaMultiCTe(c));
    // Material 91501, nature 1352 and situation 70 are all values of category 9151. Under the
    // ordinary category the same XML would have given 91500, 1353 and 50.
    EXPECT_QSTR(Valor("SELECT concat_ws('|', to_char(n.data_entrada, 'DD/MM/YYYY HH24:MI'), "
                    "n.sequencial_categoria_entrada, i.codigo_material, i.codigo_natureza_operacao, "
                    "i.situacao_tributaria_pis) FROM kaldo_mat.nota_entrada n JOIN kaldo_mat.item_entrada i USING "
                    "(sequencial_nota_entrada) WHERE n.codigo_empresa = 9101"),
              QStringLiteral("10/12/2026 00:00|9151|91501|1352|70"));
    c = Cte300(9151, kaldo::TTabelaMultiCTe::Complementar);
    c.Chave = QStringLiteral("CHAVE9151");
    c.TemXml = false;
    // Writes its text on row 9151, but does not become the import the handler works for. The
    // exception notified next therefore lands on row 9150, the one import that had actually
    // started.
    EXPECT_FALSE(lista.ImportaMultiCTe(c));
    Exception e(QStringLiteral("Conta contábil inexistente"));
    // The handler of the last import writes on that import's row.
    lista.NotificarErroMultiCTE(nullptr, e);
    EXPECT_QSTR(Valor("SELECT string_agg(concat(protocolo_integracao, ':', cte_log_erros), ' | ' ORDER BY "
                    "protocolo_integracao) FROM kaldo_ven.multicte_complementar WHERE protocolo_integracao IN (9150, 9151)"),
              QStringLiteral("9150:Conta contábil inexistente | 9151:Erro ao importar XML do CTe: Chave de Acesso: "
                             "CHAVE9151 não encontrada!"));
    // The requests named the complementary table, so the load's own orders must stay without any
    // text.
    EXPECT_QSTR(Erros(), QStringLiteral("91001: | 91002:"));
}

TEST_F(Entrada, PictureOfTheLogAfterAnEntryWithOneInconsistency) {
    QString xml = Fixture("cte_300.xml");
    xml.replace(QLatin1String("<vOrig>1250.40</vOrig>"), QLatin1String("<vOrig>1200.00</vOrig>"));
    // Emptied so that the picture shows this entry's lines and not those of the sending done in
    // the set-up.
    form->RichProgresso->Lines()->Clear();
    // With titles of 1200.00 against a freight of 1250.40 the first CT-e fails in the save, while
    // the second is entered and opens the one detail screen queued below.
    PoeCTes(xml);
    FechaDetalhe();
    Resolve();
    EXPECT_EQ(Linhas(clRed).filter(kVermelho).size(), 1) << Erros().toStdString();
    EXPECT_EQ(Linhas(clGreen).filter(kVerde).size(), 1);
    // The log at its end, where the entry's lines are.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(form->RichProgresso->Widget()))
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // The outcome was already checked above, so without a folder the test ends here as passed and
    // no picture is taken.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/multicte_entrada.png")));
}
