// The version-2 mapping screen's item rows: one per det of the NF-e, with the
// document's values, its purchase orders and the supplier's product memory.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Buttons.h"
#include "platform/db/db.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

namespace kaldo {

using namespace vcl;

namespace {

// An XML decimal: its "." becomes the workstation's ","; empty or not a number is 0.
double DecimalXML(const QString& texto) {
    // The copy is needed because replace() edits in place and the argument is const. "1234.56"
    // reaches TextoParaValor as "1234,56".
    return TextoParaValor(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')), 0);
}

// The supplier is matched by CGC through a subquery, so all supplier records sharing that CGC
// count. The caller reads just the first row, which makes the ORDER BY decide: with several
// materials for one supplier code, the first CODIGO_MATERIAL wins.
const char* const kSqlMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, M.ID_CLASSIFICACAO_FISCAL
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
   AND MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC)
 ORDER BY MF.CODIGO_MATERIAL)";

// The column side is upper-cased here, so P_MATERIAL must be bound in upper case too or nothing
// matches. The caller uses the first row, so among parameters with the same description the lowest
// ID_PARAMETRO_IMPORT_XML_CTE is taken.
const char* const kSqlBuscaParametroImport = R"(SELECT P.*, M.ID_CLASSIFICACAO_FISCAL
  FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = :P_MATERIAL
 ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE)";

// This and the three statements below share a shape their reader depends on: a single selected
// column, read by position, and a category parameter named SEQUENCIAL_CATEGORIA_ENTRADA. Only the
// name of the DE parameter differs.
const char* const kSqlNatOperacao = R"(SELECT D.CODIGO_NATUREZA_OPERACAO_PARA
  FROM KALDO_MAT.DEPARA_NATUREZA_OPERACAO D
 WHERE D.CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

const char* const kSqlSTIcmsPara = R"(SELECT D.CODIGO_ST_PARA
  FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA D
 WHERE D.CODIGO_ST_DE = :CODIGO_ST_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

const char* const kSqlIPIPara = R"(SELECT D.CODIGO_SITUACAO_IPI_PARA
  FROM KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI D
 WHERE D.CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

const char* const kSqlPISCofinsPara = R"(SELECT D.CODIGO_ST_PIS_COFINS_PARA
  FROM KALDO_MAT.DEPARA_ST_PIS_COFINS D
 WHERE D.CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// An IPI situation without its points, zero-padded to three characters ("53" -> "053", "" -> "000").
QString SituacaoIpiTres(QString cst) {
    // The argument is a copy, so the caller's situation stays as read. A text that already has
    // three or more characters after the points are gone is not padded or cut.
    cst.remove(QLatin1Char('.'));
    while (cst.size() < 3) cst.prepend(QLatin1Char('0'));
    return cst;
}

// A rule element through its text: a null column empties the field.
void PorTexto(TField* f, const TRetornaRegra& regra, int i) {
    // A position past the end counts as null, so a shorter rule clears the field instead of
    // reading outside the list.
    if (i >= regra.size() || VarIsNull(regra[i]) || !regra[i].isValid()) f->Clear();
    else f->SetAsString(VarToStr(regra[i]));
}

// The look-up stopped on a missing rule: a silent stop the exit handler turns
// into an empty grid.
struct ERegraAusente {};

} // namespace

// One of the category's translations: the first PARA value, or empty.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Traducao(TQuery* q, const char* sql, const char* parametro,
                                                           const QString& de) {
    // The query is closed before its parameters change. The statement is set only when the
    // component has none, so one already there is kept; it must then carry the same parameter
    // names.
    q->Close();
    if (q->SQL().Text().trimmed().isEmpty()) q->SQL().SetText(QString::fromUtf8(sql));
    q->ParamByName(QString::fromLatin1(parametro)).SetAsString(de);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(VarToStr(FSeqCategoriaEntrada).toDouble());
    // The query stays open on return. Callers use IsEmpty() on it to tell a missing translation
    // from one whose PARA value is empty, since the result is an empty text in both cases.
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields().Fields(0)->AsString();
}

// All seven ICMS members are overwritten from a fresh struct, so whatever lerIcmsNFe leaves
// untouched takes the struct's default and not the previous item's value. The members are the
// channel between reading and the later steps: Traducao gets the situation, CopiaValoresDocumento
// the figures.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaIcmsNFe(const QDomElement& ICMS) {
    TIcmsXML r;
    lerIcmsNFe(ICMS, r);
    CstICMS = r.CST;
    AliquotaICMS = r.Aliquota;
    BaseICMS = r.Base;
    ValorICMS = r.Valor;
    AliquotaICMSST = r.AliquotaST;
    BaseICMSST = r.BaseST;
    ValorICMSST = r.ValorST;
}

// Fills the same members as the NF-e reader, which lets the translation and the copy to the grid
// work alike for both kinds of document.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaIcmsCTe(const QDomElement& imp) {
    TIcmsXML r;
    lerIcmsCTe(imp, r);
    CstICMS = r.CST;
    AliquotaICMS = r.Aliquota;
    BaseICMS = r.Base;
    ValorICMS = r.Valor;
    AliquotaICMSST = r.AliquotaST;
    BaseICMSST = r.BaseST;
    ValorICMSST = r.ValorST;
}

// Called from PassoIpi, so only for NF-e items. The CT-e rows never refresh these members from the
// XML; they work with whatever is held, or with values they set themselves.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaIpi(const QDomElement& IPI) {
    TTributoXML r;
    lerIpiNFe(IPI, r);
    CstIPI = r.CST;
    AliquotaIPI = r.Aliquota;
    BaseIPI = r.Base;
    ValorIPI = r.Valor;
}

// COFINS and PIS are kept in separate members because PassoPisCofins needs both at once, after
// both have been read.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaCofins(const QDomElement& COFINS) {
    TTributoXML r;
    lerCofinsNFe(COFINS, r);
    CstCOFINS = r.CST;
    AliquotaCOFINS = r.Aliquota;
    BaseCOFINS = r.Base;
    ValorCOFINS = r.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaPis(const QDomElement& PIS) {
    TTributoXML r;
    lerPisNFe(PIS, r);
    CstPIS = r.CST;
    AliquotaPIS = r.Aliquota;
    BasePIS = r.Base;
    ValorPIS = r.Valor;
}

// Builds the grid for the chosen category. A category that is empty, not a number, zero or
// negative returns at once and leaves the grid as it is. Any document type other than exactly
// "NFe" is handled as a CT-e. The rows are complete on normal return; every exception empties them
// first.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
    try {
        // 1
        if (TextoParaValor(edt_CategoriaEntrada->Text(), 0) <= 0) return;
        // 3
        if (TipoDocumentoXMLV2 != QLatin1String("NFe"))
            MontaLinhasCTe();
        else
            MontaLinhasNFe();
    } catch (const ERegraAusente&) {
        // Abort throws, so the rows have to go before it. The user has already seen a message by
        // now, from RegraAusente or PassoRegra, so the stop itself is silent.
        DescartaLinhas();
        Abort();
    } catch (...) {
        // A refused PARA value or any other failure stops the same way.
        DescartaLinhas();
        // Rethrown unchanged, so the caller still sees the original exception and its text.
        throw;
    }
}

// Any stop leaves no partial grid: the next confirmation rebuilds every row.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DescartaLinhas() {
    // A row still being appended or edited is cancelled before the tables are emptied, because a
    // failure can come at any point between Append and Post.
    if (RxMemoryData->State() == dsInsert || RxMemoryData->State() == dsEdit) RxMemoryData->Cancel();
    RxMemoryData->EmptyTable();
    RxMemoryOrdemCompra->EmptyTable();
    // Zero cannot equal a category that has built rows, since buscaDeParaCategoria returns early
    // for zero or less.
    old_Categoria = 0;
}

// Each det runs through Append, its plain values, the product memory, the tax steps and Post. The
// order matters: the tax steps work on the row under edit, read CfopDe and ProdutoPara from it,
// and use IdClassificacaoFiscal as set by the product memory.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MontaLinhasNFe() {
    // The typed text serves only the query below. Translations and rules use FSeqCategoriaEntrada,
    // so the two must name the same category.
    const QString categoria = edt_CategoriaEntrada->Text();
    // 4
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("select INFORMAR_QTDE_AUX_MOV_ESTOQUE  "));
        q.SQL().Add(QStringLiteral("  from kaldo_mat.categoria_nota_entrada "));
        q.SQL().Add(QStringLiteral(" where sequencial_categoria_entrada = :sequencial_categoria_entrada"));
        q.ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(TextoParaValor(categoria, 0));
        q.Open();
        // A category that is not found gives 0.
        calcula_qtd = q.IsEmpty() ? 0 : q.Fields().Fields(0)->AsFloat();
    }
    if (Q_MaterialFornecedor->SQL().Text().trimmed().isEmpty())
        Q_MaterialFornecedor->SQL().SetText(QString::fromUtf8(kSqlMaterialFornecedor));
    // 5
    const QDomElement inf = InfNFeXML(XMLDocument1->DocumentElement());
    TRxMemoryData* l = RxMemoryData;
    // Looks the field up on the current row at each call, so it can be created once, before the
    // first Append.
    auto campo = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    for (const QDomElement& det : FilhosXML(inf, QStringLiteral("det"))) {
        const QDomElement prod = FilhoXML(det, QStringLiteral("prod"));
        auto texto = [&](const char* nome) { return TextoXML(prod, QString::fromLatin1(nome)); };
        // 6-7
        l->Append();
        campo("ProdutoDe")->SetAsString(texto("cProd"));
        campo("ProdutoDescricao")->SetAsString(texto("xProd"));
        // toInt() gives 0 when nItem is absent or not a whole number.
        campo("id_item")->SetAsInteger(det.attribute(QStringLiteral("nItem")).toInt());
        campo("ProdutoQtde")->SetAsFloat(DecimalXML(texto("qCom")));
        campo("UnidadeMedida")->SetAsString(texto("uCom"));
        campo("ProdutoUnitario")->SetAsFloat(DecimalXML(texto("vUnCom")));
        campo("ProdutoValor")->SetAsFloat(DecimalXML(texto("vProd")));
        // 8
        if (!texto("vFrete").isEmpty()) campo("ValorFrete")->SetAsFloat(DecimalXML(texto("vFrete")));
        // As with freight, an amount absent from the XML leaves its field as Append left it; no
        // explicit 0 is written.
        if (!texto("vDesc").isEmpty()) campo("DescontoItem")->SetAsFloat(DecimalXML(texto("vDesc")));
        if (!texto("vOutro").isEmpty()) campo("DespesasAcessorias")->SetAsFloat(DecimalXML(texto("vOutro")));
        // 9: freight is not part of the net value.
        double liquido = campo("ProdutoValor")->AsFloat();
        // With vProd 100.00, vDesc 10.00 and vOutro 5.00 the net value is 100 - 10 + 5 = 95; a
        // vFrete of 20.00 would not change it. Only positive amounts take part, so a negative one
        // is ignored.
        if (campo("DescontoItem")->AsFloat() > 0) liquido -= campo("DescontoItem")->AsFloat();
        if (campo("DespesasAcessorias")->AsFloat() > 0) liquido += campo("DespesasAcessorias")->AsFloat();
        campo("ProdutoValorLiquido")->SetAsFloat(liquido);
        // 10
        if (!texto("xPed").isEmpty()) {
            // Goes to a separate table while the item's own row stays under edit. Each item with
            // an xPed adds a row, so two items of the same order give two rows with the same
            // number.
            RxMemoryOrdemCompra->Append();
            RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->SetAsString(texto("xPed"));
            RxMemoryOrdemCompra->Post();
        }
        // 11
        campo("CfopDe")->SetAsString(texto("CFOP"));
        // 12: the supplier's product memory.
        Q_MaterialFornecedor->Close();
        // The search is by the supplier's own product code together with the issuer's CNPJ, so
        // CNPJEmitente must be set before the rows are built.
        Q_MaterialFornecedor->ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(texto("cProd"));
        Q_MaterialFornecedor->ParamByName(QStringLiteral("CGC")).SetAsString(CNPJEmitente);
        Q_MaterialFornecedor->Open();
        if (!Q_MaterialFornecedor->IsEmpty()) {
            // Shared state for the rest of this item: the rule look-ups take it as a key and the
            // missing-rule message for IPI prints it.
            IdClassificacaoFiscal = Q_MaterialFornecedor->FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsInteger();
            campo("ProdutoPara")->SetAsString(Q_MaterialFornecedor->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
            // The material's handler may have posted the row.
            if (l->State() == dsBrowse) l->Edit();
        } else {
            // Reset so that an unknown product does not get its rules by the classification of the
            // item before it.
            IdClassificacaoFiscal = 0;
            for (const char* f : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(f)->Clear();
        }
        const QDomElement imposto = FilhoXML(det, QStringLiteral("imposto"));
        // 13
        PassoIcms(FilhoXML(imposto, QStringLiteral("ICMS")));
        // 14
        PassoIpi(FilhoXML(imposto, QStringLiteral("IPI")));
        // 15: CofinsDe ends with the PIS situation.
        retornaCofins(FilhoXML(imposto, QStringLiteral("COFINS")));
        // A situation of "-1" shows as empty in the grid. The removal works on a copy because
        // PassoPisCofins later looks up CstCOFINS as it was read.
        campo("CofinsDe")->SetAsString(QString(CstCOFINS).remove(QStringLiteral("-1")));
        retornaPis(FilhoXML(imposto, QStringLiteral("PIS")));
        campo("CofinsDe")->SetAsString(QString(CstPIS).remove(QStringLiteral("-1")));
        // 16
        PassoPisCofins();
        // 17
        if (!vImpostoEntradaAutomatico) CopiaValoresDocumento();
        // The button is shown only in automatic mode, the one where the row's taxes come from
        // rules.
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        // 18
        l->Post();
    }
}

// Takes product and description from the current row, so it must be called while the row being
// built is still current. The closing lines name keys of the failed look-up: supplier, entry date
// and fiscal classification for IPI; states, nature and enquadramento for the others, with the
// entry date added for ICMS.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TextoRegraAusente(const char* imposto) const {
    const QString produto = RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString() + QStringLiteral(" - ") +
                            RxMemoryData->FieldByName(QStringLiteral("ProdutoDescricao"))->AsString();
    // The description is read only from an open query with a row; otherwise the code is followed
    // by an empty text.
    const QString categoria = VarToStr(FSeqCategoriaEntrada) + QStringLiteral(" - ") +
                              (q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty()
                                   ? q_CategoriaEntrada->FieldByName(QStringLiteral("Descrição"))->AsString()
                                   : QString());
    const QString cabeca = QStringLiteral("Não foi encontrado uma Regra de impostos de ") + QLatin1String(imposto) +
                           QStringLiteral(" para entrada desse produto: \r Produto: ") + produto +
                           QStringLiteral("\r Categoria: ") + categoria + QStringLiteral("\r");
    // Wrapping in QLatin1String compares the characters; == between two const char* would compare
    // addresses.
    if (QLatin1String(imposto) == QLatin1String("IPI"))
        return cabeca + QStringLiteral(" Fornecedor: ") + QString::number(IdEntidade, 'f', 0) + QStringLiteral(" - ") +
               L_Remetente->Caption() + QStringLiteral("\r Data Entrada: ") + edt_Data->Text() +
               QStringLiteral("\rClassificação Fiscal: ") + QString::number(IdClassificacaoFiscal);
    QString texto = cabeca + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r UF Destino: ") + UfEmpresa +
                    QStringLiteral("\r Natureza: ") + QString::number(NaturezaEstabelecimento) +
                    QStringLiteral("\r Enquadramento: ") + DescricaoEnquadramento();
    if (QLatin1String(imposto) == QLatin1String("ICMS")) texto += QStringLiteral("\r Data Entrada: ") + edt_Data->Text();
    return texto;
}

// False when the category query is closed or empty, so callers then fall back to the supplier's
// side.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Devolucao() const {
    return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1;
}

// Key for the ICMS and PIS/COFINS rules. DescricaoEnquadramento chooses by the same test and must
// keep doing so, or the missing-rule message would describe a value that was not used.
int TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Enquadramento() const {
    return Devolucao() ? EnquadramentoCliente : EnquadramentoFornecedor;
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DescricaoEnquadramento() const {
    return Devolucao() ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
}

// Does not return. The code after each IdRegra check relies on that: it reads the rule's elements
// without testing again.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RegraAusente(const char* imposto) {
    MessageDlg(TextoRegraAusente(imposto), mtWarning, TMsgDlgButtons() << mbOK);
    throw ERegraAusente();
}

// A failure inside a rule step other than a missing rule, a PARA check's
// abort included: its prefix and text, the look-up stopped with the screen open.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PassoRegra(const char* imposto, const std::function<void()>& passo) {
    try {
        passo();
    } catch (const ERegraAusente&) {
        // RegraAusente has already shown its message, so this goes up with no second one.
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ") + QLatin1String(imposto) +
                       QStringLiteral(": \r") + e.Message(),
                   mtError, TMsgDlgButtons() << mbOK);
        // Once reported, the error becomes the same silent stop as a missing rule, and
        // buscaDeParaCategoria discards the rows. Exceptions not derived from Exception skip this
        // handler and are rethrown from there as they are.
        throw ERegraAusente();
    }
}

// Fills the PARA side of the item's ICMS in one of two ways. In automatic mode the CFOP,
// situation, rate and reduction come from the rule; otherwise the CFOP and situation come from the
// category's translations, and the document's figures are copied later by CopiaValoresDocumento.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PassoIcms(const QDomElement& ICMS) {
    TRxMemoryData* l = RxMemoryData;
    // 1
    Q_NatOperacao->Close();
    if (Q_NatOperacao->SQL().Text().trimmed().isEmpty()) Q_NatOperacao->SQL().SetText(QString::fromUtf8(kSqlNatOperacao));
    // CfopDe must already be on the row. It is bound as a number, so "5102" becomes 5102 and an
    // empty text 0.
    Q_NatOperacao->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO_DE"))
        .SetAsFloat(TextoParaValor(l->FieldByName(QStringLiteral("CfopDe"))->AsString(), 0));
    Q_NatOperacao->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(VarToStr(FSeqCategoriaEntrada).toDouble());
    Q_NatOperacao->Open();
    // 2
    retornaIcmsNFe(ICMS);
    l->FieldByName(QStringLiteral("IcmsDe"))->SetAsString(QString(CstICMS).remove(QStringLiteral("-1")));
    // 3: looked up with the situation as read.
    const QString icmsPara = Traducao(Q_STIcmsPara, kSqlSTIcmsPara, "CODIGO_ST_DE", CstICMS);
    if (vImpostoEntradaAutomatico) {
        // 4
        PassoRegra("ICMS", [&] {
            const TRetornaRegra r = buscaRegraImpostoEntradaIcms(
                VarToStr(FSeqCategoriaEntrada).toInt(), UF, UfEmpresa, NaturezaEstabelecimento, Enquadramento(),
                IdClassificacaoFiscal, edt_Data->Date());
            // Tested before the first write, so a missing rule puts nothing on the row.
            if (IdRegra(r) <= 0) RegraAusente("ICMS");
            l->FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS"))->SetAsFloat(IdRegra(r));
            // The rule is a list read by position, and positions differ by tax: 8 is the CFOP here
            // but the PIS/COFINS situation in PassoPisCofins.
            PorTexto(l->FieldByName(QStringLiteral("CfopPara")), r, 8);
            PorTexto(l->FieldByName(QStringLiteral("IcmsPara")), r, 9);
            PorTexto(l->FieldByName(QStringLiteral("AliquotaIcms")), r, 10);
            PorTexto(l->FieldByName(QStringLiteral("ReducaoIcms")), r, 11);
        });
        return;
    }
    // 5
    if (!Q_NatOperacao->IsEmpty())
        l->FieldByName(QStringLiteral("CfopPara"))->SetAsString(Q_NatOperacao->Fields().Fields(0)->AsString());
    else
        l->FieldByName(QStringLiteral("CfopPara"))->Clear();
    // With no translation this text is empty, and the row shows no ICMS situation.
    l->FieldByName(QStringLiteral("IcmsPara"))->SetAsString(icmsPara);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PassoIpi(const QDomElement& IPI) {
    TRxMemoryData* l = RxMemoryData;
    retornaIpi(IPI);
    l->FieldByName(QStringLiteral("IpiDe"))->SetAsString(QString(CstIPI).remove(QStringLiteral("-1")));
    // The look-up uses the padded form while the grid keeps the one read: "53" appears in IpiDe
    // but "053" is searched.
    const QString ipiPara = Traducao(Q_IPIPara, kSqlIPIPara, "CODIGO_SITUACAO_IPI_DE", SituacaoIpiTres(CstIPI));
    if (!vImpostoEntradaAutomatico) {
        l->FieldByName(QStringLiteral("IpiPara"))->SetAsString(ipiPara);
        return;
    }
    PassoRegra("IPI", [&] {
        const TRetornaRegra r = buscaRegraImpostoEntradaIpi(VarToStr(FSeqCategoriaEntrada).toInt(), IdClassificacaoFiscal,
                                                            static_cast<int>(IdEntidade), edt_Data->Date());
        if (IdRegra(r) <= 0) RegraAusente("IPI");
        l->FieldByName(QStringLiteral("id_parametro_imp_ent_IPI"))->SetAsFloat(IdRegra(r));
        PorTexto(l->FieldByName(QStringLiteral("IpiPara")), r, 5);
        PorTexto(l->FieldByName(QStringLiteral("AliquotaIPI")), r, 6);
    });
}

// Needs retornaCofins and retornaPis to have run for the item when not in automatic mode, as it
// then copies their figures itself; that is why CopiaValoresDocumento leaves PIS and COFINS out.
// In automatic mode it uses none of those members, which lets the CT-e rows call it without
// reading either tax.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PassoPisCofins() {
    TRxMemoryData* l = RxMemoryData;
    if (vImpostoEntradaAutomatico) {
        PassoRegra("PISCOFINS", [&] {
            const TRetornaRegra r = buscaRegraImpostoEntradaPisCofins(VarToStr(FSeqCategoriaEntrada).toInt(),
                                                                      IdClassificacaoFiscal, Enquadramento(),
                                                                      static_cast<int>(IdEntidade), edt_Data->Date());
            if (IdRegra(r) <= 0) RegraAusente("PISCOFINS");
            l->FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS"))->SetAsFloat(IdRegra(r));
            PorTexto(l->FieldByName(QStringLiteral("CofinsPara")), r, 8);
            PorTexto(l->FieldByName(QStringLiteral("AliquotaPis")), r, 9);
            PorTexto(l->FieldByName(QStringLiteral("AliquotaCofins")), r, 10);
        });
        return;
    }
    // Each member is paired with its field. An empty text is skipped and leaves the field alone,
    // while "0.00" is written as 0.
    for (const auto& [texto, f] : std::initializer_list<std::pair<const QString*, const char*>>{
             {&AliquotaCOFINS, "AliquotaCofins"}, {&BaseCOFINS, "BaseCalculoCofins"}, {&ValorCOFINS, "ValorCofins"},
             {&AliquotaPIS, "AliquotaPis"}, {&BasePIS, "BaseCalculoPIS"}, {&ValorPIS, "ValorPIS"}})
        if (!texto->isEmpty()) l->FieldByName(QString::fromLatin1(f))->SetAsFloat(DecimalXML(*texto));
    // Kept: looked up by the COFINS situation though the grid shows the PIS one.
    l->FieldByName(QStringLiteral("CofinsPara"))
        ->SetAsString(Traducao(Q_PISCofinsPara, kSqlPISCofinsPara, "CODIGO_ST_PIS_COFINS_DE", CstCOFINS));
}

// Covers ICMS, ICMS ST and IPI, and is used only outside automatic mode. Empty texts are skipped,
// so a caller wanting a zero in the grid must put "0" in the member first, as the CT-e path does
// for IPI.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CopiaValoresDocumento() {
    for (const auto& [texto, f] : std::initializer_list<std::pair<const QString*, const char*>>{
             {&AliquotaICMS, "AliquotaIcms"}, {&AliquotaICMSST, "AliquotaIcmsST"}, {&AliquotaIPI, "AliquotaIPI"},
             {&BaseICMS, "BaseCalculoIcms"}, {&BaseICMSST, "BaseCalculoIcmsST"}, {&BaseIPI, "BaseCalculoIPI"},
             {&ValorICMS, "ValorIcms"}, {&ValorICMSST, "ValorIcmsST"}, {&ValorIPI, "ValorIPI"}})
        if (!texto->isEmpty()) RxMemoryData->FieldByName(QString::fromLatin1(f))->SetAsFloat(DecimalXML(*texto));
}

// One row per freight component (or one "FRETE"), its material and taxes from
// the category's parameters of that description.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MontaLinhasCTe() {
    const QDomElement inf = InfCteXML(XMLDocument1->DocumentElement());
    struct TComponente {
        QString nome, valor;
    };
    QList<TComponente> componentes;
    for (const QDomElement& c : FilhosXML(FilhoXML(inf, QStringLiteral("vPrest")), QStringLiteral("Comp")))
        componentes << TComponente{TextoXML(c, QStringLiteral("xNome")), TextoXML(c, QStringLiteral("vComp"))};
    // A CT-e without Comp elements and with a vTPrest of 350.00 gives one row "FRETE" of 350. That
    // name is also the description searched among the parameters.
    if (componentes.isEmpty()) componentes << TComponente{QStringLiteral("FRETE"), TextoXML(inf, QStringLiteral("vPrest/vTPrest"))};
    if (Q_BuscaParametroImport->SQL().Text().trimmed().isEmpty())
        Q_BuscaParametroImport->SQL().SetText(QString::fromUtf8(kSqlBuscaParametroImport));
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    // CFOP and ICMS belong to the whole CT-e, so every component row gets the same ones. Besides
    // returning the translated situation, this leaves Q_NatOperacao and Q_STIcmsPara open for the
    // steps after it, so it has to run first.
    auto icmsDoCTe = [&] {
        campo("CfopDe")->SetAsString(TextoXML(inf, QStringLiteral("ide/CFOP")));
        Q_NatOperacao->Close();
        if (Q_NatOperacao->SQL().Text().trimmed().isEmpty()) Q_NatOperacao->SQL().SetText(QString::fromUtf8(kSqlNatOperacao));
        Q_NatOperacao->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO_DE"))
            .SetAsFloat(TextoParaValor(campo("CfopDe")->AsString(), 0));
        Q_NatOperacao->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(VarToStr(FSeqCategoriaEntrada).toDouble());
        Q_NatOperacao->Open();
        retornaIcmsCTe(FilhoXML(inf, QStringLiteral("imp")));
        campo("IcmsDe")->SetAsString(QString(CstICMS).remove(QStringLiteral("-1")));
        return Traducao(Q_STIcmsPara, kSqlSTIcmsPara, "CODIGO_ST_DE", CstICMS);
    };
    // Reads the result icmsDoCTe left open in Q_NatOperacao.
    auto cfopTraduzido = [&] {
        if (!Q_NatOperacao->IsEmpty()) campo("CfopPara")->SetAsString(Q_NatOperacao->Fields().Fields(0)->AsString());
        else campo("CfopPara")->Clear();
    };
    // Applies the ICMS, IPI and PIS/COFINS rules in that order; the first one missing stops the
    // whole build. Unlike PassoIcms, it takes no ICMS reduction from the rule.
    auto regras = [&] {
        PassoRegra("ICMS", [&] {
            const TRetornaRegra r = buscaRegraImpostoEntradaIcms(VarToStr(FSeqCategoriaEntrada).toInt(), UF, UfEmpresa,
                                                                 NaturezaEstabelecimento, Enquadramento(),
                                                                 IdClassificacaoFiscal, edt_Data->Date());
            if (IdRegra(r) <= 0) RegraAusente("ICMS");
            campo("id_parametro_imp_ent_ICMS")->SetAsFloat(IdRegra(r));
            PorTexto(campo("CfopPara"), r, 8);
            PorTexto(campo("IcmsPara"), r, 9);
            PorTexto(campo("AliquotaIcms"), r, 10);
        });
        PassoRegra("IPI", [&] {
            const TRetornaRegra r = buscaRegraImpostoEntradaIpi(VarToStr(FSeqCategoriaEntrada).toInt(), IdClassificacaoFiscal,
                                                                static_cast<int>(IdEntidade), edt_Data->Date());
            if (IdRegra(r) <= 0) RegraAusente("IPI");
            campo("id_parametro_imp_ent_IPI")->SetAsFloat(IdRegra(r));
            PorTexto(campo("IpiPara"), r, 5);
            PorTexto(campo("AliquotaIPI"), r, 6);
        });
        PassoPisCofins();
    };
    for (int i = 0; i < componentes.size(); ++i) {
        l->Append();
        campo("ProdutoDe")->SetAsString(QString());
        // A CT-e component has no item number, so its position is used, counted from 0.
        campo("id_item")->SetAsInteger(i);
        campo("ProdutoDescricao")->SetAsString(componentes[i].nome);
        // Unit price and total are the same because both branches below set the quantity to 1.
        campo("ProdutoUnitario")->SetAsFloat(DecimalXML(componentes[i].valor));
        campo("ProdutoValor")->SetAsFloat(DecimalXML(componentes[i].valor));
        campo("ProdutoValorLiquido")->SetAsFloat(campo("ProdutoValor")->AsFloat());
        Q_BuscaParametroImport->Close();
        Q_BuscaParametroImport->ParamByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).SetAsFloat(VarToStr(FSeqCategoriaEntrada).toDouble());
        // Upper-cased to match the UPPER() in the statement, so "Pedagio" finds a parameter
        // written "PEDAGIO".
        Q_BuscaParametroImport->ParamByName(QStringLiteral("P_MATERIAL")).SetAsString(componentes[i].nome.toUpper());
        Q_BuscaParametroImport->Open();
        TQuery* p = Q_BuscaParametroImport;
        auto parametro = [&](const char* c) { return p->FieldByName(QString::fromLatin1(c)); };
        if (!p->IsEmpty()) {
            // Path A
            IdClassificacaoFiscal = parametro("ID_CLASSIFICACAO_FISCAL")->AsInteger();
            campo("ProdutoQtde")->SetAsFloat(1);
            campo("UnidadeMedida")->SetAsString(parametro("UNIDADE_MEDIDA")->AsString());
            campo("ProdutoPara")->SetAsString(parametro("CODIGO_MATERIAL")->AsString());
            // Setting ProdutoPara can run a handler that posts the row, so it is reopened before
            // the remaining fields are written.
            if (l->State() == dsBrowse) l->Edit();
            campo("DescricaoProdutoPara")->SetAsString(parametro("MATERIAL_DESCRICAO_DE")->AsString());
            const QString icmsPara = icmsDoCTe();
            if (vImpostoEntradaAutomatico) {
                regras();
            } else {
                // Written ahead of the translation below so that the latter can replace IcmsPara:
                // a CST_ICMS of "040" with a translation to "090" ends as "090". A null parameter
                // column clears its field.
                for (const auto& [f, c] : std::initializer_list<std::pair<const char*, const char*>>{
                         {"IcmsPara", "CST_ICMS"}, {"IpiPara", "CST_IPI"}, {"CofinsPara", "CST_PIS_COFINS"},
                         {"AliquotaIPI", "ALIQUOTA_IPI"}, {"AliquotaPis", "ALIQUOTA_PIS"},
                         {"AliquotaCofins", "ALIQUOTA_COFINS"}, {"AliquotaIcms", "ALIQUOTA_ICMS"}}) {
                    if (parametro(c)->IsNull()) campo(f)->Clear();
                    else campo(f)->SetAsString(parametro(c)->AsString());
                }
                cfopTraduzido();
                // The category's translation of the CT-e's situation beats the parameter's.
                if (!Q_STIcmsPara->IsEmpty()) campo("IcmsPara")->SetAsString(icmsPara);
            }
        } else {
            // Path B
            IdClassificacaoFiscal = 0;
            campo("ProdutoQtde")->SetAsFloat(1);
            for (const char* f : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(f)->Clear();
            const QString icmsPara = icmsDoCTe();
            // Kept and pinned: the IPI situation a previous row of this path left.
            campo("IpiDe")->SetAsString(CstIPI);
            // Searched before CstIPI is set to "053" further down. An empty CstIPI is searched as
            // "000"; after one row of this path outside automatic mode, the following ones search
            // "053".
            const QString ipiPara = Traducao(Q_IPIPara, kSqlIPIPara, "CODIGO_SITUACAO_IPI_DE", SituacaoIpiTres(CstIPI));
            // Taken from the query because an empty ipiPara alone would not tell a missing
            // translation from an empty one.
            const bool ipiTraduzido = !Q_IPIPara->IsEmpty();
            if (vImpostoEntradaAutomatico) {
                // No material is known here, so the rules are searched with a fiscal
                // classification of 0. If one is missing, the rows already built are discarded as
                // well.
                regras();
                // In automatic mode PassoPisCofins writes only the situation and the rates, so
                // base and value are zeroed here.
                for (const char* f : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(f)->SetAsFloat(0);
                CstPIS.clear();
            } else {
                cfopTraduzido();
                // Written even when empty, as there is no parameter value to keep in this path.
                campo("IcmsPara")->SetAsString(icmsPara);
                // The text "0" rather than an empty one, so that CopiaValoresDocumento writes
                // zeros to the IPI fields instead of skipping them.
                AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
                CstIPI = QStringLiteral("053");
                if (ipiTraduzido) campo("IpiPara")->SetAsString(ipiPara);
                CstCOFINS.clear();
                CstPIS.clear();
                campo("CofinsDe")->Clear();
                campo("CofinsPara")->Clear();
                // PIS and COFINS are zeroed directly because CopiaValoresDocumento does not touch
                // them.
                for (const char* f : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
                    campo(f)->SetAsFloat(0);
                // Must come after the IPI members are set to "0"; it also brings in the ICMS
                // figures icmsDoCTe read.
                CopiaValoresDocumento();
            }
            for (const char* f : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(f)->SetAsFloat(0);
            campo("UnidadeMedida")->Clear();
        }
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        // The row stays under edit until here, so a failure in any step above leaves it for
        // DescartaLinhas to cancel.
        l->Post();
    }
}

} // namespace kaldo
