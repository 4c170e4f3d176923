#include "library/KitDevolucao.h"

#include "platform/db/db.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The order's items as the return carries them: the whole quantity returned.
constexpr const char* kItens = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, COALESCE(I.DESCONTO, 0) DESCONTO,
       I.TIPO_UNIDADE_MEDIDA, CAST(NULL AS numeric) QUANTIDADE_CAIXAS, I.VALOR_UNITARIO,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END UNIDADE_MEDIDA_FATURAMENTO,
       I.QUANTIDADE QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO VALOR_UNITARIO_FATURAMENTO,
       I.VALOR_UNITARIO VALOR_UNITARIO_TABELA
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// The open titles of an order, as the instructions screen lists them; the
// screen appends conditions on T, so the text ends in its WHERE.
constexpr const char* kTitulosInstrucao = R"(SELECT T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero",
       T.CODIGO_EMPRESA "Codigo Empresa", E.CODIGO_ESPECIE "Especie",
       substr(KALDO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) "Favorecido",
       T.DATA_VENCIMENTO "Vencimento", T.VALOR "Valor", T.CODIGO_CLIENTE "Codigo Cliente", T.DATA_EMISSAO "Data Emissão",
       T.ORIGEM "Origem", T.CODIGO_BANCO "Codigo Banco", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO "Borderô",
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO, T.SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.TITULO_RECEBER T
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE T.DATA_BAIXA IS NULL
   AND T.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)
)";

// What the settlement screen lists in return mode: the open titles of the
// company (0 any) and local company (0 any); the screen appends the client
// and month conditions.
constexpr const char* kTitulosLiquidacao = R"(SELECT V.SEQUENCIAL_TITULO_RECEBER, V.CODIGO_EMPRESA, V.CODIGO_EMPRESA_LOCAL, V.NUMERO_TITULO,
       V.CODIGO_ESPECIE, V.DESCRICAO, V.DATA_VENCIMENTO, V.VALOR, V.VALOR_RECEBIDO, V.VALOR_ABERTO,
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) VALOR_ATUALIZADO,
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) VALOR_MULTA,
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) VALOR_MORA,
       V.DIAS_ATRASO, V.DATA_DESCONTO, V.DESCONTO, V.ABATIMENTO, V.CODIGO_CLIENTE, V.CODIGO_REPRESENTANTE,
       V.ID_ESPECIE_COBRANCA
  FROM KALDO_FIN.V_TITULO_RECEBER_ABERTO V
 WHERE V.CODIGO_EMPRESA = CASE WHEN CAST(:EMPRESA AS numeric) = 0 THEN V.CODIGO_EMPRESA ELSE CAST(:EMPRESA AS numeric) END
   AND V.CODIGO_EMPRESA_LOCAL = CASE WHEN CAST(:LOCAL AS numeric) = 0 THEN V.CODIGO_EMPRESA_LOCAL ELSE CAST(:LOCAL AS numeric) END
   AND KALDO.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1
)";

} // namespace

TDevolucaoHospedeiro::TDevolucaoHospedeiro(TComponent* owner, double sequencialNotaSaida, int tipo, int abrangencia,
                                           bool quebraPeso)
    : TComponent(owner), tipo_(tipo), abrangencia_(abrangencia), quebraPeso_(quebraPeso), nota_(sequencialNotaSaida) {
    SetName(QStringLiteral("F_DevolucaoMercadoria"));
    auto n = std::make_unique<TQuery>();
    n->SetDatabaseName(QStringLiteral("Data_Base"));
    n->SQL().SetText(QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO\n"
                                    "  FROM KALDO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = CAST(:NOTA AS numeric)"));
    n->ParamByName(QStringLiteral("NOTA")).SetAsFloat(sequencialNotaSaida);
    n->Open();
    if (n->IsEmpty()) throw Exception(QStringLiteral("Nota %1 não encontrada").arg(sequencialNotaSaida, 0, 'f', 0));
    empresa_ = n->Fields()[0]->AsFloat();
    pedido_ = n->Fields()[1]->AsFloat();
    cliente_ = n->Fields()[2]->AsFloat();
    transportadora_ = n->Fields()[3]->AsFloat();
    placa_ = n->Fields()[4]->AsString();

    itens_ = new TQuery(this);
    itens_->SetName(QStringLiteral("Q_WorkItemPedido"));
    itens_->SetDatabaseName(QStringLiteral("Data_Base"));
    itens_->SQL().SetText(QString::fromUtf8(kItens));
    itens_->SetCachedUpdates(true);
    itens_->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido_);
    itens_->Open();
    for (itens_->First(); !itens_->Eof(); itens_->Next()) {
        totalDesconto_ += itens_->FieldByName(QStringLiteral("DESCONTO"))->AsFloat();
        totalGeral_ += itens_->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() *
                       itens_->FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat();
    }
    itens_->First();

    parametros_ = new TQuery(this);
    parametros_->SetName(QStringLiteral("Q_Parametros_Devolucao"));
    parametros_->SetDatabaseName(QStringLiteral("Data_Base"));
    parametros_->SQL().SetText(QStringLiteral("SELECT P.* FROM KALDO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"));
    parametros_->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa_);
    parametros_->Open();
}

TDataSet* TDevolucaoHospedeiro::ParametrosDevolucao() { return parametros_; }

TDataSet* TDevolucaoHospedeiro::Q_WorkItemPedido() { return itens_; }

void TDevolucaoHospedeiro::RemoveItemDevolucao() {
    if (itens_->Active() && !itens_->IsEmpty()) itens_->Delete();
}

QString TDevolucaoHospedeiro::SqlTitulosAbertosInstrucao() const { return QString::fromUtf8(kTitulosInstrucao); }

QString TDevolucaoHospedeiro::SqlTitulosAbertosLiquidacao() const { return QString::fromUtf8(kTitulosLiquidacao); }

} // namespace kaldo
