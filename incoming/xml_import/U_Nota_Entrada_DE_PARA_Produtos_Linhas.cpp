// The first-version mapping screen's lines: loading them by the entry
// category's memories, the checks and searches of their PARA columns, the
// material of a line and the purchase orders of an NF-e.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_Leitura.h"
#include "incoming/xml_import/U_Situacao_IPI_Memoria.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDomElement>

#include <cfenv>
#include <cmath>

namespace kaldo {

using namespace vcl;
using U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML;

namespace {

using Valores = std::vector<std::pair<QString, Variant>>;

// The literals passed here hold accented Portuguese text and must be read as UTF-8. Field and
// parameter names are plain ASCII, which is why fromLatin1 is enough for them elsewhere.
QString S(const char* s) { return QString::fromUtf8(s); }

// Binds by name, so the order of the pairs is free. Callers pass just the pairs their statement
// mentions, as carregaDadosProdutoPara does when it picks entries out of its list.
void Liga(TQuery& q, const Valores& valores) {
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
}

// The text is set before the binding because the parameters come from it. The caller owns the
// query, and its fields live no longer than the returned pointer: a check may test
// Abre(...)->IsEmpty() in one expression, but code that reads fields must keep the pointer in a
// variable.
std::unique_ptr<TQuery> Abre(const QString& sql, const Valores& valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    Liga(*q, valores);
    q->Open();
    return q;
}

// An XML number, its point the decimal separator; the conversion error names the text.
double Numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return v;
}

// Three decimals, exact halves to the even digit.
double TresCasasPar(double v) {
    // nearbyint follows the rounding mode in force, which belongs to the whole thread; it is
    // therefore saved, set and put back around the one call. 0.0625 becomes 62.5, then 62, and
    // returns 0.062; 0.1875 becomes 187.5, then 188, and returns 0.188.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 1000.0) / 1000.0;
    std::fesetround(modo);
    return r;
}

// The company code used in the statements below comes from the form that opened the XML. With that
// form gone the caller gets an exception with a readable text instead of a null dereference.
TF_Dados_XML_Novo& Origem() {
    if (!F_Dados_XML_Novo) throw Exception(QStringLiteral("Tela de origem do XML não está aberta."));
    return *F_Dados_XML_Novo;
}

// A refusal of a PARA value: the information box, then the silent abort.
[[noreturn]] void Recusa(const char* texto, const char* titulo) {
    // As this never returns, a validator needs no branch around what follows: the IPI default set
    // after the CFOP check is reached by accepted codes alone.
    vcl::MessageBox(S(texto), S(titulo), MB_ICONINFORMATION);
    Abort();
}

// The statement's condition on a memo of order keys, bound as one text.
const char* const kOrdensDoMemo = "ANY(string_to_array(:ORDENS, E'\\n'))";

} // namespace

// Gives the order keys typed or added to the memo, one per line, trimmed and without blank lines.
// Callers join them with a line feed, the separator kOrdensDoMemo splits on: "2024/15" and
// "2024/18" travel as one bound text and become a two-element array in the statement.
QStringList TF_Nota_Entrada_DE_PARA_Produtos::OrdensMemo() const {
    QStringList r;
    for (const QString& l : Memo_OrdemCompra->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) r << l.trimmed();
    return r;
}

// ---- category and lines

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject*) {
    // The lines are loaded the first time a registered category is given, while old_Categoria is
    // still 0. Later exits with a positive number refresh the caption and call
    // geraTitulosAutomaticos without rebuilding the lines, so PARA values the user has filled in
    // are not lost by passing through the field.
    bool ok = false;
    const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&ok);
    lblCategoria->SetCaption(ok ? BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria)
                                      .toString()
                                : QString());
    // Text that is no number, zero and negative numbers stop here, before anything is loaded; for
    // text that is no number the caption has been emptied just above.
    if (!ok || categoria <= 0) return;
    if (old_Categoria == 0) {
        // The query is closed before its parameter changes, so that Open runs the statement again
        // with the new value.
        q_CategoriaEntrada->Close();
        q_CategoriaEntrada->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(categoria);
        q_CategoriaEntrada->Open();
        if (q_CategoriaEntrada->IsEmpty()) {
            vcl::MessageBox(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."),
                            MB_ICONINFORMATION);
            // SetFocus is an error on a control that cannot take the focus, hence both tests. The
            // Abort that follows leaves old_Categoria at 0, and the next exit from the field tries
            // the load again.
            if (Showing() && edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
            Abort();
        }
        // Must come before buscaDeParaCategoria, which reads the category back through
        // SeqCategoriaEntrada for every PARA search.
        SetSeqCategoriaEntrada(categoria);
        old_Categoria = categoria;
        buscaDeParaCategoria();
    }
    geraTitulosAutomaticos();
}

void TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick(TObject* Sender) {
    if (Sender != b_Pesquisa) return;
    const Variant v = abrePesquisa(S("Select sequencial_categoria_entrada \"Código\", descricao \"Descrição\" From "
                                     "KALDO_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY descricao"));
    // abrePesquisa turns a cancelled search into an empty text, and then the category already
    // typed stays as it is.
    if (VarIsNull(v) || VarToStr(v).isEmpty()) return;
    edt_CategoriaEntrada->SetText(VarToStr(v));
    // Setting the text alone does not leave the field, so the exit handler is called by hand. A
    // picked category is thus checked and loads the lines exactly as a typed one does.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos::lerIcmsNFe(const QDomElement& ICMS) {
    // A fresh record for each call, copied whole into the members, keeps the previous item's ICMS
    // from showing through in an item that lacks some of the elements. The lines read these
    // members afterwards, so the call must come before the fields it feeds.
    TIcmsXML r;
    lerIcmsNFe200(ICMS, r);
    CstICMS = r.CST;
    AliquotaICMS = r.Aliquota;
    BaseICMS = r.Base;
    ValorICMS = r.Valor;
    AliquotaICMSST = r.AliquotaST;
    BaseICMSST = r.BaseST;
    ValorICMSST = r.ValorST;
}

void TF_Nota_Entrada_DE_PARA_Produtos::lerIcmsCTe(const QDomElement& imp) {
    TIcmsXML r;
    // The qualifier is needed: inside the class the bare name finds this member, which hides the
    // free function of the same name. The IPI, PIS and COFINS readers below are qualified for the
    // same reason.
    kaldo::lerIcmsCTe(imp, r);
    CstICMS = r.CST;
    AliquotaICMS = r.Aliquota;
    BaseICMS = r.Base;
    ValorICMS = r.Valor;
    AliquotaICMSST = r.AliquotaST;
    BaseICMSST = r.BaseST;
    ValorICMSST = r.ValorST;
}

void TF_Nota_Entrada_DE_PARA_Produtos::lerIpiNFe(const QDomElement& IPI) {
    // IPI, PIS and COFINS have no substitution half, so their record and the members it fills stop
    // at situation, rate, base and amount.
    TTributoXML r;
    kaldo::lerIpiNFe(IPI, r);
    CstIPI = r.CST;
    AliquotaIPI = r.Aliquota;
    BaseIPI = r.Base;
    ValorIPI = r.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos::lerPisNFe(const QDomElement& PIS) {
    TTributoXML r;
    kaldo::lerPisNFe(PIS, r);
    CstPIS = r.CST;
    AliquotaPIS = r.Aliquota;
    BasePIS = r.Base;
    ValorPIS = r.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos::lerCofinsNFe(const QDomElement& COFINS) {
    TTributoXML r;
    kaldo::lerCofinsNFe(COFINS, r);
    CstCOFINS = r.CST;
    AliquotaCOFINS = r.Aliquota;
    BaseCOFINS = r.Base;
    ValorCOFINS = r.Valor;
}

// Builds the grid's lines from the XML, one for each det of an NF-e or each Comp of a CT-e, and
// fills each PARA column from the memory kept for the entry category. The tax texts pass through
// the form's members, which each line overwrites: a reader such as lerIcmsNFe must run before the
// fields and searches that use its members. Assigning ProdutoPara may post the line halfway, which
// explains the state checks after it.
void TF_Nota_Entrada_DE_PARA_Produtos::buscaDeParaCategoria() {
    TRxMemoryData* l = RxMemoryData;
    const Variant categoria = SeqCategoriaEntrada();
    auto f = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    // Leaves the field untouched when the element is absent, while text that is present but no
    // number still raises the conversion error.
    auto numero = [&](const char* nome, const QString& texto) {
        if (!texto.isEmpty()) f(nome)->SetAsFloat(Numero(texto));
    };
    // Asks one memory query for the PARA value of a DE value under the current category and
    // returns the first column of its first row, or an empty text. The query stays open on
    // purpose: callers test its IsEmpty to tell a missing memory from one whose value is empty.
    // The category's parameter is named differently from query to query, so its name is passed in.
    auto para = [&](TQuery* q, const char* parametro, const QString& de, const char* categoriaParametro) {
        q->Close();
        q->ParamByName(QString::fromLatin1(parametro)).SetAsString(de);
        q->ParamByName(QString::fromLatin1(categoriaParametro)).SetValue(categoria);
        q->Open();
        return q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
    };
    auto cfop = [&](const QString& de) {
        f("CfopDe")->SetAsString(de);
        f("CfopPara")->SetAsString(para(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE", de, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    };
    // Copies the ICMS, substitution ICMS and IPI members in one go, so both readers, or the fixed
    // IPI values of a CT-e, must be in place before it is called.
    auto icmsTextos = [&] {
        numero("AliquotaIcms", AliquotaICMS);
        numero("AliquotaIcmsST", AliquotaICMSST);
        numero("AliquotaIPI", AliquotaIPI);
        numero("BaseCalculoIcms", BaseICMS);
        numero("BaseCalculoIcmsST", BaseICMSST);
        numero("BaseCalculoIPI", BaseIPI);
        numero("ValorIcms", ValorICMS);
        numero("ValorIcmsST", ValorICMSST);
        numero("ValorIPI", ValorIPI);
    };
    const QDomElement raiz = XMLDocument1->DocumentElement();

    // Any other document type falls through to the CT-e part below.
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        const QDomElement inf = InfNFeXML(raiz);
        for (const QDomElement& det : FilhosXML(inf, QStringLiteral("det"))) {
            const QDomElement prod = FilhoXML(det, QStringLiteral("prod"));
            const QDomElement imposto = FilhoXML(det, QStringLiteral("imposto"));
            auto t = [&](const char* nome) { return TextoXML(prod, QString::fromLatin1(nome)); };
            // 1
            l->Append();
            f("ProdutoDe")->SetAsString(t("cProd"));
            f("ProdutoDescricao")->SetAsString(t("xProd").left(40));
            // Assigned whatever the text: an empty one is no number either.
            f("ProdutoQtde")->SetAsFloat(Numero(t("qCom")));
            // Unit and quantity are set before ProdutoPara because its change handler leads to
            // carregaDadosProdutoPara, which looks up the conversion factor by this unit; the
            // factor's own handler then multiplies ProdutoQtde.
            f("UnidadeMedida")->SetAsString(t("uCom"));
            f("ProdutoUnitario")->SetAsFloat(Numero(t("vUnCom")));
            f("ProdutoValor")->SetAsFloat(Numero(t("vProd")));
            f("CfopDe")->SetAsString(t("CFOP"));
            // 2
            Q_MaterialFornecedor->Close();
            // The supplier's own code means nothing without the supplier, so the material is
            // searched by the issuer's CNPJ together with cProd.
            Q_MaterialFornecedor->ParamByName(QStringLiteral("CGC")).SetAsString(CNPJEmitente);
            Q_MaterialFornecedor->ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(t("cProd"));
            Q_MaterialFornecedor->Open();
            if (!Q_MaterialFornecedor->IsEmpty()) {
                f("ProdutoPara")->SetAsString(Q_MaterialFornecedor->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
                // carregaDadosProdutoPara ends in a Post and leaves the line in browse; the
                // assignments that follow need it back in edit.
                if (l->State() == dsBrowse) l->Edit();
            } else {
                // An unknown supplier code leaves the material for the user to choose. Clearing
                // ProdutoPara is harmless to its handler, since carregaDadosProdutoPara returns at
                // once on an empty code.
                for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
                    f(c)->Clear();
            }
            // 3
            cfop(t("CFOP"));
            // 4
            lerIcmsNFe(FilhoXML(imposto, QStringLiteral("ICMS")));
            // A "-1" is dropped from the shown value only. The search on the next line still uses
            // the situation as read, so CstICMS "-1" shows as empty but is looked up as "-1".
            f("IcmsDe")->SetAsString(QString(CstICMS).remove(QStringLiteral("-1")));
            f("IcmsPara")->SetAsString(para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "SEQUENCIAL_CATEGORIA_ENTRADA"));
            // 5
            lerIpiNFe(FilhoXML(imposto, QStringLiteral("IPI")));
            f("IpiDe")->SetAsString(QString(CstIPI).remove(QStringLiteral("-1")));
            // The memory is asked with the padded code, so a CST of "50" is looked up as "050"
            // while IpiDe goes on showing "50". This step follows the CFOP step because the CFOP
            // check can write a default into IpiPara, which the category's memory then replaces.
            f("IpiPara")->SetAsString(
                para(Q_IPIPara, "CODIGO_SITUACAO_IPI_DE", SituacaoIpiDePara(CstIPI), "CODIGO_CATEGORIA_ENTRADA"));
            // 6
            lerCofinsNFe(FilhoXML(imposto, QStringLiteral("COFINS")));
            f("CofinsDe")->SetAsString(QString(CstCOFINS).remove(QStringLiteral("-1")));
            numero("AliquotaCofins", AliquotaCOFINS);
            numero("BaseCalculoCofins", BaseCOFINS);
            numero("ValorCofins", ValorCOFINS);
            // 7: the PIS situation is the one shown.
            lerPisNFe(FilhoXML(imposto, QStringLiteral("PIS")));
            f("CofinsDe")->SetAsString(QString(CstPIS).remove(QStringLiteral("-1")));
            numero("AliquotaPis", AliquotaPIS);
            numero("BaseCalculoPIS", BasePIS);
            numero("ValorPIS", ValorPIS);
            // 8: the COFINS situation is the one mapped.
            f("CofinsPara")->SetAsString(para(Q_PISCofinsPara, "CODIGO_ST_PIS_COFINS_DE", CstCOFINS, "CODIGO_CATEGORIA_ENTRADA"));
            // 9-11
            icmsTextos();
            // Freight, discount and other expenses are optional in an NF-e item. They go through
            // the tolerant lambda and stay unset when absent, unlike quantity, unit price and
            // total, whose absence stops the load.
            numero("ValorFrete", t("vFrete"));
            numero("DescontoItem", t("vDesc"));
            numero("DespesasAcessorias", t("vOutro"));
            f("UnidadeMedida")->SetAsString(t("uCom"));
            l->Post();
        }
        return;
    }

    const QDomElement inf = InfCteXML(raiz);
    const QDomElement vPrest = FilhoXML(inf, QStringLiteral("vPrest"));
    const QList<QDomElement> componentes = FilhosXML(vPrest, QStringLiteral("Comp"));
    const QString cfopDe = TextoXML(inf, QStringLiteral("ide/CFOP"));
    const QDomElement imp = FilhoXML(inf, QStringLiteral("imp"));
    // A CT-e always yields at least one line. Three Comp give three lines named after them; with
    // no Comp a single line called FRETE takes the total vTPrest.
    const int linhas = componentes.isEmpty() ? 1 : int(componentes.size());
    for (int i = 0; i < linhas; ++i) {
        // 1: a line left in edit by path A is posted here.
        l->Append();
        // A freight component has a name but no product code, so the description is what
        // identifies it in the searches below.
        f("ProdutoDe")->SetAsString(QString());
        const QString descricao =
            componentes.isEmpty() ? QStringLiteral("FRETE") : TextoXML(componentes[i], QStringLiteral("xNome"));
        const QString valor = componentes.isEmpty() ? TextoXML(vPrest, QStringLiteral("vTPrest"))
                                                    : TextoXML(componentes[i], QStringLiteral("vComp"));
        f("ProdutoDescricao")->SetAsString(descricao.left(40));
        // Both paths below set the quantity to 1, which makes unit price and total the same: a
        // vComp of "150.00" is 1 x 150.00 = 150.00.
        numero("ProdutoUnitario", valor);
        numero("ProdutoValor", valor);
        // 2
        Q_BuscaParametroImport->Close();
        // The search gets the whole description in upper case, not the 40 characters kept in the
        // line. A name cut in the grid can therefore still be found by its full text.
        Q_BuscaParametroImport->ParamByName(QStringLiteral("P_MATERIAL")).SetAsString(descricao.toUpper());
        Q_BuscaParametroImport->ParamByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).SetValue(categoria);
        Q_BuscaParametroImport->Open();
        if (!Q_BuscaParametroImport->IsEmpty()) {
            // Path A: the saved parameter.
            TQuery* p = Q_BuscaParametroImport;
            auto pc = [&](const char* nome) { return p->FieldByName(QString::fromLatin1(nome)); };
            // Quantity and unit again come before ProdutoPara, whose handler may use both for the
            // converted quantity.
            f("ProdutoQtde")->SetAsFloat(1);
            f("UnidadeMedida")->SetAsString(pc("UNIDADE_MEDIDA")->AsString());
            f("ProdutoPara")->SetAsString(pc("CODIGO_MATERIAL")->AsString());
            // Assigning the material may have posted the line, as for an NF-e item, and the rest
            // of the parameter still has to be written.
            if (l->State() == dsBrowse) l->Edit();
            f("DescricaoProdutoPara")->SetAsString(pc("MATERIAL_DESCRICAO_DE")->AsString().left(40));
            f("IcmsPara")->SetAsString(pc("CST_ICMS")->AsString());
            f("IpiPara")->SetAsString(pc("CST_IPI")->AsString());
            f("CofinsPara")->SetAsString(pc("CST_PIS_COFINS")->AsString());
            f("AliquotaIPI")->SetAsFloat(pc("ALIQUOTA_IPI")->AsFloat());
            f("AliquotaPis")->SetAsFloat(pc("ALIQUOTA_PIS")->AsFloat());
            f("AliquotaCofins")->SetAsFloat(pc("ALIQUOTA_COFINS")->AsFloat());
            f("AliquotaIcms")->SetAsFloat(pc("ALIQUOTA_ICMS")->AsFloat());
            cfop(cfopDe);
            lerIcmsCTe(imp);
            f("IcmsDe")->SetAsString(QString(CstICMS).remove(QStringLiteral("-1")));
            const QString icms = para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "SEQUENCIAL_CATEGORIA_ENTRADA");
            // The saved parameter's ICMS situation stands unless the category has a memory for the
            // CT-e's own situation, which then wins. Testing the query rather than the text keeps
            // a missing memory from blanking the parameter's value.
            if (!Q_STIcmsPara->IsEmpty()) f("IcmsPara")->SetAsString(icms);
            // Left in edit: the next line's insert posts it.
            continue;
        }
        // Path B: no saved parameter.
        Q_parametros_cte->Close();
        Q_parametros_cte->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetValue(categoria);
        Q_parametros_cte->ParamByName(QStringLiteral("material_descricao_de")).SetAsString(descricao);
        Q_parametros_cte->Open();
        f("ProdutoQtde")->SetAsFloat(1);
        for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) f(c)->Clear();
        cfop(cfopDe);
        lerIcmsCTe(imp);
        f("IcmsDe")->SetAsString(QString(CstICMS).remove(QStringLiteral("-1")));
        f("IcmsPara")->SetAsString(para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "SEQUENCIAL_CATEGORIA_ENTRADA"));
        // A CT-e carries no IPI, so no reader fills these members. They are set here because
        // icmsTextos copies them further down, and values from an earlier reading would otherwise
        // end up in the line.
        AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
        CstIPI = QStringLiteral("053");
        f("IpiDe")->SetAsString(CstIPI);
        const QString ipi = para(Q_IPIPara, "CODIGO_SITUACAO_IPI_DE", CstIPI, "CODIGO_CATEGORIA_ENTRADA");
        // With no memory for the code IpiPara is left alone, so a default written there by
        // RxMemoryDataCfopParaValidate survives.
        if (!Q_IPIPara->IsEmpty()) f("IpiPara")->SetAsString(ipi);
        CstCOFINS.clear();
        CstPIS.clear();
        f("CofinsDe")->SetAsString(QString());
        f("CofinsPara")->SetAsString(QString());
        // These amounts become real zeros here, whereas an NF-e item leaves a field unset when its
        // element is absent.
        for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
            f(c)->SetAsFloat(0);
        icmsTextos();
        for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) f(c)->SetAsFloat(0);
        f("UnidadeMedida")->Clear();
        l->Post();
    }
}

// ---- checks of the PARA columns

QString TF_Nota_Entrada_DE_PARA_Produtos::TipoNaturezaFornecedor() {
    // Tells whether the supplier is in the company's state, which decides the natures of operation
    // open to the entry: both in SP gives "DE", one in SP and the other in MG gives "FE". An
    // unknown supplier, a supplier without a state or a missing company also gives "FE". The CFOP
    // check and the CFOP search both rely on it.
    auto f = Abre(S("SELECT CODIGO_FORNECEDOR, UF FROM KALDO_MAT.FORNECEDOR WHERE CGC = :CGC ORDER BY CODIGO_FORNECEDOR"),
                  {{QStringLiteral("CGC"), CNPJEmitente}});
    // Several suppliers may share a CNPJ; the order by code makes the lowest one decide each time.
    // With none found, 0 is looked up next.
    const double fornecedor = f->IsEmpty() ? 0 : f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    auto e = Abre(S("SELECT (SELECT F.UF FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR) UF_FORNECEDOR, "
                    "E.UF FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA"),
                  {{QStringLiteral("FORNECEDOR"), fornecedor}, {QStringLiteral("EMPRESA"), Origem().codEmpresa}});
    // The null test keeps a supplier without a state from being compared as an empty text, which
    // would match a company whose state is empty too.
    const bool mesmoEstado = !e->IsEmpty() && !e->FieldByName(QStringLiteral("UF_FORNECEDOR"))->IsNull() &&
                             e->FieldByName(QStringLiteral("UF_FORNECEDOR"))->AsString() == e->FieldByName(QStringLiteral("UF"))->AsString();
    return mesmoEstado ? QStringLiteral("DE") : QStringLiteral("FE");
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate(TField* Sender) {
    // Confere switches off all four PARA checks, this one included. An empty value is accepted as
    // well, so a column may stay blank until the user fills it.
    if (!Confere) return;
    const QString v = Sender->AsString().trimmed();
    if (v.isEmpty()) return;
    // The code must be an entry nature of the type TipoNaturezaFornecedor gives, so a valid CFOP
    // of the other type is refused. The column is cast to text for the comparison: letters typed
    // by the user then simply match nothing instead of failing a conversion in the database.
    if (Abre(S("Select 1 From KALDO_MAT.NATUREZA_OPERACAO Where Operacao = 'E' And Tipo_Natureza = :TIPO_NATUREZA "
               "And CAST(CODIGO_NATUREZA_OPERACAO AS varchar) = :CODIGO"),
             {{QStringLiteral("TIPO_NATUREZA"), TipoNaturezaFornecedor()}, {QStringLiteral("CODIGO"), v}})
            ->IsEmpty())
        Recusa("CFOP inválido.", "CFOP");
    // The nature's default IPI situation.
    auto n = Abre(S("SELECT CST_PADRAO_IPI FROM KALDO_MAT.NATUREZA_OPERACAO WHERE CAST(CODIGO_NATUREZA_OPERACAO AS varchar) = "
                    ":CODIGO AND CST_PADRAO_IPI IS NOT NULL"),
                  {{QStringLiteral("CODIGO"), v}});
    // Overwrites the line's IPI situation, but just when the nature has a default; otherwise the
    // present one is kept. The assignment can in turn run the IPI check on that default.
    if (!n->IsEmpty()) RxMemoryData->FieldByName(QStringLiteral("IpiPara"))->SetAsString(n->Fields()[0]->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    // ICMS situations are not split by operation, so there is no filter on entries here, unlike in
    // the IPI and PIS/COFINS checks.
    if (Abre(S("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
             {{QStringLiteral("CODIGO"), Sender->AsString().trimmed()}})
            ->IsEmpty())
        Recusa("ICMS inválido.", "ICMS");
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    // The column is compared through kCodigoSituacaoIpiTresDigitos and the typed value through
    // CodigoSituacaoIpiTresDigitos. The two forms must agree, so one cannot be changed without the
    // other.
    if (Abre(S("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.Operacao = 'E' AND ") +
                 QLatin1String(kCodigoSituacaoIpiTresDigitos) + S(" = :CODIGO"),
             {{QStringLiteral("CODIGO"), CodigoSituacaoIpiTresDigitos(Sender->AsString())}})
            ->IsEmpty())
        Recusa("IPI inválido.", "IPI");
}

// Runs the same check on the change event, so a refused value aborts the assignment that brought
// it, whether it came from the user or from code.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaChange(TField* Sender) { RxMemoryDataIpiParaValidate(Sender); }

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    if (Abre(S("SELECT 1 FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE Operacao = 'E' AND codigo_situacao_pis_cofins = "
               ":CODIGO"),
             {{QStringLiteral("CODIGO"), Sender->AsString().trimmed()}})
            ->IsEmpty())
        Recusa("PIS/Cofins inválido.", "PIS/COFINS");
}

// ---- the material of a line

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataProdutoParaChange(TField*) { carregaDadosProdutoPara(); }

// Completes a line from its PARA material: name, unit, warehouse, direct application and
// conversion factor. It runs when ProdutoPara changes and again when a purchase order is added,
// since the orders in the memo influence warehouse and application. It posts the line, so a caller
// that goes on writing must return it to edit first.
void TF_Nota_Entrada_DE_PARA_Produtos::carregaDadosProdutoPara() {
    TRxMemoryData* l = RxMemoryData;
    auto f = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    const QString codigo = f("ProdutoPara")->AsString().trimmed();
    // Besides skipping blank lines, this ends the second pass that clearing ProdutoPara below can
    // start through the change handler.
    if (codigo.isEmpty()) return;
    // 1
    auto m = Abre(S("SELECT NOME, CODIGO_UNIDADE_MEDIDA FROM KALDO_MAT.V_MATERIAL WHERE CAST(CODIGO_MATERIAL AS varchar) = "
                    ":CODIGO_MATERIAL AND SITUACAO = 'D'"),
                  {{QStringLiteral("CODIGO_MATERIAL"), codigo}});
    if (m->IsEmpty()) {
        vcl::MessageBox(S("Material não existe ou está bloqueado!"), S("Material"), MB_ICONINFORMATION);
        // The call from the purchase-order button may find the line in browse, where assigning a
        // field is an error.
        if (l->State() == dsBrowse) l->Edit();
        f("ProdutoPara")->Clear();
        f("DescricaoProdutoPara")->Clear();
        return;
    }
    // 2
    if (l->State() == dsBrowse) l->Edit();
    f("DescricaoProdutoPara")->SetAsString(m->FieldByName(QStringLiteral("NOME"))->AsString().left(40));
    f("UnidadeMaterial")->SetAsString(m->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString());
    // Must run before the statement is chosen: it sets ordemCompraDireta from the orders now in
    // the memo, and the branches below read it.
    verificaOrdemCompraDireta();
    // 3
    const QStringList ordens = OrdensMemo();
    // The three pairs serve the statements below, which take just those they mention; picking by
    // position means that a change of order here has to be followed in each call.
    const Valores valores{{QStringLiteral("MATERIAL"), codigo},
                          {QStringLiteral("EMPRESA"), Origem().codEmpresa},
                          {QStringLiteral("ORDENS"), ordens.join(QLatin1Char('\n'))}};
    std::unique_ptr<TQuery> a;
    if (!ordens.isEmpty() && ordemCompraDireta) {
        // Direct order: the order's item decides the application, 'A' giving 1 and 'E' giving 0,
        // and the material's own setting covers other types and materials that are not on the
        // order. The warehouse is the material's and must belong to the company, or no row comes
        // back. With several items the one with the lowest id is read.
        a = Abre(S(R"(SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE M.APLICACAO_DIRETA END APLICACAO_DIRETA,
       M.CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                                   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = )") +
                     S(kOrdensDoMemo) + S(R"(
  JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA
 WHERE CAST(M.CODIGO_MATERIAL AS varchar) = :MATERIAL
 ORDER BY I.ID_ITEM_COMPRA)"),
                 valores);
    } else if (!ordens.isEmpty()) {
        // Ordinary order: the purchase request behind the item decides. A request of type 2 gives
        // direct application 1, any other type 0, and with no request the material's setting
        // counts. The request's warehouse likewise comes before the material's. The company is not
        // part of this statement, so its pair is left out.
        a = Abre(S(R"(SELECT COALESCE(CASE WHEN S.ID_SOLICITACAO_COMPRA IS NOT NULL THEN CASE WHEN S.TIPO = 2 THEN 1 ELSE 0 END END,
                M.APLICACAO_DIRETA) APLICACAO_DIRETA,
       COALESCE(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                                   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = )") +
                     S(kOrdensDoMemo) + S(R"(
  LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
 WHERE CAST(M.CODIGO_MATERIAL AS varchar) = :MATERIAL
 ORDER BY I.ID_ITEM_COMPRA)"),
                 {valores[0], valores[2]});
    } else {
        // No order in the memo: the material's own warehouse is taken if it belongs to the
        // company. The COALESCE to -1 gives a material without a warehouse a value to join on.
        a = Abre(S(R"(SELECT M.APLICACAO_DIRETA, M.CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = COALESCE(M.CODIGO_ALMOXARIFADO, -1) AND A.CODIGO_EMPRESA = :EMPRESA
 WHERE CAST(M.CODIGO_MATERIAL AS varchar) = :MATERIAL)"),
                 {valores[0], valores[1]});
        // Second try for a material whose own warehouse is not the company's: the lowest warehouse
        // code holding a stock record of it, among those of the company or of no company. Failing
        // that, the material's own warehouse is returned after all.
        if (a->IsEmpty())
            a = Abre(S(R"(SELECT M.APLICACAO_DIRETA,
       COALESCE((SELECT MIN(E.CODIGO_ALMOXARIFADO)
                   FROM KALDO_MAT.ESTOQUE E
                   JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
                  WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND (A.CODIGO_EMPRESA = :EMPRESA OR A.CODIGO_EMPRESA IS NULL)), M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
 WHERE CAST(M.CODIGO_MATERIAL AS varchar) = :MATERIAL)"),
                     {valores[0], valores[1]});
    }
    // Both fields are always written, with 0 when no statement found a row, so values of a
    // previously chosen material do not linger.
    f("CodigoAlmoxarifado")->SetAsFloat(a->IsEmpty() ? 0 : a->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->AsFloat());
    f("AplicacaoDireta")->SetAsInteger(a->IsEmpty() ? 0 : a->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger());
    // 4
    l->Post();
    // Works on the line just posted. AtualizaFatorConversao puts it back in edit if there is a
    // factor to store and leaves it posted either way.
    AtualizaFatorConversao(f("ProdutoPara")->AsString(), f("UnidadeMedida")->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE) {
    auto q = Abre(S("SELECT FATOR_CONVERSAO\n"
                    "  FROM KALDO_MAT.V_CONVERSAO_UNIDADE\n"
                    " WHERE CAST(CODIGO_MATERIAL AS varchar) = :CODIGO_MATERIAL\n"
                    "   AND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA"),
                  {{QStringLiteral("CODIGO_MATERIAL"), CodigoMaterial.trimmed()},
                   {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), UnidadeDANFE}});
    // Without a conversion between the document's unit and this material the line is left as it
    // stands.
    if (q->IsEmpty()) return;
    if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
    RxMemoryData->FieldByName(QStringLiteral("FatorConversao"))->SetAsFloat(q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat());
    // Storing the factor can run RxMemoryDataFatorConversaoChange, which posts the line itself.
    // Posting again from browse would be an error, hence the state test.
    if (RxMemoryData->State() == dsEdit) RxMemoryData->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange(TField* Sender) {
    // A cleared factor computes nothing; the converted quantity keeps its last value and the line
    // is not posted.
    if (Sender->IsNull()) return;
    TRxMemoryData* l = RxMemoryData;
    if (l->State() == dsBrowse) l->Edit();
    // Document quantity times factor, to three decimals: 2.5 x 0.4535 = 1.13375 is stored as
    // 1.134.
    l->FieldByName(QStringLiteral("QuantidadeConvertida"))
        ->SetAsFloat(TresCasasPar(l->FieldByName(QStringLiteral("ProdutoQtde"))->AsFloat() * Sender->AsFloat()));
    l->Post();
}

// ---- searches

Variant TF_Nota_Entrada_DE_PARA_Produtos::abrePesquisa(const QString& sql, const Valores& valores) {
    // The search form is created on first use and kept for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // The lambda refers to valores without copying it, and binds has to stay in scope until Open
    // returns, because the values are needed while the search runs its statement.
    TBindsPesquisa5 binds([&](TQuery& q) { Liga(q, valores); });
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    // A cancelled search comes back as an empty text, so pesquisaPara and its callers have a
    // single case to test.
    if (VarIsNull(v)) return QString();
    return v;
}

// Returns the search statement for a column type and fills valores with the parameters that
// statement names. The lists follow the filters of the matching checks, so that a picked code is
// one the validator accepts; change a filter in both places.
QString TF_Nota_Entrada_DE_PARA_Produtos::SqlPesquisaPara(int tipo, Valores& valores) {
    const QString material = RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
    switch (tipo) {
    case 0: {
        const QStringList ordens = OrdensMemo();
        if (ordens.isEmpty())
            return S("Select codigo_material \"Código\", nome \"Descrição\" From KALDO_MAT.V_MATERIAL   Where Situacao = 'D' "
                     "ORDER BY 1");
        // With orders in the memo the list holds their items first and then all available
        // materials. UNION ALL keeps a material that is on an order twice, once with the order's
        // key and once without, so the user can still pick something the order does not contain.
        valores = {{QStringLiteral("ORDENS"), ordens.join(QLatin1Char('\n'))}};
        // An empty order sorts last, as the old server's empty text did.
        return S(R"(SELECT i.codigo_material "Código", CAST(substr(i.ano_ordem_compra || '/' || i.numero_ordem_compra, 1, 15) AS varchar(15)) "Ordem Compra",
       m.nome "Descrição"
  FROM KALDO_MAT.ITEM_COMPRA i
  JOIN KALDO_MAT.V_MATERIAL m ON m.codigo_material = i.codigo_material
 WHERE m.situacao = 'D'
   AND i.ano_ordem_compra || '/' || i.numero_ordem_compra = )") +
               S(kOrdensDoMemo) + S(R"(
UNION ALL
SELECT m.codigo_material, CAST(NULL AS varchar(15)), m.nome
  FROM KALDO_MAT.V_MATERIAL m
 WHERE m.situacao = 'D'
ORDER BY 2,1)");
    }
    case 1:
        // Uses the same type of nature as RxMemoryDataCfopParaValidate, so a supplier from another
        // state is offered the "FE" natures its check will accept.
        valores = {{QStringLiteral("TIPO_NATUREZA"), TipoNaturezaFornecedor()}};
        return S(R"(SELECT CODIGO_NATUREZA_OPERACAO "Código", nome "Descrição"
  FROM KALDO_MAT.NATUREZA_OPERACAO
 WHERE Operacao = 'E'
   AND Tipo_Natureza = :TIPO_NATUREZA
 ORDER BY 1)");
    case 2:
        return S(R"(SELECT codigo_situacao_tributaria "Código", descricao "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1)");
    case 3:
        return S(R"(SELECT codigo_situacao_ipi "Código", descricao "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE Operacao = 'E'
 ORDER BY 1)");
    case 4:
        return S(R"(SELECT codigo_situacao_pis_cofins "Código", descricao "Descrição"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE Operacao = 'E'
 ORDER BY 1)");
    case 5:
        // Offers the company's warehouses that have a stock record of the line's material, so
        // ProdutoPara should be chosen before this search is opened.
        valores = {{QStringLiteral("CODIGO_EMPRESA"), Origem().codEmpresa}, {QStringLiteral("CODIGO_MATERIAL"), material}};
        return S(R"(SELECT A.codigo_almoxarifado "Código", A.nome "Descrição"
  FROM KALDO_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  AND CAST(E.CODIGO_MATERIAL AS varchar) = :CODIGO_MATERIAL)
 ORDER BY 1)");
    case 6:
        return S(R"(SELECT codigo_fornecedor "Código", razao_social "Razão Social"
  FROM KALDO_MAT.FORNECEDOR
 ORDER BY 1)");
    case 7:
        // Limits the units to those with a conversion registered for the line's material.
        valores = {{QStringLiteral("CODIGO_MATERIAL"), material}};
        return S(R"(SELECT U.codigo_unidade_medida "Código", U.descricao "Descrição"
  FROM KALDO_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.CONVERSAO_UNIDADE C
                WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA
                  AND CAST(C.CODIGO_MATERIAL AS varchar) = :CODIGO_MATERIAL)
 ORDER BY 1)");
    default:
        // An unknown type gives no statement, which pesquisaPara takes as nothing to open.
        return QString();
    }
}

QString TF_Nota_Entrada_DE_PARA_Produtos::pesquisaPara(int tipo) {
    Valores valores;
    const QString sql = SqlPesquisaPara(tipo, valores);
    if (sql.isEmpty()) return QString();
    return VarToStr(abrePesquisa(sql, valores));
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1ColunaButtonClick(const QString& campo) {
    // Ties a grid column to its search type. grava tells whether the line is posted as soon as the
    // value is written.
    struct TBotao {
        const char* campo;
        int tipo;
        bool grava;
    };
    // ProdutoPara is not posted from here because carregaDadosProdutoPara does that itself once
    // the dependent fields are filled. A picked warehouse stays in edit until something else posts
    // the line.
    static const TBotao botoes[] = {{"ProdutoPara", 0, false}, {"CfopPara", 1, true},  {"IcmsPara", 2, true},
                                    {"IpiPara", 3, true},      {"CofinsPara", 4, true}, {"CodigoAlmoxarifado", 5, false},
                                    {"UnidadeMaterial", 7, true}};
    for (const TBotao& b : botoes) {
        if (campo != QLatin1String(b.campo)) continue;
        // With no line there is no record to write to, and the search is not even opened.
        if (RxMemoryData->IsEmpty()) return;
        const QString v = pesquisaPara(b.tipo);
        // A cancelled search keeps the column's present value.
        if (v.isEmpty()) return;
        if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
        RxMemoryData->FieldByName(campo)->SetAsString(v);
        // A field handler run by the assignment may already have posted the line, and Post is
        // valid only in edit or insert.
        if (b.grava && (RxMemoryData->State() == dsEdit || RxMemoryData->State() == dsInsert)) RxMemoryData->Post();
        return;
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1KeyDown(TObject*, Word& Key, TShiftState) {
    // The F3 shortcut works for NF-e lines alone; the lines of other documents ignore the key.
    if (Key != VK_F3 || TipoDocumentoXML != QLatin1String("NFe")) return;
    TcxGridColumn* c = cxGrid1DBBandedTableView1->Controller()->FocusedColumn();
    // Just the columns with a button editor have a search. The cast gives null for other editors,
    // so F3 on a plain column does nothing.
    if (!c || !dynamic_cast<TcxButtonEditProperties*>(c->Properties())) return;
    cxGrid1ColunaButtonClick(c->DataBinding()->FieldName());
}

// ---- purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(TObject*) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    // Lists sent and approved orders, not written off, that still have approved items to receive
    // from the issuer. The supplier matches by its own CNPJ, by a shared head office, as the
    // branch of a head office or as the head office itself. The pending value counts what is
    // missing: 10 ordered and 4 received at 5.00 leave 30.00 before the index is applied. A null
    // or zero index counts as 1, so the value is then shown unconverted.
    q->Close();
    // The order's key is the first column, whole: the memo, the order items
    // and the direct-order switch all look orders up by it.
    q->SQL().SetText(S(R"(SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA "Ordem Compra",
       O.NUMERO_ORDEM "Documento",
       O.DATA_EMISSAO "Data",
       CASE WHEN P.ANO_PROCESSO IS NOT NULL THEN P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO END "Processo Compra",
       O.PREVISAO_ENTREGA "Previsão Entrega",
       CAST(LOCALTIMESTAMP(0) AS date) - CAST(O.PREVISAO_ENTREGA AS date) "Atraso",
       KALDO.TO_CHAR_ORA(O.VALOR_TOTAL * COALESCE(NULLIF(KALDO_FIN.valor_indice(D.CODIGO_INDICE, CAST(:data_emissao AS timestamp)), 0), 1),
                         '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor",
       KALDO.TO_CHAR_ORA(SUM((I.QUANTIDADE - COALESCE(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO)
                         * COALESCE(NULLIF(KALDO_FIN.valor_indice(D.CODIGO_INDICE, CAST(:data_emissao AS timestamp)), 0), 1),
                         '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Vr.Pendente",
       D.DESCRICAO "Índice",
       KALDO.TO_CHAR_ORA(O.VALOR_TOTAL, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor Índice"
  FROM KALDO_FIN.INDICE D
  JOIN KALDO_MAT.ORDEM_COMPRA O ON O.CODIGO_INDICE = D.CODIGO_INDICE
  LEFT JOIN KALDO_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO
  JOIN KALDO_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN KALDO_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
/* Filter */
 WHERE COALESCE(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE
   AND O.ENVIADA = 1
   AND I.APROVADO = 1
   AND O.DATA_BAIXA IS NULL
   AND O.APROVADO = 'S'
   AND O.CODIGO_EMPRESA = :codigo_empresa
   AND O.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :fornecedor
                               UNION
                               SELECT F2.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F1
                                 JOIN KALDO_MAT.FORNECEDOR F2 ON F2.CGC_MATRIZ = F1.CGC_MATRIZ
                                WHERE F1.CGC = :fornecedor
                               UNION
                               SELECT F2.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F1
                                 JOIN KALDO_MAT.FORNECEDOR F2 ON F2.CGC = F1.CGC_MATRIZ
                                WHERE F1.CGC = :fornecedor
                               UNION
                               SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC_MATRIZ = :fornecedor)
 GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO, P.ANO_PROCESSO, P.NUMERO_PROCESSO,
          O.PREVISAO_ENTREGA, O.VALOR_TOTAL, D.CODIGO_INDICE, D.DESCRICAO
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)"));
    // An empty date is bound as null, so that the index is not looked up for a date the user never
    // gave.
    if (edt_Data->IsEmpty())
        q->ParamByName(QStringLiteral("data_emissao")).SetValue(Variant());
    else
        q->ParamByName(QStringLiteral("data_emissao")).SetAsDateTime(edt_Data->Date());
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Origem().codEmpresa);
    q->ParamByName(QStringLiteral("fornecedor")).SetAsString(CNPJEmitente);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    F_PesquisaGlobal->SetWidth(750);
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // The key must be in the memo before the two calls below, as both read the orders from there.
    // carregaDadosProdutoPara works on the current line alone; the other lines keep their
    // warehouse and application.
    Memo_OrdemCompra->Lines()->Add(VarToStr(v));
    carregaDadosProdutoPara();
    carregaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(TObject*) {
    Memo_OrdemCompra->Lines()->Clear();
    // Reloads the item list for the now empty memo. Warehouse and application already written to
    // the lines are not recomputed here.
    carregaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::carregaItensCompra() {
    // Clause 0 is emptied before it is filled with the memo's keys, so that orders removed from
    // the memo do not stay in the filter. Both steps come before the query is reopened.
    LimpaClausulaIn(0);
    for (const QString& o : OrdensMemo()) InsereClausulaIn(0, Variant(o));
    qryItensCompra->Close();
    qryItensCompra->Open();
    // Called after Open, when the query's fields are there to be found. A column that is missing
    // or not numeric makes the cast null and is skipped.
    auto formato = [&](const char* campo, const char* mascara) {
        if (auto* n = dynamic_cast<TNumericField*>(qryItensCompra->FindField(QString::fromLatin1(campo))))
            n->SetDisplayFormat(QString::fromLatin1(mascara));
    };
    formato("QUANTIDADE", ",0.00");
    formato("VALOR_UNITARIO", "###,###,##0.00");
    formato("VALOR_TOTAL", "###,###,##0.00");
}

// Sets ordemCompraDireta for the choice of statement in carregaDadosProdutoPara. With several
// orders in the memo the earliest by year and number decides: a direct 2023/90 beside an ordinary
// 2024/5 gives true. If no order is found the switch is false.
void TF_Nota_Entrada_DE_PARA_Produtos::verificaOrdemCompraDireta() {
    const QStringList ordens = OrdensMemo();
    auto q = Abre(S("SELECT DIRETA FROM KALDO_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA = ") +
                      S(kOrdensDoMemo) + S(" ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"),
                  {{QStringLiteral("ORDENS"), ordens.join(QLatin1Char('\n'))}});
    ordemCompraDireta = !q->IsEmpty() && q->FieldByName(QStringLiteral("DIRETA"))->AsInteger() == 1;
}

} // namespace kaldo
