/*
 * Builds a read-only detail form entirely in its constructor. Four buttons of the base form are
 * hidden, then a table of caption, column and width drives a loop that makes one label and one
 * data-bound text for each entry. The texts read the current row of the data source handed in by
 * the caller, so no value is loaded here. The form keeps just the pointer, so that data source has
 * to outlive it.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner,
                                                                                                   TDataSource* fonte)
    : TF_Consult_Form5(owner), DS_TituloReceberGerado(fonte) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    SetCaption(QStringLiteral("Detalhes Título Receber"));
    for (TSpeedButton* b : {b_detalhe, b_grafico, b_imprime, B_Localiza}) b->SetVisible(false);
    static const struct {
        const char* rotulo;
        const char* campo;
        bool largo;
    } linhas[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER", false}, {"Local", "DESC_EMPRESA_LOCAL", true},
        {"Empresa", "DESC_EMPRESA", true},             {"Espécie", "DESC_ESPECIE", true},
        {"Número", "NUMERO_TITULO", false},            {"Cliente", "DESC_CLIENTE", true},
        {"Emitente", "DESC_EMITENTE", true},           {"Agente", "DESC_AGENTE", true},
        {"Empenho", "DESC_EMPENHO", true},             {"Espécie Cobrança", "DESC_ESPECIE_COBRANCA", true},
        {"Banco", "DESC_BANCO", true},                 {"Objeto Custo", "DESC_OBJETO_CUSTO", true},
        {"Conta Corrente", "DESC_CONTA_CORRENTE", true}, {"Emissão", "DATA_EMISSAO", false},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", false}, {"Vencimento", "DATA_VENCIMENTO", false},
        {"Moeda", "DESC_MOEDA", true},                 {"Valor", "VALOR", false},
        {"Multa", "MULTA", false},                     {"Mora Diária", "MORA_DIARIA", false},
        {"Desconto", "DESCONTO", false},               {"Abatimento", "ABATIMENTO", false},
        {"Valor Atualizado", "VALOR_ATUALIZADO", false}, {"Nº Título Banco", "NUMERO_TITULO_BANCO", false},
        {"Observação", "DESC_OBSERVACAO", true},
    };
    // Entry i sits at topo + i * passo, so the third one (i = 2) is at 48 + 40 = 88.
    const int topo = 48, passo = 20;
    int i = 0;
    for (const auto& l : linhas) {
        const int top = topo + i * passo;
        TLabel* r = Make<TLabel>(this, this, QStringLiteral("lbl%1").arg(i), {12, top, 130, 15});
        r->SetCaption(QString::fromUtf8(l.rotulo));
        // The campo name is resolved against the caller's dataset; a wide entry gets 420 pixels, a
        // narrow one 160.
        TDBText* v = Make<TDBText>(this, this, QStringLiteral("dbt%1").arg(i), {150, top, l.largo ? 420 : 160, 15});
        v->SetDataSource(DS_TituloReceberGerado);
        v->SetDataField(QString::fromLatin1(l.campo));
        Rotulos.push_back(r);
        Valores.push_back(v);
        ++i;
    }
    SetClientWidth(590);
    // After the loop i is the number of entries: 25 give 48 + 500 + 12 = 560, so a new table entry
    // enlarges the form by itself.
    SetClientHeight(topo + i * passo + 12);
}

} // namespace kaldo
