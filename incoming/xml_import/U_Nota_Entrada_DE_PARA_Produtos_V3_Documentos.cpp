// The documents a category asks the imported note for: devolution bulletins,
// cattle purchase orders, the expense contract and its instalment; and the
// report of today's key-check divergences.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Relatorio_Divergencia_XML.h"

#include "core/Rotinas.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"


#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

using Valores = std::vector<std::pair<QString, Variant>>;

// Opens a statement with its named values and gives the caller ownership of the query, which is
// freed when the pointer goes out of scope. The text is set before the values because the
// parameters come from it.
std::unique_ptr<TQuery> Abre(const QString& sql, const Valores& valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// Focus is moved only when the control can take it, since SetFocus on a hidden or disabled control
// raises an error in the VCL.
void Foca(TWinControl* c) {
    if (c->Showing() && c->CanFocus()) c->SetFocus();
}

// Never returns to its caller: after the message, Abort raises the silent EAbort. The handlers
// below use it as their exit and have no return after it, so any state must be reset before the
// call.
void Aviso(const QString& texto) {
    MessageDlg(texto, mtWarning, TMsgDlgButtons() << mbOK);
    Abort();
}

// The titles of a contract still to be paid by a note (the same rule as the contract fields').
const char* const kTitulosAbertos = R"(FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM T.SEQUENCIAL_NOTA_ENTRADA))";

} // namespace

// Holds one shared callback for the whole program, returned by reference so that it can be
// assigned from elsewhere. It is empty until then, and calling an empty std::function throws, so
// test it first.
std::function<void(const QString&)>& NumeroTituloContratoLista() {
    static std::function<void(const QString&)> f;
    return f;
}

// Runs a statement in the shared search form and returns the chosen value as text, or an empty
// string when nothing was chosen. The callers treat empty as a cancelled search and leave their
// data alone.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaDocumento(const QString& sql, int colunaPadrao,
                                                                    const Valores& valores) {
    // The form is created on first use and kept in the global pointer for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // The callback holds valores by reference, and the binder is a local that lives through the
    // Open call below. FindParam lets a query without one of the names pass untouched.
    TBindsPesquisa5 binds([&](TQuery& q) {
        for (const auto& [nome, valor] : valores)
            if (TParam* p = q.Params().FindParam(nome)) p->SetValue(valor);
    });
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, colunaPadrao, 1, pgWordSearch);
    // An unset variant and a database null both count as no choice.
    if (!v.isValid() || VarIsNull(v)) return QString();
    return VarToStr(v);
}

// Creates the two add buttons that sit at the bottom of their group boxes, and connects the
// contract, instalment and report controls, which are used here as already existing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaBotoesDocumentos() {
    auto botao = [&](TGroupBox* g, const char* nome, void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*h)(TObject*)) {
        auto* b = Make<TSpeedButton>(this, g, QString::fromLatin1(nome));
        b->SetAlign(alBottom);
        b->SetHeight(22);
        b->SetCaption(QStringLiteral("Adicionar"));
        b->SetHint(QStringLiteral("Adiciona registro "));
        b->SetShowHint(true);
        b->OnClick = Method(this, h);
        return b;
    };
    btnAdicionaBO = botao(gbBoletimOcorrencia, "btnAdicionaBO", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick);
    btnAdicionaOcAnimais = botao(gbOrdemCompraAnimais, "btnAdicionaOcAnimais",
                                 &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick);
    btnContrato->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick);
    btnParcela->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick);
    edtContrato->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown);
    edtParcela->OnKeyDown = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick);
}

// Finds the customer behind the note's entity, offers that customer's open bulletins, then reads
// the chosen one again in full and appends it to RxMemoryBO. Cancelling the search adds nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject*) {
    // An entity can have several customer records; the ordering makes the lowest code the one
    // used.
    auto c = Abre(QStringLiteral("SELECT C.CODIGO_CLIENTE, C.CGC FROM KALDO_FIN.CLIENTE C WHERE C.ID_ENTIDADE = :ID_ENTIDADE "
                                 "ORDER BY C.CODIGO_CLIENTE"),
                  {{QStringLiteral("ID_ENTIDADE"), IdEntidade}});
    if (c->IsEmpty()) {
        // Cleared before the warning, which does not return; otherwise the customer of an earlier
        // click would remain in these members.
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        Aviso(QStringLiteral("Cliente não encontrado! "));
    }
    ClienteBOCodigo = c->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    // The search also accepts bulletins of other customers whose CGC_MATRIZ equals this CNPJ, so a
    // head office sees those of its branches. The code is compared as text in the statement, which
    // is why it is passed below through FloatToStr.
    ClienteBOCnpj = c->FieldByName(QStringLiteral("CGC"))->AsString();
    // The customer's code and CNPJ are bound, never written into the statement.
    const QString escolha = PesquisaDocumento(
        QStringLiteral(R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
 WHERE COALESCE(B.NOTA_ENTRADA, 0) = 0
   AND COALESCE(B.OPERACAO, ' ') <> 'R'
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (CAST(B.CODIGO_CLIENTE AS varchar) = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_CLIENTE)
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)"),
        1,
        {{QStringLiteral("CODIGO_EMPRESA"), CodigoEmpresa},
         {QStringLiteral("CODIGO_CLIENTE"), FloatToStr(ClienteBOCodigo)},
         {QStringLiteral("CGC_CLIENTE"), ClienteBOCnpj}});
    if (escolha.isEmpty()) return;
    // The inner join to the items means a bulletin without items returns no row and ends in the
    // warning below. The left join to the outgoing notes keeps a bulletin whose order has none,
    // with NF left null. Several items give several rows, but only the first is read, so one
    // choice adds one line.
    auto b = Abre(QStringLiteral(R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA_OCORRENCIA, B.SEQUENCIAL_PEDIDO, B.OPERACAO,
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND COALESCE(B.OPERACAO, ' ') <> 'R'
 ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM)"),
                  {{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), TextoParaValor(escolha, 0)}});
    if (b->IsEmpty())
        Aviso(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    TRxMemoryData* m = RxMemoryBO;
    m->Append();
    m->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(b->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
    m->FieldByName(QStringLiteral("DATA"))->SetValue(b->FieldByName(QStringLiteral("DATA_OCORRENCIA"))->Value());
    m->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(b->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
    m->FieldByName(QStringLiteral("DESC_RECEPCAO_FISICA"))->SetAsString(b->FieldByName(QStringLiteral("DESC_RECEPCAO_FISICA"))->AsString());
    m->FieldByName(QStringLiteral("NF"))->SetValue(b->FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    const QString operacao = b->FieldByName(QStringLiteral("OPERACAO"))->AsString();
    m->FieldByName(QStringLiteral("TIPO_DEVOLUCAO"))->SetAsString(operacao == QLatin1String("I")   ? QStringLiteral("Integral")
                                                                  : operacao == QLatin1String("P") ? QStringLiteral("Parcial")
                                                                                                   : QString());
    m->Post();
}

// Offers the cattle orders with a positive total, newest issue date first and undated ones last,
// and appends the chosen one to RxMemoryOcAnimais.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject*) {
    Foca(grd_OrdCompAnimais);
    // Amounts with pt-BR separators whatever the session's numeric format.
    const QString escolha = PesquisaDocumento(
        QStringLiteral(R"(SELECT O.ID_ORDEM_COMPRA_GADO "Número",
       KALDO.TO_CHAR_ORA(COALESCE(O.VALOR_TOTAL, 0), 'FM999G999G999D90', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor",
       O.ID_PECUARISTA "Código", E.NOME "Pecuarista", PR.DESCRICAO "Propriedade"
  FROM KALDO_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = O.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.SEQUENCIAL_PROPRIEDADE
                                         AND PR.ID_ENTIDADE = PE.ID_ENTIDADE
 WHERE COALESCE(O.VALOR_TOTAL, 0) > 0
 ORDER BY O.DATA_EMISSAO DESC NULLS LAST, O.ID_ORDEM_COMPRA_GADO DESC)"),
        4, {});
    if (escolha.isEmpty()) return;
    // The order is read again by its key because the search shows the amount as formatted text,
    // such as 1.234,50, while the table needs the number. The left joins keep an order that lacks
    // a breeder or property record, with those names blank.
    auto o = Abre(QStringLiteral(R"(SELECT O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM KALDO_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = O.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.SEQUENCIAL_PROPRIEDADE
                                         AND PR.ID_ENTIDADE = PE.ID_ENTIDADE
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)"),
                  {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), TextoParaValor(escolha, 0)}});
    // An order that is gone by the time of this second read adds nothing.
    if (o->IsEmpty()) return;
    TRxMemoryData* m = RxMemoryOcAnimais;
    m->Append();
    m->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->SetAsFloat(o->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat());
    m->FieldByName(QStringLiteral("PECUARISTA"))->SetAsString(o->FieldByName(QStringLiteral("PECUARISTA"))->AsString());
    m->FieldByName(QStringLiteral("PROPRIEDADE"))->SetAsString(o->FieldByName(QStringLiteral("PROPRIEDADE"))->AsString());
    m->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(o->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat());
    m->Post();
}

// Lets the user pick one of the supplier's contracts that still has something to pay, then runs
// the contract field's exit handler as if the number had been typed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject*) {
    Foca(edtContrato);
    if (codFornec <= 0) {
        // Without a supplier, the contract and instalment shown can no longer apply, so they are
        // cleared before the warning ends the handler.
        edtContrato->SetText(QString());
        txtContrato->SetCaption(QString());
        edtParcela->SetText(QString());
        txtValor->SetCaption(QString());
        edtDataVencimento->Clear();
        Aviso(QStringLiteral("É necessário informar o fornecedor!"));
    }
    // The pending sum appears twice: once as formatted text for display and once as the plain
    // number PENDENTE, which the outer query filters on. A contract with no open title sums to 0
    // and is not listed. A title that a note points to counts as open only if the title names that
    // same note: title note 50 with note 50 stays, while a title with no note of its own is left
    // out.
    const QString escolha = PesquisaDocumento(
        QStringLiteral(R"(SELECT X."Contrato", X."Descrição", X."Tipo", X."Descrição Tipo", X."Valor Pendente" FROM (
SELECT C.ID_CONTRATO "Contrato", C.DESCRICAO "Descrição", C.ID_TIPO_CONTRATO "Tipo", TC.DESCRICAO "Descrição Tipo",
       KALDO.TO_CHAR_ORA((SELECT COALESCE(SUM(T.VALOR), 0) )") +
            QString::fromUtf8(kTitulosAbertos) +
            QStringLiteral(R"( AND T.ID_CONTRATO = C.ID_CONTRATO), 'FM999G999G990D90', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor Pendente",
       (SELECT COALESCE(SUM(T.VALOR), 0) )") +
            QString::fromUtf8(kTitulosAbertos) +
            QStringLiteral(R"( AND T.ID_CONTRATO = C.ID_CONTRATO) PENDENTE
  FROM KALDO_FIN.CONTRATO C
  LEFT JOIN KALDO_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO
 WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) X
 WHERE X.PENDENTE > 0
 ORDER BY 1)"),
        1, {{QStringLiteral("CODIGO_FORNECEDOR"), codFornec}});
    if (escolha.isEmpty()) return;
    edtContrato->SetText(escolha);
    // Setting the text from code is not the user leaving the field, so the exit handler is called
    // directly.
    edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState) {
    // F3 is the keyboard way to the button, and the Enabled test keeps it from opening the search
    // while the button is disabled.
    if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

// Lets the user pick an open title of the contract in the contract field. The title's key goes to
// SeqTituloPagar, while the field shows its number.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject*) {
    Foca(edtParcela);
    const double contrato = TextoParaValor(edtContrato->Text(), 0);
    // Written as a negation so that zero, negative values and a NaN are all refused.
    if (!(contrato > 0)) {
        // The key is reset before the warning, so no title of an earlier contract stays selected.
        SeqTituloPagar = 0;
        Aviso(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
    }
    // The shared condition ends after its NOT EXISTS clause, so the contract test can simply be
    // joined on with AND. The first column is the title's key, which the search returns.
    const QString escolha = PesquisaDocumento(
        QStringLiteral(R"(SELECT T.SEQUENCIAL_TITULO_PAGAR "Sequencial", T.NUMERO_TITULO "Número Título",
       T.DATA_VENCIMENTO "Data Vencimento",
       KALDO.TO_CHAR_ORA(T.VALOR, 'FM999G999G990D90', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor" )") +
            QString::fromUtf8(kTitulosAbertos) +
            QStringLiteral(" AND T.ID_CONTRATO = :ID_CONTRATO ORDER BY T.DATA_VENCIMENTO DESC, T.SEQUENCIAL_TITULO_PAGAR DESC"),
        2, {{QStringLiteral("ID_CONTRATO"), contrato}});
    if (escolha.isEmpty()) return;
    SeqTituloPagar = TextoParaValor(escolha, 0);
    auto t = Abre(QStringLiteral("SELECT T.NUMERO_TITULO FROM KALDO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :S"),
                  {{QStringLiteral("S"), SeqTituloPagar}});
    // A title not found by its key gives an empty number and so an empty field.
    NumeroTitulo = t->IsEmpty() ? QString() : t->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    edtParcela->SetText(NumeroTitulo);
    // The key, the number and the field's text are all set before this call, so the exit handler
    // runs with the new choice in place.
    edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

// ---- divergence report

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaRelatorioDivergencia() {
    // The form owns the query, so it lives as long as the form and serves each later print.
    Q_Divergencia = new TQuery(this);
    Q_Divergencia->SetName(QStringLiteral("Q_Divergencia"));
    Q_Divergencia->SetDatabaseName(QStringLiteral("Data_Base"));
    // The inner joins leave out a divergence whose return code or company has no matching record.
    // The import date is compared for equality with the day B_NovoClick passes in.
    Q_Divergencia->SQL().SetText(QStringLiteral(
        R"(SELECT X.DATA_IMPORTACAO, X.USUARIO_IMPORTACAO, X.CHAVE_NFE, X.CODIGO_EMPRESA, X.CODIGO_RETORNO_SEFAZ,
       S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL
  FROM KALDO_MAT.DIVERGENCIA_XML X
  JOIN KALDO_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = X.CODIGO_RETORNO_SEFAZ
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = X.CODIGO_EMPRESA
 WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND X.DATA_IMPORTACAO = :DATA_IMPORTACAO
 ORDER BY X.CHAVE_NFE, X.CODIGO_RETORNO_SEFAZ)"));
    // The layout every XML mapping screen prints its divergences in.
    const TRelatorioDivergenciaXML relatorio = MontaRelatorioDivergenciaXML(this, Q_Divergencia);
    // The pieces of the layout are kept in members because the handler run before printing needs
    // them again.
    ppRDivergencia = relatorio.ppRDivergencia;
    ppImageDivergencia = relatorio.ppImage1;
    ppLabelUsuarioDivergencia = relatorio.ppLabelUsuario;
    ppRDivergencia->SetTitle(QStringLiteral("Relatório de Divergências"));
    // The handler captures the form and passes on the form's own report rather than its argument,
    // so the report must not be printed after the form is gone.
    ppRDivergencia->BeforePrint = [this](TReportBody*) { ppRDivergenciaBeforePrint(ppRDivergencia); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ppRDivergenciaBeforePrint(TObject*) {
    // Puts the three stored pieces back together in the order the shared routine takes them.
    PreparaRelatorioDivergenciaXML({ppRDivergencia, ppImageDivergencia, ppLabelUsuarioDivergencia});
}

// Prints today's divergences of the current company. The report pointer doubles as the sign that
// query and layout exist, so they are built on the first click and reused afterwards.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TObject*) {
    if (!ppRDivergencia) MontaRelatorioDivergencia();
    // The query is still open from an earlier click; closing and reopening it makes the report
    // show rows recorded since then.
    Q_Divergencia->Close();
    Q_Divergencia->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    Q_Divergencia->ParamByName(QStringLiteral("DATA_IMPORTACAO")).SetAsDateTime(Date());
    Q_Divergencia->Open();
    // The smart pointer releases the preview form when the handler ends, even if Execute throws.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(this));
    preview->Execute(ppRDivergencia);
}

} // namespace kaldo
