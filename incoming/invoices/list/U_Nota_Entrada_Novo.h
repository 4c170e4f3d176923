// TF_Nota_Entrada_Novo: the incoming-invoice list. What exists so far is what
// the unattended CT-e import needs of it: the freight platform's parameters of
// the company (Q_ParametroMultiCte, with the head company's when the company is
// a branch), the electronic-document parameters, and the import itself, which
// drives the mapping screen and keeps its errors on the CT-e's row.
#pragma once

#include "forms/base/C_Form5.h"
#include "incoming/xml_import/XMLDocument.h"

#include <memory>

namespace vcl {
class TQuery;
} // namespace vcl

namespace kaldo {

// Where a platform CT-e lives: a load's CT-e or a complementary one.
enum class TTabelaMultiCTe { Item, Complementar };

// One CT-e to import, as the caller knows it (the list's focused row, or the
// freight platform screen's note).
struct TImportacaoMultiCTe {
    double Empresa = 0;
    QString Chave;
    QString Xml;                 // the CT-e text
    bool TemXml = false;         // false: the row's CTE_XML is null
    vcl::TDateTime DataEmissao = 0, DataEntrada = 0;
    double Categoria = 0;
    double Conta = 0, ObjetoCusto = 0;
    QString DescricaoConta, DescricaoObjetoCusto;
    double Protocolo = 0;        // PROTOCOLO_INTEGRACAO of the row its errors go to
    TTabelaMultiCTe Tabela = TTabelaMultiCTe::Item;
};

// Writes (an empty text clears) CTE_LOG_ERROS of the CT-e of the protocol.
void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela);

class TF_Nota_Entrada_Novo : public TF_Single_Form5 {
    VCL_CLASS(TF_Nota_Entrada_Novo, TF_Single_Form5)
public:
    explicit TF_Nota_Entrada_Novo(vcl::TComponent* owner);
    ~TF_Nota_Entrada_Novo() override;

    double codEmpresa = 0;   // 0 until shown: the session's company
    double id_categoria_MultiCTe = 0;
    vcl::TQuery *Q_ParametroMultiCte = nullptr, *Q_ParametrosEDoc = nullptr;
    TXMLDocument* XMLDocument1 = nullptr;

    void FormShow(vcl::TObject* Sender);
    void AbreParametroMultiCte(double empresa);
    void AbreParametrosEDoc(double empresa);
    void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela);
    // The application's error handler while an import runs: the CT-e being
    // imported gets the message.
    void NotificarErroMultiCTE(vcl::TObject* Sender, vcl::Exception& E);
    // Imports one CT-e through the mapping screen in automatic mode. False
    // when its XML is missing or unreadable (the reason is on its row);
    // failures of the mapping screen propagate with their message.
    bool ImportaMultiCTe(const TImportacaoMultiCTe& cte);

private:
    std::unique_ptr<TXMLDocument> xml_;
    double protocoloEmImportacao_ = 0;
    TTabelaMultiCTe tabelaEmImportacao_ = TTabelaMultiCTe::Item;
};

extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

} // namespace kaldo
