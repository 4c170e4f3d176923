// "&Importar" of the version-2 mapping screen: its refusals, the note with its
// items, titles and memories, the transaction and the hand-over afterwards.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace kaldo;

namespace {

// The texts here carry Portuguese accents, so a literal goes through fromUtf8 explicitly before it
// is compared with a message or a database value.
QString Q(const char* s) { return QString::fromUtf8(s); }

// The save wraps what is raised once it has begun: this heading, two carriage returns, then the
// inner exception's own text. "Operation aborted" is the inner text of a refusal that has already
// shown its dialog. The case with the cleared due date has the same heading with a conversion
// error behind it.
const char* const kAbortada = "Importação não realizada!\r\rOperation aborted";

// Fixture around one company, 175, whose rows all use keys of their own range. A test calls Pronta
// for the header, Linha for each mapping line and Titulo for each title, then presses the button
// through Salva or Falha and reads the tables back as text through Nota, Itens or Valor.
class GravacaoV2 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> {
protected:
    // Limpa runs first so that rows left by an interrupted run do not collide with these keys.
    // After that, parents go in before the rows that name them: entity before supplier and client,
    // material before stock.
    void InsertRows() override {
        Limpa();
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 175}, {"uf", "MT"}, {"razao_social", "Kaldo Sementes"}});
        Insert(Q("kaldo_mat.parametro_materiais"), {{"codigo_empresa", 175}, {"sequencial_especie_default", 1}});
        // The three entities have one role each: 17501 is the active supplier used by default,
        // 17502 is inactive and must be refused, and 17503 stands behind the only client.
        for (const auto& [id, ativa] : {std::pair{17501, 1}, {17502, 0}, {17503, 1}})
            Insert(Q("kaldo_ven.entidade"), {{"id_entidade", id}, {"nome", QStringLiteral("Entidade %1").arg(id)}, {"ativa", ativa}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17501}, {"id_entidade", 17501}, {"razao_social", "Agro Norte"}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17502}, {"id_entidade", 17502}, {"razao_social", "Inativa"}});
        Insert(Q("kaldo_fin.cliente"), {{"codigo_cliente", 17503}, {"id_entidade", 17503}, {"razao_social", "Cliente"}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"), {{"sequencial_categoria_entrada", 17501}, {"descricao", "Compras"}});
        // The flag on this category makes the save demand a client instead of a supplier. The flag
        // on the next one, 17503, lets lines through that have no quantity.
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 17502}, {"descricao", "Devoluções"}, {"devolucao", 1}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 17503}, {"descricao", "Complementos"}, {"nota_complemento", 1}});
        // Limpa does not delete units of measure, so from the second run on these rows may already
        // exist; without the conflict clause the insert would then fail.
        Run(Q("insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('KG', 'Quilo'), "
              "('CX', 'Caixa') on conflict do nothing"));
        for (int m : {175001, 175002})
            Insert(Q("kaldo_mat.material"), {{"codigo_material", m}, {"nome", QStringLiteral("Material %1").arg(m)},
                                             {"codigo_unidade_medida", "KG"}});
        // Store-room 17501 is the only one either material has stock in. Tests use 0 or 17599 to
        // make the item step refuse a line after the earlier checks have passed.
        for (int m : {175001, 175002}) Insert(Q("kaldo_mat.estoque"), {{"codigo_material", m}, {"codigo_almoxarifado", 17501}});
        Insert(Q("kaldo_mat.natureza_operacao"), {{"codigo_natureza_operacao", 1556}, {"tipo_natureza", "DE"}, {"operacao", "E"},
                                                  {"nome", "Uso e consumo"}});
        // The CFOP gets two credit types, with 3 inserted before 2. The written item is expected
        // to carry 2, so the result cannot come from simply taking the row that was inserted
        // first.
        Insert(Q("kaldo_fis.tipo_credito_cfop"), {{"codigo_natureza_operacao", 1556}, {"codigo_tipo_credito", 3}});
        Insert(Q("kaldo_fis.tipo_credito_cfop"), {{"codigo_natureza_operacao", 1556}, {"codigo_tipo_credito", 2}});
        // 75x taxed, 76x not; ICMS 751 with tax substitution, PIS/COFINS 77 taxed at rate zero. The IPI
        // situations keep the table's two digits: 00 taxed, 03 not.
        for (const auto& [c, tipo, st] : {std::tuple{"750", 1, 0}, {"751", 1, 1}, {"760", 2, 0}})
            Insert(Q("kaldo_fis.situacao_tributaria"), {{"codigo_situacao_tributaria", c}, {"descricao", c},
                                                        {"codigo_tipo_tributacao", tipo}, {"substituicao_tributaria", st}});
        for (const auto& [c, tipo] : {std::pair{"00", 1}, {"03", 2}})
            Insert(Q("kaldo_fis.situacao_tributaria_ipi"), {{"codigo_situacao_ipi", c}, {"descricao", c}, {"operacao", "E"},
                                                            {"codigo_tipo_tributacao", tipo}});
        for (const auto& [c, tipo, zero] : {std::tuple{"75", 1, 0}, {"76", 2, 0}, {"77", 1, 1}})
            Insert(Q("kaldo_fis.situacao_tributaria_pis_cofins"), {{"codigo_situacao_pis_cofins", c}, {"descricao", c}, {"operacao", "E"},
                                                                   {"codigo_tipo_tributacao", tipo}, {"tributado_aliquota_zero", zero}});
    }
    // The hand-over object is shared by the whole process and its callbacks capture locals of the
    // test by reference. It is reset here so that no later save calls into variables that no
    // longer exist. The rows go before the base class tears down.
    void TearDown() override {
        EntregaNotaImportada() = TEntregaNotaImportada{};
        Limpa();
        ScreenTest::TearDown();
    }
    // Removes what a save writes and keeps the master data, so a test can call it between cases.
    // The deletes run from the leaves up: title costs are found through their titles, items and
    // titles through the note, so the notes themselves go last. Deleting the notes earlier would
    // leave the subselect empty and the children behind.
    void LimpaNotas() {
        const char* const notas = "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 175)";
        Run(Q("delete from kaldo_fin.custo_titulo_pagar where sequencial_titulo_pagar in (select sequencial_titulo_pagar "
              "from kaldo_fin.titulo_pagar where codigo_empresa = 175)"));
        for (const char* t : {"kaldo_mat.item_entrada", "kaldo_mat.objeto_custo_item_entrada", "kaldo_mat.nota_entrada_documentos",
                              "kaldo_fin.titulo_pagar"})
            Run(Q("delete from %1 where sequencial_nota_entrada in %2").arg(Q(t), Q(notas)));
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 175"));
        Run(Q("delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 17501"));
        Run(Q("delete from kaldo_mat.conversao_unidade where codigo_material in (175001, 175002)"));
        Run(Q("delete from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada between 17501 and 17503"));
        // The remembered translations belong to a category, not to a note, so they need their own
        // delete. If they stayed, a later case would count or read the rows of an earlier one.
        for (const char* t : {"depara_natureza_operacao", "depara_situacao_tributaria", "depara_situacao_tributaria_ipi",
                              "depara_st_pis_cofins"})
            Run(Q("delete from kaldo_mat.%1 where sequencial_categoria_entrada between 17501 and 17503").arg(Q(t)));
    }
    // Notes go first because they refer to nearly everything below. The list then runs from
    // dependants to parents: stock before material, client and supplier before entity, and the
    // company at the end.
    void Limpa() {
        LimpaNotas();
        for (const char* sql :
             {"delete from kaldo_fin.parametro_local_cobranca where codigo_empresa = 175",
              "delete from kaldo_fin.parametros where codigo_empresa = 175",
              "delete from kaldo_mat.parametro_materiais where codigo_empresa = 175",
              "delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria in ('750', '751', '760')",
              "delete from kaldo_fis.situacao_tributaria_ipi where codigo_situacao_ipi in ('00', '03')",
              "delete from kaldo_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins in ('75', '76', '77')",
              "delete from kaldo_fis.tipo_credito_cfop where codigo_natureza_operacao = 1556",
              "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 1556",
              "delete from kaldo_mat.estoque where codigo_material in (175001, 175002)",
              "delete from kaldo_mat.material where codigo_material in (175001, 175002)",
              "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada between 17501 and 17503",
              "delete from kaldo_fin.cliente where codigo_cliente = 17503",
              "delete from kaldo_mat.fornecedor where codigo_fornecedor in (17501, 17502)",
              "delete from kaldo_ven.entidade where id_entidade between 17501 and 17503",
              "delete from kaldo_fis.empresa where codigo_empresa = 175"})
            Run(Q(sql));
    }
    // What the load leaves: the header strings of an NF-e, the entity, the category.
    void Pronta(int categoria = 17501, double entidade = 17501, const char* modFrete = "1") {
        // The document type lives outside the form and survives its recreation, so each Pronta
        // sets it back to NFe. A test that wants another type must assign it after calling Pronta.
        TipoDocumentoXMLV2 = Q("NFe");
        form->CodigoEmpresa = 175;
        // The document is closed while its text is replaced and opened again to parse the new
        // text. The clear matters because the stream operator appends: some tests call Pronta
        // twice on one form, and two root elements would not parse.
        form->XMLDocument1->SetActive(false);
        form->XMLDocument1->XML().clear();
        // The freight mode is the only value in this minimal XML besides the key. Mode 1 is
        // expected in the note as F and mode 0 as C.
        form->XMLDocument1->XML() << Q("<nfeProc><NFe><infNFe Id=\"NFe51230112345678000195550010000001231000001230\">"
                                       "<transp><modFrete>%1</modFrete></transp></infNFe></NFe></nfeProc>")
                                         .arg(Q(modFrete));
        form->XMLDocument1->SetActive(true);
        form->NumeroNota = Q("123");
        form->Serie = Q("1");
        form->Especie = Q("55");
        form->ChaveAcessoNFe = Q("NFe51230112345678000195550010000001231000001230");
        // Amounts are header strings with a decimal point, as in the XML, while values read back
        // from the database show a decimal comma: "2034.56" here becomes "2034,56" in an
        // expectation.
        form->ValorTotal = Q("200.00");
        form->TotalProdutos = Q("200.00");
        form->Descontos = QString();
        form->IdEntidade = entidade;
        form->codFornec = 17501;
        // Today is the latest entry date the save accepts; one day more is the first refusal case
        // below.
        form->edt_Data->SetDate(Date());
        form->edt_DataEmi->SetDate(Date());
        form->edt_CategoriaEntrada->SetText(QString::number(categoria));
        // A parameter takes effect when the query opens, hence the close and reopen. Calling
        // Pronta again with another category therefore also changes the category record whose
        // flags the save goes by, while the lines already in the grid stay.
        form->q_CategoriaEntrada->Close();
        form->q_CategoriaEntrada->ParamByName(Q("sequencial_categoria_entrada")).SetAsFloat(categoria);
        form->q_CategoriaEntrada->Open();
    }
    // One mapping line: a mapped line of 175001 by default, the fields given override.
    void Linha(std::initializer_list<std::pair<const char*, QVariant>> campos) {
        TDataSet* d = form->RxMemoryData;
        // The lines as the load leaves them: the grid's own edit handlers stay out.
        for (int i = 0; i < d->FieldCount(); ++i) {
            d->Fields()[i]->OnChange = {};
            d->Fields()[i]->OnValidate = {};
        }
        d->Append();
        // The defaults make a plain line: 10 units for 100, converted one to one, in the
        // store-room that has stock. All three tax situations are untaxed ones, so no credit
        // arises and no unit cost is recomputed unless a test overrides them.
        const std::pair<const char*, QVariant> padrao[] = {
            {"ProdutoDe", "AB-123"}, {"ProdutoPara", "175001"}, {"DescricaoProdutoPara", "Material 175001"},
            {"CfopDe", "5102"}, {"CfopPara", "1556"}, {"IcmsDe", ""}, {"IcmsPara", "760"}, {"IpiDe", "49"},
            {"IpiPara", "03"}, {"CofinsDe", ""}, {"CofinsPara", "76"}, {"ProdutoQtde", 10}, {"QuantidadeConvertida", 10},
            {"ProdutoValor", 100}, {"UnidadeMedida", "CX"}, {"UnidadeMaterial", "KG"}, {"UnidadeEstoque", "KG"},
            {"FatorConversao", 1}, {"CodigoAlmoxarifado", 17501}, {"AgruparMaterial", "False"}, {"AplicacaoDireta", 0}};
        // The defaults are written before the overrides, so a field named in both ends with the
        // test's value. A field in neither list, such as ReducaoIcms or ValorFrete, stays as
        // Append left it.
        for (const auto& [c, v] : padrao) d->FieldByName(Q(c))->SetValue(v);
        for (const auto& [c, v] : campos) d->FieldByName(Q(c))->SetValue(v);
        d->Post();
    }
    // Titles may be added in any order of due date; the save numbers them by date. The amounts
    // matter too: as soon as there are titles, their sum is checked against the note's total,
    // whereas a note without titles passes.
    void Titulo(double valor, TDateTime vencimento, int aprovado = 0) {
        TDataSet* t = form->RxMTitulos;
        t->Append();
        t->FieldByName(Q("Fornecedor"))->SetAsFloat(17501);
        t->FieldByName(Q("Valor"))->SetAsFloat(valor);
        t->FieldByName(Q("DataVencimento"))->SetAsDateTime(vencimento);
        t->FieldByName(Q("Aprovado"))->SetAsInteger(aprovado);
        t->Post();
    }
    // Flattens a result into one comparable string: columns joined by a space, rows by " | ", null
    // as "-". Two title rows read "123-1 400 A 17599 | 123-2 400 N 17599". A query without rows
    // gives an empty string, so give the query an order whenever it can return several rows.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields()[i]->IsNull() ? Q("-") : q.Fields()[i]->AsString());
            r << c.join(QLatin1Char(' '));
        }
        return r.join(Q(" | "));
    }
    // Reads the items of all notes of company 175 together. It describes a single note as long as
    // LimpaNotas runs between saves, which is why the looping tests call it at the start of each
    // case.
    QString Itens(const char* colunas) {
        return Valor(Q("select %1 from kaldo_mat.item_entrada where sequencial_nota_entrada in (select sequencial_nota_entrada "
                       "from kaldo_mat.nota_entrada where codigo_empresa = 175) order by codigo_material, sequencial_item_entrada")
                         .arg(Q(colunas)));
    }
    QString Nota(const char* colunas) {
        return Valor(Q("select %1 from kaldo_mat.nota_entrada where codigo_empresa = 175").arg(Q(colunas)));
    }
    // The count comes back as text through Valor. An aggregate returns one row even for an empty
    // table, so no note gives "0" and not an empty string.
    int Notas() { return Nota("count(*)").toInt(); }
    // The save that works: its box, no error.
    void Salva() {
        // The box appears during the click, so it has to be announced beforehand. The number in it
        // is the 123 set by Pronta. A failed ASSERT returns from this helper only, so the calling
        // test still runs its own expectations afterwards.
        ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
        ASSERT_NO_THROW(form->B_GravaClick(form->B_Grava));
    }
    // A save that stops: the error the guard raises, or the silent stop before the transaction.
    QString Falha() {
        // EAbort derives from Exception and has to be caught first, or the silent stop would look
        // like an ordinary error. The results tell three outcomes apart: "abort" for a stop before
        // the transaction, the message for an error raised by the save, and "no error" when the
        // save unexpectedly went through.
        try {
            form->B_GravaClick(form->B_Grava);
        } catch (const EAbort&) {
            return Q("abort");
        } catch (const Exception& e) {
            return e.Message();
        }
        return Q("no error");
    }
};

// Every case starts from a note that has two good lines and spoils one thing in it. The expected
// dialog and the returned error show which check stopped the save; the counts show that neither
// note, supplier memory nor title was written.
TEST_F(GravacaoV2, EachRefusalStopsTheSaveAndWritesNothing) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* texto;    // the box (or, for a null titulo, the dialog) of the refusal; null: none
        const char* titulo;   // null: a dialog
        TMsgDlgType tipo;
        const char* erro;     // "abort": the silent stop before the transaction
    };
    auto campo = [&](int linha, const char* c, const QVariant& v) {
        form->RxMemoryData->SetRecNo(linha);
        form->RxMemoryData->Edit();
        form->RxMemoryData->FieldByName(Q(c))->SetValue(v);
        form->RxMemoryData->Post();
    };
    // The first three cases concern dates and category and end in a bare abort. The others are
    // raised further on in the save and come back with the "Importação não realizada!" heading.
    const Caso casos[] = {
        {"tomorrow's entry date", [&] { form->edt_Data->SetDate(Date() + 1); },
         " - Operação não realizada! Data Entrada não pode ser superior a data atual.", ".:: Informação ::.", mtInformation, "abort"},
        {"no issue date", [&] { form->edt_DataEmi->Clear(); },
         " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
         ".:: Informação ::.", mtInformation, "abort"},
        {"category 0", [&] { form->edt_CategoriaEntrada->SetText(Q("0")); },
         " - Operação não realizada! Categoria de Entrada deve ser informada.", ".:: Informação ::.", mtInformation, "abort"},
        {"no PARA product", [&] { campo(2, "ProdutoPara", ""); }, " - Existe campo Para do produto que deve ser informado.",
         "informação", mtInformation, kAbortada},
        {"no PARA CFOP", [&] { campo(1, "CfopPara", ""); }, " - Existe campo Para do CFOP que deve ser informado.", "Informação",
         mtInformation, kAbortada},
        {"no PARA ICMS", [&] { campo(1, "IcmsPara", ""); }, " - Existe campo Para do ICMS que deve ser informado.", "Informação",
         mtInformation, kAbortada},
        {"no PARA IPI", [&] { campo(1, "IpiPara", ""); }, " - Existe campo Para do IPI que deve ser informado.", "Informação",
         mtInformation, kAbortada},
        {"no PARA PIS/COFINS", [&] { campo(1, "CofinsPara", ""); }, " - Existe campo Para do Pis/Cofins que deve ser informado.",
         "Informação", mtInformation, kAbortada},
        {"a CFOP of three digits", [&] { campo(1, "CfopDe", "1102"); campo(1, "CfopPara", "110"); },
         " - O Campo CFOP Para 110 não pode ser menor que 4 dígitos.", nullptr, mtWarning, kAbortada},
        {"a distribution of 1000.60 against 999.70",
         [&] {
             // The check compares totals rounded to whole units: 600.30 + 399.40 = 999.70 rounds
             // to 1000, while the distributed 1000.60 rounds to 1001, so the save is refused. With
             // 1000.20 instead, both sides are 1000 and it passes, as the next test shows.
             campo(1, "AplicacaoDireta", 1);
             campo(1, "ProdutoValorLiquido", 600.30);
             campo(2, "AplicacaoDireta", 1);
             campo(2, "ProdutoValorLiquido", 399.40);
             TDataSet* d = form->RxMDistribuicaoCusto;
             d->Append();
             d->FieldByName(Q("ProdutoPara"))->SetAsString(Q("175001"));
             d->FieldByName(Q("Valor"))->SetAsFloat(1000.60);
             d->Post();
         },
         "Valor da Distribuição Financeira não confere com os itens da nota. Item:175001", nullptr, mtWarning, kAbortada},
        {"titles of 999.50 against 998.51",
         [&] {
             // 499.50 + 500.00 = 999.50 rounds to 1000, but 998.51 rounds to 999. The gap is 0.99,
             // exactly the gap that the next test expects to be accepted, so it is the rounding
             // that decides and not a tolerance.
             form->ValorTotal = Q("998.51");
             Titulo(499.50, Date() + 30);
             Titulo(500.00, Date() + 60);
         },
         " - Valor dos Títulos não confere com os itens da nota.", "Informação", mtInformation, kAbortada},
        {"a return category and a supplier", [&] { Pronta(17502); },
         " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação", mtInformation, kAbortada},
        {"an inactive entity", [&] { Pronta(17501, 17502); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, mtError, kAbortada},
        {"a title whose due date was cleared",
         [&] {
             // The two titles add up to the total of 150, so the sum check has nothing to object
             // to and the save gets as far as using the empty date. The resulting conversion error
             // shows no dialog of its own, hence the null text in this case.
             form->ValorTotal = Q("150.00");
             Titulo(100, Date() + 30);
             Titulo(50, Date() + 60);
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("DataVencimento"))->Clear();
             form->RxMTitulos->Post();
         },
         nullptr, nullptr, mtError, "Importação não realizada!\r\r'' is not a valid date"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form for each case drops the lines, titles and distribution of the one before.
        // Reusing it would add two more lines to the grid and let an earlier spoiled field cause
        // the refusal.
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Pronta();
        Linha({});
        Linha({{"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}, {"ProdutoValor", 50}});
        c.prepara();
        // Nothing is announced to the fixture when the case has no dialog; its error text is the
        // whole evidence.
        if (!c.texto)
            ;
        else if (c.titulo)
            ui.ExpectMessageBox(Q(c.texto), Q(c.titulo));
        else
            ui.ExpectMessage(c.tipo, Q(c.texto));
        EXPECT_EQ(Falha(), Q(c.erro));
        EXPECT_EQ(Notas(), 0);
        // The memories and the titles are counted apart from the note because they hang on the
        // supplier as well. A write of either that came before the refusal would show up here even
        // though no note exists.
        EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.material_fornecedor where codigo_fornecedor = 17501")), Q("0"));
        EXPECT_EQ(Valor(Q("select count(*) from kaldo_fin.titulo_pagar where codigo_fornecedor = 17501")), Q("0"));
    }
}

// The accepting side of the two total checks. The distribution compares 1000.20 with 999.70 and
// the titles compare 999.50 with 1000.49; each of the four rounds to 1000. The save is then
// stopped on purpose at the items, by a line that no earlier check looks at.
TEST_F(GravacaoV2, RoundedTotalsAndACheckedLineWithoutMaterialPassTheChecks) {
    Pronta();
    Linha({{"AplicacaoDireta", 1}, {"ProdutoValorLiquido", 600.30}});
    Linha({{"AplicacaoDireta", 1}, {"ProdutoValorLiquido", 399.40}, {"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}});
    // Checked and empty: the line checks pass it over.
    Linha({{"ProdutoPara", ""}, {"AgruparMaterial", "True"}, {"CfopPara", ""}, {"IcmsPara", ""}, {"ProdutoDe", "XYZ"},
           {"UnidadeMedida", ""}, {"ProdutoValor", 0}, {"CodigoAlmoxarifado", 0}});
    TDataSet* d = form->RxMDistribuicaoCusto;
    d->Append();
    d->FieldByName(Q("ProdutoPara"))->SetAsString(Q("175001"));
    d->FieldByName(Q("Valor"))->SetAsFloat(1000.20);
    d->Post();
    form->ValorTotal = Q("1000.49");
    Titulo(499.50, Date() + 30);
    Titulo(500.00, Date() + 60);
    // The empty line is an item of material 0, which has no stock row: the store-room dialog
    // shows that every check before the items was passed.
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: O almoxarifado 0 não está permitido para o material/produto 0!\r\n"
                                      "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."));
    EXPECT_EQ(Falha(), Q(kAbortada));
    EXPECT_EQ(Notas(), 0);
    // Two grid lines share the material and one distribution line covers them, which leaves one
    // auxiliary row. Its presence shows that the distribution check really ran and was not passed
    // over.
    EXPECT_EQ(form->RxMDistribuicaoCustoAux->RecordCount(), 1);
}

// A material typed with a leading zero is the same material as its
// distribution lines': the check compares the codes as numbers, as the grid's
// filter does, and the save goes on to the titles.
TEST_F(GravacaoV2, TheDistributionCheckMatchesTheMaterialAsANumber) {
    Pronta();
    // As text "0175001" and "175001" differ, and the line would find no distribution of its own.
    // As numbers both are 175001, and 1000.00 meets 1000.00.
    Linha({{"ProdutoPara", "0175001"}, {"AplicacaoDireta", 1}, {"ProdutoValorLiquido", 1000.00}});
    TDataSet* d = form->RxMDistribuicaoCusto;
    d->Append();
    d->FieldByName(Q("ProdutoPara"))->SetAsString(Q("175001"));
    d->FieldByName(Q("Valor"))->SetAsFloat(1000.00);
    d->Post();
    form->ValorTotal = Q("1000.00");
    // A title of 900 against a total of 1000 fails the check that comes after the distribution.
    // Seeing that box, and not the distribution's, proves that the distribution matched.
    Titulo(900.00, Date() + 30);
    ui.ExpectMessageBox(Q(" - Valor dos Títulos não confere com os itens da nota."), Q("Informação"));
    EXPECT_EQ(Falha(), Q(kAbortada));
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(form->RxMDistribuicaoCustoAux->RecordCount(), 1);
}

// Follows one save from end to end. The callbacks append to a single list, so the final comparison
// covers which of them ran, in what order, and whether the transaction was still open at the time.
TEST_F(GravacaoV2, ANoteIsWrittenWithItsHeaderItemsTitlesAndMemoriesThenHandedOver) {
    // The note's supplier is a carrier whose plan of several instalments
    // approves one of them: the only automatic approval there is.
    Run(Q("insert into kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) select codigo_fornecedor, id_entidade, razao_social, "
          "codigo_fornecedor, 'S' from kaldo_mat.fornecedor where codigo_fornecedor = 17501"));
    // Two instalments of 50 percent make this a plan of several, which the automatic approval
    // requires. The rule number 17501 is the supplier's code, which the insert above also used as
    // the rule key of the carrier.
    Run(Q("insert into kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
          "percentual, dias_vencimento) values (17591, 17501, 1, 50, 10), (17592, 17501, 2, 50, 20)"));
    QStringList chamadas;
    TEntregaNotaImportada& e = EntregaNotaImportada();
    e.ChaveImportada = [&](double) { chamadas << Q("chave"); };
    e.ListaAberta = [] { return true; };
    // Each entry holds the step's name, the transaction state, how many notes with that key the
    // database shows and who sent the call. "lista comitada 1 tela" means the list was refreshed
    // after the commit, on a note that exists, with the form as sender.
    auto passo = [&](const char* nome, double nota, TObject* sender) {
        chamadas << QStringLiteral("%1 %2 %3 %4")
                        .arg(Q(nome), db->InTransaction() ? Q("aberta") : Q("comitada"))
                        .arg(Valor(Q("select count(*) from kaldo_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota)))
                        .arg(sender == form ? Q("tela") : Q("outro"));
    };
    // The unit costs inside the transaction, by the editor's own routine, never the first version's gross one;
    // the list refreshed after the commit, on the new note.
    e.AtualizaCustoItens = [&](double, double) { chamadas << Q("custo bruto"); };
    e.AtualizaValorUnitarioItens = [&](double nota, TObject* sender) { passo("custo", nota, sender); };
    e.MostraNaListaDaEmpresa = [&](double nota, TObject* sender) { passo("lista", nota, sender); };
    e.MostraParteDaNota = [&] { chamadas << Q("parte"); };
    e.AlteraNaLista = [&](TObject* sender) { chamadas << (sender == form ? Q("detalhe") : Q("outro")); };
    // Company 175 names another company, 17599, as the one that collects its payables, so the
    // titles must show 17599 and not the note's own company.
    Insert(Q("kaldo_fin.parametros"), {{"codigo_empresa", 175}, {"codigo_empresa_local_tit_pagar", 17599}});
    Pronta();
    // The total is the sum of the three titles below, 400 + 400 + 1234.56. The products stay at
    // 200, the sum of the lines; the save does not require the two figures to agree.
    form->ValorTotal = Q("2034.56");
    form->TotalProdutos = Q("200.00");
    Linha({});
    Linha({{"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}, {"ProdutoValor", 50}});
    // An empty IPI origin on one line out of three must leave no memory of its own. Further down,
    // the IPI table is expected to hold just the pair from the other two lines.
    Linha({{"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}, {"ProdutoValor", 50}, {"IpiDe", ""}});
    // The titles are entered as May, April, June and must be numbered April, May, June. The
    // approved April title, entered second, therefore becomes 123-1 with status A, and the other
    // two get N.
    Titulo(400, EncodeDate(2031, 5, 10));
    Titulo(400, EncodeDate(2031, 4, 10), 1);
    // Shown as 1.234,56: read back from the text.
    Titulo(1234.56, EncodeDate(2031, 6, 10));
    Salva();
    // The detail's party follows the note the list now holds.
    // Nothing credited: no unit costs.
    EXPECT_EQ(chamadas, QStringList({Q("chave"), Q("lista comitada 1 tela"), Q("parte"), Q("detalhe")}));
    // The progress panel must be hidden again once the save is over, otherwise it would stay on
    // top of the screen.
    EXPECT_FALSE(form->pnlGerandoNota->Visible());
    // Several columns are derived: the species is the document type NFe although the header says
    // 55, the key loses its "NFe" prefix, an empty discount becomes 0 and freight mode 1 becomes
    // F. The supplier is filled and the client is null, since the category is not a return.
    EXPECT_EQ(Nota("codigo_fornecedor, codigo_cliente, nota_entrada, especie, tipo_frete, chave_acesso_nfe, valor_total, "
                   "descontos, total_produtos, importada, sequencial_categoria_entrada, situacao, arquivo_xml is not null, "
                   "id_modelo_documento_efd"),
              Q("17501 - 123 NFe F 51230112345678000195550010000001231000001230 2034,56 0 200 1 17501 A True -"));
    // 10, 5 and 5 of one material: one item of 20 at 10.
    EXPECT_EQ(Itens("codigo_material, quantidade, quantidade_conversao, valor_total, valor_unitario, valor_unitario_item, "
                    "codigo_natureza_operacao, codigo_tipo_credito, liberado_valor_icms_nfe, quantidade_und"),
              Q("175001 20 20 200 10 10 1556 2 1 20"));
    // Due-date order numbers the titles; the approved one is approved; the finance parameter's company collects.
    EXPECT_EQ(Valor(Q("select numero_titulo, valor, coalesce(situacao_aprovacao, '-'), codigo_empresa_local from "
                      "kaldo_fin.titulo_pagar where codigo_empresa = 175 order by data_vencimento")),
              Q("123-1 400 A 17599 | 123-2 400 N 17599 | 123-3 1234,56 N 17599"));
    // Memories: the supplier code's digits, the XML unit, the translations with their padding.
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_material_fornecedor from kaldo_mat.material_fornecedor "
                      "where codigo_fornecedor = 17501")),
              Q("175001 123"));
    // The XML unit CX differs from the material's KG, so the line's factor of 1 is kept as the
    // conversion for this material.
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_unidade_medida, fator from kaldo_mat.conversao_unidade "
                      "where codigo_material = 175001")),
              Q("175001 CX 1"));
    // Both codes are stored with three digits: 49 becomes 049 and 03 becomes 003.
    EXPECT_EQ(Valor(Q("select codigo_situacao_ipi_de, codigo_situacao_ipi_para from kaldo_mat.depara_situacao_tributaria_ipi "
                      "where sequencial_categoria_entrada = 17501 order by 1")),
              Q("049 003"));
    // An empty ICMS origin is remembered as 000, unlike the empty IPI origin above and the empty
    // PIS/COFINS origin below, which leave no row.
    EXPECT_EQ(Valor(Q("select codigo_st_de, codigo_st_para from kaldo_mat.depara_situacao_tributaria "
                      "where sequencial_categoria_entrada = 17501")),
              Q("000 760"));
    EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.depara_st_pis_cofins where sequencial_categoria_entrada = 17501")), Q("0"));
    // The fixture's cleaning does not cover the carrier tables, so the test removes its own rows,
    // the plan before the carrier it belongs to. The entity behind them is deleted later, by
    // TearDown.
    Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 17501"));
    Run(Q("delete from kaldo_ven.transportadora where sequencial_transportadora = 17501"));
}

// The same form saves twice: first with a line that the items refuse, then with that line
// corrected. It checks that the first attempt leaves neither rows nor a moved file, and that it
// does not spoil the second.
TEST_F(GravacaoV2, AFailureInsideTheTransactionLeavesNothingAndARetryTakesNewKeys) {
    // The folder import's file: moved to the backup only once the note is committed.
    QTemporaryDir pasta;
    QDir().mkpath(pasta.path() + Q("/backup"));
    const QString arquivo = pasta.path() + Q("/nota.xml"), copia = pasta.path() + Q("/backup/nota.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfeProc/>");
    // Closed before the save so that the content is on disk and no open handle stands in the way
    // of moving the file.
    f.close();
    // The folders and the file name are held by this other screen and not by the form under test.
    // The global pointer is set to it so that the save has an imported file to move.
    auto* dados = CreateForm<TF_Dados_XML_Novo>(Application);
    F_Dados_XML_Novo = dados;
    dados->CaminhoChaveAcesso = pasta.path();
    dados->CaminhoChaveAcessoBackup = pasta.path() + Q("/backup");
    dados->ArquivoImportado = Q("nota.xml");
    dados->sXML = QStringList{Q("<nfeProc/>")};
    Pronta(17501, 17501, "0");
    Linha({});
    // Material 175002 has stock in 17501 only, so store-room 17599 is refused while the first line
    // is good. The save thus fails among the items, with one acceptable item before the refused
    // one.
    Linha({{"ProdutoPara", "175002"}, {"CodigoAlmoxarifado", 17599}});
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: O almoxarifado 17599 não está permitido para o material/produto 175002!\r\n"
                                      "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."));
    EXPECT_EQ(Falha(), Q(kAbortada));
    // The key is back to 0 after the failure. If it kept its value, the retry would go on with the
    // number of a note that was rolled back.
    const double primeira = form->SequencialNotaEntrada;
    EXPECT_EQ(primeira, 0);
    EXPECT_EQ(Notas(), 0);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.material_fornecedor where codigo_fornecedor = 17501")), Q("0"));
    // The screen stays open with its lines; mended, the save goes through.
    for (form->RxMemoryData->First(); form->RxMemoryData->FieldByName(Q("ProdutoPara"))->AsString() != Q("175002");)
        form->RxMemoryData->Next();
    // The walk above looks the line up by material because the cursor may be anywhere after a
    // failed save. It ends because that line was added earlier in the test; there is no check for
    // the end of the table.
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("CodigoAlmoxarifado"))->SetAsFloat(17501);
    form->RxMemoryData->Post();
    Salva();
    EXPECT_EQ(Notas(), 1);
    // The freight mode was passed to Pronta as 0 here, and C is its stored form.
    EXPECT_EQ(Nota("tipo_frete"), Q("C"));
    EXPECT_EQ(Itens("codigo_material"), Q("175001 | 175002"));
    // The file leaves the import folder only with the successful save; after the refusal above it
    // was still in place.
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(QFile::exists(copia));
    dados->Free();
}

// Distribution lines may come without a store-room. They take the last one met while the items
// were grouped, so a line with 0 ends up with 17501.
TEST_F(GravacaoV2, TheDistributionLinesAreWrittenWithTheLastStoreRoomWhenTheyHaveNone) {
    Pronta();
    Linha({{"AplicacaoDireta", 1}, {"ProdutoValorLiquido", 100}});
    Linha({{"ProdutoPara", "175002"}, {"AplicacaoDireta", 1}, {"ProdutoValorLiquido", 100}});
    TDataSet* d = form->RxMDistribuicaoCusto;
    // The lines as the user left them: the grid's look-ups and checks stay out.
    d->BeforePost = {};
    for (int i = 0; i < d->FieldCount(); ++i) d->Fields()[i]->OnChange = {};
    // The amounts fit the items: 60 + 40 = 100 for the first material and 100 for the second, each
    // equal to the line's net value, so the distribution check lets them through. Two of the lines
    // have no store-room and no cost object; the missing object is expected as null.
    for (const auto& [material, almoxarifado, objeto, valor] :
         {std::tuple{"175001", 0, "", 60.0}, {"175001", 17501, "9", 40.0}, {"175002", 0, "", 100.0}}) {
        d->Append();
        d->FieldByName(Q("ProdutoPara"))->SetAsString(Q(material));
        d->FieldByName(Q("CodigoAlmoxarifado"))->SetAsFloat(almoxarifado);
        d->FieldByName(Q("CodigoObjetoCusto"))->SetAsString(Q(objeto));
        // The value given as CodigoContaContabil is the one that the saved row shows under
        // codigo_empenho.
        d->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(17590);
        d->FieldByName(Q("Valor"))->SetAsFloat(valor);
        d->Post();
    }
    form->ValorTotal = Q("200.00");
    Salva();
    // Both items' store-room is 17501: the last one the grouping met.
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_almoxarifado, coalesce(cast(codigo_objeto_custo as text), '-'), "
                      "codigo_empenho, valor from kaldo_mat.objeto_custo_item_entrada where sequencial_nota_entrada in "
                      "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 175) "
                      "order by codigo_material, valor")),
              Q("175001 17501 9 17590 40 | 175001 17501 - 17590 60 | 175002 17501 - 17590 100"));
}

// The same two references are entered in both rounds and only the category's flag differs. With
// the flag at 0 nothing may be written, although the grid is filled.
TEST_F(GravacaoV2, TheReferencedDocumentsAreWrittenOnlyForACategoryThatRelatesThem) {
    for (const int relaciona : {0, 1}) {
        SCOPED_TRACE(relaciona);
        LimpaNotas();
        // The flag is changed before Pronta because that is where the category record is opened.
        // Changed afterwards, the form would still hold the old value.
        Run(Q("update kaldo_mat.categoria_nota_entrada set relacionar_documentos = %1 where sequencial_categoria_entrada = 17501")
                .arg(relaciona));
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Pronta();
        Linha({});
        TDataSet* r = form->RxMemoryDocRelacionados;
        // The first reference is identified by its access key alone. The second has no key but
        // model 04 and number 77, and is expected back as model NFP with that number.
        r->Append();
        r->FieldByName(Q("chaveacesso"))->SetAsString(Q("51230112345678000195550010000009991000009990"));
        r->Post();
        r->Append();
        r->FieldByName(Q("Mod"))->SetAsString(Q("04"));
        r->FieldByName(Q("Nota"))->SetAsFloat(77);
        r->FieldByName(Q("serie"))->SetAsString(Q("1"));
        r->FieldByName(Q("DataEmissao"))->SetAsString(Q("19/01/2023"));
        r->FieldByName(Q("Valor"))->SetAsString(Q("0"));
        r->Post();
        Salva();
        EXPECT_EQ(Valor(Q("select tipo, coalesce(modelo, '-'), coalesce(chave_acesso, '-'), coalesce(cast(numero_documento as text), "
                          "'-') from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada in (select "
                          "sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 175) order by 1, 2")),
                  relaciona ? Q("I - 51230112345678000195550010000009991000009990 - | I NFP - 77") : QString());
    }
}

// Once the note is committed, an error can no longer undo it. The success box still appears, and
// the later error has a heading of its own that says the document was saved and names the step
// that failed.
TEST_F(GravacaoV2, AFailureAfterTheCommitKeepsTheNoteAndNamesTheStep) {
    TEntregaNotaImportada& e = EntregaNotaImportada();
    // The list has to be reported as open for the save to go on to the step that throws on the
    // next line.
    e.ListaAberta = [] { return true; };
    e.AlteraNaLista = [](TObject*) { throw Exception(Q("detalhe indisponível")); };
    Pronta();
    Linha({});
    ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
    EXPECT_EQ(Falha(), Q("Documento 123 gravado, mas houve falha ao abrir a nota: detalhe indisponível"));
    EXPECT_EQ(Notas(), 1);
}

// Lines of one material become one item. Unchecked lines add their quantities; checked ones
// replace the quantity with their own, while the values are added in both cases.
TEST_F(GravacaoV2, LinesOfOneMaterialAreGroupedByTheirCheckBoxes) {
    struct Caso {
        const char* nome;
        bool segundaMarcada, terceiraMarcada;
        const char* esperado;
    };
    // The values add up to 100 + 50 + 50 = 200 either way. Unchecked, 10 + 5 + 5 = 20 units give a
    // unit price of 10. With the second and third checked, the quantity is the 5 of the last one
    // and the price becomes 200 / 5 = 40. The IPI situation 03 reads back as the number 3.
    const Caso casos[] = {
        {"none checked: quantities added", false, false, "175001 20 20 200 10 10 1556 3 10"},
        {"second and third checked: the last checked line's quantity", true, true, "175001 5 5 200 40 40 1556 3 10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaNotas();
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Pronta();
        // The three lines have reductions of 20, 15 and 10, so that the expected 10 can only be
        // the last line's, not the first's, a sum or an average.
        Linha({{"ReducaoIcms", 20}});
        Linha({{"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}, {"ProdutoValor", 50},
               {"AgruparMaterial", c.segundaMarcada ? "True" : "False"}, {"ReducaoIcms", 15}});
        Linha({{"ProdutoQtde", 5}, {"QuantidadeConvertida", 5}, {"ProdutoValor", 50},
               {"AgruparMaterial", c.terceiraMarcada ? "True" : "False"}, {"ReducaoIcms", 10}});
        Salva();
        EXPECT_EQ(Itens("codigo_material, quantidade, quantidade_conversao, valor_total, valor_unitario, valor_unitario_item, "
                        "codigo_natureza_operacao, situacao_tributaria_ipi, reducao_icms"),
                  Q(c.esperado));
    }
    // A checked line alone for its material copies no CFOP, situations or freight.
    LimpaNotas();
    form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
    Pronta();
    Linha({});
    // The freight of 7 is there to be ignored. The item is expected with freight 0 and without
    // CFOP and ICMS situation, although the line's defaults supply both.
    Linha({{"ProdutoPara", "175002"}, {"AgruparMaterial", "True"}, {"ValorFrete", 7}});
    Salva();
    EXPECT_EQ(Itens("codigo_material, coalesce(cast(codigo_natureza_operacao as text), '-'), situacao_tributaria_icms, "
                    "valor_frete"),
              Q("175001 1556 760 0 | 175002 - - 0"));
}

// Each tax is credited or not by its own situation, and a credited tax is computed from a base
// that is built out of rounded parts. The three cases cover all taxed, none taxed, and codes that
// the tables do not know.
TEST_F(GravacaoV2, TheCreditRulesFollowEachSituationAndTheComputedBase) {
    struct Caso {
        const char* nome;
        const char *icms, *ipi, *pis;
        const char* esperado;   // credita icms, icms st, ipi, pis; aliquota icms, ipi nfe, pis; valor ipi nfe, pis nfe; base ipi
    };
    // On the base of 110.13, 5 percent IPI is 5.5065 and 1.65 percent PIS is 1.8171 after rounding
    // to four places. When IPI is not taxed its base and rate are 0, but the line's own IPI value
    // of 2 is still stored. Situation 77 is of the taxed type and yet gives no credit, because of
    // its zero-rate flag.
    const Caso casos[] = {
        {"all taxed, ICMS with substitution", "751", "00", "75", "1 1 1 1 18 5 1.65 5.5065 1.8171 110.13"},
        {"none taxed", "760", "03", "76", "0 0 0 0 0 0 0 2 0 0"},
        {"situations not registered count as taxed; PIS at rate zero does not", "999", "999", "77",
         "1 0 1 0 18 5 0 5.5065 0 110.13"},
    };
    QStringList custos;
    TEntregaNotaImportada& e = EntregaNotaImportada();
    // The gross cost routine is hooked up just to be caught: if the save called it, "custo bruto"
    // would appear in the list and the comparison below would fail.
    e.AtualizaCustoItens = [&](double, double) { custos << Q("custo bruto"); };
    e.AtualizaValorUnitarioItens = [&](double, TObject* sender) {
        custos << QStringLiteral("custo %1 %2").arg(db->InTransaction() ? Q("aberta") : Q("comitada"), sender == form ? Q("tela") : Q("outro"));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaNotas();
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Pronta();
        // Base of 0: 100.13 - 0.00 + 0.00 + 10.00.
        Linha({{"ProdutoValor", 100.126}, {"DescontoItem", 0.004}, {"ValorFrete", 10}, {"IcmsPara", c.icms}, {"IpiPara", c.ipi},
               {"CofinsPara", c.pis}, {"AliquotaIcms", 18}, {"AliquotaIPI", 5}, {"ValorIPI", 2}, {"AliquotaPis", 1.65}});
        Salva();
        // The expected strings are written with points and converted here, because the values read
        // back from the database use a decimal comma.
        EXPECT_EQ(Itens("credita_icms, credita_icms_st, credita_ipi, credita_pis, aliquota_icms_nfe, aliquota_ipi_nfe, aliquota_pis, "
                        "valor_ipi_nfe, round(valor_pis_nfe, 4), base_calculo_ipi"),
                  Q(c.esperado).replace(QLatin1Char('.'), QLatin1Char(',')));
        // The first digit is the ICMS credit. In these three cases it is 1 exactly when there is
        // any credit at all, so it can stand for "something was credited". A new case that credits
        // only IPI or PIS would need another test here.
        EXPECT_EQ(form->geraCustoMedio, QString::fromUtf8(c.esperado).startsWith(QLatin1Char('1')));
        // A credit recomputes the unit costs inside the transaction by the editor's own routine, never by the
        // first version's gross one.
        EXPECT_EQ(custos, QString::fromUtf8(c.esperado).startsWith(QLatin1Char('1')) ? QStringList{Q("custo aberta tela")}
                                                                                      : QStringList{});
        // The list is declared outside the loop, so it is emptied for the next case to start from
        // nothing.
        custos.clear();
    }
}

TEST_F(GravacaoV2, AHandMappedCTeLineIsRememberedOnceAndTheNoteTakesTheTotalAsItsBases) {
    // Saves one complete CT-e on a new form. The type is set after Pronta, which would otherwise
    // put NFe back, and LimpaNotas also removes the remembered mapping before each call.
    auto cte = [&](const char* descricao) {
        LimpaNotas();
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Pronta();
        TipoDocumentoXMLV2 = Q("CTe");
        form->Especie = Q("57");
        form->ValorTotal = Q("100.00");
        form->valorServico = Q("100.00");
        Linha({{"ProdutoDescricao", descricao}, {"IcmsPara", "750"}, {"AliquotaIcms", 12}, {"IpiPara", "03"},
               {"CofinsPara", "75"}, {"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}, {"BaseCalculoPIS", 100},
               {"BaseCalculoCofins", 100}});
        Salva();
    };
    // The mapping is remembered once per process, so this has to be the first hand-mapped CT-e
    // that the process saves. Run a second time in the same process, the test would not find the
    // row it expects.
    cte("Frete Peso");
    // The XML still carries freight mode 1, which an NF-e stores as F, but a CT-e gets C. The
    // products total is 0 in spite of the header's 200.00, and the service value takes its place.
    EXPECT_EQ(Nota("especie, tipo_frete, total_produtos, valor_servico"), Q("CTe C 0 100"));
    // The ICMS base is the note's total of 100, as the line gives no base for it. IPI is not taxed
    // here and so has base 0 and no credit.
    EXPECT_EQ(Itens("base_calculo_icms, base_calculo_ipi, credita_ipi, aliquota_pis, base_calculo_pis"), Q("100 0 0 1,65 100"));
    // The description is stored in capitals, the unit is the material's KG and not the document's
    // CX, and the IPI situation 03 reads back as 3.
    EXPECT_EQ(Valor(Q("select material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, "
                      "aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins from kaldo_mat.parametro_import_xml_cte "
                      "where sequencial_categoria_entrada = 17501")),
              Q("FRETE PESO 175001 KG 750 12 3 0 75 1,65 7,6"));
    // Once per process: a second hand mapping of another description is not remembered.
    Run(Q("delete from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 17501"));
    cte("Frete Valor");
    EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 17501")),
              Q("0"));
    // The type outlives this form, so it is put back for code that runs before the next Pronta.
    TipoDocumentoXMLV2 = Q("NFe");
}

// Calls the two helpers directly, without a note. One box holds 12 units here, so 3 boxes give 3 x
// 12 = 36; with calcula_qtd at 1 the result is the third argument, 7, as it stands.
TEST_F(GravacaoV2, TheQuantityInUnitsFollowsThePurchaseFactorUnlessTheCategoryAsksForIt) {
    Insert(Q("kaldo_mat.conversao_unidade"), {{"codigo_material", 175001}, {"codigo_unidade_medida", "CX"}, {"fator", 12}});
    form->calcula_qtd = 0;
    EXPECT_EQ(form->retornaQtd(175001, 3, 7, Q("CX")), 36);
    form->calcula_qtd = 1;
    EXPECT_EQ(form->retornaQtd(175001, 3, 7, Q("CX")), 7);
    form->nNF = Q("NF 9");
    // The text in nNF leads the message, so the user can see which document has the unknown unit.
    // The check ends in an abort, which stops the caller as well.
    ui.ExpectMessageBox(Q("NF 9 - Unidade de Medida informada não existe! Por Favor verifique!"), Q("Nota Entrada"));
    EXPECT_THROW(form->validaUnidadeMedida(Q("ZZQ")), EAbort);
}

TEST_F(GravacaoV2, AComplementaryCategoryTakesLinesWithoutQuantityAnOrdinaryOneRefusesThem) {
    Pronta();
    // ProdutoQtde keeps its default of 10, so it is the converted quantity that the refusal goes
    // by.
    Linha({{"QuantidadeConvertida", 0}});
    ui.ExpectMessageBox(Q(" - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade "
                          "esteja preenchida! Por Favor Verifique os itens!"),
                        Q("Informação"));
    EXPECT_EQ(Falha(), Q(kAbortada));
    EXPECT_EQ(Notas(), 0);
    // Only the header and the category change. The line that was just refused is still in the grid
    // and is now accepted, because 17503 is a complementary category.
    Pronta(17503);
    Salva();
    EXPECT_EQ(Notas(), 1);
}

// Two direct orders of material 175001 (6 and 4 units), split by their own cost
// lines 600 on 17581 with cost object 17591 and 400 on 17582; their requests
// split them the other way round.
class OrdensV2 : public GravacaoV2 {
protected:
    // The orders need the supplier, the material and the company, so the base rows go in first.
    // LimpaOrdens then removes orders left by an interrupted run before the new ones are inserted.
    void InsertRows() override {
        GravacaoV2::InsertRows();
        LimpaOrdens();
        Run(Q("insert into kaldo_ger.empenho (codigo_empenho, descricao) values (17581, 'Manutenção'), (17582, 'Insumos')"));
        // The accounts have keys of their own, 175811 and 175821, and carry the codes 17581 and
        // 17582 as their account text. An expected 17581 in the distribution is therefore that
        // code and not the account's key.
        Run(Q("insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
              "(175811, 175, '17581', 'Manutenção'), (175821, 175, '17582', 'Insumos')"));
        Run(Q("insert into kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) values (17591, 'Trator')"));
        Run(Q("insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
              "codigo_fornecedor, direta) values (2026, 17501, '2026/17501', 175, 17501, 1), (2026, 17502, '2026/17502', 175, 17501, 1)"));
        // The requests are crossed on purpose: order 17501 asks on 17582 without an object but has
        // its cost on 17581 with object 17591, and order 17502 the reverse. Whichever source a
        // proposal uses can then be read from where the larger amount lands.
        Run(Q("insert into kaldo_mat.solicitacao_compra (id_solicitacao_compra, codigo_empenho, codigo_objeto_custo, "
              "id_item_compra) values (175101, 17582, null, 175101), (175102, 17581, 17591, 175102)"));
        // The quantities 6 + 4 match the 10 units of a default line, and 600 + 400 match the gross
        // 1000 of LinhaDireta, so the split leaves no remainder.
        Run(Q("insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
              "quantidade, valor_total, quantidade_recebida) values "
              "(175101, 2026, 17501, 175001, 6, 600, 0), (175102, 2026, 17502, 175001, 4, 400, 0)"));
        Run(Q("insert into kaldo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, "
              "codigo_objeto_custo, valor) values (175101, 175101, 17581, 17591, 600), (175102, 175102, 17582, null, 400)"));
    }
    // The orders refer to the supplier and company that the base class removes, so they have to go
    // first.
    void TearDown() override {
        LimpaOrdens();
        GravacaoV2::TearDown();
    }
    void LimpaOrdens() {
        // The configuration table is emptied without a filter, so the start date that a test
        // inserts is the only one there. The rest runs from dependants to parents.
        for (const char* sql : {"delete from kaldo.config_kaldo",
                                "delete from kaldo_mat.ordem_compra_entregue where numero_ordem_compra in (17501, 17502)",
                                "delete from kaldo_mat.item_compra_custo where id_item_compra in (175101, 175102)",
                                "delete from kaldo_mat.item_compra where id_item_compra in (175101, 175102)",
                                "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra in (175101, 175102)",
                                "delete from kaldo_mat.ordem_compra where numero_ordem_compra in (17501, 17502)",
                                "delete from kaldo_ger.objeto_custo where codigo_objeto_custo = 17591",
                                "delete from kaldo_fis.conta_contabil where codigo_conta_contabil in (175811, 175821)",
                                "delete from kaldo_ger.empenho where codigo_empenho in (17581, 17582)"})
            Run(Q(sql));
    }
    // A direct-application line of 1000.00 less 10.00, on the two orders and one that does not exist.
    void LinhaDireta() {
        // The total is 1000 less the discount of 10, the net value of the line. The order that
        // does not exist stands between the two real ones, so skipping it must not end the walk
        // through the list.
        Pronta();
        form->ValorTotal = Q("990.00");
        form->Memo_OrdemCompra->Lines()->SetText(Q("2026/17501\n2026/17599\n2026/17502"));
        Linha({{"AplicacaoDireta", 1}, {"ProdutoValor", 1000}, {"DescontoItem", 10}, {"ProdutoValorLiquido", 990}});
    }
    // Reads the grid in its own order without sorting, so an expectation also fixes the order of
    // the proposed lines. An empty cost object leaves two spaces in a row, as in "Insumos  594".
    // The cursor is left at the end.
    QString Distribuicao() {
        TDataSet* d = form->RxMDistribuicaoCusto;
        QStringList r;
        for (d->First(); !d->Eof(); d->Next())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(d->FieldByName(Q("ProdutoPara"))->AsString(), d->FieldByName(Q("CodigoContaContabil"))->AsString(),
                          d->FieldByName(Q("ContaContabil"))->AsString(), d->FieldByName(Q("CodigoObjetoCusto"))->AsString(),
                          d->FieldByName(Q("Valor"))->AsString());
        return r.join(Q(" | "));
    }
    QString Recebido() {
        return Valor(Q("select string_agg(concat(id_item_compra, ':', quantidade_recebida), ',' order by id_item_compra) "
                       "from kaldo_mat.item_compra where id_item_compra in (175101, 175102)"));
    }
    // With no linked order the aggregate is null, which Valor shows as "-" and not as an empty
    // string.
    QString Entregues() {
        return Valor(Q("select string_agg(concat(ano_ordem_compra, '/', numero_ordem_compra), ',' order by numero_ordem_compra) "
                       "from kaldo_mat.ordem_compra_entregue where sequencial_nota_entrada in (select sequencial_nota_entrada "
                       "from kaldo_mat.nota_entrada where codigo_empresa = 175)"));
    }
};

TEST_F(OrdensV2, AnEmptyDistributionIsProposedFromTheDirectOrdersAndTheOrdersAreSettledBeforeTheStartDate) {
    LinhaDireta();
    // The kind the grid's handlers left: direct orders.
    form->ordemCompraDireta = 1;
    // Entry was 30 days ago and the start date is 22 days after it, so today is already past the
    // start. The orders are settled all the same, which shows that the entry date is compared and
    // not the current date.
    const TDateTime entrada = Date() - 30;
    form->edt_Data->SetDate(entrada);
    Run(Q("insert into kaldo.config_kaldo (inicio_baixa_oc_fechamento) values ('%1')")
            .arg(DateTimeToQDate(entrada + 22).toString(Qt::ISODate)));
    // The distribution grid is still empty here, so the save itself has to make the proposal. The
    // discount of 10 is shared by order value: 600 of 1000 bears 6 and 400 bears 4, which gives
    // 594 and 396.
    Salva();
    // 600 - 6 and 400 - 4; the line without cost object is stored without one.
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_almoxarifado, coalesce(cast(codigo_objeto_custo as text), '-'), "
                      "codigo_empenho, valor from kaldo_mat.objeto_custo_item_entrada where sequencial_nota_entrada in "
                      "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 175) order by codigo_empenho")),
              Q("175001 17501 17591 17581 594 | 175001 17501 - 17582 396"));
    // The order that does not exist is skipped; entered before the start date, the orders receive the 10 units.
    EXPECT_EQ(Entregues(), Q("2026/17501,2026/17502"));
    // The 10 units received are spread over the orders as 6 and 4, the quantities each of them
    // asked for.
    EXPECT_EQ(Recebido(), Q("175101:6,175102:4"));
}

TEST_F(OrdensV2, FromTheStartDateTheOrdersAreLinkedButLeftForTheClosing) {
    Pronta();
    form->Memo_OrdemCompra->Lines()->SetText(Q("2026/17501\n2026/17502"));
    // A line without direct application needs no distribution, so the test concerns the orders
    // alone.
    Linha({});
    // The start date is nine days before the entry this time. The orders are still linked to the
    // note, but their received quantities stay at 0.
    const TDateTime entrada = Date() - 30;
    form->edt_Data->SetDate(entrada);
    Run(Q("insert into kaldo.config_kaldo (inicio_baixa_oc_fechamento) values ('%1')")
            .arg(DateTimeToQDate(entrada - 9).toString(Qt::ISODate)));
    form->ValorTotal = Q("100.00");
    Salva();
    EXPECT_EQ(Entregues(), Q("2026/17501,2026/17502"));
    EXPECT_EQ(Recebido(), Q("175101:0,175102:0"));
}

TEST_F(OrdensV2, TheProposalFollowsTheOrdersKindAndLeavesAFilledGridOrAnEmptyListAlone) {
    LinhaDireta();
    // Ordinary orders: by their requests' accounts.
    form->ordemCompraDireta = 0;
    // Here the amounts follow the requests: order 17501 puts its 594 on 17582 and order 17502 its
    // 396 on 17581 with object 17591, the reverse of what direct orders give in the first test.
    form->geraDistribuicaoOrdemCompra();
    EXPECT_EQ(Distribuicao(), Q("175001 17581 Manutenção 17591 396 | 175001 17582 Insumos  594"));
    // A second proposal adds nothing.
    form->ordemCompraDireta = 1;
    // The kind has been switched to direct, but the grid already has lines and is left alone. A
    // proposal made anyway would raise the count to 4.
    form->geraDistribuicaoOrdemCompra();
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 2);
    // The grid is emptied so that it no longer blocks a proposal. What stops it now is the order
    // list, where a blank and a line break count as no order at all.
    form->RxMDistribuicaoCusto->EmptyTable();
    form->Memo_OrdemCompra->Lines()->SetText(Q(" \n"));
    form->geraDistribuicaoOrdemCompra();
    EXPECT_TRUE(form->RxMDistribuicaoCusto->IsEmpty());
}

} // namespace
