// The load-list detail screen's transport data: carrier, vehicle and crew
// look-ups, weighing and plate, CT-e order, predominant product, postal codes
// and the lock of an invoiced load list.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Regras.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::F;
namespace sql = detalhe_romaneio_sql;

namespace {

// The query comes back closed: the caller binds the parameters and opens it. The unique_ptr frees
// it at the end of the caller's scope, also when Abort unwinds through the handler.
std::unique_ptr<TQuery> Le(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// In the VCL, SetFocus on a hidden or disabled control raises an exception. The CanFocus test
// turns that case into a no-op, so the exits can also run while the screen is not ready to take
// focus.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

// A global search of the caller's SQL: the chosen row's column or Null.
Variant PesquisaGlobal(const char* texto, int resultado, bool palavra,
                       const std::function<void(TQuery*)>& parametros = {}) {
    // One shared search form serves the callers, so its previous query is closed before the SQL is
    // replaced. The parameters are bound after SetText, because they exist only once the new SQL
    // is in place.
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(texto));
    if (parametros) parametros(p->Query);
    p->ResultField = resultado;
    p->WordSearch = palavra;
    return p->Open();
}

} // namespace

// ====================================================================== look-up buttons

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) {
    // The focus moves first, so the exit of the control that had it runs before the search opens.
    Foca(DBEdit2);
    const Variant v = PesquisaGlobal(sql::PesquisaTransportadora, 2, true);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    // Writing the field from code does not fire the edit's exit event. The exit is therefore
    // called by hand, so that a searched carrier goes through the same name filling and checks as
    // a typed one. A cancelled search returned above and leaves the record untouched.
    Campo("SEQUENCIAL_TRANSPORTADORA")->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) {
    Foca(DBEdit7);
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaVeiculo), 2, 1, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo("CODIGO_VEICULO")->SetValue(v);
    DBEdit7Exit(DBEdit7);
}

// Shared body of the three crew buttons. The caller names the edit, the code field and the exit as
// a member pointer, and the three must belong to the same crew role: the exit fills the name that
// goes with the code written here.
void TF_Faturamento_Detalhe_Romaneio::SelecionaEmpregado(TDBEdit* edit, const char* campo,
                                                         void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
    Foca(edit);
    const Variant v = PesquisaGlobal(sql::PesquisaFuncionario, 2, true);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo(campo)->SetValue(v);
    (this->*saida)(edit);
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) {
    SelecionaEmpregado(DBEdit8, "CODIGO_MOTORISTA", &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) {
    SelecionaEmpregado(DBEdit9, "CODIGO_ENTREGADOR", &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit);
}

// The second delivery person has a code field, a name field and an exit of their own, and is not
// touched by the crew filling in DBEdit7Exit.
void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) {
    SelecionaEmpregado(DBE_Entregador2, "CODIGO_ENTREGADOR2", &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) {
    Foca(DBEdit15);
    const Variant v = PesquisaGlobal(sql::PesquisaSetorEntrega, 2, true);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo("CODIGO_SETOR_ENTREGA")->SetValue(v);
    DBEdit15Exit(DBEdit15);
}

// Unlike the other look-up buttons, this one does not move the focus first. The exit called at the
// end resolves the code again and writes SQ_PRODUTO_PREDOMINANTE from its own query, so its choice
// is the one that stays when a code belongs to several products.
void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) {
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaProduto), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo("CODIGO_PRODUTO")->SetValue(v);
    Campo("SQ_PRODUTO_PREDOMINANTE")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                   QStringLiteral("CODIGO_PRODUTO"), v));
    DBEProdPredominanteExit(DBEProdPredominante);
}

// ====================================================================== exits

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*) {
    // Common path for an empty carrier and for a key that finds no row. The CT-e order is cleared
    // with the name because it belongs to one carrier, as edtPedidoCTeExit checks.
    auto semTransportadora = [this] {
        EditaRomaneio();
        Campo("RAZAO_SOCIAL")->Clear();
        Campo("ID_CTE_PEDIDO")->Clear();
        ExibePedidoCTe(false);
    };
    const Variant transportadora = Campo("SEQUENCIAL_TRANSPORTADORA")->Value();
    if (VarIsNull(transportadora)) {
        semTransportadora();
    } else {
        auto q = Le(sql::Transportadora);
        q->ParamByName(QStringLiteral("sequencial_transportadora")).SetAsFloat(transportadora.toDouble());
        q->Open();
        if (q->IsEmpty()) {
            semTransportadora();
        } else {
            // The comparison keeps a plain pass through the field from calling EditaRomaneio and
            // rewriting a name that is already right.
            if (Campo("RAZAO_SOCIAL")->AsString() != F(q.get(), "RAZAO_SOCIAL")->AsString()) {
                EditaRomaneio();
                Campo("RAZAO_SOCIAL")->SetValue(F(q.get(), "RAZAO_SOCIAL")->Value());
            }
            // This check comes after the name is written, so the user sees which carrier the
            // message is about. Abort raises the VCL's silent exception, and nothing below it
            // runs.
            if (EntidadeAtiva(F(q.get(), "ID_ENTIDADE")->AsFloat()) == 0) {
                MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                          "Cadastro de Entidades! "),
                           mtError, TMsgDlgButtons() << mbOK);
                Abort();
            }
            ExibePedidoCTe(F(q.get(), "GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger() == 1);
        }
    }
    // 3-4
    const bool comTransportadora = !Campo("SEQUENCIAL_TRANSPORTADORA")->IsNull();
    // The && stops the look-up when there is no carrier. With one, the tab shows if either the
    // carrier or the load list's company is set to generate the MDF-e automatically.
    tbsTransporte->SetTabVisible(comTransportadora &&
                                 TransportadoraGeraMDFeAutomatico(EmpresaRomaneio(),
                                                                  Campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat()));
    // The page control is hidden when none of its tabs is visible. This has to follow the tab
    // change above and precede AjustaAlturaTela, which picks the height from PageControl1's
    // visibility.
    bool algumaPagina = false;
    for (int i = 0; i < PageControl1->PageCount(); ++i) algumaPagina = algumaPagina || PageControl1->Pages(i)->TabVisible();
    PageControl1->SetVisible(algumaPagina);
    AjustaAlturaTela();
    // 5
    if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
    // Defaults are filled only when the tab can be seen, so a carrier without it does not get
    // transport values the user has no way to notice.
    if (tbsTransporte->TabVisible()) PreencheDadosTransportePadrao();
    // 6
    AtualizaValoresTela();
}

// Works in three stages: an empty vehicle clears the description and ends; a code different from
// the last one is checked and its description and capacity copied; then blank crew fields are
// filled from the vehicle. The crew stage also runs when the code did not change.
void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*) {
    const QString texto = DBEdit7->Text().trimmed();
    // Text and field are both tested because they can differ: the edit may be blank while the
    // field still holds a code, which is the case the inner test handles.
    if (texto.isEmpty() || Campo("CODIGO_VEICULO")->IsNull()) {
        EditaRomaneio();
        Campo("VEICULO_DESCRICAO")->Clear();
        if (Campo("CODIGO_VEICULO")->AsFloat() > 0) {
            DBT_CapacidadeCarga->SetVisible(true);
            DBT_CapacidadeKg->SetVisible(false);
        }
        AtualizaValoresTela();
        return;
    }
    const double codigo = Campo("CODIGO_VEICULO")->AsFloat();
    // With code 12 typed and the field left twice, the first exit sees a different old value and
    // runs the look-up; the second finds 12 equal to 12 and goes straight to the crew stage.
    if (codigo != vCodigoVeiculoOld) {
        // Kept even when the check fails: leaving again with the same code
        // does not repeat it (the save checks the vehicle anyway).
        vCodigoVeiculoOld = codigo;
        auto q = Le(sql::Equipamento);
        q->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
        q->Open();
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            Abort();
        }
        if (F(q.get(), "ATIVO_INATIVO")->AsString() != QLatin1String("A")) {
            MessageDlg(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            Abort();
        }
        EditaRomaneio();
        Campo("VEICULO_DESCRICAO")->SetValue(F(q.get(), "DESCRICAO")->Value());
        Campo("CAPACIDADE_CARGA")->SetValue(F(q.get(), "CAPACIDADE_CARGA")->Value());
        if (codigo > 0) {
            DBT_CapacidadeCarga->SetVisible(true);
            DBT_CapacidadeKg->SetVisible(false);
        }
        DBEdit101Exit(DBEdit101);
        Foca(DBEdit8);
    }
    // 3: the vehicle's usual crew when neither is typed.
    if (DBEdit8->Text().trimmed().isEmpty() && DBEdit9->Text().trimmed().isEmpty()) {
        EditaRomaneio();
        auto q = Le(sql::ParametroEquipamento);
        q->ParamByName(QStringLiteral("CODIGO_EQUIPAMENTO")).SetAsFloat(codigo);
        q->Open();
        QString placa;
        if (!q->IsEmpty()) {
            placa = F(q.get(), "PLACA")->AsString();
            // The code is set before the exit is called, because the exit reads the field to find
            // the name. If the driver is inactive the exit aborts here, and neither the delivery
            // person nor the plate is filled.
            Campo("CODIGO_MOTORISTA")->SetValue(F(q.get(), "CODIGO_MOTORISTA")->Value());
            DBEdit8Exit(DBEdit8);
            // A null code reads as 0, so null and zero both count as no usual delivery person and
            // take the clearing branch.
            if (F(q.get(), "CODIGO_ENTREGADOR")->AsFloat() > 0) {
                Campo("CODIGO_ENTREGADOR")->SetValue(F(q.get(), "CODIGO_ENTREGADOR")->Value());
                DBEdit9Exit(DBEdit9);
            } else {
                Campo("CODIGO_ENTREGADOR")->Clear();
                DBEdit9Exit(DBEdit9);
                Campo("ENTREGADOR_NOME")->Clear();
            }
        } else {
            // With no parameter row for the vehicle, only the plate can still be found, through a
            // second query. Codes and names are cleared together so that no name is left beside an
            // empty code.
            auto p = Le(sql::PlacaEquipamento);
            p->ParamByName(QStringLiteral("CODIGO_EQUIPAMENTO")).SetAsFloat(codigo);
            p->Open();
            placa = p->IsEmpty() ? QString() : F(p.get(), "PLACA")->AsString();
            for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
                Campo(c)->Clear();
        }
        // The vehicle's plate is only a fallback: one already on the record, whether typed or
        // taken from a weighing, is kept.
        if (Campo("PLACA_VEICULO")->AsString().isEmpty() && !placa.isEmpty()) Campo("PLACA_VEICULO")->SetAsString(placa);
    }
    AtualizaValoresTela();
}

// Shared exit of the crew fields: it resolves the name from the code, stores it if it changed,
// then checks the employee's entity. The name is written before the check, so after a refusal the
// record still shows whom the message concerns.
void TF_Faturamento_Detalhe_Romaneio::SaidaEmpregado(const char* campoCodigo, const char* campoNome,
                                                     const QString& mensagem) {
    const Variant codigo = Campo(campoCodigo)->Value();
    // An empty code gives a Null name without a query, and that Null then clears the name left
    // from the previous code.
    const Variant nome = VarIsNull(codigo) ? Null()
                                           : BuscaValorCampo(QStringLiteral("KALDO_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                                             QStringLiteral("CODIGO_FUNCIONARIO"), codigo);
    // VarToStr turns Null into empty text, so no name found against an already empty field counts
    // as equal and starts no edit.
    if (VarToStr(nome) != Campo(campoNome)->AsString()) {
        EditaRomaneio();
        Campo(campoNome)->SetValue(nome);
    }
    // Without a name there is no employee to check. An unknown code therefore ends here with the
    // name cleared and no message.
    if (VarIsNull(nome)) return;
    const Variant entidade = BuscaValorCampo(QStringLiteral("KALDO_RH.FUNCIONARIO"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_FUNCIONARIO"), codigo);
    // An employee without an entity is looked up as entity 0, since a Null cannot be passed as a
    // number.
    if (EntidadeAtiva(VarIsNull(entidade) ? 0 : entidade.toDouble()) == 0) {
        MessageDlg(mensagem, mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TObject*) {
    SaidaEmpregado("CODIGO_MOTORISTA", "MOTORISTA_NOME",
                   QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
                                  "Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TObject*) {
    SaidaEmpregado("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
                   QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro "
                                  "de Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TObject*) {
    SaidaEmpregado("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
                   QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro "
                                  "de Entidades! "));
}

// Outside an edit this does nothing, so merely passing through the field never changes the record;
// the search button calls EditaRomaneio before coming here. An unknown sector empties the id and
// description but leaves the typed code.
void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*) {
    if (!RomaneioEditando()) return;
    auto q = Le(sql::SetorEntrega);
    q->ParamByName(QStringLiteral("CODIGO_SETOR_ENTREGA")).SetValue(Campo("CODIGO_SETOR_ENTREGA")->Value());
    q->Open();
    Campo("ID_SETOR_ENTREGA")->SetValue(q->IsEmpty() ? Null() : F(q.get(), "ID_SETOR_ENTREGA")->Value());
    Campo("DESCRICAO_SETOR_ENTREGA")->SetValue(q->IsEmpty() ? Null() : F(q.get(), "DESCRICAO")->Value());
    AtualizaValoresTela();
}

// ====================================================================== weighing and plate

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) {
    const double empresa = EmpresaRomaneio();
    const Variant v = PesquisaGlobal(sql::PesquisaPesagem, 3, false, [empresa](TQuery* q) {
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    });
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo("ID_PESAGEM")->SetValue(v);
    DBEdit13Exit(DBEdit13);
}

// Without a weighing, plate and state are open for typing. With a valid one they are copied from
// it, and the controls that received a value are disabled. Clearing the weighing later enables
// both again but keeps the values already copied.
void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*) {
    if (Campo("ID_PESAGEM")->IsNull()) {
        DBEdit1->SetEnabled(true);
        cmbUF->SetEnabled(true);
        return;
    }
    QString mensagens;
    // ValidaPesagem reports through the text passed to it, and empty text means there is no
    // objection. The load list's own key goes along with the weighing's.
    ValidaPesagem(mensagens, Campo("SEQUENCIAL_ROMANEIO")->AsFloat(), Campo("ID_PESAGEM")->AsFloat());
    if (!mensagens.isEmpty()) {
        // Only a warning, the plate not filled from such a weighing. Leaving
        // the field keeps the focus there; the opening of the screen, which
        // runs this exit too, goes on.
        MessageDlg(mensagens, mtWarning, TMsgDlgButtons() << mbOK);
        if (DBEdit13->Focused()) Abort();
        return;
    }
    auto q = Le(sql::Pesagem_Placa);
    q->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(Campo("ID_PESAGEM")->AsFloat());
    q->Open();
    // A missing row and a row with an empty plate are treated alike: the user is told, and plate
    // and state keep their earlier values.
    if (q->IsEmpty() || F(q.get(), "PLACA")->AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        return;
    }
    EditaRomaneio();
    Campo("PLACA_VEICULO")->SetValue(F(q.get(), "PLACA")->Value());
    Campo("UF_PLACA")->SetValue(F(q.get(), "UF_PLACA")->Value());
    // The mask depends on the state, so it is set after UF_PLACA has been copied.
    Campo("PLACA_VEICULO")->SetEditMask(MascaraPlacaPorUF(Campo("UF_PLACA")->AsString()));
    // Each control is judged by its own value. A weighing with plate ABC1D23 and no state disables
    // the plate edit but leaves the state combo open, so the missing part can still be typed.
    DBEdit1->SetEnabled(Campo("PLACA_VEICULO")->AsString().isEmpty());
    cmbUF->SetEnabled(Campo("UF_PLACA")->AsString().isEmpty());
}

// Chooses the mask by whether the state is found in the table. A listed state gets the form with a
// space after the three letters, as in "ABC 1D23"; one that is not found gets the form without it.
// A blank state is looked up as a single space.
QString TF_Faturamento_Detalhe_Romaneio::MascaraPlacaPorUF(const QString& uf) {
    auto q = Le(sql::EstadoBrasileiro);
    q->ParamByName(QStringLiteral("UF")).SetAsString(uf.trimmed().isEmpty() ? QStringLiteral(" ") : uf.trimmed());
    q->Open();
    return q->IsEmpty() ? QStringLiteral("lll9a99") : QStringLiteral("lll 9a99");
}

// For an export order the mask is left alone, whatever the state.
void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TObject*) {
    if (v_pedido_exportacao) return;
    Campo("PLACA_VEICULO")->SetEditMask(MascaraPlacaPorUF(Campo("UF_PLACA")->AsString()));
}

// ====================================================================== CT-e order and operation type

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TObject*) {
    const double empresa = EmpresaRomaneio();
    const double transportadora = Campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
    const Variant v = PesquisaGlobal(sql::PesquisaPedidoCTe, 1, false, [empresa, transportadora](TQuery* q) {
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(transportadora);
    });
    EditaRomaneio();
    Campo("ID_CTE_PEDIDO")->SetValue(v);
    if (!VarIsNull(v)) edtPedidoCTeExit(edtPedidoCTe);
}

// Accepts an order only if it exists, belongs to the chosen carrier, is neither closed nor
// cancelled and still has a balance. The first failed test ends the exit, so the user gets one
// message at a time. The typed number is not cleared.
void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TObject*) {
    if (Campo("ID_CTE_PEDIDO")->IsNull()) return;
    // Abort throws, so this lambda never returns to the caller. The tests below rely on that:
    // after the IsEmpty test they read the row without checking again.
    auto recusa = [this](TMsgDlgType tipo, const QString& texto, bool foca) {
        MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
        if (foca) Foca(edtPedidoCTe);
        Abort();
    };
    auto q = Le(sql::PedidoCTe);
    q->ParamByName(QStringLiteral("ID_CTE_PEDIDO")).SetAsFloat(Campo("ID_CTE_PEDIDO")->AsFloat());
    q->Open();
    if (q->IsEmpty()) recusa(mtInformation, QStringLiteral("Atenção! Pedido CT-e não cadastrado."), true);
    if (F(q.get(), "SEQUENCIAL_TRANSPORTADORA")->AsFloat() != Campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat())
        recusa(mtInformation,
               QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."), true);
    const QString situacao = F(q.get(), "SITUACAO")->AsString();
    if (situacao == QLatin1String("F"))
        recusa(mtInformation, QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), true);
    if (situacao == QLatin1String("C"))
        recusa(mtInformation, QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), true);
    // A null balance reads as 0 and is refused like a used-up one; 0.01 is enough to pass.
    if (F(q.get(), "SALDO")->AsFloat() <= 0)
        recusa(mtInformation, QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), true);
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool exibe) {
    lblPedidoCTe->SetVisible(exibe);
    edtPedidoCTe->SetVisible(exibe);
    btnPesquisaPedidoCTe->SetVisible(exibe);
}

// A closed parameter query counts as the integration being off. The list is closed before it is
// reopened so that it is read afresh, and when the integration is off it stays closed behind a
// hidden combo.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraTipoOperacaoTransportadora() {
    const bool multi = Q_Parametros->Active() &&
                       Q_Parametros->FieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"))->AsInteger() == 1;
    Q_TIpoOperacaoTransportadora->Close();
    if (multi) Q_TIpoOperacaoTransportadora->Open();
    lblTipoOperacao->SetVisible(multi);
    cmbTipoOperacaoTransportadora->SetVisible(multi);
}

// The carrier's own setting is tried first and the company's second, so either is enough. Within
// one row both flags must be 1: a carrier with MDFE_GERAR 1 and GERA_MDFE_AUTOMATICO 0 does not
// qualify, and the answer then rests on the company.
bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFeAutomatico(double codigoEmpresa,
                                                                       double sequencialTransportadora) {
    auto q = Le(sql::TransportadoraMDFe);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(sequencialTransportadora);
    q->Open();
    if (!q->IsEmpty() && F(q.get(), "MDFE_GERAR")->AsInteger() == 1 &&
        F(q.get(), "GERA_MDFE_AUTOMATICO")->AsInteger() == 1)
        return true;
    // Without a valid company code there is no second setting to consult.
    if (codigoEmpresa <= 0) return false;
    auto e = Le(sql::TransportadoraEmpresa);
    e->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    e->Open();
    return !e->IsEmpty() && F(e.get(), "MDFE_GERAR")->AsInteger() == 1 &&
           F(e.get(), "GERA_MDFE_AUTOMATICO")->AsInteger() == 1;
}

// ====================================================================== predominant product and postal codes

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*) {
    const QString codigo = Campo("CODIGO_PRODUTO")->AsString().trimmed();
    if (codigo.isEmpty()) return;
    // When several products share the code, the order and the limit make the lowest key win, so
    // the same code always gives the same product.
    auto q = Le("SELECT /*PRG# 4405*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO FROM KALDO_VEN.PRODUTO P "
                "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1");
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    q->Open();
    EditaRomaneio();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Produto não encontrado. Por favor, verifique!"), mtError, TMsgDlgButtons() << mbOK);
        // The bad code is cleared before the focus returns to the edit. The next exit then finds
        // it empty and returns, so the user can leave without choosing a product.
        Campo("CODIGO_PRODUTO")->Clear();
        Campo("DESC_PRODUTO")->Clear();
        LBL_NCM->SetCaption(QStringLiteral("-"));
        LBL_GTIN->SetCaption(QString());
        Foca(DBEProdPredominante);
        Abort();
    }
    Campo("DESC_PRODUTO")->SetValue(F(q.get(), "DESCRICAO")->Value());
    Campo("SQ_PRODUTO_PREDOMINANTE")->SetValue(F(q.get(), "SEQUENCIAL_PRODUTO")->Value());
    LBL_NCM->SetCaption(BuscaNcmProduto(codigo));
    LBL_GTIN->SetCaption(BuscaGtinProduto(codigo, EmpresaRomaneio()));
}

// Shared by both postal code buttons; as with the crew, edit, field and exit must belong together.
// The chosen code still goes through ValidaCep by way of the exit.
void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit, const char* campo,
                                                  void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaCep), 1, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo(campo)->SetAsString(VarToStr(v));
    (this->*saida)(edit);
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPInicialClick(TObject*) {
    PesquisaCep(DBE_CEPInicial, "CEP_INICIAL", &TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit);
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPFinalClick(TObject*) {
    PesquisaCep(DBE_CEPFinal, "CEP_FINAL", &TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit);
}

// Looks the code up by itself: any non-null answer means it exists. A blank code is accepted. An
// unknown one is cleared before the Abort, so it cannot stay on the record or hold the user in the
// field.
void TF_Faturamento_Detalhe_Romaneio::ValidaCep(TDBEdit* edit, const char* campo) {
    const QString cep = Campo(campo)->AsString();
    if (cep.trimmed().isEmpty()) return;
    if (!VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_FIN.CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"), cep)))
        return;
    MessageDlg(QStringLiteral("CEP Inexistente. Por Favor, verifique!"), mtError, TMsgDlgButtons() << mbOK);
    EditaRomaneio();
    Campo(campo)->Clear();
    Foca(edit);
    Abort();
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(TObject*) { ValidaCep(DBE_CEPInicial, "CEP_INICIAL"); }

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(TObject*) { ValidaCep(DBE_CEPFinal, "CEP_FINAL"); }

// Fills only fields that are still blank, so it can run on each carrier exit without overwriting
// what the user typed. With the parameter query closed it does nothing.
void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransportePadrao() {
    if (!Q_Parametros->Active()) return;
    auto vazio = [this](const char* c) { return Campo(c)->AsString().trimmed().isEmpty(); };
    const QString tipoCarga = Q_Parametros->FieldByName(QStringLiteral("TIPO_CARGA"))->AsString().trimmed();
    if (!tipoCarga.isEmpty() && vazio("TIPO_CARGA")) {
        if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
        EditaRomaneio();
        Campo("TIPO_CARGA")->SetAsString(tipoCarga);
    }
    const QString produto = Q_Parametros->FieldByName(QStringLiteral("SEQ_PRODUTO_PREDOMINANTE"))->AsString().trimmed();
    if (!produto.isEmpty() && vazio("CODIGO_PRODUTO")) {
        EditaRomaneio();
        // The parameter holds the product's key while the screen works by code, so the key is
        // translated first. The exit then loads the description and labels from that code.
        Campo("CODIGO_PRODUTO")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                                       QStringLiteral("SEQUENCIAL_PRODUTO"), produto));
        Campo("SQ_PRODUTO_PREDOMINANTE")->SetAsString(produto);
        DBEProdPredominanteExit(DBEProdPredominante);
    }
    // Postal codes are filled only when the parameter asks for it: the initial one from the
    // predominant product, the final one from the load list's first customer. They are written
    // straight to the fields, without passing through ValidaCep.
    if (Q_Parametros->FieldByName(QStringLiteral("PREENCHER_CEP_AUTOMATICAMENTE"))->AsInteger() == 1) {
        const QString cepProduto = Campo("PRODUTO_PREDOMINANTE_CEP")->AsString().trimmed();
        if (!cepProduto.isEmpty() && vazio("CEP_INICIAL")) {
            EditaRomaneio();
            Campo("CEP_INICIAL")->SetAsString(cepProduto);
        }
        if (vazio("CEP_FINAL")) {
            auto q = Le(sql::CepPrimeiroCliente);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
            q->Open();
            if (!q->IsEmpty()) {
                EditaRomaneio();
                Campo("CEP_FINAL")->SetValue(F(q.get(), "CEP")->Value());
            }
        }
    }
}

// Entering the transport tab goes back to its first inner page and rereads the cargo types. The
// Close is needed because Open on an already open query does not run it again.
void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*) {
    if (PageControl1->ActivePage() != tbsTransporte) return;
    PageControl3->SetActivePageIndex(0);
    Q_TipoCarga->Close();
    Q_TipoCarga->Open();
}

// ====================================================================== lock and height

void TF_Faturamento_Detalhe_Romaneio::BloqueiaCamposRomaneioFaturado() {
    const bool livre = Campo("NOTAS_FISCAIS")->AsFloat() <= 0;
    const std::initializer_list<TWinControl*> paineis{Panel1, Panel2, Panel5, PanelNumeroRomaneio, pnlDadosEsquerda,
                                                      pnlPlacaVeiculo};
    for (TComponent* c : ComponentList()) {
        auto* controle = dynamic_cast<TControl*>(c);
        if (!controle) continue;
        bool noPainel = false;
        // Only direct children of the listed panels match; a control nested in a further container
        // inside one of them is passed over.
        for (TWinControl* p : paineis) noPainel = noPainel || controle->Parent() == p;
        if (!noPainel) continue;
        // InheritsFrom also takes classes derived from these edits and combos, while the button
        // test below wants the exact class. Edits and combos change colour only; the buttons are
        // really disabled.
        if (c->InheritsFrom("TDBEdit") || c->InheritsFrom("TDBLookupComboBox")) {
            controle->SetColor(livre ? clWindow : clMenu);
        } else if (c->ClassNameIs("TSpeedButton")) {
            controle->SetEnabled(livre);
        }
    }
    // The time edit is of neither class tested in the loop, so it is handled on its own.
    cxDBTimeEdit1->SetEnabled(livre);
}

// With the page control shown the height is fixed. Otherwise it is a base plus the panels in view:
// Panel2 visible at 60 and Panel5 hidden give 460 + 60 = 520. Callers must settle the visibility
// of these controls first.
void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
    if (PageControl1->Visible()) {
        SetHeight(770);
        return;
    }
    int altura = 460;
    if (Panel2->Visible()) altura += Panel2->Height();
    if (Panel5->Visible()) altura += Panel5->Height();
    SetHeight(altura);
}

} // namespace kaldo
