// The order detail screen: the parties of the header (client, representative,
// sales team, commercial section, port, remittance client), the client data
// and defaults the client exit fills, and the next-field rule.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sc = sql_digitacao_pedido_cabecalho;
using namespace campos_cabecalho;

namespace {

// A region of the order: set and not 0.
bool TemRegiao(TDataSet* m) { return Numero(m, "SEQUENCIAL_REGIAO_VENDA") != 0; }

// Runs a statement that returns no rows, binding each parameter as a float, so only numeric values
// can be passed. The query object lives for this one call, and an error from the database goes on
// to the caller.
void Executa(const char* sql, std::initializer_list<std::pair<const char*, double>> parametros) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sql));
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q.ExecSQL();
}

// Accepts null and controls that can't take the focus, and swallows an Exception raised during the
// move. Several handlers call it just before Abort(), so a failed focus move must not replace the
// stop that follows.
void Foca(TWinControl* c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (const Exception&) {
    }
}

// The search form is created on first use and kept for later searches, so its query is closed
// before the next SQL is handed over. The result is returned as it comes; callers test it with
// Escolheu before they write to the order.
Variant Pesquisa(const QString& sql, int resultado, int padrao, int operador) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    return F_PesquisaGlobal5->Open(sql, resultado, padrao, operador, pgWordSearch);
}

// An invalid Variant and a null one both count as no choice. The search buttons then return before
// Edit(), leaving the order's state and fields as they were.
bool Escolheu(const Variant& v) { return v.isValid() && !VarIsNull(v); }

// Runs an exit handler once: a focus move from inside it leaves its edit again.
struct Reentrada {
    // A reference to the form's own mask, saindo_, so nested calls see the bits set by the outer
    // ones. Each guarded method has its own bit: 1 in DBEdit4Exit, 2 in DBEdit1Exit,
    // kCarregandoCliente in DadosCliente.
    unsigned& ativas;
    unsigned bit;
    // Worked out before the constructor body sets the bit. With mask 0 and bit 1 the outer guard
    // gets true and the mask becomes 1; a nested guard then finds 1 & 1 and gets false.
    bool primeira;
    Reentrada(unsigned& a, unsigned b) : ativas(a), bit(b), primeira(!(a & b)) { ativas |= bit; }
    ~Reentrada() {
        // Only the guard that set the bit clears it, so the end of a nested call doesn't unlock
        // the outer one. As a destructor it also runs when Abort() unwinds the handler; without
        // that the exit would stay blocked.
        if (primeira) ativas &= ~bit;
    }
};

} // namespace

// Must run before Q_Cliente and Q_Categoria are first opened, since their AfterOpen handlers do
// part of the screen setup and an earlier opening would pass them by.
void TF_DigitacaoPedidoDetalhe::CriaPartes() {
    B_Cliente->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_ClienteClick);
    DBEdit4->OnEnter = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit4Enter);
    DBEdit4->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit4Exit);
    DBEdit4->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown);
    b_representante->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_representanteClick);
    DBEdit1->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit1Exit);
    DBEdit1->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit1KeyDown);
    b_EquipeVenda->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick);
    dbEquipeVenda->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit);
    dbEquipeVenda->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::dbEquipeVendaKeyDown);
    b_secao->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_secaoClick);
    DBEdit9->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit9Exit);
    DBEdit9->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit9KeyDown);
    // Both DadosCliente and CarregaDadosCliente reopen Q_Cliente, and through this event both
    // refresh the section panel and the price table lock without calling for it.
    Q_Cliente->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen);
    b_porto->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_portoClick);
    DBEdit14->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit14Exit);
    DBEdit14->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit14KeyDown);
    SpeedButton4->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::SpeedButton4Click);
    DBEdit15->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit15Exit);
    DBEdit15->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit15KeyDown);

    B_Categoria->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_CategoriaClick);
    DBEdit3->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit3Exit);
    DBEdit3->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit3KeyDown);
    Q_Categoria->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen);
    B_TabelaPreco->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick);
    DBEdit5->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit5Exit);
    DBEdit5->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit5KeyDown);
    Q_Item_Pedido->BeforeOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen);
    Q_VerificaTabelaPrecoCliente->SQL().SetText(S(sc::kVerificaTabelaPrecoCliente));
}

// 1. The client lists by mode: who is offered.
QString TF_DigitacaoPedidoDetalhe::SqlPesquisaCliente() {
    // Builds the list from a base text plus pieces that begin with AND, so the order clause has to
    // come last. Outside mode "R" the list is narrowed when a representative code is present. In
    // mode "R" an order with no agent gets the full list, and one with an agent gets that agent's
    // linked clients within a region filter.
    TDataSet* m = MainTable;
    QString sql = S(sc::kPesquisaClienteBase);
    const double representante = Numero(m, "CODIGO_REPRESENTANTE");
    const QString link = QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = ") + Inteiro(representante) + S(sc::kLinkAtivo);
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
        if (representante != 0) sql += link;
    } else if (!Nulo(m, "CODIGO_ENTIDADE_REPRESENTANTE")) {
        sql += link;
        if (TemRegiao(m)) {
            sql += QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = ") + Inteiro(Numero(m, "SEQUENCIAL_REGIAO_VENDA"));
        } else {
            // With no region on the order, the filter goes through a stored list: it is emptied,
            // filled for this representative and then read by the clause appended below. Emptying
            // comes first so that regions from an earlier fill don't widen the search. Building
            // this text therefore writes to the database.
            LimpaClausulaIn(2);
            Executa(sc::kRegioesRepresentante, {{"CODIGO_REPRESENTANTE", representante}});
            sql += S(sc::kRegioesDaLista);
        }
    }
    return sql + S(sc::kOrdemFantasia);
}

void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TObject*) {
    // The focus goes to the edit before the search, so that DBEdit4Enter can note the client held
    // before the choice replaces it.
    Foca(DBEdit4);
    const bool porRegiaoComAgente = vFiltro_digitacao_pedido == QStringLiteral("R") && !Nulo(MainTable, "CODIGO_ENTIDADE_REPRESENTANTE");
    const Variant v = Pesquisa(SqlPesquisaCliente(), 1, 2, 3);
    if (!Escolheu(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "CODIGO_ENTIDADE_CLIENTE", v);
    // With an agent already on the order in mode "R", the full exit checks the link and the
    // region. In the other cases CarregaDadosCliente loads the client and looks for its
    // representatives.
    if (porRegiaoComAgente) DBEdit4Exit(DBEdit4);
    else CarregaDadosCliente();
}

// Keeps the client code as it was on entering the edit. DBEdit4Exit and DadosCliente compare it
// with vcodClienteNovo to tell a real change of client from a mere pass through the field.
void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TObject*) { vcodClienteAntigo = Numero(MainTable, "CODIGO_ENTIDADE_CLIENTE"); }

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
    // The search opens through the button, so a disabled button also disables the F3 shortcut.
    if (Key == VK_F3 && B_Cliente->Enabled()) B_Cliente->Click();
    if (Key == VK_ESCAPE) {
        // Escape steps back to the representative, or to the panel when that edit can't take the
        // focus.
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        else Foca(Panel_AgenteCliente);
    }
}

// 2. The client exit.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    // CarregaDadosCliente, called below, calls this handler again, and focus moves can do so too.
    // Those inner calls return here, and the outer one carries on with whatever they left on the
    // order.
    Reentrada uma(saindo_, 1);
    if (!uma.primeira) return;
    if (Nulo(m, "CODIGO_ENTIDADE_CLIENTE")) {
        // An emptied client takes its derived data along, but only while the record is being
        // edited. In browse state nothing is written. Either way the checks below are skipped,
        // since there is no client to check.
        if (Editando(m)) {
            Limpa(m, "CODIGO_CLIENTE");
            Limpa(m, "NOME_CLIENTE");
            vUf_Cliente.clear();
            vcodClienteNovo = 0;
            Cliente_OK = false;
        }
        return;
    }
    // Client entered before the agent: this may put a representative on the order. That is why the
    // next test reads the field again instead of being an else; a representative found here gets
    // its link checked in the same pass.
    if (Nulo(m, "CODIGO_ENTIDADE_REPRESENTANTE") && RegistroAlterado(m)) CarregaDadosCliente();
    vcodClienteNovo = Numero(m, "CODIGO_ENTIDADE_CLIENTE");
    if (!Nulo(m, "CODIGO_ENTIDADE_REPRESENTANTE") && RegistroAlterado(m)) {
        const double representante = Numero(m, "CODIGO_REPRESENTANTE");
        const double entidade = Numero(m, "CODIGO_ENTIDADE_CLIENTE");
        if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
            // Outside mode "R" the region takes no part: REGIAO and the region number both go as
            // 0, and only the count of links between client and representative decides.
            Leitura l(sc::kLinkClienteRepresentante, {{"CODIGO_ENTIDADE", entidade}, {"CODIGO_REPRESENTANTE", representante},
                                                      {"REGIAO", 0}, {"SEQUENCIAL_REGIAO_VENDA", 0}});
            if (l.N("QUANTIDADE") == 0) {
                MessageDlg(S("Este Cliente não é deste Representante!"), mtWarning, mbOKOnly);
                Foca(DBEdit4);
                // Abort() leaves the handler by an exception, so DadosCliente and the steps after
                // it don't run for a refused client.
                Abort();
            }
        } else {
            // REGIAO tells the query which regions count: 1 for the one on the order, 2 for the
            // list filled just below. With a region set and client 50 left unchanged it stays 1.
            // If 50 became 60, or the order has no region, the list is refilled and 2 is sent.
            double regiao = 1;
            if (!(TemRegiao(m) && vcodClienteAntigo == vcodClienteNovo)) {
                LimpaClausulaIn(2);
                Executa(sc::kRegioesRepresentante, {{"CODIGO_REPRESENTANTE", representante}});
                regiao = 2;
            }
            Leitura l(sc::kLinkClienteRepresentante, {{"CODIGO_ENTIDADE", entidade}, {"CODIGO_REPRESENTANTE", representante},
                                                      {"REGIAO", regiao}, {"SEQUENCIAL_REGIAO_VENDA", Numero(m, "SEQUENCIAL_REGIAO_VENDA")}});
            if (l.N("QUANTIDADE") == 0) {
                MessageDlg(S("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"),
                           mtWarning, mbOKOnly);
                // In this mode the refused client is taken off the order, whereas the other mode
                // leaves it in the field for correction. It is cleared before the focus move, so
                // an enter event fired by that move reads the emptied field.
                Limpa(m, "CODIGO_ENTIDADE_CLIENTE");
                Foca(DBEdit4);
                Abort();
            }
        }
        // With sair set, the client's data and defaults are not loaded.
        if (!sair) DadosCliente();
        AtualizaPainelMix();
    }
    Visualiza_Descontos();
    // Only a different client clears the credit update flag and reloads the default freight. Going
    // from 50 to 50 keeps a freight choice already made; going from 50 to 60 replaces it.
    if (vcodClienteAntigo != vcodClienteNovo) {
        vExecutouAtualizacaoLimiteCredCliente = false;
        CarregaModalidadeFretePadrao();
    }
    // Outside the change test on purpose of the flow above: the credit is brought up to date even
    // when the same client is left again.
    if (!Nulo(m, "CODIGO_ENTIDADE_CLIENTE")) AtualizaCreditoCliente();
    if (Cliente_OK) {
        // The order holds the client code, but the activity check needs the entity, so the entity
        // is looked up first. Any answer other than 1 counts as inactive and aborts.
        const Variant entidade = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                                 QStringLiteral("CODIGO_CLIENTE"), Variant(Numero(m, "CODIGO_CLIENTE")));
        if (EntidadeAtiva(entidade.toDouble()) != 1) {
            MessageDlg(S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError,
                       mbOKOnly);
            Abort();
        }
    }
}

namespace {

// The client's region onto the order, or the information and the abort.
void RegiaoDoCliente(TDataSet* m) {
    // Reads the region from the client code already on the order, so CODIGO_CLIENTE must be
    // written before this is called. Invalid, null and blank results are treated alike: message
    // and abort, so callers never continue without a region.
    const Variant regiao = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                           QStringLiteral("CODIGO_CLIENTE"), Variant(Numero(m, "CODIGO_CLIENTE")));
    if (!regiao.isValid() || VarIsNull(regiao) || regiao.toString().trimmed().isEmpty()) {
        MessageDlg(S(" Este cliente não tem uma região de venda cadastrada.") + QLatin1Char('\r') +
                       S(" Cadastre uma região para o cliente ou informe uma região ") + QLatin1Char('\r') +
                       S(" na tela de seleção de pedidos."),
                   mtInformation, mbOKOnly);
        Abort();
    }
    Atribui(m, "SEQUENCIAL_REGIAO_VENDA", regiao);
    // The name is written along with the number, keeping the text shown in step with the key.
    Atribui(m, "REGIAO_VENDA", BuscaValorCampo(QStringLiteral("KALDO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                               QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao));
}

// One species row (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS,
// VALOR_MINIMO_PARCELA) onto the order.
void EscreveEspecie(TDataSet* m, TDataSet* e) {
    // Works on the row where the query stands and doesn't move it. Callers must have made sure
    // that there is a row and that it is the one wanted.
    Atribui(m, "ID_ESPECIE_COBRANCA", e->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value());
    Atribui(m, "DESCRICAO_ESPECIE_COBRANCA", e->FieldByName(QStringLiteral("DESCRICAO"))->Value());
    Atribui(m, "TIPO_ESPECIE_COBRANCA", e->FieldByName(QStringLiteral("TIPO"))->Value());
    // The minimum is kept as display text. With the flag at 1, a value of 150 is formatted with
    // two decimals and thousands separators; with another flag the text says there is none,
    // whatever the value.
    Atribui(m, "DESCR_VALOR_MIN_PARCELA",
            Numero(e, "VALIDA_MINIMO_PARCELAS") == 1 ? Variant(FormatFloat(QStringLiteral(",0.00"), Numero(e, "VALOR_MINIMO_PARCELA")))
                                                     : Variant(S("Não há")));
}

// The postal messages of one postal row, or nothing when it is complete.
QString FaltaPostal(TDataSet* q, const char* semCep, const char* semCidade) {
    // Checks from the outside in: postal code, then its city, then the city's IBGE code. The first
    // gap found is the one reported, because each later value hangs on the one before. The two
    // texts passed in tell entity from client; an empty result means complete.
    if (Nulo(q, "CEP")) return S(semCep);
    if (Nulo(q, "ID_CIDADE"))
        return S("Verifique o cadastro de CEP!") + QLatin1Char('\r') + S(semCidade) + QLatin1Char('\r') + S("CEP: ") +
               Texto(q, "CEP");
    if (Nulo(q, "CODIGO_MUNICIPIO_IBGE"))
        return S("Verifique o cadastro de cidade!") + QLatin1Char('\r') + S("Código do município no IBGE não informado!") +
               QLatin1Char('\r') + S("Cidade: ") + Texto(q, "ID_CIDADE") + S(" - ") + Texto(q, "DESCRICAO");
    return QString();
}

} // namespace

// The client data list of the client exit, items 1-15.
void TF_DigitacaoPedidoDetalhe::DadosCliente() {
    // The order of the steps matters. The region comes before the category, the price table before
    // the payment condition, whose query takes NUMERO_TABELA, and the condition before the
    // species, whose query takes its sequence number. A missing region or postal data aborts
    // midway, with the earlier steps already written to the order.
    TDataSet* m = MainTable;
    // The exits run below do not open the item entry: the last step does, once.
    Reentrada carregando(saindo_, kCarregandoCliente);
    // Read as text first, so an unset parameter counts as off. An empty text, "0" or a text that
    // isn't a number gives false; "1" gives true.
    const QString busca = ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA").toString();
    const bool buscaEspecie = !busca.isEmpty() && busca.toDouble() != 0;
    // 1.-2.
    Limpa(m, "ID_ESPECIE_COBRANCA");
    const double entidade = Numero(m, "CODIGO_ENTIDADE_CLIENTE");
    // The queries are closed before their parameters change and then reopened, so that they hold
    // rows of the new entity. Opening Q_Cliente also runs Q_ClienteAfterOpen, which sets the
    // section panel before the steps below go on.
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
    Q_Entidade->Open();
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
    Q_Cliente->Open();
    Atribui(m, "CODIGO_CLIENTE", Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    Atribui(m, "NOME_CLIENTE", Q_Cliente->FieldByName(QStringLiteral("NOME"))->Value());
    // Kept in the form because ConfiguraAbasCategoria needs it later too: "EX" keeps the export
    // tab open whatever the category says.
    vUf_Cliente = Q_Cliente->FieldByName(QStringLiteral("UF"))->AsString();
    // 3.-5.
    Tab_Exp->SetTabVisible(vUf_Cliente == QStringLiteral("EX"));
    if (!Q_Cliente->IsEmpty()) {
        ConfiguraPainelCreditoRede();
        Label20->SetCaption(Texto(Q_Cliente, "TIPO_LIMITE_PEDIDO") == QStringLiteral("D") ? QStringLiteral("Limite p/ Dia")
                                                                                          : QStringLiteral("Limite p/ Pedido"));
    }
    Visualiza_Descontos();
    Cliente_OK = true;
    // 6.
    const bool principal = Nulo(m, "SEQUENCIAL_LOCAL_ENTREGA");
    // No delivery place number on the order means the client's main address. The same test picks
    // the second argument, 0 or 1, and the check box below, so the two must stay in agreement.
    AbreLocalEntrega(Variant(0), principal ? 0 : 1);
    // Raised just around the check change, marking it as made by the code and not by the user. It
    // has to be lowered again straight afterwards.
    ajustandoLocal_ = true;
    (principal ? check_enderecoprincipal : check_outro)->SetChecked(true);
    ajustandoLocal_ = false;
    RotulosLocal(Q_LocalEntrega->IsEmpty());
    // 7.
    if (!(TemRegiao(m) && vcodClienteAntigo == vcodClienteNovo)) RegiaoDoCliente(m);
    // 8.
    CategoriaPadraoCliente();
    // 9.
    if (Numero(Q_Cliente, "TEM_SECAO") == 0) {
        // A client without sections has nothing to fill in there, so that step counts as done and
        // the default price table is taken. For a client with sections, DBEdit9Exit brings the
        // table along with the section.
        Secao_OK = true;
        TabelaPrecoPadraoCliente();
    }
    const double cliente = Numero(m, "CODIGO_CLIENTE");
    // 10.
    if ((Nulo(m, "CODIGO_CONDICAO_PAGAMENTO") || RegistroAlterado(m)) && !sair) {
        // Shared by both cases below; it writes the row on which the given query stands. The
        // sequence number is looked up from the code, and steps 11 and 12 then read it from the
        // order to choose the species.
        auto escreve = [&](TDataSet* c) {
            Atribui(m, "CODIGO_CONDICAO_PAGAMENTO", c->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->Value());
            Atribui(m, "DESCRICAO_CONDICAO_PAGAMENTO", c->FieldByName(QStringLiteral("DESCRICAO"))->Value());
            Atribui(m, "SEQUENCIAL_CONDICAO_PAGAMENTO",
                    BuscaValorCampo(QStringLiteral("KALDO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                    QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), c->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->Value()));
        };
        // Read only now, because step 9 may just have put the default price table on the order.
        const double tabela = Numero(m, "NUMERO_TABELA");
        // PRINCIPAL 0 asks for the client's conditions without limiting them to the main one. A
        // single row leaves no choice, so it is written, the edit and button are locked and the
        // field counts as done.
        Leitura todas(sc::kCondicoesCliente, {{"CODIGO_CLIENTE", cliente}, {"PRINCIPAL", 0}, {"NUMERO_TABELA", tabela}});
        if (todas.q.RecordCount() == 1) {
            escreve(&todas.q);
            DBEdit6->SetEnabled(false);
            B_CondicaoPagamento->SetEnabled(false);
            DBEdit6->SetColor(clMenu);
            CondicaoPagamento_OK = true;
        } else {
            // With none or several, the main condition is only a proposal: the edit is opened
            // again, undoing a lock left by a previous client, and CondicaoPagamento_OK isn't set
            // here.
            Leitura principais(sc::kCondicoesCliente, {{"CODIGO_CLIENTE", cliente}, {"PRINCIPAL", 1}, {"NUMERO_TABELA", tabela}});
            if (!principais.q.IsEmpty()) escreve(&principais.q);
            DBEdit6->SetEnabled(true);
            B_CondicaoPagamento->SetEnabled(true);
            DBEdit6->SetColor(clWindow);
        }
    }
    // 11.
    if (Editando(m)) {
        // Writes the species, then runs the edit's own exit so that its checks and dependent data
        // follow, as if it had been typed. The lock comes after, with the value in place.
        auto fixa = [&](const Variant& especie) {
            Atribui(m, "ID_ESPECIE_COBRANCA", especie);
            DBEdit11Exit(DBEdit11);
            DBEdit11->SetReadOnly(true);
            B_EspeciePagamento->SetEnabled(false);
        };
        Leitura doCliente(sc::kEspeciesCliente, {{"CODIGO_CLIENTE", cliente}});
        // One species of the client is fixed at once. With none, the parameter or the
        // representative decides below. With several, this step does nothing and step 12 makes the
        // proposal.
        if (doCliente.q.RecordCount() == 1) {
            // The client's own species is checked against the client, not the agent.
            especie_pagamento_cliente = 1;
            fixa(doCliente.q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value());
        } else if (doCliente.q.IsEmpty()) {
            if (buscaEspecie) {
                bool ok = false;
                // The category is taken from the text of the edit, not from the record. Blank or
                // non-numeric text leaves ok false and 0 is passed.
                const double categoria = DBEdit3->Text().trimmed().toDouble(&ok);
                const double especie = buscaEspecieCobrancaPadrao(Numero(m, "CODIGO_EMPRESA"), cliente, ok ? categoria : 0,
                                                                  Numero(m, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
                Atribui(m, "ID_ESPECIE_COBRANCA", Variant(especie));
                auto campos = BuscaCamposRegistro(QStringLiteral("DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA"),
                                                  QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                                  Variant(especie));
                // The description and minimum are written only if the species has a row; the id is
                // already on the order by then.
                if (campos) {
                    Atribui(m, "DESCRICAO_ESPECIE_COBRANCA", campos->ParamByName(QStringLiteral("DESCRICAO")).Value());
                    Atribui(m, "DESCR_VALOR_MIN_PARCELA",
                            campos->ParamByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).Value().toString() == QStringLiteral("1")
                                ? Variant(FormatFloat(QStringLiteral(",0.00"),
                                                      campos->ParamByName(QStringLiteral("VALOR_MINIMO_PARCELA")).Value().toDouble()))
                                : Variant(S("Não há")));
                }
                DBEdit11->SetReadOnly(true);
                B_EspeciePagamento->SetEnabled(false);
            } else {
                Leitura doRepresentante(sc::kEspeciesRepresentante, {{"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}});
                // A representative with exactly one species fixes it. With none or several, the
                // field stays open for step 12.
                if (doRepresentante.q.RecordCount() == 1) fixa(doRepresentante.q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value());
            }
        }
    }
    // 12.
    if ((Nulo(m, "ID_ESPECIE_COBRANCA") || RegistroAlterado(m)) && !sair) {
        especie_pagamento_cliente_padrao = 0;
        // The result carries two totals besides its rows: how many species are allowed and how
        // many of them are defaults. They replace the value step 11 may have put in
        // especie_pagamento_cliente.
        Leitura e(sc::kEspeciesPermitidasCliente,
                  {{"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", Numero(m, "SEQUENCIAL_CONDICAO_PAGAMENTO")}});
        especie_pagamento_cliente = static_cast<int>(e.N("QUANTIDADE"));
        especie_pagamento_cliente_padrao = static_cast<int>(e.N("PADROES"));
        // Closes or reopens the edit and its button together, with the matching colour. Passing
        // false matters as well: it lifts a lock left by the previous client.
        auto fecha = [&](bool fechado) {
            DBEdit11->SetEnabled(!fechado);
            DBEdit11->SetColor(fechado ? clMenu : clWindow);
            B_EspeciePagamento->SetEnabled(!fechado);
        };
        // One allowed species is written, locked and counted as done, so ProximoCampo passes over
        // it.
        if (especie_pagamento_cliente == 1) {
            EscreveEspecie(m, &e.q);
            fecha(true);
            EspeciePagamento_OK = true;
        } else {
            // With 3 allowed and 1 default, the row where the query stands is written, so the
            // query has to deliver the default first. With 3 allowed and 0 defaults, the
            // representative's species is proposed instead, provided there is exactly one.
            if (especie_pagamento_cliente_padrao == 1) EscreveEspecie(m, &e.q);
            // With the parameter on, the species is found by the system, so the user can't change
            // it here; with it off the edit opens.
            fecha(buscaEspecie);
            if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
                Leitura r(sc::kEspeciesDoRepresentante, {{"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}});
                if (r.q.RecordCount() == 1) EscreveEspecie(m, &r.q);
            }
        }
    }
    // 13.
    if (cliente != 0) {
        // With no client row, 0 is passed as the entity. An empty result skips the check and
        // raises no message.
        Leitura ent(sc::kCepEntidade, {{"ID_ENTIDADE", Q_Cliente->IsEmpty() ? 0 : Numero(Q_Cliente, "ID_ENTIDADE")}});
        if (!ent.q.IsEmpty()) {
            // Among several rows of the entity, the last one is checked.
            ent.q.Last();
            const QString falta = FaltaPostal(&ent.q, "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!",
                                              "Cidade não informada para o CEP da entidade do cliente!");
            if (!falta.isEmpty()) {
                MessageDlg(falta, mtWarning, mbOKOnly);
                Abort();
            }
        }
        // The client has a postal code of its own, apart from the entity's, so it is checked
        // separately and with its own messages. This is reached only when the entity's data raised
        // no gap.
        Leitura cli(sc::kCepCliente, {{"CODIGO_CLIENTE", cliente}});
        if (!cli.q.IsEmpty()) {
            const QString falta = FaltaPostal(&cli.q, "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!",
                                              "Cidade não informada para o CEP do cliente!");
            if (!falta.isEmpty()) {
                MessageDlg(falta, mtWarning, mbOKOnly);
                Abort();
            }
        }
    }
    // 14.-15.
    pnlSituacaoPagamento->SetVisible(Texto(m, "TIPO_ESPECIE_COBRANCA") == QStringLiteral("CT"));
    AjustaAlturaSituacaoCliente();
    // Cleared by hand, ahead of the guard's destructor, because ProximoCampo may complete the
    // header and must not be taken for part of the loading. The destructor then clears a bit that
    // is already 0, which changes nothing. On an abort above, the destructor alone does it.
    saindo_ &= ~kCarregandoCliente;
    ProximoCampo();
}

void TF_DigitacaoPedidoDetalhe::ProximoCampo() {
    TDataSet* m = MainTable;
    // The focus is led only on a new order whose agent has been accepted. On an existing order the
    // user moves freely.
    if (!m || m->State() != dsInsert || !Agente_OK) return;
    // The order of the rows is the order in which fields are asked for. If Cliente_OK and Secao_OK
    // are true and Categoria_OK is false, DBEdit3 gets the focus, even if later fields are missing
    // too. A new required field needs a flag and a place here.
    const std::pair<bool, TWinControl*> ordem[] = {
        {Cliente_OK, DBEdit4},        {Secao_OK, DBEdit9},           {Categoria_OK, DBEdit3},
        {TabelaPreco_OK, DBEdit5},    {CondicaoPagamento_OK, DBEdit6}, {EspeciePagamento_OK, DBEdit11},
        {NotaDevolucao_Ok, DBNotaDevolucao}, {DataEntrega_OK, CheckBox1}, {QuantidadePrevista_OK, edtQuantidadePrevista}};
    for (const auto& [ok, controle] : ordem)
        if (!ok) {
            Foca(controle);
            return;
        }
    // Reached only when all the flags above are true, so the header counts as complete.
    CabecalhoCompleto();
}

// 3.
void TF_DigitacaoPedidoDetalhe::CarregaDadosCliente() {
    TDataSet* m = MainTable;
    if (!m) return;
    // The client is reread only if the record was altered and the form isn't being left. The
    // region and representative steps below run in either case and rely on the CODIGO_CLIENTE
    // already on the order.
    if (!Nulo(m, "CODIGO_ENTIDADE_CLIENTE") && RegistroAlterado(m) && !sair) {
        const double entidade = Numero(m, "CODIGO_ENTIDADE_CLIENTE");
        Q_Entidade->Close();
        Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
        Q_Entidade->Open();
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
        Q_Cliente->Open();
        Atribui(m, "CODIGO_CLIENTE", Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        Atribui(m, "NOME_CLIENTE", Q_Cliente->FieldByName(QStringLiteral("NOME"))->Value());
        vUf_Cliente = Q_Cliente->FieldByName(QStringLiteral("UF"))->AsString();
    }
    // Comes before the representative search, which takes the region written here as a parameter.
    // A client without a region aborts at this point.
    RegiaoDoCliente(m);
    Leitura pares(sc::kRepresentantesDoCliente, {{"CODIGO_ENTIDADE", Numero(m, "CODIGO_ENTIDADE_CLIENTE")},
                                                 {"SEQUENCIAL_REGIAO_VENDA", Numero(m, "SEQUENCIAL_REGIAO_VENDA")}});
    if (pares.q.IsEmpty()) {
        MessageDlg(S("Não existe Representante relacionado com este cliente!"), mtWarning, mbOKOnly);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        else Foca(Panel_AgenteCliente);
        Abort();
    }
    if (!DBEdit1->Text().trimmed().isEmpty() && pares.N("QTDE_AGENTE") == 1) {
        Atribui(m, "CODIGO_ENTIDADE_REPRESENTANTE", pares.q.FieldByName(QStringLiteral("ENTIDADE_REPRESENTANTE"))->Value());
        // The agent's exit goes first, since it writes CODIGO_REPRESENTANTE, which the client's
        // exit uses to check the link. When this method was called from DBEdit4Exit itself, the
        // second call returns at its guard and the outer run makes that check.
        DBEdit1Exit(DBEdit1);
        DBEdit4Exit(DBEdit4);
    }
}

namespace {

// Answers false when the list form, its open permission query or the field is absent. A missing
// permission thus narrows what the user gets and never widens it.
bool VisualizaTodosPedidos() {
    TQuery* p = F_DigitacaoPedido ? F_DigitacaoPedido->Q_VerificaPermissao : nullptr;
    TField* f = p && p->Active() ? p->FindField(QStringLiteral("VISUALIZAR_PEDIDOS")) : nullptr;
    return f && f->AsInteger() != 0;
}

} // namespace

// 4.
void TF_DigitacaoPedidoDetalhe::b_representanteClick(TObject*) {
    TDataSet* m = MainTable;
    Foca(DBEdit1);
    QString sql;
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
        sql = S(sc::kPesquisaRepresentanteEquipe);
        // Blank and "0" both mean that no team is given, and the search then covers the
        // representatives of all teams in the base query.
        const QString equipe = Texto(m, "CODIGO_EQUIPE_VENDA").trimmed();
        if (!equipe.isEmpty() && equipe != QStringLiteral("0"))
            sql += QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = ") + Inteiro(Numero(m, "CODIGO_EQUIPE_VENDA"));
    } else {
        // In mode "R" up to three limits add up: the user's regions when the permission to see all
        // orders is absent, the order's region, and the client already chosen.
        sql = S(sc::kPesquisaRepresentanteRegiao);
        if (!VisualizaTodosPedidos()) sql += S(sc::kRegiaoDoUsuario);
        if (TemRegiao(m)) sql += QStringLiteral(" AND RV.SEQUENCIAL_REGIAO_VENDA = ") + Inteiro(Numero(m, "SEQUENCIAL_REGIAO_VENDA"));
        // The client piece opens a parenthesis that is closed right after the number, so nothing
        // may come between them.
        if (!Nulo(m, "CODIGO_ENTIDADE_CLIENTE"))
            sql += S(sc::kRepresentanteDoCliente) + Inteiro(Numero(m, "CODIGO_ENTIDADE_CLIENTE")) + QStringLiteral(")");
    }
    const Variant v = Pesquisa(sql, 1, 2, 3);
    if (!Escolheu(v)) return;
    if (!Editando(m)) m->Edit();
    Atribui(m, "CODIGO_ENTIDADE_REPRESENTANTE", v);
    // The agent's exit must run before the client's: it writes the representative code against
    // which the client is then checked. In mode "R" without a client there is nothing to check, so
    // the second call is left out.
    DBEdit1Exit(DBEdit1);
    if (vFiltro_digitacao_pedido != QStringLiteral("R") || !Nulo(m, "CODIGO_ENTIDADE_CLIENTE")) DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_representante->Enabled()) b_representanteClick(b_representante);
}

// 5.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    // A different bit from the one in DBEdit4Exit, so the two exits can call each other while
    // neither runs inside itself.
    Reentrada uma(saindo_, 2);
    if (!uma.primeira) return;
    const double entidade = Numero(m, "CODIGO_ENTIDADE_REPRESENTANTE");
    // Governs the permission checks only. The loading further down happens for any representative
    // set, even on an unaltered record.
    const bool verifica = entidade != 0 && RegistroAlterado(m) && !sair;
    if (verifica && vFiltro_digitacao_pedido == QStringLiteral("R")) {
        // Sent to the queries as USUARIO: 0 when the user may see all orders, 1 to apply the
        // user's own permissions. It also picks the message.
        const bool todos = VisualizaTodosPedidos();
        if (TemRegiao(m)) {
            Leitura r(sc::kRegiaoRepresentante,
                      {{"CODIGO_ENTIDADE", entidade}, {"REGIAO", Numero(m, "SEQUENCIAL_REGIAO_VENDA")}, {"USUARIO", todos ? 0.0 : 1.0}});
            if (r.N("QUANTIDADE") == 0) {
                MessageDlg(todos ? S("Este representante não está relacionado com a região de venda ou ") + QLatin1Char('\r') +
                                       S("não há permissões na região de venda para o usuário ! ")
                                 : S("Este representante não está relacionado com pelo a região de venda ou ") + QLatin1Char('\r') +
                                       S("não há permissões nas região de venda para o usuário ! "),
                           mtWarning, mbOKOnly);
                Foca(DBEdit1);
                Abort();
            }
        } else {
            // Without a region on the order, REGIAO goes as 0 and one permitted region is enough.
            // For example, a count of 2 passes and a count of 0 warns and aborts.
            Leitura r(sc::kRegiaoRepresentante, {{"CODIGO_ENTIDADE", entidade}, {"REGIAO", 0}, {"USUARIO", todos ? 0.0 : 1.0}});
            if (r.N("QUANTIDADE") == 0) {
                MessageDlg(S("Este representante não está relacionado com pelo menos uma região de venda ou ") + QLatin1Char('\r') +
                               S("não há permissões nas regiões de venda para o usuário ! "),
                           mtWarning, mbOKOnly);
                Abort();
            }
        }
    } else if (verifica && vFiltro_digitacao_pedido == QStringLiteral("E")) {
        const QString equipe = Texto(m, "CODIGO_EQUIPE_VENDA").trimmed();
        // A blank team and a team "0" both reach the query as 0, so the two ways of leaving it out
        // get the same answer.
        Leitura r(sc::kRepresentanteNaEquipe,
                  {{"CODIGO_ENTIDADE", entidade}, {"CODIGO_EQUIPE_VENDA", equipe == QStringLiteral("0") ? 0 : Numero(m, "CODIGO_EQUIPE_VENDA")}});
        if (r.N("QUANTIDADE") == 0) {
            MessageDlg(S("Este representante não existe ou não está relacionado") + QLatin1Char('\r') +
                           S("com a Equipe de Venda informada !"),
                       mtWarning, mbOKOnly);
            // With vRepresentanteDigitando set, the focus isn't pulled back to this edit, but the
            // abort still happens.
            if (!vRepresentanteDigitando) Foca(DBEdit1);
            Abort();
        }
    }
    if (entidade != 0) {
        Q_Entidade->Close();
        Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
        Q_Entidade->Open();
        if (Editando(m)) {
            // These fields are written only in an edit state. FORMA_PEDIDO comes from the
            // representative's default, so it is replaced each time the exit runs while editing.
            Leitura r(sc::kRepresentante, {{"CODIGO_ENTIDADE", entidade}});
            Atribui(m, "CODIGO_REPRESENTANTE", r.q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
            Atribui(m, "NOME_FANTASIA_REPRESENTANTE", r.q.FieldByName(QStringLiteral("FANTASIA"))->Value());
            Atribui(m, "FORMA_PEDIDO", r.q.FieldByName(QStringLiteral("VENDA_PADRAO"))->Value());
            // In mode "E" an empty team is derived from the representative. If there isn't exactly
            // one team, null is written and dbEquipeVendaExit returns at once, leaving the choice
            // to the user.
            if (Nulo(m, "CODIGO_EQUIPE_VENDA") && vFiltro_digitacao_pedido == QStringLiteral("E")) {
                Atribui(m, "CODIGO_EQUIPE_VENDA", BuscaEquipeVendaRepresentante(Variant(Numero(m, "CODIGO_REPRESENTANTE"))));
                dbEquipeVendaExit(dbEquipeVenda);
            }
        }
    } else if (Editando(m)) {
        // Without a representative, the fields taken from it are emptied too, so no data of the
        // previous one stays on the order.
        for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"}) Limpa(m, c);
    }
    Visualiza_Descontos();
    // ProximoCampo moves nowhere while this is false, so the agent has to be accepted before the
    // screen leads on to the other fields.
    Agente_OK = Q_Entidade->Active() && !Q_Entidade->IsEmpty();
    if (Agente_OK && EntidadeAtiva(Numero(Q_Entidade, "ID_ENTIDADE")) != 1) {
        MessageDlg(S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError, mbOKOnly);
        Abort();
    }
}

// 6.
void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TObject*) {
    Foca(dbEquipeVenda);
    const Variant v = Pesquisa(S(sc::kPesquisaEquipe), 1, 2, 1);
    if (!Escolheu(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "CODIGO_EQUIPE_VENDA", v);
    // Writing the field from code doesn't leave the edit, so the exit is called directly to fill
    // the description and id. The other search buttons do the same.
    dbEquipeVendaExit(dbEquipeVenda);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TObject*) {
    TDataSet* m = MainTable;
    if (!m || Nulo(m, "CODIGO_EQUIPE_VENDA") || !RegistroAlterado(m)) return;
    Leitura e(sc::kEquipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", Numero(m, "CODIGO_EQUIPE_VENDA")}});
    // The query limits the teams to those of the user. For a team it doesn't return, the
    // description and id are cleared while the typed code stays, and there is no message.
    if (e.q.IsEmpty()) {
        Limpa(m, "DESCRICAO_EQUIPE_VENDA");
        Limpa(m, "ID_EQUIPE_VENDA");
        return;
    }
    Atribui(m, "DESCRICAO_EQUIPE_VENDA", e.q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    Atribui(m, "ID_EQUIPE_VENDA", e.q.FieldByName(QStringLiteral("ID_EQUIPE_VENDA"))->Value());
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_EquipeVenda->Enabled()) b_EquipeVenda->Click();
}

Variant TF_DigitacaoPedidoDetalhe::BuscaEquipeVendaRepresentante(const Variant& codigo_representante) {
    Leitura e(sc::kEquipesDoRepresentante, {{"CODIGO_REPRESENTANTE", codigo_representante.toDouble()}});
    // Only an unambiguous team is returned: one row gives its code, none or two give null. The
    // caller can therefore write the result without asking the user.
    if (e.q.RecordCount() != 1) return Null();
    return e.q.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->Value();
}

// 7.
void TF_DigitacaoPedidoDetalhe::b_secaoClick(TObject*) {
    Foca(DBEdit9);
    // The base text ends inside an open parenthesis, so the client code and the closing one must
    // follow it directly. The client has to be on the order first, as the sections offered are its
    // own.
    const Variant v = Pesquisa(S(sc::kPesquisaSecao) + Inteiro(Numero(MainTable, "CODIGO_CLIENTE")) + QStringLiteral(")"), 2, 1, 3);
    if (!Escolheu(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "ID_SECAO_COMERCIAL", v);
    DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m || Nulo(m, "ID_SECAO_COMERCIAL") || !RegistroAlterado(m)) return;
    Leitura s(sc::kSecaoDoCliente, {{"ID_SECAO_COMERCIAL", Numero(m, "ID_SECAO_COMERCIAL")}, {"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")}});
    // A section that doesn't belong to the client changes nothing: the description, price table
    // and flags keep their values.
    if (s.q.IsEmpty()) return;
    Atribui(m, "DESCRICAO_SECAO_COMERCIAL", s.q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    // The section decides the price table, so its number, sequence and description are written
    // together. That is why both flags are set at the end, and ProximoCampo skips the price table.
    Atribui(m, "NUMERO_TABELA", s.q.FieldByName(QStringLiteral("NUMERO_TABELA"))->Value());
    Atribui(m, "SEQUENCIAL_TABELA_PRECO", s.q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->Value());
    Atribui(m, "DESCRICAO_TABELA_PRECO", s.q.FieldByName(QStringLiteral("DESCRICAO_TABELA"))->Value());
    Secao_OK = TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::DBEdit9KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_secao->Enabled()) b_secao->Click();
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(TDataSet*) {
    TDataSet* m = MainTable;
    // An empty result counts as no sections, which hides the panel and frees the price table.
    const double secoes = Q_Cliente->IsEmpty() ? 0 : Numero(Q_Cliente, "TEM_SECAO");
    if (Editando(m)) {
        Panel_Secao->SetVisible(secoes > 0);
        // Only on a new order does the number of sections decide whether the price table can be
        // typed. With TEM_SECAO 2 the edit is locked and the section supplies the table; with 0 it
        // is open. On an existing order the lock stays as it is.
        if (m->State() == dsInsert) {
            const bool livre = secoes <= 0;
            DBEdit5->SetEnabled(livre);
            B_TabelaPreco->SetEnabled(livre);
            DBEdit5->SetColor(livre ? clWindow : clMenu);
        }
    }
    // Outside the editing test, so it also follows the client when an order is only being viewed.
    // It falls back to 0 when there is no client row, so no earlier client's value remains.
    vExigeInfPedidoCompraXML = Q_Cliente->IsEmpty() ? 0 : static_cast<int>(Numero(Q_Cliente, "EXIGE_INF_PEDIDO_COMPRA_XML"));
}

// 8.
void TF_DigitacaoPedidoDetalhe::b_portoClick(TObject*) {
    Foca(DBEdit14);
    const Variant v = Pesquisa(S(sc::kPesquisaPorto), 1, 2, 1);
    if (!Escolheu(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "SEQUENCIAL_PORTO", v);
    DBEdit14Exit(DBEdit14);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TObject*) {
    TDataSet* m = MainTable;
    // Nothing is looked up in browse state, because the description couldn't be written to the
    // record.
    if (!m || Nulo(m, "SEQUENCIAL_PORTO") || !Editando(m)) return;
    const Variant d = BuscaValorCampo(QStringLiteral("KALDO_VEN.PORTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PORTO"),
                                      Variant(Numero(m, "SEQUENCIAL_PORTO")));
    // A port that isn't found gets an empty description, which removes the text of the port chosen
    // before.
    Atribui(m, "DESCRICAO_PORTO", d.isValid() && !VarIsNull(d) ? d : Variant(QString()));
}

void TF_DigitacaoPedidoDetalhe::DBEdit14KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_porto->Enabled()) b_porto->Click();
}

// 9.
void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TObject*) {
    TDataSet* m = MainTable;
    Foca(DBEdit15);
    QString sql = S(sc::kPesquisaRemessaBase);
    // A representative on the order narrows the search to the clients actively linked to it; with
    // code 0 the filter is left out. The order clause is added after it.
    if (Numero(m, "CODIGO_REPRESENTANTE") != 0)
        sql += QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = ") + Inteiro(Numero(m, "CODIGO_REPRESENTANTE")) + S(sc::kLinkAtivo);
    const Variant v = Pesquisa(sql + S(sc::kOrdemFantasia), 1, 2, 3);
    if (!Escolheu(v)) return;
    if (!Editando(m)) m->Edit();
    Atribui(m, "CODIGO_CLIENTE_REMESSA", v);
    DBEdit15Exit(DBEdit15);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    // Without a remittance client there is no status to show, so the panel left by an earlier one
    // is hidden.
    if (Nulo(m, "CODIGO_CLIENTE_REMESSA")) {
        tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
        return;
    }
    // The lookup takes the representative as well as the client, so a typed code passes through a
    // query that knows both, not just through the search list.
    Leitura c(sc::kClienteRemessa,
              {{"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE_REMESSA")}, {"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}});
    if (!c.q.IsEmpty()) {
        if (Editando(m)) Atribui(m, "RAZAO_CLIENTE_REMESSA", c.q.FieldByName(QStringLiteral("NOME"))->Value());
        // The SEFAZ consultation belongs to the list form, so it is left out when that form
        // doesn't exist. It is also left out when the order is only being viewed.
        if (F_DigitacaoPedido && Editando(m)) F_DigitacaoPedido->ConsultaClienteNotaRemessaSituacaoSEFAZ();
        return;
    }
    MessageDlg(S("Cliente não Encontrado"), mtError, mbOKOnly);
    // An unknown client is taken off the order together with its name, but only in an edit state.
    // There is no abort here, so the user can go on with the field empty.
    if (Editando(m)) {
        Limpa(m, "RAZAO_CLIENTE_REMESSA");
        Limpa(m, "CODIGO_CLIENTE_REMESSA");
    }
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton4->Click();
}

// 10.
void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() {
    TDataSet* m = MainTable;
    if (!m) return;
    // Reopened for the category now on the order, since the tabs below are decided from its row.
    // This also runs Q_CategoriaAfterOpen.
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Categoria->Open();
    // Hides the export tab and removes the port with it, so that no value stays on the order in a
    // tab the user can't see.
    auto semPorto = [&] {
        Tab_Exp->SetTabVisible(false);
        if (Editando(m) && !Nulo(m, "SEQUENCIAL_PORTO")) Limpa(m, "SEQUENCIAL_PORTO");
    };
    if (Q_Categoria->IsEmpty()) {
        semPorto();
        return;
    }
    // Either condition is enough: a category with "EXP" shows the tab for a domestic client, and a
    // client in "EX" shows it for any category found. With neither, the tab and the port go.
    if (Texto(Q_Categoria, "SUB_OPERACAO") == QStringLiteral("EXP") || vUf_Cliente == QStringLiteral("EX")) Tab_Exp->SetTabVisible(true);
    else semPorto();
    // A category that doesn't generate a remittance note also removes what was entered for one:
    // the client and the observation, besides hiding the tab and panel.
    if (Numero(Q_Categoria, "GERAR_NOTA_REMESSA") != 1) {
        tabRemessaContaOrdem->SetTabVisible(false);
        tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
        if (Editando(m) && !Nulo(m, "CODIGO_CLIENTE_REMESSA")) Limpa(m, "CODIGO_CLIENTE_REMESSA");
        // The observation lives in a query of the list form, which may not exist or be open; in
        // that case there is nothing to clear.
        TQuery* obs = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Observacoes : nullptr;
        TField* f = obs && obs->Active() ? obs->FindField(QStringLiteral("OBSERVACAO_NOTA_REMESSA")) : nullptr;
        if (f && !f->AsString().trimmed().isEmpty()) {
            // The observations are a separate dataset with a state of their own, so they are put
            // into edit when needed. Nothing is posted here; the cleared text stays pending in
            // that dataset.
            if (!Editando(obs)) obs->Edit();
            f->Clear();
        }
        return;
    }
    tabRemessaContaOrdem->SetTabVisible(true);
    // The panel appears only when the query counts at least one block for the remittance client; a
    // count of 0 leaves the tab visible without it.
    Leitura b(sc::kBloqueioSefazRemessa, {{"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE_REMESSA")}});
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(b.N("QUANTIDADE") > 0);
}

} // namespace kaldo
