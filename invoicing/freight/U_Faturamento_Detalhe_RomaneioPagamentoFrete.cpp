/*
 * Edits one freight payment of a load list with its components and instalments. The payment row
 * sits in a query passed in by the caller, which the free functions here set up, fill and
 * validate; the form binds its controls to it and opens two detail queries by the payment id. Bank
 * data and CNPJ exclude each other, and the exit handlers keep that rule by clearing and locking
 * the opposite side. A payment being edited is stored before a detail is added, and the form
 * refuses to close while the stored totals disagree.
 */
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Faturamento_Detalhe_RomaneioPagamentoFrete* F_Faturamento_Detalhe_RomaneioPagamentoFrete = nullptr;

namespace {

// Blanks count as empty, just as null does. A zero is not empty, since its text is 0.
bool Vazio(TField* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

// A null dataset counts as not being edited.
bool EmEdicao(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Does not return: Abort raises a silent exception after the message, which stops the post or
// click that led here. Code after a call can rely on the tested condition being false.
[[noreturn]] void Erro(const QString& texto) {
    MessageDlg(texto, mtError, mbOKOnly);
    Abort();
}

// Gives the first column of the first row, or a default Variant when there is no row. Callers test
// it with VarIsNull, so a query whose column may itself be null cannot be told from one without
// rows.
Variant Valor(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? Variant() : q.Fields()[0]->Value();
}

// Affects only how the value is shown: 1234.5 appears as 1,234.50, with the separators of the
// locale.
void FormataDinheiro(TDataSet* ds, std::initializer_list<const char*> campos) {
    // FindField returns null for an unknown name, where FieldByName would raise, and the cast
    // gives null for a field that is not numeric, so both are passed over.
    for (const char* nome : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(u",0.00"_s);
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, int l, int t) {
    auto* r = Make<TLabel>(dono, pai, QString(), {l, t, 200, 16});
    r->SetCaption(texto);
    return r;
}

// A template because it only needs C to offer SetDataSource and SetDataField, which edit, text,
// combo and check box each have.
template <class C>
C* NoCampo(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    C* c = Make<C>(dono, pai, QString::fromLatin1(nome), r);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, TBounds r) {
    auto* b = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), r);
    b->SetCaption(texto);
    return b;
}

void Habilita(TWinControl* c, bool habilita) {
    c->SetEnabled(habilita);
    c->SetColor(habilita ? clWindow : clMenu);
}

} // namespace

void FormataPagamentoFrete(TDataSet* DataSet) {
    FormataDinheiro(DataSet, {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"});
}

// Sets up the caller's query and its update object. The SELECT joins several tables, so the
// statements that write the payment table have to be given by hand.
void PreparaPagamentoFrete(TQuery* Q_PagamentoFrete, TUpdateSQL* UPD_PagamentoFrete) {
    Q_PagamentoFrete->SetDatabaseName(u"Data_Base"_s);
    // The left joins keep a payment whose entity, bank or type is not found. Null amounts and
    // flags are read as zero, which gives the check boxes one of the two values they know.
    Q_PagamentoFrete->SQL().SetText(uR"(SELECT RPF.ID_ROMANEIO_PAGAMENTO_FRETE,
       RPF.SEQUENCIAL_ROMANEIO,
       RPF.ID_RESPONSAVEL_PAGAMENTO,
       E.FANTASIA,
       RPF.TIPO_PAGAMENTO,
       TP.DESCRICAO DESC_PAGAMENTO,
       RPF.VALOR_TOTAL_FRETE,
       RPF.CNPJ_EPEF,
       RPF.CODIGO_BANCO,
       B.NOME NOME_BANCO,
       RPF.AGENCIA,
       RPF.DIGITO_AGENCIA,
       RPF.CHAVE_PIX,
       COALESCE(RPF.VALOR_CONTRATO, 0) VALOR_CONTRATO,
       COALESCE(RPF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,
       COALESCE(RPF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,
       COALESCE(RPF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO,
       COALESCE(RPF.ANTECIPACAO_PARCELA, '0') ANTECIPACAO_PARCELA
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE RPF
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = RPF.SEQUENCIAL_ROMANEIO
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = RPF.ID_RESPONSAVEL_PAGAMENTO
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = RPF.CODIGO_BANCO
  LEFT JOIN KALDO_FIS.V_TIPO_PAGAMENTO_FRETE TP ON TP.CODIGO = RPF.TIPO_PAGAMENTO
 WHERE RPF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY RPF.ID_ROMANEIO_PAGAMENTO_FRETE)"_s);
    // Edits stay in memory until the updates are applied, so posting the row alone does not write
    // it to the table.
    Q_PagamentoFrete->SetCachedUpdates(true);
    // Parameters carry the names of the query's fields. FANTASIA, DESC_PAGAMENTO and NOME_BANCO
    // come from joined tables and are left out of the writing statements. The COALESCE calls
    // repeat the defaults of the SELECT.
    UPD_PagamentoFrete->InsertSQL().SetText(uR"(INSERT INTO KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE
  (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE,
   CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO, VALOR_ADIANTAMENTO,
   TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA)
VALUES
  (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO, :TIPO_PAGAMENTO,
   :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA, :DIGITO_AGENCIA, :CHAVE_PIX,
   COALESCE(:VALOR_CONTRATO, 0), COALESCE(:VALOR_ADIANTAMENTO, 0), COALESCE(:TRANSPORTE_ALTO_DESEMPENHO, 0),
   COALESCE(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0), COALESCE(:ANTECIPACAO_PARCELA, '0')))"_s);
    // The OLD_ prefix takes the id as it was read, so the row is found even if the field was
    // changed in memory.
    UPD_PagamentoFrete->ModifySQL().SetText(uR"(UPDATE KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE
   SET ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE,
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO,
       TIPO_PAGAMENTO = :TIPO_PAGAMENTO,
       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE,
       CNPJ_EPEF = :CNPJ_EPEF,
       CODIGO_BANCO = :CODIGO_BANCO,
       AGENCIA = :AGENCIA,
       DIGITO_AGENCIA = :DIGITO_AGENCIA,
       CHAVE_PIX = :CHAVE_PIX,
       VALOR_CONTRATO = COALESCE(:VALOR_CONTRATO, 0),
       VALOR_ADIANTAMENTO = COALESCE(:VALOR_ADIANTAMENTO, 0),
       TRANSPORTE_ALTO_DESEMPENHO = COALESCE(:TRANSPORTE_ALTO_DESEMPENHO, 0),
       PERMITE_ANTECIPAR_ADIANTAMENTO = COALESCE(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),
       ANTECIPACAO_PARCELA = COALESCE(:ANTECIPACAO_PARCELA, '0')
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE)"_s);
    UPD_PagamentoFrete->DeleteSQL().SetText(uR"(DELETE FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE)"_s);
    Q_PagamentoFrete->SetUpdateObject(UPD_PagamentoFrete);
}

// Fills the defaults of a new payment, so the dataset must already be in insert state. The id is
// drawn here and not when the row is stored, which lets the editor read it from the start.
void NovoPagamentoFrete(TDataSet* DataSet, double sequencialRomaneio) {
    DataSet->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)
        ->SetAsFloat(ProximoSequencial(u"KALDO_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE"_s));
    DataSet->FieldByName(u"SEQUENCIAL_ROMANEIO"_s)->SetAsFloat(sequencialRomaneio);
    // The amounts and flags start at zero and not at null. A contract value left at 0 is later
    // refused by ValidaPagamentoFrete, so the user has to enter one.
    for (const char* campo : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                              "PERMITE_ANTECIPAR_ADIANTAMENTO"})
        DataSet->FieldByName(QString::fromLatin1(campo))->SetAsFloat(0);
    DataSet->FieldByName(u"ANTECIPACAO_PARCELA"_s)->SetAsString(u"0"_s);
}

// Checks the row and stops at the first failure, since Erro does not return; the order of the
// tests decides which message the user sees.
void ValidaPagamentoFrete(TDataSet* DataSet) {
    auto campo = [DataSet](const char* n) { return DataSet->FieldByName(QString::fromLatin1(n)); };
    if (Vazio(campo("ID_RESPONSAVEL_PAGAMENTO")))
        Erro(u"É necessário informar o Responsável Pagamento. Por favor, verifique!"_s);
    if (Vazio(campo("TIPO_PAGAMENTO"))) Erro(u"É necessário informar o Tipo do Pagamento. Por favor, verifique!"_s);
    if (Vazio(campo("VALOR_TOTAL_FRETE")))
        Erro(u"É necessário informar o Valor Total do Frete. Por favor, verifique!"_s);
    // Bank and agency without a CNPJ pass, and so does a CNPJ with a Pix key. A CNPJ without a key
    // is refused, and a Pix key alone fails at the first test below, because bank, agency and CNPJ
    // are all blank.
    const bool semBanco = Vazio(campo("CODIGO_BANCO"));
    const bool semAgencia = Vazio(campo("AGENCIA"));
    const bool semCnpj = Vazio(campo("CNPJ_EPEF"));
    const bool semPix = Vazio(campo("CHAVE_PIX"));
    if (semBanco && semAgencia && semCnpj) Erro(u"É necessário informar o CNPJ da IPEF. Por favor, verifique!"_s);
    if (!semBanco && !semAgencia && !semCnpj)
        Erro(u"Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" "
             u"não forem informados. "_s);
    // Without a Pix key and without a CNPJ, both bank and agency are required; this catches a row
    // that has just one of them.
    if (semPix) {
        if (semBanco && semCnpj) Erro(u"É obrigatório informar o Código do Banco. Por favor, verifique!"_s);
        if (semAgencia && semCnpj) Erro(u"É obrigatório informar a Agência. Por favor, verifique!"_s);
    }
    if (!semCnpj && semPix)
        Erro(u"Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\"."_s);
    // A blank CNPJ is allowed for bank payments, so the number is verified only when one was
    // given.
    if (!semCnpj && !CNPJValido(campo("CNPJ_EPEF")->AsString())) Erro(u"CNPJ Inválido. Por favor, verifique!"_s);
    // Null is tested apart from zero so that a missing value gets its own message.
    if (campo("VALOR_CONTRATO")->IsNull()) Erro(u"É necessário informar o Valor Contrato. Por favor, verifique!"_s);
    if (campo("VALOR_CONTRATO")->AsFloat() <= 0)
        Erro(u"É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"_s);
}

// Removes the components and instalments of one payment. The DELETE set in PreparaPagamentoFrete
// covers the payment row alone. Both statements run at once, outside the cached updates, and no
// transaction is opened here, so one that should cover them is the caller's to start.
void ExcluiDetalhesPagamento(double idRomaneioPagamentoFrete) {
    TDatabase* db = DatabaseByName(u"Data_Base"_s);
    TParams p;
    p.CreateParam(ftFloat, u"ID_ROMANEIO_PAGAMENTO_FRETE"_s, ptInput).SetAsFloat(idRomaneioPagamentoFrete);
    db->Execute(uR"(delete from kaldo_fis.ROM_COMPONENTES_PAG_FRETE cc
 where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE)"_s,
                &p);
    db->Execute(uR"(delete from kaldo_fis.ROMANEIO_PAGAMENTO_PRAZO cc
 where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE)"_s,
                &p);
}

// The payment query stays the caller's and must outlive the form. The detail queries are created
// here but stay closed until FormShow.
TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner,
                                                                                             TQuery* pagamentoFrete)
    : TF_DetailGrid5(owner), pagamento_(pagamentoFrete) {
    SetName(u"F_Faturamento_Detalhe_RomaneioPagamentoFrete"_s);
    SetCaption(u"Detalhes Pagamento de Frete"_s);
    SetClientWidth(640);
    SetClientHeight(470);
    SetPosition(poScreenCenter);

    DS_PagamentoFrete = Make<TDataSource>(this, u"DS_PagamentoFrete"_s);
    DS_PagamentoFrete->SetDataSet(pagamento_);

    Q_TipoPagamento = Make<TQuery>(this, u"Q_TipoPagamento"_s);
    Q_TipoPagamento->SetDatabaseName(u"Data_Base"_s);
    Q_TipoPagamento->SQL().SetText(uR"(SELECT CODIGO, DESCRICAO
  FROM KALDO_FIS.V_TIPO_PAGAMENTO_FRETE
 ORDER BY CODIGO)"_s);
    DS_TipoPagamento = Make<TDataSource>(this, u"DS_TipoPagamento"_s);
    DS_TipoPagamento->SetDataSet(Q_TipoPagamento);
    Q_AntecipacaoParcela = Make<TQuery>(this, u"Q_AntecipacaoParcela"_s);
    Q_AntecipacaoParcela->SetDatabaseName(u"Data_Base"_s);
    // A fixed list held in the SQL itself. The codes are text, like the ANTECIPACAO_PARCELA
    // defaults, and '0' is the one a new payment receives.
    Q_AntecipacaoParcela->SQL().SetText(uR"(SELECT CODIGO, DESCRICAO
  FROM (VALUES ('0', 'Não permite antecipar '),
               ('1', 'Permite antecipar as parcelas'),
               ('2', 'Permite antecipar as parcelas mediante confirmação')) T (CODIGO, DESCRICAO)
 ORDER BY CODIGO)"_s);
    DS_AntecipacaoParcela = Make<TDataSource>(this, u"DS_AntecipacaoParcela"_s);
    DS_AntecipacaoParcela->SetDataSet(Q_AntecipacaoParcela);

    Q_ComponentesPagFrete = Make<TQuery>(this, u"Q_ComponentesPagFrete"_s);
    Q_ComponentesPagFrete->SetDatabaseName(u"Data_Base"_s);
    // DESC_TIPO_COMPONENTE comes from the join, so a component just added or changed shows the
    // right text only after the query is reopened, which EditaDetalhe does.
    Q_ComponentesPagFrete->SQL().SetText(uR"(SELECT C.ID_ROM_COMPONENTES_PAG_FRETE,
       C.ID_ROMANEIO_PAGAMENTO_FRETE,
       C.TIPO_COMPONENTE,
       CONCAT(V.CODIGO, ' - ', V.DESCRICAO) DESC_TIPO_COMPONENTE,
       C.VALOR_COMPONENTE,
       C.DESCRICAO
  FROM KALDO_FIS.ROM_COMPONENTES_PAG_FRETE C
  LEFT JOIN KALDO_FIS.V_TIPO_COMPONENTE_FRETE V ON V.CODIGO = C.TIPO_COMPONENTE
 WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_PAGAMENTO_FRETE
 ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE)"_s);
    Q_ComponentesPagFrete->SetCachedUpdates(true);
    UPD_ComponentesPagFrete = Make<TUpdateSQL>(this, u"UPD_ComponentesPagFrete"_s);
    UPD_ComponentesPagFrete->InsertSQL().SetText(uR"(INSERT INTO KALDO_FIS.ROM_COMPONENTES_PAG_FRETE
  (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO)
VALUES
  (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE, :TIPO_COMPONENTE, :VALOR_COMPONENTE, :DESCRICAO))"_s);
    // The payment id is not in the SET list, so changing a component cannot move it to another
    // payment.
    UPD_ComponentesPagFrete->ModifySQL().SetText(uR"(UPDATE KALDO_FIS.ROM_COMPONENTES_PAG_FRETE
   SET TIPO_COMPONENTE = :TIPO_COMPONENTE,
       VALOR_COMPONENTE = :VALOR_COMPONENTE,
       DESCRICAO = :DESCRICAO
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE)"_s);
    UPD_ComponentesPagFrete->DeleteSQL().SetText(uR"(DELETE FROM KALDO_FIS.ROM_COMPONENTES_PAG_FRETE
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE)"_s);
    Q_ComponentesPagFrete->SetUpdateObject(UPD_ComponentesPagFrete);
    DS_ComponentesPagFrete = Make<TDataSource>(this, u"DS_ComponentesPagFrete"_s);
    DS_ComponentesPagFrete->SetDataSet(Q_ComponentesPagFrete);

    Q_InformacoesPagPrazo = Make<TQuery>(this, u"Q_InformacoesPagPrazo"_s);
    Q_InformacoesPagPrazo->SetDatabaseName(u"Data_Base"_s);
    // Sorted by due date, with the id as second key so that instalments due on the same day keep a
    // steady order.
    Q_InformacoesPagPrazo->SQL().SetText(uR"(SELECT P.ID_ROMANEIO_PAGAMENTO_PRAZO,
       P.ID_ROMANEIO_PAGAMENTO_FRETE,
       P.DATA_VENCIMENTO,
       P.VALOR_PARCELA
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO P
 WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_PAGAMENTO_FRETE
 ORDER BY P.DATA_VENCIMENTO, P.ID_ROMANEIO_PAGAMENTO_PRAZO)"_s);
    Q_InformacoesPagPrazo->SetCachedUpdates(true);
    UPD_InformacoesPagPrazo = Make<TUpdateSQL>(this, u"UPD_InformacoesPagPrazo"_s);
    UPD_InformacoesPagPrazo->InsertSQL().SetText(uR"(INSERT INTO KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO
  (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA)
VALUES
  (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, :DATA_VENCIMENTO, :VALOR_PARCELA))"_s);
    UPD_InformacoesPagPrazo->ModifySQL().SetText(uR"(UPDATE KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO
   SET DATA_VENCIMENTO = :DATA_VENCIMENTO,
       VALOR_PARCELA = :VALOR_PARCELA
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO)"_s);
    UPD_InformacoesPagPrazo->DeleteSQL().SetText(uR"(DELETE FROM KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO)"_s);
    Q_InformacoesPagPrazo->SetUpdateObject(UPD_InformacoesPagPrazo);
    DS_InformacoesPagPrazo = Make<TDataSource>(this, u"DS_InformacoesPagPrazo"_s);
    DS_InformacoesPagPrazo->SetDataSet(Q_InformacoesPagPrazo);

    pnlDados = Make<TPanel>(this, this, u"pnlDados"_s, {0, 44, 640, 236});
    pnlDados->SetBevelOuter(bvNone);
    TDataSource* ds = DS_PagamentoFrete;
    Rotulo(this, pnlDados, u"Responsável Pagamento"_s, 8, 6);
    DBEResponsavel = NoCampo<TDBEdit>(this, pnlDados, "DBEResponsavel", ds, "ID_RESPONSAVEL_PAGAMENTO", {8, 22, 80, 21});
    B_Entidade = Botao(this, pnlDados, "B_Entidade", u"..."_s, {90, 22, 23, 21});
    DBTResponsavel = NoCampo<TDBText>(this, pnlDados, "DBTResponsavel", ds, "FANTASIA", {118, 25, 300, 17});
    Rotulo(this, pnlDados, u"Tipo Pagamento"_s, 430, 6);
    DBLK_TipoPagamento =
        NoCampo<TDBLookupComboBox>(this, pnlDados, "DBLK_TipoPagamento", ds, "TIPO_PAGAMENTO", {430, 22, 200, 21});
    DBLK_TipoPagamento->SetListSource(DS_TipoPagamento);
    DBLK_TipoPagamento->SetKeyField(u"CODIGO"_s);
    DBLK_TipoPagamento->SetListField(u"DESCRICAO"_s);

    Rotulo(this, pnlDados, u"Banco"_s, 8, 50);
    DBEBanco = NoCampo<TDBEdit>(this, pnlDados, "DBEBanco", ds, "CODIGO_BANCO", {8, 66, 60, 21});
    B_Banco = Botao(this, pnlDados, "B_Banco", u"..."_s, {70, 66, 23, 21});
    DBTBanco = NoCampo<TDBText>(this, pnlDados, "DBTBanco", ds, "NOME_BANCO", {98, 69, 200, 17});
    Rotulo(this, pnlDados, u"Agencia"_s, 300, 50);
    DBEAgencia = NoCampo<TDBEdit>(this, pnlDados, "DBEAgencia", ds, "AGENCIA", {300, 66, 70, 21});
    Rotulo(this, pnlDados, u"Dígito"_s, 374, 50);
    DBEDigito = NoCampo<TDBEdit>(this, pnlDados, "DBEDigito", ds, "DIGITO_AGENCIA", {374, 66, 30, 21});
    Rotulo(this, pnlDados, u"CNPJ da IPEF"_s, 410, 50);
    DBECNPJ = NoCampo<TDBEdit>(this, pnlDados, "DBECNPJ", ds, "CNPJ_EPEF", {410, 66, 130, 21});

    Rotulo(this, pnlDados, u"Chave PIX"_s, 8, 94);
    DBEChavePix = NoCampo<TDBEdit>(this, pnlDados, "DBEChavePix", ds, "CHAVE_PIX", {8, 110, 300, 21});
    Rotulo(this, pnlDados, u"Valor Total do Frete"_s, 320, 94);
    DBEValorTotalFrete =
        NoCampo<TDBEdit>(this, pnlDados, "DBEValorTotalFrete", ds, "VALOR_TOTAL_FRETE", {320, 110, 100, 21});
    Rotulo(this, pnlDados, u"Valor Contrato"_s, 430, 94);
    DBEValorContrato = NoCampo<TDBEdit>(this, pnlDados, "DBEValorContrato", ds, "VALOR_CONTRATO", {430, 110, 100, 21});
    Rotulo(this, pnlDados, u"Valor Adiantamento"_s, 8, 138);
    DBEVALORADIANTAMENTO =
        NoCampo<TDBEdit>(this, pnlDados, "DBEVALORADIANTAMENTO", ds, "VALOR_ADIANTAMENTO", {8, 154, 100, 21});
    DBCB_AntecipaAdiantamento = NoCampo<TDBCheckBox>(this, pnlDados, "DBCB_AntecipaAdiantamento", ds,
                                                     "PERMITE_ANTECIPAR_ADIANTAMENTO", {120, 156, 230, 17});
    DBCB_AntecipaAdiantamento->SetCaption(u"Permite antecipar o Adiantamento"_s);
    Rotulo(this, pnlDados, u"Antecipação Parcela"_s, 360, 138);
    DBLK_AntecipacaoParcela = NoCampo<TDBLookupComboBox>(this, pnlDados, "DBLK_AntecipacaoParcela", ds,
                                                          "ANTECIPACAO_PARCELA", {360, 154, 270, 21});
    DBLK_AntecipacaoParcela->SetListSource(DS_AntecipacaoParcela);
    DBLK_AntecipacaoParcela->SetKeyField(u"CODIGO"_s);
    DBLK_AntecipacaoParcela->SetListField(u"DESCRICAO"_s);
    DBCB_AltoDesempenho = NoCampo<TDBCheckBox>(this, pnlDados, "DBCB_AltoDesempenho", ds,
                                               "TRANSPORTE_ALTO_DESEMPENHO", {8, 190, 400, 17});
    DBCB_AltoDesempenho->SetCaption(u"Operação de Transporte de Alto Desempenho"_s);
    // The fields hold 1 and 0, so the boxes must be told which value means checked; the VCL
    // defaults are True and False.
    for (TDBCheckBox* c : {DBCB_AntecipaAdiantamento, DBCB_AltoDesempenho}) {
        c->SetValueChecked(u"1"_s);
        c->SetValueUnchecked(u"0"_s);
    }

    PageControl1 = Make<TPageControl>(this, this, u"PageControl1"_s, {0, 282, 640, 188});
    tbsComponentes = Make<TTabSheet>(this, u"tbsComponentes"_s);
    tbsComponentes->SetPageControl(PageControl1);
    tbsComponentes->SetCaption(u"Componentes"_s);
    tbsInfoPrazo = Make<TTabSheet>(this, u"tbsInfoPrazo"_s);
    tbsInfoPrazo->SetPageControl(PageControl1);
    tbsInfoPrazo->SetCaption(u"Informações do Pagamento a Prazo"_s);
    auto grade = [this](TTabSheet* pai, const char* nome, TDataSource* fonte,
                        std::initializer_list<std::pair<const char*, QString>> colunas) {
        auto* g = Make<TDBGrid>(this, pai, QString::fromLatin1(nome), {4, 4, 540, 150});
        g->SetDataSource(fonte);
        for (const auto& [campo, titulo] : colunas) {
            TColumn* c = g->Columns()->Add();
            c->SetFieldName(QString::fromLatin1(campo));
            c->Title()->SetCaption(titulo);
            c->SetWidth(200);
        }
        return g;
    };
    grdComponentes = grade(tbsComponentes, "grdComponentes", DS_ComponentesPagFrete,
                           {{"DESC_TIPO_COMPONENTE", u"Tipo"_s}, {"VALOR_COMPONENTE", u"Valor"_s}});
    grdInfoPrazo = grade(tbsInfoPrazo, "grdInfoPrazo", DS_InformacoesPagPrazo,
                         {{"DATA_VENCIMENTO", u"Data Vencimento"_s}, {"VALOR_PARCELA", u"Valor Parcela"_s}});
    B_AddCompPag = Botao(this, tbsComponentes, "B_AddCompPag", u"Adicionar"_s, {550, 4, 80, 25});
    B_ModPagFrete = Botao(this, tbsComponentes, "B_ModPagFrete", u"Alterar"_s, {550, 32, 80, 25});
    B_ExcluiPagFrete = Botao(this, tbsComponentes, "B_ExcluiPagFrete", u"Excluir"_s, {550, 60, 80, 25});
    B_AddInfoPrazo = Botao(this, tbsInfoPrazo, "B_AddInfoPrazo", u"Adicionar"_s, {550, 4, 80, 25});
    B_ModPagPrazo = Botao(this, tbsInfoPrazo, "B_ModPagPrazo", u"Alterar"_s, {550, 32, 80, 25});
    B_ExcluiPagPrazo = Botao(this, tbsInfoPrazo, "B_ExcluiPagPrazo", u"Excluir"_s, {550, 60, 80, 25});

    FirstTabField = DBEResponsavel;

    B_Entidade->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_EntidadeClick);
    B_Banco->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_BancoClick);
    DBEResponsavel->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEResponsavelExit);
    DBEBanco->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoExit);
    DBEAgencia->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit);
    DBEDigito->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEDigitoExit);
    DBECNPJ->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit);
    DBEVALORADIANTAMENTO->OnExit =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit);
    // Bound to both events, since the type can also be changed from the keyboard without opening
    // the list.
    DBLK_TipoPagamento->OnCloseUp = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoCloseUp);
    DBLK_TipoPagamento->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoCloseUp);
    B_AddCompPag->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick);
    B_ModPagFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick);
    B_ExcluiPagFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick);
    B_AddInfoPrazo->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick);
    B_ModPagPrazo->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick);
    B_ExcluiPagPrazo->OnClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick);
    grdComponentes->OnDblClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick);
    grdInfoPrazo->OnDblClick = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick);
    // Attached before the detail queries are first opened, so that first opening already formats
    // the amounts and sets the buttons.
    Q_ComponentesPagFrete->AfterOpen =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterOpen);
    Q_ComponentesPagFrete->AfterInsert =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterInsert);
    Q_ComponentesPagFrete->BeforePost =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteBeforePost);
    Q_InformacoesPagPrazo->AfterOpen =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterOpen);
    Q_InformacoesPagPrazo->AfterInsert =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterInsert);
    Q_InformacoesPagPrazo->BeforePost =
        Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoBeforePost);
    OnCreate = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormCreate);
    OnShow = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow);
    OnClose = Method(this, &TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose);
}

// Reads the current row at each call, so it follows the payment on which the caller's query
// stands.
double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::IdPagamento() const {
    return pagamento_->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->AsFloat();
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Editando() const { return EmEdicao(pagamento_); }

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormCreate(TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    PageControl1->SetActivePage(tbsComponentes);
}

// Reloads both details for the current payment. Close comes first so that the query runs again
// with the new parameter; it also discards cached changes not yet applied, so pending details must
// be stored before this call.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::AbreDetalhes() {
    for (TQuery* q : {Q_ComponentesPagFrete, Q_InformacoesPagPrazo}) {
        q->Close();
        q->ParamByName(u"ID_PAGAMENTO_FRETE"_s).SetAsFloat(IdPagamento());
        q->Open();
    }
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_TipoPagamento->Close();
    Q_TipoPagamento->Open();
    // A blank payer is skipped here; a filled one is looked up again, and the user is told if it
    // no longer exists.
    if (!Vazio(pagamento_->FieldByName(u"ID_RESPONSAVEL_PAGAMENTO"_s))) DBEResponsavelExit(DBEResponsavel);
    Q_AntecipacaoParcela->Close();
    Q_AntecipacaoParcela->Open();
    AbreDetalhes();
    // Must follow AbreDetalhes: the handler looks at the instalment query to see whether a change
    // of type would leave instalments behind.
    DBLK_TipoPagamentoCloseUp(DBLK_TipoPagamento);
    // The locks are set from the row as loaded: a payment with a CNPJ opens with the bank fields
    // locked, and one with a bank opens with the CNPJ locked.
    HabilitaDadosBancarios(Vazio(pagamento_->FieldByName(u"CNPJ_EPEF"_s)));
    DBECNPJExit(DBECNPJ);
    HabilitaCnpjIpef(Vazio(pagamento_->FieldByName(u"CODIGO_BANCO"_s)));
}

// Asks the table and not the dataset, because a new row can exist in memory, with its id already
// drawn, and not yet be in the database.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::PagamentoGravado() {
    return !VarIsNull(Valor(uR"(SELECT 1 FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID)"_s,
                            {{"ID", IdPagamento()}}));
}

// Works on stored rows, so edits not yet applied are not counted. For a contract of 100.00,
// components of 60.00 and 39.99 differ by 0.01 and pass, while 60.00 and 39.98 differ by 0.02 and
// fail. Having no components counts as a sum of 0.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ComponentesConferemContrato() {
    // Compared in the database's decimals: 0.01 apart is exactly 0.01 there.
    return Valor(uR"(SELECT CASE WHEN ABS(COALESCE((SELECT SUM(C.valor_componente)
                                         FROM KALDO_FIS.ROM_COMPONENTES_PAG_FRETE C
                                        WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = P.ID_ROMANEIO_PAGAMENTO_FRETE), 0)
                      - COALESCE(P.VALOR_CONTRATO, 0)) <= 0.01 THEN 1 ELSE 0 END
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE P
 WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID)"_s,
                 {{"ID", IdPagamento()}})
               .toInt() == 1;
}

// Only type 1 needs an instalment. Any other type passes, and so does a null one, which is read as
// -1.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::PossuiParcelas() {
    return Valor(uR"(SELECT CASE WHEN COALESCE(P.TIPO_PAGAMENTO, -1) <> 1 THEN 1
            WHEN EXISTS (SELECT 1 FROM KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO PP
                          WHERE PP.ID_ROMANEIO_PAGAMENTO_FRETE = P.ID_ROMANEIO_PAGAMENTO_FRETE) THEN 1
            ELSE 0 END
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE P
 WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID)"_s,
                 {{"ID", IdPagamento()}})
               .toInt() == 1;
}

// For type 1 the instalments plus the advance must meet the contract within 0.01: two instalments
// of 300 and an advance of 400 match a contract of 1000. Other types pass without adding anything
// up.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ParcelasConferemContrato() {
    return Valor(uR"(SELECT CASE WHEN COALESCE(P.TIPO_PAGAMENTO, -1) <> 1 THEN 1
            WHEN ABS(COALESCE((SELECT SUM(PP.valor_parcela) FROM KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO PP
                                WHERE PP.ID_ROMANEIO_PAGAMENTO_FRETE = P.ID_ROMANEIO_PAGAMENTO_FRETE), 0)
                     + COALESCE(P.VALOR_ADIANTAMENTO, 0) - COALESCE(P.VALOR_CONTRATO, 0)) <= 0.01 THEN 1
            ELSE 0 END
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_FRETE P
 WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID)"_s,
                 {{"ID", IdPagamento()}})
               .toInt() == 1;
}

// Refuses to close a stored payment whose totals disagree. The payment is put back in edit state
// so the user can correct it, caNone keeps the form open, and the base handler is skipped.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TObject* Sender, TCloseAction& Action) {
    // A payment never stored has nothing to check: it can always be abandoned.
    if (pagamento_->Active() && !pagamento_->IsEmpty() && PagamentoGravado()) {
        QString erro;
        // One message at a time. The existence of an instalment is tested before the sum, so an
        // empty list is reported as such and not as a wrong total.
        if (!ComponentesConferemContrato())
            erro = u"O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!"_s;
        else if (!PossuiParcelas())
            erro = u"Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!"_s;
        else if (!ParcelasConferemContrato())
            erro = u"Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o "
                   u"Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!"_s;
        if (!erro.isEmpty()) {
            MessageDlg(erro, mtError, mbOKOnly);
            if (!Editando()) pagamento_->Edit();
            Action = caNone;
            return;
        }
    }
    TF_DetailGrid5::FormClose(Sender, Action);
}

// Checks the payer code and fills in its trade name. It serves the field's exit, the search button
// and FormShow, so it has to work both in and out of edit state.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEResponsavelExit(TObject*) {
    TField* id = pagamento_->FieldByName(u"ID_RESPONSAVEL_PAGAMENTO"_s);
    if (Vazio(id)) return;
    // A null trade name can mean an unknown entity or one that simply has none. The second lookup,
    // on the id itself, separates the two, so an entity without a trade name is accepted.
    const Variant fantasia = BuscaValorCampo(u"KALDO_VEN.ENTIDADE"_s, u"FANTASIA"_s, u"ID_ENTIDADE"_s, id->Value());
    if (VarIsNull(fantasia) &&
        VarIsNull(BuscaValorCampo(u"KALDO_VEN.ENTIDADE"_s, u"ID_ENTIDADE"_s, u"ID_ENTIDADE"_s, id->Value()))) {
        MessageDlg(u"Entidade não encontrada. Por favor, verifique!"_s, mtError, mbOKOnly);
        if (DBEResponsavel->CanFocus()) DBEResponsavel->SetFocus();
        // An unknown code is removed even when the payment was only being viewed, and the fields
        // can be cleared only in edit state.
        if (!Editando()) pagamento_->Edit();
        id->Clear();
        pagamento_->FieldByName(u"FANTASIA"_s)->Clear();
        return;
    }
    // When the payment is only viewed the name is left alone, as writing it would need edit state.
    if (!Editando()) return;
    pagamento_->FieldByName(u"FANTASIA"_s)->SetValue(fantasia);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_EntidadeClick(TObject*) {
    const Variant v = F_PesquisaGlobal5->Open(uR"(SELECT ID_ENTIDADE "Código", NOME "Nome", FANTASIA "Nome Fantasia"
  FROM KALDO_VEN.ENTIDADE
 ORDER BY ID_ENTIDADE)"_s,
                                              1, 2, 1, pgWordSearch);
    // A null result means nothing was chosen, and the payment is not put into edit state.
    if (VarIsNull(v)) return;
    if (!Editando()) pagamento_->Edit();
    pagamento_->FieldByName(u"ID_RESPONSAVEL_PAGAMENTO"_s)->SetValue(v);
    // Runs the same handler as typing the code, so a chosen entity gets the same check and name.
    DBEResponsavelExit(DBEResponsavel);
}

// Checks the bank code and fills in its name, then applies the rule that bank data and CNPJ
// exclude each other. A blank code is accepted and just clears the name.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoExit(TObject*) {
    TField* banco = pagamento_->FieldByName(u"CODIGO_BANCO"_s);
    TField* nome = pagamento_->FieldByName(u"NOME_BANCO"_s);
    if (!Vazio(banco)) {
        const Variant n = BuscaValorCampo(u"KALDO_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, banco->Value());
        if (VarIsNull(n)) {
            MessageDlg(u"Banco não encontrado. Por favor, verifique!"_s, mtError, mbOKOnly);
            if (DBEBanco->CanFocus()) DBEBanco->SetFocus();
            if (Editando()) {
                banco->Clear();
                nome->Clear();
            }
            // Leaves before the CNPJ rules below, so a bank that was not found neither clears the
            // CNPJ nor changes its lock.
            Abort();
        }
        if (Editando()) nome->SetValue(n);
    } else if (Editando()) {
        nome->Clear();
    }
    // The value entered last wins: a valid bank removes a CNPJ given earlier.
    if (Editando() && !Vazio(banco) && !Vazio(pagamento_->FieldByName(u"CNPJ_EPEF"_s)))
        pagamento_->FieldByName(u"CNPJ_EPEF"_s)->Clear();
    // The CNPJ opens only when bank, agency and digit are all blank; with the bank erased but
    // agency 123 still there, it stays locked.
    HabilitaCnpjIpef(Vazio(banco) && Vazio(pagamento_->FieldByName(u"AGENCIA"_s)) &&
                     Vazio(pagamento_->FieldByName(u"DIGITO_AGENCIA"_s)));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_BancoClick(TObject*) {
    const Variant v = F_PesquisaGlobal5->Open(uR"(SELECT CODIGO_BANCO "Código", NOME "Nome"
  FROM KALDO_FIN.BANCO
 ORDER BY CODIGO_BANCO)"_s,
                                              1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (!Editando()) pagamento_->Edit();
    pagamento_->FieldByName(u"CODIGO_BANCO"_s)->SetValue(v);
    // The chosen code passes through the exit handler, which fills in the name and clears a CNPJ,
    // as for a typed one.
    DBEBancoExit(DBEBanco);
}

// Applies the same exclusion from the agency's side; there is no table to look it up in, so
// nothing can be refused here.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit(TObject*) {
    if (Editando() && !Vazio(pagamento_->FieldByName(u"AGENCIA"_s)) &&
        !Vazio(pagamento_->FieldByName(u"CNPJ_EPEF"_s)))
        pagamento_->FieldByName(u"CNPJ_EPEF"_s)->Clear();
    HabilitaCnpjIpef(Vazio(pagamento_->FieldByName(u"CODIGO_BANCO"_s)) &&
                     Vazio(pagamento_->FieldByName(u"AGENCIA"_s)) &&
                     Vazio(pagamento_->FieldByName(u"DIGITO_AGENCIA"_s)));
}

// A digit alone is enough to clear and lock the CNPJ, like a bank or an agency.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEDigitoExit(TObject*) {
    if (Editando() && !Vazio(pagamento_->FieldByName(u"DIGITO_AGENCIA"_s)) &&
        !Vazio(pagamento_->FieldByName(u"CNPJ_EPEF"_s)))
        pagamento_->FieldByName(u"CNPJ_EPEF"_s)->Clear();
    HabilitaCnpjIpef(Vazio(pagamento_->FieldByName(u"CODIGO_BANCO"_s)) &&
                     Vazio(pagamento_->FieldByName(u"AGENCIA"_s)) &&
                     Vazio(pagamento_->FieldByName(u"DIGITO_AGENCIA"_s)));
}

// The opposite direction: a CNPJ given while editing removes the bank data. FormShow calls it too,
// and out of edit state it sets just the locks.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit(TObject*) {
    const bool semCnpj = Vazio(pagamento_->FieldByName(u"CNPJ_EPEF"_s));
    if (Editando() && !semCnpj) {
        bool algum = false;
        for (const char* n : {"CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
            algum = algum || !Vazio(pagamento_->FieldByName(QString::fromLatin1(n)));
        // NOME_BANCO is cleared with the rest though it is not part of the test above: it follows
        // the bank code and would otherwise stay beside an empty one.
        if (algum)
            for (const char* n : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
                pagamento_->FieldByName(QString::fromLatin1(n))->Clear();
    }
    HabilitaDadosBancarios(semCnpj);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCnpjIpef(bool habilita) { Habilita(DBECNPJ, habilita); }

// Opens or locks the bank fields together with the search button, which could otherwise still fill
// in a bank while they are locked.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaDadosBancarios(bool habilita) {
    const bool antes = DBEBanco->Enabled();
    Habilita(DBEBanco, habilita);
    Habilita(DBEAgencia, habilita);
    Habilita(DBEDigito, habilita);
    B_Banco->SetEnabled(habilita);
    // The focus moves only when the fields change from locked to open. Without the comparison,
    // each exit from an empty CNPJ would pull the user back to the bank.
    if (habilita && !antes && DBEBanco->CanFocus()) DBEBanco->SetFocus();
}

// The option to anticipate the advance makes sense only when there is an advance, so locking the
// box also unchecks it. The field is written only in edit state.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipaAdiantamento(bool habilita) {
    const bool antes = DBCB_AntecipaAdiantamento->Enabled();
    DBCB_AntecipaAdiantamento->SetEnabled(habilita);
    if (!habilita && DBCB_AntecipaAdiantamento->Checked()) {
        if (Editando()) pagamento_->FieldByName(u"PERMITE_ANTECIPAR_ADIANTAMENTO"_s)->SetAsFloat(0);
        DBCB_AntecipaAdiantamento->SetChecked(false);
    }
    // As with the bank fields, the focus moves only when the box has just been opened.
    if (habilita && !antes && DBCB_AntecipaAdiantamento->CanFocus()) DBCB_AntecipaAdiantamento->SetFocus();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit(TObject*) {
    HabilitaAntecipaAdiantamento(pagamento_->FieldByName(u"VALOR_ADIANTAMENTO"_s)->AsFloat() > 0);
}

// Adapts the form to the payment type. The type codes used here are 1 for payment by instalments
// and 0, which removes both instalments and advance.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoCloseUp(TObject*) {
    TField* tipo = pagamento_->FieldByName(u"TIPO_PAGAMENTO"_s);
    TField* adiantamento = pagamento_->FieldByName(u"VALOR_ADIANTAMENTO"_s);
    // Choosing type 0 would leave the stored instalments without use, so the user must agree to
    // delete them. The Active test comes first, because the query may not be open yet when the
    // handler runs.
    if (!tipo->IsNull() && tipo->AsFloat() == 0 && Editando() && Q_InformacoesPagPrazo->Active() &&
        !Q_InformacoesPagPrazo->IsEmpty()) {
        if (MessageDlg(u"Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar "
                       u"Será Apagada."_s,
                       mtConfirmation, mbYesNo) == mrYes) {
            // After each deletion the query moves on to what is left, so the loop takes the first
            // row until none remains. Each deletion is applied at once and does not wait for the
            // payment to be stored.
            while (!Q_InformacoesPagPrazo->IsEmpty()) {
                Q_InformacoesPagPrazo->First();
                Q_InformacoesPagPrazo->Delete();
                Q_InformacoesPagPrazo->ApplyUpdates();
                Q_InformacoesPagPrazo->CommitUpdates();
            }
        } else {
            // The refusal restores type 1, and the lines below then set the form up for
            // instalments again.
            tipo->SetAsFloat(1);
        }
    }
    // Worked out after the question, because the answer may have put the type back to 1. A null
    // type hides the instalments like any type other than 1.
    const bool aPrazo = !tipo->IsNull() && tipo->AsFloat() == 1;
    tbsInfoPrazo->SetTabVisible(aPrazo);
    LiberaEdicao(DBEVALORADIANTAMENTO, aPrazo);
    // Type 0 has no advance. The amount must be zeroed before the next call, which reads it to
    // lock the check box.
    if (!tipo->IsNull() && tipo->AsFloat() == 0 && Editando() && adiantamento->AsFloat() > 0)
        adiantamento->SetAsFloat(0);
    HabilitaAntecipaAdiantamento(adiantamento->AsFloat() > 0);
}

// Outside edit state there is nothing to store and the method returns. MainTable has to point at
// the payment before Grava and Altera, which are given no dataset. The details are then read again
// for the stored id.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GravaPagamentoAntesDeDetalhe() {
    // A component or instalment refers to a stored payment.
    if (!Editando()) return;
    MainTable = pagamento_;
    Grava();
    Altera();
    AbreDetalhes();
}

// Opens the dialog D on one detail query: operacao 0 adds, 1 changes and any other value deletes.
// D must be the dialog made for that query, as its controls are bound to that query's field names.
template <class D>
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::EditaDetalhe(TQuery* detalhe, int operacao) {
    TDataSource* fonte = detalhe == Q_ComponentesPagFrete ? DS_ComponentesPagFrete : DS_InformacoesPagPrazo;
    D* dialogo = CreateForm<D>(this, fonte);
    // Frees the dialog when the function ends, also when an Abort from a check inside it leaves by
    // exception.
    struct Libera {
        D* d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    switch (operacao) {
    case 0: dialogo->NovoRegistro(detalhe); break;
    case 1: dialogo->AlteraRegistro(detalhe); break;
    default: dialogo->ExcluiRegistro(detalhe, true, 0); break;
    }
    // Reopening brings in the joined description and the sort order, and raises AfterOpen, which
    // sets the change and delete buttons again.
    detalhe->Close();
    detalhe->Open();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TObject*) {
    GravaPagamentoAntesDeDetalhe();
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 0);
}

// Also serves a double click on the grid, which a disabled button does not stop, so the button
// state and the empty list are tested here.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick(TObject*) {
    if (!B_ModPagFrete->Enabled() || Q_ComponentesPagFrete->IsEmpty()) return;
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 1);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick(TObject*) {
    if (!B_ExcluiPagFrete->Enabled() || Q_ComponentesPagFrete->IsEmpty()) return;
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 2);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TObject*) {
    GravaPagamentoAntesDeDetalhe();
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 0);
}

// Reached from the instalment grid's double click as well, hence the same tests as for components.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TObject*) {
    if (!B_ModPagPrazo->Enabled() || Q_InformacoesPagPrazo->IsEmpty()) return;
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 1);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TObject*) {
    if (!B_ExcluiPagPrazo->Enabled() || Q_InformacoesPagPrazo->IsEmpty()) return;
    EditaDetalhe<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 2);
}

// Runs at each opening, so the buttons follow the list: they are locked when the last component is
// gone and open again after the first is added.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterOpen(TDataSet* DataSet) {
    FormataDinheiro(DataSet, {"VALOR_COMPONENTE"});
    B_ModPagFrete->SetEnabled(!DataSet->IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!DataSet->IsEmpty());
}

// Gives the new component its own id and that of the payment. The dialog shows neither, and the
// INSERT statement needs both.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(u"ID_ROM_COMPONENTES_PAG_FRETE"_s)
        ->SetAsFloat(ProximoSequencial(u"KALDO_FIS.SQ_ROM_COMPONENTES_PAG_FRETE"_s));
    DataSet->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->SetAsFloat(IdPagamento());
}

// Guards each post of a component: the Abort inside Erro cancels the post, and the row stays open
// in the dialog.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteBeforePost(TDataSet* DataSet) {
    TField* tipo = DataSet->FieldByName(u"TIPO_COMPONENTE"_s);
    if (Vazio(tipo)) Erro(u"É necessário informar o Tipo do Componente. Por favor, verifique!"_s);
    // Only a missing value is refused; the sign and size are not tested here, unlike those of an
    // instalment.
    if (DataSet->FieldByName(u"VALOR_COMPONENTE"_s)->IsNull())
        Erro(u"É necessário informar o Valor do Componente. Por favor, verifique!"_s);
    // Type 99 needs a text of its own: a description made of blanks is refused, while type 01
    // passes without any.
    if (tipo->AsString().trimmed() == u"99"_s && Vazio(DataSet->FieldByName(u"DESCRICAO"_s)))
        Erro(u"É necessário informar a Descrição. Por favor, verifique!"_s);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterOpen(TDataSet* DataSet) {
    FormataDinheiro(DataSet, {"VALOR_PARCELA"});
    B_ModPagPrazo->SetEnabled(!DataSet->IsEmpty());
    B_ExcluiPagPrazo->SetEnabled(!DataSet->IsEmpty());
}

// Links the instalment to the payment at once, so VencimentoPosterior can already compare it with
// its siblings when the row is posted.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(u"ID_ROMANEIO_PAGAMENTO_PRAZO"_s)
        ->SetAsFloat(ProximoSequencial(u"KALDO_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO"_s));
    DataSet->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->SetAsFloat(IdPagamento());
}

// True when no other stored instalment of the payment falls due after this one. With instalments
// due on days 10 and 20, day 15 is refused because 20 is later, and day 25 is accepted. The row's
// own id is excluded, so its old date does not count against it.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VencimentoPosterior(TDataSet* parcela) {
    // Without a valid payment id there are no stored instalments to compare with.
    if (IdPagamento() <= 0) return true;
    return VarIsNull(Valor(uR"(SELECT 1
  FROM KALDO_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
   AND ID_ROMANEIO_PAGAMENTO_PRAZO <> :ID_ROMANEIO_PAGAMENTO_PRAZO
   AND DATA_VENCIMENTO > :DATA_VENCIMENTO
 LIMIT 1)"_s,
                           {{"ID_ROMANEIO_PAGAMENTO_FRETE", IdPagamento()},
                            {"ID_ROMANEIO_PAGAMENTO_PRAZO",
                             parcela->FieldByName(u"ID_ROMANEIO_PAGAMENTO_PRAZO"_s)->AsFloat()},
                            {"DATA_VENCIMENTO", parcela->FieldByName(u"DATA_VENCIMENTO"_s)->Value()}}));
}

// Guards each post of an instalment. Date and value are required first, so the comparison with the
// other due dates never runs on a null date.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoBeforePost(TDataSet* DataSet) {
    TField* vencimento = DataSet->FieldByName(u"DATA_VENCIMENTO"_s);
    TField* valor = DataSet->FieldByName(u"VALOR_PARCELA"_s);
    if (vencimento->IsNull()) Erro(u"É necessário informar a Data de Vencimento. Por favor, verifique!"_s);
    if (valor->IsNull()) Erro(u"É necessário informar o Valor Parcela. Por favor, verifique!"_s);
    if (valor->AsFloat() <= 0) Erro(u"O Valor Parcela deve ser maior que Zero. Por favor, verifique!"_s);
    // The date order is checked only for a new row or a changed date. With instalments on days 10,
    // 20 and 30, the value of the first can still be corrected; checking it again would refuse it
    // because of the two later ones.
    const bool mudou = DataSet->State() == dsInsert || vencimento->Value() != vencimento->OldValue();
    if (mudou && !VencimentoPosterior(DataSet))
        Erro(u"A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!"_s);
}

} // namespace kaldo
