/*
 * Shows the order focused in the order list, offers the other permitted companies as destinations
 * and has the database move the order to the chosen one. FormShow fills the labels, then opens the
 * company query without the order's own company and preselects its first row. B_ConfirmarClick
 * checks the choice, asks the user and runs the database function inside a transaction. The order
 * is not copied: both steps read it from the list's MainTable through Lista(), so the list form
 * must be open and must stay on the same order while this form is up.
 */
#include "orders/list/U_DigitacaoPedidoMover.h"

#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoMover* F_DigitacaoPedidoMover = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The code keeps all its digits when it has more than two.
const char* const kEmpresa = R"(SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA,
       '(' || lpad(E.CODIGO_EMPRESA::text, GREATEST(2, length(E.CODIGO_EMPRESA::text)), '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KALDO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KALDO.EMPRESAS_PERMITIDAS EP)
   AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM
 ORDER BY 2)";

// The way to the list form for the whole unit: it throws a readable message when the list is not
// open, so callers need no null test.
TF_DigitacaoPedido& Lista() {
    if (!F_DigitacaoPedido) throw Exception(QStringLiteral("Tela de pedidos não está aberta."));
    return *F_DigitacaoPedido;
}

} // namespace

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoMover"));
    SetCaption(QStringLiteral("Mover Pedido"));
    SetClientWidth(480);
    SetClientHeight(250);
    SetPosition(poScreenCenter);
    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    // The query pads codes to two digits at least, so company 7 reads "(07)" and 123 reads
    // "(123)". Rows are ordered by that text, which puts "(123)" before "(45)".
    Q_Empresa->SQL().SetText(S(kEmpresa));
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    B_Confirmar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"),
                                    QStringLiteral("Confirmar"), 70);
    B_Confirmar->OnClick = Method(this, &TF_DigitacaoPedidoMover::B_ConfirmarClick);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("pnlMover"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    gbPedidoOrigem = Make<TGroupBox>(this, painel, QStringLiteral("gbPedidoOrigem"), {8, 4, 464, 148});
    gbPedidoOrigem->SetCaption(QStringLiteral("Pedido Origem"));
    // The three arrays run in parallel: entry i gives the member to fill, its caption and its
    // component name. A new row needs an entry in each, and a higher limit in the loop.
    TLabel** valores[] = {&lblEmpresa, &lblPedido, &lblAgente, &lblCliente, &lblCategoria, &lblTotalPedido};
    const char* rotulos[] = {"Empresa", "Pedido", "Agente", "Cliente", "Categoria", "Total Pedido"};
    const char* nomes[] = {"lblEmpresa", "lblPedido", "lblAgente", "lblCliente", "lblCategoria", "lblTotalPedido"};
    for (int i = 0; i < 6; ++i) {
        auto* r = Make<TLabel>(this, gbPedidoOrigem, QStringLiteral("Label%1").arg(i + 1), {10, 20 + i * 20, 80, 13});
        r->SetCaption(S(rotulos[i]));
        *valores[i] = Make<TLabel>(this, gbPedidoOrigem, QString::fromLatin1(nomes[i]), {96, 20 + i * 20, 360, 13});
        (*valores[i])->Font()->SetStyle({fsBold});
    }
    gbEmpresaDestino = Make<TGroupBox>(this, painel, QStringLiteral("gbEmpresaDestino"), {8, 156, 464, 52});
    gbEmpresaDestino->SetCaption(QStringLiteral("Empresa Destino"));
    ComboEmpresa = Make<TDBLookupComboBox>(this, gbEmpresaDestino, QStringLiteral("ComboEmpresa"), {10, 20, 444, 21});
    ComboEmpresa->SetListSource(DS_Empresa);
    ComboEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    ComboEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    ComboEmpresa->SetDropDownRows(5);
    OnShow = Method(this, &TF_DigitacaoPedidoMover::FormShow);
}

TF_DigitacaoPedidoMover::~TF_DigitacaoPedidoMover() {
    // The global is cleared only if it still points here, so destroying one instance does not drop
    // a newer one.
    if (F_DigitacaoPedidoMover == this) F_DigitacaoPedidoMover = nullptr;
}

void TF_DigitacaoPedidoMover::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    B_Confirmar->SetLeft(0);
    B_Sair->SetLeft(B_Confirmar->Left() + B_Confirmar->Width() + 1);
    MostraPedidoOrigem();
    // The query is closed before its parameter changes, so each showing of the form lists the
    // destinations for the order focused now.
    Q_Empresa->Close();
    Q_Empresa->ParamByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM"))
        .SetValue(Lista().MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_Empresa->Open();
    Q_Empresa->First();
    // With no other permitted company the key becomes a null Variant, which B_ConfirmarClick
    // answers with its warning.
    ComboEmpresa->SetKeyValue(Q_Empresa->IsEmpty() ? Variant() : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
}

void TF_DigitacaoPedidoMover::MostraPedidoOrigem() {
    TF_DigitacaoPedido& lista = Lista();
    TDataSet* m = lista.MainTable;
    // Looks columns up with FindField, so a column missing from the list's query gives an empty
    // text instead of an error.
    auto t = [m](const char* c) {
        TField* f = m->FindField(QString::fromLatin1(c));
        return f ? f->DisplayText() : QString();
    };
    // The name comes from the list's own company query, and Locate moves that query's cursor. If
    // the query is closed or the code is not found, the label shows the code and the dash without
    // a name.
    QString razao;
    if (lista.Q_Empresa->Active() &&
        lista.Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), m->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()))
        razao = lista.Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    lblEmpresa->SetCaption(t("CODIGO_EMPRESA") + QStringLiteral(" - ") + razao);
    lblPedido->SetCaption(t("NUMERO_PEDIDO"));
    lblAgente->SetCaption(t("CODIGO_ENTIDADE_REPRESENTANTE") + QStringLiteral(" - ") + t("NOME_FANTASIA_REPRESENTANTE"));
    lblCliente->SetCaption(t("CODIGO_ENTIDADE_CLIENTE") + QStringLiteral(" - ") + t("NOME_FANTASIA_CLIENTE"));
    lblCategoria->SetCaption(t("SEQUENCIAL_CATEGORIA_PEDIDO") + QStringLiteral(" - ") + t("DESCRICAO_CATEGORIA"));
    TField* total = m->FindField(QStringLiteral("VALOR_TOTAL_GRID"));
    lblTotalPedido->SetCaption(total ? FormatFloat(QStringLiteral(",0.00"), total->AsFloat()) : QString());
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TObject*) {
    // Read once into a local, so the company named in the question is the same one sent to the
    // database.
    const Variant destino = ComboEmpresa->KeyValue();
    if (VarIsNull(destino) || destino.toString().isEmpty()) {
        MessageDlg(S("Não há empresa de destino para mover o pedido."), mtWarning, mbOKOnly);
        return;
    }
    TDataSet* m = Lista().MainTable;
    if (MessageDlg(S("O Pedido ") + m->FieldByName(QStringLiteral("NUMERO_PEDIDO"))->AsString() + S(" será cancelado na Empresa ") +
                       m->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString() + S(" e será movido para a Empresa ") +
                       QString::number(destino.toDouble(), 'f', 0) + S(". Confirma a operação?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // Opened only after the user agrees, so no transaction waits on the dialog. An exception in
    // the call skips both Commit and the modal result, so mrOk reaches the caller only after a
    // committed move.
    TTransaction t(DatabaseByName(QStringLiteral("Data_Base")));
    TQuery x;
    x.SetDatabaseName(QStringLiteral("Data_Base"));
    x.SQL().SetText(QStringLiteral("SELECT kaldo_ven_pkg_pedido.mover_pedido_empresa(CAST(:SEQUENCIAL_PEDIDO AS numeric), "
                                   "CAST(:CODIGO_EMPRESA AS numeric))"));
    // The function takes the order's SEQUENCIAL_PEDIDO, while the question above shows the user
    // its NUMERO_PEDIDO.
    x.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(m->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
    x.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(destino);
    // The function is called through a SELECT, so opening the query is what runs it; its result is
    // not read.
    x.Open();
    x.Close();
    t.Commit();
    SetModalResult(mrOk);
}

} // namespace kaldo
