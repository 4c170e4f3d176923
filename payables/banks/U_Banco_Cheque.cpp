/*
 * Dialogs that edit where the parts of a cheque are printed, working straight on the bank row
 * behind F_Banco's DS_Banco. The base constructor lays out the line and column spins, and the
 * derived constructors pass it their form name, caption and pair of columns. The year dialog adds
 * a lookup over a fixed two-row list, the due-date dialog a text box. The binding is taken during
 * construction, so F_Banco has to exist before a dialog is made. Nothing in the dialogs' own code
 * posts the row.
 */
#include "payables/banks/U_Banco_Cheque.h"

#include "payables/banks/U_Banco.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

// The two digit counts a cheque's year is printed with.
constexpr const char* kQuantidadeCasas = R"(SELECT /*PRG #3466 */ 4 CODIGO, '4 - AAAA' DESCRICAO
 UNION ALL
SELECT 2, '2 - AA')";

// Makes one labelled row, with the dialog as both owner and parent of the two controls. The label
// sits 3 pixels below the top of the box so that their texts line up: top 50 puts the label at 53.
// T picks the control class and has to accept a data source and a field name.
template <class T = TDBEdit>
T* Edit(TForm* dono, TDataSource* ds, const char* nome, const char* campo, const char* rotulo, int top, int largura = 60) {
    auto* l = Make<TLabel>(dono, dono, QStringLiteral("lbl_") + QString::fromLatin1(nome), {12, top + 3, 90, 13});
    l->SetCaption(QString::fromUtf8(rotulo));
    auto* e = Make<T>(dono, dono, QString::fromLatin1(nome), {110, top, largura, 21});
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

} // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent* owner, const char* nome, const char* titulo, const char* linha,
                                                 const char* coluna)
    : TF_Single_Form(owner) {
    SetName(QString::fromLatin1(nome));
    SetCaption(QString::fromUtf8(titulo));
    SetClientWidth(300);
    SetClientHeight(150);
    // Rows are 28 pixels apart (50, 78), which leaves 106 for the extra row of the year and
    // due-date dialogs; at 21 high it ends at 127, inside the client height of 150.
    edtLinha = Edit<TDBSpinEdit>(this, Banco(), "edtLinha", linha, "Linha", 50);
    edtColuna = Edit<TDBSpinEdit>(this, Banco(), "edtColuna", coluna, "Coluna", 78);
    B_Sair->OnClick = Method(this, &TF_Detalhe_Banco_Cheque::B_SairClick);
    OnShow = Method(this, &TF_Detalhe_Banco_Cheque::FormShow);
}

// Null without the registry form; controls built then get no data source, and nothing here binds
// them again later.
TDataSource* TF_Detalhe_Banco_Cheque::Banco() const { return F_Banco ? F_Banco->DS_Banco : nullptr; }

void TF_Detalhe_Banco_Cheque::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    // Focus is set only when the control can take it, because the VCL raises an exception on
    // focusing a disabled or hidden one.
    if (edtLinha->CanFocus()) SetActiveControl(edtLinha);
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TObject* Sender) {
    // The value being typed reaches the bank row first.
    SetActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR") {}

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
                              "COLUNA_EXTENSO1") {}

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
                              "COLUNA_EXTENSO2") {}

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL", "COLUNA_NOMINAL") {
}

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA") {}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO") {
    Q_QuantidadeCasas = Make<TQuery>(this, QStringLiteral("Q_QuantidadeCasas"));
    Q_QuantidadeCasas->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_QuantidadeCasas->SQL().SetText(QString::fromUtf8(kQuantidadeCasas));
    DS_QuantidadeCasas = Make<TDataSource>(this, QStringLiteral("DS_QuantidadeCasas"));
    DS_QuantidadeCasas->SetDataSet(Q_QuantidadeCasas);
    auto* l = Make<TLabel>(this, this, QStringLiteral("lbl_cmbQuantidadeCasas"), {12, 109, 90, 13});
    l->SetCaption(QStringLiteral("Qtd. Caracteres"));
    cmbQuantidadeCasas = Make<TDBLookupComboBox>(this, this, QStringLiteral("cmbQuantidadeCasas"), {110, 106, 120, 21});
    // The lookup stores CODIGO in the bank row and shows DESCRICAO, so choosing "2 - AA" writes 2
    // to ANO_QUANTIDADE_CASAS.
    cmbQuantidadeCasas->SetDataSource(Banco());
    cmbQuantidadeCasas->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
    cmbQuantidadeCasas->SetListSource(DS_QuantidadeCasas);
    cmbQuantidadeCasas->SetKeyField(QStringLiteral("CODIGO"));
    cmbQuantidadeCasas->SetListField(QStringLiteral("DESCRICAO"));
    // Replaces the handler the base constructor assigned, so FormShowAno has to call FormShow
    // itself.
    OnShow = Method(this, &TF_Detalhe_Banco_Cheque_Ano::FormShowAno);
}

void TF_Detalhe_Banco_Cheque_Ano::FormShowAno(TObject* Sender) {
    // The list is reopened at each show, before the shared FormShow moves the focus; the
    // constructor leaves the query closed.
    Q_QuantidadeCasas->Close();
    Q_QuantidadeCasas->Open();
    FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
                              "COLUNA_VENCIMENTO") {
    // Wider than the shared 300, since the text box starts at 110 and is 200 wide, ending at 310.
    SetClientWidth(360);
    edtDescricao = Edit(this, Banco(), "edtDescricao", "DESCRICAO_VENCIMENTO", "Descrição", 106, 200);
}

} // namespace kaldo
