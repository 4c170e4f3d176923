// The version-2 mapping screen's item rows: one per det of the NF-e, with the
// document's values, its purchase orders and the supplier's product memory.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "platform/db/db.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

namespace kaldo {

using namespace vcl;

namespace {

// An XML decimal: its "." becomes the workstation's ","; empty or not a number is 0.
double DecimalXML(const QString& texto) {
    return TextoParaValor(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')), 0);
}

const char* const kSqlMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, M.ID_CLASSIFICACAO_FISCAL
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
   AND MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC)
 ORDER BY MF.CODIGO_MATERIAL)";

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
    // 1
    const QString categoria = edt_CategoriaEntrada->Text();
    if (TextoParaValor(categoria, 0) <= 0) return;
    // 3: the freight rows of a CT-e are built by their own step.
    if (TipoDocumentoXMLV2 != QLatin1String("NFe")) return;
    // 4
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("select INFORMAR_QTDE_AUX_MOV_ESTOQUE  "));
        q.SQL().Add(QStringLiteral("  from kaldo_mat.categoria_nota_entrada "));
        q.SQL().Add(QStringLiteral(" where sequencial_categoria_entrada = :sequencial_categoria_entrada"));
        q.ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(TextoParaValor(categoria, 0));
        q.Open();
        calcula_qtd = q.IsEmpty() ? 0 : q.Fields().Fields(0)->AsFloat();
    }
    if (Q_MaterialFornecedor->SQL().Text().trimmed().isEmpty())
        Q_MaterialFornecedor->SQL().SetText(QString::fromUtf8(kSqlMaterialFornecedor));
    // 5
    const QDomElement inf = InfNFeXML(XMLDocument1->DocumentElement());
    TRxMemoryData* l = RxMemoryData;
    auto campo = [&](const char* nome) { return l->FieldByName(QString::fromLatin1(nome)); };
    for (const QDomElement& det : FilhosXML(inf, QStringLiteral("det"))) {
        const QDomElement prod = FilhoXML(det, QStringLiteral("prod"));
        auto texto = [&](const char* nome) { return TextoXML(prod, QString::fromLatin1(nome)); };
        // 6-7
        l->Append();
        campo("ProdutoDe")->SetAsString(texto("cProd"));
        campo("ProdutoDescricao")->SetAsString(texto("xProd"));
        campo("id_item")->SetAsInteger(det.attribute(QStringLiteral("nItem")).toInt());
        campo("ProdutoQtde")->SetAsFloat(DecimalXML(texto("qCom")));
        campo("UnidadeMedida")->SetAsString(texto("uCom"));
        campo("ProdutoUnitario")->SetAsFloat(DecimalXML(texto("vUnCom")));
        campo("ProdutoValor")->SetAsFloat(DecimalXML(texto("vProd")));
        // 8
        if (!texto("vFrete").isEmpty()) campo("ValorFrete")->SetAsFloat(DecimalXML(texto("vFrete")));
        if (!texto("vDesc").isEmpty()) campo("DescontoItem")->SetAsFloat(DecimalXML(texto("vDesc")));
        if (!texto("vOutro").isEmpty()) campo("DespesasAcessorias")->SetAsFloat(DecimalXML(texto("vOutro")));
        // 9: freight is not part of the net value.
        double liquido = campo("ProdutoValor")->AsFloat();
        if (campo("DescontoItem")->AsFloat() > 0) liquido -= campo("DescontoItem")->AsFloat();
        if (campo("DespesasAcessorias")->AsFloat() > 0) liquido += campo("DespesasAcessorias")->AsFloat();
        campo("ProdutoValorLiquido")->SetAsFloat(liquido);
        // 10
        if (!texto("xPed").isEmpty()) {
            RxMemoryOrdemCompra->Append();
            RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->SetAsString(texto("xPed"));
            RxMemoryOrdemCompra->Post();
        }
        // 11
        campo("CfopDe")->SetAsString(texto("CFOP"));
        // 12: the supplier's product memory.
        Q_MaterialFornecedor->Close();
        Q_MaterialFornecedor->ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(texto("cProd"));
        Q_MaterialFornecedor->ParamByName(QStringLiteral("CGC")).SetAsString(CNPJEmitente);
        Q_MaterialFornecedor->Open();
        if (!Q_MaterialFornecedor->IsEmpty()) {
            IdClassificacaoFiscal = Q_MaterialFornecedor->FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->AsInteger();
            campo("ProdutoPara")->SetAsString(Q_MaterialFornecedor->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
        } else {
            IdClassificacaoFiscal = 0;
            for (const char* f : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(f)->Clear();
        }
        // 15: CofinsDe ends with the PIS situation.
        const QDomElement imposto = FilhoXML(det, QStringLiteral("imposto"));
        TTributoXML t;
        lerCofinsNFe(FilhoXML(imposto, QStringLiteral("COFINS")), t);
        CstCOFINS = t.CST;
        AliquotaCOFINS = t.Aliquota;
        BaseCOFINS = t.Base;
        ValorCOFINS = t.Valor;
        campo("CofinsDe")->SetAsString(QString(CstCOFINS).remove(QStringLiteral("-1")));
        lerPisNFe(FilhoXML(imposto, QStringLiteral("PIS")), t);
        CstPIS = t.CST;
        AliquotaPIS = t.Aliquota;
        BasePIS = t.Base;
        ValorPIS = t.Valor;
        campo("CofinsDe")->SetAsString(QString(CstPIS).remove(QStringLiteral("-1")));
        // 18
        l->Post();
    }
}

} // namespace kaldo
