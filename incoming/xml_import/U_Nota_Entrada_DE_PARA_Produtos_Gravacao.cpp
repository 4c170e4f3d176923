// The first-version save once its refusals passed: the note header, the
// supplier codes, the items gathered per product with their taxes and cost
// split, the conversions and DE-PARA memories, the tax lines, the delivered
// orders, the payable titles and the related documents, in one transaction;
// then the XML copy and the items' unit cost.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

#include <QDomElement>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kaldo {

using namespace vcl;
using U_Nota_Entrada_DE_PARA_Produtos::ParametroCteGravado;

namespace {

// Same pattern as the queries of the related documents: owned by the form, built once and run
// again for each row with new parameter values.
TQuery* Comando(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// A query for one use, without owner or name, freed when the pointer leaves its scope. Those
// handed to a TStatementBatch are freed right after ExecSQLIn, before the batch runs.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// The save takes the company code and the transaction's database from the screen the XML was
// opened in. If that screen is gone this raises an exception with a message, where a plain use of
// the pointer would crash.
TF_Dados_XML_Novo& Origem() {
    if (!F_Dados_XML_Novo) throw Exception(QStringLiteral("Tela de origem do XML não está aberta."));
    return *F_Dados_XML_Novo;
}

// Cents, exact halves to the even cent.
double Par(double v) {
    // nearbyint obeys the rounding mode in force, so it is set to nearest-even for this one call
    // and then restored. 0.625 is 62.5 cents and gives 0.62; 0.375 is 37.5 cents and gives 0.38.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return r;
}

// Several columns share one parameter: QUANTIDADE also fills QUANTIDADE_UND, VALOR_MERCADORIA also
// fills VALOR_TOTAL, and SITUACAO_TRIBUTARIA_PIS and CREDITA_PIS serve the COFINS columns too. It
// is a SELECT so that the credit type and credit base can be read from the CFOP: MIN takes the
// lowest when there are several and gives Null when there is none. The columns and the values
// match by position only, including the runs of constants at the end, so one must not change
// without the other.
const char* const kSqlInsereItemNota = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, QUANTIDADE_UND,
   QUANTIDADE_CONVERSAO, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_DESCONTO_ITEM,
   CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, APLICACAO_DIRETA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, IPI, VALOR_IPI,
   CREDITA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, VALOR_IPI_NFE, ICMS, CREDITA_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE,
   BASE_CALCULO_ICMS, CREDITA_ICMS_ST, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, REDUCAO_ICMS,
   ALIQUOTA_REDUCAO_ICMS_ST, CREDITA_PIS, CREDITA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_PIS,
   ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, DESPESAS_ACESSORIAS,
   VALOR_FRETE, DESCONTO_NOTA, ACRESCIMO_NOTA, PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO,
   PERCENTUAL_DESCONTO_ITEM, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS,
   ALIQUOTA_ISS, VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,
   DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF,
   LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS)
SELECT :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :QUANTIDADE,
       :QUANTIDADE_CONVERSAO, :VALOR_MERCADORIA, :VALOR_MERCADORIA, :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM,
       :VALOR_DESCONTO_ITEM, :CODIGO_UNIDADE_MEDIDA, :CODIGO_UNIDADE_MEDIDA, :APLICACAO_DIRETA, :CODIGO_NATUREZA_OPERACAO,
       :CODIGO_SITUACAO_TRIBUTARIA, CAST(CAST(:CODIGO_SITUACAO_TRIBUTARIA AS varchar) AS numeric),
       :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS,
       :SITUACAO_TRIBUTARIA_PIS, :IPI, :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE, :BASE_CALCULO_IPI, :VALOR_IPI_NFE,
       :ICMS, :CREDITA_ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :BASE_CALCULO_ICMS, :CREDITA_ICMS_ST,
       :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :REDUCAO_ICMS, :REDUCAO_ICMS, :CREDITA_PIS, :CREDITA_PIS,
       :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :VALOR_PIS_NFE, :VALOR_COFINS_NFE,
       :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, :DESPESAS_ACESSORIAS, :VALOR_FRETE, 0, 0, 0, 0, 0, 0, 0,
       (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KALDO_FIS.TIPO_CREDITO_CFOP T
         WHERE T.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KALDO_FIS.BASE_CREDITO_CFOP B
         WHERE B.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1)";

// The share of each commitment and cost object of the listed orders' items of
// a material: through the items' requisitions, or the cost split of a direct order.
const char* const kSqlRateioRequisicao = R"(SELECT G.CODIGO_MATERIAL, G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO, G.VALOR,
       G.VALOR / NULLIF(SUM(G.VALOR) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR
          FROM KALDO_MAT.ITEM_COMPRA I
          LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

// The values are grouped by commitment and cost object, and each group is divided by the total of
// all groups: 300 and 100 give shares of 0.75 and 0.25. NULLIF turns a total of zero into Null, so
// the division yields Null instead of an error. :ORDENS is a single text with one "year/number" on
// each line, split back into an array by the server. Both queries return the same columns, so
// gravaRateioCusto reads either one the same way.
const char* const kSqlRateioOrdemDireta = R"(SELECT G.CODIGO_MATERIAL, G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO, G.VALOR,
       G.VALOR / NULLIF(SUM(G.VALOR) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, SUM(C.VALOR) VALOR
          FROM KALDO_MAT.ITEM_COMPRA_CUSTO C
          JOIN KALDO_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

} // namespace

// Sets the query members that the steps of GravaNota use, so it has to run before the first save.
// A new conversion is inserted with UNIDADE_DEFAULT 0, and the update touches only the factor.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaEscrita() {
    Q_InsereItemNota = Comando(this, "Q_InsereItemNota", kSqlInsereItemNota);
    Q_InsereConversao = Comando(this, "Q_InsereConversao", R"(INSERT INTO KALDO_MAT.CONVERSAO_UNIDADE
  (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR, UNIDADE_DEFAULT)
VALUES (:codigo_material, :unidade_medida_conversao, :fator_conversao, 0))");
    Q_AtualizaConversao = Comando(this, "Q_AtualizaConversao", R"(UPDATE KALDO_MAT.CONVERSAO_UNIDADE
   SET FATOR = :fator_conversao
 WHERE CODIGO_MATERIAL = :codigo_material
   AND CODIGO_UNIDADE_MEDIDA = :unidade_medida_conversao)");
    // A function called through SELECT, which is why GravaNota opens and closes it instead of
    // using ExecSQL.
    Q_GeraTributacaoItem = Comando(this, "Q_GeraTributacaoItem",
                                   "SELECT KALDO_MAT_PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:SEQUENCIAL_NOTA_ENTRADA)");
}

// Steps 7 to 18 of "&Grava". The commit comes before the success message and
// the close, so a commit that fails is rolled back and reported, never after
// the user was told the note is in.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaNota() {
    // 7
    RxMemoryData->SortOnFields(QStringLiteral("ProdutoPara"));
    // The transaction is taken on the database of the origin screen's query, with "Data_Base" as
    // the fallback. If one is already open it is joined rather than nested, so the commit or
    // rollback below also settles whatever was pending in it.
    TDatabase* db = Origem().Q_ParametrosEDoc->Database();
    if (!db) db = DatabaseByName(QStringLiteral("Data_Base"));
    if (!db->InTransaction()) db->StartTransaction();
    try {
        // Reset for each save; gravaItensNota turns it on for a direct application item, and it
        // decides the second message after the commit.
        ItensAplicacaoDireta = false;
        // 8
        const double nota = gravaCabecalhoNota();
        verificaOrdemCompraDireta();
        // 9-12
        gravaMaterialFornecedor();
        // geraItensNota fills RxMemoryDataAux, one row for each run of equal products, and
        // gravaItensNota writes from those rows, so this order is fixed. It counts on the sort by
        // ProdutoPara made at the start. gravaConversoesEMemorias, in between, goes back to the
        // ungathered lines, because each may have its own unit and its own DE-PARA pairs.
        geraItensNota();
        gravaConversoesEMemorias();
        gravaItensNota(nota);
        // 13
        Q_GeraTributacaoItem->Close();
        // The function receives nothing but the note's number, so the item rows have to be in the
        // database by now; gravaItensNota runs its last batch before returning.
        Q_GeraTributacaoItem->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        Q_GeraTributacaoItem->Open();
        Q_GeraTributacaoItem->Close();
        // 14
        if (!Memo_OrdemCompra->Text().trimmed().isEmpty()) GravaOrdensCompraEntregues(nota, OrdensMemo(), edt_Data->Date());
        // 15
        gravaTitulosPagar(nota);
        // 16
        gravaDocumentosRelacionados(nota);
        // 17
        if (db->InTransaction()) db->Commit();
        vcl::MessageBox(QStringLiteral("Dados Importados com sucesso."), QStringLiteral("Informação"), MB_ICONINFORMATION);
        // Shown only after the commit, since it speaks of a note that already exists.
        if (ItensAplicacaoDireta)
            vcl::MessageBox(QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de "
                                           "entrada deverá ser informado a distribuição de custos do item."),
                            QStringLiteral("Importação XML"), MB_ICONINFORMATION);
        Origem().edt_ChaveAcesso->Clear();
        Close();
        // 18
        gravaArquivoXML(nota);
        // Like the XML copy before it, this comes after the commit: an error here still reaches
        // the user, but the note is already in.
        atualizaDadosCustoMedioUnitario(nota);
    } catch (...) {
        // Abort also arrives here as an exception, so a refusal in any step, such as an inactive
        // supplier or an unknown unit, undoes all that was written before it. After the commit,
        // InTransaction keeps an error of step 18 from asking for a rollback when no transaction
        // is open. The exception goes on to the caller in either case.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
}

// Gathers the header from the screen's fields and the XML, has it written, and returns the number
// it was given. The later steps use that number to tie their own rows to the note.
double TF_Nota_Entrada_DE_PARA_Produtos::gravaCabecalhoNota() {
    const bool nfe = NFe();
    TCabecalhoNotaImportada c;
    // The number is drawn from the sequence before the insert, so it is known without reading the
    // row back. A save that is rolled back leaves a gap, as sequences do not go back.
    c.Nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    c.Devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                  q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1;
    c.CodigoFornecedor = CodigoFornecedorNota;
    c.CodigoCliente = CodigoClienteNota;
    c.CodigoEmpresa = Origem().codEmpresa.toDouble();
    c.NumeroNota = NumeroNota;
    c.Serie = Serie;
    c.Especie = Especie;
    c.DataEmissao = edt_DataEmi->Date();
    c.DataEntrada = edt_Data->Date();
    c.DespesasAcessorias = DespesasAcessorias;
    c.ValorTotal = ValorTotal;
    c.Descontos = Descontos;
    c.ValorIPI = ValorIPINota;
    c.Frete = ValorFrete;
    if (nfe) {
        // An NF-e brings its total of products; any other document fills ValorServico instead, and
        // the field not filled keeps the default of the structure.
        c.TotalProdutos = MontanteXML(TotalProdutos);
    } else {
        // Without the empty-text rule: an empty service value does not convert.
        QString servico = valorServico.trimmed();
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        // The point is changed to a comma because StrToFloat is expected to read a comma as the
        // decimal mark here: "1250.40" goes in as "1250,40".
        c.ValorServico = StrToFloat(servico);
    }
    c.Categoria = SeqCategoriaEntrada().toDouble();
    // This "C" remains for a document that is not an NF-e. For an NF-e only modFrete "0" gives
    // "C"; any other code, or a missing element, whose text is empty, gives "F".
    c.TipoFrete = QStringLiteral("C");
    if (nfe) {
        const QString modFrete = InfNFeXML(XMLDocument1->DocumentElement())
                                     .firstChildElement(QStringLiteral("transp"))
                                     .firstChildElement(QStringLiteral("modFrete"))
                                     .text();
        c.TipoFrete = modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
    }
    c.PesoBruto = PesoBruto;
    c.PesoLiquido = PesoLiquido;
    c.EspecieVolumes = EspVol;
    c.SubstituicaoICMS = SubstituicaoICMS;
    c.UF = UF;
    c.Placa = PlacaTransporte;
    c.ChaveAcesso = ChaveAcessoNFe;
    c.UFPlaca = UFTransportadora;
    c.ParametrosMateriais = Q_ParametrosMateriais;
    GravaCabecalhoNotaImportada(c);
    return c.Nota;
}

// A return finds no supplier code: its lines teach the supplier memory nothing.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaMaterialFornecedor() {
    if (q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
        q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1)
        return;
    // One entry for each line, not for each gathered product, because two supplier codes may point
    // to the same product and both are to be remembered.
    std::vector<TMaterialMemoria> linhas;
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next())
        linhas.push_back({l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed(),
                          l->FieldByName(QStringLiteral("ProdutoDe"))->AsString(),
                          l->FieldByName(QStringLiteral("DescricaoProdutoPara"))->AsString()});
    MemorizaMateriaisFornecedor(TFornecedorMemoria{true, CodigoFornecedorNota, CNPJEmitente}, linhas);
}

// Walks the sorted lines and gathers neighbours with the same product into one row of
// RxMemoryDataAux. Lines of product 10 with quantity 2 and value 20, then quantity 3 and value 40,
// become one row with quantity 5, value 60 and unit value 12. Only adjacent lines meet, so without
// the sort a product could end up in more than one row.
void TF_Nota_Entrada_DE_PARA_Produtos::geraItensNota() {
    TRxMemoryData* l = RxMemoryData;
    TRxMemoryData* a = RxMemoryDataAux;
    auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    auto x = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c)); };
    // Products are compared by numeric value and not by text, and the group's product is written
    // back from that number.
    auto chave = [&] { return TextoParaValor(f("ProdutoPara")->AsString(), 0); };
    const bool complemento = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                             q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->AsInteger() != 0;
    const bool cte = !NFe();
    // Taken from the line that opens the group; differences on the following lines are not kept.
    const char* const primeiros[] = {"DescricaoProdutoPara", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara", "UnidadeMedida",
                                     "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado", "AplicacaoDireta"};
    // Added up over the lines of the group. A name belongs in one of these three lists only, since
    // the sums are written last and would replace a value copied before.
    const char* const somas[] = {"ProdutoValor", "ProdutoQtde", "QuantidadeConvertida", "DescontoItem", "DespesasAcessorias",
                                 "ReducaoIcms", "BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "ValorIcmsST",
                                 "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "BaseCalculoCofins", "ValorPIS", "ValorCofins"};
    // The rates follow the document: for a CT-e they come from the first line of the group, for an
    // NF-e each line overwrites them, so the last one stays.
    const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
    l->First();
    a->Close();
    a->Open();
    while (!l->Eof()) {
        TField* convertida = f("QuantidadeConvertida");
        // Looked at on the line that opens a group. A Null converted quantity is refused for every
        // category, while a zero passes when the category has NOTA_COMPLEMENTO set. The abort
        // falls inside GravaNota's transaction, so the header already written is undone.
        if (convertida->IsNull() || (!complemento && convertida->AsFloat() == 0)) {
            vcl::MessageBox(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                           "quantidade esteja preenchida! Por Favor Verifique os itens!"),
                            QStringLiteral("Informação"), MB_ICONINFORMATION);
            Abort();
        }
        a->Append();
        x("ProdutoPara")->SetAsString(FloatToStr(chave()));
        for (const char* c : primeiros) x(c)->SetValue(f(c)->Value());
        if (cte)
            for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
        std::map<QString, double> soma;
        const double grupo = chave();
        // Eof is tested before the key, because Next may have just moved past the last line. The
        // inner loop does the advancing, so the outer loop always resumes on the first line of
        // another group.
        while (!l->Eof() && chave() == grupo) {
            for (const char* c : somas) soma[QString::fromLatin1(c)] += f(c)->AsFloat();
            // Not part of the sums: the row ends with the freight of the group's last line.
            x("ValorFrete")->SetValue(f("ValorFrete")->Value());
            if (!cte)
                for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
            l->Next();
        }
        for (const char* c : somas) x(c)->SetAsFloat(soma[QString::fromLatin1(c)]);
        const double quantidade = soma[QStringLiteral("ProdutoQtde")];
        // The division is guarded because a complementary note may have no quantity; the unit
        // value is then 0.
        x("ProdutoUnitario")->SetAsFloat(quantidade > 0 ? soma[QStringLiteral("ProdutoValor")] / quantidade : 0);
        a->Post();
    }
}

// Goes through the lines twice: first to find out which unit conversions exist, then to insert or
// update each one and to remember the DE-PARA pairs of the category. The lookups go in one batch
// where possible, to spare a trip to the database for each line.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaConversoesEMemorias() {
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
    TRxMemoryData* l = RxMemoryData;
    auto texto = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    // Only prepares the lookup; the caller either opens it at once or queues it in a batch.
    auto busca = [&](double material, const QString& unidade) {
        auto q = Consulta(QStringLiteral("SELECT 1 \nFROM KALDO_MAT.CONVERSAO_UNIDADE  \nWHERE CODIGO_MATERIAL = "
                                         ":CODIGO_MATERIAL \nAND CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA "));
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
        q->ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(unidade);
        return q;
    };
    // Each line's conversion looked up at once, unless two lines share one
    // (the second sees what the first wrote): then line by line.
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    TStatementBatch buscas(db);
    std::set<std::pair<double, QString>> pares;
    bool repetido = false;
    for (l->First(); !l->Eof(); l->Next()) {
        // The unit as the XML writes it: a case the product does not know is a unit of its own.
        const QString unidade = l->FieldByName(QStringLiteral("UnidadeMedida"))->AsString();
        // A line without a unit queues no lookup. The second pass skips the same lines, and it has
        // to, because results are found by their order in the batch.
        if (unidade.isEmpty()) continue;
        const double material = TextoParaValor(texto("ProdutoPara"), 0);
        // insert reports false when the pair is already in the set. Two lines with product 10 and
        // unit "CX" would both find no conversion in an advance lookup and both insert it; line by
        // line, the second one finds the row and updates it.
        repetido = repetido || !pares.insert({material, unidade}).second;
        busca(material, unidade)->ExecSQLIn(buscas);
    }
    // With a repeated pair the queued lookups are left unrun and each line asks for itself.
    if (!repetido) buscas.Run();
    // The factors are written together, before each memory that follows
    // them; a line repeating the memory just written writes nothing again
    // (the same values over themselves).
    TStatementBatch fatores(db);
    std::optional<TMemoriaDePara> ultima;
    int linha = 0;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = l->FieldByName(QStringLiteral("UnidadeMedida"))->AsString();
        if (!unidade.isEmpty()) {
            const double material = TextoParaValor(texto("ProdutoPara"), 0);
            bool vazia;
            if (repetido) {
                auto q = busca(material, unidade);
                q->Open();
                vazia = q->IsEmpty();
            } else {
                // linha counts lookups, not lines: it moves only for lines with a unit. With units
                // "CX", empty and "KG", the third line reads result 1.
                vazia = buscas.RecordCount(linha++) == 0;
            }
            TQuery* q = vazia ? Q_InsereConversao : Q_AtualizaConversao;
            q->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(material);
            q->ParamByName(QStringLiteral("unidade_medida_conversao")).SetAsString(unidade);
            // Passed as a Variant, so a factor that is Null stays Null instead of becoming 0.
            q->ParamByName(QStringLiteral("fator_conversao")).SetValue(l->FieldByName(QStringLiteral("FatorConversao"))->Value());
            // When pairs repeat, the write must happen at once, since the lookup of a later line
            // depends on it. Otherwise it can wait in the batch.
            if (repetido)
                q->ExecSQL();
            else
                q->ExecSQLIn(fatores);
        }
        const TMemoriaDePara m{texto("CfopDe"), texto("CfopPara"), texto("IcmsDe"), texto("IcmsPara"),
                               texto("IpiDe"), texto("IpiPara"), texto("CofinsDe"), texto("CofinsPara")};
        // Compared with the last memory written and not with all of them: for A, A, B, A the
        // second is skipped and the fourth is written again, so the last line still has the final
        // word.
        if (ultima && MesmaMemoriaDePara(*ultima, m)) continue;
        // Sends the factors queued so far, which keeps the statements in line order.
        fatores.Run();
        MemorizaDeParaCategoria(categoria, m);
        ultima = m;
    }
    // Sends the factors of the last lines, which are still queued when those lines repeated the
    // memory before them.
    fatores.Run();
}

// Writes one ITEM_ENTRADA row for each gathered product. Keys and checks are fetched in advance,
// then each row has its values and taxes worked out and is queued. Along the way it sets the two
// flags that outlive it: ItensAplicacaoDireta for the message, and geraCustoMedio when a tax is
// credited or ICMS substitution applies.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaItensNota(double nota) {
    TRxMemoryData* a = RxMemoryDataAux;
    auto v = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto t = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    // Writes a worked-out base back to the gathered row, so that the row and the parameter agree.
    // Edit is called only once, however many bases are stored; the Post comes at the end of the
    // item's calculation.
    auto guarda = [&](const char* c, double valor) {
        if (a->State() != dsEdit) a->Edit();
        a->FieldByName(QString::fromLatin1(c))->SetAsFloat(valor);
    };
    // What every item needs read at once: its key, and whether its store-room
    // and unit are allowed (a refused one is asked again where the item
    // comes, for its message).
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // As many keys as there are rows, matched by position; nothing may add or remove a row of
    // RxMemoryDataAux between here and the loop.
    const std::vector<double> chaves = ProximosSequenciais(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA"), a->RecordCount());
    TStatementBatch confere(db);
    // Exactly two statements are queued for each row, store-room first and unit second. Row n
    // therefore has results 2n and 2n + 1: the fourth row, item 3, reads 6 and 7. A third check
    // would change both indexes in the loop below.
    for (a->First(); !a->Eof(); a->Next()) {
        auto e = Consulta(QStringLiteral("SELECT 1 FROM KALDO_MAT.ESTOQUE E WHERE CAST(E.CODIGO_ALMOXARIFADO AS varchar) = :ALMOXARIFADO "
                                         "AND CAST(E.CODIGO_MATERIAL AS varchar) = :MATERIAL"));
        e->ParamByName(QStringLiteral("ALMOXARIFADO")).SetAsString(t("CodigoAlmoxarifado"));
        e->ParamByName(QStringLiteral("MATERIAL")).SetAsString(t("ProdutoPara"));
        e->ExecSQLIn(confere);
        auto u = Consulta(QStringLiteral("SELECT 1 FROM KALDO_MAT.UNIDADE_MEDIDA WHERE codigo_unidade_medida = :UNIDADE"));
        u->ParamByName(QStringLiteral("UNIDADE")).SetAsString(t("UnidadeMaterial"));
        u->ExecSQLIn(confere);
    }
    confere.Run();
    // Kept outside the loop so that one object answers for the tax situations of all items.
    TSituacoesDaGravacao situacoes;
    // The items are written together, each row as it was built; what
    // follows an item (its freight parameter, its cost shares) after it.
    TStatementBatch itens(db);
    TQuery* q = Q_InsereItemNota;
    auto p = [&](const char* n) -> TParam& { return q->ParamByName(QString::fromLatin1(n)); };
    int item = 0;
    for (a->First(); !a->Eof(); a->Next(), ++item) {
        // 1-4
        q->Close();
        p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(chaves.at(static_cast<size_t>(item)));
        p("CODIGO_MATERIAL").SetAsFloat(TextoParaValor(t("ProdutoPara"), 0));
        // The single check runs only when the batch found nothing, mainly to show its message. It
        // returns false without stopping, hence the Abort here, while validaUnidadeMedida aborts
        // by itself.
        if (confere.RecordCount(2 * item) == 0 && !validaAlmoxarifadoMaterial(t("CodigoAlmoxarifado"), t("ProdutoPara"))) Abort();
        // AsFloat would turn an empty store-room into code 0, so Null is passed on explicitly.
        if (a->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull())
            p("CODIGO_ALMOXARIFADO").Clear();
        else
            p("CODIGO_ALMOXARIFADO").SetAsFloat(v("CodigoAlmoxarifado"));
        if (v("AplicacaoDireta") == 1) ItensAplicacaoDireta = true;
        if (confere.RecordCount(2 * item + 1) == 0) validaUnidadeMedida(t("UnidadeMaterial"));
        p("CODIGO_UNIDADE_MEDIDA").SetAsString(t("UnidadeMaterial"));
        p("APLICACAO_DIRETA").SetAsFloat(v("AplicacaoDireta"));
        p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        // Goods value net of the item's discount: 100 less 10 gives 90. The unit values below are
        // worked out from the value before discount.
        const double mercadoria = v("ProdutoValor") - v("DescontoItem");
        const double convertida = v("QuantidadeConvertida");
        p("QUANTIDADE").SetAsFloat(convertida);
        p("QUANTIDADE_CONVERSAO").SetAsFloat(v("ProdutoQtde"));
        p("VALOR_MERCADORIA").SetAsFloat(mercadoria);
        // A complementary note's item has no quantity: its unit value is its whole value.
        p("VALOR_UNITARIO").SetAsFloat(convertida > 0 ? v("ProdutoValor") / convertida : v("ProdutoValor"));
        // Two unit values are kept: VALOR_UNITARIO for the converted quantity and this one for the
        // quantity on the document. A value of 120 for 2 boxes converted to 24 pieces gives 5 and
        // 60.
        p("VALOR_UNITARIO_ITEM").SetAsFloat(v("ProdutoUnitario"));
        p("VALOR_DESCONTO_ITEM").SetAsFloat(v("DescontoItem"));
        p("CODIGO_NATUREZA_OPERACAO").SetAsFloat(TextoParaValor(t("CfopPara"), 0));
        p("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(t("IcmsPara"));
        p("SITUACAO_TRIBUTARIA_IPI").SetAsString(t("IpiPara"));
        p("SITUACAO_TRIBUTARIA_PIS").SetAsString(t("CofinsPara"));
        const double base = BaseArredondadaItem(v("ProdutoValor"), v("DescontoItem"), v("DespesasAcessorias"), v("ValorFrete"));
        // 5: a taxed IPI is credited, so the XML's IPI leaves the cost; one not taxed stays in it.
        const TSituacaoEntrada ipi = situacoes.Ipi(ZerosEsquerda3(t("IpiPara")));
        if (!ipi.Tributada()) {
            p("VALOR_IPI").SetAsFloat(v("ValorIPI"));
            p("CREDITA_IPI").SetAsFloat(0);
            p("ALIQUOTA_IPI_NFE").SetAsFloat(0);
            p("BASE_CALCULO_IPI").SetAsFloat(0);
        } else {
            p("VALOR_IPI").SetAsFloat(0);
            p("CREDITA_IPI").SetAsFloat(1);
            p("ALIQUOTA_IPI_NFE").SetAsFloat(v("AliquotaIPI"));
            // Only a base the document left at zero is filled in; one that came with the XML is
            // kept.
            if (v("BaseCalculoIPI") == 0) guarda("BaseCalculoIPI", base);
            p("BASE_CALCULO_IPI").SetAsFloat(v("BaseCalculoIPI"));
            geraCustoMedio = true;
        }
        // The rate and the XML's value are recorded whether or not the tax is credited; the
        // branches above decide only the cost and credit columns.
        p("IPI").SetAsFloat(v("AliquotaIPI"));
        p("VALOR_IPI_NFE").SetAsFloat(v("ValorIPI"));
        // 6
        const TSituacaoEntrada icms = situacoes.Icms(ZerosEsquerda3(t("IcmsPara")));
        // Not taxed means no rate, no value and no credit, whatever the XML says. The base and the
        // substitution columns are bound further down for both cases.
        if (!icms.Tributada()) {
            p("ICMS").SetAsFloat(0);
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(0);
            p("VALOR_ICMS_NFE").SetAsFloat(0);
            p("CREDITA_ICMS").SetAsFloat(0);
        } else {
            p("ICMS").SetAsFloat(v("AliquotaIcms"));
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(v("AliquotaIcms"));
            p("VALOR_ICMS_NFE").SetAsFloat(v("ValorIcms"));
            p("CREDITA_ICMS").SetAsFloat(1);
            geraCustoMedio = true;
        }
        // Substitution is independent of the test above: an item whose ICMS is not taxed can still
        // have CREDITA_ICMS_ST 1 and call for the average cost.
        p("CREDITA_ICMS_ST").SetAsFloat(icms.Substituicao == 1 ? 1 : 0);
        if (icms.Substituicao == 1) geraCustoMedio = true;
        if (v("BaseCalculoIcms") == 0) guarda("BaseCalculoIcms", base);
        p("BASE_CALCULO_ICMS").SetAsFloat(v("BaseCalculoIcms"));
        p("BASE_CALCULO_ICMS_ST").SetAsFloat(v("BaseCalculoIcmsST"));
        p("ALIQUOTA_ICMS_ST").SetAsFloat(v("AliquotaIcmsST"));
        p("VALOR_ICMS_ST").SetAsFloat(v("ValorIcmsST"));
        p("REDUCAO_ICMS").SetAsFloat(v("ReducaoIcms"));
        // 7
        const TSituacaoEntrada pc = situacoes.PisCofins(t("CofinsPara"));
        // A situation that is not registered counts as credited. A registered one is credited only
        // with Tipo 1 and without the zero-rate mark. The same answer decides PIS and COFINS
        // together, as both come from CofinsPara.
        const bool credita = !pc.Encontrada || (pc.Tipo == 1 && pc.AliquotaZero != 1);
        p("ALIQUOTA_PIS").SetAsFloat(credita ? v("AliquotaPis") : 0);
        p("ALIQUOTA_COFINS").SetAsFloat(credita ? v("AliquotaCofins") : 0);
        p("VALOR_PIS_NFE").SetAsFloat(credita ? v("ValorPIS") : 0);
        p("VALOR_COFINS_NFE").SetAsFloat(credita ? v("ValorCofins") : 0);
        p("CREDITA_PIS").SetAsFloat(credita ? 1 : 0);
        if (credita) geraCustoMedio = true;
        p("BASE_CALCULO_PIS").SetAsFloat(v("BaseCalculoPIS"));
        p("BASE_CALCULO_COFINS").SetAsFloat(v("BaseCalculoCofins"));
        // 8: a base left at 0 is the goods value less discount, credited or not.
        for (const char* b : {"BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS_ST", "BASE_CALCULO_IPI"})
            if (p(b).AsFloat() == 0) p(b).SetAsFloat(mercadoria);
        p("DESPESAS_ACESSORIAS").SetAsFloat(v("DespesasAcessorias"));
        p("VALOR_FRETE").SetAsFloat(v("ValorFrete"));
        // The row is in edit only if guarda stored a base; otherwise there is nothing to post.
        if (a->State() == dsEdit) a->Post();
        // 9
        q->Prepare();
        // The item is queued with the values bound at this moment, so the same query can be filled
        // again for the next row.
        q->ExecSQLIn(itens);
        if (!NFe()) {
            // The queued items go in first, so that the parameter row comes after the item it
            // describes. gravaParametrosCte then reads its values from the insert query, which
            // still holds this item's.
            itens.Run();
            gravaParametrosCte();
        }
        // 10
        if (v("AplicacaoDireta") == 1) {
            // The cost shares are inserted directly for this note and material, so the item must
            // already be in its table and not waiting in the batch.
            itens.Run();
            gravaRateioCusto(nota);
        }
    }
    // Writes what is still queued; without it the items after the last early run would be lost.
    itens.Run();
}

// Splits the cost of the current gathered item over the commitments and cost objects of the
// purchase orders typed in the memo. It reads the row RxMemoryDataAux is on, so it must be called
// from within the item loop. With no order listed there is nothing to split by, and the item stays
// without shares.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaRateioCusto(double nota) {
    const QStringList ordens = OrdensMemo();
    if (ordens.isEmpty()) return;
    TRxMemoryData* a = RxMemoryDataAux;
    auto v = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto r = Consulta(QString::fromUtf8(ordemCompraDireta ? kSqlRateioOrdemDireta : kSqlRateioRequisicao));
    r->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens.join(QLatin1Char('\n')));
    r->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(a->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0));
    r->Open();
    const Variant almoxarifado = a->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value();
    for (r->First(); !r->Eof(); r->Next()) {
        const double s = r->FieldByName(QStringLiteral("RATEIO"))->AsFloat();
        // A cost object that is Null or 0 is passed on as Null.
        const double objeto = r->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat();
        // Each part is rounded to cents before adding, not the result. With goods 100, discount
        // 10, no expenses, freight 5 and a share of 0.25 the cost is 25 - 2.5 + 0 + 1.25 = 23.75.
        InsereObjetoCustoItemEntrada(r->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat(), almoxarifado, nota,
                                     objeto != 0 ? Variant(objeto) : Variant(), r->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value(),
                                     Par(v("ProdutoValor") * s) - Par(v("DescontoItem") * s) + Par(v("DespesasAcessorias") * s) +
                                         Par(v("ValorFrete") * s));
    }
}

// One parameter row a library load at most, even when the loaded lines had
// theirs: the query holds no row then, as the lines left it.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaParametrosCte() {
    if (ParametroCteGravado) return;
    if (Q_parametros_cte->Active() && !Q_parametros_cte->IsEmpty()) return;
    // The query was closed or empty, so it is opened afresh to see whether a row exists by now
    // before adding one.
    Q_parametros_cte->Close();
    Q_parametros_cte->Open();
    if (!Q_parametros_cte->IsEmpty()) return;
    // Reads back what gravaItensNota has just bound, so the remembered codes and rates are those
    // of the item as written, after the credit rules were applied.
    auto i = [&](const char* n) { return Q_InsereItemNota->ParamByName(QString::fromLatin1(n)).Value(); };
    InsereParametroImportXmlCte(TParametroCte{SeqCategoriaEntrada().toDouble(),
                                              RxMemoryData->FieldByName(QStringLiteral("ProdutoDescricao"))->AsString(),
                                              i("CODIGO_MATERIAL"), i("CODIGO_UNIDADE_MEDIDA"), i("CODIGO_SITUACAO_TRIBUTARIA"),
                                              i("ALIQUOTA_ICMS_NFE"), i("SITUACAO_TRIBUTARIA_IPI"), i("ALIQUOTA_IPI_NFE"),
                                              i("SITUACAO_TRIBUTARIA_PIS"), i("ALIQUOTA_PIS"), i("ALIQUOTA_COFINS")});
    ParametroCteGravado = true;
}

// Turns the titles on the screen into payables of the note, in order of due date. It runs inside
// GravaNota's transaction, so a title refused halfway also undoes the ones already written.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaTitulosPagar(double nota) {
    const double empresa = Origem().codEmpresa.toDouble();
    const double empresaLocal = EmpresaLocalTitulosPagar(empresa, true);
    struct TLinha {
        double fornecedor, valor;
        TDateTime vencimento;
        bool aprovado;
    };
    QList<TLinha> linhas;
    TRxMemoryData* t = RxMTitulos;
    for (t->First(); !t->Eof(); t->Next())
        linhas << TLinha{t->FieldByName(QStringLiteral("Fornecedor"))->AsFloat(), t->FieldByName(QStringLiteral("Valor"))->AsFloat(),
                         VencimentoTitulo(t->FieldByName(QStringLiteral("DataVencimento"))),
                         t->FieldByName(QStringLiteral("Aprovado"))->AsInteger() == 1};
    // The numbering follows this order. The sort is stable, so titles due on the same day keep the
    // order they have on the screen.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& x, const TLinha& y) { return x.vencimento < y.vencimento; });
    int posicao = 0;
    for (const TLinha& l : linhas) {
        ++posicao;
        // The title holds the supplier's code while EntidadeAtiva works on the entity, so the code
        // is translated first. Each title is checked by itself, because its supplier need not be
        // the one of the note.
        const Variant entidade = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                 QStringLiteral("codigo_fornecedor"), l.fornecedor);
        if (!EntidadeAtiva(entidade.toDouble())) {
            MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, mbOKOnly);
            Abort();
        }
        // The title's number is the note's number and the position by due date, starting at 1:
        // note 4512 with three titles gives 4512-1, 4512-2 and 4512-3.
        GravaTituloPagarNota(TTituloPagarNota{nota, l.fornecedor, l.valor, empresa, empresaLocal, edt_Data->Date(), l.vencimento,
                                              NumeroNota + QLatin1Char('-') + QString::number(posicao), l.aprovado});
    }
}

// The screens of the original's refresh are this library's incoming list,
// detail and item editor, reached through the hand-over the detail lends.
void TF_Nota_Entrada_DE_PARA_Produtos::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
    // The flag is cleared at the start of each click and set by gravaItensNota, so a note without
    // any credited tax or ICMS substitution skips the update.
    if (!geraCustoMedio) return;
    TEntregaNotaImportada& e = EntregaNotaImportada();
    // The function is there only if some screen has supplied it; when it is not set, the cost
    // update is skipped without a message.
    if (e.AtualizaCustoItens) e.AtualizaCustoItens(SQ_NotaEntrada, Origem().codEmpresa.toDouble());
}

} // namespace kaldo
