/*
 * Opens the version-2 mapping screen on a file, with the company's state and the document's kind
 * and key set on the form beforehand. KitTelaImportacaoXMLV2 runs Abre through
 * ExecutaChamadaDoHospedeiro, so errors are dealt with at that boundary and only the context's
 * flag tells success from failure. Unlike the first-version import, no source dialog is created
 * here.
 */
#include "library/KitImportacaoXMLV2.h"

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "library/KitImportacaoXML.h"
#include "library/TabelaExportacoes.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Forms.h"

#include <QDomElement>
#include <QFile>

#include <memory>

namespace kaldo {

using namespace vcl;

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
    const bool cte = arquivo.cte;
    const QString especie = cte ? QStringLiteral("CTE") : QStringLiteral("NFE");
    // The versions the source dialog sends to this screen.
    const QString versao = VersaoXMLDocumento(texto, especie);
    const bool aceita = cte ? versao == QLatin1String("2.00") : versao == QLatin1String("3.10");
    // The kind decides which number passes: a CT-e 2.00 goes on, while an NF-e 2.00 gives aceita =
    // false and stops here, before any form or query is created.
    if (!aceita) throw Exception(QStringLiteral("Versão do XML não atendida pela importação da versão 2: ") + versao);
    const QDomElement inf = cte ? InfCteXML(xml.DocumentElement()) : InfNFeXML(xml.DocumentElement());
    const QString chave = inf.attribute(QStringLiteral("Id")).right(44);

    double empresa = 1;
    if (!TryStrToFloat(DataModule_Library->Database1->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT E.UF FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.Open();

    // As the source dialog creates it.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, TFormFree> tela(
        CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application));
    tela->CodigoEmpresa = empresa;
    // A company code without a row in EMPRESA gives an empty state, not an error.
    tela->UfEmpresa = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF"))->AsString();
    tela->nEspecie = especie;
    tela->nChaveAcesso = chave;
    // The document is made inactive before its text is replaced, and the new text is in place
    // before ExecutaWS, which receives only the kind as an argument.
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << texto;
    tela->ExecutaWS(especie);
    tela->ShowModal();
    contexto->feito = true;
}

} // namespace

// The context lives on this stack frame, and its flag is read after the boundary call returns. An
// empty path returns 2 before anything is opened.
int KitTelaImportacaoXMLV2(const QString& arquivo) {
    if (arquivo.isEmpty()) return 2;
    TContexto c{arquivo};
    ExecutaChamadaDoHospedeiro("kaldo_kit_tela", &Abre, &c);
    return c.feito ? 0 : 1;
}

} // namespace kaldo
