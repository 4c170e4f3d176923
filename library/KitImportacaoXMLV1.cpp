/*
 * Opens the first-version mapping screen straight from a file path, standing in for the source
 * dialog. KitTelaImportacaoXMLV1 hands Abre and a small context to ExecutaChamadaDoHospedeiro;
 * Abre reads the file, refuses versions this screen does not take, fills in a source dialog that
 * it does not show, then loads and shows the mapping screen. The context's flag is the only result
 * that comes back, and it becomes the return code.
 */
#include "library/KitImportacaoXMLV1.h"

#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "library/KitImportacaoXML.h"
#include "library/TabelaExportacoes.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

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
    // The versions the source dialog sends to this screen.
    const QString versao = VersaoXMLDocumento(texto, cte ? QStringLiteral("CTE") : QStringLiteral("NFE"));
    const bool aceita = cte ? versao == QLatin1String("1.04")
                            : versao == QLatin1String("2.00") || versao == QLatin1String("2.0");
    if (!aceita) throw Exception(QStringLiteral("Versão do XML não atendida pela importação da primeira versão: ") + versao);
    const QDomElement inf = cte ? InfCteXML(xml.DocumentElement()) : InfNFeXML(xml.DocumentElement());
    // The Id attribute is a three-letter prefix followed by the 44-digit access key: "NFe" plus 44
    // digits is 47 characters, and right(44) drops the prefix.
    const QString chave = inf.attribute(QStringLiteral("Id")).right(44);

    double empresa = 1;
    // The fallback is assigned again so that it does not depend on what a failed conversion left
    // in the variable.
    if (!TryStrToFloat(DataModule_Library->Database1->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;

    // The least source dialog, as its import button leaves it.
    std::unique_ptr<TF_Dados_XML_Novo, TFormFree> origem(CreateForm<TF_Dados_XML_Novo>(Application));
    // origem is declared before tela and so is destroyed after it: the source dialog outlives the
    // mapping screen.
    F_Dados_XML_Novo = origem.get();
    origem->RGPTIPO->SetItemIndex(cte ? 1 : 0);
    origem->codEmpresa = empresa;
    origem->edt_ChaveAcesso->SetText(chave);
    if (ClienteDocumentosLista()) origem->ServidorDocumentos = ClienteDocumentosLista()().servidor;

    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos, TFormFree> tela(CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application));
    tela->SetChaveNFe(chave.trimmed());
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << texto;
    tela->ExecutaWS();
    if (!cte) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Suppliers sharing one CNPJ resolve to the lowest code: with 12 and 40 the screen gets
        // 12. With no match it gets 0.
        q.SQL().SetText(QStringLiteral("SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CNPJ "
                                       "ORDER BY F.CODIGO_FORNECEDOR LIMIT 1"));
        q.ParamByName(QStringLiteral("CNPJ")).SetAsString(tela->CNPJEmitente);
        q.Open();
        tela->codigo_fornecedor = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    }
    tela->ShowModal();
    // Reached only once the modal screen has returned; an exception or a silent abort before this
    // point leaves the flag false, and the caller returns 1.
    contexto->feito = true;
}

} // namespace

int KitTelaImportacaoXMLV1(const QString& arquivo) {
    if (arquivo.isEmpty()) return 2;
    TContexto c{arquivo};
    ExecutaChamadaDoHospedeiro("kaldo_kit_tela", &Abre, &c);
    return c.feito ? 0 : 1;
}

} // namespace kaldo
