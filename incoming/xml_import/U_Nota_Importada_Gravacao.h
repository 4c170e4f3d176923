// The writers both XML mapping screens' saves share, inside the save's
// transaction: the imported note's header, the supplier-code and DE-PARA
// memories, the situation look-ups of an item, the items' cost objects, the
// delivered purchase orders, the payable titles and the CT-e parameter. Each
// screen gathers its own values and calls them; what differs between the
// screens arrives as a value.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>
#include <QStringList>

namespace vcl {
class TDataSet;
class TField;
}

namespace vcl {
class TQuery;
class TStatementBatch;
}

namespace kaldo {

// An XML amount: empty is 0, else read with its point as the decimal comma.
double MontanteXML(const QString& texto);
// Three characters, zeros in front of a shorter text.
QString ZerosEsquerda3(QString t);
// Goods less discount plus expenses and freight, each at cents (halves to even).
double BaseArredondadaItem(double valor, double desconto, double despesas, double frete);

// The header row of an imported note; amounts as the XML writes them.
struct TCabecalhoNotaImportada {
    double Nota = 0;
    bool Devolucao = false;
    double CodigoFornecedor = 0, CodigoCliente = 0, CodigoEmpresa = 0, Categoria = 0;
    QString NumeroNota, Serie, Especie;
    vcl::TDateTime DataEmissao = 0, DataEntrada = 0;
    QString DespesasAcessorias, ValorTotal, Descontos, ValorIPI, Frete, PesoBruto, PesoLiquido, SubstituicaoICMS;
    double TotalProdutos = 0, ValorServico = 0;
    QString TipoFrete, EspecieVolumes, UF, Placa, ChaveAcesso, UFPlaca;
    // The company's materials parameters (energy columns of models 06, 28, 29); may be null.
    vcl::TDataSet* ParametrosMateriais = nullptr;
    // IBGE codes of the carriage's cities; empty finds none.
    QString MunicipioOrigem, MunicipioDestino;
    double IdModalidadeTransporte = 0;
    vcl::Variant IdContrato, VencimentoParcela;
    // A species of no known model: an empty model when set (the version-2
    // save), else model 0.
    bool ModeloDesconhecidoVazio = false;
};
void GravaCabecalhoNotaImportada(const TCabecalhoNotaImportada& c);

// The supplier whose product codes are remembered: by its code, or by the
// issuer's CNPJ (the new row then takes CodigoFornecedor).
struct TFornecedorMemoria {
    bool PorCnpj = false;
    double CodigoFornecedor = 0;
    QString Cnpj;
};
// One product's supplier code: updated when it differs, added when the
// product has none for the supplier (digits only).
void MemorizaMaterialFornecedor(const TFornecedorMemoria& f, const QString& produtoPara, const QString& produtoDe,
                                const QString& descricao);
// The same for each line of a save, in order: when every line has a
// material of its own, all looked up at once and written together.
struct TMaterialMemoria {
    QString ProdutoPara, ProdutoDe, Descricao;
};
void MemorizaMateriaisFornecedor(const TFornecedorMemoria& f, const std::vector<TMaterialMemoria>& linhas);

// A line's CFOP and situations remembered for the category (an empty ICMS
// origin as "000", IPI codes of three digits, "049" for none, PIS/COFINS only
// with an origin).
struct TMemoriaDePara {
    QString CfopDe, CfopPara, IcmsDe, IcmsPara, IpiDe, IpiPara, CofinsDe, CofinsPara;
};
void MemorizaDeParaCategoria(double categoria, const TMemoriaDePara& m);
// Whether two lines' memories are the same (the second then writes nothing new).
bool MesmaMemoriaDePara(const TMemoriaDePara& a, const TMemoriaDePara& b);

// An item's situation in the fiscal tables; a code that is not registered
// counts as taxed.
struct TSituacaoEntrada {
    bool Encontrada = false;
    int Tipo = 0, Substituicao = 0, AliquotaZero = 0;
    bool Tributada() const { return !Encontrada || Tipo == 1; }
};
TSituacaoEntrada SituacaoIpiEntrada(const QString& codigo);
TSituacaoEntrada SituacaoIcmsEntrada(const QString& codigo);
TSituacaoEntrada SituacaoPisCofinsEntrada(const QString& codigo);

// The situations one save meets, each code looked up once.
class TSituacoesDaGravacao {
public:
    TSituacaoEntrada Ipi(const QString& codigo) { return Busca(ipi_, codigo, SituacaoIpiEntrada); }
    TSituacaoEntrada Icms(const QString& codigo) { return Busca(icms_, codigo, SituacaoIcmsEntrada); }
    TSituacaoEntrada PisCofins(const QString& codigo) { return Busca(pisCofins_, codigo, SituacaoPisCofinsEntrada); }

private:
    using TVistas = std::map<QString, TSituacaoEntrada>;
    static TSituacaoEntrada Busca(TVistas& vistas, const QString& codigo, TSituacaoEntrada (*busca)(const QString&)) {
        auto it = vistas.find(codigo);
        if (it == vistas.end()) it = vistas.emplace(codigo, busca(codigo)).first;
        return it->second;
    }
    TVistas ipi_, icms_, pisCofins_;
};

// One cost object of an item (empty objeto and almoxarifado store NULL).
void InsereObjetoCustoItemEntrada(double material, const vcl::Variant& almoxarifado, double nota,
                                  const vcl::Variant& objeto, const vcl::Variant& empenho, double valor);
// The same row under the key `id`, queued on `lote` to be written with the others.
void InsereObjetoCustoItemEntrada(double id, double material, const vcl::Variant& almoxarifado, double nota,
                                  const vcl::Variant& objeto, const vcl::Variant& empenho, double valor,
                                  vcl::TStatementBatch& lote);
// The next `quantos` values of a sequence, taken in one statement in order.
std::vector<double> ProximosSequenciais(const QString& sequencia, int quantos);

// The memo's orders ("year/number" lines) delivered by the note, settled at
// entry unless the configuration defers it to the closing.
void GravaOrdensCompraEntregues(double nota, const QStringList& linhas, vcl::TDateTime dataEntrada);

// The local company of the user's payable titles: the user's own, then (when
// asked) the finance parameter of the company, else the company itself.
double EmpresaLocalTitulosPagar(double empresa, bool comParametroFinanceiro);

// A new payable title of the note, its costs and, when marked, its approval;
// the title's key.
struct TTituloPagarNota {
    double Nota = 0, Fornecedor = 0, Valor = 0, Empresa = 0, EmpresaLocal = 0;
    vcl::TDateTime Emissao = 0, Vencimento = 0;
    QString Numero;
    bool Aprovado = false;
};
double GravaTituloPagarNota(const TTituloPagarNota& t);
// A title row's due date read as a date: an empty one fails with the
// conversion error instead of reading as day 0.
vcl::TDateTime VencimentoTitulo(vcl::TField* vencimento);

// The referenced documents of the note, each resolved against the company's
// electronic documents or the producer notes (type E, S, R or I).
void GravaDocumentosRelacionadosNota(vcl::TDataSet* documentos, double nota, double empresa);

// A CT-e's mapping remembered for its category (the description upper-cased).
struct TParametroCte {
    double Categoria = 0;
    QString Descricao;
    vcl::Variant Material, Unidade, CstIcms, AliquotaIcms, CstIpi, AliquotaIpi, CstPisCofins, AliquotaPis, AliquotaCofins;
};
void InsereParametroImportXmlCte(const TParametroCte& p);

} // namespace kaldo
