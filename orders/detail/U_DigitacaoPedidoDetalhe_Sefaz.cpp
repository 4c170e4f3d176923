// The order detail screen: the card payment link, the card transaction
// history and the release of an order whose client's registry could not be
// read.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "integrations/Cielo.API.Checkout.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/detail/U_MotivoSintegra.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A missing dataset, a missing column and a null all read as 0, so callers can't tell them from a
// stored zero. The tests below rely on this: an absent TIPO_INTEGRACAO_API is simply not 1.
double Numero(TDataSet* ds, const char* nome) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Fixed notation with no decimals keeps a long key whole: 12345678 becomes "12345678", where the
// default number format would turn to an exponent.
QString Chave(double v) { return QString::number(v, 'f', 0); }

bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The checkout's answer other than "OK", and any error of the call, become
// one error naming the card service.
[[noreturn]] void ErroCielo(const QString& texto) {
    throw Exception(S("Erro ao comunicar com a Cielo ") + QLatin1Char('\r') + texto);
}

// The query is closed before the new parameter is bound, so a reopened query reflects the order's
// present payment kind. An order with no kind searches for 0. Both link methods call this first
// and then read the shared Q_EspecieCobranca.
void AbreEspecie(TQuery* q, TDataSet* pedido) {
    q->Close();
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(Numero(pedido, "ID_ESPECIE_COBRANCA"));
    q->Open();
}

// The right holds only when the column is exactly 1. btnHabilitaPedidoClick asks this twice, for
// the session user and for the user of the confirmation login.
bool LiberaSemSintegra(const QString& usuario) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kLiberaSemSintegra));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    q.Open();
    return q.FieldByName(QStringLiteral("LIBERA_PEDIDO_SEM_SINTEGRA"))->AsInteger() == 1;
}

} // namespace

// 1.
bool TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
    // Pending edits are saved before the link is requested, then the table goes back to edit mode
    // so the user can carry on. A table that is only being browsed is neither saved nor put into
    // edit.
    if (Editando(MainTable)) {
        Grava();
        MainTable->Edit();
    }
    // A link is requested only for a kind that was found, has TIPO "CT" and has
    // TIPO_INTEGRACAO_API 1. Any other kind returns false without contacting the service, so true
    // means a link request was answered with "OK".
    AbreEspecie(Q_EspecieCobranca, MainTable);
    if (Q_EspecieCobranca->IsEmpty() || Q_EspecieCobranca->FieldByName(QStringLiteral("TIPO"))->AsString() != QStringLiteral("CT") ||
        Numero(Q_EspecieCobranca, "TIPO_INTEGRACAO_API") != 1)
        return false;
    QString retorno;
    try {
        TCieloCheckout cielo(nullptr);
        QString json;
        retorno = cielo.CriarLinkPagamento(Chave(Numero(MainTable, "SEQUENCIAL_PEDIDO")), json);
    } catch (const EAbort&) {
        // An abort is passed on untouched. The handler has to come before the general one, which
        // would turn a silent cancel into a visible communication error.
        throw;
    } catch (const Exception& e) {
        ErroCielo(e.Message());
    }
    // This test stands outside the try, so the error it raises isn't caught and wrapped a second
    // time.
    if (retorno != QStringLiteral("OK")) ErroCielo(retorno);
    return true;
}

// 2.
bool TF_DigitacaoPedidoDetalhe::ExcluiSuperLinkCartao() {
    // Each return here gives false; a refusal or a failed call reaches the caller as an exception.
    AbreEspecie(Q_EspecieCobranca, MainTable);
    if (Q_EspecieCobranca->IsEmpty() || Q_EspecieCobranca->FieldByName(QStringLiteral("TIPO"))->AsString() != QStringLiteral("CT"))
        return false;
    const double pedido = Numero(MainTable, "SEQUENCIAL_PEDIDO");
    const Variant link = BuscaValorCampo(QStringLiteral("KALDO_VEN.PEDIDO"), QStringLiteral("ORDER_NUMBER_LINK"),
                                         QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedido));
    // A filled ORDER_NUMBER_LINK refuses the operation, while null or blank text lets it through.
    // The test comes before the integration type is looked at, so it also holds for card kinds
    // that don't use the API.
    if (!VarIsNull(link) && link.isValid() && !link.toString().trimmed().isEmpty())
        throw Exception(S("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                          "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora "
                          "do Cartão!"));
    if (Numero(Q_EspecieCobranca, "TIPO_INTEGRACAO_API") != 1) return false;
    QString retorno;
    try {
        TCieloCheckout cielo(nullptr);
        QString json;
        // The removal is asked for with the same formatted order key that GeraSuperLinkCartao used
        // to create the link.
        retorno = cielo.ExcluirLinkPagamento(Chave(pedido), json);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        ErroCielo(e.Message());
    }
    if (retorno != QStringLiteral("OK")) ErroCielo(retorno);
    return false;
}

// 3.
void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(TObject*) {
    // The form lives in a global pointer. Both the normal path and the catch free it and set the
    // pointer to null, so nothing later can reach a destroyed form through it. The order number
    // must be set before ShowModal, which blocks until the form closes.
    F_HistoricoTransacaoPagamento = CreateForm<TF_HistoricoTransacaoPagamento>(this);
    try {
        F_HistoricoTransacaoPagamento->SetSequencialPedido(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
        F_HistoricoTransacaoPagamento->ShowModal();
    } catch (...) {
        F_HistoricoTransacaoPagamento->Free();
        F_HistoricoTransacaoPagamento = nullptr;
        throw;
    }
    F_HistoricoTransacaoPagamento->Free();
    F_HistoricoTransacaoPagamento = nullptr;
}

// 4.
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(const Variant& categoriaPedido) {
    // A null or unset category becomes 0, and 0 answers true without a query. Only a real category
    // is looked up, and it needs a count above zero.
    const double categoria = VarIsNull(categoriaPedido) || !categoriaPedido.isValid() ? 0 : categoriaPedido.toDouble();
    if (categoria == 0) return true;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kConsultaSefazCategoria));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(categoria);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() > 0;
}

// 5. The session user's right opens the way; the user of the second login
// must hold the right too, and is the one the occurrence names.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TObject*) {
    TDataSet* m = MainTable;
    const QString situacao = m->FieldByName(QStringLiteral("SITUACAO_SINTEGRA"))->AsString();
    // "F" is also the value this method writes on success, so an order already enabled here is
    // turned away on a second try.
    if (situacao == QStringLiteral("B") || situacao == QStringLiteral("H") || situacao == QStringLiteral("F")) {
        MessageDlg(S("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ") +
                       txtSituacaoConsultaSefaz->Caption(),
                   mtWarning, mbOKOnly);
        return;
    }
    const QString semPermissao = S("Usuário sem permissão para Habilitar o Pedido");
    // The session user is checked before the login form is created, so someone without the right
    // never gets to the second login.
    if (!LiberaSemSintegra(UsuarioAtual())) {
        MessageDlg(semPermissao, mtWarning, mbOKOnly);
        Abort();
    }
    F_Login_Confirmacao = CreateForm<TF_Login_Confirmacao>(this);
    // The destructor frees the login form on every way out after this point, including the early
    // returns for a cancelled login or a user without the right, and the Abort calls, which leave
    // by exception.
    struct Libera {
        ~Libera() {
            if (F_Login_Confirmacao) F_Login_Confirmacao->Free();
            F_Login_Confirmacao = nullptr;
        }
    } libera;
    try {
        F_Login_Confirmacao->ShowModal();
        // A login that didn't connect leaves the order unchanged.
        if (!F_Login_Confirmacao->conectou) return;
        const QString usuario = F_Login_Confirmacao->current_user;
        if (!LiberaSemSintegra(usuario)) {
            MessageDlg(semPermissao, mtWarning, mbOKOnly);
            return;
        }
        F_MotivoSintegra = CreateForm<TF_MotivoSintegra>(this);
        try {
            F_MotivoSintegra->ShowModal();
            if (F_MotivoSintegra->ok) {
                // Edit is called only when the row isn't already being edited or inserted, so
                // changes in progress are kept.
                if (!Editando(m)) m->Edit();
                // The label shows the row's text: the row carries it too.
                if (TField* d = m->FindField(QStringLiteral("DESCRICAO_SITUACAO_SINTEGRA")))
                    d->SetAsString(S("HABILITADO PELO USUÁRIO"));
                txtSituacaoConsultaSefaz->SetCaption(S("HABILITADO PELO USUÁRIO"));
                m->FieldByName(QStringLiteral("SITUACAO_SINTEGRA"))->SetAsString(QStringLiteral("F"));
                // The occurrence is inserted at once through its own query, ahead of the order's
                // save by Grava below. It carries the typed reason and names the user who
                // confirmed, not the session user.
                GravaOcorrenciaCliente(F_MotivoSintegra->Memo1->Text(), Numero(m, "CODIGO_CLIENTE"), usuario);
                btnHabilitaPedido->SetEnabled(false);
            }
        } catch (...) {
            F_MotivoSintegra->Free();
            F_MotivoSintegra = nullptr;
            throw;
        }
        F_MotivoSintegra->Free();
        F_MotivoSintegra = nullptr;
        // Saving and returning to edit mode follow the reason form whichever way it was closed;
        // only the changes above depend on its ok flag.
        Grava();
        m->Edit();
    } catch (const Exception&) {
        Abort();
    }
}

void TF_DigitacaoPedidoDetalhe::GravaOcorrenciaCliente(const QString& historico, double codigo_cliente, const QString& usuario) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kOcorrenciaCliente));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigo_cliente);
    q.ParamByName(QStringLiteral("HISTORICO")).SetAsString(historico);
    // An empty user name falls back to the session user, so the occurrence still carries a name.
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario.isEmpty() ? UsuarioAtual() : usuario);
    q.ExecSQL();
}

} // namespace kaldo
