// The order list's save gate: the header checks and derived columns of
// every post of MainTable, the dataset's other handlers, the reserved invoice
// number, the registry consultations and the routines other screens call.
#include "orders/list/U_DigitacaoPedido.h"

#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "integrations/U_SEFAZ.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// Message texts carry accents, so literals are decoded as UTF-8; column and parameter names go
// through fromLatin1 instead, being plain ASCII.
QString S(const char* t) { return QString::fromUtf8(t); }

// Line break inside the message texts: a lone carriage return, joined between the parts of a
// message.
const QChar CR = QLatin1Char('\r');

// A statement of "Data_Base" with its parameters bound by name.
class Sql {
public:
    // Sets the database and the text but runs nothing. Bind each parameter first, then call Abre
    // for a SELECT or Executa for a DELETE or INSERT.
    explicit Sql(const char* texto) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(texto));
    }
    // Codes and keys are bound as floating-point values, whatever their column holds. Returning
    // the object lets a caller chain the bindings and the opening in one expression.
    Sql& N(const char* nome, double v) {
        q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(v);
        return *this;
    }
    Sql& T(const char* nome, const QString& v) {
        q.ParamByName(QString::fromLatin1(nome)).SetAsString(v);
        return *this;
    }
    // Returns the object so that a check can read "bind, open, is it empty?" in one line, as in
    // b.N(...).Abre().Vazio().
    Sql& Abre() {
        q.Open();
        return *this;
    }
    void Executa() { q.ExecSQL(); }
    // Has meaning only after Abre. Most checks here are existence tests that select the constant 1
    // and look at nothing but this answer.
    bool Vazio() const { return q.IsEmpty(); }
    TField* F(const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); }
    // Null reads as 0. Where null and zero must lead to different outcomes, test F(...)->IsNull()
    // first, as step 6 of the gate does with the client's region.
    double Num(const char* nome) { return F(nome)->IsNull() ? 0 : F(nome)->AsFloat(); }
    QString Txt(const char* nome) { return F(nome)->AsString(); }
    // Open to callers for what the wrapper does not cover: walking the rows, clearing a parameter
    // to null, binding a date, or closing before a second run.
    TQuery q;
};

// The session user as the user tables keep it.
QString Usuario() { return UsuarioAtual().trimmed().toUpper(); }

// A field changed when its value differs from the one the row was read with.
bool Mudou(TField* f) {
    // OldValue is what the row was read with, so the comparison spans the whole edit and not just
    // the last keystroke. A field changed and then put back counts as unchanged.
    const Variant antes = f->OldValue();
    const Variant agora = f->Value();
    // Null is settled before any conversion: null to null is no change, and null to a value or a
    // value to null is one. Without this, a null that becomes 0 could pass as equal.
    if (VarIsNull(antes) || VarIsNull(agora)) return VarIsNull(antes) != VarIsNull(agora);
    bool a = false, b = false;
    const double da = antes.toDouble(&a), db = agora.toDouble(&b);
    // When both sides read as numbers they are compared as numbers, so a text "10" and a numeric
    // 10.0 are equal. If either side is not a number, the texts are compared.
    if (a && b) return da != db;
    return antes.toString() != agora.toString();
}

// Moves the focus when the control can take it; a failure changes nothing.
void Foca(TWinControl* c) {
    // A null control is accepted, so callers can pass on the optional focus argument of Recusa
    // unchecked.
    if (!c) return;
    try {
        if (c->CanFocus()) c->SetFocus();
    } catch (const EAbort&) {
        // EAbort is the silent cancel that Abort raises, so it has to travel on to the caller.
        // This handler stands before the general one, which swallows the rest.
        throw;
    } catch (const std::exception&) {
    }
}

// The common exit of a failed check: message first, then focus, then Abort. Abort throws, so
// control does not come back and the code after a call may rely on the check having passed. Raised
// inside BeforePost, it stops the post. Nothing here takes back field values that earlier steps
// have already set.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(texto, tipo, mbOKOnly);
    Foca(foco);
    Abort();
}

// The latest block row of a client: greatest date, then greatest key.
const char* const kUltimoBloqueio = R"(SELECT H.TIPO, H.TIPO_MOTIVO
  FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_BLOQUEIO DESC
 LIMIT 1)";

// The address chain of the client's entity (first) or of the client itself:
// the highest key when several rows answer.
const char* const kEnderecoEntidade = R"(SELECT E.CEP, CP.CODIGO_CIDADE, CID.NOME, CID.CODIGO_MUNICIPIO_IBGE
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CEP CP ON CP.CEP = E.CEP
  LEFT JOIN KALDO_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY E.ID_ENTIDADE DESC, CP.CODIGO_CIDADE DESC NULLS LAST
 LIMIT 1)";

// Returns the same columns as the entity query, so ConfereEndereco can read either one. The LEFT
// JOINs keep the client's row when the CEP or the city is not found; the gap then shows as a null
// column and can be reported by name.
const char* const kEnderecoCliente = R"(SELECT C.CEP, CP.CODIGO_CIDADE, CID.NOME, CID.CODIGO_MUNICIPIO_IBGE
  FROM KALDO_FIN.CLIENTE C
  LEFT JOIN KALDO_FIN.CEP CP ON CP.CEP = C.CEP
  LEFT JOIN KALDO_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY C.CODIGO_CLIENTE DESC, CP.CODIGO_CIDADE DESC NULLS LAST
 LIMIT 1)";

// Null, empty and blanks-only text all count as not filled in.
bool Vazia(TField* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

// Walks one address chain from CEP to city to IBGE code and refuses at the first gap. The order
// matters: with no CEP the joins leave the city null as well, so testing the city first would
// blame the wrong record.
void ConfereEndereco(const char* sql, double cliente, const QString& semCep, const QString& semCidade) {
    Sql e(sql);
    e.N("CODIGO_CLIENTE", cliente).Abre();
    // A client for which the query finds no row passes here without a message; the link checks of
    // the later steps deal with the client code itself.
    if (e.Vazio()) return;
    if (Vazia(e.F("CEP"))) Recusa(semCep, mtWarning);
    // The city is null in two cases, a CEP that has no row in the CEP table and a CEP row that
    // names no city. Both get this message, which shows the CEP to look up.
    if (e.F("CODIGO_CIDADE")->IsNull())
        Recusa(S("Verifique o cadastro de CEP!") + CR + semCidade + CR + S("CEP: ") + e.Txt("CEP"), mtWarning);
    // The city was found but lacks its IBGE code, so the message names the city record and not the
    // CEP.
    if (Vazia(e.F("CODIGO_MUNICIPIO_IBGE")))
        Recusa(S("Verifique o cadastro de cidade!") + CR + S("Código do município no IBGE não informado!") + CR +
                   S("Cidade: ") + e.Txt("CODIGO_CIDADE") + S(" - ") + e.Txt("NOME"),
               mtWarning);
}

} // namespace

// ------------------------------------------------------------------ the gate

void TF_DigitacaoPedido::MainTableBeforePost(TDataSet* DataSet) {
    // Runs before each post of the order row and works as a numbered chain: each step either
    // derives fields or aborts the post. Later steps read what earlier ones stored, so their order
    // is part of the logic. The two flags are tested before anything else, so that a post that
    // only marks a row, or one made with validation switched off, touches no field.
    if (vSelecao || !validarGravacaoPedido) return;
    // A direct call may pass no dataset, in which case MainTable is used. The routines for the
    // reserved number and the remessa client read MainTable themselves.
    TDataSet* ds = DataSet ? DataSet : MainTable;
    TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe;
    auto F = [&](const char* c) { return ds->FieldByName(QString::fromLatin1(c)); };
    // Null reads as 0 here. Steps for which a null has a meaning of its own ask Nulo as well.
    auto Num = [&](const char* c) { TField* f = F(c); return f->IsNull() ? 0.0 : f->AsFloat(); };
    auto Txt = [&](const char* c) { return F(c)->AsString(); };
    auto Nulo = [&](const char* c) { return F(c)->IsNull(); };
    // The state is captured once. A dataset that is neither inserting nor editing makes both flags
    // false, and the steps that depend on them are skipped.
    const bool inserindo = ds->State() == dsInsert;
    const bool editando = ds->State() == dsEdit;
    if (!Q_Parametros->Active()) AbreParametros();
    auto Par = [&](const char* c) {
        // A missing column, an empty parameter table and a null value all give 0. So
        // TABELA_PRECO_DESCENTRALIZADA reads as off, while step 21, which tests for 0, does run.
        TField* f = Q_Parametros->FindField(QString::fromLatin1(c));
        return f && !Q_Parametros->IsEmpty() && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    // Called on every post, unlike the parameters, which are opened only when they are closed.
    AbrePermissao();
    auto Permissao = [&](const char* c) {
        // With no permission row the answer is 0, which leads step 8 and step 22 to the branches
        // that demand a link between user and region.
        return Q_VerificaPermissao->IsEmpty() ? 0.0 : Q_VerificaPermissao->FieldByName(QString::fromLatin1(c))->AsFloat();
    };
    // These constants are a snapshot of the row. A step that changes a field later does not change
    // them, which is why the region is read only after step 6 and the payment condition has a
    // variable of its own.
    const double pedido = Num("SEQUENCIAL_PEDIDO");
    const double cliente = Num("CODIGO_CLIENTE");
    const double representante = Num("CODIGO_REPRESENTANTE");
    // The company chosen in the combo wins over the one stored in the row; the row's value serves
    // only when the combo is empty. Steps 14, 23 and 36 use this result, while steps 18 and 40
    // bind the row's own CODIGO_EMPRESA.
    const double empresa = VarIsNull(ComboEmpresa->KeyValue()) ? Num("CODIGO_EMPRESA") : ComboEmpresa->KeyValue().toDouble();
    // Computed once because several steps repeat their check when the category changes, even if
    // the rest of the order stays the same.
    const bool categoriaMudou = Mudou(F("SEQUENCIAL_CATEGORIA_PEDIDO"));
    const double categoria = Num("SEQUENCIAL_CATEGORIA_PEDIDO");

    // 1.
    if ((inserindo || categoriaMudou) && !CategoriaPedidoAtiva(categoria)) {
        // The detail form may not exist, so each use of it is guarded. This step shows no text of
        // its own before it aborts.
        if (d) Foca(d->DBEdit3);
        Abort();
    }
    // 2.
    {
        // TIPO_FRETE is derived on every post, so a value typed there does not survive. Modalities
        // 1, 2 and 4 give "F"; 0, 3, any other number and null give "C".
        const double m = Num("CODIGO_MODALIDADE_FRETE");
        const bool fob = !Nulo("CODIGO_MODALIDADE_FRETE") && (m == 1 || m == 2 || m == 4);
        F("TIPO_FRETE")->SetAsString(fob ? QStringLiteral("F") : QStringLiteral("C"));
    }
    // 3.
    if (editando && !Nulo("SEQUENCIAL_CATEGORIA_PEDIDO") && categoriaMudou) {
        // A changed category needs an ICMS rule for every product already in the order. FALTA is 1
        // for an item whose group has no row for this destination and category; one such item is
        // enough to refuse the change. An order without items passes.
        Sql q(R"(SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO,
       (SELECT G.CODIGO_GRUPO FROM KALDO_VEN.GRUPO_ICMS G WHERE G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS) CODIGO_GRUPO,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_GRUPO_ICMS I
                          WHERE I.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
                            AND I.DESTINO = CAST(:CODIGO_REGIAO_UF AS numeric)
                            AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO) THEN 0 ELSE 1 END FALTA
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO)");
        q.N("SEQUENCIAL_PEDIDO", pedido).N("SEQUENCIAL_CATEGORIA_PEDIDO", categoria);
        // A null region is bound as null, not as 0. Comparing DESTINO with null is never true, so
        // every item then counts as missing, whereas 0 would search for a destination numbered 0.
        // The CAST in the text gives the null parameter a type.
        if (Nulo("CODIGO_REGIAO_UF")) q.q.ParamByName(QStringLiteral("CODIGO_REGIAO_UF")).Clear();
        else q.N("CODIGO_REGIAO_UF", Num("CODIGO_REGIAO_UF"));
        q.Abre();
        QStringList faltam;
        QString grupo;
        for (q.q.First(); !q.q.Eof(); q.q.Next()) {
            grupo = q.Txt("CODIGO_GRUPO");
            // The list shows the product code and the first 20 characters of its description, one
            // product per line, which keeps the message box readable.
            if (q.Num("FALTA") == 1) faltam << q.Txt("CODIGO_PRODUTO") + u' ' + q.Txt("DESCRICAO").left(20);
        }
        if (!faltam.isEmpty()) {
            Application->MessageBox(
                S("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria ") +
                    Txt("SEQUENCIAL_CATEGORIA_PEDIDO") + S(" e destino ") + Txt("CODIGO_REGIAO_UF") + CR +
                    S("Grupo ICMS: ") + grupo + CR + S("Produtos: ") + CR + faltam.join(CR),
                Caption(), MB_OK | MB_ICONWARNING);
            Abort();
        }
    }
    // 4.-5.
    if (!Nulo("CODIGO_CLIENTE")) {
        // Both chains must hold: first the address of the entity behind the client, then the
        // address in the client's own record. Each has its own texts, so the user knows which
        // record to open.
        ConfereEndereco(kEnderecoEntidade, cliente,
                        S("Verifique o cadastro de entidade!") + CR + S("CEP da entidade do cliente não informado!"),
                        S("Cidade não informada para o CEP da entidade do cliente!"));
        ConfereEndereco(kEnderecoCliente, cliente,
                        S("Verifique o detalhe do cliente no cadastro de entidade!") + CR + S("CEP do cliente não informado!"),
                        S("Cidade não informada para o CEP do cliente!"));
    }
    // 6.
    if (Num("SEQUENCIAL_REGIAO_VENDA") == 0) {
        // A region that is null or 0 in the order is filled from the client's record. A region
        // already chosen in the order is kept, even when it differs from the client's.
        Sql r("SELECT SEQUENCIAL_REGIAO_VENDA FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
        r.N("CODIGO_CLIENTE", cliente).Abre();
        if (r.Vazio() || r.F("SEQUENCIAL_REGIAO_VENDA")->IsNull())
            Recusa(S(" Este cliente não tem uma região de venda cadastrada.") + CR +
                       S(" Cadastre uma região para o cliente ou informe uma região ") + CR + S(" na tela de seleção de pedidos."),
                   mtInformation);
        // Stored in the row before the next line reads it back, so that the region checks of steps
        // 8 and 22 work on the inherited region too.
        F("SEQUENCIAL_REGIAO_VENDA")->SetAsFloat(r.Num("SEQUENCIAL_REGIAO_VENDA"));
    }
    // Read here and not with the other constants, because step 6 may just have filled the field.
    const double regiao = Num("SEQUENCIAL_REGIAO_VENDA");
    // 7.
    if (d && d->pnlNumeroReservado->Visible()) {
        // The series is demanded first, since number and series together identify the reservation
        // that the call below looks up and writes. A number of 0 or null needs no series; the call
        // then only removes the order's earlier reservation.
        if (Num("NUMERO_RESERVADO_NOTA") > 0 && Txt("SERIE_RESERVADO_NOTA").trimmed().isEmpty())
            Recusa(S("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"),
                   mtWarning);
        geraRegistroNumeroReservado();
    }
    // 8.
    const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
    // The mode is one text set through setFiltroDigitacaoPedido, so region mode "R" and team mode
    // "E" exclude each other. Any other value switches off both sets of checks.
    const bool porEquipe = vFiltro_digitacao_pedido == QStringLiteral("E");
    const double visualizarPedidos = Permissao("VISUALIZAR_PEDIDOS");
    // True when the session user is linked to the order's region. Usuario() is trimmed and
    // upper-cased to match the upper(trim()) on the column; changing one side alone would break
    // the match. The query runs again on each call.
    auto RegiaoDoUsuario = [&]() {
        Sql u(R"(SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND upper(trim(USUARIO)) = :USUARIO)");
        return !u.N("SEQUENCIAL_REGIAO_VENDA", regiao).T("USUARIO", Usuario()).Abre().Vazio();
    };
    // True when the order's representative is linked to the order's region. Step 22 combines this
    // with the user's link.
    auto AgenteDaRegiao = [&]() {
        Sql u(R"(SELECT 1 FROM KALDO_FIN.REGIAO_REPRESENTANTE
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
        return !u.N("SEQUENCIAL_REGIAO_VENDA", regiao).N("CODIGO_REPRESENTANTE", representante).Abre().Vazio();
    };
    if (porRegiao) {
        bool permitida = false;
        // With VISUALIZAR_PEDIDOS the region merely has to exist; without it, the user must also
        // be linked to it.
        if (visualizarPedidos != 0) {
            Sql r("SELECT 1 FROM KALDO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
            permitida = !r.N("SEQUENCIAL_REGIAO_VENDA", regiao).Abre().Vazio();
        } else {
            permitida = RegiaoDoUsuario();
        }
        if (!permitida) Recusa(S("Região de Venda não permitida para o usuário! "), mtError);
    }
    // 9.
    if (!porEquipe) {
        // Outside team mode the key is cleared on every post, so an order saved earlier under a
        // team does not keep it.
        F("ID_EQUIPE_VENDA")->Clear();
    } else {
        if (Vazia(F("CODIGO_EQUIPE_VENDA")))
            Recusa(S("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."), mtInformation);
        // Looks for the team by its typed code and for the user's membership in one query. An
        // empty answer can mean either that the team does not exist or that the user is not in it,
        // and the message below names both.
        Sql e(R"(SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO
  FROM KALDO_VEN.EQUIPE_VENDA EV
 WHERE EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
   AND EXISTS (SELECT 1 FROM KALDO_VEN.EQUIPE_VENDA_USUARIO U
                WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND upper(trim(U.USERNAME)) = :USUARIO))");
        e.N("CODIGO_EQUIPE_VENDA", Num("CODIGO_EQUIPE_VENDA")).T("USUARIO", Usuario()).Abre();
        if (e.Vazio())
            Recusa(S("O usuário \"") + UsuarioAtual() + S("\" não possui permissão de cadastro de pedidos") + CR +
                       S("na Equipe de Venda informada ou a equipe de venda não existe.") + CR + CR +
                       S("Informe uma Equipe de Venda válida!"),
                   mtInformation, d ? d->dbEquipeVenda : nullptr);
        // The user types the team's code; the key and the description are derived from it here, so
        // a changed code cannot leave the old team's data in the row.
        F("ID_EQUIPE_VENDA")->SetAsFloat(e.Num("ID_EQUIPE_VENDA"));
        F("DESCRICAO_EQUIPE_VENDA")->SetAsString(e.Txt("DESCRICAO"));
        // The second half of the team rule: the representative must be a member of the same team
        // that the user belongs to. The representative is found through the entity code held in
        // the row, not through CODIGO_REPRESENTANTE.
        Sql m(R"(SELECT 1
  FROM KALDO_FIN.REPRESENTANTE R
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KALDO_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND M.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA
   AND upper(trim(U.USERNAME)) = :USUARIO)");
        m.N("CODIGO_ENTIDADE", Num("CODIGO_ENTIDADE_REPRESENTANTE")).N("ID_EQUIPE_VENDA", e.Num("ID_EQUIPE_VENDA"));
        if (m.T("USUARIO", Usuario()).Abre().Vazio()) {
            MessageDlg(S("Este representante não existe ou não está relacionado") + CR + S("com a Equipe de Venda informada !"),
                       mtWarning, mbOKOnly);
            if (d) {
                try {
                    // SetFocus is called directly and not through Foca, because Foca would swallow
                    // the exception that sends the focus on to the page control.
                    d->DBEdit1->SetFocus();
                } catch (const std::exception&) {
                    Foca(d->PageControl1);
                }
            }
            Abort();
        }
    }
    // 10.
    codigo_agente = representante;
    // 11.-12.
    if (Txt("TIPO_ESPECIE_COBRANCA") != QStringLiteral("CT")) {
        // Only the newest history row counts. A client with a "B" row followed by a newer row of
        // another type is free again, and a client with no history passes. Orders whose
        // TIPO_ESPECIE_COBRANCA is "CT" skip this check and the next.
        Sql b(kUltimoBloqueio);
        if (!b.N("CODIGO_CLIENTE", cliente).Abre().Vazio() && b.Txt("TIPO") == QStringLiteral("B"))
            Recusa(S("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
        if (!Nulo("CODIGO_CLIENTE_REMESSA")) {
            // The rule for the remessa client is narrower: its newest row must be a block and also
            // carry motive 7, the one GravaBloqueioInativoSefaz writes. A block for another motive
            // does not stop the order here.
            Sql r(kUltimoBloqueio);
            if (!r.N("CODIGO_CLIENTE", Num("CODIGO_CLIENTE_REMESSA")).Abre().Vazio() && r.Txt("TIPO") == QStringLiteral("B") &&
                r.Num("TIPO_MOTIVO") == 7)
                Recusa(S("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA "
                         "SEFAZ\"!"),
                       mtError);
        }
    }
    // 13.
    {
        // The client and the representative must be linked by code. Empty codes are bound as 0, so
        // they pass only if a link with code 0 is stored.
        Sql c(R"(SELECT 1 FROM KALDO_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
        if (c.N("CODIGO_CLIENTE", cliente).N("CODIGO_REPRESENTANTE", representante).Abre().Vazio())
            Recusa(S("Esse Cliente não é deste Representante!"), mtError);
    }
    // 14.
    double tabela = 0;
    // When no price table answers, the key stays 0 and this type stays empty. Step 14 stores the 0
    // without refusing; the post then fails at step 20 at the latest, because an empty type fits
    // no condition.
    QString tipoPreco;
    {
        // With the parameter at 1, table numbers are looked up within the company, so two
        // companies can use the same number for different tables. Otherwise the number alone
        // decides. If several rows match, the lowest key wins.
        const bool descentralizada = Par("TABELA_PRECO_DESCENTRALIZADA") == 1;
        Sql t(descentralizada ? R"(SELECT SEQUENCIAL_TABELA_PRECO, TIPO_PRECO FROM KALDO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1)"
                              : R"(SELECT SEQUENCIAL_TABELA_PRECO, TIPO_PRECO FROM KALDO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
 ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1)");
        t.N("NUMERO_TABELA", Num("NUMERO_TABELA"));
        // The company parameter exists only in the first of the two texts, so it is bound only for
        // that one.
        if (descentralizada) t.N("CODIGO_EMPRESA", empresa);
        t.Abre();
        if (!t.Vazio()) {
            tabela = t.Num("SEQUENCIAL_TABELA_PRECO");
            tipoPreco = t.Txt("TIPO_PRECO");
        }
        F("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(tabela);
    }
    // 15.
    {
        // Works like the client block: the newest occurrence decides, so a "B" is lifted by a
        // later row with another situation. A table without occurrences is free.
        Sql o(R"(SELECT SITUACAO FROM KALDO_VEN.OCORRENCIA_TABELA_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
 ORDER BY DATA DESC NULLS LAST, ID_OCORRENCIA_TABELA_PRECO DESC LIMIT 1)");
        if (!o.N("SEQUENCIAL_TABELA_PRECO", tabela).Abre().Vazio() && o.Txt("SITUACAO") == QStringLiteral("B"))
            Recusa(S("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtError);
    }
    // 16.
    if (d && d->B_TabelaPreco->Enabled() && (inserindo || editando)) {
        // The table may belong to the representative or to the client; one row from either half of
        // the union is enough. The check runs only while the table button is enabled, and
        // MainTableAfterPost disables that button after a save.
        Sql t(R"(SELECT 1 FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
UNION ALL
SELECT 1 FROM KALDO_FIN.CLIENTE_TABELA_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND CODIGO_CLIENTE = :CODIGO_CLIENTE)");
        t.N("SEQUENCIAL_TABELA_PRECO", tabela).N("CODIGO_REPRESENTANTE", representante).N("CODIGO_CLIENTE", cliente);
        if (t.Abre().Vazio()) Recusa(S("Essa Tabela de Preço não pertence a este Representante!"), mtWarning);
    }
    // 17.
    double condicao = 0;
    {
        // Turns the typed condition code into its key. An unknown code clears the stored key and
        // leaves condicao at 0; it is not reported here, but step 18 then looks for an
        // authorisation under key 0.
        Sql c(R"(SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM KALDO_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
 ORDER BY SEQUENCIAL_CONDICAO_PAGAMENTO LIMIT 1)");
        c.T("CODIGO_CONDICAO_PAGAMENTO", Txt("CODIGO_CONDICAO_PAGAMENTO")).Abre();
        if (c.Vazio()) {
            F("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
        } else {
            condicao = c.Num("SEQUENCIAL_CONDICAO_PAGAMENTO");
            F("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(condicao);
        }
    }
    // 18.-19.
    {
        // The authorisation comes from the client's situation, not from the client itself. A rule
        // without a company holds for all companies, one with a company only for that one, and the
        // condition must have at least one instalment.
        Sql s(R"(SELECT 1 FROM KALDO_FIN.CONDICAO_SITUACAO CS
  JOIN KALDO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.PARCELA_CONDICAO P WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO))");
        s.N("CODIGO_CLIENTE", cliente).N("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).N("CODIGO_EMPRESA", Num("CODIGO_EMPRESA"));
        if (s.Abre().Vazio()) Recusa(S("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
        Sql p("SELECT 1 FROM KALDO_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO");
        if (p.N("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).Abre().Vazio())
            Recusa(S("Esta Condição de Pagamento não possui parcelas cadastradas !"), mtError);
    }
    // 20. Any condition fits a "UN" table; a "CA" or "CO" table must carry it;
    // no table (0) or a table of another type fits none.
    if (tipoPreco != QStringLiteral("UN")) {
        if (tipoPreco != QStringLiteral("CA") && tipoPreco != QStringLiteral("CO"))
            Recusa(S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning);
        // The two table types keep their conditions in different places: "CA" has a link table of
        // conditions, while "CO" names the condition on each item price, where a single priced
        // item is enough.
        Sql c(tipoPreco == QStringLiteral("CA") ? R"(SELECT 1 FROM KALDO_VEN.TABELA_PRECO_CONDICAO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)"
                                                : R"(SELECT 1 FROM KALDO_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
 LIMIT 1)");
        if (c.N("SEQUENCIAL_TABELA_PRECO", tabela).N("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).Abre().Vazio())
            Recusa(S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning);
    }
    // 21.
    const double especie = Num("ID_ESPECIE_COBRANCA");
    if (Par("BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
        // The charge type is checked against one list only: the client's if the detail form says
        // so, otherwise the representative's. Both texts use the same parameter names, so the
        // bindings below fit either. A listed type must also be accepted by the package function
        // for this payment condition.
        const bool doCliente = d && d->especie_pagamento_cliente != 0;
        Sql e(doCliente ? R"(SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND kaldo_fin_pkg_especie_cobranca.especie_cobranca_permitida(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)"
                        : R"(SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND kaldo_fin_pkg_especie_cobranca.especie_cobranca_permitida(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)");
        e.N("CODIGO", doCliente ? cliente : representante).N("ID_ESPECIE_COBRANCA", especie);
        if (e.N("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).Abre().Vazio()) {
            if (doCliente) {
                MessageDlg(S("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de "
                             "Pagamento!"),
                           mtError, mbOKOnly);
                // In the client's case the user may pick another type at once. The field is
                // enabled and recoloured before the focus call, because a disabled control cannot
                // take the focus.
                d->DBEdit11->SetEnabled(true);
                d->DBEdit11->SetColor(clWindow);
                Foca(d->DBEdit11);
                Abort();
            }
            Recusa(S("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"), mtError);
        }
    }
    // 22.
    if (porRegiao) {
        // Reopens the shared query for the order's region and one charge type. It is closed before
        // the parameters change so that the new values take effect on opening.
        auto Especies = [&](double e) {
            Q_EspecieCobranca->Close();
            Q_EspecieCobranca->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsFloat(regiao);
            Q_EspecieCobranca->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(e);
            Q_EspecieCobranca->Open();
            return !Q_EspecieCobranca->IsEmpty();
        };
        // The call with 0 decides whether the region is checked at all: if it returns no row,
        // every charge type passes. If it returns rows, the order's own type must return one too.
        if (Especies(0) && !Especies(especie))
            Recusa(S("Espécie de Cobrança não permitida para esta Região de Venda! "), mtError);
        // The representative must belong to the region in both branches. A user with
        // VISUALIZAR_PEDIDOS needs a personal link only when VISUALIZAR_REGIOES is 0; a user
        // without it needs that link regardless and gets one combined message.
        if (visualizarPedidos != 0) {
            if (!AgenteDaRegiao()) Recusa(S("Este agente não é permitido para a região do cliente!"), mtInformation);
            if (Permissao("VISUALIZAR_REGIOES") == 0 && !RegiaoDoUsuario())
                Recusa(S("Região de Venda não permitida para o usuário!") + CR +
                           S("Usuário sem permissão de visualizar todas as regiões de venda"),
                       mtInformation);
        } else if (!AgenteDaRegiao() || !RegiaoDoUsuario()) {
            Recusa(S("Este não é um agente válido ou ") + CR + S("Região de Venda não permitida para o usuário! "),
                   mtInformation);
        }
    }
    // 23.
    double retornoTerceiro = 0;
    {
        // The company's parameter selects who must be linked to the category: 0 the
        // representative, 1 the client, 2 and 3 either of them.
        int filtro = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                     QStringLiteral("CODIGO_EMPRESA"), Variant(empresa))
                         .toInt();
        // An out-of-range setting falls back to 0, the representative's rule. This also keeps the
        // choice of fragments and messages below within their arrays.
        if (filtro < 0 || filtro > 3) filtro = 0;
        static const char* const ligacao[] = {
            "EXISTS (SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = "
            "CP.SEQUENCIAL_CATEGORIA_PEDIDO AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)",
            "EXISTS (SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_CLIENTE C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = "
            "CP.SEQUENCIAL_CATEGORIA_PEDIDO AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)"};
        // The brackets around the OR are needed because the condition is appended after an AND.
        // Without them, the client's link alone would satisfy the whole WHERE and bypass the
        // category key and the company permission.
        QString cond = filtro == 0   ? QString::fromLatin1(ligacao[0])
                       : filtro == 1 ? QString::fromLatin1(ligacao[1])
                                     : u'(' + QString::fromLatin1(ligacao[0]) + QStringLiteral(" OR ") +
                                           QString::fromLatin1(ligacao[1]) + u')';
        // A plain TQuery, because the text is put together at run time and the Sql class takes a
        // literal. Only fixed fragments are joined; the values are still bound as parameters.
        TQuery c;
        c.SetDatabaseName(QStringLiteral("Data_Base"));
        c.SQL().SetText(QStringLiteral("SELECT COALESCE(CP.RETORNO_BENEF_TERCEIRO, 0) RETORNO_BENEF_TERCEIRO\n"
                                       "  FROM KALDO_VEN.CATEGORIA_PEDIDO CP\n"
                                       " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                       "   AND (COALESCE(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM "
                                       "KALDO_VEN.CATEGORIA_PEDIDO_EMPRESA E\n"
                                       "        WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND "
                                       "E.CODIGO_EMPRESA = :CODIGO_EMPRESA))\n"
                                       "   AND ") +
                        cond);
        c.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(categoria);
        c.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        // Bind only what the chosen text contains: filter 0 has just the representative, filter 1
        // just the client, and filters 2 and 3 have both.
        if (filtro != 1) c.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(representante);
        if (filtro != 0) c.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(cliente);
        c.Open();
        if (c.IsEmpty()) {
            static const char* const texto[] = {
                "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!",
                "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!",
                "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"};
            // Filters 2 and 3 share the third text, so the index is capped at 2.
            Recusa(S(texto[std::min(filtro, 2)]), mtInformation);
        }
        // Kept for step 25, which asks for a third-party warehouse only when this flag is 1.
        retornoTerceiro = c.FieldByName(QStringLiteral("RETORNO_BENEF_TERCEIRO"))->AsFloat();
    }
    // 24.
    {
        // Step 13 tested the link by client code; this one reaches the client through the entity
        // code in the row. Both codes must therefore lead to a client of this representative.
        Sql c(R"(SELECT 1
  FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
        if (c.N("CODIGO_ENTIDADE", Num("CODIGO_ENTIDADE_CLIENTE")).N("CODIGO_REPRESENTANTE", representante).Abre().Vazio())
            Recusa(S("Este Cliente não pertence ao Agente informado! "), mtInformation);
    }
    // 25.
    if (retornoTerceiro == 1) {
        Sql a("SELECT 1 FROM KALDO_MAT.V_ALMOXARIFADO WHERE ID_ENTIDADE_RELACIONADA = :ID_ENTIDADE_RELACIONADA LIMIT 1");
        if (a.N("ID_ENTIDADE_RELACIONADA", Num("CODIGO_ENTIDADE_CLIENTE")).Abre().Vazio())
            Recusa(S("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro ") +
                       Txt("CODIGO_ENTIDADE_CLIENTE") + S(" - ") + Txt("RAZAO_SOCIAL_CLIENTE"),
                   mtError);
    }
    // 26.
    if (editando && categoriaMudou &&
        (Txt("SITUACAO_PED") == S("Expedido") || Txt("SITUACAO_PED") == S("Em Expedição"))) {
        // Reads the GERA_CONSISTENCIA_ENTRADA flag of a category. A null category, a missing row
        // and a null flag all count as 0, so the old and the new side can be compared without
        // special cases.
        auto Consistencia = [](const Variant& c) {
            Sql g(R"(SELECT COALESCE(GERA_CONSISTENCIA_ENTRADA, 0) V FROM KALDO_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)");
            g.N("SEQUENCIAL_CATEGORIA_PEDIDO", VarIsNull(c) ? 0 : c.toDouble()).Abre();
            return g.Vazio() ? 0 : static_cast<int>(g.Num("V"));
        };
        // For an order already shipped or being shipped, the category may change only between
        // categories with the same flag. From flag 1 to flag 0 is refused; from 0 to 0 is allowed.
        const Variant antiga = F("SEQUENCIAL_CATEGORIA_PEDIDO")->OldValue();
        if (Consistencia(antiga) != Consistencia(F("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()))
            Recusa(S("Não é permitido alterar a Categoria Pedido ") + (VarIsNull(antiga) ? QString() : antiga.toString()) +
                       S(" para categoria ") + Txt("SEQUENCIAL_CATEGORIA_PEDIDO") +
                       S(", pois divergem no parâmetro Gera Consistência Entrada.") + CR +
                       S("Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a "
                         "categoria anterior, ou caso ") +
                       CR +
                       S("seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas "
                         "pelo programa de \"Exportação Produtos Expedidos\"."),
                   mtInformation);
    }
    // 27.-28.
    if (d) {
        // The credit limit is tested only when something that affects it may have changed: on
        // insertion a total other than 0, on editing a change of total, client or category. Saving
        // just a remark does not repeat the test.
        const bool confere = inserindo ? Num("VALOR_TOTAL") != 0
                                       : editando && (Mudou(F("VALOR_TOTAL")) || Mudou(F("CODIGO_CLIENTE")) || categoriaMudou);
        if (confere && d->UltrapassouLimiteCredito(0, false)) {
            Application->MessageBox(S("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), S(".:: Advertência ::."),
                                    MB_OK | MB_ICONWARNING);
            Abort();
        }
        // Unlike the credit limit, the limit per order is tested on every post that gets this far
        // while the detail form exists.
        if (d->UltrapassouLimitePedido(0)) {
            Application->MessageBox(S("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), S(".:: Advertência ::."),
                                    MB_OK | MB_ICONWARNING);
            Abort();
        }
        // 29.
        if (d->promocional_ate != 0 && Num("DESCONTO_PROMOCIONAL") > d->promocional_ate)
            Recusa(S("O desconto promocional informado é maior que o desconto promocional máximo permitido."), mtError);
        // A maximum of 0 means that no maximum is set. With a maximum of 5, a discount of 5 passes
        // and 5.01 is refused. The promotional and the financial discount follow the same rule.
        if (d->especial_ate != 0 && Num("DESCONTO_ESPECIAL") > d->especial_ate)
            Recusa(S("O desconto especial informado é maior que o desconto especial máximo permitido."), mtError);
        if (d->financeiro_ate != 0 && Num("DESCONTO_DUPLICATA") > d->financeiro_ate)
            Recusa(S("O desconto financeiro informado é maior que o desconto financeiro máximo permitido."), mtError);
        // 30.
        if (!VarIsNull(d->DBLookupComboBox2->KeyValue()) && d->Q_LocalEntrega->Active() && !d->Q_LocalEntrega->IsEmpty())
            F("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(d->Q_LocalEntrega->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->Value());
        else
            F("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
    }
    // 31.
    {
        // Asks first whether the client has commercial sections at all. Only a client with
        // sections can keep one in the order, and then it must be one of its own; in all other
        // cases the field is cleared without a message.
        Sql s("SELECT 1 FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE LIMIT 1");
        const bool temSecoes = !s.N("CODIGO_CLIENTE", cliente).Abre().Vazio();
        if (temSecoes && !Nulo("ID_SECAO_COMERCIAL")) {
            Sql p(R"(SELECT 1 FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL)");
            if (p.N("CODIGO_CLIENTE", cliente).N("ID_SECAO_COMERCIAL", Num("ID_SECAO_COMERCIAL")).Abre().Vazio())
                Recusa(S("Seção inválida para o cliente informado !"), mtError);
        } else {
            F("ID_SECAO_COMERCIAL")->Clear();
        }
    }
    // The category's flags read by the later steps.
    Sql cat(R"(SELECT COALESCE(VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, COALESCE(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA
  FROM KALDO_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)");
    // Opened once and read by steps 32 and 35. Both test for an empty result first, as the
    // category may have no row.
    cat.N("SEQUENCIAL_CATEGORIA_PEDIDO", categoria).Abre();
    // 32.
    if (!cat.Vazio() && cat.Num("VALIDA_SUFRAMA") == 1) {
        // Only clients with a SUFRAMA registration filled in are tested; one without a
        // registration passes even in a category that validates it.
        Sql s("SELECT SUFRAMA, DATA_VALIDADE_SUFRAMA FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
        s.N("CODIGO_CLIENTE", cliente).Abre();
        if (!s.Vazio() && !Vazia(s.F("SUFRAMA"))) {
            // The time of day is dropped, leaving whole days. A registration without a validity
            // date becomes day 0 and so counts as expired.
            const TDateTime validade = s.F("DATA_VALIDADE_SUFRAMA")->IsNull() ? 0 : std::floor(s.F("DATA_VALIDADE_SUFRAMA")->AsDateTime());
            // The last valid day still passes: with validity on day 45000, a server time of
            // 45000.7 is cut to 45000 and accepted, and day 45001 is refused. The date comes from
            // the server, so a wrong clock on the workstation has no effect.
            if (std::floor(DataHoraServidor()) > validade) {
                MessageDlg(S("A data de validade SUFRAMA deste cliente venceu dia ") +
                               FormatDateTime(QStringLiteral("dd/mm/yyyy"), validade) + S("!") + CR + u'\n' +
                               S("Atualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes "
                                 "suframa."),
                           mtError, mbOKOnly);
                // Leaves a mark on the detail form that the category was not accepted, before the
                // post is stopped.
                if (d) d->Categoria_OK = false;
                Abort();
            }
        }
    }
    // 33.
    if (editando && !(d && d->modifica_item) && Num("PEDIDO_PLATAFORMA") == 1 &&
        BuscaConfiguracao(QStringLiteral("utiliza_pedido_plataforma")).toString() == QStringLiteral("1")) {
        // An aggregate query returns a row even when nothing matches, so an order in no group
        // reads 0 and passes. Cancelled invoices are left out inside the join condition, not in
        // the WHERE, so they do not remove the group's own row.
        Sql g(R"(SELECT count(*) QUANTIDADE, count(DISTINCT DP.ID_DISTRIBUICAO_PEDIDO) GRUPOS
  FROM KALDO_VEN.DISTRIBUICAO_PEDIDO DP
  JOIN KALDO_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP ON IDP.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO AND COALESCE(NS.SITUACAO, ' ') <> 'C'
 WHERE IDP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
        g.N("SEQUENCIAL_PEDIDO", pedido).Abre();
        if (g.Num("GRUPOS") > 0 && g.Num("QUANTIDADE") == 1)
            Recusa(S("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), mtError);
    }
    // 34.
    if (editando && Mudou(F("SITUACAO"))) {
        // The situation is read from the stored order, because the row being posted already holds
        // the new one. An order stored as "F" is closed to the change unless its first invoice is
        // in situation "D"; an order without an invoice finds no row and passes.
        Sql n(R"(SELECT P.SITUACAO, NF.SITUACAO SITUACAO_NF
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL
 LIMIT 1)");
        n.N("SEQUENCIAL_PEDIDO", pedido).Abre();
        if (!n.Vazio() && n.Txt("SITUACAO") == QStringLiteral("F") && n.Txt("SITUACAO_NF") != QStringLiteral("D"))
            Recusa(S("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"), mtError);
    }
    // 35.
    if (d && d->Tab_Exp->TabVisible() && d->Q_Item_Pedido->Active() && !d->Q_Item_Pedido->IsEmpty() && !cat.Vazio() &&
        cat.Num("VENDA_EXPORTACAO_INDIRETA") > 0 && !Nulo("SEQUENCIAL_PORTO")) {
        // An empty port is accepted; only a port that was filled in must exist. The check needs a
        // visible export tab, at least one item and a category with the indirect export flag.
        Sql p("SELECT 1 FROM KALDO_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO");
        if (p.N("SEQUENCIAL_PORTO", Num("SEQUENCIAL_PORTO")).Abre().Vazio()) {
            MessageDlg(S("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por "
                         "favor verifique."),
                       mtWarning, mbOKOnly);
            // The tab is brought to the front first, because a control on a hidden page cannot
            // take the focus.
            d->PageControl1->SetActivePage(d->Tab_Exp);
            Foca(d->DBEdit14);
            Abort();
        }
    }
    // 36.
    if ((inserindo || Mudou(F("CODIGO_CLIENTE")) || categoriaMudou) && d &&
        d->ativaConsultaSEFAZ(F("SEQUENCIAL_CATEGORIA_PEDIDO")->Value())) {
        // The registry is consulted again only for a new order or a changed client or category,
        // which avoids a remote call on each save. The answer is stored in the row and shown on
        // the detail form.
        const QString s = consultaSituacaoSefazCliente(cliente, empresa);
        F("SITUACAO_SINTEGRA")->SetAsString(s);
        const QString texto = s == QStringLiteral("F")   ? S("HABILITADO PELO USUÁRIO")
                              : s == QStringLiteral("H") ? S("HABILITADO")
                              : s == QStringLiteral("B") ? S("NÃO HABILITADO - VENDA BLOQUEADA!")
                                                         : S("Não foi possível consultar...");
        // FindField returns null when the dataset has no such column, so the description is set
        // only where it exists. FieldByName would raise an error instead.
        if (TField* f = ds->FindField(QStringLiteral("DESCRICAO_SITUACAO_SINTEGRA"))) f->SetAsString(texto);
        d->txtSituacaoConsultaSefaz->SetCaption(texto);
        // The button is offered only for "N", the case in which the registry gave no usable
        // answer.
        d->btnHabilitaPedido->SetEnabled(s == QStringLiteral("N"));
    }
    // 37.
    if (inserindo || Mudou(F("CODIGO_CLIENTE_REMESSA")) || categoriaMudou) ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // 38.-39.
    if (origem == QStringLiteral("BO")) F("ORIGEM")->SetAsString(QStringLiteral("R"));
    if (porEquipe && Txt("ORIGEM") == QStringLiteral("R") && Vazia(F("CODIGO_EQUIPE_VENDA")))
        Recusa(S("Atenção! Informe a Equipe de Venda!"), mtWarning);
    // 40.
    if (inserindo || Mudou(F("CODIGO_EMPRESA")) || Mudou(F("CODIGO_CLIENTE")) || Mudou(F("CODIGO_REPRESENTANTE")) ||
        Mudou(F("ID_ESPECIE_COBRANCA")) || Mudou(F("SEQUENCIAL_CONDICAO_PAGAMENTO")) || Mudou(F("ID_SECAO_COMERCIAL"))) {
        // Looks up the commercial agreement again when one of its six keys changed. It has to come
        // after steps 17 and 31, which derive the payment condition and the section used here. The
        // query is closed first so that the new parameters count.
        Q_AcordoComercial->Close();
        auto P = [&](const char* n, double v) { Q_AcordoComercial->ParamByName(QString::fromLatin1(n)).SetAsFloat(v); };
        P("CODIGO_EMPRESA", Num("CODIGO_EMPRESA"));
        P("CODIGO_CLIENTE", cliente);
        P("CODIGO_REPRESENTANTE", representante);
        P("ID_ESPECIE_COBRANCA", especie);
        // Read from the row and not from a snapshot; if step 17 cleared the field, 0 is bound.
        P("SEQUENCIAL_CONDICAO_PAGAMENTO", Num("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        P("ID_SECAO_COMERCIAL", Num("ID_SECAO_COMERCIAL"));
        Q_AcordoComercial->Open();
        // With no agreement for the new keys both discount fields are cleared, so that the terms
        // of the previous client or condition do not stay in the order.
        if (Q_AcordoComercial->IsEmpty()) {
            F("CONDICAO_DESCONTO_VALOR")->Clear();
            F("CONDICAO_DESCONTO_ACRESCER")->Clear();
        } else {
            F("CONDICAO_DESCONTO_VALOR")->SetValue(Q_AcordoComercial->FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR"))->Value());
            F("CONDICAO_DESCONTO_ACRESCER")
                ->SetValue(Q_AcordoComercial->FieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER"))->Value());
        }
    }
    // 41.
    if (d && Nulo("NOTA_DEVOLUCAO") && d->pnlNotaDevolucao->Visible())
        Recusa(S("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"), mtError,
               d->DBNotaDevolucao);
    // 42.
    if (Num("SEQUENCIAL_REGIAO_VENDA") != 0) {
        // The sales sector follows the region on each post. A region without a row sets it to
        // null, and a dataset without the sector column is left alone.
        Sql s("SELECT SEQUENCIAL_SETOR_VENDA FROM KALDO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        s.N("SEQUENCIAL_REGIAO_VENDA", Num("SEQUENCIAL_REGIAO_VENDA")).Abre();
        if (TField* f = ds->FindField(QStringLiteral("SEQUENCIAL_SETOR_VENDA")))
            f->SetValue(s.Vazio() ? Variant() : s.F("SEQUENCIAL_SETOR_VENDA")->Value());
    }
    // 43.
    if (!inserindo && Num("DISTRIBUICAO_REDE") == 0) {
        // Detects the switch from 1 to 0. Only then can distribution rows exist that no longer
        // apply, and they are deleted for all items of the order. An old value of null or 0 leaves
        // nothing to remove.
        const Variant antes = F("DISTRIBUICAO_REDE")->OldValue();
        if (!VarIsNull(antes) && antes.toDouble() == 1) {
            Sql x(R"(DELETE FROM KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))");
            x.N("SEQUENCIAL_PEDIDO", pedido).Executa();
        }
    }
    // 44.
    const double layout = Par("LAYOUT_EXPORTACAO_DADOS");
    // Export layouts 3 and 5 cannot do without a delivery date; with any other layout the date
    // stays optional.
    if ((layout == 3 || layout == 5) && Nulo("DATA_ENTREGA")) {
        MessageDlg(S("É necessário informar a data de entrega!"), mtInformation, mbOKOnly);
        if (d) {
            // Ticking the box also matters after the save: MainTableAfterPost checks the date
            // against the permitted limit only while it is ticked.
            d->CheckBox1->SetChecked(true);
            Foca(d->AdrockDBDateTimeEdit1);
        }
        Abort();
    }
    // 45.
    if (cliente != 0) {
        Sql c("SELECT ID_ENTIDADE FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
        c.N("CODIGO_CLIENTE", cliente).Abre();
        // The activity test is made on the entity behind the client. If the client has no row or
        // no entity, 0 is passed on.
        if (EntidadeAtiva(c.Vazio() ? 0 : c.Num("ID_ENTIDADE")) == 0)
            Recusa(S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    }
    // The same test for the representative, with its own text. A code of 0 skips it.
    if (representante != 0) {
        Sql r("SELECT ID_ENTIDADE FROM KALDO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
        r.N("CODIGO_REPRESENTANTE", representante).Abre();
        if (EntidadeAtiva(r.Vazio() ? 0 : r.Num("ID_ENTIDADE")) == 0)
            Recusa(S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    }
    // 46.
    const double modalidade = Num("CODIGO_MODALIDADE_FRETE");
    // Charging freight to the customer is accepted only for modalities 0 and 3. Modality 1 with
    // COBRAR_FRETE_VENDA at 1 is refused; a null modality reads as 0 and passes.
    if (modalidade != 0 && modalidade != 3 && Num("COBRAR_FRETE_VENDA") == 1)
        Recusa(S("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "), mtError);
}

// ------------------------------------------------------- the other handlers

void TF_DigitacaoPedido::MainTableNewRecord(TDataSet*) {
    // New orders may be started while the detail form does not exist, hence the guard.
    if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->DBEdit1->SetEnabled(true);
}

void TF_DigitacaoPedido::MainTableAfterCancel(TDataSet*) {
    // Remarks are held as pending updates in a dataset of their own, so cancelling the order has
    // to drop them separately.
    if (Q_Observacoes->Active()) Q_Observacoes->CancelUpdates();
}

void TF_DigitacaoPedido::MainTableBeforeDelete(TDataSet* DataSet) {
    // Releases the invoice number reserved for the order. If the row stayed,
    // geraRegistroNumeroReservado would go on refusing that number to other orders.
    Sql x("DELETE FROM KALDO_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    x.N("SEQUENCIAL_PEDIDO", DataSet->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat()).Executa();
}

// Counts the days one at a time: each turn takes the next calendar day and lets the database
// function move it on if needed. If that function moves weekends to Monday, one day from a Friday
// gives Monday and two days give Tuesday. Adding all days at once would miss days off in between.
// With dias at 0 or below, the issue date comes back unchanged.
TDateTime TF_DigitacaoPedido::AdicionaDiasUteis(TDateTime emissao, int dias, double empresa) {
    TDateTime data = emissao;
    Sql v("SELECT kaldo_fin_pkg_financeiro.vencimento_prorrogado(:CODIGO_EMPRESA, CAST(:DATA AS timestamp(0))) DATA");
    for (int i = 0; i < dias; ++i) {
        // The same query is used for every day, so it must be closed before new values are bound
        // and it is opened again.
        v.q.Close();
        v.N("CODIGO_EMPRESA", empresa);
        v.q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(data + 1);
        v.Abre();
        data = v.F("DATA")->AsDateTime();
    }
    return data;
}

void TF_DigitacaoPedido::MainTableAfterPost(TDataSet* DataSet) {
    if (vSelecao) {
        // A print mark is no change to store: the row's cache entry is
        // committed without applying, so a later save does not write it back.
        MainTable->CommitUpdates();
        // Cleared at once, because while it is set MainTableBeforePost skips all its checks; the
        // next real save must not find it on.
        vSelecao = false;
        return;
    }
    if (!validarGravacaoPedido) return;
    // The inherited handler runs before the steps below, one of which can abort. With validation
    // switched off it does not run at all.
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe;
    TDataSet* ds = DataSet ? DataSet : MainTable;
    if (d) {
        // Once the order is saved these controls are locked. The disabled table button is also
        // what makes step 16 of the gate skip its check on later posts.
        d->DBEdit5->SetEnabled(false);
        d->DBEdit5->SetColor(clBtnFace);
        d->B_TabelaPreco->SetEnabled(false);
    }
    TField* entrega = ds->FieldByName(QStringLiteral("DATA_ENTREGA"));
    if (d && !entrega->IsNull() && d->CheckBox1->Checked()) {
        if (!Q_Parametros->Active()) AbreParametros();
        // Without a parameter row the limit is 0 days, so only the issue date itself is accepted
        // as delivery date.
        const int dias = Q_Parametros->IsEmpty() ? 0 : Q_Parametros->FieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA"))->AsInteger();
        const bool uteis =
            !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA"))->AsString() == QStringLiteral("U");
        const TDateTime emissao = std::floor(ds->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
        // The parameter type "U" counts working days, anything else calendar days. With an issue
        // date on day 100 and 10 calendar days the limit is day 110: days 100 to 110 pass, 99 and
        // 111 are refused.
        const TDateTime limite = uteis ? std::floor(AdicionaDiasUteis(emissao, dias, ds->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()))
                                       : emissao + dias;
        const TDateTime data = std::floor(entrega->AsDateTime());
        if (data > limite || data < emissao)
            Recusa(S("Data de Entrega ultrapassou o limite permitido de ") + QString::number(dias) + S(" dias") +
                       (uteis ? S(" úteis") : QString()) +
                       S("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!"),
                   mtError);
    }
    if (d && !entrega->IsNull() && !d->CheckBox1->Checked()) {
        // Each next control only when the one before raised.
        TWinControl* ordem[] = {d->DBEdit1, d->dbEquipeVenda, d->Panel_AgenteCliente, d->PageControl1};
        for (int i = 0; i < 4; ++i) {
            try {
                // A control that cannot take the focus raises nothing, so the loop ends there as
                // well; only an exception leads to the next control.
                if (ordem[i]->CanFocus()) ordem[i]->SetFocus();
                break;
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
                if (i == 3) break;
            }
        }
    }
    vSelecao = false;
}

// ------------------------------------------------- reserved invoice number

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
    // Replaces the order's reservation: its old row is deleted first, then the number now in the
    // row is stored. This way a changed number does not leave the earlier one occupied.
    const double pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    Sql("DELETE FROM KALDO_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO").N("SEQUENCIAL_PEDIDO", pedido).Executa();
    TField* numero = MainTable->FieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA"));
    // No number means no reservation. The deletion above has already released whatever the order
    // held.
    if (numero->IsNull() || numero->AsFloat() == 0) return;
    const QString serie = MainTable->FieldByName(QStringLiteral("SERIE_RESERVADO_NOTA"))->AsString();
    // Searches for the same series and number held by someone else. A row without an order becomes
    // -1 through COALESCE and so counts as someone else's; compared as null it would slip through
    // the test.
    Sql outro(R"(SELECT MOTIVO FROM KALDO_MAT.INUTILIZACAO_NFE
 WHERE SERIE = :SERIE AND NUMERO_INICIAL = :NUMERO AND COALESCE(SEQUENCIAL_PEDIDO, -1) <> :SEQUENCIAL_PEDIDO
 ORDER BY ID_INUTILIZACAO_NFE LIMIT 1)");
    outro.T("SERIE", serie).N("NUMERO", numero->AsFloat()).N("SEQUENCIAL_PEDIDO", pedido).Abre();
    if (!outro.Vazio())
        Recusa(S("Numeração de Nota Fiscal Reservada não permitida! ") + outro.Txt("MOTIVO") + S("! Verifique!"), mtWarning);
    // The first and the last number are the same, so the row covers exactly one invoice number.
    Sql x(R"(INSERT INTO KALDO_MAT.INUTILIZACAO_NFE
  (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)
VALUES (nextval('KALDO_MAT.SQ_INUTILIZACAO_NFE'), :SERIE, :NUMERO, :NUMERO, :MOTIVO, :USUARIO, LOCALTIMESTAMP(0),
  :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO))");
    x.T("SERIE", serie).N("NUMERO", numero->AsFloat());
    // Formatted with no decimals, because the default format would turn a key such as 1234567 into
    // 1.23457e+06. This text is also what another order gets to see when it asks for the same
    // number.
    x.T("MOTIVO", S("Numeração Reservada para o Pedido ") + QString::number(pedido, 'f', 0));
    x.T("USUARIO", UsuarioAtual()).N("CODIGO_EMPRESA", MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    x.N("SEQUENCIAL_PEDIDO", pedido).Executa();
}

// ---------------------------------------------------------- the registry

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
    TDataSet* m = MainTable;
    TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe;
    TField* situacao = m->FieldByName(QStringLiteral("SITUACAO_SEFAZ_REMESSA"));
    TField* remessa = m->FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA"));
    TField* categoria = m->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // Without a remessa client or a category there is nothing to consult. The status is cleared
    // and the panel hidden, so that nothing remains from a client removed from the order.
    if (remessa->IsNull() || remessa->AsFloat() <= 0 || categoria->IsNull()) {
        situacao->Clear();
        if (d) d->tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
        return;
    }
    Sql c("SELECT COALESCE(GERAR_NOTA_REMESSA, 0) G FROM KALDO_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
    c.N("C", categoria->AsFloat()).Abre();
    const bool gera = !c.Vazio() && c.Num("G") == 1;
    const double empresa = VarIsNull(ComboEmpresa->KeyValue()) ? m->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()
                                                               : ComboEmpresa->KeyValue().toDouble();
    // The registry is asked only if the category generates a remessa note and the detail form
    // reports the consultation as active. In every other case an older status is cleared.
    if (gera && d && d->ativaConsultaSEFAZ(categoria->Value()))
        situacao->SetAsString(consultaSituacaoSefazCliente(remessa->AsFloat(), empresa));
    else
        situacao->Clear();
    if (d) {
        // Looked up after the consultation, which may itself have just written a motive 7 row. Any
        // such row in the history shows the panel, whereas step 12 of the gate looks only at the
        // newest one.
        Sql b("SELECT 1 FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C AND TIPO_MOTIVO = 7 LIMIT 1");
        d->tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(!b.N("C", remessa->AsFloat()).Abre().Vazio());
    }
}

// Returns one letter: "H" enabled, "B" blocked, "N" no usable answer. Besides asking the registry
// it records the consultation, and for an inactive client it also writes a block, so calling it is
// more than a read.
QString TF_DigitacaoPedido::consultaSituacaoSefazCliente(double codigoCliente, double codigoEmpresa) {
    Sql c("SELECT CGC, UF, TIPO_PESSOA FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
    c.N("CODIGO_CLIENTE", codigoCliente).Abre();
    // Only clients of TIPO_PESSOA "J" are consulted. Others, and a code without a client row,
    // count as enabled without a remote call.
    if (c.Vazio() || c.Txt("TIPO_PESSOA") != QStringLiteral("J")) return QStringLiteral("H");
    const QString cgc = c.Txt("CGC");
    try {
        // The consultation form is created at first use, belongs to this form and is kept for
        // later calls.
        if (!F_SEFAZ) F_SEFAZ = new TF_SEFAZ(this);
        const int codigo = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, cgc, c.Txt("UF"));
        // Taken over right after the call, because the shared form holds one answer at a time.
        const QString xml = F_SEFAZ->XMLCadastro.XML;
        switch (codigo) {
        case 0:
        case 2:
            GravaOcorrenciaConsultaSefaz(codigoCliente, cgc, xml);
            return QStringLiteral("H");
        case -1:
            // No usable answer proves nothing: the query is kept, the sale waits.
            GravaOcorrenciaConsultaSefaz(codigoCliente, cgc, xml);
            return QStringLiteral("N");
        case 1:
            GravaOcorrenciaConsultaSefaz(codigoCliente, cgc, xml);
            // The consultation is recorded before the block, so the answer that led to the block
            // is already in the client's history.
            GravaBloqueioInativoSefaz(codigoCliente);
            return QStringLiteral("B");
        // Any other code also makes the sale wait, but leaves no record.
        default: return QStringLiteral("N");
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // A failed consultation must not break the save, so it ends as "N". The same holds for an
        // error while writing the records above, since those calls sit in the same try block.
        return QStringLiteral("N");
    }
}

// Stores the registry's raw answer as a file attached to the client's history.
void TF_DigitacaoPedido::GravaOcorrenciaConsultaSefaz(double codigoCliente, const QString& cgc, const QString& xml) {
    Sql x(R"(INSERT INTO KALDO_FIN.OCORRENCIA_CLIENTE
  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO,
   NOME_ARQUIVO, ARQUIVO)
VALUES (nextval('KALDO_FIN.SQ_OCORRENCIA_CLIENTE'), :CODIGO_CLIENTE, LOCALTIMESTAMP(0), 'Z', 0, 'Consulta Automática Sefaz',
   LOCALTIMESTAMP(0), :USUARIO, :NOME_ARQUIVO, :ARQUIVO))");
    x.N("CODIGO_CLIENTE", codigoCliente).T("USUARIO", UsuarioAtual());
    // The name joins the document number and the day, so two consultations of a client on one day
    // share it; the rows stay apart through their sequence key.
    x.T("NOME_ARQUIVO", cgc + FormatDateTime(QStringLiteral("ddmmyyyy"), Now()) + QStringLiteral(".xml"));
    x.T("ARQUIVO", xml).Executa();
}

// Writes the block that other parts of the form read: type "B" makes step 11 refuse the client,
// and motive 7 makes step 12 refuse it as remessa client and shows the warning panel. Type and
// motive must stay in line with those checks.
void TF_DigitacaoPedido::GravaBloqueioInativoSefaz(double codigoCliente) {
    Sql x(R"(INSERT INTO KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE
  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)
VALUES (nextval('KALDO_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE'), LOCALTIMESTAMP(0), 'NEGATIVADO - INATIVO NA SEFAZ', 'B',
   :CODIGO_CLIENTE, :USUARIO, 7))");
    x.N("CODIGO_CLIENTE", codigoCliente).T("USUARIO", UsuarioAtual()).Executa();
}

// ------------------------------------------------------ offered routines

void TF_DigitacaoPedido::BuscaPermissaoUsuario() { AbrePermissao(); }

// Chooses the rules MainTableBeforePost applies: "R" for regions, "E" for sales teams. The text is
// compared exactly, so a lower-case letter switches both off.
void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const QString& tipo) { vFiltro_digitacao_pedido = tipo; }

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { SomenteVisualizacao = ativa; }

void TF_DigitacaoPedido::Registra_Log_Kaldo(QString& log, const QString& action, const QString& form) {
    const Variant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    if (VarIsNull(ativa) || ativa.toDouble(&numero) != 0 || !numero) return;
    // The setting is the only condition here; a row not written keeps its text.
    if (EscreveLogAuditoria(log, action, form)) log.clear();
}

namespace {

// Each deletion is whole or nothing: a failure leaves the rows as they were.
void ExcluiEmTransacao(std::initializer_list<std::pair<const char*, std::pair<double, double>>> passos) {
    // The transaction belongs to the same database that the Sql class uses, so all statements of
    // the list fall within it. An exception leaves the function before Commit is reached.
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    TTransaction t(db);
    for (const auto& p : passos) {
        Sql x(p.first);
        x.N("CHAVE", p.second.first);
        // Statements differ in whether they name the company, so the parameter is looked up before
        // it is bound. CHAVE must be present in every text.
        if (x.q.Params().FindParam(QStringLiteral("CODIGO_EMPRESA"))) x.N("CODIGO_EMPRESA", p.second.second);
        x.Executa();
    }
    t.Commit();
}

} // namespace

// Rows that refer to the order go first and the order itself last, so no item or integration row
// is left pointing to a deleted order along the way.
void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido) {
    const std::pair<double, double> k{sequencialPedido, codigoEmpresa};
    ExcluiEmTransacao({{"DELETE FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :CHAVE", k},
                       {"DELETE FROM KALDO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :CHAVE", k},
                       {"DELETE FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :CHAVE AND CODIGO_EMPRESA = :CODIGO_EMPRESA", k}});
}

void TF_DigitacaoPedido::excluiIntegracao(int codigoEmpresa, int sequencialPedido) {
    ExcluiEmTransacao({{"DELETE FROM KALDO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :CHAVE",
                        {double(sequencialPedido), double(codigoEmpresa)}}});
}

// Key and company must both match; if they do not, nothing is deleted and no error is raised.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido) {
    ExcluiEmTransacao({{"DELETE FROM KALDO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :CHAVE "
                        "AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                        {double(idRoteirizadorPedido), double(codigoEmpresa)}}});
}

} // namespace kaldo
