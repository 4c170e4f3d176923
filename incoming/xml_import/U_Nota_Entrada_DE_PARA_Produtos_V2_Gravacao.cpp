// "&Importar" of the version-2 mapping screen: its checks, then the note with
// its items, payable titles and memories in one transaction, the commit, and
// the hand-over of the new note to the incoming-invoice screens.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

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

namespace {

// Whole units, exact halves to the even one.
double InteiroPar(double v) {
    // nearbyint follows the current rounding mode, so the mode is set for the call and put back
    // afterwards. 2.5 gives 2, 3.5 gives 4 and 150.4 gives 150. The checks compare two amounts
    // rounded this way, which lets small differences in cents through.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(modo);
    return r;
}

// Both "0501" and "501" give 501, so material codes compare by number wherever this is used.
// Callers treat a result of 0 as nothing informed, as B_GravaClick does with the category.
double NumeroTexto(const QString& t) { return TextoParaValor(t.trimmed(), 0); }

// The flag is compared as the exact text "True"; an empty field or another spelling counts as not
// marked.
bool Marcada(TDataSet* d) { return d->FieldByName(QStringLiteral("AgruparMaterial"))->AsString() == QLatin1String("True"); }

// Set once a version-2 save has remembered a CT-e parameter; never cleared.
bool parametroCteGravadoV2 = false;
// The item the save wrote last, as it was written.
TParametroCte ultimoItemCte;

// A step after the commit that failed: the note stays, so the text says so.
class EAposGravacaoV2 : public Exception {
public:
    using Exception::Exception;
};

// Columns and values match by position, so a column added in one list needs its value at the same
// place in the other. VALOR_TOTAL fills two columns and LIBERADO five. The outer join to a
// single-row select keeps the insert at exactly one row: with a null or unknown CFOP the item is
// still written, with both credit codes null. MIN reduces several credit codes of one CFOP to one,
// since a subquery used as a value may return no more than one row.
const char* const kSqlInsereItemNota = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA,
   CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, UNIDADE_ENTRADA, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL,
   VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_DESCONTO_ITEM, DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_FRETE,
   CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI,
   SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, REDUCAO_ICMS, ALIQUOTA_REDUCAO_ICMS_ST, BASE_CALCULO_ICMS_ST,
   ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, IPI, VALOR_IPI, CREDITA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, VALOR_IPI_NFE, ICMS,
   ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST, BASE_CALCULO_ICMS, ALIQUOTA_PIS,
   ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, CREDITA_PIS, BASE_CALCULO_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_COFINS,
   VALOR_COFINS_NFE, CREDITA_COFINS, BASE_CALCULO_COFINS, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE,
   LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, ID_PARAMETRO_IMP_ENT_ICMS,
   ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO,
   PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA,
   CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL,
   NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM, DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS,
   BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF)
SELECT :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :APLICACAO_DIRETA,
       :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE, :QUANTIDADE_CONVERSAO, :UNIDADE_ENTRADA, :QUANTIDADE_UND, :VALOR_TOTAL,
       :VALOR_TOTAL, :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM, :VALOR_DESCONTO_ITEM, 0, :DESPESAS_ACESSORIAS, :VALOR_FRETE,
       :CODIGO_NATUREZA_OPERACAO, :SITUACAO_ICMS, :SITUACAO_ICMS_NUMERO, :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_PIS_COFINS,
       :SITUACAO_PIS_COFINS, :REDUCAO_ICMS, :REDUCAO_ICMS, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :IPI,
       :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE, :BASE_CALCULO_IPI, :VALOR_IPI_NFE, :ICMS, :ICMS, :VALOR_ICMS_NFE,
       :CREDITA_ICMS, :CREDITA_ICMS_ST, :BASE_CALCULO_ICMS, :ALIQUOTA_PIS, :ALIQUOTA_PIS, :VALOR_PIS_NFE, :CREDITA_PIS,
       :BASE_CALCULO_PIS, :ALIQUOTA_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS_NFE, :CREDITA_COFINS, :BASE_CALCULO_COFINS,
       :LIBERADO, :LIBERADO, :LIBERADO, :LIBERADO, :LIBERADO, :ID_PARAMETRO_IMP_ENT_ICMS, :ID_PARAMETRO_IMP_ENT_IPI,
       :ID_PARAMETRO_IMP_ENT_PISCOFINS, C.CODIGO_TIPO_CREDITO, C.CODIGO_BASE_CREDITO,
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT 1) X
  LEFT JOIN (SELECT (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KALDO_FIS.TIPO_CREDITO_CFOP T
                      WHERE T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO) CODIGO_TIPO_CREDITO,
                    (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KALDO_FIS.BASE_CREDITO_CFOP B
                      WHERE B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO) CODIGO_BASE_CREDITO
               FROM KALDO_MAT.NATUREZA_OPERACAO N
              WHERE N.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)) C ON TRUE)";

} // namespace

// ---- checks

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereLinhasGravacao() {
    // Goes through the mapping lines and stops at the first one that can't be saved. It leaves by
    // exception, so the steps after it in B_GravaClick can count on the lines that are not marked
    // being complete.
    TRxMemoryData* l = RxMemoryData;
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    l->DisableControls();
    struct TCampoPara {
        const char* campo;
        const char* texto;
        const char* titulo;
    };
    // The order here is the order of the checks: a line lacking both the product and the ICMS
    // target is reported for the product.
    static const TCampoPara campos[] = {{"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
                                        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
                                        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
                                        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
                                        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"}};
    // Refusals leave by exception, so the grid's controls have to be enabled again on that path
    // too; otherwise the grid would stay frozen after the message.
    try {
        for (l->First(); !l->Eof(); l->Next()) {
            // A marked line is merged into the item of its material, which takes its fiscal codes
            // from the lines that are not marked, so its own may be empty.
            if (Marcada(l)) continue;
            for (const TCampoPara& c : campos)
                if (l->FieldByName(QString::fromLatin1(c.campo))->AsString().trimmed().isEmpty())
                    Recusa(QString::fromUtf8(c.texto), QString::fromUtf8(c.titulo));
            validaCfopEntrada();
            const QString cfop = l->FieldByName(QStringLiteral("CfopPara"))->AsString();
            // Counts characters of the untrimmed text: "510" is refused and "5102" passes.
            if (cfop.size() < 4) {
                MessageDlg(nNF + QStringLiteral(" - O Campo CFOP Para ") + cfop + QString::fromUtf8(" não pode ser menor que 4 dígitos."),
                           mtWarning, TMsgDlgButtons() << mbOK);
                Abort();
            }
        }
    } catch (...) {
        l->EnableControls();
        throw;
    }
    l->EnableControls();
}

// Compares the direct-application materials with their cost distribution, then the titles with the
// note's total. Both comparisons use whole units, so a difference in cents that rounds away is
// accepted.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereDistribuicaoETitulos() {
    // Runs before the copy is made, so any change it makes to the distribution is part of what
    // gets checked.
    geraDistribuicaoOrdemCompra();
    // The user's distribution, copied for the check.
    TRxMemoryData* d = RxMDistribuicaoCusto;
    TRxMemoryData* a = RxMDistribuicaoCustoAux;
    // The grid filters the distribution by material; without lifting the filter just the rows of
    // the material on display would be copied and the others would appear to have no distribution.
    d->SetFiltered(false);
    // Closing and opening again starts the copy empty, so rows from an earlier click are not added
    // to the sums a second time.
    a->Close();
    a->Open();
    for (d->First(); !d->Eof(); d->Next()) {
        a->Append();
        for (int i = 0; i < d->FieldCount(); ++i) {
            TField* c = d->Fields()[i];
            // Fields are matched by name; one that the copy does not have is passed over.
            if (TField* x = a->FindField(c->FieldName())) x->SetValue(c->Value());
        }
        a->Post();
    }
    // By the material's number, as the grid's filter matches them ("0501" is 501).
    auto codigo = [](TDataSet* t) {
        return static_cast<long long>(TextoParaValor(t->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed(), 0));
    };
    std::map<long long, double> distribuido;
    for (a->First(); !a->Eof(); a->Next()) distribuido[codigo(a)] += a->FieldByName(QStringLiteral("Valor"))->AsFloat();

    TRxMemoryData* l = RxMemoryData;
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    l->First();
    // The lines are sorted by material, so each group can be summed in one pass. The inner loop
    // leaves the cursor on the first line of the next material, which is why the outer loop does
    // not advance after a group.
    while (!l->Eof()) {
        const QString material = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        // Other lines need no distribution and are passed over one at a time.
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() != 1) {
            l->Next();
            continue;
        }
        double itens = 0;
        while (!l->Eof() && l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed() == material) {
            itens += l->FieldByName(QStringLiteral("ProdutoValorLiquido"))->AsFloat();
            l->Next();
        }
        // Items of 100.30 and 50.10 add up to 150.40, which matches a distribution of 150.00
        // because both round to 150; 151.00 would be refused. A material with no distribution row
        // reads as 0 from the map, so it is refused unless its items also round to 0.
        if (InteiroPar(itens) != InteiroPar(distribuido[static_cast<long long>(TextoParaValor(material, 0))])) {
            MessageDlg(QString::fromUtf8("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + material,
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }

    TRxMemoryData* t = RxMTitulos;
    // Titles are optional: with none entered there is nothing to compare, and gravaTitulosPagar
    // writes nothing either.
    if (t->IsEmpty()) return;
    double soma = 0;
    for (t->First(); !t->Eof(); t->Next()) soma += t->FieldByName(QStringLiteral("Valor"))->AsFloat();
    // The total is the document's own text converted to a number, not the sum of the mapping
    // lines.
    if (InteiroPar(MontanteXML(ValorTotal)) != InteiroPar(soma))
        Recusa(QString::fromUtf8("Valor dos Títulos não confere com os itens da nota."), QString::fromUtf8("Informação"));
}

// Finds the code under which the note's entity is registered: as a customer for a return, as a
// supplier otherwise. The code is left in the form's fields, where gravaCabecalhoNota picks it up,
// so this has to run before the header is written.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereParteNota(bool devolucao) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(devolucao ? QStringLiteral("SELECT CODIGO_CLIENTE \n  FROM KALDO_FIN.CLIENTE \n WHERE ID_ENTIDADE = :ID_ENTIDADE ")
                              : QStringLiteral("SELECT CODIGO_FORNECEDOR \n  FROM KALDO_MAT.FORNECEDOR \n WHERE ID_ENTIDADE = :ID_ENTIDADE "));
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade);
    q.Open();
    if (!devolucao) {
        if (q.IsEmpty()) {
            MessageBox(nNF + QString::fromUtf8(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."),
                       QString::fromUtf8("Informação"), MB_OK | MB_ICONINFORMATION);
            // Cleared before leaving, so the supplier code of an earlier attempt does not linger
            // in the form.
            codFornec = 0;
            Abort();
        }
        codFornec = q.Fields()[0]->AsFloat();
        codigo_fornecedor = codFornec;
    } else {
        if (q.IsEmpty())
            Recusa(QString::fromUtf8("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."),
                   QString::fromUtf8("Informação"));
        CodigoClienteDevolucao = q.Fields()[0]->AsFloat();
    }
    // Applies to customers and suppliers alike, since it goes by the entity and not by the code
    // found above. A result of 0 stops the save.
    if (EntidadeAtiva(IdEntidade) == 0) {
        MessageDlg(QString::fromUtf8("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// ---- header and memories

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaCabecalhoNota(bool devolucao) {
    // Collects the form's fields into one structure, lets GravaCabecalhoNotaImportada write it and
    // returns the new key. Items, titles, distribution and the XML are all stored under that key,
    // so the header goes first.
    const bool cte = TipoDocumentoXMLV2 == QLatin1String("CTe");
    TCabecalhoNotaImportada c;
    c.Nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    c.Devolucao = devolucao;
    c.CodigoFornecedor = codFornec;
    c.CodigoCliente = CodigoClienteDevolucao;
    c.CodigoEmpresa = CodigoEmpresa;
    c.NumeroNota = NumeroNota;
    c.Serie = Serie;
    c.Especie = Especie;
    c.DataEmissao = edt_DataEmi->Date();
    c.DataEntrada = edt_Data->Date();
    c.DespesasAcessorias = DespesasAcessorias;
    c.ValorTotal = ValorTotal;
    c.Descontos = Descontos;
    // A CT-e has no product total to pass on, so 0 is sent; its service value is filled in further
    // down instead.
    c.TotalProdutos = cte ? 0 : MontanteXML(TotalProdutos);
    c.ValorIPI = ValorIPINota;
    c.Frete = ValorFrete;
    c.Categoria = SeqCategoriaEntrada().toDouble();
    // The type stays "C" for a CT-e and for an NF-e whose modFrete is "0". Another code gives "F",
    // and so does a missing element, because Qt returns an empty text for an element that is not
    // there.
    c.TipoFrete = QStringLiteral("C");
    if (!cte) {
        const QString modFrete = InfNFeXML(XMLDocument1->DocumentElement())
                                     .firstChildElement(QStringLiteral("transp"))
                                     .firstChildElement(QStringLiteral("modFrete"))
                                     .text();
        if (modFrete != QLatin1String("0")) c.TipoFrete = QStringLiteral("F");
    }
    c.PesoBruto = PesoBruto;
    c.PesoLiquido = PesoLiquido;
    c.EspecieVolumes = EspVol;
    c.SubstituicaoICMS = SubstituicaoICMS;
    c.UF = UF;
    if (cte) {
        QString servico = valorServico;
        // The XML writes decimals with a point while StrToFloat here expects a comma: "1250.50"
        // becomes "1250,50". A text that is not a number raises, and the save is then rolled back.
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        c.ValorServico = StrToFloat(servico.trimmed());
    }
    c.Placa = PlacaTransporte;
    c.ChaveAcesso = ChaveAcessoNFe;
    c.UFPlaca = UFTransportadora;
    c.ParametrosMateriais = Q_ParametrosMateriais;
    c.MunicipioOrigem = cMunicipioOrigem;
    c.MunicipioDestino = cMunicipioDestino;
    c.ModeloDesconhecidoVazio = true;
    GravaCabecalhoNotaImportada(c);
    // Set before verificaOrdemCompraDireta, which gets no argument and can find the new note just
    // through the form. B_GravaClick sets it back to 0 when the save is rolled back.
    SequencialNotaEntrada = c.Nota;
    verificaOrdemCompraDireta();
    return c.Nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaMemoriasFornecedor() {
    // Remembers which of our materials each supplier product became. It reads the lines as mapped,
    // before any grouping, so marked lines are remembered as well.
    std::vector<TMaterialMemoria> linhas;
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString de = l->FieldByName(QStringLiteral("ProdutoDe"))->AsString();
        const QString para = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        // A supplier code for which SoNumeros leaves nothing is not remembered, nor is a line
        // without a target. The test alone uses the reduced text; the code is stored as it came.
        if (SoNumeros(de).isEmpty() || para.isEmpty()) continue;
        linhas.push_back({para, de, l->FieldByName(QStringLiteral("DescricaoProdutoPara"))->AsString()});
    }
    MemorizaMateriaisFornecedor(TFornecedorMemoria{false, codFornec, QString()}, linhas);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaConversoesEMemorias() {
    // Saves the conversion factor of each line that has a unit, and the from/to codes of each line
    // that is not marked. It works on the separate mapping lines, not on the grouped items.
    const double categoria = NumeroTexto(edt_CategoriaEntrada->Text());
    TRxMemoryData* l = RxMemoryData;
    auto texto = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    // Builds the lookup without running it, so the same statement can go into the batch or be
    // opened by itself.
    auto busca = [&](double material, const QString& unidade) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QStringLiteral("SELECT 1 \nFROM KALDO_MAT.CONVERSAO_UNIDADE  \nWHERE CODIGO_MATERIAL = :CODIGO_MATERIAL "
                                        "\nAND CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA "));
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
        // The second loop skips lines without a unit in the same way. The two tests must stay
        // alike, because the batch results are matched to the lines by counting.
        const QString unidade = texto("UnidadeMedida");
        if (unidade.isEmpty()) continue;
        const double material = NumeroTexto(texto("ProdutoPara"));
        // insert reports false when the pair is already in the set. Two lines of material 501 in
        // "CX" therefore switch the whole save to the line-by-line path: a lookup made beforehand
        // would find no row for either, and the second would try to insert the same conversion
        // again.
        repetido = repetido || !pares.insert({material, unidade}).second;
        busca(material, unidade)->ExecSQLIn(buscas);
    }
    // When a pair repeats, the collected lookups are dropped without being run.
    if (!repetido) buscas.Run();
    // The factors are written together, before each memory that follows
    // them; a line repeating the memory just written writes nothing again
    // (the same values over themselves).
    TStatementBatch fatores(db);
    std::optional<TMemoriaDePara> ultima;
    int linha = 0;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = texto("UnidadeMedida");
        if (!unidade.isEmpty()) {
            const double material = NumeroTexto(texto("ProdutoPara"));
            bool vazia;
            if (repetido) {
                auto q = busca(material, unidade);
                q->Open();
                vazia = q->IsEmpty();
            } else {
                // The counter moves just on lines that have a unit. With the units "CX", empty and
                // "KG", the third line reads result 1, not 2.
                vazia = buscas.RecordCount(linha++) == 0;
            }
            TQuery grava;
            grava.SetDatabaseName(QStringLiteral("Data_Base"));
            // A new conversion is created with UNIDADE_DEFAULT 0; an existing one gets a new
            // factor and keeps its default flag.
            grava.SQL().SetText(vazia
                                    ? QStringLiteral("INSERT INTO KALDO_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                                                     "FATOR, UNIDADE_DEFAULT) VALUES (:CODIGO_MATERIAL, :UNIDADE, :FATOR, 0)")
                                    : QStringLiteral("UPDATE KALDO_MAT.CONVERSAO_UNIDADE SET FATOR = :FATOR WHERE CODIGO_MATERIAL = "
                                                     ":CODIGO_MATERIAL AND CODIGO_UNIDADE_MEDIDA = :UNIDADE"));
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            grava.ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade);
            grava.ParamByName(QStringLiteral("FATOR")).SetValue(l->FieldByName(QStringLiteral("FatorConversao"))->Value());
            // With repeated pairs the factor is written at once, so that the lookup of a later
            // line finds it. Otherwise it joins the batch.
            if (repetido)
                grava.ExecSQL();
            else
                grava.ExecSQLIn(fatores);
        }
        // A marked line has saved its factor by now, but its from/to codes are not remembered.
        if (Marcada(l)) continue;
        const TMemoriaDePara m{texto("CfopDe"), texto("CfopPara"), texto("IcmsDe"), texto("IcmsPara"),
                               texto("IpiDe"), texto("IpiPara"), texto("CofinsDe"), texto("CofinsPara")};
        // Compared just with the memory written immediately before. Lines with codes A, A, B, A
        // write three memories, and the last A still overrides whatever B changed.
        if (ultima && MesmaMemoriaDePara(*ultima, m)) continue;
        fatores.Run();
        MemorizaDeParaCategoria(categoria, m);
        ultima = m;
    }
    // Writes the factors collected since the last memory, including those of marked or repeated
    // lines at the end.
    fatores.Run();
}

// ---- items

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::agrupaItensNota(bool complemento) {
    // Fills RxMemoryDataAux with one row per material, which gravaItensNota then turns into items.
    // The sort brings the lines of a material together and puts the marked ones after the others,
    // and the totals below depend on that order.
    TRxMemoryData* l = RxMemoryData;
    TRxMemoryData* a = RxMemoryDataAux;
    auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    auto x = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c)); };
    const bool cte = TipoDocumentoXMLV2 == QLatin1String("CTe");
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    a->Close();
    a->Open();
    const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
    const char* const somas[] = {"BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                                 "BaseCalculoCofins", "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms",
                                 "DescontoItem", "DespesasAcessorias"};
    l->First();
    while (!l->Eof()) {
        // A complementary note may carry values without quantities, so it is exempt, as is a group
        // that begins with a marked line.
        if (!complemento && !Marcada(l) && f("QuantidadeConvertida")->AsFloat() == 0)
            Recusa(QString::fromUtf8("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                     "quantidade esteja preenchida! Por Favor Verifique os itens!"),
                   QString::fromUtf8("Informação"));
        a->Append();
        // These are taken from the first line of the group and not touched again by the lines that
        // follow.
        for (const char* c : {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta"})
            x(c)->SetValue(f(c)->Value());
        const double material = NumeroTexto(f("ProdutoPara")->AsString());
        // Stored in its numeric form, so "0501" becomes "501" in the grouped row.
        x("ProdutoPara")->SetAsString(FloatToStr(material));
        // The rule ids are copied just when the taxes come from the automatic entry rules;
        // otherwise gravaItensNota stores them as null.
        if (vImpostoEntradaAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                x(c)->SetValue(f(c)->Value());
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        // A CT-e keeps the rates of the group's first line. For other documents the inner loop
        // copies them on each line, so the last line's rates remain.
        if (cte)
            for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
        std::map<QString, double> soma;
        double valor = 0, quantidade = 0, convertida = 0;
        // Reads forward until the material changes, and leaves the cursor on the next group's
        // first line for the outer loop.
        while (!l->Eof() && NumeroTexto(f("ProdutoPara")->AsString()) == material) {
            valor += f("ProdutoValor")->AsFloat();
            if (Marcada(l)) {
                // A marked line replaces the quantities added up so far, while its value is still
                // added. Lines of 10 for 100.00 and 5 for 50.00, followed by a marked line of 3
                // for 30.00, give quantity 3, value 180.00 and unit price 60.00. If marked lines
                // came first, the others would add to their quantity instead.
                quantidade = f("ProdutoQtde")->AsFloat();
                convertida = f("QuantidadeConvertida")->AsFloat();
                // A marked line without a store-room leaves the one set by the earlier lines.
                // UltimoAlmoxarifado is kept for gravaDistribuicaoCusto, which falls back on it.
                if (f("CodigoAlmoxarifado")->AsFloat() > 0) {
                    x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                    UltimoAlmoxarifado = f("CodigoAlmoxarifado")->AsFloat();
                }
                // Likewise, an empty unit on a marked line does not wipe out the unit already
                // found.
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!f(c)->AsString().isEmpty()) x(c)->SetValue(f(c)->Value());
            } else {
                quantidade += f("ProdutoQtde")->AsFloat();
                convertida += f("QuantidadeConvertida")->AsFloat();
                // Among lines that are not marked the last one decides the store-room, units and
                // fiscal codes; their quantities are added up.
                x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                UltimoAlmoxarifado = f("CodigoAlmoxarifado")->AsFloat();
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "CfopPara", "IcmsPara", "CofinsPara",
                                      "IpiPara", "ValorFrete"})
                    x(c)->SetValue(f(c)->Value());
            }
            if (!cte)
                for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
            x("ReducaoIcms")->SetValue(f("ReducaoIcms")->Value());
            for (const char* c : somas) soma[QString::fromLatin1(c)] += f(c)->AsFloat();
            l->Next();
        }
        x("ProdutoValor")->SetAsFloat(valor);
        x("ProdutoQtde")->SetAsFloat(quantidade);
        x("QuantidadeConvertida")->SetAsFloat(convertida);
        for (const char* c : somas) x(c)->SetAsFloat(soma[QString::fromLatin1(c)]);
        // A zero quantity, possible in a complementary note, gives a unit price of 0 instead of a
        // division by zero.
        x("ProdutoUnitario")->SetAsFloat(quantidade > 0 ? valor / quantidade : 0);
        a->Post();
    }
}

// A row in the stock table for the pair is what permits the store-room. On refusal it shows the
// message and returns false, leaving it to the caller to abort.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaAlmoxarifadoMaterial(double almoxarifado, double material) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select 1 \n  from KALDO_mat.estoque \n where codigo_almoxarifado = :codigo_almoxarifado \n"
                                   "   and codigo_material = :codigo_material "));
    q.ParamByName(QStringLiteral("codigo_almoxarifado")).SetAsFloat(almoxarifado);
    q.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(material);
    q.Open();
    if (!q.IsEmpty()) return true;
    MessageDlg(QString::fromUtf8("ATENÇÃO: O almoxarifado ") + FloatToStr(almoxarifado) +
                   QString::fromUtf8(" não está permitido para o material/produto ") + FloatToStr(material) +
                   QStringLiteral("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."),
               mtInformation, TMsgDlgButtons() << mbOK);
    return false;
}

// Unlike the store-room check, this one aborts by itself after its message, so returning means
// that the unit exists.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaUnidadeMedida(const QString& unidade) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1   FROM KALDO_mat.unidade_medida  WHERE codigo_unidade_medida = :codigo_unidade_medida"));
    q.ParamByName(QStringLiteral("codigo_unidade_medida")).SetAsString(unidade);
    q.Open();
    if (!q.IsEmpty()) return;
    MessageBox(nNF + QStringLiteral(" - Unidade de Medida informada não existe! Por Favor verifique!"), QStringLiteral("Nota Entrada"),
               MB_OK | MB_ICONINFORMATION);
    Abort();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida,
                                                          const QString& unidade) {
    // With calcula_qtd other than 0 the quantity converted on the screen is used as it is.
    // Otherwise the database gives the purchase factor: a factor of 12 with 3 units on the note
    // gives 36. gravaItensNota calls this just in the first case, having already read the factors
    // in its batch.
    if (calcula_qtd != 0) return qtdeConvertida;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT KALDO_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO"));
    q.ParamByName(QStringLiteral("cod_material")).SetAsFloat(codigoMaterial);
    q.ParamByName(QStringLiteral("unidade")).SetAsString(unidade);
    q.Open();
    return q.FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat() * produtoQtde;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaItensNota(double nota) {
    // Writes one item per grouped row in two passes over RxMemoryDataAux: the first queues the
    // lookups, the second reads their results and builds the inserts. Keys and results are matched
    // by position, so both passes must visit the same rows in the same order.
    const bool cte = TipoDocumentoXMLV2 == QLatin1String("CTe");
    const double totalNota = MontanteXML(ValorTotal);
    TRxMemoryData* a = RxMemoryDataAux;
    auto v = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto t = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    // Writes a computed amount into the grouped row, where v reads it back for later parameters.
    // It opens the edit when needed, and the row is posted once, just before its insert is queued.
    auto guarda = [&](const char* c, double valor) {
        if (a->State() != dsEdit) a->Edit();
        a->FieldByName(QString::fromLatin1(c))->SetAsFloat(valor);
    };
    // What every item needs read at once: its key, whether its store-room
    // and unit are allowed (a refused one is asked again where the item
    // comes, for its message) and its purchase factor.
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    const std::vector<double> chaves = ProximosSequenciais(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA"), a->RecordCount());
    TStatementBatch confere(db);
    auto consulta = [&](const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        q.ExecSQLIn(confere);
    };
    // Number of lookups queued per item, which makes result k of item n number porItem * n + k.
    // With 3 per item, the third item (n = 2) has its store-room at 6, its unit at 7 and its
    // factor at 8. A lookup added to the loop must change this number and the offsets below.
    const int porItem = calcula_qtd != 0 ? 2 : 3;
    for (a->First(); !a->Eof(); a->Next()) {
        const double material = NumeroTexto(t("ProdutoPara"));
        consulta(QStringLiteral("select 1 \n  from KALDO_mat.estoque \n where codigo_almoxarifado = :codigo_almoxarifado \n"
                                "   and codigo_material = :codigo_material "),
                 {{"codigo_almoxarifado", Variant(v("CodigoAlmoxarifado"))}, {"codigo_material", Variant(material)}});
        consulta(QStringLiteral("SELECT 1   FROM KALDO_mat.unidade_medida  WHERE codigo_unidade_medida = :codigo_unidade_medida"),
                 {{"codigo_unidade_medida", Variant(t("UnidadeMaterial"))}});
        if (porItem == 3)
            consulta(QStringLiteral("SELECT KALDO_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO"),
                     {{"cod_material", Variant(material)}, {"unidade", Variant(t("UnidadeMaterial"))}});
    }
    confere.Run();
    TSituacoesDaGravacao situacoes;
    // The items are written together at the end, each row as it was built.
    TStatementBatch itens(db);
    int n = 0;
    for (a->First(); !a->Eof(); a->Next(), ++n) {
        const double item = chaves.at(static_cast<size_t>(n));
        const double material = NumeroTexto(t("ProdutoPara"));
        // The batch gives no message, so a pair without a row is asked again through the method
        // that shows one. Aborting here also undoes the header, since all of it is in one
        // transaction.
        if (confere.RecordCount(porItem * n) == 0 && !validaAlmoxarifadoMaterial(v("CodigoAlmoxarifado"), material)) Abort();
        const QString unidade = t("UnidadeMaterial");
        if (confere.RecordCount(porItem * n + 1) == 0) validaUnidadeMedida(unidade);
        const double und = porItem == 3
                               ? confere.Text(porItem * n + 2, 0, QStringLiteral("FATOR_CONVERSAO")).toDouble() * v("ProdutoQtde")
                               : retornaQtd(material, v("ProdutoQtde"), v("QuantidadeConvertida"), unidade);

        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlInsereItemNota));
        // Inside this lambda n is the parameter's name and hides the item counter of the loop.
        auto p = [&](const char* n) -> TParam& { return q.ParamByName(QString::fromLatin1(n)); };
        p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(item);
        p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        p("CODIGO_MATERIAL").SetAsFloat(material);
        p("CODIGO_ALMOXARIFADO").SetAsFloat(v("CodigoAlmoxarifado"));
        p("APLICACAO_DIRETA").SetAsFloat(v("AplicacaoDireta"));
        p("CODIGO_UNIDADE_MEDIDA").SetAsString(unidade);
        // QUANTIDADE receives the converted quantity, and QUANTIDADE_CONVERSAO the quantity as it
        // came on the note, the reverse of what the column names may suggest.
        const double convertida = v("QuantidadeConvertida");
        p("QUANTIDADE").SetAsFloat(convertida);
        p("QUANTIDADE_CONVERSAO").SetAsFloat(v("ProdutoQtde"));
        p("UNIDADE_ENTRADA").SetAsString(t("UnidadeEstoque"));
        p("QUANTIDADE_UND").SetAsFloat(und);
        // The total is net of the discount, but both unit prices are gross. For a value of 120
        // with a discount of 20, a converted quantity of 10 and a note quantity of 2, the total is
        // 100, VALOR_UNITARIO is 12 and VALOR_UNITARIO_ITEM is 60. With no converted quantity, the
        // whole value serves as the unit price.
        p("VALOR_TOTAL").SetAsFloat(v("ProdutoValor") - v("DescontoItem"));
        p("VALOR_UNITARIO").SetAsFloat(convertida > 0 ? v("ProdutoValor") / convertida : v("ProdutoValor"));
        p("VALOR_UNITARIO_ITEM").SetAsFloat(v("ProdutoUnitario"));
        p("VALOR_DESCONTO_ITEM").SetAsFloat(v("DescontoItem"));
        p("DESPESAS_ACESSORIAS").SetAsFloat(v("DespesasAcessorias"));
        p("VALOR_FRETE").SetAsFloat(v("ValorFrete"));
        // An empty CFOP (a group of checked lines only) finds no nature and is stored empty.
        if (t("CfopPara").isEmpty())
            p("CODIGO_NATUREZA_OPERACAO").Clear();
        else
            p("CODIGO_NATUREZA_OPERACAO").SetAsFloat(NumeroTexto(t("CfopPara")));
        // The situation columns of numbers; an empty situation (checked lines only) stays null.
        auto situacao = [&](const char* param, const char* campo) {
            if (t(campo).isEmpty())
                p(param).Clear();
            else
                p(param).SetAsFloat(NumeroTexto(t(campo)));
        };
        // The ICMS situation is stored twice: as text, which keeps leading zeros ("060"), and as a
        // number (60).
        p("SITUACAO_ICMS").SetAsString(t("IcmsPara"));
        situacao("SITUACAO_ICMS_NUMERO", "IcmsPara");
        situacao("SITUACAO_TRIBUTARIA_IPI", "IpiPara");
        situacao("SITUACAO_PIS_COFINS", "CofinsPara");
        p("REDUCAO_ICMS").SetAsFloat(v("ReducaoIcms"));
        p("BASE_CALCULO_ICMS_ST").SetAsFloat(v("BaseCalculoIcmsST"));
        p("ALIQUOTA_ICMS_ST").SetAsFloat(v("AliquotaIcmsST"));
        p("VALOR_ICMS_ST").SetAsFloat(v("ValorIcmsST"));
        p("IPI").SetAsFloat(v("AliquotaIPI"));

        // The computed base, written back, serves every tax whose own base is 0.
        double base = 0;
        // A base that came with the document is kept. A missing one is computed from value,
        // discount, expenses and freight, once per item, and written into the row so that the next
        // read finds it.
        auto baseNfe = [&](const char* campo) {
            if (v(campo) == 0) {
                if (base == 0) base = BaseArredondadaItem(v("ProdutoValor"), v("DescontoItem"), v("DespesasAcessorias"), v("ValorFrete"));
                guarda(campo, base);
            }
            return v(campo);
        };

        // IPI: a situation of another taxation type takes no credit; one not registered counts as taxed.
        const TSituacaoEntrada ipi = situacoes.Ipi(ZerosEsquerda3(t("IpiPara")));
        double aliquotaIpi = 0, baseIpi = 0;
        if (ipi.Tributada()) {
            aliquotaIpi = v("AliquotaIPI");
            // On a CT-e the IPI and ICMS bases are the total of the whole document, while PIS and
            // COFINS keep the bases of the item.
            baseIpi = cte ? totalNota : baseNfe("BaseCalculoIPI");
            // Set here and for the other taxes, and not cleared per item: one item with a credit
            // is enough for the unit cost to be updated after the save.
            geraCustoMedio = true;
        }
        // Has to be read before the recalculation below. With a grouped value of 19.99, a rate of
        // 10 and a base of 200, VALOR_IPI stores 19.99 and VALOR_IPI_NFE stores 20. When the rate
        // is 0 there is no recalculation, and both columns receive the grouped value.
        p("VALOR_IPI").SetAsFloat(v("ValorIPI"));
        p("CREDITA_IPI").SetAsFloat(ipi.Tributada() ? 1 : 0);
        p("ALIQUOTA_IPI_NFE").SetAsFloat(aliquotaIpi);
        p("BASE_CALCULO_IPI").SetAsFloat(baseIpi);
        if (aliquotaIpi > 0) guarda("ValorIPI", aliquotaIpi * baseIpi / 100.0);
        p("VALOR_IPI_NFE").SetAsFloat(v("ValorIPI"));

        const TSituacaoEntrada icms = situacoes.Icms(ZerosEsquerda3(t("IcmsPara")));
        // Without a taxed situation the rate, value and credit are all 0, but the base is still
        // stored below.
        p("ICMS").SetAsFloat(icms.Tributada() ? v("AliquotaIcms") : 0);
        p("VALOR_ICMS_NFE").SetAsFloat(icms.Tributada() ? v("ValorIcms") : 0);
        p("CREDITA_ICMS").SetAsFloat(icms.Tributada() ? 1 : 0);
        if (icms.Tributada()) geraCustoMedio = true;
        // The substitution credit depends on its own flag, so an item can have it without the
        // ordinary ICMS credit.
        p("CREDITA_ICMS_ST").SetAsFloat(icms.Substituicao == 1 ? 1 : 0);
        if (icms.Substituicao == 1) geraCustoMedio = true;
        p("BASE_CALCULO_ICMS").SetAsFloat(cte ? totalNota : baseNfe("BaseCalculoIcms"));

        const TSituacaoEntrada pc = situacoes.PisCofins(t("CofinsPara"));
        // A situation that is not registered takes the credit. A registered one does so when its
        // type is 1 and it is not zero-rated.
        const bool creditaPc = !pc.Encontrada || (pc.Tipo == 1 && pc.AliquotaZero != 1);
        const double basePis = cte ? v("BaseCalculoPIS") : baseNfe("BaseCalculoPIS");
        const double baseCofins = cte ? v("BaseCalculoCofins") : baseNfe("BaseCalculoCofins");
        const double aliquotaPis = creditaPc ? v("AliquotaPis") : 0, aliquotaCofins = creditaPc ? v("AliquotaCofins") : 0;
        if (creditaPc) geraCustoMedio = true;
        // The recalculated amounts replace the grouped ones before the value parameters read them:
        // 1.65 on a base of 1000 gives 16.50. With a rate of 0 the amount from the document stays
        // in the row.
        if (aliquotaPis > 0) guarda("ValorPIS", aliquotaPis * basePis / 100.0);
        if (aliquotaCofins > 0) guarda("ValorCofins", aliquotaCofins * baseCofins / 100.0);
        p("ALIQUOTA_PIS").SetAsFloat(aliquotaPis);
        p("VALOR_PIS_NFE").SetAsFloat(creditaPc ? v("ValorPIS") : 0);
        p("CREDITA_PIS").SetAsFloat(creditaPc ? 1 : 0);
        p("BASE_CALCULO_PIS").SetAsFloat(basePis);
        p("ALIQUOTA_COFINS").SetAsFloat(aliquotaCofins);
        p("VALOR_COFINS_NFE").SetAsFloat(creditaPc ? v("ValorCofins") : 0);
        p("CREDITA_COFINS").SetAsFloat(creditaPc ? 1 : 0);
        p("BASE_CALCULO_COFINS").SetAsFloat(baseCofins);

        // Taxes filled in by the automatic rules are stored with 0 in the five LIBERADO columns,
        // the others with 1.
        p("LIBERADO").SetAsFloat(vImpostoEntradaAutomatico ? 0 : 1);
        for (const auto& [param, campo] : {std::pair{"ID_PARAMETRO_IMP_ENT_ICMS", "id_parametro_imp_ent_ICMS"},
                                           {"ID_PARAMETRO_IMP_ENT_IPI", "id_parametro_imp_ent_IPI"},
                                           {"ID_PARAMETRO_IMP_ENT_PISCOFINS", "id_parametro_imp_ent_PISCOFINS"}})
            if (vImpostoEntradaAutomatico)
                p(param).SetValue(a->FieldByName(QString::fromLatin1(campo))->Value());
            else
                p(param).Clear();
        // The row is in edit just when guarda wrote something, and Post on a row that is not being
        // edited raises in the VCL, hence the test.
        if (a->State() == dsEdit) a->Post();
        q.ExecSQLIn(itens);
        if (cte) {
            // The freight parameter follows its item, as it always did.
            itens.Run();
            // An empty situation becomes a null Variant, not 0, so that the remembered parameter
            // can tell the two apart.
            auto numero = [&](const char* campo) { return t(campo).isEmpty() ? Variant() : Variant(NumeroTexto(t(campo))); };
            // The description is left empty here; gravaParametrosCte fills it in on its own copy.
            ultimoItemCte = TParametroCte{SeqCategoriaEntrada().toDouble(), QString(), material, unidade, numero("IcmsPara"),
                                          icms.Tributada() ? v("AliquotaIcms") : 0.0, numero("IpiPara"), aliquotaIpi,
                                          numero("CofinsPara"), aliquotaPis, aliquotaCofins};
            gravaParametrosCte();
        }
    }
    // Writes the collected rows of an NF-e. For a CT-e each row has already been written inside
    // the loop.
    itens.Run();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaParametrosCte() {
    // Leaves when the open query already has a parameter or when one was inserted before. It is
    // called for each item of a CT-e, and this test keeps the later items from inserting another
    // parameter after the first.
    if ((Q_parametros_cte->Active() && !Q_parametros_cte->IsEmpty()) || parametroCteGravadoV2) return;
    // Read from the mapping lines at their current row, not from the grouped item that is being
    // written.
    const QString descricao = RxMemoryData->FieldByName(QStringLiteral("ProdutoDescricao"))->AsString();
    Q_parametros_cte->Close();
    Q_parametros_cte->SQL().SetText(QStringLiteral(
        "SELECT P.*, REPLACE(M.NOME, 'Ç', 'C') NOME, M.APLICACAO_DIRETA, M.ID_CLASSIFICACAO_FISCAL \n"
        "  FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P \n"
        "  LEFT JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL \n"
        " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada \n"
        "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:material_descricao_de)"));
    Q_parametros_cte->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(SeqCategoriaEntrada().toDouble());
    Q_parametros_cte->ParamByName(QStringLiteral("material_descricao_de")).SetAsString(descricao);
    Q_parametros_cte->Open();
    // The query was opened again for this category and description, ignoring case. A row found
    // means the parameter exists, and it is left as it is.
    if (!Q_parametros_cte->IsEmpty()) return;
    TParametroCte p = ultimoItemCte;
    p.Descricao = descricao;
    InsereParametroImportXmlCte(p);
    parametroCteGravadoV2 = true;
}

// ---- cost distribution, titles and the closing steps

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaDistribuicaoCusto(double nota) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The filter has to be off before RecordCount is read: one key is taken per row, and the loop
    // below visits the rows of all materials.
    d->SetFiltered(false);
    // The rows' keys taken at once, the rows written together.
    const std::vector<double> chaves = ProximosSequenciais(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"), d->RecordCount());
    TStatementBatch linhas(DatabaseByName(QStringLiteral("Data_Base")));
    size_t linha = 0;
    for (d->First(); !d->Eof(); d->Next(), ++linha) {
        const double almoxarifado = d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->AsFloat();
        const QString objeto = d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString().trimmed();
        // Without a store-room of its own the row takes the last one the grouping set.
        InsereObjetoCustoItemEntrada(chaves.at(linha), NumeroTexto(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString()),
                                     almoxarifado != 0 ? almoxarifado : UltimoAlmoxarifado, nota,
                                     objeto.isEmpty() ? Variant() : Variant(NumeroTexto(objeto)),
                                     d->FieldByName(QStringLiteral("CodigoContaContabil"))->Value(),
                                     d->FieldByName(QStringLiteral("Valor"))->AsFloat(), linhas);
    }
    linhas.Run();
}

// Writes the payable titles in order of due date. A refused title aborts, which rolls back the
// note together with the titles already written.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaTitulosPagar(double nota) {
    TRxMemoryData* t = RxMTitulos;
    if (t->IsEmpty()) return;
    const double empresaLocal = EmpresaLocalTitulosPagar(CodigoEmpresa, true);
    struct TLinha {
        double fornecedor, valor;
        TDateTime vencimento;
        bool aprovado;
    };
    QList<TLinha> linhas;
    for (t->First(); !t->Eof(); t->Next()) {
        // The value as the grid shows it, thousands points dropped.
        QString valor = t->FieldByName(QStringLiteral("Valor"))->DisplayText();
        // The displayed text "1.250,50" becomes "1250,50", which StrToFloat can read; with the
        // point left in, the conversion would fail.
        valor.remove(QLatin1Char('.'));
        linhas << TLinha{t->FieldByName(QStringLiteral("Fornecedor"))->AsFloat(), StrToFloat(valor),
                         VencimentoTitulo(t->FieldByName(QStringLiteral("DataVencimento"))),
                         t->FieldByName(QStringLiteral("Aprovado"))->AsString() == QLatin1String("1")};
    }
    // The order decides the number of each title: for note 123, a title due in 30 days is "123-1"
    // and one due in 60 days is "123-2", whichever was entered first. Being stable, the sort keeps
    // titles due on the same day in the order they were entered.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& x, const TLinha& y) { return x.vencimento < y.vencimento; });
    int posicao = 0;
    for (const TLinha& l : linhas) {
        ++posicao;
        // Each title carries its own supplier, which may differ from that of the note, so the
        // check made on the note's entity is not enough here.
        const Variant entidade = BuscaValorCampo(QStringLiteral("KALDO_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                 QStringLiteral("codigo_fornecedor"), l.fornecedor);
        if (EntidadeAtiva(entidade.toDouble()) == 0) {
            MessageDlg(QString::fromUtf8("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        GravaTituloPagarNota(TTituloPagarNota{nota, l.fornecedor, l.valor, CodigoEmpresa, empresaLocal, edt_Data->Date(),
                                              l.vencimento, NumeroNota + QLatin1Char('-') + QString::number(posicao), l.aprovado});
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaQuantidadeCaixas(double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT KALDO_PCP_PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA("
                                   "CAST(:p_sequencial_nota_entrada AS numeric))"));
    q.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota);
    // The query is opened for the work the database function does; its result is not read.
    q.Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaXmlNota(double nota) {
    // The whole text: a signed NF-e is always longer than the old 5000-character limit.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                                   "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    // The document's lines are joined again with line breaks into one text. Being an update, this
    // needs the header to be written already.
    q.ParamByName(QStringLiteral("ARQUIVO_XML")).SetAsString(XMLDocument1->XML().join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    q.ExecSQL();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosCustoMedioUnitario(double nota) {
    // Skipped when no item of the note took a credit. The flag is set by gravaItensNota, so this
    // comes after the items.
    if (!geraCustoMedio) return;
    TEntregaNotaImportada& e = EntregaNotaImportada();
    // The editor's own unit cost, net of the item discount (not the first version's gross one).
    if (e.AtualizaValorUnitarioItens) e.AtualizaValorUnitarioItens(nota, this);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaTelaNotaEntrada(double nota) {
    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    // The note becomes final here. What follows is display, and a failure in it can't be undone by
    // a rollback; that is why it is rethrown as EAposGravacaoV2, whose text says that the note was
    // saved.
    if (db->InTransaction()) db->Commit();
    try {
        TEntregaNotaImportada& e = EntregaNotaImportada();
        NotaGeradaPorXml = true;
        // The screens connect themselves through these hooks, and one that is not set is skipped.
        // The list must show the note before its details can be displayed.
        if (e.ChaveImportada) e.ChaveImportada(nota);
        if (e.MostraNaListaDaEmpresa) e.MostraNaListaDaEmpresa(nota, this);
        if (e.ListaAberta && e.ListaAberta() && e.MostraParteDaNota) e.MostraParteDaNota();
        pnlGerandoNota->Repaint();
    } catch (const Exception& x) {
        throw EAposGravacaoV2(QStringLiteral("Documento ") + NumeroNota +
                              QString::fromUtf8(" gravado, mas houve falha ao atualizar a lista de notas: ") + x.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::EntregaNotaGravada(double) {
    // Holds the name of the step in progress, so that the message of a failure can tell what was
    // left undone although the note is saved.
    QString passo;
    try {
        // After the commit, so that a failed save leaves the file where it was.
        passo = QStringLiteral("mover o arquivo XML");
        if (F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
        passo = QStringLiteral("mostrar o resultado");
        MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."),
                   QString::fromUtf8("Informação"), MB_OK | MB_ICONINFORMATION);
        TEntregaNotaImportada& e = EntregaNotaImportada();
        // The new note is opened for editing just when the list screen is connected and open;
        // otherwise the success message is all the user sees.
        if (e.ListaAberta && e.ListaAberta() && e.AlteraNaLista) {
            passo = QStringLiteral("abrir a nota");
            e.AlteraNaLista(this);
        }
        passo = QStringLiteral("fechar a tela");
        Close();
    } catch (const Exception& x) {
        throw EAposGravacaoV2(QStringLiteral("Documento ") + NumeroNota + QString::fromUtf8(" gravado, mas houve falha ao ") + passo +
                              QStringLiteral(": ") + x.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(TObject*) {
    // Cleared at each click because the items only ever set it; otherwise a note without credits
    // would inherit the flag of the one before.
    geraCustoMedio = false;
    const double categoria = NumeroTexto(edt_CategoriaEntrada->Text());
    if (categoria != 0) FSeqCategoriaEntrada = categoria;
    // Shows the reason, moves the focus to the field when the form is visible and the field can
    // take it, and leaves through Abort. The checks below therefore need no return of their own.
    auto recusa = [&](const char* texto, TWinControl* foco) {
        MessageBox(nNF + QString::fromUtf8(texto), QStringLiteral(".:: Informação ::."), MB_OK | MB_ICONINFORMATION);
        if (Showing() && foco->CanFocus()) foco->SetFocus();
        Abort();
    };
    // A date with a time of day counts as later than today.
    if (edt_Data->IsEmpty()) recusa(" - Operação não realizada! Data Entrada deve ser informada", edt_Data);
    if (edt_Data->Date() > Date()) recusa(" - Operação não realizada! Data Entrada não pode ser superior a data atual.", edt_Data);
    if (edt_DataEmi->IsEmpty() || edt_DataEmi->Date() > Date())
        recusa(" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", edt_DataEmi);
    if (categoria == 0) recusa(" - Operação não realizada! Categoria de Entrada deve ser informada.", edt_CategoriaEntrada);

    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    // A transaction that is already open is joined, and then the commit or rollback below ends
    // that one.
    if (!db->InTransaction()) db->StartTransaction();
    double nota = 0;
    try {
        // Posts a row still being edited, so that the values just typed are seen by the checks and
        // by the save.
        for (TDataSet* d : {static_cast<TDataSet*>(RxMemoryData), static_cast<TDataSet*>(RxMDistribuicaoCusto)})
            if (d->State() == dsEdit || d->State() == dsInsert) d->Post();
        ConfereLinhasGravacao();
        ConfereDistribuicaoETitulos();
        // Reads a setting of the entry category. With the query closed or empty each setting
        // counts as 0: no return, no complementary note and no related documents.
        auto campo = [&](const char* c) {
            return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty()
                       ? q_CategoriaEntrada->FieldByName(QString::fromLatin1(c))->AsInteger()
                       : 0;
        };
        const bool devolucao = campo("DEVOLUCAO") == 1;
        ConfereParteNota(devolucao);
        nota = gravaCabecalhoNota(devolucao);
        gravaMemoriasFornecedor();
        // Must come before gravaItensNota, which reads the grouped rows, and before
        // gravaDistribuicaoCusto, which uses the last store-room set here.
        agrupaItensNota(campo("NOTA_COMPLEMENTO") != 0);
        gravaConversoesEMemorias();
        gravaItensNota(nota);
        gravaDistribuicaoCusto(nota);
        // Purchase orders are handed over just when the memo has some text; blank lines alone
        // count as empty.
        if (!Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty())
            GravaOrdensCompraEntregues(nota, Memo_OrdemCompra->Lines()->ToStringList(), edt_Data->Date());
        gravaTitulosPagar(nota);
        if (campo("RELACIONAR_DOCUMENTOS") == 1) GravaDocumentosRelacionadosNota(RxMemoryDocRelacionados, nota, CodigoEmpresa);
        atualizaQuantidadeCaixas(nota);
        gravaXmlNota(nota);
        atualizaDadosCustoMedioUnitario(nota);
        pnlGerandoNota->SetLeft(400);
        pnlGerandoNota->SetTop(264);
        pnlGerandoNota->SetVisible(true);
        pnlGerandoNota->Repaint();
        try {
            atualizaTelaNotaEntrada(nota);
        } catch (...) {
            // The panel is hidden on failure too, or it would stay over the form after the error
            // message.
            pnlGerandoNota->SetVisible(false);
            throw;
        }
        pnlGerandoNota->SetVisible(false);
        // atualizaTelaNotaEntrada has committed the note by now; this closes a transaction that
        // may have been opened since.
        if (db->InTransaction()) db->Commit();
    } catch (const EAposGravacaoV2&) {
        // This handler has to stand before the general one: its class derives from Exception, and
        // the other handler would report that nothing was imported although the note is committed.
        throw;
    } catch (const Exception& e) {
        if (db->InTransaction()) db->Rollback();
        // The number belonged to a header that no longer exists after the rollback.
        SequencialNotaEntrada = 0;
        throw Exception(QString::fromUtf8("Importação não realizada!") + QStringLiteral("\r\r") + e.Message());
    }
    // Outside the try on purpose of order: the note is committed, so an error in the hand-over
    // goes to the caller with its own text and leads to no rollback.
    EntregaNotaGravada(nota);
}

} // namespace kaldo
