/*
 * Queues collection instructions for unsettled receivable titles and writes the queue to the
 * database at once. Searches fill Q_Titulo, b_adicionaClick turns its current or marked rows into
 * lines of the in-memory Q_Instrucao, with the detail dialog supplying complement and note, and
 * b_confirmarClick inserts those lines. Stand-alone, each change of the queue rebuilds the title
 * list without the pending titles. For a return in progress, AbreDevolucao has to run before the
 * form is shown; the return then supplies titles and amounts, the confirmation leaves the commit
 * to the caller, and FormClose compares the totals.
 */
#include "receivables/U_Instrucao_Titulo.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;

namespace {

// Guards the exit handlers against running inside one another. A message or a change of focus
// within a handler can fire another exit event, which then finds saindo_ set and returns.
struct SaidaUnica {
    // dono is taken from the flag before the body sets it, so only the outermost guard owns the
    // flag.
    explicit SaidaUnica(bool& f) : flag(f), dono(!f) { flag = true; }
    // Runs on Abort and other exceptions too, so a refused entry does not leave the exit handlers
    // switched off.
    ~SaidaUnica() {
        if (dono) flag = false;
    }
    bool& flag;
    bool dono;
};

// The titles of the stand-alone list: unsettled, of the chosen company and
// local company (0: every one).
constexpr const char* kTitulo = R"(SELECT /*PRG# 1*/ T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero",
       T.CODIGO_EMPRESA "Codigo Empresa", T.CODIGO_ESPECIE "Especie",
       substr(KALDO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) "Favorecido",
       T.DATA_VENCIMENTO "Vencimento", T.VALOR "Valor", T.CODIGO_CLIENTE "Codigo Cliente", T.DATA_EMISSAO "Data Emissão",
       T.ORIGEM "Origem", T.CODIGO_BANCO "Codigo Banco", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO "Borderô",
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
  FROM KALDO_FIN.V_TITULO_RECEBER T
 WHERE T.DATA_BAIXA IS NULL
   AND T.CODIGO_EMPRESA = CASE WHEN CAST(:empresa AS numeric) = 0 THEN T.CODIGO_EMPRESA ELSE CAST(:empresa AS numeric) END
   AND T.CODIGO_EMPRESA_LOCAL = CASE WHEN CAST(:codigo_empresa_local AS numeric) = 0 THEN T.CODIGO_EMPRESA_LOCAL
                                     ELSE CAST(:codigo_empresa_local AS numeric) END)";

// The unsettled bank-collection titles of closed load lists that no
// remittance instruction reached yet.
constexpr const char* kPastasFechadas = R"(SELECT DISTINCT /*PRG# 2*/ T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero",
       T.CODIGO_EMPRESA "Codigo Empresa", E.CODIGO_ESPECIE "Especie",
       substr(KALDO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) "Favorecido",
       T.DATA_VENCIMENTO "Vencimento", T.VALOR "Valor", T.CODIGO_CLIENTE "Codigo Cliente", T.DATA_EMISSAO "Data Emissão",
       T.ORIGEM "Origem", T.CODIGO_BANCO "Codigo Banco", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO "Borderô",
       KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_VEN.ITEM_ROMANEIO IR ON IR.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO
  JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN KALDO_FIN.ESPECIE_COBRANCA C ON C.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE T.DATA_BAIXA IS NULL
   AND RO.DATA_BAIXA IS NOT NULL
   AND E.REMESSA_BANCARIA = 1
   AND C.TIPO = 'CO'
   AND T.CODIGO_EMPRESA = CASE WHEN CAST(:empresa AS numeric) = 0 THEN T.CODIGO_EMPRESA ELSE CAST(:empresa AS numeric) END
   AND T.CODIGO_EMPRESA_LOCAL = CASE WHEN CAST(:codigo_empresa_local AS numeric) = 0 THEN T.CODIGO_EMPRESA_LOCAL
                                     ELSE CAST(:codigo_empresa_local AS numeric) END
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.INSTRUCAO_TITULO IT
                     JOIN KALDO_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND IC.GERA_REMESSA = 1))";

// Row 0 stands for all companies and matches the zero test on :empresa in the title queries. The
// other rows are the companies the user is permitted, labelled with a padded code: company 7
// appears as "(07) " followed by its name.
constexpr const char* kEmpresa = R"(SELECT 0 CODIGO_EMPRESA, '<Todas>' DESCRICAO
UNION ALL
SELECT CODIGO_EMPRESA, DESCRICAO FROM (
SELECT E.CODIGO_EMPRESA, '(' || lpad(E.CODIGO_EMPRESA::text, 2, '0') || ') ' || E.RAZAO_SOCIAL DESCRICAO
  FROM KALDO_FIS.EMPRESA E
 WHERE KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2) X)";

// One row per company. ParametroDevolucao reads its columns by name, so they are not listed here.
constexpr const char* kParametros = R"(SELECT P.* FROM KALDO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric))";

// Must end inside its WHERE clause, because b_instrucaoClick may append a further AND condition.
// The code is the second column, which is the one the search dialog is asked to return.
constexpr const char* kInstrucoes = R"(SELECT upper(IC.DESCRICAO) "Descrição", IC.CODIGO_INSTRUCAO_COBRANCA "Código"
  FROM KALDO_FIN.INSTRUCAO_COBRANCA IC
 WHERE KALDO_FIN_PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) = 1)";

// Used on leaving the instruction field, when adding and when preparing a line. CAMPO_MODIFICACAO
// decides whether a charge type is asked for, COMPLEMENTO whether the user types a complement, and
// TIPO_COMPLEMENTO how it is checked.
constexpr const char* kDadosInstrucao = R"(SELECT IC.CAMPO_MODIFICACAO, IC.DESCRICAO, IC.GERA_REMESSA, IC.TIPO_COMPLEMENTO, IC.COMPLEMENTO,
       KALDO_FIN_PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO
  FROM KALDO_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = CAST(:CODIGO AS numeric))";

constexpr const char* kEspecies = R"(SELECT EC.ID_ESPECIE_COBRANCA "Código", EC.DESCRICAO "Descrição" FROM KALDO_FIN.ESPECIE_COBRANCA EC)";

// TIPO decides whether an account is needed, CODIGO_BANCO which accounts qualify, and the two rate
// columns feed the recalculation in b_confirmarClick.
constexpr const char* kDadosEspecie = R"(SELECT EC.DESCRICAO, EC.TIPO, EC.CODIGO_BANCO, EC.COBRANCA_ELETRONICA, EC.PERCENTUAL_MORA_DIARIA, EC.MULTA
  FROM KALDO_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = CAST(:ESPECIE AS numeric))";

constexpr const char* kEmpresasLocais = R"(SELECT E.CODIGO_EMPRESA "Código", E.RAZAO_SOCIAL "Razão Social" FROM KALDO_FIS.EMPRESA E ORDER BY 1)";

constexpr const char* kEmpresaLocal = R"(SELECT E.RAZAO_SOCIAL FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric))";

// Accounts of one bank that belong to the given company, or to a company that has it registered in
// FILIAL as CODIGO_EMPRESA_FILIAL. ContaCorrente relies on the aliases "Número" and "Chave" and on
// the key being the seventh column.
constexpr const char* kContas = R"(SELECT CC.NUMERO_CONTA "Número", CC.DESCRICAO "Descrição", B.CODIGO_BANCO "Banco", B.NOME "Nome Banco",
       CC.CODIGO_AGENCIA "Agência", A.NOME "Nome Agência", CC.SEQUENCIAL_CONTA_CORRENTE "Chave"
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.AGENCIA A ON A.CODIGO_BANCO = CC.CODIGO_BANCO AND A.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
 WHERE B.CODIGO_BANCO = CAST(:BANCO AS numeric)
   AND (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI
                                  WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))
 ORDER BY B.CODIGO_BANCO, CC.NUMERO_CONTA)";

// Loads one account by key. The agency is an outer join, so an account without a matching agency
// is still found.
constexpr const char* kConta = R"(SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.DESCRICAO, B.CODIGO_BANCO, B.NOME NOME_BANCO,
       CC.CODIGO_AGENCIA, A.NOME NOME_AGENCIA
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.AGENCIA A ON A.CODIGO_BANCO = CC.CODIGO_BANCO AND A.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:CHAVE AS numeric))";

constexpr const char* kEspeciesTitulo = R"(SELECT ET.DESCRICAO "Descrição", ET.CODIGO_ESPECIE "Código" FROM KALDO_FIN.ESPECIE_TITULO ET)";

// The dialog checks only the types N (number) and D (date); other types pass as typed.
constexpr const char* kTipoComplemento = R"(SELECT IC.TIPO_COMPLEMENTO FROM KALDO_FIN.INSTRUCAO_COBRANCA IC
 WHERE IC.CODIGO_INSTRUCAO_COBRANCA = CAST(:CODIGO AS numeric))";

// Lets the database judge a typed date: an error or a null result counts as invalid in the dialog.
constexpr const char* kData = R"(SELECT CAST(to_date(:COMPLEMENTO, 'DD/MM/YYYY') AS timestamp(0)) DATA)";

// SEQ_CONTA_CORRENTE is null for lines without an account, so b_confirmarClick clears the
// parameter instead of passing 0.
constexpr const char* kInsere = R"(INSERT INTO KALDO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,
  SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)
VALUES (CAST(:SEQUENCIAL AS numeric), CAST(:CODIGO_INSTRUCAO_COBRANCA AS numeric), CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric),
  CAST(:DATA AS timestamp), CAST(:USUARIO AS numeric), :COMPLEMENTO, :OBSERVACAO, CAST(:SEQ_CONTA_CORRENTE AS numeric)))";

// A function called through SELECT, so it takes Open rather than ExecSQL to run it.
constexpr const char* kRelaciona = R"(SELECT KALDO_VEN_PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(CAST(:id_devolucao_pedido AS numeric),
  CAST(:sequencial_instrucao_receber AS numeric)))";

// Gives no row once the title is settled, and a settled title therefore keeps its fine and daily
// interest.
constexpr const char* kTituloMulta = R"(SELECT V.ORIGEM, V.CODIGO_BANCO, V.VALOR FROM KALDO_FIN.V_TITULO_RECEBER V
 WHERE V.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric) AND V.DATA_BAIXA IS NULL)";

constexpr const char* kAtualizaMulta = R"(UPDATE KALDO_FIN.TITULO_RECEBER SET MULTA = CAST(:MULTA AS numeric),
       MORA_DIARIA = CAST(:MORA_DIARIA AS numeric)
 WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric))";

// Returns the complements one by one because the column is text; FormClose converts and adds them.
// It covers each instruction of that code on the order's titles, whether or not this screen
// inserted it.
constexpr const char* kSomaIntegral = R"(SELECT IT.COMPLEMENTO
  FROM KALDO_FIN.INSTRUCAO_TITULO IT
 WHERE IT.CODIGO_INSTRUCAO_COBRANCA = CAST(:CODIGO AS numeric)
   AND IT.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                         WHERE R.SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)))";

// Only the rows this screen inserted (the original deleted every
// instruction of the order's titles).
constexpr const char* kExcluiInseridas = R"(DELETE FROM KALDO_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = ANY (CAST(:CHAVES AS numeric[])))";

// Separates a title query from the ordering added by OrdenaTitulos. It is an SQL comment, so the
// database ignores it.
constexpr const char* kMarcaOrdem = "/* Clausula ORDER BY T */";

// Each call gives a fresh, unopened query that belongs to the caller and is released at the end of
// its scope, also after Abort.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Names go through UTF-8 because several column aliases hold accented letters.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromUtf8(c)); }
QString P(const char* s) { return QString::fromUtf8(s); }

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

TButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* x = Make<TButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QString::fromUtf8(texto));
    return x;
}

void Aviso(const QString& texto, int icone) { MessageBox(texto, QStringLiteral(".:: Atenção ::."), icone); }

// A key list bound as one array parameter.
QString Arranjo(const QStringList& chaves) { return u'{' + chaves.join(u',') + u'}'; }

// The shortest decimal text in the session's decimal separator.
QString Decimal(double v) { return FloatToStr(v); }

// campo has to match the dataset's field name exactly, including the spaces and accents of the
// quoted aliases; titulo is only the heading.
void Coluna(TDBGrid* g, const char* campo, const char* titulo, int largura) {
    TColumn* c = g->Columns()->Add();
    c->SetFieldName(QString::fromUtf8(campo));
    c->Title()->SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
}

} // namespace

// ---------------------------------------------------------------- TContaCorrente

void TContaCorrente::limpaDados() {
    // A key of 0 is the sign for no account chosen, which ContaCorrente tests after loading.
    sequencialContaCorrente = numeroConta = codigoBanco = 0;
    descricaoConta.clear();
    nomeBanco.clear();
    codigoAgencia.clear();
    nomeAgencia.clear();
}

// Clears first, so a key that is not found leaves the empty state and not the previous account.
void TContaCorrente::carregaDados(double sequencial) {
    limpaDados();
    auto q = Consulta(kConta);
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(sequencial);
    q->Open();
    if (q->IsEmpty()) return;
    sequencialContaCorrente = F(q.get(), "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    // The account number is stored as text; one that does not read as a number becomes 0.
    numeroConta = StrToFloatDef(F(q.get(), "NUMERO_CONTA")->AsString(), 0);
    codigoBanco = F(q.get(), "CODIGO_BANCO")->AsFloat();
    descricaoConta = F(q.get(), "DESCRICAO")->AsString();
    nomeBanco = F(q.get(), "NOME_BANCO")->AsString();
    codigoAgencia = F(q.get(), "CODIGO_AGENCIA")->AsString();
    nomeAgencia = F(q.get(), "NOME_AGENCIA")->AsString();
}

// Brings a positive amount to two decimals, rounding by the third one. 12.345 leaves 34.5001 after
// scaling the fraction: 34 cents, next digit 5, so the result is 12.35. 12.344 gives next digit 4
// and stays 12.34. The added 0.0001 lifts fractions that binary storage holds slightly too low,
// such as 34.49999999.
double Truncar(double v) {
    double inteira = 0;
    const double f = std::modf(v, &inteira);
    const double a = f * 100 + 0.0001;
    double c = 0;
    const double fa = std::modf(a, &c);
    double d = 0;
    std::modf(fa * 10, &d);
    double r = (v - f) + c / 100;
    if (d >= 5) r += 0.01;
    return r;
}

// ---------------------------------------------------------------- the screen

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Instrucao_Titulo"));
    SetCaption(QStringLiteral("Instruções"));
    SetClientWidth(900);
    SetClientHeight(620);

    Q_Titulo = Make<TQuery>(this, QStringLiteral("Q_Titulo"));
    Q_Titulo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Titulo->SQL().SetText(QString::fromUtf8(kTitulo));
    // Runs at each opening of the list, whichever SQL it holds. It uses b_adiciona, which is
    // created further down, so the query must not be opened before the constructor has made the
    // buttons.
    Q_Titulo->AfterOpen = [this](TDataSet* d) {
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("Valor"))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
        b_adiciona->SetEnabled(!d->IsEmpty());
    };
    DS_Titulo = Make<TDataSource>(this, QStringLiteral("DS_Titulo"));
    DS_Titulo->SetDataSet(Q_Titulo);

    // Holds the pending lines in memory. Nothing here reaches the database before
    // b_confirmarClick, and closing the screen without confirming drops them.
    Q_Instrucao = Make<TMemTable>(this, QStringLiteral("Q_Instrucao"));
    TFieldDefs& defs = Q_Instrucao->FieldDefs();
    // Written only through PreencheLinha, PreparaLinha and the dialog. The sizes limit what can be
    // queued: 30 characters of complement, 1024 of note.
    defs.Add(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), ftFloat);
    defs.Add(QStringLiteral("NUMERO_TITULO"), ftString, 30);
    defs.Add(QStringLiteral("NUMERO_TITULO_BANCO"), ftString, 30);
    defs.Add(QStringLiteral("DATA_VENCIMENTO"), ftDateTime);
    defs.Add(QStringLiteral("VALOR"), ftFloat);
    defs.Add(QStringLiteral("FAVORECIDO"), ftString, 40);
    defs.Add(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), ftFloat);
    defs.Add(QStringLiteral("DATA"), ftDateTime);
    defs.Add(QStringLiteral("USUARIO"), ftFloat);
    defs.Add(QStringLiteral("COMPLEMENTO"), ftString, 30);
    defs.Add(QStringLiteral("DESCRICAO_INSTRUCAO"), ftString, 40);
    // Stays null unless the instruction changes the charge type; b_confirmarClick uses that null
    // to skip the recalculation of fine and interest.
    defs.Add(QStringLiteral("ID_ESPECIE_COBRANCA"), ftFloat);
    defs.Add(QStringLiteral("OBSERVACAO"), ftString, 1024);
    defs.Add(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), ftFloat);
    Q_Instrucao->AfterOpen = [](TDataSet* d) {
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("VALOR"))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Instrucao = Make<TDataSource>(this, QStringLiteral("DS_Instrucao"));
    DS_Instrucao->SetDataSet(Q_Instrucao);

    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().SetText(QString::fromUtf8(kEmpresa));
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    Q_Parametros_Financeiro = Make<TQuery>(this, QStringLiteral("Q_Parametros_Financeiro"));
    Q_Parametros_Financeiro->SetDatabaseName(QStringLiteral("Data_Base"));
    // Only the text is set here; FormShow binds the company and opens it, since the current
    // company is read at each showing.
    Q_Parametros_Financeiro->SQL().SetText(QString::fromUtf8(kParametros));

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());

    Rotulo(this, Panel1, "Label1", "Instrução", {8, 6, 60, 13});
    Edit_Instrucao = Make<TEdit>(this, Panel1, QStringLiteral("Edit_Instrucao"), {8, 22, 60, 21});
    b_instrucao = Botao(this, Panel1, "b_instrucao", "...", {70, 22, 21, 21});
    Lb_Instrucao = Rotulo(this, Panel1, "Lb_Instrucao", "< Nenhum >", {98, 26, 280, 13});
    Rotulo(this, Panel1, "Label2", "Espécie Cobrança", {390, 6, 100, 13});
    Edit_Especie = Make<TEdit>(this, Panel1, QStringLiteral("Edit_Especie"), {390, 22, 60, 21});
    b_especie = Botao(this, Panel1, "b_especie", "...", {452, 22, 21, 21});
    Lb_Especie = Rotulo(this, Panel1, "Lb_Especie", "< Nenhum >", {480, 26, 300, 13});

    pnlContaCorrente = Make<TPanel>(this, Panel1, QStringLiteral("pnlContaCorrente"), {8, 48, 884, 50});
    pnlContaCorrente->SetCaption(QString());
    Rotulo(this, pnlContaCorrente, "Label10", "Empresa Local", {4, 4, 90, 13});
    EdtEmpresaLocal = Make<TEdit>(this, pnlContaCorrente, QStringLiteral("EdtEmpresaLocal"), {4, 20, 50, 21});
    b_pesquisaEmpresaLocal = Botao(this, pnlContaCorrente, "b_pesquisaEmpresaLocal", "...", {56, 20, 21, 21});
    lblDescricaoEmpresaLocal = Rotulo(this, pnlContaCorrente, "lblDescricaoEmpresaLocal", "", {82, 24, 200, 13});
    Rotulo(this, pnlContaCorrente, "Label11", "Conta Corrente", {290, 4, 90, 13});
    EdtContaCorrente = Make<TEdit>(this, pnlContaCorrente, QStringLiteral("EdtContaCorrente"), {290, 20, 80, 21});
    b_pesquisaContaCorrente = Botao(this, pnlContaCorrente, "b_pesquisaContaCorrente", "...", {372, 20, 21, 21});
    lblDescricaoContaCorrente = Rotulo(this, pnlContaCorrente, "lblDescricaoContaCorrente", "", {398, 4, 380, 13});
    lblDescricaoBanco = Rotulo(this, pnlContaCorrente, "lblDescricaoBanco", "", {398, 19, 380, 13});
    lblDescricaoAgencia = Rotulo(this, pnlContaCorrente, "lblDescricaoAgencia", "", {398, 34, 380, 13});

    Rotulo(this, Panel1, "Label3", "Empresa", {8, 104, 60, 13});
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("DBLookupComboBox1"), {8, 120, 220, 21});
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Rotulo(this, Panel1, "Label4", "Campo", {236, 104, 60, 13});
    ComboBox1 = Make<TComboBox>(this, Panel1, QStringLiteral("ComboBox1"), {236, 120, 130, 21});
    ComboBox1->SetStyle(csDropDownList);
    ComboBox2 = Make<TComboBox>(this, Panel1, QStringLiteral("ComboBox2"), {370, 120, 90, 21});
    ComboBox2->SetStyle(csDropDownList);
    // The position is the operator code used by Predicado and PalavraPesquisa: 0 to 2 are text
    // patterns, 3 to 8 are comparisons. Changing the order here changes what they build.
    for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->Items()->Add(P(o));
    Word_Search = Make<TEdit>(this, Panel1, QStringLiteral("Word_Search"), {464, 120, 150, 21});
    Word_Search->SetCharCase(ecUpperCase);
    RadioGroup1 = Make<TRadioGroup>(this, Panel1, QStringLiteral("RadioGroup1"), {618, 100, 274, 44});
    RadioGroup1->SetColumns(3);
    // PalavraPesquisa goes by position: 0 converts the word to upper case, 1 to lower case, 2
    // leaves it alone.
    for (const char* o : {"&Maiúsculas", "Mi&núsculas", "&Idêntico"}) RadioGroup1->Items()->Add(P(o));
    RadioGroup1->SetItemIndex(0);
    B_Pesquisa = Botao(this, Panel1, "B_Pesquisa", "&Pesquisar", {8, 148, 90, 25});
    SpeedButton2 = Botao(this, Panel1, "SpeedButton2", "Pesquisar e &Incluir", {102, 148, 130, 25});
    b_seleciona = Botao(this, Panel1, "b_seleciona", "Selecionar &Todos", {236, 148, 120, 25});
    CheckBox1 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox1"), {362, 152, 70, 17});
    CheckBox1->SetCaption(QStringLiteral("Período"));
    DateEdit1 = Make<TDateEdit>(this, Panel1, QStringLiteral("DateEdit1"), {436, 150, 95, 21});
    DateEdit2 = Make<TDateEdit>(this, Panel1, QStringLiteral("DateEdit2"), {534, 150, 95, 21});
    RadioGroup2 = Make<TRadioGroup>(this, Panel1, QStringLiteral("RadioGroup2"), {632, 144, 180, 32});
    RadioGroup2->SetColumns(2);
    // TextoInterno goes by position too: 1 filters by issue date, anything else by due date.
    for (const char* o : {"Vencimento", "Emissão"}) RadioGroup2->Items()->Add(P(o));
    RadioGroup2->SetItemIndex(0);
    CheckBox2 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox2"), {8, 180, 250, 17});
    CheckBox2->SetCaption(QStringLiteral("Todos os Títulos de Pastas Fechadas"));
    cbEspecie = Make<TCheckBox>(this, Panel1, QStringLiteral("cbEspecie"), {262, 180, 70, 17});
    cbEspecie->SetCaption(QStringLiteral("Espécie"));
    edEspecie = Make<TEdit>(this, Panel1, QStringLiteral("edEspecie"), {334, 178, 50, 21});
    SpeedButton1 = Botao(this, Panel1, "SpeedButton1", "...", {386, 178, 21, 21});
    lbEspecie = Rotulo(this, Panel1, "lbEspecie", "", {412, 182, 250, 13});

    DBGrid1 = Make<TDBGrid>(this, Panel1, QStringLiteral("DBGrid1"), {8, 204, 884, 150});
    DBGrid1->SetDataSource(DS_Titulo);
    DBGrid1->SetReadOnly(true);
    // Multiple selection matters beyond looks: b_adicionaClick and the dialog choose between one
    // title and a batch by the number of marked rows.
    DBGrid1->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines << dgTabs
                                         << dgRowSelect << dgMultiSelect);
    // The field names are the quoted aliases of the title queries, so a query put into Q_Titulo
    // has to keep them.
    Coluna(DBGrid1, "Chave", "Chave", 60);
    Coluna(DBGrid1, "Numero", "Numero", 80);
    Coluna(DBGrid1, "Codigo Empresa", "Codigo Empresa", 95);
    Coluna(DBGrid1, "Especie", "Especie", 55);
    Coluna(DBGrid1, "Favorecido", "Favorecido", 180);
    Coluna(DBGrid1, "Vencimento", "Vencimento", 75);
    Coluna(DBGrid1, "Valor", "Valor", 80);
    Coluna(DBGrid1, "Codigo Cliente", "Codigo Cliente", 90);
    Coluna(DBGrid1, "Data Emissão", "Data Emissão", 85);
    Coluna(DBGrid1, "Origem", "Origem", 50);
    Coluna(DBGrid1, "Codigo Banco", "Codigo Banco", 85);
    b_adiciona = Botao(this, Panel1, "b_adiciona", "&Adiciona", {8, 358, 90, 25});

    DBGrid2 = Make<TDBGrid>(this, Panel1, QStringLiteral("DBGrid2"), {8, 388, 884, 150});
    DBGrid2->SetDataSource(DS_Instrucao);
    DBGrid2->SetReadOnly(true);
    Coluna(DBGrid2, "SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
    Coluna(DBGrid2, "NUMERO_TITULO", "Número", 80);
    Coluna(DBGrid2, "NUMERO_TITULO_BANCO", "No Título Banco", 95);
    Coluna(DBGrid2, "DATA_VENCIMENTO", "Vencimento", 75);
    Coluna(DBGrid2, "VALOR", "Valor", 80);
    Coluna(DBGrid2, "DESCRICAO_INSTRUCAO", "Instrução", 160);
    Coluna(DBGrid2, "COMPLEMENTO", "Complemento", 90);
    Coluna(DBGrid2, "OBSERVACAO", "Observação", 200);
    Label6 = Rotulo(this, Panel1, "Label6", "0.00", {800, 548, 90, 13});
    Label6->SetAlignment(taRightJustify);
    b_remove = Botao(this, Panel1, "b_remove", "&Remove", {8, 544, 90, 25});
    b_confirmar = Botao(this, Panel1, "b_confirmar", "&Confirmar", {102, 544, 90, 25});

    b_instrucao->OnClick = Method(this, &TF_Instrucao_Titulo::b_instrucaoClick);
    Edit_Instrucao->OnExit = Method(this, &TF_Instrucao_Titulo::Edit_InstrucaoExit);
    b_especie->OnClick = Method(this, &TF_Instrucao_Titulo::b_especieClick);
    Edit_Especie->OnExit = Method(this, &TF_Instrucao_Titulo::Edit_EspecieExit);
    b_pesquisaEmpresaLocal->OnClick = Method(this, &TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick);
    EdtEmpresaLocal->OnExit = Method(this, &TF_Instrucao_Titulo::EdtEmpresaLocalExit);
    b_pesquisaContaCorrente->OnClick = Method(this, &TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick);
    EdtContaCorrente->OnExit = Method(this, &TF_Instrucao_Titulo::EdtContaCorrenteExit);
    B_Pesquisa->OnClick = Method(this, &TF_Instrucao_Titulo::B_PesquisaClick);
    SpeedButton2->OnClick = Method(this, &TF_Instrucao_Titulo::SpeedButton2Click);
    b_seleciona->OnClick = Method(this, &TF_Instrucao_Titulo::b_selecionaClick);
    CheckBox1->OnClick = Method(this, &TF_Instrucao_Titulo::CheckBox1Click);
    CheckBox2->OnClick = Method(this, &TF_Instrucao_Titulo::CheckBox2Click);
    cbEspecie->OnClick = Method(this, &TF_Instrucao_Titulo::cbEspecieClick);
    SpeedButton1->OnClick = Method(this, &TF_Instrucao_Titulo::SpeedButton1Click);
    edEspecie->OnExit = Method(this, &TF_Instrucao_Titulo::edEspecieExit);
    b_adiciona->OnClick = Method(this, &TF_Instrucao_Titulo::b_adicionaClick);
    b_remove->OnClick = Method(this, &TF_Instrucao_Titulo::b_removeClick);
    b_confirmar->OnClick = Method(this, &TF_Instrucao_Titulo::b_confirmarClick);
    DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaTitulos(c->FieldName()); };
    // Builds an F3 shortcut for a search button. The button pointer is captured by value, as the
    // lambda outlives this call; a disabled button ignores the key.
    auto f3 = [](TButton* b) {
        return [b](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && b->Enabled()) b->Click();
        };
    };
    Edit_Instrucao->OnKeyDown = f3(b_instrucao);
    Edit_Especie->OnKeyDown = f3(b_especie);
    EdtEmpresaLocal->OnKeyDown = f3(b_pesquisaEmpresaLocal);
    EdtContaCorrente->OnKeyDown = f3(b_pesquisaContaCorrente);
    edEspecie->OnKeyDown = f3(SpeedButton1);
    DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_INSERT && b_adiciona->Enabled()) b_adiciona->Click();
    };
    // Ctrl is required, so a plain Delete in the grid does not drop a pending line.
    DBGrid2->OnKeyDown = [this](TObject*, Word& k, TShiftState s) {
        if (k == VK_DELETE && s.Contains(ssCtrl) && b_remove->Enabled()) b_remove->Click();
    };
    OnShow = Method(this, &TF_Instrucao_Titulo::FormShow);
    OnClose = Method(this, &TF_Instrucao_Titulo::FormClose);

    // FormCreate: the owned dialog and account, the design texts, the companies.
    F_Instrucao_Titulo_Detalhe = new TF_Instrucao_Titulo_Detalhe(this, this);
    // A plain object without an owner component, so the destructor has to delete it.
    contaCorrenteSelecionada = new TContaCorrente;
    // Keeps the unfiltered list text. TextoInterno builds each search from it, while
    // sql_apos_pesquisa follows the latest search.
    sql_anterior_titulo = Q_Titulo->SQL().Text();
    sql_apos_pesquisa = sql_anterior_titulo;
    Q_Empresa->Open();
    // Starts with all companies, the row with code 0.
    DBLookupComboBox1->SetKeyValue(Variant(0));
    // These belong to the period and closed-folder check boxes, whose click handlers show them.
    for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, RadioGroup2, cbEspecie, edEspecie, SpeedButton1,
                                                        lbEspecie})
        c->SetVisible(false);
    // Locked until Edit_InstrucaoExit meets an instruction that changes the charge type. Other
    // methods read this enabled state as the sign for such an instruction.
    Edit_Especie->SetEnabled(false);
    b_especie->SetEnabled(false);
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
    delete contaCorrenteSelecionada;
    contaCorrenteSelecionada = nullptr;
    if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

// Gives 0 when the parameters are not open or the company has no row, so callers need no test of
// their own.
double TF_Instrucao_Titulo::ParametroDevolucao(const char* coluna) const {
    if (!Q_Parametros_Financeiro->Active() || Q_Parametros_Financeiro->IsEmpty()) return 0;
    return F(Q_Parametros_Financeiro, coluna)->AsFloat();
}

// Switches the screen to the return's own title list and has to be called before showing it:
// FormShow sees devolucao and leaves the list as it is. The pointer is kept but not freed by this
// form, so the return must live until FormClose has run.
void TF_Instrucao_Titulo::AbreDevolucao(TDevolucaoEmAndamento* d) {
    devolucao = true;
    Devolucao = d;
    Q_Titulo->Close();
    // The text has to end in a condition on an alias T, because b_confirmarClick appends another
    // AND to it.
    Q_Titulo->SQL().SetText(d->SqlTitulosAbertosInstrucao());
    Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(d->PedidoDevolvido());
    Q_Titulo->Open();
    // Searching makes no sense over a fixed list; the search handlers also return early in this
    // mode.
    for (TWinControl* c : std::initializer_list<TWinControl*>{ComboBox1, ComboBox2, B_Pesquisa}) c->SetEnabled(false);
}

// Resets the screen for each showing: number lists, pending lines, total and parameters. Both
// modes pass through here, but only the stand-alone one opens the title list.
void TF_Instrucao_Titulo::FormShow(TObject* Sender) {
    // 1.1
    TF_Single_Form::FormShow(Sender);
    filtro_pesquisar_incluir.clear();
    pnlContaCorrente->SetVisible(false);
    // List 0 collects the titles found by search and include, list 5 those already instructed in a
    // return. Leftovers in either would change which titles are listed.
    LimpaClausulaIn(0);
    LimpaClausulaIn(5);
    // Forgets the keys of an earlier showing, so FormClose can delete only rows inserted since
    // this one began.
    inseridas_.clear();
    // 1.2
    Lb_Especie->SetCaption(QStringLiteral("< Nenhum >"));
    if (!devolucao) {
        Lb_Instrucao->SetCaption(QStringLiteral("< Nenhum >"));
        AbreTitulos(Q_Titulo->SQL().Text());
    }
    // 1.3
    ComboBox1->Items()->Clear();
    if (Q_Titulo->Active())
        for (int i = 0; i < Q_Titulo->FieldCount(); ++i) ComboBox1->Items()->Add(Q_Titulo->Fields()[i]->FieldName());
    // Position 4 is the fifth column, "Favorecido" in the stand-alone query. A list with fewer
    // than five columns starts with no field chosen.
    ComboBox1->SetItemIndex(ComboBox1->Items()->Count() > 4 ? 4 : -1);
    ComboBox2->SetItemIndex(0);
    // 1.4
    Q_Instrucao->Close();
    // Recreates the table empty; valor_total must go back to 0 with it, as it is kept by adding
    // and subtracting lines.
    Q_Instrucao->CreateDataSet();
    valor_total = 0;
    Label6->SetCaption(FormatFloat(QStringLiteral("0.00"), 0));
    b_remove->SetEnabled(false);
    b_confirmar->SetEnabled(false);
    // 1.5
    Q_Parametros_Financeiro->Close();
    // The parameters follow the current company, not the one chosen in the list filter.
    Q_Parametros_Financeiro->ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    Q_Parametros_Financeiro->Open();
}

// Offers the permitted instructions up to the company's limit and treats the choice as if it had
// been typed.
void TF_Instrucao_Titulo::b_instrucaoClick(TObject*) {
    if (Edit_Instrucao->CanFocus()) SetActiveControl(Edit_Instrucao);
    QString sql = QString::fromUtf8(kInstrucoes);
    // A parameter of 0 leaves nothing to choose, null leaves every permitted one.
    const bool comLimite = Q_Parametros_Financeiro->Active() && !Q_Parametros_Financeiro->IsEmpty() &&
                           !F(Q_Parametros_Financeiro, "CODIGO_INSTRUCAO_COBRANCA")->IsNull();
    if (comLimite)
        sql += QStringLiteral("\n   AND IC.CODIGO_INSTRUCAO_COBRANCA <= ") +
               QString::number(F(Q_Parametros_Financeiro, "CODIGO_INSTRUCAO_COBRANCA")->AsFloat(), 'f', 0);
    const Variant v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    // A cancelled search leaves the field and its description unchanged.
    if (VarIsNull(v)) return;
    Edit_Instrucao->SetText(VarToStr(v));
    // Runs the same checks as leaving the field, because setting the text alone triggers none of
    // them.
    Edit_InstrucaoExit(Edit_Instrucao);
}

// Checks the code, shows its description and sets the screen up for it: an instruction that
// changes the charge type opens the charge fields, any other clears and locks them.
void TF_Instrucao_Titulo::Edit_InstrucaoExit(TObject*) {
    if (saindo_) return;
    SaidaUnica unica(saindo_);
    // 2.1
    Lb_Instrucao->SetCaption(QStringLiteral("< Nenhum >"));
    const QString codigo = Edit_Instrucao->Text().trimmed();
    // An empty field may be left freely; b_adicionaClick is where the code becomes compulsory.
    if (codigo.isEmpty()) return;
    // 2.2
    auto q = Consulta(kDadosInstrucao);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Instrução cobrança inválida !"), mtError, mbOKOnly);
        if (Edit_Instrucao->CanFocus()) SetActiveControl(Edit_Instrucao);
        // Abort raises a silent exception, so the rest is skipped and no second error window
        // appears.
        Abort();
    }
    if (F(q.get(), "PERMISSAO")->AsInteger() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                       QStringLiteral("\", não tem permissão na instrução de cobrança: \"") +
                       F(q.get(), "DESCRICAO")->AsString() + QStringLiteral("\".  Por favor, verifique"),
                   mtInformation, mbOKOnly);
        Abort();
    }
    // 2.3
    Lb_Instrucao->SetCaption(F(q.get(), "DESCRICAO")->AsString());
    // 2.4
    const bool especie = F(q.get(), "CAMPO_MODIFICACAO")->AsString() == u"I";
    // This enabled state also decides later whether a line takes its complement from this field or
    // from the dialog.
    Edit_Especie->SetEnabled(especie);
    b_especie->SetEnabled(especie);
    if (especie) {
        if (Edit_Especie->CanFocus()) SetActiveControl(Edit_Especie);
        // The account panel is left alone here; Edit_EspecieExit shows it once the charge type is
        // known.
        return;
    }
    // Removes leftovers of an earlier charge change, so they cannot slip into lines of this
    // instruction.
    for (TEdit* e : {EdtEmpresaLocal, EdtContaCorrente, Edit_Especie}) e->SetText(QString());
    for (TLabel* l : {lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia, Lb_Especie})
        l->SetCaption(QString());
    // Cleared with the fields, so the stored account does not outlive the text that showed it.
    contaCorrenteSelecionada->limpaDados();
    pnlContaCorrente->SetVisible(false);
    if (ComboBox1->Enabled() && ComboBox1->CanFocus()) SetActiveControl(ComboBox1);
}

void TF_Instrucao_Titulo::b_especieClick(TObject*) {
    if (Edit_Especie->CanFocus()) SetActiveControl(Edit_Especie);
    // Returns the first column, the code. The local company search does the same.
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kEspecies), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    Edit_Especie->SetText(VarToStr(v));
    Edit_EspecieExit(Edit_Especie);
}

// Picks the parameter column that holds the instruction for this kind of return and gives its
// value as text. An example: type 1, scope 0 and an electronic charge read
// CODIGO_INSTRUCAO_PARCIAL, while the same return without electronic charge reads
// INSTRUCAO_PARCIAL_DEPOSITO. An unset parameter gives "0", not an empty text.
QString TF_Instrucao_Titulo::InstrucaoDevolucao(double cobrancaEletronica) const {
    const TDevolucaoEmAndamento& d = *Devolucao;
    const bool eletronica = cobrancaEletronica == 1;
    const int k = d.TipoDevolucao();
    const int x = d.Abrangencia();
    const char* coluna = nullptr;
    // Tested first, so a type 0 return with QuebraPeso does not fall into the scope cases below.
    if (k == 6 || (k == 0 && d.QuebraPeso()))
        coluna = eletronica ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO";
    else if ((k == 0 || k == 1) && x == 0)
        coluna = eletronica ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO";
    else if ((k == 0 || k == 1) && x == 1)
        coluna = eletronica ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO";
    // The last row applies after the others.
    if (k == 8) coluna = eletronica ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
    // Empty tells the caller that no rule applies, for instance type 3, and the instruction
    // already in the field stays.
    if (!coluna) return QString();
    return QString::number(ParametroDevolucao(coluna), 'f', 0);
}

// Checks the charge type and decides whether the account panel is needed. In a return, the charge
// type also determines the instruction.
void TF_Instrucao_Titulo::Edit_EspecieExit(TObject*) {
    if (saindo_) return;
    SaidaUnica unica(saindo_);
    // 3.1
    const QString especie = Edit_Especie->Text().trimmed();
    if (especie.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), mtWarning, mbOKOnly);
        // Leaves the handler through a silent exception, after the message has told the user what
        // is missing.
        Abort();
    }
    // 3.2
    auto q = Consulta(kDadosEspecie);
    q->ParamByName(QStringLiteral("ESPECIE")).SetAsString(especie);
    q->Open();
    // Hidden first, so only a known charge type of kind CO shows the panel; an unknown code hides
    // it and blanks the description.
    pnlContaCorrente->SetVisible(false);
    if (!q->IsEmpty() && F(q.get(), "TIPO")->AsString() == u"CO") pnlContaCorrente->SetVisible(true);
    Lb_Especie->SetCaption(q->IsEmpty() ? QString() : F(q.get(), "DESCRICAO")->AsString());
    // 3.3
    if (devolucao && Devolucao && !q->IsEmpty()) {
        // Depends on COBRANCA_ELETRONICA of the charge type just read, so it has to follow the
        // query above.
        const QString codigo = InstrucaoDevolucao(F(q.get(), "COBRANCA_ELETRONICA")->AsFloat());
        if (!codigo.isEmpty()) {
            Edit_Instrucao->SetText(codigo);
            // Only the description is taken from this query; the permission is checked when the
            // line is added.
            auto i = Consulta(kDadosInstrucao);
            i->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
            i->Open();
            Lb_Instrucao->SetCaption(i->IsEmpty() ? QString() : F(i.get(), "DESCRICAO")->AsString());
        }
    }
}

void TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick(TObject*) {
    if (EdtEmpresaLocal->CanFocus()) SetActiveControl(EdtEmpresaLocal);
    if (b_pesquisaEmpresaLocal->Enabled()) {
        const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kEmpresasLocais), 1, 2, 1, pgWordSearch);
        if (!VarIsNull(v)) EdtEmpresaLocal->SetText(VarToStr(v));
    }
    // Runs even after a cancelled search, so whatever code is in the field gets checked.
    EdtEmpresaLocalExit(EdtEmpresaLocal);
}

// Looks the company up and, stand-alone, refreshes the title list, because the local company is
// one of its filters while the account panel is visible.
void TF_Instrucao_Titulo::EdtEmpresaLocalExit(TObject*) {
    if (saindo_) return;
    SaidaUnica unica(saindo_);
    const QString codigo = EdtEmpresaLocal->Text().trimmed();
    if (codigo.isEmpty()) return;
    auto q = Consulta(kEmpresaLocal);
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsString(codigo);
    q->Open();
    if (q->IsEmpty()) {
        Aviso(QStringLiteral("Empresa Local não cadastrada!"), MB_ICONWARNING);
        lblDescricaoEmpresaLocal->SetCaption(QString());
        if (EdtEmpresaLocal->CanFocus()) SetActiveControl(EdtEmpresaLocal);
        // The code stays in the field for correction, and the title list is not refreshed.
        return;
    }
    lblDescricaoEmpresaLocal->SetCaption(q->Fields()[0]->AsString());
    if (!devolucao) B_PesquisaClick(B_Pesquisa);
}

// Finds the account for the charge type and local company and loads it into
// contaCorrenteSelecionada. With pesquisa true the user picks from a dialog, otherwise the typed
// number is looked up. Returns true only with an account loaded; b_adicionaClick stops on false.
bool TF_Instrucao_Titulo::ContaCorrente(bool pesquisa) {
    // 5.1
    const QString especie = Edit_Especie->Text().trimmed();
    if (especie.isEmpty()) {
        Aviso(QStringLiteral("Informe a Epécie de Cobrança!"), MB_ICONWARNING);
        if (Edit_Especie->CanFocus()) SetActiveControl(Edit_Especie);
        return false;
    }
    // 5.2
    auto e = Consulta(kDadosEspecie);
    e->ParamByName(QStringLiteral("ESPECIE")).SetAsString(especie);
    e->Open();
    if (e->IsEmpty()) {
        Aviso(QStringLiteral("Espécie de Cobrança não cadastrada!"), MB_ICONWARNING);
        return false;
    }
    // The bank limits which accounts qualify, so a charge type without one cannot go on.
    if (F(e.get(), "CODIGO_BANCO")->IsNull()) {
        Aviso(QStringLiteral("Banco não informado na Epécie de Cobrança!"), MB_ICONWARNING);
        return false;
    }
    // 5.3
    const QString local = EdtEmpresaLocal->Text().trimmed();
    if (local.isEmpty()) {
        Aviso(QStringLiteral("Informe a Empresa Local!"), MB_ICONINFORMATION);
        return false;
    }
    // 5.4
    const QString sql = QString::fromUtf8(kContas);
    // Opened independently of the dialog, as the choice and the typed number are both matched
    // against these rows.
    auto c = Consulta(kContas);
    c->ParamByName(QStringLiteral("BANCO")).SetAsFloat(F(e.get(), "CODIGO_BANCO")->AsFloat());
    c->ParamByName(QStringLiteral("EMPRESA")).SetAsString(local);
    c->Open();
    // 5.5
    double escolhida = 0;
    if (pesquisa && b_pesquisaContaCorrente->Enabled()) {
        // The dialog runs the same SQL on its own query, so the parameters must be bound there
        // before it opens.
        TQuery* pq = F_PesquisaGlobal2->Query;
        pq->ParamByName(QStringLiteral("BANCO")).SetAsFloat(F(e.get(), "CODIGO_BANCO")->AsFloat());
        pq->ParamByName(QStringLiteral("EMPRESA")).SetAsString(local);
        const Variant v = F_PesquisaGlobal2->Open(sql, 7, 1, 1, pgWordSearch);
        // Cancelling gives 0, which below means no filter by key: a sole account is then taken,
        // and several open the dialog once more.
        escolhida = VarIsNull(v) ? 0 : v.toDouble();
    }
    // 5.6 and 5.7
    const QString numero = EdtContaCorrente->Text().trimmed();
    if (numero.isEmpty() && !pesquisa) {
        Aviso(QStringLiteral("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de "
                             "Espécie de Cobrança."),
              MB_ICONWARNING);
        if (EdtContaCorrente->CanFocus()) SetActiveControl(EdtContaCorrente);
        return false;
    }
    // 0 means no filter by number. A typed text that is no number becomes -1 and a stored one -2,
    // so two unreadable numbers do not count as equal.
    const double numeroConta = pesquisa ? 0 : StrToFloatDef(numero, -1);
    QList<double> achadas;
    for (c->First(); !c->Eof(); c->Next()) {
        // Compared as numbers, so "00123" finds the account stored as "123".
        const bool numeroOk = numeroConta == 0 || StrToFloatDef(F(c.get(), "Número")->AsString(), -2) == numeroConta;
        const bool chaveOk = escolhida == 0 || F(c.get(), "Chave")->AsFloat() == escolhida;
        if (numeroOk && chaveOk) achadas << F(c.get(), "Chave")->AsFloat();
    }
    double chave = 0;
    // The old descriptions are blanked, because they would describe an account the current number
    // does not match.
    if (achadas.isEmpty()) {
        for (TLabel* l : {lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia}) l->SetCaption(QString());
        Aviso(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"), MB_ICONWARNING);
        if (EdtContaCorrente->CanFocus()) SetActiveControl(EdtContaCorrente);
        return false;
    }
    if (achadas.size() == 1) {
        chave = achadas.first();
    } else {
        // The same number can exist in more than one agency or company, so the user has to decide
        // between the matches.
        TQuery* pq = F_PesquisaGlobal2->Query;
        pq->ParamByName(QStringLiteral("BANCO")).SetAsFloat(F(e.get(), "CODIGO_BANCO")->AsFloat());
        pq->ParamByName(QStringLiteral("EMPRESA")).SetAsString(local);
        const Variant v = F_PesquisaGlobal2->Open(sql, 7, 1, 1, pgWordSearch);
        // A cancelled choice gives key 0; loading it then leaves the account empty and the method
        // returns false.
        chave = VarIsNull(v) ? 0 : v.toDouble();
    }
    contaCorrenteSelecionada->carregaDados(chave);
    if (contaCorrenteSelecionada->getSequencialContaCorrente() == 0) return false;
    const TContaCorrente& cc = *contaCorrenteSelecionada;
    lblDescricaoContaCorrente->SetCaption(cc.descricaoConta);
    lblDescricaoBanco->SetCaption(QString::number(cc.codigoBanco, 'f', 0) + QStringLiteral(" - ") + cc.nomeBanco);
    lblDescricaoAgencia->SetCaption(cc.codigoAgencia + QStringLiteral(" - ") + cc.nomeAgencia);
    // Rewrites the field from the loaded account, which also fills it after a choice in the
    // dialog.
    EdtContaCorrente->SetText(QString::number(cc.numeroConta, 'f', 0));
    return true;
}

void TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick(TObject*) {
    if (EdtContaCorrente->CanFocus()) SetActiveControl(EdtContaCorrente);
    // The result is not needed here: the method has already shown its messages and filled the
    // labels.
    ContaCorrente(true);
}

void TF_Instrucao_Titulo::EdtContaCorrenteExit(TObject*) {
    if (saindo_) return;
    SaidaUnica unica(saindo_);
    ContaCorrente(false);
}

// Gives the inner query of a search: the base list with a period, the closed-folder list, or the
// plain base list. The period is tested first, and the click handlers keep both boxes from being
// ticked together.
QString TF_Instrucao_Titulo::TextoInterno() const {
    if (CheckBox1->Checked()) {
        // These are the quoted aliases of the base query, reachable because that query is wrapped
        // as a subquery.
        const QString campo = RadioGroup2->ItemIndex() == 1 ? QStringLiteral("\"Data Emissão\"") : QStringLiteral("\"Vencimento\"");
        return QStringLiteral("SELECT * FROM (") + sql_anterior_titulo + QStringLiteral(") P\n WHERE ") + campo +
               QStringLiteral(" BETWEEN CAST(:data_inicial AS timestamp) AND CAST(:data_final AS timestamp)");
    }
    if (CheckBox2->Checked()) {
        QString s = QString::fromUtf8(kPastasFechadas);
        // Can simply be appended since the closed-folder query ends within its WHERE clause and
        // names the species table E.
        if (cbEspecie->Checked()) s += QStringLiteral("\n   AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE");
        return s;
    }
    return sql_anterior_titulo;
}

QString TF_Instrucao_Titulo::Predicado(const QString& campo, int operador) const {
    // Only a field of the title list, quoted as an identifier (the original
    // spliced the chosen text between double quotes).
    if (!Q_Titulo->FindField(campo)) throw Exception(QStringLiteral("Campo de pesquisa inválido: ") + campo);
    // Inner quotes are doubled as SQL requires in a quoted identifier; the quotes also preserve
    // case, spaces and accents.
    QString ident = campo;
    ident.replace(u'"', QStringLiteral("\"\""));
    ident = u'"' + ident + u'"';
    static const char* const ops[] = {"=", "<", "<=", ">", ">=", "<>"};
    // The column is cast to text so that numbers and dates can be searched by pattern as well. The
    // empty ESCAPE makes a backslash an ordinary character; % and _ typed by the user still act as
    // wildcards. No selection (-1) also lands here.
    if (operador <= 2) return QStringLiteral("CAST(") + ident + QStringLiteral(" AS varchar) LIKE :palavra ESCAPE ''");
    // Positions beyond the list are treated as equality.
    if (operador > 8) operador = 3;
    // The comparisons start at position 3, so position 5 picks ops[2], "<=".
    return ident + u' ' + QString::fromLatin1(ops[operador - 3]) + QStringLiteral(" :palavra");
}

// Shapes the typed word for the operator chosen: "SILVA" becomes "%SILVA%", "SILVA%" or "%SILVA"
// for the three patterns and stays as it is for comparisons. An empty word gives a pattern that
// matches any value except null.
QString TF_Instrucao_Titulo::PalavraPesquisa() const {
    QString w = Word_Search->Text().trimmed();
    // Only the word is converted, not the column, so the choice has to fit how the data is stored.
    if (RadioGroup1->ItemIndex() == 0) w = w.toUpper();
    else if (RadioGroup1->ItemIndex() == 1) w = w.toLower();
    switch (ComboBox2->ItemIndex()) {
    case 0: return u'%' + w + u'%';
    case 1: return w + u'%';
    case 2: return u'%' + w;
    default: return w;
    }
}

// Lists the title keys of the pending lines, for leaving those titles out of the list.
QStringList TF_Instrucao_Titulo::ChavesPendentes() const {
    QStringList chaves;
    if (!Q_Instrucao->Active()) return chaves;
    for (int i = 0; i < Q_Instrucao->RecordCount(); ++i) {
        TPeekScope p(*Q_Instrucao, i);
        // Fixed notation without decimals is needed: the default format would turn 1234567 into
        // "1.23457e+06".
        chaves << QString::number(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat(), 'f', 0);
    }
    return chaves;
}

// Binds the values of the title queries from the controls as they stand now. The different texts
// share this method because a parameter the text lacks is skipped.
void TF_Instrucao_Titulo::ParametrosTitulo(TQuery* q, const QString& palavra, bool comPalavra) {
    auto define = [q](const char* nome, const Variant& v) {
        if (TParam* p = q->Params().FindParam(QString::fromLatin1(nome))) p->SetValue(v);
    };
    // No company chosen counts as 0, which selects all of them.
    define("empresa", VarIsNull(DBLookupComboBox1->KeyValue()) ? Variant(0) : DBLookupComboBox1->KeyValue());
    if (CheckBox1->Checked()) {
        define("data_inicial", Variant(DateEdit1->Date()));
        define("data_final", Variant(DateEdit2->Date()));
    }
    if (CheckBox2->Checked() && cbEspecie->Checked()) define("CODIGO_ESPECIE", Variant(edEspecie->Text().trimmed()));
    // 4: the local company only while the account panel asks for one.
    const QString local = EdtEmpresaLocal->Text().trimmed();
    define("codigo_empresa_local",
           pnlContaCorrente->Visible() && !local.isEmpty() ? Variant(StrToFloatDef(local, 0)) : Variant(0));
    if (comPalavra) define("palavra", Variant(palavra));
    // Keys 12 and 15 are passed as "{12,15}". One parameter serves a list of any length, and the
    // keys do not enter the SQL text.
    if (TParam* p = q->Params().FindParam(QStringLiteral("pendentes"))) p->SetAsString(Arranjo(ChavesPendentes()));
}

// The order matters: the parameters can be bound only after the new text has brought them into
// being, and the query has to be closed while its text changes.
void TF_Instrucao_Titulo::AbreTitulos(const QString& sql) {
    Q_Titulo->Close();
    Q_Titulo->SQL().SetText(sql);
    ParametrosTitulo(Q_Titulo, PalavraPesquisa(), true);
    Q_Titulo->Open();
}

// Reopens the last search without the pending titles. sql_apos_pesquisa itself stays free of that
// condition, so after a removal the title comes back.
void TF_Instrucao_Titulo::ReconstroiTitulos() {
    QString sql = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) L ");
    // Pending titles are never listed twice; their keys are bound as one array.
    if (Q_Instrucao->Active() && !Q_Instrucao->IsEmpty())
        sql += QStringLiteral("WHERE \"Chave\" <> ALL (CAST(:pendentes AS numeric[]))");
    AbreTitulos(sql);
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
    TAmpulheta ampulheta;
    // The chosen text is a field name; Predicado refuses one that the open list does not have.
    const QString campo = ComboBox1->Text();
    // Three layers: the inner query, the search condition around it, and the exclusion of pending
    // titles added by ReconstroiTitulos. The subquery is what allows a condition on the quoted
    // aliases.
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + TextoInterno() + QStringLiteral(") I\nWHERE ") +
                        Predicado(campo, ComboBox2->ItemIndex());
    ReconstroiTitulos();
}

void TF_Instrucao_Titulo::B_PesquisaClick(TObject*) {
    if (devolucao) return;
    Montar_SQL_Titulo();
}

// Searches and queues in one step. The keys found go into number list 0, the title list is rebuilt
// from that list, and b_adicionaClick takes over. List 0 is emptied only in FormShow, so repeated
// use gathers the results of several searches.
void TF_Instrucao_Titulo::SpeedButton2Click(TObject*) {
    if (devolucao) return;
    // 7.1
    sql_apos_pesquisa.clear();
    const QString interno = QStringLiteral("SELECT * FROM (") + TextoInterno() + QStringLiteral(") I");
    // 7.2
    filtro_pesquisar_incluir = QStringLiteral("WHERE ") + Predicado(ComboBox1->Text(), ComboBox2->ItemIndex());
    sql_apos_pesquisa2 = interno + u'\n' + filtro_pesquisar_incluir;
    QString aux = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa2 + QStringLiteral(" ) X");
    if (Q_Instrucao->Active() && !Q_Instrucao->IsEmpty())
        aux += QStringLiteral(" WHERE \"Chave\" <> ALL (CAST(:pendentes AS numeric[]))");
    // A query of its own, so the visible list does not change while the keys are being collected.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(aux);
    ParametrosTitulo(q.get(), PalavraPesquisa(), true);
    q->Open();
    // Remembered before the walk through the rows; with no new title, nothing is added at the end.
    const bool achou = !q->IsEmpty();
    for (q->First(); !q->Eof(); q->Next()) InsereClausulaIn(0, Variant(F(q.get(), "Chave")->AsFloat()));
    // 7.3
    sql_apos_pesquisa = interno + QStringLiteral(" WHERE \"Chave\" IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)");
    // Has to run before adding, since b_adicionaClick works on the rows of Q_Titulo.
    ReconstroiTitulos();
    // 7.4
    if (achou) b_adicionaClick(b_adiciona);
}

void TF_Instrucao_Titulo::b_selecionaClick(TObject*) {
    if (!Q_Titulo->Active()) return;
    // The walk visits each row to mark it, and the grid should not follow the cursor meanwhile.
    Q_Titulo->DisableControls();
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next()) DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    Q_Titulo->First();
    Q_Titulo->EnableControls();
}

// Shows or hides the period fields. Ticking it sets both dates to today and unticks the
// closed-folder box, as TextoInterno can apply only one of the two.
void TF_Instrucao_Titulo::CheckBox1Click(TObject*) {
    const bool v = CheckBox1->Checked();
    for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, RadioGroup2}) c->SetVisible(v);
    if (v) {
        DateEdit1->SetDate(Date());
        DateEdit2->SetDate(Date());
        RadioGroup2->SetItemIndex(0);
        CheckBox2->SetChecked(false);
    }
}

void TF_Instrucao_Titulo::CheckBox2Click(TObject*) {
    const bool v = CheckBox2->Checked();
    for (TControl* c : std::initializer_list<TControl*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie}) c->SetVisible(v);
    if (v) {
        cbEspecie->SetChecked(false);
        // Called directly, so the species field is set up properly even if its box was already
        // unticked.
        cbEspecieClick(cbEspecie);
        CheckBox1->SetChecked(false);
    }
}

// Only enables the field; the condition itself is added by TextoInterno when the box is ticked.
void TF_Instrucao_Titulo::cbEspecieClick(TObject*) {
    const bool v = cbEspecie->Checked();
    edEspecie->SetEnabled(v);
    SpeedButton1->SetEnabled(v);
    edEspecie->SetColor(v ? clWindow : clBtnFace);
    if (v && edEspecie->CanFocus()) SetActiveControl(edEspecie);
}

void TF_Instrucao_Titulo::SpeedButton1Click(TObject*) {
    if (edEspecie->CanFocus()) SetActiveControl(edEspecie);
    TQuery* q = F_PesquisaGlobal->Query;
    q->SQL().SetText(QString::fromUtf8(kEspeciesTitulo));
    // The second column of kEspeciesTitulo is the code, which is what the field and the filter
    // work with.
    F_PesquisaGlobal->ResultField = 2;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    edEspecie->SetText(VarToStr(v));
    edEspecieExit(edEspecie);
}

// Only shows the description; an unknown code is not refused and simply finds no titles.
void TF_Instrucao_Titulo::edEspecieExit(TObject*) {
    lbEspecie->SetCaption(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_ESPECIE"), Variant(edEspecie->Text().trimmed()))
                              .toString());
}

// Orders the list by the clicked column. The first click wraps the SQL in a subquery and appends
// the marker and an ORDER BY; the next click cuts the text at the marker and appends a new order,
// so the subqueries do not pile up. The order lives only in the text of Q_Titulo and is gone once
// ReconstroiTitulos runs.
void TF_Instrucao_Titulo::OrdenaTitulos(const QString& campo) {
    if (!Q_Titulo->FindField(campo)) return;
    QString sql = Q_Titulo->SQL().Text();
    const int marca = sql.indexOf(QString::fromLatin1(kMarcaOrdem));
    if (marca >= 0) sql = sql.left(marca);
    else sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n");
    QString ident = campo;
    ident.replace(u'"', QStringLiteral("\"\""));
    AbreTitulos(sql + QString::fromLatin1(kMarcaOrdem) + QStringLiteral("\nORDER BY \"") + ident + u'"');
}

// Proposes the complement amount for a return, read for the current title of Q_Titulo. The first
// case that fits wins: composition O, then grouped orders, then whole returns and types 3 and 6,
// and the general total for the rest.
QString TF_Instrucao_Titulo::ComplementoDevolucao() const {
    const TDevolucaoEmAndamento& d = *Devolucao;
    const bool composicaoO = d.ComposicaoRepresentante() == u"O";
    const int k = d.TipoDevolucao();
    if (composicaoO) return Decimal(Truncar(d.DESCONTO_SOBREPRECO()));
    if (d.PedidoAgrupado() == 1) {
        const double valor = F(Q_Titulo, "Valor")->AsFloat();
        const double abatimento = F(Q_Titulo, "ABATIMENTO")->AsFloat();
        // Limits the discount to what the title can bear. With a value of 100 and a rebate of 20,
        // a discount of 90 is cut to 80, because 100 is less than 110; a discount of 50 passes
        // unchanged.
        if (valor < d.TOTAL_DESCONTO() + abatimento) return Decimal(valor - abatimento);
        return Decimal(d.TOTAL_DESCONTO());
    }
    if (d.Abrangencia() == 1 || k == 3 || k == 6) {
        const double t = d.TOTAL_DESCONTO_2() + d.TOTAL_VALOR_ICMS_ST();
        // The same idea against the open amount: a total of 500 on a title with 300 open proposes
        // 300.
        const double aberto = F(Q_Titulo, "VALOR_ABERTO")->AsFloat();
        if (aberto >= t) return FormatFloat(QStringLiteral(",0.00"), t);
        return Decimal(aberto);
    }
    return Decimal(d.TOTAL_GERAL());
}

// Appends a new line and sets up its complement for the instruction: mask, default and the state
// of the dialog's field. The line is left in insert state, so the caller has to post or cancel it.
void TF_Instrucao_Titulo::PreparaLinha() {
    // 8.3
    auto q = Consulta(kDadosInstrucao);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(Edit_Instrucao->Text().trimmed());
    q->Open();
    Q_Instrucao->Append();
    TField* comp = F(Q_Instrucao, "COMPLEMENTO");
    // The field object is reused from line to line, so a date mask from an earlier instruction
    // must be removed first.
    comp->SetEditMask(QString());
    TDBEdit* edit = F_Instrucao_Titulo_Detalhe->DBEdit1;
    const QString tipo = F(q.get(), "TIPO_COMPLEMENTO")->AsString();
    if (F(q.get(), "COMPLEMENTO")->AsInteger() == 1) {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
        edit->SetReadOnly(false);
        // The mask fixes the shape only; whether the date exists is checked by the dialog's OK
        // button.
        if (tipo == u"D") comp->SetEditMask(QStringLiteral("99/99/0000"));
        if (tipo == u"V") {
            // A single dot marks a complement the user does not enter.
            comp->SetAsString(QStringLiteral("."));
            edit->SetReadOnly(true);
        }
    } else {
        comp->SetAsString(QStringLiteral("."));
        edit->SetEnabled(false);
        edit->SetColor(clMenu);
    }
    // 8.4
    if (devolucao && Devolucao && Q_Titulo->Active() && !Q_Titulo->IsEmpty()) comp->SetAsString(ComplementoDevolucao());
}

// Copies the current title and the chosen instruction into the line being inserted. With copia the
// date, complement and note are set as well, as a batch repeats them for each title; without it
// they come from the caller or the dialog.
void TF_Instrucao_Titulo::PreencheLinha(const QString& data, const QString& complemento, const QString& observacao, bool copia) {
    TDataSet* l = Q_Instrucao;
    F(l, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(F(Q_Titulo, "Chave")->AsFloat());
    F(l, "CODIGO_INSTRUCAO_COBRANCA")->SetAsString(Edit_Instrucao->Text().trimmed());
    F(l, "DESCRICAO_INSTRUCAO")->SetAsString(Lb_Instrucao->Caption());
    // Left null for other instructions, which b_confirmarClick takes as no change of charge type.
    if (Edit_Especie->Enabled()) F(l, "ID_ESPECIE_COBRANCA")->SetAsString(Edit_Especie->Text().trimmed());
    F(l, "NUMERO_TITULO")->SetAsString(F(Q_Titulo, "Numero")->AsString());
    F(l, "NUMERO_TITULO_BANCO")->SetAsString(F(Q_Titulo, "NUMERO_TITULO_BANCO")->AsString());
    // Passed as a value and not as text, so the date does not go through a text conversion.
    F(l, "DATA_VENCIMENTO")->SetValue(F(Q_Titulo, "Vencimento")->Value());
    F(l, "VALOR")->SetAsFloat(F(Q_Titulo, "Valor")->AsFloat());
    F(l, "FAVORECIDO")->SetAsString(F(Q_Titulo, "Favorecido")->AsString());
    // Without the panel the account stays null and is inserted as null.
    if (pnlContaCorrente->Visible())
        F(l, "SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(contaCorrenteSelecionada->getSequencialContaCorrente());
    if (copia) {
        F(l, "DATA")->SetAsString(data);
        F(l, "COMPLEMENTO")->SetAsString(complemento);
        F(l, "OBSERVACAO")->SetAsString(observacao);
    }
}

// Shows the running total and allows removing and confirming only while there are lines. To be
// called after each change of the pending list.
void TF_Instrucao_Titulo::AjustaTotais() {
    Label6->SetCaption(FormatFloat(QStringLiteral("0.00"), valor_total));
    const bool linhas = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
    b_remove->SetEnabled(linhas);
    b_confirmar->SetEnabled(linhas);
}

// Queues the current title, or all marked ones if at least two are marked. Account and instruction
// are checked first, then a line is prepared and completed by the dialog, or without it when the
// instruction changes the charge type.
void TF_Instrucao_Titulo::b_adicionaClick(TObject*) {
    // 8.1
    if (pnlContaCorrente->Visible() && !ContaCorrente(false)) return;
    // 8.2
    auto q = Consulta(kDadosInstrucao);
    // Checked again here, because the code can arrive without passing its exit handler, as when
    // Edit_EspecieExit fills it in for a return.
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(Edit_Instrucao->Text().trimmed());
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Instrução cobrança inválida !"), mtError, mbOKOnly);
        if (Edit_Instrucao->CanFocus()) SetActiveControl(Edit_Instrucao);
        Abort();
    }
    if (F(q.get(), "PERMISSAO")->AsInteger() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                       QStringLiteral("\", não tem permissão na instrução de cobrança: \"") +
                       F(q.get(), "DESCRICAO")->AsString() + QStringLiteral("\".  Por favor, verifique"),
                   mtInformation, mbOKOnly);
        Abort();
    }
    const bool especie = Edit_Especie->Enabled();
    const QString hoje = DateToStr(Date());
    // The line has to exist before the dialog opens, since the dialog's fields edit it through
    // DS_Instrucao.
    PreparaLinha();
    // One marked row is handled like none: the current title is taken.
    if (DBGrid1->SelectedRows()->Count() < 2) {
        // 8.5
        PreencheLinha(QString(), QString(), QString(), false);
        F(Q_Instrucao, "DATA")->SetAsDateTime(Date());
        if (especie) {
            // When the charge type changes, its code is the complement, so there is nothing to ask
            // and the dialog is skipped.
            F(Q_Instrucao, "COMPLEMENTO")->SetAsString(Edit_Especie->Text().trimmed());
            F(Q_Instrucao, "OBSERVACAO")->SetAsString(QStringLiteral("."));
        } else if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
            // Cancelling drops the prepared line, and the pending list is as it was before.
            Q_Instrucao->Cancel();
            AjustaTotais();
            return;
        }
        Q_Instrucao->Post();
        // Read after Post, when the posted line is still the current one.
        valor_total += F(Q_Instrucao, "VALOR")->AsFloat();
    } else {
        // 8.6
        F(Q_Instrucao, "DATA")->SetAsDateTime(Date());
        QString data = hoje, complemento, observacao = QStringLiteral(".");
        if (especie) {
            complemento = Edit_Especie->Text().trimmed();
        } else {
            if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
                Q_Instrucao->Cancel();
                AjustaTotais();
                return;
            }
            // Taken out of the line before the loop, because each title gets a line of its own and
            // these values must be copied to all of them.
            data = F(Q_Instrucao, "DATA")->AsString();
            complemento = F(Q_Instrucao, "COMPLEMENTO")->AsString();
            observacao = F_Instrucao_Titulo_Detalhe->DBMemo1->Text();
        }
        // Keeps the grids from following the walk through the titles.
        Q_Titulo->DisableControls();
        TBookmarkList* marcados = DBGrid1->SelectedRows();
        for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next()) {
            if (!marcados->CurrentRowSelected()) continue;
            PreencheLinha(data, complemento, observacao, true);
            Q_Instrucao->Post();
            valor_total += F(Q_Instrucao, "VALOR")->AsFloat();
            // Prepares the line for the next title. Three marked titles thus post three lines and
            // prepare four, and the fourth is cancelled after the loop.
            PreparaLinha();
        }
        Q_Titulo->EnableControls();
        Q_Instrucao->Cancel();   // the last line, left empty
    }
    // Takes the queued titles off the list. In a return the list is fixed and keeps them.
    if (!devolucao) ReconstroiTitulos();
    // 8.7
    AjustaTotais();
}

void TF_Instrucao_Titulo::b_removeClick(TObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    // The current line only, in both modes, and its value leaves the total.
    valor_total -= F(Q_Instrucao, "VALOR")->AsFloat();
    // The value is subtracted before this, because afterwards another line is current.
    Q_Instrucao->Delete();
    // The removed title reappears in the list, if it still fits the last search.
    if (!devolucao) ReconstroiTitulos();
    AjustaTotais();
}

// Writes each pending line as an instruction. Stand-alone, all lines go in one transaction and are
// committed here; in a return nothing is committed, as that belongs to the operation the return is
// part of. A charge change may also recalculate the title's fine and daily interest.
void TF_Instrucao_Titulo::b_confirmarClick(TObject*) {
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // 11.1
    std::unique_ptr<TTransaction> t;
    // Empty when a transaction is already open; the end of the method then commits that one
    // instead.
    if (!devolucao && !db->InTransaction()) t = std::make_unique<TTransaction>(db);
    // Collected apart and added to inseridas_ only after success, so that list does not name rows
    // of a failed run.
    QStringList inseridasAgora;
    // A setting that cannot be read counts as empty and leads to the default calculation, so it
    // does not stop the confirmation.
    const QString calculoMora = [] {
        try {
            return VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_MORA"))).toUpper();
        } catch (const std::exception&) {
            return QString();
        }
    }();
    const QString calculoMulta = [] {
        try {
            return VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_MULTA"))).toUpper();
        } catch (const std::exception&) {
            return QString();
        }
    }();
    try {
        // 11.2
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
            // Drawn before the insert because the key is needed again for the link to the return
            // and for a later deletion.
            const double chave = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_INSTRUCAO_TITULO"));
            auto i = Consulta(kInsere);
            i->ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(chave);
            i->ParamByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsFloat(F(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
            i->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat());
            i->ParamByName(QStringLiteral("DATA")).SetAsDateTime(F(Q_Instrucao, "DATA")->AsDateTime());
            i->ParamByName(QStringLiteral("USUARIO")).SetAsInteger(CodigoUsuarioAtual());
            i->ParamByName(QStringLiteral("COMPLEMENTO")).SetAsString(F(Q_Instrucao, "COMPLEMENTO")->AsString());
            i->ParamByName(QStringLiteral("OBSERVACAO")).SetAsString(F(Q_Instrucao, "OBSERVACAO")->AsString());
            const double conta = F(Q_Instrucao, "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
            // No account is written as null, not as 0.
            if (conta != 0) i->ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE")).SetAsFloat(conta);
            else i->ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE")).Clear();
            i->ExecSQL();
            inseridasAgora << QString::number(chave, 'f', 0);
            // 11.3
            if (devolucao) {
                auto r = Consulta(kRelaciona);
                r->ParamByName(QStringLiteral("id_devolucao_pedido")).SetAsFloat(Devolucao ? Devolucao->IdDevolucao() : 0);
                r->ParamByName(QStringLiteral("sequencial_instrucao_receber")).SetAsFloat(chave);
                r->Open();
                // Marks the title as instructed; the list reopened at the end leaves out the
                // titles of list 5.
                InsereClausulaIn(5, Variant(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat()));
            }
            // 11.4
            if (!devolucao && !F(Q_Instrucao, "ID_ESPECIE_COBRANCA")->IsNull()) {
                auto e = Consulta(kDadosEspecie);
                e->ParamByName(QStringLiteral("ESPECIE")).SetAsFloat(F(Q_Instrucao, "ID_ESPECIE_COBRANCA")->AsFloat());
                e->Open();
                auto ti = Consulta(kTituloMulta);
                ti->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat());
                ti->Open();
                // Recalculates only for a title of origin D that moves to a CO charge type at a
                // different bank. In other cases the title keeps its rates.
                if (!e->IsEmpty() && !ti->IsEmpty() && F(ti.get(), "ORIGEM")->AsString() == u"D" &&
                    F(e.get(), "TIPO")->AsString() == u"CO" &&
                    F(ti.get(), "CODIGO_BANCO")->AsFloat() != F(e.get(), "CODIGO_BANCO")->AsFloat()) {
                    const double valor = F(ti.get(), "VALOR")->AsFloat();
                    const double moraEsp = F(e.get(), "PERCENTUAL_MORA_DIARIA")->AsFloat();
                    const double multaEsp = F(e.get(), "MULTA")->AsFloat();
                    // With a rate of 0.2 and a title of 500, METODO_C stores 0.2 as it is, and any
                    // other setting stores 1.00 as an amount.
                    const double mora = calculoMora == u"METODO_C" ? moraEsp : moraEsp * valor / 100;
                    // Here METODO_C is the one that calculates: a fine of 2 on a title of 500 is
                    // stored as 10, otherwise as 2.
                    const double multa = calculoMulta == u"METODO_C" ? multaEsp * valor / 100 : multaEsp;
                    auto u = Consulta(kAtualizaMulta);
                    u->ParamByName(QStringLiteral("MULTA")).SetAsFloat(multa);
                    u->ParamByName(QStringLiteral("MORA_DIARIA")).SetAsFloat(mora);
                    u->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat());
                    u->ExecSQL();
                }
            }
        }
    } catch (...) {
        // The pending list stays as it was; stand-alone, nothing of it stays.
        Q_Instrucao->First();
        throw;
    }
    // 11.5
    if (t) t->Commit();
    else if (!devolucao && db->InTransaction()) db->CommitPoint();
    // Added up over several confirmations of the same showing, as FormClose may have to take all
    // of them back.
    inseridas_ << inseridasAgora;
    // 11.6
    Atualiza_Dados();
    // 11.7
    if (devolucao) {
        // Reopened with the instructed titles excluded, so the same title is not offered again in
        // this return.
        Q_Titulo->Close();
        Q_Titulo->SQL().Add(QStringLiteral("AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 5)"));
        Q_Titulo->Open();
    } else if (Edit_Instrucao->CanFocus()) {
        SetActiveControl(Edit_Instrucao);
    }
    // 11.8
    MessageDlg(QStringLiteral("Operação confirmada !"), mtInformation, mbOKOnly);
}

// Empties the entry fields after a confirmation. The lines, the total, the stored account and its
// panel go together, since each of them describes the same entry.
void TF_Instrucao_Titulo::Atualiza_Dados() {
    Q_Instrucao->EmptyTable();
    valor_total = 0;
    // A return keeps its instruction code, because the next title usually needs one set by the
    // return and not by the user.
    if (!devolucao) Edit_Instrucao->SetText(QString());
    for (TEdit* e : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente}) e->SetText(QString());
    for (TLabel* l : {Lb_Instrucao, Lb_Especie, lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco,
                      lblDescricaoAgencia})
        l->SetCaption(QString());
    contaCorrenteSelecionada->limpaDados();
    pnlContaCorrente->SetVisible(false);
    AjustaTotais();
}

// Applies only to a return that is ungrouped, of type 0 or 1, with scope 1 and a composition other
// than O. It compares the sum of the instruction amounts with the return's total and, if they
// differ, lets the user close anyway or go back.
void TF_Instrucao_Titulo::FormClose(TObject*, TCloseAction& Action) {
    if (!devolucao || !Devolucao) return;
    const TDevolucaoEmAndamento& d = *Devolucao;
    const int k = d.TipoDevolucao();
    if (!(d.PedidoAgrupado() == 0 && (k == 0 || k == 1) && d.Abrangencia() == 1 && d.ComposicaoRepresentante() != u"O")) return;
    auto q = Consulta(kSomaIntegral);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(ParametroDevolucao("CODIGO_INSTRUCAO_INTEGRAL"));
    q->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(d.PedidoDevolvido());
    q->Open();
    double v = 0;
    // A complement that is not a number, such as the dot, counts as 0.
    for (q->First(); !q->Eof(); q->Next()) v += StrToFloatDef(q->Fields()[0]->AsString(), 0);
    const double t = d.TOTAL_DESCONTO();
    // Compared at cents: sums of decimal texts are not exact.
    if (std::llround(v * 100) == std::llround(t * 100)) return;
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + FormatFloat(QStringLiteral("###,###,##0.00"), v) +
                             QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") +
                             FormatFloat(QStringLiteral("###,###,##0.00"), t) + QStringLiteral("). Deseja Continuar!");
    // Yes closes the form with the difference left in place.
    if (MessageDlg(pergunta, mtInformation, mbYesNo) == mrYes) return;
    if (!inseridas_.isEmpty()) {
        // No takes back the rows inserted since the form was shown, so the user starts again
        // without counting them twice.
        auto x = Consulta(kExcluiInseridas);
        x->ParamByName(QStringLiteral("CHAVES")).SetAsString(Arranjo(inseridas_));
        x->ExecSQL();
        inseridas_.clear();
    }
    // Keeps the form open.
    Action = caNone;
}

// ---------------------------------------------------------------- the detail dialog

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo* tela)
    : TFilter(owner), tela_(tela) {
    // Works directly on the line being inserted: the three fields are bound to the screen's
    // DS_Instrucao, which must exist before this constructor runs. The dialog posts and cancels
    // nothing itself; it only reports the outcome to b_adicionaClick.
    SetName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetClientWidth(420);
    SetClientHeight(230);
    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"));
    Panel2->SetAlign(alClient);
    Panel2->SetCaption(QString());
    Rotulo(this, Panel2, "Label1", "Data", {8, 6, 60, 13});
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, Panel2, QStringLiteral("AdrockDBDateTimeEdit1"), {8, 22, 100, 21});
    AdrockDBDateTimeEdit1->SetDataSource(tela->DS_Instrucao);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    Rotulo(this, Panel2, "Label2", "Complemento", {120, 6, 80, 13});
    DBEdit1 = Make<TDBEdit>(this, Panel2, QStringLiteral("DBEdit1"), {120, 22, 200, 21});
    DBEdit1->SetDataSource(tela->DS_Instrucao);
    DBEdit1->SetDataField(QStringLiteral("COMPLEMENTO"));
    Rotulo(this, Panel2, "Label3", "Observação", {8, 50, 80, 13});
    DBMemo1 = Make<TDBMemo>(this, Panel2, QStringLiteral("DBMemo1"), {8, 66, 404, 120});
    DBMemo1->SetDataSource(tela->DS_Instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The same length as the OBSERVACAO field of the pending lines.
    DBMemo1->SetMaxLength(1024);
    B_OK->OnClick = Method(this, &TF_Instrucao_Titulo_Detalhe::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Instrucao_Titulo_Detalhe::B_CancelaClick);
    OnShow = Method(this, &TF_Instrucao_Titulo_Detalhe::FormShow);
    // Insert confirms and Escape cancels, going through the buttons so that their checks apply.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_INSERT) B_OK->Click();
        else if (k == VK_ESCAPE) B_Cancela->Click();
    };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(TObject*) {
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    // Replaces the date set by b_adicionaClick with the server's, without the time. The field is
    // then disabled, so the user sees the date but cannot change it.
    F(tela_->Q_Instrucao, "DATA")->SetAsDateTime(DateOf(DataHoraServidor()));
    AdrockDBDateTimeEdit1->SetEnabled(false);
}

// Checks the complement by the type of the instruction and closes the dialog only if it passes. A
// return without a modal result leaves the dialog open for correction.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(TObject*) {
    auto q = Consulta(kTipoComplemento);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(tela_->Edit_Instrucao->Text().trimmed());
    q->Open();
    const QString tipo = q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
    const QString texto = DBEdit1->Text().trimmed();
    if (tipo == u"N") {
        // Read as a number: a text that is none is refused by the conversion's
        // own error, with the focus kept on the complement.
        double numero = 0;
        // An empty complement is accepted and counts as 0 in the test for negative values.
        if (!texto.isEmpty() && !TryStrToFloat(texto, numero)) {
            if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
            StrToFloat(texto);   // raises Delphi's EConvertError for the error window
        }
        if (numero < 0) {
            MessageDlg(QStringLiteral("Não são permitidos valores negativos!"), mtError, mbOKOnly);
            if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
            return;
        }
    } else if (tipo == u"D") {
        bool ok = true;
        try {
            auto d = Consulta(kData);
            d->ParamByName(QStringLiteral("COMPLEMENTO")).SetAsString(texto);
            d->Open();
            ok = !d->Fields()[0]->IsNull();
        } catch (const EDatabaseError&) {
            ok = false;
        }
        if (!ok) {
            MessageDlg(QStringLiteral("Data inválida. Por favor, verifique!"), mtError, mbOKOnly);
            if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
            return;
        }
    }
    // For a batch the caller reads the complement back from the field, so the typed text is stored
    // there before the dialog closes.
    if (tela_->DBGrid1->SelectedRows()->Count() >= 2) F(tela_->Q_Instrucao, "COMPLEMENTO")->SetAsString(DBEdit1->Text());
    SetModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

} // namespace kaldo
