/*
 * Builds and runs the editor window of one receivable title, working directly on the title query
 * of the form that owns it, so the row's state (browse, edit or insert) decides what the handlers
 * may write. The constructor lays out and connects the controls; FormShow then opens the parameter
 * queries, runs the look-ups and settles which fields can be changed. Leaving a field runs its
 * exit handler, which fills description columns and may refuse a code by Abort, and the search
 * buttons write the chosen code and run that same handler. The bank and account are remembered on
 * show and compared again by ValidaContaCorrente. Hook members are tested before they are called,
 * so an unset one is simply skipped.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/U_Titulo_Receber_Novo.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Starts null and goes back to null when the form it points to is destroyed, so code that uses it
// needs a null test first.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// Opened by FormShow for the title's company. A missing row and a row whose
// CODIGO_ESPECIE_COBRANCA is 0 are different cases: FormShow and PerfilBloqueado both test IsEmpty
// first, so a company without parameters gets neither the other date caption nor the extra locks.
constexpr const char* kParametros = R"(SELECT /*PRG #4050*/ P.CODIGO_ESPECIE_COBRANCA, P.JUROS_MORA, P.OBRIG_APROV_RECEBER_MANUAIS
  FROM KALDO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Kept apart from kParametros because DBEdit30Exit reopens it whenever the company field is left,
// for the company typed there. OBRIGATORIO_OBJETO_CUSTO is read from it by name.
constexpr const char* kParametro = "SELECT /*PRG #4050*/ P.* FROM KALDO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";
constexpr const char* kParametrosVenda = R"(SELECT /*PRG #4050*/ P.DESCONTO_ABATIMENTO_BOLETO, P.CODIGO_INSTRUCAO_CANCELAMENTO
  FROM KALDO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Finds the account whose CONTA is the EMPENHO code written as text, in the title's company or in
// a company that has it as FILIAL. The CASE guards matter: a scalar subquery that returns two rows
// is an error, so the linked object is read only when the count is exactly 1. With 1 link the code
// and description come filled, with 0 or 3 links they are null. The ORDER BY fixes which row comes
// first, the only one verifica_conta_contabil reads.
constexpr const char* kContaContabil = R"(SELECT /*PRG #4050*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.POSSUI_CENTRO_CUSTO,
       (SELECT count(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT count(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT CO.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       CASE WHEN (SELECT count(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT O.DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                    JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END DESCRICAO
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)";
// A title can be related to several notes. The text control shows the current row, which after
// Open is the first, so the ORDER BY keeps the number on the screen the same from one opening to
// the next.
constexpr const char* kDocumento = R"(SELECT /*PRG #4050*/ V.NUMERO_DOCUMENTO FROM KALDO_FIN.V_RELACIONAMENTO_TITULO_RECEB V
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY V.SEQUENCIAL_NOTA_SAIDA)";
// The quote of the title's currency; its summary inputs stay 0 until the
// approval tabs give them.
// The title's stored boletos, newest first.
constexpr const char* kTituloReceberBoleto = R"(SELECT /*PRG #4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,
       USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA
  FROM KALDO_FIN.TITULO_RECEBER_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC)";
// The quote: the contract-settled part of the title's invoices and the receipt
// summary's foreign amounts at the row's quote; VALOR_INDICE_DIA (ours) is the
// index at the server date, which the value exit converts by.
constexpr const char* kCotacao = R"(WITH /*PRG #4050*/ P AS (
  SELECT CAST(:CODIGO_INDICE AS numeric) IX, CAST(:HOJE AS timestamp) HOJE, CAST(:ORIGEM AS varchar) ORIGEM,
         CAST(:VALOR AS numeric) VALOR, COALESCE(CAST(:COTACAO_HOJE AS numeric), 0) COTACAO,
         COALESCE(CAST(:VALOR_TOTAL AS numeric), 0) TOTAL, COALESCE(CAST(:VALOR_LIQUIDO_E1 AS numeric), 0) E1,
         COALESCE(CAST(:VALOR_LIQUIDO_E2 AS numeric), 0) E2),
 M AS (
  SELECT COALESCE(sum(MC.VALOR), 0) LIQ
    FROM KALDO_FIN.RECEBIMENTO_FATURA F
    JOIN KALDO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC ON MC.ID_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA
    JOIN KALDO_FIN.CONTRATO_CAMBIO CC ON CC.ID_CONTRATO_CAMBIO = MC.ID_CONTRATO_CAMBIO
   WHERE F.SEQUENCIAL_TITULO_RECEBER = :CHAVE)
SELECT COALESCE(KALDO_FIN.VALOR_INDICE(P.IX, CAST(:DATA AS timestamp)), 0) VALOR_INDICE_DIA,
       M.LIQ VALOR_LIQUIDADO_CONVERSAO, P.TOTAL - M.LIQ VALOR_ABERTO_CONVERSAO,
       round((P.TOTAL - M.LIQ) * P.COTACAO, 2) VALOR_LIQUIDADO,
       round(P.E1 * P.COTACAO, 2) VALOR_LIQE1_CONVERSAO, round(P.E2 * P.COTACAO, 2) VALOR_LIQE2_CONVERSAO,
       COALESCE(CASE WHEN P.ORIGEM = 'F' THEN COALESCE(P.VALOR, KALDO_FIN.VALOR_INDICE(P.IX, P.HOJE))
                     ELSE KALDO_FIN.VALOR_INDICE(P.IX, P.HOJE) END, 0) VALOR_CAMBIO,
       COALESCE(NULLIF(KALDO_FIN.VALOR_INDICE(P.IX, P.HOJE), 0),
                KALDO_FIN.VALOR_INDICE(P.IX, CAST(CURRENT_DATE - 1 AS timestamp)), 0) COTACAO_HOJE
  FROM P, M)";
// The account of a title for its bank, with the bank's correspondent flag and
// the account's correspondent account.
constexpr const char* kContaTitulo = R"(SELECT /*PRG #4050*/ CC.NOME, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, AG.CODIGO_BANCO,
       B.BANCO_CORRESPONDENTE, B.NOME NOME_BANCO, CC.SEQ_CONTA_CORRESPONDENTE, CR.NUMERO_CONTA NUMERO_CONTA_CORRES,
       CR.CODIGO_BANCO BANCO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES, CC.CODIGO_EMPRESA
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQ_CONTA_CORRESPONDENTE
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND AG.CODIGO_BANCO = :CODIGO_BANCO)";
// Counts the accounts with one number inside one bank, so that DBEdit17Exit knows whether it has
// to ask. The EMPRESA_LOCAL markers enclose the whole company condition, and its parameter is
// bound only when the block is switched on; moving a marker or binding without the block would
// break the pair.
constexpr const char* kContasNumero = R"(SELECT /*PRG #4050*/ count(1) QTDE
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
 WHERE CC.NUMERO_CONTA = :NUMERO_CONTA AND AG.CODIGO_BANCO = :CODIGO_BANCO
/*EMPRESA_LOCAL(I)*/ AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA_LOCAL)) /*EMPRESA_LOCAL(F)*/)";
// "The first account with that number, whatever its bank": the first by key.
constexpr const char* kPrimeiraConta = R"(SELECT /*PRG #4050*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME FROM KALDO_FIN.CONTA_CORRENTE CC
 WHERE CC.NUMERO_CONTA = :NUMERO_CONTA ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE LIMIT 1)";
// The account key is the fifth column, and PesquisaConta asks the dialog for result field 5.
// Adding or moving a column here means changing that number too.
constexpr const char* kPesquisaConta = R"(SELECT /*PRG #4050*/ CC.NUMERO_CONTA "Conta", CC.NOME "Nome", B.NOME "Banco", AG.NOME "Agência",
       CC.SEQUENCIAL_CONTA_CORRENTE "ID"
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO
 WHERE AG.CODIGO_BANCO = :CODIGO_BANCO AND upper(CC.NOME) LIKE :WordSearch ESCAPE ''
/*EMPRESA_LOCAL(I)*/ AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA_LOCAL)) /*EMPRESA_LOCAL(F)*/
 ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE)";
// The field searches: the rows each search button offers.
constexpr const char* kPesquisaEmpenho = R"(SELECT /*PRG #4050*/ EM.DESCRICAO "Descrição", EM.CODIGO_EMPENHO "Código"
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO
 WHERE GE.TIPO IN ('R', 'I') AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND upper(EM.DESCRICAO) LIKE :WordSearch ESCAPE ''
/*PLANO_UNIFICADO(I)*/ AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL CC
     WHERE CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
       AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
            OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
       AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0) /*PLANO_UNIFICADO(F)*/
 ORDER BY EM.CODIGO_EMPENHO)";
// Serves both the client and the cedente search. The code is the second column, as the search
// table in the constructor states, and the inner join leaves out clients that have no row in
// V_ENTIDADE.
constexpr const char* kPesquisaCliente = R"(SELECT /*PRG #4050*/ C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CGC"
  FROM KALDO_FIN.CLIENTE C JOIN KALDO_VEN.V_ENTIDADE VE ON VE.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE upper(C.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '')";
constexpr const char* kPesquisaEmitente = R"(SELECT /*PRG #4050*/ C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código"
  FROM KALDO_FIN.CLIENTE C JOIN KALDO_VEN.V_ENTIDADE VE ON VE.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE upper(C.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '')";
// Without the VINCULADOS block the list holds all the active objects. b_objeto_custoClick switches
// the block on only when the account has more than one linked object, and binds
// CODIGO_CONTA_CONTABIL only then.
constexpr const char* kPesquisaObjetoCusto = R"(SELECT /*PRG #4050*/ O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM KALDO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1
/*VINCULADOS(I)*/ AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
     WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL) /*VINCULADOS(F)*/)";
// The AGENTE_CLIENTE block narrows the list to the representatives linked to the title's client.
// PesquisaCampo switches it on when FILTRA_AGENTE_TITULO_RECEBER is 1.
constexpr const char* kPesquisaRepresentante = R"(SELECT /*PRG #4050*/ R.RAZAO_SOCIAL "Razão Social", R.CODIGO_REPRESENTANTE "Código"
  FROM KALDO_FIN.REPRESENTANTE R JOIN KALDO_VEN.V_ENTIDADE VE ON VE.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE upper(R.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE ''
/*AGENTE_CLIENTE(I)*/ AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
     WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE) /*AGENTE_CLIENTE(F)*/)";
// Has no :WordSearch placeholder, and PesquisaCampo sees this in the text and turns the dialog's
// word search off. The same holds for kPesquisaEspecie.
constexpr const char* kPesquisaIndice = R"(SELECT /*PRG #4050*/ I.DESCRICAO "Descricao", I.CODIGO_INDICE "Código" FROM KALDO_FIN.INDICE I)";
constexpr const char* kPesquisaBanco = R"(SELECT /*PRG #4050*/ B.NOME "Nome", B.CODIGO_BANCO "Código" FROM KALDO_FIN.BANCO B
 WHERE upper(B.NOME) LIKE :WordSearch ESCAPE '')";
// Shared by the company and the local company searches. It offers only the companies for which
// PERMISSAO_EMPRESA returns 1 to the connected user's session.
constexpr const char* kPesquisaEmpresa = R"(SELECT /*PRG #4050*/ E.RAZAO_SOCIAL "Empresa", E.CODIGO_EMPRESA "Código" FROM KALDO_FIS.EMPRESA E
 WHERE upper(E.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '' AND KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1)";
constexpr const char* kPesquisaEspecie = R"(SELECT /*PRG #4050*/ ET.DESCRICAO "Descrição", ET.CODIGO_ESPECIE "Código"
  FROM KALDO_FIN.ESPECIE_TITULO ET ORDER BY ET.DESCRICAO)";
// Here the code is the first column, unlike the other field searches, so its entry in the
// constructor's table says column 1.
constexpr const char* kPesquisaEspecieCobranca = R"(SELECT /*PRG #4050*/ EC.ID_ESPECIE_COBRANCA "Código", EC.DESCRICAO "Descrição"
  FROM KALDO_FIN.ESPECIE_COBRANCA EC WHERE upper(EC.DESCRICAO) LIKE :WordSearch ESCAPE '')";
constexpr const char* kDadosConta = R"(SELECT /*PRG #4050*/ CC.NOME, AG.CODIGO_BANCO, B.NOME NOME_BANCO, AG.CODIGO_AGENCIA, AG.NOME NOME_AGENCIA
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE)";
// The account that the bank row itself points to. The inner join returns nothing for a bank with
// no such account. The parameter inside its EMPRESA_LOCAL block is CODIGO_EMPRESA, not
// CODIGO_EMPRESA_LOCAL as in the account searches, so the caller must bind that name.
constexpr const char* kContaPadrao = R"(SELECT /*PRG #4050*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA
  FROM KALDO_FIN.BANCO B JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
 WHERE B.CODIGO_BANCO = :CODIGO_BANCO
/*EMPRESA_LOCAL(I)*/ AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) /*EMPRESA_LOCAL(F)*/)";
// Counts the title's instructions that change one field, given by its CAMPO_MODIFICACAO letter. A
// count without grouping returns one row even when nothing matches, which is why InstrucaoAltera
// reads the first field without testing for an empty result.
constexpr const char* kInstrucaoCampo = R"(SELECT /*PRG #4050*/ count(1) QTDE FROM KALDO_FIN.INSTRUCAO_TITULO IT
  JOIN KALDO_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND IC.CAMPO_MODIFICACAO = :CAMPO)";
// Finds the account by the same rule as kContaContabil and brings what DBEdit3Exit has to refuse:
// accounts with children, inactive ones and those not meant for financial use. Only the first row
// is read, so the order decides when several companies match.
constexpr const char* kEmpenhoUnificado = R"(SELECT /*PRG #4050*/ KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS,
       EM.ATIVO, EM.TIPO_EMPENHO_FINANCEIRO
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)";
// The stored title with its bank and account names, for the row refresh.
constexpr const char* kTituloGravado = R"(SELECT /*PRG #4050*/ T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE,
       BC.NOME NOME_BANCO_CORRESPONDENTE, CR.NUMERO_CONTA NUMERO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO
  FROM KALDO_FIN.TITULO_RECEBER T
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)";

constexpr TColor kBranco = clWindow;
constexpr TColor kCinza = clBtnFace;

// The component `dono` owns the query, which lives as long as the form and can be closed and
// reopened. The text is read as UTF-8 because some statements carry accented column names.
TQuery* NovaConsulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// A query without an owner, for a single look-up inside a method: the unique_ptr closes and frees
// it at the end of the scope, also when Abort leaves the method by exception.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The box of 10 by 13 is only a starting size: AutoSize is set before the caption, so the label
// grows to fit its text.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, int left, int top) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), {left, top, 10, 13});
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

TDBEdit* Edit(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TDBDateEdit* Data(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* e = Make<TDBDateEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), b);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

TSpeedButton* Pesquisa(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    return s;
}

// An edit's editable state with its colour.
void Edita(TDBEdit* e, bool editavel, TColor travado = kCinza) {
    // Read-only still lets the field take the focus and its text be copied. The colour follows the
    // state, so a caller that sets ReadOnly alone would leave the edit looking open or locked when
    // it is not.
    e->SetReadOnly(!editavel);
    e->SetColor(editavel ? kBranco : travado);
}
// A disabled edit cannot take the focus, so neither its exit handler nor its F3 key runs for the
// user. This flag is independent of the read-only one set by Edita: an edit locked by one is not
// released by the other, and code that opens a field for certain has to set both.
void Liga(TDBEdit* e, bool ligado, TColor travado = kCinza) {
    e->SetEnabled(ligado);
    e->SetColor(ligado ? kBranco : travado);
}

// Null counts as 0, so a configuration column with no value reads as switched off, both in the
// tests for 1 and in the tests for not 0.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }
double Config(const char* coluna) { return ComoNumero(BuscaConfiguracao(QString::fromLatin1(coluna))); }

// Shows the message and then leaves by Abort, whose exception also ends the calling methods. A
// refusal inside an exit handler therefore stops a save that called that handler. No code after a
// call to it runs.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo = mtError) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

// The order of construction matters. The data source comes first because the bound controls take
// it as they are made, the queries and origin items follow, and the handlers are connected last,
// when all the controls they touch exist and filling the lists can no longer trigger them.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    SetClientWidth(780);
    SetClientHeight(640);

    b_parcela = Make<TSpeedButton>(this, ToolBar1, QStringLiteral("b_parcela"), {160, 0, 95, 25});
    b_parcela->SetCaption(QStringLiteral("G&erar Parcelas"));
    b_parcela->SetFlat(true);
    B_EnviarAprovacao = Make<TSpeedButton>(this, ToolBar1, QStringLiteral("B_EnviarAprovacao"), {260, 0, 110, 25});
    B_EnviarAprovacao->SetCaption(QStringLiteral("Enviar Aprovação"));
    B_EnviarAprovacao->SetFlat(true);
    // Their actions (instalments, approval, instructions) come with their screens.
    b_parcela->SetVisible(false);
    B_EnviarAprovacao->SetVisible(false);
    b_del_instrucao = Make<TSpeedButton>(this, QStringLiteral("b_del_instrucao"));

    // The editor has no title query of its own: it shares the one of the owning form. With an
    // owner of another type the data source has no data set, and FormShow needs one because it
    // reads the row at once.
    auto* browse = dynamic_cast<TF_Titulo_Receber_Novo*>(owner);
    DSQ_Titulo_Receber = Make<TDataSource>(this, QStringLiteral("DSQ_Titulo_Receber"));
    if (browse) DSQ_Titulo_Receber->SetDataSet(browse->Q_Titulo_Receber);
    TDataSource* ds = DSQ_Titulo_Receber;

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 780, 292});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    const int x1 = 8, e1 = 112, x2 = 400, e2 = 496;
    // Top of a row of fields, 25 pixels apart from 8: row 0 is at 8 and row 3 at 83. Labels are
    // placed 3 lower to line up with the text inside an edit 21 high.
    auto linha = [](int i) { return 8 + i * 25; };
    Rotulo(this, Panel1, "Label1", QStringLiteral("Chave"), x1, linha(0) + 3);
    DBTextChave = Texto(this, Panel1, "DBTextChave", ds, "CHAVE", {e1, linha(0) + 3, 90, 13});
    pnlSituacaoAprovacao = Make<TPanel>(this, Panel1, QStringLiteral("pnlSituacaoAprovacao"), {x2, linha(0), 370, 21});
    pnlSituacaoAprovacao->SetCaption(QString());
    DBTextSituacaoAprovacao = Texto(this, pnlSituacaoAprovacao, "DBTextSituacaoAprovacao", ds, "DESCRICAO_SITUACAO_APROVACAO",
                                    {8, 4, 350, 13});
    // Makes one field with its label and, if named, its search button and description, and hands
    // them back through the reference parameters. For column 0, row 1 and width 50 the edit is at
    // 112, 33, the button at 164 and the description at 192 with a width of 200. A null `botao` or
    // `desc` leaves the matching pointer as it was.
    auto campo = [&](int col, int row, const char* rot, const QString& texto, const char* edit, const char* fld, int largura,
                     const char* botao, const char* desc, const char* fdesc, TDBEdit*& e, TSpeedButton*& b, TDBText*& t) {
        const int xl = col == 0 ? x1 : x2, xe = col == 0 ? e1 : e2;
        Rotulo(this, Panel1, rot, texto, xl, linha(row) + 3);
        e = Edit(this, Panel1, edit, ds, fld, {xe, linha(row), largura, 21});
        if (botao) b = Pesquisa(this, Panel1, botao, {xe + largura + 2, linha(row), 23, 21});
        if (desc) t = Texto(this, Panel1, desc, ds, fdesc, {xe + largura + 30, linha(row) + 3, 250 - largura, 13});
    };
    // The lambda takes pointers by reference, so a field with no button or description still has
    // to pass variables. These two stay null, since nothing is created for them.
    TSpeedButton* semBotao = nullptr;
    TDBText* semTexto = nullptr;
    campo(0, 1, "Label2", QStringLiteral("Local"), "DBEdit11", "CODIGO_EMPRESA_LOCAL", 50, "b_Local", "DBTextLocal",
          "RAZAO_SOCIAL_EMPRESA_ORIGEM", DBEdit11, b_Local, DBTextLocal);
    campo(1, 1, "Label3", QStringLiteral("Empresa"), "DBEdit30", "CODIGO_EMPRESA", 50, "b_empresa", "DBTextEmpresa",
          "RAZAO_SOCIAL_EMPRESA", DBEdit30, b_empresa, DBTextEmpresa);
    campo(0, 2, "Label6", QStringLiteral("Espécie"), "DBEdit12", "CODIGO_ESPECIE", 50, "B_Especie", "DBTextEspecie",
          "DESCRICAO_ESPECIE_TITULO", DBEdit12, B_Especie, DBTextEspecie);
    campo(1, 2, "Label7", QStringLiteral("Número"), "DBEdit1", "NUMERO_TITULO", 130, nullptr, nullptr, nullptr, DBEdit1,
          semBotao, semTexto);
    campo(0, 3, "Label8", QStringLiteral("Cliente"), "DBEdit2", "CODIGO_CLIENTE", 60, "b_cliente", "DBTextCliente",
          "RAZAO_SOCIAL_CLIENTE", DBEdit2, b_cliente, DBTextCliente);
    Label32 = Make<TLabel>(this, Panel1, QStringLiteral("Label32"), {e2, linha(3) + 3, 150, 13});
    Label32->SetCaption(QString());
    campo(0, 4, "Label9", QStringLiteral("Emitente"), "DBEdit14", "CODIGO_CLIENTE_EMITENTE", 60, "b_emitente",
          "DBTextEmitente", "EMITENTE", DBEdit14, b_emitente, DBTextEmitente);
    campo(1, 4, "Label10", QStringLiteral("Cedente"), "edtCedente", "CODIGO_CEDENTE", 60, "btnCedente", "DBTextCedente",
          "RAZAO_SOCIAL_CEDENTE", edtCedente, btnCedente, DBTextCedente);
    campo(0, 5, "Label11", QStringLiteral("Agente"), "DBEdit16", "CODIGO_REPRESENTANTE", 60, "b_representante",
          "DBTextRepresentante", "RAZAO_SOCIAL_REPRESENTANTE", DBEdit16, b_representante, DBTextRepresentante);
    Label4 = Rotulo(this, Panel1, "Label4", QStringLiteral("Empenho"), x1, linha(6) + 3);
    DBEdit3 = Edit(this, Panel1, "DBEdit3", ds, "CODIGO_EMPENHO", {e1, linha(6), 60, 21});
    b_empenho = Pesquisa(this, Panel1, "b_empenho", {e1 + 62, linha(6), 23, 21});
    DBTextEmpenho = Texto(this, Panel1, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO", {e1 + 90, linha(6) + 3, 190, 13});
    LabelObjetoCusto = Rotulo(this, Panel1, "LabelObjetoCusto", QStringLiteral("Objeto Custo"), x2, linha(6) + 3);
    DBEdit15 = Edit(this, Panel1, "DBEdit15", ds, "CODIGO_OBJETO_CUSTO", {e2, linha(6), 60, 21});
    b_objeto_custo = Pesquisa(this, Panel1, "b_objeto_custo", {e2 + 62, linha(6), 23, 21});
    DBTextObjetoCusto = Texto(this, Panel1, "DBTextObjetoCusto", ds, "DESCRICAO_OBJETO_CUSTO", {e2 + 90, linha(6) + 3, 180, 13});
    // Hidden until DBEdit30Exit finds that the company's parameters have OBRIGATORIO_OBJETO_CUSTO
    // at 1.
    for (TControl* c : std::initializer_list<TControl*>{LabelObjetoCusto, DBEdit15, b_objeto_custo, DBTextObjetoCusto})
        c->SetVisible(false);
    campo(0, 7, "Label12", QStringLiteral("Espécie Cobrança"), "DBEdit8", "ID_ESPECIE_COBRANCA", 50, "b_Especie_Cobranca",
          "DBTextEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA", DBEdit8, b_Especie_Cobranca, DBTextEspecieCobranca);
    campo(0, 8, "Label13", QStringLiteral("Banco"), "DBEdit27", "CODIGO_BANCO", 50, "b_banco", "DBTextBanco", "NOME_BANCO",
          DBEdit27, b_banco, DBTextBanco);
    lbContaCorrente = Rotulo(this, Panel1, "lbContaCorrente", QStringLiteral("Conta Corrente"), x2, linha(8) + 3);
    DBEdit17 = Edit(this, Panel1, "DBEdit17", ds, "NUMERO_CONTA", {e2, linha(8), 80, 21});
    b_conta_corrente = Pesquisa(this, Panel1, "b_conta_corrente", {e2 + 82, linha(8), 23, 21});
    DBTextConta = Texto(this, Panel1, "DBTextConta", ds, "NOME_CONTA_CORRENTE", {e2 + 110, linha(8) + 3, 160, 13});
    Panel8 = Make<TPanel>(this, Panel1, QStringLiteral("Panel8"), {4, linha(9) - 2, 772, 52});
    Panel8->SetCaption(QString());
    Rotulo(this, Panel8, "Label14", QStringLiteral("Banco Correspondente"), 4, 7);
    DBEdit18 = Edit(this, Panel8, "DBEdit18", ds, "BANCO_CORRESPONDENTE", {140, 4, 50, 21});
    DBTextBancoCorrespondente = Texto(this, Panel8, "DBTextBancoCorrespondente", ds, "NOME_BANCO_CORRESPONDENTE",
                                      {196, 7, 240, 13});
    Rotulo(this, Panel8, "Label15", QStringLiteral("Conta Correspondente"), 4, 31);
    DBEdit19 = Edit(this, Panel8, "DBEdit19", ds, "NUMERO_CONTA_CORRES", {140, 28, 80, 21});
    DBTextContaCorrespondente = Texto(this, Panel8, "DBTextContaCorrespondente", ds, "NOME_CONTA_CORRES", {226, 31, 240, 13});
    // Nobody types the correspondent pair: ValidaContaCorrente fills it when it moves a title to
    // the correspondent account. FormShow shows the panel only when the title has such an account.
    for (TDBEdit* e : {DBEdit18, DBEdit19}) Edita(e, false);
    Panel8->SetVisible(false);

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    tsDocumento = Make<TTabSheet>(this, PageControl1, QStringLiteral("tsDocumento"));
    tsDocumento->SetPageControl(PageControl1);
    tsDocumento->SetCaption(QStringLiteral("Documento"));
    // Place holders that keep the tab order fixed while they are hidden. The name comes from the
    // number of sheets already in the vector plus 2, so starting from an empty vector the eleven
    // sheets are TabSheet2 to TabSheet12, with tsDocumento as the first page.
    for (const char* aba : {"Instruções", "Boleto", "Negociação", "Histórico Recebimento", "Conversão", "Serasa/PEFIN",
                            "Lucros e Perdas", "Observações", "Comentários", "Comissão", "Hist. Cancelamento Baixa"}) {
        auto* t = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheet%1").arg(AbasFuturas.size() + 2));
        t->SetPageControl(PageControl1);
        t->SetCaption(QString::fromUtf8(aba));
        t->SetTabVisible(false);
        AbasFuturas.push_back(t);
    }
    AdrockDBRadioGroup1 = Make<TDBRadioGroup>(this, tsDocumento, QStringLiteral("AdrockDBRadioGroup1"), {8, 4, 120, 178});
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Origem"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
    const int c1 = 140, c2 = 230, c3 = 330, c4 = 420, c5 = 540, c6 = 630;
    Label5 = Rotulo(this, tsDocumento, "Label5", QStringLiteral("Emissão"), c1, 8);
    AdrockDBDateTimeEdit1 = Data(this, tsDocumento, "AdrockDBDateTimeEdit1", ds, "DATA_EMISSAO", {c2, 4, 90, 21});
    Rotulo(this, tsDocumento, "Label16", QStringLiteral("Vencimento Original"), c1, 33);
    AdrockDBDateTimeEdit2 = Data(this, tsDocumento, "AdrockDBDateTimeEdit2", ds, "DATA_VENCIMENTO_ORIGINAL", {c2 + 20, 29, 90, 21});
    Rotulo(this, tsDocumento, "Label17", QStringLiteral("Vencimento"), c1, 58);
    AdrockDBDateTimeEdit3 = Data(this, tsDocumento, "AdrockDBDateTimeEdit3", ds, "DATA_VENCIMENTO", {c2, 54, 90, 21});
    Rotulo(this, tsDocumento, "Label18", QStringLiteral("Moeda"), c1, 83);
    DBEdit13 = Edit(this, tsDocumento, "DBEdit13", ds, "CODIGO_INDICE", {c2, 79, 40, 21});
    b_indice = Pesquisa(this, tsDocumento, "b_indice", {c2 + 42, 79, 23, 21});
    DBTextIndice = Texto(this, tsDocumento, "DBTextIndice", ds, "DESCRICAO_INDICE", {c2 + 70, 83, 110, 13});
    Label45 = Rotulo(this, tsDocumento, "Label45", QStringLiteral("Cotação Dia"), c1, 108);
    DBTextCotacaoDia = Texto(this, tsDocumento, "DBTextCotacaoDia", ds, "COTACAO_DIA", {c2, 108, 180, 13});
    LabelDocumento = Rotulo(this, tsDocumento, "LabelDocumento", QStringLiteral("Documento Origem"), c1, 133);
    Q_Documento = NovaConsulta(this, "Q_Documento", kDocumento);
    DSQ_Documento = Make<TDataSource>(this, QStringLiteral("DSQ_Documento"));
    DSQ_Documento->SetDataSet(Q_Documento);
    DBTextDocumento = Texto(this, tsDocumento, "DBTextDocumento", DSQ_Documento, "NUMERO_DOCUMENTO", {c2 + 20, 133, 100, 13});
    LabelDocumento->SetVisible(false);
    DBTextDocumento->SetVisible(false);

    Rotulo(this, tsDocumento, "Label19", QStringLiteral("Valor"), c4, 8);
    DBEdit4 = Edit(this, tsDocumento, "DBEdit4", ds, "VALOR", {c5 - 20, 4, 100, 21});
    DBTextMoeda1 = Texto(this, tsDocumento, "DBTextMoeda1", ds, "CIFRA_MOEDA_NACIONAL", {c5 + 84, 8, 30, 13});
    Rotulo(this, tsDocumento, "Label20", QStringLiteral("Multa"), c4, 33);
    DBEdit5 = Edit(this, tsDocumento, "DBEdit5", ds, "MULTA", {c5 - 20, 29, 100, 21});
    Rotulo(this, tsDocumento, "Label21", QStringLiteral("Mora Diária"), c4, 58);
    DBEdit6 = Edit(this, tsDocumento, "DBEdit6", ds, "MORA_DIARIA", {c5 - 20, 54, 100, 21});
    Rotulo(this, tsDocumento, "Label22", QStringLiteral("Desconto"), c4, 83);
    DBEdit7 = Edit(this, tsDocumento, "DBEdit7", ds, "DESCONTO", {c5 - 20, 79, 100, 21});
    Rotulo(this, tsDocumento, "Label23", QStringLiteral("%  até"), c5 + 84, 83);
    DBDateEdit4 = Data(this, tsDocumento, "DBDateEdit4", ds, "DATA_DESCONTO", {c6 + 40, 79, 90, 21});
    Rotulo(this, tsDocumento, "Label24", QStringLiteral("Despesas"), c4, 108);
    DBEdit9 = Edit(this, tsDocumento, "DBEdit9", ds, "DESPESAS", {c5 - 20, 104, 100, 21});
    DBTextMoeda2 = Texto(this, tsDocumento, "DBTextMoeda2", ds, "CIFRA_MOEDA_NACIONAL", {c5 + 84, 108, 30, 13});
    Rotulo(this, tsDocumento, "Label25", QStringLiteral("Nº Título Banco"), c4, 133);
    DBEdit10 = Edit(this, tsDocumento, "DBEdit10", ds, "NUMERO_TITULO_BANCO", {c5 - 20, 129, 100, 21});
    DBEdit10->SetEnabled(false);
    Rotulo(this, tsDocumento, "Label26", QStringLiteral("Nota Saída"), c1, 158);
    DBEdit21 = Edit(this, tsDocumento, "DBEdit21", ds, "NOTA_SAIDA", {c2, 154, 70, 21});
    Rotulo(this, tsDocumento, "Label27", QStringLiteral("Espécie"), c3 - 20, 158);
    DBEdit22 = Edit(this, tsDocumento, "DBEdit22", ds, "ESPECIE_NOTA", {c3 + 30, 154, 40, 21});
    Rotulo(this, tsDocumento, "Label28", QStringLiteral("Série"), c4, 158);
    DBEdit23 = Edit(this, tsDocumento, "DBEdit23", ds, "SERIE_NOTA", {c4 + 40, 154, 40, 21});
    for (TDBEdit* e : {DBEdit21, DBEdit22, DBEdit23}) Edita(e, false);
    Rotulo(this, tsDocumento, "Label29", QStringLiteral("Nº Título Banco Correspondente"), c1, 183);
    DBEdit24 = Edit(this, tsDocumento, "DBEdit24", ds, "NOSSO_NUMERO_BCOCORRESPONDENTE", {c3 + 20, 179, 100, 21});
    Edita(DBEdit24, false);
    pnlFechamentoCambio = Make<TPanel>(this, tsDocumento, QStringLiteral("pnlFechamentoCambio"), {c4 + 60, 176, 290, 27});
    pnlFechamentoCambio->SetCaption(QString());
    Rotulo(this, pnlFechamentoCambio, "Label30", QStringLiteral("Fechamento Câmbio"), 4, 7);
    cxDBDateEdit1 = Data(this, pnlFechamentoCambio, "cxDBDateEdit1", ds, "DATA_FECHAMENTO_CAMBIO", {110, 3, 85, 21});
    DBEdit20 = Edit(this, pnlFechamentoCambio, "DBEdit20", ds, "VALOR_FECHAMENTO_CAMBIO", {198, 3, 85, 21});
    pnlFechamentoCambio->SetVisible(false);   // a foreign currency's (value exit and show)
    Rotulo(this, tsDocumento, "Label31", QStringLiteral("Observação"), 8, 210);
    DBMemo1 = Make<TDBMemo>(this, tsDocumento, QStringLiteral("DBMemo1"), {8, 226, 760, 40});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    PageControl1->SetActivePage(tsDocumento);

    Q_Parametros = NovaConsulta(this, "Q_Parametros", kParametros);
    Q_Parametro = NovaConsulta(this, "Q_Parametro", kParametro);
    Q_ParametrosVenda = NovaConsulta(this, "Q_ParametrosVenda", kParametrosVenda);
    Q_ContaContabil = NovaConsulta(this, "Q_ContaContabil", kContaContabil);
    Q_Cotacao = NovaConsulta(this, "Q_Cotacao", kCotacao);
    // The numeric fields are looked up after each opening, once the query has its fields. The
    // format gives a thousands separator and two decimals, so 1234.5 appears as 1.234,50 under
    // Brazilian settings.
    Q_Cotacao->AfterOpen = [](TDataSet* q) {
        for (int i = 0; i < q->FieldCount(); ++i)
            if (auto* n = dynamic_cast<TNumericField*>(q->Fields()[i])) n->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    qryTituloReceberBoleto = NovaConsulta(this, "qryTituloReceberBoleto", kTituloReceberBoleto);
    // Binds the key each time the list is opened, so whoever reopens it need not know the
    // parameter. Without an open title the key is 0, which asks for a title that is not there
    // instead of failing on a missing row.
    qryTituloReceberBoleto->BeforeOpen = [this](TDataSet* q) {
        TDataSet* titulo = DSQ_Titulo_Receber->DataSet();
        TField* chave = titulo && titulo->Active() ? titulo->FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")) : nullptr;
        static_cast<TQuery*>(q)->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave ? chave->AsFloat() : 0);
    };

    // The origin items: value = the stored ORIGEM code.
    struct Origem {
        const char* texto;
        const char* valor;
    };
    // The positions are part of the rules: the handlers test ItemIndex 0 for D, 1 for P and 2 for
    // F, and FormShow lets the user choose only the first two. New origins must go after these. M
    // is optional and goes before O, so O is item 5 or 6 and should be recognised by its code, not
    // by its index.
    std::vector<Origem> origens = {{"Diversos", "D"}, {"Previsões", "P"}, {"Faturamento", "F"}, {"Contrato", "T"}, {"Adiantamento", "A"}};
    if (Config("UTILIZA_ACADEMICO") == 1) origens.push_back({"Mensalidades", "M"});
    origens.push_back({"Conversão", "O"});
    for (const Origem& o : origens) {
        AdrockDBRadioGroup1->Items()->Add(QString::fromUtf8(o.texto));
        AdrockDBRadioGroup1->Values()->Add(QString::fromLatin1(o.valor));
    }
    // While this is true FormShow leaves out the inherited show and the choice of the first
    // focused field, and still applies the rest of its steps.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;

    DBEdit11->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit);
    DBEdit30->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit);
    DBEdit12->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit);
    DBEdit2->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit);
    edtCedente->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit);
    DBEdit14->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit);
    DBEdit16->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit);
    DBEdit3->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit);
    DBEdit15->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit);
    DBEdit8->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit);
    DBEdit27->OnEnter = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter);
    DBEdit27->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit);
    DBEdit17->OnChange = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change);
    DBEdit17->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit);
    DBEdit4->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit);
    DBEdit13->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit);
    DBEdit7->OnEnter = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter);
    DBEdit7->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit);
    DBEdit20->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit);
    AdrockDBDateTimeEdit2->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit);
    AdrockDBRadioGroup1->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Click);
    b_conta_corrente->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick);
    b_objeto_custo->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick);
    // The field searches: the chosen code goes into the field and its exit handler runs.
    using Saida = void (TF_Titulo_Receber_Novo_Detalhe::*)(TObject*);
    // One row for each search: `coluna` is the position of the code in the SELECT, counted from 1,
    // `campo` the title column that receives it, and `saida` the exit handler to run afterwards.
    // The three must agree with the statement, since nothing checks them against each other.
    const struct {
        TSpeedButton* botao;
        TDBEdit* edit;
        const char* sql;
        int coluna;
        const char* campo;
        Saida saida;
    } buscas[] = {
        {b_cliente, DBEdit2, kPesquisaCliente, 2, "CODIGO_CLIENTE", &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit},
        {btnCedente, edtCedente, kPesquisaCliente, 2, "CODIGO_CEDENTE", &TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit},
        {b_emitente, DBEdit14, kPesquisaEmitente, 2, "CODIGO_CLIENTE_EMITENTE", &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit},
        {b_representante, DBEdit16, kPesquisaRepresentante, 2, "CODIGO_REPRESENTANTE",
         &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit},
        {b_empenho, DBEdit3, kPesquisaEmpenho, 2, "CODIGO_EMPENHO", &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit},
        {b_indice, DBEdit13, kPesquisaIndice, 2, "CODIGO_INDICE", &TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit},
        {b_banco, DBEdit27, kPesquisaBanco, 2, "CODIGO_BANCO", &TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit},
        {b_empresa, DBEdit30, kPesquisaEmpresa, 2, "CODIGO_EMPRESA", &TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit},
        {b_Local, DBEdit11, kPesquisaEmpresa, 2, "CODIGO_EMPRESA_LOCAL", &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit},
        {B_Especie, DBEdit12, kPesquisaEspecie, 2, "CODIGO_ESPECIE", &TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit},
        {b_Especie_Cobranca, DBEdit8, kPesquisaEspecieCobranca, 1, "ID_ESPECIE_COBRANCA",
         &TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit},
    };
    for (const auto& b : buscas) {
        // The row is captured by value because the table is a local array that is gone when the
        // constructor ends. Its text pointers refer to constants and remain valid.
        b.botao->OnClick = [this, b](TObject*) { PesquisaCampo(b.edit, b.sql, b.coluna, b.campo, b.saida); };
    }
    // The note fields share the account edit's handlers.
    for (TDBEdit* e : {DBEdit21, DBEdit22, DBEdit23}) {
        e->OnChange = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change);
        e->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit);
    }
    // F3 clicks an edit's search button while it is enabled.
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {
        {DBEdit11, b_Local}, {DBEdit30, b_empresa}, {DBEdit12, B_Especie}, {DBEdit2, b_cliente},
        {DBEdit14, b_emitente}, {edtCedente, btnCedente}, {DBEdit16, b_representante}, {DBEdit3, b_empenho},
        {DBEdit15, b_objeto_custo}, {DBEdit8, b_Especie_Cobranca}, {DBEdit27, b_banco}, {DBEdit17, b_conta_corrente},
        {DBEdit13, b_indice}, {DBEdit21, b_conta_corrente}, {DBEdit22, b_conta_corrente}, {DBEdit23, b_conta_corrente}};
    for (const auto& [e, b] : f3) {
        // Copied to a plain variable because a lambda cannot portably capture a structured binding
        // before C++20.
        TSpeedButton* botao = b;
        e->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
            // Enabled is tested when the key is pressed, not when the handler is made, so a lock
            // set later by a profile or rule also applies to F3.
            if (Key == VK_F3 && botao->Enabled()) botao->Click();
        };
    }
    // These replace the handlers of the inherited buttons. Each of the three methods calls the
    // base version itself where it wants the standard behaviour, so dropping such a call would
    // drop the save, the new record or the exit.
    B_Grava->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::B_NovoClick);
    B_Sair->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::B_SairClick);
    OnShow = Method(this, &TF_Titulo_Receber_Novo_Detalhe::FormShow);
    OnClose = Method(this, &TF_Titulo_Receber_Novo_Detalhe::FormClose);
    CriaAbaInstrucoes();
    CriaAbaBoleto();
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
    // Cleared only when it points to this very form, so destroying an older editor does not lose
    // the pointer to a newer one.
    if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Null when the owner is another kind of form, and callers test for that before using it. The
// owner is asked again on each call, so there is no stored pointer to keep in step.
TF_Titulo_Receber_Novo* TF_Titulo_Receber_Novo_Detalhe::Browse() const {
    return dynamic_cast<TF_Titulo_Receber_Novo*>(Owner());
}

// True while a return title is being entered. `titulo_devolucao` is a pointer to a flag, so both a
// null pointer and a false flag mean no. Once B_GravaClick applies the row it is no longer in
// insert state, and devolucao_aplicada_ keeps the answer true until FormClose has read it.
bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const {
    return titulo_devolucao && *titulo_devolucao && MainTable && (MainTable->State() == dsInsert || devolucao_aplicada_);
}

namespace {
// The shared title row. It is null when the data source has no data set, so handlers that may run
// that early test it before use.
TDataSet* Linha(TF_Titulo_Receber_Novo_Detalhe* d) { return d->DSQ_Titulo_Receber->DataSet(); }
// FieldByName raises an exception for a column the query does not have, so a misspelt name shows
// at once. Code that accepts a missing column uses FindField instead.
TField* F(TDataSet* t, const char* c) { return t->FieldByName(QString::fromLatin1(c)); }
// A null column reads as 0, so null and zero look the same here. Where the difference matters the
// callers test IsNull separately.
double N(TDataSet* t, const char* c) { return F(t, c)->AsFloat(); }
QString S(TDataSet* t, const char* c) { return F(t, c)->AsString(); }
bool Editando(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }
// Only a browsing row is put into edit. A row being inserted or edited goes on as it is, so this
// can be called before a write without knowing the state.
void Edicao(TDataSet* t) {
    if (t->State() == dsBrowse) t->Edit();
}
} // namespace

// ===================================================================== show

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject* Sender) {
    TF_Titulo_Receber_Novo* browse = Browse();
    TDataSet* t = Linha(this);
    // The same form can be shown for one title after another, so the mark of a finished return
    // entry must not carry over to the next one.
    devolucao_aplicada_ = false;
    // 1.
    PesquisarConta = false;
    // mora and multa hold the rates that DBEdit8Exit reads from the collection kind and
    // DBEdit4Exit applies. They are cleared so that the rates of the previous title are not
    // applied to this one.
    mora = 0;
    multa = 0;
    // Read before the steps below because verifica_conta_contabil, DBEdit3Exit and the searches
    // branch on these two members, not on the configuration itself.
    plano_contas_unificado = static_cast<int>(Config("PLANO_CONTAS_UNIFICADO"));
    nUtilizaEmpresaLocal = static_cast<int>(Config("UTILIZA_EMPRESA_LOCAL"));
    Label4->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 2.
    Q_Documento->Close();
    // The parameter is changed while the query is closed and takes effect with the new opening. An
    // open query would go on showing the document of the previous title.
    Q_Documento->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(N(t, "CHAVE"));
    Q_Documento->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    Q_Parametros->Open();
    const bool semEspecieCobranca = !Q_Parametros->IsEmpty() && N(Q_Parametros, "CODIGO_ESPECIE_COBRANCA") == 0;
    Label5->SetCaption(semEspecieCobranca ? QStringLiteral("Movimento") : QStringLiteral("Emissão"));
    // 3.
    FirstTabField = DBEdit11;
    // Skipped when the window serves the boleto printing. FirstTabField is set just before because
    // the inherited show can use it.
    if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
    // Set outside the test above, because ModoDevolucao and B_GravaClick need the table also when
    // the inherited show was skipped.
    if (browse) MainTable = browse->Q_Titulo_Receber;
    // 4.
    if (t->State() != dsInsert && plano_contas_unificado == 1) verifica_conta_contabil(N(t, "CODIGO_EMPENHO"));
    // 5.
    Panel8->SetVisible(!F(t, "SEQ_CONTA_CORRESPONDENTE")->IsNull());
    // 6. The information tabs and the instructions (hook).
    if (AbreListasInformacao) AbreListasInformacao();
    // 7.
    {
        // Label32 is a plain label, not bound to the row, so nothing refreshes it by itself. It is
        // filled here and in DBEdit2Exit, and emptied by B_NovoClick.
        const Variant cgc = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                            QStringLiteral("CODIGO_CLIENTE"), F(t, "CODIGO_CLIENTE")->Value());
        Label32->SetCaption(VarToStr(cgc));
    }
    PageControl1->SetActivePage(tsDocumento);
    // 8.
    if (!F(t, "CODIGO_EMPENHO")->IsNull()) DBEdit3Exit(nullptr);
    // Enter before Exit is deliberate in its effect: Enter stores the current bank as the old one,
    // so Exit sees old and new equal, renews only the bank name and leaves the account alone. With
    // bank 33, both are 33. Calling Exit alone would compare with the bank of the previous title
    // and could replace this title's account by the bank's default.
    DBEdit27Enter(nullptr);
    DBEdit27Exit(nullptr);
    DBEdit30Exit(nullptr);
    // 9. The profit-and-loss tab is among the tabs still to come.
    // 10.
    RegraDesconto();
    // The general profile comes first and the steps below refine it. If it ran after them it would
    // undo their work, for instance by opening the currency or the client again.
    AplicaPerfil();
    // 11.
    if (S(t, "ORIGEM") == QLatin1String("D") && !F(t, "ID_ESPECIE_COBRANCA")->IsNull()) {
        const QString tipo = VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                      QStringLiteral("ID_ESPECIE_COBRANCA"), F(t, "ID_ESPECIE_COBRANCA")->Value()));
        // For origin D a collection kind of TIPO CO dictates the bank, so the user may not change
        // it. A title that already has a correspondent bank is exempt and keeps its bank field
        // open.
        const bool trava = tipo == QLatin1String("CO") && F(t, "BANCO_CORRESPONDENTE")->IsNull();
        Liga(DBEdit27, !trava);
        b_banco->SetEnabled(!trava);
    }
    // 12.
    gerou_parcela = 0;
    // FormClose reads both of these flags to decide whether the list behind the editor has to be
    // searched again, so they must start at 0 for each title shown.
    gerou_abatimento_integral = 0;
    // 13.
    if (browse && browse->CALCULO_FATURAMENTO == QLatin1String("METODO_C")) {
        // With METODO_C the title number is opened when the stored row has a
        // NUMERO_RECNO_DATAFLEX, or has a DATA_INTEGRACAO and origin F. This step only ever opens
        // the field: an empty result or a failed test leaves the decision of AplicaPerfil
        // standing.
        auto q = Consulta("SELECT /*PRG #4050*/ T.NUMERO_RECNO_DATAFLEX, T.DATA_INTEGRACAO, T.ORIGEM FROM KALDO_FIN.TITULO_RECEBER T"
                          " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
        q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(N(t, "CHAVE"));
        q->Open();
        if (!q->IsEmpty() && (!q->Fields()[0]->AsString().isEmpty() ||
                              (!q->Fields()[1]->AsString().isEmpty() && q->Fields()[2]->AsString() == QLatin1String("F"))))
            Edita(DBEdit1, true);
    }
    // 14.
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        // For origin D, the first item, the emitente can be filled in only where the configuration
        // uses it. AdrockDBRadioGroup1Click applies the same rule when the origin changes on the
        // screen.
        const bool emitente = Config("UTILIZA_EMITENTE_TITULO") != 0;
        Liga(DBEdit14, emitente);
        b_emitente->SetEnabled(emitente);
    }
    // 15.
    const bool contas = Config("CONTA_CORRENTE_TITULO_RECEBER") == 1;
    for (TControl* c : std::initializer_list<TControl*>{DBEdit17, b_conta_corrente, DBTextConta, lbContaCorrente}) c->SetVisible(contas);
    // 16.
    const Variant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // A title without a currency is not treated as foreign here, so the day's quote and the
    // exchange closing panel stay hidden for it.
    const bool estrangeira = !F(t, "CODIGO_INDICE")->IsNull() && N(t, "CODIGO_INDICE") != ComoNumero(nacional);
    Label45->SetVisible(estrangeira);
    DBTextCotacaoDia->SetVisible(estrangeira);
    // 17. With settlement rows (their tab comes later) the currency is locked.
    if (b_indice->Enabled()) {
        // With no hook set there is nothing to ask and the title counts as not received. The step
        // runs only when the profile left the currency button enabled, so it can lock the currency
        // but does not open one that the profile closed.
        const bool recebido = PossuiRecebimentos && PossuiRecebimentos();
        Liga(DBEdit13, !recebido);
        b_indice->SetEnabled(!recebido);
    }
    // 18.
    pnlFechamentoCambio->SetVisible(estrangeira);
    if (AjustaResumoMoedas) AjustaResumoMoedas();
    DBEdit30Exit(nullptr);
    // 19.
    if (t->State() == dsEdit) {
        // The expression count(1) is passed in the place of a column, so the look-up returns the
        // number of rows for this title. One or more means the title belongs to an advance, and
        // its client may no longer be changed.
        const Variant adiantamento = BuscaValorCampo(QStringLiteral("KALDO_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("count(1)"),
                                                     QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), F(t, "CHAVE")->Value());
        if (ComoNumero(adiantamento) > 0) {
            Edita(DBEdit2, false);
            b_cliente->SetEnabled(false);
        }
    }
    // 20.
    old_banco = N(t, "CODIGO_BANCO");
    old_conta = N(t, "SEQUENCIAL_CONTA_CORRENTE");
    // 21.
    const int itens = AdrockDBRadioGroup1->Items()->Count();
    // The user can pick an origin only for a new title, and then only D or P. With seven items,
    // buttons 0 and 1 are enabled and 2 to 6 are disabled. A new title that arrives with origin F
    // has all of them disabled, which fixes its origin.
    const bool novo = S(t, "ORIGEM") != QLatin1String("F") && t->State() == dsInsert;
    for (int i = 0; i < itens; ++i) AdrockDBRadioGroup1->Buttons(i)->SetEnabled(novo && i <= 1);
    // 22.
    RegraEmpresaLocal();
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16,
                                                                   DBEdit3, DBEdit15, DBEdit8, DBEdit27, DBEdit17, DBEdit18, DBEdit19,
                                                                   DBEdit21, DBEdit22, DBEdit23, DBEdit13, DBEdit4, DBEdit5, DBEdit6}) {
            auto* e = dynamic_cast<TDBEdit*>(c);
            // A disabled or hidden control fails CanFocus, but a read-only one passes, hence the
            // second test. The loop runs after the lock rules so that the cursor lands in a field
            // that really accepts typing.
            if (c->CanFocus() && !(e && e->ReadOnly())) {
                SetActiveControl(c);
                break;
            }
        }
    }
    // 23.
    if (ReabreBoletos) ReabreBoletos();
    const bool outraMoeda = N(t, "CODIGO_INDICE") != ComoNumero(nacional);
    DBTextMoeda1->SetVisible(outraMoeda);
    DBTextMoeda2->SetVisible(outraMoeda);
    Q_ParametrosVenda->Close();
    Q_ParametrosVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    Q_ParametrosVenda->Open();
    // 24.
    if (N(t, "SEQUENCIAL_ROMANEIO") != 0) {
        // A title tied to a ROMANEIO keeps its origin, client and both companies. This comes after
        // RegraEmpresaLocal, which may have just enabled the local company edit.
        AdrockDBRadioGroup1->SetEnabled(false);
        Liga(DBEdit2, false);
        b_cliente->SetEnabled(false);
        DBEdit11->SetEnabled(false);
        b_Local->SetEnabled(false);
        DBEdit30->SetEnabled(false);
        b_empresa->SetEnabled(false);
    }
    // 25.
    const bool emissao = browse && browse->habilitarDataEmissao(t);
    // The list form decides about the issue date, and its answer replaces what the profile set.
    // Enabled and read-only are both set because either one alone could still block the field.
    // Without that form the date stays locked.
    AdrockDBDateTimeEdit1->SetEnabled(emissao);
    Edita(AdrockDBDateTimeEdit1, emissao);
    // 26.
    if (ControlesAprovacao) ControlesAprovacao();
    // 27.
    if (N(t, "MANUAL") == 1 && S(t, "ORIGEM") == QLatin1String("D") && S(t, "SITUACAO_APROVACAO") != QLatin1String("P")) {
        // A manual title of origin D that has left approval situation P is locked last, after the
        // steps that open fields, so that none of them can reopen it. The return means
        // RegraCartaoBoleto does not run on top of this lock.
        PerfilBloqueado();
        return;
    }
    RegraCartaoBoleto();
    // 28.
    if (RecolhePainelComissao) RecolhePainelComissao();
}

// ===================================================================== profiles

void TF_Titulo_Receber_Novo_Detalhe::PerfilAberto() {
    // The profile of a title being inserted. The form may come from a locked title, so enabled,
    // read-only and colour are all set again for the listed fields instead of relying on their
    // earlier state.
    for (TSpeedButton* b : {b_banco, b_Especie_Cobranca, b_empresa, B_Especie, b_representante, b_cliente, b_empenho, b_indice,
                            b_objeto_custo})
        b->SetEnabled(true);
    // The date edits are cast to their base class because the elements of a braced list must all
    // have one type. The discount date is not listed: RegraDesconto alone decides about it.
    for (TDBEdit* e : {DBEdit8, DBEdit27, DBEdit5, DBEdit6, DBEdit7, DBEdit9, DBEdit30, DBEdit12, DBEdit1, DBEdit16, DBEdit3,
                       DBEdit15, DBEdit4, DBEdit13, static_cast<TDBEdit*>(AdrockDBDateTimeEdit1),
                       static_cast<TDBEdit*>(AdrockDBDateTimeEdit2), static_cast<TDBEdit*>(AdrockDBDateTimeEdit3), DBEdit2}) {
        e->SetEnabled(true);
        Edita(e, true);
    }
}

namespace {
// Where data replication is on, the title's company cannot be changed. The profiles for existing
// titles call this after their own locks, so the company follows the configuration and not the
// profile.
void RegraEmpresa(TF_Titulo_Receber_Novo_Detalhe* d) {
    const bool replica = VarToStr(BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == QLatin1String("1");
    Edita(d->DBEdit30, !replica);
    d->b_empresa->SetEnabled(!replica);
}
} // namespace

// The strict profile: used for origins F and M, and by FormShow for manual titles past approval.
// The bank stays writable, since it can still change on such titles. It reads Q_Parametros, which
// FormShow must have opened for the title's company beforehand.
void TF_Titulo_Receber_Novo_Detalhe::PerfilBloqueado() {
    TDataSet* t = Linha(this);
    for (TDBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15}) Edita(e, false);
    Edita(DBEdit27, true);
    Liga(DBEdit13, false);
    for (TDBEdit* e : {static_cast<TDBEdit*>(AdrockDBDateTimeEdit1), static_cast<TDBEdit*>(AdrockDBDateTimeEdit2),
                       static_cast<TDBEdit*>(AdrockDBDateTimeEdit3)})
        Edita(e, false);
    for (TSpeedButton* b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo}) b->SetEnabled(false);
    RegraEmpresa(this);
    // The value can be changed only while the outgoing invoice form exists, that is, while its
    // global pointer is not null.
    Edita(DBEdit4, F_Faturamento_Nota_Saida != nullptr);
    // Companies whose parameters give 0 as collection kind also lose the daily mora and the kind
    // itself. The exception inside needs all three conditions: origin F, a DATA_INTEGRACAO and a
    // NUMERO_RECNO_DATAFLEX. It then opens again the client and the representative that were
    // locked at the top, so it has to stay after those lines.
    if (!Q_Parametros->IsEmpty() && N(Q_Parametros, "CODIGO_ESPECIE_COBRANCA") == 0) {
        Edita(DBEdit6, false);
        Edita(DBEdit8, false);
        if (S(t, "ORIGEM") == QLatin1String("F") && !S(t, "DATA_INTEGRACAO").isEmpty() && !S(t, "NUMERO_RECNO_DATAFLEX").isEmpty()) {
            for (TDBEdit* e : {DBEdit2, DBEdit16, DBEdit8, DBEdit6}) Edita(e, true);
            for (TSpeedButton* b : {b_cliente, b_representante, b_Especie_Cobranca}) b->SetEnabled(true);
        }
    }
}

// The first matching case wins: a new title is open, origins F and M are locked, then a forecast
// or a user with the right gets a partly open form, and the remaining titles are read-only. The
// row state is tested first, so even a new title of origin F starts open here.
void TF_Titulo_Receber_Novo_Detalhe::AplicaPerfil() {
    TDataSet* t = Linha(this);
    const QString origem = S(t, "ORIGEM");
    if (t->State() == dsInsert) {
        PerfilAberto();
        return;
    }
    if (origem == QLatin1String("F") || origem == QLatin1String("M")) {
        PerfilBloqueado();
        return;
    }
    const bool previsao = origem == QLatin1String("P");
    // For origin P the test stops at once: `direito` is false and the employee record is not
    // consulted, because forecasts are open to everybody apart from the client.
    const bool direito = !previsao && VarToStr(BuscaValorCampo(QStringLiteral("KALDO_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                                                 QStringLiteral("USERNAME"), UsuarioAtual())) == QLatin1String("1");
    if (previsao || direito) {
        for (TDBEdit* e : {DBEdit12, DBEdit1, DBEdit16, DBEdit3, DBEdit15, DBEdit13, DBEdit4, DBEdit6, DBEdit8,
                           static_cast<TDBEdit*>(AdrockDBDateTimeEdit1), static_cast<TDBEdit*>(AdrockDBDateTimeEdit2),
                           static_cast<TDBEdit*>(AdrockDBDateTimeEdit3)}) {
            e->SetEnabled(true);
            Edita(e, true);
        }
        // The client depends on the right alone. A forecast therefore opens with its other listed
        // fields writable but the client locked, while a user with ALTERAR_TITULO at 1 can change
        // the client on the remaining origins.
        Edita(DBEdit2, direito);
        for (TSpeedButton* b : {B_Especie, b_Especie_Cobranca, b_representante, b_empenho, b_indice, b_objeto_custo}) b->SetEnabled(true);
        b_cliente->SetEnabled(direito);
        RegraEmpresa(this);
        return;
    }
    // These are made read-only, not disabled, so their text can still be selected and copied. The
    // bank is not in the list and keeps the state it had.
    for (TDBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15, DBEdit13, DBEdit4, DBEdit6, DBEdit8,
                       static_cast<TDBEdit*>(AdrockDBDateTimeEdit1), static_cast<TDBEdit*>(AdrockDBDateTimeEdit2),
                       static_cast<TDBEdit*>(AdrockDBDateTimeEdit3)})
        Edita(e, false);
    for (TSpeedButton* b : {b_Especie_Cobranca, b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo}) b->SetEnabled(false);
    RegraEmpresa(this);
}

namespace {
// True when at least one instruction of the title changes the given field. Such a field must then
// be changed by another instruction and not typed over, which is what the two rules below enforce.
bool InstrucaoAltera(TDataSet* t, const char* campo) {
    auto q = Consulta(kInstrucaoCampo);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(N(t, "CHAVE"));
    q->ParamByName(QStringLiteral("CAMPO")).SetAsString(QString::fromLatin1(campo));
    q->Open();
    return q->Fields()[0]->AsFloat() > 0;
}
} // namespace

// Runs on show, on leaving the discount and after saving. An instruction with letter T locks both
// the discount and its date; without one the discount is open, and the date is writable only while
// there is a discount.
void TF_Titulo_Receber_Novo_Detalhe::RegraDesconto() {
    TDataSet* t = Linha(this);
    const bool livre = !InstrucaoAltera(t, "T");
    Liga(DBEdit7, livre, clMenu);
    Liga(DBDateEdit4, livre, clMenu);
    const bool semDesconto = F(t, "DESCONTO")->IsNull() || N(t, "DESCONTO") == 0;
    if (livre && semDesconto) {
        // A limit date without a discount has no meaning, so it is removed. With a discount of 5
        // the date stays as typed; with 0 or null it is cleared and locked. The clearing needs a
        // row in edit or insert, so merely looking at a title in browse does not change it.
        if (Editando(t) && !F(t, "DATA_DESCONTO")->IsNull()) F(t, "DATA_DESCONTO")->Clear();
        Edita(DBDateEdit4, false, clMenu);
    } else if (!livre) {
        Edita(DBDateEdit4, false, clMenu);
    }
}

// An instruction with letter L fixes the title's local company. Button and edit go together, so
// that F3 cannot get round a locked edit.
void TF_Titulo_Receber_Novo_Detalhe::RegraEmpresaLocal() {
    const bool livre = !InstrucaoAltera(Linha(this), "L");
    Liga(DBEdit11, livre, clMenu);
    b_Local->SetEnabled(livre);
}

// ===================================================================== rules of the fields

// Reopens the quote from the row and the receipt summary (0 while the summary is closed).
void TF_Titulo_Receber_Novo_Detalhe::AbreCotacao() {
    TDataSet* t = Linha(this);
    // The summary query may not exist yet, may be closed or may be empty. In those cases its two
    // amounts go in as 0, so the quote can be opened at any moment.
    const bool resumo = Q_Resumo && Q_Resumo->Active() && !Q_Resumo->IsEmpty();
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName(QStringLiteral("CHAVE")).SetValue(F(t, "CHAVE")->Value());
    Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(F(t, "CODIGO_INDICE")->Value());
    // The server's date without its time is used for the index of the day, so the clock of the
    // workstation does not affect the conversion.
    Q_Cotacao->ParamByName(QStringLiteral("DATA")).SetAsDateTime(DateOf(DataHoraServidor()));
    // Despite its name, the HOJE parameter carries the title's issue date. VALOR_CAMBIO and
    // COTACAO_HOJE are therefore looked up for that day, and when the index for it is 0 or null
    // COTACAO_HOJE falls back to the one of yesterday, then to 0.
    Q_Cotacao->ParamByName(QStringLiteral("HOJE")).SetValue(F(t, "DATA_EMISSAO")->Value());
    Q_Cotacao->ParamByName(QStringLiteral("ORIGEM")).SetValue(F(t, "ORIGEM")->Value());
    Q_Cotacao->ParamByName(QStringLiteral("VALOR")).SetValue(F(t, "VALOR")->Value());
    Q_Cotacao->ParamByName(QStringLiteral("COTACAO_HOJE")).SetValue(F(t, "COTACAO_HOJE")->Value());
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_TOTAL")).SetValue(F(t, "VALOR_TOTAL_CONVERTIDO")->Value());
    // These come back multiplied by the row's COTACAO_HOJE and rounded to two decimals: 100 at a
    // quote of 5.2 gives 520.00. A null quote counts as 0 inside the statement and gives 0.
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_LIQUIDO_E1")).SetAsFloat(resumo ? F(Q_Resumo, "VALOR_LIQUIDO_E1")->AsFloat() : 0);
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_LIQUIDO_E2")).SetAsFloat(resumo ? F(Q_Resumo, "VALOR_LIQUIDO_E2")->AsFloat() : 0);
    Q_Cotacao->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(TObject*) {
    TDataSet* t = Linha(this);
    const Variant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // The converted amounts are worked out only while the title is new. For an existing title,
    // leaving the value field does not touch them.
    if (t->State() == dsInsert) {
        AbreCotacao();
        const double r = Q_Cotacao->FieldByName(QStringLiteral("VALOR_INDICE_DIA"))->AsFloat();
        const double valor = N(t, "VALOR");
        // Kept as the original reads it: the test is against index 1, not the national currency.
        if (N(t, "CODIGO_INDICE") != 1) {
            // The foreign amount and the converted amount are kept side by side. A value of 1000
            // with the index at 5.2 gives 5200 in VALOR_ABERTO and leaves 1000 in
            // VALOR_TOTAL_CONVERTIDO. If the index of the day has no value, the query returns 0
            // and the converted amounts become 0.
            F(t, "VALOR_ABERTO")->SetAsFloat(valor * r);
            F(t, "VALOR_TOTAL_CONVERTIDO")->SetAsFloat(valor);
        }
        F(t, "VALOR_CONVERTIDO")->SetAsFloat(valor * r);
        F(t, "VALOR_ATUALIZADO")->SetAsFloat(valor * r);
        F(t, "VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
        F(t, "COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->Value());
    }
    const bool estrangeira = N(t, "CODIGO_INDICE") != ComoNumero(nacional);
    pnlFechamentoCambio->SetVisible(estrangeira);
    // The rate and foreign-currency panels of the summary, with the index's symbol.
    pnlResumoCotacao->SetVisible(estrangeira);
    pnlResumoEstrangeiro->SetVisible(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira->SetCaption(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("CIFRA"),
                                                       QStringLiteral("CODIGO_INDICE"), F(t, "CODIGO_INDICE")->Value())
                                           .toString());
    // Only origin D takes its mora and multa from the collection kind, and the row must accept
    // writes. Both amounts are worked out again whenever the value is left, so their edits are
    // disabled while a rate is loaded: a typed amount would be overwritten.
    if (AdrockDBRadioGroup1->ItemIndex() == 0 && Editando(t)) {
        const double valor = N(t, "VALOR");
        if (mora != 0) {
            const QString metodo = VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_MORA"))).toUpper();
            // Under METODO_C the rate is itself the amount per day, otherwise it is a percentage
            // of the value. With a value of 1000 and a rate of 0.2 the field gets 0.2 in the first
            // case and 2 in the second.
            F(t, "MORA_DIARIA")->SetAsFloat(metodo == QLatin1String("METODO_C") ? mora : valor * mora / 100);
            Liga(DBEdit6, false);
        } else {
            Liga(DBEdit6, true);
        }
        // CALCULO_MULTA reads in the opposite sense of CALCULO_MORA.
        if (multa != 0) {
            const QString metodo = VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_MULTA"))).toUpper();
            // With a value of 1000 and a multa of 2 the field gets 20 under METODO_C, as a
            // percentage, and 2 otherwise, as a fixed amount.
            F(t, "MULTA")->SetAsFloat(metodo == QLatin1String("METODO_C") ? valor * multa / 100 : multa);
            Liga(DBEdit5, false);
        } else {
            Liga(DBEdit5, true);
        }
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(TObject*) {
    TDataSet* t = Linha(this);
    const Variant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // A null currency reads as 0 and so differs from the national one. That is why the quote below
    // also asks that CODIGO_INDICE is not null.
    const bool outra = N(t, "CODIGO_INDICE") != ComoNumero(nacional);
    DBTextMoeda1->SetVisible(outra);
    DBTextMoeda2->SetVisible(outra);
    if (Editando(t)) {
        F(t, "DESCRICAO_INDICE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("CODIGO_INDICE"), F(t, "CODIGO_INDICE")->Value()));
        if (!F(t, "CODIGO_INDICE")->IsNull() && outra) {
            // "FM9999D00000" with the Brazilian decimal comma, whatever the server's locale.
            auto q = Consulta("SELECT /*PRG #4050*/ concat(to_char(LOCALTIMESTAMP(0), 'dd/mm/yyyy'), ' - R$ ',"
                              " translate(to_char(KALDO_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS numeric), LOCALTIMESTAMP(0)),"
                              " 'FM9999.00000'), '.', ',')) COTACAO");
            q->ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(F(t, "CODIGO_INDICE")->Value());
            q->Open();
            // COTACAO_DIA is a text for display, made of the server's day and the index with five
            // decimals: an index of 5.2 ends in R$ 5,20000. It has to be written again whenever
            // the currency changes, since it is stored in the row and not calculated by the
            // control.
            F(t, "COTACAO_DIA")->SetValue(q->Fields()[0]->Value());
            Label45->SetVisible(true);
            DBTextCotacaoDia->SetVisible(true);
        } else {
            Label45->SetVisible(false);
            DBTextCotacaoDia->SetVisible(false);
        }
    }
    // The other amounts take over the display format of VALOR, so one change of format reaches
    // them all. Nothing is copied if VALOR is not a numeric field, and columns missing from the
    // query are skipped by FindField.
    auto* valor = dynamic_cast<TNumericField*>(F(t, "VALOR"));
    if (!valor) return;
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (auto* f = dynamic_cast<TNumericField*>(t->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(valor->DisplayFormat());
    // And the received value of the settlement list.
    if (Q_Baixa->Active())
        if (auto* f = dynamic_cast<TNumericField*>(Q_Baixa->FindField(QStringLiteral("VALOR_RECEBIDO"))))
            f->SetDisplayFormat(valor->DisplayFormat());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t)) return;
    F(t, "DESCRICAO_ESPECIE_COBRANCA")->SetValue(
        F(t, "ID_ESPECIE_COBRANCA")->IsNull()
            ? Variant(QStringLiteral("< Todos >"))
            : BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("ID_ESPECIE_COBRANCA"), F(t, "ID_ESPECIE_COBRANCA")->Value()));
    // Only for origin D does the collection kind decide bank, mora and multa. For the others the
    // fields are opened and their contents left as they are.
    if (AdrockDBRadioGroup1->ItemIndex() != 0) {
        for (TDBEdit* e : {DBEdit27, DBEdit6, DBEdit5}) Liga(e, true);
        b_banco->SetEnabled(true);
    } else {
        auto q = Consulta("SELECT /*PRG #4050*/ E.TIPO, E.CODIGO_BANCO, E.PERCENTUAL_MORA_DIARIA, E.MULTA"
                          " FROM KALDO_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = :ID");
        q->ParamByName(QStringLiteral("ID")).SetValue(F(t, "ID_ESPECIE_COBRANCA")->Value());
        q->Open();
        // The account belongs to the bank that is about to change, so it is removed first. It has
        // to happen before DBEdit27Exit, which may fill in the default account of the new bank.
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) F(t, c)->Clear();
        if (q->IsEmpty() || S(q.get(), "TIPO") != QLatin1String("CO")) {
            for (TDBEdit* e : {DBEdit27, DBEdit6, DBEdit5}) Liga(e, true);
            b_banco->SetEnabled(true);
        } else {
            F(t, "CODIGO_BANCO")->SetValue(F(q.get(), "CODIGO_BANCO")->Value());
            // Exit runs first here, unlike in FormShow: it has to see the kind's bank as a change
            // from the remembered one in order to bring the default account. Going from bank 1 to
            // 33, Exit compares 33 with 1 and loads the account, then Enter stores 33, so that a
            // later exit with the same bank leaves the account alone.
            DBEdit27Exit(nullptr);
            DBEdit27Enter(nullptr);
            Liga(DBEdit27, false);
            b_banco->SetEnabled(false);
            // Only remembered at this point: the amounts are put into the title by DBEdit4Exit
            // when the value field is next left. A null rate reads as 0, which there means that
            // the user types the amount.
            mora = N(q.get(), "PERCENTUAL_MORA_DIARIA");
            multa = N(q.get(), "MULTA");
        }
    }
    if (PageControl1Change) PageControl1Change();
}

// RegraDesconto keeps the date read-only while there is no discount. It is opened as soon as the
// discount is entered, so the user can go on to the date after typing; if no discount was typed,
// DBEdit7Exit locks it again.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(TObject*) { Edita(DBDateEdit4, true); }

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(TObject*) {
    TDataSet* t = Linha(this);
    // An emptied discount is stored as 0. RegraDesconto treats null and 0 alike, so this matters
    // for what is saved and not for the lock.
    if (Editando(t) && F(t, "DESCONTO")->IsNull()) F(t, "DESCONTO")->SetAsFloat(0);
    RegraDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit(TObject*) {
    TDataSet* t = Linha(this);
    // The due date follows the original one only for a new title or once instalments were
    // generated from it. On other titles the due date may have been postponed, and copying would
    // lose that.
    if (t->State() != dsInsert && gerou_parcela != 1) return;
    F(t, "DATA_VENCIMENTO")->SetValue(F(t, "DATA_VENCIMENTO_ORIGINAL")->Value());
    AdrockDBDateTimeEdit3->SetEnabled(false);
    // The due date edit, which may come next in the tab order, has just been disabled, so the
    // focus is sent on to the currency.
    if (DBEdit13->CanFocus()) SetActiveControl(DBEdit13);
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Click(TObject*) {
    if (ControlesAprovacao) ControlesAprovacao();
    TDataSet* t = Linha(this);
    const int i = AdrockDBRadioGroup1->ItemIndex();
    // Client, EMPENHO and bank are enabled first for any origin, so that a lock left by the
    // previous choice does not remain. The cases below then set what differs.
    for (TDBEdit* e : {DBEdit2, DBEdit3, DBEdit27}) e->SetEnabled(true);
    for (TSpeedButton* b : {b_cliente, b_empenho, b_banco}) b->SetEnabled(true);
    if (i == 2 || i == 1) {
        Liga(DBEdit14, true);
        b_emitente->SetEnabled(true);
        Liga(DBEdit27, true);
        // A forecast has no definite client, so choosing P empties the client code. AplicaPerfil
        // likewise keeps the client of a forecast locked later on.
        if (i == 1 && Editando(t)) F(t, "CODIGO_CLIENTE")->Clear();
    } else {
        const bool emitente = Config("UTILIZA_EMITENTE_TITULO") != 0;
        Liga(DBEdit14, emitente);
        b_emitente->SetEnabled(emitente);
    }
    LabelDocumento->SetVisible(i == 2);
    DBTextDocumento->SetVisible(i == 2);
    // The account is only meaningful together with its bank, so edit, colour and button copy the
    // state that the bank edit ended up with. These lines must stay after the last change to
    // DBEdit27.
    DBEdit17->SetEnabled(DBEdit27->Enabled());
    DBEdit17->SetColor(DBEdit27->Color());
    b_conta_corrente->SetEnabled(DBEdit27->Enabled());
}

// ===================================================================== look-ups

namespace {
// The entity of a party must be active.
void ChecaEntidade(const char* tabela, const char* chave, const Variant& codigo, const char* msg) {
    // Goes from the party's code to its entity and asks whether that entity is active. An answer
    // of 0 is refused with the caller's message, which aborts the caller too. A party without an
    // entity is asked for as entity 0.
    const Variant entidade = BuscaValorCampo(QString::fromLatin1(tabela), QStringLiteral("ID_ENTIDADE"), QString::fromLatin1(chave), codigo);
    if (EntidadeAtiva(ComoNumero(entidade)) == 0) Recusa(QString::fromUtf8(msg));
}
} // namespace

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(TObject*) {
    TDataSet* t = Linha(this);
    // Nothing is checked for a blank client or a browsing row, so FormShow or a mere pass through
    // the field cannot raise the warning about an inactive client.
    if (t->State() == dsBrowse || DBEdit2->Text().trimmed().isEmpty()) return;
    const Variant codigo = F(t, "CODIGO_CLIENTE")->Value();
    F(t, "RAZAO_SOCIAL_CLIENTE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_CLIENTE"), codigo));
    Label32->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                                 QStringLiteral("CODIGO_CLIENTE"), codigo)));
    // Placed after the name and CGC are shown, so the user sees which client is being refused, and
    // before the cedente is filled, so that a refused client is not copied there.
    ChecaEntidade("KALDO_FIN.CLIENTE", "CODIGO_CLIENTE", codigo,
                  "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // The client becomes the cedente only when none was given, null and 0 being taken as none. A
    // cedente chosen by the user survives a later change of client. The exit handler is called by
    // hand because writing the column does not run it, and the name would remain empty.
    if (F(t, "CODIGO_CEDENTE")->IsNull() || N(t, "CODIGO_CEDENTE") == 0) {
        F(t, "CODIGO_CEDENTE")->SetValue(codigo);
        edtCedenteExit(nullptr);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit(TObject*) {
    TDataSet* t = Linha(this);
    // The test looks at the row and not at the edit's text, because DBEdit2Exit also calls this
    // after writing the column directly.
    if (t->State() == dsBrowse || S(t, "CODIGO_CEDENTE").trimmed().isEmpty()) return;
    const Variant codigo = F(t, "CODIGO_CEDENTE")->Value();
    F(t, "RAZAO_SOCIAL_CEDENTE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_CLIENTE"), codigo));
    ChecaEntidade("KALDO_FIN.CLIENTE", "CODIGO_CLIENTE", codigo,
                  "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t) || F(t, "CODIGO_CLIENTE_EMITENTE")->IsNull()) return;
    const Variant codigo = F(t, "CODIGO_CLIENTE_EMITENTE")->Value();
    F(t, "EMITENTE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_CLIENTE"), codigo));
    ChecaEntidade("KALDO_FIN.CLIENTE", "CODIGO_CLIENTE", codigo,
                  "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t) || F(t, "CODIGO_REPRESENTANTE")->IsNull()) return;
    const Variant codigo = F(t, "CODIGO_REPRESENTANTE")->Value();
    F(t, "RAZAO_SOCIAL_REPRESENTANTE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                                 QStringLiteral("CODIGO_REPRESENTANTE"), codigo));
    ChecaEntidade("KALDO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", codigo,
                  "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t) || DBEdit3->Text().trimmed().isEmpty()) return;
    const Variant codigo = F(t, "CODIGO_EMPENHO")->Value();
    F(t, "DESCRICAO_EMPENHO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_EMPENHO"), codigo));
    // Ends by Abort, so the tests below work as a chain: the first one that fails shows its
    // message and the next ones do not run. The focus goes back to the field first, because
    // nothing after Abort is executed.
    auto aviso = [this](const QString& msg) {
        MessageDlg(msg, mtWarning, TMsgDlgButtons() << mbOK);
        if (DBEdit3->CanFocus()) SetActiveControl(DBEdit3);
        Abort();
    };
    if (plano_contas_unificado == 1) {
        // Runs before the tests that may refuse the code, and settles whether an object of cost is
        // filled in, chosen or cleared for this account. The refusals that follow concern the
        // account itself.
        verifica_conta_contabil(ComoNumero(codigo));
        auto q = Consulta(kEmpenhoUnificado);
        q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
        q->Open();
        if (!q->IsEmpty() && N(q.get(), "POSSUI_FILHOS") != 0)
            aviso(QStringLiteral("Não pode haver lançamentos para conta ") + DBEdit3->Text().trimmed() +
                  QStringLiteral(" porque ela não é do Ultimo Nível"));
        if (!q->IsEmpty() && N(q.get(), "ATIVO") != 1) aviso(QStringLiteral("Conta Contábil Desativada!!"));
        if (!q->IsEmpty() && N(q.get(), "TIPO_EMPENHO_FINANCEIRO") != 1) aviso(QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
    } else {
        auto q = Consulta("SELECT /*PRG #4050*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KALDO_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :C");
        q->ParamByName(QStringLiteral("C")).SetValue(codigo);
        q->Open();
        if (!q->IsEmpty() && N(q.get(), "ATIVO") != 1) aviso(QStringLiteral("Empenho Desativado!!"));
        if (!q->IsEmpty() && N(q.get(), "TIPO_EMPENHO_FINANCEIRO") != 1) aviso(QStringLiteral("Empenho não ativado para Financeiro!!"));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t) || DBEdit15->Text().trimmed().isEmpty()) return;
    auto q = Consulta("SELECT /*PRG #4050*/ O.DESCRICAO, O.ATIVO FROM KALDO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :C");
    q->ParamByName(QStringLiteral("C")).SetValue(F(t, "CODIGO_OBJETO_CUSTO")->Value());
    q->Open();
    // A code that is not found empties the description, so the name of the previous object does
    // not stay beside the new code.
    F(t, "DESCRICAO_OBJETO_CUSTO")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    if (!q->IsEmpty() && N(q.get(), "ATIVO") != 1) {
        MessageDlg(QStringLiteral("Objeto de Custo Desativado!!"), mtWarning, TMsgDlgButtons() << mbOK);
        if (DBEdit15->CanFocus()) SetActiveControl(DBEdit15);
        Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!t || !Editando(t)) return;
    F(t, "RAZAO_SOCIAL_EMPRESA_ORIGEM")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                                  QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA_LOCAL")->Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(TObject*) {
    TDataSet* t = Linha(this);
    // Only this write depends on the row's state. The parameters below are reopened in any state,
    // because FormShow calls the handler also for titles that are only being looked at.
    if (Editando(t))
        F(t, "RAZAO_SOCIAL_EMPRESA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                               QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA")->Value()));
    Q_Parametro->Close();
    // The text of the edit is used, so the parameters follow the company the user sees at that
    // moment.
    Q_Parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(DBEdit30->Text().trimmed());
    Q_Parametro->Open();
    if (!Q_Parametro->IsEmpty() && N(Q_Parametro, "OBRIGATORIO_OBJETO_CUSTO") == 1)
        for (TControl* c : std::initializer_list<TControl*>{LabelObjetoCusto, DBEdit15, b_objeto_custo, DBTextObjetoCusto})
            c->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(TObject*) {
    TDataSet* t = Linha(this);
    if (!Editando(t)) return;
    F(t, "DESCRICAO_ESPECIE_TITULO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                               QStringLiteral("CODIGO_ESPECIE"), F(t, "CODIGO_ESPECIE")->Value()));
}

// ===================================================================== bank and account

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(TObject*) { OldCodBanco = N(Linha(this), "CODIGO_BANCO"); }

// Renews the bank's name and, when the bank has changed since DBEdit27Enter, proposes the bank's
// default account. The two members OldCodBanco and NewCodBanco carry the comparison, so code that
// changes the bank by itself has to call the two handlers in the order that suits it.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(TObject*) {
    TDataSet* t = Linha(this);
    NewCodBanco = N(t, "CODIGO_BANCO");
    if (!Editando(t)) return;
    F(t, "NOME_BANCO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_BANCO"), F(t, "CODIGO_BANCO")->Value()));
    // Without a change of bank the account on the title may be the user's own choice, so it is not
    // replaced by the default. The account is also left alone where titles do not use accounts at
    // all.
    if (Config("CONTA_CORRENTE_TITULO_RECEBER") != 1 || NewCodBanco == OldCodBanco) return;
    auto q = Consulta(kContaPadrao);
    AtivaBlocosSQL(*q, {QStringLiteral("EMPRESA_LOCAL")}, nUtilizaEmpresaLocal == 1);
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(NewCodBanco);
    if (nUtilizaEmpresaLocal == 1) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    q->Open();
    // A default without a number is ignored and the present account stays. ValidaContaCorrente
    // later checks that account against the new bank.
    if (!q->IsEmpty() && !q->Fields()[1]->AsString().isEmpty()) {
        F(t, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(q->Fields()[0]->Value());
        F(t, "NUMERO_CONTA")->SetValue(q->Fields()[1]->Value());
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(TObject*) {
    TDataSet* t = Linha(this);
    // Marks the number as changed so that DBEdit17Exit searches only when there is something new.
    // Loading a title in browse also changes the text but does not count. A write from code to a
    // row in edit does count, and code that already resolved the account has to reset the flag.
    if (t && Editando(t)) PesquisarConta = true;
}

// Opens the account search for the title's bank and returns the account's key. It returns 0 both
// when the dialog does not exist and when the user chooses nothing, so callers take 0 as no
// choice. The block is switched before the parameters are bound, since it decides which parameters
// the statement has.
double TF_Titulo_Receber_Novo_Detalhe::PesquisaConta() {
    TDataSet* t = Linha(this);
    if (!F_PesquisaGlobal) return 0;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaConta));
    AtivaBlocosSQL(*q, {QStringLiteral("EMPRESA_LOCAL")}, nUtilizaEmpresaLocal == 1);
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(N(t, "CODIGO_BANCO"));
    if (nUtilizaEmpresaLocal == 1) q->ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetAsFloat(N(t, "CODIGO_EMPRESA_LOCAL"));
    F_PesquisaGlobal->ResultField = 5;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    return VarIsNull(v) ? 0 : v.toDouble();
}

// The common path of the field searches: it prepares the dialog with the given statement, takes
// the chosen code and then runs the field's exit handler, so a code found by search passes the
// same checks as a typed one.
void TF_Titulo_Receber_Novo_Detalhe::PesquisaCampo(TDBEdit* edit, const char* sql, int coluna, const char* campo,
                                                   void (TF_Titulo_Receber_Novo_Detalhe::*saida)(TObject*)) {
    // The index search opens only while its edit can take the focus.
    if (edit == DBEdit13 && !DBEdit13->CanFocus()) return;
    // Moving the focus first lets the field being left run its own exit handler. If that handler
    // refuses its code, the search does not open.
    if (edit->CanFocus()) SetActiveControl(edit);
    TDataSet* t = Linha(this);
    if (!t || !F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(sql));
    // The optional blocks are tied to one edit and one configuration each. For the other
    // statements both calls pass false, and a parameter is bound only when its block is active,
    // because otherwise the statement does not contain it.
    const bool unificado = edit == DBEdit3 && plano_contas_unificado == 1;
    AtivaBlocosSQL(*q, {QStringLiteral("PLANO_UNIFICADO")}, unificado);
    if (unificado) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    const bool doCliente = edit == DBEdit16 && Config("FILTRA_AGENTE_TITULO_RECEBER") == 1;
    AtivaBlocosSQL(*q, {QStringLiteral("AGENTE_CLIENTE")}, doCliente);
    if (doCliente) q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(N(t, "CODIGO_CLIENTE"));
    F_PesquisaGlobal->ResultField = coluna;
    // Decided from the text itself, so adding or removing :WordSearch in a statement is enough and
    // no list has to be kept in step.
    F_PesquisaGlobal->WordSearch = q->SQL().Text().contains(QStringLiteral(":WordSearch"));
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // The title goes into edit only now that something was chosen. Cancelling the search therefore
    // leaves a browsing title unchanged and not in edit.
    Edicao(t);
    F(t, campo)->SetValue(v);
    (this->*saida)(edit);
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(TObject*) {
    if (DBEdit15->CanFocus()) SetActiveControl(DBEdit15);
    TDataSet* t = Linha(this);
    if (!t || !F_PesquisaGlobal5) return;
    bool vinculados = false;
    double conta = 0;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(N(t, "CODIGO_EMPENHO"));
        // Only with more than one linked object is there a choice to narrow. With 0 links the full
        // list is offered; with exactly 1, verifica_conta_contabil may already have filled in the
        // object and disabled this button. The account key is read only when it is needed.
        vinculados = !Q_ContaContabil->IsEmpty() && N(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1;
        if (vinculados) conta = N(Q_ContaContabil, "CODIGO_CONTA_CONTABIL");
    }
    const QString sql = AtivaBlocosTexto(QString::fromUtf8(kPesquisaObjetoCusto), {QStringLiteral("VINCULADOS")}, vinculados);
    // The dialog keeps a parameter's value by name when it takes the text, so the account is bound, not written in.
    TQuery* q = F_PesquisaGlobal5->Query;
    q->Close();
    q->SQL().SetText(sql);
    if (vinculados) q->ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetAsFloat(conta);
    const Variant v = F_PesquisaGlobal5->Open(sql, 2, 1, 0, pgWordSearch);
    if (VarIsNull(v)) return;
    Edicao(t);
    F(t, "CODIGO_OBJETO_CUSTO")->SetValue(v);
    DBEdit15Exit(DBEdit15);
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(TObject*) {
    TDataSet* t = Linha(this);
    if (DBEdit17->CanFocus()) SetActiveControl(DBEdit17);
    const double conta = PesquisaConta();
    if (conta == 0) return;
    Edicao(t);
    F(t, "SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(conta);
    auto q = Consulta("SELECT /*PRG #4050*/ CC.NUMERO_CONTA, CC.NOME FROM KALDO_FIN.CONTA_CORRENTE CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :C");
    q->ParamByName(QStringLiteral("C")).SetAsFloat(conta);
    q->Open();
    F(t, "NUMERO_CONTA")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    F(t, "NOME_CONTA_CORRENTE")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
    // Writing the number above can raise the change event and mark the account for a new search.
    // The key is already known, so the mark is removed, otherwise leaving the field could ask the
    // user again.
    PesquisarConta = false;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(TObject*) {
    if (!PesquisarConta) return;
    // Reset before the work begins, so that the message or the search dialog, which may move the
    // focus, cannot start the same search a second time. B_GravaClick may also call this handler,
    // and then finds nothing left to do.
    PesquisarConta = false;
    TDataSet* t = Linha(this);
    if (!Editando(t)) return;
    try {
        const QString numero = S(t, "NUMERO_CONTA").trimmed();
        // An empty number means a title without account, so the key and the name go too. Leaving
        // the key would store an account that the screen does not show.
        if (numero.isEmpty()) {
            F(t, "SEQUENCIAL_CONTA_CORRENTE")->Clear();
            F(t, "NOME_CONTA_CORRENTE")->Clear();
            return;
        }
        auto n = Consulta(kContasNumero);
        AtivaBlocosSQL(*n, {QStringLiteral("EMPRESA_LOCAL")}, nUtilizaEmpresaLocal == 1);
        n->ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numero);
        n->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(N(t, "CODIGO_BANCO"));
        if (nUtilizaEmpresaLocal == 1) n->ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetAsFloat(N(t, "CODIGO_EMPRESA_LOCAL"));
        n->Open();
        // With 0 or 1 account of that number in the bank nothing is asked and the first one by key
        // is taken; from 2 on the user has to choose. The account found here may be of another
        // bank, and ValidaContaCorrente is the step that refuses it.
        if (n->Fields()[0]->AsFloat() < 2) {
            auto p = Consulta(kPrimeiraConta);
            p->ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numero);
            p->Open();
            F(t, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(p->IsEmpty() ? Variant() : p->Fields()[0]->Value());
            F(t, "NOME_CONTA_CORRENTE")->SetValue(p->IsEmpty() ? Variant() : p->Fields()[1]->Value());
            return;
        }
        MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        const double conta = PesquisaConta();
        if (conta != 0) {
            F(t, "SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(conta);
            BuscarDadosConta(conta);
        } else {
            // No choice among several accounts leaves the title without a number, so the ambiguous
            // one is not kept.
            F(t, "NUMERO_CONTA")->Clear();
            F(t, "NOME_CONTA_CORRENTE")->Clear();
        }
    } catch (EAbort&) {
        // An abort is the program's own way of stopping and must reach the caller. Any other
        // exception clears key, number and name together, so the title is not left with a partly
        // resolved account.
        throw;
    } catch (...) {
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) F(t, c)->Clear();
    }
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double sequencial_conta_corrente) {
    auto q = Consulta(kDadosConta);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(sequencial_conta_corrente);
    q->Open();
    // An unknown key leaves the row as it is and returns false. Only the account's name is written
    // here; the key is the caller's business.
    if (q->IsEmpty()) return false;
    F(Linha(this), "NOME_CONTA_CORRENTE")->SetValue(q->Fields()[0]->Value());
    return true;
}

// Checks the bank and account pair and, for an account with a correspondent, moves the title to
// it. It either returns true or leaves by Abort, so a caller never receives false.
bool TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    TDataSet* t = Linha(this);
    new_banco = N(t, "CODIGO_BANCO");
    new_conta = N(t, "SEQUENCIAL_CONTA_CORRENTE");
    // A title with a settlement date is not checked or changed: its account stays part of a closed
    // record.
    if (F(t, "DATA_BAIXA")->IsNull()) {
        // The common end of a refusal. PesquisarConta is raised so that leaving the number field
        // searches again, the account key is dropped so that the refused pair cannot be saved, and
        // Abort stops whatever called the check.
        auto falha = [&](const QString& msg, TMsgDlgType tipo) {
            PesquisarConta = true;
            if (tipo == mtError) {
                F(t, "SEQUENCIAL_CONTA_CORRENTE")->Clear();
                F(t, "NOME_CONTA_CORRENTE")->Clear();
            } else {
                F(t, "SEQUENCIAL_CONTA_CORRENTE")->Clear();
            }
            MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
            if (DBEdit17->CanFocus()) SetActiveControl(DBEdit17);
            Abort();
        };
        // Only a changed pair is checked. A title whose account was valid when stored can thus be
        // saved for other reasons even if the account's data has changed since.
        if (!F(t, "NUMERO_CONTA")->IsNull() && (new_conta != old_conta || new_banco != old_banco)) {
            auto q = Consulta(kContaTitulo);
            q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(new_conta);
            q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(new_banco);
            q->Open();
            // The statement asks for the account and the bank together, so an unknown account and
            // an account of another bank both give an empty result and the same message.
            if (q->IsEmpty()) falha(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"), mtError);
            if (nUtilizaEmpresaLocal == 1 && N(q.get(), "CODIGO_EMPRESA") != N(t, "CODIGO_EMPRESA_LOCAL"))
                falha(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), mtError);
            F(t, "NOME_CONTA_CORRENTE")->SetValue(F(q.get(), "NOME")->Value());
            // A correspondent needs both the bank's flag and an account to move to. If either is
            // missing, the columns of an earlier correspondent are cleared, so they do not outlive
            // a change to an ordinary bank.
            if (N(q.get(), "BANCO_CORRESPONDENTE") != 1 || N(q.get(), "SEQ_CONTA_CORRESPONDENTE") == 0) {
                F(t, "SEQ_CONTA_CORRESPONDENTE")->Clear();
                F(t, "BANCO_CORRESPONDENTE")->Clear();
            } else {
                // The title moves to the correspondent; the chosen pair is kept as its correspondent.
                const Variant contaEscolhida = F(q.get(), "SEQUENCIAL_CONTA_CORRENTE")->Value();
                const Variant numeroEscolhido = F(q.get(), "NUMERO_CONTA")->Value();
                const Variant nomeEscolhido = F(q.get(), "NOME")->Value();
                const Variant nomeBancoEscolhido = F(q.get(), "NOME_BANCO")->Value();
                // An example: the user chooses account 5 of bank 10, whose correspondent is
                // account 8 of bank 20. The title is stored with account 8 and bank 20, and
                // account 5 and bank 10 become its correspondent pair. new_banco still holds the
                // 10 typed by the user, although CODIGO_BANCO has been overwritten by the time it
                // is used.
                F(t, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(F(q.get(), "SEQ_CONTA_CORRESPONDENTE")->Value());
                F(t, "CODIGO_BANCO")->SetValue(F(q.get(), "BANCO_CONTA_CORRES")->Value());
                F(t, "NUMERO_CONTA")->SetValue(F(q.get(), "NUMERO_CONTA_CORRES")->Value());
                F(t, "NOME_CONTA_CORRENTE")->SetValue(F(q.get(), "NOME_CONTA_CORRES")->Value());
                F(t, "NOME_BANCO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"),
                                                             QStringLiteral("CODIGO_BANCO"), F(q.get(), "BANCO_CONTA_CORRES")->Value()));
                F(t, "SEQ_CONTA_CORRESPONDENTE")->SetValue(contaEscolhida);
                F(t, "BANCO_CORRESPONDENTE")->SetAsFloat(new_banco);
                F(t, "NUMERO_CONTA_CORRES")->SetValue(numeroEscolhido);
                F(t, "NOME_BANCO_CORRESPONDENTE")->SetValue(nomeBancoEscolhido);
                F(t, "NOME_CONTA_CORRES")->SetValue(nomeEscolhido);
            }
        } else if (new_conta != old_conta && F(t, "NUMERO_CONTA")->IsNull() && !F(t, "BANCO_CORRESPONDENTE")->IsNull()) {
            const QString ativa = VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                                           QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), new_conta));
            if (ativa == QLatin1String("S")) falha(QStringLiteral("Número da conta inválido! Verifique!"), mtWarning);
        }
        // Without an account number none of the account or correspondent columns may remain. Each
        // is tested first, so columns that are already null are not written again.
        if (F(t, "NUMERO_CONTA")->IsNull())
            for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                                  "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
                if (!F(t, c)->IsNull()) F(t, c)->Clear();
    }
    // Read again from the row and not copied from new_banco and new_conta, because the
    // correspondent step may have replaced both. In the example above the remembered pair is 20
    // and 8, so a second check sees no change and does not move the title again.
    old_banco = N(t, "CODIGO_BANCO");
    old_conta = N(t, "SEQUENCIAL_CONTA_CORRENTE");
    return true;
}

// Opens the account behind the EMPENHO code and sets the object of cost from it. Q_ContaContabil
// stays open afterwards and b_objeto_custoClick reads it, so that method calls this one first.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
    TDataSet* t = Linha(this);
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    Q_ContaContabil->Open();
    // The branches below may write to the row, so a browsing title is put into edit. As FormShow
    // calls this for existing titles when the account plan is unified, such a title can be in edit
    // as soon as the window appears.
    Edicao(t);
    const double centro = Q_ContaContabil->IsEmpty() ? 0 : N(Q_ContaContabil, "POSSUI_CENTRO_CUSTO");
    const double objetos = Q_ContaContabil->IsEmpty() ? 0 : N(Q_ContaContabil, "POSSUI_OBJETO_CUSTO");
    // Three outcomes. With a cost centre and 1 linked object, that object is filled in and locked.
    // With a cost centre and 0 or 3 objects, the field opens for the user to choose. Without a
    // cost centre, or with no account found, which counts as 0, the object is removed and locked.
    if (centro == 1 && objetos == 1) {
        F(t, "CODIGO_OBJETO_CUSTO")->SetValue(F(Q_ContaContabil, "CODIGO_OBJETO_CUSTO")->Value());
        F(t, "DESCRICAO_OBJETO_CUSTO")->SetValue(F(Q_ContaContabil, "DESCRICAO")->Value());
        Edita(DBEdit15, false);
        b_objeto_custo->SetEnabled(false);
    } else if (centro != 0) {
        Edita(DBEdit15, true);
        b_objeto_custo->SetEnabled(true);
    } else {
        // Cleared only if there is something to clear, so a title without an object is not marked
        // as modified just by being shown.
        if (!F(t, "CODIGO_OBJETO_CUSTO")->IsNull()) F(t, "CODIGO_OBJETO_CUSTO")->Clear();
        if (!F(t, "DESCRICAO_OBJETO_CUSTO")->IsNull()) F(t, "DESCRICAO_OBJETO_CUSTO")->Clear();
        Edita(DBEdit15, false);
        b_objeto_custo->SetEnabled(false);
    }
}

// ===================================================================== save, new, exit, close

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TObject* Sender) {
    TWinControl* ativo = ActiveControl();
    // A click on the toolbar need not move the focus, so the field being typed in may not have run
    // its exit handler yet. It is run by hand so that its look-ups and checks apply to the last
    // value typed. If the handler aborts, the save does not take place.
    if (ativo && ativo->InheritsFrom("TDBEdit") && ativo->OnExit) ativo->OnExit(ativo);
    // Has to come before either way of saving, so that the notes are handed over while the title
    // is still being edited.
    if (GravaObservacoes) GravaObservacoes();
    if (ModoDevolucao()) {
        // Set before the updates are applied, because afterwards the row is no longer in insert
        // state and ModoDevolucao would turn false. Close then runs FormClose, which needs the
        // answer to be still true to leave out the inherited closing.
        devolucao_aplicada_ = true;
        MainTable->ApplyUpdates();
        Close();
    } else {
        TF_DetailGrid2::B_GravaClick(Sender);
    }
    // Saving leaves the fields as they were, so the two rules based on the title's instructions
    // are applied once more to the saved row.
    RegraDesconto();
    RegraEmpresaLocal();
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    // The inherited handler has just started a new record. What is not bound to the row has to be
    // reset here by hand: the CGC label, the two rates and the buttons.
    Label32->SetCaption(QString());
    b_parcela->SetEnabled(true);
    mora = 0;
    multa = 0;
    // A new title may choose its company even if the previous one had the field locked. Enabled
    // and read-only are both set, because the earlier lock may have used either of them.
    Liga(DBEdit30, true);
    Edita(DBEdit30, true);
    b_empresa->SetEnabled(true);
    // Otherwise the new title would still carry the advance that the previous one was opened for.
    if (Browse()) Browse()->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(TObject* Sender) { TF_DetailGrid2::B_SairClick(Sender); }

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    // For a return title the inherited closing is left out, both after it was applied and when the
    // window is closed with the row still in insert.
    if (!ModoDevolucao()) TF_DetailGrid2::FormClose(Sender, Action);
    // The window stays open, so nothing below may be reset: the title is still being worked on.
    if (Action == caNone) return;
    // The summary's captions as designed, for the next title.
    for (TLabel* l : {ResumoNacional.lbLiquidadoN, ResumoNacional.lbLiquidadoE1, ResumoNacional.lbLiquidadoE2})
        l->SetCaption(QStringLiteral("Liquidado"));
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    TF_Titulo_Receber_Novo* browse = Browse();
    if (!browse) return;
    // The discounting of a whole title changes the list behind the editor, so the last search is
    // repeated there with its present filters.
    if (gerou_abatimento_integral == 1) browse->B_Pesquisa->Click();
    if (gerou_parcela == 1) {
        // After instalments the list is prepared to show them: the key parameter is emptied, the
        // company goes to 0, only the open titles are marked, and the search text becomes
        // `numero`. The closing of the query comes first because its parameter is changed while it
        // is closed.
        browse->Q_Titulo_Receber->Close();
        browse->Q_Titulo_Receber->ParamByName(QStringLiteral("chave")).SetAsFloat(0);
        browse->DBLookupComboBox1->SetKeyValue(0);
        browse->CheckBox1->SetChecked(true);
        browse->CheckBox2->SetChecked(false);
        browse->CheckBox3->SetChecked(false);
        browse->ComboBox1->SetItemIndex(0);
        // Setting the index from code does not raise OnChange, so the handler is called directly
        // to let the list form adapt to the chosen field before the search runs.
        browse->ComboBox1Change(nullptr);
        browse->Word_Search->SetText(numero);
        browse->B_Pesquisa->Click();
    }
    browse->id_adiantamento_fornecedor = 0;
}

// Brings the stored title back into the row on the screen without writing the title to the
// database. The update statement is swapped for a harmless one, the stored values are copied into
// the row, the updates are applied, and the real statement is put back.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() {
    TF_Titulo_Receber_Novo* browse = Browse();
    if (!browse) return;
    TQuery* t = browse->Q_Titulo_Receber;
    TSQLStrings& modify = browse->Upd_Titulo_Receber->ModifySQL();
    const QString guardado = modify.Text();
    // The destructor puts the real update statement back however the method ends, including the
    // early return and exceptions. Without it a later save would run the substitute and the
    // title's changes would not be stored. It is created before anything that can fail.
    struct Restaura {
        TSQLStrings& m;
        QString texto;
        TQuery* t;
        ~Restaura() {
            m.SetText(texto);
            try {
                // The title is handed back in edit, as the open editor expects. A destructor must
                // not let an exception out while another one is under way, so a failure to enter
                // edit is swallowed.
                if (t->Active() && t->State() == dsBrowse) t->Edit();
            } catch (...) {
            }
        }
    } restaura{modify, guardado, t};
    auto q = Consulta(kTituloGravado);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(t->FieldByName(QStringLiteral("CHAVE"))->AsFloat());
    q->Open();
    // The title is not stored yet, so there is nothing to copy. The statement has not been changed
    // at this point, and the guard only sets it to its own text.
    if (q->IsEmpty()) return;
    // The substitute statement inserts a row under this same key 43, so what an earlier refresh
    // left there is cleared first.
    LimpaClausulaIn(43);
    Edicao(t);
    // ApplyUpdates sends ModifySQL for a changed row. With this text it inserts into a work table
    // and leaves the title's record alone, while the cached row still comes to count as applied.
    modify.SetText(QStringLiteral("INSERT INTO kaldo.clausula_in(chave, numero) VALUES (43,1)"));
    for (int i = 0; i < q->FieldCount(); ++i) {
        TField* origem = q->Fields()[i];
        // Copied by column name, so the two queries may differ in their columns and their order.
        // Stored columns that the title query does not have are skipped.
        if (TField* destino = t->FindField(origem->FieldName())) destino->SetValue(origem->Value());
    }
    browse->vSelecao = true;   // a refresh is no change of the title: no rules, no links
    t->ApplyUpdates();
    // Empties the cache of pending changes after they were applied, so the copied values are the
    // row's new starting point and are not sent again with the next save.
    t->CommitUpdates();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // A commit is asked for only if a transaction is open, since there may be none when the
    // refresh is called on its own.
    if (db->InTransaction()) db->CommitPoint();
}

} // namespace kaldo
