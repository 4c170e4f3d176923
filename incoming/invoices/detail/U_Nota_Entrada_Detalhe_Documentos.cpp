// The documents an incoming note answers, on the upper right of the detail
// screen: the occurrence reports of a return (and the card sale that fixes
// their financial rule), the purchase-order items behind the note's items,
// and the instalment of an expense contract the note pays.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Reports marked "R" never count as the note's.
constexpr const char* kTemBoletim = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :nota AND B.OPERACAO <> 'R' LIMIT 1)";

constexpr const char* kVendaCartao = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :nota AND B.OPERACAO <> 'R' AND E.TIPO = 'CT' LIMIT 1)";

constexpr const char* kMaterialNaOrdem = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE OCE
  JOIN KALDO_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA
                               AND IC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :nota AND IC.CODIGO_MATERIAL = :material LIMIT 1)";

// A title another incoming note already pays is not this note's to take.
constexpr const char* kLivreDeOutraNota = R"(NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota))";

// The contract's description while some open instalment is still free.
constexpr const char* kContrato = R"(SELECT /*PRG #1754*/ C.DESCRICAO FROM KALDO_FIN.CONTRATO C
 WHERE C.ID_CONTRATO = :contrato
   AND (SELECT COALESCE(SUM(T.VALOR), 0) FROM KALDO_FIN.TITULO_PAGAR T
         WHERE T.ID_CONTRATO = C.ID_CONTRATO AND T.DATA_BAIXA IS NULL AND %1) > 0)";

// The first open title: the one due first, then the highest number.
constexpr const char* kParcela = R"(SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.ID_CONTRATO IS NOT NULL AND T.DATA_BAIXA IS NULL AND %1 AND %2
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC)";

// A closing counts from the configured start (date and time), once its
// calculation is recorded, while no other incoming note settles it.
constexpr const char* kFechamentoAgente = R"(SELECT /*PRG #1754*/
       (SELECT COUNT(*) FROM KALDO_MAT.FORNECEDOR F
         WHERE F.ID_ENTIDADE = R.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :fornecedor) MESMO_FORNECEDOR
  FROM KALDO_FIN.CONTA_CORRENTE_AGENTE CA
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE
 WHERE CA.ID_CONTA_CORRENTE_AGENTE = :fechamento
   AND CA.DATA_CRIACAO >= (SELECT MAX(K.INICIO_FECHAMENTO_COMISSAO) FROM KALDO.CONFIG_KALDO K)
   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE
                      AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota))";

// The same for an entity's purchase closing, whose kind makes no title of its
// own and which has no title yet.
constexpr const char* kFechamentoEntidade = R"(SELECT /*PRG #1754*/
       (SELECT COUNT(*) FROM KALDO_MAT.FORNECEDOR F
         WHERE F.ID_ENTIDADE = CE.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :fornecedor) MESMO_FORNECEDOR
  FROM KALDO_VEN.CONTA_CORRENTE_ENTIDADE CE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CE.ID_ENTIDADE
  JOIN KALDO_FIN.ESPECIE_COMISSAO EC ON EC.SEQUENCIAL_ESPECIE_COMISSAO = CE.SEQUENCIAL_ESPECIE_COMISSAO
 WHERE CE.ID_CONTA_CORRENTE_ENTIDADE = :fechamento
   AND CE.TIPO = :tipo
   AND EC.GERAR_TITULO = 0
   AND CE.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CE.DATA_CRIACAO >= (SELECT MAX(K.INI_FECHAMENTO_COMISSAO_COMPRA) FROM KALDO.CONFIG_KALDO K)
   AND (CE.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CE.ORIGEM = 'E')
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.ID_CONTA_CORRENTE_ENTIDADE = CE.ID_CONTA_CORRENTE_ENTIDADE
                      AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota))";

// A reception of the note's company and supplier that no note of its number
// and series answers; %1 adds that no note took it by its key.
constexpr const char* kRecepcao = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_VEN.RECEPCAO_PRODUTO R
 WHERE R.ID_RECEPCAO_PRODUTO = :recepcao
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND NO.SERIE = R.SERIE)
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :fornecedor)
   AND R.CODIGO_EMPRESA = :empresa %1)";
constexpr const char* kRecepcaoLivre =
    "AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO WHERE NO.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)";

bool Existe(const char* sql, const std::initializer_list<std::pair<const char*, Variant>>& params) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : params) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaDocumentos() {
    TGroupBox* g = grbContratoDespesas;
    g->SetHeight(100);
    auto rotulo = [&](const char* nome, const char* texto, int x, int y) {
        auto* l = Make<TLabel>(this, g, QString::fromLatin1(nome), {x, y, 0, 0});
        l->SetCaption(QString::fromUtf8(texto));
    };
    auto campo = [&](const char* nome, const char* coluna, const TBounds& r) {
        auto* e = Make<TDBEdit>(this, g, QString::fromLatin1(nome), r);
        e->SetDataSource(fonte_);
        e->SetDataField(QString::fromLatin1(coluna));
        return e;
    };
    rotulo("lblContrato", "Contrato", 8, 16);
    edtContrato = campo("edtContrato", "ID_CONTRATO", {8, 32, 70, 21});
    auto* descricao = Make<TDBText>(this, g, QStringLiteral("DBTextDescricaoContrato"), {84, 35, 200, 17});
    descricao->SetDataSource(fonte_);
    descricao->SetDataField(QStringLiteral("DESCRICAO_CONTRATO"));
    rotulo("lblParcela", "Parcela", 8, 56);
    edtParcela = campo("edtParcela", "NUMERO_TITULO", {8, 72, 90, 21});
    rotulo("lblVencimentoParcela", "Vencimento", 104, 56);
    edtDataVencimento = campo("edtDataVencimento", "VENCIMENTO_PARCELA", {104, 72, 80, 21});
    rotulo("lblValorTitulo", "Valor", 190, 56);
    auto* valor = campo("edtValorTitulo", "VALOR_TITULO", {190, 72, 94, 21});
    valor->SetReadOnly(true);
    edtContrato->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtContratoExit);
    edtParcela->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit);
    auto* lblConta = Make<TLabel>(this, PnlContaCorrente, QStringLiteral("lblContaCorrente"), {4, 7, 0, 0});
    lblConta->SetCaption(QStringLiteral("Fechamento Comissão Venda"));
    DBContaCorrente = Make<TDBEdit>(this, PnlContaCorrente, QStringLiteral("DBContaCorrente"), {170, 4, 90, 21});
    DBContaCorrente->SetDataSource(fonte_);
    DBContaCorrente->SetDataField(QStringLiteral("ID_CONTA_CORRENTE_AGENTE"));
    DBContaCorrente->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit);
    DBE_ComissaoEntidade = Make<TDBEdit>(this, Pnl_FechamentoComissaEntidade, QStringLiteral("DBE_ComissaoEntidade"), {170, 4, 90, 21});
    DBE_ComissaoEntidade->SetDataSource(fonte_);
    DBE_ComissaoEntidade->SetDataField(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"));
    DBE_ComissaoEntidade->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit);
    auto* lblRecepcao = Make<TLabel>(this, PnRecepcao, QStringLiteral("lblRecepcao"), {4, 7, 0, 0});
    lblRecepcao->SetCaption(QStringLiteral("Recepção Produto"));
    DBEdit16 = Make<TDBEdit>(this, PnRecepcao, QStringLiteral("DBEdit16"), {170, 4, 90, 21});
    DBEdit16->SetDataSource(fonte_);
    DBEdit16->SetDataField(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    DBEdit16->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit);
    edtDataVencimento->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit);
    CriaOrdensCompra();
    CriaVinculosNota();
}

// ---- occurrence reports

bool TF_Nota_Entrada_Detalhe_Novo::TemBoletimOcorrencia() {
    return Existe(kTemBoletim, {{"nota", Variant(ChaveNota())}});
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiVendaCartao(double nota) { return Existe(kVendaCartao, {{"nota", Variant(nota)}}); }

// ---- purchase-order items of the current item

void TF_Nota_Entrada_Detalhe_Novo::AtualizaVisibilidadeHistoricoOC() {
    bool visivel = false;
    if (Q_Item_Entrada && Q_Item_Entrada->Active() && !Q_Item_Entrada->IsEmpty()) {
        TField* material = Q_Item_Entrada->FieldByName(QStringLiteral("CODIGO_MATERIAL"));
        if (!material->IsNull())
            visivel = Existe(kMaterialNaOrdem, {{"nota", Variant(ChaveNota())}, {"material", material->Value()}});
    }
    b_Historico_OC->SetVisible(visivel);
}

// ---- expense contract

namespace {

void Limpa(TDataSet* n, std::initializer_list<const char*> colunas) {
    if (!EmEdicao(n)) n->Edit();
    for (const char* c : colunas) n->FieldByName(QString::fromLatin1(c))->Clear();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TObject*) {
    if (saindoContrato) return;
    const QString s = Situacao();
    if (s != QLatin1String("A") && s != QLatin1String("D")) return;
    TDataSet* n = Nota();
    auto f = [&](const char* c) { return n->FieldByName(QString::fromLatin1(c)); };
    if (f("ID_CONTRATO")->IsNull()) {
        Limpa(n, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA",
                  "SEQUENCIAL_TITULO_PAGAR"});
        return;
    }
    if (f("CODIGO_FORNECEDOR")->IsNull()) {
        Limpa(n, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
        MessageDlg(QStringLiteral("É necessário informar o fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kContrato).arg(QString::fromUtf8(kLivreDeOutraNota)));
    q.ParamByName(QStringLiteral("contrato")).SetValue(f("ID_CONTRATO")->Value());
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    q.Open();
    if (!EmEdicao(n)) n->Edit();
    if (q.IsEmpty()) f("DESCRICAO_CONTRATO")->Clear();
    else f("DESCRICAO_CONTRATO")->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    if (edtParcela->CanFocus()) {
        saindoContrato = true;
        try {
            edtParcela->SetFocus();
        } catch (...) {
            saindoContrato = false;
            throw;
        }
        saindoContrato = false;
    }
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TObject*) {
    const QString s = Situacao();
    if (s != QLatin1String("A") && s != QLatin1String("D")) return;
    TDataSet* n = Nota();
    auto f = [&](const char* c) { return n->FieldByName(QString::fromLatin1(c)); };
    if (f("NUMERO_TITULO")->AsString().trimmed().isEmpty()) {
        Limpa(n, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
        return;
    }
    if (f("ID_CONTRATO")->IsNull()) {
        Limpa(n, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
        MessageDlg(QStringLiteral("É necessário informar o contrato!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    const bool porSequencial = !f("SEQUENCIAL_TITULO_PAGAR")->IsNull();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kParcela)
                        .arg(QString::fromUtf8(kLivreDeOutraNota),
                             porSequencial ? QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = :titulo")
                                           : QStringLiteral("T.ID_CONTRATO = :contrato AND T.NUMERO_TITULO = :numero")));
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    if (porSequencial) {
        q.ParamByName(QStringLiteral("titulo")).SetValue(f("SEQUENCIAL_TITULO_PAGAR")->Value());
    } else {
        q.ParamByName(QStringLiteral("contrato")).SetValue(f("ID_CONTRATO")->Value());
        q.ParamByName(QStringLiteral("numero")).SetAsString(f("NUMERO_TITULO")->AsString());
    }
    q.Open();
    if (q.IsEmpty()) return;
    if (!EmEdicao(n)) n->Edit();
    f("VENCIMENTO_PARCELA")->SetValue(q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value());
    f("NUMERO_TITULO")->SetValue(q.FieldByName(QStringLiteral("NUMERO_TITULO"))->Value());
    f("VALOR_TITULO")->SetValue(q.FieldByName(QStringLiteral("VALOR"))->Value());
    f("SEQUENCIAL_TITULO_PAGAR")->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TObject*) {
    if (contrato_despesa != 1) return;
    TDataSet* n = Nota();
    TField* vencimento = n->FieldByName(QStringLiteral("VENCIMENTO_PARCELA"));
    TField* entrada = n->FieldByName(QStringLiteral("DATA_ENTRADA"));
    if (vencimento->IsNull() || entrada->IsNull()) return;
    if (vencimento->AsDateTime() < entrada->AsDateTime()) {
        MessageDlg(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                                  "título do contrato!"),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// ---- physical reception

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(TObject*) {
    TDataSet* n = Nota();
    TField* recepcao = n->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (recepcao->IsNull()) return;
    // The value the note was opened with may stay, though the note itself took it.
    const bool nova = n->State() == dsInsert || recepcao->Value() != recepcao->OldValue();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kRecepcao).arg(nova ? QString::fromUtf8(kRecepcaoLivre) : QString()));
    q.ParamByName(QStringLiteral("recepcao")).SetValue(recepcao->Value());
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    q.ParamByName(QStringLiteral("empresa")).SetValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    if (!q.IsEmpty()) return;
    MessageDlg(QStringLiteral("Recepção do Produto não informada no Sistema!"), mtWarning, TMsgDlgButtons() << mbOK);
    if (!EmEdicao(n)) n->Edit();
    recepcao->Clear();
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    Abort();
}

// ---- commission closing

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(TObject*) {
    TDataSet* n = Nota();
    TField* fechamento = n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE"));
    if (fechamento->IsNull() || !valida_comissao) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kFechamentoAgente));
    q.ParamByName(QStringLiteral("fechamento")).SetValue(fechamento->Value());
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("MESMO_FORNECEDOR"))->AsInteger() > 0) return;
    MessageDlg(q.IsEmpty() ? QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!")
                           : QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"),
               mtWarning, TMsgDlgButtons() << mbOK);
    if (!EmEdicao(n)) n->Edit();
    fechamento->Clear();
    if (DBContaCorrente->CanFocus()) DBContaCorrente->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TObject*) {
    TDataSet* n = Nota();
    TField* fechamento = n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"));
    if (fechamento->IsNull() || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
    const bool comissao = valida_comissao_compra;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kFechamentoEntidade));
    q.ParamByName(QStringLiteral("fechamento")).SetValue(fechamento->Value());
    q.ParamByName(QStringLiteral("tipo")).SetAsString(comissao ? QStringLiteral("CG") : QStringLiteral("FG"));
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("MESMO_FORNECEDOR"))->AsInteger() > 0) return;
    const QString mensagem =
        !q.IsEmpty() ? QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!")
                     : QStringLiteral("Código de Fechamento não Localizado!\nVerifique se ") +
                           (comissao ? QStringLiteral("a Comissão Compra foi fechada ou ") : QStringLiteral("o Frete Compra foi fechado ou ")) +
                           QStringLiteral("\nSe este fechamento já foi relacionado a um outra Nota Entrada ou \n"
                                          "Se está setado a Data de Início do Processo de Fechamento de ") +
                           (comissao ? QStringLiteral("Comissão de Compra") : QStringLiteral("Frete Compra")) +
                           QStringLiteral(" no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para "
                                          "gerar título a pagar!");
    MessageDlg(mensagem, mtWarning, TMsgDlgButtons() << mbOK);
    if (!EmEdicao(n)) n->Edit();
    fechamento->Clear();
    if (DBE_ComissaoEntidade->CanFocus()) DBE_ComissaoEntidade->SetFocus();
}

} // namespace kaldo
