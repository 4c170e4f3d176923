/*
 * Loads one outgoing note with its order's items and serves it as a return in progress to the
 * return dialogs, through the global F_DevolucaoMercadoria. The component does its reading once,
 * in its constructor, and afterwards answers from fields and two datasets it keeps open. The form
 * owns that component, lets the user edit its items in a grid, and copies the other choices into
 * it only when the wizard button is clicked. The wizard then works on the same object and leaves
 * its outcome there, which the form shows in a label.
 */
#include "library/KitDevolucao.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The order's items as the return carries them: the whole quantity returned.
constexpr const char* kItens = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, COALESCE(I.DESCONTO, 0) DESCONTO,
       I.TIPO_UNIDADE_MEDIDA,
       (SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) QUANTIDADE_CAIXAS,
       I.VALOR_UNITARIO,
       CAST(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END AS varchar(6)) UNIDADE_MEDIDA_FATURAMENTO,
       I.QUANTIDADE QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO VALOR_UNITARIO_FATURAMENTO,
       I.VALOR_UNITARIO VALOR_UNITARIO_TABELA
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// The open titles linked to an order, as the instructions screen lists them; the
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
   AND EXISTS (SELECT 1 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                  AND R.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))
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

// The queries run in a fixed order: the note comes first because its order, client and company are
// the parameters of the later ones. The helper queries n and f are locals freed on exit, also when
// something throws, while itens_ and parametros_ are owned by this component because they are
// handed out later.
TDevolucaoHospedeiro::TDevolucaoHospedeiro(TComponent* owner, double sequencialNotaSaida, int tipo, int abrangencia,
                                           bool quebraPeso)
    : TComponent(owner), tipo_(tipo), abrangencia_(abrangencia), quebraPeso_(quebraPeso), nota_(sequencialNotaSaida) {
    SetName(QStringLiteral("F_DevolucaoMercadoria"));
    auto n = std::make_unique<TQuery>();
    n->SetDatabaseName(QStringLiteral("Data_Base"));
    n->SQL().SetText(QStringLiteral("SELECT N.CODIGO_EMPRESA, N.SEQUENCIAL_PEDIDO, N.CODIGO_CLIENTE, N.SEQUENCIAL_TRANSPORTADORA,\n"
                                    "       N.PLACA_VEICULO, N.NOTA_SAIDA, C.RAZAO_SOCIAL\n"
                                    "  FROM KALDO_MAT.NOTA_SAIDA N\n"
                                    "  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = CAST(:NOTA AS numeric)"));
    n->ParamByName(QStringLiteral("NOTA")).SetAsFloat(sequencialNotaSaida);
    n->Open();
    // Must precede the field reads, which need a row. The 'f', 0 format prints the key in full:
    // 1234567 stays 1234567, where the default format would give 1.23457e+06.
    if (n->IsEmpty()) throw Exception(QStringLiteral("Nota %1 não encontrada").arg(sequencialNotaSaida, 0, 'f', 0));
    // Read by position, so these indexes must follow the order of the SELECT list above. The
    // client is joined with LEFT JOIN: a note whose client has no record still loads, just without
    // a name.
    empresa_ = n->Fields()[0]->AsFloat();
    pedido_ = n->Fields()[1]->AsFloat();
    cliente_ = n->Fields()[2]->AsFloat();
    transportadora_ = n->Fields()[3]->AsFloat();
    placa_ = n->Fields()[4]->AsString();
    numeroNota = n->Fields()[5]->AsString();
    nomeCliente = n->Fields()[6]->AsString();

    itens_ = new TQuery(this);
    itens_->SetName(QStringLiteral("Q_WorkItemPedido"));
    itens_->SetDatabaseName(QStringLiteral("Data_Base"));
    itens_->SQL().SetText(QString::fromUtf8(kItens));
    // Set before Open, so that edits and deletions of items stay in the dataset's cache and do not
    // reach the order's own rows in the database when they are posted.
    itens_->SetCachedUpdates(true);
    itens_->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido_);
    itens_->Open();
    // Sums discounts and gross value separately; the discount is not taken off the total. Items of
    // 10 x 5.00 and 2.5 x 8.00 with discounts of 1.00 and 2.00 give totalGeral_ 70.00 and
    // totalDesconto_ 3.00.
    for (itens_->First(); !itens_->Eof(); itens_->Next()) {
        totalDesconto_ += itens_->FieldByName(QStringLiteral("DESCONTO"))->AsFloat();
        totalGeral_ += itens_->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() *
                       itens_->FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat();
    }
    // The loop ended past the last item; the grid and RemoveItemDevolucao work on the current row,
    // so go back to the first.
    itens_->First();
    // Only the starting value of the credit: the user can change it on the form, while TOTAL_GERAL
    // keeps the sum computed here.
    valorCredito = totalGeral_;
    // An existence test: the constant 1 is selected for this order, so a null answer means that no
    // distribution row has it. The result is kept as the number 0 or 1, which PedidoAgrupado
    // returns.
    agrupado_ = VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_VEN.ITEM_DISTRIBUICAO_PEDIDO"), QStringLiteral("1"),
                                          QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedido_)))
                    ? 0
                    : 1;
    // Finds the supplier that shares the client's CGC. With several matches min picks the lowest
    // code, for example 12 out of 12 and 40. An aggregate without GROUP BY yields one row even
    // when nothing matches, so the field can be read without an IsEmpty test.
    auto f = std::make_unique<TQuery>();
    f->SetDatabaseName(QStringLiteral("Data_Base"));
    f->SQL().SetText(QStringLiteral("SELECT min(F.CODIGO_FORNECEDOR) FROM KALDO_MAT.FORNECEDOR F\n"
                                    "  JOIN KALDO_FIN.CLIENTE C ON C.CGC = F.CGC\n"
                                    " WHERE C.CODIGO_CLIENTE = CAST(:CLIENTE AS numeric)"));
    f->ParamByName(QStringLiteral("CLIENTE")).SetAsFloat(cliente_);
    f->Open();
    fornecedor = f->Fields()[0]->AsFloat();

    parametros_ = new TQuery(this);
    parametros_->SetName(QStringLiteral("Q_Parametros_Devolucao"));
    parametros_->SetDatabaseName(QStringLiteral("Data_Base"));
    // Filtered by the company of the note, not by the one the session is working in.
    parametros_->SQL().SetText(QStringLiteral("SELECT P.* FROM KALDO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"));
    parametros_->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa_);
    parametros_->Open();
}

// Open since construction and still owned by this component, so callers must not free it. It has
// no row when the company has no parameters.
TDataSet* TDevolucaoHospedeiro::ParametrosDevolucao() { return parametros_; }

// Hands out the very dataset the form's grid is bound to, not a copy: callers see the posted
// quantities, and moving its cursor moves the grid's row too.
TDataSet* TDevolucaoHospedeiro::Q_WorkItemPedido() { return itens_; }

// Drops the current item, so the caller positions the cursor first. The test skips a closed or
// empty dataset, where there is no row to delete. Totals already computed are left as they are.
void TDevolucaoHospedeiro::RemoveItemDevolucao() {
    if (itens_->Active() && !itens_->IsEmpty()) itens_->Delete();
}

// The text has accented column aliases such as "Data Emissão" and "Borderô", so it must be decoded
// as UTF-8 for the names to survive. The caller binds SEQUENCIAL_PEDIDO.
QString TDevolucaoHospedeiro::SqlTitulosAbertosInstrucao() const { return QString::fromUtf8(kTitulosInstrucao); }

// The caller binds DATA_BASE, EMPRESA and LOCAL. With 0 the CASE compares the column with itself,
// which accepts any code except null; with 5 only code 5 passes. Either way PERMISSAO_EMPRESA
// still has to allow the title's company.
QString TDevolucaoHospedeiro::SqlTitulosAbertosLiquidacao() const { return QString::fromUtf8(kTitulosLiquidacao); }

// ===================================================================== the return screen

TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(TComponent* owner, double sequencialNotaSaida) : TForm(owner) {
    SetName(QStringLiteral("F_DevolucaoMercadoria"));
    SetCaption(QStringLiteral("Devolução de Produtos"));
    SetClientWidth(640);
    SetBorderStyle(bsDialog);
    SetClientHeight(496);
    SetPosition(poScreenCenter);
    // Created before the controls, which take their captions and starting values from it. Kind 0,
    // extent 0 and no weight break agree with the initial state of the radio groups and the check
    // box below. An unknown note throws here, before the global is touched.
    Devolucao = new TDevolucaoHospedeiro(this, sequencialNotaSaida, 0, 0, false);
    // The component's constructor gave it the same name as this form; this one tells them apart.
    Devolucao->SetName(QStringLiteral("Devolucao"));
    // Shows thousands separators and two decimals, so 1234.5 appears with its cents as 50. The
    // cast passes over a column that is absent or not numeric.
    for (const char* c : {"QUANTIDADE", "DESCONTO", "VALOR_UNITARIO"})
        if (auto* f = dynamic_cast<TNumericField*>(Devolucao->Q_WorkItemPedido()->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    // The note the return is of, as the host's screen heads it.
    Lb_Nota = Make<TLabel>(this, this, QStringLiteral("Lb_Nota"), {8, 8, 624, 16});
    Lb_Nota->SetCaption(QStringLiteral("Nota: %1   Cliente: %2 - %3")
                            .arg(Devolucao->numeroNota, QString::number(Devolucao->Cliente(), 'f', 0), Devolucao->nomeCliente));
    AdrockRadioGroup1 = Make<TRadioGroup>(this, this, QStringLiteral("AdrockRadioGroup1"), {8, 34, 470, 150});
    AdrockRadioGroup1->SetCaption(QStringLiteral("Tipo"));
    AdrockRadioGroup1->SetColumns(2);
    // The position in this list is the kind itself: the item index goes straight to SetTipo, from
    // 0 for "Devolução" to 8 for "Devolução com Abatimento Outra Venda". Inserting or reordering
    // entries changes what the wizard is told.
    for (const char* s : {"Devolução", "Refaturamento", "Instruções", "Bonificação", "Retorno de Bonificação", "Devolução Rejeitada",
                          "Classificação", "Devolução com Título a Pagar", "Devolução com Abatimento Outra Venda"})
        AdrockRadioGroup1->Items()->Add(QString::fromUtf8(s));
    AdrockRadioGroup1->SetItemIndex(0);
    RG_Abrangencia = Make<TRadioGroup>(this, this, QStringLiteral("RG_Abrangencia"), {486, 34, 146, 70});
    RG_Abrangencia->SetCaption(QStringLiteral("Abrangência"));
    // Here too the index is the value passed on: 0 is partial, 1 is whole.
    RG_Abrangencia->Items()->Add(QStringLiteral("Parcial"));
    RG_Abrangencia->Items()->Add(QStringLiteral("Integral"));
    RG_Abrangencia->SetItemIndex(0);
    CB_QuebraPeso = Make<TCheckBox>(this, this, QStringLiteral("CB_QuebraPeso"), {490, 116, 140, 20});
    CB_QuebraPeso->SetCaption(QStringLiteral("Quebra de Peso"));
    auto* li = Make<TLabel>(this, this, QString(), {8, 192, 400, 16});
    li->SetCaption(QStringLiteral("Itens da nota (quantidade a devolver):"));
    DS_WorkItemPedido = Make<TDataSource>(this, QStringLiteral("DS_WorkItemPedido"));
    DS_WorkItemPedido->SetDataSet(Devolucao->Q_WorkItemPedido());
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {8, 212, 624, 180});
    DBGrid1->SetDataSource(DS_WorkItemPedido);
    // One grid column: dataset field, heading, width in pixels and whether it is read-only.
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
        bool leitura;
    };
    // Only quantity and discount can be typed over; product, unit and unit price are shown for
    // reference.
    for (const Coluna& c : {Coluna{"SEQUENCIAL_PRODUTO", "Produto", 80, true}, Coluna{"TIPO_UNIDADE_MEDIDA", "Un.", 40, true},
                            Coluna{"QUANTIDADE", "Quantidade", 100, false}, Coluna{"DESCONTO", "Desconto", 100, false},
                            Coluna{"VALOR_UNITARIO", "Valor Unitário", 110, true}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetReadOnly(c.leitura);
    }
    auto* lf = Make<TLabel>(this, this, QString(), {8, 406, 130, 16});
    lf->SetCaption(QStringLiteral("Creditar fornecedor"));
    Edit_Fornecedor = Make<TCurrencyEdit>(this, this, QStringLiteral("Edit_Fornecedor"), {140, 402, 90, 22});
    // A supplier code rather than an amount: no decimals and no thousands separator, so 1234 reads
    // as 1234, and no supplier reads as 0.
    Edit_Fornecedor->SetDecimalPlaces(0);
    Edit_Fornecedor->SetDisplayFormat(QStringLiteral("0"));
    Edit_Fornecedor->SetValue(Devolucao->fornecedor);
    auto* lv = Make<TLabel>(this, this, QString(), {250, 406, 60, 16});
    lv->SetCaption(QStringLiteral("Valor"));
    Edit_Valor = Make<TCurrencyEdit>(this, this, QStringLiteral("Edit_Valor"), {300, 402, 110, 22});
    Edit_Valor->SetValue(Devolucao->valorCredito);
    B_Assistente = Make<TButton>(this, this, QStringLiteral("B_Assistente"), {8, 436, 160, 28});
    B_Assistente->SetCaption(QStringLiteral("&Assistente..."));
    B_Assistente->OnClick = Method(this, &TF_DevolucaoMercadoria::B_AssistenteClick);
    Lb_Resultado = Make<TLabel>(this, this, QStringLiteral("Lb_Resultado"), {180, 442, 450, 16});
    // Published last, once the form is complete. If the constructor throws earlier, the destructor
    // does not run, and the global would otherwise be left pointing to a freed return.
    F_DevolucaoMercadoria = Devolucao;
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria() {
    // Clears the global only if it still refers to this form's return, since another one may have
    // been published meanwhile. It has to happen here because the base class frees the owned
    // component after this body.
    if (F_DevolucaoMercadoria == Devolucao) F_DevolucaoMercadoria = nullptr;
}

// Copies the screen into the return, runs the wizard on it and then shows what the wizard wrote
// back. The fields are overwritten from the controls at each click, so the controls decide what
// the wizard starts with.
void TF_DevolucaoMercadoria::B_AssistenteClick(TObject*) {
    TDataSet* itens = Devolucao->Q_WorkItemPedido();
    // A quantity typed in a row still being edited is not yet part of the record; posting it first
    // lets the wizard read the new value.
    if (itens->State() == dsEdit) itens->Post();
    Devolucao->SetTipo(AdrockRadioGroup1->ItemIndex());
    Devolucao->SetAbrangencia(RG_Abrangencia->ItemIndex());
    Devolucao->SetQuebraPeso(CB_QuebraPeso->Checked());
    Devolucao->fornecedor = Edit_Fornecedor->Value();
    Devolucao->valorCredito = Edit_Valor->Value();
    // Set again at each click, because the global may have changed since construction. It must be
    // in place before the wizard is created: the wizard receives only this form as owner, not the
    // return itself.
    F_DevolucaoMercadoria = Devolucao;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente, TFormFree> w(CreateForm<TF_DevolucaoMercadoriaAssistente>(this));
    w->ShowModal();
    // Destroys the wizard before the label is built, so that whatever it may still report to the
    // return while going away is included.
    w.reset();
    // These flags and the key are the ones set through SetConcluido, SetIdDevolucao and
    // SetAssistenteAtivo; the key shows as 0 while none has been set.
    Lb_Resultado->SetCaption(QStringLiteral("Concluído: %1   Devolução: %2   Assistente ativo: %3")
                                 .arg(Devolucao->concluido ? QStringLiteral("Sim") : QStringLiteral("Não"),
                                      QString::number(Devolucao->idDevolucao, 'f', 0),
                                      Devolucao->assistenteAtivo ? QStringLiteral("Sim") : QStringLiteral("Não")));
}

} // namespace kaldo
