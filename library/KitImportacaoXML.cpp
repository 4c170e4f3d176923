/*
 * Loads a processed NF-e or CT-e from disk and shows it in a modal product-mapping screen. The
 * entry point passes a stack context through a host call to a callback, which parses the file,
 * looks up company and supplier, fills the form and runs it. The outcome travels back through a
 * flag in that context, since the callback returns nothing.
 */
#include "library/KitImportacaoXML.h"

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "library/TabelaExportacoes.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Forms.h"

#include <QFile>

#include <memory>

namespace kaldo {

using namespace vcl;

// Leaves the caller's xml loaded and active, so its root can be read without parsing again; throws
// if the file cannot be opened or the root is neither accepted type.
TArquivoXMLKit LeArquivoXMLKit(const QString& arquivo, TXMLDocument& xml) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Arquivo não encontrado: ") + arquivo);
    f.close();
    TArquivoXMLKit r;
    r.texto = LeXMLRecebido(arquivo);
    xml.XML() << r.texto;
    xml.SetActive(true);
    const QString raiz = xml.DocumentElement().localName();
    if (raiz != QLatin1String("nfeProc") && raiz != QLatin1String("cteProc"))
        throw Exception(QStringLiteral("O arquivo não é uma NF-e (nfeProc) nem um CT-e (cteProc) processado."));
    r.cte = raiz == QLatin1String("cteProc");
    VerificaXMLRecebido(r.texto, !r.cte, OrigemArquivoXML(arquivo));
    return r;
}

namespace {

struct TContexto {
    QString arquivo;
    bool feito = false;
};

void Abre(void* c) {
    auto* contexto = static_cast<TContexto*>(c);
    TXMLDocument xml;
    const TArquivoXMLKit arquivo = LeArquivoXMLKit(contexto->arquivo, xml);
    const QString& texto = arquivo.texto;
    const QString especie = arquivo.cte ? QStringLiteral("CTE") : QStringLiteral("NFE");
    const TDocumentoXML d = LeDocumentoXML(xml.DocumentElement(), especie == QLatin1String("NFE"));

    double empresa = 1;
    // A missing or non-numeric parameter falls back to company 1.
    if (!TryStrToFloat(DataModule_Library->Database1->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The supplier is a scalar subquery, so an unknown CNPJ still yields the company row with its
    // UF; duplicates resolve to the lowest code.
    q.SQL().SetText(QStringLiteral(
        "SELECT E.UF, (SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CNPJ "
        "ORDER BY F.CODIGO_FORNECEDOR LIMIT 1) CODIGO_FORNECEDOR FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(d.CNPJEmitente);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.Open();

    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TFormFree> tela(
        CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application));
    tela->CodigoEmpresa = empresa;
    tela->UfEmpresa = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF"))->AsString();
    // Strips the type prefix on a copy: "NFe3524" becomes "3524".
    tela->nChaveAcesso = QString(d.ChaveAcessoNFe).remove(QStringLiteral("NFe")).remove(QStringLiteral("CTe"));
    tela->nEspecie = especie;
    tela->codigo_fornecedor = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << texto;
    tela->ExecutaWS(especie);
    tela->ShowModal();
    // Reached only after the dialog closes; an exception earlier leaves it false.
    contexto->feito = true;
}

} // namespace

// Returns 2 for an empty path, 0 once the screen has been shown and closed, whatever the user did
// there, and 1 otherwise.
int KitTelaImportacaoXMLV3(const QString& arquivo) {
    if (arquivo.isEmpty()) return 2;
    TContexto c{arquivo};
    ExecutaChamadaDoHospedeiro("kaldo_kit_tela", &Abre, &c);
    return c.feito ? 0 : 1;
}

} // namespace kaldo
