// TF_MultiCTe's operations: sending the load's orders, resolving (NF-e
// upload and integration, CT-e and MDF-e collection), the document buttons
// and the load's cancellation.
#include "freight/U_MultiCTe.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Consultas.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QFile>

#include <functional>

namespace kaldo {

using namespace vcl;
namespace mc = kaldo::multicte;

#include "freight/U_MultiCTe_SQL.inc"

namespace {

// Fixed notation with no decimals keeps long identifiers whole: 1234567 gives "1234567", where
// Qt's default format would give "1.23457e+06". A fraction is rounded, so 12.7 becomes "13",
// unlike the int() casts used elsewhere here, which cut it off.
QString Inteiro(double v) { return QString::number(v, 'f', 0); }

// The helpers below read the current row of the dataset they are given. They neither open it nor
// move it, so the caller has to have placed the cursor first.
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
// Decimals go through SOAPDecimal and not through the workstation's number format, because the
// text ends up inside a message.
QString Decimal(TDataSet* q, const char* campo) { return SOAPDecimal(Numero(q, campo)); }
QString InteiroDe(TDataSet* q, const char* campo) { return Inteiro(Numero(q, campo)); }

// A message object: its elements in the namespace of its data contract.
struct Objeto {
    // A reference, not a copy: what is added lands directly in the caller's node, which must
    // therefore outlive this helper.
    TSOAPNode& no;
    QString ns;
    // Stamps the namespace on the new child, not on the node itself. An element's own namespace
    // thus comes from whoever created it, and its children's from the Objeto wrapped around it.
    // The returned reference lets a caller wrap the child in turn with another namespace.
    TSOAPNode& Add(const QString& nome, const QString& texto = QString()) {
        TSOAPNode& c = no.Add(nome, texto);
        c.Namespace = ns;
        return c;
    }
};

// Endereco (Localidade namespace) with its Cidade (a Localidade).
void Endereco(TSOAPNode& e, const QString& bairro, const QString& cep, const QString& cidade, const QString& ibge,
              const QString& ie, const QString& logradouro, const QString& numero) {
    Objeto o{e, mc::NsLocalidade()};
    o.Add(QStringLiteral("Bairro"), bairro);
    o.Add(QStringLiteral("CEP"), cep);
    // Two namespaces meet here: the Cidade element itself belongs to the address, while its
    // children belong to the objects namespace.
    Objeto c{o.Add(QStringLiteral("Cidade")), mc::NsObjetos()};
    c.Add(QStringLiteral("Descricao"), cidade);
    // The code is sent as a number, so blanks and leading zeros go: " 0123 " becomes "123". Text
    // that is empty or not numeric becomes "0", without an error.
    c.Add(QStringLiteral("IBGE"), QString::number(ibge.trimmed().toLongLong()));
    o.Add(QStringLiteral("InscricaoEstadual"), ie);
    o.Add(QStringLiteral("Logradouro"), logradouro);
    o.Add(QStringLiteral("Numero"), numero);
}

// One row of the vehicle query, held in memory because the tractor can only be written once all
// the trailers are known. An ordem of 1 marks the tractor; any other value is taken as a trailer.
struct Veiculo {
    int ordem = 0, capacidade = 0, tipoModelo = 0, tipoCarroceria = 0, tipoRodado = 0, tipoVeiculo = 0;
    QString codModelo, descModelo, placa, rntrc, renavam, uf;
};

// Serves two shapes of the same element. With comTipo it writes code, description and type, as
// needed inside a vehicle; without it only the code is written and the last two values are
// ignored, as in the load's own ModeloVeicular.
void Modelo(TSOAPNode& m, const QString& codigo, const QString& descricao, int tipo, bool comTipo) {
    Objeto o{m, mc::NsCargaEmb()};
    o.Add(QStringLiteral("CodigoIntegracao"), codigo);
    if (!comTipo) return;
    o.Add(QStringLiteral("Descricao"), descricao);
    o.Add(QStringLiteral("TipoModeloVeicular"), mc::NomeEnum(mc::TipoModeloVeicularCarga(), tipo));
}

// Writes a tractor or a trailer. For the tractor, reboques points to the trailer list; for a
// trailer it is null, which both leaves out the Reboques element and ends the recursion after one
// level. A tractor without trailers still gets an empty Reboques element.
void EscreveVeiculo(TSOAPNode& n, const Veiculo& v, const QList<Veiculo>* reboques, int propriedade) {
    Objeto o{n, mc::NsFrota()};
    o.Add(QStringLiteral("Ativo"), SOAPBoolean(true));
    o.Add(QStringLiteral("CapacidadeKG"), QString::number(v.capacidade));
    Modelo(o.Add(QStringLiteral("ModeloVeicular")), v.codModelo, v.descModelo, v.tipoModelo, true);
    o.Add(QStringLiteral("Placa"), v.placa);
    o.Add(QStringLiteral("RNTC"), v.rntrc);
    if (reboques) {
        TSOAPNode& lista = o.Add(QStringLiteral("Reboques"));
        for (const Veiculo& r : *reboques) {
            TSOAPNode& item = lista.Add(QStringLiteral("Veiculo"));
            // The item is added to the plain node and not through an Objeto, so its namespace has
            // to be set by hand.
            item.Namespace = mc::NsFrota();
            // The trailers are given the tractor's propriedade: ownership is known for the load as
            // a whole, not for each vehicle.
            EscreveVeiculo(item, r, nullptr, propriedade);
        }
    }
    o.Add(QStringLiteral("Renavam"), v.renavam);
    o.Add(QStringLiteral("TipoCarroceria"), mc::NomeEnum(mc::TipoCarroceria(), v.tipoCarroceria));
    // Only 0 means own vehicle; any other value is sent as belonging to third parties.
    o.Add(QStringLiteral("TipoPropriedadeVeiculo"), propriedade == 0 ? QStringLiteral("Proprio") : QStringLiteral("Terceiros"));
    o.Add(QStringLiteral("TipoRodado"), mc::NomeEnum(mc::TipoRodado(), v.tipoRodado));
    o.Add(QStringLiteral("TipoVeiculo"), v.tipoVeiculo == 0 ? QStringLiteral("Tracao") : QStringLiteral("Reboque"));
    o.Add(QStringLiteral("UF"), v.uf);
}

// "Erro na geração do X. (" line break, message, ")".
template <class F>
auto Gera(const char* oQue, F f) {
    // Runs one builder and returns whatever it returns, a node or a bool. A failure is raised
    // again with the part's name in front, so "Empresa não localizada." from the sender reads
    // "Erro na geração do Remetente. (", a line break, then "Empresa não localizada.)".
    try {
        return f();
    } catch (const EAbort&) {
        // EAbort is a kind of Exception, so this handler has to come first. Otherwise a silent
        // abort would be turned into an ordinary error and shown in the log.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro na geração do ") + QString::fromUtf8(oQue) + QStringLiteral(". (\n") +
                        e.Message() + QStringLiteral(")"));
    }
}

// Used for log entries of successful calls, where the service may send no message of its own.
// Failures are logged with the message as received.
QString MensagemOuPadrao(const QString& m) { return m.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : m; }

// The message is passed apart from the result so that a caller can put in the default text. Code 7
// with the message "x" gives "7 - x".
QString Codigo(const mc::TRetorno& r, const QString& mensagem) {
    return QString::number(r.CodigoMensagem) + QStringLiteral(" - ") + mensagem;
}

} // namespace

// ------------------------------------------------------------------ messages
TSOAPNode TF_MultiCTe::GeraDestinatario() {
    // Works on the current note of Q_NotasFiscais, so the sending loop must not move that cursor
    // until the message is built.
    TDataSet* q = Q_NotasFiscais;
    TSOAPNode d(QStringLiteral("Destinatario"));
    // The element itself is a member of the load and takes the load's namespace; its children are
    // those of a person and take the persons namespace. The sender and the carrier below follow
    // the same split.
    d.Namespace = mc::NsCarga();
    Objeto o{d, mc::NsPessoas()};
    const QString tipo = Texto(q, "TIPO_DEST");
    o.Add(QStringLiteral("CPFCNPJ"), Texto(q, "CNPJ_CPF_DEST"));
    // Whoever is neither F nor J counts as foreign, and that includes an empty type. For such a
    // recipient TipoPessoa further down falls to "Juridica", since only F gives "Fisica" there.
    o.Add(QStringLiteral("ClienteExterior"),
          SOAPBoolean(!(tipo.startsWith(QLatin1Char('F')) || tipo.startsWith(QLatin1Char('J')))));
    o.Add(QStringLiteral("CodigoAtividade"), InteiroDe(q, "CODIGO_ATIVIDADE_DEST"));
    Endereco(o.Add(QStringLiteral("Endereco")), Texto(q, "BAIRRO_DEST"), Texto(q, "CEP_DEST"), Texto(q, "MUNICIPIO_DEST"),
             Texto(q, "CODIGO_MUNICIPIO_DEST"), Texto(q, "INSCRICAO_ESTADUAL_DEST"), Texto(q, "LOGRADOURO_DEST"),
             Texto(q, "NUMERO_DEST"));
    o.Add(QStringLiteral("NumeroCartaoCIOT"), Texto(q, "NUMERO_CARTAO_CIOT_DEST"));
    // The state registration goes out twice, here and within the address, from the same column.
    o.Add(QStringLiteral("RGIE"), Texto(q, "INSCRICAO_ESTADUAL_DEST"));
    o.Add(QStringLiteral("RazaoSocial"), Texto(q, "NOME_DEST"));
    o.Add(QStringLiteral("TipoPessoa"), tipo.startsWith(QLatin1Char('F')) ? QStringLiteral("Fisica") : QStringLiteral("Juridica"));
    return d;
}

// Builds the sender from Q_Remetente, which must already be open: a closed or empty query is
// reported as a company that was not found and is not opened here.
TSOAPNode TF_MultiCTe::GeraRemetente() {
    TDataSet* q = Q_Remetente;
    if (!q->Active() || q->IsEmpty()) throw Exception(QStringLiteral("Empresa não localizada."));
    TSOAPNode r(QStringLiteral("Remetente"));
    r.Namespace = mc::NsCarga();
    Objeto o{r, mc::NsPessoas()};
    o.Add(QStringLiteral("AtualizarEnderecoPessoa"), SOAPBoolean(true));
    o.Add(QStringLiteral("CPFCNPJ"), Texto(q, "CNPJ_CPF"));
    o.Add(QStringLiteral("CodigoAtividade"), InteiroDe(q, "CODIGO_ATIVIDADE"));
    Endereco(o.Add(QStringLiteral("Endereco")), Texto(q, "BAIRRO"), Texto(q, "CEP"), Texto(q, "CIDADE"),
             Texto(q, "CODIGO_MUNICIPIO_IBGE"), Texto(q, "INSCRICAO_ESTADUAL"), Texto(q, "ENDERECO"), Texto(q, "NUMERO"));
    o.Add(QStringLiteral("NomeFantasia"), Texto(q, "NOME_FANTASIA"));
    o.Add(QStringLiteral("NumeroCartaoCIOT"), InteiroDe(q, "NUMERO_CARTAO_CIOT"));
    o.Add(QStringLiteral("RGIE"), Texto(q, "INSCRICAO_ESTADUAL"));
    o.Add(QStringLiteral("RazaoSocial"), Texto(q, "RAZAO_SOCIAL"));
    // The default is the reverse of the recipient's: only a type starting with J is "Juridica",
    // and an empty one is sent as "Fisica".
    o.Add(QStringLiteral("TipoPessoa"),
          Texto(q, "TIPO_PESSOA").startsWith(QLatin1Char('J')) ? QStringLiteral("Juridica") : QStringLiteral("Fisica"));
    return r;
}

// Builds the carrier from Q_Transportadora, again expected to be open. As the carrier is
// mandatory, a load without one stops here before anything is sent.
TSOAPNode TF_MultiCTe::GeraTransportadora() {
    TDataSet* q = Q_Transportadora;
    if (!q->Active() || q->IsEmpty()) throw Exception(QStringLiteral("Transportadora não informada ou não localizada."));
    TSOAPNode t(QStringLiteral("TransportadoraEmitente"));
    t.Namespace = mc::NsCarga();
    Objeto o{t, mc::NsPessoas()};
    o.Add(QStringLiteral("CNPJ"), Texto(q, "CNPJ_CPF"));
    Endereco(o.Add(QStringLiteral("Endereco")), Texto(q, "BAIRRO"), Texto(q, "CEP"), Texto(q, "CIDADE"),
             Texto(q, "CODIGO_MUNICIPIO_IBGE"), Texto(q, "INSCRICAO_ESTADUAL"), Texto(q, "ENDERECO"), Texto(q, "NUMERO"));
    // Exactly 1 releases automatic payment; every other value sends false.
    o.Add(QStringLiteral("LiberacaoParaPagamentoAutomatico"), SOAPBoolean(Numero(q, "LIBERACAO_PAGAMENTO") == 1));
    o.Add(QStringLiteral("NomeFantasia"), Texto(q, "NOME_FANTASIA"));
    o.Add(QStringLiteral("RNTRC"), Texto(q, "RNTRC"));
    o.Add(QStringLiteral("RazaoSocial"), Texto(q, "RAZAO_SOCIAL"));
    return t;
}

// Fills both nodes and returns true only if the load has a tractor. Without one it returns false
// and leaves the nodes as they were, even when trailers were read, and the caller then omits both
// elements.
bool TF_MultiCTe::GeraVeiculo(TSOAPNode& veiculo, TSOAPNode& modelo) {
    // Closed and opened again with the load's number, so that each message carries the vehicles as
    // they are in the database now.
    Q_Veiculo->Close();
    Q_Veiculo->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    Q_Veiculo->Open();
    bool temTracao = false;
    Veiculo tracao;
    QList<Veiculo> reboques;
    for (Q_Veiculo->First(); !Q_Veiculo->Eof(); Q_Veiculo->Next()) {
        Veiculo v;
        v.ordem = int(Numero(Q_Veiculo, "ORDEM"));
        v.capacidade = int(Numero(Q_Veiculo, "CAPACIDADE_CARGA"));
        v.codModelo = Texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR");
        v.descModelo = Texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR");
        v.tipoModelo = int(Numero(Q_Veiculo, "TIPO_MODELO_VEICULAR_CARGA"));
        v.placa = Texto(Q_Veiculo, "PLACA_VEICULO");
        v.rntrc = Texto(Q_Veiculo, "RNTRC");
        v.renavam = Texto(Q_Veiculo, "RENAVAM");
        v.tipoCarroceria = int(Numero(Q_Veiculo, "TIPO_CARROCERIA"));
        v.tipoRodado = int(Numero(Q_Veiculo, "TIPO_RODADO"));
        v.tipoVeiculo = int(Numero(Q_Veiculo, "TIPO_VEICULO"));
        v.uf = Texto(Q_Veiculo, "UF_PLACA");
        // Worked example: rows with ORDEM 1, 2 and 3 and models A, B and C give a tractor sent
        // with model C and trailers with B and C. The result depends on the order of the rows: a
        // trailer read before the tractor is listed but does not change the tractor's model.
        if (v.ordem == 1) {
            tracao = v;
            temTracao = true;
        } else {
            reboques.append(v);
            // The tractor goes with the model of the last trailer read.
            if (temTracao) {
                tracao.codModelo = v.codModelo;
                tracao.descModelo = v.descModelo;
                tracao.tipoModelo = v.tipoModelo;
            }
        }
    }
    if (!temTracao) return false;
    veiculo = TSOAPNode(QStringLiteral("Veiculo"));
    veiculo.Namespace = mc::NsCarga();
    // TIPO_TRANSPORTE of the load becomes the ownership of the tractor and of its trailers.
    EscreveVeiculo(veiculo, tracao, &reboques, int(Numero(Q_Romaneio, "TIPO_TRANSPORTE")));
    modelo = TSOAPNode(QStringLiteral("ModeloVeicular"));
    modelo.Namespace = mc::NsCarga();
    // By now the tractor may hold the last trailer's model, so this element and the one inside the
    // vehicle carry the same code.
    Modelo(modelo, tracao.codModelo, QString(), 0, false);
    return true;
}

// Builds the message for the current note. With fechar true the service is asked to close the load
// after this order, so the caller passes it for the last note only. Q_Romaneio, Q_DadosAPI,
// Q_Remetente and Q_Transportadora must be open and on the right row.
TSOAPNode TF_MultiCTe::CargaIntegracao(bool fechar) {
    TDataSet* n = Q_NotasFiscais;
    // The parts are built before the message that holds them, each under its own name, so an error
    // tells which of them lacks data.
    TSOAPNode destinatario = Gera("Destinatário", [&] { return GeraDestinatario(); });
    TSOAPNode remetente = Gera("Remetente", [&] { return GeraRemetente(); });
    TSOAPNode transportadora = Gera("Transportadora", [&] { return GeraTransportadora(); });
    TSOAPNode veiculo, modelo;
    const bool temVeiculo = Gera("Veiculo", [&] { return GeraVeiculo(veiculo, modelo); });

    Q_ItensNotaFiscal->Close();
    // The products are fetched again for each note, by the id on the current row; without this the
    // message would carry the previous note's items.
    Q_ItensNotaFiscal->ParamByName(QStringLiteral("id_nota_fiscal")).SetValue(n->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    Q_ItensNotaFiscal->Open();

    TSOAPNode c(QStringLiteral("cargaIntegracao"));
    Objeto o{c, mc::NsCarga()};
    // The finished parts are added to the node directly since they already have their namespace.
    // Elements are written in alphabetical order of name, capitals before small letters, which is
    // the default member order of a data contract; this is why the parts are spread among the
    // fields. Put new elements in their alphabetical place.
    c.Add(destinatario);
    o.Add(QStringLiteral("Distancia"), Decimal(n, "TOTAL_KM"));
    o.Add(QStringLiteral("FecharCargaAutomaticamente"), SOAPBoolean(fechar));
    Objeto filial{o.Add(QStringLiteral("Filial")), mc::NsFilial()};
    filial.Add(QStringLiteral("CodigoIntegracao"), InteiroDe(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
    if (temVeiculo) c.Add(modelo);
    // The driver's name decides: without it the whole Motoristas element is left out, even if a
    // CPF is present.
    if (!Texto(n, "NOME_MOTORISTA").isEmpty()) {
        // The items are written bare: the adjustment puts them in their namespace.
        TSOAPNode& motorista = o.Add(QStringLiteral("Motoristas")).Add(QStringLiteral("Motorista"));
        Objeto m{motorista, mc::NsCargaEmb()};
        m.Add(QStringLiteral("CPF"), Texto(n, "CPF_MOTORISTA"));
    }
    o.Add(QStringLiteral("NumeroCarga"), InteiroDe(n, "SEQUENCIAL_ROMANEIO"));
    o.Add(QStringLiteral("NumeroPedidoEmbarcador"), InteiroDe(n, "SEQUENCIAL_PEDIDO"));
    o.Add(QStringLiteral("OrdemEntrega"), InteiroDe(n, "ORDEM_CARREGAMENTO"));
    o.Add(QStringLiteral("PesoBruto"), Decimal(n, "PESO_BRUTO"));
    o.Add(QStringLiteral("PesoLiquido"), Decimal(n, "PESO_LIQUIDO"));
    TSOAPNode& produtos = o.Add(QStringLiteral("Produtos"));
    // The load type is stored with each item but sent once per message, so the last item read sets
    // it. A note without items sends both values empty.
    QString codigoCarga, descricaoCarga;
    for (Q_ItensNotaFiscal->First(); !Q_ItensNotaFiscal->Eof(); Q_ItensNotaFiscal->Next()) {
        TDataSet* i = Q_ItensNotaFiscal;
        Objeto p{produtos.Add(QStringLiteral("Produto")), mc::NsPedido()};
        // No dimensions are read from the item: height, width and volume go out as zero.
        p.Add(QStringLiteral("Altura"), SOAPDecimal(0));
        p.Add(QStringLiteral("CodigoGrupoProduto"), Texto(i, "CODIGO_GRUPO"));
        p.Add(QStringLiteral("CodigoProduto"), Texto(i, "CODIGO_PRODUTO"));
        p.Add(QStringLiteral("DescricaoGrupoProduto"), Texto(i, "DESCRICAO_GRUPO"));
        p.Add(QStringLiteral("DescricaoProduto"), Texto(i, "DESCRICAO"));
        p.Add(QStringLiteral("Largura"), SOAPDecimal(0));
        p.Add(QStringLiteral("MetroCubito"), SOAPDecimal(0));
        p.Add(QStringLiteral("PesoLiquidoUnitario"), Decimal(i, "PESO_LIQUIDO"));
        p.Add(QStringLiteral("PesoUnitario"), Decimal(i, "PESO_BRUTO"));
        // The lots element is sent empty; no lot data is read here.
        p.Add(QStringLiteral("ProdutoLotes"));
        p.Add(QStringLiteral("Quantidade"), Decimal(i, "QUANTIDADE"));
        p.Add(QStringLiteral("UnidadeMedida"), Texto(i, "UNIDADE_MEDIDA"));
        p.Add(QStringLiteral("ValorUnitario"), Decimal(i, "VALOR_UNITARIO"));
        codigoCarga = InteiroDe(i, "CODIGO_TIPO_CARGA");
        descricaoCarga = Texto(i, "DESCRICAO_TIPO_CARGA");
    }
    c.Add(remetente);
    Objeto tipoCarga{o.Add(QStringLiteral("TipoCargaEmbarcador")), mc::NsCargaEmb()};
    tipoCarga.Add(QStringLiteral("CodigoIntegracao"), codigoCarga);
    tipoCarga.Add(QStringLiteral("Descricao"), descricaoCarga);
    Objeto operacao{o.Add(QStringLiteral("TipoOperacao")), mc::NsCargaEmb()};
    operacao.Add(QStringLiteral("CodigoIntegracao"), Texto(Q_Romaneio, "TIPO_OPERACAO"));
    operacao.Add(QStringLiteral("Descricao"), Texto(Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
    // Payment and payer are the same for every order: paid, with the sender as the party who takes
    // the service.
    o.Add(QStringLiteral("TipoPagamento"), QStringLiteral("Pago"));
    o.Add(QStringLiteral("TipoTomador"), QStringLiteral("Remetente"));
    c.Add(transportadora);
    if (temVeiculo) c.Add(veiculo);
    return c;
}

// ------------------------------------------------------------------- sending
void TF_MultiCTe::ValidaConfiguracaoAPI() {
    exibirLog(QStringLiteral("Iniciando Validação das configurações da API."), clBlack);
    // Opened only if it is closed. An open query is used as it is, so the settings stay those of
    // the company it was opened for. CargaIntegracao later takes the branch code from this same
    // query.
    if (!Q_DadosAPI->Active()) {
        Q_DadosAPI->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        Q_DadosAPI->Open();
    }
    // Written as "not greater than zero" so that zero and negative values are all treated as
    // missing configuration.
    if (!(Numero(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE") > 0))
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe."));
    if (!(Numero(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE") > 0))
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."));
    // The token is looked up by the id of the API just checked, so this test has to follow the
    // first one.
    if (TokenIntegracao(Numero(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE")).isEmpty())
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ") +
                        Texto(Q_DadosAPI, "NOME") + QLatin1Char('.'));
    exibirLog(QStringLiteral("Validação das configurações da API concluído."), clGreen);
}

// Checks every note before the first is sent, so that one bad note stops the whole load and not
// half of it. On success the cursor is left past the last row, and whoever comes next must call
// First again.
void TF_MultiCTe::ValidaSituacaoNotas() {
    exibirLog(QStringLiteral("Realizando validação da situação das NFe(s)."), clBlack);
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        const QString s = Texto(Q_NotasFiscais, "SITUACAO");
        // These four situations block the sending. Others that are neither A nor T pass this check
        // but are skipped by the sending loop.
        if (s == QLatin1String("P") || s == QLatin1String("V") || s == QLatin1String("I") || s == QLatin1String("D"))
            throw Exception(QStringLiteral("Existe(m) Nota(s) com a situação \"") + Texto(Q_NotasFiscais, "SITUACAO_NOTA") +
                            QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                                           "\"Autorizada\"."));
    }
    exibirLog(QStringLiteral("Validação da situação das NFe(s) concluída."), clGreen);
}

// Stores the protocols of one order: inserts the item if the load has none for this order,
// otherwise updates the row found. Sending again therefore overwrites the old protocols and adds
// no second row.
void TF_MultiCTe::GravaItem(double pedido, int protocoloPedido, int protocoloCarga) {
    // The reopened query decides between insert and update, so it must be read from the database
    // now and not reused from an earlier order.
    ReabreItem(pedido);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    if (Q_ItemMultiCTe->IsEmpty()) {
        q.SQL().SetText(QString::fromUtf8(kSqlInsereItem));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    } else {
        q.SQL().SetText(QString::fromUtf8(kSqlAtualizaItem));
        q.ParamByName(QStringLiteral("OLD_ID_ITEM_MULTICTE"))
            .SetValue(Q_ItemMultiCTe->FieldByName(QStringLiteral("ID_ITEM_MULTICTE"))->Value());
    }
    // Both statements share these three parameters; a change to either SQL text has to keep their
    // names.
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsInteger(protocoloPedido);
    q.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).SetAsInteger(protocoloCarga);
    q.ExecSQL();
}

// Does for the load what GravaItem does for an order: inserts its row or updates the protocol of
// the one already there.
void TF_MultiCTe::GravaRomaneioProtocolo(int protocoloCarga) {
    ReabreRomaneioMultiCTe();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    if (Q_RomaneioMultiCTe->IsEmpty()) {
        q.SQL().SetText(QString::fromUtf8(kSqlInsereRomaneio));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    } else {
        q.SQL().SetText(QString::fromUtf8(kSqlProtocoloRomaneio));
        q.ParamByName(QStringLiteral("OLD_ID_ROMANEIO_MULTICTE"))
            .SetValue(Q_RomaneioMultiCTe->FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE"))->Value());
    }
    q.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsInteger(protocoloCarga);
    q.ExecSQL();
}

void TF_MultiCTe::btnEnviarNFeClick(TObject*) {
    RichProgresso->Lines()->Clear();
    // The button's caption carries the mode: "Reenvia" means that notes already integrated are
    // sent again. Changing that caption elsewhere changes what this method does.
    const bool reenvio = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
    const QString envio = reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio");
    try {
        // Must come first: it opens the API settings that the messages need, and both checks run
        // before any call to the service.
        ValidaConfiguracaoAPI();
        exibirLog(QStringLiteral("Iniciando o Envio da Carga."), clBlack);
        ValidaSituacaoNotas();
        Q_NotasFiscais->First();
        // The count is a column of the query, read once from the first row; from then on the loop
        // keeps it up to date by itself.
        int restantes = Q_NotasFiscais->IsEmpty() ? 0 : int(Numero(Q_NotasFiscais, "TOTAL_NAO_INTEGRADO"));
        ReabreRomaneioMultiCTe();
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            const QString s = Texto(Q_NotasFiscais, "SITUACAO");
            if (s != QLatin1String("A") && s != QLatin1String("T")) continue;
            // Every note of the load is in the count; one already integrated is
            // not sent again (unless resending) but still moves it.
            if (Numero(Q_NotasFiscais, "INTEGRADO") != 0 && !reenvio) {
                --restantes;
                continue;
            }
            const double pedido = Numero(Q_NotasFiscais, "SEQUENCIAL_PEDIDO");
            const QString numero = InteiroDe(Q_NotasFiscais, "NUMERO_DOCUMENTO");
            const QString idNota = InteiroDe(Q_NotasFiscais, "ID_NOTA_FISCAL");
            ReabreItem(pedido);
            exibirLog(QStringLiteral("Preparando o ") + envio + QStringLiteral(" da NFe: ") + numero, clBlack);
            // Worked example: three notes, the first already integrated. The count goes from 3 to
            // 2 without a call, the second note is sent with false and leaves 1, and the third is
            // sent with true, which closes the load.
            const bool ultima = restantes == 1;
            const TSOAPNode carga = CargaIntegracao(ultima);
            const mc::TRetorno r = Chama(mc::svCargas, QStringLiteral("AdicionarCarga"), {carga});
            if (!mc::Sucesso(QStringLiteral("AdicionarCarga"), r.CodigoMensagem)) {
                // The log entry, marked 1 for failure, is written before FalhaRetorno, whose error
                // ends the loop. The success steps below have no else and count on FalhaRetorno
                // not returning.
                GravaLogIntegracao(QStringLiteral("AdicionarCarga"), idNota, 1, Codigo(r, r.Mensagem),
                                   QStringLiteral("Adicionar Cargar: Romaneio(") + Romaneio() +
                                       QStringLiteral(") Nota Fiscal (") + numero + QStringLiteral(") )"));
                FalhaRetorno(r.CodigoMensagem, r.Mensagem);
            }
            const mc::TProtocolos p = mc::LeProtocolos(r.Objeto);
            exibirLog(QStringLiteral("NFe: ") + numero + QStringLiteral(" adicionada a carga com sucesso!"), clGreen);
            exibirLog(QStringLiteral(" "), clBlack);
            GravaLogIntegracao(QStringLiteral("AdicionarCarga"), idNota, 0, Codigo(r, MensagemOuPadrao(r.Mensagem)),
                               QStringLiteral("Adicionar Cargar: Romaneio(") + Romaneio() +
                                   QStringLiteral(") Nota Fiscal (") + numero + QStringLiteral(") Protocolo Integracao (") +
                                   QString::number(p.Pedido) + QStringLiteral(")"));
            // Stored right after its own call and before the next note is sent, so a failure on a
            // later note does not lose the protocols already received.
            GravaItem(pedido, p.Pedido, p.Carga);
            // The load's own protocol is stored only with the note that closes it.
            if (ultima) GravaRomaneioProtocolo(p.Carga);
            --restantes;
        }
    } catch (const EAbort&) {
        // An abort leaves the method at once, so the refresh at the end is skipped. Any other
        // error is only logged here, and the refresh still runs.
        throw;
    } catch (const Exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro no ") + envio + QStringLiteral(" da Carga. (\n") + e.Message() + QStringLiteral(")"),
                  clRed);
    }
    // Reached after a success and after a logged failure alike, since some notes may have been
    // accepted before the error.
    AtualizaSituacaoCarga(ProtocoloCarga());
    B_LocalizaClick(nullptr);
}

// ----------------------------------------------------------------- resolving
QString TF_MultiCTe::EnviaXMLNFe(double pedido, double idNotaFiscal) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSqlNotaXML));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(idNotaFiscal);
    q.Open();
    // Read before the checks because the error message below names the note.
    const QString numero = InteiroDe(&q, "NUMERO_DOCUMENTO");
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ARQUIVO_NFE"))->IsNull())
        throw Exception(QStringLiteral("Não encontrado o Arquivo XML para a NFe: ") + numero);
    // The stored XML is turned into bytes first and then into Base64, as the service receives the
    // file as text inside the message.
    TSOAPNode arquivo(QStringLiteral("arquivo"), QString::fromLatin1(mc::TextoParaBytes(Texto(&q, "ARQUIVO_NFE")).toBase64()));
    const mc::TRetorno r = Chama(mc::svNFe, QStringLiteral("EnviarArquivoXMLNFe"), {arquivo});
    const QString token = r.Objeto.Text;
    // With this code the token in the reply is used as it is: no failure is raised, nothing is
    // logged and the token is not stored in the item. The test has to stay ahead of the general
    // success check.
    if (r.CodigoMensagem == 500) return token;
    const QString identificador =
        QStringLiteral("EnviarArquivoXMLNFe: Romaneio(") + Romaneio() + QStringLiteral(") Nota Fiscal(") + numero + QStringLiteral(")");
    if (!mc::Sucesso(QStringLiteral("EnviarArquivoXMLNFe"), r.CodigoMensagem)) {
        GravaLogIntegracao(QStringLiteral("EnviarArquivoXMLNFe"), Inteiro(idNotaFiscal), 1, Codigo(r, r.Mensagem), identificador);
        FalhaRetorno(r.CodigoMensagem, r.Mensagem);
    }
    GravaLogIntegracao(QStringLiteral("EnviarArquivoXMLNFe"), Inteiro(idNotaFiscal), 0, Codigo(r, r.Mensagem), identificador);
    exibirLog(QStringLiteral("Envio do XML da NFe: ") + numero + QStringLiteral(" realizado com sucesso!"), clGreen);
    ReabreItem(pedido);
    // Without an item row the token is not stored, but it is still returned, and the caller needs
    // only the returned value to go on.
    if (!Q_ItemMultiCTe->IsEmpty()) {
        TQuery u;
        u.SetDatabaseName(QStringLiteral("Data_Base"));
        u.SQL().SetText(QString::fromUtf8(kSqlTokenItem));
        u.ParamByName(QStringLiteral("TOKEN_NF")).SetAsString(token);
        u.ParamByName(QStringLiteral("OLD_ID_ITEM_MULTICTE"))
            .SetValue(Q_ItemMultiCTe->FieldByName(QStringLiteral("ID_ITEM_MULTICTE"))->Value());
        u.ExecSQL();
    }
    return token;
}

// Ties the uploaded XML to its order: the two protocols come from the earlier sending, the token
// from EnviaXMLNFe. That order of calls is fixed, as no token exists before the upload.
void TF_MultiCTe::IntegraNotasFiscais(int protocoloCarga, int protocoloPedido, const QString& token, double pedido) {
    TSOAPNode protocolo(QStringLiteral("protocolo"));
    Objeto p{protocolo, mc::NsCarga()};
    p.Add(QStringLiteral("protocoloIntegracaoCarga"), QString::number(protocoloCarga));
    p.Add(QStringLiteral("protocoloIntegracaoPedido"), QString::number(protocoloPedido));
    // The service takes a list, but each call sends just one token, so a failure concerns a single
    // order.
    TSOAPNode tokens(QStringLiteral("TokensXMLNotasFiscais"));
    Objeto t{tokens.Add(QStringLiteral("TokenNF")), mc::NsNFe()};
    // The item was added to a plain node, so its own namespace is set here; the Objeto takes care
    // of its children only.
    t.no.Namespace = mc::NsNFe();
    t.Add(QStringLiteral("TipoNotaFiscalIntegrada"), QStringLiteral("Faturamento"));
    t.Add(QStringLiteral("Token"), token);
    const mc::TRetorno r = Chama(mc::svNFe, QStringLiteral("IntegrarNotasFiscais"), {protocolo, tokens});
    const QString identificador = QStringLiteral("IntegrarNotasFiscais: Romaneio(") + Romaneio() + QStringLiteral(") Pedido(") +
                                  Inteiro(pedido) + QStringLiteral(") Protocolo Integracao (") +
                                  QString::number(protocoloPedido) + QStringLiteral(")");
    if (!mc::Sucesso(QStringLiteral("IntegrarNotasFiscais"), r.CodigoMensagem)) {
        // A failure stays pending until a later call of the same order succeeds.
        GravaLogIntegracao(QStringLiteral("IntegrarNotasFiscais"), Inteiro(pedido), 1, Codigo(r, r.Mensagem), identificador);
        FalhaRetorno(r.CodigoMensagem, r.Mensagem);
    }
    GravaLogIntegracao(QStringLiteral("IntegrarNotasFiscais"), Inteiro(pedido), 0, Codigo(r, MensagemOuPadrao(r.Mensagem)),
                       identificador);
    exibirLog(QStringLiteral("Token NFe integrado com sucesso!"), clGreen);
    ReabreItem(pedido);
    // The item is marked as integrated only after the service has accepted the token.
    if (!Q_ItemMultiCTe->IsEmpty()) {
        TQuery u;
        u.SetDatabaseName(QStringLiteral("Data_Base"));
        u.SQL().SetText(QString::fromUtf8(kSqlIntegradoItem));
        u.ParamByName(QStringLiteral("OLD_ID_ITEM_MULTICTE"))
            .SetValue(Q_ItemMultiCTe->FieldByName(QStringLiteral("ID_ITEM_MULTICTE"))->Value());
        u.ExecSQL();
    }
}

namespace {

// The date part of a date and time in the workstation's format.
TDateTime SoData(const QString& texto) {
    // The text is read with the workstation's date settings, so the same text can be valid on one
    // machine and raise an error on another.
    const TDateTime d = StrToDateTime(texto.trimmed());
    // A TDateTime counts days, with the time as the fraction, so cutting off the fraction leaves
    // midnight of that day: 45000.75 becomes 45000.
    return double(static_cast<long long>(d));
}

// A fetch ends with the screen's refresh, failure or not. The refresh runs
// outside any destructor so that its own failure reaches the caller; after a
// failed fetch the fetch's failure is the one passed on and the refresh's is
// shown in the log.
void ComAtualizacaoAoFim(TF_MultiCTe& f, const std::function<void()>& busca) {
    try {
        busca();
    } catch (...) {
        try {
            f.B_LocalizaClick(nullptr);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            f.exibirLog(e.Message(), clRed);
        }
        // The inner handlers have ended by now, so this passes on the fetch's original exception,
        // with its type kept. The caller can still tell an EAbort from an error.
        throw;
    }
    f.B_LocalizaClick(nullptr);
}

} // namespace

// Fetches the load's CT-es and stores each one in the item of its order. The whole body runs
// inside ComAtualizacaoAoFim, so the screen is refreshed even when the call fails, and the failure
// still reaches btnResolveNFeClick.
void TF_MultiCTe::BuscaCTesPorCarga() {
    ComAtualizacaoAoFim(*this, [this] {
        exibirLog(QStringLiteral("Iniciando Busca de CTEs por Carga."), clBlack);
        exibirLog(QStringLiteral(" "), clBlack);
        const double protocolo = Numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO");
        TSOAPNode carga(QStringLiteral("protocoloIntegracaoCarga"), Inteiro(protocolo));
        TSOAPNode tipo(QStringLiteral("tipoDocumentoRetorno"), QStringLiteral("Todos"));
        TSOAPNode inicio(QStringLiteral("inicio"), QStringLiteral("0"));
        // One page is requested, starting at 0, with the number of note rows as its limit: five
        // notes ask for at most five documents.
        TSOAPNode limite(QStringLiteral("limite"), QString::number(Q_NotasFiscais->RecordCount()));
        const mc::TRetorno r = Chama(mc::svCTe, QStringLiteral("BuscarCTesPorCarga"), {carga, tipo, inicio, limite});
        const QString identificador = QStringLiteral("BuscarCTesPorCarga: Romaneio(") + Romaneio() +
                                      QStringLiteral(") Protocolo Integracao (") + Inteiro(protocolo) + QStringLiteral(")");
        if (!mc::Sucesso(QStringLiteral("BuscarCTesPorCarga"), r.CodigoMensagem)) {
            GravaLogIntegracao(QStringLiteral("BuscarCTesPorCarga"), Romaneio(), 1, Codigo(r, r.Mensagem), identificador);
            FalhaRetorno(r.CodigoMensagem, r.Mensagem);
        }
        // Emptied before the success entry is written; the failure path above logs without
        // emptying it here.
        FXMLResponse.clear();
        GravaLogIntegracao(QStringLiteral("BuscarCTesPorCarga"), Romaneio(), 0, Codigo(r, MensagemOuPadrao(r.Mensagem)), identificador);
        exibirLog(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), clGreen);
        exibirLog(QStringLiteral(" "), clBlack);
        for (const mc::TDocumento& d : mc::LePagina(r.Objeto, true)) {
            // The order's protocol is what links a document to an item. Without one there is
            // nothing to match, and first() below must not be called on an empty list.
            if (d.ProtocolosDePedidos.isEmpty()) continue;
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QString::fromUtf8(kSqlCTeItem));
            u.ParamByName(QStringLiteral("CTE_NUMERO")).SetAsInteger(d.Numero);
            u.ParamByName(QStringLiteral("CTE_SERIE")).SetAsInteger(d.Serie);
            u.ParamByName(QStringLiteral("CTE_CHAVE_ACESSO")).SetAsString(d.Chave);
            // An unreadable date raises an error in the middle of the loop: documents stored
            // before it remain, and those after it are not handled.
            u.ParamByName(QStringLiteral("CTE_DATA_EMISSAO")).SetAsDateTime(SoData(d.DataEmissao));
            u.ParamByName(QStringLiteral("CTE_SITUACAO")).SetAsString(mc::LetraCTe(d.Situacao));
            u.ParamByName(QStringLiteral("CTE_XML")).SetAsMemo(d.XML);
            // The PDF arrives as Base64 text and is stored as its decoded bytes, which
            // GravaPDFDocumento later writes to disk unchanged.
            u.ParamByName(QStringLiteral("CTE_PDF")).SetAsBlob(QByteArray::fromBase64(d.PDF.toLatin1()));
            // Only the first protocol in the list is used, even if the document names several
            // orders.
            u.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsInteger(d.ProtocolosDePedidos.first());
            u.ExecSQL();
        }
    });
}

// Works like the CT-e fetch, but the documents belong to the load and not to an order. Only the
// PDF is requested, so no XML is stored.
void TF_MultiCTe::BuscaMDFesPorCarga() {
    ComAtualizacaoAoFim(*this, [this] {
        exibirLog(QStringLiteral("Iniciando Busca de MDFes por Carga."), clBlack);
        exibirLog(QStringLiteral(" "), clBlack);
        const double protocolo = Numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO");
        TSOAPNode carga(QStringLiteral("protocoloIntegracaoCarga"), Inteiro(protocolo));
        TSOAPNode tipo(QStringLiteral("tipoDocumentoRetorno"), QStringLiteral("PDF"));
        TSOAPNode inicio(QStringLiteral("inicio"), QStringLiteral("0"));
        TSOAPNode limite(QStringLiteral("limite"), QString::number(Q_NotasFiscais->RecordCount()));
        const mc::TRetorno r = Chama(mc::svMDFe, QStringLiteral("BuscarMDFesPorCarga"), {carga, tipo, inicio, limite});
        const QString identificador = QStringLiteral("BuscarMDFesPorCarga: Romaneio(") + Romaneio() +
                                      QStringLiteral(") Protocolo Integracao (") + Inteiro(protocolo) + QStringLiteral(")");
        if (!mc::Sucesso(QStringLiteral("BuscarMDFesPorCarga"), r.CodigoMensagem)) {
            GravaLogIntegracao(QStringLiteral("BuscarMDFesPorCarga"), Romaneio(), 1, Codigo(r, r.Mensagem), identificador);
            FalhaRetorno(r.CodigoMensagem, r.Mensagem);
        }
        FXMLResponse.clear();
        GravaLogIntegracao(QStringLiteral("BuscarMDFesPorCarga"), Romaneio(), 0, Codigo(r, MensagemOuPadrao(r.Mensagem)), identificador);
        exibirLog(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), clGreen);
        exibirLog(QStringLiteral(" "), clBlack);
        for (const mc::TDocumento& d : mc::LePagina(r.Objeto, false)) {
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QString::fromUtf8(kSqlMDFeRomaneio));
            u.ParamByName(QStringLiteral("MDFE_NUMERO")).SetAsInteger(d.Numero);
            u.ParamByName(QStringLiteral("MDFE_SERIE")).SetAsInteger(d.Serie);
            u.ParamByName(QStringLiteral("MDFE_CHAVE_ACESSO")).SetAsString(d.Chave);
            u.ParamByName(QStringLiteral("MDFE_DATA_EMISSAO")).SetAsDateTime(SoData(d.DataEmissao));
            u.ParamByName(QStringLiteral("MDFE_SITUACAO")).SetAsString(mc::LetraMDFe(d.Situacao));
            u.ParamByName(QStringLiteral("MDFE_PDF")).SetAsBlob(QByteArray::fromBase64(d.PDF.toLatin1()));
            // The load's protocol is the key here. It stays a double, as it was read, while the
            // order protocols of the CT-es are integers.
            u.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsFloat(protocolo);
            u.ExecSQL();
        }
    });
}

void TF_MultiCTe::btnResolveNFeClick(TObject*) {
    if (!btnResolveNFe->Enabled()) return;
    // Situation E is the one ConsultaCancelamentoCarga stores while a cancellation is neither
    // completed nor rejected. In that state the button only asks for the outcome and sends no
    // notes. It is read up front, before any refresh can change the row.
    const bool emCancelamento = Texto(Q_Romaneio, "SITUACAO_CANCELAMENTO") == QLatin1String("E");
    try {
        if (emCancelamento) {
            ConsultaCancelamentoCarga(Numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO"));
        } else {
            ReabreNotas();
            struct Nota {
                double pedido, id;
                int carga, protocolo;
            };
            // The notes are copied first, so the calls below do not depend on the query's cursor
            // or on what they reopen along the way.
            QList<Nota> notas;
            for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
                const QString s = Texto(Q_NotasFiscais, "SITUACAO");
                // Authorised notes that are not yet integrated are taken, by the same A and T
                // situations as in the sending; on a later click the integrated ones are left
                // alone.
                if ((s == QLatin1String("A") || s == QLatin1String("T")) && Numero(Q_NotasFiscais, "INTEGRADO") == 0)
                    notas.append({Numero(Q_NotasFiscais, "SEQUENCIAL_PEDIDO"), Numero(Q_NotasFiscais, "ID_NOTA_FISCAL"),
                                  int(Numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO_CARGA")),
                                  int(Numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO"))});
            }
            // Upload and integration go note by note. The first failure ends the loop and also
            // skips both fetches.
            for (const Nota& n : notas) {
                const QString token = EnviaXMLNFe(n.pedido, n.id);
                IntegraNotasFiscais(n.carga, n.protocolo, token, n.pedido);
            }
            // The CT-e fetch comes first, and if it fails the MDF-e fetch is not tried. Each of
            // them refreshes the screen by itself.
            BuscaCTesPorCarga();
            BuscaMDFesPorCarga();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro ao resolver a Carga. (\n") + e.Message() + QStringLiteral("\n)"), clRed);
    }
    // Runs after a logged failure too, so CT-es stored before the error are still handled; only an
    // abort skips it.
    EntraCTesNotaEntrada();
    AtualizaSituacaoCarga(ProtocoloCarga());
    B_LocalizaClick(nullptr);
}

// ----------------------------------------------------------------- documents
QString TF_MultiCTe::GravaPDFDocumento(double id, int tipo) {
    // Both libraries are checked before the database is read, and an installation is tried if
    // either is missing. Whatever goes wrong in it, the user sees one message that tells whom to
    // contact.
    if (!DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !DLLDisponivel(QStringLiteral("pdfkit.dll"))) {
        try {
            InstalaPDFSplitMerge(false);
        } catch (const Exception&) {
            throw Exception(QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, "
                                           "contacte o Setor de T.I. "));
        }
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The id means different things by type: for 0 it is the item's id, for anything else the id
    // of the load's MDF-e row.
    q.SQL().SetText(QString::fromUtf8(tipo == 0 ? kSqlPDFCTe : kSqlPDFMDFe));
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
    q.Open();
    // An empty name means there is no document. It is not an error, and the caller simply leaves
    // it out of the list.
    if (q.IsEmpty()) return QString();
    try {
        QString pasta;
        PastaTemporaria(pasta);
        // The folder and the name are joined without a separator, so PastaTemporaria has to supply
        // it. Two documents with the same NOME would share one file, the later replacing the
        // earlier.
        const QString nome = pasta + Texto(&q, "NOME").trimmed() + QStringLiteral(".PDF");
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(f.errorString());
        const QByteArray pdf = q.FieldByName(QStringLiteral("PDF"))->AsBytes();
        // A short write, such as on a full disk, also counts as a failure; otherwise a truncated
        // PDF would go on to be merged.
        if (f.write(pdf) != pdf.size()) throw Exception(f.errorString());
        // Closed before the name is returned, so the content is fully written when the merge opens
        // the file.
        f.close();
        return nome;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Falha ao gravar o arquivo PDF. ") + e.Message());
    }
}

// Prints for acao 0 and opens for any other value; tipo 0 takes the CT-es of the selected notes,
// any other value the load's MDF-e. Errors are shown in the log and do not reach the button.
void TF_MultiCTe::ExibeDocumentos(int acao, int tipo) {
    try {
        QStringList arquivos;
        if (tipo == 0) {
            if (QuantidadeSelecionada() == 0)
                throw Exception(QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao "
                                               "menos um CTe"));
            for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
                // A selected note that has no CT-e yet is passed over. If every selected note is
                // like that, the list stays empty and the error below is raised.
                if (Numero(Q_NotasFiscais, "SEL") != 1 || !(Numero(Q_NotasFiscais, "CTE_NUMERO") > 0)) continue;
                const QString a = GravaPDFDocumento(Numero(Q_NotasFiscais, "ID_ITEM_MULTICTE"), 0);
                if (!a.isEmpty()) arquivos << a;
            }
        } else {
            const QString a = GravaPDFDocumento(Numero(Q_Romaneio, "ID_ROMANEIO_MULTICTE"), 1);
            if (!a.isEmpty()) arquivos << a;
        }
        if (arquivos.isEmpty()) throw Exception(QStringLiteral("Nenhum arquivo pdf foi gerado."));
        // Everything goes through the merge, even a single file, so the user gets one document to
        // print or view.
        const QString junto = JuntaPDFs(arquivos, QStringLiteral("Merge.pdf"));
        if (junto.isEmpty()) throw Exception(QStringLiteral("Nenhum arquivo pdf foi gerado."));
        if (acao == 0) ImprimeArquivo(junto);
        else AbreArquivo(junto);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const char* texto = tipo == 0 ? (acao == 1 ? "Erro ao Visualizar CTe. (" : "Erro ao Imprimir CTe. (")
                                      : (acao == 1 ? "Erro ao Visualizar MDFe. (" : "Erro ao Imprimir MDFe. (");
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QString::fromUtf8(texto) + QStringLiteral("\n") + e.Message() + QStringLiteral("\n)"), clRed);
    }
}

void TF_MultiCTe::btnVisualizaCTeClick(TObject*) {
    // The first argument is the action, 1 to view and 0 to print; the second is the document, 0
    // for CT-e and 1 for MDF-e. The Enabled test also covers calls that do not come from a click.
    if (btnVisualizaCTe->Enabled()) ExibeDocumentos(1, 0);
}
void TF_MultiCTe::btnImprimeCTeClick(TObject*) {
    if (btnImprimeCTe->Enabled()) ExibeDocumentos(0, 0);
}
void TF_MultiCTe::btnVisualizaMDFeClick(TObject*) {
    if (btnVisualizaMDFe->Enabled()) ExibeDocumentos(1, 1);
}
void TF_MultiCTe::btnImprimeMDFeClick(TObject*) {
    if (btnImprimeMDFe->Enabled()) ExibeDocumentos(0, 1);
}

// -------------------------------------------------------------- cancelling
void TF_MultiCTe::btnCancelaNFeClick(TObject*) {
    if (!btnCancelaNFe->Enabled()) return;
    // Kept from before the dialog, so the request and the later status update refer to the same
    // load whatever the refresh does to the query.
    const double protocolo = Numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO");
    // The form is owned by the smart pointer and released through TFormFree, even if the dialog
    // raises an error.
    std::unique_ptr<TF_MultiCTeMotivoCancelamento, TFormFree> dialogo(CreateForm<TF_MultiCTeMotivoCancelamento>(this));
    // Any answer other than OK sends nothing, but the status update and the refresh below still
    // take place.
    if (dialogo->ShowModal() == mrOk) {
        try {
            SolicitaCancelamentoCarga(protocolo, dialogo->Motivo(), UsuarioAtual());
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            exibirLog(QStringLiteral(" "), clBlack);
            exibirLog(QStringLiteral("Erro no cancelamento da Carga. (\n") + e.Message() + QStringLiteral("\n)"), clRed);
        }
    }
    // The dialog is released before the refresh, once its reason text has been used.
    dialogo.reset();
    AtualizaSituacaoCarga(protocolo);
    B_LocalizaClick(nullptr);
}

// Asks the service to cancel the load, records the request and then queries its outcome at once.
// An error in any step goes to the caller, which logs it.
void TF_MultiCTe::SolicitaCancelamentoCarga(double protocolo, const QString& motivo, const QString& usuario) {
    exibirLog(QStringLiteral("Iniciando o Cancelamento da Carga."), clBlack);
    const QList<TSOAPNode> partes = {TSOAPNode(QStringLiteral("protocoloIntegracaoCarga"), Inteiro(protocolo)),
                                     TSOAPNode(QStringLiteral("motivoDoCancelamento"), motivo),
                                     TSOAPNode(QStringLiteral("usuarioERPSolicitouCancelamento"), usuario)};
    const mc::TRetorno r = Chama(mc::svCargas, QStringLiteral("SolicitarCancelamentoDaCarga"), partes);
    const QString identificador = QStringLiteral("SolicitarCancelamentoDaCarga: Romaneio(") + Romaneio() +
                                  QStringLiteral(") Protocolo Integracao (") + Inteiro(protocolo) + QStringLiteral(")");
    if (!mc::Sucesso(QStringLiteral("SolicitarCancelamentoDaCarga"), r.CodigoMensagem)) {
        // A refused request stays pending until one is accepted.
        GravaLogIntegracao(QStringLiteral("SolicitarCancelamentoDaCarga"), Romaneio(), 1, Codigo(r, r.Mensagem), identificador);
        FalhaRetorno(r.CodigoMensagem, r.Mensagem);
    }
    GravaLogIntegracao(QStringLiteral("SolicitarCancelamentoDaCarga"), Romaneio(), 0,
                       Codigo(r, MensagemOuPadrao(r.Mensagem)), identificador);
    exibirLog(QStringLiteral("Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    ReabreRomaneioMultiCTe();
    // The request is recorded before the query below, so it is kept even if that query fails;
    // pressing the resolve button can later ask again while the load is in situation E. Without a
    // row for the load nothing is recorded here.
    if (!Q_RomaneioMultiCTe->IsEmpty()) {
        TQuery u;
        u.SetDatabaseName(QStringLiteral("Data_Base"));
        u.SQL().SetText(QString::fromUtf8(kSqlCancelamentoSolicitado));
        u.ParamByName(QStringLiteral("OLD_ID_ROMANEIO_MULTICTE"))
            .SetValue(Q_RomaneioMultiCTe->FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE"))->Value());
        u.ExecSQL();
    }
    ConsultaCancelamentoCarga(protocolo);
}

// Asks how the cancellation stands and stores the answer. It is called straight after a request
// and again from the resolve button for as long as the stored situation is E.
void TF_MultiCTe::ConsultaCancelamentoCarga(double protocolo) {
    exibirLog(QStringLiteral("Iniciando a Consulta do Cancelamento da Carga."), clBlack);
    const mc::TRetorno r = Chama(mc::svCargas, QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                 {TSOAPNode(QStringLiteral("protocoloIntegracaoCarga"), Inteiro(protocolo))});
    const QString identificador = QStringLiteral("ConsultarDetalhesCancelamentoDaCarga: Romaneio(") + Romaneio() +
                                  QStringLiteral(") Protocolo Integracao (") + Inteiro(protocolo) + QStringLiteral(")");
    if (!mc::Sucesso(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), r.CodigoMensagem)) {
        GravaLogIntegracao(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), Romaneio(), 1, Codigo(r, r.Mensagem),
                           identificador);
        FalhaRetorno(r.CodigoMensagem, r.Mensagem);
    }
    GravaLogIntegracao(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), Romaneio(), 0,
                       Codigo(r, MensagemOuPadrao(r.Mensagem)), identificador);
    exibirLog(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const mc::TCancelamento c = mc::LeCancelamento(r.Objeto);
    // Read before anything is stored: a date the workstation cannot read stores nothing.
    const TDateTime data = StrToDateTime(c.DataCancelamento.trimmed());
    // "Cancelada" is stored as C and "CancelamentoRejeitado" as R; any other text, even an empty
    // one, is stored as E and so can be queried again. The rejection reason is filled only for R,
    // so a later answer replaces an old reason with empty text.
    QString situacao, rejeicao;
    if (c.SituacaoCancelamento == QLatin1String("Cancelada")) situacao = QStringLiteral("C");
    else if (c.SituacaoCancelamento == QLatin1String("CancelamentoRejeitado")) {
        situacao = QStringLiteral("R");
        rejeicao = c.MotivoRejeicaoCancelamento;
    } else situacao = QStringLiteral("E");
    ReabreRomaneioMultiCTe();
    // Without a row for the load the answer is left in the log only.
    if (Q_RomaneioMultiCTe->IsEmpty()) return;
    TQuery u;
    u.SetDatabaseName(QStringLiteral("Data_Base"));
    u.SQL().SetText(QString::fromUtf8(kSqlCancelamentoConsultado));
    u.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsDateTime(data);
    u.ParamByName(QStringLiteral("USUARIO_CANCELAMENTO")).SetAsString(c.UsuarioERP);
    u.ParamByName(QStringLiteral("MOTIVO_CANCELAMENTO")).SetAsString(c.MotivoCancelamento);
    u.ParamByName(QStringLiteral("SITUACAO_CANCELAMENTO")).SetAsString(situacao);
    u.ParamByName(QStringLiteral("MOTIVO_REJEICAO_CANCELAMENTO")).SetAsString(rejeicao);
    u.ParamByName(QStringLiteral("OLD_ID_ROMANEIO_MULTICTE"))
        .SetValue(Q_RomaneioMultiCTe->FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE"))->Value());
    u.ExecSQL();
}

} // namespace kaldo
