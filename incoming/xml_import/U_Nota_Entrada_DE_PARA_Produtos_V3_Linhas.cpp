// The lines of the mapping grid: one per NF-e item (or the CT-e's freight),
// their PARA side from the category's DE-PARA memories or from the automatic
// tax rules, and the material, unit and quantity of a line.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// Binds the values before opening and hands the open query to the caller, who owns it; fields
// taken from it must not outlive the pointer. The names in the list have to match the placeholders
// in the SQL. A lookup that finds nothing is an empty query and not a null pointer, so callers
// test IsEmpty.
std::unique_ptr<TQuery> Abre(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// An XML number ("1234.56") as the workstation reads it once its point is a comma.
double ValorXML(const QString& texto) {
    // "1234.56" becomes "1234,56" before it is read. All points are replaced, so the text may hold
    // only the decimal one, as XML numbers do, and no thousands separators.
    QString t = texto.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return TextoParaValor(t, 0);
}

// Looks at direct children only and returns a null element when there is none. A null element has
// no children and an empty text, so calls can be nested without a check at each level.
QDomElement Filho(const QDomElement& e, const char* nome) {
    return e.firstChildElement(QString::fromLatin1(nome));
}
QString Texto(const QDomElement& e, const char* nome) { return Filho(e, nome).text(); }

// A situation padded to three characters, its points dropped ("53" -> "053").
QString Tres(QString cst) {
    // Only pads, never cuts: "3" becomes "003" and a longer text stays as it is. An empty
    // situation becomes "000", so a line without one still looks up the mapping of "000".
    cst.remove(QLatin1Char('.'));
    while (cst.size() < 3) cst.prepend(QLatin1Char('0'));
    return cst;
}

// Removes the mark wherever it occurs and leaves other texts alone. The argument is a copy, so the
// caller's situation keeps its original text for the lookups that follow.
QString SemMenosUm(QString t) { return t.remove(QStringLiteral("-1")); }

// Two decimals by the current floating-point rounding mode, which by default sends exact halves to
// the even neighbour: 0.125 gives 0.12 and 0.375 gives 0.38.
double Par2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// A rule element into a field: through its text (numbers as the workstation
// writes them), so a null empties it.
void PorTexto(TField* f, const Variant& v) {
    if (v.isNull() || v.toString().isEmpty()) {
        f->Clear();
        return;
    }
    const int tipo = v.typeId();
    // Numeric variants go through FloatToStr to get the workstation's decimal sign; toString would
    // write a point. Codes that arrive as text pass unchanged, leading zeros included.
    const bool numero = tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong ||
                        tipo == QMetaType::Float || tipo == QMetaType::UInt || tipo == QMetaType::ULongLong;
    f->SetAsString(numero ? FloatToStr(v.toDouble()) : v.toString());
}

// Where a number field takes an XML text: numbers through the comma reading.
void TextoXML(TField* f, const QString& t) {
    // The field's class decides, not the text: "12.50" is stored as 12.5 in a numeric field and
    // stays "12.50", point and all, in a text field.
    if (dynamic_cast<TNumericField*>(f))
        f->SetAsFloat(ValorXML(t));
    else
        f->SetAsString(t);
}

// This and the next two lookups share one shape: category plus DE code gives the PARA code in the
// first column. Callers read that column by position and take the first row without any ordering,
// so they count on one row for each category and DE code.
const char* const kSqlNatOperacao = "SELECT D.CODIGO_NATUREZA_OPERACAO_PARA FROM KALDO_MAT.DEPARA_NATUREZA_OPERACAO D "
                                    "WHERE D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA "
                                    "AND D.CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE";
const char* const kSqlSTIcmsPara = "SELECT D.CODIGO_ST_PARA FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA D "
                                   "WHERE D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA "
                                   "AND D.CODIGO_ST_DE = :CODIGO_ST_DE";
// The DE code here is the three-character form, which is why callers pass it through Tres; the
// ICMS lookup takes its situation unpadded.
const char* const kSqlIPIPara = "SELECT D.CODIGO_SITUACAO_IPI_PARA FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI D "
                                "WHERE D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA "
                                "AND D.CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE";
// A company without an incidence counts as 1 and gets the non-cumulative rates. EMPRESA is
// left-joined, so a company that isn't found still leaves the PARA code, only with null default
// rates.
const char* const kSqlPISCofinsPara = R"(SELECT D.CODIGO_ST_PIS_COFINS_PARA,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO
            ELSE E.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO
            ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT
  FROM KALDO_MAT.DEPARA_ST_PIS_COFINS D
  LEFT JOIN KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = D.CODIGO_ST_PIS_COFINS_PARA
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND D.CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE)";
// Any earlier item of the material, supplier and operation: the first row the
// server gives, not the earliest or the latest.
const char* const kSqlUltimoLancamento = R"(SELECT IE.SITUACAO_TRIBUTARIA_IPI, IE.SITUACAO_TRIBUTARIA_ICMS, IE.SITUACAO_TRIBUTARIA_PIS
  FROM KALDO_MAT.ITEM_ENTRADA IE
  JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
 WHERE IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND IE.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND NE.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 LIMIT 1)";
// Several suppliers may share one CGC, hence the IN. The ordering fixes which row the caller
// takes: the lowest supplier code, then its lowest material code.
const char* const kSqlMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, M.ID_CLASSIFICACAO_FISCAL, MF.CODIGO_FORNECEDOR
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
   AND MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC)
 ORDER BY MF.CODIGO_FORNECEDOR, MF.CODIGO_MATERIAL)";
// The description is compared without regard to case, and the lowest id comes first, which is the
// row the caller uses. A parameter whose material no longer exists gives no row because of the
// inner join.
const char* const kSqlBuscaParametroImport = R"(SELECT P.*, M.ID_CLASSIFICACAO_FISCAL
  FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)
 ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE)";

// A rule step: every failure carries the step's prefix.
template <class F> void Passo(const char* prefixo, F&& f) {
    // The "rule not found" errors thrown inside a step pass through here as well, so they also get
    // the prefix. Only Exception is caught; other types go on unchanged. The new error carries
    // just the message text, not the type of the one it replaces.
    try {
        f();
    } catch (const Exception& e) {
        throw Exception(QString::fromUtf8(prefixo) + e.Message());
    }
}

} // namespace

// Everything but the row of the current rule step, read as the Part's framing rule says.
int TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EnquadramentoRegra(QString* descricao) const {
    // A closed or empty category query counts as "not a return", so the supplier framing is the
    // default. DEVOLUCAO = 1 turns the other party into a customer. The description is optional:
    // PassoRegraIcms and PassoRegraPisCofins ask for it to build their messages.
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1;
    if (descricao) *descricao = devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
    return devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
}

// Shared middle part of the rule errors. It reads the current grid row, so it must be called while
// the failing line is still current, after its material and description are set.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CabecalhoRegra() const {
    const TRxMemoryData* l = RxMemoryData;
    const QString descricao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty()
                                  ? q_CategoriaEntrada->FieldByName(QStringLiteral("Descrição"))->AsString()
                                  : QString();
    return QStringLiteral(" \r Produto: ") + l->FieldByName(QStringLiteral("ProdutoPara"))->AsString() + QStringLiteral(" - ") +
           l->FieldByName(QStringLiteral("ProdutoDescricao"))->AsString() + QStringLiteral("\r Categoria: ") +
           FloatToStr(FSeqCategoriaEntrada.toDouble()) + QStringLiteral(" - ") + descricao + QStringLiteral("\r");
}

// Writes the PARA side of ICMS into the current row, which must be in edit or insert state.
// IdClassificacaoFiscal and both states must already belong to this line. With comRetidoST, Icms_
// must hold this item's texts too.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PassoRegraIcms(bool comRetidoST) {
    Passo("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r", [&] {
        QString enquadramento;
        const int e = EnquadramentoRegra(&enquadramento);
        const TRetornaRegra r = buscaRegraImpostoEntradaIcms(static_cast<int>(FSeqCategoriaEntrada.toDouble()), UF, UfEmpresa,
                                                             NaturezaEstabelecimento, e, IdClassificacaoFiscal,
                                                             edt_Data->Date());
        // An id of zero or less means that no rule applies. The throw leaves the line builder
        // before its Post, so the row isn't completed with missing taxes.
        if (IdRegra(r) <= 0)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto:") +
                            CabecalhoRegra() + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r UF Destino: ") +
                            UfEmpresa + QStringLiteral("\r Natureza: ") + QString::number(NaturezaEstabelecimento) +
                            QStringLiteral("\r Enquadramento: ") + enquadramento + QStringLiteral("\r Data Entrada: ") +
                            edt_Data->Text());
        TRxMemoryData* l = RxMemoryData;
        l->FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS"))->SetAsFloat(r.value(0).toDouble());
        // The rule's values are taken by position: 8 is the CFOP, 9 the situation, 10 the rate, 11
        // the base reduction and 25 the format. A change to the column order of the search has to
        // be repeated here.
        PorTexto(l->FieldByName(QStringLiteral("CfopPara")), r.value(8));
        PorTexto(l->FieldByName(QStringLiteral("IcmsPara")), r.value(9));
        PorTexto(l->FieldByName(QStringLiteral("AliquotaIcms")), r.value(10));
        PorTexto(l->FieldByName(QStringLiteral("ReducaoIcms")), r.value(11));
        TField* formato = l->FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
        // Keeps null apart from zero: a rule without a format empties the field instead of storing
        // 0.
        if (r.value(25).isNull())
            formato->Clear();
        else
            formato->SetAsFloat(r.value(25).toDouble());
        if (!comRetidoST) return;
        // The withheld ST amounts come from the document and not from the rule. An absent one is
        // skipped, so its field isn't turned into a zero.
        for (const auto& [campo, texto] : {std::pair{"ALIQUOTA_ICMS_ST_RETIDO", &Icms_.AliquotaST},
                                           {"BASE_CALCULO_ICMS_ST_RETIDO", &Icms_.BaseST},
                                           {"ALIQUOTA_RED_ICMS_ST_RETIDO", &Icms_.ReducaoBaseST},
                                           {"VALOR_ICMS_ST_RETIDO", &Icms_.ValorST}})
            if (!texto->isEmpty()) l->FieldByName(QString::fromLatin1(campo))->SetAsFloat(ValorXML(*texto));
    });
}

// Unlike the ICMS step, the search goes by fiscal classification and supplier, with no states and
// no framing. IdEntidade must therefore be known before a line is built in automatic mode.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PassoRegraIpi() {
    Passo("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \r", [&] {
        const TRetornaRegra r = buscaRegraImpostoEntradaIpi(static_cast<int>(FSeqCategoriaEntrada.toDouble()),
                                                            IdClassificacaoFiscal, static_cast<int>(IdEntidade),
                                                            edt_Data->Date());
        if (IdRegra(r) <= 0)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto:") +
                            CabecalhoRegra() + QStringLiteral(" Fornecedor: ") + FloatToStr(IdEntidade) + QStringLiteral(" - ") +
                            L_Remetente->Caption() + QStringLiteral("\r Data Entrada: ") + edt_Data->Text() +
                            QStringLiteral("\rClassificação Fiscal: ") + QString::number(IdClassificacaoFiscal));
        TRxMemoryData* l = RxMemoryData;
        l->FieldByName(QStringLiteral("id_parametro_imp_ent_IPI"))->SetAsFloat(r.value(0).toDouble());
        // Positions differ from those of the ICMS rule: here 5 is the situation and 6 the rate.
        PorTexto(l->FieldByName(QStringLiteral("IpiPara")), r.value(5));
        PorTexto(l->FieldByName(QStringLiteral("AliquotaIPI")), r.value(6));
    });
}

// One rule serves both taxes: it gives a single situation, kept in CofinsPara, and two separate
// rates. Bases and values are not written here.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PassoRegraPisCofins() {
    Passo("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: \r", [&] {
        QString enquadramento;
        const int e = EnquadramentoRegra(&enquadramento);
        const TRetornaRegra r = buscaRegraImpostoEntradaPisCofins(static_cast<int>(FSeqCategoriaEntrada.toDouble()),
                                                                  IdClassificacaoFiscal, e, static_cast<int>(IdEntidade),
                                                                  edt_Data->Date());
        if (IdRegra(r) <= 0)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto:") +
                            CabecalhoRegra() + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r UF Destino: ") +
                            UfEmpresa + QStringLiteral("\r Natureza: ") + QString::number(NaturezaEstabelecimento) +
                            QStringLiteral("\r Enquadramento: ") + enquadramento);
        TRxMemoryData* l = RxMemoryData;
        l->FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS"))->SetAsFloat(r.value(0).toDouble());
        PorTexto(l->FieldByName(QStringLiteral("CofinsPara")), r.value(8));
        PorTexto(l->FieldByName(QStringLiteral("AliquotaPis")), r.value(9));
        PorTexto(l->FieldByName(QStringLiteral("AliquotaCofins")), r.value(10));
    });
}

// Builds the grid lines of the loaded document by appending; it removes no lines itself, so a
// caller that wants a rebuild has to empty the dataset first. An error in one item ends the loop,
// and the lines already posted stay.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConstroiLinhas() {
    // This local gates the build and picks the quantity flag, but the line builders use
    // FSeqCategoriaEntrada. Both must stand for the same category before the call.
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
    // Without a positive category there is nothing to map against, so no line is made and
    // old_Categoria keeps its value.
    if (!(categoria > 0)) return;
    old_Categoria = categoria;
    // Any type other than "NFe" is handled as a CT-e, which gives one freight line instead of one
    // line for each det.
    if (TipoDocumentoXML != QLatin1String("NFe")) {
        LinhaFreteCTe();
        return;
    }
    auto c = Abre("select INFORMAR_QTDE_AUX_MOV_ESTOQUE  \n  from kaldo_mat.categoria_nota_entrada \n where "
                  "sequencial_categoria_entrada = :sequencial_categoria_entrada",
                  {{"sequencial_categoria_entrada", categoria}});
    // Decides how retornaQtd works, so it is read before the lines are built. A category that
    // isn't found counts as 0.
    calcula_qtd = c->IsEmpty() ? 0 : c->Fields().Fields(0)->AsFloat();
    const QDomElement inf = InfNFeXML(XMLDocument1->DocumentElement());
    for (QDomElement det = inf.firstChildElement(QStringLiteral("det")); !det.isNull();
         det = det.nextSiblingElement(QStringLiteral("det")))
        LinhaNFe(det);
}

// Appends one row and fills it in a fixed order: product, net value, material, then ICMS, IPI and
// PIS/COFINS. The DE side comes from the XML in both modes; the PARA side comes from the rule
// steps when vImpostoEntradaAutomatico is set and otherwise from the category's memories. The
// order matters because the tax steps use the classification found with the material and the tax
// records read just before them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LinhaNFe(const QDomElement& det) {
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    const double categoria = FSeqCategoriaEntrada.toDouble();
    const QDomElement prod = Filho(det, "prod"), imposto = Filho(det, "imposto");
    l->Append();
    campo("ProdutoDe")->SetAsString(Texto(prod, "cProd"));
    campo("ProdutoDescricao")->SetAsString(Texto(prod, "xProd"));
    // A missing or non-numeric nItem gives 0, the same number the CT-e freight line uses.
    campo("id_item")->SetAsInteger(det.attribute(QStringLiteral("nItem")).toInt());
    campo("ProdutoQtde")->SetAsFloat(ValorXML(Texto(prod, "qCom")));
    // Must be set before ProdutoPara below, because the material's handler reads this unit to
    // choose the purchase unit and the conversion factor.
    campo("UnidadeMedida")->SetAsString(Texto(prod, "uCom"));
    campo("ProdutoUnitario")->SetAsFloat(ValorXML(Texto(prod, "vUnCom")));
    campo("ProdutoValor")->SetAsFloat(ValorXML(Texto(prod, "vProd")));
    // The three optional amounts are written only when the XML has them, so an absent one stays
    // null in the row instead of becoming 0.
    if (!Texto(prod, "vFrete").isEmpty()) campo("ValorFrete")->SetAsFloat(ValorXML(Texto(prod, "vFrete")));
    if (!Texto(prod, "vDesc").isEmpty()) campo("DescontoItem")->SetAsFloat(ValorXML(Texto(prod, "vDesc")));
    if (!Texto(prod, "vOutro").isEmpty()) campo("DespesasAcessorias")->SetAsFloat(ValorXML(Texto(prod, "vOutro")));
    // Net value is product minus discount plus other expenses: 100.00 with 10.00 off and 5.00
    // added gives 95.00. Freight is not part of it. IPI is added near the end, and only when the
    // automatic rules are off.
    double liquido = campo("ProdutoValor")->AsFloat();
    if (campo("DescontoItem")->AsFloat() > 0) liquido -= campo("DescontoItem")->AsFloat();
    if (campo("DespesasAcessorias")->AsFloat() > 0) liquido += campo("DespesasAcessorias")->AsFloat();
    campo("ProdutoValorLiquido")->SetAsFloat(liquido);
    campo("CfopDe")->SetAsString(Texto(prod, "CFOP"));

    // The supplier's own product code means something only together with the issuer, so
    // CNPJEmitente must already hold this document's issuer.
    auto memoria = Abre(kSqlMaterialFornecedor, {{"CODIGO_MATERIAL_FORNECEDOR", Texto(prod, "cProd")}, {"CGC", CNPJEmitente}});
    if (!memoria->IsEmpty()) {
        IdClassificacaoFiscal = memoria->FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsInteger();
        // While Confere is on, this assignment runs the material handler, which fills description,
        // units, factor and warehouse, and throws if the material is missing or blocked. The
        // classification is stored first, since the rule steps further down search by it.
        campo("ProdutoPara")->SetAsString(FloatToStr(memoria->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat()));
    } else {
        // Without a known material the previous item's classification must not carry over, or the
        // rule steps would search with it.
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(c)->Clear();
    }
    // The factor's handler may have posted the line.
    if (l->State() == dsBrowse) l->Edit();

    // CFOP and ICMS.
    auto nat = Abre(kSqlNatOperacao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                      {"CODIGO_NATUREZA_OPERACAO_DE", TextoParaValor(campo("CfopDe")->AsString(), 0)}});
    // Read into the member and not a local: PassoRegraIcms and the copy of the document's numbers
    // further down both take their texts from Icms_, so this has to come before them.
    lerIcmsNFe(Filho(imposto, "ICMS"), Icms_);
    campo("IcmsDe")->SetAsString(SemMenosUm(Icms_.CST));
    auto st = Abre(kSqlSTIcmsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_ST_DE", Icms_.CST}});
    // In automatic mode the rule alone decides, and the results of the two memory lookups above
    // are not used.
    if (vImpostoEntradaAutomatico) {
        PassoRegraIcms(true);
    } else {
        // The operation is kept as a number and shown as text. When the memory has no row, a null
        // goes in and PorTexto empties the field, so no earlier PARA value remains.
        PorTexto(campo("CfopPara"),
                 nat->IsEmpty() ? Variant() : Variant(FloatToStr(nat->Fields().Fields(0)->AsFloat())));
        PorTexto(campo("IcmsPara"), st->IsEmpty() ? Variant() : st->Fields().Fields(0)->Value());
    }

    // IPI.
    lerIpiNFe(Filho(imposto, "IPI"), Ipi_);
    campo("IpiDe")->SetAsString(SemMenosUm(Ipi_.CST));
    // Padded for the lookup only: "50" is searched as "050" while the grid shows "50". An item
    // without an IPI group is searched as "000".
    auto ipi = Abre(kSqlIPIPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_SITUACAO_IPI_DE", Tres(Ipi_.CST)}});
    if (vImpostoEntradaAutomatico) {
        PassoRegraIpi();
    } else {
        PorTexto(campo("IpiPara"), ipi->IsEmpty() ? Variant() : ipi->Fields().Fields(0)->Value());
        // For an item without an IPI situation, an earlier entry of the same material, supplier
        // and operation overrides what the memory gave. Without such an entry the memory's answer
        // stays. An unmapped operation is searched as 0.
        if (Ipi_.CST.isEmpty() && !memoria->IsEmpty()) {
            auto u = Abre(kSqlUltimoLancamento,
                          {{"CODIGO_MATERIAL", memoria->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat()},
                           {"CODIGO_FORNECEDOR", memoria->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat()},
                           {"CODIGO_NATUREZA_OPERACAO", nat->IsEmpty() ? 0.0 : nat->Fields().Fields(0)->AsFloat()}});
            // The earlier item's situation, none included. The item keeps it as a
            // number; the IPI situations are two digits.
            if (!u->IsEmpty()) {
                // A stored 3 comes back as "03" and 49 as "49". A null in the earlier item empties
                // the field, even when the memory had just filled it.
                if (u->Fields().Fields(0)->IsNull())
                    campo("IpiPara")->Clear();
                else
                    campo("IpiPara")->SetAsString(
                        QStringLiteral("%1").arg(static_cast<int>(u->Fields().Fields(0)->AsFloat()), 2, 10, QLatin1Char('0')));
            }
        }
    }

    // PIS/COFINS: the grid shows the PIS situation.
    lerCofinsNFe(Filho(imposto, "COFINS"), Cofins_);
    campo("CofinsDe")->SetAsString(SemMenosUm(Cofins_.CST));
    lerPisNFe(Filho(imposto, "PIS"), Pis_);
    campo("CofinsDe")->SetAsString(SemMenosUm(Pis_.CST));
    if (vImpostoEntradaAutomatico) {
        PassoRegraPisCofins();
    } else {
        for (const auto& [c, t] : {std::pair{"AliquotaCofins", &Cofins_.Aliquota}, {"BaseCalculoCofins", &Cofins_.Base},
                                   {"ValorCofins", &Cofins_.Valor}, {"AliquotaPis", &Pis_.Aliquota},
                                   {"BaseCalculoPIS", &Pis_.Base}, {"ValorPIS", &Pis_.Valor}})
            if (!t->isEmpty()) campo(c)->SetAsFloat(ValorXML(*t));
        // The key is the COFINS situation, although CofinsDe in the grid holds the PIS one by now.
        // The single PARA code found serves both taxes.
        auto pc = Abre(kSqlPISCofinsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                            {"CODIGO_ST_PIS_COFINS_DE", Cofins_.CST},
                                            {"CODIGO_EMPRESA", CodigoEmpresa}});
        if (pc->IsEmpty()) {
            campo("CofinsPara")->Clear();
        } else {
            for (const auto& [padrao, aliquota, base, valor] :
                 {std::tuple{"ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"},
                  {"ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins"}}) {
                // A default rate above zero replaces the document's rate, and the value is worked
                // out again. Otherwise the numbers copied from the XML just above stay as they
                // are.
                const double p = pc->FieldByName(QString::fromLatin1(padrao))->AsFloat();
                if (!(p > 0)) continue;
                campo(aliquota)->SetAsFloat(p);
                // The document's base is kept if it has one; otherwise the net value is used. With
                // a rate of 1.65 and no base, a net value of 95.00 gives 1.5675, stored as 1.57.
                if (campo(base)->AsFloat() == 0) campo(base)->SetAsFloat(campo("ProdutoValorLiquido")->AsFloat());
                campo(valor)->SetAsFloat(Par2(p * campo(base)->AsFloat() / 100.0));
                // Set for the whole screen, not for the row: one line with a default rate is
                // enough, and no line built here sets it back.
                permiteAlterarAliqPISCOFINS = true;
            }
            campo("CofinsPara")->SetAsString(pc->FieldByName(QStringLiteral("CODIGO_ST_PIS_COFINS_PARA"))->AsString());
        }

        // The document's numbers.
        for (const auto& [t, c] : {std::pair{&Icms_.Aliquota, "AliquotaIcms"}, {&Icms_.AliquotaST, "AliquotaIcmsST"},
                                   {&Ipi_.Aliquota, "AliquotaIPI"}, {&Icms_.ReducaoBase, "ReducaoIcms"},
                                   {&Icms_.Base, "BaseCalculoIcms"}, {&Icms_.BaseST, "BaseCalculoIcmsST"},
                                   {&Ipi_.Base, "BaseCalculoIPI"}, {&Icms_.Valor, "ValorIcms"},
                                   {&Icms_.ValorST, "ValorIcmsST"}, {&Icms_.ValorST, "VALOR_ICMS_ST_RETIDO"},
                                   {&Icms_.AliquotaST, "ALIQUOTA_ICMS_ST_RETIDO"},
                                   {&Icms_.ReducaoBaseST, "ALIQUOTA_RED_ICMS_ST_RETIDO"},
                                   {&Icms_.BaseST, "BASE_CALCULO_ICMS_ST_RETIDO"}})
            if (!t->isEmpty()) TextoXML(campo(c), *t);
        if (!Icms_.ValorST.isEmpty() && Icms_.ValorST != QLatin1String("0"))
            campo("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
        else
            campo("FORMATO_ICMS_ST_RETIDO")->Clear();
        if (!Ipi_.Valor.isEmpty()) {
            const double v = ValorXML(Ipi_.Valor);
            campo("ValorIPI")->SetAsFloat(v);
            // From here the net value includes IPI: 95.00 with 4.75 of IPI becomes 99.75. It adds
            // to what the field holds, so it may run only once for a line.
            campo("ProdutoValorLiquido")->SetAsFloat(campo("ProdutoValorLiquido")->AsFloat() + v);
            if (campo("BaseCalculoPIS")->AsFloat() != 0)
                campo("BaseCalculoPIS")->SetAsFloat(campo("BaseCalculoPIS")->AsFloat() + v);
        }
    }
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
    // Reached only when no step has thrown. After an error the row is left as the failing step had
    // it, without this final post.
    l->Post();
}

// Makes the single line of a CT-e, with the word "FRETE" as product. If the category has an import
// parameter for that word, material and tax codes come from it and the method returns early;
// otherwise the line has no material and relies on the memories. In automatic mode the rule steps
// supply the taxes on both paths.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LinhaFreteCTe() {
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    const double categoria = FSeqCategoriaEntrada.toDouble();
    const QDomElement inf = InfCteXML(XMLDocument1->DocumentElement());
    // The quantity is 1, so the service total is used as unit price, value and net value alike.
    const double total = ValorXML(Filho(Filho(inf, "vPrest"), "vTPrest").text());
    l->Append();
    campo("id_item")->SetAsInteger(0);
    campo("ProdutoDe")->SetAsString(QString());
    campo("ProdutoDescricao")->SetAsString(QStringLiteral("FRETE"));
    campo("ProdutoUnitario")->SetAsFloat(total);
    campo("ProdutoValor")->SetAsFloat(total);
    campo("ProdutoValorLiquido")->SetAsFloat(total);
    auto p = Abre(kSqlBuscaParametroImport, {{"P_SEQUENCIAL_CATEGORIA", categoria}, {"P_MATERIAL", QStringLiteral("FRETE")}});
    const QString cfop = Texto(Filho(inf, "ide"), "CFOP");
    // Used by both paths. It fills the DE side and Icms_ and returns the PARA pair, CFOP then
    // ICMS, with a null for one the memory lacks. It has to run before the rule steps and the copy
    // of amounts, and while the row is open for editing.
    auto naturezaEIcms = [&] {
        campo("CfopDe")->SetAsString(cfop);
        auto nat = Abre(kSqlNatOperacao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                          {"CODIGO_NATUREZA_OPERACAO_DE", TextoParaValor(cfop, 0)}});
        lerIcmsCTe(Filho(inf, "imp"), Icms_);
        campo("IcmsDe")->SetAsString(SemMenosUm(Icms_.CST));
        auto st = Abre(kSqlSTIcmsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_ST_DE", Icms_.CST}});
        return std::pair{nat->IsEmpty() ? Variant() : Variant(FloatToStr(nat->Fields().Fields(0)->AsFloat())),
                         st->IsEmpty() ? Variant() : st->Fields().Fields(0)->Value()};
    };
    // Keeps a null column null so that PorTexto empties the field. It reads the current row of the
    // parameter query, so it is for the path where a parameter was found.
    auto codigo = [&](const char* c) {
        TField* f = p->FieldByName(QString::fromLatin1(c));
        return f->IsNull() ? Variant() : Variant(f->AsString());
    };
    parametroCteEncontrado_ = !p->IsEmpty();
    if (!p->IsEmpty()) {
        IdClassificacaoFiscal = p->FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsInteger();
        campo("ProdutoQtde")->SetAsFloat(1);
        // Comes before ProdutoPara for the same reason as in LinhaNFe: the material's handler
        // reads this unit.
        campo("UnidadeMedida")->SetAsString(p->FieldByName(QStringLiteral("UNIDADE_MEDIDA"))->AsString());
        campo("ProdutoPara")->SetAsString(FloatToStr(p->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat()));
        // The material's handler may have posted the row, and the fields below can be written only
        // once it is open again.
        if (l->State() == dsBrowse) l->Edit();
        // Written after the material because the handler puts the material's own name in this
        // field; the parameter's wording is what should remain.
        campo("DescricaoProdutoPara")->SetAsString(p->FieldByName(QStringLiteral("MATERIAL_DESCRICAO_DE"))->AsString());
        const auto [cfopPara, icmsPara] = naturezaEIcms();
        if (vImpostoEntradaAutomatico) {
            // False, because the withheld ST fields are filled for NF-e items only.
            PassoRegraIcms(false);
            PassoRegraIpi();
            PassoRegraPisCofins();
        } else {
            PorTexto(campo("IcmsPara"), codigo("CST_ICMS"));
            PorTexto(campo("IpiPara"), codigo("CST_IPI"));
            PorTexto(campo("CofinsPara"), codigo("CST_PIS_COFINS"));
            for (const auto& [c, coluna] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"}, {"AliquotaPis", "ALIQUOTA_PIS"},
                                            {"AliquotaCofins", "ALIQUOTA_COFINS"}, {"AliquotaIcms", "ALIQUOTA_ICMS"}})
                PorTexto(campo(c), codigo(coluna));
            PorTexto(campo("CfopPara"), cfopPara);
            // The memory has the last word on ICMS: if the parameter says "090" and the memory
            // "000", the line gets "000". Without a memory row the parameter's code, set above,
            // stays.
            if (!icmsPara.isNull()) campo("IcmsPara")->SetAsString(icmsPara.toString());
        }
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        // Posted as the next move of the dataset would.
        l->Post();
        return;
    }
    // No material is known on this path, so the rule steps search with classification 0 and not
    // with that of an earlier line.
    IdClassificacaoFiscal = 0;
    campo("ProdutoQtde")->SetAsFloat(1);
    for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c)->Clear();
    const auto [cfopPara, icmsPara] = naturezaEIcms();
    // A CT-e has no IPI group: the screen's last IPI situation (053 after a first such line).
    campo("IpiDe")->SetAsString(Ipi_.CST);
    auto ipi = Abre(kSqlIPIPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_SITUACAO_IPI_DE", Tres(Ipi_.CST)}});
    if (vImpostoEntradaAutomatico) {
        PassoRegraIcms(false);
        PassoRegraIpi();
        PassoRegraPisCofins();
        // The rule has supplied only rates, so base and value are set to an explicit zero in place
        // of null.
        for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(c)->SetAsFloat(0);
        Pis_.CST.clear();
    } else {
        PorTexto(campo("CfopPara"), cfopPara);
        PorTexto(campo("IcmsPara"), icmsPara);
        // Remains in the member after this line, so the next freight line without a parameter
        // shows and looks up "053". The "0" texts are not empty, so the loop below writes them as
        // a zero IPI rate, base and value.
        Ipi_ = TTributoXML{QStringLiteral("053"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        if (!ipi->IsEmpty()) campo("IpiPara")->SetAsString(ipi->Fields().Fields(0)->AsString());
        Cofins_.CST.clear();
        Pis_.CST.clear();
        campo("CofinsDe")->Clear();
        campo("CofinsPara")->Clear();
        for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
            campo(c)->SetAsFloat(0);
        for (const auto& [t, c] : {std::pair{&Icms_.Aliquota, "AliquotaIcms"}, {&Icms_.AliquotaST, "AliquotaIcmsST"},
                                   {&Ipi_.Aliquota, "AliquotaIPI"}, {&Icms_.Base, "BaseCalculoIcms"},
                                   {&Icms_.BaseST, "BaseCalculoIcmsST"}, {&Ipi_.Base, "BaseCalculoIPI"},
                                   {&Icms_.Valor, "ValorIcms"}, {&Icms_.ValorST, "ValorIcmsST"}, {&Ipi_.Valor, "ValorIPI"}})
            if (!t->isEmpty()) campo(c)->SetAsFloat(ValorXML(*t));
    }
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c)->SetAsFloat(0);
    campo("UnidadeMedida")->Clear();
    l->Post();
}

// ---- material, unit and quantity of a line

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaChange(TField*) {
    // Confere is the switch that lets code change ProdutoPara without the lookups and errors meant
    // for a user's edit.
    if (Confere) rxmDataProdutoChange();
}

// Completes a row after its material changes: name, stock and purchase units, conversion factor
// and warehouse. It serves both a row under construction and one edited in the grid, and the
// dataset state tells them apart: an inserted row is left open, an edited one is posted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange() {
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    const QString material = campo("ProdutoPara")->AsString().trimmed();
    // An emptied material stops here and leaves the other material fields as they are; callers
    // that want them empty clear them on their own.
    if (material.isEmpty()) return;
    const QString unidadeXml = campo("UnidadeMedida")->AsString().toUpper();
    // UNIDADE_COMPRA is the XML's unit if the material has a conversion for it, otherwise the
    // stock unit: "cx" is searched as "CX" and, without such a conversion, a material kept in UN
    // gives "UN". Only materials in situation 'D' are found.
    auto m = Abre(R"(SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA,
       COALESCE((SELECT U.CODIGO_UNIDADE_MEDIDA FROM KALDO_MAT.CONVERSAO_UNIDADE C
                   JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA
                  WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE LIMIT 1),
                M.CODIGO_UNIDADE_MEDIDA) UNIDADE_COMPRA
  FROM KALDO_MAT.V_MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.SITUACAO = 'D')",
                  {{"CODIGO_MATERIAL", TextoParaValor(material, 0)}, {"UNIDADE", unidadeXml}});
    if (m->IsEmpty()) {
        // Cleared without running this handler again.
        const bool c = Confere;
        Confere = false;
        campo("ProdutoPara")->Clear();
        campo("DescricaoProdutoPara")->Clear();
        // Put back before the throw; otherwise the handlers that depend on Confere would stay off
        // after the error. The saved value is restored, not a plain true.
        Confere = c;
        throw Exception(QStringLiteral("Material não existe ou está bloqueado!"));
    }
    // A row that was only being browsed enters edit state here, so the dsEdit test further down
    // will post it. A row in insert state stays in insert.
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    campo("DescricaoProdutoPara")->SetAsString(m->FieldByName(QStringLiteral("NOME"))->AsString());
    campo("UnidadeEstoque")->SetAsString(m->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString());
    campo("UnidadeMaterial")->SetAsString(m->FieldByName(QStringLiteral("UNIDADE_COMPRA"))->AsString());
    if (!campo("UnidadeMaterial")->AsString().isEmpty()) AtualizaFatorConversao(material, campo("UnidadeMaterial")->AsString());
    // Has to come before the warehouse search, which takes ordemCompraDireta as an argument.
    verificaOrdemCompraDireta();
    // The walk after an order change reads the view for a direct order, the
    // single line the table.
    PoeAlmoxarifado(l, AlmoxarifadoOrdemCompra(TextoParaValor(material, 0), OrdensListadas(Memo_OrdemCompra),
                                               ordemCompraDireta == 1, CodigoEmpresa,
                                               reprocessando_ ? QStringLiteral("KALDO_MAT.V_ALMOXARIFADO")
                                                              : QStringLiteral("KALDO_MAT.ALMOXARIFADO"),
                                               QStringLiteral("KALDO_MAT.V_ALMOXARIFADO")));
    // The row being built is posted by its builder.
    if (l->State() == dsEdit) l->Post();
    // The factor is asked for a second time, now with the document's unit instead of the purchase
    // unit. An edited row has been posted by this point, so callers that go on writing must check
    // the state first, as the line builders do.
    AtualizaFatorConversao(material, campo("UnidadeMedida")->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaValidate(TField* Sender) {
    const QString codigo = Sender->AsString().trimmed();
    if (!Confere || codigo.isEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    auto m = Abre("SELECT COALESCE(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM KALDO_MAT.MATERIAL M "
                  "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
                  {{"CODIGO_MATERIAL", TextoParaValor(codigo, 0)}});
    // A material that isn't found counts as not directly applied. The error for it is left to
    // rxmDataProdutoChange.
    const int direta = m->IsEmpty() ? 0 : m->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger();
    l->FieldByName(QStringLiteral("AplicacaoDireta"))->SetAsInteger(direta);
    // The old filter is switched off before its condition is replaced, and it stays off for a
    // material without direct application, so all cost rows show again.
    RxMDistribuicaoCusto->SetFiltered(false);
    if (direta == 1) {
        const long long material = static_cast<long long>(TextoParaValor(codigo, 0));
        // The code is captured by value because the filter goes on running after this method
        // returns. Codes are compared as whole numbers, so "0123" and "123" are the same material.
        RxMDistribuicaoCusto->OnFilterRecord = [material](TDataSet* d, bool& aceita) {
            aceita = static_cast<long long>(TextoParaValor(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0)) == material;
        };
        RxMDistribuicaoCusto->SetFiltered(true);
    }
    grpDistribuicao->SetVisible(direta == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    // Only a row in CONVERSAO_UNIDADE makes a unit valid for the material. The throw refuses the
    // new value; an empty unit was let through above.
    auto q = Abre("SELECT 1 FROM KALDO_MAT.CONVERSAO_UNIDADE C WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL "
                  "AND C.CODIGO_UNIDADE_MEDIDA = :UNIDADE",
                  {{"CODIGO_MATERIAL", TextoParaValor(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0)},
                   {"UNIDADE", Sender->AsString().trimmed()}});
    if (q->IsEmpty()) throw Exception(QStringLiteral("Unidade de Medida não cadastrada para este material!"));
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida,
                                                           const QString& unidade) {
    // When the category asks for the auxiliary quantity, the converted quantity is taken as given
    // and the database isn't asked for a factor.
    if (calcula_qtd != 0) return qtdeConvertida;
    auto q = Abre("SELECT KALDO_MAT.F_FATOR_CONVERSAO_COMPRA(:CODIGO_MATERIAL, :UNIDADE) FATOR_CONVERSAO",
                  {{"CODIGO_MATERIAL", codigoMaterial}, {"UNIDADE", unidade}});
    // Otherwise the document's quantity is multiplied by the purchase factor of that material and
    // unit: 10 boxes with a factor of 12 give 120.
    return produtoQtde * q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat();
}

} // namespace kaldo
