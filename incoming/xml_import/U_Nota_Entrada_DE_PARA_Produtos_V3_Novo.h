// TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo: the mapping screen of a received
// XML (NF-e 4.00, CT-e 3.00 and 4.00) onto an incoming note. What exists so
// far is its CT-e path as the unattended importers drive it: the cteProc read
// into the note's header, the issuer's supplier, the one "FRETE" line of the
// entry category's CT-e parameters, the instalments of the CT-e's invoice,
// the distribution of the freight platform's account, and the save of the
// note with its item, taxes, distribution and payable titles in one
// transaction.
#pragma once

#include "forms/base/C_Form5.h"
#include "incoming/xml_import/XMLDocument.h"

#include <QList>

#include <memory>

namespace vcl {
class TDateEdit;
class TEdit;
} // namespace vcl

namespace kaldo {

// Raised while a mapping screen is driven by code (freight platform, the
// incoming list's CT-e tab): the save shows nothing and its distribution
// takes the platform's account. Creating a mapping screen lowers it.
extern bool ImportacaoAutomatica;

// Raised by a mapping screen that hands the note it generated to the
// incoming-invoice detail screen; the list's "&Altera" lowers it, and while
// it is up the header's party check is skipped.
extern bool NotaGeradaPorXml;

// Raises ImportacaoAutomatica for a scope and lowers it on every way out.
class TImportacaoAutomaticaGuard {
public:
    TImportacaoAutomaticaGuard() { ImportacaoAutomatica = true; }
    ~TImportacaoAutomaticaGuard() { ImportacaoAutomatica = false; }
    TImportacaoAutomaticaGuard(const TImportacaoAutomaticaGuard&) = delete;
    TImportacaoAutomaticaGuard& operator=(const TImportacaoAutomaticaGuard&) = delete;
};

// The layout version of a CT-e or NF-e text ("CTE" / "NFE"): the versao of
// its process element, else of its inner document. vcl::Exception when the
// text is no XML or has no version.
QString VersaoXMLDocumento(const QString& texto, const QString& tipo);

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_Single_Form5 {
    VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TF_Single_Form5)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(vcl::TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

    // Set by the caller.
    double CodigoEmpresa = 0;
    QString UfEmpresa, nChaveAcesso, nEspecie;
    TXMLDocument* XMLDocument1 = nullptr;
    vcl::TDateEdit *edt_DataEmi = nullptr, *edt_Data = nullptr;
    vcl::TEdit* edt_CategoriaEntrada = nullptr;
    double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;

    // Read from the XML ("CTe" or "NFe"); amounts as the XML writes them.
    QString TipoDocumentoXML;
    QString NumeroNota, Serie, Especie, ChaveAcessoNFe, ValorTotal, valorServico, UF, CNPJEmitente, NomeEmitente,
        cMunicipioOrigem, cMunicipioDestino, CfopXML;
    vcl::TDateTime DataEmissaoXML = 0;
    double IdEntidade = 0, codFornecNf = 0, codFornec = 0, codigo_fornecedor = 0;
    double SeqCategoriaEntrada = 0, old_Categoria = 0;
    int vCategoriaServico = 0, vDevolucao = 0;
    bool vImpostoEntradaAutomatico = false;
    vcl::TDateTime vDataImpostoEntradaAutomatico = 0;

    struct TLinha {
        int id_item = 1;
        QString ProdutoDescricao, UnidadeMedida, CfopDe, IcmsDe, IpiDe, CofinsDe;
        double ProdutoPara = 0, ProdutoQtde = 1, ProdutoValor = 0, CodigoAlmoxarifado = 0;
        QString CfopPara, IcmsPara, IpiPara, CofinsPara;   // empty: not mapped
        double BaseCalculoIcms = 0, AliquotaIcms = 0, ValorIcms = 0, AliquotaIPI = 0, AliquotaPis = 0,
               AliquotaCofins = 0;
        bool AgruparMaterial = false;
    };
    struct TTitulo {
        double Fornecedor = 0, Valor = 0;
        vcl::TDateTime Vencimento = 0;
        QString RazaoSocial;
        int Aprovado = 0;
    };
    struct TDistribuicao {
        int id_item = 1;
        double ProdutoPara = 0, CodigoAlmoxarifado = 0, CodigoContaContabil = 0, Valor = 0;
        double CodigoObjetoCusto = 0;   // 0: none
        QString DescricaoConta, DescricaoObjetoCusto;
    };
    QList<TLinha> RxMemoryData;
    QList<TTitulo> RxMTitulos;
    QList<TDistribuicao> RxMDistribuicaoCusto;
    // The note the last successful save wrote.
    double SequencialNotaEntrada = 0;

    // Activates the XML document and binds it as a CT-e process ("CTE");
    // vcl::Exception on a text it cannot read as one.
    void ExecutaWS(const QString& sEspecie);
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    // The header and the issuer's supplier from the bound XML.
    void CarregaDadosNotaFiscal();
    void edt_CategoriaEntradaExit(vcl::TObject* Sender);
    void buscaDeParaCategoria();
    void geraTitulosAutomaticos();
    void geraDistribuicaoMultiCte();
    // Refuses, then writes the note in one transaction; every failure is a
    // vcl::Exception (from the transaction on "Erro ao importar nota N - ...").
    void B_GravaClick(vcl::TObject* Sender);

private:
    std::unique_ptr<TXMLDocument> xml_;
    void GravaNota();
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

} // namespace kaldo
