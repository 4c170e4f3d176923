#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;
TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Documentos_Novo* F_Nota_Entrada_Detalhe_Documentos_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Frete_Novo"));
    SetCaption(QString::fromUtf8("Rateio de Frete"));
    CriaControles();
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo"));
    SetCaption(QString::fromUtf8("Ordem de Compra"));
}

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"));
    SetCaption(QString::fromUtf8("Outros Impostos"));
}

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    SetCaption(QString::fromUtf8("Divergências"));
}

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    SetCaption(QString::fromUtf8("Distribuição Financeira"));
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
    SetCaption(QString::fromUtf8("Histórico do Bem"));
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo"));
    SetCaption(QString::fromUtf8("Tributação"));
}

TF_Nota_Entrada_Detalhe_Documentos_Novo::TF_Nota_Entrada_Detalhe_Documentos_Novo(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Documentos_Novo"));
    SetCaption(QString::fromUtf8("Documentos"));
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Anexos_Novo"));
    SetCaption(QString::fromUtf8("Anexos"));
}

} // namespace kaldo
