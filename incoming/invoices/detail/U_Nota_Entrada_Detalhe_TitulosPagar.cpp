// The payable titles of an incoming note: the group " Títulos a Pagar " of
// the financial tab, the add (a carrier's instalment plan written here, or
// one title prepared and completed in the payables editor), the supplier
// advances set against the note, and the modify and delete through the
// payables screens. The payable-title screens read the note through the
// registration at the top.
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <exception>

namespace kaldo {

using namespace vcl;

// Hands the payables screens a set of callbacks rather than values. Each lambda reads the detail
// screen when it is called, so a later change of MainTable, flag or InsereDataVencimentoTitulo is
// seen without registering again. The address of the member hospede is what gets registered, so
// this object must stay where it is until its destructor runs, and the captured screen must
// outlive it.
TF_Nota_Entrada_Detalhe_Novo::RegistroTitulosPagar::RegistroTitulosPagar(TF_Nota_Entrada_Detalhe_Novo* tela) {
    hospede.MainTable = [tela]() -> vcl::TDataSet* { return tela->MainTable; };
    hospede.flag = [tela] { return tela->flag; };
    hospede.InsereDataVencimentoTitulo = [tela] { return tela->InsereDataVencimentoTitulo; };
    RegistraNotaEntradaHospede(&hospede);
}

TF_Nota_Entrada_Detalhe_Novo::RegistroTitulosPagar::~RegistroTitulosPagar() {
    // Takes back the registration just when it is still this object's own. If a second detail
    // screen has registered since, its entry is left in place.
    if (NotaEntradaHospede() == &hospede) RegistraNotaEntradaHospede(nullptr);
}

namespace {

// The note's own titles without instalment rows, and the titles its
// instalment rows set against it, each set with its total; by due date.
constexpr const char* kTitulosNota = R"(SELECT /*PRG #1754*/ X.*, SUM(X.VALOR_TITULO) OVER (PARTITION BY X.CONJUNTO) VALOR_TOTAL
  FROM (SELECT 1 CONJUNTO, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, I.CIFRA, T.MORA_DIARIA, T.MULTA,
               T.VALOR, T.VALOR VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.ORIGEM,
               T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR, T.SITUACAO_APROVACAO, T.DATA_BAIXA
          FROM KALDO_FIN.TITULO_PAGAR T
          LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                              AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
        UNION ALL
        SELECT 2, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, I.CIFRA, T.MORA_DIARIA, T.MULTA,
               T.VALOR, VN.VALOR_PAGO, T.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.ORIGEM,
               T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR, T.SITUACAO_APROVACAO, T.DATA_BAIXA
          FROM KALDO_MAT.VENCIMENTOS_NOTA VN
          JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
         WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X
 ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR)";

// Used by the update object of the titles query. The OLD_ prefix makes it bind the key the row had
// when it was read, not an edited one.
constexpr const char* kExcluiTitulo = "DELETE FROM KALDO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR";

// Read at the start of the add; PreparaTituloPagar later copies the result into the new title,
// with 0 when no row came back.
constexpr const char* kEmpenho = "SELECT /*PRG #1754*/ F.CODIGO_EMPENHO FROM KALDO_MAT.FORNECEDOR F"
                                 " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";

// One row for each instalment of the carrier's plan, with the flag repeated on all of them. The
// flag is 1 when the category has freight, the carrier has a rule and the configuration turns the
// closing on. The left joins keep a row for a supplier that is no carrier, giving flag 0.
// ULTIMA_PARCELA puts the highest number on each row, so the loop knows the last one without
// looking ahead.
constexpr const char* kVerificaTransportadora = R"(SELECT /*PRG #1754*/
       CASE WHEN COALESCE(C.FRETE, 0) = 1 AND COALESCE(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
                 AND COALESCE(CK.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO,
       COALESCE(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       MAX(P.NUMERO) OVER () ULTIMA_PARCELA
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KALDO_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS
  CROSS JOIN (SELECT MAX(UTILIZA_FECHAMENTO_FIN_FRETE) UTILIZA_FECHAMENTO_FIN_FRETE FROM KALDO.CONFIG_KALDO) CK
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY P.NUMERO)";

// Takes dates, company and currency index from the stored note, so the note must be in the
// database first; if it is not, the statement inserts nothing. The due date is the entry day plus
// the plan's days: 10 March with 30 days gives 9 April, and null days count as 0. The cast tells
// PostgreSQL the parameter's type before it multiplies an interval.
constexpr const char* kGeraTituloPagar = R"(INSERT INTO KALDO_FIN.TITULO_PAGAR /*PRG #1754*/
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,
   MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,
   SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, SEQUENCIAL_NOTA_ENTRADA,
   CODIGO_EMPRESA_LOCAL)
SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, date_trunc('day', N.DATA_ENTRADA),
       date_trunc('day', N.DATA_ENTRADA) + COALESCE(CAST(:DIAS_VENCIMENTO AS numeric), 0) * INTERVAL '1 day', date_trunc('day', N.DATA_ENTRADA) + COALESCE(CAST(:DIAS_VENCIMENTO AS numeric), 0) * INTERVAL '1 day',
       :VALOR, :NUMERO_TITULO, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       (SELECT PM.SEQUENCIAL_ESPECIE_DEFAULT FROM KALDO_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = N.CODIGO_EMPRESA),
       'M', N.CODIGO_EMPRESA, N.CODIGO_INDICE, '.', N.SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The block after each plan title: its distribution, and the approval of the
// first of several instalments between the replication switches.
constexpr const char* kCustoTitulo = "SELECT kaldo_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR)";
// Users write no approval: the database checks the title is such an
// instalment and approves it.
constexpr const char* kAprovaTitulo = R"(DO $$ BEGIN
  PERFORM kaldo_pkg_rpl.enable_replication_mode();
  PERFORM kaldo_fin.aprova_titulo_pagar_nota(%1);
  PERFORM kaldo_pkg_rpl.disable_replication_mode();
END $$)";

// An aggregate without groups would return one row holding null when nothing matches. The HAVING
// removes that row, so the caller can rely on IsEmpty. With several rates on the returned items,
// the highest is used.
constexpr const char* kTaxaDescontoContratual = R"(SELECT /*PRG #1754*/ MAX(IP.DESCONTO_CONTRATUAL) DESCONTO_CONTRATUAL
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
HAVING MAX(IP.DESCONTO_CONTRATUAL) IS NOT NULL)";

// Every title the grid lists for the note: advances and contract titles
// unlinked, the note's own deleted.
constexpr const char* kExcluirTitulos = R"(DO $$ DECLARE r record; BEGIN
  FOR r IN SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM FROM KALDO_FIN.TITULO_PAGAR T
            WHERE T.SEQUENCIAL_NOTA_ENTRADA = %1
               OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KALDO_MAT.VENCIMENTOS_NOTA V
                                                 WHERE V.SEQUENCIAL_NOTA_ENTRADA = %1) LOOP
    IF r.ORIGEM IN ('A', 'T') THEN
      UPDATE KALDO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = r.SEQUENCIAL_TITULO_PAGAR;
      DELETE FROM KALDO_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = r.SEQUENCIAL_TITULO_PAGAR AND SEQUENCIAL_NOTA_ENTRADA = %1;
    ELSE
      DELETE FROM KALDO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = r.SEQUENCIAL_TITULO_PAGAR;
      DELETE FROM KALDO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = r.SEQUENCIAL_TITULO_PAGAR;
    END IF;
  END LOOP;
END $$)";

// Leaves out titles tied to a tax entry, because the withheld tax is taken off separately through
// kRetido; counting both would subtract it twice.
constexpr const char* kCoberto = R"(SELECT /*PRG #1754*/ COALESCE(SUM(VN.VALOR_PAGO), 0) VALOR
  FROM KALDO_MAT.VENCIMENTOS_NOTA VN
  JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
 WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)";

// Unlike kCoberto, this sum includes the tax titles. It decides whether the advances picker is
// offered, not how much is left to bill.
constexpr const char* kPagoVencimentos = "SELECT /*PRG #1754*/ COALESCE(SUM(VN.VALOR_PAGO), 0) VALOR FROM KALDO_MAT.VENCIMENTOS_NOTA VN"
                                         " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// Withheld taxes that reduce what the supplier is owed. A tax type that generates no title counts
// on its withholding alone; one that does generate a title must also have
// CONSIDERA_VALOR_FINANCEIRO = 1. A null GERA_TITULO_PAGAR satisfies neither branch and is left
// out.
constexpr const char* kRetido = R"(SELECT /*PRG #1754*/ COALESCE(SUM(TE.IMPOSTO_CREDITADO), 0) VALOR
  FROM KALDO_MAT.TRIBUTACAO_ENTRADA TE
  JOIN KALDO_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND TI.RETENCAO_FONTE = 1
   AND ((TI.GERA_TITULO_PAGAR = 1 AND TI.CONSIDERA_VALOR_FINANCEIRO = 1) OR TI.GERA_TITULO_PAGAR = 0))";

constexpr const char* kLocalFinanceiro = "SELECT /*PRG #1754*/ P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KALDO_FIN.PARAMETROS P"
                                         " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";
constexpr const char* kLocalUsuario = "SELECT /*PRG #1754*/ L.CODIGO_EMPRESA_LOCAL FROM KALDO_FIN.PARAMETRO_LOCAL_COBRANCA L"
                                      " WHERE L.USUARIO = :USUARIO AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Asks whether the client's entity also has the relationship type that the add accepts as a
// supplier. A row means yes; the value 1 itself is not used.
constexpr const char* kClienteFornecedor = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KALDO_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KALDO_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TE.CODIGO_TIPO_ENTIDADE = 3)";

// Returns a row when the user may use this kind of title; EspeciePermitida looks at whether there
// is a row, nothing else.
constexpr const char* kEspecieUsuario = "SELECT /*PRG #1754*/ 1 FROM KALDO_FIN.ESPECIE_TITULO_USUARIO U"
                                        " WHERE U.ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO AND U.USUARIO = :USUARIO";

// The sales orders come from CLAUSULA_IN under key 70, so the list must be filled before this
// runs. The shortest term wins: orders with terms of 30/60 and of 28 days give 28.
constexpr const char* kCondicaoPedidos = R"(SELECT /*PRG #1754*/ PC.QUANTIDADE_DIAS
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO C ON C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_VEN.PARCELA_CONDICAO PC ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM KALDO.CLAUSULA_IN CI WHERE CI.CHAVE = 70)
 ORDER BY PC.QUANTIDADE_DIAS
 LIMIT 1)";

// Works out a due date for each payment of the delivered purchase orders as reference date plus
// the days of its payment form, and drops those before the reference. The row taken is the one
// with the earliest DATA_VENCIMENTO of the purchase payment, which need not be the earliest
// computed date.
constexpr const char* kCondicaoCompras = R"(SELECT /*PRG #1754*/ X.VENCIMENTO
  FROM (SELECT CAST(:DATA_REFERENCIA AS timestamp) + COALESCE(FP.DIAS, 0) * INTERVAL '1 day' VENCIMENTO, PC.DATA_VENCIMENTO
          FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE OE
          JOIN KALDO_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
          JOIN KALDO_MAT.PAGAMENTO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
                                            AND PC.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR
          JOIN KALDO_MAT.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = PC.ID_FORMA_PAGAMENTO
         WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X
 WHERE X.VENCIMENTO >= CAST(:DATA_REFERENCIA AS timestamp)
 ORDER BY X.DATA_VENCIMENTO
 LIMIT 1)";

constexpr const char* kDiasMinimos = "SELECT /*PRG #1754*/ P.DIAS_MINIMO_VENCIMENTO FROM KALDO_FIN.PARAMETROS P"
                                     " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The first cost line of a prepared title: the first delivered order with a
// commitment, on the company's cost object, at the title's share.
constexpr const char* kPrimeiroCusto = R"(INSERT INTO KALDO_FIN.CUSTO_TITULO_PAGAR /*PRG #1754*/
  (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor)
SELECT :SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, OC.CODIGO_EMPENHO,
       ROUND(OC.VALOR_TOTAL * COALESCE(NULLIF(KALDO_FIN.VALOR_INDICE(OC.CODIGO_INDICE, N.DATA_EMISSAO), 0), 1)
             / N.VALOR_TOTAL * CAST(:VALOR AS numeric), 2)
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OC.CODIGO_EMPENHO IS NOT NULL
   AND E.CODIGO_OBJETO_CUSTO IS NOT NULL
 ORDER BY OE.ANO_ORDEM_COMPRA, OE.NUMERO_ORDEM_COMPRA
 LIMIT 1)";

// The cost lines refer to the title, so they go first. Both statements share one block, and %1 is
// the title's key in each: a single arg() call fills all its occurrences.
constexpr const char* kApagaTitulo = R"(DO $$ BEGIN
  DELETE FROM KALDO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1;
  DELETE FROM KALDO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1;
END $$)";

// Unlinks without deleting: an advance or contract title exists apart from the note and must
// survive it.
constexpr const char* kDesvincula = "UPDATE KALDO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"
                                    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
// IS NOT DISTINCT FROM treats two nulls as equal, so a row without supplier is still found for a
// note without supplier, where a plain = would match nothing. The cast gives the null parameter a
// type.
constexpr const char* kExcluiVencimento = "DELETE FROM KALDO_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                                          " AND CODIGO_FORNECEDOR IS NOT DISTINCT FROM CAST(:CODIGO_FORNECEDOR AS numeric)"
                                          " AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";

// Called through SELECT, so it has to be opened as a query rather than executed.
constexpr const char* kImpostoDataPagamento =
    "SELECT kaldo_fin_pkg_titulo_pagar.atualizaimpostotitulodatapgto(:p_sequencial_nota_entrada,:p_seq_tributacao_entrada,:p_codigo_empresa)";

// A statement of its own on the shared connection.
struct Sql {
    TQuery q;
    explicit Sql(const QString& texto) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(texto);
    }
    explicit Sql(const char* texto) : Sql(QString::fromUtf8(texto)) {}
    // Binds a parameter and returns the object, so calls can be chained. Null and never-assigned
    // Variants both become SQL NULL through Clear; passing them to SetValue would leave the
    // parameter's content to the conversion.
    Sql& P(const char* nome, const Variant& v) {
        TParam& p = q.ParamByName(QString::fromLatin1(nome));
        if (VarIsNull(v) || !v.isValid()) p.Clear();
        else p.SetValue(v);
        return *this;
    }
    TQuery& Abre() {
        q.Open();
        return q;
    }
    void Executa() { q.ExecSQL(); }
    Variant Valor() {
        q.Open();
        return q.IsEmpty() ? Variant() : q.Fields()[0]->Value();
    }
};

// A changed parameter has no effect on rows already fetched, hence the close before and the open
// after.
void Reabre(TQuery* q, const QString& parametro, double valor) {
    q->Close();
    q->ParamByName(parametro).SetAsFloat(valor);
    q->Open();
}

// Writes a key as plain digits for the DO blocks, which take no bound parameters. The format
// matters: 12345678 must come out as 12345678, while QString's default for doubles would give
// 1.23457e+07.
QString Chave(double v) { return QString::number(v, 'f', 0); }

// The payables browse the add, modify and delete use, freed on every path.
struct TelaTitulos {
    // Creates the browse in the global F_Titulo_Pagar, which the payables code reads, so there can
    // be one TelaTitulos at a time: a nested one would replace the pointer and then set it to null
    // under the outer one. The query's SQL text is saved before anyone changes it.
    TelaTitulos() {
        F_Titulo_Pagar = new TF_Titulo_Pagar(Application);
        F_Titulo_Pagar->SQL_INICIAL_Filtro = F_Titulo_Pagar->Q_TituloPagar->SQL().Text();
        F_Titulo_Pagar->Q_Empresa->Close();
        F_Titulo_Pagar->Q_Empresa->Open();
    }
    // Runs on Abort and on other exceptions too, which is why the add, modify and delete hold this
    // as a local object instead of freeing the form by hand.
    ~TelaTitulos() {
        if (F_Titulo_Pagar) F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    // A copy would free the same global form at its own end, while the first object is still using
    // it.
    TelaTitulos(const TelaTitulos&) = delete;
    TelaTitulos& operator=(const TelaTitulos&) = delete;
    // Opens the browse on one title with the open, settled and overdue filters all on, so that the
    // title's state does not hide it. The user's name is a parameter as well, and the modify and
    // delete read an empty result as that user having no right to the title.
    TQuery* Abre(double chave) {
        TQuery* q = F_Titulo_Pagar->Q_TituloPagar;
        q->Close();
        q->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
        q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
        q->ParamByName(QStringLiteral("Usuario")).SetAsString(UsuarioAtual());
        for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        return q;
    }
    // The editor's origin and "new" locked: the note decides them.
    static void TravaEditor() {
        // The editor must already exist here; both callers build a TelaTitulos first. The shortcut
        // is cleared along with hiding the menu item, so that the keyboard offers no way round it.
        TF_Titulo_Pagar_Detalhe* e = F_Titulo_Pagar_Detalhe;
        e->B_Novo->SetVisible(false);
        e->Novo1->SetVisible(false);
        e->Novo1->SetEnabled(false);
        e->Novo1->SetShortCut(0);
        e->RG_Origem->SetReadOnly(true);
        e->RG_Origem->SetEnabled(false);
    }
};

} // namespace

// ---- the group

void TF_Nota_Entrada_Detalhe_Novo::CriaTitulosPagar() {
    // The screen's query, buttons, menu items, group and grid must exist before this method runs,
    // as it only wires them. In the query, VALOR is the whole title and VALOR_TITULO the part
    // charged to this note: a title of 500 with an instalment row of 200 shows 200. Its NOT EXISTS
    // keeps a title that has such rows out of the first set, so it is not listed in both.
    Q_Titulo_Pagar->SQL().SetText(QString::fromUtf8(kTitulosNota));
    // Deletes made on this dataset stay in its cache until they are applied, and then go through
    // the delete statement assigned just below. No insert or modify statement is set here, since
    // those changes are made in the payables screens.
    Q_Titulo_Pagar->SetCachedUpdates(true);
    Upd_Titulo_Pagar = Make<TUpdateSQL>(this, QStringLiteral("Upd_Titulo_Pagar"));
    Upd_Titulo_Pagar->DeleteSQL().SetText(QString::fromUtf8(kExcluiTitulo));
    Q_Titulo_Pagar->SetUpdateObject(Upd_Titulo_Pagar);
    Q_Titulo_Pagar->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen);
    Q_Titulo_Pagar->AfterScroll = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll);
    DS_Titulo_Pagar = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Pagar"));
    DS_Titulo_Pagar->SetDataSet(Q_Titulo_Pagar);

    Q_Empenho = ConsultaNomeada(this, "Q_Empenho", kEmpenho);
    Q_VerificaTransportadora = ConsultaNomeada(this, "Q_VerificaTransportadora", kVerificaTransportadora);
    Q_GeraTituloPagar = ConsultaNomeada(this, "Q_GeraTituloPagar", kGeraTituloPagar);
    Q_TaxaDescontoContratual = ConsultaNomeada(this, "Q_TaxaDescontoContratual", kTaxaDescontoContratual);
    Q_ExcluirTitulos = ConsultaNomeada(this, "Q_ExcluirTitulos", kExcluirTitulos);
    SP_ComplementoTitulo = new TStoredProc(this);
    SP_ComplementoTitulo->SetName(QStringLiteral("SP_ComplementoTitulo"));
    SP_ComplementoTitulo->SetDatabaseName(QStringLiteral("Data_Base"));
    SP_ComplementoTitulo->SetStoredProcName(QStringLiteral("KALDO_FIN.COMPLEMENTO_TITULO"));

    b_add_vencimento->SetHint(QStringLiteral("Adiciona um novo registro"));
    b_modifica_vencimento->SetHint(QStringLiteral("Edita o registro corrente"));
    b_exclui_vencimento->SetHint(QStringLiteral("Exclui o registro corrente"));
    b_add_vencimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick);
    b_modifica_vencimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick);
    b_exclui_vencimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick);
    PopupMenu3 = PopupTitulo;
    Adiciona2->SetShortCut(ShortCut(VK_INSERT, TShiftState()));
    Modifica2->SetShortCut(ShortCut(VK_RETURN, TShiftState()));
    Exclui2->SetShortCut(ShortCut(VK_DELETE, TShiftState() << ssCtrl));
    Adiciona2->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Adiciona2Click);
    Modifica2->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Modifica2Click);
    Exclui2->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Exclui2Click);

    // The buttons on a strip of their own, so the grid and its footer take the rest of the group.
    auto* topo = Make<TPanel>(this, GrTitulo, QStringLiteral("pnTitulosPagarTopo"), {2, 16, 1166, 28});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    topo->SetBevelOuter(bvNone);
    for (TControl* b : {static_cast<TControl*>(b_add_vencimento), static_cast<TControl*>(b_modifica_vencimento),
                        static_cast<TControl*>(b_exclui_vencimento)}) {
        b->SetParent(topo);
        b->SetTop(3);
    }
    grd_Titulo_Pagar->SetAlign(alClient);
    grd_Titulo_Pagar->SetPopupMenu(PopupMenu3);
    view_Titulo_Pagar = grd_Titulo_Pagar->CreateView<TcxGridDBTableView>(QStringLiteral("view_Titulo_Pagar"));
    view_Titulo_Pagar->DataController()->SetDataSource(DS_Titulo_Pagar);
    view_Titulo_Pagar->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // The grid only shows and selects. A change has to pass through the payables editor, reached
    // by the button, the menu or a double click.
    view_Titulo_Pagar->OptionsData()->SetEditing(false);
    view_Titulo_Pagar->OptionsView()->SetGroupByBox(false);
    view_Titulo_Pagar->OptionsView()->SetFooter(true);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"DATA_VENCIMENTO", "Vencimento", 90}, {"NUMERO_TITULO", "Título", 160}, {"CIFRA", "Moeda", 60},
                   {"MORA_DIARIA", "Mora Diária", 90},  {"MULTA", "Multa", 90},           {"VALOR_TITULO", "Valor", 120}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = view_Titulo_Pagar->CreateColumn(QStringLiteral("view_Titulo_Pagar") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // The footer adds the share charged to the note, not the face value of the titles, so the
        // 200 of a 500 title adds 200.
        if (QLatin1String(c.campo) == QLatin1String("VALOR_TITULO"))
            view_Titulo_Pagar->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral(",0.00"));
    }
    view_Titulo_Pagar->OnDblClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen(TDataSet*) {
    // Display formats belong to field objects and are set again after each opening; absent or
    // non-numeric columns are passed over.
    for (const char* nome : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Pagar->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(TDataSet*) {
    // With status F the method leaves the buttons as other code set them, so that moving through
    // the rows does not turn them back on.
    if (Situacao() == QLatin1String("F")) return;
    const bool livre = v_credito_icms_ativo_permanente == 0;
    // An empty list turns both buttons off. This test must come first, as the next one reads a
    // field of the current row.
    if (Q_Titulo_Pagar->IsEmpty()) {
        b_modifica_vencimento->SetEnabled(false);
        b_exclui_vencimento->SetEnabled(false);
    } else if (Q_Titulo_Pagar->FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"))->IsNull()) {
        b_modifica_vencimento->SetEnabled(livre);
        b_exclui_vencimento->SetEnabled(livre);
    } else {
        // A title that came from a tax entry can be opened for change but not deleted from here,
        // since it follows the note's tax.
        b_modifica_vencimento->SetEnabled(livre);
        b_exclui_vencimento->SetEnabled(false);
    }
    // The shortcuts act through the menu items, so these must follow the buttons or the keys would
    // stay live while the buttons are off.
    Modifica2->SetEnabled(b_modifica_vencimento->Enabled());
    Exclui2->SetEnabled(b_exclui_vencimento->Enabled());
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
    // The Active test comes first so that IsEmpty is not asked of a closed query.
    const bool temTitulos = Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty();
    // The order of the cases matters: a value of 2 blocks all three actions even for a contract
    // expense. With contrato_despesa at 1 a title can still be changed, if there is one, but not
    // added or removed. In other cases the method returns and leaves the states alone.
    if (vObrigatorioTituloPagar == 2) {
        b_add_vencimento->SetEnabled(false);
        b_modifica_vencimento->SetEnabled(false);
        b_exclui_vencimento->SetEnabled(false);
    } else if (contrato_despesa == 1) {
        b_add_vencimento->SetEnabled(false);
        b_exclui_vencimento->SetEnabled(false);
        b_modifica_vencimento->SetEnabled(temTitulos && v_credito_icms_ativo_permanente == 0);
    } else {
        return;
    }
    Adiciona2->SetEnabled(b_add_vencimento->Enabled());
    Modifica2->SetEnabled(b_modifica_vencimento->Enabled());
    Exclui2->SetEnabled(b_exclui_vencimento->Enabled());
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona2Click(TObject*) {
    // The menu item clicks the button instead of repeating its work, so both share one handler and
    // one enabled state. The other menu items and the double click do the same.
    if (b_add_vencimento->Enabled()) b_add_vencimento->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::Modifica2Click(TObject*) {
    if (b_modifica_vencimento->Enabled()) b_modifica_vencimento->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::Exclui2Click(TObject*) {
    if (b_exclui_vencimento->Enabled()) b_exclui_vencimento->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick(TObject*) {
    if (b_modifica_vencimento->Enabled()) b_modifica_vencimento->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreTitulosPagar() {
    // Reloads the titles for the note's current key. The advances picker calls this as well, so it
    // must not depend on an add being in progress.
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Titulo_Pagar->Open();
}

int TF_Nota_Entrada_Detalhe_Novo::GeraTituloFreteAuto() {
    // Besides returning the flag, this leaves Q_VerificaTransportadora open on the note's plan,
    // and GeraTitulosTransportadora walks those rows without opening it again. The join to the
    // supplier is an inner one, so a note without supplier gives no row and the answer is 0.
    Q_VerificaTransportadora->Close();
    Q_VerificaTransportadora->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    Q_VerificaTransportadora->Open();
    return Q_VerificaTransportadora->IsEmpty() ? 0 : Q_VerificaTransportadora->FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO"))->AsInteger();
}

// ---- rules the add reads

QString TF_Nota_Entrada_Detalhe_Novo::NumeroTituloNota() {
    TDataSet* n = Nota();
    // Prepared before the parameters are set by name. The procedure builds the number from the
    // note, the company's complement setting and the note's own complement; a missing setting is
    // passed as null, not as 0.
    SP_ComplementoTitulo->Prepare();
    SP_ComplementoTitulo->ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    const Variant complemento = BuscaValorCampo(QStringLiteral("KALDO_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("COMPLEMENTO_TITULO"),
                                                QStringLiteral("CODIGO_EMPRESA"), n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    if (VarIsNull(complemento)) SP_ComplementoTitulo->ParamByName(QStringLiteral("P_COMPLEMENTO_TITULO")).Clear();
    else SP_ComplementoTitulo->ParamByName(QStringLiteral("P_COMPLEMENTO_TITULO")).SetAsFloat(complemento.toDouble());
    SP_ComplementoTitulo->ParamByName(QStringLiteral("P_NUMERO_COMPLEMENTO"))
        .SetAsString(n->FieldByName(QStringLiteral("NUMERO_COMPLEMENTO"))->AsString());
    SP_ComplementoTitulo->ExecProc();
    return SP_ComplementoTitulo->ParamByName(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).AsString();
}

Variant TF_Nota_Entrada_Detalhe_Novo::EmpresaLocalTitulo() {
    // Picks the location in three steps: the current company's finance parameter, then the user's
    // own setting for the note's company, then the current company. If the first is null and the
    // user's is 12, the result is 12; if both are null and the current company is 1, it is 1. The
    // first lookup goes by the current company and the second by the note's, which may differ.
    const Variant atual = EmpresaAtual();
    const Variant financeiro = Sql(kLocalFinanceiro).P("CODIGO_EMPRESA", atual).Valor();
    if (!VarIsNull(financeiro)) return financeiro;
    const Variant usuario = Sql(kLocalUsuario)
                                .P("USUARIO", UsuarioAtual().trimmed())
                                .P("CODIGO_EMPRESA", Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value())
                                .Valor();
    return VarIsNull(usuario) ? atual : usuario;
}

bool TF_Nota_Entrada_Detalhe_Novo::EspeciePermitida(const Variant& especie) {
    // A kind of title that is not configured counts as not permitted, without asking the database.
    if (VarIsNull(especie)) return false;
    // The name is trimmed and put in upper case, so a permission row has to hold it in upper case
    // to match.
    return !VarIsNull(Sql(kEspecieUsuario).P("ID_ESPECIE_TITULO", especie).P("USUARIO", UsuarioAtual().trimmed().toUpper()).Valor());
}

void TF_Nota_Entrada_Detalhe_Novo::BuscaVencimentoCondicao(int origem, QString& vencimento) {
    TDataSet* n = Nota();
    // Terms count from the note's issue date, with the time cut off; the new title's own base date
    // is the entry date.
    const TDateTime referencia = DateOf(n->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    // Cleared at the start, so an empty text tells the caller that no condition was found.
    vencimento.clear();
    if (origem == 0) {
        const Variant dias = Sql(kCondicaoPedidos).Valor();
        // An issue date of 5 March with 28 days gives 2 April. The date travels as text in the
        // local format, which PreparaTituloPagar reads back with TryStrToDate.
        if (!VarIsNull(dias)) vencimento = DateToStr(referencia + dias.toDouble());
        return;
    }
    TQuery& q = Sql(kCondicaoCompras).P("DATA_REFERENCIA", Variant(referencia)).P("SEQUENCIAL_NOTA_ENTRADA", ChaveNota()).Abre();
    if (!q.IsEmpty()) {
        vencimento = DateToStr(DateOf(q.Fields()[0]->AsDateTime()));
        return;
    }
    // Fallback for purchase orders that gave no date: the company's minimum days, if above zero.
    // Otherwise the text stays empty and the caller keeps its own date.
    const Variant minimo = Sql(kDiasMinimos).P("CODIGO_EMPRESA", n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()).Valor();
    if (!VarIsNull(minimo) && minimo.toDouble() > 0) vencimento = DateToStr(referencia + minimo.toDouble());
}

// ---- add

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TObject*) {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    // 1
    verificaDivergenciaRateioItem();
    // 2
    if (b_add_vencimento->Enabled() && !Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
    // 3
    flag = QStringLiteral("Adiciona");
    // The header is saved before going on, because the sums, the carrier check and the plan's
    // insert all read the note from the database. The flag is set first because the payables
    // screens can read it through the registration.
    GravaCabecalho();
    // 4
    Q_Empenho->Close();
    Q_Empenho->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    Q_Empenho->Open();
    const double total = n->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat();
    // The picker is offered while the instalment rows do not yet cover the note: with a total of
    // 1000 and 1000 already paid it is not even created.
    if (total > Sql(kPagoVencimentos).P("SEQUENCIAL_NOTA_ENTRADA", nota).Valor().toDouble()) {
        F_Nota_Entrada_Detalhe_Titulo_Adiantamento = new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(Application);
        // Frees the picker when this block ends, also when a query or the modal form throws. The
        // pointer is tested first because the form's destructor may already have cleared it.
        struct Solta {
            ~Solta() {
                if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento) F_Nota_Entrada_Detalhe_Titulo_Adiantamento->Free();
                F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;
            }
        } solta;
        TQuery* q = F_Nota_Entrada_Detalhe_Titulo_Adiantamento->Q_Titulo_Adiantamento;
        q->ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(n->FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        q->Open();
        // Without rows there is nothing to choose, so the user does not see an empty dialog.
        if (!q->IsEmpty()) F_Nota_Entrada_Detalhe_Titulo_Adiantamento->ShowModal();
    }
    // 5
    const double coberto = Sql(kCoberto).P("SEQUENCIAL_NOTA_ENTRADA", nota).Valor().toDouble();
    // Read after the picker has closed, so the amount covered is the one in the database at that
    // point. A zero total with nothing covered stops here; a zero total with 50 covered passes
    // this test and is caught by the next.
    if (coberto == 0 && total == 0) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        return;
    }
    if (total < coberto) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        return;
    }
    // Total 1000 with 300 covered leaves 700. A total equal to the amount covered gets this far
    // with 0 and ends at the next check without a message.
    const double restante = total - coberto;
    // 11 on every path from here, also when a step aborts
    struct Fim {
        TF_Nota_Entrada_Detalhe_Novo* t;
        // A destructor does this because the steps below leave by return, by Abort and by
        // exceptions. It reloads the list and may itself throw, hence noexcept(false). Throwing
        // while another exception is unwinding would end the program, so the error is passed on
        // just when uncaught_exceptions() is 0; otherwise it is dropped and the first exception
        // goes on.
        ~Fim() noexcept(false) {
            try {
                if (auto* q = dynamic_cast<TQuery*>(t->Nota())) t->MainTable = q;
                t->ReabreTitulosPagar();
                t->nao_gravou_detalhe = false;
                t->habilitaDesabilitaCampos();
            } catch (...) {
                if (std::uncaught_exceptions() == 0) throw;
            }
        }
    } fim{this};
    // 6
    const double retido = Sql(kRetido).P("SEQUENCIAL_NOTA_ENTRADA", nota).Valor().toDouble();
    // With 700 left and 700 withheld there is nothing to bill, and the add ends quietly. Rounding
    // each side to cents first keeps a binary remainder such as 0.0000001 from counting as an
    // amount.
    if (!(Arredonda(2, restante) - Arredonda(2, retido) > 0)) return;
    const Variant empresaLocal = EmpresaLocalTitulo();
    // 7
    Variant fornecedor = n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    // A note may come from a client instead of a supplier, for example a return. The client's code
    // is then used as the title's supplier, provided its entity is also registered as one.
    if (VarIsNull(fornecedor) || fornecedor.toDouble() == 0) {
        fornecedor = n->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
        if (VarIsNull(Sql(kClienteFornecedor).P("CODIGO_CLIENTE", fornecedor).Valor())) {
            MessageDlg(QStringLiteral("Atenção! Este cliente não é um fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // 8
    if (GeraTituloFreteAuto() != 0) GeraTitulosTransportadora(restante, retido, fornecedor, empresaLocal);
    else PreparaTituloPagar(restante, retido, fornecedor, empresaLocal);
}

// The withheld total is netted from the whole before the split, so the
// plan's titles and the withheld-tax titles add up to the note's total.
void TF_Nota_Entrada_Detalhe_Novo::GeraTitulosTransportadora(double restante, double retido, const Variant& fornecedor,
                                                            const Variant& empresaLocal) {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    const Variant especie = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                            QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                            n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
    // The plan accepts the category's kind of title alone; it does not fall back on the company
    // default as PreparaTituloPagar does. The test comes before the transaction, so Abort leaves
    // nothing to roll back.
    if (!EspeciePermitida(especie)) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TDatabase* db = Q_GeraTituloPagar->Database();
    // If the caller already has a transaction open, this joins it and leaves commit and rollback
    // to the caller; ending it here would also settle the caller's other changes.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        const double aRepartir = Arredonda(2, restante) - Arredonda(2, retido);
        double acumulado = 0;
        TQuery* p = Q_VerificaTransportadora;
        // Walks the rows left open by GeraTituloFreteAuto, sorted by instalment number, so the
        // last one comes when acumulado is complete. A rule without instalment rows still yields
        // one row with null numbers, read as 0 and 0: it counts as the last and gets the whole
        // amount.
        for (p->First(); !p->Eof(); p->Next()) {
            const double chave = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR"));
            const int numero = p->FieldByName(QStringLiteral("NUMERO"))->AsInteger();
            const int ultima = p->FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsInteger();
            double valor;
            // The last instalment takes what is left instead of its own percentage, so the titles
            // add up to the cent. For 100.00 at 33.33% each, the first two get 33.33 and the last
            // 33.34. It also absorbs percentages that do not reach 100: 50 and 40 give 50.00 and
            // 50.00.
            if (numero != ultima) {
                valor = Arredonda(2, p->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat() * aRepartir / 100);
                acumulado += valor;
            } else {
                valor = Arredonda(2, aRepartir - acumulado);
            }
            Q_GeraTituloPagar->Close();
            Q_GeraTituloPagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
            Q_GeraTituloPagar->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
            Q_GeraTituloPagar->ParamByName(QStringLiteral("DIAS_VENCIMENTO")).SetAsFloat(p->FieldByName(QStringLiteral("DIAS_VENCIMENTO"))->AsFloat());
            Q_GeraTituloPagar->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
            Q_GeraTituloPagar->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(NumeroTituloNota());
            Q_GeraTituloPagar->ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(empresaLocal);
            Q_GeraTituloPagar->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            Q_GeraTituloPagar->Prepare();
            Q_GeraTituloPagar->ExecSQL();
            // Runs after the insert because the function distributes the cost of a title that must
            // exist by then. It is opened, not executed, being a SELECT.
            Sql(kCustoTitulo).P("SEQUENCIAL_NOTA_ENTRADA", nota).P("SEQUENCIAL_TITULO_PAGAR", chave).Abre();
            // Approval goes to the first instalment, and just under criterion S with more than one
            // in the plan; a null criterion was turned into T by the query. A plan with one
            // instalment is left unapproved.
            if (p->FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS"))->AsString() == QLatin1String("S") && numero == 1 && ultima > 1)
                Sql(QString::fromUtf8(kAprovaTitulo).arg(Chave(chave))).Executa();
        }
        if (propria) db->Commit();
    } catch (...) {
        // A failure on the third instalment also removes the first two, so the note is not left
        // with half a plan. The exception goes on to the caller.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    ReabreTitulosPagar();
    Q_Titulo_Pagar->Last();
}

void TF_Nota_Entrada_Detalhe_Novo::PreparaTituloPagar(double restante, double retido, const Variant& fornecedor,
                                                     const Variant& empresaLocal) {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // 10.1: only tested, not passed on
    const Variant categoria = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                              QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    // Either the category's kind or the company's default is enough here. The default is looked up
    // only after the category's has failed.
    if (!EspeciePermitida(categoria) &&
        !EspeciePermitida(BuscaValorCampo(QStringLiteral("KALDO_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("SEQUENCIAL_ESPECIE_DEFAULT"),
                                          QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")->Value()))) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 10.2
    QString vencimentoCondicao;
    // The list under key 70 must be emptied first: orders left by an earlier run would otherwise
    // compete for the shortest term.
    LimpaClausulaIn(70);
    Reabre(Q_BO, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // Sales orders behind the note decide the condition; purchase orders are asked when there are
    // none. The purchase query is opened just if it is not active, so rows already loaded are used
    // as they are.
    if (!Q_BO->IsEmpty()) {
        for (Q_BO->First(); !Q_BO->Eof(); Q_BO->Next()) InsereClausulaIn(70, Q_BO->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
        BuscaVencimentoCondicao(0, vencimentoCondicao);
    } else {
        if (!Q_Ordem_Compra_Entregue->Active()) Reabre(Q_Ordem_Compra_Entregue, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        if (!Q_Ordem_Compra_Entregue->IsEmpty()) BuscaVencimentoCondicao(1, vencimentoCondicao);
    }
    // 10.3
    TelaTitulos tela;
    TQuery* t = tela.Abre(1);
    F_Titulo_Pagar->titulo = true;
    // From here the title exists in the dataset's buffer alone. It reaches the database through
    // ApplyUpdates below or through the editor's save.
    t->Insert();
    double chave = t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
    auto tf = [t](const char* nome) { return t->FieldByName(QString::fromLatin1(nome)); };
    tf("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
    tf("CODIGO_EMPRESA")->SetValue(campo("CODIGO_EMPRESA")->Value());
    tf("CODIGO_EMPRESA_LOCAL")->SetValue(empresaLocal);
    // 10.4
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("data_entrada")).SetAsDateTime(DateOf(campo("DATA_ENTRADA")->AsDateTime()));
    Q_ParametrosFinanceiro->Open();
    if (!Q_Parametros->Active()) Reabre(Q_Parametros, QStringLiteral("codigo_empresa"), campo("CODIGO_EMPRESA")->AsFloat());
    // 10.5
    TDateTime vencimento = DateOf(campo("DATA_ENTRADA")->AsDateTime());
    // The starting due date is the entry date, or the date computed by the finance query when the
    // company sets minimum days above zero.
    if (!Q_ParametrosFinanceiro->IsEmpty() && Q_ParametrosFinanceiro->FieldByName(QStringLiteral("dias_minimo_vencimento"))->AsFloat() > 0)
        vencimento = DateOf(Q_ParametrosFinanceiro->FieldByName(QStringLiteral("data_vencimento"))->AsDateTime());
    if (!vencimentoCondicao.isEmpty()) {
        // The payables screens read this mark through the registration, so it must be settled
        // before the editor opens. The other branch clears it, or the value of an earlier add
        // would linger.
        InsereDataVencimentoTitulo = QStringLiteral("S");
        TDateTime condicao;
        // Text that cannot be read as a date falls back to today. The condition can push the due
        // date later but not earlier: against a base of 17 March, 15 March changes nothing while 9
        // April is taken.
        if (!TryStrToDate(vencimentoCondicao, condicao)) condicao = Date();
        if (condicao > vencimento) vencimento = condicao;
    } else {
        InsereDataVencimentoTitulo.clear();
    }
    // 10.6
    tf("CODIGO_FORNECEDOR")->SetValue(fornecedor);
    tf("DATA_EMISSAO")->SetAsDateTime(DateOf(campo("DATA_ENTRADA")->AsDateTime()));
    tf("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(vencimento);
    tf("DATA_VENCIMENTO")->SetAsDateTime(vencimento);
    tf("CODIGO_INDICE")->SetAsFloat(1);
    tf("CODIGO_INDICE")->SetValue(campo("CODIGO_INDICE")->Value());
    tf("ORIGEM")->SetAsString(QStringLiteral("M"));
    // One title carries all that is left after the withheld tax: 700 less 50 gives 650. Editing it
    // in the payables screen is how the user splits or corrects it.
    tf("VALOR")->SetAsFloat(restante - retido);
    tf("NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
    tf("Codigo_Empenho")->SetAsFloat(Q_Empenho->IsEmpty() ? 0 : Q_Empenho->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    tf("DESCRICAO_INDICE")->SetValue(campo("DESCRICAO_INDICE")->Value());
    tf("NUMERO_TITULO")->SetAsString(NumeroTituloNota());
    tf("Razao_Social_Fornecedor")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                            QStringLiteral("Codigo_Fornecedor"), fornecedor));
    // 10.7
    if (Q_Parametros->FieldByName(QStringLiteral("GERA_DESC_TIT_ACORDO_COMERCIAL"))->AsInteger() == 1) {
        Reabre(Q_TaxaDescontoContratual, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        if (!Q_TaxaDescontoContratual->IsEmpty()) {
            const double taxa = Q_TaxaDescontoContratual->FieldByName(QStringLiteral("DESCONTO_CONTRATUAL"))->AsFloat();
            // The rate is tested by the amount it yields but stored as a percentage. On a total of
            // 1000, 2% gives 20.00, so DESCONTO becomes 2 with type %. On a total of 10, 0.04%
            // rounds to 0.00 and no discount is set.
            if (Arredonda(2, campo("VALOR_TOTAL")->AsFloat() * taxa / 100) > 0) {
                tf("DESCONTO")->SetAsFloat(taxa);
                tf("DESC_TIPO_DESCONTO")->SetAsString(QStringLiteral("%"));
                const TDateTime servidor = DateOf(DataHoraServidor());
                // The discount holds until the due date, or until today by the server's clock if
                // the due date has already passed.
                tf("DATA_DESCONTO")->SetAsDateTime(servidor > vencimento ? servidor : vencimento);
            }
        }
    }
    // 10.8
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    editor->Novo1->SetShortCut(0);
    // 10.9
    bool gravadoAntes = false;
    // With this setting on, the title is stored before the editor opens, and the editor then
    // changes a stored row. With it off, the editor gets the unsaved insert.
    if (BuscaConfiguracao(QStringLiteral("insere_titulo_automatico_nf")).toInt() == 1) {
        if (tf("VALOR")->AsFloat() <= 0) {
            // Cancelling takes the dataset out of insert state, so the test ahead of ShowModal
            // skips the editor.
            t->Cancel();
        } else {
            t->Post();
            TDatabase* db = t->Database();
            const bool propria = !db->InTransaction();
            if (propria) db->StartTransaction();
            try {
                t->ApplyUpdates();
                if (propria) db->Commit();
            } catch (...) {
                if (propria && db->InTransaction()) db->Rollback();
                throw;
            }
            // The cache is cleared after the database has accepted the rows. Done earlier, a
            // failed commit would lose the pending title.
            t->CommitUpdates();
            chave = tf("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
            gravadoAntes = true;
            // Reopened on the stored key and put into edit, so that the user's save updates this
            // row instead of inserting a second one.
            t->Close();
            t->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
            AtivaBlocosSQL(*t, {QStringLiteral("CRITERIO-01")}, true);
            t->Open();
            t->Edit();
            const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
            if (!VarIsNull(desde) && !campo("Data_Entrada")->IsNull() &&
                QDateTimeToDateTime(desde.toDateTime()) <= campo("Data_Entrada")->AsDateTime() && campo("valor_total")->AsFloat() > 0) {
                // Takes the order's share of the note and applies it to the title: an order of 500
                // in a note of 1000 gives a title of 800 a cost line of 400.00. A missing or zero
                // index counts as 1. The test above for a note total over zero protects the
                // division.
                Sql(kPrimeiroCusto).P("SEQUENCIAL_TITULO_PAGAR", chave).P("VALOR", tf("VALOR")->AsFloat()).P("SEQUENCIAL_NOTA_ENTRADA", nota).Executa();
                db->CommitPoint();
            }
        }
    }
    // 10.10
    editor->AtivaOuDesativa = true;
    // Reset before the editor opens and read after it closes, so it has to describe this session
    // and not an earlier one.
    editor->nao_gravou = false;
    TelaTitulos::TravaEditor();
    editor->B_Novo->SetVisible(false);
    // The editor is shown only when there is a record being inserted or edited.
    if (t->Active() && (t->State() == dsInsert || t->State() == dsEdit)) editor->ShowModal();
    // A title stored before the editor and left unsaved there goes with its
    // cost line: no title of the note without the user's save.
    if (gravadoAntes && editor->nao_gravou) {
        Sql(QString::fromUtf8(kApagaTitulo).arg(Chave(chave))).Executa();
        t->Database()->CommitPoint();
    }
    // 10.11: the browse is freed as `tela` goes
}

// ---- modify

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TObject*) {
    // Tested again here, so that a call which did not come through an enabled button, or with no
    // current title, does nothing.
    if (!b_modifica_vencimento->Enabled() || !Q_Titulo_Pagar->Active() || Q_Titulo_Pagar->IsEmpty()) return;
    flag = QStringLiteral("Modifica");
    NotaGeradaPorXml = false;
    {
        TelaTitulos tela;
        // Opened by the key of the title under the cursor; an empty result leads to the message
        // about missing rights.
        TQuery* t = tela.Abre(Q_Titulo_Pagar->FieldByName(QStringLiteral("sequencial_titulo_pagar"))->AsFloat());
        if (!t->IsEmpty()) {
            TelaTitulos::TravaEditor();
            const QString s = Situacao();
            // Tells the editor to treat the note as closed when its status begins with C, F or R,
            // or when its titles come from a carrier's plan, whose amounts depend on one another.
            // The carrier query runs just if the status did not already decide.
            F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado =
                s.startsWith(u'C') || s.startsWith(u'F') || s.startsWith(u'R') || GeraTituloFreteAuto() == 1;
            F_Titulo_Pagar->B_Altera->Click();
        } else {
            MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), mtInformation, TMsgDlgButtons() << mbOK);
        }
    }
    // Runs after the inner block has ended, so the browse is already freed when the list is read
    // again with the user's changes.
    if (auto* q = dynamic_cast<TQuery*>(Nota())) MainTable = q;
    ReabreTitulosPagar();
}

// ---- delete

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TObject*) {
    if (!b_exclui_vencimento->Enabled() || !Q_Titulo_Pagar->Active() || Q_Titulo_Pagar->IsEmpty()) return;
    // Off while the delete runs, so that a second click cannot start another one over a dialog.
    // The local object below sets the button and menu item again on each way out, Abort included.
    b_exclui_vencimento->SetEnabled(false);
    struct Religa {
        TF_Nota_Entrada_Detalhe_Novo* t;
        ~Religa() {
            const bool temTitulos = t->Q_Titulo_Pagar->Active() && !t->Q_Titulo_Pagar->IsEmpty();
            if (temTitulos) t->b_exclui_vencimento->SetEnabled(t->v_credito_icms_ativo_permanente == 0);
            t->Exclui2->SetEnabled(t->b_exclui_vencimento->Enabled());
        }
    } religa{this};
    const double nota = ChaveNota();
    TDataSet* tp = Q_Titulo_Pagar;
    // Key and origin are copied now, because reopening the titles query moves or removes the
    // current row.
    const double chave = tp->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
    const QString origem = tp->FieldByName(QStringLiteral("ORIGEM"))->AsString();
    TDatabase* db = Q_Titulo_Pagar->Database();
    // 1, 2
    if (GeraTituloFreteAuto() != 0) {
        // Instalments of a carrier's plan share one split, so they go together: deleting the
        // second of three removes all three. Advances and contract titles tied to the note are
        // unlinked by the same block, not deleted.
        Sql(QString::fromUtf8(kExcluirTitulos).arg(Chave(nota))).Executa();
        db->CommitPoint();
        ReabreTitulosPagar();
        return;
    }
    // 3
    if (origem == QLatin1String("A") || origem == QLatin1String("T")) {
        // Advances (A) ask for confirmation, and a No ends in Abort before anything is written;
        // contract titles (T) are unlinked without asking.
        if (origem == QLatin1String("A") &&
            MessageDlg(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), mtConfirmation,
                       TMsgDlgButtons() << mbYes << mbNo) == mrNo)
            Abort();
        // The tie to the note is held in two places, the title's own column and its instalment
        // rows. Both have to go, since the titles query lists a title found through either.
        Sql(kDesvincula).P("SEQUENCIAL_TITULO_PAGAR", chave).Executa();
        db->CommitPoint();
        Sql(kExcluiVencimento)
            .P("SEQUENCIAL_NOTA_ENTRADA", nota)
            .P("CODIGO_FORNECEDOR", Nota()->FieldByName(QStringLiteral("codigo_fornecedor"))->Value())
            .P("SEQUENCIAL_TITULO_PAGAR", chave)
            .Executa();
        db->CommitPoint();
        ReabreTitulosPagar();
        return;
    }
    // 4
    Variant tributacao, empresa;
    {
        TelaTitulos tela;
        TQuery* t = tela.Abre(chave);
        // Taken from the grid's row before the title is deleted, because the tax update further
        // down needs them once that row may be gone.
        tributacao = tp->FieldByName(QStringLiteral("sequencial_tributacao_entrada"))->Value();
        empresa = tp->FieldByName(QStringLiteral("codigo_empresa"))->Value();
        if (!t->IsEmpty()) {
            F_Titulo_Pagar->v_origem = QStringLiteral("O");
            F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_Titulo_Pagar);
        } else {
            MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), mtInformation, TMsgDlgButtons() << mbOK);
        }
    }
    // Run after the browse has been freed, whether the title was found or the rights message was
    // shown. A title without tax entry passes null, which P binds as SQL NULL.
    Sql(kImpostoDataPagamento).P("p_sequencial_nota_entrada", nota).P("p_seq_tributacao_entrada", tributacao).P("p_codigo_empresa", empresa).Abre();
    db->CommitPoint();
    if (auto* q = dynamic_cast<TQuery*>(Nota())) MainTable = q;
    ReabreTitulosPagar();
    // Comes last, so the screen's fields and buttons are set from the reloaded list and the
    // current MainTable.
    habilitaDesabilitaCampos();
}

} // namespace kaldo
