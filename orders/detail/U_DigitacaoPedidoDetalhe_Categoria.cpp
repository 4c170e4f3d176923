// The order detail screen: the order category and the price table, their
// defaults from the client, the currency index and the maximum-price check.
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

// Validates and defaults the category and price table on the order row in MainTable. A value
// arrives from the client defaults, a search or typing. Both searches write the code to the row
// and then call DBEdit3Exit or DBEdit5Exit by hand, so the checks live in those two exits. A
// refused value shows a message, takes the focus back and leaves through Abort; an accepted one
// sets its header flag before CabecalhoCompleto is called. The price table also settles
// CodigoIndiceDolar, which Q_Item_PedidoBeforeOpen passes on, so the table has to be resolved
// before the items are opened.
double CodigoIndiceDolar = 0;

namespace {

// Swallows a focus failure, so callers can go on to their search or to the Abort that follows.
// Null is accepted.
void Foca(TWinControl* c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (const Exception&) {
    }
}

// One search form serves every call: it is created on first use, owned by Application, and its
// query is closed before the new statement goes in. Callers read an invalid or null result as
// "nothing chosen".
Variant Pesquisa(const QString& sql, int resultado, int padrao, int operador) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    return F_PesquisaGlobal5->Open(sql, resultado, padrao, operador, pgWordSearch);
}

// Gates the currency index and the reserved numbering; with any other country code both are
// skipped.
bool PaisIndexado() { return BuscaConfiguracao(QStringLiteral("codigo_pais_empresa")).toDouble() == 5860; }

// Reads as False while the list is absent, its parameters are closed or the field is missing. The
// table checks then pass company 0 instead of a company code.
bool Descentralizada() {
    TQuery* par = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Parametros : nullptr;
    TField* f = par && par->Active() ? par->FindField(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")) : nullptr;
    return f && f->AsInteger() == 1;
}

// Edit and button change together because the F3 handler tests the button: disabling it also shuts
// the keyboard route.
void Habilita(TDBEdit* e, TSpeedButton* b, bool habilita) {
    e->SetEnabled(habilita);
    b->SetEnabled(habilita);
    e->SetColor(habilita ? clWindow : clMenu);
}

// Runs an exit handler once: a focus move from inside it leaves its edit again.
struct Reentrada {
    unsigned& ativas;
    unsigned bit;
    // Worked out from the mask before the constructor body sets the bit. With saindo_ 0 and bit 4,
    // the outer guard gets True and the mask becomes 4; a nested guard on bit 4 finds it set and
    // gets False.
    bool primeira;
    Reentrada(unsigned& a, unsigned b) : ativas(a), bit(b), primeira(!(a & b)) { ativas |= bit; }
    // Only the guard that set the bit clears it, so a nested exit cannot reopen the handler early.
    // Being a destructor, it also runs when Abort unwinds the handler.
    ~Reentrada() {
        if (primeira) ativas &= ~bit;
    }
};

} // namespace

double TF_DigitacaoPedidoDetalhe::EmpresaSelecionada() const {
    TQuery* e = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Empresa : nullptr;
    // Tests open and non-empty before looking for the field, so the order's own company answers
    // whenever the list has no current row.
    TField* f = e && e->Active() && !e->IsEmpty() ? e->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    return f ? f->AsFloat() : Numero(MainTable, "CODIGO_EMPRESA");
}

// The category sources 0 to 3; any other value reads as 0.
QString TF_DigitacaoPedidoDetalhe::SqlCategorias(bool permitidas, bool contagem) {
    TDataSet* m = MainTable;
    const int fonte = vFiltroCategoriaVenda >= 0 && vFiltroCategoriaVenda <= 3 ? vFiltroCategoriaVenda : 0;
    // The two closing brackets end what kCategoriaPermitida opens, so the company code has to be
    // the last thing placed inside it.
    const QString filtro =
        permitidas ? S(sc::kCategoriaPermitida) + Inteiro(Numero(m, "CODIGO_EMPRESA")) + QStringLiteral("))") : QString();
    const QString representante = S(sc::kCategoriasRepresentante) + Inteiro(Numero(m, "CODIGO_REPRESENTANTE")) + filtro;
    const QString cliente = S(sc::kCategoriasCliente) + Inteiro(Numero(m, "CODIGO_CLIENTE")) + filtro;
    QString linhas, colunas, ordem;
    // Source 0 takes the representative's categories and 1 the client's. Sources 2 and 3 join both
    // and differ only in the direction of TIPO, which decides whose rows come first.
    if (fonte <= 1) {
        linhas = fonte == 0 ? representante : cliente;
        colunas = QStringLiteral("L.\"Código\", L.\"Descrição\", L.\"Padrão\"");
        ordem = QStringLiteral("L.\"Padrão\" DESC, L.\"Principal\" DESC");
    } else {
        linhas = representante + QStringLiteral("\nUNION ALL\n") + cliente;
        // With DISTINCT, the sort columns have to be selected too, hence Principal and TIPO in
        // this list.
        colunas = QStringLiteral("DISTINCT L.\"Código\", L.\"Descrição\", L.\"Padrão\", L.\"Principal\", L.\"TIPO\"");
        ordem = fonte == 2 ? QStringLiteral("L.\"TIPO\" DESC, L.\"Padrão\" DESC, L.\"Principal\" DESC")
                           : QStringLiteral("L.\"TIPO\" ASC, L.\"Padrão\" DESC, L.\"Principal\" DESC");
    }
    // QTDE counts distinct codes, not rows. One category held by both the representative and the
    // client can give two rows that differ in TIPO, yet QTDE is 1 and it still counts as the only
    // choice.
    if (contagem)
        return QStringLiteral("WITH L AS (") + linhas + QStringLiteral(")\nSELECT ") + colunas +
               QStringLiteral(", (SELECT count(DISTINCT X.\"Código\") FROM L X) \"QTDE\"\n  FROM L\n ORDER BY ") + ordem;
    return QStringLiteral("SELECT ") + colunas + QStringLiteral("\n  FROM (") + linhas + QStringLiteral(") L\n ORDER BY ") + ordem;
}

// 1.1.
void TF_DigitacaoPedidoDetalhe::CategoriaPadraoCliente() {
    TDataSet* m = MainTable;
    // Leaves an unaltered row that has a category alone, and does nothing while the screen is
    // being left.
    if (!((Nulo(m, "SEQUENCIAL_CATEGORIA_PEDIDO") || RegistroAlterado(m)) && !sair)) return;
    Leitura c(SqlCategorias(false, true), {});
    // Looks at the first row only, relying on the sort to bring the default forward. With QTDE 3
    // and Padrão 0 on that row nothing is written and the user has to choose. A new order has its
    // category replaced; an existing one is filled only when empty.
    if (!c.q.IsEmpty() && (c.N("QTDE") == 1 || c.N("Padrão") == 1) &&
        (m->State() == dsInsert || Nulo(m, "SEQUENCIAL_CATEGORIA_PEDIDO"))) {
        Atribui(m, "SEQUENCIAL_CATEGORIA_PEDIDO", c.q.FieldByName(S("Código"))->Value());
        Atribui(m, "DESCRICAO_CATEGORIA", c.q.FieldByName(S("Descrição"))->Value());
        // Writing the field does not leave the edit, so the exit is called to do the checks. If it
        // refuses the category, its Abort skips the flag below.
        DBEdit3Exit(DBEdit3);
    }
    Categoria_OK = Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO") != 0;
}

// Copies a table's terms to the order row, the list's flags and the grid columns. `comNumero` is
// False when the number is already on the row and the caller sets the description itself.
void TF_DigitacaoPedidoDetalhe::AplicaTabela(TDataSet* t, bool comNumero) {
    TDataSet* m = MainTable;
    if (comNumero) {
        Atribui(m, "NUMERO_TABELA", t->FieldByName(QStringLiteral("NUMERO_TABELA"))->Value());
        Atribui(m, "DESCRICAO_TABELA_PRECO", t->FieldByName(QStringLiteral("DESCRICAO"))->Value());
    }
    // A result set without this column leaves the row's value as it was; the same goes for
    // TIPO_PRECO.
    if (TField* seq = Campo(t, "SEQUENCIAL_TABELA_PRECO")) Atribui(m, "SEQUENCIAL_TABELA_PRECO", seq->Value());
    if (TField* tipo = Campo(t, "TIPO_PRECO")) Atribui(m, "TIPO_PRECO", tipo->Value());
    // An empty type counts as "I". With variation 1 that turns on negotiation per item and turns
    // off the mix; "P" with 1 does the reverse. Variation 2 would clear both flags and still show
    // the two columns.
    const QString tipoQtde = Texto(t, "TIPO_QTDE_NEGOCIADA").isEmpty() ? QStringLiteral("I") : Texto(t, "TIPO_QTDE_NEGOCIADA");
    const double variacao = Numero(t, "VARIACAO_UNIDADE_VENDIDA");
    Atribui(m, "TIPO_QTDE_NEGOCIADA", Variant(tipoQtde));
    Atribui(m, "VARIACAO_UNIDADE_VENDIDA", Variant(variacao));
    if (F_DigitacaoPedido) {
        F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto = tipoQtde == QStringLiteral("P") && variacao == 1;
        F_DigitacaoPedido->vQtdeNegociadaPorItem = tipoQtde == QStringLiteral("I") && variacao == 1;
    }
    cxGridItensQUANTIDADE_ITEM_FATOR->SetVisible(variacao > 0);
    cxGridItensPRECO_MINIMO->SetVisible(variacao > 0);
}

// 1.2.
void TF_DigitacaoPedidoDetalhe::TabelaPrecoPadraoCliente() {
    TDataSet* m = MainTable;
    if (!((Nulo(m, "NUMERO_TABELA") || RegistroAlterado(m)) && !sair)) return;
    const double empresa = Descentralizada() ? EmpresaSelecionada() : 0;
    // The client's tables come first and the first row is applied even when there are several. Two
    // or more leave the edit open for another choice; a single one locks it.
    Leitura cliente(sc::kTabelasCliente, {{"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")}, {"EMPRESA", empresa}});
    if (!cliente.q.IsEmpty()) {
        AplicaTabela(&cliente.q, true);
        Habilita(DBEdit5, B_TabelaPreco, cliente.N("QUANTIDADE") >= 2);
        // Set directly, since DBEdit5Exit is not called from here. CodigoIndiceDolar is therefore
        // not refreshed by this default; ValidaIndiceDolar can read it from the row.
        TabelaPreco_OK = true;
    } else {
        Habilita(DBEdit5, B_TabelaPreco, true);
    }
    // The representative's tables are tried only while the row still has no number.
    if (!Nulo(m, "NUMERO_TABELA")) return;
    Leitura repres(sc::kTabelasRepresentante, {{"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}, {"EMPRESA", empresa}});
    // Several tables give no default: neither branch runs, and the edit stays open for the user to
    // pick one.
    if (repres.q.RecordCount() == 1) {
        AplicaTabela(&repres.q, true);
        Habilita(DBEdit5, B_TabelaPreco, false);
        TabelaPreco_OK = true;
    } else if (repres.q.IsEmpty()) {
        Habilita(DBEdit5, B_TabelaPreco, true);
    }
}

// 2.
void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TObject*) {
    // A speed button takes no focus, so it is moved by hand. Another edit being left runs its exit
    // first, and the search text is then built from the row as that exit left it.
    Foca(DBEdit3);
    const Variant v = Pesquisa(SqlCategorias(true, false), 1, 2, 3);
    if (!v.isValid() || VarIsNull(v)) return;
    // A field can be written only in an edit or insert state, and choosing from the search may be
    // the first change to the order.
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO", v);
    DBEdit3Exit(DBEdit3);
}

void TF_DigitacaoPedidoDetalhe::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_Categoria->Enabled()) B_Categoria->Click();
}

// 3.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    // Bit 4 belongs to the category and bit 8 to the price table. They share one mask, so either
    // exit can run inside the other but not inside itself.
    Reentrada uma(saindo_, 4);
    if (!uma.primeira) return;
    if (Nulo(m, "SEQUENCIAL_CATEGORIA_PEDIDO")) {
        // The description is cleared only if the row is already being edited, so passing through
        // an empty edit does not start a change.
        if (Editando(m)) Limpa(m, "DESCRICAO_CATEGORIA");
        return;
    }
    const double categoria = Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO");
    // Validation is for altered rows; tabbing through an untouched order raises no message about
    // an old category.
    if (categoria != 0 && RegistroAlterado(m)) {
        ConfiguraAbasCategoria();
        const Variant descricao = BuscaValorCampo(QStringLiteral("KALDO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), Variant(categoria),
                                                  QStringLiteral("ativa = 1"));
        // The lookup asks for active categories only, so an inactive one gets an empty
        // description.
        Atribui(m, "DESCRICAO_CATEGORIA", descricao.isValid() && !VarIsNull(descricao) ? descricao : Variant(QString()));
        const int fonte = vFiltroCategoriaVenda >= 0 && vFiltroCategoriaVenda <= 3 ? vFiltroCategoriaVenda : 0;
        Leitura c(sc::kCategoriaDaFonte, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria},
                                          {"FONTE", static_cast<double>(fonte)},
                                          {"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")},
                                          {"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")}});
        Categoria_OK = !c.q.IsEmpty();
        AtualizaCreditoCliente();
        // The return invoice panel follows the category. A value of 1 shows it and holds
        // NotaDevolucao_Ok at False, which keeps the header incomplete; otherwise the invoice is
        // cleared and the flag no longer blocks.
        if (c.N("FATURAMENTO_PRODUTO_FALTA") != 1) {
            Limpa(m, "NOTA_DEVOLUCAO");
            pnlNotaDevolucao->SetVisible(false);
            NotaDevolucao_Ok = true;
        } else {
            pnlNotaDevolucao->SetVisible(true);
            NotaDevolucao_Ok = false;
        }
        if (!Categoria_OK) {
            MessageDlg(S("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!"),
                       mtWarning, mbOKOnly);
            Foca(DBEdit3);
            // Skips everything below, so a refused category neither reloads Q_Categoria nor
            // completes the header.
            Abort();
        }
        // Reloaded before CabecalhoCompleto, which may open the item entry: the item rules set in
        // Q_CategoriaAfterOpen come from this row.
        Q_Categoria->Close();
        Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(categoria);
        Q_Categoria->Open();
        gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(Variant(categoria)));
        CabecalhoCompleto();
    }
    // These two steps also run for an unaltered row, so the panels match its category.
    ConfiguraNumeracaoReservada();
    AjustaAlturaPaineis();
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 1 && RegistroAlterado(m)) {
        const double especie = buscaEspecieCobrancaPadrao(Numero(m, "CODIGO_EMPRESA"), Numero(m, "CODIGO_CLIENTE"), categoria,
                                                          Numero(m, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
        Atribui(m, "ID_ESPECIE_COBRANCA", Variant(especie));
        Atribui(m, "DESCRICAO_ESPECIE_COBRANCA", BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                                 QStringLiteral("ID_ESPECIE_COBRANCA"), Variant(especie)));
        // The species now follows from company, client, category and payment condition, so typing
        // and searching are both closed.
        DBEdit11->SetReadOnly(true);
        B_EspeciePagamento->SetEnabled(false);
    }
}

// 4.
void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(TDataSet*) {
    // With no category found both rules fall back to off, so nothing lingers from the category
    // before. The auxiliary quantity also depends on the list's invoicing method.
    const bool achou = !Q_Categoria->IsEmpty();
    const bool metodoM = F_DigitacaoPedido && F_DigitacaoPedido->vCalculoFaturamento == QStringLiteral("METODO_M");
    vExigeInfQtdeAuxiliar = achou && metodoM ? static_cast<int>(Numero(Q_Categoria, "INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;
    vValidarCotaEstoqueComercial = achou && Numero(Q_Categoria, "UTILIZA_COTA_ESTOQUE") == 1;
}

// 5.
void TF_DigitacaoPedidoDetalhe::ConfiguraNumeracaoReservada() {
    if (!PaisIndexado()) return;
    const Variant reservada = BuscaValorCampo(QStringLiteral("KALDO_VEN.CATEGORIA_PEDIDO"),
                                              QStringLiteral("COALESCE(UTILIZA_NUMERACAO_NF_RESERVADA, 0)"),
                                              QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                                              Variant(Numero(MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO")));
    pnlNumeroReservado->SetVisible(reservada.toDouble() == 1);
}

// 6. The client code goes into the text as an integer where the statement had its parameter.
QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) {
    TDataSet* m = MainTable;
    const double cliente = Numero(m, "CODIGO_CLIENTE");
    // Run first as a test: a client with tables of its own is offered those, and the
    // representative's are the fallback.
    Q_VerificaTabelaPrecoCliente->Close();
    Q_VerificaTabelaPrecoCliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(cliente);
    Q_VerificaTabelaPrecoCliente->Open();
    // The search takes plain text, so the parameter is replaced by the code: for client 123,
    // ":CODIGO_CLIENTE" becomes "123". Upper-casing first lets the name match however it was
    // written, but it changes the whole statement, literals included.
    if (!Q_VerificaTabelaPrecoCliente->IsEmpty())
        return Q_VerificaTabelaPrecoCliente->SQL().Text().toUpper().replace(QStringLiteral(":CODIGO_CLIENTE"), Inteiro(cliente));
    QString sql = S(pTipo == QStringLiteral("L") ? sc::kTabelasRepresentanteLista : sc::kTabelasRepresentanteItem) +
                  S(sc::kTabelasRepresentanteDe) + Inteiro(Numero(m, "CODIGO_REPRESENTANTE"));
    // The company condition has to be added before the ORDER BY of the last line.
    if (Descentralizada()) sql += QStringLiteral(" AND T.CODIGO_EMPRESA = ") + Inteiro(EmpresaSelecionada());
    return sql + QStringLiteral("\n ORDER BY T.NUMERO_TABELA");
}

// 8.
void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TObject*) {
    Foca(DBEdit5);
    const Variant v = Pesquisa(alimentaSqlTabelaPreco(QStringLiteral("L")), 2, 1, 3);
    if (!v.isValid() || VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Atribui(MainTable, "NUMERO_TABELA", v);
    DBEdit5Exit(DBEdit5);
}

void TF_DigitacaoPedidoDetalhe::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_TabelaPreco->Enabled()) B_TabelaPreco->Click();
}

// 9.
void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    Reentrada uma(saindo_, 8);
    if (!uma.primeira) return;
    if (Nulo(m, "NUMERO_TABELA")) {
        if (Editando(m)) Limpa(m, "DESCRICAO_TABELA_PRECO");
        return;
    }
    const double numero = Numero(m, "NUMERO_TABELA");
    if (numero == 0 || !RegistroAlterado(m)) return;
    // Tested before ownership, so a blocked table gets its own message.
    Leitura situacao(sc::kSituacaoTabela, {{"NUMERO_TABELA", numero}});
    if (!situacao.q.IsEmpty() && Texto(&situacao.q, "SITUACAO") == QStringLiteral("B")) {
        MessageDlg(S("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning, mbOKOnly);
        Foca(DBEdit5);
        Abort();
    }
    const bool descentralizada = Descentralizada();
    const double empresa = EmpresaSelecionada();
    Leitura permitida(sc::kTabelaPermitida, {{"NUMERO_TABELA", numero},
                                             {"EMPRESA", descentralizada ? empresa : 0},
                                             {"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")},
                                             {"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}});
    if (permitida.q.IsEmpty()) {
        MessageDlg(S("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), mtWarning, mbOKOnly);
        Foca(DBEdit5);
        Abort();
    }
    AplicaTabela(&permitida.q, false);
    const bool indexado = PaisIndexado();
    // The company narrows the description lookup when tables are kept per company or the country
    // is indexed; otherwise the number alone is used.
    const QString condicao = !descentralizada && !indexado ? QString() : QStringLiteral("CODIGO_EMPRESA = ") + Inteiro(empresa);
    const Variant descricao = BuscaValorCampo(QStringLiteral("KALDO_VEN.TABELA_PRECO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("NUMERO_TABELA"), Variant(numero), condicao);
    Atribui(m, "DESCRICAO_TABELA_PRECO", descricao.isValid() && !VarIsNull(descricao) ? descricao : Variant(QString()));
    if (indexado) {
        Leitura indice(sc::kIndiceTabela, {{"NUMERO_TABELA", numero}, {"CODIGO_EMPRESA", empresa}});
        // The index depends on the table number and the company together. When a row is found, its
        // description gains the index name after " - ", and its terms replace those applied from
        // `permitida`.
        CodigoIndiceDolar = indice.N("CODIGO_INDICE");
        if (!indice.q.IsEmpty()) {
            Atribui(m, "DESCRICAO_TABELA_PRECO", Variant(Texto(&indice.q, "DESCRICAO") + S(" - ") + Texto(&indice.q, "DESCRICAO_INDICE")));
            AplicaTabela(&indice.q, false);
        }
    }
    // Has to precede CabecalhoCompleto, which acts on the header flags.
    TabelaPreco_OK = true;
    AtualizaPainelMix();
    CabecalhoCompleto();
}

// 10.
void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
    if (!PaisIndexado()) return;
    // Rereads the index from the table already on the row, with none of the exit's checks or
    // messages.
    Leitura indice(sc::kIndiceTabela, {{"NUMERO_TABELA", Numero(MainTable, "NUMERO_TABELA")}, {"CODIGO_EMPRESA", EmpresaSelecionada()}});
    CodigoIndiceDolar = indice.N("CODIGO_INDICE");
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen(TDataSet*) {
    if (!PaisIndexado()) {
        // Clears an index left in the global, which outlives this form; the query parameter is set
        // only for the indexed country.
        CodigoIndiceDolar = 0;
        return;
    }
    Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(CodigoIndiceDolar);
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
    // A setting that is missing, null or fails to read counts as "price table not used".
    try {
        const Variant v = BuscaConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return v.isValid() && !VarIsNull(v) && v.toDouble() == 1;
    } catch (...) {
        return false;
    }
}

// 11. The limit in the currency format with four places.
void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double valorUnitario, double, double precoLiberado, double precoMaximo) {
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Categoria->Open();
    // Stored before the early returns, so the member reflects the current category even for a zero
    // price.
    necessitaAprovacao = !Q_Categoria->IsEmpty() && Texto(Q_Categoria, "NECESSITA_APROVACAO") == QStringLiteral("S");
    if (valorUnitario == 0) return;
    // All three prices are rounded to four places before comparing, so 10.00004 against a maximum
    // of 10 passes as equal.
    const double unitario = ArredondaCasas(4, valorUnitario);
    const double liberado = ArredondaCasas(4, precoLiberado);
    const double maximo = ArredondaCasas(4, precoMaximo);
    // An item tied to a FIFO campaign is exempt from the limit.
    const bool fifo = Q_Item_Pedido->Active() && Numero(Q_Item_Pedido, "ID_CAMPANHA_FIFO") != 0;
    if (!(unitario > maximo) || fifo) return;
    // A released price replaces the maximum and can only raise it. With maximum 10 and released
    // 12, a price of 11 passes and 12.5 is reported against 12.0000. With released 8, a price of 9
    // has already passed above.
    const double limite = liberado > 0 ? liberado : maximo;
    if (unitario <= limite) return;
    const QString texto = S("O valor máximo permitido é de ") + FormatSettings().CurrencyString + QLatin1Char(' ') +
                          FormatFloat(QStringLiteral("#,##0.0000"), limite);
    // Both conditions are needed to let the item go on with just a warning; in all other cases
    // Abort stops the caller.
    if (necessitaAprovacao && BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_O")) {
        MessageDlg(texto + S(". O Pedido será enviado para Aprovação!"), mtWarning, mbOKOnly);
        return;
    }
    MessageDlg(texto, mtWarning, mbOKOnly);
    Abort();
}

} // namespace kaldo
