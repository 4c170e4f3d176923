// The payable-title detail's look-ups (global search dialogs).
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMap.h"

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_detalhe_sql;

namespace {

// Creates the search form on first use, with Application as its owner, and reuses it afterwards,
// so callers must not delete it. The query of the previous search is closed before the caller
// passes new SQL to Open.
TF_PesquisaGlobal5* Pesquisa5() {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    return F_PesquisaGlobal5;
}

// Prepares the other search form, which takes its SQL and options through members set before Open
// instead of as arguments. The returned Variant goes to Escolhido, which treats an invalid or null
// one as no choice.
Variant Pesquisa(const char* texto, int resultado, bool palavra) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(texto));
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

// Focuses through the form's active control; a refusal is ignored and the search still opens. The
// control must not be null, as it is used at once.
void Foca(TForm* f, TWinControl* c) {
    if (!c->CanFocus()) return;
    try {
        f->SetActiveControl(c);
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// Wires each search button, then gives the matching edit an F3 shortcut from one table, so a new
// look-up needs both an OnClick line and a pair in the table.
void TF_Titulo_Pagar_Detalhe::LigaPesquisas() {
    b_Empresa->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick);
    B_Local->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_LocalClick);
    B_Especie->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_EspecieClick);
    b_Fornecedor->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick);
    b_Banco->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_BancoClick);
    b_indice->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_indiceClick);
    btnFavorecido->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick);
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit20, b_Empresa}, {DBEdit13, B_Local},   {DBEdit15, B_Especie},
                                                     {DBEdit2, b_Fornecedor}, {DBEdit4, b_indice}, {DBEdit10, b_Banco},
                                                     {edtFavorecido, btnFavorecido}};
    for (const auto& [e, b] : f3) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // Capturing that pointer by value also lets the handler outlive the loop.
        TSpeedButton* botao = b;
        e->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
            if (Key == VK_F3 && botao->Enabled()) botao->Click();
        };
    }
}

// Stores a search result in the title and then runs the edit's exit handler by hand, since setting
// a field in code does not leave the control. The value goes in first because a handler may read
// it from the title, as DBEdit18Exit does. An invalid or null result changes nothing.
void TF_Titulo_Pagar_Detalhe::Escolhido(const Variant& v, TWinControl* edit, const char* campo,
                                        void (TF_Titulo_Pagar_Detalhe::*saida)(TObject*)) {
    if (!v.isValid() || VarIsNull(v)) return;
    TDataSet* t = Titulo();
    // A title that is only being browsed is put into edit state first, because a field cannot be
    // written otherwise.
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    t->FieldByName(QString::fromLatin1(campo))->SetValue(v);
    (this->*saida)(edit);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TObject*) {
    Foca(this, DBEdit20);
    Escolhido(Pesquisa5()->Open(QString::fromUtf8(sql::kPesquisaEmpresa), 1, 2, 1, pgWordSearch), DBEdit20, "CODIGO_EMPRESA",
              &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(TObject*) {
    Foca(this, DBEdit13);
    // Runs the same company search as b_EmpresaClick, but the result goes to CODIGO_EMPRESA_LOCAL
    // and is followed by that edit's own exit handler.
    Escolhido(Pesquisa5()->Open(QString::fromUtf8(sql::kPesquisaEmpresa), 1, 2, 1, pgWordSearch), DBEdit13, "CODIGO_EMPRESA_LOCAL",
              &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TObject*) {
    Foca(this, DBEdit15);
    Escolhido(Pesquisa(sql::kPesquisaEspecie, 2, false), DBEdit15, "CODIGO_ESPECIE", &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TObject*) {
    Foca(this, DBEdit2);
    Escolhido(Pesquisa5()->Open(QString::fromUtf8(sql::kPesquisaFornecedor), 2, 1, 1, pgWordSearch), DBEdit2, "CODIGO_FORNECEDOR",
              &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(TObject*) {
    Foca(this, DBEdit10);
    // Turns word search on, unlike the species and index searches, which use the same dialog with
    // it off.
    Escolhido(Pesquisa(sql::kPesquisaBanco, 2, true), DBEdit10, "CODIGO_BANCO", &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(TObject*) {
    Foca(this, DBEdit4);
    Escolhido(Pesquisa(sql::kPesquisaIndice, 2, false), DBEdit4, "CODIGO_INDICE", &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
}

// The payee search is limited to the title's supplier, so one has to be present first. Abort
// raises an exception, and neither the focus move nor the search takes place without a supplier.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject*) {
    TDataSet* t = Titulo();
    if (t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->IsNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    Foca(this, edtFavorecido);
    const Variant fornecedor = t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    // Binds a copy of the supplier code; the object is a local declared ahead of the search and
    // lasts until the method ends.
    TBindsPesquisa5 binds([fornecedor](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor); });
    Escolhido(Pesquisa5()->Open(QString::fromUtf8(sql::kPesquisaFavorecido), 1, 2, 3, pgWordSearch), edtFavorecido, "CODIGO_FAVORECIDO",
              &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
}

} // namespace kaldo
