/*
 * Holds the payment rows of one title and fills in what a new row needs. The constructor wires the
 * query, its update statements and its events but opens nothing; Abre then takes the title's key
 * from the browse and opens the rows and their total with it. An insert uses that stored key, the
 * browse's current title and a fresh total to propose a row. Before a post, the paying bank is
 * checked and the modality screen writes its fields back.
 */
#include "payables/modality/U_Titulo_Pagar_Modalidade_Dados.h"

#include "core/U_KALDO_Consultas.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/modality/U_Titulo_Pagar_Modalidade_Dados_SQL.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiSeam.h"

namespace kaldo {

using namespace vcl;

TModalidadesTitulo* F_Modalidades_Titulo = nullptr;

namespace {

// The query is created with an owner and is freed together with it, so the holder's destructor
// does not delete it.
TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// FieldByName raises when the column is missing, so the columns read this way must be in the
// query; optional ones go through FindField, which returns null.
TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

} // namespace

TModalidadesTitulo::TModalidadesTitulo(TComponent* owner) : TComponent(owner) {
    SetName(QStringLiteral("F_Modalidades_Titulo"));
    Q_Titulo_Modalidade = Consulta(this, "Q_Titulo_Modalidade", sql_modalidade::kTituloModalidade);
    // With cached updates a post stays in memory until the updates are applied, and
    // Upd_Titulo_Modalidade then supplies the statements. Nothing in this class applies them.
    Q_Titulo_Modalidade->SetCachedUpdates(true);
    Q_Titulo_Modalidade->SetRequestLive(true);
    Upd_Titulo_Modalidade = Make<TUpdateSQL>(this, QStringLiteral("Upd_Titulo_Modalidade"));
    Upd_Titulo_Modalidade->InsertSQL().SetText(QString::fromUtf8(sql_modalidade::kInsert));
    Upd_Titulo_Modalidade->ModifySQL().SetText(QString::fromUtf8(sql_modalidade::kModify));
    Upd_Titulo_Modalidade->DeleteSQL().SetText(QString::fromUtf8(sql_modalidade::kDelete));
    Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade->AfterInsert = Method(this, &TModalidadesTitulo::Q_Titulo_ModalidadeAfterInsert);
    Q_Titulo_Modalidade->BeforePost = Method(this, &TModalidadesTitulo::Q_Titulo_ModalidadeBeforePost);
    // The balance-check time is typed as hours and minutes; amounts show two decimals.
    Q_Titulo_Modalidade->AfterOpen = [this](TDataSet*) {
        // Formats are set after each open because fields without a design-time definition are
        // created anew then. A column that is absent or not numeric is skipped.
        for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES",
                              "VALOR_HONORARIO"})
            if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Modalidade->FindField(QString::fromLatin1(c))))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
        // In this notation nn means minutes, so 09:05:30 shows as 09:05.
        if (auto* f = dynamic_cast<TDateTimeField*>(Q_Titulo_Modalidade->FindField(QStringLiteral("HORA_CONSULTA_SALDO"))))
            f->SetDisplayFormat(QStringLiteral("hh:nn"));
    };
    DS_Titulo_Modalidade = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Modalidade"));
    DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);
    Q_Total_Modalidade = Consulta(this, "Q_Total_Modalidade", sql_modalidade::kTotalModalidade);
}

TModalidadesTitulo::~TModalidadesTitulo() {
    // Only the holder the global points to clears it, so destroying another instance leaves the
    // current one reachable.
    if (F_Modalidades_Titulo == this) F_Modalidades_Titulo = nullptr;
}

// Without a browse, or with a closed or empty one, the key becomes 0 and both queries still open
// with it.
void TModalidadesTitulo::Abre() {
    TQuery* titulos = F_Titulo_Pagar ? F_Titulo_Pagar->Q_TituloPagar : nullptr;
    sequencial_ = titulos && titulos->Active() && !titulos->IsEmpty()
                      ? Campo(titulos, "SEQUENCIAL_TITULO_PAGAR")->AsFloat()
                      : 0;
    for (TQuery* q : {Q_Titulo_Modalidade, Q_Total_Modalidade}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(sequencial_);
        q->Open();
    }
}

// Takes the key from sequencial_ but the value and supplier from the browse, so the browse must
// still stand on the title Abre read.
void TModalidadesTitulo::Q_Titulo_ModalidadeAfterInsert(TDataSet* DataSet) {
    TQuery* titulos = F_Titulo_Pagar->Q_TituloPagar;
    Campo(DataSet, "ID_TITULO_PAGAR_MODALIDADE")
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    Campo(DataSet, "SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(sequencial_);
    Campo(DataSet, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("01"));
    Campo(DataSet, "DESCRICAO_MODALIDADE")->SetAsString(QStringLiteral("Crédito Conta Corrente"));
    Campo(DataSet, "VALOR_RECEITA_BRUTA_ACUMULADA")->SetAsFloat(0);
    Campo(DataSet, "PAGAMENTO_FGTS")->SetAsFloat(0);
    Campo(DataSet, "VALOR_OUTRAS_ENTIDADES")->SetAsFloat(0);
    Campo(DataSet, "CODIGO_INDICE")->SetAsFloat(1);
    // What the title still needs paid: its value less the payments entered.
    Q_Total_Modalidade->Close();
    // Reopened so that payments stored since the last open count. With a title of 1000.00 and a
    // total of 400.00, the new row proposes 600.00.
    Q_Total_Modalidade->Open();
    Campo(DataSet, "VALOR")->SetAsFloat(Campo(titulos, "VALOR")->AsFloat() -
                                        Campo(Q_Total_Modalidade, "VALOR_TOTAL")->AsFloat());
    const Variant tipo = BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("TIPO_CONTA"),
                                         QStringLiteral("CODIGO_FORNECEDOR"),
                                         Campo(titulos, "CODIGO_FORNECEDOR")->Value());
    // Only an account type of 2 is carried over; a null or any other value becomes 1.
    Campo(DataSet, "TIPO_CONTA")->SetAsString(VarToStr(tipo) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// Abort stops the post, so a row without a paying bank is not stored. The write-back comes after
// that check and is skipped when the modality screen does not exist.
void TModalidadesTitulo::Q_Titulo_ModalidadeBeforePost(TDataSet* DataSet) {
    if (Campo(DataSet, "CODIGO_BANCO_MODALIDADE")->IsNull()) {
        MessageBox(QStringLiteral("É necessário informar o Banco! "), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        Abort();
    }
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
}

} // namespace kaldo
