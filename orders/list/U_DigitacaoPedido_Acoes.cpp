// The order list's actions: new and altered orders through the detail screen,
// the cancellation, the move to another company, the stock query and the
// grid export.
#include "orders/list/U_DigitacaoPedido.h"

#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedidoCancelamento.h"
#include "orders/list/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/list/U_DigitacaoPedidoMover.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <exception>

namespace kaldo {

using namespace vcl;

namespace {

// Decodes the literal as UTF-8, so the accented letters in the messages reach the screen intact.
QString S(const char* t) { return QString::fromUtf8(t); }

// Hands back a closed query on the shared database alias. The caller fills the parameters and then
// opens or executes it; the unique_ptr frees it on every way out, early returns and exceptions
// included.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(S(sql));
    return q;
}

// The orders of the company that the user, as their agent, left waiting
// from earlier days; the days before their automatic cancellation, never
// below 0, the fewest first.
const char* const kPedidosPendentes = R"(SELECT /*PRG# 0263*/ P.SEQUENCIAL_PEDIDO,
       GREATEST(CAST(date_trunc('day', COALESCE(P.DATA_ENTREGA, P.DATA_EMISSAO)) AS date)
                + CAST(COALESCE(COALESCE(EX.DIAS_CANCELAMENTO, PAR.DIAS_CANCELAMENTO_PEDIDO), 0) AS integer)
                - CAST(LOCALTIMESTAMP AS date), 0) DIAS
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN EX
         ON EX.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND EX.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND COALESCE(P.SEQUENCIAL_ROMANEIO, 0) = 0
   AND P.DATA_EMISSAO < date_trunc('day', LOCALTIMESTAMP)
   AND R.ID_ENTIDADE = CAST(:ID_ENTIDADE AS numeric)
 ORDER BY 2, 1)";

// Counts by creation day where the query above goes by issue day, and wants a delivery day after
// today. An order without a delivery date fails that comparison and is not counted. The bare
// count(*) gives one row even when nothing matches.
const char* const kPedidosEntregaFutura = R"(SELECT /*PRG# 0263*/ count(*) QUANTIDADE
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND COALESCE(P.SEQUENCIAL_ROMANEIO, 0) = 0
   AND date_trunc('day', P.DATA_CRIACAO) < date_trunc('day', LOCALTIMESTAMP)
   AND date_trunc('day', P.DATA_ENTREGA) > date_trunc('day', LOCALTIMESTAMP)
   AND R.ID_ENTIDADE = CAST(:ID_ENTIDADE AS numeric))";

// Gives null for a column the dataset does not have, where FieldByName would raise an error.
// Callers must test the result before they use it.
TField* Campo(TDataSet* d, const char* nome) { return d->FindField(QString::fromLatin1(nome)); }

} // namespace

// Finds the employee whose user name matches the current user, ignoring case and the blanks around
// the stored name. With no match the result is 0, which the two warning queries then compare with
// the agent's ID_ENTIDADE.
double TF_DigitacaoPedido::EntidadeUsuario() {
    auto q = Consulta("SELECT ID_ENTIDADE FROM KALDO_RH.FUNCIONARIO WHERE upper(trim(USERNAME)) = upper(:USUARIO)");
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

// Common end of the new and alter actions: drops an unfinished edit, runs the list's search again
// and goes back to the given order. A null key leaves the cursor where the search put it.
void TF_DigitacaoPedido::PesquisaAposDetalhe(const Variant& pedido) {
    // A row still in insert or edit state is given up here, before the search runs again on the
    // same dataset.
    if (MainTable->State() == dsInsert || MainTable->State() == dsEdit) MainTable->Cancel();
    // The flag is true only while this search runs. The catch below resets it too, so a failed
    // search does not make later ones look as if they came from the detail screen.
    ChamadaTelaDetalhe = true;
    try {
        B_LocalizaClick(this);
    } catch (...) {
        ChamadaTelaDetalhe = false;
        throw;
    }
    ChamadaTelaDetalhe = false;
    // An order that the search no longer returns is no error: the result of Locate is not used.
    if (!VarIsNull(pedido) && MainTable->Active()) MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    view_PedidoFocusedRecordChanged();
}

// Reads the key before the search, because the search replaces the rows and the current position
// with them. Unlike PesquisaAposDetalhe it leaves ChamadaTelaDetalhe alone, as no detail screen is
// involved.
void TF_DigitacaoPedido::AtualizaListaMantendoPosicao() {
    const Variant atual = MainTable->Active() && !MainTable->IsEmpty()
                              ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value()
                              : Variant();
    B_LocalizaClick(this);
    if (!VarIsNull(atual)) MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
    view_PedidoFocusedRecordChanged();
}

namespace {

// The detail screen of one action: created as the global, freed after.
struct TelaDetalhe {
    // Prepares the screen before NovoRegistro or AlteraRegistro is called on it. The form sits in
    // the global, so only one TelaDetalhe may live at a time.
    TelaDetalhe() {
        F_DigitacaoPedidoDetalhe = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        F_DigitacaoPedidoDetalhe->realiza_consulta = 1;
        F_DigitacaoPedidoDetalhe->btnHabilitaPedido->SetEnabled(false);
    }
    // Also runs while an exception unwinds. Clearing the global keeps other code from reaching the
    // freed form.
    ~TelaDetalhe() {
        if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->Free();
        F_DigitacaoPedidoDetalhe = nullptr;
    }
    TF_DigitacaoPedidoDetalhe* operator->() const { return F_DigitacaoPedidoDetalhe; }
};

} // namespace

// Lets the detail screen insert the order in MainTable, then refreshes the list. An error from the
// screen is held back until the refresh is done, so the list is not left in the middle of an
// insert.
void TF_DigitacaoPedido::B_NovoClick(TObject*) {
    TelaDetalhe detalhe;
    novo = true;
    altera = false;
    std::exception_ptr erro;
    try {
        detalhe->NovoRegistro(MainTable);
    } catch (...) {
        erro = std::current_exception();
    }
    // The key has to be taken now: PesquisaAposDetalhe cancels a pending insert, and the new
    // order's row would no longer be current.
    const Variant atual = MainTable->Active() && !MainTable->IsEmpty()
                              ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value()
                              : Variant();
    PesquisaAposDetalhe(atual);
    // Raised again only after the refresh, so the caller still learns of the failure.
    if (erro) std::rethrow_exception(erro);
}

// Fills a new order's defaults: key and numbers first, then region, team and dates, then the
// optional occurrence record, and last the two warnings. Without a DataSet it works on MainTable.
void TF_DigitacaoPedido::MainTableAfterInsert(TDataSet* DataSet) {
    TDataSet* d = DataSet ? DataSet : MainTable;
    Log.clear();
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    CodigoIndiceDolar = 0;
    // Skips a column the dataset lacks, so a changed select list does not stop the insert.
    auto poe = [d](const char* nome, const Variant& v) {
        if (TField* f = Campo(d, nome)) f->SetValue(v);
    };
    const Variant empresa = ComboEmpresa->KeyValue();
    // A company can name its own number sequence in its parameters; a blank or missing name falls
    // back to the general sequence below.
    QString sequencia =
        BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"),
                        empresa)
            .toString()
            .trimmed();
    if (sequencia.isEmpty()) sequencia = QStringLiteral("Kaldo_Ven.SQ_Pedido");
    // One number serves as both key and visible order number, and the occurrence record further
    // down stores the same one.
    const double chave = ProximoSequencial(sequencia);
    poe("SEQUENCIAL_PEDIDO", chave);
    poe("NUMERO_PEDIDO", chave);
    poe("CODIGO_EMPRESA", empresa);
    poe("USUARIO_DIGITACAO", UsuarioAtual());
    bool ok = false;
    // A region text that is not a whole number leaves ok false. The order then gets region 0 and
    // the name lookup below is skipped.
    const int regiao = RegVenda().toInt(&ok);
    poe("SEQUENCIAL_REGIAO_VENDA", ok ? regiao : 0);
    const QString equipe = EqpVenda();
    // The team is taken over only when the list filter is "E" and a real team was entered; empty
    // and "0" both mean none.
    if (vFiltro_digitacao_pedido == QStringLiteral("E") && !equipe.isEmpty() && equipe != QStringLiteral("0")) {
        // The code column is compared as text, so a typed value such as "12A" simply finds no row
        // instead of failing in a number conversion.
        auto q = Consulta("SELECT ID_EQUIPE_VENDA, DESCRICAO FROM KALDO_VEN.EQUIPE_VENDA "
                          "WHERE CAST(CODIGO_EQUIPE_VENDA AS varchar) = :CODIGO_EQUIPE_VENDA ORDER BY ID_EQUIPE_VENDA");
        q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(equipe);
        q->Open();
        // A typed team that is no number finds no team and leaves the code empty.
        bool numero = false;
        const double codigo = equipe.toDouble(&numero);
        poe("CODIGO_EQUIPE_VENDA", numero ? Variant(codigo) : Variant());
        poe("ID_EQUIPE_VENDA", q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
        poe("DESCRICAO_EQUIPE_VENDA", q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
    }
    poe("MERCADO", QStringLiteral("I"));
    poe("SITUACAO", QStringLiteral("A"));
    // The server's clock decides what today is, so a wrong date on the workstation does not get
    // into the order.
    const TDateTime agora = DataHoraServidor();
    // A TDateTime counts days, with the time as the fraction: 45000.75 is 18:00 and becomes 45000,
    // midnight of the same day.
    const TDateTime hoje = std::floor(agora);
    auto poeData = [d](const char* nome, TDateTime v) {
        if (TField* f = Campo(d, nome)) f->SetAsDateTime(v);
    };
    poeData("DATA_CHEGADA", hoje);
    poe("CRIACAO", FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora));
    const TDateTime data = std::floor(Data->Date());
    // The issue date is the later of the list's date and today. With yesterday in the list the
    // order gets today; with tomorrow it keeps tomorrow.
    poeData("DATA_EMISSAO", data > hoje ? data : hoje);
    poe("PERCENTUAL_FATURAMENTO", QStringLiteral("0"));
    poe("PERCENTUAL_RECEBIMENTO", QStringLiteral("0"));
    // These start as an explicit 0 rather than null. FECHADO at 0 marks the order as open, which
    // B_MoverPedidoClick refuses to move.
    for (const char* c : {"ORDEM_CARREGAMENTO", "DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA",
                          "PEDIDO_PLATAFORMA", "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA",
                          "REENTREGA"})
        poe(c, 0);
    // The row shows the searched region's name (the design label stayed "-").
    if (ok && regiao > 0) {
        auto q = Consulta("SELECT NOME FROM KALDO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(regiao);
        q->Open();
        poe("REGIAO_VENDA", q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    }
    poe("TIPO_FRETE", QStringLiteral("C"));
    poe("SITUACAO_PED", QStringLiteral("Incompleto"));
    // The default freight mode comes from the company's own row. Locate moves the cursor of
    // Q_Empresa to that company; if it is not found, the field stays unset.
    if (Q_Empresa->Active() && Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa))
        poe("CODIGO_MODALIDADE_FRETE", Q_Empresa->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->Value());
    poe("DESCRICAO_CARTAO_SITUACAO", S("Aguardando geração do link."));

    if (v_controla_numeracao_pedido == 1) {
        // Written at once: the number stays accounted for even if the order is abandoned.
        auto x = Consulta("INSERT INTO KALDO_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                          "DATA_ULT_ALTERACAO, DATA_PEDIDO, STATUS_PEDIDO, STATUS_FATURAMENTO, USUARIO_ULT_ALT_PEDIDO) "
                          "VALUES (nextval('kaldo_ven.sq_ocorrencia_pedido'), :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, "
                          "LOCALTIMESTAMP(0), LOCALTIMESTAMP(0), 0, 0, :USUARIO)");
        x->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
        x->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        x->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        x->ExecSQL();
    }
    // The warnings come last, when the defaults are already in the row, since each may stop at a
    // message box.
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

// Warns about the user's waiting orders when the company's parameters ask for it. The parameters
// are opened on demand; without a parameter row there is no warning.
void TF_DigitacaoPedido::verificaPedidoPedentes() {
    if (!Q_Parametros->Active()) AbreParametros();
    if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE"))->AsInteger() != 1)
        return;
    auto q = Consulta(kPedidosPendentes);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(EntidadeUsuario());
    q->Open();
    if (q->IsEmpty()) return;
    QString texto = S("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
    // The query sorts by days left, so its first row holds the nearest cancellation. A delivery
    // date two days ago with a limit of 5 days gives 3; one ten days ago gives -5, which the query
    // raises to 0.
    if (Q_Parametros->FieldByName(QStringLiteral("CANCELAR_AUT_PEDIDOS"))->AsInteger() == 1)
        texto += S(" Não havendo atualizações o pedido será cancelado em ") +
                 q->FieldByName(QStringLiteral("DIAS"))->AsString() + S(" dias!");
    MessageDlg(texto, mtWarning, mbOKOnly);
}

// Works like verificaPedidoPedentes but has its own parameter switch, so either warning can be on
// without the other.
void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
    if (!Q_Parametros->Active()) AbreParametros();
    if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA"))->AsInteger() != 1)
        return;
    auto q = Consulta(kPedidosEntregaFutura);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(EntidadeUsuario());
    q->Open();
    // No IsEmpty test is needed, because the count query returns one row in every case.
    if (q->Fields()[0]->AsInteger() > 0)
        MessageDlg(S("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos "
                     "para evitar futuros problemas!"),
                   mtWarning, mbOKOnly);
}

// Opens the current order in the detail screen if the user's rights allow it. Shipped and approved
// orders each need a right of their own. Refused, failed or done, the list is searched again and
// put back on the order.
void TF_DigitacaoPedido::B_AlteraClick(TObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // A column missing from the list gives an empty text, so the log line and the tests below
    // still work.
    auto txt = [this](const char* c) {
        TField* f = Campo(MainTable, c);
        return f ? f->AsString() : QString();
    };
    // Taken before the screen opens, so it records customer, agent, value and terms as they were
    // before the alteration.
    Log = S("(Alteração): Pedido: ") + txt("NUMERO_PEDIDO") + S(" - Usuário: ") + UsuarioAtual() + S("; Data: ") +
          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor()) + S("; Cliente: ") + txt("CODIGO_CLIENTE") +
          u'-' + txt("NOME_FANTASIA_CLIENTE") + S("; Agente: ") + txt("CODIGO_REPRESENTANTE") + u'-' +
          txt("NOME_FANTASIA_REPRESENTANTE") + S("; Valor: ") + txt("VALOR_TOTAL") + S("; Cond Pagto: ") +
          txt("CODIGO_CONDICAO_PAGAMENTO") + u'-' + txt("DESCRICAO_CONDICAO_PAGAMENTO") + S("; Peso: ") + txt("PESO") +
          S("; Qtde Itens: ") + txt("QUANTIA_ITENS") + S("; Categoria Pedido: ") + txt("SEQUENCIAL_CATEGORIA_PEDIDO");
    AbrePermissao();
    // Without a permission row the user has no right at all.
    auto direito = [this](const char* c) {
        return !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName(QString::fromLatin1(c))->AsInteger() == 1;
    };
    const Variant atual = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    bool recusado = false;
    std::exception_ptr erro;
    {
        // The inner block frees the detail screen before the buttons are disabled and a kept error
        // is raised again.
        TelaDetalhe detalhe;
        try {
            // An order counts as shipped by its condition text or by a loading mode above 0;
            // either is enough.
            const bool expedido = txt("CONDICAO_PEDIDO") == QStringLiteral("EXPEDIDO") ||
                                  MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE"))->AsFloat() > 0;
            // All three must hold: the category needs approval, the order is active and its status
            // says approved.
            const bool aprovado = txt("CATG_NECESSITA_APROVACAO") == QStringLiteral("S") &&
                                  txt("SITUACAO") == QStringLiteral("A") && txt("SITUACAO_PED") == QStringLiteral("Aprovado");
            // Shipped goes before approved: for an order that is both, only ALTERAR_PEDIDOS is
            // asked for and ALTERA_PEDIDO_APROVADO is not looked at.
            if (expedido && !direito("ALTERAR_PEDIDOS")) {
                recusado = true;
                MessageDlg(S("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do "
                             "funcionário!"),
                           mtWarning, mbOKOnly);
            } else if (!expedido && aprovado && !direito("ALTERA_PEDIDO_APROVADO")) {
                recusado = true;
                MessageDlg(S("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do "
                             "funcionário!"),
                           mtWarning, mbOKOnly);
            } else {
                detalhe->AlteraRegistro(MainTable);
            }
        } catch (...) {
            erro = std::current_exception();
        }
        PesquisaAposDetalhe(atual);
    }
    // Done after the refresh, whose row-change handler has already run by then. The buttons are
    // disabled only for a refusal, not for an error.
    if (recusado) {
        B_Altera->SetEnabled(false);
        Altera1->SetEnabled(false);
    }
    if (erro) std::rethrow_exception(erro);
}

// Goes through the obstacles in turn, and each one ends the action: missing right, no
// confirmation, a linked occurrence report, invoices still to be cancelled. Only then does
// Cancela_Pedido open its screen.
void TF_DigitacaoPedido::B_CancelaClick(TObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // The right is checked here too, not only by the button's state.
    AbrePermissao();
    if (Q_VerificaPermissao->IsEmpty() || Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO"))->AsInteger() != 1) {
        MessageDlg(S("ATENÇÃO! Usuário sem permissão para cancelar pedido! Verifique as permissões do funcionário!"),
                   mtWarning, mbOKOnly);
        B_Cancela->SetEnabled(false);
        return;
    }
    if (MessageDlg(S("Deseja cancelar o pedido selecionado ?"), mtConfirmation, mbYesNo) != mrYes) return;
    const double pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    // Closed first so that the query runs again for this order and does not keep the previous
    // one's result.
    Q_VerificaBoletimOcorrencia->Close();
    Q_VerificaBoletimOcorrencia->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_VerificaBoletimOcorrencia->Open();
    if (!Q_VerificaBoletimOcorrencia->IsEmpty()) {
        MessageDlg(S("Não é possivel Cancelar o Pedido ") + MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString() +
                       S(", ele esta vinculado ao Boletim de Ocorrencia ") +
                       Q_VerificaBoletimOcorrencia->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsString(),
                   mtWarning, mbOKOnly);
        return;
    }
    // An invoiced order needs a further step: any invoice counted by the query blocks it, and with
    // none left the user has to confirm a second time.
    if (MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO"))->AsString() == QStringLiteral("FATURADO")) {
        Q_Nota_Saida->Close();
        Q_Nota_Saida->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        Q_Nota_Saida->Open();
        if (Q_Nota_Saida->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() > 0) {
            MessageDlg(S("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "), mtWarning, mbOKOnly);
            return;
        }
        if (MessageDlg(S("Confirma o cancelamento do pedido?"), mtConfirmation, mbYesNo) != mrYes) return;
    }
    Cancela_Pedido(pedido);
    // Cancela_Pedido does not report whether the order was cancelled, so the list is refreshed
    // even if the user backed out.
    AtualizaListaMantendoPosicao();
}

// Looks up the order's link to a route planner run. With several links the one with the lowest
// ID_RETORNO_ROTEIRIZADOR_PEDIDO counts; with none the result keeps its initial values.
TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido) {
    auto q = Consulta("SELECT ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO FROM KALDO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO "
                      "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA "
                      "ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO");
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(pedido);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q->Open();
    TRetornoPedido r;
    if (!q->IsEmpty()) {
        r.idRoteirizador = q->Fields()[0]->AsInteger();
        r.idRoteirizadorPedido = q->Fields()[1]->AsInteger();
    }
    return r;
}

// The company comes from the current row of MainTable, so the cursor must still stand on the order
// passed in.
void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
    const TRetornoPedido r = verificaPedidoTemRoteirizador(
        MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(), static_cast<int>(pedido));
    // Answering no leaves before the cancellation form exists, so there is nothing to free.
    if (r.idRoteirizador > 0 &&
        MessageDlg(S("O pedido que está tentando cancelar está vinculado ao roteirizador ") + QString::number(r.idRoteirizador) +
                       S(", deseja realmente cancelar o pedido?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    F_DigitacaoPedidoCancelamento = CreateForm<TF_DigitacaoPedidoCancelamento>(Application);
    // Frees the form and clears the global on every exit, also when ShowModal raises an error.
    struct Libera {
        ~Libera() {
            if (F_DigitacaoPedidoCancelamento) F_DigitacaoPedidoCancelamento->Free();
            F_DigitacaoPedidoCancelamento = nullptr;
        }
    } libera;
    // The form must know its order before it is shown, as ShowModal returns only after it closes.
    F_DigitacaoPedidoCancelamento->pedido = pedido;
    F_DigitacaoPedidoCancelamento->ShowModal();
}

// Only a closed order that is neither on a manifest nor cancelled can be moved. The first test
// that fails gives its own message and ends the action.
void TF_DigitacaoPedido::B_MoverPedidoClick(TObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    TField* romaneio = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (romaneio->AsFloat() > 0) {
        MessageDlg(S("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ") +
                       romaneio->AsString() + S("! Por favor verifique."),
                   mtWarning, mbOKOnly);
        return;
    }
    if (MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO"))->AsString() == QStringLiteral("CANCELADO")) {
        MessageDlg(S("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."),
                   mtWarning, mbOKOnly);
        return;
    }
    if (MainTable->FieldByName(QStringLiteral("FECHADO"))->AsInteger() == 0) {
        MessageDlg(S("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."),
                   mtWarning, mbOKOnly);
        return;
    }
    F_DigitacaoPedidoMover = CreateForm<TF_DigitacaoPedidoMover>(Application);
    struct Libera {
        ~Libera() {
            if (F_DigitacaoPedidoMover) F_DigitacaoPedidoMover->Free();
            F_DigitacaoPedidoMover = nullptr;
        }
    } libera;
    F_DigitacaoPedidoMover->ShowModal();
}

void TF_DigitacaoPedido::btnExportaExcelClick(TObject*) { ExportaGridExcel(grd_Pedido); }

// The form belongs to this list and not to the application, as the other dialogs do.
void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(TObject*) {
    auto* f = CreateForm<TF_DigitacaoPedidoConsultaSaldo>(this);
    F_DigitacaoPedidoConsultaSaldo = f;
    struct Libera {
        TF_DigitacaoPedidoConsultaSaldo* f;
        ~Libera() {
            f->Free();
            // The global is cleared only if it still points to this form, so another instance
            // stored there in the meantime stays reachable.
            if (F_DigitacaoPedidoConsultaSaldo == f) F_DigitacaoPedidoConsultaSaldo = nullptr;
        }
    } libera{f};
    f->ShowModal();
}

} // namespace kaldo
