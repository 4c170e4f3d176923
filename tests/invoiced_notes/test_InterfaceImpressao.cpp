// What the print layouts find on the invoiced-notes screen: the text
// routines, the amount in words, the datasets and the after-print blocks
// inside the numbering reservation.
#include "core/Extenso.h"
#include "core/ReservaNumeroNota.h"
#include "platform/print/RDprint.h"
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <tuple>
#include <utility>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// A value read through a second connection (sees committed data only).
std::string OtherSessionValue(const std::string& sql) {
    PGconn* c = Connect();
    PGresult* r = PQexec(c, sql.c_str());
    std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                          ? PQgetvalue(r, 0, 0)
                          : (PQresultStatus(r) == PGRES_TUPLES_OK ? "<none>" : "<error>");
    PQclear(r);
    PQfinish(c);
    return out;
}

// Adds to the base fixture's notes what the print queries join: products, fiscal classification,
// ICMS group and rule, items with batches, discounts and taxes. The rows use ids from 32000 to
// 32999, and the tests count and add up exactly these rows, so a new seed row here shifts expected
// counts and totals further down.
class Interface : public NotaFaturada {
protected:
    // The state row this fixture made goes with it: the NF-e text suites insert their own.
    void TearDown() override {
        // The name is part of the condition because the insert below leaves an existing MT row in
        // place and at most fills in its region. Such a row keeps its own name and is not deleted
        // here; deleting by uf alone would remove a state this fixture did not create.
        Run(QStringLiteral("delete from kaldo_mat.estado where uf = 'MT' and nome = 'Estado da interface'"));
        NotaFaturada::TearDown();
    }
    void InsertRows() override {
        // The base rows come first: the items, discounts and taxes below all refer to note 32011,
        // and the ICMS rule refers to order category 32001.
        NotaFaturada::InsertRows();
        // The order of the statements matters. The ICMS rule is inserted by a select on the MT
        // state, so without that row it would insert nothing and raise no error. The batches split
        // the item weights: 30 + 20 = 50 for item 32001 and 25 for item 32002. Their ids run
        // against the order of their lot names (L2 before L1), which lets a test tell sorting by
        // lot from sorting by id.
        for (const char* l : {
                 "delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                 " descricao_exportacao, tipo_frete, id_classificacao_fiscal, sequencial_grupo_icms,"
                 " peso_embalagem, codigo_unidade_medida, substituicao_pis_cofins) values"
                 " (32001, 'P01', 'Dianteiro bovino', 'Beef forequarter', 'F', 32001, 32001, 0.5, 'KG', 1),"
                 " (32002, 'P02', 'Traseiro bovino', 'Beef hindquarter', null, 32001, 32001, 0.5, 'KG', 0)",
                 "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal between 32000 and 32999",
                 "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, classificacao_fiscal,"
                 " codigo_ncm, aliquota_ipi) values (32001, '32001', '0201.20.10', '02012010', 0)",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms between 32000 and 32999",
                 // The group and its code; what the items print is its rule for the
                 // category and the region.
                 "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) values (32001, 'G1')",
                 "insert into kaldo_mat.estado (uf, codigo_regiao_uf, nome) values ('MT', 3, 'Estado da interface')"
                 " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 32000 and 32999",
                 "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                 " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, reducao, observacao)"
                 " select 32001, 32001, 32001, e.codigo_regiao_uf, '020', 12, 41.67,"
                 " 'Redução de base conforme' || chr(13) || chr(10) || 'RICMS' from kaldo_mat.estado e where e.uf = 'MT'",
                 "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                 " sequencial_produto, quantidade, valor_unitario, peso, valor_ipi, aliquota_frete) values"
                 " (32001, 32011, 32001, 2, 10, 50, 0, 12), (32002, 32011, 32002, 1, 20, 25, 0, 12)",
                 "insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                 " id_item_saida_produto, peso, lote) values (32001, 32001, 30, 'L2'), (32002, 32001, 20, 'L1'),"
                 " (32003, 32002, 25, 'L3')",
                 "delete from kaldo_mat.nota_saida_desconto where id_nota_saida_desconto between 32000 and 32999",
                 "insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                 " tipo, percentual, valor) values (32001, 32011, 'PR', 2.5, -25), (32002, 32011, 'DC', 1, -10),"
                 " (32003, 32011, 'ES', 1, -1), (32004, 32011, 'SF', 7, -70), (32005, 32011, 'IC', 12, -120),"
                 " (32006, 32011, 'SP', 1.65, -16.5), (32007, 32011, 'SC', 7.6, -76)",
                 "delete from kaldo_fis.tributacao_saida where id_tributacao_saida between 32000 and 32999",
                 "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (5101, 5102)",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) values"
                 " (5101, 'Venda de produção'), (5102, 'Venda de mercadoria')",
                 "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
                 " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) values"
                 " (32001, 32011, 1, 1, 5101, 1000, 12, 120, 'Base reduzida'),"
                 " (32002, 32011, 1, 1, 5102, 500, 7, 35, null), (32003, 32011, 1, 2, 5101, 300, 17, 51, null)",
             })
            Run(QString::fromUtf8(l));
    }
    // A print dataset opened for the fixture note.
    TQuery* AbreDataset(TQuery* q, const std::vector<std::pair<const char*, Variant>>& params) {
        // Closing first lets the same query be opened again after a test has changed rows or
        // parameters, so that Open runs it anew and does not go on with the earlier rows. The
        // parameter names differ between the queries (SEQUENCIAL_NOTA_SAIDA, SEQ_NOTA), which is
        // why the caller passes them.
        q->Close();
        for (const auto& p : params) q->ParamByName(QString::fromLatin1(p.first)).SetValue(p.second);
        q->Open();
        return q;
    }
};

} // namespace

TEST_F(Interface, TextRoutines) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    // A pointer to member lets one table drive the three routines. The cases fix how they differ
    // on text longer than the width: RetRec and RetZero fill on the left and never cut ("1234567"
    // at 6 stays whole), while RetSpace fills on the right and does cut ("ABC" at 2 gives "AB"). A
    // width of 0 therefore gives an empty text.
    struct Caso {
        QString (TF_Nota_Faturada::*rotina)(const QString&, int) const;
        const char* texto;
        int quant;
        const char* resultado;
    } casos[] = {
        {&TF_Nota_Faturada::RetRec, "123", 6, "   123"},
        {&TF_Nota_Faturada::RetRec, "1234567", 6, "1234567"},
        {&TF_Nota_Faturada::RetRec, "", 2, "  "},
        {&TF_Nota_Faturada::RetZero, "7", 3, "007"},
        {&TF_Nota_Faturada::RetZero, "1234", 3, "1234"},
        {&TF_Nota_Faturada::RetSpace, "ABC", 2, "AB"},
        {&TF_Nota_Faturada::RetSpace, "AB", 4, "AB  "},
        {&TF_Nota_Faturada::RetSpace, "AB", 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ((n->*c.rotina)(QString::fromLatin1(c.texto), c.quant), QString::fromLatin1(c.resultado)) << c.texto;

    // The temporary directory is removed with its contents when this object goes out of scope, so
    // the text file leaves nothing behind.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("duplicata.txt"));
    n->F.AssignFile(arquivo);
    n->F.Rewrite();
    // pula_linha writes as many line ends as num says. With 0 it writes nothing, so the file has
    // to begin with the letter itself; with 2 it writes two line ends after it.
    n->num = 0;
    n->pula_linha();
    n->F.Write(QStringLiteral("Ç"));
    n->num = 2;
    n->pula_linha();
    n->F.CloseFile();
    // Opened without text mode, so the bytes are compared as they lie on disk: the letter as the
    // single byte C7, not as its two UTF-8 bytes, and each line end as CR LF.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xC7\r\n\r\n"));
    // The directory does not exist, so Rewrite cannot create the file. The Writeln after it must
    // fail as well, since no file is open by then: a write after a failed Rewrite is reported and
    // not lost silently.
    n->F.AssignFile(dir.filePath(QStringLiteral("nao/existe.txt")));
    EXPECT_THROW(n->F.Rewrite(), EInOutError);
    EXPECT_THROW(n->F.Writeln(), EInOutError);
}

TEST_F(Interface, AmountInWordsIsTheCoreComponentWithTheRealWords) {
    TExtenso* e = F_Nota_Faturada->Extenso1;
    ASSERT_NE(e, nullptr);
    // The words are checked on the form's own component because the texts below are built from
    // them; a changed singular or plural would alter each amount printed in words.
    EXPECT_EQ(e->MoedaSingular, QStringLiteral("real"));
    EXPECT_EQ(e->MoedaPlural, QStringLiteral("reais"));
    EXPECT_EQ(e->CentavoSingular, QStringLiteral("centavo"));
    EXPECT_EQ(e->CentavoPlural, QStringLiteral("centavos"));
    // Each amount stands for a rule of the wording: cents alone name no reais, 1.00 takes the
    // singular, 2.50 joins both parts with "e", a round million puts "de" before the currency, and
    // 101.10 uses "cento" and not "cem".
    struct Caso {
        double valor;
        const char* texto;
    } casos[] = {
        {0.01, "um centavo"},
        {1.00, "um real"},
        {2.50, "dois reais e cinquenta centavos"},
        {1000000.00, "um milhão de reais"},
        {101.10, "cento e um reais e dez centavos"},
    };
    // SetValue has to come before Text, which gives the words for the value last set. The expected
    // texts hold accented letters, hence the reading as UTF-8.
    for (const Caso& c : casos) {
        e->SetValue(c.valor);
        EXPECT_EQ(e->Text(), QString::fromUtf8(c.texto)) << c.valor;
    }
}

TEST_F(Interface, DotMatrixPrintersWithTheirDesignValues) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    // The design values are the page geometry the layouts print against: lines, columns, lines per
    // inch and character pitch. A layout places its text by line and column, so a changed value
    // here moves what is printed on a pre-set form.
    struct Caso {
        TRDprint* rd;
        const char* nome;
        int linhas, colunas;
        TTamanhoLPP lpp;
        TFonteTamanho cpp;
    } casos[] = {
        {n->RDprint, "RDprint", 72, 170, Seis, S20cpp},   {n->RDprint1, "RDprint1", 64, 80, Oito, S17cpp},
        {n->RDprint2, "RDprint2", 66, 80, Seis, S12cpp},  {n->RDprint3, "RDprint3", 66, 80, Seis, S12cpp},
        {n->RDprint4, "RDprint4", 66, 80, Seis, S10cpp},  {n->RDPrintDup, "RDPrintDup", 36, 80, Seis, S10cpp},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A missing component ends the test at this point, because the checks after it would go
        // through a null pointer.
        ASSERT_NE(c.rd, nullptr);
        EXPECT_EQ(c.rd->Name(), QString::fromLatin1(c.nome));
        EXPECT_EQ(c.rd->TamanhoQteLinhas(), c.linhas);
        EXPECT_EQ(c.rd->TamanhoQteColunas(), c.colunas);
        EXPECT_EQ(c.rd->TamanhoQteLPP(), c.lpp);
        EXPECT_EQ(c.rd->FonteTamanhoPadrao(), c.cpp);
        EXPECT_EQ(c.rd->PortaComunicacao(), QStringLiteral("LPT1"));
        EXPECT_EQ(c.rd->Acentuacao(), Transliterate);
        EXPECT_FALSE(c.rd->OpcoesPreview.Preview);
        EXPECT_EQ(c.rd->FonteGrafica(), sCourierNew);
    }
    // A cancelled job ends the running layout silently.
    ASSERT_TRUE(static_cast<bool>(n->RDprint->OnCancel));
    EXPECT_THROW(n->RDprint->OnCancel(n->RDprint), EAbort);
}

TEST_F(Interface, HeaderQueryHasItsColumnsInOrderAndTakesTheLayoutsCondition) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    Abre(kRomaneioFrig, kFrig);
    // sql_impressao holds the design text of the query, and the two must be equal before a layout
    // appends its condition. The last lines of this test rely on that copy to bring the query
    // back.
    EXPECT_EQ(n->sql_impressao, n->Q_Imprime_Nota->SQL().Text());
    // The condition starts with AND and is added at the end of the text, so the design text has to
    // end where a further condition still fits. An ORDER BY or GROUP BY at its end would make the
    // joined statement fail. The numbers of the notes come from CLAUSULA_IN under key 0 and not
    // from parameters.
    n->Q_Imprime_Nota->SQL().Add(QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM"
                                                " KALDO.CLAUSULA_IN WHERE CHAVE = 0) ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    // The selection must be in the table before the query opens; with no rows under key 0 the IN
    // condition would match no note.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, 32011), (0, 32012)"));
    // 32012 goes by a carrier of its own; 32011 has none.
    Run(QStringLiteral("insert into kaldo_ven.transportadora (sequencial_transportadora, razao_social) values"
                       " (32091, 'Rodovias do Norte Ltda') on conflict do nothing"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_transportadora = 32091 where sequencial_nota_saida = 32012"));
    n->Q_Imprime_Nota->Open();
    EXPECT_EQ(n->Q_Imprime_Nota->RecordCount(), 2);
    QStringList transportadoras;
    for (n->Q_Imprime_Nota->First(); !n->Q_Imprime_Nota->Eof(); n->Q_Imprime_Nota->Next())
        transportadoras << n->Q_Imprime_Nota->FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))->AsString();
    // The list also checks the order: 32011 comes first under the sort by note number, and a note
    // without a carrier prints "O PROPRIO" in place of an empty name. It shows too that the join
    // to the carrier does not drop such a note.
    EXPECT_EQ(transportadoras, QStringList({QStringLiteral("O PROPRIO"), QStringLiteral("Rodovias do Norte Ltda")}));
    n->Q_Imprime_Nota->First();
    const TFields& campos = n->Q_Imprime_Nota->Fields();
    // An assertion and not an expectation, since the loop below reads 122 names by index and would
    // run past the end of a shorter list.
    ASSERT_EQ(campos.Count(), 122);
    // As Oracle reports them: unquoted names in upper case, quoted aliases as written.
    QStringList esperados = QStringLiteral(
        "SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA SEQUENCIAL_PEDIDO CODIGO_FORNECEDOR ESPECIE SERIE DATA_SAIDA "
        "HORA_SAIDA DATA_EMISSAO TOTAL_PRODUTOS VALOR_TOTAL OBSERVACOES DESCONTO FRETE DESPESAS_ACESSORIAS "
        "OBSERVACOES_LIVROS_FISCAIS OBSERVACOES_CORPO OBSERVACOES_ADICIONAIS QUANTIDADE_VOLUMES ESPECIE_VOLUMES "
        "MARCA SITUACAO PRORROGACAO_VENCIMENTO DESCONTO_VALOR SEQUENCIAL_ROMANEIO VALOR_ICMS_FRETE TIPO_FRETE "
        "SEQUENCIAL_LANCAMENTO PESO_BRUTO PESO_LIQUIDO PRAZO_PAGAMENTO DIAS NOME_CLIENTE NOME_ENTIDADE_CLIENTE "
        "CODIGO_CLIENTE SEQUENCIAL_MODELO_ROTULO SEQUENCIAL_REGIAO_VENDA RAZAO_SOCIAL_CLIENTE NOME_FANTAZIA "
        "ENDERECO_CLIENTE BAIRRO_CLIENTE CGC_CLIENTE INSCRICAO_ESTADUAL_CLIENTE E_MAIL FONE_CLIENTE FAX_CLIENTE "
        "CEP_COBRANCA CIDADE_CLIENTE CIDADE_COBRANCA CAIXA_POSTAL ENDERECO_COBRANCA BAIRRO_COBRANCA UF_COBRANCA "
        "TIPO_ENTIDADE CEP_CLIENTE E_MAIL_COBRANCA FONE_COBRANCA FAX_COBRANCA CAIXA_POSTAL_COBRANCA TIPO_PESSOA "
        "UF_CLIENTE CGC_MATRIZ CODIGO_CONTA_CONTABIL SUFRAMA DATA_VALIDADE_SUFRAMA LIMITE_CREDITO "
        "PONTO_REFERENCIA RAMO_ATIVIDADE TIPO_PESSOA_TRANSP SEQUENCIAL_TRANSPORTADORA "
        "RAZAO_SOCIAL_TRANSPORTADORA ENDERECO_TRANSPORTADORA BAIRRO_TRANSPORTADORA CIDADE_TRANSPORTADORA "
        "CEP_TRANSPORTADORA UF_TRANSPORTADORA CGC_TRANSPORTADORA INSCRICAO_ESTADUAL_TRANSP FONE_TRANSPORTADORA "
        "FAX_TRANSPORTADORA PLACA_VEICULO CODIGO_EMPRESA NUMERO_PEDIDO PEDIDO_cliente CODIGO_REPRESENTANTE "
        "OBSERVACAO_NOTA OBSERVACAO_CORPO_NOTA DESCONTO_PROMOCIONAL DESCONTO_CONCEDIDO SEQUENCIAL_REDESPACHO "
        "VALOR_FRETE DESCONTO_DUPLICATA ORDEM_CARREGAMENTO MENOR_ORDEM_CARREGAMENTO FRETE_ROMANEIO EMBARCACAO "
        "TIPO_TRANSPORTE REPRESENTANTE_FANTASIA NOME_FANTASIA_REPRESENTANTE FONE_REPRESENTANTE "
        "CODIGO_NATUREZA_OPERACAO DESCRICAO_NATUREZA_OPERACAO BASE_ICMS IMPOSTO_ICMS VALOR_TOTAL_IPI "
        "DESCRICAO_CATEGORIA TIPO DESTACA_ICMS SELO_FISCAL SEQUENCIAL_REGIAO_VENDA DATA_PEDIDO "
        "CATEGORIA_PEDIDO_NOTA calcula_frete CATEGORIA_SEROSA CALCULA_ICMS_SOBRE_FRETE SERIE_CATEGORIA "
        "ESPECIE_CATEGORIA FILIAL_LOCAL_ENTREGA VALIDA_SUFRAMA BASE_ICMS_SUBSTITUICAO IMPOSTO_ICMS_SUBSTITUICAO "
        "VENDA_ORGAO_PUBLICO").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The repeated column is named as the BDE named it.
    esperados[109] += QStringLiteral("_1");
    QStringList nomes;
    for (TField* f : campos) nomes << f->FieldName();
    // The comparison ignores case and so covers order and spelling; the one mixed-case name is
    // checked exactly in the line after the loop.
    for (int i = 0; i < 122; ++i)
        EXPECT_EQ(nomes[i].compare(esperados[i], Qt::CaseInsensitive), 0) << i << " " << nomes[i].toStdString();
    EXPECT_EQ(nomes[83], QStringLiteral("PEDIDO_cliente"));
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("DIAS"))->AsInteger(), 84);
    // The three tax rows of the note name the natures 5101, 5102 and 5101 again. Each nature
    // appears once, joined by a slash, and the descriptions follow the same order.
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(),
              QStringLiteral("5101/5102"));
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))->AsString(),
              QStringLiteral("Venda de produção/Venda de mercadoria"));   // no cut: each layout takes its own
    // Both values come from the one tax row with codigo_tipo_tributacao 2, which has base 300 and
    // tax 51. The rows of type 1, with bases 1000 and 500, must not be added in.
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("BASE_ICMS_SUBSTITUICAO"))->AsFloat(), 300);
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO"))->AsFloat(), 51);
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("MENOR_ORDEM_CARREGAMENTO"))->AsInteger(), 11);
    EXPECT_EQ(n->Q_Imprime_Nota->FieldByName(QStringLiteral("ENDERECO_CLIENTE"))->AsString(),
              QStringLiteral("Rua das Carnes, 32"));
    // The layout puts the design text back.
    n->Q_Imprime_Nota->Close();
    // Without this step the next layout would append its own condition after the ORDER BY of this
    // one, and the statement would no longer parse.
    n->Q_Imprime_Nota->SQL().SetText(n->sql_impressao);
    EXPECT_EQ(n->Q_Imprime_Nota->SQL().Text(), n->sql_impressao);
}

TEST_F(Interface, OneNoteYieldsEveryKindOfTheMeatPackingItemLines) {
    // The first item discounted by a value whose product with its weight is not at cents.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set desconto_item = 0.12345 where id_item_saida_produto = 32001"));
    TQuery* q = AbreDataset(F_Nota_Faturada->Q_Item_Nota_Frig, {{"SEQUENCIAL_NOTA_SAIDA", kNotaGerada}});
    // The set shows that each kind occurs at least once, and the record count below catches a kind
    // that repeats more or less often than it should.
    std::set<int> tipos;
    QStringList textos;
    for (q->First(); !q->Eof(); q->Next()) {
        tipos.insert(static_cast<int>(q->FieldByName(QStringLiteral("TIPO"))->AsInteger()));
        // Some kinds carry their text in DESCRICAO and others in OBSERVACAO_CORPO. Joining the two
        // lets one list serve all the checks, and a match also requires that the other column adds
        // nothing to the text.
        textos << q->FieldByName(QStringLiteral("DESCRICAO"))->AsString() +
                      q->FieldByName(QStringLiteral("OBSERVACAO_CORPO"))->AsString();
    }
    EXPECT_EQ(tipos, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // 2 items, 2 discounts (ES left out), seal, 3 body slices, remark, 2 place lines, 4 SUFRAMA/ICMS lines.
    EXPECT_EQ(q->RecordCount(), 15);
    q->First();
    // The number of lines is repeated as a column in the rows, so a layout can read it from the
    // first one without running through the dataset.
    EXPECT_EQ(q->FieldByName(QStringLiteral("QUANTIDADE_REGISTROS"))->AsInteger(), 15);
    // Items: batch weight × unit value after the item discount, at cents (50 × 9,87655 = 493,8275 gives
    // 493,83; 25 × 20); discounts of type 2 enter the total.
    EXPECT_EQ(q->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsString(), QStringLiteral("958,83"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TOTAL_ITEM"))->AsString(), QStringLiteral("493,83"));
    EXPECT_TRUE(textos.contains(QStringLiteral("DESCONTO PROMOCIONAL.....:  2,50%")));
    EXPECT_TRUE(textos.contains(QStringLiteral("DESCONTO CONCEDIDO.......:  1,00%")));
    EXPECT_TRUE(textos.contains(QStringLiteral("NUMERO DO LACRE..........:  L-32")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Desconto Referente PIS Suframa: 1,65%")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Desconto Referente Cofins Suframa: 7,60%")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Local de Entrega: Filial Centro Endereco: Av. Central, 32")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Entrega agendada")));
    // The first item line: product P01, freight type "F" is 2, weight of its batches.
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("P01"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO_FRETE"))->AsInteger(), 2);
    // 50 is the sum of the batches L1 (20) and L2 (30). The item still gives one line: the join to
    // its batches must not double it.
    EXPECT_EQ(q->FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat(), 50);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat(), 12);
}

TEST_F(Interface, TheGeneralItemLinesCarryTheItemsNatureAndTheSuframaCode) {
    // The nature printed with each line is read from the item here, so it has to be set on the
    // items; the natures in the tax rows of the note do not fill this column.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set codigo_natureza_operacao = 5101"));
    // The SUFRAMA lines need a category that checks it and a code valid on the emission date.
    Run(QStringLiteral("update kaldo_fin.cliente set suframa = '200.300', data_validade_suframa = timestamp '2026-12-31'"
                       " where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001"));
    // The general text adds kind 12, the ICMS-group remarks; Plemarok's keeps kinds 1 to 11.
    const std::pair<TQuery*, std::set<int>> casos[] = {
        {F_Nota_Faturada->Q_Item_Nota_Geral, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {F_Nota_Faturada->Q_Item_Nota_Plemarok, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    for (const auto& [geral, esperados] : casos) {
        SCOPED_TRACE(geral->Name().toStdString());
        TQuery* q = AbreDataset(geral, {{"SEQUENCIAL_NOTA_SAIDA", kNotaGerada}});
        std::set<int> tipos;
        QStringList textos, descricoes;
        for (q->First(); !q->Eof(); q->Next()) {
            tipos.insert(static_cast<int>(q->FieldByName(QStringLiteral("TIPO"))->AsInteger()));
            textos << q->FieldByName(QStringLiteral("OBSERVACAO_CORPO"))->AsString();
            descricoes << q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        }
        EXPECT_EQ(tipos, esperados);
        // The remark kinds carry their text where the forms read remarks.
        EXPECT_TRUE(textos.contains(QStringLiteral("Cod. Suframa: 200.300")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Desconto de 7,00% (Art. 84 do anexo I do RICMS)")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Local de Entrega: Filial Centro Endereco: Av. Central, 32")));
        // The same text must be missing from DESCRICAO. A form that prints both columns would
        // otherwise show the remark twice, once among the product descriptions.
        EXPECT_FALSE(descricoes.contains(QStringLiteral("Cod. Suframa: 200.300")));
        // Every discount but ES and SF is a type-2 line here (IC, SP and SC too).
        int descontos = 0;
        // Seven discounts are seeded. Leaving out ES and SF keeps PR, DC, IC, SP and SC, which
        // makes five.
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("TIPO"))->AsInteger() == 2) ++descontos;
        EXPECT_EQ(descontos, 5);
        q->First();
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsInteger(), 5101);
        // FindField gives null for a column that does not exist, where FieldByName would raise an
        // error, so it is the call to use when checking that a column is absent. The next line
        // fixes the position of the nature column, the fifth one counted from 1.
        EXPECT_EQ(q->FindField(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")), nullptr);
        EXPECT_EQ(q->Fields()[4]->FieldName(), QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    }
    // Expired before the emission: neither SUFRAMA line.
    Run(QStringLiteral("update kaldo_fin.cliente set data_validade_suframa = timestamp '2026-03-04' where codigo_cliente = 32001"));
    TQuery* q = AbreDataset(F_Nota_Faturada->Q_Item_Nota_Plemarok, {{"SEQUENCIAL_NOTA_SAIDA", kNotaGerada}});
    // This query yields kinds 1 to 11 when the code is valid. Everything staying below 10 means
    // that kinds 10 and 11, the two SUFRAMA lines, are both gone.
    for (q->First(); !q->Eof(); q->Next()) EXPECT_LT(q->FieldByName(QStringLiteral("TIPO"))->AsInteger(), 10);
}

TEST_F(Interface, ItemsWithBatchesSubstitutionAndRemarks) {
    // The first product under tax substitution: 40% margin, internal ICMS 17%, own 12%.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set substituicao = 1, margem_substituicao = 40, icms_interno = 17,"
                       " reducao_substituicao = 0, anulacao_proporcional = 0 where sequencial_item_grupo_icms = 32001"));
    // The second product loses its group and with it any ICMS rule. It must still come out as an
    // item line, with a substitution value of 0.
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = null"
                       " where sequencial_produto = 32002"));
    // The items get an order-line number each, 32001 and 32002, so they have a definite place
    // ahead of the remark row, whose number is set very high to come last.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_item_pedido = id_item_saida_produto"));
    TQuery* q = AbreDataset(F_Nota_Faturada->Q_Item_Pedido, {{"SEQ_NOTA", kNotaGerada}});
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("P01"));
    // The batches were inserted as L2 and then L1; the joined list is sorted by lot name and not
    // by the order of insertion.
    EXPECT_EQ(q->FieldByName(QStringLiteral("LOTE"))->AsString(), QStringLiteral("L1, L2"));
    // 500 × 1,4 × 17% − 500 × 12% = 119 − 60
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_SUBSTITUICAO"))->AsFloat(), 59);
    q->Next();
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_SUBSTITUICAO"))->AsFloat(), 0);
    QStringList textos;
    for (q->First(); !q->Eof(); q->Next()) textos << q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    EXPECT_TRUE(textos.contains(QStringLiteral("DESCONTO PROMOCIONAL")));
    EXPECT_TRUE(textos.contains(QStringLiteral("(#) DESCONTO ESPECIAL")));
    EXPECT_TRUE(textos.contains(QStringLiteral("DESCONTO CONCEDIDO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Observação da nota")));
    EXPECT_TRUE(textos.contains(QStringLiteral("PRODUTO P01 BASE ICMS SUBST.: 700,00 ICMS SUBST.: 59,00")));

    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, percentual, valor) values (32008, 32011, 'PP', 3, -30)"));
    TQuery* v = AbreDataset(F_Nota_Faturada->Q_Item_Nota_Vordaline, {{"SEQ_NOTA", kNotaGerada}});
    // Two items, eight discounts (the seven seeded ones and the PP row just added) and one remark
    // row. The later loops depend on these rows being there, so a different count ends the test
    // here.
    ASSERT_EQ(v->RecordCount(), 2 + 8 + 1);
    v->First();
    EXPECT_EQ(v->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("P01"));
    v->Last();
    // The number is too large to be exact in a double. Both sides are rounded to the same value,
    // 1e19, so the comparison holds; reading the field as an integer would overflow 64 bits.
    EXPECT_EQ(v->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat(), 9999999999999999999.0);
    // The discount rows are named by their type, without the percentage.
    std::map<double, QString> nomes;
    for (v->First(); !v->Eof(); v->Next())
        if (v->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->AsFloat() == 0 &&
            v->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull())
            nomes[v->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO"))->AsFloat()] =
                v->FieldByName(QStringLiteral("NOME_PRODUTO"))->AsString();
    const std::pair<double, const char*> descontos[] = {
        {-25, "DESCONTO PROMOCIONAL"}, {-10, "DESCONTO CONCEDIDO"}, {-1, "DESCONTO ESPECIAL"},
        {-30, "DESCONTO PROMOCIONAL **"}, {-70, "DESCONTO CONCEDIDO"}, {-120, "DESCONTO CONCEDIDO"}};
    // A discount missing from the query makes the map create an empty name for its key, so it
    // fails this comparison instead of passing unnoticed.
    for (const auto& [valor, nome] : descontos) EXPECT_EQ(nomes[valor], QString::fromUtf8(nome)) << valor;

    // Remarks of the Vasko layouts: the rural property's state chooses the ICMS group.
    Run(QStringLiteral("insert into kaldo_pec.propriedade_rural (id_propriedade_rural, uf) values (32001, 'GO')"
                       " on conflict do nothing"));
    // Without a rural property on the note the group row is looked up by the customer's state, and
    // four remarks come out. Once the note points to the property in GO, the two that depend on
    // the group row drop out and two stay.
    TQuery* o = AbreDataset(F_Nota_Faturada->Q_Obs_Vasko, {{"SEQ_NOTA", kNotaGerada}});
    QStringList obs;
    for (o->First(); !o->Eof(); o->Next()) obs << o->FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
    EXPECT_EQ(obs.size(), 4);
    EXPECT_TRUE(obs.contains(QStringLiteral("* Pis e Cofins recolhido antecipado conf. Lei 10.147/00")));
    // This query keeps the line break of the remark and puts the group code before it.
    // Q_Observacao, checked in a later test, gives the same remark without either.
    EXPECT_TRUE(obs.contains(QStringLiteral("(G1) Redução de base conforme\r\nRICMS")));
    Run(QStringLiteral("update kaldo_mat.nota_saida set id_propriedade_rural = 32001 where sequencial_nota_saida = 32011"));
    o = AbreDataset(F_Nota_Faturada->Q_Obs_Vasko, {{"SEQ_NOTA", kNotaGerada}});
    EXPECT_EQ(o->RecordCount(), 2);   // no group row for GO: the note's remark and the PIS/Cofins line
}

// The tax situation, rate, reduction and remark printed are the group's row for
// the order category and the region of the customer's state: the group's rule
// for another region, with other values, never reaches the forms.
TEST_F(Interface, ItemTaxesAndRemarksComeFromTheGroupRowOfTheRegion) {
    // The second rule differs from the first in each value it prints: 090 against 020, 7 against
    // 12, 10 against 41.67, and another remark. A query that joins the rule without the region
    // would therefore either show a wrong value or return extra rows.
    Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                       " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, reducao, observacao)"
                       " select 32002, 32001, 32001, e.codigo_regiao_uf + 1, '090', 7, 10, 'Regra do estado'"
                       " from kaldo_mat.estado e where e.uf = 'MT'"));
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set sequencial_item_pedido = id_item_saida_produto"));
    TF_Nota_Faturada* n = F_Nota_Faturada;
    const Variant nota = kNotaGerada;
    // Seven item queries that each hold the join to the group rule in their own text, so each has
    // to be checked. The parameter that carries the note is named differently in two of them.
    const std::pair<TQuery*, const char*> itens[] = {
        {n->Q_Item_Nota, "SEQUENCIAL_NOTA_SAIDA"},      {n->Q_Item_Nota_MetodoC, "SEQUENCIAL_NOTA_SAIDA"},
        {n->Q_Item_Nota_Frig, "SEQUENCIAL_NOTA_SAIDA"}, {n->Q_Item_Nota_Geral, "SEQUENCIAL_NOTA_SAIDA"},
        {n->Q_Item_Nota_Plemarok, "SEQUENCIAL_NOTA_SAIDA"}, {n->Q_Item_Nota_Vordaline, "SEQ_NOTA"},
        {n->Q_Item_Pedido, "SEQ_NOTA"}};
    for (const auto& [q, parametro] : itens) {
        SCOPED_TRACE(q->Name().toStdString());
        AbreDataset(q, {{parametro, nota}});
        q->First();
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("P01"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString(), QStringLiteral("020"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat(), 12);
    }
    // The remark lines: the region's text, with the group's code where the line shows it.
    const std::tuple<TQuery*, const char*, const char*, QString> observacoes[] = {
        {n->Q_Observacao, "SEQUENCIAL_NOTA_SAIDA", "OBSERVACAO", QStringLiteral("Redução de base conformeRICMS")},
        {n->Q_Observacao_MetodoC, "SEQUENCIAL_NOTA_SAIDA", "OBSERVACAO", QStringLiteral("Redução de base conformeRICMS")},
        {n->Q_ObservacaoMarchant, "SEQUENCIAL_NOTA_SAIDA", "OBSERVACAO", QStringLiteral("Redução de base conformeRICMS")},
        {n->Q_Obs_Vasko, "SEQ_NOTA", "OBSERVACAO", QStringLiteral("(G1) Redução de base conforme\r\nRICMS")},
        {n->Q_Item_Nota_Vordaline, "SEQ_NOTA", "DESCRICAO", QStringLiteral("(G1) Redução de base conforme\r\nRICMS")},
        {n->Q_Item_Pedido, "SEQ_NOTA", "DESCRICAO", QStringLiteral("(G1) Redução de base conforme\r\nRICMS")}};
    for (const auto& [q, parametro, coluna, esperada] : observacoes) {
        SCOPED_TRACE(q->Name().toStdString());
        AbreDataset(q, {{parametro, nota}});
        QStringList textos;
        for (q->First(); !q->Eof(); q->Next()) textos << q->FieldByName(QString::fromUtf8(coluna))->AsString();
        EXPECT_TRUE(textos.contains(esperada)) << textos.join(QStringLiteral(" | ")).toStdString();
        // The texts are joined before the search, so the foreign remark is found even as part of a
        // longer line, where contains on the list would want a whole entry to match.
        EXPECT_FALSE(textos.join(QString()).contains(QStringLiteral("Regra do estado")));
    }
    AbreDataset(n->Q_VerificaReducao, {{"sequencial_pedido", 32011}, {"sequencial_produto", 32001}});
    EXPECT_EQ(n->Q_VerificaReducao->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat(), 12);
    EXPECT_EQ(n->Q_VerificaReducao->FieldByName(QStringLiteral("REDUCAO"))->AsFloat(), 41.67);
    // Another region's row is no row of this note: nothing printed from it.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set destino = destino + 1 where sequencial_item_grupo_icms = 32001"));
    AbreDataset(n->Q_Item_Nota, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
    EXPECT_TRUE(n->Q_Item_Nota->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->IsNull());
    AbreDataset(n->Q_VerificaReducao, {{"sequencial_pedido", 32011}, {"sequencial_produto", 32001}});
    EXPECT_EQ(n->Q_VerificaReducao->RecordCount(), 0);
}

TEST_F(Interface, EveryPrintDatasetOpensOnTheFixtureNote) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    const Variant nota = kNotaGerada;
    // The counts follow from the seed rows. Q_Observacao finds two remarks, the group's and the
    // note's own, while the two variants below it find one. Q_Resumo gives one line per nature,
    // 5101 and 5102. A count of 0 still checks that the statement runs with its parameters, on a
    // note that has no titles in this fixture.
    struct Caso {
        TQuery* q;
        std::vector<std::pair<const char*, Variant>> params;
        int linhas;
    } casos[] = {
        {n->Q_Item_Nota, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 2},
        {n->Q_Item_Nota_MetodoC, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 2},
        {n->Q_Fatura, {{"sequencial_nota_saida", nota}}, 0},
        {n->Q_TituloNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 0},
        {n->Q_Observacao, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 2},
        {n->Q_Observacao_MetodoC, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 1},
        {n->Q_ObservacaoMarchant, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 1},
        {n->Q_Resumo, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 2},
        {n->Q_Frete, {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"tipo_frete", QStringLiteral("1")}}, 1},
        {n->Q_VerificaPauta, {{"sequencial_produto", 32001}, {"sequencial_tabela_preco", 1}}, 0},
        {n->Q_VerificaReducao, {{"sequencial_pedido", 32011}, {"sequencial_produto", 32001}}, 1},
        {n->Q_PesoNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}}, 1},
        {n->Q_PesquisaEmpresa, {{"codigo_empresa", kFrig}, {"sequencial_nota_saida", nota}}, 1},
        {n->Q_Nota_Farinha, {{"sequencial_nota_saida", nota}}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.q->Name().toStdString());
        EXPECT_TRUE(c.q->SQL().Text().contains(QStringLiteral("/*PRG#4492*/")));
        AbreDataset(c.q, c.params);
        EXPECT_EQ(c.q->RecordCount(), c.linhas);
    }
    // The loop leaves each dataset open, and the checks from here on read those open rows. A Close
    // added to the loop would break them.
    EXPECT_NE(n->Q_VerificaReducao->FindField(QStringLiteral("ALIQUOTA")), nullptr);
    EXPECT_NE(n->Q_VerificaReducao->FindField(QStringLiteral("REDUCAO")), nullptr);
    EXPECT_EQ(n->Q_Frete->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsInteger(), 32001);
    // The remark without its line break, the note's own last.
    TQuery* obs = n->Q_Observacao;
    obs->First();
    EXPECT_EQ(obs->FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), QStringLiteral("Redução de base conformeRICMS"));
    obs->Last();
    EXPECT_EQ(obs->FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), QStringLiteral("Observação da nota"));
    // The seed rows give this figure: net weights 50 + 25 = 75, and packaging of 0.5 for each of
    // the 2 + 1 units, 1.5 in all.
    EXPECT_EQ(n->Q_PesoNota->FieldByName(QStringLiteral("PESO_BRUTO"))->AsFloat(), 76.5);
    n->Q_Resumo->First();
    EXPECT_EQ(n->Q_Resumo->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(), QStringLiteral("5101"));
    // The duplicata queries take the layouts' condition after their text.
    for (TQuery* q : {n->Q_Impressao_Duplicata, n->Q_Impressao_Duplicata_MetodoC, n->Q_DuplicataSemTitulo,
                      n->Q_Duplicata_Marchant}) {
        SCOPED_TRACE(q->Name().toStdString());
        q->Close();
        // The condition names the alias NF, so each of these texts must define it and must end
        // where another AND fits. The condition stays in the text, and the row count checked after
        // the loop is the one for note 32011 alone.
        q->SQL().Add(QStringLiteral("AND NF.SEQUENCIAL_NOTA_SAIDA IN (32011)"));
        q->Open();
        EXPECT_GE(q->RecordCount(), 0);
    }
    EXPECT_EQ(n->Q_DuplicataSemTitulo->RecordCount(), 2);   // one per instalment
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (1, 32011)"));
    // Here the text gets no condition appended: the note is put into CLAUSULA_IN first, this time
    // under key 1 and not under key 0 as in the header query.
    n->Q_Impressao_Duplicata_Vaskomerlin->Open();
    EXPECT_EQ(n->Q_Impressao_Duplicata_Vaskomerlin->RecordCount(), 0);
    EXPECT_TRUE(n->Q_Titulo_Observacao->SQL().IsBlank());
}

// ------------------------------------------------------------------ after-print blocks

namespace {

// Adds the titles that the after-print blocks renumber, each linked in a different way: 32001 by
// note and order, 32002 by the order alone, 32003 with no "-" in its number, 32004 as an advance,
// and 32005 by the same order but another note. The expected lists in the tests follow this order.
class PosImpressao : public Interface {
protected:
    void InsertRows() override {
        Interface::InsertRows();
        for (const char* l : {
                 "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) values"
                 " (32001, '123-1', 500), (32002, '123-2', 500), (32003, '123', 1), (32004, '123-9', 1),"
                 " (32005, '77-1', 1)",
                 "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                 " sequencial_pedido, titulo_adiantamento) values (32001, 32011, 32011, 0), (32002, null, 32011, 0),"
                 " (32003, 32011, 32011, 0), (32004, 32011, 32011, 1), (32005, 32012, 32011, 0)",
                 "delete from kaldo_ven.conta_corrente_entidade where id_conta_corrente_entidade between 32000 and 32999",
                 "insert into kaldo_ven.conta_corrente_entidade (id_conta_corrente_entidade, sequencial_nota_saida,"
                 " documento) values (32001, 32011, '900')",
             })
            Run(QString::fromUtf8(l));
    }
    QStringList Titulos() {
        // Sorted by id and not by number, so each place in the list stays with the same title
        // after the renumbering.
        return Coluna(QStringLiteral("select numero_titulo from kaldo_fin.titulo_receber where sequencial_titulo_receber"
                                     " between 32001 and 32005 order by sequencial_titulo_receber"));
    }
};

} // namespace

TEST_F(PosImpressao, TheWriteBackRunsInTheNumberingTransactionAndCommitsOnce) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    // The reservation opens the transaction on the form's own connection, and the block below runs
    // inside it. Number, note, titles and account document are therefore committed together or not
    // at all.
    TReservaNumeroNota reserva(*db, kFrig);
    const long long numero = reserva.Reserva();
    EXPECT_EQ(numero, 906);
    TQuery* q = n->Q_Atualiza_NotaC;
    q->ParamByName(QStringLiteral("serie")).SetAsString(QStringLiteral("2"));
    q->ParamByName(QStringLiteral("especie")).SetAsString(QStringLiteral("NFE"));
    // The number goes in as a double, which holds whole numbers exactly up to 2 to the 53rd power,
    // far above any note number used here.
    q->ParamByName(QStringLiteral("nota")).SetAsFloat(static_cast<double>(numero));
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsInteger(kNotaGerada);
    q->ParamByName(QStringLiteral("sequencial_pedido")).SetAsInteger(32011);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(kFrig);
    q->Open();
    // Nothing is seen outside before the commit.
    EXPECT_EQ(OtherSessionValue("select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = 32011"), "G");
    // Another workstation cannot take the numbering lock meanwhile.
    EXPECT_EQ(OtherSessionValue("set lock_timeout = '200ms'; lock table kaldo_mat.nota_saida_sequencia in exclusive "
                                "mode; select 'locked'"),
              "<error>");
    reserva.Confirma();
    EXPECT_EQ(OtherSessionValue("select concat(situacao, ' ', serie, ' ', especie, ' ', nota_saida) from"
                                " kaldo_mat.nota_saida where sequencial_nota_saida = 32011"),
              "I 2 NFE 906");
    EXPECT_NE(OtherSessionValue("select data_impressao_nota from kaldo_ven.pedido where sequencial_pedido = 32011"),
              "<none>");
    // "-" kept with what follows it; a number without "-" becomes the new number
    // alone; advance titles too; another note's titles untouched.
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2", "906", "906-9", "77-1"}));
    EXPECT_EQ(OtherSessionValue("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001"),
              "906");
    EXPECT_EQ(OtherSessionValue("select documento from kaldo_ven.conta_corrente_entidade where"
                                " id_conta_corrente_entidade = 32001"),
              "906");
    // The next workstation takes the next number.
    TReservaNumeroNota seguinte(*db, kFrig);
    EXPECT_EQ(seguinte.Reserva(), 907);
    seguinte.Desfaz();
}

TEST_F(PosImpressao, TheShortBlockKeepsAdvanceTitlesAndARollBackLeavesNothing) {
    TF_Nota_Faturada* n = F_Nota_Faturada;
    {
        // The inner block ends this reservation's life before a second one is made on the same
        // connection.
        TReservaNumeroNota reserva(*db, kFrig);
        const long long numero = reserva.Reserva();
        TQuery* q = n->Q_Atualiza_Nota;
        q->ParamByName(QStringLiteral("nota")).SetAsFloat(static_cast<double>(numero));
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsInteger(kNotaGerada);
        q->ParamByName(QStringLiteral("sequencial_pedido")).SetAsInteger(32011);
        q->ParamByName(QStringLiteral("empresa")).SetAsInteger(kFrig);
        q->Open();
        // A preview: everything goes back with the number.
        reserva.Desfaz();
    }
    // The counter and the titles both go back, so a number shown in a preview is not used up: the
    // next reservation gives 906 once more.
    EXPECT_EQ(Titulos(), (QStringList{"123-1", "123-2", "123", "123-9", "77-1"}));
    EXPECT_EQ(Um(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001")),
              QStringLiteral("905"));
    TReservaNumeroNota reserva(*db, kFrig);
    const long long numero = reserva.Reserva();
    EXPECT_EQ(numero, 906);
    TQuery* q = n->Q_Atualiza_Nota;
    q->Close();
    // Only the number is set again. The note, order and company keep the values from the first
    // opening, because Close drops the rows and not the parameters.
    q->ParamByName(QStringLiteral("nota")).SetAsFloat(static_cast<double>(numero));
    q->Open();
    reserva.Confirma();
    // Here the advance title 123-9 keeps its number, while the longer block in the test before
    // turns it into 906-9.
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2", "906", "123-9", "77-1"}));
    // The note becomes printed (I) with series 1 and species NF unchanged, since this block takes
    // neither as a parameter. The account document also stays at 900.
    EXPECT_EQ(Um(QStringLiteral("select concat(situacao, ' ', serie, ' ', especie) from kaldo_mat.nota_saida where"
                                " sequencial_nota_saida = 32011")),
              QStringLiteral("I 1 NF"));
    EXPECT_EQ(Um(QStringLiteral("select documento from kaldo_ven.conta_corrente_entidade where"
                                " id_conta_corrente_entidade = 32001")),
              QStringLiteral("900"));
    // The renumbering alone.
    TTransaction t(db);
    TQuery* t2 = n->Q_Atualiza_Titulo;
    t2->ParamByName(QStringLiteral("nota")).SetAsFloat(1234);
    t2->ParamByName(QStringLiteral("sequencial_pedido")).SetAsInteger(32011);
    t2->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsInteger(kNotaGerada);
    t2->Open();
    t.Commit();
    // Unlike the short block, this query renumbers the advance title too: 123-9 becomes 1234-9,
    // and 906-1 becomes 1234-1. The title of the other note stays as it was.
    EXPECT_EQ(Titulos(), (QStringList{"1234-1", "1234-2", "1234", "1234-9", "77-1"}));
}

TEST_F(PosImpressao, NFeNumbersComeOnePerCallPerCompany) {
    // The counters are cleared first so that company 32001 has no row at all: its first call must
    // create the counter and give 1. Company 32002 starts from a stored 41 and gives 42, untouched
    // by the calls for the other company.
    Run(QStringLiteral("delete from kaldo_mat.contador_numero_nfe where codigo_empresa between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_mat.contador_numero_nfe values (32002, 'NS', 41)"));
    EXPECT_EQ(Um(QStringLiteral("select kaldo_mat.gerar_numero_nfe(32001, 'NS')")), QStringLiteral("1"));
    EXPECT_EQ(Um(QStringLiteral("select kaldo_mat.gerar_numero_nfe(32001, 'NS')")), QStringLiteral("2"));
    EXPECT_EQ(Um(QStringLiteral("select kaldo_mat.gerar_numero_nfe(32002, 'NS')")), QStringLiteral("42"));
    // Under its row lock: a second session waits for the first's transaction.
    TTransaction t(db);
    // The third number is taken inside an open transaction, which keeps the counter row locked
    // until the commit.
    EXPECT_EQ(Um(QStringLiteral("select kaldo_mat.gerar_numero_nfe(32001, 'NS')")), QStringLiteral("3"));
    // The second session gives up after 200 ms and its statement is rolled back, so the failed
    // call uses no number. That is why the call after the commit gives 4, and neither 3 again nor
    // 5.
    EXPECT_EQ(OtherSessionValue("set lock_timeout = '200ms'; select kaldo_mat.gerar_numero_nfe(32001, 'NS')"),
              "<error>");
    t.Commit();
    EXPECT_EQ(OtherSessionValue("select kaldo_mat.gerar_numero_nfe(32001, 'NS')"), "4");
}
